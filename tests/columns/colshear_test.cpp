// Calculation 502: shear capacity of a rectangular column in one direction,
// non-seismic (GB50010-2010 6.3.1, 6.3.12, 6.3.14) and seismic (11.4.6 to
// 11.4.8), under compression and tension.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "columns/colshear.h"
#include "columns/seismic.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class ColShearTest : public LibraryTest {
public:
    struct In {
        int32_t IB = 400, IH = 600, IA = 40, ICS = 30, IDG = 8, ISS = 400, NLEGS = 4, KGRADE = 5;
        REAL HN = 3.0f, N = 1500.0f, S = 100.0f;
    };
    using LibraryTest::sheetLines;

protected:
    In in;
    LibraryResult run() {
        RCVPJC(in.IB, in.IH, in.IA, in.ICS, in.IDG, in.ISS, in.NLEGS, in.KGRADE, in.HN, in.N, in.S);
        return result();
    }
    // The sheet from the input block on: everything the calculation writes
    // after the frame and the picture.
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        for (std::size_t i = 0; i < ls.size(); ++i)
            if (ls[i] == R"(\indent\heiti【输入信息】\songti\\[9pt])")
                return std::vector<std::string>(ls.begin() + static_cast<std::ptrdiff_t>(i), ls.end());
        return {};
    }
};

// Non-seismic, compression above 0.3 fc A, 1 <= lambda <= 3.
// C30: fc = 14.3, ft = 1.43; HRB400 stirrups fyv = 360; 4 legs of 8 mm:
// Asv = 4 x 50.3 = 201.2.
// h0 = 560, A = 240000, n = 1.5e6 / (14.3 x 240000) = 0.437.
// lambda = 0.5 x 3000 / 560 = 2.679, substituted as 2.6786 (2.68 would redo
// Vc to 152325, the sum to 630.02 kN).
// 6.3.1:  [V] = 0.25 x 1.0 x 14.3 x 400 x 560 = 800800 N; in single precision
//         fc = 0.48 x 30 - 0.1 = 14.299999 and [V] = 800799.94, printed 800799.9.
// 6.3.12: ft b h0 = 320320; Vc = 1.75 x 320320 / 3.679 = 152385.2;
//         0.3 fc A = 1029600 < 1500000, so N = 1029600, Vn = 72072;
//         Vs = 360 x 201.2 x 560 / 100 = 405619.2;
//         Vcal = 152385.2 + 72072 + 405619.2 = 630076.4 N < [V]: Vu = 630.08 kN.
// The stirrup term uses the 201.2 the sheet shows and substitutes (the
// two-leg table area halved, 4 x 101/2 = 202, would print 407.23 and 631.69,
// which the sheet's own numbers do not give).
TEST_F(ColShearTest, NonSeismicCompressionHandChecked) {
    auto r = run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> brief = {
        " 轴向压力N=  1500.00kN; 箍筋间距s= 100.mm",
        " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=360.MPa",
        " 轴压比n= 0.437 柱截面x,y方向尺寸=  400.mm;  600.mm; a= 40mm",
        " 柱净高Hn=  3000.0mm; λy=0.5Hn/h0=   2.68",
        " 非抗震设计",
        " ①计算静载下柱斜截面受剪尺寸限制条件",
        " [V]=0.25βc×fc×b×h0=0.25×14.3× 400.× 560.=    800799.9N",
        " ②计算受剪承载力",
        " N/(Fc×A)= 0.437; Ft×b×h0y= 320320.0",
        " N=    1500000.N>0.3fcA= 1029600.N, 取N=0.3fcA",
        " Vcal=Vc+Vn+Vs=   152.39+    72.07+   405.62=   630.08kN",
        " Vu取[V]和计算值Vcal的较小者，即Vu=   630.08kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "[Vy]=800.8 kN; 计算值Vcal=630.1kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=630.08kN");
    EXPECT_TRUE(r.boxes.empty());

    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"($b=  400mm,\ h=  600mm,\ a= 40mm,\ H_n=  3.00m$\\[9pt])",
        R"(混凝土C30,\ 箍筋强度等级400MPa,\ 直径 8mm,\ 4肢,\ 间距$s= 100.mm$,\ )",
        R"(非抗震设计\\[9pt])",
        R"(轴向压力$N=    1500.00kN$\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times  50.3= 201.2mm^2$\\[9pt])",
        R"(①计算静载下柱斜截面受剪尺寸限制条件\\[9pt])",
        R"($[V]=0.25\beta_cf_cbh_0=0.25\times1.00\times14.3\times 400\times 560=  800.8kN$\\[9pt])",
        R"(②计算受剪承载力\\[9pt])",
        R"($\lambda=\frac{H_n}{2h_0}=\frac{  3000.}{2\times 560.0}=  2.68)",
        R"($\\[9pt])",
        R"($0.3f_cA=0.3\times14.3\times    240000.0= 1029600.N$\\[9pt])",
        R"($N=    1500000.N>0.3f_cA= 1029600.N$,\ 取$N=0.3f_cA$\\[9pt])",
        R"($V_{cal}=\frac{1.75}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)",
        R"(+0.07N$\\[9pt])",
        R"(\indent$=\frac{1.75}{2.6786+1}\times1.43\times 400.0\times 560.0+360.\times\frac{  201.2}{100.})"
        R"(\times 560.0+0.07\times    1029600.$\\[9pt])",
        R"(\indent$=   630.08kN$\\[9pt])",
        R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=   630.08kN$\\[9pt])",
        R"(\end{document})",
    };
    EXPECT_EQ(body(r), sheet);
    auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"( {文件名：zun0502.pdf}\\)"));
    EXPECT_TRUE(hasLine(ls, "{" + padTo("柱单向受剪承载力复核", 70) + R"(}\\)"));
    EXPECT_TRUE(hasLine(ls, R"(\begin{picture}(120,120)(-10,-10))"));
}

// Seismic grade 2, compression above 0.3 fc A, 2 < lambda <= 3.
// C35: fc = 16.7, ft = 1.57; HPB335 stirrups fyv = 300; Asv = 4 x 78.5 = 314.
// h0 = 460, A = 250000, n = 2e6 / (16.7 x 250000) = 0.479; lambda = 1200/460 = 2.609.
// 11.4.6: lambda > 2, so 0.2: [V] = 0.2 x 16.7 x 500 x 460 / 0.85 = 903764.6 N
//         (single precision: fc = 16.699999 gives 903764.63, not ...64.7).
// 11.4.7: Vc = 1.05 x 1.57 x 500 x 460 / 3.609 = 105067.0;
//         0.3 fc A = 1252500 < 2e6, Vn = 0.056 x 1252500 = 70140;
//         Vs = 300 x 314 x 460 / 100 = 433320;
//         Vcal = (105067.0 + 70140 + 433320) / 0.85 = 715914.1 N: Vu = 715.91 kN;
//         the brief's terms in kN take three places ((105.07 + 70.14 +
//         433.32) / 0.85 = 715.92 beside 715.91).
TEST_F(ColShearTest, SeismicCompressionHandChecked) {
    in = {500, 500, 40, 35, 10, 335, 4, 2, 2.4f, 2000.0f, 100.0f};
    auto r = run();
    const std::vector<std::string> brief = {
        " 轴向压力N=  2000.00kN; 箍筋间距s= 100.mm",
        " C35; Fc= 16.7; Ft= 1.57MPa; βc= 1.00; Fyv=300.MPa",
        " 轴压比n= 0.479 柱截面x,y方向尺寸=  500.mm;  500.mm; a= 40mm",
        " 柱净高Hn=  2400.0mm; λy=0.5Hn/h0=   2.61",
        " 抗震设计",
        " ①计算地震下柱斜截面受剪尺寸限制条件",
        " 截面限制条件(规范11.4.6): λ>2, 按框架柱取0.20(框支柱应取0.15)",
        " [Vy]=s×βc×Fc×b×h0/γRE=0.20×16.7× 500.× 460./0.85=    903764.6N",
        " ②计算受剪承载力",
        " Vc=1.05×Ft×b×h0/(λ+1)=1.05× 1.57× 500.× 460./(2.608696+1)=    105067.0N",
        " N=    2000000.N>0.3fcA= 1252500.N, 取N=0.3fcA",
        " Vs=Fyv×Asv×h0/s= 300.×  314.0× 460./ 100.0=433320.00N",
        " Vcal=(Vc+Vn+Vs)/γRE=(   105.067+    70.140+   433.320)/0.85=   715.91kN",
        " Vu取[Vy]和计算值Vcal的较小者，即Vu=   715.91kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "[Vy]=903.8 kN; 计算值Vcal=715.9kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=715.91kN");

    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"($b=  500mm,\ h=  500mm,\ a= 40mm,\ H_n=  2.40m$\\[9pt])",
        R"(混凝土C35,\ 箍筋强度等级335MPa,\ 直径10mm,\ 4肢,\ 间距$s= 100.mm$,\ )",
        R"(抗震等级= 2\\[9pt])",
        R"(轴向压力$N=    2000.00kN$\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($h_0= 500- 40=  460mm,\ A_{sv}= 4\times  78.5= 314.0mm^2$\\[9pt])",
        R"(①计算地震下柱斜截面受剪尺寸限制条件\\[9pt])",
        R"($\lambda=\frac{H_n}{2h_0}=\frac{  2400.}{2\times 460.0}=  2.61$\\[9pt])",
        R"(截面限制条件(规范11.4.6):\ $\lambda>2$,\ 按框架柱取0.20(框支柱应取0.15)\\[9pt])",
        R"($[V]=0.20\beta_cf_cbh_0/\gamma_{RE}=0.20\times1.00\times16.7\times 500.0\times 460.0/0.85=  903.8kN$\\[9pt])",
        R"(②计算受剪承载力\\[9pt])",
        R"($\lambda=\frac{H_n}{2h_0}=\frac{  2400.}{2\times 460.0}=  2.61)",
        R"($\\[9pt])",
        R"($0.3f_cA=0.3\times16.7\times 500.0\times 500.0= 1252500.N$\\[9pt])",
        R"($N=    2000000.N>0.3f_cA= 1252500.N$,\ 取$N=0.3f_cA$\\[9pt])",
        R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)",
        R"(+0.056N]$\\[9pt])",
        R"(\indent$=\frac{1}{0.85}[\frac{1.05}{2.6087+1}\times1.57\times 500.0\times 460.0+300.\times\frac{  314.0})"
        R"({100.}\times 460.0+0.056\times    1252500.]$\\[9pt])",
        R"(\indent$=   715.91kN$\\[9pt])",
        R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=   715.91kN$\\[9pt])",
        R"(\end{document})",
    };
    EXPECT_EQ(body(r), sheet);
    expectTypesets(r, "rcvpjc-seismic");
}

