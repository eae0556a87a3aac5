// Calculation 204: the asymmetric bars of a rectangular member in eccentric
// tension, through its small and large cases, with A's given or not.
#include <cstdio>
#include "serviceability/zunrpjsl.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/serviceability/enm_fixture.h"
#include "tests/serviceability/tension_capacity.h"

#include <regex>

namespace woj::test {
namespace {

using Design204 = EccentricTensionTest;

// b 400, h 600, a 40, C30, steel 400: fy 360, h0 - a = 520, ft 1.43,
// 0.45 ft bh / fy = 429.0 < 0.002bh = 480.0.
struct Inputs {
    int32_t IH = 600, KZ = 0;
    float N = 0.0f, M = 0.0f, givenAsp = 0.0f;
};

// Hand-checked (non-seismic): e0 = 50000/500 = 100 <= 260, small tension;
// e = 300 - 100 - 40 = 160, e' = 360; A's = 500000 x 160 / (360 x 520) = 427.4,
// As = 500000 x 360 / 187200 = 961.5; A's is below 0.002bh.
TEST_F(Design204, SmallTensionHandChecked) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 500.0f, asbar, 50.0f);
    EXPECT_EQ(lines(8), (std::vector<std::string>{
                            " 非对称配筋矩形偏心受拉构件承载力计算",
                            " N=      500.00kN拉为正;M=   50.00kN·m",
                            " b= 400.mm; a=a\"= 40.mm; h=  600.mm; h0=  560.mm",
                            " C30; Fy=360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
                            " e0=M/N=      50000./  500.00=  100.0mm",
                            " e0= 100.0 mm; e= 160.0 mm; e\"= 360.0 mm",
                            " A\"s=Ne/[fy(h\"0-a)]=  500000.×  160.0/[360.×( 560- 40)]=    427.4mm^2",
                            " As=Ne\"/[fy(h0-a\")]=  500000.×  360.0/[360.×( 560- 40)]=    961.5mm^2",
                            // both layers in tension: each takes the tension side's
                            // least ratio, max(0.002, 0.45 ft/fy) = 0.002 here
                            " 小偏心受拉,两侧均受拉,各侧最小配筋max(0.002,0.45Ft/Fy)×b×h=  480.0 mm^2",
                            " As=   961.5; A\"s=   427.4取ρmin×b×h=  480.0 mm^2"}));
    // The field states what the reports adopt: A's at its minimum.
    EXPECT_EQ(status(), "小偏心受拉A\"s=480.0(最小配筋); As=961.5mm^2");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($e_0=M/N=      50000./   500.00= 100.00mm$)"));
    EXPECT_TRUE(hasLine(sheet, R"($\leq 0.5h-a_s=0.5\times  600- 40=  260mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($A^,_s=\frac{Ne}{f_y(h_0-a^,_s)}=\frac{  500000.\times  160.00}{360.\times( 560- 40)}=    427.4mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(算出的$A^,_s$侧配筋小于最小配筋，取$A^,_s=A^,_{s,min}=  480.0mm^2$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// The 600 bars, which GB50010-2010 表 4.2.3-1 does not hold, take f_y 520 in
// tension and the basis's f'_y 410 in compression (it took f_y for both).
// xi = xi_b = 0.447 at C30, N 2000, M 2000: e = 740, A's = (2.0e6 x 740 -
// 14.3 x 400 x 560^2 x 0.447 x (1 - 0.2235)) / (410 x 520) = 4021.5, A_s =
// (14.3 x 400 x 0.447 x 560 + 410 x 4021.5 + 2.0e6) / 520 = 9770.5 mm2.
TEST_F(Design204, Grade600CompressionBarsAtTheirOwnStrength) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 600, 30, 600, 0, 2000.0f, asbar, 2000.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " C30;Fy=520,F\"y=410 N/mm^2;Fc=14.3N/mm^2;ξb=0.447"));
    EXPECT_TRUE(hasLine(brief, " As=(α1×Fc×b×ξ×h0+F\"y×A\"s+N)/Fy=  9770.5mm^2"));
    EXPECT_EQ(status(), "大偏心受拉A\"s=4021.5; As=9770.5mm^2");
}

