// WOJ-101: check of a pretensioned beam or slab.
#include <algorithm>
#include <cmath>
#include <utility>

#include "prestressed/pretensionedbeam.h"
#include "prestressed/zunpc0.h"
#include "prestressed/zunpc4.h"
#include "report/lookups.h"
#include "tests/prestressed/edge_lines.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class Zun101 : public PrestressedTest {
public:
    // I section b x h = 200 x 800, b'f x h'f = 600 x 120, bf x hf = 400 x 150;
    // C40, HRB400, strand 1860 (low relaxation), psi = 0.75, a = 5 mm,
    // dt = 20, l = 50 m, l0 = 9 m, beta = 0.8, Ep = 195000, deq = 12.7, cs = 25;
    // Ap = 1400 at 60, A'p = 280 at 40, As = 452 at 40, A's = 226 at 35;
    // M = 900, Mk = 650, Mq = 500 kN.m.
    struct In {
        int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40,
                ISS = 400, JSS = 1860, IT = 20, KSC = 1, NA = 5;
        REAL AD = 60.0f, ARP = 1400.0f, APB = 280.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
             EP = 195000.0f, HF = 150.0f, HFA = 120.0f, PSI = 0.75f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f,
             XMK = 650.0f, XMQ = 500.0f;
    } in;

protected:
    void run() {
        ZUN1504P(in.IB, in.IH, in.IA, in.IAB, in.IBF, in.IBB, in.AD, in.IAPB, in.IC, in.ICS, in.ISS, in.JSS, in.IT,
                 in.KSC, in.NA, in.ARP, in.APB, in.AS, in.ASB, in.SCC, in.DEQ, in.EP, in.HF, in.HFA, in.PSI, in.XL,
                 in.XLENG, in.XM, in.XMK, in.XMQ);
    }
    static bool has(const std::vector<std::string>& u, const std::string& l) {
        return std::find(u.begin(), u.end(), l) != u.end();
    }
    static bool hasPrefix(const std::vector<std::string>& u, const std::string& p) {
        return std::any_of(u.begin(), u.end(), [&](const std::string& l) { return l.starts_with(p); });
    }
};

// Worked independently in single precision from the formulas:
// hb = 530, Ac = 600x120 + 200x530 + 400x150 - 2358 = 235642, aEp = 6.0,
// A0 = 235642 + 6 x 2358 = 249790, y0 = 417.1858, I0 = 18725037367 in
// double (its terms about y0 417.2 give 18725037417, the sheet's; a REAL
// printed 18725038080), W0 = 44884165 (I0 over the y0 held, in double;
// a REAL printed 44884164); sigma_con = 1395 > 0.7 fptk, so sl4 =
// 0.2(0.75-0.575)1395 = 48.825; slI = 19.5 + 40 + 48.825 = 108.325; Np0I = 1286.675 x 1680 =
// 2161614; sigma_pc = 18.571 > 16 (fails), sigma'_pc = -0.865; sigma_cc =
// 20.237 > 0.8 f'_ck = 0.8 x 21.42 = 17.14 at f'_cu = 32 (fails), the top in
// 1.975 tension within f'_tk = 2.09 (GB50010 10.1.11);
// GB50010 10.2.5 with f'_cu = beta f_cu = 0.8 x 40 = 32 at release and the
// tensile sigma'_pc taken as 0: sl5 = (60 + 340 x 18.571/32)/(1 + 15 x
// 0.0074143) = 257.32/1.11121 = 231.56, sl'5 = 60/(1 + 15 x 0.0020257) =
// 58.23, sl = 339.89, sl' = 166.56 (with f_cu = 40 and sigma'_pc = -0.86 they
// were 196.05, 51.10, 304.38 and 159.42). Np0II = 1477156 + 343964 - 104667 -
// 13160 = 1703293, Np0II e_p0II = 374.80e6, sigma_pcII = 1703293/249790 +
// 374.80e6/44884168 = 15.17; sigma_ck = 14.48: no crack. f_pl = 374.80e6 x
// 9000^2/(4 x 32500 x 1.8725e10) = 12.47. The sheet names the steel a strand
// ("预应力钢绞线1860"): f'py = 390 for every strand (GB50010 Table 4.2.3-2;
// it took the 1860 wire's 410 before): sigma'_p0 = 1228.44, x = (1848000 +
// 81360 + 838.44 x 280) / (19.1 x 600) = 188.8 > h'f: second type, x =
// (2164123 - 916800)/(19.1 x 200) = 326.5. GB50010 6.2.10: h0 runs to the
// resultant of the forces, a = (1320 x 1400 x 60 + 360 x 452 x 40)/(1320 x
// 1400 + 360 x 452) = 58.38, h0 = 741.62 (744.88 to the areas' centroid).
// x > xi_b h0 = 0.8/(1 + 0.6061 + (1320 - 1055.11)/643.5) x 741.62 = 0.39649
// x 741.62 = 294.0: over-reinforced (超筋). The steel does not yield: GB50010
// 6.2.8-4 sigma_p = 264.89 (x/741.62 - 0.8)/(0.39649 - 0.8) + 1055.11 =
// 1580.28 - 0.88517 x; the bars (xi_bs = 0.8/(1 + 360/660) = 0.51765)
// 6.2.8-3 gives 472.3 > f_y, so f_y. Balance: 19.1 (200 x + 400 x 120) +
// 360 x 226 - 838.44 x 280 = 1400 sigma_p + 360 x 452, 5059.2 x = 1611715,
// x = 318.57, sigma_p = 1298.3. Mu = 19.1 x 200 x 318.57 x (741.62 -
// 159.29) + 19.1 x 400 x 120 x 681.62 + 360 x 226 x 706.62 - 838.44 x 280 x
// 701.62 = 1226.35 kN.m >= 900. (x = xi_b h0 gave 1193.94, and less with
// more tendons.)
TEST_F(Zun101, HandChecked) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 200;h= 800;a= 40mm,弯矩M=   900.0,Mk=   650.0kN·m",
        " C40;Fpy=1320.MPa;ψ=0.75;A\"p= 280.00;Ap=1400.00",
        " 1)截面几何特性计算",
        " ①预应力钢筋与混凝土弹性模量之比αEp=6.00",
        " ②混凝土截面面积Ac",
        // every area the value takes is in the line (it stopped at A'p and
        // did not add up)
        " Ac=b\"f×h\"f+b×hb+bf×hf-Ap-A\"p-As-A\"s= 600×120.0+ 200×  530.0+ 400×150.0-1400.00- 280.00-  452.0-  226.0"
        "=  235642.mm^2",
        " ③换算截面面积",
        " A0=Ac+αEp(Ap+A\"p+As+A\"s)=  235642.+6.00×(1400.00+ 280.00+  452.0+  226.0)=  249790.mm^2",
        " y0=  417.2;y\"0=  382.8mm",
        " 2)张拉控制应力计算",
        // sigma_con with the digits sigma_l4 substitutes
        " σcon=ψFptk=0.75×1860.= 1395.00MPa",
        " 3)预应力损失值计算",
        " ①锚具变形损失",
        " σl1=(a/l)Ep=(  5/    50000.)× 195000.=  19.50MPa",
        " ②温差损失",
        " σl3=2×△t=2× 20=  40.MPa",
        " ③钢筋应力松弛损失",
        " σl4=0.2(σcon/Fptk-0.575)σcon=0.2×( 1395.00/ 1860.-0.575)× 1395.00=  48.83MPa",
        " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 48.83=108.33MPa",
        " 扣除第一批预应力损失后：",
        // sigma_lI with the places its own line gave it (108.3 put it back
        // rounded)
        " Np0I=(σcon-σlI)(Ap+A\"p)=(1395.00-108.325)×(1400.00+ 280.00)=    2161614.N",
        // 10.2.5's limit is of a compression: the top tendons' level is in
        // tension, named so, with no verdict against it
        " 受压σpc= 18.57MPa>0.5βFcu=0.5×0.80× 40=16.00MPa,不满足混凝土压应力要求(第10.2.5条)",
        " 受拉σ\"pc=  0.86MPa:拉应力不受0.5βFcu限制(第10.2.5条,计算损失时取0),混凝土拉应力按截面边缘验算(第10.1.11条)",
        // GB50010-2010 10.1.11 at f'_cu = 32, each edge in its own sense, at
        // the end (1.2 f'_tk = 2.503 for a tension) and at mid-span under the
        // self-weight: A = 600 x 120 + 200 x 530 + 400 x 150 = 238000 mm2, g
        // = 25 x 0.238 = 5.95 kN/m, M = 5.95 x 81/8 = 60.244 kN.m, taking
        // 60.244e6 x 417.186/1.8725e10 = 1.342 off the bottom (20.237 ->
        // 18.895, still past 17.14) and adding 60.244e6 x 382.814/1.8725e10 =
        // 1.232 to the top (1.975 tension -> 0.743). The top zone in tension
        // has A's + A'p = 506 >= 0.15 % x 238000 = 357: no 10.1.12 warning.
        " F\"cu=βFcu=0.80×40=32.0MPa,按表4.1.3内插F\"ck=21.42MPa,F\"tk=2.09MPa",
        " 端截面(M=0):",
        " 下边缘受压σcc= 20.24MPa>0.8F\"ck=0.8×21.42=17.14MPa(端截面),不满足混凝土压应力要求",
        " 上边缘受拉σct=  1.98MPa≤1.2F\"tk=1.2×2.086=2.50MPa(简支构件端截面),满足混凝土拉应力要求",
        " 跨中截面:自重g=25A=25× 0.2380= 5.950kN/m,Mg=gl0^2/8= 5.950× 9.000^2/8=  60.24kN·m",
        " 下边缘受压σcc= 18.89MPa>0.8F\"ck=0.8×21.42=17.14MPa(跨中截面),不满足混凝土压应力要求",
        " 上边缘受拉σct=  0.74MPa≤F\"tk=2.09MPa(跨中截面),满足混凝土拉应力要求",
        // rho with the places sigma_l5 is redone from
        " 配筋率ρ=(Ap+As)/A0=.0074142",
        // sigma_pc with the places the loss is redone from (18.57 gives 231.55)
        " σl5=[60+340σpc/F\"cu]/(1+15ρ)=[60+340×  18.5712/32.0]/(1+15×0.0074142)= 231.57MPa",
        " 配筋率ρ\"=(A\"p+A\"s)/A0=.0020257",
        // The tensile sigma'_pc taken as 0 is said in the brief report too.
        " σ\"pc=  -0.86MPa<0，为拉应力，取σ\"pc=0",
        " σ\"l5=[60+340σ\"pc/F\"cu]/(1+15ρ\")=[60+340×   0.00/32.0]/(1+15×0.0020257)=  58.23MPa",
        " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)",
        " 第二批预应力损失为：",
        " 4)使用阶段抗裂度验算",
        " σck=Mk/W0=  650000000./ 44884165.=  14.48MPa",
        " σck-σpcII=14.48-15.17=-0.69MPa",
        " σck-σpcII≤Ftk= 2.39MPa,满足抗裂要求",
        " (抗裂验算仅为正截面、裂缝控制等级二级;未验算斜截面抗裂(第7.1.6条)及先张法构件端部(第7.1.9条),未考虑要求一级的环境)",
        " 6)使用阶段挠度验算",
        " 挠度按简支构件均布荷载5Mkl0^2/(48B),θ=2.0(第7.2.5条);反拱按EcI0并乘长期增大系数2(第7.2.6条)",
        " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,7m≤l0≤9m时取l0/250",
        " fl-fpl=   6.29≤l0/250=  36.00mm,满足变形要求",
        " F\"py= 390.MPa(钢绞线1860)",
        " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)=  58.4mm; h0=h-a=  741.6mm",
        " x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p)/(α1×fc×b\"f)=  188.8mm",
        " 第二类T形截面，重求x！",
        " x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p-α1×fc×(b\"f-b)h\"f)/(α1×fc×b)=  326.5mm",
        // sigma_l with the places its sum gave it (below)
        " σp0II=σcon-σl= 1395.00- 339.89=1055.11N/mm^2",
        " ξb=0.396, ξb×h0=  294.0mm",
        " x>ξb×h0,截面超筋:按GB50010-2010第6.2.8条σp= 1298.3MPa,σs= 360.MPa,重求x=  318.6mm",
        " Mu=  1226.34kN·m",
        " Mu≥M, 正截面承载力满足要求。(x>ξb×h0, 截面超筋)",
        // GB50010-2010 10.1.17: bf/b = 2 gives gamma_m 1.45, gamma = (0.7 +
        // 0.15) x 1.45 = 1.2325; M_cr = (15.1693 + 1.2325 x 2.39) x
        // 44884168 = 18.1150 x 44.884e6 = 813.07 kN.m <= M_u.
        " 8)正截面受弯承载力与开裂弯矩(GB50010-2010第10.1.17条)",
        " γ=(0.7+120/h)γm=(0.7+120/ 800)× 1.45=1.2325",
        " Mcr=(σpcII+γFtk)W0=( 15.1693+1.2325× 2.39)×4.4884×10^7=   813.07kN·m",
        " Mu=  1226.34≥Mcr=   813.07kN·m,满足GB50010-2010第10.1.17条要求",
        // every failed item named, as in the result line
        " 不满足要求：放张阶段；满足正截面抗裂(二级)要求；截面超筋(x>ξb×h0)",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "不满足要求：放张阶段；满足正截面抗裂(二级)要求；截面超筋(x>ξb×h0)");

    const auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    for (const char* l : {
             "\\indent\\heiti【输入信息】\\songti\\\\[9pt]",
             "消除应力钢丝、钢绞线采用：低松驰\\\\[9pt]",
             // I_0, N_p0I e_p0I and N_p0II e_p0II in double, each printed as
             // its line's printed terms give it (a REAL printed 18725038080
             // and 519909568: its digits past the seventh), the arms from
             // the centroid as worked, 417.185836 (from the REAL 417.1858215
             // they printed its digits)
             "$+ 5.00\\times  452.0\\times(  417.2- 40)^2+   5.00\\times  226.0\\times( 382.8- 35)^2=18725037417.mm^4$\\\\[9pt]",
             "$W_0=I_0/y_0=18725037417./417.186=4.4884\\times10^{7}mm^3$\\\\[9pt]",
             "$=(1395.00-108.325)\\times(1400.00\\times  357.18584- 280.00\\times 342.81416)=  519909612.N\\bullet mm$\\\\[9pt]",
             "$=    1477153.4\\times357.18584-     343964.4\\times342.81416-     104667.6\\times377.18584+      13160.1"
             "\\times347.81416=374800544.N\\bullet mm$\\\\[9pt]",
             // 108.33 + 231.57 = 339.90 where sigma_l is 339.890: the terms
             // take a place more, 108.325 + 231.565 = 339.890 giving 339.89
             "$\\sigma_l=\\sigma_{lI}+\\sigma_{lII}=108.325+231.565=339.89N/mm^2$\\\\[9pt]",
             "放张时混凝土立方体抗压强度$f^’_{cu}=\\beta f_{cu}=0.80\\times40=32.0N/mm^2$\\\\[9pt]",
             "$\\sigma_{l5}=\\frac{60+340\\sigma_{pc}/f^’_{cu}}{1+15\\rho}=\\frac{60+340\\times 18.5712/32.0}{1+15\\times0.0074142}"
             "=231.57N/mm^2$\\\\[9pt]",
             "$\\sigma^’_{pc}=  -0.86MPa<0$，为拉应力，取$\\sigma^’_{pc}=0$\\\\[9pt]",
             "$\\sigma^’_{l5}=\\frac{60+340\\sigma^’_{pc}/f^’_{cu}}{1+15\\rho^’}=\\frac{60+340\\times  0.00/32.0}"
             "{1+15\\times0.0020257}= 58.23N/mm^2$\\\\[9pt]",
             "上边缘：$\\sigma=\\frac{N_{p0I}}{A_0}-\\frac{N_{p0I}e_{p0I}}{I_0}y^’_0$\\\\[9pt]",
             // 8.6537 - 2161614 x 240.52 / 1.8725e10 x 382.81 = 8.6537 - 10.6290: y'_0 382.8
             // gave -1.975
             "\\indent$=\\frac{    2161614.}{  249790.}-\\frac{    2161614.\\times  240.52}{1.8725\\times10^{10}}\\times 382.81= -1.98N/mm^2$\\\\[9pt]",
             "上边缘受拉：$\\sigma_{ct}=  1.98N/mm^2\\leq 1.2f^’_{tk}=1.2\\times2.086=2.50N/mm^2$（简支构件端截面），满足混凝土拉应力要求\\\\[9pt]",
             // mid-span: 8.6537 + 10.6287 ... the bottom, 8.6537 - 10.6287 + 60.24 x 382.8 / 18725 = -0.743
             "\\indent$=\\frac{    2161614.}{  249790.}-\\frac{    2161614.\\times  240.52}{1.8725\\times10^{10}}\\times 382.8+\\frac{  60.24\\times10^6}{1.8725\\times10^{10}}\\times 382.8= -0.74N/mm^2$\\\\[9pt]",
             "上边缘受拉：$\\sigma_{ct}=  0.74N/mm^2\\leq f^’_{tk}=2.09N/mm^2$（跨中截面），满足混凝土拉应力要求\\\\[9pt]",
             "使用阶段裂缝宽度不需要计算\\\\[5pt]",
             "$f_l-f_{pl}=  18.76-  12.47=   6.29mm$\\\\[9pt]",
             "挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件，$7m\\leq l_0\\leq 9m$时取$l_0/250$\\\\[9pt]",
             "$f_l-f_{pl}\\leq l_0/250=  9000./250=  36.00mm$满足变形要求\\\\[9pt]",
             "$a=\\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\\frac{ 1320.\\times1400.00\\times 60.0+ 360.\\times  452.0"
             "\\times 40}{ 1320.\\times1400.00+ 360.\\times  452.0}=  58.4mm$\\\\[9pt]",
             "$h_0=h-a= 800-  58.4=  741.6mm$\\\\[9pt]",
             // xi_b to the places xi_b h0 is redone from (0.396 gives 293.7)
             "$\\xi_bh_0=0.3965\\times  741.6=  294.0mm<x$，截面超筋（$x>\\xi_bh_0$）\\\\[9pt]",
             "$\\sigma_p=\\frac{f_{py}-\\sigma_{p0}}{\\xi_b-\\beta_1}(\\frac{x}{h_0}-\\beta_1)+\\sigma_{p0}=\\frac{ 1320.-1055.11}"
             "{0.39649-0.80}\\times(\\frac{  318.57}{  741.62}-0.80)+1055.11= 1298.3N/mm^2$\\\\[9pt]",
             "$\\sigma_s=\\frac{f_y}{\\xi_{bs}-\\beta_1}(\\frac{x}{h_0}-\\beta_1)=\\frac{ 360.}{0.51765-0.80}\\times(\\frac{  318.57}"
             "{  741.62}-0.80)=  472.3N/mm^2>f_y$，取$\\sigma_s=f_y= 360.N/mm^2$\\\\[9pt]",
             "得$x=  318.57mm$\\\\[9pt]",
             "$\\alpha_1f_c[bx+(b\"_f-b)h\"_f]+f\"_yA\"_s-(\\sigma\"_{p0}-f\"_{py})A\"_p=1.00\\times19.1\\times[ 200\\times  318.569"
             "+( 600- 200)\\times 120.0]+ 360.\\times  226.0-(1228.444-  390.)\\times 280.00=    1980329.N$\\\\[9pt]",
             "$\\sigma_pA_p+\\sigma_sA_s= 1298.292\\times1400.00+ 360.\\times  452.0=    1980329.N$\\\\[9pt]",
             "$M_u\\geq M$,\\ 正截面承载力满足要求。（$x>\\xi_bh_0$，截面超筋）\\\\[5pt]",
         })
        EXPECT_TRUE(has(u9, l)) << l;
}

