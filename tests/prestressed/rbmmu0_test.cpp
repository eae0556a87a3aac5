// Flexural capacity of an existing prestressed beam (the capacity chapter of
// WOJ-103): the rectangle and the flanged section through their branches.
#include "basis/materials.h"
#include "prestressed/rbmmu0.h"

#include <cmath>
#include <vector>

#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

// b x h = 300 x 700, a_p = 100, a_s = a' = 40, C40 (fc 19.1, alpha1 1.0,
// beta1 0.8, eps_cu 0.0033), fpy = 1320, Ep = 195000, fy = 360, unless a case
// says otherwise. sigma_p0 is 1320 in the branch cases: there the tendons'
// xi_b is at its largest, 0.8/(1 + 0.002/0.0033) = 0.498 (GB50010 6.2.7-2),
// below the bars' 0.8/(1 + 360/(200000 x 0.0033)) = 0.518, so xi_b = 0.498.
struct Case {
    const char* name;
    int32_t IBB;
    REAL HFA, AP, AS, ASB;
    int32_t ICS;
    double mu0;              // kN.m, worked independently
    const char* lastBrief;   // the last record of the brief report
    const char* status;      // field 1025 afterwards ("" when untouched)
    REAL SP0 = 1320.0f;
    REAL FY = 360.0f;
    REAL FYB = 360.0f;   // f'y of A'
};

class Rbmmu0 : public PrestressedTest {
protected:
    CapacityOutcome outcome;
    REAL run(const Case& c) {
        WDialogPutString(1025, "");
        const REAL XA = 40.0f, FPY = 1320.0f, EP = 195000.0f;
        const int32_t IAB = 40, IAP = 100, IB = 300, IH = 700;
        REAL mu0 = -1.0f;
        RBMMU0(XA, IAB, IAP, IB, IH, c.IBB, c.HFA, c.ICS, FPY, c.FY, c.FYB, c.AP, c.AS, c.ASB, mu0, c.SP0, EP, outcome);
        return mu0;
    }
};

