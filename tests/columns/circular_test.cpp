// Circular-section helpers.
#include <cmath>
#include <limits>
#include <string>

#include "columns/circular.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using CircularTest = BasisTest;

TEST_F(CircularTest, BarsRoundTheCircle) {
    // Each case expects floor(π·(id − 2c)/200) + 1, never below 6: 400 and 40 give π·320 = 1005.3,
    // so 6; 300 and 40 give 691.2/200 + 1 = 4.45, so it is raised to 6.
    const struct { int32_t id; float c; int32_t n; } cases[] = {
        {400, 40.0f, 6},    // 1005.3 / 200 + 1 = 6.03
        {300, 40.0f, 6},    // raised to the minimum
        {1000, 40.0f, 15},  // 2890.3 / 200 + 1 = 15.45
        {2000, 50.0f, 30},  // 5969.0 / 200 + 1 = 30.8
        {100, 60.0f, 6},    // negative circumference
    };
    for (const auto& c : cases) EXPECT_EQ(IFDNBAR(c.id, c.c), c.n) << c.id;
}

// Parallel tables: kAreas[i] is π·d²/4 for d = kIds[i], rounded to 0.1 (20 gives 314.2). They must
// stay the same length and in the same order.
const int32_t kIds[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const REAL kAreas[11] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.2f, 1017.9f, 1256.6f};

// 300 per bar already fits the first size whose area reaches it, 20 mm (314.2), so the bar count
// is kept, as is nbar times that area, and unit 8 gets no message.
TEST_F(CircularTest, BarSizeFoundAtOnce) {
    int32_t nbar = 8, id = 0;
    REAL asper = 300.0f, as = 0.0f;
    FDASD1T(nbar, asper, id, as, kIds, kAreas);
    EXPECT_EQ(id, 20);
    EXPECT_EQ(nbar, 8);
    EXPECT_FLOAT_EQ(as.f(), 8 * 314.2f);
    EXPECT_EQ(report(8), "");
}

// Counts go up by two. 18000 over 15 bars is 1200, which the 40 mm bar would hold, yet 16 is
// expected because 14 bars need 1285.7 each.
TEST_F(CircularTest, BarSizeAddsBarsUntilOneFits) {
    int32_t nbar = 6, id = 0;
    REAL asper = 1600.0f, as = 0.0f;   // 9600 mm2 in all
    FDASD1T(nbar, asper, id, as, kIds, kAreas);
    // 6 -> 8 bars: 1200 each, the 40 mm bar.
    EXPECT_EQ(nbar, 8);
    EXPECT_FLOAT_EQ(asper.f(), 1200.0f);
    EXPECT_EQ(id, 40);
    EXPECT_FLOAT_EQ(as.f(), 8 * 1256.6f);

    nbar = 6;
    asper = 3000.0f;   // 18000 in all: 16 bars of 1125
    FDASD1T(nbar, asper, id, as, kIds, kAreas);
    EXPECT_EQ(nbar, 16);
    EXPECT_EQ(id, 40);
    EXPECT_NEAR(asper, 1125.0, 0.01);
}

// A bar area that is not finite leaves nbar as it was, sets id to 0 and as to NaN, and writes one
// error line on unit 8 that names the bad value.
TEST_F(CircularTest, BarSizeStopsOnAnAreaThatIsNotANumber) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(openWrite(8, kOut), IOS_OK);
        int32_t nbar = 6, id = 99;
        REAL asper = bad, as = 0.0f;
        FDASD1T(nbar, asper, id, as, kIds, kAreas);
        EXPECT_TRUE(std::isnan(as));
        EXPECT_EQ(id, 0);
        EXPECT_EQ(nbar, 6);
        const std::string r = report(8);
        EXPECT_EQ(r.rfind(" ERROR in FDASD1T, ASPER=", 0), 0u) << r;
        EXPECT_NE(r.find(std::isnan(bad) ? "NaN" : "Infinity"), std::string::npos) << r;
    }
}

// With every area zero, no count of bars can bring the area per bar under any size, so the search
// ends in the same error state as a bad input.
TEST_F(CircularTest, BarSizeStopsWhenNoSizeCanEverFit) {
    const REAL none[11] = {};
    int32_t nbar = 6, id = 99;
    REAL asper = 100.0f, as = 0.0f;
    FDASD1T(nbar, asper, id, as, kIds, none);
    EXPECT_TRUE(std::isnan(as));
    EXPECT_EQ(id, 0);
    EXPECT_NE(report(8).find("FDASD1T"), std::string::npos);
}

