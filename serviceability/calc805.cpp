// ZUN-805 as the shell sees them: the dialog routine GPDLGECP on dialog 114
// and the calculation ZUNECP.
#include "serviceability/gpdlgecp.h"
#include "serviceability/zunecp.h"
#include "shell/registry.h"

namespace woj {
namespace {

// Dialog 114's inputs, in the order GPDLGECP takes them, with KZY first and LH0 among the
// integers.
struct Inputs {
    int32_t KZY = 0, IB = 0, IH = 0, ICS = 0, IA = 0, Ic = 0, LH0 = 0;
    REAL AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES, XM2, ZL;
};
// Only computeTime, written by read (mode 0), feeds redraw and calculate. menuTime is written by
// fill (mode 1).
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    // The argument order must match GPDLGECP's: LH0 is passed among the REALs, after ES.
    GPDLGECP(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.KZY, v.IB, v.IH, v.ICS, v.IA, v.Ic, v.AS, v.ASBAR, v.BF,
             v.HF, v.BFA, v.HFA, v.DEQ, v.ES, v.LH0, v.XM2, v.ZL);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void redraw(CalcContext&) {
    const Inputs& v = computeTime;
    // Draws with the same leading -1 that sectionPreview passes to fieldSection114, but from the
    // values read rather than the live fields.
    drawSection114(-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA);
}

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    // ZUNECP's order differs from the dialog's: IA before ICS, and KZY near the end.
    ZUNECP(v.IB, v.IH, v.IA, v.ICS, v.Ic, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.DEQ, v.ES, v.LH0, v.KZY,
           v.XM2, v.ZL);
}

// The preview: the section, hollow.
void sectionPreview(CalcContext&) { fieldSection114(-1); }

// No menu title is given, unlike 804. The after-read Redraw step is why ops includes redraw.
const bool registered = registerDescriptor({
    .KEYID = 805,
    .menu = {.command = 40076, .dialog = 114, .group = 8},
    .viewer = {.command = 40077, .base = "偏压构件裂缝宽度"},
    .panel = {350, 178},
    .compute = {.button = 1,
                .order = RoadOrder::FilesFirst,
                .next = AfterRead::Redraw,
                .brief = "偏压构件裂缝宽度.OUT",
                .sheet = "zun0805.tex"},
    .error = {"zun0805.pdf", "偏压构件裂缝宽度计算"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate, .redraw = redraw}});

}  // namespace
}  // namespace woj
