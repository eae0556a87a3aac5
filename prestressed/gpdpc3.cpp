#include "prestressed/gpdpc3.h"

#include <string>
#include <vector>

#include "basis/options.h"
#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {


// Two value records: the integers (with a_p), then the reals.
constexpr const char* kFormat =
    "(6(I6,','),F6.1,',',7(I6,','),I5/"
    "4(F12.2,','),F5.2,',',F5.2,',',F9.0,',',F7.3,',',F6.1,6(',',F12.3))";

struct Vars {
    int32_t IB, IH, IA, IAB, IBF, IBB;
    REAL AD;
    int32_t IAPB, IC, ICS, ISS, JSS, IT, KSC, NA;
    REAL ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
};

// The value records, read free-form (NA before KSC, as the file has them).
// False when the file is short, malformed or holds asterisks.
bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, v.AD, v.IAPB, v.IC, v.ICS, v.ISS,
                                  v.JSS, v.IT, v.NA, v.KSC, v.ARP, v.APB, v.AS, v.ASB, v.SCC, v.DEQ, v.EP,
                                  v.HF, v.HFA, v.PSI, v.XL, v.XLENG, v.XM, v.XMK, v.XMQ});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, double(v.AD), v.IAPB, v.IC, v.ICS, v.ISS, v.JSS,
                      v.IT, v.NA, v.KSC, double(v.ARP), double(v.APB), double(v.AS), double(v.ASB),
                      double(v.SCC), double(v.DEQ), double(v.EP), double(v.HF), double(v.HFA), double(v.PSI),
                      double(v.XL), double(v.XLENG), double(v.XM), double(v.XMK), double(v.XMQ)},
                     {" 这是ZUN-PC4屏幕交互输入形成的输入数据文件",
                      " IB,IH,IA,IAB,IBF,IBB,AD,IAPB,IC,ICS,ISS,JSS,IT,NA,KSC",
                      " ARP,APB,AS,ASB,SCC,DEQ,EP,HF,HFA,PSI,XL,XLENG,XM,XMK,XMQ"});
}

// The canvas must be selected by the caller's dialog being current.
void drawPreview(const Vars& v) {
    IGrSelect(3, 1003);
    const REAL bf = static_cast<double>(v.IBF), bfp = static_cast<double>(v.IBB), zero = 0.0f;
    FIGIO(13, 0, v.IB, v.IH, bf, v.HF, bfp, v.HFA, zero);
}

// b'f and h'f (or bf and hf) are both zero or both given.
void checkFlange(int32_t width, REAL thickness, const char* message, int32_t& IERR) {
    if ((width == 0 && thickness > 0.0f) || (width > 0 && thickness == 0.0f)) {
        inputError(message);
        WDialogPutString(1025, "等待计算。。。");
        IERR = 1;
    }
}

// psi is shown in its field's own format: F4.2 would show 10 or more as
// asterisks, which read back as no number.
void fillFromSaved(const Vars& v) {
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMBPJ(v.JSS, 1037, prestressClassTexts());
    STCOMBEP(v.EP, 1051, listEp());
    WDialogPutReal(1087, v.AD);
    WDialogPutInteger(1057, v.IAPB);
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1086, v.IH);
    WDialogPutInteger(1089, v.IBB);
    WDialogPutInteger(1119, v.IBF);
    WDialogPutInteger(1120, v.NA);
    WDialogPutInteger(1121, v.IA);
    WDialogPutInteger(1060, v.IT);
    WDialogPutInteger(1091, v.IAB);
    WDialogPutInteger(1122, v.IC);
    WDialogPutReal(1007, v.HFA, "(F6.1)");
    WDialogPutReal(1015, v.HF, "(F7.1)");
    WDialogPutReal(1017, v.APB, "(F11.2)");
    WDialogPutReal(1019, v.ARP, "(F11.2)");
    WDialogPutReal(1021, v.XM, "(F11.3)");
    WDialogPutReal(1023, v.XMK, "(F11.3)");
    WDialogPutReal(1043, v.PSI, "(F7.2)");
    WDialogPutReal(1064, v.XLENG, "(F7.2)");
    WDialogPutReal(1065, v.XL, "(F7.2)");
    WDialogPutReal(1066, v.XMQ, "(F11.3)");
    WDialogPutReal(1048, v.SCC, "(F4.2)");
    WDialogPutReal(1088, v.AS, "(F7.1)");
    WDialogPutReal(1061, v.ASB, "(F7.1)");
    WDialogPutReal(1046, v.DEQ, "(F6.2)");
    if (v.KSC == 1) WDialogPutCheckBox(1103, 1);
    else if (v.KSC == 0) WDialogPutCheckBox(1103, 0);
    drawPreview(v);
}

