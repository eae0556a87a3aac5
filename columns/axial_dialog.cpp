#include "columns/axial_dialog.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// Its own file: the compute road may hand PATH over naming the open sheet.
constexpr const char* kSavedInputs = "zun-0202.TXT";
constexpr const char* kFormat = "(5(I6,','),F7.2/F12.2)";

void drawPreview(int32_t& NBAR, int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    BPUTFIG1(2, NBAR, IB, IH, 0);
}

// Field 1015 holds the bar area for this check, not the force its
// resource caption names.
void areaCaption(int32_t KEYID) {
    if (KEYID == 202) WDialogPutString(1016, "纵筋总面积A's/mm^2");
}

void fillDefaults() {
    WDialogPutInteger(1057, 0);
    WDialogPutInteger(1059, 500);
    STCOMBCT(25, 1035, concreteGradeTexts());
    STCOMBGJ(300, 1036, steelGradeTexts());
}

void fillSaved(const int32_t& KEYID, int32_t& NBAR, int32_t IB, int32_t IH, int32_t ICC, int32_t ISS,
               int32_t LH0, REAL ZL, int32_t& IERR) {
    WDialogPutInteger(1042, LH0);
    if (LH0 <= 0) {
        WMessageBox(0, 3, 1, "柱高度 LH0 有误！", "严重错误!");
        IERR = 1;
    }
    WDialogPutInteger(1057, IB);
    WDialogPutInteger(1059, IH);
    NBAR = 2;
    drawPreview(NBAR, IB, IH);
    STCOMBCT(ICC, 1035, concreteGradeTexts());
    STCOMBGJ(ISS, 1036, steelGradeTexts());
    WDialogPutInteger(1042, LH0);
    WDialogPutReal(1015, ZL, "(F9.2)");
    if (KEYID == 202 && ZL <= 0.0f) WMessageBox(0, 3, 1, "纵筋面积不能小于等于0！", "严重错误!");
}

void count(bool failed, const char* message, int32_t& IERR) {
    if (!failed) return;
    inputError(message);
    ++IERR;
}

}  // namespace

void BCCGPDLG(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& NBAR,
              int32_t& IB, int32_t& IH, int32_t& ICC, int32_t& ISS, int32_t& LH0, REAL& PJLMIN, REAL& ZL,
              int32_t& IERR) {
    IERR = 0;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, kSavedInputs, PATH, size);

    if (MODE == 1) {
        areaCaption(KEYID);
        if (size > 0) {
            // Into copies: a short or damaged file must not leave half of
            // the inputs changed.
            int32_t ib = IB, ih = IH, icc = ICC, iss = ISS, lh0 = LH0;
            REAL pjlmin = PJLMIN, zl = ZL;
            if (readSavedInputs(path, {ib, ih, icc, iss, lh0, pjlmin, zl})) {
                IB = ib; IH = ih; ICC = icc; ISS = iss; LH0 = lh0; PJLMIN = pjlmin; ZL = zl;
                fillSaved(KEYID, NBAR, IB, IH, ICC, ISS, LH0, ZL, IERR);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetInteger(1042, LH0);
    count(LH0 <= 0, "柱高度不能是 0 ！", IERR);
    WDialogGetReal(1015, ZL);
    WDialogGetInteger(1057, IB);
    WDialogGetInteger(1059, IH);
    count(IH < 50, "输入的 h 不能小于允许值 50 mm！", IERR);
    if (IB == 0 && IH < 300) inputError("圆截面直径 D 不得小于 300 mm !");
    GTCOMBCT(1035, concreteGradeTexts(), ICC);
    if (ICC < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    count(ICC < 30 && ISS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);

    // Saved whatever the checks found: the next fill shows what was typed.
    writeSavedInputs(path, kFormat, {IB, IH, ICC, ISS, LH0, double(PJLMIN), double(ZL)},
                     {" 这是ZUN屏幕交互输入形成的输入数据文件", " IB,IH,ICC,ISS,LH0,PJLMIN", " ZL"});
    WDialogSelect(102);
    drawPreview(NBAR, IB, IH);
}

}  // namespace woj
