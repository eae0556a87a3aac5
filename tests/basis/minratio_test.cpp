// GB50010-2010 8.5.1 (表 8.5.1 and its notes 1, 3 and 4): the least ratios
// of the longitudinal bars of a column and of the tension bars of a side.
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
        {30, 235, 0.006f},  {55, 335, 0.006f},  {50, 500, 0.005f},  {59, 400, 0.0055f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "C" << c.fcu << " " << c.steel);
        EXPECT_FLOAT_EQ(columnLeastTotalRatio(REAL(static_cast<float>(c.fcu)), c.steel).f(), c.ratio);
    }
}

TEST_F(MinRatioTest, SideRatio) { EXPECT_FLOAT_EQ(columnLeastSideRatio().f(), 0.002f); }

// The tension bars of a side: max(0.20 %, 45 f_t/f_y %), by hand with the
// strengths of 表 4.1.4-2 and 4.2.3-1: C30/HRB400 45 x 1.43/360 = 0.179 %
// -> 0.20 %; C25/HRB335 1.27/300 0.191 % -> 0.20 %; C35/HPB300 1.57/270 =
// 0.262 %; C60/HRB400 2.04/360 = 0.255 %; C50/HRB400 1.89/360 = 0.236 %;
// C80/HRB500 2.22/435 = 0.230 %; C40/HRB400 1.71/360 = 0.214 %.
TEST_F(MinRatioTest, TensionSideRatio) {
    struct Case { float ft, fy; double ratio; };
    const Case cases[] = {
        {1.43f, 360.0f, 0.002},     {1.27f, 300.0f, 0.002},     {1.57f, 270.0f, 0.0026167},
        {2.04f, 360.0f, 0.00255},   {1.89f, 360.0f, 0.0023625}, {2.22f, 435.0f, 0.0022966},
        {1.71f, 360.0f, 0.0021375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ft << "/" << c.fy);
        EXPECT_NEAR(tensionLeastSideRatio(REAL(c.ft), REAL(c.fy)).f(), c.ratio, 1e-7);
    }
    // 0.45 f_t/f_y exactly at 0.20 % (f_t 1.6, f_y 360) is 0.20 % either way.
    EXPECT_NEAR(tensionLeastSideRatio(REAL(1.6f), REAL(360.0f)).f(), 0.002, 1e-8);
}

}  // namespace
}  // namespace woj::test
