// WOJ-102: tendon area of a post-tensioned beam by flexural capacity and by
// crack resistance.
#include <algorithm>
#include <cmath>

#include "prestressed/zun102.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

class Zun102 : public PrestressedTest {
protected:
    // C40 (fc 19.1, ftk 2.39), the list's 1860 (the stress-relieved wire,
    // fpy 1320), Ep 195000, psi 0.75,
    // e_p 300: xi_b = 0.8 x 0.0033 / (1320 / 195000 + 0.0033) = 0.262.
    // The rectangle 300 x 700, a_p 100 (h0 600) under gk 10, qk 18 over
    // 10 m: q = 40, M = 500, Mk = 350.
    struct In {
        int32_t IB = 300, IH = 700, IBF = 0, IBB = 0, IAP = 100, IEP = 300, ICS = 40, JSS = 1860, IHF = 0,
                IHFA = 0;
        REAL EP = 195000.0f, PSI = 0.75f, XL = 10.0f, XLENG = 10.0f, GK = 10.0f, QK = 18.0f;
    } in;
    void run() {
        ZUN1505P(in.IB, in.IH, in.IBF, in.IBB, in.IAP, in.IEP, in.ICS, in.JSS, in.EP, in.IHF, in.IHFA, in.PSI,
                 in.XL, in.XLENG, in.GK, in.QK);
    }
    // The T section 200 x 800 with a top flange 600 x 100, a_p 80 (h0 720),
    // over 8 m.
    void tSection(float gk, float qk) {
        in.IB = 200;
        in.IH = 800;
        in.IBB = 600;
        in.IHFA = 100;
        in.IAP = 80;
        in.XL = in.XLENG = 8.0f;
        in.GK = gk;
        in.QK = qk;
    }
};

// Worked independently in single precision:
// alpha_s = 500e6 / (19.1 x 300 x 600^2) = 0.2424, xi = 1 - sqrt(1 - 2 alpha_s) = 0.2822,
// above xi_b = 0.262 of the strand: the tendons alone cannot carry M within
// 300 x 700 (x = 0.2822 x 600 = 169.3 > xi_b h0 = 157.2, GB50010 6.2.10-3),
// so the design ends with "须加大截面" and the crack chapter is skipped. It
// printed "0.282<\xi_b=0.262" and went on to Ap = 735.0 (with alpha_s compared
// with alpha_s,max = 0.41 of the ordinary bars) and Ap,k = 669. alpha_s,max
// is the tendons' own, xi_b (1 - 0.5 xi_b) = 0.26219 x 0.86890 = 0.2278:
// alpha_s past it is xi past xi_b.
TEST_F(Zun102, HandCheckedRectangle) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 300;h= 700mm,荷载gk=    10.0,qk=    18.0kN/m",
        " C40;Fpy=1320.MPa;ψ=0.75",
        " 一、梁跨中弯矩计算",
        " 按简支梁均布荷载计算跨中弯矩,计算跨度l0=  10.00m;恒载gk按输入值,应已含构件自重(不另计)",
        " 二、承载力设计",
        " ②受拉钢筋截面积：",
        " αs=M/(α1×Fc×b×h0^2)=      500.00×10^6/(1.00×19.1×   300× 600^2)=    0.24239",
        " αs=0.2424>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb",
        " ξ＞ξb=0.262; 须加大截面",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "ξ＞ξb=0.262; 须加大截面");

    const auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    for (const char* l : {
             "截面尺寸$b=  300,\\ h=  700,\\ b^’_f=    0,\\ h^’_f=    0,\\ b_f=    0,\\ h_f=    0mm$\\\\[9pt]",
             // the kind of steel chosen, with its f_ptk and f_py (it said
             // "预应力钢绞线$f_{pyk}=1860" of a wire)
             "预应力筋：消除应力钢丝1860级,\\ $f_{ptk}=1860N/mm^2$,\\ $f_{py}=1320.N/mm^2$,\\ 张拉控制应力比$\\psi=0.75$,"
             "\\ 弹性模量$E_p=  195000.MPa$\\\\[9pt]",
             "受弯构件计算长度$l_0=  10.00m$,\\ 筋的张拉投影长度$l=   10.00m$\\\\[9pt]",
             "均布荷载设计值$q=1.3g_k+1.5q_k=1.3\\times    10.0+1.5\\times   18.0=   40.00kN/m$\\\\[9pt]",
             "梁跨中弯矩设计值$M=\\frac{1}{8}ql_0^2=\\frac{1}{8}\\times   40.00\\times   10.0^2=      500.00kN\\bullet "
             "m$\\\\[9pt]",
             "荷载标准组合跨中弯矩$M_k=\\frac{1}{8}(g_k+q_k)l_0^2=\\frac{1}{8}\\times(    10.0+    18.0)\\times   "
             "10.0^2=      350.00kN\\bullet m$\\\\[9pt]",
             "宽度为$b$的矩形梁\\\\[9pt]",
             "$\\xi_b=\\frac{\\beta_1\\varepsilon_{cu}}{\\varepsilon_{cu}+f_{py}/E_p}=\\frac{0.80\\times0.0033}{0.0033+"
             "  1320./  195000.}=0.262$\\\\[9pt]",
             "$\\alpha_s=0.2424>\\alpha_{s,max}=\\xi_b(1-0.5\\xi_b)=0.2278$\\\\[9pt]",
             "$\\xi>\\xi_b$,\\ 须加大截面\\\\[9pt]",
             // the moments' assumptions
             "按简支梁承受均布荷载计算跨中弯矩，计算跨度$l_0=  10.00m$；恒载$g_k$按输入值，应已包含构件自重（本计算不另计自重）\\\\[9pt]",
         })
        EXPECT_TRUE(hasLine(u9, l)) << l;
    EXPECT_FALSE(hasLine(u9, "三、使用阶段抗裂验算\\\\[5pt]"));
}

