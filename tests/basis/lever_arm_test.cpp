// The inner lever arm of a cracked section, GB50010-2010 7.1.4-5, and its
// cap z <= 0.87 h0.
#include "basis/prestressing.h"

#include <gtest/gtest.h>

namespace woj::test {
namespace {

// h0 760 and e from the ZUN-805 T section of web 200 x 800, Nq 500, Mq 400:
//  gamma'f 0.80, e 1310.00: [0.87 - 0.12 x 0.2 x 0.33657] 760 = 655.06;
//  gamma'f 1.00, e 1326.67: 0.87 x 760 = 661.2 from the formula, not held;
//  gamma'f 1.01, e 1327.40: [0.87 + 0.0012 x 0.32781] 760 = 661.50, held;
//  gamma'f 1.10, e 1333.68: [0.87 + 0.012 x 0.32474] 760 = 664.16, held;
// and a rectangle, h0 460, e 510: [0.87 - 0.12 (460/510)^2] 460 = 355.29.
TEST(LeverArm, HeldAtPointEightSevenH0OnlyAboveIt) {
    struct Case {
        float h0, e, gammaf;
        double formula;
        bool held;
    };
    const Case cases[] = {
        {760.0f, 1310.00f, 0.80f, 655.06, false},
        {760.0f, 1326.67f, 1.00f, 661.20, false},
        {760.0f, 1327.40f, 1.01f, 661.50, true},
        {760.0f, 1333.68f, 1.10f, 664.16, true},
        {460.0f, 510.0f, 0.0f, 355.29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gammaf);
        const CrackLeverArm arm = crackLeverArm(c.h0, c.e, c.gammaf);
        EXPECT_NEAR(arm.formula, c.formula, 0.01);
        EXPECT_EQ(arm.held, c.held);
        EXPECT_NEAR(arm.z, c.held ? 0.87 * c.h0 : c.formula, 0.01);
    }
}

// Across gamma'f = 1 and over e, the arm never shortens as gamma'f grows
// and never passes 0.87 h0.
TEST(LeverArm, NeverShortensAsTheFlangeGrows) {
    for (float e : {500.0f, 800.0f, 1333.68f, 4000.0f}) {
        double last = -1.0e30;
        for (int k = 0; k <= 300; ++k) {
            const float gammaf = 0.005f * float(k);   // 0 to 1.5
            const CrackLeverArm arm = crackLeverArm(760.0f, e, gammaf);
            ASSERT_GE(arm.z, last) << e << " " << gammaf;
            ASSERT_LE(arm.z, 0.87 * 760.0 + 0.001) << e << " " << gammaf;
            last = arm.z;
        }
    }
}

}  // namespace
}  // namespace woj::test
