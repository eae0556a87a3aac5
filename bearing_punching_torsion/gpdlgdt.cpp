#include "bearing_punching_torsion/gpdlgdt.h"

#include <cmath>
#include <string>

#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";
constexpr const char* kZeta = "1.01.11.21.31.41.51.61.7";
constexpr int32_t kZetaCount = 8;

struct Vars {
    int32_t IB, IH, ICS, ISS, JSS, IA, IC, IDG, JZS, JTS, KJZ;
    REAL AL, ZETA, T, N, V, M;
};

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IC, v.IDG, v.JZS, v.JTS, v.KJZ, v.AL,
                                  v.ZETA, v.T, v.N, v.V, v.M});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, "(5(I5,','),6(I4,','),5(F12.2,','),F12.2)",
                     {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IC, v.IDG, v.JZS, v.JTS, v.KJZ, double(v.AL),
                      double(v.ZETA), double(v.T), double(v.N), double(v.V), double(v.M)},
                     {" 这是ZUN-TORS屏幕交互输入形成的输入数据文件",
                      " IB,IH,ICS,ISS,JSS,IA,IC,IDG,JZS,JTS,KJZ,AL,ζ,T,N,V,M"});
}

void drawPreview(int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    BPUTFIG1(1, 4, IB, IH, 0);
}

void putLoads(const REAL& T, const REAL& N, const REAL& V, const REAL& M) {
    WDialogPutReal(1015, T, "(F9.2)");
    WDialogPutReal(1017, N, "(F9.2)");
    WDialogPutReal(1019, V, "(F9.2)");
    WDialogPutReal(1021, M, "(F9.2)");
}

// Deep beams need stirrups of at least 8 mm.
bool stirrupTooThin(int32_t IH, int32_t IDG) { return IH > 800 && IDG < 8; }
constexpr const char* kThinStirrup = "梁截面高大于800 mm，箍筋直径不得小于 8 mm！";

void fillFromSaved(const Vars& v) {
    drawPreview(v.IB, v.IH);
    WDialogPutInteger(1089, v.IB);
    WDialogPutInteger(1119, v.IH);
    STCOMBCT(v.ICS, 1035, concreteGradeTexts());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMBGJ(v.JSS, 1037, steelGradeTexts());
    STCOMBGD(v.IDG, 1054, kDiameters);
    STCOMBZT(v.ZETA, 1051, kZeta);
    putLoads(v.T, v.N, v.V, v.M);
    WDialogPutCheckBox(1060, v.KJZ == 1 ? 1 : 0);
    WDialogPutReal(1046, v.AL, "(F9.2)");
    WDialogPutInteger(1042, v.IC);
    WDialogPutInteger(1057, v.IA);
    WDialogPutInteger(1059, v.JZS);
    if (stirrupTooThin(v.IH, v.IDG)) inputError(kThinStirrup);
}

void fillDefaults(const REAL& T, const REAL& N, const REAL& V, const REAL& M, const REAL& AL) {
    WDialogPutInteger(1089, 250);
    WDialogPutInteger(1119, 500);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1051, ListTexts(kZeta).entries(kZetaCount, 3), 3, kZetaCount, 3);
    putLoads(T, N, V, M);
    WDialogPutReal(1046, AL, "(F9.2)");
    WDialogPutMenu(1054, ListTexts(kDiameters).entries(7, 3), 3, 7, 1);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1057, 40);
    WDialogPutInteger(1059, 2);
}

}  // namespace

void GTCOMBZT(const int32_t& IFIELD, const ListTexts&, REAL& ZETA) {
    int32_t index = 0;
    WDialogGetMenu(IFIELD, index);
    ZETA = (index >= 1 && index <= kZetaCount) ? REAL(1.0f + 0.1f * (index - 1)) : REAL(1.2f);
}

