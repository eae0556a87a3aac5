// ZUN-209: the axial capacity Nu of a rectangular column with known bars at a
// given eccentricity (GB50010-2010 6.2.4, 6.2.5, 6.2.14, 6.2.17).
#include <cmath>

#include "columns/ecccheck.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// b x h = 400 x 600, a = a' = 40 (h0 = 560), C30 (fc = 14.3, 14.299999 in
// single precision; alpha_1 = 1, beta_1 = 0.8), bars 400 (fy = 360,
// xi_b = 0.518, xi_y = 1.6 - 0.518 = 1.082; xi_b h0 = 290.1, xi_y h0 = 605.9),
// i = 0.289 x 600 = 173.4.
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
};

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
                           " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  1168271.=  1.469; 取ζc=1.0",
                           " h0/[1300×(e0+ea)]= 560./[1300×( 400.00+ 20.00)]=0.00103",
                           " Cm=1.000; ηns= 1.046; ea=  20.0mm; ei=e0+ea=    438.2mm",
                           " 首次解方程A=1; B=       276.; C=        -98182.; Sq=          685.0",
                           " Nu=α1×Fc×b×x+Fy(A\"s-As)",
                           " =1.00×14.3× 400× 204.2+360.×( 1500.0- 1500.0)= 1168.27kN",
                           " x=   204.24mm; Nu=     1168.27kN"}));
    EXPECT_EQ(r.field1025, "x=204.2mm, Nu=1168.27kN");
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
    EXPECT_EQ(sheet.back(), R"(\end{document})");
}

// x <= 2a': moments about the near bars (6.2.14). As = 1000, A's = 2000,
// e0 = 600: eta_ns = 1.03088, ei = 638.53, x = 25.35, e' = 638.53 - 300 + 40 = 378.53,
// Nu = 360 x 1000 x 520/378.53 = 494.55 kN.
TEST_F(Zun209Test, ZoneNotDeeperThanTwoA) {
    const auto r = run(Inputs{.As = 1000.0f, .Asp = 2000.0f, .e0 = 600.0f});
    EXPECT_EQ(r.brief.back(), " Nu=  494.55kN");
    expectLines(sheetLines(r), {
        R"($x\leq2a"_s$,\ 大偏心受压\\[9pt])",
        R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{360.\times1000.0\times( 560- 40)}{  378.5}=  494.55kN$\\[9pt])"});
    EXPECT_EQ(r.field1025, "x=25.4mm, Nu=494.55kN");
}

