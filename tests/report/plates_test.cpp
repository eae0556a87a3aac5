// Bearing plate with mesh, the twelve-edge I section and the beam with two
// boxes at a support.
#include <limits>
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
using ::testing::Not;
using Records = std::vector<std::string>;

// SheetTest supplies sheet(), screen() and newSheet(); each test draws through one report routine,
// then checks the text records and the screen's pen or fill state it leaves.
class PlatesTest : public SheetTest {};

// The two cases differ only in the sixth argument, 200 against 201, which crosses the point where
// the scale stops being 0.1: the plate's first edge then starts at 31 and runs 38 units instead of
// 30 and 40.
TEST_F(PlatesTest, BearingPlateScaleThreshold) {
    struct Case { int32_t right; std::string plate; };
    const Case cases[] = {
        {200, R"(\put(   30,   30){\line(1,0){   40}})"},   // 800 mm across: f = 0.1
        {201, R"(\put(   31,   31){\line(1,0){   38}})"},   // 801 mm: f = 100/1001
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // Each case starts a fresh sheet, so index 3 refers to that case's own records and not to
        // the first case's.
        newSheet();
        TEXFLOCC(400, 400, 200, 200, 200, c.right, 300, 3, 300, 3);
        // Record 3 is the plate's first edge; the picture header, the thicklines record and the
        // blue colour record come before it, as the full listings below show.
        EXPECT_EQ(sheet()[3], c.plate);
    }
}

TEST_F(PlatesTest, BearingPlateProductsAreStoredFirst) {
    // f = 100/1250 held just below 0.08. The plate, edge and mesh products
    // are stored in single precision before they are truncated or summed:
    // p = q = 40, e3 = e6 = 22, e4 = e5 = 8 (not 39, 21 and 7), dx 84, dy 56
    TEXFLOCC(500, 500, 275, 100, 100, 275, 300, 2, 300, 2);
    // ASSERT_GE stops the test before the indexed reads below can run past the end of the records.
    const Records recs = sheet();
    ASSERT_GE(recs.size(), 16u);
    EXPECT_EQ(recs[3], R"(\put(   30,   30){\line(1,0){   40}})");
    // Record 8 is the first dashed mesh line, 28 dashes from (8,22); its y of 22 and the 28 are
    // where the single-precision products show.
    EXPECT_EQ(recs[8], R"(\multiput(  8, 22)(3,0){ 28}{\line(1,0){2}})");
    // Records 12 and 14 are the bottom and top of the solid area rectangle, each dx = 84 long,
    // drawn in opposite directions.
    EXPECT_EQ(recs[12], R"(\put(    8,   22){\line(1,0){   84}})");
    EXPECT_EQ(recs[14], R"(\put(   92,   78){\line(-1,0){   84}})");
}

TEST_F(PlatesTest, RectangularPlateSpreadLimitedBySideAndEdges) {
    // 200 x 300 plate, edges 500, 100, 100, 500: f = 100/1400. The shorter
    // side limits the spread along x (cx from 200), the edges along y (cy from 100).
    TEXFLOCC(200, 300, 500, 100, 100, 500, 200, 3, 300, 3);
    // The full listing fixes the order: blue plate outline, black, four dashed mesh lines, the
    // solid spread rectangle, three bars each way, then the two size labels and the closing
    // records.
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)", R"(\color{blue})",
        R"(\put(   43,   40){\line(1,0){   14}})", R"(\put(   57,   40){\line(0,1){   20}})",
        R"(\put(   57,   60){\line(-1,0){   14}})", R"(\put(   43,   60){\line(0,-1){   20}})",
        R"(\color{black})",
        R"(\multiput( 29, 33)(3,0){ 14}{\line(1,0){2}})", R"(\multiput( 29, 67)(3,0){ 14}{\line(1,0){2}})",
        R"(\multiput( 29, 33)(0,3){ 11}{\line(0,1){2}})", R"(\multiput( 71, 33)(0,3){ 11}{\line(0,1){2}})",
        R"(\put(    8,   33){\line(1,0){   84}})", R"(\put(   92,   33){\line(0,1){   34}})",
        R"(\put(   92,   67){\line(-1,0){   84}})", R"(\put(    8,   67){\line(0,-1){   34}})",
        R"(\put( 43, 42){\line(1,0){ 14}})", R"(\put( 43, 50){\line(1,0){ 14}})",
        R"(\put( 43, 58){\line(1,0){ 14}})",
        R"(\put( 45, 40){\line(0,1){ 21}})", R"(\put( 50, 40){\line(0,1){ 21}})",
        R"(\put( 55, 40){\line(0,1){ 21}})",
        R"(\put(42,-3){\shortstack{ 200}})", R"(\put(105,46){\shortstack{ 300}})",
        R"(\end{picture})", R"(\ \\[9pt])"}));
    // A line style of 0 after a mesh has been drawn shows that the dashed pen is put back; the
    // mixed-count test below leaves it at 2.
    EXPECT_EQ(screen().lineStyle, 0);
}

