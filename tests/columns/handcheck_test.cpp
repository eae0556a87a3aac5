// Independent hand checks of the column library: cases worked apart from the
// code, from GB50010-2010 and the routines' own algorithm, in single
// precision where the printed digits depend on it (each statement's result
// is held as a 32-bit real). Every brief-report line of a case is compared,
// and the sheet's substituted lines where they carry numbers.
#include <cmath>
#include <filesystem>

#include "columns/axial.h"
#include "columns/biaxial.h"
#include "columns/colshear.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// The sheet from the line after the heading's "三、示意图" on, without the
// closing "\end{document}" of the frame.
std::vector<std::string> sheetBody(const std::vector<std::string>& ls) {
    size_t from = 0;
    while (from < ls.size() && ls[from] != R"(三、示意图\\)") ++from;
    if (from == ls.size()) return {};
    return {ls.begin() + static_cast<std::ptrdiff_t>(from + 1), ls.end() - 1};
}

// ---- Axial compression (calculation 202), GB50010-2010 6.2.15 -------------

class AxialHandCheck : public LibraryTest {
protected:
    LibraryResult check(int32_t b, int32_t h, int32_t grade, int32_t steel, int32_t l0, float area) {
        const REAL pjlmin = 0.0f, zl = area;
        int32_t ierr = 9;
        CENTPJC(b, h, grade, steel, ierr, l0, pjlmin, zl);
        EXPECT_EQ(ierr, 0);
        return result();
    }
};

