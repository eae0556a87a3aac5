// Bar counts by section size, and the column elevation figure (user units
// 0..1000 across, 0..2000 up).
#include <cmath>

#include "columns/colfig.h"
#include "tests/columns/colfig_fixture.h"

namespace woj::test {
namespace {

TEST(ColumnBarCount, BySideLength) {
    struct Case { float d; int32_t count; };
    const std::vector<Case> cases{
        {-50, 2},   {0, 2},     {251, 2},   {251.5f, 3}, {405, 3},  {405.5f, 4}, {610, 4},  {611, 5},
        {810, 5},   {811, 6},   {1010, 6},  {1011, 7},   {1210, 7}, {1300, 8},   {1410, 8}, {1410.5f, 9},
        {1500, 9},  {5000, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(JFZSOFGZ(c.d), c.count) << c.d;
}

// The gaps between the bands keep the count of the call before, for the
// whole run; nothing before the first call gives 0.
TEST(ColumnBarCount, BySizeWithGapsKeepingThePreviousCount) {
    struct Step { int32_t n, count; };
    const std::vector<Step> run{
        {425, 0},                                   // first call of the run, in a gap
        {249, 2}, {250, 2}, {251, 3}, {419, 3}, {420, 3}, {430, 3}, {431, 4},
        {500, 4}, {425, 4},                         // 425 after 500: kept
        {619, 4}, {620, 4}, {630, 4}, {631, 5}, {819, 5}, {825, 5}, {831, 6},
        {1019, 6}, {1025, 6}, {1031, 7}, {1219, 7}, {1220, 7}, {1231, 8}, {1419, 8},
        {1430, 8}, {1431, 9}, {1619, 9}, {1620, 9}, {1700, 9},
        {-10, 2}, {1700, 2}, {820, 2},
    };
    for (size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(KFDNDS(run[i].n), run[i].count) << "step " << i << ": " << run[i].n;
}

class Elevation : public FigureTest {
protected:
    void draw(int32_t b, int32_t h, int32_t top = 0, int32_t bottom = 0) { BPUTFIG4(0, b, h, 0, 0, top, bottom); }
    // The left restraint marks and, where asked, the right ones.
    void expectRestraints(bool rightFoot, bool rightHead) const {
        EXPECT_TRUE(hasLine(100, 150, 300, 150));
        EXPECT_TRUE(hasLine(100, 350, 300, 350));
        EXPECT_TRUE(hasLine(100, 125, 100, 375));
        EXPECT_TRUE(hasLine(100, 1850, 300, 1850));
        EXPECT_TRUE(hasLine(100, 1650, 300, 1650));
        EXPECT_TRUE(hasLine(100, 1625, 100, 1875));
        EXPECT_EQ(hasLine(700, 150, 900, 150), rightFoot);
        EXPECT_EQ(hasLine(700, 350, 900, 350), rightFoot);
        EXPECT_EQ(hasLine(900, 125, 900, 375), rightFoot);
        EXPECT_EQ(hasLine(700, 1850, 900, 1850), rightHead);
        EXPECT_EQ(hasLine(700, 1650, 900, 1650), rightHead);
        EXPECT_EQ(hasLine(900, 1625, 900, 1875), rightHead);
    }
    // Column lines below the section up to `below`, above it from `above`.
    void expectColumn(double below, double above) const {
        EXPECT_TRUE(hasLine(300, 50, 300, below));
        EXPECT_TRUE(hasLine(700, 50, 700, below));
        EXPECT_TRUE(hasLine(300, above, 300, 1950));
        EXPECT_TRUE(hasLine(700, above, 700, 1950));
    }
};

// b = 400, h = 600: k = int(200·400/600) = 133, the section from 867 to
// 1133, the column lines up to 900 - 133 + 50 = 817 and from 1050 + 133.
TEST_F(Elevation, RectangularSection) {
    draw(400, 600);
    EXPECT_EQ(canvas().clears, 1u);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 300, 867, 700, 1133);
    EXPECT_EQ(rects[0]->state.colour, 48);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_EQ(rects[0]->units.top, 2000);
    EXPECT_EQ(rects[0]->units.right, 1000);
    EXPECT_TRUE(of(DrawKind::Circle).empty());
    expectColumn(817, 1183);
    expectRestraints(true, true);

    const DrawItem* dim = findLine(50, 350, 50, 1850);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->state.colour, 32);
    EXPECT_TRUE(hasLine(20, 350, 80, 350));
    EXPECT_TRUE(hasLine(20, 1850, 80, 1850));
    EXPECT_EQ(texts(), (std::vector<std::string>{"lc", "Hc", "Bc"}));
    expectAt(text("lc"), 90, 980);
    expectAt(text("Hc"), 490, 750);
    expectAt(text("Bc"), 780, 970);
    EXPECT_EQ(text("Hc").state.textAngle, 0.0);
    EXPECT_DOUBLE_EQ(text("Hc").state.charHeight, 0.11);
    EXPECT_EQ(tk::model().graphicsState().colour, 48);
}

TEST_F(Elevation, SquareSectionIsSquare) {
    draw(500, 500);
    expectTwoPoints(of(DrawKind::Rectangle)[0], DrawKind::Rectangle, 300, 800, 700, 1200);
    expectColumn(750, 1250);
}

// The right-hand marks: 0 in colour 48, 1 in colour 0, anything else none.
TEST_F(Elevation, RightRestraintMarks) {
    struct Case { int32_t top, bottom; bool head, foot; };
    const std::vector<Case> cases{{0, 0, true, true}, {1, 0, true, true}, {2, 0, false, true},
                                  {0, -1, true, false}, {5, 7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + "," + std::to_string(c.bottom));
        draw(400, 600, c.top, c.bottom);
        expectRestraints(c.foot, c.head);
        if (c.head) {
            EXPECT_EQ(findLine(700, 1850, 900, 1850)->state.colour, c.top == 1 ? 0 : 48);
        }
        if (c.foot) {
            EXPECT_EQ(findLine(700, 150, 900, 150)->state.colour, c.bottom == 1 ? 0 : 48);
        }
        // The dimension after them is in colour 32 whatever they left.
        EXPECT_EQ(findLine(50, 350, 50, 1850)->state.colour, 32);
    }
}

// b = 0, h = 600: s = 400/1600, d = 150; the outline of radius 165 at
// (500, 1150), six bars about it, the column lines to 750 and from 1250.
TEST_F(Elevation, CircularSection) {
    struct Case { int32_t b, h; double x0, d; };
    const std::vector<Case> cases{
        {0, 600, 500, 150},
        {0, 300, 500, 300},           // up to 400 mm at full size
        {-100, 400, 600, 400},        // a negative width moves the section right
        {1, 10000, 500 - 400.0 / 11000, 10000 * 400.0 / 11000},   // too narrow to show: circular
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
        draw(c.b, c.h);
        EXPECT_TRUE(of(DrawKind::Rectangle).empty());
        const auto circles = of(DrawKind::Circle);
        ASSERT_EQ(circles.size(), 7u);
        expectCircle(circles[0], c.x0, 1000 + c.d, 1.1 * c.d, 0.01);
        EXPECT_EQ(circles[0]->state.colour, 48);
        const double dx = 0.6928 * c.d;
        const std::vector<std::pair<double, double>> bars{
            {c.x0, 1000 + 0.1 * c.d},      {c.x0, 1000 + 1.9 * c.d},      {c.x0 + dx, 1000 + 1.5 * c.d},
            {c.x0 - dx, 1000 + 1.5 * c.d}, {c.x0 + dx, 1000 + 0.5 * c.d}, {c.x0 - dx, 1000 + 0.5 * c.d}};
        for (const auto& [x, y] : bars) {
            bool found = false;
            for (size_t i = 1; i < circles.size(); ++i)
                if (std::fabs(circles[i]->x[0] - x) < 0.01 && std::fabs(circles[i]->y[0] - y) < 0.01) {
                    found = true;
                    EXPECT_EQ(circles[i]->radius, 12.0);
                    EXPECT_EQ(circles[i]->state.colour, 32);
                }
            EXPECT_TRUE(found) << "no bar at (" << x << ", " << y << ")";
        }
        expectColumn(750, 1250);
        expectRestraints(true, true);
    }
}

// A depth of zero gives the section no proportion (200 b/h is infinite):
// the figure is still drawn to its end, every coordinate a number, the
// section running off the field.
TEST_F(Elevation, ZeroDepthStillDrawsTheColumn) {
    draw(400, 0);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    for (double v : rects[0]->y) EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(rects[0]->y[0], 2000);
    EXPECT_LT(rects[0]->y[1], 0);
    for (const DrawItem* l : of(DrawKind::Line))
        for (double v : l->y) EXPECT_TRUE(std::isfinite(v));
    expectRestraints(true, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"lc", "Hc", "Bc"}));
}

}  // namespace
}  // namespace woj::test
