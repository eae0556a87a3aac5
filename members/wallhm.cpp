#include <cmath>
#include <string>

#include "basis/eccentricdesign.h"
#include "basis/seismicfactors.h"
#include "members/wall.h"
#include "members/wallshare.h"
#include "report/givenvalue.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// The wall as WALLHM designs it: what the set-up worked and the arguments
// its lines substitute.
struct Flanged {
    const wall::Setup& s;
    REAL GAMMA0;
    int32_t IB, IH, ISS, ISW, IA, IAB;
    REAL BFA, HFA, ASW, XN;
    wall::CompressionZone zone;
};

// A_sw none or more and no more than the web b h_w0 that JGJ 3-2010 7.2.8
// spreads the bars over (1e7 mm2 on a 400000 mm2 wall had been designed).
RealRule webArea(int32_t ib, int32_t ih, int32_t ia) {
    return [ib, hw0 = static_cast<double>(ih) - ia](ArgumentCheck& c, const Argument& a, const REAL& asw) {
        c.atLeast(a, asw, 0.0f);
        if (!(ib > 0 && hw0 > 0.0)) return;
        const double web = ib * hw0;
        c.require(!(asw > web), a, asw,
                  {"不应大于bhw0=" + givenValue(REAL(web)), R"(不应大于$bh_{w0}=)" + givenValue(REAL(web)) + "$"});
    };
}

// GB50010-2010 6.2.17-8 gives xi of a small eccentricity only where its
// denominator is positive and xi lands within xi_b < xi <= h/h0: past the
// denominator's zero it gave xi of 3.07 or -1.39 and end bars thousands of
// times what the section needs.
bool approximateXiHolds(double xi, double denominator, double xib, int32_t ih, double hw0) {
    return denominator > 0.0 && xi > xib && xi <= ih / hw0;
}

// Outside the approximation: the force and the moment balance of
// GB50010-2010 6.2.17-1 and -2, sigma_s by 6.2.8-3 and x at most h, solved
// together as WALLCM does (wallSmallDesign, here without web bars). Both
// reports; returns A_s, or refuses (KERR) where no depth balances.
double balancesSolved(const Flanged& w, const WallSmallInput& in, int32_t& KERR) {
    const wall::Loading& l = w.s.load;
    const WallSmallDesign d = wallSmallDesign(in);
    REAL none = 0.0f;
    if (wall::notFound(d, none, KERR)) return none;
    WallSmallState s = d.at;
    if (d.kind == WallSmallDesign::Balanced) {
        WR(8, " 迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.x), "mm; ξ=", Fw(6, 3, s.xi));
        WR(9, "迭代", Iw(3, d.passes), R"(次,\ 两式所得$A_s$相差不大于$)", Fw(4, 2, kWallAreaTolerance),
           R"(mm^2$:\ $\xi=)", Fw(6, 3, s.xi), R"(,\ x=)", Fw(7, 1, s.x), R"(mm$\\[9pt])");
    } else if (d.kind == WallSmallDesign::Large) {
        wall::largeAtDepthLines(d, in.h0, true);
        if (d.belowTwoA) return wall::nearBarsLines(w.s, d, in, w.IH, true);
    } else if (d.kind == WallSmallDesign::NoSteel) {
        WR(8, " 不计As迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.x), "mm; ξ=", Fw(6, 3, s.xi));
        WR(9, R"(不计$A_s$时由式(6.2.17-1)迭代)", Iw(3, d.passes), R"(次:\ $\xi=)", Fw(6, 3, s.xi), R"(,\ x=)",
           Fw(7, 1, s.x), R"(mm$\\[9pt])");
    } else {
        wall::wholeSectionShort(s.xi, {R"(,\ x=h=)", Fw(7, 1, s.x), "mm"}).write();
    }
    if (l.flange) wall::overhangWithinLine(in, s);
    wall::stressLine(in, s.xi, s.sigma, 7, 4);
    wall::concreteMomentLine(in, s, w.IB, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)=)", 9, 3,
                             d.kind != WallSmallDesign::AxialGoverns);
    WR(8, " σs=", Fw(7, 1, s.sigma), "; Mc=", Fw(9, 2, s.mc / 1.0e6), " kN-m");
    const double concrete = in.alpha1 * in.fc * in.b * s.x;
    // N and f_y as the line prints them; the moments and forces to the N
    const Field fy = wall::givenField(4, 0, in.fy);
    if (d.kind != WallSmallDesign::AxialGoverns) {
        const Field e = wall::eccentricityField(w.s.ecc, 7, 1, in.e);
        const wall::SubstitutedLine n = wall::lineOperands(
            {{4, 0, in.fy}, {9, 0, l.n1000}}, {}, s.as, 1, [&](const std::vector<double>& v) {
                return (l.factor * v[1] * printedValue(e) - printedAt(s.mc, 0) - printedAt(s.mf, 0)) /
                       (v[0] * (in.h0 - w.IAB));
            });
        s.as = n.result;
        WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne-M_c)", l.flange ? "-M_f" : "", R"(}{f^,_y(h_{w0}-a^,)}=\frac{)",
           l.g, n[1], R"(\times)", e, "-", Fw(12, 0, s.mc), l.flange ? rec(s.mf < 0.0 ? "+" : "-", Fw(12, 0, std::fabs(s.mf))) : "", "}{", fy,
           R"(\times()", Fw(6, 0, in.h0), "-", Iw(4, w.IAB), ")}", wall::sheetAreaEnd(s.as, 8));
    } else {
        const wall::SubstitutedLine n = wall::lineOperands(
            {{4, 0, in.fy}, {9, 0, l.n1000}}, {}, s.as, 1, [&](const std::vector<double>& v) {
                return (l.factor * v[1] - printedAt(concrete, 0) - printedAt(s.nf, 0)) / (v[0] + printedAt(-s.sigma, 0));
            });
        s.as = n.result;
        WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(N-\alpha_1f_cb_wx)", l.flange ? "-N_f" : "",
           R"(}{f_y-\sigma_s}=\frac{)", l.g, n[1], "-", Fw(10, 0, concrete), l.flange ? rec(s.nf < 0.0 ? "+" : "-", Fw(10, 0, std::fabs(s.nf))) : "",
           "}{", fy, "+", Fw(4, 0, -s.sigma), "}", wall::sheetAreaEnd(s.as, 8));
    }
    if (d.kind != WallSmallDesign::NoSteel) {
        // Bars that none are needed of stand out of it.
        const bool bars = d.kind != WallSmallDesign::Large || wall::needsBars(s.as);
        const double barForce = bars ? in.fy * s.as : 0.0, stressed = bars ? -s.sigma * s.as : 0.0;
        const double carried = printedSum({concrete, barForce, stressed, l.flange ? s.nf : 0.0}, 0, 0, 0).shown;
        WR(9, R"($\alpha_1f_cb_wx)", bars ? R"(+f^,_yA^,_s-\sigma_sA_s)" : "", l.flange ? "+N_f" : "", "=",
           Fw(10, 0, concrete), bars ? wall::plusTerm(barForce, 10, 0) + wall::plusTerm(stressed, 10, 0) : "",
           l.flange ? wall::plusTerm(s.nf, 10, 0) : "", "=", Fw(11, 0, carried), wall::forceRelation(carried, in.gn),
           l.gName, "N=", Fw(11, 0, in.gn), R"(N$\\[9pt])");
    }
    wall::briefAreaLine(s.as);
    return s.as;
}