// Non-seismic, tension, lambda below 1.
// C25: fc = 11.9, ft = 1.27; HPB300 stirrups fyv = 270; 2 legs of 6 mm:
// Asv = 2 x 28.3 = 56.6. h0 = 365, A = 120000,
// n = -8e5 / (11.9 x 120000) = -0.560; lambda = 250/365 = 0.685, taken as 1.
// 6.3.1:  [V] = 0.25 x 11.9 x 300 x 365 = 325762.5 N.
// 6.3.14: Vc = 1.75 x 139065 / 2 = 121681.9; Vn = -0.2 x 800000 = -160000;
//         V_cN = Vc - 0.2N = -38318 N, held at nil (the right side below Vs);
//         Vs = 270 x 56.6 x 365 / 200 = 27889.65: Vcal = 0 + Vs = 27.89 kN;
//         0.36 ft b h0 = 50063.4 > Vs: Asv/s = 50063.4 / (270 x 365) = 0.508.
TEST_F(ColShearTest, NonSeismicTensionTakesTheStirrupsAsTheFloor) {
    in = {300, 400, 35, 25, 6, 300, 2, 5, 0.5f, -800.0f, 200.0f};
    auto r = run();
    const std::vector<std::string> brief = {
        " 轴向拉力N=   800.00kN; 箍筋间距s= 200.mm",
        " C25; Fc= 11.9; Ft= 1.27MPa; βc= 1.00; Fyv=270.MPa",
        " 轴压比n=-0.560 柱截面x,y方向尺寸=  300.mm;  400.mm; a= 35mm",
        " 柱净高Hn=   500.0mm; λy=0.5Hn/h0=   0.68",
        " 非抗震设计",
        " ①计算静载下柱斜截面受剪尺寸限制条件",
        " [V]=0.25βc×fc×b×h0=0.25×11.9× 300.× 365.=    325762.5N",
        " ②计算受剪承载力",
        " N/(Fc×A)=-0.560; Ft×b×h0y= 139065.0",
        " VcN=Vc-0.2N=   121.68-   160.00=   -38.32kN<0, 取VcN=0",
        " Vcal=VcN+Vs=     0.00+    27.89=    27.89kN",
        " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=0.508",
        " Vu取[V]和计算值Vcal的较小者，即Vu=    27.89kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "[Vy]=325.8 kN; 计算值Vcal=27.9kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=27.89kN");
    auto ls = body(r);
    const std::vector<std::string> tail = {
        R"($\lambda=\frac{H_n}{2h_0}=\frac{   500.}{2\times 365.0}=  0.68)",
        R"(<1$,\ 取$\lambda=1$\\[9pt])",
        R"($0.3f_cA=0.3\times11.9\times    120000.0=  428400.N$\\[9pt])",
        R"($V_{cN}=\frac{1.75}{\lambda+1}f_tbh_0-0.2N=\frac{1.75}{ 1.00+1}\times  139065.-0.2\times  800000.=)"
        R"(     -38318.N<0$,\ 取$V_{cN}=0$\\[9pt])",
        R"($V_{cal}=V_{cN}+f_{yv}\frac{A_{sv}}{s}h_0=0+270.\times\frac{   56.6}{200.}\times 365.0$\\[9pt])",
        R"(\indent$=    27.89kN$\\[9pt])",
        R"(y方向箍筋不满足$0.36f_tbh_0$,\ 应按此配箍$A_{sv}/s=0.508mm^2/mm$\\[9pt])",
        R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=    27.89kN$\\[9pt])",
        R"(\end{document})",
    };
    ASSERT_GE(ls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(ls.end() - static_cast<std::ptrdiff_t>(tail.size()), ls.end()), tail);
    EXPECT_TRUE(hasLine(ls, R"(轴向拉力$N=     800.00kN$\\[9pt])"));
    expectTypesets(r, "rcvpjc-tension");
}

// Seismic grade 3, tension, lambda above 3. 11.4.8 takes the right-hand side
// at no less than (1/gamma_RE) fyv Asv h0 / s: V_cN = Vc - 0.2N below nil is
// held at nil, as CALVCRE holds it, and the capacity is the stirrups' own
// over gamma_RE (the formula's -88.67 kN had been printed as a capacity
// before the floor was taken).
// C25, HRB400 fyv = 360, Asv = 2 x 50.3 = 100.6, h0 = 365, lambda = 1500/365 = 4.11 -> 3.
// [V] = 0.2 x 11.9 x 300 x 365 / 0.85 = 306600 N.
// Vc = 1.05 x 1.27 x 300 x 365 / 4 = 36504.6; V_cN = 36504.6 - 200000 = -163495.4 < 0: nil;
// Vs = 360 x 100.6 x 365 / 150 = 88125.6 (above 0.36 ft b h0 = 50063.4: no message);
// Vcal = (0 + 88125.6) / 0.85 = 103677.2 N = 103.68 kN (the stirrups alone
// without gamma_RE would give only 88.13).
TEST_F(ColShearTest, SeismicTensionHoldsVcNAtNil) {
    in = {300, 400, 35, 25, 8, 400, 2, 3, 3.0f, -1000.0f, 150.0f};
    auto r = run();
    const std::vector<std::string> brief = {
        " 轴向拉力N=  1000.00kN; 箍筋间距s= 150.mm",
        " C25; Fc= 11.9; Ft= 1.27MPa; βc= 1.00; Fyv=360.MPa",
        " 轴压比n=-0.700 柱截面x,y方向尺寸=  300.mm;  400.mm; a= 35mm",
        " 柱净高Hn=  3000.0mm; λy=0.5Hn/h0=   4.11",
        " 抗震设计",
        " ①计算地震下柱斜截面受剪尺寸限制条件",
        " 截面限制条件(规范11.4.6): λ>2, 按框架柱取0.20(框支柱应取0.15)",
        " [Vy]=s×βc×Fc×b×h0/γRE=0.20×11.9× 300.× 365./0.85=    306600.0N",
        " ②计算受剪承载力",
        " Vc=1.05×Ft×b×h0/(4.0)=1.05× 1.27× 300.× 365./(4.0)=     36504.6N",
        " Vs=Fyv×Asv×h0/s= 360.×  100.6× 365./ 150.0= 88125.60N",
        " VcN=Vc-0.2N=    36.50-   200.00=  -163.50kN<0, 取VcN=0",
        " Vcal=(VcN+Vs)/γRE=(     0.00+    88.13)/0.85=   103.68kN",
        " Vu取[Vy]和计算值Vcal的较小者，即Vu=   103.68kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "[Vy]=306.6 kN; 计算值Vcal=103.7kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=103.68kN");
    auto ls = body(r);
    const std::vector<std::string> tail = {
        R"($\lambda=\frac{H_n}{2h_0}=\frac{  3000.}{2\times 365.0}=  4.11)",
        R"(>3$,\ 取$\lambda=3$\\[9pt])",
        R"($0.3f_cA=0.3\times11.9\times 300.0\times 400.0=  428400.N$\\[9pt])",
        R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 3.00+1}\times  139065.-0.2\times 1000000.=)"
        R"(    -163495.N<0$,\ 取$V_{cN}=0$\\[9pt])",
        R"($V_{cal}=\frac{1}{\gamma_{RE}}(V_{cN}+f_{yv}\frac{A_{sv}}{s}h_0)=\frac{1}{0.85}(0+360.\times\frac{  100.6}{150.})"
        R"(\times 365.0)$\\[9pt])",
        R"(\indent$=   103.68kN$\\[9pt])",
        R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=   103.68kN$\\[9pt])",
        R"(\end{document})",
    };
    ASSERT_GE(ls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(ls.end() - static_cast<std::ptrdiff_t>(tail.size()), ls.end()), tail);
    // No capacity below nil is printed, and no floor taken after it.
    EXPECT_EQ(r.sheet.find("公式右端小于"), std::string::npos);
    expectTypesets(r, "rcvpjc-seismic-tension");
}

