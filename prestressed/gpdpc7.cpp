#include "prestressed/gpdpc7.h"

#include <string>
#include <vector>

#include "shell/options.h"
#include "prestressed/pcoptions.h"
#include "prestressed/pcsection.h"
#include "prestressed/zunpc0.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Two value records: the integers (with a_p), then the reals. l_0 is kept
// with three decimals like l: with one, a span of 5.05 m came back as 5.1 m
// and the next run refused its own tensioned length of 5.05 m.
constexpr const char* kFormat =
    "(3(I6,','),F6.1,',',6(I6,','),I5/"
    "2(F12.2,','),F5.2,',',F6.2,',',F9.0,',',F7.3,',',F7.3,2(',',F12.3))";

// The plain b x h rectangle; the caller's dialog must be current.
void drawPreview(int32_t IB, int32_t IH) { drawBeamSection(IB, IH, 0.0, 0.0, 0.0, 0.0); }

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

    // Without tendons, moment or tensioned length the crack width and the
    // quantities before it are not numbers: refused here rather than printed.
    // psi and d_eq are shown in their fields' own formats: a narrower one
    // would show a value the field holds as asterisks, which read back as no
    // number.
    const FieldMap map{
        realInput("AD", AD, 1087, nullptr, 4),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1086, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 6),
        listInput("EP", EP, 1051, GTCOMBEP, STCOMBEP, listEp(), 16),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 7),
        listInput("JSS", JSS, 1037, GTCOMBPJ, STCOMBPJ, prestressClassTexts(), 8),
        integerInput("NA", NA, 1120, 10),
        // Steel at or past the far face, or a cover that leaves no core: no
        // section to check (h0 came out negative and a negative width passed).
        integerInput("IA", IA, 1121, 3).then([&] { checkSteelInSection(IH, {{"ap", AD}, {"as", double(IA)}}, IERR); }),
        integerInput("IT", IT, 1060, 9),
        integerInput("IC", IC, 1122, 5).then([&] { checkCoverCore(IC, "cs", IB, IH, IERR); }),
        realInput("ARP", ARP, 1019, "(F11.2)", 12).then([&] {
            checkInput(!(ARP > 0.0f), "预应力筋面积Ap必须大于0！", IERR);
        }),
        realInput("XMQ", XMQ, 1066, "(F11.3)", 20).then([&] {
            checkInput(!(XMQ > 0.0f), "弯矩标准值Mk必须大于0！", IERR);
        }),
        realInput("PSI", PSI, 1043, "(F7.2)", 17).then([&] { checkControlStress(PSI, strandOfClass(JSS), 0, IERR); }),
        realInput("XLENG", XLENG, 1064, "(F7.2)", 19),
        realInput("XL", XL, 1065, "(F7.2)", 18).then([&] {
            checkInput(XLENG < XL, "筋的张拉长度l不能小于计算跨度lo！", IERR);
            checkInput(!(XLENG > 0.0f), "筋的张拉长度l必须大于0！", IERR);
        }),
        realInput("SCC", SCC, 1048, "(F4.2)", 14),
        realInput("AS", AS, 1088, "(F7.1)", 13),
        realInput("DEQ", DEQ, 1046, "(F7.2)", 15).then([&] { checkEquivalentDiameter(DEQ, ARP + AS, IERR); }),
        checkBoxInput("KSC", KSC, 1103, CheckShows::AsSaved, 11),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    // The steel must leave the section some concrete: a negative A_c made the
    // pre-compression at the tendons tensile (sigma_pc -69415.98 MPa in a
    // 100 x 300 section with Ap 29500) and every stress after it one of a
    // member that cannot exist. Formed in double: the sizes may be as large
    // as their fields allow.
    checkInput(IB >= 50 && IH >= 50 && !(double(IB) * IH - ARP - AS > 0.0),
               "扣除预应力筋和非预应力钢筋后的混凝土截面面积Ac必须大于零！", IERR);
    saveFields(path, kFormat, " 这是WOJ-PC4屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(149);
    drawPreview(IB, IH);
}

}  // namespace woj
