// Circular columns with bars round the perimeter under an axial force and
// two moments (calculations 214 and 221): GB50010-2010 appendix E with the
// second-order effect of 6.2.4, gamma_RE of seismic design, eccentric
// tension, and the bar layout.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "columns/circbend.h"
#include "tests/columns/momentclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// D = 600, a_s = 50 (r = 300, r_s = 250, h0 = 550), C30 (fc = 14.3, 14.299999
// in single precision), bars 400 (fy = 360), lc = 6 m (lc/i = 6000/150 = 40),
// target least ratio 0.8 %; A = 3.141593 x 600^2/4 = 282743.4, fc A = 4043230.6.
// Bars tried: int((600 - 80) x pi/200 + 1) = 9.
struct Inputs {
    int32_t KCASE = 0, ID = 600, ISS = 400, KZ = 0, ICS = 30;
    float XLC = 6.0f, RHOMIN = 0.8f, N = 2000.0f, M1 = 100.0f, M2 = 200.0f;
};

class CircularColumnTest : public LibraryTest {
protected:
    LibraryResult run(const Inputs& in) {
        const REAL XLC = in.XLC, RHOMIN = in.RHOMIN, N = in.N, M1 = in.M1, M2 = in.M2;
        RCCPJ(in.KCASE, 50, in.ID, in.ICS, in.ISS, in.KZ, XLC, RHOMIN, N, M1, M2);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        return result();
    }
    static void expectLines(const std::vector<std::string>& have, const std::vector<const char*>& want) {
        for (const char* line : want) EXPECT_TRUE(hasLine(have, line)) << line;
    }
    static int bisectionLines(const LibraryResult& r) {
        const auto sheet = sheetLines(r);
        return static_cast<int>(std::count_if(sheet.begin(), sheet.end(),
                                              [](const std::string& l) { return l.rfind(R"($\alpha=)", 0) == 0; }));
    }
};

// Ordinary column, N = 2000 kN, M2 = 200, M1 = 100 kN.m:
//   M1/M2 = 0.5: lc/i = 40 > 34 - 6 = 28, the effect counts; zeta_c = 0.5 x 4043230.6/2e6
//   = 1.011 -> 1; eta_ns = 1 + 550 x (6000/600)^2/(1300 x (100 + 20)) = 1.352564
//   (taken alone, without Cm = 0.85: conservative, and the sheet says so);
//   e0 = 100, ea = 20, ei/rs = (eta_ns e0 + ea)/rs = 155.256/250 = 0.62103;
//   upsilon = 2e6/4043230.6 = 0.49465, r/rs = 300/250 = 1.2. GB50010-2010 E.0.4
//   with the bars on their circle rs: E.0.4-2 gives
//   s = fy As/(fc A) = (pi upsilon ei/rs - 2/3 (r/rs) sin^3 pi alpha)/(sin pi alpha + sin pi alpha_t)
//   and E.0.4-1 n = alpha(1 - sin 2pi alpha/2pi alpha) + (alpha - alpha_t) s = upsilon at
//   alpha = 0.48727 (alpha_t = 1.25 - 2 alpha = 0.27545): sin pi alpha = 0.99920,
//   sin pi alpha_t = 0.76133, s = (0.96516 - 0.79808)/1.76053 = 0.09485;
//   As = 4043230.6 x 0.09485/360 = 1065.3 (the 0.86 r model gave 1222.6 x 0.86/0.833
//   = 1261.7: with rs/r = 0.833 below 0.86 it erred on the safe side);
//   9 bars: 118.4 each -> 14 mm, 1385.1 = 0.49 % < 0.8 %; 0.008A = 2261.9 -> 251.3
//   each -> 18 mm, 9 x 254.5 = 2290.5 = 0.81 %.
TEST_F(CircularColumnTest, OrdinaryColumnHandChecked) {
    const auto r = run(Inputs{});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 非抗震设计。目标最小配筋率ρ=   0.80%",
                           " CC= 30.0 两方向上下支撑点间距离=    6000. mm",
                           " DC=   600. mm,Fy= 360 N/mm^2",
                           " 作用弯矩M2=    200000000.0N·mm",
                           " 圆截面回转半径i=D/4=  150.0mm, lc/i=    40.00",
                           " 作用弯矩M2= 200000000.0 N·mm; 长细比lc/i= 40.0",
                           " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.495≤0.9, lc/i=  40.00>34-12M1/M2=  28.00",
                           " [lc/i]=34-12M1/M2= 28.00; ζc=1.000",
                           " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2",
                           " =1+ 550./[1300×( 100.00+ 20.00)]× 1.000×( 6000./ 600)^2=1.35256",
                           " AN=       2000000. N,M=     200000000.N·mm",
                           " 二阶效应偏安全取ηns×e0(不乘Cm), ηns=  1.353",
                           " 按附录E.0.4: r= 300.0mm, rs=r-as= 250.0mm, α1=1.00, ei/rs= 0.6210, υ=N/(fcA)=0.4947",
                           " α=0.4873, αt=0.2755, s=  0.095, n=0.495",
                           " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.09485/ 360.=      1065.3mm^2",
                           " 试配的纵筋根数 NBAR= 9",
                           " 计算配筋小于目标最小配筋率，采用以下最小配筋",
                           " N=  2000.0 M2=   200.0 bars 9D18 As= 2290.5mm^2,ρ=0.81%",
                           " 配筋率ρ= 0.81 %"}));
    EXPECT_EQ(r.field1025, "9根18mm直径钢筋,As=2290.5mm^2,ρ=0.81%");
    EXPECT_EQ(r.field1026, "配筋率ρ=0.81 %");
    EXPECT_EQ(r.field1028, "");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($D=  600mm,\ a_s= 50mm,\ h_0=  550mm$,\ 混凝土C30,\ 钢筋400$MPa$\\[9pt])",
        R"($l_c=   6.00m,\ N=     2000.00kN,\ M_2=     200.00,\ M_1=     100.00kN\bullet m$\\[9pt])",
        R"(非抗震设计。目标最小配筋率$\rho=   0.80\% $\\[9pt])",
        R"($A_c=0.25\pi D^2=0.25\times3.1416\times  600^2=     282743.mm^2$\\[9pt])",
        R"(圆截面回转半径$i=D/4=  150.0mm$\\[9pt])",
        R"($l_c/i=l_c/(0.25D)=   6000./(0.25\times 600)= 40.0$\\[9pt])",
        R"($e_0=M_2/N=      200.00\times10^3/   2000.00=     100.0mm$\\[9pt])",
        R"($e_i=\eta_{ns}e_0+e_a=  1.353\times  100.0+   20.0=  155.3mm,\ e_i/r_s=(\eta_{ns}e_0+e_a)/r_s=  155.3/  250.0=  0.621$\\[9pt])",
        R"(二阶效应偏安全取$\eta_{ns}e_0$（不乘$C_m$，$\eta_{ns}\geq C_m\eta_{ns}$且$\eta_{ns}\geq1$）\\[9pt])",
        R"(按附录E.0.4，$r= 300.0mm,\ r_s=r-a_s= 250.0mm,\ r/r_s=1.20000,\ \alpha_1=1.00,\ e_i/r_s= 0.62103,\ \upsilon=N/(f_cA)=0.49465$\\[9pt])",
        R"(迭代后得$\alpha=    0.4873$\\[9pt])",
        R"($\pi\alpha= 1.531,\ sin\pi\alpha=0.99920,\ \alpha_t=0.27545,\ sin\pi\alpha_t=0.76133,\ 2\pi\alpha=3.06164,\ sin2\pi\alpha= 0.07987$\\[9pt])",
        R"($s=\frac{\pi\upsilon e_i/r_s-\frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha}{sin\pi\alpha+sin\pi\alpha_t}=\frac{3.14159\times0.49465\times 0.62103-\frac{2}{3}\times1.00\times1.20000\times0.99920^3}{0.99920+0.76133}= 0.09485$\\[9pt])",
        R"($n=\alpha_1\alpha(1-\frac{sin2\pi\alpha}{2\pi\alpha})+(\alpha-\alpha_t)s=1.00\times0.48727\times(1-\frac{ 0.07987}{3.06164})+(0.48727-0.27545)\times 0.09485=0.49465\approx\upsilon$\\[9pt])",
        R"($A_s=f_cA_cs/f_y= 14.3\times     282743.\times     0.09485/ 360.=      1065.3mm^2$\\[9pt])",
        R"(试配的纵筋根数Nbar= 9\\[9pt])",
        R"( 配筋结果：  9根，直径D18钢筋，$A_s= 2290.5mm^2,\ \rho_s=0.81\%$\\[9pt])"});
    // The method once, then one line per bisection pass inside the step of
    // the scan (0.001 in alpha) where n crosses upsilon, until n meets it to
    // 1e-6 (1e-4 left the bars 0.1 % off).
    int explanations = 0;
    for (const auto& l : sheet) explanations += l.rfind(R"(由E.0.4-2式)", 0) == 0;
    EXPECT_EQ(explanations, 1);
    EXPECT_EQ(bisectionLines(r), 10);
    // One circle, l_c/i once (the second-order check's), the end moments
    // named M_2 and M_1, i called the radius of gyration.
    const auto count = [&](const char* piece) {
        return std::count_if(sheet.begin(), sheet.end(),
                             [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    };
    EXPECT_EQ(count(R"(\circle{)"), 1);
    EXPECT_EQ(count("l_c/i="), 1);
    EXPECT_EQ(count("M_{x2}"), 0);
    EXPECT_EQ(count("惯性矩"), 0);
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    expectTypesets(r, "zun214");
}

// GB50010-2010 E.0.4 with the concrete about the centre at r and the bars on
// their own circle r_s = r - a_s (the 0.86 r model put r_s/0.86 in place of r
// in the concrete's moment, 0.775 = 2/(3 x 0.86), and scaled the area by
// 0.86/(r_s/r)). C40 (fc 19.1), bars 400 (fy 360), lc = 6 m, a_s 50, no
// second-order effect (lc/i = 24 or 20 <= 34 - 12 M1/M2, n <= 0.9):
//   D 1200, N 6000, M1 1500, M2 2500: e0 = 416.67, ea = 40, ei/rs = 456.67/550
//     = 0.8303, upsilon = 6e6/(19.1 x 1130973.5) = 0.2778, r/rs = 1.0909.
//     E.0.4-2 gives s = (pi upsilon ei/rs - 2/3 (r/rs) sin^3 pi alpha)/(sin pi alpha
//     + sin pi alpha_t) and E.0.4-1 n = alpha(1 - sin 2pi alpha/2pi alpha)
//     + (alpha - alpha_t) s = upsilon at alpha = 0.3871 (alpha_t = 0.4758):
//     s = 0.06447, As = 19.1 x 1130973.5 x 0.06447/360 = 3868.2 (2545.7 before,
//     34 % short), below 0.6 % x A = 6785.8, which the bars then take;
//   D 1200, N 3000, M2 4000 (M1 0): ei/rs = 1373.3/550, alpha = 0.3427, As = 19143.6
//     (17142 before, 10.6 % short);
//   D 1000, N 2000, M2 2500 (M1 0): ei/rs = 1283.3/450, alpha = 0.3446, As = 15290.0
//     (14183 before, 7.0 % short).
TEST_F(CircularColumnTest, AppendixE04WithTheBarsOnTheirOwnCircle) {
    struct Case {
        Inputs in;
        const char* alphaLine;
        const char* areaLine;
        bool least;
    };
    const Case cases[] = {
        {{.ID = 1200, .ICS = 40, .RHOMIN = 0.6f, .N = 6000.0f, .M1 = 1500.0f, .M2 = 2500.0f},
         " α=0.3871, αt=0.4758, s=  0.064, n=0.278",
         " As=Fc×Ac×s/Fy= 19.1×    1130974.×     0.06447/ 360.=      3868.2mm^2", true},
        {{.ID = 1200, .ICS = 40, .RHOMIN = 0.6f, .N = 3000.0f, .M1 = 0.0f, .M2 = 4000.0f},
         " α=0.3427, αt=0.5647, s=  0.319, n=0.139",
         " As=Fc×Ac×s/Fy= 19.1×    1130974.×     0.31904/ 360.=     19143.6mm^2", false},
        {{.ID = 1000, .ICS = 40, .RHOMIN = 0.6f, .N = 2000.0f, .M1 = 0.0f, .M2 = 2500.0f},
         " α=0.3446, αt=0.5609, s=  0.367, n=0.133",
         " As=Fc×Ac×s/Fy= 19.1×     785398.×     0.36693/ 360.=     15290.0mm^2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaLine);
        reopen();
        const auto r = run(c.in);
        EXPECT_TRUE(hasLine(r.brief, c.alphaLine));
        EXPECT_TRUE(hasLine(r.brief, c.areaLine));
        EXPECT_EQ(hasLine(r.brief, " 计算配筋小于目标最小配筋率，采用以下最小配筋"), c.least);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("折减"), std::string::npos) << l;
    }
}

// alpha above 0.625 (N = 6000, M2 = 100, M1 = 50: eta_ns 1.38877, ei/rs 0.17258,
// upsilon 1.48396): alpha = 0.75337 with alpha_t = 0,
// s = (pi x 1.48396 x 0.17258 - 2/3 x 1.2 x 0.69959^3)/0.69959 = 0.75856 and
// n = 0.75337 (1 + 0.99978/4.73355) + 0.75337 x 0.75856 = 1.48396 (= upsilon);
// As = 4043230.6 x 0.75856/360 = 8519.5 (8831.2 by the 0.86 r model);
// 946.6 a bar -> 36 mm, 9 x 1017.9 = 9161.1 = 3.24 %.
TEST_F(CircularColumnTest, OrdinaryColumnDeepZone) {
    const auto r = run(Inputs{.N = 6000.0f, .M1 = 50.0f, .M2 = 100.0f});
    expectLines(r.brief, {" α=0.7534, αt=0.0000, s=  0.759, n=1.484",
                          " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 360.=      8519.5mm^2",
                          " N=  6000.0 M2=   100.0 bars 9D36 As= 9161.1mm^2,ρ=3.24%"});
    expectLines(sheetLines(r), {
        R"($\pi\alpha= 2.367,\ sin\pi\alpha=0.69959,\ \alpha_t=0.00000,\ sin\pi\alpha_t=0.00000,\ 2\pi\alpha=4.73355,\ sin2\pi\alpha=-0.99978$\\[9pt])",
        R"($s=\frac{\pi\upsilon e_i/r_s-\frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha}{sin\pi\alpha+sin\pi\alpha_t}=\frac{3.14159\times1.48396\times 0.17258-\frac{2}{3}\times1.00\times1.20000\times0.69959^3}{0.69959+0.00000}= 0.75856$\\[9pt])",
        R"($n=\alpha_1\alpha(1-\frac{sin2\pi\alpha}{2\pi\alpha})+(\alpha-\alpha_t)s=1.00\times0.75337\times(1-\frac{-0.99978}{4.73355})+(0.75337-0.00000)\times 0.75856=1.48396\approx\upsilon$\\[9pt])"});
}

// Slender column (model column): vector moment sqrt(200^2 + 100^2) = 223.61;
// 1/r = (0.0033 + 360/200000)/550 = 9.27e-6; top deflection 0.1 x 6000^2 x 9.27e-6
// = 33.38; second-order M2 = 2e6 x 33.38 = 66.76e6 (upsilon 0.495 <= 0.5, kept);
// GB50010-2010 6.2.5: e_i = 290.37e6/2e6 + e_a = 145.19 + 20 = 165.19 (e_a was
// left out: ratio 0.58074, As 665.5), ratio = 165.19/250 = 0.66074; E.0.4 as for
// the ordinary column: alpha = 0.48419 (alpha_t 0.28163), s = (pi x 0.49465 x
// 0.66074 - 0.8 x 0.99877^3)/(0.99877 + 0.77376) = 0.12962, As = 1455.8;
// then the least ratio as before. The trace line's n at alpha 0.2871 is E.0.4's.
TEST_F(CircularColumnTest, SlenderColumnHandChecked) {
    const auto r = run(Inputs{.KCASE = 1});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 非抗震设计。目标最小配筋率ρ=   0.80%",
                           " CC= 30.0 两方向上下支撑点间距离=    6000. mm",
                           " DC=   600. mm,Fy= 360 N/mm^2",
                           " 作用弯矩Mx2=    200000000.0N·mm",
                           " 曲率RDR1=1/r=  0.00000927",
                           " 圆截面回转半径i=D/4=  150.0mm, lc/i=    40.00",
                           " 轴力=   2000000.0 (N) (n= 0.49) 二阶M2=       66763632.0N·mm",
                           " 一阶+二阶M1+M2=      290370432.0N·mm",
                           " ea=max(D/30,20)=  20.0mm, ei=(M1+M2)/N+ea=   145.2+  20.0=   165.2mm",
                           " 按附录E.0.4: r= 300.0mm, rs=r-as= 250.0mm, α1=1.00, ei/rs= 0.6607, υ=N/(fcA)=0.4947",
                           " 柱下端吕(5\")β,b,α=    0.9021    0.6607    0.2871 RN1=    -0.02",
                           " α=0.4842, αt=0.2816, s=  0.130, n=0.495",
                           " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.12962/ 360.=      1455.8mm^2",
                           " 试配的纵筋根数 NBAR= 9",
                           " 计算配筋小于目标最小配筋率，采用以下最小配筋",
                           " N=  2000.0 M2=   200.0 bars 9D18 As= 2290.5mm^2,ρ=0.81%",
                           " 配筋率ρ= 0.81 %"}));
    expectLines(sheetLines(r), {
        R"(矢量弯矩$M_1=\sqrt{M^2_x+M^2_y}=\sqrt{   200.00^2+   100.00^2}=   223.61\times10^6N\bullet mm$\\[9pt])",
        R"($\frac{1}{r}=\frac{0.0033+f_y/E_s}{D-a}=\frac{0.0033+360./200000}{ 550.}=0.0000093$\\[9pt])",
        R"($\upsilon=N/(f_cA_c)=    2000000./(14.3\times  282743.)= 0.495$\\[9pt])",
        R"($f=0.1\times l^2/r=0.1\times  6000.^2\times0.0000093=  33.38mm$\\[9pt])",
        R"($M_2=Nf=    2000000.\times    33.38=       66.76\times10^6N\bullet mm$\\[9pt])",
        R"($M=M_1+M_2=   223.61+    66.76=   290.37\times10^6N\bullet mm$\\[9pt])",
        R"($e_a=max(D/30,\ 20)=  20.0mm,\ e_i=(M_1+M_2)/N+e_a=   145.2+  20.0=   165.2mm$\\[9pt])",
        R"($\pi\alpha= 1.521,\ sin\pi\alpha=0.99877,\ \alpha_t=0.28163,\ sin\pi\alpha_t=0.77376,\ 2\pi\alpha=3.04223,\ sin2\pi\alpha= 0.09920$\\[9pt])",
        R"($s=\frac{\pi\upsilon e_i/r_s-\frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha}{sin\pi\alpha+sin\pi\alpha_t}=\frac{3.14159\times0.49465\times 0.66074-\frac{2}{3}\times1.00\times1.20000\times0.99877^3}{0.99877+0.77376}= 0.12962$\\[9pt])"});
    EXPECT_EQ(r.field1026, "配筋率ρ=0.81 %");
    expectTypesets(r, "zun221");
}