// Small eccentricity: e0 = 150. zeta_c = 0.5 fc A/Nu (GB50010-2010 6.2.4) with
// Nu the capacity found: from zeta_c = 1 the passes settle at Nu = 2446.86 kN,
// zeta_c = 0.5 x 14.3 x 240000/2446856 = 0.70131,
// eta_ns = 1 + 44.44 x 0.70131 x 560/(1300 x 170) = 1.07898, ei = 181.85 (with
// 0.2 + 2.7 x 170/560 = 1.02 -> 1 it was 1.11262, ei 186.89, Nu 2409.51: 1.5 % low),
// first x = 453.0 (between 290.1 and 605.9). Again from the two equilibrium
// equations with sigma_s = fy (xi - beta_1)/(xi_b - beta_1):
//   e = 441.85, e' = 300 - 181.85 - 40 = 78.15;
//   B = (1 - 360 x 1500/((0.518 - 0.8) x 14.3 x 400 x 560)) x 441.85 - 560 = 146.0;
//   C = (0.8 x 360 x 1500 x 441.85/(0.518 - 0.8) - 360 x 1500 x 78.15)/(14.3 x 400) = -125712;
//   x = -146.0 + sqrt(146.0^2 + 2 x 125712) = 376.26, xi = 0.672;
//   Nu = (5720 x 376.26 x (560 - 188.13) + 360 x 1500 x 520)/441.85 = 2446.86 kN,
//   and by the forces 5720 x 376.26 + 540000 - 165.2 x 1500 = 2446.9 kN as well;
//   the zeta_c of that Nu is the one used.
TEST_F(Zun209Test, SmallEccentricityHandChecked) {
    const auto r = run(Inputs{.e0 = 150.0f});
    expectLines(r.brief, {" Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  2446856.=  0.701",
                          " Cm=1.000; ηns= 1.079; ea=  20.0mm; ei=e0+ea=    181.8mm",
                          " x>ξb×h0, x<(2β1-ξb)h0, 小偏心受压",
                          " e=ei+0.5hc-as=  181.8+0.5× 600- 40=  441.8mm",
                          " e\"=0.5hc-ei-a\"s=0.5× 600-  181.8- 40=   78.2mm"});
    EXPECT_EQ(r.brief.back(), " x=   376.26mm; Nu=     2446.86kN");
    EXPECT_EQ(r.field1025, "x=376.3mm, Nu=2446.86kN");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"(④以小偏压的平衡方程重新计算受压区高度\\[9pt])",
        R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  240000./  2446856.=  0.701$)",
        R"(\indent$=1+\frac{1}{1300\times( 150.0+  20.0)/ 560}(\frac{   4000}{ 600})^2\times0.701=1.079$\\[9pt])",
        R"($e"=0.5h_c-e_i-a"_s=0.5\times 600-  181.8- 40=   78.2mm$\\[9pt])",
        R"($B=(1-\frac{1}{\xi_b-\beta_1}\frac{f_yA_s}{\alpha_1f_cbh_0})e-h_0$\\[9pt])",
        R"(\indent$=(1-\frac{1}{0.518-0.80}\frac{360.\times1500.0}{1.00\times14.3\times 400\times 560})\times 441.8- 560= 146.0$\\[9pt])",
        R"($C=\frac{1}{\alpha_1f_cb}(\frac{\beta_1}{\xi_b-\beta_1}f_yA_se-f"_yA"_se")$\\[9pt])",
        R"(\indent$=\frac{360.}{1.00\times14.3\times 400}(\frac{0.80}{0.518-0.80}1500.0\times 441.8-1500.0\times  78.2)= -125712.$\\[9pt])",
        R"($x=-B+\sqrt{B^2-2C}=-(   146.0)+\sqrt{(   146.0)^2-2\times(   -125712.)}= 376.3mm$\\[9pt])",
        R"($\xi_b<\xi=0.672<\xi_y=2\beta_1-\xi_b=2\times0.80-0.518=1.082$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times 376.3\times( 560-0.5\times 376.3)+360.\times1500.0\times( 560- 40)}{  441.8}$\\[9pt])",
        R"(\indent$= 2446.86kN$\\[9pt])"});
    expectTypesets(r, "zun209-small");
}

// The small-eccentricity zone with h in place of h0 and +f'y A's e' in C
// left force and moment equilibrium apart (As = 300, A's = 1500, e0 = 160,
// lc = 3000: x = 256.5, xi = 0.458 outside (xi_b, xi_y), 2033 kN by moments
// against 1876 kN by forces) and then printed the Nu of an earlier run. With
// zeta_c = 0.5 fc A/Nu = 1716000/2247343 = 0.764 (it took 1: 2225.10 kN, 1 % low),
// eta_ns = 1.046, ei = 187.3; from both equations: e = 447.3, e' = 72.7,
// B = -59.2, C = -30822, x = 59.2 + sqrt(59.2^2 + 61644) = 314.45, xi = 0.562,
// Nu = 2247.34 kN, and by the forces 5720 x 314.45 + 540000 - 304.4 x 300 = 2247.3 kN.
TEST_F(Zun209Test, SmallEccentricityZoneSatisfiesBothEquilibria) {
    run(Inputs{});
    reopen();
    WDialogSelect(991);
    const auto r = run(Inputs{.LC = 3000, .As = 300.0f, .e0 = 160.0f});
    EXPECT_EQ(r.brief.back(), " x=   314.45mm; Nu=     2247.34kN");
    EXPECT_EQ(r.field1025, "x=314.5mm, Nu=2247.34kN");
    expectLines(sheetLines(r), {R"($\xi_b<\xi=0.562<\xi_y=2\beta_1-\xi_b=2\times0.80-0.518=1.082$\\[9pt])",
                                R"(\indent$= 2247.34kN$\\[9pt])"});
}

