// Stirrup detailing of rectangular columns: the leg-factor tables, the
// spacing and diameter limits (GB50010-2010 9.3.2, 11.4.12, 11.4.18) and the
// two routines that turn leg factors into stirrup results.
#include <algorithm>
#include <cmath>
#include <limits>

#include "columns/stirspace.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class StirSpaceTest : public LibraryTest {};

TEST_F(StirSpaceTest, LegFactorTables) {
    struct Case { float b, h, f; };
    // A row applies above the previous bound and at or below its own.
    const Case rj[] = {{200, 300, 2},     {251, 500, 2},      {251.5f, 300, 3.414f}, {300, 410, 3.414f},
                       {300, 411, 4},     {405, 1200, 4},     {405.5f, 300, 4},      {610, 800, 4},
                       {700, 800, 5},     {810, 800, 5},      {900, 900, 6},         {1010, 1100, 6},
                       {1100, 1100, 7},   {1210, 1300, 7},    {1300, 600, 8},        {1410, 1500, 8},
                       {1500, 600, 9}};
    for (const Case& c : rj) EXPECT_FLOAT_EQ(RJFZSOFGZ(c.b, c.h), c.f) << c.b << " " << c.h;

    const Case x[] = {{200, 410, 3},    {235, 500, 4},     {200, 700, 5},     {200, 1000, 5},   {200, 1300, 5},
                      {236, 410, 3.414f}, {300, 610, 4},   {300, 810, 5},     {300, 900, 6},    {300, 1100, 7},
                      {300, 1300, 3.414f}, {406, 400, 4},  {608, 500, 4},     {500, 700, 5},    {500, 1000, 6},
                      {500, 1210, 7},   {500, 1300, 4},    {700, 400, 5},     {810, 800, 5},    {700, 1100, 7},
                      {900, 500, 5},    {900, 900, 6},     {900, 1100, 7}};
    for (const Case& c : x) EXPECT_FLOAT_EQ(FRGJZSX(c.b, c.h), c.f) << c.b << " " << c.h;

    const Case y[] = {{200, 300, 2},    {200, 1300, 2},    {300, 410, 3.414f}, {300, 600, 3},   {300, 1300, 3},
                      {500, 400, 4},    {610, 1300, 4},    {700, 700, 5},     {700, 810, 5},    {700, 1100, 7},
                      {900, 900, 6},    {900, 1100, 7}};
    for (const Case& c : y) EXPECT_FLOAT_EQ(FRGJZSY(c.b, c.h), c.f) << c.b << " " << c.h;
    EXPECT_TRUE(result().brief.empty());   // a section of the tables writes nothing
}

// The cells the tables leave empty: a factor between its neighbours (6 for
// 810 < H <= 1010), the last band's 7 beyond 1210, each with a line saying so.
TEST_F(StirSpaceTest, LegFactorCellsWithoutATableValue) {
    struct Case { bool x; float b, h, f; const char* line; };
    const Case cases[] = {
        {true, 700, 900, 6, " FRGJZSX: 箍筋肢数表无此截面, B=  700.0 H=  900.0 取= 6.000"},
        {true, 700, 1300, 7, " FRGJZSX: 箍筋肢数表无此截面, B=  700.0 H= 1300.0 取= 7.000"},
        {true, 1000, 1500, 7, " FRGJZSX: 箍筋肢数表无此截面, B= 1000.0 H= 1500.0 取= 7.000"},
        {false, 700, 1000, 6, " FRGJZSY: 箍筋肢数表无此截面, B=  700.0 H= 1000.0 取= 6.000"},
        {false, 800, 1300, 7, " FRGJZSY: 箍筋肢数表无此截面, B=  800.0 H= 1300.0 取= 7.000"},
        {false, 900, 1250, 7, " FRGJZSY: 箍筋肢数表无此截面, B=  900.0 H= 1250.0 取= 7.000"},
    };
    for (const Case& c : cases) {
        reopen();
        const REAL b = c.b, h = c.h;
        EXPECT_FLOAT_EQ(c.x ? FRGJZSX(b, h) : FRGJZSY(b, h), c.f) << c.b << " " << c.h;
        auto r = result();
        EXPECT_EQ(r.brief, std::vector<std::string>{c.line});
    }
}

