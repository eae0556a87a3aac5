// Rectangular, T and I section outline.
#include <cmath>
#include <limits>

#include "preview/preview.h"
#include "tests/preview/canvas.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using Points = std::vector<std::pair<double, double>>;

struct OutlineCase {
    const char* name;
    int32_t ib, ih;
    float bf, hf, bfp, hfp;
    Points points;
};

class FigioTest : public PreviewTest {
protected:
    const DrawItem* polygon() const {
        auto p = of(DrawKind::Polygon);
        return p.size() == 1 ? p[0] : nullptr;
    }
    void expectOutline(const Points& pts, double tol = kTol) {
        const DrawItem* p = polygon();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->x.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            SCOPED_TRACE("point " + std::to_string(i + 1));
            EXPECT_NEAR(p->x[i], pts[i].first, tol);
            EXPECT_NEAR(p->y[i], pts[i].second, tol);
        }
    }
};

TEST_F(FigioTest, OutlinePointsForEachShape) {
    const std::vector<OutlineCase> cases{
        {"T section, measure exactly 800", 200, 500, 0, 0, 600, 100,
         {{200, 750}, {800, 750}, {800, 650}, {600, 650}, {600, 250}, {600, 250},
          {600, 250}, {400, 250}, {400, 250}, {400, 250}, {400, 650}, {200, 650}}},
        {"no flanges: rectangle of 12 points", 300, 500, 0, 0, 0, 0,
         {{350, 750}, {650, 750}, {650, 750}, {650, 750}, {650, 250}, {650, 250},
          {650, 250}, {350, 250}, {350, 250}, {350, 250}, {350, 750}, {350, 750}}},
        {"top flange narrower than the web is dropped", 200, 500, 0, 0, 150, 100,
         {{400, 750}, {600, 750}, {600, 750}, {600, 750}, {600, 250}, {600, 250},
          {600, 250}, {400, 250}, {400, 250}, {400, 250}, {400, 750}, {400, 750}}},
        {"flanges filling the height share it", 200, 500, 400, 300, 600, 300,
         {{200, 750}, {800, 750}, {800, 500}, {600, 500}, {600, 500}, {700, 500},
          {700, 250}, {300, 250}, {300, 500}, {400, 500}, {400, 500}, {200, 500}}},
        // IB + BF = 900 scales by 1000/1100 though the drawn width is 600.
        {"inverted T scaled by web plus flange", 300, 500, 600, 100, 0, 0,
         {{363.64, 727.27}, {636.36, 727.27}, {636.36, 727.27}, {636.36, 727.27},
          {636.36, 363.64}, {772.73, 363.64}, {772.73, 272.73}, {227.27, 272.73},
          {227.27, 363.64}, {363.64, 363.64}, {363.64, 727.27}, {363.64, 727.27}}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        FIGIO(13, 0, c.ib, c.ih, c.bf, c.hf, c.bfp, c.hfp, 0.0f);
        expectOutline(c.points);
    }
}

TEST_F(FigioTest, TSectionLabelsAndState) {
    FIGIO(13, 0, 200, 500, 0.0f, 0.0f, 600.0f, 100.0f, 0.0f);
    ASSERT_EQ(items().size(), 3u);   // the outline and the two sizes, nothing else
    EXPECT_EQ(items()[0].kind, DrawKind::Polygon);
    ASSERT_EQ(texts(), (std::vector<std::string>{"200", "500"}));
    expectAt(text("200"), 500, 170);
    const DrawItem& h = text("500");
    expectAt(h, 900, 460);
    EXPECT_EQ(h.state.justify, 1);
    EXPECT_EQ(h.state.textAngle, 90.0);
    EXPECT_EQ(h.state.colour, 32);
    EXPECT_DOUBLE_EQ(h.state.charWidth, 0.05);
    EXPECT_DOUBLE_EQ(h.state.charHeight, 0.11);
    EXPECT_EQ(h.state.fontFamily, 102);

    const DrawItem* p = polygon();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->state.colour, 223);
    EXPECT_EQ(p->state.lineStyle, 0);
    EXPECT_EQ(p->state.lineThickness, 2);
    EXPECT_EQ(p->units.right, 1000.0);
    EXPECT_EQ(p->units.top, 1000.0);
    EXPECT_EQ(p->state.plotPosition[0], 0.05);

    const tk::GraphicsState& s = tk::model().graphicsState();
    EXPECT_EQ(s.colour, 32);
    EXPECT_EQ(s.justify, 1);
    EXPECT_EQ(s.textAngle, 0.0);
}

