#include "bearing_punching_torsion/gpdlgvc.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "runtime/files.h"
#include "shell/dialogio.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";

struct Vars {
    int32_t IB, IH, IH2, IDG, JU, JD, ICS, JSS, L1, N1, L2, N2, JS;
    REAL FL;
};


// The value record, read free-form in the file's order. False when the file
// is short, malformed or holds asterisks; `v` is then unusable.
bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IH2, v.JU, v.JD, v.ICS, v.JSS, v.IDG, v.L1, v.N1, v.L2, v.N2,
                                  v.JS, v.FL});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, "(13(I6,','),F8.2)",
                     {v.IB, v.IH, v.IH2, v.JU, v.JD, v.ICS, v.JSS, v.IDG, v.L1, v.N1, v.L2, v.N2, v.JS, double(v.FL)},
                     {" 这是ZUN-711P屏幕交互输入形成的输入数据文件", " IB,IH,IH2,JU,JD,ICS,JSS,IDG,L1,N1,L2,N2,JS,FL"});
}

void drawPreview(int32_t KEYID, const Vars& v) {
    IGrSelect(3, 1003);
    FIGLOC(KEYID, v.IB, v.IH, v.IH2, v.JU, v.JD, v.L1, v.N1, v.L2, v.N2);
}

void fillFromSaved(int32_t KEYID, const Vars& v) {
    WDialogPutInteger(1090, v.IB);
    WDialogPutInteger(1120, v.IH);
    WDialogPutInteger(1121, v.IH2);
    WDialogPutInteger(1059, v.JU);
    WDialogPutInteger(1060, v.JD);
    STCOMBCT(v.ICS, 1035, concreteGradeTexts());
    STCOMBGJ(v.JSS, 1036, steelGradeTexts());
    STCOMBGD(v.IDG, 1054, kDiameters);
    WDialogPutInteger(1089, v.L1);
    WDialogPutInteger(1042, v.N1);
    WDialogPutInteger(1086, v.L2);
    WDialogPutInteger(1057, v.N2);
    WDialogPutInteger(1119, v.JS);
    WDialogPutReal(1007, v.FL);
    drawPreview(KEYID, v);
}

void fillDefaults() {
    WDialogPutInteger(1090, 200);
    WDialogPutInteger(1120, 200);
    WDialogPutInteger(1121, 300);
    WDialogPutInteger(1059, 2);
    WDialogPutInteger(1060, 50);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1054, ListTexts(kDiameters).entries(7, 3), 3, 7, 2);
    WDialogPutInteger(1089, 300);
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1042, 8);
    WDialogPutInteger(1057, 6);
    WDialogPutInteger(1119, 100);
    WDialogPutReal(1007, 10.0);
}

}  // namespace

void DLG711P(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
             int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IH2, int32_t& IDG, int32_t& JU,
             int32_t& JD, int32_t& ICS, int32_t& JSS, int32_t& L1, int32_t& N1, int32_t& L2,
             int32_t& N2, int32_t& JS, REAL& FL) {
    const bool round = KEYID == 302;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, round ? "woj-0302.TXT" : "woj-0301.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IH2, IDG, JU, JD, ICS, JSS, L1, N1, L2, N2, JS, FL};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IH2 = v.IH2; IDG = v.IDG; JU = v.JU; JD = v.JD; ICS = v.ICS;
                JSS = v.JSS; L1 = v.L1; N1 = v.N1; L2 = v.L2; N2 = v.N2; JS = v.JS; FL = v.FL;
                fillFromSaved(KEYID, v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetInteger(1090, IB);
    if (IB < 50) {
        inputError(round ? "输入的圆局压面积直径不能小于允许值 50 mm！" : "输入的 b1 不能小于允许值 50 mm！");
        ++IERR;
    }
    WDialogGetInteger(1120, IH);
    if (IH < 50) {
        inputError(round ? "输入的 b 不能小于允许值 50 mm！" : "输入的 h1 不能小于允许值 50 mm！");
        ++IERR;
    }
    WDialogGetInteger(1121, IH2);
    if (IH2 < IH) {
        inputError(round ? "h2不能小于h ！" : "h2不能小于h1 ！");
        IERR = 1;
    }
    GTCOMBCT(1035, concreteGradeTexts(), ICS);
    if (ICS < 30) inputError("预应力混凝土结构构件，混凝土强度等级不能低于C30 ！");   // a warning only
    GTCOMBGJ(1036, steelGradeTexts(), JSS);
    if (ICS < 30 && JSS >= 500) {
        inputError("500级和以上钢筋不能用在低于C30混凝土中 ！");
        IERR = 1;
    }
    WDialogGetInteger(1059, JU);
    if (JU < 1) {
        inputError("预应力筋孔数小于1 ！");
        IERR = 1;
    }
    if (JU > 2) {
        inputError("预应力筋孔数大于2 ！");
        IERR = 1;
    }
    WDialogGetInteger(1060, JD);
    // The ducts must leave the bearing area some concrete: the net area A_ln
    // carries the whole capacity, and a negative one reads as a failed or a
    // passed check on nothing (in double: the sizes may be as large as their
    // fields allow).
    const double Al = round ? JU * 3.1416 * IB * IB / 4.0 : double(IB) * IH;
    if (IB >= 50 && IH >= 50 && JU >= 1 && JU <= 2 && !(Al - JU * 3.1416 * (JD / 2.0) * (JD / 2.0) > 0.0)) {
        inputError("扣除孔道后的局部受压净面积Aln必须大于零！");
        IERR = 1;
    }
    GTCOMBGD(1054, kDiameters, IDG);
    WDialogGetInteger(1042, N1);
    WDialogGetInteger(1057, N2);
    // A negative bar count would make the mesh ratio negative.
    if (N1 < 0 || N2 < 0) {
        inputError("间接钢筋根数不能小于 0 ！");
        IERR = 1;
    }
    WDialogGetInteger(1089, L1);
    if (L1 > (round ? IH : IB)) {
        inputError("横向间接钢筋长度不得大于b ！");
        IERR = 1;
    }
    WDialogGetInteger(1086, L2);
    if (L2 > IH2) {
        inputError("竖向间接钢筋长度不得大于h2 ！");
        IERR = 1;
    }
    // The mesh area divides the volume ratio: a mesh without area would give
    // an infinite capacity.
    if (L1 <= 0 || L2 <= 0) {
        inputError("间接钢筋长度必须大于 0 ！");
        IERR = 1;
    }
    WDialogGetInteger(1119, JS);
    if (JS == 0) {
        inputError("箍筋间距不能是 0 ！");
        IERR = 1;
    } else if (JS < 0) {
        inputError("箍筋间距不能小于 0 ！");
        IERR = 1;
    }
    WDialogGetReal(1007, FL);

    const Vars v{IB, IH, IH2, IDG, JU, JD, ICS, JSS, L1, N1, L2, N2, JS, FL};
    writeSaved(path, v);
    WDialogSelect(round ? 146 : 145);
    drawPreview(KEYID, v);
}

}  // namespace woj
