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
// 0.866 (5.464(D - 2c)). c is the cover of the longitudinal bars, to the
// hoops' inner face: the core is D - 2c across and the outer hoop's centre
// line 3.1416 (D - 2c + d) long (it was taken at D - 2c - d, as though c
// reached the hoops' outer face, while CCPVE took the inner one).
TEST_F(CircularHoopTest, HoopLengthByDiameter) {
    struct Case { int32_t D; double suml; };
    const Case cases[] = {
        {389, 3.1416 * 337},                    // layout 2
        {390, 3.1416 * 338 + 2 * 330},          // layout 3
        {600, 3.1416 * 548 + 3.6 * 540},        // layout 4
        {800, 3.1416 * 748 + 5.464 * 740},      // layout 5
        {1000, 3.1416 * 948},                   // layout 6: the hoop alone again
    };
    for (const Case& c : cases) EXPECT_NEAR(hoopLength(30, c.D, 8.0f), c.suml, 1e-3) << c.D;
}

TEST_F(CircularHoopTest, HoopLengthLinesOfFourTies) {
    auto r = runBody([] { hoopLength(30, 600, 8.0f); });
    // 3.1416 x 548 = 1721.60; + 3.6 x 540 = 3665.60
    const std::vector<std::string> brief = {
        " c为纵筋保护层厚度(柱表面至箍筋内表面): 核心直径D-2c, 箍筋中心线直径D-2c+d",
        " 外圈筋长Lx=π(D-2c+d)=3.1416×( 600-2× 30+ 8.0)=       1722.mm",
        " Lx=Lx+4×0.9×(D-2c)=   1722.+3.6×( 600-2× 30)=   3666.mm",
        " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    const std::vector<std::string> body = {
        R"($c$为纵筋保护层厚度(柱表面至箍筋内表面):\ 核心直径$D-2c$,\ 箍筋中心线直径$D-2c+d$\\[9pt])",
        R"(外圈筋长$l_x=\pi (D-2c+d)=\pi \times(  600-2\times 30+ 8.0)=3.1416\times       548.0=       1722.mm$\\[9pt])",
        R"(箍筋长=外圈筋长+四根0.9直径长拉筋的长度\\[9pt])",
        R"($l_x=l_x+4\times0.9\times(D-2c)=   1722.+3.6\times( 600-2\times 30)=   3666.mm$\\[9pt])",
    };
    ASSERT_GE(tex.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(tex.end() - 5, tex.end() - 1), body);
    expectTypesets(r, "fndclc");
}

