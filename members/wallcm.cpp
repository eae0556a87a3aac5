#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "members/wall.h"
#include "members/wallshare.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// The wall as WALLCM designs it: what the set-up worked, the arguments its
// lines substitute, and the web bars' zone.
struct WebBarWall {
    const wall::Setup& s;
    int32_t IB, IH, ISS, ISW, IAB;
    REAL BFA, HFA, HSW, ASW, omega;
    wall::CompressionZone zone;
};

// The web bars' zone h_sw: at least 1 mm, so that omega = h_sw / h0 is a
// number above nothing (1.4e-45 had left none), and within the end bars,
// h_sw <= h0 - a' (GB50010-2010 6.2.19), h - a - a' in double (a of -2^31
// had overflowed it).
RealRule webZone(int32_t ih, int32_t ia, int32_t iab) {
    return [room = static_cast<double>(ih) - ia - iab](ArgumentCheck& c, const Argument& a, const REAL& hsw) {
        c.above(a, hsw, 0.0f);
        if (hsw > 0.0f) c.require(!(hsw < 1.0f), a, hsw, {"不应小于1", "不应小于$1$"});
        if (room > 0.0 && hsw > 0.0f && std::isfinite(static_cast<float>(hsw))) {
            const std::string r = std::to_string(static_cast<int64_t>(room));
            c.require(!(hsw > room), a, hsw, {"不应大于h0-a'=" + r, R"(不应大于$h_0-a^,_s=)" + r + "$"});
        }
    };
}

// Where the zone's depth SHOWN lies against h'_f (HF as given), on both
// reports: "x= 629.1mm>h"f= 500.0,受压区进入腹板".
Statement zoneStatement(const Field& shown, bool within, const Field& hf) {
    return {"x=", shown, "mm", within ? kLeq : Symbol{">", ">"}, Symbol{"h\"f", "h^,_f"}, "=", hf,
            onSheetOnly({"mm"}), wall::wallWords(within ? ",受压区在翼缘内" : ",受压区进入腹板")};
}

// The sign piece before a magnitude: "-" for a positive term subtracted,
// "+" when the term itself is negative.
const char* minusOf(double v) { return v < 0.0 ? "+" : "-"; }


