// The member in eccentric tension as the shell sees it: dialog 128's routine
// GPDLGENM for both calculations, the design ZUNRPJSL (204) and the capacity
// check ZUNRSLC (206).
#include "serviceability/gpdlgenm.h"
#include "serviceability/zunrpjsl.h"
#include "serviceability/zunrslc.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IA = 0, IB = 0, IH = 0, ICS = 0, ISS = 0, KZ = 0;
    REAL AS = 0.0f, ASBAR = 0.0f, ZL = 0.0f;
    int32_t LC = 0;
    REAL XM = 0.0f;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGENM(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR,
             v.ZL, v.LC, v.XM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    Inputs& v = computeTime;
    if (c.KEYID == 206) ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL);
    else ZUNRPJSL(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.ZL, v.ASBAR, v.XM);
}

const bool registered =
    registerCalculation({.KEYID = 204, .fill = fill, .read = read, .calculate = calculate}) &&
    registerCalculation({.KEYID = 206, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