// Between -0.15 Vs and 0 for Vc + Vn the faithful floor (Vcal < Vs) would
// not act at all on the seismic road; 11.4.8 holds V_cN at nil there too.
// C25, fyv = 360, 4 x 50.3 = 201.2, s = 100, h0 = 365: Vs = 264376.8;
// lambda 3: Vc = 36504.6; N = -200 kN: Vc - 0.2N = -3495.4 < 0, nil;
// Vcal = 264376.8 / 0.85 = 311031.5 N (with the -3495.4 it had been
// 306919.3 before the floor); [V] = 306.6 governs.
TEST_F(ColShearTest, SeismicTensionHoldsVcNAtNilAsSoonAsItIsNegative) {
    in = {300, 400, 35, 25, 8, 400, 4, 3, 3.0f, -200.0f, 100.0f};
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " VcN="), " VcN=Vc-0.2N=    36.50-    40.00=    -3.50kN<0, 取VcN=0");
    // 264.38 / 0.85 gives 311.04: the terms a place finer.
    EXPECT_EQ(lineStarting(r.brief, " Vcal="), " Vcal=(VcN+Vs)/γRE=(     0.000+   264.377)/0.85=   311.03kN");
    EXPECT_EQ(r.field1025, "[Vy]=306.6 kN; 计算值Vcal=311.0kN");
    EXPECT_EQ(r.field1026, "Vu取[Vy]和Vcal的较小者,即Vu=306.60kN");
}

// HRB500 and the 600 grade both count 360 N/mm2 in shear (4.2.3): the same
// capacity; only the grade printed in the input block differs.
TEST_F(ColShearTest, Steel600StirrupsCountAs360) {
    in.KGRADE = 2;
    std::string vu500;
    for (int32_t grade : {500, 600}) {
        reopen();
        in.ISS = grade;
        auto r = run();
        EXPECT_EQ(r.brief[1], " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=360.MPa") << grade;
        EXPECT_NE(r.sheet.find(rec(R"(箍筋强度等级)", Iw(3, grade), "MPa")), std::string::npos) << grade;
        EXPECT_EQ(r.field1026.find("NaN"), std::string::npos) << grade;
        if (grade == 500) {
            vu500 = r.field1026;
        } else {
            EXPECT_EQ(r.field1026, vu500);
        }
    }
}

// A stirrup grade without a strength is refused on either road (it had
// printed "Fyv= NaNMPa" and "Vu=NaNkN").
TEST_F(ColShearTest, UnknownStirrupGradeIsRefused) {
    for (int32_t kgrade : {5, 2}) {
        SCOPED_TRACE(kgrade);
        reopen();
        in.ISS = 450;
        in.KGRADE = kgrade;
        auto r = run();
        const std::string line = "箍筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), RCVPJC未计算";
        EXPECT_EQ(r.brief, std::vector<std::string>{" " + line});
        EXPECT_EQ(r.field1025, line);
        EXPECT_EQ(r.field1026, "");
        expectNoNonNumbers(r);
    }
}

// The shear span ratio's clamps and the seismic section coefficient.
// b = 400, h0 = 500 (h = 540, a = 40), C30: ft b h0 = 286000 (ft = 1.43).
// Non-seismic Vc = 1.75 x 286000 / (lambda + 1); seismic 1.05 x 286000 / (lambda + 1).
// Seismic [V] = c x 14.3 x 400 x 500 / 0.85: c = 0.15 -> 504705.9,
// c = 0.2 -> 672941.1 (single precision; 672941.18 in double).
TEST_F(ColShearTest, ShearSpanClampsAndSectionCoefficient) {
    struct Case {
        int32_t kgrade;
        float hn;
        const char* clampLine;   // the record after the sheet's second lambda
        const char* lamShown;    // the substituted lambda
        const char* briefLine;   // the brief line (or its start) that carries the branch
    };
    const Case cases[] = {
        {5, 0.8f, R"(<1$,\ 取$\lambda=1$\\[9pt])", "{1.75}{1.00+1}", " Vcal=Vc+Vn+Vs=   250.25+"},
        {5, 1.0f, R"($\\[9pt])", "{1.75}{1.00+1}", " Vcal=Vc+Vn+Vs=   250.25+"},
        {5, 3.0f, R"($\\[9pt])", "{1.75}{3.00+1}", " Vcal=Vc+Vn+Vs=   125.125+"},
        {5, 3.5f, R"(>3$,\ 取$\lambda=3$\\[9pt])", "{1.75}{3.00+1}", " Vcal=Vc+Vn+Vs=   125.125+"},
        {1, 0.8f, R"(<1$,\ 取$\lambda=1$\\[9pt])", "{1.05}{1.00+1}",
         " Vc=1.05×Ft×b×h0/(2.0)=1.05× 1.43× 400.× 500./(2.0)=    150150.0N"},
        {1, 2.0f, R"($\\[9pt])", "{1.05}{2.00+1}",
         " Vc=1.05×Ft×b×h0/(λ+1)=1.05× 1.43× 400.× 500./(2.000+1)=    100100.0N"},
        {1, 3.5f, R"(>3$,\ 取$\lambda=3$\\[9pt])", "{1.05}{3.00+1}",
         " Vc=1.05×Ft×b×h0/(4.0)=1.05× 1.43× 400.× 500./(4.0)=     75075.0N"},
    };
    in.IH = 540;
    in.N = 500.0f;
    for (const Case& c : cases) {
        reopen();
        in.KGRADE = c.kgrade;
        in.HN = c.hn;
        auto r = run();
        auto ls = body(r);
        bool clampFound = false;
        for (std::size_t i = 0; i + 1 < ls.size(); ++i)
            if (ls[i].rfind(R"($\lambda=\frac{H_n}{2h_0}=)", 0) == 0 && ls[i].find("$\\\\[9pt]") == std::string::npos)
                clampFound = ls[i + 1] == c.clampLine;
        EXPECT_TRUE(clampFound) << c.kgrade << " " << c.hn;
        EXPECT_NE(r.sheet.find(c.lamShown), std::string::npos) << c.kgrade << " " << c.hn;
        EXPECT_FALSE(lineStarting(r.brief, c.briefLine).empty()) << c.kgrade << " " << c.hn;
    }
    // lambda exactly 2 is a short column (0.15), above 2 it is not (0.2).
    for (auto [hn, line] : {std::pair{2.0f, " [Vy]=s×βc×Fc×b×h0/γRE=0.15×14.3× 400.× 500./0.85=    504705.9N"},
                            std::pair{2.5f, " [Vy]=s×βc×Fc×b×h0/γRE=0.20×14.3× 400.× 500./0.85=    672941.1N"}}) {
        reopen();
        in.KGRADE = 1;
        in.HN = hn;
        auto r = run();
        EXPECT_EQ(lineStarting(r.brief, " [Vy]="), line) << hn;
    }
}

