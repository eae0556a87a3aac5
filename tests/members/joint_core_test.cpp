// Volumetric hoop ratio of joint and column cores (GB50010-2010 6.6.3:
// rho_v = A_s1 sum(l) / (A_cor s)), the hoop legs of circular joints and the
// spacing cap DEGREE6GZ.
#include <cmath>

#include "members/joint.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class JointCoreTest : public LibraryTest {};

// 400 x 600, cover 30, phi 8 @ 100:
//   b_cor = 340, h_cor = 540, A_cor = 183600 mm2
//   A_s1 = 8^2 x 3.1416 / 4 = 50.2656 mm2
//   sum l = FNDCL(400, 600): b' = 348, h' = 548, L0 = 2 (348 + 548) = 1792,
//           400 < b <= 405 band, h in (410, 610]: L0 + 2 b' + h' = 1792 + 696 + 548 = 3036
//   rho_v = 3036 x 50.2656 / (183600 x 100) = 0.0083119  (sheet 0.831 %)
TEST_F(JointCoreTest, RectangularCoreOfTheWorkedSection) {
    REAL rhov = 0.0f;
    const REAL B = 400.0f, H = 600.0f, C = 30.0f, S = 100.0f;
    CALRSV(4, 8, B, H, C, S, rhov);
    EXPECT_NEAR(rhov, 0.0083119, 5e-7);
    auto r = result();
    const std::vector<std::string> brief = {
        " Bc=   400.mm; Hc=   600.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  340.0  540.0mm",
        " Σl=    3036.mm",
        " dg= 8mm;As1=   50.3mm^2;CL=    3036.mm;Acor=  183600.mm^2;s=  100.0mm",
        " ρv=As1×Σl/(Acor×s)=  0.00831",
    };
    EXPECT_EQ(r.brief, brief);
    const std::vector<std::string> sheet = {
        R"($b_{cor}=   340.mm;\ h_{cor}=   540.mm;\ A_{cor}=     183600.mm^2$\\[9pt])",
        R"($\sum l=    3036.mm$\\[9pt])",
        R"($d_g= 8mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{    50.3\times  3036.0}{     183600.\times 100.}=    0.831\%$\\[9pt])",
    };
    EXPECT_EQ(sheetLines(r), sheet);
}

// The sides swapped give the same hoop length (the shorter side goes first)
// and the same core; the layout kind does not enter the ratio.
TEST_F(JointCoreTest, RectangularCoreIgnoresSideOrderAndLayoutKind) {
    const REAL C = 30.0f, S = 100.0f;
    struct Case { int32_t khoop; float b, h; };
    for (const Case k : {Case{4, 400, 600}, Case{20, 400, 600}, Case{4, 600, 400}}) {
        REAL rhov = 0.0f;
        const REAL B = k.b, H = k.h;
        CALRSV(k.khoop, 8, B, H, C, S, rhov);
        EXPECT_NEAR(rhov, 0.0083119, 5e-7) << k.khoop << " " << k.b;
    }
    auto r = result();
    EXPECT_EQ(r.brief[8], " Bc=   600.mm; Hc=   400.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  540.0  340.0mm");
    EXPECT_EQ(r.brief[9], " Σl=    3036.mm");
}

// The 6.5 mm bar: A_s1 = 33.18315, rho_v = 3036 x 33.18315 / 18360000 = 0.0054871.
TEST_F(JointCoreTest, RectangularCoreOfTheSixAndAHalfBar) {
    REAL rhov = 0.0f;
    const REAL B = 400.0f, H = 600.0f, C = 30.0f, S = 100.0f;
    CALRSV(3, 7, B, H, C, S, rhov);
    EXPECT_NEAR(rhov, 0.0054871, 5e-7);
    auto r = result();
    EXPECT_EQ(r.brief[2], " dg=6.5mm;As1=,   33.2mm^2;CL=    3036.mm;Acor=  183600.mm^2;s=  100.0mm");
    EXPECT_EQ(r.brief[3], " ρv=As1×Σl/(Acor×s)=  0.00549");
    EXPECT_EQ(sheetLines(r)[2],
              R"($d_g=6.5mm;\ A_{s1}=   33.2mm^2;\ CL=    3036.mm;\ A_{cor}=  183600.mm^2;\ s=  100.0mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=    0.549\%$\\[9pt])");
}

