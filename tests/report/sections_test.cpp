// Column section pictures: rectangle, T and notch outlines, bars, slab
// strip, dimensions, circular and rectangular double outlines, marks.
#include <algorithm>
#include <string>
#include <vector>

#include "report/report.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;
using Records = std::vector<std::string>;

class SectionsTest : public SheetTest {};

// The dimensions' numbers stand beside their lines, centred on what they
// measure (pic::dimensionNumber): the fixed points the numbers had, such as
// (85, 50) two units short of the depth line at 98 and (40, -4) one unit
// over the width line at -5, let them run over their lines.
TEST_F(SectionsTest, RectangularColumnAsTheCalculationsDrawIt) {
    TEXFIG0101(8, 300, 500, 0, 0, 0, 1, 1.0);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))",
        R"(\thicklines)",
        R"(\put(  35,  75){\line(1,0){ 30}})",
        R"(\put(  65,  75){\line(0,-1){ 50}})",
        R"(\put(  65,  25){\line(-1,0){ 30}})",
        R"(\put(  35,  25){\line(0,1){ 50}})",
        R"(\put( 40, 30){\circle*{4}})",
        R"(\put( 60, 30){\circle*{4}})",
        R"(\put( 40, 70){\circle*{4}})",
        R"(\put( 60, 70){\circle*{4}})",
        // the width dimension 14 under the bottom face (at 25), not at the foot
        R"(\put(  50,  13){\makebox(0,0)[b]{300}})",
        R"(\thinlines)",
        R"(\put(  30,  11){\line(1,0){ 40}})",
        R"(\put(  35,   8){\line(0,1){ 10}})",
        R"(\put(  65,   8){\line(0,1){ 10}})",
        R"(\put(  98,  17){\line(0,1){ 66}})",
        R"(\put(  75,  25){\line(1,0){ 28}})",
        R"(\put(  75,  75){\line(1,0){ 28}})",
        R"(\put(  96,  50){\makebox(0,0)[r]{500}})",
        R"(\thicklines)",
        R"(\end{picture})",
        R"(\ \\[9pt])",
    }));
}

