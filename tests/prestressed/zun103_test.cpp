// WOJ-103: the post-tensioned beam with a circular-arc tendon.
#include "prestressed/zun103.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "tests/prestressed/edge_lines.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

class Zun103 : public PrestressedTest {
public:
    // I section b x h = 200 x 800, top flange 600 x 120, bottom flange
    // 400 x 150; two 55 mm ducts at a_p = 100; a_s = 40, a'_s = 35; C40,
    // HRB400, wire 1860 (fpy 1320), a = 5 mm, low relaxation, Ap = 1400,
    // As = 600, A's = 300; kappa 0.0015, mu 0.25, Ep 195000, psi 0.75,
    // r_c 20 m, theta 0.25, l0 12 m, l 12.4 m, gk 15, qk 10 kN/m.
    struct In {
        int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAP = 100, IAPB = 650, IDG = 55,
                ICS = 40, ISS = 400, JSS = 1860, IT = 5, KD = 1, KSC = 2;
        REAL AP = 1400.0f, APB = 0.0f;
        int32_t JZS = 2;
        REAL AS = 600.0f, ASB = 300.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f;
        int32_t IHF = 150, IHFA = 120;
        REAL PSI = 0.75f, RC = 20.0f, THE = 0.25f, XL = 12.0f, XLENG = 12.4f, GK = 15.0f, QK = 10.0f;
    } in;

protected:
    void run() {
        ZUN1506P(in.IB, in.IH, in.IA, in.IAB, in.IBF, in.IBB, in.IAP, in.IAPB, in.IDG, in.ICS, in.ISS, in.JSS,
                 in.IT, in.KD, in.KSC, in.AP, in.APB, in.JZS, in.AS, in.ASB, in.CK, in.CMU, in.EP, in.IHF,
                 in.IHFA, in.PSI, in.RC, in.THE, in.XL, in.XLENG, in.GK, in.QK);
    }
};

// Worked independently from the formulas in single precision:
// q = 34.5, M = 621, M_G = 270, M_k = 450;
// a = 93.72, h0 = 706.28, x = 170.68 > h'f, again x = 272.04 <= xi_b h0,
// Mu0 = 19.1 x 200 x 272.04 x 570.26 + 19.1 x 400 x 120 x 646.28 + 360 x 300 x 671.28 = 1257.62 kN.m;
// xi_b of the tendons by GB50010 6.2.7-2 with sigma_p0 = sigma_pII = 1039.38
// (below): 0.8/(1 + 0.002/0.0033 + (1320 - 1039.38)/(195000 x 0.0033)) =
// 0.8/2.04214 = 0.39174, below the bars' 0.51765: xi_b h0 = 276.68 (433.66
// with the plain bars' 0.614 before), still above x;
// alpha_Ep = 6, alpha_Es = 6.1538; Ac = 232348.3, An = 237886.8, A0 = 246286.8;
// GB50010 10.1.6, the net section less the ducts in its first moment as in
// its area: yn = (101.770e6 - 2 x 3.1416 x 55^2/4 x 100 + 5.1538 x 253500)/
// 237886.8 = (101.770e6 - 0.475e6 + 1.307e6)/237886.8 = 431.30 (433.30 with
// the ducts' moment left in), I = 61562114048, In = I - An yn^2 = 17.310e9
// (16.899e9, 2.4 % low); the transformed section is the net one with the
// tendons at alpha_Ep A_p in their ducts (10.1.6): S0 = An yn + 6 x 1400 x
// 100 = 103.441e6, y0 = 420.00, I0 = I + 6 x 1400 x 100^2 - A0 y0^2 =
// 18.200e9 (421.36 and 17.904e9 with the ducts' moment and (alpha_Ep - 1)
// A_p in S0 and I0);
// sigma_con = 1395, l_f = 7.0656 > 6, 1 - x/l_f = 1 - 6.20/7.0656 = 0.1225 (printed
// so: 2 x 1395 x 7.066 x 0.014 x 0.1225 = 33.81; with 0.12 it gave 33.1),
// sigma_l1 = 33.81 (both reports print
// this reverse-friction value, not the straight (a/l) E_s = 78.63), kx + mu theta = 0.0718, sigma_l2 = 100.16,
// N_pI = 1765438, e_pnI = 331.30, sigma_l4 = 0.2 (0.75 - 0.575) 1395 = 48.825, rho = 0.008407,
// sigma_pcI = 7.421 + 1765438 x 331.30^2/17.310e9 = 18.616, sigma_l5 = (55 +
// 300 x 18.616/40)/1.12611 = 172.83, sigma_l = 355.62, sigma_pII = 1039.38;
// N_p = 1455128 - 103695 = 1351433, e_pn = (1455128 x 331.30 - 103695 x
// 391.30)/1351433 = 326.70, sigma_pcII = 5.681 + 1351433 x 326.70 x 431.30/
// 17.310e9 = 16.68 (17.00 before), sigma_ck = 450e6 x 420.0/18.200e9 = 10.38
// (10.59);
// at tensioning (GB50010 10.1.11) the member carries the jack's force before
// lock-off, sigma_con less the friction to mid-span, N_pt = (1395 - 100.16) x
// 1400 = 1812775 (N_pI = 1765438 after anchoring understated it), and its own
// weight, 25 x 0.238 = 5.95 kN/m, M_g = 5.95 x 12^2/8 = 107.1 kN.m (the whole
// g_k, 270 kN.m, is not on it yet): the bottom edge 1812775/237886.8 +
// 1812775 x 331.30 x 431.30/17.310e9 - 107.1e6 x 420.0/18.200e9 = 7.62 +
// 14.96 - 2.47 = 20.11 <= 0.8 f_ck = 21.44 in compression (19.52 under
// N_pI), the top 7.62 - 1812775 x 331.30 x 368.70/17.310e9 + 107.1e6 x
// 380.0/18.200e9 = 7.62 - 12.79 + 2.24 = -2.94, in tension past f_tk = 2.39
// (f'_ck, f'_tk the grade's; 2.80 under N_pI): one failed item (with M_G =
// 270 both edges passed, 15.64 and -0.67). The result line names the items
// worked: no deflection is among them.
// The capacity chapter names f'y of A's (360 for HRB400, GB50010 表 4.2.3-1)
// on a line of its own and writes x with it: f_y (A_s - A'_s) before, the
// same number for HRB400.
TEST_F(Zun103, HandChecked) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 200;h= 800;a= 40mm,荷载gk=    15.0,qk=    10.0kN/m",
        " C40;Fpy=1320.; Fy= 360.MPa;ψ=0.75",
        " 一、梁跨中弯矩计算",
        // the span, the load and what g_k holds, said
        " 按简支梁满跨均布荷载,计算跨度l0= 12.00m:M=ql0^2/8=    621.0kN·m,Mk=(gk+qk)l0^2/8=    450.0kN·m",
        " (gk为全部永久荷载,应含构件自重;施工阶段只计构件自重)",
        " 二、承载力验算",
        " σp0=σcon-σl=1395.00-355.62=1039.4MPa(略去αEp×σpc,偏于安全)",
        // a' is that of A'_s, the compression steel the capacity takes (it
        // said a'_p, which the input line gives as 650)
        " a\"=a\"s= 35mm",
        " A\"s抗压强度设计值F\"y= 360.MPa",
        " ξbp=β1/(1+0.002/εcu+(fpy-σp0)/(Ep×εcu))=0.80/(1+0.002/0.0033+(1320.-1039.4)/(195000.×0.0033))=0.392",
        " ξbs=β1/(1+fy/(Es×εcu))=0.80/(1+360./(200000.×0.0033))=0.518; 取较小值ξb=0.392",
        " x=[Fpy×Ap+Fy×As-F\"y×A\"s-α1×Fc(b’f-b)h’f]/(α1×Fc×b)=  272.04mm",
        " x≤ξb×h0=0.39174× 706.3= 276.7mm",
        " 按照《混凝土结构设计规范》式(6.2.11-2)",
        " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)= 1257.62kN·m",
        " Mu≥M= 621.00kN·m,满足承载力要求！",
        " 三、使用阶段抗裂验算",
        " 1)截面几何特性计算",
        " ①混凝土截面面积Ac",
        // what the value takes out: the bars and the ducts (it named Ap and
        // A'p and left the ducts' 4752 unsaid)
        " Ac=B\"f×H\"f+B×(H-H\"f-Hf)+Bf×Hf-As-A\"s-n×πD^2/4= 600× 120+ 200× 530+ 400× 150- 600.00- 300.00-2×π×55^2/4"
        "=  232348.mm^2",
        " ③换算截面面积",
        " A0=An+αEp×Ap=  237887.+6.00×1400.00=  246287.mm^2",
        " yn=(混凝土及钢筋面积矩-孔道n×πD^2/4×ap)/An=( 103.077- 0.475)×10^6/  237887.= 431.3; y\"n= 368.7mm",
        " y0= 420.0; y\"0= 380.0mm",
        " 2)张拉控制应力计算",
        " σcon=ψFptk=0.75×1860.=1395.00MPa",
        " 3)预应力损失值计算",
        " ①锚具变形和钢筋内缩引起的预应力损失",
        " σl1=2σcon×lf(μ/rc+κ)(1-x/lf)=2×1395.00×       7.066×0.0140000× 0.12251=  33.81MPa",
        " σl2=σcon(kx+μθ)=1395.00×(0.0015×   6.20+ 0.25×  0.250)= 100.16MPa",
        " ③钢筋应力松弛损失(低松弛)",
        " σl4=0.2(σcon/Fptk-0.575)σcon=0.2×( 1395.00/ 1860.-0.575)× 1395.00=  48.83MPa",
        " 配筋率ρ=(Ap+As)/An=.00841",
        " 张拉时混凝土立方体抗压强度F\"cu取强度等级值40MPa(用于σpcI≤0.5F\"cu、σl5及施工阶段的F\"ck、F\"tk)",
        // GB50010-2010 10.2.5: sigma_pcI = 18.62 <= 0.5 f'_cu = 20
        " σpcI=  18.62MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求",
        " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)",
        " 扣除第二批预应力损失后：",
        // numbered as the sheet numbers it (the brief went from 3) to 4)施工阶段)
        " 4)正截面抗裂验算",
        " σck=Mk×y0/I0=        450.×10^6×  420.0/(1.8200×10^10)=  10.38MPa",
        " σck-σpcII=10.38-16.68=-6.30MPa",
        " σck-σpcII≤Ftk= 2.39MPa,满足抗裂要求",
        // what the pass covers
        " (抗裂验算仅为跨中正截面,按裂缝控制等级二级(GB50010-2010第7.1.1条);未验算斜截面抗裂(第7.1.6条),环境要求一级时不适用)",
        " 5)施工阶段混凝土应力验算",
        // the jack's force before lock-off: sigma_con less the friction to
        // mid-span, (1395 - 100.161) x 1400 (100.16 gave 1812776)
        " 张拉时(锚固前)跨中预加力Npt=(σcon-σl2)Ap=(1395.00-100.161)×1400.00=    1812775.N(千斤顶持荷锚固前,σl1尚未发生)",
        // the self-weight's lines every prestressed check writes
        " 自重g=25A=25× 0.2380= 5.950kN/m,Mg=gl0^2/8= 5.950×12.000^2/8= 107.10kN·m",
        " 张拉时混凝土强度取强度等级C40的值:F\"ck=Fck=26.8MPa,F\"tk=Ftk=2.39MPa",
        " 下边缘受压σcc= 20.11MPa≤0.8F\"ck=0.8×26.80=21.44MPa,满足混凝土压应力要求",
        " 上边缘受拉σct=  2.94MPa>F\"tk=2.39MPa,不满足混凝土拉应力要求",
        // GB50010-2010 10.1.12: the top in tension at tensioning holds A's 300
        // < 0.15 % x 238000 = 357 (the tendons of a post-tensioned member do
        // not count)
        " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s=  300.0mm^2<0.15%A=0.0015×  238000.=  357.0mm^2,"
        "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  357.0mm^2",
        // GB50010-2010 10.1.17: gamma = (0.7 + 120/800) x 1.45 = 1.2325, W_0 =
        // 18.200e9/420.0 = 43.33e6, M_cr = (16.68 + 1.2325 x 2.39) x 43.33e6
        // = 850.5 <= M_u 1257.62
        " 6)受弯承载力与开裂弯矩(GB50010-2010第10.1.17条)",
        " γm= 1.45(表7.2.4); γ=(0.7+120/h)γm=(0.7+120/ 800)× 1.45=1.2325; W0=I0/y0=4.3334×10^7mm^3",
        // W_0 to the six digits M_cr is redone from (4.3334 gave 850.55)
        " Mcr=(σpcII+γFtk)W0=( 16.6820+1.2325× 2.39)×4.33339×10^7=   850.54kN·m",
        " Mu=  1257.62≥Mcr=   850.54kN·m,满足GB50010-2010第10.1.17条要求",
        // the brief ends, as the result line, on the items that failed
        " 不满足要求：张拉阶段",
    };
    EXPECT_EQ(lines(8), expected);
    // the items worked, and no deflection among them
    EXPECT_EQ(status(), "不满足要求：张拉阶段");
    const auto tex = lines(9);
    EXPECT_TRUE(hasLine(tex, R"($S_0=A_ny_n+\alpha_{Ep}A_pa_p=   237887.\times 431.30+ 6.00\times1400.00\times 100=  103.44\times10^6mm^3$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($I_0=I+\alpha_{Ep}A_pa^2_p-A_0y^2_0$\\[9pt])"));
    // I in double: 61562114048 was a float's; y_0 to the places I_0 is
    // redone from (420.00 gave 1.8201e10)
    EXPECT_TRUE(hasLine(tex, R"($=   61562113869.+ 6.00\times  1400.0\times100^2-   246287.\times  420.004^2=1.8200\times10^{10}mm^4$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(截面面积$A=b^’_fh^’_f+bh_b+b_fh_f= 0.2380m^2$，构件自重（钢筋混凝土重度$25kN/m^3$）$g=25A=25\times 0.2380= 5.950kN/m$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($M_g=\frac{1}{8}gl_0^2=\frac{1}{8}\times 5.950\times12.000^2= 107.10kN\bullet m$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($N_{pt}=(\sigma_{con}-\sigma_{l2})A_p=(1395.00-100.161)\times 1400.0=    1812775.N$\\[9pt])"));
    // each edge by the lines every prestressed check writes, e_pnI and M_g
    // to two places: 7.6203 + 14.964 - 2.4715 = 20.11, 7.6203 - 12.792 +
    // 2.2361 = -2.94
    EXPECT_TRUE(hasLine(tex, R"(下边缘：$\sigma=\frac{N_{pt}}{A_n}+\frac{N_{pt}e_{pnI}}{I_n}y_n-\frac{M_g}{I_0}y_0$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(\indent$=\frac{    1812775.}{  237887.}+\frac{    1812775.\times  331.30}{1.7310\times10^{10}}\times 431.3-\frac{ 107.10\times10^6}{1.8200\times10^{10}}\times 420.0= 20.11N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(\indent$=\frac{    1812775.}{  237887.}-\frac{    1812775.\times  331.30}{1.7310\times10^{10}}\times 368.7+\frac{ 107.10\times10^6}{1.8200\times10^{10}}\times 380.0= -2.94N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(上边缘受拉：$\sigma_{ct}=  2.94N/mm^2>f^’_{tk}=2.39N/mm^2$，不满足混凝土拉应力要求\\[9pt])"));
    // the whole g_k's moment is no longer worked out: it enters nothing
    for (const auto& l : tex) EXPECT_EQ(l.rfind("恒载引起跨中弯矩", 0), std::string::npos) << l;
    EXPECT_TRUE(hasLine(tex, R"(有效预应力值$\sigma_{pII}=\sigma_{con}-\sigma_{l}=1395.00-355.62=1039.38MPa$\\[9pt])"));
    // the ducts' first moment in the net centroid, substituted
    EXPECT_TRUE(hasLine(tex, R"($=\frac{ 600\times 120\times 740+ 200\times 530\times 415+ 400\times 150\times  75- 2\times\pi \frac{ 55^2}{4}\times 100+ 5.154\times[ 600.00\times  40+ 300.00\times 765]}{   237887.}$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($=\frac{ 102.60\times10^6}{   237887.}=431.3mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($I_n=I-A_ny^2_n=   61562113869.-   237887.\times  431.30^2=1.7310\times10^{10}mm^4$\\[9pt])"));
    // I' in double, its terms to the tenth where whole ones would not add
    // (it printed 2679284992 beside terms that add to 2679284969)
    EXPECT_TRUE(hasLine(tex, R"($=   86400000.0+ 2481283333.3+  112500000.0-     898362.6= 2679284971.mm^4$\\[9pt])"));
    // the sections numbered once each (the losses were a second 2))
    EXPECT_TRUE(hasLine(tex, R"(3)预应力损失值计算\\[5pt])"));
    EXPECT_TRUE(hasLine(tex, R"(4)正截面抗裂验算\\[5pt])"));
    EXPECT_TRUE(hasLine(tex, R"(5)施工阶段混凝土应力验算\\[5pt])"));
    EXPECT_EQ(tex.back(), R"(\end{document})");
}

