// The small-eccentricity design of a rectangular column: the far bars at the
// minimum, the reverse-failure check, the compression zone with the far bars'
// stress linear in xi (GB50010-2010 6.2.17), and the near bars by its cases.
#include <cmath>

#include "columns/eccdesign.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// b x h = 400 x 600, a = 40 (h0 = 560, h0 - a = 520), C30 (fc = 14.3,
// alpha_1 = 1, beta_1 = 0.8), bars 400 (fy = 360, xi_b = 0.518,
// xi_cy = 1.6 - 0.518 = 1.082), As,min = 0.002bh = 480.
struct Inputs {
    float e = 330.0f, e0 = 50.0f, ea = 20.0f, ei = 70.0f, N = 3000.0f;
};

struct Outcome {
    float As = 0.0f, Asp = 0.0f;
    bool designed = false;
    LibraryResult r;
};

class SmallEccentricityTest : public LibraryTest {
protected:
    Outcome run(const Inputs& in) {
        const REAL alpha1 = 1.0f, beta1 = 0.8f, xib = 0.518f, xicy = 2.0f * 0.8f - 0.518f;
        const REAL fc = 14.299999f, fy = 360.0f, asmin = 480.0f;
        const REAL e = in.e, e0 = in.e0, ea = in.ea, ei = in.ei, N = in.N;
        REAL As = -1.0f, Asp = -1.0f;
        Outcome out;
        out.r = runBody([&] {
            out.designed = SMALLP(40, 400, 600, alpha1, beta1, xib, xicy, fc, fy, e, e0, ea, ei, asmin, As, Asp, N);
        });
        out.As = As;
        out.Asp = Asp;
        return out;
    }
};

// N = 3000 kN, e0 = 50, ea = 20, ei = 70, e = 70 + 300 - 40 = 330:
//   e' = 300 - 40 - 70 = 190; N < fc bh = 3432 kN, no reverse check;
//   K = 520 x 480 x 360/(0.8 - 0.518) = 318638297.9 N.mm, in double of the
//   single-precision 0.8 and 0.518 318638292 (the brief named it "V= ...kN",
//   as if a shear; a REAL had printed 318638304, digits a REAL does not hold);
//   A = 0.5 x 14.3 x 400 = 2860, B = K/560 - 40 x 14.3 x 400 = 340197,
//   C = 3e6 x (330 - 560 + 40) - 0.8K = -824910637 (a REAL: -824910656);
//   x^2 + 118.95x - 288430.3 = 0 -> x = 480.87, xi = 0.859 (> beta_1: far bars
//   in compression), sigma_s = 360 (0.859 - 0.8)/(0.518 - 0.8) = -74.92;
//   A's = (3e6 - 14.3 x 400 x 480.87 - 480 x 74.92)/360 = 593.0.
TEST_F(SmallEccentricityTest, FarBarsBelowYieldHandChecked) {
    const Outcome o = run(Inputs{});
    EXPECT_EQ(o.r.brief, (std::vector<std::string>{
                             " 按小偏心受压计算; e\"=190.00 mm",
                             " As= 480.0mm^2; h0-a\"= 520.mm;β1=  0.8; ξb= 0.518",
                             " N=     3000.kN; K=(h0-a\")As×Fy/(β1-ξb)= 318638292.N·mm",
                             " 方程Ax^2+Bx+C=0; A= 2860.; B=    340197.0; C=  -824910637.",
                             " 方程A=1.0; B=    119.; C= -288430.3",
                             " ξ>ξb, 属于小偏心受压",
                             " x=  480.87mm;ξ=0.859; σs=  -74.92MPa;ξcy=1.082"}));
    const auto sheet = sheetLines(o.r);
    for (const char* line : {
             R"(先配远侧钢筋$A_s=0.2\%bh=0.002\times 400\times 600= 480.0mm^2$\\[9pt])",
             R"($e"=h/2-e_i-a"_s=  600/2-  70.0-  40= 190.0mm$\\[9pt])",
             R"(代入公式，经整理得方程$Ax^2+Bx+C=0$\\[9pt])",
             R"($A=0.5\alpha_1f_cb=0.5\times1.00\times14.3\times 400=  2860.00$\\[9pt])",
             R"($B=\frac{A_sf_y(h_0-a"_s)}{h_0(\beta_1-\xi_b)}-\alpha_1f_cba"_s=\frac{  480.0\times360.\times( 560- 40)}{ 560\times(0.80-0.518)}-1.00\times14.3\times 400\times 40$\\[9pt])",
             R"($=  340197.$\\[9pt])",
             R"($C=-\frac{\beta_1A_sf_y(h_0-a"_s)}{\beta_1-\xi_b}+N(e-h_0+a"_s)$\\[9pt])",
             R"(\indent$=-\frac{0.80\times  480.0\times360.\times( 560- 40)}{0.80-0.518}+  3000000.\times( 330.00-  560+ 40)$\\[9pt])",
             R"(\indent$=-8.24911\times10^{8}$\\[9pt])",
             R"(化为A=1标准式：$x^2+   118.95x   -288430.3=0$\\[9pt])",
             R"(解上面一元二次方程，得$x=   480.9mm$\\[9pt])",
             R"($\xi_y=2\beta_1-\xi_b=2\times0.80-0.518=1.082$\\[9pt])",
             R"($\xi=\frac{x}{h_0}=\frac{  480.9}{ 560}=0.859>\xi_b$,\ 属于小偏心受压\\[9pt])",
             R"($x=  480.87mm,\ \xi=0.859,\ \sigma_s=  -74.92MPa,\ \xi_{cy}=1.082$\\[9pt])",
             R"($A"_s=\frac{N-\alpha_1f_cbx+A_s \sigma_s}{f_y}$\\[9pt])",
             R"(\indent$=\frac{   3000000.-1.00\times14.3\times 400\times  480.865+  480.0\times( -74.92)}{ 360.}=  593.0mm^2$\\[9pt])"})
        EXPECT_TRUE(hasLine(sheet, line)) << line;
    EXPECT_FALSE(hasLine(sheet, R"(尚须验算反向承载力\\[9pt])"));
    EXPECT_FLOAT_EQ(o.As, 480.0f);
    EXPECT_NEAR(o.Asp, 593.02f, 0.01f);
    expectTypesets(o.r, "smallp");
}