// Seismic design: n = N/(fc 3.1416 r^2) of the force as given chooses gamma_RE
// (n = 2e6/4043238 = 0.495; 5e5/.. = 0.124; tension -0.124), which factors the
// axial force with the moments (GB50010-2010 11.1.6: 0.8 x 2000 = 1600,
// 0.75 x 500 = 375, 0.85 x -500 = -425); the bar line shows the factored pair.
TEST_F(CircularColumnTest, SeismicFactorByAxialRatio) {
    struct Case {
        float N;
        const char* ratioLine;
        const char* gammaLine;
        const char* sheetLine;
        const char* momentLine;
        const char* forceLine;
        const char* barsStart;
        const char* nSheet;
    };
    const Case cases[] = {
        {2000.0f, " 抗震设计。目标最小配筋率ρ=   0.80%, n=N/(Fc×pi×r^2)=     2000.00/(3.1416× 14.3× 300^2)= 0.495",
         " 抗震设计, n≥0.15, γRE=0.80", R"(抗震设计,\ $n\geq 0.15,\ \gamma_{RE}=0.80$\\[9pt])",
         " M2=     160.00, M1=      80.00kN·m", " N=     1600.00kN", " N=  1600.0 M2=   160.0 bars",
         R"($n=N/(f_c\pi r^2)=     2000.00/(3.1416\times 14.3\times 300^2)= 0.495$\\[9pt])"},
        {500.0f, " 抗震设计。目标最小配筋率ρ=   0.80%, n=N/(Fc×pi×r^2)=      500.00/(3.1416× 14.3× 300^2)= 0.124",
         " 抗震设计, 0≤n＜0.15, γRE=0.75", R"(抗震设计,\ $0\leq n<0.15,\ \gamma_{RE}=0.75$\\[9pt])",
         " M2=     150.00, M1=      75.00kN·m", " N=      375.00kN", " N=   375.0 M2=   150.0 bars",
         R"($n=N/(f_c\pi r^2)=      500.00/(3.1416\times 14.3\times 300^2)= 0.124$\\[9pt])"},
        {-500.0f, " 抗震设计。目标最小配筋率ρ=   0.80%, n=N/(Fc×pi×r^2)=     -500.00/(3.1416× 14.3× 300^2)=-0.124",
         " 抗震设计, n＜0.0, γRE=0.85", R"(抗震设计,\ $n<0.0,\ \gamma_{RE}=0.85$\\[9pt])",
         " M2=     170.00, M1=      85.00kN·m", " N=     -425.00kN", " N=  -425.0 M2=   170.0 bars",
         R"($n=N/(f_c\pi r^2)=     -500.00/(3.1416\times 14.3\times 300^2)=-0.124$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gammaLine);
        reopen();
        const auto r = run(Inputs{.KZ = 1, .N = c.N});
        ASSERT_GE(r.brief.size(), 4u);
        EXPECT_EQ(r.brief[0], c.ratioLine);
        EXPECT_EQ(r.brief[1], c.gammaLine);
        EXPECT_EQ(r.brief[2], " 静力方程左端项乘以γRE得到：");
        EXPECT_EQ(r.brief[3], c.momentLine);
        EXPECT_EQ(r.brief[4], c.forceLine);
        EXPECT_EQ(r.brief[r.brief.size() - 2].rfind(c.barsStart, 0), 0u) << r.brief[r.brief.size() - 2];
        expectLines(sheetLines(r), {c.sheetLine, R"(抗震设计。目标最小配筋率$\rho=   0.80\%$)",
                                    c.nSheet,
                                    R"(静力方程左端项乘以$\gamma_{RE}$得到：\\[9pt])", R"(以下当做静力问题求解\\[9pt])"});
    }
}

// Seismic ordinary column, the first case again: n = 0.495 >= 0.15, gamma_RE = 0.80
// on the moments and the force (M2 = 160, M1 = 80, N = 1600). The second-order
// check keeps the force as given (its n and zeta_c are the combination's), so
// eta_ns = 1 + 550 x 100/(1300 x (80 + 20)) = 1.423077; e0 = 160e3/1600 = 100,
// ratio = (1.423077 x 100 + 20)/250 = 0.64923, upsilon = 1.6e6/4043230.6 = 0.39572;
// E.0.4: alpha = 0.44640, alpha_t = 0.35720, s = (pi x 0.39572 x 0.64923
// - 0.8 x 0.98586^3)/(0.98586 + 0.90105) = 0.02151, As = 4043230.6 x 0.02151/360
// = 241.6 (399.7 by the 0.86 r model); the least bars as before.
TEST_F(CircularColumnTest, SeismicColumnHandChecked) {
    const auto r = run(Inputs{.KZ = 1});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 抗震设计。目标最小配筋率ρ=   0.80%, n=N/(Fc×pi×r^2)=     2000.00/(3.1416× 14.3× 300^2)= 0.495",
                           " 抗震设计, n≥0.15, γRE=0.80",
                           " 静力方程左端项乘以γRE得到：",
                           " M2=     160.00, M1=      80.00kN·m",
                           " N=     1600.00kN",
                           " CC= 30.0 两方向上下支撑点间距离=    6000. mm",
                           " DC=   600. mm,Fy= 360 N/mm^2",
                           " 作用弯矩M2=    160000000.0N·mm",
                           " 圆截面回转半径i=D/4=  150.0mm, lc/i=    40.00",
                           " 作用弯矩M2= 160000000.0 N·mm; 长细比lc/i= 40.0",
                           " 需考虑二阶效应: M1/M2= 0.500≤0.9, N/(fcA)= 0.495≤0.9, lc/i=  40.00>34-12M1/M2=  28.00",
                           " [lc/i]=34-12M1/M2= 28.00; ζc=1.000",
                           " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2",
                           " =1+ 550./[1300×(  80.00+ 20.00)]× 1.000×( 6000./ 600)^2=1.42308",
                           " AN=       1600000. N,M=     160000000.N·mm",
                           " 二阶效应偏安全取ηns×e0(不乘Cm), ηns=  1.423",
                           " 按附录E.0.4: r= 300.0mm, rs=r-as= 250.0mm, α1=1.00, ei/rs= 0.6492, υ=N/(fcA)=0.3957",
                           " α=0.4464, αt=0.3572, s=  0.022, n=0.396",
                           " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.02151/ 360.=       241.6mm^2",
                           " 试配的纵筋根数 NBAR= 9",
                           " 计算配筋小于目标最小配筋率，采用以下最小配筋",
                           " N=  1600.0 M2=   160.0 bars 9D18 As= 2290.5mm^2,ρ=0.81%",
                           " 配筋率ρ= 0.81 %"}));
    EXPECT_EQ(r.field1025, "9根18mm直径钢筋,As=2290.5mm^2,ρ=0.81%");
    EXPECT_EQ(r.field1026, "配筋率ρ=0.81 %");
    expectLines(sheetLines(r), {R"($M_2=     160.00,\ M_1=      80.00kN\bullet m$\\[9pt])",
                                R"($N=     1600.00kN$\\[9pt])",
                                R"($e_0=M_2/N=      160.00\times10^3/   1600.00=     100.0mm$\\[9pt])",
                                R"($e_i=\eta_{ns}e_0+e_a=  1.423\times  100.0+   20.0=  162.3mm,\ e_i/r_s=(\eta_{ns}e_0+e_a)/r_s=  162.3/  250.0=  0.649$\\[9pt])"});
}

