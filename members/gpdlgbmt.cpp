#include "members/gpdlgbmt.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Vars {
    int32_t Bb, Hb, CC, Fy, FYBAR, DZ;
    REAL M;
    int32_t a, ABAR;
    REAL ASBAR;
    int32_t bf;
    REAL hf;
};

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

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.Bb, v.Hb, v.CC, v.Fy, v.FYBAR, v.DZ, v.M, v.a, v.ABAR, v.ASBAR, v.bf, v.hf});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, "(I4,',',I4,',',I2,',',I3,',',I3,',',I1,',',F12.2,',',I3,',',I3,',',F12.1,',',I4,',',F10.1)",
                     {v.Bb, v.Hb, v.CC, v.Fy, v.FYBAR, v.DZ, double(v.M), v.a, v.ABAR, double(v.ASBAR), v.bf,
                      double(v.hf)},
                     {" 这是ZUN-BMT屏幕交互输入形成的输入数据文件", " Bb,Hb,CC,Fy,F\"y,DZ,M,a,a\",A\"s,bf,hf"});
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

void fillFromSaved(const int32_t& KEYID, const Vars& v) {
    WDialogPutInteger(1086, v.Bb);
    WDialogPutInteger(1089, v.Hb);
    IGrSelect(3, 1003);
    FIGT(KEYID, 2, v.Bb, v.Hb, v.bf, INT(v.hf), v.ASBAR);
    STCOMBCT(v.CC, 1035, concreteGradeTexts());
    STCOMBGJ(v.Fy, 1036, steelGradeTexts());
    STCOMBGJ(v.FYBAR, 1037, steelGradeTexts());
    WDialogPutReal(1015, v.M, "(F11.2)");
    WDialogPutReal(1019, v.hf, "(F9.1)");
    WDialogPutReal(1021, v.ASBAR, "(F9.1)");
    WDialogPutInteger(1042, v.bf);
    WDialogPutInteger(1057, v.a);
    WDialogPutInteger(1059, v.ABAR);
    if (v.DZ == 1) WDialogPutCheckBox(1060, 1);
    else if (v.DZ == 0) WDialogPutCheckBox(1060, 0);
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

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{Bb, Hb, CC, Fy, FYBAR, DZ, M, a, ABAR, ASBAR, bf, hf};
            if (readSaved(path, v)) {
                Bb = v.Bb; Hb = v.Hb; CC = v.CC; Fy = v.Fy; FYBAR = v.FYBAR; DZ = v.DZ; M = v.M; a = v.a;
                ABAR = v.ABAR; ASBAR = v.ASBAR; bf = v.bf; hf = v.hf;
                fillFromSaved(KEYID, v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults(DZ);
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1015, M);
    if (M < 0.0001f) {
        if (KEYID == 105) WMessageBox(0, 3, 1, "输入的弯矩设计值应大于零！", "严重错误!");
        else if (KEYID == 106) WMessageBox(0, 3, 1, "输入的纵筋截面积值应大于零！", "严重错误!");
        IERR = 1;
    }
    WDialogGetInteger(1042, bf);
    WDialogGetReal(1019, hf);
    if ((bf == 0 && hf > 0.0f) || (bf > 0 && hf == 0.0f)) {
        inputError("b'f与h'f应同为0或同＞0！");
        WDialogPutString(1025, "等待计算。。。");
        IERR = 1;
    }
    WDialogGetReal(1021, ASBAR);
    readSizeField(1086, "输入的 b 不能小于允许值 50 mm！", Bb, IERR);
    // The top part is corrected, not counted: the flange of a T is at least
    // the web, the top of the narrowed sections at most the bottom.
    if (KEYID < 107) {
        if (bf < Bb) {
            inputError("翼缘宽度不得小于腹板宽度！set bf=b");
            bf = Bb;
        }
    } else if (bf > Bb) {
        inputError("凸或凹形截面上部宽度不得大于下部宽度！set bf=b");
        bf = Bb;
    }
    readSizeField(1089, "输入的 h 不能小于允许值 50 mm！", Hb, IERR);
    if (Hb < hf) inputError("翼缘厚度应小于于截面高度！");   // a warning only
    GTCOMBCT(1035, concreteGradeTexts(), CC);
    if (CC < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");   // a warning only
    GTCOMBGJ(1036, steelGradeTexts(), Fy);
    GTCOMBGJ(1037, steelGradeTexts(), FYBAR);
    WDialogGetInteger(1057, a);
    checkInput(a == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    checkInput(Hb < a, "h不能小于 a ！", IERR);
    WDialogGetInteger(1059, ABAR);
    checkInput(ASBAR > 0.0f && ABAR == 0, "A's＞0，a's不能等于0！", IERR);
    checkInput(ASBAR <= 0.0f && ABAR != 0, "A's=0.0，a'应填 0 ！", IERR);
    checkInput(CC < 30 && Fy >= 500, kHighSteel, IERR);
    checkInput(CC < 30 && FYBAR >= 500, kHighSteel, IERR);
    int32_t checked = 0;
    WDialogGetCheckBox(1060, checked);
    DZ = checked;

    const int32_t bars = ASBAR > 0.1f ? 4 : 2;
    WDialogSelect(105);
    IGrSelect(3, 1003);
    FIGT(KEYID, bars, Bb, Hb, bf, INT(hf), 0.0f);
    if (name) writeSaved(path, Vars{Bb, Hb, CC, Fy, FYBAR, DZ, M, a, ABAR, ASBAR, bf, hf});
}

}  // namespace woj