// Past lambda 2 a frame column takes 0.20 and a frame-supporting one 0.15
// (GB50010-2010 11.4.6): the check does not know which it has, and says
// which factor it took as the stirrup design of CALVCRE does, on both
// reports and before the limit it gives. At or below 2 both kinds take 0.15,
// and both reports say that too (the brief had said nothing there, where the
// sheet named lambda's side). b = 400, h0 = 500, C30.
TEST_F(ColShearTest, SeismicSectionLimitSaysWhichColumnsFactorItTook) {
    const std::string brief = " 截面限制条件(规范11.4.6): λ>2, 按框架柱取0.20(框支柱应取0.15)";
    const std::string sheet = R"(截面限制条件(规范11.4.6):\ $\lambda>2$,\ 按框架柱取0.20(框支柱应取0.15)\\[9pt])";
    const std::string shortBrief = " 截面限制条件(规范11.4.6): λ≤2, 取0.15";
    const std::string shortSheet = R"(截面限制条件(规范11.4.6):\ $\lambda\leq2$\\[9pt])";
    in.IH = 540;
    in.N = 500.0f;
    in.KGRADE = 1;
    for (const float hn : {1.2f, 1.99f, 2.0f, 2.01f, 2.5f}) {
        SCOPED_TRACE(hn);
        reopen();
        in.HN = hn;   // lambda = 0.5 Hn / h0 = Hn (m) here
        auto r = run();
        const bool frame = hn > 2.0f;
        EXPECT_EQ(hasLine(r.brief, brief), frame);
        EXPECT_EQ(hasLine(r.brief, shortBrief), !frame);
        const auto ls = body(r);
        EXPECT_EQ(hasLine(ls, sheet), frame);
        EXPECT_EQ(hasLine(ls, shortSheet), !frame);
        // Either way the factor named stands before the limit it gives.
        const auto at = std::find(r.brief.begin(), r.brief.end(), frame ? brief : shortBrief);
        ASSERT_NE(at, r.brief.end());
        EXPECT_EQ((at + 1)->rfind(frame ? " [Vy]=s×βc×Fc×b×h0/γRE=0.20×" : " [Vy]=s×βc×Fc×b×h0/γRE=0.15×", 0), 0u)
            << *(at + 1);
        if (frame) {
            const auto at = std::find(r.brief.begin(), r.brief.end(), brief);
            ASSERT_NE(at, r.brief.end());
            EXPECT_EQ((at + 1)->rfind(" [Vy]=s×βc×Fc×b×h0/γRE=0.20×", 0), 0u) << *(at + 1);
            const auto sheetAt = std::find(ls.begin(), ls.end(), sheet);
            ASSERT_NE(sheetAt, ls.end());
            EXPECT_EQ((sheetAt + 1)->rfind(R"($[V]=0.20\beta_cf_cbh_0)", 0), 0u) << *(sheetAt + 1);
        }
    }
    // Without seismic design the clause is 6.3.1's, with no such factor.
    for (const float hn : {1.2f, 2.5f}) {
        reopen();
        in.KGRADE = 5;
        in.HN = hn;
        const auto r = run();
        EXPECT_FALSE(hasLine(r.brief, brief));
        EXPECT_FALSE(hasLine(r.brief, shortBrief));
    }
}

// The section limits by number. b = 400, h0 = 500: C30 (beta_c 1, fc 14.3)
// 0.25 x 14.3 x 400 x 500 = 715000 N; C60 (beta_c 1 - 10 x 0.00667 = 0.9333,
// fc 27.5) 0.25 x 0.9333 x 27.5 x 400 x 500 = 1283287.5 N. Seismic, C30:
// 0.15 x 14.3 x 400 x 500 / 0.85 = 504705.9 at lambda 2 (a short column),
// 0.2 x ... = 672941.2 just above it.
TEST(ColShearFormulas, SectionLimitsByNumber) {
    EXPECT_NEAR(double(shearSectionLimit(1.0f, 14.3f, 400.0f, 500.0f)), 715000.0, 0.1);
    EXPECT_NEAR(double(shearSectionLimit(0.9333f, 27.5f, 400.0f, 500.0f)), 1283287.5, 0.2);
    struct Case { float lambda; double limit; };
    for (const Case& c : {Case{1.0f, 504705.9}, Case{2.0f, 504705.9}, Case{2.01f, 672941.2}, Case{3.0f, 672941.2}}) {
        SCOPED_TRACE(c.lambda);
        const SeismicShearLimit limit = seismicShearLimit(c.lambda, 1.0f, 14.3f, 400.0f, 500.0f);
        EXPECT_NEAR(limit.bound / 0.85f, c.limit, 0.1);
        EXPECT_EQ(limit.frame, c.lambda > 2.0f);
    }
    // GB50010-2010 6.3.1 by h_w/b: 0.25 up to 4, 0.025 (14 - h_w/b) to 6, 0.2 on.
    struct Factor { float ratio, factor; };
    for (const Factor& f : {Factor{3.0f, 0.25f}, Factor{4.0f, 0.25f}, Factor{4.53f, 0.23675f}, Factor{5.0f, 0.225f},
                            Factor{6.0f, 0.2f}, Factor{6.24f, 0.2f}}) {
        SCOPED_TRACE(f.ratio);
        EXPECT_NEAR(double(shearSectionFactor(f.ratio)), double(f.factor), 1e-6);
    }
}

// A deep column section, 250 x 1600, a 40 (h0/b = 1560/250 = 6.24 > 6):
// [V] = 0.2 x 1.0 x 14.3 x 250 x 1560 = 1115400 N (it took 0.25: 1394250 N,
// 25 % over GB50010 6.3.1); both reports print the factor used.
TEST_F(ColShearTest, DeepSectionTakesTheSmallerFactor) {
    in.IB = 250;
    in.IH = 1600;
    in.HN = 6.0f;
    in.N = 100.0f;
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " hw/b="), " hw/b=h0/b= 6.24>4");
    EXPECT_EQ(lineStarting(r.brief, " [V]="), " [V]=0.200βc×fc×b×h0=0.200×14.3× 250.×1560.=   1115400.0N");
    const auto ls = body(r);
    EXPECT_EQ(lineStarting(ls, "$h_w/b"), R"($h_w/b=h_0/b=1560.0/ 250.0= 6.24>4$\\[9pt])");
    EXPECT_EQ(lineStarting(ls, "$[V]="), R"($[V]=0.200\beta_cf_cbh_0=0.200\times1.00\times14.3\times 250\times1560= 1115.4kN$\\[9pt])");
}

// The axial-force term in compression: N = 0 takes the compression texts with
// Vn = 0; the force counts up to 0.3 fc A and no further (6.3.12, 11.4.7).
// C20: fc = 9.6, A = 500 x 500: 0.3 fc A = 720000 N. Weak stirrups (2 legs of
// 6 mm at 400) stay below 0.36 ft b h0, yet compression writes neither the
// minimum-stirrup message nor the floor.
TEST_F(ColShearTest, CompressionTermUpToPointThreeFcA) {
    struct Case {
        int32_t kgrade;
        float n;
        const char* nText;     // the sheet's N-term record
        const char* nShown;    // the substituted N
        const char* vnBrief;   // Vn in the brief's Vcal line
    };
    const Case cases[] = {
        {5, 0.0f, R"(+0.07N$\\[9pt])", R"(+0.07\times          0.$)", "+     0.00+"},
        {5, 720.0f, R"(+0.07N$\\[9pt])", R"(+0.07\times     720000.$)", "+    50.40+"},
        {5, 1000.0f, R"(+0.07N$\\[9pt])", R"(+0.07\times     720000.$)", "+    50.40+"},
        // (66.41 + 0 + 17.57) / 0.85 = 98.80 beside 98.81: a place more.
        {2, 0.0f, R"(+0.056N]$\\[9pt])", R"(+0.056\times          0.])", "+     0.000+"},
        {2, 720.0f, R"(+0.056N]$\\[9pt])", R"(+0.056\times     720000.])", "+    40.32+"},
        {2, 1000.0f, R"(+0.056N]$\\[9pt])", R"(+0.056\times     720000.])", "+    40.32+"},
    };
    in = {500, 500, 40, 20, 6, 300, 2, 5, 3.0f, 0.0f, 400.0f};
    for (const Case& c : cases) {
        reopen();
        in.KGRADE = c.kgrade;
        in.N = c.n;
        auto r = run();
        auto ls = body(r);
        EXPECT_EQ(r.brief[0].rfind(" 轴向压力N=", 0), 0u) << c.kgrade << " " << c.n;
        EXPECT_TRUE(hasLine(ls, c.nText)) << c.kgrade << " " << c.n;
        EXPECT_NE(r.sheet.find(c.nShown), std::string::npos) << c.kgrade << " " << c.n;
        EXPECT_NE(lineStarting(r.brief, " Vcal=").find(c.vnBrief), std::string::npos) << c.kgrade << " " << c.n;
        EXPECT_EQ(lineStarting(r.brief, " y方向箍筋不满足"), "") << c.kgrade << " " << c.n;
        EXPECT_EQ(lineStarting(r.brief, " 公式右端小于"), "") << c.kgrade << " " << c.n;
    }
}

