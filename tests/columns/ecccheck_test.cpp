// ZUN-209: the axial capacity Nu of a rectangular column with known bars at a
// given eccentricity (GB50010-2010 6.2.4, 6.2.5, 6.2.14, 6.2.17).
#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "columns/ecccheck.h"
#include "tests/columns/eccclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// b x h = 400 x 600, a = a' = 40 (h0 = 560), C30 (fc = 14.3, 14.299999 in
// single precision; alpha_1 = 1, beta_1 = 0.8), bars 400 (fy = 360,
// xi_b = 0.518, xi_y = 1.6 - 0.518 = 1.082; xi_b h0 = 290.1, xi_y h0 = 605.9),
// i = 600/sqrt(12) = 173.2.
struct Inputs {
    int32_t IH = 600, ICS = 30, LC = 4000;
    float As = 1500.0f, Asp = 1500.0f, e0 = 400.0f, rm12 = 1.0f;
};

class Zun209Test : public LibraryTest {
protected:
    LibraryResult run(const Inputs& in) {
        const REAL As = in.As, Asp = in.Asp, e0 = in.e0, rm = in.rm12;
        ZUNEN(40, 400, in.IH, in.ICS, 400, As, Asp, e0, in.LC, rm);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        return result();
    }
    static void expectLines(const std::vector<std::string>& have, const std::vector<const char*>& want) {
        for (const char* line : want) EXPECT_TRUE(hasLine(have, line)) << line;
    }
    // The capacity of the result line in kN ("... Nu=2061.21kN ...").
    static double resultNu(const LibraryResult& r) {
        const auto at = r.field1025.find("Nu=");
        EXPECT_NE(at, std::string::npos) << r.field1025;
        return at == std::string::npos ? std::nan("") : std::stod(r.field1025.substr(at + 3));
    }
};

// The axial check out of the bending plane needs a length the check is not
// given: both reports say so, as their last lines.
constexpr const char* kNotOutOfPlane = " 未输入垂直弯矩作用平面的计算长度, 未按规范6.2.15验算该平面的轴心受压承载力";
constexpr const char* kNotOutOfPlaneSheet =
    R"(未输入垂直弯矩作用平面的计算长度, 未按规范6.2.15验算该平面的轴心受压承载力\\[9pt])";

// As = A's = 1500, e0 = 400, M1/M2 = 1 (> 0.9: curvature counts), lc = 4000:
//   ea = 20, ei = 420; Cm = 1.0; zeta_c = 0.5 fc A/N with N the capacity
//   (GB50010-2010 6.2.4; 0.2 + 2.7 ei/h0 = 2.225 was the 2002 edition's form):
//   0.5 x 14.3 x 240000/1168271 = 1.469 -> 1.0, the capacity as before;
//   eta_ns = 1 + (4000/600)^2 x 560/(1300 x 420) = 1.045584;
//   ei = 1.0 x 1.045584 x 400 + 20 = 438.23, e = 698.23;
//   moments about the force: 2860x^2 + 5720(438.23 - 300)x + 360 x 1500 x (178.23 - 698.23) = 0
//   -> x^2 + 276.5x - 98182 = 0, x = (-276.5 + 685.0)/2 = 204.24 (2a < x <= xi_b h0);
//   Nu = 14.3 x 400 x 204.24 + 360 x (1500 - 1500) = 1168.27 kN.
TEST_F(Zun209Test, LargeEccentricityHandChecked) {
    const auto r = run(Inputs{});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " b=  400.; h=  600.; a= 40mm; C30; Fy=360.MPa; As= 1500.0; A\"s= 1500.0mm^2",
                           " Lc=   4000mm; e0=  400.00 mm; M1/M2= 1.000; ea=   20.00 mm",
                           " 需考虑二阶效应: M1/M2= 1.000>0.9, N/(fcA)= 0.340≤0.9, lc/i=  23.09>34-12M1/M2=  22.00",
                           " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  1168271.=  1.469; 取ζc=1.0",
                           " h0/[1300×(e0+ea)]= 560./[1300×( 400.00+ 20.00)]=0.00103",
                           " Cm=1.000; ηns= 1.046; ea=  20.0mm; ei=Cm×ηns×e0+ea=    438.2mm",
                           " 首次解方程A=1; B=       276.; C=        -98182.; Sq=          685.0",
                           " Nu=α1×Fc×b×x+Fy(A\"s-As)",
                           " =1.00×14.3× 400× 204.2+360.×( 1500.0- 1500.0)= 1168.27kN",
                           " x=   204.24mm; Nu=     1168.27kN",
                           kNotOutOfPlane}));
    EXPECT_EQ(r.field1025, "x=204.2mm, Nu=1168.27kN(平面外轴压未验)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($b=  400mm,\ h=  600mm,\ a_s=a"_s= 40mm,\ l_0=   4000mm$\\[9pt])",
        R"(混凝土C30,\ 钢筋400MPa,\ $A_s= 1500.0mm^2,\ A"_s= 1500.0mm^2$\\[9pt])",
        R"($M_1/M_2= 1.000,\ e_0=  400.0mm$\\[9pt])",
        R"($h_0=h-a_s=  600- 40=  560mm$\\[9pt])",
        R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 600}{30},\ 20\}=   20.0mm$\\[9pt])",
        R"($e_i=e_0+e_a=  400.0+   20.0=  420.0mm$\\[9pt])",
        R"($M_1/M_2>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
        R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times 1.000=  1.000$\\[9pt])",
        R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取所求的$N_u$，自$\zeta_c=1$起迭代至$N_u$不变\\[9pt])",
        R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  240000./  1168271.=  1.469$)",
        R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
        R"(\indent$=1+\frac{1}{1300\times( 400.0+  20.0)/ 560}(\frac{   4000}{ 600})^2\times1.000=1.046$\\[9pt])",
        R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.046\times 400.0+  20.0=  438.2mm$\\[9pt])",
        R"($e=e_i+h/2-a_s=    438.2+ 600/2-  40=  698.2mm$\\[9pt])",
        R"($A=0.5\alpha_1f_cb=0.5\times1.00\times14.3\times 400= 2860.0$\\[9pt])",
        R"($B=\alpha_1f_cb(e_i-0.5h)=1.00\times14.3\times 400\times(    438.2-0.5\times 600)=   790696.$\\[9pt])",
        R"(\indent$=360.\times[   1500.0\times(    438.2-0.5\times 600+ 40)-   1500.0\times(    438.2+0.5\times 600-  40)]$\\[9pt])",
        R"(\indent$=    -280800000.$\\[9pt])",
        R"($A=1,\ B=   276.5,\ C=    -98182.,\ \sqrt{B^2-4C}=          685.0$\\[9pt])",
        R"($x=\frac{-B+\sqrt{B^2-4C}}{2}=\frac{-(   276.5)+\sqrt{(   276.5)^2-4\times(    -98182.)}}{2}= 204.2mm$\\[9pt])",
        R"($x>2a"_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])",
        R"($N_u=\alpha_1f_cbx+f_y(A"_s-A_s)$\\[9pt])",
        R"(\indent$=1.00\times14.3\times 400\times 204.2+360.\times( 1500.0- 1500.0)= 1168.27kN$\\[9pt])"});
    EXPECT_EQ(sheet[sheet.size() - 2], kNotOutOfPlaneSheet);
    EXPECT_EQ(sheet.back(), R"(\end{document})");
}

// x <= 2a': moments about the near bars (6.2.14). As = 1000, A's = 2000,
// e0 = 600: eta_ns = 1.03088, ei = 638.53, x = 25.35, e' = 638.53 - 300 + 40 = 378.53,
// Nu = 360 x 1000 x 520/378.53 = 494.55 kN.
TEST_F(Zun209Test, ZoneNotDeeperThanTwoA) {
    const auto r = run(Inputs{.As = 1000.0f, .Asp = 2000.0f, .e0 = 600.0f});
    EXPECT_EQ(r.brief[r.brief.size() - 2], " Nu=  494.55kN");
    expectLines(sheetLines(r), {
        R"($x\leq2a"_s$,\ 大偏心受压\\[9pt])",
        R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{360.\times1000.0\times( 560- 40)}{  378.5}=  494.55kN$\\[9pt])"});
    EXPECT_EQ(r.field1025, "x=25.4mm, Nu=494.55kN(平面外轴压未验)");
}

