// The frame-joint picture, the folded beam and the column on a stepped base.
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
using ::testing::HasSubstr;
using ::testing::Not;
using Records = std::vector<std::string>;

class JointTest : public SheetTest {
protected:
    Records joint(int32_t ib, int32_t ih, int32_t bb, int32_t hb, int32_t ie, int32_t kbeam) {
        newSheet();
        fact = -1.0f;
        TEXFIGJB(ib, ih, bb, hb, ie, kbeam, fact);
        return sheet();
    }
    REAL fact;
};

size_t countOf(const Records& recs, const std::string& part) {
    return std::count_if(recs.begin(), recs.end(), [&](const std::string& r) { return r.find(part) != std::string::npos; });
}

// The names stand clear of the lines they name (Bc above the centre line,
// Bb and Hb right-aligned left of the beams' break marks); at their fixed
// points the centre line and the break marks ran through them.
TEST_F(JointTest, ScaleIsHeldInSinglePrecision) {
    // f = 80/1000 held just below 0.08: bc 31, hc 47, bb 19, hb 39, e 3 (not 32, 48, 20, 40, 4)
    const Records recs = joint(400, 600, 250, 500, 50, 0);
    EXPECT_EQ(fact.f(), 0.08f);
    EXPECT_EQ(recs[0], R"(\color{blue})");
    EXPECT_EQ(Records(recs.begin() + 1, recs.begin() + 7),
              (Records{R"(\put(   27,  115){\line(1,0){   46}})", R"(\put(   73,  115){\line(0,1){   30}})",
                       R"(\put(   73,  145){\line(-1,0){   46}})", R"(\put(   27,  145){\line(0,-1){   30}})",
                       R"(\put(  41, 146){\line(0,1){ 15}})", R"(\put(  59, 146){\line(0,1){ 15}})"}));
    for (const char* rec : {
             R"(\put(  41, 115){\line(0,-1){ 15}})", R"(\put(  -3, 124){\line(1,0){ 30}})",
             R"(\put(  -3, 143){\line(1,0){ 30}})", R"(\put(  73, 124){\line(1,0){ 30}})",
             R"(\put(   41,    6){\line(1,0){   18}})",   // cross-beam section
             R"(\put(  27, -16){\line(0,1){ 84}})", R"(\put(  74,  68){\line(0,-1){ 84}})",
             R"(\put(  -3,   6){\line(1,0){ 30}})", R"(\put(  74,  45){\line(1,0){ 30}})"})
        EXPECT_THAT(recs, Contains(rec));
    EXPECT_THAT(Records(recs.end() - 10, recs.end()),
                ElementsAre(R"(\color{red})", R"(\thinlines)",
                            R"(\multiput(   2, 130)(11,0){   9}{\line(1,0){8}})",
                            R"(\multiput(  11, 130)(11,0){   8}{\line(1,0){1}})",
                            R"(\multiput(   2, 133)(11,0){   9}{\line(1,0){8}})",
                            R"(\multiput(  11, 133)(11,0){   8}{\line(1,0){1}})",
                            R"(\put(45, 118){Hc})", R"(\put(  59, 132){Bc})",
                            R"(\put( -14, 133){\makebox(0,0)[r]{Bb}})",
                            R"(\put( -14,  26){\makebox(0,0)[r]{Hb}})"));
}

// The scale of a column as large as an INTEGER holds, circular or not, is a
// scale: its depth plus the 400 units beside it had passed what an INTEGER
// holds and given a negative one.
TEST_F(JointTest, ScaleOfTheLargestColumnIsAboveNothing) {
    struct Case { int32_t ib, ih; double expected; };
    for (const Case& c : {Case{0, INT32_MAX, 40.0 / (INT32_MAX + 400.0)}, Case{INT32_MAX, 600, 80.0 / (INT32_MAX + 400.0)},
                          Case{400, INT32_MAX, 80.0 / (INT32_MAX + 400.0)}}) {
        joint(c.ib, c.ih, 250, 500, 50, 0);
        EXPECT_EQ(fact.f(), REAL(c.expected).f()) << c.ib << " x " << c.ih;
    }
}

