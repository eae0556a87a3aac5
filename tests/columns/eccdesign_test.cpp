// ZUN-207: asymmetric bars of a rectangular column in eccentric compression
// (GB50010-2010 6.2.3-6.2.5, 6.2.14, 6.2.15, 6.2.17, 8.5.1), from end to end.
#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "columns/eccdesign.h"
#include "columns/stability.h"
#include "tests/columns/eccclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// b x h = 400 x 600, a = a' = 40 (h0 = 560, h0 - a' = 520), C30 (fc = 14.3,
// 14.299999 in single precision; fc A = 3431999.8 N), bars 400 (fy = f'y = 360,
// xi_b = 0.518), lc = l0 = 4000 (i = 173.4, lc/i = 23.07; l0/b = 10, phi = 0.98),
// As,min = 0.002bh = 480.
struct Inputs {
    int32_t IB = 400, IH = 600, ICS = 30, ISS = 400, LH0 = 4000;
    float LC = 4000.0f, N = 1000.0f, M1 = 250.0f, M2 = 300.0f, ASBAR = 0.0f;
};

class Zun207Test : public LibraryTest {
protected:
    LibraryResult run(const Inputs& in) {
        const REAL LC = in.LC, N = in.N, M1 = in.M1, M2 = in.M2, ASBAR = in.ASBAR;
        ZUNRPJSN(40, in.IB, in.IH, in.ICS, in.ISS, in.LH0, LC, N, M1, M2, ASBAR);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        return result();
    }
    static void expectLines(const std::vector<std::string>& have, const std::vector<const char*>& want) {
        for (const char* line : want) EXPECT_TRUE(hasLine(have, line)) << line;
    }
};

// The number behind `key` in a result text.
double numberAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + key.size()));
}

// Large eccentricity, A's designed and raised to the minimum:
//   lc/i = 23.07 <= 34 - 12 x 250/300 = 24, n = 0.291: no second-order effect, M = 300;
//   e0 = 300, ea = 20, ei = 320 > 0.3 x 560 = 168, e = 320 + 300 - 40 = 580;
//   x = xi_b h0 = 290.1: A's = (1e6 x 580 - 14.3 x 400 x 560^2 x 0.518 x 0.741)/(360 x 520) = -579.7,
//   As = (1659258 - 360 x 579.7 - 1e6)/360 = 1251.5 >= 480: large eccentricity; A's -> 480;
//   x = 560 - sqrt(560^2 - 2(1e6 x 580 - 360 x 480 x 520)/(14.3 x 400)) = 182.88 >= 2a;
//   As = (14.3 x 400 x 182.88 + 360 x 480 - 1e6)/360 = 608.0;
//   out of plane N/(0.9 phi) = 1133786.9, (1133786.9 - 3431999.8)/360 = -6383.9 < 0: enough;
//   (608.0 + 480.0)/240000 = 0.00453 < 0.0055 (8.5.1, 400 bars): 1320 shared as
//   1320 x 608/1088 = 737.6 and 1320 x 480/1088 = 582.4.
TEST_F(Zun207Test, LargeEccentricityHandChecked) {
    const auto r = run(Inputs{});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 非对称配筋矩形偏心受压柱承载力计算Lc=  4000.mm,L0= 4000mm",
                           " N=     1000.00 kN; M2=  300.00 kN-m; M1=  250.00kN·m",
                           " b= 400.mm; a=a\"= 40mm; h= 600mm; h0= 560mm",
                           " C30; α1=1.00; β1=0.80; Fy=360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
                           " ①考虑二阶效应的弯矩值",
                           " ②初步判断偏心受压类型",
                           " 不考虑挠曲二阶效应; e0= 300.00mm; ei= 320.00; e= 580.00mm",
                           " ei>0.3ho, 可先按大偏压计算",
                           " 取x=ξb×h0=,0.518×  560= 290.1mm",
                           " A\"s=[N×e-α1×Fc×b×h0×h0×ξb(1-0.5ξb)]/[Fy(h0-a)]=      -579.7mm^2",
                          " A\"s≤0, 近侧无需钢筋, 取最小配筋A\"s=0.002bh=  480.0mm^2",
                           " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy= 1251.5mm^2",
                           " A\"s<A\"s,min, 取A\"s=A\"s,min=    480.0mm^2",
                           " x=h0-√{h0^2-{2[N×e-Fy×A\"s(h0-a\"s)]}/(α×Fc×b)}",
                           " x<ξb×h0,属于大偏心受压,x= 182.88mm,As=  608.0mm^2",
                           " Lo/b=  10.00; φ= 0.9800",
                           " Ac=  240000.mm^2, Fc×Ac=  3431999.8 N",
                           " N/(0.9φ)=  1133786.9N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋",
                           " 满足垂直弯矩作用平面的承载力复核。",
                           " 纵筋最小配筋限值, 0.002b×h=  480.0 mm^2",
                           " As=   608.0mm^2; A\"s=   480.0 mm^2≥0.002b×h=  480.0mm^2",
                           " 全截面纵筋配筋率: (As+A\"s)/(b×h)=(    608.0+    480.0)/(  400×  600)=  0.00453",
                           " 全截面纵筋配筋率应满足: (As+A\"s)/(b×h)≥0.0055",
                           " 全部纵筋取ρmin×b×h=0.0055×  400×  600=  1320.0mm^2",
                           " 按全截面纵筋配筋率提高,配筋As=   737.6mm^2,A\"s=   582.4mm^2"}));
    EXPECT_EQ(r.field1025, "不计二阶效应;e0=300.0;ei=320.0;e=580.00mm");
    EXPECT_EQ(r.field1026, "ei>0.3ho, 可先按大偏压计算");
    EXPECT_EQ(r.field1028, "As=737.6;A\"s=582.4mm^2(按全部纵筋0.0055bh提高)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($b=  400mm,\ h=  600mm,\ a_s=a"_s= 40mm,\ l_c=  4000.mm$,\ 混凝土C30,\ 钢筋400MPa\\[9pt])",
        R"($N=     1000.00kN,\ M_2=  300.00kN\bullet m,\ M_1=  250.00kN\bullet m,\ A"_s=      0.0mm^2$\\[9pt])",
        R"(①考虑二阶效应的弯矩值\\[9pt])",
        R"($M_1/M_2=  250.00/ 300.00= 0.833$\\[9pt])",
        R"($e_0=\frac{M}{N}=\frac{   300.00\times10^3}{   1000.0}=  300.0mm,\ e_a= 20.0mm$\\[9pt])",
        R"($e_i=e_0+e_a= 300.0+  20.0=  320.0mm$\\[9pt])",
        R"($e=e_i+h/2-a= 320.0+  600/2-  40=  580.0mm$\\[9pt])",
        R"($e_i>0.3h_0=0.3\times 560= 168.0mm$,\ 可先按大偏压计算\\[9pt])",
        R"(取$x=\xi_bh_0=0.518\times  560= 290.1mm$\\[9pt])",
        R"($A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])",
        R"(\indent$=\frac{ 1000000.\times  580.0-1.00\times14.3\times 400\times 290.08\times( 560-0.5\times 290.08)}{360.\times( 560- 40)}$\\[9pt])",
        R"(\indent$=      -579.7mm^2$\\[9pt])",
        R"($A"_s\leq0$,\ 近侧无需钢筋,\ 取最小配筋$A"_s=0.002bh=  480.0mm^2$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times 560\times0.518+( -579.73)\times360.- 1000000.}{360.}$\\[9pt])",
        R"(\indent$=\frac{   1659258.+(   -208703.)-   1000000.}{360.}= 1251.5mm^2$\\[9pt])",
        R"($A"_s<A"_{s,min}$,\ 取$A"_s<A"_{s,min}=    480.0mm^2$\\[9pt])",
        R"($x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA"_s(h_0-a"_s)]}{\alpha_1f_cb}}$\\[9pt])",
        R"(\indent$= 560-\sqrt{ 560^2-\frac{2[ 1000000.\times  580.0-360.\times  480.0\times( 560- 40)]}{1.00\times14.3\times 400}}=  182.9mm$\\[9pt])",
        R"($\xi=x/h_0=  182.9/ 560=0.327$\\[9pt])",
        R"($A_s=\frac{\alpha_1f_cb\xi h_0+f"_yA"_s-N}{f_y}$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times0.32657\times 560+360.\times  480.0- 1000000.}{360.}=   608.0mm^2$\\[9pt])",
        R"(④验算垂直弯矩作用平面的承载力\\[5pt])",
        R"(长细比$l_0/b=   4000/ 400=  10.0,\ \varphi=0.980$\\[9pt])",
        R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{    1000000.}{0.9\times0.980}-14.3\times 400\times 600}{ 360.}\leq0$,\ 混凝土即可承受$N$,\ 无需钢筋\\[9pt])",
        R"(满足垂直弯矩作用平面的承载力复核。\\[9pt])",
        R"(⑤检查纵筋最小配筋限值:\ \\[5pt])",
        R"(受拉侧最小配筋$A_{s,min}=  480.0mm^2$,\ 受压侧最小配筋$A"_{s,min}=  480.0mm^2$\\[9pt])",
        R"(算出的受拉侧配筋满足最小配筋率要求。\\[9pt])",
        R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])",
        R"(全截面纵筋配筋率:\ $(A_s+A"_s)/(bh)=(    608.0+    480.0)/(  400\times  600)=  0.00453$\\[5pt])",
        R"(全截面纵筋配筋率应满足:\ $(A_s+A"_s)/(bh)\geq 0.0055$\\[5pt])",
        R"(全部纵筋取$\rho_{min}bh=0.0055\times  400\times  600=  1320.0mm^2$\\[9pt])",
        R"(按比例分配到两侧边\\[9pt])",
        R"($A_s=\frac{  1320.0\times  608.0}{  608.0+  480.0}=   737.6mm^2$\\[9pt])",
        R"($A"_s=\frac{  1320.0\times  480.0}{  608.0+  480.0}=   582.4mm^2$\\[9pt])"});
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    expectTypesets(r, "zun207-large");
}

