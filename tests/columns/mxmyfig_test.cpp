// The Mx-My plots: the family of eleven curves with its legend, and one
// curve with the curve fitted to it. Positions are user units 0..1000.
#include <cmath>

#include "columns/mxmy.h"
#include "tests/columns/colfig_fixture.h"

namespace woj::test {
namespace {

class MxMyPlot : public FigureTest {
protected:
    void SetUp() override {
        FigureTest::SetUp();
        MXMYTAB = MxMyTable{};
        // As a caller prepares the field before it plots.
        IGrClearArea();
        IGrUnits(0, 0, 1000, 1000);
    }
    void TearDown() override {
        MXMYTAB = MxMyTable{};
        FigureTest::TearDown();
    }
    static void point(int32_t k, int32_t p, float mx, float my) {
        MXMYTAB.XYM[2 * k - 2][p - 1] = mx;
        MXMYTAB.XYM[2 * k - 1][p - 1] = my;
    }
    std::vector<const DrawItem*> linesIn(int32_t colour) const {
        std::vector<const DrawItem*> out;
        for (const DrawItem* it : of(DrawKind::Line))
            if (it->state.colour == colour) out.push_back(it);
        return out;
    }
};

TEST_F(MxMyPlot, EmptyTableDrawsFrameLegendAndTitle) {
    MXMYTAB.NPT = 1;
    ZUNMFIG();
    const auto frames = of(DrawKind::Frame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->axes, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(frames[0]->state.colour, 32);
    EXPECT_EQ(frames[0]->state.plotPosition, (std::array<double, 4>{0.1, 0.1, 0.9, 0.9}));
    EXPECT_DOUBLE_EQ(frames[0]->state.charWidth, 0.01);
    EXPECT_DOUBLE_EQ(frames[0]->state.charHeight, 0.03);

    // The legend: a short line and the ratio per curve, from the top down;
    // one point per curve draws no curve line.
    const auto lines = of(DrawKind::Line);
    ASSERT_EQ(lines.size(), 11u);
    for (int32_t k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const double y = 930 - 30 * k;
        expectTwoPoints(lines[k - 1], DrawKind::Line, 110, y, 140, y);
        EXPECT_EQ(lines[k - 1]->state.colour, 16 * k);
        const std::string n = k == 11 ? "n=1.0" : "n=0." + std::to_string(k - 1);
        expectAt(text(n), 180, y);
        EXPECT_EQ(text(n).state.colour, 16 * k);
    }
    EXPECT_EQ(texts(), (std::vector<std::string>{"n=0.0", "n=0.1", "n=0.2", "n=0.3", "n=0.4", "n=0.5",
                                                 "n=0.6", "n=0.7", "n=0.8", "n=0.9", "n=1.0", "max M=",
                                                 "Mx", "My", "0.0", "kN·m", "Mx - My  "}));
    expectAt(text("max M="), 700, 920);
    expectAt(text("Mx"), 500, 30);
    expectAt(text("My"), 30, 500);
    expectAt(text("0.0"), 780, 920);
    expectAt(text("kN·m"), 920, 920);
    EXPECT_EQ(text("kN·m").state.colour, 176);
    EXPECT_EQ(text("Mx - My  ").state.justify, 1);
    EXPECT_DOUBLE_EQ(text("Mx - My  ").state.charHeight, 0.08);

    EXPECT_EQ(traceFile(18), "  -0.1\r\n");
}

// Mmax = 250 kN·m gives 800/500 = 1.6 units per kN·m from (100, 100) at
// (-250, -250): the point (-250, 125) of curve 3 lies at (100, 700).
TEST_F(MxMyPlot, FamilyScaleAndPoints) {
    MXMYTAB.NPT = 3;
    point(3, 1, -250, 125);
    point(3, 2, 0, 0);
    point(3, 3, 100, -50);
    point(7, 2, 40, 240);
    ZUNMFIG();
    EXPECT_EQ(of(DrawKind::Frame)[0]->axes, (std::array<double, 4>{-250, -250, 250, 250}));
    const auto curve3 = linesIn(48);
    ASSERT_EQ(curve3.size(), 3u);   // the legend line and two segments
    expectTwoPoints(curve3[1], DrawKind::Line, 100, 700, 500, 500);
    expectTwoPoints(curve3[2], DrawKind::Line, 500, 500, 660, 420);
    const auto curve7 = linesIn(112);
    ASSERT_EQ(curve7.size(), 3u);
    expectTwoPoints(curve7[1], DrawKind::Line, 500, 500, 564, 884);
    expectTwoPoints(curve7[2], DrawKind::Line, 564, 884, 500, 500);
    // The largest value of any curve, in either direction, sets the scale.
    expectAt(text("250.0"), 780, 920);
}

TEST_F(MxMyPlot, LargestNegativeMomentSetsTheScale) {
    MXMYTAB.NPT = 2;
    point(1, 1, 10, -400);
    point(1, 2, 0, 0);
    ZUNMFIG();
    const auto curve1 = linesIn(16);
    ASSERT_EQ(curve1.size(), 2u);
    expectTwoPoints(curve1[1], DrawKind::Line, 510, 100, 500, 500);   // scale 1
    expectAt(text("400.0"), 780, 920);
}

// MX0 = 200, MY0 = 150, a = 0, b = 1: Mmax = 200 and the scale 2. The fit
// is y = √(1 - x), from (900, 500) up to (500, 800).
TEST_F(MxMyPlot, OneCurveWithItsFit) {
    MXMYTAB.MX0[1] = 200;
    MXMYTAB.MY0[1] = 150;
    MXMYTAB.AFIT[1] = 0;
    MXMYTAB.BFIT[1] = 1;
    MXMYTAB.NPT = 3;
    point(2, 1, 200, 0);
    point(2, 2, 150, 100);
    point(2, 3, 0, 150);
    MXMYFIG1(2);

    const auto frames = of(DrawKind::Frame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->axes, (std::array<double, 4>{-200, -200, 200, 200}));
    EXPECT_EQ(frames[0]->state.colour, 160);
    EXPECT_DOUBLE_EQ(frames[0]->state.charHeight, 0.036);

    const auto fit = linesIn(160);
    ASSERT_EQ(fit.size(), 16u);
    expectTwoPoints(fit[0], DrawKind::Line, 900, 500, 900, 500);
    // Second point: Mx = 200 - 200/15 = 186.667, y = √(1/15) = 0.258199.
    expectTwoPoints(fit[1], DrawKind::Line, 900, 500, 873.333, 577.460, 2e-3);
    expectTwoPoints(fit[15], DrawKind::Line, fit[14]->x[1], fit[14]->y[1], 500, 800, 2e-3);
    for (const DrawItem* l : fit) {
        const double t = (l->x[1] - 500) / 400;
        EXPECT_NEAR(l->y[1], 500 + 300 * std::sqrt(std::max(0.0, 1 - t)), 2e-3);
    }

    const auto table = linesIn(16);
    ASSERT_EQ(table.size(), 2u);
    expectTwoPoints(table[0], DrawKind::Line, 900, 500, 800, 700);
    expectTwoPoints(table[1], DrawKind::Line, 800, 700, 500, 800);

    EXPECT_EQ(texts(), (std::vector<std::string>{"max My=", "150.0", "kN·m", "Mx - My  "}));
    expectAt(text("max My="), 700, 900);
    expectAt(text("150.0"), 780, 900);
    expectAt(text("kN·m"), 880, 900);
    EXPECT_EQ(text("150.0").state.colour, 16);
}

TEST_F(MxMyPlot, OneCurveScale) {
    struct Case { float mx0, my0; double axis, start; const char* label; };
    const std::vector<Case> cases{
        {0.1f, 0.05f, 0.1, 580, "0.1"},        // both at most 0.1: 800 units per kN·m
        {100, 250, 250, 660, "250.0"},         // the larger end moment sets the scale
        {-50, -20, 0, 500 - 800 * 50, "-20.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        IGrClearArea();
        MXMYTAB.MX0[0] = c.mx0;
        MXMYTAB.MY0[0] = c.my0;
        MXMYTAB.AFIT[0] = 0;
        MXMYTAB.BFIT[0] = 1;
        MXMYTAB.NPT = 1;
        MXMYFIG1(1);
        EXPECT_NEAR(of(DrawKind::Frame)[0]->axes[2], c.axis, 1e-6);
        expectAt(*linesIn(160)[0], c.start, 500, 1e-3);
        expectAt(text(c.label), 780, 900);
    }
}

// An end moment of zero leaves the fitted points without a value; the plot
// still ends with its texts and title.
TEST_F(MxMyPlot, ZeroEndMomentStillCompletes) {
    MXMYTAB.MY0[4] = 150;
    MXMYTAB.BFIT[4] = 1;
    MXMYTAB.NPT = 1;
    MXMYFIG1(5);
    const auto fit = linesIn(160);
    ASSERT_EQ(fit.size(), 16u);
    EXPECT_FALSE(std::isfinite(fit[0]->y[1]));
    EXPECT_EQ(texts().back(), "Mx - My  ");
}

}  // namespace
}  // namespace woj::test