// The same rectangle under gk 10, qk 12: q = 1.3 x 10 + 1.5 x 12 = 31,
// M = 31 x 10^2/8 = 387.5, Mk = 22 x 100/8 = 275 kN m.
// alpha_s = 387.5e6 / (19.1 x 300 x 600^2) = 0.18785, xi = 1 - sqrt(0.62430)
// = 0.20987 < xi_b = 0.262, x = 125.925, Ap = 0.20987 x 19.1 x 300 x 600 / 1320
// = 546.6; Ac = 210000, y = 350, I = 300 x 700^3/12 = 8.575e9, W = 24.5e6,
// sigma_con = 1395, sigma_pe = 1046.25. The e_p 300 typed puts the tendon
// 50 mm above the bottom face where a_p says 100: e_p is held at y - a_p =
// 250, so Ap,k = (275e6/24.5e6 - 2.39) / ((1/210000 + 250/24.5e6) x 1046.25)
// = 8.8345 / 0.015658 = 564.2. GB50010-2010 10.1.17: gamma = (0.7 + 120/700)
// x 1.55 = 1.3507, M_cr = (1046.25 x 546.6 x 14.966e-6 + 1.3507 x 2.39) x
// 24.5e6 = (8.559 + 3.228) x 24.5e6 = 288.8 kN.m, below M_u = M = 387.5: the
// capacity's A_p stands.
TEST_F(Zun102, HandCheckedRectangleWithinTheBalancedDepth) {
    in.QK = 12.0f;
    run();
    const std::vector<std::string> expected = {
        " b= 300;h= 700mm,荷载gk=    10.0,qk=    12.0kN/m",
        " C40;Fpy=1320.MPa;ψ=0.75",
        " 一、梁跨中弯矩计算",
        " 按简支梁均布荷载计算跨中弯矩,计算跨度l0=  10.00m;恒载gk按输入值,应已含构件自重(不另计)",
        " 二、承载力设计",
        " ②受拉钢筋截面积：",
        // alpha_s and xi with the places A_p is redone from (0.2099 gave 546.7)
        " αs=M/(α1×Fc×b×h0^2)=      387.50×10^6/(1.00×19.1×   300× 600^2)=    0.18785",
        " ξ=1-√(1-2αs)=1-√(1-2×0.18785)=0.209875",
        " x= 125.93mm; αs= 0.18785; αs,max=ξb(1-0.5ξb)=0.2278; ξb= 0.262",
        " 按照《混凝土结构设计规范》式(6.2.10-2)",
        " Ap=ξ×α1×Fc×b×h0/Fpy=0.209875×1.00×19.1×  300× 600/1320.=  546.6mm^2",
        " 三、使用阶段抗裂验算",
        " 1)截面几何特性计算",
        " ①混凝土截面面积Ac",
        " Ac=B\"f×H\"f+B×(H-H\"f-Hf)+Bf×Hf=   0×   0+ 300× 700+   0×   0=  210000.mm^2",
        " y= 350.0; y\"= 350.0mm",
        " W=I/y=8.5750×10^9/  350.0=2.4500×10^7mm^3",
        " 注意:跨中预应力筋偏心距ep=300mm≠y-ap= 350.0-100= 250.0mm(预应力筋在距截面下边缘ap处,承载力按此位置计算),取ep=250.0mm计算",
        " 四、受弯承载力不小于开裂弯矩(GB50010-2010第10.1.17条)",
        " γ=(0.7+120/h)γm=(0.7+120/ 700)× 1.55=1.3507",
        " 按承载力Ap=  546.6mm^2:Mcr=  288.79kN·m,Mu=  387.50kN·m≥Mcr",
        " 满足Mu≥Mcr,取承载力所需Ap",
        " 注意:Mcr按估算的σpe=0.75σcon计算,Ap须按实际预应力损失在\"后张法PC梁板复核\"中复核Mu≥Mcr",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "承载要求Ap=547.,抗裂要求Ap,k=564.mm^2;σpe为估算,须按实际损失复核");
    const auto u9 = lines(9);
    for (const char* l : {
             "相对受压区高度$\\xi=1-\\sqrt{1-2\\alpha_s}=0.209875<\\xi_b=0.262$\\\\[9pt]",
             "$A_p=\\alpha_1\\xi f_cbh_0/f_{py}=1.00\\times0.209875\\times19.1\\times   300\\times 600/1320.=  "
             "546.6mm^2$\\\\[9pt]",
             "$\\sigma_{con}=\\psi f_{ptk}=0.75\\times1860.=1395.MPa$\\\\[9pt]",
             "$\\sigma_{pe}=0.75\\sigma_{con}=0.75\\times1395.= 1046.3MPa$\\\\[9pt]",
             "$A_{p,k}=\\frac{M_k/W-f_{tk}}{(\\frac{1}{A_c}+\\frac{e_p}{W})\\sigma_{pe}}=\\frac{  275.0\\times10^6/"
             "2.4500\\times10^{7}- 2.39}{(\\frac{1}{  210000.}+\\frac{ 250.0}{2.4500\\times10^{7}})\\times 1046.3}=   "
             "564.mm^2$\\\\[9pt]",
         })
        EXPECT_TRUE(hasLine(u9, l)) << l;
    EXPECT_EQ(u9.back(), "\\end{document}");
}

// The three ways of a top flange wider than the web, and its two verdicts.
// Mf = 19.1 x 600 x 100 x (720 - 50) = 767.82 kN m.
TEST_F(Zun102, FlangedSectionTypesAndVerdicts) {
    struct Case {
        const char* what;
        float gk, qk;          // over 8 m
        int32_t hfp;           // top flange thickness
        const char* status;
        std::vector<const char*> brief;   // lines that must be in the brief report
        bool crackChapter;
    };
    const Case cases[] = {
        // M = 400: alpha_s = 400e6 / (19.1 x 600 x 720^2) = 0.067, xi 0.070, Ap = 436.1
        {"first type", 20, 16, 100, "承载要求Ap=436.,抗裂要求Ap,k=410.mm^2;σpe为估算,须按实际损失复核",
         {" =1.00×19.1×   600× 100×( 720-0.5× 100)= 767.82kN·m", " 属于第一种类型T形梁，即截面翼缘就可承担给定的弯矩",
          " αs=M/(α1×Fc×b\"f×h0^2)=   400.00×10^6/(1.00×19.1×   600× 720^2)=0.06733",
          " Ap=ξ×α1×Fc×b\"f×h0/Fpy=0.069764×1.00×19.1×  600× 720/1320.=  436.1mm^2"},
         true},
        // M = 900: M2 = 511.88, alpha_s = 0.196, x = 158.6 <= 188.8, Ap = 1037.7
        {"second type", 15, 62, 100, "承载要求Ap=1038.,抗裂要求Ap,k=1010.mm^2;σpe为估算,须按实际损失复核",
         {" M>Mf属于第二种类型T形梁", " αs=(M-M2)/(α1×Fc×b×h0^2)=0.1960", " x=ξh0=[1-√(1-2αs)]h0=  158.6mm",
          " Ap=α1×Fc[b×x+(b\"f-b)h\"f]/Fpy= 1037.7mm^2"},
         true},
        // M = 1000: alpha_s = (1000 - 511.88)/1980.29 = 0.2465 past the
        // tendons' alpha_s,max 0.2278 (x = 207.3 > xi_b h0 = 188.8)
        {"past xi_b", 20, 66, 100, "ξ＞ξb=0.262; 须加大截面",
         {" αs=0.2465>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb", " ξ＞ξb=0.262; 须加大截面"}, false},
        // M = 1360: alpha_s = (1360 - 511.88) / 1980.29 = 0.428
        {"far past xi_b", 20, 96, 100, "ξ＞ξb=0.262; 须加大截面",
         {" αs=(M-M2)/(α1×Fc×b×h0^2)=0.4283", " ξ＞ξb=0.262; 须加大截面"}, false},
        // h'f = 85 is halved to 42 in Mf: 19.1 x 600 x 85 x 678 = 660.44 (not 659.96)
        {"odd flange", 20, 16, 85, "承载要求Ap=436.,抗裂要求Ap,k=416.mm^2;σpe为估算,须按实际损失复核",
         {" =1.00×19.1×   600×  85×( 720-0.5×  85)= 660.44kN·m"}, true},
        // a thick flange: Mf = 19.1 x 600 x 250 x (720 - 125) = 1704.68 takes
        // M = 1500 (q 187.5) in the first type, but alpha_s = 1500e6 / (19.1 x
        // 600 x 720^2) = 0.2525 gives xi = 1 - sqrt(0.4950) = 0.2964 > 0.262:
        // too small for the tendons alone (it went on to Ap = 1849.4)
        {"first type above xi_b", 75, 60, 250, "ξ＞ξb=0.262; 须加大截面",
         {" 属于第一种类型T形梁，即截面翼缘就可承担给定的弯矩", " αs=0.2525>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb",
          " ξ＞ξb=0.262; 须加大截面"},
         false},
    };
    for (const Case& c : cases) {
        reopen();
        tSection(c.gk, c.qk);
        in.IHFA = c.hfp;
        run();
        EXPECT_EQ(status(), c.status) << c.what;
        const auto u8 = lines(8);
        for (const char* l : c.brief) EXPECT_TRUE(hasLine(u8, l)) << c.what << ": " << l;
        EXPECT_EQ(hasLine(u8, " 三、使用阶段抗裂验算"), c.crackChapter) << c.what;
        const auto u9 = lines(9);
        ASSERT_FALSE(u9.empty());
        EXPECT_EQ(u9.back(), "\\end{document}") << c.what;
    }
}

