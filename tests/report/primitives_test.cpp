// Picture primitives: rectangles, the T outline, break lines on the sheet
// and on the screen, dash-dot lines, the numbers of dimension lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report/pic.h"
#include "report/report.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Records = std::vector<std::string>;

class PrimitivesTest : public SheetTest {};

TEST_F(PrimitivesTest, RectangleCounterClockwiseFromLowerLeft) {
    TEXRECTANGLE(40, 0, 60, 12);
    EXPECT_THAT(sheet(), ElementsAre(R"(\put(   40,    0){\line(1,0){   20}})",
                                     R"(\put(   60,    0){\line(0,1){   12}})",
                                     R"(\put(   60,   12){\line(-1,0){   20}})",
                                     R"(\put(   40,   12){\line(0,-1){   12}})"));
}

TEST_F(PrimitivesTest, TShapeThroughItsEightCorners) {
    const int32_t ix[8] = {40, 60, 60, 90, 90, 10, 10, 40};
    const int32_t iy[8] = {0, 0, 50, 50, 60, 60, 50, 50};
    TEXTSHAPE(ix, iy);
    EXPECT_THAT(sheet(), ElementsAre("%Tshape", R"(\put(   40,    0){\line(1,0){   20}})",
                                     R"(\put(   60,    0){\line(0,1){   50}})",
                                     R"(\put(   60,   50){\line(1,0){   30}})",
                                     R"(\put(   90,   50){\line(0,1){   10}})",
                                     R"(\put(   90,   60){\line(-1,0){   80}})",
                                     R"(\put(   10,   60){\line(0,-1){   10}})",
                                     R"(\put(   10,   50){\line(1,0){   30}})",
                                     R"(\put(   40,   50){\line(0,-1){   50}})"));
}

