// WOJ-202: capacity, sections, control stress, losses, crack resistance and
// the stress at tensioning of a post-tensioned tie.
#include <regex>
#include <tuple>

#include "prestressed/zunpc1.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class Zun1502 : public PrestressedTest {
protected:
    // b = h = 300, two 50 mm ducts, C40, HRB400, strand 1860, f'cu = 30,
    // l = 8500, Ap = 800, As = 400, kappa = 0.0015, Ep = 195000, psi = 0.75,
    // N = 1000 kN, Nk = 700 kN.
    struct In {
        int32_t IB = 300, IH = 300, IA = 5, IFUK = 30, IDG = 50, ICS = 40, ISS = 400, JSS = 1866, JZS = 2,
                IT = 0, KD = 1, KSC = 1, KZY = 0, LENGTH = 8500;
        REAL AP = 800.0f, AS = 400.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f, PSI = 0.75f,
             ZL = 1000.0f, ZLK = 700.0f;
    } in;
    void run() {
        ZUN1502P(in.IB, in.IH, in.IA, in.IFUK, in.IDG, in.ICS, in.ISS, in.JSS, in.JZS, in.IT, in.KD, in.KSC,
                 in.KZY, in.LENGTH, in.AP, in.AS, in.CK, in.CMU, in.EP, in.PSI, in.ZL, in.ZLK);
    }
    void rerun() {
        reopen();
        run();
    }
};

