// ZUN-801, 802 and 803 as the shell sees it: dialog 113's routine GPDLGDCR
// and the calculations ZUNCRAN, ZUNCRANE and ZUNCRACK.
#include "serviceability/gpdlgdcr.h"
#include "serviceability/zuncrack.h"
#include "shell/registry.h"

namespace woj {
namespace {

// Holds the fields of dialog 113 for all three registrations; 801, 802 and 803 each read into and
// compute from the same two copies below.
struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, IC = 0, KZY = 0;
    // These have no initializers, but as members of objects at namespace scope they start at zero
    // like the integers. MorN sits in the same place in every routine's call; the registrations
    // relabel field 1044 as a tensile force for 801 and 802, and field 1012 as a quasi-permanent
    // combination value for 803.
    REAL AS, DEQ, ES, MorN, E0;
};
// menuTime takes what the dialog is filled with on opening, and computeTime what is read back;
// calculate and redraw use only computeTime.
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    // KEYID lets the shared dialog routine tell the three calculations apart.
    GPDLGDCR(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES,
             v.MorN, v.E0);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }
// Draws from the sizes last read into computeTime, whereas sectionPreview reads fields 1059 and
// 1086 live; AfterRead::Redraw in each registration asks for this after read.
void redraw(CalcContext& c) { crackSectionPreview(c.KEYID, computeTime.IB, computeTime.IH); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    // 801 goes to ZUNCRAN without E0 and 802 to ZUNCRANE; every other number, 803 included, falls
    // to ZUNCRACK, so a new KEYID sharing these ops would run that routine unless a branch is
    // added.
    if (c.KEYID == 801)
        ZUNCRAN(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN);
    else if (c.KEYID == 802)
        ZUNCRANE(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN, v.E0);
    else
        ZUNCRACK(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN, v.E0);
}

// The preview: the section from the sizes as they stand.
void sectionPreview(CalcContext& c) { crackSectionPreview(c.KEYID, fieldInteger(1059), fieldInteger(1086)); }

// One set of operations, one preview and one panel size serve all three registrations, so a change
// here alters 801, 802 and 803 together.
const Calculation ops{.fill = fill, .read = read, .calculate = calculate, .redraw = redraw};
const FieldPreview preview{.shrink = true, .draw = sectionPreview};
constexpr PanelHeights kPanel{280, 134};

// Dialog 113 serves all three: the axial (801) and flexural (803) checks hide
// what they do not take.
const bool registered =
    registerDescriptor({.KEYID = 801,
                        .menu = {.command = 40064,
                                 .dialog = 113,
                                 .title = "ZUN-801矩形截面轴心受拉构件裂缝宽度计算",
                                 .group = 8,
                                 .hidden = {1057, 1019},
                                 .cleared = {1006, 1008, 1055, 1056},
                                 .relabelled = {{1044, "Nq拉为正"}}},
                        .viewer = {.command = 40065, .base = "轴拉构件裂缝宽度"},
                        .panel = kPanel,
                        .compute = {.button = 1,
                                    .order = RoadOrder::FilesFirst,
                                    .next = AfterRead::Redraw,
                                    .brief = "轴拉构件裂缝宽度.OUT",
                                    .sheet = "zun0801.tex"},
                        .error = {"zun0801.pdf", "轴心受拉构件裂缝宽度计算"},
                        .preview = preview,
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 802,
                        .menu = {.command = 40073,
                                 .dialog = 113,
                                 .title = "ZUN-802矩形截面偏心受拉构件裂缝宽度计算",
                                 .group = 8,
                                 .relabelled = {{1044, "Nq拉为正"}}},
                        .viewer = {.command = 40074, .base = "偏拉构件裂缝宽度"},
                        .panel = kPanel,
                        .compute = {.button = 1,
                                    .order = RoadOrder::FilesFirst,
                                    .next = AfterRead::Redraw,
                                    .brief = "偏拉构件裂缝宽度.OUT",
                                    .sheet = "zun0802.tex"},
                        .error = {"zun0802.pdf", "偏心受拉构件裂缝宽度计算"},
                        .preview = preview,
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 803,
                        .menu = {.command = 40067,
                                 .dialog = 113,
                                 .title = "ZUN-803矩形截面受弯构件裂缝宽度计算",
                                 .group = 8,
                                 .hidden = {1019},
                                 .cleared = {1008, 1055, 1056},
                                 .relabelled = {{1012, "荷载准永久组合值(输入)"}}},
                        .viewer = {.command = 40068, .base = "受弯构件裂缝宽度"},
                        .panel = kPanel,
                        .compute = {.button = 1,
                                    .order = RoadOrder::FilesFirst,
                                    .next = AfterRead::Redraw,
                                    .brief = "受弯构件裂缝宽度.OUT",
                                    .sheet = "zun0803.tex"},
                        .error = {"zun0803.pdf", "受弯构件裂缝宽度计算"},
                        .preview = preview,
                        .ops = ops});

}  // namespace
}  // namespace woj