// Large-eccentricity force balance, JGJ 3-2010 7.2.8-1 and -8, the zone
// WIDTH wide beside the overhang's force NF: the web bars act over h_w0 -
// 1.5x, their force (h_w0 - 1.5x) fyw Asw / h_w0, so x = (gamma N + f_yw
// A_sw - N_f) / (alpha_1 f_c width + 1.5 f_yw A_sw / h_w0).
double spreadWebDepth(double gn, double fyw, double asw, double nf, double alpha1, double fc, double width,
                      double hw0) {
    return (gn + fyw * asw - nf) / (alpha1 * fc * width + 1.5 * fyw * asw / hw0);
}

// JGJ 3-2010 7.2.8-9: the web bars' moment M_sw = 0.5 (h_w0 - 1.5x)^2 A_sw
// f_yw / h_w0.
double spreadWebMoment(double hw0, double x, double asw, double fyw) {
    const double arm = hw0 - 1.5 * x;
    return 0.5 * arm * arm * asw * fyw / hw0;
}

// Whether the lines take the flanged forms: where the compressed end
// differs from the web (wall::CompressionZone), and, as this routine's
// reports have always had them, where b'_f is wider than the web without a
// flange's thickness (N_f = 0, h'_f 0: the web's numbers in those forms).
bool flangedForms(const Flanged& w) { return w.zone.endDiffers() || w.IB < w.BFA; }

