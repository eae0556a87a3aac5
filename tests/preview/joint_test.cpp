// Frame-joint preview.
#include "preview/preview.h"
#include "tests/preview/canvas.h"

namespace woj::test {
namespace {

// Fixture for BPUTFIGJ; scale, xorg and yorg receive its outputs.
class JointTest : public PreviewTest {
protected:
    // Starting at -1 makes an unwritten output fail the checks.
    REAL scale = -1.0f, xorg = -1.0f, yorg = -1.0f;
    void draw(int32_t keyid, int32_t ib, int32_t ih, int32_t ie, int32_t kright) {
        // The two arguments after IH are fixed at 250 and 500 for every test.
        BPUTFIGJ(keyid, ib, ih, 250, 500, ie, kright, scale, xorg, yorg);
    }
    // Keeps draw order, so indices into the result follow the drawing.
    std::vector<const DrawItem*> linesOfColour(int32_t colour) const {
        std::vector<const DrawItem*> out;
        for (const DrawItem* l : of(DrawKind::Line))
            if (l->state.colour == colour) out.push_back(l);
        return out;
    }
};

// IB 400, IH 600: M = 800, s = 1000/1800; B 222.2, H 333.3, bb 138.9, hb 277.8.
TEST_F(JointTest, PlanAndElevation) {
    draw(1, 400, 600, 0, 0);
    const double s = 1000.0 / 1800;
    // xorg and yorg come out as the lower-left corner of the plan rectangle: 500 - 300*s = 333.33
    // and 300*s + 1150 = 1316.67.
    EXPECT_NEAR(scale, s, 1e-6);
    EXPECT_NEAR(xorg, 500 - 300 * s, 1e-3);
    EXPECT_NEAR(yorg, 300 * s + 1150, 1e-3);

    auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    // It spans IH*s = 333.33 across and IB*s = 222.22 up.
    expectRectangle(rects[0], 333.33, 1316.67, 666.67, 1538.89);
    EXPECT_EQ(rects[0]->units.top, 1824.0);
    EXPECT_EQ(rects[0]->state.colour, 110);
    // Here y1 is below y0, so the cut runs top to bottom.
    expectRectangle(rects[1], 430.56, 620, 569.44, 342.22);   // transverse beam cut
    EXPECT_EQ(of(DrawKind::Line).size(), 23u);

    // Plan: stubs above and below at the beam width, the left beam.
    auto lines = of(DrawKind::Line);
    expectLine(lines[0], 430.56, 1538.89, 430.56, 1638.89);
    expectLine(lines[2], 400.56, 1638.89, 599.44, 1638.89);
    expectLine(lines[5], 400.56, 1216.67, 599.44, 1216.67);
    expectLine(lines[6], 163.33, 1358.33, 333.33, 1358.33);
    // The column axis in chain line.
    const DrawItem* axis = lines[22];
    expectLine(axis, 83.33, 1427.78, 916.67, 1427.78);
    EXPECT_EQ(axis->state.lineStyle, 3);
    EXPECT_EQ(axis->state.lineThickness, 1);
    EXPECT_EQ(axis->state.colour, 32);

    ASSERT_EQ(texts(), (std::vector<std::string>{"Hc", "Bc", "Hb", "Bb"}));
    expectAt(text("Hc"), 500, 1136.67);
    expectAt(text("Bc"), 756.67, 1427.78);
    expectAt(text("Hb"), 50, 481.11);
    expectAt(text("Bb"), 50, 1427.78);
    EXPECT_EQ(text("Hc").state.colour, 32);
    EXPECT_EQ(text("Hc").state.lineThickness, 2);

    const tk::GraphicsState& g = tk::model().graphicsState();
    EXPECT_EQ(g.fillStyle, 1);
    EXPECT_EQ(g.colour, 48);
    EXPECT_EQ(g.lineStyle, 0);
}

TEST_F(JointTest, ScaleRule) {
    struct Case { int32_t ib, ih; double s; };
    // IH 600 and IH 800 both give 1000/1800, IB 0 gives 1, IB -5 gives 400/1200, and IH 5000 gives
    // 1000/6000. In every case yorg equals IH*s/2 + 1150.
    for (const Case& c : std::vector<Case>{{400, 600, 1000.0 / 1800}, {300, 800, 1000.0 / 1800},
                                           {0, 400, 1.0}, {-5, 800, 400.0 / 1200},
                                           {1, 5000, 1000.0 / 6000}}) {
        SCOPED_TRACE(c.ib);
        draw(1, c.ib, c.ih, 0, 0);
        EXPECT_NEAR(scale, c.s, 1e-6);
        EXPECT_NEAR(yorg, c.ih * c.s / 2 + 1150, 1e-3);
    }
}

TEST_F(JointTest, SchematicWhenTheColumnIsTooThin) {
    for (int32_t ib : {0, 1}) {
        SCOPED_TRACE(ib);
        // IB 0 with IH 400, and IB 1 with IH 5000, both draw the schematic. xorg is fixed at 500,
        // with seven circles, six bars and only the beam labels.
        draw(1, ib, ib == 0 ? 400 : 5000, 0, 0);
        EXPECT_EQ(xorg, 500.0f);
        auto circles = of(DrawKind::Circle);
        ASSERT_EQ(circles.size(), 7u);
        expectCircle(circles[0], 500, 750, 250);
        EXPECT_EQ(circles[0]->units.top, 1000.0);
        expectCentres(bars(), {{500, 650}, {500, 850}, {327, 800}, {327, 700}, {673, 800}, {673, 700}});
        EXPECT_EQ(bars()[0]->state.colour, 32);
        auto rects = of(DrawKind::Rectangle);
        ASSERT_EQ(rects.size(), 1u);
        expectRectangle(rects[0], 375, 380, 625, 220);
        auto lines = of(DrawKind::Line);
        ASSERT_EQ(lines.size(), 23u);
        EXPECT_EQ(lines.back()->state.lineStyle, 3);
        EXPECT_EQ(lines.back()->x[0], 150.0);
        EXPECT_EQ(lines.back()->y[0], 750.0);
        EXPECT_EQ(texts(), (std::vector<std::string>{"Hb", "Bb"}));
        expectAt(text("Hb"), 50, 300);
        expectAt(text("Bb"), 50, 750);
    }
}

TEST_F(JointTest, EccentricBeamAxis) {
    // e = 50*s = 27.78 moves the beam axis from 1427.78 to 1455.56, drawn in colour 192 with the
    // Bb label.
    draw(1, 400, 600, 50, 0);   // e = 27.8
    auto beamAxis = linesOfColour(192);
    ASSERT_EQ(beamAxis.size(), 1u);
    expectLine(beamAxis[0], 83.33, 1455.56, 916.67, 1455.56);
    EXPECT_EQ(text("Bb").state.colour, 192);
    expectAt(text("Bb"), 50, 1455.56);
    // The beam lines move with the eccentricity.
    expectLine(of(DrawKind::Line)[6], 163.33, 1386.11, 333.33, 1386.11);
}

TEST_F(JointTest, RightHandBeam) {
    draw(1, 400, 600, 0, 2);   // not drawn
    // kright 2 drops the right beam's six lines: 17 lines against 23.
    EXPECT_EQ(of(DrawKind::Line).size(), 17u);
    draw(1, 400, 600, 0, 1);   // colour 0, the elevation's lines one unit off the column
    auto right = linesOfColour(0);
    ASSERT_EQ(right.size(), 6u);
    expectLine(right[0], 666.67, 1358.33, 866.67, 1358.33);
    // The elevation line starts at 667.67, the column face 666.67 plus one.
    expectLine(right[3], 667.67, 620, 866.67, 620);
    draw(1, 400, 600, 0, 0);
    // With kright 0, those lines take colour 110 and start on the face itself.
    expectLine(linesOfColour(110)[19], 666.67, 620, 866.67, 620);
    draw(1, 0, 400, 0, 2);     // schematic without it
    EXPECT_EQ(of(DrawKind::Line).size(), 17u);
}

TEST_F(JointTest, CornerMarksOf902) {
    draw(902, 400, 600, 0, 0);
    std::vector<const DrawItem*> marks, dashed;
    // Splits the colour-160 lines by thickness: 5 marks the corners, the rest are the dashed
    // lines.
    for (const DrawItem* l : linesOfColour(160)) (l->state.lineThickness == 5 ? marks : dashed).push_back(l);
    ASSERT_EQ(marks.size(), 8u);
    ASSERT_EQ(dashed.size(), 8u);
    expectLine(marks[0], 322.33, 1547.89, 368.33, 1547.89);
    expectLine(marks[7], 675.67, 1310.67, 675.67, 1351.67);
    expectLine(dashed[0], 322.33, 1557.89, 681.67, 1557.89);
    EXPECT_EQ(dashed[0]->state.lineStyle, 2);
    expectLine(dashed[7], 696.67, 1305.67, 696.67, 1549.89);
    draw(901, 400, 600, 0, 0);
    // Keyid 901 draws neither kind.
    EXPECT_TRUE(linesOfColour(160).empty());
}

}  // namespace
}  // namespace woj::test
