// Shear wall with distributed web bars in eccentric compression (WALLCM):
// body lines into the caller's reports, framed here by the harness.
#include <cmath>

#include <algorithm>
#include <regex>

#include "members/wall.h"
#include "members/wallshare.h"
#include "report/lookups.h"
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
    int32_t KERR = -1;
    void call() {
        WALLCM(ALPHA1, in.GAMMA0, in.IB, in.IH, in.BF, in.HF, in.BFA, in.HFA, in.HSW, in.ICS, in.ISS, in.ISW,
               in.IA, in.IAB, in.KGRADE, ASW, in.RHOSW, in.XM, in.XN, AS, KERR);
    }
    LibraryResult run() { return runBody([&] { call(); }, "剪力墙配筋计算"); }
    // The body lines the routine wrote to the sheet (after the frame's heading).
    // The sheet's body lines of the design, and all of them.
    static std::vector<std::string> body(const LibraryResult& r) { return beforeLeastBars(sheetBody(r)); }
    static std::vector<std::string> sheetBody(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto it = std::find(ls.begin(), ls.end(), std::string("三、示意图\\\\"));
        return it == ls.end() ? ls : std::vector<std::string>(it + 1, ls.end() - 1);
    }
    // The brief report's lines of the design.
    static std::vector<std::string> design(const LibraryResult& r) { return beforeLeastBars(r.brief); }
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
// As = (1e6 x 2466.7 - 1968.90e6 + 89.15e6) / (360 x 1800) = 905.8, from e
// as printed (905.7 from 2466.667). M_c and M_sw are worked in double.
TEST_F(Wallcm, LargeEccentricityWithoutFlange) {
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
        " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
        " Ac=    400000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    2466.7mm; e0,ea=    1500.0      66.7 mm",
        " x= 405.6 mm; ξ=0.213≤ξb,是大偏心受压",
        " Msw=   -89146790. N·mm",
        " Msw=   -89.15; Mc=  1968.90 kN-m",
        " A\"s=       905.8 mm^2",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"(高规7.2.15-16阴影面积$A_c=   80000.mm^2$\\[9pt])",
        R"($e_i=e_0+e_a= 1500.0+   66.7= 1566.7mm$\\[9pt])",
        R"($e=e_i+h/2-a_s= 1566.7+   2000/2- 100= 2466.7mm$\\[9pt])",
        kXiFormula0,
        R"(\indent$=\frac{1.0\times    1000000.-(1-\frac{2}{0.842})\times270.\times  800.0-      0.0}{1.00\times14.3\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.213$\\[9pt])",
        R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
        R"(\indent$=[0.5-(\frac{0.21349-0.80}{ 0.8\times0.8421})^2]\times270.\times  800.0\times  1600.=   -89.15kN\bullet m$\\[9pt])",
        R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])",
        R"(\indent$=1.00\times14.3\times0.213489\times(1-0.5\times0.213489)\times  200\times1900.^2=  1968.90kN\bullet m$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])",
        // Msw < 0: "+" and its magnitude.
        R"(\indent$=\frac{1.0\times 1000000.\times 2466.7- 1968904721.+  89146790.}{360.\times(1900.-100)}=  905.8mm^2$\\[9pt])",
    }));
    EXPECT_NEAR(AS, 905.8, 0.05);
    EXPECT_FLOAT_EQ(ASW, 800.0f);
    EXPECT_FLOAT_EQ(ALPHA1, 1.0f);
    expectTypesets(r, "wallcm-large");
}