// The whole section in compression (x >= xi_y h0), moments about the far
// bars with x = h and alpha_1 (6.2.17-2): As = A's = 1500, e0 = 0: eta_ns = 1.28376,
// ei = 20, e = 280, x = 700.2;
//   C30: Nu = (1.0 x 14.3 x 400 x 600 x 260 + 360 x 1500 x 520)/280 = 4189.71 kN;
//   C80 (alpha_1 = 0.94, fc = 35.9): (0.94 x 35.9 x 240000 x 260 + 280.8e6)/280 = 8523.39 kN,
//   where fc b h without alpha_1 overstated it as 9003.43 kN.
TEST_F(Zun209Test, WholeSectionInCompression) {
    auto r = run(Inputs{.e0 = 0.0f});
    EXPECT_EQ(r.brief.back(), " x=   700.22mm; Nu=     4189.71kN");
    expectLines(sheetLines(r), {
        R"($x=  700.2\geq\xi_yh_0=1.082\times 560=  605.9mm$\\[9pt])",
        R"($N_u=\frac{\alpha_1f_cbh(h_0-0.5h)+f"_yA"_s(h_0-a"_s)}{e}$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times 600\times( 560-0.5\times 600)+360.\times1500.0\times( 560- 40)}{  280.0}$\\[9pt])",
        R"(\indent$= 4189.71kN$\\[9pt])"});
    reopen();
    r = run(Inputs{.ICS = 80, .e0 = 0.0f});
    EXPECT_EQ(r.brief.back(), " x=   626.42mm; Nu=     8523.39kN");
    expectLines(sheetLines(r), {
        R"(\indent$=\frac{0.94\times35.9\times 400\times 600\times( 560-0.5\times 600)+360.\times1500.0\times( 560- 40)}{  280.0}$\\[9pt])"});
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
    EXPECT_EQ(r.field1025, "x<2a\"=80.0mm, Nu=161.75kN");
    for (const auto& l : sheet) {
        EXPECT_EQ(l.find(R"(\geq\xi_yh_0)"), std::string::npos) << l;
        EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
    expectTypesets(r, "zun209-rootless");
}

// Without the curvature effect (M1/M2 <= 0.9 and lc/i within 34 - 12 M1/M2)
// eta_ns is 1, Cm = 0.7 + 0.3 M1/M2 unbounded, none of the brief lines of the
// factors; Cm eta_ns below 1 takes ei = e0 + ea.
//  M1/M2 = 0.9, lc/i = 4000/173.4 = 23.07 <= 23.2: Cm = 0.97, ei = 420, x = 215.53,
//  Nu = 5720 x 215.53 = 1232.84 kN;
//  h = 1000 (i = 289), lc = 9826, M1/M2 = 0: lc/i = 34.00, exactly the limit.
TEST_F(Zun209Test, NoCurvatureEffect) {
    auto r = run(Inputs{.rm12 = 0.9f});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " b=  400.; h=  600.; a= 40mm; C30; Fy=360.MPa; As= 1500.0; A\"s= 1500.0mm^2",
                           " Cm=0.970; ηns= 1.000; ea=  20.0mm; ei=e0+ea=    420.0mm",
                           " 首次解方程A=1; B=       240.; C=        -98182.; Sq=          671.1",
                           " Nu=α1×Fc×b×x+Fy(A\"s-As)",
                           " =1.00×14.3× 400× 215.5+360.×( 1500.0- 1500.0)= 1232.84kN",
                           " x=   215.53mm; Nu=     1232.84kN"}));
    expectLines(sheetLines(r), {
        R"($M_1/M_2 \leq 0.9$\\[9pt])",
        R"(且$\frac{l_c}{i}=\frac{   4000}{ 173.40}= 23.07\leq 34-12(M_1/M_2)= 23.20$不考虑自身挠曲二阶效应\\[9pt])",
        R"($\eta_{ns}=1.0$\\[9pt])",
        R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a= 400.0+  20.0=  420.0mm$\\[9pt])"});
    reopen();
    r = run(Inputs{.IH = 1000, .LC = 9826, .rm12 = 0.0f});
    expectLines(sheetLines(r), {
        R"(且$\frac{l_c}{i}=\frac{   9826}{ 289.00}= 34.00\leq 34-12(M_1/M_2)= 34.00$不考虑自身挠曲二阶效应\\[9pt])",
        R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{1000}{30},\ 20\}=   33.3mm$\\[9pt])"});
    EXPECT_EQ(r.brief.size(), 6u);
}