// N_sw and M_sw at the xi they were taken at (webBarForces), on the sheet:
// by 6.2.19-3 and -4, or all the web bars yielding in tension; xi, omega and
// A_sw with the places the lines need (xi 0.222 and omega 0.778 had given
// -162034.7 for -162000 N). The forces as the lines give them.
WebBarForces webBarLines(WebBarForces web, const REAL& beta1, const REAL& omega, const REAL& fyw, const REAL& asw,
                         const REAL& hsw) {
    if (web.allInTension) {
        // f_yw, A_sw; f_yw, h_sw, A_sw
        const wall::SubstitutedLine n = wall::lineOperands({{4, 0, fyw}, {7, 1, asw}}, {}, web.nsw, 0,
                                                           [](const std::vector<double>& v) { return -v[0] * v[1]; });
        WR(9, R"($\xi<\beta_1(1-\omega)=)", Fw(6, 3, web.lowest), R"($,\ 分布筋全部受拉屈服:\ $N_{sw}=-f_{yw}A_{sw}=-)",
           n[0], R"(\times)", n[1], "=", Fw(10, 0, n.result), R"(N$\\[9pt])");
        const wall::SubstitutedLine m = wall::lineOperands(
            {{4, 0, fyw}, {6, 0, hsw}, {7, 1, asw}}, {}, web.msw / 1.0e6, 2,
            [](const std::vector<double>& v) { return -0.5 * v[0] * v[2] * v[1] / 1.0e6; });
        WR(9, R"($M_{sw}=-0.5f_{yw}A_{sw}h_{sw}=-0.5\times)", m[0], R"(\times)", m[2], R"(\times)", m[1], "=",
           Fw(9, 2, m.result), R"(kN\bullet m$\\[9pt])");
        web.nsw = n.result;
        web.msw = m.result * 1.0e6;
        return web;
    }
    // beta_1, f_yw, h_sw, A_sw; xi, omega
    const auto operands = [&](double result, int places, const std::function<double(const std::vector<double>&)>& redo) {
        return wall::lineOperands({{4, 2, beta1}, {4, 0, fyw}, {6, 0, hsw}, {7, 1, asw}}, {{6, 3, web.xi}, {5, 3, omega}},
                                  result, places, redo);
    };
    const wall::SubstitutedLine n = operands(web.nsw, 0, [](const std::vector<double>& v) {
        return (1.0 + (v[4] - v[0]) / (0.5 * v[0] * v[5])) * v[1] * v[3];
    });
    WR(9, R"($N_{sw}=(1+\frac{\xi-\beta_1}{0.5\beta_1\omega})f_{yw}A_{sw}=(1+\frac{)", n[4], "-", n[0], R"(}{0.5\times)",
       n[0], R"(\times)", n[5], R"(})\times)", n[1], R"(\times)", n[3], "=", Fw(10, 0, n.result), R"(N$\\[9pt])");
    const wall::SubstitutedLine m = operands(web.msw / 1.0e6, 2, [](const std::vector<double>& v) {
        const double r = (v[4] - v[0]) / (v[0] * v[5]);
        return (0.5 - r * r) * v[1] * v[3] * v[2] / 1.0e6;
    });
    WR(9, R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}=[0.5-(\frac{)", m[4], "-", m[0], "}{",
       m[0], R"(\times)", m[5], R"(})^2]\times)", m[1], R"(\times)", m[3], R"(\times)", m[2], "=", Fw(9, 2, m.result),
       R"(kN\bullet m$\\[9pt])");
    web.nsw = n.result;
    web.msw = m.result * 1.0e6;
    return web;
}

// Both reports of the small eccentricity: the rules used, the depth found,
// and at that depth every term of the moment balance (which gives A_s) and
// of the force balance (which the depth satisfies), each as its line gives
// it.
double smallEccentricityLines(const WebBarWall& w, const WallSmallDesign& d, const WallSmallInput& in,
                              bool trialInFlange) {
    const wall::Loading& l = w.s.load;
    WallSmallState s = d.at;
    WR(9, R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$,\ $-f_y\leq\sigma_s\leq f_y$（式6.2.8-3）;\ )",
       R"($\xi>\beta_1$时$N_{sw}$、$M_{sw}$按$\xi=\beta_1$计算（第6.2.19条）\\[9pt])");
    if (d.kind == WallSmallDesign::Balanced) {
        (Statement{words(rec("迭代", Iw(3, d.passes), "次: "),
                         rec("由式(6.2.19-1)、(6.2.19-2)迭代", Iw(3, d.passes), R"(次,\ 两式所得)")),
                   onSheetOnly({wall::kAs}), words("", "相差不大于"), onSheetOnly({Fw(4, 2, kWallAreaTolerance), "mm^2"}),
                   words("", R"(:\ )")} +
         wall::depthFound(s.xi * in.h0, s.xi))
            .write();
    } else if (d.kind == WallSmallDesign::Large) {
        wall::largeAtDepthLines(d, in.h0, false);
        if (d.belowTwoA) return wall::nearBarsLines(w.s, d, in, w.IH, false);
    } else if (d.kind == WallSmallDesign::NoSteel) {
        (Statement{words("不计"), wall::kAs, words(rec("迭代", Iw(3, d.passes), "次: "),
                                                    rec("时由式(6.2.19-1)迭代", Iw(3, d.passes), R"(次:\ )"))} +
         wall::depthFound(s.xi * in.h0, s.xi))
            .write();
    } else {
        wall::wholeSectionShort(s.xi, {}).write();
    }
    if (s.x < s.xi * in.h0) WR(9, R"($\xi h_0>h$,\ 受压区取$x=h=)", Fw(7, 1, s.x), R"(mm$\\[9pt])");
    if (w.zone.endDiffers() && w.zone.within(s.x) != trialInFlange) {
        // The depth found lies on the other side of h'_f than the trial of
        // the large eccentricity said ("x= 629.1mm>h"f= 500.0,受压区进入腹板"
        // had stood for a zone that settled at 481.9 mm within the end).
        (Statement{words("迭代所得")} + zoneStatement(Fw(7, 1, s.x), w.zone.within(s.x), wall::givenField(6, 1, w.HFA)))
            .write();
    }
    if (l.flange) wall::overhangWithinLine(in, s);
    wall::stressLine(in, s.xi, s.sigma, 6, 3);
    const WebBarForces web = webBarLines(webBarForces(s.xi, in.beta1, in.omega, in.fyw, in.asw, in.hsw), w.s.m.beta1,
                                         w.omega, w.s.m.fyw, w.ASW, w.HSW);
    const bool moment = d.kind != WallSmallDesign::AxialGoverns;
    s.nsw = web.nsw;
    s.msw = web.msw;
    if (moment) s.as = wallMomentBars(in, s);
    wall::concreteMomentLine(in, s, w.IB, R"($M_c=\alpha_1f_cbx(h_0-0.5x)=)", 7, 1, moment);
    WR(8, " σs=", Fw(7, 1, s.sigma), "; Nsw=", Fw(10, 0, s.nsw), " N; Msw=", Fw(9, 2, s.msw / 1.0e6), "; Mc=",
       Fw(9, 2, s.mc / 1.0e6), " kN-m");
    const Field fy = wall::givenField(4, 0, in.fy);
    if (d.kind != WallSmallDesign::AxialGoverns) {
        // N as the line needs it; the moments to the N.mm
        const Field e = wall::eccentricityField(w.s.ecc, 7, 1, in.e);
        const wall::SubstitutedLine line = wall::lineOperands(
            {{4, 0, in.fy}, {9, 0, l.n1000}}, {}, s.as, 1, [&](const std::vector<double>& v) {
                return (l.factor * v[1] * printedValue(e) - printedAt(s.mc, 0) - printedAt(s.mf, 0) -
                        printedAt(s.msw, 0)) /
                       (v[0] * (in.h0 - in.aps));
            });
        s.as = line.result;
        const Field& n = line[1];
        WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne-M_c)", l.flange ? "-M_f" : "", R"(-M_{sw}}{f^,_y(h_0-a^,_s)}=\frac{)",
           l.g, n, R"(\times)", e, "-", Fw(12, 0, s.mc), l.flange ? rec(minusOf(s.mf), Fw(12, 0, std::fabs(s.mf))) : "", minusOf(s.msw),
           Fw(11, 0, std::fabs(s.msw)), "}{", fy, R"(\times()", Fw(6, 0, in.h0), "-", Iw(4, w.IAB), ")}",
           wall::sheetAreaEnd(s.as, 8));
    } else {
        const double concrete = in.alpha1 * in.fc * in.b * s.x;
        // N, the forces to the N and f_y
        const wall::SubstitutedLine line = wall::lineOperands(
            {{4, 0, in.fy}, {9, 0, l.n1000}}, {}, s.as, 1, [&](const std::vector<double>& v) {
                return (l.factor * v[1] - printedAt(concrete, 0) - printedAt(s.nsw, 0) - printedAt(s.nf, 0)) /
                       (v[0] + printedAt(-s.sigma, 0));
            });
        s.as = line.result;
        WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(N-\alpha_1f_cbx-N_{sw})", l.flange ? "-N_f" : "",
           R"(}{f_y-\sigma_s}=\frac{)", l.g, line[1], "-", Fw(10, 0, concrete), "-", Fw(10, 0, s.nsw),
           l.flange ? rec(minusOf(s.nf), Fw(10, 0, std::fabs(s.nf))) : "", "}{", fy, "+", Fw(4, 0, -s.sigma), "}",
           wall::sheetAreaEnd(s.as, 8));
        // The moment balance then holds with room to spare.
        const double resist = s.mc + s.mf + s.msw + in.fy * s.as * (in.h0 - in.aps);
        WR(9, R"($)", l.gName, R"(Ne=)", Fw(12, 0, in.gn * in.e), R"(\leq M_c)", l.flange ? "+M_f" : "",
           R"(+M_{sw}+f^,_yA^,_s(h_0-a^,_s)=)", Fw(12, 0, resist), R"(N\bullet mm$\\[9pt])");
    }
    if (d.kind != WallSmallDesign::NoSteel) {
        // Bars that none are needed of stand out of it.
        const bool bars = d.kind != WallSmallDesign::Large || wall::needsBars(s.as);
        const double concrete = in.alpha1 * in.fc * in.b * s.x, barForce = bars ? in.fy * s.as : 0.0,
                     stressed = bars ? -s.sigma * s.as : 0.0;
        const double carried = printedSum({concrete, barForce, stressed, s.nsw, l.flange ? s.nf : 0.0}, 0, 0, 0).shown;
        WR(9, R"($\alpha_1f_cbx)", bars ? R"(+f^,_yA^,_s-\sigma_sA_s)" : "", "+N_{sw}", l.flange ? "+N_f" : "", "=",
           Fw(10, 0, concrete), bars ? wall::plusTerm(barForce, 10, 0) + wall::plusTerm(stressed, 10, 0) : "",
           wall::plusTerm(s.nsw, 10, 0), l.flange ? wall::plusTerm(s.nf, 10, 0) : "", "=", Fw(11, 0, carried),
           wall::forceRelation(carried, in.gn), l.gName, "N=", Fw(11, 0, in.gn), R"(N$\\[9pt])");
    }
    wall::briefAreaLine(s.as);
    return s.as;
}

}  // namespace

