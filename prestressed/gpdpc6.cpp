#include "prestressed/gpdpc6.h"

#include <string>
#include <vector>

#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {


constexpr const char* kFormat =
    "(16(I6,','),I6/2(F9.2,','),I8,',',2(F9.2,','),F7.4,',',F7.2,',',F9.0,',',2(F7.3,','),F8.4,"
    "4(',',F10.2))";

struct Vars {
    int32_t IB, IH, IBF, IHF, IBB, IHFA, IAP, IAPB, IDG, IA, IAB, ICS, ISS, JSS, IT, KD, KSC;
    REAL AP, APB;
    int32_t JZS;
    REAL AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK;
};

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA, v.IAP, v.IAPB, v.IDG, v.IA, v.IAB,
                                  v.ICS, v.ISS, v.JSS, v.IT, v.KD, v.KSC, v.AP, v.APB, v.JZS, v.AS, v.ASB,
                                  v.CK, v.CMU, v.EP, v.PSI, v.RC, v.THE, v.XL, v.XLENG, v.GK, v.QK});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA, v.IAP, v.IAPB, v.IDG, v.IA, v.IAB, v.ICS, v.ISS,
                      v.JSS, v.IT, v.KD, v.KSC, double(v.AP), double(v.APB), v.JZS, double(v.AS),
                      double(v.ASB), double(v.CK), double(v.CMU), double(v.EP), double(v.PSI), double(v.RC),
                      double(v.THE), double(v.XL), double(v.XLENG), double(v.GK), double(v.QK)},
                     {" 这是ZUN-PC6屏幕交互输入形成的输入数据文件",
                      " IB,IH,IBF,IHF,IBB,IHFA,IAP,IAPB,IDG,IA,IAB,ICS,ISS,JSS,IT,KD,KSC",
                      " AP,APB,JZS,AS,ASB,CK,CMU,EP,PSI,RC,THE,XL,XLENG,GK,QK"});
}

// The section with both flanges; a flange narrower than the web is drawn as none.
void drawPreview(int32_t IB, int32_t IH, int32_t IBF, int32_t IHF, int32_t IBB, int32_t IHFA) {
    IGrSelect(3, 1003);
    const REAL bf = double(IBF), hf = double(IHF), bfp = double(IBB), hfp = double(IHFA), hx = 0.0f;
    FIGIO(13, 0, IB, IH, bf, hf, bfp, hfp, hx);
}

void fillFromSaved(const Vars& v) {
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMPCJ(v.JSS, 1037, listSteelKind());
    STCOMKD(v.KD, 1040, listDuctKind());
    STCOMBEP(v.EP, 1051, listEp());
    WDialogPutInteger(1057, v.IAP);
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1086, v.IH);
    WDialogPutInteger(1089, v.IBB);
    WDialogPutInteger(1119, v.IBF);
    WDialogPutInteger(1090, v.IAPB);
    WDialogPutInteger(1120, v.IA);
    WDialogPutInteger(1121, v.IAB);
    WDialogPutInteger(1060, v.IT);
    WDialogPutInteger(1091, v.IHFA);
    WDialogPutInteger(1093, v.IHF);
    WDialogPutInteger(1061, v.IDG);
    WDialogPutInteger(1122, v.JZS);
    WDialogPutReal(1017, v.AP, "(F9.2)");
    WDialogPutReal(1019, v.APB, "(F9.2)");
    WDialogPutReal(1021, v.AS, "(F9.1)");
    WDialogPutReal(1023, v.ASB, "(F9.1)");
    // ψ, r_c, θ, g_k and q_k are shown at least as wide as their fields':
    // a narrower format turns a value the field holds into asterisks, which
    // read back as no number at all.
    WDialogPutReal(1043, v.PSI, "(F7.2)");
    WDialogPutReal(1046, v.RC, "(F8.2)");
    WDialogPutReal(1064, v.THE, "(F8.4)");
    WDialogPutReal(1065, v.XL, "(F7.2)");
    WDialogPutReal(1066, v.XLENG, "(F7.2)");
    WDialogPutReal(1048, v.GK, "(F8.1)");
    WDialogPutReal(1087, v.QK, "(F8.1)");
    WDialogPutReal(1067, v.CK, "(F7.4)");
    WDialogPutReal(1029, v.CMU, "(F7.2)");
    WDialogPutRadioButton(v.KSC == 1 ? 1110 : 1111);
    drawPreview(v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
}

