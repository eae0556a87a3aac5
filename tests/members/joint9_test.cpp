// The joint of a first-grade seismic frame at intensity 9 (GB50010-2010
// 11.6.2 to 11.6.4): the joint shear from the beam-end capacities, the
// section check on the effective width and the joint hoops, as the complete
// calculation ZUNJPJ9 writes them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "members/joint.h"
#include "tests/members/wallsupport.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// The worked joint: column 600 x 600, beams 300 x 700 on both sides, C40,
// hoops HRB400 phi 10, beam bars 400 (f_yk = 400), a_s = a's = 40,
// eta_j = 1.5, H_c = 3.6 m, A_s = 1964, A's = 982 mm2.
struct Joint {
    int32_t IB = 600, IH = 600, Bb = 300, Hb = 700, ICS = 40, JSS = 400, IDG = 10, IE = 0, ISS = 400, IA = 40,
            IAB = 40, KBEAM = 0;
    REAL ETAJ = 1.5f, HC = 3.6f, AS = 1964.0f, ASBAR = 982.0f;
};

class Joint9Test : public MemberSheetTest {
protected:
    LibraryResult run(const Joint& j) {
        ZUNJPJ9(j.IB, j.IH, j.Bb, j.Hb, j.ICS, j.JSS, j.IDG, j.IE, j.ISS, j.IA, j.IAB, j.KBEAM, j.ETAJ, j.HC, j.AS,
                j.ASBAR, IERR);
        return result();
    }
    // The sheet from its input block on (the frame and the joint picture
    // before it belong to the report writer).
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto it = std::find(ls.begin(), ls.end(), R"(\indent\heiti【输入信息】\songti\\[9pt])");
        return {it, ls.end()};
    }
    static bool sheetHas(const LibraryResult& r, const std::string& line) { return hasLine(sheetLines(r), line); }
    int32_t IERR = 7;
};