// The zone's depth, the compressed end taken apart from the web where it
// differs (GB50010-2010 6.2.18, wall::CompressionZone): each line gives x
// from what it prints; the design keeps its own.
REAL compressionDepth(const Flanged& w) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0, fyw = m.fyw;
    // f_yw, A_sw, alpha_1, f_c, the width (b or b'f); N and N_f
    const auto operands = [&](const REAL& width, const REAL& nf, double x) {
        return wall::lineOperands(
            {{4, 0, fyw}, {7, 1, w.ASW}, {4, 2, m.alpha1}, {4, 1, m.fc}, {5, 0, width}, {9, 0, l.n1000}, {9, 1, nf}}, {},
            x, 1, [&](const std::vector<double>& v) {
                return spreadWebDepth(l.factor * v[5], v[0], v[1], v[6], v[2], v[3], v[4], hw0);
            });
    };
    const auto numbers = [&](const wall::SubstitutedLine& f, const Field& width, const char* plus, const char* end) {
        WR(9, R"(\indent$=\frac{)", l.g, f[5], "+", f[0], R"(\times)", f[1], "}{", f[2], R"(\times)", f[3], R"(\times)",
           width, plus, f[0], R"(\times)", f[1], "}{", Fw(7, 0, hw0), "}}=", Fw(7, 1, f.result), end);
    };
    if (!flangedForms(w)) {
        const REAL x = spreadWebDepth(l.gn, fyw, w.ASW, 0.0, m.alpha1, m.fc, w.IB, hw0);
        WR(9, "$x=\\frac{", l.gName, "N+f_{yw}A_{sw}", R"(}{\alpha_1f_cb+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
        const wall::SubstitutedLine f = operands(w.IB, 0.0f, x);
        numbers(f, Iw(5, w.IB), R"(+\frac{1.5\times)", R"($mm\\[9pt])");
        return x;
    }
    const REAL x = spreadWebDepth(l.gn, fyw, w.ASW, 0.0, m.alpha1, m.fc, w.BFA, hw0);
    WR(9, "$x=\\frac{", l.gName, "N+f_{yw}A_{sw}", R"(}{\alpha_1f_cb^,_f+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
    const wall::SubstitutedLine f = operands(w.BFA, 0.0f, x);
    numbers(f, f[4], R"(+1.5\times\frac{)", R"($mm\\[9pt])");
    if (w.zone.within(x)) return x;
    // The neutral axis leaves the flange: the web below it carries the rest.
    WR(9, R"($x>h^,_f$,\ 重新计算$x$\\[9pt])");
    const REAL xw = spreadWebDepth(l.gn, fyw, w.ASW, l.nf, m.alpha1, m.fc, w.IB, hw0);
    WR(9, "$x=\\frac{", l.gName, R"(N+f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b_w)h^,_f})",
       R"({\alpha_1f_cb_w+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
    const wall::SubstitutedLine g = operands(w.IB, l.nf, xw);
    WR(9, R"(\indent$=\frac{)", l.g, g[5], "+", g[0], R"(\times)", g[1], wall::minusTerm(g[6]), "}{", g[2], R"(\times)", g[3],
       R"(\times)", Iw(5, w.IB), R"(+1.5\times\frac{)", g[0], R"(\times)", g[1], "}{", Fw(7, 0, hw0), "}}=",
       Fw(7, 1, g.result), R"(mm$\\[9pt])");
    return xw;
}

// The concrete's moment about the far bars, with the compression flange's
// (JGJ 3-2010 7.2.8-4) where the zone leaves it, in double: a REAL had
// printed "Mc= 4330921472.". x is printed with the places its lines need
// (755.5 had given 5233.83 for 5233.81 kN.m).
double concreteMoment(const Flanged& w, const REAL& x) {
    const wall::Materials& m = w.s.m;
    const REAL hw0 = w.s.h0, alpha1 = m.alpha1, fc = m.fc;
    // alpha_1 f_c width x (h_w0 - 0.5 x) to RESULT at PLACES, in N.mm per UNIT
    const auto operands = [&](const REAL& width, double result, int places, double unit) {
        return wall::lineOperands({{4, 2, alpha1}, {4, 1, fc}, {5, 0, width}}, {{7, 1, x}}, result, places,
                                  [&](const std::vector<double>& v) {
                                      return wall::rectangleMoment(v[0], v[1], v[2], v[3], hw0) / unit;
                                  });
    };
    const auto arm = [&](const wall::SubstitutedLine& f, const Field& width) {
        WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times)", width, R"(\times)", f[3], R"(\times()", Fw(6, 0, hw0),
           R"(-0.5\times)", f[3], ")=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
        return f.result * 1.0e6;
    };
    if (!w.s.load.flange) {
        const double mc = wall::rectangleMoment(alpha1, fc, w.IB, x, hw0);
        WR(9, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$\\[9pt])");
        return arm(operands(w.IB, mc / 1.0e6, 2, 1.0e6), Iw(5, w.IB));
    }
    if (x <= w.HFA) {
        // from x, as its line: xi held as a REAL had printed 484531456. for
        // 484531468.5
        const double mc = wall::rectangleMoment(alpha1, fc, w.BFA, x, hw0);
        WR(9, R"($M_c=\alpha_1f_cb^,_fx(h_{w0}-0.5x)$\\[9pt])");
        const wall::SubstitutedLine f = operands(w.BFA, mc / 1.0e6, 2, 1.0e6);
        return arm(f, f[2]);
    }
    WR(9, R"(按高规式(7.2.8-4),\ \\[9pt])");
    WR(9, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)+)", R"(\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)$\\[9pt])");
    // Each part to the digits a REAL holds of the N.mm the sum's line prints.
    const wall::SubstitutedLine f = operands(w.IB, wall::rectangleMoment(alpha1, fc, w.IB, x, hw0), 0, 1.0);
    WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times)", Iw(5, w.IB), R"(\times)", f[3], R"(\times()",
       Fw(6, 0, hw0), R"(-0.5\times)", f[3], R"()$\\[9pt])");
    const wall::SubstitutedLine g = wall::lineOperands(
        {{4, 2, alpha1}, {4, 1, fc}, {5, 0, w.BFA}, {7, 1, w.HFA}}, {},
        wall::rectangleMoment(alpha1, fc, w.BFA - w.IB, w.HFA, hw0), 0,
        [&](const std::vector<double>& v) { return wall::rectangleMoment(v[0], v[1], v[2] - w.IB, v[3], hw0); });
    WR(9, R"(\indent$+)", g[0], R"(\times)", g[1], R"(\times()", g[2], "-", Iw(4, w.IB), R"()\times)", g[3],
       R"(\times()", Fw(6, 0, hw0), R"(-0.5\times)", g[3], R"()$\\[9pt])");
    const double mw = f.result, mfl = g.result;
    WR(9, R"(\indent$=)", Fw(14, 0, mw), "+", Fw(14, 0, mfl), "=",
       Fw(9, 2, printedSum({mw, mfl}, 0, 0, 0).shown / 1.0e6), R"(kN\bullet m$\\[9pt])");
    return mw + mfl;
}