// A top flange either side of the web's width on the T above, M = 200 (gk
// 10, qk 8 over 8 m): as wide as the web (or none) it is the web's
// rectangle, alpha_s = 200e6 / (19.1 x 200 x 720^2) = 0.1010, A_p = 222.3;
// wider, the flange's (250: Mf = 19.1 x 250 x 100 x 670 = 319.9 takes M,
// A_p 219.7); narrower, the T it is (150: Mf = 191.96 < M, M2 = 19.1 x (150
// - 200) x 100 x 670 = -63.99, alpha_s = 263.99e6 / 1.98029e9 = 0.1333, x =
// 103.4, A_p = 19.1 x (200 x 103.4 - 50 x 100) / 1320 = 226.9, where the
// web's rectangle credited concrete not there and gave 222.3). The crack
// chapter counts the flange in every case.
TEST_F(Zun102, TopFlangeEitherSideOfTheWebWidth) {
    struct Case {
        int32_t bfp;
        const char* area;        // the brief's capacity A_p line
        const char* sheetKind;   // the sheet's line naming the section worked
        bool narrow;             // the brief says the T of a narrow flange
    } cases[] = {
        {0, " Ap=ξ×α1×Fc×b×h0/Fpy=0.106686×1.00×19.1×  200× 720/1320.=  222.3mm^2", "宽度为$b$的矩形梁\\\\[9pt]", false},
        {200, " Ap=ξ×α1×Fc×b×h0/Fpy=0.106686×1.00×19.1×  200× 720/1320.=  222.3mm^2", "宽度为$b$的矩形梁\\\\[9pt]", false},
        {150, " Ap=α1×Fc[b×x+(b\"f-b)h\"f]/Fpy=  226.9mm^2", "$M>M_f$属于第二种类型T形梁\\\\[9pt]", true},
        // 199: Mf = 254.7 takes M, x = 77.2 within the flange 199 wide
        {199, " Ap=ξ×α1×Fc×b\"f×h0/Fpy=0.107255×1.00×19.1×  199× 720/1320.=  222.4mm^2",
         "$M\\leq M_f$属于第一种类型T形梁，按宽度为$b\"_f$的矩形梁计算\\\\[9pt]", true},
        {250, " Ap=ξ×α1×Fc×b\"f×h0/Fpy=0.084354×1.00×19.1×  250× 720/1320.=  219.7mm^2",
         "$M\\leq M_f$属于第一种类型T形梁，按宽度为$b\"_f$的矩形梁计算\\\\[9pt]", false},
    };
    for (const Case& c : cases) {
        reopen();
        tSection(10, 8);
        in.IBB = c.bfp;
        in.IHFA = c.bfp > 0 ? 100 : 0;
        run();
        const auto u8 = lines(8);
        const auto u9 = lines(9);
        EXPECT_TRUE(hasLine(u8, c.area)) << c.bfp;
        EXPECT_TRUE(hasLine(u9, c.sheetKind)) << c.bfp;
        EXPECT_EQ(hasLine(u8, " ①判别类型："), c.bfp > 0 && c.bfp != 200) << c.bfp;
        const bool narrow = std::any_of(u8.begin(), u8.end(), [](const std::string& l) {
            return l.starts_with(" 顶部翼缘b\"f=") && l.ends_with("按T形截面计算(受压区伸入腹板时扣除翼缘两侧缺少的部分)");
        });
        EXPECT_EQ(narrow, c.narrow) << c.bfp;
        if (c.bfp == 150) {
            EXPECT_TRUE(hasLine(u8, " Ac=B\"f×H\"f+B×(H-H\"f-Hf)+Bf×Hf= 150× 100+ 200× 700+   0×   0=  155000.mm^2"));
            EXPECT_TRUE(hasLine(u8, " x=ξh0=[1-√(1-2αs)]h0=  103.4mm"));
        }
    }
}

// A T beam with a web as wide as its flange or wider: the web 800 and 1500
// under the flange 600 x 100 (M 828): the T needs 942.1 and 941.9 where the web's rectangle gave 922.2
// and 897.0, falling as the web grew; at b 599 (a flange 1 mm wider) it is
// 942.2, as at b 600.
TEST_F(Zun102, NarrowTopFlangeAreaAcrossTheWebWidth) {
    struct Case {
        int32_t b;
        const char* area;
    } cases[] = {{599, "  942.2mm^2"}, {600, "  942.2mm^2"}, {601, "  942.2mm^2"}, {800, "  942.1mm^2"},
                 {1500, "  941.9mm^2"}};
    for (const Case& c : cases) {
        reopen();
        tSection(45, 30);
        in.IB = c.b;
        run();
        const auto u8 = lines(8);
        lines(9);
        const bool found = std::any_of(u8.begin(), u8.end(), [&](const std::string& l) {
            return l.starts_with(" Ap=") && l.ends_with(c.area);
        });
        EXPECT_TRUE(found) << c.b;
    }
}

// A top flange as deep as h0 or deeper holds the whole compression zone: the
// flange's rectangle is worked without the type test, whose Mf took a
// negative lever arm (h 120, a_p 80: h0 40, h'f 100 printed "Mf = -11.46
// kN·m" before its verdict). h 181 leaves h0 101 > h'f and the test.
TEST_F(Zun102, FlangeDeeperThanTheEffectiveDepth) {
    struct Case {
        int32_t h;
        bool typeTest;
    } cases[] = {{120, false}, {180, false}, {181, true}};
    for (const Case& c : cases) {
        reopen();
        tSection(1, 1);
        in.IH = c.h;
        in.XL = in.XLENG = 2.0f;
        run();
        const auto u8 = lines(8);
        lines(9);
        EXPECT_EQ(hasLine(u8, " ①判别类型："), c.typeTest) << c.h;
        const std::string within = std::string(" h\"f=100mm≥h0=") + std::to_string(c.h - 80) +
                                   "mm,受压区在翼缘内,按宽度为b\"f的矩形梁计算";
        EXPECT_EQ(hasLine(u8, within), !c.typeTest) << c.h;
        // no negative moment in the capacity chapter (the tendon's e_p may
        // be negative: a_p 80 lies above the centroid of so shallow a T)
        for (const std::string& l : u8) {
            if (l == " 三、使用阶段抗裂验算") break;
            EXPECT_EQ(l.find("= -"), std::string::npos) << c.h << ": " << l;
        }
    }
}