WebBarForces webBarForces(double xi, double beta1, double omega, double fyw, double asw, double hsw) {
    WebBarForces w{};
    w.xi = xi < beta1 ? xi : beta1;
    w.lowest = beta1 * (1.0 - omega);
    w.allInTension = w.xi < w.lowest;
    if (w.allInTension) {
        w.nsw = -fyw * asw;
        w.msw = -0.5 * fyw * asw * hsw;
        return w;
    }
    const double r = (w.xi - beta1) / (beta1 * omega);
    w.nsw = (1.0 + (w.xi - beta1) / (0.5 * beta1 * omega)) * fyw * asw;
    w.msw = (0.5 - r * r) * fyw * asw * hsw;
    return w;
}

double wallMomentBars(const WallSmallInput& in, const WallSmallState& s) {
    return (in.gn * in.e - s.mc - s.mf - s.msw) / (in.fy * (in.h0 - in.aps));
}

WallSmallState wallSmallStateAt(const WallSmallInput& in, double xi) {
    WallSmallState s{};
    s.xi = xi;
    const WebBarForces web = webBarForces(xi, in.beta1, in.omega, in.fyw, in.asw, in.hsw);
    s.nsw = web.nsw;
    s.msw = web.msw;
    s.x = xi * in.h0 < in.h ? xi * in.h0 : in.h;
    const double concrete = in.alpha1 * in.fc * in.b * s.x;
    s.mc = wall::rectangleMoment(in.alpha1, in.fc, in.b, s.x, in.h0);
    // GB50010-2010 6.2.18: the compressed end's overhang to the zone's depth.
    const double f = wall::CompressionZone{in.b, in.bfa, in.hfa}.overhangDepth(s.x);
    // N_f a REAL as the brief report prints it, M_f in double from it (a
    // REAL had printed M_f 1944799872. for 1144000 x 1700)
    s.nf = REAL(in.alpha1 * in.fc * (in.bfa - in.b) * f);
    s.mf = s.nf * (in.h0 - 0.5 * f);
    // GB50010-2010 6.2.8-3 within -fy' .. fy.
    double sigma = in.fy * (xi - in.beta1) / (in.xib - in.beta1);
    if (sigma > in.fy) sigma = in.fy;
    if (sigma < -in.fy) sigma = -in.fy;
    s.sigma = sigma;
    // GB50010-2010 6.2.19-2 for A_s = A's, and 6.2.19-1's resisting force.
    s.as = wallMomentBars(in, s);
    s.force = concrete + in.fy * s.as - s.sigma * s.as + s.nsw + s.nf;
    return s;
}

