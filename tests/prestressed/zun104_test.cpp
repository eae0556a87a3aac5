// WOJ-104: crack width of a post-tensioned rectangular beam.
#include "prestressed/zun104.h"

#include "basis/materials.h"
#include "basis/prestressing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "report/lookups.h"
#include "tests/prestressed/edge_lines.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

class Zun104 : public PrestressedTest {
public:
    // b x h = 300 x 700, a_s = 45, a_p = 80, c_s = 30; C40, HRB400, strand
    // 1860 low relaxation, psi 0.65, a = 5 mm, dt = 20; Ap = 560, As = 942,
    // d_eq = 20, Ep = 195000; l0 = 9, l = 9.2 m; Mk = 400 kN.m (XMQ, the
    // dialog's one moment, is the characteristic moment).
    struct In {
        int32_t IB = 300, IH = 700, IA = 45;
        REAL AD = 80.0f;
        int32_t IAPB = 0, IC = 30, ICS = 40, ISS = 400, JSS = 1860, IT = 20, KSC = 1, NA = 5;
        REAL ARP = 560.0f, AS = 942.0f, SCC = 1.0f, DEQ = 20.0f, EP = 195000.0f, PSI = 0.65f, XL = 9.0f,
             XLENG = 9.2f, XMQ = 400.0f;
    } in;

protected:
    void run() {
        ZUN1507P(in.IB, in.IH, in.IA, in.AD, in.IAPB, in.IC, in.ICS, in.ISS, in.JSS, in.IT, in.KSC, in.NA, in.ARP,
                 in.AS, in.SCC, in.DEQ, in.EP, in.PSI, in.XL, in.XLENG, in.XMQ);
    }
};

bool startsWith(const std::vector<std::string>& ls, const std::string& prefix) {
    for (const auto& l : ls)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

// The brief report's substituted w_max line ("" when there is none).
std::string widthLine(const std::vector<std::string>& ls) {
    for (const auto& l : ls)
        if (l.rfind(" =1.5×", 0) == 0) return l;
    return "";
}

// Worked independently from the formulas in single precision:
// alpha_Ep = 6, alpha_Es = 6.1538, Ac = 208498, A0 = 217654.9, a = 68.99,
// h0 = 631.01, y_d = 339.72, I0 = 9.2078e9; sigma_con = 1209,
// sigma_l1 = 105.98, sigma_l4 = 0.125 (0.65 - 0.5) 1209 = 22.67,
// sigma_lI = 168.65, N_pI = 582598, e_pn = 259.72, sigma_pc = 7.062,
// rho = 0.0069008, sigma_l5 = 108.77, sigma_l = 277.42, sigma_peII = 931.58.
// After all losses (GB50010 10.1.7) the bars hold sigma_l5 As in compression:
// N_pII = 931.58 x 560 - 108.77 x 942 = 521684.8 - 102461.3 = 419223.4;
// y_sn = 339.72 - 45 = 294.72; e_pnII = (521684.8 x 259.72 - 102461.3 x
// 294.72) / 419223.4 = (135491973 - 30197394) / 419223.4 = 251.17;
// sigma_pcII = 419223.4/208498 + 419223.4 x 251.17 x 259.72/9.2078e9
// = 2.0107 + 2.9700 = 4.981; sigma_p0 = 1209 - 277.42 + 6 x 4.981 = 961.47,
// N_p0 = 961.47 x 560 - 102461.3 = 538420 - 102461 = 435959. Their lines
// print the operands with the places they are redone from: 1209.00 -
// 277.418 + 6.00 x 4.981 = 961.468 (277.42 and 4.98 gave 961.46), and
// 961.4665 x 560 - 108.7711 x 942 = 538421.24 - 102462.38 = 435958.86 for
// the 435958.9 printed (961.47 and 108.77 gave 435961.9).
// GB50010-2010 7.1.2 takes the characteristic combination for a prestressed
// member. The tension face under M_k: sigma_ck = 400e6/27103706 = 14.76,
// sigma_pc = 2.0107 + 419223.4 x 251.17 x 339.72/9.2078e9 = 5.90: it is
// decompressed (8.86 > 0). 7.1.4-11: N_p0 acts at (961.47 x 560 x 80 -
// 108.77 x 942 x 45)/435959 = 88.23 from the bottom, e_p = 88.23 - 68.99 =
// 19.24 above the steel's resultant; e = 19.24 + 400e6/435959 = 936.76 (>
// e_min = 631.01 sqrt(0.36/0.87) = 405.91), z = [0.87 - 0.12 (631.01/
// 936.76)^2] 631.01 = 514.63, 7.1.4-10: sigma_sk = 435959 (936.76 -
// 514.63)/(1502 x 514.63) = 238.08, rho_te = 0.014305, psi = 1.1 - 0.65 x
// 2.39/(0.014305 x 238.08) = 0.6439, w_max = 1.5 x 0.6439 x 238.08 x (57 +
// 0.08 x 20/0.014305)/200000 = 0.1941.
// With M_q and e = M_q/N_p0 (e_p = 0) it was e = 917.52, z = 513.16,
// sigma_sq = 228.71 and w_max 0.1811.
TEST_F(Zun104, HandChecked) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 300;h= 700;a= 45mm,弯矩Mk=   400.00kN·m",
        " C40;Fpy=1320.MPa;ψ=0.65;Ap= 560.00",
        " 1)截面几何特性计算",
        " ①预应力钢筋与混凝土弹性模量之比αEp=6.00; 钢筋与混凝土弹性模量之比αEs=6.154",
        " ②混凝土截面面积Ac",
        " Ac=b×h-Ap-As= 300× 700- 560.00-  942.0=  208498.mm^2",
        " ③换算截面面积",
        " A0=Ac+αEp×Ap+αEs×As=  208498.+6.00× 560.00+6.154×  942.0=  217655.mm^2",
        " y0=  339.7; y\"0=  360.3mm",
        " 2)张拉控制应力计算",
        " σcon=ψFptk=0.65×1860.= 1209.00MPa",
        " 3)预应力损失值计算",
        " ①锚具变形损失",
        " σl1=(a/l)Ep=(  5/     9200.)× 195000.= 105.98MPa",
        " ②温差损失",
        " σl3=2×△t=2× 20=  40.MPa",
        " ③钢筋应力松弛损失",
        " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1209.00/ 1860.-0.5)× 1209.00=  22.67MPa",
        " ④第一批预应力损失σlI=σl1+σl3+σl4=105.98+ 40.00+ 22.67= 168.65MPa",
        " 扣除第一批预应力损失后：",
        " Np0I=(σcon-σlI)Ap=( 1209.00- 168.647)× 560.00=     582598.N",
        " 配筋率ρ=(Ap+As)/A0=.00690",
        " 张拉时混凝土立方体抗压强度F\"cu取强度等级值40MPa",
        // The net section (GB50010-2010 10.1.6): A_n = 210000 - 560 +
        // 5.1538 x 942 = 214295, y_n = (73500000 - 44800 + 218473)/214295 =
        // 343.80, I_n = 8.575e9 + 210000 x 6.20^2 - 560 x 263.80^2 + 4854.9 x
        // 298.80^2 = 8.9776e9.
        " 后张法构件预加力作用于净截面(孔道面积按Ap计):",
        " An=Ac+αEs×As=  214295.mm^2; yn= 343.8mm; In=8.9776×10^9mm^4; epn=yn-ap=  263.8mm",
        // GB50010-2010 10.2.5 also on the stress the member has at its
        // tendons after its own first batch (sigma_l1, sigma_l2 no input):
        // (1209 - 105.978) x 560 = 617692, 617692/214295 + 617692 x 263.80^2/
        // 8.9776e9 = 2.88 + 4.79 = 7.67 <= 20, beside the chain's 7.06
        " 净截面上第一批损失(σl1+σl2,σl2未输入按0计)后预应力筋合力点处:",
        " σpcI,n=NpI,n/An+NpI,n×epn^2/In=  617692./  214295.+  617692.×  263.8^2/8.9776×10^9=   7.67MPa (NpI,n=(σcon-σl1)Ap)",
        " σpcI=   7.06MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求",
        " σpcI,n=   7.67MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求",
        // GB50010-2010 10.1.11 under the jack's force before lock-off, N_pt =
        // 1209 x 560 = 677040 (sigma_l1 comes at lock-off; the force at
        // anchoring, 617692, gave 9.12 and -3.58). The end section: the
        // bottom 3.16 + 677040 x 263.8 x 343.8/8.9776e9 = 3.16 + 6.84 = 10.00
        // <= 21.44, the top 3.16 - 7.09 = -3.93, in tension past 1.2 f'_tk =
        // 2.87 (the end of a simply supported member). Mid-span under the
        // self-weight 25 x 0.21 = 5.25 kN/m, M_g = 5.25 x 9^2/8 = 53.16 kN.m
        // on the net section: the bottom 10.00 - 53.16e6 x 343.8/8.9776e9 =
        // 7.96, the top -3.93 + 53.16e6 x 356.2/8.9776e9 = -1.82 within f'_tk
        // = 2.39. The top is in tension with no steel input there: 10.1.12's
        // 0.15 % of 210000 = 315 mm2 is wanted.
        " 张拉阶段(GB50010-2010第10.1.11条,按简支构件,计算跨度l0=  9.00m):",
        " 张拉时(锚固前)预加力Npt=σcon×Ap= 1209.00× 560.00=     677040.N",
        " (千斤顶持荷锚固前,锚具变形损失σl1尚未发生;摩擦损失σl2未输入,按0计偏于安全)",
        " 张拉时混凝土强度取强度等级C40的值:F\"ck=Fck=26.8MPa,F\"tk=Ftk=2.39MPa",
        " 端截面(M=0):",
        " 下边缘受压σcc= 10.00MPa≤0.8F\"ck=0.8×26.80=21.44MPa(端截面),满足混凝土压应力要求",
        " 上边缘受拉σct=  3.93MPa>1.2F\"tk=1.2×2.390=2.87MPa(简支构件端截面),不满足混凝土拉应力要求",
        " 跨中截面:自重g=25A=25× 0.2100= 5.250kN/m,Mg=gl0^2/8= 5.250× 9.000^2/8=  53.16kN·m",
        " 下边缘受压σcc=  7.96MPa≤0.8F\"ck=0.8×26.80=21.44MPa(跨中截面),满足混凝土压应力要求",
        " 上边缘受拉σct=  1.82MPa≤F\"tk=2.39MPa(跨中截面),满足混凝土拉应力要求",
        " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s=    0.0mm^2<0.15%A=0.0015×  210000.=  315.0mm^2,"
        "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  315.0mm^2",
        " (本计算无上部纵向钢筋的输入,按A\"s=0计)",
        // sigma_pcI and rho with the places sigma_l5 redoes from
        " σl5=[60+340σpcI/F\"cu]/(1+15ρ)=[60+340×   7.062/40]/(1+15×0.006901)= 108.77MPa",
        " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)",
        " 4)使用阶段抗裂度验算",
        " 按GB50010-2010第7.1.2条,预应力混凝土构件按荷载标准组合(Mk)计算裂缝宽度",
        " NpII=σpeII×Ap-σl5×As= 931.582× 560.00- 108.771×  942.0=     419224.N",
        " epnII=  251.2mm; σpcII=NpII/Ac+NpII×epnII×yp/I0=   4.98MPa",
        // (931.582 + 29.8848) x 560 - 108.771 x 942 = 538421.4 - 102462.3
        " Np0=(σcon-σl+αEp×σpcII)Ap-σl5×As=( 1209.00- 277.418+ 6.00×  4.9808)× 560.00- 108.771×  942.0=     435959.N",
        " σck=Mk/W0=  14.76MPa; σpc=NpII/Ac+NpII×epnII×y0/I0=   5.90MPa; σck-σpc=   8.86MPa",
        // the difference said against its limit: past zero the bottom is in
        // tension under M_k and the width is worked for a cracked section
        " σck-σpc=   8.86MPa>0，荷载标准组合下受拉边缘混凝土受拉，按开裂截面计算裂缝宽度（GB50010-2010第7.1.2条）",
        " ep=(σp0×Ap×ap-σl5×As×as)/Np0-a=  19.23mm; e=ep+Mk/Np0=  936.75mm",
        " z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×( 631.01/  936.75)^2]× 631.01=  514.62mm",
        " σsk=Np0(e-z)/[(Ap+As)z]=     435959.×(  936.75-  514.62)/[(   560.00+  942.0)×  514.62]= 238.09MPa",
        " 5)使用阶段裂缝宽度计算",
        " ρte= 0.01430",
        " σs1k=   238.09MPa; ψ=   0.6439",
        // GB50010-2010 7.1.2-1 with the smaller modulus of the two steels in
        // tension: 0.1941 x 200000/195000 = 0.1991
        " 预应力筋与普通钢筋共同受拉,Es取两者较小值Ep=195000.MPa",
        " Wmax=αcr×ψ×σsk(1.9Cs+0.08deq/ρte)/Es",
        // rho_te to the millionth: 0.01430 gave 0.19917, 0.014305 0.19913
        " =1.5×   0.6439×    238.1×(1.9× 30+0.08×20.00/0.014305)/195000.=      0.1991mm",
        " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。",
        // the brief ends, as the result line does, on every failed item
        " 张拉阶段拉应力不满足！",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "Wmax=0.1991≤0.2mm, 裂缝宽度满足要求。张拉阶段拉应力不满足！");
    const auto tex = lines(9);
    EXPECT_TRUE(hasLine(tex, R"(\indent\heiti【输入信息】\songti\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\sigma_{con}=\psi f_{ptk}=0.65\times1860.= 1209.00MPa$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh}=\frac{ 560.00+  942.0}{0.5\times 300\times 700}=0.01430$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])"));
    for (const char* l : {
             // sigma_peII and sigma_l5 with the places N_pII is redone from:
             // 931.582 x 560 - 108.771 x 942 = 521685.9 - 102462.3 = 419223.6
             // (931.58 and 108.77 gave 419223.5, 419223 whole)
             R"($N_{pII}=\sigma_{peII}A_p-\sigma_{l5}A_s= 931.582\times 560.00- 108.771\times    942.0=     419224.N$\\[9pt])",
             R"($y_{sn}=y_d-a_s= 339.7- 45=   294.7mm$\\[9pt])",
             R"($e_{pnII}=\frac{\sigma_{peII}A_py_p-\sigma_{l5}A_sy_{sn}}{N_{pII}}=\frac{ 931.58\times 560.00\times 259.72- 108.77\times    942.0\times 294.7}{     419224.}=  251.2mm$\\[9pt])",
             R"($\sigma_{p0}=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcII}= 1209.00- 277.418+   6.00\times   4.981= 961.47N/mm^2$\\[9pt])",
             R"($N_{p0}=\sigma_{p0}A_p-\sigma_{l5}A_s= 961.46649\times 560.00- 108.7711\times    942.0=    435958.9N$\\[9pt])",
             // the moment used, named in the input echo and the method line
             R"(荷载标准组合弯矩值:\ $M_k=     400.00kN\bullet m$\\[9pt])",
             R"(按GB50010-2010第7.1.2条，预应力混凝土构件按荷载标准组合计算裂缝宽度：\\[5pt])",
             R"($\sigma_{pc}=\frac{N_{pII}}{A_c}+\frac{N_{pII}e_{pnII}}{I_0}y_d=\frac{  419224.}{  208498.}+\frac{  419224.\times  251.17}{9.2078\times10^{9}}\times339.7=   5.90N/mm^2$\\[9pt])",
             // sigma_l5 to two places and a to three, so that the line redoes:
             // (43073856 - 108.77 x 942 x 45)/435959 - 68.993 = 19.233 (68.99
             // gave 19.236, 108.8 and 69.0 19.22)
             R"($e_p=\frac{\sigma_{p0}A_pa_p-\sigma_{l5}A_sa_s}{N_{p0}}-a=\frac{ 961.47\times 560.00\times  80.0- 108.77\times    942.0\times 45}{     435959.}-  68.993=  19.23mm$\\[9pt])",
             // W0 = I0 / y_d in mm^3 (it read N/mm^3; y_d 339.7 gave 27105573);
             // I_0 in double (9207762944 was a float's), printed as its terms
             // give it: alpha_Es 6.15385 (6.154 gave 9207775735); W_0 from the
             // I_0 printed, y_d to the places that give it to the unit (from
             // the 9207763038 worked it printed 27103704 where 9207763463 /
             // 339.7234 gives 27103706.9), y_d as worked, 339.7234067 (the
             // REAL 339.7234192 printed its own digits)
             R"($+(   6.00-1)\times   560.00\times( 339.7-  80.0)^2+(  6.15385-1)\times   942.00\times( 339.7- 45)^2= 9207763463.mm^4$\\[9pt])",
             R"($W_0=\frac{I_0}{y_d}=\frac{ 9207763463.}{339.72341}= 27103706.mm^3$\\[9pt])",
             // a and h_0 with the places e_p's line and z's take them (69.0 and
             // 631.0 stood beside 68.993 and 631.01)
             R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{ 1320.\times   560.00\times  80.0+ 360.\times  942.0\times 45}{ 1320.\times   560.00+ 360.\times  942.0}=  68.993mm,\ h_0=h-a= 700-  68.993= 631.007mm$\\[9pt])",
             R"($z=[0.87-0.12(1-\gamma^’_f)(\frac{h_0}{e})^2]h_0=[0.87-0.12\times(1-0.000)\times(\frac{ 631.007}{  936.75})^2]\times 631.007=   514.62mm$\\[9pt])",
             // e = e_p + M_k/N_p0 (GB50010-2010 7.1.4-11); it was M_q/N_p0 = 917.52
             R"($e=e_p+\frac{M_k}{N_{p0}}=  19.23+\frac{   400.00\times10^6}{     435959.}=  936.75mm$\\[9pt])",
             // z to the hundredth: to the tenth e - z put sigma_sk 1.5e-4 out
             R"($\sigma_{sk}=\frac{M_k-N_{p0}(z-e_p)}{(A_p+A_s)z}=\frac{N_{p0}(e-z)}{(A_p+A_s)z}=\frac{     435959.\times(  936.75-  514.62)}{(   560.00+  942.0)\times  514.62}=   238.09N/mm^2$\\[9pt])",
         })
        EXPECT_TRUE(hasLine(tex, l)) << l;
    EXPECT_TRUE(hasLine(tex, R"($\sigma_{pcII}=\frac{N_{pII}}{A_c}+\frac{N_{pII}e_{pnII}}{I_0}y_p=\frac{  419224.}{  208498.}+\frac{  419224.\times  251.17}{9.2078\times10^{9}}\times259.7=   4.98N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])"));
    EXPECT_TRUE(hasLine(tex, R"($N_{pt}=\sigma_{con}A_p= 1209.00\times  560.0=     677040.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(\indent$=\frac{     677040.}{  214295.}+\frac{     677040.\times  263.80}{8.9776\times10^{9}}\times 343.8= 10.00N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(上边缘受拉：$\sigma_{ct}=  3.93N/mm^2>1.2f^’_{tk}=1.2\times2.390=2.87N/mm^2$（简支构件端截面），不满足混凝土拉应力要求\\[9pt])"));
    // sigma_l1 with the places N_pI,n is redone from (105.98 gave 617691.2)
    EXPECT_TRUE(hasLine(tex, R"($N_{pI,n}=(\sigma_{con}-\sigma_{l1})A_p=( 1209.00-105.978)\times  560.0=     617692.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(\indent$=\frac{     677040.}{  214295.}-\frac{     677040.\times  263.80}{8.9776\times10^{9}}\times 356.2+\frac{  53.16\times10^6}{8.9776\times10^{9}}\times 356.2= -1.82N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(张拉阶段拉应力不满足！\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(预应力筋与普通钢筋共同受拉，$E_s$取两者较小值$E_p=195000.N/mm^2$\\[9pt])"));
    EXPECT_EQ(tex.back(), R"(\end{document})");
}

