// Bar sections: rectangle with rows of bars, bar-layout section, circular
// section with inner lines.
#include <algorithm>
#include <cmath>

#include "preview/preview.h"
#include "tests/preview/canvas.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using Centres = std::vector<std::pair<double, double>>;

// ---- rectangular section with bar rows -----------------------------------

using BputfigTest = PreviewTest;

// Kind 1 with four bars, 300 wide and 500 high. Both sides are under 740, so the scale is 1 and
// the outline is centred on 500, 500, running 350..650 across and 250..750 up. Each corner bar
// sits 40 inside it, e.g. 350 + 40 = 390 and 250 + 40 = 290.
TEST_F(BputfigTest, RectangleWithCornerBarsAsTheDialogsDrawIt) {
    BPUTFIG(1, 4, 300, 500);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectRectangle(rects[0], 350, 250, 650, 750);
    EXPECT_EQ(rects[0]->state.colour, 48);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_EQ(rects[0]->state.fillAngle, 1);
    // Bars come in the order left-low, left-high, right-low, right-high, and bars() tells them
    // from the outline by their radius of 12.
    expectCentres(bars(), {{390, 290}, {390, 710}, {610, 290}, {610, 710}});
    EXPECT_EQ(bars()[0]->state.fillStyle, 3);
    // The width label stands centred below the section, and the height label to its right, turned
    // 90 degrees.
    EXPECT_EQ(texts(), (std::vector<std::string>{"300", "500"}));
    expectAt(text("300"), 500, 70);
    expectAt(text("500"), 920, 500);
    EXPECT_EQ(text("500").state.textAngle, 90.0);
    // After the call the shared graphics state must hold these values again, although the bars and
    // the height label were drawn with another fill style and text angle.
    const tk::GraphicsState& s = tk::model().graphicsState();
    EXPECT_EQ(s.fillStyle, 1);
    EXPECT_EQ(s.colour, 48);
    EXPECT_EQ(s.textAngle, 0.0);
}

TEST_F(BputfigTest, ScaleOfLargeSections) {
    // 1000/1300 would draw it 923 units high, onto the width label's place
    // at the foot: 740/1200 leaves 130 units for it (its ink 88, 30 clear of
    // the section and 12 of the edge), and C = 40 x 740/1200 = 24.7.
    BPUTFIG(1, 4, 400, 1200);
    // s = 740/1200 = 0.6167: the 400 width becomes 246.67, so 500 ± 123.33, and the 1200 height
    // becomes exactly 740, so 130..870.
    expectRectangle(of(DrawKind::Rectangle)[0], 376.67, 130, 623.33, 870);
    // The corner bar sits 40 x s = 24.67 inside, at 376.67 + 24.67 = 401.33; the dot radius stays
    // 12 at every scale.
    expectCircle(bars()[0], 401.33, 154.67, 12);
    BPUTFIG(1, 4, 850, 300);    // 1000/950 would enlarge it; 740/850 leaves room
    // 850 x 740/850 = 740 across (130..870); 300 x 740/850 = 261.18 high, so 500 ± 130.59.
    expectRectangle(of(DrawKind::Rectangle)[0], 130, 369.41, 870, 630.59);
}

// With zero bars neither dots nor labels are drawn: the display list holds the outline only.
TEST_F(BputfigTest, NoBarsDrawsTheOutlineAlone) {
    BPUTFIG(1, 0, 300, 500);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].kind, DrawKind::Rectangle);
}

