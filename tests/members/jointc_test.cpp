// Joint cores on circular columns (GB50010-2010 11.6.5, with the detailing
// of table 11.4.12-2 and the core minima of 11.6.8): the effective area, the
// section check, and hoops by detailing or by the shear formula. A body-line
// routine: the harness frames its lines.
#include <algorithm>

#include "members/joint.h"
#include "tests/members/wallsupport.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// Column D = 600, beam 300 wide (0.5 D exactly) with h_b0 = 660, C40 (f_c
// 19.1, f_t 1.71 held as 1.7099999), f_yv 360, eta_j 1.5, N = 2000 kN,
// V_j = 1500 kN, grade 2, hoops phi 10.
struct Core {
    int32_t ID = 600, IDG = 10, JZSOFGZ = 0, KGRADE = 2;
    REAL BETAC = 1.0f, FC = 19.1f, N = 2000000.0f, FT = 1.7099999f, FYV = 360.0f, HB0 = 660.0f,
         VJ = 1500000.0f, Bb = 300.0f, ETAJ = 1.5f;
};

class JointCircularTest : public MemberSheetTest {
protected:
    LibraryResult run(Core& k) {
        return runBody([&] {
            RNDPJC(k.ID, k.IDG, k.JZSOFGZ, k.KGRADE, k.BETAC, k.FC, k.N, k.FT, k.FYV, k.HB0, k.VJ, k.Bb, k.ETAJ,
                   IERR);
        });
    }
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto first = std::find(ls.begin(), ls.end(), R"(三、示意图\\)");
        return {first + 1, ls.end() - 1};
    }
    static int count(const std::vector<std::string>& ls, const std::string& prefix) {
        return static_cast<int>(std::count_if(ls.begin(), ls.end(), [&](const std::string& l) {
            return l.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    int32_t IERR = -5;
};

// Worked by hand (spacing from the formula):
//   b_b = 0.5 D: A_j = 0.8 x 600^2 = 288000 mm2
//   limit 0.3 x 1.5 x 1.0 x 19.1 x 288000 / 0.85 = 2912.19 kN >= 1500
//   |N| = 2000 kN under 0.5 x 19.1 x 0.7854 x 600^2 = 2700 kN
//   1.5 x 1.5 x 1.71 x 288000 = 1108080 N; 0.05 x 1.5 x 2000e3 x 288000 / 600^2 = 120000 N
//   R_c = 1228080 N < 0.85 x 1500 kN = 1275 kN: hoops from the formula (the
//   shares worked in double from the values as printed: f_t held as
//   1.7099999 had put 1108079.9 beside 1.5 x 1.5 x 1.71 x 288000, and R_vjc
//   1228079.9)
//   4 legs (D in (400, 600]), A_sv = (4 - 2 + 1.57) x 78.5 = 280.245 mm2
//   s' = (660 - 35) x 360 x 280.245 / (1275000 - 1228080) = 1343.9 -> 1344 -> capped at 100
//   A_sv/s = 2.802 at that spacing, where the need is (1275000 - 1228080)/(360 x 625)
//   = 0.2085 (field 1026 printed the 2.802 under the need's label, now the 0.209;
//   the sheet and the brief report show both, each under its name);
//   core D_cor = 540, A_cor = 0.7854 x 540^2 = 229023 (c = 30 to the hoops' inner face)
//   l_c = 3.1416 x (540 + 10) = 1727.88; the square hoop inside the circular one,
//   2 sqrt 2 (540 - sqrt 2 x 10) = 1487.35; sum l = 3215.23, printed as
//   1727.9 + 1487.4 = 3215.3 (3215.2 did not add up) (the square of 0.75 D_cor,
//   3 x 540, does not fit inside the hoop: 3347.9 and rho_v 1.148 % before)
//   rho_v = 3215.23 x 78.54 / (229023 x 100) = 0.011026, lambda_v = 0.011026 x 360 / 19.1 = 0.208
//   GB50010-2010 11.6.8, grade 2: lambda_v >= 0.10 allows s <= 1.1026 x 360 / (0.10 x 19.1) = 207.8,
//   rho_v >= 0.5 % s <= 220.5; the shear 1343 (whole mm down); the detailing 100 governs
TEST_F(JointCircularTest, WorkedJointWithSpacingFromTheFormula) {
    Core k;
    auto r = run(k);
    const std::vector<std::string> brief = {
        // GB50010-2010 11.6.3: what eta_j 1.5 needs that the routine cannot see
        " ηj=1.50的条件(规范11.6.3)：梁柱中心线重合，现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认；9度设防时宜取1.25",
        " 规范11.6.5的Aj适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认",
        " 中间层节点,节点核心区有效截面积Aj=     288000. mm^2",
        " 满足尺寸要求, 0.3ηj×Fc×Aj/0.85=    2912.kN",
        " 上柱轴压力N=    2000.0kN",
        " ηj= 1.5; 混凝土的抗力 1.5ηj×Ft×Aj=   1108080.0",
        " 上柱底压力产生的抗力 0.05ηj×N×Aj/D^2=    120000.0",
        " 混凝土的抗力 ＋ 上柱底压力产生的抗力 Rvjc=   1228080.0",
        " 箍筋直径=10 单肢截面积=  78.5 肢数(包括圆形箍筋)= 4",
        " FYV=   360. ASVJ   78.5 (HB0-35.0)   625.(1.57+JZSOFGZ-2.0) 3.6",
        " HB0=   660. 箍直径10 箍间距   1343.9",
        " 节点核心区箍筋(规范11.6.8,表11.4.12-2)二级抗震: d≥ 8mm; s≤100mm; λv≥0.10; ρv≥0.50%",
        " As1Σl/Acor=  1.103mm; 按λv s≤  207.8mm; 按ρv s≤  220.5mm; 按抗剪s≤1343mm",
        " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制",
        " 需配Asvj/s=(0.85Vj-Vc)/[Fyv(HB0-a\"s)]=  0.209; s=100.mm时实配Asvj/s=  2.802",
        " 4肢,d=10mm;s=100.mm; λv= 0.21;ρv=1.10%,Vjmax=  1500.00kN",
    };
    EXPECT_EQ(r.brief, brief);
    const std::vector<std::string> sheet = {
        R"($\eta_j=1.50$的条件(规范11.6.3)：梁柱中心线重合，现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认；9度设防时宜取1.25\\[9pt])",
        R"(规范11.6.5的$A_j$适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认\\[9pt])",
        R"($b_b\geq0.5D,\ A_j=0.8D^2=     288000.mm^2$\\[9pt])",
        R"($0.3\eta_j\beta_c f_cA_j/\gamma_{RE}=0.3\times1.5\times1.00\times19.1\times     288000./0.85= 2912.19kN$\\[9pt])",
        R"(节点满足尺寸要求！$V_j=  1500.00\leq    2912.19kN$\\[9pt])",
        R"(上柱轴压力$N=    2000.0kN$\\[9pt])",
        R"($\eta_j= 1.5$;\ 混凝土的抗力\\[9pt])",
        R"($1.5\eta_jf_tAj=1.5\times 1.5\times 1.71\times  288000.=   1108080.0N$\\[9pt])",
        R"(上柱底压力产生的抗力\\[9pt])",
        R"($0.05\eta_jNA_j/D^2=0.05\times 1.5\times  2000000.00\times  288000./   600.^2=    120000.0N$\\[9pt])",
        R"(混凝土的抗力＋上柱底压力产生的抗力$R_{vjc}=   1228080.0N$\\[9pt])",
        R"( 箍筋直径=10,\ 单肢截面积=  78.5$mm^2$,\ 肢数(包括圆形箍筋)= 4\\[9pt])",
        R"x($s=\frac{f_{yv}A_{sv}(h_{b0}-a")(1.57+zs-2)}{\gamma_{RE}V_j-V_c}=\frac{ 360.\times     78.5\times( 660.-35.)\times(1.57+ 2)}{0.85\times 1500000.- 1228080.}=    1344.mm$\\[9pt])x",
        R"(节点核心区箍筋(规范11.6.8、表11.4.12-2),\ 二级抗震:\ $d\geq 8mm,\ s\leq100mm,\ \lambda_v\geq0.10,\ \rho_v\geq0.50\%$\\[9pt])",
        R"($\frac{A_{s1}\sum l}{A_{cor}}=  1.103mm$;\ 按$\lambda_v$:\ $s\leq\frac{  1.103\times360.}{0.10\times19.1}=  207.8mm$;\ 按$\rho_v$:\ $s\leq\frac{  1.103}{0.0050}=  220.5mm$\\[9pt])",
        R"(按抗剪计算$s\leq1343mm$,\ 构造$s\leq100mm$及8倍柱纵筋直径(后者未校核);\ 取$s= 100mm$,\ 由构造最大间距控制\\[9pt])",
        R"x(需配$\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-V_c}{f_{yv}(h_{b0}-a"_s)}=\frac{0.85\times 1500000.- 1228080.}{360.\times( 660.-35.)}=  0.209mm^2/mm$,\ 取$s=100.mm$时实配$\frac{A_{svj}}{s}=\frac{(1.57+ 2)\times 78.5}{100.}=  2.802mm^2/mm$\\[9pt])x",
        R"($c$为纵筋保护层厚度(柱表面至箍筋内表面),\ 核心直径$d_{cor}=D-2c=  600.-2\times 30.=  540.mm$,\ 箍筋直径$d=10.0mm$\\[9pt])",
        R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times(  600.-2\times 30.)^2/4=     229023.mm^2$\\[9pt])",
        R"(圆圈箍长度(按箍筋中心线)$l_c=\pi (D-2c+d)=3.1416\times(  600.-2\times 30.+10.0)=  1727.9mm$\\[9pt])",
        R"(内接方形箍(外角贴圆圈箍内表面)长度$l_s=2\sqrt{2}(D-2c-\sqrt{2}d)=2\sqrt{2}\times(  540.-\sqrt{2}\times10.0)=  1487.4mm$\\[9pt])",
        R"($400mm<D\leq 600mm$,\ 圆圈箍加上内接方形箍后的总长度$\sum l=l_c+l_s=  1727.9+  1487.4=  3215.3mm$\\[9pt])",
        R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{  3215.3\times 78.54}{     229023.\times 100.0}=1.103\%$\\[9pt])",
        R"( 4肢,d=10mm;s=100.mm;\ $\lambda_v= 0.21;\rho_v=1.10\%,\ V_{jmax}=  1500.00kN$\\[9pt])",
    };
    EXPECT_EQ(body(r), sheet);
    EXPECT_EQ(r.field1025, "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=2912.kN");
    EXPECT_EQ(r.field1026, "计算需配Asvj/s=0.209mm^2/mm");
    EXPECT_EQ(r.field1028, "4肢,d=10mm;s=100.;λv=0.21;ρv=1.10%");
    EXPECT_EQ(k.JZSOFGZ, 4);
    EXPECT_EQ(IERR, 0);
    expectTypesets(r, "jointc");
}