// Worked by hand:
//   h_b0 = 700 - 40 = 660, h_b0 - a's = 620 mm
//   M^l = 400 x 1964 x 620 / 0.75 = 649.43 kN m
//   M^r = 400 x 982 x (660 - 40) / 0.75 = 324.71 kN m, sum 974.14 kN m
//   V_j = 1.15 x 974.14e6 / 620 = 1806.9 kN; x (1 - 620 / (3600 - 700)) = x 0.7862 -> 1420.6 kN
//   b_b = 300 >= 600 / 2: b_j = 600
//   limit 0.3 x 1.5 x 19.1 x 600 x 600 / 0.85 = 3640.2 kN >= V_j
//   R_c = 0.9 x 1.5 x 1.71 x 600 x 600 = 831.06 kN (f_t of C40 held as 1.7099999: 831059.9 N)
//   R_s = 0.85 x 1420.58 - 831.06 = 376.43 kN
//   b_c in (410, 610]: 4 legs, A_sv = 2 x 157 = 314 mm2
//   s = 620 x 360 x 314 / 376434 = 186.2 -> 186, capped at 100
//   GB50010-2010 11.6.8, grade 1: A_s1 sum l / A_cor = 78.54 x 4400 / 291600 = 1.185 mm;
//   lambda_v >= 0.12: s <= 1.185 x 360 / (0.12 x 19.1) = 186.1; rho_v >= 0.6 %: s <= 197.5;
//   so the detailing 100 governs
//   A_sv/s = 3.140; R_vs = 620 x 3.14 x 360 / 0.85 = 824.5 kN; R_v = 831.06 / 0.85 + 824.5 = 1802.2 kN
//   core 540 x 540 = 291600 mm2 (to the hoops' inner faces); legs along their centre lines, 30 - 5 mm in:
//   b' = h' = 550, sum l = 2 (550 + 550) + 2 x 550 + 2 x 550 = 4400 (30 + 5 mm in gave 4240)
//   rho_v = 4400 x 78.54 / (291600 x 100) = 0.011851; lambda_v = 0.011851 x 360 / 19.1 = 0.2234
TEST_F(Joint9Test, WorkedJointEveryBriefLineAndTheResultFields) {
    auto r = run(Joint{});
    const std::vector<std::string> brief = {
        "   框架节点配筋",
        " 矩形b×h= 600× 600; Bb= 300; Hb= 700; C40; Fc= 19.1; Fyv= 360.;1级构造",
        " Fyk= 400.MPa; As= 1964.0mm^2; Hb0-a\"s=  620.0mm",
        " 两侧有梁，一侧梁的Mbua    649.4 kN-m",
        " 左、右梁弯矩和ΣMbua=    974.1 kN-m",
        " 1.15×ΣMbua/(Hb0-A\"s)=   1806.9 kN",
        " 柱反弯点间距离HF=  3600.mm",
        " (1.0-(Hb0-A\"s)/(Hc-Hb))= 0.786 节点剪力Vj       1420.6 kN",
        " ηj= 1.50 Bc=     600.mm; Hc=     600.mm; e0=     0mm",
        // GB50010-2010 11.6.3: what 1.5 needs that the inputs do not show, and
        // 1.25 at intensity 9
        " ηj=1.50的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认",
        " 9度设防时ηj宜取1.25(规范11.6.3)，本计算取ηj=1.50",
        " Bj=    600.mm; Hj=    600.mm; Fc=19.10MPa; 0.3×ηj×Fc×Bj×Hj/0.85=          3640.2kN",
        " Ft= 1.71MPa; 0.9×ηj×Bj×Hj×Ft=      831059.9 RVJc=         831.1kN",
        " Vj=         1420.6kN; RVJc=          831.1kN; RS=(0.85*Vje-RVjc)=          376.4kN",
        " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s= 186mm",
        " 节点核心区箍筋(规范11.6.8,表11.4.12-2)一级抗震: d≥10mm; s≤100mm; λv≥0.12; ρv≥0.60%",
        " As1Σl/Acor=  1.185mm; 按λv s≤  186.1mm; 按ρv s≤  197.5mm; 按抗剪s≤ 186mm",
        " 构造s≤100mm及6倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制",
        " Asvj/s=    3.140 实配箍筋承载力Rvs=          824.5kN; 总抗力Rv=         1802.2kN",
        " Bc=   600.mm; Hc=   600.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  540.0  540.0mm",
        " Σl=    4400.mm",
        " dg=10mm;As1=   78.5mm^2;CL=    4400.mm;Acor=  291600.mm^2;s=  100.0mm",
        " ρv=As1×Σl/(Acor×s)=  0.01185",
        " dg=10mm;s=100;Bc,Hc=    600.    600.mm;RSV  1.18510;Fyv=  360.;Fc=19.10MPa",
        " d10mm; s 100mm; λv= 0.22 ρv=1.19%,Vjmax=  1420.58kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "算出的节点剪力Vje=1421.kN");
    EXPECT_EQ(r.field1026, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=3640.kN");
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s=100mm, λv=0.22; ρv=1.19%");
    EXPECT_EQ(IERR, 0);
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(Joint9Test, WorkedJointSheetFromInputToResult) {
    auto r = run(Joint{});
    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"($b_c=  600mm,\ h_c=  600mm,\ b_b= 300mm,\ h_b= 700mm,\ a_s= 40mm,\ a"_s= 40mm$\\[9pt])",
        R"(混凝土C40,\ 箍筋400MPa,\ 箍筋直径=10mm,\ $H_c=   3.60m$\\[9pt])",
        R"(梁纵筋400MPa,\ $A_s= 1964.0mm^2,\ A"_s=  982.0mm^2$\\[9pt])",
        R"(约束影响系数$\eta_j=1.50$,\ 梁柱偏心距$e=   0mm$,\)",
        R"(节点两侧有梁\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($M^l_{bua}=f_{yk}A_s(h_{b0}-a"_s)/\gamma_{RE}=400.\times 1964.0\times( 660- 40)/0.75=  649.43kN\bullet m$\\[9pt])",
        R"($M^r_{bua}=f_{yk}A"_s(h"_{b0}-a_s)/\gamma_{RE}=400.\times  982.0\times( 660- 40)/0.75=  324.71kN\bullet m$\\[9pt])",
        R"($\sum M_{bua}=M^l_{bua}+M^r_{bua}=  649.43+  324.71=    974.1kN\bullet m$\\[9pt])",
        R"($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}(1-\frac{h_{b0}-a"_s}{H_c-h_b})$\\[9pt])",
        R"(\indent$=1.15\times\frac{  974.14}{ 660- 40}(1-\frac{ 660- 40}{  3600.- 700})=   1420.6kN$\\[9pt])",
        R"($\eta_j=1.50$的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认\\[9pt])",
        R"(9度设防时$\eta_j$宜取1.25(规范11.6.3)，本计算取$\eta_j=1.50$\\[9pt])",
        // where b_j comes from, as RNDPJR says it (GB50010-2010 11.6.3)
        R"($b_b\ge b_c/2,\ b_j=b_c= 600.0mm$\\[9pt])",
        R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])",
        R"($=0.3\times1.50\times1.00\times19.1\times 600.0\times 600.0/0.85=     3640.24kN$\\[9pt])",
        R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])",
        R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[0.9\eta_jf_tb_jh_j+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])",
        R"(即\\[9pt])",
        R"($   1420582.\leq\frac{1}{0.85}[0.9\times1.50\times1.71\times 600.\times  600.+360.\times\frac{A_{svj}}{s}\times  620.]$\\[9pt])",
        R"($0.85\times   1420582.\leq   831060.+ 223200.\times\frac{A_{svj}}{s}$\\[9pt])",
        R"($\frac{A_{svj}}{s}\geq \frac{0.85\times   1420582.-  831060.}{ 223200.}=    1.69mm^2/mm$\\[9pt])",
        R"(节点核心区箍筋(规范11.6.8、表11.4.12-2),\ 一级抗震:\ $d\geq10mm,\ s\leq100mm,\ \lambda_v\geq0.12,\ \rho_v\geq0.60\%$\\[9pt])",
        R"($\frac{A_{s1}\sum l}{A_{cor}}=  1.185mm$;\ 按$\lambda_v$:\ $s\leq\frac{  1.185\times360.}{0.12\times19.1}=  186.1mm$;\ 按$\rho_v$:\ $s\leq\frac{  1.185}{0.0060}=  197.5mm$\\[9pt])",
        R"(按抗剪计算$s\leq 186mm$,\ 构造$s\leq100mm$及6倍柱纵筋直径(后者未校核);\ 取$s= 100mm$,\ 由构造最大间距控制\\[9pt])",
        R"(实配箍筋$A_{svj}/s=    3.140$\\[9pt])",
        R"($b_{cor}=   540.mm;\ h_{cor}=   540.mm;\ A_{cor}=     291600.mm^2$\\[9pt])",
        R"(箍筋按中心线计长:\ $b'=   550.mm,\ h'=   550.mm$(短边、长边各减$2c-d=2\times 30.-10.0= 50.0mm$)\\[9pt])",
        R"($\sum l=2(b'+h')+2b'+2h'=2\times(   550.+   550.)+2\times   550.+2\times   550.=    4400.mm$\\[9pt])",
        R"($d_g=10mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{   78.54\times  4400.0}{     291600.\times 100.}=    1.185\%$\\[9pt])",
        R"($\lambda_v=\rho_vf_{yv}/f_c=0.01185\times360./19.1=0.22$\\[9pt])",
        R"(配 4肢10mm直径,\ 间距100mm的箍筋,\ $\lambda_v= 0.22,\ \rho_v=1.19\%$\\[9pt])",
        R"(\end{document})",
    };
    EXPECT_EQ(body(r), sheet);
    // The frame names the calculation's own document.
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, " {文件名：zun0301.pdf}\\\\"));
    EXPECT_NE(r.sheet.find("9度的一级抗震框架结构节点配筋设计"), std::string::npos);
    // the joint picture's box, 30 units wider to the left for the beam names
    EXPECT_TRUE(hasLine(ls, R"(\begin{picture}(150,200)(-40,-10))"));
    expectTypesets(r, "joint9");
}

