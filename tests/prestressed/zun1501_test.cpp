// WOJ-201: capacity, section and the losses of a pretensioned tie.
#include <tuple>

#include "prestressed/zunpc0.h"
#include "prestressed/zunpc1.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

class Zun1501 : public PrestressedTest {
protected:
    // b = h = 200, a = 5, C40, HRB400, strand 1860, dt = 20, f'cu = 30,
    // Ap = 500, As = 400, Ep = 195000, psi = 0.75, tendon 20 m.
    struct In {
        int32_t IB = 200, IH = 200, IA = 5, ICS = 40, ISS = 400, JSS = 1866, IT = 20, KSC = 1, IFUK = 30,
                LENGTH = 8000;
        REAL AP = 500.0f, AS = 400.0f, EP = 195000.0f, PSI = 0.75f, XLENG = 20.0f;
    } in;
    void run() {
        ZUN1501P(in.IB, in.IH, in.IA, in.ICS, in.ISS, in.JSS, in.IT, in.KSC, in.IFUK, in.LENGTH, in.AP,
                 in.AS, in.EP, in.PSI, in.XLENG);
    }
};

// Worked by hand: Ec(C40) = 32500, alphaEs = 6.1538, alphaEp = 6.0;
// A0 = 39600 + 2461.5 + 5 x 500 = 44561.5; sigma_con = 0.75 x 1860 = 1395;
// l1 = 5 x 195000 / 20000 = 48.75; l3 = 40; l4 = 0.4 x 0.25 x 1395 = 139.5;
// pcI = 1166.75 x 500 / 44561.5 = 13.09; rho = 450 / 44561.5 = 0.0101;
// l5 = (60 + 340 x 13.0915 / 30) / 1.15147 = 180.96; total 409.21.
TEST_F(Zun1501, HandCheckedLosses) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 200;h= 200mm",
        " 钢绞线1860MPa, 设计值Fpy=1320.MPa",
        // f'_cu = 30 (GB50010-2010 10.2.5: at release), listed beside the grade
        " C40;F\"cu=30;Fy=360.;Fpy=1320.MPa;ψ=0.75",
        " 一、承载力验算",
        " Nu=Fy×As+Fpy×Ap=360.×  400.0+1320.×  500.0=  804000.N",
        " 二、使用阶段抗裂验算",
        " 1)截面几何特性计算",
        " ①混凝土截面面积Ac",
        " Ac=B×H-As= 200× 200-  400.0=   39600.mm^2",
        " ②非预应力钢筋与混凝土弹性模量之比αEs=Es/Ec=6.154",
        " ③预应力钢筋与混凝土弹性模量之比αEp=Ep/Ec=6.00",
        " ④净截面面积An=Ac+αEs×As=   39600.+6.154×  400.0=   42062.mm^2",
        " ⑤换算截面面积",
        " A0=Ac+αEs×As+(αEp-1)×Ap=   39600.+6.154×  400.0+5.00×  500.0=   44562.mm^2",
        " 2)张拉控制应力计算",
        " σcon=ψFptk=0.75×1860.=1395.00MPa",
        " 3)预应力损失值计算",
        " ①锚具变形损失",
        " σl1=(a/l)Ep=(  5/   20000.)×195000.=  48.75MPa",
        " ②温度损失",
        " σl3=2×△t=2× 20=  40.MPa",
        " ③钢筋应力松弛损失(普通松弛)",
        " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(1395.00/1860-0.5)×1395.00=139.50MPa",
        " ④第一批预应力损失σlI=σl1+σl3+σl4= 48.75+ 40.00+139.50=228.25MPa",
        " ⑤混凝土收缩、徐变损失",
        " σpcI=Np/A0=(σcon-σlI)Ap/A0=(1395.00-228.25)×  500.0/   44562.=  13.09MPa",
        " ρ=0.5×(Ap+As)/A0=0.5×(  500.0+  400.0)/   44562.= 0.010098",
        " σpcI=  13.09MPa≤F\"cu/2= 30.0/2= 15.00MPa，符合GB50010-2010第10.2.5条",
        " σl5=(60+340σpcI/F\"cu)/(1+15ρ)",
        " =(60+340×  13.091/30)/(1+15× 0.010098)= 180.96MPa",
        " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)",
        " ⑥总预应力损失",
        " σl=σlI+σl5= 228.25+ 180.96= 409.21MPa",
        // the total loss by its own name (σlII is the second batch)
        " 总预应力损失σl= 409.21MPa",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "总预应力损失σl=409.21MPa");
    auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_TRUE(hasLine(u9, "$\\sigma_{l1}=(a/l)E_p=(  5/   20000.)\\times195000.=  48.75MPa$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\sigma_{l5}=\\frac{60+340\\frac{\\sigma_{pcI}}{f^’_{cu}}}{1+15\\rho}$"));
    // The sheet lists f'_cu, and l of sigma_l1 is the distance between the
    // tensioning ends (20 m), not the member's 8000 mm.
    EXPECT_TRUE(hasLine(u9, R"(混凝土C40,\ 施加预应力时混凝土立方体抗压强度$f^’_{cu}=30MPa$,\ 普通钢筋400$MPa$\\[9pt])"));
    EXPECT_TRUE(hasLine(u9, R"(拉杆长度  8000mm,\ 张拉端间距$l=   20000.mm$,\ 锚具变形和预应力筋内缩值$a= 5mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(u9, R"($\sigma_{l1}=(a/l)E_p=(  5/   20000.)\times195000.=  48.75MPa$\\[9pt])"));
    EXPECT_TRUE(hasLine(u9, "$=\\frac{60+340\\times\\frac{  13.091}{30}}{1+15\\times0.010098}= 180.96MPa$\\\\[9pt]"));
}

// Which relaxation formula applies, by steel kind, class and psi.
TEST_F(Zun1501, RelaxationBranches) {
    struct Case { int32_t jss, ksc; float psi; const char* u8line; const char* u9piece; };
    const Case cases[] = {
        // a threaded bar takes 0.03 sigma_con whatever the class
        {980, 1, 0.75f, " σl4=0.03σcon=0.03× 735.00= 22.05MPa", "0.03\\sigma_{con}=0.03\\times 735.00= 22.05MPa"},
        // low relaxation: psi 0.70 still takes the 0.125 formula, 0.71 the 0.2 one
        {1866, 2, 0.70f, nullptr, "=0.125(0.70-0.5)\\times1302.00= 32.55MPa"},
        {1866, 2, 0.71f, nullptr, "=0.2(0.71-0.575)\\times1320.60= 35.66MPa"},
        // below sigma_con/f_ptk = 0.5 GB50010 10.2.1 takes no relaxation loss:
        // 0.4 (0.45 - 0.5) 662 = -13.23 MPa was printed and summed before
        {1470, 1, 0.45f, " σcon/Fptk=0.450≤0.5, 取σl4=0", "$\\sigma_{con}/f_{ptk}=0.450\\leq 0.5$,\\ 取$\\sigma_{l4}=0$"},
        {1866, 2, 0.45f, " σcon/Fptk=0.450≤0.5, 取σl4=0", nullptr},
        {1470, 1, 0.50f, " σcon/Fptk=0.500≤0.5, 取σl4=0", nullptr},
    };
    for (const Case& c : cases) {
        reopen();
        in.JSS = c.jss;
        in.KSC = c.ksc;
        in.PSI = c.psi;
        run();
        auto u8 = lines(8);
        std::string u9 = report(9);
        if (c.u8line) {
            EXPECT_TRUE(hasLine(u8, c.u8line)) << c.jss << " " << c.psi;
        }
        if (c.u9piece) {
            EXPECT_NE(u9.find(c.u9piece), std::string::npos) << c.jss << " " << c.psi;
        }
        if (c.ksc == 2 && !isThreadedBar(c.jss)) {
            // the brief report names the low-relaxation branch but gives no formula
            EXPECT_TRUE(hasLine(u8, " ③钢筋应力松弛损失(低松弛)"));
            for (const auto& l : u8) EXPECT_EQ(l.find("σl4=0."), std::string::npos);
        }
    }
}

// A tendon tensioned over 0.5 m with 5 mm of slip loses 5 x 195000 / 500 =
// 1950 at anchoring alone, more than sigma_con = 1395: it was reported as a
// total loss of the member; now the run stops with the reason.
TEST_F(Zun1501, LossesReachingTheControlStressStop) {
    in.XLENG = 0.5f;
    run();
    const auto u8 = lines(8);
    ASSERT_FALSE(u8.empty());
    EXPECT_TRUE(u8.back().starts_with(" σlI=")) << u8.back();
    for (const std::string& l : u8) EXPECT_EQ(l.find("总预应力损失σl="), std::string::npos) << l;
    EXPECT_EQ(status(), "σlI≥σcon，预应力损失已达张拉控制应力，无有效预应力，不能计算！");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}



// sigma_con is substituted as its own line gives it, in every line that
// takes it (0.72 x 1570 = 1130.4 went into sigma_pcI as 1130.).
TEST_F(Zun1501, ControlStressSubstitutedAsWorked) {
    in.PSI = 0.72f;
    in.JSS = 1577;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), R"(f_{ptk}=)").at(2), 1130.4);
    for (const auto& [ls, line, from] : {std::tuple{&u9, R"($\sigma_{pcI}=N_p/A_0=)", "A_p/A_0=("},
                                         std::tuple{&u8, " σpcI=Np/A0=", "Ap/A0=("},
                                         std::tuple{&u9, R"($\sigma_{l4}=)", R"(\sigma_{con}=0.4()"},
                                         std::tuple{&u8, " σl4=", "σcon=0.4("}}) {
        const std::string l = lineWith(*ls, line);
        EXPECT_EQ(redoNumbers(l, from).at(0), 1130.4) << l;
    }
}