TEST_F(PlatesTest, MixedBarCountsDrawNeitherPlateNorAreaAndLeaveTheDashedPen) {
    // Only the last argument differs from the rectangular case, 0 against 3, and that alone
    // removes the plate outline, the mesh and the area from the output.
    TEXFLOCC(200, 300, 500, 100, 100, 500, 200, 3, 300, 0);
    EXPECT_THAT(sheet(), ElementsAre(R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)", R"(\color{blue})",
                                     R"(\color{black})", R"(\put(42,-3){\shortstack{ 200}})",
                                     R"(\put(105,46){\shortstack{ 300}})", R"(\end{picture})", R"(\ \\[9pt])"));
    // No drawing took place between the colour switches, so the dashed style set for the mesh is
    // never undone.
    EXPECT_EQ(screen().lineStyle, 2);
}

TEST_F(PlatesTest, CircularPlateCirclesShareTheCentre) {
    // With every bar argument zero the plate is circular: the filled circle, the area circle, the
    // square and the small circle are all centred at (50,50).
    TEXFLOCC(300, 100, 100, 100, 100, 100, 0, 0, 0, 0);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(-10,-10))", R"(\thicklines)", R"(\color{blue})",
        R"(\put(50,50){\circle*{  30}})", R"(\color{black})", R"(\put(50,50){\circle{  50}})",
        R"(\put(   25,   25){\line(1,0){   50}})", R"(\put(   75,   25){\line(0,1){   50}})",
        R"(\put(   75,   75){\line(-1,0){   50}})", R"(\put(   25,   75){\line(0,-1){   50}})",
        R"(\put(50,50){\circle{ 10}})", R"(\put(42,-3){\shortstack{ 300}})",
        R"(\put(105,46){\shortstack{ 100}})", R"(\end{picture})", R"(\ \\[9pt])"}));
    EXPECT_EQ(screen().lineStyle, 0);

    // the area circle spreads by the smallest distance, here the right edge's 5 units
    newSheet();
    TEXFLOCC(300, 100, 100, 100, 100, 50, 0, 0, 0, 0);
    // With the right edge at 50 the area circle is 40 across instead of 50, 5 units beyond the
    // plate circle's 30 on each side rather than 10.
    EXPECT_EQ(sheet()[5], R"(\put(50,50){\circle{  40}})");
}

TEST_F(PlatesTest, OneBarMeshStandsAtTheFirstBarPosition) {
    // With one bar each way, the single bar lines stand where the first of the three bars stood in
    // the rectangular case, and no field overflows into asterisks.
    TEXFLOCC(200, 300, 500, 100, 100, 500, 200, 1, 300, 1);
    const Records recs = sheet();
    EXPECT_THAT(recs, Contains(R"(\put( 43, 42){\line(1,0){ 14}})"));
    EXPECT_THAT(recs, Contains(R"(\put( 45, 40){\line(0,1){ 21}})"));
    EXPECT_THAT(recs, Not(Contains(HasSubstr("***"))));
}

TEST_F(PlatesTest, RectangularISection) {
    int32_t hx = 0;
    // hx is passed by reference and written back; with no flange sizes every flange edge is drawn
    // with a length of 0, so the twelve-edge outline reduces to a rectangle.
    TEXFIGIO(13, 1, 300, 500, 0.0f, 0.0f, 0, 0, hx);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(0,0))", R"(\color{black})", R"(\thicklines)",
        R"(\put(  35,  75){\line(1,0){ 30}})", R"(\put(  65,  75){\line(0,-1){  0}})",
        R"(\put(  65,  75){\line(-1,0){  0}})", R"(\put(  65,  75){\line(0,-1){ 50}})",
        R"(\put(  65,  25){\line(1,0){  0}})", R"(\put(  65,  25){\line(0,-1){  0}})",
        R"(\put(  65,  25){\line(-1,0){ 30}})", R"(\put(  35,  25){\line(0,1){  0}})",
        R"(\put(  35,  25){\line(1,0){  0}})", R"(\put(  35,  25){\line(0,1){ 50}})",
        R"(\put(  35,  75){\line(-1,0){  0}})", R"(\put(  35,  75){\line(0,1){  0}})",
        R"(\put(   39,   29){\circle*{3}})", R"(\put(   39,   71){\circle*{3}})",
        R"(\put(   61,   29){\circle*{3}})", R"(\put(   61,   71){\circle*{3}})",
        R"(\put(43,-3){\shortstack{ 300}})", R"(\put(90, 46){\shortstack{ 500}})",
        R"(\put(90,  9){\shortstack{-499}})", R"(\end{picture})", R"(\ \\[9pt])"}));
    // The value written back to hx is the same -499 as the third label, printed at y 9.
    EXPECT_EQ(hx, -499);
}

