// Flanged-section outline, the end face under anchor plates, and the beam
// with a circular web opening.
#include <algorithm>
#include <string>
#include <vector>

#include "report/report.h"
#include "tests/report/sheet.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using Records = std::vector<std::string>;

class FlangedTest : public SheetTest {};

// The dimensions' numbers (records 17 and 21) stand beside their lines,
// centred on what they measure: the width's fixed point (43, 6) and the
// depth's corner two units left of its line let the numbers run over the
// lines (pic::dimensionNumber).
TEST_F(FlangedTest, RectangleWritesAllTwelveEdges) {
    TEXFIGI(4, 300, 600, 0, 0, 0, 0);   // s = 0.125, b = 37, h = 75
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(0,0))",
        R"(\put(  32,  95){\line(1,0){ 36}})",
        R"(\put(  68,  95){\line(0,-1){  0}})",
        R"(\put(  68,  95){\line(-1,0){  0}})",
        R"(\put(  68,  95){\line(0,-1){ 75}})",
        R"(\put(  68,  20){\line(1,0){  0}})",
        R"(\put(  68,  20){\line(0,-1){  0}})",
        R"(\put(  68,  20){\line(-1,0){ 36}})",
        R"(\put(  32,  20){\line(0,1){  0}})",
        R"(\put(  32,  20){\line(1,0){  0}})",
        R"(\put(  32,  20){\line(0,1){ 75}})",
        R"(\put(  32,  95){\line(-1,0){  0}})",
        R"(\put(  32,  95){\line(0,1){  0}})",
        R"(\thinlines)",
        R"(\put(  32,  -2){\line(0,1){ 18}})",
        R"(\put(  68,  -2){\line(0,1){ 18}})",
        R"(\put(  27,   2){\line(1,0){ 47}})",
        R"(\put(  50,   4){\makebox(0,0)[b]{300}})",
        R"(\put( 125,  95){\line(1,0){ 30}})",
        R"(\put( 125,  20){\line(1,0){ 30}})",
        R"(\put( 143,  15){\line(0,1){ 85}})",
        R"(\put( 141,  57){\makebox(0,0)[r]{600}})",
        R"(\end{picture})",
        R"(\ \\[9pt])",
    }));
}

