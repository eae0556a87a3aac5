// WOJ-101's stiffness, long-term deflection and camber (chapter 6).
#include <string>
#include <vector>

#include "basis/prestressing.h"
#include "prestressed/pretensionedbeam.h"
#include "prestressed/zunpc0.h"
#include "report/finish.h"
#include "report/places.h"
#include "report/scalednumber.h"
#include "report/signednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::pretensioned {
namespace {

// GB50010-2010 7.2.3: the short-term stiffness of a cracked member, with
// kappa_cr = M_cr/M_k within 0..1 and no more than the uncracked 0.85 E_c
// I_0 (crackedStiffness), gamma of 7.2.4 for M_cr.
REAL crackedShortTermStiffness(const Beam& s) {
    const PlasticityCoefficient pc = s.cm.pc;
    const REAL Mcr = s.cm.Mcr;
    // One brief line: the report panel holds 49 lines of the brief report.
    PlasticityLineShape shape;
    shape.joined = false;
    shape.briefWidth = 5;
    shape.briefPlaces = 2;
    shape.briefAfter = rec("; Mcr=", Fw(8, 2, Mcr / 1.0e6), "kN·m");
    plasticityCoefficientLines(s.cm.gammaM, pc, s.IH, shape);
    crackingMomentSheetLine(s.spcII, pc.gamma, s.ftk, s.W0, s.cm.Mcr);
    const REAL rho = (s.ARP + s.AS) / (s.b * s.h0);
    WR(9, R"(纵向受拉钢筋配筋率$\rho=\frac{A_p+A_s}{bh_0}=\frac{)", Fw(7, 2, s.ARP), "+", Fw(7, 1, s.AS), "}{",
       Iw(4, s.IB), R"(\times)", close(7, 1, s.h0), "}=", close(7, 5, rho), "$", kEnd9);
    const REAL gf = (s.bf - s.b) * s.HF / (s.b * s.h0);
    // h0 with the places gamma_f is redone from (745.37 gave 0.201242 for
    // 0.201243)
    const Field gfShown = close(5, 3, gf);
    const double flange = double(s.IBF - s.IB) * printedAt(s.HF, 1);
    WR(9, R"($\gamma_f=\frac{(b_f-b)h_f}{bh_0}=\frac{()", Iw(4, s.IBF), "-", Iw(4, s.IB), R"()\times)",
       Fw(6, 1, s.HF), "}{", Iw(4, s.IB), R"(\times)",
       substitutedFor(close(7, 1, s.h0), gf, gfShown.d, [&](double h) { return flange / (s.IB * h); }), "}=", gfShown,
       "$", kEnd9);
    const REAL om = (1.0f + 0.21f / (s.aEp * rho)) * (1.0f + 0.45f * gf) - 0.7f;
    // alpha_Ep, rho and gamma_f with the places omega is redone from (their
    // five digits put omega's sixth out)
    const Field omShown = close(5, 3, om), aLeast = close(5, 2, s.aEp), rLeast = close(7, 5, rho),
                gLeast = close(5, 3, gf);
    const std::vector<int> o =
        substitutedPlaces({aLeast.d, rLeast.d, gLeast.d}, om, omShown.d, [&](const std::vector<int>& p) {
            const double ratio = printedAt(s.aEp, p[0]) * printedAt(rho, p[1]);
            return (1.0 + 0.21 / ratio) * (1.0 + 0.45 * printedAt(gf, p[2])) - 0.7;
        });
    WR(9, R"($\omega=(1.0+\frac{0.21}{\alpha_{Ep}\rho})(1+0.45\gamma_f)-0.7=(1.0+\frac{0.21}{)",
       withPlaces(aLeast.w, aLeast.d, o[0], s.aEp), R"(\times)", withPlaces(rLeast.w, rLeast.d, o[1], rho),
       R"(})\times(1+0.45\times)", withPlaces(gLeast.w, gLeast.d, o[2], gf), ")-0.7=", omShown, "$", kEnd9);
    const CrackedStiffness cs = crackedStiffness(s.cm.Mcr, double(s.XMK) * 1.0e6, om, s.Ec, s.I0);
    const double kcr = cs.kappaUsed;
    // M_cr with the places kappa_cr is redone from (15.1146 / 50.40 gave
    // 0.299893 beside 0.299894)
    const Field kappaShown = close(7, 4, cs.kappa);
    const double mk = printedAt(s.XMK, 2);
    const Field mcrShown =
        substitutedFor(close(7, 2, s.cm.Mcr / 1.0e6), cs.kappa, kappaShown.d, [&](double v) { return v / mk; });
    const std::string kappaLine = rec(R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=\frac{)", mcrShown, "}{", Fw(7, 2, s.XMK),
                                      "}=", kappaShown);
    if (cs.kappa > 1.0f)
        WR(9, kappaLine, R"(>1.0$,\ 取$\kappa_{cr}=1.0$)", kEnd9);
    else if (cs.kappaHeld)
        WR(9, kappaLine, R"(<0$（$M_{cr}\leq0$，预加力下受拉边缘已开裂），取$\kappa_{cr}=0$)", kEnd9);
    else
        WR(9, kappaLine, "$", kEnd9);
    WR(9, R"(短期刚度：\\[5pt])");
    const REAL Bf = 0.85f * s.Ec * s.I0 / (kcr + (1.0f - kcr) * om);
    // kappa_cr and omega with the places B_s is redone from (0.89377 and
    // 5.0166 gave 3.54619 x 10^14 for 3.54622)
    const Field kLeast = close(6, 4, kcr), oLeast = close(5, 3, om);
    const double stiff = 0.85 * printedAt(s.Ec, 0) * printedAt(s.I0Shown, 0);
    const std::vector<int> b = substitutedPlaces({kLeast.d, oLeast.d}, Bf, scaledPlaces(Bf, 6), [&](const std::vector<int>& p) {
        const double k = printedAt(kcr, p[0]);
        return stiff / (k + (1.0 - k) * printedAt(om, p[1]));
    });
    const Field kShown = withPlaces(kLeast.w, kLeast.d, b[0], kcr);
    WR(9, R"($B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times)", Fw(9, 0, s.Ec),
       R"(\times)", Fw(12, 0, s.I0Shown), "}{", kShown, "+(1-", kShown, R"()\times)",
       withPlaces(oLeast.w, oLeast.d, b[1], om), "}=", texScaled(Bf, 6), R"(N\bullet mm^2$\\[9pt])");
    if (cs.uncrackedHeld)
        WR(9, R"($B_s>0.85E_cI_0$（$\omega<1$），开裂构件刚度不大于不开裂构件，取$B_s=0.85E_cI_0=)",
           texScaled(cs.Bs, 6), R"(N\bullet mm^2$\\[9pt])");
    if (cs.kappaHeld && cs.kappa < 0.0f)
        WR(8, " κcr=Mcr/Mk=", Fw(7, 3, cs.kappa), "<0,取κcr=0(GB50010-2010第7.2.3条)");
    if (cs.uncrackedHeld)
        WR(8, " ω=", Fw(5, 2, om), "<1:Bs取0.85EcI0=", Fw(8, 2, cs.Bs / 1.0e12), "×10^12N·mm^2(开裂构件刚度不大于不开裂构件)");
    return cs.Bs;
}

}  // namespace