// A second run on the same variables designs the same: the length in m and
// the moments stay the caller's (they were turned into mm and multiplied by
// gamma_RE in place, so a repeat worked on 6000 km and 0.8^2 M).
TEST_F(CircularColumnTest, RepeatedRunOnTheSameVariablesDesignsTheSame) {
    const REAL XLC = 6.0f, RHOMIN = 0.8f, N = 2000.0f, M1 = 100.0f, M2 = 200.0f;
    RCCPJ(0, 50, 600, 30, 400, 1, XLC, RHOMIN, N, M1, M2);
    const auto first = result();
    reopen();
    WDialogSelect(991);
    RCCPJ(0, 50, 600, 30, 400, 1, XLC, RHOMIN, N, M1, M2);
    const auto second = result();
    EXPECT_EQ(first.brief, second.brief);
    EXPECT_EQ(first.field1025, second.field1025);
    EXPECT_EQ(static_cast<float>(XLC), 6.0f);
    EXPECT_EQ(static_cast<float>(M1), 100.0f);
    EXPECT_EQ(static_cast<float>(M2), 200.0f);
    EXPECT_TRUE(hasLine(second.brief, " CC= 30.0 两方向上下支撑点间距离=    6000. mm"));
    EXPECT_TRUE(hasLine(second.brief, " M2=     160.00, M1=      80.00kN·m"));
}

// fy by grade: the design strengths of 235, 300 and 335 bars (210, 270 and
// 300, where 300 was taken for all three), 360 for 400 and its 401..405
// variants (now with their line), 435 above. N = 6000, M2 = 100 (s = 0.75856 by
// E.0.4): As = 4043230.6 x 0.75856/fy, then the bars. The root of E.0.4 in
// double precision, s = 0.758562, gives 10223.44 (300) and 7050.65 (435): the
// 10223.5 and 7050.7 once expected were a single-precision stop a hair off.
TEST_F(CircularColumnTest, BarStrengthByGrade) {
    struct Case {
        int32_t ISS;
        const char* fyLine;
        const char* asLine;
    };
    const Case cases[] = {
        {235, " DC=   600. mm,Fy= 210 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 210.=     14604.9mm^2"},
        {300, " DC=   600. mm,Fy= 270 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 270.=     11359.4mm^2"},
        {335, " DC=   600. mm,Fy= 300 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 300.=     10223.4mm^2"},
        {400, " DC=   600. mm,Fy= 360 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 360.=      8519.5mm^2"},
        {403, " DC=   600. mm,Fy= 360 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 360.=      8519.5mm^2"},
        {500, " DC=   600. mm,Fy= 435 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 435.=      7050.6mm^2"},
        {600, " DC=   600. mm,Fy= 435 N/mm^2", " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 435.=      7050.6mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ISS);
        reopen();
        const auto r = run(Inputs{.ISS = c.ISS, .N = 6000.0f, .M1 = 50.0f, .M2 = 100.0f});
        EXPECT_EQ(r.brief[2], c.fyLine);
        EXPECT_TRUE(hasLine(r.brief, c.asLine));
    }
}

// 235 bars, N = 5900: E.0.4 asks 14106.3 mm2 (4.99 %, within the 5 % of
// GB50010-2010 9.3.1), 1567.4 a bar on 9, more than the 40 mm bar; 11 bars
// (1282.4) still more, 13 bars 1085.1 -> 40 mm, 13 x 1256.1 = 16329.3 =
// 5.78 % > 5 %, which it placed (field 1026 said so). Judged on the bars
// placed: on the circle of their centres (2 pi x 250 = 1570.8 mm) with 50 mm
// clear, the least layout of the routine's sizes that holds 14106.3 is
// 14 x 36 mm = 14250.6 (5.04 %; 32 mm: 18 bars, 14477.4; 40 mm: 12, 15073.2;
// 28 mm and smaller do not fit): nothing within 14137.2 (5 %), so the
// section is refused with both ratios. (N = 6000 asks 5.17 % and is refused
// for the area itself.)
TEST_F(CircularColumnTest, PlacedBarsPastTheLargestRatio) {
    const auto r = run(Inputs{.ISS = 235, .N = 5900.0f, .M1 = 50.0f, .M2 = 100.0f});
    EXPECT_TRUE(hasLine(r.brief, " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.73266/ 210.=     14106.3mm^2"));
    EXPECT_EQ(r.brief[r.brief.size() - 2], " 13根直径40mm, As=  16329.3mm^2, ρ= 5.78%>5%");
    EXPECT_EQ(r.brief.back(), " 按规范9.3.1全部纵筋配筋率不大于5%, 钢筋净距不小于50mm, 所需As=  14106.3mm^2(ρ= 4.99%), "
                              "能排下的最小配筋14根直径36mm, As=  14250.6mm^2, ρ= 5.04%>5%, 截面尺寸偏小，承载力不够 !");
    EXPECT_EQ(r.field1025, "需As=14106.3mm^2,ρ=4.99%,能排下的最小配筋ρ=5.04%>5%,截面尺寸偏小，承载力不够 !");
    EXPECT_EQ(r.field1026, "");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {R"(13根直径40mm,\ $A_s=  16329.3mm^2,\ \rho= 5.78\%>5\%$\\[9pt])",
                        R"(按规范9.3.1全部纵筋配筋率不大于5\%,\ 钢筋净距不小于50mm,\ 所需$A_s=  14106.3mm^2\ (\rho= 4.99\%)$,\ 能排下的最小配筋14根直径36mm,\ $A_s=  14250.6mm^2,\ \rho= 5.04\%>5\%$,\ 截面尺寸偏小，承载力不够 !\\[9pt])"});
    for (const auto& l : sheet) EXPECT_EQ(l.find("配筋结果"), std::string::npos) << l;
    expectTypesets(r, "zun214-largest");
    // 400 bars, N 2000, M1 150, M2 880, lc 6 m: E.0.4 asks 13939.3 (4.93 %),
    // 13D40 placed 16329.3 (5.78 %); the least layout 14D36 again 5.04 %.
    reopen();
    const auto at880 = run(Inputs{.N = 2000.0f, .M1 = 150.0f, .M2 = 880.0f});
    EXPECT_EQ(at880.field1025, "需As=13939.3mm^2,ρ=4.93%,能排下的最小配筋ρ=5.04%>5%,截面尺寸偏小，承载力不够 !");
}

