// The second-order check of a column's own deflection: whether it counts,
// and Cm, zeta_c and eta_ns to GB50010-2010 6.2.3 and 6.2.4.
#include "columns/secondorder.h"

#include <cmath>
#include <string>

#include "report/arguments.h"
#include "report/places.h"
#include "tests/columns/momentclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

struct Inputs {
    int32_t IA = 40, IH = 600;
    float A = 240000.0f, B = 400.0f, FC = 14.3f, LC = 6000.0f, RI = 173.4f;
    float N = 1000.0f, M1 = 200.0f, M2 = 250.0f;
};

struct Results {
    float etans = 0.0f, cm = 0.0f, cmeta = 0.0f;
    LibraryResult r;
};

class SecondOrderTest : public LibraryTest {
protected:
    Results run(const Inputs& in) {
        Results out;
        const REAL A = in.A, B = in.B, FC = in.FC, LC = in.LC, RI = in.RI, N = in.N, M1 = in.M1, M2 = in.M2;
        const REAL lci = LC / RI;
        REAL eta = -1.0f, cm = -1.0f, cmeta = -1.0f;
        out.r = runBody([&] { SCPDELTA(in.IA, A, B, in.IH, lci, FC, LC, RI, N, M1, M2, eta, cm, cmeta); });
        out.etans = eta;
        out.cm = cm;
        out.cmeta = cmeta;
        return out;
    }
};

// b x h = 400 x 600, a = 40 (h0 = 560), C30 (fc = 14.3), lc = 6000, i = 0.289h = 173.4,
// N = 1000 kN, M1 = 200, M2 = 250 kN.m:
//   lc/i = 6000/173.4 = 34.60 > 34 - 12 x 0.8 = 24.4, so the effect counts (6.2.3);
//   n = 1e6/(14.3 x 240000) = 0.291;  e0 = 250e6/1e6 = 250, ea = max(20, 20) = 20;
//   Cm = 0.7 + 0.3 x 0.8 = 0.94;  zeta_c = 0.5 x 14.3 x 240000/1e6 = 1.716 -> 1.0;
//   eta_ns = 1 + 560 x (6000/600)^2 x 1.0/(1300 x 270) = 1.159544;
//   Cm eta_ns = 1.08997, M = 272.49 kN.m.
TEST_F(SecondOrderTest, RectangleWithTheEffectHandChecked) {
    const Results res = run(Inputs{.FC = 14.299999f});
    EXPECT_EQ(res.r.brief, (std::vector<std::string>{
                               " 作用弯矩M2= 250000000.0 N·mm; 长细比lc/i= 34.6",
                               " 需考虑二阶效应: M1/M2= 0.800≤0.9, N/(fcA)= 0.291≤0.9, lc/i=  34.60>34-12M1/M2=  24.40",
                               " [lc/i]=34-12M1/M2= 24.40; ζc=1.000",
                               " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2",
                               " =1+ 560./[1300×( 250.00+ 20.00)]× 1.000×( 6000./ 600)^2=1.15954"}));
    const auto sheet = sheetLines(res.r);
    for (const char* line : {
             R"($l_c/i=l_c/(0.2887h_c)= 6000./(0.2887\times 600)= 34.6$\\[9pt])",
             R"($M_1/M_2=  200.00/ 250.00= 0.800$\\[9pt])",
             R"($34-12M_1/M_2=  24.4$,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])",
             R"($N/(f_cA)= 1000000./(14.3\times  240000.)=0.291$\\[9pt])",
             R"($e_a=max[h/30,\ 20]=      20.0mm$\\[9pt])",
             R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
             R"($C_m=0.7+0.3M_1/M_2= 0.94$\\[9pt])",
             R"($\zeta_c=0.5f_cA/N=0.5\times14.3\times     240000./ 1000000.=  1.716$)",
             R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
             R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
             R"(\indent$=1+\frac{1}{1300(\frac{  250.000\times10^6}{ 1000000.}+  20.0)/ 560}\times(\frac{ 6000.}{ 600})^2\times 1.000=1.160$\\[9pt])",
             R"($C_m\eta_{ns}= 1.090,\ M=C_m\eta_{ns}M_2=      272.49kN\bullet m$\\[9pt])"})
        EXPECT_TRUE(hasLine(sheet, line)) << line;
    EXPECT_FLOAT_EQ(res.etans, 1.1595441f);
    EXPECT_FLOAT_EQ(res.cm, 0.94f);
    EXPECT_FLOAT_EQ(res.cmeta, 0.94f * 1.1595441f);
    expectTypesets(res.r, "scpdelta");
}

