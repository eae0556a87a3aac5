// WOJ-401 as the shell sees it: the dialog routine GPDLGDT on dialog 108 and
// the calculation routine ZUNTORS. The number of stirrup legs is the main
// program's JZS.
#include "bearing_punching_torsion/gpdlgdt.h"
#include "bearing_punching_torsion/zuntors.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, ICS = 0, ISS = 0, JSS = 0, IA = 0, IC = 0, IDG = 0, JTS = 0, KJZ = 0;
    REAL AL, ZETA, T, N, V, M;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDT(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IC, v.IDG, c.JZS,
            v.JTS, v.KJZ, v.AL, v.ZETA, v.T, v.N, v.V, v.M);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

// The section as the read took it; nothing for sizes it refused.
void drawSection(int32_t IB, int32_t IH) {
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    BPUTFIG1(1, 4, IB, IH, 0);
}

void redraw(CalcContext&) { drawSection(computeTime.IB, computeTime.IH); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    ZUNTORS(v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IC, v.IDG, c.JZS, v.KJZ, v.AL, v.ZETA, v.T, v.N, v.V, v.M,
            c.IERR);
}

// The preview: the section with four bars.
void sectionPreview(CalcContext&) {
    drawSection(fieldInteger(1089), fieldInteger(1119));
}

const bool registered = registerDescriptor({
    .KEYID = 401,
    .menu = {.command = 40019,
             .dialog = 108,
             .title = "WOJ-401矩形截面受扭配筋计算",
             .titleAfterShow = true,
             .group = 6,
             .hidden = {1086, 1090, 1120, 1052, 1045},
             .cleared = {1047}},
    .viewer = {.command = 40020, .base = "矩形截面受扭设计"},
    .panel = {370, 215},
    .compute = {.button = 1106,
                .next = AfterRead::Redraw,
                .brief = "矩形截面受扭设计.OUT",
                .sheet = "woj0401.tex",
                .reportField = 1053},
    .error = {"woj0401.pdf", "矩形构件扭转设计"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate, .redraw = redraw}});

}  // namespace
}  // namespace woj