WallSmallDesign wallSmallDesign(const WallSmallInput& in) {
    WallSmallDesign d{WallSmallDesign::NotFound, {}, 0, false, {}};
    // Past the largest of h/h0, 2 beta_1 - xi_b and beta_1 nothing changes
    // with xi any more.
    double end = in.h / in.h0;
    if (2.0 * in.beta1 - in.xib > end) end = 2.0 * in.beta1 - in.xib;
    if (in.beta1 > end) end = in.beta1;
    auto residual = [&](double xi) { return wallSmallStateAt(in, xi).force - in.gn; };
    // Without bars: the concrete and the web bars alone.
    auto bare = [&](double xi) {
        const WallSmallState s = wallSmallStateAt(in, xi);
        return s.force - (in.fy - s.sigma) * s.as - in.gn;
    };
    // Halving a bracket [lo, hi] of f with f(lo) < 0 <= f(hi) until A_s of
    // its ends is settled.
    auto halve = [&](auto f, double lo, double hi) {
        for (int32_t n = 0; n < kWallMaxPasses; ++n) {
            const WallSmallState a = wallSmallStateAt(in, lo), b = wallSmallStateAt(in, hi);
            if (std::fabs(a.as - b.as) <= kWallAreaTolerance && (hi - lo) * in.h0 <= 0.01) break;
            ++d.passes;
            const double mid = 0.5 * (lo + hi);
            if (f(mid) < 0.0) lo = mid;
            else hi = mid;
        }
        return 0.5 * (lo + hi);
    };
    if (!(in.xib < end) || std::isnan(residual(in.xib)) || std::isnan(bare(end))) return d;
    if (residual(in.xib) >= 0.0) {
        // No small eccentricity: at xi_b, where both bars at yield cancel,
        // the section already carries N, so the zone that balances it is
        // shallower (held at xi_b, its concrete's moment had stood for more
        // than the section has).
        d.kind = WallSmallDesign::Large;
        d.at = wallSmallStateAt(in, halve(residual, 0.0, in.xib));
        if (d.at.x < 2.0 * in.aps) {
            // GB50010-2010 6.2.14 about the compression bars, the web bars
            // at x = 2a'
            d.belowTwoA = true;
            d.near = wallSmallStateAt(in, 2.0 * in.aps / in.h0);
            d.at.as = (in.gn * in.e1 - (d.near.msw - d.near.nsw * (in.h0 - in.aps))) / (in.fy * (in.h0 - in.aps));
        }
        return d;
    }
    double hi = end;
    if (bare(end) >= 0.0) {
        // The depth at which concrete and web bars alone carry N: where the
        // moment balance there asks for no bars, none are needed.
        const double x0 = halve(bare, in.xib, end);
        const WallSmallState s0 = wallSmallStateAt(in, x0);
        if (!(s0.as > 0.0)) {
            d.kind = WallSmallDesign::NoSteel;
            d.at = s0;
            return d;
        }
        hi = x0;
    } else if (residual(end) < 0.0) {
        // Even the whole section in compression with the bars of the moment
        // balance falls short of N: the force balance sets the bars.
        WallSmallState s = wallSmallStateAt(in, end);
        const double rest = s.force - (in.fy - s.sigma) * s.as;
        s.as = (in.gn - rest) / (in.fy - s.sigma);
        s.force = rest + (in.fy - s.sigma) * s.as;
        d.kind = WallSmallDesign::AxialGoverns;
        d.at = s;
        return d;
    }
    // The first change of sign from xi_b up (the largest A_s where there
    // could be more than one), then halved.
    const int32_t steps = 64;
    double lo = in.xib, top = hi;
    for (int32_t i = 1; i <= steps; ++i) {
        const double x = in.xib + (hi - in.xib) * i / steps;
        if (residual(x) >= 0.0) {
            top = x;
            break;
        }
        lo = x;
    }
    const double xi = halve(residual, lo, top);
    d.kind = WallSmallDesign::Balanced;
    d.at = wallSmallStateAt(in, xi);
    return d;
}

