#include "columns/ring.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "columns/refusal.h"
#include "columns/secondorder.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

REAL GETRN1(const REAL& ALPHA, const REAL& RATIO) {
    // GB50010-2010 E.0.3's angle ratio of the compression zone, within
    // 0 < alpha <= 1, and a relative eccentricity e_i/r_s of no less than nil.
    const ArgumentCheck c("GETRN1", {
        {{"受压区圆心角比α", R"(受压区圆心角比$\alpha$)"}, ALPHA,
         rule::where([](const REAL& a) { return std::isfinite(a.f()) && a > 0.0f && a <= 1.0f; },
                     {"应大于0且不大于1", "应大于$0$且不大于$1$"})},
        {{"相对偏心距ei/rs", "相对偏心距$e_i/r_s$"}, RATIO, rule::atLeast(0.0f)},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    const float pi = 3.1416f;
    const REAL pa = pi * ALPHA;
    const REAL spa = std::sin(static_cast<double>(pa));
    // GB50010-2010 E.0.3: alpha_t = 1 - 1.5 alpha, and 0 when alpha > 2/3
    // (a negative alpha_t counted the bars of the compression side as in
    // tension: n1 0.3575 at alpha 0.75, e_i/r_s 0.5). With alpha_t = 0 the
    // bar area drops out of both equations together: N (pi alpha e_i/r_s -
    // sin pi alpha) = 0, so n1 = 0 but where e_i/r_s = sin pi alpha/(pi alpha),
    // which alone then fixes alpha (and N any force).
    if (ALPHA > 2.0f / 3.0f) {
        const REAL fits = spa / pa;
        WR(9, R"(GETRN1,\ $\alpha=)", Fw(6, 3, ALPHA), R"(,\ \pi \alpha=)", Fw(6, 3, pa),
           R"($,\ $\alpha>2/3$,\ 取$\alpha_t=0$\\[9pt])");
        WR(9, R"($sin\pi \alpha=)", Fw(6, 3, spa), R"(,\ sin\pi \alpha/(\pi \alpha)=)", Fw(6, 3, fits),
           R"($\\[9pt])");
        WR(9, R"($n_1=\frac{sin\pi \alpha(\alpha-\alpha_t)-\alpha(sin\pi \alpha+sin\pi \alpha_t)}{\pi (\alpha-\alpha_t)e_i/r_s-(sin\pi \alpha+sin\pi \alpha_t)}=\frac{0}{3.1416\times)",
           Fw(6, 3, ALPHA), R"(\times)", Fw(6, 3, RATIO), "-", Fw(6, 3, spa), "}=", Fw(7, 4, 0.0f),
           R"($,\ 除非$e_i/r_s=sin\pi \alpha/(\pi \alpha)$（此时$\alpha$只由$e_i/r_s$定）\\[9pt])");
        return 0.0f;
    }
    const REAL pa15 = 1.5f * pi * ALPHA;
    const REAL spa15 = std::sin(static_cast<double>(pa15));
    const REAL s2 = spa + spa15;
    const REAL k = 2.5f * ALPHA - 1.0f;
    WR(9, R"(GETRN1,\ $\alpha=)", Fw(6, 3, ALPHA), R"(,\ \pi \alpha=)", Fw(6, 3, pa), R"(,\ 1.5\pi \alpha=)",
       Fw(6, 3, pa15), R"(,\ (2.5\alpha-1)=)", Fw(6, 3, k), R"($\\[9pt])");
    WR(9, R"($sin\pi \alpha=)", Fw(6, 3, spa), R"(,\ sin1.5\pi \alpha=)", Fw(6, 3, spa15),
       R"(,\ sin\pi \alpha+sin1.5\pi \alpha=)", Fw(6, 3, s2), R"($\\[9pt])");
    // GB50010-2010 E.0.3 with αt = 1 − 1.5α and the bars on the mean radius:
    // the bar area eliminated between the force and the moment equations.
    const double below = pi * k * RATIO - s2;
    const REAL n1 = (spa * k - ALPHA * s2) / below;
    if (!std::isfinite(n1.f())) {
        // At the pole of the denominator no force goes with this alpha.
        ArgumentCheck pole("GETRN1");
        pole.require(false, {"相对偏心距ei/rs", "相对偏心距$e_i/r_s$"}, RATIO,
                     {"不应使n1的分母π(2.5α-1)ei/rs-(sinπα+sin1.5πα)为0",
                      R"(不应使$n_1$的分母$\pi(2.5\alpha-1)e_i/r_s-(sin\pi\alpha+sin1.5\pi\alpha)$为$0$)"});
        refusedInField(pole);
        return std::numeric_limits<float>::quiet_NaN();
    }
    WR(9,
       R"($n_1=\frac{sin\pi \alpha(2.5\alpha-1)-\alpha(sin\pi \alpha+sin1.5\pi \alpha)}{\pi (2.5\alpha-1)e_i/r_s-(sin\pi \alpha+sin1.5\pi \alpha)}=\frac{)",
       Fw(6, 3, spa), R"(\times()", Fw(6, 3, k), ")-", Fw(6, 3, ALPHA), R"(\times()", Fw(6, 3, s2),
       R"()}{3.1416\times()", Fw(6, 3, k), R"()\times)", Fw(6, 3, RATIO), "-(", Fw(6, 3, s2), ")}=", Fw(7, 4, n1),
       R"($\\[9pt])");
    return n1;
}

namespace {

// The column RCPDELTA checks, as its lines take it.
struct RingColumn {
    int32_t IA, IH;
    REAL h, h0, AREA, FC, XLC, N, slender, limit;
    EndMoments em;
    SecondOrderTest test;
};

// GB50010-2010 6.2.4: the eccentricity's size enters eta_ns; the sign of M2
// only says which face is in tension (a negative M2 gave eta_ns < 1). e0 and
// e_a in both reports.
void eccentricityLines(const RingColumn& k, REAL& e0, REAL& ea) {
    const REAL m2 = k.em.m2;
    WR(8, " 作用弯矩M2=", Fw(12, 1, 1.0e6f * m2), " N·mm; 长细比lc/i=", Fw(5, 1, k.slender));
    const REAL m2Size = std::fabs(static_cast<double>(m2));
    // No end moment leaves no first-order eccentricity, whatever N.
    e0 = k.em.bothZero ? REAL(0.0f) : REAL(1000.0f * m2Size / k.N);
    const bool negative = m2 < 0.0f;
    WR(8, negative ? " e0=|M|/N=" : " e0=M/N=", Fw(15, 1, 1000.0f * m2Size), "/", Fw(9, 1, k.N), "=", Fw(9, 1, e0),
       "mm");
    WR(9, negative ? "$e_0=|M|/N=" : "$e_0=M/N=", Fw(15, 1, 1000.0f * m2Size), "/", Fw(9, 1, k.N), "=",
       Fw(9, 1, e0), R"(mm$\\[9pt])");
    ea = accidentalEccentricity(k.h);
    WR(9, R"($e_a=max[h/30,\ 20]=)", Fw(10, 1, ea), R"(mm$\\[9pt])");
    reportSecondOrderReason(k.test);
}

// GB50010-2010 6.2.4 where the second-order effect counts: Cm, zeta_c and
// eta_ns in both reports, and Cm eta_ns at least 1.
void magnifierLines(const RingColumn& k, REAL& ETANS, REAL& CM, REAL& CMETA) {
    REAL e0, ea;
    eccentricityLines(k, e0, ea);
    // Cm = 0.7 + 0.3 M1/M2, at least 0.7.
    CM = momentFactorCm(k.em.ratio);
    WR(9, "$C_m=0.7+0.3M_1/M_2=", Fw(5, 2, CM), R"($\\[9pt])");
    if (CM < 0.7f) {
        CM = 0.7f;
        WR(9, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])");
    }
    // ζc = 0.5 fc A / N, at most 1.
    REAL zetac = curvatureFactorZetaC(k.FC, k.AREA, 1000.0f * k.N);
    const std::string zetaLine = rec(R"($\zeta_c=0.5f_cA/N=0.5\times)", Fw(4, 1, k.FC), R"(\times)",
                                     Fw(12, 0, k.AREA), "/", Fw(9, 0, 1000.0f * k.N), "=", Fw(7, 3, zetac), "$");
    if (zetac > 1.0f) {
        zetac = 1.0f;
        WR(9, zetaLine, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
    } else {
        WR(9, zetaLine, R"(\\[9pt])");
    }
    // The bound with the places of the brief's line of the three conditions
    // (28.0 had stood beside a slenderness printed 27.96).
    const int limitPlaces = comparisonDecimals(k.slender, k.limit, 2);
    WR(8, " [lc/i]=34-12M1/M2=", Fw(4 + limitPlaces, limitPlaces, k.limit), "; ζc=", Fw(5, 3, zetac));

    // ηns = 1 + (lc/h)² ζc / (1300 (M2/N + ea)/h0).
    ETANS = magnifierEtaNs(k.h0, k.XLC, k.h, zetac, e0, ea);
    WR(9, R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
    WR(9, R"(\indent$=1+\frac{1}{1300\times()", Fw(9, 1, e0), "+", Fw(6, 1, ea), ")/", Iw(4, k.IH - k.IA),
       R"(}\times(\frac{)", Fw(6, 0, k.XLC), "}{", Iw(4, k.IH), R"(})^2\times)", Fw(6, 3, zetac), "=",
       Fw(5, 3, ETANS), R"($\\[9pt])");
    WR(8, " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2");
    WR(8, " =1+", Fw(5, 0, k.h0), "/[1300×(", Fw(7, 1, e0), "+", Fw(6, 2, ea), ")]×", Fw(6, 3, zetac), "×(",
       Fw(6, 0, k.XLC), "/", Iw(4, k.IH), ")^2=", Fw(7, 3, ETANS));

    CMETA = CM * ETANS;
    if (CMETA <= 1.0f) {
        WR(9, R"($C_m\eta_{ns}=)", Fw(6, 3, CMETA), R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])");
        CMETA = 1.0f;
    } else {
        WR(9, R"($C_m\eta_{ns}=)", Fw(6, 3, CMETA), R"(,\ M=C_m\eta_{ns}M_2=)", Fw(12, 2, CMETA * k.em.m2),
           R"(kN\bullet m$\\[9pt])");
    }
}

}  // namespace

void RCPDELTA(const int32_t& IA, const REAL& AREA, const REAL& /*B*/, const int32_t& IH, const REAL& /*SLEN*/,
              const REAL& FC, const REAL& XLC, const REAL& RI, const REAL& N, const REAL& GIVEN1,
              const REAL& GIVEN2, REAL& ETANS, REAL& CM, REAL& CMETA) {
    // What RCPDELTA cannot work with: a section (a, D, area, radius of
    // gyration) of nothing or less, a not below D/2, f_c outside Table
    // 4.1.4-1, a length of nothing or past any column's, no axial
    // compression, or a value that is no number (each had printed "Infinity"
    // or "NaN").
    const ArgumentCheck c("RCPDELTA", {
        {{"外径D", "外径$D$"}, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "D")},
        {kSectionArea, AREA, rule::above(0.0f)},
        {kConcreteFc, FC, rule::concreteFc()},
        {kSecondOrderLength, XLC, rule::length(LengthUnit::Millimetre)},
        {kGyrationRadius, RI, rule::above(0.0f)},
        {kSecondOrderForce, N, rule::compression(true)},
        {kEndMoment1, GIVEN1, rule::moment()},
        {kEndMoment2, GIVEN2, rule::moment()},
    });
    if (refusedInField(c)) {
        ETANS = CM = CMETA = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const EndMoments em = orderEndMoments(GIVEN1, GIVEN2);
    const REAL h = static_cast<double>(IH);
    const REAL h0 = h - IA;
    const REAL ratio = em.ratio;
    const REAL n = 1000.0f * N / (FC * AREA);
    const REAL slender = XLC / RI;
    const SecondOrderTest test = secondOrderTest(ratio, n, slender);
    const REAL limit = test.limit;
    // lc/i and its limit to the places that show how they compare.
    const int places = comparisonDecimals(slender, limit, 2);
    // The section the check is made for: a ring has less than the full
    // circle of its outer diameter.
    const REAL fullCircle = 0.25f * 3.1416f * h * h;
    WR(9, AREA < 0.999f * fullCircle ? "环形截面" : "圆形截面", R"(,\ $D=)", Iw(5, IH), R"(mm,\ A=)",
       Fw(10, 0, AREA), R"(mm^2,\ i=)", Fw(7, 1, RI), R"(mm,\ l_c/i=)", Fw(7, 0, XLC), "/", Fw(7, 1, RI), "=",
       Fw(4 + places, places, slender), R"($\\[9pt])");
    // GB50010-2010 6.2.3: the member's deflection may be neglected within
    // lc/i <= 34 − 12 M1/M2 when M1/M2 and the axial ratio stay at 0.9 or below.
    reportSlendernessLimit(test, places);
    reportEndMomentOrder(em);
    reportEndMomentRatio(em);
    // N/(fc A) to the places that show how it stands to the 0.9 of 6.2.3.
    const int axialPlaces = comparisonDecimals(n, 0.9f, 3);
    WR(9, "$N/(f_cA)=", Fw(9, 0, 1000.0f * N), "/(", Fw(4, 1, FC), R"(\times)", Fw(9, 0, AREA), ")=",
       Fw(2 + axialPlaces, axialPlaces, n), R"($\\[9pt])");
    if (!test.counts()) {
        WR(9, R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应\\[9pt])");
        // Cm as the other second-order check leaves it, so that no value of
        // an earlier call stays behind.
        ETANS = 1.0f;
        CM = 0.7f;
        CMETA = 1.0f;
        return;
    }

    if (N == 0.0f && !em.bothZero) {
        // No axial force: no e0 = M2/N and no P-delta, eta_ns 1, its limit
        // as N falls to nil (e0 and zeta_c had printed as "Infinity").
        WR(9, R"($N=0$,\ 无轴力,\ 不考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])");
        WR(8, " N=0, 无轴力, 不考虑挠曲二阶效应, ηns=1");
        ETANS = 1.0f;
        CM = 0.7f;
        CMETA = 1.0f;
        return;
    }
    magnifierLines({IA, IH, h, h0, AREA, FC, XLC, N, slender, limit, em, test}, ETANS, CM, CMETA);
}

void DBCIRCLE(const int32_t& ID1, const int32_t& ID2) {
    // Rings wider than 700 mm are drawn smaller so that they stay inside the field.
    REAL s = 1.0f;
    if (ID2 > 700) s = 700.0f / (ID2 + 100.0f);
    IGrClearArea();
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);
    IGrColourN(223);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0.0, 0.0, 1000.0, 1000.0);
    IGrLineThickness(2);
    IGrColourN(192);
    IGrLineThickness(3);
    IGrLineStyle(0);
    IGrFillStyle(0, 2, 2);
    IGrDrawCircle(500.0f, 500.0f, REAL(0.53f * s * ID2));
    IGrDrawCircle(500.0f, 500.0f, REAL(0.53f * s * ID1));
    IGrColourN(160);
    IGrTextInteger(500.0f, 80.0f, ID2, 5);
    IGrTextInteger(500.0f, 170.0f, ID1, 5);
}

}  // namespace woj