// xi within xi_b, a large eccentricity: the brief report gives the depth x
// (with 2a' where x falls short of it, BELOWTWOA), the sheet xi_b.
void largeVerdict(const Flanged& w, const REAL& x, const REAL& xi, bool belowTwoA) {
    const Statement depth = belowTwoA ? Statement{"x=", Fw(6, 1, x), "mm<2a\"=", Iw(4, 2 * w.IAB), "mm;"}
                                      : Statement{"x=", Fw(6, 1, x), "mm;"};
    Statement{inBriefOnly(depth), wall::kXi, onSheetOnly({"=x/h_{w0}"}), "=", Fw(5, 3, xi),
              Symbol{"≤ξb", R"(\leq \xi_b)"}, onSheetOnly({"=", Fw(5, 3, w.s.m.xib)}),
              words(",是大偏心受压", R"(,\ 属于大偏心受压)")}
        .write();
}

// Large eccentricity: A_s by the moments about the far bars, JGJ 3-2010
// 7.2.8-2 with the web bars' moment of 7.2.8-9.
REAL largeEccentricity(const Flanged& w, const REAL& x, const REAL& xi, int32_t& KERR) {
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0, fy = w.s.m.fy, fyw = w.s.m.fyw;
    const double e = w.s.ecc.e;
    largeVerdict(w, x, xi, false);
    const double mc = concreteMoment(w, x);
    WR(9, R"(按高规式(7.2.8-9),\ \\[9pt])");
    WR(9, R"($M_{sw}=0.5(h_{w0}-1.5x)^2A_{sw}f_{yw}/h_{w0}$\\[9pt])");
    // A_sw, f_yw; x
    const wall::SubstitutedLine f = wall::lineOperands(
        {{7, 1, w.ASW}, {4, 0, fyw}}, {{7, 1, x}}, spreadWebMoment(hw0, x, w.ASW, fyw) / 1.0e6, 2,
        [&](const std::vector<double>& v) { return spreadWebMoment(hw0, v[2], v[0], v[1]) / 1.0e6; });
    const double msw = f.result * 1.0e6;
    WR(9, R"(\indent$=0.5\times()", Fw(6, 0, hw0), R"(-1.5\times)", f[2], R"()^2\times)", f[0], R"(\times)", f[1], "/",
       Fw(7, 0, hw0), "=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    WR(8, " Msw=", Fw(13, 0, msw), "; Mc=", Fw(13, 0, mc), " N·mm");
    WR(9, R"(按高规式(7.2.8-2),\ \\[9pt])");
    WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne+M_{sw}-M_c}{f^,_y(h_{w0}-a^,_s)}$\\[9pt])");
    // M_sw is never negative: A_sw, f_yw and h_w0 are not. f_y; N
    const Field eField = wall::eccentricityField(w.s.ecc, 7, 1, e);
    const wall::SubstitutedLine g = wall::lineOperands(
        {{4, 0, fy}, {9, 0, l.n1000}}, {}, (l.gn * e + msw - mc) / ((hw0 - w.IAB) * fy), 1,
        [&](const std::vector<double>& v) {
            return (l.factor * v[1] * printedValue(eField) - printedAt(mc, 0) + printedAt(msw, 0)) /
                   (v[0] * (hw0 - w.IAB));
        });
    const double as = g.result;
    if (!l.seismic) {
        WR(9, R"(\indent$=\frac{)", l.g, g[1], R"(\times)", eField, "-", Fw(12, 0, mc), "+", Fw(13, 0, msw), "}{", g[0],
           R"(\times()", Fw(5, 0, hw0), "-", Iw(3, w.IAB), ")}", wall::sheetAreaEnd(as, 7));
    } else {
        WR(9, R"(\indent$=\frac{)", l.g, g[1], R"(\times)", eField, "+", Fw(13, 0, msw), "-", Fw(13, 0, mc), "}{", g[0],
           R"(\times()", Fw(6, 0, hw0), "-", Iw(3, w.IAB), ")}", wall::sheetAreaEnd(as, 7));
    }
    wall::briefAreaLine(as);
    return wall::leastEndBarsGovern(w.s.least, as, w.s.flangedEnd, KERR);
}

