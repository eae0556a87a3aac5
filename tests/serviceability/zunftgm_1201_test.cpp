// ZUN-1201: fatigue check of a flexural member on its transformed section.
#include <cmath>

#include "runtime/text.h"
#include "serviceability/zunftgm.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Zunftgm : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/991.dlg",
                             "DIALOG 991 \"test\" 300 200\n"
                             "EDIT 1025 \"x\" 5 5 200 12\n"
                             "EDIT 1026 \"x\" 5 20 200 12\n"
                             "EDIT 1028 \"x\" 5 35 200 12\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(991);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        ReportUnitsTest::TearDown();
    }
    // b x h = 250 x 500, a = 40, C30, HRB400 bars, HRB335 stirrups of 8 mm,
    // 2 legs at 150, As = 1256.6 (4 bars of 20), no compression bars.
    struct In {
        int32_t IB = 250, IH = 500, IA = 40, IAB = 0, ICS = 30, ISS = 400, JSS = 335, IDG = 8, JZS = 2, KS = 150,
                BF = 0, BFA = 0;
        REAL HF = 0.0f, HFA = 0.0f, AS = 1256.6f, ASBAR = 0.0f, XM2 = 100.0f, XM1 = 30.0f, VM2 = 60.0f,
             VM1 = 18.0f;
    } in;
    void run() {
        ZUNFTGM(in.IB, in.IH, in.IA, in.IAB, in.ICS, in.ISS, in.JSS, in.IDG, in.JZS, in.KS, in.BF, in.HF, in.BFA,
                in.HFA, in.AS, in.ASBAR, in.XM2, in.XM1, in.VM2, in.VM1);
    }
    static std::string field(int32_t id) {
        std::string s;
        WDialogGetString(id, s);
        return trimRight(s);
    }
};

// Worked independently in single precision (alpha_E = 200000 / 13000 =
// 15.385, h0 = 460): 125 x0^2 + 19332.3 x0 - 8892861 = 0 gives x0 = 200.38,
// I0 = 250 x0^3 / 3 + 15.385 x 1256.6 (460 - x0)^2 = 1.97352e9 mm4;
// sigma_c = 100e6 x 200.38 / I0 = 10.15 <= 0.86 x 14.3 = 12.30;
// sigma_s = 15.385 x M (460 - 200.38) / I0: 141.67 - 42.50 ... range 141.67,
// ratio 0.3 gives 149 (HRB400); z0 = 393.2, tau = 60000 / (250 z0) = 0.610
// <= 0.6 x 0.72 x 1.43 = 0.618: the concrete carries the shear.
TEST_F(Zunftgm, HandCheckedRectangleAllMet) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b=   250.; h=   500. bf=     0; hf=     0.; b\"f=     0; h\"f=     0.mm",
        " H0=  460.0mm; C30;纵筋强度= 400; 箍筋强度= 335MPa; As= 1256.6; A\"s=    0.0mm^2",
        " Mfmax=  100.0; Mfmin=   30.0kN-m; Vfmax=   60.0; Vfmin=   18.0kN",
        " Es=  200000.; Ecf=   13000.; αef=15.385",
        " 方程系数A=   125.; B=  19332.3; C=   -8892861. √BB-4AC=     69427.4; X0= 200.38",
        " I0f=       1973520512.; ρcf=0.30; γp=  0.86",
        " σcf=  10.15≤ 12.30=Fcf,满足要求",
        " △σsf= 141.67≤149.00=△Fyf,满足要求",
        " Ftf=  1.030; ρcf=0.30; γp=  0.72; Z0= 393.2 mm",
        " τf=   0.61≤  0.62=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(field(1025), "σcf=10.15≤ 12.30=Fcf,满足要求");
    EXPECT_EQ(field(1026), "△σsf=141.67≤149.00=△Fyf,满足要求");
    EXPECT_EQ(field(1028), "τf=0.61≤  0.62=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($\alpha^f_E=\frac{E_s}{E^f_c}=\frac{  200000.}{ 13000.}= 15.385$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(解之,\ 得$x_0= 200.4mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($h_0=h-a= 500- 40= 460mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\tau^f\leq 0.6f^f_t=0.618N/mm^2$剪力可由混凝土全部承担,按构造配箍筋\\[9pt])"));
    // Single reinforcement: no coefficient line.
    for (const auto& l : sheet) EXPECT_EQ(l.find("x^2_0+"), std::string::npos) << l;
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_NE(report(9).find("woj0701.pdf"), std::string::npos);
}

