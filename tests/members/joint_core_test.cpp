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
//   the legs along their centre lines, 30 - 8/2 from each face (the cover
//   runs to the hoops' inner face, as b_cor does):
//   b' = 400 - 52 = 348, h' = 600 - 52 = 548, L0 = 2 (348 + 548) = 1792,
//           400 < b <= 405 band, h in (410, 610]: L0 + 2 b' + h' = 1792 + 696 + 548 = 3036
//           (30 + 8/2 in gave 2924, legs inside the hoops' inner face)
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
    // sum l derived from the legs along their centre lines (b_cor and h_cor
    // are to the hoops' inner faces: the sheet gave 3036 with no working),
    // with the rule that gives b' and h' from the cover and the bar
    const std::vector<std::string> sheet = {
        R"($b_{cor}=   340.mm;\ h_{cor}=   540.mm;\ A_{cor}=     183600.mm^2$\\[9pt])",
        R"(箍筋按中心线计长:\ $b'=   348.mm,\ h'=   548.mm$(短边、长边各减$2c-d=2\times 30.- 8.0= 52.0mm$)\\[9pt])",
        R"($\sum l=2(b'+h')+2b'+h'=2\times(   348.+   548.)+2\times   348.+   548.=    3036.mm$\\[9pt])",
        R"($d_g= 8mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{   50.27\times  3036.0}{     183600.\times 100.}=    0.831\%$\\[9pt])",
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

// sum l on the sheet, from its legs in every kind of set, each redone by
// hand from b' = b - 52, h' = h - 52 (the shorter side first; a cover of 30
// to the hoops' inner face and a bar of 8 put the centre lines 26 mm in):
//   200 x 500:   2 (148 + 448) + 2 x 148                 = 1488
//   300 x 300:   2 (248 + 248) + 2 sqrt(248^2 + 248^2)   = 992 + 701.4 = 1693.4
//   600 x 600:   2 (548 + 548) + 2 x 548 + 2 x 548       = 4384 (b_cor 540 and
//                four legs each way, 4320, were all a checker had)
//   900 x 700:   2 (648 + 848) + 4 x 648 + 3 x 848       = 8128
//   1300 x 1300: 2 (1248 + 1248)                          = 4992
TEST_F(JointCoreTest, RectangularCoreSumOfLegsOnTheSheet) {
    struct Case { float b, h; const char* line; };
    const Case cases[] = {
        {200, 500, R"($\sum l=2(b'+h')+2b'=2\times(   148.+   448.)+2\times   148.=    1488.mm$\\[9pt])"},
        {300, 300, R"($\sum l=2(b'+h')+2\sqrt{b'^2+h'^2}=2\times(   248.+   248.)+2\sqrt{   248.^2+   248.^2}=    1693.mm$\\[9pt])"},
        {600, 600, R"($\sum l=2(b'+h')+2b'+2h'=2\times(   548.+   548.)+2\times   548.+2\times   548.=    4384.mm$\\[9pt])"},
        {900, 700, R"($\sum l=2(b'+h')+4b'+3h'=2\times(   648.+   848.)+4\times   648.+3\times   848.=    8128.mm$\\[9pt])"},
        {1300, 1300, R"($\sum l=2(b'+h')=2\times(  1248.+  1248.)=    4992.mm$\\[9pt])"},
    };
    for (const Case& k : cases) {
        reopen();
        REAL rhov = 0.0f;
        const REAL B = k.b, H = k.h, C = 30.0f, S = 100.0f;
        auto r = runBody([&] { CALRSV(4, 8, B, H, C, S, rhov); });
        EXPECT_TRUE(hasLine(sheetLines(r), k.line)) << k.b << " x " << k.h;
        if (k.b == 300) expectTypesets(r, "calrsv");
    }
}

// The 6.5 mm bar: A_s1 = 33.18315; b' = 400 - 53.5 = 346.5, h' = 546.5,
// sum l = 2 (346.5 + 546.5) + 2 x 346.5 + 546.5 = 3025.5;
// rho_v = 3025.5 x 33.18315 / 18360000 = 0.0054682.
TEST_F(JointCoreTest, RectangularCoreOfTheSixAndAHalfBar) {
    REAL rhov = 0.0f;
    const REAL B = 400.0f, H = 600.0f, C = 30.0f, S = 100.0f;
    CALRSV(3, 7, B, H, C, S, rhov);
    EXPECT_NEAR(rhov, 0.0054682, 5e-7);
    auto r = result();
    EXPECT_EQ(r.brief[2], " dg=6.5mm;As1=,   33.2mm^2;CL=    3026.mm;Acor=  183600.mm^2;s=  100.0mm");
    EXPECT_EQ(r.brief[3], " ρv=As1×Σl/(Acor×s)=  0.00547");
    EXPECT_EQ(sheetLines(r)[3],
              R"($d_g=6.5mm;\ A_{s1}=   33.2mm^2;\ CL=    3026.mm;\ A_{cor}=  183600.mm^2;\ s=  100.0mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=    0.547\%$\\[9pt])");
}

// A core that vanishes (B = 2C) is refused, on both reports and in field
// 1025, with no ratio (it gave an infinite one, printed as such); a side just
// above 2C is worked.
TEST_F(JointCoreTest, RectangularCoreThatVanishesIsRefused) {
    REAL rhov = -1.0f;
    const REAL H = 600.0f, C = 30.0f, S = 100.0f;
    CALRSV(3, 8, REAL(60.0f), H, C, S, rhov);
    auto r = result();
    const char* line = "截面宽度B=60超出适用范围(应大于2c=60), CALRSV未计算";
    EXPECT_EQ(rhov, 0.0f);
    EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + line});
    EXPECT_TRUE(hasLine(sheetLines(r), R"(截面宽度$B=60$超出适用范围(应大于$2c=60$),\ CALRSV未计算\\[9pt])"));
    EXPECT_EQ(r.field1025, line);
    reopen();
    WDialogSelect(991);
    WDialogPutString(1025, "");
    CALRSV(3, 8, REAL(61.0f), H, C, S, rhov);
    EXPECT_GT(rhov, 0.0f);
    EXPECT_EQ(result().field1025, "");
}