// Which road a grade takes, beta_c above C50 (6.3.1), and the 6.5 mm stirrup.
TEST_F(ColShearTest, GradeRoadBetaCAndTheSixAndAHalfBar) {
    struct Case {
        int32_t kgrade, ics, idg;
        const char* gradeLine;   // the sheet's input line on the design
        const char* road;        // the brief's road line
        const char* betaC;
        const char* diameter;    // the sheet's stirrup text
        const char* asvLine;     // the sheet's h0 and Asv line
    };
    const Case cases[] = {
        {5, 50, 8, R"(非抗震设计\\[9pt])", " 非抗震设计", "βc= 1.00", R"(直径 8mm,\ 4肢)",
         R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times  50.3= 201.2mm^2$\\[9pt])"},
        {4, 55, 8, R"(抗震等级= 4\\[9pt])", " 抗震设计", "βc= 0.97", R"(直径 8mm,\ 4肢)",
         R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times  50.3= 201.2mm^2$\\[9pt])"},
        {1, 80, 7, R"(抗震等级= 1\\[9pt])", " 抗震设计", "βc= 0.80", R"(直径6.5mm,\ 4肢)",
         R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times  33.2= 132.8mm^2$\\[9pt])"},
        {5, 30, 7, R"(非抗震设计\\[9pt])", " 非抗震设计", "βc= 1.00", R"(直径6.5mm,\ 4肢)",
         R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times  33.2= 132.8mm^2$\\[9pt])"},
    };
    for (const Case& c : cases) {
        reopen();
        in.KGRADE = c.kgrade;
        in.ICS = c.ics;
        in.IDG = c.idg;
        auto r = run();
        auto ls = body(r);
        EXPECT_TRUE(hasLine(ls, c.gradeLine)) << c.kgrade;
        EXPECT_EQ(r.brief[4], c.road) << c.kgrade;
        EXPECT_NE(r.brief[1].find(c.betaC), std::string::npos) << c.ics;
        EXPECT_NE(ls[2].find(c.diameter), std::string::npos) << c.idg;
        EXPECT_TRUE(hasLine(ls, c.asvLine)) << c.idg;
    }
    // 6.5 mm on both roads: 4 legs of 33.2 = 132.8, so
    // Vs = 360 x 132.8 x 560 / 100 = 267724.8.
    for (int32_t kgrade : {2, 5}) {
        reopen();
        in = {};
        in.IDG = 7;
        in.KGRADE = kgrade;
        auto r = run();
        const std::string vcal = lineStarting(r.brief, " Vcal=");
        EXPECT_NE(vcal.find("+   267.72"), std::string::npos) << kgrade << " " << vcal;
    }
}

// No value carries from one call to the next.
TEST_F(ColShearTest, TwoCallsInARowAsEachAlone) {
    const In first = in;
    const In second = {300, 400, 35, 25, 8, 400, 2, 3, 3.0f, -1000.0f, 150.0f};
    in = second;
    auto alone = run();
    reopen();
    in = first;
    run();
    reopen();
    in = second;
    auto after = run();
    EXPECT_EQ(after.brief, alone.brief);
    EXPECT_EQ(body(after), body(alone));
    EXPECT_EQ(after.field1025, alone.field1025);
    EXPECT_EQ(after.field1026, alone.field1026);
}

// The compression counted is held at 0.3 fc A (GB50010-2010 6.3.12, 11.4.7),
// and both reports say so only where N passes it: 400 x 600, C30, 0.3 fc A
// = 1029600 N (1029.6 kN in single precision), either road.
TEST_F(ColShearTest, HeldCompressionSaidWhereNPassesIt) {
    struct Case { int32_t kgrade; float n; bool held; };
    const Case cases[] = {{5, 1000.0f, false}, {5, 1029.6f, false}, {5, 1030.0f, true},
                          {2, 1000.0f, false}, {2, 1030.0f, true}, {2, -500.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kgrade << " " << c.n);
        reopen();
        in.KGRADE = c.kgrade;
        in.N = c.n;
        auto r = run();
        const std::string brief = lineStarting(r.brief, " N=");
        EXPECT_EQ(!brief.empty(), c.held) << brief;
        if (c.held) {
            EXPECT_EQ(brief, " N=    1030000.N>0.3fcA= 1029600.N, 取N=0.3fcA");
            EXPECT_TRUE(hasLine(sheetLines(r), R"($N=    1030000.N>0.3f_cA= 1029600.N$,\ 取$N=0.3f_cA$\\[9pt])"));
        }
    }
}

// ---- Arguments outside the check's range ------------------------------------

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// One argument of the worked call set to a value, and the line the check
// refuses it with (nullptr: the check works it).
struct Probe {
    const char* name;
    void (*set)(ColShearTest::In&, double);
    double value;
    const char* refused;
};

void setIB(ColShearTest::In& in, double v) { in.IB = static_cast<int32_t>(v); }
void setIH(ColShearTest::In& in, double v) { in.IH = static_cast<int32_t>(v); }
void setIA(ColShearTest::In& in, double v) { in.IA = static_cast<int32_t>(v); }
void setICS(ColShearTest::In& in, double v) { in.ICS = static_cast<int32_t>(v); }
void setIDG(ColShearTest::In& in, double v) { in.IDG = static_cast<int32_t>(v); }
void setISS(ColShearTest::In& in, double v) { in.ISS = static_cast<int32_t>(v); }
void setLegs(ColShearTest::In& in, double v) { in.NLEGS = static_cast<int32_t>(v); }
void setHN(ColShearTest::In& in, double v) { in.HN = v; }
void setN(ColShearTest::In& in, double v) { in.N = v; }
void setS(ColShearTest::In& in, double v) { in.S = v; }