// e is measured from the far bars, about which the moment is taken
// (GB50010-2010 6.2.17-3, 6.2.19; h0 = h - a): 200 x 2000, C30, HRB400, no
// web bars, M 1500, N 1000, x = 1e6 / (14.3 x 200) = 349.7 either way.
//  - a = 50, a' = 150: h0 = 1950, e = 1566.7 + 1000 - 50 = 2516.7, M_c =
//    1e6 x (1950 - 174.8) = 1775.17 kN.m, As = (2516.7e6 - 1775.17e6) /
//    (360 x 1800) = 1144.3; e from a' (2416.7) had given 990.0, short.
//  - a = 150, a' = 50: h0 = 1850, e = 2416.7, M_c = 1675.17 kN.m, As =
//    1144.3 again; e from a' had given 1298.6.
TEST_F(Wallcm, EccentricityFromTheTensionBars) {
    struct Case { int32_t ia, iab; const char* brief; const char* sheet; };
    const Case cases[] = {
        {50, 150, " 偏心距e=    2516.7mm; e0,ea=    1500.0      66.7 mm",
         R"($e=e_i+h/2-a_s= 1566.7+   2000/2-  50= 2516.7mm$\\[9pt])"},
        {150, 50, " 偏心距e=    2416.7mm; e0,ea=    1500.0      66.7 mm",
         R"($e=e_i+h/2-a_s= 1566.7+   2000/2- 150= 2416.7mm$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ia);
        reopen();
        in.IA = c.ia;
        in.IAB = c.iab;
        in.HSW = 1800.0f;
        in.RHOSW = 0.0f;
        auto r = run();
        EXPECT_TRUE(hasLine(r.brief, c.brief));
        EXPECT_TRUE(hasLine(body(r), c.sheet));
        EXPECT_TRUE(hasLine(r.brief, " x= 349.7 mm; ξ=" + std::string(c.ia == 50 ? "0.179" : "0.189") + "≤ξb,是大偏心受压"));
        EXPECT_NEAR(AS, 1144.3f, 0.05f);
        EXPECT_EQ(KERR, kWallDesigned);
    }
}

// A compressed end narrower than the web (b'f 124 < b 180, h'f 500) in
// small eccentricity: the large eccentricity's trial, a rectangle 124 wide,
// reaches x = 629.1 > h'f, so the zone passes into the web and xi = 0.800 >
// xi_b; the balances then settle at x = 481.9, within the end. Both reports
// say where the final depth is (they had said only "受压区进入腹板").
TEST_F(Wallcm, FinalDepthNamesItsZone) {
    in = {1.0f, 180, 800, 0.0f, 0.0f, 124.0f, 500.0f, 1.0f, 20, 300, 500, 40, 40, 5, 0.8f, 577.9f, 782.6f};
    auto r = run();
    const auto d = design(r);
    const auto trial = std::find(d.begin(), d.end(), std::string(" x=  629.1mm>h\"f= 500.0,受压区进入腹板"));
    ASSERT_NE(trial, d.end());
    const auto found = std::find(trial, d.end(), std::string(" 迭代 25次: x=  481.9mm; ξ= 0.634"));
    ASSERT_NE(found, d.end());
    ASSERT_NE(found + 1, d.end());
    EXPECT_EQ(*(found + 1), " 迭代所得x=  481.9mm≤h\"f= 500.0,受压区在翼缘内");
    EXPECT_TRUE(hasLine(body(r), R"(迭代所得$x=  481.9mm\leq h^,_f= 500.0mm$,\ 受压区在翼缘内\\[9pt])"));
    EXPECT_NEAR(AS, 2997.8f, 0.05f);
    // where the trial and the final depth lie on the same side, nothing more
    reopen();
    in = In{};
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    in.XM = 500.0f;
    in.XN = 6000.0f;
    r = run();
    EXPECT_TRUE(hasLine(r.brief, " x=  706.1mm>h\"f= 200.0,受压区进入腹板"));
    for (const auto& l : r.brief) EXPECT_EQ(l.find("迭代所得"), std::string::npos) << l;
}

// A wall 2^31 - 1 mm thick had been designed: the one rule for lengths
// refuses it, in its own words.
TEST_F(Wallcm, ThicknessPastTheLongestLength) {
    in.IB = 2147483647;
    auto r = run();
    EXPECT_EQ(r.brief, std::vector<std::string>{" 墙厚b=2147483647超出适用范围(不应大于100000), WALLCM未计算"});
    EXPECT_EQ(AS, 0.0f);
    EXPECT_EQ(KERR, kWallRefused);
}

// The refusals both walls share, each stated once for both reports: xi
// that is no number (no road) and a small eccentricity no depth balances.
TEST_F(Wallcm, SharedRefusalsOnBothReports) {
    REAL as = 123.0f;
    int32_t kerr = kWallDesigned;
    const auto r = runBody([&] {
        const wall::Roads none{[] { return REAL(1.0f); }, [] { return REAL(2.0f); }, [] { return REAL(3.0f); }};
        wall::byEccentricity(false, REAL(std::nanf("")), REAL(0.518f), none, as, kerr);
        WallSmallDesign d{WallSmallDesign::NotFound, {}, 100, false, {}};
        wall::notFound(d, as, kerr);
    });
    EXPECT_EQ(r.brief, (std::vector<std::string>{" ξ=  NaN; ξb=0.518,无法判别大小偏心,未求出A\"s",
                                                 " 迭代100次未求得x,未求出A\"s"}));
    EXPECT_EQ(sheetBody(r), (std::vector<std::string>{
                                R"($\xi=  NaN,\ \xi_b=0.518$,\ 无法判别大小偏心,\ 未求出$A^,_s$\\[9pt])",
                                R"(迭代100次未求得$x$,\ 未求出$A^,_s$\\[9pt])"}));
    EXPECT_EQ(as, 0.0f);
    EXPECT_EQ(kerr, kWallRefused);
}

// x < 2a' (a = a' = 200, h0 = 1800, omega = 0.8889): xi = 1270000 / 5755500
// = 0.2207, x = 397.2 < 400; moments about the compression bars:
// e' = 1566.7 - 1000 + 200 = 766.7; M'sw = [0.5 - 1.5^2 x 0.125^2] x 270 x
// 800 x 1600 = 0.4648 x 345.6e6 = 160.65e6; As = (1e6 x 766.7 - 160.65e6) /
// (360 x 1600) = 1052.2 (h_sw = h0 - a', where 6.2.19-4's form holds).
TEST_F(Wallcm, CompressionBarsShortOfYield) {
    in.IA = in.IAB = 200;
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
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
    EXPECT_EQ(b[8], R"(\indent$=[0.5-(\frac{2-0.80}{ 0.8})^2(\frac{1-0.8889}{0.8889})^2]\times270.\times  800.0\times 1600.=   160.65kN\bullet m$\\[9pt])");
    EXPECT_EQ(b[9], R"($A_s=\frac{\gamma_0Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
    EXPECT_EQ(b[10], R"(=\frac{1.0\times 1000000.\times  766.7-  160650001.}{360.\times( 1800.- 200)}=  1052.2mm^2$\\[9pt])");
    EXPECT_NEAR(AS, 1052.2, 0.05);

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
    EXPECT_EQ(s[10], R"(=\frac{0.85\times 1000000.\times  766.7-  160650001.}{360.\times( 1800.- 200)}=   852.5mm^2$\\[9pt])");
    expectTypesets(r, "wallcm-short");
}

// x < 2a' with the web bars short of the compression bars: a = a' = 200,
// h_sw = 1000 (omega = 1000 / 1800 = 0.556, A_sw = 200 x 0.25 % x 1000 =
// 500), N = 500, M = 1500. 6.2.19-1's xi = 851000 / 5755500 = 0.148 is below
// beta_1 (1 - omega) = 0.356: the neutral axis lies above the web bars'
// zone, which all yield in tension, N_sw = -135000; xi = (500000 + 135000) /
// (14.3 x 200 x 1800) = 0.123, x = 222.0 < 400. About the compression bars
// at x = 2a' (xi = 0.222, still below 0.356): M'_sw = M_sw - N_sw (h0 - a')
// = -0.5 x 135000 x 1000 + 135000 x 1600 = 148.50 kN.m, the tension at the
// zone's middle, 1100 mm from a'. e' = 3066.7 - 1000 + 200 = 2266.7;
// As = (500000 x 2266.7 - 148.50e6) / (360 x 1600) = 1709.8. 6.2.19-4's
// form with a'/h_sw = (1 - omega)/omega, which holds for h_sw = h0 - a'
// alone, had given M'_sw = -126.90 kN.m and As = 2187.9.
TEST_F(Wallcm, WebBarsShortOfTheCompressionBarsYieldInTension) {
    in.IA = in.IAB = 200;
    in.HSW = 1000.0f;
    in.XN = 500.0f;
    auto r = run();
    EXPECT_EQ(lineStarting(design(r), " ξ=0.148"), " ξ=0.148<β1(1-ω)=0.356,分布筋全部受拉屈服,Nsw=-fywAsw,ξ=0.123");
    const auto b = body(r);
    const std::vector<std::string> tail = {
        R"($\xi<\beta_1(1-\omega)=0.356$,\ 分布筋全部受拉屈服,\ $N_{sw}=-f_{yw}A_{sw}$:\\[9pt])",
        R"($\xi=\frac{\gamma_0N+f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0}=\frac{1.0\times     500000.+270.\times  500.0-      0.0}{1.00\times14.3\times  200\times  1800.}=0.123$\\[9pt])",
        R"($x= 222.0mm<2a^,= 400mm,\ \xi=0.123\leq\xi_b$,\ 是大偏心受压\\[9pt])",
        R"($e^,=e_i-h/2+a^,_s= 3066.7-   2000/2+ 200= 2266.7mm$\\[9pt])",
        R"($M^,_{sw}=M_{sw}-N_{sw}(h_0-a^,_s)$,\ $N_{sw}$、$M_{sw}$按$\xi=2a^,_s/h_0= 0.222$\\[9pt])",
        R"($\xi<\beta_1(1-\omega)= 0.356$,\ 分布筋全部受拉屈服:\ $N_{sw}=-f_{yw}A_{sw}=-270.\times  500.0=  -135000.N$\\[9pt])",
        R"($M_{sw}=-0.5f_{yw}A_{sw}h_{sw}=-0.5\times270.\times  500.0\times 1000.=   -67.50kN\bullet m$\\[9pt])",
        R"($M^,_{sw}=  -67500000.+   135000.\times( 1800.- 200)=   148.50kN\bullet m$\\[9pt])",
        R"($A_s=\frac{\gamma_0Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})",
        R"(=\frac{1.0\times  500000.\times 2266.7-  148500000.}{360.\times( 1800.- 200)}=  1709.8mm^2$\\[9pt])",
    };
    ASSERT_GE(b.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(b.end() - static_cast<std::ptrdiff_t>(tail.size()), b.end()), tail);
    EXPECT_NEAR(AS, 1709.8, 0.05);
    expectTypesets(r, "wallcm-web-in-tension");
}

// Small eccentricity (M = 500, N = 6000): e = 83.3 + 66.7 + 900 = 1050,
// xi = (6e6 + 297000) / 6075250 = 1.0365 > 0.518. GB50010-2010 6.2.19 with
// sigma_s of 6.2.8-3 and N_sw, M_sw at xi = beta_1 = 0.8 past it (216000 N
// and 0.5 x 270 x 800 x 1600 = 172.80 kN.m). Both balances hold at
// xi = 0.9192, x = 1746.4:
//   M_c = 14.3 x 200 x 1746.4 x (1900 - 873.2) = 5128.57 kN.m
//   As = (6e6 x 1050 - 5128.57e6 - 172.80e6) / (360 x 1800) = 1541.1
//   sigma_s = 360 x (0.9192 - 0.8) / (0.518 - 0.8) = -152.1
//   4994763 + 360 x 1541.1 + 152.1 x 1541.1 + 216000 = 6000000 N; the line
//   prints the total of its printed terms, 4994763 + 554794 + 234447 +
//   216000 = 6000004 (it printed 6000005, which they do not add to).
// The passes that stopped once x moved 50 mm or less gave 1595.9.
TEST_F(Wallcm, SmallEccentricitySolvesBothBalances) {
    in.XM = 500.0f;
    in.XN = 6000.0f;
    auto r = run();
    EXPECT_EQ(design(r), (std::vector<std::string>{
        " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
        " Ac=    400000.mm^2; 截面等效Be=   200.mm",
        " 偏心距e=    1050.0mm; e0,ea=      83.3      66.7 mm",
        " ξ=1.037＞ξb,是小偏心受压",
        " 迭代 11次: x= 1746.4mm; ξ= 0.919",
        " σs= -152.1; Nsw=   216000. N; Msw=   172.80; Mc=  5128.57 kN-m",
        " A\"s=      1541.1 mm^2",
    }));
    const auto b = body(r);
    const std::vector<std::string> tail = {
        R"($\xi>\xi_b=0.518$,\ 是小偏心受压,\ 以下迭代求解\\[9pt])",
        R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$,\ $-f_y\leq\sigma_s\leq f_y$（式6.2.8-3）;\ $\xi>\beta_1$时$N_{sw}$、$M_{sw}$按$\xi=\beta_1$计算（第6.2.19条）\\[9pt])",
        R"(由式(6.2.19-1)、(6.2.19-2)迭代 11次,\ 两式所得$A_s$相差不大于$0.05mm^2$:\ $x= 1746.4mm,\ \xi= 0.919$\\[9pt])",
        R"($\sigma_s=360.\times\frac{ 0.91917-0.80}{0.518-0.80}= -152.1N/mm^2$\\[9pt])",
        R"($N_{sw}=(1+\frac{\xi-\beta_1}{0.5\beta_1\omega})f_{yw}A_{sw}=(1+\frac{ 0.800-0.80}{0.5\times0.80\times0.842})\times270.\times  800.0=   216000.N$\\[9pt])",
        R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}=[0.5-(\frac{ 0.800-0.80}{0.80\times0.842})^2]\times270.\times  800.0\times 1600.=   172.80kN\bullet m$\\[9pt])",
        R"($M_c=\alpha_1f_cbx(h_0-0.5x)=1.00\times14.3\times  200\times 1746.42\times( 1900.-0.5\times 1746.42)=  5128.57kN\bullet m$\\[9pt])",
        R"($A_s=A^,_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}=\frac{1.0\times 6000000.\times 1050.0- 5128570939.- 172800000.}{360.\times( 1900.- 100)}=  1541.1mm^2$\\[9pt])",
        R"($\alpha_1f_cbx+f^,_yA^,_s-\sigma_sA_s+N_{sw}=  4994763.+   554794.+   234447.+   216000.=   6000004.N\approx\gamma_0N=   6000000.N$\\[9pt])",
    };
    ASSERT_GE(b.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(b.end() - tail.size(), b.end()), tail);
    EXPECT_NEAR(AS, 1541.1, 0.05);
    EXPECT_EQ(KERR, kWallDesigned);
    expectTypesets(r, "wallcm-small");

    // Seismic design: gamma_RE in the balance lines.
    reopen();
    in.KGRADE = 3;
    r = run();
    EXPECT_FALSE(lineStarting(body(r), R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-)").empty());
}

