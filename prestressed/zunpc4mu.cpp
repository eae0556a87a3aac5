// WOJ-101's flexural capacity (chapter 7) and its check against the
// cracking moment (chapter 8).
#include <cmath>
#include <limits>
#include <vector>
#include <string>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "prestressed/pretensionedbeam.h"
#include "prestressed/zunpc0.h"
#include "report/finish.h"
#include "report/places.h"
#include "report/signednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::pretensioned {
namespace {

const REAL kNaN = std::numeric_limits<float>::quiet_NaN();

// sigma'_p0 = sigma_con - sigma'_l as its own line prints it, with the
// places sigma'_l's sum gave it (1108.098 stood as 1108.10 below it), or
// `more` places beyond them where a line is redone from it.
Field topStressShown(const Beam& s, int more = 0) {
    if (more == 0) return s.slpSum.atTotalPlaces(7, 2, s.sigcon - shownLoss(s.slp, s.slpSum));
    return withPlaces(7, 2, s.slpSum.totalPlaces + more, s.sigcon - s.slp);
}

}  // namespace

// The concrete force of a compression zone x deep (declared with the run).
double concreteForce(const Beam& s, double x) {
    const double a1fc = double(s.alpha1) * s.fc;
    if (s.IBB <= 0) return a1fc * s.b * x;
    if (x <= s.HFA) return a1fc * s.bfp * x;
    return a1fc * (double(s.b) * x + (double(s.bfp) - s.b) * s.HFA);
}

// The balance C(x) + f'y A's - (sigma'p0 - f'py) A'p = sigma_p A_p + sigma_s
// A_s: the left grows with x, the right falls; at xi_b h0 all the steel
// yields (the left is short), at the estimate x it is over. x, sigma_p and
// sigma_s in double, as the bisection works x: the lines print them past a
// REAL's seven digits (x 245.3105011 and sigma_p 1156.95386 were a REAL's,
// not the balance's).
Balance overReinforcedBalance(const Beam& s, REAL sp0, REAL sp0p, REAL xibp, REAL xibs, double lo, double hi) {
    const bool bars = s.AS > 0.0f;
    const double compression = double(s.fy) * s.ASB - (double(sp0p) - s.fpyb) * s.APB;
    const auto stresses = [&](double depth, double& sp, double& ss) {
        const double xi = depth / s.h0u;
        sp = steelStressAtDepth(s.fpy, s.fpyb, sp0, xi, xibp, s.beta1);
        ss = bars ? steelStressAtDepth(s.fy, s.fy, 0.0f, xi, xibs, s.beta1) : double(s.fy);
    };
    const auto excess = [&](double depth) {
        double sp, ss;
        stresses(depth, sp, ss);
        return concreteForce(s, depth) + compression - sp * s.ARP - ss * s.AS;
    };
    for (int i = 0; i < 200 && hi - lo > 1.0e-9 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (excess(mid) < 0.0 ? lo : hi) = mid;
    }
    Balance b;
    b.x = 0.5 * (lo + hi);
    stresses(b.x, b.sp, b.ss);
    b.compression = concreteForce(s, b.x) + compression;
    return b;
}

namespace {

// The compression zone x deep as the balance substitutes it (alpha_1 f_c
// times its area, x to `xPlaces`), and in `zone` its area's symbols.
std::string compressionZone(const Beam& s, double x, int xPlaces, std::string& zone) {
    const std::string a1fc = rec(Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)");
    const Field depth = withPlaces(8, 2, xPlaces, x);
    if (s.IBB <= 0) {
        zone = "bx";
        return rec(a1fc, Iw(4, s.IB), R"(\times)", depth);
    }
    if (x <= s.HFA) {
        zone = R"(b"_fx)";
        return rec(a1fc, Iw(4, s.IBB), R"(\times)", depth);
    }
    zone = R"([bx+(b"_f-b)h"_f])";
    return rec(a1fc, "[", Iw(4, s.IB), R"(\times)", depth, "+(", Iw(4, s.IBB), "-", Iw(4, s.IB), R"()\times)",
               Fw(6, 1, s.HFA), "]");
}

// The area of that zone as its line prints it, x as `shown`.
double compressionZoneArea(const Beam& s, double x, double shown) {
    if (s.IBB <= 0) return s.IB * shown;
    if (x <= s.HFA) return s.IBB * shown;
    return s.IB * shown + double(s.IBB - s.IB) * printedAt(s.HFA, 1);
}

