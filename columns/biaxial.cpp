#include "columns/biaxial.h"

#include <cmath>
#include <limits>

#include "columns/refusal.h"
#include "columns/secondorder.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// Moments at or below these (kN·m) are left unconverted: they count as
// none. Their ratio is the one of the end moments as given.
constexpr float kNoMomentX = 0.00001f;
constexpr float kNoMomentY = 0.001f;

// GB50010-2010 6.2.4: ηns = 1 + (lc/h)² ζc / (1300 (M2/N + ea)/h0). A force of
// a newton or less is not divided by, so that a zero force gives a finite e0.
struct Magnifier {
    REAL e0, ea, h0, share, eta;   // share = h0 / (1300 (e0 + ea))
};
Magnifier magnifier(REAL m2, REAL n, REAL h, int32_t a, REAL lc, REAL zetac) {
    Magnifier g;
    g.e0 = n > 1.0f ? REAL(std::fabs(m2) / n) : REAL(std::fabs(m2));
    g.ea = accidentalEccentricity(h);
    g.h0 = h - a;
    g.share = g.h0 / (1300.0f * (g.e0 + g.ea));
    g.eta = magnifierEtaNs(g.h0, lc, h, zetac, g.e0, g.ea);
    return g;
}

void shareLine(const Magnifier& g) {
    WR(8, " h0/[1300×(e0+ea)]=", Fw(5, 0, g.h0), "/[1300×(", Fw(7, 2, g.e0), "+", Fw(6, 2, g.ea), ")]=",
       Fw(7, 5, g.share));
}