// One case per branch of the check: the circular column (φ by l0/d), the
// rectangle whose depth is its short side (φ by l0/h), and bars above 3 %
// of the section (concrete net of the bars), each worked by hand:
//
// 1. D = 400 (b = 0), l0 = 4000, C30 (fc 14.3, fck 20.1), grade 400 (360/400),
//    A's = 2000: A = 3.1415925 x 400^2 / 4 = 125663.7; l0/d = 10,
//    φ = 0.98 - 0.015 x (10 - 8.5) = 0.9575; ρ = 1.592 %.
//    Nu  = 0.9 x 0.9575 x (14.3 x 125663.7 + 360 x 2000)/1000
//        = 0.86175 x 2516991/1000 = 2169.02 kN
//    Nuk = 0.86175 x (20.1 x 125663.7 + 400 x 2000)/1000 = 0.86175 x 3325840/1000 = 2866.04 kN
// 2. b = 300, h = 200, l0 = 3000, C40 (19.1/26.8), grade 300 (270/300),
//    A's = 600: the short side is h, l0/h = 15, φ = 0.92 - 0.025 x 1 = 0.895;
//    A = 60000, ρ = 1.000 %.
//    Nu  = 0.8055 x (19.1 x 60000 + 270 x 600)/1000 = 0.8055 x 1308000/1000 = 1053.59 kN
//    Nuk = 0.8055 x (26.8 x 60000 + 300 x 600)/1000 = 0.8055 x 1788000/1000 = 1440.23 kN
// 3. 250 x 250, l0 = 2000 (l0/b = 8, φ = 1), C60 (fc 0.44 x 60 + 1.1 = 27.5,
//    fck 35.5 + 0.6 x 5 = 38.5), grade 600 (400/600: held to 400 in axial
//    compression as grade 500 is; 420 gave 2288.70 kN), A's = 2100:
//    ρ = 2100/62500 = 3.36 % > 3 %, so the concrete is A - A's = 60400.
//    Nu  = 0.9 x (27.5 x 60400 + 400 x 2100)/1000 = 0.9 x 2501000/1000 = 2250.90 kN
//    Nuk = 0.9 x (38.5 x 60400 + 600 x 2100)/1000 = 0.9 x 3585400/1000 = 3226.86 kN
TEST_F(AxialHandCheck, EachBranchWorkedByHand) {
    struct Case {
        const char* name;
        int32_t b, h, grade, steel, l0;
        float area;
        std::vector<std::string> brief;
        const char* field1025;
        const char* field1017;
        const char* slenderness;   // the sheet's slenderness line
        const char* nu;            // the sheet's substituted Nu line
        const char* nuk;           // and Nuk
    };
    const Case cases[] = {
        {"circle",
         0, 400, 30, 400, 4000, 2000.0f,
         {" 轴心受压柱承载力复核",
          " 圆形截面D=   400.mm; Ac=  125664.mm^2; Lo=   4000mm;A\"s=     2000.0 mm^2",
          " C30; Fyk=400. N/mm^2; 配筋率=1.592%",
          " φ= 0.9575",
          " Nu=0.9φ[Fc×Ac+Fy×A\"s]",
          "  =0.9×0.9575×(14.3×  125664.+360.× 2000.0)=    2169.02kN",
          " Nuk=0.9φ[Fck×Ac+Fyk×A\"s]",
          "  =0.9×0.9575×(20.1×  125664.+400.× 2000.0)=    2866.04kN"},
         "Nu=0.9φ(Fc×Ac+A\"s×Fy)=2169.02kN,Nuk=2866.04kN", "1.5915",
         R"(长细比$l_0/d=   4000/ 400=  10.0,\ \varphi=0.9575$\\[9pt])",
         R"($=0.9\times0.9575\times(14.3\times  125664.+360.\times 2000.0)=    2169.02\ kN$\\[9pt])",
         R"($=0.9\times0.9575\times(20.1\times  125664.+400.\times 2000.0)=    2866.04\ kN$\\[9pt])"},
        {"depth is the short side",
         300, 200, 40, 300, 3000, 600.0f,
         {" 轴心受压柱承载力复核",
          " B,H=   300.,   200.mm; Ac=   60000.mm^2; Lo=   3000mm;A\"s=      600.0 mm^2",
          " C40; Fyk=300. N/mm^2; 配筋率=1.000%",
          " φ= 0.8950",
          " Nu=0.9φ[Fc×Ac+Fy×A\"s]",
          "  =0.9×0.895×(19.1×   60000.+270.×  600.0)=    1053.59kN",
          " Nuk=0.9φ[Fck×Ac+Fyk×A\"s]",
          "  =0.9×0.895×(26.8×   60000.+300.×  600.0)=    1440.23kN"},
         "Nu=0.9φ(Fc×Ac+A\"s×Fy)=1053.59kN,Nuk=1440.23kN", "1.0000",
         R"(长细比$l_0/h=   3000/ 200=  15.0,\ \varphi=0.895$\\[9pt])",
         R"($=0.9\times0.895\times(19.1\times   60000.+270.\times  600.0)=    1053.59\ kN$\\[9pt])",
         R"($=0.9\times0.895\times(26.8\times   60000.+300.\times  600.0)=    1440.23\ kN$\\[9pt])"},
        {"bars above 3 per cent",
         250, 250, 60, 600, 2000, 2100.0f,
         {" 轴心受压柱承载力复核",
          " B,H=   250.,   250.mm; Ac=   62500.mm^2; Lo=   2000mm;A\"s=     2100.0 mm^2",
          " C60; Fyk=600. N/mm^2; 配筋率=3.360%",
          " φ= 1.0000",
          " 配筋率= 3.36% 大于 3%, 截面积扣除钢筋面积计算",
          " Nu=0.9φ[Fc×(Ac-A\"s)+Fy×A\"s]",
          "  =0.9×1.000×[27.5×(   62500.-   2100.0)+400.×     2100.0]=    2250.90kN",
          " Nuk=0.9φ[Fck×(Ac-A\"s)+Fyk×A\"s]",
          "  =0.9×1.000×[38.5×(   62500.-   2100.0)+600.×   2100.0]=    3226.86kN"},
         "Nu=0.9φ[Fc×(Ac-A\"s)+A\"s×Fy]=2250.9kN,Nuk=3226.86kN", "3.3600",
         R"(长细比$l_0/b=   2000/ 250=   8.0,\ \varphi=1.000$\\[9pt])",
         R"($=0.9\times1.000\times[27.5\times(   62500.-   2100.0)+400.\times   2100.0]=    2250.90\ kN$\\[9pt])",
         R"($=0.9\times1.000\times[38.5\times(   62500.-   2100.0)+600.\times   2100.0]=    3226.86\ kN$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        auto r = check(c.b, c.h, c.grade, c.steel, c.l0, c.area);
        EXPECT_EQ(r.brief, c.brief);
        EXPECT_EQ(r.field1025, c.field1025);
        EXPECT_EQ(r.field1017, c.field1017);
        const auto tex = sheetLines(r);
        EXPECT_TRUE(hasLine(tex, c.slenderness));
        EXPECT_TRUE(hasLine(tex, c.nu));
        EXPECT_TRUE(hasLine(tex, c.nuk));
        EXPECT_EQ(tex.back(), R"(\end{document})");
        EXPECT_TRUE(r.boxes.empty());
    }
}

// ---- Column shear (calculation 502), GB50010-2010 11.4.6 to 11.4.8 ----------

// Seismic grade 1, a squat column (λ below 1, so 0.15 in the section limit
// and λ = 1 in the concrete term), compression above 0.3 fc A, 6.5 mm stirrups.
// 350 x 450, a = 40: h0 = 410, A = 157500; C35: fc = 16.7, ft = 1.57;
// stirrups grade 300: fyv = 270; 4 legs of 6.5 mm: Asv = 4 x 33.2 = 132.8.
//   n = 800000 / (16.7 x 157500) = 0.304;  λ = 0.5 x 600 / 410 = 0.732 < 1.
//   11.4.6: λ <= 2 (both reports say so): [V] = 0.15 x 1.0 x 16.7 x 350 x 410 / 0.85 = 359467.5 / 0.85 = 422902.9 N
//   11.4.7: Vc = 1.05 x 1.57 x 350 x 410 / (1 + 1) = 118279.9 N;
//           0.3 fc A = 789075 < 800000: Vn = 0.056 x 789075 = 44188.2 N;
//           Vs = 270 x 132.8 x 410 / 100 = 147009.6 N (147009.61 as the 32-bit
//           132.8 gives it);
//           Vcal = (118279.9 + 44188.2 + 147009.6) / 0.85 = 309477.7 / 0.85 = 364091.4 N.
//   Vu = min(422.9, 364.09) = 364.09 kN.
class ShearHandCheck : public LibraryTest {};

TEST_F(ShearHandCheck, SeismicSquatColumn) {
    const int32_t ib = 350, ih = 450, ia = 40, ics = 35, idg = 7, iss = 300, legs = 4, grade = 1;
    const REAL hn = 0.6f, n = 800.0f, s = 100.0f;
    RCVPJC(ib, ih, ia, ics, idg, iss, legs, grade, hn, n, s);
    auto r = result();
    const std::vector<std::string> brief = {
        " 轴向压力N=   800.00kN; 箍筋间距s= 100.mm",
        " C35; Fc= 16.7; Ft= 1.57MPa; βc= 1.00; Fyv=270.MPa",
        " 轴压比n= 0.304 柱截面x,y方向尺寸=  350.mm;  450.mm; a= 40mm",
        " 柱净高Hn=   600.0mm; λy=0.5Hn/h0=   0.73",
        " 抗震设计",
        " ①计算地震下柱斜截面受剪尺寸限制条件",
        // the factor by lambda's side of 2 (the brief had named it only past 2)
        " 截面限制条件(规范11.4.6): λ≤2, 取0.15",
        " [Vy]=s×βc×Fc×b×h0/γRE=0.15×16.7× 350.× 410./0.85=    422902.9N",
        " ②计算受剪承载力",
        " Vc=1.05×Ft×b×h0/(2.0)=1.05× 1.57× 350.× 410./(2.0)=    118279.9N",
        " N=     800000.N>0.3fcA=  789075.N, 取N=0.3fcA",
        " Vs=Fyv×Asv×h0/s= 270.×  132.8× 410./ 100.0=147009.61N",
        " Vcal=(Vc+Vn+Vs)/γRE=(   118.28+    44.19+   147.01)/0.85=   364.09kN",
        " Vu取[Vy]和计算值Vcal的较小者，即Vu=   364.09kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "[Vy]=422.9 kN; 计算值Vcal=364.1kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=364.09kN");
    const auto body = sheetBody(sheetLines(r));
    ASSERT_FALSE(body.empty());
    // After the picture: the inputs and the working.
    std::vector<std::string> fromInputs;
    bool on = false;
    for (const auto& l : body) {
        if (l == R"(\indent\heiti【输入信息】\songti\\[9pt])") on = true;
        if (on) fromInputs.push_back(l);
    }
    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"($b=  350mm,\ h=  450mm,\ a= 40mm,\ H_n=  0.60m$\\[9pt])",
        R"(混凝土C35,\ 箍筋强度等级300MPa,\ 直径6.5mm,\ 4肢,\ 间距$s= 100.mm$,\ )",
        R"(抗震等级= 1\\[9pt])",
        R"(轴向压力$N=     800.00kN$\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($h_0= 450- 40=  410mm,\ A_{sv}= 4\times  33.2= 132.8mm^2$\\[9pt])",
        R"(①计算地震下柱斜截面受剪尺寸限制条件\\[9pt])",
        R"($\lambda=\frac{H_n}{2h_0}=\frac{   600.}{2\times 410.0}=  0.73$\\[9pt])",
        R"(截面限制条件(规范11.4.6):\ $\lambda\leq2$\\[9pt])",
        R"($[V]=0.15\beta_cf_cbh_0/\gamma_{RE}=0.15\times1.00\times16.7\times 350.0\times 410.0/0.85=  422.9kN$\\[9pt])",
        R"(②计算受剪承载力\\[9pt])",
        R"($\lambda=\frac{H_n}{2h_0}=\frac{   600.}{2\times 410.0}=  0.73)",
        R"(<1$,\ 取$\lambda=1$\\[9pt])",
        R"($0.3f_cA=0.3\times16.7\times 350.0\times 450.0=  789075.N$\\[9pt])",
        R"($N=     800000.N>0.3f_cA=  789075.N$,\ 取$N=0.3f_cA$\\[9pt])",
        R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)",
        R"(+0.056N]$\\[9pt])",
        R"(\indent$=\frac{1}{0.85}[\frac{1.05}{1.00+1}\times1.57\times 350.0\times 410.0+270.\times\frac{  132.8}{100.}\times 410.0+0.056\times     789075.]$\\[9pt])",
        R"(\indent$=   364.09kN$\\[9pt])",
        R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=   364.09kN$\\[9pt])",
    };
    EXPECT_EQ(fromInputs, sheet);
    expectTypesets(r, "rcvpjc-squat");
}