// The class decides f'py by the steel it is made as: 1570 and 1860 exist as
// wire and as strand, and the report names a strand, so they take the
// strand's 390; 1470 is made only as wire (410), 1720 only as strand (390)
// (GB50010 Table 4.2.3-2). The sheet prints the value in the x formula.
TEST_F(Zun101, TopTendonStrengthByTheSteelOfTheClass) {
    EXPECT_EQ(strandOfClass(1570), 1577);
    EXPECT_EQ(strandOfClass(1860), 1866);
    EXPECT_EQ(strandOfClass(1470), 1470);
    EXPECT_EQ(strandOfClass(1720), 1720);
    struct Case { int32_t JSS; const char* brief; const char* sheetTerm; };
    const Case cases[] = {
        {1570, " F\"py= 390.MPa(钢绞线1570)", "-  390.)\\times 280.00"},
        {1860, " F\"py= 390.MPa(钢绞线1860)", "-  390.)\\times 280.00"},
        {1470, " F\"py= 410.MPa(消除应力钢丝1470)", "-  410.)\\times 280.00"},
        {1720, " F\"py= 390.MPa(钢绞线1720)", "-  390.)\\times 280.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        run();
        EXPECT_TRUE(has(lines(8), c.brief));
        EXPECT_NE(report(9).find(c.sheetTerm), std::string::npos);
    }
}

// Above C50 eps_cu falls with the grade (GB50010 6.2.1-5): C60 takes 0.0032 in
// xi_b, not 0.0033: with beta1 = 0.78 the sheet's substituted line shows it.
TEST_F(Zun101, BalancedDepthAboveC50TakesTheGradesStrain) {
    in.ICS = 60;
    run();
    lines(8);
    const std::string sheet = report(9);
    EXPECT_NE(sheet.find("=\\frac{0.78}{1+\\frac{0.002}{0.0032}+\\frac{"), std::string::npos);
    EXPECT_NE(sheet.find("\\times0.0032}}="), std::string::npos);
}

// A member that cracks under Mk: the crack width and the cracked stiffness.
// Independently, with the losses of the hand case (Np0II = 1703290, Np0II
// e_p0II = 374.80e6): sigma_ck = 24.51, ep0II = 220.05; GB50010 7.1.4-11:
// e_p = y_ps - e_p0II with y_ps = y0 - a to the resultant of A_p and A_s that
// h0 is measured to, a = (1400 x 60 + 452 x 40)/1852 = 55.12, h0 = 744.88: e_p
// = 417.19 - 55.12 - 220.05 = 142.02 (135.62 from the resultant weighted by
// the prestress forces), e = 142.02 + 1100e6/1703290 = 787.83, gamma'_f =
// 400 x 120/(200 x 744.88) = 0.3222, z = [0.87 - 0.12 x 0.6778 x
// (744.88/787.83)^2] x 744.88 = 593.89, sigma_sk = 1703290 x (787.83 -
// 593.89)/(1852 x 593.89) = 300.35 (292.24), rho_te = 1852/110000 = 0.016836,
// psi = 1.1 - 0.65 x 2.39/(0.016836 x 300.35) = 0.79278 (0.78427), wmax = 1.5
// x 0.79278 x 300.35 x (47.5 + 60.35)/195000 = 0.1975 (0.1901); bf/b = 2
// gives gamma_m = 1.45.
TEST_F(Zun101, CrackedMemberTakesCrackWidthAndCrackedStiffness) {
    in.XMK = 1100.0f;
    run();
    const auto u8 = lines(8);
    for (const char* l : {" σck-σpcII>Ftk= 2.39MPa,不满足二级抗裂要求", " 5)使用阶段裂缝宽度计算",
                          " ep=y0-a-ep0II= 417.19-  55.12- 220.05= 142.02mm(a:Ap与As合力点至底边,h0=h-a= 744.88mm)",
                          " ρte= 0.01684", " σs1k=   300.35MPa; ψ=   0.7928",
                          " =1.5×   0.7928×    300.3×(1.9× 25+0.08×12.70/0.01684)/195000.=      0.1975mm",
                          " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。"})
        EXPECT_TRUE(has(u8, l)) << l;
    const auto u9 = lines(9);
    EXPECT_TRUE(has(u9, R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=\frac{1400.00\times 60.0+  452.0\times 40}{1400.00+  452.0}=  55.12mm,\ h_0=h-a= 800-  55.12= 744.88mm$\\[9pt])"));
    EXPECT_TRUE(has(u9, R"($e_p=y_{ps}-e_{p0II}=y_0-a-e_{p0II}= 417.19-  55.12- 220.05= 142.02mm$\\[9pt])"));
    EXPECT_TRUE(has(u9, R"($e=e_p+\frac{M_k}{N_{p0II}}= 142.02+\frac{1100.00\times10^6}{    1703290.}= 787.83mm$\\[9pt])"));
    EXPECT_TRUE(has(u9, "由截面尺寸查砼规范表7.2.4,\\ 得$\\gamma_m = 1.45$\\\\[9pt]"));
    // rho, gamma_f and omega with the places B_s's six digits redo from:
    // omega = (1 + 0.21/(6.00 x 0.0124315)) x (1 + 0.45 x 0.201374) - 0.7 =
    // 3.4612 (rho printed 0.012 gave 3.57); B_s = 0.85 x 32500 x 18725037417
    // / (0.73916 + 0.26084 x 3.46117) = 3.15035e14 (kappa and omega to three
    // and two places moved it by 0.1 %; omega 3.4612 gave 3.15033)
    EXPECT_TRUE(has(u9, "$\\omega=(1.0+\\frac{0.21}{\\alpha_{Ep}\\rho})(1+0.45\\gamma_f)-0.7=(1.0+\\frac{0.21}{ 6.00\\times"
                        "0.0124315})\\times(1+0.45\\times0.201374)-0.7=3.4612$\\\\[9pt]"));
    EXPECT_EQ(lineWith(u9, R"($B_s=\frac{0.85E_cI_0})"), R"($B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times   32500.\times18725037417.}{0.73916+(1-0.73916)\times3.46117}=3.15035\times10^{14}N\bullet mm^2$\\[9pt])");
    EXPECT_TRUE(has(u9, "$f_l-f_{pl}\\leq l_0/250=  9000./250=  36.00mm$满足变形要求\\\\[9pt]"));
    // the crack-resistance failure itself is not counted: the crack width
    // is the item (and the release stage fails, as in the hand case)
    EXPECT_EQ(status(), "不满足要求：放张阶段；满足裂缝宽度(三级)要求；截面超筋(x>ξb×h0)");
}

// The cracked member's M_cr in the deflection chapter redoes from the
// numbers it prints: gamma = 0.85 x 1.45 = 1.2325 was printed 1.23 (and
// sigma_pcII to two places), which redid 0.3 % away from the M_cr printed.
TEST_F(Zun101, CrackingMomentOfTheStiffnessRedoesFromItsNumbers) {
    in.XMK = 1100.0f;
    run();
    const auto u9 = lines(9);
    const std::string g = lineWith(u9, R"($\gamma=(0.7+120/h)\gamma_m =()");
    EXPECT_NE(g.find("=1.2325$"), std::string::npos) << g;
    const std::string m = lineWith(u9, R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})W_0=()");
    const auto n = redoNumbers(m, "W_0=(");   // sigma_pcII (> 0 here), gamma, f_tk, W_0, M_cr
    ASSERT_EQ(n.size(), 5u) << m;
    expectRedone((n[0] + n[1] * n[2]) * n[3] / 1.0e6, n[4], 0.006, m);
}

// A section the prestress alone cracks (200 x 300, A'_p 600 on top, A_p 100
// and A_s 3000 below: M_cr = -16.81 kN.m) with omega = 0.89 (rho 5.96 %):
// kappa_cr = -16.81/5 = -3.362 gave B_s = 0.85 E_c I_0 / 0.52 = 35.37e12,
// twice the uncracked 0.85 x 32500 x 649765632 = 17.95e12, and with M_k 2
// (kappa -8.4) a negative denominator, so a negative stiffness and
// deflection. kappa_cr is taken as 0 and B_s at most 17.95e12, in both
// reports; the long-term deflection stays positive.
TEST_F(Zun101, NegativeCrackingMomentTakesNoStiffnessPastTheUncracked) {
    in.IB = 200; in.IH = 300; in.IBB = 0; in.IBF = 0; in.HF = 0.0f; in.HFA = 0.0f;
    in.AD = 40.0f; in.IAPB = 40; in.IA = 40; in.ARP = 100.0f; in.APB = 600.0f; in.AS = 3000.0f; in.ASB = 0.0f;
    in.SCC = 0.75f; in.XL = 4.0f; in.XM = 10.0f;
    for (const float mk : {5.0f, 2.0f}) {
        SCOPED_TRACE(mk);
        reopen();
        in.XMK = mk;
        in.XMQ = 0.6f * mk;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(hasPrefix(u8, " κcr=Mcr/Mk="));
        // sigma_pcII is negative here: bracketed where it is subtracted (it
        // read "2.73--1.15")
        for (const std::string& d : {lineWith(u8, " σck-σpcII="), lineWith(u9, R"($\sigma_{ck}-\sigma_{pcII}=)")}) {
            EXPECT_NE(d.find("-(-"), std::string::npos) << d;
            EXPECT_EQ(d.find("--"), std::string::npos) << d;
        }
        EXPECT_TRUE(has(u8, " ω= 0.89<1:Bs取0.85EcI0=   17.95×10^12N·mm^2(开裂构件刚度不大于不开裂构件)"));
        EXPECT_NE(lineWith(u9, R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=)").find(R"(，取$\kappa_{cr}=0$)"), std::string::npos);
        const std::string b = lineWith(u9, R"($B=\frac{M_k}{M_q(\theta-1)+M_k}B_s=)");
        EXPECT_NE(b.find(R"(\times1.79498\times10^{13}=)"), std::string::npos) << b;
        const std::string f = lineWith(u9, R"($f_l=\frac{5M_kl^2_0}{48B}=)");
        const auto n = redoNumbers(f, "{48B}=");
        ASSERT_FALSE(n.empty()) << f;
        EXPECT_EQ(f.find("=-"), std::string::npos) << f;
        EXPECT_GT(n.back(), 0.0) << f;
    }
}

// At full strength at release the same beam passes every check.
TEST_F(Zun101, PassingMemberSaysSo) {
    in.SCC = 1.0f;
    run();
    EXPECT_TRUE(has(lines(8), " 受压σpc= 18.57MPa≤0.5βFcu=0.5×1.00× 40=20.00MPa,满足混凝土压应力要求(第10.2.5条)"));
    // beta in math as \beta: the Greek letter itself has no glyph in the math
    // font and vanished from the typeset line ("0.8f_ck" for 0.8 beta f_ck).
    // No formula of the sheet carries a Greek letter of the GBK text (lead
    // byte 0xA6).
    const auto u9 = lines(9);
    EXPECT_TRUE(has(u9, "下边缘受压：$\\sigma_{cc}= 20.24N/mm^2\\leq 0.8f^’_{ck}=0.8\\times26.80=21.44N/mm^2$（端截面），满足混凝土压应力要求\\\\[9pt]"));
    for (const auto& l : u9) {
        bool inMath = false;
        for (size_t i = 0; i < l.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(l[i]);
            if (c == '$') inMath = !inMath;
            if (c >= 0x80) {
                EXPECT_FALSE(inMath && c == 0xA6) << l;
                ++i;   // the trail byte
            }
        }
    }
    // the items worked, crack control named as the normal section at grade 二
    EXPECT_EQ(status(), "满足承载力、Mu≥Mcr、正截面抗裂(二级)、变形和放张阶段要求；截面超筋(x>ξb×h0)");
}

// Without top tendons there is no rho' or sigma'_l5, and sigma'_l is the
// first batch, raised to 100 when below (threaded bar 1080: 82.18).
TEST_F(Zun101, NoTopTendonsTakeTheFirstBatchRaisedTo100) {
    in.APB = 0.0f;
    in.JSS = 1080;
    in.PSI = 0.7f;
    run();
    EXPECT_FALSE(hasPrefix(lines(8), " 配筋率ρ\""));
    const auto u9 = lines(9);
    EXPECT_TRUE(has(u9, "$\\sigma\"_l=\\sigma_{lI}+\\sigma^’_{l5}= 82.18+  0.00= 82.18N/mm^2$\\\\[9pt]"));
    EXPECT_TRUE(has(u9, "$\\sigma\"_l<100.0N/mm^2$,\\ 取$\\sigma\"_l=100.0N/mm^2$\\\\[9pt]"));
    EXPECT_FALSE(hasPrefix(u9, "$\\sigma^’_{l5}"));
}

// GB50010-2010 6.2.10 asks M <= Mu. With less steel (A_p 900, A_s 330) Mu =
// 882.49 kN.m: a design moment past it fails the capacity, one failed item,
// whether it is short by less than 2 % (it passed as "Mu≥0.98M, 正截面承载力
// 近似满足要求" and the result line said every check was met) or by more; the
// brief says which. Swept across both bounds: more moment never passes where
// less failed.
TEST_F(Zun101, CapacityShortOfTheMomentIsNotMet) {
    in.ARP = 900.0f;
    in.AS = 330.0f;
    // less steel cracks under M_k: crack control is the width
    const char* const kPass = "满足承载力、Mu≥Mcr、裂缝宽度(三级)、变形和放张阶段要求";
    // a line that names a failed item names the crack control met too
    const char* const kOneFails = "不满足要求：承载力；满足裂缝宽度(三级)要求";
    bool failed = false;
    for (float m = 870.0f; m <= 910.0f; m += 2.5f) {
        SCOPED_TRACE(m);
        reopen();
        in.XM = m;
        run();
        const auto u8 = lines(8);
        const auto mu = std::find_if(u8.begin(), u8.end(), [](const std::string& l) { return l.starts_with(" Mu="); });
        ASSERT_NE(mu, u8.end());
        const double Mu = std::stod(mu->substr(4));
        EXPECT_NEAR(Mu, 882.49, 0.005);
        const auto u9 = lines(9);
        const auto capacityVerdict = [](const std::vector<std::string>& u, const char* a, const char* b) {
            const auto l = std::find_if(u.begin(), u.end(), [&](const std::string& x) { return x.starts_with(a) || x.starts_with(b); });
            return l == u.end() ? std::string("(none)") : *l;
        };
        const std::string verdict8 = capacityVerdict(u8, " Mu≥M,", " Mu＜M,");
        const std::string verdict9 = capacityVerdict(u9, "$M_u\\geq M$", "$M_u<M$");
        // the brief ends on the result line
        EXPECT_EQ(u8.back(), " " + status());
        if (m <= Mu) {
            EXPECT_FALSE(failed) << "more moment passed where less failed";
            EXPECT_EQ(verdict8, " Mu≥M, 正截面承载力满足要求。");
            EXPECT_EQ(status(), kPass);
        } else if (m * 0.98 <= Mu) {
            failed = true;
            EXPECT_EQ(verdict8, " Mu＜M, 正截面承载力不满足要求！(Mu≥0.98M, 相差不足2%)");
            EXPECT_EQ(verdict9, "$M_u<M$,\\ 正截面承载力不满足要求！（$M_u\\geq 0.98M$，相差不足2\\%）\\\\[5pt]");
            EXPECT_EQ(status(), kOneFails);
        } else {
            failed = true;
            EXPECT_EQ(verdict8, " Mu＜M, 正截面承载力不满足要求！");
            EXPECT_EQ(verdict9, "$M_u<M$,\\ 正截面承载力不满足要求！\\\\[5pt]");
            EXPECT_EQ(status(), kOneFails);
        }
    }
    EXPECT_TRUE(failed);
}

// Relaxation loss by steel and class (GB50010 Table 10.2.1), each with its
// formula line (the wires and strands printed none, and the first-batch sum
// showed a sigma_l4 no line gave), and the first-batch line carries it.
TEST_F(Zun101, RelaxationLossBySteel) {
    struct Case {
        int32_t JSS, KSC;
        float PSI;
        const char* firstBatch;
        const char* lossLine;
    };
    const Case cases[] = {
        {1860, 1, 0.75f, " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 48.83=108.33MPa",
         " σl4=0.2(σcon/Fptk-0.575)σcon=0.2×( 1395.00/ 1860.-0.575)× 1395.00=  48.83MPa"},
        {1860, 1, 0.65f, " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 22.67= 82.17MPa",
         " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1209.00/ 1860.-0.5)× 1209.00=  22.67MPa"},
        {1860, 0, 0.65f, " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 72.54=132.04MPa",
         " σl4=0.4(σcon/Fptk-0.5)σcon=0.4×( 1209.00/ 1860.-0.5)× 1209.00=  72.54MPa"},
        {1080, 0, 0.70f, " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 22.68= 82.18MPa",
         " σl4=0.03σcon=0.03× 756.00=  22.68MPa"},
        {650, 0, 0.70f, " ④第一批预应力损失σlI=σl1+σl3+σl4= 19.50+ 40.00+ 36.40= 95.90MPa",
         " σl4=0.08σcon=0.08× 455.00=  36.40MPa(中强度预应力钢丝)"},
    };
    for (const Case& c : cases) {
        reopen();
        in.JSS = c.JSS;
        in.KSC = c.KSC;
        in.PSI = c.PSI;
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(has(u8, c.firstBatch)) << c.JSS << " " << c.PSI;
        EXPECT_TRUE(has(u8, c.lossLine)) << c.JSS << " " << c.PSI;
    }
}

// Both release-stage edges past their limit at once (a rectangle
// prestressed on its axis, both in high compression), at the end and at
// mid-span: one failed item, with each edge's own line.
TEST_F(Zun101, BothEdgesOverTheirLimitsFailOnce) {
    in.IBB = 0; in.HFA = 0.0f; in.IBF = 0; in.HF = 0.0f;
    in.ARP = 2000.0f; in.APB = 2000.0f; in.AD = 80.0f; in.IAPB = 80;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(hasPrefix(u8, " 下边缘受压σcc="));
    EXPECT_TRUE(hasPrefix(u8, " 上边缘受压σcc="));
    EXPECT_EQ(std::count_if(u8.begin(), u8.end(),
                            [](const std::string& l) { return l.ends_with("不满足混凝土压应力要求") && l.find("边缘") != std::string::npos; }),
              4);
    const auto u9 = lines(9);
    EXPECT_TRUE(hasPrefix(u9, "下边缘受压：$\\sigma_{cc}="));
    EXPECT_TRUE(hasPrefix(u9, "上边缘受压：$\\sigma_{cc}="));
    // the release stage (sigma_pc, sigma'_pc and the edges), and with A'p
    // this large the capacity, short of M and of the cracking moment of the
    // precompression
    EXPECT_EQ(status(), "不满足要求：承载力、Mu≥Mcr、放张阶段；满足裂缝宽度(三级)要求；截面超筋(x>ξb×h0)");
}

// Without a top flange the second type gives the capacity of the
// rectangle. The first estimate is over the web (it divided by b'f = 0 and
// printed an infinite depth, which no report may show): for a rectangle it
// is the same depth as the second type's, (b'f - b)h'f being 0.
TEST_F(Zun101, RectangleTakesTheSecondTypePath) {
    in.IBB = 0; in.HFA = 0.0f; in.IBF = 0; in.HF = 0.0f;
    run();
    const auto u8 = lines(8);
    auto after = [&](const std::string& prefix) {
        for (const std::string& l : u8)
            if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
        return std::string("(none)");
    };
    const std::string first = after(" x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p)/(α1×fc×b\"f)=");
    EXPECT_EQ(first, after(" x=(Fpy×Ap+Fy×As-F\"y×A\"s+(σ\"p0-F\"py)A\"p-α1×fc×(b\"f-b)h\"f)/(α1×fc×b)="));
    EXPECT_EQ(first.find("Inf"), std::string::npos) << first;
    EXPECT_TRUE(has(u8, " 第二类T形截面，重求x！"));
    const auto u9 = lines(9);
    EXPECT_TRUE(hasPrefix(u9, "$I_0=\\frac{1}{12}\\times   0\\times  0.0^3"));
}

// With no steel at all nothing is a number, and no check passes on NaN.
TEST_F(Zun101, NoSteelFailsRatherThanPasses) {
    in.ARP = 0.0f; in.APB = 0.0f; in.AS = 0.0f; in.ASB = 0.0f; in.XMK = 0.0f; in.XMQ = 0.0f;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(has(u8, " Mu=      NaNkN·m"));
    EXPECT_TRUE(has(u8, " Mu＜M, 正截面承载力不满足要求！"));
    EXPECT_EQ(lines(9).back(), "\\end{document}");
}

TEST(Fdgamm101, PlasticityCoefficientBySection) {
    struct Case {
        int32_t IB, IBB, IBF, IH;
        float HF, gamma;
    };
    const Case cases[] = {
        {200, 0, 0, 600, 0.0f, 1.55f},       // rectangle
        {200, 600, 0, 1000, 0.0f, 1.50f},    // flange in compression
        {200, 600, 600, 1000, 100.0f, 1.35f},   // I, r = 3, t = 0.1, b'f <= bf
        {200, 1000, 600, 1000, 100.0f, 1.41f},  // b'f > bf: 1.35 + 0.15 x 400 / 1000
        {200, 600, 400, 1000, 100.0f, 1.45f},   // r = 2
        {200, 600, 600, 1000, 200.0f, 1.45f},   // t = 0.2
        {200, 0, 600, 1000, 100.0f, 1.40f},     // inverted T
        {200, 0, 600, 1000, 200.0f, 1.50f},
        // A flange as wide as the web is none: the rectangle, the T or the
        // inverted T of the other flange (the I's 1.35 and 1.45 before, and
        // the T's 1.50 for the rectangle). A narrower one is the flange 101
        // and 102 work.
        {200, 200, 0, 600, 100.0f, 1.55f},
        {200, 0, 200, 600, 100.0f, 1.55f},
        {200, 200, 200, 1000, 100.0f, 1.55f},
        {200, 199, 0, 600, 0.0f, 1.50f},
        {200, 201, 0, 600, 0.0f, 1.50f},
        {200, 200, 600, 1000, 100.0f, 1.40f},
        {200, 600, 200, 1000, 100.0f, 1.50f},
    };
    for (const Case& c : cases) {
        REAL g = 0.0f;
        const REAL hf = c.HF;
        FDGAMM(c.IB, c.IBB, c.IBF, c.IH, hf, g);
        EXPECT_FLOAT_EQ(g, c.gamma) << c.IBB << " " << c.IBF << " " << c.HF;
    }
    REAL g = 0.0f;
    const REAL hf = 0.0f;
    FDGAMM(200, -1, 0, 600, hf, g);
    EXPECT_TRUE(std::isnan(static_cast<double>(g)));
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010 7.2.3: kappa_cr = M_cr / M_k is taken as 1.0 above 1.0. The hand
// case with M_k = 800 kN.m cracks (sigma_ck = 800e6 / 44884168 = 17.82 >
// sigma_pcII + f_tk = 15.17 + 2.39 = 17.56) while M_cr = (15.17 + 1.2325 x
// 2.39) W_0 = 813.1 kN.m exceeds M_k; with kappa_cr = 1 the short-term
// stiffness is 0.85 E_c I_0 = 0.85 x 32500 x 1.8725038e10 = 517.28e12 N.mm2,
// whatever omega is. (M_k was 830 while sigma_pcII was 15.95, before the
// shrinkage loss took f'_cu.)
TEST_F(Zun101, CrackingMomentAboveTheServiceMomentCapsKappaAtOne) {
    in.XMK = 800.0f;
    run();
    const auto sheet = lines(9);
    bool capped = false, stiffness = false;
    for (const auto& l : sheet) {
        if (l.rfind(R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=)", 0) == 0)
            capped = l.find(R"(>1.0$,\ 取$\kappa_{cr}=1.0$\\[9pt])") != std::string::npos;
        if (l.rfind(R"($B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega}=)", 0) == 0)
            stiffness = l.find("{1.0000+(1-1.0000)") != std::string::npos &&
                        l.find("=5.17279\\times10^{14}") != std::string::npos;
    }
    EXPECT_TRUE(capped);
    EXPECT_TRUE(stiffness);
}

// A tensioned length of 0.5 m with 5 mm of slip loses 5 x 195000 / 500 =
// 1950 > sigma_con = 1395 at once: no prestress is left, and the checks that
// followed on it (with a "满足" among them) are not made.
TEST_F(Zun101, LossesReachingTheControlStressStop) {
    in.XLENG = 0.5f;
    in.XL = 0.5f;
    run();
    const auto u8 = lines(8);
    ASSERT_FALSE(u8.empty());
    EXPECT_TRUE(u8.back().starts_with(" σlI=")) << u8.back();
    EXPECT_NE(u8.back().find("预应力损失已达张拉控制应力，无有效预应力，不能计算！"), std::string::npos) << u8.back();
    EXPECT_EQ(status(), "σlI≥σcon，预应力损失已达张拉控制应力，无有效预应力，不能计算！");
    EXPECT_EQ(lines(9).back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// How many items the status line names as failed (0 when it says every
// item is met), or -1.
int failures(const std::string& status) {
    if (status.rfind("满足", 0) == 0) return 0;
    const std::string head = "不满足要求：";
    if (status.rfind(head, 0) != 0) return -1;
    const std::string items = status.substr(head.size(), status.find("；") - head.size());
    int n = 0;
    for (const char* item : {"承载力", "Mu≥Mcr", "裂缝宽度", "变形", "放张阶段"})
        if (items.find(item) != std::string::npos) ++n;
    return n;
}

// A number behind `prefix` on the brief report's line that starts with it.
double valueAfter(const std::vector<std::string>& u8, const std::string& prefix) {
    for (const std::string& l : u8)
        if (l.rfind(prefix, 0) == 0) return std::stod(l.substr(prefix.size()));
    return std::nan("");
}

// The sweep of A_p from `from` to `to` in 50 mm2 steps: M_u never falls.
class Zun101Sweep : public Zun101 {
protected:
    void capacityNeverFalls(float from, float to) {
        double last = 0.0;
        for (float ap = from; ap <= to; ap += 50.0f) {
            SCOPED_TRACE(ap);
            reopen();
            in.ARP = ap;
            run();
            const double mu = valueAfter(lines(8), " Mu=");
            EXPECT_GE(mu, last);
            last = mu;
        }
    }
};

// GB50010-2010 6.2.10: h0 runs to the resultant of the forces f_py A_p and
// f_y A_s. A pretensioned T beam: web 200 x 700, b'f 600, h'f 100, C50, A_p
// 493.5 at 60, A_s 763 at 35, A's 226 at 35, four top strands A'p 394.8 at
// 45 (its other inputs as below). a = (1320 x 493.5 x 60 + 360 x 763 x
// 35)/926100 = 52.58, h0 = 647.42 (655.18 to the areas' centroid). x =
// (651420 + 274680 - 81360 + 733.84 x 394.8)/(23.1 x 600) = 81.85 <= h'f;
// Mu = 13860 x 81.85 x (647.42 - 40.93) + 81360 x 612.42 - 289720 x 602.42
// = 563.33 kN.m; with the centroid's h0 it was 570.52 (570.54 -> 563.34):
// the difference is 7.76 x 926100.
TEST_F(Zun101, EffectiveDepthToTheResultantOfTheForces) {
    in.IB = 200; in.IH = 700; in.IBB = 600; in.HFA = 100.0f; in.IBF = 0; in.HF = 0.0f;
    in.ICS = 50; in.ARP = 493.5f; in.AD = 60.0f; in.AS = 763.0f; in.IA = 35; in.ASB = 226.0f; in.IAB = 35;
    in.APB = 394.8f; in.IAPB = 45; in.PSI = 0.7f; in.SCC = 0.75f; in.XL = 6.0f; in.XM = 500.0f;
    in.XMK = 300.0f; in.XMQ = 200.0f;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(has(u8, " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)=  52.6mm; h0=h-a=  647.4mm"));
    EXPECT_TRUE(has(u8, " x≤h\"f=100.0mm, 属于第一类T形截面"));
    EXPECT_TRUE(has(u8, " Mu=   563.33kN·m"));
    const auto u9 = lines(9);
    EXPECT_TRUE(has(u9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{ 1320.\times 493.50\times 60.0+ 360.\times  763.0\times 35}{ 1320.\times 493.50+ 360.\times  763.0}=  52.6mm$\\[9pt])"));
    EXPECT_TRUE(has(u9, R"($h_0=h-a= 700-  52.6=  647.4mm$\\[9pt])"));
}

// GB50010-2010 Table 3.4.3 (roof, floor and stair members): the deflection's
// limit by the span, with the row named in both reports. The
// hand-checked beam at 9 m: f_l - f_pl = 6.29 <= 9000/250 = 36.00. At 12 m
// with M_k 1000 kN.m f_l - f_pl = 41.34: above 12000/300 = 40 (it passed
// under l0/200 = 60); the deflection is a failed item.
TEST_F(Zun101, DeflectionLimitByTheSpan) {
    struct Case {
        float XL, XMK;
        const char *row, *verdict;
    };
    const Case cases[] = {
        {6.99f, 650.0f, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,l0<7m时取l0/200",
         // the terms with the places that give their difference: 11.315 -
         // 7.523 = 3.792, 3.79 (11.32 - 7.52 is 3.80)
         " fl-fpl=   3.79≤l0/200=  34.95mm,满足变形要求"},
        {7.0f, 650.0f, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,7m≤l0≤9m时取l0/250",
         " fl-fpl=   3.80≤l0/250=  28.00mm,满足变形要求"},
        {9.0f, 650.0f, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,7m≤l0≤9m时取l0/250",
         " fl-fpl=   6.29≤l0/250=  36.00mm,满足变形要求"},
        {9.01f, 650.0f, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,l0>9m时取l0/300",
         " fl-fpl=   6.30≤l0/300=  30.03mm,满足变形要求"},
        {12.0f, 1000.0f, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,l0>9m时取l0/300",
         " fl-fpl=  41.34>l0/300=  40.00mm,不满足变形要求！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.XL);
        reopen();
        in.XL = c.XL;
        in.XMK = c.XMK;
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(has(u8, c.row));
        EXPECT_TRUE(has(u8, c.verdict)) << lineWith(u8, " fl-fpl=");
    }
    const auto u9 = lines(9);
    EXPECT_TRUE(has(u9, R"(挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件，$l_0>9m$时取$l_0/300$\\[9pt])"));
    EXPECT_TRUE(has(u9, R"($f_l-f_{pl}> l_0/300= 12000./300=  40.00mm$不满足变形要求\\[9pt])"));
    // two items: the deflection and the release stage (its sigma_pc and
    // edges); the crack width passes
    EXPECT_EQ(failures(status()), 2);
}

// Past xi_b h0 both reports and the result line say the section is
// over-reinforced (超筋), and more tendons never lose capacity.
// A_p 1300: x = 294.6 <= xi_b h0 = 296.6, Mu 1182.22; A_p 1400: 1226.34 (the
// hand case above); A_p 2100: x = 452.1, sigma_p = 1133.7, sigma_s = 242
// (6.2.8), Mu 1406.79. With x = xi_b h0 it was 1193.94 at 1400 and 1163.37 at
// 2100: the larger loss of more tendons lowers sigma_p0 and with it xi_b.
TEST_F(Zun101Sweep, MoreTendonsNeverLoseCapacity) {
    struct Case { float ARP; bool over; double mu; };
    const Case cases[] = {{1300.0f, false, 1182.22}, {1400.0f, true, 1226.34}, {2100.0f, true, 1406.79}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ARP);
        reopen();
        in.ARP = c.ARP;
        run();
        const auto u8 = lines(8);
        EXPECT_NEAR(valueAfter(u8, " Mu="), c.mu, 0.005);
        EXPECT_EQ(hasPrefix(u8, " x>ξb×h0,截面超筋:按GB50010-2010第6.2.8条"), c.over);
        EXPECT_EQ(has(u8, " Mu≥M, 正截面承载力满足要求。(x>ξb×h0, 截面超筋)"), c.over);
        EXPECT_EQ(status().find("；截面超筋(x>ξb×h0)") != std::string::npos, c.over) << status();
    }
    capacityNeverFalls(200.0f, 4000.0f);
}

// Over-reinforced with a thick top flange (h'f 330): the balance may end
// within the flange though the estimate with yielding steel lay below it,
// and then Mu takes the first-type formula over b'f (A_p 2650: x = 318.4 <=
// 330). Across the three paths (first type, second type, second type ending
// in the flange) more tendons never lose capacity.
TEST_F(Zun101Sweep, OverReinforcedWithinAThickFlange) {
    in.HFA = 330.0f;
    in.ARP = 2650.0f;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(has(u8, " 第二类T形截面，重求x！"));
    EXPECT_TRUE(has(u8, " x≤h\"f=330.0mm, 按第一类T形截面计算Mu"));
    EXPECT_NEAR(valueAfter(u8, " Mu="), 2015.42, 0.005);
    capacityNeverFalls(1500.0f, 6000.0f);
}

// GB50010-2010 10.2.5 limits the precompression at each tendon level after
// the first losses to 0.5 f'_cu, f'_cu = beta f_cu: sigma_pc = 18.57 of the
// hand-checked beam meets 0.5 x 0.93 x 40 = 18.60 and fails 0.5 x 0.92 x 40
// = 18.40. The level of A'p is in 0.86 tension: the limit is of a
// compression, and it passed as "满足混凝土压应力要求"; it is named a tension,
// with no verdict of its own (the loss takes it as 0, the edges' tension is
// checked against f'_tk).
TEST_F(Zun101, PrecompressionAtTheTendonsInItsOwnSense) {
    struct Case {
        float SCC;
        const char *brief, *sheet;
    } cases[] = {
        {0.93f, " 受压σpc= 18.57MPa≤0.5βFcu=0.5×0.93× 40=18.60MPa,满足混凝土压应力要求(第10.2.5条)",
         R"(受压：$\sigma_{pc}= 18.57N/mm^2\leq 0.5\beta f_{cu}=0.5\times0.93\times 40=18.60N/mm^2$，满足混凝土压应力要求（GB50010-2010第10.2.5条）\\[9pt])"},
        {0.92f, " 受压σpc= 18.57MPa>0.5βFcu=0.5×0.92× 40=18.40MPa,不满足混凝土压应力要求(第10.2.5条)",
         R"(受压：$\sigma_{pc}= 18.57N/mm^2> 0.5\beta f_{cu}=0.5\times0.92\times 40=18.40N/mm^2$，不满足混凝土压应力要求（GB50010-2010第10.2.5条）\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SCC);
        reopen();
        in.SCC = c.SCC;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(has(u8, c.brief));
        EXPECT_TRUE(has(u9, c.sheet));
        EXPECT_TRUE(has(u8, " 受拉σ\"pc=  0.86MPa:拉应力不受0.5βFcu限制(第10.2.5条,计算损失时取0),"
                            "混凝土拉应力按截面边缘验算(第10.1.11条)"));
        EXPECT_TRUE(has(u9, R"(受拉：$\sigma^’_{pc}=  0.86N/mm^2$，拉应力不受$0.5\beta f_{cu}$限制（GB50010-2010第10.2.5条，计算损失时取0），混凝土拉应力按截面边缘验算（第10.1.11条）\\[9pt])"));
        EXPECT_EQ(countWith(u8, "满足混凝土应力要求") + countWith(u9, R"(\sigma^’_{pc}\leq)"), 0u);
    }
}

// GB50010-2010 6.2.10 takes moments of a compression zone above the tension
// steel. Tendons 1 mm below the top face (a_p 799 of h 800) with bars of the
// 235 grade (f_y 210) put the resultant at a = (1320 x 1400 x 799 + 210 x
// 452 x 40)/(1320 x 1400 + 210 x 452) = 761.92, h0 = 38.08; past xi_b h0 =
// 14.6 the steel takes the stresses of 6.2.8 at the depth, and at x = h0
// (xi 1) the balance is still short: sigma_p = 311.25/(0.3828 - 0.8) x 0.2 +
// 1008.75 = 859.6, sigma_s = -210 (held to -f'_y), concrete 19.1 x 600 x
// 38.08 = 436397 with 210 x 226 - 613.39 x 280 = -124289 of the top steel
// against 859.6 x 1400 - 210 x 452 = 1108520: x lies past h0 (78.2), the
// resultant within the compression zone, and the section cannot be worked.
// It printed "Mu= -0.42kN·m" and "正截面承载力不满足要求". Tendons above the
// top bars (a_p 790, a'_s 35) with A's 6000 and no As take 6.2.14 (x < 2a'),
// whose arm h - a_p - a'_s = -25 gives M_u = 1320 x 1400 x (-25) + 718.10 x
// 280 x 5 = -45.19 kN.m: no capacity either. Neither gets a verdict, nor a
// check of 10.1.17, and the result line names why.
TEST_F(Zun101, CapacityOutsideTheClauseGetsNoVerdict) {
    struct Case {
        const char* what;
        float AD, AS, ASB;
        int32_t ISS;
        const char* reason;   // the brief's line that says why
        const char* result;   // the start of the result line
    } cases[] = {
        {"zone past the tendons", 799.0f, 452.0f, 226.0f, 235,
         " x=   78.2mm≥h0=   38.1mm,受拉钢筋合力点位于受压区内,不能按GB50010-2010第6.2.10条计算正截面承载力",
         "正截面承载力不能计算(x≥h0)；不满足要求："},
        {"arm about A's negative", 790.0f, 0.0f, 6000.0f, 400, " Mu≤0:截面不能承受弯矩M,正截面承载力不能计算",
         "正截面承载力不能计算(Mu≤0)；不满足要求："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        in.AD = c.AD;
        in.AS = c.AS;
        in.ASB = c.ASB;
        in.ISS = c.ISS;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(has(u8, c.reason));
        EXPECT_TRUE(status().starts_with(c.result)) << status();
        EXPECT_EQ(status().find("承载力、"), std::string::npos) << status();
        EXPECT_EQ(status().find("截面超筋"), std::string::npos) << status();
        EXPECT_EQ(u8.back(), " " + status());
        EXPECT_FALSE(hasPrefix(u8, " Mu＜M") || hasPrefix(u8, " Mu≥M"));
        EXPECT_FALSE(hasPrefix(u8, " Mcr="));
        EXPECT_TRUE(has(u8, " 正截面承载力不能计算,不作Mu≥Mcr验算"));
        EXPECT_EQ(countWith(u9, R"(正截面承载力不能计算，不作$M_u\geq M_{cr}$验算)"), 1u);
        EXPECT_EQ(countWith(u9, R"($M_u<M$)") + countWith(u9, R"($M_u\geq M$)"), 0u);
    }
}

// The limit of 6.2.10 itself, x < h0, on both sides: the hand-checked beam
// with HPB235 bars (f_y 210) and its tendons raised to a_p 716.0 works x =
// 116.8 < h0 = 117.0 (over-reinforced, 6.2.8) and a capacity of 68.65
// kN.m, short of M, with 10.1.17 checked; at a_p 716.5 the balance ends at
// x = 116.6, past h0 = 116.5 by 0.1 %, and no capacity is worked (a limit
// of 1.05 h0 would have worked one).
TEST_F(Zun101, CapacityUpToTheEffectiveDepth) {
    struct Case {
        float AD;
        const char* line;     // the brief's line of the capacity or of why there is none
        const char* result;   // the start of the result line
        bool worked;
    } cases[] = {
        {716.0f, " Mu=    68.65kN·m", "不满足要求：", true},
        {716.5f, " x=  116.6mm≥h0=  116.5mm,受拉钢筋合力点位于受压区内,不能按GB50010-2010第6.2.10条计算正截面承载力",
         "正截面承载力不能计算(x≥h0)；不满足要求：", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AD);
        reopen();
        in.AD = c.AD;
        in.ISS = 235;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(has(u8, c.line)) << c.line;
        EXPECT_TRUE(status().starts_with(c.result)) << status();
        EXPECT_EQ(has(u8, " Mu＜M, 正截面承载力不满足要求！(x>ξb×h0, 截面超筋)"), c.worked);
        EXPECT_EQ(hasPrefix(u8, " Mcr="), c.worked);
        EXPECT_EQ(has(u8, " 正截面承载力不能计算,不作Mu≥Mcr验算"), !c.worked);
        EXPECT_EQ(has(u9, R"($x=  116.6mm\geq h_0=  116.5mm$，受拉钢筋合力点位于受压区内，不能按GB50010-2010第6.2.10条计算正截面承载力\\[5pt])"),
                  !c.worked);
    }
}

// a_p swept from 60 to the top face, on the I beam and on a rectangle: the
// capacity never rises as the tendons move up, is never negative where it
// is stated, and once it fails (or the section cannot be worked) it never
// passes again.
TEST_F(Zun101, TendonsRaisedTowardTheTopNeverGainCapacity) {
    for (bool rectangle : {false, true}) {
        double last = 1.0e30;
        bool failed = false;
        for (float ad = 60.0f; ad < 800.0f; ad += (ad < 700.0f ? 40.0f : 9.0f)) {
            SCOPED_TRACE(testing::Message() << (rectangle ? "rectangle " : "I beam ") << ad);
            reopen();
            if (rectangle) in.IBB = in.IBF = 0, in.HFA = in.HF = 0.0f;
            in.AD = ad;
            run();
            const auto u8 = lines(8);
            lines(9);
            const bool passes = hasPrefix(u8, " Mu≥M, 正截面承载力满足要求。");
            const bool stated = passes || hasPrefix(u8, " Mu＜M, 正截面承载力不满足要求！");
            EXPECT_EQ(stated, !status().starts_with("正截面承载力不能计算")) << status();
            if (stated) {
                const double mu = valueAfter(u8, " Mu=");
                EXPECT_GT(mu, 0.0);
                EXPECT_LE(mu, last + 0.005);
                last = mu;
            }
            EXPECT_FALSE(failed && passes);
            failed = failed || !passes;
        }
        EXPECT_TRUE(failed);
    }
}

// The crack width of the hand-checked beam as M_k grows (GB50010-2010
// 7.1.4-10/-11, 7.1.2): it never falls, and past f_py the steel stress is no
// service state: the check fails (counted) without a width. M_k 3000: e =
// 142.02 + 3000e6/1703290 = 1903.32, z = [0.87 - 0.08134 x (744.88/
// 1903.32)^2] x 744.88 = 638.77, sigma_sk = 1703290 x 1264.55/(1852 x 638.77)
// = 1820.71 > 1320 (1811.76 with e_p = 135.62).
TEST_F(Zun101, CrackWidthNeverFallsAsTheMomentGrows) {
    double lastW = 0.0;
    for (float mk = 650.0f; mk <= 2400.0f; mk += 25.0f) {
        SCOPED_TRACE(mk);
        reopen();
        in.XMK = mk;
        run();
        const auto u8 = lines(8);
        for (const std::string& l : u8)
            if (l.rfind(" =1.5×", 0) == 0) {
                const double w = std::stod(l.substr(l.rfind('=') + 1));
                EXPECT_GE(w, lastW);
                lastW = w;
            }
    }
    EXPECT_GT(lastW, 0.2);
    reopen();
    in.XMK = 3000.0f;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(has(u8, " σsk= 1820.71>Fpy=1320.MPa,荷载标准组合下钢筋应力已超过其强度设计值,不处于正常使用状态,裂缝宽度不满足要求！"));
    EXPECT_FALSE(hasPrefix(u8, " =1.5×"));
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 7.2.4 in the cracked member's stiffness: gamma = (0.7 +
// 120/h) gamma_m with h taken within 400..1600 mm, both reports showing the
// depth taken. T web 150 x 300, b'f 500 x 60, A_p 139 at 40 (strand 1720,
// E_p 195000, psi 0.70, ordinary relaxation), A_s 402 at 30, C40, l0 6 m,
// M_k 50.4, M_q 37.8 kN.m; it cracks (sigma_ck 14.97 against sigma_pcII
// 4.88 + f_tk 2.39). gamma_m = 1.50 (flange in compression).
//   h = 300 < 400, taken as 400: gamma = (0.7 + 0.3) x 1.50 = 1.50; M_cr =
//   (4.88 + 1.50 x 2.39) x 3366874 = 28.50 kN.m, kappa_cr = 0.5655, omega =
//   1 + 0.21/(6.00 x 0.01349) - 0.7 = 2.8945, B_s = 0.85 x 32500 x
//   612956800/(0.5655 + 0.4345 x 2.8945) = 9.288e12, B = 50.4/88.2 B_s =
//   5.307e12, f_l = 5 x 50.4e6 x 6000^2/(48 B) = 35.61, f_pl = 5.47:
//   f_l - f_pl = 30.15 > 6000/200 = 30.00, fails.
//   With h itself: gamma 1.65, M_cr 29.70, B_s 9.523e12, f_l 34.73 and
//   29.26 <= 30.00 passed.
TEST_F(Zun101, PlasticityCoefficientOfAShallowSectionTakesH400) {
    in.IB = 150; in.IH = 300; in.IBB = 500; in.HFA = 60.0f; in.IBF = 0; in.HF = 0.0f;
    in.ARP = 139.0f; in.AD = 40.0f; in.APB = 0.0f; in.AS = 402.0f; in.IA = 30; in.ASB = 0.0f; in.IAB = 10;
    in.IAPB = 80; in.JSS = 1720; in.KSC = 0; in.PSI = 0.7f; in.SCC = 1.0f; in.DEQ = 16.0f;
    in.XL = 6.0f; in.XM = 70.0f; in.XMK = 50.4f; in.XMQ = 37.8f;
    run();
    const auto u8 = lines(8);
    for (const char* l : {" σck-σpcII>Ftk= 2.39MPa,不满足二级抗裂要求",
                          " γ=(0.7+120/h)γm=(0.7+120/ 400)× 1.50= 1.50(h= 300mm< 400mm,取h= 400mm,GB50010-2010第7.2.4条); Mcr=   28.50kN·m",
                          " fl-fpl=  30.15>l0/200=  30.00mm,不满足变形要求！"})
        EXPECT_TRUE(has(u8, l)) << l;
    const auto u9 = lines(9);
    for (const char* l : {
             R"($h= 300mm< 400mm$，取$h= 400mm$（GB50010-2010第7.2.4条）\\[9pt])",
             R"($\gamma=(0.7+120/h)\gamma_m =(0.7+120/ 400)\times 1.50=1.5000$\\[9pt])",
             // (4.8792 + 1.5000 x 2.39) x 3.3669e6 = 28.498e6, W_0 as the 10.1.17
             // chapter prints the same M_cr (it read 3366874. here)
             R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})W_0=(  4.8792+1.5000\times 2.39)\times3.3669\times10^{6}=    28.50kN\bullet m$\\[9pt])",
             // M_cr and kappa with the places B_s is redone from, M_cr with
             // those kappa is (28.498 / 50.40 gave 0.56544)
             R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=\frac{  28.4979}{  50.40}= 0.56543$\\[9pt])",
             R"($f_l-f_{pl}=  35.62-   5.47=  30.15mm$\\[9pt])",
             R"($f_l-f_{pl}> l_0/200=  6000./200=  30.00mm$不满足变形要求\\[9pt])",
         })
        EXPECT_TRUE(has(u9, l)) << l;
}

// The depth swept across both bounds of 7.2.4 on a cracked rectangle (b 200,
// A_p 300 at 40, A_s 300 at 40, M_k = h^2/1000 kN.m, about 30 N/mm2 at the
// tension face): the gamma each report states against the clause worked
// here, (0.7 + 120/h') 1.55 with h' = min(max(h, 400), 1600), and the line
// that says h was replaced only where it was.
TEST_F(Zun101, PlasticityCoefficientSweptAcrossTheDepthBounds) {
    const auto number = [](const std::string& l, const std::string& after) {
        return std::stod(l.substr(l.rfind(after) + after.size()));
    };
    for (const int32_t h : {250, 300, 399, 400, 401, 600, 1000, 1599, 1600, 1601, 2000, 2400}) {
        SCOPED_TRACE(h);
        reopen();
        in.IB = 200; in.IH = h; in.IBB = 0; in.HFA = 0.0f; in.IBF = 0; in.HF = 0.0f;
        in.ARP = 300.0f; in.AD = 40.0f; in.APB = 0.0f; in.AS = 300.0f; in.IA = 40; in.ASB = 0.0f;
        in.XMK = float(h) * float(h) / 1000.0f; in.XM = in.XMK; in.XMQ = 0.75f * in.XMK;
        run();
        const auto u8 = lines(8);
        const auto u9 = lines(9);
        ASSERT_TRUE(has(u8, " σck-σpcII>Ftk= 2.39MPa,不满足二级抗裂要求"));
        const double taken = std::min(std::max(double(h), 400.0), 1600.0);
        const double gamma = (0.7 + 120.0 / taken) * 1.55;
        std::string gammaLine, sheetLine;
        for (const std::string& l : u8)
            if (l.starts_with(" γ=")) gammaLine = l;
        for (const std::string& l : u9)
            if (l.starts_with(R"($\gamma=(0.7+120/h))")) sheetLine = l;
        ASSERT_FALSE(gammaLine.empty());
        ASSERT_FALSE(sheetLine.empty());
        const std::string head = gammaLine.substr(0, gammaLine.find(taken != h ? "(h=" : ";"));
        EXPECT_NEAR(number(head, "="), gamma, 0.005) << gammaLine;
        EXPECT_EQ(std::stoi(gammaLine.substr(gammaLine.rfind("120/") + 4)), int(taken)) << gammaLine;
        EXPECT_NE(sheetLine.find("(0.7+120/" + std::string(taken < 1000 ? " " : "") + std::to_string(int(taken)) + ")"),
                  std::string::npos) << sheetLine;
        EXPECT_EQ(gammaLine.find("GB50010-2010第7.2.4条") != std::string::npos, taken != h) << gammaLine;
        EXPECT_EQ(hasPrefix(u9, "$h="), taken != h);
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 7.1.4-10 and -11 worked here from the inputs, in double
// precision, for the T beam of the plasticity test (web 150 x 300, b'f 500 x
// 60, A_p 139 at a_p 40, strand 1720 at psi 0.70 with ordinary relaxation,
// l 50 m, a 5 mm, dt 20, beta 1, C40, E_p 195000, no top steel, c_s 25, d_eq
// 16, M_k 50.4 kN.m) with A_s at a_s: the transformed section, the losses of
// GB50010 10.2 as the calculation takes them, N_p0II and its eccentricity,
// then e_p = y_ps - e_p0II with y_ps = y0 - a to the resultant of A_p and A_s
// by area (the point h0 is measured to), e, z, sigma_sk and w_max.
struct TBeamCrack {
    double Np0 = 0.0, ep = 0.0, sigma = 0.0, w = 0.0;
    TBeamCrack(double As, double as) {
        const double Ap = 139.0, ap = 40.0, b = 150.0, h = 300.0, bfp = 500.0, hfp = 60.0, aE = 6.0;
        const double hb = h - hfp;
        const double A0 = bfp * hfp + b * hb + (aE - 1.0) * (Ap + As);
        const double y0 = (bfp * hfp * (h - hfp / 2.0) + b * hb * hb / 2.0 + (aE - 1.0) * (Ap * ap + As * as)) / A0;
        const double I0 = bfp * hfp * hfp * hfp / 12.0 + bfp * hfp * (h - hfp / 2.0 - y0) * (h - hfp / 2.0 - y0) +
                          b * hb * hb * hb / 12.0 + b * hb * (hb / 2.0 - y0) * (hb / 2.0 - y0) +
                          (aE - 1.0) * (Ap * (y0 - ap) * (y0 - ap) + As * (y0 - as) * (y0 - as));
        const double scon = 0.7 * 1720.0;
        const double slI = 5.0 * 195000.0 / 50000.0 + 40.0 + 0.4 * (0.7 - 0.5) * scon;
        const double NpI = (scon - slI) * Ap, yp = y0 - ap;
        const double spc = NpI / A0 + NpI * yp * yp / I0;
        const double sl5 = (60.0 + 340.0 * std::max(spc, 0.0) / 40.0) / (1.0 + 15.0 * (Ap + As) / A0);
        const double sl = std::max(slI + sl5, 100.0);
        Np0 = (scon - sl) * Ap - sl5 * As;
        if (!(Np0 > 0.0)) return;
        const double ep0 = ((scon - sl) * Ap * yp - sl5 * As * (y0 - as)) / Np0;
        const double a = (Ap * ap + As * as) / (Ap + As), h0 = h - a;
        ep = y0 - a - ep0;
        const double e = ep + 50.4e6 / Np0;
        const double gf = (bfp - b) * std::min(hfp, 0.2 * h0) / (b * h0);
        const double eUsed = std::max(e, h0 * std::sqrt(0.36 * (1.0 - gf) / 0.87));
        const double z = std::min((0.87 - 0.12 * (1.0 - gf) * (h0 / eUsed) * (h0 / eUsed)) * h0, 0.87 * h0);
        sigma = Np0 * (eUsed - z) / ((Ap + As) * z);
        const double rte = std::max((Ap + As) / (0.5 * b * h), 0.01);
        const double psi = std::min(std::max(1.1 - 0.65 * 2.39 / (rte * sigma), 0.2), 1.0);
        w = 1.5 * psi * sigma * (1.9 * 25.0 + 0.08 * 16.0 / rte) / 195000.0;
    }
};

class Zun101TBeam : public Zun101 {
protected:
    void tBeam(float As, int32_t as) {
        in.IB = 150; in.IH = 300; in.IBB = 500; in.HFA = 60.0f; in.IBF = 0; in.HF = 0.0f;
        in.ARP = 139.0f; in.AD = 40.0f; in.APB = 0.0f; in.AS = As; in.IA = as; in.ASB = 0.0f; in.IAB = 10;
        in.IAPB = 80; in.JSS = 1720; in.KSC = 0; in.PSI = 0.7f; in.SCC = 1.0f; in.DEQ = 16.0f;
        in.XL = 6.0f; in.XM = 70.0f; in.XMK = 50.4f; in.XMQ = 37.8f;
    }
    // The figure a brief line states behind `prefix`, before `before`
    // (after the line's last "=" there); NaN without such a line.
    static double stated(const std::vector<std::string>& u8, const std::string& prefix, const std::string& before) {
        for (const std::string& l : u8) {
            if (l.rfind(prefix, 0) != 0) continue;
            const std::string head = before.empty() ? l : l.substr(0, l.find(before));
            return std::stod(head.substr(head.rfind('=') + 1));
        }
        return std::nan("");
    }
    static double epOf(const std::vector<std::string>& u8) { return stated(u8, " ep=y0-a-ep0II=", "mm("); }
    static double sigmaOf(const std::vector<std::string>& u8) { return valueAfter(u8, " σs1k="); }
    static double widthOf(const std::vector<std::string>& u8) { return stated(u8, " =1.5×", "mm"); }
};

// The result line names the crack control by the grade it was worked at
// where other items fail too (it said "不满足要求：变形" and named no grade):
// the cracked T beam's width (三级) beside a failed deflection, no "满足" of
// it where the width itself fails, and the passed line as it was.
TEST_F(Zun101TBeam, FailingVerdictNamesTheCrackControlWorked) {
    struct Case {
        float XMK, XL;
        const char *result, *sheet;
    } cases[] = {
        {50.4f, 6.0f, "不满足要求：变形；满足裂缝宽度(三级)要求", "不满足要求：变形；满足裂缝宽度(三级)要求"},
        {65.0f, 6.0f, "不满足要求：裂缝宽度(三级)、变形", "不满足要求：裂缝宽度(三级)、变形"},
        {50.4f, 4.0f, "满足承载力、Mu≥Mcr、裂缝宽度(三级)、变形和放张阶段要求",
         R"(满足承载力、$M_u\geq M_{cr}$、裂缝宽度(三级)、变形和放张阶段要求)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.XMK);
        reopen();
        tBeam(402.0f, 30);
        in.XMK = c.XMK;
        in.XL = c.XL;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_EQ(status(), c.result);
        EXPECT_EQ(u8.back(), std::string(" ") + c.result);
        EXPECT_EQ(u9.at(u9.size() - 2), std::string(R"(\indent\heiti【结论】\songti)") + c.sheet + R"(\\[9pt])");
    }
}

const char* const kNoPrecompression = " Np0II≤0，普通钢筋的收缩徐变压力已超过预应力，公式(7.1.4-10)不适用，不能计算！";

// GB50010-2010 7.1.4-11, e_p = y_ps - e_p0II, by number (the working above,
// and by hand for the first). A_s 402 at 30: y0 = 12508100/68705 = 182.06,
// N_p0II = (1204 - 262.07) x 139 - 106.25 x 402 = 88217, e_p0II = 12104605/
// 88217 = 137.21, a = (139 x 40 + 402 x 30)/541 = 32.57, h0 = 267.43: e_p =
// 182.06 - 32.57 - 137.21 = 12.27 mm, e = 12.27 + 50.4e6/88217 = 583.59,
// gamma'_f = 350 x 53.49/(150 x 267.43) = 0.4667, z = [0.87 - 0.064 x
// (267.43/583.59)^2] x 267.43 = 229.07, sigma_sk = 88217 x 354.52/(541 x
// 229.07) = 252.36, psi = 1.1 - 0.65 x 2.39/(0.024044 x 252.36) = 0.8440,
// w = 1.5 x 0.8440 x 252.36 x (47.5 + 53.23)/195000 = 0.1650 mm. The
// resultant weighted by the prestress forces is N_p0II's own point without
// top steel: e_p came out 0.00, sigma_sk 243.90, w 0.1578. With the bars
// level with the tendons e_p is 0 either way; above them it turns negative
// (N_p0II below the resultant); without bars it is 0. A_s 2000 leaves
// N_p0II = 131.46 x 139 - 71.56 x 2000 = -7360 N: 7.1.4-10 does not apply,
// and the crack check fails without a width (its e_min clamp made a stress
// near 0 of the negative force: 0.65 N/mm2 and w 0.0001).
TEST_F(Zun101TBeam, TensionSteelEccentricityByNumber) {
    struct Case {
        const char* name;
        float As;
        int32_t as;
        const char* ep;      // the brief line of e_p, or the line said instead
        const char* sigma;   // the brief line of sigma_sk, or nullptr
        const char* width;   // the brief line of w_max, or the line said instead
        int fails;
    };
    const Case cases[] = {
        // the deflection fails here alone (30.15 > 30.00)
        // e_p's terms with the places that give it (182.06 - 32.57 - 137.21
        // is 12.28 where e_p is 12.272; 182.055 - 32.569 - 137.214 = 12.272
        // gives 12.27)
        {"bars below the tendons", 402.0f, 30,
         " ep=y0-a-ep0II= 182.055-  32.569- 137.214=  12.27mm(a:Ap与As合力点至底边,h0=h-a= 267.43mm)",
         " σs1k=   252.36MPa; ψ=   0.8440",
         " =1.5×   0.8440×    252.4×(1.9× 25+0.08×16.00/0.02404)/195000.=      0.1650mm", 1},
        {"bars level with the tendons", 402.0f, 40,
         " ep=y0-a-ep0II= 182.35-  40.00- 142.35=   0.00mm(a:Ap与As合力点至底边,h0=h-a= 260.00mm)",
         " σs1k=   255.63MPa; ψ=   0.8473",
         " =1.5×   0.8473×    255.6×(1.9× 25+0.08×16.00/0.02404)/195000.=      0.1678mm", 0},
        {"bars above the tendons", 402.0f, 50,
         " ep=y0-a-ep0II= 182.64-  47.43- 147.56= -12.35mm(a:Ap与As合力点至底边,h0=h-a= 252.57mm)",
         " σs1k=   259.04MPa; ψ=   0.8506",
         " =1.5×   0.8506×    259.0×(1.9× 25+0.08×16.00/0.02404)/195000.=      0.1707mm", 0},
        // rho_te 0.00618 raised to 0.01; w 0.8750 > 0.2 fails, with the
        // deflection and the capacity
        {"no bars", 0.0f, 30,
         " ep=y0-a-ep0II= 186.64-  40.00- 146.64=   0.00mm(a:Ap与As合力点至底边,h0=h-a= 260.00mm)",
         " σs1k=   730.43MPa; ψ=   0.8873",
         " =1.5×   0.8873×    730.4×(1.9× 25+0.08×16.00/0.01000)/195000.=      0.8750mm", 3},
        // e_p0II = -1.17262e6/1310.35 = -894.89 above the centroid, printed
        // in brackets
        {"N_p0II barely positive", 1800.0f, 30,
         " ep=y0-a-ep0II= 168.01-  30.72-(-894.89)=1032.18mm(a:Ap与As合力点至底边,h0=h-a= 269.28mm)",
         " σs1k=   113.25MPa; ψ=   0.9408",
         " =1.5×   0.9408×    113.3×(1.9× 25+0.08×16.00/0.08618)/195000.=      0.0511mm", 0},
        {"N_p0II negative", 2000.0f, 30, kNoPrecompression, nullptr, " 裂缝宽度不能确定,按不满足要求计", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        tBeam(c.As, c.as);
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(has(u8, c.ep)) << c.ep;
        if (c.sigma) {
            EXPECT_TRUE(has(u8, c.sigma)) << c.sigma;
        } else {
            EXPECT_FALSE(hasPrefix(u8, " σs1k="));
            EXPECT_FALSE(hasPrefix(u8, " ep="));
        }
        EXPECT_TRUE(has(u8, c.width)) << c.width;
        EXPECT_EQ(failures(status()), c.fails) << status();
        const auto u9 = lines(9);
        EXPECT_EQ(u9.back(), R"(\end{document})");
        if (!c.sigma) {
            EXPECT_TRUE(has(u9, R"($N_{p0II}\leq 0$，普通钢筋的收缩徐变压力已超过预应力，公式(7.1.4-10)不适用，不能计算！\\[9pt])"));
            EXPECT_FALSE(hasPrefix(u9, R"($e_{p0II}=)"));
        }
    }
    // The first case's sheet, substituted.
    reopen();
    tBeam(402.0f, 30);
    run();
    lines(8);
    const auto u9 = lines(9);
    for (const char* l : {
             // a as e_p's line takes it, h_0 as gamma'_f's and z's take it (a
             // 32.57 stood beside e_p's 32.569, h_0 267.43 beside gamma'_f's
             // 267.4)
             R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=\frac{ 139.00\times 40.0+  402.0\times 30}{ 139.00+  402.0}=  32.569mm,\ h_0=h-a= 300-  32.569= 267.431mm$\\[9pt])",
             R"($\gamma^’_f=\frac{(b^’_f-b)h^’_f}{bh_0}=\frac{( 500- 150)\times   53.5}{   150\times 267.431}= 0.467$\\[9pt])",
             R"(\indent$=[0.87-0.12\times(1-0.467)\times(\frac{ 267.431}{ 583.59})^2]\times 267.431=   229.1mm$\\[9pt])",
             R"($e_p=y_{ps}-e_{p0II}=y_0-a-e_{p0II}= 182.055-  32.569- 137.214=  12.27mm$\\[9pt])",
             R"($e=e_p+\frac{M_k}{N_{p0II}}=  12.27+\frac{  50.40\times10^6}{      88217.}= 583.59mm$\\[9pt])",
             R"($\sigma_{sk}=\frac{M_k-N_{p0II}(z-e_p)}{(A_p+A_s)z}=\frac{N_{p0II}(e-z)}{(A_p+A_s)z}=\frac{   88217.\times( 583.59- 229.07)}{( 139.00+  402.0)\times 229.07}= 252.4N/mm^2$\\[9pt])",
         })
        EXPECT_TRUE(has(u9, l)) << l;
}

// The crack width's lines take a and h_0 as the resultant's line prints them
// (the checker reads h_0 off that line): e_p's a, and the h_0 of gamma'_f,
// e_min and z (z's line took h_0 744.9 beside the 744.88 printed, e_p's a
// 32.569 beside 32.57). The T beam; a rectangle e_p's terms take to three
// places; a rectangle whose stress is taken at e_min; the I beam cracked.
TEST_F(Zun101TBeam, WidthLinesTakeAAndH0AsTheResultantLinePrintsThem) {
    const std::vector<InputCase<In>> cases = {
        {"the T beam", [](In&) {}},
        {"a rectangle, e_p to three places", [](In& v) {
             v.IB = 200; v.IH = 750; v.IBB = 0; v.HFA = 0.0f; v.AD = 83.0f; v.IAPB = 42; v.IA = 31; v.IAB = 37;
             v.ICS = 35; v.ISS = 335; v.JSS = 1230; v.NA = 1; v.IT = 10; v.ARP = 1530.13f; v.APB = 288.7f;
             v.AS = 401.3f; v.SCC = 0.9f; v.DEQ = 14.25f; v.EP = 205000.0f; v.PSI = 0.8f; v.XL = 12.75f;
             v.XLENG = 13.25f; v.XM = 697.429f; v.XMK = 495.74f; v.XMQ = 449.6f;
         }},
        {"a rectangle taken at e_min", [](In& v) {
             v.IB = 200; v.IH = 300; v.IBB = 0; v.HFA = 0.0f; v.AD = 84.5f; v.IAPB = 42; v.IA = 31; v.IAB = 40;
             v.ICS = 30; v.ISS = 500; v.JSS = 1720; v.NA = 1; v.IT = 10; v.ARP = 1259.43f; v.AS = 1680.6f;
             v.SCC = 0.75f; v.DEQ = 25.0f; v.EP = 205000.0f; v.PSI = 0.75f; v.XL = 10.0f; v.XLENG = 10.5f;
             v.XM = 73.412f; v.XMK = 53.24f; v.XMQ = 27.15f;
         }},
        {"the I beam, cracked", [](In& v) {
             v = In{};
             v.ARP = 900.0f; v.AS = 330.0f;
         }},
    };
    tBeam(402.0f, 30);
    const In base = in;
    bool eMin = false;
    for (const InputCase<In>& c : cases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        reopen();
        run();
        lines(8);
        const auto u9 = lines(9);
        const std::string al = lineWith(u9, R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=)");
        const auto h = printedNumbers(al, "h_0=h-a=");   // h, a, h0
        ASSERT_EQ(h.size(), 3u) << al;
        EXPECT_EQ(printedNumbers(al, R"({A_p+A_s}=\frac{)").at(6).value, h[1].value) << al;
        expectSumGives(h[0].value - h[1].value, h[2].value, h[2].places, al);
        EXPECT_EQ(h[1].places, h[2].places) << al;
        // y_0, a, e_p0II, e_p
        const std::string ep = lineWith(u9, R"($e_p=y_{ps}-e_{p0II}=)");
        EXPECT_EQ(printedNumbers(ep, "-a-e_{p0II}=").at(1).value, h[1].value) << ep;
        // z: 0.87, 0.12, 1, gamma'_f, h0, e, 2, h0, z
        const std::string z = lineWith(u9, R"(\indent$=[0.87-0.12\times(1-)");
        const auto zn = printedNumbers(z, R"(\indent$=[)");
        ASSERT_EQ(zn.size(), 9u) << z;
        EXPECT_EQ(zn[4].value, h[2].value) << z;
        EXPECT_EQ(zn[7].value, h[2].value) << z;
        const std::string g = lineWith(u9, R"($\gamma^’_f=\frac{(b^’_f-b)h^’_f}{bh_0}=\frac{()");
        if (!g.empty()) {
            EXPECT_EQ(printedNumbers(g, R"({bh_0}=\frac{()").at(4).value, h[2].value) << g;
        }
        const std::string e = lineWith(u9, R"($e<e_{min}=)");
        if (!e.empty()) {
            eMin = true;
            EXPECT_EQ(printedNumbers(e, "/0.87}=").at(0).value, h[2].value) << e;
        }
    }
    EXPECT_TRUE(eMin);
}

// The bars swept against the working above (GB50010-2010 7.1.4-11): A_s
// from 0 up with A_p fixed, where more steel never raises the crack width
// and, once the bars' shrinkage force has used up the prestress (N_p0II <=
// 0), the check says so rather than giving a width; and a_s moved across
// a_p, where e_p changes sign at a_p with nothing jumping.
TEST_F(Zun101TBeam, CrackWidthSweptOverTheBarsAgainstTheClause) {
    double lastW = 1.0e9;
    bool refused = false;
    for (float As = 0.0f; As <= 2400.0f; As += 50.0f) {
        SCOPED_TRACE(As);
        reopen();
        tBeam(As, 30);
        run();
        const auto u8 = lines(8);
        lines(9);
        const TBeamCrack work(As, 30.0);
        if (std::fabs(work.Np0) < 200.0) continue;   // the printed figures cannot tell the side
        if (work.Np0 < 0.0) {
            EXPECT_TRUE(has(u8, kNoPrecompression));
            EXPECT_TRUE(has(u8, " 裂缝宽度不能确定,按不满足要求计"));
            refused = true;
            continue;
        }
        EXPECT_FALSE(refused) << "a width again past the bars that used up the prestress";
        EXPECT_NEAR(epOf(u8), work.ep, 0.006);
        EXPECT_NEAR(sigmaOf(u8), work.sigma, 0.006 + 1.0e-4 * work.sigma);
        EXPECT_NEAR(widthOf(u8), work.w, 0.00006);
        EXPECT_LE(widthOf(u8), lastW);
        lastW = widthOf(u8);
    }
    EXPECT_TRUE(refused);

    double lastEp = 1.0e9;
    for (int32_t as = 20; as <= 70; as += 2) {
        SCOPED_TRACE(as);
        reopen();
        tBeam(402.0f, as);
        run();
        const auto u8 = lines(8);
        lines(9);
        const TBeamCrack work(402.0, as);
        EXPECT_NEAR(epOf(u8), work.ep, 0.006);
        EXPECT_NEAR(sigmaOf(u8), work.sigma, 0.006 + 1.0e-4 * work.sigma);
        EXPECT_NEAR(widthOf(u8), work.w, 0.00006);
        EXPECT_EQ(epOf(u8) > 0.005, as < 40) << epOf(u8);
        EXPECT_LT(epOf(u8), lastEp);   // the resultant climbs with the bars
        lastEp = epOf(u8);
    }
}

// The hand-checked I beam under M_k 1100 (top tendons and bars as well):
// A_s from 0 up, and A_p, never raise the crack width (GB50010-2010
// 7.1.4-11 with e_p to the resultant of A_p and A_s); past A_p 2100 the
// section no longer cracks and states no width.
TEST_F(Zun101TBeam, MoreSteelNeverRaisesTheWidthWithTopSteel) {
    const auto width = [&](float Ap, float As) {
        reopen();
        in = In{};
        in.XMK = 1100.0f;
        in.ARP = Ap;
        in.AS = As;
        run();
        const auto u8 = lines(8);
        lines(9);
        EXPECT_FALSE(has(u8, kNoPrecompression));
        return widthOf(u8);
    };
    double last = 1.0e9;
    for (float As = 0.0f; As <= 4000.0f; As += 200.0f) {
        SCOPED_TRACE(As);
        const double w = width(1400.0f, As);
        ASSERT_FALSE(std::isnan(w));
        EXPECT_LE(w, last);
        last = w;
    }
    last = 1.0e9;
    bool uncracked = false;
    for (float Ap = 600.0f; Ap <= 3000.0f; Ap += 100.0f) {
        SCOPED_TRACE(Ap);
        const double w = width(Ap, 452.0f);
        if (std::isnan(w)) {
            uncracked = true;
            continue;
        }
        EXPECT_FALSE(uncracked) << "a width again with more tendons";
        EXPECT_LE(w, last);
        last = w;
    }
    EXPECT_TRUE(uncracked);
}

// The release stage worked here from GB50010-2010 in double precision, for
// the fixture's C40 (E_c 32500) and its strand classes: the transformed
// section (10.1.6-1), the first-batch losses (10.2.1, 10.2.2 and the
// temperature loss), the edge stresses N/A0 +- N e y/I0 (10.1.11-3 with no
// moment) and f'_ck, f'_tk at f'_cu = beta f_cu by Table 4.1.3 interpolated;
// at mid-span the self-weight's moment g l0^2/8 (25 kN/m3 on the gross
// section) less at the bottom and more at the top, M y/I0.
struct Release {
    double bottom, top, fck, ftk;
    double midBottom, midTop;
};
Release releaseWorked(const Zun101::In& in) {
    const double Ec = 32500.0, Ep = in.EP, aEp = Ep / Ec;
    const double b = in.IB, h = in.IH, bfp = in.IBB, hfp = in.HFA, bf = in.IBF, hf = in.HF;
    const double Ap = in.ARP, App = in.APB, As = in.AS, Asp = in.ASB;
    const double ap = in.AD, app = in.IAPB, as = in.IA, asp = in.IAB;
    const double hb = h - hfp - hf;
    const double A0 = bfp * hfp + b * hb + bf * hf + (aEp - 1.0) * (Ap + App + As + Asp);
    const double y0 = (bfp * hfp * (h - hfp / 2.0) + b * hb * (hf + hb / 2.0) + bf * hf * hf / 2.0 +
                       (aEp - 1.0) * (Ap * ap + App * (h - app) + As * as + Asp * (h - asp))) / A0;
    const double y0p = h - y0;
    const double I0 = (bfp * hfp * hfp * hfp + b * hb * hb * hb + bf * hf * hf * hf) / 12.0 +
                      bfp * hfp * (y0p - hfp / 2.0) * (y0p - hfp / 2.0) +
                      b * hb * (y0p - hfp - hb / 2.0) * (y0p - hfp - hb / 2.0) + bf * hf * (y0 - hf / 2.0) * (y0 - hf / 2.0) +
                      (aEp - 1.0) * (Ap * (y0 - ap) * (y0 - ap) + App * (y0p - app) * (y0p - app) +
                                     As * (y0 - as) * (y0 - as) + Asp * (y0p - asp) * (y0p - asp));
    const double fptk = in.JSS, psi = in.PSI, scon = psi * fptk;
    const double sl4 = in.KSC == 0 ? 0.4 * (psi - 0.5) * scon
                                   : (psi <= 0.7 ? 0.125 * (psi - 0.5) : 0.2 * (psi - 0.575)) * scon;
    const double slI = in.NA * Ep / (1000.0 * in.XLENG) + 2.0 * in.IT + sl4;
    const double N = (scon - slI) * (Ap + App), M = (scon - slI) * (Ap * (y0 - ap) - App * (y0p - app));
    // Table 4.1.3 interpolated between its grades: f_ck 20.1, 23.4, 26.8 at
    // C30, C35, C40, f_tk between C30 and C40 on 2.01 + 0.038 (f - 30).
    const double fcu = double(in.SCC) * 40.0;
    EXPECT_TRUE(fcu >= 30.0 && fcu <= 40.0) << fcu;
    Release r;
    r.fck = fcu < 35.0 ? 20.1 + 0.66 * (fcu - 30.0) : 23.4 + 0.68 * (fcu - 35.0);
    r.ftk = 2.01 + 0.038 * (fcu - 30.0);
    r.bottom = N / A0 + M * y0 / I0;
    r.top = N / A0 - M * y0p / I0;
    const double gross = bfp * hfp + b * hb + bf * hf;
    const double Mg = 25.0 * gross * double(in.XL) * in.XL / 8.0;   // kN/m x m2 -> N.mm: 25e-6 A x l0^2 1e6 / 8
    r.midBottom = r.bottom - Mg * y0 / I0;
    r.midTop = r.top + Mg * y0p / I0;
    return r;
}

// GB50010-2010 10.1.11 at release, each edge in its own sense against its
// own limit at f'_cu = beta f_cu = 32 (0.8 f'_ck = 0.8 x 21.42 = 17.14 by
// Table 4.1.3 between C30 and C35;
// f'_tk = 2.09; the limits were beta f_tk = 1.91 and 0.8 beta f_ck = 17.15,
// and the top edge was compared signed, so that any tension passed):
//  - a 250 x 450 rectangle, C40, strand 1720 of ordinary relaxation at psi
//    0.72, A_p 417 at 50, A_s 226 at 35: N = (1238.4 - 168.48) x 417 =
//    446157, y0 = 220.0, I0 = 2.000e9: the bottom 3.86 + 8.34 = 12.20 in
//    compression, the top 3.86 - 8.72 = -4.87, in tension past 2.09: one
//    failed check (it read "σct=-4.87≤1.91, 满足" and four items met);
//  - the same with a_p 222, at the centroid (223.1): both edges in
//    compression, 3.91 and 3.80 (the top was "σct>βftk, 不满足");
//  - the I beam of the hand check with A'p 0 and A_p 1000: the top in 4.39
//    tension, not met (it passed as -4.39);
//  - the I beam with A'p 1000 at 40 and A_p 140 at 60: the bottom in 2.46
//    tension past 2.09 (it read "σcc=-2.46≤17.15, 满足压应力要求") and the
//    top in 13.11 compression, within 17.14 (it read "σct=13.11>1.91");
//  - the hand-checked I beam itself: the bottom 20.24 past 17.14, the top in
//    1.98 tension within 2.09.
TEST_F(Zun101, ReleaseEdgesEachInItsOwnSense) {
    struct Case {
        const char* what;
        void (*change)(Zun101::In&);
        bool bottomTension, bottomHolds, topTension, topHolds;   // at the end
        bool midBottomHolds, midTopHolds;                        // at mid-span
        const char *bottomLine, *topLine;
    };
    const auto rectangle = [](Zun101::In& v) {
        v.IB = 250; v.IH = 450; v.IBB = 0; v.HFA = 0.0f; v.IBF = 0; v.HF = 0.0f;
        v.JSS = 1720; v.KSC = 0; v.PSI = 0.72f; v.ARP = 417.0f; v.AD = 50.0f; v.APB = 0.0f; v.AS = 226.0f;
        v.IA = 35; v.ASB = 0.0f; v.XL = 6.0f; v.XM = 100.0f; v.XMK = 60.0f; v.XMQ = 48.0f;
    };
    static const auto rect = rectangle;
    const Case cases[] = {
        {"rectangle, tendon low", [](Zun101::In& v) { rect(v); }, false, true, true, false, true, false,
         " 下边缘受压σcc= 12.20MPa≤0.8F\"ck=0.8×21.42=17.14MPa(端截面),满足混凝土压应力要求",
         " 上边缘受拉σct=  4.87MPa>1.2F\"tk=1.2×2.086=2.50MPa(简支构件端截面),不满足混凝土拉应力要求"},
        {"rectangle, tendon at the centroid", [](Zun101::In& v) { rect(v); v.AD = 222.0f; }, false, true, false,
         true, true, true, " 下边缘受压σcc=  3.91MPa≤0.8F\"ck=0.8×21.42=17.14MPa(端截面),满足混凝土压应力要求",
         " 上边缘受压σcc=  3.80MPa≤0.8F\"ck=0.8×21.42=17.14MPa(端截面),满足混凝土压应力要求"},
        {"I beam, A'p 0", [](Zun101::In& v) { v.APB = 0.0f; v.ARP = 1000.0f; }, false, true, true, false, true,
         false, " 下边缘受压σcc= 15.75MPa≤0.8F\"ck=0.8×21.42=17.14MPa(端截面),满足混凝土压应力要求",
         " 上边缘受拉σct=  4.39MPa>1.2F\"tk=1.2×2.086=2.50MPa(简支构件端截面),不满足混凝土拉应力要求"},
        // the end's bottom tension within 1.2 f'_tk, mid-span's past f'_tk
        {"I beam, tendons mostly on top", [](Zun101::In& v) { v.APB = 1000.0f; v.ARP = 140.0f; }, true, true,
         false, true, false, true,
         " 下边缘受拉σct=  2.46MPa≤1.2F\"tk=1.2×2.086=2.50MPa(简支构件端截面),满足混凝土拉应力要求",
         " 上边缘受压σcc= 13.11MPa≤0.8F\"ck=0.8×21.42=17.14MPa(端截面),满足混凝土压应力要求"},
        {"I beam as checked by hand", [](Zun101::In&) {}, false, false, true, true, false, true,
         " 下边缘受压σcc= 20.24MPa>0.8F\"ck=0.8×21.42=17.14MPa(端截面),不满足混凝土压应力要求",
         " 上边缘受拉σct=  1.98MPa≤1.2F\"tk=1.2×2.086=2.50MPa(简支构件端截面),满足混凝土拉应力要求"},
    };
    const In base = in;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        in = base;
        c.change(in);
        reopen();
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(has(u8, " F\"cu=βFcu=0.80×40=32.0MPa,按表4.1.3内插F\"ck=21.42MPa,F\"tk=2.09MPa"));
        EXPECT_TRUE(has(u8, c.bottomLine));
        EXPECT_TRUE(has(u8, c.topLine));
        const Release w = releaseWorked(in);
        const StatedEdge bottom = statedEdge(u8, "下边缘", "端截面"), top = statedEdge(u8, "上边缘", "端截面");
        EXPECT_EQ(bottom.tension, c.bottomTension);
        EXPECT_EQ(bottom.tension, w.bottom < 0.0);
        EXPECT_NEAR(bottom.stress, std::fabs(w.bottom), 0.006);
        EXPECT_EQ(bottom.holds, c.bottomHolds);
        EXPECT_EQ(top.tension, c.topTension);
        EXPECT_EQ(top.tension, w.top < 0.0);
        EXPECT_NEAR(top.stress, std::fabs(w.top), 0.006);
        EXPECT_EQ(top.holds, c.topHolds);
        // mid-span under the self-weight, a tension against f'_tk
        const StatedEdge midBottom = statedEdge(u8, "下边缘", "跨中截面"), midTop = statedEdge(u8, "上边缘", "跨中截面");
        EXPECT_EQ(midBottom.tension, w.midBottom < 0.0);
        EXPECT_NEAR(midBottom.stress, std::fabs(w.midBottom), 0.006);
        EXPECT_EQ(midBottom.holds, c.midBottomHolds);
        EXPECT_EQ(midTop.tension, w.midTop < 0.0);
        EXPECT_NEAR(midTop.stress, std::fabs(w.midTop), 0.006);
        EXPECT_EQ(midTop.holds, c.midTopHolds);
        // the sheet names the sense of each edge and its own limit
        EXPECT_TRUE(hasPrefix(u9, c.bottomTension ? "下边缘受拉：$\\sigma_{ct}=" : "下边缘受压：$\\sigma_{cc}="));
        EXPECT_TRUE(hasPrefix(u9, c.topTension ? "上边缘受拉：$\\sigma_{ct}=" : "上边缘受压：$\\sigma_{cc}="));
    }
    // The first case's status: the release edges are one failed item.
    in = base;
    rect(in);
    reopen();
    run();
    EXPECT_EQ(failures(status()), 1) << status();
}

// The release edges against the working above while the tendon moves from
// near the bottom past the centroid (y0 about 418) to near the top, and
// while A_p grows (a_p 60): each edge's sense and verdict are the clause's,
// and more tendons never bring a failed edge back.
TEST_F(Zun101, ReleaseEdgesSweptAcrossTheCentroidAndTheArea) {
    const auto check = [&](const char* what, double value) {
        SCOPED_TRACE(testing::Message() << what << " " << value);
        reopen();
        run();
        const auto u8 = lines(8);
        lines(9);
        const Release w = releaseWorked(in);
        const double cLimit = 0.8 * w.fck;
        // the end takes 1.2 f'_tk for a tension, mid-span f'_tk
        struct Edge { StatedEdge line; double worked, tensionLimit; };
        for (const Edge& e : {Edge{statedEdge(u8, "下边缘", "端截面"), w.bottom, 1.2 * w.ftk},
                              Edge{statedEdge(u8, "上边缘", "端截面"), w.top, 1.2 * w.ftk},
                              Edge{statedEdge(u8, "下边缘", "跨中截面"), w.midBottom, w.ftk},
                              Edge{statedEdge(u8, "上边缘", "跨中截面"), w.midTop, w.ftk}}) {
            EXPECT_TRUE(e.line.found);
            EXPECT_EQ(e.line.tension, e.worked < 0.0) << e.worked;
            EXPECT_NEAR(e.line.stress, std::fabs(e.worked), 0.006);
            const double limit = e.worked < 0.0 ? e.tensionLimit : cLimit;
            if (std::fabs(std::fabs(e.worked) - limit) > 0.01) {   // the printed figures cannot tell
                EXPECT_EQ(e.line.holds, std::fabs(e.worked) <= limit) << e.worked << " " << limit;
            }
        }
        return statedEdge(u8, "下边缘", "端截面").holds && statedEdge(u8, "下边缘", "跨中截面").holds;
    };
    const In base = in;
    bool sawTopTension = false, sawTopCompression = false;
    for (float ap = 50.0f; ap <= 760.0f; ap += 10.0f) {
        in = base;
        in.APB = 0.0f;
        in.ARP = 1000.0f;
        in.AD = ap;
        check("a_p", ap);
        const double top = releaseWorked(in).top;
        sawTopTension = sawTopTension || top < 0.0;
        sawTopCompression = sawTopCompression || top > 0.0;
    }
    EXPECT_TRUE(sawTopTension && sawTopCompression);
    bool failed = false, passed = false;
    for (float Ap = 200.0f; Ap <= 3000.0f; Ap += 100.0f) {
        in = base;
        in.ARP = Ap;
        const bool holds = check("A_p", Ap);
        EXPECT_FALSE(failed && holds) << "more tendons passed the bottom edge where fewer failed";
        failed = failed || !holds;
        passed = passed || holds;
    }
    EXPECT_TRUE(failed && passed);
}

// A release strength below C15 has no f'_ck or f'_tk in Table 4.1.3: the
// edges are shown, and the check is counted as failed without a verdict on
// them (held to C15's values the weaker concrete would have passed).
TEST_F(Zun101, ReleaseStrengthBelowTheTable) {
    in.SCC = 0.3f;   // f'_cu = 12
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(has(u8, " F\"cu=βFcu=0.30×40=12.0MPa<15MPa,表4.1.3无对应的F\"ck、F\"tk,施工阶段混凝土应力不能验算,按不满足要求计"));
    EXPECT_FALSE(statedEdge(u8, "下边缘").found);
    EXPECT_FALSE(statedEdge(u8, "上边缘").found);
    EXPECT_TRUE(hasPrefix(lines(9), "下边缘：$\\sigma=\\frac{N_{p0I}}{A_0}+"));
}

// The input lines list what the formulas take: beta (the release strength
// ratio), the bars' grade with f_y, the tendons' kind with f_ptk and E_p. The
// sigma_con line takes that f_ptk, the one f'_cu = beta f_cu line that beta
// (it was printed twice), and the sigma_l5 line that f'_cu.
TEST_F(Zun101, SheetInputsNameWhatTheFormulasTake) {
    run();
    const auto u9 = lines(9);
    const std::string concrete = lineWith(u9, R"(\beta=)");
    ASSERT_FALSE(concrete.empty());
    const double beta = redoNumbers(concrete, R"(\beta=)").at(0);
    EXPECT_DOUBLE_EQ(beta, 0.80);
    EXPECT_EQ(redoNumbers(concrete, "f_{yk}=").at(0), 400.0);
    EXPECT_EQ(redoNumbers(concrete, "f_y=f^’_y=").at(0), 360.0);
    const std::string tendons = lineWith(u9, "预应力筋：");
    EXPECT_NE(tendons.find("钢绞线1860级"), std::string::npos) << tendons;
    const double fptk = redoNumbers(tendons, "f_{ptk}=").at(0);
    EXPECT_EQ(fptk, 1860.0);
    EXPECT_EQ(redoNumbers(tendons, "E_p=").at(0), 195000.0);

    const std::string scon = lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)");
    const auto s = redoNumbers(scon, R"(\psi f_{ptk}=)");   // psi, f_ptk, sigma_con
    EXPECT_EQ(s.at(1), fptk) << scon;
    expectRedone(s.at(0) * s.at(1), s.at(2), 0.5, scon);

    EXPECT_EQ(countWith(u9, R"(f^’_{cu}=\beta f_{cu}=)"), 1u);
    const std::string release = lineWith(u9, R"(f^’_{cu}=\beta f_{cu}=)");
    const auto r = redoNumbers(release, R"(\beta f_{cu}=)");   // beta, f_cu, f'_cu
    EXPECT_EQ(r.at(0), beta);
    expectRedone(r.at(0) * r.at(1), r.at(2), 0.05, release);
    const std::string sl5 = lineWith(u9, R"($\sigma_{l5}=)");
    const auto l = redoNumbers(sl5, R"(=\frac{60+340\times)");   // sigma_pc, f'_cu, 1, 15, rho, sigma_l5
    EXPECT_EQ(l.at(1), r.at(2)) << sl5;
    expectRedone((60.0 + 340.0 * l.at(0) / l.at(1)) / (1.0 + 15.0 * l.at(4)), l.at(5), 0.15, sl5);
}

// Each kind of tendon the class list offers is named as what it is, with its
// f_ptk, and the threaded bar's f_pyk (it read "预应力钢绞线980" for a bar).
TEST_F(Zun101, SheetTendonsNamedByTheirKind) {
    struct Case { int32_t JSS; float PSI; const char* named; };
    const Case cases[] = {
        {1860, 0.75f, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1470, 0.70f, R"(消除应力钢丝1470级,\ $f_{ptk}=1470N/mm^2$)"},
        {1080, 0.80f, R"(预应力螺纹钢筋1080级,\ $f_{ptk}=1080N/mm^2,\ f_{pyk}=930N/mm^2$)"},
        {650, 0.70f, R"(中强度预应力钢丝650级,\ $f_{ptk}=650N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.PSI = c.PSI;
        run();
        expectTendonsNamed(lines(9), c.named);
    }
}

// sigma_l4 (GB50010-2010 Table 10.2.1) printed with its formula for every
// steel and class (the wires and strands printed none), redone from its own
// numbers; the first-batch sum takes the value it gives.
TEST_F(Zun101, SheetRelaxationLossRedoneFromItsLine) {
    struct Case { int32_t JSS, KSC; float PSI; double k, c; };   // c < 0: k sigma_con
    const Case cases[] = {
        {1860, 1, 0.75f, 0.2, 0.575}, {1860, 1, 0.65f, 0.125, 0.5}, {1860, 0, 0.65f, 0.4, 0.5},
        {1080, 0, 0.70f, 0.03, -1.0}, {650, 0, 0.70f, 0.08, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.KSC = c.KSC;
        in.PSI = c.PSI;
        run();
        const auto u9 = lines(9);
        const std::string line = lineWith(u9, R"($\sigma_{l4}=)");
        ASSERT_FALSE(line.empty());
        const auto n = redoNumbers(line, R"(\sigma_{con}=)");
        double value;
        if (c.c < 0.0) {   // k, sigma_con, sigma_l4: sigma_con printed whole
            EXPECT_EQ(n.at(0), c.k);
            value = n.at(2);
            expectRedone(c.k * n.at(1), value, c.k * 0.5 + 0.005, line);
        } else {           // k, sigma_con, f_ptk, c, sigma_con, sigma_l4
            EXPECT_EQ(n.at(0), c.k);
            EXPECT_EQ(n.at(3), c.c);
            value = n.at(5);
            expectRedone(c.k * (n.at(1) / n.at(2) - c.c) * n.at(4), value, 0.4, line);
        }
        const std::string batch = lineWith(u9, R"(④第一批预应力损失)");
        const auto b = redoNumbers(batch, R"(\sigma_{l4}=)");   // sigma_l1, sigma_l3, sigma_l4, sigma_lI
        EXPECT_EQ(b.at(2), value) << batch;
        expectRedone(b.at(0) + b.at(1) + b.at(2), b.at(3), 0.015, batch);
        EXPECT_NE(lineWith(lines(8), " σl4="), "");
    }
}

// The top layer's shrinkage loss takes rho' = (A'_p + A'_s)/A_0 under its
// own name in both reports (it printed rho' under the symbol rho).
TEST_F(Zun101, SheetTopLayerShrinkageLossTakesRhoPrime) {
    in.ASB = 226.0f;
    in.IAPB = 40;
    in.APB = 280.0f;
    in.SCC = 1.0f;   // sigma'_pc in compression: its term is not 0
    in.AD = 100.0f;
    run();
    const auto u9 = lines(9);
    const std::string ratio = lineWith(u9, R"($\rho^’=(A^’_p+A^’_s)/A_0=()");
    const auto r = redoNumbers(ratio, "/A_0=(");   // A'_p, A'_s, A_0, rho'
    expectRedone((r.at(0) + r.at(1)) / r.at(2), r.at(3), 5e-6, ratio);
    const std::string loss = lineWith(u9, R"($\sigma^’_{l5}=)");
    EXPECT_NE(loss.find(R"(}{1+15\rho^’}=)"), std::string::npos) << loss;
    const auto l = redoNumbers(loss, R"(=\frac{60+340\times)");   // sigma'_pc, f'_cu, 1, 15, rho', loss
    EXPECT_EQ(l.at(4), r.at(3)) << loss;
    EXPECT_GT(l.at(0), 0.0);
    expectRedone((60.0 + 340.0 * l.at(0) / l.at(1)) / (1.0 + 15.0 * l.at(4)), l.at(5), 0.15, loss);
    const auto u8 = lines(8);
    const std::string brief = lineWith(u8, " σ\"l5=[60+340σ\"pc/F\"cu]/(1+15ρ\")=");
    ASSERT_FALSE(brief.empty());
    const auto rb = redoNumbers(lineWith(u8, " 配筋率ρ\"="), "A0=");
    EXPECT_EQ(redoNumbers(brief, "(1+15×").at(0), rb.at(0)) << brief;
    const std::string total = lineWith(u9, R"($\sigma"_l=\sigma_{lI}+)");
    EXPECT_NE(total.find(R"(+\sigma^’_{l5}=)"), std::string::npos) << total;
}

// The brief report's A_c and A_0 lines show every area their values take
// (they stopped at A'_p and did not add up).
TEST_F(Zun101, SheetBriefAreasAddUp) {
    run();
    const auto u8 = lines(8);
    const std::string ac = lineWith(u8, " Ac=");
    const auto a = redoNumbers(ac, "A\"s=");   // b'f, h'f, b, hb, bf, hf, Ap, A'p, As, A's, Ac
    ASSERT_EQ(a.size(), 11u) << ac;
    expectRedone(a[0] * a[1] + a[2] * a[3] + a[4] * a[5] - a[6] - a[7] - a[8] - a[9], a[10], 1.0, ac);
    const std::string a0 = lineWith(u8, " A0=");
    const auto t = redoNumbers(a0, "A\"s)=");   // Ac, alpha, Ap, A'p, As, A's, A0
    ASSERT_EQ(t.size(), 7u) << a0;
    expectRedone(t[0] + t[1] * (t[2] + t[3] + t[4] + t[5]), t[6], 0.005 * (t[2] + t[3] + t[4] + t[5]) + 1.0, a0);
}

// Every sum the sheet prints gives its total from its printed terms, to the
// last place, and the lines after it substitute the value as printed (N_p0I
// took sigma_lI 108.3 where its line printed 108.33; single precision put
// 1477154 + 343964 - 104668 - 13160 = 1703290); the stiffness chain redoes
// from its operands to its own digits (rho .00541 and alpha_Ep 5.91 put
// omega 4.121 where its line gives 4.1232, and B_s 527.12 where its kappa
// and omega give 527.16). Swept over M_k and psi, cracked and not, and over
// a grade whose alpha_Ep is no round number (C35: 195000/31500).
TEST_F(Zun101, SheetSumsAndSubstitutionsRedo) {
    struct Case {
        float XMK, PSI;
        int32_t ICS;
    } cases[] = {{650.0f, 0.75f, 40}, {1100.0f, 0.75f, 40}, {1100.0f, 0.755f, 35}, {1400.0f, 0.72f, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.XMK << " " << c.PSI << " C" << c.ICS);
        reopen();
        in.XMK = c.XMK;
        in.PSI = c.PSI;
        in.ICS = c.ICS;
        run();
        lines(8);
        const auto u9 = lines(9);
        const auto sum = [&](const std::string& marker, std::size_t n) {
            const std::string l = lineWith(u9, marker);
            const auto v = redoNumbers(l, marker);
            EXPECT_EQ(v.size(), n) << l;
            return v;
        };
        // the places a line prints its last number (a total) with
        const auto totalPlaces = [&](const std::string& line, const std::string& marker) {
            const auto p = printedNumbers(line, marker);
            return p.empty() ? 0 : p.back().places;
        };
        const auto gives = [&](double redone, const std::string& marker, const std::vector<double>& v) {
            const std::string l = lineWith(u9, marker);
            expectSumGives(redone, v.back(), totalPlaces(l, marker), l);
        };
        const std::string lIMarker = R"(\sigma_{lI}=\sigma_{l1}+\sigma_{l3}+\sigma_{l4}=)";
        const auto lI = sum(lIMarker, 4);
        gives(lI[0] + lI[1] + lI[2], lIMarker, lI);
        const auto n1 = sum(R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})(A_p+A^’_p)=()", 5);
        // sigma_lI as its sum printed it, or with the places more N_p0I needs
        EXPECT_NEAR(n1[1], lI[3], 0.0051);
        expectRedone((n1[0] - n1[1]) * (n1[2] + n1[3]), n1[4], 0.5 + 1.0e-5 * n1[4], "N_p0I");
        const auto l = sum(R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)", 3);
        gives(l[0] + l[1], R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)", l);
        const auto at = std::find_if(u9.begin(), u9.end(), [](const std::string& x) {
            return x.starts_with(R"($N_{p0II}=(\sigma_{con}-\sigma_l)A_p+)");
        });
        ASSERT_NE(at, u9.end());
        const auto n2 = redoNumbers(*(at + 2), "$=");   // t1 + t2 - t3 - t4 = N_p0II
        ASSERT_EQ(n2.size(), 5u) << *(at + 2);
        expectSumGives(n2[0] + n2[1] - n2[2] - n2[3], n2[4], totalPlaces(*(at + 2), "$="), *(at + 2));
        const auto ck = sum(R"($\sigma_{ck}-\sigma_{pcII}=)", 3);
        gives(std::fabs(ck[0] - ck[1]), R"($\sigma_{ck}-\sigma_{pcII}=)", ck);
        const auto f = sum(R"($f_l-f_{pl}=)", 3);
        gives(std::fabs(f[0] - f[1]), R"($f_l-f_{pl}=)", f);
        const auto fl = sum(R"($f_l=\frac{5M_kl^2_0}{48B}=\frac{5\times)", 6);   // M_k (N.mm), l0, 2, 48, B, f_l
        expectRedone(5.0 * fl[0] * fl[1] * fl[1] / (48.0 * fl[4]), fl[5], 0.006, "f_l");
        const auto b = sum(R"($B=\frac{M_k}{M_q(\theta-1)+M_k}B_s=\frac{)", 5);   // M_k, M_q, M_k, B_s, B
        expectRedone(b[0] / (b[1] + b[2]) * b[3], b[4], 1.0e-5 * b[4], "B");
        if (c.XMK < 1000.0f) continue;
        const auto om = sum(R"(-0.7=(1.0+\frac{0.21}{)", 7);   // alpha_Ep, rho, 1, 0.45, gamma_f, 0.7, omega
        expectRedone((1.0 + 0.21 / (om[0] * om[1])) * (1.0 + 0.45 * om[4]) - 0.7, om[6], 1.5e-4, "omega");
        const auto bs = sum(R"(\omega}=\frac{0.85\times)", 7);   // E_c, I_0, kappa, 1, kappa, omega, B_s
        expectRedone(0.85 * bs[0] * bs[1] / (bs[2] + (1.0 - bs[4]) * bs[5]), bs[6], 2.0e-5 * bs[6], "B_s");
    }
}

// A cracked member (M_k 1100): the width's verdict names the limit's
// environment class in both reports (0.2 mm is Table 3.4.5's for class 一
// only), and the width redoes from its substituted line with E_p.
TEST_F(Zun101, SheetCrackWidthRedoneAndItsLimitNamed) {
    in.XMK = 1100.0f;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_TRUE(hasLine(u8, " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。"));
    EXPECT_TRUE(hasLine(u9, R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])"));
    // E_s of 7.1.2-1: the strands' 195000, the smaller beside the bars' 200000
    EXPECT_NE(lineWith(u9, R"($w_{max}=\alpha_{cr})").find(R"(\frac{\sigma_{sk}}{E_s})"), std::string::npos);
    const std::string w = lineWith(u9, R"(\indent$=1.5\times)");
    const auto n = redoNumbers(w, R"(\indent$=)");   // 1.5, psi, sigma_sk, E_p, 1.9, c_s, 0.08, d_eq, rho_te, w
    ASSERT_EQ(n.size(), 10u) << w;
    EXPECT_EQ(n[3], 195000.0);
    expectRedone(1.5 * n[1] * n[2] / n[3] * (1.9 * n[5] + 0.08 * n[7] / n[8]), n[9], 0.0005, w);
    EXPECT_NE(lineWith(u9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}})"), "");
}

// GB50010-2010 10.1.11 at mid-span under the member's own weight: 250 x
// 500, C40 at beta 0.75 (f'_cu 30: f'_ck 20.1, f'_tk 2.01), strand 1860 low
// relaxation at psi 0.75, A_p 100 at 60, A'_p 300 at 40, dt 20, a 5, bed 50
// m, l0 6 m. The net prestress lies above the centroid (y0 251.7): the
// bottom at the end is in 1.17 tension, within 1.2 f'_tk = 2.41, but at
// mid-span the self-weight (0.125 m2 x 25 = 3.125 kN/m, M = 3.125 x 36/8 =
// 14.06 kN.m, 14.0625e6 x 251.73/2.688e9 = 1.32 on I_0) puts it in 2.48
// tension past f'_tk = 2.01: the release stage fails (it passed on the end
// alone). The bottom zone in tension holds A_s + A_p = 100 < 0.15 % x 125000
// = 187.5 mm2: 10.1.12's warning.
class Zun101Release : public Zun101 {
protected:
    void liftedBeam() {
        in.IB = 250; in.IH = 500; in.IBB = 0; in.HFA = 0.0f; in.IBF = 0; in.HF = 0.0f;
        in.ARP = 100.0f; in.AD = 60.0f; in.APB = 300.0f; in.IAPB = 40; in.AS = 0.0f; in.ASB = 0.0f;
        in.SCC = 0.75f; in.XL = 6.0f; in.XM = 50.0f; in.XMK = 30.0f; in.XMQ = 20.0f;
    }
};

TEST_F(Zun101Release, MidSpanUnderTheSelfWeightTurnsTheVerdict) {
    liftedBeam();
    run();
    const auto u8 = lines(8);
    for (const char* l : {
             " 下边缘受拉σct=  1.17MPa≤1.2F\"tk=1.2×2.010=2.41MPa(简支构件端截面),满足混凝土拉应力要求",
             " 跨中截面:自重g=25A=25× 0.1250= 3.125kN/m,Mg=gl0^2/8= 3.125× 6.000^2/8=  14.06kN·m",
             " 下边缘受拉σct=  2.48MPa>F\"tk=2.01MPa(跨中截面),不满足混凝土拉应力要求",
             " 注意:施工阶段下边缘受拉,预拉区纵向钢筋As+Ap=  100.0mm^2<0.15%A=0.0015×  125000.=  187.5mm^2"
             "(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  187.5mm^2",
         })
        EXPECT_TRUE(has(u8, l)) << l;
    const Release w = releaseWorked(in);
    EXPECT_NEAR(w.bottom, -1.17, 0.006);
    EXPECT_NEAR(w.midBottom, -2.48, 0.006);
    EXPECT_NE(status().find("放张阶段"), std::string::npos) << status();
    // the sheet says which limit each section takes
    const auto u9 = lines(9);
    EXPECT_TRUE(hasPrefix(u9, "端截面（无弯矩；简支构件端截面受拉边缘取$1.2f^’_{tk}$"));
    EXPECT_TRUE(hasPrefix(u9, "跨中截面（构件自重弯矩，简支；受拉边缘取$f^’_{tk}$"));
}

// The span swept (2 to 12 m, the bed 50 m): the self-weight's moment grows
// as l0^2, and with it the mid-span bottom's tension; the end does not
// change. A longer span never passes where a shorter one failed, and the
// verdict turns where the working above crosses f'_tk.
TEST_F(Zun101Release, SpanSweptAcrossTheMidSpanLimit) {
    liftedBeam();
    bool failed = false, passed = false;
    for (float l0 = 2.0f; l0 <= 12.01f; l0 += 0.5f) {
        SCOPED_TRACE(l0);
        in.XL = l0;
        reopen();
        run();
        const auto u8 = lines(8);
        lines(9);
        const Release w = releaseWorked(in);
        const StatedEdge end = statedEdge(u8, "下边缘", "端截面"), mid = statedEdge(u8, "下边缘", "跨中截面");
        EXPECT_NEAR(end.stress, 1.17, 0.006);
        EXPECT_TRUE(end.holds);
        EXPECT_TRUE(mid.tension);
        EXPECT_NEAR(mid.stress, -w.midBottom, 0.006);
        if (std::fabs(-w.midBottom - w.ftk) > 0.01) { EXPECT_EQ(mid.holds, -w.midBottom <= w.ftk); }
        EXPECT_FALSE(failed && mid.holds) << "a longer span passed where a shorter one failed";
        failed = failed || !mid.holds;
        passed = passed || mid.holds;
    }
    EXPECT_TRUE(failed && passed);
}

// The report states the release strength ratio below 0.75 (GB50010-2010
// 10.1.4, 不宜), and calculates on.
TEST_F(Zun101Release, ReleaseStrengthBelowThreeQuartersIsStated) {
    const char* note = " 注意:β=0.70<0.75,放张时混凝土强度不宜低于设计强度等级值的75%(GB50010-2010第10.1.4条)";
    in.SCC = 0.70f;
    run();
    EXPECT_TRUE(has(lines(8), note));
    lines(9);
    reopen();
    in.SCC = 0.75f;
    run();
    EXPECT_FALSE(has(lines(8), note));
}

// GB50010-2010 10.1.17, M_u >= M_cr, on the I beam of the fixture with A_p
// 200 at 60 alone (A_s, A'_p, A'_s 0), beta 0.8, l0 9 m, M 190, M_k 140:
// M_u 192.32 >= M, but sigma_pcII 3.15 and W_0 40.65e6 (worked
// independently) give M_cr = (3.15 + 1.2325 x 2.39) x 40.65e6 = 247.8 kN.m
// with gamma = (0.7 + 120/800) x 1.45 (Table 7.2.4, b_f/b = 2): M_u/M_cr
// 0.78, not met, and the result line says so (it read "满足…四项要求").
// A_s 600 at 40 adds about 600 x 360 x 0.72 m = 155 kN.m to M_u and little
// to M_cr: met. Swept over A_s, more bars never lose the check once met.
TEST_F(Zun101, CrackingMomentAgainstTheCapacity) {
    const auto beam = [&](float As) {
        in.ARP = 200.0f; in.APB = 0.0f; in.AS = As; in.ASB = 0.0f;
        in.XM = 190.0f; in.XMK = 140.0f; in.XMQ = 100.0f;
    };
    beam(0.0f);
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_TRUE(has(u8, " Mu=   192.32kN·m"));
    const std::string mcr = lineWith(u8, " Mcr=(σpcII+γFtk)W0=(");
    const auto n = redoNumbers(mcr, "W0=");   // sigma_pcII, gamma, f_tk, W0, M_cr
    ASSERT_EQ(n.size(), 5u) << mcr;
    EXPECT_NEAR(n[0], 3.15, 0.005);
    EXPECT_NEAR(n[3], 40.65e6, 0.01e6);
    EXPECT_NEAR(n[4], (3.15 + 1.2325 * 2.39) * 40.65, 0.5);
    expectRedone((n[0] + n[1] * n[2]) * n[3] / 1.0e6, n[4], 0.01, mcr);
    EXPECT_TRUE(hasPrefix(u8, " Mu=   192.32<Mcr=   247."));
    EXPECT_TRUE(hasPrefix(u9, R"($M_u=   192.32<M_{cr}=   247.)"));
    EXPECT_EQ(status(), "不满足要求：Mu≥Mcr；满足正截面抗裂(二级)要求");
    EXPECT_EQ(u8.back(), " 不满足要求：Mu≥Mcr；满足正截面抗裂(二级)要求");

    bool met = false;
    for (float As = 0.0f; As <= 800.0f; As += 50.0f) {
        SCOPED_TRACE(As);
        reopen();
        beam(As);
        run();
        const auto b = lines(8);
        lines(9);
        const bool holds = hasPrefix(b, " Mu=") && std::any_of(b.begin(), b.end(), [](const std::string& l) {
                               return l.find("满足GB50010-2010第10.1.17条要求") != std::string::npos &&
                                      l.find("不满足") == std::string::npos;
                           });
        EXPECT_FALSE(met && !holds) << "more bars lost the cracking-moment check";
        met = met || holds;
        EXPECT_EQ(status().find("Mu≥Mcr") != std::string::npos && status().rfind("不满足", 0) == 0, !holds)
            << status();
    }
    EXPECT_TRUE(met);
}

// GB50010-2010 10.1.12 on the same I beam with A_p 200 and A_s 226, nothing
// on top (M 220, M_k 160): at release the top is in tension at the end, and
// the zone holds no steel: 0.15 % of A = 238000 mm2 is 357 mm2, wanted. A'_s
// 357 meets it, 356 does not.
TEST_F(Zun101, SteelOfTheTopZoneInTensionAtRelease) {
    struct Case { float Asp; const char* line; };
    const Case cases[] = {
        {0.0f, " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s+A\"p=    0.0mm^2<0.15%A=0.0015×  238000.=  357.0mm^2"
               "(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  357.0mm^2"},
        {356.0f, " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s+A\"p=  356.0mm^2<0.15%A=0.0015×  238000.=  357.0mm^2"
                 "(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  357.0mm^2"},
        {357.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Asp);
        reopen();
        in.ARP = 200.0f; in.APB = 0.0f; in.AS = 226.0f; in.ASB = c.Asp;
        in.XM = 220.0f; in.XMK = 160.0f; in.XMQ = 120.0f;
        run();
        const auto u8 = lines(8);
        lines(9);
        EXPECT_TRUE(statedEdge(u8, "上边缘", "端截面").tension);
        if (c.line) EXPECT_TRUE(has(u8, c.line));
        else EXPECT_FALSE(hasPrefix(u8, " 注意:施工阶段"));
    }
}

// GB50010-2010 7.1.2-1 takes E_s of the tension steel: with wire of E_p
// 205000 beside HRB400 bars (200000) the smaller, 200000 (the width with
// E_p came out 205/200 = 1.025 times too small); the wire alone takes E_p.
// 300 x 600, C40, wire 1470 low relaxation at psi 0.75, A_p 520 at 50, A_s
// 628 at 40, M_k 302.
TEST_F(Zun101, CrackWidthTakesTheSmallerModulus) {
    struct Case { float As; const char* choice; double E; };
    const Case cases[] = {
        {628.0f, " 预应力筋与普通钢筋共同受拉,取两者较小值Es=200000.MPa", 200000.0},
        {0.0f, " 受拉钢筋仅为预应力筋,Es取Ep=205000.MPa", 205000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.As);
        reopen();
        in.IB = 300; in.IH = 600; in.IBB = 0; in.HFA = 0.0f; in.IBF = 0; in.HF = 0.0f;
        in.JSS = 1470; in.EP = 205000.0f; in.KSC = 1; in.PSI = 0.75f;
        in.ARP = 520.0f; in.AD = 50.0f; in.APB = 0.0f; in.AS = c.As; in.IA = 40; in.ASB = 0.0f;
        in.SCC = 1.0f; in.XL = 6.0f; in.XM = 300.0f; in.XMK = 302.0f; in.XMQ = 250.0f;
        run();
        const auto u8 = lines(8), u9 = lines(9);
        EXPECT_TRUE(has(u8, c.choice));
        const std::string w = lineWith(u9, R"(\indent$=1.5\times)");
        const auto n = redoNumbers(w, R"(\indent$=)");
        ASSERT_EQ(n.size(), 10u) << w;
        EXPECT_EQ(n[3], c.E);
        expectRedone(1.5 * n[1] * n[2] / n[3] * (1.9 * n[5] + 0.08 * n[7] / n[8]), n[9], 0.0005, w);
    }
}

// rho_te below 0.01 is taken as 0.01 (GB50010-2010 7.1.2), said in both
// reports; the deflection's assumptions are said too.
TEST_F(Zun101TBeam, HeldRatioAndDeflectionAssumptionsAreStated) {
    tBeam(0.0f, 30);
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_TRUE(has(u8, " ρte＜0.01 取ρte= 0.01000(GB50010-2010第7.1.2条)"));
    EXPECT_TRUE(has(u9, R"($\rho_{te}<0.01$，取$\rho_{te}=0.01000$（GB50010-2010第7.1.2条）\\[9pt])"));
    EXPECT_TRUE(has(u8, " 挠度按简支构件均布荷载5Mkl0^2/(48B),θ=2.0(第7.2.5条);反拱按EcI0并乘长期增大系数2(第7.2.6条)"));
    EXPECT_TRUE(has(u9, R"(长期刚度,\ 预应力混凝土受弯构件取$\theta =2.0$（GB50010-2010第7.2.5条）\\[9pt])"));
}

// sigma_con that is no whole number (wire 1470 at psi 0.65: 955.5) is
// substituted as its own line gives it, so that N_p0I, e_p0I, N_p0II and
// sigma_p0 redo from the printed numbers ("956." took 0.5 more of each).
TEST_F(Zun101, ControlStressSubstitutedAsPrinted) {
    in.JSS = 1470;
    in.PSI = 0.65f;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    const std::string sp0 = lineWith(u8, " σp0II=σcon-σl=");
    const auto a = redoNumbers(sp0, "σp0II=σcon-σl=");   // sigma_con, sigma_l, sigma_p0II
    ASSERT_EQ(a.size(), 3u) << sp0;
    EXPECT_DOUBLE_EQ(a[0], 955.5) << sp0;
    expectRedone(a[0] - a[1], a[2], 0.006, sp0);
    const std::string np0 = lineWith(u9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})(A_p+A^’_p)=()");
    const auto n = redoNumbers(np0, "=(");   // sigma_con, sigma_lI, A_p, A'_p, N_p0I
    ASSERT_EQ(n.size(), 5u) << np0;
    EXPECT_DOUBLE_EQ(n[0], 955.5) << np0;
    expectRedone((n[0] - n[1]) * (n[2] + n[3]), n[4], 0.05 * (n[2] + n[3]) + 1.0, np0);
    const std::string sp0p = lineWith(u9, R"($\sigma"_{p0}=\sigma_{con}-\sigma"_l=)");
    const auto b = redoNumbers(sp0p, R"(\sigma"_l=)");
    ASSERT_GE(b.size(), 3u) << sp0p;
    expectRedone(b[0] - b[1], b[2], 0.006, sp0p);
}

// A tendon above the kern (a_p 700 in the 800 deep I section, no A'_p):
// sigma_pcII + gamma f_tk < 0, the prestress alone cracks the bottom edge,
// so there is no cracking moment for M_u to reach. Neither report states a
// 10.1.17 verdict on a negative M_cr, and the result line does not name
// Mu>=Mcr among the items met.
TEST_F(Zun101, NoCrackingMomentWhereThePrestressCracksTheSection) {
    for (float ad : {700.0f, 750.0f}) {
        reopen();
        in.AD = ad;
        in.APB = 0.0f;
        in.ARP = 1000.0f;
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(has(u8, " Mcr≤0:预加力下截面受拉边缘已开裂(σpcII+γFtk≤0),不作Mu≥Mcr验算")) << ad;
        EXPECT_FALSE(hasPrefix(u8, " Mu=") && std::any_of(u8.begin(), u8.end(), [](const std::string& l) {
                         return l.find("≥Mcr=") != std::string::npos || l.find("<Mcr=") != std::string::npos;
                     }))
            << ad;
        EXPECT_EQ(status().find("满足承载力、Mu≥Mcr"), std::string::npos) << status();
        EXPECT_EQ(status().find("：Mu≥Mcr"), std::string::npos) << status();
    }
}

// Every substituted line of both reports, and every sum they print, redone
// from the numbers it shows, to its last place, as a checker does: the
// hand-checked beam, cracked and not, over-reinforced and not, over the
// inputs that made lines fail to redo.
double secondMomentOfTheSheet(const std::vector<double>& n) {
    // the three parts: 1/12 b h^3 + b h (arm)^2, then (alpha - 1) A (arm)^2 of
    // each steel, the last number the total
    double I = n[2] * n[3] * n[3] * n[3] / 12.0 + n[5] * n[6] * (n[7] - n[8]) * (n[7] - n[8]);
    I += n[12] * n[13] * n[13] * n[13] / 12.0 + n[15] * n[16] * (n[17] - n[18] - n[19]) * (n[17] - n[18] - n[19]);
    I += n[23] * n[24] * n[24] * n[24] / 12.0 + n[26] * n[27] * (n[28] - n[29]) * (n[28] - n[29]);
    for (std::size_t k = 31; k + 5 < n.size(); k += 5) I += n[k] * n[k + 1] * (n[k + 2] - n[k + 3]) * (n[k + 2] - n[k + 3]);
    return I;
}
const std::vector<RedoneLine> kRedone101 = {
    {"alpha_Ep", 9, R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)", "", 0, R"(E_c}=\frac{)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"h_b", 9, R"(h_b=h-h^’_f-h_f=)", "", 0, R"(h_b=h-h^’_f-h_f=)", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"A_c", 9, R"($A_c=b^’_fh^’_f+bh_b+b_fh_f-A_p-A^’_p-A_s-A^’_s$)", "", 1, "$=", 11, -1, true,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3] + n[4] * n[5] - n[6] - n[7] - n[8] - n[9]; }},
    {"A_c, brief", 8, " Ac=b\"f×h\"f+", "", 0, "A\"s=", 11, -1, true,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3] + n[4] * n[5] - n[6] - n[7] - n[8] - n[9]; }},
    {"A_0", 9, R"($A_0=A_c+\alpha_{Ep}(A_p+A^’_p+A_s+A^’_s)=)", "", 0, R"(A^’_s)=)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * (n[2] + n[3] + n[4] + n[5]); }},
    {"A_0, brief", 8, " A0=Ac+αEp(", "", 0, "A\"s)=", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * (n[2] + n[3] + n[4] + n[5]); }},
    {"y_0", 9, R"($y_0=\frac{b^’_fh^’_f(h-h^’_f/2))", "", 2, "$=", 21, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5] + n[7] * n[8] * n[9] +
                 n[10] * (n[11] * n[12] + n[13] * n[14] + n[15] * n[16] + n[17] * n[18])) / n[19];
     }, 2},
    {"y'_0", 9, R"($y^’_0=h-y_0=)", "", 0, "y_0=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"I_0", 9, R"($I_0=\frac{1}{12}\times)", "", 0, "$I_0=", 0, -1, false, secondMomentOfTheSheet, 5},
    {"W_0", 9, R"($W_0=I_0/y_0=)", "", 0, "y_0=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_con", 9, R"($\sigma_{con}=\psi f_{ptk}=)", "", 0, R"(f_{ptk}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_con, brief", 8, " σcon=ψFptk=", "", 0, "Fptk=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l1", 9, R"($\sigma_{l1}=(a/l)E_p=()", "", 0, "E_p=(", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] * n[2]; }},
    {"sigma_l1, brief", 8, " σl1=(a/l)Ep=(", "", 0, "Ep=(", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] * n[2]; }},
    {"sigma_l3", 9, R"($\sigma_{l3}=2\Delta t=2\times)", "", 0, R"(\Delta t=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l4", 9, R"(\sigma_{con}/f_{ptk}-0.)", "", 0, R"()\sigma_{con}=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_l4, brief", 8, " σl4=0.", "σcon/Fptk-", 0, ")σcon=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_l4 of a bar or wire", 9, R"($\sigma_{l4}=0.0)", R"(\sigma_{con}=0.0)", 0, R"(\sigma_{con}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l4 of a bar or wire, brief", 8, " σl4=0.0", "σcon=0.0", 0, "σcon=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_lI", 9, R"(④第一批预应力损失$\sigma_{lI}=)", "", 0, R"(\sigma_{l4}=)", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"sigma_lI, brief", 8, " ④第一批预应力损失σlI=", "", 0, "σl4=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"N_p0I", 9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})(A_p+A^’_p)=()", "", 0, R"(A^’_p)=()", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * (n[2] + n[3]); }},
    {"N_p0I, brief", 8, " Np0I=(σcon-σlI)(Ap+A\"p)=(", "", 0, "A\"p)=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * (n[2] + n[3]); }},
    {"y_p", 9, R"($y_p=y_0-a_p=)", "", 0, "a_p=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"y'_p", 9, R"($y^’_p=h-y_0-a^’_p=)", "", 0, "a^’_p=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"e_p0I", 9, R"($e_{p0I}=\frac{(\sigma_{con})", "", 1, "$=", 8, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * (n[2] * n[3] - n[4] * n[5]) / n[6]; }},
    {"N_p0I e_p0I", 9, R"($N_{p0I}e_{p0I}=(\sigma_{con})", "", 1, "$=", 7, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * (n[2] * n[3] - n[4] * n[5]); }},
    {"sigma_pc", 9, R"($\sigma_{pc}=\frac{N_{p0I}}{A_0}+)", "", 0, R"(y_p=\frac{)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] / n[3] * n[4]; }},
    {"sigma'_pc", 9, R"($\sigma^’_{pc}=\frac{N_{p0I}}{A_0}-)", "", 0, R"(y^’_p=\frac{)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] - n[2] / n[3] * n[4]; }},
    {"0.5 beta f_cu", 9, R"( 0.5\beta f_{cu}=0.5\times)", "", 0, R"(f_{cu}=)", 0, 3, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2]; }},
    {"0.5 beta f_cu, brief", 8, "0.5βFcu=0.5×", "", 0, "βFcu=", 0, 3, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2]; }},
    {"0.15 % A", 9, R"(0.15\%A=0.0015\times)", "", 0, R"(0.0015\times)", 0, 1, false,
     [](const std::vector<double>& n) { return 0.0015 * n[0]; }},
    {"0.15 % A, brief", 8, "0.15%A=0.0015×", "", 0, "0.0015×", 0, 1, false,
     [](const std::vector<double>& n) { return 0.0015 * n[0]; }},
    {"f'_cu", 9, R"(放张时混凝土立方体抗压强度$f^’_{cu}=\beta f_{cu}=)", "", 0, R"(\beta f_{cu}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"f'_cu, brief", 8, " F\"cu=βFcu=", "", 0, "βFcu=", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"end, bottom edge", 9, R"(下边缘：$\sigma=\frac{N_{p0I}}{A_0}+\frac{N_{p0I}e_{p0I}}{I_0}y_0$)", "", 1, "$=", 7, -1,
     false, [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"end, top edge", 9, R"(上边缘：$\sigma=\frac{N_{p0I}}{A_0}-\frac{N_{p0I}e_{p0I}}{I_0}y^’_0$)", "", 1, "$=", 7, -1,
     false, [](const std::vector<double>& n) { return n[0] / n[1] - n[2] * n[3] / n[4] * n[5]; }},
    {"mid-span, bottom edge", 9, R"(-\frac{M_g}{I_0}y_0$)", "", 1, "$=", 10, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5] - n[6] / n[7] * n[8]; }},
    {"mid-span, top edge", 9, R"(+\frac{M_g}{I_0}y^’_0$)", "", 1, "$=", 10, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] - n[2] * n[3] / n[4] * n[5] + n[6] / n[7] * n[8]; }},
    {"0.8 f'_ck", 9, R"(0.8f^’_{ck}=0.8\times)", "", 0, R"(f^’_{ck}=)", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"0.8 f'_ck, brief", 8, "0.8F\"ck=0.8×", "", 0, "F\"ck=", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"1.2 f'_tk", 9, R"(1.2f^’_{tk}=1.2\times)", "", 0, R"(f^’_{tk}=)", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"1.2 f'_tk, brief", 8, "1.2F\"tk=1.2×", "", 0, "F\"tk=", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"g", 9, "截面面积$A=", "", 0, "g=25A=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"g, brief", 8, " 跨中截面:自重g=25A=25×", "", 0, "g=25A=", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"M_g", 9, R"($M_g=\frac{1}{8}gl_0^2=)", "", 0, R"(gl_0^2=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[2] * n[3] * n[3] / 8.0; }},
    {"M_g, brief", 8, " 跨中截面:自重g=25A=25×", "", 0, "Mg=gl0^2/8=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[1] / n[3]; }},
    {"rho", 9, R"($\rho=(A_p+A_s)/A_0=()", "", 0, "A_0=(", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / n[2]; }},
    {"rho'", 9, R"($\rho^’=(A^’_p+A^’_s)/A_0=()", "", 0, "A_0=(", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / n[2]; }},
    {"sigma_l5", 9, R"($\sigma_{l5}=\frac{60+340)", "", 0, R"(=\frac{60+340\times)", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma'_l5", 9, R"($\sigma^’_{l5}=\frac{60+340)", "", 0, R"(=\frac{60+340\times)", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l5, brief", 8, " σl5=[60+340", "", 0, "[60+340×", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma'_l5, brief", 8, " σ\"l5=[60+340", "", 0, "[60+340×", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l", 9, R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)", "", 0, R"(\sigma_{lII}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma'_l", 9, R"($\sigma"_l=\sigma_{lI}+\sigma^’_{l5}=)", "", 0, R"(\sigma^’_{l5}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_ck", 9, R"($\sigma_{ck}=M_k/W_0=)", "", 0, "W_0=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_ck, brief", 8, " σck=Mk/W0=", "", 0, "Mk/W0=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"N_p0II", 9, R"($N_{p0II}=(\sigma_{con}-\sigma_l)A_p+)", "", 1, "$=", 15, -1, true,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] + (n[3] - n[4]) * n[5] - n[6] * n[7] - n[8] * n[9]; },
     2},
    {"N_p0II, its forces", 9, R"($N_{p0II}=(\sigma_{con}-\sigma_l)A_p+)", "", 2, "$=", 5, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] - n[2] - n[3]; }},
    {"y_s", 9, R"($y_s=y_0-a_s=)", "", 0, "a_s=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"y'_s", 9, R"($y^’_s=h-y_0-a^’_s=)", "", 0, "a^’_s=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"N_p0II e_p0II", 9, R"($N_{p0II}e_{p0II}=(\sigma_{con})", "", 1, "$=", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3] - n[4] * n[5] + n[6] * n[7]; }},
    {"sigma_pcII", 9, R"($\sigma_{pcII}=\frac{N_{p0II}}{A_0}+)", "", 0, R"({W_0}=\frac{)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] / n[3]; }},
    {"sigma_ck - sigma_pcII", 9, R"($\sigma_{ck}-\sigma_{pcII}=)", "", 0, R"(\sigma_{pcII}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_ck - sigma_pcII, brief", 8, " σck-σpcII=", "", 0, "σpcII=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e_p0II", 9, R"($e_{p0II}=\frac{(\sigma_{con})", "", 2, "$=", 16, -1, false,
     [](const std::vector<double>& n) {
         return ((n[0] - n[1]) * n[2] * n[3] - (n[4] - n[5]) * n[6] * n[7] - n[8] * n[9] * n[10] +
                 n[11] * n[12] * n[13]) / n[14];
     }, 4},
    {"a of the crack width", 9, R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=\frac{)", "", 0, R"({A_p+A_s}=\frac{)", 0, 6, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] + n[2] * n[3]) / (n[4] + n[5]); }},
    {"h_0 of the crack width", 9, R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=\frac{)", "", 0, "h_0=h-a=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e_p", 9, R"($e_p=y_{ps}-e_{p0II}=y_0-a-e_{p0II}=)", "", 0, "-a-e_{p0II}=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"e_p, brief", 8, " ep=y0-a-ep0II=", "", 0, "ep0II=", 6, 3, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"e", 9, R"($e=e_p+\frac{M_k}{N_{p0II}}=)", "", 0, R"({N_{p0II}}=)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] / n[2]; }},
    {"gamma'_f", 9, R"($\gamma^’_f=\frac{(b^’_f-b)h^’_f}{bh_0}=\frac{()", "", 0, R"({bh_0}=\frac{()", 6, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] / (n[3] * n[4]); }},
    {"z", 9, R"(\indent$=[0.87-0.12\times(1-)", "", 0, R"(\indent$=[)", 9, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1] * (n[2] - n[3]) * (n[4] / n[5]) * (n[4] / n[5])) * n[7]; }},
    {"sigma_sk", 9, R"($\sigma_{sk}=\frac{M_k-N_{p0II}(z-e_p)})", "", 0, R"(\frac{N_{p0II}(e-z)}{(A_p+A_s)z}=\frac{)", 7,
     -1, false, [](const std::vector<double>& n) { return n[0] * (n[1] - n[2]) / ((n[3] + n[4]) * n[5]); }},
    {"rho_te", 9, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh+(b_f-b)h_f}=\frac{)", "", 0, R"((b_f-b)h_f}=\frac{)", 9, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / (n[2] * n[3] * n[4] + (n[5] - n[6]) * n[7]); }},
    {"psi", 9, R"($\psi=1.1-0.65\frac{f_{tk}})", "", 0, R"(=1.1-0.65\times\frac{)", 4, -1, false,
     [](const std::vector<double>& n) { return 1.1 - 0.65 * n[0] / (n[1] * n[2]); }},
    {"w_max", 9, R"(\indent$=1.5\times)", "", 0, R"(\indent$=)", 10, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2] / n[3] * (n[4] * n[5] + n[6] * n[7] / n[8]); }},
    {"w_max, brief", 8, " =1.5×", "", 0, " =", 10, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2] * (n[3] * n[4] + n[5] * n[6] / n[7]) / n[8]; }},
    {"gamma", 9, R"($\gamma=(0.7+120/h)\gamma_m =()", "", 0, R"(\gamma_m =()", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1] / n[2]) * n[3]; }},
    {"gamma, brief", 8, " γ=(0.7+120/h)γm=(", "", 0, "γm=(", 0, 4, false,
     [](const std::vector<double>& n) { return (n[0] + n[1] / n[2]) * n[3]; }},
    {"M_cr", 9, R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})W_0=()", "", 0, "W_0=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1] * n[2]) * n[3] / 1.0e6; }},
    {"M_cr, brief", 8, " Mcr=(σpcII+γFtk)W0=(", "", 0, "W0=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1] * n[2]) * n[3] / 1.0e6; }},
    {"rho of the stiffness", 9, R"(纵向受拉钢筋配筋率$\rho=\frac{A_p+A_s}{bh_0}=\frac{)", "", 0, R"({bh_0}=\frac{)", 5, -1,
     false, [](const std::vector<double>& n) { return (n[0] + n[1]) / (n[2] * n[3]); }},
    {"gamma_f", 9, R"($\gamma_f=\frac{(b_f-b)h_f}{bh_0}=\frac{()", "", 0, R"({bh_0}=\frac{()", 6, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] / (n[3] * n[4]); }},
    {"omega", 9, R"($\omega=(1.0+\frac{0.21}{\alpha_{Ep}\rho}))", "", 0, R"(-0.7=(1.0+\frac{0.21}{)", 7, -1, false,
     [](const std::vector<double>& n) { return (1.0 + 0.21 / (n[0] * n[1])) * (1.0 + 0.45 * n[4]) - 0.7; }},
    {"kappa_cr", 9, R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=\frac{)", "", 0, R"({M_k}=\frac{)", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"B_s, cracked", 9, R"($B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times)", "", 0,
     R"(\omega}=\frac{0.85\times)", 7, -1, false,
     [](const std::vector<double>& n) { return 0.85 * n[0] * n[1] / (n[2] + (1.0 - n[4]) * n[5]); }},
    {"B_s", 9, R"($B_s=0.85E_cI_0=0.85\times)", "", 0, R"(E_cI_0=0.85\times)", 3, -1, false,
     [](const std::vector<double>& n) { return 0.85 * n[0] * n[1]; }},
    {"B", 9, R"($B=\frac{M_k}{M_q(\theta-1)+M_k}B_s=\frac{)", "", 0, R"(B_s=\frac{)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2]) * n[3]; }},
    {"f_l", 9, R"($f_l=\frac{5M_kl^2_0}{48B}=\frac{5\times)", "", 0, R"({48B}=\frac{5\times)", 6, -1, false,
     [](const std::vector<double>& n) { return 5.0 * n[0] * n[1] * n[1] / (48.0 * n[4]); }},
    {"f_pl", 9, R"($f_{pl}=\frac{N_{p0II}e_{p0II}l^2_0}{4E_cI_0}=\frac{)", "", 0, R"({4E_cI_0}=\frac{)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[1] / (4.0 * n[4] * n[5]); }},
    {"f_l - f_pl", 9, R"($f_l-f_{pl}=)", "", 0, R"(f_{pl}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"the deflection's limit", 9, "$f_l-f_{pl}", "l_0/", 0, "l_0/", 4, -1, false,
     [](const std::vector<double>& n) { return n[1] / n[2]; }},
    {"sigma'_p0", 9, R"($\sigma"_{p0}=\sigma_{con}-\sigma"_l=)", "", 0, R"(\sigma"_l=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"a of the capacity", 9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)", "", 0, R"(f_yA_s}=\frac{)", 11,
     -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"h_0 of the capacity", 9, R"($h_0=h-a=)", "", 0, "h_0=h-a=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"x over b'_f", 9, R"((\sigma"_{p0}-f"_{py})A"_p}{\alpha_1f_cb"_f}$)", "", 1, "$=", 13, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] + n[2] * n[3] - n[4] * n[5] + (n[6] - n[7]) * n[8]) / (n[9] * n[10] * n[11]);
     }},
    {"x below the flange", 9, R"(-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$)", "", 2, "$=", 18, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] + n[2] * n[3] - n[4] * n[5] + (n[6] - n[7]) * n[8] - n[9] * n[10] * (n[11] - n[12]) * n[13]) /
                (n[14] * n[15] * n[16]);
     }, 3},
    {"sigma_p0II", 9, R"($\sigma_{p0II}=\sigma_{con}-\sigma_l=)", "", 0, R"(\sigma_l=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_p0II, brief", 8, " σp0II=σcon-σl=", "", 0, "σl=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"xi_b", 9, R"($\xi_b=\frac{\beta_1}{1+\frac{0.002})", "", 0, R"(E_p\varepsilon_{cu}}}=\frac{)", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] + n[2] / n[3] + (n[4] - n[5]) / (n[6] * n[7])); }},
    {"xi_b h_0", 9, R"($\xi_bh_0=)", "", 0, R"($\xi_bh_0=)", 0, 2, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"M_u, first type", 9, R"($M_u=\alpha_1f_cb"_fx(h_0-x/2)+)", "", 1, "$=", 17, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[2] * n[3] * (n[4] - n[5] / n[6]) + n[7] * n[8] * (n[9] - n[10]) -
                 (n[11] - n[12]) * n[13] * (n[14] - n[15])) / 1.0e6;
     }, 2},
    {"M_u, second type", 9, R"($M_u=\alpha_1f_cbx(h_0-x/2)+\alpha_1f_c(b"_f-b))", "", 1, "$=", 25, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[2] * n[3] * (n[4] - n[5] / n[6]) + n[7] * n[8] * (n[9] - n[10]) * n[11] * (n[12] - n[13] / n[14]) +
                 n[15] * n[16] * (n[17] - n[18]) - (n[19] - n[20]) * n[21] * (n[22] - n[23])) / 1.0e6;
     }, 3},
    {"M_u, x below 2a'", 9, R"($M_u=f_{py}A_p(h-a_p-a"_s)+)", "", 1, "$=", 16, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * (n[2] - n[3] - n[4]) + n[5] * n[6] * (n[7] - n[8] - n[9]) + (n[10] - n[11]) * n[12] * (n[13] - n[14])) /
                1.0e6;
     }, 2},
    {"the balance's compression", 9, R"($\alpha_1f_c)", R"(+f"_yA"_s-(\sigma"_{p0}-f"_{py})A"_p=)", 0,
     R"((\sigma"_{p0}-f"_{py})A"_p=)", 0, -1, false,
     [](const std::vector<double>& n) {
         if (n.size() == 13) return n[0] * n[1] * (n[2] * n[3] + (n[4] - n[5]) * n[6]) + n[7] * n[8] - (n[9] - n[10]) * n[11];
         return n[0] * n[1] * n[2] * n[3] + n[4] * n[5] - (n[6] - n[7]) * n[8];
     }},
    {"the balance's tension", 9, R"($\sigma_pA_p+\sigma_sA_s=)", "", 0, R"(\sigma_sA_s=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"sigma_p over-reinforced", 9, R"($\sigma_p=\frac{f_{py}-\sigma_{p0}}{\xi_b-\beta_1})", "", 0,
     R"(+\sigma_{p0}=\frac{)", 0, 8, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) / (n[2] - n[3]) * (n[4] / n[5] - n[6]) + n[7]; }},
    {"sigma_s over-reinforced", 9, R"($\sigma_s=\frac{f_y}{\xi_{bs}-\beta_1})", "", 0, R"(-\beta_1)=\frac{)", 0, 6, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] - n[2]) * (n[3] / n[4] - n[5]); }},
};

