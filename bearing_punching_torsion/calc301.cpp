// WOJ-301 and WOJ-302 as the shell sees them: one dialog routine (DLG711P)
// and one calculation routine (ZUN711P) over the inputs of dialogs 145 and
// 146. The hole diameter JD is the main program's own variable.
#include "bearing_punching_torsion/gpdlgvc.h"
#include "bearing_punching_torsion/zun711.h"
#include "preview/preview.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IH2 = 0, IDG = 0, JU = 0, ICS = 0, JSS = 0, L1 = 0, N1 = 0, L2 = 0, N2 = 0, JS = 0;
    REAL FL;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    DLG711P(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IH2, v.IDG, v.JU, c.JD, v.ICS, v.JSS, v.L1,
            v.N1, v.L2, v.N2, v.JS, v.FL);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    ZUN711P(c.KEYID, v.IB, v.IH, v.IH2, v.IDG, v.JU, c.JD, v.ICS, v.JSS, v.L1, v.N1, v.L2, v.N2, v.JS, v.FL);
}

// The section the last read left, for the compute road's column-section check.
void lastSection(int32_t& IB, int32_t& IH) {
    IB = computeTime.IB;
    IH = computeTime.IH;
}

// The preview: the anchorage end; the hole diameter
// goes into the main program's JD.
void anchorageEnd(CalcContext& c) {
    const int32_t IB = fieldInteger(1090), IH = fieldInteger(1120), IH2 = fieldInteger(1121);
    const int32_t JU = fieldInteger(1059);
    c.JD = fieldInteger(1060);
    const int32_t N1 = fieldInteger(1042), N2 = fieldInteger(1057), L1 = fieldInteger(1089),
                  L2 = fieldInteger(1086);
    // Selected here: the dialog routine may have drawn nothing.
    IGrSelect(3, 1003);
    FIGLOC(c.KEYID, IB, IH, IH2, JU, c.JD, L1, N1, L2, N2);
}

// A b = 250 mm column deeper than 900 mm cannot be reinforced yet.
const char* narrowDeepColumn(int32_t IB, int32_t IH) {
    return IB == 250 && IH > 900 ? "b=250mm,h>900mm的柱暂不能配筋！" : nullptr;
}

const Calculation ops{.fill = fill, .read = read, .calculate = calculate, .lastSection = lastSection};

const bool registered =
    registerDescriptor({.KEYID = 301,
                        .menu = {.command = 40082, .dialog = 145, .group = 7},
                        .viewer = {.command = 40083, .base = "PC筋矩形局压计算"},
                        .panel = {270, 160},
                        .compute = {.button = 6,
                                    .brief = "PC筋矩形局压计算.OUT",
                                    .sheet = "woj0301.tex",
                                    .refuseSection = narrowDeepColumn,
                                    .sectionButtons = {1, 1104}},
                        .error = {"zun0711.pdf", "PC筋矩形局压计算"},
                        .preview = {.shrink = true, .draw = anchorageEnd},
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 302,
                        .menu = {.command = 40009, .dialog = 146, .group = 7},
                        .viewer = {.command = 40011, .base = "PC筋圆形局压计算"},
                        .panel = {270, 160},
                        .compute = {.button = 6,
                                    .brief = "PC筋圆形局压计算.OUT",
                                    .sheet = "woj0302.tex",
                                    .refuseSection = narrowDeepColumn,
                                    .sectionButtons = {1, 1104}},
                        .error = {"zun0712.pdf", "PC筋圆形局压计算"},
                        .preview = {.shrink = true, .draw = anchorageEnd},
                        .ops = ops});

}  // namespace
}  // namespace woj