// A core that vanishes (B = 2C) gives an infinite ratio, printed as such.
TEST_F(JointCoreTest, RectangularCoreThatVanishesPrintsInfinity) {
    REAL rhov = 0.0f;
    const REAL B = 60.0f, H = 600.0f, C = 30.0f, S = 100.0f;
    CALRSV(3, 8, B, H, C, S, rhov);
    EXPECT_TRUE(std::isinf(static_cast<double>(rhov)));
    EXPECT_EQ(result().brief[3], " ρv=As1×Σl/(Acor×s)= Infinity");
}

// D = 400, c = 30, phi 8 @ 100:
//   D_cor = 340, A_cor = 0.7854 x 340^2 = 90792.2
//   l_c = 3.1416 x (340 + 10) = 1099.56, sum l = 1099.56 + 2 x 340 = 1779.56
//   rho_v = 1779.56 x 50.2656 / (90792.2 x 100) = 0.0098522 (sheet 0.985 %)
TEST_F(JointCoreTest, CircularCoreOfTheWorkedSection) {
    REAL rhov = 0.0f, C = 30.0f;
    const REAL D = 400.0f, S = 100.0f;
    CALRSVC(8, D, C, S, rhov);
    EXPECT_NEAR(rhov, 0.0098522, 5e-7);
    auto r = result();
    EXPECT_TRUE(r.brief.empty());
    const std::vector<std::string> sheet = {
        R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times(  400.-2\times 30.)^2/4=      90792.mm^2$\\[9pt])",
        R"(圆圈箍长度$l_c=\pi (D-2c+10)=3.1416\times(  400.-2\times 30.+10)=       1100.mm$\\[9pt])",
        R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋后的总长度$\sum l=       1780.mm$\\[9pt])",
        R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{       1780.\times  50.3}{      90792.\times 100.0}=0.985\%$\\[9pt])",
    };
    EXPECT_EQ(sheetLines(r), sheet);
}

// The tie layout follows D, and CALRSVCZ with that layout's kind gives the
// same ratio without a line. sum l = l_c + k D_cor with l_c = 3.1416 (D_cor + 10):
//   D  500: 1413.72 + 3 x 440          =  2733.72
//   D  700: 2042.04 + 5 x 640          =  5242.04
//   D  900: 2670.36 + 4.5 x 840        =  6450.36  (no sheet line)
//   D 1100: 3298.68 + 7.6 x 1040       = 11202.68  (no sheet line)
TEST_F(JointCoreTest, CircularCoreTiesFollowTheDiameter) {
    struct Case { float D; int32_t ktie; double suml; const char* line; };
    const Case cases[] = {
        {400, 3, 1779.56, "$D\\leq 400mm$"},
        {500, 4, 2733.72, "$400mm<D\\leq 600mm$,\\ 圆圈箍加上0.75核心直径长方形箍后的总长度$\\sum l=       2734.mm$\\\\[9pt]"},
        {700, 5, 5242.04, "$600mm<D\\leq 800mm$,\\ 圆圈箍加上0.75核心直径长方形箍加上十字形拉筋后的总长度$\\sum l=       5242.mm$\\\\[9pt]"},
        {900, 6, 6450.36, nullptr},
        {1100, 7, 11202.68, nullptr},
    };
    for (const Case& k : cases) {
        reopen();
        const REAL D = k.D, S = 100.0f;
        REAL C = 30.0f, C2 = 30.0f, rhov = 0.0f, rhovz = 0.0f;
        CALRSVC(8, D, C, S, rhov);
        CALRSVCZ(8, k.ktie, D, C2, S, rhovz);
        const double dcor = k.D - 60.0, acor = 0.7854 * dcor * dcor;
        EXPECT_NEAR(rhov, k.suml * 50.2656 / (acor * 100.0), 2e-7) << k.D;
        EXPECT_FLOAT_EQ(rhovz, rhov) << k.D;
        const auto ls = sheetLines(result());
        if (k.line) {
            ASSERT_EQ(ls.size(), 4u) << k.D;
            EXPECT_EQ(ls[2].compare(0, std::string(k.line).size(), k.line), 0) << ls[2];
        } else {
            EXPECT_EQ(ls.size(), 3u) << k.D;
        }
    }
}