// The stresses of 6.2.8-4 (tendons) and 6.2.8-3 (bars) at the depth x the
// balance gave an over-reinforced section, each with its bound where it is
// held, substituted with the places each stress is redone from.
void steelStressLines(const Beam& s, double x, REAL sp0, REAL xibp, REAL xibs, bool bars, double sp, double ss) {
    const double rawP = (double(s.fpy) - sp0) * (x / s.h0u - s.beta1) / (double(xibp) - s.beta1) + sp0;
    WR(9, R"(超筋截面的受拉钢筋不屈服，其应力按GB50010-2010第6.2.8条（钢筋取在合力点处），由力的平衡重求$x$：\\[5pt])");
    // x and h0 with the places the stress is redone from
    const Field xLeast = close(8, 2, x), hLeast = close(7, 1, s.h0u);
    const auto stressAt = [&](double f, double f0, const Field& xib, const std::vector<int>& p) {
        return (f - f0) * (printedAt(x, p[0]) / printedAt(s.h0u, p[1]) - printedAt(s.beta1, 2)) /
                   (printedValue(xib) - printedAt(s.beta1, 2)) + f0;
    };
    const Field xibpShown = close(6, 4, xibp);
    const std::vector<int> pPlaces =
        substitutedPlaces({xLeast.d, hLeast.d}, rawP, close(7, 1, rawP).d,
                          [&](const std::vector<int>& p) { return stressAt(s.fpy, printedAt(sp0, 2), xibpShown, p); });
    const auto xField = [&](const std::vector<int>& p) { return withPlaces(xLeast.w, xLeast.d, p[0], x); };
    const auto hField = [&](const std::vector<int>& p) { return withPlaces(hLeast.w, hLeast.d, p[1], s.h0u); };
    // 6.2.8-4's floor, sigma_p0 - f'_py, said where it holds (the line
    // printed it as what the formula gave; a stress a rounding below the
    // formula's was said held at the floor and printed the formula's)
    const double floorP = double(sp0) - s.fpyb;
    WR(9, R"($\sigma_p=\frac{f_{py}-\sigma_{p0}}{\xi_b-\beta_1}(\frac{x}{h_0}-\beta_1)+\sigma_{p0}=\frac{)",
       Fw(6, 0, s.fpy), "-", Fw(7, 2, sp0), "}{", xibpShown, "-", Fw(4, 2, s.beta1), R"(}\times(\frac{)", xField(pPlaces),
       "}{", hField(pPlaces), "}-", Fw(4, 2, s.beta1), ")+", Fw(7, 2, sp0), "=", close(7, 1, rawP), "N/mm^2",
       rawP < floorP ? rec(R"(<\sigma_{p0}-f"_{py}$，取$\sigma_p=)", Fw(7, 2, sp0), "-", Fw(5, 0, s.fpyb), "=",
                           close(7, 1, sp), "N/mm^2")
                     : std::string(),
       "$", kEnd9);
    if (bars) {
        const double raw = double(s.fy) * (x / s.h0u - s.beta1) / (double(xibs) - s.beta1);
        const Field xibsShown = close(6, 4, xibs);
        const std::vector<int> sPlaces =
            substitutedPlaces({xLeast.d, hLeast.d}, raw, 1,
                              [&](const std::vector<int>& p) { return stressAt(s.fy, 0.0, xibsShown, p); });
        // 6.2.8-3 holds the stress within -f'_y..f_y: the compression bound
        // said too (-1413.5 was printed and -f'_y taken in the balance)
        const std::string held = raw > s.fy ? rec(R"(>f_y$，取$\sigma_s=f_y=)", Fw(5, 0, ss), "N/mm^2")
                                 : raw < -s.fy ? rec(R"(<-f"_y$，取$\sigma_s=-f"_y=)", Fw(5, 0, ss), "N/mm^2")
                                               : std::string();
        WR(9, R"($\sigma_s=\frac{f_y}{\xi_{bs}-\beta_1}(\frac{x}{h_0}-\beta_1)=\frac{)", Fw(5, 0, s.fy), "}{",
           xibsShown, "-", Fw(4, 2, s.beta1), R"(}\times(\frac{)", xField(sPlaces), "}{", hField(sPlaces), "}-",
           Fw(4, 2, s.beta1), ")=", Fw(7, 1, raw), "N/mm^2", held, "$", kEnd9);
    }
}

