/*
 * One FieldMap ties each output reference to its dialog field, its slot in the saved file and its
 * checks, and both directions run through it. fillFromSaved or fillDefaults put values into the
 * fields, and getFields and saveFields take them back out. The labels and field states of dialog
 * 109 are set on every call before MODE is tested, and IERR restarts at 0. The list helpers
 * translate between 1-based menu entries and the integer codes the calculation uses.
 */
#include "bearing_punching_torsion/gpdlgdpu.h"

#include <string>

#include "shell/options.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const ListTexts kColumn{" 20 ", " 30 ", " 40 ", "非柱"};
const ListTexts kAngle{" 30", " 45", " 60"};
constexpr int32_t kColumnValues[] = {20, 30, 40, 99};
constexpr int32_t kAngleValues[] = {30, 45, 60};

// Each of 502, 503 and 504 keeps its own saved inputs, while 501 and any other KEYID share the 501
// file.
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
    // Example: KZHU 35 matches no value, so the field shows entry 1, and reading it back unchanged
    // gives 20.
    return 1;
}

// The value at the selected entry of a list; unchanged when nothing valid is selected.
template <std::size_t N>
void valueAt(int32_t field, const int32_t (&values)[N], int32_t& value) {
    int32_t pos = 0;
    WDialogGetMenu(field, pos);
    if (pos >= 1 && pos <= static_cast<int32_t>(N)) value = values[pos - 1];
}

void fillDefaults() {
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 400);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    // The column list opens on its last entry, which stands for 99, and the angle list opens on
    // its first, value 30.
    WDialogPutMenu(1039, kColumn.entries(4, 4), 4, 4, 1);
    WDialogPutMenu(1040, kAngle.entries(3, 3), 3, 3, 1);
    WDialogPutInteger(1042, 30);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1023, 1.0, "(F4.1)");
    // With IA at 30 from field 1042, this thickness of 100 leaves the effective depth IBH - IA at
    // 70.
    WDialogPutInteger(1057, 100);
    WDialogPutInteger(1059, 0);
    WDialogFieldState(1110, 1);
}

}  // namespace

InputField precompressionInput(REAL& SPCM, int32_t saved) {
    return realInput("SPCM", SPCM, 1023, "(F4.1)", saved)
        .then([&SPCM] { warnPunchPrecompression(SPCM); })
        .refusedOutsideAs("σpc,m 不能小于 0（σpc,m值可是0，或介于1.0-3.5之间）",
                          "σpc,m 不能大于 3.5（σpc,m值可是0，或介于1.0-3.5之间）");
}

