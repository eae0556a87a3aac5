// Flanged shear wall in eccentric compression (WALLHM): body lines into the
// caller's reports, framed here by the harness.
#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>

#include "members/wall.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

class Wallhm : public MemberSheetTest {
protected:
    // A 200 x 3000 wall, C30, HRB400 end bars, HRB300 web bars of
    // Asw = 1000 mm2, a = a' = 200, non-seismic with gamma_0 = 1.0.
    struct In {
        REAL GAMMA0 = 1.0f;
        int32_t IB = 200, IH = 3000;
        REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f;
        int32_t ICS = 30, ISS = 400, ISW = 300, IA = 200, IAB = 200, KGRADE = 5;
        REAL ASW = 1000.0f, XM = 3000.0f, XN = 2000.0f;
    } in;
    REAL ALPHA1 = 0.0f, AS = 123.0f;
    int32_t KERR = -1;
    LibraryResult run() {
        return runBody([&] {
            WALLHM(ALPHA1, in.GAMMA0, in.IB, in.IH, in.BF, in.HF, in.BFA, in.HFA, in.ICS, in.ISS, in.ISW, in.IA,
                   in.IAB, in.KGRADE, in.ASW, 0.0f, 0.0f, in.XM, in.XN, AS, KERR);
        }, "带翼缘剪力墙配筋计算");
    }
    // The sheet's body lines of the design, and all of them.
    static std::vector<std::string> body(const LibraryResult& r) { return beforeLeastBars(sheetBody(r)); }
    static std::vector<std::string> sheetBody(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto it = std::find(ls.begin(), ls.end(), std::string("三、示意图\\\\"));
        return it == ls.end() ? ls : std::vector<std::string>(it + 1, ls.end() - 1);
    }
    // The lines of v from the n-th on.
    static std::vector<std::string> tailFrom(const std::vector<std::string>& v, std::size_t n) {
        return std::vector<std::string>(v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
    }
    // The brief report's lines of the design.
    static std::vector<std::string> design(const LibraryResult& r) { return beforeLeastBars(r.brief); }
};

// e is measured from the far bars (GB50010-2010 6.2.17-3; JGJ 3-2010
// 7.2.8-2's e_0 + h_w0 - h_w/2): the wall of WALLCM's case, 200 x 2000,
// C30, HRB400, no web bars, M 1500, N 1000, x = 1e6 / (14.3 x 200) = 349.7:
// with a = 50, a' = 150, e = 2516.7 and As = 1144.3 (990.0 from a', short);
// with a = 150, a' = 50, e = 2416.7 and As = 1144.3 (1298.6 from a').
TEST_F(Wallhm, EccentricityFromTheTensionBars) {
    struct Case { int32_t ia, iab; const char* brief; const char* sheet; };
    const Case cases[] = {
        {50, 150, " 偏心距e=    2516.7mm; e0=    1500.0 mm", R"($e=e_i+h_w/2-a_s= 1566.7+   2000/2-  50= 2516.7mm$\\[9pt])"},
        {150, 50, " 偏心距e=    2416.7mm; e0=    1500.0 mm", R"($e=e_i+h_w/2-a_s= 1566.7+   2000/2- 150= 2416.7mm$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ia);
        reopen();
        in.IH = 2000;
        in.IA = c.ia;
        in.IAB = c.iab;
        in.ASW = 0.0f;
        in.XM = 1500.0f;
        in.XN = 1000.0f;
        auto r = run();
        EXPECT_TRUE(hasLine(r.brief, c.brief));
        EXPECT_TRUE(hasLine(body(r), c.sheet));
        EXPECT_NEAR(AS, 1144.3f, 0.05f);
        EXPECT_EQ(KERR, kWallDesigned);
    }
}

// Large eccentricity, no flange: h_w0 = 2800, e = 1500 + 100 + 1500 - 200
// = 2900; x = (2e6 + 270 x 1000) / (14.3 x 200 + 1.5 x 270 x 1000 / 2800)
// = 2270000 / 3004.6 = 755.5, xi = 0.270 <= 0.518;
// Mc = 14.3 x 200 x 755.5 x (2800 - 377.8) = 5233.81 kN.m;
// Msw = 0.5 x (2800 - 1133.3)^2 x 1000 x 270 / 2800 = 133.94 kN.m;
// As = (2e6 x 2900 + 133.94e6 - 5233.81e6) / (360 x 2600) = 748.0. M_c
// and M_sw are worked in double (a REAL had printed "Mc=  5233813504.").
TEST_F(Wallhm, LargeEccentricityWithoutFlange) {
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
        " b=  200; h=   3000; h0= 2800.0mm; C30;竖向、水平筋 400、 300级",
        " 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.; h\"f=   0. mm",
        " Ac=    600000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    2900.0mm; e0=    1500.0 mm",
        " x= 755.5mm;ξ=0.270≤ξb,是大偏心受压",
        " Msw=   133942568.; Mc=  5233813331. N·mm",
        " A\"s=       748.0 mm^2",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"($e_i=e_0+e_a= 1500.0+  100.0= 1600.0mm$\\[9pt])",
        R"($e=e_i+h_w/2-a_s= 1600.0+   3000/2- 200= 2900.0mm$\\[9pt])",
        R"($x=\frac{\gamma_0N+f_{yw}A_{sw}}{\alpha_1f_cb+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])",
        R"(\indent$=\frac{1.0\times 2000000.+270.\times 1000.0}{1.00\times14.3\times  200+\frac{1.5\times270.\times 1000.0}{  2800.}}=  755.5$mm\\[9pt])",
        R"($\xi=x/h_{w0}=0.270\leq \xi_b=0.518$,\ 属于大偏心受压\\[9pt])",
        R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$\\[9pt])",
        R"(\indent$=1.00\times14.3\times  200\times  755.497\times( 2800.-0.5\times  755.497)=  5233.81kN\bullet m$\\[9pt])",
        R"(按高规式(7.2.8-9),\ \\[9pt])",
        R"($M_{sw}=0.5(h_{w0}-1.5x)^2A_{sw}f_{yw}/h_{w0}$\\[9pt])",
        R"(\indent$=0.5\times( 2800.-1.5\times  755.5)^2\times 1000.0\times270./  2800.=   133.94kN\bullet m$\\[9pt])",
        R"(按高规式(7.2.8-2),\ \\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_0Ne+M_{sw}-M_c}{f^,_y(h_{w0}-a^,_s)}$\\[9pt])",
        R"(\indent$=\frac{1.0\times 2000000.\times 2900.0- 5233813331.+   133942568.}{360.\times(2800.-200)}=  748.0mm^2$\\[9pt])",
    }));
    EXPECT_NEAR(AS, 748.0, 0.05);
    EXPECT_FLOAT_EQ(ALPHA1, 1.0f);
    expectTypesets(r, "wallhm-large");
}