// The same beam under 1.5 times the loads fails all three checks; the
// stirrups (2 legs of 8 mm at 150, HRB335, ratio 0.3: 144) see
// (105000 - 0.1 x 0.7 x 1.0296 x 250 x 460) x 150 / (100.6 x 393.21) = 366.73.
TEST_F(Zunftgm, HandCheckedStirrupsFail) {
    in.XM2 = 150.0f; in.XM1 = 45.0f; in.VM2 = 150.0f; in.VM1 = 45.0f;
    run();
    const auto l = lines(8);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[6], " σcf=  15.23＞ 12.30=Fcf,不满足要求");
    EXPECT_EQ(l[7], " △σsf= 212.51＞149.00=△Fyf,不满足要求");
    EXPECT_EQ(l[9], " τf= 1.53＞  0.62=0.6Fcf;计入箍筋抗剪△σsf= 366.73＞144.00 =△Fyf,不满足要求");
    EXPECT_EQ(field(1025), "σcf=15.23＞ 12.30=Fcf,不满足要求");
    EXPECT_EQ(field(1026), "△σsf=212.51＞149.00=△Fyf,不满足要求");
    EXPECT_EQ(field(1028), "τf=1.53＞0.62=0.6Fcf;计入箍筋抗剪△σsf=366.7＞144.0=△Fyf,不满足要求");
    EXPECT_TRUE(hasLine(lines(9), R"($\triangle \sigma^f_{sv}>\triangle f^f_y$不满足要求\\[9pt])"));
}

// Flanged sections (worked the same way): the neutral axis below the flange
// uses the T equations; inside it, x0 is found again with b = b'f.
TEST_F(Zunftgm, FlangedSections) {
    in.IAB = 40; in.ASBAR = 402.0f;
    in.XM2 = 150.0f; in.XM1 = 45.0f; in.VM2 = 150.0f; in.VM1 = 45.0f;
    in.BFA = 600; in.HFA = 100.0f; in.AS = 2945.0f;
    run();
    EXPECT_EQ(lines(8), (std::vector<std::string>{
        " b=   250.; h=   500. bf=     0; hf=     0.; b\"f=   600; h\"f=   100.mm",
        " H0=  460.0mm; C30;纵筋强度= 400; 箍筋强度= 335MPa; As= 2945.0; A\"s=  402.0mm^2",
        " Mfmax=  150.0; Mfmin=   45.0kN-m; Vfmax=  150.0; Vfmin=   45.0kN",
        " Es=  200000.; Ecf=   13000.; αef=15.385",
        " c1=   -1750000.; c2=  -21088922.",
        " 方程系数A=   125.; B=  86492.3; C=  -22838922. √BB-4AC=    137478.7; X0= 203.95",
        " I0f=       4702324224.; ρcf=0.30; γp=  0.86",
        " σcf=   6.51≤ 12.30=Fcf,满足要求",
        " △σsf=  87.96≤149.00=△Fyf,满足要求",
        " Ftf=  1.030; ρcf=0.30; γp=  0.72; Z0= 392.0 mm",
        " τf= 1.53＞  0.62=0.6Fcf;计入箍筋抗剪△σsf= 367.85＞144.00 =△Fyf,不满足要求"}));

    reopen();
    in.BFA = 1200; in.HFA = 150.0f; in.AS = 1256.6f;
    run();
    const auto l = lines(8);
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[5], " 方程系数A=   125.; B= 168016.9; C=  -19827746. √BB-4AC=    195303.8; X0= 109.15");
    EXPECT_EQ(l[6], " 初次算出x0小于翼缘厚度,下面按b=b\"f重新计算x0");
    EXPECT_EQ(l[7], " 方程系数A=   600.; B=  19332.3; C=   -8892861. √BB-4AC=    147365.5; X0= 106.69");
    EXPECT_EQ(l[8], " I0f=       2926492928.; ρcf=0.30; γp=  0.86");
    EXPECT_EQ(l[9], " σcf=   5.47≤ 12.30=Fcf,满足要求");
    EXPECT_EQ(l[10], " △σsf= 195.02＞149.00=△Fyf,不满足要求");
    // The heading of (6.7.6-4) stands with no formula under it.
    const auto sheet = lines(9);
    for (std::size_t i = 0; i < sheet.size(); ++i)
        if (sheet[i].find("(6.7.6-4)") != std::string::npos) {
            ASSERT_LT(i + 1, sheet.size());
            EXPECT_EQ(sheet[i + 1], R"(混凝土疲劳应力比值计算\\[9pt])");
        }
}

