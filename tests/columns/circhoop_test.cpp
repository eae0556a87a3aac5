// Circular columns with circular hoops and straight ties: the hoop length
// of a layer, the volumetric hoop ratio, the confinement of the column end
// (GB50010-2010 11.4.17) and the hoops for seismic shear (11.4.7, 11.4.8).
// π is 3.1416 and π/4 0.7854 throughout, as the routines take them.
#include <cmath>

#include "columns/circhoop.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class CircularHoopTest : public LibraryTest {};

REAL hoopLength(int32_t c, int32_t D, float d) {
    const REAL dg = d;
    return FNDCLC(c, D, dg);
}

// Layout (D - 190) div 200 + 2: 2 and 6 the outer hoop alone, 3 two full
// ties (2(D - 2c)), 4 four ties of 0.9 (3.6(D - 2c)), 5 two full and four of
// 0.866 (5.464(D - 2c)). The outer hoop is 3.1416 (D - 2c - d).
TEST_F(CircularHoopTest, HoopLengthByDiameter) {
    struct Case { int32_t D; double suml; };
    const Case cases[] = {
        {389, 3.1416 * 321},                    // layout 2
        {390, 3.1416 * 322 + 2 * 330},          // layout 3
        {600, 3.1416 * 532 + 3.6 * 540},        // layout 4
        {800, 3.1416 * 732 + 5.464 * 740},      // layout 5
        {1000, 3.1416 * 932},                   // layout 6: the hoop alone again
    };
    for (const Case& c : cases) EXPECT_NEAR(hoopLength(30, c.D, 8.0f), c.suml, 1e-3) << c.D;
}

TEST_F(CircularHoopTest, HoopLengthLinesOfFourTies) {
    auto r = runBody([] { hoopLength(30, 600, 8.0f); });
    const std::vector<std::string> brief = {
        " 外圈筋长Lx=π(D-2c-d)=3.1416×( 600-2× 30- 8.0)=       1671.mm",
        " Lx=Lx+4×0.9×(D-2c)=   1671.+3.6×( 600-2× 30)=   3615.mm",
        " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    const std::vector<std::string> body = {
        R"(外圈筋长$l_x=\pi (D-2c-d)=\pi \times(  600-2\times 30- 8.0)=3.1416\times       532.0=       1671.mm$\\[9pt])",
        R"(箍筋长=外圈筋长+四根0.9直径长拉筋的长度\\[9pt])",
        R"($l_x=l_x+4\times0.9\times(D-2c)=   1671.+3.6\times( 600-2\times 30)=   3615.mm$\\[9pt])",
    };
    ASSERT_GE(tex.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(tex.end() - 4, tex.end() - 1), body);
    expectTypesets(r, "fndclc");
}

// D = 600, c = 30, 8 mm at 100: As1 = 3.1416 x 64/4 = 50.27, Acor =
// 0.7854 x 540^2 = 229022.6, Σl = 3615.33;
// ρv = 3615.33 x 50.27/(229022.6 x 100) = 0.00793.
TEST_F(CircularHoopTest, VolumetricRatioOfAGivenHoop) {
    REAL rho = -1.0f;
    const REAL s = 100.0f;
    auto r = runBody([&] { CALCCRSV(30, 8, 600, s, rho); });
    EXPECT_NEAR(rho, 0.00793488, 1e-7);
    ASSERT_EQ(r.brief.size(), 5u);
    EXPECT_EQ(r.brief.front(), " Dc=   600mm; 纵筋保护层厚= 30mm; 箍筋内表面Dcor= 540mm");
    EXPECT_EQ(r.brief[1], " 外圈筋长Lx=π(D-2c-d)=3.1416×( 600-2× 30- 8.0)=       1671.mm");
    EXPECT_EQ(r.brief.back(), " dg= 8mm;As1=   50.3mm^2;CL=    3615.mm;Acor=  229023.mm^2;s=  100.0mm;ρV=  0.00793");
}

