// The punching pictures: the sheet's (TEXFIGPUNCH) and the preview (FIGPUNCH).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bearing_punching_torsion/zunpnch.h"
#include "tests/bearing_punching_torsion/pnch_fixture.h"

namespace woj::test {
namespace {

using tk::DrawItem;
using tk::DrawKind;

class PunchFigure : public PunchingTest {
protected:
    std::vector<const DrawItem*> of(DrawKind kind) {
        std::vector<const DrawItem*> out;
        for (const DrawItem& it : drawn())
            if (it.kind == kind) out.push_back(&it);
        return out;
    }
    static void expectBox(const DrawItem* it, double x1, double y1, double x2, double y2) {
        ASSERT_EQ(it->x.size(), 2u);
        EXPECT_NEAR(std::min(it->x[0], it->x[1]), x1, 0.05);
        EXPECT_NEAR(std::max(it->x[0], it->x[1]), x2, 0.05);
        EXPECT_NEAR(std::min(it->y[0], it->y[1]), y1, 0.05);
        EXPECT_NEAR(std::max(it->y[0], it->y[1]), y2, 0.05);
    }
};

// 400 x 400: k = 100/1200 x 300/400 = 0.0625; b_s 25, h_s 13, d_s 25, d_y 13:
// the loaded area 38..62 x 7..19, the dash-dot outline from x 26 and y 1.
// The box reaches down to -28 to hold the slab's lower break mark (down to
// -25), which ran into the line under the picture when the box ended at -10.
TEST_F(PunchFigure, SheetPictureOfALocalLoadToScale) {
    int32_t work = 200;
    TEXFIGPUNCH(400, 400, 2, work);
    EXPECT_EQ(work, 25);
    const auto u9 = lines(9);
    ASSERT_GE(u9.size(), 4u);
    EXPECT_EQ(u9[0], R"(\begin{picture}(120,143)(-10,-28))");
    EXPECT_EQ(u9[1], R"(\thicklines)");
    EXPECT_TRUE(hasLine(u9, R"(\put(   38,    7){\line(1,0){   24}})"));
    EXPECT_TRUE(hasLine(u9, R"(\put(   62,   19){\line(-1,0){   24}})"));
    EXPECT_TRUE(hasLine(u9, R"(\multiput(  26,  25)(11,0){   4}{\line(1,0){8}})"));
    EXPECT_TRUE(hasLine(u9, R"(\multiput(  26,   1)(11,0){   4}{\line(1,0){8}})"));
    EXPECT_TRUE(hasLine(u9, R"(\put(8,  79){\line(1,0){84}})"));   // 92 - d_y
    EXPECT_TRUE(hasLine(u9, R"(\put(8,  81){\line(1,0){84}})"));   // 94 - d_y
    for (const char* arrow : {R"(\put(  38,99){\vector(0,-1){9}})", R"(\put(  50,99){\vector(0,-1){9}})",
                              R"(\put(  62,99){\vector(0,-1){9}})"})
        EXPECT_TRUE(hasLine(u9, arrow)) << arrow;
    EXPECT_EQ(u9[u9.size() - 2], R"(\end{picture})");
    EXPECT_EQ(u9.back(), R"(\ \\[9pt])");
}

// A largest side above 1600 takes the 1600 offset: 2000 x 1000 gives
// k = 100/3600 x 300/2000, b_s 8, h_s 2, d_s 8. A circle under a local
// load: b_s 0, so two circles of h_s2 (1) and the outer one of d_s + 1.
TEST_F(PunchFigure, SheetScalesAndCircles) {
    int32_t work = 0;
    TEXFIGPUNCH(2000, 1000, 1, work);
    EXPECT_EQ(work, 8);
    reopen();
    TEXFIGPUNCH(0, 2000, 2, work);
    const auto u9 = lines(9);
    EXPECT_EQ(work, 8);
    // h_s = int(2000 x k x 0.54) = 4, h_s2 = 2.
    EXPECT_TRUE(hasLine(u9, R"(\put(50,  4){\circle{  10}})"));
    EXPECT_EQ(std::count(u9.begin(), u9.end(), std::string(R"(\put(50,  4){\circle{   2}})")), 2);
}

TEST_F(PunchFigure, SheetPictureOfASlabOnAColumnIgnoresTheSizes) {
    int32_t work = 0;
    TEXFIGPUNCH(400, 400, 1, work);
    const auto a = lines(9);
    reopen();
    TEXFIGPUNCH(300, 1500, 1, work);
    EXPECT_EQ(lines(9), a);
    EXPECT_TRUE(hasLine(a, R"(\put(   20,   -5){\line(1,0){   60}})"));
    EXPECT_TRUE(hasLine(a, R"(\put(90,100){\vector(0,-1){10}})"));
    EXPECT_TRUE(hasLine(a, R"(\put(60,55){\vector(0,1){10}})"));
    reopen();
    TEXFIGPUNCH(0, 400, 1, work);
    EXPECT_TRUE(hasLine(lines(9), R"(\put(50, 13){\circle{30}})"));
}

// The same box as the drawn kinds (it holds their break marks).
TEST_F(PunchFigure, SheetPictureOfAnotherKindIsEmpty) {
    int32_t work = 0;
    TEXFIGPUNCH(400, 400, 3, work);
    const std::vector<std::string> expected = {R"(\begin{picture}(120,143)(-10,-28))", R"(\thicklines)",
                                               R"(\end{picture})", R"(\ \\[9pt])"};
    EXPECT_EQ(lines(9), expected);
}

// 400 x 400 under 200: k = 1000/1200; b_p 333.3, h_p 180, t_p 166.7, t_y 90.
TEST_F(PunchFigure, PreviewOfALocalLoadToScale) {
    FIGPUNCH(400, 400, 2, 200);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    expectBox(rects[0], 166.67, 160, 833.33, 520);
    EXPECT_EQ(rects[0]->state.lineStyle, 2);
    expectBox(rects[1], 250, 205, 750, 475);
    EXPECT_EQ(rects[1]->state.lineStyle, 3);
    expectBox(rects[2], 333.33, 250, 666.67, 430);
    EXPECT_EQ(rects[2]->state.lineStyle, 0);
    const auto arrows = of(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_NEAR(arrows[0]->x[0], 333.33, 0.05);
    EXPECT_NEAR(arrows[4]->x[0], 666.67, 0.05);
    EXPECT_EQ(arrows[0]->state.colour, 32);
}

// A slab thicker than 300 shrinks the whole scene by 300/h.
TEST_F(PunchFigure, ThickSlabShrinksThePreview) {
    FIGPUNCH(400, 400, 2, 600);
    expectBox(of(DrawKind::Rectangle)[2], 416.67, 295, 583.33, 385);
}

// The loaded circle is filled, the two outlines around it are not.
TEST_F(PunchFigure, PreviewOfACircleUnderALocalLoad) {
    FIGPUNCH(0, 400, 2, 200);
    const auto circles = of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_NEAR(circles[0]->radius, 90 + 166.67, 0.05);
    EXPECT_NEAR(circles[1]->radius, 90 + 83.33, 0.05);
    EXPECT_NEAR(circles[2]->radius, 90, 0.05);
    EXPECT_NE(circles[2]->state.fillStyle, circles[0]->state.fillStyle);
}

TEST_F(PunchFigure, PreviewOfASlabOnAColumn) {
    FIGPUNCH(400, 400, 1, 200);
    const auto rects = of(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    expectBox(rects[0], 200, 190, 800, 530);
    expectBox(rects[2], 400, 300, 600, 420);
    EXPECT_EQ(of(DrawKind::Arrow).size(), 26u);
    tk::model().reset();
    SetUp();
    FIGPUNCH(0, 400, 1, 200);
    EXPECT_EQ(of(DrawKind::Circle).size(), 3u);
    EXPECT_TRUE(of(DrawKind::Rectangle).empty());
}

TEST_F(PunchFigure, PreviewOfAnotherKindOnlyClears) {
    FIGPUNCH(400, 400, -999, 200);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(tk::model().dialogCanvas(991)->clears, 1u);
}

}  // namespace
}  // namespace woj::test