// A compressed end narrower than the web (b'f = 150 < b = 200, h'f = 200)
// is the section's own shape (GB50010-2010 6.2.18): the zone is first a
// rectangle 150 wide, x = 2270000 / (14.3 x 150 + 144.6) = 991.4 > h'f, so
// the web takes it with what the end lacks, Nf = 14.3 x (150 - 200) x 200 =
// -143000: x = (2270000 + 143000) / 3004.6 = 803.1;
//   Mc = 14.3 x 200 x 803.1 x (2800 - 401.5) - 14.3 x 50 x 200 x 2700
//      = 5508.86e6 - 386.10e6 = 5122.76e6, Msw = 0.5 x 1595.4^2 x 270000 /
//      2800 = 122.71e6;
//   As = (2e6 x 2900 + 122.71e6 - 5122.76e6) / (360 x 2600) = 854.6.
// x over the whole web (755.5) had left the force unbalanced (1160.5).
TEST_F(Wallhm, CompressedEndNarrowerThanTheWeb) {
    in.BFA = 150.0f;
    in.HFA = 200.0f;
    auto r = run();
    ASSERT_EQ(design(r).size(), 8u);
    EXPECT_EQ(design(r)[4], " α1×Fc(Bf-B)Hf=  -143000.");
    EXPECT_EQ(design(r)[5], " x= 803.1mm;ξ=0.287≤ξb,是大偏心受压");
    EXPECT_EQ(design(r)[6], " Msw=   122714374.; Mc=  5122763815. N·mm");
    EXPECT_EQ(design(r)[7], " A\"s=       854.6 mm^2");
    const auto b = body(r);
    EXPECT_TRUE(hasLine(b, R"(\indent$=\frac{1.0\times 2000000.+270.\times 1000.0}{1.00\times14.3\times 150.+1.5\times\frac{270.\times 1000.0}{  2800.}}=  991.4$mm\\[9pt])"));
    // what the end lacks is added back, not "--143000.0"
    EXPECT_TRUE(hasLine(b, R"(\indent$=\frac{1.0\times 2000000.+270.\times 1000.0+ 143000.0}{1.00\times14.3\times  200+1.5\times\frac{270.\times 1000.0}{  2800.}}=  803.1mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"(\indent$=   5508863794.+   -386099979.=  5122.76kN\bullet m$\\[9pt])"));
    EXPECT_NEAR(AS, 854.6, 0.05);
}

// The compression flange. 600 x 200, N = 3000, M = 6000, non-seismic:
// x over b'f = 3270000 / (8580 + 144.6) = 374.8 > h'f, so again over the
// web less Nf = 14.3 x 400 x 200 = 1144000: x = 2126000 / 3004.6 = 707.6;
// Mc = 14.3 x 200 x 2800^2 x 0.2527 x (1 - 0.1264) + 14.3 x 400 x 200 x
// 2700 = 4950.29e6 + 3088.80e6; Msw = 145.75e6; e = 3400;
// As = (3e6 x 3400 + 145.75e6 - 8039.09e6) / 936000 = 2464.4.
// 1000 x 300, N = 3000, M = 9000, seismic: x = (2550000 + 270000) /
// (14300 + 144.6) = 195.2 <= h'f, and below 2a' = 400: the compression bars
// fall short of yield, and A_s comes from the moments about them
// (GB50010-2010 6.2.14): e' = 3100.0 - 1500 + 200 = 1800.0, the web bars
// past 1.5x at x = 2a' in tension, M'_sw = (2800 - 600)(2800 + 200) / 5600
// x 270 x 1000 = 318.21 kN.m; As = (2550000 x 1800.0 - 318.21e6) / 936000
// = 4563.9. The moments about the far bars had given 4250.7.
TEST_F(Wallhm, FlangeInAndOutOfTheCompressionZone) {
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    in.XM = 6000.0f;
    in.XN = 3000.0f;
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
        " b=  200; h=   3000; h0= 2800.0mm; C30;竖向、水平筋 400、 300级",
        " 翼缘尺寸bf=    0.; hf=   0.; b\"f=  600.; h\"f= 200. mm",
        " Ac=    680000.mm^2; 截面等效Be=   181.mm",
        " 偏心距e=    3400.0mm; e0=    2000.0 mm",
        " α1×Fc(Bf-B)Hf=  1144000.",
        " x= 707.6mm;ξ=0.253≤ξb,是大偏心受压",
        " Msw=   145745894.; Mc=  8039092951. N·mm",
        " A\"s=      2464.4 mm^2",
    }));
    const std::vector<std::string> sheet = {
        R"($x=\frac{\gamma_0N+f_{yw}A_{sw}}{\alpha_1f_cb^,_f+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])",
        R"(\indent$=\frac{1.0\times 3000000.+270.\times 1000.0}{1.00\times14.3\times 600.+1.5\times\frac{270.\times 1000.0}{  2800.}}=  374.8$mm\\[9pt])",
        R"($x>h^,_f$,\ 重新计算$x$\\[9pt])",
        R"($x=\frac{\gamma_0N+f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b_w)h^,_f}{\alpha_1f_cb_w+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])",
        R"(\indent$=\frac{1.0\times 3000000.+270.\times 1000.0-1144000.0}{1.00\times14.3\times  200+1.5\times\frac{270.\times 1000.0}{  2800.}}=  707.6mm$\\[9pt])",
        R"($\xi=x/h_{w0}=0.253\leq \xi_b=0.518$,\ 属于大偏心受压\\[9pt])",
        R"(按高规式(7.2.8-4),\ \\[9pt])",
        R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)+\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)$\\[9pt])",
        R"(\indent$=1.00\times14.3\times  200\times  707.57166\times( 2800.-0.5\times  707.57166)$\\[9pt])",
        R"(\indent$+1.00\times14.3\times( 600.- 200)\times  200.0\times( 2800.-0.5\times  200.0)$\\[9pt])",
        R"(\indent$=   4950293116.+   3088799835.=  8039.09kN\bullet m$\\[9pt])",
    };
    auto b = body(r);
    ASSERT_GE(b.size(), 2 + sheet.size());
    EXPECT_EQ(std::vector<std::string>(b.begin() + 2, b.begin() + 2 + sheet.size()), sheet);
    EXPECT_EQ(b.back(), R"(\indent$=\frac{1.0\times 3000000.\times 3400.0- 8039092951.+   145745894.}{360.\times(2800.-200)}= 2464.4mm^2$\\[9pt])");
    expectTypesets(r, "wallhm-flange");

    reopen();
    in.BFA = 1000.0f;
    in.HFA = 300.0f;
    in.XM = 9000.0f;
    in.KGRADE = 4;
    r = run();
    EXPECT_EQ(tailFrom(design(r), 4), (std::vector<std::string>{
        " α1×Fc(Bf-B)Hf=  3432000.",
        " x= 195.2mm<2a\"= 400mm;ξ=0.070≤ξb,是大偏心受压",
        " A\"s=      4563.9 mm^2",
    }));
    b = body(r);
    EXPECT_EQ(std::vector<std::string>(b.begin() + 2, b.end()), (std::vector<std::string>{
        R"($x=\frac{\gamma_{RE}N+f_{yw}A_{sw}}{\alpha_1f_cb^,_f+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])",
        R"(\indent$=\frac{0.85\times 3000000.+270.\times 1000.0}{1.00\times14.3\times1000.+1.5\times\frac{270.\times 1000.0}{  2800.}}=  195.2$mm\\[9pt])",
        R"($\xi=x/h_{w0}=0.070\leq \xi_b=0.518$,\ 属于大偏心受压\\[9pt])",
        R"($x= 195.2mm<2a^,_s= 400mm$,\ 受压钢筋未屈服,\ 对受压钢筋合力点取矩(第6.2.14条),\ 分布筋按$x=2a^,_s$\\[9pt])",
        R"($e^,=e_i-h_w/2+a^,_s= 3100.0-   3000/2+ 200= 1800.0mm$\\[9pt])",
        R"($M^,_{sw}=\frac{(h_{w0}-3a^,_s)(h_{w0}+a^,_s)}{2h_{w0}}f_{yw}A_{sw}$\\[9pt])",
        R"(\indent$=\frac{( 2800.-3\times 200)\times( 2800.+ 200)}{2\times 2800.}\times270.\times 1000.0=   318.21kN\bullet m$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_{RE}Ne^,-M^,_{sw}}{f_y(h_{w0}-a^,_s)}=\frac{0.85\times 3000000.\times 1800.0-  318214286.}{360.\times( 2800.- 200)}= 4563.9mm^2$\\[9pt])",
    }));
    EXPECT_NEAR(AS, 4563.9, 0.05);
    expectTypesets(r, "wallhm-short-of-yield");
}

