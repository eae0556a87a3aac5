// Second-order factors about both axes: the worked cases of each branch with
// every line of both reports, the limits at their edges and the inputs that
// carry no moment or hardly any force.
#include "columns/biaxial.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/columns/momentclause.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// The column of a case; moments in kN·m as the caller passes them.
struct Column {
    int32_t a = 40;
    float area = 240000.0f, hy = 400.0f, hx = 600.0f;
    float slx = 28.0f, sly = 30.0f, fc = 14.3f, lc = 6000.0f, n = 1250.0f;
    float mx1 = 50.0f, mx2 = 100.0f, my1 = 20.0f, my2 = 40.0f;
};

class BiaxialTest : public LibraryTest {
protected:
    // Runs the routine in a framed sheet; the moments it hands back are kept.
    LibraryResult run(const Column& c) {
        const REAL area = c.area, hy = c.hy, hx = c.hx, slx = c.slx, sly = c.sly, fc = c.fc, lc = c.lc,
                   n = c.n;
        mx1 = c.mx1, mx2 = c.mx2, my1 = c.my1, my2 = c.my2;
        return runBody([&] { BECPDELTA(c.a, area, hy, hx, slx, sly, fc, lc, n, mx1, mx2, my1, my2); });
    }
    // The lines the routine wrote into the sheet, without the frame.
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        size_t from = 0;
        while (from < ls.size() && ls[from] != R"(三、示意图\\)") ++from;
        return {ls.begin() + static_cast<std::ptrdiff_t>(from + 1), ls.end() - 1};
    }
    REAL mx1, mx2, my1, my2;
};

// λx = [lc/ix] = 34 − 12 × 50/100 = 28 exactly: x is not amplified. About y,
// [lc/iy] = 34 − 12 × 20/40 = 28 < λy = 30 (case Y1):
//   ζc = 0.5 × 14.3 × 240000 / 1250000 = 1.3728 > 1, taken as 1;
//   Cmy = 0.7 + 0.3 × 0.5 = 0.85;
//   e0 = 40e6 / 1.25e6 = 32 mm, ea = max(400/30, 20) = 20 mm, h0 = 360 mm;
//   ηnsy = 1 + 360 × (6000/400)² × 1 / (1300 × 52) = 1 + 81000/67600 = 2.198225;
//   Cmy ηnsy = 0.85 × 2.198225 = 1.868491; My = 40 × 1.868491 = 74.740 kN·m.
TEST_F(BiaxialTest, XWithinItsLimitYAmplified) {
    auto r = run(Column{});
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " Mx1,Mx2,My1,My2=       50.000      100.000       20.000       40.000 kN-m",
        " Mx1,Mx2,My1,My2=    50000000.   100000000.    20000000.    40000000. N-mm",
        " Mx1/Mx2= 0.500 [lc/ix]= 28.00 lc/ix= 28.00",
        " My1/My2= 0.500 [lc/iy]= 28.00 lc/iy= 30.00",
        " ζc=     1.000 >1取1",
        " y向需考虑二阶效应: My1/My2= 0.500≤0.9, N/(fcA)= 0.364≤0.9, lc/iy=  30.00>34-12My1/My2=  28.00",
        " h0/[1300×(e0+ea)]= 360./[1300×(  32.00+ 20.00)]=0.00533",
        " Cmx×ηnsx=1,Cmy,ηnsy=   0.85   2.20",
        " Cmx×ηnsx,Cmy×ηnsy=  1.000  1.868",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"($M_{x1}/M_{x2}=    50.00/   100.00= 0.500,\ [l_c/i_x]= 28.00,\ l_c/i_x= 28.00$\\[9pt])",
        R"($M_{y1}/M_{y2}= 0.500,\ [l_c/i_y]= 28.00,\ l_c/i_y= 30.00$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times14.3\times  240000./ 1250000.=  1.37$)",
        R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
        R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])",
        R"(考虑$P-\delta$效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   100.000kN\bullet m$\\[9pt])",
        R"($l_c/i_y>[l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])",
        R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c=2.198$\\[9pt])",
        R"(考虑$P-\delta$效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    74.740kN\bullet m$\\[9pt])",
    }));
    EXPECT_FLOAT_EQ(mx1, 50.0e6f);
    EXPECT_FLOAT_EQ(mx2, 100.0e6f);   // not amplified, sign kept
    EXPECT_FLOAT_EQ(my1, 20.0e6f);
    EXPECT_NEAR(my2, 74.739648e6, 20.0);
}