// Each argument of the worked call (400 x 600, a 40, C30, 4 legs of 8 mm
// HRB400 at 100, H_n 3 m, N 1500 kN), non-seismic and at seismic grade 2,
// taken to 0, to -1 and past its table. A call the check cannot work is
// refused by a line naming each argument on both reports, the first in
// field 1025, before anything is worked (b of -1 had printed
// "Vu=-47544.51kN", s of 0 "Vs=...InfinityN", a hoop code of 0 "Vu=NaNkN",
// b of 0 "轴压比n= Inf"); N of 0, a tension and a grade of non-seismic design
// are worked. No report shows NaN, an infinity or asterisks, and a worked
// capacity is above nil.
TEST_F(ColShearTest, ArgumentsOutsideTheirRangesAreRefused) {
    const Probe probes[] = {
        {"b 0", setIB, 0, "截面宽度b=0超出适用范围(应大于0), RCVPJC未计算"},
        {"b -1", setIB, -1, "截面宽度b=-1超出适用范围(应大于0), RCVPJC未计算"},
        {"h 0", setIH, 0, "截面高度h=0超出适用范围(应大于0), RCVPJC未计算"},
        {"h -1", setIH, -1, "截面高度h=-1超出适用范围(应大于0), RCVPJC未计算"},
        {"h 2a", setIH, 80, "钢筋合力点至截面边缘距离a=40超出适用范围(应大于0且小于h/2), RCVPJC未计算"},
        {"h 2a+1", setIH, 81, nullptr},
        {"a 0", setIA, 0, "钢筋合力点至截面边缘距离a=0超出适用范围(应大于0且小于h/2), RCVPJC未计算"},
        {"a -1", setIA, -1, "钢筋合力点至截面边缘距离a=-1超出适用范围(应大于0且小于h/2), RCVPJC未计算"},
        {"a h/2", setIA, 300, "钢筋合力点至截面边缘距离a=300超出适用范围(应大于0且小于h/2), RCVPJC未计算"},
        {"a h/2-1", setIA, 299, nullptr},
        {"C 0", setICS, 0, "混凝土强度等级C=0超出适用范围(应在15至80之间), RCVPJC未计算"},
        {"C -1", setICS, -1, "混凝土强度等级C=-1超出适用范围(应在15至80之间), RCVPJC未计算"},
        {"C 85", setICS, 85, "混凝土强度等级C=85超出适用范围(应在15至80之间), RCVPJC未计算"},
        {"C 15", setICS, 15, nullptr},
        {"C 80", setICS, 80, nullptr},
        {"hoop 0", setIDG, 0, "箍筋直径=0超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RCVPJC未计算"},
        {"hoop -1", setIDG, -1, "箍筋直径=-1超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RCVPJC未计算"},
        {"hoop 18", setIDG, 18, "箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RCVPJC未计算"},
        {"hoop 9", setIDG, 9, "箍筋直径=9超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RCVPJC未计算"},
        {"hoop 6.5", setIDG, 7, nullptr},
        {"hoop 16", setIDG, 16, nullptr},
        {"steel 0", setISS, 0,
         "箍筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), RCVPJC未计算"},
        {"steel -1", setISS, -1,
         "箍筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), RCVPJC未计算"},
        {"steel 700", setISS, 700,
         "箍筋强度等级=700超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), RCVPJC未计算"},
        {"steel 235", setISS, 235, nullptr},
        {"legs 0", setLegs, 0, "箍筋肢数=0超出适用范围(不应小于2), RCVPJC未计算"},
        {"legs -1", setLegs, -1, "箍筋肢数=-1超出适用范围(不应小于2), RCVPJC未计算"},
        {"legs 1", setLegs, 1, "箍筋肢数=1超出适用范围(不应小于2), RCVPJC未计算"},
        {"legs 2", setLegs, 2, nullptr},
        {"Hn 0", setHN, 0, "柱净高Hn=0超出适用范围(应大于0), RCVPJC未计算"},
        {"Hn -1", setHN, -1, "柱净高Hn=-1超出适用范围(应大于0), RCVPJC未计算"},
        {"Hn no number", setHN, kNoNumber, "柱净高Hn=非数值超出适用范围(应为有限的数), RCVPJC未计算"},
        {"Hn 0.1", setHN, 0.1, nullptr},
        {"Hn 100", setHN, 100, nullptr},
        {"N 0", setN, 0, nullptr},
        {"N -1", setN, -1, nullptr},
        {"N -1e5", setN, -1.0e5, nullptr},
        {"N 1e5", setN, 1.0e5, nullptr},
        {"N infinite", setN, kInfinity, "轴向力N=无穷大超出适用范围(应为有限的数), RCVPJC未计算"},
        {"N no number", setN, kNoNumber, "轴向力N=非数值超出适用范围(应为有限的数), RCVPJC未计算"},
        // 1000 N past the largest REAL, the value given in full.
        {"N 1e36", setN, 1.0e36, "超出适用范围(化为N后应为有限的数), RCVPJC未计算"},
        {"s 0", setS, 0, "箍筋间距s=0超出适用范围(应大于0), RCVPJC未计算"},
        {"s -1", setS, -1, "箍筋间距s=-1超出适用范围(应大于0), RCVPJC未计算"},
        {"s infinite", setS, kInfinity, "箍筋间距s=无穷大超出适用范围(应为有限的数), RCVPJC未计算"},
        {"s 400", setS, 400, nullptr},
    };
    for (const int32_t grade : {5, 2}) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(testing::Message() << "grade " << grade << ", " << p.name);
            reopen();
            in = In{};
            in.KGRADE = grade;
            p.set(in, p.value);
            const auto r = run();
            EXPECT_FALSE(isOpen(8) || isOpen(9));
            expectArgumentCase(p.refused, r, "RCVPJC");
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
            if (p.refused) {
                ASSERT_FALSE(r.brief.empty());
                // Before anything is worked, and whole in field 1025.
                EXPECT_NE(r.brief.front().find(p.refused), std::string::npos) << r.brief.front();
                EXPECT_EQ(" " + r.field1025, r.brief.front());
                EXPECT_EQ(r.field1026, "");
                EXPECT_EQ(r.sheet.find(R"(\begin{picture})"), std::string::npos);
            } else {
                const auto vu = numbersAfter(r.field1026, "Vu=");
                ASSERT_EQ(vu.size(), 1u) << r.field1026;
                EXPECT_GT(vu[0], 0.0) << r.field1026;
            }
        }
    }
    // The seismic grade itself: none below 1; 1 to 4 seismic, 5 and above
    // non-seismic.
    struct Grade {
        int32_t grade;
        const char* road;   // the brief's road line, or the refusal
    };
    for (const Grade& g : {Grade{0, "抗震等级=0超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), RCVPJC未计算"},
                           Grade{-1, "抗震等级=-1超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), RCVPJC未计算"},
                           Grade{1, "抗震设计"}, Grade{4, "抗震设计"}, Grade{5, "非抗震设计"},
                           Grade{6, "非抗震设计"}}) {
        SCOPED_TRACE(g.grade);
        reopen();
        in = In{};
        in.KGRADE = g.grade;
        const auto r = run();
        const bool refused = g.grade < 1;
        expectArgumentCase(refused ? g.road : nullptr, r, "RCVPJC");
        EXPECT_TRUE(hasLine(r.brief, std::string(" ") + g.road));
        if (refused) {
            EXPECT_EQ(r.field1025, g.road);
        }
    }
}

// Several arguments out at once: a line for each on both reports in the
// order of the checks (a depth of nil leaves a of 40 no room either), the
// first in field 1025, and the refused sheet, under its heading and without
// the section's picture, typesets.
TEST_F(ColShearTest, EveryArgumentOutOfRangeIsNamed) {
    in.IH = 0;
    in.IDG = 18;
    in.NLEGS = 1;
    in.S = -1.0f;
    const auto r = run();
    const std::vector<std::string> brief = {
        " 截面高度h=0超出适用范围(应大于0), RCVPJC未计算",
        " 钢筋合力点至截面边缘距离a=40超出适用范围(应大于0且小于h/2), RCVPJC未计算",
        " 箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RCVPJC未计算",
        " 箍筋肢数=1超出适用范围(不应小于2), RCVPJC未计算",
        " 箍筋间距s=-1超出适用范围(应大于0), RCVPJC未计算",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, brief[0].substr(1));
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(refusalLines(sheetLines(r), "RCVPJC", R"(\\[9pt])"),
              (std::vector<std::string>{
                  R"(截面高度$h=0$超出适用范围(应大于$0$),\ RCVPJC未计算\\[9pt])",
                  R"(钢筋合力点至截面边缘距离$a=40$超出适用范围(应大于$0$且小于$h/2$),\ RCVPJC未计算\\[9pt])",
                  R"(箍筋直径$=18$超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中),\ RCVPJC未计算\\[9pt])",
                  R"(箍筋肢数$=1$超出适用范围(不应小于$2$),\ RCVPJC未计算\\[9pt])",
                  R"(箍筋间距$s=-1$超出适用范围(应大于$0$),\ RCVPJC未计算\\[9pt])",
              }));
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, "{" + padTo("柱单向受剪承载力复核", 70) + R"(}\\)"));
    EXPECT_EQ(r.sheet.find(R"(\begin{picture})"), std::string::npos);
    expectTypesets(r, "rcvpjc-refused");
}

// ---- Every substituted line redoes ------------------------------------------

// A line of either report redone from the numbers it prints, as a checker
// works it: the numbers after `from` on the line holding `marker` (or on
// the one after it, `next`), `count` of them; `redo` gives the result, which
// the line prints last. A sum of printed terms gives its total to the last
// place; any other line agrees with its result to a unit of the last place,
// or to 1e-4 of it where its digits run past what the operands' own
// rounding leaves (a force in newtons). numbersAfter reads a term after
// "-" and blanks as positive: a difference's sign comes from `minus`.
struct Redone {
    const char* name;
    bool sheet;
    const char* marker;
    bool next;
    const char* from;
    std::size_t count;
    bool sum;
    double (*redo)(const std::vector<double>& n, double minus);
};

double product(const std::vector<double>& n, std::size_t from, std::size_t to) {
    double p = 1.0;
    for (std::size_t i = from; i < to; ++i) p *= n[i];
    return p;
}