TEST_F(Zun101, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked beam", [](In&) {}},
        {"cracked, A_p 900, A_s 330", [](In& v) { v.ARP = 900.0f; v.AS = 330.0f; }},
        {"C35: alpha_E 6.19, psi 0.755", [](In& v) { v.ICS = 35; v.PSI = 0.755f; v.XMK = 1100.0f; }},
        {"C45, psi 0.72, M_k 1400", [](In& v) { v.ICS = 45; v.PSI = 0.72f; v.XMK = 1400.0f; }},
        {"the saved inputs' odd sizes", [](In& v) {
             v.IB = 250; v.IH = 900; v.IBB = 12345; v.HFA = 123.5f; v.IBF = 500; v.HF = 160.0f; v.AD = 65.5f;
             v.IAPB = 45; v.IA = 42; v.IAB = 38; v.ICS = 50; v.JSS = 1860; v.APB = 312.5f; v.ARP = 1512.25f;
             v.AS = 603.2f; v.ASB = 308.1f; v.XM = 987.654f; v.XMK = 701.5f; v.XMQ = 523.25f; v.PSI = 0.5561f;
             v.NA = 6; v.IT = 25; v.XLENG = 60.25f; v.SCC = 0.75f; v.EP = 200000.0f; v.DEQ = 14.25f; v.IC = 30;
             v.XL = 8.5f;
         }},
        {"T beam, tendons within the flange's depth", [](In& v) {
             v.IB = 150; v.IH = 300; v.IBB = 500; v.HFA = 60.0f; v.IBF = 0; v.HF = 0.0f; v.ARP = 139.0f; v.AD = 40.0f;
             v.APB = 0.0f; v.AS = 226.0f; v.IA = 30; v.ASB = 0.0f; v.IAB = 10; v.IAPB = 80; v.JSS = 1720; v.KSC = 0;
             v.PSI = 0.7f; v.SCC = 1.0f; v.DEQ = 16.0f; v.XL = 6.0f; v.XM = 70.0f; v.XMK = 50.4f; v.XMQ = 37.8f;
         }},
        {"threaded bar", [](In& v) { v.JSS = 1080; v.PSI = 0.8f; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone101, 40,
                    RedoReading{.strict = true, .real = true});
    // A force barely left of the prestress, read with the signs it prints
    // (e_p0II above the centroid, sigma_pcII a tension): N_p0II = 135346 -
    // 134036 = 1310.35 N printed 1310 put e_p0II, e and sigma_sk at -894.23,
    // 39505.45 and 113.22 beside the -894.88, 39494.67 and 113.3 printed.
    const std::vector<InputCase<In>> small = {
        {"T beam, N_p0II barely positive", [](In& v) {
             v.IB = 150; v.IH = 300; v.IBB = 500; v.HFA = 60.0f; v.IBF = 0; v.HF = 0.0f; v.ARP = 139.0f; v.AD = 40.0f;
             v.APB = 0.0f; v.AS = 1800.0f; v.IA = 30; v.ASB = 0.0f; v.IAB = 10; v.IAPB = 80; v.JSS = 1720; v.KSC = 0;
             v.PSI = 0.7f; v.SCC = 1.0f; v.DEQ = 16.0f; v.XL = 6.0f; v.XM = 70.0f; v.XMK = 50.4f; v.XMQ = 37.8f;
         }},
    };
    expectCasesRedo(in, small, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone101, 40,
                    RedoReading{.signs = true, .strict = true, .real = true});
    // I_0 and the two moments print past the seven digits a REAL holds: each
    // gives what it prints to the unit (a REAL printed 18725038080 beside
    // terms that give 18725037417, and 519909568 for 519909525.9)
    std::vector<RedoneLine> whole;
    for (const RedoneLine& r : kRedone101)
        for (const char* name : {"I_0", "N_p0I e_p0I", "N_p0II e_p0II"})
            if (std::string(r.name) == name) whole.push_back(r);
    ASSERT_EQ(whole.size(), 3u);
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, whole, 3,
                    RedoReading{.strict = true});
}