// Every branch of the routine, each with the capacity worked by hand.
const Case kBranches[] = {
        // a = 100, h0 = 600, x = 230.4 <= 368.4
        {"rectangle", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 40, 639.96, " 原梁能承担弯矩 Mu0=    640.0kN·m",
         "x= 230.37 mm; ξ=0.384"},
        // GB50010 6.2.10-2 with A_s and A' in the balance (x = f_py A_p /
        // (alpha1 fc b) = 69.1 < 2a' before, Mu0 = f_py A_p (h0 - a') =
        // 233.07): a = 71.4, h0 = 628.57, x = (1320 x 300 + 360 x 1000 - 360
        // x 500)/(19.1 x 300) = 576000/5730 = 100.52 >= 2a' = 80, <= 0.498 x
        // 628.57 = 313.1: Mu0 = 5730 x 100.52 x (628.57 - 50.26) + 360 x 500
        // x 588.57 = 333.10 + 105.94 = 439.05 kN.m
        {"rectangle with A_s and A'", 0, 0.0f, 300.0f, 1000.0f, 500.0f, 40, 439.05,
         " 原梁能承担弯矩 Mu0=    439.0kN·m", "x= 100.52 mm; ξ=0.160"},
        // either side of 2a': x = (756000 - 360 A')/5730 is 80 at A' = 826.7.
        // A' = 800: x = 81.68, Mu0 = 5730 x 81.68 x (628.57 - 40.84) + 360 x
        // 800 x 588.57 = 275.06 + 169.51 = 444.57 kN.m
        {"rectangle just above 2a'", 0, 0.0f, 300.0f, 1000.0f, 800.0f, 40, 444.57,
         " 原梁能承担弯矩 Mu0=    444.6kN·m", "x=  81.68 mm; ξ=0.130"},
        // A' = 850: x = 78.53 < 80: GB50010 6.2.14, moments about A'_s:
        // f_py A_p (h - a_p - a'_s) + f_y A_s (h - a_s - a'_s) = 1320 x 300 x
        // 560 + 360 x 1000 x 620 = 221.76 + 223.20 = 444.96 kN.m; with A'
        // left out x = 756000/5730 = 131.94 and 5730 x 131.94 x 562.60 =
        // 425.33 kN.m (the "A' at 0.01" case below): 444.96 the larger. The
        // expected value was 233.07, f_py A_p (h0 - a') alone, which left out
        // 6.2.14's f_y A_s term: wrong by the clause.
        {"rectangle below 2a'", 0, 0.0f, 300.0f, 1000.0f, 850.0f, 40, 444.96, " 原梁能承担弯矩 Mu0=    445.0kN·m",
         "算出的x=  78.53mm,取x=2a\"=  80.00mm"},
        // b'f = b is a rectangle
        {"b'f equal to b", 300, 100.0f, 1000.0f, 0.0f, 0.0f, 40, 639.96, " 原梁能承担弯矩 Mu0=    640.0kN·m",
         "x= 230.37 mm; ξ=0.384"},
        // A' = 0.01 exactly skips the 2a' test: the compression-zone formula,
        // now with A_s in x (69.11 and 235.23 kN.m before): x = 755996/5730
        // = 131.94, Mu0 = 5730 x 131.94 x (628.57 - 65.97) = 425.33 kN.m
        {"A' at 0.01", 0, 0.0f, 300.0f, 1000.0f, 0.01f, 40, 425.33, " 原梁能承担弯矩 Mu0=    425.3kN·m",
         "x= 131.94 mm; ξ=0.210"},
        // HRB500 bars: f_y 435 for A_s, f'_y 410 for A' (GB50010 表 4.2.3-1;
        // f'_py 400 before): a = 68.59, h0 = 631.41, xi_b = 0.482 (the bars'),
        // x = (396000 + 435000 - 410 x 500)/5730 = 109.25 <= 304.5: Mu0 =
        // 5730 x 109.25 x (631.41 - 54.62) + 410 x 500 x 591.41 = 361.06 +
        // 121.24 = 482.30 kN.m
        {"rectangle, HRB500", 0, 0.0f, 300.0f, 1000.0f, 500.0f, 40, 482.30, " 原梁能承担弯矩 Mu0=    482.3kN·m",
         "x= 109.25 mm; ξ=0.173", 1320.0f, 435.0f, 410.0f},
        // neutral axis in the flange: a = 92.8, h0 = 607.2, x = 98.2
        {"flanged, axis in the flange", 800, 120.0f, 1000.0f, 500.0f, 0.0f, 40, 837.17,
         " Mu=α1×Fc×b\"f×x(h0-0.5x)=1.00×19.1×  800× 98.1675×( 607.2-0.5× 98.1675)=  837.17kN·m", ""},
        // x = 188.5 > h'f, recomputed 297.0 <= 371.5
        {"flanged, axis in the web", 600, 80.0f, 1500.0f, 500.0f, 0.0f, 40, 1035.81,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)= 1035.81kN·m", ""},
        // A' = 0.05 below 0.1: the concrete terms alone
        {"flanged, tiny A'", 600, 80.0f, 1500.0f, 500.0f, 0.05f, 40, 1035.80,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)= 1035.80kN·m", ""},
        // A' = 300 and x = 278.1 >= 2a': fy A' (h0 - a') joins the concrete
        {"flanged with A'", 600, 80.0f, 1500.0f, 500.0f, 300.0f, 40, 1062.54,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)= 1062.54kN·m", ""},
        // HRB500: A' at f'_y = 410, not f_y = 435 (1082.20 kN.m before):
        // a = 94.06, h0 = 605.94, x = (1980000 + 217500 - 123000 - 19.1 x
        // 300 x 80)/5730 = 282.04 <= 0.482 x 605.94 = 292.1: Mu0 = 5730 x
        // 282.04 x 464.92 + 458400 x 565.94 + 410 x 300 x 565.94 = 751.35 +
        // 259.43 + 69.61 = 1080.39 kN.m
        {"flanged with A', HRB500", 600, 80.0f, 1500.0f, 500.0f, 300.0f, 40, 1080.39,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)= 1080.39kN·m", "", 1320.0f,
         435.0f, 410.0f},
        // thin flange, x = 36.54 < 2a' = 80: 6.2.14 gives 1320 x 300 x (700 -
        // 100 - 40) = 221.76 kN.m; with A' left out x = (396000 - 114600)/5730
        // = 49.11 <= 0.498 x 600 = 298.9 and 5730 x 49.11 x (600 - 24.56) +
        // 19.1 x 300 x 20 x (600 - 10) = 161.93 + 67.61 = 229.54 kN.m, the
        // larger (221.76 before: A' of 200 mm2 cost the beam 7.8 kN.m)
        {"flanged below 2a'", 600, 20.0f, 300.0f, 0.0f, 200.0f, 40, 229.54, " 取两者中的较大值Mu=  229.54kN·m", ""},
        // Over-reinforced (GB50010 6.2.8): A_p = 2000, a = 96.17, h0 = 603.83,
        // x = (2640000 + 180000 - 458400)/5730 = 412.15 > 0.498 x 603.83 =
        // 300.78. The tendons keep f_py (sigma_p0 = f_py); the bars by 6.2.8-3
        // at their depth 660 with their own xi_b 0.5176 (6.2.7-1): k_s = 0.8 x
        // 660 - 0.5176 x 660 = 186.35, x = (2640000 + 180000 x 528/186.35 -
        // 458400)/(5730 + 180000/186.35) = 401.98 > 341.65, sigma_s = 360 x
        // (528 - 401.98)/186.35 = 243.5; a_u = (2640000 x 100 + 121730 x
        // 40)/2761730 = 97.36, h0u = 602.64; Mu = 5730 x 401.98 x (602.64 -
        // 200.99) + 458400 x (602.64 - 40) = 925.12 + 257.94 = 1183.06 kN.m
        // (1178.07 with the bars at the tendons' xi_b h0, k_s 227.22 and
        // sigma_s 205.0; x cut to xi_b h0 with h0 at the design resultant
        // before that, which lost capacity to every added tendon)
        {"flanged over xi_b h0", 600, 80.0f, 2000.0f, 500.0f, 0.0f, 40, 1183.06,
         " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)= 1183.06kN·m", ""},
        // A' = 0.05 joins the balance and the moment (f'y A' = 18 N)
        {"flanged over xi_b h0, tiny A'", 600, 80.0f, 2000.0f, 500.0f, 0.05f, 40, 1183.07,
         " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)+F\"y×A\"s(h0u-a\"s)= 1183.07kN·m", ""},
        // A' = 300: x = 385.85, sigma_s = 274.6, a_u = 97.03, Mu = 1225.43 kN.m
        // (1219.44 before)
        {"flanged over xi_b h0 with A'", 600, 80.0f, 2000.0f, 500.0f, 300.0f, 40, 1225.43,
         " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)+F\"y×A\"s(h0u-a\"s)= 1225.43kN·m", ""},
        // A_p = 3000: the balance needs x = 601 > 0.8 x 660 = 528, the neutral
        // axis below the bars, which 6.2.8-3 then squeezes (-115 MPa): no
        // flexural capacity is stated (Mu0 = 0 with the flag; 1036.22 was
        // stated before, of a zone deeper than the effective depth)
        {"tension steel squeezed", 600, 80.0f, 3000.0f, 500.0f, 0.0f, 40, 0.0,
         " 受压区高度超出β1×h0i,受拉钢筋已转为受压,超出本计算的适用范围,不能确定受弯承载力", ""},
        // GB50010 6.2.7: with ordinary bars of HRB500 (fy 435) theirs is the
        // smaller, 0.8/(1 + 435/(200000 x 0.0033)) = 0.482: a = 94.06, h0 =
        // 605.94, x = 303.5 > 0.482 x 605.94 = 292.18: over-reinforced by
        // 6.2.10. The bars at 660 reach f_y up to their own 0.482 x 660 =
        // 318.25 and the tendons keep f_py: x = (1980000 + 217500 -
        // 458400)/5730 = 303.51, a_u = 94.06; Mu = 5730 x 303.51 x (605.94 -
        // 151.76) + 458400 x 565.94 = 789.87 + 259.43 = 1049.30 kN.m (1046.08
        // with the bars at 6.2.8-3 from xi_b h0 = 292.18, sigma_s 417.0;
        // 1029.30 with x cut)
        {"bars' xi_b the smaller", 600, 80.0f, 1500.0f, 500.0f, 0.0f, 40, 1049.30,
         " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)= 1049.30kN·m", "", 1320.0f, 435.0f},
};

