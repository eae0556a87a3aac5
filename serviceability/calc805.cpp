// ZUN-805 as the shell sees them: the dialog routine GPDLGECP on dialog 114
// and the calculation ZUNECP.
#include "serviceability/gpdlgecp.h"
#include "serviceability/zunecp.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t KZY = 0, IB = 0, IH = 0, ICS = 0, IA = 0, Ic = 0, LH0 = 0;
    REAL AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES, XM2, ZL;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGECP(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.KZY, v.IB, v.IH, v.ICS, v.IA, v.Ic, v.AS, v.ASBAR, v.BF,
             v.HF, v.BFA, v.HFA, v.DEQ, v.ES, v.LH0, v.XM2, v.ZL);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void redraw(CalcContext&) {
    const Inputs& v = computeTime;
    drawSection114(-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA);
}

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNECP(v.IB, v.IH, v.IA, v.ICS, v.Ic, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.DEQ, v.ES, v.LH0, v.KZY,
           v.XM2, v.ZL);
}

const bool registered =
    registerCalculation({.KEYID = 805, .fill = fill, .read = read, .calculate = calculate, .redraw = redraw});

}  // namespace
}  // namespace woj