// sigma_p0, xi_b and the limit x <= xi_b h0 (GB50010-2010 6.2.10-3), shared
// by both T types. xi_b is the tendons' (6.2.7-2), or the bars' (6.2.7-1)
// where that is smaller (the note to 6.2.7). Past the limit the section is
// over-reinforced (超筋) and both reports and the result line say so. Its
// steel does not yield: each stress is that of 6.2.8-3/-4 at the depth
// (the steel taken at the resultant h0 is measured to), and x comes from the
// balance of forces, between xi_b h0 and the estimate with yielding steel.
// x = xi_b h0 alone lost capacity to more steel (the hand-checked T beam
// 1193.94 kN.m with A_p 1400, 1163.37 with 2100): the larger loss of more
// tendons lowers sigma_p0 and with it xi_b.
void limitDepth(Beam& s, double& x, REAL sp0p) {
    const REAL sp0 = s.sigcon - s.sl;
    const double slShown = shownLoss(s.sl, s.slSum);
    const Field sl = s.slSum.atTotalPlaces(7, 2, slShown), sp0Shown = s.slSum.atTotalPlaces(7, 2, s.sigcon - slShown);
    WR(8, " σp0II=σcon-σl=", Fw(8, 2, s.sigcon), "-", sl, "=", sp0Shown, "N/mm^2");
    WR(9, R"($\sigma_{p0II}=\sigma_{con}-\sigma_l=)", Fw(8, 2, s.sigcon), "-", sl, "=", sp0Shown,
       R"(N/mm^2$\\[9pt])");
    // eps_cu by the grade: 0.0033 up to C50 and less above (GB50010-2010 6.2.1-5).
    const REAL ecu = ultimateStrain(s.FCU);
    const REAL xibp = balancedDepthOfTendons(s.beta1, ecu, s.fpy, sp0, s.EP);
    // beta_1, eps_cu (0.00325 at C55, which 0.0033 put xi_b 0.003 out) and
    // sigma_p0 with the places xi_b redoes from
    const std::vector<Field> p = substitutedOperands(
        {{4, 2, s.beta1}, {6, 4, ecu}, {7, 2, sp0}}, xibp, 3, [&](const std::vector<double>& n) {
            return n[0] / (1.0 + 0.002 / n[1] + (printedAt(s.fpy, 0) - n[2]) / (printedAt(s.EP, 0) * n[1]));
        });
    WR(9, R"($\xi_b=\frac{\beta_1}{1+\frac{0.002}{\varepsilon_{cu}}+\frac{f_{py}-\sigma_{p0}}{E_p\varepsilon_{cu}}}=\frac{)",
       p[0], R"(}{1+\frac{0.002}{)", p[1], R"(}+\frac{)", Fw(6, 0, s.fpy), "-", p[2], "}{", Fw(9, 0, s.EP), R"(\times)",
       p[1], "}}=", Fw(5, 3, xibp), "$", kEnd9);
    const bool bars = s.AS > 0.0f;
    const REAL xibs = bars ? balancedDepthOfBars(s.beta1, ecu, s.fy, s.Es) : xibp;
    REAL xib = xibp;
    if (bars && xibs < xibp) {
        xib = xibs;
        WR(9, R"(普通钢筋$\xi_{bs}=\frac{\beta_1}{1+\frac{f_y}{E_s\varepsilon_{cu}}}=\frac{)", Fw(4, 2, s.beta1),
           R"(}{1+\frac{)", Fw(5, 0, s.fy), "}{", Fw(9, 0, s.Es), R"(\times)",
           substitutedFor(Fw(6, 4, ecu), xibs, 3, [&](double e) {
               return printedAt(s.beta1, 2) / (1.0 + printedAt(s.fy, 0) / (printedAt(s.Es, 0) * e));
           }),
           "}}=", Fw(5, 3, xibs),
           R"($，取较小值$\xi_b=)", Fw(5, 3, xib), R"($（GB50010-2010第6.2.7条）)", kEnd9);
        WR(8, " ξbs=", Fw(5, 3, xibs), "＜ξbp,取ξb=ξbs");
    }
    const REAL xbh = xib * s.h0u;
    WR(8, " ξb=", Fw(5, 3, xib), ", ξb×h0=", Fw(7, 1, xbh), "mm");
    // xi_b with the places xi_b h0 is redone from (0.415 x 741.8 is 307.8,
    // not 307.6)
    const double h0 = printedAt(s.h0u, 1);
    const Field xibShown = substitutedFor(Fw(5, 3, xib), xbh, 1, [&](double v) { return v * h0; });
    // Only a depth past the limit is over-reinforced: one that is no number
    // (no steel at all) is no state to state anything of.
    if (!(xbh < x)) {
        WR(9, R"($\xi_bh_0=)", xibShown, R"(\times)", Fw(7, 1, s.h0u), "=", Fw(7, 1, xbh), R"(mm\geq x$\\[9pt])");
        return;
    }
    s.overReinforced = true;
    WR(9, R"($\xi_bh_0=)", xibShown, R"(\times)", Fw(7, 1, s.h0u), "=", Fw(7, 1, xbh),
       R"(mm<x$，截面超筋（$x>\xi_bh_0$）\\[9pt])");
    const Balance b = overReinforcedBalance(s, sp0, sp0p, xibp, bars ? xibs : REAL(0.0f), xbh, x);
    x = b.x;
    const double sp = b.sp, ss = b.ss, left = b.compression;
    steelStressLines(s, x, sp0, xibp, xibs, bars, sp, ss);
    // Both sides of the balance at the x found, each substituted, x,
    // sigma'_p0, sigma_p and sigma_s with the places each is redone from
    // (x 318.57 and sigma_p 1298.3 put them 5 and 11 N out)
    const double a1fcShown = printedAt(s.alpha1, 2) * printedAt(s.fc, 1);
    const std::vector<int> lp = substitutedPlaces({2, 0}, left, 0, [&](const std::vector<int>& p) {
        return a1fcShown * compressionZoneArea(s, x, printedAt(x, p[0])) + printedAt(s.fy, 0) * printedAt(s.ASB, 1) -
               (printedValue(topStressShown(s, p[1])) - printedAt(s.fpyb, 0)) * printedAt(s.APB, 2);
    });
    const double right = double(sp) * s.ARP + double(ss) * s.AS;
    const Field spLeast = close(7, 1, sp);
    const std::vector<int> rp = substitutedPlaces({spLeast.d, 0}, right, 0, [&](const std::vector<int>& p) {
        return printedAt(sp, p[0]) * printedAt(s.ARP, 2) + printedAt(ss, p[1]) * printedAt(s.AS, 1);
    });
    std::string zone;
    const std::string zoneValues = compressionZone(s, x, lp[0], zone);
    WR(9, R"($\alpha_1f_c)", zone, R"(+f"_yA"_s-(\sigma"_{p0}-f"_{py})A"_p=)", zoneValues, "+", Fw(5, 0, s.fy),
       R"(\times)", Fw(7, 1, s.ASB), "-(", topStressShown(s, lp[1]), "-", Fw(6, 0, s.fpyb), R"()\times)",
       Fw(7, 2, s.APB), "=", Fw(12, 0, left), "N$", kEnd9);
    WR(9, R"($\sigma_pA_p+\sigma_sA_s=)", withPlaces(spLeast.w, spLeast.d, rp[0], sp), R"(\times)", Fw(7, 2, s.ARP),
       "+", bracketedIfNegative(5 + rp[1], rp[1], ss), R"(\times)", Fw(7, 1, s.AS), "=", Fw(12, 0, right), "N$",
       kEnd9);
    WR(9, R"(得$x=)", Fw(8, 2, x), R"(mm$\\[9pt])");
    WR(8, " x>ξb×h0,截面超筋:按GB50010-2010第6.2.8条σp=", close(7, 1, sp), "MPa,σs=", Fw(5, 0, ss), "MPa,重求x=",
       Fw(7, 1, x), "mm");
}