// Each limit met exactly does not exceed it (fc A = 1e6 N, so n = N/1000 kN):
// M1/M2 = 0.9, n = 0.9 and lc/i = 23.2 = 34 - 12 x 0.9 give no effect, the
// results 1.0, 0.7, 1.0 and no brief-report line.
TEST_F(SecondOrderTest, AllThreeLimitsMetExactlyMeanNoEffect) {
    const Results res = run(Inputs{.A = 100000.0f, .FC = 10.0f, .LC = 2320.0f, .RI = 100.0f, .N = 900.0f,
                                   .M1 = 90.0f, .M2 = 100.0f});
    EXPECT_TRUE(res.r.brief.empty());
    const auto sheet = sheetLines(res.r);
    EXPECT_TRUE(hasLine(sheet, R"($34-12M_1/M_2=  23.2$,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])"));
    EXPECT_EQ(sheet[sheet.size() - 2],
              R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])");
    EXPECT_EQ(res.etans, 1.0f);
    EXPECT_EQ(res.cm, 0.7f);
    EXPECT_EQ(res.cmeta, 1.0f);
}

// One past each limit brings the effect in with the line that names why.
TEST_F(SecondOrderTest, ReasonLineNamesTheLimitPassed) {
    struct Case {
        const char* name;
        Inputs in;
        const char* reason;
    };
    const Case cases[] = {
        {"slender only", {.A = 100000.0f, .FC = 10.0f, .LC = 2330.0f, .RI = 100.0f, .N = 900.0f, .M1 = 90.0f, .M2 = 100.0f},
         R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])"},
        {"moments", {.A = 100000.0f, .FC = 10.0f, .LC = 100.0f, .RI = 100.0f, .N = 900.0f, .M1 = 91.0f, .M2 = 100.0f},
         R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])"},
        {"force", {.A = 100000.0f, .FC = 10.0f, .LC = 100.0f, .RI = 100.0f, .N = 901.0f, .M1 = 90.0f, .M2 = 100.0f},
         R"($M_1/M_2\leq0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])"},
        {"moments and force", {.A = 100000.0f, .FC = 10.0f, .LC = 100.0f, .RI = 100.0f, .N = 901.0f, .M1 = 100.0f, .M2 = 100.0f},
         R"($M_1/M_2>0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const Results res = run(c.in);
        EXPECT_TRUE(hasLine(sheetLines(res.r), c.reason));
        EXPECT_FALSE(res.r.brief.empty());
    }
}

