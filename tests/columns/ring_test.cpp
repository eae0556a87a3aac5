// Ring columns: the relative axial force with its explanation lines, the
// second-order check in each of its branches, and the ring drawing.
#include "columns/ring.h"

#include <cmath>

#include "tests/columns/momentclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"
#include "toolkit/model.h"

namespace woj::test {
namespace {

class RingTest : public LibraryTest {
protected:
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        size_t from = 0;
        while (from < ls.size() && ls[from] != R"(三、示意图\\)") ++from;
        return {ls.begin() + static_cast<std::ptrdiff_t>(from + 1), ls.end() - 1};
    }
};

// n1 = (sin πα (2.5α − 1) − α S2) / (π (2.5α − 1) ei/rs − S2), S2 = sin πα + sin 1.5πα,
// with π = 3.1416.
TEST_F(RingTest, RelativeAxialForceWithItsLines) {
    struct Case { float alpha, ratio; double n1; std::vector<std::string> lines; };
    const Case cases[] = {
        // α = 0.4: 2.5α − 1 = 0, so n1 = α S2 / S2 = 0.4 whatever ei/rs;
        // sin 72° = sin 108° = 0.95106, S2 = 1.90211.
        {0.4f, 1.0f, 0.4, {
            R"(GETRN1,\ $\alpha= 0.400,\ \pi \alpha= 1.257,\ 1.5\pi \alpha= 1.885,\ (2.5\alpha-1)= 0.000$\\[9pt])",
            R"($sin\pi \alpha= 0.951,\ sin1.5\pi \alpha= 0.951,\ sin\pi \alpha+sin1.5\pi \alpha= 1.902$\\[9pt])",
            R"($n_1=\frac{sin\pi \alpha(2.5\alpha-1)-\alpha(sin\pi \alpha+sin1.5\pi \alpha)}{\pi (2.5\alpha-1)e_i/r_s-(sin\pi \alpha+sin1.5\pi \alpha)}=\frac{ 0.951\times( 0.000)- 0.400\times( 1.902)}{3.1416\times( 0.000)\times 1.000-( 1.902)}= 0.4000$\\[9pt])",
        }},
        // α = 0.5, ei/rs = 0.5: sin 90° = 1, sin 135° = 0.70710, S2 = 1.70710;
        // n1 = (0.25 − 0.85355) / (3.1416 × 0.25 × 0.5 − 1.70710) = −0.60355 / −1.31440 = 0.45918.
        {0.5f, 0.5f, 0.459183, {
            R"(GETRN1,\ $\alpha= 0.500,\ \pi \alpha= 1.571,\ 1.5\pi \alpha= 2.356,\ (2.5\alpha-1)= 0.250$\\[9pt])",
            R"($sin\pi \alpha= 1.000,\ sin1.5\pi \alpha= 0.707,\ sin\pi \alpha+sin1.5\pi \alpha= 1.707$\\[9pt])",
            R"($n_1=\frac{sin\pi \alpha(2.5\alpha-1)-\alpha(sin\pi \alpha+sin1.5\pi \alpha)}{\pi (2.5\alpha-1)e_i/r_s-(sin\pi \alpha+sin1.5\pi \alpha)}=\frac{ 1.000\times( 0.250)- 0.500\times( 1.707)}{3.1416\times( 0.250)\times 0.500-( 1.707)}= 0.4592$\\[9pt])",
        }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        reopen();
        const REAL alpha = c.alpha, ratio = c.ratio;
        REAL n1 = 0.0f;
        auto r = runBody([&] { n1 = GETRN1(alpha, ratio); });
        EXPECT_NEAR(n1, c.n1, 2e-6);
        EXPECT_EQ(body(r), c.lines);
        EXPECT_TRUE(r.brief.empty());
    }
}

// GB50010-2010 E.0.3 takes alpha_t = 0 above alpha = 2/3; the
// formula went on with alpha_t = 1 - 1.5 alpha < 0, counting bars of the
// compression side as yielding in tension. alpha 0.75, ei/rs 0.5: before,
// alpha_t -0.125, n1 = (0.70711 x 0.875 - 0.75 x (0.70711 - 0.38268))/(3.1416 x
// 0.875 x 0.5 - 0.32443) = 0.37541/1.04993 = 0.3576. With alpha_t = 0 the force
// N = alpha (alpha1 fc A + fy As) and the moment N ei = (alpha1 fc A + fy As)
// r_s sin pi alpha/pi leave N (pi alpha ei/rs - sin pi alpha) = 0: n1 = 0
// (= sin pi alpha x alpha - alpha sin pi alpha over 3.1416 x 0.75 x 0.5 - 0.70711).
// At alpha 2/3 both rules meet (alpha_t = 0) and the formula's n1 -> 0 there:
// 0.6666 gives (0.86613 x 0.6665 - 0.6666 x 0.86645)/(3.1416 x 0.6665 x 0.5
// - 0.86645) = -0.0016, which the rule's 0 continues.
TEST_F(RingTest, TensionBarsVanishAboveTwoThirds) {
    struct Case { float alpha, ratio; double n1; };
    const Case cases[] = {{0.75f, 0.5f, 0.0}, {0.9f, 0.2f, 0.0}, {0.6667f, 0.5f, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        reopen();
        const REAL alpha = c.alpha, ratio = c.ratio;
        REAL n1 = -1.0f;
        auto r = runBody([&] { n1 = GETRN1(alpha, ratio); });
        EXPECT_EQ(n1.f(), 0.0f);
        EXPECT_FALSE(std::signbit(n1.f()));
        ASSERT_EQ(body(r).size(), 3u);
        EXPECT_NE(body(r)[0].find(R"($\alpha>2/3$,\ 取$\alpha_t=0$)"), std::string::npos);
    }
    reopen();
    const REAL a = 0.75f, q = 0.5f;
    auto r = runBody([&] { GETRN1(a, q); });
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"(GETRN1,\ $\alpha= 0.750,\ \pi \alpha= 2.356$,\ $\alpha>2/3$,\ 取$\alpha_t=0$\\[9pt])",
        R"($sin\pi \alpha= 0.707,\ sin\pi \alpha/(\pi \alpha)= 0.300$\\[9pt])",
        R"($n_1=\frac{sin\pi \alpha(\alpha-\alpha_t)-\alpha(sin\pi \alpha+sin\pi \alpha_t)}{\pi (\alpha-\alpha_t)e_i/r_s-(sin\pi \alpha+sin\pi \alpha_t)}=\frac{0}{3.1416\times 0.750\times 0.500- 0.707}= 0.0000$,\ 除非$e_i/r_s=sin\pi \alpha/(\pi \alpha)$（此时$\alpha$只由$e_i/r_s$定）\\[9pt])",
    }));
    expectTypesets(r, "getrn1-deep");
    reopen();
    const REAL below = 0.6666f;
    REAL n1 = -1.0f;
    r = runBody([&] { n1 = GETRN1(below, q); });
    EXPECT_NEAR(n1, -0.0016, 2e-4);
    EXPECT_NE(body(r)[0].find(R"(1.5\pi \alpha)"), std::string::npos);
}