// The 6.5 mm bar: A_s1 = 6.5^2 x 3.1416 / 4 = 33.18315.
TEST_F(JointCoreTest, CircularCoreOfTheSixAndAHalfBar) {
    REAL rhov = 0.0f, C = 30.0f;
    const REAL D = 400.0f, S = 100.0f;
    CALRSVCZ(7, 3, D, C, S, rhov);
    EXPECT_NEAR(rhov, 1779.56 * 33.18315 / (90792.24 * 100.0), 2e-7);
}

// Any other kind leaves the circular hoop alone: 1099.56 x 50.2656 / 9079224.
TEST_F(JointCoreTest, CircularCoreWithoutTiesForOtherKinds) {
    for (int32_t ktie : {2, 8}) {
        REAL rhov = 0.0f, C = 30.0f;
        const REAL D = 400.0f, S = 100.0f;
        CALRSVCZ(8, ktie, D, C, S, rhov);
        EXPECT_NEAR(rhov, 1099.56 * 50.2656 / 9079224.0, 2e-7) << ktie;
    }
    EXPECT_TRUE(result().sheet.empty());
}

// A cover not above 30 mm is raised to 30 in the argument; a larger one stays.
TEST_F(JointCoreTest, CircularCoreRaisesAThinCover) {
    const REAL D = 400.0f, S = 100.0f;
    REAL thin = 20.0f, thick = 40.0f, rhov = 0.0f;
    CALRSVCZ(8, 3, D, thin, S, rhov);
    EXPECT_FLOAT_EQ(thin, 30.0f);
    EXPECT_NEAR(rhov, 0.0098522, 5e-7);
    CALRSVCZ(8, 3, D, thick, S, rhov);
    EXPECT_FLOAT_EQ(thick, 40.0f);
    // D_cor = 320: (3.1416 x 330 + 640) x 50.2656 / (0.7854 x 320^2 x 100)
    EXPECT_NEAR(rhov, (3.1416 * 330.0 + 640.0) * 50.2656 / (0.7854 * 320.0 * 320.0 * 100.0), 2e-7);
}

TEST_F(JointCoreTest, CircularJointLegsByDiameter) {
    struct Case { float D; int32_t legs; };
    for (const Case k : {Case{250, 2}, Case{251, 3}, Case{400, 3}, Case{401, 4}, Case{600, 4}, Case{601, 5},
                         Case{1200, 5}}) {
        const REAL D = k.D;
        EXPECT_EQ(JCFZSOFGZ(D), k.legs) << k.D;
    }
}

TEST_F(JointCoreTest, SpacingCapBySevenDiametersAndCase) {
    struct Case { int32_t idb, in1, in2, kcase, is, expected; };
    const Case cases[] = {
        {20, 5, 4, 4, 180, 100},   // one bar less than the count: 100
        {20, 5, 3, 4, 180, 140},   // 7 x 20; the 150 cap needs 151 or more
        {25, 5, 3, 4, 200, 150},   // 7 x 25 = 175, then 150
        {16, 0, 0, 3, 200, 112},   // 7 x 16 under the 120 of case 3
        {20, 0, 0, 3, 200, 120},
        {20, 5, 4, 1, 180, 140},   // other cases: seven diameters only
        {20, 5, 4, 4, 90, 90},
    };
    for (const Case& k : cases) {
        int32_t is = k.is;
        DEGREE6GZ(k.idb, k.in1, k.in2, k.kcase, is);
        EXPECT_EQ(is, k.expected) << k.idb << " " << k.in1 << " " << k.in2 << " " << k.kcase << " " << k.is;
    }
}

}  // namespace
}  // namespace woj::test
