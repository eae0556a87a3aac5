// GB50010-2010 6.2.17 for a b x h section with both bar layers at f_y: the
// balanced trial and the small-eccentricity design, checked against the
// clause's own equilibrium rather than against the steps that found them.
#include "basis/eccentricdesign.h"

#include <cmath>

#include "basis/axialcapacity.h"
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
    return smallEccentricityDesign({.IA = kA, .IB = kB, .IH = kH,
                                    .alpha1 = kAlpha1, .beta1 = kBeta1,
                                    .fc = kFc, .fy = kFy, .xib = kXib, .xicy = kXicy,
                                    .ZL = Nk,
                                    .e0 = e0, .ea = kEa, .ei = ei, .e = e,
                                    .asMin = kAsMin});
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

// The inputs of the 400 x 600 section above for N (kN) at e_0 (mm): e_i =
// e_0 + 20, e = e_i + 260.
EccentricCompression compressionAt(double Nk, double e0) {
    EccentricCompression c;
    c.IA = kA;
    c.IB = kB;
    c.IH = kH;
    c.alpha1 = kAlpha1;
    c.beta1 = kBeta1;
    c.fc = kFc;
    c.fy = kFy;
    c.xib = kXib;
    c.xicy = kXicy;
    c.ZL = Nk;
    c.e0 = e0;
    c.ea = kEa;
    c.ei = e0 + kEa;
    c.e = e0 + kEa + 0.5 * kH - kA;
    c.asMin = kAsMin;
    return c;
}

// GB50010-2010 6.2.17 for As and A's by its routes, worked by hand:
//  A's designed, N 1000 at e 580: at x = xi_b h0 = 290.08 A's = -579.7 and
//   As = (1659258 - 360 x 579.7 - 1e6)/360 = 1251.5 >= 480: large; A's at 480,
//   x = 560 - sqrt(560^2 - 2(580e6 - 360 x 480 x 520)/5720) = 182.88 >= 2a',
//   As = (5720 x 182.88 + 360 x 480 - 1e6)/360 = 608.0;
//  A's designed, N 3000 at e 330: As at x = xi_b h0 = -2113.8 < 480, small
//   (N_b = 1659258 + 360 x (1610.4 - 480) = 2066.2 kN): As 480, A's 593.0;
//  A's 800 given, N 1000 at e 580: x = 560 - sqrt(163166.4) = 156.06, As =
//   (5720 x 156.06 + 360 x 800 - 1e6)/360 = 501.9;
//  A's 2000 given: x = 68.36 < 2a' = 80, e' = 320 - 300 + 40 = 60, As =
//   1e6 x 60/(360 x 520) = 320.5 (6.2.14);
//  A's 100 given, below the least area: taken at 480, as designed above;
//  A's 1000 given, N 1500 at e_0 418.23 (e 698.23): x = 560 - sqrt(313600 -
//   2(1047345000 - 187200000)/5720) = 560 - sqrt(12850.0) = 446.64 > 290.1, and
//   A's designed would leave As = 2359.2 >= 480: the given A's is too few.
TEST_F(EccentricDesignTest, AsymmetricRoutesByHand) {
    struct Case {
        const char* name;
        double Nk, e0, given;
        AsymmetricRoute route;
        double As, Asp, x;   // x NaN where no zone is taken
        bool raised, belowTwoA;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"designed, large", 1000.0, 300.0, 0.0, AsymmetricRoute::Large, 608.0, 480.0, 182.88, true, false},
        {"designed, small", 3000.0, 50.0, 0.0, AsymmetricRoute::Small, 480.0, 593.0, none, false, false},
        {"given 800", 1000.0, 300.0, 800.0, AsymmetricRoute::Large, 501.9, 800.0, 156.06, false, false},
        {"given 2000, below 2a'", 1000.0, 300.0, 2000.0, AsymmetricRoute::Large, 320.5, 2000.0, 68.36, false, true},
        {"given 100, raised", 1000.0, 300.0, 100.0, AsymmetricRoute::Large, 608.0, 480.0, 182.88, true, false},
        {"given 1000, too few", 1500.0, 418.23, 1000.0, AsymmetricRoute::TooFew, none, 1000.0, 446.64, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsymmetricDesign r = asymmetricDesign(compressionAt(c.Nk, c.e0), c.given);
        EXPECT_EQ(r.route, c.route);
        EXPECT_EQ(r.given, c.given >= 0.01);
        EXPECT_EQ(r.aspRaised || r.givenRaised, c.raised);
        EXPECT_EQ(r.belowTwoA, c.belowTwoA);
        if (!std::isnan(c.As)) {
            EXPECT_NEAR(r.As, c.As, 0.05);
        }
        EXPECT_NEAR(r.Asp, c.Asp, 0.05);
        if (std::isnan(c.x)) {
            EXPECT_TRUE(std::isnan(static_cast<double>(r.x)));
        } else {
            EXPECT_NEAR(r.x, c.x, 0.05);
        }
    }
    // A's below 0.01 mm2 is designed: -1 as well as 0.
    EXPECT_FALSE(asymmetricDesign(compressionAt(1000.0, 300.0), -1.0f).given);
}

