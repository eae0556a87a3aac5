// WOJ-301/302: local bearing under rectangular and circular anchor plates.
#include "bearing_punching_torsion/zun711.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/format.h"
#include "tests/bearing_punching_torsion/lb_fixture.h"

namespace woj::test {
namespace {

class Zun711 : public LocalBearingTest {
protected:
    // b1 = h1 = 200, h2 = 300, two holes of 50, C25, grade 300, 6.5 mm mesh
    // 300 x 400 of 8 vertical and 6 horizontal bars, spacing 100, Fl = 10 kN:
    // the calculation's own example, whose mesh is larger than the
    // distribution area (the dialog refuses such a mesh and opens with a
    // 200 x 300 one).
    struct In {
        int32_t KEYID = 301, IB = 200, IH = 200, IH2 = 300, IDG = 7, JU = 2, JD = 50, ICS = 25, JSS = 300,
                L1 = 300, N1 = 8, L2 = 400, N2 = 6, JS = 100;
        REAL FL = 10.0f;
    } in;
    void run() {
        ZUN711P(in.KEYID, in.IB, in.IH, in.IH2, in.IDG, in.JU, in.JD, in.ICS, in.JSS, in.L1, in.N1, in.L2, in.N2,
                in.JS, in.FL);
    }
};

// Worked by hand: Al = 40000; the plate spans b2 = b1 and reaches c =
// min(200, 200, (300 - 200)/2) = 50 up and down (6.6.2): Ab = 60000,
// betal = 1.2247; Aln = 40000 - 2 x 3.1416 x 25^2 = 36073; [F] = 1.35 x 1.2247
// x 11.9 x 36073 = 709.76 kN; rho = (6 x 300 + 8 x 400) x 33.2 / (120000 x
// 100) = 0.013833; Acor 120000 > Ab: 60000, betacor = 1.2247; Fu = 0.9 (1.2247
// x 11.9 + 2 x 0.013833 x 1.2247 x 270) x 36073 = 770.19 kN. C25 is below the
// C30 of 4.1.2, and the mesh's directions differ by n2 l2 / (n1 l1) = 8 x 400
// / (6 x 300) = 1.78 > 1.5 (6.6.3): both said, the numbers as they are.
TEST_F(Zun711, RectangularPlateWithAMeshBeyondTheArea) {
    run();
    const std::vector<std::string> expected = {
        " b1= 200;h1= 200;h2= 300;预应力筋孔个数= 2;筋孔直径d0= 50mm",
        " C25; Fyv= 270.MPa; 筋直径d=6.5mm; Fl=    10.0kN",
        " 注意：预应力混凝土结构构件，混凝土强度等级不能低于C30(规范4.1.2)，本例为C25",
        " Fl: 有粘结预应力筋取1.2倍张拉控制力, 无粘结取1.2倍张拉控制力与fptk×Ap的较大值(规范10.3.8)",
        " 张拉时混凝土强度取强度等级C25的值, Fc=11.9MPa; 张拉时强度低于设计等级(规范10.1.4)时应按张拉时的f'cu复核(规范6.6.1)",
        " 注意：网片间距s=100mm不在30~80mm之间(规范6.6.3宜在此范围内)，按此值计算",
        " Al=b1×h1=  200×  200=    40000.mm^2",
        " c=min(b1,h1,(h2-h1)/2)=min( 200, 200,   50.0)=   50.0mm(规范6.6.2)",
        " Ab=b1×(h1+2c)=  200×(  200+2×   50.0)=    60000.mm^2",
        " βl=√(Ab/Al)=√(   60000./   40000.)=1.2247",
        " Aln=Al-n×π×(d0/2)^2=   40000.- 2×3.1416×( 50/2)^2=    36073.mm^2",
        " [F]=1.35×βc×βl×Fc×Aln=1.35×1.0000×1.2247×11.9×   36073.=  709.8kN",
        " Acor=L1×L2=  300×  400=   120000.mm^2",
        " ρv=[(n1×l1+n2×l2)×As1]/[Acor×s]",
        " =[( 6×  300+ 8×  400)× 33.2]/[     120000.×100]=0.013833",
        " 注意：钢筋网两个方向单位长度内钢筋截面面积之比n2l2/(n1l1)= 1.78>1.5，规范6.6.3要求不宜大于1.5",
        " βcor=√(Acor/Al)=√(   60000./   40000.)=1.2247",
        " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln",
        " =0.9(1.0000×1.2247×11.9+2×1.000×0.013833×1.2247×270.)×    36073.=    770.2kN",
        " [F]=  709.8;Fu=  770.2kN",
        " Fl=    10.0kN≤[F]=  709.8kN, 满足截面限制条件要求",
        " Fl=    10.0kN≤Fu=  770.2kN, 满足局部受压承载力要求",
        " ρv=0.013833≥0.005, 满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "[F]=710.满足;Fu=770.满足");
    const auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_TRUE(hasLine(u9, " {文件名：zun0711.pdf}\\\\"));
    EXPECT_TRUE(hasLine(u9, "局部受压面积边长$b_1=  200mm,\\ h_1=  200mm,\\ $底面高$h_2=  300mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "预应力筋孔个数$n=2$,\\ 孔直径$d_0= 50mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$l_1=  300mm,\\ l_2=  400mm$,\\ 根数$n_1= 6,\\ n_2= 8$,\\ 钢筋直径$d=6.5mm$,\\ "
                            "网片间距$s=100mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "混凝土C25,\\ 钢筋300$MPa$,\\ 压力设计值$F_l=    10.00kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "注意：预应力混凝土结构构件，混凝土强度等级不能低于C30（规范第4.1.2条），本例为C25\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$c=\\min(b_1,h_1,\\frac{h_2-h_1}{2})=\\min( 200, 200,   50.0)=   50.0mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_b=b_1(h_1+2c)=  200\\times(  200+2\\times   50.0)=    60000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "注意：钢筋网两个方向单位长度内钢筋截面面积之比$\\frac{n_2l_2}{n_1l_1}= 1.78>1.5$，"
                            "规范第6.6.3条要求不宜大于1.5\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_l=b_1h_1=  200\\times  200=    40000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\beta_l=\\sqrt{\\frac{A_b}{A_l}}=\\sqrt{\\frac{   60000.}{   40000.}}=1.2247$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l=    10.0kN\\leq [F]=    709.8kN$，满足截面限制条件要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\rho_v=0.013833\\geq0.005$，满足规范第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5\\%的要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "后张法预应力筋锚固区的局部压力设计值$F_l$：有粘结预应力取1.2倍张拉控制力，无粘结预应力取1.2倍张拉控制力和$f_{ptk}A_p$中的较大值（规范第10.3.8条）\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "注意：网片间距$s=100mm$不在$30\\sim80mm$之间（规范第6.6.3条宜在此范围内），按此值计算\\\\[9pt]"));
    // the factors as worked out above them: 1.35 x 1.0000 x 1.2247 x 11.9 x
    // 36073 = 709.7 (709.8 with beta_l 1.22474) and 0.9 (1.0000 x 1.2247 x
    // 11.9 + 2 x 1.000 x 0.013833 x 1.2247 x 270) x 36073 = 770.2 (with 1.225
    // they gave 709.9 and 770.3, with 1.22 707.0 and 766.0; rho_v as 0.01383
    // gave 770.1, as 0.0138 769.6)
    EXPECT_TRUE(hasLine(u9, "$[F]=1.35\\beta_c\\beta_lf_cA_{ln}=1.35\\times1.0000\\times1.2247\\times11.9\\times   36073.=    "
                            "709.8kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "\\indent$=0.9(1.0000\\times1.2247\\times11.9+2\\times1.000\\times0.013833\\times1.2247\\times270.)"
                            "\\times    36073.=    770.2kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{cor}=l_1l_2=  300\\times  400=   120000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\beta_{cor}=\\sqrt{\\frac{A_{cor}}{A_l}}=\\sqrt{\\frac{   60000.}{   40000.}}=1.2247$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"));
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// Two circular plates of D = 150 on b x h2 = 400 x 400, holes of 60, C60,
// grade 400, 10 mm mesh 350 x 380 (5 horizontal, 6 vertical bars), s = 50.
// By hand: Al = 2 x 3.1416 x 150^2 / 4 = 35343; the square area is halved
// across b, each plate on the centre of its 200 x 400 half: 25 mm to the
// halves' line and to the side, 125 mm up and down, so c = 25 and e =
// min(150, 25) = 25 (6.6.2, where b x h2 = 160000 had been taken whole):
// Ab = 2 x 3.1416 x 200^2 / 4 = 62832, betal = sqrt(62832 / 35343) = 1.3333;
// Aln = 35343 - 2 x 3.1416 x 30^2 = 29688; alpha = 0.95, betac = 1 - 10 x
// 0.00667 = 0.9333, fc = 27.5: [F] = 1.35 x 0.9333 x 1.3333 x 27.5 x 29688 =
// 1371.5 kN (2188.7 before); rho = (5 x 350 + 6 x 380) x 78.5 / (133000 x 50)
// = 0.04757; Acor 133000 > Ab: 62832, betacor = 1.3333; Fu = 0.9 (0.9333 x
// 1.3333 x 27.5 + 2 x 0.95 x 0.04757 x 1.3333 x 360) x 29688 = 2073.6 kN
// (3145.7 before). F_l 1500 kN, which had passed [F], now fails it: the
// brief, the result line and the sheet say so, and give the capacity's
// verdict as well.
TEST_F(Zun711, TwoCircularPlates) {
    in = {302, 150, 400, 400, 10, 2, 60, 60, 400, 350, 6, 380, 5, 50, 1500.0f};
    run();
    const std::vector<std::string> expected = {
        " D= 150;h= 400;h2= 400;预应力筋孔个数= 2;筋孔直径d0= 60mm",
        " 每个预应力筋孔各设一块圆形垫板(局压面积直径D)，共 2块",
        " C60; Fyv= 360.MPa; 筋直径d=10; Fl=  1500.0kN",
        " Fl: 有粘结预应力筋取1.2倍张拉控制力, 无粘结取1.2倍张拉控制力与fptk×Ap的较大值(规范10.3.8)",
        " 张拉时混凝土强度取强度等级C60的值, Fc=27.5MPa; 张拉时强度低于设计等级(规范10.1.4)时应按张拉时的f'cu复核(规范6.6.1)",
        " Al=nπ×D^2/4=2×3.1416× 150^2/4=    35343.mm^2",
        " c=min(至底宽h边,至底高h2边,两垫板净距/2)=min(   25.0,  125.0,   25.0)=   25.0mm",
        " e=min(D,c)=min( 150,   25.0)=   25.0mm(规范6.6.2)",
        " Ab=nπ(D+2e)^2/4=2×3.1416×( 150+2×   25.0)^2/4=    62832.mm^2",
        " βl=√(Ab/Al)=√(   62832./   35343.)=1.3333",
        " Aln=Al-n×π×(d0/2)^2=   35343.- 2×3.1416×( 60/2)^2=    29688.mm^2",
        " [F]=1.35×βc×βl×Fc×Aln=1.35×0.9333×1.3333×27.5×   29688.= 1371.5kN",
        " Acor=L1×L2=  350×  380=   133000.mm^2",
        " ρv=[(n1×l1+n2×l2)×As1]/[Acor×s]",
        " =[( 5×  350+ 6×  380)× 78.5]/[     133000.× 50]=0.047572",
        " βcor=√(Acor/Al)=√(   62832./   35343.)=1.3333",
        " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln",
        " =0.9(0.9333×1.3333×27.5+2×0.950×0.047572×1.3333×360.)×    29688.=   2073.6kN",
        " [F]= 1371.5;Fu= 2073.6kN",
        " Fl=  1500.0kN>[F]= 1371.5kN, 不满足截面限制条件要求",
        " Fl=  1500.0kN≤Fu= 2073.6kN, 满足局部受压承载力要求",
        " ρv=0.047572≥0.005, 满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "[F]=1372.不满足;Fu=2074.满足");
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, " {文件名：zun0712.pdf}\\\\"));
    // 1.35 x 0.9333 x 1.3333 x 27.5 x 29688 = 1371.5 (0.933 x 1.333 gave
    // 1371.1, 0.93 x 1.33 1362.8)
    EXPECT_TRUE(hasLine(u9, "$[F]=1.35\\beta_c\\beta_lf_cA_{ln}=1.35\\times0.9333\\times1.3333\\times27.5\\times   29688.=   "
                            "1371.5kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l=  1500.0kN>[F]=   1371.5kN$，不满足截面限制条件要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_l=n\\pi D^2/4=2\\times3.1416\\times  150^2/4=    35343.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$c=\\min(   25.0,  125.0,   25.0)=   25.0mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$e=\\min(D,c)=\\min( 150,   25.0)=   25.0mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_b=n\\frac{\\pi(D+2e)^2}{4}=2\\times\\frac{3.1416\\times( 150+2\\times   25.0)^2}{4}=    "
                            "62832.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{ln}=A_l-n\\frac{\\pi}{4}d_0^2=   35343.- 2\\times\\frac{3.1416}{4}\\times 60^2=    29688.mm^2$\\\\[9pt]"));
    // The plate is D, the ducts d_0, the width h: the input lines name them apart.
    EXPECT_TRUE(hasLine(u9, "圆形局压面积的直径$D=  150mm,\\ $底宽$h=  400mm,\\ $底高$h_2=  400mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "预应力筋孔个数$n=2$,\\ 孔直径$d_0= 60mm$,\\ 每孔各设一块圆形垫板，其局压面积直径为$D$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$l_1=  350mm,\\ l_2=  380mm$,\\ 根数$n_1= 5,\\ n_2= 6$,\\ 钢筋直径$d=10mm$,\\ "
                            "网片间距$s= 50mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
    for (const auto& l : u9) EXPECT_EQ(l.find("b_1="), std::string::npos) << l;
    EXPECT_EQ(u9.back(), "\\end{document}");
}

// The worked case of two D 150 plates in a 400 x 800 area (holes 60, a mesh
// of 5 + 9 bars over 350 x 750): the sheet's picture puts each plate on the
// centre of its 400 x 400 half (y 30 and 70 at s = 0.1) with its own "150"
// beside it, and the area's 400 under it and 800 on its right. The plates
// had been drawn overlapping at x 44 and 56, one "150" with marks at 43 and
// 57 matched neither, and "400" stood upright over half the 800.
TEST_F(Zun711, TwoCircularPlatesAreDrawnWhereTheyStand) {
    in = {302, 150, 400, 800, 7, 2, 60, 30, 300, 350, 5, 750, 9, 100, 1500.0f};
    run();
    const auto u9 = lines(9);
    const char* records[] = {
        R"(\put( 50, 30){\circle{ 15}})", R"(\put( 50, 70){\circle{ 15}})",
        R"(\put(  18,  30){\makebox(0,0)[r]{150}})", R"(\put(  18,  70){\makebox(0,0)[r]{150}})",
        R"(\put(  50,  -6){\makebox(0,0)[b]{400}})", R"(\put( 100,  50){\makebox(0,0)[r]{800}})",
    };
    for (const char* r : records) EXPECT_TRUE(hasLine(u9, r)) << r;
    EXPECT_FALSE(hasLine(u9, R"(\put( 44, 50){\circle{ 15}})"));
    EXPECT_EQ(u9.back(), "\\end{document}");
}

// The concrete factors by grade: alpha in the capacity line, betac in both.
// alpha goes in steps of 0.025 above C50 and is printed with the three
// places the capacity line substitutes (0.975 printed as 0.98 put F_u
// 0.3 % out at C55, C65 and C75).
// beta_c = 1 - 0.00667 (f_cu - 50) is printed with four places in both
// reports (0.93 in the brief put [F] 0.4 % out at C60, 0.933 on the sheet
// 0.03 %).
TEST_F(Zun711, ConcreteFactorsByGrade) {
    struct Case { int32_t ICS; const char* betac; const char* alpha; };
    const Case cases[] = {{50, "1.0000", "1.000"}, {55, "0.9667", "0.975"}, {60, "0.9333", "0.950"},
                          {65, "0.9000", "0.925"}, {75, "0.8332", "0.875"}, {80, "0.7999", "0.850"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ICS);
        reopen();
        in.ICS = c.ICS;
        run();
        const auto u8 = lines(8);
        EXPECT_NE(lineStarting(u8, std::string(" [F]=1.35×βc×βl×Fc×Aln=1.35×") + c.betac + "×"), "");
        EXPECT_NE(lineStarting(u8, " =0.9(").find(std::string("+2×") + c.alpha + "×"), std::string::npos);
        EXPECT_NE(lineStarting(lines(9), "\\indent$=0.9(").find(std::string("+2\\times") + c.alpha + "\\times"),
                  std::string::npos);
    }
}

// A failed section limit does not hide the capacity: both checks' verdicts
// stand in the brief report, the result line and on the sheet. By hand: A_l
// 90000, c = min(300, 300, 50), A_b 120000, beta_l 1.1547, A_ln 87172.6,
// C80: beta_c 0.7999, f_c 35.9, [F] 3902.2 kN < 5000; rho_v = (5 x 300 + 4 x
// 400) x 113.1 / (120000 x 80) = 0.036522, beta_cor = 1.1547 (A_cor 120000
// = A_b, above 1.25 A_l), alpha 0.85, f_yv 435: F_u = 0.9 (0.7999 x 1.1547 x
// 35.9 + 2 x 0.85 x 0.036523 x 1.1547 x 435) x 87172.6 = 5048.2 kN >= 5000.
TEST_F(Zun711, FailedSectionLimit) {
    in = {301, 300, 300, 400, 12, 1, 60, 80, 500, 300, 4, 400, 5, 80, 5000.0f};
    run();
    const auto u8 = lines(8);
    EXPECT_EQ(lineStarting(u8, " [F]=1.35"), " [F]=1.35×βc×βl×Fc×Aln=1.35×0.7999×1.1547×35.9×   87173.= 3902.2kN");
    ASSERT_GE(u8.size(), 4u);
    EXPECT_EQ(u8[u8.size() - 4], " [F]= 3902.2;Fu= 5048.2kN");
    EXPECT_EQ(u8[u8.size() - 3], " Fl=  5000.0kN>[F]= 3902.2kN, 不满足截面限制条件要求");
    EXPECT_EQ(u8[u8.size() - 2], " Fl=  5000.0kN≤Fu= 5048.2kN, 满足局部受压承载力要求");
    EXPECT_EQ(status(), "[F]=3902.不满足;Fu=5048.满足");
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, "$F_l=  5000.0kN>[F]=   3902.2kN$，不满足截面限制条件要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"));
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// A force equal to a limit passes it; just above, it fails; each verdict
// in all three places. Without mesh bars the capacity lies below the section
// limit, so both ties can be reached (and rho_v 0 misses 10.3.8's 0.5 %).
TEST_F(Zun711, ForceEqualToALimitPasses) {
    in.N1 = 0;
    in.N2 = 0;
    run();
    const std::string st = status();
    const auto u8 = lines(8);
    ASSERT_GE(u8.size(), 4u);
    EXPECT_EQ(u8[u8.size() - 4], " [F]=  709.8;Fu=  473.2kN");
    EXPECT_EQ(st, "[F]=710.满足;Fu=473.满足;ρv不满足");

    // Fu = 0.9 x 1.2247 x 11.9 x 36073 N, as single precision stores it.
    const REAL Fu = 0.9f * (1.0f * REAL(std::sqrt(60000.0 / 40000.0)) * REAL(11.9f)) * 36073.0f;
    const REAL F = 1.35f * 1.0f * REAL(std::sqrt(60000.0 / 40000.0)) * REAL(11.9f) * 36073.0f;
    struct Case { REAL FL; bool section, capacity; };
    const Case cases[] = {
        {REAL(Fu / 1000.0f), true, true},
        {REAL(Fu / 1000.0f + 0.01f), true, false},
        {REAL(F / 1000.0f), true, false},
        {REAL(F / 1000.0f + 0.01f), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.FL));
        reopen();
        in.FL = c.FL;
        run();
        const auto u9 = lines(9);
        const auto brief = lines(8);
        EXPECT_EQ(lineStarting(u9, "$F_l=").find(c.section ? "，满足截面限制条件要求" : "，不满足截面限制条件要求") !=
                      std::string::npos,
                  true);
        EXPECT_TRUE(hasLine(u9, c.capacity ? "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"
                                           : "$F_l>0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$不满足要求\\\\[9pt]"));
        EXPECT_NE(brief[brief.size() - 3].find(c.section ? ", 满足截面限制条件要求" : ", 不满足截面限制条件要求"),
                  std::string::npos);
        EXPECT_NE(brief[brief.size() - 2].find(c.capacity ? ", 满足局部受压承载力要求" : ", 不满足局部受压承载力要求"),
                  std::string::npos);
        const std::string field = status();
        EXPECT_EQ(field, rec("[F]=", Fw(1, 0, F / 1000.0f), c.section ? "满足" : "不满足", ";Fu=", Fw(1, 0, Fu / 1000.0f),
                             c.capacity ? "满足" : "不满足", ";ρv不满足"));
    }
}

// A mesh exactly the size of the distribution area is not clamped.
TEST_F(Zun711, MeshEqualToTheDistributionAreaIsKept) {
    in.L1 = 200;
    in.L2 = 300;
    in.IDG = 8;
    run();
    const auto u8 = lines(8);
    EXPECT_TRUE(hasLine(u8, " C25; Fyv= 270.MPa; 筋直径d= 8; Fl=    10.0kN"));
    EXPECT_TRUE(hasLine(u8, " βcor=√(Acor/Al)=√(   60000./   40000.)=1.2247"));
    const auto u9 = lines(9);
    EXPECT_FALSE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$l_1=  200mm,\\ l_2=  300mm$,\\ 根数$n_1= 6,\\ n_2= 8$,\\ 钢筋直径$d= 8mm$,\\ "
                            "网片间距$s=100mm$\\\\[9pt]"));
}

// The number after the last "=" of a report line (0 for none).
double lastValue(const std::string& line) {
    const std::size_t eq = line.rfind('=');
    return eq == std::string::npos ? 0.0 : std::strtod(line.c_str() + eq + 1, nullptr);
}

// GB50010-2010 6.6.2 bounds the distribution area A_b: concentric and
// symmetric with the bearing area, reaching past it by no more than its
// shorter side, nor past the concrete. Each size is swept across that bound;
// the numbers are worked apart from the program (f_c 19.1 at C40, pi as
// 3.1416), the distribution area once taken whole as b x h2.
//   301, b1 300 x h1 200 (shorter side 200), hole 50, A_ln = 58036.5:
//     c = min(300, 200, (h2 - 200)/2), A_b = 300 (200 + 2c),
//     [F] = 1.35 x sqrt(A_b / 60000) x 19.1 x 58036.5;
//   302, one plate D 200 in b x 1000, hole 50, A_ln = 29452.5: c = (b - 200)/2,
//     e = min(200, c), A_b = 3.1416 (200 + 2e)^2 / 4;
//   302, two plates D 100 in 400 x h2, holes 40, A_ln = 13194.7: each stands on
//     the centre of its half (400 x h2/2, or 200 x 400 for the square), c the
//     smaller of its clear distances to the half's sides, e = min(100, c),
//     A_b = 2 x 3.1416 (100 + 2e)^2 / 4;
//   302, two plates D 200 in opposite corners of 340 x 380: c = e = 0, A_b = A_l.
TEST_F(Zun711, DistributionAreaAcrossItsBound) {
    struct Case {
        const char* name;
        int32_t KEYID, IB, IH, IH2, JU, JD;
        double c, e, Ab, betal, F;   // e < 0: 301, which has none
    };
    const Case cases[] = {
        {"301, h2 = h1: no room", 301, 300, 200, 200, 1, 50, 0.0, -1, 60000, 1.0, 1496.47},
        {"301, room 100", 301, 300, 200, 400, 1, 50, 100.0, -1, 120000, 1.4142, 2116.33},
        {"301, room 199.5", 301, 300, 200, 599, 1, 50, 199.5, -1, 179700, 1.7306, 2589.80},
        {"301, room 200 = h1", 301, 300, 200, 600, 1, 50, 200.0, -1, 180000, 1.7321, 2591.96},
        {"301, room past h1", 301, 300, 200, 601, 1, 50, 200.0, -1, 180000, 1.7321, 2591.96},
        {"301, h2 1000", 301, 300, 200, 1000, 1, 50, 200.0, -1, 180000, 1.7321, 2591.96},
        {"302, D = b", 302, 200, 200, 1000, 1, 50, 0.0, 0.0, 31416, 1.0, 759.43},
        {"302, room 100", 302, 200, 400, 1000, 1, 50, 100.0, 100.0, 125664, 2.0, 1518.87},
        {"302, room 199.5", 302, 200, 599, 1000, 1, 50, 199.5, 199.5, 281802.3, 2.995, 2274.50},
        {"302, room 200 = D", 302, 200, 600, 1000, 1, 50, 200.0, 200.0, 282744, 3.0, 2278.30},
        {"302, room past D", 302, 200, 601, 1000, 1, 50, 200.5, 200.0, 282744, 3.0, 2278.30},
        {"302, b 800", 302, 200, 800, 1000, 1, 50, 300.0, 200.0, 282744, 3.0, 2278.30},
        {"302, two side by side", 302, 100, 400, 400, 2, 40, 50.0, 50.0, 62832, 2.0, 680.45},
        {"302, two stacked, room 100 = D", 302, 100, 400, 600, 2, 40, 100.0, 100.0, 141372, 3.0, 1020.68},
        {"302, two stacked, room 125", 302, 100, 400, 700, 2, 40, 125.0, 100.0, 141372, 3.0, 1020.68},
        {"302, two stacked, room 150", 302, 100, 400, 1000, 2, 40, 150.0, 100.0, 141372, 3.0, 1020.68},
        {"302, two in the corners", 302, 200, 340, 380, 2, 50, 0.0, 0.0, 62832, 1.0, 1518.87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        // a 10 mm mesh over the whole width and 200 high, at C40, grade 400
        in = {c.KEYID, c.IB, c.IH, c.IH2, 10, c.JU, c.JD, 40, 400, c.KEYID == 302 ? c.IH : c.IB, 4, 200, 4, 100,
              10.0f};
        run();
        const auto u8 = lines(8);
        const auto u9 = lines(9);
        if (c.KEYID == 301) {
            EXPECT_NEAR(lastValue(lineStarting(u8, " c=min(b1,h1,(h2-h1)/2)")), c.c, 1e-9);
            EXPECT_NEAR(lastValue(lineStarting(u8, " Ab=b1×(h1+2c)")), c.Ab, 0.5);
            EXPECT_NEAR(lastValue(lineStarting(u9, "$A_b=b_1(h_1+2c)=")), c.Ab, 0.5);
        } else {
            const char* room = c.JU == 2 ? " c=min(至底宽h边,至底高h2边,两垫板净距/2)=min(" : " c=min((h-D)/2,(h2-D)/2)=min(";
            EXPECT_NEAR(lastValue(lineStarting(u8, room)), c.c, 1e-9);
            EXPECT_NEAR(lastValue(lineStarting(u8, " e=min(D,c)")), c.e, 1e-9);
            EXPECT_NEAR(lastValue(lineStarting(u8, " Ab=nπ(D+2e)^2/4")), c.Ab, 0.5);
            EXPECT_NEAR(lastValue(lineStarting(u9, "$A_b=n\\frac{\\pi(D+2e)^2}{4}=")), c.Ab, 0.5);
        }
        EXPECT_NEAR(lastValue(lineStarting(u9, "$\\beta_l=")), c.betal, 0.0006);
        EXPECT_NEAR(lastValue(lineStarting(u8, " [F]=1.35")), c.F, 0.06);
    }
}

// GB50010-2010 6.6.3 counts the mesh where its core A_cor is larger than
// A_l, with beta_cor 1.0 up to 1.25 A_l; a core no larger than A_l does not
// count and the plain section carries the load, 0.9 beta_c beta_l f_c A_ln
// (it had counted with beta_cor = sqrt(A_cor/A_l) < 1). Swept across both
// bounds, worked apart from the program:
//   301, b1 = h1 = 200 (A_l 40000), h2 600 (A_b 120000, beta_l 1.7321), two
//     holes of 50 (A_ln 36073), C25, grade 300, 6.5 mm bars 4 + 4, l1 200,
//     s 100; l2 as in the table: plain 0.9 x 1.7321 x 11.9 x 36073 = 669.16;
//     l2 201: rho = (800 + 804) x 33.2 / (40200 x 100) = 0.013247, Fu = 0.9
//     (1.7321 x 11.9 + 2 x 0.013247 x 270) x 36073 = 901.40; 220: 891.40; 250
//     (1.25 A_l): 878.70; 260: beta_cor = sqrt(1.3) = 1.1402, 903.99;
//   302, one plate D 200 (A_l 31416) in 400 x 400 (e 100, A_b 125664,
//     beta_l 2.0), hole 50 (A_ln 29452.5), the same bars over l x l: plain
//     0.9 x 2 x 11.9 x 29452.5 = 630.87; l 178 (31684): 844.46; l 200
//     (40000 > 1.25 A_l = 39270, beta_cor 1.1284): 845.36.
TEST_F(Zun711, MeshAcrossTheBearingArea) {
    struct Case {
        const char* name;
        int32_t KEYID, IB, IH, IH2, JU, L1, L2;
        bool counts, unitCore;
        double Fu;
    };
    const Case cases[] = {
        {"301, core 38000 < A_l", 301, 200, 200, 600, 2, 200, 190, false, true, 669.16},
        {"301, core 40000 = A_l", 301, 200, 200, 600, 2, 200, 200, false, true, 669.16},
        {"301, core 40200 > A_l", 301, 200, 200, 600, 2, 200, 201, true, true, 901.40},
        {"301, core 1.1 A_l", 301, 200, 200, 600, 2, 200, 220, true, true, 891.40},
        {"301, core 1.25 A_l", 301, 200, 200, 600, 2, 200, 250, true, true, 878.70},
        {"301, core 1.3 A_l", 301, 200, 200, 600, 2, 200, 260, true, false, 903.99},
        {"302, core 28900 < A_l", 302, 200, 400, 400, 1, 170, 170, false, true, 630.87},
        {"302, core 31329 < A_l", 302, 200, 400, 400, 1, 177, 177, false, true, 630.87},
        {"302, core 31684 > A_l", 302, 200, 400, 400, 1, 178, 178, true, true, 844.46},
        {"302, core 40000", 302, 200, 400, 400, 1, 200, 200, true, false, 845.36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        in = {c.KEYID, c.IB, c.IH, c.IH2, 7, c.JU, 50, 25, 300, c.L1, 4, c.L2, 4, 100, 10.0f};
        run();
        const auto u8 = lines(8);
        const auto u9 = lines(9);
        EXPECT_NEAR(lastValue(lineStarting(u8, " =0.9")), c.Fu, 0.06);
        EXPECT_EQ(lineStarting(u8, " ρv=") != "", c.counts);
        EXPECT_EQ(lineStarting(u9, "$\\rho_v=") != "", c.counts);
        bool saysPlain = false, sheetSaysPlain = false;
        for (const auto& l : u8) saysPlain |= l.find("间接钢筋不计入(规范6.6.3)，按无间接钢筋计算") != std::string::npos;
        for (const auto& l : u9)
            sheetSaysPlain |= l.find("间接钢筋不计入（规范第6.6.3条），按无间接钢筋计算") != std::string::npos;
        EXPECT_EQ(saysPlain, !c.counts);
        EXPECT_EQ(sheetSaysPlain, !c.counts);
        if (c.counts) {
            EXPECT_EQ(lineStarting(u8, " βcor=1.0 (Acor=") != "", c.unitCore);
            EXPECT_TRUE(hasLine(u9, "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"));
        } else {
            EXPECT_EQ(lineStarting(u8, " βcor"), "");
            EXPECT_EQ(lineStarting(u8, " 0.9×βc×βl×Fc×Aln"), " 0.9×βc×βl×Fc×Aln");
            EXPECT_TRUE(hasLine(u9, "$F_l\\leq 0.9\\beta_c\\beta_lf_cA_{ln}$满足要求\\\\[9pt]"));
        }
    }
}

// GB50010-2010 6.6.3: the steel a mesh puts into a unit length in one
// direction should not exceed 1.5 times the other's. n1 horizontal bars of
// length l1 against n2 vertical ones of l2, over a 200 x 300 mesh in the
// 301 case above (h2 600): 9 x 200 / (4 x 300) = 1.50 is within it;
// 10 x 200 / 1200 = 1.67 and, the other way, 4 x 300 / (3 x 200) = 2.00 and
// 6 x 300 / (4 x 200) = 2.25 pass it: a warning in both reports, the numbers
// as they are. A mesh that does not count (200 x 190) gets no warning.
TEST_F(Zun711, MeshDirectionsWarnedPastOneAndAHalf) {
    struct Case {
        int32_t N2, N1, L2;
        const char* brief;   // nullptr: no warning
        const char* sheet;
    };
    const Case cases[] = {
        {9, 4, 300, nullptr, nullptr},
        {10, 4, 300, "n1l1/(n2l2)= 1.67", "$\\frac{n_1l_1}{n_2l_2}= 1.67>1.5$"},
        {3, 4, 300, "n2l2/(n1l1)= 2.00", "$\\frac{n_2l_2}{n_1l_1}= 2.00>1.5$"},
        {4, 6, 300, "n2l2/(n1l1)= 2.25", "$\\frac{n_2l_2}{n_1l_1}= 2.25>1.5$"},
        {2, 4, 190, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N2 << " x 200 against " << c.N1 << " x " << c.L2);
        reopen();
        in = {301, 200, 200, 600, 7, 2, 50, 30, 300, 200, c.N1, c.L2, c.N2, 100, 10.0f};
        run();
        const std::string brief = lineStarting(lines(8), " 注意：钢筋网两个方向单位长度内钢筋截面面积之比");
        const std::string sheet = lineStarting(lines(9), "注意：钢筋网两个方向单位长度内钢筋截面面积之比");
        if (!c.brief) {
            EXPECT_EQ(brief, "");
            EXPECT_EQ(sheet, "");
            continue;
        }
        EXPECT_EQ(brief, std::string(" 注意：钢筋网两个方向单位长度内钢筋截面面积之比") + c.brief + ">1.5，规范6.6.3要求不宜大于1.5");
        EXPECT_EQ(sheet, std::string("注意：钢筋网两个方向单位长度内钢筋截面面积之比") + c.sheet +
                             "，规范第6.6.3条要求不宜大于1.5\\\\[9pt]");
    }
}

// GB50010-2010 4.1.2: a prestressed member takes C30 at least. The dialog
// only warns, so both reports say it where a lower grade was computed.
TEST_F(Zun711, GradeBelowC30IsStated) {
    for (int32_t KEYID : {301, 302}) {
        for (int32_t ICS : {20, 25, 30}) {
            SCOPED_TRACE(testing::Message() << KEYID << " at C" << ICS);
            reopen();
            in.KEYID = KEYID;
            in.ICS = ICS;
            in.JU = 1;
            run();
            const std::string brief = lineStarting(lines(8), " 注意：预应力混凝土结构构件");
            const std::string sheet = lineStarting(lines(9), "注意：预应力混凝土结构构件");
            if (ICS < 30) {
                EXPECT_EQ(brief, " 注意：预应力混凝土结构构件，混凝土强度等级不能低于C30(规范4.1.2)，本例为C" + std::to_string(ICS));
                EXPECT_EQ(sheet, "注意：预应力混凝土结构构件，混凝土强度等级不能低于C30（规范第4.1.2条），本例为C" +
                                     std::to_string(ICS) + "\\\\[9pt]");
            } else {
                EXPECT_EQ(brief, "");
                EXPECT_EQ(sheet, "");
            }
        }
    }
}

// The sheets as a checking engineer gets them: a plate whose mesh does not
// count, at C25; a mesh clamped to the distribution area, its directions
// past 1.5; two circular plates stacked in their area. Each typesets (the
// pictures under <build>/sheets to be looked at).
TEST_F(Zun711, SheetsTypeset) {
    struct Case { const char* name; In in; };
    const Case cases[] = {
        {"zun711-301-plain", {301, 320, 260, 420, 12, 1, 55, 25, 400, 200, 5, 200, 5, 60, 3000.0f}},
        {"zun711-301-mesh", {}},
        {"zun711-302-two-plates", {302, 150, 400, 800, 7, 2, 60, 30, 300, 350, 5, 750, 9, 100, 1500.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        in = c.in;
        run();
        const LibraryResult r = result();
        EXPECT_EQ(sheetLines(r).back(), "\\end{document}");
        expectTypesets(r, c.name);
    }
}

TEST_F(Zun711, DistributionAreaOfARectangle) {
    const REAL Ab = FDAB(400, 300, 100, 500, 500, 500);   // s = 300: Bx = 600, By = 900
    EXPECT_FLOAT_EQ(Ab, 540000.0f);
    EXPECT_EQ(lines(8), std::vector<std::string>{" Ab=  600.×  900.=  540000.mm^2"});
    EXPECT_EQ(lines(9), (std::vector<std::string>{
                            "底面积$A_b$水平方向边长=  600.mm,\\ 竖向边长=  900.mm\\\\[9pt]",
                            "$A_b=  600.\\times  900.=  540000.mm^2$\\\\[9pt]"}));
}

TEST_F(Zun711, DistributionAreaOfACircle) {
    // Every edge at least d away: pi (3d)^2 / 4 = 3.1416 x 300^2 = 282744.
    EXPECT_FLOAT_EQ(FDABC(200, 250, 300, 200, 900), 3.1416f * 300.0f * 300.0f);
    EXPECT_EQ(lines(8), std::vector<std::string>{" Ab=π(3d)^2/4=π×(3× 200)^2/4=  282744.mm^2"});
    auto u9 = lines(9);
    ASSERT_EQ(u9.size(), 2u);
    EXPECT_EQ(u9[0], "局压面积边界到混凝土边缘最小距离≥  200mm\\\\[9pt]");
    // The nearest edge 50 away: pi (200 + 100)^2 / 4 = 70686.
    reopen();
    EXPECT_FLOAT_EQ(FDABC(200, 250, 50, 200, 900), 3.1416f * 150.0f * 150.0f);
    EXPECT_EQ(lines(8), std::vector<std::string>{" Ab=π(d+2e)^2/4=π×(  200+2×  50)^2/4=   70686.mm^2"});
    u9 = lines(9);
    ASSERT_EQ(u9.size(), 2u);
    EXPECT_EQ(u9[0], "局压面积边界到混凝土边缘最小距离为e=   50mm\\\\[9pt]");
    EXPECT_EQ(u9[1], "$A_b=\\frac{\\pi(b+2e)^2}{4}=\\frac{3.1416\\times(  200+2\\times  50)^2}{4}=   70686.mm^2$\\\\[9pt]");
}

// ---- what the screen shows, and the anchorage zone's own rules ---------------------

// A failed capacity reads as failed on the screen. 302: a plate of D 250 on
// 400 x 400, one duct of 80, a 6 mm HPB300 mesh of 4 x 300 + 4 x 300 at 200,
// C40, F_l 1500 kN. By hand: A_l 49087.5, c = e = 75, A_b 125664, beta_l
// 1.6000, A_ln 44060.9, [F] = 1.35 x 1.6 x 19.1 x 44060.9 = 1817.8 kN;
// rho_v = 2400 x 28.3 / (90000 x 200) = 0.003773, beta_cor =
// sqrt(90000 / 49087.5) = 1.3541, F_u = 0.9 (1.6 x 19.1 + 2 x 0.003773 x
// 1.3541 x 270) x 44060.9 = 1321.3 kN < 1500 (the field showed
// "[F]=1818.;Fu=1321.kN", the brief no verdict); rho_v < 0.5 % (10.3.8).
TEST_F(Zun711, EveryVerdictIsOnTheScreen) {
    in = {302, 250, 400, 400, 6, 1, 80, 40, 300, 300, 4, 300, 4, 200, 1500.0f};
    run();
    EXPECT_EQ(status(), "[F]=1818.满足;Fu=1321.不满足;ρv不满足");
    const auto u8 = lines(8);
    ASSERT_GE(u8.size(), 4u);
    EXPECT_EQ(u8[u8.size() - 4], " [F]= 1817.8;Fu= 1321.3kN");
    EXPECT_EQ(u8[u8.size() - 3], " Fl=  1500.0kN≤[F]= 1817.8kN, 满足截面限制条件要求");
    EXPECT_EQ(u8[u8.size() - 2], " Fl=  1500.0kN>Fu= 1321.3kN, 不满足局部受压承载力要求");
    EXPECT_EQ(u8.back(), " ρv=0.003773<0.005, 不满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求");
    EXPECT_TRUE(hasLine(u8, " c=min((h-D)/2,(h2-D)/2)=min(   75.0,   75.0)=   75.0mm"));
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, "$F_l=  1500.0kN\\leq [F]=   1817.8kN$，满足截面限制条件要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\rho_v=0.003773<0.005$，不满足规范第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5\\%的要求\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$c=\\min(\\frac{h-D}{2},\\frac{h_2-D}{2})=\\min(   75.0,   75.0)=   75.0mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "注意：网片间距$s=200mm$不在$30\\sim80mm$之间（规范第6.6.3条宜在此范围内），按此值计算\\\\[9pt]"));
    expectTypesets(result(), "zun0712_failed_capacity");
}

// GB50010-2010 10.3.8: at least 0.5 % of indirect steel by volume. 301, a
// 300 x 250 plate, h2 500, one duct of 60, C40, a 6 mm mesh 300 x 400 of 2 +
// 2 bars, F_l 1500: rho_v = (2 x 300 + 2 x 400) x 28.3 / (120000 s) =
// 0.33017 / s: 0.0050025 at s 66, 0.0049279 at 67, 0.0022 at 150. A mesh
// whose core is not larger than A_l (75000) counts no steel at all: not
// met either, though the plain section carries the load.
TEST_F(Zun711, LeastIndirectSteel) {
    struct Case { int32_t L1, L2, JS; const char* last; const char* field; };
    const Case cases[] = {
        {300, 400, 66, " ρv=0.005003≥0.005, 满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求", ""},
        {300, 400, 67, " ρv=0.004928<0.005, 不满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求",
         ";ρv不满足"},
        {300, 400, 150, " ρv=0.002201<0.005, 不满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求",
         ";ρv不满足"},
        {300, 250, 50, " 间接钢筋不计入, 不满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求",
         ";ρv不满足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JS);
        reopen();
        in = {301, 300, 250, 500, 6, 1, 60, 40, 300, c.L1, 2, c.L2, 2, c.JS, 1500.0f};
        run();
        EXPECT_EQ(lines(8).back(), c.last);
        const std::string field = status();
        EXPECT_EQ(field.size() - field.rfind(c.field), std::string(c.field).size()) << field;
        if (!*c.field) { EXPECT_EQ(field.find("ρv"), std::string::npos) << field; }
    }
}

// GB50010-2010 6.6.3: mesh layers 30 to 80 mm apart, noted in both reports
// outside that range and worked as entered.
TEST_F(Zun711, MeshSpacingOutsideItsRangeIsNoted) {
    for (int32_t s : {29, 30, 80, 81}) {
        SCOPED_TRACE(s);
        reopen();
        in.JS = s;
        run();
        const bool outside = s == 29 || s == 81;
        EXPECT_EQ(hasLine(lines(8), rec(" 注意：网片间距s=", Iw(3, s), "mm不在30~80mm之间(规范6.6.3宜在此范围内)，按此值计算")),
                  outside);
        EXPECT_EQ(hasLine(lines(9), rec("注意：网片间距$s=", Iw(3, s),
                                        "mm$不在$30\\sim80mm$之间（规范第6.6.3条宜在此范围内），按此值计算\\\\[9pt]")),
                  outside);
        EXPECT_EQ(meshSpacingOutside(s), outside);
    }
}

// Sweeps of 301 as a checking engineer redoes them: a larger load never
// passes a check a smaller one failed; a closer mesh (more steel) never
// lowers F_u nor fails 10.3.8 where a wider one met it.
TEST_F(Zun711, SweepsKeepTheirSense) {
    auto verdicts = [&](REAL FL, int32_t JS) {
        reopen();
        in = {301, 300, 250, 500, 10, 1, 60, 40, 300, 280, 6, 400, 5, JS, FL};
        run();
        const auto u8 = lines(8);
        struct V { bool section, capacity, steel; double Fu; };
        return V{u8[u8.size() - 3].find("不满足") == std::string::npos,
                 u8[u8.size() - 2].find("不满足") == std::string::npos, u8.back().find("不满足") == std::string::npos,
                 lastValue(lineStarting(u8, " =0.9("))};
    };
    bool sectionFailed = false, capacityFailed = false;
    for (REAL FL = 1000.0f; FL <= 5000.0f; FL += 100.0f) {
        SCOPED_TRACE(double(FL));
        const auto v = verdicts(FL, 50);
        if (sectionFailed) { EXPECT_FALSE(v.section); }
        if (capacityFailed) { EXPECT_FALSE(v.capacity); }
        sectionFailed = sectionFailed || !v.section;
        capacityFailed = capacityFailed || !v.capacity;
    }
    EXPECT_TRUE(sectionFailed);
    EXPECT_TRUE(capacityFailed);
    double lastFu = 1e30;
    bool steelFailed = false;
    for (int32_t JS = 30; JS <= 700; JS += 10) {   // rho_v = 2.6634 / s crosses 0.5 % near 533
        SCOPED_TRACE(JS);
        const auto v = verdicts(1500.0f, JS);
        EXPECT_LE(v.Fu, lastFu);
        lastFu = v.Fu;
        if (steelFailed) { EXPECT_FALSE(v.steel); }
        steelFailed = steelFailed || !v.steel;
    }
    EXPECT_TRUE(steelFailed);
}

// The sheet's capacity line redoes from the numbers it prints: alpha with
// three places and rho_v with five (alpha 0.975 printed as 0.98 put a C55
// plate's F_u 0.3 % above the value printed; rho_v 0.0038 for 0.003773 put
// it 0.06 % out). 0.9 (beta_c beta_l f_c + 2 alpha rho_v beta_cor f_yv) A_ln
// is worked here from the line's own numbers.
TEST_F(Zun711, CapacityLineRedoesFromItsNumbers) {
    for (int32_t keyid : {301, 302}) {
        for (int32_t grade : {40, 55, 65, 75}) {
            for (int32_t JS : {50, 200}) {
                SCOPED_TRACE(std::to_string(keyid) + " C" + std::to_string(grade) + " s " + std::to_string(JS));
                reopen();
                in = keyid == 301 ? In{301, 300, 250, 500, 6, 1, 60, grade, 300, 300, 4, 300, 4, JS, 1500.0f}
                                  : In{302, 250, 400, 400, 6, 1, 80, grade, 300, 300, 4, 300, 4, JS, 1500.0f};
                run();
                const std::string whole = lineStarting(lines(9), "\\indent$=0.9(");
                const std::string line = whole.substr(0, whole.find("kN$"));
                std::vector<double> v;
                for (const char* p = line.c_str(); *p;) {
                    if (std::isdigit(static_cast<unsigned char>(*p))) {
                        char* end = nullptr;
                        v.push_back(std::strtod(p, &end));
                        p = end;
                    } else {
                        ++p;
                    }
                }
                // 0.9, beta_c, beta_l, f_c, 2, alpha, rho_v, beta_cor, f_yv, A_ln, F_u
                ASSERT_EQ(v.size(), 11u) << line;
                const double redone = v[0] * (v[1] * v[2] * v[3] + v[4] * v[5] * v[6] * v[7] * v[8]) * v[9] / 1000.0;
                EXPECT_NEAR(redone, v[10], 0.001 * v[10]) << line;
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