TEST_F(Rbmmu0, Branches) {
    for (const Case& c : kBranches) {
        SCOPED_TRACE(c.name);
        reopen();
        const REAL mu0 = run(c);
        EXPECT_NEAR(mu0 / 1.0e6, c.mu0, 0.006);
        const auto brief = lines(8);
        ASSERT_FALSE(brief.empty());
        EXPECT_EQ(brief.front(), " a\"=a\"s= 40mm");
        EXPECT_TRUE(hasLine(brief, " ξbp=β1/(1+0.002/εcu+(fpy-σp0)/(Ep×εcu))=0.80/(1+0.002/0.0033+(1320.-1320.0)/"
                                   "(195000.×0.0033))=0.498"));
        EXPECT_EQ(brief.back(), c.lastBrief);
        EXPECT_EQ(status(), c.status);
        lines(9);
    }
}

// Below 2a' both reports show GB50010 6.2.14 whole, f_py A_p and f_y A_s
// each about A'_s: 1320 x 300 x (700 - 100 - 40) + 360 x 1000 x (700 - 40 -
// 40) = 444.96 kN.m (233.07 = f_py A_p (h0 - a') before), then the section
// with A' left out (425.33) and the larger of the two.
TEST_F(Rbmmu0, RectangleBelowTwiceAPrintsTheClause) {
    const Case c = {"rectangle below 2a'", 0, 0.0f, 300.0f, 1000.0f, 850.0f, 40, 444.96, "", ""};
    run(c);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " Mu0=Fpy×Ap(h-ap-a\"s)+Fy×As(h-as-a\"s)"));
    EXPECT_TRUE(hasLine(brief, " =1320.×  300.0×( 700-100.0- 40)+ 360.× 1000.0×( 700- 40.0- 40)= 444.96kN·m"));
    EXPECT_TRUE(hasLine(brief, " 不计受压钢筋A's时:"));
    EXPECT_TRUE(hasLine(brief, "=,1.00×19.1× 300×131.937×( 628.57-0.5× 131.937)+ 360.×   0.0×( 628.57- 40)= 425.33kN·m"));
    EXPECT_TRUE(hasLine(brief, " 取两者中的较大值Mu0=  444.96kN·m"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, "$M_{u0}=f_{py}A_p(h-a_p-a^’_s)+f_yA_s(h-a_s-a^’_s)$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(sheet, "\\indent$=1320.\\times  300.0\\times( 700-100.0- 40)+ 360.\\times 1000.0\\times( 700- 40.0- "
                               "40)= 444.96kN\\bullet m$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(sheet, "取两者中的较大值$M_{u0}=  444.96kN\\bullet m$\\\\[9pt]"));
    EXPECT_FALSE(outcome.overReinforced);
}

// Both reports name the f'_y they used for A' and substitute it: HRB500,
// 410 (GB50010 表 4.2.3-1), with f_y 435 for A_s beside it.
TEST_F(Rbmmu0, CompressionBarsStrengthPrinted) {
    const Case c = {"rectangle, HRB500", 0, 0.0f, 300.0f, 1000.0f, 500.0f, 40, 482.30, "", "", 1320.0f, 435.0f,
                    410.0f};
    run(c);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " A\"s抗压强度设计值F\"y= 410.MPa"));
    EXPECT_TRUE(hasLine(brief, " x=(Fpy×Ap+Fy×As-F\"y×A\"s)/(α1×Fc×b)=(1320.× 300.0+435.× 1000.0-410.×  500.0)/"
                               "(1.000×19.1× 300)=  109.2mm"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, "$A^’_s$抗压强度设计值$f^’_y= 410.N/mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(sheet, "\\indent$=1.00\\times19.1\\times 300\\times109.25\\times( 631.4-0.5\\times 109.25)+ 410."
                               "\\times 500.0\\times( 631.4- 40)$\\\\[9pt]"));
}

