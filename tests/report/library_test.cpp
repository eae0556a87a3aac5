// Library pictures: stirrup layouts, bearing plates with edge distances,
// slab panels, a column between floors, boxes and the fixed block.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/report.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Records = std::vector<std::string>;

// Each test draws into the sheet from SheetTest; tests with several cases call newSheet() between
// them so the records do not pile up.
class LibraryTest : public SheetTest {};

// The records between the outer hoop and the labels: the inner legs.
Records innerLegs(const Records& recs) {
    // The first \color{black} opens the inner hoop: that colour record plus four sides, hence hoop
    // + 5 is the first inner leg. The second \color{black} opens the labels and ends the legs.
    auto hoop = std::find(recs.begin(), recs.end(), R"(\color{black})");
    auto labels = std::find(hoop + 1, recs.end(), R"(\color{black})");
    // Without both markers, or with them under five records apart, the single record "no hoop" is
    // returned; it equals no expected leg list, so such a case fails. Markers exactly five apart
    // give an empty list, as in the two-leg case.
    if (hoop == recs.end() || labels == recs.end() || labels - hoop < 5) return {"no hoop"};
    return Records(hoop + 5, labels);
}

TEST_F(LibraryTest, StirrupLegsByCount) {
    struct Case { int32_t ib, ih, nb, nh; Records legs; };
    const Case cases[] = {
        // q = int(24 * 0.33) = 7: legs at 20 and 27; one horizontal leg through the centre
        {300, 500, 4, 3, {R"(\put(  20,  28){\line(0,1){ 44}})", R"(\put(  27,  28){\line(0,1){ 44}})",
                          R"(\put(  13,  50){\line(1,0){ 24}})"}},
        // the diamond tie joining the hoop's midpoints
        {300, 300, 4, 4, {R"(\put(  13,  50){\line(1,1){ 12}})", R"(\put(  13,  50){\line(1,-1){ 12}})",
                          R"(\put(  25,  38){\line(1,1){ 12}})", R"(\put(  25,  62){\line(1,-1){ 12}})"}},
        // twelve legs are drawn as nine: seven inner vertical legs
        {600, 600, 12, 5, {R"(\put(  19,  23){\line(0,1){ 54}})", R"(\put(  25,  23){\line(0,1){ 54}})",
                           R"(\put(  31,  23){\line(0,1){ 54}})", R"(\put(  37,  23){\line(0,1){ 54}})",
                           R"(\put(  43,  23){\line(0,1){ 54}})", R"(\put(  49,  23){\line(0,1){ 54}})",
                           R"(\put(  55,  23){\line(0,1){ 54}})", R"(\put(  13,  36){\line(1,0){ 54}})",
                           R"(\put(  13,  49){\line(1,0){ 54}})", R"(\put(  13,  62){\line(1,0){ 54}})"}},
        // fewer than three legs: the hoop alone
        {300, 500, 2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ib << "x" << c.ih << " " << c.nb << "/" << c.nh);
        newSheet();
        // TEXFIGST takes width, depth and the leg counts across and along; only the records
        // between the two markers are compared, so the hoops and dimensions here are left to the
        // other tests.
        TEXFIGST(c.ib, c.ih, c.nb, c.nh);
        EXPECT_EQ(innerLegs(sheet()), c.legs);
    }
}

TEST_F(LibraryTest, StirrupSectionSizesAreHeldInSinglePrecision) {
    // s = 100/1250 held just below 0.08; the products are held in single
    // precision: B = 76 and H = 40 (not 75 and 39), so y0 = 30 and xr = 86
    TEXFIGST(950, 500, 2, 2);
    const Records recs = sheet();
    // The slice below reads records 3 to 6, so at least seven are required first.
    ASSERT_GE(recs.size(), 7u);
    // Records 3 to 6 are the outer hoop, after the picture opening, \thicklines and \color{blue};
    // its four sides run clockwise from the top-left corner.
    EXPECT_EQ(Records(recs.begin() + 3, recs.begin() + 7),
              (Records{R"(\put(  10,  70){\line(1,0){ 76}})", R"(\put(  86,  70){\line(0,-1){ 40}})",
                       R"(\put(  86,  30){\line(-1,0){ 76}})", R"(\put(  10,  30){\line(0,1){ 40}})"}));
}