// Beams whose lines once printed an operand short of the places the line
// needs (eps_cu 0.0033 for 0.00325, gamma_m 1.44 for 1.4356, B_s to six
// digits, A for g = 25 A to four places): each line read to its last place.
TEST_F(Zun101, LinesTakeThePlacesTheyAreRedoneFrom) {
    const std::vector<InputCase<In>> cases = {
        {"B, omega, rho and xi_b of a C55 inverted T", [](In& v) {
             v.IB = 250; v.IH = 750; v.IBB = 0; v.HFA = 0.0f; v.IBF = 337; v.HF = 84.0f; v.AD = 78.0f; v.IAPB = 62;
             v.IA = 34; v.IAB = 47; v.ICS = 55; v.ISS = 335; v.JSS = 800; v.KSC = 1; v.NA = 1; v.IT = 10;
             v.ARP = 627.49f; v.APB = 0.0f; v.AS = 2417.2f; v.ASB = 739.4f; v.SCC = 0.7f; v.DEQ = 20.0f;
             v.EP = 200000.0f; v.PSI = 0.8f; v.XL = 10.75f; v.XLENG = 10.75f; v.XM = 593.006f; v.XMK = 489.23f;
             v.XMQ = 358.63f;
         }},
        {"g and psi of a T beam", [](In& v) {
             v.IB = 300; v.IH = 1000; v.IBB = 871; v.HFA = 59.0f; v.IBF = 0; v.HF = 0.0f; v.AD = 74.5f; v.IAPB = 40;
             v.IA = 41; v.IAB = 45; v.ICS = 50; v.ISS = 400; v.JSS = 980; v.KSC = 0; v.NA = 2; v.IT = 20;
             v.ARP = 871.06f; v.APB = 0.0f; v.AS = 2027.9f; v.ASB = 0.0f; v.SCC = 0.8f; v.DEQ = 12.7f;
             v.EP = 200000.0f; v.PSI = 0.8f; v.XL = 8.0f; v.XLENG = 8.5f; v.XM = 938.53f; v.XMK = 776.42f;
             v.XMQ = 586.46f;
         }},
        {"W_0 and gamma of an I beam", [](In& v) {
             v.IB = 250; v.IH = 700; v.IBB = 878; v.HFA = 126.5f; v.IBF = 528; v.HF = 122.0f; v.AD = 45.0f;
             v.IAPB = 51; v.IA = 44; v.IAB = 37; v.ICS = 50; v.ISS = 400; v.JSS = 1960; v.KSC = 1; v.NA = 6; v.IT = 35;
             v.ARP = 1413.03f; v.APB = 0.0f; v.AS = 0.0f; v.ASB = 993.9f; v.SCC = 0.9f; v.DEQ = 10.0f;
             v.EP = 205000.0f; v.PSI = 0.5f; v.XL = 15.0f; v.XLENG = 15.5f; v.XM = 630.317f; v.XMK = 470.86f;
             v.XMQ = 264.68f;
         }},
        {"gamma and rho' of an I beam with top tendons", [](In& v) {
             v.IB = 250; v.IH = 900; v.IBB = 865; v.HFA = 88.0f; v.IBF = 743; v.HF = 94.0f; v.AD = 41.5f; v.IAPB = 50;
             v.IA = 33; v.IAB = 35; v.ICS = 55; v.ISS = 335; v.JSS = 1230; v.KSC = 1; v.NA = 5; v.IT = 20;
             v.ARP = 1200.67f; v.APB = 182.3f; v.AS = 122.2f; v.ASB = 0.0f; v.SCC = 0.9f; v.DEQ = 10.0f;
             v.EP = 200000.0f; v.PSI = 0.8f; v.XL = 5.0f; v.XLENG = 45.0f; v.XM = 559.225f; v.XMK = 428.93f;
             v.XMQ = 268.07f;
         }},
        {"B, omega and psi of a rectangle with top tendons", [](In& v) {
             v.IB = 300; v.IH = 700; v.IBB = 0; v.HFA = 0.0f; v.IBF = 0; v.HF = 0.0f; v.AD = 54.0f; v.IAPB = 63;
             v.IA = 29; v.IAB = 31; v.ICS = 35; v.ISS = 400; v.JSS = 800; v.KSC = 0; v.NA = 1; v.IT = 0;
             v.ARP = 1827.82f; v.APB = 658.8f; v.AS = 0.0f; v.ASB = 457.9f; v.SCC = 0.9f; v.DEQ = 25.0f;
             v.EP = 205000.0f; v.PSI = 0.72f; v.XL = 12.75f; v.XLENG = 12.75f; v.XM = 807.403f; v.XMK = 610.69f;
             v.XMQ = 458.15f;
         }},
    };
    const auto rows = rowsNamed(kRedone101, {"B", "W_0", "g", "g, brief", "gamma", "gamma, brief", "omega", "psi",
                                             "rho", "rho'", "xi_b"});
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, rows, 8,
                    RedoReading{.every = true, .strict = true, .real = true});
}