// The existing beam took the plain bars' xi_b = 0.614 for its tendons; GB50010
// 6.2.7-2 gives prestressing steel xi_b = beta1 / (1 + 0.002/eps_cu +
// (f_py - sigma_p0)/(E_p eps_cu)). With sigma_p0 = 1000 (a strand after its
// losses): 0.8/(1 + 0.60606 + 320/643.5) = 0.8/2.10334 = 0.38035.
// Rectangle with A_p = 1000 mm2 (a = 100, h0 = 600): x = 1320 x 1000/(19.1 x
// 300) = 230.37 > 0.38035 x 600 = 228.21, just over-reinforced: by 6.2.8-4
// k_p = 0.8 x 600 - 228.21 = 251.79, x = (1000 x 1000 + 320000 x 480/251.79)
// /(5730 + 320000/251.79) = 229.97, sigma_p = 1000 + 320 x (480 -
// 229.97)/251.79 = 1317.8: Mu0 = 5730 x 229.97 x (600 - 114.99) = 639.13
// kN.m, a hair below the 639.96 of the balanced section (635.37 with x cut
// to xi_b h0). With sigma_p0 = 1320 the limit is 0.498 x 600 = 298.9 and x
// stays: 639.96.
TEST_F(Rbmmu0, BalancedDepthOfTheTendons) {
    const Case cut = {"sigma_p0 1000", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 40, 639.13, "", "", 1000.0f};
    EXPECT_NEAR(run(cut) / 1.0e6, 639.13, 0.006);
    EXPECT_TRUE(outcome.overReinforced);
    EXPECT_EQ(status(), "x>ξb×h0,截面超筋: Mu0=  639.13kN·m");
    EXPECT_TRUE(hasLine(lines(8), " x>ξb×h0=0.3803× 600.0= 228.2mm,截面超筋,受拉钢筋达不到其强度设计值"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, "$\\xi_{bp}=\\frac{\\beta_1}{1+\\frac{0.002}{\\varepsilon_{cu}}+\\frac{f_{py}-"
                               "\\sigma_{p0}}{E_p\\varepsilon_{cu}}}=\\frac{0.80}{1+\\frac{0.002}{0.0033}+\\frac{1320.-1000.0}"
                               "{195000.\\times0.0033}}=0.380$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(sheet, "取$\\xi_b=\\xi_{bp}=0.380$\\\\[9pt]"));

    reopen();
    const Case kept = {"sigma_p0 1320", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 40, 639.96, "", ""};
    EXPECT_NEAR(run(kept) / 1.0e6, 639.96, 0.006);
    EXPECT_TRUE(hasLine(lines(8), " x= 230.37 mm; ξ=0.384"));
    lines(9);
}

// An over-reinforced flange with sigma_p0 = 1000 (GB50010 6.2.8): A_p =
// 3000, a = 97.39, h0 = 602.61, xi_b = 0.380 (the tendons'; the bars' 0.518
// is the larger and both are printed), xi_b h0 = 229.20 against x = 642.5.
// Each layer by its own xi_b at its own depth: k_p = 0.8 x 600 - 0.3803 x
// 600 = 251.79, k_s = 0.8 x 660 - 0.5176 x 660 = 186.35, D_p = 3000 x 320 =
// 960000, D_s = 180000: x = (3000000 + 960000 x 480/251.79 + 180000 x
// 528/186.35 - 458400)/(5730 + 960000/251.79 + 180000/186.35) = 464.54,
// sigma_p = 1000 + 320 x (480 - 464.54)/251.79 = 1019.6, sigma_s = 360 x
// (528 - 464.54)/186.35 = 122.6; a_u = 98.82, h0u = 601.18; Mu = 5730 x
// 464.54 x (601.18 - 232.27) + 458400 x 561.18 = 981.97 + 257.24 = 1239.21
// kN.m (1236.15 with both layers at the tendons' xi_b h0, sigma_s 79.2; x
// cut to xi_b h0 gave 898.81; 1143.27 with xi_b 0.614 before).
// Every step is in both reports.
TEST_F(Rbmmu0, OverReinforcedFlangeWithBars) {
    const Case c = {"over", 600, 80.0f, 3000.0f, 500.0f, 0.0f, 40, 1239.21, "", "", 1000.0f};
    EXPECT_NEAR(run(c) / 1.0e6, 1239.21, 0.006);
    EXPECT_TRUE(outcome.overReinforced);
    EXPECT_FALSE(outcome.undetermined);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " ξbs=β1/(1+fy/(Es×εcu))=0.80/(1+360./(200000.×0.0033))=0.518; 取较小值ξb=0.380"));
    EXPECT_TRUE(hasLine(brief, " x>ξb×h0=0.3803× 602.6= 229.2mm,截面超筋,受拉钢筋达不到其强度设计值"));
    EXPECT_TRUE(hasLine(brief, " h0p=h-ap= 600.0; h0s=h-as= 660.0; kp=β1×h0p-ξbp×h0p= 251.8; ks=β1×h0s-ξbs×h0s= 186.4mm"));
    EXPECT_TRUE(hasLine(brief, " Dp=Ap(Fpy-σp0)=   960000.N; Ds=As×Fy=   180000.N"));
    EXPECT_TRUE(hasLine(brief, " σp= 1019.6MPa; σs=  122.6MPa"));
    EXPECT_TRUE(hasLine(brief, " au=(σp×Ap×ap+σs×As×as)/(σp×Ap+σs×As)=  98.8mm; h0u=h-au= 601.2mm"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, "$M_{u}=\\alpha_1f_cbx(h_{0u}-0.5x)+\\alpha_1f_c(b^’_f-b)h^’_f(h_{0u}-0.5h^’_f)$\\\\[9pt]"));
}