// The ηns formula and its substitution about one axis ("x" or "y").
void magnifierLines(const char* axis, REAL m2, REAL nkN, const Magnifier& g, REAL lc, REAL h, REAL zetac) {
    WR(9, R"($\eta_{ns)", axis, R"(}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
    // The moment is shown as the magnitude e0 was formed from.
    WR(9, R"($=1+\frac{1}{1300()", Fw(15, 2, std::fabs(m2) / 1.0e6), R"(\times10^3/)", Fw(9, 2, nkN), "+",
       Fw(6, 1, g.ea), ")/", Fw(6, 0, g.h0), R"(}(\frac{)", Fw(6, 0, lc), "}{", Fw(6, 0, h), R"(})^2\times)",
       Fw(5, 3, zetac), "=", Fw(5, 3, g.eta), R"($\\[9pt])");
}

// Why the deflection is considered about an axis ("x" or "y"): its
// slenderness, else end moments too close to each other (an axial ratio
// above 0.9 has had its own line for both axes); on the brief report all
// three conditions of GB50010-2010 6.2.3.
void consideredLine(const char* axis, const SecondOrderTest& t) {
    if (t.slender())
        WR(9, R"($l_c/i_)", axis, R"(>[l_c/i_)", axis, R"(]$,\ 考虑$P-\delta$效应\\[9pt])");
    else if (t.ratioOver())
        WR(9, R"($M_{)", axis, "1}/M_{", axis, R"(2}>0.9$,\ 考虑$P-\delta$效应\\[9pt])");
    briefSecondOrderReason(t, axis);
}

// Cm about one axis ("x" or "y"), GB50010-2010 6.2.4-2, at least 0.7, with
// its sheet lines. The line of a Cm held at 0.7 is `heldLine`.
REAL endMomentFactorLines(const char* axis, REAL ratio, const char* heldLine) {
    const REAL cm = momentFactorCm(ratio);
    WR(9, "$C_{m", axis, R"(}=0.7+0.3\frac{M_{)", axis, "1}}{M_{", axis, R"(2}}=0.7+0.3\times)", Fw(6, 3, ratio), "=",
       Fw(7, 3, cm), R"($\\[9pt])");
    if (cm < 0.7f) {
        WR(9, heldLine);
        return 0.7f;
    }
    return cm;
}

// M1/M2 about one axis, the slenderness limit it gives and the slenderness
// itself; with both end moments nought, the ratio 1 that is taken for them.
void ratioLines(const char* axis, const EndMoments& em, REAL m1, REAL m2, const SecondOrderTest& t,
                bool showMoments) {
    const REAL limit = t.limit, lci = t.slenderness;
    // Both to the places that show how they compare.
    const int d = comparisonDecimals(lci, limit, 2);
    if (em.bothZero) {
        WR(9, "$M_{", axis, "1}=M_{", axis, R"(2}=0$,\ 取$M_{)", axis, "1}/M_{", axis, R"(2}=1,\ [l_c/i_)", axis, "]=",
           Fw(4 + d, d, limit), R"(,\ l_c/i_)", axis, "=", Fw(4 + d, d, lci), R"($\\[9pt])");
        WR(8, " M", axis, "1=M", axis, "2=0, 取M", axis, "1/M", axis, "2=1 [lc/i", axis, "]=", Fw(4 + d, d, limit), " lc/i",
           axis, "=", Fw(4 + d, d, lci));
        return;
    }
    if (showMoments)
        WR(9, "$M_{", axis, "1}/M_{", axis, "2}=", Fw(9, 2, m1 / 1.0e6), "/", Fw(9, 2, m2 / 1.0e6), "=",
           Fw(6, 3, em.ratio), R"(,\ [l_c/i_)", axis, "]=", Fw(4 + d, d, limit), R"(,\ l_c/i_)", axis, "=", Fw(4 + d, d, lci),
           R"($\\[9pt])");
    else
        WR(9, "$M_{", axis, "1}/M_{", axis, "2}=", Fw(6, 3, em.ratio), R"(,\ [l_c/i_)", axis, "]=", Fw(4 + d, d, limit),
           R"(,\ l_c/i_)", axis, "=", Fw(4 + d, d, lci), R"($\\[9pt])");
    WR(8, " M", axis, "1/M", axis, "2=", Fw(6, 3, em.ratio), " [lc/i", axis, "]=", Fw(4 + d, d, limit), " lc/i", axis, "=",
       Fw(4 + d, d, lci));
}

void designMomentLine(const char* axis, REAL m) {
    WR(9, R"(考虑$P-\delta$效应后$M_)", axis, "=C_{m", axis, R"(}\eta_{ns)", axis, "}M_{", axis, "2}=", Fw(10, 3, m / 1.0e6),
       R"(kN\bullet m$\\[9pt])");
}

// a above nil and below half of either depth.
WholeRule insideBothDepths(const REAL& HY, const REAL& HX) {
    return [&HY, &HX](ArgumentCheck& c, const Argument& a, int32_t IA) {
        const bool within = IA > 0 && 2.0 * IA < HY && 2.0 * IA < HX;
        c.require(within, a, IA, {"应大于0且小于hx/2及hy/2", "应大于$0$且小于$h_x/2$及$h_y/2$"});
    };
}

// GB50010-2010 6.2.4: zeta_c = 0.5 fc A / N, at most 1, in both reports.
// Without an axial force there is no P-delta: both reports say so instead
// (zeta_c had printed "Infinity") and 1 is returned.
REAL zetaCLines(const REAL& FC, const REAL& AREA, const REAL& n) {
    if (n == 0.0f) {
        WR(9, R"($N=0$,\ 无轴力,\ 不考虑挠曲二阶效应,\ $C_{mx}\eta_{nsx}=C_{my}\eta_{nsy}=1.0$\\[9pt])");
        WR(8, " N=0, 无轴力, 不考虑挠曲二阶效应, Cmx×ηnsx=Cmy×ηnsy=1.0");
        return 1.0f;
    }
    REAL zetac = curvatureFactorZetaC(FC, AREA, n);
    WR(9, R"($\zeta_c=0.5f_cA/N=0.5\times)", Fw(4, 1, FC), R"(\times)", Fw(9, 0, AREA), "/", Fw(9, 0, n), "=",
       Fw(6, 2, zetac), "$");
    if (zetac > 1.0f) {
        zetac = 1.0f;
        WR(9, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
        WR(8, " ζc=", Fw(10, 3, zetac), " >1取1");
    } else {
        WR(9, R"(\\[9pt])");
        WR(8, " ζc=", Fw(10, 3, zetac));
    }
    return zetac;
}

// What both axes share: the section, the force and zeta_c.
struct Biaxial {
    int32_t IA;
    REAL HY, HX, XLC, XN, n, zetac;
};

// Case Y1, x not amplified: y alone may be, by its own three conditions.
// Cm eta_ns about y, at least 1.
REAL yAloneFactor(const Biaxial& b, const SecondOrderTest& ty, REAL ry, REAL YM2) {
    if (!ty.counts()) {
        WR(9, R"($l_c/i_y\leq [l_c/i_y],\ C_{my}\eta_{nsy}=1.0$\\[9pt])");
        return 1.0f;
    }
    consideredLine("y", ty);
    const REAL cmy = endMomentFactorLines("y", ry, R"($C_{my}<0.7$,\ 取$C_{my}=0.7$\\[9pt])");
    const Magnifier g = magnifier(YM2, b.n, b.HY, b.IA, b.XLC, b.zetac);
    WR(9, R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c=)", Fw(5, 3, g.eta), R"($\\[9pt])");
    shareLine(g);
    WR(8, " Cmx×ηnsx=1,Cmy,ηnsy=", Fw(7, 2, cmy), Fw(7, 2, g.eta));
    REAL cmEtaY = cmy * g.eta;
    if (cmEtaY <= 1.0f) {
        WR(9, R"($C_{my}\eta_{ns}=)", Fw(5, 2, cmEtaY), R"(\leq1.0$,\ 取$C_{my}\eta_{ns}=1.0,\ M=M_2$\\[9pt])");
        cmEtaY = 1.0f;
    }
    return cmEtaY;
}

// Case Y2, x amplified: XM2 becomes its design moment; y by the same three
// conditions. Cm eta_ns about x and y, each at least 1.
void bothAxesFactors(const Biaxial& b, const SecondOrderTest& tx, const SecondOrderTest& ty, REAL rx, REAL ry,
                     REAL& XM2, REAL YM2, REAL& cmEtaX, REAL& cmEtaY) {
    consideredLine("x", tx);
    const REAL cmx = endMomentFactorLines("x", rx, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])");
    const Magnifier gx = magnifier(XM2, b.n, b.HX, b.IA, b.XLC, b.zetac);
    shareLine(gx);
    WR(8, " Cmx=", Fw(7, 3, cmx), " ηnsx=", Fw(7, 3, gx.eta));
    magnifierLines("x", XM2, b.XN, gx, b.XLC, b.HX, b.zetac);
    cmEtaX = cmx * gx.eta;
    if (cmEtaX < 1.0f) cmEtaX = 1.0f;
    if (std::fabs(XM2) > kNoMomentX) XM2 = std::fabs(XM2) * cmEtaX;
    WR(9, R"($C_{mx}\eta_{nsx}=)", Fw(7, 3, cmEtaX), R"($\\[9pt])");
    designMomentLine("x", XM2);
    if (!ty.counts()) return;
    consideredLine("y", ty);
    const REAL cmy = endMomentFactorLines("y", ry, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])");
    const Magnifier gy = magnifier(YM2, b.n, b.HY, b.IA, b.XLC, b.zetac);
    shareLine(gy);
    WR(8, " ea=", Fw(7, 2, gy.ea), " Cmy,ηnsy=", Fw(7, 2, cmy), Fw(7, 2, gy.eta));
    magnifierLines("y", YM2, b.XN, gy, b.XLC, b.HY, b.zetac);
    cmEtaY = cmy * gy.eta;
    if (cmEtaY < 1.0f) cmEtaY = 1.0f;
}

}  // namespace

