// ZUN-1202: the beam with a rectangular web opening, through the library
// harness. The worked case and the branch cases are worked by hand in single
// precision (each value rounded to a float where the routine stores it).
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/minratio.h"
#include "members/opening.h"
#include "report/lookups.h"
#include "report/places.h"
#include "tests/members/wallsupport.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class Zun1202 : public MemberSheetTest {
protected:
    // The worked case: b 200, h 600, C30, bars 400, stirrups 300, a 35,
    // e_0 0, opening 150 high and 300 long, s 100, M 50, V_1 80, V 60.
    struct In {
        int32_t IB = 200, IH = 600, ICS = 30, ISS = 400, JSS = 300, IA = 35, IE = 0, IHH = 150, ILH = 300,
                IST = 100;
        REAL XM = 50.0f, V1 = 80.0f, V = 60.0f;
    } in;
    LibraryResult run() {
        ZUNBMHR(in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IA, in.IE, in.IHH, in.ILH, in.IST, in.XM, in.V1, in.V);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        return result();
    }
};

// Worked by hand: f_c = 14.3, f_t = 1.43, f_y = 360, f_yv = 270 and, from
// the chord bars (grade 400), xi_b = 0.518.
//   h_c = h_t = (600 - 150)/2 = 225, h_c0 = h_t0 = 190.
//   A_v = 540 x 80 / 270 = 160.0; A_d = 760 x 80 / (0.7071 x 360) = 238.8.
//   V_c = 54000, V_t = 72000 - 54000 = 18000 N.
//   N_c = 50e6 / (112.5 + 150 + 123.75) = 129449.8 N.
//   Limits 0.25 x 14.3 x 200 x 190 = 135850 N for both chords: pass.
//   lambda_c = 150/190 = 0.789 -> 1; lambda_t = 225/190 = 1.184.
//   0.3 x 14.3 x 200 x 225 = 193050 > N_c.
//   A^c_sv = (54000 - 0.875 x 1.43 x 38000 - 0.07 x 129449.8) x 100 / 51300
//          = -5.1: the concrete carries it, none required.
//   A^t_sv = (18000 - 1.75/2.184 x 1.43 x 38000 + 0.2 x 129449.8) x 100 / 51300
//          = 0.7 (lambda_t printed 1.18 gave 0.5); V^t_sv = 270 x 0.687 x
//          190 / 100 = 352 N (0.7 printed gave 359) below
//   0.36 x 1.43 x 200 x 190 = 19562.4 N, so A^t_sv = 19562.4 x 100 / 51300 = 38.1.
//   M_c = 0.5 x 54000 x 300 = 8.1e6; e^c_0 = 62.57; e = 62.57 + 20 + 112.5 - 35
//   = 160.07; xi = 129449.8 / (14.3 x 200 x 190) = 0.238 <= 0.518, but
//   x = 0.2382 x 190 = 45.3 < 2a' = 70 (0.238 as printed gives 45.2):
//   moments about A's (6.2.14) with
//   e' = 62.57 + 20 - 112.5 + 35 = 5.07, A_s1 = A_s2 = 129449.8 x 5.07 /
//   (360 x 155) = 11.8 (the x formula would give -16.9), below the least
//   bars of GB50010-2010 8.5.1 for the chord in compression: 0.55 % of
//   b h_c in all (HRB400), half a side, 0.00275 x 200 x 225 = 123.8 (the
//   0.20 % of a side is 90.0): 123.8 each.
//   M_t1 = 1.35e6, e_0 = 10.43, e" = 101.25 - 35 + 10.43 = 76.68,
//   A_s3 = 129449.8 x 76.68 / (360 x 155) = 177.9; M_t2 = 4.05e6,
//   e_0 = 31.29, e" = 101.25 - 35 - 31.29 = 34.96 <= 77.5 (small eccentric
//   tension), e" = 123.75 - 35 + 31.29 = 120.04, A_s4 = 278.5 (printed
//   120.0 from 31.3, which gives 120.05 and 278.4); both above
//   the least bars of GB50010-2010 8.5.1 for a face of a chord in small
//   eccentric tension: max(0.20 %, 45 x 1.43 / 360 = 0.179 %) of b h_t,
//   0.002 x 200 x 225 = 90.0.
TEST_F(Zun1202, WorkedCase) {
    auto r = run();
    const std::vector<std::string> brief = {
        " B= 200; H=  600; a= 35; Hh= 150; Lh= 300mm; C30; Fyd= 360.; Fyv= 270.",
        " e0=  0mm; V1=  80.00; V=  60.00 kN; M=  50.00 kN-m",
        " 1.检验孔洞尺寸,Hc= 225.0; Ht= 225.0 mm",
        " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad",
        " Av=  160.0; Ad=  238.8 mm^2",
        " 3.受压弦杆箍筋AsvC和受拉弦杆钢筋AsvT",
        " Vc=   54000.0; Vt=   18000.0 N",
        " Nc=  129449.8; Nt=  129449.8 N",
        " Hc0= 190.0; Ht0= 190.0 mm",
        " 受压弦杆尺寸符合要求！",
        " 受拉弦杆尺寸符合要求！",
        " λc=  1.000; λt=  1.184",
        " 0.3B×HC×FC= 193050.0",
        " AsvC=    0.0; AsvT=    0.7 mm^2",
        " Vts=  19562.4",
        " AsvT=   38.1; Mc=       8100000.; E0c=   62.6; E=  160.1 mm; ξ=0.238",
        " 受压弦杆最小配筋(8.5.1):全部0.55%,一侧0.20%; As1=As2≥  123.8 mm^2",
        " As2<  123.8,最小配筋率控制,取As1=As2=  123.8 mm^2",
        " Mt1=       1350000.; e0=  10.43; e\"=  76.68 mm",
        " Mt2=       4050000.; e0=  31.29; e\"=  34.96 mm",
        " e\"≥0,Nt作用在As3与As4之间,属于小偏心受拉(6.2.23)",
        " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=0.179%)=0.200%; As3,As4≥   90.0 mm^2",
        " 纵筋As1=As2= 123.8; As3= 177.9; As4= 278.5 mm^2",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2");
    EXPECT_EQ(r.field1026, "纵筋As1=As2=123.8; As3=177.9; As4= 278.5mm^2");

    const auto ls = sheetLines(r);
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), R"(\end{document})");
    EXPECT_TRUE(hasLine(ls, R"( {文件名：zun1202.pdf}\\)"));
    EXPECT_TRUE(hasLine(ls, R"(\begin{picture}(220,120)(0,0))"));
    const std::vector<std::string> sheet = {
        R"X($b=  200mm,\ h=  600mm,\ a= 35mm,\ h_h=   150mm,\ l_h=   300mm,\ e_0=      0mm$\\[9pt])X",
        R"X($h_c=(h-h_h)/2+e_0= 225.mm,\ h_t= 225.mm$,\ 混凝土C30,\ 纵筋400$MPa$\\[9pt])X",
        R"X(箍筋300MPa,\ 箍筋间距$s_t=s_c=100$mm,\ 孔洞边缘处较大的剪力$V_1=  80.00kN$\\[9pt])X",
        R"X(孔洞中心处剪力$V=  60.00kN$,\ 孔洞中心处弯矩$M=      50.00kN\bullet m$\\[9pt])X",
        R"X(①检验孔洞尺寸,\ $e_0/h= 0.000,\ l_h/h_h=  2.00$\\[9pt])X",
        R"X($h_h/h= 150/ 600= 0.25,\ l_h/h= 300/ 600= 0.500,\ h_c/h= 225./ 600= 0.38$\\[9pt])X",
        R"X($A_v=0.54V_1/f_{yv}=0.54\times    80000./270.=  160.0mm^2$\\[9pt])X",
        R"X($A_d=0.76V_1/(0.7071f_y)=0.76\times    80000./(0.7071\times360.)=  238.8mm^2$\\[9pt])X",
        R"X($V_c=\beta V=0.9V=0.9\times    60000.=    54000.N$\\[9pt])X",
        R"X($V_t=1.2V-V_c=1.2\times    60000.-    54000.=    18000.N$\\[9pt])X",
        R"X($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{     50.00\times10^6}{0.5\times 225.+ 150+0.55\times 225.}=   129450.N$\\[9pt])X",
        R"X($h_{c0}=h_c-a= 190.0,\ h_{t0}=h_t-a= 190.0mm$\\[9pt])X",
        R"X($V_c\leq 0.25f_cbh_{c0}=0.25\times14.3\times 200\times 190.=   135850.N$受压弦杆尺寸符合要求！\\[9pt])X",
        R"X($V_t\leq 0.25f_cbh_{t0}=0.25\times14.3\times 200\times 190.=   135850.N$受拉弦杆尺寸符合要求！\\[9pt])X",
        R"X(取$A_{s1}=A_{s2},\ \lambda_c=0.5l_n/h_{c0}=0.5\times 300/190.0=  0.789<1$,\ 取$\lambda_c=1$\\[9pt])X",
        R"X(取$A_{s4}>A_{s3},\ \lambda_t=0.75l_n/h_{t0}=0.75\times 300/190.0=  1.184$\\[9pt])X",
        R"X($0.3f_cbh_c=0.3\times14.3\times 200\times 225.=   193050.N$\\[9pt])X",
        R"X(\indent$=(   54000.-\frac{1.75}{ 1.00+1}\times1.43\times 200\times 190.-0.07\times  129450.)\frac{100}{270.\times 190.}=  -5.1mm^2$\\[9pt])X",
        R"X($A^c_{sv}<0$,\ 计算不需要,\ 取$A^c_{sv}=0$（按构造配置）\\[9pt])X",
        R"X(\indent$=(   18000.-\frac{1.75}{ 1.184+1}\times1.43\times 200\times 190.+0.2\times  129450.)\frac{100}{270.\times 190.}=   0.7mm^2$\\[9pt])X",
        R"X($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=270.\times   0.687\times  190./100=     352.N$\\[9pt])X",
        R"X($V^t_{sv}<0.36f_tbh_{t0}=0.36\times1.43\times 200\times  190.=   19562.N$取$V^t_{sv}=   19562.N$\\[9pt])X",
        R"X($A^t_{sv}=V^t_{sv}s_t/(f_{yv}h_{t0})=   19562.\times100/(270.\times  190.)=  38.1mm^2$\\[9pt])X",
        R"X($M_c=V_cl_h/2=   54000.\times 300/2=    8100000.N\bullet mm$\\[9pt])X",
        R"X($e^c_0=M_c/N_c=    8100000./  129450.=   62.57mm$\\[9pt])X",
        R"X($e=e^c_0+e_a+0.5h_c-a= 62.57+    20.00+0.5\times 225.- 35=  160.07mm$\\[9pt])X",
        R"X($\xi=\frac{N_c}{f_cbh_{c0}}=\frac{  129450.}{14.3\times 200\times 190.}=0.238$\\[9pt])X",
        R"X($\xi\leq\xi_b=0.518$,\ 为大偏心受压\\[9pt])X",
        R"X($x=\xi h_{c0}=0.2382\times 190.=  45.3mm<2a"=  70mm$,\ 按式(6.2.14)对受压钢筋合力点取矩\\[9pt])X",
        R"X($e"=e^c_0+e_a-0.5h_c+a"= 62.57+ 20.00-0.5\times 225.+ 35=    5.07mm$\\[9pt])X",
        R"X($A_{s1}=A_{s2}=\frac{N_ce"}{f_y(h_{c0}-a")}=\frac{  129450.\times   5.07}{360.\times( 190.- 35)}=   11.8mm^2$\\[9pt])X",
        R"X(受压弦杆最小配筋(GB50010-2010第8.5.1条):\ 全部纵筋$\rho_{min}=0.55\%$,\ 一侧$0.20\%$\\[9pt])X",
        R"X($A_{s1}=A_{s2}\geq\max(\rho_{min}/2,0.20\%)bh_c=0.00275\times 200\times 225.=  123.8mm^2$\\[9pt])X",
        R"X($A_{s2}<  123.8mm^2$,\ 最小配筋率控制,\ 取$A_{s1}=A_{s2}=  123.8mm^2$\\[9pt])X",
        R"X($M_{t1}=0.25V_tl_h=0.25\times   18000.\times 300=    1350000.N\bullet mm$\\[9pt])X",
        R"X($e_0=M_{t1}/N_t=    1350000./  129450.=    10.4mm$\\[9pt])X",
        R"X($e"=0.45h_t-a"+e_0=0.45\times 225.0-  35+  10.4=    76.7mm$\\[9pt])X",
        R"X($A_{s3}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{  129450.\times   76.7}{360.\times( 225.- 35- 35)}= 177.9mm^2$\\[9pt])X",
        R"X($e"=0.45h_t-a"-e_0=0.45\times 225.0-  35-  31.3=    35.0mm$\\[9pt])X",
        R"X($e"\geq0$,\ 拉力$N_t$作用在钢筋$A_{s3}$与$A_{s4}$之间,\ 属于小偏心受拉(GB50010-2010第6.2.23条)\\[9pt])X",
        R"X($e"=0.55h_t-a"+e_0=0.55\times 225.00-  35+  31.29=   120.0mm$\\[9pt])X",
        R"X($A_{s4}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{  129450.\times  120.04}{360.\times( 225.- 35- 35)}= 278.5mm^2$\\[9pt])X",
        R"X(受拉弦杆最小配筋(GB50010-2010第8.5.1条,\ 小偏心受拉按全截面面积计算)\\[9pt])X",
        R"X($\rho_{min}=\max(0.20\%,45f_t/f_y)=\max(0.20\%,45\times1.43/360.=0.179\%)=0.200\%$\\[9pt])X",
        R"X($A_{s3},\ A_{s4}\geq\rho_{min}bh_t=0.0020000\times 200\times 225.=   90.0mm^2$\\[9pt])X",
    };
    for (const std::string& l : sheet) EXPECT_TRUE(hasLine(ls, l)) << l;
    // The x formula of the large eccentricity is not used when x < 2a'.
    EXPECT_EQ(r.sheet.find(R"(\frac{N_ce-f_cbh^2_{c0}\xi(1-0.5\xi)})"), std::string::npos);
    EXPECT_FALSE(hasLine(ls, R"( 拉杆为大偏心受拉，软件还不能算！\\[9pt])"));
    expectTypesets(r, "zun1202");
}

