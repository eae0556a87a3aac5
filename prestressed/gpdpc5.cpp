#include "prestressed/gpdpc5.h"

#include <string>

#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(10(I6,','),I6/F9.0,',',F7.3,4(',',F10.2))";

struct Vars {
    int32_t IB, IH, IBF, IHF, IBB, IHFA, IAP, IEP, ICS, JSS, KZY;
    REAL EP, PSI, XL, XLENG, GK, QK;
};

// Both value records, read free-form. False when the file is short,
// malformed or holds asterisks; `v` is then unusable.
bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA, v.IAP, v.IEP, v.ICS, v.JSS, v.KZY, v.EP,
                                  v.PSI, v.XL, v.XLENG, v.GK, v.QK});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA, v.IAP, v.IEP, v.ICS, v.JSS, v.KZY, double(v.EP),
                      double(v.PSI), double(v.XL), double(v.XLENG), double(v.GK), double(v.QK)},
                     {" 这是ZUN-PC3屏幕交互输入形成的输入数据文件", " IB,IH,IBF,IHF,IBB,IHFA,IAP,IEP,ICS,JSS,KZY",
                      " EP,PSI,XL,XLENG,GK,QK"});
}

// The web with its top and bottom flanges.
void drawPreview(const Vars& v) {
    IGrSelect(3, 1003);
    const REAL bf = static_cast<double>(v.IBF), hf = static_cast<double>(v.IHF);
    const REAL bfp = static_cast<double>(v.IBB), hfp = static_cast<double>(v.IHFA), zero = 0.0f;
    FIGIO(13, 0, v.IB, v.IH, bf, hf, bfp, hfp, zero);
}

void fillFromSaved(const Vars& v) {
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMCRK(v.KZY, 1036, listCrackGrade());
    STCOMPCJ(v.JSS, 1037, listSteelKind());
    STCOMBEP(v.EP, 1051, listEp());
    WDialogPutInteger(1057, v.IAP);
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1086, v.IH);
    WDialogPutInteger(1089, v.IBB);
    WDialogPutInteger(1119, v.IBF);
    WDialogPutInteger(1091, v.IHFA);
    WDialogPutInteger(1093, v.IHF);
    WDialogPutInteger(1061, v.IEP);
    // The reals are shown as wide as the saved file keeps them: a narrower
    // field (F4.2 for a psi of 10 or more, F8.2 for a load of 100000 kN/m)
    // would show asterisks, which read back as no number at all.
    WDialogPutReal(1043, v.PSI, "(F7.2)");
    WDialogPutReal(1065, v.XL, "(F10.2)");
    WDialogPutReal(1066, v.XLENG, "(F10.2)");
    WDialogPutReal(1048, v.GK, "(F10.2)");
    WDialogPutReal(1087, v.QK, "(F10.2)");
    drawPreview(v);
}

// The flange thicknesses, l, and gk keep what the dialog resource gives them.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, listCrackGrade(), 4, 3, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5);
    WDialogPutInteger(1057, 80);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutInteger(1119, 0);
    WDialogPutInteger(1061, 625);
    WDialogPutReal(1043, 0.7);
    WDialogPutReal(1065, 5.0);
}

// A flange has both a width and a thickness, or neither.
void checkFlange(int32_t width, int32_t thickness, const char* message, int32_t& IERR) {
    if ((width == 0 && thickness > 0) || (width > 0 && thickness == 0)) {
        inputError(message);
        WDialogPutString(1025, "等待计算。。。");
        IERR = 1;
    }
}

}  // namespace

void GPDPC5(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB, int32_t& IH,
            int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IEP, int32_t& ICS, int32_t& JSS, int32_t& KZY,
            REAL& EP, int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& XL, REAL& XLENG, REAL& GK, REAL& QK) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0102.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IBF, IHF, IBB, IHFA, IAP, IEP, ICS, JSS, KZY, EP, PSI, XL, XLENG, GK, QK};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IBF = v.IBF; IHF = v.IHF; IBB = v.IBB; IHFA = v.IHFA; IAP = v.IAP;
                IEP = v.IEP; ICS = v.ICS; JSS = v.JSS; KZY = v.KZY;
                EP = v.EP; PSI = v.PSI; XL = v.XL; XLENG = v.XLENG; GK = v.GK; QK = v.QK;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetInteger(1057, IAP);
    readSizeField(1059, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1086, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetInteger(1089, IBB);
    WDialogGetInteger(1119, IBF);
    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMCRK(1036, listCrackGrade(), KZY);
    if (KZY != 2) {
        inputError("裂缝控制等级暂时不能更改！");
        IERR = 1;
    }
    GTCOMPCJ(1037, listSteelKind(), JSS);
    GTCOMBEP(1051, listEp(), EP);
    WDialogGetInteger(1091, IHFA);
    WDialogGetInteger(1093, IHF);
    checkFlange(IBB, IHFA, "b'f与h'f应同为0或同＞0！", IERR);
    checkFlange(IBF, IHF, "bf与hf应同为0或同＞0！", IERR);
    WDialogGetInteger(1061, IEP);
    WDialogGetReal(1043, PSI);
    WDialogGetReal(1065, XL);
    WDialogGetReal(1066, XLENG);
    WDialogGetReal(1048, GK);
    WDialogGetReal(1087, QK);
    // A section with no web left, or tendons at or above its top face,
    // would give areas without meaning rather than an error.
    if ((IBB > 0 ? IHFA : 0) + (IBF > 0 ? IHF : 0) >= IH) {
        inputError("翼缘厚度h'f+hf须小于截面高度h！");
        IERR = 1;
    }
    if (IAP >= IH) {
        inputError("ap须小于截面高度h！");
        IERR = 1;
    }
    if (XLENG < XL) {
        inputError("钢筋张拉长度不能小于构件的长度！");
        IERR = 1;
    }

    const Vars v{IB, IH, IBF, IHF, IBB, IHFA, IAP, IEP, ICS, JSS, KZY, EP, PSI, XL, XLENG, GK, QK};
    writeSaved(path, v);
    WDialogSelect(152);
    drawPreview(v);
}

}  // namespace woj