const Redone kRedone[] = {
    // The section limits: k [beta_c] f_c b h0 (/ 0.85).
    {"brief [V]", false, " [V]=", false, "h0=", 0, false,
     [](const std::vector<double>& n, double) { return product(n, 0, n.size() - 1); }},
    {"brief [Vy]", false, " [Vy]=", false, "γRE=", 0, false,
     [](const std::vector<double>& n, double) { return product(n, 0, n.size() - 2) / n[n.size() - 2]; }},
    {"sheet [V]", true, R"(\beta_cf_cbh_0=)", false, "h_0=", 6, false,
     [](const std::vector<double>& n, double) { return product(n, 0, 5) / 1000.0; }},
    {"sheet seismic [V]", true, R"(\gamma_{RE}=)", false, R"(\gamma_{RE}=)", 7, false,
     [](const std::vector<double>& n, double) { return product(n, 0, 5) / n[5] / 1000.0; }},
    // lambda = H_n / (2 h0), both times on the seismic road.
    {"lambda", true, R"($\lambda=\frac{H_n}{2h_0})", false, "2h_0}=", 4, false,
     [](const std::vector<double>& n, double) { return n[0] / (n[1] * n[2]); }},
    // 0.3 f_c A, A whole (non-seismic) or b x h (seismic).
    {"0.3 fc A", true, "$0.3f_cA=", false, "f_cA=", 0, false,
     [](const std::vector<double>& n, double) { return product(n, 0, n.size() - 1); }},
    // V_c = 1.05 f_t b h0 / (lambda + 1), or / 2.0, / 4.0 at the clamps.
    {"brief Vc", false, " Vc=1.05", false, ")=", 0, false,
     [](const std::vector<double>& n, double) {
         const double div = n.size() == 7 ? n[4] + n[5] : n[4];
         return product(n, 0, 4) / div;
     }},
    {"brief Vs", false, " Vs=", false, "/s=", 5, false,
     [](const std::vector<double>& n, double) { return n[0] * n[1] * n[2] / n[3]; }},
    {"brief Vcal sum", false, " Vcal=Vc+Vn+Vs=", false, "Vs=", 4, true,
     [](const std::vector<double>& n, double minus) { return n[0] + minus * n[1] + n[2]; }},
    {"brief Vcal seismic", false, " Vcal=(Vc+Vn+Vs)", false, "γRE=", 5, true,
     [](const std::vector<double>& n, double minus) { return (n[0] + minus * n[1] + n[2]) / n[3]; }},
    // The capacity substituted, its result on the next line (N to kN).
    {"sheet Vcal", true, R"(\indent$=\frac{1.75})", true, R"(\indent$=)", 13, false,
     [](const std::vector<double>& n, double) {
         return (n[0] / (n[1] + n[2]) * n[3] * n[4] * n[5] + n[6] * n[7] / n[8] * n[9] + n[10] * n[11]) / 1000.0;
     }},
    {"sheet seismic Vcal", true, R"(\indent$=\frac{1}{0.85})", true, R"(\indent$=)", 15, false,
     [](const std::vector<double>& n, double) {
         return n[0] / n[1] *
                (n[2] / (n[3] + n[4]) * n[5] * n[6] * n[7] + n[8] * n[9] / n[10] * n[11] + n[12] * n[13]) / 1000.0;
     }},
    // A tension taking V_cN below nil (11.4.8): V_cN as the formula gives it,
    // then the capacity from the nil it is held at.
    {"brief VcN", false, " VcN=Vc-0.2N=", false, "0.2N=", 3, true,
     [](const std::vector<double>& n, double) { return n[0] - n[1]; }},
    {"brief Vcal from VcN", false, " Vcal=(VcN+Vs)", false, "γRE=", 4, true,
     [](const std::vector<double>& n, double) { return (n[0] + n[1]) / n[2]; }},
    {"sheet VcN", true, R"($V_{cN}=)", false, "N=", 7, false,
     [](const std::vector<double>& n, double) { return n[0] / (n[1] + n[2]) * n[3] + n[4] * n[5]; }},
    {"sheet Vcal from VcN", true, R"((V_{cN}+f_{yv})", true, R"(h_0)=)", 8, false,
     [](const std::vector<double>& n, double) { return n[0] / n[1] * (n[2] + n[3] * n[4] / n[5] * n[6]) / 1000.0; }},
};

// The cases each line is redone in: both roads, compression and tension,
// lambda clamped either way, a grade between the table's (C32: f_c 15.26,
// f_t 1.486), beta_c below 1 (C55: 0.9667, C80: 0.7999), a deep section's
// factor, a spacing and a clear height with places of their own.
struct RedoCase {
    const char* name;
    ColShearTest::In in;
};
const RedoCase kRedoCases[] = {
    {"static compression", {400, 600, 40, 30, 8, 400, 4, 5, 3.0f, 1500.0f, 100.0f}},
    {"seismic compression", {500, 500, 40, 35, 10, 335, 4, 2, 2.4f, 2000.0f, 100.0f}},
    {"static tension, lambda below 1", {300, 400, 35, 25, 6, 300, 2, 5, 0.5f, -800.0f, 200.0f}},
    {"seismic tension, lambda above 3", {300, 400, 35, 25, 8, 400, 2, 3, 3.0f, -1000.0f, 150.0f}},
    {"static C32", {450, 650, 45, 32, 10, 300, 3, 5, 2.4567f, 733.3f, 112.5f}},
    {"seismic C32", {450, 650, 45, 32, 10, 300, 3, 1, 2.4567f, 733.3f, 112.5f}},
    {"seismic C32 tension", {450, 650, 45, 32, 10, 300, 3, 4, 2.4567f, -211.7f, 112.5f}},
    {"static C55", {400, 600, 40, 55, 8, 400, 4, 5, 3.0f, 1500.0f, 100.0f}},
    {"seismic C55", {400, 600, 40, 55, 8, 400, 4, 2, 3.0f, 1500.0f, 100.0f}},
    {"seismic C80, 6.5 mm", {350, 450, 40, 80, 7, 300, 4, 1, 0.6f, 800.0f, 100.0f}},
    {"deep section", {250, 1600, 40, 30, 8, 400, 4, 5, 6.0f, 100.0f, 100.0f}},
    {"deep section C47", {300, 1600, 40, 47, 12, 500, 2, 5, 6.0f, 100.0f, 175.0f}},
};

// Every line of `kRedone` that the reports of `r` hold, redone; the number
// found. MINUS is -1 for a tension (the sign of the Vn term).
int expectLinesRedo(const LibraryResult& r, double minus, std::map<std::string, int>* met = nullptr) {
    const auto sheet = ColShearTest::sheetLines(r);
    int found = 0;
    for (const Redone& l : kRedone) {
        const std::vector<std::string>& lines = l.sheet ? sheet : r.brief;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(l.marker) == std::string::npos) continue;
            ++found;
            if (met) ++(*met)[l.name];
            // A value below nil said to be taken as nil: the line's result is
            // that value, the words after it none of its numbers.
            std::string line = lines[i];
            line.erase(std::min(line.find("<0$"), line.size()));
            line.erase(std::min(line.find("kN<0,"), line.size()));
            std::vector<double> n = numbersAfter(line, l.from);
            // The line's result, and its places, as printed last (on the
            // line after it for the sheet's working of V_cal).
            std::string result = line;
            if (l.next) {
                result = i + 1 < lines.size() ? lines[i + 1] : "";
                const auto v = numbersAfter(result, R"(\indent$=)");
                if (v.size() != 1u) {
                    ADD_FAILURE() << l.name << ": no result after " << line;
                    continue;
                }
                n.push_back(v[0]);
            }
            if ((l.count && n.size() != l.count) || n.size() < 3u) {
                ADD_FAILURE() << l.name << ": " << n.size() << " numbers in " << line;
                continue;
            }
            result.erase(std::min(result.rfind(R"(\\[)"), result.size()));
            static const std::regex last(R"(([0-9]+)\.([0-9]*)[^0-9]*$)");
            std::smatch m;
            if (!std::regex_search(result, m, last)) {
                ADD_FAILURE() << l.name << ": no result in " << result;
                continue;
            }
            const double unit = std::pow(10.0, -static_cast<int>(m[2].length()));
            const double printed = std::fabs(n.back());
            const double redone = std::fabs(l.redo(n, minus));
            if (l.sum) {
                // To the last place, a half where it rounds away from zero.
                const double off = std::fabs(redone - printed);
                EXPECT_TRUE(off < 0.4999999 * unit || (off <= 0.5000001 * unit && printed > redone))
                    << l.name << ": " << redone << " from " << line;
            } else {
                EXPECT_NEAR(redone, printed, std::max(1.0000001 * unit, 1.0e-4 * printed)) << l.name << ": " << line;
            }
        }
    }
    return found;
}

TEST_F(ColShearTest, EverySubstitutedLineRedoes) {
    std::map<std::string, int> met;
    for (const RedoCase& c : kRedoCases) {
        SCOPED_TRACE(c.name);
        reopen();
        in = c.in;
        const auto r = run();
        EXPECT_GE(expectLinesRedo(r, in.N < 0.0f ? -1.0 : 1.0, &met), 6);
    }
    // Each line of the table stands in some case.
    for (const Redone& l : kRedone) EXPECT_GT(met[l.name], 0) << l.name;
}