// The transformed section's centroid above the bottom face worked in double
// from the inputs (alpha_Ep and A_0 as the sheet holds them, REALs): the
// point the arms of N_p0 e_p0 run from.
double centroidWorked(const Zun101::In& v) {
    const REAL aEp = v.EP / GETEC(REAL(float(v.ICS)));
    const REAL hb = float(v.IH) - v.HFA - v.HF;
    const double ac = double(v.IBB) * v.HFA + double(v.IB) * hb + double(v.IBF) * v.HF - v.ARP - v.APB - v.AS - v.ASB;
    const REAL A0 = ac + aEp * (double(v.ARP) + v.APB + v.AS + v.ASB);
    const double steel = double(v.ARP) * v.AD + double(v.APB) * (v.IH - v.IAPB) + double(v.AS) * v.IA +
                         double(v.ASB) * (v.IH - v.IAB);
    return (double(v.IBB) * v.HFA * (v.IH - v.HFA / 2.0) + double(v.IB) * hb * (v.HF + hb / 2.0) +
            double(v.IBF) * v.HF * v.HF / 2.0 + (aEp - 1.0) * steel) / A0;
}

// An arm a line prints, against the arm as worked, to the arm's printed
// places (a REAL's centroid printed y_p 143.5410156, its own digits, where
// the arm is 143.54101...).
void expectArmAsWorked(const PrintedNumber& printed, double worked, const std::string& line) {
    EXPECT_LE(std::fabs(printed.value - worked), 0.5 * std::pow(10.0, -printed.places) * (1.0 + 1.0e-9) + 1.0e-9)
        << worked << " printed as " << printed.value << ": " << line;
}