// D = 500, c = 30, 10 mm at 100 with two full ties: Σl = 3.1416 x 450 +
// 2 x 440 = 2293.72, Acor = 0.7854 x 440^2 = 152053.4;
// ρv = 2293.72 x 10^2 x 3.1416/(4 x 152053.4 x 100) = 1.1848 %.
TEST_F(CircularHoopTest, VolumetricRatioWithTheTiesGiven) {
    REAL rho = -1.0f;
    auto r = runBody([&] {
        const REAL d = 10.0f;
        CCPVE(30, d, 500, 100, 3, rho);
    });
    EXPECT_NEAR(rho, 0.0118477, 1e-7);
    const std::vector<std::string> brief = {
        " 外圈筋长",
        " Lx=π(D-2c+d)=3.1416×( 500-2× 30+10.0)=       1414.mm",
        " Lx=Lx+2(D-2c)=   1414.+2×( 500-2× 30)=       2294.mm",
        " 箍筋长=外圈筋长+二直径长拉筋的长度",
        " Acor=π(D-2c)^2/4=     152053.mm^2",
        " ρ_{v,e}=Lx×d^2π/(4A_{cor}s)",
        " =  2294.×10.0^2π/(4×     152053.×100)=  1.1848%",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    const std::vector<std::string> body = {
        R"(外圈筋长\\[9pt])",
        R"($l_x=\pi (D-2c+d)=\pi \times(  500-2\times 30+10.0)=3.1416\times       450.0=       1414.mm$\\[9pt])",
        R"(箍筋长=外圈筋长+二直径长拉筋的长度\\[9pt])",
        R"($l_x=l_x+2(D-2c)=   1414.+2\times( 500-2\times 30)=       2294.mm$\\[9pt])",
        R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times(  500-2\times 30)^2/4=     152053.mm^2$\\[9pt])",
        R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{  2294.\times10.0^2\pi}{4\times     152053.\times100}=  1.1848\%$\\[9pt])",
    };
    ASSERT_GE(tex.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(tex.end() - 7, tex.end() - 1), body);
    expectTypesets(r, "ccpve");
}

TEST_F(CircularHoopTest, AnyOtherTieLayoutIsTheHoopAlone) {
    REAL rho = -1.0f;
    auto r = runBody([&] {
        const REAL d = 10.0f;
        CCPVE(30, d, 500, 100, 7, rho);
    });
    // 1413.72 x 100 x 3.1416/(4 x 152053.4 x 100)
    EXPECT_NEAR(rho, 0.00730227, 1e-7);
    EXPECT_EQ(lineStarting(r.brief, " Lx=Lx"), "");
}

// ---- PVMINC ------------------------------------------------------------------

struct ConfineIn {
    int32_t grade = 1, D = 600, c = 30, kcol = 0, idg = 8, kshort = 0;
    float fc = 16.7f, fyv = 270.0f, n = 0.5f;
};
struct ConfineOut {
    int32_t idgout = -1;
    REAL acor = -1.0f, lambda = -1.0f, rho = -1.0f, s = 123.0f;
};
ConfineOut confine(const ConfineIn& in) {
    const REAL fc = in.fc, fyv = in.fyv, n = in.n;
    ConfineOut o;
    PVMINC(in.grade, in.D, in.c, in.kcol, in.idg, o.idgout, in.kshort, o.acor, fc, fyv, n, o.lambda, o.rho, o.s);
    return o;
}

