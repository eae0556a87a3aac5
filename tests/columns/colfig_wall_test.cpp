// Stirrup layout of shear-wall edge members, by kind (1 hoops and ties, 2
// the filled extent) and position (1 wall end, 2 T, 3 corner); and the
// spacing list of the edge-member dialog.
#include <cmath>
#include <sstream>

#include "columns/colfig.h"
#include "columns/edgemember_dialog.h"
#include "tests/columns/colfig_fixture.h"

namespace woj::test {
namespace {

class WallFigure : public FigureTest {
protected:
    int32_t draw(int32_t kt, int32_t kb, int32_t kr, int32_t ib, int32_t ih, int32_t i2, int32_t i3, int32_t i4,
                 int32_t i5, int32_t l2) {
        FIGSTRIPW(kt, kb, kr, ib, ih, i2, i3, i4, i5, l2);
        return l2;
    }
    std::vector<std::string> traceLines() const {
        std::vector<std::string> out;
        std::istringstream in(traceFile(77));
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    }
    std::vector<const DrawItem*> linesIn(int32_t colour, int32_t thickness) const {
        std::vector<const DrawItem*> out;
        for (const DrawItem* it : of(DrawKind::Line))
            if (it->state.colour == colour && it->state.lineThickness == thickness) out.push_back(it);
        return out;
    }
    // A leader: its line from the anchor and its mark.
    void expectLeader(const char* mark, double ax, double ay, double dx, double dy, double mx, double my) const {
        SCOPED_TRACE(mark);
        const DrawItem* l = findLine(ax, ay, ax + dx, ay + dy, 0.02);
        ASSERT_NE(l, nullptr) << "no leader from (" << ax << ", " << ay << ")";
        EXPECT_EQ(l->state.lineThickness, 2);
        EXPECT_EQ(l->state.lineStyle, 0);
        expectAt(text(mark), mx, my, 0.02);
    }
    // A number and its direction.
    void expectNumber(const char* value, double x, double y, bool upright, size_t nth = 0) const {
        SCOPED_TRACE(value);
        const DrawItem& t = text(value, nth);
        expectAt(t, x, y, 0.02);
        EXPECT_EQ(t.state.textAngle, upright ? 90.0 : 0.0);
        EXPECT_EQ(t.state.colour, 223);
    }
    void expectEndState() const {
        const tk::GraphicsState& g = tk::model().graphicsState();
        EXPECT_EQ(g.colour, 48);
        EXPECT_EQ(g.fillStyle, 0);
        EXPECT_EQ(g.lineStyle, 0);
        EXPECT_EQ(g.textAngle, 0.0);
    }
};

// Wall end, 200 thick, member 1000 long: D = 1200, s = 1000/1300, c = 20 s
// = 15.38, l = 769.23, a = l/2 = 384.62, x0 = 115.38, t = 153.85.
TEST_F(WallFigure, WallEndWithHoopAndTies) {
    EXPECT_EQ(draw(1, 1, 0, 200, 200, 2, 3, 0, 0, 1000), 1000);
    const double s = 1000.0 / 1300, c = 20 * s, l = 1000 * s, a = l / 2, x0 = 500 - l / 2, t = 200 * s;

    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 130.8, 515.4, 500.0, 638.5, 0.05);
    EXPECT_EQ(rects[0]->state.colour, 32);
    EXPECT_EQ(rects[0]->state.lineThickness, 4);

    // "②": two ties at exactly 2a/3 and a/3 past the cover; leader from the
    // first.
    const auto ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 5u);
    expectTwoPoints(ties[0], DrawKind::Line, x0 + c + 2 * a / 3, 500 + c, x0 + c + 2 * a / 3, 500 + t - c, 0.02);
    expectTwoPoints(ties[1], DrawKind::Line, x0 + c + a / 3, 500 + c, x0 + c + a / 3, 500 + t - c, 0.02);
    expectLeader("②", x0 + c + 2 * a / 3, 500 + 0.75 * t, 165, 150, x0 + c + 2 * a / 3 + 185, 500 + 0.75 * t + 170);
    // "③": three ties across the wall at quarters of t; leader from the middle.
    for (int i = 0; i < 3; ++i)
        expectTwoPoints(ties[2 + i], DrawKind::Line, x0 + c, 500 + t * 0.25 * (i + 1), x0 + a,
                        500 + t * 0.25 * (i + 1), 0.02);
    expectLeader("③", x0 + c + 0.9 * a, 500 + t / 2, 220, 200, x0 + c + 0.9 * a + 240, 500 + t / 2 + 220);
    EXPECT_TRUE(of(DrawKind::Polygon).empty());