// Small eccentricity: e0 = 150. zeta_c = 0.5 fc A/Nu (GB50010-2010 6.2.4) with
// Nu the capacity found: from zeta_c = 1 the passes settle at Nu = 2446.86 kN,
// zeta_c = 0.5 x 14.3 x 240000/2446856 = 0.70131,
// eta_ns = 1 + 44.44 x 0.70131 x 560/(1300 x 170) = 1.07898, ei = 181.85 (with
// 0.2 + 2.7 x 170/560 = 1.02 -> 1 it was 1.11262, ei 186.89, Nu 2409.51: 1.5 % low),
// first x = 453.0 (above xi_b h0 = 290.1). Again from the force and moment
// equations (6.2.17-1, -2) with sigma_s = fy (xi - beta_1)/(xi_b - beta_1) (6.2.8-3):
//   e = 441.85, e' = 300 - 181.85 - 40 = 78.15;
//   B = (1 - 360 x 1500/((0.518 - 0.8) x 14.3 x 400 x 560)) x 441.85 - 560 = 146.0;
//   C = (0.8 x 360 x 1500 x 441.85/(0.518 - 0.8) - 360 x 1500 x 78.15)/(14.3 x 400) = -125712;
//   x = -146.0 + sqrt(146.0^2 + 2 x 125712) = 376.26 <= h, xi = 0.6719;
//   sigma_s = 360 (0.6719 - 0.8)/(0.518 - 0.8) = 163.5;
//   Nu = 5720 x 376.26 + 360 x 1500 - 163.5 x 1500 = 2446.9 kN by the forces,
//   and (5720 x 376.26 x (560 - 188.13) + 360 x 1500 x 520)/441.85 = 2446.86 kN
//   by the moments about the far bars; below fc b h = 3432 kN, no 6.2.17-5.
TEST_F(Zun209Test, SmallEccentricityHandChecked) {
    const auto r = run(Inputs{.e0 = 150.0f});
    expectLines(r.brief, {" Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  2446856.=  0.701",
                          " Cm=1.000; ηns= 1.079; ea=  20.0mm; ei=Cm×ηns×e0+ea=    181.8mm",
                          " x>ξb×h0, 小偏心受压, 按规范6.2.17重新计算x, σs按6.2.8",
                          " e=ei+0.5hc-as=  181.8+0.5× 600- 40=  441.8mm",
                          " e\"=0.5hc-ei-a\"s=0.5× 600-  181.8- 40=   78.2mm",
                          " x=   376.26mm; ξ=0.672; σs=  163.55MPa",
                          " Nu=α1×Fc×b×x+Fy×A\"s-σs×As= 2446.86kN; 对As取矩: Nu= 2446.86kN"});
    EXPECT_EQ(r.brief[r.brief.size() - 2], " x=   376.26mm; Nu=     2446.86kN");
    EXPECT_EQ(r.field1025, "x=376.3mm, Nu=2446.86kN(平面外轴压未验)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($x= 453.0>\xi_bh_0=0.518\times 560= 290.1mm$,\ 小偏心受压\\[9pt])",
        R"(④按规范6.2.17由力和力矩平衡重新计算受压区高度,\ $\sigma_s$按规范6.2.8\\[9pt])",
        R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  240000./  2446856.=  0.701$)",
        R"(\indent$=1+\frac{1}{1300\times( 150.0+  20.0)/ 560}(\frac{   4000}{ 600})^2\times0.701=1.079$\\[9pt])",
        R"($e"=0.5h_c-e_i-a"_s=0.5\times 600-  181.8- 40=   78.2mm$\\[9pt])",
        R"($B=(1-\frac{1}{\xi_b-\beta_1}\frac{f_yA_s}{\alpha_1f_cbh_0})e-h_0$\\[9pt])",
        R"(\indent$=(1-\frac{1}{0.518-0.80}\frac{360.\times1500.0}{1.00\times14.3\times 400\times 560})\times 441.8- 560= 146.0$\\[9pt])",
        R"($C=\frac{1}{\alpha_1f_cb}(\frac{\beta_1}{\xi_b-\beta_1}f_yA_se-f"_yA"_se")$\\[9pt])",
        R"(\indent$=\frac{360.}{1.00\times14.3\times 400}(\frac{0.80}{0.518-0.80}1500.0\times 441.8-1500.0\times  78.2)= -125712.$\\[9pt])",
        R"($x=-B+\sqrt{B^2-2C}=-(   146.0)+\sqrt{(   146.0)^2-2\times(   -125712.)}= 376.3mm$\\[9pt])",
        R"($\xi_b<\xi=0.672<\xi_y=2\beta_1-\xi_b=2\times0.80-0.518=1.082,\ x\leq h$\\[9pt])",
        R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.6719-0.80}{0.518-0.80}=  163.6MPa$\\[9pt])",
        R"(⑥计算承载力$N_u$\\[9pt])",
        R"($N_u=\alpha_1f_cbx+f_yA"_s-\sigma_sA_s=1.00\times14.3\times 400\times 376.3+360.\times1500.0-( 163.6)\times1500.0= 2446.86kN$\\[9pt])",
        R"($\frac{\alpha_1f_cbx(h_0-0.5x)+f_yA"_s(h_0-a"_s)}{e}=\frac{1.00\times14.3\times 400\times 376.3\times( 560-0.5\times 376.3)+360.\times1500.0\times( 560- 40)}{  441.8}= 2446.86kN$\\[9pt])"});
    EXPECT_FALSE(hasLine(sheet, R"(④计算承载力$N_u$\\[9pt])"));
    expectTypesets(r, "zun209-small");
}

// As = 300, A's = 1500, e0 = 160, lc = 3000: zeta_c = 0.5 fc A/Nu =
// 1716000/2247343 = 0.764, eta_ns = 1.046, ei = 187.3; from both equations:
// e = 447.3, e' = 72.7, B = -59.2, C = -30822, x = 59.2 + sqrt(59.2^2 + 61644) =
// 314.45, xi = 0.562, sigma_s = 360 (0.5615 - 0.8)/(-0.282) = 304.4,
// Nu = 5720 x 314.45 + 540000 - 304.4 x 300 = 2247.3 kN. (A run before with
// other bars must not show through.)
TEST_F(Zun209Test, SmallEccentricityZoneSatisfiesBothEquilibria) {
    run(Inputs{});
    reopen();
    WDialogSelect(991);
    const auto r = run(Inputs{.LC = 3000, .As = 300.0f, .e0 = 160.0f});
    EXPECT_EQ(r.brief[r.brief.size() - 2], " x=   314.45mm; Nu=     2247.34kN");
    // As 300 is 0.125 % of b h, below 8.5.1's 0.2 % a side
    EXPECT_EQ(r.field1025, "x=314.5mm, Nu=2247.34kN(平面外轴压未验)(不满足8.5.1)");
    expectLines(sheetLines(r), {R"($\xi_b<\xi=0.562<\xi_y=2\beta_1-\xi_b=2\times0.80-0.518=1.082,\ x\leq h$\\[9pt])",
                                R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.5615-0.80}{0.518-0.80}=  304.4MPa$\\[9pt])"});
}

// The section wholly in compression (e0 = 0, As = A's = 1500): the zone from
// both equations, then GB50010-2010 6.2.17-5 above fc b h.
//  C30: zeta_c = 1716000/4189714 = 0.4096, eta_ns = 1.392, ei = 20, e = 280, e' = 240;
//    B = 1.597807 x 280 - 560 = -112.6, C = (-432000 x 280/0.282 - 540000 x 240)/5720
//    = -97646, x = 112.6 + sqrt(112.6^2 + 195292) = 568.66 (<= h = 600 < xi_y h0 = 605.9),
//    sigma_s = 360 (1.0155 - 0.8)/(-0.282) = -275.05,
//    N = 5720 x 568.66 + 540000 + 275.05 x 1500 = 4205.29 kN > fc b h = 3432.0 kN;
//    6.2.17-5: e' = 300 - 40 - (0 - 20) = 280,
//    N <= (3432000 x 260 + 360 x 1500 x 520)/280 = 4189.71 kN: it governs.
//  C80 (alpha_1 = 0.94, beta_1 = 0.74, fc = 35.9, xi_b = 0.4625): B = -207.9,
//    C = -39471, x = 557.45, sigma_s = 360 (0.9955 - 0.74)/(-0.2775) = -331.4,
//    N = 13498.4 x 557.45 + 540000 + 331.4 x 1500 = 8561.80 kN (< fc b h = 8616 kN).
//    The block taken over the whole depth about the far bars alone gave 8523.39 kN:
//    x = h is not the depth at which the forces balance.
TEST_F(Zun209Test, WholeSectionInCompression) {
    auto r = run(Inputs{.e0 = 0.0f});
    expectLines(r.brief, {" x=   568.66mm; ξ=1.015; σs= -275.05MPa",
                          " x=   568.66mm; Nu=     4205.29kN",
                          " N>fc×b×h= 3432.00kN, 按6.2.17-5验算: e\"=h/2-a\"s-(e0-ea)=  280.0mm",
                          " N≤[fc×b×h(h0-0.5h)+Fy×As(h0-as)]/e\"= 4189.71kN",
                          " 反向破坏控制, Nu= 4189.71kN"});
    EXPECT_EQ(r.field1025, "x=568.7mm, Nu=4189.71kN(6.2.17-5)(平面外轴压未验)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($N= 4205.29kN>f_cbh=14.3\times 400\times 600= 3432.00kN$,\ 按规范6.2.17-5验算$A_s$一侧的破坏\\[9pt])",
        R"($e"=h/2-a"_s-(e_0-e_a)= 600/2- 40-(    0.0- 20.0)=  280.0mm,\ e_0=e_i-e_a$\\[9pt])",
        R"($N\leq\frac{f_cbh(h_0-0.5h)+f_yA_s(h_0-a_s)}{e"}$\\[9pt])",
        R"(\indent$=\frac{14.3\times 400\times 600\times( 560-0.5\times 600)+360.\times1500.0\times( 560- 40)}{  280.0}= 4189.71kN$\\[9pt])",
        R"(反向破坏控制,\ $N_u= 4189.71kN$\\[9pt])"});
    expectTypesets(r, "zun209-reverse");
    reopen();
    r = run(Inputs{.ICS = 80, .e0 = 0.0f});
    EXPECT_EQ(r.brief[r.brief.size() - 2], " x=   557.45mm; Nu=     8561.80kN");
    EXPECT_EQ(r.field1025, "x=557.5mm, Nu=8561.80kN(平面外轴压未验)");
}

// GB50010-2010 6.2.17 asks the 6.2.15 check out of the bending plane too,
// which this check is not given the length for: near e0 = 0 its N_u passes
// that capacity. 400 x 600, C30, As = A's = 1500, lc 4000 (l0/b 10, phi
// 0.98): 0.9 x 0.98 x (14.3 x 240000 + 360 x 3000) = 3979.58 kN, where e0 0
// gives 4189.71 (C30) and 8561.80 kN (C80, 0.9 x 0.98 x (35.9 x 240000 +
// 1080000) = 8552.30). The result line says the check was not worked, as
// the brief does, at every e0, before the tags of 8.5.1 and 9.3.1.
TEST_F(Zun209Test, ResultLineSaysTheCheckOutOfThePlaneWasNotWorked) {
    struct Case {
        Inputs in;
        double outOfPlane;   // 6.2.15 at phi 0.98, kN
    };
    const Case cases[] = {
        {Inputs{.e0 = 0.0f}, 3979.58},
        {Inputs{.ICS = 80, .e0 = 0.0f}, 8552.30},
        {Inputs{.e0 = 400.0f}, 3979.58},
        {Inputs{.As = 150.0f, .Asp = 150.0f}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.ICS << ", e0 " << c.in.e0 << ", As " << c.in.As);
        reopen();
        const auto r = run(c.in);
        EXPECT_EQ(r.brief.back(), kNotOutOfPlane);
        EXPECT_NE(r.field1025.find("(平面外轴压未验)"), std::string::npos) << r.field1025;
        if (c.in.e0 == 0.0f) {
            EXPECT_GT(resultNu(r), c.outOfPlane);
        }
    }
}