// At C40 0.45 ft/fy (1.71/360) is 0.214 %, above 0.2 %: in small eccentric
// tension both layers take 0.45 x 1.71 x 400 x 600 / 360 = 513.0 (GB50010-2010
// 8.5.1), so the two signs of M give the mirrored design. A's took 0.002bh
// = 480.0 while the other sign gave As 513.0.
TEST_F(Design204, SmallTensionSignsMirrorWithTheTensionMinimum) {
    for (float m : {50.0f, 100.0f}) {
        SCOPED_TRACE(m);
        reopen();
        REAL asbar = 0.0f;
        ZUNRPJSL(40, 400, 600, 40, 400, 0, 500.0f, asbar, m);
        const std::string positive = status();
        reopen();
        asbar = 0.0f;
        ZUNRPJSL(40, 400, 600, 40, 400, 0, 500.0f, asbar, -m);
        const std::string negative = status();
        EXPECT_NE(positive.find("A\"s=513.0(最小配筋)"), std::string::npos) << positive;
        // the faces swap: what +M gives As, -M gives A's, and the other way
        const auto areas = [](const std::string& s) {
            float asp = 0, as = 0;
            std::sscanf(s.substr(s.find("A\"s=") + 4).c_str(), "%f", &asp);
            std::sscanf(s.substr(s.find("; As=") + 5).c_str(), "%f", &as);
            return std::pair{asp, as};
        };
        EXPECT_FLOAT_EQ(areas(positive).first, areas(negative).second) << positive << " / " << negative;
        EXPECT_FLOAT_EQ(areas(positive).second, areas(negative).first) << positive << " / " << negative;
        // e0 below zero stands in brackets where it is subtracted or added
        // ("600- -100.0-")
        const std::string e0 = m == 50.0f ? "(-100.0)" : "(-200.0)";
        EXPECT_TRUE(hasLine(lines(9), R"($e=h/2-e_0-a_s=0.5\times  600-)" + e0 + "- 40=" +
                                          (m == 50.0f ? " 360.0" : " 460.0") + R"(mm$\\[9pt])"));
        EXPECT_TRUE(hasLine(lines(9), R"($e^,=h/2+e_0-a_s=0.5\times  600+)" + e0 + "- 40=" +
                                          (m == 50.0f ? " 160.0" : "  60.0") + R"(mm$\\[9pt])"));
    }
}

// Seismic design takes 0.85 N: A's = 425000 x 160 / 187200 = 363.2.
TEST_F(Design204, SeismicSmallTensionUses085N) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 1, 500.0f, asbar, 50.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " A\"s=γRE×N×e/[fy(h\"0-a)]=0.85×  500000.×  160.0/[360.×( 560- 40)]=   363.2mm^2"));
    EXPECT_EQ(status(), "小偏心受拉A\"s=480.0(最小配筋); As=817.3mm^2");
    EXPECT_TRUE(hasLine(lines(9), R"($N=      500.00kN,\ M=    50.00kN\bullet m$,\ 已知$A^,_s=      0.0mm^2$,\ 抗震设计\\[9pt])"));
}