// The opening's proportions. Each limit itself passes; a failed check
// stops after its reason line (three have one, four have none).
TEST_F(Zun1202, OpeningChecks) {
    struct Case {
        const char* name;
        int32_t IH, IHH, ILH, IE;
        std::vector<std::string> reasons;   // brief lines between B3 and the stop
        bool stops;
    };
    const Case cases[] = {
        // h 500, opening 200 x 800: h_c = h_t = 150, h_h/h = 0.4, l_h/h = 1.6,
        // l_h/h_h = 4, h_c/h = 0.3, all at their limits.
        {"every limit at once", 500, 200, 800, 0, {}, false},
        {"eccentricity 0.05h", 600, 150, 300, 30, {}, false},
        {"eccentricity above 0.05h", 600, 150, 300, 31, {" 孔洞偏心不宜大于0.05h！"}, true},
        {"negative eccentricity above 0.05h", 600, 150, 300, -31, {" 孔洞偏心不宜大于0.05h！"}, true},
        // h_c = h_t = 149, and h_c/h = 0.298 fails silently as well.
        {"both chords low", 500, 202, 300, 0,
         {" 孔洞上受压肢高不应小于150mm！", " 孔洞下受拉肢高不应小于150mm！"}, true},
        {"tension chord low", 500, 200, 300, 1, {" 孔洞下受拉肢高不应小于150mm！"}, true},
        {"opening five times as long as high", 600, 120, 600, 0, {}, true},
        {"opening too high", 600, 246, 300, 0, {}, true},
        {"opening too long", 600, 150, 961, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        in.IH = c.IH;
        in.IHH = c.IHH;
        in.ILH = c.ILH;
        in.IE = c.IE;
        auto r = run();
        ASSERT_GE(r.brief.size(), 3u);
        std::vector<std::string> after(r.brief.begin() + 3, r.brief.end());
        if (c.stops) {
            std::vector<std::string> expected = c.reasons;
            expected.push_back(" 孔洞尺寸不符合要求！");
            EXPECT_EQ(after, expected);
            EXPECT_EQ(r.field1025, "孔洞尺寸不符合要求！");
            EXPECT_EQ(r.field1026, "");
            const auto ls = sheetLines(r);
            EXPECT_EQ(ls[ls.size() - 2], R"( 孔洞尺寸不符合要求！\\[9pt])");
            EXPECT_EQ(ls.back(), R"(\end{document})");
        } else {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after[0], " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad");
            EXPECT_EQ(r.field1025.rfind("箍Av=", 0), 0u) << r.field1025;
        }
    }
}

// A negative eccentricity lowers the compression chord below the tension
// chord's height; the sheet shows h_c = 195, h_t = 255.
TEST_F(Zun1202, NegativeEccentricityShortensTheCompressionChord) {
    in.IE = -30;
    auto r = run();
    EXPECT_EQ(r.brief[2], " 1.检验孔洞尺寸,Hc= 195.0; Ht= 255.0 mm");
    EXPECT_TRUE(hasLine(sheetLines(r), R"X(①检验孔洞尺寸,\ $e_0/h=-0.050,\ l_h/h_h=  2.00$\\[9pt])X"));
}

