// WOJ-104 as the shell sees it: dialog 149's routine GPDPC7 and the
// calculation ZUN1507P.
#include "prestressed/gpdpc7.h"
#include "prestressed/zun104.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0, KSC = 0, NA = 0;
    REAL AD, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC7(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IA, v.AD, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.NA,
           v.ARP, v.AS, v.SCC, v.DEQ, v.EP, v.PSI, v.XL, v.XLENG, v.XMQ);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUN1507P(v.IB, v.IH, v.IA, v.AD, v.IAPB, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.NA, v.ARP, v.AS, v.SCC,
             v.DEQ, v.EP, v.PSI, v.XL, v.XLENG, v.XMQ);
}

const bool registered = registerCalculation({.KEYID = 104, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