// A compression flange with a load the whole section cannot balance with
// the bars of the moment balance (seismic grade 3, N = 9000, M = 500,
// b'f = 600, h'f = 200): at xi = 2 beta_1 - xi_b = 1.082 the zone is the
// whole depth (x = h = 2000) and sigma_s = -f_y, and the force balance sets
// the bars: As = (0.85 x 9e6 - 14.3 x 200 x 2000 - 216000 - 1144000) /
// (360 + 360) = 791.7, with the moment balance met by more. Out of the plane
// of bending as an axial member (GB50010-2010 6.2.17, phi = 1) that is not
// enough: A = 200 x 2000 + 400 x 200 = 480000,
// 0.9 (14.3 x 480000 + 360 x 2 x 791.7 + 270 x 800) = 6880.1 kN < 7650 kN;
// As = (7.65e6 / 0.9 - 14.3 x 480000 - 270 x 800) / (2 x 360) = 1972.2
// (rho' = (2 x 1972.2 + 800) / 480000 = 0.99 %, below 3 %).
TEST_F(Wallcm, AxialForceGovernsTheWholeSectionInCompression) {
    in.KGRADE = 3;
    in.BFA = 600.0f;
    in.HFA = 200.0f;
    in.XM = 500.0f;
    in.XN = 9000.0f;
    auto r = run();
    EXPECT_NEAR(AS, 1972.2, 0.05);
    EXPECT_EQ(KERR, kWallAxialGoverns);
    const auto b = body(r);
    EXPECT_TRUE(hasLine(b, R"($A_s=A^,_s=\frac{\gamma_{RE}N-\alpha_1f_cbx-N_{sw}-N_f}{f_y-\sigma_s}=\frac{0.85\times 9000000.-  5720000.-   216000.-  1144000.}{360.+360.}=   791.7mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($\xi h_0>h$,\ 受压区取$x=h= 2000.0mm$\\[9pt])"));
    expectTypesets(r, "wallcm-axial");
}