TEST_F(SectionsTest, ScaleAndOutlinesBySize) {
    struct Case { int32_t ib, ih, k4, k5; Records outline; };
    const Case cases[] = {
        // 1000 mm deep: s = 100/1300, b = 30, h = 76, y0 = 11.
        {400, 1000, 0, 0, {R"(\put(  35,  87){\line(1,0){ 30}})", R"(\put(  65,  87){\line(0,-1){ 76}})",
                           R"(\put(  65,  11){\line(-1,0){ 30}})", R"(\put(  35,  11){\line(0,1){ 76}})"}},
        // s = 100/1250 held just below 0.08: the scaled sizes are held in single
        // precision before truncation, so b = 76 and h = 40 (not 75 and 39), y0 = 30
        {950, 500, 0, 0, {R"(\put(  12,  70){\line(1,0){ 76}})", R"(\put(  88,  70){\line(0,-1){ 40}})",
                          R"(\put(  88,  30){\line(-1,0){ 76}})", R"(\put(  12,  30){\line(0,1){ 40}})"}},
        // a wider top flange: the T outline
        {300, 500, 600, 100, {R"(\put(  20,  75){\line(1,0){ 60}})", R"(\put(  80,  75){\line(0,-1){ 10}})",
                              R"(\put(  80,  65){\line(-1,0){ 15}})", R"(\put(  65,  65){\line(0,-1){ 40}})",
                              R"(\put(  65,  25){\line(-1,0){ 30}})", R"(\put(  35,  25){\line(0, 1){ 40}})",
                              R"(\put(  35,  65){\line(-1,0){ 15}})", R"(\put(  20,  65){\line(0, 1){ 10}})"}},
        // a narrower width: a notch in the middle of the top edge
        {300, 500, 100, 50, {R"(\put(  35,  75){\line(1,0){ 10}})", R"(\put(  45,  75){\line(0,-1){  5}})",
                             R"(\put(  45,  70){\line(1,0){ 10}})", R"(\put(  55,  70){\line(0,1){  5}})",
                             R"(\put(  55,  75){\line(1,0){ 10}})", R"(\put(  65,  75){\line(0,-1){ 50}})",
                             R"(\put(  65,  25){\line(-1,0){ 30}})", R"(\put(  35,  25){\line(0, 1){ 50}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ib << "x" << c.ih << " " << c.k4);
        newSheet();
        TEXFIG0101(0, c.ib, c.ih, c.k4, c.k5, 0, 0, 0.0);
        const Records recs = sheet();
        ASSERT_EQ(recs.size(), c.outline.size() + 4);
        EXPECT_EQ(Records(recs.begin() + 2, recs.end() - 2), c.outline);
    }
}

TEST_F(SectionsTest, WallSectionWithoutDimensions) {
    TEXFIG0101(8, 200, 1700, 0, 0, 0, 0, 1.0);   // s = 0.05, b = 10: both bars of a row on x = 50
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put(  45,  92){\line(1,0){ 10}})", R"(\put(  55,  92){\line(0,-1){ 85}})",
        R"(\put(  55,   7){\line(-1,0){ 10}})", R"(\put(  45,   7){\line(0,1){ 85}})",
        R"(\put( 50, 12){\circle*{4}})", R"(\put( 50, 12){\circle*{4}})",
        R"(\put( 50, 87){\circle*{4}})", R"(\put( 50, 87){\circle*{4}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

// A deep section keeps its width number clear of the bottom face: 1000 x
// 2500 at s = 100/2800 stands 89 high from y0 = 5, so the width line goes
// to 5 - 14 = -9 and the frame reaches down to -14 for its ticks (the line
// had been held at the foot, -5, and its number stood on the face).
// Sections that leave the room keep the usual frame: 300 x 900 at s =
// 100/1200 stands 75 high from y0 = 12, its line at -2 (the number beside
// the narrow span).
TEST_F(SectionsTest, DeepSectionKeepsTheWidthNumberClearOfTheFace) {
    struct Case { int32_t IB, IH; const char* frame; const char* number; const char* line; };
    const Case cases[] = {
        {1000, 2500, R"(\begin{picture}(120,124)(-10,-14))", R"(\put(  50,  -7){\makebox(0,0)[b]{1000}})",
         R"(\put(  28,  -9){\line(1,0){ 45}})"},
        {300, 900, R"(\begin{picture}(120,120)(-10,-10))", R"(\put(  64,   0){\makebox(0,0)[bl]{300}})",
         R"(\put(  33,  -2){\line(1,0){ 35}})"},
        {300, 500, R"(\begin{picture}(120,120)(-10,-10))", R"(\put(  50,  13){\makebox(0,0)[b]{300}})",
         R"(\put(  30,  11){\line(1,0){ 40}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IH);
        newSheet();
        TEXFIG0101(8, c.IB, c.IH, 0, 0, 0, 1, 1.0);
        const Records recs = sheet();
        ASSERT_FALSE(recs.empty());
        EXPECT_EQ(recs.front(), c.frame);
        EXPECT_THAT(recs, Contains(c.number));
        EXPECT_THAT(recs, Contains(c.line));
    }
}

// The numbers beside their lines: see RectangularColumnAsTheCalculationsDrawIt.
TEST_F(SectionsTest, SlabStripDotsAndItsOwnDimensions) {
    TEXFIG0101(8, 1000, 120, 0, 0, 0, 1, 1.0);   // s = 100/1300, b = 76, h = 9, y0 = 45
    const Records recs = sheet();
    EXPECT_THAT(recs, Contains(R"(\multiput( 17, 48)(17,0){5}{\circle*{1}})"));
    EXPECT_THAT(recs, Contains(R"(\put( 17, 49){\circle*{4}})"));
    EXPECT_THAT(recs, Contains(R"(\put( 83, 49){\circle*{4}})"));
    EXPECT_THAT(recs, Contains(R"(\put(  90,  45){\line(1,0){ 12}})"));
    EXPECT_THAT(recs, Contains(R"(\put(  90,  54){\line(1,0){ 12}})"));
    // the strip reaches nearly to the depth line: its number stands right of it
    EXPECT_THAT(recs, Contains(R"(\put( 100,  49){\makebox(0,0)[l]{120}})"));
    EXPECT_THAT(recs, Not(Contains(R"(\put( 17, 50){\circle*{4}})")));
}

TEST_F(SectionsTest, FourBarRowsBlueLineAndMomentArrows) {
    TEXFIG0101(4, 300, 500, 0, 0, 100, 1, 211.5);
    const Records recs = sheet();
    ASSERT_EQ(recs.size(), 38u);
    // two bottom rows of four, then four top bars
    EXPECT_THAT(Records(recs.begin() + 6, recs.begin() + 18),
                ElementsAre(R"(\put( 40, 28){\circle*{4}})", R"(\put( 60, 28){\circle*{4}})",
                            R"(\put( 48, 28){\circle*{4}})", R"(\put( 52, 28){\circle*{4}})",
                            R"(\put( 40, 34){\circle*{4}})", R"(\put( 60, 34){\circle*{4}})",
                            R"(\put( 48, 34){\circle*{4}})", R"(\put( 52, 34){\circle*{4}})",
                            R"(\put( 40, 70){\circle*{4}})", R"(\put( 60, 70){\circle*{4}})",
                            R"(\put( 48, 70){\circle*{4}})", R"(\put( 52, 70){\circle*{4}})"));
    // the blue line 10 units below the top face (no return to black), then the arrows
    EXPECT_THAT(Records(recs.end() - 11, recs.end()),
                ElementsAre(R"(\thicklines)", R"(\color{blue})", R"(\put(  65,  65){\line(-1,0){ 30}})",
                            R"(\put(50,50){\vector(0,1){15}})", R"(\put(50,60){\vector(0,1){10}})",
                            R"(\put(50,50){\vector(1,0){15}})", R"(\put(55,50){\vector(1,0){15}})",
                            R"(\put( 55, 38){\shortstack{Mx}})", R"(\put( 33, 58){\shortstack{My}})",
                            R"(\end{picture})", R"(\ \\[9pt])"));
}

// A solid circle drawn once, its diameter beside it in thin lines: s =
// 40/600, a circle of 26 units on (50, 50); the dimension line 10 units right
// of the circle (x 73), 3 past its top and bottom, the extension lines from
// 3 units right of the circle's top and bottom points to 3 past the line.
// (It drew the circle twice and the dimension in thick lines at x 98.) A ring
// has its inner circle: 300 in 500 at s = 40/700, 17 units.
TEST_F(SectionsTest, CircularSection) {
    TEXZDCFIG(0, 400, 0, 400, 0);   // s = 40/600: circles of 26 units
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put( 50, 50){\circle{ 26}})", R"(\thinlines)", R"(\put(  75,  50){\makebox(0,0)[l]{400}})",
        R"(\put(  73,  34){\line(0,1){ 32}})", R"(\put(  53,  37){\line(1,0){ 23}})",
        R"(\put(  53,  63){\line(1,0){ 23}})", R"(\end{picture})", R"(\ \\[9pt])"}));
    newSheet();
    TEXZDCFIG(0, 300, 0, 500, 0);
    const Records recs = sheet();
    ASSERT_GE(recs.size(), 6u);
    EXPECT_EQ(Records(recs.begin() + 2, recs.begin() + 6),
              (Records{R"(\put( 50, 50){\circle{ 28}})", R"(\color{blue})", R"(\put( 50, 50){\circle{ 17}})",
                       R"(\color{black})"}));
}