// The fields not named here keep the dialog resource's texts.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1040, listDuctKind(), 14, 5, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5f);
    WDialogPutInteger(1057, 80);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutInteger(1119, 0);
    WDialogPutInteger(1090, 650);
    WDialogPutInteger(1120, 5);
    WDialogPutInteger(1060, 20);
    WDialogPutReal(1043, 0.7f);
    WDialogPutReal(1046, 10.0f);
    WDialogPutReal(1064, 0.01f);
    WDialogPutReal(1065, 5.0f);
    WDialogPutRadioButton(1110);
}

// A flange is given by both its width and its thickness, or by neither.
void checkFlange(int32_t width, int32_t thickness, const char* message, int32_t& IERR) {
    if ((width == 0 && thickness > 0) || (width > 0 && thickness == 0)) {
        inputError(message);
        WDialogPutString(1025, "等待计算。。。");
        IERR = 1;
    }
}

}  // namespace

void GPDPC6(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, int32_t& IAB, int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IAPB,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IDG, int32_t& IT, int32_t& KD, int32_t& KSC,
            int32_t& JZS, REAL& AP, REAL& APB, REAL& AS, REAL& ASB, REAL& CK, REAL& CMU, REAL& EP,
            int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& RC, REAL& THE, REAL& XL, REAL& XLENG, REAL& GK,
            REAL& QK) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0103.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IBF, IHF, IBB, IHFA, IAP, IAPB, IDG, IA, IAB, ICS, ISS, JSS, IT, KD, KSC,
                   AP, APB, JZS, AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IBF = v.IBF; IHF = v.IHF; IBB = v.IBB; IHFA = v.IHFA;
                IAP = v.IAP; IAPB = v.IAPB; IDG = v.IDG; IA = v.IA; IAB = v.IAB; ICS = v.ICS;
                ISS = v.ISS; JSS = v.JSS; IT = v.IT; KD = v.KD; KSC = v.KSC; AP = v.AP; APB = v.APB;
                JZS = v.JZS; AS = v.AS; ASB = v.ASB; CK = v.CK; CMU = v.CMU; EP = v.EP; PSI = v.PSI;
                RC = v.RC; THE = v.THE; XL = v.XL; XLENG = v.XLENG; GK = v.GK; QK = v.QK;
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
    WDialogGetInteger(1090, IAPB);
    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMPCJ(1037, listSteelKind(), JSS);
    GTCOMKD(1040, listDuctKind(), KD);
    GTCOMBEP(1051, listEp(), EP);
    WDialogGetInteger(1120, IA);
    WDialogGetInteger(1121, IAB);
    WDialogGetInteger(1060, IT);
    WDialogGetInteger(1091, IHFA);
    WDialogGetInteger(1093, IHF);
    checkFlange(IBB, IHFA, "b'f与h'f应同为0或同＞0！", IERR);
    checkFlange(IBF, IHF, "bf与hf应同为0或同＞0！", IERR);
    WDialogGetInteger(1061, IDG);
    WDialogGetInteger(1122, JZS);
    WDialogGetReal(1017, AP);
    WDialogGetReal(1019, APB);
    WDialogGetReal(1021, AS);
    WDialogGetReal(1023, ASB);
    WDialogGetReal(1043, PSI);
    WDialogGetReal(1046, RC);
    WDialogGetReal(1064, THE);
    WDialogGetReal(1065, XL);
    WDialogGetReal(1066, XLENG);
    WDialogGetReal(1048, GK);
    WDialogGetReal(1087, QK);
    WDialogGetReal(1067, CK);
    WDialogGetReal(1029, CMU);
    if (XLENG < XL) {
        inputError("钢筋张拉长度不能小于构件的长度！");
        IERR = 1;
    }
    WDialogGetRadioButton(1110, KSC);

    const Vars v{IB, IH, IBF, IHF, IBB, IHFA, IAP, IAPB, IDG, IA, IAB, ICS, ISS, JSS, IT, KD, KSC,
                 AP, APB, JZS, AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK};
    writeSaved(path, v);
    WDialogSelect(150);
    drawPreview(IB, IH, IBF, IHF, IBB, IHFA);
}

}  // namespace woj