void STCOMBZT(const REAL& ZETA, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t selected = 1;
    for (int32_t i = 1; i <= kZetaCount; ++i) {
        const REAL value = 1.0f + 0.1f * (i - 1);
        if (std::fabs(ZETA - value) < 0.04f) {
            selected = i;
            break;
        }
    }
    WDialogPutMenu(IFIELD, LIST.entries(kZetaCount, 3), 3, kZetaCount, selected);
}

void GPDLGDT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t&, int32_t& IERR,
             int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IA, int32_t& IC,
             int32_t& IDG, int32_t& JZS, int32_t& JTS, int32_t& KJZ, REAL& AL, REAL& ZETA, REAL& T, REAL& N,
             REAL& V, REAL& M) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0401.TXT", PATH, size);
    // The flange inputs of the dialog have no use in a rectangular section.
    WDialogPutString(1018, " ");
    WDialogPutString(1008, " ");
    WDialogPutString(1038, " ");
    WDialogPutString(1041, " ");
    WDialogFieldState(1052, 3);
    WDialogPutString(1045, " ");
    WDialogPutString(1044, " ");
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, ICS, ISS, JSS, IA, IC, IDG, JZS, JTS, KJZ, AL, ZETA, T, N, V, M};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS; IA = v.IA; IC = v.IC; IDG = v.IDG;
                JZS = v.JZS; JTS = v.JTS; KJZ = v.KJZ; AL = v.AL; ZETA = v.ZETA; T = v.T; N = v.N; V = v.V;
                M = v.M;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults(T, N, V, M, AL);
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1015, T);
    if (T < 0.001f) {
        inputError("扭矩不能≤ 0 ！");
        ++IERR;
    }
    WDialogGetReal(1017, N);
    WDialogGetReal(1019, V);
    WDialogGetReal(1021, M);
    GTCOMBZT(1051, kZeta, ZETA);
    int32_t checked = 0;
    WDialogGetCheckBox(1060, checked);
    KJZ = checked == 1 ? 1 : 0;
    WDialogGetReal(1046, AL);
    readSizeField(1089, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1119, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    GTCOMBCT(1035, concreteGradeTexts(), ICS);
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");   // a warning only
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    if (ISS == 600) {
        WMessageBox(0, 3, 1, "此功能对600级钢筋暂不能计算！", "提示！");
        ++IERR;
    }
    GTCOMBGJ(1037, steelGradeTexts(), JSS);
    if (ICS < 30 && ISS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        ++IERR;
    }
    if (ICS < 30 && JSS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        ++IERR;
    }
    GTCOMBGD(1054, kDiameters, IDG);
    WDialogGetInteger(1042, IC);
    if (IC == 0) {
        inputError("保护层厚度不能是 0 ！");
        ++IERR;
    }
    WDialogGetInteger(1057, IA);
    if (IA == 0) {
        inputError("钢筋中心至混凝土近边距离不能是 0 ！");
        ++IERR;
    }
    // Bars at or beyond the far face leave no effective depth, and a cover
    // of half the section leaves no core: the design would divide by zero.
    if (IA != 0 && IH >= 50 && IA >= IH) {
        inputError("钢筋中心至混凝土近边距离必须小于截面高 h ！");
        ++IERR;
    }
    if (IC != 0 && IB >= 50 && IH >= 50 && (2.0 * IC >= IB || 2.0 * IC >= IH)) {
        inputError("保护层厚度过大，截面核心不存在 ！");
        ++IERR;
    }
    WDialogGetInteger(1059, JZS);
    // The stirrup demand is shared among the legs.
    if (JZS < 1) {
        inputError("箍筋肢数不能小于 1 ！");
        ++IERR;
    }
    if (stirrupTooThin(IH, IDG)) {
        inputError(kThinStirrup);
        ++IERR;
    }

    writeSaved(path, Vars{IB, IH, ICS, ISS, JSS, IA, IC, IDG, JZS, JTS, KJZ, AL, ZETA, T, N, V, M});
    WDialogSelect(108);
    drawPreview(IB, IH);
}

}  // namespace woj