// A search calls it again and again: each call writes its three lines. At
// α = 0 with ei/rs = 0 both numerator and denominator vanish: no zone, and
// the undefined n1 had flowed out and printed "NaN". α outside 0 < α <= 1
// is refused, named on both reports and in field 1025 (n1 no number).
TEST_F(RingTest, RelativeAxialForceAtEveryCallAndNoneWithoutAZone) {
    const REAL alpha = 0.5f, ratio = 0.5f, zero = 0.0f;
    REAL n1 = 0.0f;
    auto r = runBody([&] {
        GETRN1(alpha, ratio);
        GETRN1(alpha, ratio);
        n1 = GETRN1(zero, zero);
    });
    const auto b = body(r);
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0], b[3]);
    EXPECT_EQ(b[2], b[5]);
    EXPECT_TRUE(std::isnan(n1.f()));
    const char* named = "受压区圆心角比α=0超出适用范围(应大于0且不大于1), GETRN1未计算";
    EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + named});
    EXPECT_EQ(b[6], R"(受压区圆心角比$\alpha=0$超出适用范围(应大于$0$且不大于$1$),\ GETRN1未计算\\[9pt])");
    EXPECT_EQ(r.field1025, named);
    expectNoNonNumbers(r);
    expectTypesets(r, "getrn1-refused");
}