// Large eccentricity with A's above the minimum (x = xi_b h0), equal end
// moments of a short column (M1/M2 = 1 > 0.9 brings the effect in):
//   zeta_c = 0.5 x 3431999.8/1.5e6 -> 1.0, eta_ns = 1 + 560 (4000/600)^2/(1300 x 420) = 1.04558;
//   M = 627.35, e0 = 418.23, ei = 438.23, e = 698.23;
//   A's = (1.5e6 x 698.23 - 688.53e6)/187200 = 1916.8 >= 480;
//   As = (14.3 x 400 x 560 x 0.518 + 1916.8 x 360 - 1.5e6)/360
//      = (1659258 + 690048 - 1500000)/360 = 2359.2.
TEST_F(Zun207Test, LargeEccentricityWithDesignedCompressionBars) {
    const auto r = run(Inputs{.N = 1500.0f, .M1 = 600.0f, .M2 = 600.0f});
    expectLines(r.brief, {" =1+ 560./[1300×( 400.00+ 20.00)]× 1.000×( 4000./ 600)^2=1.04558",
                          " ηns=1.046; Cm=1.000; e0= 418.23mm; ei= 438.23; e= 698.23mm",
                          " A\"s=[N×e-α1×Fc×b×h0×h0×ξb(1-0.5ξb)]/[Fy(h0-a)]=      1916.8mm^2",
                          " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy= 2359.2mm^2",
                          " As=  2359.2mm^2; A\"s=  1916.8 mm^2≥0.002b×h=  480.0mm^2",
                          " 全截面纵筋配筋率: (As+A\"s)/(b×h)=(   2359.2+   1916.8)/(  400×  600)=  0.01782"});
    expectLines(sheetLines(r), {
        R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y}$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times 560\times0.518+ 1916.8\times360.- 1500000.}{360.}$\\[9pt])",
        R"(\indent$=\frac{   1659258.+    690048.-   1500000.}{360.}= 2359.2mm^2$\\[9pt])"});
    EXPECT_EQ(r.field1025, "ηns=1.046;Cm=1.000;e0=418.2;ei=438.2;e=698.23mm");
    EXPECT_EQ(r.field1028, "As=2359.2;A\"s=1916.8mm^2≥0.002b×h=480.0mm^2");
}

// A zone shallower than 2a' takes moments about the compression bars
// (6.2.14): N = 50, M1 = M2 = 300: eta_ns = 1.00318, e0 = 6019.08, ei = 6039.08
// (e written F6.1 past 1000 in the status); x = 75.34 < 80;
// e' = 6039.1 - 300 + 40 = 5779.1, As = 50000 x 5779.1/187200 = 1543.6.
TEST_F(Zun207Test, LargeEccentricityZoneBelowTwoA) {
    const auto r = run(Inputs{.N = 50.0f, .M1 = 300.0f, .M2 = 300.0f});
    expectLines(r.brief, {" ηns=1.003; Cm=1.000; e0=6019.08mm; ei=6039.08; e=6299.08mm",
                          " x<ξb×h0,属于大偏心受压,x=  75.34mm,As= 1543.6mm^2"});
    expectLines(sheetLines(r), {
        R"($e"=e_i-h/2+a"_s= 6039.1- 600/2+  40= 5779.1mm$\\[9pt])",
        R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{   50000.\times 5779.1}{360.\times( 560- 40)}= 1543.6mm^2$\\[9pt])"});
    EXPECT_EQ(r.field1025, "ηns=1.003;Cm=1.000;e0=6019.1;ei=6039.1;e=6299.1mm");
}

// The zone's root below nil: with M = 0 (e = 20 + 300 - 40 = 280) the near
// bars at their least, 480, give f_y A's (h0 - a') = 360 x 480 x 520 =
// 89856000 about the far bars, more than N e for N below 320.9 kN: N = 50
// gives Ne - f_y A's (h0 - a') = 14000000 - 89856000 = -75856000 < 0, no
// zone (x taken as nil, below 2a'); N = 330 gives 92400000 - 89856000 =
// 2544000 > 0, x = 560 - sqrt(560^2 - 2 x 2544000/5720) = 0.79. Either way
// the bars are worked about the near bars (e' = 20 - 300 + 40 = -240, As
// below nil, the least 480) and raised to 0.55 %, 660 a side: only the
// words of the zone differ, no depth below nil is printed as one.
TEST_F(Zun207Test, ZoneBelowNilIsTakenAsNone) {
    struct Case {
        const char* name;
        Inputs in;
        bool none;
        std::vector<const char*> brief, sheet;
    };
    const char* surplus = R"(\indent$Ne-f_yA"_s(h_0-a"_s)=   50000.\times  280.0-360.\times  480.0\times( 560- 40)=  -75856000.<0$,\ 无受压区,\ 取$x=0$(规范6.2.17)\\[9pt])";
    const Case cases[] = {
        {"given A's, N 50", Inputs{.N = 50.0f, .M1 = 0.0f, .M2 = 0.0f, .ASBAR = 300.0f}, true,
         {" Ne<Fy×A\"s(h0-a\"s),无受压区,取x=0; e\"= -240.0mm"},
         {surplus, R"($x=0\leq\xi_bh_0= 290.1mm$,\ 按大偏压计算\\[9pt])", R"($x<2a"_s$\\[9pt])"}},
        {"designed A's, N 50", Inputs{.N = 50.0f, .M1 = 0.0f, .M2 = 0.0f}, true,
         {" x<ξb×h0,属于大偏心受压,Ne<Fy×A\"s(h0-a\"s),无受压区,取x=0mm"}, {surplus}},
        {"given A's, N 330", Inputs{.N = 330.0f, .M1 = 0.0f, .M2 = 0.0f, .ASBAR = 300.0f}, false,
         {" x=    0.8; e\"= -240.0mm"},
         {R"($x=    0.8mm\leq\xi_bh_0= 290.1mm$,\ 按大偏压计算\\[9pt])", R"($x<2a"_s$\\[9pt])"}},
        {"designed A's, N 330", Inputs{.N = 330.0f, .M1 = 0.0f, .M2 = 0.0f}, false,
         {" x<ξb×h0,属于大偏心受压,x=   0.79mm"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        WDialogSelect(991);
        const auto r = run(c.in);
        const auto sheet = sheetLines(r);
        expectLines(r.brief, c.brief);
        expectLines(sheet, c.sheet);
        expectLines(sheet, {R"($e"=e_i-h/2+a"_s=   20.0- 600/2+  40= -240.0mm$\\[9pt])"});
        EXPECT_EQ(r.field1028, "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)");
        const bool rooted = std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) {
            return l.rfind(R"(\indent$= 560-\sqrt{)", 0) == 0;
        });
        EXPECT_NE(rooted, c.none);
        for (const std::string& l : r.brief) {
            EXPECT_EQ(l.find("x= -"), std::string::npos) << l;
            EXPECT_EQ(l.find("x=  -"), std::string::npos) << l;
        }
        EXPECT_EQ(hasLine(sheet, surplus), c.none);
    }
}

// Small eccentricity handed to the small-eccentricity design: N = 3000,
// M2 = 150, M1 = 0 (no effect: 23.07 <= 34, n = 0.874); e0 = 50, ei = 70 <= 168,
// e = 330; at x = xi_b h0 A's = (990e6 - 688.53e6)/187200 = 1610.4, As =
// (1659258 + 360 x 1610.4 - 3e6)/360 = -2113.8 < 480 (N_b = 1659258 + 360 x
// (1610.4 - 480) = 2066.2 kN < 3000): small; As = 480, A's = 593.0 (see the
// small-eccentricity tests); N/(0.9 phi) = 3401360.5, (3401360.5 -
// 3431999.8)/360 = -85.1: enough; (480 + 593.0)/240000 = 0.00447 < 0.0055:
// 1320 x 480/1073 = 590.5 and 1320 x 593/1073 = 729.5.
TEST_F(Zun207Test, SmallEccentricityHandChecked) {
    const auto r = run(Inputs{.N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 非对称配筋矩形偏心受压柱承载力计算Lc=  4000.mm,L0= 4000mm",
                           " N=     3000.00 kN; M2=  150.00 kN-m; M1=    0.00kN·m",
                           " b= 400.mm; a=a\"= 40mm; h= 600mm; h0= 560mm",
                           " C30; α1=1.00; β1=0.80; Fy=360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
                           " ①考虑二阶效应的弯矩值",
                           " ②初步判断偏心受压类型",
                           " 不考虑挠曲二阶效应; e0=  50.00mm; ei=  70.00; e= 330.00mm",
                           " ei≤0.3ho, 可先按小偏压计算",
                           " 以界限受压区高度x=ξb×h0试算, 判别大小偏压",
                           " 取x=ξb×h0=,0.518×  560= 290.1mm",
                           " A\"s=[N×e-α1×Fc×b×h0×h0×ξb(1-0.5ξb)]/[Fy(h0-a)]=      1610.4mm^2",
                           " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy=-2113.8mm^2",
                           " Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   2066216.N<N=   3000000.N, ξ>ξb, 属于小偏心受压",
                           " 按小偏心受压计算; e\"=190.00 mm",
                           " As= 480.0mm^2; h0-a\"= 520.mm;β1=  0.8; ξb= 0.518",
                           " N=     3000.kN; K=(h0-a\")As×Fy/(β1-ξb)= 318638292.N·mm",
                           " 方程Ax^2+Bx+C=0; A= 2860.; B=    340197.0; C=  -824910637.",
                           " 方程A=1.0; B=    119.; C= -288430.3",
                           " ξ>ξb, 属于小偏心受压",
                           " x=  480.87mm;ξ=0.859; σs=  -74.92MPa;ξcy=1.082",
                           " Lo/b=  10.00; φ= 0.9800",
                           " Ac=  240000.mm^2, Fc×Ac=  3431999.8 N",
                           " N/(0.9φ)=  3401360.5N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋",
                           " 满足垂直弯矩作用平面的承载力复核。",
                           " 纵筋最小配筋限值, 0.002b×h=  480.0 mm^2",
                           " As=   480.0mm^2; A\"s=   593.0 mm^2≥0.002b×h=  480.0mm^2",
                           " 全截面纵筋配筋率: (As+A\"s)/(b×h)=(    480.0+    593.0)/(  400×  600)=  0.00447",
                           " 全截面纵筋配筋率应满足: (As+A\"s)/(b×h)≥0.0055",
                           " 全部纵筋取ρmin×b×h=0.0055×  400×  600=  1320.0mm^2",
                           " 按全截面纵筋配筋率提高,配筋As=   590.5mm^2,A\"s=   729.5mm^2"}));
    EXPECT_EQ(r.field1026, "ei<0.3ho, 属于小偏心受压");
    EXPECT_EQ(r.field1028, "As=590.5;A\"s=729.5mm^2(按全部纵筋0.0055bh提高)");
    expectLines(sheetLines(r), {
        R"($e_i\leq0.3h_0=0.3\times 560= 168.0mm$,\ 可先按小偏压计算\\[9pt])",
        R"(③计算偏压所需纵筋\\[9pt])",
        R"(以界限受压区高度$x=\xi_bh_0$试算,\ 判别大小偏压\\[9pt])",
        R"($N_b=\alpha_1f_cb\xi_bh_0+f_y(A"_{s,b}-A_{s,min})=   1659258.+360.\times(  1610.44-  480.0)=   2066216.<N=   3000000.$,\ $\xi>\xi_b$,\ 属于小偏心受压\\[9pt])"});
    expectTypesets(r, "zun207-small");
}

// A's given, large eccentricity (D = h0^2 - 2[Ne - fy A's (h0 - a')]/(alpha_1 fc b)):
//  800: D = 313600 - 2(580e6 - 149.76e6)/5720 = 163166.4, x = 156.06 (2a <= x <= 290.1),
//       As = (5720 x 156.06 + 360 x 800 - 1e6)/360 = 501.9;
// 2000: D = 241711.9, x = 68.36 < 2a, e' = 320 - 300 + 40 = 60, As = 1e6 x 60/187200 = 320.5.
TEST_F(Zun207Test, GivenCompressionBarsLargeEccentricity) {
    auto r = run(Inputs{.ASBAR = 800.0f});
    expectLines(r.brief, {" As知,ei>0.3ho, 先按大偏心受压计算", " x=  156.1mm; ξ=0.279",
                          " As=   501.9mm^2; A\"s=   800.0 mm^2≥0.002b×h=  480.0mm^2"});
    auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"(③计算配筋\\[9pt])",
        R"($e=e_i+0.5h_c-a"_s=  320.0+0.5\times 600- 40=  580.0mm$\\[9pt])",
        R"(\indent$= 560-\sqrt{ 560^2-\frac{2[ 1000000.\times  580.0-360.\times  800.0\times( 560- 40)]}{1.00\times14.3\times 400}}=  156.1mm$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times0.27868\times 560+360.\times  800.0- 1000000.}{360.}=   501.9mm^2$\\[9pt])"});
    EXPECT_FALSE(hasLine(sheet, R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])"));
    EXPECT_EQ(r.field1026, "ei>0.3ho, 先按大偏心受压计算");

    reopen();
    r = run(Inputs{.ASBAR = 2000.0f});
    expectLines(r.brief, {" x=   68.4; e\"=   60.0mm", " As=   320.5 取0.002b×h=  480.0 mm^2; A\"s=  2000.0mm^2"});
    expectLines(sheetLines(r), {
        R"($x<2a"_s$\\[9pt])",
        R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{ 1000000.\times   60.0}{360.\times( 560- 40)}=  320.5mm^2$\\[9pt])",
        R"(算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=  480.0mm^2$\\[9pt])"});
    EXPECT_EQ(r.field1028, "As=320.5,取0.002b×h=480.0mm^2;A\"s=2000.0mm^2");
}