TEST_F(LibraryTest, StirrupPictureFrameAndDimensions) {
    // A 300 by 300 section gives a 30-unit outer hoop (10 to 40), an inner hoop set 3 units inside
    // it (13 to 37) and, for four legs each way, the diamond tie; the value 300 labels both the
    // width below and the depth to the right.
    TEXFIGST(300, 300, 4, 4);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(150,120)(-10,-10))", R"(\thicklines)", R"(\color{blue})",
        R"(\put(  10,  65){\line(1,0){ 30}})", R"(\put(  40,  65){\line(0,-1){ 30}})",
        R"(\put(  40,  35){\line(-1,0){ 30}})", R"(\put(  10,  35){\line(0,1){ 30}})",
        R"(\color{black})",
        R"(\put(  13,  62){\line(1,0){ 24}})", R"(\put(  37,  62){\line(0,-1){ 24}})",
        R"(\put(  37,  38){\line(-1,0){ 24}})", R"(\put(  13,  38){\line(0,1){ 24}})",
        R"(\put(  13,  50){\line(1,1){ 12}})", R"(\put(  13,  50){\line(1,-1){ 12}})",
        R"(\put(  25,  38){\line(1,1){ 12}})", R"(\put(  25,  62){\line(1,-1){ 12}})",
        R"(\color{black})", R"(\put(  15,-4){ 300})", R"(\put(  47,50){ 300})", R"(\thinlines)",
        R"(\put(   5,  -5){\line(1,0){ 40}})", R"(\put(  10,  -8){\line(0,1){ 10}})",
        R"(\put(  40,  -8){\line(0,1){ 10}})", R"(\put(  98,  30){\line(0,1){ 40}})",
        R"(\put(  75,  35){\line(1,0){ 28}})", R"(\put(  75,  65){\line(1,0){ 28}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

TEST_F(LibraryTest, StirrupPictureOfNoWidthKeepsLabelsAndDimensions) {
    TEXFIGST(0, 500, 4, 4);   // s = 40/700: H = 28
    // A width of 0 draws neither hoop, but the labels and dimensions stay: the width dimension
    // shrinks to a 10-unit stub whose two ticks both fall at x = 10, and the depth ticks at y = 36
    // and 64 are H = 28 apart, 500 × 40/700 cut to a whole number.
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(150,120)(-10,-10))", R"(\thicklines)", R"(\color{black})",
        R"(\put(   0,-4){   0})", R"(\put(  17,50){ 500})", R"(\thinlines)",
        R"(\put(   5,  -5){\line(1,0){ 10}})", R"(\put(  10,  -8){\line(0,1){ 10}})",
        R"(\put(  10,  -8){\line(0,1){ 10}})", R"(\put(  98,  31){\line(0,1){ 38}})",
        R"(\put(  75,  36){\line(1,0){ 28}})", R"(\put(  75,  64){\line(1,0){ 28}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

TEST_F(LibraryTest, RectangularBearingPlateWithEdgeDistances) {
    // A 300 by 300 plate with 100 on every edge: plate 35 to 65 (30 units), dashed spread 25 to 75
    // (300 + 2 × 100 = 500 → 50 units) and the member outline on the same square. The counts 3 and
    // 3 with spacing 200 make the mesh.
    TEXFIGLOCC(0, 300, 300, 100, 100, 100, 100, 200, 3, 200, 3);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put(   35,   35){\line(1,0){   30}})", R"(\put(   65,   35){\line(0,1){   30}})",
        R"(\put(   65,   65){\line(-1,0){   30}})", R"(\put(   35,   65){\line(0,-1){   30}})",
        R"(\multiput( 25, 25)(3,0){ 16}{\line(1,0){2}})", R"(\multiput( 25, 75)(3,0){ 16}{\line(1,0){2}})",
        R"(\multiput( 25, 25)(0,3){ 16}{\line(0,1){2}})", R"(\multiput( 75, 25)(0,3){ 16}{\line(0,1){2}})",
        R"(\put(   25,   25){\line(1,0){   50}})", R"(\put(   75,   25){\line(0,1){   50}})",
        R"(\put(   75,   75){\line(-1,0){   50}})", R"(\put(   25,   75){\line(0,-1){   50}})",
        R"(\put(41,  25){ 300})", R"(\put(  67,47){ 300})", R"(\end{picture})", R"(\ \\[9pt])"}));
    // The mesh goes to the screen only: three bars each way.
    EXPECT_EQ(screenLines().size(), 6u);
}

