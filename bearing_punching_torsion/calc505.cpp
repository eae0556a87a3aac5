// WOJ-505 as the shell sees it: the joint dialog routine (GPDLGDPUJ) over
// dialog 109, the joint calculation and its preview for the compute road and
// the field events.
#include "bearing_punching_torsion/gpdlgdpuj.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, JSS = 0, KB = 1, KZHU = 20, NF = 1, IBH = 0;
    REAL FL, XM;
    int32_t LNG = 0;
    REAL SPCM;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDPUJ(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KZHU, v.NF, v.IBH,
              v.FL, v.XM, v.LNG, v.SPCM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNPUJ(v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KZHU, v.NF, v.IBH, v.FL, v.XM, v.LNG, v.SPCM);
}

void redraw(CalcContext&) { FIGPUJ(computeTime.IB, computeTime.IH); }

void figure(CalcContext&, const PreviewSizes& s) {
    menuTime.IB = s.IB;
    menuTime.IH = s.IH;
    FIGPUJ(menuTime.IB, menuTime.IH);
}

const bool registered = registerCalculation(
    {.KEYID = 505, .fill = fill, .read = read, .calculate = calculate, .redraw = redraw, .figure = figure});

}  // namespace
}  // namespace woj