// Bars beyond the four corners are spread along the bottom and top rows. Each case lists the x
// values of the extras on one row. An empty list means the count and width give the corners only,
// as for 12 bars at 400 or a count of -4.
TEST_F(BputfigTest, ExtraBarsPerRow) {
    struct Case { int32_t nbar, ib, ih; std::vector<double> xs; };
    const std::vector<Case> cases{
        {6, 300, 500, {500}},
        {8, 200, 500, {466, 534}},
        {8, 300, 500, {500}},
        {10, 200, 500, {450, 500, 550}},
        {10, 300, 300, {500}},
        {10, 300, 200, {462.6, 537.4}},   // thirds between the corner bars
        {12, 400, 500, {}},               // needs IB > 400
        {12, 500, 500, {428.6, 571.4}},
        {14, 300, 500, {}},
        {14, 500, 500, {428.6, 571.4}},
        {16, 300, 500, {420.8, 453.8, 484.6, 515.4, 546.2, 579.2}},
        {18, 200, 500, {}},
        {18, 300, 500, {500}},
        {18, 500, 500, {428.6, 571.4}},
        {18, 620, 500, {}},
        {18, 700, 500, {345, 500, 655}},
        {20, 400, 500, {}},
        {20, 500, 500, {415, 585}},
        {20, 610, 500, {}},
        {20, 700, 500, {345, 500, 655}},
        {20, 900, 500, {297.73, 432.58, 567.42, 702.27}},
        {22, 500, 500, {}},
        {-4, 500, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nbar) + " bars, b " + std::to_string(c.ib));
        BPUTFIG(1, c.nbar, c.ib, c.ih);
        const auto b = bars();
        // The four corners, then one extra on each of the two rows for every listed x.
        ASSERT_EQ(b.size(), 4 + 2 * c.xs.size());
        // The row heights are read from the first two corner bars (left-low, left-high) instead of
        // being recomputed, so the check holds at any scale.
        const double low = b[0]->y[0], high = b[1]->y[0];
        for (size_t i = 0; i < c.xs.size(); ++i) {
            // Extras on the low row come first, in the listed order, then the same x values on the
            // high row; the 0.1 tolerance matches the one-decimal table values.
            expectCircle(b[4 + i], c.xs[i], low, 12, 0.1);
            expectCircle(b[4 + c.xs.size() + i], c.xs[i], high, 12, 0.1);
        }
    }
}

// A width of 0 selects the circular form: the outline is drawn about the centre with radius 500 x
// 400/600 = 333.33.
TEST_F(BputfigTest, CircularFormForNoWidth) {
    BPUTFIG(1, 4, 0, 500);   // S = 400/600
    auto circles = of(DrawKind::Circle);
    // One outline plus six bar dots, although four bars were asked for.
    ASSERT_EQ(circles.size(), 7u);
    expectCircle(circles[0], 500, 500, 333.33);
    expectCentres(bars(), {{500, 200}, {500, 800}, {269.1, 666.67}, {269.1, 333.33},
                           {730.9, 666.67}, {730.9, 333.33}}, 0.1);
    // Bars in the circular form use fill style 1, not the 3 of the rectangular form.
    EXPECT_EQ(bars()[0]->state.fillStyle, 1);
    // Only the one dimension is labelled, centred under the circle.
    EXPECT_EQ(texts(), std::vector<std::string>{"500"});
    expectAt(text("500"), 500, 70);

    // Kind 2 draws the outline 1.1 times larger: 333.33 x 1.1 = 366.67.
    BPUTFIG(2, 4, 0, 500);
    expectCircle(of(DrawKind::Circle)[0], 500, 500, 366.67);
    // Kind 3 leaves the outline out, so the six circles left are all bar dots.
    BPUTFIG(3, 4, 0, 500);
    EXPECT_EQ(of(DrawKind::Circle).size(), 6u);
    EXPECT_EQ(bars().size(), 6u);
}

// ---- bar-layout section ----------------------------------------------------

using Bputfig1Test = PreviewTest;

TEST_F(Bputfig1Test, CircularSection) {
    BPUTFIG1(1, 4, 0, 400, 0);
    auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 7u);
    EXPECT_EQ(texts(), std::vector<std::string>{"400"});
    // Drawn at 0.925 (radius 370, not 400, down to 130): the label stands
    // under it, its ink (88 high) 30 clear of the circle and 12 of the foot.
    expectCircle(circles[0], 500, 500, 370);
    // This label stands at y 56, below the 70 used for the rectangle's width label.
    expectAt(text("400"), 500, 56);
    // The six dots are symmetric about 500, 500: top and bottom at 500 ± 333, the others at 500 ±
    // 256.34 across and 500 ± 185 up.
    expectCentres(bars(), {{500, 167}, {500, 833}, {243.66, 685}, {243.66, 315},
                           {756.34, 685}, {756.34, 315}}, 0.1);

    BPUTFIG1(1, 4, 0, 401, 0);   // s = 400/501
    // Above 400 the scale drops to 400/501, giving a radius of 401 x 400/501 = 320.16, smaller
    // than the 370 drawn for 400.
    expectCircle(of(DrawKind::Circle)[0], 500, 500, 401 * 400.0 / 501);
    BPUTFIG1(2, 4, 0, 400, 0);   // 1.1 h: drawn 370, not 440, to leave the label its room
    expectCircle(of(DrawKind::Circle)[0], 500, 500, 370);
    BPUTFIG1(5, 4, 0, 400, 0);   // no outline, still the number and the bars
    EXPECT_EQ(of(DrawKind::Circle).size(), 6u);
    EXPECT_EQ(texts(), std::vector<std::string>{"400"});
}