// The steel part of the substituted first-estimate line.
std::string forceTerms(const Beam& s) {
    return rec(Fw(6, 0, s.fpy), R"(\times)", Fw(7, 2, s.ARP), "+", Fw(5, 0, s.fy), R"(\times)", Fw(7, 1, s.AS), "-",
               Fw(6, 0, s.fy), R"(\times)", Fw(7, 1, s.ASB), "+(", topStressShown(s), "-", Fw(6, 0, s.fpyb),
               R"()\times)", Fw(7, 2, s.APB));
}

// The places of x, h0 and sigma'_p0 in the M_u lines: those of their own
// lines, or more where M_u is redone from them (x 318.57, h0 741.62 and
// sigma'_p0 1228.44 gave 1226.35 for 1226.34). `web` the second type's,
// with the overhangs.
struct CapacityPlaces {
    int x, h0, top;   // top: sigma'_p0's places more than its own line's
};
CapacityPlaces capacityPlaces(const Beam& s, double x, double Mu, bool web) {
    const double a1fc = printedAt(s.alpha1, 2) * printedAt(s.fc, 1), hf = printedAt(s.HFA, 1);
    const std::vector<int> p = substitutedPlaces(
        {close(7, 1, x).d, close(7, 1, s.h0u).d, 0}, Mu / 1.0e6, 2, [&](const std::vector<int>& q) {
            const double X = printedAt(x, q[0]), H = printedAt(s.h0u, q[1]);
            const double top = printedValue(topStressShown(s, q[2])) - printedAt(s.fpyb, 0);
            double m = a1fc * (web ? s.IB : s.IBB) * X * (H - X / 2.0);
            if (web) m += a1fc * (s.IBB - s.IB) * hf * (H - hf / 2.0);
            m += printedAt(s.fy, 0) * printedAt(s.ASB, 1) * (H - s.IAB) - top * printedAt(s.APB, 2) * (H - s.IAPB);
            return m / 1.0e6;
        });
    return {p[0], p[1], p[2]};
}

