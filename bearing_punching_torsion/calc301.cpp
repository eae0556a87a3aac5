// WOJ-301 and WOJ-302 as the shell sees them: one dialog routine (DLG711P)
// and one calculation routine (ZUN711P) over the inputs of dialogs 145 and
// 146. The hole diameter JD is the main program's own variable.
#include "bearing_punching_torsion/gpdlgvc.h"
#include "bearing_punching_torsion/zun711.h"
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

const bool registered =
    registerCalculation({.KEYID = 301, .fill = fill, .read = read, .calculate = calculate, .lastSection = lastSection}) &&
    registerCalculation({.KEYID = 302, .fill = fill, .read = read, .calculate = calculate, .lastSection = lastSection});

}  // namespace
}  // namespace woj