// Worked by hand: Nu = 1320 x 800 + 360 x 400 = 1.2e6 N >= 1000 kN;
// Ac = 90000 - 2 x 3.1416 x 2500 / 4 - 400 = 85673; An = 88134.5,
// A0 = 92934.5; l1 = 5 x 195000 / 8500 = 114.71; l2 = 1395 (1 - e^-0.01275)
// = 17.67, its line showing x = 8.500 m (whole metres, 8, gave 16.64); l4 = 139.5; pcI = 1262.62 x 800 / 88134.5 = 11.46 (<= 30/2 = 15, said);
// rho = 1200 / 176269 = 0.0068; l5 = (55 + 114.6) / 1.1021 = 153.89;
// total 425.77; pc = (969.23 x 800 - 153.89 x 400) / 88134.5 = 8.10;
// ck = 700000 / 92934.5 = 7.53; cc = 1395 x 800 / 88134.5 = 12.66 <= 16.08.
TEST_F(Zun1502, HandCheckedRun) {
    run();
    const std::vector<std::string> expected = {
        " b= 300;h= 300;D= 50mm,孔数= 2;拉力N=  1000.0,Nk=   700.0kN",
        " 钢绞线1860MPa, 设计值Fpy=1320.MPa",
        " C40;F\"cu=30;Fy=360.;Fpy=1320.MPa;ψ=0.75",
        " 一、承载力验算",
        " Nu=Fy×As+Fpy×Ap=360.×  400.0+1320.×  800.0= 1200000.N",
        " Nu≥γ0×N=1.0× 1000.0=  1000.00kN,满足承载力要求！",
        " 二、使用阶段抗裂验算",
        " 1)截面几何特性计算",
        " ①混凝土截面面积Ac",
        " Ac=B×H-nπ×D×D/4-As= 300× 300- 2×π× 50× 50/4-  400.0=   85673.mm^2",
        " ②非预应力钢筋与混凝土弹性模量之比αEs=Es/Ec=6.154",
        " ③预应力钢筋与混凝土弹性模量之比αEp=Ep/Ec=6.00",
        " ④净截面面积An=Ac+αEs×As=   85673.+6.154×  400.0=   88135.mm^2",
        " ⑤换算截面面积",
        " A0=Ac+αEs×As+αEp×Ap=   85673.+6.154×  400.0+6.00×   800.00=   92935.mm^2",
        " 2)张拉控制应力计算",
        " σcon=ψFptk=0.75×1860.=1395.00MPa",
        " 3)预应力损失值计算",
        " ①锚具变形损失",
        " σl1=(a/l)Ep=(  5/  8500)×195000.= 114.71MPa",
        " ②孔道摩擦损失",
        " σl2=σcon[1-1/e^(kx+μθ)]=1395.00×[(1-1/e^(0.0015×  8.500)]=  17.67MPa",
        // a straight duct tensioned from one end: the loss at the far end
        " (直线孔道θ=0;按一端张拉,x取构件长l=  8.500m)",
        " ③第一批预应力损失σlI=σl1+σl2=114.71+ 17.67=132.38MPa",
        " ④钢筋应力松弛损失(普通松弛)",
        " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(0.75-0.5)×1395.00=139.50MPa",
        " ⑤混凝土收缩、徐变损失",
        " σpcI=Np/An=(σcon-σlI)Ap/An=(1395.00-132.38)×  800.0/   88135.=  11.46MPa",
        " σpcI=  11.46MPa≤F\"cu/2= 30.0/2= 15.00MPa，符合GB50010-2010第10.2.5条",
        " ρ=(Ap+As)/(2An)=(   800.00+  400.0)/(2×   88135.)= 0.006808",
        " σl5=(55+300σpcI/F\"cu)/(1+15ρ)",
        " =(55+300×  11.46/30)/(1+15× 0.006808)= 153.89MPa",
        " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)",
        " ⑥总预应力损失",
        " σl=σlI+σl4+σl5= 132.38+ 139.50+ 153.89= 425.77MPa",
        " 4)抗裂验算",
        " ①混凝土有效预压应力",
        " σpc=[(σcon-σl)Ap-σl5×As]/An=[(1395.00-425.77)×  800.0- 153.89×  400.0]/   88135.=   8.10MPa",
        " ②荷载效应标准组合下的混凝土应力",
        " σck=Nk/A0=    700000./   92935.=   7.53MPa",
        // the operands to the thousandth, so that the difference redoes
        " σck-σpc=   7.532-   8.099=  -0.57MPa",
        // sigma_ck - sigma_pc <= f_tk is the criterion of grade 二 (7.1.1)
        " 按二级裂缝控制等级验算(GB50010-2010第7.1.1条):σck-σpc≤ftk",
        " σck-σpc≤Ftk= 2.39MPa,满足抗裂要求",
        " 三、施工阶段混凝土应力验算",
        " σcc=σcon×Ap/An=1395.00×  800.0/   88135.=  12.66MPa",
        // f'_ck at f'_cu = 30 (Table 4.1.3), the strength at tensioning
        " σcc≤0.8F\"ck=0.8×20.10=16.08MPa,满足混凝土应力要求",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "满足抗裂要求！满足施工阶段混凝土应力要求！");
    auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_TRUE(hasLine(u9, "孔成型方式和张拉法：预埋金属波纹管;\\ 后张法\\\\[5pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\sigma_{l5}=\\frac{55+300\\sigma_{pcI}/f^’_{cu}}{1+15\\rho}$"));
    EXPECT_TRUE(hasLine(u9, "$A_c=bh-n\\pi D^2/4-A_s= 300\\times 300- 2\\times3.1416\\times 50^2/4-  400.0=   85673.mm^2$\\\\[9pt]"));
}