bool startsWith(const std::vector<std::string>& ls, const std::string& prefix) {
    for (const auto& l : ls)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

// The branches of the losses and the verdicts, each from the hand-checked
// beam with a few inputs changed: a record each report must hold (unit 8 or
// 9, the start of the record) and the status line.
struct Variant {
    const char* name;
    void (*change)(Zun103::In&);
    int unit;
    const char* record;
    const char* status;
};

// The result names the items worked (no deflection), and of them those
// that failed.
constexpr const char* kAllPass = "满足承载力、Mu≥Mcr、正截面抗裂(二级)、张拉阶段和σpcI≤0.5F\"cu要求";
constexpr const char* kOneFails = "不满足要求：张拉阶段";
constexpr const char* kOneFailsOver = "不满足要求：张拉阶段；截面超筋(x>ξb×h0)";

const Variant kVariants[] = {
    // A_p = 1800 (the net centroid without the ducts' moment, as the hand
    // case above): sigma_p0 = 1395 - 386.48 = 1008.52, xi_b = 0.8/(1 + 0.60606
    // + (1320 - 1008.52)/643.5) = 0.383 (GB50010 6.2.7-2); a = 95.0, h0 =
    // 705.0, x = 410.26 > 0.383 x 705.0 = 269.84: over-reinforced, the steel
    // below its strength by GB50010 6.2.8, each layer by its own xi_b: k_p =
    // 560 - 0.3828 x 700 = 292.07, D_p = 1800 x 311.48 = 560664, D_s =
    // 216000; the bars reach f_y up to 0.5176 x 760 = 393.4 and hold it: x =
    // (1800 x 1008.52 + 560664 x 560/292.07 + 216000 - 916800 - 108000)/(3820
    // + 560664/292.07) = 362.66, sigma_p = 1219.0, sigma_s = 360, a_u = 94.62,
    // h0u = 705.38; Mu = 3820 x 362.66 x (705.38 - 181.33) + 916800 x 645.38
    // + 108000 x 670.38 = 725.99 + 591.68 + 72.40 = 1390.08 kN.m (1390.07 in
    // single precision; 1375.26
    // with the bars at the tendons' xi_b h0, sigma_s 270.6; 1374.62 with y_n
    // 2 mm high). (x cut to xi_b h0 gave 1250.19, less than the 1257.62 of
    // A_p = 1400.)
    {"over-reinforced: named", [](Zun103::In& v) { v.AP = 1800.0f; }, 8,
     " x>ξb×h0=0.38276× 705.0= 269.8mm,截面超筋,受拉钢筋达不到其强度设计值", nullptr},
    {"over-reinforced: the steel's stresses", [](Zun103::In& v) { v.AP = 1800.0f; }, 8,
     " σp= 1219.0MPa; σs=  360.0MPa", nullptr},
    {"over-reinforced: Mu0", [](Zun103::In& v) { v.AP = 1800.0f; }, 8,
     " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)+F\"y×A\"s(h0u-a\"s)= 1390.07kN·m", nullptr},
    // HRB500 bars: A's at f'y = 435 (GB50010-2010 表 4.2.3-1 of the 2015
    // edition; 410 in the 2010 printing, 400 only in axial compression).
    {"HRB500: A's at f'y", [](Zun103::In& v) { v.ISS = 500; }, 8, " A\"s抗压强度设计值F\"y= 435.MPa", nullptr},
    // The larger relaxation loss leaves sigma_p0 = 946.0 and xi_b = 0.366:
    // x = 272.04 > 0.366 x 706.3 = 258.3, and the result says so.
    {"ordinary relaxation", [](Zun103::In& v) { v.KSC = 1; }, 8,
     " σl4=0.4(σcon/Fptk-0.5)σcon=0.4×( 1395.00/ 1860.-0.5)× 1395.00= 139.50MPa", kOneFailsOver},
    {"threaded bar whatever the relaxation class", [](Zun103::In& v) { v.JSS = 1230; v.KSC = 1; }, 8,
     " σl4=0.03σcon=0.03×", nullptr},
    {"low relaxation at psi 0.7", [](Zun103::In& v) { v.PSI = 0.7f; }, 9,
     R"($\sigma_{l4}=0.125(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.125\times( 1302.00/ 1860.-0.5)\times 1302.00= 32.55MPa$\\[9pt])",
     nullptr},
    {"reverse friction within half the span", [](Zun103::In& v) { v.IT = 1; }, 9,
     R"($l_f\leq l_0/2$,\ 取$\sigma_{l1}=0$\\[9pt])", nullptr},
    // l = 15 m: l_f = 7.066 m falls short of x = l/2 = 7.5 m, where the slip
    // no longer acts (GB50010 J.0.3); 2 x 1395 x 7.066 x 0.014 x (1 - 7.5/7.066)
    // = -16.9 MPa was taken before.
    {"reverse friction short of mid-span", [](Zun103::In& v) { v.XLENG = 15.0f; }, 8,
     " lf=       7.066m≤x=l/2=   7.50m, 取σl1=0", nullptr},
    {"reverse friction short of mid-span, sheet", [](Zun103::In& v) { v.XLENG = 15.0f; }, 9,
     R"($l_f\leq x=l/2=   7.50m$,\ 取$\sigma_{l1}=0$\\[9pt])", nullptr},
    {"friction exponent above 0.3", [](Zun103::In& v) { v.THE = 1.5f; }, 8,
     " σl2=σcon[1-1/e^(kx+μθ)]=1395.00×[(1-1/e^(0.0015×   6.20+ 0.25×  1.500)]=", nullptr},
    {"total loss raised to 80",
     [](Zun103::In& v) { v.IT = 0; v.CK = 0.0001f; v.CMU = 0.01f; v.THE = 0.0f; v.PSI = 0.5f; v.AP = 100.0f; }, 9,
     R"($\sigma_l<80.0N/mm^2$,\ 取$\sigma_l=80.0N/mm^2$\\[9pt])", nullptr},
    {"capacity and crack resistance failing", [](Zun103::In& v) { v.QK = 60.0f; }, 8,
     " Mu<M=  1971.00kN·m,不满足承载力要求！", "不满足要求：承载力、正截面抗裂(二级)、张拉阶段"},
    // At tensioning (GB50010 10.1.11) only the self-weight acts: g_k, from
    // none to 40 kN/m, leaves the edges as they are (7.62 + 14.96 - 2.47 =
    // 20.11 and 7.62 - 12.79 + 2.24 = -2.94; it relieved both, and with g_k 5
    // or 0 failed them).
    {"no g_k at tensioning", [](Zun103::In& v) { v.GK = 0.0f; }, 8,
     " 上边缘受拉σct=  2.94MPa>F\"tk=2.39MPa,不满足混凝土拉应力要求", nullptr},
    {"g_k 40 at tensioning", [](Zun103::In& v) { v.GK = 40.0f; }, 8,
     " 下边缘受压σcc= 20.11MPa≤0.8F\"ck=0.8×26.80=21.44MPa,满足混凝土压应力要求", nullptr},
    // Each edge in its own sense, worked by the clause on the section as
    // above under the jack's force before lock-off: the tendon at 200 puts
    // both edges in compression (15.27, 1.11); at 600, above the net
    // centroid, the bottom in 2.65 tension past f'_tk and the top in 16.79
    // compression; A_p 1000 leaves the top in 1.45 tension within 2.39, A_p
    // 1800 the bottom in 26.62 compression past 21.44; a 16 m span's own
    // weight (M_g 190.4) brings the top to 1.18 tension (its l_f 7.07 m falls
    // short of x = 8.2 m: no anchorage loss there either way).
    {"tendon at 200: both edges in compression", [](Zun103::In& v) { v.IAP = 200; }, 8,
     " 上边缘受压σcc=  1.11MPa≤0.8F\"ck=0.8×26.80=21.44MPa,满足混凝土压应力要求", nullptr},
    {"tendon above the centroid: bottom in tension", [](Zun103::In& v) { v.IAP = 600; }, 8,
     " 下边缘受拉σct=  2.65MPa>F\"tk=2.39MPa,不满足混凝土拉应力要求", nullptr},
    {"tendon above the centroid: top in compression", [](Zun103::In& v) { v.IAP = 600; }, 8,
     " 上边缘受压σcc= 16.79MPa≤0.8F\"ck=0.8×26.80=21.44MPa,满足混凝土压应力要求", nullptr},
    {"A_p 1000: top in tension within f'tk", [](Zun103::In& v) { v.AP = 1000.0f; }, 8,
     " 上边缘受拉σct=  1.45MPa≤F\"tk=2.39MPa,满足混凝土拉应力要求", kAllPass},
    {"A_p 1800: bottom past 0.8 f'ck", [](Zun103::In& v) { v.AP = 1800.0f; }, 8,
     " 下边缘受压σcc= 26.62MPa>0.8F\"ck=0.8×26.80=21.44MPa,不满足混凝土压应力要求", nullptr},
    {"16 m span: its own weight relieves the top", [](Zun103::In& v) { v.XL = 16.0f; v.XLENG = 16.4f; }, 8,
     " 上边缘受拉σct=  1.18MPa≤F\"tk=2.39MPa,满足混凝土拉应力要求", nullptr},
    // the 1570 strand has fpy 1110 (no error line, no NaN); the loss line
    // shows f_ptk 1570 as taken: 0.4 x (1178/1570 - 0.5) x 1178 = 117.75 (it
    // showed the code, 1178/1577, which gives 116.4)
    {"strand 1570", [](Zun103::In& v) { v.JSS = 1577; v.KSC = 1; }, 8,
     " σl4=0.4(σcon/Fptk-0.5)σcon=0.4×( 1177.50/ 1570.-0.5)× 1177.50= 117.75MPa", nullptr},
    {"strand 1570, sheet", [](Zun103::In& v) { v.JSS = 1577; v.KSC = 1; }, 9,
     R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4\times( 1177.50/ 1570.-0.5)\times 1177.50=117.75MPa$\\[9pt])",
     nullptr},
    // threaded bars: the formula names the 0.03 it substitutes (it read 00.3)
    {"threaded bar, sheet", [](Zun103::In& v) { v.JSS = 1230; }, 9,
     R"($\sigma_{l4}=0.03\sigma_{con}=0.03\times)", nullptr},
};