// The compression-steel line of Mu, common to both types, with the places
// of `p`.
std::string compressionSteelTerms(const Beam& s, const CapacityPlaces& p) {
    const Field h0 = withPlaces(6, 1, p.h0, s.h0u);
    return rec("+", Fw(5, 0, s.fy), R"(\times)", Fw(7, 1, s.ASB), R"(\times()", h0, "-", Iw(4, s.IAB), ")-(",
               topStressShown(s, p.top), "-", Fw(6, 0, s.fpyb), R"()\times)", Fw(7, 2, s.APB), R"(\times()", h0, "-",
               Iw(4, s.IAPB), ")");
}

// Mu with the compression zone x within the top flange (GB50010-2010
// 6.2.10-1 over b'f), in double of x as worked (the balance's x of an
// over-reinforced section, which its line prints past a REAL's digits).
double firstTypeCapacity(const Beam& s, double x, REAL sp0p) {
    const double a1fc = double(s.alpha1) * s.fc, h0 = s.h0u;
    const double Mu = a1fc * s.bfp * x * (h0 - x / 2.0) + double(s.fy) * s.ASB * (h0 - s.asp) -
                      (double(sp0p) - s.fpyb) * s.APB * (h0 - s.app);
    const CapacityPlaces p = capacityPlaces(s, x, Mu, false);
    WR(9, R"($M_u=\alpha_1f_cb"_fx(h_0-x/2)+f"_yA"_s(h_0-a"_s)-(\sigma"_{p0}-f"_{py})A"_p(h_0-a"_p)$\\[9pt])");
    WR(9, "$=", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IBB), R"(\times)",
       withPlaces(7, 1, p.x, x), R"(\times()", withPlaces(7, 1, p.h0, s.h0u), "-", withPlaces(7, 1, p.x, x), "/2)",
       compressionSteelTerms(s, p), "$", kEnd9);
    return Mu;
}

// Mu with the compression zone below the top flange (6.2.11-1), in double
// as the first type's.
double secondTypeCapacity(const Beam& s, double x, REAL sp0p) {
    const double a1fc = double(s.alpha1) * s.fc, d = s.h0u;
    const double Mu = a1fc * s.b * x * (d - x / 2.0) + a1fc * (double(s.bfp) - s.b) * s.HFA * (d - s.HFA / 2.0) +
                      double(s.fy) * s.ASB * (d - s.asp) - (double(sp0p) - s.fpyb) * s.APB * (d - s.app);
    const CapacityPlaces p = capacityPlaces(s, x, Mu, true);
    const Field h0 = withPlaces(7, 1, p.h0, s.h0u);
    WR(9, R"($M_u=\alpha_1f_cbx(h_0-x/2)+\alpha_1f_c(b"_f-b)h"_f(h_0-h"_f/2)+f"_yA"_s(h_0-a"_s)-(\sigma"_{p0}-f"_{py})A"_p(h_0-a"_p)$\\[9pt])");
    WR(9, "$=", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), R"(\times)",
       withPlaces(7, 1, p.x, x), R"(\times()", h0, "-", withPlaces(7, 1, p.x, x), "/2)+", Fw(4, 2, s.alpha1),
       R"(\times)", Fw(4, 1, s.fc), R"(\times()", Iw(4, s.IBB), "-", Iw(4, s.IB), R"()\times)", Fw(7, 1, s.HFA),
       R"(\times()", h0, "-", Fw(7, 1, s.HFA), "/2)$", kEnd9);
    WR(9, "$", compressionSteelTerms(s, p), "$", kEnd9);
    return Mu;
}