// The brief report's V_cal, a sum of three printed terms (over gamma_RE on
// the seismic road), where two places do not add up: the terms a place
// finer. Static, 350 x 550, a 37 (h0 513), C20 (ft 1.10), 2 legs of 8 mm
// HPB300 (fyv 270) at 80, lambda 4000/1026 = 3.9 taken as 3, N -1500 kN:
// Vc = 1.75 x 1.1 x 350 x 513 / 4 = 86408.4, Vn = -300000,
// Vs = 270 x 100.6 x 513 / 80 = 174176.3, Vcal = -39415.2 N: 86.41 - 300.00
// + 174.18 gave -39.41 beside -39.42. The tension takes V_cN = -213.59 kN
// below nil, so the brief now states V_cN's sum, held at nil, and the
// capacity the stirrups' (6.3.14).
TEST_F(ColShearTest, VcalSumAddsUpAsPrinted) {
    in = {350, 550, 37, 20, 8, 300, 2, 5, 4.0f, -1500.0f, 80.0f};
    EXPECT_EQ(lineStarting(run().brief, " VcN="), " VcN=Vc-0.2N=    86.41-   300.00=  -213.59kN<0, 取VcN=0");
    // Where two places add up they are kept.
    reopen();
    in = {300, 400, 35, 25, 6, 300, 2, 5, 0.5f, -800.0f, 200.0f};
    EXPECT_EQ(lineStarting(run().brief, " VcN="), " VcN=Vc-0.2N=   121.68-   160.00=   -38.32kN<0, 取VcN=0");
}

// Each input swept with the others as in the worked call, on both roads:
// more or stronger stirrups, a wider or (without seismic design, where
// 11.4.6's factor does not fall at lambda 2) deeper section, a higher
// grade or more compression never lower Vu, a wider spacing never raises
// it; every substituted line redoes in each.
TEST_F(ColShearTest, SweepsKeepTheirSenseAndRedo) {
    struct Sweep {
        const char* name;
        void (*set)(In&, double);
        std::vector<double> values;   // ascending
        int sense;                    // +1 Vu never falls, -1 never rises
        bool seismicToo;
    };
    const Sweep sweeps[] = {
        {"b", setIB, {250, 300, 400, 550, 800}, 1, true},
        {"h", setIH, {300, 450, 600, 900, 1800, 2400}, 1, false},
        {"legs", setLegs, {2, 3, 4, 6}, 1, true},
        {"hoop", setIDG, {6, 7, 8, 10, 12, 14, 16}, 1, true},
        {"steel", setISS, {235, 300, 335, 400, 500, 600}, 1, true},
        {"C", setICS, {15, 22, 30, 37, 50, 55, 63, 80}, 1, true},
        {"N", setN, {-3000, -1500, -333.3, -50, 0, 123.4, 777.7, 1029.6, 1500, 2500}, 1, true},
        {"s", setS, {50, 80, 100, 137.5, 200, 400}, -1, true},
    };
    for (const int32_t grade : {5, 2}) {
        for (const Sweep& w : sweeps) {
            if (grade <= 4 && !w.seismicToo) continue;
            double before = w.sense > 0 ? -1.0e30 : 1.0e30;
            for (const double v : w.values) {
                SCOPED_TRACE(testing::Message() << "grade " << grade << ", " << w.name << " " << v);
                reopen();
                in = In{};
                in.KGRADE = grade;
                w.set(in, v);
                const auto r = run();
                expectLinesRedo(r, in.N < 0.0f ? -1.0 : 1.0);
                const auto vu = numbersAfter(r.field1026, "Vu=");
                ASSERT_EQ(vu.size(), 1u) << r.field1026;
                if (w.sense > 0) EXPECT_GE(vu[0], before);
                else EXPECT_LE(vu[0], before);
                before = vu[0];
            }
        }
    }
}

// Where a tension takes the concrete's term to nil, each side of it by
// 100 N (a capacity that held V_cN at nil only from -1 kN, or floored only
// 1 kN below the stirrups, would pass unseen otherwise). 400 x 400, a 40
// (h0 360), C30 (ft b h0 = 205920 N), H_n 3 m (lambda 4.17, taken as 3), 2
// legs of 6 mm HPB300 at 200: Vs = 270 x 56.6 x 360 / 200 = 27507.6 N.
//   11.4.8 (grade 2): Vc = 1.05/4 x 205920 = 54054 N, nil at N = 270.27 kN.
//     N -270.77: V_cN = -100 N, held at nil: Vcal = 27507.6/0.85 = 32361.9 N
//       (kept, the -100 N would give 32244.2);
//     N -269.77: V_cN = +100 N: Vcal = 27607.6/0.85 = 32479.5 N.
//   6.3.14 (non-seismic): 1.75/4 x 205920 = 90090 N, nil at 450.45 kN.
//     N -450.95: the right side 27407.6 < Vs: Vcal = Vs = 27507.6 N;
//     N -449.95: 27607.6 N.
// The section limits (484.5 and 514.8 kN) stand far above: Vu is Vcal.
TEST_F(ColShearTest, TensionTakingTheConcreteTermToNilEachSide) {
    struct Case {
        int32_t kgrade;
        float n;
        bool held;
        const char* vu;
    };
    const Case cases[] = {
        {2, -270.77f, true, "Vu取[Vy]和Vcal的较小者,即Vu=32.36kN"},
        {2, -269.77f, false, "Vu取[Vy]和Vcal的较小者,即Vu=32.48kN"},
        {5, -450.95f, true, "Vu取[Vy]和Vcal的较小者,即Vu=27.51kN"},
        {5, -449.95f, false, "Vu取[Vy]和Vcal的较小者,即Vu=27.61kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.kgrade << ", N " << c.n);
        reopen();
        in = {400, 400, 40, 30, 6, 300, 2, c.kgrade, 3.0f, c.n, 200.0f};
        const auto r = run();
        EXPECT_EQ(r.field1026, c.vu);
        const auto ls = body(r);
        if (c.kgrade <= 4) {
            // V_cN on both reports, said to be held where it is below nil.
            EXPECT_EQ(!lineStarting(r.brief, " VcN=Vc-0.2N=").empty(), c.held);
            EXPECT_EQ(hasLine(ls, R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 3.00+1}\times  205920.-0.2\times  270770.=       -100.N<0$,\ 取$V_{cN}=0$\\[9pt])"),
                      c.held);
            EXPECT_EQ(lineStarting(r.brief, " Vcal=(VcN+Vs)").empty(), !c.held);
            EXPECT_EQ(lineStarting(r.brief, " Vcal=(Vc+Vn+Vs)").empty(), c.held);
            EXPECT_EQ(r.sheet.find("公式右端小于"), std::string::npos);
        } else {
            // 6.3.14's floor: V_cN held at nil where the tension takes the
            // concrete's term below it, as on the seismic road.
            EXPECT_EQ(r.sheet.find("公式右端小于"), std::string::npos);
            EXPECT_EQ(lineStarting(r.brief, " VcN=Vc-0.2N="), c.held ? " VcN=Vc-0.2N=    90.09-    90.19=    -0.10kN<0, 取VcN=0" : "");
            EXPECT_EQ(lineStarting(r.brief, " Vcal="),
                      c.held ? " Vcal=VcN+Vs=     0.00+    27.51=    27.51kN"
                             : " Vcal=Vc+Vn+Vs=    90.09-    89.99+    27.51=    27.61kN");
        }
        EXPECT_GE(expectLinesRedo(r, -1.0), 6);
    }
}

// A column of grade 2 in a large tension (400 x 400, 2 legs of 6 mm
// HPB300 at 200, H_n 3 m, N -1000 kN): V_cN = 54054 - 200000 < 0 is held
// at nil and the capacity is the stirrups' 27507.6 / 0.85 = 32361.9 N; no
// capacity below nil stands on either report (-139.34 kN had).
TEST_F(ColShearTest, SeismicTensionPrintsNoCapacityBelowNil) {
    in = {400, 400, 40, 30, 6, 300, 2, 2, 3.0f, -1000.0f, 200.0f};
    const auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " VcN="), " VcN=Vc-0.2N=    54.05-   200.00=  -145.95kN<0, 取VcN=0");
    EXPECT_EQ(lineStarting(r.brief, " Vcal="), " Vcal=(VcN+Vs)/γRE=(     0.00+    27.51)/0.85=    32.36kN");
    EXPECT_EQ(r.field1025, "[Vy]=484.5 kN; 计算值Vcal=32.4kN");
    for (const std::string& l : r.brief) EXPECT_EQ(l.find("-139.34"), std::string::npos) << l;
    EXPECT_EQ(r.sheet.find("-139.34"), std::string::npos);
}

}  // namespace
}  // namespace woj::test