// The column of the worked second-order cases: a ring of 800/600 mm,
// A = 219911.5 mm², i = 250 mm, as = 50, C40 (fc = 19.1).
struct Ring {
    int32_t ia = 50, ih = 800;
    float area = 219911.5f, fc = 19.1f, xlc = 8000.0f, ri = 250.0f, n = 2000.0f, m1 = 100.0f, m2 = 200.0f;
};

class RcpdeltaTest : public RingTest {
protected:
    LibraryResult run(const Ring& c) {
        const REAL area = c.area, b = 0.0f, slen = 0.0f, fc = c.fc, xlc = c.xlc, ri = c.ri, n = c.n, m1 = c.m1,
                   m2 = c.m2;
        return runBody([&] { RCPDELTA(c.ia, area, b, c.ih, slen, fc, xlc, ri, n, m1, m2, etans, cm, cmeta); });
    }
    REAL etans = -1.0f, cm = 5.0f, cmeta = -1.0f;
};

// Only the slenderness is above its limit:
//   M1/M2 = 0.5, [lc/i] = 34 − 6 = 28 < lc/i = 8000/250 = 32;
//   N/(fc A) = 2e6 / (19.1 × 219911.5) = 0.476;
//   e0 = 1000 × 200 / 2000 = 100 mm, ea = 800/30 = 26.67 mm, h0 = 750;
//   Cm = 0.85; ζc = 0.5 × 19.1 × 219911.5 / 2e6 = 1.050, taken as 1;
//   ηns = 1 + 750 × (8000/800)² × 1 / (1300 × 126.67) = 1.455466;
//   Cm ηns = 1.237146, M = 247.43 kN·m.
TEST_F(RcpdeltaTest, SlenderColumn) {
    auto r = run(Ring{});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 作用弯矩M2= 200000000.0 N·mm; 长细比lc/i= 32.0",
        " e0=M/N=       200000.0/   2000.0=    100.0mm",
        " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.476≤0.9, lc/i=  32.00>34-12M1/M2=  28.00",
        " [lc/i]=34-12M1/M2= 28.00; ζc=1.000",
        " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2",
        " =1+ 750./[1300×(  100.0+ 26.67)]× 1.000×( 8000./ 800)^2=  1.455",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"(环形截面,\ $D=  800mm,\ A=   219912.mm^2,\ i=  250.0mm,\ l_c/i=  8000./  250.0= 32.00$\\[9pt])",
        // the limit to the places l_c/i is printed with
        R"($34-12M_1/M_2=  28.00$,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])",
        R"($M_1/M_2=  100.00/ 200.00= 0.500$\\[9pt])",
        R"($N/(f_cA)= 2000000./(19.1\times  219912.)=0.476$\\[9pt])",
        R"($e_0=M/N=       200000.0/   2000.0=    100.0mm$\\[9pt])",
        R"($e_a=max[h/30,\ 20]=      26.7mm$\\[9pt])",
        R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
        R"($C_m=0.7+0.3M_1/M_2= 0.85$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times19.1\times     219912./ 2000000.=  1.050$$>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
        R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"(\indent$=1+\frac{1}{1300\times(    100.0+  26.7)/ 750}\times(\frac{ 8000.}{ 800})^2\times 1.000=1.455$\\[9pt])",
        R"($C_m\eta_{ns}= 1.237,\ M=C_m\eta_{ns}M_2=      247.43kN\bullet m$\\[9pt])",
    }));
    EXPECT_NEAR(etans, 1.455466, 1e-6);
    EXPECT_FLOAT_EQ(cm, 0.85f);
    EXPECT_NEAR(cmeta, 1.237146, 1e-6);
    expectTypesets(r, "rcpdelta");
}

