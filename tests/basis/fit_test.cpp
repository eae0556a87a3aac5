// Least-squares polynomial fit and its elimination.
#include <gtest/gtest.h>

#include <vector>

#include "basis/fit.h"

namespace woj::test {
namespace {

struct Fit {
    std::vector<REAL> c, a;
    int32_t flag = 99;
};

// Fills c with -7 and a with 123 before the call, so tests can tell whether LSTM wrote them. The
// work array a has ncoef × (ncoef + 1) entries, matching the mc = ncoef + 1 passed to LSTM; flag
// starts at 99 so any result is visible.
Fit fit(const std::vector<REAL>& x, const std::vector<REAL>& y, int32_t ncoef) {
    Fit f;
    f.c.assign(static_cast<std::size_t>(ncoef), REAL(-7.0f));
    f.a.assign(static_cast<std::size_t>(ncoef * (ncoef + 1)), REAL(123.0f));
    const int32_t npt = static_cast<int32_t>(x.size());
    const int32_t mc = ncoef + 1;
    LSTM(npt, ncoef, mc, x.data(), y.data(), f.c.data(), f.a.data(), f.flag);
    return f;
}

TEST(FitTest, StraightLineThroughThreePoints) {
    const Fit f = fit({0.0f, 1.0f, 2.0f}, {1.0f, 3.0f, 5.0f}, 2);
    EXPECT_EQ(f.flag, 0);
    EXPECT_NEAR(f.c[0], 1.0, 1e-5);
    EXPECT_NEAR(f.c[1], 2.0, 1e-5);
}

TEST(FitTest, QuadraticOfALineHasNoSquareTerm) {
    const Fit f = fit({0.0f, 1.0f, 2.0f}, {1.0f, 3.0f, 5.0f}, 3);
    EXPECT_EQ(f.flag, 0);
    EXPECT_NEAR(f.c[0], 1.0, 1e-4);
    EXPECT_NEAR(f.c[1], 2.0, 1e-4);
    EXPECT_NEAR(f.c[2], 0.0, 1e-4);
}

TEST(FitTest, ParabolaThroughFivePoints) {
    // y = 2 - x + 0.5 x^2
    std::vector<REAL> x, y;
    // The points lie exactly on the parabola, so the least-squares fit must return its
    // coefficients within rounding.
    for (int i = -2; i <= 2; ++i) { x.push_back(i); y.push_back(2.0 - i + 0.5 * i * i); }
    const Fit f = fit(x, y, 3);
    EXPECT_EQ(f.flag, 0);
    EXPECT_NEAR(f.c[0], 2.0, 1e-4);
    EXPECT_NEAR(f.c[1], -1.0, 1e-4);
    EXPECT_NEAR(f.c[2], 0.5, 1e-4);
}

TEST(FitTest, NoUsablePivotLeavesTheCoefficients) {
    // All abscissae near zero: after elimination the second column holds
    // nothing of at least 1.0E-4.
    const Fit f = fit({0.001f, 0.001f, 0.001f}, {1.0f, 2.0f, 3.0f}, 3);
    EXPECT_EQ(f.flag, -1);
    // A flag of -1 means the coefficients keep the -7 sentinel that fit wrote.
    for (const REAL& c : f.c) EXPECT_EQ(c.f(), -7.0f);
}

TEST(FitTest, NoPointsIsSingular) {
    const Fit f = fit({}, {}, 2);
    EXPECT_EQ(f.flag, -1);
}

TEST(FitTest, EliminationExchangesRowsForAZeroPivot) {
    // x2 = 2, x1 + x2 = 3; column-major 2 x 3.
    REAL a[6] = {0.0f, 1.0f, 1.0f, 1.0f, 2.0f, 3.0f};
    REAL c[2] = {0.0f, 0.0f};
    int32_t flag = 99;
    // The first column is (0, 1), so row 1 has a zero pivot and must be exchanged with row 2. The
    // third column is the right-hand side, and solving gives c = (1, 2).
    GAUS(2, a, c, 3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_FLOAT_EQ(c[0].f(), 1.0f);
    EXPECT_FLOAT_EQ(c[1].f(), 2.0f);
}

TEST(FitTest, EliminationTakesTheFirstPivotAboveTheThreshold) {
    // 1.0E-4 counts as a pivot, and stays in row 1 though row 2 is larger;
    // 0.99E-4 does not.
    REAL a[6] = {1.0E-4f, 1.0f, 0.0f, 1.0f, 1.0E-4f, 1.0f};
    REAL c[2] = {0.0f, 0.0f};
    int32_t flag = 99;
    GAUS(2, a, c, 3, flag);
    EXPECT_EQ(flag, 0);
    // a[0] still holds 1.0E-4, which shows no row exchange happened.
    EXPECT_EQ(a[0].f(), 1.0E-4f);
    EXPECT_NEAR(c[0], 1.0, 1e-4);
    EXPECT_NEAR(c[1], 0.0, 1e-4);

    REAL b[4] = {0.99E-4f, 0.0f, 1.0f, 1.0f};
    flag = 99;
    // A 1 × 1 system whose only pivot is below the threshold reports -1.
    GAUS(1, b, c, 2, flag);
    EXPECT_EQ(flag, -1);
}

}  // namespace
}  // namespace woj::test
