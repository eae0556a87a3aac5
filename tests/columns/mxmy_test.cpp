// The helpers of the Mx-My family: rounding ladder, bar-size steps,
// principal-axis angle, result-file names and the two-point curve fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "columns/mxmy.h"

namespace woj::test {
namespace {

TEST(MxMyRound, UpToTheLadder) {
    struct Case { float x, rounded; };
    const std::vector<Case> cases{
        {-5.0f, 1},     {0.3f, 1},       {1.0f, 1},       {1.01f, 2},     {9.5f, 10},    {10.5f, 15},
        {30.0f, 30},    {35.0f, 50},     {40.0f, 50},     {85.0f, 100},   {181.0f, 200}, {450.0f, 500},
        {550.0f, 800},  {650.0f, 800},   {850.0f, 1000},  {1000.0f, 1000}, {1000.5f, 2000},
        {14000.5f, 15000}, {15000.0f, 15000},
    };
    for (const Case& c : cases) EXPECT_EQ(double(ROUND(c.x)), c.rounded) << c.x;
}

// Past the ladder's end there is no round number to give.
TEST(MxMyRound, PastTheLadderIsNotANumber) {
    EXPECT_TRUE(std::isnan(double(ROUND(15000.5f))));
    EXPECT_TRUE(std::isnan(double(ROUND(1.0e6f))));
}

TEST(MxMyBarSizes, SeriesFromEachStart) {
    struct Case { int32_t i, d1, d2, size; };
    const std::vector<Case> cases{
        {1, 12, 0, 12}, {2, 12, 0, 14}, {3, 12, 0, 16}, {4, 12, 0, 18}, {5, 12, 0, 20}, {6, 12, 0, 22},
        {7, 12, 0, 25}, {8, 12, 0, 28}, {9, 12, 0, 32},
        {1, 14, 0, 14}, {5, 14, 0, 22}, {6, 14, 0, 25}, {8, 14, 0, 32},
        {1, 0, 16, 16}, {4, 0, 16, 22}, {5, 0, 16, 25}, {7, 0, 16, 32},
        // D1 = 12 wins over D2 = 16.
        {1, 12, 16, 12},
        // Past 32 the series has no size.
        {10, 12, 0, kNoBarSize}, {9, 14, 0, kNoBarSize},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FDNDSHOW(c.i, c.d1, c.d2), c.size) << c.i << "," << c.d1 << "," << c.d2;
}

// Without a known start the working size of the previous call is used again,
// whatever the step number.
TEST(MxMyBarSizes, UnknownStartRepeatsThePreviousSize) {
    EXPECT_EQ(FDNDSHOW(3, 12, 0), 16);
    EXPECT_EQ(FDNDSHOW(1, 10, 10), 16);
    EXPECT_EQ(FDNDSHOW(8, 10, 10), 16);
    EXPECT_EQ(FDNDSHOW(7, 14, 0), 28);
    EXPECT_EQ(FDNDSHOW(1, 0, 0), 28);
}

TEST(MxMyBarSizes, NumberOfSizes) {
    struct Case { int32_t d1, d2, count; };
    const std::vector<Case> cases{
        {12, 22, 6}, {16, 20, 3}, {12, 12, 1}, {12, 25, 7}, {16, 25, 5},
        {40, 28, 4}, {12, 28, -3}, {36, 32, 2}, {32, 32, 1},
        {12, 24, kNoBarSize}, {12, 23, kNoBarSize}, {12, 36, kNoBarSize},
    };
    for (const Case& c : cases) EXPECT_EQ(FDNDIM(c.d1, c.d2), c.count) << c.d1 << "," << c.d2;
}

struct Section {
    int32_t nr;
    REAL bh[4][2];
    REAL xy[4][2];
};

REAL angleOf(const Section& s) {
    REAL theta = -99.0f;
    TURNSIT(s.nr, s.bh, s.xy, theta);
    return theta;
}

TEST(MxMyPrincipalAxis, RectanglesAlone) {
    // One rectangle: no offset product; a square (Iy = Ix) divides by 0.01.
    EXPECT_EQ(double(angleOf({1, {{300, 500}}, {{0, 0}}})), 0.0);
    EXPECT_EQ(double(angleOf({1, {{400, 400}}, {{50, 70}}})), 0.0);
    // Only the first NR rectangles count.
    EXPECT_EQ(double(angleOf({1, {{300, 500}, {600, 100}}, {{0, 0}, {0, 500}}})), 0.0);
}

// An L of a 600 x 100 leg at (0, 0) and a 100 x 200 leg at (0, 100):
// A = 80000, centroid (237.5, 87.5); offsets (62.5, -37.5) and (-187.5, 112.5).
// Ix = 50e6 + 60000·37.5² + 66.667e6 + 20000·112.5² = 454.167e6
// Iy = 1800e6 + 60000·62.5² + 16.667e6 + 20000·187.5² = 2754.167e6
// Ixy = -2343.75·60000 - 21093.75·20000 = -562.5e6 (both legs lie in the
// quadrants where x and y offsets differ in sign), D = 2300e6,
// θ = ½ atan(-1125/2300) = -0.227457: the axis of least inertia falls to the
// right, along the L's legs. Taking each offset product as positive gave
// +0.227457, an axis across the legs.
TEST(MxMyPrincipalAxis, LShapeTurnsTowardsItsLegs) {
    const Section l{2, {{600, 100}, {100, 200}}, {{0, 0}, {0, 100}}};
    EXPECT_NEAR(double(angleOf(l)), -0.227457, 2e-6);
    // The mirror image (upright leg at the right end): centroid (362.5, 87.5),
    // offsets (-62.5, -37.5) and (187.5, 112.5), Ixy = +562.5e6, θ = +0.227457.
    const Section mirrored{2, {{600, 100}, {100, 200}}, {{0, 0}, {500, 100}}};
    EXPECT_NEAR(double(angleOf(mirrored)), 0.227457, 2e-6);
    // The first L mirrored in the line y = x, standing: centroid (87.5, 237.5),
    // offsets (-37.5, 62.5) and (112.5, -187.5), Ixy = -562.5e6, Iy < Ix,
    // D = -2300e6: θ = +0.227457, the first L's axes mirrored.
    const Section standing{2, {{100, 600}, {200, 100}}, {{0, 0}, {100, 0}}};
    EXPECT_NEAR(double(angleOf(standing)), 0.227457, 2e-6);
}

// A channel symmetric about x = 300: a 600 x 100 web at (0, 0), 100 x 300
// legs at (0, 100) and (500, 100). Centroid (300, 150); offsets (0, -100),
// (-250, 100), (250, 100): the legs' products cancel, Ixy = 0, and the
// principal axes are the axes of symmetry, θ = 0. With each product taken as
// positive (P = 2 x 25000 x 30000 = 1.5e9, D = 5.6e9 - 1.7e9) the channel
// was turned by ½ atan(3/3.9) = 0.328 rad.
TEST(MxMyPrincipalAxis, SymmetricChannelIsNotTurned) {
    const Section channel{3, {{600, 100}, {100, 300}, {100, 300}}, {{0, 0}, {0, 100}, {500, 100}}};
    EXPECT_NEAR(double(angleOf(channel)), 0.0, 1e-6);
}

TEST(MxMyPrincipalAxis, NoRectangleGivesNoAngle) {
    EXPECT_EQ(double(angleOf({0, {{300, 500}}, {{0, 0}}})), 0.0);
}

std::string nameOf(int32_t db, float ang, float fc, float fy, float b, float h) {
    REAL bh[4][2] = {{b, h}};
    Chars<12> name("xxxxxxxxxxxx");
    FNAMEMYN2(0, db, ang, fc, fy, bh, name);
    return name.str();
}

TEST(MxMyFileName, EachPositionFromItsValue) {
    struct Case { int32_t db; float ang, fc, fy, b, h; const char* name; };
    const std::vector<Case> cases{
        {20, 0, 14.3f, 360, 400, 600, "RfjBG1E0.OUT"},
        // Sizes: 200 within 10 mm, the others within 5; a miss is "y".
        {20, 0, 14.3f, 360, 195, 604.9f, "RajBG1E0.OUT"},
        {20, 0, 14.3f, 360, 209.9f, 1400, "RaxBG1E0.OUT"},
        {20, 0, 14.3f, 360, 210, 1395.1f, "RyxBG1E0.OUT"},
        {20, 0, 14.3f, 360, 245, 1350, "RyyBG1E0.OUT"},
        {20, 0, 14.3f, 360, 244.9f, 1150, "RbuBG1E0.OUT"},
        // Concrete: fc of C25..C60 and above.
        {20, 0, 11.9f, 360, 400, 600, "RfjAG1E0.OUT"},
        {20, 0, 11.91f, 360, 400, 600, "RfjBG1E0.OUT"},
        {20, 0, 27.5f, 360, 400, 600, "RfjHG1E0.OUT"},
        {20, 0, 27.6f, 360, 400, 600, "RfjIG1E0.OUT"},
        // Steel: A up to 300, a letter per 10 N/mm² up to Y at 540, then Z.
        {20, 0, 14.3f, 210, 400, 600, "RfjBA1E0.OUT"},
        {20, 0, 14.3f, 300, 400, 600, "RfjBA1E0.OUT"},
        {20, 0, 14.3f, 300.5f, 400, 600, "RfjBB1E0.OUT"},
        {20, 0, 14.3f, 435, 400, 600, "RfjBO1E0.OUT"},
        {20, 0, 14.3f, 540, 400, 600, "RfjBY1E0.OUT"},
        {20, 0, 14.3f, 541, 400, 600, "RfjBZ1E0.OUT"},
        // Bars.
        {12, 0, 14.3f, 360, 400, 600, "RfjBG1A0.OUT"},
        {25, 0, 14.3f, 360, 400, 600, "RfjBG1G0.OUT"},
        {50, 0, 14.3f, 360, 400, 600, "RfjBG1L0.OUT"},
        {10, 0, 14.3f, 360, 400, 600, "RfjBG1Z0.OUT"},
        // Angles: the nearest multiple of 45 when under 22.5 away, else 9.
        {20, 22.4f, 14.3f, 360, 400, 600, "RfjBG1E0.OUT"},
        {20, 22.5f, 14.3f, 360, 400, 600, "RfjBG1E9.OUT"},
        {20, -22.4f, 14.3f, 360, 400, 600, "RfjBG1E0.OUT"},
        {20, -22.5f, 14.3f, 360, 400, 600, "RfjBG1E9.OUT"},
        {20, 45, 14.3f, 360, 400, 600, "RfjBG1E1.OUT"},
        {20, 67.5f, 14.3f, 360, 400, 600, "RfjBG1E9.OUT"},
        {20, 180, 14.3f, 360, 400, 600, "RfjBG1E4.OUT"},
        {20, 382.4f, 14.3f, 360, 400, 600, "RfjBG1E8.OUT"},
        {20, 382.5f, 14.3f, 360, 400, 600, "RfjBG1E9.OUT"},
    };
    for (const Case& c : cases) EXPECT_EQ(nameOf(c.db, c.ang, c.fc, c.fy, c.b, c.h), c.name) << c.name;
}

TEST(MxMyFileName, CurveDataNames) {
    struct Case { int32_t k; const char* name; };
    const std::vector<Case> cases{
        {1, "RfjBG1Eo.dat"}, {2, "RfjBG1Ep.dat"}, {6, "RfjBG1Et.dat"}, {11, "RfjBG1Ey.dat"},
        // Another K keeps position 8 and still writes the extension.
        {12, "RfjBG1E0.dat"}, {0, "RfjBG1E0.dat"},
    };
    for (const Case& c : cases) {
        Chars<12> name("RfjBG1E0.OUT");
        NAME8(c.k, name);
        EXPECT_EQ(name.str(), c.name) << c.k;
    }
}

struct Fit { REAL a[11], b[11]; };

Fit fitted(int32_t k, float mx0, float mx1, float mx2, float my1, float my2, float my0) {
    Fit f{};
    for (int i = 0; i < 11; ++i) f.a[i] = f.b[i] = -7.0f;
    CALFBETA(k, mx0, mx1, mx2, my1, my2, my0, f.a, f.b);
    return f;
}

// 1 - x - y = a x(x - 1) + b y(y - 1) through two points, by Cramer's rule.
TEST(MxMyCurveFit, TwoPointsGiveTheCoefficients) {
    // MX0 = 200, MY0 = 150; points (150, 75) and (72, 120) are x, y = (0.75,
    // 0.5) and (0.36, 0.8), both on y = √(1 - x): a = 0, b = 1.
    Fit f = fitted(3, 200, 150, 72, 75, 120, 150);
    EXPECT_NEAR(double(f.a[2]), 0.0, 1e-5);
    EXPECT_NEAR(double(f.b[2]), 1.0, 1e-5);
    // Only the element of curve K is set.
    for (int i : {0, 1, 3, 10}) EXPECT_EQ(double(f.a[i]), -7.0) << i;
    for (int i : {0, 1, 3, 10}) EXPECT_EQ(double(f.b[i]), -7.0) << i;

    // (0.5, 0.8) and (0.8, 0.5): p = -0.25, -0.16; q = -0.16, -0.25; r = -0.3;
    // det = 0.0625 - 0.0256 = 0.0369, a = b = 0.027/0.0369 = 0.731707.
    f = fitted(11, 200, 100, 160, 120, 75, 150);
    EXPECT_NEAR(double(f.a[10]), 0.731707, 2e-5);
    EXPECT_NEAR(double(f.b[10]), 0.731707, 2e-5);
}

TEST(MxMyCurveFit, DegenerateInputsGiveNoFiniteCoefficients) {
    Fit f = fitted(1, 0, 100, 160, 120, 75, 150);   // MX0 = 0
    EXPECT_FALSE(std::isfinite(double(f.a[0])));
    f = fitted(1, 200, 100, 160, 120, 75, 0);       // MY0 = 0
    EXPECT_FALSE(std::isfinite(double(f.b[0])));
    f = fitted(1, 200, 100, 100, 120, 120, 150);    // one point twice: det = 0
    EXPECT_FALSE(std::isfinite(double(f.a[0])));
    EXPECT_FALSE(std::isfinite(double(f.b[0])));
}

}  // namespace
}  // namespace woj::test