// M1/M2 = 0.9, N/(fc A) = 9e5 / (10 × 1e5) = 0.9 and lc/i = 2320/100 = 23.2 =
// 34 − 12 × 0.9, all on their limits: nothing to consider.
TEST_F(RcpdeltaTest, AllOnTheirLimitsNeedsNoSecondOrderEffect) {
    Ring c;
    c.area = 100000.0f, c.fc = 10.0f, c.xlc = 2320.0f, c.ri = 100.0f, c.n = 900.0f, c.m1 = 90.0f, c.m2 = 100.0f;
    auto r = run(c);
    EXPECT_TRUE(r.brief.empty());
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"(环形截面,\ $D=  800mm,\ A=   100000.mm^2,\ i=  100.0mm,\ l_c/i=  2320./  100.0= 23.20$\\[9pt])",
        R"($34-12M_1/M_2=  23.20$,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])",
        R"($M_1/M_2=   90.00/ 100.00= 0.900$\\[9pt])",
        R"($N/(f_cA)=  900000./(10.0\times  100000.)=0.900$\\[9pt])",
        R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应\\[9pt])",
    }));
    EXPECT_EQ(etans, 1.0f);
    EXPECT_EQ(cmeta, 1.0f);
    EXPECT_FLOAT_EQ(cm, 0.7f);   // not the 5.0 the caller had
}

// The line that says why the effect is considered, by the two ratios
// (lc/i = 8000/250 = 32 in every row; N/(fc A) = 0.952 at 4000 kN).
TEST_F(RcpdeltaTest, WhyTheEffectIsConsidered) {
    struct Case { float n, m1; const char* line; };
    const Case cases[] = {
        {2000.0f, 100.0f, R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])"},
        {2000.0f, 200.0f, R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])"},
        {4000.0f, 100.0f, R"($M_1/M_2\leq0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])"},
        {4000.0f, 200.0f, R"($M_1/M_2>0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.n << " " << k.m1);
        reopen();
        Ring c;
        c.n = k.n, c.m1 = k.m1;
        const auto b = body(run(c));
        ASSERT_GT(b.size(), 6u);
        EXPECT_EQ(b[6], k.line);
    }
}

