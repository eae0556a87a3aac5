// WOJ-501 to WOJ-504 as the shell sees them: one dialog routine (GPDLGDPU)
// over dialog 109, the four punching routines, and the punching preview for
// the compute road and the field events.
#include "bearing_punching_torsion/gpdlgdpu.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, ISS = 0, JSS = 0, KB = 1, KDZ = 0, KZHU = 20, LTHE = 30, IBH = 0;
    REAL FL;
    int32_t LNG = 0;
    REAL SPCM;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDPU(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.ISS, v.JSS, v.KB, v.KDZ, v.KZHU,
             v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    switch (c.KEYID) {
    case 501:
        ZUNPNCH(v.IB, v.IH, v.IA, v.ICS, v.KB, v.ISS, v.JSS, v.KDZ, v.KZHU, v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
        break;
    case 502: ZUNPNCHC(v.IB, v.IH, v.IA, v.ICS, v.KB, v.KDZ, v.KZHU, v.IBH, v.LNG, v.SPCM); break;
    case 503: ZUNPNCCG(v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KDZ, v.KZHU, v.IBH, v.FL, v.LNG, v.SPCM); break;
    case 504:
        ZUNPNCCB(v.IB, v.IH, v.IA, v.ICS, v.ISS, v.KB, v.KDZ, v.KZHU, v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
        break;
    default: break;
    }
}

void redraw(CalcContext&) {
    const Inputs& v = computeTime;
    FIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
}

void figure(CalcContext&, const PreviewSizes& s) {
    Inputs& v = menuTime;
    v.IB = s.IB;
    v.IH = s.IH;
    v.KB = s.KB;
    v.IBH = s.IBH;
    FIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
}

bool registerPunching(int32_t KEYID) {
    return registerCalculation(
        {.KEYID = KEYID, .fill = fill, .read = read, .calculate = calculate, .redraw = redraw, .figure = figure});
}

const bool registered =
    registerPunching(501) && registerPunching(502) && registerPunching(503) && registerPunching(504);

}  // namespace
}  // namespace woj