// A section whose balance needs the neutral axis below its "tension" bars
// states no capacity: Mu0 0, flagged, and the rectangle's report line says
// so instead of a value.
TEST_F(Rbmmu0, SqueezedTensionSteelGivesNoCapacity) {
    const Case c = {"rectangle", 0, 0.0f, 2500.0f, 500.0f, 0.0f, 40, 0.0, "", ""};
    EXPECT_EQ(run(c), 0.0f);
    EXPECT_TRUE(outcome.overReinforced);
    EXPECT_TRUE(outcome.undetermined);
    const auto brief = lines(8);
    EXPECT_EQ(brief.back(), " 原梁能承担弯矩 Mu0 不能确定");
    EXPECT_EQ(status(), "x>ξb×h0,截面超筋,受弯承载力不能确定");
    lines(9);
}

// Above C50 beta1 and eps_cu fall with the grade (GB50010 6.2.6, 6.2.1-5):
// C60 takes 0.78 and 0.0032.
TEST_F(Rbmmu0, BalancedDepthAboveC50) {
    EXPECT_FLOAT_EQ(stressBlockBeta1(60.0f), 0.78f);
    EXPECT_NEAR(double(ultimateStrain(60.0f)), 0.0032, 1e-7);
    // 0.78/(1 + 0.002/0.0032 + (1320 - 1000)/(195000 x 0.0032)) = 0.78/2.13782
    EXPECT_NEAR(double(balancedDepthOfTendons(0.78f, 0.0032f, 1320.0f, 1000.0f, 195000.0f)), 0.36486, 1e-4);
}

