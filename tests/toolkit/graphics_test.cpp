// The display lists: drawing target, user units, clearing, primitives with
// the drawing state in force when each was drawn.
#include "tests/toolkit/toolkit_fixture.h"

namespace woj::test {
namespace {

using tk::DrawKind;
using tk::model;

class Graphics : public ToolkitTest {
protected:
    const tk::DisplayList& canvas() { return *model().dialogCanvas(900, 1003); }
};

TEST_F(Graphics, PrimitivesCarryUnitsAndState) {
    openDialog900();
    IGrSelect(3, 1003);
    IGrClearArea();
    IGrUnits(0, 0, 1000, 1000);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);   // size only
    IGrColourN(160);
    IGrLineStyle(2);
    IGrLineThickness(2);
    IGrFillStyle(0, 2, 2);
    IGrRectangle(300, 200, 700, 800);
    IGrLineStyle(0);
    IGrFillStyle(3, 2, 2);
    IGrDrawCircle(330, 230, 12);
    IGrColourN(32);
    IGrTextPlacement(1, 90, 0, 1);
    IGrTextInteger(920, 500, 400, 5);
    IGrTextPlacement(1, 0, 0, 1);
    IGrTextReal(780, 920, 123.45, "(F7.1)");
    IGrTextAt(600, 430, "Mx");
    IGrDrawArc(500, 500, 100, 30, 120);
    IGrDrawArrow(500, 500, 500, 650, 1);
    const REAL px[] = {0, 10, 10}, py[] = {0, 0, 10};
    IGrFillPolygon(px, py, 3);
    IGrUnits(0, 0, 2000, 1000);
    IGrDrawLine(0, 0, 2000, 1000);

    const std::vector<tk::DrawItem>& it = canvas().items;
    ASSERT_EQ(it.size(), 9u);
    EXPECT_EQ(canvas().clears, 1u);

    EXPECT_EQ(it[0].kind, DrawKind::Rectangle);
    EXPECT_EQ(it[0].x, (std::vector<double>{300, 700}));
    EXPECT_EQ(it[0].y, (std::vector<double>{200, 800}));
    EXPECT_EQ(it[0].state.colour, 160);
    EXPECT_EQ(it[0].state.lineStyle, 2);
    EXPECT_EQ(it[0].state.lineThickness, 2);
    EXPECT_EQ(it[0].state.fillStyle, 0);
    EXPECT_EQ(it[0].state.fontFamily, 102);
    EXPECT_DOUBLE_EQ(it[0].state.charHeight, 0.11);
    EXPECT_DOUBLE_EQ(it[0].state.plotPosition[2], 0.95);
    EXPECT_DOUBLE_EQ(it[0].units.right, 1000);

    EXPECT_EQ(it[1].kind, DrawKind::Circle);
    EXPECT_DOUBLE_EQ(it[1].radius, 12);
    EXPECT_EQ(it[1].state.fillStyle, 3);
    EXPECT_EQ(it[1].state.lineStyle, 0);

    EXPECT_EQ(it[2].kind, DrawKind::Text);
    EXPECT_EQ(it[2].text, "400");
    EXPECT_DOUBLE_EQ(it[2].state.textAngle, 90);
    EXPECT_EQ(it[2].state.justify, 1);
    EXPECT_EQ(it[2].state.colour, 32);
    EXPECT_EQ(it[3].text, "123.5");
    EXPECT_DOUBLE_EQ(it[3].state.textAngle, 0);
    EXPECT_EQ(it[4].text, "Mx");