namespace {

// One form of GB50010-2010 6.2.18's force balance: the zone WIDTH wide
// beside the compressed end's overhang force NF (none within the flange,
// alpha_1 f_c (b'_f - b) h'_f past it).
struct DepthForm {
    bool flangeWidth;   // the rectangle b'_f wide: the zone within h'_f
    double width;
    REAL nf;
};

// GB50010-2010 6.2.19-1 with -3, A_s = A'_s at yield, the zone WIDTH wide
// beside the overhang's force NF: xi = (gamma N - (1 - 2/omega) f_yw A_sw
// - N_f) / (alpha_1 f_c width h0 + f_yw A_sw / (0.5 beta_1 omega)).
struct WebBarBalance {
    double gn, fyw, asw, omega, beta1, nf, alpha1, fc, width, h0;
};
double webBarXi(const WebBarBalance& b) {
    return (b.gn - (1.0 - 2.0 / b.omega) * b.fyw * b.asw - b.nf) /
           (b.alpha1 * b.fc * b.width * b.h0 + b.fyw * b.asw / (0.5 * b.beta1 * b.omega));
}

// The same with every web bar yielding in tension, N_sw = -f_yw A_sw:
// xi = (gamma N + f_yw A_sw - N_f) / (alpha_1 f_c width h0).
double yieldedWebXi(double gn, double fyw, double asw, double nf, double alpha1, double fc, double width, double h0) {
    return (gn + fyw * asw - nf) / (alpha1 * fc * width * h0);
}

// GB50010-2010 6.2.18 with 6.2.19-1 and -3, A_s = A'_s at yield: xi of the
// form F, and, where that leaves all the web bars in tension (xi below
// beta_1 (1 - omega), webBarForces), xi with N_sw = -f_yw A_sw. Each on
// both reports as the design worked it.
REAL formDepth(const WebBarWall& w, const DepthForm& F) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL h0 = w.s.h0, alpha1 = m.alpha1, fc = m.fc, fyw = m.fyw, beta1 = m.beta1, omega = w.omega;
    const REAL xi = webBarXi({.gn = l.gn, .fyw = fyw, .asw = w.ASW, .omega = omega, .beta1 = beta1, .nf = F.nf,
                              .alpha1 = alpha1, .fc = fc, .width = F.width, .h0 = h0});
    // the width as printed: b'_f as the caller gives it, b a whole number
    const Field width = F.flangeWidth ? wall::givenField(5, 0, F.width) : Iw(5, w.IB);
    const double widthShown = F.flangeWidth ? printedValue(width) : static_cast<double>(w.IB);
    const char* const b = F.flangeWidth ? "b^,_f" : "b";
    // f_yw, alpha_1, f_c, beta_1 (0.8 had stood for C65's 0.77), N, A_sw,
    // N_f; omega
    const wall::SubstitutedLine f = wall::lineOperands(
        {{4, 0, fyw}, {4, 2, alpha1}, {4, 1, fc}, {3, 1, beta1}, {12, 0, l.n1000}, {7, 1, w.ASW}, {9, 1, F.nf}},
        {{5, 3, omega}}, xi, 3, [&](const std::vector<double>& v) {
            return webBarXi({.gn = l.factor * v[4], .fyw = v[0], .asw = v[5], .omega = v[7], .beta1 = v[3],
                             .nf = v[6], .alpha1 = v[1], .fc = v[2], .width = widthShown, .h0 = h0});
        });
    WR(9, R"($\xi=\frac{)", l.gName, R"(N-(1-\frac{2}{\omega})f_{yw}A_{sw})",
       F.flangeWidth ? "" : R"(-\alpha_1f_c(b^,_f-b)h^,_f)", R"(}{\alpha_1f_c)", b, R"(h_0+\frac{2f_{yw}A_{sw}})",
       R"({\beta_1 \omega}}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", l.g, f[4], R"(-(1-\frac{2}{)", f[7], R"(})\times)", f[0], R"(\times)", f[5],
       F.flangeWidth ? std::string() : wall::minusTerm(f[6]), "}{", f[1], R"(\times)", f[2], R"(\times)", width, R"(\times)",
       Fw(7, 0, h0), R"(+\frac{2\times)", f[0], R"(\times)", f[5], "}{", f[3], R"(\times)", f[7], "}}=",
       Fw(5, 3, f.result), R"($\\[9pt])");
    const double lowest = beta1 * (1.0 - omega);
    if (!(xi < lowest)) return xi;
    // Above the web bars' zone: the concrete alone takes N and their tension.
    const REAL held = yieldedWebXi(l.gn, fyw, w.ASW, F.nf, alpha1, fc, F.width, h0);
    // f_yw, alpha_1, f_c, N, A_sw, N_f
    const wall::SubstitutedLine g = wall::lineOperands(
        {{4, 0, fyw}, {4, 2, alpha1}, {4, 1, fc}, {12, 0, l.n1000}, {7, 1, w.ASW}, {9, 1, F.nf}}, {}, held, 3,
        [&](const std::vector<double>& v) {
            return yieldedWebXi(l.factor * v[3], v[0], v[4], v[5], v[1], v[2], widthShown, h0);
        });
    // the sheet's xi of the concrete alone follows in its own lines
    Statement{wall::kXi, inBriefOnly({"=", Fw(5, 3, f.result)}), "<", Symbol{"β1(1-ω)", R"(\beta_1(1-\omega))"}, "=",
              Fw(5, 3, lowest), wall::wallWords(",分布筋全部受拉屈服,"), Symbol{"Nsw", "N_{sw}"}, "=-",
              Symbol{"fywAsw", "f_{yw}A_{sw}"}, words(",", ":"), inBriefOnly({wall::kXi, "=", Fw(5, 3, g.result)})}
        .write();
    WR(9, R"($\xi=\frac{)", l.gName, R"(N+f_{yw}A_{sw})", F.flangeWidth ? "" : R"(-\alpha_1f_c(b^,_f-b)h^,_f)",
       R"(}{\alpha_1f_c)", b, R"(h_0}=\frac{)", l.g, g[3], "+", g[0], R"(\times)", g[4],
       F.flangeWidth ? std::string() : wall::minusTerm(g[5]), "}{", g[1], R"(\times)", g[2], R"(\times)", width, R"(\times)",
       Fw(7, 0, h0), "}=", Fw(5, 3, g.result), R"($\\[9pt])");
    return held;
}