// The chords' section limits 0.25 f_c b h_0 (f_c held as 14.2999992).
// b 150, h 500, opening 160 high, a 35: h_c0 = h_t0 = 135 and the
// compression limit 0.25 x 14.3 x 150 x 135 = 72393.75 N; V = 80.4375 gives
// V_c = 72393.75, equal, and passes; V = 80.5 gives 72450 and stops.
// The tension chord's limit could govern only with h_c0 > 3 h_t0 (V_t =
// 0.3 V against V_c = 0.9 V), which takes a past half the tension chord
// (b 150, h 600, opening 240 high, e_0 30, a 146: h_c0 = 64, h_t0 = 4, and
// h_t - a - a" = -142 for the chord's bars): such an a is refused, at the
// tension limit and past it alike.
TEST_F(Zun1202, ChordSectionLimits) {
    struct Case {
        const char* name;
        int32_t IH, IHH, IE, IA;
        float V;
        const char* lastLine;    // brief: the stop's verdict, "" when the design goes on
        const char* field1025;   // the stop's text
        const char* sheetLine;   // the stop's sheet line before \end{document}
    };
    const Case cases[] = {
        {"compression chord at its limit", 500, 160, 0, 35, 80.4375f, "", "", ""},
        {"compression chord over", 500, 160, 0, 35, 80.5f, " 受压弦杆尺寸不符合要求！",
         "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！",
         R"X($V_c>0.25f_cbh_{c0}=0.25\times14.3\times 150\times 135.=    72394.N$受压弦杆尺寸不符合要求！\\[9pt])X"},
        {"tension chord at its limit", 600, 240, 30, 146, 7.150000095367432f,
         " 钢筋合力点至弦杆边缘距离a=146超出适用范围(应小于min(hc,ht)/2=75), ZUNBMHR未计算",
         "钢筋合力点至弦杆边缘距离a=146超出适用范围(应小于min(hc,ht)/2=75), ZUNBMHR未计算",
         R"X(钢筋合力点至弦杆边缘距离$a=146$超出适用范围(应小于$\min(h_c,h_t)/2=75$),\ ZUNBMHR未计算\\[9pt])X"},
        {"tension chord over", 600, 240, 30, 146, 7.2f,
         " 钢筋合力点至弦杆边缘距离a=146超出适用范围(应小于min(hc,ht)/2=75), ZUNBMHR未计算",
         "钢筋合力点至弦杆边缘距离a=146超出适用范围(应小于min(hc,ht)/2=75), ZUNBMHR未计算",
         R"X(钢筋合力点至弦杆边缘距离$a=146$超出适用范围(应小于$\min(h_c,h_t)/2=75$),\ ZUNBMHR未计算\\[9pt])X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        in.IB = 150;
        in.IH = c.IH;
        in.IHH = c.IHH;
        in.IE = c.IE;
        in.IA = c.IA;
        in.V = c.V;
        auto r = run();
        const auto ls = sheetLines(r);
        if (*c.lastLine) {
            EXPECT_EQ(r.brief.back(), c.lastLine);
            EXPECT_EQ(r.field1025, c.field1025);
            EXPECT_EQ(r.field1026, "");
            EXPECT_EQ(ls[ls.size() - 2], c.sheetLine);
        } else {
            EXPECT_TRUE(hasLine(r.brief, " 受压弦杆尺寸符合要求！"));
            EXPECT_TRUE(hasLine(r.brief, " 受拉弦杆尺寸符合要求！"));
            EXPECT_EQ(r.field1025.rfind("箍Av=", 0), 0u) << r.field1025;
        }
    }
}

// A stop after a completed run must not leave that run's bar areas in the
// second result field.
TEST_F(Zun1202, StopClearsTheSecondResultLine) {
    auto first = run();
    EXPECT_FALSE(first.field1026.empty());
    reopen();
    in.IE = 31;
    auto r = run();
    EXPECT_EQ(r.field1025, "孔洞尺寸不符合要求！");
    EXPECT_EQ(r.field1026, "");
}

// Shear spans above 3: opening 240 x 960 in h 600 gives h_c0 = h_t0 = 145,
// lambda_c = 480/145 = 3.310 and lambda_t = 720/145 = 4.966, both shown
// unlimited on the sheet and taken as 3 in B16 and the stirrup lines.
TEST_F(Zun1202, ShearSpansAboveThree) {
    in.IHH = 240;
    in.ILH = 960;
    auto r = run();
    EXPECT_TRUE(hasLine(r.brief, " λc=  3.000; λt=  3.000"));
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X(取$A_{s1}=A_{s2},\ \lambda_c=0.5l_n/h_{c0}=0.5\times 960/145.0=  3.310>3$,\ 取$\lambda_c=3$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X(取$A_{s4}>A_{s3},\ \lambda_t=0.75l_n/h_{t0}=0.75\times 960/145.0=  4.966>3$,\ 取$\lambda_t=3$\\[9pt])X"));
    EXPECT_NE(r.sheet.find(R"(\indent$=(   54000.-\frac{1.75}{ 3.00+1})"), std::string::npos);
    EXPECT_NE(r.sheet.find(R"(\indent$=(   18000.-\frac{1.75}{ 3.00+1})"), std::string::npos);
}

// M = 100: N_c = 258899.7 N > 0.3 f_c b h_c = 193050 N. The chord's
// stirrups use the limit; e^c_0 = 8.1e6 / 258899.7 = 31.29 and
// xi = 258899.7 / 543400 = 0.476 use N_c itself.
TEST_F(Zun1202, AxialForceAboveItsLimit) {
    in.XM = 100.0f;
    auto r = run();
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=   193050.N$\\[9pt])X"));
    EXPECT_NE(r.sheet.find(R"(-0.07\times  193050.)\frac{100})"), std::string::npos);
    EXPECT_TRUE(hasLine(ls, R"X($e^c_0=M_c/N_c=    8100000./  258900.=   31.29mm$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($\xi=\frac{N_c}{f_cbh_{c0}}=\frac{  258900.}{14.3\times 200\times 190.}=0.476$\\[9pt])X"));
    // x = 0.476 x 190 = 90.5 >= 70: the x formula, giving -74.0; the least
    // bars of 8.5.1 govern, 123.8.
    EXPECT_TRUE(hasLine(ls, R"X($A_{s2}=\frac{N_ce-f_cbh^2_{c0}\xi(1-0.5\xi)}{f"_y(h_{c0}-a)}$\\[9pt])X"));
    EXPECT_NE(r.sheet.find(")}=  -74.0mm^2$"), std::string::npos);
    EXPECT_TRUE(hasLine(ls, R"X($A_{s2}<  123.8mm^2$,\ 最小配筋率控制,\ 取$A_{s1}=A_{s2}=  123.8mm^2$\\[9pt])X"));
    EXPECT_EQ(r.brief.back(), " 纵筋As1=As2= 123.8; As3= 331.6; As4= 484.4 mm^2");
}

// M = 150: xi = 388349.5 / 543400 = 0.715 > 0.518, small eccentricity;
// worked anew xi = 0.702 and A_s2 = -19.5: the least bars govern (123.8).
// B20 keeps the first xi.
TEST_F(Zun1202, SmallEccentricCompression) {
    in.XM = 150.0f;
    auto r = run();
    EXPECT_EQ(r.brief[15].substr(r.brief[15].size() - 10), "; ξ=0.715");
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($\xi>\xi_b=0.518$,\ 为小偏心受压\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($=0.702$\\[9pt])X"));
    EXPECT_NE(r.sheet.find(R"(\times( 190.- 35)}=  -19.5mm^2$)"), std::string::npos);
    EXPECT_TRUE(hasLine(ls, R"X($A_{s2}<  123.8mm^2$,\ 最小配筋率控制,\ 取$A_{s1}=A_{s2}=  123.8mm^2$\\[9pt])X"));
}

// xi exactly xi_b (M = 108.722107 gives N_c = 281481.2 and xi = 0.518 in
// single precision) is a large eccentricity; x = 98.4 >= 70 takes the x
// formula.
TEST_F(Zun1202, XiEqualToXiBIsLargeEccentricity) {
    in.XM = 108.72210693359375f;
    auto r = run();
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($\xi\leq\xi_b=0.518$,\ 为大偏心受压\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($A_{s2}=\frac{N_ce-f_cbh^2_{c0}\xi(1-0.5\xi)}{f"_y(h_{c0}-a)}$\\[9pt])X"));
}

// A negative V had reached e" = 77.5 (V = -21.574982: V_t = -6472.49,
// e_0 = -11.25). The tension chord goes by |V_t| now: e_0 = +11.25,
// e" = 101.25 - 35 - 11.25 = 55.0, small eccentric tension.
TEST_F(Zun1202, NegativeShearAtTheOldBoundIsSmallEccentric) {
    in.V = -21.574981689453125f;
    auto r = run();
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($e"=0.45h_t-a"-e_0=0.45\times 225.0-  35-  11.3=    55.0mm$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($e"\geq0$,\ 拉力$N_t$作用在钢筋$A_{s3}$与$A_{s4}$之间,\ 属于小偏心受拉(GB50010-2010第6.2.23条)\\[9pt])X"));
    EXPECT_FALSE(hasLine(r.brief, " 拉杆为大偏心受拉，软件还不能算！"));
}

// Where N_t lies decides the tension chord's kind (GB50010-2010 6.2.23):
// between the bars small, outside them large eccentric tension. N_t acts
// 0.45 h_t above the chord's outer face and moves 0.75 V_t l_h / N_t towards
// it at the chord's second end, so e" = 0.45 h_t - a - e_0 is its distance
// from the bars A_s4 there. On the worked chord (h_t 225, a 35, V_t 18000 N,
// l_h 300): e" = 66.25 - 4.05e6 x 386.25 / (M x 1e6), nil at M = 23.612
// kN.m. M 23.7: e" = +0.25, small; M 23.5: e" = -0.32, large; M 15: e" =
// -38.0, large (the test e" <= 0.5 (h_t - 2a) = 77.5 had taken both as
// small, with A_s4 from a force outside the bars); M 50: e" = +34.96, small.
// Each line of the chord is redone from the sheet's own inputs.
TEST_F(Zun1202, TensionChordKindByWhereTheForceLies) {
    const struct { float m; bool small; } cases[] = {{23.7f, true}, {23.5f, false}, {15.0f, false}, {50.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        reopen();
        in.XM = c.m;
        auto r = run();
        const auto ls = sheetLines(r);
        // The inputs as the sheet gives them.
        const std::string dims = lineStarting(ls, "$b=");
        const double h = numbersAfter(dims, R"(\ h=)")[0], a = numbersAfter(dims, R"(\ a=)")[0];
        const double hh = numbersAfter(dims, "h_h=")[0], lh = numbersAfter(dims, "l_h=")[0];
        const double e0 = numbersAfter(dims, "e_0=")[0];
        const std::string loads = lineStarting(ls, "孔洞中心处剪力");
        const double V = numbersAfter(loads, "V=")[0], M = numbersAfter(loads, "M=")[0];
        const double hc = (h - hh) / 2 + e0, ht = h - hh - hc;
        const double Nt = M * 1e6 / (0.5 * hc + hh + 0.55 * ht), Vt = 1.2e3 * V - 0.9e3 * V;
        const double Mt2 = 0.75 * Vt * lh, eTail = Mt2 / Nt, ePP = 0.45 * ht - a - eTail;
        EXPECT_EQ(ePP >= 0.0, c.small) << ePP;

        const std::vector<double> m2 = numbersAfter(lineStarting(ls, "$M_{t2}="), "l_h=");
        EXPECT_NEAR(m2[1], Vt, 0.5);
        EXPECT_NEAR(m2[3], Mt2, 0.5);
        const std::vector<double> e = numbersAfter(lineStarting(ls, "$e_0=M_{t2}/N_t="), "N_t=");
        EXPECT_NEAR(e[1], Nt, 0.5);
        EXPECT_NEAR(e[2], eTail, 0.05);
        EXPECT_NEAR(e[2], e[0] / e[1], 0.05);
        const std::vector<double> far = numbersAfter(lineStarting(ls, R"X($e"=0.45h_t-a"-e_0=)X"), "-e_0=");
        ASSERT_EQ(far.size(), 5u);
        EXPECT_NEAR(far[4], far[0] * far[1] - far[2] - far[3], 0.06);
        EXPECT_NEAR(far[4], ePP, 0.05);
        const bool saysSmall = hasLine(ls, R"X($e"\geq0$,\ 拉力$N_t$作用在钢筋$A_{s3}$与$A_{s4}$之间,\ 属于小偏心受拉(GB50010-2010第6.2.23条)\\[9pt])X");
        const bool saysLarge = hasLine(ls, R"X($e"<0$,\ 拉力$N_t$作用在钢筋$A_{s4}$之外,\ 属于大偏心受拉(GB50010-2010第6.2.23条)\\[9pt])X");
        EXPECT_EQ(saysSmall, c.small);
        EXPECT_EQ(saysLarge, !c.small);
        EXPECT_EQ(hasLine(r.brief, " 拉杆为大偏心受拉，软件还不能算！"), !c.small);
        if (c.small) {
            const std::vector<double> near = numbersAfter(lineStarting(ls, R"X($e"=0.55h_t-a"+e_0=)X"), "+e_0=");
            ASSERT_EQ(near.size(), 5u);
            EXPECT_NEAR(near[4], near[0] * near[1] - near[2] + near[3], 0.06);
            const std::vector<double> as4 = numbersAfter(lineStarting(ls, "$A_{s4}="), R"(}=\frac{)");
            ASSERT_EQ(as4.size(), 8u);   // the last is the 2 of mm^2
            EXPECT_NEAR(as4[6], as4[0] * as4[1] / (as4[2] * (as4[3] - as4[4] - as4[5])), 0.15);
            EXPECT_EQ(r.field1026.find("不能算"), std::string::npos);
        } else {
            EXPECT_EQ(lineStarting(ls, "$A_{s4}="), "");
            EXPECT_NE(r.field1026.find("mm^2; 拉杆大偏心受拉，As3、As4不能算！"), std::string::npos) << r.field1026;
        }

        // The compression chord's shear span: 0.5 x 300 / 190 = 0.789, below
        // 1: the line says the stirrups take 1, and their line substitutes it.
        const std::string span = lineStarting(ls, R"(取$A_{s1}=A_{s2},\ \lambda_c)");
        const std::vector<double> lc = numbersAfter(span, "h_{c0}=");
        EXPECT_NEAR(lc[3], lc[0] * lc[1] / lc[2], 0.0005);
        EXPECT_NE(span.find(R"(<1$,\ 取$\lambda_c=1$)"), std::string::npos) << span;
        EXPECT_NE(r.sheet.find(R"(\indent$=(   54000.-\frac{1.75}{ 1.00+1})"), std::string::npos);
        if (c.m == 15.0f) expectTypesets(r, "zun1202-large-tension");
    }
}

// V and M of opposite signs: V = -60 reverses the tension chord's end
// moments (M_t2 = -4.05e6, e_0 = -31.29), which had been read as large
// eccentric tension and refused. It is the mirrored chord: designed for
// |V_t| with its two faces changed over, the areas of V = +60 (A_s3 =
// 177.9, A_s4 = 278.5), and both reports say so.
TEST_F(Zun1202, ShearOfTheOtherSignMirrorsTheTensionChord) {
    auto plus = run();
    reopen();
    in.V = -60.0f;
    auto r = run();
    EXPECT_EQ(r.field1026, plus.field1026);
    EXPECT_EQ(r.field1025, plus.field1025);
    EXPECT_EQ(r.brief.back(), " 纵筋As1=As2= 123.8; As3= 177.9; As4= 278.5 mm^2");
    EXPECT_TRUE(hasLine(r.brief, " V<0,受拉弦杆两端弯矩反向,按|Vt|计算,As3与As4所在的面互换"));
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($V<0$,\ 受拉弦杆两端弯矩反向,\ 按$|V_t|$计算,\ $A_{s3}$与$A_{s4}$所在的面互换\\[9pt])X"));
    EXPECT_FALSE(hasLine(ls, R"X( 拉杆为大偏心受拉，软件还不能算！\\[9pt])X"));
    expectTypesets(r, "zun1202-negative-shear");
}

// The chords' shear checks, their stirrups and the compression chord's
// moment go by the size of the shear; the bars beside the opening by the
// size of the edge shear. Worked for V = 100 (and -100), M = 50:
//   V_c = 90000 N, |V_t| = 30000 N; 0.25 f_c b h_c0 = 135850 N: both pass
//   A^c_sv = (90000 - 0.875 x 1.43 x 200 x 190 - 0.07 x 129449.8) x 100 / 51300
//          = (90000 - 47547.5 - 9061.5) / 513 = 65.1
//   A^t_sv = (30000 - 0.8012 x 54340 + 0.2 x 129449.8) / 513 = 24.1, carrying
//          12352 N < 0.36 x 1.43 x 200 x 190 = 19562 N: 38.1
//   M_c = 0.5 x 90000 x 300 = 13.5e6, e^c_0 = 104.29, x = 45.3 < 70:
//   e' = 104.29 + 20 - 112.5 + 35 = 46.79, A_s1 = A_s2 = 129449.8 x 46.79 /
//   (360 x 155) = 108.5 (with V = -100 the shear had been read as no
//   shear at all: no chord stirrups and A_s2 = 0), below the least bars
//   of 8.5.1: 123.8
// V = 160 or -160: |V_c| = 144000 N > 135850 N, the compression chord fails.
// V_1 = -80: A_v = 540 x 80 / 270 = 160.0, A_d = 238.8, as for +80.
TEST_F(Zun1202, ShearsGoByTheirSize) {
    struct Case { float V, V1; const char* field1025; const char* as2; };
    const Case cases[] = {
        {100.0f, 80.0f, "箍Av=160.0;AsvC,AsvT=65.1, 38.1;斜筋Ad=238.8 mm^2", " 纵筋As1=As2= 123.8"},
        {-100.0f, 80.0f, "箍Av=160.0;AsvC,AsvT=65.1, 38.1;斜筋Ad=238.8 mm^2", " 纵筋As1=As2= 123.8"},
        {60.0f, -80.0f, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2", " 纵筋As1=As2= 123.8"},
        {160.0f, 80.0f, "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！", nullptr},
        {-160.0f, 80.0f, "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V);
        SCOPED_TRACE(c.V1);
        reopen();
        in.V = c.V;
        in.V1 = c.V1;
        auto r = run();
        EXPECT_EQ(r.field1025, c.field1025);
        if (c.as2) {
            EXPECT_EQ(r.brief[4], " Av=  160.0; Ad=  238.8 mm^2");
            EXPECT_EQ(lineStarting(r.brief, " 纵筋As1=As2=").substr(0, std::string(c.as2).size()), c.as2);
        } else {
            EXPECT_EQ(r.brief.back(), " 受压弦杆尺寸不符合要求！");
            EXPECT_EQ(r.field1026, "");
        }
    }
}

// Where a chord's concrete carries its shear, no stirrups are needed by
// calculation: the compression chord's area is nil, and the tension
// chord's is nil with 6.3.14's least 0.36 f_t b h0 taken in its place, said
// on both reports (the tension chord had printed "AsvT= -34.4 mm^2" and a
// stirrup force below nil). On the worked beam (M 50): the tension chord's
// concrete term is 1.75/2.184 x 1.43 x 200 x 190 - 0.2 x 129449.8 = 17647 N
// and V_t = 0.3 V, nil at V = 58.82 kN; the compression chord's 0.875 x 1.43
// x 200 x 190 + 0.07 x 129449.8 = 56609 N against V_c = 0.9 V, nil at 62.90
// kN. The shear swept: nil, a hair, each side of both, and past them; the
// tension chord always ends at its least, 38.1 (V_t at most 30 kN asks no
// more).
TEST_F(Zun1202, ChordsCarryingTheirShearAskNoStirrupsByCalculation) {
    struct Case {
        float v;
        bool compressionNone, tensionNone;
        const char* field;
    };
    const Case cases[] = {
        {0.0f, true, true, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {0.01f, true, true, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {58.8f, true, true, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {58.85f, true, false, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {62.88f, true, false, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {62.92f, false, false, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
        {100.0f, false, false, "箍Av=160.0;AsvC,AsvT=65.1, 38.1;斜筋Ad=238.8 mm^2"},
        {-58.8f, true, true, "箍Av=160.0;AsvC,AsvT=0.0, 38.1;斜筋Ad=238.8 mm^2"},
    };
    // One statement on each report: none by calculation, the least taken (V
    // = 0 had read "AsvT= 0.0", then "AsvT<0", then the least as AsvT).
    const std::string tensionBrief = "; AsvT≤0,计算不需要,按Fyv×AsvT×Ht0/s≥0.36Ft×b×Ht0配置";
    const std::string tensionSheet =
        R"X($A^t_{sv}\leq0$,\ 计算不需要,\ 按$f_{yv}A^t_{sv}h_{t0}/s_t\geq0.36f_tbh_{t0}$配置\\[9pt])X";
    const std::string compressionSheet = R"X($A^c_{sv}<0$,\ 计算不需要,\ 取$A^c_{sv}=0$（按构造配置）\\[9pt])X";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        reopen();
        in.V = c.v;
        const LibraryResult r = run();
        EXPECT_EQ(r.field1025, c.field);
        const auto ls = sheetLines(r);
        EXPECT_EQ(hasLine(ls, compressionSheet), c.compressionNone);
        const std::string chords = lineStarting(r.brief, " AsvC=");
        EXPECT_EQ(chords.find(tensionBrief) != std::string::npos, c.tensionNone) << chords;
        EXPECT_EQ(chords.find("AsvT=") == std::string::npos, c.tensionNone) << chords;
        EXPECT_EQ(lineStarting(r.brief, " AsvT<0"), "");
        EXPECT_EQ(hasLine(ls, tensionSheet), c.tensionNone);
        // The areas by calculation are none or more, and so is every force.
        const auto areas = numbersAfter(chords, "AsvC=");
        ASSERT_GE(areas.size(), 2u);   // A^c_sv, A^t_sv (or the nil it is not above)
        EXPECT_GE(areas[0], 0.0);
        EXPECT_GE(areas[1], 0.0);
        EXPECT_EQ(lineStarting(r.brief, " Vts="), " Vts=  19562.4");
        for (const std::string& l : ls) {
            if (l.rfind("$V^t_{sv}", 0) == 0) {
                EXPECT_EQ(l.find("=  -"), std::string::npos) << l;
            }
        }
        // Where none is needed the least is taken without a stirrup force
        // worked from an area below nil.
        EXPECT_EQ(lineStarting(ls, R"($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=)").empty(), c.tensionNone);
        EXPECT_EQ(hasLine(ls, R"X($V^t_{sv}=0.36f_tbh_{t0}=0.36\times1.43\times 200\times  190.=   19562.N$\\[9pt])X"),
                  c.tensionNone);
        EXPECT_TRUE(hasLine(ls, R"X($A^t_{sv}=V^t_{sv}s_t/(f_{yv}h_{t0})=   19562.\times100/(270.\times  190.)=  38.1mm^2$\\[9pt])X"));
        expectNoNonNumbers(r);
    }
}

// The chords' stirrups against GB50010-2010 6.3.12 and 6.3.14 worked here,
// over a grid that takes each bound from both sides: lambda_c and lambda_t
// (0.5 and 0.75 l_h/h0, h0 = 145) each side of 1 and 3, the compression
// chord's N_c each side of 0.3 f_c b h_c = 154440 N (M 66.25 kN.m), and
// the tension chord's concrete term each side of nil (M 38.9 at lambda_t 3,
// 77.8 at 1). b 200, h 600, opening 240 high, C30, stirrups 300 at 100.
// The compression chord takes the clause; the tension chord keeps the
// concrete's term below nil where the tension passes it (more stirrups than
// the clause, which takes the right side at no less than the stirrups' own
// term), and equals it elsewhere; either takes 0.36 f_t b h0 at least. More
// moment never lowers the tension chord's area nor raises the compression
// chord's; more shear raises neither less.
TEST_F(Zun1202, ChordStirrupsAgreeWithTheClauses) {
    const double ft = 1.43, fc = 14.3, fyv = 270.0, b = 200.0, s = 100.0, h0 = 145.0, hc = 180.0;
    const double least = 0.36 * ft * b * h0 * s / (fyv * h0);
    int heldSeen = 0, capSeen = 0;
    for (const int32_t lh : {180, 200, 285, 295, 575, 585, 865, 875}) {
        for (const float v : {10.0f, 40.0f, 100.0f}) {
            double lastC = 1.0e30, lastT = -1.0e30;
            for (const float m : {20.0f, 30.0f, 38.5f, 39.5f, 66.0f, 66.5f, 77.5f, 78.5f, 120.0f, 250.0f}) {
                SCOPED_TRACE(testing::Message() << "l_h " << lh << " V " << v << " M " << m);
                reopen();
                in = In{};
                in.IHH = 240;
                in.ILH = lh;
                in.V = v;
                in.XM = m;
                const LibraryResult r = run();
                const auto areas = numbersAfter(lineStarting(r.brief, " AsvC="), "AsvC=");
                ASSERT_GE(areas.size(), 2u) << r.field1025;
                const auto finals = numbersAfter(r.field1025, "AsvC,AsvT=");
                ASSERT_GE(finals.size(), 2u) << r.field1025;
                const double n = m * 1.0e6 / (0.5 * hc + 240.0 + 0.55 * hc);
                const double lc = std::clamp(0.5 * lh / h0, 1.0, 3.0), lt = std::clamp(0.75 * lh / h0, 1.0, 3.0);
                const double counted = std::min(n, 0.3 * fc * b * hc);
                capSeen += n > 0.3 * fc * b * hc;
                const double c = (900.0 * v - (1.75 / (lc + 1.0) * ft * b * h0 + 0.07 * counted)) * s / (fyv * h0);
                const double raw = 1.75 / (lt + 1.0) * ft * b * h0 - 0.2 * n;
                heldSeen += raw < 0.0;
                const double t = (300.0 * v - raw) * s / (fyv * h0);
                const double clause = (300.0 * v - std::max(raw, 0.0)) * s / (fyv * h0);
                EXPECT_NEAR(areas[0], std::max(c, 0.0), 0.06);
                EXPECT_NEAR(areas[1], std::max(t, 0.0), 0.06);
                EXPECT_GE(t, clause);
                if (raw >= 0.0) {
                    EXPECT_NEAR(t, clause, 1.0e-9);
                }
                EXPECT_NEAR(finals[1], std::max(std::max(t, 0.0), least), 0.06);
                EXPECT_LE(areas[0], lastC + 0.05);
                EXPECT_GE(areas[1], lastT - 0.05);
                lastC = areas[0];
                lastT = areas[1];
            }
        }
    }
    EXPECT_GT(heldSeen, 0);
    EXPECT_GT(capSeen, 0);
}

// The chords are designed with the compression chord above the opening. A
// hogging moment (M < 0) puts that chord in tension, and M = 0 leaves both
// chords without the axial force their formulas divide by (the results came
// out NaN). Both stop after the chord force with the reason; the bars beside
// the opening stand in the brief report.
TEST_F(Zun1202, MomentNotSaggingStops) {
    struct Case { float M; const char* nc; const char* reason; };
    const Case cases[] = {
        {0.0f, " Nc=       0.0; Nt=       0.0 N", "孔洞中心处弯矩M=0，弦杆无轴力，不能按偏心受力计算！"},
        {-50.0f, " Nc= -129449.8; Nt= -129449.8 N", "孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        reopen();
        in.XM = c.M;
        auto r = run();
        ASSERT_GE(r.brief.size(), 3u);
        const std::vector<std::string> tail(r.brief.end() - 3, r.brief.end());
        EXPECT_EQ(tail, (std::vector<std::string>{" Vc=   54000.0; Vt=   18000.0 N", c.nc, std::string(" ") + c.reason}));
        EXPECT_EQ(r.field1025, c.reason);
        EXPECT_EQ(r.field1026, "");
        const auto ls = sheetLines(r);
        ASSERT_GE(ls.size(), 2u);
        EXPECT_EQ(ls[ls.size() - 2], std::string(" ") + c.reason + R"(\\[9pt])");
        EXPECT_EQ(ls.back(), R"(\end{document})");
        EXPECT_EQ(r.sheet.find("NaN"), std::string::npos);
        if (c.M < 0.0f) expectTypesets(r, "zun1202-hogging");
    }
}

// No stirrup spacing: the chords' stirrups cannot be sized (s = 0 had given
// A^c_sv = 0 x ... = 0 and V^t_sv = 0 / 0, read as no stirrups needed). The
// spacing is a length of the shared rule, refused before anything is worked
// in its words (it had been refused in words of its own after the opening's
// checks).
TEST_F(Zun1202, NoStirrupSpacingStops) {
    for (const int32_t s : {0, -100}) {
        SCOPED_TRACE(s);
        reopen();
        in.IST = s;
        auto r = run();
        const std::string line = "箍筋间距s=" + std::to_string(s) + "超出适用范围(应大于0), ZUNBMHR未计算";
        EXPECT_EQ(r.brief, (std::vector<std::string>{" " + line}));
        EXPECT_EQ(r.field1025, line);
        const auto ls = sheetLines(r);
        ASSERT_GE(ls.size(), 2u);
        EXPECT_EQ(ls[ls.size() - 2],
                  "箍筋间距$s=" + std::to_string(s) + R"($超出适用范围(应大于$0$),\ ZUNBMHR未计算\\[9pt])");
    }
}

// Each argument at both sides of its range, on the worked beam: refused by
// name before anything is worked (a steel code 0 had printed "Fyd= NaN"),
// the line on both reports and in field 1025, or designed. The chords are
// 225 deep, so a = 112 leaves h_t - a - a" = 1 and 113 none.
TEST_F(Zun1202, ArgumentsOutsideTheirRangesAreNamed) {
    struct Case {
        const char* what;
        void (*set)(In&);
        const char* named;   // the brief line's text, nullptr where the beam is designed
    };
    const Case cases[] = {
        {"b 0", [](In& i) { i.IB = 0; }, "截面宽度b=0超出适用范围(应大于0), ZUNBMHR未计算"},
        {"h -1", [](In& i) { i.IH = -1; }, "截面高度h=-1超出适用范围(应大于0), ZUNBMHR未计算"},
        {"C14", [](In& i) { i.ICS = 14; }, "混凝土强度等级C=14超出适用范围(应在15至80之间), ZUNBMHR未计算"},
        {"C15", [](In& i) { i.ICS = 15; }, nullptr},
        {"C80", [](In& i) { i.ICS = 80; }, nullptr},
        {"C81", [](In& i) { i.ICS = 81; }, "混凝土强度等级C=81超出适用范围(应在15至80之间), ZUNBMHR未计算"},
        {"bars 0", [](In& i) { i.ISS = 0; },
         "纵筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNBMHR未计算"},
        {"bars 600", [](In& i) { i.ISS = 600; }, nullptr},
        {"stirrups 601", [](In& i) { i.JSS = 601; },
         "箍筋强度等级=601超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNBMHR未计算"},
        {"a 0", [](In& i) { i.IA = 0; }, "钢筋合力点至弦杆边缘距离a=0超出适用范围(应大于0), ZUNBMHR未计算"},
        {"a 112", [](In& i) { i.IA = 112; }, nullptr},
        {"a 113", [](In& i) { i.IA = 113; },
         "钢筋合力点至弦杆边缘距离a=113超出适用范围(应小于min(hc,ht)/2=112.5), ZUNBMHR未计算"},
        {"opening 0 high", [](In& i) { i.IHH = 0; }, "孔洞高度hh=0超出适用范围(应大于0), ZUNBMHR未计算"},
        {"opening 1 high", [](In& i) { i.IHH = 1; }, nullptr},
        {"opening 0 long", [](In& i) { i.ILH = 0; }, "孔洞长度lh=0超出适用范围(应大于0), ZUNBMHR未计算"},
        {"M no number", [](In& i) { i.XM = std::nanf(""); },
         "孔洞中心处弯矩M=非数值超出适用范围(应为有限的数), ZUNBMHR未计算"},
        {"M huge", [](In& i) { i.XM = 1e30f; }, nullptr},
        {"V1 infinite", [](In& i) { i.V1 = INFINITY; },
         "孔洞边缘处剪力V1=无穷大超出适用范围(应为有限的数), ZUNBMHR未计算"},
        {"V -infinite", [](In& i) { i.V = -INFINITY; },
         "孔洞中心处剪力V=负无穷大超出适用范围(应为有限的数), ZUNBMHR未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        in = In{};
        c.set(in);
        const LibraryResult r = run();
        expectArgumentCase(c.named, r, "ZUNBMHR");
        if (c.named) {
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            EXPECT_EQ(r.field1025, c.named);
            EXPECT_EQ(r.field1026, "");
        } else {
            EXPECT_EQ(r.field1025.find("未计算"), std::string::npos) << r.field1025;
        }
    }
}

// Several arguments out at once: a line for each on both reports, the first
// in field 1025, and the sheet, its heading and the lines, typesets.
TEST_F(Zun1202, EveryArgumentOutOfRangeIsNamed) {
    in.ICS = 0;
    in.JSS = 450;
    in.IA = 120;
    in.V = std::nanf("");
    auto r = run();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 混凝土强度等级C=0超出适用范围(应在15至80之间), ZUNBMHR未计算",
        " 箍筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNBMHR未计算",
        " 钢筋合力点至弦杆边缘距离a=120超出适用范围(应小于min(hc,ht)/2=112.5), ZUNBMHR未计算",
        " 孔洞中心处剪力V=非数值超出适用范围(应为有限的数), ZUNBMHR未计算",
    }));
    EXPECT_EQ(r.field1025, "混凝土强度等级C=0超出适用范围(应在15至80之间), ZUNBMHR未计算");
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X(钢筋合力点至弦杆边缘距离$a=120$超出适用范围(应小于$\min(h_c,h_t)/2=112.5$),\ ZUNBMHR未计算\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X(孔洞中心处剪力$V$=非数值超出适用范围(应为有限的数),\ ZUNBMHR未计算\\[9pt])X"));
    EXPECT_TRUE(r.boxes.empty());
    expectTypesets(r, "zun1202-refused");
}

// The inclined bars' area in the first result: F5.0 from 1000 mm2 on.
// With bars of grade 335 (f_y 300): V_1 = 279.118408 gives A_d = 760 V_1 /
// (0.7071 x 300) = 1000.0 exactly in single precision; V_1 = 279.09 gives
// 999.9.
TEST_F(Zun1202, InclinedBarsResultFormat) {
    struct Case { float V1; const char* tail; };
    const Case cases[] = {{279.118408203125f, ";斜筋Ad=1000. mm^2"}, {279.09f, ";斜筋Ad=999.9 mm^2"}};
    for (const Case& c : cases) {
        reopen();
        in.ISS = 335;
        in.V1 = c.V1;
        auto r = run();
        const std::string t = c.tail;
        ASSERT_GE(r.field1025.size(), t.size());
        EXPECT_EQ(r.field1025.substr(r.field1025.size() - t.size()), t) << r.field1025;
    }
}

// Stirrups count at most 360 N/mm2 in shear (GB50010-2010 4.2.3): grades
// 500 and 600 work with 360, not 435 or 520 (A_v had been 540 x 80 / 435 =
// 99.3, a fifth short): A_v = 540 x 80 / 360 = 120.0; 400 gives the same.
TEST_F(Zun1202, StirrupsCountAtMost360InShear) {
    for (const int32_t grade : {400, 500, 600}) {
        SCOPED_TRACE(grade);
        reopen();
        in.JSS = grade;
        auto r = run();
        EXPECT_EQ(r.brief[0], " B= 200; H=  600; a= 35; Hh= 150; Lh= 300mm; C30; Fyd= 360.; Fyv= 360.");
        EXPECT_EQ(r.brief[4], " Av=  120.0; Ad=  238.8 mm^2");
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 6.3.1 with beta_c: a C80 chord (f_c 35.9, beta_c 0.7999) of
// b 150, h_c0 = (500 - 160)/2 - 35 = 135 holds 0.25 x 0.7999 x 35.9 x 150 x
// 135 = 145377 N; V_c = 171000 N passed 0.25 f_c b h_c0 = 181744 N (and was
// designed: As1 = As2 = 589.4) but not the limit with beta_c.
TEST_F(Zun1202, ChordSectionLimitTakesBetaC) {
    in.ICS = 80;
    in.IB = 150;
    in.IH = 500;
    in.IHH = 160;
    in.IA = 35;
    in.V = 190.0f;
    auto r = run();
    EXPECT_EQ(lineStarting(r.brief, " 受压弦杆尺寸不符合要求！"), " 受压弦杆尺寸不符合要求！");
    EXPECT_EQ(lineStarting(sheetLines(r), "$V_c>"), R"($V_c>0.25\beta_cf_cbh_{c0}=0.25\times0.7999\times35.9\times 150\times 135.=   145377.N$)"
                      R"(受压弦杆尺寸不符合要求！\\[9pt])");
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

class Zun1202DeepBeam : public Zun1202 {
protected:
    // A deep beam: 250 x 800, C35, HRB400 bars, HPB300 stirrups, a 40,
    // e_0 30, opening 200 high and 400 long, s 100, M 300, V_1 250, V 200.
    void SetUp() override {
        Zun1202::SetUp();
        in = {250, 800, 35, 400, 300, 40, 30, 200, 400, 100, 300.0f, 250.0f, 200.0f};
    }
};

// Each with its GB value and clause:
//  - the compression chord (h_c = 300 + 30 = 330, N_c = 300e6 / (165 +
//    200 + 148.5) = 584.2 kN, M_c = 0.5 x 180000 x 400 = 36 kN.m) is a
//    member in compression: GB50010-2010 8.5.1 asks 0.55 % of b h_c in
//    all, 0.00275 x 250 x 330 = 226.9 a side. M 300 gave As1 = As2 = 0.0
//    (the formula's -87.1 as none); M 500 gave 153.0.
//  - V of the other sign: V = -200 is the mirrored tension chord, the
//    same areas (A_s3 = 783.8, A_s4 = 1189.9 for M 300), not a refusal.
//  - the section limit's field names beta_c above C50 (C80, 150 x 500,
//    opening 160 high: V_c = 171000 > 0.25 x 0.7999 x 35.9 x 150 x 135).
TEST_F(Zun1202DeepBeam, LeastChordBarsEitherShearSignAndTheHighGradeLimit) {
    struct Case { const char* id; float m, v; const char* field1026; };
    const Case cases[] = {
        {"M 300", 300.0f, 200.0f, "纵筋As1=As2=226.9; As3=783.8; As4=1189.9mm^2"},
        {"M 500", 500.0f, 200.0f, "纵筋As1=As2=226.9; As3=1247.9; As4=1807.7mm^2"},
        {"V -200", 300.0f, -200.0f, "纵筋As1=As2=226.9; As3=783.8; As4=1189.9mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        reopen();
        in.XM = c.m;
        in.V = c.v;
        auto r = run();
        EXPECT_EQ(r.field1026, c.field1026);
        EXPECT_TRUE(hasLine(r.brief, " 受压弦杆最小配筋(8.5.1):全部0.55%,一侧0.20%; As1=As2≥  226.9 mm^2"));
    }
    reopen();
    in = {150, 500, 80, 400, 300, 35, 0, 160, 300, 100, 50.0f, 80.0f, 190.0f};
    auto r = run();
    EXPECT_EQ(r.field1025, "Vc>0.25βcFcBH_c0, 受压弦杆尺寸不符合要求！");
}

// Above C50 the chord takes alpha_1 and beta_1 of its grade (GB50010-2010
// 6.2.6; 1 and 0.8 had been kept): C70, alpha_1 = 0.96, beta_1 = 0.76,
// f_c = 31.8, xi_b = 0.481, M = 900 (N_c = 1752678 N), h_c0 = 290,
// e = 20.54 + 20 + 165 - 40 = 165.54: xi = 1752678 / (0.96 x 31.8 x 250 x
// 290) = 0.792 > xi_b; 6.2.17-8 gives xi = 0.766 and A_s2 = -146.5; the
// least bars with 0.65 % (0.55 + 0.10 from C60) govern: 0.00325 x 250 x
// 330 = 268.1.
TEST_F(Zun1202DeepBeam, HighGradeStressBlock) {
    in.ICS = 70;
    in.XM = 900.0f;
    auto r = run();
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X($\xi=\frac{N_c}{\alpha_1f_cbh_{c0}}=\frac{ 1752678.}{0.96\times31.8\times 250\times 290.}=0.792$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($=0.766$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($A_{s1}=A_{s2}\geq\max(\rho_{min}/2,0.20\%)bh_c=0.00325\times 250\times 330.=  268.1mm^2$\\[9pt])X"));
    EXPECT_EQ(r.field1026, "纵筋As1=As2=268.1; As3=2176.1; As4=3043.4mm^2");
    expectTypesets(r, "zun1202-c70");
}

// The number behind `key` in a result text (NaN when the key is missing).
double numberAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + key.size()));
}

// The compression chord's least bars are GB50010-2010 8.5.1's of the shared
// function (the chord had kept a copy of its own): the total ratio by bar and
// concrete grade, half of it or 0.20 % a side of b h_c = 250 x 330 = 82500,
// whichever is more. By hand, e.g. C35/400 0.55 % -> 226.9; C30/300 and
// C55/335 0.60 % -> 247.5; C50/500 and C30/600 0.50 % -> 206.25, printed
// 206.3 (printed areas are compared to 0.051); C60/300 0.70 % -> 288.8;
// C70/400 0.65 % -> 268.1; C70/500 0.60 %; C59/400 still 0.55 %.
TEST_F(Zun1202DeepBeam, CompressionChordTakesTheSharedLeastRatios) {
    struct Case { int32_t ics, iss; float total; };
    const Case cases[] = {
        {30, 235, 0.60f}, {30, 300, 0.60f}, {55, 335, 0.60f}, {35, 400, 0.55f}, {50, 500, 0.50f},
        {30, 600, 0.50f}, {60, 300, 0.70f}, {70, 400, 0.65f}, {70, 500, 0.60f}, {59, 400, 0.55f},
        {80, 600, 0.60f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "C" << c.ics << " " << c.iss);
        reopen();
        in.ICS = c.ics;
        in.ISS = c.iss;
        auto r = run();
        const REAL fcu = static_cast<float>(c.ics);
        const double total = columnLeastTotalRatio(fcu, c.iss).f();
        EXPECT_NEAR(total, c.total / 100.0, 1e-7);
        const double least = std::max(total / 2.0, static_cast<double>(columnLeastSideRatio().f())) * 250 * 330;
        const std::string line = lineStarting(r.brief, " 受压弦杆最小配筋(8.5.1):全部");
        ASSERT_FALSE(line.empty());
        EXPECT_NEAR(numberAfter(line, "全部"), 100.0 * total, 0.005) << line;
        EXPECT_NEAR(numberAfter(line, "一侧"), 0.20, 0.005) << line;
        EXPECT_NEAR(numberAfter(line, "As1=As2≥"), least, 0.051) << line;
        // M 300 needs no chord bars by the forces (-87.1 for C35): the least govern.
        EXPECT_NEAR(numberAfter(r.field1026, "纵筋As1=As2="), least, 0.051) << r.field1026;
    }
}

// The tension chord below the opening: it had no least bars. A
// chord in small eccentric tension is a member in tension with both faces in
// tension, so each face takes GB50010-2010 8.5.1's max(0.20 %, 45 f_t/f_y) of
// the chord's gross section (note 4), b h_t = 250 x 270 = 67500 here.
// The deep beam with M 50, V 20 (C35, f_t 1.57; HRB400, f_y 360):
//   N_t = 50e6 / (165 + 200 + 148.5) = 97371.0 N, V_t = 24000 - 18000 = 6000 N;
//   M_t1 = 0.25 x 6000 x 400 = 0.6e6, e_0 = 6.16, e" = 121.5 - 40 + 6.16 =
//   87.66, A_s3 = 97371.0 x 87.66 / (360 x 190) = 124.8;
//   M_t2 = 1.8e6, e_0 = 18.49, e" = 121.5 - 40 - 18.49 = 63.0 <= 95 (small),
//   e" = 148.5 - 40 + 18.49 = 126.99, A_s4 = 180.8.
//   rho_min = max(0.20 %, 45 x 1.57/360 = 0.196 %) = 0.20 %: 135.0, A_s3 124.8 -> 135.0.
// C60 (f_t 2.04): 45 x 2.04/360 = 0.255 % governs: 0.00255 x 67500 = 172.1,
//   A_s3 124.8 -> 172.1, A_s4 180.8 stays.
// HPB300 bars (f_y 270): 45 x 1.57/270 = 0.262 %: 176.6; A_s3 = 124.8 x 360/270
//   = 166.4 -> 176.6, A_s4 = 241.0 stays.
// The beam's own loads (M 300, V 200) keep A_s3 783.8, A_s4 1189.9 above 135.0.
TEST_F(Zun1202DeepBeam, TensionChordTakesTheLeastBarsOfAMemberInTension) {
    struct Case {
        const char* id;
        int32_t ics, iss;
        float m, v;
        const char* rule;       // brief: the rule and the bound
        const char* governs;    // brief: the face raised to it, or ""
        const char* field1026;
    };
    const Case cases[] = {
        {"C35 HRB400 M 50 V 20", 35, 400, 50.0f, 20.0f,
         " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=0.196%)=0.200%; As3,As4≥  135.0 mm^2",
         " As3=  124.8<  135.0,最小配筋率控制,取As3=  135.0 mm^2", "纵筋As1=As2=226.9; As3=135.0; As4= 180.8mm^2"},
        {"C60 HRB400 M 50 V 20", 60, 400, 50.0f, 20.0f,
         " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=0.255%)=0.255%; As3,As4≥  172.1 mm^2",
         " As3=  124.8<  172.1,最小配筋率控制,取As3=  172.1 mm^2", "纵筋As1=As2=268.1; As3=172.1; As4= 180.8mm^2"},
        {"C35 HPB300 M 50 V 20", 35, 300, 50.0f, 20.0f,
         " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=0.262%)=0.262%; As3,As4≥  176.6 mm^2",
         " As3=  166.4<  176.6,最小配筋率控制,取As3=  176.6 mm^2", "纵筋As1=As2=247.5; As3=176.6; As4= 241.0mm^2"},
        {"C35 HRB400 M 300 V 200", 35, 400, 300.0f, 200.0f,
         " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=0.196%)=0.200%; As3,As4≥  135.0 mm^2", "",
         "纵筋As1=As2=226.9; As3=783.8; As4=1189.9mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        reopen();
        in.ICS = c.ics;
        in.ISS = c.iss;
        in.XM = c.m;
        in.V = c.v;
        auto r = run();
        EXPECT_TRUE(hasLine(r.brief, c.rule));
        if (*c.governs) EXPECT_TRUE(hasLine(r.brief, c.governs));
        else EXPECT_EQ(lineStarting(r.brief, " As3=").find("最小配筋率控制"), std::string::npos);
        EXPECT_EQ(lineStarting(r.brief, " As4=").find("最小配筋率控制"), std::string::npos);
        EXPECT_EQ(r.field1026, c.field1026);
    }
    reopen();
    in.XM = 50.0f;
    in.V = 20.0f;
    auto r = run();
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"X(受拉弦杆最小配筋(GB50010-2010第8.5.1条,\ 小偏心受拉按全截面面积计算)\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($\rho_{min}=\max(0.20\%,45f_t/f_y)=\max(0.20\%,45\times1.57/360.=0.196\%)=0.200\%$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($A_{s3},\ A_{s4}\geq\rho_{min}bh_t=0.0020000\times 250\times 270.=  135.0mm^2$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($A_{s3}=  124.8<  135.0mm^2$,\ 最小配筋率控制,\ 取$A_{s3}=  135.0mm^2$\\[9pt])X"));
    expectTypesets(r, "zun1202-tension-least");
}

// More shear or more moment never gives the tension chord fewer bars, and
// each face keeps max(0.20 %, 45 f_t/f_y) b h_t worked here from the grades'
// strengths; more shear never gives the compression chord fewer bars (its
// N_c is the moment's, its M_c the shear's). (More moment may rightly give
// the compression chord fewer: a larger N_c closes a large eccentricity.)
TEST_F(Zun1202DeepBeam, SweepMoreLoadNeverFewerChordBars) {
    const float moments[] = {20.0f, 50.0f, 100.0f, 200.0f, 300.0f, 450.0f};
    const float shears[] = {0.0f, 10.0f, 20.0f, 50.0f, 100.0f, 150.0f, 200.0f};
    const int32_t grades[] = {25, 35, 60, 80};
    const int32_t steels[] = {300, 400, 500};
    struct Bars { double as2, as3, as4; bool designed; };
    int32_t designed = 0, governed = 0;
    for (int32_t ics : grades)
        for (int32_t iss : steels) {
            const double ft = GETFT(REAL(static_cast<float>(ics))).f(), fy = GETFY(iss).f();
            const double least = std::max(0.002, 0.45 * ft / fy) * 250 * 270;
            std::vector<std::vector<Bars>> grid;
            for (float m : moments) {
                grid.emplace_back();
                for (float v : shears) {
                    SCOPED_TRACE(testing::Message() << "C" << ics << " " << iss << " M " << m << " V " << v);
                    in = {250, 800, ics, iss, 300, 40, 30, 200, 400, 100, m, 250.0f, v};
                    reopen();
                    const auto r = run();
                    const std::string& f = r.field1026;
                    Bars b{numberAfter(f, "纵筋As1=As2="), numberAfter(f, "As3="), numberAfter(f, "As4="),
                           f.find("As4=") != std::string::npos};
                    grid.back().push_back(b);
                    if (!b.designed) continue;
                    ++designed;
                    governed += std::fabs(b.as3 - least) < 0.06;
                    EXPECT_GE(b.as3, least - 0.05) << f;
                    EXPECT_GE(b.as4, least - 0.05) << f;
                }
            }
            for (size_t i = 0; i < grid.size(); ++i)
                for (size_t j = 0; j < grid[i].size(); ++j) {
                    SCOPED_TRACE(testing::Message() << "C" << ics << " " << iss << " M " << moments[i] << " V "
                                                    << shears[j]);
                    const Bars& here = grid[i][j];
                    if (!here.designed) continue;
                    if (j > 0 && grid[i][j - 1].designed) {
                        const Bars& less = grid[i][j - 1];
                        EXPECT_GE(here.as3, less.as3 - 0.05);
                        EXPECT_GE(here.as4, less.as4 - 0.05);
                        EXPECT_GE(here.as2, less.as2 - 0.05);
                    }
                    if (i > 0 && grid[i - 1][j].designed) {
                        const Bars& less = grid[i - 1][j];
                        EXPECT_GE(here.as3, less.as3 - 0.05);
                        EXPECT_GE(here.as4, less.as4 - 0.05);
                    }
                }
        }
    EXPECT_GT(designed, 200);
    EXPECT_GT(governed, 10);
}

// A sweep over grades, steels, moments and shears of both signs: the
// compression chord always has the least bars of 8.5.1 worked here from
// b h_c, the shear of the other sign gives the same design, and no result
// field shows a negative area or NaN.
TEST_F(Zun1202DeepBeam, SweepBothSignsAndTheLeastBars) {
    for (int32_t ics : {30, 40, 60, 80})
        for (int32_t iss : {335, 400, 500})
            for (float m : {100.0f, 300.0f, 600.0f})
                for (float v : {50.0f, 150.0f}) {
                    SCOPED_TRACE(testing::Message() << "C" << ics << " " << iss << " M " << m << " V " << v);
                    in = {250, 800, ics, iss, 300, 40, 30, 200, 400, 100, m, 250.0f, v};
                    reopen();
                    auto plus = run();
                    in.V = -v;
                    reopen();
                    auto minus = run();
                    EXPECT_EQ(minus.field1025, plus.field1025);
                    EXPECT_EQ(minus.field1026, plus.field1026);
                    const std::string f = plus.field1026;
                    if (f.rfind("纵筋As1=As2=", 0) != 0) continue;   // a stop
                    EXPECT_EQ(f.find('-'), std::string::npos) << f;
                    EXPECT_EQ(f.find("NaN"), std::string::npos) << f;
                    const double total = (iss >= 500 ? 0.005 : iss >= 400 ? 0.0055 : 0.006) + (ics >= 60 ? 0.001 : 0.0);
                    const double least = std::max(total / 2, 0.002) * 250 * 330;
                    const double as2 = std::stod(f.substr(std::string("纵筋As1=As2=").size()));
                    EXPECT_GE(as2, least - 0.05);
                }
}

// The compression chord's zone against 6.2.14's 2a' = 70 on the worked
// beam with V = 150 (V_c = 135000 N, M_c = 20.25e6 N.mm): x = xi h_c0 =
// N_c / (f_c b), so x = 2a' at N_c = 70 x 14.3 x 200 = 200200 N, that is
// M = 200200 x (112.5 + 150 + 123.75) / 1e6 = 77.327 kN.m. M = 77.2 gives
// N_c = 199870.6 N and x = 69.89 < 70: moments about the compression bars,
// e' = 101.316 + 20 - 112.5 + 35 = 43.816, A_s = 199870.6 x 43.816 / (360 x
// 155) = 156.9 (the line had printed e' as 43.82, which gives 157.0). M =
// 77.45 gives N_c = 200517.8 N and x = 70.11 >= 70: the zone's formula,
// e = 100.99 + 20 + 112.5 - 35 = 198.49 and A_s = (N_c e - f_c b x (h_c0 -
// x/2)) / (f_y (h_c0 - a')) = (39800491 - 31069193) / 55800 = 156.5. Each
// sheet line redoes from what it prints, and its area stands in equilibrium:
// N_c e' = f_y A_s (h_c0 - a') below 2a', N_c e = f_c b x (h_c0 - x/2) + f_y
// A_s (h_c0 - a') above.
TEST_F(Zun1202, CompressionChordOnEachSideOfTwiceTheCover) {
    struct Case { float M; bool belowTwoA; double x, As; };
    const Case cases[] = {{77.2f, true, 69.885, 156.9}, {77.45f, false, 70.111, 156.5}};
    const double fc = 14.3, b = 200.0, fy = 360.0, hc0 = 190.0, a = 35.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        reopen();
        in.V = 150.0f;
        in.XM = c.M;
        auto r = run();
        const auto ls = sheetLines(r);
        const std::string xLine = lineStarting(ls, R"($x=\xi h_{c0}=)");
        EXPECT_EQ(!xLine.empty(), c.belowTwoA) << xLine;
        const double nc = numbersAfter(lineStarting(ls, R"($N_c=N_t=)"), "}=").back();
        EXPECT_NEAR(nc / (fc * b), c.x, 0.005);
        double As = 0.0;
        if (c.belowTwoA) {
            // xi, h_c0, x, the 2 of 2a', 2a': x redone from its line.
            const std::vector<double> xs = numbersAfter(xLine, "h_{c0}=");
            ASSERT_GE(xs.size(), 5u) << xLine;   // then the clause, 6.2.14
            EXPECT_TRUE(redoesTo(xs[0] * xs[1], xs[2], 1)) << xLine;
            EXPECT_LT(xs[2], xs[4]);
            const std::string asLine = lineStarting(ls, R"($A_{s1}=A_{s2}=\frac{N_ce"})");
            const std::vector<double> v = numbersAfter(asLine, R"(a")}=\frac{)");
            ASSERT_EQ(v.size(), 7u) << asLine;   // N_c, e', f_y, h_c0, a', A_s, the 2 of mm^2
            As = v[5];
            EXPECT_EQ(asLine, R"X($A_{s1}=A_{s2}=\frac{N_ce"}{f_y(h_{c0}-a")}=\frac{  199871.\times  43.816}{360.\times( 190.- 35)}=  156.9mm^2$\\[9pt])X");
            EXPECT_TRUE(redoesTo(v[0] * v[1] / (v[2] * (v[3] - v[4])), As, 1)) << asLine;
            EXPECT_NEAR(v[0] * v[1], fy * As * (hc0 - a), 0.05 * fy * (hc0 - a));
        } else {
            EXPECT_TRUE(hasLine(ls, R"($\xi\leq\xi_b=0.518$,\ 为大偏心受压\\[9pt])"));
            const std::string asLine = lineStarting(ls, R"(\indent$=\frac{)");
            const std::vector<double> v = numbersAfter(asLine, R"(\indent$=\frac{)");
            // N_c, e, f_c, b, h_c0, 2, xi, 1, 0.5, xi, f_y, h_c0, a, A_s, the 2 of mm^2
            ASSERT_EQ(v.size(), 15u) << asLine;
            As = v[13];
            const double xi = v[6];
            // The f_c after "-" reads as negative.
            const double redone = (v[0] * v[1] - std::fabs(v[2]) * v[3] * v[4] * v[4] * xi * (1.0 - 0.5 * xi)) /
                                  (v[10] * (v[11] - v[12]));
            EXPECT_TRUE(redoesTo(redone, As, 1)) << asLine << " redone " << redone;
            const double x = nc / (fc * b);
            EXPECT_NEAR(v[0] * v[1], fc * b * x * (hc0 - x / 2) + fy * As * (hc0 - a), 0.05 * fy * (hc0 - a));
        }
        EXPECT_NEAR(As, c.As, 0.051);
        // Above the least bars of the chord (123.8), so the area is the result.
        EXPECT_EQ(numberAfter(r.field1026, "纵筋As1=As2="), As) << r.field1026;
        expectTypesets(r, c.belowTwoA ? "zun1202-below-2a" : "zun1202-above-2a");
    }
}

bool hasText(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The result a line prints after its last "=", with its sign.
double signedResult(const std::string& line, const PrintedNumber& n) {
    const std::string after = line.substr(line.rfind('='));
    return after.find('-') != std::string::npos ? -n.value : n.value;
}

// One sheet line of the chords checked as ChordLinesRedoFromWhatTheyPrint
// reads it, counted in LINES by its kind; SMALLXI carries 6.2.17-8 redone
// to the next line, which prints xi.
void expectChordLineRedoes(const std::string& l, double& smallXi, std::map<std::string, int32_t>& lines) {
    const bool compression = l.rfind(R"(\indent$=()", 0) == 0 && hasText(l, R"(-0.07\times)");
    const bool tension = l.rfind(R"(\indent$=()", 0) == 0 && hasText(l, R"(+0.2\times)");
    if (compression || tension) {
        const auto n = printedNumbers(l, "$=(");
        ASSERT_GE(n.size(), 13u) << l;
        const double axial = (compression ? -0.07 : 0.2) * n[8].value;
        const double redone = (n[0].value - 1.75 / (n[2].value + 1.0) * n[4].value * n[5].value * n[6].value + axial) *
                              n[9].value / (n[10].value * n[11].value);
        EXPECT_TRUE(redoesTo(redone, signedResult(l, n[12]), n[12].places)) << l << " redone " << redone;
        ++lines["chord stirrups"];
    } else if (l.rfind(R"($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=)", 0) == 0 ||
               l.rfind(R"($f_{yv}A^t_{sv}h_{t0}/s_t=)", 0) == 0) {
        const auto n = printedNumbers(l, "s_t=");
        ASSERT_GE(n.size(), 5u) << l;
        EXPECT_TRUE(redoesTo(n[0].value * n[1].value * n[2].value / n[3].value, n[4].value, n[4].places)) << l;
        ++lines["stirrups' force"];
    } else if (l.rfind(R"($e"=0.)", 0) == 0) {
        const auto n = printedNumbers(l, "e_0=");
        ASSERT_GE(n.size(), 5u) << l;
        const double sign = hasText(l, R"(a"+e_0)") ? 1.0 : -1.0;
        EXPECT_TRUE(redoesTo(n[0].value * n[1].value - n[2].value + sign * n[3].value, signedResult(l, n[4]), n[4].places)) << l;
        ++lines["tension chord e\""];
    } else if (l.rfind(R"($A_{s3}=\frac{)", 0) == 0 || l.rfind(R"($A_{s4}=\frac{)", 0) == 0) {
        const auto n = printedNumbers(l, R"(a")}=\frac{)");
        ASSERT_GE(n.size(), 7u) << l;
        const double redone = n[0].value * n[1].value / (n[2].value * (n[3].value - n[4].value - n[5].value));
        EXPECT_TRUE(redoesTo(redone, signedResult(l, n[6]), n[6].places)) << l;
        ++lines["tension chord bars"];
    } else if (l.rfind(R"($\xi=\frac{N_c}{f_cbh_{c0}}=\frac{)", 0) == 0) {
        const auto n = printedNumbers(l, R"(}=\frac{)");
        ASSERT_GE(n.size(), 5u) << l;   // N_c, f_c, b, h_c0, xi
        EXPECT_TRUE(redoesTo(n[0].value / (n[1].value * n[2].value * n[3].value), n[4].value, n[4].places)) << l;
        ++lines["xi"];
    } else if (l.rfind(R"($x=\xi h_{c0}=)", 0) == 0) {
        const auto n = printedNumbers(l, R"(h_{c0}=)");
        ASSERT_GE(n.size(), 3u) << l;
        EXPECT_TRUE(redoesTo(n[0].value * n[1].value, n[2].value, n[2].places)) << l;
        ++lines["x"];
    } else if (l.rfind(R"($=\frac{)", 0) == 0 && hasText(l, R"(\times(1-0.5\times)")) {
        // N_c, e, xi, 1, 0.5, xi, alpha_1, f_c, b, h_c0, 2, f_y, h_c0, a, A_s
        const auto n = printedNumbers(l, R"($=\frac{)");
        ASSERT_GE(n.size(), 15u) << l;
        const double redone =
            (n[0].value * n[1].value - n[2].value * (1.0 - 0.5 * n[2].value) * n[6].value * n[7].value * n[8].value * n[9].value * n[9].value) /
            (n[11].value * (n[12].value - n[13].value));
        EXPECT_TRUE(redoesTo(redone, signedResult(l, n[14]), n[14].places)) << l << " redone " << redone;
        ++lines["small eccentricity bars"];
    } else if (l.rfind(R"($=\frac{)", 0) == 0 && hasText(l, R"(-0.43\times)")) {
        // N_c, xi_b, f_c, b, h_c0, N_c, e, 0.43, f_c, b, h_c0, 2, beta_1, xi_b, h_c0, a,
        // alpha_1, f_c, b, h_c0, xi_b, then xi on the next line
        const auto n = printedNumbers(l, R"($=\frac{)");
        ASSERT_GE(n.size(), 21u) << l;
        const double a1fcb = n[2].value * n[3].value, h0 = n[4].value;
        const double redone =
            (n[0].value - n[1].value * a1fcb * h0) /
                ((n[5].value * n[6].value - 0.43 * a1fcb * h0 * h0) / ((n[12].value - n[13].value) * (h0 - n[15].value)) +
                 a1fcb * h0) +
            n[20].value;
        smallXi = redone;
    } else if (l.rfind("$=", 0) == 0 && l.find(R"(\frac)") == std::string::npos && smallXi != 0.0) {
        const auto n = printedNumbers(l, "$=");
        ASSERT_EQ(n.size(), 1u) << l;
        EXPECT_TRUE(redoesTo(smallXi, n[0].value, n[0].places)) << l << " redone " << smallXi;
        smallXi = 0.0;
        ++lines["small eccentricity xi"];
    } else if (l.rfind(R"(\indent$=\frac{)", 0) == 0) {
        // N_c, e, f_c, b, h_c0, 2, xi, 1, 0.5, xi, f_y, h_c0, a, A_s (C35: no alpha_1)
        const auto n = printedNumbers(l, R"($=\frac{)");
        ASSERT_GE(n.size(), 14u) << l;
        const double xi = n[6].value;
        const double redone = (n[0].value * n[1].value - n[2].value * n[3].value * n[4].value * n[4].value * xi * (1.0 - 0.5 * xi)) /
                              (n[10].value * (n[11].value - n[12].value));
        EXPECT_TRUE(redoesTo(redone, signedResult(l, n[13]), n[13].places)) << l << " redone " << redone;
        ++lines["large eccentricity bars"];
    } else if (l.rfind(R"($A_{s1}=A_{s2}=\frac{N_ce"})", 0) == 0) {
        const auto n = printedNumbers(l, R"(a")}=\frac{)");
        ASSERT_GE(n.size(), 6u) << l;   // N_c, e', f_y, h_c0, a', A_s
        const double e = hasText(l, R"(\times  -)") || hasText(l, R"(\times -)") ? -n[1].value : n[1].value;
        const double redone = n[0].value * e / (n[2].value * (n[3].value - n[4].value));
        EXPECT_TRUE(redoesTo(redone, signedResult(l, n[5]), n[5].places)) << l << " redone " << redone;
        ++lines["bars about the compression bars"];
    } else if (l.rfind(R"($e=e^c_0+e_a+0.5h_c-a=)", 0) == 0) {
        const auto n = printedNumbers(l, "-a=");
        ASSERT_GE(n.size(), 6u) << l;
        EXPECT_TRUE(redoesTo(n[0].value + n[1].value + n[2].value * n[3].value - n[4].value, n[5].value, n[5].places)) << l;
        ++lines["e"];
    } else if (l.rfind(R"($e"=e^c_0+e_a-0.5h_c+a"=)", 0) == 0) {
        const auto n = printedNumbers(l, R"(+a"=)");
        ASSERT_GE(n.size(), 6u) << l;
        EXPECT_TRUE(redoesTo(n[0].value + n[1].value - n[2].value * n[3].value + n[4].value, signedResult(l, n[5]), n[5].places)) << l;
        ++lines["e'"];
    }
}

// Every substituted line of the chords' stirrups and bars gives the result
// it prints from the numbers it prints, over beams whose chords are whole
// and half millimetres deep, both shear signs and moments from a large to a
// small eccentricity of the compression chord.
TEST_F(Zun1202DeepBeam, ChordLinesRedoFromWhatTheyPrint) {
    std::map<std::string, int32_t> lines;   // each kind of line checked
    for (int32_t ih : {800, 801})
        for (int32_t ie : {0, 30, -25})
            for (float m : {60.0f, 300.0f, 900.0f})
                for (float v : {40.0f, 200.0f, -150.0f}) {
                    SCOPED_TRACE(testing::Message() << "h " << ih << " e0 " << ie << " M " << m << " V " << v);
                    reopen();
                    in = {250, ih, 35, 400, 300, 40, ie, 200, 400, 100, m, 250.0f, v};
                    const auto ls = sheetLines(run());
                    double smallXi = 0.0;   // 6.2.17-8 redone, against the next line's xi
                    for (const std::string& l : ls) expectChordLineRedoes(l, smallXi, lines);
                }
    for (const char* kind : {"chord stirrups", "stirrups' force", "tension chord e\"", "tension chord bars", "xi", "x",
                             "small eccentricity bars", "small eccentricity xi", "e", "e'", "large eccentricity bars",
                             "bars about the compression bars"})
        EXPECT_GT(lines[kind], 2) << kind;
}

}  // namespace
}  // namespace woj::test
