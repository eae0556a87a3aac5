#include <cmath>
#include <limits>
#include <string>

#include "members/wall.h"
#include "members/wallshare.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// GB50010-2010 6.2.19-4: moment of the distributed web bars about the
// tension bars at relative depth xi.
REAL webBarMoment(const REAL& xi, const REAL& beta1, const REAL& omega, const REAL& fyw, const REAL& asw,
                  const REAL& hsw) {
    const REAL r = (xi - beta1) / (beta1 * omega);
    return (0.5f - r * r) * fyw * asw * hsw;
}

// The sign piece before a magnitude: "-" for a positive term subtracted,
// "+" when the term itself is negative.
const char* minusOf(const REAL& v) { return v < 0.0f ? "+" : "-"; }

// The sheet's sum piece: "+" and the value, or "-" and its magnitude.
std::string signed_(const REAL& v, int w, int d) {
    return rec(v < 0.0f ? "-" : "+", Fw(w, d, std::fabs(static_cast<double>(v))));
}

// Both reports of the small eccentricity: the rules used, the depth found,
// and at that depth every term of the moment balance (which gives A_s) and
// of the force balance (which the depth satisfies).
void smallEccentricityLines(const WallSmallDesign& d, const WallSmallInput& in, double eShown, int32_t IB,
                            int32_t IAB, const std::string& g, const char* gName, const REAL& n1000, bool flange) {
    const WallSmallState& s = d.at;
    WR(9, R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$,\ $-f_y\leq\sigma_s\leq f_y$（式6.2.8-3）;\ )",
       R"($\xi>\beta_1$时$N_{sw}$、$M_{sw}$按$\xi=\beta_1$计算（第6.2.19条）\\[9pt])");
    if (d.kind == WallSmallDesign::Balanced) {
        WR(9, "由式(6.2.19-1)、(6.2.19-2)迭代", Iw(3, d.passes), R"(次,\ 两式所得$A_s$相差不大于$)",
           Fw(4, 2, kWallAreaTolerance), R"(mm^2$:\ $x=)", Fw(7, 1, s.xi * in.h0), R"(mm,\ \xi=)", Fw(6, 3, s.xi),
           R"($\\[9pt])");
        WR(8, " 迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.xi * in.h0), "mm; ξ=", Fw(6, 3, s.xi));
    } else if (d.kind == WallSmallDesign::NoSteel) {
        WR(9, R"(不计$A_s$时由式(6.2.19-1)迭代)", Iw(3, d.passes), R"(次:\ $x=)", Fw(7, 1, s.xi * in.h0),
           R"(mm,\ \xi=)", Fw(6, 3, s.xi), R"($\\[9pt])");
        WR(8, " 不计As迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.xi * in.h0), "mm; ξ=", Fw(6, 3, s.xi));
    } else {
        WR(9, R"(受压区达全截面仍不足以平衡轴力:\ $\xi=)", Fw(6, 3, s.xi), R"($,\ $\sigma_s=-f_y$,\ 按轴力平衡求$A_s$\\[9pt])");
        WR(8, " 全截面受压仍不足以平衡轴力: ξ=", Fw(6, 3, s.xi), "; σs=-fy,按轴力平衡求As");
    }
    if (s.x < s.xi * in.h0) WR(9, R"($\xi h_0>h$,\ 受压区取$x=h=)", Fw(7, 1, s.x), R"(mm$\\[9pt])");
    const double xiw = s.xi < in.beta1 ? s.xi : in.beta1;
    WR(9, R"($\sigma_s=)", Fw(4, 0, in.fy), R"(\times\frac{)", Fw(6, 3, s.xi), "-", Fw(4, 2, in.beta1), "}{",
       Fw(5, 3, in.xib), "-", Fw(4, 2, in.beta1), "}", (std::fabs(s.sigma) < in.fy ? "=" : R"(\Rightarrow)"),
       Fw(7, 1, s.sigma), R"(N/mm^2$\\[9pt])");
    WR(9, R"($N_{sw}=(1+\frac{\xi-\beta_1}{0.5\beta_1\omega})f_{yw}A_{sw}=(1+\frac{)", Fw(6, 3, xiw), "-",
       Fw(4, 2, in.beta1), R"(}{0.5\times)", Fw(4, 2, in.beta1), R"(\times)", Fw(5, 3, in.omega), R"(})\times)",
       Fw(4, 0, in.fyw), R"(\times)", Fw(7, 1, in.asw), "=", Fw(10, 0, s.nsw), R"(N$\\[9pt])");
    WR(9, R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}=[0.5-(\frac{)", Fw(6, 3, xiw), "-",
       Fw(4, 2, in.beta1), "}{", Fw(4, 2, in.beta1), R"(\times)", Fw(5, 3, in.omega), R"(})^2]\times)",
       Fw(4, 0, in.fyw), R"(\times)", Fw(7, 1, in.asw), R"(\times)", Fw(6, 0, in.hsw), "=", Fw(9, 2, s.msw / 1.0e6),
       R"(kN\bullet m$\\[9pt])");
    WR(9, R"($M_c=\alpha_1f_cbx(h_0-0.5x)=)", Fw(4, 2, in.alpha1), R"(\times)", Fw(4, 1, in.fc), R"(\times)",
       Iw(5, IB), R"(\times)", Fw(7, 1, s.x), R"(\times()", Fw(6, 0, in.h0), R"(-0.5\times)", Fw(7, 1, s.x), ")=",
       Fw(9, 2, s.mc / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " σs=", Fw(7, 1, s.sigma), "; Nsw=", Fw(10, 0, s.nsw), " N; Msw=", Fw(9, 2, s.msw / 1.0e6), "; Mc=",
       Fw(9, 2, s.mc / 1.0e6), " kN-m");
    const std::string mfSym = flange ? "-M_f" : "", nfSym = flange ? "+N_f" : "";
    const std::string mfVal = flange ? rec("-", Fw(12, 0, in.mf)) : "";
    if (d.kind != WallSmallDesign::AxialGoverns) {
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-M_c)", mfSym, R"(-M_{sw}}{f^,_y(h_0-a^,_s)}=\frac{)", g,
           Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown), "-", Fw(12, 0, s.mc), mfVal, minusOf(s.msw),
           Fw(11, 0, std::fabs(s.msw)), "}{", Fw(4, 0, in.fy), R"(\times()", Fw(6, 0, in.h0), "-", Iw(4, IAB), ")}",
           wall::sheetAreaEnd(s.as, 8));
    } else {
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(N-\alpha_1f_cbx-N_{sw})", flange ? "-N_f" : "",
           R"(}{f_y-\sigma_s}=\frac{)", g,
           Fw(9, 0, n1000), "-", Fw(10, 0, s.force - (in.fy - s.sigma) * s.as - s.nsw - in.nf), "-",
           Fw(10, 0, s.nsw), flange ? rec("-", Fw(10, 0, in.nf)) : "", "}{", Fw(4, 0, in.fy), "+",
           Fw(4, 0, -s.sigma), "}", wall::sheetAreaEnd(s.as, 8));
        // The moment balance then holds with room to spare.
        const double resist = s.mc + in.mf + s.msw + in.fy * s.as * (in.h0 - in.aps);
        WR(9, R"($)", gName, R"(Ne=)", Fw(12, 0, in.gn * in.e), R"(\leq M_c)", flange ? "+M_f" : "",
           R"(+M_{sw}+f^,_yA^,_s(h_0-a^,_s)=)", Fw(12, 0, resist), R"(N\bullet mm$\\[9pt])");
    }
    if (d.kind != WallSmallDesign::NoSteel) {
        const double concrete = in.alpha1 * in.fc * in.b * s.x;
        WR(9, R"($\alpha_1f_cbx+f^,_yA^,_s-\sigma_sA_s+N_{sw})", nfSym, "=", Fw(10, 0, concrete),
           signed_(in.fy * s.as, 10, 0), signed_(-s.sigma * s.as, 10, 0), signed_(s.nsw, 10, 0),
           flange ? rec("+", Fw(10, 0, in.nf)) : "", "=",
           Fw(11, 0, printedSum({concrete, in.fy * s.as, -s.sigma * s.as, s.nsw, flange ? in.nf : 0.0}, 0, 0, 0).shown),
           R"(N\approx)", gName, "N=", Fw(11, 0, in.gn), R"(N$\\[9pt])");
    }
    wall::briefAreaLine(s.as);
}

}  // namespace

