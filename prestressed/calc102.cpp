// WOJ-102 as the shell sees it: dialog 152's routine GPDPC5 and the
// calculation ZUN1505P.
#include "prestressed/gpdpc5.h"
#include "prestressed/zun102.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IBF = 0, IBB = 0, IAP = 0, IEP = 0, ICS = 0, JSS = 0, KZY = 0, IHF = 0, IHFA = 0;
    REAL EP, PSI, XL, XLENG, GK, QK;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC5(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IBF, v.IBB, v.IAP, v.IEP, v.ICS, v.JSS, v.KZY, v.EP, v.IHF,
           v.IHFA, v.PSI, v.XL, v.XLENG, v.GK, v.QK);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    (void)c;
    const Inputs& v = computeTime;
    ZUN1505P(v.IB, v.IH, v.IBF, v.IBB, v.IAP, v.IEP, v.ICS, v.JSS, v.EP, v.IHF, v.IHFA, v.PSI, v.XL, v.XLENG, v.GK,
             v.QK);
}

const bool registered = registerCalculation({.KEYID = 102, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