TEST_F(LibraryTest, BearingPlateOneBarMeshIsDrawnOnTheScreen) {
    TEXFIGLOCC(0, 300, 300, 100, 100, 100, 100, 200, 1, 200, 1);
    // One bar each way still gives one screen line per direction.
    const auto lines = screenLines();
    ASSERT_EQ(lines.size(), 2u);
    // Each end of each line must be a finite number, also when there is only one bar to space.
    for (const auto& l : lines)
        for (double v : {l.x[0], l.y[0], l.x[1], l.y[1]}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(lines[0].y[0], 515.0, 1e-3);   // where the first of several bars would be
    EXPECT_NEAR(lines[1].x[0], 515.0, 1e-3);
}

TEST_F(LibraryTest, CircularBearingPlateAndItsDistributionCircle) {
    // A depth of 0 draws the plate as a circle of diameter 30 rather than a square; no mesh count
    // is given, so no mesh is drawn.
    TEXFIGLOCC(0, 300, 0, 100, 100, 100, 100, 0, 0, 0, 0);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
        R"(\put(50,50){\circle{ 30}})",
        R"(\put(50,50){\circle{ 50}})",   // the plate plus the spread on both sides
        R"(\put(   25,   25){\line(1,0){   50}})", R"(\put(   75,   25){\line(0,1){   50}})",
        R"(\put(   75,   75){\line(-1,0){   50}})", R"(\put(   25,   75){\line(0,-1){   50}})",
        R"(\put(41,  35){ 300})", R"(\end{picture})", R"(\ \\[9pt])"}));

    // unequal edges: the spread is the smallest of them (the right edge's 5
    // units), and the member outline keeps each edge's own distance
    newSheet();
    // Edges 100, 150, 200 and 50 around a 300 plate.
    TEXFIGLOCC(0, 300, 300, 100, 150, 200, 50, 0, 0, 0, 0);
    const Records recs = sheet();
    ASSERT_GE(recs.size(), 5u);
    // The spread takes the smallest edge, 50 → 5 units: 30 + 2 × 5 = 40.
    EXPECT_EQ(recs[3], R"(\put(50,50){\circle{ 40}})");
    // The outline starts at x = 50 − 15 − 10 = 25 and is 10 + 30 + 5 = 45 wide; its bottom is at y
    // = 50 − 15 − 20 = 15, using the 200 edge.
    EXPECT_EQ(recs[4], R"(\put(   25,   15){\line(1,0){   45}})");
}

TEST_F(LibraryTest, BearingPlateWithMixedCountsIsEmpty) {
    // A zero bar count one way with three the other way leaves the picture empty: no plate, spread
    // or label, only its opening, \thicklines and its close.
    TEXFIGLOCC(0, 300, 300, 100, 100, 100, 100, 200, 0, 200, 3);
    EXPECT_THAT(sheet(), ElementsAre(R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)",
                                     R"(\end{picture})", R"(\ \\[9pt])"));
}

TEST_F(LibraryTest, SlabPanelWithEdgeConditions) {
    // The four trailing codes give each edge's support; 0 and 1 draw their ticks differently, and
    // the picture keeps the two span dimensions, the moment arrows and the Mx and My names.
    TEXFIGPL(3000, 2000, 0, 1, 0, 1);   // s = 100/3300: b 90, h 60
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(0,0))", R"(\thicklines)",
        R"(\put(    5,   20){\line(1,0){   90}})", R"(\put(   95,   20){\line(0,1){   60}})",
        R"(\put(   95,   80){\line(-1,0){   90}})", R"(\put(    5,   80){\line(0,-1){   60}})",
        R"(\thinlines)",
        R"(\put(   5,  85){\line(0,1){ 10}})", R"(\put(  95,  85){\line(0,1){ 10}})",
        R"(\put(   0,  88){\line(1,0){100}})", R"(\put( 45, 91){\shortstack{3000}})",
        R"(\put( 103,  80){\line(1,0){ 30}})", R"(\put( 103,  20){\line(1,0){ 30}})",
        R"(\put( 127,  15){\line(0,1){ 70}})", R"(\put( 88, 48){\shortstack{2000}})",
        R"(\thicklines)",
        R"(\multiput(   9,  20)(0,5){  12}{\line(0,1){3}})",
        R"(\multiput(   5,  80)(5,0){  19}{\line(0,1){3}})",
        R"(\multiput(  91,  20)(0,5){  12}{\line(0,1){3}})",
        R"(\multiput(   5,  16)(5,0){  19}{\line(0,1){3}})",
        R"(\put(50,50){\vector(0,1){15}})", R"(\put(50,60){\vector(0,1){10}})",
        R"(\put(50,50){\vector(1,0){15}})", R"(\put(55,50){\vector(1,0){15}})",
        R"(\put( 55, 38){\shortstack{My}})", R"(\put( 33, 58){\shortstack{Mx}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

