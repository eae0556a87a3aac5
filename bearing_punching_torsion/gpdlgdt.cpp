/*
 * Input dialog 108 of the torsion calculation, saved in woj-0401.TXT, built on the same FieldMap
 * pattern. Each reference is bound to a field, a saved slot and its checks. MODE 1 fills from the
 * file or from defaults, and MODE 0 reads, checks, saves and redraws. GTCOMBZT and STCOMBZT
 * convert ζ between its menu entry and its value and are handed to the ζ list field as its reader
 * and writer.
 */
#include "bearing_punching_torsion/gpdlgdt.h"

#include <cmath>
#include <string>

#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";
// Eight entries three characters wide, 1.0 to 1.7; entry i stands for 1.0 + 0.1(i - 1).
constexpr const char* kZeta = "1.01.11.21.31.41.51.61.7";
constexpr int32_t kZetaCount = 8;

void drawPreview(int32_t IB, int32_t IH) {
    // Nothing is drawn unless previewSizesTaken accepts IB and IH.
    if (!previewSizesTaken({IB, IH})) return;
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
constexpr const char* kThinStirrup = "梁截面高h大于800 mm，箍筋直径不得小于 8 mm！";

// The loads and AL are put as the caller holds them. Only the other fields get fixed values, such
// as b 250, h 500 and two stirrup legs.
void fillDefaults(const REAL& T, const REAL& N, const REAL& V, const REAL& M, const REAL& AL) {
    WDialogPutInteger(1089, 250);
    WDialogPutInteger(1119, 500);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    // Entry 3 selects ζ 1.2, the same value GTCOMBZT falls back on.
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
    // Example: entry 4 gives 1.3, and entry 0 or 9 gives 1.2.
    ZETA = (index >= 1 && index <= kZetaCount) ? REAL(1.0f + 0.1f * (index - 1)) : REAL(1.2f);
}

void STCOMBZT(const REAL& ZETA, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t selected = 1;
    for (int32_t i = 1; i <= kZetaCount; ++i) {
        const REAL value = 1.0f + 0.1f * (i - 1);
        // The tolerance is under half the 0.1 step, so at most one entry matches. ZETA 1.25 is
        // 0.05 from both 1.2 and 1.3, so it matches none and shows entry 1.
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

    constexpr const char* kHighSteel = "500级和以上钢筋不能用在低于C30混凝土中 ！";
    // Saved slots are IB 1, IH 2, ICS 3, ISS 4, JSS 5, IA 6, IC 7, IDG 8, JZS 9, JTS 10 (no
    // field), KJZ 11, AL 12, ZETA 13, T 14, N 15, V 16 and M 17. These match the five I5, six I4
    // and six F12.2 of the save format.
    const FieldMap map{
        realInput("T", T, 1015, "(F9.2)", 14).then([&] {
            checkInput(T < 0.001f, "扭矩T不能≤ 0 ！", IERR, InputTally::AddOne);
        }),
        realInput("N", N, 1017, "(F9.2)", 15),
        realInput("V", V, 1019, "(F9.2)", 16),
        realInput("M", M, 1021, "(F9.2)", 17),
        listInput("ζ", ZETA, 1051, GTCOMBZT, STCOMBZT, kZeta, 13),
        checkBoxInput("KJZ", KJZ, 1060, CheckShows::One, 11),
        realInput("AL", AL, 1046, "(F9.2)", 12),
        sizeInput("IB", IB, 1089, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1119, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 3).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 4).then([&] {
            if (ISS == 600) {
                WMessageBox(0, 3, 1, "此功能对600级钢筋暂不能计算！", "提示！");
                ++IERR;
            }
        }),
        listInput("JSS", JSS, 1037, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 5).then([&] {
            // ISS 600 on concrete below C30 is counted both by the box above and here.
            checkInput(ICS < 30 && ISS >= 500, kHighSteel, IERR, InputTally::AddOne);
            checkInput(ICS < 30 && JSS >= 500, kHighSteel, IERR, InputTally::AddOne);
        }),
        listInput("IDG", IDG, 1054, GTCOMBGD, STCOMBGD, kDiameters, 8),
        integerInput("IC", IC, 1042, 7).then([&] {
            checkInput(IC == 0, "保护层厚度不能是 0 ！", IERR, InputTally::AddOne);
        }),
        integerInput("IA", IA, 1057, 6).then([&] {
            checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR, InputTally::AddOne);
            // Bars at or beyond the far face leave no effective depth, and a cover
            // of half the section leaves no core: the design would divide by zero.
            if (IA != 0) checkSteelInSection(IH, {{"a", double(IA)}}, IERR, InputTally::AddOne);
            checkCoverCore(IC, "c", IB, IH, IERR, InputTally::AddOne);
        }),
        integerInput("JZS", JZS, 1059, 9).then([&] {
            // The stirrup demand is shared among the legs.
            checkInput(JZS < 1, "箍筋肢数不能小于 1 ！", IERR, InputTally::AddOne);
            // IDG's field comes before this one in the map. Here a thin stirrup adds to IERR,
            // while after a saved fill the same test only warns.
            checkInput(stirrupTooThin(IH, IDG), kThinStirrup, IERR, InputTally::AddOne);
        }),
        savedInput("JTS", JTS, 10),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH);
            checkInput(stirrupTooThin(IH, IDG), kThinStirrup, IERR, InputTally::Warn);
            return;
        }
        fillDefaults(T, N, V, M, AL);
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, "(5(I5,','),6(I4,','),5(F12.2,','),F12.2)", " 这是ZUN-TORS屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(108);
    drawPreview(IB, IH);
}

}  // namespace woj
