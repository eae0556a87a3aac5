// WOJ-301/302: local bearing under rectangular and circular anchor plates.
#include "bearing_punching_torsion/zun711.h"

#include <cmath>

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

// Worked by hand: Al = 40000, Ab = 60000, betal = 1.2247;
// Aln = 40000 - 2 x 3.1416 x 25^2 = 36073; [F] = 1.35 x 1.2247 x 11.9 x 36073
// = 709.76 kN; rho = (6 x 300 + 8 x 400) x 33.2 / (120000 x 100) = 0.013833;
// Acor 120000 > Ab: 60000, betacor = 1.2247;
// Fu = 0.9 (1.2247 x 11.9 + 2 x 0.013833 x 1.2247 x 270) x 36073 = 770.19 kN.
TEST_F(Zun711, RectangularPlateWithAMeshBeyondTheArea) {
    run();
    const std::vector<std::string> expected = {
        " b1= 200;h1= 200;h2= 300;预应力筋孔个数= 2;筋孔直径= 50mm",
        " C25; Fyv= 270.MPa; 筋直径d=6.5mm; Fl=    10.0kN",
        " Al=b1×h1=  200×  200=    40000.mm^2",
        " Ab=b2×h2=  200×  300=    60000.mm^2",
        " βl=√(Ab/Al)=√(   60000./   40000.)= 1.22",
        " Aln=Al-n×π×(D/2)^2=   40000.- 2×3.1416×( 50/2)^2=    36073.mm^2",
        " [F]=1.35×βc×βl×Fc×Aln=1.35×1.00×1.22×11.9×   36073.=  709.8kN",
        " Acor=L1×L2=  300×  400=   120000.mm^2",
        " ρv=[(n1×l1+n2×l2)×As1]/[Acor×s]",
        " =[( 6×  300+ 8×  400)× 33.2]/[     120000.×100]=  0.0138",
        " βcor=√(Acor/Al)=√(   60000./   40000.)= 1.22",
        " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln",
        " =0.9(1.00×1.22×11.9+2×1.00× 0.0138×1.22×270.)×    36073.=    770.2kN",
        " [F]=  709.8;Fu=  770.2kN",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "[F]=710.;Fu=770.kN");
    const auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_TRUE(hasLine(u9, " {文件名：zun0711.pdf}\\\\"));
    EXPECT_TRUE(hasLine(u9, "局部受压面积边长$b_1=  200mm,\\ h_1=  200mm,\\ $底面高$h_2=  300mm$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$L1=  300mm,\\ L2=  400mm$,\\ 钢筋直径$d=6.5mm$网片间距s=100mm\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "混凝土C25,\\ 钢筋300$MPa$,\\ 压力设计值$F_l=    10.00kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_l=b_1h_1=  200\\times  200=    40000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\beta_l=\\sqrt{\\frac{A_b}{A_l}}=\\sqrt{\\frac{   60000.}{   40000.}}=1.225$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l\\leq F_{l,max}$满足要求\\\\[9pt]"));
    // the factors as worked out above them: 1.35 x 1.000 x 1.225 x 11.9 x 36073
    // = 709.9 and 0.9 (1.000 x 1.225 x 11.9 + 2 x 1.00 x 0.0138 x 1.225 x 270)
    // x 36073 = 769.6 give the results within their rounding (with 1.22 they
    // gave 707.0 and 766.0)
    EXPECT_TRUE(hasLine(u9, "$[F]=1.35\\beta_c\\beta_lf_cA_{ln}=1.35\\times1.000\\times1.225\\times11.9\\times   36073.=    "
                            "709.8kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "\\indent$=0.9(1.000\\times1.225\\times11.9+2\\times1.00\\times 0.0138\\times1.225\\times270.)"
                            "\\times    36073.=    770.2kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{cor}=l_1l_2=  300\\times  400=   120000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$\\beta_{cor}=\\sqrt{\\frac{A_{cor}}{a_l}}=\\sqrt{\\frac{   60000.}{   40000.}}=1.225$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"));
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// Two circular plates of D = 150 on b x h2 = 400 x 400, holes of 60, C60,
// grade 400, 10 mm mesh 350 x 380 (5 horizontal, 6 vertical bars), s = 50.
// By hand: Al = 2 x 3.1416 x 150^2 / 4 = 35343; Aln = 35343 - 2 x 3.1416 x
// 30^2 = 29688; betal = sqrt(160000 / 35343) = 2.128; alpha = 0.95,
// betac = 1 - 10 x 0.00667 = 0.9333, fc = 27.5: [F] = 2188.7 kN;
// rho = (5 x 350 + 6 x 380) x 78.5 / (133000 x 50) = 0.04757 (no clamp);
// betacor = sqrt(133000 / 35343) = 1.940; Fu = 3145.7 kN.
TEST_F(Zun711, TwoCircularPlates) {
    in = {302, 150, 400, 400, 10, 2, 60, 60, 400, 350, 6, 380, 5, 50, 1500.0f};
    run();
    const std::vector<std::string> expected = {
        " b1= 150;h1= 400;h2= 400;预应力筋孔个数= 2;筋孔直径= 60mm",
        " C60; Fyv= 360.MPa; 筋直径d=10; Fl=  1500.0kN",
        " Al=nπ×D^2/4=2×3.1416× 150^2/4=    35343.mm^2",
        " Ab=b×h=  400×  400=   160000.mm^2",
        " βl=√(Ab/Al)=√(  160000./   35343.)= 2.13",
        " Aln=Al-n×π×(D/2)^2=   35343.- 2×3.1416×( 60/2)^2=    29688.mm^2",
        " [F]=1.35×βc×βl×Fc×Aln=1.35×0.93×2.13×27.5×   29688.= 2188.7kN",
        " Acor=L1×L2=  350×  380=   133000.mm^2",
        " ρv=[(n1×l1+n2×l2)×As1]/[Acor×s]",
        " =[( 5×  350+ 6×  380)× 78.5]/[     133000.× 50]=  0.0476",
        " βcor=√(Acor/Al)=√(  133000./   35343.)= 1.94",
        " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln",
        " =0.9(0.93×2.13×27.5+2×0.95× 0.0476×1.94×360.)×    29688.=   3145.7kN",
        " [F]= 2188.7;Fu= 3145.7kN",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "[F]=2189.;Fu=3146.kN");
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, " {文件名：zun0712.pdf}\\\\"));
    // 1.35 x 0.933 x 2.128 x 27.5 x 29688 = 2188.1 (0.93 x 2.13 gave 2174.6)
    EXPECT_TRUE(hasLine(u9, "$[F]=1.35\\beta_c\\beta_lf_cA_{ln}=1.35\\times0.933\\times2.128\\times27.5\\times   29688.=   "
                            "2188.7kN$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_l=n\\pi D^2/4=2\\times3.1416\\times  150^2/4=    35343.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_b=bh=  400\\times  400=   160000.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "$A_{ln}=A_l-n\\frac{\\pi}{4}D^2=   35343.- 2\\times\\frac{3.1416}{4}\\times 60^2=    29688.mm^2$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$L1=  350mm,\\ L2=  380mm$,\\ 钢筋直径$d=10mm$网片间距s= 50mm\\\\[9pt]"));
    EXPECT_FALSE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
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
// GB50010-2010 6.6.3: beta_cor is 1.0 while A_cor is not above 1.25 A_l.
// b1 = h1 = 200 (Al = 40000, 1.25 Al = 50000), h2 = 600 (Ab = 120000, no
// clamp), betal = sqrt(3) = 1.73, Aln = 36073, C25, grade 300, 6.5 mm mesh
// of 4 + 4 bars, l1 = 200, s = 100; l2 as in the table.
//   l2 = 220: Acor = 44000 = 1.1 Al, rho = (800 + 880) x 33.2 / 4.4e6 = 0.0127,
//     betacor 1.0 (not sqrt 1.1 = 1.05, which gave 902.3 kN):
//     Fu = 0.9 (1.7321 x 11.9 + 2 x 0.012676 x 1.0 x 270) x 36073 = 891.4 kN;
//   l2 = 250: Acor = 50000 = 1.25 Al exactly: betacor 1.0, Fu = 878.7 kN;
//   l2 = 260: Acor = 52000 = 1.3 Al: betacor = sqrt 1.3 = 1.14, Fu = 904.0 kN.
TEST_F(Zun711, CoreFactorIsOneUpToOneAndAQuarterLoadedAreas) {
    struct Case { int32_t L2; const char* betaLine; const char* fuLine; const char* sheetLine; };
    const Case cases[] = {
        {220, " βcor=1.0 (Acor=   44000.≤1.25Al=   50000.)",
         " =0.9(1.00×1.73×11.9+2×1.00× 0.0127×1.00×270.)×    36073.=    891.4kN",
         "$A_{cor}=   44000.\\leq 1.25A_l=   50000.$,\\ 取$\\beta_{cor}=1.0$\\\\[9pt]"},
        {250, " βcor=1.0 (Acor=   50000.≤1.25Al=   50000.)",
         " =0.9(1.00×1.73×11.9+2×1.00× 0.0120×1.00×270.)×    36073.=    878.7kN",
         "$A_{cor}=   50000.\\leq 1.25A_l=   50000.$,\\ 取$\\beta_{cor}=1.0$\\\\[9pt]"},
        {260, " βcor=√(Acor/Al)=√(   52000./   40000.)= 1.14",
         " =0.9(1.00×1.73×11.9+2×1.00× 0.0117×1.14×270.)×    36073.=    904.0kN",
         "$\\beta_{cor}=\\sqrt{\\frac{A_{cor}}{a_l}}=\\sqrt{\\frac{   52000.}{   40000.}}=1.140$\\\\[9pt]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L2);
        reopen();
        in = {301, 200, 200, 600, 7, 2, 50, 25, 300, 200, 4, c.L2, 4, 100, 10.0f};
        run();
        const auto u8 = lines(8);
        EXPECT_TRUE(hasLine(u8, c.betaLine));
        EXPECT_TRUE(hasLine(u8, c.fuLine));
        EXPECT_TRUE(hasLine(lines(9), c.sheetLine));
    }
}

TEST_F(Zun711, ConcreteFactorsByGrade) {
    struct Case { int32_t ICS; const char* betac; const char* alpha; };
    const Case cases[] = {{50, "1.00", "1.00"}, {60, "0.93", "0.95"}, {80, "0.80", "0.85"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ICS);
        reopen();
        in.ICS = c.ICS;
        run();
        const auto u8 = lines(8);
        ASSERT_GE(u8.size(), 13u);
        EXPECT_EQ(u8[6].rfind(std::string(" [F]=1.35×βc×βl×Fc×Aln=1.35×") + c.betac + "×", 0), 0u) << u8[6];
        EXPECT_NE(u8[12].find(std::string("+2×") + c.alpha + "×"), std::string::npos) << u8[12];
    }
}

// A failed section limit: no verdict line in the brief report, none on the
// capacity on the sheet, and the status says why.
TEST_F(Zun711, FailedSectionLimit) {
    in = {301, 300, 300, 400, 12, 1, 60, 80, 500, 300, 4, 400, 5, 80, 5000.0f};   // [F] = 3902.2 kN
    run();
    const auto u8 = lines(8);
    ASSERT_EQ(u8.size(), 13u);
    EXPECT_EQ(u8[6], " [F]=1.35×βc×βl×Fc×Aln=1.35×0.80×1.15×35.9×   87173.= 3902.2kN");
    EXPECT_EQ(status(), "Fl>[F]不满足截面限制条件要求");
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, "$F_l>F_{l,max}$不满足要求\\\\[9pt]"));
    for (const auto& l : u9) EXPECT_EQ(l.find("$F_l\\leq 0.9"), std::string::npos) << l;
    for (const auto& l : u9) EXPECT_EQ(l.find("$F_l>0.9"), std::string::npos) << l;
    ASSERT_GE(u9.size(), 2u);
    EXPECT_EQ(u9[u9.size() - 2].substr(0, 11), "\\indent$=0.");
    EXPECT_EQ(u9.back(), "\\end{document}");
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// A force equal to a limit passes it; just above, it fails. Without a mesh
// the capacity lies below the section limit, so both ties can be reached.
TEST_F(Zun711, ForceEqualToALimitPasses) {
    in.N1 = 0;
    in.N2 = 0;
    run();
    std::string st = status();   // [F] and Fu of this input, as the run stored them
    const auto u8 = lines(8);
    ASSERT_EQ(u8.size(), 14u);
    EXPECT_EQ(u8[13], " [F]=  709.8;Fu=  473.2kN");
    EXPECT_EQ(st, "[F]=710.;Fu=473.kN");

    // Fu = 0.9 x 1.2247 x 11.9 x 36073 N, as single precision stores it.
    const REAL Fu = 0.9f * (1.0f * REAL(std::sqrt(60000.0 / 40000.0)) * REAL(11.9f)) * 36073.0f;
    const REAL F = 1.35f * 1.0f * REAL(std::sqrt(60000.0 / 40000.0)) * REAL(11.9f) * 36073.0f;
    struct Case { REAL FL; const char* section; const char* capacity; };
    const Case cases[] = {
        {REAL(Fu / 1000.0f), "$F_l\\leq F_{l,max}$满足要求\\\\[9pt]",
         "$F_l\\leq 0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$满足要求\\\\[9pt]"},
        {REAL(Fu / 1000.0f + 0.01f), "$F_l\\leq F_{l,max}$满足要求\\\\[9pt]",
         "$F_l>0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$不满足要求\\\\[9pt]"},
        {REAL(F / 1000.0f), "$F_l\\leq F_{l,max}$满足要求\\\\[9pt]",
         "$F_l>0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$不满足要求\\\\[9pt]"},
        {REAL(F / 1000.0f + 0.01f), "$F_l>F_{l,max}$不满足要求\\\\[9pt]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.FL));
        reopen();
        in.FL = c.FL;
        run();
        const auto u9 = lines(9);
        EXPECT_TRUE(hasLine(u9, c.section));
        if (c.capacity) EXPECT_TRUE(hasLine(u9, c.capacity));
        else EXPECT_EQ(lines(8).size(), 13u);
    }
}

// A mesh exactly the size of the distribution area is not clamped.
TEST_F(Zun711, MeshEqualToTheDistributionAreaIsKept) {
    in.L1 = 200;
    in.L2 = 300;
    in.IDG = 8;
    run();
    const auto u8 = lines(8);
    ASSERT_GE(u8.size(), 11u);
    EXPECT_EQ(u8[1], " C25; Fyv= 270.MPa; 筋直径d= 8; Fl=    10.0kN");
    EXPECT_EQ(u8[10], " βcor=√(Acor/Al)=√(   60000./   40000.)= 1.22");
    const auto u9 = lines(9);
    EXPECT_FALSE(hasLine(u9, "$A_{cor}>A_b$,\\ 取$A_{cor}=A_b$\\\\[9pt]"));
    EXPECT_TRUE(hasLine(u9, "钢筋网片边长$L1=  200mm,\\ L2=  300mm$,\\ 钢筋直径$d= 8mm$网片间距s=100mm\\\\[9pt]"));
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

}  // namespace
}  // namespace woj::test