WallSmallState wallSmallStateAt(const WallSmallInput& in, double xi) {
    WallSmallState s{};
    s.xi = xi;
    // GB50010-2010 6.2.19-3 and -4, with xi = beta_1 where xi passes it.
    const double xw = xi < in.beta1 ? xi : in.beta1;
    const double r = (xw - in.beta1) / (in.beta1 * in.omega);
    s.nsw = (1.0 + (xw - in.beta1) / (0.5 * in.beta1 * in.omega)) * in.fyw * in.asw;
    s.msw = (0.5 - r * r) * in.fyw * in.asw * in.hsw;
    s.x = xi * in.h0 < in.h ? xi * in.h0 : in.h;
    const double concrete = in.alpha1 * in.fc * in.b * s.x;
    s.mc = concrete * (in.h0 - 0.5 * s.x);
    // GB50010-2010 6.2.8-3 within -fy' .. fy.
    double sigma = in.fy * (xi - in.beta1) / (in.xib - in.beta1);
    if (sigma > in.fy) sigma = in.fy;
    if (sigma < -in.fy) sigma = -in.fy;
    s.sigma = sigma;
    // GB50010-2010 6.2.19-2 for A_s = A's, and 6.2.19-1's resisting force.
    s.as = (in.gn * in.e - s.mc - in.mf - s.msw) / (in.fy * (in.h0 - in.aps));
    s.force = concrete + in.fy * s.as - s.sigma * s.as + s.nsw + in.nf;
    return s;
}

