// Joint cores of rectangular columns in frames of seismic grades 2 and 3
// (GB50010-2010 11.6.3, 11.6.4): the concrete share with the axial force of
// the column above, the hoops and their volumetric ratio. A body-line
// routine: the harness frames its lines.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "members/joint.h"
#include "tests/members/wallsupport.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// Column 600 x 600, beam 300 wide with h_b0 = 660 and a's = 40, C40 (f_c
// 19.1, f_t 1.71 held as 1.7099999), hoops phi 10 of f_yv 360, eta_j 1.5,
// N = 3000 kN compression (positive), V_j = 1800 kN, grade 2.
struct Core {
    int32_t IAB = 40, IDG = 10, KGRADE = 2, IE = 0;
    REAL AC = 360000.0f, BETAC = 1.0f, FC = 19.1f, N = 3000000.0f, FT = 1.7099999f, FYV = 360.0f,
         HB0 = 660.0f, VJ = 1800000.0f, Bb = 300.0f, BCOL = 600.0f, HCOL = 600.0f, ETAJ = 1.5f;
};

class JointGrade23Test : public MemberSheetTest {
protected:
    LibraryResult run(const Core& k) {
        return runBody([&] {
            RNDPJR(k.IAB, k.IDG, k.KGRADE, IS, k.AC, k.BETAC, k.FC, k.N, k.FT, k.FYV, k.HB0, k.VJ, k.Bb, k.BCOL,
                   k.HCOL, k.IE, k.ETAJ, IERR);
        });
    }
    // The lines the routine wrote on the sheet, without the harness's frame.
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto first = std::find(ls.begin(), ls.end(), R"(三、示意图\\)");
        return {first + 1, ls.end() - 1};
    }
    int32_t IS = -5, IERR = -5;
};