// A compression flange 600 x h'f at the compressed end, seismic (gamma_RE
// 0.85), e = 1000 + 66.7 + 900. GB50010-2010 6.2.18: the zone is first a
// rectangle b'f wide, xi = (gamma N + 1.375 x 270 x 800) / (14.3 x 600 x
// 1900 + 216000 / (0.4 x 0.8421)) = (gamma N + 297000) / 16943250.
// h'f = 200, N = 2500: xi = 2422000 / 16943250 = 0.1429, x = 271.6 > h'f:
// the web takes the rest beside Nf = 14.3 x 400 x 200 = 1144000, xi =
// (2125000 + 297000 - 1144000) / 6075250 = 0.2104, x = 399.7; the flange
// adds 14.3 x 400 x 200 x (1900 - 100) = 2059.2 kN.m to the web's 1943.46:
// Mc = 4002.66; Msw = -91.95; As = (2125000 x 1966.7 - 4002.66e6 +
// 91.95e6)/648000 = 414.4, below the least bars of grade 4 (452.4).
// h'f = 350, N = 3000, M = 2500: xi = 2847000 / 16943250 = 0.1680, x =
// 319.3 <= h'f: a rectangle 600 wide, Mc = 14.3 x 600 x 1900^2 x 0.1680 x
// (1 - 0.0840) = 4767.31, Msw = [0.5 - (0.6320 / 0.6737)^2] x 345.6e6 =
// -131.32; 2550000 x 1800 - 4767.31e6 + 131.32e6 < 0: no bars by
// calculation. The flange's force without its moment, xi = 845000 / 6075250
// = 0.1391, had given 5268.0, more than ten times the need.
TEST_F(Wallcm, FlangeInAndOutOfTheCompressionZone) {
    struct Case {
        float hfa, xn;
        std::vector<std::string> brief;
        std::vector<std::string> sheet;   // from the first xi line on
    };
    const Case cases[] = {
        {200.0f, 2500.0f, {
            " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
            " Ac=    480000.mm^2; 截面等效Be=   173.mm",
            " 偏心距e=    1966.7mm; e0,ea=    1000.0      66.7 mm",
            " α1×Fc(Bf-B)Hf=  1144000.",
            " x=  271.6mm>h\"f= 200.0,受压区进入腹板",
            " x= 399.7 mm; ξ=0.210≤ξb,是大偏心受压",
            " Msw=   -91.95; Mc=  4002.66 kN-m",
            " A\"s=       414.4 mm^2"}, {
            R"($\xi=\frac{\gamma_{RE}N-(1-\frac{2}{\omega})f_{yw}A_{sw}}{\alpha_1f_cb^,_fh_0+\frac{2f_{yw}A_{sw}}{\beta_1 \omega}}$\\[9pt])",
            R"(\indent$=\frac{0.85\times    2500000.-(1-\frac{2}{0.842})\times270.\times  800.0}{1.00\times14.3\times 600.\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.143$\\[9pt])",
            R"($x=  271.6mm>h^,_f= 200.0mm$,\ 受压区进入腹板,\ 重新计算$\xi$\\[9pt])",
            kXiFormulaRE,
            R"(\indent$=\frac{0.85\times    2500000.-(1-\frac{2}{0.842})\times270.\times  800.0-1144000.0}{1.00\times14.3\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.210$\\[9pt])",
            R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
            R"(\indent$=[0.5-(\frac{0.21036-0.80}{ 0.8\times0.8421})^2]\times270.\times  800.0\times  1600.=   -91.95kN\bullet m$\\[9pt])",
            R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])",
            R"(\indent$=1.00\times14.3\times0.210362\times(1-0.5\times0.210362)\times  200\times1900.^2+1.00\times14.3\times( 600.- 200)\times 200.0\times(1900.-0.5\times 200.0)=  4002.66kN\bullet m$\\[9pt])",
            R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])"}},
        {350.0f, 3000.0f, {
            " 高规7.2.15-16阴影面积AZD=   80000. mm^2",
            " Ac=    540000.mm^2; 截面等效Be=   156.mm",
            " 偏心距e=    1800.0mm; e0,ea=     833.3      66.7 mm",
            " α1×Fc(Bf-B)Hf=  2002000.",
            " x=  319.3mm≤h\"f= 350.0,受压区在翼缘内",
            " x= 319.3 mm; ξ=0.168≤ξb,是大偏心受压",
            " Msw=  -131.32; Mc=  4767.31 kN-m"}, {
            R"($\xi=\frac{\gamma_{RE}N-(1-\frac{2}{\omega})f_{yw}A_{sw}}{\alpha_1f_cb^,_fh_0+\frac{2f_{yw}A_{sw}}{\beta_1 \omega}}$\\[9pt])",
            R"(\indent$=\frac{0.85\times    3000000.-(1-\frac{2}{0.842})\times270.\times  800.0}{1.00\times14.3\times 600.\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.168$\\[9pt])",
            R"($x=  319.3mm\leq h^,_f= 350.0mm$,\ 受压区在翼缘内,\ 按宽度$b^,_f$的矩形截面计算\\[9pt])",
            R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])",
            R"(\indent$=[0.5-(\frac{0.168032-0.80}{ 0.8\times0.84211})^2]\times270.\times  800.0\times  1600.=  -131.32kN\bullet m$\\[9pt])",
            R"($M_c=\alpha_1f_c\xi(1-0.5\xi)b^,_fh^2_0$\\[9pt])",
            R"(\indent$=1.00\times14.3\times0.1680315\times(1-0.5\times0.1680315)\times 600.\times1900.^2=  4767.31kN\bullet m$\\[9pt])",
            R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])"}},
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
        EXPECT_EQ(design(r), c.brief);
        const auto b = body(r);
        // Seismic: the As formula without its numbers.
        ASSERT_EQ(b.size(), 3 + c.sheet.size());
        EXPECT_EQ(std::vector<std::string>(b.begin() + 3, b.end()), c.sheet);
        EXPECT_NEAR(AS, 452.4, 0.05);
        EXPECT_EQ(KERR, kWallLeastGoverns);
        if (c.hfa > 300.0f) expectTypesets(r, "wallcm-within-flange");
    }
}

