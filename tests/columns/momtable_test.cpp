// Fitted moments of standard rectangular sections: the two cases of fits,
// the grade windows and the interpolation between grades 25 and 50, the
// report lines, and the answers for a section or a grade without a fit.
#include <cmath>

#include "columns/momtable.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class MomTableTest : public LibraryTest {
protected:
    struct Out {
        REAL xm0, ym9;
        std::vector<std::string> brief;
    };
    // One call with the outputs preset to a caller's values (-1, -2).
    Out call(int32_t kssch, int32_t kbf, int32_t kmul, int32_t iprint, float fcu, float t) {
        reopen();
        Out o{-1.0f, -2.0f, {}};
        const REAL f = fcu, tt = t;
        GTS5RMXY(kssch, kbf, kmul, iprint, f, tt, o.xm0, o.ym9);
        o.brief = result().brief;
        return o;
    }
};

// Worked by hand from the fits, q = c0 + c1 T + c2 T^2:
//  200x200, T = 0, grade 25, KMUL 20: -18.707 + 20 x 2.709 = 35.473 (square: y = x).
//  300x400, T = 0.5, grade 25, KMUL 20:
//    Ax25 = -112.56 + 133.9945 - 64.23025 = -42.79575, Bx25 = 14.665 - 4.0285 + 1.36375 = 12.00025
//    -> 197.20925; Ay25 = -20.20675, By25 = 7.952 -> 138.83325.
//  300x400, T = 0.5, grade 26.5 (r = 0.06), KMUL 10: Ax50 = 26.07925, Bx50 = 11.4995;
//    Ax = -42.79575 + 0.06 x 68.875 = -38.66325, Bx = 12.00025 - 0.06 x 0.50075 = 11.970205
//    -> 81.03880.
//  300x400 case 2, T = 0, grade 37.5 (r = 0.5): 345.686 + 0.5 x 32.957 = 362.1645, printed
//    362.164 (single precision 362.16449); 242.457 + 0.5 x 23.714 = 254.314.
//  1200x1200 case 2, T = 0.3, grade 50: 7975.61 + 3206.061 - 1150.2432 = 10031.4278.
TEST_F(MomTableTest, FittedMoments) {
    struct Case {
        int32_t kssch, kbf, kmul;
        float fcu, t, xm0, ym9;
        const char* line;
    };
    const Case cases[] = {
        {200020, 1, 20, 25, 0, 35.473f, 35.473f,
         " KSSCH=   200020 KBF=1,XM0,YM9=              35.473              35.473"},
        {300040, 1, 20, 25, 0.5f, 197.20925f, 138.83325f,
         " KSSCH=   300040 KBF=1,XM0,YM9=             197.209             138.833"},
        {300040, 1, 10, 26.5f, 0.5f, 81.0388f, NAN, nullptr},
        {300040, 1, 0, 25, 0.5f, -42.79575f, -20.20675f, nullptr},   // KMUL 0: the intercepts
        {300040, 2, 0, 37.5f, 0, 362.1645f, 254.314f,
         " KSSCH=   300040 KBF=2,XM0,YM9=             362.164             254.314"},
        {1200120, 2, 0, 50, 0.3f, 10031.4278f, 10031.4278f,
         " KSSCH=  1200120 KBF=2,XM0,YM9=           10031.428           10031.428"},
    };
    for (const Case& c : cases) {
        Out o = call(c.kssch, c.kbf, c.kmul, 1, c.fcu, c.t);
        EXPECT_NEAR(o.xm0, c.xm0, 2e-3) << c.kssch << " " << c.fcu;
        if (!std::isnan(c.ym9)) {
            EXPECT_NEAR(o.ym9, c.ym9, 2e-3) << c.kssch << " " << c.fcu;
        }
        if (c.line) {
            ASSERT_FALSE(o.brief.empty());
            EXPECT_EQ(o.brief[0], c.line);
        }
    }
    Out o = call(300040, 2, 0, 1, 25, 0);
    EXPECT_EQ(o.brief, (std::vector<std::string>{
                           " KSSCH=   300040 KBF=2,XM0,YM9=             345.686             242.457",
                           " RMX2,RMY2=           0.346E+03           0.242E+03 RMX5,RMY5=           0.379E+03"
                           "           0.266E+03"}));
}

