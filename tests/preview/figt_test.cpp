// T section and recessed rectangle in single lines.
#include "preview/preview.h"
#include "tests/preview/canvas.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using Segments = std::vector<std::array<double, 4>>;

// Fixture for FIGT, whose outlines come out as separate Line items.
class FigtTest : public PreviewTest {
protected:
    // Compares Line items in draw order against segments given as (x0, y0, x1, y1). The count is
    // asserted first, so a missing or extra line stops the test before indexing.
    void expectLines(const Segments& segs) {
        auto lines = of(DrawKind::Line);
        ASSERT_EQ(lines.size(), segs.size());
        for (size_t i = 0; i < segs.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            expectLine(lines[i], segs[i][0], segs[i][1], segs[i][2], segs[i][3]);
        }
    }
};

TEST_F(FigtTest, TSectionWithFourBars) {
    // KEYID 105, four bars, a 300 x 600 web under an 800 x 120 top. The largest size is 800, so
    // nothing scales: the web spans x 350..650 and y 200..800, the top spans 100..900 down to 680.
    FIGT(105, 4, 300, 600, 800, 120, 0.0f);
    ASSERT_EQ(items().size(), 14u);   // eight lines, two sizes, four bars
    EXPECT_EQ(texts(), (std::vector<std::string>{"300", "600"}));
    expectLines({{100, 800, 900, 800}, {900, 800, 900, 680}, {900, 680, 650, 680},
                 {650, 680, 650, 200}, {350, 200, 650, 200}, {350, 680, 350, 200},
                 {350, 680, 100, 680}, {100, 680, 100, 800}});
    for (const DrawItem* l : of(DrawKind::Line)) {
        EXPECT_EQ(l->state.colour, 160);
        EXPECT_EQ(l->state.lineThickness, 2);
    }
    // Bars sit 40 inside the web corners. The top pair at y 760 lies within the flange.
    expectCentres(bars(), {{390, 240}, {610, 240}, {390, 760}, {610, 760}});
    EXPECT_EQ(bars()[0]->state.fillStyle, 3);
    expectAt(text("300"), 800, 70);
    expectAt(text("600"), 850, 500);
    EXPECT_EQ(text("600").state.textAngle, 90.0);
    // After drawing, colour 32, angle 0 and the bars' fill 3 stay in force.
    const tk::GraphicsState& s = tk::model().graphicsState();
    EXPECT_EQ(s.colour, 32);
    EXPECT_EQ(s.textAngle, 0.0);
    EXPECT_EQ(s.fillStyle, 3);
}

TEST_F(FigtTest, RecessedOutline) {
    // A 400 x 600 outline with a notch 200 wide and 100 deep centred in its top edge (400..600,
    // 700..800).
    FIGT(107, 4, 400, 600, 200, 100, 0.0f);
    expectLines({{600, 800, 700, 800}, {700, 800, 700, 200}, {300, 200, 700, 200},
                 {300, 800, 300, 200}, {300, 800, 400, 800}, {400, 800, 400, 700},
                 {400, 700, 600, 700}, {600, 800, 600, 700}});
    // NBAR never brings the top pair of the recessed beam.
    expectCentres(bars(), {{340, 240}, {660, 240}});
}

TEST_F(FigtTest, ScaleFollowsTheLargestSize) {
    struct Case { int32_t ib, ih, bf; double labelX, bottom; };
    // Once IH passes 800, s = 1000/(IH + 100), so 850 enlarges and 900 gives 1. The label x is 500
    // + IB*s and the bottom is 500 - IH*s/2. In the last case the largest size, BF 800, leaves the
    // figure unscaled.
    const std::vector<Case> cases{
        {300, 850, 0, 500 + 300 * 1000.0 / 950, 500 - 425 * 1000.0 / 950},   // enlarged
        {300, 900, 0, 800, 50},                                              // 1000/1000
        {400, 1000, 0, 500 + 400 * 1000.0 / 1100, 500 - 500 * 1000.0 / 1100},
        {300, 600, 800, 800, 200},                                           // 800: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ih);
        FIGT(105, 0, c.ib, c.ih, c.bf, 100, 0.0f);
        const auto lines = of(DrawKind::Line);
        ASSERT_EQ(lines.size(), 8u);
        // lines[4] is the bottom edge of the web.
        EXPECT_NEAR(lines[4]->y[0], c.bottom, kTol);
        expectAt(*of(DrawKind::Text)[0], c.labelX, 70);
    }
}

TEST_F(FigtTest, NoTopPartIsAPlainRectangle) {
    // With BF and HF at zero, the top collapses to zero-length segments at (500,800), which keeps
    // eight lines.
    FIGT(105, 0, 300, 600, 0, 0, 0.0f);
    expectLines({{500, 800, 500, 800}, {500, 800, 500, 800}, {500, 800, 650, 800},
                 {650, 800, 650, 200}, {350, 200, 650, 200}, {350, 800, 350, 200},
                 {350, 800, 500, 800}, {500, 800, 500, 800}});
}

TEST_F(FigtTest, BarsByCountAndCompressionSteel) {
    struct Case { const char* name; int32_t keyid, nbar; float xf; size_t bars; bool top; int32_t fill; };
    // fill: the style of the bars (4 is the one in force before the call).
    const std::vector<Case> cases{
        {"T, no bars, fill untouched", 105, 0, 0.0f, 0, false, 4},
        {"T, two bars", 105, 2, 0.0f, 2, false, 3},
        {"T, three brings the top pair", 105, 3, 0.0f, 4, true, 3},
        {"T ignores XF", 105, 0, 50.0f, 0, false, 4},
        {"recessed, top pair by XF alone", 107, 0, 50.0f, 2, true, 4},
        {"recessed, NBAR 4 without XF", 108, 4, 0.0f, 2, false, 3},
        {"recessed, XF at the threshold", 108, 0, 0.01f, 0, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets fill 4 before each case. Where no bar is drawn it must survive; where bars use 3,
        // style 3 replaced it.
        IGrFillStyle(4, 1, 1);
        FIGT(c.keyid, c.nbar, 300, 600, 200, 100, c.xf);
        auto b = bars();
        ASSERT_EQ(b.size(), c.bars);
        if (c.bars == 0) {
            EXPECT_EQ(tk::model().graphicsState().fillStyle, 4);
            continue;
        }
        EXPECT_EQ(b[0]->state.fillStyle, c.fill);
        // The web spans 200..800 and bars sit 40 in, so a last bar at y 760 means the top pair was
        // drawn, and 240 means only the bottom pair.
        EXPECT_NEAR(b.back()->y[0], c.top ? 760.0 : 240.0, kTol);
    }
}

}  // namespace
}  // namespace woj::test
