// Flexural capacity of prestressed sections outside the plain case of
// GB50010-2010 6.2.10: x < 2a'_s (6.2.14) and x > xi_b h0 (6.2.8).
#include "basis/prestressedflexure.h"

#include <gtest/gtest.h>

namespace woj::test {
namespace {

// GB50010 6.2.14 (issue 31 section 6): 1320 x 278 x (800 - 100 - 40) + 360 x
// 1256 x (800 - 40 - 40) = 242.19 + 325.56 = 567.75 kN.m; f_py A_p (h0 - a')
// alone gave 254.3.
TEST(PrestressedFlexure, MomentAboutCompressionBars) {
    EXPECT_NEAR(momentAboutCompressionBars(1320.0f, 278.0f, 100.0f, 360.0f, 1256.0f, 40.0f, 800.0f, 40.0f) / 1.0e6,
                567.75, 0.005);
    // no bars on the tension side: the tendons alone, 1320 x 300 x 560
    EXPECT_NEAR(momentAboutCompressionBars(1320.0f, 300.0f, 100.0f, 360.0f, 0.0f, 40.0f, 700.0f, 40.0f) / 1.0e6,
                221.76, 0.005);
}

// GB50010 6.2.8-4: the strength at the balanced depth, sigma_p0 at beta_1
// h0i, linear between (and 6.2.8-3 for bars with sigma_p0 = 0).
TEST(PrestressedFlexure, SteelStressPastBalance) {
    EXPECT_FLOAT_EQ(steelStressPastBalance(1320.0f, 1000.0f, 228.0f, 480.0f, 228.0f), 1320.0f);
    EXPECT_FLOAT_EQ(steelStressPastBalance(1320.0f, 1000.0f, 480.0f, 480.0f, 228.0f), 1000.0f);
    EXPECT_FLOAT_EQ(steelStressPastBalance(1320.0f, 1000.0f, 354.0f, 480.0f, 228.0f), 1160.0f);
    EXPECT_FLOAT_EQ(steelStressPastBalance(360.0f, 0.0f, 400.0f, 528.0f, 272.0f), 180.0f);
}

// A rectangle 300 wide, C40 (alpha_1 f_c = 19.1, 5730 N/mm over the width),
// tendons at h0p = 600 with sigma_p0 = 1000, no bars: beta_1 h0p = 480.
ZoneInputs rectangle(REAL Ap, REAL xb) {
    return ZoneInputs{19.1f, 300.0f, 0.0f, 0.0f, 0.0f, Ap, 1320.0f, 1000.0f, 600.0f,
                      0.0f, 360.0f, 660.0f, 0.8f, xb, xb};
}

TEST(PrestressedFlexure, OverReinforcedZone) {
    // Just past the balance (the tendons' xi_b 0.38035 x 600 = 228.21): k_p =
    // 251.79, x = (1000 x 1000 + 320000 x 480/251.79)/(5730 + 320000/251.79)
    // = 229.97, sigma_p = 1000 + 320 x (480 - 229.97)/251.79 = 1317.8.
    const OverReinforcedZone z = overReinforcedZone(rectangle(1000.0f, 228.21f));
    ASSERT_TRUE(z.found);
    EXPECT_FALSE(z.inFlange);
    EXPECT_NEAR(z.kp, 251.79, 0.01);
    EXPECT_NEAR(z.x, 229.97, 0.01);
    EXPECT_NEAR(z.sp, 1317.76, 0.01);

    // Steel that balances the concrete exactly at xb (A_p f_py = 5730 x 240)
    // gives x = xb with the tendons at f_py: no step from the balanced
    // section.
    const OverReinforcedZone at = overReinforcedZone(rectangle(5730.0f * 240.0f / 1320.0f, 240.0f));
    ASSERT_TRUE(at.found);
    EXPECT_NEAR(at.x, 240.0, 1e-3);
    EXPECT_NEAR(at.sp, 1320.0, 1e-2);

    // Past beta_1 h0p the tendons would be squeezed below sigma_p0: no depth.
    EXPECT_FALSE(overReinforcedZone(rectangle(6000.0f, 228.21f)).found);
    // A layer whose beta_1 h0i lies above xb cannot reach its strength there.
    EXPECT_FALSE(overReinforcedZone(rectangle(1000.0f, 500.0f)).found);
}

// A flange 600 x 400 holds the zone: the balance is taken on b'_f with no
// overhang term; a thin one (80) leaves it in the web with the overhang's
// force 19.1 x (600 - 300) x 80 = 458400 N.
TEST(PrestressedFlexure, OverReinforcedZoneAndTheFlange) {
    ZoneInputs in = rectangle(3000.0f, 228.21f);
    in.bf = 600.0f;
    in.hf = 400.0f;
    const OverReinforcedZone deep = overReinforcedZone(in);
    EXPECT_TRUE(deep.inFlange);
    EXPECT_EQ(deep.width, 600.0f);
    EXPECT_EQ(deep.Cf, 0.0f);
    EXPECT_LE(deep.x, 400.0f);
    in.hf = 80.0f;
    const OverReinforcedZone thin = overReinforcedZone(in);
    EXPECT_FALSE(thin.inFlange);
    EXPECT_EQ(thin.width, 300.0f);
    EXPECT_NEAR(thin.Cf, 458400.0, 0.5);
    EXPECT_GT(thin.x, 80.0f);
}

}  // namespace
}  // namespace woj::test
