#include "prestressed/gpdpc3.h"

#include <string>
#include <vector>

#include "shell/options.h"
#include "basis/sectionshape.h"
#include "prestressed/pcoptions.h"
#include "prestressed/pcsection.h"
#include "prestressed/zunpc0.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Two value records: the integers (with a_p), then the reals.
constexpr const char* kFormat =
    "(6(I6,','),F6.1,',',7(I6,','),I5/"
    "4(F12.2,','),F5.2,',',F5.2,',',F9.0,',',F7.3,',',F6.1,6(',',F12.3))";

// The canvas must be selected by the caller's dialog being current.
void drawPreview(int32_t IB, int32_t IH, int32_t IBF, REAL HF, int32_t IBB, REAL HFA) {
    drawBeamSection(IB, IH, IBF, HF, IBB, HFA);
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

    // The file keeps NA before KSC. Inputs that would leave printed results
    // not numbers are refused: no tendons (the prestress and its eccentricity
    // are 0/0), no characteristic moment (the deflection is 0/0), no control
    // stress (with no anchorage and temperature loss the prestress is 0/0),
    // no tensioned length (the anchorage loss divides by it).
    const FieldMap map{
        realInput("AD", AD, 1087, nullptr, 7),
        integerInput("IAPB", IAPB, 1057, 8),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1086, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        integerInput("IBB", IBB, 1089, 6),
        integerInput("IBF", IBF, 1119, 5),
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 10),
        listInput("EP", EP, 1051, GTCOMBEP, STCOMBEP, listEp(), 22),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 11),
        listInput("JSS", JSS, 1037, GTCOMBPJ, STCOMBPJ, prestressClassTexts(), 12),
        integerInput("NA", NA, 1120, 14),
        integerInput("IA", IA, 1121, 3),
        integerInput("IT", IT, 1060, 13),
        integerInput("IAB", IAB, 1091, 4),
        integerInput("IC", IC, 1122, 9),
        realInput("HFA", HFA, 1007, "(F6.1)", 24),
        realInput("HF", HF, 1015, "(F7.1)", 23).then([&] {
            checkFlangesGiven({double(IBB), HFA}, {double(IBF), HF}, IERR);
            // Steel at or beyond the far face leaves no effective depth (h0
            // came out negative and the checks were stated on it), and flanges
            // as thick as the section leave the web no height.
            checkSteelInSection(IH, {{"ap", AD}, {"as", double(IA)}, {"a'p", double(IAPB)}, {"a's", double(IAB)}}, IERR);
            if (IH >= 50)
                checkInput(flangesReachDepth(IH, {double(HFA), double(HF)}), "翼缘总厚度h'f+hf不得大于截面高度h！", IERR);
        }),
        realInput("APB", APB, 1017, "(F11.2)", 17),
        realInput("ARP", ARP, 1019, "(F11.2)", 16).then([&] {
            checkInput(!(ARP > 0.0f), "预应力筋面积Ap必须大于0！", IERR);
        }),
        // The moment fields' own format (F13.3 in the dialog's table) shows
        // any moment up to the physical limit of a real input: at F7.3 a
        // field refused 1000 kN.m as a value it could not show.
        realInput("XM", XM, 1021, "(F11.3)", 28),
        realInput("XMK", XMK, 1023, "(F11.3)", 29).then([&] {
            checkInput(!(XMK > 0.0f), "弯矩标准值Mk必须大于0！", IERR);
        }),
        realInput("XMQ", XMQ, 1066, "(F11.3)", 30),
        // psi is shown as wide as its field: F4.2 would show 10 or more as
        // asterisks, which read back as no number.
        realInput("PSI", PSI, 1043, "(F7.2)", 25).then([&] {
            checkInput(!(PSI > 0.0f), "预应力筋张拉系数ψ必须大于0！", IERR);
            if (PSI > 0.0f) checkControlStress(PSI, strandOfClass(JSS), 0, IERR);
        }),
        realInput("XLENG", XLENG, 1064, "(F7.2)", 27),
        realInput("XL", XL, 1065, "(F7.2)", 26).then([&] {
            checkInput(XLENG < XL, "筋的张拉长度l不能小于计算跨度lo！", IERR);
            checkInput(!(XLENG > 0.0f), "筋的张拉长度l必须大于0！", IERR);
        }),
        // GB50010-2010 10.1.4: the concrete at release should have at least
        // 75 % of its grade (不宜): a warning, the calculation runs.
        realInput("SCC", SCC, 1048, "(F4.2)", 20).then([&] {
            checkInput(SCC < 0.75f,
                       "放张时混凝土强度比β小于0.75：GB50010-2010第10.1.4条，施加预应力时混凝土立方体抗压强度"
                       "不宜低于设计的混凝土强度等级值的75%（仅提示，继续计算）",
                       IERR, InputTally::Warn);
        }),
        realInput("AS", AS, 1088, "(F7.1)", 18),
        realInput("ASB", ASB, 1061, "(F7.1)", 19),
        realInput("DEQ", DEQ, 1046, "(F6.2)", 21).then([&] { checkEquivalentDiameter(DEQ, ARP + AS, IERR); }),
        checkBoxInput("KSC", KSC, 1103, CheckShows::AsSaved, 15),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH, IBF, HF, IBB, HFA);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-PC4屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(149);
    drawPreview(IB, IH, IBF, HF, IBB, HFA);
}

}  // namespace woj