// x < 2a': the compression bars short of yield, A_s by the moments about
// them (GB50010-2010 6.2.14), e' = e_i - h_w/2 + a', with the web bars past
// 1.5x yielding in tension (JGJ 3-2010 7.2.8) taken at x = 2a': about a'
// M'_sw = (h_w0 - 3a')(h_w0 + a') f_yw A_sw / (2 h_w0), none where h_w0 <=
// 3a'. The moments about the far bars had given fewer bars (4250.7 for
// 4563.9 mm2 with x = 195.2 under a' = 200); both agree at x = 2a'.
REAL shortOfYield(const Flanged& w, const REAL& x, const REAL& xi, int32_t& KERR) {
    const wall::Loading& l = w.s.load;
    const wall::Eccentricity& ecc = w.s.ecc;
    const REAL hw0 = w.s.h0, fy = w.s.m.fy, fyw = w.s.m.fyw;
    largeVerdict(w, x, xi, true);
    WR(9, "$x=", Fw(6, 1, x), "mm<2a^,_s=", Iw(4, 2 * w.IAB),
       R"(mm$,\ 受压钢筋未屈服,\ 对受压钢筋合力点取矩(第6.2.14条),\ 分布筋按$x=2a^,_s$\\[9pt])");
    const double e1 = wall::nearEccentricityLine(ecc, w.IH, w.IAB, true);
    const double arm = hw0 - 3.0 * w.IAB;
    double msw1 = arm > 0.0 ? arm * (hw0 + w.IAB) * fyw * w.ASW / (2.0 * hw0) : 0.0;
    if (arm > 0.0) {
        WR(9, R"($M^,_{sw}=\frac{(h_{w0}-3a^,_s)(h_{w0}+a^,_s)}{2h_{w0}}f_{yw}A_{sw}$\\[9pt])");
        // f_yw, A_sw
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 0, fyw}, {7, 1, w.ASW}}, {}, msw1 / 1.0e6, 2,
            [&](const std::vector<double>& v) { return arm * (hw0 + w.IAB) / (2.0 * hw0) * v[0] * v[1] / 1.0e6; });
        msw1 = f.result * 1.0e6;
        WR(9, R"(\indent$=\frac{()", Fw(6, 0, hw0), R"(-3\times)", Iw(4, w.IAB), R"()\times()", Fw(6, 0, hw0), "+",
           Iw(4, w.IAB), R"()}{2\times)", Fw(6, 0, hw0), R"(}\times)", f[0], R"(\times)", f[1], "=", Fw(9, 2, f.result),
           R"(kN\bullet m$\\[9pt])");
    } else {
        WR(9, R"($h_{w0}\leq3a^,_s$,\ $M^,_{sw}=0$\\[9pt])");
    }
    const Field e1Field = wall::eccentricityField(ecc, 7, 1, e1);
    // f_y; N
    const wall::SubstitutedLine f = wall::lineOperands(
        {{4, 0, fy}, {9, 0, l.n1000}}, {}, (l.gn * e1 - msw1) / ((hw0 - w.IAB) * fy), 1,
        [&](const std::vector<double>& v) {
            return (l.factor * v[1] * printedValue(e1Field) - printedAt(msw1, 0)) / (v[0] * (hw0 - w.IAB));
        });
    const double as = f.result;
    WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne^,-M^,_{sw}}{f_y(h_{w0}-a^,_s)}=\frac{)", l.g, f[1], R"(\times)",
       e1 < 0.0 ? rec("(", e1Field, ")") : rec(e1Field), "-", Fw(12, 0, msw1), "}{", f[0], R"(\times()",
       Fw(6, 0, hw0), "-", Iw(4, w.IAB), ")}", wall::sheetAreaEnd(as, 7));
    wall::briefAreaLine(as);
    return wall::leastEndBarsGovern(w.s.least, as, w.s.flangedEnd, KERR);
}

// 6.2.17-8's xi of a wall without a compression flange wider than the web
// on the sheet, worked from what the line prints.
void plainSmallLines(const Flanged& w, const SymmetricSmall& sm) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0;
    const int32_t hw0i = w.IH - w.IA;
    const Field e = wall::eccentricityField(w.s.ecc, 6, 1, w.s.ecc.e);
    // alpha_1, f_c, beta_1; N, xi_b
    const wall::SubstitutedLine f = wall::lineOperands(
        {{4, 2, m.alpha1}, {4, 1, m.fc}, {4, 2, m.beta1}, {12, 0, l.n1000}}, {{5, 3, m.xib}}, sm.xi, 3,
        [&](const std::vector<double>& v) {
            return smallXi(l.factor * v[3], printedValue(e), 0.0, 0.0, v[0] * v[1] * w.IB, hw0i, w.IAB, v[2], v[4]);
        });
    const Field n = withPlaces(l.seismic ? 11 : 9, 0, f[3].d, l.n1000);
    WR(9, R"($\xi=\frac{)", l.gName, R"(N-\xi_b\alpha_1f_cb_wh_{w0}})", R"({\frac{)", l.gName,
       R"(Ne-0.43\alpha_1f_cb_wh^2_{w0}})", R"({(\beta_1-\xi_b)(h_0-a^,)}+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])");
    WR(9, R"($=\frac{)", l.g, f[3], "-", f[4], R"(\times)", f[0], R"(\times)", f[1], R"(\times)", Iw(5, w.IB),
       R"(\times)", Fw(6, 0, hw0), R"(}{\frac{)", l.g, n, R"(\times)", e, R"(-0.43\times)", f[0], R"(\times)", f[1],
       R"(\times)", Iw(4, w.IB), R"(\times)", Iw(5, hw0i), "^2}{(", f[2], "-", f[4], R"()\times()", Iw(6, hw0i), "-",
       Iw(3, w.IAB), ")}+", f[0], R"(\times)", f[1], R"(\times)", Iw(4, w.IB), R"(\times)", Iw(6, hw0i), "}+", f[4],
       R"($\\[9pt])");
    WR(9, "$=", Fw(5, 3, f.result), R"($\\[9pt])");
}