// Every substituted line of both reports, and every sum they print, redone
// from the numbers it shows: the hand-checked tie and the inputs that made
// lines fail (a 30 m tendon of strand 1570 at psi 0.72: 31.67 + 40.00 +
// 99.48 = 171.14 did not add).
const std::vector<RedoneLine> kRedone201 = {
    {"N_u", 9, "$N_u=f_yA_s+f_{py}A_p=", "", false, "f_{py}A_p=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"A_c", 9, "$A_c=bh-A_s=", "", false, "A_s=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] * n[1] - n[2]; }},
    {"A_n", 9, R"(④净截面面积$A_n=)", "", false, "As=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"A_n, brief", 8, " ④净截面面积An=", "", false, "αEs×As=", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2]; }},
    {"A_0", 9, "$=", "mm^2", false, "$=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"A_0, brief", 8, " A0=Ac+αEs×As+(αEp-1)×Ap=", "", false, "×Ap=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] + n[1] * n[2] + n[3] * n[4]; }},
    {"sigma_con", 9, R"($\sigma_{con}=\psi f_{ptk}=)", "", false, R"(f_{ptk}=)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1]; }},
    {"sigma_l1", 9, R"($\sigma_{l1}=(a/l)E_p=()", "", false, "E_p=(", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1] * n[2]; }},
    {"sigma_l4", 9, R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4()", "", false,
     R"(\sigma_{con}=)", 6, -1, false, [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_l4, brief", 8, " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(", "", false, "σcon=", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] / n[2] - n[3]) * n[4]; }},
    {"sigma_lI", 9, R"(④第一批预应力损失$\sigma_{lI}=)", "", false, R"(\sigma_{l4}=)", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"sigma_lI, brief", 8, " ④第一批预应力损失σlI=", "", false, "σl4=", 4, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] + n[2]; }},
    {"sigma_pcI", 9, R"($\sigma_{pcI}=N_p/A_0=)", "", false, "A_p/A_0=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] / n[3]; }},
    {"sigma_pcI, brief", 8, " σpcI=Np/A0=", "", false, "Ap/A0=(", 5, -1, false,
     [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2] / n[3]; }},
    {"rho", 9, R"($\rho=\frac{0.5(A_p+A_s)}{A_0}=)", "", false, R"({A_0}=)", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] * (n[1] + n[2]) / n[3]; }},
    {"sigma_l5", 9, R"($=\frac{60+340\times\frac{)", "", false, R"($=\frac{60+340\times\frac{)", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l5, brief", 8, " =(60+340×", "", false, " =(60+340×", 6, -1, false,
     [](const std::vector<double>& n) { return (60.0 + 340.0 * n[0] / n[1]) / (1.0 + 15.0 * n[4]); }},
    {"sigma_l", 9, R"($\sigma_{l}=\sigma_{lI}+\sigma_{l5}=)", "", false, R"(\sigma_{l5}=)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
    {"sigma_l, brief", 8, " σl=σlI+σl5=", "", false, "σl5=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1]; }},
};

TEST_F(Zun1501, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked tie", [](In&) {}},
        {"psi 0.72, strand 1570", [](In& v) { v.PSI = 0.72f; v.JSS = 1577; }},
        {"psi 0.72, strand 1570, E_p 190000, a 30 m tendon",
         [](In& v) { v.PSI = 0.72f; v.JSS = 1577; v.EP = 190000.0f; v.XLENG = 30.0f; }},
        {"C35, A_s 628", [](In& v) { v.ICS = 35; v.AS = 628.0f; }},
    };
    expectCasesRedo(in, cases, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone201, 17);
}

}  // namespace
}  // namespace woj::test
