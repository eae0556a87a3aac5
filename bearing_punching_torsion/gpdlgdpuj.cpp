#include "bearing_punching_torsion/gpdlgdpuj.h"

#include <string>

#include "basis/options.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kColumn = " 20 30 40";
constexpr const char* kGrades = "一级  二级  三级  四级  非抗震";

struct Vars {
    int32_t IB, IH, IA, ICS, JSS, KB, KZHU, NF, IBH;
    REAL FL, XM;
    int32_t LNG;
    REAL SPCM;
};

void putLists(int32_t KZHU, int32_t NF) {
    const int32_t column = KZHU == 30 ? 2 : KZHU == 40 ? 3 : 1;
    WDialogPutMenu(1039, ListTexts(kColumn).entries(3, 3), 3, 3, column);
    WDialogPutMenu(1040, ListTexts(kGrades).entries(5, 6), 6, 5, NF >= 1 && NF <= 5 ? NF : 2);
}

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1086, v.IB);
    WDialogPutInteger(1089, v.IH);
    WDialogPutInteger(1057, v.IBH);
    WDialogPutInteger(1059, v.LNG);
    WDialogPutInteger(1042, v.IA);
    STCOMBCT(v.ICS, 1035, concreteGradeTexts());
    STCOMBGJ(v.JSS, 1037, steelGradeTexts());
    putLists(v.KZHU, v.NF);
    WDialogPutReal(1007, v.FL, "(F9.2)");
    WDialogPutReal(1021, v.XM, "(F9.2)");
    WDialogPutReal(1023, v.SPCM, "(F4.1)");
    WDialogPutRadioButton(v.KB == 1 ? 1110 : 1111);
    IGrSelect(3, 1003);
    FIGPUJ(v.IB, v.IH);
}

void fillDefaults() {
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 400);
    WDialogPutInteger(1057, 100);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1059, 0);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    putLists(20, 1);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1021, 10.0, "(F9.2)");
}

// The value of the selected entry (values[k - 1]); unchanged when the
// selection lies outside the list.
void entryValue(int32_t field, int32_t count, const int32_t* values, int32_t& value) {
    int32_t pos = 0;
    WDialogGetMenu(field, pos);
    if (pos >= 1 && pos <= count) value = values[pos - 1];
}

}  // namespace

void GPDLGDPUJ(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t&, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& JSS, int32_t& KB, int32_t& KZHU,
               int32_t& NF, int32_t& IBH, REAL& FL, REAL& XM, int32_t& LNG, REAL& SPCM) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0505.TXT", PATH, size);
    WDialogFieldState(1036, 3);
    WDialogPutString(1011, "局部荷载或集中反力设计值F");
    WDialogPutString(1031, "l");
    WDialogPutString(1038, "临界周长应扣除的长度");
    WDialogPutString(1016, "板顶部作用的弯矩设计值M");
    WDialogPutString(1107, " 抗震等级");
    WDialogPutString(1108, " ");
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, ICS, JSS, KB, KZHU, NF, IBH, FL, XM, LNG, SPCM};
            if (readSavedInputs(path, {v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KZHU, v.NF, v.IBH, v.FL, v.XM, v.LNG,
                                       v.SPCM})) {
                IB = v.IB; IH = v.IH; IA = v.IA; ICS = v.ICS; JSS = v.JSS; KB = v.KB; KZHU = v.KZHU; NF = v.NF;
                IBH = v.IBH; FL = v.FL; XM = v.XM; LNG = v.LNG; SPCM = v.SPCM;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1007, FL);
    if (FL < 0.001f) {
        inputError("力设计值不能≤ 0 ！");
        IERR = 1;
    }
    WDialogGetReal(1023, SPCM);
    warnPunchPrecompression(SPCM);
    WDialogGetInteger(1057, IBH);
    if (IBH <= 50) {
        inputError("板厚不能≤ 50mm ！");
        IERR = 1;
    }
    WDialogGetInteger(1059, LNG);
    WDialogGetReal(1021, XM);
    WDialogGetInteger(1086, IB);
    if (IB < 50) {
        inputError("截面尺寸B不得小于50 mm！");
        IERR = 1;
    }
    WDialogGetInteger(1089, IH);
    if (IH < 50) {
        inputError("截面尺寸H不得小于50 mm！");
        IERR = 1;
    }
    GTCOMBCT(1035, concreteGradeTexts(), ICS);
    warnPunchConcrete(ICS);
    GTCOMBGJ(1037, steelGradeTexts(), JSS);
    if (ICS < 30 && JSS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        IERR = 1;
    }
    static constexpr int32_t grades[] = {1, 2, 3, 4, 5};
    static constexpr int32_t columns[] = {20, 30, 40};
    entryValue(1040, 5, grades, NF);
    entryValue(1039, 3, columns, KZHU);
    WDialogGetInteger(1042, IA);
    checkPunchBarDepth(IA, IBH, IBH > 50, IERR);
    WDialogGetRadioButton(1110, KB);
    // F.0.1's a_t + a_m is the rectangle's 2(b + h + 2h0).
    checkPunchPerimeter(IB, IH, IBH, IA, LNG, false, IBH > 50 && IA != 0 && IA < IBH && IB >= 50 && IH >= 50, IERR);

    writeSavedInputs(path, "(9(I6,','),2(F12.2,','),I6,',',F4.1)",
                     {IB, IH, IA, ICS, JSS, KB, KZHU, NF, IBH, double(FL), double(XM), LNG, double(SPCM)},
                     {" 这是ZUN-PUJ屏幕交互输入形成的输入数据文件", " IB,IH,IA,ICS,JSS,KB,KZHU,NF,IBH,FL,XM,LNG,SPCM"});
    WDialogSelect(109);
    IGrSelect(3, 1003);
    FIGPUJ(IB, IH);
}

}  // namespace woj
