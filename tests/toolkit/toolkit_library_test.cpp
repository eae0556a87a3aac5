// What the library's figures ask of the toolkit beyond the menu previews:
// arcs by centre, radius, start and anticlockwise sweep; arrows whose head is
// the second point; text turned to a direction angle; the solid fill style 3;
// and lines inserted into the text window.
#include "tests/toolkit/toolkit_fixture.h"

namespace woj::test {
namespace {

using tk::DrawKind;
using tk::model;

class LibraryGraphics : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        openDialog900();
        IGrSelect(3, 1003);
        IGrClearArea();
        IGrUnits(0, 0, 1000, 1000);
    }
    const std::vector<tk::DrawItem>& items() { return model().dialogCanvas(900, 1003)->items; }
};

TEST_F(LibraryGraphics, ArcsKeepCentreRadiusStartAndSweep) {
    struct Case { double x, y, r, start, sweep; };
    // A quarter from the +x axis, a half from straight up, a clockwise sweep
    // given as a negative one, and a full turn.
    const std::vector<Case> cases{
        {500, 500, 100, 0, 90}, {250, 750, 40.5, 90, 180}, {600, 400, 10, 45, -30}, {500, 500, 300, 0, 360}};
    IGrColourN(160);
    IGrLineThickness(2);
    for (const Case& c : cases) IGrDrawArc(c.x, c.y, c.r, c.start, c.sweep);
    ASSERT_EQ(items().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const tk::DrawItem& it = items()[i];
        EXPECT_EQ(it.kind, DrawKind::Arc);
        EXPECT_EQ(it.x, (std::vector<double>{cases[i].x}));
        EXPECT_EQ(it.y, (std::vector<double>{cases[i].y}));
        EXPECT_DOUBLE_EQ(it.radius, cases[i].r);
        EXPECT_DOUBLE_EQ(it.startDeg, cases[i].start);
        EXPECT_DOUBLE_EQ(it.sweepDeg, cases[i].sweep);
        EXPECT_EQ(it.state.colour, 160);
        EXPECT_EQ(it.state.lineThickness, 2);
        EXPECT_DOUBLE_EQ(it.units.top, 1000);
    }
}

TEST_F(LibraryGraphics, ArrowHeadIsTheSecondPoint) {
    IGrColourN(32);
    IGrDrawArrow(500, 500, 500, 650, 1);   // up
    IGrDrawArrow(700, 500, 550, 500, 1);   // to the left
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[0].kind, DrawKind::Arrow);
    EXPECT_EQ(items()[0].x, (std::vector<double>{500, 500}));
    EXPECT_EQ(items()[0].y, (std::vector<double>{500, 650}));
    EXPECT_EQ(items()[1].x, (std::vector<double>{700, 550}));
    EXPECT_EQ(items()[1].y, (std::vector<double>{500, 500}));
    EXPECT_EQ(items()[1].arrowType, 1);
    EXPECT_EQ(items()[1].state.colour, 32);
}

// Upright labels: placement (1, 90, 0, 1) turns every text and number that
// follows, until (1, 0, 0, 1) brings them back horizontal.
TEST_F(LibraryGraphics, TextFollowsTheDirectionAngle) {
    IGrTextPlacement(1, 90, 0, 1);
    IGrTextInteger(920, 500, 500, 5);
    IGrTextAt(490, 750, "Hc");
    IGrTextPlacement(1, 0, 0, 1);
    IGrTextAt(780, 970, "Bc");
    IGrTextPlacement(1, 45, 0, 1);
    IGrTextReal(100, 100, 12.5, "(F7.1)");
    ASSERT_EQ(items().size(), 4u);
    EXPECT_EQ(items()[0].text, "500");
    EXPECT_DOUBLE_EQ(items()[0].state.textAngle, 90);
    EXPECT_EQ(items()[0].state.justify, 1);
    EXPECT_EQ(items()[0].state.numberJustify, 1);
    EXPECT_DOUBLE_EQ(items()[1].state.textAngle, 90);
    EXPECT_DOUBLE_EQ(items()[2].state.textAngle, 0);
    EXPECT_EQ(items()[3].text, "12.5");
    EXPECT_DOUBLE_EQ(items()[3].state.textAngle, 45);
}

// Fill style 3 is the solid fill of the bar dots; 0 is an outline. Each item
// keeps the style it was drawn in, whatever is set afterwards.
TEST_F(LibraryGraphics, FillStyleThreeIsKeptPerItem) {
    IGrFillStyle(3, 2, 2);
    IGrDrawCircle(330, 230, 12);
    IGrFillStyle(0, 2, 2);
    IGrRectangle(300, 200, 700, 800);
    IGrFillStyle(3, 2, 2);
    const double x[] = {0, 10, 10}, y[] = {0, 0, 10};
    IGrFillPolygon(x, y, 3);
    IGrFillStyle(1, 2, 1);
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[0].state.fillStyle, 3);
    EXPECT_EQ(items()[0].state.fillDensity, 2);
    EXPECT_EQ(items()[0].state.fillAngle, 2);
    EXPECT_EQ(items()[1].state.fillStyle, 0);
    EXPECT_EQ(items()[2].state.fillStyle, 3);
    EXPECT_EQ(model().graphicsState().fillStyle, 1);
}

// An integer wider than its field shows asterisks, as the run-time prints it.
// A label grows past its width, as the reports' numbers do: a preview shows
// the number being typed, never asterisks.
TEST_F(LibraryGraphics, IntegerAndRealLabelsGrowPastTheirWidth) {
    struct Case { int32_t value, width; const char* shown; };
    const std::vector<Case> cases{{300, 3, "300"},         {1000, 3, "1000"}, {1000, 4, "1000"},
                                  {-5, 3, "-5"},           {-1000, 3, "-1000"},
                                  {2147483647, 5, "2147483647"}};
    for (const Case& c : cases) IGrTextInteger(0, 0, c.value, c.width);
    ASSERT_EQ(items().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(items()[i].text, cases[i].shown) << i;
    IGrTextReal(0, 0, 123456.75, "(F6.1)");
    EXPECT_EQ(items().back().text, "123456.8");
}

// The text window takes each line where it is put: at the start, inside, or
// past its end (appended); nothing of it reaches a dialog or a message box.
TEST_F(LibraryGraphics, TextWindowLinesAreInsertedWherePut) {
    WEditPutTextPart(" ERROR in FT < C15", 1);
    EXPECT_EQ(model().textWindow(), " ERROR in FT < C15");
    WEditPutTextPart(" ERROR ! in FASGJ", 1);
    EXPECT_EQ(model().textWindow(), " ERROR ! in FASGJ ERROR in FT < C15");
    WEditPutTextPart("|", 3);
    EXPECT_EQ(model().textWindow(), " E|RROR ! in FASGJ ERROR in FT < C15");
    WEditPutTextPart("!", 0);   // before the start: at the start
    WEditPutTextPart(".", 9999);
    EXPECT_EQ(model().textWindow(), "! E|RROR ! in FASGJ ERROR in FT < C15.");
    EXPECT_TRUE(front.messages().empty());
    EXPECT_TRUE(items().empty());
}

}  // namespace
}  // namespace woj::test