// M1/M2 and N/(f_c A) against 0.9, and lc/i against 34 - 12 M1/M2, each
// printed with the places that show how they stand (comparisonDecimals), on
// each side of each bound. The brief's [lc/i] line gave the bound to one
// place: "28.0" beside lc/i = 6990/250 = 27.96 on the line of the three
// conditions. M1/M2 = 180.08/200 = 0.9004 read "0.900" (> 0.9); N/(f_c A) =
// 3780500/(19.1 x 219911.5) = 0.90005 and 3779000/... = 0.89970 likewise;
// lc/i = 7001/250 = 28.004 and 6999/250 = 27.996 against 28.
TEST_F(RcpdeltaTest, ConditionsPrintedToTheDigitsThatShowTheRelation) {
    struct Case {
        float n, m1, xlc;
        const char* reason;   // the brief's line of the three conditions
        const char* bound;    // the brief's [lc/i] line, up to zeta_c
        const char* sheet;    // the sheet's line of M1/M2 or N/(f_c A)
    };
    const Case cases[] = {
        {2000.0f, 180.08f, 8000.0f,
         " 需考虑二阶效应: M1/M2= 0.9004>0.9, N/(fcA)= 0.476≤0.9, lc/i=  32.00>34-12M1/M2=  23.20",
         " [lc/i]=34-12M1/M2= 23.20; ", R"($M_1/M_2=  180.08/ 200.00= 0.9004$\\[9pt])"},
        {2000.0f, 180.0f, 8000.0f,
         " 需考虑二阶效应: M1/M2= 0.900≤0.9, N/(fcA)= 0.476≤0.9, lc/i=  32.00>34-12M1/M2=  23.20",
         " [lc/i]=34-12M1/M2= 23.20; ", R"($M_1/M_2=  180.00/ 200.00= 0.900$\\[9pt])"},
        {3780.5f, 100.0f, 8000.0f,
         " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.9001>0.9, lc/i=  32.00>34-12M1/M2=  28.00",
         " [lc/i]=34-12M1/M2= 28.00; ", R"($N/(f_cA)= 3780500./(19.1\times  219912.)=0.9001$\\[9pt])"},
        {3779.0f, 100.0f, 8000.0f,
         " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.8997≤0.9, lc/i=  32.00>34-12M1/M2=  28.00",
         " [lc/i]=34-12M1/M2= 28.00; ", R"($N/(f_cA)= 3779000./(19.1\times  219912.)=0.8997$\\[9pt])"},
        {4000.0f, 100.0f, 6990.0f,
         " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.952>0.9, lc/i=  27.96≤34-12M1/M2=  28.00",
         " [lc/i]=34-12M1/M2= 28.00; ", R"($N/(f_cA)= 4000000./(19.1\times  219912.)=0.952$\\[9pt])"},
        {4000.0f, 100.0f, 6999.0f,
         " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.952>0.9, lc/i=  27.996≤34-12M1/M2=  28.000",
         " [lc/i]=34-12M1/M2= 28.000; ", R"($N/(f_cA)= 4000000./(19.1\times  219912.)=0.952$\\[9pt])"},
        {2000.0f, 100.0f, 7001.0f,
         " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.476≤0.9, lc/i=  28.004>34-12M1/M2=  28.000",
         " [lc/i]=34-12M1/M2= 28.000; ", R"($N/(f_cA)= 2000000./(19.1\times  219912.)=0.476$\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reason);
        reopen();
        Ring c;
        c.n = k.n, c.m1 = k.m1, c.xlc = k.xlc;
        const auto r = run(c);
        EXPECT_TRUE(hasLine(r.brief, k.reason)) << lineStarting(r.brief, " 需考虑");
        EXPECT_FALSE(lineStarting(r.brief, k.bound).empty()) << lineStarting(r.brief, " [lc/i]");
        const auto b = body(r);
        EXPECT_TRUE(hasLine(b, k.sheet)) << k.sheet;
    }
}

// Stocky columns considered for their ratios alone, and the factor limits:
//   M1 = −M2: Cm = 0.4 is raised to 0.7 ([lc/i] = 46 < 12000/250 = 48);
//   M1 = M2 with lc = 1 mm: Cm = 1.0 and ηns = 1 to a REAL's digits, Cm ηns
//   = 1.0 gives M = M2.
TEST_F(RcpdeltaTest, EndMomentFactorAndProductLimits) {
    {
        Ring c;
        c.m1 = -200.0f, c.xlc = 12000.0f;
        const auto b = body(run(c));
        EXPECT_TRUE(hasLine(b, R"($C_m=0.7+0.3M_1/M_2= 0.40$\\[9pt])"));
        EXPECT_TRUE(hasLine(b, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])"));
        EXPECT_FLOAT_EQ(cm, 0.7f);
    }
    {
        reopen();
        Ring c;
        c.m1 = 200.0f, c.xlc = 1.0f;
        const auto b = body(run(c));
        EXPECT_EQ(b.back(), R"($C_m\eta_{ns}= 1.000\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])");
        EXPECT_EQ(etans, 1.0f);
        EXPECT_EQ(cmeta, 1.0f);
    }
}

// A negative M2 gave e0 < 0 and eta_ns < 1 (0.2133 for the
// worked ring with M1 -100, M2 -200: 1 + 750 x 100/(1300 x (-100 + 26.67))).
// GB50010-2010 6.2.4 takes the eccentricity's size: the same single curvature
// gives eta_ns 1.455466, Cm 0.85, Cm eta_ns 1.237146 whatever the sign, and
// the e0 line says it took |M|.
TEST_F(RcpdeltaTest, NegativeMomentsMagnifyTheirSize) {
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        reopen();
        Ring c;
        c.m1 *= sign;
        c.m2 *= sign;
        auto r = run(c);
        EXPECT_NEAR(etans, 1.455466, 1e-6);
        EXPECT_FLOAT_EQ(cm, 0.85f);
        EXPECT_NEAR(cmeta, 1.237146, 1e-6);
        EXPECT_EQ(r.brief[1], sign > 0.0f ? " e0=M/N=       200000.0/   2000.0=    100.0mm"
                                          : " e0=|M|/N=       200000.0/   2000.0=    100.0mm");
        EXPECT_EQ(r.brief.back(), " =1+ 750./[1300×(  100.0+ 26.67)]× 1.000×( 8000./ 800)^2=  1.455");
    }
}

