// The second-order check of a column's own deflection: whether it counts,
// and Cm, zeta_c and eta_ns to GB50010-2010 6.2.3 and 6.2.4.
#include "columns/secondorder.h"

#include <cmath>

#include "tests/support/library.h"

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
                               " [lc/i]=34-12M1/M2= 24.4; ζc=1.000",
                               " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2",
                               " =1+ 560./[1300×( 250.00+ 20.00)]× 1.000×( 6000./ 600)^2=1.15954"}));
    const auto sheet = sheetLines(res.r);
    for (const char* line : {
             R"($l_c/i=l_c/(0.289h_c)= 6000./(0.289\times 600)= 34.6$\\[9pt])",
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
        {0.11f, 450, R"($l_c/i=l_c/(0.289h_c)= 6000./(0.289\times 450)= 40.0$\\[9pt])",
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

// Issue 30, 6: a negative M2 gave e0 < 0 and eta_ns < 1. GB50010-2010 6.2.4
// takes the eccentricity's size; the sign only enters M1/M2 (and so Cm and
// the slenderness limit). The worked case (eta_ns 1.159544, Cm 0.94) with both
// moments negative is the same single curvature: eta_ns = 1 + 560 x 100 x 1.0
// /(1300 x (250 + 20)) = 1.159544 (0.81273 before, from e0 = -250), Cm 0.94,
// Cm eta_ns 1.08997 (1 before: M2 held unamplified). The circular column of
// issue 30 (D 500, a 50, C30, lc 6 m, N 1500, M1 -187.5, M2 -375): zeta_c
// 0.936, eta_ns = 1 + 450 x 144 x 0.936/(1300 x 270) = 1.17279 (0.79716 before),
// Cm eta_ns = 0.85 x 1.17279 = 0.997, held at 1. Double curvature at lc 9 m
// (M1 -200, M2 250 against 200, -250: lc/i 51.9 > 34 + 9.6): eta_ns = 1 + 560 x
// 15^2/(1300 x 270) = 1.358974, Cm 0.46 held at 0.7, Cm eta_ns 0.951 held at 1.
TEST_F(SecondOrderTest, Issue30Case6TheSignOfTheMomentsIsNotTheirSize) {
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

// Without an axial force e0 and zeta_c are infinite: zeta_c takes its bound
// and eta_ns comes out 1.
TEST_F(SecondOrderTest, NoAxialForceGivesEtaOne) {
    const Results res = run(Inputs{.N = 0.0f});
    EXPECT_EQ(res.etans, 1.0f);
    EXPECT_TRUE(hasLine(sheetLines(res.r), R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"));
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

}  // namespace
}  // namespace woj::test