// ---- Second-order factors about both axes, GB50010-2010 6.2.3, 6.2.4 -------

// Both axes amplified, each with its own end moments, ζc below 1:
// 400 x 600 (hy = 400, hx = 600), a = 40, C30 (fc 14.3), lc = 7000, N = 2500 kN,
// λx = 40, λy = 36; Mx 80/160, My 30/60 kN·m.
//   [lc/ix] = [lc/iy] = 34 - 12 x 0.5 = 28, both exceeded; N/(fc A) = 0.728.
//   ζc = 0.5 x 14.3 x 240000 / 2.5e6 = 0.6864.
//   x: Cmx = 0.85; e0 = 160e6/2.5e6 = 64, ea = 600/30 = 20, h0 = 560;
//      ηnsx = 1 + 560 x (7000/600)^2 x 0.6864 / (1300 x 84) = 1 + 52318.9/109200 = 1.479111;
//      Cmx ηnsx = 1.257244, Mx = 160 x 1.257244 = 201.159 kN·m.
//   y: Cmy = 0.85; e0 = 60e6/2.5e6 = 24, ea = 20 (400/30 = 13.3), h0 = 360;
//      ηnsy = 1 + 360 x 17.5^2 x 0.6864 / (1300 x 44) = 1 + 75675.6/57200 = 2.323000;
//      Cmy ηnsy = 1.974550, My = 60 x 1.974550 = 118.473 kN·m.
class BiaxialHandCheck : public LibraryTest {};