TEST_F(FlangedTest, FlangesBaseLineAndDepthDimension) {
    struct Case { int32_t ib, ih, ibf, ihf, ibb, ihfa; std::vector<std::pair<int, std::string>> at; };
    const Case cases[] = {
        // I section: s = 100/1200; b 16, h 83, top flange 41 x 10, bottom 50 x 12
        {200, 1000, 600, 150, 500, 120,
         {{1, R"(\put(  30, 103){\line(1,0){ 40}})"}, {4, R"(\put(  58,  93){\line(0,-1){ 61}})"},
          {7, R"(\put(  75,  20){\line(-1,0){ 50}})"}, {21, R"(\put( 154,  61){\makebox(0,0)[r]{1000}})"}}},
        // s = 100/1250 held just below 0.08; the products are exact before
        // truncation: b = 83 and h = 39 (not 84 and 40)
        {1050, 500, 0, 0, 0, 0,
         {{1, R"(\put(   9,  59){\line(1,0){ 82}})"}, {4, R"(\put(  91,  59){\line(0,-1){ 39}})"}}},
        // a bottom flange five times the depth lifts the base line to 30
        {300, 200, 1000, 100, 0, 0,
         {{6, R"(\put(  83,  36){\line(0,-1){  6}})"}, {7, R"(\put(  83,  30){\line(-1,0){ 66}})"},
          {8, R"(\put(  17,  30){\line(0,1){  6}})"}}},
        // a wide web: the depth dimension stands far right of the box
        {1000, 200, 0, 0, 0, 0, {{20, R"(\put( 189,  15){\line(0,1){ 26}})"}}},
        // no depth: the flange ratio has no quotient and the base line stays at 20
        {300, 0, 600, 0, 0, 0, {{1, R"(\put(  37,  20){\line(1,0){ 26}})"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ib << "x" << c.ih);
        newSheet();
        TEXFIGI(4, c.ib, c.ih, c.ibf, c.ihf, c.ibb, c.ihfa);
        const Records recs = sheet();
        ASSERT_EQ(recs.size(), 24u);
        for (const auto& [i, rec] : c.at) EXPECT_EQ(recs[i], rec) << "record " << i;
    }
}

TEST_F(FlangedTest, SectionOutlineSetsTheScreenPenOnly) {
    IGrLineStyle(3);
    IGrLineThickness(1);
    TEXFIGI(-4, 300, 600, 0, 0, 0, 0);
    EXPECT_EQ(screen().lineStyle, 0);
    EXPECT_EQ(screen().lineThickness, 2);
    EXPECT_EQ(screen().fillStyle, 0);
    EXPECT_EQ(screen().fillDensity, 2);
    EXPECT_EQ(screen().fillAngle, 2);
    EXPECT_EQ(sheet().size(), 24u);
}

// The width is dimensioned under the distribution area, the deeper outline
// (ticks from 5, line at 12; under the plate they ran from 10 and the line
// at 17 crossed the number at 15), and both numbers stand beside their
// lines (pic::dimensionNumber).
TEST_F(FlangedTest, RectangularAnchorPlatesWithMesh) {
    TEXFIGLOC(301, 300, 300, 400, 2, 60, 200, 3, 300, 4);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(100,100)(0,0))", R"(\thicklines)", R"(\color{black})",
        // distribution area, then the plate
        R"(\put(   35,   30){\line(1,0){   30}})", R"(\put(   65,   30){\line(0,1){   40}})",
        R"(\put(   65,   70){\line(-1,0){   30}})", R"(\put(   35,   70){\line(0,-1){   40}})",
        R"(\put(   35,   35){\line(1,0){   30}})", R"(\put(   65,   35){\line(0,1){   30}})",
        R"(\put(   65,   65){\line(-1,0){   30}})", R"(\put(   35,   65){\line(0,-1){   30}})",
        R"(\put( 43, 50){\circle{  6}})", R"(\put( 57, 50){\circle{  6}})",
        R"(\put(   40,   37){\line(1,0){   20}})", R"(\put(   40,   45){\line(1,0){   20}})",
        R"(\put(   40,   54){\line(1,0){   20}})", R"(\put(   40,   62){\line(1,0){   20}})",
        R"(\put(   42,   35){\line(0,1){   30}})", R"(\put(   50,   35){\line(0,1){   30}})",
        R"(\put(   57,   35){\line(0,1){   30}})",
        R"(\put(  50,  14){\makebox(0,0)[b]{300}})", R"(\thinlines)",
        R"(\put(  35,   5){\line(0,1){ 15}})", R"(\put(  65,   5){\line(0,1){ 15}})",
        R"(\put(  30,  12){\line(1,0){ 40}})", R"(\put(  73,  65){\line(1,0){ 30}})",
        R"(\put(  73,  35){\line(1,0){ 30}})", R"(\put(  97,  30){\line(0,1){ 40}})",
        R"(\put(  95,  50){\makebox(0,0)[r]{300}})", R"(\end{picture})", R"(\ \\[9pt])"}));
}

// One circular plate D 200 on its 400 x 400 area, s = 0.1: the plate's own
// diameter above the area (marks from its edges at x 40 and 60 up to the
// line at 50 + 20 + 10 = 80, the number beside the narrow span), the area's
// width b under it and its height h2 on the right (b had been dimensioned
// upright and D under the area). The frame reaches right to the height's
// marks at 50 + 20 + 38.
TEST_F(FlangedTest, CircularAnchorPlate) {
    TEXFIGLOC(302, 200, 400, 400, 1, 60, 0, 0, 0, 0);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(108,100)(0,0))", R"(\thicklines)", R"(\color{black})",
        R"(\put( 50, 50){\circle{ 20}})",
        R"(\put(   30,   30){\line(1,0){   40}})", R"(\put(   70,   30){\line(0,1){   40}})",
        R"(\put(   70,   70){\line(-1,0){   40}})", R"(\put(   30,   70){\line(0,-1){   40}})",
        R"(\put( 50, 50){\circle{  6}})",
        R"(\put(  50,  14){\makebox(0,0)[b]{400}})", R"(\thinlines)",
        R"(\put(  30,   5){\line(0,1){ 15}})", R"(\put(  70,   5){\line(0,1){ 15}})",
        R"(\put(  25,  12){\line(1,0){ 50}})", R"(\put(  78,  70){\line(1,0){ 30}})",
        R"(\put(  78,  30){\line(1,0){ 30}})", R"(\put( 102,  25){\line(0,1){ 50}})",
        R"(\put( 100,  50){\makebox(0,0)[r]{400}})",
        R"(\put(  40,  50){\line(0,1){ 34}})", R"(\put(  60,  50){\line(0,1){ 34}})",
        R"(\put(  35,  80){\line(1,0){ 30}})",
        R"(\put(  62,  82){\makebox(0,0)[bl]{200}})",  // wider than its span of 20 less the clearance
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