// Eccentric tension (N < 0): GB50010-2010 E.0.5 with 6.2.25-1, the least As
// with 1/(1/(fy As) + e0/M_u) >= |N|, M_u by E.0.4 with N = 0 and the bars on
// r_s = r - a_s; the area in the 小偏拉/大偏拉 line is the one the bars take.
// Before, s = |N|(1.42 e0 + r)/(fc A r), As = fc A s/fy was printed and
// 0.86 As r/r_s designed. before -> after (bars):
//   D 600, N -500, M2 100: e0 = 200 <= r: 2790.2 -> 2593.9 (hand-checked in
//     circn_test: alpha 0.26418, M_u 215.26 kN.m, N_u 500.00 kN), 288.2 a bar
//     -> 9D20 either way;
//   M2 150: e0 = 300 = r, still small: 3468.7 -> 3242.2 (alpha 0.27741, M_u
//     262.41), 360.2 a bar -> 9D22 (9D25 before);
//   M2 200: e0 = 400 > r: 4147.1 -> 3915.4 (alpha 0.28853, M_u 309.94), 435.0
//     a bar -> 9D25 either way;
//   M2 -200: the sign of the moment does not count, the same as 200 (e0 = -400
//     was taken for small eccentricity, and s = |N|(1.42 e0 + r)/(fc A r) < 0
//     left no bars but the least ratio's).
//   Here r_s/r = 0.833 < 0.86 made the old area 3 - 8 % larger than the clause.
//   D 1000 (r_s/r 0.9, 15 bars), least ratio 0.5 %:
//   N -2100, M2 0: e0 = 0, steel alone: 0.86 N/fy r/r_s = 5574.1 -> N/fy =
//     5833.3, 388.9 a bar -> 15D25 (15D22 before, 4.5 % short of N/fy);
//   N -1000, M2 3000: e0 = 3000, the moment governs: 25269.1 -> 26810.8
//     (E.0.4 with N = 0 gives less than the 0.819 fy As r_s the old
//     interaction assumed): 1787.4 a bar -> 23D40 (21D40 before).
// The large-eccentricity sheet line has ">" where "\gt" (no LaTeX command)
// stopped the sheet from typesetting.
TEST_F(CircularColumnTest, EccentricTension) {
    struct Case {
        Inputs in;
        const char* clause;
        const char* brief;
        const char* sheet;
        const char* bars;
        const char* typeset = nullptr;  // the folder the sheet is typeset in
    };
    const Case cases[] = {
        {{.N = -500.0f, .M1 = 0.0f, .M2 = 100.0f},
         " As=   2593.9mm^2, Nu0=fy×As=   933805.N, α=0.26418, αt=0.72164, Mu=    215.26kN·m, Nu=    500.00kN",
         " eO ≤ R 小偏拉，计算出的As=   2593.9", R"($e_O\leq R$,\ 小偏拉，计算出的$A_s=   2593.9mm^2$\\[9pt])",
         " N=  -500.0 M2=   100.0 bars 9D20 As= 2827.8mm^2,ρ=1.00%"},
        {{.N = -500.0f, .M1 = 0.0f, .M2 = 150.0f},
         " As=   3242.2mm^2, Nu0=fy×As=  1167192.N, α=0.27741, αt=0.69519, Mu=    262.41kN·m, Nu=    500.00kN",
         " eO ≤ R 小偏拉，计算出的As=   3242.2", R"($e_O\leq R$,\ 小偏拉，计算出的$A_s=   3242.2mm^2$\\[9pt])",
         " N=  -500.0 M2=   150.0 bars 9D22 As= 3420.9mm^2,ρ=1.21%"},
        {{.N = -500.0f, .M1 = 0.0f, .M2 = 200.0f},
         " As=   3915.4mm^2, Nu0=fy×As=  1409546.N, α=0.28853, αt=0.67294, Mu=    309.94kN·m, Nu=    500.00kN",
         " e0 ＞ R 大偏拉，计算出的As=   3915.4", R"($e_0>R$,\ 大偏拉，计算出的$A_s=   3915.4mm^2$\\[9pt])",
         " N=  -500.0 M2=   200.0 bars 9D25 As= 4418.1mm^2,ρ=1.56%", "zun214tension"},
        {{.N = -500.0f, .M1 = 0.0f, .M2 = -200.0f},
         " As=   3915.4mm^2, Nu0=fy×As=  1409546.N, α=0.28853, αt=0.67294, Mu=    309.94kN·m, Nu=    500.00kN",
         " e0 ＞ R 大偏拉，计算出的As=   3915.4", R"($e_0>R$,\ 大偏拉，计算出的$A_s=   3915.4mm^2$\\[9pt])",
         " N=  -500.0 M2=  -200.0 bars 9D25 As= 4418.1mm^2,ρ=1.56%"},
        {{.ID = 1000, .RHOMIN = 0.5f, .N = -2100.0f, .M1 = 0.0f, .M2 = 0.0f},
         " As=   5833.3mm^2, Nu0=fy×As=  2100000.N, α=0.25169, αt=0.74662, Mu=    856.81kN·m, Nu=   2100.00kN",
         " eO ≤ R 小偏拉，计算出的As=   5833.3", R"($e_O\leq R$,\ 小偏拉，计算出的$A_s=   5833.3mm^2$\\[9pt])",
         " N= -2100.0 M2=     0.0 bars15D25 As= 7363.5mm^2,ρ=0.94%"},
        {{.ID = 1000, .RHOMIN = 0.5f, .N = -1000.0f, .M1 = 0.0f, .M2 = 3000.0f},
         " As=  26810.8mm^2, Nu0=fy×As=  9651898.N, α=0.33806, αt=0.57388, Mu=   3346.74kN·m, Nu=   1000.00kN",
         " e0 ＞ R 大偏拉，计算出的As=  26810.8", R"($e_0>R$,\ 大偏拉，计算出的$A_s=  26810.8mm^2$\\[9pt])",
         " N= -1000.0 M2=  3000.0 bars23D40 As=28890.3mm^2,ρ=3.68%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brief);
        reopen();
        const auto r = run(c.in);
        EXPECT_TRUE(hasLine(r.brief, c.clause));
        EXPECT_TRUE(hasLine(r.brief, c.brief));
        EXPECT_TRUE(hasLine(r.brief, c.bars));
        EXPECT_TRUE(hasLine(sheetLines(r), c.sheet));
        EXPECT_EQ(bisectionLines(r), 0);
        if (c.typeset != nullptr) expectTypesets(r, c.typeset);
    }
}

// Eccentric tension with no finite eccentricity (a force so small for its
// moment that M/N overflows, each within what an argument may hold) has no
// area that carries it: the run says so and gives no bars, where the least
// bars would have stood as a design.
TEST_F(CircularColumnTest, EccentricTensionWithoutAnArea) {
    for (float n : {-1.0e-30f}) {
        SCOPED_TRACE(n);
        reopen();
        const auto r = run(Inputs{.N = n, .M1 = 0.0f, .M2 = 1.0e30f});
        EXPECT_EQ(r.brief.back(), " 偏心受拉求不出所需纵筋面积，不能配筋");
        EXPECT_EQ(r.field1025, "偏心受拉求不出所需纵筋面积，不能配筋");
        EXPECT_EQ(r.field1026, "");
        for (const auto& l : r.brief) EXPECT_EQ(l.find("bars"), std::string::npos) << l;
        const auto sheet = sheetLines(r);
        EXPECT_EQ(sheet[sheet.size() - 2], R"(偏心受拉求不出所需纵筋面积，不能配筋\\[9pt])");
        EXPECT_EQ(sheet.back(), R"(\end{document})");
    }
}

// GB50010-2010 9.3.1 bounds the design: all the bars at most 5 % of the
// section. The bound once taken, s = fy As/(fc A) <= 1, is 3.3 % for C25 and
// 400 bars and 10.9 % for C30 and 235 bars: it refused sections the clause
// designs and designed some it does not.
//   D 500, a_s 50, C25 (fc 11.9), 400 bars, lc 4 m, rho_min 0.6 %, N 2570.2,
//     M2 257, M1 0: lc/i 32 <= 34 but N/(fc A) = 2570200/(11.9 x 196349.5) =
//     1.100 > 0.9, so the effect counts: zeta_c = 0.5/1.1 = 0.455, e0 = 99.99,
//     eta_ns = 1 + 450 x 8^2 x 0.455/(1300 x 119.99) = 1.08392, e_i/r_s =
//     (1.08392 x 99.99 + 20)/200 = 0.64192; E.0.4: alpha 0.56469, alpha_t
//     0.12062, s = (pi x 1.09999 x 0.64192 - 2/3 x 1.25 x 0.97942^3)/(0.97942
//     + 0.36993) = 1.06374 > 1, As = 11.9 x 196349.5 x 1.06374/360 = 6904.2 =
//     3.52 %: designed, 986.3 a bar on 7 -> 7D36 7125.3 (3.63 %), where it
//     said "s=1.064 截面尺寸偏小，承载力不够";
//   D 600, C30, 235 bars (fy 210), N 6000, M2 100, M1 50: As = 4043230.6 x
//     0.75856/210 = 14604.9 = 5.17 % > 5 %: refused with the reason, where it
//     gave 13D40 (5.78 %) as a design;
//   D 600, C30, 400 bars, N 9000, M2 200: zeta_c 0.2246, eta_ns 1.22508, E.0.4
//     alpha 0.7729, s 1.676, As = 18824.5 = 6.66 % > 5 %: refused as before,
//     now with the ratio that refuses it.
TEST_F(CircularColumnTest, LargestSteelRatioBoundsTheDesign) {
    struct Case {
        Inputs in;
        const char* area;
        const char* refusal;   // nullptr: designed
        const char* field1025;
    };
    const Case cases[] = {
        {{.ID = 500, .ICS = 25, .XLC = 4.0f, .RHOMIN = 0.6f, .N = 2570.2f, .M1 = 0.0f, .M2 = 257.0f},
         " As=Fc×Ac×s/Fy= 11.9×     196350.×     1.06374/ 360.=      6904.2mm^2", nullptr,
         "7根36mm直径钢筋,As=7125.3mm^2,ρ=3.63%"},
        {{.ISS = 235, .N = 6000.0f, .M1 = 50.0f, .M2 = 100.0f},
         " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.75856/ 210.=     14604.9mm^2",
         " ρ=As/Ac=     14604.9/     282743.=     5.17%>5%, 超过规范9.3.1全部纵筋的最大配筋率, 截面尺寸偏小，承载力不够 !",
         "需As=14604.9mm^2,ρ=5.17%>5%,截面尺寸偏小，承载力不够 !"},
        {{.N = 9000.0f},
         " As=Fc×Ac×s/Fy= 14.3×     282743.×     1.67609/ 360.=     18824.5mm^2",
         " ρ=As/Ac=     18824.5/     282743.=     6.66%>5%, 超过规范9.3.1全部纵筋的最大配筋率, 截面尺寸偏小，承载力不够 !",
         "需As=18824.5mm^2,ρ=6.66%>5%,截面尺寸偏小，承载力不够 !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        reopen();
        const auto r = run(c.in);
        EXPECT_TRUE(hasLine(r.brief, c.area));
        EXPECT_EQ(r.field1025, c.field1025);
        const auto sheet = sheetLines(r);
        if (c.refusal == nullptr) {
            EXPECT_EQ(r.field1026, "配筋率ρ=3.63 %");
            for (const auto& l : r.brief) EXPECT_EQ(l.find("承载力不够"), std::string::npos) << l;
            expectTypesets(r, "zun214-c25");
            continue;
        }
        EXPECT_EQ(r.brief.back(), c.refusal);
        EXPECT_EQ(r.field1026, "");
        EXPECT_NE(sheet[sheet.size() - 2].find(R"(\%>5\%$,\ 超过规范9.3.1全部纵筋的最大配筋率,\ 截面尺寸偏小，承载力不够 !\\[9pt])"),
                  std::string::npos);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("bars"), std::string::npos) << l;
        if (c.in.N == 9000.0f) expectTypesets(r, "zun214-largest-refused");
    }
}

// Without an axial force the ordinary column has no eccentricity: the run
// says so and ends, where it reported the least bars as a design from an
// area that was not a number.
TEST_F(CircularColumnTest, OrdinaryColumnWithoutAxialForce) {
    for (int32_t kz : {0, 1}) {
        SCOPED_TRACE(kz);
        reopen();
        WDialogPutString(1026, "an earlier verdict");
        const auto r = run(Inputs{.KZ = kz, .N = 0.0f});
        EXPECT_EQ(r.brief.back(), " N=0, 轴力为零，不能按偏心受压构件设计");
        EXPECT_EQ(r.field1025, "N=0, 轴力为零，不能按偏心受压构件设计");
        EXPECT_EQ(r.field1026, "");
        EXPECT_EQ(r.field1028, "");
        for (const auto& l : r.brief) EXPECT_EQ(l.find("bars"), std::string::npos) << l;
        const auto sheet = sheetLines(r);
        EXPECT_EQ(sheet[sheet.size() - 2], R"($N=0$,\ 轴力为零，不能按偏心受压构件设计\\[9pt])");
        EXPECT_EQ(sheet.back(), R"(\end{document})");
        // n = 0 is in the 0.75 row.
        if (kz == 1) {
            EXPECT_EQ(r.brief[1], " 抗震设计, 0≤n＜0.15, γRE=0.75");
        }
    }
}

// What the design cannot work with is refused under the sheet's heading,
// before any line of working: bars at the centre (D = 100, a = 50: r_s = 0,
// where r/r_s and e_i/r_s had been infinite and E.0.4 had found no alpha), a
// moment or force that is no number (one had gone into the tension branch
// and found no area), a length past any column's (1e30 m had printed
// "Infinity"), a target ratio past 100 %. Each is named on both
// reports, the first in field 1025; fields 1026 and 1028 are blanked.
TEST_F(CircularColumnTest, WhatTheDesignCannotWorkIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Inputs in;
        const char* named;
    };
    const Case cases[] = {
        {{.ID = 100, .N = 100.0f, .M1 = 10.0f, .M2 = 20.0f},
         "钢筋合力点至截面边缘距离as=50超出适用范围(应大于0且小于D/2), RCCPJ未计算"},
        {{.N = -500.0f, .M1 = 0.0f, .M2 = nan}, "弯矩M2=非数值超出适用范围(应为有限的数), RCCPJ未计算"},
        {{.N = nan}, "轴向力N=非数值超出适用范围(应为有限的数), RCCPJ未计算"},
        {{.XLC = 1.0e30f}, "计算长度lc(m)=1e30超出适用范围(不应大于100), RCCPJ未计算"},
        {{.RHOMIN = 101.0f}, "目标最小配筋率ρ(%)=101超出适用范围(应在0至100之间), RCCPJ未计算"},
        {{.ISS = 700}, "钢筋强度等级=700超出适用范围(应在235至600之间), RCCPJ未计算"},
        {{.KZ = -1}, "抗震设计标志=-1超出适用范围(应为0(非抗震设计)或大于0(抗震设计)), RCCPJ未计算"},
        {{.XLC = 100.0f, .RHOMIN = 0.0f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named ? c.named : "worked");
        reopen();
        const auto r = run(c.in);
        expectArgumentCase(c.named, r, "RCCPJ");
        if (!c.named) continue;
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
        EXPECT_EQ(r.field1025, c.named);
        EXPECT_EQ(r.field1026, "");
        EXPECT_EQ(r.field1028, "");
        EXPECT_EQ(bisectionLines(r), 0);
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        if (c.in.ID == 100) expectTypesets(r, "rccpj-refused");
    }
}

// The slender column with |N| below 0.00001 makes no search, and ends as the
// ordinary one does: it reported the least bars (9D18, 2290.5 mm2) as the
// design of a member bent by a vector moment of 223.6 kN.m that nothing had
// checked: with N = 0, E.0.4 gives 9D18 (s = 360 x 2290.5/4043230.6 = 0.204,
// alpha = 0.257) only 192.6 kN.m.
TEST_F(CircularColumnTest, SlenderColumnWithoutAxialForce) {
    WDialogPutString(1026, "an earlier verdict");
    const auto r = run(Inputs{.KCASE = 1, .N = 0.0f});
    EXPECT_EQ(bisectionLines(r), 0);
    EXPECT_EQ(r.brief.back(), " N=0, 轴力为零，不能按偏心受压构件设计");
    EXPECT_EQ(r.field1025, "N=0, 轴力为零，不能按偏心受压构件设计");
    EXPECT_EQ(r.field1026, "");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("bars"), std::string::npos) << l;
    EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
}