// Small eccentricity, no flange (M = 1000, N = 9000): e = 111.1 + 100 +
// 1300 = 1511.1; x = 9270000 / 3004.6 = 3085.2, xi = 1.102 > 0.518;
// xi = (9e6 - 0.518 x 14.3 x 200 x 2800) / (14.3 x 200 x 2800 + (9e6 x
// 1511.1 - 0.43 x 14.3 x 200 x 2800^2) / (0.282 x 2600)) + 0.518
//    = 4851856 / (8008000 + 5398700) + 0.518 = 0.880;
// As = (9e6 x 1511.1 - 14.3 x 200 x 2800^2 x 0.880 x 0.560) / (360 x 2600)
//    = 2724.8, from e = 1511.1 as printed (2724.9 from 1511.11). No brief
//    line gives As.
TEST_F(Wallhm, SmallEccentricityWithoutFlange) {
    in.XM = 1000.0f;
    in.XN = 9000.0f;
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
        " b=  200; h=   3000; h0= 2800.0mm; C30;竖向、水平筋 400、 300级",
        " 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.; h\"f=   0. mm",
        " Ac=    600000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    1511.1mm; e0=     111.1 mm",
        " ξ=1.102＞ξb,是小偏心受压",
        " FZ=       4851856.0",
        " ξ=           0.880",
    }));
    const auto b = body(r);
    ASSERT_EQ(b.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(b.begin() + 4, b.end()), (std::vector<std::string>{
        R"($\xi=x/h_{w0}>\xi_b=0.518$,\ 是小偏心受压\\[9pt])",
        R"($\xi=\frac{\gamma_0N-\xi_b\alpha_1f_cb_wh_{w0}}{\frac{\gamma_0Ne-0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_0-a^,)}+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])",
        R"($=\frac{1.0\times    9000000.-0.518\times1.00\times14.3\times  200\times 2800.}{\frac{1.0\times 9000000.\times1511.1-0.43\times1.00\times14.3\times 200\times 2800^2}{(0.80-0.518)\times(  2800-200)}+1.00\times14.3\times 200\times  2800}+0.518$\\[9pt])",
        R"($=0.880$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_0Ne-\alpha_1f_cb_wh^2_{w0}\xi(1-0.5\xi)}{f^,_y(h_{w0}-a^,)}$\\[9pt])",
        R"($=\frac{1.0\times 9000000.\times 1511.1-1.00\times14.3\times  200\times 2800.^2\times0.8799\times(1-0.5\times0.8799)}{360.\times( 2800.-200)}$\\[9pt])",
        R"($= 2724.8mm^2$\\[9pt])",
    }));
    EXPECT_NEAR(AS, 2724.8, 0.05);
    expectTypesets(r, "wallhm-small");
}

// With the tension bars at a = 100 and the compression bars at a' = 200 the
// lever arm of both the xi formula and As is h_w0 - a' = 2700 (GB50010-2010
// 6.2.17-8), and e is taken from the tension bars, e = 211.1 + 1500 - 100 =
// 1611.1: xi = 4703708 / (4157282000 / 761.4 + 8294000) + 0.518 = 0.860,
// As = (9e6 x 1611.1 - 2860 x 2900^2 x 0.860 x 0.570) / (360 x 2700) =
// 2787.4. e from a' (1511.1) had given 1762.9, 37 per cent short.
TEST_F(Wallhm, SmallEccentricityLeverArmEndsAtTheCompressionBars) {
    in.IA = 100;
    in.XM = 1000.0f;
    in.XN = 9000.0f;
    auto r = run();
    EXPECT_EQ(design(r).back(), " ξ=           0.860");
    const auto b = body(r);
    ASSERT_EQ(b.size(), 11u);
    EXPECT_NE(b[6].find(R"({(0.80-0.518)\times(  2900-200)})"), std::string::npos) << b[6];
    EXPECT_EQ(b[9], R"($=\frac{1.0\times 9000000.\times 1611.1-1.00\times14.3\times  200\times 2900.^2\times0.860\times(1-0.5\times0.860)}{360.\times( 2900.-200)}$\\[9pt])");
    EXPECT_EQ(b[10], R"($= 2787.4mm^2$\\[9pt])");
    EXPECT_NEAR(AS, 2787.4, 0.05);
}