// Worked by hand:
//   n_c = 3000e3 / (19.1 x 360000) = 0.436; N = 3000 kN under 0.5 x 19.1 x 360000 = 3438 kN
//   b_b = 300 >= 600 / 2: b_j = 600; limit 0.3 x 1.5 x 1.0 x 19.1 x 600 x 600 / 0.85 = 3640.24 kN
//   1.1 x 1.5 x 600 x 600 x 1.71 = 1015740 N; 0.05 x 1.5 x 3000e3 x 600 / 600 = 225000 N
//   R_c = 1240740 N; 0.85 V_j = 1530000 N; R_s = 289260 N
//   required A_svj/s = 289260 / (360 x 620) = 1.296 mm2/mm
//   4 legs, A_sv = 314: s = 620 x 360 x 314 / 289260 = 242.3 -> 242 (sheet: 4 x 78.5 / 1.296 = 242.3)
//   above the detailing 100 of grade 2: s = 100
//   R_vs = 620 x 3.14 x 360 / 0.85 = 824.5 kN; R_v = 1240.74 / 0.85 + 824.5 = 2284.2 kN
//   GB50010-2010 11.6.8, grade 2: A_s1 sum l / A_cor = 1.185 mm (legs along their centre
//   lines, the cover to the hoops' inner face: b' = h' = 600 - 2 x 30 + 10 = 550, sum l = 4400); lambda_v >= 0.10:
//   s <= 1.185 x 360 / (0.10 x 19.1) = 223.4; rho_v >= 0.5 %: s <= 237.0; the 100 governs
//   rho_v = 4400 x 78.54 / (291600 x 100) = 0.011851, lambda_v = 0.2234
TEST_F(JointGrade23Test, WorkedJointEveryLine) {
    auto r = run(Core{});
    const std::vector<std::string> brief = {
        " 抗震等级=2; Bb,Bj,Hj=    300.0    600.0    600.0mm; ec=    0 mm",
        " ηj= 1.50 Bc=     600.mm; Hc=     600.mm; e0=     0.mm",
        // GB50010-2010 11.6.3: what eta_j 1.5 needs that the routine cannot see
        " ηj=1.50的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认；9度设防时宜取1.25",
        " 上柱轴压力N=    3000.0kN",
        " Bj=    600.mm; Hj=    600.mm; Fc=19.10MPa; 0.3×ηj×Fc×Bj×Hj/0.85=          3640.2kN",
        " Ft= 1.71 1.1×Bj×Hj×Ft=     1015740.0; 0.05×ηj×N×Bj/BC=    225000.0 RVJc=     1240740.0",
        " Vj=         1800.0kN; RVJc=         1240.7kN; RS=(0.85*Vje-RVjc)=          289.3kN",
        " Asvj/s=(γRE×Vj-1.1ηj×Ft×bj×hj-0.05ηj×N×bJ/b)/[Fyv×(h_b0-a\"s)]",
        "       =    1.296mm^2/mm",
        " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s= 242mm",
        " 节点核心区箍筋(规范11.6.8,表11.4.12-2)二级抗震: d≥ 8mm; s≤100mm; λv≥0.10; ρv≥0.50%",
        " As1Σl/Acor=  1.185mm; 按λv s≤  223.4mm; 按ρv s≤  237.0mm; 按抗剪s≤ 242mm",
        " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制",
        " 实配RS=Rvs=    824.5kN; 总抗力Rv=   2284.2kN",
        " Ac,N,ZYB,RVC,RVS,RVMIN 0.360E+06 0.300E+07 0.436 0.124E+07  0.825E+06  0.228E+07",
        " Bc=   600.mm; Hc=   600.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  540.0  540.0mm",
        " Σl=    4400.mm",
        " dg=10mm;As1=   78.5mm^2;CL=    4400.mm;Acor=  291600.mm^2;s=  100.0mm",
        " ρv=As1×Σl/(Acor×s)=  0.01185",
        " dg=10mm;s=100;Bc,Hc=    600.    600.mm;RSV=  1.18510;Fyv=  360.;Fc=19.10MPa",
        " d10mm; s 100mm; λv= 0.22 ρv=1.19%,Vjmax=  1800.00kN",
    };
    EXPECT_EQ(r.brief, brief);
    const std::vector<std::string> sheet = {
        R"($\eta_j=1.50$的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认；9度设防时宜取1.25\\[9pt])",
        R"($b_b\ge b_c/2,\ b_j=b_c= 600.0mm$\\[9pt])",
        R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])",
        R"($=0.3\times1.50\times1.00\times19.1\times 600.0\times 600.0/0.85=     3640.24kN$\\[9pt])",
        R"(上柱轴压力$N=    3000.0kN$\\[9pt])",
        R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])",
        R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[1.1\eta_jf_tb_jh_j+0.05\eta_jN\frac{b_J}{b}+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])",
        R"(即\\[9pt])",
        R"($\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-1.1\eta_jf_tb_jh_j-0.05\eta_jN\frac{b_J}{b}}{f_{yv}(h_{b0}-a"_s)}$\\[9pt])",
        R"(\indent$=\frac{0.85\times 1800000.-1.1\times1.5\times1.71\times 600.\times 600.-0.05\times1.5\times 3000000.\times\frac{ 600.}{ 600.}}{360.\times( 660.- 40)}$\\[9pt])",
        R"(\indent$=\frac{ 1530000.- 1015740.-  225000.}{360.\times 620.}$\\[9pt])",
        R"(\indent$=    1.296mm^2/mm$\\[9pt])",
        R"($s=\frac{nA_{sv1}}{    1.296}=\frac{4\times 78.5}{    1.296}= 242.3mm$\\[9pt])",
        R"(其比构造要求的箍筋间距大，按构造要求的要求取s=100mm\\[9pt])",
        R"(节点核心区箍筋(规范11.6.8、表11.4.12-2),\ 二级抗震:\ $d\geq 8mm,\ s\leq100mm,\ \lambda_v\geq0.10,\ \rho_v\geq0.50\%$\\[9pt])",
        R"($\frac{A_{s1}\sum l}{A_{cor}}=  1.185mm$;\ 按$\lambda_v$:\ $s\leq\frac{  1.185\times360.}{0.10\times19.1}=  223.4mm$;\ 按$\rho_v$:\ $s\leq\frac{  1.185}{0.0050}=  237.0mm$\\[9pt])",
        R"(按抗剪计算$s\leq 242mm$,\ 构造$s\leq100mm$及8倍柱纵筋直径(后者未校核);\ 取$s= 100mm$,\ 由构造最大间距控制\\[9pt])",
        R"($b_{cor}=   540.mm;\ h_{cor}=   540.mm;\ A_{cor}=     291600.mm^2$\\[9pt])",
        R"(箍筋按中心线计长:\ $b'=   550.mm,\ h'=   550.mm$(短边、长边各减$2c-d=2\times 30.-10.0= 50.0mm$)\\[9pt])",
        R"($\sum l=2(b'+h')+2b'+2h'=2\times(   550.+   550.)+2\times   550.+2\times   550.=    4400.mm$\\[9pt])",
        R"($d_g=10mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{   78.54\times  4400.0}{     291600.\times 100.}=    1.185\%$\\[9pt])",
        R"($\lambda_v=\rho_vf_{yv}/f_c=0.01185\times360./19.1=0.22$\\[9pt])",
    };
    EXPECT_EQ(body(r), sheet);
    EXPECT_EQ(r.field1025, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=3640.kN");
    EXPECT_EQ(r.field1026, "计算需配Asvj/s=1.296mm^2/mm");
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s= 100mm;λv= 0.22;ρv=1.19%");
    EXPECT_EQ(IS, 100);
    EXPECT_EQ(IERR, 0);
    expectTypesets(r, "joint23");
}