// alpha_s against the tendons' own alpha_s,max = xi_b (1 - 0.5 xi_b) =
// 0.2278 on the 200 x 800 web (h0 720, 19.1 x 200 x 720^2 = 1.98029e10):
// past it xi passes xi_b and the design ends without the root (the bars'
// 0.41 let alpha_s 0.40 take the root to xi 0.556 first). Over 8 m with gk
// 20: qk 20.2 gives M 450.4, alpha_s 0.2274, xi 0.2617 < 0.262, an area;
// qk 20.4 gives M 452.8, alpha_s 0.2287: too small. M 1000 (qk 36, 10 m)
// and 794.81 (qk 35, 9 m) give 0.5050 and 0.4014.
TEST_F(Zun102, RectangleNearAlphaSMax) {
    struct Case {
        float qk, l0;
        const char* brief;   // the brief line on alpha_s,max, or the x line
        const char* sheet;   // the sheet's line of it
        bool tooSmall;
    };
    const Case cases[] = {
        {36, 10, " αs=0.5050>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb",
         "$\\alpha_s=0.5050>\\alpha_{s,max}=\\xi_b(1-0.5\\xi_b)=0.2278$\\\\[9pt]", true},
        {35, 9, " αs=0.4014>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb",
         "$\\alpha_s=0.4014>\\alpha_{s,max}=\\xi_b(1-0.5\\xi_b)=0.2278$\\\\[9pt]", true},
        {20.4f, 8, " αs=0.2287>αs,max=ξb(1-0.5ξb)=0.2278; ξ>ξb",
         "$\\alpha_s=0.2287>\\alpha_{s,max}=\\xi_b(1-0.5\\xi_b)=0.2278$\\\\[9pt]", true},
        {20.2f, 8, " x= 188.41mm; αs= 0.22744; αs,max=ξb(1-0.5ξb)=0.2278; ξb= 0.262",
         "相对受压区高度$\\xi=1-\\sqrt{1-2\\alpha_s}=0.26168<\\xi_b=0.262$\\\\[9pt]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qk);
        reopen();
        tSection(20, c.qk);
        in.XL = in.XLENG = c.l0;
        in.IBB = in.IHFA = 0;
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(hasLine(u8, c.brief)) << c.brief;
        const auto u9 = lines(9);
        EXPECT_TRUE(hasLine(u9, c.sheet)) << c.sheet;
        EXPECT_EQ(u9.back(), "\\end{document}");
        if (c.tooSmall) {
            EXPECT_EQ(u8.back(), " ξ＞ξb=0.262; 须加大截面");
            EXPECT_TRUE(hasLine(u9, "$\\xi>\\xi_b$,\\ 须加大截面\\\\[9pt]"));
            EXPECT_EQ(status(), "ξ＞ξb=0.262; 须加大截面");
        } else {
            EXPECT_TRUE(status().starts_with("承载要求Ap=")) << status();
        }
    }
}

// Crack resistance of the gross section: the T and I sections of the
// design examples with Mk = 600 (gk 45, qk 30 over 8 m). The tendon is
// where the capacity puts it, e_p = y - a_p to 0.1 mm (390.0 and 530.108 -
// 80 = 450.1 for the e_p 300 typed): Ap,k = (600/26.567 - 2.39) / ((1/200000
// + 390.0/26.567e6) x 1046.25) = 980.7 and (600/58.932 - 2.39) / ((1/278000
// + 450.1/58.932e6) x 1046.25) = 662.8. W divides by y with the places it
// needs (530.108), and I with the digits the quotient needs (1.2487e10 /
// 470.0 gave 2.6568e7 beside the 2.6567e7 printed).
TEST_F(Zun102, CrackResistanceArea) {
    struct Case {
        const char* what;
        int32_t IH, IBB, IHFA, IBF, IHF;
        std::vector<const char*> brief;
        const char* sheetArea;   // the sheet's Ap,k line
    };
    const Case cases[] = {
        // h_b 700, Ac 200000, y 470.0, I 1.2487e10, W 26.57e6, Ap,k 1185
        {"T", 800, 600, 100, 0, 0,
         {" Ac=B\"f×H\"f+B×(H-H\"f-Hf)+Bf×Hf= 600× 100+ 200× 700+   0×   0=  200000.mm^2",
          " y= 470.0; y\"= 330.0mm", " W=I/y=1.24867×10^10/  470.0=2.6567×10^7mm^3"},
         "$A_{p,k}=\\frac{M_k/W-f_{tk}}{(\\frac{1}{A_c}+\\frac{e_p}{W})\\sigma_{pe}}=\\frac{  600.0\\times10^6/"
         "2.6567\\times10^{7}- 2.39}{(\\frac{1}{  200000.}+\\frac{ 390.0}{2.6567\\times10^{7}})\\times 1046.3}=   "
         "981.mm^2$\\\\[9pt]"},
        // h_b 730, Ac 278000, y 530.1, I 3.1240e10, W 58.93e6, Ap,k 857
        {"I", 1000, 600, 120, 400, 150,
         {" Ac=B\"f×H\"f+B×(H-H\"f-Hf)+Bf×Hf= 600× 120+ 200× 730+ 400× 150=  278000.mm^2",
          " y= 530.1; y\"= 469.9mm", " W=I/y=3.12401×10^10/  530.108=5.8932×10^7mm^3"},
         "$A_{p,k}=\\frac{M_k/W-f_{tk}}{(\\frac{1}{A_c}+\\frac{e_p}{W})\\sigma_{pe}}=\\frac{  600.0\\times10^6/"
         "5.8932\\times10^{7}- 2.39}{(\\frac{1}{  278000.}+\\frac{ 450.1}{5.8932\\times10^{7}})\\times 1046.3}=   "
         "663.mm^2$\\\\[9pt]"},
    };
    for (const Case& c : cases) {
        reopen();
        tSection(45, 30);
        in.IH = c.IH;
        in.IBB = c.IBB;
        in.IHFA = c.IHFA;
        in.IBF = c.IBF;
        in.IHF = c.IHF;
        run();
        const auto u8 = lines(8);
        for (const char* l : c.brief) EXPECT_TRUE(hasLine(u8, l)) << c.what << ": " << l;
        // the plain report goes on from W to the tendon's position taken and
        // the cracking moment (10.1.17), which the capacity's A_p meets here
        // at the estimated sigma_pe
        const auto w = std::find_if(u8.begin(), u8.end(), [](const std::string& l) { return l.starts_with(" W=I/y="); });
        ASSERT_NE(w, u8.end()) << c.what;
        EXPECT_TRUE((w + 1)->starts_with(" 注意:跨中预应力筋偏心距ep=300mm≠y-ap=")) << c.what;
        EXPECT_EQ(*(w + 2), " 四、受弯承载力不小于开裂弯矩(GB50010-2010第10.1.17条)") << c.what;
        EXPECT_EQ(*(u8.end() - 2), " 满足Mu≥Mcr,取承载力所需Ap") << c.what;
        EXPECT_EQ(u8.back(), " 注意:Mcr按估算的σpe=0.75σcon计算,Ap须按实际预应力损失在\"后张法PC梁板复核\"中复核Mu≥Mcr")
            << c.what;
        const auto u9 = lines(9);
        EXPECT_TRUE(hasLine(u9, c.sheetArea)) << c.what;
    }
    // the I section's web term uses hf + h_b/2 = 515
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, "$=\\frac{ 600\\times 120\\times 940+ 200\\times 730\\times 515+ 400\\times 150\\times  "
                            "75}{   278000.}$\\\\[9pt]"));
}

// A small Mk leaves Mk / W at or below ftk: the crack control asks no
// tendon, and the screen and the sheet say so where they showed a negative
// area ("抗裂要求Ap,k=-144.mm^2"); the sheet prints the comparison, not the
// area. Over 5 m on the 300 x 700 rectangle (W 24.5e6, e_p held at y - a_p
// = 250) Mk / W = ftk at Mk = 58.56 kN m, qk 18.74: qk 19 gives (59.375/24.5
// - 2.39) / ((1/210000 + 250/24.5e6) x 1046.25) = 2.1 (2.2 from the 59.4
// printed, whole mm^2 alike), qk 18.7 58.4375/24.5 = 2.385 <= 2.390 (58.4 would
// give 2.384) and qk 1 3.125/24.5 = 0.13 <= 2.39.
TEST_F(Zun102, SmallMomentNeedsNoCrackArea) {
    struct Case {
        float qk;
        const char* crack;   // the result line's crack part
        bool none;
        const char* sheet;   // the sheet's line of A_p,k or of the comparison
    } cases[] = {
        {19.0f, ",抗裂要求Ap,k=2.mm^2;", false,
         R"($A_{p,k}=\frac{M_k/W-f_{tk}}{(\frac{1}{A_c}+\frac{e_p}{W})\sigma_{pe}}=\frac{   59.4\times10^6/2.4500)"
         R"(\times10^{7}- 2.39}{(\frac{1}{  210000.}+\frac{ 250.0}{2.4500\times10^{7}})\times 1046.3}=     2.mm^2$\\[9pt])"},
        {18.7f, ",抗裂不需配预应力筋;", true,
         R"($M_k/W=\frac{   58.44\times10^6}{2.4500\times10^{7}}= 2.385\leq f_{tk}= 2.390$，抗裂不需配预应力筋\\[9pt])"},
        {1.0f, ",抗裂不需配预应力筋;", true,
         R"($M_k/W=\frac{    3.1\times10^6}{2.4500\times10^{7}}= 0.13\leq f_{tk}= 2.39$，抗裂不需配预应力筋\\[9pt])"}};
    for (const Case& c : cases) {
        reopen();
        in.GK = 0.0f;
        in.QK = c.qk;
        in.XL = in.XLENG = 5.0f;
        run();
        lines(8);
        const std::string st = status();
        EXPECT_NE(st.find(c.crack), std::string::npos) << c.qk << ": " << st;
        EXPECT_TRUE(st.ends_with(";σpe为估算,须按实际损失复核")) << st;
        const auto sheet = lines(9);
        EXPECT_TRUE(hasLine(sheet, c.sheet)) << c.qk;
        // no area where none is needed, and no negative one
        for (const std::string& l : sheet) {
            if (c.none) {
                EXPECT_FALSE(l.starts_with(R"($A_{p,k}=)")) << c.qk << ": " << l;
            }
        }
    }
}

