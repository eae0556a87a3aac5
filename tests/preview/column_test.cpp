// Column section with its bar-count list.
#include "preview/preview.h"
#include "tests/preview/canvas.h"

namespace woj::test {
namespace {

// Widths and heights of up to three parts, given to PUTFIG1 in this order. A rectangle reads only
// b1 and h1, as kRect's 400 x 600 outline shows.
struct Dims {
    float b1, h1, b2, h2, b3, h3;
};
const Dims kRect{400, 600, 0, 0, 0, 0};
// kL and kT hold the same sizes. The kind passed with them decides the shape: part 2 is flush left
// for L and centred for T.
const Dims kL{600, 300, 300, 400, 0, 0};
const Dims kT{600, 300, 300, 400, 0, 0};
// The cross puts a 600 x 300 part between two 300 x 200 parts, which CrossShape finds stacked at y
// 200..400, 400..700 and 700..900.
const Dims kCross{300, 200, 600, 300, 300, 200};

class ColumnTest : public PreviewTest {
protected:
    // Passes KFIG, KSEC and NBAR unchanged and the six sizes in part order. Tests call it again
    // and again and check only the items of the latest figure.
    void draw(int32_t kfig, int32_t ksec, int32_t nbar, const Dims& d) {
        PUTFIG1(kfig, ksec, nbar, d.b1, d.h1, d.b2, d.h2, d.b3, d.h3);
    }
    // True only when the draw neither filled nor selected anything in the bar-count list. It can
    // only judge one draw if the field was fresh before it, which is why TShape calls SetUp first.
    bool listUntouched() const { return countList().entries.empty() && countList().selected == 0; }
    // Returns the entry under the 1-based selection. A selection of 0, or one past the list, gives
    // "", so a kind that lists nothing reads as empty.
    std::string selectedCount() const {
        const tk::Field& f = countList();
        if (f.selected < 1 || f.selected > static_cast<int32_t>(f.entries.size())) return "";
        return f.entries[f.selected - 1];
    }
};

TEST_F(ColumnTest, RectangleWithEightBars) {
    // KFIG 2 fills the list. Sizes of 400 x 600 stay unscaled, giving the outline
    // (200,200)-(600,800) with corner bars 40 inside each face.
    draw(2, 0, 8, kRect);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectRectangle(rects[0], 200, 200, 600, 800);
    EXPECT_EQ(rects[0]->state.colour, 48);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_EQ(rects[0]->state.fillAngle, 1);
    // The order is: four corners, then the pair at mid-height y 500, then the pair at mid-width x
    // 400.
    expectCentres(bars(), {{240, 240}, {240, 760}, {560, 240}, {560, 760},
                           {240, 500}, {560, 500}, {400, 240}, {400, 760}});
    EXPECT_EQ(bars()[0]->state.colour, 32);
    EXPECT_EQ(bars()[0]->state.fillStyle, 3);
    ASSERT_EQ(texts(), (std::vector<std::string>{"b1", "h1"}));
    // Labels sit 50 outside the outline: b1 under its centre at (400, 150), h1 left of its middle
    // at (150, 500).
    expectAt(text("b1"), 400, 150);
    expectAt(text("h1"), 150, 500);
    EXPECT_DOUBLE_EQ(text("b1").state.charWidth, 0.03);
    EXPECT_DOUBLE_EQ(text("b1").state.charHeight, 0.09);

    const tk::Field& list = countList();
    // Fifteen counts: 4 to 28 in steps of 2, then 32 and 36, each right-aligned in three
    // characters. 8 is the third, so selected is 3.
    ASSERT_EQ(list.entries.size(), 15u);
    EXPECT_EQ(list.entries.front(), "  4");
    EXPECT_EQ(list.entries.back(), " 36");
    EXPECT_EQ(list.selected, 3);
    EXPECT_EQ(selectedCount(), "  8");
}

TEST_F(ColumnTest, RectangleScale) {
    // The scale is 1000/(max(B1, H1) + 200), here 1000/1200. The 1000 width becomes 833.33
    // starting at 83.33, and the bars sit 40*s = 33.33 inside.
    draw(1, 0, 4, {1000, 500, 0, 0, 0, 0});   // s = 1000/1200
    expectRectangle(of(DrawKind::Rectangle)[0], 83.33, 83.33, 916.67, 500);
    expectCentres(bars(), {{116.67, 116.67}, {116.67, 466.67}, {883.33, 116.67}, {883.33, 466.67}});
    EXPECT_EQ(bars()[0]->radius, 12.0);

    // Once scaled, the right edge is 100*s + B1*s. With 800 nothing scales and the edge stays at
    // 1000. 800.5 gives s = 1000/1000.5. In the third case only H2 pushes past 800, and s =
    // 1000/(400 + 200) exceeds 1, so B1 = 300 spans 500 from 166.67.
    struct Case { Dims d; double right; };
    const std::vector<Case> cases{
        {{800, 400, 0, 400, 0, 0}, 1000},                              // both exactly 800
        {{800.5f, 400, 0, 0, 0, 0}, 100 * 1000 / 1000.5 + 800.5 * 1000 / 1000.5},
        // H2 enters the test though the rectangle is measured by B1 and H1:
        // s = 1000/600 brings the rectangle inside, enlarged.
        {{300, 400, 0, 400.5f, 0, 0}, 1000.0 / 6 + 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        draw(1, 0, 4, c.d);
        EXPECT_NEAR(of(DrawKind::Rectangle)[0]->x[1], c.right, kTol);
    }
}

TEST_F(ColumnTest, RectangleBarCounts) {
    // Each case gives the kind, the requested count, the distinct bars expected and the selected
    // entry text.
    struct Case { int32_t kfig, nbar; size_t shown; const char* selected; };
    const std::vector<Case> cases{
        {2, 4, 4, "  4"},   {2, 6, 6, "  6"},   {2, 10, 10, " 10"}, {2, 12, 12, " 12"},
        {2, 14, 14, " 14"}, {2, 16, 16, " 16"}, {2, 18, 18, " 18"}, {2, 20, 20, " 20"},
        {2, 22, 22, " 22"}, {2, 24, 24, " 24"}, {2, 26, 26, " 26"}, {2, 28, 28, " 28"},
        {2, 32, 32, " 32"}, {2, 36, 36, " 36"}, {2, 30, 4, "  4"},  {2, 0, 4, "  4"},
        {1, 16, 16, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nbar);
        SetUp();   // a fresh list field for each case
        // Counts off the list (30 and 0) fall back to 4 bars and the first entry. KFIG 1 draws all
        // 16 but lists nothing, so its selected text is "".
        draw(c.kfig, 0, c.nbar, {600, 800, 0, 0, 0, 0});
        EXPECT_EQ(distinctBars(), c.shown);
        EXPECT_EQ(selectedCount(), c.selected);
        // Only kinds other than KFIG 2 must leave the list empty and unselected.
        if (c.kfig != 2) {
            EXPECT_TRUE(listUntouched());
        }
    }
}

// The rectangle's further bars at their positions: on the span between the
// corner bars, except the side bars of 14 and 16, at the quarter points of
// the whole height.
TEST_F(ColumnTest, RectangleBarPositions) {
    // heights are the centres added on the two side faces and abscissae those on the top and
    // bottom faces. Both go to faceBars with the corner-bar lines x 240/760 and y 240/960.
    struct Case { int32_t nbar; std::vector<double> heights, abscissae; };
    const std::vector<Case> cases{
        {6, {600}, {}},
        {8, {600}, {500}},
        {10, {477.6, 722.4}, {500}},
        {12, {477.6, 722.4}, {411.6, 588.4}},
        {14, {400, 600, 800}, {411.6, 588.4}},
        {16, {400, 600, 800}, {370, 500, 630}},
        {18, {384, 528, 672, 816}, {370, 500, 630}},
        {20, {384, 528, 672, 816}, {344, 448, 552, 656}},
        {22, {362.4, 477.6, 600, 722.4, 837.6}, {344, 448, 552, 656}},
        {24, {362.4, 477.6, 600, 722.4, 837.6}, {328.4, 411.6, 500, 588.4, 671.6}},
        {26, {340.8, 448.8, 549.6, 650.4, 751.2, 859.2}, {328.4, 411.6, 500, 588.4, 671.6}},
        {28, {340.8, 448.8, 549.6, 650.4, 751.2, 859.2}, {312.8, 390.8, 463.6, 536.4, 609.2, 687.2}},
        {32, {330, 420, 510, 600, 690, 780, 870}, {305, 370, 435, 500, 565, 630, 695}},
        {36, {319.92, 399.84, 479.76, 559.68, 640.32, 720.24, 800.16, 880.08},
         {297.72, 355.44, 413.16, 470.88, 529.12, 586.84, 644.56, 702.28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nbar);
        draw(2, 0, c.nbar, {600, 800, 0, 0, 0, 0});   // from (200, 200) to (800, 1000)
        // With 8 bars, 600 is the middle of 240..960. With 14, the heights 400, 600 and 800 divide
        // 200..1000, not 240..960, which would give 420, 600 and 780.
        expectCentreSet(bars(), faceBars(240, 760, 240, 960, c.heights, c.abscissae));
    }
}

// The composite kinds with every group they have, in the order drawn:
// base bars, then the groups as the count calls for them.
TEST_F(ColumnTest, CompositeBarPositions) {
    // 14 is the largest L count, so every group appears. The first four centres are part 1's
    // corner bars, 40 inside the 200..800 by 200..500 outline.
    draw(1, 1, 14, kL);   // groups A and B
    expectCentres(bars(), {{240, 240}, {240, 460}, {760, 240}, {760, 460}, {240, 860}, {460, 860},
                           {460, 460}, {460, 240},
                           {350, 860}, {760, 350},
                           {240, 800}, {460, 800}, {700, 240}, {700, 460}});

    // 19 is the largest T count (10 to 19), so every group appears. KFIG 2 adds the junction bars
    // beside the corners.
    draw(2, 2, 19, kT);   // junction bars (KFIG 2), groups M and N
    expectCentres(bars(), {{240, 240}, {240, 460}, {760, 240}, {760, 460}, {390, 240}, {610, 240},
                           {390, 860}, {610, 860},
                           {390, 460}, {610, 460},
                           {240, 350}, {760, 350}, {500, 860},
                           {300, 240}, {300, 460}, {700, 240}, {700, 460}, {390, 800}, {610, 800}});
    // Every bar of the last draw, whatever its group, shares colour 32 and fill style 3.
    for (const DrawItem* b : bars()) {
        EXPECT_EQ(b->state.colour, 32);
        EXPECT_EQ(b->state.fillStyle, 3);
    }
    // Twelve texts: the four size labels first, then eight more.
    const std::vector<std::string> t = texts();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4),
              (std::vector<std::string>{"b1", "h1", "b2", "h2"}));
    expectAt(text("b1"), 495, 150);
    expectAt(text("h1"), 150, 295);
    expectAt(text("b2"), 495, 850);
    expectAt(text("h2"), 150, 595);
    EXPECT_EQ(text("b1").state.colour, 32);

    // 24 is the largest cross count. Here b2 and h2 move to the middle part (y 495), while b3 and
    // h3 take part 3's place.
    draw(2, 3, 24, kCross);   // junction bars (KFIG 2), groups P and Q
    expectCentres(bars(), {{390, 240}, {610, 240}, {240, 440}, {240, 660}, {390, 860}, {610, 860},
                           {760, 440}, {760, 660},
                           {390, 440}, {610, 440}, {390, 660}, {610, 660},
                           {500, 240}, {240, 550}, {500, 860}, {760, 550},
                           {390, 300}, {610, 300}, {300, 440}, {700, 440}, {390, 800}, {610, 800},
                           {300, 660}, {700, 660}});
    expectAt(text("b2"), 495, 495);
    expectAt(text("h2"), 150, 495);
    expectAt(text("b3"), 495, 850);
    expectAt(text("h3"), 150, 695);

    // Kind 4 draws fixed rectangles whatever the sizes (see ZShapeIsFixed), so its inner rectangle
    // lands at 400..600. 18 is its largest count.
    draw(1, 4, 18, kRect);   // groups V and W
    expectCentres(bars(), {{750, 250}, {750, 350}, {450, 250}, {450, 350}, {550, 250}, {550, 350},
                           {250, 650}, {250, 750}, {450, 650}, {450, 750}, {550, 650}, {550, 750},
                           {750, 300}, {250, 700},
                           {700, 250}, {700, 350}, {300, 650}, {300, 750}});
    EXPECT_EQ(texts(), (std::vector<std::string>{"b1", "h1", "b2", "h2", "b3", "h3"}));
    expectAt(text("b1"), 595, 150);
    expectAt(text("b3"), 395, 850);
    expectRectangle(of(DrawKind::Rectangle)[1], 400, 400, 600, 600);
}

TEST_F(ColumnTest, LShape) {
    for (auto [nbar, shown, entry] : std::vector<std::tuple<int32_t, size_t, int32_t>>{
             {8, 8, 1}, {10, 10, 2}, {12, 12, 3}, {14, 14, 4}, {9, 8, 1}}) {
        SCOPED_TRACE(nbar);
        // Unlike the rectangle, L fills the list under KFIG 1. A count of 9, off the list, draws 8
        // bars and selects entry 1.
        draw(1, 1, nbar, kL);   // the list whatever KFIG
        EXPECT_EQ(distinctBars(), shown);
        EXPECT_EQ(countList().entries, (std::vector<std::string>{"  8", " 10", " 12", " 14"}));
        EXPECT_EQ(countList().selected, entry);
    }
    auto rects = of(DrawKind::Rectangle);
    // Checked on the last draw, NBAR 9. Part 2 spans 300 from x 200, up to 900.
    expectRectangle(rects[1], 200, 500, 500, 900);   // flush with the left face
    EXPECT_EQ(texts(), (std::vector<std::string>{"b1", "h1", "b2", "h2"}));
    expectAt(text("b2"), 295, 850);
}

TEST_F(ColumnTest, TShape) {
    struct Case { int32_t nbar; size_t shown; int32_t entry; };
    // Counts between entries draw the lower entry's bars (11 and 12 give 10, 15 gives 13). Yet 12
    // and 15 select entry 2, while 11 selects entry 1.
    for (const Case& c : std::vector<Case>{{10, 10, 1}, {12, 10, 2}, {13, 13, 2}, {15, 13, 2},
                                           {16, 16, 3}, {19, 19, 4}, {11, 10, 1}}) {
        SCOPED_TRACE(c.nbar);
        draw(2, 2, c.nbar, kT);
        EXPECT_EQ(distinctBars(), c.shown);
        EXPECT_EQ(countList().entries, (std::vector<std::string>{" 10", " 13", " 16", " 19"}));
        EXPECT_EQ(countList().selected, c.entry);
    }
    // Part 2 centred on part 1; the base bars numbered beside them.
    draw(2, 2, 10, kT);
    // Part 2, 300 wide, is centred on part 1's 200..800, so it spans 350..650.
    expectRectangle(of(DrawKind::Rectangle)[1], 350, 500, 650, 900);
    const std::vector<std::string> t = texts();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 4, t.end()),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // Number 1 sits 40 right of the bar at (240,240), and number 8 40 right of the bar at
    // (610,860).
    expectAt(text("1"), 280, 240);
    expectAt(text("8"), 650, 860);