// Outside the confined zone: 2 S0, at most 10 d (grades 1, 2) or 15 d
// (grades 3, 4); above 3 % steel at least 8 mm, at most 10 d and 200; a
// hoop never below a quarter of the bar (9.3.2), as SMAXR5 and SMAXDENR.
TEST_F(StirSpaceTest, SpacingOutsideTheConfinedZone) {
    struct Case { int32_t kgrade, idm, idgIn; float rhol, s0, smax; int32_t idg; };
    const Case cases[] = {
        {2, 20, 6, 2.0f, 100, 200, 6},    // 2 S0 = 10 d = 200
        {3, 20, 6, 2.0f, 100, 200, 6},    // 15 d = 300 does not bind
        {2, 16, 6, 1.0f, 100, 160, 6},    // 10 d
        {4, 16, 6, 1.0f, 120, 240, 6},    // 15 d = 240 = 2 S0
        {3, 25, 6, 3.0f, 150, 300, 8},    // 3 % exactly: ordinary rules; 6 < 25/4
        {3, 25, 6, 3.5f, 150, 200, 8},    // min(2 S0, 200), 8 mm
        {2, 25, 10, 3.5f, 80, 160, 10},   // 2 S0 below 200; 10 mm kept
        {1, 18, 6, 3.5f, 150, 180, 8},    // 10 d = 180 below 200
        {4, 32, 6, 2.0f, 150, 300, 8},    // 32/4 = 8: 6 mm had come back
        {4, 50, 6, 2.0f, 150, 300, 14},   // 12.5: 14 mm
        {4, 24, 6, 2.0f, 150, 300, 6},    // 6 = 24/4 is enough
        {4, 26, 7, 2.0f, 150, 300, 7},    // 6.5 = 26/4 is enough
        {4, 27, 7, 2.0f, 150, 300, 8},    // 6.5 < 6.75
        {4, 28, 7, 2.0f, 150, 300, 8},    // 6.5 < 7
        // 9.3.2's 6 mm, as SMAXR5: a 4 or 5 mm hoop had been kept
        {1, 12, 4, 2.0f, 100, 120, 6},    {1, 12, 5, 2.0f, 100, 120, 6},
        {3, 12, 6, 2.0f, 100, 180, 6},    {3, 12, 7, 2.0f, 100, 180, 7},
        {1, 12, 4, 3.5f, 100, 120, 8},    // 8 mm above 3 %
    };
    for (const Case& c : cases) {
        int32_t idg = c.idgIn;
        REAL smax = -1.0f;
        const REAL rhol = c.rhol, s0 = c.s0;
        SMAXRND(c.kgrade, c.idm, idg, rhol, s0, smax);
        EXPECT_FLOAT_EQ(smax, c.smax) << c.kgrade << " " << c.idm << " " << c.rhol;
        EXPECT_EQ(idg, c.idg) << c.kgrade << " " << c.idm << " " << c.rhol;
    }
}

// Non-seismic: at most 400, the sides (rounded) and 15 d; at least 6 mm and
// d/4; above 3 % steel at least 8 mm, at most 10 d and 200.
TEST_F(StirSpaceTest, NonSeismicSpacingAndDiameter) {
    struct Case { int32_t idm; float b, h, rhol; int32_t idgIn, ismax, idg; };
    const Case cases[] = {
        {25, 350.4f, 600, 2.0f, 6, 350, 8},   // INT(350.4 + 0.5); 6 < 25/4
        {40, 500, 600, 2.0f, 6, 400, 10},     // 6 -> 8 -> 10 in one call
        {20, 500, 300.6f, 2.0f, 6, 300, 6},   // H rounds to 301, then 15 d = 300
        {30, 500, 380.5f, 2.0f, 6, 381, 8},   // H rounded up to 381
        {20, 500, 600, 3.0f, 6, 300, 6},      // 3 % exactly: ordinary rules
        {25, 500, 600, 3.5f, 6, 200, 8},      // min(400, 250, 200)
        {16, 500, 600, 3.5f, 6, 160, 8},      // 10 d = 160
        {28, 500, 600, 2.0f, 8, 400, 8},      // 8 >= 7
        {36, 500, 600, 2.0f, 8, 400, 10},     // 8 < 9
        {20, 500, 600, 2.0f, 0, 300, 6},      // raised to 6
        {50, 700, 700, 2.0f, 6, 400, 14},     // 12.5: 14, where 10 came back
        {32, 600, 600, 2.0f, 7, 400, 8},      // the 6.5 mm hoop was kept below 32/4 = 8
        {26, 600, 600, 2.0f, 7, 390, 7},      // 6.5 = 26/4 is enough
        {50, 700, 700, 3.5f, 8, 200, 14},     // above 3 %: 8 mm, then 12.5
    };
    for (const Case& c : cases) {
        int32_t idg = c.idgIn, ismax = -1;
        const REAL b = c.b, h = c.h, rhol = c.rhol;
        SMAXR5(c.idm, b, h, rhol, idg, ismax);
        EXPECT_EQ(ismax, c.ismax) << c.idm << " " << c.b << " " << c.h << " " << c.rhol;
        EXPECT_EQ(idg, c.idg) << c.idm << " " << c.b << " " << c.h << " " << c.rhol;
    }
}