// GB50010-2010 6.2.15, 8.5.1 and 9.3.1 for the bars of a design, by hand:
//  300 x 500, C30, f'y 360, N 2532 at phi 0.75: As 300, A's 4326.4 placed,
//   4626.4 = 3.08 % takes A less the bars: (2532000/0.675 - 2145000)/(360 -
//   14.3) = 4646.0, shared 4646.0 x 300/4626.4 = 301.3 and 4344.7;
//  400 x 600, N 1000 at phi 0.98: f_c A carries N; 608.0 + 480.0 =
//   0.453 % < 0.55 %: 1320 shared 737.6 and 582.4;
//  250 x 500 with the torsion bars (A_stl 249.5) among all: 250 + 250 +
//   249.5 = 0.5996 % < 0.60 %: the sides take 750 - 249.5 = 500.5, 250.25 each;
//  400 x 600 with 6000 + 6000 = 5 % exactly is not past 9.3.1, 6000 + 6001 is.
TEST_F(EccentricDesignTest, PlacedBarsByHand) {
    struct Case {
        const char* name;
        int32_t IB, IH;
        double As, Asp, Nk, phi, rhoMin, other;
        bool axialRaised, net, leastRaised, past;
        double far, near;
    };
    const Case cases[] = {
        {"6.2.15, net area", 300, 500, 300.0, 4326.4, 2532.0, 0.75, 0.0055, 0.0, true, true, false, false, 301.3, 4344.7},
        {"8.5.1", 400, 600, 608.0, 480.0, 1000.0, 0.98, 0.0055, 0.0, false, false, true, false, 737.6, 582.4},
        {"8.5.1 with A_stl", 250, 500, 250.0, 250.0, 200.0, 1.0, 0.006, 249.5, false, false, true, false, 250.25, 250.25},
        {"9.3.1 at 5 %", 400, 600, 6000.0, 6000.0, 1000.0, 1.0, 0.0055, 0.0, false, true, false, false, 6000.0, 6000.0},
        {"9.3.1 past 5 %", 400, 600, 6000.0, 6001.0, 1000.0, 1.0, 0.0055, 0.0, false, true, false, true, 6000.0, 6001.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarsToPlace in;
        in.As = c.As;
        in.Asp = c.Asp;
        in.asMin = 0.002 * c.IB * c.IH;
        in.NN = 1000.0 * c.Nk;
        in.phi = c.phi;
        in.fc = kFc;
        in.fyc = kFy;
        in.IB = c.IB;
        in.IH = c.IH;
        in.rhoMin = c.rhoMin;
        in.other = c.other;
        const PlacedBars p = placeBars(in);
        EXPECT_EQ(p.axialRaised, c.axialRaised);
        EXPECT_EQ(p.axial.net, c.net);
        EXPECT_EQ(p.leastRaised, c.leastRaised);
        EXPECT_EQ(p.pastLargest, c.past);
        EXPECT_NEAR(p.farPlaced, c.far, 0.05);
        EXPECT_NEAR(p.nearPlaced, c.near, 0.05);
        EXPECT_NEAR(p.total, p.farPlaced + p.nearPlaced + c.other, 0.01);
    }
}

// N/(0.9 phi) with the 0.9 of the capacity (single precision, 0.89999998),
// so that the bars it asks give N back to the area's own precision;
// 9.3.1's 5 % and 6.2.15's 3 % on both sides of their limits.
TEST_F(EccentricDesignTest, AxialDemandAndRatioLimits) {
    const double demand = axialDemand(2532000.0, 0.75);
    EXPECT_NEAR(demand, 3751111.2, 0.05);
    const AxialBarsNeeded k = axialBarsNeeded(demand, kFc, 150000.0, kFy);
    EXPECT_NEAR(axialCapacity(0.75, kFc, 150000.0, k.area, kFy * k.area), 2532000.0, 0.1);
    EXPECT_FALSE(pastLargestBarRatio(7500.0, 150000.0));
    EXPECT_TRUE(pastLargestBarRatio(7501.0, 150000.0));
    EXPECT_FALSE(axialNetArea(4500.0, 150000.0));
    EXPECT_TRUE(axialNetArea(4501.0, 150000.0));
}

// GB50010-2010 6.2.17 with symmetric bars, by hand (400 x 600, h0 560):
//  N 1000 at e 580: xi = 1e6/(14.3 x 400 x 560) = 0.3122 <= xi_b, x = 174.83
//   >= 2a', A_s = (580e6 - 3203200 x 560 x 0.3122 x 0.8439)/(360 x 520) = 573.8;
//  N 200, e_0 500: x = 34.97 < 2a', e' = 500 + 20 - 300 + 40 = 260, A_s =
//   2e5 x 260/187200 = 277.8 (6.2.14);
//  N 3000 at e 330: xi = 0.9365 > xi_b; 6.2.17-8: xi = (3e6 - 1659257.6)/
//   ((990e6 - 771356160)/(0.282 x 520) + 3203200) + 0.518 = 0.8036, A_s =
//   682.1.
TEST_F(EccentricDesignTest, SymmetricBarsByHand) {
    struct Case {
        const char* name;
        double Nk, e0;
        bool small, belowTwoA;
        double xi, As;
    };
    const Case cases[] = {
        {"large", 1000.0, 300.0, false, false, 0.3122, 573.8},
        {"below 2a'", 200.0, 500.0, false, true, 0.0624, 277.8},
        {"small", 3000.0, 50.0, true, false, 0.8036, 682.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double e = c.e0 + kEa + 0.5 * kH - kA;
        const EccentricSection s{1000.0 * c.Nk, e, kAlpha1, kFc, kFy, double(kB), double(kH - kA), double(kA)};
        const SymmetricBars r = symmetricBars(s, kXib, kBeta1, c.e0, kEa, kH);
        EXPECT_EQ(r.small, c.small);
        EXPECT_EQ(r.belowTwoA, c.belowTwoA);
        EXPECT_NEAR(c.small ? r.xiSmall : r.xi, c.xi, 5e-5);
        EXPECT_NEAR(r.As, c.As, 0.05);
    }
}

// 6.2.17-8 as one function of its operands, by hand:
//  - the rectangle above (N 3000, e 330, alpha_1 f_c b = 5720, h0 560, a' 40,
//    beta_1 0.8, xi_b 0.518): first term (990e6 - 0.43 x 5720 x 560^2) /
//    (0.282 x 520) = (990e6 - 771330560) / 146.64 = 1491199.1,
//    xi = (3e6 - 0.518 x 5720 x 560) / (1491199.1 + 3203200) + 0.518 = 0.8036;
//  - with a flange's force 1e6 N and moment 4e8 N.mm: first term (990e6 -
//    4e8 - 771330560) / 146.64 = -1236569.6, xi = (3e6 - 1e6 - 1659257.6) /
//    (-1236569.6 + 3203200) + 0.518 = 0.6913.
// The design's symmetricSmall (its operands REALs) gives the same xi.
TEST_F(EccentricDesignTest, SmallXiOnceByHand) {
    const double a1fcb = kAlpha1 * kFc * kB, h0 = kH - kA;
    const double first = smallXiFirstTerm(3.0e6, 330.0, 0.0, a1fcb, h0, kA, kBeta1, kXib);
    EXPECT_NEAR(first, (990.0e6 - 0.43 * a1fcb * h0 * h0) / ((kBeta1 - kXib) * (h0 - kA)), 1e-6);
    EXPECT_NEAR(smallXi(3.0e6, 330.0, 0.0, 0.0, a1fcb, h0, kA, kBeta1, kXib), 0.8036, 5e-5);
    EXPECT_DOUBLE_EQ(smallXi(3.0e6, 330.0, 0.0, 0.0, a1fcb, h0, kA, kBeta1, kXib),
                     smallXiFromFirst(3.0e6, 0.0, first, a1fcb, h0, kXib));
    EXPECT_NEAR(smallXi(3.0e6, 330.0, 1.0e6, 4.0e8, a1fcb, h0, kA, kBeta1, kXib), 0.6913, 5e-5);
    const EccentricSection s{3.0e6, 330.0, kAlpha1, kFc, kFy, double(kB), h0, double(kA)};
    const SymmetricSmall d = symmetricSmall(s, 330.0, kXib, kBeta1, 1.0e6, 4.0e8);
    EXPECT_NEAR(d.xi, smallXi(3.0e6, 330.0, 1.0e6, 4.0e8, a1fcb, h0, kA, kBeta1, kXib), 1e-6);
    EXPECT_NEAR(d.denominator, smallXiFirstTerm(3.0e6, 330.0, 4.0e8, a1fcb, h0, kA, kBeta1, kXib) + a1fcb * h0,
                1e-6 * a1fcb * h0);
}

}  // namespace
}  // namespace woj::test
