// ZUN-1201: fatigue check of a flexural member on its transformed section.
#include <cmath>
#include <regex>
#include <utility>

#include "runtime/text.h"
#include "serviceability/zunftgm.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"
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
public:
    // b x h = 250 x 500, a = 40, C30, HRB400 bars, HRB335 stirrups of 8 mm,
    // 2 legs at 150, As = 1256.6 (4 bars of 20), no compression bars.
    struct In {
        int32_t IB = 250, IH = 500, IA = 40, IAB = 0, ICS = 30, ISS = 400, JSS = 335, IDG = 8, JZS = 2, KS = 150,
                BF = 0, BFA = 0;
        REAL HF = 0.0f, HFA = 0.0f, AS = 1256.6f, ASBAR = 0.0f, XM2 = 100.0f, XM1 = 30.0f, VM2 = 60.0f,
             VM1 = 18.0f;
    };

protected:
    In in;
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
// I0 = 250 x0^3 / 3 + 15.385 x 1256.6 (460 - x0)^2 = 1.97352e9 mm4 (the
// brief prints it whole: 1973520619 from x0 = 200.380508 and alpha_E =
// 15.3846154 in double, where a REAL alpha_E 15.3846149 had printed
// 1973520556, and a REAL I0 1973520512);
// sigma_c = 100e6 x 200.38 / I0 = 10.15 <= 0.86 x 14.3 = 12.30;
// sigma_s = 15.385 x M (460 - 200.38) / I0: 202.39 and 60.72, range 141.67,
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
        " 方程系数A=   125.; B=  19332.3; C=   -8892862. √BB-4AC=     69427.4; X0= 200.38",
        " I0f=       1973520619.; ρcf=0.30; γp=  0.86",
        " σcf=  10.15≤ 12.30=Fcf,满足要求",
        // ratio 0.3, a point of Table 4.2.6-1 (HRB400)
        " ρsf=0.3000; △Fyf= 149.0MPa(表4.2.6-1,400级)",
        " △σsf= 141.67≤149.00=△Fyf,满足要求",
        " Ftf=  1.030; ρcf=0.30; γp=  0.72; Z0= 393.2 mm",
        " τf=   0.61≤  0.62=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(field(1025), "σcf=10.15≤ 12.30=Fcf,满足要求");
    EXPECT_EQ(field(1026), "△σsf=141.67≤149.00=△Fyf,满足要求");
    EXPECT_EQ(field(1028), "τf=0.61≤  0.62=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($\alpha^f_E=\frac{E_s}{E^f_c}=\frac{  200000.}{ 13000.}=15.3846$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(解之,\ 得$x_0= 200.38mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($h_0=h-a= 500- 40= 460mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\tau^f\leq 0.6f^f_t=0.618N/mm^2$剪力可由混凝土全部承担,按构造配箍筋\\[9pt])"));
    // the ratio the range is read at, and the table's two points about it
    // the stresses with the places the ratio redoes from (60.7/202.4 = 0.2999)
    EXPECT_TRUE(hasLine(sheet, R"(钢筋疲劳应力比值$\rho^f_s=\frac{\sigma^f_{si,min}}{\sigma^f_{si,max}}=\frac{ 60.72}{202.39}= 0.3000$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(查混凝土规范表4.2.6-1（400级钢筋），$\rho^f_s=0.3000$在$\rho^f=0.2$与0.3之间线性插值\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\triangle f^f_y=156-\frac{0.3000-0.2}{0.1}\times(156-149)= 149.0N/mm^2$\\[9pt])"));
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
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[6], " σcf=  15.23＞ 12.30=Fcf,不满足要求");
    EXPECT_EQ(l[7], " ρsf=0.3000; △Fyf= 149.0MPa(表4.2.6-1,400级)");
    EXPECT_EQ(l[8], " △σsf= 212.51＞149.00=△Fyf,不满足要求");
    EXPECT_EQ(l[10], " ρpf=0.3000; △Fyf= 144.0MPa(表4.2.6-1,335级)");
    EXPECT_EQ(l[11], " τf= 1.53＞  0.62=0.6Fcf;计入箍筋抗剪△σsf= 366.73＞144.00 =△Fyf,不满足要求");
    EXPECT_EQ(field(1025), "σcf=15.23＞ 12.30=Fcf,不满足要求");
    EXPECT_EQ(field(1026), "△σsf=212.51＞149.00=△Fyf,不满足要求");
    EXPECT_EQ(field(1028), "τf=1.53＞0.62=0.6Fcf;计入箍筋抗剪△σsf=366.7＞144.0=△Fyf,不满足要求");
    // where the stirrups fail, the sheet gives tau^f against its limit and
    // the stirrups' range against theirs, each with its numbers
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($\tau^f= 1.53>0.6f^f_t=0.6\times1.0296=0.618N/mm^2$，混凝土不能全部承担剪力，计入箍筋抗剪\\[9pt])"));
    // eta and f^f_t with the places the range redoes from: (105000 - 0.1 x
    // 0.7000 x 1.0296 x 250 x 460) x 150 / (100.6 x 393.2) = 96711.7 x 150 /
    // 39555.9 = 366.74. (With eta to two places and f^f_t to three, the
    // 400 x 800 beam under V 260/100 redid to 465.9 for the 466.5 printed.)
    EXPECT_TRUE(hasLine(sheet, R"($\eta =\triangle V^f_{max}/V^f_{max}= 105.00/ 150.00=  0.7000$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{(105000.-0.1\times  0.7000\times1.0296\times 250\times 460)\times150}{ 100.6\times 393.2}= 366.7N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(箍筋疲劳应力比值$\rho^f_p=\frac{V^f_{min}}{V^f_{max}}=\frac{  45.00}{ 150.00}=0.3000$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\triangle f^f_y=154-\frac{0.3000-0.2}{0.1}\times(154-144)= 144.0N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\triangle \sigma^f_{sv}= 366.7>\triangle f^f_y= 144.0N/mm^2$，$\tau^f>0.6f^f_t=0.618N/mm^2$，计入箍筋抗剪,\ 不满足要求\\[9pt])"));
}