// Concrete and axial force carry 0.85 V_j (V_j = 1000 kN: 850 kN < 1240.7 kN):
// the detailing spacing of the grade, 150 for grade 3 and 100 for grade 2.
// The formula's need is negative here (-1.751 mm2/mm), which is no need: the
// reports and field 1026 say that the concrete carries the shear and the
// detailing governs, where "计算需配Asvj/s=-1.751mm" stood.
// Grade 3: R_vs = 620 x 314/150 x 360 / 0.85 = 549.7 kN, rho_v = 0.011851 x 100/150 = 0.0079007.
TEST_F(JointGrade23Test, ConcreteAloneGivesTheGradesSpacing) {
    struct Case { int32_t grade; int32_t s; const char* sheet; const char* brief; };
    const Case cases[] = {
        {3, 150, R"( 4肢箍,\ 三级抗震等级，箍筋间距s=150mm。\\[9pt])",
         "混凝土的抗力＞作用剪力,按构造取柱加密区箍距 4肢箍,三级抗震,s=150mm"},
        {2, 100, R"( 4肢箍,\ 二级抗震等级，箍筋间距s=100mm。\\[9pt])",
         "混凝土的抗力＞作用剪力,按构造取柱加密区箍距 4肢箍,二级抗震,s=100mm"},
    };
    for (const Case& k : cases) {
        reopen();
        Core c;
        c.KGRADE = k.grade;
        c.VJ = 1000000.0f;
        auto r = run(c);
        EXPECT_EQ(IS, k.s);
        const auto ls = sheetLines(r);
        // two records: the first ends without a line break of its own
        const auto at =
            std::find(ls.begin(), ls.end(), R"(\indent$\leq0$,\ 混凝土的抗力＞作用剪力,按构造取柱加密区箍距,\ )");
        ASSERT_NE(at, ls.end()) << k.grade;
        EXPECT_EQ(*(at + 1), k.sheet) << k.grade;
        EXPECT_TRUE(hasLine(r.brief, k.brief)) << k.grade;
        EXPECT_EQ(lineStarting(r.brief, " Vj="), "");
        EXPECT_EQ(r.field1026, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
        EXPECT_EQ(r.sheet.find("-1.751"), std::string::npos);
        EXPECT_EQ(lineStarting(r.brief, "       ="), "");
    }
    reopen();
    Core c;
    c.KGRADE = 3;
    c.VJ = 1000000.0f;
    auto r = run(c);
    EXPECT_TRUE(hasLine(r.brief, " 实配RS=Rvs=    549.7kN; 总抗力Rv=   2009.4kN"));
    EXPECT_TRUE(hasLine(r.brief, " ρv=As1×Σl/(Acor×s)=  0.00790"));
}

// Grade 3 with a computed spacing of 180 (V_j = 1917.7 kN: R_s = 389.3 kN,
// s = 620 x 360 x 314 / 389305 = 180.0): the brief report keeps 180, the
// sheet says it is capped, and 150 goes on: rho_v = 1.185 / 150 = 0.79 %,
// lambda_v = 0.0079007 x 360 / 19.1 = 0.149.
TEST_F(JointGrade23Test, SpacingAboveTheDetailingIsCapped) {
    Core c;
    c.KGRADE = 3;
    c.VJ = 1917700.0f;
    auto r = run(c);
    EXPECT_TRUE(hasLine(r.brief, " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s= 180mm"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"(其比构造要求的箍筋间距大，按构造要求的要求取s=150mm\\[9pt])"));
    EXPECT_EQ(IS, 150);
    EXPECT_EQ(r.field1028, "4肢,d=10mm,s= 150mm;λv= 0.15;ρv=0.79%");
}

// N above 0.5 f_c b_c h_c (4000 kN > 3438 kN) counts at the cap, and both
// reports say so: 0.05 x 1.5 x 3438000 = 257850 N; the summary line prints N
// itself.
TEST_F(JointGrade23Test, AxialForceCountsUpToItsCap) {
    Core c;
    c.N = 4000000.0f;
    auto r = run(c);
    EXPECT_TRUE(hasLine(r.brief, " N=    4000.0kN>0.5Fc×Bc×Hc=    3438.0kN,取N=0.5Fc×Bc×Hc"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"($N=    4000.0kN>0.5f_cb_ch_c=    3438.0kN$,\ 取$N=0.5f_cb_ch_c$\\[9pt])"));
    EXPECT_TRUE(hasLine(r.brief, " Ft= 1.71 1.1×Bj×Hj×Ft=     1015740.0; 0.05×ηj×N×Bj/BC=    257850.0 RVJc=     1273590.0"));
    EXPECT_EQ(lineStarting(r.brief, " Ac,N,"), " Ac,N,ZYB,RVC,RVS,RVMIN 0.360E+06 0.400E+07 0.582 0.127E+07  0.825E+06  0.232E+07");
    EXPECT_NE(r.sheet.find(R"(-0.05\times1.5\times 3438000.\times)"), std::string::npos);
}

// Effective width lines, b_c = 600; a beam narrower than b_c/2 or off the
// centre line takes eta_j 1.0 (GB50010-2010 11.6.3), said first:
//   h_c = 700, b_b = 280 < 297, concentric: b_b + h_c/2 = 630 > b_c, so b_j = 600 (both lines)
//   b_b = 200, e_0 = 200 > b_c/4 = 150: 11.6.3 gives no width, the haunch is
//     asked for and the joint is not checked (b_j = 350 was used before)
//   b_b = 100, e_0 = 50: first 450, then b_b + h_c/2 = 400 is smaller
//   b_b = 500, h_c = 800, e_0 = 10: 250 + 300 + 200 - 10 = 740 and 500 + 400 =
//     900 both past b_c: b_j = b_c, now said (it was substituted without a line)
TEST_F(JointGrade23Test, EffectiveWidthLines) {
    struct Case { float bb, hc; int32_t ie; std::vector<std::string> sheet, brief; };
    const std::vector<Case> cases = {
        {280, 700, 0,
         {R"($b_b<b_c/2$，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入1.50)\\[9pt])",
          R"($b_b<b_c/2,\ b_j=b_b+h_c/2= 630.0mm$\\[9pt])", R"($b_c<b_j,\ b_j=b_c= 600.0mm$\\[9pt])"},
         {" bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)"}},
        {200, 600, 200,
         {R"(梁柱中心线偏心、$b_b<b_c/2$，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入1.50)\\[9pt])",
          R"(节点梁柱中心线偏心距   200.mm$>b_c/4= 150.0mm$,\ 应加水平腋；规范11.6.3的$b_j$公式不适用，未验算节点\\[9pt])"},
         {" 梁柱中心线偏心、bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)",
          " 节点梁柱中心线偏心距   200. mm,大于1/4柱宽，应加水平腋；规范11.6.3的bj公式不适用，未验算节点"}},
        {100, 600, 50,
         {R"(梁柱中心线偏心、$b_b<b_c/2$，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入1.50)\\[9pt])",
          R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0= 450.0mm$\\[9pt])",
          R"($b_b+0.5h_c<b_j,\ b_j=b_b+h_c/2= 400.0mm$\\[9pt])"},
         {" 梁柱中心线偏心、bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)",
          " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=     450. mm", " 节点有效宽Bj=0.5×Bb+0.5×Hc=     400. mm"}},
        {500, 800, 10,
         {R"(梁柱中心线偏心，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入1.50)\\[9pt])",
          R"($b_c\leq0.5b_b+0.5b_c+0.25h_c-e_0,\ b_c\leq b_b+h_c/2,\ b_j=b_c= 600.0mm$\\[9pt])"},
         {" 梁柱中心线偏心，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", " 节点有效宽Bj=Bc=     600. mm"}},
    };
    for (const Case& k : cases) {
        reopen();
        Core c;
        c.Bb = k.bb;
        c.HCOL = k.hc;
        c.IE = k.ie;
        c.VJ = 1000000.0f;
        auto r = run(c);
        const auto b = body(r);
        ASSERT_GE(b.size(), k.sheet.size());
        EXPECT_EQ(std::vector<std::string>(b.begin(), b.begin() + k.sheet.size()), k.sheet) << k.bb;
        EXPECT_EQ(std::vector<std::string>(r.brief.begin() + 2, r.brief.begin() + 2 + k.brief.size()), k.brief)
            << k.bb;
    }
}