TEST_F(LibraryTest, SlabPanelOppositeEdgesAndUnknownCodes) {
    TEXFIGPL(3000, 2000, 1, 0, 1, 0);
    Records recs = sheet();
    // Records 16 to 19 are the four edge tick rows, after the outline, its \thinlines, eight
    // dimension records and \thicklines. With the codes swapped, each row changes start, direction
    // and count (13 where the other case drew 12 along the 60-unit sides).
    EXPECT_EQ(Records(recs.begin() + 16, recs.begin() + 20),
              (Records{R"(\multiput(   1,  20)(0,5){  13}{\line(1,0){3}})",
                       R"(\multiput(   5,  76)(5,0){  18}{\line(1,0){3}})",
                       R"(\multiput(  95,  20)(0,5){  13}{\line(1,0){3}})",
                       R"(\multiput(   5,  24)(5,0){  18}{\line(1,0){3}})"}));
    newSheet();
    // Codes other than 0 and 1 match no edge drawing, so no \multiput record is written at all.
    TEXFIGPL(3000, 2000, 2, -1, 5, 9);
    recs = sheet();
    EXPECT_THAT(recs, Not(Contains(HasSubstr(R"(\multiput)"))));
}

TEST_F(LibraryTest, ColumnBetweenFloors) {
    // Depth 600 and width 300 make a band 40 wide and 20 high at y 90 to 110; the column lines run
    // from 5 to 85 below it and from 115 to 195 above it, each 5 units clear of the band.
    TEXFIG4(300, 600, 0, 0, 0, 0);   // band of height 2 r = 20
    const Records recs = sheet();
    EXPECT_EQ(Records(recs.begin(), recs.begin() + 11),
              (Records{R"(\begin{picture}(200,200)(0,0))", R"(\color{black})", R"(\thicklines)",
                       R"(\put(   30,   90){\line(1,0){   40}})", R"(\put(   70,   90){\line(0,1){   20}})",
                       R"(\put(   70,  110){\line(-1,0){   40}})", R"(\put(   30,  110){\line(0,-1){   20}})",
                       R"(\put(   30,    5){\line(0,1){   80}})", R"(\put(   70,    5){\line(0,1){   80}})",
                       R"(\put(   30,  115){\line(0,1){   80}})", R"(\put(   70,  115){\line(0,1){   80}})"}));
    EXPECT_EQ(recs.size(), 33u);   // beams on both sides at head and foot
    // The last ten are the blue height dimension from 35 to 185, with its ends at x 0 to 9, and
    // the names lc, Hc and Bc.
    EXPECT_THAT(Records(recs.end() - 10, recs.end()),
                ElementsAre(R"(\thinlines)", R"(\color{blue})", R"(\put(    0,   35){\line(1,0){    9}})",
                            R"(\put(    0,  185){\line(1,0){    9}})", R"(\put(    5,   35){\line(0,1){  150}})",
                            R"(\put(    9,   98){lc})", R"(\put(   49,   75){Hc})", R"(\put(   78,   97){Bc})",
                            R"(\end{picture})", R"(\ \\[9pt])"));
    // The band's hatching on the screen uses fill style 1, density 2 and angle 1.
    EXPECT_EQ(screen().fillStyle, 1);
    EXPECT_EQ(screen().fillDensity, 2);
    EXPECT_EQ(screen().fillAngle, 1);
}

