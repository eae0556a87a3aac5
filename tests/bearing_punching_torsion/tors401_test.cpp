// WOJ-401: torsion design of a rectangular section.
#include <ostream>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "basis/stirrups.h"
#include "bearing_punching_torsion/zuntors.h"
#include "runtime/format.h"
#include "tests/support/params.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"
#include "tests/bearing_punching_torsion/tors401_fixture.h"

namespace woj::test {
namespace {

using In = Tors401In;

class Torsion : public Tors401Test {
protected:
    // A fresh pair of reports for the inputs `i`.
    void rerun(const In& i) {
        in = i;
        reopen();
        run();
    }
};

bool has(const std::vector<std::string>& v, const std::string& line) {
    for (const auto& l : v)
        if (l == line) return true;
    return false;
}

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

// The area a result field gives after `key` (NaN when it has none).
double after(const std::string& text, const char* key) {
    const auto at = text.find(key);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + std::strlen(key), nullptr);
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
        " 受扭纵筋最小配筋率ρtLmin= 0.1996%",
        " T=  10.00＞0.175Ft×Wt=   2.89kN-m, V=   80.00＞0.35Ft×b×ho=   51.12kN, 计算受剪,扭承载力",
        " Wt=       13020833.mm^3; hw/b=  1.84",
        " V/(b×h0)+T/(0.8×Wt)=    80000.00/(  250×  460)+    10.00×10^6/(0.8×  13.02×10^6)=  1.66N/mm^2",
        " V/(b×h0)+T/(0.8×Wt)≤0.25βc×Fc= 0.25×1.000×11.9=  2.975N/mm^2",
        " 满足受扭截面尺寸限制条件！",
        " 混凝土受扭承载力降低系数βt=1.032；取βt=1.000",
        " Asv/s=    0.233; Ast1/s=    0.142mm^2/mm",
        " 外肢Asv1/s+Ast1/s=0.116+0.142=0.258mm^2/mm; Sv=  28.3/0.2582= 109.6mm",
        " 单肢箍面积= 28.3; 计算出箍筋间距St= 109.6mm",
        " AstL= 214.6 <ρtLmin×b×h=    249.5mm^2; 取后者",
        " 总抗扭纵筋面积=   249.5mm^2",
        " αs= 0.079; αsmax= 0.410;ξb= 0.576",
        " 抗弯纵筋As=  420.0mm^2;α1=1.000;ξ= 0.083; ρ=0.365%",
        " 截面受拉边纵筋面积=   475.1 mm^2",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = lines(9);
    // The divisor to the places the quotient needs (28.3/0.258 is 109.7).
    EXPECT_TRUE(has(sheet, R"(由剪扭确定的箍筋间距：$s=A_{st1}/(\frac{A_{sv1}}{s}+\frac{A_{st1}}{s})=  28.3/0.2582= 109.6mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(取二者较小值,\ $s= 100mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(截面受拉边纵筋面积$=   420.0+0.221\times   249.5=   475.1mm^2$\\[9pt])"));
    // What c is measured to, for the core of 6.4.4.
    EXPECT_TRUE(has(sheet, R"(核心尺寸取至箍筋内表面(规范6.4.4),\ $c$为纵筋保护层厚度,\ 即截面边缘至纵筋外缘(箍筋内表面)的距离\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"($V=   80.00kN>0.35f_tbh_0=0.35\times1.27\times 250\times 460=   51.12kN$,\ 不可忽略剪力(规范6.4.12)\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(field(1025), "T=10.00＞0.175FtWt=2.89kN·m,V＞0.35Ftbho, 算剪,扭承载力");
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
// rules give 78.5/(0.629/2 + 0.311) = 125.5 -> 120, the legs' sum and the
// divisor printed to the places that redo (0.315 + 0.311 is not 0.625, and
// 78.5/0.625 is 125.6).
TEST_F(Torsion, CompoundStirrupsCountOnlyTheOuterLegsForTorsion) {
    in = In{300, 500, 35, 400, 400, 40, 25, 10, 4, 0, 0.0f, 1.0f, 25.0f, 0.0f, 180.0f, 120.0f};
    run();
    auto brief = lines(8);
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.157+0.311=0.468mm^2/mm; Sv=  78.5/0.468= 167.7mm"));
    EXPECT_TRUE(has(brief, " 单肢箍面积= 78.5; 计算出箍筋间距St= 167.7mm"));
    auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(由剪扭确定的箍筋间距：$s=A_{st1}/(\frac{A_{sv1}}{s}+\frac{A_{st1}}{s})=  78.5/0.468= 167.7mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(取二者较小值,\ $s= 160mm$\\[9pt])"));
    // The field's first value is A_sv/s + 2 A_st1/s =
    // 0.629 + 2 x 0.311 = 1.251 and is labelled so; the four legs adopted at
    // 160 give 4 x 78.5 / 160 = 1.96, as the outer legs need.
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=1.251;Ast1/s=0.311;算出s=167.7mm;采用s=160mm");
    EXPECT_NEAR(double(shearTorsionSpacing(4, 78.54f, 0.629f / 4.0f, 0.311f)), 167.7, 0.1);

    reopen();
    in.JZS = 2;
    run();
    brief = lines(8);
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.3145+0.3109=0.625mm^2/mm; Sv=  78.5/0.6254= 125.5mm"));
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

// A failing case says which it is, not its bytes.
void PrintTo(const Route& c, std::ostream* os) { *os << c.name; }

TEST_P(TorsionRoutes, EndsWithItsVerdict) {
    in = GetParam().in;
    run();
    const auto brief = lines(8);
    if (!GetParam().briefLine.empty()) {
        EXPECT_TRUE(has(brief, GetParam().briefLine)) << GetParam().name;
    }
    EXPECT_EQ(field(GetParam().field), GetParam().text) << GetParam().name;
    EXPECT_EQ(lines(9).back(), R"(\end{document})");
    // A stirrup leg is A_st1 on every line (A_s1 and A_g named it twice).
    for (const auto& l : lines(9)) {
        EXPECT_EQ(l.find("A_{s1}"), std::string::npos) << l;
        EXPECT_EQ(l.find("A_{g}"), std::string::npos) << l;
    }
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorsionRoutes,
    ::testing::Values(
        // 0.175 ft Wt = 2.89 kN.m, 0.35 ft b h0 = 51.12 kN.
        Route{"neglected, shear only", with({{"T", 2.0}, {"M", 0.5}}), 1025,
              "T=2.00≤0.175FtWt=2.89kN·m, 仅需计算受剪承载力", ""},
        Route{"neglected, M exactly 1 is bending and shear", with({{"T", 2.0}, {"M", 1.0}}), 1025,
              "T=2.00≤0.175FtWt=2.89kN·m, 仅需计算受弯承载力和受剪承载力", ""},
        Route{"neglected, small shear", with({{"T", 2.0}, {"V", 20.0}}), 1025,
              "T=2.00≤0.175FtWt=2.89kN·m, V=20.00≤0.35Ftbho=51.12kN, 仅需算受弯承载力",
              " T=    2.00≤0.175Ft×Wt=    2.89kN·m, V=   20.00≤0.35Ft×b×ho=   51.12kN, 仅需计算受弯承载力"},
        Route{"neglected, fields after", with({{"T", 2.0}}), 1026, "请使用ZUN相应菜单项计算", ""},
        // Under an axial compression the member left for another calculation
        // is an eccentric compression member (6.4.15), not a beam.
        Route{"neglected under a compression", with({{"T", 2.0}, {"N", 500.0}}), 1025,
              "T=2.00≤0.175FtWt=2.89kN·m, 仅需计算偏心受压正截面承载力和受剪承载力(砼规6.4.15)", ""},
        Route{"neglected under a compression, small shear", with({{"T", 2.0}, {"V", 20.0}, {"N", 500.0}}), 1025,
              "T=2.00≤0.175FtWt=2.89kN·m, V=20.00≤0.35Ftbho=51.12kN, 仅需算偏压正截面承载力",
              " T=    2.00≤0.175Ft×Wt=    2.89kN·m, V=   20.00≤0.35Ft×b×ho=   51.12kN, 仅需计算偏心受压正截面承载力(砼规6.4.15)"},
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
    [](const ::testing::TestParamInfo<Route>& i) { return caseName(i.param.name); });

// A torque the reduced concrete resistance already carries needs no torsion
// stirrups: T 2.95, V 100 gives beta_t 0.514 and 0.35 beta_t ft W_t = 2.974
// kN.m above T. Both demands are nil, below rho_sv,min b/n = 0.00132 x 250 / 2
// = 0.1646 per leg, and the least ratio's spacing 28.3 / 0.1646 = 171.9
// governs (GB50010 9.2.10), where a negative torsion demand would have given
// a negative spacing and a nil one an unbounded one.
TEST_F(Torsion, DemandCoveredByTheConcreteTakesTheMinimumSpacing) {
    in.T = 2.95f;
    in.V = 100.0f;
    in.M = 0.0f;
    run();
    const auto brief = lines(8);
    EXPECT_TRUE(has(brief, " Asv/s=    0.000; Ast1/s=    0.000mm^2/mm"));
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=0.000+0.000=0.000<ρsv,min×b/n=0.165mm^2/mm; Sv=  28.3/0.1646= 171.9mm"));
    EXPECT_TRUE(has(brief, " Ast1/s=0: 扭矩由混凝土承担, 抗扭不控制箍筋间距"));
    EXPECT_TRUE(has(brief, " ρsv= 0.133%＞ρsv,min= 0.132%,满足配箍率要求!"));
    EXPECT_TRUE(has(lines(9), R"(由最小配箍率确定的箍筋间距：$s=A_{st1}/(\rho_{sv,min}\frac{b}{n})=  28.3/0.1646= 171.9mm$\\[9pt])"));
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=0.000;Ast1/s=0.000;按ρsv,min取s=171.9mm;采用s=170mm");
}

// Torsion to be met by detailing alone (T 3, V 1, M 0): the two minimum
// lines show the ratios with the places their lines need, rho_tl,min =
// 0.6 sqrt(2.0) 1.27/270 = 0.0039913 and rho_sv,min = 0.28 x 1.27/270 =
// 0.0013170: 0.003991 x 250 x 500 = 498.9 and 2 x 28.3/(250 x 0.001317) =
// 171.9. Printed as 0.0040 and 0.0013 they gave 500 and 174.2; as 0.00399
// and 0.00132, 498.8 and 171.5.
TEST_F(Torsion, DetailingOnlyShowsTheMinimumRatiosAsWorkedOut) {
    in.T = 3.0f;
    in.V = 1.0f;
    in.M = 0.0f;
    run();
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=0.003991\times 250\times 500= 498.9mm^2$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(受扭箍筋间距最大配$s\leq \frac{nA_{st1}}{b\rho_{sv,min}}=\frac{2\times 28.3}{ 250\times0.001317}= 171.9mm$\\[9pt])"));
}

// Concentrated loads with the load at the support: lambda = 0 is raised to
// 1.5 (GB50010-2010 6.4.8 takes lambda by 6.3.4; it was raised only to 1,
// which gave beta_t 0.556 here). C50 (ft 1.89), V 300, T 8: V W_t/(T b h0) =
// 300000 x 13.0208e6/(8e6 x 250 x 460) = 4.246, beta_t = 1.5/(1 + 0.2 x 2.5
// x 4.246) = 0.480, raised to 0.5; the general loading form gives the same
// 1.5/(1 + 0.5 x 4.246) = 0.480.
TEST_F(Torsion, ShearSpanAndBetaClamps) {
    in.ICS = 50;
    in.V = 300.0f;
    in.T = 8.0f;
    in.KJZ = 1;
    run();
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"($\lambda=\frac{a}{h_0}=\frac{       0.}{ 460}=  0.00)"));
    EXPECT_TRUE(has(sheet, R"(<1.5$,\ 取$\lambda=1.5$(规范6.3.4)\\[9pt])"));
    EXPECT_TRUE(has(lines(8), " λ=a/h0=       0./ 460=  0.00; 取λ=1.50(砼规6.3.4)"));
    EXPECT_TRUE(has(lines(8), " 混凝土受扭承载力降低系数βt=0.480；取βt=0.500"));

    reopen();
    in.KJZ = 0;
    run();
    EXPECT_TRUE(has(lines(8), " 混凝土受扭承载力降低系数βt=0.480；取βt=0.500"));
    EXPECT_TRUE(has(lines(9), R"($\beta_t<0.5$取$\beta_t=0.5$。\\[9pt])"));
}

// The shear span of concentrated loads by number, GB50010-2010 6.4.8 with
// lambda by 6.3.4 (below 1.5 take 1.5, above 3 take 3). The worked 250 x 500
// beam (C25, ft 1.27, f_yv 270, two 6 mm legs), T 10, V 80, M 50, KJZ 1:
// V W_t/(T b h0) = 80000 x 13.0208e6/(10e6 x 250 x 460) = 0.9058,
// f_t b h0 = 146050 N, f_yv h0 = 124200 N/mm, 1.2 sqrt(1.2) f_yv A_cor =
// 29.672e6 N/mm.
//   a 0.30 m (lambda 0.65 -> 1.5) and a 0.69 m (1.50): beta_t = 1.5/(1 + 0.5
//     x 0.9058) = 1.032 -> 1.0; A_sv/s = (80000 - 0.7 x 0.5 x 146050)/124200
//     = 0.2325; A_st1/s = (10e6 - 0.35 x 1.27 x 13.0208e6)/29.672e6 = 0.1420;
//     sum 0.516, outer leg 0.2582, s = 28.3/0.2582 = 109.6 -> 100 (lambda 1
//     gave 1.75/2 x 0.5 x 146050: A_sv/s 0.1297, sum 0.414, s 136.8 -> 130);
//   a 0.92 m (lambda 2): beta_t = 1.5/(1 + 0.6 x 0.9058) = 0.9718; A_sv/s =
//     (80000 - 1.75/3 x 0.5282 x 146050)/124200 = 0.2818; A_st1/s = (10e6 -
//     0.35 x 0.9718 x 1.27 x 13.0208e6)/29.672e6 = 0.1475; sum 0.577, outer
//     leg 0.2884, s = 98.1 -> 90;
//   a 1.38 m (lambda 3) and 2.0 m (4.35 -> 3): beta_t = 1.5/(1 + 0.8 x
//     0.9058) = 0.8697; A_sv/s = (80000 - 0.4375 x 0.6303 x 146050)/124200 =
//     0.3199; A_st1/s = (10e6 - 0.35 x 0.8697 x 1.27 x 13.0208e6)/29.672e6 =
//     0.1674; sum 0.655, outer leg 0.3273, s = 86.5 -> 80.
TEST_F(Torsion, ShearSpanOfConcentratedLoadsByNumber) {
    struct Case {
        REAL a;
        const char* lambdaLine;   // brief
        const char* f1028;
    };
    const Case cases[] = {
        {0.30f, " λ=a/h0=     300./ 460=  0.65; 取λ=1.50(砼规6.3.4)",
         "Asv/s+2Ast1/s=0.516;Ast1/s=0.142;算出s=109.6mm;采用s=100mm"},
        {0.69f, " λ=a/h0=     690./ 460=  1.50; 取λ=1.50(砼规6.3.4)",
         "Asv/s+2Ast1/s=0.516;Ast1/s=0.142;算出s=109.6mm;采用s=100mm"},
        {0.92f, " λ=a/h0=     920./ 460=  2.00; 取λ=2.00(砼规6.3.4)",
         "Asv/s+2Ast1/s=0.577;Ast1/s=0.147;算出s=98.1mm;采用s=90mm"},
        {1.38f, " λ=a/h0=    1380./ 460=  3.00; 取λ=3.00(砼规6.3.4)",
         "Asv/s+2Ast1/s=0.655;Ast1/s=0.167;算出s=86.5mm;采用s=80mm"},
        {2.0f, " λ=a/h0=    2000./ 460=  4.35; 取λ=3.00(砼规6.3.4)",
         "Asv/s+2Ast1/s=0.655;Ast1/s=0.167;算出s=86.5mm;采用s=80mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        In i;
        i.KJZ = 1;
        i.AL = c.a;
        rerun(i);
        EXPECT_TRUE(has(lines(8), c.lambdaLine));
        EXPECT_EQ(field(1028), c.f1028);
    }
    // The sheet notes the clamp on either side and substitutes what it used.
    In i;
    i.KJZ = 1;
    i.AL = 0.30f;
    rerun(i);
    auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"($\lambda=\frac{a}{h_0}=\frac{     300.}{ 460}=  0.65)"));
    EXPECT_TRUE(has(sheet, R"(<1.5$,\ 取$\lambda=1.5$(规范6.3.4)\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(\indent$=\frac{    80000.0-\frac{1.75}{1.50+1}(1.5-1.000)1.27\times 250\times 460}{270.\times 460}=  0.233mm^2/mm$\\[9pt])"));
    i.AL = 2.0f;
    rerun(i);
    sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(>3$,\ 取$\lambda=3$(规范6.3.4)\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(\indent$=\frac{    80000.0-\frac{1.75}{3.00+1}(1.5-0.870)1.27\times 250\times 460}{270.\times 460}=  0.320mm^2/mm$\\[9pt])"));
}

// The shear span swept from 0 to 4.5 (a = 0 to 2.07 m) on the worked beam
// against the clause worked apart from the program: GB50010-2010 6.3.4
// takes lambda = a/h0 within 1.5 and 3; 6.4.8-5 beta_t = 1.5/(1 + 0.2
// (lambda + 1) V W_t/(T b h0)) within 0.5 and 1; 6.4.8-4 A_sv/s = (V -
// (1.5 - beta_t) 1.75/(lambda + 1) f_t b h0)/(f_yv h0); 6.4.8-3 A_st1/s =
// (T - 0.35 beta_t f_t W_t)/(1.2 sqrt(zeta) f_yv A_cor). The stirrups only
// grow with the span, stay as at 1.5 below it and as at 3 above it.
TEST_F(Torsion, ShearSpanSweepAgainstTheClause) {
    const double ft = 1.27, fyv = 270.0, b = 250.0, h0 = 460.0, V = 80000.0, T = 10.0e6, zeta = 1.2;
    const double Wt = b * b * (3.0 * 500.0 - b) / 6.0, Acor = 190.0 * 440.0;
    auto demand = [&](double lambda) {
        const double l = lambda < 1.5 ? 1.5 : lambda > 3.0 ? 3.0 : lambda;
        double bt = 1.5 / (1.0 + 0.2 * (l + 1.0) * V * Wt / (T * b * h0));
        bt = bt < 0.5 ? 0.5 : bt > 1.0 ? 1.0 : bt;
        double asv = (V - (1.5 - bt) * 1.75 / (l + 1.0) * ft * b * h0) / (fyv * h0);
        if (asv < 0.0) asv = 0.0;
        const double ast = (T - 0.35 * bt * ft * Wt) / (1.2 * std::sqrt(zeta) * fyv * Acor);
        return asv + 2.0 * ast;
    };
    const double atOneAndAHalf = demand(1.5), atThree = demand(3.0);
    double last = 0.0, lastS = INFINITY;
    for (int k = 0; k <= 90; ++k) {
        const double lambda = k * 0.05;
        SCOPED_TRACE(lambda);
        In i;
        i.KJZ = 1;
        i.AL = static_cast<float>(lambda * 0.46);
        rerun(i);
        const double D = after(field(1028), "Asv/s+2Ast1/s=");
        ASSERT_FALSE(std::isnan(D)) << field(1028);
        EXPECT_NEAR(D, demand(lambda), 0.0015);
        if (lambda < 1.45) {
            EXPECT_NEAR(D, atOneAndAHalf, 0.0015);
        }
        if (lambda > 3.05) {
            EXPECT_NEAR(D, atThree, 0.0015);
        }
        EXPECT_GE(D, last - 0.0005);
        last = D;
        const double s = adopted(field(1028), field(1050));
        EXPECT_LE(s, lastS);
        lastS = s;
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
    }
    EXPECT_NEAR(last, atThree, 0.0015);
}

// A section wider than deep takes h as the shorter side of W_t.
TEST_F(Torsion, WideSectionUsesTheDepthAsShortSide) {
    in.IB = 500;
    in.IH = 250;
    run();
    EXPECT_TRUE(has(lines(9),
                    R"($W_t=\frac{b^2}{6}(3h-b)=\frac{ 250^2}{6}(3\times 500- 250)=       13.02\times10^6\ mm^3$\\[9pt])"));
}

// ---- the sign of a load, and the minimum stirrups -----------------------------

// A shear or a moment of the other sign designs the same section (GB50010
// 6.4.8, 6.2.10); the moment's tension face is the top.
//   T 10, V +-200, M 50: beta_t = 1.5 / (1 + 0.5 x 200000 x 13.0208e6 /
//     (10e6 x 250 x 460)) = 0.703; A_sv/s = (200000 - 0.7 (1.5 - 0.703) 1.27
//     x 115000) / 124200 = 0.955; A_st1/s = (10e6 - 0.35 x 0.703 x 1.27 x
//     13.0208e6) / (1.2 sqrt(1.2) 270 x 83600) = 0.200; outer leg 0.477 +
//     0.200 = 0.677, s = 28.3 / 0.677 = 41.8 -> 40 (V = -200 gave "可忽略剪力影响"
//     and 170);
//   T 10, V 80, M +-150: alpha_s = 150e6 / (11.9 x 250 x 460^2) = 0.238,
//     xi = 0.277, A_s = 0.277 x 11.9 x 250 x 460 / 270 = 1401.5 (M = -150
//     gave A_s = -1090.4 beside a passing verdict), on the top face for -150.
TEST_F(Torsion, LoadsOfEitherSignDesignTheSameSection) {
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
            EXPECT_EQ(field(1025), "T=10.00＞0.175FtWt=2.89kN·m,V＞0.35Ftbho, 算剪,扭承载力");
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
    // alpha_s and xi to five places, so that A_s redoes from the printed xi.
    EXPECT_TRUE(has(lines(9), R"($=\frac{   150.00\times10^6}{1\times11.9\times 250\times 460^2}= 0.23828$\\[9pt])"));
}

// T 3.5 kN.m (above 0.175 f_t W_t = 2.89), V 80, M 50.
// beta_t = 1.5 / (1 + 0.5 x 80000 x 13.0208e6 / (3.5e6 x 250 x 460)) = 0.654;
// A_sv/s = (80000 - 0.7 (1.5 - 0.654) 1.27 x 115000) / 124200 < 0 -> 0;
// A_st1/s = (3.5e6 - 0.35 x 0.654 x 1.27 x 13.0208e6) < 0 -> 0: both demands
// are the concrete's, and the minimum stirrups govern (GB50010 9.2.10:
// rho_sv,min = 0.28 x 1.27 / 270 = 0.00132, s = 2 x 28.3 / (250 x 0.00132) =
// 171.9 -> 170; table 9.2.9: h 500, V 80 <= 0.7 f_t b h0 = 102.2 kN, 300 mm).
// A_stl,min = 0.6 sqrt(3.5e6 / (80000 x 250)) 1.27 / 270 x 125000 = 147.6.
// It ended in "计算结果中出现非有限数值" (the spacing A_st1/0).
TEST_F(Torsion, MinimumStirrupsWhenTheConcreteCarriesBoth) {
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
//   the same with M 50: 6.4.4-1 with the tension's term of 6.4.11, (3e6 -
//     (0.35 x 1.27 - 0.16) x 13.0208e6) / 29.67e6 = -0.024 -> 0;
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
        rerun(c.in);
        EXPECT_EQ(field(1028), c.f1028);
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
    }
}

// ---- GB50010-2010 6.4.12: when the shear may be left out --------------------

// The shear may be left out up to 0.35 f_t b h0 under general loading and,
// for an independent beam mainly under concentrated loads, only up to
// 0.875 f_t b h0/(lambda + 1) (lambda = a/h0 within 1.5 and 3). 300 x 650,
// a 40 (h0 610), C35 (ft 1.57), f_t b h0 = 287310 N; T 20 kN.m (above
// 0.175 ft W_t = 6.80): 0.35 f_t b h0 = 100.56 kN; a = 1.83 m gives lambda
// 3 and 0.21875 f_t b h0 = 62.85 kN (80 kN had been said negligible under
// the concentrated load); a = 0.3 m gives lambda 0.49 -> 1.5, 100.56 kN.
// With T 5 (below 6.80) the torque is neglected and the same limits decide
// between "bending only" and "bending and shear"; under a tension N 100
// the limits less 0.1 N: 90.56 and 52.85 kN. Each case redone from the
// sheet: b, h, a and V from the input lines, f_t of C35 from the code's
// table, lambda from its line, the limit from those, the verdict from V.
TEST_F(Torsion, ShearLeftOutByTheConditionOfTheLoadKind) {
    struct Case { int32_t KJZ; REAL AL, T, N, V; bool negligible; };
    const Case cases[] = {
        {0, 0.0f, 20.0f, 0.0f, 100.5f, true},    {0, 0.0f, 20.0f, 0.0f, 100.6f, false},
        {1, 1.83f, 20.0f, 0.0f, 62.8f, true},    {1, 1.83f, 20.0f, 0.0f, 62.9f, false},
        {1, 1.83f, 20.0f, 0.0f, 80.0f, false},   {0, 0.0f, 20.0f, 0.0f, 80.0f, true},
        {1, 0.30f, 20.0f, 0.0f, 100.5f, true},   {1, 0.30f, 20.0f, 0.0f, 100.6f, false},
        {1, 1.83f, 5.0f, 0.0f, 62.8f, true},     {1, 1.83f, 5.0f, 0.0f, 62.9f, false},
        {0, 0.0f, 5.0f, 0.0f, 100.5f, true},     {0, 0.0f, 5.0f, 0.0f, 100.6f, false},
        {1, 1.83f, 20.0f, -100.0f, 52.8f, true}, {1, 1.83f, 20.0f, -100.0f, 52.9f, false},
        {0, 0.0f, 20.0f, -100.0f, 90.5f, true},  {0, 0.0f, 20.0f, -100.0f, 90.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "KJZ " << c.KJZ << " a " << c.AL << " T " << c.T << " N " << c.N
                                        << " V " << c.V);
        In i{300, 650, 35, 400, 300, 40, 30, 8, 2, c.KJZ, c.AL, 1.2f, c.T, c.N, c.V, 50.0f};
        rerun(i);
        const auto sheet = lines(9);
        const auto brief = lines(8);
        const std::string dims = lineStarting(sheet, "$b=");
        const double b = numbersAfter(dims, "b=")[0], a = numbersAfter(dims, R"(\ a=)")[0];
        const double h = numbersAfter(dims, R"(\ h=)")[0];
        const std::string loads = lineStarting(sheet, "$T=");
        const double V = numbersAfter(loads, R"(\ V=)")[0], N = numbersAfter(loads, R"(\ N=)")[0];
        const double ft = 1.57, h0 = h - a;
        double factor = 0.35;
        if (c.KJZ == 1) {
            const std::vector<double> l = numbersAfter(lineStarting(sheet, "集中荷载的剪跨比"), "h_0}=");
            ASSERT_GE(l.size(), 3u);   // 1000 a, h0, a/h0
            EXPECT_NEAR(l[2], l[0] / l[1], 0.005);
            const double lambda = std::min(3.0, std::max(1.5, l[0] / l[1]));
            factor = 0.875 / (lambda + 1.0);
        }
        const double limit = (factor * ft * b * h0 - (N < 0.0 ? 0.1 * -N * 1000.0 : 0.0)) / 1000.0;
        const bool negligible = V <= limit;
        EXPECT_EQ(negligible, c.negligible) << limit;
        if (N < 0.0) {
            const std::string limitLine = lineStarting(sheet, "剪力可忽略的限值");
            const std::vector<double> v = numbersAfter(limitLine.substr(0, limitLine.find("kN$")), "-0.1N=");
            EXPECT_NEAR(v.back(), limit, 0.006) << limitLine;
            const std::string route = lineWith(brief, "＞(0.175Ft-0.1N/(b×h))Wt=");
            EXPECT_EQ(route.find("可忽略剪力影响") != std::string::npos, negligible) << route;
            EXPECT_NE(route.find(c.KJZ == 1 ? "0.875Ft×b×ho/(λ+1)-0.1N=" : "0.35Ft×b×ho-0.1N="), std::string::npos)
                << route;
            continue;
        }
        const std::string line = lineStarting(sheet, "$V=");
        const std::vector<double> v = numbersAfter(line.substr(0, line.rfind("kN$")), "f_tbh_0=");
        ASSERT_GE(v.size(), 2u);
        EXPECT_NEAR(v.back(), limit, 0.006) << line;
        EXPECT_NE(line.find(negligible ? "可忽略剪力(规范6.4.12)" : "不可忽略剪力(规范6.4.12)"), std::string::npos) << line;
        EXPECT_EQ(line.find("不可忽略") != std::string::npos, !negligible) << line;
        if (c.T > 10.0f) {
            const std::string route = lineWith(brief, "＞0.175");
            EXPECT_EQ(route.find("可忽略剪力影响") != std::string::npos, negligible) << route;
            EXPECT_EQ(field(1025).find("可忽略剪力影响") != std::string::npos, negligible) << field(1025);
        } else {
            // The torque left out: bending alone where the shear may be too.
            EXPECT_EQ(field(1025).find("仅需算受弯承载力") != std::string::npos, negligible) << field(1025);
            EXPECT_EQ(field(1025).find("受剪承载力") != std::string::npos, !negligible) << field(1025);
        }
    }
}

// ---- axial tension (GB50010-2010 6.4.11, 6.4.17, 6.4.18, 6.2.23) ------------


// The transfer beam of session large_loads_401: 1000 x 2500, a 80 (h0 2420),
// c 30, C50 (fc 23.1, ft 1.89), grade 335 (300), four 12 mm legs (113.1),
// zeta 1.2; T 800, V 10000, M 20000, N -12000 kN (N = 0 gave A_s 29956.1
// from M alone, and stirrups of two legs without the tension's term).
//   6.4.18: N_t capped at 1.75 ft b h = 8268751 N, (0.175 x 1.89 - 0.1 x
//     8268751/2.5e6) W_t = 0: the torque is designed; 0.35 ft b h0 - 0.1 N =
//     1600830 - 1200000 = 400.83 kN < V;
//   6.4.17-1: A_sv/s = (10e6 - (1.5 - 0.5)(0.7 x 1.89 x 1000 x 2420 - 0.2 x
//     12e6))/(300 x 2420) = (10e6 - 801660)/726000 = 12.670;
//   6.4.17-2 at the cap: A_st1/s = 800e6/(1.2 sqrt(1.2) 300 x 2293600) = 0.884;
//   9.2.10, outer leg 12.670/4 + 0.884 = 4.052 (printed 3.1675 + 0.8845,
//     which add to it), s = 113.1/4.052 = 27.9 -> 20
//     (two legs: 2 x 113.1 x 300 x 2420 / (10e6 - 3201660) = 24.2, combined
//     with 127.9 to 20.3);
//   6.2.23, e0 = 20000e6/12e6 = 1666.7 > h/2 - a = 1170: e = 496.7, alpha_s =
//     12e6 x 496.7/(23.1 x 1000 x 2420^2) = 0.04406, xi = 0.04507, A_s =
//     (23.1 x 1000 x 0.04507 x 2420 + 12e6)/300 = 48398.6 (29956.1 before).
TEST_F(Torsion, TensionTransferBeamByHand) {
    in = In{1000, 2500, 50, 335, 335, 80, 30, 12, 4, 0, 0.0f, 1.2f, 800.0f, -12000.0f, 10000.0f, 20000.0f};
    run();
    const auto brief = lines(8);
    EXPECT_TRUE(has(brief, " 剪力可忽略的限值0.35Ft×b×h0-0.1N=0.35×1.89×1000×2420-0.1×   12000000.=  400.83kN"));
    EXPECT_TRUE(has(brief, " 轴拉力N=   12000000.N; (1.5-βt)(0.7Ft×b×h0-0.2N)=     801660.N(砼规6.4.17-1)"));
    EXPECT_TRUE(has(brief, " Asv/s=   12.670; Ast1/s=    0.884mm^2/mm"));
    EXPECT_TRUE(has(brief, " 外肢Asv1/s+Ast1/s=3.1675+0.8845=4.052mm^2/mm; Sv= 113.1/4.052=  27.9mm"));
    EXPECT_TRUE(has(brief, " 轴拉力N=   12000000.N; e0=M/N=   1666.7mm; h/2-a= 1170.0mm; 大偏心受拉(砼规6.2.23)"));
    EXPECT_TRUE(has(brief, " e=e0-(h/2-a)=    496.7mm; αs=Ne/(α1×Fc×b×h0^2)=0.04406; ξ=0.04507; "
                           "As=(α1×Fc×b×ξ×h0+N)/Fy= 48398.6mm^2"));
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"($\frac{nA_{sv1}}{s}\geq\frac{V-(1.5-\beta_t)(0.7f_tbh_0-0.2N)}{f_{yv}h_0}$(规范6.4.17-1)\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"(\indent$=\frac{ 10000000.0-(1.5-0.500)\times(0.7\times1.89\times1000\times2420-0.2\times   12000000.)}{300.\times2420}= 12.670mm^2/mm$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"($A_s=\frac{\alpha_1f_cb\xi h_0+N}{f_y}=\frac{1.000\times23.1\times1000\times0.04507\times2420+   12000000.}{300.}= 48398.6mm^2$\\[9pt])"));
    EXPECT_EQ(field(1025), "T=800.00＞(0.175Ft-0.1N/bh)Wt=0.00kN·m,V＞0.35Ftbho-0.1N, 算剪,扭承载力");
    EXPECT_EQ(field(1028), "Asv/s+2Ast1/s=14.439;Ast1/s=0.884;算出s=27.9mm;采用s=20mm");
    EXPECT_EQ(field(1049), "抗扭纵向钢筋截面积AstL=7174.8mm^2");
    EXPECT_EQ(field(1050), "大偏心受拉As=48398.6mm^2;ρ=2.000%");
    expectShownNumbers(brief);
    expectShownNumbers(sheet);
}

// A tension above 1.75 f_t b h (the transfer beam: 12000 kN against 1.75 x
// 1.89 x 1000 x 2500 = 8268.75 kN) is clamped for the concrete's torsion
// term 0.35 f_t - 0.2 N/(b h) alone, which reaches nil there (GB50010-2010
// 6.4.17-2; its half 0.175 f_t - 0.1 N/(b h) in the neglect limit of
// 6.4.18): a larger N must not make the concrete a torque demand. The
// shear term of 6.4.17-1 is held at nil on its own and takes N as given,
// and so do the shear's neglect limit and the eccentric tension's bars of
// 6.2.23, which carry the force itself. Both reports say so where the clamp
// is taken; each formula shows the N it used. Below the clamp (N -5000 kN)
// every term takes N and no such line is written.
TEST_F(Torsion, ClampedTensionGoesToTheTorsionTermOnly) {
    in = In{1000, 2500, 50, 335, 335, 80, 30, 12, 4, 0, 0.0f, 1.2f, 800.0f, -12000.0f, 10000.0f, 20000.0f};
    run();
    const auto brief = lines(8);
    const auto sheet = lines(9);
    const char* clampBrief[] = {
        " 拉力N>1.75Ftbh=1.75×1.89×1000×2500=    8268751.N, 受扭项0.35Ft-0.2N/(bh)中取N=    8268751.N"
        "(砼规6.4.17-2,6.4.18)",
        " 受剪混凝土项(砼规6.4.17-1,不小于0)与偏心受拉纵筋(砼规6.2.23)取全部拉力N=   12000000.N",
    };
    for (const char* l : clampBrief) EXPECT_TRUE(has(brief, l)) << l;
    const char* clampSheet[] = {
        R"(拉力$N>1.75f_tbh=1.75\times1.89\times1000\times2500=    8268751.N$,\ 受扭混凝土项$0.35f_t-0.2\frac{N}{bh}$中取$N=    8268751.N$(该项不小于0,\ 规范6.4.17-2、6.4.18)\\[9pt])",
        R"(受剪混凝土项(规范6.4.17-1,\ 不小于0)与偏心受拉纵筋(规范6.2.23)取全部拉力$N=   12000000.N$\\[9pt])",
    };
    for (const char* l : clampSheet) EXPECT_TRUE(has(sheet, l)) << l;
    // Which N each term substitutes.
    struct Term { const char* clause; const char* begins; const char* n; };
    const Term terms[] = {
        {"6.4.18 torque", R"(轴拉力下扭矩可忽略的限值)", R"(\frac{    8268751.})"},
        {"6.4.17-2", R"(\indent$=\frac{ 800.00\times10^6-0.500\times(0.35)", R"(\frac{    8268751.})"},
        {"6.4.18 shear", R"(剪力可忽略的限值)", R"(-0.1\times   12000000.)"},
        {"6.4.17-1", R"(\indent$=\frac{ 10000000.0-(1.5-0.500))", R"(-0.2\times   12000000.)"},
        {"6.2.23", R"($A_s=\frac{\alpha_1f_cb\xi h_0+N}{f_y})", R"(+   12000000.)"},
    };
    for (const Term& t : terms) {
        SCOPED_TRACE(t.clause);
        bool found = false;
        for (const auto& l : sheet)
            if (l.rfind(t.begins, 0) == 0) {
                found = true;
                EXPECT_NE(l.find(t.n), std::string::npos) << l;
            }
        EXPECT_TRUE(found);
    }

    in.N = -5000.0f;
    reopen();
    run();
    for (const auto& l : lines(8)) EXPECT_EQ(l.find("取全部拉力"), std::string::npos) << l;
    for (const auto& l : lines(9)) {
        EXPECT_EQ(l.find("受扭混凝土项"), std::string::npos) << l;
        EXPECT_EQ(l.find("8268751"), std::string::npos) << l;
    }
}

// Each case of the axial tension by number (250 x 500, C25: ft 1.27, fc 11.9,
// grade 300 bars and stirrups 270, two 6 mm legs 28.3, c 30, a 40, zeta 1.2;
// A_cor 83600, W_t 13.0208e6, 1.2 sqrt(1.2) 270 A_cor = 29.67e6).
//  a. 6.2.23-1, -2, small eccentricity: T 10, V 30, M -80, N -400: e0 = 200 <=
//     h/2 - a = 210, e = 10, e' = 410, A_s = 400000 x 410/(270 x 420) = 1446.2
//     (top, M < 0), A's = 400000 x 10/113400 = 35.3 (M alone gave 691.3).
//  b. 6.2.23 at e0 = 0 (axial tension): T 10, V 0, M 0, N -200: A_s = A's =
//     200000 x 210/113400 = 370.4 on each face (none before).
//  c. 6.2.23-3, -4 kept at the moment's own bars: M 253.8 (alpha_s 0.40317,
//     xi 0.55993 of M alone, A_s = 11.9 x 250 x 0.55993 x 460/270 = 2838.0),
//     N -10: Ne = 253.8e6 - 10000 x 210, alpha_s 0.39984, xi = 0.55242, A_s =
//     (11.9 x 250 x 0.55242 x 460 + 10000)/270 = 2837.0 < 2838.0: the deep
//     zone loses more force than N adds, the moment's bars stay.
//  d. 6.4.17-1 with the concrete's term nil: T 10, V 80, M 50, N -700: 0.7 x
//     1.27 x 250 x 460 - 0.2 x 700000 < 0, A_sv/s = 80000/124200 = 0.644;
//     6.4.17-2 at the cap N_t = 1.75 ft b h = 277813: A_st1/s = 10e6/29.67e6
//     = 0.337; outer leg 0.322 + 0.337 = 0.659, s = 28.3/0.659 = 42.9 -> 40.
//  e. 6.4.11 with a moment and no shear (it took 6.4.4-1 without N): T 10,
//     V 0, M 50, N -100: A_st1/s = (10e6 - (0.4445 - 0.16) x 13.0208e6)
//     /29.67e6 = 0.2122, s = 28.3/0.2122 = 133.4 -> 130 (0.1420 without the
//     tension: 199.3, capped to 170, before).
//  f. 6.4.18: 400 x 600, C30 (1.43), grade 400 bars, 8 mm legs, T 5, V 60,
//     M 120, W_t = 37.333e6: N -200 leaves (0.25025 - 0.1 x 200000/240000)
//     W_t = 6.23 kN.m above T: the torque is neglected; N -400: 3.12 kN.m
//     below it, designed (0.175 ft W_t = 9.34 let both go before).
TEST_F(Torsion, AxialTensionCasesByNumber) {
    struct Case {
        const char* name;
        In in;
        int32_t field;
        const char* text;
        const char* briefLine;
    };
    const In base{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 10.0f, 0.0f, 80.0f, 50.0f};
    auto with = [&](REAL T, REAL N, REAL V, REAL M) {
        In i = base;
        i.T = T; i.N = N; i.V = V; i.M = M;
        return i;
    };
    const In wide{400, 600, 30, 400, 300, 40, 30, 8, 2, 0, 0.0f, 1.2f, 5.0f, -200.0f, 60.0f, 120.0f};
    In wider = wide;
    wider.N = -400.0f;
    const Case cases[] = {
        // Both faces in tension: the far face's 35.3 is raised to rho_min b h
        // = 0.45 x 1.27/270 x 250 x 500 = 264.6 (GB50010-2010 8.5.1, 9.2.5).
        {"a. small eccentricity", with(10, -400, 30, -80), 1050, "小偏心受拉上侧As=1446.2mm^2;另一侧A\"s=264.6mm^2",
         " e=h/2-a-e0=     10.0mm; e\"=h/2-a+e0=    410.0mm; As=Ne\"/[Fy(h0-a)]=  1446.2; A\"s=Ne/[Fy(h0-a)]=    35.3mm^2"},
        {"b. axial tension", with(10, -200, 0, 0), 1050,
         "取AstL=ρtL,min×b×h= 498.9mm^2,ρtL,min=0.3991%;轴拉As=370.4mm^2;另一侧A\"s=370.4mm^2",
         " 截面另一侧纵筋面积=   480.6 mm^2"},
        {"c. the moment's bars stay", with(10, -10, 80, 253.8f), 1050, "大偏心受拉As=2838.0mm^2;ρ=2.468%",
         " 偏心受拉As=  2837.0<仅按弯矩算得的As=  2838.0mm^2; 取后者"},
        {"d. no concrete shear term", with(10, -700, 80, 50), 1028,
         "Asv/s+2Ast1/s=1.318;Ast1/s=0.337;算出s=42.9mm;采用s=40mm",
         " 轴拉力N=     700000.N; (1.5-βt)(0.7Ft×b×h0-0.2N)=          0.N(砼规6.4.17-1)"},
        {"e. torsion and bending", with(10, -100, 0, 50), 1028, "Ast1/s=0.2122;算出s=133.4mm;采用的箍筋间距s=130mm",
         " 轴拉力ZLJ=  100000.;0.2×ZLJ/(Bb×Hb)=        0.160"},
        {"f. torque neglected", wide, 1025, "T=5.00≤(0.175Ft-0.1N/bh)Wt=6.23kN·m, 仅需计算偏心受拉正截面承载力和斜截面受剪承载力",
         " 扭矩可忽略限值(0.175Ft-0.1N/(bh))×Wt=(0.175×1.43-0.1×   200000./( 400× 600))×  37.33×10^6=    6.23kN·m(6.4.18)"},
        {"f. torque designed", wider, 1025, "T=5.00＞(0.175Ft-0.1N/bh)Wt=3.12kN·m,需算受扭承载力,可忽略剪力影响", ""},
        // h 100 with a 50: the two layers of 6.2.23 have no lever arm.
        {"g. no lever arm", In{250, 100, 25, 300, 300, 50, 20, 6, 2, 0, 0.0f, 1.2f, 1.0f, -10.0f, 2.0f, 0.5f}, 1050,
         "错误！h0-a≤0,轴拉力N下无法按偏心受拉配筋!", " 错误！h0-a≤0,轴拉力N下无法按偏心受拉配筋!"},
        // Nor under a compression (6.2.17 about the other layer).
        {"g. no lever arm, compression", In{250, 100, 25, 300, 300, 50, 20, 6, 2, 0, 0.0f, 1.2f, 1.0f, 10.0f, 2.0f, 0.5f},
         1050, "错误！h0-a≤0,轴压力N下无法按偏心受压配筋!", " 错误！h0-a≤0,轴压力N下无法按偏心受压配筋!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rerun(c.in);
        EXPECT_EQ(field(c.field), c.text);
        if (*c.briefLine) {
            EXPECT_TRUE(has(lines(8), c.briefLine));
        }
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
        EXPECT_EQ(lines(9).back(), R"(\end{document})");
    }
}

// Where the shear and the torsion demands combine, the outer
// two legs carry A_st1/s and their share of the shear, whatever the axial
// force (GB50010-2010 9.2.10 with 6.4.14-2). The route with an axial force
// counted two legs for the shear and, when those gave a spacing above the
// least ratio's, dropped the shear altogether:
//   250 x 500 as above, two legs, T 20, V 80, M 50, N +100: beta_t 1.0,
//     A_sv/s = (80000 - 0.35 x 1.27 x 115000)/124200 = 0.2325; A_st1/s =
//     (20e6 - (0.4445 + 0.07 x 100000/125000) x 13.0208e6)/29.67e6 = 0.454;
//     outer leg 0.116 + 0.454 = 0.571, s = 28.3/0.571 = 49.6 -> 40; it gave
//     A_st1/A_st1s = 62.3 -> 60, where each outer leg has 0.471 < 0.571;
//   300 x 500, C35 (1.57), HRB400 (360), four 10 mm legs (78.5), c 25, zeta
//     1.0, T 25, V 180, M 120, N +200: A_sv/s = 0.629 (the 0.07 N of
//     6.4.14-1 left out), A_st1/s = (25e6 - (0.5495 + 0.0933) x 18e6)
//     /48.6e6 = 0.276, outer leg 0.629/4 + 0.276 = 0.434, s = 78.5/0.434 =
//     181.1 -> 180 (two legs counted gave 132.9 -> 130);
//   the two-leg case with both demands above the least ratio keeps its
//     spacing: T 15, V 120, N +100 (A_sv/s 0.555, s_v = 2 x 28.3/0.555 =
//     101.9 within s_max 171.9; A_st1/s 0.286): 1/(1/st + 1/sv) and the
//     outer-leg rule agree, 50.2.
TEST_F(Torsion, AxialForceCountsTheOuterLegs) {
    struct Case { const char* name; In in; const char* f1028; };
    const Case cases[] = {
        {"two legs, small shear", In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 20.0f, 100.0f, 80.0f, 50.0f},
         "Asv/s+2Ast1/s=1.141;Ast1/s=0.454;算出s=49.6mm;采用s=40mm"},
        {"four legs", In{300, 500, 35, 400, 400, 40, 25, 10, 4, 0, 0.0f, 1.0f, 25.0f, 200.0f, 180.0f, 120.0f},
         "Asv/s+2Ast1/s=1.182;Ast1/s=0.276;算出s=181.1mm;采用s=180mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rerun(c.in);
        EXPECT_EQ(field(1028), c.f1028);
        EXPECT_TRUE(has(lines(9), R"(轴压力的有利作用$0.07N$(规范6.4.14-1)不计入受剪\\[9pt])"));
    }
    // Two legs where the shear's own spacing lies within the least ratio's:
    // the outer-leg rule is the old 1/(1/st + 1/sv).
    in = In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 15.0f, 100.0f, 120.0f, 50.0f};
    reopen();
    run();
    const double Asv = after(field(1028), "Asv/s+2Ast1/s=") - 2.0 * after(field(1028), ";Ast1/s=");
    const double st = 28.3 / after(field(1028), ";Ast1/s="), sv = 2.0 * 28.3 / Asv;
    EXPECT_LT(sv, 171.9);
    EXPECT_NEAR(after(field(1028), "算出s="), 1.0 / (1.0 / st + 1.0 / sv), 0.3);
    EXPECT_NEAR(after(field(1028), "算出s="), 50.2, 0.2);
}

// More tension never gives less steel or wider stirrups, and N = 0 designs
// as before: N from +500 (compression) to -12000 kN on sections of each
// route. A torque neglected counts as no stirrups (an unbounded spacing),
// the bars of the tension face from field 1050 (A_s, or the axial tension's
// bars beside the ratio text).
TEST_F(Torsion, MoreTensionNeverLessSteel) {
    const In bases[] = {
        In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 10.0f, 0.0f, 80.0f, 50.0f},
        In{250, 500, 25, 300, 300, 40, 30, 6, 4, 0, 0.0f, 1.2f, 10.0f, 0.0f, 80.0f, 50.0f},
        In{250, 500, 25, 300, 300, 40, 30, 6, 2, 1, 1.5f, 1.2f, 10.0f, 0.0f, 150.0f, 50.0f},
        In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 10.0f, 0.0f, 0.0f, 50.0f},
        In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 10.0f, 0.0f, 80.0f, 0.0f},
        In{250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 10.0f, 0.0f, 30.0f, -80.0f},
        In{300, 700, 30, 400, 300, 40, 30, 8, 4, 0, 0.0f, 1.2f, 40.0f, 0.0f, 250.0f, 200.0f},
        In{400, 600, 30, 400, 300, 40, 30, 8, 2, 0, 0.0f, 1.2f, 5.0f, 0.0f, 60.0f, 120.0f},
        In{1000, 2500, 50, 335, 335, 80, 30, 12, 4, 0, 0.0f, 1.2f, 800.0f, 0.0f, 10000.0f, 20000.0f},
    };
    const REAL forces[] = {500.0f, 100.0f, 0.0f, -0.2f, -10.0f, -50.0f, -100.0f, -200.0f, -400.0f, -700.0f,
                           -1000.0f, -2500.0f, -4000.0f, -8000.0f, -12000.0f};
    for (const In& b : bases) {
        double lastS = INFINITY, lastAs = 0.0;
        for (REAL N : forces) {
            SCOPED_TRACE(std::to_string(b.IB) + "x" + std::to_string(b.IH) + " V " + std::to_string(b.V) + " M " +
                         std::to_string(b.M) + " N " + std::to_string(N));
            in = b;
            in.N = N;
            reopen();
            run();
            expectShownNumbers(lines(8));
            expectShownNumbers(lines(9));
            double s = adopted(field(1028), field(1050));
            // The detailing route names its spacing in 1049 when 1050 holds
            // the bars of the bending plane.
            if (std::isnan(s)) s = adopted(field(1028), field(1049));
            if (field(1026) == "请使用ZUN相应菜单项计算") s = INFINITY;
            ASSERT_FALSE(std::isnan(s));
            EXPECT_LE(s, lastS);
            lastS = s;
            double As = after(field(1050), "As=");
            if (std::isnan(As)) As = 0.0;
            // A compression designs the eccentric compression member's bars,
            // with their least areas even without a moment (its own sweep
            // checks them); the tension face grows from N = 0 on.
            if (N > 0.0f) As = 0.0;
            EXPECT_GE(As, lastAs);
            lastAs = As;
        }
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

namespace woj::test {
namespace {

// The axial capacity of a 250 x 500 section (C25, fc 11.9; grade 300 bars,
// fy = f'y = 270, Es 210000, beta_1 0.8, eps_cu 0.0033, xi_b by 6.2.7-1;
// a = a' = 40) with As and A's at the
// eccentricity e of N from As, by GB50010-2010 6.2.17 with sigma_s of 6.2.8
// (6.2.14 where the zone is shallower than 2a'), worked from the clause here
// and not by the design routine: the first zone depth x, from 2a' up to h,
// at which the internal moment about As no longer exceeds N e.
double capacity(double As, double Asp, double e) {
    const double b = 250, h = 500, a = 40, h0 = 460, fc = 11.9, fy = 270, beta1 = 0.8;
    const double xib = beta1 / (1.0 + fy / (210000.0 * 0.0033));
    auto sigma = [&](double x) {
        const double s = fy * (x / h0 - beta1) / (xib - beta1);
        return std::min(fy, std::max(-fy, s));
    };
    auto force = [&](double x) { return fc * b * x + fy * Asp - sigma(x) * As; };
    auto moment = [&](double x) { return fc * b * x * (h0 - 0.5 * x) + fy * Asp * (h0 - a); };
    auto g = [&](double x) { return moment(x) - e * force(x); };
    if (g(2 * a) < 0.0) return fy * As * (h0 - a) / (e - (h0 - a));   // 6.2.14 about A's
    double lo = 2 * a, hi = h;
    if (g(hi) > 0.0) return std::min(force(h), moment(h) / e);
    for (int k = 0; k < 100; ++k) {
        const double mid = 0.5 * (lo + hi);
        (g(mid) > 0.0 ? lo : hi) = mid;
    }
    return force(lo);
}

// GB50010-2010 6.4.16: under an axial compression the bars of the bending
// plane are the eccentric compression member's (6.2.17); 401 had designed a
// beam's tension bars and used N in the torsion term only. Dialog defaults
// with T 10, V 80 (A_stl = rho_tl,min b h = 249.5, bottom share 0.221),
// xi_b = 0.8/(1 + 270/(210000 x 0.0033)) = 0.5757 (GB50010-2010 6.2.7-1):
//  N 1000, M 150: e0 150, e_a 20 (h/30 = 16.7 < 20), e_i 170, e = 170 + 250
//   - 40 = 380; at x = xi_b h0 = 0.5757 x 460 = 264.82: A's = (1e6 x 380 -
//   11.9 x 250 x 264.82 x (460 - 132.41))/(270 x 420) = 1075.0, As =
//   (787846 + 270 x 1075.0 - 1e6)/270 = 289.3 >= 0.002 b h = 250: large
//   eccentricity (with the table's 0.576: 1074.3 and 290.1). The beam's
//   1401.5 (1456.6 with the torsion share) carries less than 0.8 N at e_i 170.
//  N 2000, M 50: e_i 45, e 255; at x = xi_b h0 As = -2268.0 < 250: small
//   eccentricity; N > fc b h = 1487.5 kN: As = (2e6 x 205 - 1487500 x
//   210)/113400 = 860.9 (6.2.17-5), A's = (2e6 x 255 - 1487500 x 210)/113400
//   = 1742.7 (x = h); 6.2.15 at phi = 1 asks As + A's >= (2e6/0.9 -
//   1487500)/270 = 2721.2, shared in proportion: 899.8 and 1821.4. The
//   beam's 420.0 left even the squash load at 1515 kN.
TEST_F(Torsion, AxialCompressionDesignsTheEccentricCompressionBars) {
    struct Case {
        REAL N, M;
        double ei;
        const char* f1050;
        const char* kind;
        const char* faces;
    };
    const Case cases[] = {
        {1000.0f, 150.0f, 170.0, "偏心受压As=289.3mm^2;A\"s=1075.0mm^2", " As,b≥As,min=0.002bh=  250.0mm^2, ξ≤ξb, 属于大偏心受压",
         " 截面下侧(As侧)纵筋面积=   344.4 mm^2; 截面上侧(A\"s侧)纵筋面积=  1130.2 mm^2"},
        {2000.0f, 50.0f, 45.0, "偏心受压As=899.8mm^2;A\"s=1821.4mm^2", " As,b<As,min=0.002bh=  250.0mm^2, ξ>ξb, 属于小偏心受压",
         " 截面下侧(As侧)纵筋面积=   954.9 mm^2; 截面上侧(A\"s侧)纵筋面积=  1876.5 mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        in.N = c.N;
        in.M = c.M;
        reopen();
        run();
        EXPECT_EQ(field(1050), c.f1050);
        EXPECT_TRUE(has(lines(8), c.kind));
        EXPECT_TRUE(has(lines(8), c.faces));
        EXPECT_TRUE(has(lines(8), " M取已计入二阶效应的设计值(砼规6.2.3,6.2.4), 本计算不另计Cm×ηns"));
        EXPECT_TRUE(has(lines(8), " ξb=β1/(1+Fy/(Es×εcu))=0.80/(1+270./(210000.×0.00330))=0.5757(砼规6.2.7-1)"));
        const double As = after(field(1050), "As="), Asp = after(field(1050), "A\"s=");
        EXPECT_GE(capacity(As, Asp, c.ei + 210.0), 1000.0 * c.N * 0.999);
        EXPECT_GE(0.9 * (11.9 * 125000 + 270 * (As + Asp)), 1000.0 * c.N * 0.999);
        EXPECT_EQ(lines(9).back(), R"(\end{document})");
        expectShownNumbers(lines(8));
        expectShownNumbers(lines(9));
    }
    // All longitudinal bars of a compression member at least 0.60 % b h for
    // grade 300 bars (GB50010-2010 8.5.1), the torsion bars counted: T 3,
    // V 100, N 200, M 0 gives rho_tl,min = 0.6 sqrt(3e6/(1e5 x 250)) 1.27/270
    // = 0.098 %, A_stl 122.2, and both faces at 0.002 b h = 250: 622.2 < 750,
    // so each face takes (750 - 122.2)/2 = 313.9.
    in.T = 3.0f;
    in.V = 100.0f;
    in.N = 200.0f;
    in.M = 0.0f;
    reopen();
    run();
    EXPECT_TRUE(has(lines(8), " 全部纵筋As+A\"s+Astl=   622.2<ρmin×b×h=   750.0mm^2(砼规8.5.1)"));
    EXPECT_EQ(field(1050), "取AstL=ρtL,min×b×h= 122.2mm^2,ρtL,min=0.09776%;偏压As=313.9mm^2;A\"s=313.9mm^2");
    // The bars 401 gave before carry less than N (the faults, redone here).
    EXPECT_LT(capacity(1456.6, 0.0, 380.0), 0.8 * 1.0e6);
    EXPECT_LT(0.9 * (11.9 * 125000 + 270 * 420.0) / 1000.0, 1520.0);
}

// N from tension through nil to compression, with and without a moment:
// every compression's bars carry N at e_i = M/N + 20 by 6.2.17 and 0.9 (fc
// A + f'y (As + A's)) by 6.2.15; up to 0.1 kN the beam's bars (the axial
// force is left out as in the torsion terms), above it the eccentric
// compression member's; no number is lost on the way. Where all the
// longitudinal bars the brief report sums pass 5 % of b h (GB50010-2010
// 9.3.1) the section is refused, in the result fields too, and nowhere else:
// N 3000 asks 7401.1 mm2 at every moment, 5.92 %. (At N 200, M 300 the bars of
// the table's xi_b 0.576 carried 0.9998 N.)
TEST_F(Torsion, AxialForceFromTensionThroughCompression) {
    const REAL moments[] = {300.0f, 150.0f, 50.0f, -80.0f, 0.0f};
    const REAL forces[] = {-400.0f, -10.0f, 0.0f, 0.1f, 0.2f, 5.0f, 50.0f, 200.0f, 500.0f, 800.0f,
                           1000.0f, 1500.0f, 2000.0f, 2500.0f, 3000.0f};
    for (REAL M : moments) {
        for (REAL N : forces) {
            SCOPED_TRACE(std::to_string(M) + " kN.m, N " + std::to_string(N));
            in.M = M;
            in.N = N;
            reopen();
            run();
            expectShownNumbers(lines(8));
            expectShownNumbers(lines(9));
            EXPECT_EQ(lines(9).back(), R"(\end{document})");
            const std::string f = field(1050);
            if (N <= 0.1f) {
                EXPECT_EQ(f.find("偏心受压"), std::string::npos) << f;
                EXPECT_EQ(f.find("偏压"), std::string::npos) << f;
                continue;
            }
            double total = NAN;
            for (const auto& l : lines(8))
                if (l.rfind(" 全部纵筋As+A\"s+Astl=", 0) == 0) total = after(l, "Astl=");
            ASSERT_FALSE(std::isnan(total));
            if (N == 3000.0f) {
                EXPECT_NEAR(total, 7401.1, 0.05);
            }
            if (total / 125000.0 > 0.05) {
                const std::string refusal = rec("配筋率=", Fw(5, 2, 100.0 * total / 125000.0), "%大于5%, 截面太小，请增大后再算");
                EXPECT_EQ(f, refusal);
                EXPECT_EQ(field(1025), refusal);
                continue;
            }
            EXPECT_LT(N, 3000.0f) << f;
            ASSERT_TRUE(f.find("偏心受压") != std::string::npos || f.find(";偏压") != std::string::npos) << f;
            const double As = after(f, "As="), Asp = after(f, "A\"s=");
            EXPECT_GE(As, 250.0 - 0.05);
            EXPECT_GE(Asp, 250.0 - 0.05);
            const double e0 = 1.0e3 * std::fabs(static_cast<double>(M)) / N;
            EXPECT_GE(capacity(As, Asp, e0 + 20.0 + 210.0), 1000.0 * N * 0.999);
            EXPECT_GE(0.9 * (11.9 * 125000 + 270 * (As + Asp)), 1000.0 * N * 0.999);
            // A negative moment puts As on the top face.
            EXPECT_EQ(f.find("偏心受压上侧") != std::string::npos, M < 0.0f) << f;
        }
    }
}

// GB50010-2010 6.4.2 leaves out the shear and torsion calculation only; the
// bending bars are still designed (they were dropped). T 3, V 20, M 100:
// alpha_s = 100e6/(11.9 x 250 x 460^2) = 0.15886, xi = 0.17399, A_s = 11.9 x
// 250 x 460 x 0.17399/270 = 881.9; the detailing A_stl = 0.6 sqrt(0.6) 1.27
// /270 x 125000 = 273.3, 0.221 of it on the tension face: 942.2. With N 500
// and no moment the eccentric compression bars are designed there too.
TEST_F(Torsion, DetailingOnlyStillDesignsTheBendingBars) {
    in.T = 3.0f;
    in.V = 20.0f;
    in.M = 100.0f;
    run();
    EXPECT_EQ(field(1028), "满足砼规6.4.2条,");
    EXPECT_EQ(field(1049), "按构造AstL=273.3mm^2,箍筋间距s=171mm");
    EXPECT_EQ(field(1050), "抗弯纵筋As=881.9mm^2;ξ=0.174;ρ=0.767%");
    EXPECT_TRUE(has(lines(8), " 截面受拉边纵筋面积=   942.2 mm^2"));
    const auto sheet = lines(9);
    EXPECT_TRUE(has(sheet, R"(相对受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=0.17399\leq\xi_b=0.576$\\[9pt])"));
    EXPECT_TRUE(has(sheet, R"($A_s=\alpha_1\xi bh_0f_c/f_y=1.0\times0.17399\times 250\times 460\times11.9/270.=  881.9mm^2$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");

    in.M = 0.0f;
    in.N = 500.0f;
    reopen();
    run();
    EXPECT_EQ(field(1028), "满足砼规6.4.2条,");
    EXPECT_NE(field(1050).find("偏心受压As="), std::string::npos) << field(1050);
    // Without a moment and without an axial force nothing more is designed.
    in.N = 0.0f;
    reopen();
    run();
    EXPECT_EQ(field(1050), "AstL= 273.3mm^2,箍筋间距s= 171 mm");
}

// GB50010-2010 9.2.5 with 8.5.1: the tension face has at least rho_min b h =
// max(0.2 %, 0.45 x 1.27/270) x 250 x 500 = 264.6 before the torsion share
// (0.221 x 249.5 = 55.1) is added, on the sagging, hogging and tension
// routes alike. T 10, V 80: M 5 needs A_s 40.4, M 40 needs 333.0 (alpha_s =
// 0.06354, xi = 0.06572); N -10 at M 5 is a large eccentric tension of 60.4.
TEST_F(Torsion, TensionFaceTakesTheLeastBendingArea) {
    struct Case {
        const char* name;
        REAL N, M;
        double face;   // the tension face, A_s + 0.221 x 249.5
    };
    const Case cases[] = {
        {"M 5", 0.0f, 5.0f, 264.6 + 55.1},
        {"M -5", 0.0f, -5.0f, 264.6 + 55.1},
        {"M 20", 0.0f, 20.0f, 264.6 + 55.1},
        {"M 40", 0.0f, 40.0f, 333.0 + 55.1},
        {"N -10, M 5", -10.0f, 5.0f, 264.6 + 55.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in.N = c.N;
        in.M = c.M;
        reopen();
        run();
        double face = NAN;
        for (const auto& l : lines(8))
            if (l.rfind(" 截面受拉边纵筋面积=", 0) == 0) face = after(l, "面积=");
        EXPECT_NEAR(face, c.face, 0.15);
    }
    // Across the limit the face never falls as the moment grows.
    double last = 0.0;
    for (REAL M = 1.0f; M <= 60.0f; M += 1.0f) {
        in.N = 0.0f;
        in.M = M;
        reopen();
        run();
        double face = NAN;
        for (const auto& l : lines(8))
            if (l.rfind(" 截面受拉边纵筋面积=", 0) == 0) face = after(l, "面积=");
        EXPECT_GE(face, last) << M;
        EXPECT_GE(face, 264.6 + 55.1 - 0.15) << M;
        last = face;
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The bending bars' lines redo from what they print: xi from the printed
// alpha_s, A_s = alpha_1 xi b h0 f_c/f_y from the printed xi (xi printed as
// 0.062 redid A_s to 410.1 for the 413.3 printed). Moments across the
// range, C25 and C60 (alpha_1 0.98).
TEST_F(Torsion, BendingLinesRedoFromWhatTheyPrint) {
    for (int32_t grade : {25, 60}) {
        for (REAL M = 10.0f; M <= 160.0f; M += 10.0f) {
            SCOPED_TRACE(std::to_string(grade) + " " + std::to_string(M));
            in.ICS = grade;
            in.M = M;
            reopen();
            run();
            const auto sheet = lines(9);
            const std::string alphaLine = lineStarting(sheet, R"($=\frac{)");
            const std::string xiLine = lineStarting(sheet, R"(相对受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)");
            const std::string asLine = lineStarting(sheet, R"($A_s=\alpha_1\xi bh_0f_c/f_y=)");
            ASSERT_FALSE(alphaLine.empty() || xiLine.empty() || asLine.empty());
            const double alphas = numbersAfter(alphaLine).back();
            const double xi = numbersAfter(xiLine, R"(2\alpha_s}=)").front();
            EXPECT_NEAR(1.0 - std::sqrt(1.0 - 2.0 * alphas), xi, 3e-5);
            const auto v = numbersAfter(asLine, "f_c/f_y=");   // alpha_1, xi, b, h0, fc, fy, A_s (mm^2)
            ASSERT_EQ(v.size(), 8u) << asLine;
            EXPECT_NEAR(v[0] * v[1] * v[2] * v[3] * v[4] / v[5], v[6], 0.05 + 2e-4 * v[6]) << asLine;
        }
    }
}

// GB50010-2010 6.2.15 at phi = 1 asks bars only where N/0.9 exceeds fc A =
// 11.9 x 250 x 500 = 1487.5 kN, that is N above 1338.75 kN. Below, the total
// (N/0.9 - fc A)/f'y is negative: it is said as none needed, with no
// negative area in either report (N 1000 printed -1394.0 and "1364.4 >=
// -1394.0 满足"). Above, N 1350 at M 5 asks (1.5e6 - 1487500)/270 = 46.3.
TEST_F(Torsion, SquashCheckNeedsNoBarsBelowTheConcretesShare) {
    struct Case {
        REAL N, M;
        bool free;
        const char* brief;
    };
    const Case cases[] = {
        {1000.0f, 150.0f, true, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): (N/0.9-Fc×A)/F\"y≤0, 混凝土即可承受N, 无需钢筋"},
        {1330.0f, 5.0f, true, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): (N/0.9-Fc×A)/F\"y≤0, 混凝土即可承受N, 无需钢筋"},
        {1350.0f, 5.0f, false, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): As+A\"s≥(N/0.9-Fc×A)/F\"y=     46.3mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        in.N = c.N;
        in.M = c.M;
        reopen();
        run();
        EXPECT_TRUE(has(lines(8), c.brief));
        const std::string sheetLine = lineStarting(lines(9), R"(轴心受压承载力(规范6.2.15)");
        ASSERT_FALSE(sheetLine.empty());
        EXPECT_EQ(sheetLine.find(R"(\leq0$,\ 混凝土即可承受$N$,\ 无需钢筋)") != std::string::npos, c.free) << sheetLine;
        EXPECT_EQ(sheetLine.find("=  -"), std::string::npos) << sheetLine;
        for (const auto& l : lines(9)) EXPECT_EQ(l.find(R"(\geq   -)"), std::string::npos) << l;
    }
}

// b_cor/[2b_cor + 2(h_cor - 200)] gives the side faces bars for their height
// past 200 mm. It leaves (0, 1/2] wherever h_cor < 200: negative below b_cor +
// h_cor = 200, no number at it, above one half between; there the face takes
// one half, where the formula ends at h_cor = 200. GB50010-2010 9.2.5 spaces
// the bars round the core at most 200 mm apart and no more than the shorter
// side: the note names that spacing and the faces that need bars between the
// corners. 150 x 150, c 30, a 35, C25, T 1, V 10, M 5: b_cor = h_cor = 90
// (the formula gave -2.250, and face areas of 14.0, -49.2 and -71.7 mm2 for
// N 0, -50 and +200 where the bending bars alone need more), corners only
// (90 <= 150); 160 x 160: b_cor + h_cor = 200 (refused as non-finite
// before), corners (100 <= 160); 170 x 170: 110/(220 - 180) = 2.75, corners;
// 150 x 259: h_cor 199, 90/178 = 0.506, and 199 > 150: the sides need bars
// (the note had said none, by the 200 mm alone), one half on the safe side;
// 500 x 250: h_cor 190 <= 200, b_cor 440 > 200: the top and bottom faces
// need them. 150 x 260: h_cor 200, 90/180 = 0.500 by the formula, so the
// share does not drop as h passes 260; 150 x 300: 90/260 = 0.346.
TEST_F(Torsion, TorsionBarShareOfAFaceStaysWithinHalf) {
    struct Case {
        int32_t IB, IH;
        const char* rule;   // the spacing's line, nullptr where the formula holds
        const char* share;  // the share's line
        const char* sheet;  // the share's sheet line
    };
    const Case cases[] = {
        {150, 150,
         " h_cor=  90mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取150mm(砼规9.2.5)",
         " 侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角, 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500",
         R"(侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500\\[9pt])"},
        {160, 160,
         " h_cor= 100mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取160mm(砼规9.2.5)",
         " 侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角, 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500",
         R"(侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500\\[9pt])"},
        {170, 170,
         " h_cor= 110mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取170mm(砼规9.2.5)",
         " 侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角, 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500",
         R"(侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500\\[9pt])"},
        {150, 259,
         " h_cor= 199mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取150mm(砼规9.2.5)",
         " 侧边中部需设抗扭纵筋, 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500(偏安全)",
         R"(侧边中部需设抗扭纵筋,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500(偏安全)\\[9pt])"},
        {500, 250,
         " h_cor= 190mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取200mm(砼规9.2.5)",
         " 侧边无需中部抗扭纵筋, 上下边中部需设抗扭纵筋, 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500",
         R"(侧边无需中部抗扭纵筋, 上下边中部需设抗扭纵筋,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例取0.500\\[9pt])"},
        {150, 260, nullptr, " 截面下侧抗扭纵筋占总抗扭纵筋的比例为b_cor/[2b_cor+2(h_cor-200)]=0.500",
         R"(截面下侧抗扭纵筋占总抗扭纵筋的比例为$\frac{b_{cor}}{2[b_{cor}+(h_{cor}-200)]}=0.500$\\[9pt])"},
        {150, 300, nullptr, " 截面下侧抗扭纵筋占总抗扭纵筋的比例为b_cor/[2b_cor+2(h_cor-200)]=0.346",
         R"(截面下侧抗扭纵筋占总抗扭纵筋的比例为$\frac{b_{cor}}{2[b_{cor}+(h_{cor}-200)]}=0.346$\\[9pt])"},
    };
    for (const Case& c : cases) {
        for (REAL N : {0.0f, -50.0f, 200.0f}) {
            SCOPED_TRACE(std::to_string(c.IB) + " x " + std::to_string(c.IH) + ", N " + std::to_string(N));
            In i;
            i.IB = c.IB;
            i.IH = c.IH;
            i.IA = 35;
            i.IC = 30;
            i.T = 1.0f;
            i.V = 10.0f;
            i.M = 5.0f;
            i.N = N;
            rerun(i);
            const auto brief = lines(8), sheet = lines(9);
            EXPECT_TRUE(has(brief, c.share));
            EXPECT_TRUE(has(sheet, c.sheet));
            if (c.rule) {
                EXPECT_TRUE(has(brief, c.rule));
            } else {
                EXPECT_TRUE(lineStarting(brief, " h_cor=").empty());
            }
            expectShownNumbers(brief);
            expectShownNumbers(sheet);
            EXPECT_EQ(sheet.back(), R"(\end{document})");
            // Every face area a sheet line adds up is at least the bars it
            // adds the torsion share to: no share takes bars off a face.
            for (const auto& l : sheet) {
                const auto at = l.find("纵筋面积$=");
                if (at == std::string::npos) continue;
                const auto nums = numbersAfter(l, "纵筋面积$=");
                ASSERT_GE(nums.size(), 4u) << l;
                EXPECT_GT(nums[1], 0.0) << l;
                EXPECT_GE(nums[3], nums[0]) << l;
            }
        }
    }
}

// Under an axial compression the shear of GB50010-2010 6.4.14-1 takes lambda
// by 6.3.12, which both reports name: 401 has no clear height, so the member
// is one of the clause's other compression members, lambda 1.5 under general
// loads (1.75/2.5 = 0.7, the term the stirrups are worked with) and a/h0
// within 1.5 and 3 under concentrated ones (a 0.92 m: 920/460 = 2.00). No
// such line without an axial compression.
TEST_F(Torsion, CompressionShearNamesItsShearSpan) {
    struct Case {
        int32_t KJZ;
        REAL AL, N;
        const char* brief;   // nullptr: no line
        const char* sheet;
    };
    const Case cases[] = {
        {0, 0.0f, 500.0f, " 轴压力下受剪的剪跨比按砼规6.3.12(非框架柱,均布荷载)取λ=1.5, 即1.75/(λ+1)=0.7",
         R"(轴压力下受剪的剪跨比按规范6.3.12(非框架柱,\ 均布荷载)取$\lambda=1.5$,\ 即$\frac{1.75}{\lambda+1}=0.7$\\[9pt])"},
        {1, 0.92f, 500.0f, " 轴压力下受剪的剪跨比按砼规6.3.12(非框架柱,集中荷载为主)取λ=a/h0(1.5≤λ≤3)=2.00",
         R"(轴压力下受剪的剪跨比按规范6.3.12(非框架柱,\ 集中荷载为主)取$\lambda=\frac{a}{h_0}(1.5\leq\lambda\leq3)=2.00$\\[9pt])"},
        {1, 0.30f, 500.0f, " 轴压力下受剪的剪跨比按砼规6.3.12(非框架柱,集中荷载为主)取λ=a/h0(1.5≤λ≤3)=1.50",
         R"(轴压力下受剪的剪跨比按规范6.3.12(非框架柱,\ 集中荷载为主)取$\lambda=\frac{a}{h_0}(1.5\leq\lambda\leq3)=1.50$\\[9pt])"},
        {0, 0.0f, 0.0f, nullptr, nullptr},
        {1, 0.92f, -50.0f, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.KJZ) + ", N " + std::to_string(c.N));
        In i;
        i.KJZ = c.KJZ;
        i.AL = c.AL;
        i.N = c.N;
        rerun(i);
        const auto brief = lines(8), sheet = lines(9);
        if (c.brief) {
            EXPECT_TRUE(has(brief, c.brief));
            EXPECT_TRUE(has(sheet, c.sheet));
        } else {
            EXPECT_TRUE(lineStarting(brief, " 轴压力下受剪的剪跨比").empty());
        }
    }
}

// GB50010-2010 6.2.15 takes A less the bars where the bars the member gets
// pass 3 % of A, whichever asks it: the total the check needs, or the bars the
// bending plane has already placed (401 had looked at the first alone, the
// column design at both). Every design of the sweep carries N at phi = 1 with
// the net area where its bars pass 3 % (250 x 500, C25, f'y 270); the most
// it asks, at M 300 and N 2400, is 250.0 + 4851.8 with A_stl 249.5, 4.28 %.
TEST_F(Torsion, SquashCheckTakesTheNetAreaPastThreePerCentOfTheBarsPlaced) {
    for (REAL M : {0.0f, 100.0f, 200.0f, 300.0f}) {
        for (REAL N : {1400.0f, 1600.0f, 1800.0f, 2000.0f, 2200.0f, 2400.0f}) {
            SCOPED_TRACE(std::to_string(M) + " kN.m, N " + std::to_string(N));
            in.M = M;
            in.N = N;
            reopen();
            run();
            const std::string f = field(1050);
            // Every point of the sweep designs (all the bars stay below 5 %):
            // a field that gives no areas fails, not passes.
            const double As = after(f, "As="), Asp = after(f, "A\"s=");
            ASSERT_FALSE(std::isnan(As) || std::isnan(Asp)) << f;
            const double A = 125000.0, bars = As + Asp;
            const double concrete = bars > 0.03 * A ? A - bars : A;
            EXPECT_GE(0.9 * (11.9 * concrete + 270.0 * bars), 1000.0 * N * 0.9999) << f;
        }
    }
    // M 300, N 2000: the bending plane places 4510.1 (3.6 %) where the check
    // asks (2e6/0.9 - 1487500)/270 = 2721.2 (2.2 %): with A less the bars the
    // total is (2e6/0.9 - 1487500)/(270 - 11.9) = 2846.7.
    in.M = 300.0f;
    in.N = 2000.0f;
    reopen();
    run();
    EXPECT_TRUE(has(lines(8), " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): As+A\"s≥(N/0.9-Fc×A)/F\"y(扣除钢筋面积)=   2846.7mm^2"));
}

// The near bars raised to 0.002 b h can alone give more than N e about the
// far bars: 6.2.17-2 then has no zone (its root had printed "x= -3.89mm" as
// a depth). Both reports say so and take none, the case x < 2a'; just past
// it the root is a depth again. Defaults with M 0 (e = 20 + 250 - 40 = 230):
// N 100: 100000 x 230 - 270 x 250 x 420 = -5350000 < 0; N 150: x = 4.52.
TEST_F(Torsion, RaisedNearBarsWithNoZoneTakeNone) {
    struct Case {
        REAL N;
        const char* brief;
        const char* sheet;  // the line after the zone's formula, or nullptr
    };
    const Case cases[] = {
        {100.0f, " A\"s,b<0.002bh, 取A\"s=  250.0mm^2; Ne<Fy×A\"s(h0-a\"s),无受压区,取x=0",
         R"(\indent$Ne-f_yA^,_s(h_0-a^,_s)=  100000.\times  230.0-270.\times  250.0\times( 460- 40)=   -5350000.<0$,\ 无受压区,\ 取$x=0$(规范6.2.17)\\[9pt])"},
        {150.0f, " A\"s,b<0.002bh, 取A\"s=  250.0mm^2; x=   4.52mm", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        in.N = c.N;
        in.M = 0.0f;
        reopen();
        run();
        EXPECT_TRUE(has(lines(8), c.brief));
        EXPECT_EQ(has(lines(9), c.sheet ? c.sheet : ""), c.sheet != nullptr);
        for (const auto& l : lines(8)) EXPECT_EQ(l.find("x=  -"), std::string::npos) << l;
        for (const auto& l : lines(9)) EXPECT_EQ(l.find("=  -3.89mm"), std::string::npos) << l;
        EXPECT_TRUE(has(lines(8), " As<0.002bh, 取As=  250.0mm^2(砼规8.5.1)"));
        expectShownNumbers(lines(9));
    }
}

}  // namespace
}  // namespace woj::test