TEST_F(BiaxialHandCheck, BothAxesAmplified) {
    const int32_t a = 40;
    const REAL area = 240000.0f, hy = 400.0f, hx = 600.0f, slx = 40.0f, sly = 36.0f, fc = 14.3f, lc = 7000.0f,
               n = 2500.0f;
    REAL mx1 = 80.0f, mx2 = 160.0f, my1 = 30.0f, my2 = 60.0f;
    auto r = runBody([&] { BECPDELTA(a, area, hy, hx, slx, sly, fc, lc, n, mx1, mx2, my1, my2); });
    const std::vector<std::string> brief = {
        " Mx1,Mx2,My1,My2=       80.000      160.000       30.000       60.000 kN-m",
        " Mx1,Mx2,My1,My2=    80000000.   160000000.    30000000.    60000000. N-mm",
        " Mx1/Mx2= 0.500 [lc/ix]= 28.00 lc/ix= 40.00",
        " My1/My2= 0.500 [lc/iy]= 28.00 lc/iy= 36.00",
        " ζc=     0.686",
        " x向需考虑二阶效应: Mx1/Mx2= 0.500≤0.9, N/(fcA)= 0.728≤0.9, lc/ix=  40.00>34-12Mx1/Mx2=  28.00",
        " h0/[1300×(e0+ea)]= 560./[1300×(  64.00+ 20.00)]=0.00513",
        " Cmx=  0.850 ηnsx=  1.479",
        " y向需考虑二阶效应: My1/My2= 0.500≤0.9, N/(fcA)= 0.728≤0.9, lc/iy=  36.00>34-12My1/My2=  28.00",
        " h0/[1300×(e0+ea)]= 360./[1300×(  24.00+ 20.00)]=0.00629",
        " ea=  20.00 Cmy,ηnsy=   0.85   2.32",
        " Cmx×ηnsx,Cmy×ηnsy=  1.257  1.975",
    };
    EXPECT_EQ(r.brief, brief);
    const std::vector<std::string> sheet = {
        R"($M_{x1}/M_{x2}=    80.00/   160.00= 0.500,\ [l_c/i_x]= 28.00,\ l_c/i_x= 40.00$\\[9pt])",
        R"($M_{y1}/M_{y2}= 0.500,\ [l_c/i_y]= 28.00,\ l_c/i_y= 36.00$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times14.3\times  240000./ 2500000.=  0.69$)",
        R"(\\[9pt])",
        R"($l_c/i_x>[l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])",
        R"($\eta_{nsx}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"($=1+\frac{1}{1300(         160.00\times10^3/  2500.00+  20.0)/  560.}(\frac{ 7000.}{  600.})^2\times0.686=1.479$\\[9pt])",
        R"($C_{mx}\eta_{nsx}=  1.257$\\[9pt])",
        R"(考虑$P-\delta$效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   201.159kN\bullet m$\\[9pt])",
        R"($l_c/i_y>[l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])",
        R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"($=1+\frac{1}{1300(          60.00\times10^3/  2500.00+  20.0)/  360.}(\frac{ 7000.}{  400.})^2\times0.686=2.323$\\[9pt])",
        R"(考虑$P-\delta$效应后$M_y=C_{my}\eta_{nsy}M_{y2}=   118.473kN\bullet m$\\[9pt])",
    };
    EXPECT_EQ(sheetBody(sheetLines(r)), sheet);
    EXPECT_NEAR(mx2, 201.15912e6, 100.0);
    EXPECT_NEAR(my2, 118.47300e6, 100.0);
    EXPECT_FLOAT_EQ(mx1, 80.0e6f);
    EXPECT_FLOAT_EQ(my1, 30.0e6f);
}

}  // namespace
}  // namespace woj::test