// Heavy near bars and a large eccentricity leave the moment equation about
// the force without a real root (As = 500, A's = 5000, e0 = 800: B = 1077.4,
// C = 295056, B^2 - 4C < 0): even without concrete the near bars at yield
// outweigh the far ones, so the zone is shallower than 2a' and the capacity
// is taken about the near bars (6.2.14): ei = 838.68, e' = 838.68 - 300 + 40 =
// 578.68, Nu = 360 x 500 x 520/578.68 = 161.75 kN. The whole-section formula
// it fell to gave 1664.11 kN, ten times too much. There is no x to print: the
// sheet shows B^2 - 4C = 1077.4^2 - 4 x 295056 = -19524.8 and no x line, and
// the result names the bound 2a' = 80 (it showed "x=NaNmm").
TEST_F(Zun209Test, NoRealZoneIsShallowerThanTwoA) {
    const auto r = run(Inputs{.As = 500.0f, .Asp = 5000.0f, .e0 = 800.0f});
    expectLines(r.brief, {" B^2-4C<0, 方程无实根, 受压区高度小于2a\"", " Nu=  161.75kN"});
    const auto sheet = sheetLines(r);
    expectLines(sheet, {R"($A=1,\ B=  1077.4,\ C=    295056.,\ B^2-4C=       -19524.8$\\[9pt])",
                        R"($B^2-4C<0$,\ 方程无实根,\ 受压区高度小于$2a"_s$\\[9pt])",
                        R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{360.\times 500.0\times( 560- 40)}{  578.7}=  161.75kN$\\[9pt])"});
    EXPECT_EQ(r.field1025, "x<2a\"=80.0mm, Nu=161.75kN(平面外轴压未验)");
    for (const auto& l : sheet) {
        EXPECT_EQ(l.find(R"(\geq\xi_yh_0)"), std::string::npos) << l;
        EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
    expectTypesets(r, "zun209-rootless");
}

// Without the curvature effect (M1/M2 <= 0.9 and lc/i within 34 - 12 M1/M2)
// eta_ns is 1, Cm = 0.7 + 0.3 M1/M2 unbounded, none of the brief lines of the
// factors; Cm eta_ns below 1 takes ei = e0 + ea.
//  M1/M2 = 0.9, lc/i = 4000/173.2 = 23.09 <= 23.2: Cm = 0.97, ei = 420, x = 215.53,
//  Nu = 5720 x 215.53 = 1232.84 kN;
//  h = 1000 (i = 288.68), lc = 9814, M1/M2 = 0: lc/i = 33.997, at the limit as printed.
TEST_F(Zun209Test, NoCurvatureEffect) {
    auto r = run(Inputs{.rm12 = 0.9f});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " b=  400.; h=  600.; a= 40mm; C30; Fy=360.MPa; As= 1500.0; A\"s= 1500.0mm^2",
                           " Cm=0.970; ηns= 1.000; ea=  20.0mm; ei=e0+ea=    420.0mm",
                           " 首次解方程A=1; B=       240.; C=        -98182.; Sq=          671.1",
                           " Nu=α1×Fc×b×x+Fy(A\"s-As)",
                           " =1.00×14.3× 400× 215.5+360.×( 1500.0- 1500.0)= 1232.84kN",
                           " x=   215.53mm; Nu=     1232.84kN",
                           kNotOutOfPlane}));
    expectLines(sheetLines(r), {
        R"($M_1/M_2 \leq 0.9$\\[9pt])",
        R"(且$\frac{l_c}{i}=\frac{   4000}{ 173.21}= 23.09\leq 34-12(M_1/M_2)= 23.20$\\[9pt])",
        R"(按$e_i=e_0+e_a$(不计二阶效应)求得$N_u=   1232.84kN,\ N_u/(f_cA)=  1232844./(14.3\times  240000.)= 0.359\leq0.9$,\ 不考虑自身挠曲二阶效应\\[9pt])",
        R"($\eta_{ns}=1.0$\\[9pt])",
        R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a= 400.0+  20.0=  420.0mm$\\[9pt])"});
    reopen();
    r = run(Inputs{.IH = 1000, .LC = 9814, .rm12 = 0.0f});
    expectLines(sheetLines(r), {
        // 9814/288.675 = 33.9967: three places show it within 34 (two read 34.00 and 34.00)
        R"(且$\frac{l_c}{i}=\frac{   9814}{ 288.68}= 33.997\leq 34-12(M_1/M_2)= 34.000$\\[9pt])",
        R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{1000}{30},\ 20\}=   33.3mm$\\[9pt])"});
    EXPECT_EQ(r.brief.size(), 7u);
}

// The moment factor by its bounds (curvature counted), and a product
// Cm eta_ns of exactly 1 (lc = 1 mm makes eta_ns 1). M1/M2 = 1.5 is no Cm
// above 1 held at 1 (as this test had it, on e0 = 400): M1 is the larger end
// moment, e0 = 1.5 x 400 = 600 and M1/M2 = 1/1.5 (GB50010-2010 6.2.3), so
// lc/i = 23.07 <= 34 - 8 = 26 and Cm = 0.7 + 0.3 x 0.667 = 0.900 with eta_ns 1.
TEST_F(Zun209Test, MomentFactorBounds) {
    struct Case {
        const char* name;
        Inputs in;
        const char* sheet;
    };
    const Case cases[] = {
        {"M1 the larger", {.rm12 = 1.5f},
         R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a= 600.0+  20.0=  620.0mm$\\[9pt])"},
        // lc/i = 8000/173.2 = 46.19 > 34 + 12 = 46; Cm 0.4 shown, 0.7 used,
        // 0.7 x 1.18234 = 0.828 < 1.
        {"double curvature", {.LC = 8000, .rm12 = -1.0f},
         R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times-1.000=  0.400<0.7$,\ 取$C_m=0.7$\\[9pt])"},
        {"product exactly 1", {.LC = 1},
         R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.000\times 400.0+  20.0=  420.0mm$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        expectLines(sheetLines(run(c.in)), {c.sheet});
    }
    reopen();
    const auto r = run(Inputs{.LC = 8000, .rm12 = -1.0f});
    expectLines(r.brief, {" Cm=0.700; ζc=0.5fcA/Nu=0.5×14.3×  240000./  1232844.=  1.392; 取ζc=1.0"});
    expectLines(sheetLines(r), {R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a= 400.0+  20.0=  420.0mm$\\[9pt])"});
}

// The factors at their edges, the curvature counted (M1/M2 = 1):
//  h = 580 (h0 = 540), e0 = 140: ea = max(19.3, 20) = 20, ei = 160; the
//    capacity 2415.72 kN gives zeta_c = 0.5 x 14.3 x 232000/2415723 = 0.687 < 1,
//    kept without the bound line (0.2 + 2.7 x 160/540 = 1.0 had been taken);
//    (2415722 as the passes settle in single precision, a newton short of the 2415723
//    they settled at before the small-eccentricity zone was written once);
//    eta_ns = 1 + (4000/580)^2 x 0.687 x 540/(1300 x 160) = 1.085, ei = 171.9;
//  h = 450 (h0 = 410), e0 = 300: h/30 = 15 raised to 20, ei = 320;
//    eta_ns = 1 + (3000/450)^2 x 410/(1300 x 320) = 1.04380, ei = 333.1,
//    x = (-216.1 + 482.8)/2 = 133.25 (2a < x <= 0.518 x 410 = 212.4),
//    Nu = 14.3 x 400 x 133.25 = 762.17 kN: zeta_c = 0.5 x 14.3 x 180000/762170
//    = 1.689, bounded to 1 and printed unbounded.
TEST_F(Zun209Test, FactorsAtTheirEdges) {
    struct Case {
        Inputs in;
        const char* ea;
        const char* zeta;
        const char* result;
    };
    const Case cases[] = {
        {{.IH = 580, .e0 = 140.0f},
         R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 580}{30},\ 20\}=   20.0mm$\\[9pt])",
         " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  232000./  2415722.=  0.687", "x=367.8mm, Nu=2415.72kN(平面外轴压未验)"},
        {{.IH = 450, .LC = 3000, .As = 1000.0f, .Asp = 1000.0f, .e0 = 300.0f},
         R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 450}{30},\ 20\}=   20.0mm$\\[9pt])",
         " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  180000./   762170.=  1.689; 取ζc=1.0", "x=133.2mm, Nu=762.17kN(平面外轴压未验)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeta);
        reopen();
        const auto r = run(c.in);
        const auto sheet = sheetLines(r);
        EXPECT_TRUE(hasLine(sheet, c.ea));
        EXPECT_EQ(r.brief[3], c.zeta);
        EXPECT_EQ(r.field1025, c.result);
        EXPECT_EQ(hasLine(sheet, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"), c.in.IH == 450);
    }
    reopen();
    const auto sheet = sheetLines(run(Inputs{.IH = 580, .e0 = 140.0f}));
    EXPECT_TRUE(hasLine(sheet, R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  232000./  2415722.=  0.687$)"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=1+\frac{1}{1300\times( 140.0+  20.0)/ 540}(\frac{   4000}{ 580})^2\times0.687=1.085$\\[9pt])"));
}