TEST_F(Zun103, Branches) {
    const In base = in;
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        in = base;
        v.change(in);
        reopen();
        run();
        const auto brief = lines(8), tex = lines(9);
        EXPECT_TRUE(startsWith(v.unit == 8 ? brief : tex, v.record));
        if (v.status) {
            EXPECT_EQ(status(), v.status);
        }
        // (behind the line that compares kappa and mu with Table 10.2.4
        // where they differ from it)
        EXPECT_EQ(brief[brief[2].starts_with(" κ=") ? 3 : 2], " 一、梁跨中弯矩计算");
    }
}

// A 300 x 800 rectangle, C50, one D80 duct at 100, strand 1860 A_p 1740 at
// psi 0.75 (low relaxation), A_s 628 at 40, l0 12, l 12.4, r_c 25 m, g_k 25,
// q_k 10, worked by GB50010 10.1.6 and 10.1.11: A_n = 237986, y_n = 401.78,
// I_n = 12.735e9, y_0 = 389.80, I_0 = 13.595e9, the jack's force before
// lock-off (1395 - 100.16) x 1740 = 2253020 at e_pnI = 301.78 (N_pI 2163924
// after anchoring gave 26.60 and 8.07); its own weight 25 x 0.24 = 6.00 kN/m,
// M_g = 108.0: the bottom 9.47 + 21.45 - 3.10 = 27.82 past 0.8 f_ck = 25.92,
// the top 9.47 - 21.26 + 3.26 = -8.53 past f_tk = 2.64. With the whole g_k
// (M 450) the bottom read 16.48 "满足". Both edges failing are one failed
// item, each with its own line.
TEST_F(Zun103, BothTensioningLinesWhenBothEdgesFail) {
    in.IB = 300;
    in.IBB = in.IHFA = in.IBF = in.IHF = 0;
    in.ICS = 50;
    in.JZS = 1;
    in.IDG = 80;
    in.AP = 1740.0f;
    in.AS = 628.0f;
    in.ASB = 0.0f;
    in.RC = 25.0f;
    in.GK = 25.0f;
    run();
    const auto brief = lines(8), tex = lines(9);
    // the two edges' lines follow each other, after the self-weight's
    const auto at = std::find(brief.begin(), brief.end(), " 自重g=25A=25× 0.2400= 6.000kN/m,Mg=gl0^2/8= 6.000×12.000^2/8= 108.00kN·m");
    ASSERT_TRUE(brief.end() - at > 3);
    EXPECT_EQ(at[2], " 下边缘受压σcc= 27.82MPa>0.8F\"ck=0.8×32.40=25.92MPa,不满足混凝土压应力要求");
    EXPECT_EQ(at[3], " 上边缘受拉σct=  8.53MPa>F\"tk=2.64MPa,不满足混凝土拉应力要求");
    const auto cc = std::find(tex.begin(), tex.end(), R"(下边缘受压：$\sigma_{cc}= 27.82N/mm^2>0.8f^’_{ck}=0.8\times32.40=25.92N/mm^2$，不满足混凝土压应力要求\\[9pt])");
    ASSERT_TRUE(tex.end() - cc > 1);
    EXPECT_EQ(cc[1], R"(上边缘受拉：$\sigma_{ct}=  8.53N/mm^2>f^’_{tk}=2.64N/mm^2$，不满足混凝土拉应力要求\\[9pt])");
    EXPECT_EQ(status(), kOneFailsOver);
    // the sheet's conclusion sets x > xi_b h0 in mathematics (no xi in its text font)
    EXPECT_EQ(tex[tex.size() - 2], R"(\indent\heiti【结论】\songti不满足要求：张拉阶段；截面超筋($x>\xi_bh_0$)\\[9pt])");
}

TEST_F(Zun103, StrandClassHasItsDesignStrength) {
    in.JSS = 1577;
    run();
    const auto brief = lines(8);
    EXPECT_EQ(brief[1], " C40;Fpy=1110.; Fy= 360.MPa;ψ=0.75");
    EXPECT_FALSE(startsWith(brief, " 提取"));
}

// The capacity the brief report states: the last value in kN·m of the
// capacity chapter; NaN where it states none.
double capacityOf(const std::vector<std::string>& brief) {
    double mu = std::nan("");
    bool in = false;
    for (const auto& l : brief) {
        if (l == " 二、承载力验算") in = true;
        if (!in) continue;
        if (l.rfind(" Mu≥M", 0) == 0 || l.rfind(" Mu<M", 0) == 0 || l.rfind(" 受弯承载力不能确定", 0) == 0) break;
        const auto end = l.rfind("kN·m");
        if (end == std::string::npos || l.find("不能确定") != std::string::npos) continue;
        auto begin = end;
        while (begin > 0 && (std::isdigit(static_cast<unsigned char>(l[begin - 1])) || l[begin - 1] == '.')) --begin;
        mu = std::stod(l.substr(begin, end - begin));
    }
    return mu;
}

// The capacity of the sections where a clause other than the plain T's
// decides it (the bars' own xi_b, x below 2a's, the zone in the flange at
// C65, past xi_b), each worked by hand from its clause; a record each report
// must hold and the result field.
struct CapacityCase {
    const char* name;
    void (*change)(Zun103::In&);
    std::vector<const char*> brief;
    const char* status;
};

// A rectangle 300 x 800 whose compression zone is shallow beside a's: C40,
// A_p 278 at 100, A_s 1256 at 40, A's at 40, l0 8 m, gk 15, qk 13.85 (M =
// 322.2 kN.m).
void shallowZoneBeam(Zun103::In& v) {
    v.IB = 300;
    v.IBB = v.IHFA = v.IBF = v.IHF = 0;
    v.IAB = 40;
    v.AP = 278.0f;
    v.AS = 1256.0f;
    v.XL = 8.0f;
    v.XLENG = 8.4f;
    v.QK = 13.85f;
}

// A rectangle 250 x 500 that is over-reinforced for its tendons' xi_b:
// a_s = a_p = 45 (h0 455), one 55 mm duct, C35 (alpha_1 f_c 16.7 x 250 =
// 4175 N/mm), wire 1860 (f_py 1320) A_p 420, HRB400 A_s 603, no A's, l0 6 m,
// l 6.4 m.
void overReinforcedRectangle(Zun103::In& v) {
    v.IB = 250;
    v.IH = 500;
    v.IBB = v.IHFA = v.IBF = v.IHF = 0;
    v.IA = v.IAP = 45;
    v.JZS = 1;
    v.ICS = 35;
    v.AP = 420.0f;
    v.AS = 603.0f;
    v.ASB = 0.0f;
    v.XL = 6.0f;
    v.XLENG = 6.4f;
}

const CapacityCase kCapacityCases[] = {
    // sigma_p0 = 1395.0 - 430.02 = 964.98, the tendons' xi_b 0.8/(1 +
    // 0.60606 + 355.02/643.5) = 0.3708, the bars' 0.8/(1 + 360/660) =
    // 0.5176; x = (554400 + 217080)/4175 = 184.8 > 0.3708 x 455 = 168.7,
    // over-reinforced. GB50010 6.2.8 by each layer's own xi_b: k_p = 364 -
    // 168.7 = 195.3, and the bars yield up to 0.5176 x 455 = 235.5 (k_s =
    // 364 - 235.5 = 128.5): x = (420 x 964.98 + 149109 x 364/195.3 +
    // 217080)/(4175 + 149109/195.3) = 182.30 <= 235.5, sigma_s = f_y = 360,
    // sigma_p = 964.98 + 355.02 x 181.7/195.3 = 1295.3, M_u0 = 4175 x 182.30 x
    // (455 - 91.15) = 276.92 kN.m. The tendons' xi_b for the bars (k_s =
    // 195.3) gave x 179.80, sigma_s 339.5, M_u0 274.07.
    {"the bars yield by their own xi_b: GB50010 6.2.7-1",
     [](Zun103::In& v) { overReinforcedRectangle(v); },
     {" h0p=h-ap= 455.0; h0s=h-as= 455.0; kp=β1×h0p-ξbp×h0p= 195.3; ks=β1×h0s-ξbs×h0s= 128.5mm",
      " x≤ξbs×h0s= 235.5mm,取σs=Fy", " x=(Ap×σp0+Dp×β1×h0p/kp+Ds)/(α1×Fc×b+Dp/kp)=  182.3mm",
      " σp= 1295.3MPa; σs=  360.0MPa", " Mu0=α1×Fc×b×x(h0u-0.5x)=  276.92kN·m"},
     nullptr},
    // With A_s 1500: sigma_p0 984.16, xi_bp 0.3759; x = 262.1 > 171.1.
    // Past the bars' own balanced depth both layers fall: k_p = 364 - 171.0
    // = 192.9, k_s = 128.5, x = (413347 + 141052 x 364/192.9 + 540000 x
    // 364/128.5)/(4175 + 141052/192.9 + 540000/128.5) = 242.54 > 235.5,
    // sigma_s = 360 x 121.46/128.5 = 340.3 (267.9 with k_s 192.9), sigma_p =
    // 1195.6, M_u0 = 4175 x 242.54 x (455 - 121.27) = 337.94 (317.28).
    {"past the bars' own xi_b: GB50010 6.2.8-3",
     [](Zun103::In& v) {
         overReinforcedRectangle(v);
         v.AS = 1500.0f;
     },
     {" x=(Ap×σp0+Dp×β1×h0p/kp+Ds×β1×h0s/ks)/(α1×Fc×b+Dp/kp+Ds/ks)=  242.5mm", " σp= 1195.6MPa; σs=  340.3MPa",
      " Mu0=α1×Fc×b×x(h0u-0.5x)=  337.94kN·m"},
     nullptr},
    // A's = 1017: x = (366960 + 452160 - 366120)/5730 = 79.06 < 2a's =
    // 80. GB50010 6.2.14: 1320 x 278 x (800 - 100 - 40) + 360 x 1256 x (800
    // - 40 - 40) = 242.19 + 325.56 = 567.75 kN.m; A's left out x = 142.95,
    // 5730 x 142.95 x (733.12 - 71.48) = 541.97: 567.75 >= M = 322.2, where
    // f_py A_p (h0 - a') = 254.3 said "不满足承载力要求".
    {"x < 2a's: GB50010 6.2.14",
     [](Zun103::In& v) {
         shallowZoneBeam(v);
         v.ASB = 1017.0f;
     },
     {" =1320.×  278.0×( 800-100.0- 40)+ 360.× 1256.0×( 800- 40.0- 40)= 567.75kN·m",
      " 取两者中的较大值Mu0=  567.75kN·m", " Mu≥M= 322.20kN·m,满足承载力要求！"},
     nullptr},
    // A's = 980: x = 81.38 >= 80, 6.2.10-1: 5730 x 81.38 x (733.12 -
    // 40.69) + 360 x 980 x 693.12 = 322.88 + 244.53 = 567.43 kN.m: 37 mm2
    // more A's no longer halves the capacity.
    {"x >= 2a's: GB50010 6.2.10-1",
     [](Zun103::In& v) {
         shallowZoneBeam(v);
         v.ASB = 980.0f;
     },
     {"=,1.00×19.1× 300× 81.382×( 733.12-0.5×  81.382)+ 360.× 980.0×( 733.12- 40)= 567.43kN·m"}, nullptr},
    // The I beam at C65 (fc 29.7, alpha1 0.97): x = (1848000 + 216000
    // - 108000)/(0.97 x 29.7 x 600) = 113.16 <= h'f = 120, GB50010 6.2.11-1
    // a rectangle b'f wide and 6.2.10-1 with A's: 1956000 x (706.28 -
    // 56.58) + 360 x 300 x (706.28 - 35) = 1270.81 + 72.50 = 1343.31 kN.m
    // (1270.81 before, below C60's 1335.66). At tensioning the jack's force
    // before lock-off puts its top in 2.97 tension past f'_tk = 2.93 (2.83
    // under the force after anchoring passed), C60's in 2.96 past 2.85: one
    // failed item each.
    {"C65, zone in the flange with A's: GB50010 6.2.11, 6.2.10-1",
     [](Zun103::In& v) { v.ICS = 65; },
     {" Mu=α1×Fc×b\"f×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)",
      " =0.97×29.7×  600×113.159×( 706.28-0.5×113.159)+ 360.×  300.0×( 706.28-  35)= 1343.31kN·m"},
     kOneFails},
    // C60: x = 120.96 > 120, recomputed in the web 122.89: 1335.66
    {"C60, zone in the web: GB50010 6.2.11-2",
     [](Zun103::In& v) { v.ICS = 60; },
     {" Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)= 1335.66kN·m"}, kOneFails},
    // C65 with A's 0: x = 2064000/17285.4 = 119.41, 2064000 x (706.28
    // - 59.70) = 1334.53 kN.m
    {"C65, A's 0",
     [](Zun103::In& v) {
         v.ICS = 65;
         v.ASB = 0.0f;
     },
     {" Mu=α1×Fc×b\"f×x(h0-0.5x)=0.97×29.7×  600×119.407×( 706.28-0.5×119.407)= 1334.53kN·m"}, kOneFails},
    // C65 with A's 800: x = 1776000/17285.4 = 102.75 >= 70: 1776000 x
    // (706.28 - 51.37) + 288000 x 671.28 = 1163.11 + 193.33 = 1356.44 kN.m
    // (1163.11 before, less than with no A's at all); its top at tensioning
    // in 2.92 tension, within f'_tk = 2.93.
    {"C65, A's 800",
     [](Zun103::In& v) {
         v.ICS = 65;
         v.ASB = 800.0f;
     },
     {" =0.97×29.7×  600×102.7457×( 706.28-0.5×102.7457)+ 360.×  800.0×( 706.28-  35)= 1356.44kN·m"}, kAllPass},
    // A_p 2100 (the net centroid as the hand case above: sigma_p0 =
    // 986.24, xi_b = 0.3765, h0 = 704.34): x = 513.93 > 265.20, over-
    // reinforced, GB50010 6.2.8, each layer by its own xi_b at its own depth:
    // k_p = 560 - 0.3765 x 700 = 296.44, k_s = 608 - 0.5176 x 760 = 214.59,
    // D_p = 2100 x 333.76 = 700892, D_s = 216000; x = (2071104 + 700892 x
    // 560/296.44 + 216000 x 608/214.59 - 916800 - 108000)/(3820 +
    // 700892/296.44 + 216000/214.59) = 414.73, sigma_p = 1149.8, sigma_s =
    // 324.2, a_u = 95.53, h0u = 704.47; Mu = 3820 x 414.73 x (704.47 -
    // 207.37) + 916800 x 644.47 + 108000 x 669.47 = 1450.7 kN.m (1435.23 with
    // both layers at the tendons' xi_b h0, sigma_s 213.9; 1434.39 with y_n 2 mm
    // high; 1240.94 with x cut to xi_b h0, below A_p 1400's 1257.62, and no
    // word of the over-reinforcement). Its tendons
    // also press the concrete past GB50010 10.2.5: N_pI = (1395 - 33.81 -
    // 100.16) x 2100 = 2648157, sigma_pcI = 2648157/237886.8 + 2648157 x
    // 331.3^2/17.310e9 = 11.13 + 16.79 = 27.92 > 0.5 x 40 (0.698 of f'_cu,
    // taken without a word before): a second failed check.
    {"past xi_b: GB50010 6.2.8",
     [](Zun103::In& v) { v.AP = 2100.0f; },
     {" x>ξb×h0=0.3765× 704.3= 265.2mm,截面超筋,受拉钢筋达不到其强度设计值",
      " Mu=α1×Fc×b×x(h0u-0.5x)+α1×Fc(b\"f-b)h\"f(h0u-0.5h\"f)+F\"y×A\"s(h0u-a\"s)= 1450.72kN·m",
      " Mu≥M= 621.00kN·m,满足承载力要求！",
      " σpcI=  27.92MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求"},
     "不满足要求：张拉阶段、σpcI≤0.5F\"cu；截面超筋(x>ξb×h0)"},
};