// Walls whose zone lies within the compressed flange (GB50010-2010 6.2.18:
// a rectangle b'f wide), against the clause worked by hand:
//  - 200 x 2000, b'f 600 x 200, a = a' = 50, h_sw 1600, C30, HRB400, 0.25 %
//    of HRB300, M 1500, N 1000: omega = 1600 / 1950 = 0.8205, the web bars
//    above x / beta_1 (xi 0.075 < 0.8 x 0.1795 = 0.144) all in tension: xi =
//    (1e6 + 270 x 800) / (14.3 x 600 x 1950) = 0.0727, x = 141.7 <= 200 and
//    >= 2a' = 100; A_s = 591.3 (the whole flange's force without its moment
//    had put x at 25.2 < 2a' and designed 554.2, its bars carrying 964 of
//    the 1000 kN);
//  - 180 x 2000, b'f 1000 x 180, a 50, h_sw 50, C30, HRB500 ends, 0.25 % of
//    HRB400, grade 2, N 2765.4, M 4406.2: x = 164.9, A_s = 2093.6 (had
//    2000.9);
//  - the same with b'f 1000 x 300, N 4000, M 6400: x = 238.3 (had printed
//    "x= -43.4mm<2a^,"), A_s = 3215.1;
//  - 180 x 2000, b'f 600 x 200, a 50, h_sw 50, HRB400 ends, 0.25 % of
//    HRB300, non-seismic, N 1500, M 2400: x = 175.5, A_s = 1638.2 (had
//    4895.8, the overhang's force taken and its moment not).
// Each carries its load by equilibrium (wall_equilibrium_test.cpp).
TEST_F(Wallcm, ZoneWithinTheCompressedFlange) {
    struct Case {
        In in;
        const char* x;
        float as;
    };
    const Case cases[] = {
        {{1.0f, 200, 2000, 600.0f, 200.0f, 600.0f, 200.0f, 1600.0f, 30, 400, 300, 50, 50, 5, 0.25f, 1500.0f, 1000.0f},
         " x=  141.7mm≤h\"f= 200.0,受压区在翼缘内", 591.3f},
        {{1.0f, 180, 2000, 0.0f, 0.0f, 1000.0f, 180.0f, 50.0f, 30, 500, 400, 50, 50, 2, 0.25f, 4406.2f, 2765.4f},
         " x=  164.9mm≤h\"f= 180.0,受压区在翼缘内", 2093.6f},
        {{1.0f, 180, 2000, 0.0f, 0.0f, 1000.0f, 300.0f, 50.0f, 30, 500, 400, 50, 50, 2, 0.25f, 6400.0f, 4000.0f},
         " x=  238.3mm≤h\"f= 300.0,受压区在翼缘内", 3215.1f},
        {{1.0f, 180, 2000, 0.0f, 0.0f, 600.0f, 200.0f, 50.0f, 30, 400, 300, 50, 50, 5, 0.25f, 2400.0f, 1500.0f},
         " x=  175.5mm≤h\"f= 200.0,受压区在翼缘内", 1638.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        reopen();
        in = c.in;
        auto r = run();
        EXPECT_EQ(lineStarting(r.brief, " x=  "), c.x);
        EXPECT_NEAR(AS, c.as, 0.05);
        EXPECT_EQ(KERR, kWallDesigned);
        EXPECT_TRUE(hasLine(body(r), R"($M_c=\alpha_1f_c\xi(1-0.5\xi)b^,_fh^2_0$\\[9pt])"));
        for (const auto& l : r.brief) EXPECT_EQ(l.find("<2a"), std::string::npos) << l;
        const std::regex negativeDepth(R"((x|ξ)=\s*-)");
        for (const auto& l : r.brief) EXPECT_FALSE(std::regex_search(l, negativeDepth)) << l;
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
    ASSERT_EQ(design(r).size(), 7u);
    EXPECT_EQ(design(r)[1], " Ac=    400400.mm^2; 截面等效Be=   200.mm");
    EXPECT_EQ(design(r)[3], " x= 405.6 mm; ξ=0.213≤ξb,是大偏心受压");
    EXPECT_EQ(design(r)[4], " Msw=   -89146790. N·mm");
    EXPECT_EQ(design(r)[6], " A\"s=       905.8 mm^2");
    EXPECT_TRUE(hasLine(body(r), R"(\indent$=\frac{1.0\times    1000000.-(1-\frac{2}{0.842})\times270.\times  800.0-      0.0}{1.00\times14.3\times  200\times  1900.+\frac{2\times270.\times  800.0}{0.8\times0.842}}=0.213$\\[9pt])"));
    EXPECT_TRUE(hasLine(body(r), R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])"));
}

// A 160 x 1200 pier under N = 1500, M = 50 (a = a' = 200, h_sw = 800,
// 0.2 %): the passes of x fell into a cycle of two and gave no As. The
// concrete and the web bars alone balance N at xi = 0.640 (x = 640.4),
// where the moment balance asks for (1.5e6 x 473.3 - 996.10e6 - 24.21e6) /
// (360 x 800) = -1077.5: no bars by calculation; the least end bars of
// GB50010-2010 9.4.8 govern (2 bars of 16, 402.2 mm2).
TEST_F(Wallcm, ConcreteAloneCarriesThePier) {
    in = {1.0f, 160, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 800.0f, 30, 400, 300, 200, 200, 5, 0.2f, 50.0f, 1500.0f};
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " 不计As迭代"), " 不计As迭代 17次: x=  640.4mm; ξ= 0.640");
    EXPECT_EQ(leastBarLines(r.brief), (std::vector<std::string>{
        " 端部纵筋最小配筋(GB50010-2010第9.4.8条):4φ12或2φ16,A\"s≥  402.2 mm^2",
        " 计算不需配筋,最小配筋控制,取A\"s=  402.2 mm^2"}));
    EXPECT_EQ(leastBarLines(sheetBody(r)), (std::vector<std::string>{
        R"(端部纵筋最小配筋(GB50010-2010第9.4.8条):\ $4\phi12$或$2\phi16$,\ $A_{s,min}=  402.2mm^2$\\[9pt])",
        R"(计算不需配筋,\ 最小配筋控制,\ 取$A_s=A^,_s=  402.2mm^2$\\[9pt])"}));
    EXPECT_NEAR(AS, 402.2, 0.05);
    EXPECT_EQ(KERR, kWallLeastGoverns);
}

// The same pier on both sides of the bare moment balance's nil: the
// concrete and the web bars alone carry N at x = 640.4 (M_c = 996.10, M_sw
// = 24.21 kN.m there), where the moment balance asks for
//   M 360: (1.5e6 x 680.0 - 996.10e6 - 24.21e6) / (360 x 800) = -1.1: none;
//   M 370: (1.5e6 x 686.7 - 996.10e6 - 24.21e6) / (360 x 800) = 33.6 > 0:
//     the bars are searched, both balances holding at x = 637.9 with
//     A_s = (1.5e6 x 686.7 - 994.02e6 - 24.10e6) / 288000 = 41.4 (sigma_s
//     206.9: 1459551 + 360 x 41.4 - 206.9 x 41.4 + 34110 = 1.5e6 N).
// The least end bars govern both.
TEST_F(Wallcm, SmallAreaFromTheBareMomentBalanceIsSearched) {
    in = {1.0f, 160, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 800.0f, 30, 400, 300, 200, 200, 5, 0.2f, 360.0f, 1500.0f};
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " 不计As迭代"), " 不计As迭代 17次: x=  640.4mm; ξ= 0.640");
    EXPECT_EQ(lineStarting(r.brief, " 计算不需配筋"), " 计算不需配筋,最小配筋控制,取A\"s=  402.2 mm^2");

    reopen();
    in.XM = 370.0f;
    r = run();
    EXPECT_EQ(lineStarting(r.brief, " 不计As迭代"), "");
    const auto d = design(r);
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(d.begin() + 4, d.end()), (std::vector<std::string>{
        " 迭代 25次: x=  637.9mm; ξ= 0.638",
        " σs=  206.9; Nsw=    34110. N; Msw=    24.10; Mc=   994.02 kN-m",
        " A\"s=        41.4 mm^2",
    }));
    const auto b = body(r);
    EXPECT_TRUE(hasLine(b, R"($A_s=A^,_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}=\frac{1.0\times 1500000.\times  686.7-  994015736.-  24101369.}{360.\times( 1000.- 200)}=    41.4mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($\alpha_1f_cbx+f^,_yA^,_s-\sigma_sA_s+N_{sw}=  1459551.+    14916.-     8573.+    34110.=   1500004.N\approx\gamma_0N=   1500000.N$\\[9pt])"));
    EXPECT_EQ(lineStarting(r.brief, " A\"s=     41.4<"), " A\"s=     41.4<  402.2,最小配筋控制,取A\"s=  402.2 mm^2");
    EXPECT_NEAR(AS, 402.2, 0.05);
    EXPECT_EQ(KERR, kWallLeastGoverns);
}

// A wall without axial compression is outside this design: N = 0 made the
// eccentricity infinite and As NaN with no word why, and tension (N = -500)
// was worked through the compression formulas to a number. Both now stop
// after the section's lines with the reason, As 0 with KERR; the web bars' area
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
        EXPECT_EQ(design(r), (std::vector<std::string>{" 高规7.2.15-16阴影面积AZD=   80000. mm^2",
                                                      " Ac=    400000.mm^2; 截面等效Be=   200.mm", c.line}));
        EXPECT_EQ(body(r), (std::vector<std::string>{R"(高规7.2.15-16阴影面积$A_c=   80000.mm^2$\\[9pt])", c.sheet}));
        EXPECT_EQ(AS, 0.0f);
    EXPECT_EQ(KERR, kWallRefused);
        EXPECT_EQ(ASW, 800.0f);
        EXPECT_EQ(ALPHA1, 1.0f);
        if (c.n < 0.0f) expectTypesets(r, "wallcm-tension");
    }
}