    // The wall in colour 160, cut with a break mark.
    const DrawItem* face = findLine(x0, 500, x0 + l, 500);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->state.colour, 160);
    EXPECT_EQ(face->state.lineThickness, 1);
    EXPECT_TRUE(hasLine(x0, 500 + t, x0 + l, 500 + t));
    EXPECT_TRUE(hasLine(x0, 500, x0, 500 + t));
    const double m = 500 + t / 2;
    EXPECT_TRUE(hasLine(x0 + l, 450, x0 + l, m - 20));
    EXPECT_TRUE(hasLine(x0 + l, m + 20, x0 + l, 500 + t + 50));
    EXPECT_TRUE(hasLine(x0 + l, m - 20, x0 + l - 40, m - 10));
    EXPECT_TRUE(hasLine(x0 + l - 40, m - 10, x0 + l + 40, m + 10));
    EXPECT_TRUE(hasLine(x0 + l + 40, m + 10, x0 + l, m + 20));

    // Dimensions: half the member under the hoop, the whole under the wall.
    EXPECT_TRUE(hasLine(x0 - 30, 400, x0 + a + 30, 400));
    EXPECT_TRUE(hasLine(x0 - 30, 300, x0 + l + 30, 300));
    EXPECT_TRUE(hasLine(x0 + a, 470, x0 + a, 370));
    expectNumber("500", 307.7, 430, false);
    expectNumber("1000", 500.0, 330, false);
    expectNumber("200", x0 + 0.85 * l, 500 + t / 2, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"②", "③", "500", "1000", "200"}));
    expectEndState();

    EXPECT_EQ(traceLines(),
              (std::vector<std::string>{" KT,KB,IB,IH,I2,I3,I4,I5=    1    1  200  200    2    3    0    0 L2=   385."}));
}

// Ties counts at a wall end: none shows the group's middle line dashed with
// its leader; six or more draw no tie and no leader; four anchor at 0.6.
TEST_F(WallFigure, TieCountsAtAWallEnd) {
    const double s = 1000.0 / 1300, c = 20 * s, a = 500 * s, x0 = 500 - a, t = 200 * s;
    draw(1, 1, 0, 200, 200, 0, 6, 0, 0, 1000);
    auto ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 1u);
    expectTwoPoints(ties[0], DrawKind::Line, x0 + c + a / 2, 500 + c, x0 + c + a / 2, 500 + t - c, 0.02);
    EXPECT_EQ(ties[0]->state.lineStyle, 2);
    expectLeader("②", x0 + c + a / 2, 500 + 0.75 * t, 165, 150, x0 + c + a / 2 + 185, 500 + 0.75 * t + 220);
    EXPECT_EQ(texts(), (std::vector<std::string>{"②", "500", "1000", "200"}));

    draw(1, 1, 0, 200, 200, 4, 2, 0, 0, 1000);
    ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ties[i]->x[0], x0 + c + a * 0.2 * (i + 1), 0.02) << i;
    EXPECT_NEAR(ties[4]->y[0], 500 + t * 0.33, 0.02);
    EXPECT_NEAR(ties[5]->y[0], 500 + t * 0.67, 0.02);
    expectLeader("②", x0 + c + a * 0.6, 500 + 0.75 * t, 165, 150, x0 + c + a * 0.6 + 185, 500 + 0.75 * t + 170);
    expectLeader("③", x0 + c + 0.9 * a, 500 + t * 0.67, 220, 200, x0 + c + 0.9 * a + 240, 500 + t * 0.67 + 220);
}