// Small eccentricity with a 600 x 200 compression flange, seismic (N =
// 12000, M = 1000): e = 83.3 + 100 + 1300 = 1483.3, F = 1144000;
// D1 = (10.2e6 x 1483.3 - 1144000 x 2700 - 0.43 x 14.3 x 200 x 2800^2)
//      / (0.282 x 2600) = 3272270 from e as printed (3272734 from 1483.33
//      had printed beside 1483.3, a line that did not redo);
// xi = (10.2e6 - 1144000 - 4148144) / (3272270 + 8008000) + 0.518 = 0.953;
// As = (10.2e6 x 1483.3 - 14.3 x [200 x 0.953 x 0.5235 x 2800^2 + 400 x 200
//      x 2700]) / (360 x 2600) = 912.8. The gap after the last scriptsize
// block is a \vspace: two line breaks there stop LaTeX with an error.
// Out of the plane of bending as an axial member (GB50010-2010 6.2.17,
// phi = 1), A = 200 x 3000 + 400 x 200 = 680000:
// 0.9 (14.3 x 680000 + 360 x 2 x 912.8 + 270 x 1000) = 9586.1 kN < 10200 kN;
// As = (10.2e6 / 0.9 - 14.3 x 680000 - 270 x 1000) / 720 = 1860.2.
TEST_F(Wallhm, SmallEccentricityWithFlange) {
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    in.XM = 1000.0f;
    in.XN = 12000.0f;
    in.KGRADE = 4;
    auto r = run();
    EXPECT_EQ(tailFrom(design(r), 3), (std::vector<std::string>{
        " 偏心距e=    1483.3mm; e0=      83.3 mm",
        " α1×Fc(Bf-B)Hf=  1144000.",
        " ξ=1.109＞ξb,是小偏心受压",
        " FZ=       6051856.0",
        " ξ=           0.953",
    }));
    const auto b = body(r);
    ASSERT_EQ(b.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(b.begin() + 11, b.end()), (std::vector<std::string>{
        R"(\begin{scriptsize})",
        R"($=\frac{0.85\times   12000000.\times 1483.3-1.00\times14.3\times[( 600.- 200)\times 200.0\times(2800.- 100.0)+0.43\times 200\times2800.^2]}{(0.80-0.518)\times(2800.-200)}$\\[9pt])",
        R"(\end{scriptsize})",
        R"($=       3272270.$\\[9pt])",
        R"(\begin{small})",
        R"($\xi=\frac{0.85\times   12000000.-1.00\times14.3\times( 600.-  200)\times 200.-0.518\times1.00\times14.3\times  200\times2800.}{ 3272270.+1.00\times14.3\times  200\times2800.}$\\[9pt])",
        R"(\end{small})",
        R"(\indent$+0.518=0.953$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-\alpha_1f_c[\xi(1-0.5\xi)b_wh^2_{w0}+(b^,_f-b_w)h^,_f(h_0-0.5h^,_f)]}{f^,_y(h_{w0}-a^,)}$\\[9pt])",
        R"(\begin{scriptsize})",
        R"($=\frac{0.85\times12000000.\times 1483.3-1.00\times14.3\times[0.953\times(1-0.5\times0.953)\times  200\times 2800.^2+( 600.-  200)\times 200.\times(2800.-0.5\times 200.)]}{360.\times( 2800.-200)}$\\[9pt])",
        R"(\end{scriptsize}\vspace{18pt})",
        R"($=  912.8mm^2$\\[9pt])",
    }));
    EXPECT_EQ(b[8], R"($\xi=\frac{\gamma_{RE}N-\alpha_1f_c(b^,_f-b_w)h^,_f-\xi_b\alpha_1f_cb_wh_{w0}}{\frac{\gamma_{RE}Ne-\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)-0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_0-a^,)}+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])");
    EXPECT_NEAR(AS, 1860.2, 0.05);
    EXPECT_EQ(KERR, kWallAxialGoverns);
    expectTypesets(r, "wallhm-small-flange");
}

// b'f wider than the web but no flange thickness takes the flanged form
// with F = 0: the same xi and As as the plain wall.
TEST_F(Wallhm, FlangedFormWithoutThicknessMatchesThePlainWall) {
    in.XM = 1000.0f;
    in.XN = 9000.0f;
    auto plain = run();
    const REAL plainAs = AS;
    reopen();
    in.BFA = 600.0f;
    auto flanged = run();
    EXPECT_EQ(flanged.brief.back(), plain.brief.back());
    EXPECT_TRUE(hasLine(body(flanged), R"(分母第1项为：\\[9pt])"));
    EXPECT_FLOAT_EQ(AS, plainAs);
}

// A flange of 1 mm or less is no flange: no flange force (nothing left from
// an earlier wall), x again over the web, and Mc of the web alone.
TEST_F(Wallhm, FlangeOfOneMillimetreIsNoFlange) {
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    run();
    reopen();
    in.HFA = 1.0f;
    auto r = run();
    ASSERT_EQ(design(r).size(), 7u);
    EXPECT_EQ(design(r)[4], " x= 755.5mm;ξ=0.270≤ξb,是大偏心受压");
    EXPECT_EQ(design(r)[6], " A\"s=       748.0 mm^2");
    const auto b = body(r);
    EXPECT_TRUE(hasLine(b, R"(\indent$=\frac{1.0\times 2000000.+270.\times 1000.0-      0.0}{1.00\times14.3\times  200+1.5\times\frac{270.\times 1000.0}{  2800.}}=  755.5mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$\\[9pt])"));
}

// A negative web-bar area gave a negative Msw, worked on as a design; it is
// refused now, in seismic and non-seismic design alike, and no area that is
// not one can make Msw negative.
TEST_F(Wallhm, NegativeWebAreaIsRefused) {
    for (const int32_t grade : {5, 2}) {
        SCOPED_TRACE(grade);
        reopen();
        in.ASW = -1000.0f;
        in.KGRADE = grade;
        auto r = run();
        EXPECT_EQ(r.brief, std::vector<std::string>{" 分布筋面积Asw=-1000超出适用范围(不应小于0), WALLHM未计算"});
        EXPECT_EQ(sheetBody(r),
                  std::vector<std::string>{R"(分布筋面积$A_{sw}=-1000$超出适用范围(不应小于$0$),\ WALLHM未计算\\[9pt])"});
        EXPECT_EQ(AS, 0.0f);
        EXPECT_EQ(KERR, kWallRefused);
    }
}

// A wall without axial compression is outside this design: N = 0 made the
// eccentricity infinite, tension (N = -500) went through the compression
// formulas. Both stop after the section's lines with the reason, As 0 and KERR 1.
TEST_F(Wallhm, NoAxialCompressionIsNoDesign) {
    for (const float n : {0.0f, -500.0f}) {
        SCOPED_TRACE(n);
        reopen();
        in.XN = n;
        AS = 123.0f;
        auto r = run();
        const std::string value = n == 0.0f ? "       0.0" : "    -500.0";
        EXPECT_EQ(design(r), (std::vector<std::string>{
                               " b=  200; h=   3000; h0= 2800.0mm; C30;竖向、水平筋 400、 300级",
                               " 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.; h\"f=   0. mm",
                               " Ac=    600000.mm^2; 截面等效Be=   200.mm",
                               " N=" + value + "kN,不是偏心受压,未求出A\"s",
                           }));
        EXPECT_EQ(body(r), std::vector<std::string>{"$N=" + value + R"(kN$,\ 不是偏心受压,\ 未求出$A^,_s$\\[9pt])"});
        EXPECT_EQ(AS, 0.0f);
    EXPECT_EQ(KERR, kWallRefused);
    }
}