// Both units are closed by the calculation itself.
TEST_F(Joint9Test, ClosesBothReports) {
    Joint j;
    ZUNJPJ9(j.IB, j.IH, j.Bb, j.Hb, j.ICS, j.JSS, j.IDG, j.IE, j.ISS, j.IA, j.IAB, j.KBEAM, j.ETAJ, j.HC, j.AS,
            j.ASBAR, IERR);
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// A beam on one side: with A's = 1.2 A_s the compression steel governs,
//   M = 400 x 1200 x 620 / 0.75 = 396.80 kN m; V_j = 1.15 x 396.8e6 / 620 = 736.0 kN
// with A's = A_s the tension steel does: M^l = 400 x 1000 x 620 / 0.75 = 330.67 kN m.
// The side line carries the governing moment and stands once it is formed.
TEST_F(Joint9Test, BeamOnOneSideTakesTheLargerSteel) {
    struct Case { float asbar; bool larger; const char* side; const char* sum; const char* vj; };
    const Case cases[] = {
        {1200.0f, true, " 只一侧有梁，Mbua=    396.8 kN-m", " 左、右梁弯矩和ΣMbua=    396.8 kN-m",
         " 1.15×ΣMbua/(Hb0-A\"s)=    736.0 kN"},
        {1000.0f, false, " 只一侧有梁，Mbua=    330.7 kN-m", " 左、右梁弯矩和ΣMbua=    330.7 kN-m",
         " 1.15×ΣMbua/(Hb0-A\"s)=    613.3 kN"},
    };
    for (const Case& k : cases) {
        reopen();
        Joint j;
        j.KBEAM = 1;
        j.AS = 1000.0f;
        j.ASBAR = k.asbar;
        auto r = run(j);
        ASSERT_GE(r.brief.size(), 6u);
        EXPECT_EQ(r.brief[2], " Fyk= 400.MPa; As= 1000.0mm^2; Hb0-a\"s=  620.0mm");
        EXPECT_EQ(r.brief[3], k.side);
        EXPECT_EQ(r.brief[4], k.sum);
        EXPECT_EQ(r.brief[5], k.vj);
        EXPECT_TRUE(sheetHas(r, R"(节点只一侧有梁\\[9pt])"));
        EXPECT_EQ(sheetHas(r, R"($A"_s>A_s$取下式的结果。\\[9pt])"), k.larger);
        EXPECT_EQ(sheetHas(r, R"($M^l_{bua}=f_{yk}A"_s(h_{b0}-a"_s)/\gamma_{RE}=400.\times 1200.0\times( 660- 40)/0.75=  396.80kN\bullet m$\\[9pt])"),
                  k.larger);
        EXPECT_EQ(r.sheet.find("M^r_{bua}"), std::string::npos);
    }
}

// Top floor (H_c below 0.1 m): no reduction factor. With beams on both sides
// V_j = 1806.9 kN. An end joint (one side) with A_s = 4000 exceeds
//   A_lim = 0.35 x 1.0 x 19.1 x 300 x 660 / 360 = 3676.8 mm2
// and gets the limit line; A_s = 1964 does not.
TEST_F(Joint9Test, TopFloorJoint) {
    Joint j;
    j.HC = 0.0f;
    auto r = run(j);
    EXPECT_TRUE(hasLine(r.brief, " 框架顶节点剪力Vj=   1806.9 kN"));
    EXPECT_EQ(lineStarting(r.brief, " 柱反弯点间距离HF="), "");
    EXPECT_EQ(lineStarting(r.brief, " (1.0-"), "");
    EXPECT_EQ(lineStarting(r.brief, " 顶层端节点As"), "");
    EXPECT_TRUE(sheetHas(
        r, R"($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}=1.15\times\frac{  974.14}{ 660- 40}=   1806.9kN$\\[9pt])"));
    EXPECT_EQ(r.field1025, "算出的节点剪力Vje=1807.kN");

    struct Case { float as; const char* limit; };
    for (const Case k : {Case{4000.0f, " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=   3676.8"}, Case{1964.0f, ""}}) {
        reopen();
        Joint e;
        e.HC = 0.0f;
        e.KBEAM = 1;
        e.AS = k.as;
        auto re = run(e);
        EXPECT_EQ(lineStarting(re.brief, " 顶层端节点As"), k.limit) << k.as;
    }
}

// 0.0999 m is still the top floor; from 0.1 m on the joint is intermediate,
// and an inflection-point distance of 100 mm is then shorter than the beam.
TEST_F(Joint9Test, TopFloorBoundary) {
    Joint j;
    j.HC = 0.0999f;
    auto r = run(j);
    EXPECT_NE(lineStarting(r.brief, " 框架顶节点剪力Vj="), "");
    reopen();
    j.HC = 0.1f;
    r = run(j);
    EXPECT_EQ(r.brief, std::vector<std::string>{"输入数据有误，或超出软件能力！"});
}

// A circular column (IB 0) and a column narrower than 255 mm yet deeper
// than 370 mm get the joint shear only; 250 x 370 gets the joint design.
// A_s = 982, A's = 491: V_j = 710.3 kN, within 250 x 370's limit
// 0.3 x 1.5 x 19.1 x 250 x 370 / 0.85 = 935.6 kN.
TEST_F(Joint9Test, ColumnsWithoutHoopDesign) {
    struct Case { int32_t ib, ih; bool designed; };
    for (const Case k : {Case{0, 600, false}, Case{250, 400, false}, Case{250, 370, true}}) {
        reopen();
        IERR = 7;
        Joint j;
        j.IB = k.ib;
        j.IH = k.ih;
        j.AS = 982.0f;
        j.ASBAR = 491.0f;
        auto r = run(j);
        EXPECT_EQ(r.field1025, "算出的节点剪力Vje=710.kN") << k.ib << "x" << k.ih;
        EXPECT_EQ(lineStarting(r.brief, " ηj=") != "", k.designed) << k.ib << "x" << k.ih;
        EXPECT_EQ(IERR, k.designed ? 0 : 7) << k.ib << "x" << k.ih;
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
    }
}

// Section too small: 400 x 400 with A_s = 3000, A's = 1500:
//   sum M = 400 x 4500 x 620 / 0.75 = 1488.0 kN m; V_j = 1.15 x 1488e6 / 620 x 0.7862 = 2169.93 kN
//   limit 0.3 x 1.5 x 19.1 x 400 x 400 / 0.85 = 1617.88 kN: fails, square column (S)
//   400 x 450: 1820.12 kN, fails, rectangular (R)
TEST_F(Joint9Test, SectionTooSmall) {
    struct Case { int32_t ih; const char* line; const char* field; };
    const Case cases[] = {
        {400, "S形柱上节点不满足尺寸要求！Vjmax=  2169.93 >     1617.88 kN",
         "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=1618.kN"},
        {450, "R形柱上节点不满足尺寸要求！Vjmax=  2169.93 >     1820.12 kN",
         "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=1820.kN"},
    };
    for (const Case& k : cases) {
        reopen();
        Joint j;
        j.IB = 400;
        j.IH = k.ih;
        j.AS = 3000.0f;
        j.ASBAR = 1500.0f;
        auto r = run(j);
        EXPECT_EQ(r.brief.back(), k.line);
        EXPECT_EQ(r.field1025, "算出的节点剪力Vje=2170.kN");
        EXPECT_EQ(r.field1026, k.field);
        EXPECT_EQ(r.field1028, "");   // no hoop design
        EXPECT_EQ(IERR, 1);
        const auto ls = sheetLines(r);
        ASSERT_GE(ls.size(), 2u);
        EXPECT_EQ(ls[ls.size() - 2], R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
        EXPECT_EQ(ls.back(), R"(\end{document})");
    }
}

// Effective width (GB50010-2010 11.6.3), b_c = h_c = 600:
//   concentric, b_b = 300 = b_c/2: b_j = b_c = 600 (no line)
//   concentric, b_b = 297 < b_c/2: b_j = min(297 + 300, 600) = 597, eta_j 1.0:
//     0.3 x 1.0 x 19.1 x 597 x 600 / 0.85 = 2414.7 kN (the old
//     threshold 0.495 b_c took b_c = 600, more than GB50010 allows)
//   concentric, b_b = 296: b_j = min(296 + 300, 600) = 596
//   e_0 = 1: eccentric rules, b_j = 0.5 x 300 + 300 + 150 - 1 = 599
//   e_0 = 150 = b_c/4: b_j = 150 + 300 + 150 - 150 = 450, the last the widths hold for
//   e_0 = 151, 200 > b_c/4: 11.6.3 gives no width; a haunch is asked for and
//     the joint is not checked (it was passed at b_j = 400 before)
// Beams off the centre line or narrower than b_c/2 take eta_j 1.0 (11.6.3).
TEST_F(Joint9Test, EffectiveWidth) {
    struct Case {
        int32_t bb, ie;
        const char* width;
        const char* warning;
        const char* limitLine;
        const char* field;
        const char* sheetWidth;   // the sheet's line of b_j, as RNDPJR prints it
    };
    const Case cases[] = {
        {300, 0, nullptr, nullptr, " Bj=    600.mm;", "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=3640.kN",
         R"($b_b\ge b_c/2,\ b_j=b_c= 600.0mm$\\[9pt])"},
        {297, 0, nullptr, nullptr, " Bj=    597.mm;", "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2415.kN",
         R"($b_b<b_c/2,\ b_j=b_b+h_c/2= 597.0mm$\\[9pt])"},
        {296, 0, nullptr, nullptr, " Bj=    596.mm;", "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2411.kN",
         R"($b_b<b_c/2,\ b_j=b_b+h_c/2= 596.0mm$\\[9pt])"},
        {300, 1, " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=     599. mm", nullptr, " Bj=    599.mm;",
         "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2423.kN", R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0= 599.0mm$\\[9pt])"},
        {300, 150, " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=     450. mm", nullptr, " Bj=    450.mm;",
         "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=1820.kN", R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0= 450.0mm$\\[9pt])"},
        {300, 151, nullptr, " 节点梁柱中心线偏心距   151. mm,大于1/4柱宽，应加水平腋；规范11.6.3的bj公式不适用，未验算节点",
         nullptr, "偏心距e0=151.mm>bc/4,不满足11.6.3,应加水平腋,未验算节点", nullptr},
        {300, 200, nullptr, " 节点梁柱中心线偏心距   200. mm,大于1/4柱宽，应加水平腋；规范11.6.3的bj公式不适用，未验算节点",
         nullptr, "偏心距e0=200.mm>bc/4,不满足11.6.3,应加水平腋,未验算节点", nullptr},
    };
    for (const Case& k : cases) {
        reopen();
        Joint j;
        j.Bb = k.bb;
        j.IE = k.ie;
        auto r = run(j);
        EXPECT_EQ(lineStarting(r.brief, " 节点有效宽Bj="), k.width ? k.width : "") << k.bb << " " << k.ie;
        EXPECT_EQ(lineStarting(r.brief, " 节点梁柱中心线偏心距"), k.warning ? k.warning : "") << k.ie;
        if (k.limitLine) EXPECT_NE(lineStarting(r.brief, k.limitLine), "") << k.bb << " " << k.ie;
        else EXPECT_EQ(lineStarting(r.brief, " Bj="), "") << k.ie;
        EXPECT_EQ(r.field1026, k.field) << k.bb << " " << k.ie;
        EXPECT_EQ(IERR, k.limitLine ? 0 : 1) << k.ie;
        // The sheet says where the b_j it substitutes comes from, just before
        // the limit (it had substituted b_j with no such line).
        const auto ls = body(r);
        const auto limit = std::find(ls.begin(), ls.end(), R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])");
        if (!k.sheetWidth) {
            EXPECT_EQ(limit, ls.end());
            continue;
        }
        ASSERT_NE(limit, ls.end());
        EXPECT_EQ(*(limit - 1), k.sheetWidth) << k.bb << " " << k.ie;
    }
}

// C30 (f_c 14.3 below 16.7): lambda_v = 0.011851 x 360 / 16.7 = 0.2555.
TEST_F(Joint9Test, WeakConcreteDividesBySixteenSeven) {
    Joint j;
    j.ICS = 30;
    auto r = run(j);
    EXPECT_TRUE(sheetHas(r, R"($\lambda_v=\rho_vf_{yv}/f_c=0.01185\times360./16.7=0.26$\\[9pt])"));
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s=100mm, λv=0.26; ρv=1.19%");
}

// Hoop grades: 235 -> 210, 300 -> 270, 335 -> 300, 400 and above -> 360.
TEST_F(Joint9Test, HoopStrengthByGrade) {
    struct Case { int32_t jss; const char* fyv; };
    for (const Case k : {Case{235, " 210."}, Case{300, " 270."}, Case{335, " 300."}, Case{400, " 360."},
                         Case{500, " 360."}, Case{600, " 360."}}) {
        reopen();
        Joint j;
        j.JSS = k.jss;
        auto r = run(j);
        EXPECT_EQ(r.brief[1], std::string(" 矩形b×h= 600× 600; Bb= 300; Hb= 700; C40; Fc= 19.1; Fyv=") + k.fyv +
                                  ";1级构造")
            << k.jss;
    }
}

// A hoop grade without a strength (250 is none of the codes) is refused
// before any line (f_yv had printed "NaN" in the input line, the section
// been checked and the run ended without hoops and IERR 0), as is a beam bar
// code the tables lack.
TEST_F(Joint9Test, SteelGradeWithoutStrengthIsRefused) {
    struct Case { int32_t jss, iss; const char* line; };
    const Case cases[] = {
        {250, 400, "箍筋强度等级=250超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNJPJ9未计算"},
        {400, 450, "梁纵筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNJPJ9未计算"},
    };
    for (const Case& k : cases) {
        reopen();
        IERR = 0;
        Joint j;
        j.JSS = k.jss;
        j.ISS = k.iss;
        auto r = run(j);
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + k.line});
        EXPECT_EQ(r.field1025, k.line);
        EXPECT_EQ(r.field1026, "");
        EXPECT_EQ(r.field1028, "");
        EXPECT_EQ(IERR, 1);
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        EXPECT_FALSE(isOpen(8));
    }
}

// Every argument of ZUNJPJ9 on both sides of its range: refused before any
// line, with its line on both reports and in field 1025, IERR 1 and no
// earlier hoops beside it; or worked. A column of 61 mm is within (its core
// is there); IB 0 marks a circular column; C15 and C80 are the table's ends
// (C80's beta_c, 0.7999, had been refused by RNDPJR9).
TEST_F(Joint9Test, ArgumentsOnBothSidesOfTheirRanges) {
    struct Case { const char* what; std::function<void(Joint&)> set; const char* line; };
    const std::vector<Case> cases = {
        {"IB 60", [](Joint& j) { j.IB = 60; }, "柱截面宽度bc=60超出适用范围(应大于60(圆柱填0)), ZUNJPJ9未计算"},
        {"IB 61", [](Joint& j) { j.IB = 61; }, nullptr},
        {"IB 0", [](Joint& j) { j.IB = 0; }, nullptr},
        {"IH 60", [](Joint& j) { j.IH = 60; }, "柱截面高度hc=60超出适用范围(应大于60), ZUNJPJ9未计算"},
        {"Bb 0", [](Joint& j) { j.Bb = 0; }, "梁宽bb=0超出适用范围(应大于0), ZUNJPJ9未计算"},
        {"Hb 0", [](Joint& j) { j.Hb = 0; }, "梁高hb=0超出适用范围(应大于0), ZUNJPJ9未计算"},
        {"ICS 14", [](Joint& j) { j.ICS = 14; }, "混凝土强度等级C=14超出适用范围(应在15至80之间), ZUNJPJ9未计算"},
        {"ICS 15", [](Joint& j) { j.ICS = 15; j.AS = 491.0f; j.ASBAR = 0.0f; }, nullptr},
        {"ICS 80", [](Joint& j) { j.ICS = 80; }, nullptr},
        {"ICS 81", [](Joint& j) { j.ICS = 81; }, "混凝土强度等级C=81超出适用范围(应在15至80之间), ZUNJPJ9未计算"},
        {"IDG 18", [](Joint& j) { j.IDG = 18; },
         "箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), ZUNJPJ9未计算"},
        {"IA -1", [](Joint& j) { j.IA = -1; }, "梁纵筋合力点至边缘as=-1超出适用范围(不应小于0), ZUNJPJ9未计算"},
        {"IAB -1", [](Joint& j) { j.IAB = -1; }, "梁纵筋合力点至边缘a's=-1超出适用范围(不应小于0), ZUNJPJ9未计算"},
        {"IA 0", [](Joint& j) { j.IA = 0; }, nullptr},
        {"ETAJ no number", [](Joint& j) { j.ETAJ = std::nanf(""); },
         "约束影响系数ηj=非数值超出适用范围(应为有限的数), ZUNJPJ9未计算"},
        {"HC -1", [](Joint& j) { j.HC = -1.0f; }, "柱反弯点间距离Hc=-1超出适用范围(不应小于0), ZUNJPJ9未计算"},
        {"HC 0", [](Joint& j) { j.HC = 0.0f; }, nullptr},
        {"AS 0", [](Joint& j) { j.AS = 0.0f; }, "梁端钢筋As=0超出适用范围(应大于0), ZUNJPJ9未计算"},
        {"ASBAR -1", [](Joint& j) { j.ASBAR = -1.0f; }, "梁端钢筋A's=-1超出适用范围(不应小于0), ZUNJPJ9未计算"},
        {"ASBAR 0", [](Joint& j) { j.ASBAR = 0.0f; }, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reopen();
        WDialogPutString(1028, "earlier");
        IERR = 0;
        Joint j;
        k.set(j);
        auto r = run(j);
        expectArgumentCase(k.line, r, "ZUNJPJ9");
        EXPECT_EQ(IERR, k.line ? 1 : 0);
        EXPECT_FALSE(isOpen(8));
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        if (!k.line) continue;
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + k.line});
        EXPECT_EQ(r.field1025, k.line);
        EXPECT_EQ(r.field1028, "");
    }
}