// Every path of the design by its status line; the given A's comes back as
// 0 when it is below 0.002bh.
TEST_F(Design204, PathsByStatus) {
    struct Case {
        const char* name;
        Inputs r;
        const char* status;
        const char* briefLine;   // one line the brief report must hold
        float asbarAfter;
    };
    const Case cases[] = {
        {"no force", {.N = 0.0f}, "偏心受压要用其他菜单项计算", " 偏心受压要用其他菜单项计算", 0.0f},
        {"0.01 kN counts as none", {.N = 0.01f, .M = 1.0f}, "偏心受压要用其他菜单项计算",
         " 偏心受压要用其他菜单项计算", 0.0f},
        {"negative moment", {.N = 500.0f, .M = -50.0f}, "小偏心受拉A\"s=961.5; As=480.0(最小配筋)mm^2",
         " e0=-100.0 mm; e= 360.0 mm; e\"= 160.0 mm", 0.0f},
        {"large, A's raised to the minimum, x raised to 2a", {.N = 100.0f, .M = 100.0f},
         "大偏心受拉A\"s=480.0; As=673.1mm^2",
         " As=N×e\"/[Fy(h\"0-a)]=  100000.× 1260.0/[360.×( 560- 40)]=   673.1mm^2", 0.0f},
        {"large, xi = xi_b", {.N = 2000.0f, .M = 2000.0f}, "大偏心受拉A\"s=4228.0; As=14392.6mm^2",
         " As=(α1×Fc×b×ξ×h0+F\"y×A\"s+N)/Fy= 14392.6mm^2", 0.0f},
        {"given A's larger than needed", {.N = 500.0f, .M = 50.0f, .givenAsp = 600.0f},
         "As=N×e\"/(Fy×(h0-a))=961.5mm^2", " A\"s=N×e/(Fy×(h0-a))= 427.4 mm^2", 600.0f},
        {"given A's below 0.002bh, small", {.N = 500.0f, .M = 50.0f, .givenAsp = 300.0f},
         "小偏心受拉A\"s=480.0(最小配筋); As=961.5mm^2", " e0= 100.0 mm; e= 160.0 mm; e\"= 360.0 mm", 0.0f},
        {"given A's below 0.002bh, large", {.N = 100.0f, .M = 100.0f, .givenAsp = 300.0f},
         "取A\"s=480.0得As=Ne\"/[fy(h\"0-a)]=673.1mm^2",
         " N=      100.00kN拉为正;M=  100.00kN·m,且已知A\"s=  300.0mm^2", 0.0f},
        {"given A's, large, x < 2a", {.N = 100.0f, .M = 100.0f, .givenAsp = 480.0f},
         "As=N×e\"/(Fy×(h0-a))=673.1mm^2", " 大偏心受拉,x=  -4.9mm<2a\"", 480.0f},
        {"given A's, large, x >= 2a", {.N = 1000.0f, .M = 1000.0f, .givenAsp = 480.0f},
         "As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy=  7488.5mm^2", " 大偏心受拉,x= 266.3mm≥2a\"", 480.0f},
        // The given A's leaves no zone within h0: it is too few (it was said
        // too large, with no bars); A's is designed at xi_b as without it.
        {"given A's too few: no zone within h0", {.N = 2000.0f, .M = 2000.0f, .givenAsp = 480.0f},
         "已知A\"s不足,按ξb算得A\"s=4228.0;As=14392.6mm^2", " 以下按A\"s未知计算", 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        WDialogPutString(1025, "x");
        REAL asbar = c.r.givenAsp;
        ZUNRPJSL(40, 400, c.r.IH, 30, 400, c.r.KZ, c.r.N, asbar, c.r.M);
        EXPECT_EQ(status(), c.status);
        const auto brief = lines(8);
        EXPECT_TRUE(hasLine(brief, c.briefLine));
        EXPECT_EQ(static_cast<float>(asbar), c.asbarAfter);
        EXPECT_EQ(lines(9).back(), R"(\end{document})");
    }
}

// A's not given, large tension, A's raised to its minimum 480 and x from the
// moment equation (non-seismic): N 500 kN, M 750 kN.m, e0 = 1500, e = 1240,
// e' = 1760; A's = (500000 x 1240 - 688.5e6) / 187200 < 0 -> 480;
// 2860 x^2 - 3203200 x + (620.0e6 - 360 x 480 x 520 = 530.144e6) = 0 gives
// x = 201.9 mm >= 2a = 80, so GB50010 6.2.23-3 governs:
// A_s = (1.0 x 14.3 x 400 x 201.9 + 360 x 480 + 500000) / 360 = 5076.9 mm2
// (check by moments about A_s: 5720 x 201.9 x (560 - 101.0) + 360 x 480 x 520
// = 620.0e6 = N e). The old moments about A's, N e' / (fy (h0 - a)) =
// 500000 x 1760 / 187200 = 4700.9, were 7.4 % short.
TEST_F(Design204, RaisedCompressionBarsWithADeepZoneTakeTheForceEquation) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 500.0f, asbar, 750.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " 大偏心受拉,x= 201.9mm≥2a\""));
    EXPECT_TRUE(hasLine(brief, " As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy=  5076.9mm^2"));
    EXPECT_EQ(brief.back(), " As=  5076.9; A\"s=   480.0mm^2");
    EXPECT_EQ(status(), "大偏心受拉A\"s=480.0; As=5076.9mm^2");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"(解得\ $x=   201.9mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($x\geq 2a^,_s=2\times 40=  80mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($A_s=\frac{\alpha_1f_cbx+f^,_yA^,_s+N}{f_y}$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{1.00\times14.3\times 400\times 201.9+360.\times  480.0+  500000.}{360.}=  5076.9mm^2$\\[9pt])"));

    // The same member with a given A's below the minimum names the formula used.
    reopen();
    asbar = 300.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 500.0f, asbar, 750.0f);
    EXPECT_EQ(status(), "取A\"s=480.0得As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy=5076.9mm^2");
}

// Just below 2a the moments about A's still govern, and both reports say so:
// M 455 kN.m: e0 = 910, e = 650, e' = 1170, cc = 500000 x 650 - 89.856e6 =
// 235.144e6, x = 79.0 mm < 80, raised to 2a; A_s = 500000 x 1170 / 187200 =
// 3125.0 mm2 (M 458 gives x = 80.1 and 3141.1 by the force equation: the two
// formulas meet at x = 2a).
TEST_F(Design204, RaisedCompressionBarsWithAShallowZoneTakeMomentsAboutThem) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 500.0f, asbar, 455.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " 大偏心受拉,x=  79.0mm<2a\""));
    EXPECT_TRUE(hasLine(brief, " As=N×e\"/[Fy(h\"0-a)]=  500000.× 1170.0/[360.×( 560- 40)]=  3125.0mm^2"));
    EXPECT_TRUE(hasLine(lines(9), R"($x<2a^,_s$,\ 取$x=2a^,_s=    80.0mm$\\[9pt])"));

    reopen();
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 500.0f, asbar, 458.0f);
    EXPECT_TRUE(hasLine(lines(8), " As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy=  3141.1mm^2"));
}

// A given A's equal to the printed minimum 0.002bh stays and is designed with
// (section C); a tenth below it is discarded. 350 x 700 gives 490.0 and
// 450 x 900 810.0 (the single-precision 0.002 made them 490.00003 and
// 810.00006, so the given area fell short); 333 x 401 gives 267.066, printed
// 267.1.
TEST_F(Design204, GivenAreaEqualToThePrintedMinimumStays) {
    struct Case { int32_t b, h; float equal, below; const char* minimum; };
    const Case cases[] = {
        {350, 700, 490.0f, 489.9f, "    490.0"},
        {450, 900, 810.0f, 809.9f, "    810.0"},
        {400, 600, 480.0f, 479.9f, "    480.0"},
        {333, 401, 267.1f, 267.0f, "    267.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        for (float given : {c.equal, c.below}) {
            reopen();
            REAL asbar = given;
            ZUNRPJSL(40, c.b, c.h, 30, 400, 0, 500.0f, asbar, 50.0f);
            const auto sheet = lines(9);
            bool discarded = false;
            for (const auto& l : sheet)
                if (l.rfind("$A^,_s<0.002bh=0.002", 0) == 0) {
                    discarded = true;
                    EXPECT_NE(l.find(std::string("=") + c.minimum + "mm^2$"), std::string::npos) << l;
                }
            EXPECT_EQ(discarded, given == c.below);
            EXPECT_EQ(static_cast<float>(asbar), given == c.below ? 0.0f : given);
        }
    }
}