TEST_F(Zun103, CapacityByTheClauseItsSectionReaches) {
    const In base = in;
    for (const CapacityCase& c : kCapacityCases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        reopen();
        run();
        const auto brief = lines(8);
        for (const char* record : c.brief) EXPECT_TRUE(hasLine(brief, record)) << record;
        if (c.status) {
            EXPECT_EQ(status(), c.status);
        }
        lines(9);
    }
}

// The capacity never falls as steel or the concrete grade rises (each step
// through its own losses, sigma_p0 and xi_b): A_p across xi_b, A's across
// 2a'_s and across the flange, the grade across the flange.
struct Sweep {
    const char* name;
    void (*base)(Zun103::In&);
    void (*step)(Zun103::In&, int);
    int steps;
};

const Sweep kSweeps[] = {
    {"A_p 1000 to 2600", [](Zun103::In&) {}, [](Zun103::In& v, int i) { v.AP = 1000.0f + 100.0f * i; }, 17},
    {"A_p 1000 to 2600 at C60", [](Zun103::In& v) { v.ICS = 60; },
     [](Zun103::In& v, int i) { v.AP = 1000.0f + 100.0f * i; }, 17},
    {"A's 0 to 1600 at C65", [](Zun103::In& v) { v.ICS = 65; },
     [](Zun103::In& v, int i) { v.ASB = 100.0f * i; }, 17},
    {"A's 0 to 1600, over-reinforced", [](Zun103::In& v) { v.AP = 2100.0f; },
     [](Zun103::In& v, int i) { v.ASB = 100.0f * i; }, 17},
    {"A's 0 to 1400 across 2a's", shallowZoneBeam, [](Zun103::In& v, int i) { v.ASB = 100.0f * i; }, 15},
    {"A_s 0 to 2400, over-reinforced", [](Zun103::In& v) { v.AP = 2100.0f; },
     [](Zun103::In& v, int i) { v.AS = 200.0f * i; }, 13},
    {"C30 to C80", [](Zun103::In&) {}, [](Zun103::In& v, int i) { v.ICS = 30 + 5 * i; }, 11},
    {"C30 to C80, A_p 2100", [](Zun103::In& v) { v.AP = 2100.0f; },
     [](Zun103::In& v, int i) { v.ICS = 30 + 5 * i; }, 11},
};

TEST_F(Zun103, CapacityNeverFallsWithMoreSteelOrGrade) {
    const In base = in;
    for (const Sweep& w : kSweeps) {
        SCOPED_TRACE(w.name);
        double last = 0.0;
        for (int i = 0; i < w.steps; ++i) {
            in = base;
            w.base(in);
            w.step(in, i);
            reopen();
            run();
            const double mu = capacityOf(lines(8));
            lines(9);
            ASSERT_FALSE(std::isnan(mu)) << "step " << i;
            EXPECT_GE(mu, last) << "step " << i;
            last = mu;
        }
    }
}