// Confined zone by grade (Table 11.4.12-2), non-seismic otherwise.
TEST_F(StirSpaceTest, ConfinedZoneSpacingAndDiameter) {
    struct Case { int32_t kpos, kgrade, idm; float b, h, rhol; int32_t idg; float smax; };
    const Case cases[] = {
        {0, 1, 20, 500, 500, 2.0f, 10, 100},   // min(6 d, 100)
        {0, 1, 14, 500, 500, 2.0f, 10, 84},
        {0, 2, 20, 500, 500, 2.0f, 8, 100},    // min(8 d, 100)
        {0, 2, 12, 500, 500, 2.0f, 8, 96},
        {0, 3, 20, 500, 500, 2.0f, 8, 150},    // min(8 d, 150)
        {1, 3, 20, 500, 500, 2.0f, 8, 100},    // at the column base 100
        {0, 3, 20, 350, 390, 2.0f, 6, 150},    // both sides below 400: 6 mm
        {0, 3, 20, 350, 400, 2.0f, 8, 150},
        {0, 4, 20, 500, 500, 2.0f, 8, 100},    // KPOS 0 counts as the base
        {1, 4, 20, 500, 500, 2.0f, 8, 100},
        {2, 4, 20, 500, 500, 2.0f, 6, 150},
        {0, 5, 25, 500, 500, 2.0f, 8, 375},    // non-seismic: 15 d, 8 mm above 24
        {0, 5, 20, 500, 500, 2.0f, 6, 300},
        {0, 0, 44, 700, 700, 2.0f, 12, 400},   // 10 mm above 40 is below 44/4 = 11; at most 400
        {0, 5, 25, 300, 500, 2.0f, 8, 300},    // not above a side
        {0, 2, 25, 500, 90, 2.0f, 8, 90},
        {0, 5, 25, 500, 500, 3.0f, 8, 375},    // 3 % exactly: ordinary rules
        {0, 5, 25, 500, 500, 3.5f, 8, 200},    // min(375, 10 d, 200)
        {0, 3, 20, 350, 390, 3.5f, 8, 150},    // 6 mm raised to 8
        {2, 4, 16, 500, 500, 3.5f, 8, 128},    // min(8 d, 10 d)
        // At least d/4 (GB50010 9.3.2) whatever the grade's table gives:
        {2, 4, 28, 500, 500, 2.0f, 8, 150},    // 6 mm was below 28/4 = 7
        {0, 3, 25, 350, 390, 2.0f, 8, 150},    // 6 mm was below 6.25
        {0, 5, 40, 500, 500, 2.0f, 10, 400},   // 8 mm was below 40/4 = 10
        // A 50 mm bar asks 12.5 mm: 14, where grades 3, 4 and non-seismic
        // design gave 10 (and grades 1 and 2 their table's 10 and 8)
        {0, 1, 50, 700, 700, 2.0f, 14, 100},
        {0, 2, 50, 700, 700, 2.0f, 14, 100},
        {0, 3, 50, 700, 700, 2.0f, 14, 150},
        {2, 4, 50, 700, 700, 2.0f, 14, 150},
        {0, 0, 50, 700, 700, 2.0f, 14, 400},
    };
    for (const Case& c : cases) {
        int32_t idg = -1;
        REAL smax = -1.0f;
        const REAL b = c.b, h = c.h, rhol = c.rhol;
        SMAXDENR(c.kpos, c.kgrade, c.idm, b, h, rhol, idg, smax);
        EXPECT_EQ(idg, c.idg) << c.kpos << " " << c.kgrade << " " << c.idm << " " << c.rhol;
        EXPECT_FLOAT_EQ(smax, c.smax) << c.kpos << " " << c.kgrade << " " << c.idm << " " << c.rhol;
    }
}