// GB50010-2010 6.2.14 where the zone is shallower than 2a' (a wide flange,
// few tendons): moments about the compression bars, each tension layer's arm
// from its own cover to a'_s, M_u = f_py A_p (h - a_p - a'_s) + f_y A_s (h -
// a_s - a'_s), with the covers of the two faces apart either way and the
// tendons above or below the bars: the capacity each gives, to the 0.01
// kN.m printed (single precision as the engine works it), and its line
// redoes from what it prints.
TEST_F(Zun101, CapacityBelowTwiceTheCoverAboutTheCompressionBars) {
    const auto rows = rowsNamed(kRedone101, {"M_u, x below 2a'"});
    int cases = 0;
    for (const int32_t as : {30, 60})
        for (const int32_t asp : {30, 60})
            for (const float ap : {40.0f, 70.0f})
                for (const int32_t h : {500, 800}) {
                    in = In{};
                    in.IB = 200;
                    in.IH = h;
                    in.IBB = 1200;
                    in.HFA = 120.0f;
                    in.IBF = 0;
                    in.HF = 0.0f;
                    in.ARP = 139.0f;
                    in.APB = 0.0f;
                    in.AS = 226.0f;
                    in.ASB = 226.0f;
                    in.IA = as;
                    in.IAB = asp;
                    in.AD = ap;
                    in.XM = 10.0f;
                    in.XMK = 8.0f;
                    in.XMQ = 6.0f;
                    SCOPED_TRACE(testing::Message() << "a_s " << as << ", a'_s " << asp << ", a_p " << ap << ", h " << h);
                    reopen();
                    run();
                    ++cases;
                    const auto u8 = lines(8), u9 = lines(9);
                    ASSERT_NE(lineWith(u9, R"($M_u=f_{py}A_p(h-a_p-a"_s)+)"), "");
                    expectLinesRedo(u8, u9, rows, RedoReading{.strict = true, .real = true});
                    const auto mu = printedNumbers(lineWith(u8, " Mu="), " Mu=");
                    ASSERT_FALSE(mu.empty());
                    const double worked = (1320.0 * 139.0 * (h - ap - asp) + 360.0 * 226.0 * (h - as - asp)) / 1.0e6;
                    EXPECT_NEAR(mu[0].value, worked, 0.01) << worked;
                }
    EXPECT_EQ(cases, 16);
}