// Every substituted line of the routine's reports redone from the numbers it
// prints, to its result's last place, over every branch: 0.392 x 706.3 gave
// 276.87 beside a printed 276.7, and M_u from x 272.0 and h0 706.3 gave
// 1257.59 for 1257.62.
double product(const std::vector<double>& n) { return n[0] * n[1]; }
double quotient(const std::vector<double>& n) { return n[0] / n[1]; }
double difference(const std::vector<double>& n) { return n[0] - n[1]; }
// (f_py A_p + f_y A_s - f'_y A'_s) / (alpha_1 f_c b)
double depth(const std::vector<double>& n) { return (n[0] * n[1] + n[2] * n[3] - n[4] * n[5]) / (n[6] * n[7] * n[8]); }
// alpha_1 f_c b x (h0 - 0.5 x), from n[at] on, in N.mm
double web(const std::vector<double>& n, std::size_t at) {
    return n[at] * n[at + 1] * n[at + 2] * n[at + 3] * (n[at + 4] - n[at + 5] * n[at + 6]);
}
// alpha_1 f_c (b'f - b) h'f (h0 - 0.5 h'f), from n[at] on
double flange(const std::vector<double>& n, std::size_t at) {
    return n[at] * n[at + 1] * (n[at + 2] - n[at + 3]) * n[at + 4] * (n[at + 5] - n[at + 6] * n[at + 7]);
}
// alpha_1 f_c b + the D_i / k_i of the layers below their strength
double denominator(const std::vector<double>& n) {
    double d = n[0] * n[1] * n[2];
    for (std::size_t i = 3; i + 2 < n.size(); i += 2) d += n[i] / n[i + 1];
    return d;
}
const char* const kNumerator = R"(其中分子$=)";
const std::vector<RedoneLine> kRedoneRbmmu0 = {
    {"a", 9, R"($a=\frac{A_pf_{py}a_p)", "", 0, R"(}{A_pf_{py}+A_sf_y}=\frac{)", 15, 10, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"h_0", 9, R"($a=\frac{A_pf_{py}a_p)", "", 0, "h_0=h-a=", 3, -1, true, difference},
    {"xi_bp", 9, R"($\xi_{bp}=)", "", 0, R"(}{E_p\varepsilon_{cu}}}=\frac{)", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2] / n[3] + (n[4] - n[5]) / (n[6] * n[7])); }},
    {"xi_bp, brief", 8, " ξbp=", "", 0, "(Ep×εcu))=", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2] / n[3] + (n[4] - n[5]) / (n[6] * n[7])); }},
    {"xi_bs", 9, R"($\xi_{bs}=)", "", 0, R"(}{E_s\varepsilon_{cu}}}=\frac{)", 7, 5, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2] / (n[3] * n[4])); }},
    {"xi_bs, brief", 8, " ξbs=", "", 0, "(Es×εcu))=", 7, 5, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2] / (n[3] * n[4])); }},
    {"xi_b h0", 9, R"($x\leq\xi_bh_0=)", "", 0, R"(\xi_bh_0=)", 3, -1, false, product},
    {"xi_b h0, over", 9, R"($x>\xi_bh_0=)", "", 0, R"(\xi_bh_0=)", 3, -1, false, product},
    {"xi_b h0, brief", 8, " x≤ξb×h0=", "", 0, "h0=", 3, -1, false, product},
    {"xi_b h0, over, brief", 8, " x>ξb×h0=", "", 0, "h0=", 3, -1, false, product},
    {"x, rectangle", 9, R"(}{\alpha_1f_cb}=\frac{)", "", 0, R"(}{\alpha_1f_cb}=\frac{)", 10, -1, false, depth},
    {"x, rectangle, brief", 8, R"x( x=(Fpy×Ap+Fy×As-F"y×A"s)/(α1×Fc×b)=()x", "", 0, "(α1×Fc×b)=(", 10, -1, false, depth},
    {"x, flange", 9, R"(}{\alpha_1f_cb^’_f}=\frac{)", "", 0, R"(}{\alpha_1f_cb^’_f}=\frac{)", 10, -1, false, depth},
    {"x, web", 9, R"(\indent$=\frac{)", "", 0, R"(\indent$=\frac{)", 15, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] + n[2] * n[3] - n[4] * n[5] - n[6] * n[7] * (n[8] - n[9]) * n[10]) / (n[11] * n[12] * n[13]);
     }},
    {"M_u0, rectangle", 9, R"($M_{u0}=\alpha_1f_cbx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’)$)", "", 1, R"(\indent$=)", 12, -1,
     false, [](const std::vector<double>& n) { return (web(n, 0) + n[7] * n[8] * (n[9] - n[10])) / 1.0e6; }, 2},
    {"M_u0, rectangle, brief", 8, "=,", "", 0, "=,", 12, -1, false,
     [](const std::vector<double>& n) { return (web(n, 0) + n[7] * n[8] * (n[9] - n[10])) / 1.0e6; }},
    {"M_u, flange", 9, R"($M_{u}=\alpha_1f_cb^’_fx(h_0-0.5x)$)", "", 1, R"(\indent$=)", 8, -1, false,
     [](const std::vector<double>& n) { return web(n, 0) / 1.0e6; }},
    {"M_u, flange, brief", 8, R"x( Mu=α1×Fc×b"f×x(h0-0.5x)=)x", "", 0, "(h0-0.5x)=", 8, -1, false,
     [](const std::vector<double>& n) { return web(n, 0) / 1.0e6; }},
    {"M_u, flange with A'", 9, R"($M_{u}=\alpha_1f_cb^’_fx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’_s)$)", "", 1, R"(\indent$=)", 12,
     -1, false, [](const std::vector<double>& n) { return (web(n, 0) + n[7] * n[8] * (n[9] - n[10])) / 1.0e6; }},
    {"M_u, flange with A', brief", 8, R"x( Mu=α1×Fc×b"f×x(h0-0.5x)+F"y×A"s(h0-a"s))x", "", 1, " =", 12, -1, false,
     [](const std::vector<double>& n) { return (web(n, 0) + n[7] * n[8] * (n[9] - n[10])) / 1.0e6; }},
    {"M_u, web", 9, R"(h^’_f(h_0-0.5h^’_f)$)", "", 1, R"(\indent$=)", 16, -1, false,
     [](const std::vector<double>& n) { return (web(n, 0) + flange(n, 7)) / 1.0e6; }, 2},
    {"M_u, web with A'", 9, R"(h^’_f(h_0-0.5h^’_f)+f^’_{y}A^’_s)", "", 1, R"(\indent$=)", 20, -1, false,
     [](const std::vector<double>& n) { return (web(n, 0) + flange(n, 7) + n[15] * n[16] * (n[17] - n[18])) / 1.0e6; },
     3},
    {"6.2.14", 9, R"(=f_{py}A_p(h-a_p-a^’_s)+f_yA_s(h-a_s-a^’_s)$)", "", 1, R"(\indent$=)", 11, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * (n[2] - n[3] - n[4]) + n[5] * n[6] * (n[7] - n[8] - n[9])) / 1.0e6;
     }},
    {"6.2.14, brief", 8, R"x(=Fpy×Ap(h-ap-a"s)+Fy×As(h-as-a"s))x", "", 1, " =", 11, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * (n[2] - n[3] - n[4]) + n[5] * n[6] * (n[7] - n[8] - n[9])) / 1.0e6;
     }},
    {"D_p", 9, R"($D_p=A_p(f_{py}-\sigma_{p0})=)", "", 0, R"(\sigma_{p0})=)", 7, 3, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] - n[2]); }},
    {"D_s", 9, R"($D_p=A_p(f_{py}-\sigma_{p0})=)", "", 0, "D_s=A_sf_y=", 3, -1, false, product},
    // the numerator after the formula that names its terms: each layer by
    // 6.2.8, or the bars held at f_y
    {"numerator", 9, R"(\sigma_{p0}+D_p\beta_1h_{0p}/k_p+D_s\beta_1h_{0s}/k_s-\alpha_1f_c(b^’_f-b)h^’_f}{)", "", 1,
     kNumerator, 14, -1, false,
     [](const std::vector<double>& n) {
         return n[0] * n[1] + n[2] * n[3] / n[4] + n[5] * n[6] / n[7] - n[8] * n[9] * (n[10] - n[11]) * n[12];
     },
     2},
    {"numerator, A'", 9, R"(\sigma_{p0}+D_p\beta_1h_{0p}/k_p+D_s\beta_1h_{0s}/k_s-\alpha_1f_c(b^’_f-b)h^’_f-f^’_yA^’_s}{)",
     "", 1, kNumerator, 16, -1, false,
     [](const std::vector<double>& n) {
         return n[0] * n[1] + n[2] * n[3] / n[4] + n[5] * n[6] / n[7] - n[8] * n[9] * (n[10] - n[11]) * n[12] -
                n[13] * n[14];
     },
     2},
    {"numerator, bars held", 9, R"(\sigma_{p0}+D_p\beta_1h_{0p}/k_p+D_s-\alpha_1f_c(b^’_f-b)h^’_f}{)", "", 1, kNumerator,
     12, -1, false,
     [](const std::vector<double>& n) {
         return n[0] * n[1] + n[2] * n[3] / n[4] + n[5] - n[6] * n[7] * (n[8] - n[9]) * n[10];
     },
     2},
    {"numerator, rectangle", 9, R"(\sigma_{p0}+D_p\beta_1h_{0p}/k_p+D_s\beta_1h_{0s}/k_s}{)", "", 1, kNumerator, 9, -1,
     false, [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3] / n[4] + n[5] * n[6] / n[7]; }},
    {"denominator", 9, R"(分母$=)", "", 0, R"(分母$=)", 0, -1, false, denominator},
    {"x over", 9, R"(\indent$x=\frac{)", "", 0, R"(\indent$x=\frac{)", 3, -1, false, quotient},
    {"sigma_p", 9, R"($\sigma_p=)", R"()\times\frac{)", 0, R"($\sigma_p=)", 0, 6, false,
     [](const std::vector<double>& n) { return n[0] + (n[1] - n[2]) * (n[3] - n[4]) / n[5]; }},
    {"sigma_s", 9, R"(N/mm^2,\ \sigma_s= )", "", 0, R"(N/mm^2,\ \sigma_s=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] - n[2]) / n[3]; }},
    {"a_u", 9, R"($a_u=\frac{)", "", 0, R"(\sigma_sA_s}=\frac{)", 11, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"h_0u", 9, "$h_{0u}=h-a_u=", "", 0, "a_u=", 3, -1, true, difference},
    {"M_u over", 9, R"(=\alpha_1f_cbx(h_{0u}-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f(h_{0u}-0.5h^’_f)$)", "", 1, R"(\indent$=)", 16,
     -1, false, [](const std::vector<double>& n) { return (web(n, 0) + flange(n, 7)) / 1.0e6; }, 3},
    {"M_u over with A'", 9, R"((h_{0u}-0.5h^’_f)+f^’_yA^’_s(h_{0u}-a^’_s)$)", "", 1, R"(\indent$=)", 20, -1, false,
     [](const std::vector<double>& n) { return (web(n, 0) + flange(n, 7) + n[15] * n[16] * (n[17] - n[18])) / 1.0e6; },
     4},
    {"M_u0 over, rectangle", 9, R"($M_{u0}=\alpha_1f_cbx(h_{0u}-0.5x)$)", "", 1, R"(\indent$=)", 8, -1, false,
     [](const std::vector<double>& n) { return web(n, 0) / 1.0e6; }, 2},
};