TEST_F(Zun1502, FailedCapacityEndsTheRun) {
    in.ZL = 1200.0f;
    in.KZY = 1;   // 1.1 x 1200 = 1320 kN > 1200 kN
    run();
    auto u8 = lines(8);
    EXPECT_EQ(u8.back(), " Nu<γ0×N=1.1× 1200.0=  1320.00kN,不满足承载力要求！");
    auto u9 = lines(9);
    ASSERT_GE(u9.size(), 2u);
    EXPECT_EQ(u9[u9.size() - 2], "$N_u<\\gamma_0N=  1320.00kN$不满足承载力要求。\\\\[9pt]");
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_EQ(status(), "Nu<γ0×N,不满足承载力要求！");
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

TEST_F(Zun1502, CapacityEqualToTheForceSatisfies) {
    in.ZL = 1200.0f;   // 1.0 x 1200 kN = Nu exactly
    run();
    EXPECT_TRUE(hasLine(lines(8), " Nu≥γ0×N=1.0× 1200.0=  1200.00kN,满足承载力要求！"));
}

TEST_F(Zun1502, PrecompressionAboveHalfTheCubeStrengthStops) {
    in.AP = 2000.0f;   // sigma_pcI about 28 N/mm2 > 15
    in.ZL = 100.0f;
    run();
    auto u8 = lines(8);
    EXPECT_EQ(u8.back(), " σpc>F\"cu/2= 30.0/2，不符合GB50010-2010第10.2.5条！");
    auto u9 = lines(9);
    // the sheet primes f'_cu as the mathematics does (a double quote set as ”)
    EXPECT_EQ(u9[u9.size() - 2], "$\\sigma_{pc}>f^’_{cu}/2= 30.0/2$，不符合GB50010-2010第10.2.5条！\\\\[9pt]");
    EXPECT_EQ(status(), "σpc>F\"cu/2=30.0/2，不符合GB50010-2010第10.2.5条！");
}

// sigma_ck - sigma_pc redone from its printed operands comes to the printed
// difference within its rounding (half its last place) and the operands'
// (0.0005 each): printed to the hundredth they gave "8.02-7.75=0.28", which
// redoes to 0.27. N_k over 760..860 kN on the hand-checked tie.
TEST_F(Zun1502, CrackStressDifferenceRedoes) {
    const std::regex parts(R"(=\s*([0-9.]+)-\s*([0-9.]+)=\s*(-?[0-9.]+)MPa)");
    for (int k = 0; k <= 100; ++k) {
        in.ZLK = 760.0f + 1.01f * float(k);
        SCOPED_TRACE(double(in.ZLK));
        rerun();
        for (const std::string& line : {lineStarting(lines(8), " σck-σpc="),
                                        lineStarting(lines(9), R"($\sigma_{ck}-\sigma_{pc}=)")}) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(line, m, parts)) << line;
            const double redone = std::stod(m[1]) - std::stod(m[2]);
            EXPECT_NEAR(redone, std::stod(m[3]), 0.005 + 0.001 + 1e-9) << line;
        }
    }
}