// Two circular plates stand where the calculation takes them, each with its
// own diameter, the area with b under it and h2 on its right:
//   D 150 in 400 x 800 (s 0.1: d 15, w 40, a 80): each plate concentric with
//     its 400 x 400 half, centres 200 mm above and below the area's (y 30
//     and 70); the diameters on the left, line at 50 - 20 - 10 = 20, marks
//     at 30 -+ 7 and 70 -+ 7 (they had stood 0.8 D apart at y 50,
//     overlapping, under one "150" whose marks matched neither, with 400
//     upright over half the 800);
//   D 200 in 800 x 800 (w = a = 80, d 20): side by side in the halves, x 30
//     and 70; the diameters above, line at 50 + 40 + 10 = 100, the left
//     plate's number beyond its left mark and the right one's beyond its
//     right, clear of each other; h2 at 50 + 40 + 32 = 122;
//   D 200 in 360 x 360: a half (180) is narrower than D, so they stand in
//     opposite corners D/2 inside the edges, (360 - 200)/2 = 80 mm off the
//     centre both ways (8 units).
TEST_F(FlangedTest, TwoCircularPlatesWhereTheyStand) {
    struct Case {
        const char* name;
        int32_t ib, ih, ih2;
        Records expected;   // records the picture holds
    };
    const Case cases[] = {
        {"stacked", 150, 400, 800,
         {R"(\begin{picture}(112,115)(-4,-15))", R"(\put( 50, 30){\circle{ 15}})", R"(\put( 50, 70){\circle{ 15}})",
          R"(\put( 50, 30){\circle{  6}})", R"(\put( 50, 70){\circle{  6}})",
          R"(\put(  16,  23){\line(1,0){ 34}})", R"(\put(  16,  37){\line(1,0){ 34}})",
          R"(\put(  20,  18){\line(0,1){ 25}})", R"(\put(  18,  30){\makebox(0,0)[r]{150}})",
          R"(\put(  16,  63){\line(1,0){ 34}})", R"(\put(  16,  77){\line(1,0){ 34}})",
          R"(\put(  20,  58){\line(0,1){ 25}})", R"(\put(  18,  70){\makebox(0,0)[r]{150}})",
          R"(\put(  50,  -6){\makebox(0,0)[b]{400}})", R"(\put(  30, -15){\line(0,1){ 15}})",
          R"(\put(  70, -15){\line(0,1){ 15}})", R"(\put( 102,   5){\line(0,1){ 90}})",
          R"(\put( 100,  50){\makebox(0,0)[r]{800}})"}},
        {"side by side", 200, 800, 800,
         {R"(\begin{picture}(128,127)(0,-15))", R"(\put( 30, 50){\circle{ 20}})", R"(\put( 70, 50){\circle{ 20}})",
          R"(\put(  20,  50){\line(0,1){ 54}})", R"(\put(  40,  50){\line(0,1){ 54}})",
          R"(\put(  15, 100){\line(1,0){ 30}})", R"(\put(  18, 102){\makebox(0,0)[br]{200}})",
          R"(\put(  60,  50){\line(0,1){ 54}})", R"(\put(  80,  50){\line(0,1){ 54}})",
          R"(\put(  55, 100){\line(1,0){ 30}})", R"(\put(  82, 102){\makebox(0,0)[bl]{200}})",
          R"(\put(  50,  -6){\makebox(0,0)[b]{800}})", R"(\put( 120,  50){\makebox(0,0)[r]{800}})"}},
        {"corners", 200, 360, 360,
         {R"(\put( 42, 42){\circle{ 20}})", R"(\put( 58, 58){\circle{ 20}})", R"(\put( 42, 42){\circle{  6}})",
          R"(\put( 58, 58){\circle{  6}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSheet();
        TEXFIGLOC(302, c.ib, c.ih, c.ih2, 2, 60, 0, 0, 0, 0);
        const Records recs = sheet();
        ASSERT_FALSE(recs.empty());
        if (c.expected.front().rfind(R"(\begin{picture})", 0) == 0) {
            EXPECT_EQ(recs.front(), c.expected.front());
        }
        for (const auto& r : c.expected) EXPECT_THAT(recs, Contains(r)) << r;
        EXPECT_THAT(recs, Not(Contains(HasSubstr("*"))));
    }
}

// The width is dimensioned under the deepest outline: a distribution area
// or a circular plate deeper than what the depth dimension measures reached
// down across the width's line and its number. The picture's box reaches
// down to the ticks' foot when that lies below 0, so that they keep clear
// of the line under the picture.
TEST_F(FlangedTest, WidthDimensionStandsUnderTheDeepestOutline) {
    struct Case { int32_t kind, ib, ih, ih2; const char *box, *number, *line; };
    const Case cases[] = {
        // plate 200 x 200 on an area 200 x 600: area from y 20, line at 2
        {301, 200, 200, 600, R"(\begin{picture}(100,105)(0,-5))", R"(\put(  62,   4){\makebox(0,0)[bl]{200}})",
         R"(\put(  35,   2){\line(1,0){ 30}})"},
        // a plate of 500 across an area 200 x 300 (its width is IH): the
        // circle reaches down to y 25, and the area's width 200 is
        // dimensioned under it
        {302, 500, 200, 300, R"(\begin{picture}(100,100)(0,0))", R"(\put(  62,   9){\makebox(0,0)[bl]{200}})",
         R"(\put(  35,   7){\line(1,0){ 30}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        newSheet();
        TEXFIGLOC(c.kind, c.ib, c.ih, c.ih2, 1, 50, 0, 0, 0, 0);
        const Records recs = sheet();
        EXPECT_EQ(recs.front(), c.box);
        EXPECT_THAT(recs, Contains(c.number));
        EXPECT_THAT(recs, Contains(c.line));
    }
}

TEST_F(FlangedTest, UnknownKindDrawsNoPlate) {
    TEXFIGLOC(0, 300, 300, 400, 2, 60, 200, 3, 300, 4);
    const Records recs = sheet();
    ASSERT_EQ(recs.size(), 21u);   // frame, mesh of 7 bars, dimensions
    EXPECT_EQ(recs[3], R"(\put(   40,   37){\line(1,0){   20}})");
    EXPECT_THAT(recs, Not(Contains(HasSubstr("circle"))));
}

TEST_F(FlangedTest, MeshSpacingIsHeldInSinglePrecision) {
    // l2 = 25 over four bars: the spacing 20/3 held in single precision puts
    // the last bar just below 60, at 59
    TEXFIGLOC(301, 300, 300, 400, 1, 60, 200, 3, 250, 4);
    EXPECT_EQ(between(sheet(), R"(\put(   40,   40){\line(1,0){   20}})", R"(\put(   42,   38){\line(0,1){   25}})"),
              (Records{R"(\put(   40,   40){\line(1,0){   20}})", R"(\put(   40,   46){\line(1,0){   20}})",
                       R"(\put(   40,   53){\line(1,0){   20}})", R"(\put(   40,   59){\line(1,0){   20}})"}));
}

TEST_F(FlangedTest, OneBarMeshStandsAtTheFirstBarPosition) {
    TEXFIGLOC(301, 300, 300, 400, 1, 60, 200, 1, 300, 1);
    const Records recs = sheet();
    EXPECT_THAT(recs, Contains(R"(\put(   40,   37){\line(1,0){   20}})"));
    EXPECT_THAT(recs, Contains(R"(\put(   42,   35){\line(0,1){   30}})"));
    EXPECT_THAT(recs, Not(Contains(HasSubstr("*****"))));
}

// The numbers of the flange width and thickness and of the depth stand
// beside their lines (pic::dimensionNumber): from their fixed points the
// thickness ran over its line at 117 and the depth touched its line at 5.
TEST_F(FlangedTest, BeamWithCircularOpening) {
    TEXFIGBHOLC(300, 800, 300, 120, 600, 50);   // s = 0.0625: b 18, h 50, d 18, f 7, bf 37, e 3
    const Records recs = sheet();
    EXPECT_EQ(recs[3], R"(\put(55,  47){\circle{ 18}})");
    EXPECT_THAT(unitRecords(88), ElementsAre(" IBF=       600; LHF=       120"));
    // the T outline of the section
    EXPECT_EQ(Records(recs.begin() + 4, recs.begin() + 14),
              (Records{R"(\put( 132,  75){\line(1,0){ 37}})", R"(\put( 168,  75){\line(0,-1){  7}})",
                       R"(\put( 168,  68){\line(-1,0){  9}})", R"(\put( 159,  68){\line(0,-1){ 43}})",
                       R"(\put( 159,  25){\line(-1,0){ 18}})", R"(\put( 141,  25){\line(0, 1){ 43}})",
                       R"(\put( 141,  68){\line(-1,0){  9}})", R"(\put( 132,  68){\line(0, 1){  7}})",
                       R"(\put(141, 38){\line(1,0){ 18}})", R"(\put(141, 56){\line(1,0){ 18}})"}));
    for (const char* rec : {
             R"(\put( 150,  94){\makebox(0,0)[b]{600}})",     // flange width
             R"(\put( 115,  71){\makebox(0,0)[r]{120}})",     // flange thickness
             R"(\multiput(  6, 50)(3,0){ 60}{\line(1,0){2}})", // member axis
             R"(\multiput( 10, 47)(3,0){ 56}{\line(1,0){2}})", // opening axis
             R"(\put( 117,  44){\line(0,1){  9}})",
             R"(\put( 120, 51){\shortstack{  50}})",           // eccentricity
             R"(\put( 198, 45){\shortstack{ 300}})",           // opening
             R"(\put( 198, 63){\shortstack{ 300}})",           // chord above
             R"(\put( 198, 31){\shortstack{ 200}})",           // chord below
             R"(\put(   3,  62){\makebox(0,0)[r]{800}})",       // depth, above the axis
             R"(\put(  54,  29){\line(1,1){ 42}})",            // right diagonal pair
             R"(\put(  21,  29){\line(1,1){ 42}})",            // left diagonal pair
         })
        EXPECT_THAT(recs, Contains(rec));
    // short stirrups under and over the opening
    EXPECT_EQ(Records(recs.end() - 10, recs.end() - 2),
              (Records{R"(\put(  48,  27){\line(0,1){  9}})", R"(\put(  48,  58){\line(0,1){ 15}})",
                       R"(\put(  52,  27){\line(0,1){  9}})", R"(\put(  52,  58){\line(0,1){ 15}})",
                       R"(\put(  57,  27){\line(0,1){  9}})", R"(\put(  57,  58){\line(0,1){ 15}})",
                       R"(\put(  61,  27){\line(0,1){  9}})", R"(\put(  61,  58){\line(0,1){ 15}})"}));
}

TEST_F(FlangedTest, BeamWithCircularOpeningReinforcement) {
    // s = 0.0625: b 18, h 50, d 18, f 7, bf 37, e 3; k = INT(13 * 1.414) = 18
    TEXFIGBHOLC(300, 800, 300, 120, 600, 50);
    const Records recs = sheet();
    EXPECT_EQ(between(recs, R"(\color{red})", R"(\end{picture})"), (Records{
        R"(\color{red})", R"(\thicklines)",
        // stirrups above and below the opening, and in the flange
        R"(\put(  143,   58){\line(1,0){   14}})", R"(\put(  157,   58){\line(0,1){   15}})",
        R"(\put(  157,   73){\line(-1,0){   14}})", R"(\put(  143,   73){\line(0,-1){   15}})",
        R"(\put(  143,   27){\line(1,0){   14}})", R"(\put(  157,   27){\line(0,1){    9}})",
        R"(\put(  157,   36){\line(-1,0){   14}})", R"(\put(  143,   36){\line(0,-1){    9}})",
        R"(\put(  134,   70){\line(1,0){   32}})", R"(\put(  166,   70){\line(0,1){    3}})",
        R"(\put(  166,   73){\line(-1,0){   32}})", R"(\put(  134,   73){\line(0,-1){    3}})",
        // longitudinal bars: top, flange, under and over the opening, bottom
        R"(\put(  10,  73){\line(1,0){ 90}})", R"(\put(  10,  70){\line(1,0){ 90}})",
        R"(\put(  27,  34){\line(1,0){ 56}})", R"(\put(  27,  60){\line(1,0){ 56}})",
        R"(\put(  10,  27){\line(1,0){ 90}})",
        // the right pair of diagonal bars, then the left pair
        R"(\put(  54,  29){\line(1,1){ 42}})", R"(\put(  48,  71){\line(1,-1){ 42}})",
        R"(\put(  45,  29){\line(1,0){  9}})", R"(\put(  39,  71){\line(1,0){  9}})",
        R"(\put(  90,  29){\line(1,0){  9}})", R"(\put(  96,  71){\line(1,0){  5}})",
        R"(\put(  21,  29){\line(1,1){ 42}})", R"(\put(  15,  71){\line(1,-1){ 42}})",
        R"(\put(  12,  29){\line(1,0){  9}})", R"(\put(  10,  71){\line(1,0){  5}})",
        R"(\put(  57,  29){\line(1,0){  9}})", R"(\put(  63,  71){\line(1,0){  9}})",
        // stirrups right and left of the opening
        R"(\put(  66,  27){\line(0,1){ 46}})", R"(\put(  70,  27){\line(0,1){ 46}})",
        R"(\put(  74,  27){\line(0,1){ 46}})", R"(\put(  78,  27){\line(0,1){ 46}})",
        R"(\put(  44,  27){\line(0,1){ 46}})", R"(\put(  40,  27){\line(0,1){ 46}})",
        R"(\put(  36,  27){\line(0,1){ 46}})", R"(\put(  32,  27){\line(0,1){ 46}})",
        // short stirrups under and over the opening
        R"(\put(  48,  27){\line(0,1){  9}})", R"(\put(  48,  58){\line(0,1){ 15}})",
        R"(\put(  52,  27){\line(0,1){  9}})", R"(\put(  52,  58){\line(0,1){ 15}})",
        R"(\put(  57,  27){\line(0,1){  9}})", R"(\put(  57,  58){\line(0,1){ 15}})",
        R"(\put(  61,  27){\line(0,1){  9}})", R"(\put(  61,  58){\line(0,1){ 15}})"}));
}

TEST_F(FlangedTest, FlangeDimensionsOfARectangularSectionWithAWideFlange) {
    // a flange too thin to draw (LHF < 11) keeps its dimensions, but no flange
    // bars; the numbers beside their lines, as in BeamWithCircularOpening
    TEXFIGBHOLC(300, 800, 300, 0, 600, 50);
    const Records recs = sheet();
    EXPECT_THAT(recs, Contains(R"(\put( 150,  94){\makebox(0,0)[b]{600}})"));
    EXPECT_THAT(recs, Contains(R"(\put( 115,  75){\makebox(0,0)[r]{0}})"));
    EXPECT_THAT(recs, Not(Contains(R"(\put(  10,  77){\line(1,0){ 90}})")));
    EXPECT_THAT(recs, Not(Contains(HasSubstr(R"(\put(  134,)"))));
}

TEST_F(FlangedTest, OpeningAboveMidDepth) {
    // IE -50: e = -3, so the opening and its axis stand at y = 53; the
    // eccentricity line rises from 47 by 6 - e, and the label shows |IE|.
    // The chords swap: hc = 200 above the opening, ht = 300 below it.
    TEXFIGBHOLC(300, 800, 300, 120, 600, -50);
    const Records recs = sheet();
    EXPECT_EQ(recs[3], R"(\put(55,  53){\circle{ 18}})");
    EXPECT_EQ(between(recs, R"(\multiput( 10, 53)(3,0){ 56}{\line(1,0){2}})", R"(\put( 136,   8){\line(1,0){ 28}})"),
              (Records{R"(\multiput( 10, 53)(3,0){ 56}{\line(1,0){2}})", R"(\put( 117,  47){\line(0,1){  9}})",
                       R"(\put( 120, 45){\shortstack{  50}})"}));
    for (const char* rec : {R"(\put( 198, 51){\shortstack{ 300}})", R"(\put( 198, 66){\shortstack{ 200}})",
                            R"(\put( 198, 34){\shortstack{ 300}})"})
        EXPECT_THAT(recs, Contains(rec));
}

TEST_F(FlangedTest, OpeningOnTheAxisOfARectangularBeam) {
    TEXFIGBHOLC(300, 800, 300, 0, 0, 0);
    const Records recs = sheet();
    EXPECT_THAT(recs, Not(Contains(HasSubstr("(3,0){ 56}"))));
    EXPECT_THAT(recs, Not(Contains(HasSubstr("){\\shortstack{   0}}"))));
    EXPECT_THAT(recs, Contains(R"(\multiput(  6, 50)(3,0){ 60}{\line(1,0){2}})"));
    // rectangular section: outline and the opening's band
    EXPECT_EQ(recs[4], R"(\put(  141,   25){\line(1,0){   18}})");
    EXPECT_EQ(recs[8], R"(\put(  141,   41){\line(1,0){   18}})");
    EXPECT_THAT(unitRecords(88), ElementsAre(" IBF=         0; LHF=         0"));
}

}  // namespace
}  // namespace woj::test