TEST_F(Bputfig1Test, SliverOfARectangleDrawsTheCircle) {
    // B = 10 x 1000/20100 = 0.5 at the rectangle's scale: the circle takes
    // its own scale, 400/20100 (at the rectangle's, its radius of 995 ran
    // off the preview), less to leave its label room: radius 370, not 398
    BPUTFIG1(1, 4, 10, 20000, 0);
    // The scale that maps 20000 onto the radius of 370 used for the 400 circle.
    const double s = 370.0 / 20000;
    auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 7u);
    // The centre moves left by half the width, 5 x s.
    expectCircle(circles[0], 500 - 5 * s, 500, 20000 * s, 0.1);
    // At such a ratio no rectangle is drawn at all, only the circle form.
    EXPECT_TRUE(of(DrawKind::Rectangle).empty());
    EXPECT_EQ(texts(), std::vector<std::string>{"20000"});
}

TEST_F(Bputfig1Test, NoBarsKeepsTheAxes) {
    // Zero bars and a zero last argument give the outline alone.
    BPUTFIG1(1, 0, 300, 500, 0);
    ASSERT_EQ(items().size(), 1u);
    // A nonzero last argument, 212 here, adds the axes: two arrows on each axis, each 150 long,
    // the second shifted 50 along the axis from the first.
    BPUTFIG1(1, 0, 300, 500, 212);
    auto arrows = of(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 4u);
    const std::vector<std::array<double, 4>> expected{
        {500, 500, 500, 650}, {500, 550, 500, 700}, {500, 500, 650, 500}, {550, 500, 700, 500}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(arrows[i]->x[0], expected[i][0]);
        EXPECT_EQ(arrows[i]->y[0], expected[i][1]);
        EXPECT_EQ(arrows[i]->x[1], expected[i][2]);
        EXPECT_EQ(arrows[i]->y[1], expected[i][3]);
        EXPECT_EQ(arrows[i]->arrowType, 1);
        EXPECT_EQ(arrows[i]->state.colour, 160);
    }
    // Mx labels the horizontal pair, and My the vertical one.
    expectAt(text("Mx"), 600, 430);
    expectAt(text("My"), 430, 620);
    // The arrows' colour 160 must not remain in the shared state after the call.
    EXPECT_EQ(tk::model().graphicsState().colour, 48);
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 1);
}