// The denominator's first term of 6.2.17-8 with the compression flange, as
// its line works it from what it prints: alpha_1, f_c, b'f, h'f, beta_1, N;
// xi_b, 0.5 h'f. A difference of terms a hundred times its size, each held
// to the single precision's seven digits, its last places are theirs: it is
// printed as its operands give it, within that precision of the worked.
wall::SubstitutedLine firstTerm(const Flanged& w, const SymmetricSmall& sm, const REAL& hf, const Field& e) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0;
    const double lever = (m.beta1 - m.xib) * (hw0 - w.IAB);
    // gamma N e and what the first term takes from it
    const double ne = l.gn * printedValue(e), terms = std::fabs(ne) + std::fabs(ne - sm.first * lever);
    return wall::lineOperands({{4, 2, m.alpha1}, {4, 1, m.fc}, {5, 0, w.BFA}, {6, 1, hf}, {4, 2, m.beta1},
                               {12, 0, l.n1000}},
                              {{5, 3, m.xib}, {6, 1, 0.5 * hf}}, sm.first, 0,
                              [&](const std::vector<double>& v) {
                                  const double mf = v[0] * v[1] * (v[2] - w.IB) * v[3] * (hw0 - v[7]);
                                  return smallXiFirstTerm(l.factor * v[5], printedValue(e), mf, v[0] * v[1] * w.IB, hw0,
                                                          w.IAB, v[4], v[6]);
                              },
                              wall::kRealPrecision * terms / std::fabs(lever));
}

// The same with the compression flange's force and moment, the
// denominator's first term on a line of its own, xi from the first term as
// printed.
void flangedSmallLines(const Flanged& w, const SymmetricSmall& sm, const REAL& hf) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0;
    WR(9, R"($\xi=\frac{)", l.gName, R"(N-\alpha_1f_c(b^,_f-b_w)h^,_f-\xi_b\alpha_1f_cb_wh_{w0}})", R"({\frac{)",
       l.gName, R"(Ne-\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)-)",
       R"(0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_0-a^,)})", R"(+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])");
    WR(9, R"(分母第1项为：\\[9pt])");
    WR(9, R"($\frac{)", l.gName, R"(Ne-\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f))",
       R"(-0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_{w0}-a^,)}$\\[9pt])");
    const Field e = wall::eccentricityField(w.s.ecc, 7, 1, w.s.ecc.e);
    const wall::SubstitutedLine f = firstTerm(w, sm, hf, e);
    WR(9, R"(\begin{scriptsize})");
    WR(9, R"($=\frac{)", l.g, f[5], R"(\times)", e, "-", f[0], R"(\times)", f[1], R"(\times[()", f[2], "-", Iw(4, w.IB),
       R"()\times)", f[3], R"(\times()", Fw(5, 0, hw0), "-", f[7], R"()+0.43\times)", Iw(4, w.IB), R"(\times)",
       Fw(5, 0, hw0), "^2]}{(", f[4], "-", f[6], R"()\times()", Fw(5, 0, hw0), "-", Iw(3, w.IAB), R"()}$\\[9pt])");
    WR(9, R"(\end{scriptsize})");
    WR(9, "$=", Fw(15, 0, f.result), R"($\\[9pt])");
    // alpha_1, f_c, b'f, h'f; N, xi_b, with the first term as the line
    // above prints it
    const double first = printedAt(f.result, 0);
    const wall::SubstitutedLine g = wall::lineOperands(
        {{4, 2, m.alpha1}, {4, 1, m.fc}, {5, 0, w.BFA}, {5, 0, hf}, {12, 0, l.n1000}}, {{5, 3, m.xib}}, sm.xi, 3,
        [&](const std::vector<double>& v) {
            return smallXiFromFirst(l.factor * v[4], v[0] * v[1] * (v[2] - w.IB) * v[3], first, v[0] * v[1] * w.IB, hw0,
                                    v[5]);
        });
    WR(9, R"(\begin{small})");
    WR(9, R"($\xi=\frac{)", l.g, g[4], "-", g[0], R"(\times)", g[1], R"(\times()", g[2], "-", Iw(5, w.IB), R"()\times)",
       g[3], "-", g[5], R"(\times)", g[0], R"(\times)", g[1], R"(\times)", Iw(5, w.IB), R"(\times)", Fw(5, 0, hw0), "}{",
       Fw(9, 0, f.result), "+", g[0], R"(\times)", g[1], R"(\times)", Iw(5, w.IB), R"(\times)", Fw(5, 0, hw0),
       R"(}$\\[9pt])");
    WR(9, R"(\end{small})");
    WR(9, R"(\indent$+)", g[5], "=", Fw(5, 3, g.result), R"($\\[9pt])");
}