TEST_F(PlatesTest, ISectionVariants) {
    // flanges whose thicknesses reach the depth are drawn h/2 each: the web has no height
    int32_t hx = 0;
    // The flange thicknesses given, 600 and 300, together reach past the 500 depth.
    TEXFIGIO(13, 0, 300, 500, 600.0f, 300.0f, 600, 300, hx);
    Records recs = sheet();
    EXPECT_EQ(recs[3], R"(\put(  22,  73){\line(1,0){ 55}})");
    EXPECT_EQ(recs[4], R"(\put(  77,  73){\line(0,-1){ 23}})");
    // The web segment has length 0, since the two flanges meet at y 50.
    EXPECT_EQ(recs[6], R"(\put(  63,  50){\line(0,-1){  0}})");
    EXPECT_THAT(recs, Not(Contains(HasSubstr("circle"))));

    // no bars: the labels keep their places
    newSheet();
    hx = 0;
    // Passing hx = 0 again matters because the routine overwrites it; a value left over from the
    // call above would change the drawing.
    TEXFIGIO(13, 0, 300, 500, 0.0f, 0.0f, 0, 0, hx);
    recs = sheet();
    EXPECT_THAT(recs, Contains(R"(\put(90, 46){\shortstack{ 500}})"));
    EXPECT_THAT(recs, Not(Contains(HasSubstr("circle"))));

    // the web extended above the section, dashed
    newSheet();
    hx = 700;
    // An hx of 700 on a 500 deep section adds three dashed lines above the section (records 15 to
    // 17) and is rewritten to 200, which is also the label at y 69.
    TEXFIGIO(13, 0, 300, 500, 0.0f, 0.0f, 0, 0, hx);
    recs = sheet();
    EXPECT_EQ(Records(recs.begin() + 15, recs.begin() + 18),
              (Records{R"(\multiput( 35, 85)(5,0){ 7}{\line(1,0){3}})",
                       R"(\multiput( 35, 65)(0,5){ 4}{\line(0,1){3}})",
                       R"(\multiput( 65, 65)(0,5){ 4}{\line(0,1){3}})"}));
    EXPECT_EQ(recs[recs.size() - 3], R"(\put(90, 69){\shortstack{ 200}})");
    EXPECT_EQ(hx, 200);
}

TEST_F(PlatesTest, ISectionFlangeSizesAreStoredFirst) {
    // f = 100/1250 held just below 0.08: the top flange 750 x 100 is stored
    // as 60 x 8 before its corners are truncated (xtr 80, not 79); the web's
    // products are exact (b 23, h 39)
    int32_t hx = 0;
    // Only the top flange size, 750 by 100, is given, so the first four edges show the stored
    // flange sizes 60 and 8 together with the web offsets 19 and 31.
    TEXFIGIO(13, 0, 300, 500, 0.0f, 0.0f, 750, 100, hx);
    const Records recs = sheet();
    ASSERT_GE(recs.size(), 7u);
    EXPECT_EQ(Records(recs.begin() + 3, recs.begin() + 7),
              (Records{R"(\put(  20,  70){\line(1,0){ 60}})", R"(\put(  80,  70){\line(0,-1){  8}})",
                       R"(\put(  80,  62){\line(-1,0){ 19}})", R"(\put(  61,  62){\line(0,-1){ 31}})"}));
}

TEST_F(PlatesTest, ISectionWithAFlangeWidthThatIsNotANumberPrintsAsterisks) {
    int32_t hx = 0;
    // A NaN flange width still leaves the first top edge as in the plain rectangle; only the
    // coordinates and lengths taken from the width become asterisk fields.
    TEXFIGIO(13, 0, 300, 500, std::numeric_limits<float>::quiet_NaN(), 100.0f, 0, 0, hx);
    const Records recs = sheet();
    ASSERT_GE(recs.size(), 15u);
    EXPECT_EQ(recs[3], R"(\put(  35,  75){\line(1,0){ 30}})");
    // The width of the asterisk field follows the field's width: three for a length, four for an x
    // position.
    EXPECT_EQ(Records(recs.begin() + 7, recs.begin() + 12),
              (Records{R"(\put(  65,  35){\line(1,0){***}})", R"(\put(****,  35){\line(0,-1){ 10}})",
                       R"(\put(****,  25){\line(-1,0){  0}})", R"(\put(****,  25){\line(0,1){ 10}})",
                       R"(\put(****,  35){\line(1,0){***}})"}));
}

