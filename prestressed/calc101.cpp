// WOJ-101 as the shell sees it: dialog 149's routine GPDPC3 and the
// calculation ZUN1504P.
#include "prestressed/gpdpc3.h"
#include "prestressed/zunpc4.h"
#include "prestressed/pcsection.h"
#include "shell/registry.h"

namespace woj {
namespace {

// One set of dialog 149's values, in the order GPDPC3 takes them. The integers start at zero, and
// the REALs have no initializer but are still zero, because both copies below live at namespace
// scope.
struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0,
            IT = 0, KSC = 0, NA = 0;
    REAL AD, ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
};
// fill loads menuTime and read loads computeTime, so filling the dialog again never changes what
// calculate passes on. Until read has run, calculate sees zeros.
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC3(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, v.AD, v.IAPB, v.IC, v.ICS,
           v.ISS, v.JSS, v.IT, v.KSC, v.NA, v.ARP, v.APB, v.AS, v.ASB, v.SCC, v.DEQ, v.EP, v.HF, v.HFA, v.PSI,
           v.XL, v.XLENG, v.XM, v.XMK, v.XMQ);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

// Takes nothing from the context: every input comes from computeTime as the last read left it.
void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUN1504P(v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, v.AD, v.IAPB, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.NA,
             v.ARP, v.APB, v.AS, v.ASB, v.SCC, v.DEQ, v.EP, v.HF, v.HFA, v.PSI, v.XL, v.XLENG, v.XM, v.XMK,
             v.XMQ);
}

// The preview: the flanged section; the flange thicknesses are real fields
// here.
void sectionPreview(CalcContext&) {
    const int32_t IB = fieldInteger(1059), IH = fieldInteger(1086);
    // The flange widths come from integer fields and are widened to REAL. drawBeamSection takes
    // bf, hf before bfp, hfp, the reverse of the order they are read here.
    const REAL bfp = fieldInteger(1089), bf = fieldInteger(1119);
    const REAL hfp = fieldReal(1007), hf = fieldReal(1015);
    drawBeamSection(IB, IH, bf, hf, bfp, hfp);
}

const bool registered = registerDescriptor({
    .KEYID = 101,
    .menu = {.command = 40092, .dialog = 149, .group = 15},
    .viewer = {.command = 40025, .base = "先张法PC梁板复核", .tested = ".OUT", .opened = ".OUT"},
    .panel = {300, 170},
    .compute = {.button = 1104, .brief = "先张法PC梁板复核.OUT", .sheet = "woj101.tex"},
    .error = {"woj101.pdf", "先张法PC梁板复核"},
    .preview = {.draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
