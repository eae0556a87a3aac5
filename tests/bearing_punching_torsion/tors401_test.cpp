// WOJ-401: torsion design of a rectangular section.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "basis/stirrups.h"
#include "bearing_punching_torsion/zuntors.h"
#include "runtime/text.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

struct In {
    int32_t IB = 250, IH = 500, ICS = 25, ISS = 300, JSS = 300, IA = 40, IC = 30, IDG = 6, JZS = 2, KJZ = 0;
    REAL AL = 0.0f, ZETA = 1.2f, T = 10.0f, N = 0.0f, V = 80.0f, M = 50.0f;
};

class Torsion : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        WDialogLoad(108);
    }
    In in;
    int32_t IERR = 0;
    void run() {
        ZUNTORS(in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IA, in.IC, in.IDG, in.JZS, in.KJZ, in.AL, in.ZETA, in.T,
                in.N, in.V, in.M, IERR);
    }
    static std::string field(int32_t id) {
        std::string s;
        WDialogGetString(id, s);
        return trimRight(s);
    }
};

bool has(const std::vector<std::string>& v, const std::string& line) {
    for (const auto& l : v)
        if (l == line) return true;
    return false;
}

// 250 x 500, C25 (fc 11.9, ft 1.27), grade 300 bars and stirrups (270), 6 mm
// stirrups with two legs, a 40, c 30, zeta 1.2; T 10, V 80, M 50, N 0.
// By hand: b_cor 190, h_cor 440, A_cor 83600, u_cor 1260, W_t 13.0208e6,
// beta_t = 1.5 / (1 + 0.5 x 80000 x 13.0208e6 / (10e6 x 250 x 460)) = 1.032 -> 1.0,
// A_sv/s = (80000 - 0.35 x 1.27 x 115000) / (270 x 460) = 0.2325,
// A_st1/s = (10e6 - 0.35 x 1.27 x 13.0208e6) / (1.2 x sqrt(1.2) x 270 x 83600) = 0.1420,
// D = 0.2325 + 2 x 0.1420 = 0.5164; each outer leg 0.2325/2 + 0.1420 = 0.2582
// (GB50010 9.2.10; with two legs the same as D spread over both),
// s_v = 28.3 / 0.2582 = 109.6 -> 100 (the sheet showed 2 x 28.3/0.516 before),
// A_stl = 1.2 x 0.1420 x 1260 = 214.6 < 0.6 sqrt(0.5) 1.27/270 x 125000 = 249.5,
// alpha_s = 50e6 / (11.9 x 250 x 460^2) = 0.0794, xi = 0.0829, A_s = 420.0,
// bottom share 190 / (380 + 480) = 0.221, A_bot = 420.0 + 0.221 x 249.5 = 475.1.
TEST_F(Torsion, ShearTorsionAndBendingByHand) {
    run();
    const std::vector<std::string> brief = {
        " b= 250; h= 500mm; C25; Fc= 11.9; Ft= 1.27; Fy=  270.; Fyv=  270.MPa; ζ=1.2",
        " T=    10.00kN-m; N=     0.00kN; V=    80.00kN; M=    50.00kN·m",
        " 截面下侧抗扭纵筋占总抗扭纵筋的比例为b_cor/[2b_cor+2(h_cor-200)]=0.221",
        " Bcor=  190.mm; Hcor=  440.mm; Acor=   83600.mm^2; Ucor=    1260.mm",
        " 受扭纵筋最小配筋率ρtLmin= 0.200%",
        " T＞0.175Ft×Wt=   2.89kN-m, V＞0.35Ft×b×ho=   51.12kN, 计算受剪,扭承载力",
        " Wt=       13020833.mm^3; hw/b=  1.84",
        " V/(b×h0)+T/(0.8×Wt)=    80000.00/(  250×  460)+    10.00×10^6/(0.8×  13.02×10^6)=  1.66N/mm^2",
        " V/(b×h0)+T/(0.8×Wt)≤0.25βc×Fc= 0.25×1.000×11.9=  2.97N/mm^2",
        " 满足受扭截面尺寸限制条件！",
        " 混凝土受扭承载力降低系数βt=1.032；取βt=1.000",
        " Asv/s=    0.233; Ast1/s=    0.142mm^2/mm",
        " 外肢Asv1/s+Ast1/s=0.116+0.142=0.258mm^2/mm; Sv=  28.3/0.258= 109.6mm",
        " 单肢箍面积= 28.3; 计算出箍筋间距St= 109.6mm",
        " AstL= 214.6 <ρtLmin×b×h=    249.5mm^2; 取后者",
        " 总抗扭纵筋面积=   249.5mm^2",
        " αs= 0.079; αsmax= 0.410;ξb= 0.576",
        " 抗弯纵筋As=  420.0mm^2;α1=1.000;ξ= 0.083; ρ=0.365%",
        " 截面受拉边纵筋面积=   475.1 mm^2",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(由剪扭确定的箍筋间距：$s=A_{st1}/(\frac{A_{sv1}}{s}+\frac{A_{st1}}{s})=  28.3/0.258= 109.6mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(取二者较小值,\ $s= 100mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(截面受拉边纵筋面积$=   420.0+0.221\times   249.5=   475.1mm^2$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(field(1025), "T＞0.175FtWt=2.89kN·m,V＞0.35Ftbho, 算剪,扭承载力");
    EXPECT_EQ(field(1026), "满足受扭截面尺寸限制条件！");
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=0.516;Ast1/s=0.142;算出s=109.6mm;采用s=100mm");
    EXPECT_EQ(field(1049), "抗扭纵向钢筋截面积AstL=249.5mm^2");
    EXPECT_EQ(field(1050), "抗弯纵筋As=420.0mm^2;ξ=0.083;ρ=0.365%");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// GB50010 9.2.10 counts only the outer legs of a compound stirrup for
// torsion. 300 x 500, C35 (ft 1.57), a 40, c 25, HRB400 (fyv 360), 10 mm
// stirrups (78.5 mm2 as the bar table holds it), zeta 1.0; T 25, V 180, M 120: b_cor x h_cor = 250 x 450,
// A_cor 112500, W_t = 300^2 (1500 - 300)/6 = 18e6, beta_t = 1.5/(1 + 0.5 x
// 180000 x 18e6/(25e6 x 300 x 460)) = 1.021 -> 1.0; A_sv/s = (180000 - 0.7 x
// 0.5 x 1.57 x 300 x 460)/(360 x 460) = 0.629, A_st1/s = (25e6 - 0.35 x 1.57
// x 18e6)/(1.2 x 1.0 x 360 x 112500) = 0.311. Four legs: each outer leg takes
// 0.629/4 + 0.311 = 0.468, s = 78.5/0.468 = 167.7 -> 160 (spreading the
// torsion over the four legs gave 4 x 78.5/(0.629 + 2 x 0.311) = 251.0 ->
// 250, with 0.629/4 + 2 x 0.311/4 = 0.313 on an outer leg). Two legs: both
// rules give 78.5/(0.629/2 + 0.311) = 125.5 -> 120.
TEST_F(Torsion, CompoundStirrupsCountOnlyTheOuterLegsForTorsion) {
    in = In{300, 500, 35, 400, 400, 40, 25, 10, 4, 0, 0.0f, 1.0f, 25.0f, 0.0f, 180.0f, 120.0f};
    run();
    auto brief = lines(8);
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.157+0.311=0.468mm^2/mm; Sv=  78.5/0.468= 167.7mm"));
    EXPECT_TRUE(has(brief, " 单肢箍面积= 78.5; 计算出箍筋间距St= 167.7mm"));
    auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(由剪扭确定的箍筋间距：$s=A_{st1}/(\frac{A_{sv1}}{s}+\frac{A_{st1}}{s})=  78.5/0.468= 167.7mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(取二者较小值,\ $s= 160mm$\\[9pt])"));
    // Issue 31, section 8: the field's first value is A_sv/s + 2 A_st1/s =
    // 0.629 + 2 x 0.311 = 1.251 and is labelled so; the four legs adopted at
    // 160 give 4 x 78.5 / 160 = 1.96, as the outer legs need.
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=1.251;Ast1/s=0.311;算出s=167.7mm;采用s=160mm");
    EXPECT_NEAR(double(shearTorsionSpacing(4, 78.54f, 0.629f / 4.0f, 0.311f)), 167.7, 0.1);

    reopen();
    in.JZS = 2;
    run();
    brief = lines(8);
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.315+0.311=0.625mm^2/mm; Sv=  78.5/0.625= 125.5mm"));
    sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(取二者较小值,\ $s= 120mm$\\[9pt])"));
    // two legs: the demand spread over both is the outer legs' demand
    EXPECT_NEAR(double(shearTorsionSpacing(2, 78.54f, 0.3145f, 0.311f)), 2 * 78.54 / (0.629 + 2 * 0.311), 1e-3);
    // a single leg closes no stirrup: it keeps both torsion legs' demand
    EXPECT_NEAR(double(shearTorsionSpacing(1, 78.54f, 0.629f, 0.311f)), 78.54 / (0.629 + 2 * 0.311), 1e-3);
}

// The routes that end early or take another branch: the line each must
// write to the brief report and the status or result text it leaves.
struct Route {
    const char* name;
    In in;
    int32_t field;
    std::string text;       // trimmed text of `field`
    std::string briefLine;  // a line the brief report must hold ("" none)
};

In with(std::initializer_list<std::pair<const char*, double>> changes) {
    In in;
    for (const auto& [k, v] : changes) {
        const std::string key = k;
        if (key == "T") in.T = v;
        else if (key == "V") in.V = v;
        else if (key == "M") in.M = v;
        else if (key == "N") in.N = v;
        else if (key == "IB") in.IB = static_cast<int32_t>(v);
        else if (key == "IH") in.IH = static_cast<int32_t>(v);
        else if (key == "ICS") in.ICS = static_cast<int32_t>(v);
        else if (key == "JSS") in.JSS = static_cast<int32_t>(v);
        else if (key == "ZETA") in.ZETA = v;
    }
    return in;
}

class TorsionRoutes : public Torsion, public ::testing::WithParamInterface<Route> {};

TEST_P(TorsionRoutes, EndsWithItsVerdict) {
    in = GetParam().in;
    run();
    const auto brief = lines(8);
    if (!GetParam().briefLine.empty()) {
        EXPECT_TRUE(has(brief, GetParam().briefLine)) << GetParam().name;
    }
    EXPECT_EQ(field(GetParam().field), GetParam().text) << GetParam().name;
    EXPECT_EQ(lines(9).back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorsionRoutes,
    ::testing::Values(
        // 0.175 ft Wt = 2.89 kN.m, 0.35 ft b h0 = 51.12 kN.
        Route{"neglected, shear only", with({{"T", 2.0}, {"M", 0.5}}), 1025,
              "T≤0.175FtWt=2.89kN, 仅需计算受剪承载力", ""},
        Route{"neglected, M exactly 1 is bending and shear", with({{"T", 2.0}, {"M", 1.0}}), 1025,
              "T≤0.175FtWt=2.89kN, 仅需计算受弯承载力和受剪承载力", ""},
        Route{"neglected, small shear", with({{"T", 2.0}, {"V", 20.0}}), 1025,
              "T≤0.175FtWt=2.89kN, V≤0.35Ftbho=   51.12kN, 仅需算受弯承载力",
              " T≤0.175Ft×Wt=    2.89kN, V≤0.35Ft×b×ho=   51.12kN, 仅需计算受弯承载力"},
        Route{"neglected, fields after", with({{"T", 2.0}}), 1026, "请使用ZUN相应菜单项计算", ""},
        Route{"slender web", with({{"IB", 60}, {"IH", 500}}), 1026, "截面尺寸不符合hw/b不大于6的条件！",
              " 截面尺寸不符合hw/b不大于6的条件！"},
        Route{"section too small", with({{"T", 60.0}, {"V", 300.0}}), 1028, "错误！不满足截面尺寸限制条件！",
              " 错误！不满足截面尺寸限制条件！"},
        // V 1 kN, T 3 kN.m: 0.009 + 0.230 <= 0.7 ft = 0.889; T/(Vb) = 12 -> 2.
        Route{"detailing only", with({{"T", 3.0}, {"V", 1.0}, {"M", 0.0}}), 1050, "AstL= 498.9mm^2,箍筋间距s= 171 mm",
              " 配  6根纵筋，直径=12 mm,总纵筋面积=   678.6 mm^2"},
        Route{"needs compression bars", with({{"M", 300.0}}), 1050, "", " ξ＞ξb, 改配双筋梁或加大截面"},
        // C80 (ft 2.22), 235 stirrups (210), zeta 1.0, T 72: A_st1/s = (72e6 - 0.35 x 2.22
        // x 13.02e6) / (1.2 x 210 x 83600) = 2.94, s = 9.6 mm, adopted 0.
        Route{"spacing below 10 mm",
              with({{"V", 0.0}, {"M", 0.0}, {"T", 72.0}, {"ICS", 80}, {"JSS", 235}, {"ZETA", 1.0}}), 1049,
              "错误！算出的箍筋间距小于10mm,应加大箍筋直径!", " 错误！算出的箍筋间距小于10mm,应加大箍筋直径!"},
        // The same member with M 20 kN.m takes the bending route: the spacing
        // field states the error instead of an adopted spacing of 0 mm.
        Route{"spacing below 10 mm with bending",
              with({{"V", 0.0}, {"M", 20.0}, {"T", 72.0}, {"ICS", 80}, {"JSS", 235}, {"ZETA", 1.0}}), 1028,
              "错误！算出的箍筋间距小于10mm,应加大箍筋直径!", " 错误！算出的箍筋间距小于10mm,应加大箍筋直径!"},
        Route{"spacing below 10 mm: no adopted spacing in the spacing field",
              with({{"V", 0.0}, {"M", 0.0}, {"T", 72.0}, {"ICS", 80}, {"JSS", 235}, {"ZETA", 1.0}}), 1028,
              "错误！算出的箍筋间距小于10mm,应加大箍筋直径!", ""},
        Route{"torsion without shear or bending", with({{"V", 0.0}, {"M", 0.0}, {"T", 15.0}}), 1049,
              "ρsv=0.252%＞ρsv,min=0.132%,满足配箍率要求!", ""}),
    [](const ::testing::TestParamInfo<Route>& i) { return "case" + std::to_string(i.index); });

// A torque the reduced concrete resistance already carries needs no torsion
// stirrups: T 2.95, V 100 gives beta_t 0.514 and 0.35 beta_t ft W_t = 2.974
// kN.m above T. Both demands are nil, below rho_sv,min b/n = 0.00132 x 250 / 2
// = 0.165 per leg, and the least ratio's spacing 28.3 / 0.165 = 171.9
// governs (GB50010 9.2.10), where a negative torsion demand would have given
// a negative spacing and a nil one an unbounded one.
TEST_F(Torsion, DemandCoveredByTheConcreteTakesTheMinimumSpacing) {
    in.T = 2.95f;
    in.V = 100.0f;
    in.M = 0.0f;
    run();
    const auto brief = lines(8);
    EXPECT_TRUE(has(brief, " Asv/s=    0.000; Ast1/s=    0.000mm^2/mm"));
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.000+0.000=0.000<ρsv,min×b/n=0.165mm^2/mm; Sv=  28.3/0.165= 171.9mm"));
    EXPECT_TRUE(has(brief, " Ast1/s=0: 扭矩由混凝土承担, 抗扭不控制箍筋间距"));
    EXPECT_TRUE(has(brief, " ρsv= 0.133%＞ρsv,min= 0.132%,满足配箍率要求!"));
    EXPECT_TRUE(has(lines(9), R"(由最小配箍率确定的箍筋间距：$s=A_{st1}/(\rho_{sv,min}\frac{b}{n})=  28.3/0.165= 171.9mm$\\[9pt])"));
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=0.000;Ast1/s=0.000;按ρsv,min取s=171.9mm;采用s=170mm");
}

// Torsion to be met by detailing alone (T 3, V 1, M 0): the two minimum
// lines show the ratios as their own lines work them out, rho_tl,min =
// 0.6 sqrt(2.0) 1.27/270 = 0.00399 and rho_sv,min = 0.28 x 1.27/270 =
// 0.00132: 0.00399 x 250 x 500 = 498.9 and 2 x 28.3/(250 x 0.00132) = 171.5
// (171.9 unrounded). Printed as 0.0040 and 0.0013 they gave 500 and 174.2.
TEST_F(Torsion, DetailingOnlyShowsTheMinimumRatiosAsWorkedOut) {
    in.T = 3.0f;
    in.V = 1.0f;
    in.M = 0.0f;
    run();
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=0.00399\times 250\times 500= 498.9mm^2$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(受扭箍筋间距最大配$s\leq \frac{nA_{st1}}{b\rho_{sv,min}}=\frac{2\times 28.3}{ 250\times0.00132}= 171.9mm$\\[9pt])"));
}

// Concentrated loads with the load at the support: lambda = 0 is raised to 1.
// C50 (ft 1.89), V 300, T 8: beta_t = 1.5 / (1 + 0.2 x 2 x 300000 x 13.02e6 /
// (8e6 x 250 x 460)) = 0.556 with lambda 1; the general loading form gives
// 1.5 / (1 + 0.5 x 4.246) = 0.480, raised to 0.5.
TEST_F(Torsion, ShearSpanAndBetaClamps) {
    in.ICS = 50;
    in.V = 300.0f;
    in.T = 8.0f;
    in.KJZ = 1;
    run();
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"($\lambda=\frac{a}{h_0}=\frac{       0.}{ 460}=  0.00)"));
    EXPECT_TRUE(has(sheet, R"(<1$,\ 取$\lambda=1$\\[9pt])"));
    EXPECT_TRUE(has(lines(8), " 混凝土受扭承载力降低系数βt=0.556；取βt=0.556"));

    reopen();
    in.KJZ = 0;
    run();
    EXPECT_TRUE(has(lines(8), " 混凝土受扭承载力降低系数βt=0.480；取βt=0.500"));
    EXPECT_TRUE(has(lines(9), R"($\beta_t<0.5$取$\beta_t=0.5$。\\[9pt])"));
}

// A section wider than deep takes h as the shorter side of W_t.
TEST_F(Torsion, WideSectionUsesTheDepthAsShortSide) {
    in.IB = 500;
    in.IH = 250;
    run();
    EXPECT_TRUE(has(lines(9),
                    R"($W_t=\frac{b^2}{6}(3h-b)=\frac{ 250^2}{6}(3\times 500- 250)=       13.02\times10^6\ mm^3$\\[9pt])"));
}

// ---- issue 32: the sign of a load, and the minimum stirrups --------------------

// The spacing a run adopted, from whichever field its route fills; NaN when
// the route designs no stirrups (torque neglected, section refused).
double adopted(const std::string& f1028, const std::string& f1050) {
    for (const char* key : {"采用s=", "采用的箍筋间距s="}) {
        const auto at = f1028.find(key);
        if (at != std::string::npos) return std::strtod(f1028.c_str() + at + std::strlen(key), nullptr);
    }
    const auto at = f1050.find("箍筋间距s=");
    if (at != std::string::npos) return std::strtod(f1050.c_str() + at + std::strlen("箍筋间距s="), nullptr);
    return NAN;
}

// Neither report holds a value it could not show.
void expectShownNumbers(const std::vector<std::string>& report) {
    for (const auto& l : report) {
        EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_EQ(l.find("***"), std::string::npos) << l;
    }
}

// Issue 32, section 1: a shear or a moment of the other sign designs the same
// section (GB50010 6.4.8, 6.2.10); the moment's tension face is the top.
//   T 10, V +-200, M 50: beta_t = 1.5 / (1 + 0.5 x 200000 x 13.0208e6 /
//     (10e6 x 250 x 460)) = 0.703; A_sv/s = (200000 - 0.7 (1.5 - 0.703) 1.27
//     x 115000) / 124200 = 0.955; A_st1/s = (10e6 - 0.35 x 0.703 x 1.27 x
//     13.0208e6) / (1.2 sqrt(1.2) 270 x 83600) = 0.200; outer leg 0.477 +
//     0.200 = 0.677, s = 28.3 / 0.677 = 41.8 -> 40 (V = -200 gave "可忽略剪力影响"
//     and 170);
//   T 10, V 80, M +-150: alpha_s = 150e6 / (11.9 x 250 x 460^2) = 0.238,
//     xi = 0.277, A_s = 0.277 x 11.9 x 250 x 460 / 270 = 1401.5 (M = -150
//     gave A_s = -1090.4 beside a passing verdict), on the top face for -150.
TEST_F(Torsion, Issue32Section1LoadsOfEitherSign) {
    struct Case {
        const char* name;
        REAL V, M;
        const char* f1028;
        const char* bending;   // field 1050 for the positive moment
    };
    const Case cases[] = {
        {"V 200", 200.0f, 50.0f, "Asv/s+2Ast1/s=1.354;Ast1/s=0.200;算出s=41.8mm;采用s=40mm",
         "抗弯纵筋As=420.0mm^2;ξ=0.083;ρ=0.365%"},
        {"M 150", 80.0f, 150.0f, "Asv/s+2Ast1/s=0.516;Ast1/s=0.142;算出s=109.6mm;采用s=100mm",
         "抗弯纵筋As=1401.5mm^2;ξ=0.277;ρ=1.219%"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        for (int k = 0; k < 4; ++k) {
            const REAL sv = k & 1 ? -1.0f : 1.0f, sm = k & 2 ? -1.0f : 1.0f;
            SCOPED_TRACE(std::string(c.name) + (sv < 0.0f ? " V<0" : "") + (sm < 0.0f ? " M<0" : ""));
            in.V = sv * c.V;
            in.M = sm * c.M;
            reopen();
            run();
            EXPECT_EQ(field(1025), "T＞0.175FtWt=2.89kN·m,V＞0.35Ftbho, 算剪,扭承载力");
            EXPECT_EQ(field(1028), c.f1028);
            EXPECT_EQ(field(1050), sm < 0.0f ? std::string("上侧") + c.bending : std::string(c.bending));
            EXPECT_EQ(has(lines(8), " V<0: 剪力按其绝对值|V|=   " + std::string(c.V == 200.0f ? "200.00" : " 80.00") + "kN计算"),
                      sv < 0.0f);
            expectShownNumbers(lines(8));
            expectShownNumbers(lines(9));
        }
    }
    in.V = 80.0f;
    in.M = -150.0f;
    reopen();
    run();
    EXPECT_TRUE(has(lines(8), " M<0: 截面上侧受拉, 按|M|=   150.00kN·m设计, 受拉边为上侧"));
    EXPECT_TRUE(has(lines(8), " 截面受拉边纵筋面积=  1456.6 mm^2"));
    EXPECT_TRUE(has(lines(9), R"($M<0$,\ 截面上侧受拉,\ 按$|M|=   150.00kN\bullet m$设计,\ 受拉边为上侧\\[9pt])"));
    EXPECT_TRUE(has(lines(9), R"($=\frac{   150.00\times10^6}{1\times11.9\times 250\times 460^2}=   0.238$\\[9pt])"));
}

// Issue 32, section 4: T 3.5 kN.m (above 0.175 f_t W_t = 2.89), V 80, M 50.
// beta_t = 1.5 / (1 + 0.5 x 80000 x 13.0208e6 / (3.5e6 x 250 x 460)) = 0.654;
// A_sv/s = (80000 - 0.7 (1.5 - 0.654) 1.27 x 115000) / 124200 < 0 -> 0;
// A_st1/s = (3.5e6 - 0.35 x 0.654 x 1.27 x 13.0208e6) < 0 -> 0: both demands
// are the concrete's, and the minimum stirrups govern (GB50010 9.2.10:
// rho_sv,min = 0.28 x 1.27 / 270 = 0.00132, s = 2 x 28.3 / (250 x 0.00132) =
// 171.9 -> 170; table 9.2.9: h 500, V 80 <= 0.7 f_t b h0 = 102.2 kN, 300 mm).
// A_stl,min = 0.6 sqrt(3.5e6 / (80000 x 250)) 1.27 / 270 x 125000 = 147.6.
// It ended in "计算结果中出现非有限数值" (the spacing A_st1/0).
TEST_F(Torsion, Issue32Section4MinimumStirrupsWhenTheConcreteCarriesBoth) {
    in.T = 3.5f;
    run();
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=0.000;Ast1/s=0.000;按ρsv,min取s=171.9mm;采用s=170mm");
    EXPECT_EQ(field(1049), "抗扭纵向钢筋截面积AstL=147.6mm^2");
    EXPECT_EQ(field(1050), "抗弯纵筋As=420.0mm^2;ξ=0.083;ρ=0.365%");
    expectShownNumbers(lines(8));
    expectShownNumbers(lines(9));
    // T 3.0 to 4.3 all ended so: each now gives a spacing no larger than the
    // least ratio's, and no value that cannot be shown.
    for (int tenths = 30; tenths <= 43; ++tenths) {
        SCOPED_TRACE(tenths);
        in.T = tenths / 10.0f;
        reopen();
        run();
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
        const double s = adopted(field(1028), field(1050));
        EXPECT_GT(s, 0.0);
        EXPECT_LE(s, 171.9);
    }
}

// GB50010 9.2.10 takes the spacing of a member in torsion from table 9.2.9.
// 300 x 500, C35 (1.57), HRB400 (360), 10 mm stirrups with four legs, c 25,
// zeta 1.0, T 20, no shear or moment: W_t = 18e6, A_cor = 250 x 450 = 112500,
// A_st1/s = (20e6 - 0.35 x 1.57 x 18e6) / (1.2 x 360 x 112500) = 0.208,
// s = 78.5 / 0.208 = 377.6 (adopted 370 before); rho_sv,min allows
// 4 x 78.5 / (300 x 0.00122) = 857.4, the table (h 500, V <= 0.7 f_t b h0)
// 300: s = 300.
TEST_F(Torsion, TableSpacingLimitsTheStirrups) {
    in = In{300, 500, 35, 400, 400, 40, 25, 10, 4, 0, 0.0f, 1.0f, 20.0f, 0.0f, 0.0f, 0.0f};
    run();
    EXPECT_TRUE(has(lines(8), " s>smax(表9.2.9)=300mm; 箍筋间距s=300mm"));
    EXPECT_TRUE(has(lines(9), R"($s>s_{max}=300mm$(规范表9.2.9),\ 取$s=300mm$\\[9pt])"));
    EXPECT_TRUE(has(lines(9), R"(采用的箍筋间距$s=300\ mm$\\[9pt])"));
    EXPECT_EQ(field(1028), "Ast1/s=0.2080;按表9.2.9取s=300.0mm;采用的箍筋间距s=300mm");
    // the ratio of the four legs adopted
    EXPECT_TRUE(has(lines(9), R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{4\times 78.5}{ 300\times300}=0.00349\geq\rho_{sv,min}$\\[9pt])"));
}

// More torque or more shear never gives wider stirrups, and a section the
// limit refused stays refused under more load; a shear of the other sign
// gives the same spacing. The worked 250 x 500 beam with M 50: T 1 to 30
// kN.m at V 80 (refused above T = (2.975 - 0.696) x 0.8 W_t = 23.7), then
// V -300 to 300 kN at T 10.
TEST_F(Torsion, SweepsOfTorqueAndShearMoveOneWay) {
    double last = INFINITY;
    bool refused = false;
    for (int t = 10; t <= 300; t += 5) {
        SCOPED_TRACE(t);
        in.T = t / 10.0f;
        reopen();
        run();
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
        const bool nowRefused = field(1028) == "错误！不满足截面尺寸限制条件！";
        EXPECT_TRUE(nowRefused || !refused);
        refused = nowRefused;
        const double s = adopted(field(1028), field(1050));
        if (!std::isnan(s)) {
            EXPECT_LE(s, last);
            last = s;
        }
    }
    EXPECT_TRUE(refused);
    in.T = 10.0f;
    last = INFINITY;
    for (int v = 0; v <= 300; v += 10) {
        SCOPED_TRACE(v);
        in.V = static_cast<float>(v);
        reopen();
        run();
        const double up = adopted(field(1028), field(1050));
        const std::string f1028 = field(1028);
        in.V = static_cast<float>(-v);
        reopen();
        run();
        EXPECT_EQ(field(1028), f1028);
        if (!std::isnan(up)) {
            EXPECT_LE(up, last);
            last = up;
        }
    }
}

// Every route meets a torsion demand the concrete carries (A_st1/s <= 0) with
// the least stirrup ratio's spacing 171.9 -> 170 (GB50010 9.2.10) and no
// unbounded spacing in either report (each of these ended in
// "计算结果中出现非有限数值"): 250 x 500, C25, two 6 mm legs.
//   T 3, N -100 (tension), no shear or moment: the sheet finds 6.4.2 met and
//     designs all the same: A_st1/s = (3e6 - (0.35 x 1.27 - 0.2 x 100000 /
//     125000) x 13.0208e6) / 29.67e6 = -0.024 -> 0;
//   the same with M 50: 6.4.4-1 without the axial term, (3e6 - 0.35 x 1.27 x
//     13.0208e6) / 29.67e6 = -0.094 -> 0;
//   T 3.5, V 80, N 100 (compression): beta_t 0.654, (3.5e6 - (0.35 x 1.27 +
//     0.07 x 100000 / 125000) x 0.654 x 13.0208e6) / 29.67e6 < 0 -> 0, and
//     the shear 80000 < 0.7 (1.5 - 0.654) 1.27 x 115000 = 86490 needs none.
TEST_F(Torsion, EveryRouteTakesTheLeastRatioWhenTheConcreteCarriesTheTorque) {
    struct Case { const char* name; In in; const char* f1028; };
    const Case cases[] = {
        {"torsion and tension", In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 3.0f, -100.0f, 0.0f, 0.0f},
         "Ast1/s=0.0000;按ρsv,min取s=171.9mm;采用的箍筋间距s=170mm"},
        {"torsion and bending", In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 3.0f, -100.0f, 0.0f, 50.0f},
         "Ast1/s=0.0000;按ρsv,min取s=171.9mm;采用的箍筋间距s=170mm"},
        {"shear, torsion and compression",
         In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 3.5f, 100.0f, 80.0f, 50.0f},
         "Asv/s+2Ast1/s=0.000;Ast1/s=0.000;按ρsv,min取s=171.9mm;采用s=170mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in = c.in;
        reopen();
        run();
        EXPECT_EQ(field(1028), c.f1028);
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
    }
}

// GB50010-2010 table 9.2.9, by beam depth and whether V > 0.7 f_t b h0.
TEST(StirrupSpacingTable, RowsOfTheTable) {
    struct Row { int32_t h; int32_t high, low; };
    const Row rows[] = {{150, 150, 200}, {300, 150, 200}, {301, 200, 300}, {500, 200, 300},
                        {501, 250, 350}, {800, 250, 350}, {801, 300, 400}, {2000, 300, 400}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.h);
        EXPECT_EQ(beamStirrupMaxSpacing(r.h, true), r.high);
        EXPECT_EQ(beamStirrupMaxSpacing(r.h, false), r.low);
    }
}

}  // namespace
}  // namespace woj::test
