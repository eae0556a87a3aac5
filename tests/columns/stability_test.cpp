// Stability factor by l0/b and by l0/i: the table points, its ends and the
// record past them; the initial eccentricities and the share of one side.
#include <cmath>
#include <string>
#include <vector>

#include "columns/axialphi.h"
#include "columns/stability.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class StabilityTest : public LibraryTest {};

TEST_F(StabilityTest, GetrphiFollowsTheTableAndClampsPastItsEnd) {
    const int32_t one = 1;
    struct Case { float rlb; float phi; };
    const Case cases[] = {{-5.0f, 1.0f}, {0.0f, 1.0f}, {8.0f, 1.0f}, {9.0f, 0.99f}, {12.0f, 0.95f},
                          {16.0f, 0.87f}, {26.0f, 0.60f}, {40.0f, 0.32f}, {45.0f, 0.245f},
                          {46.0f, 0.23f}, {50.0f, 0.19f}};
    for (const Case& c : cases) {
        const REAL x = c.rlb;
        EXPECT_NEAR(GETRPHI(one, one, x), c.phi, 2e-6) << c.rlb;
    }
    EXPECT_TRUE(result().brief.empty());   // nothing written up to 50
}

// Past l0/b 50 the code commentary's 1/[1 + 0.002 (l0/b - 8)^2], held at
// 0.19 next to the table: 50.5 -> 1/(1 + 0.002 x 42.5^2) = 0.2168, so 0.19;
// 60 -> 1/6.408 = 0.156055; 62.5 -> 1/(1 + 0.002 x 54.5^2) = 0.144082 (the
// table's 0.19 had been held at any length). Each writes its record.
TEST_F(StabilityTest, GetrphiPastFiftyTakesTheCommentaryFormula) {
    const int32_t one = 1;
    struct Case { float rlb; double phi; const char* line; };
    const Case cases[] = {
        {50.5f, 0.19, " 砼轴心受压构件长细比=   50.5 > 50,按砼规条文说明计算"},
        {60.0f, 0.156055, " 砼轴心受压构件长细比=   60.0 > 50,按砼规条文说明计算"},
        {62.5f, 0.144082, " 砼轴心受压构件长细比=   62.5 > 50,按砼规条文说明计算"},
    };
    for (const Case& c : cases) {
        const REAL x = c.rlb;
        EXPECT_NEAR(GETRPHI(one, one, x).f(), c.phi, 2e-6) << c.rlb;
    }
    auto r = result();
    ASSERT_EQ(r.brief.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.brief[k], cases[k].line);
}

// Across the end of the table and far past it phi never rises with length.
TEST_F(StabilityTest, GetrphiAndGtrphiNeverRiseWithLength) {
    const int32_t one = 1;
    double beforeB = 2.0, beforeI = 2.0;
    for (int k = 0; k <= 1000; ++k) {
        const REAL xb = 0.1f * k;
        const REAL xi = 0.35f * k;
        const double phiB = GETRPHI(one, one, xb).f();
        const double phiI = GTRPHI(xi).f();
        EXPECT_LE(phiB, beforeB) << k;
        EXPECT_LE(phiI, beforeI) << k;
        EXPECT_GT(phiB, 0.0);
        EXPECT_GT(phiI, 0.0);
        beforeB = phiB;
        beforeI = phiI;
    }
}

// phi of a rectangle by l0/b: Table 6.2.15 up to 50, past it the code
// commentary's 1/[1 + 0.002 (l0/b - 8)^2] capped at 0.19: at 52 the formula
// gives 1/(1 + 0.002 x 44^2) = 0.2053, so 0.19; 55: 1/5.418 = 0.184570;
// 60: 1/6.408 = 0.156055; 70: 1/8.688 = 0.115101. Nothing is written (the
// caller says in its reports that it is past the table), and phi never rises
// with l0/b.
TEST_F(StabilityTest, RectangleStabilityCarriesOnPastTheTable) {
    struct Case { float rlb; double phi; bool past; };
    const Case cases[] = {{8.0f, 1.0, false},   {45.0f, 0.245, false},  {50.0f, 0.19, false},
                          {52.0f, 0.19, true},  {55.0f, 0.184570, true}, {60.0f, 0.156055, true},
                          {70.0f, 0.115101, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rlb);
        const REAL x = c.rlb;
        EXPECT_NEAR(rectangleStability(x).f(), c.phi, 2e-6);
        EXPECT_EQ(pastRectangleTable(x), c.past);
    }
    double before = 2.0;
    for (int k = 0; k <= 1000; ++k) {
        const REAL x = 0.1f * k;
        const double phi = rectangleStability(x).f();
        EXPECT_LE(phi, before) << k;
        before = phi;
    }
    EXPECT_TRUE(result().brief.empty());
}

// The l0/i column of Table 6.2.15: each segment's drop over its length
// to six decimals, so the table points come out within 0.00001.
TEST_F(StabilityTest, GtrphiFollowsTheTableByRadiusOfGyration) {
    struct Case { float rli; float phi; };
    const Case cases[] = {{-1.0f, 1.0f},  {28.0f, 1.0f},  {35.0f, 0.98f},  {42.0f, 0.95f},
                          {48.0f, 0.92f}, {62.0f, 0.81f}, {90.0f, 0.60f},  {97.0f, 0.56f},
                          // 0.56 - 0.005714 x 3
                          {100.0f, 0.542858f}, {139.0f, 0.32f}, {160.0f, 0.23f}, {167.0f, 0.21f},
                          {174.0f, 0.19f}};
    for (const Case& c : cases) {
        const REAL x = c.rli;
        EXPECT_NEAR(GTRPHI(x), c.phi, 1e-5) << c.rli;
    }
    EXPECT_TRUE(result().brief.empty());   // nothing written up to 174
}

