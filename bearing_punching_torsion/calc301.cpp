// WOJ-301 and WOJ-302 as the shell sees them: one dialog routine (DLG711P)
// and one calculation routine (ZUN711P) over the inputs of dialogs 145 and
// 146. The hole diameter JD is the main program's own variable.
#include "bearing_punching_torsion/gpdlgvc.h"
#include "bearing_punching_torsion/zun711.h"

#include <utility>

#include "shell/registry.h"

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

// A value changed in place redraws the anchorage end from the sizes the
// shell read off the dialog (the hole diameter goes into the main program's
// JD), as the compute would take it: an end it would refuse is not drawn.
void endSizes(PreviewSizes& p) {
    for (auto [name, field] : {std::pair{"IB", 1090}, {"IH", 1120}, {"IH2", 1121}, {"JU", 1059}, {"JD", 1060},
                               {"N1", 1042}, {"N2", 1057}, {"L1", 1089}, {"L2", 1086}})
        p.put(name, fieldInteger(field));
}

void anchorageEnd(CalcContext& c, const PreviewSizes& p) {
    Inputs& v = menuTime;
    v.IB = p.get("IB", v.IB);
    v.IH = p.get("IH", v.IH);
    v.IH2 = p.get("IH2", v.IH2);
    v.JU = p.get("JU", v.JU);
    c.JD = p.get("JD", c.JD);
    v.N1 = p.get("N1", v.N1);
    v.N2 = p.get("N2", v.N2);
    v.L1 = p.get("L1", v.L1);
    v.L2 = p.get("L2", v.L2);
    drawAnchorageEnd({c.KEYID, v.IB, v.IH, v.IH2, v.JU, c.JD, v.L1, v.N1, v.L2, v.N2});
}

// A b = 250 mm column deeper than 900 mm cannot be reinforced yet. Only the
// joint's button (1048, dialog 103) reaches it: its column is b_c x h_c.
const char* narrowDeepColumn(int32_t IB, int32_t IH) {
    return IB == 250 && IH > 900 ? "bc=250mm,hc>900mm的柱暂不能配筋！" : nullptr;
}

const Calculation ops{
    .fill = fill, .read = read, .calculate = calculate, .figure = anchorageEnd, .lastSection = lastSection};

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
                        .preview = {.shrink = true, .figureSizes = endSizes},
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
                        .preview = {.shrink = true, .figureSizes = endSizes},
                        .ops = ops});

}  // namespace
}  // namespace woj