// Detailing (V_j = 1000 kN: 850 kN <= R_c): grade 2 asks for 8 mm at 100,
// so phi 8 stands for phi 6; sum l = 3.1416 x 548 + 2 sqrt 2 (540 - sqrt 2 x 8)
// = 1721.60 + 1495.35 = 3216.95, rho_v = 3216.95 x 50.27 / (229023 x 100) =
// 0.0070605 (>= 0.005) and lambda_v = 360 x 0.0070605 / 19.1 = 0.133 (>= 0.10).
// That sum l counts the circular hoop and the square hoop inside it, 4 legs,
// and the legs named are those (it named the count passed, raised to 2).
TEST_F(JointCircularTest, DetailedHoopsMeetingTheMinima) {
    Core k;
    k.IDG = 6;
    k.VJ = 1000000.0f;
    auto r = run(k);
    // the raised bar says so now; it was raised without a word
    const std::vector<std::string> tail = {
        " 混凝土 ＋ 上柱底压力产生的抗力＞0.85作用剪力,按构造要求配箍筋",
        " 按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋",
        " 箍筋直径 6mm小于规范表11.4.12-2二级抗震的最小直径 8mm,取d= 8mm",
        " 节点核心区箍筋(规范11.6.8,表11.4.12-2)二级抗震: d≥ 8mm; s≤100mm; λv≥0.10; ρv≥0.50%",
        " As1Σl/Acor=  0.706mm; 按λv s≤  133.1mm; 按ρv s≤  141.2mm",
        " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制",
        " 箍筋直径= 8 单肢截面积=  50.3 肢数(包括圆形箍筋)= 4",
        " 4肢,d= 8mm;s=100.mm; λv= 0.13;ρv=0.71%,Vjmax=  1000.00kN",
    };
    EXPECT_EQ(std::vector<std::string>(r.brief.end() - 8, r.brief.end()), tail);
    EXPECT_TRUE(hasLine(sheetLines(r),
                        R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{360.\times0.00706}{19.1}=  0.133$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"(混凝土的抗力＞作用剪力,按构造要求配箍筋\\[9pt])"));
    EXPECT_EQ(r.field1026, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
    EXPECT_EQ(r.field1028, "4肢,d=8mm;s=100.;λv=0.13;ρv=0.71%");
    EXPECT_EQ(k.JZSOFGZ, 4);
}

// The detailing row by grade (D = 400, where every row meets its minima
// except the 6 mm at 150 ones): diameter and spacing, the larger of the
// input bar and the row's bar. phi 6 at 150 misses lambda_v >= 0.08:
// A_s1 sum l / A_cor = (3.1416 x 346 + 680) x 28.27 / 90792 = 1767.0 x 28.27 /
// 90792 = 0.5503 mm, s <= 0.5503 x 360 / (0.08 x 19.1) = 129.6 -> 129; phi 6.5
// (sum l 1768.6) allows 152.3, and 150 stands.
TEST_F(JointCircularTest, DetailingRowByGrade) {
    struct Case { int32_t grade, idg; const char* bar; const char* spacing; };
    const Case cases[] = {
        {0, 6, " 箍筋直径=10", R"(\times 100.0}=)"}, {1, 6, " 箍筋直径=10", R"(\times 100.0}=)"},
        {2, 6, " 箍筋直径= 8", R"(\times 100.0}=)"}, {2, 12, " 箍筋直径=12", R"(\times 100.0}=)"},
        {3, 6, " 箍筋直径= 8", R"(\times 150.0}=)"}, {4, 6, " 箍筋直径= 6", R"(\times 129.0}=)"},
        {5, 6, " 箍筋直径= 6", R"(\times 129.0}=)"}, {4, 7, " 箍筋直径= 7", R"(\times 150.0}=)"},
    };
    for (const Case& c : cases) {
        reopen();
        Core k;
        k.ID = 400;
        k.Bb = 200.0f;
        k.KGRADE = c.grade;
        k.IDG = c.idg;
        k.VJ = 500000.0f;
        auto r = run(k);
        EXPECT_NE(lineStarting(r.brief, c.bar), "") << c.grade << " " << c.idg;
        const std::string first = lineStarting(sheetLines(r), R"($\rho_v=)");
        EXPECT_NE(first.find(c.spacing), std::string::npos) << c.grade << " " << c.idg << ": " << first;
    }
}

// The minima of GB50010-2010 11.6.8 close the detailing spacing, in whole
// millimetres down. Grade 4 (grade 3's minima: lambda_v >= 0.08, rho_v >= 0.4 %),
// D = 900, b_b = 360 (0.4 D, the narrowest beam 11.6.5 takes), phi 6: the square and the ties, 2 sqrt 2 (840 - sqrt 2 x 6) + 2 x 840
// = 2351.88 + 1680 = 4031.88, count as 4.5 x 840 = 3780 in this band, the smaller:
// sum l = 3.1416 x 846 + 3780 = 2657.79 + 3780 = 6437.79,
// A_s1 sum l / A_cor = 6437.79 x 28.274 / 554178 = 0.32845 mm;
//   C40: lambda_v s <= 0.32845 x 360 / (0.08 x 19.1) = 77.4, rho_v s <= 0.32845 / 0.004 = 82.1:
//        s = 77, lambda_v = 0.32845 / 77 x 360 / 19.1 = 0.0804 (whole millimetres down: a
//        spacing printed rounded up missed the minimum)
//   C30 (the divisor is 16.7): lambda_v s <= 88.5, rho_v s <= 82.1: s = 82, rho_v = 0.4006 %
// The core lines stand once, at the spacing in force, and name the 5 legs of
// the set they count (they named the 2 passed).
TEST_F(JointCircularTest, MinimaCloseTheDetailingSpacing) {
    struct Case {
        float fc, ft;
        const char* rule;
        const char* result;
    };
    const Case cases[] = {
        {19.1f, 1.7099999f, R"(构造$s\leq150mm$及8倍柱纵筋直径(后者未校核);\ 取$s=  77mm$,\ 由最小配箍特征值$\lambda_v$控制\\[9pt])",
         " 5肢,d= 6mm;s= 77.mm; λv= 0.08;ρv=0.43%,Vjmax=  1000.00kN"},
        {14.3f, 1.43f, R"(构造$s\leq150mm$及8倍柱纵筋直径(后者未校核);\ 取$s=  82mm$,\ 由最小体积配箍率$\rho_v$控制\\[9pt])",
         " 5肢,d= 6mm;s= 82.mm; λv= 0.09;ρv=0.40%,Vjmax=  1000.00kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fc);
        reopen();
        Core k;
        k.ID = 900;
        k.Bb = 360.0f;
        k.IDG = 6;
        k.KGRADE = 4;
        k.VJ = 1000000.0f;
        k.FC = c.fc;
        k.FT = c.ft;
        auto r = run(k);
        const auto ls = sheetLines(r);
        EXPECT_TRUE(hasLine(ls, c.rule));
        EXPECT_EQ(count(ls, R"($\rho_v=\frac)"), 1);
        EXPECT_EQ(r.brief.back(), c.result);
    }
}

// b_b from 0.4 D to below 0.5 D: A_j = 0.8 x 600 x (250 + 300) = 264000 mm2, and eta_j
// 1.0 whatever is given (GB50010-2010 11.6.3): the limit
// 0.3 x 1.0 x 19.1 x 264000 / 0.85 = 1779.67 kN (1.5 gave 2669.5).
TEST_F(JointCircularTest, NarrowBeamTakesTheReducedArea) {
    Core k;
    k.Bb = 250.0f;
    auto r = run(k);
    ASSERT_GE(r.brief.size(), 2u);
    EXPECT_EQ(body(r).front(), R"($b_b<D/2$，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入1.50)\\[9pt])");
    EXPECT_EQ(body(r)[2], R"($0.4D\leq b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=     264000.mm^2$\\[9pt])");
    EXPECT_EQ(r.brief[0], " bb<D/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)");
    EXPECT_EQ(r.brief[2], " 中间层节点,节点核心区有效截面积Aj=     264000. mm^2");
    EXPECT_EQ(r.field1025, "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=1780.kN");
}

// GB50010-2010 11.6.5 gives A_j for beams of 0.4 D and wider, the beam and
// column centre lines coinciding (said on both reports: the routine is not
// given the eccentricity). D = 800, eta_j 1.0, V_j 1000 kN:
//   b_b 200 (0.25 D) and 319: outside the clause, refused (200 printed
//     "满足尺寸要求 ... 2589kN" from 0.8 x 800 x 600 = 384000 and designed hoops)
//   b_b 319.92 and 319.999: refused, each printed with the places that give
//     it back (319.92 printed "320.<0.4D=320.")
//   b_b 320 (0.4 D): 0.8 x 800 x (320 + 400) = 460800
//   b_b 399: 0.8 x 800 x 799 = 511360; b_b 400 (D/2): 0.8 x 800^2 = 512000
// D = 601, 0.4 D = 240.4: a beam typed 240.4 is within (5 b_b against 2 D,
// the REAL 240.39999 against 240.4, refused it): 0.8 x 601 x (240.4 +
// 300.5) = 260064.7, 0.3 x 19.1 x 260064.7 / 0.85 = 1753.1 kN; 240.39 is not.
TEST_F(JointCircularTest, EffectiveAreaWithinTheBeamWidthsOfTheClause) {
    struct Case { int32_t d; float bb; const char* sheet; const char* brief; const char* field; int32_t ierr; };
    const Case cases[] = {
        {800, 200.0f, R"(梁宽$b_b=   200.<0.4D=   320.mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])",
         " 梁宽bb=   200.<0.4D=   320.mm，规范11.6.5的节点有效面积Aj不适用，未验算节点",
         "梁宽bb=200.<0.4D=320.mm,超出规范11.6.5适用范围,未验算节点", 1},
        {800, 319.0f, R"(梁宽$b_b=   319.<0.4D=   320.mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])",
         " 梁宽bb=   319.<0.4D=   320.mm，规范11.6.5的节点有效面积Aj不适用，未验算节点",
         "梁宽bb=319.<0.4D=320.mm,超出规范11.6.5适用范围,未验算节点", 1},
        {800, 319.92f, R"(梁宽$b_b= 319.92<0.4D=   320.mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])",
         " 梁宽bb= 319.92<0.4D=   320.mm，规范11.6.5的节点有效面积Aj不适用，未验算节点",
         "梁宽bb=319.92<0.4D=320.mm,超出规范11.6.5适用范围,未验算节点", 1},
        {800, 319.999f, R"(梁宽$b_b=319.999<0.4D=   320.mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])",
         " 梁宽bb=319.999<0.4D=   320.mm，规范11.6.5的节点有效面积Aj不适用，未验算节点",
         "梁宽bb=319.999<0.4D=320.mm,超出规范11.6.5适用范围,未验算节点", 1},
        {800, 320.0f, R"($0.4D\leq b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=     460800.mm^2$\\[9pt])",
         " 中间层节点,节点核心区有效截面积Aj=     460800. mm^2", "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=3106.kN", 0},
        {800, 399.0f, R"($0.4D\leq b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=     511360.mm^2$\\[9pt])",
         " 中间层节点,节点核心区有效截面积Aj=     511360. mm^2", "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=3447.kN", 0},
        {800, 400.0f, R"($b_b\geq0.5D,\ A_j=0.8D^2=     512000.mm^2$\\[9pt])",
         " 中间层节点,节点核心区有效截面积Aj=     512000. mm^2", "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=3451.kN", 0},
        {601, 240.4f, R"($0.4D\leq b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=     260065.mm^2$\\[9pt])",
         " 中间层节点,节点核心区有效截面积Aj=     260065. mm^2", "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=1753.kN", 0},
        {601, 240.39f, R"(梁宽$b_b= 240.39<0.4D=  240.4mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])",
         " 梁宽bb= 240.39<0.4D=  240.4mm，规范11.6.5的节点有效面积Aj不适用，未验算节点",
         "梁宽bb=240.39<0.4D=240.4mm,超出规范11.6.5适用范围,未验算节点", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bb);
        reopen();
        Core k;
        k.ID = c.d;
        k.Bb = c.bb;
        k.ETAJ = 1.0f;
        k.VJ = 1000000.0f;
        auto r = run(k);
        const auto b = body(r);
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(b[0], R"(规范11.6.5的$A_j$适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认\\[9pt])");
        EXPECT_EQ(b[1], c.sheet);
        ASSERT_GE(r.brief.size(), 2u);
        EXPECT_EQ(r.brief[0], " 规范11.6.5的Aj适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认");
        EXPECT_EQ(r.brief[1], c.brief);
        EXPECT_EQ(r.field1025, c.field);
        EXPECT_EQ(IERR, c.ierr);
        if (c.ierr == 1) {
            EXPECT_EQ(b.size(), 2u);
            EXPECT_EQ(r.brief.size(), 2u);
            EXPECT_EQ(r.field1026, "");
            EXPECT_EQ(r.field1028, "");
        } else {
            EXPECT_NE(r.field1028, "");
        }
    }
}

// Section too small (V_j = 3000 kN > 2912.19 kN): the verdict, field 1025,
// IERR = 1, and nothing further.
TEST_F(JointCircularTest, SectionTooSmall) {
    Core k;
    k.VJ = 3000000.0f;
    auto r = run(k);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(r.brief.back(), " 柱上节点不满足尺寸要求！Vjmax=  3000.00 >    2912.19kN");
    EXPECT_EQ(body(r).back(), R"(柱上节点不满足尺寸要求！$V_j=  3000.00>    2912.19kN$\\[9pt])");
    EXPECT_EQ(r.field1025, "不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=2912.kN");
    EXPECT_EQ(r.brief.size(), 4u);   // the conditions of eta_j 1.5 and of A_j, A_j, the verdict
}

// A joint too small after one that was designed: the hoop lines of the
// first (2.802 mm2/mm, 4 legs of phi 10 at 100) must not stand beside the
// verdict of the second.
TEST_F(JointCircularTest, SectionTooSmallLeavesNoEarlierHoops) {
    Core k;
    auto first = run(k);
    EXPECT_EQ(first.field1028, "4肢,d=10mm;s=100.;λv=0.21;ρv=1.10%");
    reopen();
    Core small;
    small.VJ = 3000000.0f;
    auto r = run(small);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(r.field1025, "不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=2912.kN");
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
}

// A spacing below 1 mm (D = 2000, b_b = 1000, C80, phi 6 of 210 in a grade-4
// frame, whose table allows phi 6, N = 0,
// V_j = 52100 kN: A_j = 3.2e6, R_c = 15984 kN, 5 legs, A_sv = 4.57 x 28.3 = 129.3,
// s' = 625 x 210 x 129.3 / (44285e3 - 15984e3) = 0.60): the request, and s = 1.
TEST_F(JointCircularTest, SpacingBelowOneMillimetre) {
    Core k;
    k.ID = 2000;
    k.Bb = 1000.0f;
    k.IDG = 6;
    k.KGRADE = 4;
    k.FC = 35.9f;
    k.FT = 2.22f;
    k.FYV = 210.0f;
    k.N = 0.0f;
    k.VJ = 52100000.0f;
    auto r = run(k);
    EXPECT_TRUE(hasLine(r.brief, " HB0=   660. 箍直径 6 箍间距      0.6"));
    EXPECT_TRUE(hasLine(r.brief, " 箍直径 6 箍间距S<1.0mm设其=1.0mm,请增大截面或箍直径"));
    const std::string result = " 5肢,d= 6mm;s=  1.mm;";
    EXPECT_EQ(r.brief.back().compare(0, result.size(), result), 0) << r.brief.back();
}

// The need and what the spacing in force provides, and the beam's a's where
// the caller knows it (the lever h_b0 - a's took 35 mm whatever the beam):
//   a's 35, V_j 1500 kN: need 46920/(360 x 625) = 0.209, s' = 1343.9 -> 100,
//     provided 3.57 x 78.5/100 = 2.802 (the spacing cap puts far more);
//   a's 60: need 46920/(360 x 600) = 0.217, s' = 280.245/0.21722 = 1290.1 -> 100;
//   a's 35, V_j 2500 kN: 0.85 x 2.5e6 - 1228080 = 896920, need 896920/225000 = 3.986,
//     s' = 280.245/3.98631 = 70.30 -> 70, provided 280.245/70 = 4.0035 (4.003 in single
//     precision; just above the need).
TEST_F(JointCircularTest, NeedAndProvidedHoopsWithTheBeamsCover) {
    struct Case {
        float asb, vj;
        const char* spacing;
        const char* need;
        const char* field;
    };
    const Case cases[] = {
        {35.0f, 1500000.0f, " HB0=   660. 箍直径10 箍间距   1343.9",
         " 需配Asvj/s=(0.85Vj-Vc)/[Fyv(HB0-a\"s)]=  0.209; s=100.mm时实配Asvj/s=  2.802", "计算需配Asvj/s=0.209mm^2/mm"},
        {60.0f, 1500000.0f, " HB0=   660. 箍直径10 箍间距   1290.1",
         " 需配Asvj/s=(0.85Vj-Vc)/[Fyv(HB0-a\"s)]=  0.217; s=100.mm时实配Asvj/s=  2.802", "计算需配Asvj/s=0.217mm^2/mm"},
        {35.0f, 2500000.0f, " HB0=   660. 箍直径10 箍间距     70.3",
         " 需配Asvj/s=(0.85Vj-Vc)/[Fyv(HB0-a\"s)]=  3.986; s= 70.mm时实配Asvj/s=  4.003", "计算需配Asvj/s=3.986mm^2/mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        Core k;
        k.VJ = c.vj;
        const REAL asb = c.asb;
        auto r = runBody([&] {
            RNDPJC(k.ID, k.IDG, k.JZSOFGZ, k.KGRADE, k.BETAC, k.FC, k.N, k.FT, k.FYV, k.HB0, k.VJ, k.Bb, k.ETAJ,
                   IERR, asb);
        });
        EXPECT_TRUE(hasLine(r.brief, c.spacing));
        EXPECT_TRUE(hasLine(r.brief, c.need));
        EXPECT_EQ(r.field1026, c.field);
        reopen();
    }
}

// A bar code without an area: FASGJ's error line, no hoops and IERR 0, a
// failure that read as success. The code is refused before anything is
// worked: named on both reports and in field 1025, IERR 1.
TEST_F(JointCircularTest, BarCodeWithoutAreaIsRefused) {
    Core k;
    k.IDG = 9;
    auto r = run(k);
    const char* line =
        "箍筋直径=9超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), RNDPJC未计算";
    EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + line});
    EXPECT_EQ(body(r), std::vector<std::string>{
        R"(箍筋直径$=9$超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中),\ RNDPJC未计算\\[9pt])"});
    EXPECT_EQ(r.field1025, line);
    EXPECT_EQ(r.field1026, "");
    EXPECT_EQ(r.field1028, "");
    EXPECT_EQ(IERR, 1);
}

// GB50010-2010 11.6.4 by number: (gamma_RE V_j - concrete share) / (fyv (h_b0 - a's)).
// V_j = 1000 kN, share 500 kN, fyv 360, h_b0 665: with a's = 35,
// (850000 - 500000) / (360 x 630) = 1.5432; with a's = 65, / (360 x 600) = 1.6204.
TEST(JointCircularFormulas, HoopNeedByNumber) {
    EXPECT_NEAR(double(jointHoopNeed(1.0e6f, 5.0e5f, 360.0f, 665.0f, 35.0f)), 1.5432, 1e-4);
    EXPECT_NEAR(double(jointHoopNeed(1.0e6f, 5.0e5f, 360.0f, 665.0f, 65.0f)), 1.6204, 1e-4);
}

}  // namespace
}  // namespace woj::test
