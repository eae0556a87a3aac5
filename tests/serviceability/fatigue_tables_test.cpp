// The fatigue data: bar stress ranges, concrete fatigue factors and modulus.
#include <cmath>

#include "serviceability/fatigue.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class FatigueTables : public ReportUnitsTest {};

TEST_F(FatigueTables, BarStressRangeInterpolatesBetweenTablePoints) {
    struct Case {
        float rho;
        int32_t grade;
        float range;
    } cases[] = {
        {0.05f, 400, 168.5f}, {0.1f, 335, 162.0f}, {0.1f, 400, 162.0f}, {0.85f, 335, 41.0f},
        {0.9f, 400, 31.0f},   {0.9f, 335, 28.0f},  {0.0f, 335, 175.0f}, {-0.4f, 335, 175.0f},
        {-2.0f, 400, 175.0f}, {0.35f, 400, 143.0f}, {0.5f, 335, 115.0f},
    };
    for (const auto& c : cases) {
        const REAL rho = c.rho;
        EXPECT_NEAR(GTDETY(rho, c.grade), c.range, 1e-3) << c.rho << " " << c.grade;
    }
    // No range message within the table.
    EXPECT_TRUE(lines(8).empty());
}

TEST_F(FatigueTables, RatioAboveTheTableIsReportedAndTakesTheEndValue) {
    const REAL rho = 1.0f;
    EXPECT_FLOAT_EQ(GTDETY(rho, 335), 28.0f);
    EXPECT_FLOAT_EQ(GTDETY(rho, 400), 31.0f);
    EXPECT_EQ(lines(8), (std::vector<std::string>{" ρ>0.9,超出规范可用范围", " ρ>0.9,超出规范可用范围"}));
}

TEST_F(FatigueTables, GradeOutsideTheTableHasNoRange) {
    const REAL rho = 0.3f;
    EXPECT_TRUE(std::isnan(static_cast<double>(GTDETY(rho, 500))));
    const REAL high = 0.95f;
    EXPECT_TRUE(std::isnan(static_cast<double>(GTDETY(high, 300))));
    EXPECT_EQ(lines(8), std::vector<std::string>{" ρ>0.9,超出规范可用范围"});
}

// Tables 4.1.6-1 (compression) and 4.1.6-2 (tension) for stresses of one
// sign; a negative ratio is a cycle through tension and compression, for
// which GB50010-2010 4.1.6 takes 0.60 whatever its size (the compression
// table once climbed a branch to 1.00 at -0.8, the tension one gave 0.63).
TEST_F(FatigueTables, ConcreteFatigueFactors) {
    struct Case {
        float rho, factor;
    };
    for (const auto& c : {Case{0.1f, 0.66f}, Case{0.0999f, 0.63f}, Case{0.75f, 0.90f}, Case{0.8f, 1.0f},
                          Case{0.0f, 0.63f}, Case{-0.001f, 0.60f}, Case{-0.21f, 0.60f}, Case{-0.5f, 0.60f},
                          Case{-1.0f, 0.60f}, Case{-4.75f, 0.60f}}) {
        const REAL rho = c.rho;
        EXPECT_FLOAT_EQ(GTGAMPT(rho), c.factor) << "tension " << c.rho;
    }
    for (const auto& c : {Case{0.0f, 0.68f}, Case{0.5f, 1.0f}, Case{0.45f, 0.93f}, Case{0.2f, 0.80f},
                          Case{0.0999f, 0.68f}, Case{-0.05f, 0.60f}, Case{-0.1f, 0.60f}, Case{-0.2f, 0.60f},
                          Case{-0.65f, 0.60f}, Case{-0.8f, 0.60f}, Case{-3.0f, 0.60f}}) {
        const REAL rho = c.rho;
        EXPECT_FLOAT_EQ(GTGAMP(rho), c.factor) << "compression " << c.rho;
    }
}

// A lower stress ratio never gives a higher factor, on either table: a
// larger load range never raises the fatigue strength.
TEST_F(FatigueTables, FactorsNeverRiseAsTheRatioFalls) {
    REAL lastC = GTGAMP(REAL(1.0f)), lastT = GTGAMPT(REAL(1.0f));
    for (int k = 1000; k >= -3000; --k) {
        const REAL rho = 0.001f * k;
        EXPECT_LE(GTGAMP(rho), lastC) << k;
        EXPECT_LE(GTGAMPT(rho), lastT) << k;
        lastC = GTGAMP(rho);
        lastT = GTGAMPT(rho);
    }
}

TEST_F(FatigueTables, FatigueModulusByGrade) {
    struct Case {
        float grade, modulus;
        bool message;
    };
    for (const auto& c : {Case{24.0f, 12000.0f, false}, Case{25.0f, 12000.0f, false}, Case{30.0f, 13000.0f, false},
                          Case{35.0f, 14000.0f, false}, Case{40.0f, 15000.0f, false}, Case{45.0f, 15500.0f, false},
                          Case{50.0f, 16000.0f, false}, Case{60.0f, 17000.0f, false}, Case{80.0f, 19000.0f, false},
                          Case{20.0f, 12000.0f, true}, Case{85.0f, 19000.0f, true}}) {
        WStatusText(3, "");
        const REAL fcu = c.grade;
        EXPECT_NEAR(GETECF(fcu), c.modulus, 0.01) << c.grade;
        EXPECT_EQ(statusPart3(), c.message ? " ERROR in GETECF" : "") << c.grade;
    }
}

// The two points of Table 4.2.6-1 the range is read between, which the
// sheet prints: the upper end of each interval belongs to it (0.3 lies
// between 0.2 and 0.3), at or below 0 the first point, past 0.9 or for
// another grade none. Redone from the points, the range is GTDETY's.
TEST_F(FatigueTables, IntervalOfTheRangeTable) {
    struct Case {
        float rho;
        int32_t grade;
        bool valid, first;
        float r0, v0, v1, range;
    };
    const Case cases[] = {
        {0.32f, 400, true, false, 0.3f, 149, 137, 146.6f},   // 149 - 0.2 x 12
        {0.3f, 400, true, false, 0.2f, 156, 149, 149.0f},
        {0.05f, 400, true, false, 0.0f, 175, 162, 168.5f},
        {0.85f, 335, true, false, 0.8f, 54, 28, 41.0f},
        {0.9f, 400, true, false, 0.8f, 60, 31, 31.0f},
        {-0.2f, 335, true, true, 0.0f, 175, 175, 175.0f},
        {0.0f, 400, true, true, 0.0f, 175, 175, 175.0f},
        {0.95f, 400, false, false, 0, 0, 0, 0},
        {0.3f, 300, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rho << " " << c.grade);
        const REAL rho = c.rho;
        const int32_t grade = c.grade;
        const FatigueRangeInterval t = fatigueRangeInterval(rho, grade);
        EXPECT_EQ(t.valid, c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(t.first, c.first);
        EXPECT_NEAR(t.r0, c.r0, 1e-6);
        EXPECT_EQ(float(t.v0), c.v0);
        EXPECT_EQ(float(t.v1), c.v1);
        const double redone = t.first ? double(t.v0) : t.v0 - (double(rho) - t.r0) / 0.1 * (t.v0 - t.v1);
        EXPECT_NEAR(redone, c.range, 0.01);
        EXPECT_NEAR(double(GTDETY(rho, grade)), c.range, 0.01);
    }
}

}  // namespace
}  // namespace woj::test