// Every substituted line of the transformed section redone from the
// numbers the sheet prints, as a checker would: alpha_E from E_s and E^f_c,
// I0 from b, x0, alpha_E, the bars and h0 (6.7.6-2), then sigma_c and
// sigma_s from I0 as printed. A fixed "x10^9" had printed a small section's
// I0 of 7.9e6 as 0.008 (the next line redone from it came out 5 % off); the
// power now follows the value. Cases: the hand-checked beam, a small one
// (100 x 120, a 20, one bar of 12), the same with A's 113 at 20, and the T
// beam whose zone lies in the flange (b'f 1200).
TEST_F(Zunftgm, SubstitutedLinesRedoFromTheSheet) {
    const auto powerOf = [](const std::vector<double>& v, std::size_t mantissa) {
        return v[mantissa] * std::pow(10.0, v[mantissa + 2]);   // m \times10^{p}
    };
    In small;
    small.IB = 100, small.IH = 120, small.IA = 20, small.AS = 113.1f;
    small.XM2 = 2.0f, small.XM1 = 0.6f, small.VM2 = 10.0f, small.VM1 = 3.0f;
    In doubly = small;
    doubly.ASBAR = 113.1f, doubly.IAB = 20;
    In flange;
    flange.BFA = 1200, flange.HFA = 150.0f, flange.ASBAR = 402.0f, flange.IAB = 40, flange.XM2 = 150.0f;
    flange.XM1 = 45.0f;
    for (const In& c : {In{}, small, doubly, flange}) {
        SCOPED_TRACE(testing::Message() << c.IB << " x " << c.IH << " A's " << c.ASBAR << " b'f " << c.BFA);
        reopen();
        in = c;
        run();
        const auto sheet = lines(9);
        const std::vector<double> ae = numbersAfter(lineStarting(sheet, R"($\alpha^f_E=)"), "E^f_c}=");
        ASSERT_EQ(ae.size(), 3u);
        EXPECT_NEAR(ae[2], ae[0] / ae[1], 0.00005);
        const double aE = ae[2];

        const std::vector<double> i = numbersAfter(lineStarting(sheet, R"(\indent$=\frac{)"), R"($=\frac{)");
        ASSERT_TRUE(i.size() == 13u || i.size() == 18u) << i.size();
        const double printedI0 = powerOf(i, i.size() - 4);
        double I0 = i[0] * std::pow(i[1], 3) / 3.0;
        if (i.size() == 13u) {
            EXPECT_EQ(i[4], aE);
            I0 += i[4] * i[5] * std::pow(i[6] - i[7], 2);
        } else {
            EXPECT_EQ(i[4], aE);
            EXPECT_EQ(i[9], aE);
            I0 += i[4] * i[5] * std::pow(i[6] - i[7], 2) + i[9] * i[10] * std::pow(i[11] - i[12], 2);
        }
        EXPECT_NEAR(printedI0, I0, 2.0e-4 * I0) << printedI0;

        const std::vector<double> sc = numbersAfter(lineStarting(sheet, R"($\sigma^f_{c,max}=)"), R"(I^f_0}=\frac{)");
        ASSERT_GE(sc.size(), 8u);
        EXPECT_EQ(powerOf(sc, 4), printedI0);
        EXPECT_NEAR(sc[7], sc[0] * 1e6 * sc[3] / printedI0, 0.0051);
        for (const char* name : {R"($\sigma^f_{si,min}=)", R"($\sigma^f_{si,max}=)"}) {
            SCOPED_TRACE(name);
            const std::vector<double> ss = numbersAfter(lineStarting(sheet, name), R"(I^f_0}=\frac{)");
            ASSERT_GE(ss.size(), 10u);
            EXPECT_EQ(ss[0], aE);
            EXPECT_EQ(powerOf(ss, 6), printedI0);
            EXPECT_NEAR(ss[9], ss[0] * ss[1] * 1e6 * (ss[4] - ss[5]) / printedI0, 0.051);
        }
    }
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
        " c1=   -1750000.; c2=  -21088923.",
        " 方程系数A=   125.; B=  86492.3; C=  -22838923. √BB-4AC=    137478.7; X0= 203.95",
        " I0f=       4702324595.; ρcf=0.30; γp=  0.86",
        " σcf=   6.51≤ 12.30=Fcf,满足要求",
        " ρsf=0.3000; △Fyf= 149.0MPa(表4.2.6-1,400级)",
        " △σsf=  87.96≤149.00=△Fyf,满足要求",
        " Ftf=  1.030; ρcf=0.30; γp=  0.72; Z0= 392.0 mm",
        " ρpf=0.3000; △Fyf= 144.0MPa(表4.2.6-1,335级)",
        " τf= 1.53＞  0.62=0.6Fcf;计入箍筋抗剪△σsf= 367.85＞144.00 =△Fyf,不满足要求"}));

    // The zone in the flange: x0 = 109.15 < h'f = 150 by (6.7.6-3), which no
    // longer holds; the rectangle 1200 wide, A's with it (6.7.6-1 with b'f):
    // 600 x0^2 + 15.385 x (1256.6 + 402) x0 - 15.385 (402 x 40 + 1256.6 x 460)
    // = 0 gives x0 = 103.98, I0 = 1200 x0^3/3 + 15.385 x 402 (x0 - 40)^2
    // + 15.385 x 1256.6 (460 - x0)^2 = 2.92538e9; sigma_c = 150e6 x0/I0 = 5.33,
    // range 15.385 x 105e6 (460 - x0)/I0 = 196.59. It was found again without
    // A's (x0 106.69, range 195.02), and the sheet showed neither.
    reopen();
    in.BFA = 1200; in.HFA = 150.0f; in.AS = 1256.6f;
    run();
    const auto l = lines(8);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[5], " 方程系数A=   125.; B= 168016.9; C=  -19827746. √BB-4AC=    195303.8; X0= 109.15");
    EXPECT_EQ(l[6], " 初次算出x0小于翼缘厚度,下面按b=b\"f重新计算x0");
    EXPECT_EQ(l[7], " 方程系数A=   600.; B=  25516.9; C=   -9140246. √BB-4AC=    150292.1; X0= 103.98");
    EXPECT_EQ(l[8], " I0f=       2925377068.; ρcf=0.30; γp=  0.86");
    EXPECT_EQ(l[9], " σcf=   5.33≤ 12.30=Fcf,满足要求");
    EXPECT_EQ(l[11], " △σsf= 196.59＞149.00=△Fyf,不满足要求");
    // The sheet shows the x0 it goes on with and the I0 it uses, each line
    // with its numbers.
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"(解之,\ 得$x_0= 109.15mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"x($x_0= 109.15mm<h"_f= 150.0mm$，受压区在翼缘内，按宽度为$b"_f$的矩形截面由混凝土规范式(6.7.6-1)重求$x_0$\\[9pt])x"));
    EXPECT_TRUE(hasLine(sheet, R"x($\frac{ 1200x^2_0}{2}+15.3846\times  402.0(x_0- 40)-15.3846\times 1256.6( 460-x_0)=0$\\[9pt])x"));
    EXPECT_TRUE(hasLine(sheet, R"(解之,\ 得$x_0= 103.98mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"x($I^f_0=\frac{b"_fx^3_0}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])x"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{1200\times 103.98^3}{3}+15.3846\times  402.0\times( 103.98- 40)^2+15.3846\times 1256.6\times( 460- 103.98)^2=2.9254\times10^{9}mm^4$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\sigma^f_{c,max}=\frac{M^f_{max}x_0}{I^f_0}=\frac{ 150.00\times10^6\times 103.98}{2.9254\times10^{9}}= 5.33N/mm^2\leq f^f_c=12.30N/mm^2$\\[9pt])"));
}

// Fatigue under a reversed moment or shear, worked by hand (the values the
// check gave before in brackets).
//
// 1. Moment reversal, 300 x 600, a = a' = 40, C35 (fc 16.7, E^f_c 1.4e4,
//    alpha_E 14.286), As 1964, A's 942, M 250 / -200: 150 x0^2 + 41514.3 x0
//    - 16250286 = 0, x0 = 218.67, I0 = 4.7440e9 (6.7.6-1, -2);
//    sigma_c = 250e6 x 218.67 / I0 = 11.52; rho -0.8 is tension-compression:
//    gamma 0.60 (4.1.6), f^f_c = 10.02 < 11.52 fails (1.00, 16.70, met).
//    Bars 256.96 - (-205.57) = 462.53 > 175.
// 2. T beam, web 250 x 700, b'f 1500, h'f 180, a 50, a' 35, C40 (ft 1.71,
//    alpha_E 13.333), As 2281, A's 402, M 200 / 20, V 95 / -20, 2 legs of
//    8 mm at 150 (HRB335): 6.7.6-3 gives x0 = 144.21 < h'f; the rectangle
//    1500 wide with A's (6.7.6-1): 750 x0^2 + 35773.3 x0 - 19956266 = 0,
//    x0 = 141.01 (143.34 without A's), I0 = 9.3414e9; range
//    13.333 x 180e6 x 508.99 / I0 = 130.77 (130.15). z0 = 603.0,
//    tau = 95000 / (250 x 603.0) = 0.630; rho -0.21: gamma 0.60 (4.1.6),
//    0.6 f^f_t = 0.6 x 1.026 = 0.616 < 0.630: stirrups (0.63: 0.646, the
//    concrete alone); dV 115, eta 1.2105, dsigma_sv = (115000 - 0.1 x 1.2105
//    x 1.026 x 250 x 650) x 150 / (100.6 x 603.0) = 234.46 > 175.
TEST_F(Zunftgm, ReversalCasesWorkedByHand) {
    struct Case {
        const char* name;
        In in;
        const char* concrete;
        const char* bars;
        const char* shear;
    };
    Case rect{"1: moment reversal", {}, "σcf=11.52＞ 10.02=Fcf,不满足要求", "△σsf=462.53＞175.00=△Fyf,不满足要求",
              nullptr};
    rect.in.IB = 300; rect.in.IH = 600; rect.in.IAB = 40; rect.in.ICS = 35;
    rect.in.AS = 1964.0f; rect.in.ASBAR = 942.0f; rect.in.XM2 = 250.0f; rect.in.XM1 = -200.0f;
    Case tee{"2: T beam, shear reversal", {}, "σcf=3.02≤ 14.13=Fcf,满足要求", "△σsf=130.77≤162.00=△Fyf,满足要求",
             "τf=0.63＞0.62=0.6Fcf;计入箍筋抗剪△σsf=234.5＞175.0=△Fyf,不满足要求"};
    tee.in.IB = 250; tee.in.IH = 700; tee.in.IA = 50; tee.in.IAB = 35; tee.in.ICS = 40;
    tee.in.BFA = 1500; tee.in.HFA = 180.0f; tee.in.AS = 2281.0f; tee.in.ASBAR = 402.0f;
    tee.in.XM2 = 200.0f; tee.in.XM1 = 20.0f; tee.in.VM2 = 95.0f; tee.in.VM1 = -20.0f;
    for (const Case& c : {rect, tee}) {
        SCOPED_TRACE(c.name);
        reopen();
        in = c.in;
        run();
        EXPECT_EQ(field(1025), c.concrete);
        EXPECT_EQ(field(1026), c.bars);
        if (c.shear) {
            EXPECT_EQ(field(1028), c.shear);
        }
    }
    // Case 2's brief report: the flanged root, the note, the rectangle's
    // root and the shear factor with the rule that gave it.
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " 方程系数A=   750.; B=  35773.3; C=  -19956267. √BB-4AC=    247282.3; X0= 141.01"));
    EXPECT_TRUE(hasLine(brief, " Ftf=  1.026; ρcf=-.21; γp=  0.60; Z0= 603.0 mm"));
    EXPECT_TRUE(hasLine(brief, " ρcf<0,混凝土承受拉-压疲劳应力,γp取0.60(GB50010-2010第4.1.6条)"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{1500\times 141.01^3}{3}+13.3333\times  402.0\times( 141.01- 35)^2+13.3333\times 2281.0\times( 650- 141.01)^2=9.3414\times10^{9}mm^4$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\triangle V^f_{max}=V^f_{max}-V^f_{min}=  95.00-(-20.00)= 115.00kN$\\[9pt])"));
}

// A larger load range never turns a failing verdict into a passing one. M^f_min runs from M^f_max down through zero to
// -1.5 M^f_max (and V^f_min likewise), on the rectangle and the T beam above;
// each verdict, once failed, stays failed, and the stated limits never rise.
TEST_F(Zunftgm, LargerRangeNeverPasses) {
    In rect;
    rect.IB = 300; rect.IH = 600; rect.IAB = 40; rect.ICS = 35; rect.AS = 1964.0f; rect.ASBAR = 942.0f;
    rect.XM2 = 120.0f; rect.VM2 = 160.0f;
    In tee;
    tee.IB = 250; tee.IH = 700; tee.IA = 50; tee.IAB = 35; tee.ICS = 40; tee.BFA = 1500; tee.HFA = 180.0f;
    tee.AS = 2281.0f; tee.ASBAR = 402.0f; tee.XM2 = 200.0f; tee.VM2 = 95.0f;
    for (const In& base : {rect, tee}) {
        bool failed[3] = {false, false, false};
        for (int k = 100; k >= -150; k -= 2) {
            reopen();
            in = base;
            in.XM1 = in.XM2 * 0.01f * k;
            in.VM1 = in.VM2 * 0.01f * k;
            run();
            const std::string verdicts[3] = {field(1025), field(1026), field(1028)};
            for (int i = 0; i < 3; ++i) {
                const bool fails = verdicts[i].find("不满足") != std::string::npos;
                const bool noVerdict = verdicts[i].find("不作验算结论") != std::string::npos;
                if (noVerdict) continue;
                EXPECT_FALSE(failed[i] && !fails) << "check " << i + 1 << " at " << k << "%: " << verdicts[i];
                failed[i] = failed[i] || fails;
            }
        }
        EXPECT_TRUE(failed[1]);   // the sweep reaches the failing side
    }
}

// The numbers of a result text, in order ("σcf=11.52＞ 10.02=..." gives
// 11.52 and 10.02).
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> out;
    static const std::regex number(R"(-?[0-9]+\.[0-9]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// GB50010-2010 6.7.5 to 6.7.9 worked again in double precision, in another
// way than the check: the neutral axis by bisection on the first moment of
// the transformed section (the flange counted over the depth it covers), I0
// by integrating the same widths; the factors of 4.1.6 and the ranges of
// Table 4.2.6-1 from their tables.
struct Independent {
    double sc, fcf, dss, dfy, tau, limit, dssv, dfyv;
    bool stirrups;
};
Independent independently(const Zunftgm::In& v) {
    const double b = v.IB, h0 = v.IH - v.IA, a2 = v.IAB;
    const double bf = v.BFA > v.IB && v.HFA > 10.0f ? double(v.BFA) : b, hf = bf > b ? double(v.HFA) : 0.0;
    const double Ecf = v.ICS == 30 ? 13000 : v.ICS == 35 ? 14000 : v.ICS == 40 ? 15000 : v.ICS == 45 ? 15500 : 16000;
    const double fc = v.ICS == 30 ? 14.3 : v.ICS == 35 ? 16.7 : v.ICS == 40 ? 19.1 : v.ICS == 45 ? 21.1 : 23.1;
    const double ft = v.ICS == 30 ? 1.43 : v.ICS == 35 ? 1.57 : v.ICS == 40 ? 1.71 : v.ICS == 45 ? 1.80 : 1.89;
    const double aE = 200000.0 / Ecf;
    const double As = v.AS, Asp = v.ASBAR;
    const auto moment = [&](double x) {   // first moment about the neutral axis at depth x
        const double f = std::min(x, hf);
        return b * x * x / 2 + (bf - b) * f * (x - f / 2) + aE * Asp * (x - a2) - aE * As * (h0 - x);
    };
    double lo = 0.0, hi = h0;
    for (int i = 0; i < 200; ++i) (moment(0.5 * (lo + hi)) > 0 ? hi : lo) = 0.5 * (lo + hi);
    const double x = 0.5 * (lo + hi), f = std::min(x, hf);
    const double I0 = b * x * x * x / 3 + (bf - b) * (std::pow(x, 3) - std::pow(x - f, 3)) / 3 +
                      aE * Asp * (x - a2) * (x - a2) + aE * As * (h0 - x) * (h0 - x);
    const auto compression = [](double r) {
        if (r < 0) return 0.60;
        const double g[] = {0.68, 0.74, 0.80, 0.86, 0.93, 1.0};
        return g[std::min(5, int(std::floor(r * 10 + 1e-9)))];
    };
    const auto tension = [](double r) {
        if (r < 0) return 0.60;
        const double g[] = {0.63, 0.66, 0.69, 0.72, 0.74, 0.76, 0.80, 0.90, 1.0};
        return g[std::min(8, int(std::floor(r * 10 + 1e-9)))];
    };
    const auto range = [](double r, int grade) {
        const double t335[] = {175, 162, 154, 144, 131, 115, 97, 77, 54, 28};
        const double t400[] = {175, 162, 156, 149, 137, 123, 106, 85, 60, 31};
        const double* t = grade == 335 ? t335 : t400;
        if (r <= 0) return 175.0;
        const int k = std::min(8, int(std::ceil(r * 10 - 1e-9)) - 1);
        return t[k] + (r * 10 - k) * (t[k + 1] - t[k]);
    };
    Independent o{};
    o.sc = v.XM2 * 1e6 * x / I0;
    o.fcf = compression(v.XM1 / v.XM2) * fc;
    o.dss = aE * (v.XM2 - v.XM1) * 1e6 * (h0 - x) / I0;
    o.dfy = range(v.XM1 / v.XM2, v.ISS);
    const double z0 = h0 - x / 3, ftf = tension(v.VM1 / v.VM2) * ft;
    o.tau = v.VM2 * 1e3 / (b * z0);
    o.limit = 0.6 * ftf;
    o.stirrups = o.tau > o.limit;
    const double dV = v.VM2 - v.VM1, eta = dV / v.VM2;
    const double Asv = (v.IDG == 8 ? 50.3 : 78.5) * v.JZS;
    o.dssv = (dV * 1e3 - 0.1 * eta * ftf * b * h0) * v.KS / (Asv * z0);
    o.dfyv = range(v.VM1 / v.VM2, v.JSS);
    return o;
}

// Rectangles with and without A's, a T beam with the zone in the flange and
// one with it in the web, each under moments and shears from a cycle of one
// sign to a full reversal: every value and verdict as the independent
// working gives it (to the last digit printed, a verdict within that of
// its limit aside).
TEST_F(Zunftgm, SweepAgainstAnIndependentWorking) {
    In single, doubly, teeFlange, teeWeb;
    doubly.IAB = 40; doubly.ASBAR = 942.0f; doubly.IB = 300; doubly.IH = 600; doubly.AS = 1964.0f; doubly.ICS = 35;
    teeFlange.IB = 250; teeFlange.IH = 700; teeFlange.IA = 50; teeFlange.IAB = 35; teeFlange.ICS = 40;
    teeFlange.BFA = 1500; teeFlange.HFA = 180.0f; teeFlange.AS = 2281.0f; teeFlange.ASBAR = 402.0f;
    teeWeb = teeFlange;
    teeWeb.BFA = 600; teeWeb.HFA = 100.0f; teeWeb.AS = 4000.0f;
    for (const In& base : {single, doubly, teeFlange, teeWeb})
        for (float M2 : {60.0f, 150.0f, 300.0f})
            for (float ratio : {0.7f, 0.3f, 0.0f, -0.4f, -1.0f})
                for (float V2 : {40.0f, 150.0f}) {
                    reopen();
                    in = base;
                    in.XM2 = M2;
                    in.XM1 = M2 * ratio;
                    in.VM2 = V2;
                    in.VM1 = V2 * ratio;
                    run();
                    const Independent w = independently(in);
                    SCOPED_TRACE(testing::Message() << M2 << " " << ratio << " " << V2);
                    const auto c = numbersIn(field(1025)), s = numbersIn(field(1026)), t = numbersIn(field(1028));
                    ASSERT_GE(c.size(), 2u);
                    ASSERT_GE(s.size(), 2u);
                    ASSERT_GE(t.size(), 2u);
                    EXPECT_NEAR(c[0], w.sc, 0.006);
                    EXPECT_NEAR(c[1], w.fcf, 0.006);
                    EXPECT_NEAR(s[0], w.dss, 0.006);
                    EXPECT_NEAR(s[1], w.dfy, 0.006);
                    EXPECT_NEAR(t[0], w.tau, 0.006);
                    EXPECT_NEAR(t[1], w.limit, 0.006);
                    if (std::fabs(w.sc - w.fcf) > 0.01) {
                        EXPECT_EQ(field(1025).find("不满足") == std::string::npos, w.sc <= w.fcf);
                    }
                    if (std::fabs(w.dss - w.dfy) > 0.01) {
                        EXPECT_EQ(field(1026).find("不满足") == std::string::npos, w.dss <= w.dfy);
                    }
                    if (std::fabs(w.tau - w.limit) > 0.001) {
                        EXPECT_EQ(field(1028).find("计入箍筋") != std::string::npos, w.stirrups);
                        if (w.stirrups) {
                            ASSERT_GE(t.size(), 5u);
                            EXPECT_NEAR(t[3], w.dssv, 0.06);
                            EXPECT_NEAR(t[4], w.dfyv, 0.06);
                        }
                    }
                }
}

// A flange of 10 mm or less is not counted: the web alone, as R1 gives it.
// Both reports say so in one line, in the same words, and the sheet's picture
// is the rectangle's (it drew the flange the check left out).
TEST_F(Zunftgm, ThinFlangeCountsAsRectangle) {
    in.BFA = 600; in.HFA = 10.0f;
    run();
    const auto l = lines(8);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[4], " h\"f= 10.0mm≤10mm,受压翼缘不计入,按宽度为b的矩形截面计算");
    EXPECT_EQ(l[5], " 方程系数A=   125.; B=  19332.3; C=   -8892862. √BB-4AC=     69427.4; X0= 200.38");
    EXPECT_TRUE(hasLine(lines(9), R"x($h"_f= 10.0mm\leq 10mm$，受压翼缘不计入，按宽度为$b$的矩形截面计算\\[9pt])x"));
}

// The section picture of a sheet, as written.
std::string sheetPicture(const std::string& sheet) {
    const std::size_t from = sheet.find("\\begin{picture}"), to = sheet.find("\\end{picture}", from);
    if (from == std::string::npos || to == std::string::npos) return "(no picture)";
    return sheet.substr(from, to - from);
}

// The compression flange on both sides of 10 mm, and the flanges that are
// none however thin: where the flange is left out every result, every
// brief line but the inputs' and the one that says so, and the picture are
// the rectangle's; the line stands only where a whole flange wider than the
// web is left out, with the thickness to the places that give it as
// typed; just above 10 mm the flange is worked and drawn.
TEST_F(Zunftgm, CompressionFlangeAtTenMillimetres) {
    run();
    const std::vector<std::string> rectangleBrief = lines(8);
    const std::string rectanglePicture = sheetPicture(report(9));
    const std::vector<std::string> rectangleFields = {field(1025), field(1026), field(1028)};
    struct Case {
        const char* name;
        int32_t BFA;
        float HFA;
        const char* said;    // the thickness as the line gives it, nullptr for no line
        bool asRectangle;    // computed (and drawn) as the rectangle
    };
    const Case cases[] = {
        {"10 mm", 600, 10.0f, " 10.0", true},
        {"just under 10 mm", 600, 9.99f, "  9.99", true},
        {"a twentieth of a millimetre", 600, 0.05f, "  0.05", true},
        {"one millimetre wider than the web", 251, 8.0f, "  8.0", true},
        {"just over 10 mm", 600, 10.01f, nullptr, false},
        {"10.1 mm", 600, 10.1f, nullptr, false},
        {"one millimetre wider than the web, 100 mm", 251, 100.0f, nullptr, false},
        {"as wide as the web", 250, 8.0f, nullptr, true},
        {"a width without a thickness", 600, 0.0f, nullptr, true},
        {"a thickness without a width", 0, 8.0f, nullptr, true},
    };
    const std::string note = "mm≤10mm,受压翼缘不计入,按宽度为b的矩形截面计算";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        in.BFA = c.BFA;
        in.HFA = c.HFA;
        run();
        std::vector<std::string> brief = lines(8);
        const std::string sheet = report(9);
        std::size_t notes = 0;
        for (const std::string& l : brief) notes += l.find(note) != std::string::npos;
        std::size_t sheetNotes = 0;
        for (const std::string& l : lines(9)) sheetNotes += l.find("受压翼缘不计入") != std::string::npos;
        EXPECT_EQ(notes, c.said ? 1u : 0u);
        EXPECT_EQ(sheetNotes, c.said ? 1u : 0u);
        if (c.said) {
            ASSERT_GE(brief.size(), 5u);
            EXPECT_EQ(brief[4], std::string(" h\"f=") + c.said + note);
            EXPECT_NE(sheet.find(std::string(R"x($h"_f=)x") + c.said +
                                 R"(mm\leq 10mm$，受压翼缘不计入，按宽度为$b$的矩形截面计算\\[9pt])"),
                      std::string::npos);
            brief.erase(brief.begin() + 4);
        }
        const std::vector<std::string> fields = {field(1025), field(1026), field(1028)};
        EXPECT_EQ(fields == rectangleFields, c.asRectangle);
        ASSERT_FALSE(brief.empty());
        ASSERT_FALSE(rectangleBrief.empty());
        // the inputs' line aside, the brief report is the rectangle's to the byte
        EXPECT_EQ(std::vector<std::string>(brief.begin() + 1, brief.end()) ==
                      std::vector<std::string>(rectangleBrief.begin() + 1, rectangleBrief.end()),
                  c.asRectangle);
        // a flange as wide as the web draws as the web itself, a wider one
        // as worked
        if (c.BFA != in.IB) EXPECT_EQ(sheetPicture(sheet) == rectanglePicture, c.asRectangle);
    }
}

// Load cases at the ends of the tables.
TEST_F(Zunftgm, RatiosAtTheEndsOfTheTables) {
    // Moment reversal (ratio -0.3): tension-compression fatigue, gamma_rho
    // 0.60 (GB50010-2010 4.1.6; the table's branch gave 0.72), stated in both
    // reports; a negative bar ratio gives the full 175.
    in.XM1 = -30.0f;
    run();
    auto l = lines(8);
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[5], " I0f=       1973520619.; ρcf=-.30; γp=  0.60");
    EXPECT_EQ(l[6], " ρcf<0,混凝土承受拉-压疲劳应力,γp取0.60(GB50010-2010第4.1.6条)");
    EXPECT_EQ(l[7], " σcf=  10.15＞  8.58=Fcf,不满足要求");
    EXPECT_EQ(l[8], " ρsf=-.3000; △Fyf= 175.0MPa(表4.2.6-1,400级)");
    EXPECT_EQ(l[9], " △σsf= 263.10＞175.00=△Fyf,不满足要求");
    // The other face, in compression under the reversed moment, is not
    // checked here: both reports say how to check it.
    EXPECT_EQ(l[10], " Mfmin<0:反向弯矩下A\"s一侧受拉,该侧须将As、A\"s互换,以|Mfmin|为Mfmax另行验算");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($\rho^f_c<0$，混凝土承受拉-压疲劳应力，由混凝土规范第4.1.6条取$\gamma_p=0.60$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\triangle \sigma^f_{si}=\sigma^f_{si,max}-\sigma^f_{si,min}= 202.4-(-60.7)= 263.1N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\sigma^f_{si,min}=\frac{\alpha^f_EM^f_{min}(h_{01}-x_0)}{I^f_0}=\frac{15.3846\times(-30.00)\times10^6\times( 460- 200.38)}{1.9735\times10^{9}}=-60.7N/mm^2$\\[9pt])"));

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
    ASSERT_EQ(l.size(), 11u);
    EXPECT_NE(l[4].find("X0=    NaN"), std::string::npos) << l[4];
    EXPECT_NE(l[6].find("不满足要求"), std::string::npos) << l[6];
    EXPECT_NE(l[7].find("不满足要求"), std::string::npos) << l[7];
    EXPECT_NE(l[10].find("不满足要求"), std::string::npos) << l[10];
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// Every substituted line and printed sum of both reports redone from the
// numbers it prints (239.9 - 76.8 = 163.2 did not add; rho^f_s 76.8/239.9
// is not the 0.3201 printed beside them), over singly and doubly reinforced
// rectangles, T beams with the zone below and inside the flange, and the
// stirrups counted or not. Moments and shears of one sign: a negative one
// is bracketed and read apart.
using Numbers = const std::vector<double>&;
double fatigueQuotient(Numbers n) { return n[0] / n[1]; }
double fatigueProduct(Numbers n) { return n[0] * n[1]; }
double barStress(Numbers n) { return n[0] * n[1] * (n[2] - n[3]) / n[4]; }
const std::vector<RedoneLine> kRedone1201 = {
    {"h0", 9, "$h_0=h-a=", "", false, "h-a=", 3, -1, true, [](Numbers n) { return n[0] - n[1]; }},
    {"alpha_E", 9, R"($\alpha^f_E=)", "", false, R"(E^f_c}=\frac{)", 3, -1, false, fatigueQuotient},
    {"rho^f_c, moments", 9, R"($\rho^f_c=\frac{\sigma^f_{c,min}})", "", false, R"({M^f_{max}}=\frac{)", 3, -1, false,
     fatigueQuotient},
    {"f^f_c", 9, R"($f^f_c=\gamma_pf_c=)", "", false, R"(\gamma_pf_c=)", 3, -1, false, fatigueProduct},
    // M x 10^6, x0, I0, sigma, f^f_c
    {"sigma^f_c", 9, R"($\sigma^f_{c,max}=)", "", false, R"({I^f_0}=\frac{)", 5, 3, false,
     [](Numbers n) { return n[0] * n[1] / n[2]; }},
    {"sigma^f_s,min", 9, R"($\sigma^f_{si,min}=)", "", false, R"({I^f_0}=\frac{)", 6, -1, false, barStress},
    {"sigma^f_s,max", 9, R"($\sigma^f_{si,max}=)", "", false, R"({I^f_0}=\frac{)", 6, -1, false, barStress},
    {"Delta sigma^f_s", 9, R"($\triangle \sigma^f_{si}=)", "", false, R"(\sigma^f_{si,min}=)", 3, -1, true,
     [](Numbers n) { return n[0] - n[1]; }},
    {"rho^f_s", 9, R"(钢筋疲劳应力比值$\rho^f_s=)", "", false, R"({\sigma^f_{si,max}}=\frac{)", 3, -1, false,
     fatigueQuotient},
    {"rho^f_c, shears", 9, R"($\rho^f_c=\frac{V^f_{c,min}})", "", false, R"({V^f_{c,max}}=\frac{)", 3, -1, false,
     fatigueQuotient},
    {"f^f_t", 9, R"($f^f_t=\gamma_pf_t=)", "", false, R"(\gamma_pf_t=)", 3, -1, false, fatigueProduct},
    {"z0", 9, R"($z_0=h_0-\frac{x_0}{3}=)", "", false, R"({3}=)", 4, -1, false,
     [](Numbers n) { return n[0] - n[1] / n[2]; }},
    {"tau^f", 9, R"($\tau^f=\frac{V^f_{max}}{bz_0}=)", "", false, R"({bz_0}=\frac{)", 4, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2]); }},
    {"0.6 f^f_t", 9, R"(>0.6f^f_t=0.6\times)", "", false, R"(0.6f^f_t=0.6\times)", 2, -1, false,
     [](Numbers n) { return 0.6 * n[0]; }},
    {"rho^f_p", 9, R"(箍筋疲劳应力比值$\rho^f_p=)", "", false, R"({V^f_{max}}=\frac{)", 3, -1, false, fatigueQuotient},
    {"Delta V", 9, R"($\triangle V^f_{max}=V^f_{max}-V^f_{min}=)", "", false, R"(V^f_{min}=)", 3, -1, true,
     [](Numbers n) { return n[0] - n[1]; }},
    {"eta", 9, R"($\eta =)", "", false, R"(/V^f_{max}=)", 3, -1, false, fatigueQuotient},
    // Delta V x 10^3, 0.1, eta, f^f_t, b, h0, s, A_sv, z0, the range
    {"Delta sigma^f_sv", 9, R"(\indent$=\frac{()", "", false, R"($=\frac{()", 10, -1, false,
     [](Numbers n) { return (n[0] - n[1] * n[2] * n[3] * n[4] * n[5]) * n[6] / (n[7] * n[8]); }},
    // A, B, |C|, the 4 of 4AC, its root of B^2 - 4AC, the 0 of X0, x0
    {"root of the discriminant, brief", 8, " 方程系数A=", "", false, "A=", 7, 4, false,
     [](Numbers n) { return std::sqrt(n[1] * n[1] + 4.0 * n[0] * n[2]); }},
    {"x0, brief", 8, " 方程系数A=", "", false, "A=", 7, -1, false, [](Numbers n) { return (n[4] - n[1]) / (2.0 * n[0]); }},
};
// I0 by 6.7.6-2 on a rectangle: b, x0, 3, 3, [alpha_E, A's, x0, a's, 2,]
// alpha_E, As, h0, x0, 2, I0.
const RedoneLine kInertiaSingly = {"I0", 9, R"(\indent$=\frac{)", "mm^4", false, R"($=\frac{)", 10, -1, false,
                                   [](Numbers n) {
                                       return n[0] * std::pow(n[1], n[2]) / n[3] + n[4] * n[5] * std::pow(n[6] - n[7], n[8]);
                                   }};
