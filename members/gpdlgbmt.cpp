#include "members/gpdlgbmt.h"

#include <string>

#include "shell/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Each calculation keeps its own saved inputs; a number the dialog does not
// serve has none, so that no other calculation's file is read or replaced.
const char* savedName(int32_t KEYID) {
    switch (KEYID) {
    case 105: return "woj-0105.TXT";
    case 106: return "woj-0106.TXT";
    case 107: return "woj-0107.TXT";
    case 108: return "woj-0108.TXT";
    default: return nullptr;
    }
}

void fillDefaults(int32_t& DZ) {
    WDialogPutInteger(1086, 200);
    WDialogPutInteger(1089, 500);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    WDialogPutInteger(1057, 40);
    WDialogPutInteger(1059, 40);
    WDialogPutCheckBox(1060, 0);
    DZ = 0;
}

// The dialog saves a width it corrects as the web's b (below: a rectangle of
// 105 and 106, typed with b'f 0, is raised to b), so that it saves a
// rectangle as b'f = b with h'f 0. Read back, that is the rectangle, not a
// width without its thickness: a file the dialog wrote, it reads. The web's
// field is read ahead of its turn so that the boxes keep their order.
bool savedRectangle(int32_t bf, const REAL& hf) {
    int32_t web = 0;
    WDialogGetInteger(1086, web);
    return bf == web && hf == 0.0;
}

constexpr const char* kHighSteel = "500级和以上钢筋不能用在低于C30混凝土中 ！";

}  // namespace

void GPDLGBMT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& DZ, const int32_t& KEYID,
              int32_t& IERR, int32_t& Bb, int32_t& Hb, int32_t& CC, int32_t& Fy, int32_t& FYBAR, int32_t& a,
              int32_t& ABAR, int32_t& bf, REAL& hf, REAL& ASBAR, REAL& M) {
    WDialogFieldState(1059, 1);
    WDialogFieldState(1017, 1);
    WDialogFieldState(1019, 1);
    // b'_f and h'_f: the prime is a double quote, the f a small label.
    WDialogPutString(1016, "b\"");
    WDialogPutString(1018, "f");
    WDialogPutString(1020, "f");
    WDialogPutString(1022, "h\"");
    const char* name = savedName(KEYID);
    std::string path;
    int32_t size = -1;
    if (name) path = savedInputPath(NPATH, name, PATH, size);
    IERR = 0;

    const FieldMap map{
        realInput("M", M, 1015, "(F11.2)", 7).then([&] {
            if (M < 0.0001f) {
                if (KEYID == 105) WMessageBox(0, 3, 1, "输入的弯矩设计值应大于零！", "严重错误!");
                else if (KEYID == 106) WMessageBox(0, 3, 1, "输入的纵筋截面积值应大于零！", "严重错误!");
                IERR = 1;
            }
        }),
        integerInput("bf", bf, 1042, 11),
        realInput("hf", hf, 1019, "(F9.1)", 12).then([&] {
            if (!savedRectangle(bf, hf)) checkFlangesGiven({double(bf), hf}, {}, IERR);
        }),
        realInput("A\"s", ASBAR, 1021, "(F9.1)", 10),
        sizeInput("Bb", Bb, 1086, 1, "输入的 b 不能小于允许值 50 mm！", IERR).then([&] {
            // The top part is corrected, not counted: the flange of a T is at
            // least the web, the top of the narrowed sections at most the bottom.
            if (KEYID < 107) {
                if (checkInput(bf < Bb, "翼缘宽度不得小于腹板宽度！set bf=b", IERR, InputTally::Warn)) bf = Bb;
            } else if (checkInput(bf > Bb, "凸或凹形截面上部宽度不得大于下部宽度！set bf=b", IERR, InputTally::Warn)) {
                bf = Bb;
            }
        }),
        sizeInput("Hb", Hb, 1089, 2, "输入的 h 不能小于允许值 50 mm！", IERR).then([&] {
            checkInput(Hb < hf, "翼缘厚度应小于于截面高度！", IERR, InputTally::Warn);
        }),
        listInput("CC", CC, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 3).then([&] {
            checkInput(CC < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("Fy", Fy, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 4),
        listInput("F\"y", FYBAR, 1037, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 5),
        integerInput("a", a, 1057, 8).then([&] {
            checkInput(a == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
            checkInput(Hb < a, "h不能小于 a ！", IERR);
        }),
        integerInput("a\"", ABAR, 1059, 9).then([&] {
            checkInput(ASBAR > 0.0f && ABAR == 0, "A's＞0，a's不能等于0！", IERR);
            checkInput(ASBAR <= 0.0f && ABAR != 0, "A's=0.0，a'应填 0 ！", IERR);
            checkInput(CC < 30 && Fy >= 500, kHighSteel, IERR);
            checkInput(CC < 30 && FYBAR >= 500, kHighSteel, IERR);
        }),
        checkBoxInput("DZ", DZ, 1060, CheckShows::AsSaved, 6),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            IGrSelect(3, 1003);
            FIGT(KEYID, 2, Bb, Hb, bf, INT(hf), ASBAR);
            return;
        }
        fillDefaults(DZ);
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    const int32_t bars = ASBAR > 0.1f ? 4 : 2;
    WDialogSelect(105);
    IGrSelect(3, 1003);
    FIGT(KEYID, bars, Bb, Hb, bf, INT(hf), 0.0f);
    if (name)
        saveFields(path, "(I4,',',I4,',',I2,',',I3,',',I3,',',I1,',',F12.2,',',I3,',',I3,',',F12.1,',',I4,',',F10.1)",
                   " 这是ZUN-BMT屏幕交互输入形成的输入数据文件", map);
}

}  // namespace woj
