// Where circular anchor plates stand in their distribution area, the room
// each has about it, and how far a distribution area reaches (GB50010-2010
// 6.6.2).
#include "basis/anchorplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace woj::test {
namespace {

// Worked by hand, centres in mm from the area's centre (the second plate's;
// the first stands at minus it):
//   longer side halved, each plate on its half's centre, a quarter of the
//   longer side off the area's centre; a square halved across b;
//   a half narrower than D: opposite corners, (b - D)/2 and (h2 - D)/2 off.
TEST(CircularPlateCentres, Layouts) {
    struct Case {
        const char* name;
        int32_t D, b, h2, n;
        int32_t count;
        double x, y;
    };
    const Case cases[] = {
        {"one plate", 200, 400, 600, 1, 1, 0.0, 0.0},
        {"side by side", 200, 800, 400, 2, 2, 200.0, 0.0},
        {"stacked", 150, 400, 800, 2, 2, 0.0, 200.0},
        {"square: side by side", 200, 800, 800, 2, 2, 200.0, 0.0},
        {"one mm higher than wide: stacked", 200, 800, 801, 2, 2, 0.0, 200.25},
        {"half exactly D: halves, plates touching", 400, 800, 400, 2, 2, 200.0, 0.0},
        {"half 1 mm short of D: corners", 400, 798, 400, 2, 2, 199.0, 0.0},
        {"corners of a square", 200, 360, 360, 2, 2, 80.0, 80.0},
        {"corners, higher than wide", 200, 340, 380, 2, 2, 70.0, 90.0},
        {"no plate for a count of 0", 200, 800, 400, 0, 0, 0.0, 0.0},
        {"no plate for a count of 3", 200, 800, 400, 3, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlateCentres at = circularPlateCentres(c.D, c.b, c.h2, c.n);
        ASSERT_EQ(at.count, c.count);
        if (c.count == 0) continue;
        EXPECT_DOUBLE_EQ(at.x[c.count - 1], c.x);
        EXPECT_DOUBLE_EQ(at.y[c.count - 1], c.y);
        if (c.count == 2) {
            EXPECT_DOUBLE_EQ(at.x[0], -c.x);
            EXPECT_DOUBLE_EQ(at.y[0], -c.y);
        }
    }
}

// Two circles of diameter D fit in a b x h2 rectangle without overlapping
// exactly when each fits (D no more than either side) and the diagonal
// placement holds them: (b - D)^2 + (h2 - D)^2 >= D^2.
bool twoCirclesFit(int32_t D, int32_t b, int32_t h2) {
    const double db = b - D, dh = h2 - D;
    return b >= D && h2 >= D && db * db + dh * dh >= double(D) * D;
}

// Wherever two plates fit, the layout puts both inside the area and at least
// D apart; wherever the area holds them side by side or stacked, on one line
// through the centre.
TEST(CircularPlateCentres, TwoPlatesThatFitStandInsideAndApart) {
    for (int32_t D : {100, 150, 200, 333}) {
        for (int32_t b = 50; b <= 900; b += 10) {
            for (int32_t h2 = 50; h2 <= 900; h2 += 10) {
                if (!twoCirclesFit(D, b, h2)) continue;
                SCOPED_TRACE(testing::Message() << "D " << D << ", " << b << " x " << h2);
                const PlateCentres at = circularPlateCentres(D, b, h2, 2);
                ASSERT_EQ(at.count, 2);
                constexpr double kSlack = 1e-9;
                for (int i = 0; i < 2; ++i) {
                    EXPECT_LE(std::abs(at.x[i]) + D / 2.0, b / 2.0 + kSlack);
                    EXPECT_LE(std::abs(at.y[i]) + D / 2.0, h2 / 2.0 + kSlack);
                }
                EXPECT_GE(std::hypot(at.x[1] - at.x[0], at.y[1] - at.y[0]), D - kSlack);
                if (std::max(b, h2) >= 2 * D) {
                    EXPECT_TRUE(at.x[0] == 0.0 || at.y[0] == 0.0);
                }
            }
        }
    }
}

// The room about each plate, worked by hand from the layouts above: one
// plate, the smaller of (b - D)/2 and (h2 - D)/2; two on their halves, the
// smaller clear distance to their half's sides; two in the corners, 0 (they
// touch two edges). Negative where a plate reaches past an edge.
TEST(CircularPlateRoom, ByLayout) {
    struct Case {
        const char* name;
        int32_t D, b, h2, n;
        double room;
    };
    const Case cases[] = {
        {"one plate", 200, 400, 600, 1, 100.0},
        {"one plate, odd width", 200, 401, 600, 1, 100.5},
        {"one plate as wide as the area", 200, 200, 300, 1, 0.0},
        {"one plate wider than the area", 250, 200, 300, 1, -25.0},
        {"side by side: the halves' line nearest", 150, 400, 400, 2, 25.0},
        {"stacked: the sides nearest", 100, 400, 1000, 2, 150.0},
        {"stacked: the halves' line nearest", 100, 400, 600, 2, 100.0},
        {"half exactly D: plates touching", 400, 800, 400, 2, 0.0},
        {"corners", 200, 340, 380, 2, 0.0},
        {"corners, overlapping: 100 apart", 200, 200, 300, 2, -50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(circularPlateRoom(c.D, c.b, c.h2, c.n), c.room);
    }
    EXPECT_TRUE(std::isnan(circularPlateRoom(200, 800, 400, 3)));
}

// Two plates have room (0 or more) exactly where they fit in the area.
TEST(CircularPlateRoom, TwoPlatesHaveRoomWhereTheyFit) {
    for (int32_t D : {100, 150, 200, 333}) {
        for (int32_t b = 50; b <= 900; b += 5) {
            for (int32_t h2 = 50; h2 <= 900; h2 += 5) {
                EXPECT_EQ(circularPlateRoom(D, b, h2, 2) >= 0.0, twoCirclesFit(D, b, h2))
                    << "D " << D << ", " << b << " x " << h2;
            }
        }
    }
}

// GB50010-2010 6.6.2: the distribution area reaches past each side by the
// room there, at most the bearing area's shorter side. Each bound crossed.
TEST(DistributionArea, RectangleReachesNoFurtherThanItsShorterSide) {
    struct Case {
        double a, b, roomAcross, roomUp;
        double cx, cy, area;
    };
    const Case cases[] = {
        {400, 300, 100, 500, 100, 300, 600.0 * 900.0},    // the library's own case
        {300, 200, 0, 199.5, 0, 199.5, 300.0 * 599.0},
        {300, 200, 0, 200, 0, 200, 300.0 * 600.0},
        {300, 200, 0, 200.5, 0, 200, 300.0 * 600.0},
        {300, 200, 250, 250, 200, 200, 700.0 * 600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b << ", room " << c.roomAcross << " / " << c.roomUp);
        const RectangularDistribution d = rectangularDistribution(c.a, c.b, c.roomAcross, c.roomUp);
        EXPECT_DOUBLE_EQ(d.cx, c.cx);
        EXPECT_DOUBLE_EQ(d.cy, c.cy);
        EXPECT_DOUBLE_EQ(d.width, c.a + 2 * c.cx);
        EXPECT_DOUBLE_EQ(d.height, c.b + 2 * c.cy);
        EXPECT_FLOAT_EQ(d.area, float(c.area));
    }
}

// The areas worked by hand, pi as 3.1416: 3.1416 x (d + 2e)^2 / 4.
TEST(DistributionArea, CircleReachesNoFurtherThanItsDiameter) {
    struct Case {
        double d, room, e, area;
    };
    const Case cases[] = {
        {200, 0, 0, 31416.0},                // 200^2
        {200, 100, 100, 125664.0},           // 400^2
        {200, 199.5, 199.5, 281802.3054},    // 599^2
        {200, 200, 200, 282744.0},           // 600^2
        {200, 200.5, 200, 282744.0},
        {200, 1000, 200, 282744.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const CircularDistribution a = circularDistribution(c.d, c.room);
        EXPECT_DOUBLE_EQ(a.e, c.e);
        EXPECT_FLOAT_EQ(a.area, float(c.area));
    }
}

}  // namespace
}  // namespace woj::test