// Kind 2 at a wall end sets L2 to 2 b, at least 800, and draws the member
// A = b (at least 400) long, filled: b = 300 gives L2 = 800, A = 400,
// s = 1000/1700, l = 470.6, a = 235.3, x0 = 264.7, t = 176.5.
TEST_F(WallFigure, WallEndExtent) {
    EXPECT_EQ(draw(2, 1, 0, 300, 200, 0, 0, 0, 0, 5), 800);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 264.7, 411.8, 500.0, 588.2, 0.05);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_EQ(rects[0]->state.colour, 32);
    const double s = 1000.0 / 1700, x0 = 500 - 400 * s, t = 300 * s;
    expectNumber("400", x0 + 200 * s, 500 - t / 2 - 70, false);   // (382.4, 341.8)
    expectNumber("300", x0 - 50, 500, true);
    EXPECT_TRUE(linesIn(32, 4).empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"400", "300"}));
    expectEndState();
    EXPECT_EQ(traceLines().back(), " KT,KB,IB,IH,I2,I3,I4,I5=    2    1  300  200    0    0    0    0 L2=   235.");

    struct Case { int32_t ib, l2; const char* a; };
    for (const Case& c : std::vector<Case>{{500, 1000, "500"}, {399, 800, "400"}, {400, 800, "400"}, {650, 1300, "650"}}) {
        SCOPED_TRACE(c.ib);
        EXPECT_EQ(draw(2, 1, 0, c.ib, 200, 0, 0, 0, 0, 1), c.l2);
        EXPECT_EQ(text(c.a).state.colour, 223);
    }
}

// T of a 200 wall and a 200 flange: E = A = 300, F = 800, D = 1400,
// s = 2/3, N = 933, y0 = 126.8, y1 = 873.2, x0 = 233.3, tw = tf = 133.3,
// e = a = 200, f = 533.3, c = 13.3.
TEST_F(WallFigure, TJunctionWithHoopsAndTies) {
    draw(1, 2, 0, 200, 200, 1, 3, 2, 4, 0);
    const double s = 2.0 / 3, tw = 200 * s, tf = 200 * s, a = 300 * s, e = 300 * s, f = 800 * s, c = 20 * s;
    const double x0 = 500 - f / 2, y0 = 500 - 0.4 * 933, y1 = 500 + 0.4 * 933;

    // The flange's outer face and the web, both cut.
    EXPECT_TRUE(hasLine(x0, y0, x0, y1));
    EXPECT_TRUE(hasLine(x0 + tf + 5, 500 - tw / 2, x0 + tf + 5, y0));
    EXPECT_TRUE(hasLine(x0 + tf + 5, 500 + tw / 2, 900, 500 + tw / 2));
    EXPECT_TRUE(hasLine(900, 500 - tw / 2 - 50, 900, 480));
    EXPECT_TRUE(hasLine(x0 - 50, y1, x0 + tf / 2 - 20, y1));
    EXPECT_TRUE(hasLine(x0 + tf / 2 + 10, y0 - 40, x0 + tf / 2 + 20, y0));

    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, x0 + c, 500 + f / 2, x0 + tf - c, 500 - f / 2, 0.02);
    expectTwoPoints(rects[1], DrawKind::Rectangle, x0 + c, 500 + tw / 2 - c, x0 + tf + a - c, 500 - tw / 2 + c, 0.02);

    const auto ties = linesIn(32, 4);
    // "②" one, "③" one each side, "④" two, "⑤" four.
    ASSERT_EQ(ties.size(), 9u);
    expectTwoPoints(ties[0], DrawKind::Line, x0 + tf + a / 2, 500 - tw / 2 + c, x0 + tf + a / 2, 500 + tw / 2 - c, 0.02);
    expectLeader("②", x0 + tf + a / 2, 500 + 0.3 * tw, 215, 200, x0 + tf + a / 2 + 235, 500 + 0.3 * tw + 220);
    expectTwoPoints(ties[1], DrawKind::Line, x0 + c, 500 + tw / 2 + e / 2, x0 + tf - c, 500 + tw / 2 + e / 2, 0.02);
    expectTwoPoints(ties[2], DrawKind::Line, x0 + c, 500 - tw / 2 - e / 2, x0 + tf - c, 500 - tw / 2 - e / 2, 0.02);
    expectLeader("③", x0 + c + 0.7 * tf, 500 + tw / 2 + e / 2, 180, 160, x0 + c + 0.7 * tf + 200,
                 500 + tw / 2 + e / 2 + 160);
    EXPECT_NEAR(ties[3]->x[0], x0 + tf * 0.33, 0.02);
    EXPECT_NEAR(ties[4]->x[0], x0 + tf * 0.67, 0.02);
    expectTwoPoints(ties[4], DrawKind::Line, x0 + tf * 0.67, 500 + f / 2, x0 + tf * 0.67, 500 - f / 2, 0.02);
    const double a4y = 500 - tw / 2 - 0.1 * e;
    expectLeader("④", x0 + tf * 0.67, a4y, 165, -150, x0 + tf * 0.67 + 185, a4y - 170);
    for (int i = 0; i < 4; ++i)
        expectTwoPoints(ties[5 + i], DrawKind::Line, x0 + c, 500 - tw / 2 + tw * 0.2 * (i + 1), x0 + tf + a - c,
                        500 - tw / 2 + tw * 0.2 * (i + 1), 0.02);
    expectLeader("⑤", x0 + tf + 0.8 * a, 500 - 0.3 * tw, 195, -180, x0 + tf + 0.8 * a + 215, 500 - 0.3 * tw - 200);

    // 200 and 300 at the bottom, 200 at x = 700, on the left 300, 200, 300
    // from the top down at x = 100, and 800 at x = 40.
    expectNumber("200", x0 + tf / 2, 50, false, 0);
    expectNumber("300", x0 + tf + a / 2, 50, false, 0);
    expectNumber("200", 700, 500, true, 1);
    expectNumber("200", 100, 500, true, 2);
    expectNumber("300", 100, 500 + tw / 2 + e / 2, true, 1);
    expectNumber("300", 100, 500 - tw / 2 - e / 2, true, 2);
    expectNumber("800", 40, 500, true);
    EXPECT_TRUE(hasLine(x0 + tf + a - c, 10, x0 + tf + a - c, 300));
    EXPECT_TRUE(hasLine(30, 500 + f / 2, 150, 500 + f / 2));
    expectEndState();

    // The flange ties per side are half the count given.
    EXPECT_EQ(traceLines().back(), " KT,KB,IB,IH,I2,I3,I4,I5=    1    2  200  200    1    1    2    4 L2=   200.");
}