// The runs that stop early write no minimum check; a given A's too few for
// the moment no longer stops (A's is designed), and is checked.
TEST_F(Design204, EarlyEndsWriteNoMinimumCheck) {
    for (float N : {0.0f, 2000.0f}) {
        reopen();
        REAL asbar = N > 0.0f ? 480.0f : 0.0f;
        ZUNRPJSL(40, 400, 600, 30, 400, 0, N, asbar, 2000.0f);
        bool checked = false;
        for (const std::string& l : lines(8)) checked = checked || l.find("纵筋最小配筋限值") != std::string::npos;
        EXPECT_EQ(checked, N > 0.0f);
    }
}

// |e0| exactly h/2 - a is small tension; the sheet shows h/2 - a as it is,
// 0.5 x 455 - 40 = 187.5 (it printed 187 beside e0 = 187.50).
TEST_F(Design204, EccentricityOnTheLimitIsSmall) {
    REAL asbar = 0.0f;
    ZUNRPJSL(40, 400, 455, 30, 400, 0, 100.0f, asbar, 18.75f);
    EXPECT_EQ(status().rfind("小偏心受拉", 0), 0u);
    EXPECT_TRUE(hasLine(lines(9), R"($\leq 0.5h-a_s=0.5\times  455- 40=  187.5mm$\\[9pt])"));
}

// A computed A's equal to the given one keeps the computed value:
// 585000 x 160 / 187200 = 500 exactly.
TEST_F(Design204, GivenEqualToComputedTakesTheComputed) {
    REAL asbar = 500.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 585.0f, asbar, 58.5f);
    EXPECT_TRUE(hasLine(lines(9), R"(算得$A^,_s$大于已知的，取算得的。\\[9pt])"));
}

// The note on a given A's below the minimum sets A's in math mode: a bare
// "^" outside it stops the sheet from typesetting.
TEST_F(Design204, NoteOnARaisedGivenAreaTypesets) {
    REAL asbar = 300.0f;
    ZUNRPJSL(40, 400, 600, 30, 400, 0, 2000.0f, asbar, 2000.0f);
    EXPECT_TRUE(hasLine(lines(9), R"(大偏心受拉计算,\ 输入$A^,_s$小于最小配筋,\ 取输入$A^,_s$为最小配筋计算\\[9pt])"));
}