// The tendon at mid-span stands a_p above the bottom face, where the
// capacity puts it: e_p is y - a_p (350 - 100 = 250 in the 300 x 700
// rectangle) whatever is typed, so that the crack chapter and M_cr see the
// capacity's tendon. Any other e_p, below it, past it or past the bottom face
// (e_p >= y), is taken as 250 and both reports say so. Ap,k by hand:
// (275/24.50 - 2.39) / ((1/210000 + 250/24.50e6) x 1046.25) = 564 (653 at
// the 200 typed, which it took before).
TEST_F(Zun102, TendonEccentricityHeldToTheTendonsDepth) {
    struct Case {
        int32_t ep;
        bool held;
        const char* crack;
    } cases[] = {{200, true, "Ap,k=564.mm^2"}, {249, true, "Ap,k=564.mm^2"}, {250, false, "Ap,k=564.mm^2"},
                 {251, true, "Ap,k=564.mm^2"}, {350, true, "Ap,k=564.mm^2"}, {625, true, "Ap,k=564.mm^2"}};
    in.QK = 12.0f;   // the hand-checked rectangle above
    for (const Case& c : cases) {
        reopen();
        in.IEP = c.ep;
        run();
        EXPECT_NE(status().find(std::string("抗裂要求") + c.crack), std::string::npos) << c.ep << ": " << status();
        const auto u8 = lines(8);
        const auto note = std::find_if(u8.begin(), u8.end(), [](const std::string& l) {
            return l.starts_with(" 注意:跨中预应力筋偏心距ep=");
        });
        EXPECT_EQ(note != u8.end(), c.held) << c.ep;
        const auto u9 = lines(9);
        const auto sheetNote = std::find_if(u9.begin(), u9.end(), [](const std::string& l) {
            return l.starts_with("注意：跨中预应力筋偏心距$e_p=");
        });
        EXPECT_EQ(sheetNote != u9.end(), c.held) << c.ep;
        if (c.held && note != u8.end()) { EXPECT_TRUE(note->ends_with(",取ep=250.0mm计算")) << *note; }
    }
}

// Grades and steel codes: alpha_1, beta_1 and alpha_s,max by grade, fpy and
// fptk of the strand codes; the echo names the steel and the class its code
// stands for.
TEST_F(Zun102, MaterialsByGradeAndSteelCode) {
    struct Case {
        int32_t ICS, JSS;
        const char* grade;    // brief line 2
        const char* xib;      // start of the sheet's xi_b values
        const char* scon;     // sheet sigma_con line
        const char* asmax;    // the tendons' alpha_s,max = xi_b (1 - 0.5 xi_b) in the brief
        const char* steel;    // the sheet's tendons: the kind chosen and its f_ptk
    };
    const Case cases[] = {
        {50, 1860, " C50;Fpy=1320.MPa;ψ=0.75", "=\\frac{0.80\\times0.0033}", "1860.=1395.", "0.2278",
         "预应力筋：消除应力钢丝1860级,\\ $f_{ptk}=1860N/mm^2$,\\ $f_{py}=1320.N/mm^2$"},
        {65, 1866, " C65;Fpy=1320.MPa;ψ=0.75", "=\\frac{0.77\\times0.0033}", "1860.=1395.", "0.2205",
         "预应力筋：钢绞线1860级,\\ $f_{ptk}=1860N/mm^2$,\\ $f_{py}=1320.N/mm^2$"},
        {80, 1577, " C80;Fpy=1110.MPa;ψ=0.75", "=\\frac{0.74\\times0.0033}", "1570.=1177.5", "0.2347",
         "预应力筋：钢绞线1570级,\\ $f_{ptk}=1570N/mm^2$,\\ $f_{py}=1110.N/mm^2$"},
    };
    for (const Case& c : cases) {
        reopen();
        in.ICS = c.ICS;
        in.JSS = c.JSS;
        in.QK = 12.0f;   // M = 387.5 kN m: xi within xi_b, so the sheet goes on to sigma_con
        run();
        const auto u8 = lines(8);
        ASSERT_GE(u8.size(), 8u);
        EXPECT_EQ(u8[1], c.grade);
        bool asmaxFound = false;
        for (const auto& l : u8)
            if (l.find(std::string("; αs,max=ξb(1-0.5ξb)=") + c.asmax) != std::string::npos) asmaxFound = true;
        EXPECT_TRUE(asmaxFound) << c.ICS;
        const std::string u9 = report(9);
        EXPECT_NE(u9.find(c.xib), std::string::npos) << c.ICS;
        EXPECT_NE(u9.find(c.scon), std::string::npos) << c.ICS;
        EXPECT_NE(u9.find(c.steel), std::string::npos) << c.JSS;
        // no design-basis error line for any of them
        EXPECT_EQ(u9.find("JSS="), std::string::npos) << c.JSS;
    }
}

// The moments take the span l_0, not the tendon's length l, and say so: with
// l_0 8 and l 10, M = 103.5 x 8^2/8 = 828.0 (a checker taking the l the
// formula named got 1293.8).
TEST_F(Zun102, SheetMomentsTakeTheSpan) {
    tSection(45, 30);
    in.XLENG = 10.0f;
    run();
    const auto u9 = lines(9);
    const std::string spans = lineWith(u9, "受弯构件计算长度$l_0=");
    const double l0 = redoNumbers(spans, "l_0=").at(0), l = redoNumbers(spans, "l=").at(0);
    EXPECT_EQ(l0, 8.0);
    EXPECT_EQ(l, 10.0);
    const std::string m = lineWith(u9, "梁跨中弯矩设计值$M=");
    EXPECT_NE(m.find(R"($M=\frac{1}{8}ql_0^2=)"), std::string::npos) << m;
    const auto a = redoNumbers(m, "ql_0^2=");   // 1, 8, q, l_0, 2, M
    EXPECT_EQ(a.at(3), l0);
    expectRedone(a.at(2) * a.at(3) * a.at(3) / 8.0, a.at(5), 0.01, m);
    const std::string mk = lineWith(u9, "荷载标准组合跨中弯矩$M_k=");
    EXPECT_NE(mk.find(R"((g_k+q_k)l_0^2=)"), std::string::npos) << mk;
    const auto k = redoNumbers(mk, "l_0^2=");   // 1, 8, g_k, q_k, l_0, 2, M_k
    EXPECT_EQ(k.at(4), l0);
    expectRedone((k.at(2) + k.at(3)) * k.at(4) * k.at(4) / 8.0, k.at(6), 0.01, mk);
}

// The second type of T beam: h_0 = h - a_p, xi_b and x <= xi_b h0 printed,
// and the area named A_p with f_py (it named A_s and f_y), each redone.
TEST_F(Zun102, SheetSecondTypeRedoneFromItsLines) {
    tSection(45, 30);
    run();
    const auto u9 = lines(9);
    const auto h0 = redoNumbers(lineWith(u9, "$h_0=h-a_p="), "a_p=");   // h, a_p, h0
    EXPECT_EQ(h0.at(0) - h0.at(1), h0.at(2));
    const std::string xib = lineWith(u9, R"($\xi_b=\frac{\beta_1\varepsilon_{cu}})");
    const auto x = redoNumbers(xib, "}=");   // beta1, 0.0033, 0.0033, f_py, E_p, xi_b
    const double fpy = redoNumbers(lineWith(u9, "预应力筋："), "f_{py}=").at(0);
    EXPECT_EQ(x.at(3), fpy);
    expectRedone(x.at(0) * 0.0033 / (0.0033 + x.at(3) / x.at(4)), x.at(5), 0.0005, xib);
    const std::string limit = lineWith(u9, R"($x\leq\xi_bh_0=)");
    const auto lim = redoNumbers(limit, "h_0=");   // xi_b, h0, xi_b h0
    EXPECT_EQ(lim.at(1), h0.at(2));
    expectRedone(lim.at(0) * lim.at(1), lim.at(2), 0.05 + 0.0005 * lim.at(1), limit);
    EXPECT_TRUE(hasLine(u9, R"($A_p=\frac{\alpha_1f_c[bx+(b^,_f-b)h^,_f]}{f_{py}}$\\[9pt])"));
    const std::string ap = lineWith(u9, R"(\indent$=\frac{1.00\times19.1\times[)");
    const auto a = redoNumbers(ap, R"(\indent$=\frac{)");   // alpha1, f_c, b, x, b'f, b, h'f, f_py, A_p
    ASSERT_EQ(a.size(), 9u) << ap;
    EXPECT_EQ(a[7], fpy);
    expectRedone(a[0] * a[1] * (a[2] * a[3] + (a[4] - a[5]) * a[6]) / a[7], a[8], 0.1, ap);
    EXPECT_TRUE(hasLine(lines(8), " Ap=α1×Fc[b×x+(b\"f-b)h\"f]/Fpy=  943.3mm^2"));
}