// What the torsion and crack-width dialogs draw: kind 1, four bars (two for
// the flexural crack check), no axes.
TEST_F(Bputfig1Test, RectangleAsTheDialogsDrawIt) {
    IGrTextPlacement(2, 45.0, 0, 1);   // the width label keeps the caller's placement
    BPUTFIG1(1, 4, 300, 500, 0);
    // Order in the list: outline, width label, height label, then the four bars.
    ASSERT_EQ(items().size(), 7u);
    const DrawItem& r = items()[0];
    expectRectangle(&r, 350, 250, 650, 750);
    EXPECT_EQ(r.state.colour, 48);
    EXPECT_EQ(r.state.fillStyle, 1);
    EXPECT_EQ(r.state.fillDensity, 2);
    EXPECT_EQ(r.state.fillAngle, 1);
    EXPECT_EQ(r.state.lineThickness, 2);
    // The canvas world runs 1000 units each way, which is why every section in these tests is
    // centred on 500.
    EXPECT_EQ(r.units.right, 1000.0);
    EXPECT_EQ(r.units.top, 1000.0);
    EXPECT_EQ(r.state.plotPosition[2], 0.95);
    EXPECT_EQ(r.state.fontFamily, 102);
    EXPECT_DOUBLE_EQ(r.state.charWidth, 0.05);
    EXPECT_DOUBLE_EQ(r.state.charHeight, 0.11);

    // The width label keeps the justification and 45-degree angle set before the call, but its
    // colour is changed to 32.
    const DrawItem& b = items()[1];
    EXPECT_EQ(b.text, "300");
    expectAt(b, 500, 70);
    EXPECT_EQ(b.state.colour, 32);
    EXPECT_EQ(b.state.justify, 2);
    EXPECT_EQ(b.state.textAngle, 45.0);
    // The height label gets its own justification and a 90-degree angle, whatever the caller's
    // placement.
    const DrawItem& h = items()[2];
    EXPECT_EQ(h.text, "500");
    expectAt(h, 920, 500);
    EXPECT_EQ(h.state.justify, 1);
    EXPECT_EQ(h.state.textAngle, 90.0);

    expectCentres(bars(), {{390, 290}, {390, 710}, {610, 290}, {610, 710}});
    // All four bars share one colour, fill style, density and angle.
    for (const DrawItem* bar : bars()) {
        EXPECT_EQ(bar->state.colour, 32);
        EXPECT_EQ(bar->state.fillStyle, 3);
        EXPECT_EQ(bar->state.fillDensity, 2);
        EXPECT_EQ(bar->state.fillAngle, 2);
    }
    // Afterwards the state is back to the outline's values, the text angle and line thickness
    // included.
    const tk::GraphicsState& s = tk::model().graphicsState();
    EXPECT_EQ(s.colour, 48);
    EXPECT_EQ(s.fillStyle, 1);
    EXPECT_EQ(s.fillAngle, 1);
    EXPECT_EQ(s.textAngle, 0.0);
    EXPECT_EQ(s.lineThickness, 2);

    // Two bars give five items: the same outline and labels, with dots only at the bottom corners.
    BPUTFIG1(1, 2, 300, 500, 0);
    ASSERT_EQ(items().size(), 5u);
    EXPECT_EQ(texts(), (std::vector<std::string>{"300", "500"}));
    expectCentres(bars(), {{390, 290}, {610, 290}});
}

// Every band of the layout table at its positions: full-span fractions of
// the whole face, inner-span fractions between the corner bars.
TEST_F(Bputfig1Test, LayoutPositions) {
    struct Case { int32_t nbar, ib, ih; std::vector<double> heights, abscissae; };
    // For example, {6, 300, 500} at scale 1 puts corners at 390/610 across and 290/710 up, plus
    // one bar on each side at height 500.
    const std::vector<Case> cases{
        {6, 300, 500, {500}, {}},
        {6, 500, 300, {}, {500}},
        {8, 200, 500, {415, 585}, {}},
        {8, 200, 100, {}, {466, 534}},
        {8, 300, 500, {500}, {500}},
        {10, 200, 500, {375, 500, 625}, {}},
        {10, 200, 100, {}, {450, 500, 550}},
        {10, 300, 500, {428.6, 571.4}, {500}},
        {10, 500, 300, {500}, {428.6, 571.4}},
        {12, 200, 500, {350, 450, 550, 650}, {}},
        {12, 250, 100, {}, {425, 475, 525, 575}},
        {12, 300, 500, {375, 500, 625}, {500}},
        {12, 500, 700, {394.6, 605.4}, {428.6, 571.4}},
        {14, 300, 500, {350, 450, 550, 650}, {500}},
        {14, 500, 700, {325, 500, 675}, {428.6, 571.4}},
        {16, 300, 500, {335, 415, 500, 585, 665}, {500}},
        {16, 600, 700, {314, 438, 562, 686}, {411.6, 588.4}},
        {16, 640, 700, {325, 500, 675}, {360, 500, 640}},
        {18, 300, 500, {320, 395, 465, 535, 605, 680}, {500}},
        {18, 500, 700, {295.4, 394.6, 500, 605.4, 704.6}, {428.6, 571.4}},
        {18, 700, 700, {314, 438, 562, 686}, {345, 500, 655}},
        {20, 500, 700, {248, 353, 451, 549, 647, 752}, {415, 585}},
        {20, 700, 700, {295.4, 394.6, 500, 605.4, 704.6}, {345, 500, 655}},
        {20, 900, 700, {347.07, 449.02, 550.98, 652.93}, {297.73, 432.58, 567.42, 702.27}},
        {22, 700, 700, {276.8, 369.8, 456.6, 543.4, 630.2, 723.2}, {345, 500, 655}},
        {22, 900, 700, {331.77, 413.34, 500, 586.66, 668.23}, {297.73, 432.58, 567.42, 702.27}},
        {24, 900, 700, {316.48, 392.95, 464.32, 535.68, 607.05, 683.52}, {297.73, 432.58, 567.42, 702.27}},
        {24, 1100, 700, {362.36, 429.1, 500, 570.9, 637.64}, {273.56, 383.35, 500, 616.65, 726.44}},
        {26, 900, 700, {308.83, 372.56, 436.28, 500, 563.72, 627.44, 691.17}, {297.73, 432.58, 567.42, 702.27}},
        {26, 1100, 700, {349.85, 412.41, 470.8, 529.2, 587.59, 650.15}, {273.56, 383.35, 500, 616.65, 726.44}},
        {28, 500, 700, {276.8, 369.8, 456.6, 543.4, 630.2, 723.2},
         {348.8, 411.8, 470.6, 529.4, 588.2, 651.2}},
        {32, 500, 700, {267.5, 345, 422.5, 500, 577.5, 655, 732.5},
         {342.5, 395, 447.5, 500, 552.5, 605, 657.5}},
        {36, 500, 900, {237.73, 312.57, 387.4, 462.24, 537.76, 612.6, 687.43, 762.27},
         {365.67, 404, 442.33, 480.66, 519.34, 557.67, 596, 634.33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nbar) + " bars, b " + std::to_string(c.ib) + ", h " +
                     std::to_string(c.ih));
        BPUTFIG1(1, c.nbar, c.ib, c.ih, 0);
        // The corners, 40 mm scaled inside the outline.
        const DrawItem* r = of(DrawKind::Rectangle)[0];
        // Past 740 mm the section is drawn 740 units at most, leaving room
        // for the labels (the scale 1000/(max + 100) past 800 mm drew it to
        // the labels).
        const int32_t most = std::max(c.ib, c.ih);
        // Example: 900 high gives s = 740/900 = 0.822 and a cover of 32.9; 500 high keeps s = 1
        // and a cover of 40.
        const double s = most > 740 ? 740.0 / most : 1.0;
        const double cover = 40 * s;
        // The expected set is built from the drawn outline, so only the layout is under test here,
        // and the drawing order is not checked.
        expectCentreSet(bars(), faceBars(r->x[0] + cover, r->x[1] - cover, r->y[0] + cover,
                                         r->y[1] - cover, c.heights, c.abscissae));
    }
}