// 10.2.5's condition sigma_pcI <= 0.5 f'_cu is said when it holds too.
// sigma_lI = 132.38 whatever A_p, so sigma_pcI = 1262.62 A_p / 88134.5:
// 14.90 at A_p 1040 (the comparison, then sigma_l5), 15.04 at 1050 (stops).
TEST_F(Zun1502, PrecompressionHalfTheCubeStrengthBothSides) {
    struct Case {
        float ap;
        const char* brief;   // the line after sigma_pcI's
        const char* sheet;
    };
    const Case cases[] = {
        {1040.0f, " σpcI=  14.90MPa≤F\"cu/2= 30.0/2= 15.00MPa，符合GB50010-2010第10.2.5条",
         "$\\sigma_{pcI}=  14.90MPa\\leq f^’_{cu}/2= 30.0/2= 15.00MPa$，符合GB50010-2010第10.2.5条\\\\[9pt]"},
        {1050.0f, " σpc>F\"cu/2= 30.0/2，不符合GB50010-2010第10.2.5条！",
         "$\\sigma_{pc}>f^’_{cu}/2= 30.0/2$，不符合GB50010-2010第10.2.5条！\\\\[9pt]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ap);
        in.AP = c.ap;
        rerun();
        const auto u8 = lines(8);
        bool after = false;
        for (std::size_t i = 0; i + 1 < u8.size(); ++i)
            if (u8[i].rfind(" σpcI=Np/An=", 0) == 0) after = u8[i + 1] == c.brief;
        EXPECT_TRUE(after);
        EXPECT_TRUE(hasLine(lines(9), c.sheet));
    }
}

// Losses that reach sigma_con = 1395 leave no prestress. A slip of 5 mm on a
// 500 mm tie loses 5 x 195000 / 500 = 1950 at once (sigma_lI, with friction
// 1395 (1 - e^-0.00075) = 1.05); on 700 mm the
// first losses (1392.86 + 1.46) stay just below and the later ones pass it
// (sigma_l). Both once went on to state the crack and stress verdicts.
TEST_F(Zun1502, LossesReachingTheControlStressStop) {
    const struct {
        int32_t LENGTH;
        const char* brief;
        const char* status;
    } cases[] = {
        {500, " σlI=     1951.05MPa≥σcon=   1395.0MPa，预应力损失已达张拉控制应力，无有效预应力，不能计算！",
         "σlI≥σcon，预应力损失已达张拉控制应力，无有效预应力，不能计算！"},
        {700, "σl=", "σl≥σcon，预应力损失已达张拉控制应力，无有效预应力，不能计算！"},
    };
    for (const auto& c : cases) {
        in.LENGTH = c.LENGTH;
        rerun();
        const auto u8 = lines(8);
        ASSERT_FALSE(u8.empty());
        if (c.LENGTH == 500) EXPECT_EQ(u8.back(), c.brief);
        else EXPECT_EQ(u8.back().rfind(" σl=", 0), 0u) << u8.back();
        for (const std::string& l : u8) EXPECT_EQ(l.find("抗裂要求"), std::string::npos) << l;
        EXPECT_EQ(status(), c.status);
        const auto u9 = lines(9);
        ASSERT_GE(u9.size(), 2u);
        EXPECT_NE(u9[u9.size() - 2].find(R"(\geq\sigma_{con}=)"), std::string::npos) << u9[u9.size() - 2];
        EXPECT_FALSE(isOpen(8) || isOpen(9));
    }
}

TEST_F(Zun1502, AnchorMouthLossLowersTheControlStress) {
    in.IT = 15;
    run();
    auto u8 = lines(8);
    EXPECT_TRUE(hasLine(u8, " σcon=ψFptk-d=0.75×1860.-  15=1380.00MPa"));
    EXPECT_TRUE(hasLine(lines(9), "$\\sigma_{con}=\\psi f_{ptk}-d=0.75\\times1860.-  15=1380.00MPa$\\\\[9pt]"));
}

// d = 20, psi 0.75, low relaxation: r = 1375 / 1860 = 0.73925 > 0.7, so the
// 0.2 formula, 0.2 (0.73925 - 0.575) 1375 = 45.17; ordinary relaxation takes
// psi itself (the larger ratio, the larger loss) and names it: 0.4 (0.75 -
// 0.5) 1375 = 137.50.
TEST_F(Zun1502, RelaxationRatioWithAnchorMouthLoss) {
    in.IT = 20;
    in.KSC = 2;
    run();
    EXPECT_NE(report(9).find("=0.2(0.73925-0.575)\\times1375.00= 45.17MPa"), std::string::npos);
    in.KSC = 1;
    rerun();
    EXPECT_TRUE(hasLine(lines(8), " σl4=0.4(ψ-0.5)σcon=0.4(0.75-0.5)×1375.00=137.50MPa"));
    EXPECT_TRUE(hasLine(lines(8), " (取ψ=0.75>σcon/Fptk=0.7392,偏于安全)"));
    EXPECT_NE(report(9).find(R"($\sigma_{l4}=0.4(\psi-0.5)\sigma_{con}=0.4(0.75-0.5)\times1375.00=137.50MPa$)"),
              std::string::npos);
    // psi 0.48 (sigma_con = 0.48 x 1860 - 20 = 872.8 >= 0.4 f_ptk): psi, the
    // ratio tested, is named where no loss is taken
    in.PSI = 0.48f;
    rerun();
    EXPECT_TRUE(hasLine(lines(8), " ψ=0.48≤0.5, 取σl4=0"));
    EXPECT_NE(report(9).find(R"($\psi=0.48\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])"), std::string::npos);
}

TEST_F(Zun1502, ServiceVerdictsSelectTheMessage) {
    struct Case { float nk; int32_t ifuk; const char* message; };
    const Case cases[] = {
        {700.0f, 30, "满足抗裂要求！满足施工阶段混凝土应力要求！"},
        {1200.0f, 30, "不满足抗裂要求！满足施工阶段混凝土应力要求！"},
        {700.0f, 23, "满足抗裂要求！不满足施工阶段混凝土应力要求！"},
        {1200.0f, 23, "不满足抗裂要求！不满足施工阶段混凝土应力要求！"},
    };
    for (const Case& c : cases) {
        in.ZLK = c.nk;
        in.IFUK = c.ifuk;
        rerun();
        EXPECT_EQ(status(), c.message) << c.nk << " " << c.ifuk;
    }
}

// The stress at tensioning is held to 0.8 f'_ck at the strength at
// tensioning f'_cu (GB50010-2010 10.1.11), which both reports list beside
// the grade: at f'_cu = 23 on a C40 member f'_ck = 13.4 + 3 x 0.66 = 15.38
// (Table 4.1.3 between C20 and C25), 0.8 f'_ck = 12.30 < sigma_cc = 12.66.
// (The lines named it f_ck of the C40 member, 26.8, and the failing brief
// line "σcc>Ftk".)
TEST_F(Zun1502, TensioningStressAgainstTheStrengthAtTensioning) {
    in.IFUK = 23;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_TRUE(hasLine(u8, " C40;F\"cu=23;Fy=360.;Fpy=1320.MPa;ψ=0.75"));
    EXPECT_TRUE(hasLine(u8, " σcc>0.8F\"ck=0.8×15.38=12.30MPa,不满足混凝土应力要求"));
    EXPECT_TRUE(hasLine(u9, R"(混凝土C40,\ 施加预应力时混凝土立方体抗压强度$f^’_{cu}=23MPa$,\ 普通钢筋400$MPa$\\[9pt])"));
    EXPECT_TRUE(hasLine(u9, R"($\sigma_{cc}> 0.8f^’_{ck}=0.8\times15.38=12.30$MPa,不满足混凝土应力要求\\[9pt])"));
}



// sigma_con is substituted as its own line gives it, in every line that
// takes it (0.72 x 1570 = 1130.4 went into sigma_l2, sigma_pcI and sigma_pc
// as 1130.).
TEST_F(Zun1502, ControlStressSubstitutedAsWorked) {
    in.PSI = 0.72f;
    in.JSS = 1577;
    in.ZL = 900.0f;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), R"(f_{ptk}=)").at(2), 1130.4);
    for (const auto& [ls, line, from] :
         {std::tuple{&u9, R"($\sigma_{l2}=)", R"(\theta}})=)"}, std::tuple{&u8, " σl2=", "μθ)]="},
          std::tuple{&u9, R"($\sigma_{pcI}=N_p/A_n=)", "A_p/A_n=("}, std::tuple{&u8, " σpcI=Np/An=", "Ap/An=("},
          std::tuple{&u9, R"($=\frac{()", R"($=\frac{()"}, std::tuple{&u8, " σpc=", "As]/An=[("},
          std::tuple{&u9, R"($\sigma_{cc}=)", "A_p/A_n="}, std::tuple{&u8, " σcc=", "Ap/An="},
          std::tuple{&u9, R"($\sigma_{l4}=)", R"(-0.5)\times)"}, std::tuple{&u8, " σl4=", "-0.5)×"}}) {
        const std::string l = lineWith(*ls, line);
        EXPECT_EQ(redoNumbers(l, from).at(0), 1130.4) << l;
    }
}