// GB50010-2010 6.2.4's zeta_c = 0.5 fc A/N against the 2002 form 0.2 + 2.7 ei/h0,
// with N the capacity itself. e0 = 20 (small eccentricity, 6.2.17 with 6.2.8):
//   Nu = 3862.99 kN, zeta_c = 1716000/3862992 = 0.44422,
//   eta_ns = 1 + 44.44 x 0.44422 x 560/(1300 x 40) = 1.21262, ei = 44.25, e = 304.25, e' = 215.75;
//   B = 1.597807 x 304.25 - 560 = -73.9, C = (-432000 x 304.25/0.282 - 540000 x 215.75)/5720
//   = -101851, x = 73.9 + sqrt(73.9^2 + 203703) = 531.2, sigma_s = 360 (0.9486 - 0.8)/(-0.282) = -189.7,
//   Nu = 5720 x 531.2 + 540000 + 189.7 x 1500 = 3863.0 kN; 6.2.17-5 with the end
//   section's e0 = 20 (not the amplified 24.25): e' = 260 - (20 - 20) = 260,
//   1173.12e6/260 = 4512.0 kN, not governing (4587.0 at e' 255.75 had been printed).
//   0.2 + 2.7 x 40/560 = 0.393 gave eta_ns 1.188 and ei 43.8 (and the block over the
//   whole depth about the far bars gave 3855.64 kN, 3861.99 kN with the old zeta_c).
TEST_F(Zun209Test, CurvatureFactorFromTheCapacity) {
    const auto r = run(Inputs{.e0 = 20.0f});
    expectLines(r.brief, {" Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  3862992.=  0.444",
                          " Cm=1.000; ηns= 1.213; ea=  20.0mm; ei=Cm×ηns×e0+ea=     44.3mm",
                          " N≤[fc×b×h(h0-0.5h)+Fy×As(h0-as)]/e\"= 4512.00kN", " 反向破坏不控制"});
    EXPECT_EQ(r.field1025, "x=531.2mm, Nu=3862.99kN(平面外轴压未验)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  240000./  3862992.=  0.444$)",
        R"(\indent$=1+\frac{1}{1300\times(  20.0+  20.0)/ 560}(\frac{   4000}{ 600})^2\times0.444=1.213$\\[9pt])",
        R"($N_u=\alpha_1f_cbx+f_yA"_s-\sigma_sA_s=1.00\times14.3\times 400\times 531.2+360.\times1500.0-(-189.7)\times1500.0= 3862.99kN$\\[9pt])",
        R"(反向破坏不控制\\[9pt])"});
    expectTypesets(r, "zun209-zeta");
}

// The stress block by grade: C65 (alpha_1 = 0.97, fc = 29.7) in the
// coefficient A = 0.5 x 0.97 x 29.7 x 400 = 5761.8.
TEST_F(Zun209Test, StressBlockOfHighGrades) {
    const auto r = run(Inputs{.ICS = 65});
    expectLines(sheetLines(r), {R"($A=0.5\alpha_1f_cb=0.5\times0.97\times29.7\times 400= 5761.8$\\[9pt])"});
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The section wholly in compression, by GB50010-2010
// 6.2.17 (force and moment equations, sigma_s of 6.2.8) with 6.2.17-5 above
// fc b h. C30 (fc 14.3), 400 bars (fy = f'y = 360), a = a' = 40; short columns
// (M1/M2 = 0, lc 1000: no curvature effect, ei = e0 + 20) except case 4.
//  1. 400 x 400, As 320, A's 2000, e0 1: ei 21, e = 181, e' = 139. The zone
//     passes xi_y h0 = 389.5 (x 419.0 with sigma_s linear, 423.4 > h with the
//     far bars yielding): whole section, N = 14.3 x 400 x 400 + 360 x 2320 =
//     3123.2 kN (the squash load). 6.2.17-5: e' = 200 - 40 - (1 - 20) = 179,
//     (2288000 x 160 + 360 x 320 x 320)/179 = 2251.1 kN < fc b h = 2288.0 kN:
//     no force above fc b h passes it, Nu = fc b h = 2288.0 kN. It showed 3295.5.
//  2. same, e0 20: x = 380.2 by 6.2.17, N above fc b h; e' = 160,
//     402.944e6/160 = 2518.4 kN governs. It showed 2982.4.
//  3. 400 x 600, As 480, A's 2880, e0 1: whole section (squash 4641.6 kN);
//     e' = 300 - 40 + 19 = 279, (3432000 x 260 + 360 x 480 x 520)/279 = 3520.3 kN.
//     It showed 5094.2.
//  4. 400 x 600, As 4000, A's 400, e0 150, lc 3000, M1/M2 = 1: zeta_c =
//     1716000/2061210 = 0.8325, eta_ns = 1 + 25 x 0.8325 x 560/(1300 x 170) =
//     1.05274, ei = 177.9, e = 437.9, e' = 82.1; B = 2.594150 x 437.9 - 560 = 576.0,
//     C = (-1152000 x 437.9/0.282 - 144000 x 82.1)/5720 = -314814,
//     x = -576.0 + sqrt(576.0^2 + 629628) = 404.5 (xi 0.7223), sigma_s = 99.1,
//     Nu = 5720 x 404.5 + 144000 - 99.1 x 4000 = 2061.2 kN. The trial x 611.5 past
//     xi_y h0 took the whole section about the far bars: 2211.4.
TEST_F(Zun209Test, WholeSectionBoundByForceMomentAndFarSide) {
    struct Case {
        int n, IH, LC;
        float As, Asp, e0, rm12;
        const char* field;
        double before, gb;
    };
    const Case cases[] = {
        {1, 400, 1000, 320.0f, 2000.0f, 1.0f, 0.0f, "x≥h, Nu=2288.00kN(取fcbh,6.2.17-5)(平面外轴压未验)", 3295.47, 2288.0},
        {2, 400, 1000, 320.0f, 2000.0f, 20.0f, 0.0f, "x=380.2mm, Nu=2518.40kN(6.2.17-5)(平面外轴压未验)", 2982.40, 2518.4},
        {3, 600, 1000, 480.0f, 2880.0f, 1.0f, 0.0f, "x≥h, Nu=3520.34kN(6.2.17-5)(平面外轴压未验)", 5094.15, 3520.3},
        // A's 400 is 0.167 % of b h, below 8.5.1's 0.2 % a side
        {4, 600, 3000, 4000.0f, 400.0f, 150.0f, 1.0f, "x=404.5mm, Nu=2061.21kN(平面外轴压未验)(不满足8.5.1)", 2211.38, 2061.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        reopen();
        const auto r = run(Inputs{.IH = c.IH, .LC = c.LC, .As = c.As, .Asp = c.Asp, .e0 = c.e0, .rm12 = c.rm12});
        EXPECT_EQ(r.field1025, c.field);
        const double nu = resultNu(r);
        EXPECT_NEAR(nu, c.gb, 0.06);
        EXPECT_LT(nu, c.before);
        // Never above the squash load fc A + fy (As + A's).
        EXPECT_LE(nu, (14.3 * 400 * c.IH + 360.0 * (c.As + c.Asp)) / 1000.0);
    }
    reopen();
    const auto r = run(Inputs{.IH = 400, .LC = 1000, .As = 320.0f, .Asp = 2000.0f, .e0 = 1.0f, .rm12 = 0.0f});
    expectLines(r.brief, {" x≥h, ξ≥ξy: 全截面受压, 两侧钢筋均受压屈服, σs=-fy",
                          " Nu=α1×Fc×b×x+Fy×A\"s-σs×As= 3123.20kN; 对As取矩: Nu= 3295.47kN",
                          " N≤[fc×b×h(h0-0.5h)+Fy×As(h0-as)]/e\"= 2251.08kN",
                          " N≤fcbh时不需此验算, 超过fcbh的轴力不满足上式, 取Nu=fcbh= 2288.00kN"});
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($\xi=1.164\geq\xi_y=2\beta_1-\xi_b=1.082$,\ 远侧钢筋受压屈服,\ 取$\sigma_s=-f_y$重新计算:\ $A=1/2$\\[9pt])",
        R"($B=e_i-0.5h=   21.0-0.5\times 400= -179.0$\\[9pt])",
        R"($C=\frac{f_y(A_se-A"_se")}{\alpha_1f_cb}=\frac{360.\times( 320.0\times 181.0-2000.0\times 139.0)}{1.00\times14.3\times 400}=  -13851.$\\[9pt])",
        R"($x\geq h,\ \xi\geq\xi_y$:\ 全截面受压,\ 两侧钢筋均受压屈服,\ 取$x=h,\ \sigma_s=-f_y$\\[9pt])",
        R"($N_u=\alpha_1f_cbh+f_yA"_s-\sigma_sA_s=1.00\times14.3\times 400\times 400.0+360.\times2000.0-(-360.0)\times 320.0= 3123.20kN$\\[9pt])",
        R"($N\leq f_cbh$时不需此验算,\ 超过$f_cbh$的轴力不满足上式,\ 取$N_u=f_cbh= 2288.00kN$\\[9pt])"});
    expectTypesets(r, "zun209-squash");
}