// The moment factor by its bounds (curvature counted), and a product
// Cm eta_ns of exactly 1 (lc = 1 mm makes eta_ns 1).
TEST_F(Zun209Test, MomentFactorBounds) {
    struct Case {
        const char* name;
        Inputs in;
        const char* sheet;
    };
    const Case cases[] = {
        {"above 1", {.rm12 = 1.5f},
         R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times 1.500=  1.150>1$,\ 取$C_m=1$\\[9pt])"},
        // lc/i = 8000/173.4 = 46.14 > 34 + 12 = 46; Cm 0.4 shown, 0.7 used,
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
         " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  232000./  2415723.=  0.687", "x=367.8mm, Nu=2415.72kN"},
        {{.IH = 450, .LC = 3000, .As = 1000.0f, .Asp = 1000.0f, .e0 = 300.0f},
         R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 450}{30},\ 20\}=   20.0mm$\\[9pt])",
         " Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  180000./   762170.=  1.689; 取ζc=1.0", "x=133.2mm, Nu=762.17kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeta);
        reopen();
        const auto r = run(c.in);
        const auto sheet = sheetLines(r);
        EXPECT_TRUE(hasLine(sheet, c.ea));
        EXPECT_EQ(r.brief[2], c.zeta);
        EXPECT_EQ(r.field1025, c.result);
        EXPECT_EQ(hasLine(sheet, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"), c.in.IH == 450);
    }
    reopen();
    const auto sheet = sheetLines(run(Inputs{.IH = 580, .e0 = 140.0f}));
    EXPECT_TRUE(hasLine(sheet, R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  232000./  2415723.=  0.687$)"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=1+\frac{1}{1300\times( 140.0+  20.0)/ 540}(\frac{   4000}{ 580})^2\times0.687=1.085$\\[9pt])"));
}

// GB50010-2010 6.2.4's zeta_c = 0.5 fc A/N against the 2002 form 0.2 + 2.7 ei/h0,
// with N the capacity itself. e0 = 20 (the whole section in compression):
//   Nu = 3855.64 kN, zeta_c = 1716000/3855644 = 0.44506,
//   eta_ns = 1 + 44.44 x 0.44506 x 560/(1300 x 40) = 1.21302, ei = 44.26, e = 304.26,
//   Nu = (14.3 x 400 x 600 x 260 + 360 x 1500 x 520)/304.26 = 3855.64 kN;
//   0.2 + 2.7 x 40/560 = 0.393 gave eta_ns 1.188, ei 43.8 and 3861.99 kN, 0.16 % more
//   than the code allows (e0 = 150 above is the other side: the old form was 1.5 % low).
TEST_F(Zun209Test, CurvatureFactorFromTheCapacity) {
    const auto r = run(Inputs{.e0 = 20.0f});
    expectLines(r.brief, {" Cm=1.000; ζc=0.5fcA/Nu=0.5×14.3×  240000./  3855644.=  0.445",
                          " Cm=1.000; ηns= 1.213; ea=  20.0mm; ei=e0+ea=     44.3mm"});
    EXPECT_EQ(r.brief.back(), " x=   660.20mm; Nu=     3855.64kN");
    const auto sheet = sheetLines(r);
    expectLines(sheet, {
        R"($\zeta_c=0.5f_cA/N_u=0.5\times14.3\times  240000./  3855644.=  0.445$)",
        R"(\indent$=1+\frac{1}{1300\times(  20.0+  20.0)/ 560}(\frac{   4000}{ 600})^2\times0.445=1.213$\\[9pt])",
        R"(\indent$=\frac{1.00\times14.3\times 400\times 600\times( 560-0.5\times 600)+360.\times1500.0\times( 560- 40)}{  304.3}$\\[9pt])",
        R"(\indent$= 3855.64kN$\\[9pt])"});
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