// Past l0/i 174 the commentary's formula at l0/b = (l0/i)/sqrt(12), the
// rectangle of that radius of gyration: 180 -> 51.96, 1/(1 + 0.002 x 43.96^2)
// = 0.2055, held at 0.19; 200 -> 57.735, 1/(1 + 0.002 x 49.735^2) = 0.168148;
// 250 -> 72.169, 0.108281 (0.19 had been held at both).
TEST_F(StabilityTest, GtrphiPast174TakesTheCommentaryFormula) {
    struct Case { float rli; double phi; const char* line; };
    const Case cases[] = {
        {180.0f, 0.19, " 砼轴心受压构件长细比=  180.0 >174,按砼规条文说明计算"},
        {200.0f, 0.168148, " 砼轴心受压构件长细比=  200.0 >174,按砼规条文说明计算"},
        {250.0f, 0.108281, " 砼轴心受压构件长细比=  250.0 >174,按砼规条文说明计算"},
    };
    for (const Case& c : cases) {
        const REAL x = c.rli;
        EXPECT_NEAR(GTRPHI(x).f(), c.phi, 2e-6) << c.rli;
    }
    auto r = result();
    ASSERT_EQ(r.brief.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.brief[k], cases[k].line);
}

// ea = max(20, side/30): 300 gives 20, 900 gives 30. Near an axis (within
// 0.7 of -1.57, 0 or 1.57) EI1 takes B's, otherwise the sides change places.
TEST_F(StabilityTest, GeteiAddsTheAdditionalEccentricityOfTheRightSide) {
    struct Case { float theta, n, m1, m2; float ei1, ei2; };
    const Case cases[] = {
        {0.0f, 0.0f, 5.0e6f, 9.0e6f, 20.0f, 30.0f},        // no axial force: the moments do not count
        {0.8f, 0.0f, 0.0f, 0.0f, 30.0f, 20.0f},            // between the windows
        {1.0f, 0.0f, 0.0f, 0.0f, 20.0f, 30.0f},            // |1.0 - 1.57| < 0.7
        {-1.0f, 0.0f, 0.0f, 0.0f, 20.0f, 30.0f},           // |-1.0 + 1.57| < 0.7
        {3.0f, 0.0f, 0.0f, 0.0f, 30.0f, 20.0f},
        // e2 = 9e6/1e5 = 90, e1 = 5e6/1e5 = 50; signs do not matter
        {0.0f, -1.0e5f, -5.0e6f, 9.0e6f, 110.0f, 80.0f},
        // |N| of exactly 0.001 divides: e2 = 0.002/0.001 = 2, e1 = 1
        {0.0f, 0.001f, 0.001f, 0.002f, 22.0f, 31.0f},
    };
    for (const Case& c : cases) {
        const REAL theta = c.theta, n = c.n, m1 = c.m1, m2 = c.m2, b = 300.0f, h = 900.0f;
        REAL ei1 = -1.0f, ei2 = -1.0f;
        GETEI(theta, n, m1, m2, b, h, ei1, ei2);
        EXPECT_NEAR(ei1, c.ei1, 1e-4) << c.theta << " " << c.n;
        EXPECT_NEAR(ei2, c.ei2, 1e-4) << c.theta << " " << c.n;
    }
}

// The count comes in the first argument: the bars along side B over all.
TEST_F(StabilityTest, PjlsideminSharesByTheBarsAlongTheSide) {
    struct Case { int32_t nb; float b; double share; };
    const Case cases[] = {
        {4, 300.0f, 0.5},       {6, 300.0f, 1.0 / 3},   {8, 300.0f, 0.375},     {10, 300.0f, 0.3},
        {12, 410.0f, 0.25},     {12, 410.5f, 1.0 / 3},  {14, 500.0f, 4.0 / 14}, {16, 500.0f, 0.25},
        {18, 609.0f, 4.0 / 18}, {18, 610.0f, 5.0 / 18}, {20, 700.0f, 0.3},      {22, 700.0f, 6.0 / 22},
        {24, 800.0f, 7.0 / 24}, {25, 800.0f, 7.0 / 25},
    };
    for (const Case& c : cases) {
        const REAL b = c.b, total = 1200.0f;
        EXPECT_NEAR(PJLSIDEMIN(c.nb, b, total), 1200.0 * c.share, 1e-3) << c.nb << " " << c.b;
    }
    // No arrangement has these counts: no share, rather than one from an
    // earlier call, and the count refused as every library argument is (it
    // had handed back no number without a word).
    std::vector<std::string> said;
    for (int32_t nb : {0, 2, 3, 5, 13, 23}) {
        const REAL b = 400.0f, total = 1200.0f;
        EXPECT_TRUE(std::isnan(PJLSIDEMIN(nb, b, total))) << nb;
        said.push_back(" 钢筋根数NB=" + std::to_string(nb) + "超出适用范围(应为4至22的偶数或不小于24), PJLSIDEMIN未计算");
    }
    EXPECT_EQ(result().brief, said);
}

}  // namespace
}  // namespace woj::test