// A circular core by GB50010-2010 6.6.3, c the cover of the longitudinal
// bars (the column face to the hoops' inner face): D_cor = D - 2c, A_cor =
// 0.7854 D_cor^2, the circular hoop along its centre line 3.1416 (D_cor + d),
// cross ties 2 D_cor, and the largest square hoop inside the circular one,
// its outer corners on the hoop's inner face: centre-line diagonal
// D_cor - sqrt 2 d, length 2 sqrt 2 (D_cor - sqrt 2 d).
//
// D = 400, c = 30, phi 8 @ 100:
//   D_cor = 340, A_cor = 0.7854 x 340^2 = 90792.2
//   l_c = 3.1416 x (340 + 8) = 1093.28 (3.1416 x 350 = 1099.56 took a 10 mm
//   hoop whatever the bar), sum l = 1093.28 + 2 x 340 = 1773.28
//   rho_v = 1773.28 x 50.2656 / (90792.2 x 100) = 0.0098175 (sheet 0.982 %)
TEST_F(JointCoreTest, CircularCoreOfTheWorkedSection) {
    REAL rhov = 0.0f;
    const REAL D = 400.0f, S = 100.0f, C = 30.0f;
    CALRSVC(8, D, C, S, rhov);
    EXPECT_NEAR(rhov, 0.0098175, 5e-7);
    auto r = result();
    EXPECT_TRUE(r.brief.empty());
    const std::vector<std::string> sheet = {
        R"($c$为纵筋保护层厚度(柱表面至箍筋内表面),\ 核心直径$d_{cor}=D-2c=  400.-2\times 30.=  340.mm$,\ 箍筋直径$d= 8.0mm$\\[9pt])",
        R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times(  400.-2\times 30.)^2/4=      90792.mm^2$\\[9pt])",
        R"(圆圈箍长度(按箍筋中心线)$l_c=\pi (D-2c+d)=3.1416\times(  400.-2\times 30.+ 8.0)=  1093.3mm$\\[9pt])",
        R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋(二根,\ 各长$D-2c$)后的总长度$\sum l=l_c+2(D-2c)=  1093.3+2\times  340.=  1773.3mm$\\[9pt])",
        R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{  1773.3\times 50.27}{      90792.\times 100.0}=0.982\%$\\[9pt])",
    };
    EXPECT_EQ(sheetLines(r), sheet);
    reopen();
    expectTypesets(runBody([&] { CALRSVC(8, D, C, S, rhov); }), "calrsvc");
}