const RedoneLine kInertiaDoubly = {"I0", 9, R"(\indent$=\frac{)", "mm^4", false, R"($=\frac{)", 15, -1, false,
                                   [](Numbers n) {
                                       return n[0] * std::pow(n[1], n[2]) / n[3] + n[4] * n[5] * std::pow(n[6] - n[7], n[8]) +
                                              n[9] * n[10] * std::pow(n[11] - n[12], n[13]);
                                   }};

TEST_F(Zunftgm, EveryLineRedoesFromWhatItPrints) {
    const auto with = [](std::vector<RedoneLine> table, const RedoneLine& more) {
        table.push_back(more);
        return table;
    };
    const std::vector<InputCase<In>> singly = {
        {"the hand-checked beam", [](In&) {}},
        {"its loads 1.5 times: the stirrups counted", [](In& v) {
             v.XM2 = 150.0f; v.XM1 = 45.0f; v.VM2 = 150.0f; v.VM1 = 45.0f; }},
        {"400 x 800, C40, HRB335, V 260/100", [](In& v) {
             v.IB = 400; v.IH = 800; v.IA = 60; v.ICS = 40; v.ISS = 335; v.AS = 2945.0f; v.XM2 = 480.0f;
             v.XM1 = 120.0f; v.VM2 = 260.0f; v.VM1 = 100.0f; v.IDG = 10; v.JZS = 4; v.KS = 200; }},
        {"a small beam", [](In& v) {
             v.IB = 100; v.IH = 120; v.IA = 20; v.AS = 113.1f; v.XM2 = 2.0f; v.XM1 = 0.6f; v.VM2 = 10.0f;
             v.VM1 = 3.0f; }},
        {"M 137.7/51.3, V 118.2/23.9, stirrups of 6.5 mm", [](In& v) {
             v.XM2 = 137.7f; v.XM1 = 51.3f; v.VM2 = 118.2f; v.VM1 = 23.9f; v.IDG = 7; v.KS = 120; }},
    };
    expectCasesRedo(in, singly, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); },
                    with(kRedone1201, kInertiaSingly), 12);
    const std::vector<InputCase<In>> doubly = {
        {"A's 402", [](In& v) { v.IAB = 40; v.ASBAR = 402.0f; v.XM2 = 160.0f; v.XM1 = 70.0f; }},
        {"a T beam with its zone in the flange", [](In& v) {
             v.BFA = 1200; v.HFA = 150.0f; v.ASBAR = 402.0f; v.IAB = 40; v.XM2 = 150.0f; v.XM1 = 45.0f;
             v.VM2 = 150.0f; v.VM1 = 45.0f; }},
        {"C45, A's 226, V 175.5/80", [](In& v) {
             v.ICS = 45; v.IAB = 35; v.ASBAR = 226.0f; v.AS = 1964.0f; v.XM2 = 211.0f; v.XM1 = 93.0f;
             v.VM2 = 175.5f; v.VM1 = 80.0f; }},
    };
    expectCasesRedo(in, doubly, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); },
                    with(kRedone1201, kInertiaDoubly), 12);
    const std::vector<InputCase<In>> flanged = {
        {"a T beam with its zone below the flange", [](In& v) {
             v.IAB = 40; v.ASBAR = 402.0f; v.XM2 = 150.0f; v.XM1 = 45.0f; v.VM2 = 150.0f; v.VM1 = 45.0f;
             v.BFA = 600; v.HFA = 100.0f; v.AS = 2945.0f; }},
        {"700 deep, b'f 1500 x 120.5", [](In& v) {
             v.IB = 250; v.IH = 700; v.IA = 50; v.IAB = 35; v.ICS = 40; v.BFA = 1500; v.HFA = 120.5f;
             v.AS = 4909.0f; v.ASBAR = 402.0f; v.XM2 = 520.0f; v.XM1 = 120.0f; v.VM2 = 95.0f; v.VM1 = 20.0f; }},
    };
    expectCasesRedo(in, flanged, [&] { reopen(); run(); }, [&](int unit) { return lines(unit); }, kRedone1201, 12);
}

