#include "columns/axial_dialog.h"

#include <string>

#include "shell/options.h"
#include "columns/axial.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// Its own file: the compute road may hand PATH over naming the open sheet.
constexpr const char* kSavedInputs = "zun-0202.TXT";
constexpr const char* kFormat = "(5(I6,','),F7.2/F12.2)";

void drawPreview(int32_t& NBAR, int32_t IB, int32_t IH) {
    if (!axialPreviewTaken(IB, IH)) return;
    IGrSelect(3, 1003);
    BPUTFIG1(2, NBAR, IB, IH, 0);
}

// Field 1015 holds the bar area for this check, not the force its
// resource caption names.
void areaCaption(int32_t KEYID) {
    if (KEYID == 202) WDialogPutString(1016, "纵筋总面积A's/mm^2");
}

// Field 1017 is no input: the check writes the ratio 100 A's/A it found
// there and never reads it (its resource names it an input of the least
// ratio, and it took any text). The person cannot type into it, and its
// captions say what it shows.
void ratioIsAResult() {
    WDialogFieldState(1017, 2);
    WDialogPutString(1012, "配筋率");
    WDialogPutString(1004, "%（输出）");
}

void fillDefaults() {
    WDialogPutInteger(1057, 0);
    WDialogPutInteger(1059, 500);
    STCOMBCT(25, 1035, concreteGradeTexts());
    STCOMBGJ(300, 1036, steelGradeTexts());
}

}  // namespace

bool axialPreviewTaken(int32_t IB, int32_t IH) {
    return IB == 0 ? previewSizesTaken({IH}) : previewSizesTaken({IB, IH});
}

void BCCGPDLG(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& NBAR,
              int32_t& IB, int32_t& IH, int32_t& ICC, int32_t& ISS, int32_t& LH0, REAL& PJLMIN, REAL& ZL,
              int32_t& IERR) {
    IERR = 0;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, kSavedInputs, PATH, size);

    // No field shows PJLMIN: the file carries it from one run to the next.
    const FieldMap map{
        integerInput("LH0", LH0, 1042, 5).then([&] {
            checkInput(LH0 <= 0, "柱高度lo不能是 0 ！", IERR, InputTally::AddOne);
        }),
        realInput("ZL", ZL, 1015, "(F9.2)", 7),
        integerInput("IB", IB, 1057, 1).then([&] {
            // 0 is the circular column; a side under 50 mm is refused as h is.
            checkInput(IB != 0 && IB < kLeastSectionSize, "输入的 b 不能小于允许值 50 mm（圆截面柱b填0）！", IERR,
                       InputTally::AddOne);
        }),
        integerInput("IH", IH, 1059, 2).then([&] {
            checkInput(IH < 50, "输入的 h 不能小于允许值 50 mm！", IERR, InputTally::AddOne);
            // A warning only: the check runs and the inputs are saved; its
            // words say so (they read as a refusal, "不得").
            checkInput(IB == 0 && IH < 300, "圆截面直径 h 不宜小于 300 mm（仅提示，继续计算）!", IERR, InputTally::Warn);
            // Bars that fill the section leave no concrete: the capacity came
            // out on a negative concrete area (GB50010-2010 6.2.15 nets the
            // bars off above 3 %).
            checkInput(KEYID == 202 && IH >= 50 && !(ZL < axialSectionArea(IB, IH)), "纵筋总面积A's不能大于等于截面面积！",
                       IERR, InputTally::AddOne);
        }),
        listInput("ICC", ICC, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 3).then([&] {
            checkInput(ICC < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 4).then([&] {
            checkInput(ICC < 30 && ISS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR, InputTally::AddOne);
        }),
        savedInput("PJLMIN", PJLMIN, 6),
    };

    if (MODE == 1) {
        areaCaption(KEYID);
        ratioIsAResult();
        if (fillFromSaved(path, size, map)) {
            if (LH0 <= 0) {
                WMessageBox(0, 3, 1, "柱高度 lo 有误！", "严重错误!");
                IERR = 1;
            }
            NBAR = 2;
            drawPreview(NBAR, IB, IH);
            if (KEYID == 202 && ZL <= 0.0f) WMessageBox(0, 3, 1, "纵筋总面积A's不能小于等于0！", "严重错误!");
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    // Written only when every check passes: what a refused 计算 leaves in
    // the fields the session keeps, the file keeps the last inputs computed.
    saveFields(path, kFormat, " 这是ZUN屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(102);
    drawPreview(NBAR, IB, IH);
}

}  // namespace woj