// The zone's depth (GB50010-2010 6.2.18): where the compressed end differs
// from the web, first as a rectangle b'_f wide; the zone within h'_f holds
// it, past h'_f the web and the overhang's force take it. INFLANGE tells
// which.
REAL relativeDepth(const WebBarWall& w, bool& inFlange) {
    inFlange = false;
    const wall::Loading& l = w.s.load;
    if (w.zone.endDiffers()) {
        const REAL xi = formDepth(w, {true, static_cast<double>(w.BFA), 0.0f});
        const double x = xi * w.s.h0;
        const Field shown = Fw(7, 1, x), hf = wall::givenField(6, 1, w.HFA);
        // At h'_f the rectangle and the flanged section are the same.
        inFlange = !(x > w.HFA);
        // the sheet says what follows
        const Statement next = inFlange ? Statement{words("", R"(,\ 按宽度)"), onSheetOnly({"b^,_f"}), words("", "的矩形截面计算")}
                                        : Statement{words("", R"(,\ 重新计算)"), onSheetOnly({R"(\xi)"})};
        (zoneStatement(shown, inFlange, hf) + next).write();
        if (inFlange) return xi;
    }
    return formDepth(w, {false, static_cast<double>(w.IB), l.nf});
}

// M'_sw over h_sw = h0 - a' at x = 2a': 6.2.19-4's form with a' / h_sw =
// (1 - omega) / omega, omega with the places the line needs (0.889 had
// given 160.68 for 160.65 kN.m), beta_1 as the code gives it.
double wholeWebMoment(const WebBarWall& w) {
    const wall::Materials& m = w.s.m;
    const REAL beta1 = m.beta1, fyw = m.fyw, omega = w.omega;
    const REAL a = (2.0f - beta1) / beta1, r = (1.0f - omega) / omega;
    // beta_1, f_yw, h_sw, A_sw; omega
    const wall::SubstitutedLine f = wall::lineOperands(
        {{4, 2, beta1}, {4, 0, fyw}, {6, 0, w.HSW}, {7, 1, w.ASW}}, {{5, 3, omega}},
        (0.5f - a * a * r * r) * fyw * w.ASW * w.HSW / 1.0e6, 2,
        [&](const std::vector<double>& v) {
            const double p = (2.0 - v[0]) / v[0], q = (1.0 - v[4]) / v[4];
            return (0.5 - p * p * q * q) * v[1] * v[3] * v[2] / 1.0e6;
        });
    WR(9, R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()", R"(\frac{1-\omega}{\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])");
    WR(9, R"(\indent$=[0.5-(\frac{2-)", f[0], "}{", wall::givenField(4, 1, beta1), R"(})^2(\frac{1-)", f[4], "}{", f[4],
       R"(})^2]\times)", f[1], R"(\times)", f[3], R"(\times)", f[2], "=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    return f.result * 1.0e6;
}

// x < 2a': the compression bars short of yield, A_s by the moments about
// them (GB50010-2010 6.2.14) with the web bars' moment M'_sw about them at
// x = 2a'. Over h_sw = h0 - a' that is 6.2.19-4's form with a' / h_sw =
// (1 - omega) / omega; over any other zone M_sw - N_sw (h0 - a'), each by
// webBarForces.
REAL shortOfYield(const WebBarWall& w, const REAL& xi, const REAL& x) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const wall::Eccentricity& ecc = w.s.ecc;
    const REAL h0 = w.s.h0, beta1 = m.beta1, fyw = m.fyw, omega = w.omega;
    Statement{"x=", Fw(6, 1, x), wall::kLengthUnit, Symbol{"<2a\"=", "<2a^,="}, Iw(4, 2 * w.IAB), wall::kLengthUnit,
              wall::kThen, wall::kXi, "=", Fw(5, 3, xi), kLeq, wall::kXib, wall::wallWords(",是大偏心受压")}
        .write();
    const double e1 = wall::nearEccentricityLine(ecc, w.IH, w.IAB, false);
    const WebBarForces web = webBarForces(2.0 * w.IAB / h0, beta1, omega, fyw, w.ASW, w.HSW);
    const bool wholeWeb = w.HSW == static_cast<REAL>(h0 - w.IAB) && !web.allInTension && web.xi == 2.0 * w.IAB / h0;
    double msw1;
    if (wholeWeb) {
        msw1 = wholeWebMoment(w);
    } else {
        WR(9, R"($M^,_{sw}=M_{sw}-N_{sw}(h_0-a^,_s)$,\ $N_{sw}$、$M_{sw}$按$\xi=2a^,_s/h_0=)", Fw(6, 3, web.xi),
           R"($\\[9pt])");
        const WebBarForces shown = webBarLines(web, beta1, omega, fyw, w.ASW, w.HSW);
        // M_sw and N_sw as their lines give them, to the N.mm and the N
        const wall::SubstitutedLine f = wall::lineOperands(
            {}, {{12, 0, shown.msw}, {10, 0, shown.nsw}}, (shown.msw - shown.nsw * (h0 - w.IAB)) / 1.0e6, 2,
            [&](const std::vector<double>& v) { return (v[0] - v[1] * (h0 - w.IAB)) / 1.0e6; });
        msw1 = f.result * 1.0e6;
        WR(9, R"($M^,_{sw}=)", f[0], minusOf(shown.nsw), Fw(f[1].w, f[1].d, std::fabs(shown.nsw)), R"(\times()",
           Fw(6, 0, h0), "-", Iw(4, w.IAB), ")=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    }
    WR(9, R"($A_s=\frac{)", l.gName, R"(Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
    const Field e1Field = wall::eccentricityField(ecc, 7, 1, e1);
    // f_y; N
    const wall::SubstitutedLine f = wall::lineOperands({{4, 0, m.fy}, {9, 0, l.n1000}}, {},
                                                       (l.gn * e1 - msw1) / ((h0 - w.IAB) * m.fy), 1,
                                                    [&](const std::vector<double>& v) {
                                                        return (l.factor * v[1] * printedValue(e1Field) -
                                                                printedAt(msw1, 0)) /
                                                               (v[0] * (h0 - w.IAB));
                                                    });
    WR(9, R"(=\frac{)", l.g, f[1], R"(\times)", e1 < 0.0 ? rec("(", e1Field, ")") : rec(e1Field), minusOf(msw1),
       Fw(12, 0, std::fabs(msw1)), "}{", f[0], R"(\times()", Fw(6, 0, h0), "-", Iw(4, w.IAB), ")}",
       wall::sheetAreaEnd(f.result, 8));
    return f.result;
}

// Large eccentricity, GB50010-2010 6.2.19-2: A_s by the moments about the
// far bars, M_c by 6.2.18 (a rectangle b'_f wide where the zone stays
// within the flange, INFLANGE, the web and the overhang past it); xi
// and omega with the places the lines need (xi 0.213 had given M_c 1964.93
// for 1968.90 kN.m).
REAL largeEccentricity(const WebBarWall& w, const REAL& xi, const REAL& x, bool inFlange) {
    const wall::Materials& m = w.s.m;
    const wall::Loading& l = w.s.load;
    const REAL h0 = w.s.h0, alpha1 = m.alpha1, fc = m.fc;
    WR(8, " x=", Fw(6, 1, x), " mm; ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
    WebBarForces web = webBarForces(xi, m.beta1, w.omega, m.fyw, w.ASW, w.HSW);
    if (web.allInTension) {
        web = webBarLines(web, m.beta1, w.omega, m.fyw, w.ASW, w.HSW);
    } else {
        // beta_1, f_yw, h_sw, A_sw; xi, omega
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 2, m.beta1}, {4, 0, m.fyw}, {7, 0, w.HSW}, {7, 1, w.ASW}}, {{5, 3, xi}, {5, 3, w.omega}},
            web.msw / 1.0e6, 2, [&](const std::vector<double>& v) {
                const double r = (v[4] - v[0]) / (v[0] * v[5]);
                return (0.5 - r * r) * v[1] * v[3] * v[2] / 1.0e6;
            });
        web.msw = f.result * 1.0e6;
        WR(9, R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2])", R"(f_{yw}A_{sw}h_{sw}$\\[9pt])");
        WR(9, R"(\indent$=[0.5-(\frac{)", f[4], "-", f[0], "}{", wall::givenField(4, 1, m.beta1), R"(\times)", f[5],
           R"(})^2]\times)", f[1], R"(\times)", f[3], R"(\times)", f[2], "=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    }
    // GB50010-2010 6.2.18's M_c at x = xi h0; each line's from the xi it
    // prints (and b'_f, h'_f as given), in the form it prints
    double mc = wall::zoneMoment(w.zone, alpha1, fc, xi * h0, h0);
    const auto redoneAt = [&](double a1, double f, double bfa, double hfa, double xiShown) {
        return wall::zoneMoment({static_cast<double>(w.IB), bfa, hfa}, a1, f, xiShown * h0, h0) / 1.0e6;
    };
    if (!l.flange) WR(8, " Msw=", Fw(13, 0, web.msw), " N·mm");
    if (!w.zone.endDiffers()) {
        // alpha_1, f_c; xi
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 2, alpha1}, {4, 1, fc}}, {{5, 3, xi}}, mc / 1.0e6, 2,
            [&](const std::vector<double>& v) { return redoneAt(v[0], v[1], w.IB, 0.0, v[2]); });
        mc = f.result * 1.0e6;
        WR(9, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])");
        WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times)", f[2], R"(\times(1-0.5\times)", f[2], R"()\times)",
           Iw(5, w.IB), R"(\times)", Fw(5, 0, h0), "^2=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    } else if (inFlange) {
        // GB50010-2010 6.2.18: within h'_f a rectangle b'_f wide. alpha_1,
        // f_c, b'_f; xi
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 2, alpha1}, {4, 1, fc}, {5, 0, w.BFA}}, {{5, 3, xi}}, mc / 1.0e6, 2,
            [&](const std::vector<double>& v) {
                return redoneAt(v[0], v[1], v[2], std::numeric_limits<double>::infinity(), v[3]);
            });
        mc = f.result * 1.0e6;
        WR(9, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)b^,_fh^2_0$\\[9pt])");
        WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times)", f[3], R"(\times(1-0.5\times)", f[3], R"()\times)",
           f[2], R"(\times)", Fw(5, 0, h0), "^2=", Fw(9, 2, f.result), R"(kN\bullet m$\\[9pt])");
    } else {
        // Past h'_f: the web and the overhang, each with its moment.
        // alpha_1, f_c, b'_f, h'_f; xi
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 2, alpha1}, {4, 1, fc}, {5, 0, w.BFA}, {6, 1, w.HFA}}, {{5, 3, xi}}, mc / 1.0e6, 2,
            [&](const std::vector<double>& v) { return redoneAt(v[0], v[1], v[2], v[3], v[4]); });
        mc = f.result * 1.0e6;
        WR(9, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
        WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times)", f[4], R"(\times(1-0.5\times)", f[4], R"()\times)",
           Iw(5, w.IB), R"(\times)", Fw(5, 0, h0), "^2+", f[0], R"(\times)", f[1], R"(\times()", f[2], "-", Iw(4, w.IB),
           R"()\times)", f[3], R"(\times()", Fw(5, 0, h0), R"(-0.5\times)", f[3], ")=", Fw(9, 2, f.result),
           R"(kN\bullet m$\\[9pt])");
    }
    WR(8, " Msw=", Fw(9, 2, web.msw / 1.0e6), "; Mc=", Fw(9, 2, mc / 1.0e6), " kN-m");
    WR(9, R"($A_s=A^,_s=\frac{)", l.gName, R"(Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])");
    double as = (l.gn * w.s.ecc.e - mc - web.msw) / ((h0 - w.IAB) * m.fy);
    if (!l.seismic) {
        const Field e = wall::eccentricityField(w.s.ecc, 7, 1, w.s.ecc.e);
        // f_y; N
        const wall::SubstitutedLine f = wall::lineOperands(
            {{4, 0, m.fy}, {9, 0, l.n1000}}, {}, as, 1, [&](const std::vector<double>& v) {
                return (l.factor * v[1] * printedValue(e) - printedAt(mc, 0) - printedAt(web.msw, 0)) /
                       (v[0] * (h0 - w.IAB));
            });
        as = f.result;
        WR(9, R"(\indent$=\frac{)", l.g, f[1], R"(\times)", e, "-", Fw(12, 0, mc), minusOf(web.msw),
           Fw(11, 0, std::fabs(web.msw)), "}{", f[0], R"(\times()", Fw(5, 0, h0), "-", Iw(3, w.IAB), ")}",
           wall::sheetAreaEnd(as, 7));
    }
    wall::briefAreaLine(as);
    return as;
}