TEST_F(WallFigure, TJunctionTieCounts) {
    const double s = 2.0 / 3, tw = 200 * s, tf = 200 * s, a = 300 * s, e = 300 * s, f = 800 * s;
    const double x0 = 500 - f / 2;
    // Two "②" at 2a/3 and a/3; four flange ties (two a side) at 0.33 and
    // 0.67 with the leader at 0.67; no "④"; two "⑤" across the web.
    draw(1, 2, 0, 200, 200, 2, 4, 6, 2, 0);
    const auto ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 8u);
    EXPECT_NEAR(ties[0]->x[0], x0 + tf + 2 * a / 3, 0.02);
    EXPECT_NEAR(ties[1]->x[0], x0 + tf + a / 3, 0.02);
    expectLeader("②", x0 + tf + a * 0.33, 500 + 0.3 * tw, 215, 200, x0 + tf + a * 0.33 + 235, 500 + 0.3 * tw + 220);
    EXPECT_NEAR(ties[2]->y[0], 500 + tw / 2 + e * 0.33, 0.02);
    EXPECT_NEAR(ties[3]->y[0], 500 + tw / 2 + e * 0.67, 0.02);
    EXPECT_NEAR(ties[4]->y[0], 500 - tw / 2 - e * 0.33, 0.02);
    EXPECT_NEAR(ties[5]->y[0], 500 - tw / 2 - e * 0.67, 0.02);
    const double a3y = 500 + tw / 2 + e * 0.67, a3x = x0 + 20 * s + 0.7 * tf;
    expectLeader("③", a3x, a3y, 180, 160, a3x + 200, a3y + 180);
    EXPECT_NEAR(ties[6]->y[0], 500 - tw / 2 + tw * 0.333, 0.02);
    EXPECT_NEAR(ties[7]->y[0], 500 - tw / 2 + tw * 0.667, 0.02);
    expectLeader("⑤", x0 + tf + 0.8 * a, 500 - 0.167 * tw, 195, -180, x0 + tf + 0.8 * a + 215, 500 - 0.167 * tw - 200);
    EXPECT_EQ(texts().size(), 3u + 7u);   // no "④"

    // No flange tie: the middle line dashed on both sides, the leader above.
    draw(1, 2, 0, 200, 200, 6, 1, 6, 6, 0);
    const auto dashed = linesIn(32, 4);
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[0]->state.lineStyle, 2);
    EXPECT_EQ(dashed[1]->state.lineStyle, 2);
    EXPECT_NEAR(dashed[0]->y[0], 500 + tw / 2 + e / 2, 0.02);
    EXPECT_NEAR(dashed[1]->y[0], 500 - tw / 2 - e / 2, 0.02);
    EXPECT_EQ(texts().front(), "③");
}

