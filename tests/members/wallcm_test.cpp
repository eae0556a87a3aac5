// Shear wall with distributed web bars in eccentric compression (WALLCM):
// body lines into the caller's reports, framed here by the harness.
#include <cmath>

#include "members/wall.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

class Wallcm : public MemberSheetTest {
protected:
    // A 200 x 2000 wall, C30, HRB400 end bars, HRB300 web bars of 0.25 %
    // over h_sw = 1600, a = a' = 100, non-seismic with gamma_0 = 1.0.
    struct In {
        REAL GAMMA0 = 1.0f;
        int32_t IB = 200, IH = 2000;
        REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, HSW = 1600.0f;
        int32_t ICS = 30, ISS = 400, ISW = 300, IA = 100, IAB = 100, KGRADE = 5;
        REAL RHOSW = 0.25f, XM = 1500.0f, XN = 1000.0f;
    } in;
    REAL ALPHA1 = 0.0f, ASW = 0.0f, AS = 123.0f;
    void call() {
        WALLCM(ALPHA1, in.GAMMA0, in.IB, in.IH, in.BF, in.HF, in.BFA, in.HFA, in.HSW, in.ICS, in.ISS, in.ISW,
               in.IA, in.IAB, in.KGRADE, ASW, in.RHOSW, in.XM, in.XN, AS);
    }
    LibraryResult run() { return runBody([&] { call(); }, "剪力墙配筋计算"); }
    // The body lines the routine wrote to the sheet (after the frame's heading).
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto it = std::find(ls.begin(), ls.end(), std::string("三、示意图\\\\"));
        return it == ls.end() ? ls : std::vector<std::string>(it + 1, ls.end() - 1);
    }
};

const char* const kXiFormula0 =
    R"($\xi=\frac{\gamma_0N-(1-\frac{2}{\omega})f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0+\frac{2f_{yw}A_{sw}}{\beta_1 \omega}}$\\[9pt])";
const char* const kXiFormulaRE =
    R"($\xi=\frac{\gamma_{RE}N-(1-\frac{2}{\omega})f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0+\frac{2f_{yw}A_{sw}}{\beta_1 \omega}}$\\[9pt])";

// Large eccentricity, no flange. h0 = 1900, omega = 1600/1900 = 0.8421,
// Asw = 200 x 0.0025 x 1600 = 800, fc = 14.3, fyw = 270, xi_b = 0.518;
// e0 = 1500, ea = 2000/30 = 66.7, e = 1566.7 + 1000 - 100 = 2466.7;
// xi = (1e6 + 1.375 x 270 x 800) / (14.3 x 200 x 1900 + 216000 / (0.4 x 0.8421))
//    = 1297000 / 6075250 = 0.2135, x = 405.6 >= 2a' = 200, <= xi_b;
// Msw = [0.5 - ((0.2135 - 0.8)/(0.8 x 0.8421))^2] x 270 x 800 x 1600 = -89.15 kN.m;
// Mc = 14.3 x 200 x 1900^2 x 0.2135 x (1 - 0.5 x 0.2135) = 1968.90 kN.m;
// As = (1e6 x 2466.7 - 1968.90e6 + 89.15e6) / (360 x 1800) = 905.7.
TEST_F(Wallcm, LargeEccentricityWithoutFlange) {
    auto r = run();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
        " Ac=    400000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    2466.7mm; e0,ea=    1500.0      66.7 mm",
        " x= 405.6 mm; ξ=0.213≤ξb,是大偏心受压",
        " Msw=   -89146784. N·mm",
        " Msw=   -89.15; Mc=  1968.90 kN-m",
        " A\"s=       905.7 mm^2",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"(高规7.2.15-16阴影面积$A_c=   80000.mm^2$\\[9pt])",
        R"($e_i=e_0+e_a= 1500.0+   66.7= 1566.7mm$\\[9pt])",
        R"($e=e_i+h/2-a^,_s= 1566.7+   2000/2- 100= 2466.7mm$\\[9pt])",
        kXiFormula0,
        R"(\indent$=\frac{1.0\times    1000000.-(1-\frac{2}{0.842})\times270.\times  800.0-      0.0}{1.00\times14.3\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.213$\\[9pt])",
        R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
        R"(\indent$=[0.5-(\frac{0.213-0.80}{ 0.8\times0.842})^2]\times270.\times  800.0\times  1600.=   -89.15kN\bullet m$\\[9pt])",
        R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])",
        R"(\indent$=1.00\times14.3\times0.213\times(1-0.5\times0.213)\times  200\times1900.^2=  1968.90kN\bullet m$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])",
        // Msw < 0: "+" and its magnitude.
        R"(\indent$=\frac{1.0\times 1000000.\times 2466.7- 1968904704.+  89146784.}{360.\times(1900.-100)}=  905.7mm^2$\\[9pt])",
    }));
    EXPECT_NEAR(AS, 905.7, 0.05);
    EXPECT_FLOAT_EQ(ASW, 800.0f);
    EXPECT_FLOAT_EQ(ALPHA1, 1.0f);
    expectTypesets(r, "wallcm-large");
}

