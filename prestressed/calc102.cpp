// WOJ-102 as the shell sees it: dialog 152's routine GPDPC5 and the
// calculation ZUN1505P.
#include "prestressed/gpdpc5.h"
#include "prestressed/zun102.h"
#include "prestressed/pcsection.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Dialog 152's values in GPDPC5's order. Unlike 101, the flange thicknesses IHF and IHFA are
// integers.
struct Inputs {
    int32_t IB = 0, IH = 0, IBF = 0, IBB = 0, IAP = 0, IEP = 0, ICS = 0, JSS = 0, KZY = 0, IHF = 0, IHFA = 0;
    REAL EP, PSI, XL, XLENG, GK, QK;
};
// Kept apart as in 101: fill writes menuTime, read writes computeTime, and calculate uses only the
// latter.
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

// The preview: the flanged section; the dialog is shown again after it.
void sectionPreview(CalcContext&) {
    const int32_t IB = fieldInteger(1059), IH = fieldInteger(1086);
    // All four flange values are read from integer fields here, so drawBeamSection gets whole
    // numbers widened to REAL.
    const REAL bfp = fieldInteger(1089), bf = fieldInteger(1119), hfp = fieldInteger(1091),
               hf = fieldInteger(1093);
    drawBeamSection(IB, IH, bf, hf, bfp, hfp);
    WDialogShow(-1, 125, 0, 2);
}

// Differs from 101's entry by .preview.shrink and by a panel 135 high instead of 170.
const bool registered = registerDescriptor({
    .KEYID = 102,
    .menu = {.command = 40024, .dialog = 152, .group = 15},
    .viewer = {.command = 40093, .base = "后张法PC梁板配筋", .tested = ".OUT", .opened = ".OUT"},
    .panel = {300, 135},
    .compute = {.button = 1104, .brief = "后张法PC梁板配筋.OUT", .sheet = "woj0102.tex"},
    .error = {"woj102.pdf", "后张法PC梁板配筋"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