// lc/D exactly 25 (15 m over 600) advises the model-column method; the
// slender case never does. lc/i = 100: eta_ns = 1 + 550 x 625/(1300 x 120) = 3.2035,
// ratio 1.361, E.0.4: alpha 0.4554, s 0.718, 8061.6 mm2 (8470.2 by the 0.86 r
// model) -> 895.7 a bar -> 36 mm, 3.24 %.
TEST_F(CircularColumnTest, SlendernessAdvice) {
    auto r = run(Inputs{.XLC = 15.0f});
    EXPECT_EQ(r.brief.back(), " 配筋率ρ= 3.24 %, 柱细长比= 25.0 建议用模型柱法再计算。");
    EXPECT_EQ(r.field1026, "配筋率ρ=3.24 %, 柱细长比=25.0 建议用模型柱法再计算。");
    reopen();
    r = run(Inputs{.KCASE = 1, .XLC = 15.0f});
    EXPECT_EQ(r.field1026.find("建议"), std::string::npos) << r.field1026;
}

// Only 0 and 1 name a calculation: any other case says so and closes the sheet.
TEST_F(CircularColumnTest, UnknownCase) {
    const auto r = run(Inputs{.KCASE = 2});
    EXPECT_EQ(r.brief, (std::vector<std::string>{" 计算类型KCASE= 2不是0或1，不计算"}));
    EXPECT_EQ(r.field1025, "计算类型KCASE= 2不是0或1，不计算");
    EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// n exactly 0.15 takes gamma_RE = 0.80: N = 606.4859 kN is the single-precision
// force whose n = 606485.9/(14.299999 x 3.1416 x 600^2/4) rounds to 0.15 itself;
// the force designed for is 0.8 x 606.4859 = 485.19 kN.
TEST_F(CircularColumnTest, SeismicFactorAtTheThreshold) {
    const auto r = run(Inputs{.KZ = 1, .N = 606.4859f});
    EXPECT_EQ(r.brief[0],
              " 抗震设计。目标最小配筋率ρ=   0.80%, n=N/(Fc×pi×r^2)=      606.49/(3.1416× 14.3× 300^2)= 0.150");
    EXPECT_EQ(r.brief[1], " 抗震设计, n≥0.15, γRE=0.80");
    EXPECT_EQ(r.brief[4], " N=      485.19kN");
}

// A target least ratio of 6 % after a first choice that already raised the
// count (235 bars, N = 5900: 14106.3 mm2 -> 13D40, 5.78 %): 0.06 x 282743.4 =
// 16964.6 over the 13 bars is 1305.0 a bar, above the 40 mm bar's 1256.1, so
// 15 bars, 1131.0 -> 40 mm, 15 x 1256.1 = 18841.5 = 6.66 %: above 5 %, and
// so is every layout that holds 16964.6 (least 17 x 36 mm = 17304.3, 6.12 %):
// refused.
TEST_F(CircularColumnTest, LeastRatioAfterARaisedCount) {
    const auto r = run(Inputs{.ISS = 235, .RHOMIN = 6.0f, .N = 5900.0f, .M1 = 50.0f, .M2 = 100.0f});
    EXPECT_EQ(r.brief[r.brief.size() - 3], " 计算配筋小于目标最小配筋率，采用以下最小配筋");
    EXPECT_EQ(r.brief[r.brief.size() - 2], " 15根直径40mm, As=  18841.5mm^2, ρ= 6.66%>5%");
    EXPECT_EQ(r.field1025, "需As=16964.6mm^2,ρ=6.00%,能排下的最小配筋ρ=6.12%>5%,截面尺寸偏小，承载力不够 !");
}

}  // namespace
}  // namespace woj::test