// Every substituted line of both reports, and every sum they print, redone
// from the numbers it shows: the hand-checked tie and the inputs that made
// lines fail (psi 0.72 with strand 1570: sigma_con 1130.4 substituted as
// 1130.; an anchor-mouth loss; rho to four places put sigma_l5 0.01 out).
const std::vector<RedoneLine> kRedone202 = {
    {"N_u", 9, "$N_u=f_yA_s+f_{py}A_p=", "", false, "f_{py}A_p=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"A_c", 9, R"($A_c=bh-n\pi D^2/4-A_s=)", "", false, "A_s=", 9, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2] * n[3] * n[4] * n[4] / n[6] - n[7]; }},
    {"A_n", 9, R"(④净截面面积$A_n=)", "", false, "As=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"A_0", 9, R"($A_0=A_c+\alpha_{Es}As+\alpha_{Ep}A_p=)", "", false, "A_p=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"A_0, brief", 8, " A0=Ac+αEs×As+αEp×Ap=", "", false, "αEp×Ap=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"sigma_con", 9, R"($\sigma_{con}=\psi f_{ptk}=)", "", false, R"(f_{ptk}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_con less d", 9, R"($\sigma_{con}=\psi f_{ptk}-d=)", "", false, "-d=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2]; }},
    {"sigma_l2", 9, R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^)", "", false, R"(\theta}})=)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (1.0 - std::exp(-n[3] * n[4])); }},
    {"sigma_l2, brief", 8, " σl2=σcon[1-1/e^(kx+μθ)]=", "", false, "μθ)]=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (1.0 - std::exp(-n[3] * n[4])); }},
    {"sigma_lI", 9, R"(③第一批预应力损失$\sigma_{lI}=)", "", false, R"(\sigma_{l2}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_l4", 9, R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4()", "", false,
     R"(\sigma_{con}=0.4()", 4, -1, false, [](const std::vector<double>& n) { return 0.4 * (n[0] - n[1]) * n[2]; }},
    {"sigma_pcI", 9, R"($\sigma_{pcI}=N_p/A_n=)", "", false, "A_p/A_n=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] / n[3]; }},
    {"rho", 9, R"($\rho=\frac{A_p+A_s}{2A_n}=)", "", false, R"({2A_n}=)", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / (n[2] * n[3]); }},
    {"rho, brief", 8, " ρ=(Ap+As)/(2An)=", "", false, "(2An)=", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] + n[1]) / (n[2] * n[3]); }},
    {"sigma_l5", 9, R"($=\frac{55+300\times)", "", false, R"($=\frac{55+300\times)", 6, -1, false,
     [](const std::vector<double>& n) { return (55.0 + 300.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l5, brief", 8, " =(55+300×", "", false, " =(55+300×", 6, -1, false,
     [](const std::vector<double>& n) { return (55.0 + 300.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l", 9, R"($\sigma_{l}=\sigma_{lI}+\sigma_{l4}+\sigma_{l5}=)", "", false, R"(\sigma_{l5}=)", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"sigma_pc", 9, R"($=\frac{()", "", false, R"($=\frac{()", 7, -1, false,
     [](const std::vector<double>& n) { return ((n[0] - n[1]) * n[2] - n[3] * n[4]) / n[5]; }},
    {"sigma_ck", 9, R"($\sigma_{ck}=N_k/A_0=)", "", false, "A_0=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_ck - sigma_pc", 9, R"($\sigma_{ck}-\sigma_{pc}=)", "", false, R"(\sigma_{pc}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"sigma_cc", 9, R"($\sigma_{cc}=\sigma_{con}A_p/A_n=)", "", false, "A_p/A_n=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / n[2]; }},
    {"0.8 f'_ck", 9, R"(0.8f^’_{ck}=0.8\times)", "", false, R"(=0.8\times)", 2, -1, false,
     [](const std::vector<double>& n) { return 0.8 * n[0]; }},
};

TEST_F(Zun1502, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked tie", [](In&) {}},
        {"psi 0.72, strand 1570", [](In& v) { v.PSI = 0.72f; v.JSS = 1577; v.ZL = 900.0f; }},
        {"anchor-mouth loss 15", [](In& v) { v.IT = 15; }},
        {"C35, a 12.35 m tie", [](In& v) { v.ICS = 35; v.LENGTH = 12350; v.CK = 0.0014f; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone202, 18);
}

}  // namespace
}  // namespace woj::test