TEST_F(PlatesTest, BeamWithFullWidthBoxes) {
    // The listing runs from the thick boxes and their horizontal lines to the elevation lines,
    // then switches to thinlines for the two horizontal break marks and the vertical one.
    TEXFIGBMD(300, 300, 300, 300, 50, 20, 100, 40);   // f = 0.1: s2 = 23, yi = 50
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(200,100)(0,0))", R"(\thicklines)",
        R"(\put(  135,   20){\line(1,0){   30}})", R"(\put(  165,   20){\line(0,1){   60}})",
        R"(\put(  165,   80){\line(-1,0){   30}})", R"(\put(  135,   80){\line(0,-1){   60}})",
        R"(\put(135, 50){\line(1,0){ 30}})",
        R"(\put(135, 45){\line(1,0){ 30}})", R"(\put(135, 43){\line(1,0){ 30}})",
        R"(\put(135, 33){\line(1,0){ 30}})", R"(\put(135, 31){\line(1,0){ 30}})",
        R"(\put(135, 27){\line(1,0){ 30}})", R"(\put(135, 25){\line(1,0){ 30}})",
        R"(\put(135, 15){\line(1,0){ 30}})", R"(\put(135, 13){\line(1,0){ 30}})",
        R"(\put(20, 80){\line(1,0){ 60}})", R"(\put(50, 50){\line(1,0){ 30}})",
        R"(\put(20, 20){\line(1,0){ 60}})", R"(\put(20, 10){\line(0,1){ 80}})",
        R"(\put(50, 80){\line(0,1){ 10}})", R"(\put(52, 33){\line(0,1){ 10}})",
        R"(\put(52, 15){\line(0,1){ 10}})", R"(\put(50, 10){\line(0,1){  3}})",
        R"(\put(50, 45){\line(0,1){  5}})", R"(\put(50, 27){\line(0,1){  4}})",
        R"(\thinlines)",
        R"(\put(  15,  90){\line(1,0){ 12}})", R"(\put(  27,  90){\line(2,5){4}})",
        R"(\put(  31,  99){\line(2,-5){8}})", R"(\put(  39,  81){\line(2,5){4}})",
        R"(\put(  43,  90){\line(1,0){ 12}})",
        R"(\put(  15,  10){\line(1,0){ 12}})", R"(\put(  27,  10){\line(2,5){4}})",
        R"(\put(  31,  19){\line(2,-5){8}})", R"(\put(  39,   1){\line(2,5){4}})",
        R"(\put(  43,  10){\line(1,0){ 12}})",
        R"(\put(  80,  15){\line(0,1){ 27}})", R"(\put(  80,  42){\line(5,2){ 10}})",
        R"(\put(  89,  46){\line(-5,2){ 18}})", R"(\put(  71,  54){\line(5,2){ 10}})",
        R"(\put(  80,  58){\line(0,1){ 27}})",
        R"(\color{black})", R"(\end{picture})", R"(\ \\[9pt])"}));
    // The screen's fill style, density and angle are all left at 2 after the drawing.
    EXPECT_EQ(screen().fillStyle, 2);
    EXPECT_EQ(screen().fillDensity, 2);
    EXPECT_EQ(screen().fillAngle, 2);
}

TEST_F(PlatesTest, BeamWithNarrowBoxes) {
    // Only the fourth argument narrows, 300 to 200, so the box of records 7 to 10 is 20 wide, from
    // 140 to 160, instead of spanning the full 30.
    TEXFIGBMD(300, 300, 300, 200, 50, 20, 100, 40);
    const Records recs = sheet();
    EXPECT_EQ(Records(recs.begin() + 7, recs.begin() + 11),
              (Records{R"(\put(  140,   31){\line(1,0){   20}})", R"(\put(  160,   31){\line(0,1){   14}})",
                       R"(\put(  160,   45){\line(-1,0){   20}})", R"(\put(  140,   45){\line(0,-1){   14}})"}));
    // The last elevation line grows to 14 units here, against 3 in the full-width case.
    EXPECT_THAT(recs, Contains(R"(\put(50, 13){\line(0,1){ 14}})"));   // the last elevation line
}

TEST_F(PlatesTest, WideBeamScaleHeldInSinglePrecision) {
    // f = 0.1 * 60/1200 held just below 0.005: B = 5, H = 2; the depth rule does not apply
    TEXFIGBMD(1200, 300, 300, 600, 50, 20, 100, 40);
    const Records recs = sheet();
    EXPECT_EQ(recs[2], R"(\put(  148,   49){\line(1,0){    4}})");
    EXPECT_EQ(recs[6], R"(\put(148, 50){\line(1,0){  5}})");
}

}  // namespace
}  // namespace woj::test