// N = 4000 kN > fc bh, e0 = 10, ei = 30, e = 290 (GB50010-2010 6.2.17-5):
//   e'' = 300 - 40 - 10 + 20 = 270;
//   As = (4e6 x 270 - 14.3 x 400 x 600 x (560 - 300))/(360 x 520) = 1002.6 > 480, governs;
//   A's (x = h) = (4e6 x 290 - 3432000 x 260)/187200 = 1429.9.
// The routine ends there: no zone is solved, and no sigma_s is stated.
TEST_F(SmallEccentricityTest, ReverseFailureGoverns) {
    const Outcome o = run(Inputs{.e = 290.0f, .e0 = 10.0f, .ei = 30.0f, .N = 4000.0f});
    EXPECT_EQ(o.r.brief, (std::vector<std::string>{" 按小偏心受压计算; e\"=230.00 mm"}));
    const auto sheet = sheetLines(o.r);
    for (const char* line : {
             R"(由于$N>f_cbh=14.3\times 400\times 600=  3432.0kN$\\[9pt])",
             R"(尚须验算反向承载力\\[9pt])",
             R"($e"=0.5h_c-e_0+e_a-a"_s=0.5\times 600-   10.0+   20.0- 40=  270.0mm$\\[9pt])",
             R"($A_s=\frac{Ne"-f_cbh(h"_0-0.5h)}{f"_y(h"_0-a_s)}$\\[9pt])",
             R"(\indent$=\frac{ 4000000.\times 270.0-14.3\times 400\times  600\times( 560-0.5\times  600)}{360.\times( 560- 40)}=  1002.6mm^2$\\[9pt])",
             R"(按反向破坏算$A_s= 1002.6mm^2$\\[9pt])",
             R"($A"_s=\frac{Ne-\alpha_1f_cbh(h_0-0.5h)}{f"_y(h_0-a"_s)}$\\[9pt])",
             R"(\indent$=\frac{ 4000000.\times  290.0-1.00\times14.3\times 400\times 600\times( 560-0.5\times 600)}{360.\times( 560- 40)}$\\[9pt])",
             R"(\indent$= 1429.9mm^2$\\[9pt])"})
        EXPECT_TRUE(hasLine(sheet, line)) << line;
    EXPECT_NEAR(o.As, 1002.56f, 0.01f);
    EXPECT_NEAR(o.Asp, 1429.91f, 0.01f);
    for (const auto& l : sheet) EXPECT_EQ(l.find(R"(\sigma_s=)"), std::string::npos) << l;
}