// Saved slots are IB 1, IH 2, IA 3, ICS 4, ISS 5, JSS 6, KB 7, KDZ 8, KZHU 9, LTHE 10, IBH 11, FL
// 12, LNG 13 and SPCM 14. These match the ten I6, then I8, F8.2, I8 and F4.1 of the save format.
void GPDLGDPU(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& KB,
              int32_t& KDZ, int32_t& KZHU, int32_t& LTHE, int32_t& IBH, REAL& FL, int32_t& LNG, REAL& SPCM) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, savedName(KEYID), PATH, size);
    WDialogPutString(1110, "楼盖顶板");
    WDialogPutString(1111, "局荷下板");
    // Field 1021, which 505 reads as the moment XM, takes no input here and is set to state 3.
    WDialogFieldState(1021, 3);
    WDialogPutString(1031, "l");
    WDialogPutString(1038, "临界周长应扣除的长度");
    WDialogPutString(1041, " ");
    WDialogPutString(1016, " ");
    IERR = 0;

    // The check without web reinforcement (502) counts a missing load
    // without a box of its own.
    const char* const noLoad = KEYID == 501   ? "力设计值不能是 0 ！"
                               : KEYID == 503 ? "箍筋总截面面积Asvu不能是 0 ！"
                               : KEYID == 504 ? "弯起筋总截面积Asbu不能是 0 ！"
                                              : "";
    constexpr const char* kHighSteel = "500级和以上钢筋不能用在低于C30混凝土中 ！";
    const FieldMap map{
        realInput("FL", FL, 1007, "(F9.2)", 12).then([&] {
            checkInput(FL < 0.001f, noLoad, IERR, InputTally::AddOne);
        }),
        precompressionInput(SPCM, 14),
        integerInput("IBH", IBH, 1057, 11).then([&] {
            checkInput(IBH <= 0, "板厚h不能≤0 ！", IERR, InputTally::AddOne);
        }),
        integerInput("LNG", LNG, 1059, 13),
        // A negative side would select neither the rectangle nor the circle.
        integerInput("IB", IB, 1086, 1).then([&] {
            // IB 0 passes as a circular column and IB 60 as a rectangle, while IB 30 is reported
            // and counted in IERR.
            checkInput(IB < 50 && IB != 0, "短边B不能小于50 mm（圆截面柱填0）！", IERR, InputTally::AddOne);
        }),
        integerInput("IH", IH, 1089, 2).then([&] {
            checkInput(IH < 50, "长边L或D不能小于50 mm！", IERR, InputTally::AddOne);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 4).then([&] {
            warnPunchConcrete(ICS);
        }),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 5),
        listInput("JSS", JSS, 1037, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 6).then([&] {
            // ISS 600 adds to IERR through its own box; with ICS below 30 it also meets the 500
            // test below, so ISS 600 on C25 is counted twice.
            if (ISS == 600) {
                WMessageBox(0, 3, 1, "此功能对600级钢筋暂不能计算！", "提示！");
                ++IERR;
            }
            checkInput(ICS < 30 && ISS >= 500, kHighSteel, IERR, InputTally::AddOne);
            checkInput(ICS < 30 && JSS >= 500, kHighSteel, IERR, InputTally::AddOne);
        }),
        customInput(
            "KZHU", KZHU, 1039, 9,
            [&] { WDialogPutMenu(1039, kColumn.entries(4, 4), 4, 4, entryOf(kColumnValues, KZHU)); },
            [&] { valueAt(1039, kColumnValues, KZHU); }),
        customInput(
            "LTHE", LTHE, 1040, 10,
            [&] { WDialogPutMenu(1040, kAngle.entries(3, 3), 3, 3, entryOf(kAngleValues, LTHE)); },
            [&] { valueAt(1040, kAngleValues, LTHE); }),
        integerInput("IA", IA, 1042, 3).then([&] {
            checkPunchBarDepth(IA, IBH, IBH > 0, IERR);
            // The perimeter the calculation takes for the column's position.
            const bool sizes = slabDepthTaken(IA, IBH) && (IB == 0 || IB >= 50) && IH >= 50;
            // IBH, IB, IH and KZHU belong to fields listed earlier in the map. If any size fails,
            // the perimeter goes in as 0 with sizes false.
            checkPunchPerimeter(sizes ? punchingPerimeter(KZHU, IB, IH, double(IBH) - IA) : 0.0, LNG, sizes, IERR);
        }),
        // With neither button set (the defaults set none) the slab on a column.
        customInput(
            "KB", KB, 1110, 7, [&] { WDialogPutRadioButton(KB == 1 ? 1110 : 1111); },
            [&] {
                int32_t pos = 0;
                WDialogGetRadioButton(1110, pos);
                // Only the second button of the group, 1111, yields KB 2; any other position, 0
                // included, yields 1.
                KB = pos == 2 ? 2 : 1;
            }),
        checkBoxInput("KDZ", KDZ, 1060, CheckShows::AsSaved, 8),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            IGrSelect(3, 1003);
            drawSlabPreview(IB, IH, KB, IA, IBH);
            return;
        }
        fillDefaults();
        return;
    }
    // Any MODE other than 0 or 1 returns once the labels are set, reading and saving nothing.
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, "(10(I6,','),I8,',',F8.2,',',I8,',',F4.1)", " 这是ZUN-PU屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(109);
    IGrSelect(3, 1003);
    drawSlabPreview(IB, IH, KB, IA, IBH);
}

}  // namespace woj