// The zone that passes h while the far bars are still below yield (h = 600:
// xi_y h0 = 605.9 > h). As = 200, A's = 2000, e0 = 20, short: ei = 40, e = 300, e' = 220.
//   sigma_s linear within h: B = (1 + 72000/903302.4) x 300 - 560 = -236.1,
//   C = (-0.8 x 360 x 200 x 300/0.282 - 360 x 2000 x 220)/5720 = -38405,
//   x = 236.1 + sqrt(236.1^2 + 76810) = 600.2 > h;
//   the block stopped at h, moments about the force:
//   x = 0.8 x 560 + (-0.282 x 560)(5720 x 600 x 40 - 360 x 2000 x 220)/(360 x 200 x 300)
//     = 448 + 157.92 x 21.12e6/21.6e6 = 602.4 < 605.9;
//   sigma_s = 360 (1.0757 - 0.8)/(-0.282) = -352.0,
//   N = 5720 x 600 + 360 x 2000 + 352.0 x 200 = 4222.4 kN > fc b h = 3432 kN;
//   6.2.17-5: e' = 300 - 40 - (20 - 20) = 260, (3432000 x 260 + 360 x 200 x 520)/260 = 3576.0 kN.
TEST_F(Zun209Test, ZoneBeyondTheSection) {
    const auto r = run(Inputs{.LC = 1000, .As = 200.0f, .Asp = 2000.0f, .e0 = 20.0f, .rm12 = 0.0f});
    expectLines(r.brief, {" x=   602.41mm; ξ=1.076; σs= -352.00MPa", " x=   602.41mm; Nu=     4222.40kN"});
    expectLines(sheetLines(r), {
        R"($x= 600.2>h= 600mm$,\ 混凝土受压区取$h$,\ $\sigma_s$仍按6.2.8,\ 由力矩平衡:\\[9pt])",
        R"(\indent$=0.80\times 560+\frac{(0.518-0.80)\times 560\times(1.00\times14.3\times 400\times 600\times  40.0-360.\times2000.0\times 220.0)}{360.\times 200.0\times 300.0}= 602.4mm$\\[9pt])",
        R"($N_u=\alpha_1f_cbh+f_yA"_s-\sigma_sA_s=1.00\times14.3\times 400\times 600.0+360.\times2000.0-(-352.0)\times 200.0= 4222.40kN$\\[9pt])"});
    // As 200 is 0.083 % of b h, below 8.5.1's 0.2 % a side
    EXPECT_EQ(r.field1025, "x=602.4mm, Nu=3576.00kN(6.2.17-5)(平面外轴压未验)(不满足8.5.1)");
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// A negative e0 puts the force on the side of AS. The
// check takes |e0| with the two layers swapped and says so; it showed a
// negative capacity as its result (400 x 600, As 400, A's 2000, e0 -300,
// lc 3000, M1/M2 = 1: "Nu=-63336.00kN"; now 1360.81 kN, the capacity of As 2000,
// A's 400 at e0 +300). Each pair below gives the same check from both faces.
TEST_F(Zun209Test, NegativeEccentricityIsTheMirroredCheck) {
    struct Case {
        Inputs in;
    };
    const Case cases[] = {
        {{.LC = 3000, .As = 2000.0f, .Asp = 400.0f, .e0 = 300.0f}},           // large eccentricity
        {{.LC = 3000, .As = 4000.0f, .Asp = 400.0f, .e0 = 150.0f}},           // whole section, case 4
        {{.IH = 400, .LC = 1000, .As = 320.0f, .Asp = 2000.0f, .e0 = 20.0f, .rm12 = 0.0f}},   // 6.2.17-5
        {{.As = 500.0f, .Asp = 5000.0f, .e0 = 800.0f}},                      // x < 2a'
        {{.LC = 8000, .As = 1000.0f, .Asp = 1500.0f, .e0 = 60.0f, .rm12 = -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.e0);
        reopen();
        const auto plus = run(c.in);
        Inputs m = c.in;
        m.As = c.in.Asp;
        m.Asp = c.in.As;
        m.e0 = -c.in.e0;
        reopen();
        const auto minus = run(m);
        EXPECT_EQ(minus.field1025, "e0<0,As与A\"s互换;" + plus.field1025);
        EXPECT_GT(resultNu(minus), 0.0);
        // The mirrored run works the same numbers from its swapped layers.
        EXPECT_EQ(minus.brief[1].rfind(" e0<0, 轴力偏向As一侧: 按|e0|=", 0), 0u) << minus.brief[1];
        EXPECT_EQ(minus.brief.back(), plus.brief.back());
        EXPECT_EQ(minus.brief[minus.brief.size() - 2], plus.brief[plus.brief.size() - 2]);
    }
    reopen();
    const auto r = run(Inputs{.LC = 3000, .As = 400.0f, .Asp = 2000.0f, .e0 = -300.0f});
    // As 400 is 0.167 % of b h, below 8.5.1's 0.2 % a side
    EXPECT_EQ(r.field1025, "e0<0,As与A\"s互换;x=317.1mm, Nu=1360.81kN(平面外轴压未验)(不满足8.5.1)");
    expectLines(r.brief, {" e0<0, 轴力偏向As一侧: 按|e0|=  300.0mm计算, As与A\"s互换, As= 2000.0; A\"s=  400.0mm^2"});
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($M_1/M_2= 1.000,\ e_0= -300.0mm$\\[9pt])",
        R"($e_0<0$,\ 轴力偏向$A_s$一侧:\ 按$|e_0|=  300.0mm$计算,\ $A_s$与$A"_s$互换,\ $A_s= 2000.0mm^2,\ A"_s=  400.0mm^2$\\[9pt])"});
    for (const auto& l : sheet) EXPECT_EQ(l.find("N_u=-"), std::string::npos) << l;
}

// A grid of sections (a, b, h), grades, steels, bar ratios of each side and
// eccentricities e0 (mm): `at` is called with each section and e0.
struct Grid {
    struct Size { int32_t a, b, h; };
    std::vector<Size> sizes;
    std::vector<int32_t> grades, steels;
    std::vector<double> ratios, e0s;
};
template <class At>
void forEachPoint(const Grid& g, At at) {
    for (const Grid::Size& z : g.sizes)
        for (int32_t grade : g.grades)
            for (int32_t steel : g.steels)
                for (double rs : g.ratios)
                    for (double rsp : g.ratios)
                        for (double e0 : g.e0s) {
                            const double bh = static_cast<double>(z.b) * z.h;
                            const EccSection s = clauseSection(z.a, z.b, z.h, grade, steel, rs * bh, rsp * bh);
                            SCOPED_TRACE(testing::Message() << z.b << "x" << z.h << " C" << grade << " " << steel
                                                            << " As " << s.As << " A's " << s.Asp << " e0 " << e0);
                            at(s, grade, steel, e0);
                        }
}

// A sweep over realistic sections, grades, bars and eccentricities
// against the clause worked above. No capacity above the clause's (0.02 % for
// single precision), none above the squash load fc A + fy (As + A's), none
// negative; more near bars, or more far bars in tension, never lower it.
TEST(EccentricCapacitySweep, AgreesWithTheClause) {
    const Grid grid{{{35, 300, 400}, {40, 400, 600}, {45, 500, 800}, {50, 600, 600}, {40, 400, 300}},
                    {25, 30, 40, 50, 60, 80},
                    {335, 400, 500},
                    {0.002, 0.006, 0.015},
                    {0, 5, 20, 50, 100, 200, 400, 1000}};
    int32_t points = 0, byReverse = 0, squash = 0, yield = 0, nearBars = 0;
    forEachPoint(grid, [&](const EccSection& s, int32_t, int32_t, double e0) {
        const REAL ea = accidentalEccentricity(static_cast<float>(s.IH));
        const REAL ei = static_cast<float>(e0) + ea;
        const EccCapacity k = eccentricCapacity(s, ei, ea);
        const double want = clauseCapacity(s, ei, ea);
        ++points;
        EXPECT_GT(k.nu, 0.0f);
        EXPECT_LE(k.nu, want * 1.0002 + 1.0);
        EXPECT_GE(k.nu, want * 0.9998 - 1.0);
        EXPECT_LE(k.nu, s.fc * s.IB * s.IH + s.fy * (s.As + s.Asp));
        byReverse += k.nu < k.nBalance;
        squash += k.zone == EccZone::Squash;
        yield += k.zone == EccZone::SmallYield;
        nearBars += k.zone == EccZone::NearBars;
        // More near bars, or more far bars in tension, never lower
        // the capacity. Far bars in compression are another matter
        // under 6.2.17 itself: more of them move the section's
        // resultant away from the force, and the clause's N_u falls
        // a little (at most 0.38 % here for a quarter more bars).
        EccSection more = s;
        more.Asp = s.Asp * 1.25f;
        EXPECT_GE(eccentricCapacity(more, ei, ea).nu, k.nu * 0.99999) << "more A's";
        more = s;
        more.As = s.As * 1.25f;
        const REAL withMore = eccentricCapacity(more, ei, ea).nu;
        EXPECT_GE(withMore, k.nu * (k.sigmas >= 0.0f ? 0.99999 : 0.995)) << "more As";
        EXPECT_GE(withMore, clauseCapacity(more, ei, ea) * 0.9998 - 1.0) << "more As";
    });
    // The sweep reaches the ways the capacity is found.
    EXPECT_GT(byReverse, 0);
    EXPECT_GT(squash, 0);
    EXPECT_GT(yield, 0);
    EXPECT_GT(nearBars, 0);
    EXPECT_EQ(points, 5 * 6 * 3 * 3 * 3 * 8);
}

// The same clause against what ZUN-209 prints, short columns (no curvature
// effect: ei = e0 + ea) over sizes, grades, bars and both signs of e0.
TEST_F(Zun209Test, SweepPrintsTheClauseCapacity) {
    const Grid grid{{{35, 300, 400}, {40, 400, 600}, {45, 500, 800}},
                    {25, 40, 60},
                    {335, 400, 500},
                    {0.002, 0.012},
                    {0, 30, 150, 600}};
    forEachPoint(grid, [&](const EccSection& s, int32_t grade, int32_t steel, double e0) {
        const REAL ea = accidentalEccentricity(static_cast<float>(s.IH));
        const double want = clauseCapacity(s, static_cast<float>(e0) + ea, ea) / 1000.0;
        for (int sign : {1, -1}) {
            if (sign < 0 && e0 == 0) continue;   // -0 is no other face
            reopen();
            const REAL As = sign > 0 ? s.As : s.Asp, Asp = sign > 0 ? s.Asp : s.As;
            const REAL E0 = static_cast<float>(sign * e0), rm = 0.0f;
            const int32_t lc = 1000;
            ZUNEN(s.IA, s.IB, s.IH, grade, steel, As, Asp, E0, lc, rm);
            const double nu = resultNu(result());
            EXPECT_LE(nu, want * 1.0002 + 0.01) << sign;
            EXPECT_GE(nu, want * 0.9998 - 0.01) << sign;
        }
    });
}

// The first equation without a real root (GB50010-2010 6.2.17 taken about
// the force with both layers at fy): 400 x 400, a 40, C60 (fc 27.5, alpha_1
// 0.98, beta_1 0.78), 500 bars (fy 435, xi_b = 0.78/(1 + 435/(2e5 x 0.0032))
// = 0.4644), As 400, A's 2500, e0 241.03, lc 1000, M1/M2 0.5: lc/i = 8.65,
// no curvature effect, Cm = 0.85, ei = 261.03;
//   A = 0.5 x 0.98 x 27.5 x 400 = 5390, B = 10780 x (261.03 - 200)/5390 = 122.1,
//   C = 435 x (2500 x 101.03 - 400 x 421.03)/5390 = 6792.4,
//   B^2 - 4C = 14898.6 - 27169.6 = -12270.9: no real root; the near bars do not
//   yield, 6.2.14: e' = 261.03 - 200 + 40 = 101.03, Nu = 435 x 400 x 320/101.03
//   = 551.12 kN. The brief report printed "Sq=            NaN" for the root of
// B^2 - 4C; it prints B^2 - 4C and says there is no root.
TEST_F(Zun209Test, FirstEquationWithoutARealRootByNumber) {
    const REAL As = 400.0f, Asp = 2500.0f, e0 = 241.03f, rm = 0.5f;
    ZUNEN(40, 400, 400, 60, 500, As, Asp, e0, 1000, rm);
    const auto r = result();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " b=  400.; h=  400.; a= 40mm; C60; Fy=435.MPa; As=  400.0; A\"s= 2500.0mm^2",
                           " Cm=0.850; ηns= 1.000; ea=  20.0mm; ei=e0+ea=    261.0mm",
                           " 首次解方程A=1; B=       122.; C=          6792.; B^2-4C=       -12270.9",
                           " B^2-4C<0, 方程无实根, 受压区高度小于2a\"",
                           " Nu=  551.12kN",
                           kNotOutOfPlane}));
    EXPECT_EQ(r.field1025, "x<2a\"=80.0mm, Nu=551.12kN(平面外轴压未验)");
    for (const auto& l : sheetLines(r)) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
}