// D = 600, c = 30, 8 mm at 100: As1 = 3.1416 x 64/4 = 50.27, Acor =
// 0.7854 x 540^2 = 229022.6 (D_cor = 540, "箍筋内表面"), Σl = 3.1416 x 548 +
// 3.6 x 540 = 3665.60 (the hoop's centre line outside that core; it was taken
// at 532 mm, inside it: 3615.33 and 0.00793);
// ρv = 3665.60 x 50.27/(229022.6 x 100) = 0.0080452.
TEST_F(CircularHoopTest, VolumetricRatioOfAGivenHoop) {
    REAL rho = -1.0f;
    const REAL s = 100.0f;
    auto r = runBody([&] { CALCCRSV(30, 8, 600, s, rho); });
    EXPECT_NEAR(rho, 0.0080452, 1e-7);
    ASSERT_EQ(r.brief.size(), 6u);
    EXPECT_EQ(r.brief.front(), " Dc=   600mm; 纵筋保护层厚= 30mm; 箍筋内表面Dcor= 540mm");
    EXPECT_EQ(r.brief[2], " 外圈筋长Lx=π(D-2c+d)=3.1416×( 600-2× 30+ 8.0)=       1722.mm");
    EXPECT_EQ(r.brief.back(), " dg= 8mm;As1=   50.3mm^2;CL=    3666.mm;Acor=  229023.mm^2;s=  100.0mm;ρV=  0.00805");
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
        " c为纵筋保护层厚度(柱表面至箍筋内表面): 核心直径D-2c, 箍筋中心线直径D-2c+d",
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

// Grade 1, n = 0.5, D = 600, c = 30, C30 (taken as C35's 16.7), 8 mm offered:
// λv = 0.13, ρmin = 0.13 x 16.7/270 = 0.0080407 > 0.008, so ρv = 0.0080407;
// grade 1's least hoop of GB50010-2010 table 11.4.12-2 is 10 mm (the 8 mm had
// been designed and called sufficient), so 10 mm:
// Σl = 3.1416 x 550 + 3.6 x 540 = 3671.88, dcor = 600 - 60 = 540 (within the
// hoops: c reaches their inner face; 524 took it to their outer face while
// the hoop's length took it to the inner one), Acor = 0.7854 x 540^2 =
// 229022.6; s = 78.5 x 3671.88/(229022.6 x 0.0080407) = 156.53, more than
// grade 1's 100 mm of the same table: s = 100,
// ρv = 78.5 x 3671.88/(229022.6 x 100) = 0.0125858, λv = 270 x 0.0125858/16.7
// = 0.203482; both reports say which limit governs.
TEST_F(CircularHoopTest, ConfinementOfACircularColumn) {
    ConfineIn in;
    in.fc = 14.3f;
    ConfineOut o;
    auto r = runBody([&] { o = confine(in); });
    EXPECT_EQ(o.idgout, 10);
    EXPECT_FLOAT_EQ(o.s, 100.0f);
    EXPECT_NEAR(o.rho, 0.0125858, 1e-7);
    EXPECT_NEAR(o.lambda, 0.203482, 1e-5);
    EXPECT_NEAR(o.acor, 229022.6, 0.1);
    const std::vector<std::string> brief = {
        " 1级抗震等级要求加密区的λv=0.130 相应的配箍率ρv=0.804%",
        " 再据规范11.4.17-2和11.4.17-4确定最小配箍率ρv,min= 0.0080",
        " 箍筋直径 8mm小于表11.4.12-2的最小直径(1级抗震)10mm, 取10mm",
        " c为纵筋保护层厚度(柱表面至箍筋内表面): 核心直径D-2c, 箍筋中心线直径D-2c+d",
        " 外圈筋长Lx=π(D-2c+d)=3.1416×( 600-2× 30+10.0)=       1728.mm",
        " Lx=Lx+4×0.9×(D-2c)=   1728.+3.6×( 600-2× 30)=   3672.mm",
        " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度",
        " dcor=D-2c=  600-2× 30=     540.mm",
        " 一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径): 箍筋直径10mm时s= 156.5mm>100.mm, 取s=100.mm, ρv=0.01259",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    for (const char* line : {
             R"(1级抗震,\ n=0.500的圆形柱$\lambda_{v,min}=0.13$\\[9pt])",
             R"(相应的配箍率$\rho_{min}=\lambda_vf_c/f_{yv}=0.13\times16.7/270.=0.0080$\\[9pt])",
             R"(再据规范11.4.17-2和11.4.17-4确定最小配箍率$\rho_{min}= 0.0080$\\[9pt])",
             R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=  0.0080$\\[9pt])",
             R"(箍筋直径 8mm小于表11.4.12-2的最小直径(1级抗震)10mm, 取10mm\\[9pt])",
             R"($c$为纵筋保护层厚度(柱表面至箍筋内表面):\ 核心直径$D-2c$,\ 箍筋中心线直径$D-2c+d$\\[9pt])",
             R"(外圈筋长$l_x=\pi (D-2c+d)=\pi \times(  600-2\times 30+10.0)=3.1416\times       550.0=       1728.mm$\\[9pt])",
             R"($d_{cor}=D-2c=  600-2\times 30=     540.mm$\\[9pt])",
             R"($\sum l=       3672.mm,\ )",
             R"(A_{cor}=\frac{\pi d_{cor}^2}{4}=\frac{3.1416\times 540.^2}{4}=  229023.mm^2$\\[9pt])",
             // rho_v to five places: 0.0080 would redo the spacing otherwise
             R"(箍筋直径10mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{78.5\times    3672.}{  229023.\times0.00804}= 156.5mm$\\[9pt])",
             R"(一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径):\ 箍筋直径10mm时$s= 156.5mm>100.mm$,\ 取$s=100.mm,\ \rho_v=\frac{A_s\sum l}{A_{cor}s}=\frac{ 78.5\times    3672.}{  229023.\times100.}=0.01259$\\[9pt])",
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
    // Σl = 3.1416 (540 + d) + 3.6 x 540 for the bar offered (6: 3659.31, 8:
    // 3665.60, 10: 3671.88, 12: 3678.16), Acor = 0.7854 x 540^2 = 229022.6
    const Case cases[] = {
        // 6 mm, below grade 1's least hoop (table 11.4.12-2): 10 mm at
        // s = 78.5 x 3671.88/(229022.6 x 0.0080407) = 156.53, held at 100 mm:
        // ρv = 0.0125858, λv = 270 x 0.0125858/16.7 = 0.20348 (8 mm at
        // 99.95 had been given)
        {"6 mm raised", {1, 600, 30, 0, 6, 0}, 10, 100.0f, 0.0125858f, 0.203482f, false},
        // grade 4 allows 6 mm; n 0.9: λv 0.17, ρmin = 0.17 x 16.7/270 =
        // 0.0105148; s = 28.3 x 3659.31/(229022.6 x 0.0105148) = 43.00 < 80,
        // so 8 mm at 43.00 x 50.3/28.3 = 76.43, within grade 4's 150 mm
        {"6 mm too close", {4, 600, 30, 0, 6, 0, 16.7f, 270.0f, 0.9f}, 8, 76.4342f, 0.0105148f, 0.17f, false},
        // grade 1, C40 (19.1), fyv 360, n 0.55: λv = 0.15,
        // ρmin = 0.15 x 19.1/360 = 0.0079583 < 0.008; 10 mm:
        // s = 78.5 x 3671.88/(229022.6 x 0.008) = 157.32, capped at 100:
        // ρv = 78.5 x 3671.88/(229022.6 x 100) = 0.0125858,
        // λv = 360 x 0.0125858/19.1 = 0.23722
        {"grade 1 capped", {1, 600, 30, 0, 10, 0, 19.1f, 360.0f, 0.55f}, 10, 100.0f, 0.0125858f, 0.237219f, false},
        // grade 4, n 0.3: λv = 0.06, ρmin = 0.0037 < 0.004; 8 mm:
        // s = 50.3 x 3665.60/(229022.6 x 0.004) = 201.27 > 150 (table 11.4.12-2):
        // s = 150, ρv = 50.3 x 3665.60/(229022.6 x 150) = 0.0053671,
        // λv = 270 x 0.0053671/16.7 = 0.086774
        {"grade 4 capped at 150", {4, 600, 30, 0, 8, 0, 16.7f, 270.0f, 0.3f}, 8, 150.0f, 0.0053671f, 0.0867741f,
         false},
        // grade 3, n = 0.3: λv = 0.06, ρmin = 0.00371 < 0.012 (short); 10 mm:
        // s = 78.5 x 3671.88/(229022.6 x 0.012) = 104.88 > 100: s = 100,
        // ρv = 0.0125858, λv = 270 x 0.0125858/16.7 = 0.20348
        {"short, 10 mm capped", {3, 600, 30, 0, 10, 1, 16.7f, 270.0f, 0.3f}, 10, 100.0f, 0.0125858f,
         0.203482f, true},
        // 8 mm: s = 67.09, so 10 mm at 104.70 > 100: capped without the line,
        // ρv = 78.5 x 3665.60/(229022.6 x 100) = 0.0125642
        {"short, 8 mm capped", {3, 600, 30, 0, 8, 1, 16.7f, 270.0f, 0.3f}, 10, 100.0f, 0.0125642f,
         0.203134f, false},
        // frame-supporting, grade 2: λv = 0.11 + 0.02, floor 0.015; 12 mm:
        // s = 113.1 x 3678.16/(229022.6 x 0.015) = 121.10: capped at 100,
        // ρv = 113.1 x 3678.16/(229022.6 x 100) = 0.0181642
        {"frame-supporting, 12 mm", {2, 600, 30, 20, 12, 0}, 12, 100.0f, 0.0181642f, 0.293672f, false},
        // the same with 8 mm: s = 50.3 x 3665.60/(229022.6 x 0.015) = 53.67,
        // 10 mm at 83.76: not short, and the 8 mm offer takes no cap
        {"frame-supporting, 8 mm", {2, 600, 30, 20, 8, 0}, 10, 83.7615f, 0.015f, 0.242515f, false},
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

// At every size (D 300 to 1500 by 50, every bar offered, every grade, short
// or not) the hoops PVMINC returns give GB50010-2010 11.4.17 its ratio,
// worked here on the core within the hoops (D - 2c across, c to their inner
// face) with the hoop along its centre line (D - 2c + d) and the ties of the
// layout: rho_v = A_s1 sum l / (A_cor s) at least the larger of
// lambda_v f_c / f_yv (f_c not below C35's) and the floor of 11.4.17-2/4,
// and s within table 11.4.12-2's 100 (grades 1, 2) or 150 mm.
TEST_F(CircularHoopTest, ConfinementHoldsAtEverySize) {
    const double area[] = {28.3, 50.3, 78.5, 113.1, 153.9};   // 6, 8, 10, 12, 14 mm
    const auto areaOf = [&](int32_t d) { return area[d == 6 ? 0 : d / 2 - 3]; };
    for (int32_t grade : {1, 2, 3, 4})
        for (int32_t kshort : {0, 1})
            for (int32_t D = 300; D <= 1500; D += 50)
                for (int32_t idg : {6, 8, 10, 12}) {
                    ConfineIn in{grade, D, 30, 0, idg, kshort, 19.1f, 360.0f, 0.6f};
                    ConfineOut o;
                    runBody([&] { o = confine(in); });
                    reopen();
                    SCOPED_TRACE(testing::Message() << "grade " << grade << " short " << kshort << " D " << D
                                                    << " d " << idg);
                    const double dcor = D - 60.0, acor = M_PI * dcor * dcor / 4.0;
                    const int layout = (D - 190) / 200 + 2;
                    const double ties = layout == 3 ? 2.0 : layout == 4 ? 3.6 : layout == 5 ? 5.464 : 0.0;
                    // the hoop of the bar it starts from: the one offered, or the least
                    // of table 11.4.12-2 (grade 1 10, 2 8, 3 8 but 6 below D 400, 4 6 but
                    // 8 for a short column); a bar taken up is thicker, its hoop longer
                    const int32_t least = grade == 1 ? 10 : grade == 2 ? 8 : grade == 3 ? (D < 400 ? 6 : 8)
                                                                                        : (kshort == 1 ? 8 : 6);
                    const int32_t start = std::max(idg, least);
                    const double suml = M_PI * (dcor + start) + ties * dcor;
                    const double lambda = grade == 1 ? 0.15 : grade == 2 ? 0.13 : 0.11;   // n = 0.6
                    const double floor = kshort == 1 ? (grade == 1 ? 0.015 : 0.012)
                                         : (grade == 1 ? 0.008 : grade == 2 ? 0.006 : 0.004);
                    const double need = std::max(lambda * 19.1 / 360.0, floor);
                    const double rho = areaOf(o.idgout) * suml / (acor * o.s);
                    EXPECT_GE(rho, need * (1.0 - 2e-4));
                    EXPECT_NEAR(o.rho, std::max(rho, need), 2e-4 * need);
                    EXPECT_GE(o.idgout, start);
                    EXPECT_LE(o.s, grade <= 2 || kshort == 1 ? 100.0f : 150.0f);
                    EXPECT_NEAR(o.acor, acor, 1e-4 * acor);
                }
}

// Past Table 11.4.17 (grade 1 above n 0.9, grades 2 to 4 above 1.05) the
// circle's hoops are refused as the rectangle's: D 600 grade 2 at n 1.2 had
// been given λv 0.30, grade 1 at 0.9009 λv 0.23 (each bound read 0.001 out).
TEST_F(CircularHoopTest, AxialRatioPastTheConfinementTable) {
    struct Case { int32_t grade; float n; bool past; };
    for (const Case c : {Case{2, 1.2f, true}, Case{2, 1.05f, false}, Case{1, 0.95f, true}, Case{1, 0.9f, false},
                         Case{1, 0.9009f, true}, Case{2, 1.0509f, true}, Case{3, 1.0509f, true}}) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " n " << c.n);
        ConfineIn in;
        in.grade = c.grade;
        in.n = c.n;
        in.fc = 19.1f;
        ConfineOut o;
        reopen();
        auto r = runBody([&] { o = confine(in); });
        EXPECT_EQ(std::isnan(o.s.f()), c.past);
        EXPECT_EQ(std::isnan(o.lambda.f()), c.past);
        EXPECT_EQ(hasLine(r.brief, " " + rec(Iw(1, c.grade), "级抗震, 轴压比n=", Fw(5, 3, REAL(c.n)), "超过",
                                             c.grade == 1 ? "0.90" : "1.05",
                                             ", 表11.4.17无λv值, 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级")),
                  c.past);
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        if (c.past && c.grade == 2) expectTypesets(r, "pvminc-past-table");
    }
}

// A frame-supporting circle is held to Table 11.4.16 as the rectangle is (grade
// 2: 0.70, with notes 4 and 5 at most 0.85; n 1.00 had been designed) and
// named as what it is, its λv 0.02 above the table: n 0.7, 0.15 + 0.02.
TEST_F(CircularHoopTest, FrameSupportingAxialRatio) {
    struct Case { float n; bool refused; const char* line; };
    const Case cases[] = {
        {0.70f, false, " 框支柱, 2级抗震, 轴压比n=0.700≤0.70(表11.4.16)"},
        {0.85f, false, " 框支柱, 2级抗震, 轴压比n=0.850>0.70(表11.4.16), 仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用"},
        {0.851f, true, " 框支柱, 2级抗震, 轴压比n=0.851>0.70+0.15=0.85(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级"},
        {1.00f, true, " 框支柱, 2级抗震, 轴压比n=1.000>0.70+0.15=0.85(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n);
        ConfineIn in;
        in.grade = 2;
        in.kcol = 20;
        in.n = c.n;
        reopen();
        ConfineOut o;
        auto r = runBody([&] { o = confine(in); });
        EXPECT_EQ(std::isnan(o.s.f()), c.refused);
        EXPECT_EQ(std::isnan(o.lambda.f()), c.refused);
        EXPECT_TRUE(hasLine(r.brief, c.line));
        if (c.refused) { EXPECT_EQ(r.brief.size(), 1u); }
        if (c.n == 0.70f) {
            EXPECT_TRUE(hasLine(sheetLines(r), R"(2级抗震,\ n=0.700的圆形框支柱$\lambda_{v,min}=0.15+0.02=0.17$\\[9pt])"));
        }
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
    // grade 1's least hoop, 10 mm (8 offered): s = 78.5 x 3671.88/(229022.6 x
    // 0.0103381) = 121.74, capped at grade 1's 100: ρv = 78.5 x 3671.88/(229022.6 x 100)
    EXPECT_NEAR(o.rho, 0.0125858, 1e-6);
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

// GB50010-2010 11.4.6 for the circle too: FTBH0 251680 at C30 is b h0 =
// 176000 mm2; 0.20 x 14.3 x 176000 = 503360 N at lambda 3 (V up to 592188 N),
// 0.15 x ... = 377520 N at lambda <= 2 (V up to 444141 N). V 1000 kN had been
// given 6.82 mm2/mm; now no hoops and the reason in both reports.
TEST_F(CircularHoopTest, SeismicShearSectionLimit) {
    struct Case { float lambda, v; bool holds; };
    const Case cases[] = {{3.0f, 1000000.0f, false}, {3.0f, 592000.0f, true}, {3.0f, 593000.0f, false},
                          {2.0f, 444000.0f, true},   {2.0f, 445000.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lambda " << c.lambda << " V " << c.v);
        REAL asvs = 0.0f;
        ShearIn in;
        in.A = 196350.0f;
        in.lambda = c.lambda;
        in.ftbh0 = 251680.0f;
        in.n = -1000000.0f;
        in.h0 = 400.0f;
        in.v = c.v;
        reopen();
        auto r = runBody([&] { asvs = shear(in); });
        EXPECT_EQ(std::isnan(asvs.f()), !c.holds);
        EXPECT_EQ(hasLine(r.brief, " 剪力超过截面限制条件(规范11.4.6), 截面尺寸不足, 不设计箍筋; 应加大截面或提高混凝土强度等级"),
                  !c.holds);
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        if (c.v == 1000000.0f) {
            EXPECT_TRUE(hasLine(sheetLines(r), R"($\gamma_{RE}V=0.85\times    1000000.=     850000.N>0.20\beta_cf_cbh_0=0.20\times1.00\times14.3\times  176000.=     503360.N$\\[9pt])"));
            expectTypesets(r, "calvcrce-section-limit");
        }
    }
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
    // A tension that takes the concrete's share below nil: the line gives
    // what its terms give, 108108 - 200000 = -91892, and takes nil, as the
    // rectangular column's does (it had printed "= 0.N" beside those terms).
    ShearIn hard;
    hard.n = 1.0e6f;
    r = runBody([&] { shear(hard); });
    EXPECT_TRUE(hasLine(sheetLines(r), R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 1.00+1}\times  205920.-0.2\times 1000000.=     -91892.N<0$,\ 取$V_{cN}=0$\\[9pt])"));
    EXPECT_EQ(r.brief[1], " 考虑轴压力修正后 Vcny=        0.0");
    expectTypesets(r, "calvcrce-tension-held");
    reopen();
    // 0.85 V below VcN: no hoops needed.
    ShearIn small;
    small.v = 100000.0f;
    REAL asvs = -1.0f;
    r = runBody([&] { asvs = shear(small); });
    EXPECT_FLOAT_EQ(asvs, 0.0f);
    EXPECT_EQ(r.brief.back(), " Vy=    100000. 0.85Vy-Vc,Asvy/s=    -51108.; 0.00");
}

// A negative shear under compression gave Asv/s = 0 where +V
// gave 1.2232. GB50010-2010 11.4.7 takes the shear's size: the same hoops
// either way, the negative one saying so; under tension (the 11.4.8 floor
// case, V 400 kN: 1.404) the same.
TEST_F(CircularHoopTest, NegativeShearDesignsItsSize) {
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