// x < 2a' (a = a' = 200, h0 = 1800, omega = 0.8889): xi = 1270000 / 5755500
// = 0.2207, x = 397.2 < 400; moments about the compression bars:
// e' = 1566.7 - 1000 + 200 = 766.7; M'sw = [0.5 - 1.5^2 x 0.125^2] x 270 x
// 800 x 1600 = 0.4648 x 345.6e6 = 160.65e6; As = (1e6 x 766.7 - 160.65e6) /
// (360 x 1600) = 1052.1.
TEST_F(Wallcm, CompressionBarsShortOfYield) {
    in.IA = in.IAB = 200;
    auto r = run();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
        " Ac=    400000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    2366.7mm; e0,ea=    1500.0      66.7 mm",
        " x= 397.2 mm<2a\"= 400 mm; ξ=0.221≤ξb,是大偏心受压",
    }));
    const auto b = body(r);
    ASSERT_EQ(b.size(), 11u);
    EXPECT_EQ(b[5], R"($x= 397.2mm<2a^,= 400mm,\ \xi=0.221\leq\xi_b$,\ 是大偏心受压\\[9pt])");
    EXPECT_EQ(b[6], R"($e^,=e_i-h/2+a^,_s= 1566.7-   2000/2+ 200=  766.7mm$\\[9pt])");
    EXPECT_EQ(b[7], R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2(\frac{1-\omega}{\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])");
    EXPECT_EQ(b[8], R"(\indent$=[0.5-(\frac{2-0.80}{ 0.8})^2(\frac{1-0.889}{0.889})^2]\times270.\times  800.0\times 1600.=   160.65kN\bullet m$\\[9pt])");
    EXPECT_EQ(b[9], R"($A_s=\frac{\gamma_0Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
    EXPECT_EQ(b[10], R"(=\frac{1.0\times 1000000.\times  766.7-  160650000.}{360.\times( 1800.- 200)}=  1052.1mm^2$\\[9pt])");
    EXPECT_NEAR(AS, 1052.1, 0.05);

    // Seismic design: gamma_RE in the formula, 0.85 in the numbers.
    reopen();
    in.KGRADE = 4;
    r = run();
    const auto s = body(r);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s[3], kXiFormulaRE);
    EXPECT_EQ(s[9], R"($A_s=\frac{\gamma_{RE}Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
    // xi = (850000 + 270000) / 5755500 = 0.1946, still x < 2a';
    // As = (850000 x 766.7 - 160.65e6) / 576000 = 852.5.
    EXPECT_EQ(s[10], R"(=\frac{0.85\times 1000000.\times  766.7-  160650000.}{360.\times( 1800.- 200)}=   852.5mm^2$\\[9pt])");
    expectTypesets(r, "wallcm-short");
}

// x < 2a' with a negative M'sw: a = a' = 200, h_sw = 1000 (omega = 1000 /
// 1800 = 0.556, A_sw = 200 x 0.25 % x 1000 = 500), N = 500, M = 1500:
//   xi = (500000 + 2.6 x 270 x 500) / (14.3 x 200 x 1800 + 135000 / (0.4 x
//   0.556)) = 851000 / 5755500 = 0.148, x = 266.1 < 400
//   e' = 3000 + 66.7 - 1000 + 200 = 2266.7
//   M'sw = [0.5 - 1.5^2 x 0.8^2] x 270 x 500 x 1000 = -0.94 x 135e6 = -126.90 kN.m
//   As = (500000 x 2266.7 + 126.90e6) / (360 x 1600) = 2187.9
// The negative moment prints as "+" and its magnitude.
TEST_F(Wallcm, NegativeWebMomentOfShortCompressionBars) {
    in.IA = in.IAB = 200;
    in.HSW = 1000.0f;
    in.XN = 500.0f;
    auto r = run();
    const auto b = body(r);
    ASSERT_EQ(b.size(), 11u);
    EXPECT_EQ(b[8], R"(\indent$=[0.5-(\frac{2-0.80}{ 0.8})^2(\frac{1-0.556}{0.556})^2]\times270.\times  500.0\times 1000.=  -126.90kN\bullet m$\\[9pt])");
    EXPECT_EQ(b[10], R"(=\frac{1.0\times  500000.\times 2266.7+  126899944.}{360.\times( 1800.- 200)}=  2187.9mm^2$\\[9pt])");
    EXPECT_NEAR(AS, 2187.9, 0.05);
}

// Small eccentricity (M = 500, N = 6000): e = 83.3 + 66.7 + 900 = 1050,
// xi = (6e6 + 297000) / 6075250 = 1.0365 > 0.518. x1 = (1.0365 + 0.518)
// x 950 = 1476.8, xi1 = 0.777. Each pass: Msw at xi1, As from
// (6e6 x 1050 - Mc1 - Msw) / (360 x 1800), and x2 from the balance with
// sigma_s = fy (xi - 0.8)/(0.518 - 0.8). Pass 1: Msw = 172.41e6, As = 1884.9,
// x2 = 1689.9 (213 mm off); pass 2 at xi1 = 0.889: Msw = 166.71e6,
// As = 1595.9, x2 = 1722.0 within 50 mm of 1689.9: stop.
TEST_F(Wallcm, SmallEccentricityIterates) {
    in.XM = 500.0f;
    in.XN = 6000.0f;
    auto r = run();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
        " Ac=    400000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    1050.0mm; e0,ea=      83.3      66.7 mm",
        " ξ=1.037＞ξb,是小偏心受压",
        " X1=          1476.776; ξ1=   0.777",
        " Msw=   172405888. N·mm",
        " A\"s=      1884.9 mm^2",
        " X2=          1689.854; ξ1=   0.777",
        " Msw=   166714336. N·mm",
        " A\"s=      1595.9 mm^2",
        " X2=          1721.950; ξ1=   0.889",
    }));
    const auto b = body(r);
    const std::vector<std::string> tail = {
        R"($\xi>\xi_b=0.518$,\ 是小偏心受压,\ 以下迭代求解\\[9pt])",
        R"($x_1=(\xi+\xi_b)h_0/2= 1476.8mm,\ \xi_1= 0.777$\\[9pt])",
        R"($M_{sw}=[0.5-(\frac{\xi_1-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
        R"($=[0.5-(\frac{ 0.777- 0.800}{ 0.800\times 0.842})^2]\times 270.\times    800.0\times  1600.0=   172.41\times10^6N\bullet mm$\\[9pt])",
        R"($A^,_s=\frac{\gamma_0Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)-M_{sw}}{f^,_y(h_0-a^,)}=      1884.9mm^2$\\[9pt])",
        R"($x_2=\frac{\gamma_0N-\xi_bf_yA^,_s/(\xi_b-\beta_1)-(1-2/\omega)f_{yw}A_{sw}}{\alpha_1f_cbh_0+f_{yw}A_{sw}/(0.5\beta_1\omega)-f_yA^,_s/(\xi_b-\beta_1)}h_0=      1689.9mm$\\[9pt])",
        R"($x_2$与$x_1$相差大于50mm,\ 取$x_1=x_2$继续迭代\\[9pt])",
        R"($M_{sw}=[0.5-(\frac{\xi_1-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
        R"($=[0.5-(\frac{ 0.889- 0.800}{ 0.800\times 0.842})^2]\times 270.\times    800.0\times  1600.0=   166.71\times10^6N\bullet mm$\\[9pt])",
        R"($A^,_s=\frac{\gamma_0Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)-M_{sw}}{f^,_y(h_0-a^,)}=      1595.9mm^2$\\[9pt])",
        R"($x_2=\frac{\gamma_0N-\xi_bf_yA^,_s/(\xi_b-\beta_1)-(1-2/\omega)f_{yw}A_{sw}}{\alpha_1f_cbh_0+f_{yw}A_{sw}/(0.5\beta_1\omega)-f_yA^,_s/(\xi_b-\beta_1)}h_0=      1722.0mm$\\[9pt])",
        R"($x_2$与$x_1$相差不大于50mm,\ 停止迭代\\[9pt])",
    };
    ASSERT_GE(b.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(b.end() - tail.size(), b.end()), tail);
    EXPECT_NEAR(AS, 1595.9, 0.05);
    expectTypesets(r, "wallcm-small");

    // Seismic design writes no x2 formula line.
    reopen();
    in.KGRADE = 3;
    r = run();
    int asLines = 0;
    for (const auto& l : body(r)) {
        EXPECT_EQ(l.find("x_2=\\frac"), std::string::npos) << l;
        if (l.rfind(R"($A^,_s=\frac{\gamma_{RE}Ne-)", 0) == 0) ++asLines;
    }
    EXPECT_GT(asLines, 0);
}