// No far bars at a large eccentricity: 400 x 400, a 40, C25, 500 bars (fy
// 435), As 0, A's 400, e0 2000, lc 9000, M1/M2 1. The first equation's root
// is x = -37.7 (the zone shallower than 2a'), 6.2.14 gives Nu = 435 x 0 x
// 320/e' = 0: a capacity that is no compression has no zeta_c = 0.5 fc A/N of
// its own, so 1.0 is taken (eta_ns = 1 + 360 x 22.5^2/(1300 x 2020) = 1.069).
// Both reports printed 0.5 x 11.9 x 160000/0 = Inf, and the result "x=-37.7mm".
TEST_F(Zun209Test, CapacityThatIsNoCompressionByNumber) {
    const REAL As = 0.0f, Asp = 400.0f, e0 = 2000.0f, rm = 1.0f;
    ZUNEN(40, 400, 400, 25, 500, As, Asp, e0, 9000, rm);
    const auto r = result();
    expectLines(r.brief, {" Cm=1.000; ζc=0.5fcA/Nu, Nu=        0.N不是压力, 取ζc=1.0",
                          " Cm=1.000; ηns= 1.069; ea=  20.0mm; ei=Cm×ηns×e0+ea=   2158.8mm", " Nu=    0.00kN"});
    // no As, and 400/160000 = 0.25 % in all, below 8.5.1's 0.2 % a side and 0.50 % in all
    EXPECT_EQ(r.field1025, "x<2a\"=80.0mm, Nu=0.00kN(平面外轴压未验)(不满足8.5.1)");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {R"($\zeta_c=0.5f_cA/N_u$,\ $N_u=        0.N$不是压力,\ 取$\zeta_c=1.0$\\[9pt])"});
    for (const auto& l : sheet) EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
    expectTypesets(r, "zun209-nocompression");
}

// No NaN and no infinity in either report or the result, over sections,
// grades, bars of either side from none to heavy, eccentricities of both
// signs from none to far outside, both curvatures and lengths on both sides
// of the limits of 6.2.3 (the first equation without a root among them).
TEST_F(Zun209Test, NoNumberThatIsNotOneInAnyReport) {
    struct Size { int32_t a, b, h; };
    const Size sizes[] = {{40, 400, 400}, {40, 300, 600}, {60, 500, 900}};
    const int32_t grades[] = {25, 60};
    const float bars[] = {0.0f, 400.0f, 2500.0f, 8000.0f};
    const float e0s[] = {0.0f, 15.0f, 241.03f, -241.03f, 2000.0f};
    const float ratios[] = {-1.0f, 0.5f, 1.0f, 2.0f};
    const int32_t lengths[] = {1000, 9000};
    int rootless = 0;
    for (const Size& z : sizes)
        for (int32_t grade : grades)
            for (float as : bars)
                for (float asp : bars)
                    for (float e0 : e0s)
                        for (float rm : ratios)
                            for (int32_t lc : lengths) {
                                SCOPED_TRACE(testing::Message() << z.b << "x" << z.h << " C" << grade << " As " << as
                                                                << " A's " << asp << " e0 " << e0 << " M1/M2 " << rm
                                                                << " lc " << lc);
                                reopen();
                                const REAL As = as, Asp = asp, E0 = e0, RM = rm;
                                ZUNEN(z.a, z.b, z.h, grade, 500, As, Asp, E0, lc, RM);
                                const auto r = result();
                                for (const auto& l : r.brief) {
                                    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                                    EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
                                    rootless += l.find("B^2-4C=") != std::string::npos;
                                }
                                for (const auto& l : sheetLines(r)) {
                                    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                                    EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
                                }
                                EXPECT_EQ(r.field1025.find("NaN"), std::string::npos) << r.field1025;
                                EXPECT_EQ(r.field1025.find("Inf"), std::string::npos) << r.field1025;
                            }
    EXPECT_GT(rootless, 0);
}