// ---- GB50010-2010 E.0.4 by an independent calculation ---------------------
namespace woj::test {
namespace {

// GB50010-2010 E.0.4 for a given total bar area, in double precision, written
// here apart from the routine: alpha from the force equation
//   N = alpha alpha1 fc A (1 - sin 2pi alpha/(2pi alpha)) + (alpha - alpha_t) fy As,
// alpha_t = 1.25 - 2 alpha (0 above 0.625), which rises with alpha; then
//   M_u = 2/3 alpha1 fc A r sin^3 pi alpha/pi + fy As r_s (sin pi alpha + sin pi alpha_t)/pi.
// A force above the section's at alpha = 1 has no moment (-infinity).
struct E04Section {
    double D, as, fc, fy, alpha1 = 1.0;
    double A() const { return M_PI * D * D / 4.0; }
    static double alphaT(double a) { return a > 0.625 ? 0.0 : 1.25 - 2.0 * a; }
    double force(double a, double As) const {
        const double t = 2.0 * M_PI * a;
        return a * alpha1 * fc * A() * (1.0 - std::sin(t) / t) + (a - alphaT(a)) * fy * As;
    }
    double momentCapacity(double N, double As) const {
        if (force(1.0, As) < N) return -HUGE_VAL;
        double lo = 1e-9, hi = 1.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2.0;
            (force(mid, As) < N ? lo : hi) = mid;
        }
        const double a = hi, r = D / 2.0, rs = r - as;
        const double spa = std::sin(M_PI * a), spat = std::sin(M_PI * alphaT(a));
        return 2.0 / 3.0 * alpha1 * fc * A() * r * spa * spa * spa / M_PI + fy * As * rs * (spa + spat) / M_PI;
    }
};

// The numbers the routine reports: the area E.0.4 asks (0 where the concrete
// alone carries), the bars chosen, and whether it refused.
struct CircDesign {
    double need = -1.0, provided = -1.0;
    bool tooSmall = false, noRoot = false, concreteAlone = false;
};
double numberAfterLast(const std::string& line, const std::string& key) {
    const size_t at = line.rfind(key);
    return at == std::string::npos ? NAN : std::atof(line.c_str() + at + key.size());
}
CircDesign readCircDesign(const std::vector<std::string>& brief) {
    CircDesign d;
    for (const auto& l : brief) {
        if (l.rfind(" As=Fc×Ac×s/Fy=", 0) == 0) d.need = numberAfterLast(l, "=");
        if (l.rfind(" As=0时α=", 0) == 0) {
            d.need = 0.0;
            d.concreteAlone = true;
        }
        if (l.rfind(" N=", 0) == 0 && l.find(" bars") != std::string::npos) d.provided = numberAfterLast(l, " As=");
        if (l.find("截面尺寸偏小") != std::string::npos) d.tooSmall = true;
        if (l.find("找不到同时满足两式") != std::string::npos) d.noRoot = true;
    }
    return d;
}

// GB50010-2010 9.3.1 worked apart: the least total area of the routine's
// bar sizes (12 to 40 mm, its table's areas) that holds `need`, at least 6
// bars with 50 mm clear between them on the circle of their centres
// (diameter D - 2 a_s; the clear distance is the chord between two centres
// less one bar); infinite where none does.
double clearOnCircle(double D, double as, int n, int dia) { return (D - 2.0 * as) * std::sin(M_PI / n) - dia; }
double leastPlaceable(double D, double as, double need) {
    const int dias[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
    const double areas[] = {113.1, 153.9, 201.1, 254.5, 314.2, 380.1, 490.9, 615.8, 804.3, 1017.9, 1256.1};
    double best = HUGE_VAL;
    for (int k = 0; k < 11; ++k)
        for (int n = 6; clearOnCircle(D, as, n, dias[k]) >= 50.0; ++n)
            if (n * areas[k] >= need) {
                best = std::min(best, n * areas[k]);
                break;
            }
    return best;
}

class CircularE04Test : public LibraryTest {
protected:
    LibraryResult design(int32_t kcase, int32_t ia, int32_t id, int32_t ics, float xlc, float rhomin, float n,
                         float m1, float m2) {
        reopen();
        WDialogSelect(991);
        const REAL XLC = xlc, RHOMIN = rhomin, N = n, M1 = m1, M2 = m2;
        RCCPJ(kcase, ia, id, ics, 400, 0, XLC, RHOMIN, N, M1, M2);
        return result();
    }
};

// The search for alpha began at 0.1 r (alpha 0.287) and stopped
// at its end where E.0.4-1 did not hold (n 0.091 against upsilon 0.050),
// taking the area found there. D 1200, a_s 50, C40 (fc 19.1), 400 bars (fy
// 360), lc 4 m (lc/i 13.3: no second-order effect), rho_min 0.6 %, M1 0.
// GB50010-2010 E.0.4 by hand (double precision, A = 1130973.4, r/r_s = 600/550):
//   case 1, N 1080, M2 1944: e_i = 1800 + 40, e_i/r_s = 3.34545, upsilon 0.05000:
//     alpha 0.27013, alpha_t 0.70974, s = 0.14159, As = 19.1 x 1130973.4 x
//     0.14159/360 = 8496.0 (6388.8 before: -24.8 %), 472.0 a bar on 18 -> 18D25;
//   case 2, N 432, M2 1555: e_i/r_s = (3599.5 + 40)/550 = 6.61734, upsilon
//     0.02000: alpha 0.24411, s = 0.12569, As = 7542.0 (2364.8 before: -68.6 %,
//     and the least bars 18D22 6841.8 stood), 419.0 a bar -> 18D25.
TEST_F(CircularE04Test, SmallRootsBelowTheOldBracketAreFound) {
    struct Case {
        float N, M2;
        double area;   // E.0.4's, in double precision
        const char* alphaLine;
        const char* areaLine;
        const char* bars;
    };
    const Case cases[] = {
        {1080.0f, 1944.0f, 8496.0, " α=0.2701, αt=0.7097, s=  0.142, n=0.050",
         " As=Fc×Ac×s/Fy= 19.1×    1130974.×     0.14159/ 360.=      8495.9mm^2",
         "18根25mm直径钢筋,As=8836.2mm^2,ρ=0.78%"},
        {432.0f, 1555.0f, 7542.0, " α=0.2441, αt=0.7618, s=  0.126, n=0.020",
         " As=Fc×Ac×s/Fy= 19.1×    1130974.×     0.12569/ 360.=      7542.2mm^2",
         "18根25mm直径钢筋,As=8836.2mm^2,ρ=0.78%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaLine);
        const auto r = design(0, 50, 1200, 40, 4.0f, 0.6f, c.N, 0.0f, c.M2);
        EXPECT_TRUE(hasLine(r.brief, c.alphaLine));
        EXPECT_TRUE(hasLine(r.brief, c.areaLine));
        EXPECT_EQ(r.field1025, c.bars);
        EXPECT_EQ(r.field1026, "配筋率ρ=0.78 %");
        // The bars carry the moment E.0.4 asks at N.
        const E04Section sec{1200.0, 50.0, 19.1, 360.0};
        const double need = 1000.0 * c.N * (1.0e3 * c.M2 / c.N + 40.0);
        EXPECT_GE(sec.momentCapacity(1000.0 * c.N, 8836.2), need);
        EXPECT_NEAR(sec.momentCapacity(1000.0 * c.N, c.area), need, 1.0e-4 * need);
        EXPECT_LT(sec.momentCapacity(1000.0 * c.N, 0.999 * c.area), need);
    }
}

// The model column's e_i left out e_a (GB50010-2010 6.2.5).
// D 600, a_s 50, C30, 400 bars, l 9 m, rho_min 0.8 %, N 2000, Mx 200, My 100:
//   vector moment 223.61; 1/r = (0.0033 + 360/2e5)/550 = 9.2727e-6; f = 0.1 x
//   9000^2 x 9.2727e-6 = 75.11; N f = 150.22 kN.m (upsilon 0.4947 <= 0.5);
//   e_i = 373.82e6/2e6 + 20 = 186.91 + 20 = 206.91, e_i/r_s = 0.82765;
//   E.0.4: alpha 0.47378, s 0.27308, As = 4043230.6 x 0.27308/360 = 3067.0
//   (2299.8 without e_a: -25 %); 340.8 a bar on 9 -> 9D22 (9D20 before).
TEST_F(CircularE04Test, SlenderRoadTakesTheAccidentalEccentricity) {
    const auto r = design(1, 50, 600, 30, 9.0f, 0.8f, 2000.0f, 100.0f, 200.0f);
    EXPECT_TRUE(hasLine(r.brief, " ea=max(D/30,20)=  20.0mm, ei=(M1+M2)/N+ea=   186.9+  20.0=   206.9mm"));
    EXPECT_TRUE(hasLine(r.brief, " As=Fc×Ac×s/Fy= 14.3×     282743.×     0.27308/ 360.=      3067.0mm^2"));
    EXPECT_EQ(r.field1025, "9根22mm直径钢筋,As=3420.9mm^2,ρ=1.21%");
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"($e_a=max(D/30,\ 20)=  20.0mm,\ e_i=(M_1+M_2)/N+e_a=   186.9+  20.0=   206.9mm$\\[9pt])"));
    expectTypesets(r, "zun221ea");
}

// The ordinary road took e0 = M2/N with its sign, and SCPDELTA
// gave eta_ns < 1 for a negative M2 (0.797 here). GB50010-2010 6.2.4/6.2.5
// work with the eccentricity's size; a circular section is the same in every
// direction, so -M designs as +M. D 500, a_s 50, C30, 400 bars, l 6 m:
//   N 1500, M1 -/+187.5, M2 -/+375, rho_min 0.8 %: lc/i 48 > 28: eta_ns =
//     1 + 450 x 12^2 x 0.936/(1300 x 270) = 1.17279, e_i/r_s = (1.17279 x 250 + 20)/200
//     = 1.56599, alpha 0.45733, s 0.97683, As = 2807797 x 0.97683/360 = 7618.7,
//     7D40 8792.7 (-M: "As= -9091.4" and 7D18 1781.5, the bars carrying 220 of
//     the 470 kN.m needed);
//   D 800, N 3000, M1 -/+400, M2 -/+800, rho_min 0.6 %: eta_ns 1.11063, As
//     5070.6, 12D25 5890.8 (-M: 12D18 3054.0).
TEST_F(CircularE04Test, NegativeMomentsDesignTheirSize) {
    struct Case {
        int32_t D;
        float rho, N, M1, M2;
        const char* area;
        const char* bars;
    };
    const Case cases[] = {
        {500, 0.8f, 1500.0f, 187.5f, 375.0f, " As=Fc×Ac×s/Fy= 14.3×     196350.×     0.97683/ 360.=      7618.7mm^2",
         "7根40mm直径钢筋,As=8792.7mm^2,ρ=4.48%"},
        {800, 0.6f, 3000.0f, 400.0f, 800.0f, " As=Fc×Ac×s/Fy= 14.3×     502655.×     0.25396/ 360.=      5070.6mm^2",
         "12根25mm直径钢筋,As=5890.8mm^2,ρ=1.17%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        const auto plus = design(0, 50, c.D, 30, 6.0f, c.rho, c.N, c.M1, c.M2);
        const auto minus = design(0, 50, c.D, 30, 6.0f, c.rho, c.N, -c.M1, -c.M2);
        for (const auto* r : {&plus, &minus}) {
            EXPECT_TRUE(hasLine(r->brief, c.area));
            EXPECT_EQ(r->field1025, c.bars);
            EXPECT_EQ(r->field1026, plus.field1026);
            for (const auto& l : r->brief) EXPECT_EQ(l.find("-9"), std::string::npos) << l;
        }
        EXPECT_EQ(lineStarting(plus.brief, " =1+"), lineStarting(minus.brief, " =1+"));   // eta_ns
        EXPECT_EQ(lineStarting(plus.brief, " 按附录E.0.4"), lineStarting(minus.brief, " 按附录E.0.4"));
        EXPECT_TRUE(hasLine(minus.brief, lineStarting(minus.brief, " M2<0, 圆截面各向相同")));
    }
    // The slender road's vector moment and the tension road have the size
    // already: the other sign gives the same bars there too.
    for (int32_t kcase : {0, 1}) {
        for (float n : {2000.0f, -500.0f}) {
            SCOPED_TRACE(kcase * 10000 + n);
            const auto plus = design(kcase, 50, 600, 30, 6.0f, 0.8f, n, 100.0f, 200.0f);
            const auto minus = design(kcase, 50, 600, 30, 6.0f, 0.8f, n, -100.0f, -200.0f);
            EXPECT_EQ(plus.field1025, minus.field1025);
            EXPECT_EQ(plus.field1026, minus.field1026);
        }
    }
}

// The concrete alone carries the force at its eccentricity: E.0.4 with
// A_s = 0. D 600, C30, lc 3 m (lc/i 20: no second-order effect), N 500, M2 10:
// upsilon = 5e5/4043230.6 = 0.12366, e_i = 20 + 20, e_i/r_s = 0.16; alpha from
// alpha (1 - sin 2pi alpha/(2pi alpha)) = 0.12366: 0.28000; the concrete's
// 2/3 (r/r_s) sin^3 pi alpha = 0.8 x 0.77141^3 = 0.36596 >= pi upsilon e_i/r_s
// = 0.06216. No bars by calculation (the old search gave s < 0, a negative
// area in the report); the least ratio governs: 9D18.
TEST_F(CircularE04Test, ConcreteAloneCarriesTheForce) {
    const auto r = design(0, 50, 600, 30, 3.0f, 0.8f, 500.0f, 0.0f, 10.0f);
    EXPECT_TRUE(hasLine(r.brief, " As=0时α=0.28000, 2/3α1(r/rs)sin^3πα= 0.36596≥πυei/rs= 0.06216, 混凝土即可承担，计算不需纵筋"));
    EXPECT_EQ(r.brief[r.brief.size() - 3], " 计算配筋小于目标最小配筋率，采用以下最小配筋");
    EXPECT_EQ(r.field1025, "9根18mm直径钢筋,As=2290.5mm^2,ρ=0.81%");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("As=Fc×Ac×s/Fy"), std::string::npos) << l;
}

// A sweep over diameters, grades, forces and moments of both signs, both
// roads, against E.0.4 above: the area the routine finds carries the moment
// GB50010-2010 6.2.4/6.2.5 ask at N (Cm eta_ns M2 + N e_a, or the model
// column's for KCASE 1), and is the least that does (0.2 % less does not);
// the bars chosen carry it; -M gives the same bars; at a given N a larger
// moment never needs fewer bars; more bars never carry less.
TEST_F(CircularE04Test, SweepAgainstAnIndependentE04) {
    struct Grade { int32_t ics; double fc; };
    const Grade grades[] = {{30, 14.3}, {40, 19.1}};
    const int32_t diameters[] = {400, 600, 900, 1200};
    const double forceShares[] = {0.02, 0.1, 0.3, 0.5, 0.8, 1.1};   // N/(fc A)
    const double eccentricities[] = {0.05, 0.2, 0.5, 1.0, 2.0, 5.0};  // e0/r
    int designs = 0;
    for (int32_t kcase : {0, 1}) {
        for (const Grade& g : grades) {
            for (int32_t D : diameters) {
                const double as = D >= 900 ? 60.0 : 50.0;
                const E04Section sec{double(D), as, g.fc, 360.0};
                const double lc = kcase == 0 ? 6000.0 : 9000.0;
                for (double share : forceShares) {
                    const double N = share * g.fc * sec.A();   // newtons
                    double lastNeed = 0.0;
                    for (double ecc : eccentricities) {
                        const double M2 = ecc * D / 2.0 * N;       // N.mm
                        const float nk = static_cast<float>(N / 1000.0), m2 = static_cast<float>(M2 / 1.0e6);
                        const float m1 = 0.5f * m2;
                        SCOPED_TRACE(testing::Message() << "KCASE " << kcase << " C" << g.ics << " D " << D << " N "
                                                        << nk << " M2 " << m2);
                        const auto r = design(kcase, int32_t(as), D, g.ics, float(lc / 1000.0), 0.0f, nk, m1, m2);
                        const auto back = design(kcase, int32_t(as), D, g.ics, float(lc / 1000.0), 0.0f, nk, -m1, -m2);
                        EXPECT_EQ(r.field1025, back.field1025);
                        const CircDesign d = readCircDesign(r.brief);
                        ASSERT_FALSE(d.noRoot);
                        // The eccentricity GB asks and the one designed for.
                        const double h0 = D - as, ea = std::max(D / 30.0, 20.0), e0 = M2 / N;
                        double eiGB, eiDesign;
                        if (kcase == 0) {
                            const double lci = lc / (D / 4.0), n = N / (g.fc * sec.A());
                            double eta = 1.0, cm = 0.85;
                            if (!(n <= 0.9 && lci <= 34.0 - 12.0 * 0.5)) {
                                const double zc = std::min(1.0, 0.5 * g.fc * sec.A() / N);
                                eta = 1.0 + h0 * (lc / D) * (lc / D) * zc / (1300.0 * (e0 + ea));
                            }
                            eiGB = std::max(cm * eta, 1.0) * e0 + ea;   // 6.2.4-1, 6.2.5
                            eiDesign = eta * e0 + ea;                   // eta_ns alone, on the safe side
                        } else {
                            const double curv = (0.0033 + 360.0 / 2.0e5) / (D - as);
                            double m2nd = N * 0.1 * curv * lc * lc;
                            if (share > 0.5) m2nd /= 2.0 * share;
                            eiGB = eiDesign = (std::hypot(M2, 0.5 * M2) + m2nd) / N + ea;
                        }
                        if (d.tooSmall) {
                            // Even bars of 5 % of the section (GB50010-2010 9.3.1) do not carry
                            // it, or no layout of the routine's sizes holds the area within 5 %.
                            if (sec.momentCapacity(N, 0.05 * sec.A()) >= N * eiDesign * 1.001) {
                                EXPECT_GT(leastPlaceable(D, as, d.need), 0.05 * sec.A() * 0.9999);
                            }
                            lastNeed = HUGE_VAL;
                            continue;
                        }
                        ++designs;
                        ASSERT_GE(d.need, 0.0);
                        ASSERT_GT(d.provided, 0.0);
                        // No design on the unsafe side: the bars carry GB's moment.
                        EXPECT_GE(sec.momentCapacity(N, d.provided), N * eiGB * 0.9999);
                        // The area meets E.0.4 and is the least that does.
                        EXPECT_GE(sec.momentCapacity(N, d.need + 0.1), N * eiDesign * 0.9999);
                        if (d.need > 1.0) EXPECT_LT(sec.momentCapacity(N, 0.998 * d.need), N * eiDesign);
                        else EXPECT_TRUE(d.concreteAlone);
                        // A larger moment at the same force never needs less.
                        EXPECT_GE(d.need, lastNeed - 0.1);
                        lastNeed = d.need;
                    }
                }
            }
        }
    }
    EXPECT_GT(designs, 200);
    // More bars never carry less (E.0.4 itself, at every force of the sweep).
    const E04Section sec{800.0, 50.0, 14.3, 360.0};
    for (double share : forceShares) {
        double last = -HUGE_VAL;
        for (double rho = 0.0; rho <= 0.05; rho += 0.0025) {
            const double mu = sec.momentCapacity(share * 14.3 * sec.A(), rho * sec.A());
            EXPECT_GE(mu, last) << share << " " << rho;
            last = mu;
        }
    }
}

// The least total area E.0.4 (above) asks for the moment N e at N: 0 where
// the concrete alone carries it, infinite where the whole section in steel
// does not.
double e04Need(const E04Section& sec, double N, double e) {
    const double want = N * e;
    if (sec.momentCapacity(N, 0.0) >= want) return 0.0;
    double lo = 0.0, hi = sec.A();
    if (sec.momentCapacity(N, hi) < want) return HUGE_VAL;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2.0;
        (sec.momentCapacity(N, mid) < want ? lo : hi) = mid;
    }
    return hi;
}

