// The shear-wall boundary element: six element pictures, the inset and the
// line families, the trace record on unit 77.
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

class ShearWallTest : public SheetTest {
protected:
    Records draw(int32_t kt, int32_t kb, int32_t k3, int32_t ib, int32_t ih, int32_t i2, int32_t i3, int32_t i4,
                 int32_t i5, int32_t ilc = 0) {
        newSheet();
        TEXFSTRIPW(kt, kb, k3, ib, ih, i2, i3, i4, i5, ilc);
        lastIlc = ilc;
        return sheet();
    }
    int32_t lastIlc = 0;
};

TEST_F(ShearWallTest, ConfinedElementAtAPlainWallEnd) {
    // LM 1200, SC = 130/1220: PC 106, PF 53, PT 21, X0 17, D 2
    const Records recs = draw(1, 1, 0, 200, 200, 2, 3, 1, 1, 1000);
    EXPECT_THAT(recs, ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(0,0))", R"(\color{black})", R"(\thicklines)", R"(\color{black})",
        R"(\put(   19,   22){\line(1,0){   53}})", R"(\put(   72,   22){\line(0,1){   19}})",
        R"(\put(   72,   41){\line(-1,0){   53}})", R"(\put(   19,   41){\line(0,-1){   19}})",
        // two ② lines, the right one first; three ③ lines
        R"(\put(  54,  22){\line(0,1){ 19}})", R"(\put(  36,  22){\line(0,1){ 19}})",
        R"(\put(  19,  26){\line(1,0){ 53}})", R"(\put(  19,  31){\line(1,0){ 53}})",
        R"(\put(  19,  36){\line(1,0){ 53}})",
        R"(\color{blue})", R"(\thinlines)",
        R"(\put(  17,  20){\line(1,0){106}})", R"(\put(  17,  43){\line(1,0){106}})",
        R"(\put(  17,  20){\line(0,1){ 23}})",
        R"(\put( 123,  15){\line(0,1){ 11}})", R"(\put( 123,  26){\line(5,2){ 10}})",
        R"(\put( 132,  30){\line(-5,2){ 18}})", R"(\put( 114,  38){\line(5,2){ 10}})",
        R"(\put( 123,  42){\line(0,1){ 11}})",
        R"(\color{black})",
        R"(\put(  12,  10){\line(1,0){ 63}})", R"(\put(  17,  -3){\line(0,1){ 20}})",
        R"(\put(  72,   5){\line(0,1){ 12}})", R"(\put(  12,   0){\line(1,0){111}})",
        R"(\put( 123,  -3){\line(0,1){ 15}})",
        R"(\put(  43,  12){\shortstack{ 500}})", R"(\put(  80,   2){\shortstack{1000}})",
        R"(\put( 138,  30){\shortstack{ 200}})",
        R"(\end{picture})"}));
    EXPECT_THAT(unitRecords(77),
                ElementsAre(" KT,KB,IB,IH,I2,I3,I4,I5=    1    1  200  200    2    3    1    1 L2=    53."));
    EXPECT_EQ(lastIlc, 1000);
}

TEST_F(ShearWallTest, ConfinedElementAtAnLCorner) {
    // LM 1100, SC = 130/1120: PB = PT = 23, PE = PF = 34, X0 41, YB 22, YT = INT(79 + 6.96) = 85
    const Records recs = draw(1, 3, 0, 200, 200, 1, 1, 1, 1);
    EXPECT_EQ(recs[5], R"(\put(  41,  22){\line(0,1){ 63}})");
    EXPECT_EQ(Records(recs.begin() + 19, recs.begin() + 31),
              (Records{R"(\put(   43,   24){\line(1,0){   19}})", R"(\put(   62,   24){\line(0,1){   55}})",
                       R"(\put(   62,   79){\line(-1,0){   19}})", R"(\put(   43,   79){\line(0,-1){   55}})",
                       R"(\put(   43,   24){\line(1,0){   55}})", R"(\put(   98,   24){\line(0,1){   19}})",
                       R"(\put(   98,   43){\line(-1,0){   55}})", R"(\put(   43,   43){\line(0,-1){   19}})",
                       R"(\put(  81,  24){\line(0,1){ 19}})", R"(\put(  43,  62){\line(1,0){ 19}})",
                       R"(\put(  52,  24){\line(0,1){ 55}})", R"(\put(  43,  33){\line(1,0){ 55}})"}));
    EXPECT_THAT(recs, Contains(R"(\put(  47,   2){\shortstack{ 200}})"));   // IH under the upright leg
    EXPECT_THAT(recs, Contains(R"(\put(  76,   2){\shortstack{ 300}})"));   // LF under the lower leg
    EXPECT_THAT(recs, Contains(R"(\put(  11,  57){\shortstack{ 300}})"));   // LE beside the upright leg
}

