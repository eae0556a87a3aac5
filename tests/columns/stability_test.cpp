// Stability factor by l0/b: the table points, its ends and the record past 50.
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

TEST_F(StabilityTest, GetrphiPastFiftyWritesItsRecord) {
    const int32_t one = 1;
    const REAL x = 62.5f;
    EXPECT_FLOAT_EQ(GETRPHI(one, one, x), 0.19f);
    auto r = result();
    ASSERT_EQ(r.brief.size(), 1u);
    EXPECT_EQ(r.brief[0], " 砼轴心受压构件长细比=   62.5 > 50 超出规范,取=50 计算");
}

}  // namespace
}  // namespace woj::test