// Lines that printed a value a REAL held, or a typed input at fewer places
// than they worked it at, over I sections whose gamma_m Table 7.2.4
// interpolates, depths that put gamma on a rounding tie, moments typed to
// the tenth and hundredth, a_p and beta typed with a place more than their
// fields: sigma_ck's M_k is the moment as typed (955.9 x 10^6, not a REAL's
// 955900032) and its W_0 the one sigma_pcII's line divides by; gamma_m is
// the table's value to its places (1.4345, not 1.43449998); a_p and beta
// print as typed (68.35 and 0.825, not 68.3 and 0.82); and those lines,
// gamma's, y_p's, the first estimate of x and M_u's redo to their last
// place from what they print.
TEST_F(Zun101, LinesPrintTheValuesTheyWork) {
    const auto rows = rowsNamed(kRedone101, {"sigma_ck", "sigma_ck, brief", "gamma", "gamma, brief", "y_p",
                                             "f'_cu", "f'_cu, brief", "0.5 beta f_cu", "0.5 beta f_cu, brief",
                                             "M_u, first type", "M_u, second type", "M_u, x below 2a'"});
    struct Flanges {
        int32_t IB, IBF, IBB;
        double gammaM;   // Table 7.2.4's, interpolated
    };
    int cases = 0;
    for (const Flanges& f : {Flanges{200, 538, 600, 1.4345}, Flanges{150, 337, 600, 1.39675},
                             Flanges{200, 537, 640, 1.35 + 0.15 * 337.0 / 640.0}})
        for (const int32_t h : {600, 800, 1000})
            for (const auto& [Mk, typed] : {std::pair{955.9f, 955.9}, std::pair{374.8f, 374.8}, std::pair{123.45f, 123.45}})
                for (const auto& [ap, apTyped] : {std::pair{60.0f, " 60.0"}, std::pair{68.35f, "68.35"}})
                    for (const auto& [beta, betaTyped] : {std::pair{0.8f, "0.80"}, std::pair{0.825f, "0.825"}}) {
                        in = In{};
                        in.IB = f.IB;
                        in.IBF = f.IBF;
                        in.IBB = f.IBB;
                        in.HF = 100.0f;
                        in.IH = h;
                        in.XMK = Mk;
                        in.XM = std::max(900.0f, Mk);
                        in.XMQ = 0.75f * Mk;
                        in.AD = ap;
                        in.SCC = beta;
                        SCOPED_TRACE(testing::Message() << "b " << f.IB << ", b_f " << f.IBF << ", b'_f " << f.IBB
                                                        << ", h " << h << ", M_k " << typed << ", a_p " << apTyped
                                                        << ", beta " << betaTyped);
                        reopen();
                        run();
                        ++cases;
                        const auto u8 = lines(8), u9 = lines(9);
                        expectLinesRedo(u8, u9, rows, RedoReading{.every = true, .strict = true});
                        const auto ck = printedNumbers(lineWith(u8, " σck=Mk/W0="), "Mk/W0=");
                        ASSERT_EQ(ck.size(), 3u);
                        EXPECT_EQ(ck[0].value, std::round(typed * 1.0e6));
                        const auto pcII = printedNumbers(lineWith(u9, R"($\sigma_{pcII}=\frac{N_{p0II}}{A_0}+)"),
                                                         R"({W_0}=\frac{)");
                        ASSERT_EQ(pcII.size(), 5u);
                        EXPECT_EQ(std::round(pcII[3].value), ck[1].value);
                        const std::string gammaLine = lineWith(u9, R"($\gamma=(0.7+120/h)\gamma_m =()");
                        const auto g = printedNumbers(gammaLine, R"(\gamma_m =()");
                        ASSERT_EQ(g.size(), 5u);
                        EXPECT_LE(std::fabs(g[3].value - f.gammaM), 0.5 * std::pow(10.0, -g[3].places) * (1.0 + 1e-9))
                            << gammaLine;
                        EXPECT_NE(lineWith(u9, R"(y_p=y_0-a_p=)").find(std::string("-") + apTyped + "="), std::string::npos);
                        EXPECT_NE(lineWith(u9, R"($f^’_{cu}=\beta f_{cu}=)").find(std::string("=") + betaTyped + R"(\times)"),
                                  std::string::npos);
                    }
    EXPECT_EQ(cases, 108);
}