TEST_F(JointTest, ColumnShapes) {
    Records recs = joint(400, 400, 250, 500, 0, 0);
    EXPECT_EQ(fact.f(), 0.1f);
    EXPECT_EQ(recs[1], R"(\put(   30,  110){\line(1,0){   40}})");

    recs = joint(0, 500, 250, 500, 0, 0);   // circular: f = 40/900, hc 22
    EXPECT_EQ(fact.f(), REAL(40.0 / 900).f());
    EXPECT_EQ(recs[1], R"(\put( 50,130){\circle{ 22}})");
    EXPECT_EQ(countOf(recs, "){Hc}") + countOf(recs, "){Bc}"), 0u);

    recs = joint(-1, 400, 250, 500, 0, 0);   // no plan at all
    EXPECT_EQ(recs[1], R"(\put(   38,   -5){\line(1,0){   24}})");
    EXPECT_EQ(countOf(recs, "(11,0)"), 2u);
    // the names left of the break marks (see ScaleIsHeldInSinglePrecision)
    EXPECT_THAT(recs, Contains(R"(\put( -11, 130){\makebox(0,0)[r]{Bb}})"));
    EXPECT_THAT(recs, Contains(R"(\put( -11,  20){\makebox(0,0)[r]{Hb}})"));
    EXPECT_EQ(countOf(recs, "){Hc}"), 0u);
}

TEST_F(JointTest, BeamAxisBelowTheColumnAxis) {
    // IE -50: e = -3, the beam axis and the "Bb" label move down with it
    const Records recs = joint(400, 600, 250, 500, -50, 0);
    EXPECT_THAT(Records(recs.end() - 6, recs.end() - 4),
                ElementsAre(R"(\multiput(   2, 127)(11,0){   9}{\line(1,0){8}})",
                            R"(\multiput(  11, 127)(11,0){   8}{\line(1,0){1}})"));
    EXPECT_EQ(recs[recs.size() - 2], R"(\put( -14, 127){\makebox(0,0)[r]{Bb}})");
    EXPECT_THAT(recs, Contains(R"(\put(  -3, 118){\line(1,0){ 30}})"));   // lower edge of the main beam
}

TEST_F(JointTest, BeamOnOneSideOnly) {
    const Records both = joint(400, 600, 250, 500, 50, 0);
    const Records left = joint(400, 600, 250, 500, 50, 1);
    EXPECT_EQ(both.size() - left.size(), 14u);   // two lines and a break line, in plan and elevation
    EXPECT_THAT(left, Not(Contains(R"(\put(  73, 124){\line(1,0){ 30}})")));
    EXPECT_THAT(left, Not(Contains(R"(\put(  74,  45){\line(1,0){ 30}})")));
}

TEST_F(JointTest, BeamWiderThanTheColumnDepth) {
    const Records recs = joint(400, 400, 600, 500, 0, 0);   // bb 60, hc 40: cross beams 40 wide
    EXPECT_THAT(recs, Contains(R"(\put(  30, 150){\line(0,1){ 15}})"));
    EXPECT_THAT(recs, Contains(R"(\put(  70, 150){\line(0,1){ 15}})"));
    EXPECT_THAT(recs, Contains(R"(\put(   0, 100){\line(1,0){ 30}})"));
    EXPECT_THAT(recs, Contains(R"(\put(   0, 160){\line(1,0){ 30}})"));
    EXPECT_THAT(recs, Contains(R"(\put(   30,   -5){\line(1,0){   40}})"));
}

// The box reaches 30 units further left than it did, for the names Bb and
// Hb left of the break marks.
TEST_F(JointTest, JointPictureFrame) {
    TEXFIGJ0(400, 600, 250, 500, 50, 0);
    const Records recs = sheet();
    Records inner = joint(400, 600, 250, 500, 50, 0);
    ASSERT_EQ(recs.size(), inner.size() + 4);
    EXPECT_EQ(recs[0], R"(\begin{picture}(150,200)(-40,-10))");
    EXPECT_EQ(recs[1], R"(\thicklines)");
    EXPECT_EQ(Records(recs.begin() + 2, recs.end() - 2), inner);
    EXPECT_EQ(recs[recs.size() - 2], R"(\end{picture})");
    EXPECT_EQ(recs.back(), R"(\ \\[9pt])");
}