// Without h_w0 (a = h) xi was not a number, and a steel code without xi_b
// gave none either, both printed as NaN. Both are refused before anything is
// worked, named on both reports, As 0 with KERR 1, not the caller's value.
TEST_F(Wallhm, SectionAndSteelCodeOutsideTheirRange) {
    struct Case { int32_t ia, iss; const char* brief; };
    const Case cases[] = {
        {3000, 400, " h-a-a'=3000-3000-200=-200超出适用范围(应大于0), WALLHM未计算"},
        {200, 450, " 端部纵筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brief);
        reopen();
        in.IA = c.ia;
        in.ISS = c.iss;
        AS = 123.0f;
        auto r = run();
        EXPECT_EQ(r.brief, std::vector<std::string>{c.brief});
        EXPECT_EQ(AS, 0.0f);
        EXPECT_EQ(KERR, kWallRefused);
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// A negative need and no compression, each with its GB value and clause:
//  - a negative need is no result: 300 x 4000, a = a' = 250, C60, HRB500
//      end bars, A_sw = 4200 of HRB400, grade 1, N 16000, M 12000:
//      x = 1739.1, M_c = 40500.12 kN.m, M_sw = 262.65 kN.m, and
//      As = (0.85 x 16e6 x 2633.3 + 262.65e6 - 40500.12e6) / (435 x 3500)
//      = -2905.8, which was printed and returned; GB50010-2010 Table
//      11.7.19, grade 1: 0.008 x 300 x 400 = 960.0 (6 bars of 14: 923.4).
//  - N = 0: As was NaN; now 0 with KERR 1.
TEST_F(Wallhm, NegativeNeedAndNoCompression) {
    struct Case { const char* id; float xn; float as; int32_t kerr; };
    const Case cases[] = {{"negative need", 16000.0f, 960.0f, kWallLeastGoverns},
                              {"no compression", 0.0f, 0.0f, kWallRefused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        reopen();
        in = {1.0f, 300, 4000, 0.0f, 0.0f, 0.0f, 0.0f, 60, 500, 400, 250, 250, 1, 4200.0f, 12000.0f, c.xn};
        auto r = run();
        EXPECT_NEAR(AS, c.as, 0.05);
        EXPECT_EQ(KERR, c.kerr);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        if (c.kerr == kWallLeastGoverns) {
            EXPECT_EQ(r.brief.back(), " 计算不需配筋,最小配筋控制,取A\"s=  960.0 mm^2");
        }
    }
}

// A need of none or less is said so and the least end bars follow, on every
// road of the design: no area below nothing stands in either report (the
// large eccentricity printed "A"s= -2060.3" before "计算不需配筋"). The
// wall of the report, 200 x 2000, a = a' = 200, C30, grade 2 (0.85 N),
// A_sw = 1000 mm2 of HRB300:
//  - large, flanges 600 x 200 at both ends, M 1000, N 3000: x = 543.3 > h'f,
//    0.85 x 3e6 x 1200.0 + 72.78e6 - (2374.71e6 + 1944.80e6) = -1186.7e6;
//  - small, no flange, M 1, N 5000, within the approximation (xi = 0.871):
//    0.85 x 5e6 x 866.9 = 3684.3e6 < 14.3 x 200 x 1800^2 x 0.871 x 0.5645
//    = 4556e6;
//  - small, compression flange 600 x 200, M 1, N 8000 (xi = 1.108):
//    0.85 x 8e6 x 866.8 = 5894.2e6 < 14.3 x (200 x 1800^2 x 1.108 x 0.446
//    + 400 x 200 x 1700) = 6524e6;
//  - small, the same flange, M 1, N 5000, outside the approximation: the
//    concrete and the flange carry 0.85 N at x = 1086.0, where 3684.2e6 -
//    3904.2e6 - 1944.8e6 < 0.
// Each is 6 bars of 12 by Table 11.7.19 (678.6 mm2).
TEST_F(Wallhm, NeedOfNoneSaysSoBeforeTheLeastBars) {
    struct Case {
        const char* road;
        float bf, hf, bfa, hfa, m, n;
        const char* areaLine;
    };
    const Case cases[] = {
        {"large", 600.0f, 200.0f, 600.0f, 200.0f, 1000.0f, 3000.0f,
         R"(\indent$=\frac{0.85\times 3000000.\times 1200.0+    72780042.-  4319514361.}{360.\times( 1800.-200)}\leq0$\\[9pt])"},
        {"small, plain", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 5000.0f, R"($\leq0$\\[9pt])"},
        {"small, flanged", 0.0f, 0.0f, 600.0f, 200.0f, 1.0f, 8000.0f, R"($\leq0$\\[9pt])"},
        {"small, solved", 0.0f, 0.0f, 600.0f, 200.0f, 1.0f, 5000.0f,
         R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_f}{f^,_y(h_{w0}-a^,)}=\frac{0.85\times 5000000.\times  866.9- 3904218688.- 1944800000.}{360.\times( 1800.- 200)}\leq0$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        reopen();
        in.IH = 2000;
        in.BF = c.bf;
        in.HF = c.hf;
        in.BFA = c.bfa;
        in.HFA = c.hfa;
        in.KGRADE = 2;
        in.XM = c.m;
        in.XN = c.n;
        auto r = run();
        EXPECT_EQ(body(r).back(), c.areaLine);
        for (const auto& l : r.brief) EXPECT_NE(l.rfind(" A\"s=", 0), 0u) << l;
        const std::regex negativeArea(R"(=\s*-[0-9.]+\s*mm\^2)");
        for (const auto& l : sheetBody(r)) EXPECT_FALSE(std::regex_search(l, negativeArea)) << l;
        EXPECT_EQ(lineStarting(r.brief, " 计算不需配筋"), " 计算不需配筋,最小配筋控制,取A\"s=  678.6 mm^2");
        EXPECT_TRUE(hasLine(sheetBody(r), R"(计算不需配筋,\ 最小配筋控制,\ 取$A_s=A^,_s=  678.6mm^2$\\[9pt])"));
        EXPECT_NEAR(AS, 678.6, 0.05);
        EXPECT_EQ(KERR, kWallLeastGoverns);
        if (c.road[0] == 'l') expectTypesets(r, "wallhm-none-needed");
    }
}

// Either sign of M gives the same design (symmetric bars, b'f named by the
// compressed end), large and small eccentricity alike.
TEST_F(Wallhm, MomentOfEitherSignGivesTheSameDesign) {
    for (float m : {300.0f, 3000.0f}) {
        SCOPED_TRACE(m);
        expectSameDesignForEitherSign([&] { reopen(); return run(); }, in.XM, AS, m);
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 6.2.17-8 gives the small eccentricity's xi only for a
// positive denominator and xi_b < xi <= h/h_w0; outside it the force and the
// moment balance (6.2.17-1, -2 with sigma_s of 6.2.8-3, x at most h) are
// solved together. The wall of the report: 200 x 2000, compression flange
// 600 x 200, a = a' = 200 (h/h_w0 = 1.111), C30, grade 2 (0.85 N), M 1 kN.m:
//   N 5000: e = 0.2 + 66.7 + 800 = 866.9; F = 14.3 x 400 x 200 = 1144000;
//     D1 = (4.25e6 x 866.9 - 1144000 x 1700 - 0.43 x 14.3 x 200 x 1800^2)
//        / (0.282 x 1600) = -4975994, the denominator 5148000 - 4975994 =
//        172006 near its zero: xi = 439336 / 172006 + 0.518 = 3.07, and
//        A_s = 29515.8 per end from xi(1 - 0.5 xi) = -1.64.
//     The concrete and the flange alone carry 0.85 N at
//        x = (4.25e6 - 1144000) / (14.3 x 200) = 1086.0 (xi 0.603), where
//        M_c + M_f = 14.3 x 200 x 1086.0 x (1800 - 543.0) + 1144000 x 1700
//        = 3904.2e6 + 1944.8e6 = 5849.0e6 >= 0.85 N e = 3684.2e6: no bars by
//        calculation, the least bars of Table 11.7.19 (6 of 12, 678.6).
//   N 7750: xi = 1.114, past h/h_w0 (solved: x = 1903.3, none needed);
//   N 8000: xi = 1.108, within it (the approximation: A_s = -1094.0).
TEST_F(Wallhm, SmallEccentricityXiHeldWithinItsRange) {
    struct Case { float m, n; const char* xi; bool solved; float as; int32_t kerr; };
    const Case cases[] = {
        {1.0f, 5000.0f, " ξ=           3.068", true, 678.6f, kWallLeastGoverns},
        {300.0f, 5000.0f, " ξ=           1.115", true, 678.6f, kWallLeastGoverns},
        {600.0f, 5000.0f, " ξ=           0.856", false, 678.6f, kWallLeastGoverns},
        {1.0f, 7750.0f, " ξ=           1.114", true, 678.6f, kWallLeastGoverns},
        {1.0f, 8000.0f, " ξ=           1.108", false, 678.6f, kWallLeastGoverns},
        {2000.0f, 8000.0f, " ξ=           0.856", false, 1929.2f, kWallDesigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xi);
        reopen();
        in.IH = 2000;
        in.BFA = 600.0f;
        in.HFA = 200.0f;
        in.KGRADE = 2;
        in.XM = c.m;
        in.XN = c.n;
        auto r = run();
        EXPECT_TRUE(hasLine(r.brief, c.xi));
        const bool solved = std::any_of(r.brief.begin(), r.brief.end(), [](const std::string& l) {
            return l.find("近似公式不适用") != std::string::npos;
        });
        EXPECT_EQ(solved, c.solved);
        EXPECT_NEAR(AS, c.as, 0.05);
        EXPECT_EQ(KERR, c.kerr);
        if (c.m == 1.0f && c.n == 5000.0f) {
            EXPECT_EQ(tailFrom(design(r), 9), (std::vector<std::string>{
                " ξ=  3.068不在ξb<ξ≤h/hw0=1.111之内,近似公式不适用",
                " 不计As迭代 17次: x= 1086.0mm; ξ= 0.603",
                " σs=  251.1; Mc=  3904.22 kN-m",
            }));
            EXPECT_EQ(lineStarting(r.brief, " 计算不需配筋"), " 计算不需配筋,最小配筋控制,取A\"s=  678.6 mm^2");
            const auto b = body(r);
            EXPECT_TRUE(hasLine(b, R"(不计$A_s$时由式(6.2.17-1)迭代 17次:\ $\xi= 0.603,\ x= 1086.0mm$\\[9pt])"));
            EXPECT_TRUE(hasLine(b, R"($\sigma_s=360.\times\frac{ 0.6033-0.80}{0.518-0.80}=  251.1N/mm^2$\\[9pt])"));
            expectTypesets(r, "wallhm-small-solved");
        }
    }
}

// More load never needs less steel: the flanged wall above, through both
// eccentricities and both sides of the approximation's range, with M
// growing at each N, and M and N growing together at each e_0 (at a fixed M
// a larger N needs less steel in large eccentricity, as it should).
TEST_F(Wallhm, MoreLoadNeverNeedsLessSteel) {
    const auto design = [&](double m, double n) {
        reopen();
        in.IH = 2000;
        in.BFA = 600.0f;
        in.HFA = 200.0f;
        in.KGRADE = 2;
        in.XM = static_cast<float>(m);
        in.XN = static_cast<float>(n);
        run();
        return static_cast<double>(AS);
    };
    for (double n = 2000.0; n <= 14000.0; n += 2000.0) {
        double last = 0.0;
        for (double m = 1.0; m <= 3001.0; m += 250.0) {
            const double as = design(m, n);
            EXPECT_GE(as, last - 0.05) << "N " << n << " M " << m;
            last = as;
        }
    }
    for (const double e0 : {0.0002, 0.05, 0.1, 0.2, 0.4, 0.8}) {
        double last = 0.0;
        for (double n = 1000.0; n <= 16000.0; n += 500.0) {
            const double as = design(e0 * n, n);
            EXPECT_GE(as, last - 0.05) << "e0 " << e0 << " N " << n;
            last = as;
        }
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// JGJ 3-2010 7.2.8's web bars as placed: A_sw spread evenly over h_w0 from
// the compressed face, each of 4000 slices past 1.5x yielding in tension and
// none within it; their tension and its moment about the line at depth
// ABOUT (positive where it resists, as the far bars' own does about a').
struct WebTension {
    double t = 0.0, m = 0.0;
};
WebTension webTension(double x, double hw0, double fyw, double asw, double about) {
    WebTension w;
    const int k = 4000;
    for (int i = 0; i < k; ++i) {
        const double y = (i + 0.5) * hw0 / k;
        if (y <= 1.5 * x) continue;
        w.t += fyw * asw / k;
        w.m += fyw * asw / k * (y - about);
    }
    return w;
}

// The flanged wall's web bars carry no more than they can: each design of
// large eccentricity redone by equilibrium with its bars as placed, the
// compression depth from the forces, then the moments about the far bars
// (x >= 2a') or about the near bars with the web bars at x = 2a' (x < 2a'),
// on both sides of x = 2a'; and, on every road, never fewer bars than the
// wall without web bars less f_yw A_sw / f_y.
TEST_F(Wallhm, WebBarsCarryNoMoreThanTheyCan) {
    const double fc = 14.3, fy = 360.0, fyw = 270.0, b = 200.0, h = 3000.0, hw0 = 2800.0, a = 200.0;
    int checked[2] = {0, 0};
    for (const float asw : {10.0f, 1000.0f, 4000.0f})
        for (const float n : {300.0f, 600.0f, 900.0f, 1200.0f, 2000.0f, 4000.0f, 9000.0f})
            for (const float m : {500.0f, 3000.0f}) {
                SCOPED_TRACE(testing::Message() << "A_sw " << asw << " N " << n << " M " << m);
                reopen();
                in.ASW = 0.0f;
                in.XM = m;
                in.XN = n;
                run();
                const double bare = AS;
                const int32_t bareKerr = KERR;
                reopen();
                in.ASW = asw;
                const LibraryResult r = run();
                if (bareKerr == kWallDesigned && KERR == kWallDesigned) {
                    EXPECT_GE(AS, bare - fyw * asw / fy - 0.05);
                }
                const std::string xLine = lineStarting(r.brief, " x=");
                if (KERR != kWallDesigned || xLine.empty()) continue;
                const double gn = 1000.0 * n, ei = 1e6 * m / gn + 100.0;
                double lo = 0.0, hi = hw0;
                for (int i = 0; i < 100; ++i) {
                    const double x = 0.5 * (lo + hi);
                    (fc * b * x - webTension(x, hw0, fyw, asw, hw0).t < gn ? lo : hi) = x;
                }
                const double x = hi;
                if (xLine.find("<2a") != std::string::npos) {
                    EXPECT_LT(x, 2.0 * a + 0.5);
                    const WebTension w = webTension(2.0 * a, hw0, fyw, asw, a);
                    EXPECT_NEAR(fy * AS * (hw0 - a) + w.m, gn * (ei - h / 2.0 + a), 2e-4 * gn * ei);
                    ++checked[0];
                } else {
                    EXPECT_GE(x, 2.0 * a - 0.5);
                    const WebTension w = webTension(x, hw0, fyw, asw, hw0);
                    const double moment = fc * b * x * (hw0 - 0.5 * x) + fy * AS * (hw0 - a) + w.m;
                    EXPECT_NEAR(moment, gn * (ei + h / 2.0 - a), 2e-4 * gn * (ei + h / 2.0));
                    ++checked[1];
                }
            }
    EXPECT_GT(checked[0], 3);
    EXPECT_GT(checked[1], 3);
}

// A small eccentricity (JGJ 3-2010 7.2.8's web bars in tension pushed the
// zone past xi_b) whose section without them already carries more than
// gamma N at xi_b is no small eccentricity: the depth is the force
// balance's, with both bars at yield, and A_s the moment balance's at it.
// It had been held at xi_b, where the concrete's moment is larger than the
// section has, and carried the load only through the web bars the road
// leaves out.
//  - 300 x 2000, a = a' = 100, C25, HRB500 ends, A_sw 0.5 % of b h_w0
//    (2850 of HRB300), grade 2, N 3617.0, M 2893.6: x = 0.85 x 3617000 /
//    (11.9 x 300) = 861.2 (xi 0.453 < 0.482), M_c = 11.9 x 300 x 861.2 x
//    (1900 - 430.6) = 4517.62 kN.m, e = 800.0 + 66.7 + 900 = 1766.7,
//    As = (3074450 x 1766.7 - 4517.62e6) / (435 x 1800) = 1167.3 (held at
//    xi_b: 915.5).
//  - 200 x 2000, a 200, a' 150, C60, HRB300 bars, grade 1, b'f 650.5 x 187.5,
//    M 14007.08, N 8668, A_sw 8000: x = (7367800 - 2276433) / (0.98 x 27.5
//    x 200) = 944.6 (xi 0.525 < 0.556), M_c = 6759.82, M_f = 2276433 x
//    (1800 - 93.75) = 3884.16 kN.m, e = 1682.6 + 1000 - 200 = 2482.6 (from
//    the tension bars), As = (7367800 x 2482.6 - 6759.82e6 - 3884.16e6) /
//    (270 x 1650) = 17165.7.
TEST_F(Wallhm, SmallEccentricityLargeWithoutTheWebBars) {
    in = {1.0f, 300, 2000, 0.0f, 0.0f, 0.0f, 0.0f, 25, 500, 300, 100, 100, 2, 2850.0f, 2893.6f, 3617.0f};
    auto r = run();
    auto ls = sheetBody(r);
    EXPECT_EQ(lineStarting(r.brief, " 不计分布筋"), " 不计分布筋,ξ=ξb时轴力已平衡有余,为大偏心受压,迭代 17次: x=  861.2mm; ξ= 0.453");
    EXPECT_TRUE(hasLine(ls, R"(不计分布筋,\ $\xi=\xi_b$时轴力已平衡有余,\ 为大偏心受压:\ 由轴力平衡(两侧钢筋均屈服)迭代 17次,\ $x=  861.2mm,\ \xi= 0.453$,\ 由弯矩平衡求$A_s$\\[9pt])"));
    EXPECT_TRUE(hasLine(ls, R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c}{f^,_y(h_{w0}-a^,)}=\frac{0.85\times 3617000.\times 1766.7- 4517621031.}{435.\times( 1900.- 100)}=  1167.3mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(ls, R"($\alpha_1f_cb_wx+f^,_yA^,_s-\sigma_sA_s=  3074459.+   507783.-   507783.=   3074459.N\approx\gamma_{RE}N=   3074450.N$\\[9pt])"));
    // 6.2.17-8 is not tried: the section is no small eccentricity, and the
    // check out of the plane of bending is named for what it is (it had
    // been headed "小偏心受压")
    for (const auto& l : ls) EXPECT_EQ(l.find("0.43"), std::string::npos) << l;
    EXPECT_TRUE(hasLine(r.brief, " 偏心受压,按轴心受压验算垂直于弯矩作用平面(规范6.2.17、6.2.15),无构件高度取φ=1.0,按l0/b的φ由调用者验算"));
    EXPECT_TRUE(hasLine(ls, R"(偏心受压构件按轴心受压验算垂直于弯矩作用平面的承载力(第6.2.17、6.2.15条):\ 本计算无构件高度,\ 取$\varphi=1.0$,\ 按$l_0/b$的$\varphi$由调用者验算\\[9pt])"));
    for (const auto& l : r.brief) EXPECT_EQ(l.find("小偏心受压,按轴心受压"), std::string::npos) << l;
    EXPECT_NEAR(AS, 1167.3, 0.05);
    EXPECT_EQ(KERR, kWallDesigned);

    reopen();
    in = {1.0f, 200, 2000, 0.0f, 0.0f, 650.5f, 187.5f, 60, 300, 300, 200, 150, 1, 8000.0f, 14007.08f, 8668.0f};
    r = run();
    ls = sheetBody(r);
    EXPECT_EQ(lineStarting(r.brief, " 不计分布筋"), " 不计分布筋,ξ=ξb时轴力已平衡有余,为大偏心受压,迭代 18次: x=  944.6mm; ξ= 0.525");
    EXPECT_TRUE(hasLine(ls, R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_f}{f^,_y(h_{w0}-a^,)}=\frac{0.85\times 8668000.\times 2482.6- 6759823099.- 3884163380.}{270.\times( 1800.- 150)}= 17165.7mm^2$\\[9pt])"));
    EXPECT_EQ(lineStarting(ls, R"($\alpha_1f_cb_wx+f^,_yA^,_s-\sigma_sA_s+N_f=)"),
              R"($\alpha_1f_cb_wx+f^,_yA^,_s-\sigma_sA_s+N_f=  5091370.+  4634736.-  4634736.+  2276433.=   7367803.N\approx\gamma_{RE}N=   7367800.N$\\[9pt])");
    for (const auto& l : ls) EXPECT_EQ(l.find("两式所得"), std::string::npos) << l;
    EXPECT_NEAR(AS, 17165.7, 0.05);
    expectTypesets(r, "wallhm-large-without-web-bars");
}

// The same where the depth without the web bars falls short of 2a' (web
// bars of 60000 mm2 on a 200 x 3000 wall, a = a' = 200, C30, HRB400, M 3000,
// N 1000): x = 1e6 / (14.3 x 200) = 349.7 < 400, so A_s by the moments
// about the compression bars (GB50010-2010 6.2.14), e' = 3100.0 - 1500 +
// 200 = 1800.0, A_s = 1e6 x 1800.0 / (360 x 2600) = 1923.1. Held at xi_b
// the concrete's moment, 8606.57 kN.m, had needed none.
TEST_F(Wallhm, LargeWithoutTheWebBarsBelowTwoA) {
    in.ASW = 60000.0f;
    in.XM = 3000.0f;
    in.XN = 1000.0f;
    auto r = run();
    const auto ls = sheetBody(r);
    EXPECT_EQ(lineStarting(r.brief, " 不计分布筋"), " 不计分布筋,ξ=ξb时轴力已平衡有余,为大偏心受压,迭代 18次: x=  349.7mm; ξ= 0.125");
    EXPECT_TRUE(hasLine(ls, R"(不计分布筋,\ $\xi=\xi_b$时轴力已平衡有余,\ 为大偏心受压:\ 由轴力平衡(两侧钢筋均屈服)迭代 18次,\ $x=  349.7mm,\ \xi= 0.125$,\ $x<2a^,_s$,\ 对受压钢筋合力点取矩(第6.2.14条)\\[9pt])"));
    EXPECT_TRUE(hasLine(ls, R"($e^,=e_i-h_w/2+a^,_s= 3100.0-   3000/2+ 200= 1800.0mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(ls, R"($A_s=A^,_s=\frac{\gamma_0Ne^,}{f_y(h_{w0}-a^,_s)}=\frac{1.0\times 1000000.\times 1800.0}{360.\times( 2800.- 200)}=  1923.1mm^2$\\[9pt])"));
    EXPECT_NEAR(AS, 1923.1, 0.05);
    EXPECT_EQ(KERR, kWallDesigned);
    expectTypesets(r, "wallhm-large-without-web-bars-short");
}

// 6.2.17-8 past its denominator's zero gives a xi that cannot be (here
// -13.8): no depth, so it is named for what it is and not printed, and both
// balances are solved. 160 x 1200, a 100, a' 60, b'f 500 x 120, C20,
// HPB300 ends, grade 1, A_sw 704, M 59.7197, N 1658.88.
TEST_F(Wallhm, XiThatCannotBeIsNotPrinted) {
    in = {1.1f, 160, 1200, 0.0f, 0.0f, 500.0f, 120.0f, 20, 300, 500, 100, 60, 1, 704.0f, 59.7197f, 1658.88f};
    auto r = run();
    EXPECT_TRUE(hasLine(r.brief, " FZ=        436838.4"));
    EXPECT_TRUE(hasLine(r.brief, " 近似公式(6.2.17-8)的分母不大于0,近似公式不适用"));
    const auto b = sheetBody(r);
    EXPECT_TRUE(hasLine(b, R"(式(6.2.17-8)的分母不大于$0$,\ 该式不适用,\ 由式(6.2.17-1)、(6.2.17-2)及(6.2.8-3)联立求解($x\leq h$)\\[9pt])"));
    for (const auto& l : r.brief) EXPECT_EQ(l.find("ξ=         -"), std::string::npos) << l;
    for (const auto& l : b) EXPECT_EQ(l.find("分母第1项"), std::string::npos) << l;
    EXPECT_TRUE(hasLine(r.brief, " 不计As迭代 16次: x=  663.0mm; ξ= 0.603"));
    EXPECT_NEAR(AS, 923.4f, 0.05f);
    EXPECT_EQ(KERR, kWallLeastGoverns);
}

// Every size is held to the one rule for lengths, 100 m at the most (a wall
// 100001 thick had been designed 60,001,200 mm2 of end bars; WALLCM took
// b = 2^31 - 1), in the rule's own words; and the rows among sizes are
// strict: h - a - a' above 0, h_f + h'_f below h. Each on both sides.
TEST_F(Wallhm, SizesWithinTheLongestLength) {
    struct Case {
        const char* id;
        std::function<void(In&)> set;
        const char* refusal;   // nullptr: designed
    };
    const Case cases[] = {
        {"b 100001", [](In& v) { v.IB = 100001; }, " 墙厚b=100001超出适用范围(不应大于100000), WALLHM未计算"},
        {"b 100000", [](In& v) { v.IB = 100000; v.ASW = 0.0f; }, nullptr},
        {"h 100001", [](In& v) { v.IH = 100001; }, " 墙长h=100001超出适用范围(不应大于100000), WALLHM未计算"},
        {"a' 100001", [](In& v) { v.IAB = 100001; }, " 受压筋合力点至截面边缘a'=100001超出适用范围(不应大于100000), WALLHM未计算"},
        {"b'f 100001", [](In& v) { v.BFA = 100001.0f; v.HFA = 200.0f; },
         " 受压端翼缘宽b'f=100001超出适用范围(不应大于100000), WALLHM未计算"},
        {"b'f 100000", [](In& v) { v.BFA = 100000.0f; v.HFA = 200.0f; }, nullptr},
        {"h - a - a' 0", [](In& v) { v.IA = 1500; v.IAB = 1500; }, " h-a-a'=3000-1500-1500=0超出适用范围(应大于0), WALLHM未计算"},
        {"h - a - a' 1", [](In& v) { v.IA = 1500; v.IAB = 1499; v.ASW = 0.0f; }, nullptr},
        {"h_f + h'_f = h", [](In& v) { v.BF = 600.0f; v.HF = 1000.0f; v.BFA = 600.0f; v.HFA = 2000.0f; },
         " 两端翼缘厚hf+h'f=3000超出适用范围(应小于h=3000), WALLHM未计算"},
        {"h_f + h'_f = h - 1", [](In& v) { v.BF = 600.0f; v.HF = 1000.0f; v.BFA = 600.0f; v.HFA = 1999.0f; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        reopen();
        in = In{};
        c.set(in);
        AS = 123.0f;
        auto r = run();
        if (c.refusal) {
            // (a' past it leaves no room between the bars either)
            ASSERT_FALSE(r.brief.empty());
            EXPECT_EQ(r.brief.front(), c.refusal);
            EXPECT_EQ(AS, 0.0f);
            EXPECT_EQ(KERR, kWallRefused);
        } else {
            for (const auto& l : r.brief) EXPECT_EQ(l.find("超出适用范围"), std::string::npos) << l;
            EXPECT_NE(KERR, kWallRefused);
        }
    }
}

}  // namespace
}  // namespace woj::test