    EXPECT_EQ(it[5].kind, DrawKind::Arc);
    EXPECT_DOUBLE_EQ(it[5].startDeg, 30);
    EXPECT_DOUBLE_EQ(it[5].sweepDeg, 120);
    EXPECT_EQ(it[6].kind, DrawKind::Arrow);
    EXPECT_EQ(it[6].arrowType, 1);
    EXPECT_EQ(it[7].kind, DrawKind::Polygon);
    EXPECT_EQ(it[7].x.size(), 3u);
    EXPECT_DOUBLE_EQ(it[8].units.right, 2000);
}

TEST_F(Graphics, ClearEmptiesTheTargetButKeepsTheFillStyle) {
    openDialog900();
    IGrSelect(3, 1003);
    IGrFillStyle(4, 0, 0);
    IGrDrawLine(0, 0, 1, 1);
    IGrClearArea();
    EXPECT_TRUE(canvas().items.empty());
    EXPECT_EQ(model().graphicsState().fillStyle, 4);
}

TEST_F(Graphics, PenMovesAndDrawTo) {
    openDialog900();
    IGrSelect(3, 1003);
    IGrPositionTo(10, 20);
    IGrDrawTo(30, 40);
    IGrDrawTo(50, 60);
    ASSERT_EQ(canvas().items.size(), 2u);
    EXPECT_EQ(canvas().items[1].x, (std::vector<double>{30, 50}));
    EXPECT_EQ(canvas().items[1].y, (std::vector<double>{40, 60}));
}

TEST_F(Graphics, TargetsMainWindowAndNowhere) {
    openDialog900();
    IGrSelect(1, 0);
    IGrTextLine(100, 500, "WOJ");
    EXPECT_EQ(model().mainWindow().canvas.items.size(), 1u);
    EXPECT_TRUE(canvas().items.empty());

    // The current dialog lacks the field: nothing is drawn anywhere.
    IGrSelect(3, 1004);
    IGrDrawLine(0, 0, 1, 1);
    EXPECT_EQ(model().target(), tk::Target::None);
    EXPECT_EQ(model().mainWindow().canvas.items.size(), 1u);
    EXPECT_TRUE(canvas().items.empty());

    // Unloading the dialog gives the drawing back to the main window.
    IGrSelect(3, 1003);
    WDialogUnload();
    IGrClearArea();
    EXPECT_EQ(model().target(), tk::Target::MainWindow);
    EXPECT_TRUE(model().mainWindow().canvas.items.empty());
}

TEST_F(Graphics, TheMainWindowIsTheFirstTarget) {
    WKitStart();
    IGrDrawLine(0, 0, 1, 1);   // no window yet: nowhere
    WindowOpen2(39, 1000, 650, 30001, "WOJ");
    IGrUnits(-10, -10, 90, 54);
    IGrClearArea();
    IGrTextLine(40, 40, "WOJ");
    ASSERT_EQ(model().mainWindow().canvas.items.size(), 1u);
    EXPECT_DOUBLE_EQ(model().mainWindow().canvas.items[0].units.top, 54);
}

// A preview's text size, placement and units stay with its canvas: the main
// window's about text, drawn again after a dialog closes, keeps its own.
TEST_F(Graphics, EachAreaKeepsItsOwnSettings) {
    WKitStart();
    WindowOpen2(39, 1000, 650, 30001, "WOJ");
    IGrUnits(-10, -10, 90, 54);
    IGrTextScale(1.5, 1.5);
    openDialog900();
    IGrSelect(3, 1003);
    IGrUnits(0, 0, 1000, 1000);
    WGrTextFont(0.05, 0.08);
    IGrTextPlacement(1, 90.0, 0, 0);
    IGrTextLine(500, 500, "b");
    WDialogUnload();   // the drawing goes back to the main window
    IGrTextLine(40, 40, "WOJ");
    const tk::DrawItem& about = model().mainWindow().canvas.items.back();
    EXPECT_DOUBLE_EQ(about.units.top, 54);
    EXPECT_DOUBLE_EQ(about.state.textScaleX, 1.5);
    EXPECT_EQ(about.state.justify, 0);
    EXPECT_DOUBLE_EQ(about.state.textAngle, 0.0);
    EXPECT_DOUBLE_EQ(about.state.charHeight, tk::GraphicsState{}.charHeight);

    // Back on a canvas of the same dialog, loaded afresh: a fresh start there
    // too, with the text centred and horizontal as every preview leaves it
    // (a preview's first label in a dialog just opened stands as it does on
    // each redraw).
    openDialog900();
    IGrSelect(3, 1003);
    IGrTextLine(1, 1, "x");
    EXPECT_EQ(canvas().items.back().state.justify, 1);
    EXPECT_DOUBLE_EQ(canvas().items.back().state.textAngle, 0.0);
    EXPECT_DOUBLE_EQ(canvas().items.back().state.charHeight, tk::GraphicsState{}.charHeight);
    // Within one area, what the last drawing left carries on.
    IGrFillStyle(4, 1, 0);
    IGrSelect(1, 0);
    IGrSelect(3, 1003);
    IGrRectangle(0, 0, 1, 1);
    EXPECT_EQ(canvas().items.back().state.fillStyle, 4);
}

TEST_F(Graphics, PresentationFrameAndTitle) {
    openDialog900();
    IGrSelect(3, 1003);
    IGrUnits(0, 0, 1000, 1000);
    IPgPlotPosition(0.1, 0.1, 0.9, 0.9);
    IPgArea(-50, -50, 50, 50);
    IPgTitleFirst(" ");
    IPgTitleSecond(" ");
    IPgDrawFrame();
    IPgTitleText("Mx - My  ", "C");
    ASSERT_EQ(canvas().items.size(), 2u);
    EXPECT_EQ(canvas().items[0].kind, DrawKind::Frame);
    EXPECT_DOUBLE_EQ(canvas().items[0].axes[0], -50);
    EXPECT_EQ(canvas().items[1].text, "Mx - My  ");
    EXPECT_DOUBLE_EQ(canvas().items[1].x[0], 500);
    EXPECT_EQ(canvas().items[1].state.justify, 1);
}

TEST(Palette, DistinctVisibleColoursForTheNumbersUsed) {
    std::vector<uint32_t> seen;
    for (int32_t n : {0, 32, 48, 110, 160, 192, 223}) {
        uint32_t c = tk::paletteRgb(n);
        EXPECT_NE(c, 0xFFFFFFu) << n;
        for (uint32_t s : seen) EXPECT_NE(c, s) << n;
        seen.push_back(c);
    }
}

}  // namespace
}  // namespace woj::test