TEST_F(Bputfig1Test, TwoBarsAtTheBottomCorners) {
    BPUTFIG1(1, 2, 300, 500, 0);
    // The two bars sit at the bottom corners only, left then right.
    expectCentres(bars(), {{390, 290}, {610, 290}});
}

// Every band of the layout table shows as many dots as bars; counts and
// widths outside the bands show the four corners, all inside the section.
TEST_F(Bputfig1Test, LayoutBandsShowTheirBarCount) {
    // shown is the number of dots expected: the full count inside a band of the table, otherwise
    // 4.
    struct Case { int32_t nbar, ib, ih; size_t shown; };
    const std::vector<Case> cases{
        {4, 300, 500, 4},    {5, 300, 500, 4},    {30, 300, 500, 4},   {34, 300, 500, 4},
        {40, 300, 500, 4},   {-2, 300, 500, 4},   {6, 300, 500, 6},    {6, 500, 300, 6},
        {6, 400, 400, 6},    {8, 200, 500, 8},    {8, 200, 100, 8},    {8, 300, 500, 8},
        {10, 200, 500, 10},  {10, 200, 100, 10},  {10, 300, 500, 10},  {10, 500, 300, 10},
        {12, 200, 500, 12},  {12, 250, 100, 12},  {12, 300, 500, 12},  {12, 500, 500, 12},
        {14, 200, 500, 4},   {14, 300, 500, 14},  {14, 500, 500, 14},  {16, 200, 500, 4},
        {16, 300, 500, 16},  {16, 600, 700, 16},  {16, 620, 700, 4},   {16, 640, 700, 16},
        {18, 250, 500, 4},   {18, 300, 500, 18},  {18, 500, 700, 18},  {18, 620, 700, 4},
        {18, 700, 700, 18},  {20, 400, 700, 4},   {20, 500, 700, 20},  {20, 610, 700, 4},
        {20, 700, 700, 20},  {20, 900, 700, 20},  {22, 620, 700, 4},   {22, 700, 700, 22},
        {22, 900, 700, 22},  {24, 800, 700, 4},   {24, 900, 700, 24},  {24, 1100, 700, 24},
        {26, 800, 700, 4},   {26, 900, 700, 26},  {26, 1100, 700, 26}, {28, 200, 700, 28},
        {28, 500, 700, 28},  {32, 500, 700, 32},  {36, 500, 900, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nbar) + " bars, b " + std::to_string(c.ib) + ", h " +
                     std::to_string(c.ih));
        BPUTFIG1(1, c.nbar, c.ib, c.ih, 0);
        // Being equal to bars().size(), the distinct count shows that no dot is drawn twice at one
        // place.
        EXPECT_EQ(distinctBars(), c.shown);
        EXPECT_EQ(bars().size(), c.shown);
        const DrawItem* r = of(DrawKind::Rectangle)[0];
        // Each dot centre must lie strictly inside the outline, whether the layout fell back to
        // the corners or not.
        for (const DrawItem* b : bars()) {
            EXPECT_GT(b->x[0], r->x[0]);
            EXPECT_LT(b->x[0], r->x[1]);
            EXPECT_GT(b->y[0], r->y[0]);
            EXPECT_LT(b->y[0], r->y[1]);
        }
    }
}