// The expected values follow 2·acos(1 − x/r): x = 50 gives 2·acos(0.5), x = 200 gives 2π, and x =
// 250 takes acos of −1.5, which is NaN.
TEST_F(CircularTest, SegmentAngle) {
    EXPECT_FLOAT_EQ(GETBETA(100.0f, 100.0f).f(), static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(GETBETA(100.0f, 0.0f).f(), 0.0f);
    EXPECT_FLOAT_EQ(GETBETA(100.0f, 200.0f).f(), static_cast<float>(2 * M_PI));
    EXPECT_NEAR(GETBETA(100.0f, 50.0f), 2 * std::acos(0.5), 1e-5);
    EXPECT_TRUE(std::isnan(GETBETA(100.0f, 250.0f)));
}

// A reference for the upper branch (α above 0.625), written the same way as the formula in the
// unit 9 derivation; b takes the place of ηe_i/r_s.
double rnHigh(double a, double b) {
    const double pa = 3.1415925 * a, sa = std::sin(pa), t = (1 - std::sin(2 * pa) / (2 * pa)) * a;
    return (0.775 * a * sa * sa * sa - t * sa) / (pa * b - sa);
}
// A reference for the lower branch, with A the bracketed [A] term of the report.
double rnLow(double a, double b) {
    const double pa = 3.1415925 * a, sa = std::sin(pa), t = (1 - std::sin(2 * pa) / (2 * pa)) * a;
    const double A = 0.707 * (std::sin(2 * pa) - std::cos(2 * pa)) + sa;
    return (0.775 * sa * sa * sa * (3 * a - 1.25) - t * A) / (3.1415925 * b * (3 * a - 1.25) - A);
}

// A first argument of 1 gives the same coefficient but writes nothing to unit 9 or unit 8.
TEST_F(CircularTest, AxialForceCoefficientWithoutDerivation) {
    EXPECT_NEAR(GETRN(1, 0.7f, 0.3f), rnHigh(0.7, 0.3), 1e-4);
    EXPECT_NEAR(GETRN(1, 0.4f, 0.3f), rnLow(0.4, 0.3), 1e-4);
    EXPECT_EQ(report(9), "");
    EXPECT_EQ(report(8), "");
}

// A first argument of 0 writes the starting values and the formula of the branch used to unit 9,
// as LaTeX lines ending in CR LF.
TEST_F(CircularTest, AxialForceCoefficientDerivationUpperBranch) {
    const REAL n = GETRN(0, 0.7f, 0.3f);
    EXPECT_NEAR(n, rnHigh(0.7, 0.3), 1e-4);
    EXPECT_EQ(report(9),
              "初设$\\alpha= 0.700,\\ \\pi\\alpha= 2.199,\\ sin\\pi\\alpha= 0.809,\\ sin2\\pi\\alpha=-0.951,"
              "\\ cos2\\pi\\alpha=-0.309$\\\\[9pt]\r\n"
              "$n=\\frac{0.775\\alpha sin^3\\pi\\alpha-\\alpha(1-sin2\\pi\\alpha/2\\pi\\alpha)sin\\pi\\alpha}"
              "{\\eta e_i\\pi\\alpha/r_s-sin\\pi\\alpha}$\\\\[9pt]\r\n");
}

// α = 0.625 exactly falls to the lower branch, so the split is α > 0.625 for the upper one.
TEST_F(CircularTest, AxialForceCoefficientAtTheBranchPointTakesTheLowerBranch) {
    const REAL n = GETRN(0, 0.625f, 0.3f);
    EXPECT_NEAR(n, rnLow(0.625, 0.3), 1e-4);
    const std::string tex = report(9);
    const double pa = 3.1415925 * 0.625;
    const double A = 0.707 * (std::sin(2 * pa) - std::cos(2 * pa)) + std::sin(pa);
    EXPECT_NE(tex.find("$[A]=0.707(sin2\\pi\\alpha-cos2\\pi\\alpha)+sin\\pi\\alpha=" + fmtF(20, 3, A) +
                       "$\\\\[9pt]\r\n$n=\\frac{0.775sin^3\\pi\\alpha(3\\alpha-1.25)-\\alpha[1-(sin2\\pi\\alpha/"
                       "2\\pi\\alpha)][A]}{[(\\eta e_0+e_a)/r_s]\\pi(3\\alpha-1.25)-[A]}$\\\\[9pt]\r\n"),
              std::string::npos)
        << tex;
    EXPECT_EQ(tex.rfind("初设$\\alpha= 0.625,", 0), 0u);
}

// A negative eccentricity is written to unit 8, but the value is still worked out. α = 0 gives NaN
// because sin(2πα)/(2πα) becomes 0/0.
TEST_F(CircularTest, AxialForceCoefficientReportsANegativeEccentricityAndGoesOn) {
    const REAL n = GETRN(1, 0.7f, -0.5f);
    EXPECT_NEAR(n, rnHigh(0.7, -0.5), 1e-4);
    EXPECT_EQ(report(8), " GETRN B= -0.500\r\n");
    EXPECT_TRUE(std::isnan(GETRN(1, 0.0f, 0.3f)));
}

// Between the listed points the expected values lie on straight lines, so slenderness up to 8
// gives 1, and 15 gives 0.895, halfway between 0.92 and 0.87.
TEST_F(CircularTest, StabilityCoefficient) {
    const struct { float x, phi; } cases[] = {
        {0.0f, 1.0f},  {7.0f, 1.0f},   {7.5f, 1.0f},   {8.0f, 1.0f},   {9.0f, 0.99f},  {10.0f, 0.98f},
        {12.0f, 0.95f}, {14.0f, 0.92f}, {15.0f, 0.895f}, {16.0f, 0.87f}, {18.0f, 0.81f}, {20.0f, 0.75f},
        {26.0f, 0.60f}, {33.0f, 0.46f}, {40.0f, 0.32f}, {43.0f, 0.275f}, {46.0f, 0.23f}, {48.0f, 0.21f},
        {50.0f, 0.19f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GETPHID(c.x).f(), c.phi) << c.x;
    // 40 closes the line from 26 and 46 opens the line to 50; the other line
    // through each point gives the neighbouring single-precision value.
    EXPECT_EQ(GETPHID(40.0f).f(), 0.320000023f);
    EXPECT_EQ(GETPHID(46.0f).f(), 0.230000004f);
    EXPECT_EQ(report(8), "");
}

// Slenderness above 50 is held at 50, and the clamp is recorded on unit 8.
TEST_F(CircularTest, StabilityCoefficientAbove50IsTheValueAt50WithARecord) {
    EXPECT_FLOAT_EQ(GETPHID(60.0f).f(), 0.19f);
    EXPECT_EQ(report(8), " 圆柱长细比=   60.0 > 50,取=50 计算\r\n");
}

}  // namespace
}  // namespace woj::test