// GB50010-2010 10.2.5: sigma_pcI / f'_cu at most 0.5, as the pretensioned
// check holds its own. A_p swept across the bound on a 300 x 800 rectangle
// (tendon at 100 with no duct taken out, no bars, C40, a = 1 mm so that
// l_f = 3.16 m <= l0/2 and sigma_l1 = 0): each sigma_pcI against the clause
// worked here on the concrete section, N_pI = 1395 (1 - 0.0015 x 6.2 - 0.25
// x 0.25) A_p at e = 300. Both reports state the check; past the bound it
// fails and is counted, and more tendons never bring it back.
TEST_F(Zun103, PrecompressionOfTheShrinkageLossSweptAcrossHalfTheCubeStrength) {
    const double b = 300.0, h = 800.0, ap = 100.0;
    const double An = b * h, In = b * h * h * h / 12.0, e = h / 2.0 - ap;
    bool over = false, passed = false;
    for (float Ap = 800.0f; Ap <= 2000.0f; Ap += 25.0f) {
        SCOPED_TRACE(Ap);
        reopen();
        in.IB = 300;
        in.IBB = in.IHFA = in.IBF = in.IHF = 0;
        in.AS = 0.0f;
        in.ASB = 0.0f;
        in.IT = 1;
        in.JZS = 0;
        in.AP = Ap;
        run();
        const auto brief = lines(8), tex = lines(9);
        const double NpI = 1395.0 * (1.0 - 0.0015 * 6.2 - 0.25 * 0.25) * Ap;
        const double spc = NpI / An + NpI * e * e / In;
        std::string line;
        for (const auto& l : brief)
            if (l.rfind(" σpcI=", 0) == 0) line = l;
        ASSERT_FALSE(line.empty());
        EXPECT_NEAR(std::stod(line.substr(std::string(" σpcI=").size())), spc, 0.01) << line;
        if (std::fabs(spc - 20.0) < 0.02) continue;   // the printed figure cannot tell
        const bool fails = spc > 20.0;
        EXPECT_EQ(line.find("不满足GB50010-2010第10.2.5条要求") != std::string::npos, fails) << line;
        bool sheetSays = false;
        for (const auto& l : tex)
            sheetSays = sheetSays || (l.rfind(R"($\sigma_{pcI}=)", 0) == 0 &&
                                      l.find(fails ? "$MPa,不满足GB50010-2010第10.2.5条要求" : "$MPa,满足GB50010-2010第10.2.5条要求") !=
                                          std::string::npos);
        EXPECT_TRUE(sheetSays);
        if (fails) {
            EXPECT_NE(status(), kAllPass);
        }
        EXPECT_FALSE(over && !fails) << "more tendons passed where fewer failed";
        over = over || fails;
        passed = passed || !fails;
    }
    EXPECT_TRUE(passed);
    EXPECT_TRUE(over);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The net section of GB50010-2010 10.1.6 (the concrete less the ducts, plus
// alpha_E A_s) of the hand-checked I beam with n ducts of diameter D at a_p,
// worked here: its centroid from the first moments of its parts, its I_n by
// the parallel axes of the parts about that centroid (not I - A_n y_n^2),
// then the first-batch force, sigma_pcI at the tendons, the shrinkage loss
// and sigma_pcII at the bottom edge after all losses (GB50010 10.1.7,
// 10.2.5), and sigma_ck on the transformed section: the net one with the
// tendons at alpha_Ep A_p in their ducts, in its area, first moment and
// inertia alike.
struct NetSectionWorking {
    double An = 0.0, yn = 0.0, In = 0.0, spcI = 0.0, spcII = 0.0, sck = 0.0;
    NetSectionWorking(int n, double D) {
        const double pi = 3.1416, aEs = 200000.0 / 32500.0, aEp = 6.0, ap = 100.0;
        const double As = 600.0, as = 40.0, Asp = 300.0, ysp = 800.0 - 35.0, Ap = 1400.0;
        struct Part { double A, y, Iself; };
        const Part parts[] = {
            {600.0 * 120.0, 740.0, 600.0 * 120.0 * 120.0 * 120.0 / 12.0},
            {200.0 * 530.0, 415.0, 200.0 * 530.0 * 530.0 * 530.0 / 12.0},
            {400.0 * 150.0, 75.0, 400.0 * 150.0 * 150.0 * 150.0 / 12.0},
            {-n * pi * D * D / 4.0, ap, -n * pi * D * D * D * D / 64.0},
            {(aEs - 1.0) * As, as, 0.0},
            {(aEs - 1.0) * Asp, ysp, 0.0},
        };
        double S = 0.0;
        for (const Part& p : parts) {
            An += p.A;
            S += p.A * p.y;
        }
        yn = S / An;
        for (const Part& p : parts) In += p.Iself + p.A * (p.y - yn) * (p.y - yn);
        const double A0 = An + aEp * Ap;
        const double y0 = (S + aEp * Ap * ap) / A0;
        const double I0 = In + An * (yn - y0) * (yn - y0) + aEp * Ap * (ap - y0) * (ap - y0);
        sck = 450.0e6 * y0 / I0;
        // losses at mid span, the section's part of them aside
        const double scon = 1395.0, slope = 0.25 / 20.0 + 0.0015;
        const double lf = std::sqrt(5.0 * 195000.0 / (1000.0 * scon * slope));
        const double sl1 = 2.0 * scon * lf * slope * (1.0 - 6.2 / lf);
        const double sl2 = scon * (0.0015 * 6.2 + 0.25 * 0.25);
        const double sl4 = 0.2 * (0.75 - 0.575) * scon;
        const double NpI = (scon - sl1 - sl2) * Ap, epnI = yn - ap;
        spcI = NpI / An + NpI * epnI * epnI / In;
        const double sl5 = (55.0 + 300.0 * spcI / 40.0) / (1.0 + 15.0 * (Ap + As) / An);
        const double spII = scon - std::max(sl1 + sl2 + sl4 + sl5, 80.0);
        const double Np = spII * Ap - sl5 * As;
        const double epn = (spII * Ap * epnI - sl5 * As * (yn - as)) / Np;
        spcII = Np / An + Np * epn * yn / In;
    }
};

// The figure the line starting with `prefix` states right after it.
double statedAfter(const std::vector<std::string>& ls, const std::string& prefix) {
    for (const auto& l : ls)
        if (l.rfind(prefix, 0) == 0) return std::stod(l.substr(prefix.size()));
    return std::nan("");
}
// The brief's y_n: behind the last "=" before "; y".
double statedYn(const std::vector<std::string>& brief) {
    for (const auto& l : brief)
        if (l.rfind(" yn=", 0) == 0) {
            const std::string head = l.substr(0, l.find("; y"));
            return std::stod(head.substr(head.rfind('=') + 1));
        }
    return std::nan("");
}
// The sheet's I_n in 10^9 mm^4.
// I_n / 1e9 as the sheet states it, mantissa x 10^power.
double statedIn(const std::vector<std::string>& tex) {
    for (const auto& l : tex)
        if (l.rfind("$I_n=I-A_ny^2_n=", 0) == 0) {
            const std::string head = l.substr(0, l.find(R"(\times10^{)"));
            const std::string power = l.substr(l.find(R"(\times10^{)") + 10);
            return std::stod(head.substr(head.rfind('=') + 1)) * std::pow(10.0, std::stoi(power) - 9);
        }
    return std::nan("");
}
// sigma_ck and sigma_pcII of the brief's " σck-σpcII=a-b=c" line.
std::pair<double, double> statedCrackStresses(const std::vector<std::string>& brief) {
    const std::string prefix = " σck-σpcII=";
    for (const auto& l : brief)
        if (l.rfind(prefix, 0) == 0) {
            const std::string rest = l.substr(prefix.size());
            const auto minus = rest.find('-', 1);
            return {std::stod(rest.substr(0, minus)), std::stod(rest.substr(minus + 1))};
        }
    return {std::nan(""), std::nan("")};
}

// GB50010-2010 10.1.6: the net section's centroid takes the ducts' first
// moment out as A_n takes their area out, by number on the hand-checked I
// beam (two ducts at a_p = 100). D 55: y_n = (101.770e6 - 0.475e6 + 1.307e6)/
// 237886.8 = 431.30 (433.30), I_n = 17.31e9 (16.90e9), sigma_pcI = 18.62
// (19.03), sigma_pcII = 16.68 (17.00). D 90: A_n = 229915, y_n = (103.077e6 -
// 2 x 3.1416 x 90^2/4 x 100)/229915 = 101.804e6/229915 = 442.79 (448.32),
// I_n = 16.40e9 (15.27e9), sigma_pcI = 7.679 + 1765438 x 342.79^2/16.399e9
// = 20.33 > 20, still past GB50010 10.2.5 (21.71), sigma_pcII = 17.92
// (18.92), sigma_ck = 450e6 x 430.71/17.351e9 = 11.17 on the transformed
// section that is the net one plus alpha_Ep A_p (11.98 with the ducts' moment
// in S_0). Without ducts the moment is 0 and nothing changes: y_n =
// 103.077e6/242638 = 424.8. At tensioning the top edge is in tension past
// f_tk = 2.39 in each (2.58, 2.80, 3.22): one failed item more.
TEST_F(Zun103, NetCentroidTakesTheDuctsOutByNumber) {
    struct Case {
        int32_t D;
        const char* yn;      // the brief's y_n line
        const char* In;      // the sheet's I_n result
        const char* spcI;    // the brief's sigma_pcI line
        const char* crack;   // the brief's sigma_ck - sigma_pcII line
        const char* status;
    };
    const Case cases[] = {
        {0, " yn=(混凝土及钢筋面积矩-孔道n×πD^2/4×ap)/An=( 103.077- 0.000)×10^6/  242638.= 424.8; y\"n= 375.2mm",
         "=1.7822\\times10^{10}mm^4$\\\\[9pt]",
         " σpcI=  17.73MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求", " σck-σpcII= 9.97-16.02=-6.05MPa",
         kOneFails},
        {55, " yn=(混凝土及钢筋面积矩-孔道n×πD^2/4×ap)/An=( 103.077- 0.475)×10^6/  237887.= 431.3; y\"n= 368.7mm",
         "=1.7310\\times10^{10}mm^4$\\\\[9pt]",
         " σpcI=  18.62MPa≤0.5F\"cu=0.5×40=20.00MPa,满足GB50010-2010第10.2.5条要求", " σck-σpcII=10.38-16.68=-6.30MPa",
         kOneFails},
        {90, " yn=(混凝土及钢筋面积矩-孔道n×πD^2/4×ap)/An=( 103.077- 1.272)×10^6/  229915.= 442.8; y\"n= 357.2mm",
         "=1.6399\\times10^{10}mm^4$\\\\[9pt]",
         " σpcI=  20.33MPa>0.5F\"cu=0.5×40=20.00MPa,不满足GB50010-2010第10.2.5条要求", " σck-σpcII=11.17-17.92=-6.75MPa",
         "不满足要求：张拉阶段、σpcI≤0.5F\"cu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D);
        reopen();
        in.IDG = c.D;
        run();
        const auto brief = lines(8), tex = lines(9);
        EXPECT_TRUE(hasLine(brief, c.yn)) << c.yn;
        EXPECT_TRUE(hasLine(brief, c.spcI)) << c.spcI;
        EXPECT_TRUE(hasLine(brief, c.crack)) << c.crack;
        bool inLine = false;
        for (const auto& l : tex) inLine = inLine || (l.rfind("$I_n=I-A_ny^2_n=", 0) == 0 && l.ends_with(c.In));
        EXPECT_TRUE(inLine) << c.In;
        EXPECT_EQ(status(), c.status);
    }
}

// The duct diameter from 0 up against the working above: the centroid, I_n
// about it, sigma_pcI, sigma_ck and sigma_pcII agree with the clause at every
// size.
TEST_F(Zun103, DuctDiameterSweptAgainstTheNetSection) {
    for (int32_t D = 0; D <= 100; D += 5) {
        SCOPED_TRACE(D);
        reopen();
        in.IDG = D;
        run();
        const auto brief = lines(8), tex = lines(9);
        const NetSectionWorking work(2, D);
        EXPECT_NEAR(statedYn(brief), work.yn, 0.051);
        EXPECT_NEAR(statedIn(tex), work.In / 1.0e9, 0.0051);
        EXPECT_NEAR(statedAfter(brief, " σpcI="), work.spcI, 0.0051);
        const auto [sck, spcII] = statedCrackStresses(brief);
        EXPECT_NEAR(sck, work.sck, 0.0051);
        EXPECT_NEAR(spcII, work.spcII, 0.0051);
    }
}

// The mid-span section at tensioning worked here from GB50010-2010 for any
// inputs of the fixture's kind (C40: E_c 32500, f_ck 26.8, f_tk 2.39; HRB400
// E_s 200000): the net section less the ducts with the bars at alpha_Es
// (10.1.6), the transformed one with alpha_Ep A_p, the jack's force before
// lock-off, sigma_con less the friction to mid-span (10.2.4), and the
// edges under it and the self-weight moment, 25 kN/m3 on the section
// (10.1.11-3, the moment on the transformed section).
struct TensioningWorking {
    double bottom = 0.0, top = 0.0;
    explicit TensioningWorking(const Zun103::In& in) {
        const double pi = 3.1416, Ec = 32500.0, aEs = 200000.0 / Ec, aEp = in.EP / Ec;
        const double b = in.IB, h = in.IH, bfp = in.IBB, hfp = in.IHFA, bf = in.IBF, hf = in.IHF;
        const double hb = h - hfp - hf, ap = in.IAP, Ap = in.AP;
        const double duct = in.JZS * pi * in.IDG * in.IDG / 4.0, ductI = in.JZS * pi * std::pow(in.IDG, 4) / 64.0;
        struct Part { double A, y, Iself; };
        const Part parts[] = {
            {bfp * hfp, h - hfp / 2.0, bfp * hfp * hfp * hfp / 12.0},
            {b * hb, hf + hb / 2.0, b * hb * hb * hb / 12.0},
            {bf * hf, hf / 2.0, bf * hf * hf * hf / 12.0},
            {-duct, ap, -ductI},
            {(aEs - 1.0) * in.AS, double(in.IA), 0.0},
            {(aEs - 1.0) * in.ASB, h - in.IAB, 0.0},
        };
        double An = 0.0, S = 0.0, In = 0.0;
        for (const Part& p : parts) {
            An += p.A;
            S += p.A * p.y;
        }
        const double yn = S / An;
        for (const Part& p : parts) In += p.Iself + p.A * (p.y - yn) * (p.y - yn);
        const double A0 = An + aEp * Ap, y0 = (S + aEp * Ap * ap) / A0;
        const double I0 = In + An * (yn - y0) * (yn - y0) + aEp * Ap * (ap - y0) * (ap - y0);
        const double scon = in.PSI * 1860.0;
        const double x = in.XLENG / 2.0;
        const double kx = in.CK * x + in.CMU * in.THE;
        const double sl2 = kx > 0.3 ? scon * (1.0 - std::exp(-kx)) : scon * kx;
        const double N = (scon - sl2) * Ap, e = yn - ap;   // sigma_l1 comes at lock-off
        const double Mg = 25.0 * (bfp * hfp + b * hb + bf * hf) / 1.0e6 * in.XL * in.XL / 8.0 * 1.0e6;
        bottom = N / An + N * e * yn / In - Mg * y0 / I0;
        top = N / An - N * e * (h - yn) / In + Mg * (h - y0) / I0;
    }
};

// GB50010-2010 10.1.11 at mid span against the working above, the tendon
// moved from near the bottom past the net centroid to near the top, and A_p
// grown: each edge's sense, stress and verdict are the clause's; as A_p
// grows the bottom's compression never passes again once it failed.
TEST_F(Zun103, TensioningStageSweptAcrossTheCentroidAndTheArea) {
    const In base = in;
    const auto check = [&](const char* what, double value) {
        SCOPED_TRACE(testing::Message() << what << " " << value);
        reopen();
        run();
        const auto brief = lines(8);
        lines(9);
        const TensioningWorking w(in);
        struct Edge { StatedEdge stated; double worked; };
        for (const Edge& e : {Edge{statedEdge(brief, "下边缘"), w.bottom}, Edge{statedEdge(brief, "上边缘"), w.top}}) {
            EXPECT_TRUE(e.stated.found);
            EXPECT_EQ(e.stated.tension, e.worked < 0.0) << e.worked;
            EXPECT_NEAR(e.stated.stress, std::fabs(e.worked), 0.006);
            const double limit = e.worked < 0.0 ? 2.39 : 0.8 * 26.8;
            if (std::fabs(std::fabs(e.worked) - limit) > 0.01) {
                EXPECT_EQ(e.stated.holds, std::fabs(e.worked) <= limit) << e.worked;
            }
        }
        return statedEdge(brief, "下边缘").holds;
    };
    bool bottomTension = false, topCompression = false;
    for (int32_t ap = 60; ap <= 700; ap += 20) {
        in = base;
        in.IAP = ap;
        check("a_p", ap);
        const TensioningWorking w(in);
        bottomTension = bottomTension || w.bottom < 0.0;
        topCompression = topCompression || w.top > 0.0;
    }
    EXPECT_TRUE(bottomTension && topCompression);
    bool failed = false, passed = false;
    for (float Ap = 600.0f; Ap <= 2400.0f; Ap += 100.0f) {
        in = base;
        in.AP = Ap;
        const bool holds = check("A_p", Ap);
        EXPECT_FALSE(failed && holds) << "more tendons passed the bottom edge where fewer failed";
        failed = failed || !holds;
        passed = passed || holds;
    }
    EXPECT_TRUE(failed && passed);
    // The span: its own weight and the friction to mid-span both grow with
    // it and relieve the top's tension, which never grows with the span; it
    // holds within f'_tk on the longer spans only.
    double lastTop = -1.0e9;
    bool topFails = false, topHolds = false;
    for (float l0 = 6.0f; l0 <= 20.0f; l0 += 1.0f) {
        in = base;
        in.XL = l0;
        in.XLENG = l0 + 0.4f;
        check("l0", l0);
        const TensioningWorking w(in);
        EXPECT_GE(w.top, lastTop - 1.0e-9) << l0;
        lastTop = w.top;
        topFails = topFails || -w.top > 2.39;
        topHolds = topHolds || -w.top <= 2.39;
    }
    EXPECT_TRUE(topFails && topHolds);
}

// M and M_k take l_0 and say so (the formula named l, which the input line
// gives as the tendon's 12.4 m: 663.1 for the 621.0 printed).
TEST_F(Zun103, SheetMomentsTakeTheSpan) {
    run();
    const auto u9 = lines(9);
    const double l0 = redoNumbers(lineWith(u9, "受弯构件计算长度$l_0="), "l_0=").at(0);
    EXPECT_EQ(l0, 12.0);
    const std::string m = lineWith(u9, "梁跨中弯矩设计值$M=");
    const auto a = redoNumbers(m, R"($M=\frac{1}{8}ql_0^2=)");   // 1, 8, q, l_0, 2, M
    ASSERT_EQ(a.size(), 6u) << m;
    EXPECT_EQ(a[3], l0);
    expectRedone(a[2] * a[3] * a[3] / 8.0, a[5], 0.05, m);
    const std::string mk = lineWith(u9, "荷载标准组合跨中弯矩$M_k=");
    const auto k = redoNumbers(mk, R"((g_k+q_k)l_0^2=)");   // 1, 8, g_k, q_k, l_0, 2, M_k
    ASSERT_EQ(k.size(), 7u) << mk;
    expectRedone((k[2] + k[3]) * k[4] * k[4] / 8.0, k[6], 0.05, mk);
}

// The capacity's a' is that of A'_s: the value printed is the input line's
// a'_s, under its own name (it read a'=a'_p=35 where a'_p is 650), and the
// 2a' test takes it; h_0 = h - a is printed.
TEST_F(Zun103, SheetCompressionSteelDistanceIsTheBars) {
    run();
    const auto u9 = lines(9);
    const std::string given = lineWith(u9, R"(非预应力筋到截面近边的距离$a_s=)");
    const double asp = redoNumbers(given, R"(a^’_s=)").at(0);
    EXPECT_EQ(asp, 35.0);
    EXPECT_EQ(redoNumbers(lineWith(u9, "预应力筋到截面近边的距离$a_p="), R"(a^’_p=)").at(0), 650.0);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"($a^’=a^’_s=)"), R"(a^’_s=)").at(0), asp);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"(x\geq 2a^’_s=2\times)"), R"(2\times)").at(0), asp);
    EXPECT_TRUE(hasLine(lines(8), " a\"=a\"s= 35mm"));
    const auto h0 = redoNumbers(lineWith(u9, R"(h_0=h-a=)"), "h_0=h-a=");   // h, a, h0
    expectRedone(h0.at(0) - h0.at(1), h0.at(2), 0.051, "h_0");
}