TEST_F(ShearWallTest, OnlyTheCrossWallThicknessIsHeldInSinglePrecision) {
    // SC = 130/1625 held just below 0.08. PT is the product rounded to single
    // precision before truncation; every other length truncates the exact product.
    struct Case { int32_t kb, ib, ih, ilc; size_t at; Records expected; };
    const Case cases[] = {
        // plain end: PT = 16 (not 15), PC 128, PF 64, X0 6: the hoop (8, 22, 72, 36)
        {1, 200, 200, 1605, 4, {R"(\put(    8,   22){\line(1,0){   64}})", R"(\put(   72,   22){\line(0,1){   14}})"}},
        // L corner: PT 40, PB = PF = 39 (not 40), PE 40, X0 30, YB 6, YT 89; the hoops
        // (32, 8, 68, 85) and (32, 8, 109, 43)
        {3, 500, 505, 0, 19, {R"(\put(   32,    8){\line(1,0){   36}})", R"(\put(   68,    8){\line(0,1){   77}})",
                              R"(\put(   68,   85){\line(-1,0){   36}})", R"(\put(   32,   85){\line(0,-1){   77}})",
                              R"(\put(   32,    8){\line(1,0){   77}})", R"(\put(  109,    8){\line(0,1){   35}})"}},
        // L corner: PT = 42 (not 41) from the upright leg's 525, PB 38, PE 41, YB 7
        {3, 480, 525, 0, 19, {R"(\put(   32,    9){\line(1,0){   38}})", R"(\put(   70,    9){\line(0,1){   77}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kb);
        const Records recs = draw(1, c.kb, 0, c.ib, c.ih, 0, 0, 0, 0, c.ilc);
        ASSERT_GE(recs.size(), c.at + c.expected.size());
        EXPECT_EQ(Records(recs.begin() + c.at, recs.begin() + c.at + c.expected.size()), c.expected);
    }
}

TEST_F(ShearWallTest, DetailingElementAtAPlainWallEndSetsItsLength) {
    // ILC comes back as 800: LF 400, LM 1200, PC 85, PF 42, PT 31, X0 28
    const Records recs = draw(2, 1, 0, 300, 0, 0, 0, 0, 0, 1500);
    EXPECT_EQ(lastIlc, 800);
    EXPECT_EQ(Records(recs.begin() + 4, recs.begin() + 25),
              (Records{R"(\color{blue})",
                       R"(\put(   28,   45){\line(1,0){   42}})", R"(\put(   70,   45){\line(0,1){   30}})",
                       R"(\put(   70,   75){\line(-1,0){   42}})", R"(\put(   28,   75){\line(0,-1){   30}})",
                       R"(\put(  28,  72){\line(1,0){ 42}})", R"(\put(  28,  69){\line(1,0){ 42}})",
                       R"(\put(  28,  66){\line(1,0){ 42}})", R"(\put(  28,  63){\line(1,0){ 42}})",
                       R"(\put(  28,  60){\line(1,0){ 42}})", R"(\put(  28,  57){\line(1,0){ 42}})",
                       R"(\put(  28,  54){\line(1,0){ 42}})", R"(\put(  28,  51){\line(1,0){ 42}})",
                       R"(\color{black})",
                       R"(\put(  28,  45){\line(1,0){ 85}})", R"(\put(  28,  75){\line(1,0){ 85}})",
                       R"(\thinlines)",
                       R"(\put( 113,  40){\line(0,1){ 12}})", R"(\put( 113,  52){\line(5,2){ 10}})",
                       R"(\put( 122,  56){\line(-5,2){ 18}})", R"(\put( 104,  64){\line(5,2){ 10}})"}));
    EXPECT_THAT(recs, Contains(R"(\put(  44,  25){\shortstack{ 400}})"));
    EXPECT_THAT(recs, Contains(R"(\put(   3,  60){\shortstack{ 300}})"));
    EXPECT_THAT(unitRecords(77), ElementsAre(HasSubstr(" L2=    42.")));
}

TEST_F(ShearWallTest, ConfinedElementAtATJunction) {
    // I3 3 gives one ③ line on each side of the web; SC = 130/1420, PR 128: YB -1, YT 101
    const Records recs = draw(1, 2, 0, 200, 200, 0, 3, 0, 0);
    EXPECT_EQ(recs[4], R"(\put(  34,  -1){\line(0,1){102}})");
    EXPECT_EQ(Records(recs.begin() + 32, recs.begin() + 34),
              (Records{R"(\put(  36,  72){\line(1,0){ 14}})", R"(\put(  36,  28){\line(1,0){ 14}})"}));
    EXPECT_THAT(unitRecords(77),
                ElementsAre(" KT,KB,IB,IH,I2,I3,I4,I5=    1    2  200  200    0    1    0    0 L2=    27."));

    // a thin web: INT(50 - 50.8) is 0, not -1
    EXPECT_EQ(draw(1, 2, 0, 50, 200, 0, 0, 0, 0)[4], R"(\put(  37,   0){\line(0,1){100}})");
}

TEST_F(ShearWallTest, ConfinedElementAtATJunctionRecordByRecord) {
    // LQ 800, LR 1400, LM 1400, SC = 130/1420: PT = PB = 18, PE = PF = 27,
    // PQ 73, PR 128, X0 34, D 2; YB -1 and YT 101
    const Records recs = draw(1, 2, 0, 200, 200, 2, 3, 2, 3);
    EXPECT_THAT(recs, ElementsAreArray(Records{
        R"(\begin{picture}(120,120)(0,0))",
        R"(\color{black})",
        R"(\thicklines)",
        R"(\color{black})",
        // the flange and web faces, the three break lines
        R"(\put(  34,  -1){\line(0,1){102}})",
        R"(\put(  52,  -1){\line(0,1){ 42}})",
        R"(\put(  52,  41){\line(1,0){ 74}})",
        R"(\put(  52,  59){\line(1,0){ 74}})",
        R"(\put(  52,  59){\line(0,1){ 42}})",
        R"(\put( 126,  36){\line(0,1){  6}})",
        R"(\put( 126,  42){\line(5,2){ 10}})",
        R"(\put( 135,  46){\line(-5,2){ 18}})",
        R"(\put( 117,  54){\line(5,2){ 10}})",
        R"(\put( 126,  58){\line(0,1){  6}})",
        R"(\put(  29, 101){\line(1,0){  6}})",
        R"(\put(  35, 101){\line(2,5){4}})",
        R"(\put(  39, 110){\line(2,-5){8}})",
        R"(\put(  47,  92){\line(2,5){4}})",
        R"(\put(  51, 101){\line(1,0){  6}})",
        R"(\put(  29,  -1){\line(1,0){  6}})",
        R"(\put(  35,  -1){\line(2,5){4}})",
        R"(\put(  39,   8){\line(2,-5){8}})",
        R"(\put(  47, -10){\line(2,5){4}})",
        R"(\put(  51,  -1){\line(1,0){  6}})",
        // hoops of the flange and of the web
        R"(\put(   36,   14){\line(1,0){   14}})",
        R"(\put(   50,   14){\line(0,1){   72}})",
        R"(\put(   50,   86){\line(-1,0){   14}})",
        R"(\put(   36,   86){\line(0,-1){   72}})",
        R"(\put(   36,   43){\line(1,0){   41}})",
        R"(\put(   77,   43){\line(0,1){   14}})",
        R"(\put(   77,   57){\line(-1,0){   41}})",
        R"(\put(   36,   57){\line(0,-1){   14}})",
        // ② lines, ③ above and below the web, ④ lines, ⑤ lines
        R"(\put(  61,  43){\line(0,1){ 14}})",
        R"(\put(  70,  43){\line(0,1){ 14}})",
        R"(\put(  36,  72){\line(1,0){ 14}})",
        R"(\put(  36,  28){\line(1,0){ 14}})",
        R"(\put(  40,  14){\line(0,1){ 73}})",
        R"(\put(  46,  14){\line(0,1){ 73}})",
        R"(\put(  36,  54){\line(1,0){ 41}})",
        R"(\put(  36,  46){\line(1,0){ 41}})",
        R"(\put(  36,  50){\line(1,0){ 41}})",
        // dimensions under the element and beside the flange
        R"(\put(  29,  -9){\line(1,0){ 51}})",
        R"(\put(  34, -15){\line(0,1){ 10}})",
        R"(\put(  52, -15){\line(0,1){ 10}})",
        R"(\put(  77, -15){\line(0,1){ 30}})",
        R"(\put(  38, -18){\shortstack{ 200}})",
        R"(\put(  57, -18){\shortstack{ 300}})",
        R"(\put(   3,  41){\line(1,0){ 10}})",
        R"(\put( -11,  72){\shortstack{ 300}})",
        R"(\put(   3,  59){\line(1,0){ 10}})",
        R"(\put( -11,  28){\shortstack{ 300}})",
        R"(\put(   6,   9){\line(0,1){ 83}})",
        R"(\put( -11,  50){\shortstack{ 200}})",
        R"(\put(   3,  14){\line(1,0){ 10}})",
        R"(\put(   3,  86){\line(1,0){ 10}})",
        R"(\end{picture})",
    }));
    EXPECT_THAT(unitRecords(77),
                ElementsAre(" KT,KB,IB,IH,I2,I3,I4,I5=    1    2  200  200    2    1    2    3 L2=    27."));
}

TEST_F(ShearWallTest, LineFamiliesAtATJunction) {
    // I3 5: two ③ lines above and two below the web; ⑤ lines spread about its axis
    const Records recs = draw(1, 2, 0, 200, 200, 0, 5, 0, 3);
    EXPECT_EQ(Records(recs.begin() + 32, recs.begin() + 39),
              (Records{R"(\put(  36,  68){\line(1,0){ 14}})", R"(\put(  36,  77){\line(1,0){ 14}})",
                       R"(\put(  36,  32){\line(1,0){ 14}})", R"(\put(  36,  23){\line(1,0){ 14}})",
                       R"(\put(  36,  54){\line(1,0){ 41}})", R"(\put(  36,  46){\line(1,0){ 41}})",
                       R"(\put(  36,  50){\line(1,0){ 41}})"}));
}

TEST_F(ShearWallTest, WebLinesSpreadAboutTheAxisByCount) {
    // PB 18 about Y0 50, from the top down; each line from X0 + D = 36, 41 long
    struct Case { int32_t n; std::vector<int> ys; };
    const Case cases[] = {{1, {50}}, {2, {53, 47}}, {4, {55, 51, 49, 45}}, {5, {56, 53, 50, 47, 44}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const Records recs = draw(1, 2, 0, 200, 200, 0, 0, 0, c.n);
        ASSERT_GE(recs.size(), 32 + c.ys.size());
        Records expected;
        for (int y : c.ys) expected.push_back(R"(\put(  36,  )" + std::to_string(y) + R"(){\line(1,0){ 41}})");
        EXPECT_EQ(Records(recs.begin() + 32, recs.begin() + 32 + c.ys.size()), expected);
    }
}

TEST_F(ShearWallTest, CountsOutsideOneToFiveDrawNoLine) {
    const size_t base = draw(1, 3, 0, 200, 200, 0, 1, 1, 1).size();
    for (int32_t n : {0, -1, 6}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(draw(1, 3, 0, 200, 200, n, 1, 1, 1).size(), base);
    }
    EXPECT_EQ(draw(1, 3, 0, 200, 200, 5, 1, 1, 1).size(), base + 5);
}

TEST_F(ShearWallTest, HoopInsetGrowsWithThickWalls) {
    // IB 1000: D = 4 (SC = 130/2020, PC 128, X0 6, PT 64)
    EXPECT_EQ(draw(1, 1, 0, 1000, 300, 0, 0, 0, 0, 2000)[4], R"(\put(   10,   24){\line(1,0){   64}})");
    // IB = IH = 800: D is 3 after the first step and 4 after the second
    const Records recs = draw(1, 2, 0, 800, 800, 0, 0, 0, 0);
    EXPECT_EQ(recs[24], R"(\put(   23,   -1){\line(1,0){   26}})");
}

TEST_F(ShearWallTest, DetailingElementAtATJunction) {
    // K3 1: LF 300; SC = 130/1420: PT 18, PB 18, PF 27, PQ 73, X0 34, Y0 60
    const Records recs = draw(2, 2, 1, 200, 200, 0, 0, 0, 0);
    EXPECT_THAT(recs, Contains(R"(\put(   34,   51){\line(1,0){   45}})"));   // the zone
    EXPECT_THAT(recs, Contains(R"(\put(  34,  67){\line(1,0){ 45}})"));       // first hatch line
    EXPECT_THAT(recs, Contains(R"(\put(  60, -14){\shortstack{ 300}})"));      // LF
    EXPECT_THAT(recs, Contains(R"(\put( 160,  60){\shortstack{ 200}})"));      // IB
}

TEST_F(ShearWallTest, DetailingElementAtATJunctionWithTheFirstMinimumLengths) {
    // K3 0: LF is 200, or 400 - IH for a cross wall thinner than 200, then
    // IB - IH when the cross wall and LF together fall short of the web
    struct Case { int32_t ib, ih; std::string lf; };
    const Case cases[] = {
        {600, 200, "{ 400}}"},   // 200 + 200 < 600: LF = 600 - 200
        {700, 150, "{ 550}}"},   // 150 + 250 < 700: LF = 700 - 150
        {300, 150, "{ 250}}"},   // 400 - 150
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ib << " " << c.ih);
        Records labels;
        for (const std::string& r : draw(2, 2, 0, c.ib, c.ih, 0, 0, 0, 0))
            if (r.find(R"(, -14){\shortstack{)") != std::string::npos) labels.push_back(r);
        ASSERT_EQ(labels.size(), 2u);   // IH under the cross wall, then LF under the web's zone
        EXPECT_THAT(labels[1], testing::EndsWith(c.lf));
    }
}

TEST_F(ShearWallTest, DetailingElementAtAnLCornerLabelsAndHatchAgreeWithTheZone) {
    // K3 0 with IH 150: LE 250 for the upright leg, LF 200 for the lower leg.
    // SC = 130/1220: PT 15, PB 31, PE 26, PF 21, X0 39, YB 24
    const Records recs = draw(2, 3, 0, 300, 150, 0, 0, 0, 0);
    EXPECT_THAT(recs, Contains(R"(\put(  75,  24){\line(0,1){ 31}})"));        // end of the zone
    EXPECT_THAT(recs, Contains(R"(\put(  39,  56){\line(1,0){ 15}})"));        // hatch in the upright leg
    EXPECT_THAT(recs, Contains(R"(\put(  39,  51){\line(1,0){ 36}})"));        // hatch reaching the zone's end
    EXPECT_THAT(recs, Contains(R"(\put(  57,   7){\shortstack{ 200}})"));      // LF under the lower leg
    EXPECT_THAT(recs, Contains(R"(\put(  12,  63){\shortstack{ 250}})"));      // LE beside the upright leg
}

TEST_F(ShearWallTest, UnknownWallPartGivesTheEmptyPicture) {
    const Records recs = draw(1, 4, 0, 200, 200, 1, 1, 1, 1);
    EXPECT_THAT(recs, ElementsAre(R"(\begin{picture}(120,120)(0,0))", R"(\color{black})", R"(\thicklines)",
                                  R"(\color{black})", R"(\end{picture})"));
    EXPECT_THAT(unitRecords(77),
                ElementsAre(" KT,KB,IB,IH,I2,I3,I4,I5=    1    4  200  200    1    1    1    1 L2=     0."));
    EXPECT_EQ(draw(3, 1, 0, 200, 200, 1, 1, 1, 1, 1000).size(), 5u);
}

TEST_F(ShearWallTest, TraceRecordsAccumulate) {
    int32_t ilc = 1000;
    TEXFSTRIPW(1, 1, 0, 200, 200, 2, 3, 1, 1, ilc);
    TEXFSTRIPW(1, 4, 0, 200, 200, 1, 1, 1, 1, ilc);
    EXPECT_EQ(unitRecords(77).size(), 2u);
}

}  // namespace
}  // namespace woj::test