// The set follows D, and CALRSVCZ with that set's kind gives the same ratio
// without a line; every ratio worked by hand as above (s = 100, c = 30).
// The square of side 0.75 D_cor counted before (3 D_cor) has a diagonal of
// 1.06 D_cor and does not fit inside the circular hoop:
//   D  500, phi 8:  D_cor 440, l_c 3.1416 x 448 = 1407.44, square 2 sqrt 2 (440 - 11.31)
//                   = 1212.52, sum 2619.95, rho_v = 2619.95 x 50.2656 / (152053.4 x 100)
//                   = 0.0086610 (0.009037 counted the square of 0.75 D_cor)
//   D  600, phi 10: D_cor 540, l_c 1727.88, square 2 sqrt 2 (540 - 14.14) = 1487.35,
//                   sum 3215.23, rho_v = 3215.23 x 78.54 / (229022.6 x 100) = 0.0110262
//                   (0.011481 before)
//   D  700, phi 10: D_cor 640, l_c 2042.04, square 1770.19, ties 1280, sum 5092.23,
//                   rho_v = 5092.23 x 78.54 / (321699.8 x 100) = 0.0124322 (0.012798 before)
//   D  900, phi 10: D_cor 840, l_c 2670.36, square 2335.88 and ties 1680 (4015.88) count
//                   as 4.5 x 840 = 3780, the smaller: sum 6450.36,
//                   rho_v = 6450.36 x 78.54 / (554177.0 x 100) = 0.0091417
//   D 1100, phi 10: D_cor 1040, l_c 3298.68, square 2901.57, ties 2080, sum 8280.25,
//                   rho_v = 8280.25 x 78.54 / (849486.6 x 100) = 0.0076556 (7.6 D_cor: 0.0103578)
TEST_F(JointCoreTest, CircularCoreSetFollowsTheDiameter) {
    struct Case { float D; int32_t idg, ktie; double rhov; const char* line; };
    const Case cases[] = {
        {400, 8, 3, 0.0098175, R"($D\leq 400mm$)"},
        {500, 8, 4, 0.0086610,
         R"($400mm<D\leq 600mm$,\ 圆圈箍加上内接方形箍后的总长度$\sum l=l_c+l_s=  1407.4+  1212.5=  2619.9mm$\\[9pt])"},
        {600, 10, 4, 0.0110262, R"($400mm<D\leq 600mm$)"},
        {700, 10, 5, 0.0124322,
         R"($D>600mm$,\ 圆圈箍加上内接方形箍和十字形拉筋(二根,\ 各长$D-2c$)后的总长度$\sum l=l_c+l_s+2(D-2c)=  2042.0+  1770.2+2\times  640.=  5092.2mm$\\[9pt])"},
        {900, 10, 6, 0.0091417, R"($800mm<D\leq 1000mm$,\ 方形箍和十字形拉筋计入长度取$\min(l_s+2(D-2c),\ 4.5(D-2c))$)"},
        {1100, 10, 7, 0.0076556, R"($D>600mm$)"},
    };
    for (const Case& k : cases) {
        reopen();
        const REAL D = k.D, S = 100.0f, C = 30.0f;
        REAL rhov = 0.0f, rhovz = 0.0f;
        CALRSVC(k.idg, D, C, S, rhov);
        CALRSVCZ(k.idg, k.ktie, D, C, S, rhovz);
        EXPECT_NEAR(rhov, k.rhov, 2e-7) << k.D;
        EXPECT_FLOAT_EQ(rhovz, rhov) << k.D;
        const auto ls = sheetLines(result());
        ASSERT_EQ(ls.size(), k.ktie == 3 ? 5u : 6u) << k.D;
        const std::string& sum = ls[ls.size() - 2];
        EXPECT_EQ(sum.compare(0, std::string(k.line).size(), k.line), 0) << sum;
        if (k.ktie != 3) {
            EXPECT_EQ(ls[3].compare(0, 30, R"(内接方形箍(外角贴圆圈箍内表面)长度$l_s=2\sqrt{2}(D-2c-\sqrt{2}d)=)", 0, 30), 0)
                << ls[3];
        }
    }
}