// Small eccentricity, GB50010-2010 6.2.19: the depth at which the force and
// the moment balance hold together (the iteration had stopped where x moved
// by 50 mm or less: 4636.0 for 4694.3 mm2). Refuses where none does.
REAL smallEccentricity(const WebBarWall& w, const REAL& xi, bool trialInFlange, int32_t& KERR) {
    const wall::Materials& m = w.s.m;
    (wall::smallVerdict(Fw(5, 3, xi), {}, Fw(5, 3, m.xib)) + Statement{words("", R"(,\ 以下迭代求解)")}).write();
    const WallSmallInput in = wall::smallInput(w.s, w.IB, w.IH, w.IAB, w.BFA, w.HFA, w.ASW, w.HSW, w.omega);
    const WallSmallDesign d = wallSmallDesign(in);
    REAL as = 0.0f;
    if (wall::notFound(d, as, KERR)) return as;
    as = wall::leastEndBarsGovern(w.s.least, smallEccentricityLines(w, d, in, trialInFlange), w.s.flangedEnd, KERR);
    return wall::outOfPlaneAxial(m, w.ISS, w.ISW, w.s.sec.ac, w.ASW, w.s.load, as, d.kind != WallSmallDesign::Large,
                                 KERR);
}

}  // namespace

void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS) {
    int32_t kerr = kWallDesigned;
    WALLCM(ALPHA1, GAMMA0, IB, IH, BF, HF, BFA, HFA, HSW, ICS, ISS, ISW, IA, IAB, KGRADE, ASW, RHOSW, XM, XN, AS,
           kerr);
}

