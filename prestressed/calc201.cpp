// WOJ-201 and WOJ-202 as the shell sees them: one dialog routine (GPDPC1)
// and two calculation routines, sharing the inputs of dialog 148.
#include "prestressed/gpdpc1.h"
#include "prestressed/zunpc1.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IFUK = 0, IDG = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0, KD = 0,
            KSC = 0, KZY = 0, LENGTH = 0;
    REAL AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC1(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.IFUK, v.IDG, v.ICS, v.ISS, v.JSS,
           c.JZS, v.IT, v.KD, v.KSC, v.KZY, v.LENGTH, v.AP, v.AS, v.CK, v.CMU, v.EP, v.PSI, v.XLENG, v.ZL,
           v.ZLK);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    if (c.KEYID == 201)
        ZUN1501P(v.IB, v.IH, v.IA, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.IFUK, v.LENGTH, v.AP, v.AS, v.EP, v.PSI,
                 v.XLENG);
    else
        ZUN1502P(v.IB, v.IH, v.IA, v.IFUK, v.IDG, v.ICS, v.ISS, v.JSS, c.JZS, v.IT, v.KD, v.KSC, v.KZY,
                 v.LENGTH, v.AP, v.AS, v.CK, v.CMU, v.EP, v.PSI, v.ZL, v.ZLK);
}

const bool registered = registerCalculation({.KEYID = 201, .fill = fill, .read = read, .calculate = calculate}) &&
                        registerCalculation({.KEYID = 202, .fill = fill, .read = read, .calculate = calculate});

}  // namespace
}  // namespace woj