// A_p,k of the crack chapter redone from its line, with A_c named as printed.
TEST_F(Zun102, SheetCrackAreaRedoneFromItsLine) {
    tSection(45, 30);
    run();
    const auto u9 = lines(9);
    const std::string line = lineWith(u9, "$A_{p,k}=");
    EXPECT_NE(line.find(R"((\frac{1}{A_c}+\frac{e_p}{W}))"), std::string::npos) << line;
    const auto n = redoNumbers(line, R"(\sigma_{pe}}=)");   // M_k, W, f_tk, 1, A_c, e_p, W, sigma_pe, A_p,k
    ASSERT_EQ(n.size(), 9u) << line;
    const double ftk = 2.39;   // C40, GB50010 表 4.1.3-2
    EXPECT_EQ(n[2], ftk);
    expectRedone((n[0] / n[1] - n[2]) / ((1.0 / n[4] + n[5] / n[6]) * n[7]), n[8], 1.0, line);
}

// The tendons are named as the kind chosen from the list, with its f_ptk
// (f_pyk too for a threaded bar), and the sigma_con line takes that f_ptk
// (every kind read "预应力钢绞线$f_{pyk}=" and the code, 1866 for a 1860
// strand).
TEST_F(Zun102, SheetTendonsNamedByTheirKind) {
    struct Case { int32_t JSS; const char* named; };
    const Case cases[] = {
        {1470, R"(消除应力钢丝1470级,\ $f_{ptk}=1470N/mm^2$)"},
        {1860, R"(消除应力钢丝1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1577, R"(钢绞线1570级,\ $f_{ptk}=1570N/mm^2$)"},
        {1866, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1960, R"(钢绞线1960级,\ $f_{ptk}=1960N/mm^2$)"},
        {980, R"(预应力螺纹钢筋980级,\ $f_{ptk}=980N/mm^2,\ f_{pyk}=785N/mm^2$)"},
        {1230, R"(预应力螺纹钢筋1230级,\ $f_{ptk}=1230N/mm^2,\ f_{pyk}=1080N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        tSection(45, 10);   // a moment the tendons carry: the sheet goes on to sigma_con
        in.JSS = c.JSS;
        in.PSI = 0.6f;
        run();
        expectTendonsNamed(lines(9), c.named);
    }
}

// GB50010-2010 10.1.17: the design gives at least the A_p whose capacity
// reaches its cracking moment. The T section over 8 m under gk 8, qk 4: M
// = 16.4 x 64/8 = 131.2 kN.m, first type, A_p = 139.6 for M. On the gross
// section (A_c 200000, y 470, W 26.567e6) the tendon is where the capacity
// puts it, a_p 80 above the bottom, e_p = 470 - 80 = 390 (the e_p 300 typed
// gave M_cr a second tendon and designed 167.0). With sigma_pe 1046.25 and
// gamma = (0.7 + 120/800) x 1.50 = 1.275 (Table 7.2.4, flange in
// compression): M_cr(139.6) = (1046.25 x 139.6 x 19.680e-6 + 1.275 x 2.39)
// x 26.567e6 = 157.3 > 131.2. The least A_p with 1320 A (720 - 1320 A/(2 x
// 19.1 x 600)) = (0.020590 A + 3.04725) x 26.567e6 solves 76.021 A^2 -
// 403440 A + 80.956e6 = 0: A = 208.9 mm2 (M_u = M_cr = 195.2 kN.m).
TEST_F(Zun102, CrackingMomentRaisesTheArea) {
    tSection(8, 4);
    run();
    const auto u8 = lines(8), u9 = lines(9);
    for (const char* l : {" Ap=ξ×α1×Fc×b\"f×h0/Fpy=0.0223337×1.00×19.1×  600× 720/1320.=  139.6mm^2",
                          " γ=(0.7+120/h)γm=(0.7+120/ 800)× 1.50=1.2750",
                          " 按承载力Ap=  139.6mm^2:Mcr=  157.32kN·m,Mu=  131.20kN·m<Mcr",
                          " 满足Mu≥Mcr的最小Ap=  208.9mm^2:Mcr=  195.24kN·m,Mu=  195.24kN·m≥Mcr",
                          " 取Ap=  208.9mm^2(>承载力所需  139.6mm^2)"})
        EXPECT_TRUE(hasLine(u8, l)) << l;
    EXPECT_EQ(status(), "承载要求Ap=209.(Mu≥Mcr),抗裂要求Ap,k=59.mm^2;σpe为估算,须按实际损失复核");
    // sigma_pe is the estimate 0.75 sigma_con, not what the losses leave:
    // both reports say the area meets 10.1.17 at it only
    EXPECT_EQ(u8.back(), " 注意:Mcr按估算的σpe=0.75σcon计算,Ap须按实际预应力损失在\"后张法PC梁板复核\"中复核Mu≥Mcr");
    EXPECT_TRUE(hasLine(u9, R"(注意：$M_{cr}$按估算的$\sigma_{pe}=0.75\sigma_{con}$计算，$A_p$须按实际预应力损失在“后张法PC梁板复核”中复核$M_u\geq M_{cr}$\\[9pt])"));
    // the sheet's M_cr of the least A_p redoes from its line
    const std::string mcr = lineWith(u9, R"(满足$M_u\geq M_{cr}$的最小$A_p=)");
    const auto n = redoNumbers(mcr, R"(M_{cr}=[)");   // sigma_pe, A_p, 1, A_c, e_p, W, gamma, f_tk, W, M_cr
    ASSERT_EQ(n.size(), 10u) << mcr;
    expectRedone((n[0] * n[1] * (1.0 / n[3] + n[4] / n[5]) + n[6] * n[7]) * n[8] / 1.0e6, n[9], 0.01, mcr);
    EXPECT_TRUE(hasLine(u9, R"(取$A_p=  208.9mm^2$（大于承载力所需$  139.6mm^2$）\\[9pt])"));
    EXPECT_NE(mcr.find(R"($A_p=  208.92mm^2$)"), std::string::npos) << mcr;
    // and so does its capacity, x = 1320 x 208.92/(19.1 x 600) = 24.06
    const std::string mu = lineWith(u9, R"(M_u=f_{py}A_p(h_0-x/2)=1320.\times  208.92)");
    const auto m = redoNumbers(mu, R"(M_u=f_{py}A_p(h_0-x/2)=)");   // f_py, A_p, h0, x, 2, M_u
    ASSERT_EQ(m.size(), 6u) << mu;
    EXPECT_NEAR(m[3], 24.06, 0.005);
    expectRedone(m[0] * m[1] * (m[2] - m[3] / m[4]) / 1.0e6, m[5], 0.01, mu);
}

// A top flange as wide as the web is the rectangle, gamma_m 1.55 of Table
// 7.2.4 (it took the T's 1.50 and designed 440.6, 3.5 % short): 600 x 800,
// b'f 600, h'f 100, a_p 80, C40, the 1860 wire, psi 0.75, l0 = l = 8 m, gk
// 5, qk 3, e_p 300 taken as y - a_p = 320. By hand: sigma_pe = 0.75 x 0.75
// x 1860 = 1046.25, A_c = 480000, W = 600 x 800^2/6 = 64.0e6, gamma = (0.7 +
// 120/800) x 1.55 = 1.3175: M_cr = 1046.25 A (133.33 + 320) + 1.3175 x 2.39
// x 64e6 = 474300 A + 201.52e6; M_u = 1320 A (720 - 1320 A/(2 x 19.1 x
// 600)) = 950400 A - 76.021 A^2; they meet at A = 456.6 mm2 (418.07 kN.m),
// the area of the same beam typed without a flange.
TEST_F(Zun102, TopFlangeAsWideAsTheWebIsTheRectangle) {
    for (int32_t bfp : {0, 600}) {
        reopen();
        in.IB = bfp > 0 ? bfp : 600;
        in.IH = 800;
        in.IBB = bfp;
        in.IHFA = bfp > 0 ? 100 : 0;
        in.IAP = 80;
        in.XL = in.XLENG = 8.0f;
        in.GK = 5.0f;
        in.QK = 3.0f;
        run();
        const auto u8 = lines(8);
        lines(9);
        for (const char* l : {" γ=(0.7+120/h)γm=(0.7+120/ 800)× 1.55=1.3175",
                              " 满足Mu≥Mcr的最小Ap=  456.6mm^2:Mcr=  418.07kN·m,Mu=  418.07kN·m≥Mcr"})
            EXPECT_TRUE(hasLine(u8, l)) << bfp << ": " << l;
        EXPECT_EQ(status(), "承载要求Ap=457.(Mu≥Mcr),抗裂不需配预应力筋;σpe为估算,须按实际损失复核") << bfp;
    }
}

// The dead load swept (qk 4, 8 m): the design area never falls as the load
// grows, and where M_cr governs the area's capacity meets it.
TEST_F(Zun102, DesignAreaSweptAcrossTheCrackingMoment) {
    double last = 0.0;
    bool raised = false, plain = false;
    for (float gk = 2.0f; gk <= 40.0f; gk += 2.0f) {
        SCOPED_TRACE(gk);
        reopen();
        tSection(gk, 4);
        run();
        const auto u8 = lines(8);
        lines(9);
        const std::string st = status();
        ASSERT_TRUE(st.starts_with("承载要求Ap=")) << st;
        const double area = std::stod(st.substr(std::string("承载要求Ap=").size()));
        EXPECT_GE(area, last - 0.5);
        last = area;
        const bool byCracking = st.find("(Mu≥Mcr)") != std::string::npos;
        raised = raised || byCracking;
        plain = plain || !byCracking;
        EXPECT_EQ(hasLine(u8, " 满足Mu≥Mcr,取承载力所需Ap"), !byCracking);
    }
    EXPECT_TRUE(raised && plain);
}

// The e_p typed swept over 200...500 on the beam above: M_u and M_cr take
// one tendon, a_p above the bottom face, so the design no longer follows
// the typed e_p (it gave 140, 150, 167, 188, 203, 209, 209).
TEST_F(Zun102, DesignAreaIndependentOfTheTypedEccentricity) {
    for (int32_t ep = 200; ep <= 500; ep += 50) {
        reopen();
        tSection(8, 4);
        in.IEP = ep;
        run();
        lines(8);
        lines(9);
        EXPECT_EQ(status(), "承载要求Ap=209.(Mu≥Mcr),抗裂要求Ap,k=59.mm^2;σpe为估算,须按实际损失复核") << ep;
    }
}

// e_p is y - a_p as worked out, to the 0.1 mm the sheet prints it with (it
// was floored to the whole mm: "y-ap=291.6mm ... 取ep=291mm"). The web 1500
// under the flange 600 x 100 (h 800, a_p 80, M 828, Mk 600): A_c = 600 x 100
// + 1500 x 700 = 1110000, y = (60000 x 750 + 1050000 x 350)/1110000 =
// 371.622, e_p = 291.6; I = 600 x 100^3/12 + 1500 x 700^3/12 + 60000 x
// 378.378^2 + 1050000 x 21.622^2 = 5.20061e10, W = 1.39944e8; sigma_pe =
// 1046.25, gamma = 0.85 x 1.5 = 1.275. A_p,k = (600e6/1.39944e8 - 2.39) /
// ((1/1110000 + 291.6/1.39944e8) x 1046.25) = 607.6 (608.5 at 291). M_cr of
// the capacity's A_p 941.92 = (1046.25 x 941.92 x 2.98436e-6 + 3.04725) x
// 1.39944e8 = 838.05 kN m (837.46 at 291); the least A_p whose capacity (the
// T of 6.2.11 with b'f - b = -900) meets M_cr is 968.65 (967.03 at 291).
TEST_F(Zun102, TendonEccentricityToATenthOfAMillimetre) {
    tSection(45, 30);
    in.IB = 1500;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    for (const char* l : {" y= 371.6; y\"= 428.4mm",
                          " 注意:跨中预应力筋偏心距ep=300mm≠y-ap= 371.6-80= 291.6mm(预应力筋在距截面下边缘ap处,"
                          "承载力按此位置计算),取ep=291.6mm计算",
                          " 按承载力Ap=  941.9mm^2:Mcr=  838.05kN·m,Mu=  828.00kN·m<Mcr",
                          " 满足Mu≥Mcr的最小Ap=  968.7mm^2:Mcr=  849.74kN·m,Mu=  849.74kN·m≥Mcr"})
        EXPECT_TRUE(hasLine(u8, l)) << l;
    EXPECT_EQ(status(), "承载要求Ap=969.(Mu≥Mcr),抗裂要求Ap,k=608.mm^2;σpe为估算,须按实际损失复核");
    // both chapters substitute the e_p the note takes
    const std::string apk = lineWith(u9, "$A_{p,k}=");
    EXPECT_NE(apk.find(R"(+\frac{ 291.6}{1.3994\times10^{8}})"), std::string::npos) << apk;
    // W with the digits each M_cr is redone from (1.39944 put the first at
    // 838.04), the W of e_p / W as the precompression takes it (1.399436
    // there too gave 838.0553)
    EXPECT_EQ(countWith(u9, R"(+\frac{ 291.6}{1.39944\times10^{8}})+1.2750\times 2.39]\times1.399436\times10^{8}=  838.05)"),
              1u);
    EXPECT_EQ(countWith(u9, R"(+\frac{ 291.6}{1.39944\times10^{8}})+1.2750\times 2.39]\times1.39944\times10^{8}=  849.74)"),
              1u);
}

// The web swept from 150 to 1500 under the flange 600 x 100: e_p is the
// printed y less a_p to the 0.1 mm, and both chapters' lines redo from what
// they print: A_p,k and M_cr, and the second moments' sums, whose printed
// terms give their printed totals to the last place (single precision
// printed "50000000.+5716666667.+0.=5766666752.").
TEST_F(Zun102, EccentricityAndSumsRedoneAcrossTheWeb) {
    for (int32_t b = 150; b <= 1500; b += 75) {
        SCOPED_TRACE(b);
        reopen();
        tSection(45, 30);
        in.IB = b;
        run();
        lines(8);
        const auto u9 = lines(9);
        const double y = redoNumbers(lineWith(u9, R"($y^’=h-y=)"), R"($y^’=h-y=)").at(1);
        const std::string note = lineWith(u9, R"(注意：跨中预应力筋偏心距$e_p=)");
        ASSERT_FALSE(note.empty());
        const double ep = redoNumbers(note, R"(取$e_p=)").at(0);
        EXPECT_NEAR(ep, y - 80.0, 1.0e-9) << note;
        const auto k = redoNumbers(lineWith(u9, "$A_{p,k}="), R"(\sigma_{pe}}=)");   // M_k, W, f_tk, 1, A_c, e_p, W, sigma_pe, A_p,k
        ASSERT_EQ(k.size(), 9u);
        EXPECT_EQ(k[5], ep);
        expectRedone((k[0] / k[1] - k[2]) / ((1.0 / k[4] + k[5] / k[6]) * k[7]), k[8], 0.6, note);
        const std::string mcr = lineWith(u9, R"(按承载力$A_p=)");
        const auto m = redoNumbers(mcr, R"(M_{cr}=[)");   // sigma_pe, A_p, 1, A_c, e_p, W, gamma, f_tk, W, M_cr
        ASSERT_EQ(m.size(), 10u) << mcr;
        EXPECT_EQ(m[4], ep);
        expectRedone((m[0] * m[1] * (1.0 / m[3] + m[4] / m[5]) + m[6] * m[7]) * m[8] / 1.0e6, m[9], 0.011, mcr);
        // I' = own parts, I = I' + the parts' transfer terms
        std::vector<std::string> sums;
        for (const auto& l : u9)
            if (l.starts_with("$=I^,+") || (l.starts_with("$=") && l.find("mm^4$") != std::string::npos)) sums.push_back(l);
        ASSERT_EQ(sums.size(), 2u);
        const auto parts = redoNumbers(sums[0], "$=");        // three own moments, I'
        const auto whole = redoNumbers(sums[1], "$=I^,+");   // three transfer terms, I
        ASSERT_EQ(parts.size(), 4u) << sums[0];
        ASSERT_EQ(whole.size(), 4u) << sums[1];
        // each total to its own last place (I' whole, its transfer terms a
        // tenth: 5807407407.4 + 1659259259.3 + 0.0 beside I' give I whole)
        expectSumGives(parts[0] + parts[1] + parts[2], parts[3], printedNumbers(sums[0], "$=").back().places, sums[0]);
        expectSumGives(parts[3] + whole[0] + whole[1] + whole[2], whole[3],
                       printedNumbers(sums[1], "$=I^,+").back().places, sums[1]);
    }
}

// The capacity's xi and A_p lines redo from what they print, on the
// rectangle and the first-type T across the load: alpha_s and xi with the
// places A_p needs (xi 0.2099 for 0.20985 gave 546.7 where 546.6 stood).
TEST_F(Zun102, CapacityAreaRedoneFromItsLines) {
    for (bool flange : {false, true}) {
        for (float qk = 4.0f; qk <= 20.0f; qk += 2.0f) {
            SCOPED_TRACE(testing::Message() << (flange ? "T " : "rectangle ") << qk);
            reopen();
            tSection(10, qk);
            if (!flange) in.IBB = in.IHFA = 0;
            run();
            const auto u8 = lines(8);
            lines(9);
            const auto xi = numbersAfter(lineWith(u8, " ξ=1-√(1-2αs)=1-√(1-2×"), "1-2×");   // alpha_s, xi
            ASSERT_EQ(xi.size(), 2u);
            EXPECT_NEAR(1.0 - std::sqrt(1.0 - 2.0 * xi[0]), xi[1], 1.0e-5);
            const std::string ap = lineWith(u8, " Ap=ξ×α1×Fc×b");
            const auto a = redoNumbers(ap, "Fpy=");   // xi, alpha1, fc, b, h0, fpy, A_p
            ASSERT_EQ(a.size(), 7u) << ap;
            EXPECT_EQ(a[0], xi[1]);
            expectRedone(a[0] * a[1] * a[2] * a[3] * a[4] / a[5], a[6], 0.051, ap);
        }
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// Every substituted line of both reports redone from the numbers it shows,
// to its last place, as a checker does: W from I and y (1.2487e10 / 470.0
// gave 2.6568e7 beside the 2.6567e7 printed), A_p,k or the comparison that
// stands for it, x and M_u of each area worked (x 103.40 under a web 1500
// wide gave 828.05 beside 828.00) and M_cr.
const std::vector<RedoneLine> kRedone102 = {
    {"q", 9, "q=1.3g_k+1.5q_k=", "", 0, "q=1.3g_k+1.5q_k=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"M", 9, R"(M=\frac{1}{8}ql_0^2=)", "", 0, R"(M=\frac{1}{8}ql_0^2=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[2] * n[3] * n[3] / 8.0; }},
    {"M_k", 9, R"(M_k=\frac{1}{8}(g_k+q_k)l_0^2=)", "", 0, R"((g_k+q_k)l_0^2=)", 7, -1, false,
     [](const std::vector<double>& n) { return (n[2] + n[3]) * n[4] * n[4] / 8.0; }},
    // the second type's A_p from x (103.40 under the web 1500 gave 942.0
    // beside 941.9)
    {"A_p, second type", 9, R"(\indent$=\frac{)", "]}{", 0, R"(\indent$=\frac{)", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * (n[2] * n[3] + (n[4] - n[5]) * n[6]) / n[7]; }},
    {"W", 9, R"($W=\frac{I}{y}=)", "", 0, R"($W=\frac{I}{y}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"W, brief", 8, " W=I/y=", "", 0, " W=I/y=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_pe", 9, R"($\sigma_{pe}=0.75\sigma_{con}=)", "", 0, R"(0.75\times)", 2, -1, false,
     [](const std::vector<double>& n) { return 0.75 * n[0]; }},
    {"A_p,k", 9, "$A_{p,k}=", "", 0, R"(\sigma_{pe}}=)", 9, -1, false,
     [](const std::vector<double>& n) { return (n[0] / n[1] - n[2]) / ((1.0 / n[4] + n[5] / n[6]) * n[7]); }},
    {"M_k/W", 9, "$M_k/W=", "", 0, "$M_k/W=", 4, 2, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"M_cr", 9, R"(mm^2$：$M_{cr}=[)", "", 0, R"(M_{cr}=[)", 10, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * (1.0 / n[3] + n[4] / n[5]) + n[6] * n[7]) * n[8] / 1.0e6;
     }},
    {"x, within b'_f or over b", 9, R"(\indent$x=\frac{f_{py}A_p}{)", "", 0, R"(}=\frac{)", 0, 5, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / (n[2] * n[3] * n[4]); }},
    {"M_u, within b'_f or over b", 9, R"(M_u=f_{py}A_p(h_0-x/2)=)", "", 0, R"(M_u=f_{py}A_p(h_0-x/2)=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] * (n[2] - n[3] / n[4]) / 1.0e6; }},
    {"x, below the flange", 9, R"(\indent$x=\frac{f_{py}A_p-)", "", 0, R"({\alpha_1f_cb}=)", 11, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] + n[2] * n[3] * (n[5] - n[4]) * n[6]) / (n[7] * n[8] * n[9]); }},
    {"M_u, below the flange", 9, R"(\indent$M_u=\alpha_1f_cbx(h_0-x/2)+)", "", 0, "/2)=", 16, -1, false,
     [](const std::vector<double>& n) {
         return (n[0] * n[1] * n[2] * n[3] * (n[4] - n[5] / n[6]) +
                 n[7] * n[8] * (n[9] - n[10]) * n[11] * (n[12] - n[13] / n[14])) /
                1.0e6;
     }},
};