// GB50010-2010 6.2.10 holds while the compression zone stays above the
// tension steel whose force it balances: x at or past h0 puts the resultant
// of A_p and A_s inside the zone (tendons 1 mm below the top face gave x
// 78.2 > h0 38.1 and M_u = -0.42 kN.m, stated as short of M). No capacity
// is worked then, and no verdict given on one.
bool zoneReachesTheTensionSteel(Beam& s, double x) {
    if (!(x >= s.h0u)) return false;
    s.capacityUnworked = "x≥h0";
    s.capacityUnworkedTex = R"($x\geq h_0$)";
    WR(8, " x=", Fw(7, 1, x), "mm≥h0=", Fw(7, 1, s.h0u),
       "mm,受拉钢筋合力点位于受压区内,不能按GB50010-2010第6.2.10条计算正截面承载力");
    WR(9, "$x=", Fw(7, 1, x), R"(mm\geq h_0=)", Fw(7, 1, s.h0u),
       R"(mm$，受拉钢筋合力点位于受压区内，不能按GB50010-2010第6.2.10条计算正截面承载力\\[5pt])");
    return true;
}

// M_u of the normal section (N.mm) from the first estimate x: within the
// top flange or below it, the limit x <= xi_b h0 with the steel's stresses
// past it. NaN, after the reason, where the section cannot be worked.
double normalSectionCapacity(Beam& s, double x, REAL sp0p, REAL T, bool flange) {
    const REAL a1fc = s.alpha1 * s.fc;
    const REAL ap = s.ASB > 0.1f ? s.asp : (s.APB >= 0.1f ? s.app : REAL(0.0f));
    // in double, as its lines redo it (a REAL put 996.88 beside the
    // 996.8749 its line gives)
    double Mu;
    if (x <= s.HFA) {
        WR(8, " x≤h\"f=", Fw(5, 1, s.HFA), "mm, 属于第一类T形截面");
        WR(9, R"($x\leq h"_f=)", Fw(5, 1, s.HFA), R"(mm$属于第一类T形截面\\[5pt])");
        if (zoneReachesTheTensionSteel(s, x)) return kNaN;
        if (2.0f * ap > x) {
            Mu = s.fpy * s.ARP * (s.h - s.AD - s.asp) + s.fy * s.AS * (s.h - s.as - s.asp) +
                 (sp0p - s.fpyb) * s.APB * (s.app - s.asp);
            WR(9, R"($M_u=f_{py}A_p(h-a_p-a"_s)+f_yA_s(h-a_s-a"_s)+(\sigma"_{p0}-f"_{py})A"_p(a"_p-a"_s)$\\[9pt])");
            WR(9, "$=", Fw(5, 0, s.fpy), R"(\times)", Fw(7, 2, s.ARP), R"(\times()", Iw(4, s.IH), "-", givenField(6, 1, s.AD),
               "-", Iw(3, s.IAB), ")+", Fw(5, 0, s.fy), R"(\times)", Fw(7, 1, s.AS), R"(\times()", Iw(4, s.IH), "-",
               Iw(4, s.IA), "-", Iw(4, s.IAB), ")+(", topStressShown(s), "-", Fw(6, 0, s.fpyb), R"()\times)",
               Fw(7, 2, s.APB), R"(\times()", Iw(4, s.IAPB), "-", Iw(4, s.IAB), ")$", kEnd9);
        } else {
            limitDepth(s, x, sp0p);
            if (zoneReachesTheTensionSteel(s, x)) return kNaN;
            Mu = firstTypeCapacity(s, x, sp0p);
        }
    } else {
        WR(8, " 第二类T形截面，重求x！");
        WR(9, R"(第二类T形截面，重求$x$！\\[5pt])");
        x = (T - a1fc * (s.bfp - s.b) * s.HFA) / (a1fc * s.b);
        WR(9, R"($x=\frac{f_{py}A_p+f_yA_s-f"_yA"_s+(\sigma"_{p0}-f"_{py})A"_p-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])");
        WR(9, R"(\begin{small})");
        WR(9, R"($=\frac{)", forceTerms(s), "-", Fw(5, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times()",
           Iw(4, s.IBB), "-", Iw(4, s.IB), R"()\times)", Fw(6, 1, s.HFA), "}{", Fw(5, 2, s.alpha1), R"(\times)",
           Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), "}$", kEnd9);
        WR(9, R"(\end{small})");
        WR(9, "$=", Fw(7, 1, x), "mm$", kEnd9);
        WR(8, " x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p-α1×fc×(b\"f-b)h\"f)/(α1×fc×b)=", Fw(7, 1, x), "mm");
        limitDepth(s, x, sp0p);
        if (zoneReachesTheTensionSteel(s, x)) return kNaN;
        // The balance of an over-reinforced section may end within the flange.
        if (flange && x <= s.HFA) {
            WR(8, " x≤h\"f=", Fw(5, 1, s.HFA), "mm, 按第一类T形截面计算Mu");
            WR(9, R"($x\leq h"_f=)", Fw(5, 1, s.HFA), R"(mm$，按第一类T形截面计算$M_u$\\[5pt])");
            Mu = firstTypeCapacity(s, x, sp0p);
        } else {
            Mu = secondTypeCapacity(s, x, sp0p);
        }
    }
    WR(9, "$=", Fw(9, 2, Mu / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " Mu=", Fw(9, 2, Mu / 1.0e6), "kN·m");
    // Tension steel above the compression steel turns the lever arm of
    // 6.2.14 negative (a_p 790 under a'_s 35 of h 800: M_u = -45.19): no
    // capacity either.
    if (!(Mu <= 0.0)) return Mu;
    s.capacityUnworked = "Mu≤0";
    s.capacityUnworkedTex = R"($M_u\leq0$)";
    WR(8, " Mu≤0:截面不能承受弯矩M,正截面承载力不能计算");
    WR(9, R"($M_u\leq0$：截面不能承受弯矩$M$，正截面承载力不能计算\\[5pt])");
    return kNaN;
}

}  // namespace