// End moments given with |M1| > |M2| (GB50010-2010 6.2.3): D 500, a_s 50,
// C30, 400 bars, lc 6 m, rho_min 0.8 %, N 1500, the moments 375 and 187.5
// kN.m. Given as M1 = 375, M2 = 187.5 the design took M2 = 187.5 and gave
// 7D25 (3436.3 mm2). The clause's M2 = 375, M1 = 187.5: lc/i = 48 > 34 - 6;
// zeta_c = 0.5 x 14.3 x 196349.5/1.5e6 = 0.936, e0 = 250, eta_ns = 1 + 450 x
// 12^2 x 0.936/(1300 x 270) = 1.17279, e_i/r_s = (1.17279 x 250 + 20)/200 =
// 1.56599; E.0.4: alpha 0.45733, s 0.97683, As 7618.7 -> 7D40 8792.7 (4.48 %)
// in either order. The clause's own e_i (Cm eta_ns = 0.85 x 1.17279 = 0.997
// -> 1, e_i = 270) asks 6126.8 mm2, which the bars carry. The pairs of the
// seismic design, the tension road and the slender column give one design
// either way too.
TEST_F(CircularE04Test, EndMomentsGivenTheOtherWayRoundByNumber) {
    struct Case {
        int32_t kcase, kz;
        float n;
        const char* bars;   // nullptr: whatever, the same both ways
    };
    const Case cases[] = {
        {0, 0, 1500.0f, "7根40mm直径钢筋,As=8792.7mm^2,ρ=4.48%"},
        {0, 1, 1500.0f, nullptr},
        {0, 0, -500.0f, nullptr},
        {1, 0, 1500.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "KCASE " << c.kcase << " KZ " << c.kz << " N " << c.n);
        reopen();
        WDialogSelect(991);
        REAL XLC = 6.0f, RHOMIN = 0.8f, N = c.n, M1 = 187.5f, M2 = 375.0f;
        RCCPJ(c.kcase, 50, 500, 30, 400, c.kz, XLC, RHOMIN, N, M1, M2);
        const auto given = result();
        reopen();
        WDialogSelect(991);
        M1 = 375.0f, M2 = 187.5f;
        RCCPJ(c.kcase, 50, 500, 30, 400, c.kz, XLC, RHOMIN, N, M1, M2);
        const auto swapped = result();
        EXPECT_EQ(given.field1025, swapped.field1025);
        EXPECT_EQ(given.field1026, swapped.field1026);
        // The slender column's bar line names its moments as given (Mx, My).
        if (c.kcase == 0) {
            EXPECT_EQ(lineStarting(given.brief, " N="), lineStarting(swapped.brief, " N="));
        }
        if (c.bars != nullptr) {
            EXPECT_EQ(swapped.field1025, c.bars);
        }
        // The ordinary column says which moment it took as M2; the slender
        // one takes the vector moment of the two.
        const char* said = " |M1|>|M2|, 按规范6.2.3取绝对值较大的端弯矩为M2: M1=   187.50, M2=   375.00kN·m";
        EXPECT_EQ(hasLine(swapped.brief, said), c.kcase == 0);
        EXPECT_FALSE(hasLine(given.brief, said));
        if (c.kcase == 0 && c.kz == 0 && c.n > 0.0f) {
            EXPECT_TRUE(hasLine(swapped.brief, " As=Fc×Ac×s/Fy= 14.3×     196350.×     0.97683/ 360.=      7618.7mm^2"));
            const E04Section sec{500.0, 50.0, 14.3, 360.0};
            EXPECT_NEAR(e04Need(sec, 1.5e6, 270.0), 6126.8, 0.5);
            EXPECT_GE(sec.momentCapacity(1.5e6, 8792.7), 1.5e6 * 270.0);
            EXPECT_TRUE(hasLine(sheetLines(swapped), R"($|M_1|>|M_2|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_2$:\ $M_1=   187.50,\ M_2=   375.00kN\bullet m$\\[9pt])"));
            expectTypesets(swapped, "zun214-order");
        }
    }
}