// x amplified, y then from its limit on (case Y2), with no moment about y:
//   [lc/ix] = 34 − 12 × (−1) = 46 < λx = 50; Cmx = 0.7 − 0.3 = 0.4, taken as 0.7;
//   ζc = 0.5 × 19.1 × 405000 / 6e6 = 0.644625;
//   about x: e0 = 1e8 / 6e6 = 16.67 mm, ea = max(450/30, 20) = 20, h0 = 400,
//     ηnsx = 1 + 400 × (9000/450)² × 0.644625 / (1300 × 36.667) = 3.163776,
//     Cmx ηnsx = 2.214643, Mx = 221.464 kN·m;
//   about y: My1 = My2 = 0 is the limit of equal end moments, My1/My2 = 1
//     (GB50010-2010 6.2.3): [lc/iy] = 34 − 12 = 22 < λy = 46; Cmy = 1.0,
//     e0 = 0, ea = 900/30 = 30, h0 = 850,
//     ηnsy = 1 + 850 × 10² × 0.644625 / (1300 × 30) = 2.404952 = Cmy ηnsy;
//     My2 stays 0. (It printed the ratio 0 with the limit 46 and took Cmy = 0.7.)
TEST_F(BiaxialTest, XAmplifiedWithItsFactorRaisedYWithoutMoment) {
    Column c;
    c.a = 50, c.area = 405000.0f, c.hx = 450.0f, c.hy = 900.0f, c.slx = 50.0f, c.sly = 46.0f;
    c.fc = 19.1f, c.lc = 9000.0f, c.n = 6000.0f;
    c.mx1 = -100.0f, c.mx2 = 100.0f, c.my1 = 0.0f, c.my2 = 0.0f;
    auto r = run(c);
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " Mx1,Mx2,My1,My2=     -100.000      100.000        0.000        0.000 kN-m",
        " Mx1,Mx2,My1,My2=  -100000000.   100000000.           0.           0. N-mm",
        " Mx1/Mx2=-1.000 [lc/ix]= 46.00 lc/ix= 50.00",
        " My1=My2=0, 取My1/My2=1 [lc/iy]= 22.00 lc/iy= 46.00",
        " ζc=     0.645",
        " x向需考虑二阶效应: Mx1/Mx2=-1.000≤0.9, N/(fcA)= 0.776≤0.9, lc/ix=  50.00>34-12Mx1/Mx2=  46.00",
        " h0/[1300×(e0+ea)]= 400./[1300×(  16.67+ 20.00)]=0.00839",
        " Cmx=  0.700 ηnsx=  3.164",
        " y向需考虑二阶效应: My1/My2= 1.000>0.9, N/(fcA)= 0.776≤0.9, lc/iy=  46.00>34-12My1/My2=  22.00",
        " h0/[1300×(e0+ea)]= 850./[1300×(   0.00+ 30.00)]=0.02179",
        " ea=  30.00 Cmy,ηnsy=   1.00   2.40",
        " Cmx×ηnsx,Cmy×ηnsy=  2.215  2.405",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"($M_{x1}/M_{x2}=  -100.00/   100.00=-1.000,\ [l_c/i_x]= 46.00,\ l_c/i_x= 50.00$\\[9pt])",
        R"($M_{y1}=M_{y2}=0$,\ 取$M_{y1}/M_{y2}=1,\ [l_c/i_y]= 22.00,\ l_c/i_y= 46.00$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times19.1\times  405000./ 6000000.=  0.64$)",
        R"(\\[9pt])",
        R"($l_c/i_x>[l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times-1.000=  0.400$\\[9pt])",
        R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])",
        R"($\eta_{nsx}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"($=1+\frac{1}{1300(         100.00\times10^3/  6000.00+  20.0)/  400.}(\frac{ 9000.}{  450.})^2\times0.645=3.164$\\[9pt])",
        R"($C_{mx}\eta_{nsx}=  2.215$\\[9pt])",
        R"(考虑$P-\delta$效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   221.464kN\bullet m$\\[9pt])",
        R"($l_c/i_y>[l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 1.000=  1.000$\\[9pt])",
        R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"($=1+\frac{1}{1300(           0.00\times10^3/  6000.00+  30.0)/  850.}(\frac{ 9000.}{  900.})^2\times0.645=2.405$\\[9pt])",
    }));
    EXPECT_FLOAT_EQ(mx1, -100.0e6f);
    EXPECT_NEAR(mx2, 221.464352e6, 50.0);
    EXPECT_EQ(my1, 0.0f);
    EXPECT_EQ(my2, 0.0f);
    expectTypesets(r, "becpdelta");
}