// The numbers beside their lines: see RectangularColumnAsTheCalculationsDrawIt.
TEST_F(SectionsTest, CircularSectionWithDiameterDimensionAndCross) {
    TEXZDCFIG(0, 400, 1, 400, 3);
    const Records recs = sheet();
    EXPECT_EQ(between(recs, R"(\put( 50, 50){\circle{ 26}})", R"(\put(  75,  50){\makebox(0,0)[l]{400}})"),
              (Records{R"(\put( 50, 50){\circle{ 26}})", R"(\put(  50,  25){\makebox(0,0)[b]{400}})", R"(\thinlines)",
                       R"(\put(  32,  23){\line(1,0){ 36}})", R"(\put(  37,  20){\line(0,1){ 10}})",
                       R"(\put(  63,  20){\line(0,1){ 10}})", R"(\thicklines)",
                       R"(\put(  37,  52){\line(1,0){ 26}})", R"(\put(  50,  39){\line(0,1){ 26}})", R"(\thinlines)"}));
}

// The numbers beside their lines: see RectangularColumnAsTheCalculationsDrawIt.
TEST_F(SectionsTest, CircularSectionTiePatterns) {
    // s = 40/700: d1 = d2 = 28, hd1 = hd2 = 14, y0 = 36; chords L = 252/10 = 25
    struct Case { int32_t k5; Records ties; };
    const Case cases[] = {
        // a grid of two horizontal and two vertical chords
        {4, {R"(\thicklines)", R"(\put(  38,  46){\line(1,0){ 25}})", R"(\put(  38,  53){\line(1,0){ 25}})",
             R"(\put(  47,  39){\line(0,1){ 25}})", R"(\put(  53,  39){\line(0,1){ 25}})"}},
        // the two raised diameters, then the chords
        {5, {R"(\thicklines)", R"(\put(  36,  52){\line(1,0){ 28}})", R"(\put(  50,  38){\line(0,1){ 28}})",
             R"(\put(  38,  45){\line(1,0){ 25}})", R"(\put(  38,  59){\line(1,0){ 25}})",
             R"(\put(  43,  40){\line(0,1){ 25}})", R"(\put(  57,  40){\line(0,1){ 25}})"}},
        {6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k5);
        newSheet();
        TEXZDCFIG(0, 500, 0, 500, c.k5);
        const Records recs = sheet();
        ASSERT_GE(recs.size(), 10u);
        EXPECT_EQ(Records(recs.begin() + 3, recs.end() - 7), c.ties);
        EXPECT_EQ(recs[recs.size() - 6], R"(\put(  76,  50){\makebox(0,0)[l]{500}})");
    }
}