// A flange of 10 mm or less is not counted: the web alone, as R1 gives it.
TEST_F(Zunftgm, ThinFlangeCountsAsRectangle) {
    in.BFA = 600; in.HFA = 10.0f;
    run();
    const auto l = lines(8);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[4], " 方程系数A=   125.; B=  19332.3; C=   -8892861. √BB-4AC=     69427.4; X0= 200.38");
}

// Load cases at the ends of the tables.
TEST_F(Zunftgm, RatiosAtTheEndsOfTheTables) {
    // Moment reversal: the compression factor's negative branch, and a
    // negative bar ratio gives the full 175.
    in.XM1 = -30.0f;
    run();
    auto l = lines(8);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[5], " I0f=       1973520512.; ρcf=-.30; γp=  0.72");
    EXPECT_EQ(l[7], " △σsf= 263.10＞175.00=△Fyf,不满足要求");

    // Equal moments: no range, ratio 1, past the table's end. The table's
    // last value stood in for it and "满足要求" followed the line saying the
    // ratio is outside the code's range; now no verdict follows it.
    reopen();
    in.XM1 = in.XM2;
    run();
    l = lines(8);
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[7], " ρ>0.9,超出规范可用范围");
    EXPECT_EQ(l[8], " △σsf=   0.00，ρ>0.9，超出规范可用范围，不作验算结论");
    EXPECT_EQ(field(1026), "△σsf=0.00，ρ>0.9，超出规范可用范围，不作验算结论");
    EXPECT_TRUE(hasLine(lines(9), R"($\rho^f_s>0.9$，超出规范可用范围，不作验算结论\\[9pt])"));
}

// The shear ratio past the table's end (Vfmin 145 of Vfmax 150, with the
// stirrups counted): no verdict on the stirrups either.
TEST_F(Zunftgm, StirrupRatioPastTheTableStatesNoVerdict) {
    in.XM2 = 150.0f; in.XM1 = 45.0f; in.VM2 = 150.0f; in.VM1 = 145.0f;
    run();
    const auto l = lines(8);
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.back().find("，ρ>0.9，超出规范可用范围，不作验算结论"), std::string::npos) << l.back();
    EXPECT_EQ(l.back().find("满足"), std::string::npos) << l.back();
    EXPECT_EQ(field(1028).find("满足"), std::string::npos) << field(1028);
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// No tension steel: the quadratic has no positive root; every result is
// not a number and no check is met.
TEST_F(Zunftgm, NoTensionSteelMeetsNoCheck) {
    in.AS = 0.0f;
    run();
    const auto l = lines(8);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_NE(l[4].find("X0=    NaN"), std::string::npos) << l[4];
    EXPECT_NE(l[6].find("不满足要求"), std::string::npos) << l[6];
    EXPECT_NE(l[7].find("不满足要求"), std::string::npos) << l[7];
    EXPECT_NE(l[9].find("不满足要求"), std::string::npos) << l[9];
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

}  // namespace
}  // namespace woj::test
