// WOJ-505 as the shell sees it: the joint dialog routine (GPDLGDPUJ) over
// dialog 109, the joint calculation and its preview for the compute road and
// the field events.
#include "bearing_punching_torsion/gpdlgdpuj.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, JSS = 0, KB = 1, KZHU = 20, NF = 1, IBH = 0;
    REAL FL, XM;
    int32_t LNG = 0;
    REAL SPCM;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDPUJ(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KZHU, v.NF, v.IBH,
              v.FL, v.XM, v.LNG, v.SPCM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNPUJ(v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KZHU, v.NF, v.IBH, v.FL, v.XM, v.LNG, v.SPCM);
}

void drawJoint(const Inputs& v) { drawJointPreview(v.IB, v.IH); }

void redraw(CalcContext&) { drawJoint(computeTime); }

void figure(CalcContext&, const PreviewSizes& s) {
    menuTime.IB = s.get("IB", menuTime.IB);
    menuTime.IH = s.get("IH", menuTime.IH);
    drawJoint(menuTime);
}

// The preview: the joint from the column as it stands.
void jointSizes(PreviewSizes& p) {
    p.put("IB", fieldInteger(1086));
    p.put("IH", fieldInteger(1089));
}

const bool registered = registerDescriptor({
    .KEYID = 505,
    .menu = {.command = 40040,
             .dialog = 109,
             .title = "WOJ-505板柱节点冲切计算",
             .group = 7,
             .hidden = {1060},
             // The joint's column is no circle, and its sides are named by
             // the moment: L along it, B across, whichever is longer.
             .relabelled = {{1016, "板顶部作用的弯矩设计值M"},
                            {1002, "边长B"},
                            {1005, "边长L"},
                            {1018, "L沿弯矩作用方向"}}},
    .viewer = {.command = 40051, .base = "板柱节点冲切计算"},
    .panel = {330, 216},
    .compute = {.button = 1106,
                .next = AfterRead::Redraw,
                .brief = "板柱节点冲切计算.out",
                .sheet = "woj0505.tex",
                .reportField = 1050},
    .error = {"woj0505.pdf", "板柱节点冲切计算"},
    .preview = {.shrink = true, .figureSizes = jointSizes},
    .ops = {.fill = fill, .read = read, .calculate = calculate, .redraw = redraw, .figure = figure}});

}  // namespace
}  // namespace woj