// Hoop sets by the column width: 3 legs (a hoop with a diamond tie, 1.707 x
// the two-leg area) up to 410 and beyond 1610 mm. b_c = 1700 with b_b = 300:
// b_j = 300 + 300 = 600; b_b < b_c/2 takes eta_j = 1.0 (GB50010-2010 11.6.3),
// R_c = 0.9 x 1.0 x 1.71 x 600 x 600 = 554040 N, R_s = 0.85 x 1420582 -
// 554040 = 653455 N; A_sv = 1.707 x 157 = 268.0,
// s = 620 x 360 x 268.0 / 653455 = 91.5 -> 91.
TEST_F(Joint9Test, WideColumnTakesTheFirstRowOfTheLegTable) {
    Joint j;
    j.IB = 1700;
    auto r = run(j);
    EXPECT_TRUE(hasLine(r.brief, " 3肢,箍筋截面积Asv=  268.0mm^2; Hbo= 660.0mm; 箍筋间距s=  91mm"));
}

// Concrete alone carries 0.85 V_j (A_s = 982, A's = 491: V_j = 710.3 kN,
// 0.85 V_j = 603.7 kN < 831.1 kN): detailing spacing 100, no spacing lines.
TEST_F(Joint9Test, ConcreteAloneGivesTheDetailingSpacing) {
    Joint j;
    j.AS = 982.0f;
    j.ASBAR = 491.0f;
    auto r = run(j);
    EXPECT_TRUE(sheetHas(r, R"(混凝土抗力足够，按构造取柱加密区箍距\\[9pt])"));
    EXPECT_EQ(lineStarting(r.brief, " Vj="), "");
    EXPECT_EQ(lineStarting(r.brief, " 4肢,"), "");
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s=100mm, λv=0.22; ρv=1.19%");
}