// The losses' lines redone: x = l/2 stated, kappa x + mu theta to four
// places (0.07 left sigma_l2 = 100.16 unredoable), sigma_l4 with its formula.
TEST_F(Zun103, SheetLossLinesRedone) {
    run();
    const auto u9 = lines(9);
    const double l = redoNumbers(lineWith(u9, "筋的张拉投影长度$l="), "投影长度$l=").at(0);
    const std::string xl = lineWith(u9, "$x=l/2=");
    const auto x = redoNumbers(xl, "$x=l/2=");   // l, 2, x
    EXPECT_EQ(x.at(0), l);
    expectRedone(x.at(0) / 2.0, x.at(2), 0.005, xl);
    const std::string e = lineWith(u9, R"($\kappa x+\mu \theta=)");
    const auto k = redoNumbers(e, R"(\mu \theta=)");   // kappa, x, mu, theta, sum
    ASSERT_EQ(k.size(), 5u) << e;
    expectRedone(k[0] * k[1] + k[2] * k[3], k[4], 0.00006, e);
    const std::string f = lineWith(u9, R"($\sigma_{l2}=\sigma_{con}(\kappa x+\mu \theta)=)");
    const auto s2 = redoNumbers(f, R"(\mu \theta)=)");   // sigma_con, kappa, x, mu, theta, sigma_l2
    ASSERT_EQ(s2.size(), 6u) << f;
    expectRedone(s2[0] * (s2[1] * s2[2] + s2[3] * s2[4]), s2[5], 0.01, f);
    const std::string l4 = lineWith(u9, R"($\sigma_{l4}=)");
    const auto r = redoNumbers(l4, R"(\sigma_{con}=)");   // 0.2, sigma_con, f_ptk, 0.575, sigma_con, sigma_l4
    ASSERT_EQ(r.size(), 6u) << l4;
    expectRedone(r[0] * (r[1] / r[2] - r[3]) * r[4], r[5], 0.01, l4);
    const std::string second = lineWith(u9, R"(第二批预应力损失$\sigma_{lII})");
    EXPECT_EQ(redoNumbers(second, R"(\sigma_{l5}=)").at(0), r[5]);
}

// A capacity that cannot be found (the balance puts the neutral axis below
// the tendons of an over-reinforced rectangle) states no verdict on one: both
// reports say the capacity is counted as failing, and the result names it.
TEST_F(Zun103, UndeterminedCapacityCountsAsFailing) {
    in.IBB = in.IHFA = in.IBF = in.IHF = 0;
    in.AP = 6000.0f;
    in.JZS = 2;
    in.IDG = 90;
    run();
    const auto brief = lines(8), sheet = lines(9);
    EXPECT_TRUE(hasLine(brief, " 受弯承载力不能确定,按不满足承载力要求计"));
    EXPECT_TRUE(hasLine(sheet, R"(受弯承载力不能确定,按不满足承载力要求计\\[9pt])"));
    for (const auto& l : brief) EXPECT_EQ(l.find("满足承载力要求！"), std::string::npos) << l;
    EXPECT_NE(status().find("承载力"), std::string::npos) << status();
    EXPECT_NE(status().find("受弯承载力不能确定"), std::string::npos) << status();
}