// A given A's too small for large eccentricity asks for A's = 0 and ends
// without the out-of-plane and minimum checks: N = 1500, M = 600/600
// (e = 698.23), A's = 1000: D = 313600 - 2(1047.35e6 - 187.2e6)/5720 = 12848,
// x = 446.7 > 290.1.
TEST_F(Zun207Test, GivenCompressionBarsTooFew) {
    const auto r = run(Inputs{.N = 1500.0f, .M1 = 600.0f, .M2 = 600.0f, .ASBAR = 1000.0f});
    EXPECT_EQ(r.brief.back(), " x=  446.7mm,小偏压,A\"s配置不足，请输入A\"s=0再算！");
    const auto sheet = sheetLines(r);
    EXPECT_EQ(sheet[sheet.size() - 2],
              R"($x=  446.7mm$,\ 属于小偏压,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])");
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(r.field1028, "x=446.7mm,小偏压,A\"s配置不足，请输入A\"s=0再算！");
}

// With A's = 500 the same force leaves nothing under the root:
// D = 313600 - 2(1047.35e6 - 360 x 500 x 520)/5720 = -19879 <= 0, so no zone up to
// h0 balances the moment. Taking the 500 as As and the near bars from the
// small-eccentricity line (far bars' stress linear in xi) gave As = 500,
// A's = 5684.4 from x = -5.2, where that stress is 1033 N/mm2 > fy; about the
// near bars (6.2.14, e' = 438.2 - 300 + 40 = 178.2) those bars carry
// 1.5e6 x 178.2 = 267.3e6 N.mm against fy As (h0 - a') = 360 x 500 x 520 = 93.6e6:
// an unsafe design. The given A's is reported as too few instead.
TEST_F(Zun207Test, GivenCompressionBarsFarTooFewAreNotRedesigned) {
    const auto r = run(Inputs{.N = 1500.0f, .M1 = 600.0f, .M2 = 600.0f, .ASBAR = 500.0f});
    EXPECT_EQ(r.brief.back(), " x≥h0,小偏压,A\"s配置不足，请输入A\"s=0再算！");
    EXPECT_EQ(r.field1028, "x≥h0,小偏压,A\"s配置不足，请输入A\"s=0再算！");
    // A's designed at x = xi_b h0 would be 1916.8 with As 2359.2 >= 480
    // (N_b = 1659258 + 360 x (1916.8 - 480) = 2176.5 kN >= 1500): the case is
    // large eccentricity, for which the 500 given are too few.
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($h^2_0-\frac{2[Ne-f_yA"_s(h_0-a"_s)]}{\alpha_1f_cb}=   -19879.\leq0$,\ $x\geq h_0>\xi_bh_0$\\[9pt])",
        R"($N_b=\alpha_1f_cb\xi_bh_0+f_y(A"_{s,b}-A_{s,min})=   1659258.+360.\times(  1916.8-  480.0)=   2176506.\geq N=   1500000.$,\ 大偏压须$A"_s\geq A"_{s,b}$\\[9pt])"});
    EXPECT_EQ(sheet[sheet.size() - 2],
              R"($x\geq h_0$,\ 属于小偏压,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("As="), std::string::npos) << l;
}

// A's given with small eccentricity is not used: the given 800 leave
// x = 560 - sqrt(313600 - 2(990e6 - 360 x 800 x 520)/5720) = 419.3 > 290.1, and
// N = 3000 kN is above N_b = 2066.2 kN (A's designed at x = xi_b h0 would
// leave As = -2113.8 < 480): small eccentricity, whose design sets both
// layers (A's = 593.0 as when designed).
TEST_F(Zun207Test, GivenCompressionBarsSmallEccentricity) {
    const auto r = run(Inputs{.N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f, .ASBAR = 800.0f});
    expectLines(r.brief, {" A\"s已知,ei≤0.3ho, 可先按小偏压计算",
                          " x=ξb×h0: A\"s,b=  1610.4mm^2, As,b= -2113.8mm^2",
                          " Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   2066216.N<N=   3000000.N, ξ>ξb, 属于小偏心受压",
                          " 输入的A’s不起作用。",
                          " As=   480.0mm^2; A\"s=   593.0 mm^2≥0.002b×h=  480.0mm^2"});
    EXPECT_EQ(r.field1026, "ei<0.3ho, 属于小偏心受压,输入的A’s不起作用。");
    expectLines(sheetLines(r), {R"($e_i<0.3h_0=0.3\times 560= 168.0mm$,\ 可先按小偏压计算\\[9pt])",
                                R"($x=  419.3mm>\xi_bh_0= 290.1mm$\\[9pt])"});
}

// ei exactly 0.3h0 (N = 1000, M2 = 148, M1 = 0: e0 = 148, ei = 168) is small
// eccentricity, in the sheet's words for a designed and for a given A's.
TEST_F(Zun207Test, EccentricityOnTheLimitIsSmall) {
    auto r = run(Inputs{.M1 = 0.0f, .M2 = 148.0f});
    EXPECT_EQ(r.field1026, "ei<0.3ho, 属于小偏心受压");
    expectLines(sheetLines(r), {R"($e_i\leq0.3h_0=0.3\times 560= 168.0mm$,\ 可先按小偏压计算\\[9pt])"});
    reopen();
    r = run(Inputs{.M1 = 0.0f, .M2 = 148.0f, .ASBAR = 800.0f});
    expectLines(sheetLines(r), {R"($e_i<0.3h_0=0.3\times 560= 168.0mm$,\ 可先按小偏压计算\\[9pt])"});
}

// Below 0.01 mm2 A's is designed; 0.01 counts as given and is raised to the
// minimum, which here designs the same bars as A's = 480.
TEST_F(Zun207Test, GivenAreaThreshold) {
    for (float asbar : {0.0f, 0.005f}) {
        reopen();
        const auto r = run(Inputs{.ASBAR = asbar});
        EXPECT_EQ(r.field1026, "ei>0.3ho, 可先按大偏压计算") << asbar;
    }
    reopen();
    const auto r = run(Inputs{.ASBAR = 0.01f});
    EXPECT_EQ(r.field1026, "ei>0.3ho, 先按大偏心受压计算");
    expectLines(r.brief, {" 输入的Asb小于最小配筋率，取Asb=0.002b×h=  480.", " x=  182.9mm; ξ=0.327"});
    expectLines(sheetLines(r), {R"(输入的Asb小于最小配筋率，取$A"_s=0.002bh=  480.mm^2$\\[9pt])",
                                R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])"});
}

// A negative force stops the run with its message: the areas of an earlier
// run must not be printed as this one's (nor stand in the result fields).
TEST_F(Zun207Test, NegativeForceEndsWithItsMessage) {
    run(Inputs{});
    reopen();
    WDialogSelect(991);
    const auto r = run(Inputs{.N = -100.0f});
    EXPECT_EQ(r.brief.back(), " 压力应填正数！");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("As="), std::string::npos) << l;
    const auto sheet = sheetLines(r);
    EXPECT_EQ(sheet[sheet.size() - 2], R"(压力应填正数！\\[9pt])");
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(r.field1025, "压力应填正数！");
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
}

