// Anchorage end and bearing-plate previews.
#include <cstdint>
#include <cmath>

#include "preview/preview.h"
#include "tests/preview/canvas.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using FiglocTest = PreviewTest;

TEST_F(FiglocTest, TensionMemberEnd) {
    FIGLOC(201, 400, 600, 600, 1, 60, 0, 0, 0, 0);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectRectangle(rects[0], 300, 200, 700, 800);
    expectRectangle(rects[1], 300, 200, 700, 800);
    EXPECT_EQ(rects[0]->state.colour, 160);
    EXPECT_EQ(rects[0]->state.lineThickness, 2);
    EXPECT_DOUBLE_EQ(rects[0]->state.charWidth, 0.05);
    auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    expectCircle(circles[0], 500, 500, 30);
    EXPECT_TRUE(of(DrawKind::Line).empty());
    ASSERT_EQ(texts(), (std::vector<std::string>{"400", "600"}));
    expectAt(text("400"), 500, 100);
    expectAt(text("600"), 840, 500);
    EXPECT_EQ(text("600").state.textAngle, 90.0);
    EXPECT_EQ(text("600").state.colour, 223);
}

TEST_F(FiglocTest, ScaleByWidthOrBaseHeight) {
    struct Case { int32_t ib, ih, ih2; double x1, y1, x2, y2; };
    const std::vector<Case> cases{
        // Drawn 740 units at most, leaving the labels their room (the ink
        // 88, 30 clear of the figure and 12 of the edge): 800 at 740/800,
        {800, 600, 600, 130, 222.5, 870, 777.5},
        // 1800 at 740/1800 (1000/2000 drew it 900 wide, into the height label),
        {1800, 600, 600, 130, 376.67, 870, 623.33},
        // and 1300 at 740/1300 (1000/1500 drew it 867 high, onto the width label).
        {400, 300, 1300, 386.15, 130, 613.85, 870},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ib);
        FIGLOC(301, c.ib, c.ih, c.ih2, 1, 60, 0, 0, 0, 0);
        expectRectangle(of(DrawKind::Rectangle)[0], c.x1, c.y1, c.x2, c.y2);
    }
}

// Each of 301's three sizes says which it is, as its dialog names them: the
// two upright ones stood side by side as bare numbers ("300 600").
TEST_F(FiglocTest, BaseHigherThanPlateGetsThreeLabels) {
    FIGLOC(301, 400, 300, 600, 1, 60, 0, 0, 0, 0);
    ASSERT_EQ(texts(), (std::vector<std::string>{"b1=400", "h1=300", "h2=600"}));
    expectAt(text("b1=400"), 500, 100);
    // Side by side right of the figure (to 700), 30 apart: at 840 and 940
    // the two stood 12 apart; the pair moves in to 826 and 944.
    expectAt(text("h1=300"), 826, 500);
    expectAt(text("h2=600"), 944, 500);
    EXPECT_EQ(text("h1=300").state.textAngle, 90.0);
    EXPECT_EQ(text("h2=600").state.textAngle, 90.0);
    EXPECT_EQ(tk::model().graphicsState().textAngle, 0.0);
}