// N = 4000 kN > fc bh at e0 = 80, ea = 20, ei = 100, e = 360: the far side
// against its own failure, e'' = 300 - 40 - 80 + 20 = 200, As = (4e6 x 200 -
// 3431999.8 x 260)/187200 = -493.2 needs no bars there. The sheet says so and
// names the least area the far side keeps (it printed "按反向破坏算A_s=
// -493.2mm^2" as if an area); the zone is solved on from As = 480.
TEST_F(SmallEccentricityTest, ReverseFailureNeedingNoBarsSaysSo) {
    const Outcome o = run(Inputs{.e = 360.0f, .e0 = 80.0f, .ei = 100.0f, .N = 4000.0f});
    const auto sheet = sheetLines(o.r);
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{ 4000000.\times 200.0-14.3\times 400\times  600\times( 560-0.5\times  600)}{360.\times( 560- 40)}=  -493.2mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(按反向破坏远侧无需钢筋,\ 取最小配筋$A_s=0.002bh=  480.0mm^2$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find("按反向破坏算"), std::string::npos) << l;
    EXPECT_FLOAT_EQ(o.As, 480.0f);
    EXPECT_TRUE(hasLine(sheet, R"(代入公式，经整理得方程$Ax^2+Bx+C=0$\\[9pt])"));
}

// N exactly fc bh (3431.99975 kN, fc bh in single precision) makes the
// reverse check: As = (3432000 x 270 - 3432000 x 260)/187200 = 183.3 does not
// govern, so the zone is solved and its A's (527.9) replaces the full-section
// one (550.0); the e' line shows h/2 - ei - a = 230, not e'' = 270.
TEST_F(SmallEccentricityTest, ReverseCheckAtTheLimitThatDoesNotGovern) {
    const Outcome o = run(Inputs{.e = 290.0f, .e0 = 10.0f, .ei = 30.0f, .N = 3431.99975f});
    const auto sheet = sheetLines(o.r);
    EXPECT_TRUE(hasLine(sheet, R"(尚须验算反向承载力\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(按反向破坏算$A_s=  183.3mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=  550.0mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($e"=h/2-e_i-a"_s=  600/2-  30.0-  40= 230.0mm$\\[9pt])"));
    EXPECT_FLOAT_EQ(o.As, 480.0f);
    EXPECT_NEAR(o.Asp, 527.86f, 0.01f);
}