// Corner of a 200 wall and a 250 crossing wall: E = A = 300, P = 500,
// Q = 550, D = 1150, s = 0.8, c = 16, x0 = 190, y0 = 290, y1 = 930,
// tw = 160, tf = 200, e = a = 240.
TEST_F(WallFigure, CornerWithHoopsAndTies) {
    draw(1, 3, 0, 200, 250, 3, 2, 0, 6, 0);
    // The crossing wall and the wall, both cut.
    EXPECT_TRUE(hasLine(190, 290, 190, 930));
    EXPECT_TRUE(hasLine(390, 450, 390, 930));
    EXPECT_TRUE(hasLine(390, 450, 900, 450));
    EXPECT_TRUE(hasLine(190, 290, 900, 290));
    EXPECT_TRUE(hasLine(900, 260, 900, 350));
    EXPECT_TRUE(hasLine(900, 390, 900, 480));
    EXPECT_TRUE(hasLine(860, 360, 940, 380));
    EXPECT_TRUE(hasLine(140, 930, 270, 930));
    EXPECT_TRUE(hasLine(280, 970, 300, 890));
    EXPECT_EQ(findLine(190, 290, 190, 930)->state.colour, 160);

    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, 206, 306, 374, 690, 0.02);
    expectTwoPoints(rects[1], DrawKind::Rectangle, 206, 306, 630, 434, 0.02);

    const auto ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 6u);
    expectTwoPoints(ties[0], DrawKind::Line, 450, 306, 450, 434, 0.02);
    expectTwoPoints(ties[1], DrawKind::Line, 510, 306, 510, 434, 0.02);
    expectTwoPoints(ties[2], DrawKind::Line, 570, 306, 570, 434, 0.02);
    expectLeader("②", 510, 418, 215, 200, 745, 638);
    expectTwoPoints(ties[3], DrawKind::Line, 206, 450 + 240 * 0.333, 374, 450 + 240 * 0.333, 0.02);
    expectTwoPoints(ties[4], DrawKind::Line, 206, 450 + 240 * 0.667, 374, 450 + 240 * 0.667, 0.02);
    expectLeader("③", 346, 450 + 240 * 0.667, 220, 200, 586, 450 + 240 * 0.667 + 220);
    // No "④" tie: its middle line dashed, with its own leader; six "⑤": none.
    expectTwoPoints(ties[5], DrawKind::Line, 290, 306, 290, 690, 0.02);
    EXPECT_EQ(ties[5]->state.lineStyle, 2);
    expectLeader("④", 290, 338, -180, -165, 110, 161);

    // 250, 300 and 550 under it; 200, 300 and 500 beside it.
    expectNumber("250", 290, 250, false);
    expectNumber("300", 510, 250, false, 0);
    expectNumber("550", 410, 200, false);
    expectNumber("200", 120, 370, true);
    expectNumber("300", 120, 570, true, 1);
    expectNumber("500", 50, 490, true);
    EXPECT_TRUE(hasLine(633, 260, 633, 140));
    EXPECT_EQ(texts(), (std::vector<std::string>{"②", "③", "④", "250", "300", "550", "200", "300", "500"}));
    expectEndState();
}

TEST_F(WallFigure, CornerLeadersForTwoAndFourTies) {
    draw(1, 3, 0, 200, 250, 4, 4, 2, 4, 0);
    expectLeader("②", 390 + 240 * 0.667, 418, 215, 200, 390 + 240 * 0.667 + 235, 638);
    expectLeader("③", 346, 450 + 240 * 0.667, 220, 200, 586, 450 + 240 * 0.667 + 220);
    expectLeader("④", 190 + 0.33 * 200, 338, -185, -165, 190 + 0.33 * 200 - 180, 338 - 165);
    expectLeader("⑤", 390 + 0.8 * 240, 290 + 160 * 0.333, 185, -170, 390 + 0.8 * 240 + 205, 290 + 160 * 0.333 - 190);
    const auto ties = linesIn(32, 4);
    ASSERT_EQ(ties.size(), 4u + 4u + 2u + 4u);
    EXPECT_NEAR(ties[8]->x[0], 190 + 200 * 0.333, 0.02);
    EXPECT_NEAR(ties[9]->x[0], 190 + 200 * 0.667, 0.02);
    // Five "⑤" lines reach across the crossing wall to the end of the member.
    draw(1, 3, 0, 200, 250, 6, 6, 6, 2, 0);
    const auto five = linesIn(32, 4);
    ASSERT_EQ(five.size(), 2u);
    expectTwoPoints(five[0], DrawKind::Line, 206, 290 + 160 * 0.33, 630, 290 + 160 * 0.33, 0.02);
    expectTwoPoints(five[1], DrawKind::Line, 206, 290 + 160 * 0.67, 630, 290 + 160 * 0.67, 0.02);
}