TEST_F(Bputfig1Test, SpansOfTheFaces) {
    // 16 bars below 620: columns on the inner span; above 620: the full span.
    BPUTFIG1(1, 16, 600, 700, 0);
    // At 600 x 700 the outline spans 200..800 by 150..850. Bar 4, the first extra, sits on the
    // left column at 240, at 20% of the inner span: 150 + 40 + 0.2 x 620 = 314, the first height
    // in the layout table.
    expectCircle(bars()[4], 240, 150 + 40 + 0.2 * 620, 12);
    BPUTFIG1(1, 16, 640, 700, 0);
    // At 640 the outline spans 180..820, so the left column is at 220, and the bar sits at 25% of
    // the full 700 height: 150 + 175 = 325.
    expectCircle(bars()[4], 220, 150 + 0.25 * 700, 12);
    // Square with six bars: the two further bars at mid-height.
    BPUTFIG1(1, 6, 400, 400, 0);
    // The 400 x 400 outline spans 300..700: corners 40 inside, and the extras at height 500 on
    // each column.
    expectCentres(bars(), {{340, 340}, {340, 660}, {660, 340}, {660, 660}, {340, 500}, {660, 500}});
}

TEST_F(Bputfig1Test, ScaleAndCover) {
    BPUTFIG1(1, 4, 300, 900, 0);   // s = 740/900 (1000/1000 left no room for the width label)
    // 300 x 740/900 = 246.67 across, 500 ± 123.33; the 900 height becomes 740, 130..870.
    expectRectangle(of(DrawKind::Rectangle)[0], 376.67, 130, 623.33, 870);
    BPUTFIG1(1, 4, 300, 850, 0);   // s = 740/850 (1000/950 drew it larger than natural)
    const double s = 740.0 / 850;
    expectRectangle(of(DrawKind::Rectangle)[0], 500 - 150 * s, 500 - 425 * s, 500 + 150 * s,
                    500 + 425 * s);
    // The cover is scaled with the section, 40 x s, while the dot radius stays 12.
    expectCircle(bars()[0], 500 - 150 * s + 40 * s, 500 - 425 * s + 40 * s, 12);
}

TEST_F(Bputfig1Test, HollowRectangle) {
    // Kind 7 is drawn with two rectangles; with a wall of 0 the second spans the whole section.
    BPUTFIG1(7, 4, 600, 800, 0);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectRectangle(rects[1], 222.5, 130, 777.5, 870);   // 800 high: drawn at 0.925
    // The first rectangle is drawn unfilled.
    EXPECT_EQ(rects[0]->state.fillStyle, 0);

    // The same 212 both sets the wall and turns on the four axis arrows.
    BPUTFIG1(7, 4, 600, 800, 212);
    // Inner opening: (600 - 2 x 212) x 0.925 = 162.8 across and (800 - 2 x 212) x 0.925 = 347.8
    // up, centred on 500.
    rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectRectangle(rects[1], 418.6, 326.1, 581.4, 673.9);   // the wall 212 x 0.925
    EXPECT_EQ(of(DrawKind::Arrow).size(), 4u);
}