// A_s by 6.2.17-2 at 6.2.17-8's xi, in the form its xi took, xi with the
// places the line needs (0.880 had given 2724.5 for 2724.8).
double smallAreaLines(const Flanged& w, const SymmetricSmall& sm, bool flanged, const REAL& hf) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0, xi = sm.xi;
    const Field e = wall::eccentricityField(w.s.ecc, 7, 1, w.s.ecc.e);
    // alpha_1, f_c, f_y, b'f, h'f; N, xi
    const wall::SubstitutedLine f = wall::lineOperands(
        {{4, 2, m.alpha1}, {4, 1, m.fc}, {4, 0, m.fy}, {5, 0, w.BFA}, {5, 0, hf}, {9, 0, l.n1000}}, {{5, 3, xi}},
        sm.As, 1, [&](const std::vector<double>& v) {
            // 6.2.17-8's flanged form takes the zone past h'_f
            const double flange = flanged ? wall::rectangleMoment(v[0], v[1], v[3] - w.IB, v[4], hw0) : 0.0;
            return (l.factor * v[5] * printedValue(e) - wall::rectangleMoment(v[0], v[1], w.IB, v[6] * hw0, hw0) - flange) /
                   (v[2] * (hw0 - w.IAB));
        });
    if (!flanged) {
        WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne-\alpha_1f_cb_wh^2_{w0}\xi(1-0.5\xi)})",
           R"({f^,_y(h_{w0}-a^,)}$\\[9pt])");
        WR(9, R"($=\frac{)", l.g, f[5], R"(\times)", e, "-", f[0], R"(\times)", f[1], R"(\times)", Iw(5, w.IB),
           R"(\times)", Fw(6, 0, hw0), R"(^2\times)", f[6], R"(\times(1-0.5\times)", f[6], R"()}{)", f[2], R"(\times()",
           Fw(6, 0, hw0), "-", Iw(3, w.IAB), ")}", R"($\\[9pt])");
        WR(9, "$", wall::sheetAreaEnd(f.result, 7));
        return f.result;
    }
    WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne-\alpha_1f_c[\xi(1-0.5\xi)b_wh^2_{w0})",
       R"(+(b^,_f-b_w)h^,_f(h_0-0.5h^,_f)]}{f^,_y(h_{w0}-a^,)}$\\[9pt])");
    // One fraction, as the formula above: gamma N e had stood on a line of
    // its own above "=\frac{-...}", which read as no formula, and
    // "xi(1 - 0.5 xi" had lacked its bracket.
    WR(9, R"(\begin{scriptsize})");
    WR(9, R"($=\frac{)", l.g, f[5], R"(\times)", e, "-", f[0], R"(\times)", f[1], R"(\times[)", f[6],
       R"(\times(1-0.5\times)", f[6], R"()\times)", Iw(5, w.IB), R"(\times)", Fw(6, 0, hw0), "^2+(", f[3], "-",
       Iw(5, w.IB), R"()\times)", f[4], R"(\times()", Fw(5, 0, hw0), R"(-0.5\times)", f[4], ")]}{", f[2], R"(\times()",
       Fw(6, 0, hw0), "-", Iw(3, w.IAB), ")}", R"($\\[9pt])");
    // The line before has ended its paragraph: a further line break here
    // would be a LaTeX error, so the gap is a plain space.
    WR(9, R"(\end{scriptsize}\vspace{18pt})");
    WR(9, "$", wall::sheetAreaEnd(f.result, 7));
    return f.result;
}

