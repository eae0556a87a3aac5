// GB50010-2010 8.5.1 (表 8.5.1 and its note 1): the least ratios of the
// longitudinal bars of a column.
#include "basis/minratio.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using MinRatioTest = BasisTest;

// All bars: 0.60 / 0.55 / 0.50 % for 300-335 / 400 / 500 bars, 0.10 % more
// from C60 on (C55 still without); a code between two grades takes the lower
// grade's row, 600 bars (not in the table) the 500 row.
TEST_F(MinRatioTest, TotalRatioByConcreteAndSteel) {
    struct Case { int fcu, steel; float ratio; };
    const Case cases[] = {
        {30, 300, 0.006f},  {30, 335, 0.006f},  {30, 400, 0.0055f}, {30, 500, 0.005f},  {30, 600, 0.005f},
        {55, 400, 0.0055f}, {60, 335, 0.007f},  {60, 400, 0.0065f}, {60, 500, 0.006f},
        {70, 400, 0.0065f},   // the C70 with HRB400: 0.65 %
        {70, 500, 0.006f},    // C70 with HRB500: 0.60 %, not 0.50 %
        {80, 335, 0.007f},  {30, 450, 0.0055f}, {65, 550, 0.006f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "C" << c.fcu << " " << c.steel);
        EXPECT_FLOAT_EQ(columnLeastTotalRatio(REAL(static_cast<float>(c.fcu)), c.steel).f(), c.ratio);
    }
}

TEST_F(MinRatioTest, SideRatio) { EXPECT_FLOAT_EQ(columnLeastSideRatio().f(), 0.002f); }

}  // namespace
}  // namespace woj::test