void BECPDELTA(const int32_t& IA, const REAL& AREA, const REAL& HY, const REAL& HX, const REAL& SLX,
               const REAL& SLY, const REAL& FC, const REAL& XLC, const REAL& XN, REAL& XM1, REAL& XM2,
               REAL& YM1, REAL& YM2) {
    // What BECPDELTA cannot work with: a section (a, A, both depths) of nothing
    // or less, a not below half of either depth, slendernesses not above nil,
    // f_c outside Table 4.1.4-1, a length of nothing or past any column's, no
    // axial compression, or a value that is no number (each had printed
    // "Infinity" or "NaN").
    const ArgumentCheck c("BECPDELTA", {
        {{"截面面积A", "截面面积$A$"}, AREA, rule::above(0.0f)},
        {{"绕y轴截面高度hy", "绕y轴截面高度$h_y$"}, HY, rule::length(LengthUnit::Millimetre)},
        {{"绕x轴截面高度hx", "绕x轴截面高度$h_x$"}, HX, rule::length(LengthUnit::Millimetre)},
        {kBarCentre, IA, insideBothDepths(HY, HX)},
        {{"x向长细比lc/ix", "x向长细比$l_c/i_x$"}, SLX, rule::above(0.0f)},
        {{"y向长细比lc/iy", "y向长细比$l_c/i_y$"}, SLY, rule::above(0.0f)},
        {kConcreteFc, FC, rule::concreteFc()},
        {{"计算长度lc", "计算长度$l_c$"}, XLC, rule::length(LengthUnit::Millimetre)},
        {{"轴力N", "轴力$N$"}, XN, rule::compression(true)},
        {{"端弯矩Mx1", "端弯矩$M_{x1}$"}, XM1, rule::moment()},
        {{"端弯矩Mx2", "端弯矩$M_{x2}$"}, XM2, rule::moment()},
        {{"端弯矩My1", "端弯矩$M_{y1}$"}, YM1, rule::moment()},
        {{"端弯矩My2", "端弯矩$M_{y2}$"}, YM2, rule::moment()},
    });
    if (refusedInField(c)) {
        // Nothing was worked, not even the moments' unit.
        XM1 = XM2 = YM1 = YM2 = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    Biaxial b{IA, HY, HX, XLC, XN, 1000.0f * XN, 1.0f};
    WR(8, " Mx1,Mx2,My1,My2=", Fw(13, 3, XM1), Fw(13, 3, XM2), Fw(13, 3, YM1), Fw(13, 3, YM2), " kN-m");
    // GB50010-2010 6.2.3: about each axis M2 is the end moment of the larger
    // size, in whichever place it was given; M1/M2 keeps the curvature's sign.
    const EndMoments ex = orderEndMoments(XM1, XM2), ey = orderEndMoments(YM1, YM2);
    reportEndMomentOrder(ex, "x");
    reportEndMomentOrder(ey, "y");
    XM1 = ex.m1, XM2 = ex.m2, YM1 = ey.m1, YM2 = ey.m2;
    if (std::fabs(XM2) > kNoMomentX) XM2 = XM2 * 1.0e6;
    if (std::fabs(XM1) > kNoMomentX) XM1 = XM1 * 1.0e6;
    if (std::fabs(YM2) > kNoMomentY) YM2 = YM2 * 1.0e6;
    if (std::fabs(YM1) > kNoMomentY) YM1 = YM1 * 1.0e6;
    WR(8, " Mx1,Mx2,My1,My2=", Fw(13, 0, XM1), Fw(13, 0, XM2), Fw(13, 0, YM1), Fw(13, 0, YM2), " N-mm");

    const REAL rx = ex.ratio, ry = ey.ratio;
    // GB50010-2010 6.2.3 about each axis: its end moments, the axial ratio
    // (one for both) and its own slenderness.
    const REAL axial = b.n / (FC * AREA);
    const SecondOrderTest tx = secondOrderTest(rx, axial, SLX), ty = secondOrderTest(ry, axial, SLY);
    ratioLines("x", ex, XM1, XM2, tx, true);
    ratioLines("y", ey, YM1, YM2, ty, false);
    b.zetac = zetaCLines(FC, AREA, b.n);
    // Without an axial force neither axis is amplified.
    const bool force = b.n != 0.0f;
    if (force && tx.axialOver())
        WR(9, "$N/(f_cA)=", Fw(6, 3, axial), R"(>0.9$,\ 考虑$P-\delta$效应\\[9pt])");

    REAL cmEtaX = 1.0f, cmEtaY = 1.0f;
    if (!force) {
        designMomentLine("x", XM2);
    } else if (!tx.counts()) {
        WR(9, R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])");
        designMomentLine("x", XM2);
        cmEtaY = yAloneFactor(b, ty, ry, YM2);
    } else {
        bothAxesFactors(b, tx, ty, rx, ry, XM2, YM2, cmEtaX, cmEtaY);
    }

    WR(8, " Cmx×ηnsx,Cmy×ηnsy=", Fw(7, 3, cmEtaX), Fw(7, 3, cmEtaY));
    if (std::fabs(YM2) > kNoMomentX) {
        YM2 = std::fabs(YM2) * cmEtaY;
        designMomentLine("y", YM2);
    }
}

}  // namespace woj