TEST_F(FiglocTest, PlatesAndDuctHoles) {
    struct Case {
        const char* name;
        int32_t keyid, ju;
        std::vector<std::array<double, 3>> circles;   // x, y, r in drawing order
        size_t rectangles;
    };
    const std::vector<Case> cases{
        {"301, two holes", 301, 2, {{400, 500, 30}, {600, 500, 30}}, 2},
        {"301, JU 3: one hole", 301, 3, {{500, 500, 30}}, 2},
        {"302, one plate", 302, 1, {{500, 500, 100}, {500, 500, 30}}, 1},
        // each on the centre of its 300 x 500 half of the 600 x 500 base,
        // 150 either side (they had stood 0.4 D = 80 either side, overlapping)
        {"302, two plates", 302, 2, {{350, 500, 100}, {650, 500, 100}, {350, 500, 30}, {650, 500, 30}}, 1},
        {"302, JU 3: the base alone", 302, 3, {}, 1},
        {"other number: nothing", 999, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 302: IB is the plate diameter, IH the base width.
        const int32_t ib = c.keyid == 302 ? 200 : 400;
        FIGLOC(c.keyid, ib, 600, 500, c.ju, 60, 0, 0, 0, 0);
        auto circles = of(DrawKind::Circle);
        ASSERT_EQ(circles.size(), c.circles.size());
        for (size_t i = 0; i < circles.size(); ++i)
            expectCircle(circles[i], c.circles[i][0], c.circles[i][1], c.circles[i][2]);
        EXPECT_EQ(of(DrawKind::Rectangle).size(), c.rectangles);
    }
    FIGLOC(302, 200, 600, 500, 1, 60, 0, 0, 0, 0);
    expectRectangle(of(DrawKind::Rectangle)[0], 200, 250, 800, 750);
    // 302 names its three sizes as its sheet does: the base's width h under
    // it, its height h2 right of it, the plates' diameter D above them (the
    // diameter stood where the height would, and the height left of the
    // figure, both bare numbers).
    ASSERT_EQ(texts(), (std::vector<std::string>{"h=600", "D=200", "h2=500"}));
    expectAt(text("h=600"), 500, 150);
    expectAt(text("D=200"), 500, 850);
    // Right of the 600 wide base (to 800), its ink 30 clear of it.
    expectAt(text("h2=500"), 874, 500);
    EXPECT_EQ(text("h2=500").state.textAngle, 90.0);
    EXPECT_EQ(text("D=200").state.textAngle, 0.0);
    // A square base says its height too (it said nothing of it, and the
    // plate's 250 stood where the height would: "400 / 250").
    FIGLOC(302, 250, 400, 400, 1, 60, 0, 0, 0, 0);
    ASSERT_EQ(texts(), (std::vector<std::string>{"h=400", "D=250", "h2=400"}));
    // Two plates of 150 stacked in a 400 x 800 base reach the base's ends:
    // the diameter keeps clear above them, as the width below.
    FIGLOC(302, 150, 400, 800, 2, 60, 0, 0, 0, 0);
    const double top = 500.0 + 400.0 * 740.0 / 800.0;
    EXPECT_GE(text("D=150").y[0] - 44.0, top + 30.0 - 1e-3);
    EXPECT_LE(text("D=150").y[0] + 44.0, 1000.0 - 12.0 + 1e-3);
    FIGLOC(999, 400, 600, 500, 1, 60, 0, 0, 0, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"500"});
}

TEST_F(FiglocTest, Mesh) {
    FIGLOC(301, 400, 400, 600, 1, 60, 300, 3, 200, 2);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 5u);
    expectLine(lines[0], 350, 425, 650, 425);
    expectLine(lines[1], 350, 575, 650, 575);
    expectLine(lines[2], 375, 400, 375, 600);
    expectLine(lines[3], 500, 400, 500, 600);
    expectLine(lines[4], 625, 400, 625, 600);
    EXPECT_EQ(lines[0]->state.colour, 32);
    EXPECT_EQ(lines[0]->state.lineStyle, 0);

    FIGLOC(301, 400, 400, 600, 1, 60, 300, 0, 200, 3);
    EXPECT_TRUE(of(DrawKind::Line).empty());
    FIGLOC(301, 400, 400, 600, 1, 60, 300, 3, 200, 0);
    EXPECT_TRUE(of(DrawKind::Line).empty());
}

TEST_F(FiglocTest, SingleMeshBarStandsInTheMiddle) {
    FIGLOC(301, 400, 400, 600, 1, 60, 300, 1, 200, 1);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    expectLine(lines[0], 350, 500, 650, 500);
    expectLine(lines[1], 500, 400, 500, 600);
}

// A count typed into a mesh field can be any integer: a huge one is drawn
// as the most lines the area can show, spread over the same span, instead
// of exhausting memory.
TEST_F(FiglocTest, HugeMeshCountStaysBounded) {
    FIGLOC(301, 400, 400, 600, 1, 60, 300, INT32_MAX, 200, 2);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u + 1000u);
    expectLine(lines[0], 350, 425, 650, 425);
    expectLine(lines[1], 350, 575, 650, 575);
    expectLine(lines[2], 375, 400, 375, 600);
    expectLine(lines.back(), 625, 400, 625, 600);

    FIGLOCC(1, 100, 100, 200, 200, 200, 200, 200, 3, 200, 1000000);
    EXPECT_EQ(of(DrawKind::Line).size(), 1000u + 3u);
}

TEST_F(FiglocTest, EntryStateAndExitState) {
    IGrTextPlacement(2, 45.0, 0, 1);
    IGrLineStyle(2);
    IGrFillStyle(4, 1, 1);
    FIGLOC(201, 400, 600, 600, 1, 60, 0, 0, 0, 0);
    // The outline and the first label keep what the caller left.
    EXPECT_EQ(of(DrawKind::Rectangle)[0]->state.lineStyle, 2);
    EXPECT_EQ(of(DrawKind::Rectangle)[0]->state.fillStyle, 4);
    EXPECT_EQ(text("400").state.justify, 2);
    EXPECT_EQ(text("400").state.textAngle, 45.0);
    const tk::GraphicsState& s = tk::model().graphicsState();
    EXPECT_EQ(s.textAngle, 0.0);
    EXPECT_EQ(s.justify, 1);
    EXPECT_EQ(s.fillStyle, 0);
    EXPECT_EQ(s.lineStyle, 0);
    // A redraw then draws plain outlines.
    FIGLOC(201, 400, 600, 600, 1, 60, 0, 0, 0, 0);
    EXPECT_EQ(of(DrawKind::Rectangle)[0]->state.lineStyle, 0);
    EXPECT_EQ(of(DrawKind::Rectangle)[0]->state.fillStyle, 0);
}

