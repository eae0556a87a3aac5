// The schemes of the beams with a web opening: the sheet's picture of the
// rectangular opening record by record, the scale factors, and the screen
// previews' display lists from worked coordinates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "members/opening.h"
#include "tests/support/library.h"
#include "toolkit/model.h"

namespace woj::test {
namespace {

using tk::DrawItem;
using tk::DrawKind;

class OpeningPictures : public LibraryTest {
protected:
    std::vector<std::string> texfig(int32_t IB, int32_t IH, int32_t IHH, int32_t ILH, int32_t IE) {
        TEXFIGBHOLE(IB, IH, IHH, ILH, IE);
        return sheetLines(result());
    }
    static std::vector<DrawItem> drawn() {
        WDialogSelect(991);
        return tk::model().currentDialog()->field(1003)->canvas.items;
    }
    void SetUp() override {
        LibraryTest::SetUp();
        IGrSelect(3, 1003);
    }
};

// One expected display-list item: its kind and its points (x1, y1, x2, y2,
// ... or the centre and radius of a circle), or a text at a point.
struct Shape {
    size_t index;
    DrawKind kind;
    std::vector<double> xy;
    std::string text = "";
    double angle = 0.0;
};

void expectShapes(const std::vector<DrawItem>& items, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE("item " + std::to_string(s.index));
        ASSERT_LT(s.index, items.size());
        const DrawItem& it = items[s.index];
        ASSERT_EQ(it.kind, s.kind);
        if (s.kind == DrawKind::Circle) {
            EXPECT_NEAR(it.x[0], s.xy[0], 0.01);
            EXPECT_NEAR(it.y[0], s.xy[1], 0.01);
            EXPECT_NEAR(it.radius, s.xy[2], 0.01);
            continue;
        }
        ASSERT_EQ(it.x.size() * 2, s.xy.size());
        for (size_t k = 0; k < it.x.size(); ++k) {
            EXPECT_NEAR(it.x[k], s.xy[2 * k], 0.01);
            EXPECT_NEAR(it.y[k], s.xy[2 * k + 1], 0.01);
        }
        if (s.kind == DrawKind::Text) {
            EXPECT_EQ(it.text, s.text);
            EXPECT_EQ(it.state.textAngle, s.angle);
        }
    }
}

// b 200, h 500, opening 150 x 300, e_0 0: factor 0.1, B = 20, H = 50,
// Hh = 15, Lh = 30, HC = HT = INT(17.5) = 17; halves 10, 25, 7, 15.
// x0 = 15 - 25 + INT(10 x 0.7071) + 0 + 76 = 73, x1 = 17 - 15 + 67 = 69,
// y0 = 29; stirrup step INT(5.0) = 5; chord stirrups n = 34 / 4 = 8, at
// 34k/7 + 53 = 57, 62, 67, 72, 77, 82.
// The chords and the opening are dimensioned right of the section (line at
// 196, numbers beside it, centred on their spans), the depth left of the
// elevation (line at 5), and the member's axis starts at 6, right of the
// depth's number: at 141 the numbers stood across the chords' line at 145
// (pic::dimensionNumber).
TEST_F(OpeningPictures, SheetPictureRecordByRecord) {
    const std::vector<std::string> expected = {
        R"(\begin{picture}(220,120)(0,0))",
        R"(\thicklines)",
        R"(\color{blue})",
        R"(\put(   55,   43){\line(1,0){   30}})",
        R"(\put(   85,   43){\line(0,1){   14}})",
        R"(\put(   85,   57){\line(-1,0){   30}})",
        R"(\put(   55,   57){\line(0,-1){   14}})",
        R"(\put(  160,   25){\line(1,0){   20}})",
        R"(\put(  180,   25){\line(0,1){   50}})",
        R"(\put(  180,   75){\line(-1,0){   20}})",
        R"(\put(  160,   75){\line(0,-1){   50}})",
        R"(\put(  160,   43){\line(1,0){   20}})",
        R"(\put(  180,   43){\line(0,1){   14}})",
        R"(\put(  180,   57){\line(-1,0){   20}})",
        R"(\put(  160,   57){\line(0,-1){   14}})",
        R"(\put(  10,  75){\line(1,0){120}})",
        R"(\put(  10,  25){\line(1,0){120}})",
        R"(\put(  10,  20){\line(0,1){ 22}})",
        R"(\put(  10,  42){\line(5,2){ 10}})",
        R"(\put(  19,  46){\line(-5,2){ 18}})",
        R"(\put(   1,  54){\line(5,2){ 10}})",
        R"(\put(  10,  58){\line(0,1){ 22}})",
        R"(\put( 130,  20){\line(0,1){ 22}})",
        R"(\put( 130,  42){\line(5,2){ 10}})",
        R"(\put( 139,  46){\line(-5,2){ 18}})",
        R"(\put( 121,  54){\line(5,2){ 10}})",
        R"(\put( 130,  58){\line(0,1){ 22}})",
        R"(\color{black})",
        R"(\thinlines)",
        R"(\put(  50,  92){\line(1,0){ 40}})",
        R"(\put(  55,  87){\line(0,1){ 11}})",
        R"(\put(  85,  87){\line(0,1){ 11}})",
        R"(\put(63,99){\shortstack{ 300}})",
        R"(\put( 155,  92){\line(1,0){ 30}})",
        R"(\put( 160,  87){\line(0,1){ 11}})",
        R"(\put( 180,  87){\line(0,1){ 11}})",
        R"(\put(163,99){\shortstack{ 200}})",
        R"(\put( 187,  25){\line(1,0){ 12}})",
        R"(\put( 187,  43){\line(1,0){ 12}})",
        R"(\put( 187,  57){\line(1,0){ 12}})",
        R"(\put( 187,  75){\line(1,0){ 12}})",
        R"(\put( 196,  20){\line(0,1){ 60}})",
        R"(\put( 198,  50){\makebox(0,0)[l]{150}})",
        R"(\put( 198,  66){\makebox(0,0)[l]{175}})",
        R"(\put( 198,  34){\makebox(0,0)[l]{175}})",
        R"(\put(   1,  25){\line(1,0){  8}})",
        R"(\put(   1,  75){\line(1,0){  8}})",
        R"(\put(   5,  20){\line(0,1){ 60}})",
        R"(\put(   3,  62){\makebox(0,0)[r]{500}})",   // the upper half: off the axis and the break mark
        R"(\multiput(  6, 50)(3,0){ 45}{\line(1,0){2}})",
        R"(\color{red})",
        R"(\thicklines)",
        R"(\put(  162,   59){\line(1,0){   16}})",
        R"(\put(  178,   59){\line(0,1){   14}})",
        R"(\put(  178,   73){\line(-1,0){   16}})",
        R"(\put(  162,   73){\line(0,-1){   14}})",
        R"(\put(  162,   27){\line(1,0){   16}})",
        R"(\put(  178,   27){\line(0,1){   14}})",
        R"(\put(  178,   41){\line(-1,0){   16}})",
        R"(\put(  162,   41){\line(0,-1){   14}})",
        R"(\put(  164,   71){\circle*{3}})",
        R"(\put(  164,   61){\circle*{3}})",
        R"(\put(  176,   71){\circle*{3}})",
        R"(\put(  176,   61){\circle*{3}})",
        R"(\put(  164,   39){\circle*{3}})",
        R"(\put(  164,   29){\circle*{3}})",
        R"(\put(  176,   39){\circle*{3}})",
        R"(\put(  176,   29){\circle*{3}})",
        R"(\put(  10,  73){\line(1,0){120}})",
        R"(\put(  33,  41){\line(1,0){ 74}})",
        R"(\put(  33,  59){\line(1,0){ 74}})",
        R"(\put(  10,  27){\line(1,0){120}})",
        R"(\put(  73,  29){\line(1,1){ 41}})",
        R"(\put(  73,  70){\line(1,-1){ 41}})",
        R"(\put( 113,  29){\line(1,0){  8}})",
        R"(\put( 112,  70){\line(1,0){  8}})",
        R"(\put(  69,  29){\line(-1,1){ 41}})",
        R"(\put(  69,  29){\line(1,0){  4}})",
        R"(\put(  69,  70){\line(-1,-1){ 41}})",
        R"(\put(  69,  70){\line(1,0){  4}})",
        R"(\put(  20,  29){\line(1,0){  8}})",
        R"(\put(  22,  70){\line(1,0){  8}})",
        R"(\put(  87,  26){\line(0,1){ 48}})",
        R"(\put(  54,  26){\line(0,1){ 48}})",
        R"(\put(  92,  26){\line(0,1){ 48}})",
        R"(\put(  49,  26){\line(0,1){ 48}})",
        R"(\put(  97,  26){\line(0,1){ 48}})",
        R"(\put(  44,  26){\line(0,1){ 48}})",
        R"(\put(  57,  26){\line(0,1){ 15}})",
        R"(\put(  57,  74){\line(0,-1){ 15}})",
        R"(\put(  62,  26){\line(0,1){ 15}})",
        R"(\put(  62,  74){\line(0,-1){ 15}})",
        R"(\put(  67,  26){\line(0,1){ 15}})",
        R"(\put(  67,  74){\line(0,-1){ 15}})",
        R"(\put(  72,  26){\line(0,1){ 15}})",
        R"(\put(  72,  74){\line(0,-1){ 15}})",
        R"(\put(  77,  26){\line(0,1){ 15}})",
        R"(\put(  77,  74){\line(0,-1){ 15}})",
        R"(\put(  82,  26){\line(0,1){ 15}})",
        R"(\put(  82,  74){\line(0,-1){ 15}})",
        R"(\end{picture})",
        R"(\ \\[9pt])",
    };
    EXPECT_EQ(texfig(200, 500, 150, 300, 0), expected);
}

// The factor is held in single precision and each product truncated:
// 80/1000 is stored slightly below 0.08, so 600 mm is 47 units, not 48, and
// 200 mm 15; with b 400 it is 0.07 (B 28, Lh 42). A deep beam: 0.1 x 500/1000
// = 0.05 (Lh 15, B 10). The length dimension is Lh + 10 long from
// 65 - Lh/2, the width dimension B + 10 from 165 - B/2.
TEST_F(OpeningPictures, SheetFactors) {
    struct Case { int32_t IB, IH, ILH; const char* length; const char* width; };
    const Case cases[] = {
        {200, 500, 300, R"(\put(  50,  92){\line(1,0){ 40}})", R"(\put( 155,  92){\line(1,0){ 30}})"},
        {200, 500, 600, R"(\put(  42,  92){\line(1,0){ 57}})", R"(\put( 158,  92){\line(1,0){ 25}})"},
        {400, 500, 600, R"(\put(  44,  92){\line(1,0){ 52}})", R"(\put( 151,  92){\line(1,0){ 38}})"},
        {200, 1000, 300, R"(\put(  58,  92){\line(1,0){ 25}})", R"(\put( 160,  92){\line(1,0){ 20}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.IB) + " x " + std::to_string(c.IH) + ", l_h " + std::to_string(c.ILH));
        reopen();
        const auto ls = texfig(c.IB, c.IH, 150, c.ILH, 0);
        ASSERT_GT(ls.size(), 33u);
        EXPECT_EQ(ls[29], c.length);
        EXPECT_EQ(ls[33], c.width);
    }
}

// An odd scaled size is halved with truncation: Lh = 31 (l_h 310) puts the
// opening from 70 - 15 to 70 + 15, 30 units, under a dimension 41 long.
TEST_F(OpeningPictures, SheetHalvesAreTruncated) {
    const auto ls = texfig(200, 500, 150, 310, 0);
    ASSERT_GT(ls.size(), 29u);
    EXPECT_EQ(ls[3], R"(\put(   55,   43){\line(1,0){   30}})");
    EXPECT_EQ(ls[29], R"(\put(  50,  92){\line(1,0){ 41}})");
}

// The eccentricity's marks on the sheet: none for e_0 = 0; for e_0 = +-50
// (E = -5 or 5) the opening's axis at 50 - E, a marker line from 45 - E
// (upward from 45 for a negative one, 10 - E long) and the label |e_0|.
TEST_F(OpeningPictures, SheetEccentricityMarks) {
    struct Case { int32_t IE; std::vector<std::string> marks; };
    const Case cases[] = {
        {0, {}},
        {50,
         {R"(\multiput( 40, 45)(3,0){ 24}{\line(1,0){2}})", R"(\put(  95,  40){\line(0,1){ 15}})",
          R"(\put( 100, 45){\shortstack{  50}})"}},
        {-50,
         {R"(\multiput( 40, 55)(3,0){ 24}{\line(1,0){2}})", R"(\put(  95,  45){\line(0,1){ 15}})",
          R"(\put( 100, 49){\shortstack{  50}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IE);
        reopen();
        const auto ls = texfig(200, 500, 150, 300, c.IE);
        // after the member's axis (from 6: see SheetPictureRecordByRecord)
        const auto axis = std::find(ls.begin(), ls.end(), R"(\multiput(  6, 50)(3,0){ 45}{\line(1,0){2}})");
        ASSERT_NE(axis, ls.end());
        std::vector<std::string> marks(axis + 1, std::find(axis, ls.end(), R"(\color{red})"));
        EXPECT_EQ(marks, c.marks);
    }
}

// A short opening (l_h 40: Lh 4, n = 8 / 4 = 2) gets no chord stirrups,
// only the three stirrups on each side.
TEST_F(OpeningPictures, ShortOpeningHasNoChordStirrups) {
    const auto ls = texfig(200, 500, 150, 40, 0);
    int upward = 0, downward = 0;
    for (const auto& l : ls) {
        if (l.find(R"(,  26){\line(0,1){)") != std::string::npos) ++upward;
        if (l.find(R"(,  74){\line(0,-1){)") != std::string::npos) ++downward;
    }
    EXPECT_EQ(upward, 6);
    EXPECT_EQ(downward, 0);
}

// The preview of the same beam at the screen factor 1. c = 20, d = 32;
// inclined bars: L = 436, y0 = 282, x0 = 850 - 218 + 0.7071 x 107 + 32 =
// 739.660, x1 = 550 + 218 - 75.660 - 32 = 660.340; stirrups beside the
// opening at 870, 920, 970 and 530, 480, 430; chord stirrups n = 340/50 = 6
// at 530 + 68k.
TEST_F(OpeningPictures, RectangularPreviewDisplayList) {
    FIGBHOLE(200, 500, 150, 300, 0);
    const auto items = drawn();
    ASSERT_EQ(items.size(), 74u);
    const double x0 = 850.0 - 218.0 + 0.7071f * 107.0 + 32.0, x1 = 550.0 + 218.0 - 0.7071f * 107.0 - 32.0;
    using K = DrawKind;
    expectShapes(items, {
        {0, K::Rectangle, {550, 425, 850, 575}},
        {1, K::Rectangle, {1600, 250, 1800, 750}},
        {2, K::Rectangle, {1600, 425, 1800, 575}},
        {3, K::Line, {100, 750, 1300, 750}},
        {4, K::Line, {100, 250, 1300, 250}},
        {5, K::Line, {100, 520, 100, 800}},
        {6, K::Line, {100, 480, 100, 200}},
        {7, K::Line, {100, 520, 130, 510}},
        {8, K::Line, {130, 510, 70, 490}},
        {9, K::Line, {70, 490, 100, 480}},
        {15, K::Line, {500, 920, 900, 920}},
        {16, K::Line, {550, 870, 550, 980}},
        {17, K::Line, {850, 870, 850, 980}},
        {18, K::Text, {700, 940}, "300"},
        {19, K::Line, {1550, 920, 1850, 920}},
        {22, K::Text, {1700, 940}, "200"},
        {24, K::Line, {1350, 425, 1500, 425}},
        {27, K::Line, {1450, 200, 1450, 800}},
        {28, K::Text, {1410, 500}, "150", 90.0},
        {29, K::Text, {1410, 662.5}, "175", 90.0},
        {30, K::Text, {1410, 337.5}, "175", 90.0},
        {33, K::Line, {1960, 200, 1960, 800}},
        {34, K::Text, {1930, 500}, "500", 90.0},
        {35, K::Line, {50, 500, 1350, 500}},
        {36, K::Rectangle, {1620, 730, 1780, 595}},
        {37, K::Rectangle, {1620, 270, 1780, 405}},
        {38, K::Circle, {1632, 718, 9}},
        {39, K::Circle, {1632, 607, 9}},
        {42, K::Circle, {1632, 393, 9}},
        {45, K::Circle, {1768, 282, 9}},
        {46, K::Line, {100, 730, 1300, 730}},
        {48, K::Line, {330, 405, 1070, 405}},
        {49, K::Line, {330, 595, 1070, 595}},
        {50, K::Line, {x0, 282, x0 + 436, 718}},
        {51, K::Line, {x0, 718, x0 + 436, 282}},
        {52, K::Line, {x0 + 436, 282, x0 + 526, 282}},
        {53, K::Line, {x0 + 436, 718, x0 + 486, 718}},
        {54, K::Line, {x1, 282, x0, 282}},
        {56, K::Line, {x1, 282, x1 - 436, 718}},
        {59, K::Line, {x1 - 436, 718, x1 - 486, 718}},
        {60, K::Line, {870, 270, 870, 730}},
        {61, K::Line, {530, 270, 530, 730}},
        {64, K::Line, {970, 270, 970, 730}},
        {65, K::Line, {430, 270, 430, 730}},
        {66, K::Line, {598, 270, 598, 405}},
        {67, K::Line, {598, 595, 598, 730}},
        {72, K::Line, {802, 270, 802, 405}},
        {73, K::Line, {802, 595, 802, 730}},
    });
    // The drawing state it leaves behind.
    const tk::GraphicsState& st = tk::model().state();
    EXPECT_EQ(st.fillStyle, 0);
    EXPECT_EQ(st.colour, 48);
    EXPECT_EQ(st.lineThickness, 2);
    EXPECT_EQ(st.textAngle, 0.0);
}

// The screen factor is ten times the sheet's: 0.8 for l_h 600 (Lh 480) and
// 0.7 with b 400 as well (Lh 420, B 280); the halves are exact (b 201).
TEST_F(OpeningPictures, PreviewFactors) {
    struct Case { int32_t IB, ILH; double lh, b; };
    const Case cases[] = {{200, 300, 300, 200}, {200, 600, 480, 160}, {400, 600, 420, 280}, {201, 300, 300, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ILH);
        FIGBHOLE(c.IB, 500, 150, c.ILH, 0);
        const auto items = drawn();
        ASSERT_GE(items.size(), 2u);
        EXPECT_NEAR(items[0].x[0], 700 - c.lh / 2, 0.01);
        EXPECT_NEAR(items[0].x[1], 700 + c.lh / 2, 0.01);
        EXPECT_NEAR(items[1].x[0], 1700 - c.b / 2, 0.01);
        EXPECT_NEAR(items[1].x[1], 1700 + c.b / 2, 0.01);
    }
}

// The eccentricity on the screen: e_0 = 0 draws no opening axis; e_0 = -50
// draws it at 550, the marker from 450 up to 600 at x = 1000 and the label
// 50 at (1000, 535).
TEST_F(OpeningPictures, PreviewEccentricity) {
    FIGBHOLE(200, 500, 150, 300, 0);
    for (const auto& it : drawn()) {
        if (it.kind == DrawKind::Line) {
            EXPECT_FALSE(it.x[0] == 400 && it.x[1] == 1050);
        }
    }
    FIGBHOLE(200, 500, 150, 300, -50);
    const auto items = drawn();
    ASSERT_EQ(items.size(), 77u);
    expectShapes(items, {
        {35, DrawKind::Line, {50, 500, 1350, 500}},
        {36, DrawKind::Line, {400, 550, 1050, 550}},
        {37, DrawKind::Line, {950, 450, 950, 600}},
        {38, DrawKind::Text, {1000, 535}, "50", 90.0},
    });
}

// Stirrups closer than a user unit cannot be seen: an opening of 2e9 mm
// draws a bounded picture instead of tens of millions of lines.
TEST_F(OpeningPictures, HugeOpeningDrawsABoundedNumberOfStirrups) {
    FIGBHOLE(200, 500, 150, 2000000000, 0);
    const auto items = drawn();
    EXPECT_LT(items.size(), 2000u);
    EXPECT_GT(items.size(), 74u);
}

// The circular opening in a flanged beam: b 300, h 500, d 150, flange
// 600 x 100, e_0 50, all at scale 1. c = 16.5, r = 31, q = 175; the opening
// from 375 to 525; chords 225 (above) and 125 (below).
TEST_F(OpeningPictures, CircularPreviewDisplayList) {
    FIGBHOLC(300, 500, 150, 100, 600, 50);
    const auto items = drawn();
    using K = DrawKind;
    const double first = 1.5 * 31 + 500 - 219 + 1.414f * 106.0 + 50;
    const double second = 2.2f * 31 + 500 - 219 - 1.414f * 106.0 + 50;
    expectShapes(items, {
        {0, K::Circle, {550, 450, 75}},
        {1, K::Line, {60, 500, 1850, 500}},
        {2, K::Line, {100, 450, 1810, 450}},
        {3, K::Polygon, {1200, 650, 1200, 750, 1800, 750, 1800, 650, 1650, 650, 1650, 250, 1350, 250, 1350, 650}},
        {4, K::Line, {1350, 375, 1650, 375}},
        {5, K::Line, {1350, 525, 1650, 525}},
        {6, K::Line, {100, 750, 1000, 750}},
        {7, K::Line, {100, 250, 1000, 250}},
        {13, K::Line, {1000, 520, 1000, 800}},
        {18, K::Line, {1150, 920, 1850, 920}},
        {21, K::Text, {1455, 940}, "600"},
        {22, K::Line, {1155, 750, 1230, 750}},
        {23, K::Line, {1155, 650, 1230, 650}},
        {24, K::Line, {1170, 620, 1170, 780}},
        {25, K::Text, {1140, 700}, "100", 90.0},
        {26, K::Line, {1170, 530, 1170, 420}},
        {27, K::Text, {1140, 575}, "50", 90.0},
        {28, K::Line, {1300, 80, 1700, 80}},
        {31, K::Text, {1500, 50}, "300"},
        {32, K::Line, {1870, 250, 1980, 250}},
        {35, K::Line, {1870, 525, 1980, 525}},
        {36, K::Line, {1960, 220, 1960, 780}},
        {37, K::Text, {1930, 450}, "150", 90.0},
        {38, K::Text, {1930, 612.5}, "225", 90.0},
        {39, K::Text, {1930, 287.5}, "125", 90.0},
        {42, K::Line, {58, 780, 58, 220}},
        {43, K::Text, {30, 500}, "500", 90.0},
        {44, K::Rectangle, {1366.5, 733.5, 1633.5, 541.5}},
        {45, K::Rectangle, {1366.5, 266.5, 1633.5, 358.5}},
        {46, K::Rectangle, {1216.5, 733.5, 1783.5, 666.5}},
        {47, K::Circle, {1381, 719, 9}},
        {48, K::Circle, {1619, 719, 9}},
        {49, K::Circle, {1381, 556, 9}},
        {51, K::Circle, {1381, 281, 9}},
        {53, K::Circle, {1381, 344, 9}},
        {55, K::Circle, {1231, 719, 9}},
        {58, K::Circle, {1769, 681, 9}},
        {59, K::Line, {100, 733.5, 1000, 733.5}},
        {60, K::Line, {100, 666.5, 1000, 666.5}},
        {61, K::Line, {270, 358.5, 830, 358.5}},
        {62, K::Line, {270, 541.5, 830, 541.5}},
        {63, K::Line, {100, 266.5, 1000, 266.5}},
        {64, K::Line, {first, 281, first + 438, 719}},
        {65, K::Line, {first - 100, 719, first - 100 + 438, 281}},
        {66, K::Line, {first, 281, first - 90, 281}},
        {70, K::Line, {second, 281, second + 438, 719}},
        {76, K::Line, {641.5, 266.5, 641.5, 733.5}},
        {79, K::Line, {821.5, 266.5, 821.5, 733.5}},
        {80, K::Line, {458.5, 266.5, 458.5, 733.5}},
        {83, K::Line, {278.5, 266.5, 278.5, 733.5}},
        {84, K::Line, {495.1, 266.5, 495.1, 358.5}},
        {85, K::Line, {495.1, 541.5, 495.1, 733.5}},
        {90, K::Line, {604.9, 266.5, 604.9, 358.5}},
        {91, K::Line, {604.9, 541.5, 604.9, 733.5}},
    });
    EXPECT_EQ(items.size(), 92u);
    // The trace record lands in the run-time's default file of channel 88.
    closeUnit(88);
    EXPECT_NE(Sandbox::read("fort.88").find(" IBF=       600; LHF=       100\r\n"), std::string::npos);
}

// The circular opening's edge cases: the scale (1 at b 350, h 500; 0.25 at
// b 700, h 1000), the flange narrower than the web, a flange of 10 mm or
// less, no eccentricity; the bar dots keep radius 9.
TEST_F(OpeningPictures, CircularPreviewCases) {
    struct Case {
        const char* name;
        int32_t IB, IH, LHF, IBF, IE;
        DrawKind outline;          // the section's outline (item 2 or 3)
        std::vector<double> xy;    // its points
        bool flangeWidth;          // the flange width dimension drawn
        size_t bars;               // circles of radius 9
    };
    const Case cases[] = {
        {"scale 1", 350, 500, 0, 0, 0, DrawKind::Rectangle, {1325, 250, 1675, 750}, false, 8},
        {"scale 0.25", 700, 1000, 0, 0, 0, DrawKind::Rectangle, {1412.5, 375, 1587.5, 625}, false, 8},
        {"flange narrower than the web", 300, 500, 100, 200, 0, DrawKind::Polygon,
         {1350, 650, 1350, 750, 1650, 750, 1650, 650, 1650, 650, 1650, 250, 1350, 250, 1350, 650}, false, 12},
        {"flange 10 mm thick", 300, 500, 10, 600, 0, DrawKind::Rectangle, {1350, 250, 1650, 750}, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FIGBHOLC(c.IB, c.IH, 150, c.LHF, c.IBF, c.IE);
        const auto items = drawn();
        // Without eccentricity: the beam's axis alone, no opening axis.
        ASSERT_EQ(items[1].kind, DrawKind::Line);
        ASSERT_EQ(items[2].kind, c.outline);
        expectShapes(items, {{2, c.outline, c.xy}});
        size_t bars = 0, flangeTexts = 0;
        for (const auto& it : items) {
            if (it.kind == DrawKind::Circle && it.radius == 9.0) ++bars;
            if (it.kind == DrawKind::Text && it.x[0] == 1455.0) ++flangeTexts;
            if (it.kind == DrawKind::Line && it.x[0] == 100.0 && it.x[1] == 1810.0) ADD_FAILURE() << "opening axis";
        }
        EXPECT_EQ(bars, c.bars);
        EXPECT_EQ(flangeTexts, c.flangeWidth ? 1u : 0u);
    }
}

// Over the sizes a beam with a rectangular opening takes, the sheet's picture
// is one LaTeX can draw: no line of negative length, and no sloped line
// running less than 10 units both across and up, which LaTeX does not draw. The scale takes
// each reduction on top of the others, so a deep, wide beam with a long
// opening comes out a few units across.
TEST_F(OpeningPictures, SheetPictureDrawableOverTheSizes) {
    int bad = 0;
    for (int32_t IB : {150, 300, 400, 1000})
        for (int32_t IH : {300, 800, 2000, 3000})
            for (double hh : {0.1, 0.5})
                for (int32_t ILH : {100, 600, 1000, 1500, 4000})
                    for (double e : {-0.1, 0.1}) {
                        const int32_t IHH = static_cast<int32_t>(hh * IH), IE = static_cast<int32_t>(e * IH);
                        reopen();
                        for (const std::string& l : texfig(IB, IH, IHH, ILH, IE)) {
                            const size_t at = l.find(R"(\line()");
                            int dx = 0, dy = 0, len = 0;
                            if (at == std::string::npos ||
                                std::sscanf(l.c_str() + at, R"(\line(%d,%d){%d})", &dx, &dy, &len) != 3)
                                continue;
                            const int rise = dx == 0 ? 0 : len * std::abs(dy) / std::abs(dx);
                            if (len < 0 || (dx != 0 && dy != 0 && len < 10 && rise < 10)) {
                                if (++bad < 20)
                                    ADD_FAILURE() << IB << " x " << IH << ", opening " << ILH << " x " << IHH
                                                  << ", e_0 " << IE << ": " << l;
                            }
                        }
                    }
    EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace woj::test