// Chapter 7: flexural capacity of the normal section.
void flexuralCapacity(Beam& s) {
    WR(9, R"(7)正截面承载力计算\\[5pt])");
    const REAL sp0p = s.sigcon - s.slp;
    const double slpShown = shownLoss(s.slp, s.slpSum);
    WR(9, R"($\sigma"_{p0}=\sigma_{con}-\sigma"_l=)", Fw(8, 2, s.sigcon), "-", s.slpSum.atTotalPlaces(7, 2, slpShown), "=",
       s.slpSum.atTotalPlaces(7, 2, s.sigcon - slpShown), R"(N/mm^2$\\[9pt])");
    // The f'_py the A'_p terms take, with the steel it belongs to.
    const PrestressingSteel* steel = prestressingSteel(strandOfClass(s.JSS));
    const std::string kind = steel && steel->kind ? rec("(", steel->kind, steel->cls, ")") : std::string();
    WR(8, " F\"py=", Fw(5, 0, s.fpyb), "MPa", kind);
    WR(9, R"($f"_{py}=)", Fw(5, 0, s.fpyb), "N/mm^2$", kind, kEnd9);
    // GB50010-2010 6.2.10: h0 runs to the resultant of the forces f_py A_p
    // and f_y A_s (to the areas' centroid it overstated M_u: 570.54 for
    // 563.34 kN.m in a T beam with its tendons 25 mm above its bars).
    s.au = tensionResultantDepth(s.fpy, s.ARP, s.AD, s.fy, s.AS, s.as);
    s.h0u = s.h - s.au;
    WR(9, R"(受拉区预应力筋和普通钢筋合力点至截面受拉边缘的距离：\\[5pt])");
    WR(9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)", Fw(6, 0, s.fpy), R"(\times)",
       Fw(7, 2, s.ARP), R"(\times)", givenField(5, 1, s.AD), "+", Fw(5, 0, s.fy), R"(\times)", Fw(7, 1, s.AS), R"(\times)",
       Iw(3, s.IA), "}{", Fw(6, 0, s.fpy), R"(\times)", Fw(7, 2, s.ARP), "+", Fw(5, 0, s.fy), R"(\times)",
       Fw(7, 1, s.AS), "}=", Fw(6, 1, s.au), "mm$", kEnd9);
    WR(9, R"($h_0=h-a=)", Iw(4, s.IH), "-", Fw(6, 1, s.au), "=", Fw(7, 1, s.h0u), "mm$", kEnd9);
    WR(8, " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)=", Fw(6, 1, s.au), "mm; h0=h-a=", Fw(7, 1, s.h0u), "mm");
    const REAL a1fc = s.alpha1 * s.fc;
    const REAL T = s.fpy * s.ARP + s.fy * s.AS - s.fy * s.ASB + (sp0p - s.fpyb) * s.APB;
    // Without a compression flange (b'f = 0) the compression zone is as wide
    // as the web: the first estimate over b'f would be an infinite depth.
    const bool flange = s.IBB > 0;
    REAL x = T / (a1fc * (flange ? s.bfp : s.b));
    WR(9, R"($x=\frac{f_{py}A_p+f_yA_s-f"_yA"_s+(\sigma"_{p0}-f"_{py})A"_p}{\alpha_1f_cb"_f}$\\[9pt])");
    WR(9, R"($=\frac{)", forceTerms(s), "}{", Fw(5, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)",
       Iw(4, flange ? s.IBB : s.IB), "}=", Fw(7, 1, x), "mm$", kEnd9);
    WR(8, " x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p)/(α1×fc×b\"f)=", Fw(7, 1, x), "mm");
    s.Mu = normalSectionCapacity(s, x, sp0p, T, flange);
    if (s.capacityUnworked) return;
    const REAL mu = REAL(s.Mu) / 1.0e6f;
    const char* over = s.overReinforced ? "(x>ξb×h0, 截面超筋)" : "";
    const char* overTex = s.overReinforced ? R"(（$x>\xi_bh_0$，截面超筋）)" : "";
    if (mu >= s.XM) {
        WR(8, " Mu≥M, 正截面承载力满足要求。", over);
        WR(9, R"($M_u\geq M$,\ 正截面承载力满足要求。)", overTex, R"(\\[5pt])");
    } else if (mu >= 0.98f * s.XM) {
        // GB50010-2010 6.2.10 asks M <= Mu: within 2 % of M is still short
        // of it (it passed as "近似满足" and the result line said every check
        // was met).
        s.capacityFailed = true;
        WR(8, " Mu＜M, 正截面承载力不满足要求！(Mu≥0.98M, 相差不足2%)", over);
        WR(9, R"($M_u<M$,\ 正截面承载力不满足要求！（$M_u\geq 0.98M$，相差不足2\%）)", overTex, R"(\\[5pt])");
    } else {
        s.capacityFailed = true;
        WR(8, " Mu＜M, 正截面承载力不满足要求！", over);
        WR(9, R"($M_u<M$,\ 正截面承载力不满足要求！)", overTex, R"(\\[5pt])");
    }
}

// GB50010-2010 10.1.17: the capacity of chapter 7 against the cracking
// moment M_cr = (sigma_pcII + gamma f_tk) W_0, gamma of Table 7.2.4 with its
// depth factor (7.2.4), as the deflection's M_cr takes it. A section whose
// capacity is below M_cr would fail as it cracks (应): a failed item.
void crackingMomentCapacity(Beam& s) {
    bothReports("8)正截面受弯承载力与开裂弯矩(GB50010-2010第10.1.17条)", kSheetLineTight);
    if (s.capacityUnworked) {
        WR(8, " 正截面承载力不能计算,不作Mu≥Mcr验算");
        WR(9, R"(正截面承载力不能计算，不作$M_u\geq M_{cr}$验算\\[5pt])");
        return;
    }
    plasticityCoefficientLines(s.cm.gammaM, s.cm.pc, s.IH);
    const CrackingMomentCheck c = crackingMomentCheck(s.cm, s.Mu);
    crackingMomentLines(c);
    s.noCrackingMoment = c.Mcr <= 0.0;
    if (!c.holds) {
        s.crackingMomentFailed = true;
    }
}

}  // namespace woj::pretensioned