// Within 1 of 25 or 50 a grade takes that grade's fits; 49 to 49.1 belongs
// to 50; between 26 and 49.1 the fits are interpolated.
TEST_F(MomTableTest, GradeWindows) {
    const Out g25 = call(300040, 1, 20, 0, 25, 0.5f);
    const Out g50 = call(300040, 1, 20, 0, 50, 0.5f);
    const Out c25 = call(300040, 2, 0, 0, 25, 0.5f);
    const Out c50 = call(300040, 2, 0, 0, 50, 0.5f);
    struct Case { float fcu; bool is25, is50; };
    const Case cases[] = {{24, true, false}, {26, true, false}, {49.05f, false, true}, {49, false, true},
                          {51, false, true}, {26.5f, false, false}, {48.5f, false, false}};
    for (const Case& c : cases) {
        const Out one = call(300040, 1, 20, 0, c.fcu, 0.5f);
        const Out two = call(300040, 2, 0, 0, c.fcu, 0.5f);
        if (c.is25) {
            EXPECT_FLOAT_EQ(one.xm0, g25.xm0) << c.fcu;
            EXPECT_FLOAT_EQ(two.ym9, c25.ym9) << c.fcu;
        } else if (c.is50) {
            EXPECT_FLOAT_EQ(one.xm0, g50.xm0) << c.fcu;
            EXPECT_FLOAT_EQ(two.ym9, c50.ym9) << c.fcu;
        } else {
            const double r = (c.fcu - 25.0) / 25.0;
            EXPECT_NEAR(two.xm0, c25.xm0 + r * (c50.xm0 - c25.xm0), 1e-3) << c.fcu;
            EXPECT_NEAR(two.ym9, c25.ym9 + r * (c50.ym9 - c25.ym9), 1e-3) << c.fcu;
            EXPECT_GT(one.xm0, std::min(g25.xm0, g50.xm0)) << c.fcu;
            EXPECT_LT(one.xm0, std::max(g25.xm0, g50.xm0)) << c.fcu;
        }
    }
}

// Which lines each case writes: case 1 always its one line, case 2 its two
// only with IPRINT > 0.
TEST_F(MomTableTest, ReportLinesOfEachCase) {
    EXPECT_EQ(call(300040, 1, 20, 0, 25, 0).brief.size(), 1u);
    EXPECT_TRUE(call(300040, 2, 0, 0, 25, 0).brief.empty());
    EXPECT_EQ(call(300040, 2, 0, 1, 25, 0).brief.size(), 2u);
}

// What the fits do not hold for is refused before any fit: another case
// (KBF 0 or 3 had done nothing and said nothing, the caller's moments left
// as if worked), a grade outside 24..51 (case 2 had left the caller's
// moments and printed them as its own, case 1 printed "NaN"), a T outside
// the curves' 0..1. Each is named on both reports and in field 1025; the
// moments are no number.
TEST_F(MomTableTest, WhatTheFitsDoNotHoldForIsRefused) {
    struct Case {
        int32_t kbf;
        float fcu, t;
        const char* named;
    };
    const Case cases[] = {
        {0, 25, 0, "拟合类型KBF=0超出适用范围(应为1或2), GTS5RMXY未计算"},
        {3, 25, 0, "拟合类型KBF=3超出适用范围(应为1或2), GTS5RMXY未计算"},
        {2, 20, 0, "混凝土强度等级FCU=20超出适用范围(应在24至51之间), GTS5RMXY未计算"},
        {1, 52, 0.5f, "混凝土强度等级FCU=52超出适用范围(应在24至51之间), GTS5RMXY未计算"},
        {1, 25, 1.5f, "拟合变量T=1.5超出适用范围(应在0至1之间), GTS5RMXY未计算"},
        {1, 25, 1.0f, nullptr},
        {2, 24, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kbf);
        reopen();
        REAL xm0 = -1.0f, ym9 = -2.0f;
        const REAL fcu = c.fcu, t = c.t;
        GTS5RMXY(300040, c.kbf, 20, 1, fcu, t, xm0, ym9);
        const auto r = result();
        expectArgumentCase(c.named, r, "GTS5RMXY");
        EXPECT_EQ(std::isnan(xm0.f()), c.named != nullptr);
        EXPECT_EQ(std::isnan(ym9.f()), c.named != nullptr);
        if (c.named) {
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            EXPECT_EQ(r.field1025, c.named);
        }
    }
}

// A section without fits gives moments that are not numbers, never those of
// the call before, and is refused as every argument is, naming the sections
// its case has (field 1025 too); no line prints the moments it has not got
// (they had printed "NaN").
TEST_F(MomTableTest, NoFitGivesNoMoment) {
    call(300040, 1, 20, 0, 25, 0.5f);   // a good call first
    Out o = call(250030, 1, 20, 0, 25, 0.5f);
    EXPECT_TRUE(std::isnan(o.xm0));
    EXPECT_TRUE(std::isnan(o.ym9));
    EXPECT_EQ(o.brief, std::vector<std::string>{
                           " 截面编号KSSCH=250030超出适用范围(应在第1类拟合截面表(200020,300040)中), GTS5RMXY未计算"});
    EXPECT_EQ(text(1025), "截面编号KSSCH=250030超出适用范围(应在第1类拟合截面表(200020,300040)中), GTS5RMXY未计算");

    call(300040, 2, 0, 0, 25, 0.5f);
    for (int32_t iprint : {0, 1}) {
        o = call(200020, 2, 0, iprint, 25, 0);   // in case 1 only
        EXPECT_TRUE(std::isnan(o.xm0));
        EXPECT_TRUE(std::isnan(o.ym9));
        EXPECT_EQ(o.brief, std::vector<std::string>{
                               " 截面编号KSSCH=200020超出适用范围(应在第2类拟合截面表(300040,1200120)中), GTS5RMXY未计算"});
    }
}

}  // namespace
}  // namespace woj::test