// Grade 1, n = 0.5, D = 600, c = 30, C30 (taken as C35's 16.7), 8 mm:
// λv = 0.13, ρmin = 0.13 x 16.7/270 = 0.0080407 > 0.008, so ρv = 0.0080407;
// Σl = 3615.33, dcor = 600 - 60 - 16 = 524, Acor = 0.7854 x 524^2 = 215652;
// s = 50.3 x 3615.33/(215652 x 0.0080407) = 104.87, more than grade 1's
// 100 mm of GB50010-2010 table 11.4.12-2 (104.87 came back): s = 100,
// ρv = 50.3 x 3615.33/(215652 x 100) = 0.0084326, λv = 270 x 0.0084326/16.7
// = 0.13634; both reports say which limit governs.
TEST_F(CircularHoopTest, ConfinementOfACircularColumn) {
    ConfineIn in;
    in.fc = 14.3f;
    ConfineOut o;
    auto r = runBody([&] { o = confine(in); });
    EXPECT_EQ(o.idgout, 8);
    EXPECT_FLOAT_EQ(o.s, 100.0f);
    EXPECT_NEAR(o.rho, 0.0084326, 1e-7);
    EXPECT_NEAR(o.lambda, 0.136335, 1e-5);
    EXPECT_NEAR(o.acor, 215652.0, 0.1);
    const std::vector<std::string> brief = {
        " 1级抗震等级要求加密区的λv=0.130 相应的配箍率ρv=0.804%",
        " 再据规范11.4.17-2和11.4.17-4确定最小配箍率ρv,min= 0.0080",
        " 外圈筋长Lx=π(D-2c-d)=3.1416×( 600-2× 30- 8.0)=       1671.mm",
        " Lx=Lx+4×0.9×(D-2c)=   1671.+3.6×( 600-2× 30)=   3615.mm",
        " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度",
        " dcor=D-2c-2d=  600-2× 30-2×  8=     524.mm",
        " 一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径): 箍筋直径 8mm时s= 104.9mm>100.mm, 取s=100.mm, ρv=0.00843",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    for (const char* line : {
             R"(1级抗震,\ n=0.500的圆形柱$\lambda_{v,min}=0.13$\\[9pt])",
             R"(相应的配箍率$\rho_{min}=\lambda_vf_c/f_{yv}=0.13\times16.7/270.=0.0080$\\[9pt])",
             R"(再据规范11.4.17-2和11.4.17-4确定最小配箍率$\rho_{min}= 0.0080$\\[9pt])",
             R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=  0.0080$\\[9pt])",
             R"($d_{cor}=D-2c-2d=  600-2\times 30-2\times  8=     524.mm$\\[9pt])",
             R"($\sum l=       3615.mm,\ )",
             R"(A_{cor}=\frac{\pi d_{cor}^2}{4}=\frac{3.1416\times 524.^2}{4}=  215652.mm^2$\\[9pt])",
             R"(箍筋直径8mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{50.3\times    3615.}{  215652.\times0.0080}= 104.9mm$\\[9pt])",
             R"(一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径):\ 箍筋直径 8mm时$s= 104.9mm>100.mm$,\ 取$s=100.mm,\ \rho_v=\frac{A_s\sum l}{A_{cor}s}=\frac{ 50.3\times    3615.}{  215652.\times100.}=0.00843$\\[9pt])",
         })
        EXPECT_TRUE(hasLine(tex, line)) << line;
    expectTypesets(r, "pvminc");
}