// The 6.5 mm bar is thinner than the 10 mm that table 11.4.12-2 asks of a
// first-grade joint core (GB50010-2010 11.6.8): the input line keeps what was
// given, both reports say the bar is raised, and the design is the worked
// joint's with phi 10 (it took phi 6.5 at 78 mm before, without a word).
TEST_F(Joint9Test, BarThinnerThanTheTableIsRaised) {
    Joint j;
    j.IDG = 7;
    auto r = run(j);
    EXPECT_TRUE(sheetHas(r, R"(混凝土C40,\ 箍筋400MPa,\ 箍筋直径=6.5mm,\ $H_c=   3.60m$\\[9pt])"));
    EXPECT_TRUE(hasLine(r.brief, " 箍筋直径6.5mm小于规范表11.4.12-2一级抗震的最小直径10mm,取d=10mm"));
    EXPECT_TRUE(sheetHas(r, R"(箍筋直径6.5mm小于规范表11.4.12-2一级抗震的最小直径10mm,\ 取$d=10mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(r.brief, " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s= 186mm"));
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s=100mm, λv=0.22; ρv=1.19%");
}

// The section limit carries beta_c (GB50010-2010 11.6.3). C60: beta_c =
// 1 - 10 x 0.00667 = 0.9333; 0.3 x 1.5 x 0.9333 x 27.5 x 600 x 600 / 0.85 =
// 4891.59 kN, where beta_c = 1 would allow 5241.18 kN; at eta_j 1.25,
// 4076.33 kN. Both reports print beta_c with the places the limit is redone
// from: 0.93 gave 4871.13 and 4061.91.
TEST_F(Joint9Test, HighStrengthConcreteLowersTheSectionLimit) {
    struct Case { float etaj; const char* sheet; const char* brief; const char* field; };
    const Case cases[] = {
        {1.5f, R"($=0.3\times1.50\times0.9333\times27.5\times 600.0\times 600.0/0.85=     4891.59kN$\\[9pt])",
         " Bj=    600.mm; Hj=    600.mm; Fc=27.50MPa; βc=0.9333; 0.3×ηj×βc×Fc×Bj×Hj/0.85=          4891.6kN",
         "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4892.kN"},
        {1.25f, R"($=0.3\times1.25\times0.9333\times27.5\times 600.0\times 600.0/0.85=     4076.33kN$\\[9pt])",
         " Bj=    600.mm; Hj=    600.mm; Fc=27.50MPa; βc=0.9333; 0.3×ηj×βc×Fc×Bj×Hj/0.85=          4076.3kN",
         "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4076.kN"},
    };
    for (const Case& k : cases) {
        reopen();
        Joint j;
        j.ICS = 60;
        j.ETAJ = k.etaj;
        auto r = run(j);
        EXPECT_TRUE(sheetHas(r, k.sheet)) << k.etaj;
        EXPECT_TRUE(hasLine(r.brief, k.brief)) << k.etaj;
        EXPECT_EQ(r.field1026, k.field);
    }
}

// C55 in a top-floor end joint: beta_c = 0.96665,
// A_lim = 0.35 x 0.96665 x 25.3 x 300 x 660 / 360 = 4707.8 mm2.
TEST_F(Joint9Test, TopFloorLimitUsesBetaC) {
    Joint j;
    j.ICS = 55;
    j.HC = 0.0f;
    j.KBEAM = 1;
    j.AS = 5000.0f;
    auto r = run(j);
    EXPECT_EQ(lineStarting(r.brief, " 顶层端节点As"), " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=   4707.8");
}

// Inputs that give no design: a negative side count names neither case, an
// inflection-point distance not beyond h_b (0.5 m) or not beyond h_b plus the
// lever arm (1.2 m: 1200 - 700 = 500 <= 620) turns the joint shear to nothing
// or below. The message stands in both reports and the fields; nothing else.
TEST_F(Joint9Test, UnusableInputsAreReportedNotComputed) {
    struct Case { int32_t kbeam; float hc; };
    for (const Case k : {Case{-1, 3.6f}, Case{0, 0.5f}, Case{0, 1.2f}, Case{1, 0.7f}}) {
        reopen();
        IERR = 0;
        Joint j;
        j.KBEAM = k.kbeam;
        j.HC = k.hc;
        auto r = run(j);
        EXPECT_EQ(r.brief, std::vector<std::string>{"输入数据有误，或超出软件能力！"}) << k.kbeam << " " << k.hc;
        EXPECT_EQ(r.field1025, "输入数据有误，或超出软件能力！");
        EXPECT_EQ(r.field1026, "输入数据有误，或超出软件能力！");
        EXPECT_EQ(r.field1028, "输入数据有误，或超出软件能力！");
        EXPECT_EQ(IERR, 1);
        const auto ls = sheetLines(r);
        EXPECT_TRUE(hasLine(ls, R"(输入数据有误，或超出软件能力！\\[9pt])"));
        EXPECT_EQ(ls.back(), R"(\end{document})");
        EXPECT_FALSE(isOpen(8));
    }
    // 1.4 m leaves 700 > 620: computed.
    reopen();
    Joint j;
    j.HC = 1.4f;
    EXPECT_NE(lineStarting(run(j).brief, " (1.0-"), "");
}

// A beam whose bars leave no lever arm between them (h_b - a_s - a's = 0 or
// below) has no capacity to take the joint shear from: V_j = 1.15 sum M /
// 0 came out infinite (or negative) as the result of a top-floor joint.
// 700 - 300 - 400 = 0 and 700 - 400 - 400 = -100 are refused as unusable.
TEST_F(Joint9Test, BeamWithoutLeverArmIsUnusable) {
    for (const int32_t ia : {300, 400}) {
        SCOPED_TRACE(ia);
        reopen();
        IERR = 0;
        Joint j;
        j.HC = 0.0f;
        j.IA = ia;
        j.IAB = 400;
        auto r = run(j);
        EXPECT_EQ(r.brief, std::vector<std::string>{"输入数据有误，或超出软件能力！"});
        EXPECT_EQ(r.field1025, "输入数据有误，或超出软件能力！");
        EXPECT_EQ(IERR, 1);
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
    }
}

// Two covers, a_s and a's, each way round: every lever of GB50010-2010 11.6.2
// is h_b - a_s - a's (h_b0 - a's for the left beam's A_s, h'_b0 - a_s for
// the right beam's A's in tension), and V_j's factor takes the same. On the
// worked joint (h_b 700, f_yk 400, A_s 1964, A's 982, H_c 3.6 m, gamma_RE
// 0.75), with a_s + a's = 100 either way: the lever 600, M^l = 400 x 1964 x
// 600 / 0.75 = 628.48 kN.m, M^r = 314.24, sum 942.72; with a_s = a's = 40 the
// lever is 620 and the sum 974.14.
TEST_F(Joint9Test, EachLeverTakesBothCoversEitherWayRound) {
    struct Case {
        int32_t ia, iab;
        double lever, sum;   // mm, kN.m
    };
    for (const Case& c : {Case{40, 60, 600.0, 942.72}, Case{60, 40, 600.0, 942.72}, Case{40, 40, 620.0, 974.144},
                          Case{35, 90, 575.0, 903.44}, Case{90, 35, 575.0, 903.44}}) {
        SCOPED_TRACE(testing::Message() << "a_s " << c.ia << ", a's " << c.iab);
        reopen();
        Joint j;
        j.IA = c.ia;
        j.IAB = c.iab;
        const LibraryResult r = run(j);
        EXPECT_EQ(numbersAfter(lineStarting(r.brief, " Fyk="), "Hb0-a\"s=").at(0), c.lever);
        const std::vector<double> sum = numbersAfter(lineStarting(r.brief, " 左、右梁弯矩和ΣMbua="), "ΣMbua=");
        ASSERT_FALSE(sum.empty());
        EXPECT_NEAR(sum[0], c.sum, 0.05);
        const auto ls = body(r);
        // I4 and I3, as the lines print the depth and the cover.
        const auto arm = [](int32_t depth, int32_t cover) {
            std::string d = std::to_string(depth), a = std::to_string(cover);
            return "(" + std::string(4 - d.size(), ' ') + d + "-" + std::string(3 - a.size(), ' ') + a + ")";
        };
        const std::string left =
            R"x($M^l_{bua}=f_{yk}A_s(h_{b0}-a"_s)/\gamma_{RE}=400.\times 1964.0\times)x" + arm(700 - c.ia, c.iab);
        const std::string right =
            R"x($M^r_{bua}=f_{yk}A"_s(h"_{b0}-a_s)/\gamma_{RE}=400.\times  982.0\times)x" + arm(700 - c.iab, c.ia);
        EXPECT_FALSE(lineStarting(ls, left).empty()) << left;
        EXPECT_FALSE(lineStarting(ls, right).empty()) << right;
    }
}

class Rndpjr9Test : public LibraryTest {
protected:
    struct Core {
        int32_t IAB = 40, IDG = 10, IE = 0;
        REAL FC = 19.1f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f, VJ = 1420581.5f, Bb = 300.0f, BCOL = 600.0f,
             HCOL = 600.0f, ETAJ = 1.5f;
    };
    LibraryResult run(const Core& k) {
        return runBody([&] {
            RNDPJR9(k.IAB, k.IDG, 0, IS, k.FC, k.FT, k.FYV, k.HB0, k.VJ, k.Bb, k.BCOL, k.HCOL, k.IE, k.ETAJ, IERR);
        });
    }
    int32_t IS = -5, IERR = -5;
};

// The spacing is sized with the lever arm h_b0 - a's of the resistance.
// a's = 70 (h_b0 - a's = 590), V_j = 2400 kN, R_c = 831.06 kN:
//   R_s = 0.85 x 2400 - 831.06 = 1208.94 kN
//   s = 590 x 360 x 314 / 1208940 = 55.2 -> 55; R_vs = 590 x 314/55 x 360 / 0.85 = 1426.6 kN
//   R_v = 977.7 + 1426.6 = 2404.3 kN >= 2400: no shortfall line.
// Sized with a fixed 40 mm (620) it would be 57 mm, giving only 2354.3 kN.
// rho_v = 1.1851 / 55 = 2.155 %, lambda_v = 0.021547 x 360 / 19.1 = 0.41.
TEST_F(Rndpjr9Test, SpacingGivesTheResistanceItWasChosenFor) {
    Core k;
    k.IAB = 70;
    k.VJ = 2400000.0f;
    k.FT = 1.7099999f;
    auto r = run(k);
    EXPECT_EQ(IS, 55);
    EXPECT_TRUE(hasLine(r.brief, " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s=  55mm"));
    EXPECT_TRUE(hasLine(r.brief, " Asvj/s=    5.709 实配箍筋承载力Rvs=         1426.6kN; 总抗力Rv=         2404.3kN"));
    EXPECT_EQ(lineStarting(r.brief, " FyvAsv/s="), "");
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s=55mm, λv=0.41; ρv=2.15%");
}

// A spacing that truncates to nothing becomes 1 mm with its request, at once:
// column 2000 x 2000 with a beam 1000 wide (b_j = b_c), C80 (f_c 35.9,
// f_t 2.22), hoops HPB 10 mm (f_yv 210), V_j = 75000 kN:
//   limit 0.3 x 1.5 x 35.9 x 2000 x 2000 / 0.85 = 76024 kN: passes
//   R_c = 0.9 x 1.5 x 2.22 x 2000 x 2000 = 11988 kN; R_s = 63750 - 11988 = 51762 kN
//   b_c > 1610: 3 legs, A_sv = 1.707 x 157 = 268.0; s = 620 x 210 x 268.0 / 51762e3 = 0.67 -> 0 -> 1
// The resistance then falls short, and the brief report says so.
TEST_F(Rndpjr9Test, SpacingThatTruncatesToNothingBecomesOneMillimetre) {
    Core k;
    k.IDG = 10;
    k.FC = 35.9f;
    k.FT = 2.22f;
    k.FYV = 210.0f;
    k.VJ = 75000000.0f;
    k.Bb = 1000.0f;
    k.BCOL = 2000.0f;
    k.HCOL = 2000.0f;
    auto r = run(k);
    EXPECT_EQ(IS, 1);
    EXPECT_EQ(IERR, 0);
    const auto guard = std::find(r.brief.begin(), r.brief.end(), " 箍直径10 箍间距S<1mm设其=1mm,请增大截面或箍直径");
    ASSERT_NE(guard, r.brief.end());
    ASSERT_NE(guard + 1, r.brief.end());
    EXPECT_EQ(*(guard + 1), " 3肢,箍筋截面积Asv=  268.0mm^2; Hbo= 660.0mm; 箍筋间距s=   1mm");
    EXPECT_NE(lineStarting(r.brief, " FyvAsv/s="), "");
    // A_sv f_yv / s = 1.707 x 157 x 210 / 1 = 56279.79 N/mm, two legs 157 mm2.
    EXPECT_EQ(lineStarting(r.brief, " FyvAsv/s="), " FyvAsv/s= 56279.79; Asv=  157.000mm^2; s=    1mm");
    EXPECT_EQ(r.field1028.compare(0, std::string("3肢,d=10mm,s=1mm,").size(), "3肢,d=10mm,s=1mm,"), 0) << r.field1028;
    EXPECT_EQ(r.sheet.find("Infinity"), std::string::npos);
}

// An eccentric beam whose own width and half the column depth is the
// narrower: b_b = 100, e_0 = 50 on 600 x 600. First
//   0.5 x 100 + 0.5 x 600 + 0.25 x 600 - 50 = 450 < 600,
// then b_b + 0.5 h_c = 100 + 300 = 400 < 450; e_0 = 50 is within b_c / 4 = 150.
// Off the centre line and narrower than b_c/2, the joint takes eta_j 1.0
// whatever is given (GB50010-2010 11.6.3; 1.5 gave 2426.82 kN):
//   limit 0.3 x 1.0 x 19.1 x 400 x 600 / 0.85 = 1617.88 kN
//   R_c = 0.9 x 1.0 x 1.71 x 400 x 600 = 369360 N
TEST_F(Rndpjr9Test, EccentricBeamNarrowerThanHalfTheColumnDepth) {
    Core k;
    k.Bb = 100.0f;
    k.IE = 50;
    auto r = run(k);
    ASSERT_GE(r.brief.size(), 6u);
    const std::vector<std::string> head(r.brief.begin(), r.brief.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{
                        " ηj= 1.50 Bc=     600.mm; Hc=     600.mm; e0=    50mm",
                        " 梁柱中心线偏心、bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)",
                        " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=     450. mm",
                        " 节点有效宽Bj=0.5×Bb+0.5×Hc=     400. mm",
                        " Bj=    400.mm; Hj=    600.mm; Fc=19.10MPa; 0.3×ηj×Fc×Bj×Hj/0.85=          1617.9kN",
                        " Ft= 1.71MPa; 0.9×ηj×Bj×Hj×Ft=      369360.0 RVJc=         369.4kN",
                    }));
    EXPECT_EQ(lineStarting(r.brief, " 节点梁柱中心线偏心距"), "");
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"($=0.3\times1.00\times1.00\times19.1\times 400.0\times 600.0/0.85=     1617.88kN$\\[9pt])"));
}