// The end moments of GB50010-2010 6.2.3 by ratio: M1/M2 above 1 in size names
// M1 the larger, whose eccentricity M1/M2 x e0 the check takes with the ratio
// 1/(M1/M2); in double curvature that eccentricity has the other sign and
// the layers swap. 400 x 600, a 40, C30, 400 bars, lc 4000:
//   As = A's = 1500, e0 400, M1/M2 1.5: e0 = 600, M1/M2 = 0.667, lc/i = 23.07
//     <= 26: no curvature effect, ei = 620, x^2 + 640x - 98182 = 0, x = 127.86
//     (2a < x <= xi_b h0), Nu = 5720 x 127.86 = 731.38 kN. It checked e0 = 400
//     with Cm 1.15 held at 1 and eta_ns 1.0456: 1168.27 kN, 60 % above;
//   As 1000, A's 1500, e0 200, M1/M2 -2: e0 = -400, M1/M2 = -0.5: the force
//     on the side of the 1000 bars, the layers swapped;
// each the same as the check given its larger moment first.
TEST_F(Zun209Test, EndMomentRatioAboveOneByNumber) {
    struct Case {
        Inputs given, ordered;
        const char* result;
        const char* said;
    };
    const Case cases[] = {
        {{.e0 = 400.0f, .rm12 = 1.5f}, {.e0 = 600.0f, .rm12 = 1.0f / 1.5f}, "x=127.9mm, Nu=731.38kN(平面外轴压未验)",
         " |M1/M2|>1, 按规范6.2.3取绝对值较大的端弯矩为M2: e0=   1.500×  400.0=   600.0mm, M1/M2=1/   1.500= 0.667"},
        {{.As = 1000.0f, .e0 = 200.0f, .rm12 = -2.0f}, {.As = 1000.0f, .e0 = -400.0f, .rm12 = -0.5f}, nullptr,
         " |M1/M2|>1, 按规范6.2.3取绝对值较大的端弯矩为M2: e0=  -2.000×  200.0=  -400.0mm, M1/M2=1/  -2.000=-0.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        reopen();
        const auto given = run(c.given);
        if (c.result != nullptr) {
            EXPECT_EQ(given.field1025, c.result);
            expectTypesets(given, "zun209-order");
        }
        reopen();
        const auto ordered = run(c.ordered);
        EXPECT_EQ(given.field1025, ordered.field1025);
        EXPECT_EQ(given.brief.back(), ordered.brief.back());
        EXPECT_TRUE(hasLine(given.brief, c.said));
        EXPECT_FALSE(hasLine(ordered.brief, c.said));
        EXPECT_EQ(given.field1025.rfind("e0<0", 0) == 0, c.given.rm12 < 0.0f);
    }
}

// The ratio swept past 1 in size, both curvatures, short and slender, both
// signs of e0: the check given (M1/M2, e0) is the check given its larger
// moment first (1/(M1/M2), M1/M2 x e0), never above the clause's capacity
// (eccclause.h) at the larger eccentricity, and that capacity itself where
// the curvature does not count.
TEST_F(Zun209Test, EndMomentRatioSweep) {
    const float ratios[] = {-3.0f, -1.5f, -1.1f, 1.1f, 1.5f, 3.0f};
    const float e0s[] = {40.0f, 150.0f, 400.0f, -250.0f};
    for (float rm : ratios)
        for (float e0 : e0s)
            for (int32_t lc : {2000, 9000})
                for (float as : {600.0f, 1500.0f}) {
                    SCOPED_TRACE(testing::Message() << "M1/M2 " << rm << " e0 " << e0 << " lc " << lc << " As " << as);
                    reopen();
                    const double given = resultNu(run(Inputs{.LC = lc, .As = as, .e0 = e0, .rm12 = rm}));
                    reopen();
                    const double ordered = resultNu(run(Inputs{.LC = lc, .As = as, .e0 = rm * e0, .rm12 = 1.0f / rm}));
                    EXPECT_NEAR(given, ordered, 1e-4 * ordered + 0.01);
                    // Never above the clause at the larger eccentricity, and
                    // that where the curvature does not count (lc/i = 11.5
                    // within 34 - 12 M1/M2 and M1/M2 <= 0.9): ei = |M1/M2 e0| + ea.
                    const bool swap = rm * e0 < 0.0f;
                    const EccSection s = clauseSection(40, 400, 600, 30, 400, swap ? 1500.0 : as, swap ? as : 1500.0);
                    const double want = clauseCapacity(s, std::fabs(rm * e0) + 20.0, 20.0) / 1000.0;
                    EXPECT_LE(given, want * 1.0002 + 0.01);
                    if (lc == 2000 && 1.0f / rm <= 0.9f) {
                        EXPECT_GE(given, want * 0.9998 - 0.01);
                    }
                }
}

// GB50010-2010 6.2.3 leaves the curvature out only where M1/M2 <= 0.9,
// N/(fc A) <= 0.9 and lc/i <= 34 - 12 M1/M2 all hold, the axial ratio being
// that of the N found. Each case against the member's capacity worked apart
// (clauseMemberCapacity, eccclause.h):
//  1. 600 x 600, C40 (fc A = 6876 kN), 400 bars 2000 + 2000, e0 30, double
//     curvature, lc 7959 (lc/i = 45.93 within 46): without the curvature Nu
//     6971.27 kN, N/(fc A) 1.01 > 0.9, so it counts: Cm 0.7, zeta_c =
//     0.5 fc A/Nu = 0.506, eta_ns = 1 + (7959/600)^2 x 0.506 x 560/(1300 x 50)
//     = 1.767, ei = 1.237 x 30 + 20 = 57.1: Nu 6796.25 kN (it printed 6971.27,
//     +2.6 %); at lc 7980, past the slenderness limit, 6794.05: no jump.
//  2. 500 x 700, C60, 500 bars 800 + 2500, e0 60, M1/M2 0.9, lc 4683 (lc/i
//     23.15 within 23.2): 8873.47 kN (it printed 9061.22, +2.1 %).
//  3. 600 x 600, C40, 400 bars 500 + 500, e0 20, double curvature, lc 7967:
//     without the curvature Nu 6277.7 kN > 0.9 fc A = 6188.40 kN; with it,
//     at zeta_c = 0.5/0.9 = 0.556 of the least force past 0.9 fc A, eta_ns =
//     1 + (7967/600)^2 x 0.556 x 560/(1300 x 40) = 2.055, Cm eta_ns = 1.438,
//     ei = 48.8: 6073.1 kN < 6188.40: the member carries up to 0.9 fc A,
//     where the curvature begins to count, and no more: Nu = 6188.40 kN.
struct MemberCase {
    int32_t IA, IB, IH, ICS, ISS;
    float As, Asp, e0;
    int32_t LC;
    float rm12;
};

class Zun209MemberTest : public LibraryTest {
protected:
    LibraryResult run(const MemberCase& m) {
        const REAL As = m.As, Asp = m.Asp, e0 = m.e0, rm = m.rm12;
        ZUNEN(m.IA, m.IB, m.IH, m.ICS, m.ISS, As, Asp, e0, m.LC, rm);
        return result();
    }
    static double nu(const LibraryResult& r) {
        const auto at = r.field1025.find("Nu=");
        EXPECT_NE(at, std::string::npos) << r.field1025;
        return at == std::string::npos ? std::nan("") : std::stod(r.field1025.substr(at + 3));
    }
    // The clause's capacity in kN.
    static double clause(const MemberCase& m) {
        const EccSection s = clauseSection(m.IA, m.IB, m.IH, m.ICS, m.ISS, m.As, m.Asp);
        return clauseMemberCapacity(s, m.e0, m.LC, m.rm12) / 1000.0;
    }
};

TEST_F(Zun209MemberTest, AxialRatioAtTheCapacityFound) {
    struct Case {
        MemberCase m;
        const char* result;
        const char* reason;   // the brief report's line of the three conditions, "" where none counts
    };
    const Case cases[] = {
        {{40, 600, 600, 40, 400, 2000.0f, 2000.0f, 30.0f, 7959, -1.0f}, "x=506.8mm, Nu=6796.25kN(平面外轴压未验)",
         " 需考虑二阶效应: M1/M2=-1.000≤0.9, N/(fcA)= 0.988>0.9, lc/i=  45.95≤34-12M1/M2=  46.00"},
        {{40, 600, 600, 40, 400, 2000.0f, 2000.0f, 30.0f, 7980, -1.0f}, "x=506.7mm, Nu=6794.05kN(平面外轴压未验)",
         " 需考虑二阶效应: M1/M2=-1.000≤0.9, N/(fcA)= 0.988>0.9, lc/i=  46.07>34-12M1/M2=  46.00"},
        {{45, 500, 700, 60, 500, 800.0f, 2500.0f, 60.0f, 4683, 0.9f}, "x=570.4mm, Nu=8873.47kN(平面外轴压未验)",
         " 需考虑二阶效应: M1/M2= 0.900≤0.9, N/(fcA)= 0.922>0.9, lc/i=  23.17≤34-12M1/M2=  23.20"},
        // 500 + 500 is 0.28 % of b h, each side 0.14 %: below 8.5.1
        {{40, 600, 600, 40, 400, 500.0f, 500.0f, 20.0f, 7967, -1.0f}, "Nu=6188.40kN(0.9fcA,6.2.3)(平面外轴压未验)(不满足8.5.1)",
         // 7967/173.205 = 45.9975: three places show it within 46
         " 需考虑二阶效应: M1/M2=-1.000≤0.9, N/(fcA)= 0.913>0.9, lc/i=  45.997≤34-12M1/M2=  46.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        reopen();
        const auto r = run(c.m);
        EXPECT_EQ(r.field1025, c.result);
        const double want = clause(c.m);
        EXPECT_NEAR(nu(r), want, 2e-4 * want + 0.01);
        EXPECT_TRUE(hasLine(r.brief, c.reason));
    }
}

// Case 3 above on the sheet: the capacity without the curvature and its
// axial ratio, zeta_c at 0.9 fc A, and the capacity held there.
TEST_F(Zun209MemberTest, HeldAtTheAxialRatioWhereTheCurvatureBeginsToCount) {
    const auto r = run({40, 600, 600, 40, 400, 500.0f, 500.0f, 20.0f, 7967, -1.0f});
    const auto sheet = sheetLines(r);
    for (const char* line : {
             R"(且$\frac{l_c}{i}=\frac{   7967}{ 173.21}= 45.997\leq 34-12(M_1/M_2)= 46.000$\\[9pt])",
             R"(按$e_i=e_0+e_a$(不计二阶效应)求得$N_u=   6277.66kN,\ N_u/(f_cA)=  6277656./(19.1\times  360000.)= 0.913>0.9$,\ 轴压比超过0.9时须考虑自身挠曲二阶效应\\[9pt])",
             R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取轴压比超过0.9的最小轴力$0.9f_cA=  6188400.N$\\[9pt])",
             R"($\zeta_c=0.5f_cA/N=0.5\times19.1\times  360000./  6188400.=  0.556$)",
             R"(\indent$=1+\frac{1}{1300\times(  20.0+  20.0)/ 560}(\frac{   7967}{ 600})^2\times0.556=2.055$\\[9pt])",
             R"($e_i=C_m\eta_{ns}e_0+e_a=0.700\times2.055\times  20.0+  20.0=   48.8mm$\\[9pt])",
             R"(考虑二阶效应时$N_u=   6073.09kN<0.9f_cA=0.9\times19.1\times  360000.=   6188.40kN$,\ 不考虑时$N_u=   6277.66kN>0.9f_cA$:\ 轴压比不超过0.9时承载力足够,\ 超过0.9即须考虑二阶效应而承载力不足,\ 取$N_u=0.9f_cA=   6188.40kN$\\[9pt])"})
        EXPECT_TRUE(hasLine(sheet, line)) << line;
    EXPECT_TRUE(hasLine(r.brief, " 考虑二阶效应时Nu=   6073.09kN<0.9fcA=   6188.40kN, 不考虑时Nu=   6277.66kN>0.9fcA: 取Nu=0.9fcA=   6188.40kN"));
    expectTypesets(r, "zun209-axial-ratio");
}

// The length swept across 34 - 12 M1/M2 and the bars across the area at
// which the capacity passes 0.9 fc A: the capacity is the clause's at every
// point (within single precision) and continuous; more bars never carry less.
TEST_F(Zun209MemberTest, LengthAndBarsSweptAcrossTheLimitsOf623) {
    // Case 1 across lc/i = 46 (lc 7968) and case 2 across 23.2 (lc 4693);
    // M1/M2 0.5 across 28 (lc 4855).
    for (const MemberCase base : {MemberCase{40, 600, 600, 40, 400, 2000.0f, 2000.0f, 30.0f, 0, -1.0f},
                                  MemberCase{45, 500, 700, 60, 500, 800.0f, 2500.0f, 60.0f, 0, 0.9f},
                                  MemberCase{40, 600, 600, 40, 400, 2000.0f, 2000.0f, 30.0f, 0, 0.5f}}) {
        const double i = base.IH / std::sqrt(12.0), limit = 34.0 - 12.0 * base.rm12;
        double before = std::nan("");
        for (int step = -8; step <= 8; ++step) {
            MemberCase m = base;
            // Half-millimetre offsets keep clear of the limit itself, where
            // single and double precision may decide apart.
            m.LC = static_cast<int32_t>(limit * i) + 5 * step;
            if (std::fabs(m.LC / i - limit) < 1e-3) continue;
            SCOPED_TRACE(testing::Message() << "lc " << m.LC << " M1/M2 " << m.rm12);
            reopen();
            const double have = nu(run(m)), want = clause(m);
            EXPECT_NEAR(have, want, 2e-4 * want + 0.01);
            if (!std::isnan(before)) {
                EXPECT_LT(std::fabs(have - before), 0.002 * want);
            }
            before = have;
        }
    }
    // 600 x 600, C40, e0 20, double curvature, lc 7967: without the
    // curvature the capacity passes 0.9 fc A near As = A's = 300; the held
    // capacity and the iterated one follow.
    double before = 0.0;
    for (float as = 0.0f; as <= 2000.0f; as += 100.0f) {
        const MemberCase m{40, 600, 600, 40, 400, as, as, 20.0f, 7967, -1.0f};
        SCOPED_TRACE(testing::Message() << "As " << as);
        reopen();
        const double have = nu(run(m)), want = clause(m);
        EXPECT_NEAR(have, want, 2e-4 * want + 0.01);
        EXPECT_GE(have, before);
        before = have;
    }
}

// GB50010-2010 6.2.17-5 guards the side away from N: its e' = h/2 - a' -
// (e0 - ea) takes the end section's e0 = M2/N, not the one amplified by
// Cm eta_ns (which moved N away from As and let a slender column carry more).
// 400 x 600, a 40, C30, 400 bars, As 603, A's 3041, M1/M2 0.5 (fc b h = 3432 kN):
//   e0 12: e' = 300 - 40 - (12 - 20) = 268,
//     N <= (3432000 x 260 + 360 x 603 x 520)/268 = 1005201600/268 = 3750.75 kN
//     at every length (l_c 9000 had given 3922.22);
//   e0 25: e' = 255, 1005201600/255 = 3941.97 kN (l_c 9000 had given 4188.37).
// Across the lengths the capacity never rises, and it is the clause's
// (eccclause.h) at each.
TEST_F(Zun209MemberTest, FarSideCheckTakesTheEndSectionsEccentricity) {
    struct Case { float e0; double bound; };
    for (const Case c : {Case{12.0f, 3750.75}, Case{25.0f, 3941.97}}) {
        double before = 1e30;
        for (int32_t lc = 1000; lc <= 12000; lc += 500) {
            const MemberCase m{40, 400, 600, 30, 400, 603.0f, 3041.0f, c.e0, lc, 0.5f};
            SCOPED_TRACE(testing::Message() << "e0 " << c.e0 << " lc " << lc);
            reopen();
            const auto r = run(m);
            const double have = nu(r), want = clause(m);
            EXPECT_NEAR(have, want, 2e-4 * want + 0.01);
            EXPECT_LE(have, c.bound + 0.005);
            EXPECT_LE(have, before + 0.005);
            before = have;
            if (lc == 9000) {
                EXPECT_NEAR(have, c.bound, 0.005);
                EXPECT_TRUE(std::any_of(r.brief.begin(), r.brief.end(), [](const std::string& l) {
                    return l.find("e0取端截面M2/N, 不计二阶效应放大") != std::string::npos;
                }));
            }
        }
    }
    // The lines of the end section's e0 at l_c 9000, e0 12.
    reopen();
    const auto r = run({40, 400, 600, 30, 400, 603.0f, 3041.0f, 12.0f, 9000, 0.5f});
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"($e"=h/2-a"_s-(e_0-e_a)= 600/2- 40-(   12.0- 20.0)=  268.0mm$,\ $e_0$取端截面的$M_2/N$,\ 不计二阶效应的放大(偏于安全)\\[9pt])"));
    EXPECT_EQ(r.field1025.substr(r.field1025.find("Nu=")), "Nu=3750.75kN(6.2.17-5)(平面外轴压未验)");
    expectTypesets(r, "zun209-far-side-end-e0");
}