// Chapter 6: stiffness, long-term deflection and camber. B_s and B with six
// digits, so that the lines after them redo from them.
void deflection(Beam& s) {
    bothReports("6)使用阶段挠度验算", kSheetLineTight);
    REAL Bs;
    if (!s.cracked) {
        WR(9, R"(短期刚度：\\[5pt])");
        Bs = 0.85f * s.Ec * s.I0;
        WR(9, R"($B_s=0.85E_cI_0=0.85\times)", Fw(9, 0, s.Ec), R"(\times)", Fw(12, 0, s.I0Shown), "=", texScaled(Bs, 6),
           R"(N\bullet mm^2$\\[9pt])");
    } else {
        Bs = crackedShortTermStiffness(s);
    }
    WR(9, R"(长期刚度,\ 预应力混凝土受弯构件取$\theta =2.0$（GB50010-2010第7.2.5条）\\[9pt])");
    const REAL B = s.XMK * Bs / (s.XMQ * (2.0f - 1.0f) + s.XMK);
    // B_s with the digits B is redone from (its six put B's sixth out)
    const double mk = printedAt(s.XMK, 2), share = mk / (printedAt(s.XMQ, 2) + mk);
    const int bPlaces = scaledPlaces(B, 6);
    int sig = 6;
    while (sig < 6 + kMostExtraPlaces && !redoesToReal(share * scaledValue(Bs, sig), printedAt(B, bPlaces), bPlaces))
        ++sig;
    if (!redoesToReal(share * scaledValue(Bs, sig), printedAt(B, bPlaces), bPlaces)) sig = 6;
    WR(9, R"($B=\frac{M_k}{M_q(\theta-1)+M_k}B_s=\frac{)", Fw(12, 2, s.XMK), "}{", Fw(6, 2, s.XMQ), "+",
       Fw(12, 2, s.XMK), R"(}\times)", texScaled(Bs, sig), "=", texScaled(B, 6), R"(N\bullet mm^2$\\[9pt])");
    WR(9, R"(荷载作用下构件长期挠度（按简支构件承受均布荷载，$f_l=\frac{5M_kl^2_0}{48B}$）：\\[5pt])");
    WR(8, " 挠度按简支构件均布荷载5Mkl0^2/(48B),θ=2.0(第7.2.5条);反拱按EcI0并乘长期增大系数2(第7.2.6条)");
    const REAL l0 = s.XL * 1000.0f;
    const REAL fl = 5.0f * (s.XMK * 1.0e6f) * l0 * l0 / (48.0f * B);
    WR(9, R"($f_l=\frac{5M_kl^2_0}{48B}=\frac{5\times)", Fw(7, 2, s.XMK), R"(\times10^6\times)", Fw(6, 0, l0),
       R"(^2}{48\times)", texScaled(B, 6), "}=", Fw(5, 2, fl), "mm$", kEnd9);
    WR(9, R"(预应力产生的反拱值（GB50010-2010第7.2.6条：刚度取$E_cI_0$，考虑预加力长期作用乘以增大系数2.0，即$2\times\frac{N_{p0II}e_{p0II}l^2_0}{8E_cI_0}$）：\\[5pt])");
    const REAL fpl = s.NeII * l0 * l0 / (4.0f * s.Ec * s.I0);
    WR(9, R"($f_{pl}=\frac{N_{p0II}e_{p0II}l^2_0}{4E_cI_0}=\frac{)", Fw(11, 0, s.NeIIShown), R"(\times)", Fw(6, 0, l0),
       R"(^2}{4\times)", Fw(12, 0, s.Ec), R"(\times)", Fw(12, 0, s.I0Shown), "}=", Fw(5, 2, fpl), "mm$", kEnd9);
    WR(9, R"(荷载作用下构件长期挠度减去预应力产生的反拱值：\\[5pt])");
    // a camber below zero (the prestress above the centroid) is bracketed
    const PrintedSum d = printedSum({fl, -fpl}, 2, 2, 3);
    const REAL net = d.carried ? REAL(d.shown) : REAL(fl - fpl);
    WR(9, R"($f_l-f_{pl}=)", d.term(7, fl), "-", bracketedIfNegative(5 + d.termPlaces, d.termPlaces, fpl), "=", d.printedTotal(7), "mm$",
       kEnd9);
    // GB50010-2010 Table 3.4.3 by the span (l0/200 at every span let a 12 m
    // member pass at 60 mm where the limit is 40 mm).
    const DeflectionLimit dl = floorDeflectionLimit(s.XL);
    const REAL limit = l0 / double(dl.divisor);
    const std::string n = rec(Iw(3, dl.divisor));
    WR(9, R"(挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件，$)", dl.sheet, R"($时取$l_0/)", n, "$", kEnd9);
    WR(8, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件," , dl.brief, "时取l0/", n);
    if (net <= limit) {
        WR(9, R"($f_l-f_{pl}\leq l_0/)", n, "=", Fw(7, 0, l0), "/", n, "=", Fw(7, 2, limit),
           R"(mm$满足变形要求\\[9pt])");
        WR(8, " fl-fpl=", d.printedTotal(7), "≤l0/", n, "=", Fw(7, 2, limit), "mm,满足变形要求");
    } else {
        s.deflectionFailed = true;
        WR(9, R"($f_l-f_{pl}> l_0/)", n, "=", Fw(7, 0, l0), "/", n, "=", Fw(7, 2, limit),
           R"(mm$不满足变形要求\\[9pt])");
        WR(8, " fl-fpl=", d.printedTotal(7), ">l0/", n, "=", Fw(7, 2, limit), "mm,不满足变形要求！");
    }
}

}  // namespace woj::pretensioned