// What LaTeX cannot draw as a \line is drawn as the same segment: a sloped
// line running under 10 units both across and up as a straight \qbezier,
// one of no run not at all, and an axis line of negative length from its
// other end. A sloped line reaching 10 units either way stays a \line.
TEST_F(PrimitivesTest, LinesLaTeXCannotDrawAreTheSameSegments) {
    struct Case { const char* dir; int32_t x, y, len; Records expected; };
    const Case cases[] = {
        {"1,1", 76, 45, 9, {R"(\qbezier(76,45)(80.5,49.5)(85,54))"}},
        {"-1,-1", 68, 54, 3, {R"(\qbezier(68,54)(66.5,52.5)(65,51))"}},
        {"1,-1", 1, 1, 1, {R"(\qbezier(1,1)(1.5,0.5)(2,0))"}},
        {"1,1", 76, 45, 10, {R"(\put(  76,  45){\line(1,1){ 10}})"}},
        {"2,5", 42, 31, 4, {R"(\put(  42,  31){\line(2,5){  4}})"}},
        {"1,1", 76, 45, 0, {}},
        {"1,1", 76, 45, -4, {}},
        {"1,0", 171, 43, -2, {R"(\put( 169,  43){\line(1,0){  2}})"}},
        {"0,-1", 169, 46, -3, {R"(\put( 169,  49){\line(0,-1){  3}})"}},
        {"-1,0", 10, 5, 7, {R"(\put(  10,   5){\line(-1,0){  7}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " from " + std::to_string(c.x) + "," + std::to_string(c.y) + " run " +
                     std::to_string(c.len));
        newSheet();
        pic::line4(c.dir, c.x, c.y, c.len);
        EXPECT_THAT(sheet(), ElementsAreArray(c.expected));
    }
}

TEST_F(PrimitivesTest, BreakLines) {
    struct Case { int32_t x1, y1, x2, y2; Records expected; };
    const Case cases[] = {
        {8, 31, 92, 31, {R"(\put(   3,  31){\line(1,0){ 39}})", R"(\put(  42,  31){\line(2,5){4}})",
                         R"(\put(  46,  40){\line(2,-5){8}})", R"(\put(  54,  22){\line(2,5){4}})",
                         R"(\put(  58,  31){\line(1,0){ 39}})"}},
        {8, -20, 8, 31, {R"(\put(   8, -25){\line(0,1){ 22}})", R"(\put(   8,  -3){\line(5,2){ 10}})",
                         R"(\put(  17,   1){\line(-5,2){ 18}})", R"(\put(  -1,   9){\line(5,2){ 10}})",
                         R"(\put(   8,  13){\line(0,1){ 22}})"}},
        // A point gets both marks, their straight pieces of no length (a
        // line shorter than its mark); a sloped line none.
        {5, 5, 5, 5, {R"(\put(   0,   5){\line(1,0){  0}})", R"(\put(   0,   5){\line(2,5){4}})",
                      R"(\put(   4,  14){\line(2,-5){8}})", R"(\put(  12,  -4){\line(2,5){4}})",
                      R"(\put(  16,   5){\line(1,0){  0}})", R"(\put(   5,   0){\line(0,1){  0}})",
                      R"(\put(   5,   0){\line(5,2){ 10}})", R"(\put(  14,   4){\line(-5,2){ 18}})",
                      R"(\put(  -4,  12){\line(5,2){ 10}})", R"(\put(   5,  16){\line(0,1){  0}})"}},
        {0, 0, 10, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
        newSheet();
        WAVELINE(c.x1, c.y1, c.x2, c.y2);
        EXPECT_THAT(sheet(), ElementsAreArray(c.expected));
    }
}

TEST_F(PrimitivesTest, DashDotLines) {
    DOT81LINEY(30, -5, 18);
    DOT81LINEX(30, -5, 70);
    DOT81LINEX(30, 0, 35);   // too short for a dash
    EXPECT_THAT(sheet(), ElementsAre(R"(\multiput(  30,  -5)(0,11){   2}{\line(0,1){8}})",
                                     R"(\multiput(  30,   4)(0,11){   1}{\line(0,1){1}})",
                                     R"(\multiput(  30,  -5)(11,0){   4}{\line(1,0){8}})",
                                     R"(\multiput(  39,  -5)(11,0){   3}{\line(1,0){1}})",
                                     R"(\multiput(  30,   0)(11,0){   0}{\line(1,0){8}})",
                                     R"(\multiput(  39,   0)(11,0){  -1}{\line(1,0){1}})"));
}

void expectLine(const tk::DrawItem& l, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(l.x[0], x1, 1e-3);
    EXPECT_NEAR(l.y[0], y1, 1e-3);
    EXPECT_NEAR(l.x[1], x2, 1e-3);
    EXPECT_NEAR(l.y[1], y2, 1e-3);
}

TEST_F(PrimitivesTest, ScreenBreakLineDrawsFiveLinesAndNoRecord) {
    WAVELINE0(100, 500, 900, 500);
    WAVELINE0(500, 100, 500, 700);
    const auto lines = screenLines();
    ASSERT_EQ(lines.size(), 10u);
    // Horizontal: h = 397 from x0 = 50, ending 64 beyond the second end.
    expectLine(lines[0], 50, 500, 447, 500);
    expectLine(lines[1], 447, 500, 487, 600);
    expectLine(lines[2], 487, 600, 527, 400);
    expectLine(lines[3], 527, 400, 567, 500);
    expectLine(lines[4], 567, 500, 964, 500);
    // Vertical: v = 297 from y0 = 50, ending 34 beyond.
    expectLine(lines[5], 500, 50, 500, 347);
    expectLine(lines[6], 500, 347, 425, 377);
    expectLine(lines[7], 425, 377, 575, 407);
    expectLine(lines[8], 575, 407, 500, 437);
    expectLine(lines[9], 500, 437, 500, 734);
    EXPECT_THAT(sheet(), IsEmpty());
}

// A dimension's number stands beside its line, never on it: its box is
// anchored by the edge facing the line, kNumberGap units off the line, so
// whatever width or height the number typesets to, the box lies wholly on
// its own side. Numbers struck through by their lines (WOJ-301's width
// under its plate, the depths of the column sections) had a fixed corner
// point instead, which a wide number ran over.
TEST_F(PrimitivesTest, DimensionNumberStandsBesideItsLine) {
    using pic::Side;
    struct Case {
        const char* what;
        Side side;
        int32_t at, from, to, v;
        const char* record;
    };
    const Case cases[] = {
        {"horizontal, number above", Side::Above, -5, 35, 65, 300, R"(\put(  50,  -3){\makebox(0,0)[b]{300}})"},
        {"horizontal, number below", Side::Below, 12, 30, 70, 200, R"(\put(  50,  10){\makebox(0,0)[t]{200}})"},
        {"vertical, number left", Side::Left, 98, 25, 75, 500, R"(\put(  96,  50){\makebox(0,0)[r]{500}})"},
        {"vertical, number right", Side::Right, 98, 45, 54, 120, R"(\put( 100,  49){\makebox(0,0)[l]{120}})"},
        // a span given from its far end, a four-digit number
        {"reversed span", Side::Left, 143, 95, 20, 1000, R"(\put( 141,  57){\makebox(0,0)[r]{1000}})"},
        // a size past I4 grows its field: "****" hid it (a 100000 mm section)
        // a size past I4 grows its field: "****" hid it (a 100000 mm section);
        // wider than its span of 10, it stands beyond the far end mark
        {"number past I4", Side::Above, 2, 0, 10, 12000, R"(\put(  12,   4){\makebox(0,0)[bl]{12000}})"},
        // a number of 16 units between marks 18 or 25 apart (a 180 or 250 mm
        // width at a tenth) stood pinched between them; with 5 units clear
        // on either side (26 apart) it fits
        {"narrow span, above", Side::Above, 27, 41, 59, 180, R"(\put(  61,  29){\makebox(0,0)[bl]{180}})"},
        {"narrow span, below", Side::Below, 8, 59, 41, 180, R"(\put(  61,   6){\makebox(0,0)[tl]{180}})"},
        {"250 at a tenth", Side::Above, 2, 38, 63, 250, R"(\put(  65,   4){\makebox(0,0)[bl]{250}})"},
        {"span that fits", Side::Above, 27, 37, 63, 260, R"(\put(  50,  29){\makebox(0,0)[b]{260}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newSheet();
        pic::dimensionNumber(c.side, c.at, c.from, c.to, c.v);
        const Records recs = sheet();
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0], c.record);

        // Read back where the box is anchored and by which edge, and see
        // that the box extends away from the line, off it by the gap.
        int x = 0, y = 0;
        char edge = 0;
        ASSERT_EQ(std::sscanf(recs[0].c_str(), "\\put(%d,%d){\\makebox(0,0)[%c]", &x, &y, &edge), 3);
        const bool horizontal = c.side == Side::Above || c.side == Side::Below;
        const int32_t mid = (c.from + c.to) / 2;
        switch (c.side) {
        case Side::Above: EXPECT_EQ(edge, 'b'); EXPECT_EQ(y - c.at, pic::kNumberGap); break;
        case Side::Below: EXPECT_EQ(edge, 't'); EXPECT_EQ(c.at - y, pic::kNumberGap); break;
        case Side::Left: EXPECT_EQ(edge, 'r'); EXPECT_EQ(c.at - x, pic::kNumberGap); break;
        case Side::Right: EXPECT_EQ(edge, 'l'); EXPECT_EQ(x - c.at, pic::kNumberGap); break;
        }
        // centred along the line on the span it measures, or, where it is
        // wider than the span, starting just beyond the span's far end
        const bool beyond = recs[0].find("l]{") != std::string::npos && horizontal;
        if (beyond)
            EXPECT_EQ(x, std::max(c.from, c.to) + pic::kNumberGap);
        else
            EXPECT_EQ(horizontal ? x : y, mid);
    }
}

}  // namespace
}  // namespace woj::test
