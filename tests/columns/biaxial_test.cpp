// Second-order factors about both axes: the worked cases of each branch with
// every line of both reports, the limits at their edges and the inputs that
// carry no moment or hardly any force.
#include "columns/biaxial.h"

#include <cmath>

#include "tests/support/library.h"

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
        " Mx1/Mx2= 0.500 [lc/ix]= 28.00",
        " My1/My2= 0.500 [lc/iy]= 28.00",
        " ζc=     1.000 >1取1",
        " h0/[1300×(e0+ea)]= 360./[1300×(  32.00+ 20.00)]=0.00533",
        " Cmx×ηnsx=1,Cmy,ηnsy=   0.85   2.20",
        " Cmx×ηnsx,Cmy×ηnsy=  1.000  1.868",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"($M_{x1}/M_{x2}=    50.00/   100.00= 0.500,\ [l_c/i_x]= 28.00$\\[9pt])",
        R"($M_{y1}/M_{y2}= 0.500,\ [l_c/i_y]= 28.00$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times14.3\times  240000./ 1250000.=  1.37$)",
        R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
        R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])",
        R"(考虑P-δ效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   100.000kN\bullet m$\\[9pt])",
        R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])",
        R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c=2.198$\\[9pt])",
        R"(考虑P-δ效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    74.740kN\bullet m$\\[9pt])",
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
//   about y: My2 = 0 gives [lc/iy] = 46, and λy = 46 already counts;
//     Cmy = 0.7, e0 = 0, ea = 900/30 = 30, h0 = 850,
//     ηnsy = 1 + 850 × 10² × 0.644625 / (1300 × 30) = 2.404952, Cmy ηnsy = 1.683466;
//     My2 stays 0.
TEST_F(BiaxialTest, XAmplifiedWithItsFactorRaisedYWithoutMoment) {
    Column c;
    c.a = 50, c.area = 405000.0f, c.hx = 450.0f, c.hy = 900.0f, c.slx = 50.0f, c.sly = 46.0f;
    c.fc = 19.1f, c.lc = 9000.0f, c.n = 6000.0f;
    c.mx1 = -100.0f, c.mx2 = 100.0f, c.my1 = 0.0f, c.my2 = 0.0f;
    auto r = run(c);
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " Mx1,Mx2,My1,My2=     -100.000      100.000        0.000        0.000 kN-m",
        " Mx1,Mx2,My1,My2=  -100000000.   100000000.           0.           0. N-mm",
        " Mx1/Mx2=-1.000 [lc/ix]= 46.00",
        " My1/My2= 0.000 [lc/iy]= 46.00",
        " ζc=     0.645",
        " h0/[1300×(e0+ea)]= 400./[1300×(  16.67+ 20.00)]=0.00839",
        " Cmx=  0.700 ηnsx=  3.164",
        " h0/[1300×(e0+ea)]= 850./[1300×(   0.00+ 30.00)]=0.02179",
        " ea=  30.00 Cmy,ηnsy=   0.70   2.40",
        " Cmx×ηnsx,Cmy×ηnsy=  2.215  1.683",
    }));
    EXPECT_EQ(body(r), (std::vector<std::string>{
        R"($M_{x1}/M_{x2}=  -100.00/   100.00=-1.000,\ [l_c/i_x]= 46.00$\\[9pt])",
        // The limit used, not the 22.0 of a ratio of 1.
        R"($M_{y1}/M_{y2}= 0.000,\ [l_c/i_y]= 46.00$\\[9pt])",
        R"($\zeta_c=0.5f_cA/N=0.5\times19.1\times  405000./ 6000000.=  0.64$)",
        R"(\\[9pt])",
        R"($l_c/i_x\geq [l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times-1.000=  0.400$\\[9pt])",
        R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])",
        R"($\eta_{nsx}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"($=1+\frac{1}{1300(         100.00\times10^3/  6000.00+  20.0)/  400.}(\frac{ 9000.}{  450.})^2\times0.645=3.164$\\[9pt])",
        R"($C_{mx}\eta_{nsx}=  2.215$\\[9pt])",
        R"(考虑P-δ效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   221.464kN\bullet m$\\[9pt])",
        R"($l_c/i_y\geq [l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])",
        R"($M_{y2}=0$,\ 取$C_m=0.7$\\[9pt])",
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
    EXPECT_EQ(b.back(), R"(考虑P-δ效应后$M_y=C_{my}\eta_{nsy}M_{y2}=   200.000kN\bullet m$\\[9pt])");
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
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slx);
        reopen();
        Column c;
        c.slx = k.slx, c.sly = k.sly;
        auto r = run(c);
        const auto b = body(r);
        EXPECT_EQ(hasLine(b, R"($l_c/i_y\leq [l_c/i_y],\ C_{my}\eta_{nsy}=1.0$\\[9pt])"), k.sayY);
        EXPECT_EQ(b.back(), R"(考虑P-δ效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    40.000kN\bullet m$\\[9pt])");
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
        // no force: ζc is infinite and taken as 1, e0 = |M2|
        {0.0f, 400.0f, 0.002f, " h0/[1300×(e0+ea)]= 360./[1300×(2000.00+ 20.00)]=0.00014", " ea=  20.00"},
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

// Neither axis carries a moment: the ratios are undefined and print as such,
// the limits are 46, Cm is 0.7 and the moments stay nought.
TEST_F(BiaxialTest, NoMomentAboutEitherAxis) {
    Column c;
    c.slx = 50.0f, c.sly = 50.0f, c.mx1 = 0.0f, c.mx2 = 0.0f, c.my1 = 0.0f, c.my2 = 0.0f;
    auto r = run(c);
    EXPECT_EQ(lineStarting(r.brief, " Mx1/Mx2="), " Mx1/Mx2=   NaN [lc/ix]= 46.00");
    const auto b = body(r);
    EXPECT_EQ(b[0], R"($M_{x1}/M_{x2}=     0.00/     0.00=   NaN,\ [l_c/i_x]= 46.00$\\[9pt])");
    EXPECT_TRUE(hasLine(b, R"($M_{x2}=0$,\ 取$C_m=0.7$\\[9pt])"));
    EXPECT_TRUE(hasLine(b, R"($M_{y2}=0$,\ 取$C_m=0.7$\\[9pt])"));
    // e0 = 0, ea = 20, h0 = 560: ηnsx = 1 + 560 × 10² / (1300 × 20) = 3.153846
    EXPECT_EQ(lineStarting(r.brief, " Cmx="), " Cmx=  0.700 ηnsx=  3.154");
    EXPECT_EQ(mx2, 0.0f);
    EXPECT_EQ(my2, 0.0f);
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
        EXPECT_FALSE(hasLine(b, R"($l_c/i_x\geq [l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])"));
        EXPECT_FALSE(hasLine(b, R"($l_c/i_y\geq [l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])"));
        EXPECT_NEAR(mx2 / 1.0e6, k.mx, 1e-3);
        EXPECT_NEAR(my2 / 1.0e6, k.my, 1e-3);
    }
}

}  // namespace
}  // namespace woj::test