// The lines no one table holds: the root of each coefficient line (and of
// the single-reinforcement equation, which has none), the flanged section's
// I0 over its two lines, and each interpolation in Table 4.2.6-1.
TEST_F(Zunftgm, RootsInertiaAndInterpolationsRedo) {
    In flanged;
    flanged.IAB = 40; flanged.ASBAR = 402.0f; flanged.XM2 = 150.0f; flanged.XM1 = 45.0f; flanged.VM2 = 150.0f;
    flanged.VM1 = 45.0f; flanged.BFA = 600; flanged.HFA = 100.0f; flanged.AS = 2945.0f;
    In inFlange = flanged;
    inFlange.BFA = 1200; inFlange.HFA = 150.0f; inFlange.AS = 1256.6f;
    In doubly;
    doubly.IAB = 40; doubly.ASBAR = 402.0f;
    In stirrups;
    stirrups.XM2 = 137.7f; stirrups.XM1 = 51.3f; stirrups.VM2 = 118.2f; stirrups.VM1 = 23.9f;
    In deep;
    deep.IB = 250; deep.IH = 700; deep.IA = 50; deep.IAB = 35; deep.ICS = 40; deep.BFA = 1500; deep.HFA = 120.5f;
    deep.AS = 4909.0f; deep.ASBAR = 402.0f; deep.XM2 = 520.0f; deep.XM1 = 120.0f; deep.VM2 = 95.0f; deep.VM1 = 20.0f;
    int flangedInertias = 0;
    for (const In& c : {In{}, doubly, flanged, inFlange, stirrups, deep}) {
        SCOPED_TRACE(testing::Message() << c.IB << " x " << c.IH << " A's " << c.ASBAR << " b'f " << c.BFA);
        reopen();
        in = c;
        run();
        const std::vector<std::string> sheet = lines(9);
        // each root from the coefficients printed before it (the last root
        // is the one taken)
        for (std::size_t i = 0; i + 1 < sheet.size(); ++i) {
            if (sheet[i + 1].rfind(R"(解之,\ 得$x_0=)", 0) != 0) continue;
            const auto x0 = printedNumbers(sheet[i + 1], "x_0=");
            ASSERT_EQ(x0.size(), 1u);
            double A, B, C;
            if (sheet[i].rfind("$$", 0) == 0) {
                const auto k = redoNumbers(sheet[i], "$$");   // A, 2, 0, B, 0, |C|, 0
                ASSERT_EQ(k.size(), 7u) << sheet[i];
                A = k[0], B = k[3], C = -k[5];
            } else {   // b x0^2/2 - alpha_E As (h0 - x0) = 0
                const auto k = redoNumbers(sheet[i], R"($\frac{)");   // b, 2, 0, 2, alpha_E, As, h0, 0, 0
                ASSERT_EQ(k.size(), 9u) << sheet[i];
                A = k[0] / 2.0, B = k[4] * k[5], C = -k[4] * k[5] * k[6];
            }
            expectSumGives((std::sqrt(B * B - 4.0 * A * C) - B) / (2.0 * A), x0[0].value, x0[0].places, sheet[i]);
        }
        const RedoneLine flangeTerms = {"", 9, R"(\indent$=\frac{)", R"(}{3}-\frac{()", false, "", 0, 0, false, nullptr};
        if (!redoneLine(sheet, flangeTerms).empty()) {   // 6.7.6-4 over two lines
            ++flangedInertias;
            const auto flange = redoNumbers(redoneLine(sheet, flangeTerms), R"($=\frac{)");
            const auto bars = redoNumbers(lineWith(sheet, R"(\indent$\quad+)"), R"(\quad+)");
            ASSERT_EQ(flange.size(), 10u);   // b'f, x0, 3, 3, b'f, b, x0, h'f, 3, 3
            ASSERT_EQ(bars.size(), 11u);     // alpha_E, A's, x0, a's, 2, alpha_E, As, h0, x0, 2, I0
            const auto I0 = printedNumbers(lineWith(sheet, R"(\indent$\quad+)"), R"()^2=)");
            ASSERT_EQ(I0.size(), 1u);
            const double redone = flange[0] * std::pow(flange[1], 3) / 3.0 -
                                  (flange[4] - flange[5]) * std::pow(flange[6] - flange[7], 3) / 3.0 +
                                  bars[0] * bars[1] * std::pow(bars[2] - bars[3], 2) +
                                  bars[5] * bars[6] * std::pow(bars[7] - bars[8], 2);
            EXPECT_NEAR(redone, I0[0].value, std::pow(10.0, -I0[0].places)) << "I0";
        }
        // Delta f^f_y = v0 - (rho - r0)/0.1 (v0 - v1), each interpolation
        for (const std::string& l : sheet) {
            if (l.rfind(R"($\triangle f^f_y=)", 0) != 0) continue;
            const auto t = printedNumbers(l, R"(f^f_y=)");   // v0, rho, r0, 0.1, v0, v1, the range
            ASSERT_EQ(t.size(), 7u) << l;
            expectSumGives(t[0].value - (t[1].value - t[2].value) / t[3].value * (t[4].value - t[5].value), t[6].value,
                           t[6].places, l);
        }
    }
    EXPECT_GE(flangedInertias, 1);
}