// Every substituted line of both reports, and every sum they print, redone
// from the numbers it shows, as a checker does: the hand-checked beam and
// the inputs that made lines fail to redo, each alone.
const double kPiAsTaken = 3.1416;
const std::vector<RedoneLine> kRedone103 = {
    {"q", 9, "q=1.3g_k+1.5q_k=", "", false, "q=1.3g_k+1.5q_k=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"M", 9, R"($M=\frac{1}{8}ql_0^2=)", "", false, R"($M=\frac{1}{8}ql_0^2=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[2] * n[3] * n[3] / 8.0; }},
    {"M_k", 9, R"($M_k=\frac{1}{8}(g_k+q_k)l_0^2=)", "", false, R"((g_k+q_k)l_0^2=)", 7, -1, false,
     [](const std::vector<double>& n) { return (n[2] + n[3]) * n[4] * n[4] / 8.0; }},
    {"sigma_p0", 9, R"($\sigma_{p0}=\sigma_{con}-\sigma_l=)", "", false, R"(\sigma_l=)", 3, 2, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_p0, brief", 8, " σp0=σcon-σl=", "", false, "σl=", 3, 2, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"alpha_Ep", 9, R"($\alpha_{Ep}=\frac{E_p}{E_c}=)", "", false, R"($\alpha_{Ep}=\frac{E_p}{E_c}=)", 6, 2, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"alpha_Es", 9, R"(\alpha_{Es}=\frac{E_s}{E_c}=)", "", false, R"(\alpha_{Es}=\frac{E_s}{E_c}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"h_b", 9, R"($h_b=h-h^’_f-h_f=)", "", false, "h_f=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2]; }},
    {"A_c", 9, R"(^2}{4}=)", "", false, "$=", 13, -1, false,
     [](const std::vector<double>& n) {
         return n[0] * n[1] + n[2] * n[3] + n[4] * n[5] - n[6] - n[7] - n[8] * kPiAsTaken * n[9] * n[9] / 4.0;
     }},
    {"A_n", 9, R"($A_n=A_c+\alpha_{Es}(A_s+A^,_s)=)", "", false, R"(A^,_s)=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * (n[2] + n[3]); }},
    {"A_0", 9, R"($A_0=A_n+\alpha_{Ep}A_p=)", "", false, R"(A_p=)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"A_0, brief", 8, " A0=An+αEp×Ap=", "", false, "Ap=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"y_n", 9, R"($=\frac{)", R"(\times10^6}{)", false, R"($=\frac{)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"y'_n", 9, R"($y^’_n=h-y_n=)", "", false, "y_n=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"S_0", 9, R"($S_0=A_ny_n+\alpha_{Ep}A_pa_p=)", "", false, "A_pa_p=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3] * n[4]; }},
    {"y_0", 9, R"($y_0=\frac{S_0}{A_0}=)", "", false, R"({A_0}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"y'_0", 9, R"($y^’_0=h-y_0=)", "", false, "y_0=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"I'", 9, R"($I^,=\frac{1}{12})", "", true, "$=", 5, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2] - n[3]; }},
    {"I_n", 9, R"($I_n=I-A_ny^2_n=)", "", false, "y^2_n=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] - n[1] * n[2] * n[2]; }},
    {"I_0", 9, R"($I_0=I+\alpha_{Ep}A_pa^2_p-A_0y^2_0$)", "", true, "$=", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] * n[3] * n[3] - n[5] * n[6] * n[6]; }},
    {"sigma_con", 9, R"($\sigma_{con}=\psi f_{ptk}=)", "", false, R"(f_{ptk}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_con, brief", 8, " σcon=ψFptk=", "", false, "Fptk=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"l_f", 9, R"($l_f=\sqrt{)", "", false, R"(}}=\sqrt{\frac{)", 8, -1, false,
     [](const std::vector<double>& n) { return std::sqrt(n[0] * n[1] / (n[2] * n[3] * (n[4] / n[5] + n[6]))); }},
    {"x", 9, "$x=l/2=", "", false, "$x=l/2=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_l1", 9, R"($=2\times)", "N/mm^2", false, "$=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2] * n[3] * n[4]; }},
    {"sigma_l1, brief", 8, " σl1=2σcon×lf", "", false, "(1-x/lf)=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[2] * n[3] * n[4]; }},
    {"kappa x + mu theta", 9, R"($\kappa x+\mu \theta=)", "", false, R"(\mu \theta=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"sigma_l2", 9, R"($\sigma_{l2}=\sigma_{con}(\kappa x+\mu \theta)=)", "", false, R"(\mu \theta)=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] * n[2] + n[3] * n[4]); }},
    {"sigma_l2, brief", 8, " σl2=σcon(kx+μθ)=", "", false, "μθ)=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] * n[2] + n[3] * n[4]); }},
    {"sigma_l2, exponential", 9, R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^)", "", false, R"(\theta}})=)", 8, -1, false,
     [](const std::vector<double>& n) { return n[0] * (1.0 - std::exp(-(n[3] * n[4] + n[5] * n[6]))); }},
    {"sigma_l2, exponential, brief", 8, " σl2=σcon[1-1/e^(kx+μθ)]=", "", false, "μθ)]=", 8, -1, false,
     [](const std::vector<double>& n) { return n[0] * (1.0 - std::exp(-(n[3] * n[4] + n[5] * n[6]))); }},
    {"sigma_lI", 9, R"(第一批预应力损失$\sigma_{lI}=)", "", false, R"(\sigma_{l2}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"N_pI", 9, R"($N_{pI}=(\sigma_{con}-\sigma_{lI})A_p=()", "", false, R"(A_p=()", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; }},
    {"e_pnI", 9, "$e_{pnI}=y_n-a_p=", "", false, "a_p=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_l4", 9, R"(\sigma_{con}/f_{ptk}-0.)", "", false, R"(\sigma_{con}=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_l4, brief", 8, " σl4=0.", "σcon/Fptk-", false, "σcon=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_l4, threaded", 9, R"($\sigma_{l4}=0.03\sigma_{con}=)", "", false, R"(\sigma_{con}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l4, threaded, brief", 8, " σl4=0.03σcon=", "", false, "σcon=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"rho", 9, R"($\rho=\frac{A_p+A_s}{A_n}=)", "", false, R"({A_n}=)", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / n[2]; }},
    {"sigma_pcI", 9, R"($\sigma_{pcI}(y_{pn})=)", "", true, "$=", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"sigma_l5", 9, R"($\sigma_{l5}=\frac{55+300)", "", false, R"(=\frac{55+300\times)", 6, -1, false,
     [](const std::vector<double>& n) { return (55.0 + 300.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_lII", 9, "第二批预应力损失", "", false, R"(\sigma_{l5}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_l", 9, R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)", "", false, R"(\sigma_{lII}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_pII", 9, "有效预应力值", "", false, R"(\sigma_{l}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"N_p", 9, R"($N_p=\sigma_{pII}A_p-\sigma_{l5}A_s=)", "", false, R"(A_s=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3]; }},
    {"y_sn", 9, "$y_{sn}=y_n-a_s=", "", false, "a_s=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e_pn", 9, R"($e_{pn}=\frac{)", "", true, "$=", 11, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[2] - n[3] * n[4] * n[5]) / (n[6] * n[7] - n[8] * n[9]);
     }},
    {"sigma_pcII", 9, R"($\sigma_{pcII}=\frac{N_{p}}{A_n})", "", false, R"(y_n=)", 7, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] + n[2] * n[3] / n[4] * n[5]; }},
    {"sigma_ck", 9, R"($\sigma_{ck}=\frac{M_ky_0}{I_0}=)", "", false, R"({I_0}=)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / n[2]; }},
    {"sigma_ck, brief", 8, " σck=Mk×y0/I0=", "", false, "I0=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / n[2]; }},
    {"sigma_ck - sigma_pcII", 9, R"($\sigma_{ck}-\sigma_{pcII}=)", "", false, R"(\sigma_{pcII}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_ck - sigma_pcII, brief", 8, " σck-σpcII=", "", false, "σpcII=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"N_pt", 9, R"($N_{pt}=(\sigma_{con}-\sigma_{l2})A_p=()", "", false, R"(A_p=()", 4, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; }},
    {"N_pt, brief", 8, " 张拉时(锚固前)跨中预加力Npt=", "", false, "Ap=(", 5, 3, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; }},
    {"g", 9, "截面面积$A=", "", false, "g=25A=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"M_g", 9, R"($M_g=\frac{1}{8}gl_0^2=)", "", false, R"(gl_0^2=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[2] * n[3] * n[3] / 8.0; }},
    {"g and M_g, brief", 8, " 自重g=25A=25×", "", false, "Mg=gl0^2/8=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * n[1] / 8.0; }},
};

// Threaded bars at psi 0.75 of 1230: 0.03 x 922.50 = 27.675, which a REAL
// holds as 27.674999 and printed 27.67 in both reports. Worked in double it
// prints 27.68, and the second batch of losses carries the same 27.675
// (27.675 + 126.708 = 154.383, printed 154.38), not the 27.67 it showed.
TEST_F(Zun103, ThreadedBarLossOnAHalf) {
    in.JSS = 1230;
    run();
    EXPECT_TRUE(hasLine(lines(8), " σl4=0.03σcon=0.03× 922.50=  27.68MPa"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($\sigma_{l4}=0.03\sigma_{con}=0.03\times 922.50= 27.68MPa$\\[9pt])"));
    EXPECT_NE(lineWith(sheet, R"(\sigma_{lII}=\sigma_{l4}+\sigma_{l5}= 27.675+)"), "");
}

TEST_F(Zun103, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked beam", [](In&) {}},
        // 0.72 x 1860 = 1339.2, x = 7.25 m
        {"psi 0.72, l 14.5 m", [](In& v) { v.PSI = 0.72f; v.XL = 14.0f; v.XLENG = 14.5f; v.AP = 1650.0f; }},
        {"C35: alpha_E 6.19 and 6.35", [](In& v) { v.ICS = 35; }},
        {"odd flanges", [](In& v) { v.IHFA = 125; v.IHF = 155; }},
        {"ordinary relaxation", [](In& v) { v.KSC = 1; }},
        {"threaded bar", [](In& v) { v.JSS = 1230; }},
        {"friction past 0.3", [](In& v) { v.THE = 1.5f; }},
        {"loads and span off the tenth", [](In& v) { v.GK = 15.25f; v.QK = 9.85f; v.XL = 12.35f; v.XLENG = 12.75f; }},
        {"rectangle, one duct", [](In& v) { v.IBB = v.IHFA = v.IBF = v.IHF = 0; v.IB = 300; v.JZS = 1; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone103, 40,
                    RedoReading{.strict = true, .real = true});
}

// The substitutions that run over several lines, redone from what they
// print: the net centroid's first moment (an odd flange's half printed
// whole did not redo: h - h'f/2 of a 125 flange read 738 for 737.5), the
// net section's I about the bottom edge from I' and its three lines, and
// M_u from its three terms.
TEST_F(Zun103, SubstitutionsOverSeveralLinesRedo) {
    for (const int32_t hfp : {120, 125}) {
        SCOPED_TRACE(hfp);
        in.IHFA = hfp;
        in.IHF = hfp + 30;
        reopen();
        run();
        const auto u9 = lines(9);
        const auto small = std::find(u9.begin(), u9.end(), R"(\begin{small})");
        ASSERT_TRUE(u9.end() - small > 3);
        // b'f h'f y, b h_b y, b_f h_f y, n D 2 4 a_p, alpha_Es - 1, A_s a_s, A'_s (h - a'_s), A_n
        const auto m = redoNumbers(small[1], R"($=\frac{)");
        ASSERT_EQ(m.size(), 20u) << small[1];
        const double moment = m[0] * m[1] * m[2] + m[3] * m[4] * m[5] + m[6] * m[7] * m[8] -
                              m[9] * kPiAsTaken * m[10] * m[10] / 4.0 * m[13] + m[14] * (m[15] * m[16] + m[17] * m[18]);
        const auto y = redoNumbers(small[3], R"($=\frac{)");   // moment, A_n, y_n
        ASSERT_EQ(y.size(), 3u) << small[3];
        expectRedone(moment, y[0], 1.0e-4 * y[0], small[1]);
        EXPECT_EQ(m[2], 800 - hfp / 2.0);
        EXPECT_EQ(m[8], (hfp + 30) / 2.0);

        const double ip = redoNumbers(*(std::find_if(u9.begin(), u9.end(), [](const std::string& l) {
                                          return l.starts_with(R"($I^,=)");
                                      }) + 1), "$=").back();
        const auto i = std::find_if(u9.begin(), u9.end(), [](const std::string& l) { return l.starts_with("$I=I^,+"); });
        ASSERT_TRUE(u9.end() - i > 2);
        const auto a = redoNumbers(i[0], "I^,+");   // b'f h'f (h - h'f/2) 2, b h_b (h_f + h_b/2) 2
        const auto b = redoNumbers(i[1], "$+");     // b_f h_f (h_f/2) 2, n D 2 4 a_p 2
        const auto c = redoNumbers(i[2], "$+(");    // alpha_Es 1, A_s a_s 2, A'_s h a'_s 2, I
        ASSERT_EQ(a.size(), 10u) << i[0];
        ASSERT_EQ(b.size(), 10u) << i[1];
        ASSERT_EQ(c.size(), 10u) << i[2];
        const double I = ip + a[0] * a[1] * (a[2] - a[3]) * (a[2] - a[3]) + a[5] * a[6] * (a[7] + a[8]) * (a[7] + a[8]) +
                         b[0] * b[1] * b[2] * b[2] - b[4] * kPiAsTaken * b[5] * b[5] / 4.0 * b[8] * b[8] +
                         (c[0] - 1.0) * (c[2] * c[3] * c[3] + c[5] * (c[6] - c[7]) * (c[6] - c[7]));
        expectRedone(I, c[9], 1.0e-4 * c[9], i[2]);

        const auto mu = std::find_if(u9.begin(), u9.end(), [](const std::string& l) { return l.starts_with("$M_{u}="); });
        ASSERT_TRUE(u9.end() - mu > 3);
        const auto w = redoNumbers(mu[1], "$=");   // alpha_1 f_c b x h0 0.5 x
        const auto f = redoNumbers(mu[2], "$+");   // alpha_1 f_c b'f b h'f h0 0.5 h'f
        const auto s = redoNumbers(mu[3], "$+");   // f'y A's h0 a's Mu
        ASSERT_EQ(w.size(), 7u) << mu[1];
        ASSERT_EQ(f.size(), 8u) << mu[2];
        ASSERT_EQ(s.size(), 5u) << mu[3];
        const double M = w[0] * w[1] * w[2] * w[3] * (w[4] - w[5] * w[6]) +
                         f[0] * f[1] * (f[2] - f[3]) * f[4] * (f[5] - f[6] * f[7]) + s[0] * s[1] * (s[2] - s[3]);
        expectRedone(M / 1.0e6, s[4], 1.0e-4 * s[4], mu[3]);
    }
}

// The concrete stresses redone from their lines: I_n and I_0 to five
// digits (17.31e9 and 18.20e9 left sigma_pcI 3e-4 off what the line gives).
TEST_F(Zun103, SheetStressesRedoneFromTheirLines) {
    run();
    const auto u9 = lines(9);
    const auto it = std::find_if(u9.begin(), u9.end(), [](const std::string& l) {
        return l.starts_with(R"($\sigma_{pcI}(y_{pn})=)");
    });
    ASSERT_NE(it, u9.end());
    const std::string sI = *(it + 1);
    const auto a = redoNumbers(sI, "$=");   // N_pI, A_n, N_pI, e_pnI, I_n, e_pnI, sigma_pcI
    ASSERT_EQ(a.size(), 7u) << sI;
    expectRedone(a[0] / a[1] + a[2] * a[3] / a[4] * a[5], a[6], 0.01, sI);
    const std::string sII = lineWith(u9, R"($\sigma_{pcII}=\frac{N_{p}}{A_n})");
    const auto b = redoNumbers(sII, R"(y_n=)");   // N_p, A_n, N_p, e_pn, I_n, y_n, sigma_pcII
    ASSERT_EQ(b.size(), 7u) << sII;
    expectRedone(b[0] / b[1] + b[2] * b[3] / b[4] * b[5], b[6], 0.01, sII);
    const std::string ck = lineWith(u9, R"($\sigma_{ck}=\frac{M_ky_0}{I_0}=)");
    const auto c = redoNumbers(ck, R"(\frac{M_ky_0}{I_0}=)");   // M_k x 1e6, y_0, I_0, sigma_ck
    ASSERT_EQ(c.size(), 4u) << ck;
    expectRedone(c[0] * c[1] / c[2], c[3], 0.01, ck);
    EXPECT_TRUE(hasLine(u9, R"($\sigma_{ck}-\sigma_{pcII}\leq f_{tk}= 2.39MPa,$满足要求\\[9pt])"));
}

// The brief report's A_c names what its value takes out: the bars and the
// ducts (it named A_p and A'_p and left 4752 mm2 of ducts unsaid).
TEST_F(Zun103, SheetBriefAreaAddsUp) {
    run();
    const std::string ac = lineWith(lines(8), " Ac=");
    const auto a = redoNumbers(ac, "n×πD^2/4=");   // b'f, h'f, b, hb, bf, hf, As, A's, n, D, 2, 4, Ac
    ASSERT_EQ(a.size(), 13u) << ac;
    expectRedone(a[0] * a[1] + a[2] * a[3] + a[4] * a[5] - a[6] - a[7] - a[8] * 3.1416 * a[9] * a[9] / 4.0, a[12],
                 1.0, ac);
}

// The tendons named by the kind chosen, as 102 (every kind read
// "预应力钢绞线$f_{pyk}=" and the code).
TEST_F(Zun103, SheetTendonsNamedByTheirKind) {
    struct Case { int32_t JSS; const char* named; };
    const Case cases[] = {
        {1860, R"(消除应力钢丝1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1866, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1080, R"(预应力螺纹钢筋1080级,\ $f_{ptk}=1080N/mm^2,\ f_{pyk}=930N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.PSI = 0.7f;
        run();
        expectTendonsNamed(lines(9), c.named);
    }
}

// GB50010-2010 10.1.17: M_u >= M_cr = (sigma_pcII + gamma f_tk) W_0. The
// hand-checked I beam (gamma_m 1.45 of Table 7.2.4, gamma = (0.7 + 120/800)
// x 1.45 = 1.2325, W_0 = I_0/y_0 = 18.200e9/420.0 = 43.33e6): M_cr = (16.68 +
// 1.2325 x 2.39) x 43.33e6 = 850.5 <= M_u 1257.62, met. With A_p 250 and no
// bars (A_s = A'_s = 0; g_k 3, q_k 2, M = 124.2): M_u = 226.25 (x = 1320 x
// 250/(19.1 x 600) = 28.80 in the flange, 19.1 x 600 x 28.80 x (700 -
// 14.40)) against M_cr = (3.68 + 1.2325 x 2.39) x I_0/y_0 = 6.6257 x
// 1.6829e10/432.1 = 258.0 (M_u/M_cr 0.88), not met, and counted; nothing
// checked it. (A gamma_m of 1.40 gives 254.1 and 0.89: not met either.)
TEST_F(Zun103, CapacityAtLeastTheCrackingMoment) {
    run();
    auto brief = lines(8);
    lines(9);
    EXPECT_TRUE(hasLine(brief, " Mcr=(σpcII+γFtk)W0=( 16.6820+1.2325× 2.39)×4.33339×10^7=   850.54kN·m"));
    EXPECT_TRUE(hasLine(brief, " Mu=  1257.62≥Mcr=   850.54kN·m,满足GB50010-2010第10.1.17条要求"));
    in.AP = 250.0f; in.AS = 0.0f; in.ASB = 0.0f; in.GK = 3.0f; in.QK = 2.0f;
    reopen();
    run();
    brief = lines(8);
    const auto tex = lines(9);
    std::string mu;
    for (const auto& l : brief)
        if (l.find("Mcr=") != std::string::npos && l.rfind(" Mu=", 0) == 0) mu = l;
    EXPECT_EQ(mu, " Mu=   226.25<Mcr=   258.04kN·m(Mu/Mcr= 0.88),不满足GB50010-2010第10.1.17条Mu≥Mcr的要求！");
    EXPECT_TRUE(hasLine(brief, " σck-σpcII= 2.31- 3.68=-1.37MPa"));
    EXPECT_TRUE(hasLine(brief, " γm= 1.45(表7.2.4); γ=(0.7+120/h)γm=(0.7+120/ 800)× 1.45=1.2325; W0=I0/y0=3.8942×10^7mm^3"));
    EXPECT_TRUE(hasLine(tex, R"($M_u=   226.25<M_{cr}=   258.04kN\bullet m$（$M_u/M_{cr}= 0.88$），不满足GB50010-2010第10.1.17条$M_u\geq M_{cr}$的要求！\\[5pt])"));
    EXPECT_EQ(status(), "不满足要求：Mu≥Mcr") << status();
    EXPECT_EQ(brief.back(), " 不满足要求：Mu≥Mcr");
    EXPECT_EQ(tex[tex.size() - 2], R"(\indent\heiti【结论】\songti不满足要求：$M_u\geq M_{cr}$\\[9pt])");
}

// GB50010-2010 10.1.12 on the hand-checked I beam (A = 0.238 m2: 0.15 % is
// 357 mm2), a warning only where a zone in tension at tensioning holds less
// and naming the area wanted; the tendons of a post-tensioned member do not
// count. The top is in 2.94 tension: A's 356 warns, 357 does not (A'_p 500
// does not count). With the tendon at 600 the bottom is in 2.65 tension: A_s
// 356 warns (A_p 1400 does not count), 357 does not. At a_p 200 both edges
// are in compression: nothing, whatever the steel.
TEST_F(Zun103, TensionZoneSteelAtTensioning) {
    struct Case { int32_t IAP; float AS, ASB, APB; const char* warning; };
    const char* top = " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s=  356.0mm^2<0.15%A=0.0015×  238000.=  357.0mm^2,"
                      "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  357.0mm^2";
    const char* bottom = " 注意:施工阶段下边缘受拉,预拉区纵向钢筋As=  356.0mm^2<0.15%A=0.0015×  238000.=  357.0mm^2,"
                         "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  357.0mm^2";
    const Case cases[] = {
        {100, 600.0f, 356.0f, 500.0f, top}, {100, 600.0f, 357.0f, 500.0f, nullptr},
        {600, 356.0f, 0.0f, 0.0f, bottom},  {600, 357.0f, 0.0f, 0.0f, nullptr},
        {200, 0.0f, 0.0f, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.IAP << " " << c.AS << " " << c.ASB);
        in.IAP = c.IAP; in.AS = c.AS; in.ASB = c.ASB; in.APB = c.APB;
        reopen();
        run();
        const auto brief = lines(8), tex = lines(9);
        if (c.warning) {
            EXPECT_TRUE(hasLine(brief, c.warning)) << lineStarting(brief, " 注意:施工阶段");
            EXPECT_FALSE(lineStarting(tex, "注意：施工阶段").empty());
        } else {
            EXPECT_TRUE(lineStarting(brief, " 注意:施工阶段").empty()) << lineStarting(brief, " 注意:施工阶段");
        }
    }
}

// GB50010-2010 7.2.4: gamma = (0.7 + 120/h) gamma_m with h held to
// 400..1600 mm, 10.1.17's M_cr taking it. The hand-checked I beam (gamma_m
// 1.45) at 1600 deep takes its own depth, (0.7 + 120/1600) x 1.45 = 1.1237;
// at 1700 it takes 1600, the same gamma, and both reports say which depth
// was taken; at 380 it takes 400, (0.7 + 0.3) x 1.45 = 1.45 (1.4079 + 0.0421
// with h itself: 1.4579).
TEST_F(Zun103, PlasticityCoefficientDepthHeld) {
    struct Case { int32_t IH; const char* brief; const char* held; };
    const Case cases[] = {
        {1600, " γm= 1.45(表7.2.4); γ=(0.7+120/h)γm=(0.7+120/1600)× 1.45=1.1237; W0=I0/y0=", nullptr},
        {1700, " γm= 1.45(表7.2.4); γ=(0.7+120/h)γm=(0.7+120/1600)× 1.45=1.1237(h=1700mm>1600mm,取h=1600mm,"
               "GB50010-2010第7.2.4条); W0=I0/y0=",
         R"($h=1700mm>1600mm$，取$h=1600mm$（GB50010-2010第7.2.4条）\\[9pt])"},
        {380, " γm= 1.45(表7.2.4); γ=(0.7+120/h)γm=(0.7+120/ 400)× 1.45=1.4500(h= 380mm< 400mm,取h= 400mm,"
              "GB50010-2010第7.2.4条); W0=I0/y0=",
         R"($h= 380mm< 400mm$，取$h= 400mm$（GB50010-2010第7.2.4条）\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IH);
        in.IH = c.IH;
        reopen();
        run();
        const auto brief = lines(8), tex = lines(9);
        EXPECT_EQ(lineStarting(brief, " γm=").rfind(c.brief, 0), 0u) << lineStarting(brief, " γm=");
        EXPECT_EQ(lineStarting(tex, "$h=").empty(), c.held == nullptr) << lineStarting(tex, "$h=");
        if (c.held) {
            EXPECT_TRUE(hasLine(tex, c.held)) << lineStarting(tex, "$h=");
        }
    }
}

// Members whose area, centroid, self-weight and force lines once printed A_p
// to its tenth, A_n or S_0 short of the places the line needs: each line
// read to its last place.
TEST_F(Zun103, SectionAndForceLinesTakeThePlacesTheyAreRedoneFrom) {
    const std::vector<InputCase<In>> cases = {
        {"an inverted T, A_p 1858.89 in two tendons", [](In& v) {
             v.IB = 250; v.IH = 900; v.IBB = 0; v.IHFA = 0; v.IBF = 741; v.IHF = 101; v.IAP = 85; v.IAPB = 572;
             v.IA = 46; v.IAB = 47; v.IDG = 45; v.ICS = 55; v.ISS = 500; v.JSS = 1470; v.IT = 6; v.KD = 5; v.KSC = 1;
             v.AP = 1858.89f; v.APB = 158.1f; v.JZS = 2; v.AS = 1048.8f; v.ASB = 0.0f; v.CK = 0.0015f;
             v.CMU = 0.55f; v.EP = 195000.0f; v.PSI = 0.7f; v.RC = 15.0f; v.THE = 0.4f; v.XL = 14.75f;
             v.XLENG = 15.15f; v.GK = 12.96f; v.QK = 8.64f;
         }},
        {"a T beam with no bars, A_p 916.04", [](In& v) {
             v.IB = 200; v.IH = 500; v.IBB = 644; v.IHFA = 106; v.IBF = 0; v.IHF = 0; v.IAP = 134; v.IAPB = 257;
             v.IA = 37; v.IAB = 41; v.IDG = 70; v.ICS = 45; v.ISS = 500; v.JSS = 1720; v.IT = 5; v.KD = 1; v.KSC = 1;
             v.AP = 916.04f; v.APB = 106.0f; v.JZS = 1; v.AS = 0.0f; v.ASB = 0.0f; v.CK = 0.001f; v.CMU = 0.25f;
             v.EP = 200000.0f; v.PSI = 0.5f; v.RC = 30.0f; v.THE = 1.5f; v.XL = 11.75f; v.XLENG = 12.15f;
             v.GK = 5.59f; v.QK = 3.73f;
         }},
        {"a deep narrow inverted T, threaded bars", [](In& v) {
             v.IB = 150; v.IH = 1200; v.IBB = 0; v.IHFA = 0; v.IBF = 323; v.IHF = 173; v.IAP = 80; v.IAPB = 956;
             v.IA = 40; v.IAB = 43; v.IDG = 70; v.ICS = 60; v.ISS = 335; v.JSS = 1080; v.IT = 5; v.KD = 3; v.KSC = 1;
             v.AP = 1781.24f; v.APB = 0.0f; v.JZS = 2; v.AS = 441.3f; v.ASB = 0.0f; v.CK = 0.0015f; v.CMU = 0.15f;
             v.EP = 200000.0f; v.PSI = 0.75f; v.RC = 20.0f; v.THE = 0.4f; v.XL = 7.25f; v.XLENG = 7.25f;
             v.GK = 55.17f; v.QK = 36.78f;
         }},
    };
    const auto rows = rowsNamed(kRedone103, {"A_0", "A_0, brief", "N_p", "N_pI", "N_pt", "S_0", "g", "y_0"});
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, rows, 7,
                    RedoReading{.every = true, .strict = true, .real = true});
}

// Members whose centroid, second moments, eccentricity, sigma_pcI, moments
// and brief N_pt lines once printed an operand short of the places the line
// needs, or a moment a REAL holds just below a half to fewer places than its
// operands give it: each line read to its last place.
TEST_F(Zun103, SectionStressAndMomentLinesTakeThePlacesTheyAreRedoneFrom) {
    const std::vector<InputCase<In>> cases = {
        // q 82.19 for 82.1898 put M 2013.7 beside 2013.6; A_n and y_n to
        // their least put I_n 9.8678e9 beside 9.8674e9
        {"an I beam, q 82.19 over 14 m", [](In& v) {
             v.IB = 169; v.IH = 627; v.IBB = 428; v.IHFA = 133; v.IBF = 660; v.IHF = 167; v.IAP = 101; v.IAPB = 197;
             v.IA = 39; v.IAB = 46; v.IDG = 53; v.ICS = 50; v.ISS = 300; v.JSS = 1470; v.IT = 4; v.KD = 2; v.KSC = 1;
             v.AP = 2166.0f; v.APB = 99.3f; v.JZS = 2; v.AS = 432.0f; v.ASB = 416.4f; v.CK = 0.0012f; v.CMU = 0.52f;
             v.EP = 195000.0f; v.PSI = 0.51f; v.RC = 17.65f; v.THE = 1.31f; v.XL = 14.0f; v.XLENG = 14.55f;
             v.GK = 28.03f; v.QK = 30.5f;
         }},
        // e_pnI 502.5 and y_sn 538.5 gave e_pn 500.27 beside 500.2
        {"a deep I beam, e_pn 500.2", [](In& v) {
             v.IB = 356; v.IH = 1158; v.IBB = 713; v.IHFA = 80; v.IBF = 486; v.IHF = 130; v.IAP = 95; v.IAPB = 114;
             v.IA = 59; v.IAB = 31; v.IDG = 50; v.ICS = 50; v.ISS = 500; v.JSS = 1960; v.IT = 4; v.KD = 5; v.KSC = 2;
             v.AP = 733.18f; v.APB = 174.3f; v.JZS = 2; v.AS = 336.0f; v.ASB = 251.0f; v.CK = 0.001f; v.CMU = 0.42f;
             v.EP = 195000.0f; v.PSI = 0.51f; v.RC = 27.0f; v.THE = 0.88f; v.XL = 9.84f; v.XLENG = 9.94f;
             v.GK = 59.1f; v.QK = 9.51f;
         }},
        // the first moment 150.45 x 10^6 gave y_n 599.95 beside 599.9; the
        // brief's (1272.80 - 392.35) x 1219.80 1073973 beside 1073977
        {"an inverted T with three ducts and no A_s", [](In& v) {
             v.IB = 196; v.IH = 1228; v.IBB = 0; v.IHFA = 0; v.IBF = 302; v.IHF = 119; v.IAP = 105; v.IAPB = 88;
             v.IA = 41; v.IAB = 49; v.IDG = 44; v.ICS = 55; v.ISS = 335; v.JSS = 1720; v.IT = 1; v.KD = 1; v.KSC = 1;
             v.AP = 1219.8f; v.APB = 209.6f; v.JZS = 3; v.AS = 0.0f; v.ASB = 438.0f; v.CK = 0.0014f; v.CMU = 0.25f;
             v.EP = 200000.0f; v.PSI = 0.74f; v.RC = 26.0f; v.THE = 1.42f; v.XL = 19.0f; v.XLENG = 19.34f;
             v.GK = 5.0f; v.QK = 12.3f;
         }},
        // y_n 338.15 for 338.1506; A_0 240623 and y_0 321.47 put I_0 1.5909e10
        // beside 1.5908e10
        {"an inverted T, A_p 2739.65", [](In& v) {
             v.IB = 216; v.IH = 822; v.IBB = 0; v.IHFA = 0; v.IBF = 628; v.IHF = 113; v.IAP = 79; v.IAPB = 164;
             v.IA = 55; v.IAB = 30; v.IDG = 83; v.ICS = 50; v.ISS = 400; v.JSS = 1860; v.IT = 2; v.KD = 4; v.KSC = 1;
             v.AP = 2739.65f; v.APB = 0.0f; v.JZS = 1; v.AS = 1173.11f; v.ASB = 169.6f; v.CK = 0.0012f; v.CMU = 0.51f;
             v.EP = 195000.0f; v.PSI = 0.74f; v.RC = 33.0f; v.THE = 0.92f; v.XL = 7.1f; v.XLENG = 7.52f;
             v.GK = 22.0f; v.QK = 4.0f;
         }},
        // e_pnI 192.52 and I_n 1.2453e10 gave sigma_pcI 7.05 beside 7.06
        {"a wide I beam, sigma_pcI 7.06", [](In& v) {
             v.IB = 327; v.IH = 590; v.IBB = 856; v.IHFA = 134; v.IBF = 664; v.IHF = 200; v.IAP = 108; v.IAPB = 91;
             v.IA = 58; v.IAB = 57; v.IDG = 41; v.ICS = 30; v.ISS = 300; v.JSS = 1960; v.IT = 2; v.KD = 5; v.KSC = 1;
             v.AP = 2604.0f; v.APB = 91.4f; v.JZS = 1; v.AS = 992.0f; v.ASB = 0.0f; v.CK = 0.0014f; v.CMU = 0.51f;
             v.EP = 200000.0f; v.PSI = 0.5f; v.RC = 10.0f; v.THE = 1.49f; v.XL = 10.0f; v.XLENG = 10.36f;
             v.GK = 4.0f; v.QK = 17.7f;
         }},
        // (22.0 + 18.0) x 14.7^2/8 = 1080.45, held as 1080.4499, printed 1080.4
        {"M_k on a half over 14.7 m", [](In& v) {
             v.IB = 341; v.IH = 649; v.IBB = 716; v.IHFA = 164; v.IBF = 404; v.IHF = 159; v.IAP = 148; v.IAPB = 94;
             v.IA = 33; v.IAB = 53; v.IDG = 68; v.ICS = 50; v.ISS = 500; v.JSS = 1720; v.IT = 3; v.KD = 4; v.KSC = 1;
             v.AP = 2202.0f; v.APB = 0.0f; v.JZS = 1; v.AS = 1477.0f; v.ASB = 401.5f; v.CK = 0.0011f; v.CMU = 0.42f;
             v.EP = 200000.0f; v.PSI = 0.61f; v.RC = 30.0f; v.THE = 0.85f; v.XL = 14.7f; v.XLENG = 14.81f;
             v.GK = 22.0f; v.QK = 18.0f;
         }},
        // q = 36.819 and M = 1840.95, held as 1840.9499: 36.82 gave 1841.0
        // beside the 1840.9 printed, 36.819 gives 1840.95 to the hundredth
        {"M on a half over 20 m", [](In& v) {
             v.IB = 152; v.IH = 1330; v.IBB = 528; v.IHFA = 92; v.IBF = 384; v.IHF = 132; v.IAP = 70; v.IAPB = 185;
             v.IA = 32; v.IAB = 57; v.IDG = 74; v.ICS = 40; v.ISS = 335; v.JSS = 1570; v.IT = 4; v.KD = 4; v.KSC = 1;
             v.AP = 2870.84f; v.APB = 127.7f; v.JZS = 1; v.AS = 0.0f; v.ASB = 457.3f; v.CK = 0.0012f; v.CMU = 0.21f;
             v.EP = 200000.0f; v.PSI = 0.68f; v.RC = 11.0f; v.THE = 1.09f; v.XL = 20.0f; v.XLENG = 20.07f;
             v.GK = 12.93f; v.QK = 13.34f;
         }},
    };
    const auto rows = rowsNamed(kRedone103, {"y_n", "I_n", "I_0", "e_pn", "sigma_pcI", "M", "M_k", "N_pt, brief"});
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, rows, 8,
                    RedoReading{.strict = true, .real = true});
}
}  // namespace
}  // namespace woj::test