// The spacing found, the bar that gives it and the 100 mm cap, by case.
TEST_F(CircularHoopTest, HoopDiameterAndSpacing) {
    struct Case {
        const char* name;
        ConfineIn in;
        int32_t idg;
        float s, rho, lambda;
        bool capLine;
    };
    const Case cases[] = {
        // 6 mm: s = 28.3 x 3621.61/(218957 x 0.0080407) = 58.21 < 80, so
        // 8 mm at 58.21 x 50.3/28.3 = 103.47, above grade 1's 100 mm (103.47
        // came back): s = 100, ρv = 50.3 x 3621.61/(218957 x 100) = 0.0083198,
        // λv = 270 x 0.0083198/16.7 = 0.13451
        {"6 mm too close", {1, 600, 30, 0, 6, 0}, 8, 100.0f, 0.00831985f, 0.134513f, false},
        // the issue's case: grade 1, C40 (19.1), fyv 360, n 0.55: λv = 0.15,
        // ρmin = 0.15 x 19.1/360 = 0.0079583 < 0.008; 10 mm: Σl = 3609.05,
        // Acor = 0.7854 x 520^2 = 212372, s = 78.5 x 3609.05/(212372 x 0.008)
        // = 166.75 (returned before), capped at 100: ρv = 0.013340,
        // λv = 360 x 0.013340/19.1 = 0.25144
        {"grade 1 capped", {1, 600, 30, 0, 10, 0, 19.1f, 360.0f, 0.55f}, 10, 100.0f, 0.0133403f, 0.251440f, false},
        // grade 4, n 0.3: λv = 0.06, ρmin = 0.0037 < 0.004; 8 mm:
        // s = 50.3 x 3615.33/(215652 x 0.004) = 210.81 > 150 (table 11.4.12-2):
        // s = 150, ρv = 50.3 x 3615.33/(215652 x 150) = 0.0056217,
        // λv = 270 x 0.0056217/16.7 = 0.090890
        {"grade 4 capped at 150", {4, 600, 30, 0, 8, 0, 16.7f, 270.0f, 0.3f}, 8, 150.0f, 0.00562174f, 0.0908904f,
         false},
        // grade 3, n = 0.3: λv = 0.06, ρmin = 0.00371 < 0.012 (short), so
        // λv = 270 x 0.012/16.7; 10 mm: s = 78.5 x 3609.05/(212372 x 0.012)
        // = 111.17 > 100: s = 100, ρv = 78.5 x 3609.05/(212372 x 100) = 0.013340
        {"short, 10 mm capped", {3, 600, 30, 0, 10, 1, 16.7f, 270.0f, 0.3f}, 10, 100.0f, 0.0133403f,
         0.215681f, true},
        // 8 mm: s = 70.27, so 10 mm at 109.67 > 100: capped without the line,
        // ρv = 78.5 x 3615.33/(215652 x 100) = 0.013160
        {"short, 8 mm capped", {3, 600, 30, 0, 8, 1, 16.7f, 270.0f, 0.3f}, 10, 100.0f, 0.0131603f,
         0.212771f, false},
        // frame-supporting, grade 2: λv = 0.11 + 0.02, floor 0.015; 12 mm:
        // s = 113.1 x 3602.76/(209117 x 0.015) = 129.90: capped at 100,
        // ρv = 113.1 x 3602.76/(209117 x 100) = 0.019485
        {"frame-supporting, 12 mm", {2, 600, 30, 20, 12, 0}, 12, 100.0f, 0.0194854f, 0.315033f, false},
        // the same with 8 mm: s = 50.3 x 3615.33/(215652 x 0.015) = 56.22,
        // 10 mm at 87.735: not short, and the 8 mm offer takes no cap
        {"frame-supporting, 8 mm", {2, 600, 30, 20, 8, 0}, 10, 87.7350f, 0.015f, 0.242515f, false},
    };
    for (const Case& c : cases) {
        ConfineOut o;
        auto r = runBody([&] { o = confine(c.in); });
        EXPECT_EQ(o.idgout, c.idg) << c.name;
        EXPECT_NEAR(o.s, c.s, 2e-3) << c.name;
        EXPECT_NEAR(o.rho, c.rho, 1e-7) << c.name;
        EXPECT_NEAR(o.lambda, c.lambda, 1e-5) << c.name;
        EXPECT_EQ(hasLine(sheetLines(r), R"(短柱且箍筋间距s>100mm，则取$s=100mm$\\[9pt])"), c.capLine) << c.name;
        reopen();
    }
}

// A bar outside 6..12 has no row: a spacing is not worked out, and the
// caller's old spacing must not come back as if it were this column's.
TEST_F(CircularHoopTest, AnOfferedBarWithoutARowGivesNoSpacing) {
    ConfineIn in;
    in.idg = 16;
    ConfineOut o;
    auto r = runBody([&] { o = confine(in); });
    EXPECT_EQ(o.idgout, 16);
    EXPECT_TRUE(std::isnan(o.s));
    EXPECT_EQ(r.brief.back(), " 箍筋直径 16mm 不是6、8、10、12mm，未能确定箍筋间距");
    EXPECT_TRUE(hasLine(sheetLines(r), R"(箍筋直径 16mm 不是6、8、10、12mm，未能确定箍筋间距\\[9pt])"));
}