// Each argument of the first worked call (400 x 600, a 40, C30, 400 bars,
// l0 = lc = 4000, N 1000, M 250/300, A's designed) in turn at 0 and at -1. A
// size, length or grade outside its range is refused with a line naming it
// in both reports and field 1025 (b or h of 0 had printed "配筋率= Inf%", a
// grade outside its table had been designed with the table's end); no
// report shows NaN, Inf or asterisks, and a zero or negative moment or A's
// designs as the clause does.
TEST_F(Zun207Test, ArgumentsOutsideTheirRangesAreRefused) {
    struct Case {
        const char* name;
        Inputs in;
        int32_t IA;
        const char* field1025;   // nullptr: designed
    };
    const Case cases[] = {
        {"a 0", Inputs{}, 0, "钢筋合力点至截面边缘距离a=0超出适用范围(应大于0且小于h/2), ZUNRPJSN未计算"},
        {"a -1", Inputs{}, -1, "钢筋合力点至截面边缘距离a=-1超出适用范围(应大于0且小于h/2), ZUNRPJSN未计算"},
        {"a h/2", Inputs{}, 300, "钢筋合力点至截面边缘距离a=300超出适用范围(应大于0且小于h/2), ZUNRPJSN未计算"},
        {"b 0", Inputs{.IB = 0}, 40, "截面宽度b=0超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"b -1", Inputs{.IB = -1}, 40, "截面宽度b=-1超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"h 0", Inputs{.IH = 0}, 40, "截面高度h=0超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"h -1", Inputs{.IH = -1}, 40, "截面高度h=-1超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"C 0", Inputs{.ICS = 0}, 40, "混凝土强度等级C=0超出适用范围(应在15至80之间), ZUNRPJSN未计算"},
        {"C -1", Inputs{.ICS = -1}, 40, "混凝土强度等级C=-1超出适用范围(应在15至80之间), ZUNRPJSN未计算"},
        {"steel 0", Inputs{.ISS = 0}, 40, "钢筋强度等级=0超出适用范围(应在235至600之间), ZUNRPJSN未计算"},
        {"steel -1", Inputs{.ISS = -1}, 40, "钢筋强度等级=-1超出适用范围(应在235至600之间), ZUNRPJSN未计算"},
        {"l0 0", Inputs{.LH0 = 0}, 40, "轴压计算长度l0=0超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"l0 -1", Inputs{.LH0 = -1}, 40, "轴压计算长度l0=-1超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"lc 0", Inputs{.LC = 0.0f}, 40, "二阶效应计算长度lc=0超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"lc -1", Inputs{.LC = -1.0f}, 40, "二阶效应计算长度lc=-1超出适用范围(应大于0), ZUNRPJSN未计算"},
        {"N 0", Inputs{.N = 0.0f}, 40, "N=0, 轴力为零，不能按偏心受压构件设计"},
        {"N -1", Inputs{.N = -1.0f}, 40, "压力应填正数！"},
        {"M1 0", Inputs{.M1 = 0.0f}, 40, nullptr},
        {"M1 -1", Inputs{.M1 = -1.0f}, 40, nullptr},
        {"M2 0", Inputs{.M2 = 0.0f}, 40, nullptr},
        {"M2 -1", Inputs{.M2 = -1.0f}, 40, nullptr},
        {"A's 0", Inputs{.ASBAR = 0.0f}, 40, nullptr},
        {"A's -1", Inputs{.ASBAR = -1.0f}, 40, nullptr},
        // A value that is no number (it had designed "As=NaN"), and lc past
        // any column's (eta_ns past a REAL); the inputs are echoed only where
        // each is a number.
        {"lc past 100 m", Inputs{.LC = 100001.0f}, 40, "二阶效应计算长度lc=100001超出适用范围(不应大于100000), ZUNRPJSN未计算"},
        {"N no number", Inputs{.N = std::nanf("")}, 40, "轴力N=非数值超出适用范围(应为有限的数), ZUNRPJSN未计算"},
        {"M1 infinite", Inputs{.M1 = INFINITY}, 40, "端弯矩M1=无穷大超出适用范围(应为有限的数), ZUNRPJSN未计算"},
        {"M2 no number", Inputs{.M2 = std::nanf("")}, 40, "端弯矩M2=非数值超出适用范围(应为有限的数), ZUNRPJSN未计算"},
        {"A's infinite", Inputs{.ASBAR = -INFINITY}, 40, "受压钢筋面积A\"s=负无穷大超出适用范围(应为有限的数), ZUNRPJSN未计算"},
        // A force or moment finite in kN or kN.m but not in N or N.mm (it
        // had designed "e0= Inf", "A\"s= Infinity").
        {"N past newtons", Inputs{.N = 3.0e38f}, 40,
         "轴力N=3e38超出适用范围(化为N后应为有限的数), ZUNRPJSN未计算"},
        {"M2 past N.mm", Inputs{.M2 = 1.0e33f}, 40,
         "端弯矩M2=1e33超出适用范围(化为N·mm后应为有限的数), ZUNRPJSN未计算"},
        {"M1 past N.mm", Inputs{.M1 = -1.0e33f}, 40,
         "端弯矩M1=-1e33超出适用范围(化为N·mm后应为有限的数), ZUNRPJSN未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        WDialogSelect(991);
        const REAL LC = c.in.LC, N = c.in.N, M1 = c.in.M1, M2 = c.in.M2, ASBAR = c.in.ASBAR;
        ZUNRPJSN(c.IA, c.in.IB, c.in.IH, c.in.ICS, c.in.ISS, c.in.LH0, LC, N, M1, M2, ASBAR);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        const auto r = result();
        expectArgumentCase(c.field1025, r, "ZUNRPJSN");
        EXPECT_TRUE(r.boxes.empty());
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        if (c.field1025) {
            // The first argument refused, of each one named (a depth of nil
            // leaves a of 40 no room either).
            EXPECT_EQ(r.field1025, c.field1025);
            EXPECT_TRUE(hasLine(r.brief, std::string(" ") + c.field1025));
            const bool argument = !refusalLines({c.field1025}, "ZUNRPJSN").empty();
            EXPECT_EQ(refusalLines(r.brief, "ZUNRPJSN").size(), !argument ? 0u : c.in.IH > 0 ? 1u : 2u);
            EXPECT_EQ(r.field1026, "");
            EXPECT_EQ(r.field1028, "");
        } else {
            EXPECT_NE(r.field1028.find("A\"s="), std::string::npos) << r.field1028;
        }
    }
}

// Several arguments out at once: a line for each on both reports, b's
// first in field 1025, and the refused sheet, without the section's
// picture, typesets.
TEST_F(Zun207Test, EveryArgumentOutOfRangeIsNamed) {
    WDialogSelect(991);
    const auto r = run(Inputs{.IB = 0, .ICS = 90, .LH0 = -1, .LC = 0.5f});
    EXPECT_EQ(refusalLines(r.brief, "ZUNRPJSN"), (std::vector<std::string>{
                                                     " 截面宽度b=0超出适用范围(应大于0), ZUNRPJSN未计算",
                                                     " 混凝土强度等级C=90超出适用范围(应在15至80之间), ZUNRPJSN未计算",
                                                     " 轴压计算长度l0=-1超出适用范围(应大于0), ZUNRPJSN未计算",
                                                 }));
    EXPECT_EQ(refusalLines(sheetLines(r), "ZUNRPJSN", R"(\\[9pt])"),
              (std::vector<std::string>{
                  R"(截面宽度$b=0$超出适用范围(应大于$0$),\ ZUNRPJSN未计算\\[9pt])",
                  R"(混凝土强度等级C$=90$超出适用范围(应在$15$至$80$之间),\ ZUNRPJSN未计算\\[9pt])",
                  R"(轴压计算长度$l_0=-1$超出适用范围(应大于$0$),\ ZUNRPJSN未计算\\[9pt])",
              }));
    EXPECT_EQ(r.field1025, "截面宽度b=0超出适用范围(应大于0), ZUNRPJSN未计算");
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
    expectTypesets(r, "zunrpjsn-refused");
}

// The axial check out of the bending plane by its ratio rho = As,ax/A
// (N = 3000, M2 = 150: As = 480, A's = 593.0, As + A's = 1073.0):
//  l0 8000: l0/b = 20, phi = 0.75, As,ax = (4444444.5 - 3431999.8)/360 = 2812.3 (1.17 %),
//           shared 2812.3 x 480/1073 = 1258.1 and 2812.3 x 593/1073 = 1554.3;
//  l0 12000: phi = 0.52, (6410256 - 3431999.8)/360 = 8272.9 (3.45 %), the bars' own
//           area off the concrete: (6410256 - 3431999.8)/(360 - 14.3) = 8615.15,
//           shared 3853.8 and 4761.3;
//  l0 16000: phi = 0.32, 19401.9 (8.08 %): the section is too small.
TEST_F(Zun207Test, AxialCheckOutOfPlane) {
    auto r = run(Inputs{.LH0 = 8000, .N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f});
    expectLines(r.brief, {" Lo/b=  20.00; φ= 0.7500", " N/(0.9φ)=  4444444.5N, As=      2812.3mm^2",
                          " N/(0.9φ)=  4444444.5N,轴压需As+A\"s=   2812.3＞   1073.0mm^2",
                          " 为满足垂直弯矩作用平面的稳定,As应增加至   2812.3mm^2",
                          " 垂直弯矩作用方向轴心受压控制, 总配筋面积A\"s=  2812.3mm^2",
                          " 平面外轴心受压控制,配筋As=  1258.1mm^2,A\"s=  1554.3mm^2"});
    expectLines(sheetLines(r), {R"(为满足垂直弯矩作用平面的稳定,$A_s$应增加至$   2812.3mm^2$\\[9pt])",
                                R"($A_s=\frac{  2812.35\times  480.00}{  480.00+  593.02}=  1258.1mm^2$\\[9pt])",
                                R"($A"_s=\frac{  2812.35\times  593.02}{  480.00+  593.02}=  1554.3mm^2$\\[9pt])"});
    EXPECT_EQ(r.field1028, "平面外轴压控制,配As=1258.1mm^2,A\"s=1554.3mm^2");

    reopen();
    r = run(Inputs{.LH0 = 12000, .N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f});
    expectLines(r.brief, {" 配筋率= 3.45% 大于 3%, 截面积扣除钢筋面积再算",
                          " N/(0.9φ)=  6410256.0N,轴压需As+A\"s=   8615.1＞   1073.0mm^2",
                          " 平面外轴心受压控制,配筋As=  3853.8mm^2,A\"s=  4761.3mm^2"});
    expectLines(sheetLines(r), {
        R"( 配筋率= 3.45\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])",
        R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{ 3000000.}{0.9\times0.520}-14.3\times 400\times 600}{ 360.-14.3}= 8615.1\ mm^2$\\[9pt])"});

    reopen();
    WDialogPutString(1028, "an earlier result");
    r = run(Inputs{.LH0 = 16000, .N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f});
    EXPECT_EQ(r.brief.back(), " 配筋率= 8.08%大于5%, 截面太小，请增大后再算");
    EXPECT_EQ(r.field1025, "配筋率= 8.08%大于5%, 截面太小，请增大后再算");
    EXPECT_EQ(r.field1028, "");
    const auto sheet = sheetLines(r);
    EXPECT_EQ(sheet[sheet.size() - 2], R"( 配筋率= 8.08\%$>$5\%, 截面太小，请增大后再算\\[5pt])");
    EXPECT_EQ(sheet.back(), R"(\end{document})");
}

// A negative tension area (N = 100, M2 = 18: ei = 200; at x = xi_b h0 A's =
// -3432.3 and As = (1659258 - 360 x 3432.3 - 1e5)/360 = 899.0 >= 480: large;
// A's = 480: Ne = 1e5 x 460 below 360 x 480 x 520, no zone (its root had
// been printed "x= -13.53mm"), x taken as nil < 2a, e' = 200 - 300 + 40 =
// -60, As = 1e5 x (-60)/187200 = -32.1) asks for no tension bars: the brief
// says so after the zone, then
// the area taken (it had shown "As=  -32.1mm^2" as the result), and the
// summary shows the least area, not the negative one. The sides at their least areas, 480 +
// 480, need no share-out out of the plane (shared as computed, the closing
// summary gave As = -34.3, A's = 514.3); 8.5.1's 1320 in all makes 660 a side.
TEST_F(Zun207Test, NegativeTensionAreaTakesTheMinimum) {
    const auto r = run(Inputs{.N = 100.0f, .M1 = 0.0f, .M2 = 18.0f});
    expectLines(r.brief, {" x<ξb×h0,属于大偏心受压,Ne<Fy×A\"s(h0-a\"s),无受压区,取x=0mm",
                          " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh=  480.0mm^2",
                          " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=      480.0mm^2",
                          " As不需受拉钢筋(算得   -32.1), 取0.002b×h=  480.0 mm^2; A\"s=   480.0mm^2",
                          " 全截面纵筋配筋率: (As+A\"s)/(b×h)=(    480.0+    480.0)/(  400×  600)=  0.00400"});
    for (const auto& l : r.brief) EXPECT_EQ(l.find("平面外轴心受压控制"), std::string::npos) << l;
    EXPECT_EQ(r.field1028, "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)");
}

// A large eccentricity whose zone, found again for A's at its least area,
// asks for no far bars: the brief says which zone, then that the far side
// needs none and the area it takes; no line gives a negative area as the
// result (600 x 600, a 35, C50, 500 bars, N 1245.4, M -219.4/272.5 had
// read "x<ξb×h0,属于大偏心受压,x= 62.37mm,As= -141.5mm^2"; 2000 x 600, C30,
// N 1500, M 200/300 "As≤0, 远侧无需钢筋…" and then "As= -320.5mm^2").
TEST_F(Zun207Test, LargeEccentricityNeedingNoFarBarsSaysSoThenTakesTheLeast) {
    struct Case {
        const char* name;
        int32_t IA, IB, IH, ICS, ISS, LH0;
        float LC, N, M1, M2;
        const char* zone;
        const char* none;
    };
    const Case cases[] = {
        {"600 x 600", 35, 600, 600, 50, 500, 6000, 4000.0f, 1245.4f, -219.4f, 272.5f,
         " x<ξb×h0,属于大偏心受压,x=  62.37mm", " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh=  720.0mm^2"},
        {"2000 x 600", 40, 2000, 600, 30, 400, 4000, 4000.0f, 1500.0f, 200.0f, 300.0f,
         " x<ξb×h0,属于大偏心受压,x=  17.17mm", " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh= 2400.0mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        WDialogSelect(991);
        const REAL LC = c.LC, N = c.N, M1 = c.M1, M2 = c.M2, ASBAR = 0.0f;
        ZUNRPJSN(c.IA, c.IB, c.IH, c.ICS, c.ISS, c.LH0, LC, N, M1, M2, ASBAR);
        const auto r = result();
        expectNoNonNumbers(r);
        std::size_t at = r.brief.size();
        for (std::size_t i = 0; i < r.brief.size(); ++i)
            if (r.brief[i] == c.zone) at = i;
        ASSERT_LT(at + 1, r.brief.size()) << c.zone;
        EXPECT_EQ(r.brief[at + 1], c.none);
        for (const auto& l : r.brief) {
            if (l.find("属于大偏心受压") != std::string::npos) {
                EXPECT_EQ(l.find("As="), std::string::npos) << l;
            }
        }
    }
}

// The least total ratio by steel grade (8.5.1): 0.0055 for 400 bars, 0.005
// for 500 and 600 bars. With 600 bars (fy = 520, xi_b = 0.447) the first case
// gives A's = -157.6 (As = 672.8 >= 480 there: large) -> 480, x = 164.80,
// As = (5720 x 164.80 + 520 x 480 - 1e6)/520 = 369.7, placed at 480, and a total
// of (480 + 480)/240000 = 0.00400 < 0.005, even after a run with 400 bars (the
// ratio of the bars placed: it counted the 369.7 found, 0.00354): 600 a side.
TEST_F(Zun207Test, LeastTotalRatioOfSixHundredBars) {
    run(Inputs{});
    reopen();
    WDialogSelect(991);
    const auto r = run(Inputs{.ISS = 600});
    expectLines(r.brief, {" C30; α1=1.00; β1=0.80; Fy=520 N/mm^2; Fc=14.3 N/mm^2; ξb=0.447",
                          " x<ξb×h0,属于大偏心受压,x= 164.80mm,As=  369.7mm^2",
                          " 全截面纵筋配筋率: (As+A\"s)/(b×h)=(    480.0+    480.0)/(  400×  600)=  0.00400",
                          " 全截面纵筋配筋率应满足: (As+A\"s)/(b×h)≥0.0050",
                          " 全部纵筋取ρmin×b×h=0.0050×  400×  600=  1200.0mm^2"});
    EXPECT_EQ(r.field1028, "As=600.0;A\"s=600.0mm^2(按全部纵筋0.0050bh提高)");
}

// The stress block by concrete grade and the bar strengths by steel grade;
// 500 bars take 435 in the bending plane and 400 in the axial check; a code
// between two grades takes the lower grade's row.
TEST_F(Zun207Test, GradesOfConcreteAndSteel) {
    struct Case {
        int32_t ICS, ISS;
        const char* line;
    };
    const Case cases[] = {
        {50, 400, " C50; α1=1.00; β1=0.80; Fy=360 N/mm^2; Fc=23.1 N/mm^2; ξb=0.518"},
        {65, 400, " C65; α1=0.97; β1=0.77; Fy=360 N/mm^2; Fc=29.7 N/mm^2; ξb=0.490"},
        {80, 400, " C80; α1=0.94; β1=0.74; Fy=360 N/mm^2; Fc=35.9 N/mm^2; ξb=0.463"},
        {30, 335, " C30; α1=1.00; β1=0.80; Fy=300 N/mm^2; Fc=14.3 N/mm^2; ξb=0.550"},
        {30, 500, " C30; α1=1.00; β1=0.80; Fy=435 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482"},
        {30, 450, " C30; α1=1.00; β1=0.80; Fy=360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518"},
        {30, 550, " C30; α1=1.00; β1=0.80; Fy=435 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482"},
        // 235 and 300 bars (off the dialog's list, open to a caller) at their
        // own 210 and 270 (GB50010 表 4.2.3-1); every code below 400 took 300.
        {30, 235, " C30; α1=1.00; β1=0.80; Fy=210 N/mm^2; Fc=14.3 N/mm^2; ξb=0.614"},
        {30, 300, " C30; α1=1.00; β1=0.80; Fy=270 N/mm^2; Fc=14.3 N/mm^2; ξb=0.576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        reopen();
        const auto r = run(Inputs{.ICS = c.ICS, .ISS = c.ISS});
        EXPECT_EQ(r.brief[3], c.line);
    }
    // 500 bars out of plane (l0 = 8000, phi = 0.75): (4444444.5 - 3431999.8)/400 = 2531.11.
    reopen();
    const auto r = run(Inputs{.ISS = 500, .LH0 = 8000, .N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f});
    expectLines(r.brief, {" N/(0.9φ)=  4444444.5N, As=      2531.1mm^2"});
    expectLines(sheetLines(r), {
        R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{    3000000.}{0.9\times0.750}-14.3\times 400\times 600}{ 400.}=      2531.1\ mm^2$\\[9pt])"});
}

// b > h: the slenderness out of the plane is l0 over the smaller side h,
// and the sheet names that side (l0/h = 4000/400 = 10; it printed 4000/600 =
// 10.0, a division that does not give its result, and then l0/b over h).
TEST_F(Zun207Test, WideSectionUsesItsSmallerSide) {
    const auto r = run(Inputs{.IB = 600, .IH = 400, .M1 = 0.0f, .M2 = 100.0f});
    expectLines(r.brief, {" Lo/h=  10.00; φ= 0.9800"});
    expectLines(sheetLines(r), {R"(长细比$l_0/h=   4000/ 400=  10.0,\ \varphi=0.980$\\[9pt])"});
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// Without an axial force there is no eccentricity e0 = M/N: the run says so
// and ends, where it put "As=NaN" (N = 0, M2 = 200: e0 infinite, x and As not
// a number) or "A\"s=NaN" (M = 0 as well) into the closing summary as a design.
TEST_F(Zun207Test, NoAxialForceEndsWithItsMessage) {
    struct Case {
        float M1, M2, ASBAR;
    };
    for (const Case& c : {Case{100.0f, 200.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f}, Case{100.0f, 200.0f, 800.0f}}) {
        SCOPED_TRACE(c.M2 + c.ASBAR);
        reopen();
        WDialogSelect(991);
        WDialogPutString(1028, "an earlier result");
        const auto r = run(Inputs{.N = 0.0f, .M1 = c.M1, .M2 = c.M2, .ASBAR = c.ASBAR});
        EXPECT_EQ(r.brief.back(), " N=0, 轴力为零，不能按偏心受压构件设计");
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_EQ(r.field1025, "N=0, 轴力为零，不能按偏心受压构件设计");
        EXPECT_EQ(r.field1026, "");
        EXPECT_EQ(r.field1028, "");
        const auto sheet = sheetLines(r);
        EXPECT_EQ(sheet[sheet.size() - 2], R"($N=0$,\ 轴力为零，不能按偏心受压构件设计\\[9pt])");
        EXPECT_EQ(sheet.back(), R"(\end{document})");
    }
}

// Without end moments (M1 = M2 = 0) there is nothing to amplify: M1/M2 was
// no number, and both reports and the status printed "Cm = NaN" (the sheet
// judged "Cm eta_ns = NaN <= 1.0"). Now M = 0 without the second-order
// check, e0 = 0, ei = ea = 20, e = 280, whatever the length: at x = xi_b h0
// A's = (280e6 - 688.53e6)/187200 = -2182.3, As = (1659258 - 785628 - 1e6)/360
// = -351.0 < 480: small eccentricity, both sides at 480, raised to 660 (8.5.1).
TEST_F(Zun207Test, NoEndMomentsDesignForTheAccidentalEccentricity) {
    for (float lc : {6000.0f, 12000.0f}) {
        SCOPED_TRACE(lc);
        reopen();
        WDialogSelect(991);
        const auto r = run(Inputs{.LC = lc, .N = 1000.0f, .M1 = 0.0f, .M2 = 0.0f});
        expectLines(r.brief, {" M1=M2=0, 无杆端弯矩, 不考虑挠曲二阶效应, M=0",
                              " 不考虑挠曲二阶效应; e0=   0.00mm; ei=  20.00; e= 280.00mm"});
        expectLines(sheetLines(r), {R"($M_1=M_2=0$,\ 无杆端弯矩,\ 不考虑挠曲二阶效应,\ $M=0$\\[9pt])"});
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_EQ(r.sheet.find("NaN"), std::string::npos);
        EXPECT_EQ(r.field1025.find("NaN"), std::string::npos) << r.field1025;
        EXPECT_EQ(r.field1028, "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)");
        const EccSection s = clauseSection(40, 400, 600, 30, 400, 660.0, 660.0);
        EXPECT_GE(clauseCapacity(s, 20.0, 20.0), 1.0e6);
    }
}

// fc A in the axial check is the single-precision product the line prints:
// C65 (fc = 29.7), 400 x 600: 29.7 x 240000 = 7128000.0 (the unrounded product
// of the stored 29.7 printed 7128000.2). 500 bars, l0 = 6000: l0/b = 15,
// phi = 0.92 - 0.025 = 0.895, N/(0.9 phi) = 2.5e6/0.8055 = 3103662.3,
// (3103662.3 - 7128000.0)/400 = -10060.8 < 0: enough.
// The rest of the run, worked by hand: M1/M2 = 0.5, lc/i = 6000/173.4 = 34.6 > 28:
// zeta_c = 0.5 x 7128000/2.5e6 = 1.426 -> 1, eta_ns = 1 + 560 x 100/(1300 x 180) = 1.23932,
// Cm = 0.85, M = 1.05342 x 400 = 421.37; e0 = 168.55, ei = 188.55 > 168, e = 448.55;
// xi_b = 0.77/(1 + 435/(200000 x 0.00315)) = 0.4555; at x = xi_b h0, A's =
// (2.5e6 x 448.55 - 0.97 x 29.7 x 400 x 560^2 x 0.4555 x 0.772)/(435 x 520) =
// -662.3 and As = (2939401 - 435 x 662.3 - 2.5e6)/435 = 347.8 < 480
// (N_b = 2442.5 kN < 2500): small eccentricity. As = 480, K = 520 x 480 x
// 435/(0.77 - 0.4555) = 345225952, x^2 + 26.99x - 77138.5 = 0, x = 264.57
// (xi = 0.472, sigma_s = 411.55 >= 0), A's = (1121.4e6 - 11523.6 x 264.57 x
// 427.71)/226200 < 0 -> 480 (before: large, x = 188.75, As = -266.8, placed 480
// beside A's 480 as well).
// The axial check needs nothing ((3103662.3 - 7128000.0)/400 < 0): no share-out
// (shared as computed it gave As = -600.8, A's = 1080.8).
// GB50010-2010 8.5.1 adds 0.10 % from C60: 0.0060 (it said 0.0050), 1440 in
// all, 720 a side.
TEST_F(Zun207Test, AxialCheckPrintsTheStoredProduct) {
    const auto r = run(Inputs{.ICS = 65, .ISS = 500, .LH0 = 6000, .LC = 6000.0f, .N = 2500.0f, .M1 = 200.0f,
                              .M2 = 400.0f});
    expectLines(r.brief, {" C65; α1=0.97; β1=0.77; Fy=435 N/mm^2; Fc=29.7 N/mm^2; ξb=0.455",
                          " ηns=1.239; Cm=0.850; e0= 168.55mm; ei= 188.55; e= 448.55mm",
                          " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy=  347.8mm^2",
                          " x=  264.57mm;ξ=0.472; σs=  411.55MPa;ξcy=1.085",
                          " Lo/b=  15.00; φ= 0.8950",
                          " Ac=  240000.mm^2, Fc×Ac=  7128000.0 N",
                          " N/(0.9φ)=  3103662.3N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋"});
    EXPECT_EQ(r.field1028, "As=720.0;A\"s=720.0mm^2(按全部纵筋0.0060bh提高)");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("平面外轴心受压控制"), std::string::npos) << l;
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// A negative end moment names the face in tension, not
// how much steel is needed. -M1, -M2 design as M1, M2 with the faces swapped
// and say so; the second-order factors take the moments' magnitudes.
//  400 x 500, C35, N 1200, M1 -150, M2 -250, lc = l0 = 6000: designed for
//    e0 = -208.3, e = 21.7 mm inside the section (eta_ns 0.729): As = A's = 400,
//    whose 6.2.17 capacity at ei 244 is 938 kN against 1200. Now as +M:
//    eta_ns = 1 + 460 x 144/(1300 x 228.33) = 1.22316, Cm = 0.88, e0 = 224.25,
//    ei = 244.25 > 138, A's = 16.8 -> 400, x = 202.11, As = 817.0.
//  400 x 600, N 800, M -200/-300: designed for e = -95 mm: 480/480 (606.9 kN
//    against 800). Now As = 697.7, A's = 480, raised to 0.0055bh = 1320 in all
//    (8.5.1): 1320 x 697.7/1177.7 = 782.0 and 1320 x 480/1177.7 = 538.0.
TEST_F(Zun207Test, NegativeMomentsDesignTheMirroredSection) {
    struct Case {
        const char* name;
        Inputs in;
        const char* field1028;   // the design of the positive moments
    };
    const Case cases[] = {
        {"400 x 500", {.IH = 500, .ICS = 35, .LH0 = 6000, .LC = 6000.0f, .N = 1200.0f, .M1 = 150.0f, .M2 = 250.0f},
         "As=817.0;A\"s=400.0mm^2≥0.002b×h=400.0mm^2"},
        {"400 x 600", {.ICS = 35, .LH0 = 6000, .LC = 6000.0f, .N = 800.0f, .M1 = 200.0f, .M2 = 300.0f},
         "As=782.0;A\"s=538.0mm^2(按全部纵筋0.0055bh提高)"},
        // double curvature (M1/M2 < 0), small eccentricity, a given A's
        {"double curvature", {.N = 1500.0f, .M1 = -200.0f, .M2 = 450.0f}, nullptr},
        {"small eccentricity", {.N = 3000.0f, .M1 = 0.0f, .M2 = 150.0f}, nullptr},
        {"given A's", {.ASBAR = 800.0f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const auto plus = run(c.in);
        if (c.field1028) {
            EXPECT_EQ(plus.field1028, c.field1028);
        }
        Inputs m = c.in;
        m.M1 = -c.in.M1;
        m.M2 = -c.in.M2;
        reopen();
        const auto minus = run(m);
        EXPECT_EQ(minus.field1028, "M2<0,两面互换:" + plus.field1028);
        EXPECT_EQ(minus.field1025, plus.field1025);
        EXPECT_EQ(minus.field1026, plus.field1026);
        EXPECT_TRUE(hasLine(minus.brief, rec(" M2<0: 弯矩反向, 按M1=", Fw(8, 2, c.in.M1), ", M2=", Fw(8, 2, c.in.M2),
                                             "kN·m设计, As为M2受拉一面的钢筋(与M2>0时两面互换)")));
        // Past the heading lines (which print the moments as given), the same report.
        EXPECT_EQ(std::vector<std::string>(minus.brief.begin() + 5, minus.brief.end()),
                  std::vector<std::string>(plus.brief.begin() + 4, plus.brief.end()));
    }
    reopen();
    const auto r = run(Inputs{.IH = 500, .ICS = 35, .LH0 = 6000, .LC = 6000.0f, .N = 1200.0f, .M1 = -150.0f,
                              .M2 = -250.0f});
    expectLines(sheetLines(r), {
        R"($N=     1200.00kN,\ M_2= -250.00kN\bullet m,\ M_1= -150.00kN\bullet m,\ A"_s=      0.0mm^2$\\[9pt])",
        R"($M_2<0$:\ 弯矩反向,\ 按$M_1=  150.00kN\bullet m,\ M_2=  250.00kN\bullet m$设计,\ $A_s$为$M_2$受拉一面的钢筋(与$M_2>0$时两面互换)\\[9pt])",
        R"($M_1/M_2=  150.00/ 250.00= 0.600$\\[9pt])"});
    expectTypesets(r, "zun207-mirrored");
}

// The least total ratio of GB50010-2010 8.5.1 adds 0.10 %
// from C60 (表 8.5.1 note 1). The first case's bars (400 x 600, N 1000,
// M 250/300, As about 300, A's 480) stay below every least ratio here, and
// are raised to it.
TEST_F(Zun207Test, LeastTotalRatioByConcreteGrade) {
    struct Case {
        int32_t ICS, ISS;
        const char* least;   // GB value
    };
    const Case cases[] = {
        {70, 500, "0.0060"},   // said 0.0050
        {70, 400, "0.0065"},   // said 0.0055
        {60, 335, "0.0070"},   // said 0.0060
        {55, 400, "0.0055"},
        {30, 500, "0.0050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ICS * 1000 + c.ISS);
        reopen();
        const auto r = run(Inputs{.ICS = c.ICS, .ISS = c.ISS});
        EXPECT_TRUE(hasLine(r.brief, std::string(" 全截面纵筋配筋率应满足: (As+A\"s)/(b×h)≥") + c.least));
        const std::string tail = std::string("mm^2(按全部纵筋") + c.least + "bh提高)";
        ASSERT_GE(r.field1028.size(), tail.size());
        EXPECT_EQ(r.field1028.substr(r.field1028.size() - tail.size()), tail) << r.field1028;
        const double placed = numberAfter(r.field1028, "As=") + numberAfter(r.field1028, "A\"s=");
        EXPECT_NEAR(placed, std::stod(c.least) * 240000.0, 0.1) << r.field1028;
    }
}

// GB50010-2010 6.2.15 takes A less the bars once the
// bars pass 3 %, the bars the column gets, not only the area the check needs.
// 300 x 500, C30, 400 bars, lc = l0 = 6000, N 2532, M 328/410: eta_ns = 1 +
// 460 x 144 x 0.4236/(1300 x 181.93) = 1.11864, Cm = 0.94, e0 = 170.27,
// e = 400.27; at x = xi_b h0 A's = 4398.5, As = 204.6 < 300 (N_b = 2497.7 kN
// < 2532): small eccentricity, As = 300, x = 250.05, A's = 4326.4; together
// 4626.4 = 3.08 %; phi = 0.75 (l0/b 20), N/(0.9 phi) = 3751111.3, on the gross
// area (3751111.3 - 2145000)/360 = 4461.4 <= 4626.4 would pass. With the bars
// above 3 %: (3751111.3 - 2145000)/(360 - 14.3) = 4646.0 > 4626.4, shared out
// 4646.0 x 300/4626.4 = 301.3 and 4646.0 x 4326.4/4626.4 = 4344.7.
// The bars in the plane carry 0.9 x 0.75 x (14.3 x 145373.6 + 360 x 4626.4)
// = 2527.4 kN against 2532; the shared bars carry 2532.0 kN.
TEST_F(Zun207Test, OutOfPlaneThreePercentByTheBars) {
    const auto r = run(Inputs{.IB = 300, .IH = 500, .LH0 = 6000, .LC = 6000.0f, .N = 2532.0f, .M1 = 328.0f,
                              .M2 = 410.0f});
    expectLines(r.brief, {" N/(0.9φ)=  3751111.3N, As=      4461.4mm^2",
                          " 纵筋配筋率(As+A\"s)/A= 3.08% 大于 3%, 截面积扣除钢筋面积再算",
                          " N/(0.9φ)=  3751111.3N,轴压需As+A\"s=   4646.0＞   4626.4mm^2",
                          " 平面外轴心受压控制,配筋As=   301.3mm^2,A\"s=  4344.7mm^2"});
    EXPECT_EQ(r.field1028, "平面外轴压控制,配As=301.3mm^2,A\"s=4344.7mm^2");
    expectLines(sheetLines(r), {
        R"( 纵筋配筋率$(A_s+A"_s)/A= 3.08\%>3\%$, 截面积扣除钢筋面积再算\\[9pt])",
        R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{ 2532000.}{0.9\times0.750}-14.3\times 300\times 500}{ 360.-14.3}= 4646.0\ mm^2$\\[9pt])"});
}
// A tension side that needs no bars must not set the out-of-plane total to
// 0.002bh (it did, whatever the check had found), and a total still short of
// 8.5.1 is raised after the share-out. 400 x 600, C30, 400 bars, lc 4000,
// N 800, M 0/118: at x = xi_b h0 A's = -1851.1, As = 535.7 >= 480: large;
// A's = 480, x = 85.20, As = -388.5 (none needed: 480).
//  l0 19200 (l0/b 48, phi 0.21): N/(0.9 phi) = 4232804.0, (4232804.0 -
//    3431999.8)/360 = 2224.5 > 960: 1112.2 a side;
//  l0 18400 (l0/b 46, phi 0.23): N/(0.9 phi) = 3864734.3, 1202.0: 601.0 a
//    side, below 0.0055bh = 1320: 660.0 a side.
TEST_F(Zun207Test, OutOfPlaneTotalStandsWithoutTensionBars) {
    struct Case {
        int32_t LH0;
        const char* total;       // brief: the total the check asks
        const char* field1028;
    };
    const Case cases[] = {
        {19200, " 垂直弯矩作用方向轴心受压控制, 总配筋面积A\"s=  2224.5mm^2", "平面外轴压控制,配As=1112.2mm^2,A\"s=1112.2mm^2"},
        {18400, " 垂直弯矩作用方向轴心受压控制, 总配筋面积A\"s=  1202.0mm^2",
         "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LH0);
        reopen();
        const auto r = run(Inputs{.LH0 = c.LH0, .N = 800.0f, .M1 = 0.0f, .M2 = 118.0f});
        expectLines(r.brief, {" x<ξb×h0,属于大偏心受压,x=  85.20mm",
                              " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh=  480.0mm^2",
                              " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=      480.0mm^2",
                              c.total});
        EXPECT_EQ(r.field1028, c.field1028);
    }
}

// Designs over sizes, grades, bars, forces, eccentricities and
// slenderness, both signs of the moments, checked as a checking engineer
// would. The bars the summary places (each side at least 0.002bh, all of them
// at least rho_min bh of 8.5.1) carry N at
// the design's ei by GB50010-2010 6.2.17 with 6.2.17-5 (eccclause.h), and out
// of the plane by 6.2.15, 0.9 phi (fc A_c + f'y A_tot) with A_c = A less the
// bars above 3 %; -M gives the same bars as +M.
TEST_F(Zun207Test, SweepDesignsCarryTheirLoads) {
    struct Size { int32_t IB, IH; };
    const Size sizes[] = {{300, 400}, {400, 600}, {500, 800}, {600, 600}};
    const int32_t grades[] = {25, 40, 70};
    const int32_t steels[] = {335, 400, 500};
    const double forces[] = {0.1, 0.35, 0.6, 0.9, 1.2};   // N / (fc b h)
    const double e0s[] = {20, 80, 200, 500};
    const int32_t lengths[] = {4000, 9000};
    int32_t designs = 0, shared = 0;
    for (const Size& z : sizes)
        for (int32_t grade : grades)
            for (int32_t steel : steels)
                for (double n : forces)
                    for (double e0 : e0s)
                        for (int32_t l : lengths) {
                            const REAL fcu = static_cast<float>(grade);
                            const double fc = concreteFc(fcu), A = static_cast<double>(z.IB) * z.IH;
                            const float N = static_cast<float>(std::round(n * fc * A / 1000.0));
                            const float M2 = static_cast<float>(std::round(N * e0 / 1000.0));
                            const Inputs in{.IB = z.IB, .IH = z.IH, .ICS = grade, .ISS = steel, .LH0 = l,
                                            .LC = static_cast<float>(l), .N = N, .M1 = 0.6f * M2, .M2 = M2};
                            SCOPED_TRACE(testing::Message() << z.IB << "x" << z.IH << " C" << grade << " " << steel
                                                            << " N " << N << " M2 " << M2 << " l " << l);
                            reopen();
                            const auto r = run(in);
                            if (r.field1028.empty()) {
                                // Only a section too small out of the plane ends without bars.
                                EXPECT_NE(r.field1025.find("截面太小"), std::string::npos) << r.field1025;
                                continue;
                            }
                            ++designs;
                            const std::string& f = r.field1028;
                            const bool share = f.find("平面外") != std::string::npos;
                            shared += share;
                            const double As = share                                         ? numberAfter(f, "配As=")
                                              : f.find("取0.002b×h=") != std::string::npos ? numberAfter(f, "取0.002b×h=")
                                                                                            : numberAfter(f, "As=");
                            const double Asp = numberAfter(f, "A\"s=");
                            const double least = 0.002 * A;
                            EXPECT_GE(As, least - 0.05) << f;
                            EXPECT_GE(Asp, least - 0.05) << f;
                            // GB50010-2010 表 8.5.1: all bars, 0.10 % more from C60.
                            const double total = (steel < 400 ? 0.006 : steel < 500 ? 0.0055 : 0.005) +
                                                 (grade >= 60 ? 0.001 : 0.0);
                            EXPECT_GE(As + Asp, total * A - 0.1) << f;
                            double ei = std::nan("");
                            for (const auto& line : r.brief)
                                if (line.find("; ei=") != std::string::npos) ei = numberAfter(line, "; ei=");
                            // In the plane (ei as the brief report prints it, to 0.01 mm).
                            const EccSection s = clauseSection(40, z.IB, z.IH, grade, steel, As, Asp);
                            const double ea = accidentalEccentricity(static_cast<float>(z.IH));
                            EXPECT_GE(clauseCapacity(s, ei, ea), 1000.0 * N * (1.0 - 3.0e-4)) << f;
                            // Out of the plane.
                            const double tot = As + Asp;
                            const REAL slenderness = static_cast<float>(l / static_cast<double>(std::min(z.IB, z.IH)));
                            const double phi = GETRPHI(1, 1, slenderness);
                            const double Ac = tot / A > 0.03 ? A - tot : A;
                            const double axial = 0.9 * phi * (fc * Ac + axialCompressionFyc(steel) * tot);
                            EXPECT_GE(axial, 1000.0 * N * (1.0 - 1.0e-4)) << f;
                            // The other sign designs the same bars for the other face.
                            if (e0 == 80 && l == 9000) {
                                Inputs m = in;
                                m.M1 = -in.M1;
                                m.M2 = -in.M2;
                                reopen();
                                EXPECT_EQ(run(m).field1028, "M2<0,两面互换:" + f);
                            }
                        }
    EXPECT_GT(designs, 600);
    EXPECT_GT(shared, 0);
}

// Out of the plane past GB50010-2010 Table 6.2.15 (l0/b 50): phi goes on by
// the code commentary's 1/[1 + 0.002 (l0/b - 8)^2], never above the table's
// 0.19, as the axial column's does; it held 0.19 at any length. Past the
// table the sheet gives phi to five places (0.156055 as 0.156 moved the
// area its line works out by 7 mm2).
// 400 x 600, C30, 400 bars, N 1000, M 0/100, lc 4000 (f_c A = 3431999.8 N):
// in the plane small eccentricity with 480 + 480 (0.002bh a side).
//  l0 20000, l0/b 50: phi 0.19 (table), N/(0.9 phi) = 5847953.2,
//           (5847953.2 - 3431999.8)/360 = 6711.0 (2.80 %), 3355.5 a side;
//  l0 20800, l0/b 52: 1/(1 + 0.002 x 44^2) = 0.205 > 0.19: still 0.19, 6711.0;
//  l0 24000, l0/b 60: phi = 1/(1 + 0.002 x 52^2) = 1/6.408 = 0.156055,
//           N/(0.9 phi) = 7120000, (7120000 - 3431999.8)/360 = 10244.4
//           (4.27 % > 3 %), on A less the bars (7120000 - 3431999.8)/(360 -
//           14.3) = 10668.2 in all, 5334.1 a side; with 0.19 it placed
//           3355.5 a side, 6711.0 in all (-37 %), carrying 0.9 x 0.156055 x
//           (14.3 x 240000 + 360 x 6711.0) = 821.3 kN of the 1000.
TEST_F(Zun207Test, OutOfPlanePastTheTable) {
    struct Case {
        int32_t l0;
        const char* phiLine;     // brief
        const char* needLine;    // brief: the total the check asks
        const char* sheetPhi;    // sheet: the slenderness line
        const char* pastLine;    // brief: past the table, or ""
        const char* field1028;
    };
    const Case cases[] = {
        {20000, " Lo/b=  50.00; φ= 0.1900", " N/(0.9φ)=  5847953.5N, As=      6711.0mm^2",
         R"(长细比$l_0/b=  20000/ 400=  50.0,\ \varphi=0.190$\\[9pt])", "",
         "平面外轴压控制,配As=3355.5mm^2,A\"s=3355.5mm^2"},
        {20800, " Lo/b=  52.00; φ= 0.1900", " N/(0.9φ)=  5847953.5N, As=      6711.0mm^2",
         R"(长细比$l_0/b=  20800/ 400=  52.0,\ \varphi=0.19000$\\[9pt])",
         " 砼轴心受压构件长细比=   52.0 > 50,按砼规条文说明计算", "平面外轴压控制,配As=3355.5mm^2,A\"s=3355.5mm^2"},
        {24000, " Lo/b=  60.00; φ= 0.1561", " N/(0.9φ)=  7120000.5N,轴压需As+A\"s=  10668.2＞    960.0mm^2",
         R"(长细比$l_0/b=  24000/ 400=  60.0,\ \varphi=0.156055$\\[9pt])",
         " 砼轴心受压构件长细比=   60.0 > 50,按砼规条文说明计算", "平面外轴压控制,配As=5334.1mm^2,A\"s=5334.1mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l0);
        reopen();
        const auto r = run(Inputs{.LH0 = c.l0, .M1 = 0.0f, .M2 = 100.0f});
        expectLines(r.brief, {c.phiLine, c.needLine});
        const auto ls = sheetLines(r);
        expectLines(ls, {c.sheetPhi});
        const bool past = *c.pastLine;
        if (past) expectLines(r.brief, {c.pastLine});
        EXPECT_EQ(lineStarting(ls, "长细比超出规范表6.2.15").empty(), !past);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("超出规范,取=50"), std::string::npos) << l;
        EXPECT_EQ(r.field1028, c.field1028);
    }
    reopen();
    const auto r = run(Inputs{.LH0 = 24000, .M1 = 0.0f, .M2 = 100.0f});
    expectLines(sheetLines(r), {
        R"(长细比超出规范表6.2.15,\ 按条文说明$\varphi=\min\{0.19,1/[1+0.002(l_0/b-8)^2]\}=\min\{0.19,1/[1+0.002\times( 60.0-8)^2]\}=0.156055$\\[9pt])",
        R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{    1000000.}{0.9\times0.156055}-14.3\times 400\times 600}{ 360.}=     10244.4\ mm^2$\\[9pt])"});
    expectTypesets(r, "zun0207-past-table");
}

// A sweep of l0 past l0/b 50 over sizes, grades, bars, forces and
// eccentricities: the bars the design places never fall as l0 grows, a
// section once too small stays too small, and the bars carry N out of the
// plane with phi worked here (the table to 50, the commentary's formula
// capped at 0.19 beyond).
TEST_F(Zun207Test, SweepPastTheTableBarsNeverFallWithLength) {
    struct Size { int32_t IB, IH; };
    const Size sizes[] = {{300, 400}, {400, 600}, {500, 500}};
    const int32_t grades[] = {30, 50};
    const int32_t steels[] = {400, 500};
    const double forces[] = {0.08, 0.15, 0.25};   // N / (fc b h)
    const double e0s[] = {30, 150, 400};
    int32_t designs = 0, past = 0;
    for (const Size& z : sizes)
        for (int32_t grade : grades)
            for (int32_t steel : steels)
                for (double n : forces)
                    for (double e0 : e0s) {
                        const int32_t side = std::min(z.IB, z.IH);
                        const double fc = concreteFc(static_cast<float>(grade)), A = double(z.IB) * z.IH;
                        const float N = static_cast<float>(std::round(n * fc * A / 1000.0));
                        const float M2 = static_cast<float>(std::round(N * e0 / 1000.0));
                        double before = 0.0;
                        bool refused = false;
                        for (int32_t k = 44; k <= 80; k += 2) {
                            const int32_t l = k * side;
                            SCOPED_TRACE(testing::Message() << z.IB << "x" << z.IH << " C" << grade << " " << steel
                                                            << " N " << N << " M2 " << M2 << " l0/b " << k);
                            reopen();
                            const auto r = run(Inputs{.IB = z.IB, .IH = z.IH, .ICS = grade, .ISS = steel, .LH0 = l,
                                                      .LC = 3000.0f, .N = N, .M1 = 0.5f * M2, .M2 = M2});
                            const std::string& f = r.field1028;
                            if (f.empty()) {
                                EXPECT_NE(r.field1025.find("截面太小"), std::string::npos) << r.field1025;
                                refused = true;
                                continue;
                            }
                            EXPECT_FALSE(refused) << "a design after a refusal at a shorter length: " << f;
                            ++designs;
                            past += k > 50;
                            const bool share = f.find("平面外") != std::string::npos;
                            const double As = share ? numberAfter(f, "配As=")
                                              : f.find("取0.002b×h=") != std::string::npos ? numberAfter(f, "取0.002b×h=")
                                                                                            : numberAfter(f, "As=");
                            const double tot = As + numberAfter(f, "A\"s=");
                            EXPECT_GE(tot, before - 0.15) << f;
                            before = tot;
                            const double x = static_cast<double>(k);
                            const double phi = x <= 50 ? GETRPHI(1, 1, REAL(static_cast<float>(x))).f()
                                                       : std::min(0.19, 1.0 / (1.0 + 0.002 * (x - 8) * (x - 8)));
                            const double Ac = tot / A > 0.03 ? A - tot : A;
                            const double axial = 0.9 * phi * (fc * Ac + axialCompressionFyc(steel) * tot);
                            EXPECT_GE(axial, 1000.0 * N * (1.0 - 1.0e-4)) << f;
                        }
                    }
    EXPECT_GT(designs, 300);
    EXPECT_GT(past, 200);
}

// What the out-of-plane lines and the result line name. 400 x 600, C30, bars
// 400, l0 = lc = 4000, N 1500, M1 200, M2 300: M1/M2 = 0.667, N/(f_c A) =
// 1.5e6/3431999.8 = 0.437 and lc/i = 23.09 <= 34 - 8 = 26: no second-order
// effect, so no Cm (it showed "Cm=0.700", the value nothing took); out of the
// plane N/(0.9 x 0.98) = 1700680.3 < f_c A: no bars asked (it printed
// "As= -4809.2mm^2"). With M1 290 (M1/M2 0.967 > 0.9) the effect counts and
// Cm = 0.7 + 0.3 x 0.967 = 0.990 is shown. N 3080 at M 100/120 (N/(f_c A)
// 0.897, no effect) asks (3080000/0.882 - 3431999.8)/360 = 166.8 of As + A's
// out of the plane: the line names the total as the sum of both faces (it
// read "2x").
TEST_F(Zun207Test, OutOfPlaneAndSecondOrderLinesNameWhatTheyTook) {
    struct Case {
        float N, M1, M2;
        const char* field;    // the start of field 1025
        const char* axial;    // the brief's out-of-plane line, from its start
    };
    const Case cases[] = {
        {1500.0f, 200.0f, 300.0f, "不计二阶效应;e0=200.0;", " N/(0.9φ)=  1700680.3N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋"},
        {1500.0f, 290.0f, 300.0f, "ηns=", " N/(0.9φ)=  1700680.3N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋"},
        {3080.0f, 100.0f, 120.0f, "不计二阶效应;", " N/(0.9φ)=  3492063.5N,轴压需As+A\"s="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << ", " << c.M1 << ", " << c.M2);
        reopen();
        const auto r = run(Inputs{.N = c.N, .M1 = c.M1, .M2 = c.M2});
        EXPECT_EQ(r.field1025.rfind(c.field, 0), 0u) << r.field1025;
        EXPECT_EQ(r.field1025.find("Cm=") != std::string::npos, c.M1 == 290.0f) << r.field1025;
        EXPECT_FALSE(lineStarting(r.brief, c.axial).empty()) << c.axial;
        for (const auto& l : r.brief) {
            EXPECT_EQ(l.find("2×"), std::string::npos) << l;
            EXPECT_EQ(l.find("As=  -"), std::string::npos) << l;
        }
        if (c.M1 == 290.0f) {
            EXPECT_FALSE(lineStarting(r.brief, " ηns=1.").empty());
            EXPECT_NE(lineStarting(r.brief, " ηns=1.").find("; Cm=0.990; "), std::string::npos) << lineStarting(r.brief, " ηns=1.");
        }
    }
}

// GB50010-2010 9.3.1 for the bars designed, as the out-of-plane check says
// it: 300 x 400, C30, 400 bars, l0 = lc = 3000, N 800, M1 = M2 = 500 asks
// 6.40 % in the bending plane, which had been placed with only the ratio
// printed. Past 5 % both reports and the result line say the section is too
// small and no bars are given; a moment that asks less is designed.
TEST_F(Zun207Test, BendingPlaneBarsPastFivePerCent) {
    reopen();
    auto r = run(Inputs{.IB = 300, .IH = 400, .LH0 = 3000, .LC = 3000.0f, .N = 800.0f, .M1 = 500.0f, .M2 = 500.0f});
    EXPECT_EQ(r.field1025.rfind("配筋率= 6.40%大于5%", 0), 0u) << r.field1025;
    EXPECT_TRUE(hasLine(r.brief, " 配筋率= 6.40%大于5%(规范9.3.1), 截面太小，请增大后再算"));
    EXPECT_EQ(r.field1028, std::string(95, ' ').substr(0, r.field1028.size()));
    // The sweep: the moment up at N 800; the placed ratio (the brief's
    // " 全截面纵筋配筋率" line) is within 5 % wherever a design is given, and
    // once refused a larger moment is refused too.
    bool refused = false;
    int designed = 0, pastFive = 0;
    for (float m = 100.0f; m <= 600.0f; m += 10.0f) {
        SCOPED_TRACE(m);
        reopen();
        r = run(Inputs{.IB = 300, .IH = 400, .LH0 = 3000, .LC = 3000.0f, .N = 800.0f, .M1 = m, .M2 = m});
        const bool past = r.field1025.find("大于5%") != std::string::npos;
        if (refused) { EXPECT_TRUE(past); }
        refused = refused || past;
        pastFive += past;
        if (past) continue;
        ++designed;
        for (const std::string& l : r.brief)
            if (l.rfind(" 全截面纵筋配筋率", 0) == 0) {
                const double rho = std::atof(l.c_str() + l.rfind('=') + 1);
                EXPECT_LE(rho, 0.05) << l;
            }
    }
    EXPECT_GT(designed, 0);
    EXPECT_GT(pastFive, 0);
}

}  // namespace
}  // namespace woj::test
