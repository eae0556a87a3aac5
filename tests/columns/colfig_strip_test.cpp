// Stirrup layout of a column section: the hoop and its legs in a
// rectangle, or the circular hoop with its eight bars and ties.
#include "columns/colfig.h"
#include "tests/columns/colfig_fixture.h"

namespace woj::test {
namespace {

class StirrupFigure : public FigureTest {
protected:
    std::vector<const DrawItem*> circlesOf(double radius) const {
        std::vector<const DrawItem*> out;
        for (const DrawItem* it : of(DrawKind::Circle))
            if (std::fabs(it->radius - radius) < 0.01) out.push_back(it);
        return out;
    }
    void expectLines(const std::vector<std::array<double, 4>>& lines) const {
        const auto drawn = of(DrawKind::Line);
        ASSERT_EQ(drawn.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            expectTwoPoints(drawn[i], DrawKind::Line, lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
        }
    }
};

// 300 x 500 at full size: corner (350, 250), hoop 20 inside the faces, one
// leg across b at the middle, two across h at 0.333 and 0.667 of 500.
TEST_F(StirrupFigure, RectangleWithLegs) {
    FIGSTRIP(300, 500, 3, 4);
    EXPECT_EQ(canvas().clears, 1u);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 350, 250, 650, 750);
    EXPECT_EQ(rects[0]->state.colour, 48);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_EQ(rects[0]->state.fillAngle, 1);
    expectTwoPoints(rects[1], DrawKind::Rectangle, 370, 270, 630, 730);
    EXPECT_EQ(rects[1]->state.colour, 32);
    EXPECT_EQ(rects[1]->state.fillStyle, 0);
    expectLines({{500, 270, 500, 730}, {370, 416.5, 630, 416.5}, {370, 583.5, 630, 583.5}});
    EXPECT_EQ(of(DrawKind::Line)[0]->state.colour, 32);

    EXPECT_EQ(texts(), (std::vector<std::string>{"300", "500"}));
    expectAt(text("300"), 500, 70);
    EXPECT_EQ(text("300").state.textAngle, 0.0);
    expectAt(text("500"), 920, 500);
    EXPECT_EQ(text("500").state.textAngle, 90.0);
    EXPECT_EQ(text("500").state.colour, 32);
    EXPECT_DOUBLE_EQ(text("500").state.charHeight, 0.11);