// beta_c enters the limit: 0.9333 (C60) gives 0.9333 times that of beta_c = 1,
// printed on both reports with the places the limit is redone from (0.93
// gave 3385.41):
// 0.3 x 1.5 x 0.9333 x 19.1 x 600 x 600 / 0.85 = 3397.43 kN
TEST_F(JointGrade23Test, BetaCScalesTheSectionLimit) {
    Core c;
    c.BETAC = 0.9333f;
    auto r = run(c);
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"($=0.3\times1.50\times0.9333\times19.1\times 600.0\times 600.0/0.85=     3397.43kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(r.brief,
                        " Bj=    600.mm; Hj=    600.mm; Fc=19.10MPa; βc=0.9333; 0.3×ηj×βc×Fc×Bj×Hj/0.85=          3397.4kN"));
}

// Section too small (V_j = 4000 kN > 3640.24 kN): the verdict in 1025, blanks
// in 1026 and 1028, IERR = 1, nothing further.
TEST_F(JointGrade23Test, SectionTooSmall) {
    WDialogPutString(1026, "earlier");
    WDialogPutString(1028, "earlier");
    Core c;
    c.VJ = 4000000.0f;
    auto r = run(c);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(IS, -5);
    EXPECT_EQ(r.brief.back(), " 矩形柱上节点,不满足尺寸要求！Vjmax=  4000.00 >     3640.24kN");
    EXPECT_EQ(r.field1025, "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=3640.kN");
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
    EXPECT_EQ(body(r).back(), R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
}

// The spacing and the resistance use the lever arm h_b0 - a's of the
// required ratio. a's = 70 (590 mm), grade 3, V_j = 2400 kN:
//   R_s = 2040000 - 1240740 = 799260 N; r = 799260 / (360 x 590) = 3.763
//   s = 590 x 360 x 314 / 799260 = 83.4 -> 83 (the sheet's 4 x 78.5 / 3.763 = 83.4)
//   R_vs = 590 x 314/83 x 360 / 0.85 = 945.3 kN; R_v = 1459.7 + 945.3 = 2405.0 kN >= 2400
// A fixed 40 mm would give 87 mm and really only 2361.6 kN.
TEST_F(JointGrade23Test, SpacingAndResistanceUseTheLeverArmOfTheInput) {
    Core c;
    c.KGRADE = 3;
    c.IAB = 70;
    c.VJ = 2400000.0f;
    auto r = run(c);
    EXPECT_EQ(IS, 83);
    EXPECT_TRUE(hasLine(sheetLines(r), R"($s=\frac{nA_{sv1}}{    3.763}=\frac{4\times 78.5}{    3.763}=  83.4mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(r.brief, " 实配RS=Rvs=    945.3kN; 总抗力Rv=   2405.0kN"));
    EXPECT_EQ(lineStarting(r.brief, " FyvAsv/s="), "");
}

// A spacing that truncates to nothing becomes 1 mm with its request at once
// (2000 x 2000, b_j = 300 + 1000 = 1300, C80, phi 6 of f_yv 210 in a grade-4
// frame, whose table allows phi 6, N = 0, V_j = 40000 kN:
// R_c = 1.5 x 1.1 x 2.22 x 1300 x 2000 = 9524 kN, R_s = 24476 kN,
// s = 620 x 210 x 97.3 / 24476e3 = 0.52 -> 0 -> 1); the resistance then
// falls short and says so.
TEST_F(JointGrade23Test, SpacingThatTruncatesToNothingBecomesOneMillimetre) {
    Core c;
    c.KGRADE = 4;
    c.IDG = 6;
    c.FC = 35.9f;
    c.FT = 2.22f;
    c.FYV = 210.0f;
    c.N = 0.0f;
    c.AC = 4000000.0f;
    c.VJ = 40000000.0f;
    c.BCOL = 2000.0f;
    c.HCOL = 2000.0f;
    c.Bb = 1000.0f;   // half the column: eta_j 1.5 stands (GB50010-2010 11.6.3)
    auto r = run(c);
    EXPECT_EQ(IS, 1);
    const auto guard = std::find(r.brief.begin(), r.brief.end(), " 箍直径 6 箍间距S<1mm设其=1mm,请增大截面或箍直径");
    ASSERT_NE(guard, r.brief.end());
    EXPECT_EQ(*(guard + 1), " 3肢,箍筋截面积Asv=   97.3mm^2; Hbo= 660.0mm; 箍筋间距s=   1mm");
    EXPECT_NE(lineStarting(r.brief, " FyvAsv/s="), "");
    EXPECT_EQ(r.sheet.find("Infinity"), std::string::npos);
}

// A diameter code without a two-leg area is refused before any line (the
// section had been checked and the run ended without hoops, IERR 0).
TEST_F(JointGrade23Test, BarCodeWithoutAreaIsRefused) {
    Core c;
    c.IDG = 20;
    auto r = run(c);
    const char* line = "箍筋直径=20超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RNDPJR未计算";
    EXPECT_EQ(IS, 0);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + line});
    EXPECT_EQ(r.field1025, line);
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
}

// eta_j 1.25 (beams at least b_c/2 on the centre line: it stands) is
// substituted as 1.25 beside the shares worked with it (it printed 1.3):
//   1.1 x 1.25 x 1.71 x 600 x 600 = 846450 N; 0.05 x 1.25 x 3000e3 = 187500 N
TEST_F(JointGrade23Test, EtaOfTwoPlacesIsSubstitutedAsGiven) {
    Core c;
    c.ETAJ = 1.25f;
    auto r = run(c);
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"(\indent$=\frac{0.85\times 1800000.-1.1\times1.25\times1.71\times 600.\times 600.-0.05\times1.25\times 3000000.\times\frac{ 600.}{ 600.}}{360.\times( 660.- 40)}$\\[9pt])"));
    EXPECT_TRUE(hasLine(ls, R"(\indent$=\frac{ 1530000.-  846450.-  187500.}{360.\times 620.}$\\[9pt])"));
}