// End moments given with |M1| > |M2| (GB50010-2010 6.2.3, 6.2.4): the worked
// ring under 100 and 200 kN.m given as M1 = 200, M2 = 100 took M1/M2 = 2 and
// Cm = 1.3 on M2 = 100 (limit 34 - 24 = 10; e0 = 50; eta_ns = 1 + 750 x 100/
// (1300 x 76.67) = 1.752508; Cm eta_ns = 2.278, M = 227.83 kN.m). The clause
// takes M2 = 200, M1 = 100: the slender column above, M = 247.43 kN.m, in
// either order; both reports say when the two were swapped. Double curvature
// at lc 12 m, M1 = -200, M2 = 100 given: M1/M2 = -2 put the limit at 58 > 48
// and the effect was left out, M = 100 kN.m; the clause's M1/M2 = -0.5 puts
// it at 40 < 48: e0 = 100, eta_ns = 1 + 750 x 15^2/(1300 x 126.67) =
// 2.024798, Cm 0.55 -> 0.7, Cm eta_ns = 1.417359, M = -283.47 kN.m. With no end
// moment M1/M2 is taken as 1 (equal end moments): Cm = 1, e0 = 0, eta_ns =
// 1 + 750 x 100/(1300 x 26.67) = 3.163462, M = 0 (Cm and Cm eta_ns were NaN).
TEST_F(RcpdeltaTest, EndMomentsInTheOrderOfTheClauseByNumber) {
    struct Case {
        float m1, m2, xlc;
        double etans, cm, cmeta;
        bool swapped;
        const char* designLine;
    };
    const Case cases[] = {
        {100.0f, 200.0f, 8000.0f, 1.455466, 0.85, 1.237146, false,
         R"($C_m\eta_{ns}= 1.237,\ M=C_m\eta_{ns}M_2=      247.43kN\bullet m$\\[9pt])"},
        {200.0f, 100.0f, 8000.0f, 1.455466, 0.85, 1.237146, true,
         R"($C_m\eta_{ns}= 1.237,\ M=C_m\eta_{ns}M_2=      247.43kN\bullet m$\\[9pt])"},
        {-200.0f, 100.0f, 12000.0f, 2.024798, 0.7, 1.417359, true,
         R"($C_m\eta_{ns}= 1.417,\ M=C_m\eta_{ns}M_2=     -283.47kN\bullet m$\\[9pt])"},
        {0.0f, 0.0f, 8000.0f, 3.163462, 1.0, 3.163462, false,
         R"($C_m\eta_{ns}= 3.163,\ M=C_m\eta_{ns}M_2=        0.00kN\bullet m$\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.m1 << ", " << k.m2);
        reopen();
        Ring c;
        c.m1 = k.m1, c.m2 = k.m2, c.xlc = k.xlc;
        const auto r = run(c);
        EXPECT_NEAR(etans, k.etans, 2e-6);
        EXPECT_NEAR(cm, k.cm, 1e-6);
        EXPECT_NEAR(cmeta, k.cmeta, 2e-6);
        const auto b = body(r);
        EXPECT_TRUE(hasLine(b, k.designLine));
        const bool sayBrief = hasLine(r.brief, " |M1|>|M2|, 按规范6.2.3取绝对值较大的端弯矩为M2: M1=   100.00, M2=   200.00kN·m") ||
                              hasLine(r.brief, " |M1|>|M2|, 按规范6.2.3取绝对值较大的端弯矩为M2: M1=   100.00, M2=  -200.00kN·m");
        EXPECT_EQ(sayBrief, k.swapped);
        EXPECT_EQ(hasLine(r.brief, " M1=M2=0, 取M1/M2=1"), k.m2 == 0.0f);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        for (const auto& l : b) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
}

// The two orders across |M1| = |M2|, both curvatures, on both sides of the
// limits of 6.2.3 (lc/i 16 to 48, N/(fc A) 0.24 to 1.07): one result, the
// clause's (momentclause.h), with M2 the larger.
TEST_F(RcpdeltaTest, EitherOrderGivesTheClauseDesign) {
    for (float xlc : {4000.0f, 8000.0f, 12000.0f}) {
        for (float n : {1000.0f, 2000.0f, 4500.0f}) {
            for (float size : {0.0f, 50.0f, 120.0f, 190.0f, 200.0f}) {
                for (float sign : {1.0f, -1.0f}) {
                    const float other = sign * size;
                    SCOPED_TRACE(::testing::Message() << xlc << " " << n << " " << other);
                    float got[2][3];
                    for (int k = 0; k < 2; ++k) {
                        reopen();
                        Ring c;
                        c.xlc = xlc, c.n = n;
                        c.m1 = k == 0 ? other : 200.0f;
                        c.m2 = k == 0 ? 200.0f : other;
                        const auto r = run(c);
                        got[k][0] = etans, got[k][1] = cm, got[k][2] = cmeta;
                        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                    }
                    for (int q = 0; q < 3; ++q) EXPECT_EQ(got[0][q], got[1][q]) << q;
                    const ClauseSecondOrder w = clauseSecondOrder(50, 219911.5, 800, 19.1, xlc, 250, n, other, 200.0);
                    EXPECT_NEAR(got[0][0], w.etans, 2e-6 * w.etans);
                    EXPECT_NEAR(got[0][1], w.cm, 2e-6);
                    EXPECT_NEAR(got[0][2] * 200.0, w.moment(), 2e-6 * w.moment());
                }
            }
        }
    }
}

// The sheet says which section the check is made for and the slenderness
// it compares: a ring (less than the full circle of its outer diameter) or
// a circle, lc/i from the i given (800/600 ring: i = sqrt(800^2 + 600^2)/4
// = 250; circle of 800: i = D/4 = 200, A = 0.25 x 3.1416 x 800^2 = 502656).
TEST_F(RcpdeltaTest, NamesTheSectionAndItsSlenderness) {
    struct Case { float area, ri; const char* line; };
    const Case cases[] = {
        {219911.5f, 250.0f,
         R"(环形截面,\ $D=  800mm,\ A=   219912.mm^2,\ i=  250.0mm,\ l_c/i=  8000./  250.0= 32.00$\\[9pt])"},
        {502654.8f, 200.0f,
         R"(圆形截面,\ $D=  800mm,\ A=   502655.mm^2,\ i=  200.0mm,\ l_c/i=  8000./  200.0= 40.00$\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        reopen();
        Ring c;
        c.area = k.area, c.ri = k.ri;
        const auto b = body(run(c));
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b[0], k.line);
    }
}

// ea = h/30, not below 20 mm.
TEST_F(RcpdeltaTest, AdditionalEccentricity) {
    struct Case { int32_t ih; const char* line; };
    const Case cases[] = {
        {450, R"($e_a=max[h/30,\ 20]=      20.0mm$\\[9pt])"},
        {600, R"($e_a=max[h/30,\ 20]=      20.0mm$\\[9pt])"},
        {660, R"($e_a=max[h/30,\ 20]=      22.0mm$\\[9pt])"},
        {900, R"($e_a=max[h/30,\ 20]=      30.0mm$\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ih);
        reopen();
        Ring c;
        c.ih = k.ih;
        const auto b = body(run(c));
        ASSERT_GT(b.size(), 5u);
        EXPECT_EQ(b[5], k.line);
    }
}

// The ring drawing: two circles on (500, 500) of radius 0.53 s D, the sizes
// below them, s = 1 up to D2 = 700 and 700/(D2 + 100) above.
TEST_F(RingTest, DrawingOfTheRing) {
    struct Case { int32_t d1, d2; double r2, r1; };
    const Case cases[] = {
        {400, 600, 318.0, 212.0},
        {500, 700, 371.0, 265.0},
        // s = 700/801 = 0.873908: 0.53 × 0.873908 × 701 = 324.683, × 500 = 231.586
        {500, 701, 324.6829, 231.5855},
        // an inner diameter above the outer one is drawn as given
        {800, 600, 318.0, 424.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d2);
        WDialogSelect(991);
        IGrSelect(3, 1003);
        DBCIRCLE(c.d1, c.d2);
        const tk::DisplayList* list = tk::model().dialogCanvas(991, 1003);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->items.size(), 4u);
        const tk::DrawItem& outer = list->items[0];
        const tk::DrawItem& inner = list->items[1];
        for (const tk::DrawItem* it : {&outer, &inner}) {
            EXPECT_EQ(it->kind, tk::DrawKind::Circle);
            EXPECT_NEAR(it->x[0], 500.0, 1e-9);
            EXPECT_NEAR(it->y[0], 500.0, 1e-9);
            EXPECT_EQ(it->state.colour, 192);
            EXPECT_EQ(it->state.lineThickness, 3);
            EXPECT_EQ(it->state.lineStyle, 0);
            EXPECT_EQ(it->state.fillStyle, 0);
        }
        EXPECT_NEAR(outer.radius, c.r2, 1e-3);
        EXPECT_NEAR(inner.radius, c.r1, 1e-3);
        const tk::DrawItem& t2 = list->items[2];
        const tk::DrawItem& t1 = list->items[3];
        EXPECT_EQ(t2.text, std::to_string(c.d2));
        EXPECT_EQ(t1.text, std::to_string(c.d1));
        EXPECT_NEAR(t2.x[0], 500.0, 1e-9);
        EXPECT_NEAR(t2.y[0], 80.0, 1e-9);
        EXPECT_NEAR(t1.y[0], 170.0, 1e-9);
        EXPECT_EQ(t1.state.colour, 160);
        EXPECT_DOUBLE_EQ(t1.state.charWidth, 0.05);
        EXPECT_DOUBLE_EQ(t1.state.charHeight, 0.11);
        EXPECT_EQ(t1.state.fontFamily, 102);
        EXPECT_EQ(outer.units.right, 1000.0);
        EXPECT_EQ(outer.units.top, 1000.0);
        EXPECT_EQ(outer.state.plotPosition, (std::array<double, 4>{0.05, 0.05, 0.95, 0.95}));
    }
}

}  // namespace
}  // namespace woj::test