// Kind 2 at a T by the 200 mm rule: A = 400 - 180 = 220, and since
// 220 + 180 < 1200, A = 1200 - 180 = 1020, numbered with four digits.
TEST_F(WallFigure, TJunctionExtent) {
    draw(2, 2, 0, 1200, 180, 0, 0, 0, 0, 0);
    const double s = 1000.0 / 2900, tw = 1200 * s, tf = 180 * s, a = 1020 * s, f = 1800 * s;
    const double x0 = 500 - f / 2;
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    expectTwoPoints(rects[0], DrawKind::Rectangle, x0, 500 + tw / 2, x0 + tf + a, 500 - tw / 2, 0.02);
    EXPECT_EQ(rects[0]->state.fillStyle, 1);
    EXPECT_TRUE(hasLine(x0, 500 - 0.4 * int(2400 * s), x0, 500 + 0.4 * int(2400 * s)));
    expectNumber("1020", x0 + tf + a / 2, 50, false);
    expectNumber("180", x0 + tf / 2, 50, false);
    expectNumber("1200", 100, 500, true);   // b of four digits: its field of three grows
    expectEndState();

    struct Case { int32_t kr, ib, ih; const char* a; };
    const std::vector<Case> cases{
        {0, 200, 180, "220"},    // 220 + 180 is not below 200
        {0, 300, 250, "200"},
        {0, 500, 260, "240"},    // 200 + 260 < 500: 500 - 260
        {1, 1200, 180, "300"},   // the 300 mm rule
        {2, 1200, 180, "1200"},  // any other rule keeps the kind-1 extent, b
        {2, 250, 180, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        draw(2, 2, c.kr, c.ib, c.ih, 0, 0, 0, 0, 0);
        EXPECT_EQ(text(c.a).state.colour, 223);
        EXPECT_NEAR(text(c.a).y[0], 50, 1e-9);
    }
}

// Kind 2 at a corner by the 200 mm rule, b = 150, h = 250: E = 200, A = 250.
// The extent along x is drawn 250 s = 151.5 long and numbered 200; along y
// 200 s = 121.2, numbered 250; the totals read 450 and 400.
TEST_F(WallFigure, CornerExtent) {
    draw(2, 3, 0, 150, 250, 0, 0, 0, 0, 0);
    const double s = 1000.0 / 1650, tw = 150 * s, tf = 250 * s, a = 250 * s, e = 200 * s;
    const double x0 = 500 - 1150 * s / 2 + 150, y0 = 450 - tw;
    const auto polys = of(DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const std::vector<double> xs{x0, x0 + tf, x0 + tf, x0 + tf + a, x0 + tf + a, x0};
    const std::vector<double> ys{y0 + tw + e, y0 + tw + e, y0 + tw, y0 + tw, y0, y0};
    ASSERT_EQ(polys[0]->x.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(polys[0]->x[i], xs[i], 0.02) << i;
        EXPECT_NEAR(polys[0]->y[i], ys[i], 0.02) << i;
    }
    EXPECT_NEAR(a, 151.5, 0.05);
    EXPECT_NEAR(e, 121.2, 0.05);
    EXPECT_EQ(polys[0]->state.fillStyle, 1);
    EXPECT_EQ(polys[0]->state.colour, 32);
    expectNumber("250", x0 + tf / 2, y0 - 40, false);
    expectNumber("200", x0 + tf + a / 2, y0 - 40, false);
    expectNumber("450", x0 + (tf + a) / 2, y0 - 90, false);
    expectNumber("150", x0 - 70, y0 + tw / 2, true);
    expectNumber("250", x0 - 70, y0 + tw + e / 2, true, 1);
    expectNumber("400", x0 - 140, y0 + (tw + e) / 2, true);
    expectEndState();

    // The 300 mm rule: E = A = 300 whatever the thicknesses.
    draw(2, 3, 1, 150, 250, 0, 0, 0, 0, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"250", "300", "550", "150", "300", "450"}));
    // The 200 mm rule with thin walls: 400 - h along the crossing wall,
    // 400 - b along the wall.
    draw(2, 3, 0, 150, 120, 0, 0, 0, 0, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"120", "280", "400", "150", "250", "400"}));
}