// A tall section: the scale 1000/1100 would draw it 818 high, reaching the
// foot of the area, and the width label went to a fixed point (700, 70) on
// the outline's corner. It is drawn 740 high (S = 740/900, C = 32.9),
// leaving the label its room under it: its ink (88 high) 30 clear of the
// outline and 12 of the foot.
TEST_F(FigioTest, TallSectionKeepsItsLabelsClearOfTheOutline) {
    FIGIO(13, 0, 300, 900, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    expectOutline({{376.67, 870}, {623.33, 870}, {623.33, 870}, {623.33, 870},
                   {623.33, 130}, {623.33, 130}, {623.33, 130}, {376.67, 130},
                   {376.67, 130}, {376.67, 130}, {376.67, 870}, {376.67, 870}});
    expectAt(text("300"), 500, 56);
    expectAt(text("900"), 900, 467.11);
    // 600 x 800: drawn at 0.925 (C = 37), the label under it as well, not on
    // its corner; the height label at 900 is clear of the right edge (777.5).
    FIGIO(13, 0, 600, 800, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    expectAt(text("600"), 500, 56);
    expectAt(text("800"), 900, 463);
    // 1000 x 1200 at 740/1200 (1000/1400 drew it 857 high), 617 wide: right
    // edge 808, its label 808 + 30 + 44 = 882 < 900 stays.
    FIGIO(13, 0, 1000, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    expectAt(text("1000"), 500, 56);
    expectAt(text("1200"), 900, 475.33);
    // A flange 2000 wide on a 300 web, 1200 high: 1000/2500 would draw it
    // 800 wide; at 0.37 it reaches 870, and the height label stands 30 + 44
    // right of it (C = 14.8).
    FIGIO(13, 0, 300, 1200, 0.0f, 0.0f, 2000.0f, 150.0f, 0.0f);
    expectAt(text("1200"), 944, 485.2);
}

TEST_F(FigioTest, ScaleStartsJustAbove800) {
    FIGIO(13, 0, 300, 500, 0.0f, 0.0f, 500.0f, 0.0f, 0.0f);   // IB + BFP = 800
    EXPECT_NEAR(polygon()->y[0], 750.0, 0.01);
    FIGIO(13, 0, 300, 500, 0.0f, 0.0f, 500.5f, 0.0f, 0.0f);   // 800.5: S = 1000/1000.5
    EXPECT_NEAR(polygon()->y[0], 500.0 + 250.0 * 1000.0 / 1000.5, 0.01);
}

TEST_F(FigioTest, FillVariants) {
    // Zero: the polygon takes the fill style in force, and leaves it.
    IGrFillStyle(4, 1, 1);
    FIGIO(13, 0, 300, 500, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(polygon()->state.fillStyle, 4);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 4);

    // Negative: a hollow outline.
    FIGIO(13, -1, 300, 500, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(polygon()->state.fillStyle, 0);
    EXPECT_EQ(polygon()->state.fillDensity, 2);
    EXPECT_TRUE(bars().empty());

    // Positive: four corner bars at the inset, then the outline style.
    IGrFillStyle(4, 1, 1);
    FIGIO(13, 1, 300, 500, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(polygon()->state.fillStyle, 4);
    expectCentres(bars(), {{390, 290}, {390, 710}, {610, 290}, {610, 710}});
    for (const DrawItem* b : bars()) {
        EXPECT_EQ(b->state.fillStyle, 3);
        EXPECT_EQ(b->state.colour, 32);
    }
    EXPECT_EQ(tk::model().graphicsState().fillStyle, 0);
}

TEST_F(FigioTest, ExtensionAboveTheSection) {
    // IH < HX: the section and extension are centred together.
    FIGIO(13, 0, 250, 300, 0.0f, 0.0f, 0.0f, 0.0f, 500.0f);
    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectRectangle(rects[0], 375, 550, 625, 750);
    EXPECT_EQ(rects[0]->state.lineStyle, 2);
    EXPECT_EQ(rects[0]->state.colour, 223);
    EXPECT_NEAR(polygon()->y[7], 250.0, kTol);
    ASSERT_EQ(texts(), (std::vector<std::string>{"250", "300", "200"}));
    const DrawItem& ext = text("200");
    expectAt(ext, 850, 660);
    EXPECT_EQ(ext.state.textAngle, 90.0);
    EXPECT_EQ(tk::model().graphicsState().lineStyle, 0);

    FIGIO(13, 0, 250, 300, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);   // not above 1
    EXPECT_TRUE(of(DrawKind::Rectangle).empty());
    EXPECT_EQ(texts().size(), 2u);
}

// An extension that is no number is none (the section alone); an infinite
// one (typed "inf") cannot be drawn: the preview stays empty, with no
// undefined conversion and no label in asterisks.
TEST_F(FigioTest, NonFiniteExtensionNeverConvertsUndefined) {
    FIGIO(13, 0, 250, 300, 0.0f, 0.0f, 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(of(DrawKind::Rectangle).empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"250", "300"}));
    FIGIO(13, 0, 250, 300, 0.0f, 0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(items().empty());
}

TEST_F(FigioTest, RedrawReplacesThePicture) {
    FIGIO(13, 1, 300, 500, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    const size_t first = items().size();
    FIGIO(13, 1, 300, 500, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(items().size(), first);
}

}  // namespace
}  // namespace woj::test
