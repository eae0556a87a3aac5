// The deflection check 807 as the shell sees it: the dialog routine GPDLGDFL
// on dialog 114 and the calculation ZUNDEFLE.
#include "serviceability/gpdlgdfl.h"
#include "serviceability/zundefle.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, ICS = 0, IA = 0, LH0 = 0;
    REAL AS, ASBAR, BF, HF, BFA, HFA, ES, XM2;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDFL(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.ICS, v.IA, v.AS, v.ASBAR, v.BF, v.HF, v.BFA,
             v.HFA, v.ES, v.LH0, v.XM2);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNDEFLE(v.IB, v.IH, v.IA, v.ICS, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.ES, v.LH0, v.XM2);
}

const bool registered = registerCalculation({.KEYID = 807, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