// GB50010-2010 9.3.2 at every bar of the list and every hoop offered, in
// the three routines and every grade: the hoop is at least a quarter of the bar;
// one raised for it is the least of 8, 10, 12, 14, 16 mm that is; a thicker
// bar never gets a thinner hoop; and the other rules (6 mm, 8 mm above 3 %,
// the grade's table) still stand.
TEST_F(StirSpaceTest, HoopAtLeastAQuarterOfTheBarAtEveryBar) {
    const auto mm = [](int32_t code) { return code == 7 ? 6.5 : static_cast<double>(code); };
    const auto leastEven = [](double quarter) {
        for (int32_t d : {8, 10, 12, 14, 16})
            if (d >= quarter) return d;
        return -1;
    };
    const int32_t bars[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
    for (const float rhol : {2.0f, 3.5f}) {
        const REAL rho = rhol, b = 700.0f, h = 700.0f;
        for (int32_t given : {0, 6, 7, 8, 10, 12}) {
            double before = 0.0;
            for (int32_t idm : bars) {
                const double quarter = idm / 4.0;
                int32_t idg = given, ismax = 0;
                SMAXR5(idm, b, h, rho, idg, ismax);
                // what the routine's other rules give: 6 mm, 8 above 3 %
                const double other = std::max(mm(given), rhol > 3.0f ? 8.0 : 6.0);
                const double want = other >= quarter ? other : leastEven(quarter);
                EXPECT_EQ(mm(idg), want) << "SMAXR5 bar " << idm << " hoop " << given << " rho " << rhol;
                EXPECT_GE(mm(idg), before) << "SMAXR5 bar " << idm << " hoop " << given;
                before = mm(idg);
                // outside the confined zone: the same rule, 6 mm (8 above 3 %) and d/4
                for (int32_t grade : {1, 3}) {
                    int32_t out = given;
                    REAL smax = 0.0f;
                    const REAL s0 = 100.0f;
                    SMAXRND(grade, idm, out, rho, s0, smax);
                    EXPECT_EQ(mm(out), want) << "SMAXRND bar " << idm << " hoop " << given << " rho " << rhol;
                }
            }
        }
        for (int32_t grade : {0, 1, 2, 3, 4}) {
            for (int32_t kpos : {1, 2}) {
                double before = 0.0;
                for (int32_t idm : bars) {
                    int32_t idg = -1;
                    REAL smax = 0.0f;
                    SMAXDENR(kpos, grade, idm, b, h, rho, idg, smax);
                    // table 11.4.12-2 by grade (both sides 700), 9.3.2 without seismic design
                    double table = grade == 1 ? 10 : grade == 2 || grade == 3 ? 8 : grade == 4 ? (kpos <= 1 ? 8 : 6)
                                 : idm > 40 ? 10 : idm > 24 ? 8 : 6;
                    double want = table >= idm / 4.0 ? table : leastEven(idm / 4.0);
                    if (rhol > 3.0f) want = std::max(want, 8.0);
                    EXPECT_EQ(mm(idg), want) << "SMAXDENR grade " << grade << " bar " << idm << " kpos " << kpos;
                    EXPECT_GE(mm(idg), before) << "SMAXDENR grade " << grade << " bar " << idm;
                    before = mm(idg);
                }
            }
        }
    }
}

// Stirrup area per spacing in both directions: factor x one bar x FAC / s.
TEST_F(StirSpaceTest, StirrupResultsFromTheLegFactors) {
    struct Case { int32_t idg; float b, h, s, fac, asvx, asvy; };
    const Case cases[] = {
        {8, 300, 400, 100, 1.0f, 3.414f * 50.3f / 100, 3.414f * 50.3f / 100},   // 3.414 both ways
        {10, 500, 700, 150, 1.0f, 5 * 78.5f / 150, 4 * 78.5f / 150},
        {10, 500, 700, 150, 0.5f, 2.5f * 78.5f / 150, 2 * 78.5f / 150},
        {12, 200, 500, 200, 1.0f, 4 * 113.1f / 200, 2 * 113.1f / 200},
    };
    for (const Case& c : cases) {
        REAL asvx = -1.0f, asvy = -1.0f;
        const REAL b = c.b, h = c.h, s = c.s, fac = c.fac;
        SMAXR4(c.idg, b, h, s, fac, asvx, asvy);
        EXPECT_NEAR(asvx, c.asvx, 1e-5) << c.idg << " " << c.b;
        EXPECT_NEAR(asvy, c.asvy, 1e-5) << c.idg << " " << c.b;
    }
    EXPECT_TRUE(result().brief.empty());
}

// No spacing: the message in the text window and the brief report, and the
// results left as they were.
TEST_F(StirSpaceTest, StirrupResultsWithoutASpacing) {
    for (float s : {0.0f, -50.0f}) {
        reopen();
        REAL asvx = 7.0f, asvy = 9.0f;
        const REAL b = 300, h = 400, sp = s, fac = 1.0f;
        SMAXR4(8, b, h, sp, fac, asvx, asvy);
        EXPECT_FLOAT_EQ(asvx, 7.0f);
        EXPECT_FLOAT_EQ(asvy, 9.0f);
        auto r = result();
        EXPECT_EQ(r.brief, std::vector<std::string>{" SMAX=0 in SMAXR4"}) << s;
        EXPECT_EQ(r.textWindow.substr(r.textWindow.size() - 25), " Error SMAX=0 in SMAXR4\r\n") << s;
        EXPECT_EQ(r.field1025, "SMAX=0 in SMAXR4") << s;
    }
}

// A bar outside the hoop table, a side of nil, a spacing or factor that is
// no number had given results that were none (a 9 mm bar's area is none):
// refused on both reports and in field 1025, the results as they were; the
// leg factors alone refuse a side so too.
TEST_F(StirSpaceTest, StirrupResultsOfWhatTheTablesLackAreRefused) {
    struct Case {
        int32_t idg;
        float b, s, fac;
        const char* named;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {9, 300.0f, 100.0f, 1.0f, "箍筋直径=9超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), SMAXR4未计算"},
        // A bar of the bar table past the hoop table its words name (an 18
        // had been taken, with FASGJ's lines, beside words that list 6 to 16).
        {18, 300.0f, 100.0f, 1.0f, "箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), SMAXR4未计算"},
        {0, 300.0f, 100.0f, 1.0f, "箍筋直径=0超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), SMAXR4未计算"},
        {8, 0.0f, 100.0f, 1.0f, "截面宽度B=0超出适用范围(应大于0), SMAXR4未计算"},
        {8, 300.0f, nan, 1.0f, "箍筋间距S=非数值超出适用范围(应为有限的数), SMAXR4未计算"},
        {8, 300.0f, 100.0f, -1.0f, "系数FAC=-1超出适用范围(不应小于0), SMAXR4未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        reopen();
        REAL asvx = 7.0f, asvy = 9.0f;
        const REAL b = c.b, h = 400.0f, sp = c.s, fac = c.fac;
        SMAXR4(c.idg, b, h, sp, fac, asvx, asvy);
        EXPECT_FLOAT_EQ(asvx, 7.0f);
        EXPECT_FLOAT_EQ(asvy, 9.0f);
        const auto r = result();
        expectArgumentCase(c.named, r, "SMAXR4");
        EXPECT_EQ(r.field1025, c.named);
    }
    reopen();
    const REAL b = -1.0f, h = 400.0f;
    EXPECT_TRUE(std::isnan(FRGJZSX(b, h).f()));
    const auto r = result();
    EXPECT_EQ(r.brief, std::vector<std::string>{" 截面宽度B=-1超出适用范围(应大于0), FRGJZSX未计算"});
    EXPECT_EQ(r.field1025, "截面宽度B=-1超出适用范围(应大于0), FRGJZSX未计算");
}

// The ratio from the leg factor, kept at half the required ratio or more.
TEST_F(StirSpaceTest, RatioKeptAtHalfTheRequired) {
    struct Case { int32_t idg; float b, h, fac, s, rreq, sOut, r; };
    const Case cases[] = {
        // 3.414 x 50.3 / 100 = 1.7172 above 1.0: unchanged
        {8, 300, 400, 1.0f, 100, 2.0f, 100, 3.414f * 50.3f / 100},
        // 2 x 50.3 / 100.6 = 1.0, exactly half of 2.0: unchanged
        {8, 200, 400, 1.0f, 100.6f, 2.0f, 100.6f, 1.0f},
        // 2 x 50.3 / 200 = 0.503 below 2.0: R = 2.0, s = 100.6 / 2.0 = 50.3
        {8, 200, 400, 1.0f, 200, 4.0f, 50.3f, 2.0f},
        // 4 x 78.5 x 0.5 / 100 = 1.57 below 2.0: s = 157 / 2.0 = 78.5
        {10, 500, 500, 0.5f, 100, 4.0f, 78.5f, 2.0f},
    };
    for (const Case& c : cases) {
        REAL s = c.s, r = -1.0f;
        const REAL b = c.b, h = c.h, fac = c.fac, rreq = c.rreq;
        SMAXSPR(c.idg, b, h, fac, s, rreq, r);
        EXPECT_NEAR(s, c.sOut, 1e-4) << c.idg << " " << c.s;
        EXPECT_NEAR(r, c.r, 1e-5) << c.idg << " " << c.s;
    }
}

}  // namespace
}  // namespace woj::test