// The near bars by the far bars' stress and the zone's depth.
TEST_F(SmallEccentricityTest, NearBarsByCase) {
    struct Case {
        const char* name;
        Inputs in;
        std::vector<const char*> sheet;   // lines that must be there
        const char* brief;                // a line that must be there ("" none)
        float As, Asp;
    };
    const Case cases[] = {
        // e = 400: x = 360.74, xi = 0.644 < beta_1, sigma_s = +198.9; A's by
        // moments about the far bars = (2e6 x 400 - 14.3 x 400 x 360.7 x
        // (560 - 180.4))/187200 = 89.0, raised to 480.
        {"far bars in tension", {.e = 400.0f, .e0 = 120.0f, .ei = 140.0f, .N = 2000.0f},
         {R"($A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])",
          R"(\indent$=\frac{ 2000000.\times  400.0-1.00\times14.3\times 400\times 360.74\times( 560-0.5\times 360.74)}{360.\times( 560- 40)}$\\[9pt])",
          R"(\indent$=        89.0mm^2$\\[9pt])"},
         " x=  360.74mm;ξ=0.644; σs=  198.91MPa;ξcy=1.082", 480.0f, 480.0f},
        // Arguments no caller combines (ei = -230 beside e = 30), to reach a
        // zone of 602.9 between h and xi_cy h0 = 605.9: x = h; A's =
        // (2.02e6 x 30 - 14.3 x 400 x 560^2 x 1.077 x (1 - 0.538))/187200 = -4439.3;
        // As = (2.02e6 - 14.3 x 400 x 600 - 360 x 480)/353.13 < 0; both raised.
        {"zone deeper than the section", {.e = 30.0f, .e0 = 0.0f, .ei = -230.0f, .N = 2020.0f},
         {R"($A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])",
          R"(\indent$=-4439.3mm^2$\\[9pt])"},
         " x=  602.91mm;ξ=1.077; σs= -353.13MPa;ξcy=1.082", 480.0f, 480.0f},
        // N > fc bh with e'' = -40 (reverse check does not govern); x = 680.3,
        // xi >= xi_cy: x = xi_cy h0 = 605.9 > h, so x = h = 600; A's =
        // (5e6 x 260 - 3432000 x 260)/187200 = 2177.8; As stays 480, no As line.
        {"far bars yielding, N above fc bh", {.e = 260.0f, .e0 = 300.0f, .ea = 0.0f, .ei = 0.0f, .N = 5000.0f},
         {R"(\indent$=\frac{ 5000000.\times  260.0-1.00\times14.3\times 400\times 600.0\times( 560-0.5\times 600.0)}{360.\times( 560- 40)}$\\[9pt])",
          R"(\indent$=      2177.8mm^2$\\[9pt])"},
         " x= 600.0; A\"s=      2177.8", 480.0f, 2177.778f},
        // N < fc bh with e = 0: x = 739.35 -> x = h; A's = -892.32e6/187200 =
        // -4766.7 -> 480; As = (3e6 - 3432000 - 360 x 480)/360 = -1680.0 -> 480.
        {"far bars yielding, N below fc bh", {.e = 0.0f, .e0 = 0.0f, .ei = 20.0f, .N = 3000.0f},
         {R"($A_s=\frac{N-\alpha_1f_cbx-f_yA"_s}{f_y}$\\[9pt])",
          R"(\indent$=\frac{ 3000000.-1.00\times14.3\times 400\times 600.0-360.\times 480.0}{360.}=-1680.0mm^2$\\[9pt])",
          R"($A"_s\leq0$,\ 近侧无需钢筋,\ 取最小配筋$A"_s=0.002bh=  480.0mm^2$\\[9pt])",
          R"($A_s\leq0$,\ 远侧无需钢筋,\ 取最小配筋$A_s=0.002bh=  480.0mm^2$\\[9pt])"},
         " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh=  480.0mm^2", 480.0f, 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const Outcome o = run(c.in);
        const auto sheet = sheetLines(o.r);
        for (const char* line : c.sheet) EXPECT_TRUE(hasLine(sheet, line)) << line;
        EXPECT_TRUE(hasLine(o.r.brief, c.brief)) << c.brief;
        EXPECT_NEAR(o.As, c.As, 0.01f);
        EXPECT_NEAR(o.Asp, c.Asp, 0.01f);
    }
}

