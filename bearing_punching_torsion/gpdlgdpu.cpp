#include "bearing_punching_torsion/gpdlgdpu.h"

#include <string>

#include "basis/options.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const ListTexts kColumn{" 20 ", " 30 ", " 40 ", "非柱"};
const ListTexts kAngle{" 30", " 45", " 60"};
constexpr int32_t kColumnValues[] = {20, 30, 40, 99};
constexpr int32_t kAngleValues[] = {30, 45, 60};

struct Vars {
    int32_t IB, IH, IA, ICS, ISS, JSS, KB, KDZ, KZHU, LTHE, IBH;
    REAL FL;
    int32_t LNG;
    REAL SPCM;
};

const char* savedName(int32_t KEYID) {
    switch (KEYID) {
    case 502: return "woj-0502.TXT";
    case 503: return "woj-0503.TXT";
    case 504: return "woj-0504.TXT";
    default: return "woj-0501.TXT";
    }
}

// The 1-based entry of `value` in a list of values; the first entry for a
// value the list does not hold.
template <std::size_t N>
int32_t entryOf(const int32_t (&values)[N], int32_t value) {
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value) return static_cast<int32_t>(i) + 1;
    return 1;
}

// The value at the selected entry of a list; unchanged when nothing valid is selected.
template <std::size_t N>
void valueAt(int32_t field, const int32_t (&values)[N], int32_t& value) {
    int32_t pos = 0;
    WDialogGetMenu(field, pos);
    if (pos >= 1 && pos <= static_cast<int32_t>(N)) value = values[pos - 1];
}

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1086, v.IB);
    WDialogPutInteger(1089, v.IH);
    STCOMBCT(v.ICS, 1035, concreteGradeTexts());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMBGJ(v.JSS, 1037, steelGradeTexts());
    WDialogPutMenu(1039, kColumn.entries(4, 4), 4, 4, entryOf(kColumnValues, v.KZHU));
    WDialogPutMenu(1040, kAngle.entries(3, 3), 3, 3, entryOf(kAngleValues, v.LTHE));
    WDialogPutReal(1007, v.FL, "(F9.2)");
    WDialogPutReal(1023, v.SPCM, "(F4.1)");
    WDialogPutInteger(1057, v.IBH);
    WDialogPutInteger(1059, v.LNG);
    WDialogPutInteger(1042, v.IA);
    WDialogPutRadioButton(v.KB == 1 ? 1110 : 1111);
    if (v.KDZ == 1) WDialogPutCheckBox(1060, 1);
    else if (v.KDZ == 0) WDialogPutCheckBox(1060, 0);
    IGrSelect(3, 1003);
    FIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
}

void fillDefaults() {
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 400);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1039, kColumn.entries(4, 4), 4, 4, 1);
    WDialogPutMenu(1040, kAngle.entries(3, 3), 3, 3, 1);
    WDialogPutInteger(1042, 30);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1023, 1.0, "(F4.1)");
    WDialogPutInteger(1057, 100);
    WDialogPutInteger(1059, 0);
    WDialogFieldState(1110, 1);
}

}  // namespace

void GPDLGDPU(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& KB,
              int32_t& KDZ, int32_t& KZHU, int32_t& LTHE, int32_t& IBH, REAL& FL, int32_t& LNG, REAL& SPCM) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, savedName(KEYID), PATH, size);
    WDialogPutString(1110, "楼盖顶板");
    WDialogPutString(1111, "局荷下板");
    WDialogFieldState(1021, 3);
    WDialogPutString(1031, "l");
    WDialogPutString(1038, "临界周长应扣除的长度");
    WDialogPutString(1041, " ");
    WDialogPutString(1016, " ");
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, ICS, ISS, JSS, KB, KDZ, KZHU, LTHE, IBH, FL, LNG, SPCM};
            if (readSavedInputs(path, {v.IB, v.IH, v.IA, v.ICS, v.ISS, v.JSS, v.KB, v.KDZ, v.KZHU, v.LTHE, v.IBH,
                                       v.FL, v.LNG, v.SPCM})) {
                IB = v.IB; IH = v.IH; IA = v.IA; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS; KB = v.KB; KDZ = v.KDZ;
                KZHU = v.KZHU; LTHE = v.LTHE; IBH = v.IBH; FL = v.FL; LNG = v.LNG; SPCM = v.SPCM;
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
        if (KEYID == 501) inputError("力设计值不能是 0 ！");
        else if (KEYID == 503) inputError("箍筋值不能是 0 ！");
        else if (KEYID == 504) inputError("弯起筋值不能是 0 ！");
        ++IERR;
    }
    WDialogGetReal(1023, SPCM);
    warnPunchPrecompression(SPCM);
    WDialogGetInteger(1057, IBH);
    if (IBH <= 0) {
        inputError("板厚不能≤0 ！");
        ++IERR;
    }
    WDialogGetInteger(1059, LNG);
    WDialogGetInteger(1086, IB);
    // A negative side would select neither the rectangle nor the circle.
    if (IB < 50 && IB != 0) {
        inputError("矩形输入的 b 不能小于允许值 50 mm！");
        ++IERR;
    }
    WDialogGetInteger(1089, IH);
    if (IH < 50) {
        inputError("输入的 h 不能小于允许值 50 mm！");
        ++IERR;
    }
    GTCOMBCT(1035, concreteGradeTexts(), ICS);
    warnPunchConcrete(ICS);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMBGJ(1037, steelGradeTexts(), JSS);
    if (ISS == 600) {
        WMessageBox(0, 3, 1, "此功能对600级钢筋暂不能计算！", "提示！");
        ++IERR;
    }
    if (ICS < 30 && ISS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        ++IERR;
    }
    if (ICS < 30 && JSS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        ++IERR;
    }
    valueAt(1039, kColumnValues, KZHU);
    valueAt(1040, kAngleValues, LTHE);
    WDialogGetInteger(1042, IA);
    checkPunchBarDepth(IA, IBH, IBH > 0, IERR);
    checkPunchPerimeter(IB, IH, IBH, IA, LNG, IB == 0, IBH > IA && IA != 0 && (IB == 0 || IB >= 50) && IH >= 50,
                        IERR);
    // With neither button set (the defaults set none) the slab on a column.
    int32_t pos = 0;
    WDialogGetRadioButton(1110, pos);
    KB = pos == 2 ? 2 : 1;
    WDialogGetCheckBox(1060, KDZ);
    KDZ = KDZ == 1 ? 1 : 0;

    writeSavedInputs(path, "(10(I6,','),I8,',',F8.2,',',I8,',',F4.1)",
                     {IB, IH, IA, ICS, ISS, JSS, KB, KDZ, KZHU, LTHE, IBH, double(FL), LNG, double(SPCM)},
                     {" 这是ZUN-PU屏幕交互输入形成的输入数据文件",
                      " IB,IH,IA,ICS,ISS,JSS,KB,KDZ,KZHU,LTHE,IBH,FL,LNG,SPCM"});
    WDialogSelect(109);
    IGrSelect(3, 1003);
    FIGPUNCH(IB, IH, KB, IBH);
}

}  // namespace woj