// A kind or position outside the codes: the field cleared and set up,
// nothing drawn, the trace record written (its real undefined: NaN).
TEST_F(WallFigure, UnknownKindOrPositionDrawsNothing) {
    draw(1, 1, 0, 200, 200, 2, 3, 0, 0, 1000);
    ASSERT_FALSE(items().empty());
    draw(3, 1, 0, 200, 200, 2, 3, 0, 0, 1000);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(canvas().clears, 2u);
    EXPECT_DOUBLE_EQ(tk::model().units().top, 1000);
    draw(1, 4, 0, 200, 200, 2, 3, 0, 0, 1000);
    EXPECT_TRUE(items().empty());
    const auto trace = traceLines();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[1], " KT,KB,IB,IH,I2,I3,I4,I5=    3    1  200  200    2    3    0    0 L2=    NaN");
    EXPECT_EQ(trace[2], " KT,KB,IB,IH,I2,I3,I4,I5=    1    4  200  200    2    3    0    0 L2=    NaN");
    expectEndState();
}

// Very thick walls: the hoop offset grows with b and h before the scale.
TEST_F(WallFigure, ThickWallsMoveTheHoopsIn) {
    // b = 600, h = 700 at a corner: c = 20·600/500·700/500 = 33.6 mm;
    // P = Q = 1300, D = 1900, s = 1000/2000.
    draw(1, 3, 0, 600, 700, 6, 6, 6, 6, 0);
    const double s = 0.5, c = 33.6 * s, x0 = 500 - 1900 * s / 2 + 150, y0 = 450 - 600 * s;
    expectTwoPoints(of(DrawKind::Rectangle)[0], DrawKind::Rectangle, x0 + c, y0 + c, x0 + 700 * s - c,
                    y0 + 600 * s + 700 * s, 0.02);
}

// Thicknesses at the top of the fields' range: the sizes b + 2h and the
// like are formed without overflow, the figure completes in finite
// coordinates and the sums are shown as the toolkit shows numbers too wide.
TEST_F(WallFigure, HugeThicknessesStayFinite) {
    const int32_t big = 2147483647;
    draw(1, 2, 0, big, big, 1, 2, 1, 1, 0);
    ASSERT_FALSE(items().empty());
    for (const DrawItem& it : items())
        for (size_t i = 0; i < it.x.size(); ++i) {
            EXPECT_TRUE(std::isfinite(it.x[i]));
            EXPECT_TRUE(std::isfinite(it.y[i]));
        }
    EXPECT_EQ(texts().back(), "****");   // F = b + 2h in four places
    draw(1, 3, 0, big, big, 1, 1, 1, 1, 0);
    EXPECT_EQ(texts().back(), "****");   // b + E
    EXPECT_EQ(traceLines().size(), 2u);
}

TEST_F(WallFigure, SpacingList) {
    const std::vector<std::string> list{"100", "150", "200", "250", "300"};
    struct Case { int32_t spacing, entry; };
    for (const Case& c : std::vector<Case>{{100, 1}, {150, 2}, {200, 3}, {250, 4}, {300, 5}, {175, 1}, {0, 1}}) {
        SCOPED_TRACE(c.spacing);
        STCMBSGJ(c.spacing, 1040, list);
        const tk::Field* f = tk::model().dialog(kDialog)->field(1040);
        EXPECT_EQ(f->entries, list);
        EXPECT_EQ(f->selected, c.entry);
        int32_t back = -1;
        GTCMBSGJ(1040, list, back);
        EXPECT_EQ(back, c.entry == 1 ? 100 : c.spacing);
    }
    // Entry 4 of any texts reads 250; no entry selected reads 100.
    WDialogPutMenu(1040, {"a", "b", "c", "d", "e"}, 1, 5, 4);
    int32_t spacing = 0;
    GTCMBSGJ(1040, {}, spacing);
    EXPECT_EQ(spacing, 250);
    WDialogPutMenu(1040, {"a", "b", "c", "d", "e"}, 1, 5, 0);
    GTCMBSGJ(1040, {}, spacing);
    EXPECT_EQ(spacing, 100);
}

}  // namespace
}  // namespace woj::test
