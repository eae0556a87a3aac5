// ZUN-1201 as the shell sees it: dialog 124's routine GPDFTGM and the
// calculation ZUNFTGM. The number of stirrup legs JZS is the main program's
// own variable.
#include "serviceability/gpdftgm.h"
#include "serviceability/zunftgm.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, ICS = 0, ISS = 0, JSS = 0, IDG = 0, KS = 0, BF = 0, BFA = 0;
    REAL HF, HFA, AS, ASBAR, XM2, XM1, VM2, VM1;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDFTGM(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IA, v.IAB, v.ICS, v.ISS, v.JSS, v.IDG, c.JZS, v.KS, v.BF,
            v.HF, v.BFA, v.HFA, v.AS, v.ASBAR, v.XM2, v.XM1, v.VM2, v.VM1);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    ZUNFTGM(v.IB, v.IH, v.IA, v.IAB, v.ICS, v.ISS, v.JSS, v.IDG, c.JZS, v.KS, v.BF, v.HF, v.BFA, v.HFA, v.AS,
            v.ASBAR, v.XM2, v.XM1, v.VM2, v.VM1);
}

// The preview: the flanged section; the flange widths
// are integer fields, the thicknesses real.
void sectionPreview(CalcContext&) {
    fatigueSectionPreview(fieldInteger(1090), fieldInteger(1120), fieldInteger(1119), fieldReal(1046),
                          fieldInteger(1089), fieldReal(1023));
}

const bool registered = registerDescriptor({
    .KEYID = 1201,
    .menu = {.command = 40318, .dialog = 124, .group = 12},
    .viewer = {.command = 40319, .base = "受弯构件疲劳验算"},
    .panel = {330, 184},
    .compute = {.button = 1,
                .next = AfterRead::Nothing,
                .brief = "受弯构件疲劳验算.OUT",
                .sheet = "zun1201.tex",
                .reportField = 1050},
    .error = {"zun1201.pdf", "受弯构件疲劳验算"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