TEST_F(Bputfig1Test, RepeatedCallsDrawTheSamePicture) {
    // Twelve bars and a nonzero last argument, so labels, axes and extra bars all take part.
    BPUTFIG1(1, 12, 500, 600, 221);
    const std::vector<DrawItem> first = items();
    BPUTFIG1(1, 12, 500, 600, 221);
    // The same count after a second call shows the call replaces the canvas contents instead of
    // adding to them.
    ASSERT_EQ(items().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(items()[i].kind, first[i].kind);
        EXPECT_EQ(items()[i].x, first[i].x);
        EXPECT_EQ(items()[i].y, first[i].y);
    }
}

// ---- circular section with inner lines --------------------------------------

using CirclevTest = PreviewTest;

TEST_F(CirclevTest, SquarePattern) {
    // Radius 300 is drawn at scale 1; pattern 4 draws the square of inner lines.
    CIRCLEV(300, 4, 0);
    auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 8u);
    expectCircle(circles[0], 500, 500, 300);
    EXPECT_EQ(circles[0]->state.colour, 48);
    EXPECT_EQ(circles[0]->state.fillStyle, 0);
    // An inner circle at 0.85 x 300 = 255, in the same colour as the inner lines.
    expectCircle(circles[1], 500, 500, 255);
    EXPECT_EQ(circles[1]->state.colour, 160);
    auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // The square's sides run between 329.15 and 670.85: bottom, top, left, right in that order.
    expectLine(lines[0], 329.15, 329.15, 670.85, 329.15);
    expectLine(lines[1], 329.15, 670.85, 670.85, 670.85);
    expectLine(lines[2], 329.15, 329.15, 329.15, 670.85);
    expectLine(lines[3], 670.85, 329.15, 670.85, 670.85);
    EXPECT_EQ(lines[0]->state.colour, 160);
    // The diameter label stands at x 650, right of centre, unlike the centred labels of the other
    // sections.
    expectAt(text("300"), 650, 70);
    // The bar dots here have radius 15, so bars(15) is needed to tell them from the two rings.
    expectCentres(bars(15), {{500, 320}, {500, 695}, {318.1, 620}, {318.1, 395},
                             {681.9, 620}, {681.9, 395}}, 0.1);
    EXPECT_EQ(bars(15)[0]->state.fillStyle, 3);
    EXPECT_EQ(bars(15)[0]->state.colour, 32);
    // The shared state is back to fill style 1 and colour 48 after the call.
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 1);
    EXPECT_EQ(tk::model().graphicsState().colour, 48);
}

TEST_F(CirclevTest, ScaleAbove400) {
    // Up to 400 the circle is drawn at its own size.
    CIRCLEV(400, 0, 0);
    expectCircle(of(DrawKind::Circle)[0], 500, 500, 400);
    CIRCLEV(600, 0, 0);
    // Above 400 the scale here is 400/700, so 600 becomes 342.86.
    expectCircle(of(DrawKind::Circle)[0], 500, 500, 600 * 400.0 / 700);
}

TEST_F(CirclevTest, PatternsByNumber) {
    struct Case { int32_t kpat; size_t lines; };
    // Patterns 3, 4, 5 and 7 draw 2, 4, 6 and 6 lines; 0, 1, 2 and negative numbers draw none. The
    // two rings, six dots and label are drawn in every case.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {2, 0}, {-3, 0}, {3, 2}, {4, 4}, {5, 6}, {7, 6}}) {
        SCOPED_TRACE(c.kpat);
        CIRCLEV(300, c.kpat, 0);
        EXPECT_EQ(of(DrawKind::Line).size(), c.lines);
        EXPECT_EQ(of(DrawKind::Circle).size(), 8u);
        EXPECT_EQ(texts(), std::vector<std::string>{"300"});
    }
    CIRCLEV(300, 5, 0);
    auto lines = of(DrawKind::Line);
    // The cross ends on the inner circle.
    expectLine(lines[0], 319.72, 319.72, 680.29, 680.29);
    EXPECT_NEAR(std::hypot(lines[0]->x[1] - 500, lines[0]->y[1] - 500), 255, 0.1);
    expectLine(lines[1], 319.72, 680.29, 680.29, 319.72);
    // The other four lines form a diamond whose top, bottom and right corners, 255 from the
    // centre, lie on the inner circle, with the left corner at 258.42.
    expectLine(lines[2], 258.42, 500, 500, 245);
    expectLine(lines[3], 258.42, 500, 500, 755);
    expectLine(lines[4], 500, 755, 755, 500);
    expectLine(lines[5], 500, 245, 755, 500);
}

}  // namespace
}  // namespace woj::test