// No end moment (GB50010-2010 6.2.4 with M1 = M2 = 0, 6.2.5): M1/M2 is taken
// as 1 and e0 = 0, so the column is designed for N at e_a alone. D 500,
// a_s 50, C30, 400 bars, lc 6 m, N 1500: e_i/r_s = 20/200 = 0.1, the concrete
// carries it, the least bars (0.8 %) stand; the sheet printed M1/M2 and Cm as
// NaN.
TEST_F(CircularE04Test, NoEndMomentDesignsForTheAccidentalEccentricity) {
    const auto r = design(0, 50, 500, 30, 6.0f, 0.8f, 1500.0f, 0.0f, 0.0f);
    const auto sheet = sheetLines(r);
    EXPECT_TRUE(hasLine(sheet, R"($M_1=M_2=0$,\ 取$M_1/M_2=1$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($C_m=0.7+0.3M_1/M_2= 1.00$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($e_i=\eta_{ns}e_0+e_a=  3.333\times    0.0+   20.0=   20.0mm,\ e_i/r_s=(\eta_{ns}e_0+e_a)/r_s=   20.0/  200.0=  0.100$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    const CircDesign d = readCircDesign(r.brief);
    ASSERT_GT(d.provided, 0.0);
    EXPECT_TRUE(d.concreteAlone);
    const E04Section sec{500.0, 50.0, 14.3, 360.0};
    EXPECT_GE(sec.momentCapacity(1.5e6, d.provided), 1.5e6 * 20.0);
    EXPECT_EQ(r.field1025, "7根18mm直径钢筋,As=1781.5mm^2,ρ=0.91%");
}

// The two orders swept across |M1| = |M2| in both curvatures, forces and
// sizes: one design either way, and its bars carry the moment of GB50010-2010
// 6.2.4/6.2.5 with M2 the larger (Cm eta_ns |M2| + N e_a, momentclause.h).
TEST_F(CircularE04Test, EitherOrderOfTheEndMomentsGivesOneSafeDesign) {
    const double ratios[] = {-1.0, -0.6, -0.2, 0.3, 0.7, 0.95};
    for (int32_t D : {500, 800}) {
        const E04Section sec{double(D), 50.0, 14.3, 360.0};
        for (double share : {0.2, 0.5, 0.8}) {
            const double N = share * 14.3 * sec.A();
            for (double ecc : {0.3, 1.0, 2.5}) {   // |M2|/N over r
                const double m2 = ecc * D / 2.0 * N / 1.0e6;
                for (double r : ratios) {
                    const float big = static_cast<float>(m2), small = static_cast<float>(r * m2);
                    SCOPED_TRACE(testing::Message() << "D " << D << " N " << N / 1000.0 << " M " << big << ", " << small);
                    const auto given = design(0, 50, D, 30, 6.0f, 0.0f, float(N / 1000.0), small, big);
                    const auto swapped = design(0, 50, D, 30, 6.0f, 0.0f, float(N / 1000.0), big, small);
                    EXPECT_EQ(given.field1025, swapped.field1025);
                    EXPECT_EQ(given.field1026, swapped.field1026);
                    const CircDesign d = readCircDesign(swapped.brief);
                    if (d.tooSmall) continue;
                    ASSERT_GT(d.provided, 0.0);
                    const ClauseSecondOrder c =
                        clauseSecondOrder(50, 3.141593 * D * D / 4.0, D, 14.3, 6000.0, D / 4.0, N / 1000.0, big, small);
                    const double ei = c.cmeta * 1000.0 * c.m2 / (N / 1000.0) + std::max(D / 30.0, 20.0);
                    EXPECT_GE(sec.momentCapacity(N, d.provided), N * ei * 0.9999);
                }
            }
        }
    }
}

// The largest ratio of GB50010-2010 9.3.1 swept across: D 500, a_s 50, C25,
// 400 bars, lc 4 m, forces from 0.3 to 1.3 fc A and eccentricities rising
// until E.0.4 asks more than 5 %. Against E.0.4 worked above at the
// eccentricity the routine designs for (eta_ns e0 + e_a): a need within 5 %
// is designed (where a layout of the routine's sizes holds it within 5 %)
// and its bars carry GB's moment; a need above it is refused,
// and at one force a larger moment is never designed where a smaller one
// was refused.
TEST_F(CircularE04Test, LargestRatioSweep) {
    const E04Section sec{500.0, 50.0, 11.9, 360.0};
    const double A = 3.141593 * 500.0 * 500.0 / 4.0;
    int designed = 0, refused = 0, pastOldBound = 0;
    for (double share : {0.3, 0.6, 0.85, 1.1, 1.3}) {
        const double N = share * 11.9 * A;   // newtons
        bool refusedBefore = false;
        for (double ecc = 0.05; ecc <= 3.0; ecc *= 1.15) {   // e0/r
            const double m2 = ecc * 250.0 * N / 1.0e6;
            SCOPED_TRACE(testing::Message() << "N " << N / 1000.0 << " M2 " << m2);
            const auto r = design(0, 50, 500, 25, 4.0f, 0.6f, float(N / 1000.0), 0.0f, float(m2));
            const CircDesign d = readCircDesign(r.brief);
            ASSERT_FALSE(d.noRoot);
            const ClauseSecondOrder c = clauseSecondOrder(50, A, 500, 11.9, 4000.0, 125.0, N / 1000.0, 0.0, m2);
            const double e0 = 1.0e6 * m2 / N;
            const double need = e04Need(sec, N, c.etans * e0 + 20.0);
            const double ratio = need / sec.A();
            // Within 5 %, refused only where no layout holds it within (9.3.1).
            if (ratio < 0.05 * 0.998 && leastPlaceable(500.0, 50.0, need) < 0.05 * sec.A() * 0.998) {
                EXPECT_FALSE(d.tooSmall) << "need " << 100.0 * ratio << " %";
            }
            if (ratio > 0.05 * 1.002) {
                EXPECT_TRUE(d.tooSmall) << "need " << 100.0 * ratio << " %";
            }
            if (refusedBefore) {
                EXPECT_TRUE(d.tooSmall);
            }
            refusedBefore = refusedBefore || d.tooSmall;
            if (d.tooSmall) {
                ++refused;
                EXPECT_NE(r.field1025.find(">5%,截面尺寸偏小"), std::string::npos) << r.field1025;
                continue;
            }
            ++designed;
            pastOldBound += ratio > 11.9 / 360.0;   // s = fy As/(fc A) > 1
            ASSERT_GT(d.provided, 0.0);
            EXPECT_NEAR(d.need, need, 2e-3 * need + 0.5);
            EXPECT_GE(sec.momentCapacity(N, d.provided), N * (c.cmeta * e0 + 20.0) * 0.9999);
        }
    }
    // The sweep reaches both sides of the bound, and designs past s = 1.
    EXPECT_GT(designed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(pastOldBound, 0);
}

// The moment swept at a force (D 600, C30, 400 bars, lc 6 m, N
// 2000, M1 150; and D 700 at N 3000), up to where the section is refused:
// the bars placed hold the area E.0.4 asks, at least the larger of the
// target ratio and 8.5.1's (0.55 % for 400 bars), never more than 9.3.1's 5 %;
// a refusal only where no layout of the routine's sizes holds that area
// within 5 %; more moment never placed where less was refused. Some moments
// take another layout than the trial count's (raised by two bars at a time).
TEST_F(CircularE04Test, PlacedRatioWithinTheLimitsOf851And931) {
    struct Column { int32_t D; float n, m1, rhoMin; };
    int otherLayouts = 0, refusedForLayout = 0;
    for (const Column& c : {Column{600, 2000.0f, 150.0f, 0.8f}, Column{700, 3000.0f, 0.0f, 0.2f}}) {
        const double A = 3.141593 * c.D * c.D / 4.0;
        const double least = std::max(c.rhoMin / 100.0, 0.0055);
        bool refusedBefore = false;
        for (float m2 = 100.0f; m2 <= 1400.0f; m2 += 5.0f) {
            SCOPED_TRACE(testing::Message() << "D " << c.D << " M2 " << m2);
            const auto r = design(0, 50, c.D, 30, 6.0f, c.rhoMin, c.n, c.m1, m2);
            const CircDesign d = readCircDesign(r.brief);
            ASSERT_FALSE(d.noRoot);
            if (refusedBefore) {
                EXPECT_TRUE(d.tooSmall);
            }
            if (d.tooSmall) {
                refusedBefore = true;
                // The area itself past 5 %, or no layout holds it within.
                if (d.need <= 0.05 * A) {
                    EXPECT_GT(leastPlaceable(c.D, 50.0, std::max(d.need, least * A)), 0.05 * A * 0.9999);
                    ++refusedForLayout;
                }
                continue;
            }
            ASSERT_GT(d.provided, 0.0);
            EXPECT_LE(d.provided, 0.05 * A * 1.00001);
            EXPECT_GE(d.provided, least * A * 0.99999);
            EXPECT_GE(d.provided, d.need);
            otherLayouts += hasLine(r.brief, " 按规范9.3.1全部纵筋配筋率不大于5%, 钢筋净距不小于50mm, 改取面积不小于所需的最小配筋");
        }
    }
    EXPECT_GT(otherLayouts, 0);
    EXPECT_GT(refusedForLayout, 0);
}

// Judged on the bars placed, 9.3.1's 5 % takes another layout where the
// trial count's passes it: D 700 (a_s 50, r_s 300, 2 pi x 300 = 1885.0 mm
// round the bar circle), C30, 400 bars, lc 6 m, N 3000, M2 1360: E.0.4 asks
// 17610.7 mm2 (4.58 %). From 10 bars, raised two at a time, the 40 mm bar
// holds it at 16: 20097.6 (5.22 % > 5 %). With 50 mm clear, 32 mm bars go 22
// round (1885.0/22 - 32 = 53.7 mm): 22 x 804.3 = 17694.6 (4.60 %), the least
// of the sizes (36 mm: 18, 18322.2; 40 mm: 15, 18841.5; 28 mm would need 29
// where 24 fit).
TEST_F(CircularE04Test, AnotherLayoutWithinTheLargestRatio) {
    const auto r = design(0, 50, 700, 30, 6.0f, 0.2f, 3000.0f, 0.0f, 1360.0f);
    EXPECT_TRUE(hasLine(r.brief, " As=Fc×Ac×s/Fy= 14.3×     384845.×     1.15201/ 360.=     17610.7mm^2"));
    EXPECT_TRUE(hasLine(r.brief, " 16根直径40mm, As=  20097.6mm^2, ρ= 5.22%>5%"));
    EXPECT_EQ(r.field1025, "22根32mm直径钢筋,As=17694.6mm^2,ρ=4.60%");
    EXPECT_NEAR(leastPlaceable(700, 50, 17610.7), 17694.6, 0.05);
    const auto sheet = sheetLines(r);
    for (const char* line : {R"(按规范9.3.1全部纵筋配筋率不大于5\%,\ 钢筋净距不小于50mm,\ 改取面积不小于所需的最小配筋\\[9pt])",
                             R"( 配筋结果： 22根，直径D32钢筋，$A_s=17694.6mm^2,\ \rho_s=4.60\%$\\[9pt])"})
        EXPECT_TRUE(hasLine(sheet, line)) << line;
}

// GB50010-2010 9.3.1's 50 mm clear holds for the first layout too, not only
// past 5 %: C40, 400 bars, lc 10 m, target 0.5 %, M1/M2 0.5.
//   D 1200, a_s 70 (r_s 530), N 12000, M2 7750: 44 D40 (4.89 %) had been placed
//     2 x 530 sin(pi/44) - 40 = 35.6 mm apart; 40 mm bars go at most 36 round
//     (2 x 530 sin(pi/36) - 40 = 52.4; 37: 49.9), 45219.6 mm2, short of the
//     area: refused;
//   D 1500, a_s 60 (r_s 690), N 15000, M2 17350: 69 D40 (4.90 %, 22.8 mm):
//     at most 48 D40 (2 x 690 sin(pi/48) - 40 = 50.3): refused;
//   D 1500, N 15000, M2 13250: 49 D40 (3.48 %, 48.4 mm clear) is replaced by
//     the least layout with 50 mm clear, 48 D40 = 60292.8 mm2 (3.41 %) for the
//     59319.6 asked.
// Every layout placed keeps 50 mm clear and 5 %.
TEST_F(CircularE04Test, FiftyMillimetresClearInTheFirstLayout) {
    struct Case { int32_t ia, id; float n, m1, m2; const char* tried; bool refused; };
    const Case cases[] = {
        {70, 1200, 12000.0f, 3875.0f, 7750.0f, " 44根直径40mm, 钢筋净距2rs×sin(π/n)-d=2× 530.0×sin(π/44)-40= 35.6mm<50mm", true},
        {60, 1500, 15000.0f, 8675.0f, 17350.0f, " 69根直径40mm, 钢筋净距2rs×sin(π/n)-d=2× 690.0×sin(π/69)-40= 22.8mm<50mm", true},
        {60, 1500, 15000.0f, 6625.0f, 13250.0f, " 49根直径40mm, 钢筋净距2rs×sin(π/n)-d=2× 690.0×sin(π/49)-40= 48.4mm<50mm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = design(0, c.ia, c.id, 40, 10.0f, 0.5f, c.n, c.m1, c.m2);
        EXPECT_TRUE(hasLine(r.brief, c.tried));
        const CircDesign d = readCircDesign(r.brief);
        EXPECT_EQ(d.tooSmall, c.refused);
        const double A = 3.141593 * c.id * c.id / 4.0;
        const double least = leastPlaceable(c.id, c.ia, d.need);
        if (c.refused) {
            EXPECT_GT(least, 0.05 * A);
            EXPECT_NE(r.field1025.find(",净距50mm排不下,截面尺寸偏小"), std::string::npos) << r.field1025;
        } else {
            EXPECT_NEAR(d.provided, least, 0.05);
            EXPECT_TRUE(hasLine(r.brief, " 按规范9.3.1全部纵筋配筋率不大于5%, 钢筋净距不小于50mm, 改取面积不小于所需的最小配筋"));
        }
    }
}

// A sweep of sizes and moments: every layout placed (the result line's
// count and diameter) keeps 50 mm clear and 5 %, holds the area asked, and
// a refusal stands only where no layout of the sizes does.
TEST_F(CircularE04Test, FiftyMillimetresClearSweep) {
    int placed = 0, refused = 0;
    for (int32_t D : {800, 1000, 1200, 1400, 1500}) {
        const double A = 3.141593 * D * D / 4.0;
        for (float m2 = 1000.0f; m2 <= 20000.0f; m2 += 750.0f) {
            SCOPED_TRACE(testing::Message() << "D " << D << " M2 " << m2);
            const auto r = design(0, 60, D, 40, 10.0f, 0.5f, 0.008f * D * D, 0.5f * m2, m2);
            const CircDesign d = readCircDesign(r.brief);
            if (d.noRoot) continue;
            if (d.tooSmall) {
                ++refused;
                if (d.need > 0.0 && d.need <= 0.05 * A) { EXPECT_GT(leastPlaceable(D, 60, d.need), 0.05 * A * 0.9999); }
                continue;
            }
            ++placed;
            int n = 0, dia = 0;
            ASSERT_EQ(std::sscanf(r.field1025.c_str(), "%d根%dmm", &n, &dia), 2) << r.field1025;
            EXPECT_GE(clearOnCircle(D, 60, n, dia), 50.0 - 1e-6) << n << " D" << dia;
            EXPECT_LE(d.provided, 0.05 * A * 1.00001);
            EXPECT_GE(d.provided, d.need);
        }
    }
    EXPECT_GT(placed, 0);
    EXPECT_GT(refused, 0);
}

// GB50010-2010 8.5.1: a column's bars at least the table's total ratio for
// the grades (0.60 % for 335 bars, 0.55 % for 400, 0.10 % more from C60),
// where it is more than the target ratio given; D 600 (A = 282743.4), 9 bars
// tried. A member in tension keeps the target.
//   C80, 335 bars, target 0.6 %, N 6000, no moment: 0.70 % x A = 1979.2 (9D16
//     = 1809.9, 0.64 %, was placed for the target's 1696.5), 219.9 a bar ->
//     9D18 = 2290.5 (0.81 %);
//   C30, 400 bars, target 0.2 %, N 1000, M2 50: 0.55 % x A = 1555.1 (9D12 =
//     1017.9, 0.36 %, before), 172.8 a bar -> 9D16 = 1809.9 (0.64 %); the
//     slender road (KCASE 1) the same;
//   C30, 400 bars, target 0.2 %, N -200, no moment: N/fy = 555.6, 61.7 a bar
//     -> 9D12 = 1017.9 (0.36 %), the target met.
TEST_F(CircularE04Test, LeastRatioOf851) {
    struct Case {
        int32_t kcase, ics, iss;
        float rhoMin, n, m2;
        const char* bars;
        const char* said;   // nullptr: the least ratio not raised
        const char* sheet;
    };
    const Case cases[] = {
        {0, 80, 335, 0.6f, 6000.0f, 0.0f, "9根18mm直径钢筋,As=2290.5mm^2,ρ=0.81%",
         " 计算配筋小于规范8.5.1全部纵筋最小配筋率ρmin=0.70%(C60及以上加0.10%), 大于目标最小配筋率0.60%, 采用以下最小配筋",
         R"(计算配筋小于规范8.5.1全部纵筋最小配筋率$\rho_{min}=0.70\%$(C60及以上加0.10\%),\ 大于目标最小配筋率$0.60\%$,\ 采用以下最小配筋\\[9pt])"},
        {0, 30, 400, 0.2f, 1000.0f, 50.0f, "9根16mm直径钢筋,As=1809.9mm^2,ρ=0.64%",
         " 计算配筋小于规范8.5.1全部纵筋最小配筋率ρmin=0.55%, 大于目标最小配筋率0.20%, 采用以下最小配筋",
         R"(计算配筋小于规范8.5.1全部纵筋最小配筋率$\rho_{min}=0.55\%$,\ 大于目标最小配筋率$0.20\%$,\ 采用以下最小配筋\\[9pt])"},
        {1, 30, 400, 0.2f, 1000.0f, 50.0f, "9根16mm直径钢筋,As=1809.9mm^2,ρ=0.64%",
         " 计算配筋小于规范8.5.1全部纵筋最小配筋率ρmin=0.55%, 大于目标最小配筋率0.20%, 采用以下最小配筋", nullptr},
        {0, 30, 400, 0.2f, -200.0f, 0.0f, "9根12mm直径钢筋,As=1017.9mm^2,ρ=0.36%", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        reopen();
        WDialogSelect(991);
        const REAL XLC = 5.0f, RHOMIN = c.rhoMin, N = c.n, M1 = 0.0f, M2 = c.m2;
        RCCPJ(c.kcase, 50, 600, c.ics, c.iss, 0, XLC, RHOMIN, N, M1, M2);
        const auto r = result();
        EXPECT_EQ(r.field1025, c.bars);
        if (c.said != nullptr) {
            EXPECT_TRUE(hasLine(r.brief, c.said));
        } else {
            for (const auto& l : r.brief) EXPECT_EQ(l.find("采用以下最小配筋"), std::string::npos) << l;
        }
        if (c.sheet != nullptr) {
            EXPECT_TRUE(hasLine(sheetLines(r), c.sheet));
            if (c.ics == 80) {
                expectTypesets(r, "zun214-least");
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
