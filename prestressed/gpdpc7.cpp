#include "prestressed/gpdpc7.h"

#include <string>
#include <vector>

#include "basis/options.h"
#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {


// Two value records: the integers (with a_p), then the reals. l_0 is kept
// with three decimals like l: with one, a span of 5.05 m came back as 5.1 m
// and the next run refused its own tensioned length of 5.05 m.
constexpr const char* kFormat =
    "(3(I6,','),F6.1,',',6(I6,','),I5/"
    "2(F12.2,','),F5.2,',',F6.2,',',F9.0,',',F7.3,',',F7.3,2(',',F12.3))";

struct Vars {
    int32_t IB, IH, IA;
    REAL AD;
    int32_t IC, ICS, ISS, JSS, IT, NA, KSC;
    REAL ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ;
};

// False when the file is short, malformed or holds asterisks.
bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IA, v.AD, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.NA, v.KSC, v.ARP,
                                  v.AS, v.SCC, v.DEQ, v.EP, v.PSI, v.XL, v.XLENG, v.XMQ});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IA, double(v.AD), v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.NA, v.KSC,
                      double(v.ARP), double(v.AS), double(v.SCC), double(v.DEQ), double(v.EP), double(v.PSI),
                      double(v.XL), double(v.XLENG), double(v.XMQ)},
                     {" 这是WOJ-PC4屏幕交互输入形成的输入数据文件", " IB,IH,IA,AD,IC,ICS,ISS,JSS,IT,NA,KSC",
                      " ARP,AS,SCC,DEQ,EP,PSI,XL,XLENG,XMQ"});
}

// The plain b x h rectangle; the caller's dialog must be current.
void drawPreview(int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    const REAL zero = 0.0f;
    FIGIO(13, 0, IB, IH, zero, zero, zero, zero, zero);
}

// psi and d_eq are shown in their fields' own formats: a narrower one would
// show a value the field holds as asterisks, which read back as no number.
void fillFromSaved(const Vars& v) {
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMBPJ(v.JSS, 1037, prestressClassTexts());
    STCOMBEP(v.EP, 1051, listEp());
    WDialogPutReal(1087, v.AD);
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1086, v.IH);
    WDialogPutInteger(1120, v.NA);
    WDialogPutInteger(1121, v.IA);
    WDialogPutInteger(1060, v.IT);
    WDialogPutInteger(1122, v.IC);
    WDialogPutReal(1019, v.ARP, "(F11.2)");
    WDialogPutReal(1043, v.PSI, "(F7.2)");
    WDialogPutReal(1064, v.XLENG, "(F7.2)");
    WDialogPutReal(1065, v.XL, "(F7.2)");
    WDialogPutReal(1066, v.XMQ, "(F11.3)");
    WDialogPutReal(1048, v.SCC, "(F4.2)");
    WDialogPutReal(1088, v.AS, "(F7.1)");
    WDialogPutReal(1046, v.DEQ, "(F7.2)");
    if (v.KSC == 1) WDialogPutCheckBox(1103, 1);
    else if (v.KSC == 0) WDialogPutCheckBox(1103, 0);
    drawPreview(v.IB, v.IH);
}

// The other fields keep their resource texts; no preview is drawn.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 4);
    WDialogPutMenu(1037, prestressClassTexts(), 4, 12, 8);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5f);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1120, 5);
    WDialogPutInteger(1060, 20);
    WDialogPutReal(1043, 0.7f);
    WDialogPutReal(1046, 20.0f);
    WDialogPutReal(1064, 50.0f);
    WDialogPutReal(1065, 5.0f);
    WDialogPutCheckBox(1103, 0);
}

}  // namespace

void GPDPC7(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, REAL& AD, int32_t& IC, int32_t& ICS, int32_t& ISS, int32_t& JSS,
            int32_t& IT, int32_t& KSC, int32_t& NA, REAL& ARP, REAL& AS, REAL& SCC, REAL& DEQ, REAL& EP,
            REAL& PSI, REAL& XL, REAL& XLENG, REAL& XMQ) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0104.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, AD, IC, ICS, ISS, JSS, IT, NA, KSC, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IA = v.IA; AD = v.AD; IC = v.IC; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS;
                IT = v.IT; NA = v.NA; KSC = v.KSC; ARP = v.ARP; AS = v.AS; SCC = v.SCC; DEQ = v.DEQ;
                EP = v.EP; PSI = v.PSI; XL = v.XL; XLENG = v.XLENG; XMQ = v.XMQ;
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
    readSizeField(1059, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1086, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMBEP(1051, listEp(), EP);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMBPJ(1037, prestressClassTexts(), JSS);
    WDialogGetInteger(1120, NA);
    WDialogGetInteger(1121, IA);
    WDialogGetInteger(1060, IT);
    WDialogGetInteger(1122, IC);
    WDialogGetReal(1019, ARP);
    // Without tendons, moment or tensioned length the crack width and the
    // quantities before it are not numbers: refused here rather than printed.
    checkInput(!(ARP > 0.0f), "预应力筋面积Ap必须大于0！", IERR);
    WDialogGetReal(1066, XMQ);
    checkInput(!(XMQ > 0.0f), "准永久弯矩Mq必须大于0！", IERR);
    WDialogGetReal(1043, PSI);
    WDialogGetReal(1064, XLENG);
    WDialogGetReal(1065, XL);
    if (XLENG < XL) {
        inputError("钢筋张拉长度不能小于构件的长度！");
        IERR = 1;
    }
    checkInput(!(XLENG > 0.0f), "筋的张拉长度l必须大于0！", IERR);
    WDialogGetReal(1048, SCC);
    WDialogGetReal(1088, AS);
    WDialogGetReal(1046, DEQ);
    WDialogGetCheckBox(1103, KSC);

    const Vars v{IB, IH, IA, AD, IC, ICS, ISS, JSS, IT, NA, KSC, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ};
    writeSaved(path, v);
    WDialogSelect(149);
    drawPreview(IB, IH);
}

}  // namespace woj