// RNDPJR's arguments on both sides of their ranges: refused before any line,
// the line on both reports and in field 1025, IS 0 and IERR 1; or worked.
TEST_F(JointGrade23Test, ArgumentsOnBothSidesOfTheirRanges) {
    struct Case { const char* what; std::function<void(Core&)> set; const char* line; };
    const std::vector<Case> cases = {
        {"AC 0", [](Core& c) { c.AC = 0.0f; }, "柱截面面积Ac=0超出适用范围(应大于0), RNDPJR未计算"},
        {"AC tiny", [](Core& c) { c.AC = 1e-30f; }, nullptr},
        {"HCOL 60", [](Core& c) { c.HCOL = 60.0f; },
         "柱截面高度hc=60超出适用范围(应大于60, 核心为(bc-60)(hc-60)), RNDPJR未计算"},
        {"IDG 0", [](Core& c) { c.IDG = 0; },
         "箍筋直径=0超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), RNDPJR未计算"},
        {"IDG 6", [](Core& c) { c.IDG = 6; }, nullptr},
        {"FC past C80", [](Core& c) { c.FC = 36.0f; }, "混凝土抗压强度fc=36超出适用范围(应在7.2至35.9之间), RNDPJR未计算"},
        {"FT 0", [](Core& c) { c.FT = 0.0f; }, "混凝土抗拉强度ft=0超出适用范围(应在0.91至2.22之间), RNDPJR未计算"},
        {"HB0 at a's", [](Core& c) { c.HB0 = 40.0f; }, "梁有效高度hb0=40超出适用范围(应大于a's=40), RNDPJR未计算"},
        {"HB0 past a's", [](Core& c) { c.HB0 = 41.0f; }, nullptr},
        {"N no number", [](Core& c) { c.N = std::nanf(""); }, "上柱轴力N=非数值超出适用范围(应为有限的数), RNDPJR未计算"},
        {"N in tension", [](Core& c) { c.N = -1.0f; }, nullptr},
        {"KGRADE 0", [](Core& c) { c.KGRADE = 0; }, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reopen();
        WDialogPutString(1026, "earlier");
        WDialogPutString(1028, "earlier");
        Core c;
        c.VJ = 100000.0f;
        k.set(c);
        IS = -5;
        auto r = run(c);
        expectArgumentCase(k.line, r, "RNDPJR");
        if (!k.line) {
            EXPECT_GT(IS, 0);
            EXPECT_EQ(IERR, 0);
            continue;
        }
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + k.line});
        EXPECT_EQ(r.field1025, k.line);
        EXPECT_EQ(r.field1026, "");
        EXPECT_EQ(r.field1028, "");
        EXPECT_EQ(IS, 0);
        EXPECT_EQ(IERR, 1);
    }
}

}  // namespace
}  // namespace woj::test