// The numbers beside their lines: see RectangularColumnAsTheCalculationsDrawIt.
TEST_F(SectionsTest, RectangularFormWithInnerRectangle) {
    TEXZDCFIG(300, 500, 400, 600, 0);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put(  30,  80){\line(1,0){ 40}})", R"(\put(  70,  80){\line(0,-1){ 60}})",
        R"(\put(  70,  20){\line(-1,0){ 40}})", R"(\put(  30,  20){\line(0,1){ 60}})",
        R"(\color{blue})",
        R"(\put(  35,  75){\line(1,0){ 30}})", R"(\put(  65,  75){\line(0,-1){ 50}})",
        R"(\put(  65,  25){\line(-1,0){ 30}})", R"(\put(  35,  25){\line(0,1){ 50}})",
        R"(\color{black})", R"(\put(  50,   8){\makebox(0,0)[b]{400}})", R"(\thinlines)",
        R"(\put(  25,   6){\line(1,0){ 50}})", R"(\put(  30,   3){\line(0,1){ 10}})",
        R"(\put(  70,   3){\line(0,1){ 10}})", R"(\put( 100,  50){\makebox(0,0)[l]{600}})",
        R"(\put(  98,  15){\line(0,1){ 70}})", R"(\put(  90,  20){\line(1,0){ 18}})",
        R"(\put(  90,  80){\line(1,0){ 18}})", R"(\end{picture})", R"(\ \\[9pt])"}));
}

// The numbers beside their lines: see RectangularColumnAsTheCalculationsDrawIt.
TEST_F(SectionsTest, SectionWithOutsideBarsReturnsTheInset) {
    int32_t ncov = 99;
    TEXFIGPC(300, 300, 500, 0, 0, ncov, 50, 1.0);
    EXPECT_EQ(ncov, 5);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put(  20,  75){\line(1,0){ 30}})", R"(\put(  50,  75){\line(0,-1){ 50}})",
        R"(\put(  50,  25){\line(-1,0){ 30}})", R"(\put(  20,  25){\line(0,1){ 50}})",
        R"(\put( 25, 30){\circle*{4}})", R"(\put( 45, 30){\circle*{4}})",
        R"(\put( 25, 70){\circle*{4}})", R"(\put( 45, 70){\circle*{4}})",
        R"(\color{magenta})", R"(\put( 15, 20){\circle*{4}})", R"(\put( 55, 20){\circle*{4}})",
        R"(\color{black})", R"(\put(  35,  -3){\makebox(0,0)[b]{300}})",
        R"(\put(  96,  50){\makebox(0,0)[r]{500}})", R"(\thinlines)",
        R"(\put(  15,  -5){\line(1,0){ 40}})", R"(\put(  20,  -8){\line(0,1){ 10}})",
        R"(\put(  50,  -8){\line(0,1){ 10}})", R"(\put(  98,  20){\line(0,1){ 60}})",
        R"(\put(  75,  25){\line(1,0){ 28}})", R"(\put(  75,  75){\line(1,0){ 28}})",
        R"(\thicklines)", R"(\end{picture})", R"(\ \\[9pt])"}));
}

TEST_F(SectionsTest, SectionMarksByKind) {
    struct Case { int32_t kind, k7; Records marks; };
    const Case cases[] = {
        {415, 0, {R"(\color{blue})", R"(\put(  18,  23){\line(0,1){ 10}})", R"(\put(  18,  23){\line(1,0){ 10}})",
                  R"(\put(  52,  23){\line(0,1){ 10}})", R"(\put(  52,  23){\line(-1,0){ 10}})"}},
        {405, 1, {R"(\color{magenta})", R"(\put(  20,  23){\line(1,0){ 30}})", R"(\put(  20,  77){\line(1,0){ 30}})"}},
        {406, 0, {R"(\color{magenta})", R"(\put(  20,  23){\line(1,0){ 30}})"}},
        {404, 0, {}},   // "below 404" leaves 404 itself without marks
        {410, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        newSheet();
        int32_t ncov = 0;
        TEXFIGPC(c.kind, 300, 500, 0, 0, ncov, c.k7, 0.0);
        const Records recs = sheet();
        // outline and two bars, then the marks, then black
        const Records marks(recs.begin() + 8, std::find(recs.begin() + 8, recs.end(), R"(\color{black})"));
        EXPECT_EQ(marks, c.marks);
    }
}

}  // namespace
}  // namespace woj::test