TEST_F(CircularHoopTest, WeakHoopSteelIsTakenAt210) {
    ConfineIn in;
    in.fyv = 200.0f;
    ConfineOut o;
    auto r = runBody([&] { o = confine(in); });
    EXPECT_EQ(r.textWindow, " ERROR! FJC小于210 in PVMINR\r\n");
    // 0.13 x 16.7/210
    EXPECT_TRUE(hasLine(sheetLines(r), R"(相应的配箍率$\rho_{min}=\lambda_vf_c/f_{yv}=0.13\times16.7/210.=0.0103$\\[9pt])"));
    EXPECT_NEAR(o.rho, 0.0103381, 1e-6);
}

// ---- CALVCRCE ----------------------------------------------------------------

struct ShearIn {
    float fc = 14.3f, A = 160000.0f, lambda = 0.5f;
    float ftbh0 = 205920.0f;   // 1.43 x 400 x 360
    float fyv = 270.0f, n = -500000.0f, h0 = 360.0f, v = 300000.0f;
};
REAL shear(const ShearIn& in, int32_t kprint = 1) {
    const REAL fc = in.fc, A = in.A, lambda = in.lambda, ftbh0 = in.ftbh0, fyv = in.fyv, n = in.n, h0 = in.h0,
               v = in.v;
    REAL asvs = -1.0f;
    CALVCRCE(kprint, fc, A, lambda, ftbh0, fyv, n, h0, asvs, v);
    return asvs;
}

// λ = 0.5 is taken as 1: Vc = 1.05 x 205920/2 = 108108; N = 500 kN below
// 0.3 fc A = 686400: VcN = 108108 + 0.056 x 500000 = 136108;
// Asv/s = (0.85 x 300000 - 136108)/(270 x 360) = 118892/97200 = 1.2232.
TEST_F(CircularHoopTest, SeismicShearOfACircularColumn) {
    REAL asvs = 0.0f;
    auto r = runBody([&] { asvs = shear(ShearIn{}); });
    EXPECT_NEAR(asvs, 1.223169, 1e-5);
    const std::vector<std::string> brief = {
        " VCy=1.05Ft×b×ho/(λ+1)=   108108.0",
        " 考虑轴压力修正后 Vcny=   136108.0",
        " Vy=    300000. 0.85Vy-Vc,Asvy/s=    118892.; 1.22",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{ 1.00+1}\times  205920.+0.056\times  500000.=     136108.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-     136108.}{270.\times 360.}= 1.223mm^2/mm$\\[9pt])"));
    expectTypesets(r, "calvcrce");
}

TEST_F(CircularHoopTest, AxialForceOfTheSeismicShear) {
    // A compression of 0.3 fc A itself counts as any larger one:
    // 108108 + 0.056 x 686400 = 146546.4.
    for (float n : {-686400.0625f, -1.0e6f}) {
        ShearIn in;
        in.n = n;
        auto r = runBody([&] { shear(in); });
        EXPECT_EQ(r.brief[1], " 考虑轴压力修正后 Vcny=   146546.4") << n;
        reopen();
    }
    // Tension takes 0.2 N off: 108108 - 20000 = 88108.
    ShearIn pull;
    pull.n = 100000.0f;
    auto r = runBody([&] { shear(pull); });
    EXPECT_TRUE(hasLine(sheetLines(r), R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 1.00+1}\times  205920.-0.2\times  100000.=      88108.N$\\[9pt])"));
    reopen();
    // 0.85 V below VcN: no hoops needed.
    ShearIn small;
    small.v = 100000.0f;
    REAL asvs = -1.0f;
    r = runBody([&] { asvs = shear(small); });
    EXPECT_FLOAT_EQ(asvs, 0.0f);
    EXPECT_EQ(r.brief.back(), " Vy=    100000. 0.85Vy-Vc,Asvy/s=    -51108.; 0.00");
}