void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS,
            int32_t& KERR) {
    KERR = kWallDesigned;
    const wall::Arguments args{GAMMA0, KGRADE, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, XM, XN};
    // The web bars no more than the concrete they lie in.
    const Argument ratio{"分布筋配筋率ρsw(%)", R"(分布筋配筋率$\rho_{sw}$(\%))"};
    const ArgumentCheck c("WALLCM", wall::argumentTable(args, {
        {{"分布筋区段高hsw", R"(分布筋区段高$h_{sw}$)"}, HSW, webZone(IH, IA, IAB)},
        {ratio, RHOSW, rule::atLeast(0.0f)},
        {ratio, RHOSW, rule::where([](const REAL& r) { return !(r > 100.0f); }, {"不应大于100", "不应大于$100$"})},
    }));
    if (wall::argumentsRefused(c, AS, KERR)) return;
    // JGJ 3-2010 7.2.15-16: the boundary zone of a wall end without flange.
    if (IB >= BF) {
        const int32_t length = IB > 400 ? IB : 400;
        const REAL azd = static_cast<double>(IB) * length;
        Statement{words("高规7.2.15-16阴影面积"), Symbol{"AZD", "A_c"}, "=", Fw(9, 0, azd), wall::kAreaUnit}.write();
    }
    ASW = IB * (RHOSW * 0.01f * HSW);
    const std::optional<wall::Setup> set = wall::setUp(args, false, ALPHA1, AS, KERR);
    if (!set) return;
    const wall::Setup& s = *set;
    const WebBarWall w{s, IB, IH, ISS, ISW, IAB, BFA, HFA, HSW, ASW, HSW / s.h0, wall::compressionZone(IB, BFA, HFA)};
    bool inFlange = false;
    const REAL xi = relativeDepth(w, inFlange);
    const REAL x = xi * s.h0;
    wall::byEccentricity(xi < 2 * static_cast<double>(IAB) / s.h0, xi, s.m.xib,
                         {[&] { return wall::leastEndBarsGovern(s.least, shortOfYield(w, xi, x), s.flangedEnd, KERR); },
                          [&] {
                              return wall::leastEndBarsGovern(s.least, largeEccentricity(w, xi, x, inFlange),
                                                              s.flangedEnd, KERR);
                          },
                          [&] { return smallEccentricity(w, xi, inFlange, KERR); }},
                         AS, KERR);
}

}  // namespace woj