// The 6.5 mm bar: A_s1 = 6.5^2 x 3.1416 / 4 = 33.18315; l_c = 3.1416 x 346.5
// = 1088.56, sum l = 1768.56, rho_v = 1768.56 x 33.18315 / (90792.24 x 100).
TEST_F(JointCoreTest, CircularCoreOfTheSixAndAHalfBar) {
    REAL rhov = 0.0f;
    const REAL D = 400.0f, S = 100.0f, C = 30.0f;
    CALRSVCZ(7, 3, D, C, S, rhov);
    EXPECT_NEAR(rhov, 1768.56 * 33.18315 / (90792.24 * 100.0), 2e-7);
}

// Any other kind leaves the circular hoop alone: 1093.28 x 50.2656 / 9079224.
TEST_F(JointCoreTest, CircularCoreWithoutTiesForOtherKinds) {
    for (int32_t ktie : {2, 8}) {
        REAL rhov = 0.0f;
        const REAL D = 400.0f, S = 100.0f, C = 30.0f;
        CALRSVCZ(8, ktie, D, C, S, rhov);
        EXPECT_NEAR(rhov, 1093.28 * 50.2656 / 9079224.0, 2e-7) << ktie;
    }
    EXPECT_TRUE(result().sheet.empty());
}

// The cover given is the cover worked: 25 mm gives D_cor = 350 (it was
// raised to 30, D_cor 340, and rho_v 3.4 % more):
//   l_c = 3.1416 x 358 = 1124.69, sum l = 1124.69 + 700 = 1824.69,
//   rho_v = 1824.69 x 50.2656 / (0.7854 x 350^2 x 100) = 0.0095331;
// 40 mm: D_cor 320, l_c = 3.1416 x 328, rho_v = (1030.44 + 640) x 50.2656 /
// (0.7854 x 320^2 x 100) = 0.0104403. A core that vanishes (D not above 2c) is refused, no ratio.
TEST_F(JointCoreTest, CircularCoreWorksTheCoverGiven) {
    struct Case { float c; double rhov; };
    for (const Case k : {Case{25, 0.0095331}, Case{30, 0.0098175}, Case{40, 0.0104403}}) {
        const REAL D = 400.0f, S = 100.0f, C = k.c;
        REAL rhov = 0.0f, rhovz = 0.0f;
        CALRSVC(8, D, C, S, rhov);
        CALRSVCZ(8, 3, D, C, S, rhovz);
        EXPECT_NEAR(rhov, k.rhov, 2e-7) << k.c;
        EXPECT_FLOAT_EQ(rhovz, rhov) << k.c;
    }
    reopen();
    REAL rhov = -1.0f, rhovz = -1.0f;
    const REAL D = 400.0f, S = 100.0f, C = 200.0f;
    CALRSVC(8, D, C, S, rhov);
    CALRSVCZ(8, 3, D, C, S, rhovz);
    EXPECT_EQ(rhov, 0.0f);
    EXPECT_EQ(rhovz, 0.0f);
    auto r = result();
    EXPECT_EQ(r.brief, std::vector<std::string>{" 柱直径D=400超出适用范围(应大于2c=400), CALRSVC未计算"});
    EXPECT_TRUE(hasLine(sheetLines(r), R"(柱直径$D=400$超出适用范围(应大于$2c=400$),\ CALRSVC未计算\\[9pt])"));
}

