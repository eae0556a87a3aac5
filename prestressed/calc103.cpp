// WOJ-103 as the shell sees it: dialog 150's routine GPDPC6 and the
// calculation ZUN1506P.
#include "prestressed/gpdpc6.h"
#include "prestressed/zun103.h"
#include "prestressed/pcsection.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAP = 0, IAPB = 0, ICS = 0, ISS = 0, JSS = 0,
            IDG = 0, IT = 0, KD = 0, KSC = 0, JZS = 0, IHF = 0, IHFA = 0;
    REAL AP, APB, AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC6(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, v.IAP, v.IAPB, v.ICS, v.ISS,
           v.JSS, v.IDG, v.IT, v.KD, v.KSC, v.JZS, v.AP, v.APB, v.AS, v.ASB, v.CK, v.CMU, v.EP, v.IHF, v.IHFA,
           v.PSI, v.RC, v.THE, v.XL, v.XLENG, v.GK, v.QK);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUN1506P(v.IB, v.IH, v.IA, v.IAB, v.IBF, v.IBB, v.IAP, v.IAPB, v.IDG, v.ICS, v.ISS, v.JSS, v.IT, v.KD, v.KSC,
             v.AP, v.APB, v.JZS, v.AS, v.ASB, v.CK, v.CMU, v.EP, v.IHF, v.IHFA, v.PSI, v.RC, v.THE, v.XL, v.XLENG,
             v.GK, v.QK);
}

// The preview: the flanged section from the sizes as they stand; nothing
// where 计算 refuses the section (a top flange narrower than the web among
// it) or the duct (D 1061, count 1122, at a_p 1057) does not fit.
void sectionPreview(CalcContext&) {
    const int32_t IB = fieldInteger(1059), IH = fieldInteger(1086);
    const REAL bfp = fieldInteger(1089), bf = fieldInteger(1119), hfp = fieldInteger(1091),
               hf = fieldInteger(1093);
    const bool fits = curvedDuctFits(IB, IH, fieldInteger(1057), fieldInteger(1061), fieldInteger(1122));
    drawBeamSection(IB, IH, bf, hf, bfp, hfp, kWoj103Flanges, fits);
}

const bool registered = registerDescriptor({
    .KEYID = 103,
    .menu = {.command = 40027, .dialog = 150, .group = 15},
    .viewer = {.command = 40028, .base = "后张法PC梁板复核", .tested = ".OUT", .opened = ".OUT"},
    .panel = {300, 170},
    .compute = {.button = 1104, .brief = "后张法PC梁板复核.OUT", .sheet = "woj0103.tex"},
    .error = {"woj0103.pdf", "后张法PC梁板复核"},
    .preview = {.draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