// A diameter code without a two-leg area is refused before any line (the
// section had been checked and the run ended without hoops, IERR 0); the
// refusal stands in field 1026, RNDPJR9's verdict field.
TEST_F(Rndpjr9Test, BarCodeWithoutAreaIsRefused) {
    WDialogPutString(1028, "earlier");
    Core k;
    k.IDG = 18;
    auto r = run(k);
    const char* line = "箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RNDPJR9未计算";
    EXPECT_EQ(IS, 0);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + line});
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"(箍筋直径$=18$超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中),\ RNDPJR9未计算\\[9pt])"));
    EXPECT_EQ(r.field1026, line);
    EXPECT_EQ(r.field1028, "");
}

// RNDPJR9's arguments on both sides of their ranges: refused before any
// line, the line on both reports and in field 1026, IS 0 and IERR 1; or
// worked. The core is within 30 mm covers; beta_c reaches C80's 0.7999.
TEST_F(Rndpjr9Test, ArgumentsOnBothSidesOfTheirRanges) {
    struct Case { const char* what; std::function<void(Core&, REAL&)> set; const char* line; };
    const std::vector<Case> cases = {
        {"BCOL 60", [](Core& k, REAL&) { k.BCOL = 60.0f; },
         "柱截面宽度bc=60超出适用范围(应大于60, 核心为(bc-60)(hc-60)), RNDPJR9未计算"},
        {"BCOL 61", [](Core& k, REAL&) { k.BCOL = 61.0f; k.VJ = 100000.0f; }, nullptr},
        {"HCOL no number", [](Core& k, REAL&) { k.HCOL = std::nanf(""); },
         "柱截面高度hc=非数值超出适用范围(应为有限的数), RNDPJR9未计算"},
        {"IAB -1", [](Core& k, REAL&) { k.IAB = -1; }, "梁纵筋合力点至边缘a's=-1超出适用范围(不应小于0), RNDPJR9未计算"},
        {"IAB 0", [](Core& k, REAL&) { k.IAB = 0; }, nullptr},
        {"HB0 at a's", [](Core& k, REAL&) { k.HB0 = 40.0f; }, "梁有效高度hb0=40超出适用范围(应大于a's=40), RNDPJR9未计算"},
        {"FYV below 210", [](Core& k, REAL&) { k.FYV = std::nextafter(210.0f, 0.0f); },
         "箍筋抗拉强度fyv=209.99998超出适用范围(应在210至360之间), RNDPJR9未计算"},
        {"FYV 210", [](Core& k, REAL&) { k.FYV = 210.0f; }, nullptr},
        {"BETAC below C80's", [](Core&, REAL& b) { b = std::nextafter(0.7999f, 0.0f); },
         "混凝土强度影响系数βc=0.79989994超出适用范围(应在0.7999至1之间), RNDPJR9未计算"},
        {"BETAC of C80", [](Core&, REAL& b) { b = concreteBetaC(80.0f); }, nullptr},
        {"VJ infinite", [](Core& k, REAL&) { k.VJ = INFINITY; },
         "节点剪力Vj=无穷大超出适用范围(应为有限的数), RNDPJR9未计算"},
        {"Bb 0", [](Core& k, REAL&) { k.Bb = 0.0f; }, "梁宽bb=0超出适用范围(应大于0), RNDPJR9未计算"},
        {"ETAJ no number", [](Core& k, REAL&) { k.ETAJ = std::nanf(""); },
         "约束影响系数ηj=非数值超出适用范围(应为有限的数), RNDPJR9未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        WDialogPutString(1028, "earlier");
        Core k;
        REAL betac = 1.0f;
        c.set(k, betac);
        IS = -5;
        auto r = runBody([&] {
            RNDPJR9(k.IAB, k.IDG, 0, IS, k.FC, k.FT, k.FYV, k.HB0, k.VJ, k.Bb, k.BCOL, k.HCOL, k.IE, k.ETAJ, IERR,
                    betac);
        });
        expectArgumentCase(c.line, r, "RNDPJR9");
        if (!c.line) {
            EXPECT_GT(IS, 0);
            continue;
        }
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.line});
        EXPECT_EQ(r.field1026, c.line);
        EXPECT_EQ(r.field1028, "");
        EXPECT_EQ(IS, 0);
        EXPECT_EQ(IERR, 1);
    }
}

}  // namespace
}  // namespace woj::test