// The flanged section's constant terms of 6.7.6-3, c1 = -(b'f - b) h'f^2 / 2
// and c2 = -alpha_E (A's a's + As h0), to the unit the brief prints them:
// alpha_E = Es / Ecf and the areas as typed, worked here in double (a REAL
// alpha_E and area printed c2 -180923072 for the -180923076.9 the inputs
// give), over grades, areas with the places typed, with and without A's;
// the section's lines print the areas as typed.
TEST_F(Zunftgm, FlangeTermsAsTheInputsGiveThem) {
    int cases = 0;
    for (const int32_t grade : {30, 40, 50})
        for (const auto& [As, as] : {std::pair{1256.6f, 1256.6}, std::pair{2945.0f, 2945.0}, std::pair{6031.86f, 6031.86}})
            for (const auto& [Asp, asp] : {std::pair{0.0f, 0.0}, std::pair{402.12f, 402.12}})
                for (const int32_t a2 : {35, 60}) {
                    in = In{};
                    in.ICS = grade;
                    in.AS = As;
                    in.ASBAR = Asp;
                    in.IAB = a2;
                    in.BFA = 600;
                    in.HFA = 100.5f;
                    in.XM2 = 150.0f;
                    in.XM1 = 45.0f;
                    SCOPED_TRACE(testing::Message() << "C" << grade << ", A_s " << As << ", A's " << Asp << ", a's " << a2);
                    reopen();
                    run();
                    ++cases;
                    const std::string terms = lineWith(lines(8), " c1=");
                    const auto c1Shown = printedNumbers(terms, " c1=", true), c2Shown = printedNumbers(terms, "c2=", true);
                    ASSERT_FALSE(c1Shown.empty());
                    ASSERT_EQ(c2Shown.size(), 1u);
                    const double Ecf = grade == 30 ? 13000 : grade == 40 ? 15000 : 16000;
                    const double aE = 200000.0 / Ecf, h0 = 460.0;
                    const double c1 = -0.5 * (600 - 250) * 100.5 * 100.5, c2 = -aE * (asp * a2 + as * h0);
                    EXPECT_EQ(c1Shown[0].value, std::round(c1));
                    EXPECT_EQ(c2Shown[0].value, std::round(c2)) << c2;
                    // the section's lines substitute the areas as typed
                    if (as == 6031.86) {
                        int typed = 0;
                        for (const std::string& l : lines(9)) typed += l.find(R"(\times 6031.86)") != std::string::npos;
                        EXPECT_GE(typed, 1);
                    }
                }
    EXPECT_EQ(cases, 36);
}