// Case Y1 with a product below one: [lc/iy] = 46 (My1 = −My2), λy = 47;
// Cmy = 0.4 raised to 0.7; e0 = 200e6 / 1.25e6 = 160, ea = 20, h0 = 360;
// ηnsy = 1 + 360 × (4000/400)² × 1 / (1300 × 180) = 1.153846;
// Cmy ηnsy = 0.807692 ≤ 1, taken as 1: My = M2 = 200 kN·m.
TEST_F(BiaxialTest, YProductBelowOneKeepsTheEndMoment) {
    Column c;
    c.slx = 10.0f, c.sly = 47.0f, c.lc = 4000.0f, c.my1 = -200.0f, c.my2 = 200.0f;
    auto r = run(c);
    const auto b = body(r);
    EXPECT_TRUE(hasLine(b, R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times-1.000=  0.400$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($C_{my}<0.7$,\ 取$C_{my}=0.7$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c=1.154$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($C_{my}\eta_{ns}= 0.81\leq1.0$,\ 取$C_{my}\eta_{ns}=1.0,\ M=M_2$\\[9pt])"));
    EXPECT_EQ(b.back(), R"(考虑$P-\delta$效应后$M_y=C_{my}\eta_{nsy}M_{y2}=   200.000kN\bullet m$\\[9pt])");
    EXPECT_EQ(lineStarting(r.brief, " Cmx×ηnsx=1"), " Cmx×ηnsx=1,Cmy,ηnsy=   0.70   1.15");
    EXPECT_EQ(r.brief.back(), " Cmx×ηnsx,Cmy×ηnsy=  1.000  1.000");
    EXPECT_FLOAT_EQ(my2, 200.0e6f);
}

// y within its limit in either case: nothing amplified about y. In case Y1 it
// says so; in case Y2 (x amplified) nothing is written about y.
TEST_F(BiaxialTest, YWithinItsLimit) {
    struct Case { float slx, sly; bool sayY; };
    const Case cases[] = {
        {20.0f, 28.0f, true},    // Y1: λy = [lc/iy] is within
        {40.0f, 27.9f, false},   // Y2: below the limit
        {40.0f, 28.0f, false},   // Y2: on it, within as in Y1 (it was amplified from the limit on)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slx);
        reopen();
        Column c;
        c.slx = k.slx, c.sly = k.sly;
        auto r = run(c);
        const auto b = body(r);
        EXPECT_EQ(hasLine(b, R"($l_c/i_y\leq [l_c/i_y],\ C_{my}\eta_{nsy}=1.0$\\[9pt])"), k.sayY);
        EXPECT_EQ(b.back(), R"(考虑$P-\delta$效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    40.000kN\bullet m$\\[9pt])");
        EXPECT_EQ(r.brief.back().substr(r.brief.back().size() - 7), "  1.000");
        EXPECT_FLOAT_EQ(my2, 40.0e6f);
    }
}

// e0 is divided by the force only above one newton; ea is h/30, at least 20.
TEST_F(BiaxialTest, EccentricityAtTinyForcesAndTheAdditionalEccentricity) {
    struct Case { float n, hy, my2; const char* share; const char* ea; };
    const Case cases[] = {
        // My2 = 0.002 kN·m = 2000 N·mm; ea = 20, h0 = 360.
        // 0.5 kN: e0 = 2000 / 500 = 4 mm; 360 / (1300 × 24) = 0.011538
        {0.5f, 400.0f, 0.002f, " h0/[1300×(e0+ea)]= 360./[1300×(   4.00+ 20.00)]=0.01154", " ea=  20.00"},
        // 0.0005 kN = 0.5 N: e0 = |M2| = 2000 undivided; 360 / (1300 × 2020) = 0.000137
        {0.0005f, 400.0f, 0.002f, " h0/[1300×(e0+ea)]= 360./[1300×(2000.00+ 20.00)]=0.00014", " ea=  20.00"},
        // 1250 kN, My2 = 40: e0 = 32; ea = 450/30 = 15 raised to 20, 600/30 = 20, 900/30 = 30
        {1250.0f, 450.0f, 40.0f, " h0/[1300×(e0+ea)]= 410./[1300×(  32.00+ 20.00)]=0.00607", " ea=  20.00"},
        {1250.0f, 600.0f, 40.0f, " h0/[1300×(e0+ea)]= 560./[1300×(  32.00+ 20.00)]=0.00828", " ea=  20.00"},
        {1250.0f, 900.0f, 40.0f, " h0/[1300×(e0+ea)]= 860./[1300×(  32.00+ 30.00)]=0.01067", " ea=  30.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.n << " kN, hy " << k.hy);
        reopen();
        Column c;
        c.n = k.n, c.hy = k.hy, c.slx = 40.0f, c.sly = 40.0f, c.my1 = 0.0f, c.my2 = k.my2;   // case Y2
        auto r = run(c);
        // The second share line is y's.
        int seen = 0;
        std::string share;
        for (const auto& l : r.brief)
            if (l.rfind(" h0/[1300", 0) == 0 && ++seen == 2) share = l;
        EXPECT_EQ(share, k.share);
        EXPECT_EQ(lineStarting(r.brief, " ea=").substr(0, 11), k.ea);
    }
}

// No force, no P-delta: eta_ns is 1, its limit as N falls to nil (zeta_c
// had been infinite, printed "Infinity" before it was held at 1, and e0
// taken as |M2| in mm, amplifying the moments of a member with no axial
// force: 3.154 and 4.115 for the column below). Both reports say so; the
// moments come back converted, the design moments the end moments.
TEST_F(BiaxialTest, NoAxialForceAmplifiesNeitherAxis) {
    for (float mx2 : {100.0f, 0.0f}) {
        SCOPED_TRACE(mx2);
        reopen();
        Column c;
        c.n = 0.0f, c.slx = 50.0f, c.sly = 50.0f, c.mx1 = 0.0f, c.mx2 = mx2, c.my1 = 0.0f, c.my2 = 40.0f;
        auto r = run(c);
        const auto b = body(r);
        EXPECT_TRUE(hasLine(r.brief, " N=0, 无轴力, 不考虑挠曲二阶效应, Cmx×ηnsx=Cmy×ηnsy=1.0"));
        EXPECT_TRUE(hasLine(b, R"($N=0$,\ 无轴力,\ 不考虑挠曲二阶效应,\ $C_{mx}\eta_{nsx}=C_{my}\eta_{nsy}=1.0$\\[9pt])"));
        EXPECT_EQ(lineStarting(r.brief, " h0/[1300"), "");
        EXPECT_EQ(r.brief.back(), " Cmx×ηnsx,Cmy×ηnsy=  1.000  1.000");
        EXPECT_EQ(b.back(), R"(考虑$P-\delta$效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    40.000kN\bullet m$\\[9pt])");
        EXPECT_FLOAT_EQ(mx2 * 1.0e6f, this->mx2);
        EXPECT_FLOAT_EQ(my2, 40.0e6f);
        expectNoNonNumbers(r);
        if (mx2 > 0.0f) expectTypesets(r, "becpdelta-no-force");
    }
}

// An axis without end moments (GB50010-2010 6.2.3 with M1 = M2 = 0): M1/M2
// is taken as 1, the limit of equal end moments, so [lc/i] = 22, the
// deflection counts (M1/M2 > 0.9) with Cm = 1.0 and e0 = 0, and the design
// moment stays nought. Column: hx 600, hy 400, a 40, lc 6000, ζc = 1.
//   ηnsx = 1 + 560 × (6000/600)² / (1300 × 20) = 3.153846;
//   ηnsy = 1 + 360 × (6000/400)² / (1300 × 20) = 4.115385.
// It printed Mx1/Mx2 as NaN with the limit 46 and took Cm = 0.7. Also with
// x within its limits (case Y1).
TEST_F(BiaxialTest, NoEndMomentsTakeTheRatioOfEqualMoments) {
    struct Case {
        const char* what;
        float n, slx, mx1, mx2;
        const char* briefX;          // the ratio line about x
        const char* cmx;             // " Cmx=" line, "" when x is not amplified
        const char* products;
        double mx;
    };
    const Case cases[] = {
        {"no moment at all", 1250.0f, 50.0f, 0.0f, 0.0f, " Mx1=Mx2=0, 取Mx1/Mx2=1 [lc/ix]= 22.00 lc/ix= 50.00",
         " Cmx=  1.000 ηnsx=  3.154", " Cmx×ηnsx,Cmy×ηnsy=  3.154  4.115", 0.0},
        // x: 50/100, [lc/ix] = 28 > 20, not amplified; y alone (case Y1).
        {"y alone", 1250.0f, 20.0f, 50.0f, 100.0f, " Mx1/Mx2= 0.500 [lc/ix]= 28.00 lc/ix= 20.00", "",
         " Cmx×ηnsx,Cmy×ηnsy=  1.000  4.115", 100.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reopen();
        Column c;
        c.n = k.n, c.slx = k.slx, c.sly = 50.0f, c.mx1 = k.mx1, c.mx2 = k.mx2, c.my1 = 0.0f, c.my2 = 0.0f;
        auto r = run(c);
        const auto b = body(r);
        EXPECT_TRUE(hasLine(r.brief, k.briefX));
        EXPECT_TRUE(hasLine(r.brief, " My1=My2=0, 取My1/My2=1 [lc/iy]= 22.00 lc/iy= 50.00"));
        EXPECT_TRUE(hasLine(b, R"($M_{y1}=M_{y2}=0$,\ 取$M_{y1}/M_{y2}=1,\ [l_c/i_y]= 22.00,\ l_c/i_y= 50.00$\\[9pt])"));
        EXPECT_TRUE(hasLine(b, R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 1.000=  1.000$\\[9pt])"));
        if (*k.cmx) {
            EXPECT_EQ(lineStarting(r.brief, " Cmx="), k.cmx);
            EXPECT_TRUE(hasLine(b, R"($M_{x1}=M_{x2}=0$,\ 取$M_{x1}/M_{x2}=1,\ [l_c/i_x]= 22.00,\ l_c/i_x= 50.00$\\[9pt])"));
            EXPECT_TRUE(hasLine(b, R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times 1.000=  1.000$\\[9pt])"));
        }
        EXPECT_EQ(r.brief.back(), k.products);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        for (const auto& l : b) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_DOUBLE_EQ(mx2 / 1.0e6, k.mx);
        EXPECT_EQ(my1, 0.0f);
        EXPECT_EQ(my2, 0.0f);
    }
}

// A hogging end moment is amplified by its magnitude, and the sheet's
// substitution shows the magnitude that e0 was formed from.
TEST_F(BiaxialTest, NegativeMomentIsAmplifiedByItsMagnitude) {
    Column c;
    c.slx = 40.0f, c.sly = 10.0f, c.mx1 = -50.0f, c.mx2 = -100.0f;
    auto r = run(c);
    // [lc/ix] = 28; Cmx = 0.85; e0 = 1e8 / 1.25e6 = 80, ea = 600/30 = 20, h0 = 560;
    // ηnsx = 1 + 560 × 10² × 1 / (1300 × 100) = 1.430769; product 1.216154.
    EXPECT_TRUE(hasLine(body(r), R"($=1+\frac{1}{1300(         100.00\times10^3/  1250.00+  20.0)/  560.}(\frac{ 6000.}{  600.})^2\times1.000=1.431$\\[9pt])"));
    EXPECT_NEAR(mx2, 121.6154e6, 50.0);
}

// GB50010-2010 6.2.3 lets the deflection be neglected only while M1/M2 <= 0.9
// and N/(fc A) <= 0.9 as well as within the slenderness limit: end moments
// close to each other, or a high axial ratio, amplify the moment even of a
// stocky column.
TEST_F(BiaxialTest, CloseEndMomentsOrAHighAxialRatioAmplifyAStockyColumn) {
    struct Case {
        const char* what;
        float n, slx, sly, mx1, mx2, my1, my2;
        const char* reason;          // the sheet's line that says why
        double mx, my;               // design moments, kN·m
    };
    const Case cases[] = {
        // Mx1 = Mx2: [lc/ix] = 22 > λx = 20, yet amplified: Cmx = 1.0,
        // e0 = 1e8/1.25e6 = 80, ea = 20, h0 = 560, ζc = 1;
        // ηnsx = 1 + 560 × 10² / (1300 × 100) = 1.430769, Mx = 143.077.
        // About y, λy = 10 < 28 (case Y2): My = 40.
        {"x equal moments", 1250.0f, 20.0f, 10.0f, 100.0f, 100.0f, 20.0f, 40.0f,
         R"($M_{x1}/M_{x2}>0.9$,\ 考虑$P-\delta$效应\\[9pt])", 143.0769, 40.0},
        // My1 = My2 with x within its limits (case Y1): Cmy = 1.0, e0 = 32,
        // ea = 20, h0 = 360; ηnsy = 1 + 360 × 15² / (1300 × 52) = 2.198225,
        // My = 87.929.
        {"y equal moments", 1250.0f, 10.0f, 20.0f, 50.0f, 100.0f, 40.0f, 40.0f,
         R"($M_{y1}/M_{y2}>0.9$,\ 考虑$P-\delta$效应\\[9pt])", 100.0, 87.929},
        // N/(fc A) = 3.2e6 / (14.3 × 240000) = 0.932 > 0.9: both axes, with
        // ζc = 0.53625 and Cm = 0.85;
        //   x: e0 = 31.25, ηnsx = 1 + 560 × 10² × 0.53625 / (1300 × 51.25) = 1.450732,
        //      Mx = 100 × 0.85 × 1.450732 = 123.312;
        //   y: e0 = 12.5, ηnsy = 1 + 360 × 15² × 0.53625 / (1300 × 32.5) = 2.028077,
        //      My = 40 × 0.85 × 2.028077 = 68.955.
        {"axial ratio", 3200.0f, 10.0f, 10.0f, 50.0f, 100.0f, 20.0f, 40.0f,
         R"($N/(f_cA)= 0.932>0.9$,\ 考虑$P-\delta$效应\\[9pt])", 123.3122, 68.9546},
        // M1/M2 = 0.9 exactly is still within: [lc/ix] = 23.2 > λx = 20.
        {"ratio at 0.9", 1250.0f, 20.0f, 10.0f, 90.0f, 100.0f, 20.0f, 40.0f, "", 100.0, 40.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reopen();
        Column c;
        c.n = k.n, c.slx = k.slx, c.sly = k.sly, c.mx1 = k.mx1, c.mx2 = k.mx2, c.my1 = k.my1, c.my2 = k.my2;
        auto r = run(c);
        const auto b = body(r);
        if (*k.reason) {
            EXPECT_TRUE(hasLine(b, k.reason));
        }
        // None of them is a slenderness case.
        EXPECT_FALSE(hasLine(b, R"($l_c/i_x>[l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])"));
        EXPECT_FALSE(hasLine(b, R"($l_c/i_y>[l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])"));
        EXPECT_NEAR(mx2 / 1.0e6, k.mx, 1e-3);
        EXPECT_NEAR(my2 / 1.0e6, k.my, 1e-3);
    }
}

// GB50010-2010 6.2.3 names M2 the end moment of the larger size about each
// axis, M1/M2 positive in single curvature and negative in double; 6.2.4
// amplifies M2 with Cm = 0.7 + 0.3 M1/M2 (at least 0.7). Each pair given
// either way round designs the same, and both reports say which was taken
// as M2 when they were swapped. Column: hx 600, hy 400, a 40, C30, lc 6000,
// N 1250 kN (ζc = 1.3728, held at 1; N/(fc A) = 0.364); the other axis as
// stated. Before, the routine amplified whichever moment came second:
//  1. Mx 150/250, λx 40: M1/M2 = 0.6, [lc/ix] = 26.8; Cmx = 0.88, e0 = 200,
//     ηnsx = 1 + 560 × 100 / (1300 × 220) = 1.195804, Mx = 263.077 kN·m
//     (given 250, 150: M1/M2 1.667, Cmx 1.2 on 150, 235.385).
//  2. My 20/40, λy 30, x within its limit (case Y1): M1/M2 = 0.5, [lc/iy] = 28;
//     Cmy = 0.85, e0 = 32, ηnsy = 1 + 360 × 225 / (1300 × 52) = 2.198225,
//     My = 74.740 (given 40, 20: M1/M2 2, [lc/iy] 10, Cmy 1.3 on 20, 71.000).
//  3. Mx 150/−250 (double curvature), λx 45: M1/M2 = −0.6, [lc/ix] = 41.2 < 45;
//     Cmx = 0.52 held at 0.7, ηnsx = 1.195804, Cmx ηnsx = 0.837 held at 1,
//     Mx = 250 (given −250, 150: M1/M2 −1.667, [lc/ix] 54, not amplified, 150).
//  4. Mx 0/100, λx 40: M1/M2 = 0, [lc/ix] = 34; Cmx = 0.7, e0 = 80,
//     ηnsx = 1 + 56000 / (1300 × 100) = 1.430769, Mx = 100.154 (given 100, 0:
//     M2 = 0 took the limit 46, not amplified, Mx = 0).
//  5. My 30/−60, λy 42, x amplified (case Y2): M1/M2 = −0.5, [lc/iy] = 40;
//     Cmy = 0.55 held at 0.7, e0 = 48, ηnsy = 1 + 81000 / (1300 × 68) = 1.916290,
//     My = 60 × 0.7 × 1.916290 = 80.484 (given −60, 30: [lc/iy] 58, not
//     amplified, 30).
TEST_F(BiaxialTest, EndMomentsGivenTheOtherWayRoundByNumber) {
    struct Case {
        int number;
        bool aboutY;
        float slx, sly, m1, m2;   // the axis's end moments in the clause's order
        const char* cmLine;       // the sheet's Cm line about that axis
        const char* brief;        // the order line of the brief report
        const char* sheet;        // and of the sheet
        double mx, my;            // design moments, kN·m
    };
    const Case cases[] = {
        {1, false, 40.0f, 10.0f, 150.0f, 250.0f,
         R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times 0.600=  0.880$\\[9pt])",
         " |Mx1|>|Mx2|, 按规范6.2.3取绝对值较大的端弯矩为Mx2: Mx1=   150.00, Mx2=   250.00kN·m",
         R"($|M_{x1}|>|M_{x2}|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_{x2}$:\ $M_{x1}=   150.00,\ M_{x2}=   250.00kN\bullet m$\\[9pt])",
         263.0769, 40.0},
        {2, true, 20.0f, 30.0f, 20.0f, 40.0f,
         R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])",
         " |My1|>|My2|, 按规范6.2.3取绝对值较大的端弯矩为My2: My1=    20.00, My2=    40.00kN·m",
         R"($|M_{y1}|>|M_{y2}|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_{y2}$:\ $M_{y1}=    20.00,\ M_{y2}=    40.00kN\bullet m$\\[9pt])",
         100.0, 74.7396},
        {3, false, 45.0f, 10.0f, 150.0f, -250.0f,
         R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times-0.600=  0.520$\\[9pt])",
         " |Mx1|>|Mx2|, 按规范6.2.3取绝对值较大的端弯矩为Mx2: Mx1=   150.00, Mx2=  -250.00kN·m",
         R"($|M_{x1}|>|M_{x2}|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_{x2}$:\ $M_{x1}=   150.00,\ M_{x2}=  -250.00kN\bullet m$\\[9pt])",
         250.0, 40.0},
        {4, false, 40.0f, 10.0f, 0.0f, 100.0f,
         R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times 0.000=  0.700$\\[9pt])",
         " |Mx1|>|Mx2|, 按规范6.2.3取绝对值较大的端弯矩为Mx2: Mx1=     0.00, Mx2=   100.00kN·m",
         R"($|M_{x1}|>|M_{x2}|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_{x2}$:\ $M_{x1}=     0.00,\ M_{x2}=   100.00kN\bullet m$\\[9pt])",
         100.1538, 40.0},
        // x: 50/100 at λx 40 (Cmx 0.85, ηnsx 1.430769): 121.615.
        {5, true, 40.0f, 42.0f, 30.0f, -60.0f,
         R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times-0.500=  0.550$\\[9pt])",
         " |My1|>|My2|, 按规范6.2.3取绝对值较大的端弯矩为My2: My1=    30.00, My2=   -60.00kN·m",
         R"($|M_{y1}|>|M_{y2}|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_{y2}$:\ $M_{y1}=    30.00,\ M_{y2}=   -60.00kN\bullet m$\\[9pt])",
         121.6154, 80.4842},
    };
    for (const Case& k : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << k.number << (swapped ? ", swapped" : ""));
            reopen();
            Column c;
            c.slx = k.slx, c.sly = k.sly;
            float& first = k.aboutY ? c.my1 : c.mx1;
            float& second = k.aboutY ? c.my2 : c.mx2;
            first = swapped ? k.m2 : k.m1;
            second = swapped ? k.m1 : k.m2;
            auto r = run(c);
            const auto b = body(r);
            EXPECT_TRUE(hasLine(b, k.cmLine));
            EXPECT_EQ(hasLine(r.brief, k.brief), swapped);
            EXPECT_EQ(hasLine(b, k.sheet), swapped);
            EXPECT_NEAR(std::fabs(mx2) / 1.0e6, k.mx, 1e-4);
            EXPECT_NEAR(std::fabs(my2) / 1.0e6, k.my, 1e-4);
            // The smaller end moment comes back as M1, in N·mm.
            EXPECT_FLOAT_EQ(k.aboutY ? my1 : mx1, k.m1 * 1.0e6f);
            if (k.number == 4 && swapped) expectTypesets(r, "becpdelta-order");
        }
    }
}