// The other fields keep their resource texts; no preview is drawn.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 4);
    WDialogPutMenu(1037, prestressClassTexts(), 4, 12, 8);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5f);
    WDialogPutInteger(1057, 80);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutInteger(1119, 0);
    WDialogPutInteger(1120, 5);
    WDialogPutInteger(1060, 20);
    WDialogPutReal(1043, 0.7f);
    WDialogPutReal(1064, 50.0f);
    WDialogPutReal(1065, 5.0f);
    WDialogPutReal(1046, 16.0f);
    WDialogPutCheckBox(1103, 0);
}

}  // namespace

void GPDPC3(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, int32_t& IAB, int32_t& IBF, int32_t& IBB, REAL& AD, int32_t& IAPB,
            int32_t& IC, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IT, int32_t& KSC, int32_t& NA,
            REAL& ARP, REAL& APB, REAL& AS, REAL& ASB, REAL& SCC, REAL& DEQ, REAL& EP, REAL& HF,
            REAL& HFA, REAL& PSI, REAL& XL, REAL& XLENG, REAL& XM, REAL& XMK, REAL& XMQ) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-101.TXT ", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA,
                   ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IA = v.IA; IAB = v.IAB; IBF = v.IBF; IBB = v.IBB; AD = v.AD;
                IAPB = v.IAPB; IC = v.IC; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS; IT = v.IT; KSC = v.KSC;
                NA = v.NA; ARP = v.ARP; APB = v.APB; AS = v.AS; ASB = v.ASB; SCC = v.SCC; DEQ = v.DEQ;
                EP = v.EP; HF = v.HF; HFA = v.HFA; PSI = v.PSI; XL = v.XL; XLENG = v.XLENG; XM = v.XM;
                XMK = v.XMK; XMQ = v.XMQ;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1087, AD);
    WDialogGetInteger(1057, IAPB);
    readSizeField(1059, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1086, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetInteger(1089, IBB);
    WDialogGetInteger(1119, IBF);
    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMBEP(1051, listEp(), EP);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMBPJ(1037, prestressClassTexts(), JSS);
    WDialogGetInteger(1120, NA);
    WDialogGetInteger(1121, IA);
    WDialogGetInteger(1060, IT);
    WDialogGetInteger(1091, IAB);
    WDialogGetInteger(1122, IC);
    WDialogGetReal(1007, HFA);
    WDialogGetReal(1015, HF);
    checkFlange(IBB, HFA, "b'f与h'f应同为0或同＞0！", IERR);
    checkFlange(IBF, HF, "bf与hf应同为0或同＞0！", IERR);
    // Steel at or beyond the far face leaves no effective depth (h0 came out
    // negative and the checks were stated on it), and flanges as thick as the
    // section leave the web no height.
    if (IH >= 50) {
        checkInput(!(AD < IH) || IA >= IH || IAPB >= IH || IAB >= IH, "钢筋中心至混凝土近边距离必须小于截面高 h ！",
                   IERR);
        checkInput(!(double(HF) + HFA < IH), "翼缘总厚度不得大于截面高度！", IERR);
    }
    WDialogGetReal(1017, APB);
    WDialogGetReal(1019, ARP);
    // Inputs that would leave printed results not numbers are refused here:
    // no tendons (the prestress and its eccentricity are 0/0), no
    // characteristic moment (the deflection is 0/0), no control stress
    // (with no anchorage and temperature loss the prestress is 0/0), no
    // tensioned length (the anchorage loss divides by it).
    checkInput(!(ARP > 0.0f), "预应力筋面积Ap必须大于0！", IERR);
    WDialogGetReal(1021, XM);
    WDialogGetReal(1023, XMK);
    checkInput(!(XMK > 0.0f), "弯矩标准值Mk必须大于0！", IERR);
    WDialogGetReal(1066, XMQ);
    WDialogGetReal(1043, PSI);
    checkInput(!(PSI > 0.0f), "预应力筋张拉系数ψ必须大于0！", IERR);
    WDialogGetReal(1064, XLENG);
    WDialogGetReal(1065, XL);
    if (XLENG < XL) {
        inputError("钢筋张拉长度不能小于构件的长度！");
        IERR = 1;
    }
    checkInput(!(XLENG > 0.0f), "筋的张拉长度l必须大于0！", IERR);
    WDialogGetReal(1048, SCC);
    WDialogGetReal(1088, AS);
    WDialogGetReal(1061, ASB);
    WDialogGetReal(1046, DEQ);
    WDialogGetCheckBox(1103, KSC);

    const Vars v{IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA,
                 ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ};
    writeSaved(path, v);
    WDialogSelect(149);
    drawPreview(v);
}

}  // namespace woj