// The closing line states the minimum beside an area that falls short; the
// tension side names 0.45ft/fy where it exceeds 0.002 (steel 335, C30). In
// small eccentric tension (the first three rows) both layers are in tension
// and A's takes the tension side's minimum too (GB50010-2010 8.5.1): 480.0
// for A's beside 514.8 for As gave the two signs of M different designs.
TEST_F(Design204, ClosingLineByMinimum) {
    struct Case { int32_t ISS; float N, M, givenAsp; const char* line; };
    const Case cases[] = {
        {400, 100.0f, 0.5f, 0.0f, " As=   141.6取0.002b×h=  480.0; A\"s=   136.2取0.002b×h=  480.0 mm^2"},
        {335, 100.0f, 0.5f, 0.0f, " As=   169.9取0.45Ft×b×h/Fy=  514.8; A\"s=   163.5取0.45Ft×b×h/Fy=  514.8 mm^2"},
        {400, 100.0f, 0.5f, 600.0f, " As=   141.6取0.002b×h=  480.0; A\"s=   600.0 mm^2"},
        {400, 2000.0f, 2000.0f, 0.0f, " As= 14392.6; A\"s=  4228.0mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        reopen();
        REAL asbar = c.givenAsp;
        ZUNRPJSL(40, 400, 600, 30, c.ISS, 0, c.N, asbar, c.M);
        EXPECT_EQ(lines(8).back(), c.line);
    }
}

// The two areas of a design's result text, A's first ("...A"s=480.0(最小配筋);
// As=961.5mm^2"), or nothing for a text without both.
std::vector<double> statedAreas(const std::string& status) {
    static const std::regex areas(R"(A"s=\s*([0-9.]+)[^;]*; As=\s*([0-9.]+))");
    std::smatch m;
    if (!std::regex_search(status, m, areas)) return {};
    return {std::stod(m[1].str()), std::stod(m[2].str())};
}

// Moments of both signs over the small and the large case, two forces, no
// A's given (b 400, h 600, a 40, C30, steel 400): every design the field
// states carries its force by the independent capacity check (6.2.23),
// holds both minimum areas and no negative one; a moment of the other sign
// in the small case gives the same bars on the other faces, in the large
// case it is refused naming M; and the same eccentricity under a larger
// force never takes less steel.
TEST_F(Design204, SweepAgainstAnIndependentCheck) {
    const TensionMember m;
    for (float N : {100.0f, 500.0f, 1500.0f})
        for (int k = -40; k <= 60; ++k) {
            const float M = 10.0f * k * N / 100.0f;   // e0 = 100 k mm
            SCOPED_TRACE(testing::Message() << "N " << N << " M " << M);
            reopen();
            REAL asbar = 0.0f;
            ZUNRPJSL(40, 400, 600, 30, 400, 0, N, asbar, M);
            const std::string text = status();
            if (M < 0.0f && -M * 1000.0f / N > 260.0f) {
                EXPECT_EQ(text, "M＜0且属大偏心受拉：As为靠近轴向拉力一侧的钢筋，请将M取正值计算！");
                continue;
            }
            const auto areas = statedAreas(text);
            ASSERT_EQ(areas.size(), 2u) << text;
            const double asp = areas[0], as = areas[1];
            EXPECT_GE(asp, 479.95);
            EXPECT_GE(as, 479.95);
            EXPECT_GE(tensionCapacity(m, as, asp, M * 1000.0 / N), N * (1.0 - 2e-4)) << text;
            if (M < 0.0f) {
                reopen();
                asbar = 0.0f;
                ZUNRPJSL(40, 400, 600, 30, 400, 0, N, asbar, -M);
                const auto other = statedAreas(status());
                ASSERT_EQ(other.size(), 2u);
                EXPECT_NEAR(other[0], as, 0.05);
                EXPECT_NEAR(other[1], asp, 0.05);
            }
            if (M >= 0.0f) {
                reopen();
                asbar = 0.0f;
                ZUNRPJSL(40, 400, 600, 30, 400, 0, 1.5f * N, asbar, 1.5f * M);
                const auto more = statedAreas(status());
                ASSERT_EQ(more.size(), 2u);
                EXPECT_GE(more[0], asp - 0.05);
                EXPECT_GE(more[1], as - 0.05);
            }
        }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 6.2.23 holds with the zone within xi_b h0 (6.2.10). 400 x 600,
// a 40, C25 (fc 11.9), HRB400 (fy = f'y = 360, xi_b 0.518), N 100, M 800: e0
// 8000, e = 7740. A given A's of 500 left x = 560 (1 - sqrt(1 - 2 (1e5 x 7740
// - 360 x 500 x 520)/(11.9 x 400 x 560^2))) = 393.5 > xi_b h0 = 290.1, and
// As 5980.9 carried 0.86 N. At xi_b: A's = (774e6 - 11.9 x 400 x 560^2 x
// 0.518 x 0.741)/(360 x 520) = 1073.9, As = (11.9 x 400 x 0.518 x 560 + 360
// x 1073.9 + 1e5)/360 = 5187.2. Across that A's the bars adopted carry N by
// the independent check, and a larger given A's never asks more As.
TEST_F(Design204, GivenCompressionBarsTooFewForTheBalancedZone) {
    TensionMember m;
    m.fc = 11.9;
    double lastAs = INFINITY;
    for (float given : {500.0f, 800.0f, 1000.0f, 1073.0f, 1074.0f, 1100.0f, 1500.0f, 2000.0f, 2500.0f}) {
        SCOPED_TRACE(given);
        reopen();
        REAL asbar = given;
        ZUNRPJSL(40, 400, 600, 25, 400, 0, 100.0f, asbar, 800.0f);
        const std::string text = status();
        double asp = given, as = NAN;
        if (given < 1073.9f) {
            EXPECT_EQ(text, "已知A\"s不足,按ξb算得A\"s=1073.9;As=5187.2mm^2");
            EXPECT_TRUE(hasLine(lines(8), " 以下按A\"s未知计算"));
            asp = 1073.9;
            as = 5187.2;
        } else {
            ASSERT_NE(text.find("As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy="), std::string::npos) << text;
            as = std::strtod(text.c_str() + text.rfind('=') + 1, nullptr);
        }
        EXPECT_GE(tensionCapacity(m, as, asp, 8000.0), 100.0 * (1.0 - 2e-4)) << text;
        EXPECT_LE(as, lastAs + 0.05);
        lastAs = as;
        EXPECT_EQ(lines(9).back(), R"(\end{document})");
    }
    // The bars the given 500 had: 5980.9 with 500 carry less than N.
    EXPECT_LT(tensionCapacity(m, 5980.9, 500.0, 8000.0), 0.9 * 100.0);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// A small eccentric tension has both faces in tension: the sheet names no
// compression side's least ratio there (it named 0.2 % for one), while the
// large case names both sides'. b 400, h 600, C30, grade 400.
TEST_F(Design204, LeastRatiosNamedByTheCase) {
    struct Case { float N, M; bool small; };
    for (const Case c : {Case{500.0f, 50.0f, true}, Case{100.0f, 100.0f, false}}) {
        SCOPED_TRACE(c.small ? "small" : "large");
        reopen();
        REAL asbar = 0.0f;
        ZUNRPJSL(40, 400, 600, 30, 400, 0, c.N, asbar, c.M);
        bool compressionSide = false, bothInTension = false;
        for (const auto& l : lines(9)) {
            compressionSide = compressionSide || l.find(R"(受压侧最小配筋率$\rho^,_{min}=  0.200\%$)") != std::string::npos;
            bothInTension = bothInTension || l.find(R"(两侧钢筋均受拉,\ 各侧最小配筋率$\rho_{min}=  0.200\%$)") !=
                                                 std::string::npos;
        }
        EXPECT_EQ(compressionSide, !c.small);
        EXPECT_EQ(bothInTension, c.small);
    }
}

// e0's line ends on its comparison with 0.5h - a_s, and the least ratios
// follow on a line of their own: they stood between e0 and its comparison
// ("rho_min = 0.200 % > 0.5h - a_s = 260mm"). A given A's below 0.002bh, or
// too few for the balanced zone, went on to the comparison again on a line
// of its own ("<= 0.5h - a_s" with no e0 before it): it is stated once.
TEST_F(Design204, EccentricityComparisonOnItsOwnLine) {
    struct Case {
        const char* name;
        int32_t ics;
        float N, M, given;
        const char* relation;   // how the record after e0's starts
        const char* ratios;     // how the record after that starts
    };
    const Case cases[] = {
        {"small", 30, 500.0f, 50.0f, 0.0f, R"($\leq 0.5h-a_s=)", "两侧钢筋均受拉"},
        {"large", 30, 100.0f, 100.0f, 0.0f, "$>0.5h-a_s=", "受压侧最小配筋率"},
        {"large, M < 0", 30, 100.0f, -100.0f, 0.0f, R"(,\ $|e_0|>0.5h-a_s=)", "受压侧最小配筋率"},
        {"small, A's below 0.002bh", 30, 500.0f, 50.0f, 100.0f, R"($\leq 0.5h-a_s=)", "两侧钢筋均受拉"},
        {"large, A's below 0.002bh", 30, 100.0f, 100.0f, 100.0f, "$>0.5h-a_s=", "受压侧最小配筋率"},
        {"large, A's too few", 25, 100.0f, 800.0f, 500.0f, "$>0.5h-a_s=", "受压侧最小配筋率"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        REAL asbar = c.given;
        ZUNRPJSL(40, 400, 600, c.ics, 400, 0, c.N, asbar, c.M);
        const auto sheet = lines(9);
        std::size_t at = sheet.size(), comparisons = 0;
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            if (sheet[i].rfind("$e_0=M/N=", 0) == 0) at = i;
            if (sheet[i].find("0.5h-a_s=") != std::string::npos) ++comparisons;
        }
        ASSERT_LT(at + 2, sheet.size());
        EXPECT_EQ(sheet[at + 1].rfind(c.relation, 0), 0u) << sheet[at + 1];
        EXPECT_EQ(sheet[at + 1].find("rho"), std::string::npos) << sheet[at + 1];
        EXPECT_EQ(sheet[at + 2].rfind(c.ratios, 0), 0u) << sheet[at + 2];
        EXPECT_EQ(comparisons, 1u);
    }
}

// Every substituted line and printed sum of both reports redone from the
// numbers it prints, over the small and large cases with A's given or not,
// seismic or not: e to 0.01 mm put A's 0.1 % out, xi_b 0.518 for 0.5176
// (C60) the areas taken at the balanced zone, and 455/2 - 40 read 188.
struct Design204In {
    int32_t IA = 40, IB = 400, IH = 600, ICS = 30, ISS = 400, KZ = 0;
    REAL ZL = 500.0f, ASBAR = 0.0f, XM = 50.0f;
};
using Numbers = const std::vector<double>&;
// [0.85,] N, e, f_y, h0, a, the area: the bars balancing N about the other layer
double aboutOtherLayer(Numbers n) {
    const std::size_t k = n.size() - 6;   // 1 where 0.85 leads
    return (k ? n[0] : 1.0) * n[k] * n[k + 1] / (n[k + 2] * (n[k + 3] - n[k + 4]));
}
// alpha1, f_c, b, x (or xi_b, h0), f'_y, A's, [0.85,] N, f_y, As
double byForces(Numbers n, std::size_t zone) {
    const double concrete = zone == 4 ? n[0] * n[1] * n[2] * n[3] : n[0] * n[1] * n[2] * n[3] * n[4];
    const std::size_t k = zone;
    const bool seismic = n.size() == k + 6;
    return (concrete + n[k] * n[k + 1] + (seismic ? n[k + 2] * n[k + 3] : n[k + 2])) / n[n.size() - 2];
}
std::vector<RedoneLine> table204(bool seismic) {
    const std::size_t s = seismic ? 1 : 0;
    return {
        {"e0", 9, "$e_0=M/N=", "", false, "M/N=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
        {"e0, brief", 8, " e0=M/N=", "", false, "M/N=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
        {"h/2 - a", 9, "0.5h-a_s=0.5\\times", "", false, "0.5\\times", 3, -1, true,
         [](Numbers n) { return 0.5 * n[0] - n[1]; }},
        {"h/2 - a, A's given", 9, "h/2-a_s=", "mm$属", false, "h/2-a_s=", 4, -1, true,
         [](Numbers n) { return n[0] / n[1] - n[2]; }},
        {"e, small", 9, "$e=h/2-e_0-a_s=0.5\\times", "", false, "0.5\\times", 4, -1, true,
         [](Numbers n) { return 0.5 * n[0] - n[1] - n[2]; }},
        {"e', small", 9, "$e^,=h/2+e_0-a_s=0.5\\times", "", false, "0.5\\times", 4, -1, true,
         [](Numbers n) { return 0.5 * n[0] + n[1] - n[2]; }},
        {"e, large", 9, "$e=e_0-h/2+a_s=", "", false, "+a_s=", 5, -1, true,
         [](Numbers n) { return n[0] - n[1] / n[2] + n[3]; }},
        {"e', large", 9, "$e^,=e_0+h/2-a_s=", "", false, "-a_s=", 5, -1, true,
         [](Numbers n) { return n[0] + n[1] / n[2] - n[3]; }},
        {"A's about As", 9, "$A^,_s=\\frac{", "_s)}=\\frac{", false, "_s)}=\\frac{", 6 + s, -1, false, aboutOtherLayer},
        {"As about A's", 9, "$A_s=\\frac{", "_s)}=\\frac{", false, "_s)}=\\frac{", 6 + s, -1, false, aboutOtherLayer},
        {"A's about As, brief", 8, " A\"s=", ")]=", false, ")]=", 6 + s, -1, false, aboutOtherLayer},
        {"As about A's, brief", 8, " As=", ")]=", false, ")]=", 6 + s, -1, false, aboutOtherLayer},
        {"A's at its least", 9, "取$A^,_s=\\rho^,_{min}bh=", "", false, "=0.002\\times", 3, -1, false,
         [](Numbers n) { return 0.002 * n[0] * n[1]; }},
        {"xi_b h0", 9, "mm\\leq\\xi_bh_0=", "", false, "\\xi_bh_0=", 3, -1, false,
         [](Numbers n) { return n[0] * n[1]; }},
        {"xi_b h0, past", 9, "mm>\\xi_bh_0=", "", false, "\\xi_bh_0=", 3, -1, false,
         [](Numbers n) { return n[0] * n[1]; }},
        {"As by forces, x", 9, "$A_s=\\frac{\\alpha_1f_cbx+", "", true, "$=\\frac{", 9 + s, -1, false,
         [](Numbers n) { return byForces(n, 4); }},
        {"As by forces, xi_b", 9, "$A_s=\\frac{\\alpha_1f_cb\\xi h_0", "", true, "$=\\frac{", 10 + s, -1, false,
         [](Numbers n) { return byForces(n, 5); }},
    };
}

TEST_F(Design204, EveryLineRedoesFromWhatItPrints) {
    Design204In v;
    const auto rerun = [&] {
        reopen();
        REAL asbar = v.ASBAR;
        ZUNRPJSL(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.ZL, asbar, v.XM);
    };
    const std::vector<InputCase<Design204In>> plain = {
        {"the hand-checked small case", [](Design204In&) {}},
        {"small, M 37.3, h 455", [](Design204In& x) { x.XM = 37.3f; x.IH = 455; }},
        {"small, A's 300 given", [](Design204In& x) { x.ASBAR = 500.0f; x.XM = 61.3f; x.ZL = 433.0f; }},
        {"large, A's at its least", [](Design204In& x) { x.ZL = 200.0f; x.XM = 300.0f; }},
        {"large, A's at xi_b", [](Design204In& x) { x.ZL = 500.0f; x.XM = 800.0f; }},
        {"large, A's at xi_b, C60, HRB500, h 655", [](Design204In& x) {
             x.ICS = 60; x.ISS = 500; x.IH = 655; x.ZL = 417.0f; x.XM = 733.0f; }},
        {"large, A's 1256 given", [](Design204In& x) { x.ASBAR = 1256.0f; x.ZL = 300.0f; x.XM = 450.0f; }},
        {"large, A's 2500 given: x below 2a", [](Design204In& x) { x.ASBAR = 2500.0f; x.ZL = 173.0f; x.XM = 127.0f; }},
    };
    expectCasesRedo(v, plain, rerun, [&](int unit) { return lines(unit); }, table204(false), 4);
    const std::vector<InputCase<Design204In>> seismic = {
        {"small", [](Design204In& x) { x.KZ = 1; x.XM = 37.3f; }},
        {"small, A's given", [](Design204In& x) { x.KZ = 1; x.ASBAR = 500.0f; x.XM = 61.3f; x.ZL = 433.0f; }},
        {"large, A's at its least", [](Design204In& x) { x.KZ = 1; x.ZL = 200.0f; x.XM = 300.0f; }},
        {"large, A's at xi_b", [](Design204In& x) { x.KZ = 1; x.ZL = 500.0f; x.XM = 800.0f; }},
        {"large, A's 1256 given", [](Design204In& x) { x.KZ = 1; x.ASBAR = 1256.0f; x.ZL = 300.0f; x.XM = 450.0f; }},
    };
    expectCasesRedo(v, seismic, rerun, [&](int unit) { return lines(unit); }, table204(true), 4);
}

// The workings the sheet spreads over two lines redo as well: x of a given
// A's (its root, then x), A's at xi_b (the substituted quotient, then A's)
// and the depth from the equation A's at its least leaves (the
// coefficients, then x).
// The value a line prints after MARKER, with its sign ("=  -99.0").
PrintedNumber signedAfter(const std::string& line, const std::string& marker) {
    const auto n = printedNumbers(line, marker);
    if (n.empty()) return {std::nan(""), 0};
    const auto at = line.find_first_not_of(' ', line.find(marker) + marker.size());
    return {at != std::string::npos && line[at] == '-' ? -n[0].value : n[0].value, n[0].places};
}

TEST_F(Design204, WorkingsOverTwoLinesRedo) {
    struct Case {
        const char* name;
        Design204In in;
    };
    std::vector<Case> cases;
    for (int32_t kz : {0, 1}) {
        Design204In given, balanced, least, high;
        given.KZ = balanced.KZ = least.KZ = high.KZ = kz;
        given.ASBAR = 1256.0f, given.ZL = 300.0f, given.XM = 450.0f;
        balanced.ZL = 500.0f, balanced.XM = 800.0f;
        least.ZL = 200.0f, least.XM = 300.0f;
        high.ICS = 60, high.ISS = 500, high.IH = 655, high.ZL = 417.0f, high.XM = 733.0f;
        cases.insert(cases.end(), {{"A's given", given}, {"A's at xi_b", balanced}, {"A's at its least", least},
                                   {"C60, HRB500", high}});
    }
    int roots = 0, balancedAreas = 0, depths = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.in.KZ ? ", seismic" : ""));
        reopen();
        REAL asbar = c.in.ASBAR;
        ZUNRPJSL(c.in.IA, c.in.IB, c.in.IH, c.in.ICS, c.in.ISS, c.in.KZ, c.in.ZL, asbar, c.in.XM);
        const std::vector<std::string> sheet = lines(9);
        const std::size_t k = c.in.KZ ? 1 : 0;   // the 0.85 of gamma_RE leads
        for (std::size_t i = 0; i + 1 < sheet.size(); ++i) {
            const std::string& l = sheet[i];
            if (l.find(R"((1-\sqrt{1-\frac{2\times[)") != std::string::npos) {
                // h0, 1, 1, 2, [0.85,] N, e, f'_y, A's, h0, a, alpha1, f_c, b, h0, 2
                const auto n = redoNumbers(l, "$=");
                ASSERT_EQ(n.size(), 15 + k) << l;
                const double moment = (k ? n[4] : 1.0) * n[4 + k] * n[5 + k] - n[6 + k] * n[7 + k] * (n[8 + k] - n[9 + k]);
                const double x = n[0] * (n[1] - std::sqrt(n[2] - n[3] * moment /
                                                              (n[10 + k] * n[11 + k] * n[12 + k] * std::pow(n[13 + k], n[14 + k]))));
                const auto shown = printedNumbers(sheet[i + 1], "$=");
                ASSERT_FALSE(shown.empty()) << sheet[i + 1];
                expectSumGives(x, shown[0].value, shown[0].places, l);
                ++roots;
            } else if (l.find(R"((1-0.5\times)") != std::string::npos && l.rfind(R"(\indent$=\frac{)", 0) == 0) {
                // [0.85,] N, e, alpha1, f_c, b, h0, 2, xi_b, 1, 0.5, xi_b, f'_y, h0, a
                const auto n = redoNumbers(l, "$=");
                ASSERT_EQ(n.size(), 14 + k) << l;
                const double area = ((k ? n[0] : 1.0) * n[k] * n[1 + k] -
                                     n[2 + k] * n[3 + k] * n[4 + k] * std::pow(n[5 + k], n[6 + k]) * n[7 + k] *
                                         (n[8 + k] - n[9 + k] * n[10 + k])) /
                                    (n[11 + k] * (n[12 + k] - n[13 + k]));
                const PrintedNumber shown = signedAfter(sheet[i + 1], "$=");
                expectSumGives(area, shown.value, shown.places, l);
                ++balancedAreas;
            } else if (l.rfind("转换成标准方程式", 0) == 0) {
                const auto n = redoNumbers(l, "$");   // aa, 2, bb, |cc|, 0
                ASSERT_EQ(n.size(), 5u) << l;
                const double cc = l.find("(-") != std::string::npos ? -n[3] : n[3];
                const double x = (n[2] - std::sqrt(n[2] * n[2] - 4.0 * n[0] * cc)) / (2.0 * n[0]);
                const PrintedNumber shown = signedAfter(sheet[i + 1], "x=");
                expectSumGives(x, shown.value, shown.places, l);
                ++depths;
            }
        }
    }
    EXPECT_GE(roots, 2);
    EXPECT_GE(balancedAreas, 4);
    EXPECT_GE(depths, 2);
}

}  // namespace
}  // namespace woj::test