// h'f in both reports' input lines with the places that show on which side
// of 10 mm it lies, which decides whether the flange counts: read back it
// lies on the same side of 10 as typed (or on 10 itself), nearer the
// thickness typed than 10 is (the brief printed 10.04 and 10.4 as "10." and
// 10.5 as "11." beside a flange counted, 9.96 as "10." beside one left out),
// and whole thicknesses print as before.
TEST_F(Zunftgm, FlangeThicknessPrintedOnItsSideOfTenMillimetres) {
    struct Case {
        float HFA;
        const char* brief;   // the brief's field, nullptr: only its side checked
        const char* sheet;
    };
    const Case cases[] = {
        {10.0f, "    10.", "  10.0"},    {10.04f, "    10.04", "  10.04"}, {10.4f, "    10.4", "  10.4"},
        {10.5f, "    10.5", "  10.5"},    {9.96f, "     9.96", "   9.96"},   {9.5f, "     9.5", "   9.5"},
        {10.45f, nullptr, nullptr},      {10.05f, nullptr, nullptr},    {9.995f, nullptr, nullptr},
        {10.001f, nullptr, nullptr},     {12.0f, "    12.", "  12.0"},   {100.0f, "   100.", " 100.0"},
        {123.45f, "   123.", nullptr},  {0.0f, "     0.", "   0.0"},    {10.9f, "    11.", "  10.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h'f " << c.HFA);
        reopen();
        in.BFA = 600;
        in.HFA = c.HFA;
        run();
        const std::string brief = lineWith(lines(8), " b=");
        const std::string sheet = lineWith(lines(9), R"(mm,\ b_f=)");
        const auto at = brief.find("h\"f="), sheetAt = sheet.find(R"x(h"_f=)x");
        ASSERT_NE(at, std::string::npos);
        ASSERT_NE(sheetAt, std::string::npos);
        const std::string field = brief.substr(at + 4, brief.find("mm", at) - at - 4);
        const std::string sheetField = sheet.substr(sheetAt + 5, sheet.find("mm", sheetAt) - sheetAt - 5);
        if (c.brief) EXPECT_EQ(field, c.brief);
        if (c.sheet) EXPECT_EQ(sheetField, c.sheet);
        for (const std::string& f : {field, sheetField}) {
            const double shown = std::stod(f), typed = c.HFA;
            EXPECT_EQ(shown > 10.0, typed > 10.0) << f;
            EXPECT_EQ(shown < 10.0, typed < 10.0) << f;
            if (typed != 10.0) EXPECT_LT(std::fabs(shown - typed), std::fabs(typed - 10.0)) << f;
        }
    }
}

}  // namespace
}  // namespace woj::test