// Small eccentricity: GB50010-2010 6.2.17-8 for xi (symmetricBars' design
// with gamma N, a' and the flange where the compressed end is wider than
// the web), else both balances solved; the web bars left out (JGJ 3-2010
// 7.2.8). Both lever arms end at a'.
REAL smallEccentricity(const Flanged& w, const REAL& xi, int32_t& KERR) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL hw0 = w.s.h0;
    const double e = w.s.ecc.e;
    wall::smallVerdict(Fw(5, 3, xi), {"=x/h_{w0}"}, Fw(5, 3, m.xib)).write();
    // The web bars left out, as JGJ 3-2010 7.2.8 leaves them in small
    // eccentricity.
    const WallSmallInput in = wall::smallInput(w.s, w.IB, w.IH, w.IAB, w.BFA, w.HFA, 0.0, 0.0, 1.0);
    double as;
    if (wallSmallStateAt(in, m.xib).force >= in.gn) {
        // Without them the zone at xi_b already carries more than gamma N:
        // no small eccentricity, the depth from the force balance.
        as = balancesSolved(w, in, KERR);
        if (KERR == kWallRefused) return as;
        as = wall::leastEndBarsGovern(w.s.least, as, w.s.flangedEnd, KERR);
        return wall::outOfPlaneAxial(m, w.ISS, w.ISW, w.s.sec.ac, w.ASW, l, as, false, KERR);
    }
    const bool flanged = flangedForms(w);
    const REAL hf = l.flange ? w.HFA : REAL(0.0f);
    // in double: a REAL had printed M_f 484531456. for 484531468.5
    const double nf = flanged ? static_cast<double>(l.nf) : 0.0, mf = nf * (hw0 - 0.5 * hf);
    const EccentricSection sec{l.gn, e, m.alpha1, m.fc, m.fy, static_cast<double>(w.IB), hw0,
                               static_cast<double>(w.IAB)};
    const SymmetricSmall sm = symmetricSmall(sec, e, m.xib, m.beta1, nf, mf);
    // A denominator of nil or less, or xi of nil or less, is no depth: that
    // trial is named for what it is, its xi not printed (" ξ= -1.641不在..."
    // had been); the lines print xi as their operands give it, the design
    // keeps its own.
    const bool possible = sm.denominator > 0.0 && sm.xi > 0.0;
    if (possible) {
        if (flanged) flangedSmallLines(w, sm, hf);
        else plainSmallLines(w, sm);
    }
    // N less the balanced zone's force, as the brief report has always had
    // it: gamma_RE N in seismic design, N without.
    const REAL fz = (l.seismic ? kGammaREWall * 1000.0f * w.XN : 1000.0f * w.XN) - m.xib * m.alpha1 * m.fc * w.IB * hw0;
    WR(8, " FZ=", Fw(16, 1, fz));
    if (possible) WR(8, " ξ=", Fw(16, 3, sm.xi));
    if (!approximateXiHolds(sm.xi, sm.denominator, m.xib, w.IH, hw0)) {
        // the sheet goes on to the balances solved together
        const Statement solved{words("", R"(由式(6.2.17-1)、(6.2.17-2)及(6.2.8-3)联立求解()"),
                               onSheetOnly({"x", kLeq, "h"}), words("", ")")};
        if (possible) {
            (Statement{wall::kXi, "=", Fw(7, 3, sm.xi), words("不在"), wall::kXib, "<", wall::kXi, kLeq,
                       Symbol{"h/hw0", "h/h_{w0}"}, "=", Fw(5, 3, w.IH / hw0),
                       words("之内,近似公式不适用", R"(之内,\ 上式不适用,\ )")} +
             solved)
                .write();
        } else {
            const Statement what = sm.denominator > 0.0 ? Statement{words("所得"), wall::kXi} : Statement{words("的分母")};
            (Statement{words("近似公式(6.2.17-8)", "式(6.2.17-8)")} + what +
             Statement{words("不大于"), "0", words(",近似公式不适用", R"(,\ 该式不适用,\ )")} + solved)
                .write();
        }
        as = balancesSolved(w, in, KERR);
        if (KERR == kWallRefused) return as;
    } else {
        as = smallAreaLines(w, sm, flanged, hf);
    }
    as = wall::leastEndBarsGovern(w.s.least, as, w.s.flangedEnd, KERR);
    return wall::outOfPlaneAxial(m, w.ISS, w.ISW, w.s.sec.ac, w.ASW, l, as, true, KERR);
}

}  // namespace

void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& UNUSED1, const REAL& UNUSED2, const REAL& XM, const REAL& XN,
            REAL& AS) {
    int32_t kerr = kWallDesigned;
    WALLHM(ALPHA1, GAMMA0, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, KGRADE, ASW, UNUSED1, UNUSED2, XM, XN,
           AS, kerr);
}

void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& /*UNUSED1*/, const REAL& /*UNUSED2*/, const REAL& XM, const REAL& XN,
            REAL& AS, int32_t& KERR) {
    KERR = kWallDesigned;
    const wall::Arguments args{GAMMA0, KGRADE, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, XM, XN};
    const ArgumentCheck c("WALLHM", wall::argumentTable(args, {
        {{"分布筋面积Asw", R"(分布筋面积$A_{sw}$)"}, ASW, webArea(IB, IH, IA)},
    }));
    if (wall::argumentsRefused(c, AS, KERR)) return;
    WR(8, " b=", Iw(5, IB), "; h=", Iw(7, IH), "; h0=", Fw(7, 1, static_cast<double>(IH - IA)), "mm; C", Iw(2, ICS),
       ";竖向、水平筋", Iw(4, ISS), "、", Iw(4, ISW), "级");
    WR(8, " 翼缘尺寸bf=", Fw(6, 0, BF), "; hf=", Fw(5, 0, HF), "; b\"f=", Fw(6, 0, BFA), "; h\"f=", Fw(5, 0, HFA),
       " mm");
    const std::optional<wall::Setup> set = wall::setUp(args, true, ALPHA1, AS, KERR);
    if (!set) return;
    const wall::Setup& s = *set;
    const Flanged w{s, GAMMA0, IB, IH, ISS, ISW, IA, IAB, BFA, HFA, ASW, XN, wall::compressionZone(IB, BFA, HFA)};
    const REAL x = compressionDepth(w);
    const REAL xi = x / s.h0;
    wall::byEccentricity(x < 2 * static_cast<double>(IAB), xi, s.m.xib,
                         {[&] { return shortOfYield(w, x, xi, KERR); }, [&] { return largeEccentricity(w, x, xi, KERR); },
                          [&] { return smallEccentricity(w, xi, KERR); }},
                         AS, KERR);
}

}  // namespace woj