TEST_F(JointTest, FoldedBeam) {
    TEXFIGZBM(800);
    EXPECT_THAT(sheet(), ElementsAreArray(Records{
        R"(\begin{picture}(120,100)(0,0))", R"(\put(60,90){\line(5,-2){60}})",
        R"(\put(60, 10){\line(5,-2){38}})", R"(\put(60,90){\line(-5,-2){60}})",
        R"(\put(60, 10){\line(-5,-2){38}})", R"(\put(120,75){\line(-2,-5){27}})",
        R"(\put(0,75){\line(2,-5){27}})", R"(\thicklines)", R"(\put(60,83){\line(5,-2){58}})",
        R"(\put(40, 25){\line(5,-2){60}})", R"(\put(60,83){\line(-5,-2){58}})",
        R"(\put(80, 25){\line(-5,-2){60}})", R"(\end{picture})", R"(\ \\[9pt])"}));
    newSheet();
    TEXFIGZBM(801);   // f = 100/1101: d = 72
    const Records recs = sheet();
    EXPECT_EQ(recs[2], R"(\put(60, 18){\line(5,-2){38}})");
    EXPECT_EQ(recs[9], R"(\put(40, 33){\line(5,-2){60}})");
    newSheet();
    TEXFIGZBM(950);   // f = 100/1250 just below 0.08: the depth is stored first, d = 76 (not 75)
    EXPECT_EQ(sheet()[2], R"(\put(60, 14){\line(5,-2){38}})");
}

TEST_F(JointTest, ColumnOnAStepBase) {
    TEXFIGPBASE(1600, 400, 0, 3000, 2000, 200);   // f = 100/2400
    const Records recs = sheet();
    EXPECT_THAT(recs, ElementsAreArray(Records{
        R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)", R"(\thinlines)",
        R"(\put(  -12,   10){\line(1,0){  124}})", R"(\put(  112,   10){\line(0,1){   44}})",
        R"(\put(  112,   54){\line(-1,0){  124}})", R"(\put(  -12,   54){\line(0,-1){   44}})",
        R"(\put(   17,   28){\line(1,0){   66}})", R"(\put(   83,   28){\line(0,1){    8}})",
        R"(\put(   83,   36){\line(-1,0){   66}})", R"(\put(   17,   36){\line(0,-1){    8}})",
        R"(\put(   13,   26){\line(1,0){   74}})", R"(\put(   87,   26){\line(0,1){   12}})",
        R"(\put(   87,   38){\line(-1,0){   74}})", R"(\put(   13,   38){\line(0,-1){   12}})",
        R"(\put(    9,   24){\line(1,0){   82}})", R"(\put(   91,   24){\line(0,1){   16}})",
        R"(\put(   91,   40){\line(-1,0){   82}})", R"(\put(    9,   40){\line(0,-1){   16}})",
        R"(\put(   17,   94){\line(1,0){   66}})", R"(\put(   17,   84){\line(0,1){   10}})",
        R"(\put(   83,   84){\line(0,1){   10}})", R"(\put(  -12,   80){\line(0,-1){    4}})",
        R"(\put(  112,   80){\line(0,-1){    4}})", R"(\put(  -12,   80){\line(1,0){   25}})",
        R"(\put(  112,   80){\line(-1,0){   25}})", R"(\put(   13,   80){\line(0,1){    4}})",
        R"(\put(   87,   80){\line(0,1){    4}})", R"(\put(   13,   84){\line(1,0){    4}})",
        R"(\put(   83,   84){\line(1,0){    4}})", R"(\put(  -12,   76){\line(1,0){  125}})",
        R"(\multiput(   17,   84)(4,4){5}{\line(-1,-1){2}})",
        R"(\multiput(   83,   84)(4,4){5}{\line(1,-1){2}})", R"(\end{picture})", R"(\ \\[9pt])"}));
    EXPECT_EQ(screen().colour, 160);

    // KOPT takes no part; above 1600 mm the scale is 100/(t + 1600).
    newSheet();
    TEXFIGPBASE(1600, 400, 7, 3000, 2000, 200);
    EXPECT_EQ(sheet(), recs);
    newSheet();
    TEXFIGPBASE(1601, 400, 0, 3000, 2000, 200);
    EXPECT_EQ(sheet()[20], R"(\put(   25,   94){\line(1,0){   50}})");

    // f = 100/1250 just below 0.08: the column's product is stored before it
    // is halved, a = 18 (not 17)
    newSheet();
    TEXFIGPBASE(450, 450, 0, 2000, 1500, 200);
    const Records small = sheet();
    EXPECT_EQ(small[8], R"(\put(   32,   23){\line(1,0){   36}})");
    EXPECT_EQ(small[20], R"(\put(   32,   94){\line(1,0){   36}})");
}

}  // namespace
}  // namespace woj::test