// The set at every size (D 250 to 1600 by 10, every hoop of the list, covers
// 20 to 40): what it counts fits inside the circular hoop, and rho_v is the
// set's by 6.6.3. The ties added to the circular hoop are at most two across
// the core; the square hoop's outer corners stand within the circular hoop's
// inner face (its centre-line diagonal plus d not above D_cor); rho_v grows
// with the bar and falls with the spacing; and a larger set at a band's edge
// never counts less.
TEST_F(JointCoreTest, CircularCoreSetFitsAtEverySize) {
    const auto mm = [](int32_t code) { return code == 7 ? 6.5 : static_cast<double>(code); };
    for (float c : {20.0f, 30.0f, 40.0f})
        for (int32_t D = 250; D <= 1600; D += 10) {
            double last = 0.0;
            for (int32_t idg : {6, 7, 8, 10, 12, 14, 16}) {
                const double d = mm(idg), dcor = D - 2.0 * c, as1 = M_PI * d * d / 4.0;
                const double acor = M_PI * dcor * dcor / 4.0;
                const REAL Dr = static_cast<double>(D), C = c, S = 100.0f, S2 = 150.0f;
                REAL rhov = 0.0f, wider = 0.0f;
                CALRSVCZ(idg, D <= 400 ? 3 : D <= 600 ? 4 : 5, Dr, C, S, rhov);
                CALRSVCZ(idg, D <= 400 ? 3 : D <= 600 ? 4 : 5, Dr, C, S2, wider);
                // what the set counts besides the circular hoop
                const double suml = rhov * acor * 100.0 / as1;
                const double inner = suml - M_PI * (dcor + d);
                const double tol = 2e-4 * suml;
                if (D <= 400) {
                    // two ties across the core
                    EXPECT_NEAR(inner, 2.0 * dcor, tol) << "D " << D << " d " << d << " c " << c;
                } else {
                    // the square hoop (and above 600 mm two ties across the
                    // core): its outer corners' diagonal, the centre line's
                    // plus sqrt 2 d, is the circular hoop's inner diameter
                    const double square = D <= 600 ? inner : inner - 2.0 * dcor;
                    const double outerDiagonal = square / (2.0 * std::sqrt(2.0)) + std::sqrt(2.0) * d;
                    EXPECT_NEAR(outerDiagonal, dcor, tol) << "D " << D << " d " << d << " c " << c;
                }
                EXPECT_GT(rhov, last) << "D " << D << " d " << d << " c " << c;
                EXPECT_LT(wider, rhov) << "D " << D << " d " << d << " c " << c;
                last = rhov;
            }
        }
    // across the bands' edges the larger set never counts less
    for (const float edge : {400.0f, 600.0f}) {
        const REAL below = edge, above = edge + 1.0f, C = 30.0f, S = 100.0f;
        for (int32_t idg : {6, 8, 10, 12}) {
            REAL a = 0.0f, b = 0.0f;
            CALRSVCZ(idg, edge <= 400.0f ? 3 : 4, below, C, S, a);
            CALRSVCZ(idg, edge <= 400.0f ? 4 : 5, above, C, S, b);
            EXPECT_GT(b * (above - 60.0f) * (above - 60.0f), a * (below - 60.0f) * (below - 60.0f))
                << "edge " << edge << " d " << idg;
        }
    }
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
        // Any INTEGER a caller hands: seven diameters and IN1 - IN2 as
        // numbers, not as what an INTEGER wraps them to (IN1 - IN2 of
        // 2^31 had read as -2^31, and -2^31 - 1 as 2^31 - 1).
        {INT32_MAX, 5, 3, 1, 180, 180},
        {25, INT32_MAX, -1, 4, 200, 150},
        {25, INT32_MIN, 1, 4, 200, 175},
        {25, INT32_MIN, INT32_MAX, 4, 200, 175},
    };
    for (const Case& k : cases) {
        int32_t is = k.is;
        DEGREE6GZ(k.idb, k.in1, k.in2, k.kcase, is);
        EXPECT_EQ(is, k.expected) << k.idb << " " << k.in1 << " " << k.in2 << " " << k.kcase << " " << k.is;
    }
}

}  // namespace
}  // namespace woj::test
