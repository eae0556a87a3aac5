// ZUN-801, 802 and 803 as the shell sees it: dialog 113's routine GPDLGDCR
// and the calculations ZUNCRAN, ZUNCRANE and ZUNCRACK.
#include "serviceability/gpdlgdcr.h"
#include "serviceability/zuncrack.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, IC = 0, KZY = 0;
    REAL AS, DEQ, ES, MorN, E0;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDCR(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES,
             v.MorN, v.E0);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }
void redraw(CalcContext& c) { crackSectionPreview(c.KEYID, computeTime.IB, computeTime.IH); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    if (c.KEYID == 801)
        ZUNCRAN(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN);
    else if (c.KEYID == 802)
        ZUNCRANE(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN, v.E0);
    else
        ZUNCRACK(v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN, v.E0);
}

Calculation entry(int32_t KEYID) {
    return {.KEYID = KEYID, .fill = fill, .read = read, .calculate = calculate, .redraw = redraw};
}

const bool registered =
    registerCalculation(entry(801)) && registerCalculation(entry(802)) && registerCalculation(entry(803));

}  // namespace
}  // namespace woj