// The preliminary ei <= 0.3h0 does not make the solved zone deeper than the
// balanced one: N = 500 kN, ei = 160 gives x = 272.4, xi = 0.486 <= 0.518.
// The reports state that comparison, not "xi > xi_b, small eccentricity".
TEST_F(SmallEccentricityTest, ZoneShallowerThanBalancedIsSaidSo) {
    const Outcome o = run(Inputs{.e = 420.0f, .e0 = 140.0f, .ei = 160.0f, .N = 500.0f});
    EXPECT_TRUE(hasLine(o.r.brief, " ξ≤ξb"));
    EXPECT_FALSE(hasLine(o.r.brief, " ξ>ξb, 属于小偏心受压"));
    const auto sheet = sheetLines(o.r);
    EXPECT_TRUE(hasLine(sheet, R"($\xi=\frac{x}{h_0}=\frac{  272.4}{ 560}=0.486\leq\xi_b$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find(R"(>\xi_b$)"), std::string::npos) << l;
}

// A force so far out that no zone balances the moments about the near bars
// (e 400000, N 10 kN: B^2 - 4C < 0) is no small eccentricity: both reports
// say so after the quadratic, no x, sigma_s or A's line follows, and the
// routine designs nothing (its root had been the square root of a negative
// number, every line after it "NaN").
TEST_F(SmallEccentricityTest, NoZoneIsNoSmallEccentricity) {
    const Outcome o = run(Inputs{.e = 400000.0f, .e0 = 399740.0f, .ei = 399760.0f, .N = 10.0f});
    EXPECT_FALSE(o.designed);
    EXPECT_EQ(o.As, 0.0f);
    EXPECT_EQ(o.Asp, 0.0f);
    expectNoNonNumbers(o.r);
    ASSERT_FALSE(o.r.brief.empty());
    EXPECT_EQ(o.r.brief.back().find(" B^2-4C="), 0u) << o.r.brief.back();
    EXPECT_NE(o.r.brief.back().find("<0, 方程无实根, 不属于小偏心受压, 未求出As、A\"s"), std::string::npos);
    const auto sheet = sheetLines(o.r);
    EXPECT_NE(sheet[sheet.size() - 2].find(R"(<0$,\ 方程无实根,\ 不属于小偏心受压,\ 未求出$A_s$、$A"_s$\\[9pt])"),
              std::string::npos);
    for (const auto& l : sheet) EXPECT_EQ(l.find("解上面一元二次方程"), std::string::npos) << l;
    expectTypesets(o.r, "smallp-no-zone");
}

// An argument SMALLP cannot work with is named on both units before any
// line; nothing is designed and both areas are no number.
TEST_F(SmallEccentricityTest, ArgumentsOutsideTheirRangesAreRefused) {
    const REAL alpha1 = 1.0f, beta1 = 0.8f, xib = 0.518f, fc = 14.299999f, asmin = 480.0f;
    const REAL e = 330.0f, e0 = 50.0f, ea = 20.0f, ei = 70.0f, N = 3000.0f;
    struct Case {
        const char* name;
        float xicy, fy;
        const char* line;
    };
    const Case cases[] = {
        {"xi_cy not 2 beta_1 - xi_b", 1.1f, 360.0f, " ξcy=1.1超出适用范围(应为2β1-ξb), SMALLP未计算"},
        {"f_y past the table", 1.082f, 521.0f, " 钢筋强度设计值fy=521超出适用范围(应在210至520之间), SMALLP未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const REAL xicy = c.xicy, fyc = c.fy;
        REAL As = 0.0f, Asp = 0.0f;
        bool designed = true;
        const LibraryResult r = runBody([&] {
            designed = SMALLP(40, 400, 600, alpha1, beta1, xib, xicy, fc, fyc, e, e0, ea, ei, asmin, As, Asp, N);
        });
        EXPECT_FALSE(designed);
        EXPECT_TRUE(std::isnan(As) && std::isnan(Asp));
        EXPECT_EQ(r.brief, std::vector<std::string>{c.line});
        expectArgumentCase(c.line, r, "SMALLP");
    }
}

// A tensile N has no compression zone: the zone's root
// was no number, and sigma_s with it, while A's came out 0 as a design
// (N = -500 kN, e = 330). Now the routine refuses with a flag its caller
// reads, says so on both units (with no sigma_s) and leaves both areas at 0.
// Every force of compression designs (the flag is set).
TEST_F(SmallEccentricityTest, TensionIsRefused) {
    const Outcome o = run(Inputs{.N = -500.0f});
    EXPECT_FALSE(o.designed);
    EXPECT_EQ(o.As, 0.0f);
    EXPECT_EQ(o.Asp, 0.0f);
    EXPECT_EQ(o.r.brief, (std::vector<std::string>{" N=   -500.00kN<0, 受拉, 不是小偏心受压, 未求出As、A\"s"}));
    const auto sheet = sheetLines(o.r);
    EXPECT_TRUE(hasLine(sheet, R"($N=   -500.00kN<0$,\ 受拉,\ 不是小偏心受压,\ 未求出$A_s$、$A"_s$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    for (float n : {0.0f, 500.0f, 3000.0f, 5000.0f}) {
        reopen();
        const Outcome d = run(Inputs{.N = n});
        EXPECT_TRUE(d.designed) << n;
        EXPECT_FALSE(std::isnan(d.Asp)) << n;
    }
}

}  // namespace
}  // namespace woj::test