// Issue 30, 6: a negative shear under compression gave Asv/s = 0 where +V
// gave 1.2232. GB50010-2010 11.4.7 takes the shear's size: the same hoops
// either way, the negative one saying so; under tension (the 11.4.8 floor
// case, V 400 kN: 1.404) the same.
TEST_F(CircularHoopTest, Issue30Case6NegativeShearDesignsItsSize) {
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        reopen();
        ShearIn in;
        in.v *= sign;
        REAL asvs = 0.0f;
        auto r = runBody([&] { asvs = shear(in); });
        EXPECT_NEAR(asvs, 1.223169, 1e-5);
        EXPECT_EQ(r.brief.back(), " Vy=    300000. 0.85Vy-Vc,Asvy/s=    118892.; 1.22");
        EXPECT_EQ(hasLine(r.brief, " 剪力V=   -300000.N为负, 按其大小计算"), sign < 0.0f);
        EXPECT_TRUE(hasLine(sheetLines(r), R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-     136108.}{270.\times 360.}= 1.223mm^2/mm$\\[9pt])"));
        if (sign < 0.0f) expectTypesets(r, "calvcrce-negative");
        reopen();
        ShearIn pull;
        pull.fc = 16.7f, pull.A = 300000.0f, pull.lambda = 0.9f, pull.ftbh0 = 433320.0f, pull.fyv = 360.0f;
        pull.n = 600000.0f, pull.h0 = 460.0f, pull.v = 400000.0f * sign;
        asvs = shear(pull, 0);
        EXPECT_NEAR(asvs, 232507.0f / 165600.0f, 1e-5);
    }
}

// GB50010-2010 11.4.8 under tension: fyv Asv h0/s at least 0.36 ft b h0.
// ft b h0 = 1.57 x 600 x 460 = 433320, fyv 360, h0 460, N = 600 kN tension,
// lambda 0.9 -> 1: Vc = 227493, VcN = 107493.
//   V 250 kN: (212500 - 107493)/165600 = 0.634 < 0.36 x 433320/165600 = 0.942: 0.942;
//   V 400 kN: (340000 - 107493)/165600 = 1.404 > 0.942: the shear formula governs.
TEST_F(CircularHoopTest, TensionFloorOfTheHoops) {
    struct Case {
        float v, asvs;
        const char* brief;
        const char* sheet;
    };
    const Case cases[] = {
        {250000.0f, 0.942f, " 受拉0.36Ft×b×h0/(Fyv×h0)=0.36×  433320./(360.× 460.)= 0.942> 0.634, 取Asv/s= 0.942",
         R"(受拉,\ $f_{yv}A_{sv}h_0/s\geq0.36f_tbh_0$,\ $(\frac{A_{sv}}{s})_{min}=\frac{0.36\times  433320.}{360.\times 460.}= 0.942> 0.634$,\ 取$A_{sv}/s= 0.942mm^2/mm$\\[9pt])"},
        {400000.0f, 232507.0f / 165600.0f,
         " 受拉0.36Ft×b×h0/(Fyv×h0)=0.36×  433320./(360.× 460.)= 0.942≤ 1.404, 取Asv/s= 1.404",
         R"(受拉,\ $f_{yv}A_{sv}h_0/s\geq0.36f_tbh_0$,\ $(\frac{A_{sv}}{s})_{min}=\frac{0.36\times  433320.}{360.\times 460.}= 0.942\leq 1.404$,\ 取$A_{sv}/s= 1.404mm^2/mm$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brief);
        ShearIn in;
        in.fc = 16.7f;
        in.A = 300000.0f;
        in.lambda = 0.9f;
        in.ftbh0 = 433320.0f;
        in.fyv = 360.0f;
        in.n = 600000.0f;
        in.h0 = 460.0f;
        in.v = c.v;
        REAL asvs = 0.0f;
        auto r = runBody([&] { asvs = shear(in); });
        EXPECT_NEAR(asvs, c.asvs, 1e-5);
        EXPECT_TRUE(hasLine(r.brief, c.brief));
        EXPECT_TRUE(hasLine(sheetLines(r), c.sheet));
        reopen();
    }
}

}  // namespace
}  // namespace woj::test