// The bars given against GB50010-2010 8.5.1 (each side 0.2 %, all 0.55 % for
// 400 bars) and 9.3.1 (5 %), 400 x 600 (b h 240000), e0 400, lc 4000: 4000 +
// 4000 on 300 x 400 (6.67 % in all; here 8000 + 8000) and 150 a side
// (0.0625 %) had been checked without a word. Each side on each side of 0.2 % (480 mm2), the
// total on each side of 5 % (12000 mm2).
TEST_F(Zun209Test, GivenBarsAgainstTheLeastAndLargestRatios) {
    struct Case { float As, Asp; const char* tag; };
    const Case cases[] = {
        {8000.0f, 8000.0f, "(ρ>5%,9.3.1)"}, {6000.0f, 6000.0f, ""},      {6000.0f, 6010.0f, "(ρ>5%,9.3.1)"},
        {150.0f, 150.0f, "(不满足8.5.1)"},  {480.0f, 1500.0f, ""},       {470.0f, 1500.0f, "(不满足8.5.1)"},
        {1500.0f, 470.0f, "(不满足8.5.1)"}, {660.0f, 660.0f, ""},        // 1320 = 0.55 % in all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.As << " + " << c.Asp);
        reopen();
        const auto r = run(Inputs{.As = c.As, .Asp = c.Asp});
        const std::string tag = c.tag;
        ASSERT_GE(r.field1025.size(), tag.size());
        EXPECT_EQ(r.field1025.substr(r.field1025.size() - tag.size()), tag) << r.field1025;
        if (tag.empty()) {
            EXPECT_EQ(r.field1025.find("8.5.1"), std::string::npos);
            EXPECT_EQ(r.field1025.find("9.3.1"), std::string::npos);
        }
    }
    reopen();
    const auto r = run(Inputs{.As = 150.0f, .Asp = 150.0f});
    for (const char* line : {" 全部纵筋配筋率ρ=(As+A\"s)/A=    300.0/   240000.= 0.13%<0.55%, 不满足规范8.5.1全部纵向钢筋的最小配筋率",
                             " As/A=    150.0/   240000.= 0.06%<0.20%, 不满足规范8.5.1一侧纵向钢筋的最小配筋率",
                             " A\"s/A=    150.0/   240000.= 0.06%<0.20%, 不满足规范8.5.1一侧纵向钢筋的最小配筋率"})
        EXPECT_TRUE(hasLine(r.brief, line)) << line;
    EXPECT_TRUE(hasLine(sheetLines(r), R"($A_s/A=    150.0/   240000.= 0.06\%<0.20\%$,\ 不满足规范8.5.1一侧纵向钢筋的最小配筋率\\[9pt])"));
    expectTypesets(r, "zun209-bars-below-851");
}

// The sheet's l_c/i against 34 - 12 M1/M2 with the digits that show the
// relation: 600 x 600, M1/M2 -1 (limit 46), i = 173.21: l_c 7968 is
// 7968/173.205 = 46.0033, which printed "46.00>34-12(M_1/M_2)= 46.00"; now
// 46.003 > 46.000. Swept across the limit, the printed numbers always give
// the relation the line names.
TEST_F(Zun209MemberTest, SlendernessPrintedToTheDigitsThatShowTheRelation) {
    for (int32_t lc = 7955; lc <= 7980; ++lc) {
        SCOPED_TRACE(lc);
        reopen();
        const auto r = run({40, 600, 600, 40, 400, 2000.0f, 2000.0f, 30.0f, lc, -1.0f});
        std::string line;
        for (const std::string& l : sheetLines(r))
            if (l.find(R"(\frac{l_c}{i}=\frac{)") != std::string::npos) line = l;
        ASSERT_FALSE(line.empty());
        const bool over = line.find(">34-12(M_1/M_2)=") != std::string::npos;
        const double shown = std::atof(line.c_str() + line.find("}=", line.find(R"(\frac{l_c}{i}=\frac{)") + 20) + 2);
        const double bound = std::atof(line.c_str() + line.find("(M_1/M_2)=") + 10);
        EXPECT_EQ(over, shown > bound) << line;
        EXPECT_EQ(over, lc / (600.0 / std::sqrt(12.0)) > 46.0);
        if (lc == 7968) {
            EXPECT_EQ(line, R"(但$\frac{l_c}{i}=\frac{   7968}{ 173.21}=    46.003>34-12(M_1/M_2)= 46.000$须考虑自身挠曲二阶效应\\[9pt])");
        }
    }
}

// An eccentricity past 1e8 mm at either end is refused (e0 or M1/M2 of 1e30
// had put B^2 - 4C past a REAL: "Infinity"); 1e8 itself is worked, to a
// capacity of almost nothing.
TEST_F(Zun209MemberTest, EccentricityPastAnyMemberIsRefused) {
    struct Case {
        const char* name;
        float e0, rm12;
        const char* line;   // nullptr: worked
    };
    const Case cases[] = {
        {"e0 past 1e8", 1.0e9f, 0.5f, " 初始偏心距e0=1e9超出适用范围(应在-100000000至100000000之间), ZUNEN未计算"},
        {"the other end past 1e8", 1.0e6f, 200.0f,
         " 端弯矩比M1/M2=200超出适用范围(应使|M1/M2×e0|不大于100000000), ZUNEN未计算"},
        {"e0 of 1e8", 1.0e8f, 0.5f, nullptr},
        {"e0 of -1e8", -1.0e8f, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        int32_t kerr = -7;
        const REAL As = 1520.0f, Asp = 1520.0f, e0 = c.e0, rm = c.rm12;
        ZUNEN(40, 400, 600, 30, 400, As, Asp, e0, 6000, rm, kerr);
        const auto r = result();
        expectArgumentCase(c.line, r, "ZUNEN");
        EXPECT_EQ(kerr, c.line ? kArgumentRefused : kArgumentsTaken);
        if (!c.line) {
            EXPECT_GE(nu(r), 0.0);
        }
    }
}

}  // namespace
}  // namespace woj::test