WallSmallDesign wallSmallDesign(const WallSmallInput& in) {
    WallSmallDesign d{WallSmallDesign::NotFound, {}, 0};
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
    double hi = end;
    if (bare(end) >= 0.0) {
        // The depth at which concrete and web bars alone carry N: where the
        // moment balance there asks for no bars, none are needed.
        const double x0 = bare(in.xib) >= 0.0 ? in.xib : halve(bare, in.xib, end);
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
    if (residual(in.xib) >= 0.0) {
        d.kind = WallSmallDesign::Balanced;
        d.at = wallSmallStateAt(in, in.xib);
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
    ArgumentCheck check("WALLCM");
    wall::checkArguments(check, {GAMMA0, KGRADE, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, XM, XN});
    const Argument zone{"分布筋区段高hsw", R"(分布筋区段高$h_{sw}$)"};
    check.above(zone, HSW, 0.0f);
    // The web bars lie between the end bars: h_sw at most h0 - a'   // GB50010-2010 6.2.19
    const int32_t room = IH - IA - IAB;
    if (room > 0 && HSW > 0.0f && std::isfinite(static_cast<float>(HSW))) {
        const std::string r = std::to_string(room);
        check.require(!(HSW > room), zone, HSW, {"不应大于h0-a'=" + r, R"(不应大于$h_0-a^,_s=)" + r + "$"});
    }
    check.atLeast({"分布筋配筋率ρsw(%)", R"(分布筋配筋率$\rho_{sw}$(\%))"}, RHOSW, 0.0f);
    if (wall::refuseArguments(check, AS, KERR)) return;
    const REAL h0 = static_cast<double>(IH - IA);

    // JGJ 3-2010 7.2.15-16: the boundary zone of a wall end without flange.
    if (IB >= BF) {
        const int32_t length = IB > 400 ? IB : 400;
        const REAL azd = static_cast<double>(IB) * length;
        WR(8, " 高规7.2.15-16阴影面积AZD=", Fw(9, 0, azd), " mm^2");
        WR(9, "高规7.2.15-16阴影面积$A_c=", Fw(9, 0, azd), R"(mm^2$\\[9pt])");
    }

    const REAL omega = HSW / h0;
    ASW = IB * (RHOSW * 0.01f * HSW);
    const wall::Materials m = wall::materials(ICS, ISS, ISW);
    const REAL alpha1 = m.alpha1, beta1 = m.beta1, fc = m.fc, fy = m.fy, fyw = m.fyw, xib = m.xib;
    ALPHA1 = alpha1;

    const wall::Section sec = wall::section(IB, IH, BF, HF, BFA, HFA);
    WR(8, " Ac=", Fw(11, 0, sec.ac), "mm^2; 截面等效Be=", Fw(7, 0, sec.be), "mm");
    if (wall::noCompression(XN, AS, KERR)) return;
    wall::axialRatioLines(m, KGRADE, sec.ac, XN);
    const wall::LeastEndBars least = wall::leastEndBars(KGRADE, IB);
    const bool flangedEnd = IB < BF || IB < BFA;

    const wall::Eccentricity ecc = wall::eccentricity(XM, XN, IH, IAB);
    WR(8, " 偏心距e=", Fw(10, 1, ecc.eShown), "mm; e0,ea=", Fw(10, 1, ecc.e0), Fw(10, 1, ecc.ea), " mm");
    WR(9, "$e_i=e_0+e_a=", Fw(7, 1, ecc.e0), "+", Fw(7, 1, ecc.ea), "=", Fw(7, 1, ecc.eiShown), R"(mm$\\[9pt])");
    WR(9, "$e=e_i+h/2-a^,_s=", Fw(7, 1, ecc.eiShown), "+", Iw(7, IH), "/2-", Iw(4, IAB), "=", Fw(7, 1, ecc.eShown),
       R"(mm$\\[9pt])");

    const wall::Loading load = wall::loading(m, IB, BFA, HFA, GAMMA0, KGRADE, XN);
    const auto& [flange, nf, seismic, gn, g, gName, n1000] = load;

    // GB50010-2010 6.2.19-1 and -3 with As = A's at yield.
    const REAL xi = (gn - (1.0f - 2.0f / omega) * fyw * ASW - nf) /
                    (alpha1 * fc * IB * h0 + fyw * ASW / (0.5f * beta1 * omega));
    WR(9, R"($\xi=\frac{)", gName, R"(N-(1-\frac{2}{\omega})f_{yw}A_{sw}-)",
       R"(\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0+\frac{2f_{yw}A_{sw}})", R"({\beta_1 \omega}}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", g, Fw(12, 0, n1000), R"(-(1-\frac{2}{)", Fw(5, 3, omega), R"(})\times)",
       Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "-", Fw(9, 1, nf), "}{", Fw(4, 2, alpha1), R"(\times)",
       Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)", Fw(7, 0, h0), R"(+\frac{2\times)", Fw(4, 0, fyw),
       R"(\times)", Fw(7, 1, ASW), "}{", Fw(3, 1, beta1), R"(\times)", Fw(5, 3, omega), "}}=", Fw(5, 3, xi),
       R"($\\[9pt])");
    const REAL x = xi * h0;

    if (xi < 2 * IAB / h0) {
        // Compression bars short of yield: moments about them.
        WR(8, " x=", Fw(6, 1, x), " mm<2a\"=", Iw(4, 2 * IAB), " mm; ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
        WR(9, "$x=", Fw(6, 1, x), "mm<2a^,=", Iw(4, 2 * IAB), R"(mm,\ \xi=)", Fw(5, 3, xi),
           R"(\leq\xi_b$,\ 是大偏心受压\\[9pt])");
        const REAL e1 = ecc.ei - IH / 2.0f + IAB;
        const double e1Shown = ecc.eiShown - IH / 2.0 + IAB;
        WR(9, "$e^,=e_i-h/2+a^,_s=", Fw(7, 1, ecc.eiShown), "-", Iw(7, IH), "/2+", Iw(4, IAB), "=", Fw(7, 1, e1Shown),
           R"(mm$\\[9pt])");
        const REAL a = (2.0f - beta1) / beta1, w = (1.0f - omega) / omega;
        const REAL msw1 = (0.5f - a * a * w * w) * fyw * ASW * HSW;
        WR(9, R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()",
           R"(\frac{1-\omega}{\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])");
        WR(9, R"(\indent$=[0.5-(\frac{2-)", Fw(4, 2, beta1), "}{", Fw(4, 1, beta1), R"(})^2(\frac{1-)",
           Fw(5, 3, omega), "}{", Fw(5, 3, omega), R"(})^2]\times)", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW),
           R"(\times)", Fw(6, 0, HSW), "=", Fw(9, 2, msw1 / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        AS = (gn * e1 - msw1) / ((h0 - IAB) * fy);
        WR(9, R"($A_s=\frac{)", gName, R"(Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
        WR(9, R"(=\frac{)", g, Fw(9, 0, n1000), R"(\times)",
           e1Shown < 0.0 ? rec("(", Fw(7, 1, e1Shown), ")") : rec(Fw(7, 1, e1Shown)), minusOf(msw1),
           Fw(12, 0, std::fabs(static_cast<double>(msw1))), "}{", Fw(4, 0, fy), R"(\times()", Fw(6, 0, h0), "-",
           Iw(4, IAB), ")}", wall::sheetAreaEnd(AS, 8));
        AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
    } else if (xi <= xib) {
        // Large eccentricity, GB50010-2010 6.2.19-2.
        WR(8, " x=", Fw(6, 1, x), " mm; ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
        WR(9, R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2])", R"(f_{yw}A_{sw}h_{sw}$\\[9pt])");
        const REAL msw = webBarMoment(xi, beta1, omega, fyw, ASW, HSW);
        WR(9, R"(\indent$=[0.5-(\frac{)", Fw(5, 3, xi), "-", Fw(4, 2, beta1), "}{", Fw(4, 1, beta1), R"(\times)",
           Fw(5, 3, omega), R"(})^2]\times)", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), R"(\times)",
           Fw(7, 0, HSW), "=", Fw(9, 2, msw / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        REAL mc = alpha1 * fc * IB * h0 * h0 * xi * (1.0f - 0.5f * xi);
        if (!flange) {
            WR(8, " Msw=", Fw(13, 0, msw), " N·mm");
            WR(9, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(5, 3, xi),
               R"(\times(1-0.5\times)", Fw(5, 3, xi), R"()\times)", Iw(5, IB), R"(\times)", Fw(5, 0, h0), "^2=",
               Fw(9, 2, mc / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        } else if (x > HFA) {
            mc = mc + alpha1 * fc * (BFA - IB) * HFA * (h0 - HFA / 2.0f);
        }
        WR(8, " Msw=", Fw(9, 2, msw / 1.0e6f), "; Mc=", Fw(9, 2, mc / 1.0e6f), " kN-m");
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])");
        AS = (gn * ecc.e - mc - msw) / ((h0 - IAB) * fy);
        if (!seismic)
            WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, ecc.eShown), "-", Fw(12, 0, mc),
               minusOf(msw), Fw(11, 0, std::fabs(static_cast<double>(msw))), "}{", Fw(4, 0, fy), R"(\times()",
               Fw(5, 0, h0), "-", Iw(3, IAB), ")}", wall::sheetAreaEnd(AS, 7));
        wall::briefAreaLine(AS);
        AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
    } else if (xi > xib) {
        // Small eccentricity, GB50010-2010 6.2.19: the depth at which the
        // force and the moment balance hold together (the iteration had
        // stopped where x moved by 50 mm or less: 4636.0 for 4694.3 mm2).
        const REAL mf = flange ? REAL(alpha1 * fc * (BFA - IB) * HFA * (h0 - 0.5f * HFA)) : REAL(0.0f);
        WR(9, R"($\xi>\xi_b=)", Fw(5, 3, xib), R"($,\ 是小偏心受压,\ 以下迭代求解\\[9pt])");
        WR(8, " ξ=", Fw(5, 3, xi), "＞ξb,是小偏心受压");
        const WallSmallInput in{gn, ecc.e, alpha1, fc, static_cast<double>(IB), static_cast<double>(IH), h0,
                                static_cast<double>(IAB), fy, fyw, ASW, HSW, omega, beta1, xib, nf, mf};
        const WallSmallDesign d = wallSmallDesign(in);
        if (d.kind == WallSmallDesign::NotFound) {
            wall::refuse(rec(" 迭代", Iw(3, d.passes), "次未求得x,未求出A\"s"),
                         rec("迭代", Iw(3, d.passes), R"(次未求得$x$,\ 未求出$A^,_s$\\[9pt])"), AS, KERR);
            return;
        }
        smallEccentricityLines(d, in, ecc.eShown, IB, IAB, g, gName, n1000, flange);
        AS = wall::leastEndBarsGovern(least, static_cast<double>(d.at.as), flangedEnd, KERR);
        AS = wall::outOfPlaneAxial(m, ISS, ISW, sec.ac, ASW, load, AS, KERR);
    } else {
        // xi (or xi_b) is not a number: no case applies.
        wall::refuse(rec(" ξ=", Fw(5, 3, xi), "; ξb=", Fw(5, 3, xib), ",无法判别大小偏心,未求出A\"s"),
                     rec(R"($\xi=)", Fw(5, 3, xi), R"(,\ \xi_b=)", Fw(5, 3, xib),
                         R"($,\ 无法判别大小偏心,\ 未求出$A^,_s$\\[9pt])"),
                     AS, KERR);
    }
}

}  // namespace woj