TEST_F(LibraryTest, CircularColumnBetweenFloorsWithBeamsOnTheLeftOnly) {
    // Width 0 makes the section a circle of diameter 40 in place of the band; the column lines
    // then stop at 75 and start at 125, 5 units clear of its radius of 20 about y = 100.
    TEXFIG4(0, 600, 0, 0, 1, 1);
    const Records recs = sheet();
    EXPECT_EQ(Records(recs.begin() + 3, recs.begin() + 8),
              (Records{R"(\put(   50,  100){\circle{40}})", R"(\put(   30,    5){\line(0,1){   70}})",
                       R"(\put(   70,    5){\line(0,1){   70}})", R"(\put(   30,  125){\line(0,1){   70}})",
                       R"(\put(   70,  125){\line(0,1){   70}})"}));
    // With both trailing flags at 1 only the left beams remain: 24 records, none starting at x =
    // 90, where the right beams end.
    EXPECT_EQ(recs.size(), 24u);
    EXPECT_THAT(recs, Not(Contains(HasSubstr(R"(\put(   90,)"))));
}

TEST_F(LibraryTest, ColumnBetweenFloorsWithABeamOnTheRightAtOneEndOnly) {
    struct Case { int32_t khead, kfoot; std::string present, absent; };
    const Case cases[] = {
        {0, 1, R"(\put(   70,  165){\line(1,0){   20}})", R"(\put(   70,   15){\line(1,0){   20}})"},
        {1, 0, R"(\put(   70,   15){\line(1,0){   20}})", R"(\put(   70,  165){\line(1,0){   20}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khead);
        newSheet();
        TEXFIG4(300, 600, 0, 0, c.khead, c.kfoot);
        const Records recs = sheet();
        // Dropping one beam removes three records from the 33 of the full picture.
        EXPECT_EQ(recs.size(), 30u);
        EXPECT_THAT(recs, Contains(c.present));
        EXPECT_THAT(recs, Not(Contains(c.absent)));
    }
}

TEST_F(LibraryTest, ColumnOfNoDepthGetsABandOfNoHeight) {
    // Depth 0 gives a band of height 0 at y = 100, so the column lines run 90 units, 5 to 95, in
    // place of 80.
    TEXFIG4(300, 0, 0, 0, 0, 0);
    const Records recs = sheet();
    EXPECT_EQ(recs[3], R"(\put(   30,  100){\line(1,0){   40}})");
    EXPECT_EQ(recs[4], R"(\put(   70,  100){\line(0,1){    0}})");
    EXPECT_EQ(recs[7], R"(\put(   30,    5){\line(0,1){   90}})");
}

TEST_F(LibraryTest, BoxAndFixedBlock) {
    // The outer box is 30 by 60 at scale 0.1 and the inner box sits 4 units inside it (the 40 at
    // the same scale); TEXFIGDB then adds its own fixed outline, whatever came before, and each
    // picture closes with the same spacing record.
    TEXFIGBOX(300, 600, 40);
    TEXFIGDB();
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(100,100)(0,0))",
        R"(\put(   35,   20){\line(1,0){   30}})", R"(\put(   65,   20){\line(0,1){   60}})",
        R"(\put(   65,   80){\line(-1,0){   30}})", R"(\put(   35,   80){\line(0,-1){   60}})",
        R"(\put(   39,   24){\line(1,0){   22}})", R"(\put(   61,   24){\line(0,1){   52}})",
        R"(\put(   61,   76){\line(-1,0){   22}})", R"(\put(   39,   76){\line(0,-1){   52}})",
        R"(\end{picture})", R"(\ \\[9pt])",
        R"(\begin{picture}(100,100)(0,0))",
        R"(\put(  10,  85){\line(1,0){ 80}})", R"(\put(  90,  85){\line(0,-1){ 75}})",
        R"(\put(  90,  10){\line(-1,0){ 10}})", R"(\put(  80,  10){\line(0,1){ 10}})",
        R"(\put(  80,  20){\line(-1,0){ 60}})", R"(\put(  20,  20){\line(0,-1){ 10}})",
        R"(\put(  20,  10){\line(-1,0){ 10}})", R"(\put(  10,  10){\line(0, 1){ 75}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
}

}  // namespace
}  // namespace woj::test