// Over sections with and without either flange, tendons and bars in either
// layer, two grades and steels: the lines of N_p0 e_p0 and e_p0 after both
// batches of losses, those that substitute the moments (the stresses at the
// tendons and at the edges at release, sigma_pcII, the camber), and e_p and
// e, redo from the numbers they print to their last place, and every arm
// the moments' lines print is the arm about the centroid as worked, to its
// printed places.
TEST_F(Zun101, PrestressMomentLinesRedoOverAGridWithTheArmsAsWorked) {
    // the moments and arms, and every line that substitutes a moment
    const auto rows = rowsNamed(kRedone101, {"y_p", "y'_p", "e_p0I", "N_p0I e_p0I", "sigma_pc", "sigma'_pc",
                                             "end, bottom edge", "end, top edge", "mid-span, bottom edge",
                                             "mid-span, top edge", "y_s", "y'_s", "N_p0II e_p0II", "sigma_pcII",
                                             "e_p0II", "e_p", "e", "f_pl"});
    int cases = 0, moments = 0;
    for (const int32_t h : {300, 800})
        for (const int32_t topFlange : {0, 600})
            for (const int32_t bottomFlange : {0, 400})
                for (const float ap : {40.0f, 55.5f})
                    for (const float Ap : {139.0f, 1512.25f})
                        for (const float topAp : {0.0f, 280.0f})
                            for (const float As : {0.0f, 603.2f})
                                for (const float topAs : {0.0f, 226.0f}) {
                                    in = In{};
                                    in.IH = h;
                                    in.IB = h <= 300 ? 150 : 200;
                                    in.IBB = topFlange;
                                    in.HFA = topFlange ? (h <= 300 ? 60.0f : 120.0f) : 0.0f;
                                    in.IBF = bottomFlange;
                                    in.HF = bottomFlange ? (h <= 300 ? 60.0f : 150.0f) : 0.0f;
                                    in.AD = ap;
                                    in.ARP = Ap;
                                    in.APB = topAp;
                                    in.AS = As;
                                    in.ASB = topAs;
                                    in.IA = 30;
                                    in.ICS = h <= 300 ? 55 : 30;
                                    in.JSS = h <= 300 ? 1080 : 1860;
                                    in.PSI = h <= 300 ? 0.8f : 0.75f;
                                    // the moments to the hundredth, as the dialog takes them
                                    const auto scaled = [&](float m) { return std::round(m * h * h / 6400.0f) / 100.0f; };
                                    in.XM = scaled(in.XM);
                                    in.XMK = scaled(in.XMK);
                                    in.XMQ = scaled(in.XMQ);
                                    SCOPED_TRACE(testing::Message() << "h " << h << ", b'f " << topFlange << ", bf "
                                                                    << bottomFlange << ", a_p " << ap << ", A_p " << Ap
                                                                    << ", A'_p " << topAp << ", A_s " << As << ", A'_s "
                                                                    << topAs);
                                    reopen();
                                    run();
                                    ++cases;
                                    const auto u8 = lines(8), u9 = lines(9);
                                    expectLinesRedo(u8, u9, rows,
                                                    RedoReading{.signs = true, .every = true, .strict = true, .real = true});
                                    const double y0 = centroidWorked(in);
                                    const double yp = y0 - in.AD, ypp = in.IH - y0 - in.IAPB, ys = y0 - in.IA,
                                                 ysp = in.IH - y0 - in.IAB;
                                    // (sigma_con - sigma_lI) x (A_p x y_p - A'_p x y'_p)
                                    const std::string first = redoneLine(u9, rowsNamed(kRedone101, {"N_p0I e_p0I"})[0]);
                                    const auto m1 = printedNumbers(first, "$=");
                                    ASSERT_EQ(m1.size(), 7u) << first;
                                    expectArmAsWorked(m1[3], yp, first);
                                    expectArmAsWorked(m1[5], ypp, first);
                                    ++moments;
                                    // four forces, each times its arm
                                    const std::string second = redoneLine(u9, rowsNamed(kRedone101, {"N_p0II e_p0II"})[0]);
                                    if (second.empty()) continue;   // uncracked: no chapter 5
                                    const auto m2 = printedNumbers(second, "$=");
                                    ASSERT_EQ(m2.size(), 9u) << second;
                                    expectArmAsWorked(m2[1], yp, second);
                                    expectArmAsWorked(m2[3], ypp, second);
                                    expectArmAsWorked(m2[5], ys, second);
                                    expectArmAsWorked(m2[7], ysp, second);
                                }
    EXPECT_EQ(cases, 256);
    EXPECT_EQ(moments, 256);
}

// Over control stresses a REAL does not hold (0.72 x 1860 = 1339.2, 0.78 x
// 1960), areas and grades: wherever a line prints sigma_con past its
// hundredth it is psi f_ptk as its own line prints them (a REAL put
// 1339.2000732 in N_p0I), and N_p0II's line of stresses and areas gives the
// total its forces print (in 463 of 2,000 beams it gave another: 206.74 x
// 452 for the 93446.16 worked put the line 1672305.3 beside 1672306).
TEST_F(Zun101, ControlStressAndTheForcesAfterLossesPrintTheirValues) {
    const auto rows = rowsNamed(kRedone101, {"N_p0I", "N_p0I, brief", "N_p0II", "N_p0II, its forces"});
    int cases = 0, forces = 0;
    for (const float psi : {0.72f, 0.75f, 0.78f})
        for (const int32_t jss : {1570, 1860, 1960})
            for (const float Ap : {1400.0f, 1512.25f})
                for (const float topAp : {0.0f, 280.0f})
                    for (const float As : {452.0f, 603.2f})
                        for (const int32_t grade : {40, 55}) {
                            in = In{};
                            in.PSI = psi;
                            in.JSS = jss;
                            in.ARP = Ap;
                            in.APB = topAp;
                            in.AS = As;
                            in.ICS = grade;
                            SCOPED_TRACE(testing::Message() << "psi " << psi << ", f_ptk " << jss << ", A_p " << Ap
                                                            << ", A'_p " << topAp << ", A_s " << As << ", C" << grade);
                            reopen();
                            run();
                            ++cases;
                            const auto u8 = lines(8), u9 = lines(9);
                            expectLinesRedo(u8, u9, rows, RedoReading{.strict = true, .real = true});
                            const auto c = printedNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), "f_{ptk}=");
                            ASSERT_EQ(c.size(), 3u);
                            const double scon = c[0].value * c[1].value;
                            const auto expectControlStress = [&](const PrintedNumber& n, const std::string& line) {
                                EXPECT_LE(std::fabs(n.value - scon), 0.5 * std::pow(10.0, -n.places) * (1.0 + 1.0e-9))
                                    << scon << ": " << line;
                            };
                            const std::string first = redoneLine(u9, rowsNamed(kRedone101, {"N_p0I"})[0]);
                            ASSERT_FALSE(first.empty());
                            expectControlStress(printedNumbers(first, "A^’_p)=(").at(0), first);
                            const std::string second = redoneLine(u9, rowsNamed(kRedone101, {"N_p0II"})[0]);
                            if (second.empty()) continue;
                            ++forces;
                            const auto n = printedNumbers(second, "$=");   // (sigma_con - sigma_l) A_p + (sigma_con - ...
                            ASSERT_GE(n.size(), 4u) << second;
                            expectControlStress(n[0], second);
                            expectControlStress(n[3], second);
                        }
    EXPECT_EQ(cases, 144);
    EXPECT_GT(forces, 100);
}
}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The sheet of a section the prestress alone cracks (a_p 700 in the I
// section, no A'_p: M_cr < 0) says no 10.1.17 verdict is worked and still
// typesets: its line ended in "\[5pt]", which opened display mathematics
// that the conclusion's "\\[9pt]" and \end{document} fell into.
class Zun101NoCrackingMomentSheet : public LibraryTest {};

TEST_F(Zun101NoCrackingMomentSheet, Typesets) {
    int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40, ISS = 400,
            JSS = 1860, IT = 20, KSC = 1, NA = 5;
    REAL AD = 700.0f, ARP = 1000.0f, APB = 0.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
         EP = 195000.0f, HF = 150.0f, HFA = 120.0f, PSI = 0.75f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f,
         XMK = 650.0f, XMQ = 500.0f;
    ZUN1504P(IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB, AS, ASB, SCC, DEQ, EP, HF,
             HFA, PSI, XL, XLENG, XM, XMK, XMQ);
    const LibraryResult r = result();
    EXPECT_NE(r.sheet.find(R"(不作$M_u\geq M_{cr}$验算\\[5pt])" "\r\n"), std::string::npos);
    expectTypesets(r, "zun101_no_mcr");
}

}  // namespace
}  // namespace woj::test
namespace woj::test {
namespace {

// GB50010-2010 6.2.8 worked in double: the stress of tension steel at the
// depth x, held within sigma0 - f' and f.
double stressAtDepth(double f, double fc, double s0, double x, double h0, double xib, double beta1) {
    const double s = (f - s0) * (x / h0 - beta1) / (xib - beta1) + s0;
    return std::clamp(s, s0 - fc, f);
}

// The balance of an over-reinforced section over sections with and without
// either flange, grades, depths, tendons and bars: x is where the balance
// holds in double (to the bisection's 1e-9 of x; a REAL x, 245.3105011, left
// it some 0.1 N out of 3e6 N and the lines printed its digits), and sigma_p
// and sigma_s are 6.2.8-4 and 6.2.8-3 at that x, not a REAL's (1156.95386).
TEST(Zun101Balance, DepthAndStressesAsWorkedInDouble) {
    int cases = 0;
    for (const int32_t web : {150, 300})
        for (const int32_t topFlange : {0, 600})
            for (const float h0 : {240.79f, 741.62f, 1128.12f})
                for (const float Ap : {1512.25f, 2958.4f, 4000.0f})
                    for (const float As : {0.0f, 452.0f, 1256.6f})
                        for (const float sp0 : {350.5f, 789.08f, 1055.11f})
                            for (const float fc : {14.3f, 23.1f, 31.8f}) {
                                pretensioned::Beam s{};
                                s.IB = web;
                                s.b = float(web);
                                s.IBB = topFlange;
                                s.bfp = float(topFlange);
                                s.HFA = topFlange ? 100.0f : 0.0f;
                                s.alpha1 = fc > 30.0f ? 0.96f : 1.0f;
                                s.beta1 = fc > 30.0f ? 0.78f : 0.8f;
                                s.fc = fc;
                                s.fy = 360.0f;
                                s.fpy = 1320.0f;
                                s.fpyb = 390.0f;
                                s.ARP = Ap;
                                s.AS = As;
                                s.ASB = 226.0f;
                                s.APB = 140.0f;
                                s.h0u = h0;
                                const REAL sp0p = 1018.5f, xibp = 0.33042f, xibs = 0.51765f;
                                const double lo = double(xibp < xibs || As <= 0.0f ? xibp : xibs) * h0;
                                const double compression = 360.0 * 226.0 - (double(sp0p) - 390.0) * 140.0;
                                const auto excess = [&](double x) {
                                    const double sp = stressAtDepth(1320.0, 390.0, sp0, x, h0, xibp, s.beta1);
                                    const double ss = As > 0.0f ? stressAtDepth(360.0, 360.0, 0.0, x, h0, xibs, s.beta1) : 360.0;
                                    return pretensioned::concreteForce(s, x) + compression - sp * Ap - ss * As;
                                };
                                const double hi = 0.999 * h0;
                                if (!(excess(lo) < 0.0 && excess(hi) > 0.0)) continue;   // no balance between them
                                SCOPED_TRACE(testing::Message() << "b " << web << ", b'f " << topFlange << ", h0 " << h0
                                                                << ", A_p " << Ap << ", A_s " << As << ", sigma_p0 "
                                                                << sp0 << ", f_c " << fc);
                                ++cases;
                                const pretensioned::Balance b =
                                    pretensioned::overReinforcedBalance(s, sp0, sp0p, xibp, xibs, lo, hi);
                                EXPECT_GT(b.x, lo);
                                EXPECT_LT(b.x, hi);
                                const double sp = stressAtDepth(1320.0, 390.0, sp0, b.x, h0, xibp, s.beta1);
                                const double ss = As > 0.0f ? stressAtDepth(360.0, 360.0, 0.0, b.x, h0, xibs, s.beta1) : 360.0;
                                EXPECT_NEAR(b.sp, sp, 1.0e-10 * sp);
                                EXPECT_NEAR(b.ss, ss, 1.0e-10 * 360.0);
                                EXPECT_NEAR(b.compression, pretensioned::concreteForce(s, b.x) + compression,
                                            1.0e-10 * b.compression);
                                // the balance at x within what 1e-9 of x moves it
                                const double slope = excess(b.x * (1.0 + 1.0e-9)) - excess(b.x);
                                EXPECT_LE(std::fabs(excess(b.x)), 2.0 * std::fabs(slope) + 1.0e-9 * b.compression)
                                    << "x " << b.x;
                            }
    EXPECT_GT(cases, 300);
}

// Over-reinforced beams over sections, grades and steel: M_u redoes from
// what it prints to its last place, and every line that prints x prints the
// same x to its places (the balance's, the stresses', M_u's).
TEST_F(Zun101, OverReinforcedLinesRedoOverAGrid) {
    const auto rows = rowsNamed(kRedone101, {"M_u, first type", "M_u, second type"});
    int cases = 0, over = 0;
    for (const int32_t h : {500, 800, 1200})
        for (const int32_t web : {150, 300})
            for (const int32_t topFlange : {0, 600})
                for (const float Ap : {2100.0f, 2958.4f, 4000.0f})
                    for (const float As : {0.0f, 603.2f})
                        for (const float topAp : {0.0f, 140.0f})
                            for (const int32_t grade : {30, 60}) {
                                in = In{};
                                in.IH = h;
                                in.IB = web;
                                in.IBB = topFlange;
                                in.HFA = topFlange ? 100.0f : 0.0f;
                                in.IBF = 0;
                                in.HF = 0.0f;
                                in.ARP = Ap;
                                in.AS = As;
                                in.APB = topAp;
                                in.ICS = grade;
                                SCOPED_TRACE(testing::Message() << "h " << h << ", b " << web << ", b'f " << topFlange
                                                                << ", A_p " << Ap << ", A_s " << As << ", A'_p "
                                                                << topAp << ", C" << grade);
                                reopen();
                                run();
                                ++cases;
                                const auto u8 = lines(8), u9 = lines(9);
                                if (!hasPrefix(u8, " x>ξb×h0,截面超筋")) continue;
                                ++over;
                                // (none where the zone reaches the tension steel)
                                EXPECT_EQ(expectLinesRedo(u8, u9, rows, RedoReading{.signs = true, .strict = true}),
                                          hasPrefix(u8, " Mu=") ? 1 : 0);
                                std::vector<std::pair<PrintedNumber, std::string>> xs;
                                const std::string left = redoneLine(u9, rowsNamed(kRedone101, {"the balance's compression"})[0]);
                                const auto l = printedNumbers(left, R"(A"_p=)");
                                ASSERT_GE(l.size(), 4u) << left;
                                xs.push_back({l[3], left});
                                const std::string sp = redoneLine(u9, rowsNamed(kRedone101, {"sigma_p over-reinforced"})[0]);
                                const auto p = printedNumbers(sp, R"(+\sigma_{p0}=\frac{)");
                                ASSERT_GE(p.size(), 6u) << sp;
                                xs.push_back({p[4], sp});
                                for (const char* kind : {"M_u, first type", "M_u, second type"}) {
                                    const std::string mu = redoneLine(u9, rowsNamed(kRedone101, {kind})[0]);
                                    if (mu.empty()) continue;
                                    const auto m = printedNumbers(mu, "$=");
                                    ASSERT_GE(m.size(), 4u) << mu;
                                    xs.push_back({m[3], mu});
                                }
                                for (const auto& [a, la] : xs)
                                    for (const auto& [b, lb] : xs)
                                        EXPECT_LE(std::fabs(a.value - b.value),
                                                  0.5 * (std::pow(10.0, -a.places) + std::pow(10.0, -b.places)) * (1.0 + 1.0e-9))
                                            << la << "\n" << lb;
                            }
    EXPECT_EQ(cases, 288);
    EXPECT_GT(over, 100);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 7.2.3: kappa_cr = M_cr/M_k in double of M_cr as worked (a REAL
// put 0.506250143 in B_s's line), held within 0..1 on both sides, and B_s of
// the kappa_cr held.
TEST(Zun101Stiffness, CrackingRatioInDouble) {
    int cases = 0;
    for (const double Mcr : {-12.5e6, 0.0, 98470026.3, 150830512.7, 380859999.9, 380860000.0, 512345678.9})
        for (const double Mk : {380.86e6, 1234.57e6})
            for (const float omega : {0.8f, 2.20297313f, 5.0166f}) {
                SCOPED_TRACE(testing::Message() << "M_cr " << Mcr << ", M_k " << Mk << ", omega " << omega);
                ++cases;
                const CrackedStiffness c = crackedStiffness(Mcr, Mk, omega, 32500.0f, 1.8725e10f);
                EXPECT_EQ(c.kappa, Mcr / Mk);
                const double used = std::clamp(Mcr / Mk, 0.0, 1.0);
                EXPECT_EQ(c.kappaUsed, used);
                EXPECT_EQ(c.kappaHeld, used != Mcr / Mk);
                const double uncracked = double(REAL(0.85f * 32500.0f * 1.8725e10f));
                const double d = used + (1.0 - used) * double(omega);
                EXPECT_EQ(c.uncrackedHeld, d < 1.0);
                EXPECT_NEAR(c.Bs, c.uncrackedHeld ? uncracked : uncracked / d, 1.0e-7 * uncracked);
            }
    EXPECT_EQ(cases, 42);
}

// Over cracked beams and service moments sweeping psi through 0: rho_te,
// wherever the width's lines print it (its own line, psi's, w_max's, held
// at 0.01 or not), is (A_p + A_s)/(0.5 b h + (b_f - b) h_f) worked in double,
// to its printed places (psi near 0 printed a REAL's 0.0279716663), and
// kappa_cr wherever B_s's lines print it is M_cr/M_k as the kappa line's
// M_cr gives it; the lines redo from what they print.
TEST_F(Zun101, CrackRatiosAsWorkedOverAGrid) {
    const auto rows = rowsNamed(kRedone101, {"rho_te", "psi", "kappa_cr", "B_s, cracked"});
    int cases = 0, widths = 0, longRatios = 0, kappas = 0;
    for (const float Ap : {139.0f, 900.0f, 1400.0f})
        for (const float As : {0.0f, 330.0f})
            for (const int32_t bottomFlange : {0, 400})
                for (int k = 0; k < 24; ++k) {
                    in = In{};
                    in.ARP = Ap;
                    in.AS = As;
                    in.IBF = bottomFlange;
                    in.HF = bottomFlange ? 150.0f : 0.0f;
                    in.XMK = std::round(30000.0f + 3750.0f * k) / 100.0f;   // 300.00 .. 1162.50
                    in.XMQ = std::round(0.75f * in.XMK * 100.0f) / 100.0f;
                    in.XM = std::round(1.3f * in.XMK * 100.0f) / 100.0f;
                    SCOPED_TRACE(testing::Message() << "A_p " << Ap << ", A_s " << As << ", b_f " << bottomFlange
                                                    << ", M_k " << in.XMK);
                    reopen();
                    run();
                    ++cases;
                    const auto u8 = lines(8), u9 = lines(9);
                    expectLinesRedo(u8, u9, rows, RedoReading{.strict = true});
                    const std::string psiLine = redoneLine(u9, rowsNamed(kRedone101, {"psi"})[0]);
                    if (!psiLine.empty()) {
                        ++widths;
                        const double area = 0.5 * in.IB * in.IH + (double(in.IBF) - in.IB) * in.HF;
                        const double rte = std::max((double(in.ARP) + in.AS) / area, 0.01);
                        const auto expectRatio = [&](const PrintedNumber& n, const std::string& line) {
                            EXPECT_LE(std::fabs(n.value - rte), 0.5 * std::pow(10.0, -n.places) * (1.0 + 1.0e-9))
                                << rte << ": " << line;
                            if (n.places >= 9) ++longRatios;
                        };
                        expectRatio(printedNumbers(psiLine, R"(=1.1-0.65\times\frac{)").at(1), psiLine);
                        const std::string w = redoneLine(u9, rowsNamed(kRedone101, {"w_max"})[0]);
                        expectRatio(printedNumbers(w, R"(\indent$=)").at(8), w);
                    }
                    const std::string kappa = redoneLine(u9, rowsNamed(kRedone101, {"kappa_cr"})[0]);
                    const std::string bs = redoneLine(u9, rowsNamed(kRedone101, {"B_s, cracked"})[0]);
                    if (kappa.empty() || bs.empty()) continue;
                    ++kappas;
                    const auto kn = printedNumbers(kappa, R"({M_k}=\frac{)");
                    ASSERT_GE(kn.size(), 3u) << kappa;
                    // kappa_cr as the M_cr printed gives it, to M_cr's places
                    const double mcrLow = kn[0].value - 0.5 * std::pow(10.0, -kn[0].places);
                    const double mcrHigh = kn[0].value + 0.5 * std::pow(10.0, -kn[0].places);
                    const auto b = printedNumbers(bs, R"(\omega}=\frac{0.85\times)");
                    ASSERT_GE(b.size(), 4u) << bs;
                    const double half = 0.5 * std::pow(10.0, -b[2].places) * (1.0 + 1.0e-9);
                    if (kn[2].value > 0.0 && kn[2].value < 1.0) {
                        EXPECT_GE(b[2].value + half, mcrLow / kn[1].value) << kappa << "\n" << bs;
                        EXPECT_LE(b[2].value - half, mcrHigh / kn[1].value) << kappa << "\n" << bs;
                    }
                }
    EXPECT_EQ(cases, 288);
    EXPECT_GT(widths, 100);
    EXPECT_GT(kappas, 100);
    EXPECT_GT(longRatios, 0);   // psi near 0, where its line needs rho_te's every digit
}

}  // namespace
}  // namespace woj::test