// No web-bar zone (h_sw = 0) made xi not a number, printed as "ξ= NaN";
// a steel code without xi_b did the same to xi_b. Both arguments are now
// refused before anything is worked, each named with its value and range on
// both reports, As 0 with KERR 1, not the caller's old value.
TEST_F(Wallcm, WebZoneAndSteelCodeOutsideTheirRange) {
    struct Case { float hsw; int32_t iss; const char* brief; const char* sheet; };
    const Case cases[] = {
        {0.0f, 400, " 分布筋区段高hsw=0超出适用范围(应大于0), WALLCM未计算",
         R"(分布筋区段高$h_{sw}=0$超出适用范围(应大于$0$),\ WALLCM未计算\\[9pt])"},
        {1600.0f, 450, " 端部纵筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算",
         R"(端部纵筋强度等级$=450$超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中),\ WALLCM未计算\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brief);
        reopen();
        in.HSW = c.hsw;
        in.ISS = c.iss;
        AS = 123.0f;
        auto r = run();
        EXPECT_EQ(r.brief, std::vector<std::string>{c.brief});
        EXPECT_EQ(sheetBody(r), std::vector<std::string>{c.sheet});
        EXPECT_EQ(AS, 0.0f);
        EXPECT_EQ(KERR, kWallRefused);
    }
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
        ASSERT_GE(design(r).size(), 2u);
        if (c.zone) {
            EXPECT_EQ(design(r)[0], c.zone);
            EXPECT_EQ(design(r)[1], c.section);
        } else {
            EXPECT_EQ(design(r)[0], c.section);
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
        ASSERT_GE(design(r).size(), 4u);
        EXPECT_EQ(design(r)[3], c.line);
    }
}

// A grade above C80 is outside the strengths' table: it had been designed
// with C80's values after the strength functions' box and line ("ERROR in
// FT > C80. set FT=2.22"). C80 is designed; C81 and C99 are refused before
// any work, with no box.
TEST_F(Wallcm, GradeAboveC80IsRefused) {
    for (const int32_t grade : {80, 81, 99}) {
        SCOPED_TRACE(grade);
        reopen();
        in.ICS = grade;
        AS = 123.0f;
        auto r = run();
        EXPECT_TRUE(r.boxes.empty());
        if (grade == 80) {
            EXPECT_FLOAT_EQ(ALPHA1, 0.94f);
            EXPECT_NE(KERR, kWallRefused);
            continue;
        }
        const std::string g = std::to_string(grade);
        EXPECT_EQ(r.brief, std::vector<std::string>{" 混凝土强度等级C=" + g + "超出适用范围(应在15至80之间), WALLCM未计算"});
        EXPECT_EQ(sheetBody(r), std::vector<std::string>{"混凝土强度等级C$=" + g +
                                                         R"($超出适用范围(应在$15$至$80$之间),\ WALLCM未计算\\[9pt])"});
        EXPECT_EQ(AS, 0.0f);
        EXPECT_EQ(KERR, kWallRefused);
    }
}

// A need of none or less is said so and the least end bars follow, on every
// road of the design: no area below nothing stands in either report.
//  - x < 2a' (the wall above, M 10, N 300): e' = 100.0 - 1000 + 100 = -800.0
//    (in brackets after its "\times"), 300000 x (-800.0) - 216.00e6 < 0, the
//    web bars all in tension 1000 mm from a' (216000 N);
//  - large, seismic grade 1 (300 x 4000, C60, a = a' = 250, h_sw 3500, 0.4 %
//    of HRB400, HRB500 end bars, M 12000, N 16000): 0.85 x 16e6 x 2633.3 -
//    39314.63e6 - 1523.02e6 < 0 (the seismic sheet has no substituted line);
//  - small, the concrete and the web bars alone carrying the 160 x 1200 pier
//    (a = a' = 200, h_sw 800, 0.2 %, M 50, N 1500) at x = 640.4:
//    1.5e6 x 473.3 - 996.10e6 - 24.21e6 < 0.
TEST_F(Wallcm, NeedOfNoneSaysSoBeforeTheLeastBars) {
    struct Case {
        const char* road;
        In in;
        const char* areaLine;   // the sheet's last line of the design
        const char* least;      // the least end bars, brief
    };
    const Case cases[] = {
        {"x<2a'", {1.0f, 200, 2000, 0.0f, 0.0f, 0.0f, 0.0f, 1600.0f, 30, 400, 300, 100, 100, 5, 0.25f, 10.0f, 300.0f},
         R"(=\frac{1.0\times  300000.\times( -800.0)-  216000000.}{360.\times( 1900.- 100)}\leq0$\\[9pt])",
         " 计算不需配筋,最小配筋控制,取A\"s=  402.2 mm^2"},
        {"large", {1.0f, 300, 4000, 0.0f, 0.0f, 0.0f, 0.0f, 3500.0f, 60, 500, 400, 250, 250, 1, 0.4f, 12000.0f, 16000.0f},
         R"($A_s=A^,_s=\frac{\gamma_{RE}Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])",
         " 计算不需配筋,最小配筋控制,取A\"s=  960.0 mm^2"},
        {"small", {1.0f, 160, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 800.0f, 30, 400, 300, 200, 200, 5, 0.2f, 50.0f, 1500.0f},
         R"($A_s=A^,_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}=\frac{1.0\times 1500000.\times  473.3-  996104201.-  24211215.}{360.\times( 1000.- 200)}\leq0$\\[9pt])",
         " 计算不需配筋,最小配筋控制,取A\"s=  402.2 mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        reopen();
        in = c.in;
        auto r = run();
        EXPECT_EQ(body(r).back(), c.areaLine);
        for (const auto& l : r.brief) EXPECT_NE(l.rfind(" A\"s=", 0), 0u) << l;
        const std::regex negativeArea(R"(=\s*-[0-9.]+\s*mm\^2)");
        for (const auto& l : sheetBody(r)) EXPECT_FALSE(std::regex_search(l, negativeArea)) << l;
        EXPECT_EQ(lineStarting(r.brief, " 计算不需配筋"), c.least);
        EXPECT_EQ(KERR, kWallLeastGoverns);
        if (c.road[0] == 'x') expectTypesets(r, "wallcm-none-needed");
    }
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

namespace woj::test {
namespace {

// Designs checked against the clause, each with its GB value:
//  - GB50010-2010 6.2.19 small eccentricity: 200 x 1500, a = a' = 150,
//      h_sw = h0 - a' = 1200, C35, HRB400 bars and web bars of 0.3 %,
//      seismic grade 2, N 5305, M 2387. Both balances hold at xi = 0.7068:
//      As = 4694.8 with xi_b = 0.518 and e = 1100.0 as printed (4694.3
//      from 1099.95); the passes stopped at |x2 - x1| <= 50 mm gave 4636.0.
//  - a negative need is no result: 300 x 4000, a = a' = 250, h_sw =
//      3500, C60, HRB500 end bars, HRB400 web bars of 0.4 %, grade 1,
//      N 16000, M 12000: the large-eccentricity formula gives -3300.0,
//      which was printed and returned; the least end bars govern (Table
//      11.7.19, grade 1: 0.008 A_c = 0.008 x 300 x 400 = 960.0 against
//      6 bars of 14, 923.4).
//  - N = 0 is no eccentric compression: As was NaN; now 0 with KERR 1.
TEST_F(Wallcm, SmallEccentricityNegativeNeedAndNoCompression) {
    struct Case {
        const char* id;
        In in;
        float as;
        int32_t kerr;
    };
    const Case cases[] = {
        {"small", {1.0f, 200, 1500, 0.0f, 0.0f, 0.0f, 0.0f, 1200.0f, 35, 400, 400, 150, 150, 2, 0.3f, 2387.0f, 5305.0f},
         4694.8f, kWallDesigned},
        {"negative need", {1.0f, 300, 4000, 0.0f, 0.0f, 0.0f, 0.0f, 3500.0f, 60, 500, 400, 250, 250, 1, 0.4f, 12000.0f, 16000.0f},
         960.0f, kWallLeastGoverns},
        {"no compression", {1.0f, 300, 4000, 0.0f, 0.0f, 0.0f, 0.0f, 3500.0f, 60, 500, 400, 250, 250, 1, 0.4f, 12000.0f, 0.0f},
         0.0f, kWallRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        reopen();
        in = c.in;
        auto r = run();
        EXPECT_NEAR(AS, c.as, 0.05);
        EXPECT_EQ(KERR, c.kerr);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
    // The negative need: the computed need stands in the lines, the result
    // says what governs.
    reopen();
    in = cases[1].in;
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " 计算不需配筋"), " 计算不需配筋,最小配筋控制,取A\"s=  960.0 mm^2");
    EXPECT_EQ(leastBarLines(sheetBody(r)).front(),
              R"(端部纵筋最小配筋(GB50010-2010表11.7.19,\ 一级):\ $0.008A_c=0.008\times 120000.=  960.0mm^2$,\ $6\phi14=  923.4mm^2$,\ $A_{s,min}=  960.0mm^2$\\[9pt])");
    EXPECT_TRUE(hasLine(sheetBody(r), R"(底部加强部位及约束边缘构件(第11.7.18条)的更大配筋未校核\\[9pt])"));
    expectTypesets(r, "wallcm-least");
}

// The least end bars by seismic grade (GB50010-2010 Table 11.7.19, the row
// above the strengthened base) and without seismic design (9.4.8), for a
// 200-mm wall (A_c = 200 x 400 = 80000) and a 500-mm wall (A_c = 500 x
// 500 = 250000): the larger of the ratio and the bars.
TEST_F(Wallcm, LeastEndBarsByGrade) {
    struct Case { int32_t grade, ib; float least; };
    const Case cases[] = {
        {1, 200, 923.4f},    // 0.008 x 80000 = 640 < 6 x 153.9
        {2, 200, 678.6f},    // 0.006 x 80000 = 480 < 6 x 113.1
        {3, 200, 452.4f},    // 0.005 x 80000 = 400 < 4 x 113.1
        {4, 200, 452.4f},    // 0.004 x 80000 = 320
        {5, 200, 402.2f},    // 2 x 201.1
        {1, 500, 2000.0f},   // 0.008 x 250000
        {2, 500, 1500.0f},
        {3, 500, 1250.0f},
        {4, 500, 1000.0f},
        {5, 500, 402.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        SCOPED_TRACE(c.ib);
        reopen();
        in.KGRADE = c.grade;
        in.IB = c.ib;
        in.XM = 10.0f;   // a small moment: no bars by calculation
        auto r = run();
        EXPECT_NEAR(AS, c.least, 0.05);
        EXPECT_EQ(KERR, kWallLeastGoverns);
    }
}

// Sign of the moment: the bars are symmetric, so -M is the mirrored design,
// the same area and lines.
TEST_F(Wallcm, MomentOfEitherSignGivesTheSameDesign) {
    for (float m : {500.0f, 1500.0f, 3000.0f}) {
        SCOPED_TRACE(m);
        expectSameDesignForEitherSign([&] { reopen(); return run(); }, in.XM, AS, m);
    }
}

// GB50010-2010 6.2.19 worked independently, by the bars instead of the
// depth: for a trial A_s the depth that balances N (6.2.19-1 with sigma_s
// of 6.2.8-3 within +-f_y, N_sw at xi <= beta_1, the zone at most h), the
// moment the section then carries (6.2.19-2); the least A_s whose moment
// reaches gamma N e, by halving. NaN where the compression bars fall short
// of yield (x < 2a'), which 6.2.19 leaves to the moments about them.
double wallBarsByCapacity(double gn, double e, double a1, double fc, double b, double h, double h0, double ap,
                          double fy, double fyw, double asw, double hsw, double b1, double xib) {
    const double om = hsw / h0;
    auto web = [&](double xi, double& nsw, double& msw) {
        const double xw = std::min(xi, b1);
        nsw = (1.0 + (xw - b1) / (0.5 * b1 * om)) * fyw * asw;
        msw = (0.5 - std::pow((xw - b1) / (b1 * om), 2)) * fyw * asw * hsw;
    };
    auto force = [&](double xi, double as) {
        double nsw, msw;
        web(xi, nsw, msw);
        const double sigma = std::clamp(xi <= xib ? fy : fy * (xi - b1) / (xib - b1), -fy, fy);
        return a1 * fc * b * std::min(xi * h0, h) + fy * as - sigma * as + nsw;
    };
    const double top = std::max({h / h0, 2 * b1 - xib, b1}) + 0.5;
    double depthXi = 0.0;
    auto moment = [&](double as) {
        if (force(top, as) < gn) return -1.0e300;
        double lo = 0.0, hi = top;
        for (int i = 0; i < 200; ++i) {
            const double m = 0.5 * (lo + hi);
            (force(m, as) < gn ? lo : hi) = m;
        }
        depthXi = hi;
        double nsw, msw;
        web(hi, nsw, msw);
        const double x = std::min(hi * h0, h);
        return a1 * fc * b * x * (h0 - 0.5 * x) + msw + fy * as * (h0 - ap);
    };
    double lo = 0.0, hi = 1.0e6;
    if (moment(0.0) >= gn * e) hi = 0.0;
    for (int i = 0; i < 200 && hi > 0.0; ++i) {
        const double m = 0.5 * (lo + hi);
        (moment(m) < gn * e ? lo : hi) = m;
    }
    moment(hi);
    if (depthXi * h0 < 2 * ap) return std::nan("");
    return hi;
}

// A sweep over realistic walls: sizes, grades, seismic or not, web ratios,
// axial forces from 0.1 to 0.8 f_c A and eccentricities from 0.05 h to 1.5 h.
// Every design is the least of the bars by capacity above and of the least
// end bars, within 0.2 % (single precision), with either sign of M; and a
// larger moment under the same N never takes fewer bars.
TEST_F(Wallcm, SweepAgainstTheClauseByCapacity) {
    struct Wall { int32_t b, h, a, ics, iss, isw, grade; float rho; };
    const Wall walls[] = {
        {200, 1500, 150, 35, 400, 400, 2, 0.3f}, {160, 1200, 100, 30, 400, 300, 5, 0.2f},
        {250, 2000, 200, 40, 500, 400, 1, 0.25f}, {300, 3000, 250, 60, 400, 400, 3, 0.3f},
        {200, 2500, 150, 50, 335, 300, 4, 0.25f}, {180, 1000, 100, 25, 400, 300, 5, 0.3f},
    };
    int32_t checked = 0;
    runBody([&] {
        for (const Wall& w : walls) {
            const REAL fc = GETFC(static_cast<double>(w.ics));
            for (float nr : {0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.8f}) {
                double previous = 0.0;
                for (float er : {0.05f, 0.1f, 0.2f, 0.35f, 0.5f, 0.75f, 1.0f, 1.5f}) {
                    SCOPED_TRACE(testing::Message() << w.b << "x" << w.h << " C" << w.ics << " n " << nr << " e/h " << er);
                    const float n = nr * fc * w.b * w.h / 1000.0f;
                    const float m = n * er * w.h / 1000.0f;
                    in = {1.0f, w.b, w.h, 0.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(w.h - 2 * w.a), w.ics, w.iss,
                          w.isw, w.a, w.a, w.grade, w.rho, m, n};
                    call();
                    const REAL plus = AS;
                    const int32_t kPlus = KERR;
                    in.XM = -m;
                    call();
                    EXPECT_EQ(AS, plus);
                    EXPECT_EQ(KERR, kPlus);
                    ASSERT_NE(kPlus, kWallRefused);
                    EXPECT_GE(AS + 0.002 * AS + 0.5, previous);
                    previous = AS;
                    const wall::Materials mat = wall::materials(w.ics, w.iss, w.isw);
                    const double h0 = w.h - w.a;
                    const double gn = (w.grade < 5 ? 0.85 : 1.0) * 1000.0 * n;
                    const double e = std::fabs(m * 1000.0 / n) + std::max(20.0, w.h / 30.0) + w.h / 2.0 - w.a;
                    const double asw = w.b * w.rho * 0.01 * (w.h - 2 * w.a);
                    const double byCapacity = wallBarsByCapacity(gn, e, mat.alpha1, mat.fc, w.b, w.h, h0, w.a, mat.fy,
                                                                 mat.fyw, asw, w.h - 2 * w.a, mat.beta1, mat.xib);
                    if (std::isnan(byCapacity)) continue;
                    const double least = wall::leastEndBars(w.grade, w.b).area;
                    const double expected = std::max(byCapacity, least);
                    EXPECT_NEAR(AS, expected, 0.002 * expected + 0.5);
                    ++checked;
                }
            }
        }
    });
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The web bars as placed: A_sw spread evenly over h_sw from the far bars (h0
// - h_sw to h0 below the compressed face), each of 4000 slices yielding in
// compression above the neutral axis x / beta_1 and in tension below it;
// their force (compression positive) and their moment about the line at
// depth ABOUT (the far bars h0, or the near bars a').
struct WebSlices {
    double n = 0.0, m = 0.0;
};
WebSlices webSlices(double xn, double h0, double hsw, double fyw, double asw, double about) {
    WebSlices s;
    const int k = 4000;
    for (int i = 0; i < k; ++i) {
        const double y = h0 - hsw + (i + 0.5) * hsw / k;
        const double f = (y < xn ? 1.0 : -1.0) * fyw * asw / k;
        s.n += f;
        s.m += f * (about - y);
    }
    return s;
}

// Each design of GB50010-2010 6.2.19 redone by equilibrium with its bars as
// placed, over web zones from 1 mm to h0 - a' (both sides of beta_1 (1 -
// omega), where the web bars all yield in tension) and loads on both sides
// of x = 2a' and of xi_b: N and the moment about the far bars from the
// stress block, A_s = A'_s and the web bars (about the near bars at x = 2a'
// where x < 2a'), and never fewer bars than the wall without web bars less
// what they can carry, f_yw A_sw / f_y. Over h_sw = 200 the web bars of
// 100 mm2 (27 kN at most) had taken 400 mm2 off the 1144.3 of the bare
// wall (744.3, M_sw -232.20 kN.m); over 1 mm 0.5 mm2 had taken 455 mm2.
TEST_F(Wallcm, WebBarsCarryNoMoreThanTheyCan) {
    const double fc = 14.3, fy = 360.0, fyw = 270.0, b = 200.0, h = 2000.0, h0 = 1900.0, a = 100.0, beta1 = 0.8;
    const struct Load { float m, n; } loads[] = {{1500.0f, 1000.0f}, {1500.0f, 300.0f}, {1500.0f, 120.0f},
                                                 {3000.0f, 2800.0f}, {3000.0f, 3000.0f}, {800.0f, 6000.0f}};
    int checked[3] = {0, 0, 0};
    for (const Load& load : loads)
        for (float hsw = 1.0f; hsw <= 1800.0f; hsw += hsw < 200.0f ? 199.0f : 100.0f) {
            SCOPED_TRACE(testing::Message() << "M " << load.m << " N " << load.n << " h_sw " << hsw);
            in = {1.0f, 200, 2000, 0.0f, 0.0f, 0.0f, 0.0f, hsw, 30, 400, 300, 100, 100, 5, 0.0f, load.m, load.n};
            runBody([&] { call(); });
            const double bare = AS;
            const int32_t bareKerr = KERR;
            reopen();
            in.RHOSW = 0.25f;
            const LibraryResult r = runBody([&] { call(); });
            reopen();
            const double asw = ASW, gn = 1000.0 * load.n, e0 = 1e6 * load.m / gn, ei = e0 + 2000.0 / 30.0;
            if (bareKerr == kWallDesigned && KERR == kWallDesigned) {
                EXPECT_GE(AS, bare - fyw * asw / fy - 0.05);
            }
            if (KERR != kWallDesigned) continue;
            if (!lineStarting(r.brief, " x=").empty() && lineStarting(r.brief, " x=").find("<2a") != std::string::npos) {
                // About the near bars, the web bars at x = 2a'.
                const WebSlices w = webSlices(2.0 * a / beta1, h0, hsw, fyw, asw, a);
                EXPECT_NEAR(fy * AS * (h0 - a) + w.m, gn * (ei - h / 2.0 + a), 2e-4 * gn * ei);
                ++checked[0];
                continue;
            }
            const bool small = std::any_of(r.brief.begin(), r.brief.end(), [](const std::string& l) {
                return l.find("＞ξb") != std::string::npos;
            });
            auto sigma = [&](double x) {
                return small ? std::clamp(fy * (x / h0 - beta1) / (0.518 - beta1), -fy, fy) : fy;
            };
            auto force = [&](double x) {
                return fc * b * std::min(x, h) + fy * AS - sigma(x) * AS +
                       webSlices(std::min(x / beta1, 2.0 * h), h0, hsw, fyw, asw, h0).n;
            };
            double lo = 0.0, hi = 1.2 * h;
            for (int i = 0; i < 100; ++i) (force(0.5 * (lo + hi)) < gn ? lo : hi) = 0.5 * (lo + hi);
            const double x = std::min(hi, h);
            if (!small) {
                EXPECT_GE(x, 2.0 * a - 0.5);
                EXPECT_LE(x, 0.518 * h0 + 0.5);
            }
            const WebSlices w = webSlices(std::min(hi / beta1, 2.0 * h), h0, hsw, fyw, asw, h0);
            const double moment = fc * b * x * (h0 - 0.5 * x) + fy * AS * (h0 - a) + w.m;
            EXPECT_NEAR(moment, gn * (ei + h / 2.0 - a), 2e-4 * gn * (ei + h / 2.0));
            ++checked[small ? 2 : 1];
        }
    EXPECT_GT(checked[0], 5);
    EXPECT_GT(checked[1], 20);
    EXPECT_GT(checked[2], 5);
}

}  // namespace
}  // namespace woj::test