TEST_F(Zun102, EveryLineRedoesFromWhatItPrints) {
    tSection(45, 30);
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked T beam", [](In&) {}},
        // the second type with M_u 17.7 kN.m a millimetre of x
        {"a web 1500 under a flange 600 x 100", [](In& v) { v.IB = 1500; }},
        // M_k / W = 1.00 <= f_tk: no tendon for the crack control
        {"600 x 800 under gk 5, qk 3", [](In& v) { v.IB = 600; v.GK = 5.0f; v.QK = 3.0f; }},
        {"an I section", [](In& v) { v.IH = 1000; v.IHFA = 120; v.IBF = 400; v.IHF = 150; }},
        {"the first type, M_cr raising the area", [](In& v) { v.GK = 8.0f; v.QK = 4.0f; }},
        {"loads and span off the tenth", [](In& v) { v.GK = 15.25f; v.QK = 9.85f; v.XL = v.XLENG = 8.35f; }},
        {"a rectangle", [](In& v) { v.IBB = v.IHFA = 0; v.IB = 350; v.GK = 12.5f; v.QK = 7.5f; }},
        {"C50, psi 0.72", [](In& v) { v.ICS = 50; v.PSI = 0.72f; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone102, 8,
                    RedoReading{.every = true, .strict = true, .real = true});
}

// q printed to its hundredth beside l_0 left M off however many places l_0
// took: q takes the places M is redone from too.
TEST_F(Zun102, DesignMomentTakesThePlacesOfTheLoadItIsRedoneFrom) {
    const std::vector<InputCase<In>> cases = {
        {"a T beam, g_k 7.79 and q_k 5.19 over 9.75 m", [](In& v) {
             v.IB = 350; v.IH = 700; v.IBB = 0; v.IHFA = 0; v.IBF = 633; v.IHF = 162; v.IAP = 103; v.IEP = 268;
             v.ICS = 45; v.JSS = 1570; v.EP = 195000.0f; v.PSI = 0.6f; v.XL = 9.75f; v.XLENG = 10.1f; v.GK = 7.79f;
             v.QK = 5.19f;
         }},
        {"an I beam 1500 deep over 12.75 m", [](In& v) {
             v.IB = 300; v.IH = 1500; v.IBB = 586; v.IHFA = 89; v.IBF = 803; v.IHF = 106; v.IAP = 97; v.IEP = 287;
             v.ICS = 30; v.JSS = 1570; v.EP = 205000.0f; v.PSI = 0.5f; v.XL = 12.75f; v.XLENG = 12.75f;
             v.GK = 25.78f; v.QK = 17.19f;
         }},
        {"a short heavily loaded T beam", [](In& v) {
             v.IB = 300; v.IH = 500; v.IBB = 0; v.IHFA = 0; v.IBF = 567; v.IHF = 69; v.IAP = 103; v.IEP = 120;
             v.ICS = 30; v.JSS = 980; v.EP = 205000.0f; v.PSI = 0.72f; v.XL = 6.0f; v.XLENG = 6.0f; v.GK = 32.55f;
             v.QK = 21.7f;
         }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); },
                    rowsNamed(kRedone102, {"M"}), 1, RedoReading{.every = true, .strict = true, .real = true});
}
}  // namespace
}  // namespace woj::test