// A compression flange 600 x h'f at the compressed end, seismic (gamma_RE
// 0.85), e = 1000 + 66.7 + 900. Nf = 14.3 x 400 x h'f enters xi.
// h'f = 200, N = 2500: Nf = 1144000, xi = (2125000 + 297000 - 1144000) /
// 6075250 = 0.2104, x = 399.7 > h'f: the flange adds 14.3 x 400 x 200 x
// (1900 - 100) = 2059.2 kN.m to the web's 1943.46: Mc = 4002.66;
// Msw = -91.95; As = (2125000 x 1966.7 - 4002.66e6 + 91.95e6)/648000 = 414.3.
// h'f = 350, N = 3000, M = 2500: Nf = 2002000, xi = 845000 / 6075250 =
// 0.1391, x = 264.3 <= h'f: Mc is the web's alone, 1336.17; Msw = -159.82;
// As = (2550000 x 1800 - 1336.17e6 + 159.82e6) / 648000 = 5268.0.
TEST_F(Wallcm, FlangeInAndOutOfTheCompressionZone) {
    struct Case {
        float hfa, xn;
        std::vector<std::string> brief;
    };
    const Case cases[] = {
        {200.0f, 2500.0f, {
            " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
            " Ac=    480000.mm^2; 截面等效Be=   173.mm",
            " 偏心距e=    1966.7mm; e0,ea=    1000.0      66.7 mm",
            " α1×Fc(Bf-B)Hf=  1144000.",
            " x= 399.7 mm; ξ=0.210≤ξb,是大偏心受压",
            " Msw=   -91.95; Mc=  4002.66 kN-m",
            " A\"s=       414.3 mm^2"}},
        {350.0f, 3000.0f, {
            " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
            " Ac=    540000.mm^2; 截面等效Be=   156.mm",
            " 偏心距e=    1800.0mm; e0,ea=     833.3      66.7 mm",
            " α1×Fc(Bf-B)Hf=  2002000.",
            " x= 264.3 mm; ξ=0.139≤ξb,是大偏心受压",
            " Msw=  -159.82; Mc=  1336.17 kN-m",
            " A\"s=      5268.0 mm^2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hfa);
        reopen();
        in.KGRADE = 4;
        in.BFA = 600.0f;
        in.HFA = c.hfa;
        in.XM = 2500.0f;
        in.XN = c.xn;
        auto r = run();
        EXPECT_EQ(r.brief, c.brief);
        const auto b = body(r);
        // Seismic: no Mc lines, and the As formula without its numbers.
        ASSERT_EQ(b.size(), 8u);
        EXPECT_EQ(b[3], kXiFormulaRE);
        EXPECT_EQ(b.back(), R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])");
    }
}

// A flange of 1 mm or less is no flange: it neither takes the previous
// wall's flange force nor drops the Mc lines. The first wall here has a
// real flange; the second, h'f = 1, must read as the plain wall above.
TEST_F(Wallcm, FlangeOfOneMillimetreIsNoFlange) {
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    runBody([&] { call(); });
    reopen();
    in.HFA = 1.0f;
    auto r = run();
    ASSERT_EQ(r.brief.size(), 7u);
    EXPECT_EQ(r.brief[1], " Ac=    400400.mm^2; 截面等效Be=   200.mm");
    EXPECT_EQ(r.brief[3], " x= 405.6 mm; ξ=0.213≤ξb,是大偏心受压");
    EXPECT_EQ(r.brief[4], " Msw=   -89146784. N·mm");
    EXPECT_EQ(r.brief[6], " A\"s=       905.7 mm^2");
    EXPECT_TRUE(hasLine(body(r), R"(\indent$=\frac{1.0\times    1000000.-(1-\frac{2}{0.842})\times270.\times  800.0-      0.0}{1.00\times14.3\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.213$\\[9pt])"));
    EXPECT_TRUE(hasLine(body(r), R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])"));
}

// A 160 x 1200 pier under N = 1500, M = 50 (a = a' = 200, h_sw = 800,
// 0.2 %): the small-eccentricity iteration falls into a cycle of two
// (x2 = 982.0 and 1157.9 mm for ever), so it never ends on its own. It is
// cut after its passes, says so in both reports, and gives no As.
TEST_F(Wallcm, EndlessIterationIsCutAndReported) {
    in = {1.0f, 160, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 800.0f, 30, 400, 300, 200, 200, 5, 0.2f, 50.0f, 1500.0f};
    auto r = run();
    std::vector<std::string> x2;
    for (const auto& l : r.brief)
        if (l.rfind(" X2=", 0) == 0) x2.push_back(l.substr(0, 22));
    ASSERT_EQ(x2.size(), static_cast<size_t>(kWallMaxPasses));
    EXPECT_EQ(x2[kWallMaxPasses - 1], x2[kWallMaxPasses - 3]);   // the cycle
    EXPECT_NE(x2[kWallMaxPasses - 1], x2[kWallMaxPasses - 2]);
    EXPECT_EQ(r.brief.back(), " 迭代30次后x2与x1相差仍大于50mm,不收敛,未求出A\"s");
    const auto b = body(r);
    EXPECT_EQ(b.back(), R"(迭代30次后$x_2$与$x_1$相差仍大于50mm,\ 不收敛,\ 未求出$A^,_s$\\[9pt])");
    for (const auto& l : b) EXPECT_EQ(l.find("停止迭代"), std::string::npos) << l;
    EXPECT_TRUE(std::isnan(static_cast<double>(AS)));
}

// A wall without axial compression is outside this design: N = 0 made the
// eccentricity infinite and As NaN with no word why, and tension (N = -500)
// was worked through the compression formulas to a number. Both now stop
// after the section's lines with the reason, As NaN; the web bars' area
// (200 x 0.25 % x 1600 = 800) and alpha_1 are given all the same.
TEST_F(Wallcm, NoAxialCompressionIsNoDesign) {
    struct Case { float n; const char* line; const char* sheet; };
    const Case cases[] = {
        {0.0f, " N=       0.0kN,不是偏心受压,未求出A\"s", R"($N=       0.0kN$,\ 不是偏心受压,\ 未求出$A^,_s$\\[9pt])"},
        {-500.0f, " N=    -500.0kN,不是偏心受压,未求出A\"s", R"($N=    -500.0kN$,\ 不是偏心受压,\ 未求出$A^,_s$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        reopen();
        in.XN = c.n;
        AS = 123.0f;
        auto r = run();
        EXPECT_EQ(r.brief, (std::vector<std::string>{" 高规7.2.15-16阴影面积AZD=   80000. mm^2",
                                                      " Ac=    400000.mm^2; 截面等效Be=   200.mm", c.line}));
        EXPECT_EQ(body(r), (std::vector<std::string>{R"(高规7.2.15-16阴影面积$A_c=   80000.mm^2$\\[9pt])", c.sheet}));
        EXPECT_TRUE(std::isnan(static_cast<double>(AS)));
        EXPECT_EQ(ASW, 800.0f);
        EXPECT_EQ(ALPHA1, 1.0f);
        if (c.n < 0.0f) expectTypesets(r, "wallcm-tension");
    }
}

// No web-bar zone (h_sw = 0) makes xi not a number; so does a steel code
// without xi_b. Neither fits any case: both reports say so and As is NaN,
// not the caller's old value.
TEST_F(Wallcm, UnclassifiableXiIsReported) {
    in.HSW = 0.0f;
    auto r = run();
    ASSERT_EQ(r.brief.size(), 4u);
    EXPECT_EQ(r.brief[3], " ξ=  NaN; ξb=0.518,无法判别大小偏心,未求出A\"s");
    EXPECT_EQ(body(r).back(), R"($\xi=  NaN,\ \xi_b=0.518$,\ 无法判别大小偏心,\ 未求出$A^,_s$\\[9pt])");
    EXPECT_TRUE(std::isnan(static_cast<double>(AS)));

    reopen();
    in.HSW = 1600.0f;
    in.ISS = 450;
    AS = 123.0f;
    r = run();
    EXPECT_EQ(r.brief.back(), " ξ=0.213; ξb=  NaN,无法判别大小偏心,未求出A\"s");
    EXPECT_TRUE(std::isnan(static_cast<double>(AS)));
}

// The end zone: 400 long, or as long as a wall thicker than 400; none at an
// end with a flange wider than the wall, whose Be then comes from the
// flanged inertia: I = [200^3 x 1800 + 200 x 400^3] / 12 = 2.2667e9,
// Be = sqrt(12 I / 440000) = 248.6.
TEST_F(Wallcm, EndZoneAndEquivalentThickness) {
    struct Case {
        int32_t ib; float bf, hf;
        const char* zone; const char* section;
    };
    const Case cases[] = {
        {300, 0.0f, 0.0f, " 高规7.2.15-16阴影面积AZD=  120000. mm^2", " Ac=    600000.mm^2; 截面等效Be=   300.mm"},
        {500, 0.0f, 0.0f, " 高规7.2.15-16阴影面积AZD=  250000. mm^2", " Ac=   1000000.mm^2; 截面等效Be=   500.mm"},
        {200, 400.0f, 200.0f, nullptr, " Ac=    440000.mm^2; 截面等效Be=   249.mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ib);
        reopen();
        in.IB = c.ib;
        in.BF = c.bf;
        in.HF = c.hf;
        auto r = run();
        ASSERT_GE(r.brief.size(), 2u);
        if (c.zone) {
            EXPECT_EQ(r.brief[0], c.zone);
            EXPECT_EQ(r.brief[1], c.section);
        } else {
            EXPECT_EQ(r.brief[0], c.section);
            for (const auto& l : body(r)) EXPECT_EQ(l.find("阴影面积"), std::string::npos);
        }
    }
}

// Where x meets 2a' and where xi meets xi_b, the wall is still designed as
// large eccentricity. Without web bars xi = gamma N / (fc b h0): with
// h0 = 1600, N = 572 gives xi = 0.125 and x = 200 = 2a' exactly (one step
// of N below it gives x < 2a'); with h0 = 1900, N = 2814.812 gives xi equal
// to the single-precision 0.518 of xi_b.
TEST_F(Wallcm, BoundariesBelongToLargeEccentricity) {
    struct Case {
        int32_t ih; float xn; const char* line;
    };
    const Case cases[] = {
        {1700, 572.0f, " x= 200.0 mm; ξ=0.125≤ξb,是大偏心受压"},
        {1700, std::nextafter(572.0f, 0.0f), " x= 200.0 mm<2a\"= 200 mm; ξ=0.125≤ξb,是大偏心受压"},
        {2000, 2814.812f, " x= 984.2 mm; ξ=0.518≤ξb,是大偏心受压"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        reopen();
        in.IH = c.ih;
        in.XN = c.xn;
        in.RHOSW = 0.0f;
        in.HSW = static_cast<float>(c.ih - 300);
        auto r = run();
        ASSERT_GE(r.brief.size(), 4u);
        EXPECT_EQ(r.brief[3], c.line);
    }
}

// A grade above C80 is reported by the strength functions (a box for fc, a
// line for ft among the wall's lines) and designed with their end values:
// alpha_1 = 0.94, beta_1 = 0.74, fc = 35.9; xi = 1297000 / (0.94 x 35.9 x
// 200 x 1900 + 216000 / (0.37 x 0.8421)) = 1297000 / 13516700 = 0.096.
TEST_F(Wallcm, GradeOutsideTheTable) {
    in.ICS = 85;
    auto r = run();
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, "砼立方抗压强度 > C80！");
    ASSERT_GE(r.brief.size(), 3u);
    EXPECT_EQ(r.brief[1], " ERROR in FT > C80. set FT=2.22");
    EXPECT_FLOAT_EQ(ALPHA1, 0.94f);
    EXPECT_TRUE(hasLine(body(r), R"(\indent$=\frac{1.0\times    1000000.-(1-\frac{2}{0.842})\times270.\times  800.0-      0.0}{0.94\times35.9\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.7\times0.842}}=0.096$\\[9pt])"));
}

// gamma_0 = 1.1 is the first number of the xi line.
TEST_F(Wallcm, ImportanceFactorLeadsTheNumbers) {
    in.GAMMA0 = 1.1f;
    auto r = run();
    const auto b = body(r);
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(b[4].rfind(R"(\indent$=\frac{1.1\times    1000000.-)", 0), 0u) << b[4];
}

}  // namespace
}  // namespace woj::test
