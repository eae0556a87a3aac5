// GB50010-2010 6.2.17 for a b x h section with both bar layers at f_y: the
// balanced trial and the small-eccentricity design, checked against the
// clause's own equilibrium rather than against the steps that found them.
#include "basis/eccentricdesign.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using EccentricDesignTest = BasisTest;

// 400 x 600, a = a' = 40 (h0 = 560), C30 (f_c 14.3, alpha_1 1.0, beta_1
// 0.8), HRB400 (f_y 360, xi_b 0.518, xi_cy = 2 x 0.8 - 0.518 = 1.082), e_a
// 20 mm, the least side 0.002 x 400 x 600 = 480 mm2.
constexpr int kA = 40, kB = 400, kH = 600;
constexpr double kFc = 14.3, kFy = 360.0, kAlpha1 = 1.0, kBeta1 = 0.8, kXib = 0.518, kXicy = 1.082;
constexpr double kAsMin = 480.0, kEa = 20.0;

SmallEccentricity designFor(double Nk, double e0) {
    const double ei = e0 + kEa, e = ei + 0.5 * kH - kA;
    return smallEccentricityDesign(kA, kB, kH, kAlpha1, kBeta1, kXib, kXicy, kFc, kFy, e, e0, kEa, ei, kAsMin, Nk);
}

// By hand, N = 800 kN at e = 500 mm: x = 0.518 x 560 = 290.08 mm;
// A's_b = [800000 x 500 - 14.3 x 400 x 560^2 x 0.518 x (1 - 0.259)]/(360 x 520)
// = -1541.3 mm2; As_b = (14.3 x 400 x 290.08 + 360 x (-1541.3) - 800000)/360
// = 845.6 mm2.
TEST_F(EccentricDesignTest, BalancedTrialByHand) {
    const EccentricSection s{800000.0, 500.0, kAlpha1, kFc, kFy, double(kB), double(kH - kA), double(kA)};
    const BalancedBars bal = balancedBars(s, kXib);
    EXPECT_NEAR(bal.x, 290.08, 0.01);
    EXPECT_NEAR(bal.concrete, 1659257.6, 1.0);
    EXPECT_NEAR(bal.Asp, -1541.27, 0.1);
    EXPECT_NEAR(bal.As, 845.56, 0.1);
}

// Where the zone was solved, the bars found satisfy both equations of the
// clause with As at its least area and the far bars' stress sigma_s (tension
// positive): N = alpha_1 f_c b x + f_y A's - sigma_s As (6.2.17-1) and
// N e = alpha_1 f_c b x (h0 - x/2) + f_y A's (h0 - a') (6.2.17-2).
TEST_F(EccentricDesignTest, SolvedZoneKeepsEquilibrium) {
    struct Case { double Nk, e0; SmallEccentricityWay way; };
    const Case cases[] = {
        {1800.0, 60.0, SmallEccentricityWay::FarInTension},
        {2500.0, 100.0, SmallEccentricityWay::FarInTension},
        {3000.0, 30.0, SmallEccentricityWay::FarCompressed},
        {3300.0, 10.0, SmallEccentricityWay::FarCompressed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.Nk << " e0=" << c.e0);
        const SmallEccentricity r = designFor(c.Nk, c.e0);
        ASSERT_FALSE(r.tension);
        ASSERT_FALSE(r.reverseGoverns);
        EXPECT_EQ(r.way, c.way);
        const double N = 1000.0 * c.Nk, e = c.e0 + kEa + 0.5 * kH - kA, h0 = kH - kA;
        const double x = r.xSolved, asp = r.aspRaw;
        EXPECT_NEAR(kAlpha1 * kFc * kB * x + kFy * asp - r.sigmas * kAsMin, N, 1.0e-4 * N);
        EXPECT_NEAR(kAlpha1 * kFc * kB * x * (h0 - 0.5 * x) + kFy * asp * (h0 - kA), N * e, 1.0e-4 * N * e);
        EXPECT_FLOAT_EQ(r.As.f(), static_cast<float>(kAsMin));
        EXPECT_FLOAT_EQ(r.Asp.f(), static_cast<float>(asp < kAsMin ? kAsMin : asp));
    }
}

// N = 5000 kN above f_c b h = 3432 kN at e0 = 20: the far side's failure
// (6.2.17-5) by hand, e' = 300 - 40 - 20 + 20 = 260 mm, As = [5000000 x 260
// - 14.3 x 400 x 600 x (560 - 300)]/(360 x 520) = 2177.8 mm2, above the least
// area and so the far bars; a tension is no eccentric compression.
TEST_F(EccentricDesignTest, ReverseFailureAndTension) {
    const SmallEccentricity r = designFor(5000.0, 20.0);
    EXPECT_TRUE(r.reverse);
    EXPECT_TRUE(r.reverseGoverns);
    EXPECT_NEAR(r.e2, 260.0, 1.0e-3);
    EXPECT_NEAR(r.asReverseRaw, 2177.78, 0.05);
    EXPECT_FLOAT_EQ(r.As.f(), r.asReverseRaw.f());
    const SmallEccentricity t = designFor(-100.0, 50.0);
    EXPECT_TRUE(t.tension);
    EXPECT_EQ(t.As.f(), 0.0f);
    EXPECT_EQ(t.Asp.f(), 0.0f);
}

}  // namespace
}  // namespace woj::test