// Equal end moments (single curvature, r = 1) of a short column: the effect
// counts because of M1/M2 > 0.9, with Cm = 1.0 (no bound).
//   lc/i = 3000/173.4 = 17.3, e0 = 100, eta_ns = 1 + 560 x 25/(1300 x 120) = 1.089744.
TEST_F(SecondOrderTest, EqualMomentsGiveCmOne) {
    const Results res = run(Inputs{.FC = 14.299999f, .LC = 3000.0f, .M1 = 100.0f, .M2 = 100.0f});
    const auto sheet = sheetLines(res.r);
    EXPECT_TRUE(hasLine(sheet, R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m=0.7+0.3M_1/M_2= 1.00$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m\eta_{ns}= 1.090,\ M=C_m\eta_{ns}M_2=      108.97kN\bullet m$\\[9pt])"));
    EXPECT_EQ(res.r.brief.back(), " =1+ 560./[1300×( 100.00+ 20.00)]× 1.000×( 3000./ 600)^2=1.08974");
    EXPECT_FLOAT_EQ(res.cm, 1.0f);
    EXPECT_FLOAT_EQ(res.etans, 1.0897436f);
}

// Double curvature M1/M2 = -1: limit 46, Cm = 0.4 raised to 0.7 with its
// line; lc/i = 9000/173.4 = 51.9 > 46.
//   eta_ns = 1 + 560 x 225/(1300 x 120) = 1.807692, Cm eta_ns = 1.265, M = 126.54.
TEST_F(SecondOrderTest, DoubleCurvatureRaisesCmToTheBound) {
    const Results res = run(Inputs{.FC = 14.299999f, .LC = 9000.0f, .M1 = -100.0f, .M2 = 100.0f});
    const auto sheet = sheetLines(res.r);
    EXPECT_TRUE(hasLine(sheet, R"($34-12M_1/M_2=  46.0$,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m=0.7+0.3M_1/M_2= 0.40$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m\eta_{ns}= 1.265,\ M=C_m\eta_{ns}M_2=      126.54kN\bullet m$\\[9pt])"));
    EXPECT_FLOAT_EQ(res.cm, 0.7f);
    EXPECT_FLOAT_EQ(res.etans, 1.8076923f);
}

// A width of 0.1 or less marks a circle, with its own slenderness line; the
// accidental eccentricity is h/30 from h = 600 (exactly 20) and raised for
// less, h/30 from 900 (30).
TEST_F(SecondOrderTest, SectionKindAndAccidentalEccentricity) {
    struct Case {
        float B;
        int32_t IH;
        const char* slenderness;
        const char* ea;
    };
    const Case cases[] = {
        {0.1f, 600, R"($l_c/i=l_c/(0.25D)=   6000./(0.25\times 600)= 40.0$\\[9pt])",
         R"($e_a=max[h/30,\ 20]=      20.0mm$\\[9pt])"},
        {0.11f, 450, R"($l_c/i=l_c/(0.2887h_c)= 6000./(0.2887\times 450)= 40.0$\\[9pt])",
         R"($e_a=max[h/30,\ 20]=      20.0mm$\\[9pt])"},
        {0.0f, 900, R"($l_c/i=l_c/(0.25D)=   6000./(0.25\times 900)= 40.0$\\[9pt])",
         R"($e_a=max[h/30,\ 20]=      30.0mm$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slenderness);
        reopen();
        const auto sheet = sheetLines(run(Inputs{.IH = c.IH, .B = c.B, .RI = 150.0f}).r);
        EXPECT_TRUE(hasLine(sheet, c.slenderness));
        EXPECT_TRUE(hasLine(sheet, c.ea));
    }
    EXPECT_FLOAT_EQ(accidentalEccentricity(600.0f), 20.0f);
    EXPECT_FLOAT_EQ(accidentalEccentricity(450.0f), 20.0f);
    EXPECT_FLOAT_EQ(accidentalEccentricity(900.0f), 30.0f);
}

// zeta_c exactly 1.0 keeps its value and ends its line alone; a product
// Cm eta_ns of exactly 1.0 (r = 1, eta_ns = 1 for lc = 1 mm) writes the
// "\leq1.0" line and returns 1.0.
TEST_F(SecondOrderTest, ExactOnesAreNotBounded) {
    Results res = run(Inputs{.A = 100000.0f, .FC = 10.0f, .N = 500.0f});
    auto sheet = sheetLines(res.r);
    EXPECT_TRUE(hasLine(sheet, R"($\zeta_c=0.5f_cA/N=0.5\times10.0\times     100000./  500000.=  1.000$)"));
    EXPECT_TRUE(hasLine(sheet, R"(\\[9pt])"));
    EXPECT_FALSE(hasLine(sheet, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"));

    reopen();
    res = run(Inputs{.LC = 1.0f, .M1 = 100.0f, .M2 = 100.0f});
    sheet = sheetLines(res.r);
    EXPECT_TRUE(hasLine(sheet, R"($C_m\eta_{ns}= 1.000\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])"));
    EXPECT_EQ(res.cmeta, 1.0f);
    EXPECT_EQ(res.etans, 1.0f);
    EXPECT_EQ(res.cm, 1.0f);
}

// Past lc/i = 100 both reports warn once and the check goes on.
TEST_F(SecondOrderTest, SlendernessAboveHundredWarnsOnce) {
    const Results res = run(Inputs{.LC = 20808.0f, .M1 = 10.0f, .M2 = 100.0f});
    int warnings = 0;
    for (const auto& l : res.r.brief) warnings += l == " lc/i>100., 应按细长柱计算，这里以下计算不正确！";
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(res.r.brief[0], " lc/i>100., 应按细长柱计算，这里以下计算不正确！");
    EXPECT_EQ(res.r.brief[1], " 作用弯矩M2= 100000000.0 N·mm; 长细比lc/i=120.0");
    EXPECT_TRUE(hasLine(sheetLines(res.r), R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])"));
    EXPECT_GT(res.etans, 1.0f);
}

// A negative M2 gave e0 < 0 and eta_ns < 1. GB50010-2010 6.2.4
// takes the eccentricity's size; the sign only enters M1/M2 (and so Cm and
// the slenderness limit). The worked case (eta_ns 1.159544, Cm 0.94) with both
// moments negative is the same single curvature: eta_ns = 1 + 560 x 100 x 1.0
// /(1300 x (250 + 20)) = 1.159544 (0.81273 before, from e0 = -250), Cm 0.94,
// Cm eta_ns 1.08997 (1 before: M2 held unamplified). A circular column
// (D 500, a 50, C30, lc 6 m, N 1500, M1 -187.5, M2 -375): zeta_c
// 0.936, eta_ns = 1 + 450 x 144 x 0.936/(1300 x 270) = 1.17279 (0.79716 before),
// Cm eta_ns = 0.85 x 1.17279 = 0.997, held at 1. Double curvature at lc 9 m
// (M1 -200, M2 250 against 200, -250: lc/i 51.9 > 34 + 9.6): eta_ns = 1 + 560 x
// 15^2/(1300 x 270) = 1.358974, Cm 0.46 held at 0.7, Cm eta_ns 0.951 held at 1.
TEST_F(SecondOrderTest, TheSignOfTheMomentsIsNotTheirSize) {
    struct Case {
        Inputs in;
        float etans, cm, cmeta;
    };
    const Case cases[] = {
        {Inputs{.FC = 14.299999f}, 1.159544f, 0.94f, 1.089971f},
        {Inputs{.IA = 50, .IH = 500, .A = 196349.5f, .B = 0.0f, .FC = 14.299999f, .RI = 125.0f, .N = 1500.0f,
                .M1 = 187.5f, .M2 = 375.0f},
         1.172786f, 0.85f, 1.0f},
        {Inputs{.FC = 14.299999f, .LC = 9000.0f, .M1 = -200.0f}, 1.358974f, 0.7f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.etans);
        for (float sign : {1.0f, -1.0f}) {
            reopen();
            Inputs in = c.in;
            in.M1 *= sign;
            in.M2 *= sign;
            const Results res = run(in);
            EXPECT_NEAR(res.etans, c.etans, 2e-6) << sign;
            EXPECT_NEAR(res.cm, c.cm, 2e-6) << sign;
            EXPECT_NEAR(res.cmeta, c.cmeta, 2e-6) << sign;
            EXPECT_GE(res.etans, 1.0f);
            EXPECT_EQ(hasLine(res.r.brief, " M2<0, 偏心距按其绝对值 e0=|M2|/N=    250.0mm"), sign < 0.0f);
        }
    }
}

// Without an axial force there is no e0 = M2/N and no P-delta: eta_ns is 1,
// its limit as N falls to nil, said on both reports (e0 and zeta_c had
// printed "Infinity" on the way to it), and no Cm is taken.
TEST_F(SecondOrderTest, NoAxialForceGivesEtaOne) {
    const Results res = run(Inputs{.N = 0.0f});
    EXPECT_EQ(res.etans, 1.0f);
    EXPECT_EQ(res.cmeta, 1.0f);
    EXPECT_TRUE(hasLine(sheetLines(res.r), R"($N=0$,\ 无轴力,\ 不考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])"));
    EXPECT_TRUE(hasLine(res.r.brief, " N=0, 无轴力, 不考虑挠曲二阶效应, ηns=1"));
    expectNoNonNumbers(res.r);
    expectTypesets(res.r, "scpdelta-no-force");
}

// An argument SCPDELTA cannot work with is named on both reports before any
// line, the first in 1025; KERR says so and the factors are no number, as
// nothing was worked (a tension or no area had printed "Infinity" and
// "NaN", a length of 1e30 an eta_ns past a REAL). Just inside each range
// it works.
TEST_F(SecondOrderTest, ArgumentsOutsideTheirRangesAreRefused) {
    struct Case {
        const char* name;
        Inputs in;
        const char* line;   // nullptr: worked
    };
    const Case cases[] = {
        {"tension", {.N = -1.0f}, " 轴力N=-1超出适用范围(不应小于0), SCPDELTA未计算"},
        {"no area", {.A = 0.0f}, " 截面面积A=0超出适用范围(应大于0), SCPDELTA未计算"},
        {"fc below C15's", {.FC = 7.1f}, " 混凝土强度设计值fc=7.1超出适用范围(应在7.2至35.9之间), SCPDELTA未计算"},
        {"lc past 100 m", {.LC = 100001.0f}, " 计算长度lc=100001超出适用范围(不应大于100000), SCPDELTA未计算"},
        {"no radius of gyration", {.RI = 0.0f}, " 回转半径i=0超出适用范围(应大于0), SCPDELTA未计算"},
        {"M2 no number", {.M2 = std::nanf("")}, " 端弯矩M2=非数值超出适用范围(应为有限的数), SCPDELTA未计算"},
        {"fc of C15", {.FC = 7.2f}, nullptr},
        {"lc of 100 m", {.LC = 100000.0f}, nullptr},
        {"no force", {.N = 0.0f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        WDialogSelect(991);
        const Inputs& in = c.in;
        const REAL A = in.A, B = in.B, FC = in.FC, LC = in.LC, RI = in.RI, N = in.N, M1 = in.M1, M2 = in.M2;
        REAL eta = -1.0f, cm = -1.0f, cmeta = -1.0f;
        int32_t kerr = -1;
        const LibraryResult r = runBody(
            [&] { SCPDELTA(in.IA, A, B, in.IH, REAL(0.0f), FC, LC, RI, N, M1, M2, eta, cm, cmeta, nullptr, &kerr); });
        expectArgumentCase(c.line, r, "SCPDELTA");
        if (c.line) {
            EXPECT_EQ(kerr, kArgumentRefused);
            EXPECT_EQ(r.brief, std::vector<std::string>{c.line});
            EXPECT_EQ(r.field1025, std::string(c.line).substr(1));
            EXPECT_TRUE(std::isnan(eta) && std::isnan(cm) && std::isnan(cmeta));
        } else {
            EXPECT_EQ(kerr, kArgumentsTaken);
            EXPECT_TRUE(std::isfinite(eta) && std::isfinite(cm) && std::isfinite(cmeta));
        }
    }
}

// GB50010-2010 6.2.4-4 by number with its bound: 0.5 x 14.3 x 240000 / N is
// 0.858 at 2000 kN, 1.716 at 1000 kN (taken as 1.0), exactly 1.0 at 1716 kN;
// a tension or no force has no zeta_c of its own and takes 1.0.
TEST(ZetaC, HeldAtOneAndForNoCompression) {
    struct Row { double N; double raw, held; };
    const Row rows[] = {
        {2.0e6, 0.858, 0.858}, {1.0e6, 1.716, 1.0}, {1.716e6, 1.0, 1.0}, {-1.0e6, -1.716, 1.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.N);
        EXPECT_NEAR(double(curvatureFactorZetaC(14.3f, 240000.0f, r.N)), r.raw, 1e-5);
        EXPECT_NEAR(double(heldZetaC(14.3f, 240000.0f, r.N)), r.held, 1e-5);
    }
    EXPECT_EQ(heldZetaC(14.3f, 240000.0f, 0.0).f(), 1.0f);
    EXPECT_EQ(heldZetaC(14.3f, 240000.0f, std::nan("")).f(), 1.0f);
}

// GB50010-2010 6.2.4-3 by number: h0 = 560, lc/h = 10, zeta_c = 0.858,
// e0 + e_a = 200 + 20: 1 + 560 x 100 x 0.858 / (1300 x 220) = 1.168.
TEST(EtaNs, ByNumber) {
    EXPECT_NEAR(double(magnifierEtaNs(560.0f, 6000.0f, 600.0f, 0.858f, 200.0f, 20.0f)), 1.168, 1e-5);
    EXPECT_NEAR(double(momentFactorCm(0.5f)), 0.85, 1e-6);
}

// GB50010-2010 6.2.3: M2 is the end moment of the larger absolute value, M1
// the other, M1/M2 positive in single curvature and negative in double.
// Given the other way round the two are swapped, which keeps the sign of the
// ratio; both zero is the limit of equal end moments, M1/M2 = 1.
TEST(EndMoments, OrderedBySizeKeepingTheCurvature) {
    struct Row { float first, second, m1, m2, ratio; bool swapped, zero; };
    const Row rows[] = {
        {150.0f, 250.0f, 150.0f, 250.0f, 0.6f, false, false},
        {250.0f, 150.0f, 150.0f, 250.0f, 0.6f, true, false},
        {-250.0f, 150.0f, 150.0f, -250.0f, -0.6f, true, false},
        {250.0f, -150.0f, -150.0f, 250.0f, -0.6f, true, false},
        {-150.0f, -250.0f, -150.0f, -250.0f, 0.6f, false, false},
        {-250.0f, -150.0f, -150.0f, -250.0f, 0.6f, true, false},
        {200.0f, -200.0f, 200.0f, -200.0f, -1.0f, false, false},   // equal sizes stay as given
        {100.0f, 0.0f, 0.0f, 100.0f, 0.0f, true, false},
        {0.0f, 100.0f, 0.0f, 100.0f, 0.0f, false, false},
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.first << ", " << r.second);
        const EndMoments em = orderEndMoments(r.first, r.second);
        EXPECT_EQ(em.m1.f(), r.m1);
        EXPECT_EQ(em.m2.f(), r.m2);
        EXPECT_FLOAT_EQ(em.ratio.f(), r.ratio);
        EXPECT_EQ(em.swapped, r.swapped);
        EXPECT_EQ(em.bothZero, r.zero);
    }
}

// End moments given with |M1| > |M2| (GB50010-2010 6.2.3, 6.2.4): b x h =
// 400 x 500, a 40 (h0 460), C35 (fc 16.7), lc 6000, i 144.34, N 1200 kN, the
// moments 250 and 150 kN.m in either order. The clause takes M2 = 250,
// M1 = 150: M1/M2 = 0.6, lc/i = 41.57 > 34 - 7.2 = 26.8;
// Cm = 0.7 + 0.3 x 0.6 = 0.88; zeta_c = 0.5 x 16.7 x 200000/1.2e6 = 1.392 -> 1;
// e0 = 250e3/1200 = 208.33, ea = 20;
// eta_ns = 1 + 460 x 12^2/(1300 x 228.33) = 1.223155; Cm eta_ns = 1.076377,
// M = 1.076377 x 250 = 269.09 kN.m. Given as M1 = 250, M2 = 150 it took
// M1/M2 = 1.667 and Cm = 1.20 on M2 = 150: 243.3 kN.m, 10 % short.
TEST_F(SecondOrderTest, EndMomentsGivenTheOtherWayRoundByNumber) {
    const Inputs base{.IH = 500, .A = 200000.0f, .FC = 16.7f, .RI = 144.34f, .N = 1200.0f};
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        reopen();
        Inputs in = base;
        in.M1 = swapped ? 250.0f : 150.0f;
        in.M2 = swapped ? 150.0f : 250.0f;
        const Results res = run(in);
        EXPECT_NEAR(res.cm, 0.88, 1e-6);
        EXPECT_NEAR(res.etans, 1.223155, 2e-6);
        EXPECT_NEAR(res.cmeta, 1.076377, 2e-6);
        const auto sheet = sheetLines(res.r);
        EXPECT_TRUE(hasLine(sheet, R"($M_1/M_2=  150.00/ 250.00= 0.600$\\[9pt])"));
        EXPECT_TRUE(hasLine(sheet, R"($C_m=0.7+0.3M_1/M_2= 0.88$\\[9pt])"));
        EXPECT_TRUE(hasLine(sheet, R"($C_m\eta_{ns}= 1.076,\ M=C_m\eta_{ns}M_2=      269.09kN\bullet m$\\[9pt])"));
        EXPECT_TRUE(hasLine(res.r.brief, " 作用弯矩M2= 250000000.0 N·mm; 长细比lc/i= 41.6"));
        // Both reports say which was taken as M2, and only when they were swapped.
        EXPECT_EQ(hasLine(res.r.brief, " |M1|>|M2|, 按规范6.2.3取绝对值较大的端弯矩为M2: M1=   150.00, M2=   250.00kN·m"),
                  swapped);
        EXPECT_EQ(hasLine(sheet, R"($|M_1|>|M_2|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_2$:\ $M_1=   150.00,\ M_2=   250.00kN\bullet m$\\[9pt])"),
                  swapped);
        if (swapped) expectTypesets(res.r, "scpdelta-order");
    }
}

// No end moment (GB50010-2010 6.2.4 with M1 = M2 = 0): M1/M2 is taken as 1,
// the limit of equal end moments, so Cm = 1.0 and the effect counts (M1/M2 >
// 0.9); e0 = 0 whatever N. The column above: eta_ns = 1 + 460 x 12^2/(1300 x
// 20) = 3.547692, M = Cm eta_ns M2 = 0. It printed M1/M2 and Cm as NaN and
// returned Cm = NaN. Without an axial force as well: e0 = 0 (0/0 before),
// zeta_c held at 1, the same eta_ns.
TEST_F(SecondOrderTest, NoEndMomentTakesTheRatioOfEqualMoments) {
    for (float n : {1200.0f, 0.0f}) {
        SCOPED_TRACE(n);
        reopen();
        const Results res = run(Inputs{.IH = 500, .A = 200000.0f, .FC = 16.7f, .RI = 144.34f, .N = n, .M1 = 0.0f,
                                       .M2 = 0.0f});
        EXPECT_EQ(res.cm, 1.0f);
        EXPECT_NEAR(res.etans, 3.547692, 2e-6);
        EXPECT_NEAR(res.cmeta, 3.547692, 2e-6);
        const auto sheet = sheetLines(res.r);
        EXPECT_TRUE(hasLine(sheet, R"($M_1=M_2=0$,\ 取$M_1/M_2=1$\\[9pt])"));
        EXPECT_TRUE(hasLine(sheet, R"($C_m=0.7+0.3M_1/M_2= 1.00$\\[9pt])"));
        EXPECT_TRUE(hasLine(sheet, R"($C_m\eta_{ns}= 3.548,\ M=C_m\eta_{ns}M_2=        0.00kN\bullet m$\\[9pt])"));
        EXPECT_EQ(res.r.brief[0], " M1=M2=0, 取M1/M2=1");
        EXPECT_TRUE(hasLine(res.r.brief, " =1+ 460./[1300×(   0.00+ 20.00)]× 1.000×( 6000./ 500)^2=3.54769"));
        for (const auto& l : res.r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        for (const auto& l : sheet) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
}

// The moments swept across |M1| = |M2| in both curvatures and both orders,
// at forces and lengths on both sides of the limits of 6.2.3: the two orders
// give one result, and it is the clause's (worked apart in momentclause.h),
// the design moment Cm eta_ns |M2| with M2 the larger; no NaN in either
// report, also for the moments both zero.
TEST_F(SecondOrderTest, EitherOrderGivesTheClauseDesign) {
    const float sizes[] = {0.0f, 60.0f, 150.0f, 240.0f, 250.0f};
    const float lengths[] = {2500.0f, 6000.0f, 12000.0f};
    const float forces[] = {300.0f, 1200.0f, 3100.0f};   // n 0.09, 0.36, 0.93
    for (float lc : lengths) {
        for (float n : forces) {
            for (float size : sizes) {
                for (float sign : {1.0f, -1.0f}) {
                    const float other = sign * size, m2 = 250.0f;
                    SCOPED_TRACE(testing::Message() << "lc " << lc << " N " << n << " M " << other << ", " << m2);
                    Results pair[2];
                    for (int k = 0; k < 2; ++k) {
                        reopen();
                        Inputs in{.IH = 500, .A = 200000.0f, .FC = 16.7f, .LC = lc, .RI = 144.34f, .N = n};
                        in.M1 = k == 0 ? other : m2;
                        in.M2 = k == 0 ? m2 : other;
                        pair[k] = run(in);
                        for (const auto& l : pair[k].r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                        for (const auto& l : sheetLines(pair[k].r)) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                    }
                    EXPECT_EQ(pair[0].etans, pair[1].etans);
                    EXPECT_EQ(pair[0].cm, pair[1].cm);
                    EXPECT_EQ(pair[0].cmeta, pair[1].cmeta);
                    const ClauseSecondOrder c = clauseSecondOrder(40, 200000, 500, 16.7, lc, 144.34, n, other, m2);
                    EXPECT_NEAR(pair[1].etans, c.etans, 2e-6 * c.etans);
                    EXPECT_NEAR(pair[1].cm, c.cm, 2e-6);
                    EXPECT_NEAR(pair[1].cmeta * std::fabs(m2), c.moment(), 2e-6 * c.moment());
                }
            }
        }
    }
}

// GB50010-2010 6.2.3, the one test every column routine asks: the effect may
// be left out only where M1/M2 <= 0.9, N/(fc A) <= 0.9 and lc/i <= 34 - 12
// M1/M2 all hold; each on its limit is within, a step past it brings the
// effect in alone, and a value that is no number passes none.
TEST(SecondOrderClause, ThreeConditionsEachOnBothSidesOfItsLimit) {
    const float nan = std::nanf("");
    struct Case { float r12, axial, lci; bool ratio, axialOver, slender; };
    const Case cases[] = {
        {0.9f, 0.9f, 23.2f, false, false, false},      // all three on their limits
        {0.901f, 0.5f, 10.0f, true, false, false},
        {0.5f, 0.901f, 10.0f, false, true, false},
        {0.5f, 0.5f, 28.01f, false, false, true},      // 34 - 12 x 0.5 = 28
        {-1.0f, 0.5f, 46.0f, false, false, false},     // double curvature: 46
        {-1.0f, 0.5f, 46.01f, false, false, true},
        {nan, 0.5f, 10.0f, true, false, true},
        {0.5f, nan, 10.0f, false, true, false},
        {0.5f, 0.5f, nan, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r12 << " " << c.axial << " " << c.lci);
        const woj::SecondOrderTest t = secondOrderTest(c.r12, c.axial, c.lci);
        EXPECT_EQ(t.ratioOver(), c.ratio);
        EXPECT_EQ(t.axialOver(), c.axialOver);
        EXPECT_EQ(t.slender(), c.slender);
        EXPECT_EQ(t.counts(), c.ratio || c.axialOver || c.slender);
    }
}

// Every 6.2.3 line prints M1/M2 and N/(f_c A) against 0.9, and the bound
// 34 - 12 M1/M2, with the places that show how they stand (comparisonDecimals):
// M1/M2 = 225.1/250 = 0.9004 read "0.900>0.9", N/(f_c A) = 3088900/3432000 =
// 0.90003 likewise, and the brief's "[lc/i]" line gave the bound 23.1952 to
// one place (23.2) beside "lc/i= 23.19" (l_c 4021.1: 23.1898). Values clear of
// 0.9 keep their three places.
TEST_F(SecondOrderTest, ConditionsPrintedToTheDigitsThatShowTheRelation) {
    struct Case {
        float M1, N, LC;
        const char* reason;   // the brief's line of the three conditions
        const char* bound;    // the brief's [lc/i] line, up to zeta_c
        const char* sheet;    // a sheet line
    };
    const Case cases[] = {
        {225.1f, 1000.0f, 6000.0f,
         " 需考虑二阶效应: M1/M2= 0.9004>0.9, N/(fcA)= 0.291≤0.9, lc/i=  34.60>34-12M1/M2=  23.20",
         " [lc/i]=34-12M1/M2= 23.20; ", R"($M_1/M_2=  225.10/ 250.00= 0.9004$\\[9pt])"},
        {225.0f, 1000.0f, 6000.0f,
         " 需考虑二阶效应: M1/M2= 0.900≤0.9, N/(fcA)= 0.291≤0.9, lc/i=  34.60>34-12M1/M2=  23.20",
         " [lc/i]=34-12M1/M2= 23.20; ", R"($M_1/M_2=  225.00/ 250.00= 0.900$\\[9pt])"},
        {200.0f, 3088.9f, 6000.0f,
         " 需考虑二阶效应: M1/M2= 0.800≤0.9, N/(fcA)= 0.90003>0.9, lc/i=  34.60>34-12M1/M2=  24.40",
         " [lc/i]=34-12M1/M2= 24.40; ", R"($N/(f_cA)= 3088900./(14.3\times  240000.)=0.90003$\\[9pt])"},
        {200.0f, 3088.0f, 6000.0f,
         " 需考虑二阶效应: M1/M2= 0.800≤0.9, N/(fcA)= 0.8998≤0.9, lc/i=  34.60>34-12M1/M2=  24.40",
         " [lc/i]=34-12M1/M2= 24.40; ", R"($N/(f_cA)= 3088000./(14.3\times  240000.)=0.8998$\\[9pt])"},
        {225.1f, 1000.0f, 4021.1f,
         " 需考虑二阶效应: M1/M2= 0.9004>0.9, N/(fcA)= 0.291≤0.9, lc/i=  23.19≤34-12M1/M2=  23.20",
         " [lc/i]=34-12M1/M2= 23.20; ", R"($M_1/M_2=  225.10/ 250.00= 0.9004$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        reopen();
        const Results res = run(Inputs{.LC = c.LC, .N = c.N, .M1 = c.M1});
        EXPECT_TRUE(hasLine(res.r.brief, c.reason));
        EXPECT_FALSE(lineStarting(res.r.brief, c.bound).empty()) << c.bound;
        const auto sheet = sheetLines(res.r);
        EXPECT_TRUE(hasLine(sheet, c.sheet)) << c.sheet << "\n" << lineStarting(sheet, std::string(c.sheet).substr(0, 8));
    }
}

// Where l_c/i and 34 - 12 M1/M2 agree to the printed digits, more are
// printed, so that the sheet's own numbers show the relation it states: a
// circle D 800 (i = 200), M1/M2 0.5 (limit 28): l_c 5604 printed "28.0" and
// then "34-12M_1/M_2=28.0, 所以 l_c/i >"; now 28.02 and 28.00. Swept across
// the limit, the printed l_c/i against the printed limit always gives the
// relation the line names, and at least one place is kept.
TEST_F(SecondOrderTest, SlendernessPrintedToTheDigitsThatShowTheRelation) {
    const auto numberAfter = [](const std::string& l, const std::string& key) {
        return std::atof(l.c_str() + l.rfind(key) + key.size());
    };
    for (float lc = 5580.0f; lc <= 5610.0f; lc += 1.0f) {
        SCOPED_TRACE(lc);
        reopen();
        const auto sheet = sheetLines(run(Inputs{.IA = 50, .IH = 800, .A = 502655.0f, .B = 0.0f, .LC = lc,
                                                  .RI = 200.0f, .M1 = 100.0f, .M2 = 200.0f}).r);
        std::string lci, limit;
        for (const std::string& l : sheet) {
            if (l.rfind("$l_c/i=l_c/(0.25D)=", 0) == 0) lci = l;
            if (l.rfind("$34-12M_1/M_2=", 0) == 0) limit = l;
        }
        ASSERT_FALSE(lci.empty());
        ASSERT_FALSE(limit.empty());
        const double shown = numberAfter(lci, ")=");
        const double bound = std::atof(limit.c_str() + std::string("$34-12M_1/M_2=").size());
        const bool over = limit.find("l_c/i>34") != std::string::npos;
        EXPECT_EQ(over, shown > bound) << lci << " | " << limit;
        EXPECT_EQ(over, lc / 200.0f > 28.0f);
        if (lc == 5604.0f) {
            EXPECT_TRUE(hasLine(sheet, R"($l_c/i=l_c/(0.25D)=   5604./(0.25\times 800)= 28.02$\\[9pt])"));
            EXPECT_TRUE(hasLine(sheet, R"($34-12M_1/M_2=  28.00$,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])"));
        }
        if (lc == 5580.0f) { EXPECT_TRUE(hasLine(sheet, R"($34-12M_1/M_2=  28.0$,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])")); }
    }
    EXPECT_EQ(comparisonDecimals(46.0025, 46.0, 2), 3);
    EXPECT_EQ(comparisonDecimals(46.0, 46.0, 2), 2);
    EXPECT_EQ(comparisonDecimals(45.95, 46.0, 2), 2);
    EXPECT_EQ(comparisonDecimals(28.02, 28.0, 1), 2);
}

// SCPDELTA decides first and prints after: its deciding part writes nothing
// on either report, and the factors SCPDELTA hands back, and whether it took
// them, are that decision's, on every route (no effect by 6.2.3, no axial
// force, no end moment, Cm and zeta_c at their bounds and clear of them, a
// negative M2, either order of the moments).
TEST_F(SecondOrderTest, TheDecisionWritesNothingAndIsWhatTheRoutineHandsBack) {
    const LibraryResult frame = runBody([] {});
    const float moments[][2] = {{200.0f, 250.0f}, {250.0f, 200.0f}, {-250.0f, 250.0f}, {100.0f, -250.0f},
                                {0.0f, 0.0f},     {0.0f, 120.0f},   {250.0f, 250.0f}};
    for (float lc : {2500.0f, 6000.0f, 12000.0f}) {
        for (float n : {0.0f, 300.0f, 1200.0f, 3100.0f}) {
            for (const auto& m : moments) {
                SCOPED_TRACE(testing::Message() << "lc " << lc << " N " << n << " M " << m[0] << ", " << m[1]);
                const Inputs in{.IH = 500, .A = 200000.0f, .FC = 16.7f, .LC = lc, .RI = 144.34f, .N = n,
                                .M1 = m[0], .M2 = m[1]};
                const REAL A = in.A, FC = in.FC, LC = in.LC, RI = in.RI, N = in.N, M1 = in.M1, M2 = in.M2;
                reopen();
                SecondOrderEffect s;
                const LibraryResult quiet =
                    runBody([&] { s = secondOrderEffect(in.IA, A, in.IH, FC, LC, RI, N, M1, M2); });
                EXPECT_EQ(quiet.brief, frame.brief);
                EXPECT_EQ(quiet.sheet, frame.sheet);
                reopen();
                REAL eta = -1.0f, cm = -1.0f, cmeta = -1.0f;
                bool counts = !s.counts;
                const REAL B = in.B;
                runBody([&] { SCPDELTA(in.IA, A, B, in.IH, LC / RI, FC, LC, RI, N, M1, M2, eta, cm, cmeta, &counts); });
                EXPECT_EQ(counts, s.counts);
                EXPECT_EQ(eta.f(), s.etans.f());
                EXPECT_EQ(cm.f(), s.cm.f());
                EXPECT_EQ(cmeta.f(), s.cmeta.f());
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