using FiglocCTest = PreviewTest;

TEST_F(FiglocCTest, RectangularPlateWithMesh) {
    FIGLOCC(1, 100, 100, 200, 200, 200, 200, 200, 3, 200, 3);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    expectRectangle(rects[0], 450, 450, 550, 550);
    EXPECT_EQ(rects[0]->state.colour, 160);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    expectRectangle(rects[1], 350, 350, 650, 650);   // margins B all round: 3B square
    EXPECT_EQ(rects[1]->state.lineStyle, 2);
    EXPECT_EQ(rects[1]->state.colour, 223);
    EXPECT_EQ(rects[1]->state.fillStyle, 0);
    expectRectangle(rects[2], 250, 250, 750, 750);
    EXPECT_EQ(rects[2]->state.lineStyle, 0);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    expectLine(lines[0], 400, 425, 600, 425);
    expectLine(lines[1], 400, 500, 600, 500);
    expectLine(lines[2], 400, 575, 600, 575);
    expectLine(lines[3], 425, 400, 425, 600);
    EXPECT_EQ(lines[0]->state.colour, 32);
    auto t = of(DrawKind::Text);
    ASSERT_EQ(t.size(), 2u);
    expectAt(*t[0], 500, 315);
    EXPECT_EQ(t[0]->state.textAngle, 0.0);
    EXPECT_EQ(t[0]->state.colour, 223);
    expectAt(*t[1], 710, 500);
    EXPECT_EQ(t[1]->state.textAngle, 90.0);
    EXPECT_EQ(tk::model().graphicsState().textAngle, 0.0);
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 3);
}

TEST_F(FiglocCTest, ZeroDistanceClosesBothOppositeMargins) {
    FIGLOCC(1, 100, 100, 0, 200, 200, 200, 200, 3, 200, 3);
    expectRectangle(of(DrawKind::Rectangle)[1], 450, 350, 550, 650);
}

TEST_F(FiglocCTest, CircularPlateWithoutMesh) {
    FIGLOCC(1, 100, 60, 150, 150, 150, 150, 0, 0, 0, 0);
    auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    expectCircle(circles[0], 500, 500, 50);
    EXPECT_EQ(circles[0]->state.colour, 160);
    expectCircle(circles[1], 500, 500, 160);   // 1.5 B + 10
    EXPECT_EQ(circles[1]->state.lineStyle, 2);
    expectCircle(circles[2], 500, 500, 30);
    EXPECT_EQ(circles[2]->state.colour, 32);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectRectangle(rects[0], 300, 300, 700, 700);
    EXPECT_TRUE(of(DrawKind::Line).empty());
    ASSERT_EQ(texts(), std::vector<std::string>{"100"});
    expectAt(text("100"), 500, 365);

    FIGLOCC(88, 100, 60, 150, 150, 150, 150, 0, 0, 0, 0);   // no centre circle
    EXPECT_EQ(of(DrawKind::Circle).size(), 2u);
    FIGLOCC(88, 100, 100, 200, 200, 200, 200, 200, 3, 200, 3);   // KIND no matter with a mesh
    EXPECT_EQ(of(DrawKind::Line).size(), 6u);
}

TEST_F(FiglocCTest, MixedCountsDrawOnlyTheWidth) {
    FIGLOCC(1, 100, 100, 200, 200, 200, 200, 200, 3, 200, 0);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].text, "100");
}

TEST_F(FiglocCTest, HeightLabelStopsAt900) {
    FIGLOCC(1, 500, 500, 500, 500, 500, 500, 400, 3, 400, 3);
    auto t = of(DrawKind::Text);
    ASSERT_EQ(t.size(), 2u);
    expectAt(*t[1], 900, 500);
}

TEST_F(FiglocCTest, SingleMeshBarStandsInTheMiddle) {
    FIGLOCC(1, 100, 100, 200, 200, 200, 200, 200, 1, 300, 1);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    expectLine(lines[0], 400, 500, 600, 500);
    expectLine(lines[1], 500, 350, 500, 650);
}

}  // namespace
}  // namespace woj::test
