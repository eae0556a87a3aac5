// WOJ-203 as the shell sees it: dialog 147's routine GPDP1 and the
// calculation ZUN1503P.
#include "prestressed/gpdpc203.h"
#include "prestressed/zun203.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, ICS = 0, ISS = 0, JSS = 0, IA = 0, IAB = 0, IAP = 0, IAPB = 0, IE = 0,
            IXGM = 0;
    REAL AP, APB, AS, ASBAR;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDP1(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB,
          v.IE, v.IXGM, v.AP, v.APB, v.AS, v.ASBAR);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    ZUN1503P(c.KEYID, v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB, v.IE, v.IXGM, v.AP,
             v.APB, v.AS, v.ASBAR);
}

const bool registered = registerCalculation({.KEYID = 203, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