    // Clears the list filled by the KFIG 2 draws, so listUntouched judges this draw alone.
    SetUp();
    draw(1, 2, 12, kT);   // no list, no junction bars before the numbers
    EXPECT_TRUE(listUntouched());
    EXPECT_EQ(distinctBars(), 10u);
    // The total equals the distinct count, so no bar is drawn twice.
    EXPECT_EQ(bars().size(), 10u);
}

TEST_F(ColumnTest, CrossShape) {
    // For the cross, KFIG 1 draws 8 bars and KFIG 5 draws 16, and neither touches the list. KFIG 2
    // lists 12 to 24 and selects by count.
    draw(1, 3, 16, kCross);
    EXPECT_EQ(distinctBars(), 8u);
    EXPECT_TRUE(listUntouched());
    draw(5, 3, 16, kCross);
    EXPECT_EQ(distinctBars(), 16u);
    EXPECT_TRUE(listUntouched());
    draw(2, 3, 16, kCross);
    EXPECT_EQ(distinctBars(), 16u);
    EXPECT_EQ(countList().entries, (std::vector<std::string>{" 12", " 16", " 20", " 24"}));
    EXPECT_EQ(countList().selected, 2);
    draw(2, 3, 20, kCross);
    EXPECT_EQ(distinctBars(), 20u);
    EXPECT_EQ(countList().selected, 3);
    draw(2, 3, 24, kCross);
    EXPECT_EQ(distinctBars(), 24u);
    EXPECT_EQ(countList().selected, 4);

    // From the last draw: three stacked parts, the middle one 600 wide over 200..800.
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    expectRectangle(rects[0], 350, 200, 650, 400);
    expectRectangle(rects[1], 200, 400, 800, 700);
    expectRectangle(rects[2], 350, 700, 650, 900);
    EXPECT_EQ(texts(), (std::vector<std::string>{"b1", "h1", "b2", "h2", "b3", "h3"}));
}

TEST_F(ColumnTest, AliasKindsDrawAlike) {
    // Kind 12 must match 2 and kind 13 must match 3, item for item in position and text.
    for (auto [kind, alias, dims] : std::vector<std::tuple<int32_t, int32_t, Dims>>{{2, 12, kT}, {3, 13, kCross}}) {
        draw(2, kind, 16, dims);
        // A copy, because the next draw replaces the items.
        const std::vector<DrawItem> first = items();
        draw(2, alias, 16, dims);
        ASSERT_EQ(items().size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(items()[i].x, first[i].x);
            EXPECT_EQ(items()[i].y, first[i].y);
            EXPECT_EQ(items()[i].text, first[i].text);
        }
    }
}

TEST_F(ColumnTest, ZShapeIsFixed) {
    for (auto [nbar, shown, entry] : std::vector<std::tuple<int32_t, size_t, int32_t>>{
             {12, 12, 1}, {14, 14, 2}, {16, 16, 3}, {18, 18, 4}, {20, 12, 1}}) {
        SCOPED_TRACE(nbar);
        // The sizes are ignored: both outer rectangles keep fixed places with no scaling. A count
        // of 20, off the list, draws 12 and selects entry 1.
        draw(1, 4, nbar, {2000, 3000, 5, 5, 5, 5});
        EXPECT_EQ(distinctBars(), shown);
        EXPECT_EQ(countList().selected, entry);
        EXPECT_EQ(countList().entries, (std::vector<std::string>{" 12", " 14", " 16", " 18"}));
        auto rects = of(DrawKind::Rectangle);
        ASSERT_EQ(rects.size(), 3u);
        expectRectangle(rects[0], 400, 200, 800, 400);
        expectRectangle(rects[2], 200, 600, 600, 800);
    }
}

TEST_F(ColumnTest, UnknownKindDrawsThePlaceholder) {
    // Kind 9 draws only the outline 200..800 and one text centred at (500,500), and leaves the
    // list empty.
    draw(2, 9, 12, kRect);
    ASSERT_EQ(items().size(), 2u);
    expectRectangle(&items()[0], 200, 200, 800, 800);
    EXPECT_EQ(items()[1].text, "缺省状态");
    expectAt(items()[1], 500, 500);
    EXPECT_EQ(items()[1].state.colour, 48);
    EXPECT_EQ(items()[1].state.fillStyle, 1);
    EXPECT_TRUE(listUntouched());
}

// A composite figure is measured by its widest part and its whole height:
// scaled, it is never enlarged and stays below the top and right edges.
TEST_F(ColumnTest, CompositeScaleKeepsTheFigureInside) {
    const std::vector<std::pair<int32_t, Dims>> cases{
        {2, {400, 300, 1200, 600, 0, 0}},
        {1, {900, 300, 300, 300, 0, 0}},
        {3, {300, 300, 1000, 300, 300, 300}},
        {2, {300, 200, 300, 200, 0, 500}},   // H3 alone sets off the test
    };
    for (const auto& [ksec, d] : cases) {
        SCOPED_TRACE(ksec);
        // Each rectangle's far corner, x[1] and y[1], must stay within 1000.
        draw(2, ksec, 0, d);
        for (const DrawItem* r : of(DrawKind::Rectangle)) {
            EXPECT_LE(r->x[1], 1000.0);
            EXPECT_LE(r->y[1], 1000.0);
        }
        // Corner bar of part 1 sits 40 mm, scaled, inside the faces: s <= 1.
        const DrawItem* first = bars()[0];
        const DrawItem* outline = of(DrawKind::Rectangle)[0];
        // The 1e-6 absorbs rounding when s is exactly 1.
        EXPECT_LE(first->y[0] - outline->y[0], 40.0 + 1e-6);
    }
}

}  // namespace
}  // namespace woj::test