    EXPECT_EQ(tk::model().graphicsState().fillStyle, 1);
    EXPECT_EQ(tk::model().graphicsState().colour, 48);
    EXPECT_EQ(tk::model().graphicsState().textAngle, 0.0);
}

// Past 800 mm the scale is 1000/(max + 100), the cover 40 times it.
TEST_F(StirrupFigure, LargeSectionIsScaled) {
    FIGSTRIP(1000, 600, 2, 2);
    const double s = 1000.0 / 1100, b = 1000 * s, h = 600 * s, c = 40 * s;   // 909.1, 545.5, 36.4
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 500 - b / 2, 500 - h / 2, 500 + b / 2, 500 + h / 2);
    expectTwoPoints(rects[1], DrawKind::Rectangle, 500 - b / 2 + c / 2, 500 - h / 2 + c / 2, 500 + b / 2 - c / 2,
                    500 + h / 2 - c / 2);
    EXPECT_TRUE(of(DrawKind::Line).empty());
    expectAt(text("1000"), 500, 70);
    expectAt(text("600"), 920, 500);
}

TEST_F(StirrupFigure, DiamondTieOfSmallSquareSections) {
    FIGSTRIP(300, 300, 4, 4);
    // L (370, 500), T (500, 630), R (630, 500), D (500, 370).
    expectLines({{370, 500, 500, 630}, {500, 370, 630, 500}, {370, 500, 500, 370}, {500, 630, 630, 500}});

    // A width of 250 is not above 250: two legs each way instead.
    FIGSTRIP(250, 300, 4, 4);
    expectLines({{457.5, 370, 457.5, 630},
                 {542.5, 370, 542.5, 630},
                 {395, 449.9, 605, 449.9},
                 {395, 550.1, 605, 550.1}});

    // Other counts or sizes beside the diamond's get straight legs.
    FIGSTRIP(400, 410, 4, 4);
    EXPECT_EQ(of(DrawKind::Line).size(), 4u);
    EXPECT_FALSE(hasLine(320, 500, 500, 685));   // no L-T side
    FIGSTRIP(400, 400, 4, 3);
    EXPECT_EQ(of(DrawKind::Line).size(), 3u);
}

// Every count of the leg table on an 800 x 800 section (scale 1, corner 100).
TEST_F(StirrupFigure, LegTable) {
    struct Case { int32_t n; std::vector<double> alongB, alongH; };
    const std::vector<Case> cases{
        {2, {}, {}},
        {3, {0.5}, {0.5}},
        {4, {0.33, 0.67}, {0.333, 0.667}},
        {5, {0.25, 0.5, 0.75}, {0.25, 0.5, 0.75}},
        {6, {0.2, 0.4, 0.6, 0.8}, {0.2, 0.4, 0.6, 0.8}},
        {7, {0.167, 0.333, 0.5, 0.667, 0.833}, {0.167, 0.333, 0.5, 0.667, 0.833}},
        {8, {0.143, 0.286, 0.429, 0.572, 0.714, 0.857}, {0.143, 0.286, 0.429, 0.572, 0.714, 0.857}},
        {9, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}},
        {10, {}, {}},
        {1, {}, {}},
        {-3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Only the legs of one direction at a time.
        FIGSTRIP(800, 800, c.n, 2);
        std::vector<std::array<double, 4>> legs;
        for (double f : c.alongB) legs.push_back({100 + f * 800, 120, 100 + f * 800, 880});
        expectLines(legs);
        FIGSTRIP(800, 800, 2, c.n);
        legs.clear();
        for (double f : c.alongH) legs.push_back({120, 100 + f * 800, 880, 100 + f * 800});
        expectLines(legs);
    }
}

// d = 400 at full size: the outline of radius 400 filled in colour 48, the
// bars at 0.85 and 0.93 of 400 from the centre, the hoop of radius 380.
TEST_F(StirrupFigure, CircularSection) {
    FIGSTRIP(0, 400, 3, 0);
    EXPECT_TRUE(of(DrawKind::Rectangle).empty());
    const auto outline = circlesOf(400);
    ASSERT_EQ(outline.size(), 1u);
    expectCircle(outline[0], 500, 500, 400);
    EXPECT_EQ(outline[0]->state.colour, 48);
    EXPECT_EQ(outline[0]->state.fillStyle, 1);
    const auto bars = circlesOf(12);
    ASSERT_EQ(bars.size(), 8u);
    const std::vector<std::pair<double, double>> centres{
        {500, 160}, {500, 840}, {128, 500}, {872, 500}, {266.4, 740}, {266.4, 260}, {733.6, 740}, {733.6, 260}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        expectCircle(bars[i], centres[i].first, centres[i].second, 12);
        EXPECT_EQ(bars[i]->state.colour, 32);
    }
    const auto hoop = circlesOf(380);
    ASSERT_EQ(hoop.size(), 1u);
    expectCircle(hoop[0], 500, 500, 380);
    EXPECT_EQ(hoop[0]->state.fillStyle, 0);
    EXPECT_EQ(hoop[0]->state.colour, 32);
    EXPECT_EQ(texts(), (std::vector<std::string>{"400"}));
    expectAt(text("400"), 500, 70);
    expectLines({{500, 160, 500, 840}, {120, 500, 880, 500}});
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 1);
}

TEST_F(StirrupFigure, CircularTiePatterns) {
    struct Case { int32_t n1; std::vector<std::array<double, 4>> lines; };
    const std::vector<Case> cases{
        {4, {{380, 160, 380, 840}, {620, 160, 620, 840}, {128, 620, 872, 620}, {128, 380, 872, 380}}},
        {5, {{500, 160, 500, 840}, {120, 500, 880, 500}, {320, 200, 320, 804}, {680, 200, 680, 804},
             {148, 660, 852, 660}, {148, 340, 852, 340}}},
        {6, {}},
        {2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n1);
        FIGSTRIP(0, 400, c.n1, 9);
        expectLines(c.lines);
        EXPECT_EQ(circlesOf(12).size(), 8u);
    }
}

TEST_F(StirrupFigure, CircularOutlineByWidth) {
    struct Case { int32_t ib, ih; double cx, radius; size_t outlines; };
    const std::vector<Case> cases{
        {0, 600, 500, 600 * 400.0 / 700, 1},                // scaled past 400 mm: radius 342.9
        {-100, 400, 550, 400, 0},                            // no outline, centre moved right
        {2, 50000, 500 - 1000.0 / 50100, 1.1 * 50000 * 1000.0 / 50100, 1},   // width 2 too narrow to show
        {1, 50000, 500 - 500.0 / 50100, 50000 * 1000.0 / 50100, 0},          // width 1: no outline
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ib) + " x " + std::to_string(c.ih));
        FIGSTRIP(c.ib, c.ih, 3, 0);
        EXPECT_TRUE(of(DrawKind::Rectangle).empty());
        EXPECT_EQ(circlesOf(c.radius).size(), c.outlines);
        const auto hoops = of(DrawKind::Circle);
        ASSERT_FALSE(hoops.empty());
        expectCircle(hoops.back(), c.cx, 500, hoops.back()->radius, 0.01);
        EXPECT_EQ(circlesOf(12).size(), 8u);
    }
    // A negative width: the label stays under the middle of the field.
    FIGSTRIP(-100, 400, 3, 0);
    expectAt(text("400"), 500, 70);
    expectCircle(circlesOf(380)[0], 550, 500, 380);
}

}  // namespace
}  // namespace woj::test