TEST_F(Rbmmu0, EveryLineRedoesFromWhatItPrints) {
    std::vector<Case> cases(std::begin(kBranches), std::end(kBranches));
    // the branches at C55 (eps_cu 0.00325, which 0.0033 misprinted), at
    // sigma_p0 1000 (tendons below f_py) and with sigma_p0, A_s and A' off
    // the tenth
    cases.push_back({"rectangle, C55", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 55, 0.0, "", ""});
    cases.push_back({"in the flange with A'", 600, 150.0f, 1000.0f, 0.0f, 100.0f, 40, 0.0, "", ""});
    cases.push_back({"flanged with A', C55", 600, 80.0f, 1500.0f, 500.0f, 300.0f, 55, 0.0, "", ""});
    cases.push_back({"rectangle over, sigma_p0 1000", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 40, 0.0, "", "", 1000.0f});
    cases.push_back({"flanged over, sigma_p0 1000", 600, 80.0f, 3000.0f, 500.0f, 0.0f, 40, 0.0, "", "", 1000.0f});
    cases.push_back({"flanged over, sigma_p0 986.242", 600, 80.0f, 2100.0f, 600.0f, 300.0f, 40, 0.0, "", "", 986.242f});
    cases.push_back({"flanged, odd areas", 600, 80.0f, 1437.3f, 512.6f, 301.7f, 40, 0.0, "", "", 1039.43f});
    cases.push_back({"rectangle, odd areas", 0, 0.0f, 1013.7f, 517.3f, 250.9f, 40, 0.0, "", "", 1039.43f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        run(c);
        EXPECT_GE(expectLinesRedo(lines(8), lines(9), kRedoneRbmmu0, RedoReading{.strict = true, .real = true}), 5);
    }
}

}  // namespace
}  // namespace woj::test