// The relaxation loss by steel and class: which formula, each with its line.
TEST_F(Zun104, RelaxationBySteel) {
    struct Case { int32_t JSS, KSC; float PSI; const char* line; };
    const Case cases[] = {
        {1860, 0, 0.65f, " σl4=0.4(σcon/Fptk-0.5)σcon=0.4×( 1209.00/ 1860.-0.5)× 1209.00=  72.54MPa"},
        {1860, 1, 0.65f, " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1209.00/ 1860.-0.5)× 1209.00=  22.67MPa"},
        {1860, 1, 0.70f, " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1302.00/ 1860.-0.5)× 1302.00=  32.55MPa"},
        {1860, 1, 0.75f, " σl4=0.2(σcon/Fptk-0.575)σcon=0.2×( 1395.00/ 1860.-0.575)× 1395.00=  48.83MPa"},
        // sigma_con as substituted: 0.65 x 1230 = 799.5 (printed "800." it
        // redid to 24.00 for 23.98), 0.65 x 1270 = 825.5, 0.65 x 650 = 422.5
        {1230, 0, 0.65f, " σl4=0.03σcon=0.03× 799.50=  23.98MPa"},
        // medium-strength wire takes 0.08 sigma_con: the first-batch sum
        // carried it with no line of its own
        {1270, 0, 0.65f, " σl4=0.08σcon=0.08× 825.50=  66.04MPa(中强度预应力钢丝)"},
        {650, 1, 0.65f, " σl4=0.08σcon=0.08× 422.50=  33.80MPa(中强度预应力钢丝)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        in.JSS = c.JSS;
        in.KSC = c.KSC;
        in.PSI = c.PSI;
        reopen();
        run();
        const auto out = lines(8);
        EXPECT_EQ(out.at(17), c.line);
        // Medium-strength wire has a design strength: the centroid of the
        // tension steel and every later value are numbers.
        EXPECT_FALSE(startsWith(out, " 提取预应力钢绞线强度设计值错"));
        EXPECT_EQ(status().find("NaN"), std::string::npos);
    }
}

// The shared table gives the medium-strength wires their strengths, so every
// calculation takes them from one place.
TEST(Zun104Strength, MediumStrengthWireHasItsDesignStrength) {
    EXPECT_FLOAT_EQ(GETFPY(800), 510.0f);
    EXPECT_FLOAT_EQ(GETFPY(970), 650.0f);
    EXPECT_FLOAT_EQ(GETFPY(1270), 810.0f);
}

// The cover enters the width clamped to 20..65 while the input echo shows
// it as entered; both reports say which value the width takes (GB50010-2010
// 7.1.2), and nothing within the range.
TEST_F(Zun104, CoverClamped) {
    struct Case { int32_t IC; const char *used, *shown, *brief, *sheet; };
    const Case cases[] = {
        {15, "×(1.9× 20+", "c_s=15mm$", " Cs=15mm<20mm,取Cs=20mm(GB50010-2010第7.1.2条)",
         R"($c_s=15mm<20mm$,\ 取$c_s=20mm$（GB50010-2010第7.1.2条）\\[9pt])"},
        {70, "×(1.9× 65+", "c_s=70mm$", " Cs=70mm>65mm,取Cs=65mm(GB50010-2010第7.1.2条)",
         R"($c_s=70mm>65mm$,\ 取$c_s=65mm$（GB50010-2010第7.1.2条）\\[9pt])"},
        {20, "×(1.9× 20+", "c_s=20mm$", nullptr, nullptr},
        {65, "×(1.9× 65+", "c_s=65mm$", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IC);
        in.IC = c.IC;
        reopen();
        run();
        const auto out = lines(8), tex = lines(9);
        EXPECT_NE(widthLine(out).find(c.used), std::string::npos) << widthLine(out);
        bool shown = false;
        for (const auto& l : tex) shown = shown || l.find(c.shown) != std::string::npos;
        EXPECT_TRUE(shown) << c.shown;
        if (c.brief) {
            EXPECT_TRUE(hasLine(out, c.brief)) << c.brief;
            EXPECT_TRUE(hasLine(tex, c.sheet)) << c.sheet;
        } else {
            EXPECT_FALSE(startsWith(out, " Cs="));
            EXPECT_FALSE(startsWith(tex, "$c_s="));
        }
    }
}

// psi under 0 (held at 0.2) is printed with its leading zero on the sheet
// ("-.0434" read as no number to a checking engineer): M_k swept over the
// steel stresses that put it between -1 and 0.
TEST_F(Zun104, SheetPsiKeepsItsLeadingZero) {
    bool negative = false;
    for (float mk = 160.0f; mk <= 260.0f; mk += 2.0f) {
        SCOPED_TRACE(mk);
        in.XMQ = mk;
        reopen();
        run();
        lines(8);
        const std::string l = lineStarting(lines(9), R"($\psi=1.1-0.65)");
        ASSERT_FALSE(l.empty());
        const std::string value = l.substr(l.rfind('=') + 1);
        EXPECT_NE(value[0] == '-' ? value[1] : value[0], '.') << l;
        if (value.rfind("-0.", 0) == 0) negative = true;
    }
    EXPECT_TRUE(negative);
}

// GB50010-2010 10.1.11 at both sections of a beam where mid-span under the
// member's own weight decides: 250 x 600, C30, a tendon above the centroid
// (a_p 480, strand 1860 psi 0.75, A_p 280), A_s 402 at 40, l = l0 = 12 m. N_pt = 1395 x 280 = 390600 on A_n
// 151998, y_n 295.77, I_n 4.6422e9, e_pn = -184.23: the end's bottom 2.57 -
// 4.58 = -2.02, in tension within 1.2 f'_tk = 2.41; mid-span under its own
// weight, 3.75 kN/m, M_g = 67.5 kN.m: -2.02 - 67.5e6 x 295.77/4.6422e9 =
// -6.32, past f'_tk = 2.01 (the end alone was checked, and passed). The
// bottom's A_s 402 is above 10.1.12's 0.15 % x 150000 = 225: no warning;
// the top is in compression.
TEST_F(Zun104, MidSpanUnderItsOwnWeightTurnsTheVerdict) {
    in.IB = 250; in.IH = 600; in.ICS = 30; in.AD = 480.0f; in.ARP = 280.0f; in.AS = 402.0f; in.IA = 40;
    in.PSI = 0.75f; in.XL = 12.0f; in.XLENG = 12.0f; in.XMQ = 150.0f;
    run();
    const auto brief = lines(8), tex = lines(9);
    EXPECT_TRUE(hasLine(brief, " 下边缘受拉σct=  2.02MPa≤1.2F\"tk=1.2×2.010=2.41MPa(简支构件端截面),满足混凝土拉应力要求"));
    EXPECT_TRUE(hasLine(brief, " 跨中截面:自重g=25A=25× 0.1500= 3.750kN/m,Mg=gl0^2/8= 3.750×12.000^2/8=  67.50kN·m"));
    EXPECT_TRUE(hasLine(brief, " 下边缘受拉σct=  6.32MPa>F\"tk=2.01MPa(跨中截面),不满足混凝土拉应力要求"));
    EXPECT_FALSE(startsWith(brief, " 注意:施工阶段"));
    EXPECT_TRUE(status().ends_with("张拉阶段拉应力不满足！")) << status();
    EXPECT_EQ(brief.back(), " 张拉阶段拉应力不满足！");
    // 10.1.12 on each side of 225 mm2 in the bottom zone (the tendons of a
    // post-tensioned member do not count)
    for (const float As : {224.0f, 225.0f}) {
        SCOPED_TRACE(As);
        in.AS = As;
        reopen();
        run();
        const auto out = lines(8);
        lines(9);
        EXPECT_EQ(hasLine(out, " 注意:施工阶段下边缘受拉,预拉区纵向钢筋As=  224.0mm^2<0.15%A=0.0015×  150000.=  225.0mm^2,"
                               "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  225.0mm^2"),
                  As < 225.0f);
        EXPECT_EQ(startsWith(out, " 注意:施工阶段"), As < 225.0f);
    }
}

// Little steel: rho_te is shown as computed, then raised to 0.01, and both
// reports say so with the clause (GB50010-2010 7.1.2; the sheet substituted
// 0.01 in psi and w_max without a word). At 0.01 itself nothing is said.
TEST_F(Zun104, RhoTeRaised) {
    in.ARP = 280.0f;
    in.AS = 560.0f;
    run();
    const auto out = lines(8);
    EXPECT_TRUE(hasLine(out, " ρte= 0.00800"));
    EXPECT_TRUE(hasLine(out, " ρte＜0.01 取ρte= 0.01000(GB50010-2010第7.1.2条)"));
    const auto tex = lines(9);
    EXPECT_TRUE(hasLine(tex, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh}=\frac{ 280.00+  560.0}{0.5\times 300\times 700}=0.00800$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01000$（GB50010-2010第7.1.2条）\\[9pt])"));
    // 1050 mm2 over 0.5 x 300 x 700 is 0.01 exactly: no hold
    in.ARP = 490.0f;
    reopen();
    run();
    EXPECT_FALSE(startsWith(lines(8), " ρte＜0.01"));
    EXPECT_FALSE(startsWith(lines(9), R"($\rho_{te}<0.01$)"));
}

// GB50010-2010 7.1.2, 7.1.4-10/-11: a section whose
// tension face is not decompressed under M_k has no crack width. M_k = 100:
// sigma_ck = 100e6/27103706 = 3.69 < sigma_pc = 5.90 at the bottom face.
// Before, e = M_q/N_p0 = 229.38 gave z = [0.87 - 0.12 (631.007/229.380)^2]
// 631.007 = -24.05 and a "z<=0" statement; just above it (z barely past 0)
// the steel stress went past f_py and the width fell as the moment grew.
TEST_F(Zun104, TensionFaceStillCompressedHasNoWidth) {
    in.XMQ = 100.0f;
    run();
    const auto out = lines(8);
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(hasLine(out, " σck=Mk/W0=   3.69MPa; σpc=NpII/Ac+NpII×epnII×y0/I0=   5.90MPa; σck-σpc=  -2.21MPa"));
    EXPECT_EQ(out[out.size() - 2], " σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。");
    EXPECT_EQ(out.back(), " 张拉阶段拉应力不满足！");   // as the result line ends
    for (const std::string& l : out) EXPECT_EQ(l.find("Wmax"), std::string::npos) << l;
    const auto tex = lines(9);
    for (const std::string& l : tex) EXPECT_EQ(l.find("w_{max}"), std::string::npos) << l;
    EXPECT_EQ(tex.back(), R"(\end{document})");
    EXPECT_EQ(status(), "σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度。张拉阶段拉应力不满足！");
}

// w never falls as M_k grows, and a service steel stress is never above f_py.
// The moments that showed both faults (118, 122, 130, 160 kN.m gave 1.74,
// 0.748, 0.258, 0.012 mm on a beam like this one) and on up. Decompression at
// sigma_pc W0 = 5.896 x 27103706 = 159.8 kN.m. At 160: e = 19.24 +
// 160e6/435959 = 386.25 < e_min = 405.91, so sigma_sk is taken at e_min: z =
// 0.58 h0 = 365.99, sigma_sk = 435959 (405.91 - 365.99)/(1502 x 365.99) =
// 31.66, psi held at 0.2, w_max = 1.5 x 0.2 x 31.66 x 168.85/195000 = 0.0082
// (E_p, the smaller modulus of the two steels: 0.0080 with the bars' 200000).
// At 500: e = 1166.13, z = 526.80, sigma_sk = 352.25, psi = 0.7917, w_max =
// 0.3622 (0.3532 with E_s 200000). At 1500 kN.m sigma_sk = 435959 (3459.92 -
// 546.5)/(1502 x 546.5) = 1547.5 > f_py = 1320: no service state, the check
// fails without a width. The end section's top edge is in tension past f'_tk
// at tensioning in every case (3.38 > 2.39), which the result line carries.
TEST_F(Zun104, WidthNeverFallsAsTheMomentGrows) {
    struct Case { float Mk; const char* status; };
    const std::string transfer = "张拉阶段拉应力不满足！";
    const Case cases[] = {
        {118.0f, "σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度。"},
        {122.0f, "σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度。"},
        {130.0f, "σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度。"},
        {159.0f, "σck-σpc≤0，荷载标准组合下截面不开裂，不需验算裂缝宽度。"},
        {160.0f, "Wmax=0.0082≤0.2mm, 裂缝宽度满足要求。"},
        {400.0f, "Wmax=0.1991≤0.2mm, 裂缝宽度满足要求。"},
        {500.0f, "Wmax=0.3622>0.2mm, 裂缝宽度不要满足要求！"},
        {1500.0f, "σsk=1547.49>Fpy, 钢筋应力已超过强度设计值, 裂缝宽度不满足要求！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mk);
        in.XMQ = c.Mk;
        reopen();
        run();
        EXPECT_EQ(status(), c.status + transfer);
    }
    EXPECT_TRUE(hasLine(lines(8), " σsk= 1547.49>Fpy=1320.MPa,荷载标准组合下钢筋应力已超过其强度设计值,不处于正常使用状态,裂缝宽度不满足要求！"));
    // The sweep: no width, then a width that never falls, then a failure
    // with no width; the steel stress never falls either.
    double lastW = 0.0, lastS = 0.0;
    bool failed = false;
    for (float mk = 100.0f; mk <= 2000.0f; mk += 10.0f) {
        SCOPED_TRACE(mk);
        in.XMQ = mk;
        reopen();
        run();
        const auto out = lines(8);
        const std::string st = status();
        if (st.rfind("Wmax=", 0) == 0) {
            EXPECT_FALSE(failed);
            const double w = std::stod(st.substr(5, 7));
            EXPECT_GE(w, lastW);
            lastW = w;
        } else if (st.rfind("σsk=", 0) == 0) {
            failed = true;
        } else {
            EXPECT_EQ(lastW, 0.0);   // no width only below the first one
        }
        for (const auto& l : out)
            if (l.rfind(" σs1k=", 0) == 0) {
                const double sk = std::stod(l.substr(std::string(" σs1k=").size(), 9));
                EXPECT_GE(sk, lastS);
                EXPECT_LE(sk, 1320.0);
                lastS = sk;
            }
    }
    EXPECT_TRUE(failed);
}

// e below e_min: the stress taken at e_min is said in both reports.
TEST_F(Zun104, LowEccentricityTakenAtItsMinimum) {
    in.XMQ = 160.0f;
    run();
    EXPECT_TRUE(hasLine(lines(8), " e＜emin=h0×√(0.36(1-γ\"f)/0.87)=  405.91mm,取e=emin(e更小时σsk随弯矩减小反而增大)"));
    // h_0 as the line of a and h_0 prints it, the factor to the places that
    // give e_min (631.0 x 0.6433 gave 405.92)
    EXPECT_TRUE(hasLine(lines(9), R"($e<e_{min}=h_0\sqrt{0.36(1-\gamma^’_f)/0.87}= 631.007\times0.64327=  405.91mm$，取$e=e_{min}$（$e$更小时式(7.1.4-10)的$\sigma_{sk}$随弯矩减小反而增大）\\[9pt])"));
}

// Far more bar area than tendon area: the bars' shrinkage force exceeds the
// prestress (N_p0 = sigma_p0 A_p - sigma_l5 A_s <= 0) and 7.1.4-10 has no
// pre-compression to work with: refused, no verdict.
TEST_F(Zun104, NoPrecompressionForceIsRefused) {
    in.ARP = 100.0f;
    in.AS = 6000.0f;
    run();
    EXPECT_EQ(status(), "Np0≤0，普通钢筋的收缩徐变压力已超过预应力，公式(7.1.4-10)不适用，不能计算！");
    EXPECT_EQ(lines(9).back(), R"(\end{document})");
}

// No steel at all gives not-a-number, which fails and states nothing of a
// section that is or is not cracked (the dialog refuses such inputs; the
// calculation still does not pass them).
TEST_F(Zun104, NoSteelFails) {
    in.ARP = 0.0f;
    in.AS = 0.0f;
    run();
    EXPECT_EQ(lines(8).back(), " Wmax>0.2mm(一类环境,表3.4.5), 裂缝宽度不要满足要求！");
    EXPECT_EQ(status(), "Wmax=NaN>0.2mm, 裂缝宽度不要满足要求！");
}

// The width bound itself passes: d_eq = 20.134634 gives w_max = 0.2 in
// single precision (1.5 x 0.6439 x 238.08 x (57 + 0.08 x 20.1346/0.014305)/
// 195000); the next representable d_eq gives one unit above it. (With the
// bars' E_s 200000 these were 20.9122353 and 20.9122372; with sigma_sk of a
// REAL e and z, 20.1346245 and 20.1346264.)
TEST_F(Zun104, WidthAtTheBound) {
    struct Case { float DEQ; const char* verdict; };
    const Case cases[] = {{20.134634f, " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。"},
                          {20.1346359f, " Wmax>0.2mm(一类环境,表3.4.5), 裂缝宽度不要满足要求！"}};
    for (const Case& c : cases) {
        in.DEQ = c.DEQ;
        reopen();
        run();
        const auto out = lines(8);
        EXPECT_EQ(out[out.size() - 2], c.verdict);
        EXPECT_EQ(out.back(), " 张拉阶段拉应力不满足！");
        EXPECT_NE(widthLine(out).find("=      0.2000mm"), std::string::npos) << widthLine(out);
    }
}

// A concrete stress above 0.5 f'_cu is stated as failing 10.2.5 (it was
// held there, at 15.00), here before the end section is refused at
// tensioning; a total loss under 100 N/mm2 is raised to 100.
TEST_F(Zun104, StressPastItsClauseAndLeastLoss) {
    in.ARP = 5000.0f;
    in.IB = 200;
    in.IH = 300;
    in.ICS = 30;
    run();
    const auto tex = lines(9);
    const auto spc = std::find_if(tex.begin(), tex.end(), [](const std::string& l) {
        return l.rfind(R"($\sigma_{pcI}=)", 0) == 0 && l.find("不满足GB50010-2010第10.2.5条要求") != std::string::npos;
    });
    EXPECT_NE(spc, tex.end());
    EXPECT_EQ(status().rfind("σcc>0.8F\"ck,", 0), 0u) << status();
    in = In{};
    in.NA = 0;
    in.IT = 0;
    in.PSI = 0.4f;
    in.ARP = 50.0f;
    in.AS = 0.0f;
    in.JSS = 1230;
    reopen();
    run();
    EXPECT_TRUE(hasLine(lines(9), R"($\sigma_l<100.0N/mm^2$,\ 取$\sigma_l=100.0N/mm^2$\\[9pt])"));
}

// b = 200, h = 800: b h^3 is far beyond the integer range.
TEST_F(Zun104, DeepSectionInertia) {
    in.IB = 200;
    in.IH = 800;
    run();
    bool found = false;
    for (const auto& l : lines(9))
        found = found || (l.rfind("$+(", 0) == 0 && l.find("mm^4$") != std::string::npos &&
                          l.find("8") != std::string::npos && l.find("*") == std::string::npos);
    EXPECT_TRUE(found);
}

// The beam worked here from GB50010-2010 in double precision, as far as the
// two states that cannot exist: the edges at tensioning (10.1.11) under the
// jack's force before lock-off, sigma_con A_p (sigma_l1 comes at lock-off,
// sigma_l2 is no input), on the net section (10.1.6: b h less a hole of A_p,
// the bars at alpha_Es), at the end of the member taken as simply supported
// (no moment; a tension up to 1.2 f'_tk = 2.868) and at mid-span under its
// own weight, 25 b h kN/m over l_0 (a tension up to f'_tk = 2.39), a
// compression up to 0.8 f'_ck = 21.44 at both, the grade's strengths; the
// stress at the tendons on the net section after sigma_l1 (10.2.5); and the
// tendon stress at decompression sigma_p0 = sigma_con - sigma_l + alpha_Ep
// sigma_pcII (10.1.6-3), with sigma_pc as the calculation takes it. C40
// (E_c 32500), HRB400 bars (E_s 200000), strand 1860 of low relaxation, as
// the fixture has them.
struct Worked {
    double endBottom, endTop, midBottom, midTop, spcNet, sp0;
};
Worked worked(const Zun104::In& in) {
    const double Ec = 32500.0, Es = 200000.0, fptk = 1860.0;
    const double b = in.IB, h = in.IH, Ap = in.ARP, As = in.AS, ap = in.AD, as = in.IA;
    const double aEp = double(in.EP) / Ec, aEs = Es / Ec;
    const double Ac = b * h - Ap - As, A0 = Ac + aEp * Ap + aEs * As;
    const double yd = (b * h * h / 2.0 + (aEp - 1.0) * Ap * ap + (aEs - 1.0) * As * as) / A0;
    const double I0 = b * h * h * h / 12.0 + b * h * (h / 2.0 - yd) * (h / 2.0 - yd) +
                      (aEp - 1.0) * Ap * (yd - ap) * (yd - ap) + (aEs - 1.0) * As * (yd - as) * (yd - as);
    const double psi = in.PSI, scon = psi * fptk;
    const double sl4 = psi <= 0.7 ? 0.125 * (psi - 0.5) * scon : 0.2 * (psi - 0.575) * scon;   // 10.2.1, low
    const double sl1 = in.NA * double(in.EP) / (1000.0 * in.XLENG);
    const double slI = sl1 + 2.0 * in.IT + sl4;
    const double NpI = (scon - slI) * Ap, epn = yd - ap, Npt = scon * Ap;
    Worked w;
    const double An = b * h - Ap + (aEs - 1.0) * As;
    const double yn = (b * h * h / 2.0 - Ap * ap + (aEs - 1.0) * As * as) / An;
    const double In = b * h * h * h / 12.0 + b * h * (h / 2.0 - yn) * (h / 2.0 - yn) - Ap * (yn - ap) * (yn - ap) +
                      (aEs - 1.0) * As * (yn - as) * (yn - as);
    const double Mg = 25.0 * b * h / 1.0e6 * in.XL * in.XL / 8.0 * 1.0e6;
    w.endBottom = Npt / An + Npt * (yn - ap) * yn / In;
    w.endTop = Npt / An - Npt * (yn - ap) * (h - yn) / In;
    w.midBottom = w.endBottom - Mg * yn / In;
    w.midTop = w.endTop + Mg * (h - yn) / In;
    const double N1 = (scon - sl1) * Ap;
    w.spcNet = N1 / An + N1 * (yn - ap) * (yn - ap) / In;
    const double spc = std::max(NpI / Ac + NpI * epn * epn / I0, 0.0);
    const double rho = (Ap + As) / A0;
    const double sl5 = (60.0 + 340.0 * spc / 40.0) / (1.0 + 15.0 * rho);
    const double sl = std::max(slI + sl5, 100.0), speII = scon - sl;
    const double NpII = speII * Ap - sl5 * As;
    const double epnII = (speII * Ap * epn - sl5 * As * (yd - as)) / NpII;
    const double spcII = NpII / Ac + NpII * epnII * epn / I0;
    w.sp0 = scon - sl + aEp * spcII;
    return w;
}

// GB50010-2010 10.1.11 at both sections, each edge against the working
// above. Each edge's sense, stress and verdict are the clause's, with the
// tension limit of its section; a compression past 0.8 f'_ck on any edge is
// a prestress the member cannot take, and no state after it exists: the
// calculation says so and states no crack width or "不开裂" (A_p 20000 in
// 100 x 300 went on to sigma_pcII 2160.63 and sigma_p0 13935 N/mm2 and said
// "不开裂"); a tension past its limit is carried into the result line and
// ends the brief report. Swept: A_p on a 100 x 300 beam (a_p 40, A_s 942 at
// 45), more tendons never bringing a verdict back; the tendon on the 300 x
// 700 beam from 40 to 660 mm, across the centroid (the bottom edge was
// checked alone, in compression: a tendon above it left the bottom in
// tension and the top crushed, unchecked); and l_0 from 3 to 15 m with the
// tendon above the centroid, where only mid-span's own weight brings the
// bottom into tension past f'_tk (the end alone passed every span).
TEST_F(Zun104, TransferStressSweptAcrossItsLimit) {
    const std::string refused = "σcc>0.8F\"ck,张拉阶段混凝土压应力超过GB50010-2010第10.1.11条限值,该预应力不能施加,不能计算！";
    const std::string tensionNote = "张拉阶段拉应力不满足！";
    // Runs the beam and checks every edge; true when it was refused.
    const auto check = [&]() {
        reopen();
        run();
        const Worked w = worked(in);
        const auto brief = lines(8), tex = lines(9);
        bool crushed = false, cracked = false, certain = true;
        struct Edge { const char *section, *edge; double worked, tensionLimit; };
        const Edge edges[] = {{"端截面", "下边缘", w.endBottom, 1.2 * 2.39}, {"端截面", "上边缘", w.endTop, 1.2 * 2.39},
                              {"跨中截面", "下边缘", w.midBottom, 2.39}, {"跨中截面", "上边缘", w.midTop, 2.39}};
        for (const Edge& g : edges) {
            SCOPED_TRACE(std::string(g.section) + g.edge);
            const StatedEdge e = statedEdge(brief, g.edge, g.section);
            EXPECT_TRUE(e.found);
            EXPECT_EQ(e.tension, g.worked < 0.0) << g.worked;
            EXPECT_NEAR(e.stress, std::fabs(g.worked), 0.006 + 1e-5 * std::fabs(g.worked));
            const double limit = g.worked < 0.0 ? g.tensionLimit : 21.44;
            if (std::fabs(std::fabs(g.worked) - limit) < 0.01) {   // the printed figures cannot tell
                certain = false;
                continue;
            }
            const bool holds = std::fabs(g.worked) <= limit;
            EXPECT_EQ(e.holds, holds) << g.worked;
            crushed = crushed || (g.worked > 0.0 && !holds);
            cracked = cracked || (g.worked < 0.0 && !holds);
        }
        if (!certain) return status().rfind(refused, 0) == 0;
        EXPECT_EQ(status() == refused, crushed) << status();
        if (crushed) {
            // the refusal, then every other item already found failed (the
            // result line has room for the refusal alone)
            const auto at = std::find(brief.begin(), brief.end(),
                                      " 张拉阶段混凝土压应力超过GB50010-2010第10.1.11条限值,该预应力不能施加,不能计算！");
            EXPECT_TRUE(at != brief.end() &&
                        (at + 1 == brief.end() || (at + 2 == brief.end() && (at + 1)->starts_with(" 另:"))));
            EXPECT_EQ(brief.back().starts_with(" 另:张拉阶段拉应力"), cracked) << brief.back();
            for (const auto& l : brief) {
                EXPECT_EQ(l.find("Wmax"), std::string::npos) << l;
                EXPECT_EQ(l.find("不开裂"), std::string::npos) << l;
            }
            EXPECT_EQ(tex.back(), R"(\end{document})");
        } else if (status().rfind("σp0>Fptk", 0) != 0 && status().rfind("Np0≤0", 0) != 0) {
            EXPECT_EQ(status().ends_with(tensionNote), cracked) << status();
            EXPECT_EQ(brief.back() == " " + tensionNote, cracked) << brief.back();
        }
        return crushed;
    };
    const In base = in;
    std::vector<float> areas;
    for (float ap = 50.0f; ap <= 600.0f; ap += 10.0f) areas.push_back(ap);
    for (float ap : {1000.0f, 5000.0f, 20000.0f}) areas.push_back(ap);
    bool over = false, under = false;
    for (const float ap : areas) {
        SCOPED_TRACE(ap);
        in = base;
        in.IB = 100;
        in.IH = 300;
        in.AD = 40.0f;
        in.ARP = ap;
        const bool refusedHere = check();
        EXPECT_FALSE(over && !refusedHere) << "more tendons gave a verdict where fewer could not be tensioned";
        over = over || refusedHere;
        under = under || !refusedHere;
    }
    EXPECT_TRUE(over);
    EXPECT_TRUE(under);
    bool bottomTension = false, topCompression = false;
    for (float ap = 40.0f; ap <= 660.0f; ap += 20.0f) {
        SCOPED_TRACE(ap);
        in = base;
        in.ARP = 1390.0f;
        in.AD = ap;
        check();
        const Worked w = worked(in);
        bottomTension = bottomTension || w.endBottom < 0.0 || w.midBottom < 0.0;
        topCompression = topCompression || w.endTop > 0.0 || w.midTop > 0.0;
    }
    EXPECT_TRUE(bottomTension && topCompression);
    // A tendon above the centroid of 250 x 600, C40 (a_p 480, A_p 280, A_s
    // 402 at 40): the end's bottom in tension within 1.2 f'_tk at every span,
    // mid-span's past f'_tk once its own weight grows; never passing again.
    bool midFailed = false, endFailed = false;
    for (float l0 = 3.0f; l0 <= 15.0f; l0 += 0.5f) {
        SCOPED_TRACE(l0);
        in = base;
        in.IB = 250; in.IH = 600; in.AD = 480.0f; in.ARP = 280.0f; in.AS = 402.0f; in.IA = 40;
        in.PSI = 0.75f; in.XL = l0; in.XLENG = l0; in.XMQ = 150.0f;
        check();
        const Worked w = worked(in);
        const bool fails = -w.midBottom > 2.39;
        EXPECT_FALSE(midFailed && !fails) << "a longer span passed where a shorter one failed";
        midFailed = midFailed || fails;
        endFailed = endFailed || -w.endBottom > 1.2 * 2.39;
    }
    EXPECT_TRUE(midFailed);
    EXPECT_FALSE(endFailed);
}

// Beams whose tendons crush or crack them at tensioning, by the clause as
// above with Delta t 0, under the jack's force sigma_con A_p: a tendon above the centroid of a 200
// x 500 C30 beam (a_p 420, A_p 1390, A_s 226 at 40, l 12 m, psi 0.75; N_pt
// = 1395 x 1390 = 1939050 on A_n 99891, y_n 244.94, I_n 2.0971e9) leaves the
// end's bottom in 19.41 - 39.65 = -20.24, tension past 1.2 f'_tk = 2.41, and
// its top in 19.41 + 41.28 = 60.70 compression past 0.8 f'_ck = 16.08 (on A_c
// and I_0 under N_pI -13.28 and 46.75; the bottom passed as "σcc = -13.28
// <= 16.08"): refused. A 250 x 600 C40 beam (a_p 60, A_p 826, A_s 402 at
// 40) leaves the end's top in 10.41 tension past 1.2 f'_tk = 2.87
// (unchecked before) and its bottom in 25.38 compression, past 21.44 on the
// net section (21.38 on A_c and I_0 passed): refused with both edges stated.
TEST_F(Zun104, TendonAboveTheCentroidAndTheTopInTension) {
    in.IT = 0;
    in.XLENG = 12.0f;
    in.XL = 12.0f;
    in.PSI = 0.75f;
    in.IB = 200; in.IH = 500; in.ICS = 30; in.AD = 420.0f; in.ARP = 1390.0f; in.AS = 226.0f; in.IA = 40;
    run();
    auto brief = lines(8);
    lines(9);
    EXPECT_TRUE(hasLine(brief, " 下边缘受拉σct= 20.24MPa>1.2F\"tk=1.2×2.010=2.41MPa(简支构件端截面),不满足混凝土拉应力要求"));
    EXPECT_TRUE(hasLine(brief, " 上边缘受压σcc= 60.70MPa>0.8F\"ck=0.8×20.10=16.08MPa(端截面),不满足混凝土压应力要求"));
    EXPECT_EQ(status(), "σcc>0.8F\"ck,张拉阶段混凝土压应力超过GB50010-2010第10.1.11条限值,该预应力不能施加,不能计算！");
    in.IB = 250; in.IH = 600; in.ICS = 40; in.AD = 60.0f; in.ARP = 826.0f; in.AS = 402.0f; in.IA = 40;
    reopen();
    run();
    brief = lines(8);
    lines(9);
    EXPECT_TRUE(hasLine(brief, " 下边缘受压σcc= 25.38MPa>0.8F\"ck=0.8×26.80=21.44MPa(端截面),不满足混凝土压应力要求"));
    EXPECT_TRUE(hasLine(brief, " 上边缘受拉σct= 10.41MPa>1.2F\"tk=1.2×2.390=2.87MPa(简支构件端截面),不满足混凝土拉应力要求"));
    EXPECT_EQ(status(), "σcc>0.8F\"ck,张拉阶段混凝土压应力超过GB50010-2010第10.1.11条限值,该预应力不能施加,不能计算！");
}

// The force at tensioning is the jack's, before lock-off: the concrete
// carries sigma_con less only the friction to the section (none here, no
// input), the anchorage loss sigma_l1 coming at lock-off. A 250 x 600 C40
// beam (a_p 100, A_s 402 at 40, l 12 m, psi 0.75 of strand 1860: sigma_con
// 1395, sigma_l1 81.25) passed its end's bottom edge under the force at
// anchoring (sigma_con - sigma_l1) A_p from A_p 800 to 830 (20.35 to 21.12 <=
// 21.44); under N_pt = 1395 x 800 = 1116000 on A_n 151200, y_n 297.6, I_n
// 4.6069e9 the bottom takes 7.38 + 14.23 = 21.61 > 21.44 (830: 22.43) and the
// member is refused. A_p 790 stays within it (21.34).
TEST_F(Zun104, ForceAtTensioningIsTheJacksBeforeLockOff) {
    in.IB = 250; in.IH = 600; in.IA = 40; in.AS = 402.0f; in.AD = 100.0f;
    in.PSI = 0.75f; in.XL = 12.0f; in.XLENG = 12.0f; in.XMQ = 300.0f;
    struct Case { float ARP; const char* bottom; bool refused; };
    const Case cases[] = {
        {790.0f, " 下边缘受压σcc= 21.34MPa≤0.8F\"ck=0.8×26.80=21.44MPa(端截面),满足混凝土压应力要求", false},
        {800.0f, " 下边缘受压σcc= 21.61MPa>0.8F\"ck=0.8×26.80=21.44MPa(端截面),不满足混凝土压应力要求", true},
        {830.0f, " 下边缘受压σcc= 22.43MPa>0.8F\"ck=0.8×26.80=21.44MPa(端截面),不满足混凝土压应力要求", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ARP);
        in.ARP = c.ARP;
        reopen();
        run();
        const auto brief = lines(8);
        lines(9);
        EXPECT_TRUE(hasLine(brief, c.bottom));
        EXPECT_EQ(status().rfind("σcc>0.8F\"ck,", 0) == 0, c.refused) << status();
    }
    in.ARP = 800.0f;
    reopen();
    run();
    EXPECT_TRUE(hasLine(lines(8), " 张拉时(锚固前)预加力Npt=σcon×Ap= 1395.00× 800.00=    1116000.N"));
    EXPECT_TRUE(hasLine(lines(9), R"($N_{pt}=\sigma_{con}A_p= 1395.00\times  800.0=    1116000.N$\\[9pt])"));
}

// GB50010-2010 10.2.5 holds sigma_pcI to 0.5 f'_cu, on the gross section
// the losses' chain takes (after sigma_l1 + sigma_l3 + sigma_l4) and on the
// net section after the post-tensioned member's own first batch (sigma_l1,
// sigma_l2 no input), which is the larger: either past it fails. The 300 x
// 700 beam with its tendon near the centroid (a_p 340, psi 0.75, a 1 mm,
// Delta t 0, l0 4 m so that no edge is crushed at tensioning): A_p 3100
// gives N_pI = (1395 - 21.20 - 48.83) x 3100 = 4107417 on A_c 205958, I_0
// about y_d: 19.95 <= 20, and (1395 - 21.20) x 3100 = 4258793 on A_n 211755,
// y_n 343.15, I_n 9.0164e9: 20.11 + 0.005 = 20.12 > 20, failed (it passed
// with the gross stress alone); A_p 3080 holds both (19.82, 19.98), A_p
// 3140 fails both (20.21, 20.38). The loss takes the gross stress itself
// (it was held at 20.00 without a word, a smaller loss).
TEST_F(Zun104, PrecompressionPastHalfTheCubeStrength) {
    in.AD = 340.0f; in.PSI = 0.75f; in.IT = 0; in.NA = 1; in.XL = 4.0f;
    struct Case { float ARP; const char *gross, *net; bool over; };
    const Case cases[] = {
        {3080.0f, " σpcI=  19.82MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求",
         " σpcI,n=  19.98MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求", false},
        {3100.0f, " σpcI=  19.95MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求",
         " σpcI,n=  20.12MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求", true},
        {3140.0f, " σpcI=  20.21MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求",
         " σpcI,n=  20.38MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ARP);
        in.ARP = c.ARP;
        reopen();
        run();
        const auto brief = lines(8), tex = lines(9);
        EXPECT_TRUE(hasLine(brief, c.gross)) << lineStarting(brief, " σpcI=");
        EXPECT_TRUE(hasLine(brief, c.net)) << lineStarting(brief, " σpcI,n=");
        EXPECT_EQ(status().ends_with("σpcI>0.5F\"cu不满足！"), c.over) << status();
        EXPECT_EQ(brief.back() == " σpcI>0.5F\"cu不满足！", c.over) << brief.back();
        // the loss takes the gross stress
        const std::string sl5 = lineStarting(brief, " σl5=");
        EXPECT_NEAR(redoNumbers(sl5, "[60+340×").at(0), numbersAfter(c.gross, "σpcI=").at(0), 0.005) << sl5;
    }
    // A_p swept across the limit: the net stress as worked by hand above,
    // its verdict the clause's, and never a pass again once one failed.
    bool failed = false, passed = false;
    for (float Ap = 2900.0f; Ap <= 3300.0f; Ap += 20.0f) {
        SCOPED_TRACE(Ap);
        in.ARP = Ap;
        reopen();
        run();
        const auto brief = lines(8);
        lines(9);
        const double net = worked(in).spcNet;
        const std::string l = lineStarting(brief, " σpcI,n=  ");
        ASSERT_FALSE(l.empty());
        EXPECT_NEAR(std::stod(l.substr(std::string(" σpcI,n=").size(), 7)), net, 0.006);
        if (std::fabs(net - 20.0) < 0.005) continue;   // the printed figures cannot tell
        const bool over = net > 20.0;
        EXPECT_EQ(l.find(",不满足") != std::string::npos, over) << l;
        // (from A_p 3180 the end's bottom, 21.49 > 21.44, is crushed at
        // tensioning: refused)
        if (status().rfind("σcc>0.8F\"ck,", 0) != 0) {
            EXPECT_EQ(status().ends_with("σpcI>0.5F\"cu不满足！"), over) << status();
        }
        EXPECT_FALSE(failed && !over);
        failed = failed || over;
        passed = passed || !over;
    }
    EXPECT_TRUE(failed && passed);
    // A tendon far above the centroid: a_p 345, psi 0.75, a 5, Delta t 20,
    // l0 9: 19.25 on the gross section, 20.11 on the net one (and its edges
    // crushed at tensioning, where it is then refused).
    in = In{};
    in.AD = 345.0f; in.PSI = 0.75f; in.ARP = 3300.0f;
    reopen();
    run();
    const auto brief = lines(8);
    lines(9);
    EXPECT_TRUE(hasLine(brief, " σpcI=  19.25MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求"));
    EXPECT_TRUE(hasLine(brief, " σpcI,n=  20.11MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求"));
}

// sigma_p0 beyond f_ptk is a tendon that would have broken: no verdict on
// it. The dialog takes any psi from 0.4 up; the hand-checked beam with psi
// swept from 0.65 to 1.60 (the relaxation loss grows with it, so sigma_p0
// reaches f_ptk only near psi 1.4): refused exactly where the working above
// passes f_ptk = 1860, unless the jack's force already crushed an edge at
// tensioning, which is refused first.
TEST_F(Zun104, TendonStressAtDecompressionSweptAcrossFptk) {
    const std::string refused = "σp0>Fptk,预应力筋消压时的应力超过其抗拉强度标准值,该预应力不能存在,不能计算！";
    bool over = false, under = false;
    for (int i = 0; i <= 95; ++i) {
        in.PSI = 0.65f + 0.01f * float(i);
        SCOPED_TRACE(in.PSI);
        reopen();
        run();
        const Worked w = worked(in);
        const auto brief = lines(8), tex = lines(9);
        const double compression = std::max({w.endBottom, w.endTop, w.midBottom, w.midTop});
        if (compression > 21.45) {
            EXPECT_EQ(status().rfind("σcc>0.8F\"ck,", 0), 0u) << status();
            continue;
        }
        if (compression > 21.43) continue;   // the printed figures cannot tell
        if (std::fabs(w.sp0 - 1860.0) < 0.5) continue;
        const bool fails = w.sp0 > 1860.0;
        EXPECT_EQ(status() == refused, fails) << status() << " " << w.sp0;
        if (fails) {
            EXPECT_TRUE(brief.back().rfind(" σp0=", 0) == 0) << brief.back();
            EXPECT_NE(brief.back().find(">Fptk=1860.MPa,预应力筋消压时的应力超过其抗拉强度标准值"), std::string::npos);
            EXPECT_TRUE(tex[tex.size() - 2].rfind(R"($\sigma_{p0}=)", 0) == 0) << tex[tex.size() - 2];
        }
        EXPECT_FALSE(over && !fails);
        over = over || fails;
        under = under || !fails;
    }
    EXPECT_TRUE(over);
    EXPECT_TRUE(under);
}

// GB50010-2010 7.1.4-10/-11 worked here from N_p0, sigma_p0 and sigma_l5 as
// the reports state them: N_p0 acts at y_p0 = (sigma_p0 A_p a_p - sigma_l5
// A_s a_s)/N_p0 above the bottom face, e_p = y_p0 - a to the resultant a
// that h0 is measured to (f_py 1320 and f_y 360 weighting it), e = e_p +
// M_k/N_p0 (at least e_min), z, sigma_sk and w_max with the smaller modulus
// of the steels in tension, the tendons' 195000 (the bars' is 200000).
struct DecompressionWorking {
    double ep, sigma, w;
    DecompressionWorking(double Np0, double sp0, double sl5, double As, double as) {
        const double Ap = 560.0, ap = 80.0, b = 300.0, h = 700.0;
        const double a = (1320.0 * Ap * ap + 360.0 * As * as) / (1320.0 * Ap + 360.0 * As), h0 = h - a;
        ep = (sp0 * Ap * ap - sl5 * As * as) / Np0 - a;
        const double e = std::max(ep + 400.0e6 / Np0, h0 * std::sqrt(0.36 / 0.87));
        const double z = (0.87 - 0.12 * (h0 / e) * (h0 / e)) * h0;
        sigma = Np0 * (e - z) / ((Ap + As) * z);
        const double rte = std::max((Ap + As) / (0.5 * b * h), 0.01);
        const double psi = std::min(std::max(1.1 - 0.65 * 2.39 / (rte * sigma), 0.2), 1.0);
        w = 1.5 * psi * sigma * (1.9 * 30.0 + 0.08 * 20.0 / rte) / 195000.0;
    }
};

// The figure behind the last "=" of the first line starting with `prefix`,
// cut at `before`.
double statedOn(const std::vector<std::string>& ls, const std::string& prefix, const std::string& before) {
    for (const auto& l : ls)
        if (l.rfind(prefix, 0) == 0) {
            const std::string head = l.substr(0, l.find(before, prefix.size()));
            return std::stod(head.substr(head.rfind('=') + 1));
        }
    return std::nan("");
}

// The bars swept, e_p of the one routine the pretensioned check shares: A_s
// from 0 up with A_p fixed (more steel never raises the crack width), and a_s
// moved across a_p = 80, where N_p0 stands at the resultant and e_p is 0.
TEST_F(Zun104, DecompressionEccentricitySweptOverTheBars) {
    const auto check = [&](float As, int32_t as) {
        in.AS = As;
        in.IA = as;
        reopen();
        run();
        const auto brief = lines(8), tex = lines(9);
        const DecompressionWorking work(statedOn(brief, " Np0=", "N"), statedOn(tex, R"($\sigma_{p0}=)", "N/mm^2"),
                                        statedOn(brief, " σl5=", "MPa"), As, as);
        const double ep = statedOn(brief, " ep=", "mm;");
        EXPECT_NEAR(ep, work.ep, 0.02);   // sigma_l5 is stated to 0.01
        EXPECT_NEAR(statedOn(brief, " σsk=", "MPa"), work.sigma, 0.006 + 1.0e-4 * work.sigma);
        const double w = statedOn(brief, " =1.5×", "mm");
        EXPECT_NEAR(w, work.w, 0.00006);
        return std::pair<double, double>{ep, w};
    };
    double lastW = 1.0e9;
    for (float As = 0.0f; As <= 4000.0f; As += 100.0f) {
        SCOPED_TRACE(As);
        const double w = check(As, 45).second;
        EXPECT_LE(w, lastW);
        lastW = w;
    }
    for (int32_t as = 20; as <= 120; as += 5) {
        SCOPED_TRACE(as);
        const double ep = check(942.0f, as).first;
        if (as == 80) {
            EXPECT_NEAR(ep, 0.0, 0.005);
        } else {
            EXPECT_EQ(ep > 0.0, as < 80) << ep;
        }
    }
}

// GB50010-2010 7.1.2-1 takes the modulus of the steel in tension. The hand-
// checked beam with no bars (A_s 0, M_k 308, HPB300 chosen) took the bars'
// 210000: 0.1948 mm "满足"; the strand's 195000 gives 0.1948 x 210000/195000
// = 0.2098 > 0.2. Tendons and bars together take the smaller of the two: the
// strand's 195000 beside HRB400's 200000, HRB400's beside a 205000 wire.
TEST_F(Zun104, CrackWidthTakesTheModulusOfTheSteelInTension) {
    struct Case {
        float AS, EP, XMQ;
        int32_t ISS;
        const char *modulus, *divisor, *verdict;
    };
    const Case cases[] = {
        {0.0f, 195000.0f, 308.0f, 300, " 受拉钢筋仅为预应力筋,Es取Ep=195000.MPa", ")/195000.=      0.2098mm",
         " Wmax>0.2mm(一类环境,表3.4.5), 裂缝宽度不要满足要求！"},
        {942.0f, 195000.0f, 400.0f, 400, " 预应力筋与普通钢筋共同受拉,Es取两者较小值Ep=195000.MPa",
         ")/195000.=      0.1991mm", " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。"},
        {942.0f, 205000.0f, 400.0f, 400, " 预应力筋与普通钢筋共同受拉,取两者较小值Es=200000.MPa", ")/200000.=", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modulus);
        in.AS = c.AS;
        in.EP = c.EP;
        in.XMQ = c.XMQ;
        in.ISS = c.ISS;
        reopen();
        run();
        const auto out = lines(8);
        EXPECT_TRUE(hasLine(out, c.modulus));
        EXPECT_NE(widthLine(out).find(c.divisor), std::string::npos) << widthLine(out);
        if (c.verdict) {
            EXPECT_TRUE(hasLine(out, c.verdict)) << c.verdict;
        }
        lines(9);
    }
}

// One y_p = y_d - a_p, with a_p as the input line gives it (80.5 mm here) (a second one
// took a_p cut to 80 mm), and sigma_pcI redone with it and I_0 to five
// digits; f'_cu is said to be the grade's.
TEST_F(Zun104, SheetTendonEccentricityOnceAsEntered) {
    in.AD = 80.5f;
    run();
    const auto u9 = lines(9);
    EXPECT_EQ(countWith(u9, "$y_p="), 1u);
    const double ap = redoNumbers(lineWith(u9, "纵筋到截面近边的距离$a_p="), "a_p=").at(0);
    EXPECT_EQ(ap, 80.5);
    const std::string ypl = lineWith(u9, "$y_p=y_d-a_p=");
    const auto y = redoNumbers(ypl, "a_p=");   // y_d, a_p, y_p
    ASSERT_EQ(y.size(), 3u) << ypl;
    EXPECT_EQ(y[1], ap);
    expectRedone(y[0] - y[1], y[2], 0.051, ypl);
    const std::string s = lineWith(u9, R"($\sigma_{pcI}=)");
    const auto n = redoNumbers(s, R"(y_p=)");   // N_pI, A_c, N_pI, y_p, I_0, y_p, sigma_pcI
    ASSERT_EQ(n.size(), 7u) << s;
    EXPECT_EQ(n[3], y[2]);
    expectRedone(n[0] / n[1] + n[2] * n[3] / n[4] * n[5], n[6], 0.01, s);
    EXPECT_NE(lineWith(u9, R"(张拉时混凝土立方体抗压强度$f^’_{cu}$取强度等级值$f_{cu,k}=40N/mm^2$)"), "");
    EXPECT_NE(lineWith(u9, R"($\sigma_{l5}=\frac{60+340\sigma_{pcI}/f^’_{cu}}{1+15\rho})"), "");
}

// h_0 = h - a printed where z first takes it; the width redone from its line
// and its verdict naming the limit's environment class in both reports.
TEST_F(Zun104, SheetCrackWidthRedoneAndItsLimitNamed) {
    run();
    const auto u8 = lines(8), u9 = lines(9);
    const std::string al = lineWith(u9, R"(h_0=h-a=)");
    const auto h = printedNumbers(al, "h_0=h-a=");   // h, a, h0
    ASSERT_EQ(h.size(), 3u) << al;
    expectSumGives(h[0].value - h[1].value, h[2].value, h[2].places, al);
    // a as e_p's line takes it, h_0 as z's (68.993 and 631.01 beside 69.0
    // and 631.0)
    // sigma_p0, A_p, a_p, sigma_l5, A_s, a_s, N_p0, a, e_p
    EXPECT_EQ(printedNumbers(lineWith(u9, "$e_p=\\frac{"), "-a=").at(7).value, h[1].value);
    const std::string z = lineWith(u9, "$z=[0.87");
    EXPECT_EQ(redoNumbers(z, R"(\times(\frac{)").at(0), h[2].value) << z;
    const std::string w = lineWith(u9, R"(\indent$=1.5\times)");
    const auto n = redoNumbers(w, R"(\indent$=)");   // 1.5, psi, sigma_sk, E_s, 1.9, c, 0.08, d_eq, rho_te, w
    ASSERT_EQ(n.size(), 10u) << w;
    expectRedone(1.5 * n[1] * n[2] / n[3] * (1.9 * n[5] + 0.08 * n[7] / n[8]), n[9], 0.0005, w);
    EXPECT_EQ(u8[u8.size() - 2], " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。");
    EXPECT_EQ(u9[u9.size() - 3], R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])");
    // both reports end, as the result line does, on the failed item
    EXPECT_EQ(u8.back(), " 张拉阶段拉应力不满足！");
    EXPECT_EQ(u9[u9.size() - 2], R"(张拉阶段拉应力不满足！\\[9pt])");
}


// Every substituted line of both reports, and every sum they print, redone
// from the numbers it shows: the hand-checked beam and the inputs that made
// lines fail to redo, each alone (sigma_l5 130.45 came back as 130.5 and
// N_pII redid to 514789 for 514763; alpha_Es 6.15 put A_0 3 mm^2 out).
const std::vector<RedoneLine> kRedone104 = {
    {"alpha_Es", 9, R"(\alpha_{Es}=\frac{E_s}{E_c}=)", "", false, R"(\alpha_{Es}=\frac{E_s}{E_c}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"A_c", 9, "$A_c=bh-A_p-A_s=", "", false, "A_s=", 5, -1, true,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] - n[3]; }},
    {"A_0", 9, R"($A_0=A_c+\alpha_{Ep}A_p+\alpha_{Es}A_s=)", "", false, R"(\alpha_{Es}A_s=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"A_0, brief", 8, " A0=Ac+αEp×Ap+αEs×As=", "", false, "αEs×As=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"y_d", 9, R"(^2/2+()", R"($=\frac{)", false, "$=", 14, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[1] / 2.0 + (n[4] - 1.0) * n[6] * n[7] + (n[8] - 1.0) * n[10] * n[11]) / n[12];
     }},
    {"z", 9, R"($z=[0.87-0.12(1-\gamma^’_f))", "", false, R"(\gamma^’_f)(\frac{h_0}{e})^2]h_0=)", 9, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1] * (1.0 - n[3]) * (n[4] / n[5]) * (n[4] / n[5])) * n[7]; }},
    {"sigma_sk, brief", 8, " σsk=Np0(e-z)/[(Ap+As)z]=", "", false, "(Ap+As)z]=", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] - n[2]) / ((n[3] + n[4]) * n[5]); }},
    {"y'_0", 9, "$y^’_0=h-y_d=", "", false, "y_d=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    // b, h, 3, b, h, h/2, y_d, 2, then alpha, A and the arm's two ends and 2
    // for each steel, and I_0
    {"I_0", 9, R"($I_0=\frac{1}{12}\times)", "", false, R"(\frac{1}{12}\times)", 21, -1, false,
     [](const std::vector<double>& n) {
         return n[0] * n[1] * n[1] * n[1] / 12.0 + n[3] * n[4] * (n[5] - n[6]) * (n[5] - n[6]) +
                (n[8] - 1.0) * n[10] * (n[11] - n[12]) * (n[11] - n[12]) +
                (n[14] - 1.0) * n[16] * (n[17] - n[18]) * (n[17] - n[18]);
     }, 2},
    {"a", 9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)", "", false, R"(f_yA_s}=\frac{)", 15, 10,
     false, [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"h_0", 9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)", "", false, "h_0=h-a=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"W_0", 9, R"($W_0=\frac{I_0}{y_d}=)", "", false, R"({y_d}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_con", 9, R"($\sigma_{con}=\psi f_{ptk}=)", "", false, R"(f_{ptk}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l1", 9, R"($\sigma_{l1}=(a/l)E_p=()", "", false, "E_p=(", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] * n[2]; }},
    {"sigma_l4", 9, R"(\sigma_{con}/f_{ptk}-0.)", "", false, R"(\sigma_{con}=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_lI", 9, R"(④第一批预应力损失$\sigma_{lI}=)", "", false, R"(\sigma_{l4}=)", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"sigma_lI, brief", 8, " ④第一批预应力损失σlI=", "", false, "σl4=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"N_p0I", 9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})A_p=()", "", false, "A_p=(", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; }},
    {"y_p", 9, "$y_p=y_d-a_p=", "", false, "a_p=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"N_pI,n", 9, R"($N_{pI,n}=(\sigma_{con}-\sigma_{l1})A_p=()", "", false, "A_p=(", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; }},
    {"rho", 9, R"($\rho=\frac{A_p+A_s}{A_0}=)", "", false, R"({A_0}=)", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / n[2]; }},
    {"sigma_pcI", 9, R"($\sigma_{pcI}=\frac{N_{pI}}{A_c})", "", false, R"(y_p=)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"A_n", 9, R"($A_n=A_c+\alpha_{Es}A_s=)", "", false, R"(A_s=)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"e_pn", 9, R"($e_{pn}=y_n-a_p=)", "", false, "a_p=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_l5", 9, R"($\sigma_{l5}=\frac{60+340)", "", false, R"(=\frac{60+340\times)", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l5, brief", 8, " σl5=[60+340σpcI", "", false, "[60+340×", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l", 9, R"($\sigma_l=\sigma_{lI}+\sigma_{l5}=)", "", false, R"(\sigma_{l5}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_peII", 9, R"($\sigma_{peII}=\sigma_{con}-\sigma_l=)", "", false, R"(\sigma_l=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"N_pII", 9, R"($N_{pII}=\sigma_{peII}A_p-\sigma_{l5}A_s=)", "", false, "A_s=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3]; }},
    {"N_pII, brief", 8, " NpII=σpeII×Ap-σl5×As=", "", false, "As=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3]; }},
    {"y_sn", 9, "$y_{sn}=y_d-a_s=", "", false, "a_s=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e_pnII", 9, R"($e_{pnII}=\frac{)", "", false, "{N_{pII}}=", 8, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] - n[3] * n[4] * n[5]) / n[6]; }},
    {"sigma_pcII", 9, R"($\sigma_{pcII}=\frac{N_{pII}}{A_c})", "", false, R"(y_p=)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"sigma_p0", 9, R"($\sigma_{p0}=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcII}=)", "", false,
     R"(\sigma_{pcII}=)", 5, -1, false, [](const std::vector<double>& n) { return n[0] - n[1] + n[2] * n[3]; }},
    {"N_p0", 9, R"($N_{p0}=\sigma_{p0}A_p-\sigma_{l5}A_s=)", "", false, "A_s=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3]; }},
    {"N_p0, brief", 8, " Np0=(σcon-σl+αEp×σpcII)Ap-σl5×As=(", "", false, "As=(", 8, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1] + n[2] * n[3]) * n[4] - n[5] * n[6]; }},
    {"N_pt", 9, R"($N_{pt}=\sigma_{con}A_p=)", "", false, "A_p=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"N_pt, brief", 8, " 张拉时(锚固前)预加力Npt=σcon×Ap=", "", false, "σcon×Ap=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_ck", 9, R"($\sigma_{ck}=\frac{M_k}{W_0}=)", "", false, R"({W_0}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_pc", 9, R"($\sigma_{pc}=\frac{N_{pII}}{A_c})", "", false, R"(y_d=)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"sigma_ck - sigma_pc", 9, R"($\sigma_{ck}-\sigma_{pc}=)", R"(N/mm^2$\\[9pt])", false, R"(\sigma_{pc}=)", 3, -1,
     true, [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e_p", 9, R"($e_p=\frac{)", "", false, "-a=", 9, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] - n[3] * n[4] * n[5]) / n[6] - n[7]; }},
    {"e", 9, R"($e=e_p+\frac{M_k}{N_{p0}}=)", "", false, R"({N_{p0}}=)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] / n[2]; }},
    {"sigma_sk", 9, R"($\sigma_{sk}=\frac{M_k-N_{p0}(z-e_p)})", "", false, R"(\frac{N_{p0}(e-z)}{(A_p+A_s)z}=)", 7, -1,
     false, [](const std::vector<double>& n) { return n[0] * (n[1] - n[2]) / ((n[3] + n[4]) * n[5]); }},
    // rho_te and sigma_sk to the places psi takes (0.01430 and 238.1 gave
    // 0.6437 beside 0.6439)
    {"psi", 9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=)", "", 0, R"(1.1-0.65\times\frac{)", 4, -1, false,
     [](const std::vector<double>& n) { return 1.1 - 0.65 * n[0] / (n[1] * n[2]); }},
    {"w_max", 9, R"(\indent$=1.5\times)", "", false, R"(\indent$=)", 10, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2] / n[3] * (n[4] * n[5] + n[6] * n[7] / n[8]); }},
};

TEST_F(Zun104, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked beam", [](In&) {}},
        {"psi 0.72", [](In& v) { v.PSI = 0.72f; }},
        {"C35", [](In& v) { v.ICS = 35; }},
        {"ordinary relaxation, A_s 1256", [](In& v) { v.KSC = 0; v.AS = 1256.0f; }},
        {"a larger moment", [](In& v) { v.XMQ = 520.0f; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone104, 30,
                    RedoReading{.strict = true, .real = true});
    // I_0 prints past the seven digits a REAL holds: it gives what it prints
    // to the unit (alpha_Es 6.154 and y_d 339.7 gave 9207775735 beside the
    // 9207763038 printed)
    std::vector<RedoneLine> whole;
    for (const RedoneLine& r : kRedone104)
        if (std::string(r.name) == "I_0") whole.push_back(r);
    ASSERT_EQ(whole.size(), 1u);
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, whole, 1,
                    RedoReading{.strict = true});
}

// y_d above the bottom face worked in double from the inputs (alpha_Ep,
// alpha_Es and A_0 as the sheet holds them, REALs): what W_0 divides by.
double centroidWorked(const Zun104::In& v) {
    const REAL Ec = GETEC(REAL(float(v.ICS))), aEp = v.EP / Ec, aEs = GETES(v.ISS) / Ec;
    const REAL Ac = double(v.IB) * v.IH - v.ARP - v.AS;
    const REAL A0 = Ac + aEp * v.ARP + aEs * v.AS;
    return (double(v.IB) * v.IH * v.IH / 2.0 + (aEp - 1.0) * v.ARP * v.AD + (aEs - 1.0) * v.AS * v.IA) / A0;
}

// Over depths, widths, tendons at two depths, areas with the places typed,
// grades and control stresses: N_pI,n redoes from the sigma_l1 it prints
// (105.98 gave 617691.2 for 617692 in 13 of 14 beams), and W_0 to the unit
// from I_0 and y_d, y_d to its printed places the centroid as worked (a
// REAL printed it 340.520874, its own digits), and sigma_ck from that W_0.
TEST_F(Zun104, NetForceAndModulusLinesRedoOverAGrid) {
    const auto rows = rowsNamed(kRedone104, {"N_pI,n", "W_0", "sigma_ck"});
    int cases = 0;
    for (const int32_t h : {400, 700, 1200})
        for (const int32_t b : {200, 300})
            for (const float ap : {55.5f, 80.0f})
                for (const float Ap : {560.0f, 1247.49f, 2039.68f})
                    for (const float As : {0.0f, 1309.4f})
                        for (const int32_t grade : {35, 60})
                            for (const float psi : {0.6f, 0.72f}) {
                                in = In{};
                                in.IH = h;
                                in.IB = b;
                                in.AD = ap;
                                in.ARP = Ap;
                                in.AS = As;
                                in.ICS = grade;
                                in.JSS = grade == 60 ? 1080 : 1860;
                                in.KSC = grade == 60 ? 0 : 1;
                                in.PSI = psi;
                                in.NA = psi < 0.7f ? 1 : 5;
                                in.XLENG = psi < 0.7f ? 6.95f : 9.2f;
                                in.XMQ = std::round(400.0f * h * h / 4900.0f) / 100.0f;
                                SCOPED_TRACE(testing::Message() << "h " << h << ", b " << b << ", a_p " << ap << ", A_p "
                                                                << Ap << ", A_s " << As << ", C" << grade << ", psi "
                                                                << psi);
                                reopen();
                                run();
                                ++cases;
                                const auto u9 = lines(9);
                                EXPECT_GE(expectLinesRedo(lines(8), u9, rows, RedoReading{.strict = true}), 2);
                                const std::string w = lineWith(u9, R"($W_0=\frac{I_0}{y_d}=)");
                                const auto n = printedNumbers(w, R"({y_d}=)");   // I_0, y_d, W_0
                                ASSERT_EQ(n.size(), 3u) << w;
                                const double yd = centroidWorked(in);
                                EXPECT_LE(std::fabs(n[1].value - yd), 0.5 * std::pow(10.0, -n[1].places) * (1.0 + 1.0e-9))
                                    << yd << " printed as " << n[1].value << ": " << w;
                            }
    EXPECT_EQ(cases, 288);
}

// GB50010-2010 7.1.4-10, -11 and -5 over eccentricities below and above
// e_min, flanges either side of gamma'_f = 1 and forces a REAL does not hold:
// kept in double (104), e is e_p + M_k/N_p0, z the lever arm at the e taken
// and sigma_sk N_p0 (e - z)/[(A_p + A_s) z], each in double (a REAL e printed
// 1429.94666 in sigma_sk's line); held as REALs (101), each step is the REAL
// of the same working, as 101's sheet has always printed it.
TEST(SteelStressUnderMk, InDoubleOrHeldAsReals) {
    int cases = 0;
    for (const double Mk : {50.4e6, 380.86e6, 1234.57e6})
        for (const double Np0 : {617691.2, 1369893.46, 2581852.5})
            for (const float ep : {-12.345f, 0.0f, 143.54101f})
                for (const float h0 : {240.79f, 631.01f})
                    for (const float gammaf : {0.0f, 0.3f, 1.1f}) {
                        SCOPED_TRACE(testing::Message() << "M_k " << Mk << ", N_p0 " << Np0 << ", e_p " << ep << ", h0 "
                                                        << h0 << ", gamma'_f " << gammaf);
                        ++cases;
                        const REAL area = 1247.49f + 1309.4f;
                        const PrestressedSteelStress d =
                            prestressedSteelStress(Mk, Np0, ep, h0, gammaf, area, Held::InDouble);
                        const double e = double(ep) + Mk / Np0;
                        EXPECT_EQ(d.e, e);
                        const double c = 0.12 * (1.0 - double(gammaf));
                        const double eMin = c > 0.0 ? double(h0) * std::sqrt(3.0 * c / 0.87) : 0.0;
                        EXPECT_EQ(d.eMin, eMin);
                        const double eUsed = std::max(e, eMin);
                        EXPECT_EQ(d.eUsed, eUsed);
                        const double r = double(h0) / eUsed, formula = (0.87 - c * r * r) * h0;
                        const double z = std::min(formula, 0.87 * h0);
                        EXPECT_EQ(d.zHeld, formula > 0.87 * h0);
                        EXPECT_NEAR(d.z, z, 1.0e-12 * h0);
                        EXPECT_NEAR(d.sigma, Np0 * (eUsed - z) / (double(area) * z), 1.0e-9 * std::fabs(d.sigma) + 1.0e-12);
                        const PrestressedSteelStress k = prestressedSteelStress(Mk, REAL(Np0), ep, h0, gammaf, area);
                        const double eR = double(REAL(double(ep) + Mk / double(REAL(Np0))));
                        EXPECT_EQ(k.e, eR);
                        EXPECT_EQ(k.eMin, double(REAL(eMin)));
                        EXPECT_EQ(k.eUsed, std::max(eR, double(REAL(eMin))));
                        EXPECT_EQ(k.z, double(REAL(crackLeverArm(h0, k.eUsed, gammaf).z)));
                        EXPECT_EQ(k.sigma, double(REAL(double(REAL(Np0)) * (k.eUsed - k.z) / (double(area) * k.z))));
                    }
    EXPECT_EQ(cases, 162);
}

// Over beams of three depths, areas and grades and three service moments,
// the lines of e and sigma_sk (both reports) redo from what they print to
// their last place.
TEST_F(Zun104, SteelStressLinesRedoOverAGrid) {
    const auto rows = rowsNamed(kRedone104, {"e", "sigma_sk", "sigma_sk, brief"});
    int cases = 0, found = 0;
    for (const int32_t h : {400, 700, 1200})
        for (const float Ap : {560.0f, 1247.49f, 2039.68f})
            for (const float As : {0.0f, 1309.4f})
                for (const int32_t grade : {35, 60})
                    for (const float mq : {200.0f, 400.0f, 800.0f}) {
                        in = In{};
                        in.IH = h;
                        in.ARP = Ap;
                        in.AS = As;
                        in.ICS = grade;
                        in.JSS = grade == 60 ? 1080 : 1860;
                        in.XMQ = std::round(mq * h * h / 4900.0f) / 100.0f;
                        SCOPED_TRACE(testing::Message() << "h " << h << ", A_p " << Ap << ", A_s " << As << ", C"
                                                        << grade << ", M_q " << in.XMQ);
                        reopen();
                        run();
                        ++cases;
                        found += expectLinesRedo(lines(8), lines(9), rows, RedoReading{.strict = true});
                    }
    EXPECT_EQ(cases, 108);
    EXPECT_GT(found, 100);
}

// Beams whose area and stress lines once printed an operand short of the
// places the line needs (each failed with the places its site kept), read
// every one to its last place.
TEST_F(Zun104, AreaAndStressLinesTakeThePlacesTheyAreRedoneFrom) {
    const std::vector<InputCase<In>> cases = {
        {"A_n: A_c and alpha_Es beside A_s 1989.1", [](In& v) {
             v.IB = 200; v.IH = 400; v.AD = 100.5f; v.IA = 40; v.IC = 25; v.ICS = 35; v.ISS = 500; v.JSS = 980;
             v.KSC = 0; v.NA = 3; v.IT = 20; v.ARP = 1247.49f; v.AS = 1989.1f; v.DEQ = 12.7f; v.EP = 200000.0f;
             v.PSI = 0.5f; v.XL = 6.75f; v.XLENG = 6.95f; v.XMQ = 132.2f;
         }},
        {"A_0 and sigma_pcII of a deep narrow beam", [](In& v) {
             v.IB = 200; v.IH = 1200; v.AD = 55.5f; v.IA = 33; v.IC = 32; v.ICS = 60; v.ISS = 400; v.JSS = 1080;
             v.KSC = 0; v.NA = 6; v.IT = 20; v.ARP = 2843.25f; v.AS = 1309.4f; v.DEQ = 14.25f; v.EP = 205000.0f;
             v.PSI = 0.6f; v.XL = 8.75f; v.XLENG = 8.95f; v.XMQ = 487.09f;
         }},
        {"A_0: A_c to its tenth, no bars", [](In& v) {
             v.IB = 300; v.IH = 600; v.AD = 80.5f; v.IA = 42; v.IC = 21; v.ICS = 50; v.ISS = 400; v.JSS = 980;
             v.KSC = 0; v.NA = 1; v.IT = 10; v.ARP = 922.25f; v.AS = 0.0f; v.DEQ = 14.25f; v.EP = 195000.0f;
             v.PSI = 0.6f; v.XL = 5.0f; v.XLENG = 5.0f; v.XMQ = 85.22f;
         }},
        {"sigma_pcI: y_p past its tenth", [](In& v) {
             v.IB = 300; v.IH = 800; v.AD = 39.0f; v.IA = 43; v.IC = 24; v.ICS = 45; v.ISS = 335; v.JSS = 1570;
             v.KSC = 0; v.NA = 1; v.IT = 0; v.ARP = 1423.11f; v.AS = 0.0f; v.DEQ = 10.0f; v.EP = 195000.0f;
             v.PSI = 0.8f; v.XL = 10.5f; v.XLENG = 11.0f; v.XMQ = 896.26f;
         }},
        {"sigma_pc of a shallow beam", [](In& v) {
             v.IB = 250; v.IH = 300; v.AD = 104.0f; v.IA = 38; v.IC = 25; v.ICS = 60; v.ISS = 400; v.JSS = 980;
             v.KSC = 0; v.NA = 6; v.IT = 25; v.ARP = 1132.63f; v.AS = 187.1f; v.DEQ = 14.25f; v.EP = 205000.0f;
             v.PSI = 0.8f; v.XL = 12.25f; v.XLENG = 12.75f; v.XMQ = 71.9f;
         }},
        {"N_p0I: A_p 2039.68 as printed", [](In& v) {
             v.IB = 500; v.IH = 700; v.AD = 51.5f; v.IA = 39; v.IC = 33; v.ICS = 35; v.ISS = 335; v.JSS = 1720;
             v.KSC = 1; v.NA = 3; v.IT = 0; v.ARP = 2039.68f; v.AS = 0.0f; v.DEQ = 20.0f; v.EP = 195000.0f;
             v.PSI = 0.72f; v.XL = 12.5f; v.XLENG = 12.5f; v.XMQ = 182.85f;
         }},
    };
    const auto rows =
        rowsNamed(kRedone104, {"A_n", "A_0", "A_0, brief", "sigma_pcI", "sigma_pc", "sigma_pcII", "N_p0I"});
    // a member its tensioning stage refuses, or one uncracked under M_k,
    // prints the lines before sigma_pcII and sigma_pc alone
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, rows, 5,
                    RedoReading{.every = true, .strict = true, .real = true});
}

// Over control stresses a REAL does not hold (0.72 x 1080, 0.78 x 1960),
// tendon areas and bars: wherever a line prints sigma_con past its
// hundredth it is psi f_ptk as its own line prints them (a REAL put
// 777.6000366 for 0.72 x 1080 beside the N_p0 it substituted), and the lines
// substituting sigma_con, sigma_peII and sigma_p0 redo from what they print.
TEST_F(Zun104, ControlStressAndWhatFollowsItPrintTheirValues) {
    const auto rows = rowsNamed(kRedone104, {"N_p0I", "N_pI,n", "sigma_peII", "N_pII", "N_pII, brief", "sigma_p0",
                                             "N_p0", "N_p0, brief"});
    int cases = 0, lines8 = 0;
    for (const float psi : {0.65f, 0.72f, 0.78f})
        for (const int32_t jss : {1080, 1860, 1960})
            for (const float Ap : {560.0f, 1247.49f, 2529.54f})
                for (const float As : {0.0f, 1309.4f})
                    for (const int32_t h : {500, 900}) {
                        in = In{};
                        in.PSI = psi;
                        in.JSS = jss;
                        in.KSC = jss == 1080 ? 0 : 1;
                        in.ARP = Ap;
                        in.AS = As;
                        in.IH = h;
                        in.XMQ = std::round(400.0f * h * h / 4900.0f) / 100.0f;
                        SCOPED_TRACE(testing::Message() << "psi " << psi << ", f_ptk " << jss << ", A_p " << Ap
                                                        << ", A_s " << As << ", h " << h);
                        reopen();
                        run();
                        ++cases;
                        const auto u8 = lines(8), u9 = lines(9);
                        expectLinesRedo(u8, u9, rows, RedoReading{.strict = true, .real = true});
                        const auto c = printedNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), "f_{ptk}=");
                        ASSERT_EQ(c.size(), 3u);
                        const double scon = c[0].value * c[1].value;
                        const auto expectControlStress = [&](const std::string& line, const std::string& marker) {
                            if (line.empty()) return;
                            const auto n = printedNumbers(line, marker);
                            ASSERT_FALSE(n.empty()) << line;
                            EXPECT_LE(std::fabs(n[0].value - scon), 0.5 * std::pow(10.0, -n[0].places) * (1.0 + 1.0e-9))
                                << scon << ": " << line;
                        };
                        expectControlStress(lineWith(u9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})A_p=()"), "A_p=(");
                        expectControlStress(lineWith(u9, R"($N_{pI,n}=(\sigma_{con}-\sigma_{l1})A_p=()"), "A_p=(");
                        expectControlStress(lineWith(u8, " Np0I=(σcon-σlI)Ap=("), "Ap=(");
                        const std::string np0 = lineWith(u8, " Np0=(σcon-σl+αEp×σpcII)Ap-σl5×As=(");
                        if (!np0.empty()) ++lines8;
                        expectControlStress(np0, "As=(");
                    }
    EXPECT_EQ(cases, 108);
    EXPECT_GT(lines8, 50);
}
// The jack's force at tensioning, N_pt = sigma_con A_p, over psi typed to
// four places (sigma_con to the thousandth: at two its line missed by up to
// 4.9 N), three steels, areas typed to the hundredth and a_p to the
// hundredth, with and without bars: N_pt's lines and N_p0's redo to their
// last place from what they print, not merely to a REAL's seven digits (a
// REAL sigma_l5 printed 132.422546), and a_p prints as typed (68.35 had
// printed 68.3 beside lines worked from 68.35).
TEST_F(Zun104, ForceLinesRedoWithTheControlStressAndAreaAsWorked) {
    const auto rows = rowsNamed(kRedone104, {"N_pt", "N_pt, brief", "N_p0", "N_p0, brief", "e_p"});
    int cases = 0, tensioning = 0;
    for (const float psi : {0.7225f, 0.7535f, 0.755f, 0.65f})
        for (const int32_t jss : {1860, 1570, 1080})
            for (const float Ap : {560.0f, 812.5f, 1112.25f})
                for (const auto& [ap, apTyped] : {std::pair{80.0f, "80.0"}, std::pair{68.35f, "68.35"}})
                    for (const float As : {0.0f, 942.0f}) {
                        in = In{};
                        in.PSI = psi;
                        in.JSS = jss;
                        in.KSC = jss == 1080 ? 0 : 1;
                        in.ARP = Ap;
                        in.AD = ap;
                        in.AS = As;
                        SCOPED_TRACE(testing::Message() << "psi " << psi << ", f_ptk " << jss << ", A_p " << Ap
                                                        << ", a_p " << apTyped << ", A_s " << As);
                        reopen();
                        run();
                        ++cases;
                        const auto u8 = lines(8), u9 = lines(9);
                        expectLinesRedo(u8, u9, rows, RedoReading{.strict = true});
                        const std::string npt = lineWith(u9, R"($N_{pt}=\sigma_{con}A_p=)");
                        if (!npt.empty()) ++tensioning;
                        EXPECT_NE(lineWith(u9, "$e_{pn}=y_n-a_p=").find(std::string(apTyped) + "="), std::string::npos);
                    }
    EXPECT_EQ(cases, 144);
    EXPECT_GT(tensioning, 100);
}

}  // namespace
}  // namespace woj::test