// The end moments of each axis swept across |M1| = |M2| in both curvatures
// and both orders, and both nought, at slendernesses and forces on both sides
// of the limits of GB50010-2010 6.2.3, with the other axis amplified or not:
// the two orders give one result, and about both axes it is the clause's
// (worked apart in momentclause.h): the design moment Cm ηns |M2| with M2 the
// larger, and the factor Cm ηns the brief report prints; no NaN in either
// report.
TEST_F(BiaxialTest, EitherOrderGivesTheClauseDesignAboutEachAxis) {
    const float sizes[] = {0.0f, 60.0f, 150.0f, 240.0f, 250.0f};
    const float slendernesses[] = {20.0f, 30.0f, 40.0f, 50.0f};
    const float forces[] = {300.0f, 1200.0f, 3100.0f};   // N/(fc A) 0.087, 0.350, 0.903
    const float others[] = {20.0f, 40.0f};                // the other axis within or past 28
    std::vector<std::pair<float, float>> pairs = {{0.0f, 0.0f}};
    for (float size : sizes)
        for (float sign : {1.0f, -1.0f}) pairs.push_back({sign * size, 250.0f});
    const Column base;
    for (bool aboutY : {false, true}) {
        for (float lambda : slendernesses) {
            for (float n : forces) {
                for (float other : others) {
                    for (const auto& [small, large] : pairs) {
                        SCOPED_TRACE(testing::Message() << (aboutY ? "y" : "x") << " λ " << lambda << " N " << n
                                                        << " other λ " << other << " M " << small << ", " << large);
                        float design[2][4];
                        std::string products[2];
                        for (int k = 0; k < 2; ++k) {
                            reopen();
                            Column c;
                            c.n = n;
                            c.slx = aboutY ? other : lambda;
                            c.sly = aboutY ? lambda : other;
                            float& first = aboutY ? c.my1 : c.mx1;
                            float& second = aboutY ? c.my2 : c.mx2;
                            first = k == 0 ? small : large;
                            second = k == 0 ? large : small;
                            auto r = run(c);
                            for (const auto& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                            for (const auto& l : body(r)) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
                            design[k][0] = mx1, design[k][1] = mx2, design[k][2] = my1, design[k][3] = my2;
                            products[k] = r.brief.back();
                        }
                        // Equal sizes of opposite sign are both M2 by the clause: either
                        // face, the same size.
                        const bool tie = std::fabs(small) == std::fabs(large);
                        for (int j = 0; j < 4; ++j) {
                            EXPECT_EQ(std::fabs(design[0][j]), std::fabs(design[1][j])) << j;
                            if (!tie) {
                                EXPECT_EQ(design[0][j], design[1][j]) << j;
                            }
                        }
                        EXPECT_EQ(products[0], products[1]);

                        // The clause about each axis: x with hx, y with hy, i = lc/λ.
                        const float lx = aboutY ? other : lambda, ly = aboutY ? lambda : other;
                        const float x1 = aboutY ? base.mx1 : small, x2 = aboutY ? base.mx2 : large;
                        const float y1 = aboutY ? small : base.my1, y2 = aboutY ? large : base.my2;
                        const ClauseSecondOrder cx = clauseSecondOrder(base.a, base.area, base.hx, base.fc, base.lc,
                                                                       base.lc / lx, n, x1, x2);
                        const ClauseSecondOrder cy = clauseSecondOrder(base.a, base.area, base.hy, base.fc, base.lc,
                                                                       base.lc / ly, n, y1, y2);
                        EXPECT_NEAR(std::fabs(design[0][1]) / 1.0e6, cx.moment(), 1e-5 * cx.moment() + 1e-9);
                        EXPECT_NEAR(std::fabs(design[0][3]) / 1.0e6, cy.moment(), 1e-5 * cy.moment() + 1e-9);
                        // " Cmx×ηnsx,Cmy×ηnsy=" and two F7.3 fields.
                        const std::string& p = products[0];
                        ASSERT_GE(p.size(), 14u);
                        EXPECT_NEAR(std::atof(p.substr(p.size() - 14, 7).c_str()), cx.cmeta, 6e-4);
                        EXPECT_NEAR(std::atof(p.substr(p.size() - 7).c_str()), cy.cmeta, 6e-4);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
