// ZUN-207: the end moments in either order (GB50010-2010 6.2.3), the least
// total of the bars placed (8.5.1), and the eccentricity case settled by xi
// against xi_b (6.2.17), each held against a working of the clause here.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "basis/materials.h"
#include "columns/eccdesign.h"
#include "tests/columns/eccclause.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// a = a' = 40; b x h = 400 x 600 (h0 = 560, h0 - a' = 520), C30 (fc = 14.3),
// bars 400 (fy = 360, xi_b = 0.518) unless a case says otherwise.
struct Column {
    int32_t IB = 400, IH = 600, ICS = 30, ISS = 400, LH0 = 4000;
    float LC = 4000.0f, N = 1000.0f, M1 = 0.0f, M2 = 0.0f, ASBAR = 0.0f;
};

Column swapped(Column c) {
    std::swap(c.M1, c.M2);
    return c;
}

// The number behind `key` in a result text (NaN when the key is not there).
double valueAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + key.size()));
}

// The bars the closing summary places: the shares of a total, the least
// area a side was raised to, or the area found.
struct Placed {
    bool design = false;
    double As = std::nan(""), Asp = std::nan("");
};
Placed placedBars(const std::string& f) {
    Placed p;
    p.design = f.find("配As=") != std::string::npos || f.find("As=") == 0 || f.find(":As=") != std::string::npos ||
               f.find("As取") != std::string::npos;
    if (!p.design) return p;
    p.As = f.find("配As=") != std::string::npos          ? valueAfter(f, "配As=")
           : f.find("取0.002b×h=") != std::string::npos ? valueAfter(f, "取0.002b×h=")
                                                         : valueAfter(f, "As=");
    p.Asp = valueAfter(f, "A\"s=");
    return p;
}

// GB50010-2010 6.2.3 to 6.2.5 worked here: M2 the end moment of the larger
// magnitude, M1/M2 positive in single curvature; no second-order effect
// where M1/M2 <= 0.9, N/(fc A) <= 0.9 and lc/i <= 34 - 12 M1/M2 (i = h/sqrt(12),
// as the calculation takes it); else M = Cm eta_ns M2 with Cm >= 0.7 and
// Cm eta_ns >= 1. Returns ei = M/N + ea (mm).
double clauseEi(const Column& c) {
    double m1 = c.M1, m2 = c.M2;
    if (std::fabs(m1) > std::fabs(m2)) std::swap(m1, m2);
    if (m2 < 0) {
        m1 = -m1;
        m2 = -m2;
    }
    const double h = c.IH, h0 = h - 40, A = double(c.IB) * c.IH, N = 1000.0 * c.N;
    const double fc = concreteFc(static_cast<float>(c.ICS));
    const double ea = std::max(20.0, h / 30);
    const double r = m1 / m2, lci = c.LC / (h / std::sqrt(12.0));
    double M = 1.0e6 * m2;
    if (!(r <= 0.9 && N / (fc * A) <= 0.9 && lci <= 34 - 12 * r)) {
        const double cm = std::max(0.7, 0.7 + 0.3 * r);
        const double zeta = std::min(1.0, 0.5 * fc * A / N);
        const double eta = 1 + (c.LC / h) * (c.LC / h) * zeta / (1300 * (M / N + ea) / h0);
        M *= std::max(1.0, cm * eta);
    }
    return M / N + ea;
}

// What a pair of bars carries at the column's design eccentricity by
// GB50010-2010 6.2.17 (kN).
double carries(const Column& c, double As, double Asp) {
    const EccSection s = clauseSection(40, c.IB, c.IH, c.ICS, c.ISS, As, Asp);
    return clauseCapacity(s, clauseEi(c), std::max(20.0, c.IH / 30.0)) / 1000.0;
}

class Zun207RouteTest : public LibraryTest {
protected:
    LibraryResult run(const Column& c) {
        reopen();
        WDialogSelect(991);
        const REAL LC = c.LC, N = c.N, M1 = c.M1, M2 = c.M2, ASBAR = c.ASBAR;
        ZUNRPJSN(40, c.IB, c.IH, c.ICS, c.ISS, c.LH0, LC, N, M1, M2, ASBAR);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        return result();
    }
    static void expectLines(const std::vector<std::string>& have, const std::vector<std::string>& want) {
        for (const auto& line : want) EXPECT_TRUE(hasLine(have, line)) << line;
    }
};

// The heading's three lines and the materials' line print the inputs as
// given; the rest of a report follows the design.
std::vector<std::string> pastHeading(const std::vector<std::string>& brief) {
    return std::vector<std::string>(brief.begin() + std::min<size_t>(4, brief.size()), brief.end());
}

// GB50010-2010 6.2.3: M2 is the end moment of the larger magnitude
// whichever is passed second, with the sign of M1/M2 kept. Each pair gives
// one design in both orders, and that design carries N at the clause's ei.
// Before, the moment passed second was amplified: M1 300, M2 200 (lc 6000,
// N 800) designed As = 538.3, A's = 480 for M = 1.334 x 200, whose 6.2.17
// capacity at GB's ei = 395 (M2 = 300, Cm eta_ns = 0.998 -> 1) is 652 kN;
// now x = 157.75, As = (5720 x 157.75 + 360 x 480 - 8e5)/360 = 764.3.
TEST_F(Zun207RouteTest, EndMomentsInEitherOrder) {
    struct Case {
        const char* name;
        Column c;            // |M1| > |M2| as given
        const char* field1028;
        bool mirrorsOther;   // equal magnitudes: the other order designs the other face
    };
    const Case cases[] = {
        {"single curvature, M1 the larger", {.LC = 6000.0f, .N = 800.0f, .M1 = 300.0f, .M2 = 200.0f},
         "As=810.8;A\"s=509.2mm^2(按全部纵筋0.0055bh提高)", false},
        // M2 = -450 after the swap: the faces swap; before, M = 200 designed
        // 480/480 (carrying 1104 kN of the 1500 at ei = 320).
        // A's = (1.5e6 x 580 - 688.53e6)/187200 = 969.4,
        // As = (1659258 + 360 x 969.4 - 1.5e6)/360 = 1411.8.
        {"double curvature, negative larger", {.N = 1500.0f, .M1 = -450.0f, .M2 = 200.0f},
         "M2<0,两面互换:As=1411.8;A\"s=969.4mm^2≥0.002b×h=480.0mm^2", false},
        {"double curvature, positive larger", {.N = 1500.0f, .M1 = 450.0f, .M2 = -200.0f},
         "As=1411.8;A\"s=969.4mm^2≥0.002b×h=480.0mm^2", false},
        // M2 = 0 as given made M1/M2 and Cm infinite and A's not a number.
        {"second moment zero", {.N = 1000.0f, .M1 = 250.0f, .M2 = 0.0f},
         "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)", false},
        // Before: M2 = 100 amplified with M1/M2 = 1.5 (Cm 1.15): A's 523.5.
        {"small eccentricity", {.N = 3000.0f, .M1 = 150.0f, .M2 = 100.0f},
         "As=590.5;A\"s=729.5mm^2(按全部纵筋0.0055bh提高)", false},
        // Before: As = 470.2 for M2 = 200 (placed 480 with A's 800).
        {"given A's", {.LC = 6000.0f, .N = 800.0f, .M1 = 300.0f, .M2 = 200.0f, .ASBAR = 800.0f},
         "As=683.2;A\"s=800.0mm^2≥0.002b×h=480.0mm^2", false},
        {"equal magnitudes, double curvature", {.N = 1000.0f, .M1 = 300.0f, .M2 = -300.0f},
         "M2<0,两面互换:As=737.6;A\"s=582.4mm^2(按全部纵筋0.0055bh提高)", true},
    };
    const std::string faces = "M2<0,两面互换:";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto given = run(k.c);
        const auto other = run(swapped(k.c));
        EXPECT_EQ(given.field1028, k.field1028);
        EXPECT_EQ(given.field1025, other.field1025);
        EXPECT_EQ(given.field1026, other.field1026);
        auto strip = [&](const std::string& f) { return f.rfind(faces, 0) == 0 ? f.substr(faces.size()) : f; };
        if (k.mirrorsOther) {
            EXPECT_NE(given.field1028, other.field1028);
            EXPECT_EQ(strip(given.field1028), strip(other.field1028));
        } else {
            EXPECT_EQ(given.field1028, other.field1028);
        }
        const std::string swapLine =
            rec(" |M1|>|M2|, 按规范6.2.3取绝对值较大的端弯矩为M2: M1=", Fw(9, 2, k.c.M2), ", M2=", Fw(9, 2, k.c.M1), "kN·m");
        const bool swaps = std::fabs(k.c.M1) > std::fabs(k.c.M2);
        EXPECT_EQ(hasLine(given.brief, swapLine), swaps);
        EXPECT_FALSE(hasLine(other.brief, swapLine));
        // Past the heading (and the swap line), the same report.
        auto rest = pastHeading(given.brief);
        if (swaps) rest.erase(rest.begin());
        if (!k.mirrorsOther) {
            EXPECT_EQ(rest, pastHeading(other.brief));
        }
        for (const auto& l : given.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        // The design carries N at GB's ei.
        const Placed p = placedBars(strip(given.field1028));
        ASSERT_TRUE(p.design);
        EXPECT_GE(carries(k.c, p.As, p.Asp), k.c.N * (1.0 - 3.0e-4));
    }
    // M1 the larger, worked through.
    const Column larger{.LC = 6000.0f, .N = 800.0f, .M1 = 300.0f, .M2 = 200.0f};
    const auto r = run(larger);
    expectLines(r.brief, {" ηns=1.109; Cm=0.900; e0= 375.00mm; ei= 395.00; e= 655.00mm",
                          " x<ξb×h0,属于大偏心受压,x= 157.75mm,As=  764.3mm^2"});
    expectLines(sheetLines(r), {
        R"($|M_1|>|M_2|$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_2$:\ $M_1=   200.00,\ M_2=   300.00kN\bullet m$\\[9pt])",
        R"($M_1/M_2=  200.00/ 300.00= 0.667$\\[9pt])"});
    EXPECT_NEAR(clauseEi(larger), 395.0, 0.01);
    // The bars designed before carry 652 kN of the 800 by this working.
    EXPECT_NEAR(carries(larger, 538.3, 480.0), 652.0, 1.0);
    expectTypesets(r, "zun207-moments-swapped");
}

// GB50010-2010 8.5.1: the bars placed meet the least total ratio of
// all longitudinal bars; a shortfall is shared over both sides in proportion
// to the bars they have (as the out-of-plane total is), and the reports say
// so. Before, the total was only stated: 764.3 + 480.0 = 0.518 % against
// "≥0.0055"; N 3000, M 100/120: 480 + 480 = 0.40 %.
TEST_F(Zun207RouteTest, BarsPlacedMeetTheLeastTotal) {
    struct Case {
        const char* name;
        Column c;
        double least;                     // rho_min of 表 8.5.1
        const char* field1028;
        std::vector<std::string> brief;   // lines that must be there
    };
    const Case cases[] = {
        // 1320 x 764.3/1244.3 = 810.8, 1320 x 480/1244.3 = 509.2.
        {"large eccentricity", {.N = 800.0f, .M1 = 200.0f, .M2 = 300.0f}, 0.0055,
         "As=810.8;A\"s=509.2mm^2(按全部纵筋0.0055bh提高)",
         {" 全部纵筋取ρmin×b×h=0.0055×  400×  600=  1320.0mm^2",
          " 按全截面纵筋配筋率提高,配筋As=   810.8mm^2,A\"s=   509.2mm^2"}},
        // e0 40, ei 60: small eccentricity, 480 + 480, each side 660.
        {"small eccentricity, both at 0.002bh", {.N = 3000.0f, .M1 = 100.0f, .M2 = 120.0f}, 0.0055,
         "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)",
         {" 按全截面纵筋配筋率提高,配筋As=   660.0mm^2,A\"s=   660.0mm^2"}},
        // C70 adds 0.10 % (note 1): 0.0060 x 240000 = 1440 over 480 + 480.
        {"C70, 500 bars", {.ICS = 70, .ISS = 500, .N = 1000.0f, .M1 = 250.0f, .M2 = 300.0f}, 0.0060,
         "As=720.0;A\"s=720.0mm^2(按全部纵筋0.0060bh提高)",
         {" 全部纵筋取ρmin×b×h=0.0060×  400×  600=  1440.0mm^2"}},
        // Given A's 800: x = 156.06, As = 501.9; 1301.9 < 1320:
        // 1320 x 501.9/1301.9 = 508.9, 1320 x 800/1301.9 = 811.1.
        {"given A's, just short", {.N = 1000.0f, .M1 = 250.0f, .M2 = 300.0f, .ASBAR = 800.0f}, 0.0055,
         "As=508.9;A\"s=811.1mm^2(按全部纵筋0.0055bh提高)", {}},
        // Given A's 830: x = 153.64, As = (5720 x 153.64 + 360 x 830 - 1e6)/360 = 493.4;
        // 1323.4 >= 1320: as designed.
        {"given A's, enough", {.N = 1000.0f, .M1 = 250.0f, .M2 = 300.0f, .ASBAR = 830.0f}, 0.0055,
         "As=493.4;A\"s=830.0mm^2≥0.002b×h=480.0mm^2", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto r = run(k.c);
        EXPECT_EQ(r.field1028, k.field1028);
        expectLines(r.brief, k.brief);
        const Placed p = placedBars(r.field1028);
        ASSERT_TRUE(p.design);
        EXPECT_GE(p.As + p.Asp, k.least * k.c.IB * k.c.IH - 0.1);
        EXPECT_GE(carries(k.c, p.As, p.Asp), k.c.N * (1.0 - 3.0e-4));
    }
    const auto r = run(cases[0].c);
    expectLines(sheetLines(r), {
        R"(全部纵筋取$\rho_{min}bh=0.0055\times  400\times  600=  1320.0mm^2$\\[9pt])",
        R"($A_s=\frac{  1320.0\times  764.3}{  764.3+  480.0}=   810.8mm^2$\\[9pt])",
        R"($A"_s=\frac{  1320.0\times  480.0}{  764.3+  480.0}=   509.2mm^2$\\[9pt])"});
    expectTypesets(r, "zun207-least-total");
}

// GB50010-2010 6.2.17: xi against xi_b settles the case; ei > 0.3h0
// is the first guess only. A's designed: the balanced zone x = xi_b h0 gives
// A's_b and As_b; As_b below 0.002bh (N above N_b = alpha_1 fc b xi_b h0 +
// fy (A's_b - As,min)) puts the zone deeper: small eccentricity. A's given:
// the zone it leaves; deeper than xi_b h0 is small eccentricity above N_b,
// too few A's below it.
// 400 x 500, C35 (fc 16.7), 400 bars, lc = l0 = 6000, M 150/250:
//   N 2390: eta_ns 1.28574, Cm 0.88, e0 118.35, ei 138.35 > 138 (the guess:
//     large); A's_b = 1918.1, As_b = (1591710 + 360 x 1918.1 - 2.39e6)/360 = -299.4
//     < 400: N_b = 1591710 + 360 x (1918.1 - 400) = 2138.2 kN < 2390: small,
//     As 400, A's 1455.9 (before: large with x = xi_b h0, 400 + 1918.1 = 2318.1);
//   N 2400: ei 137.84 <= 138: small as before, 400 + 1464.2.
// 400 x 600 C30, N 800, M 0/118: ei 167.5 <= 168 (the guess: small);
//   A's_b = (8e5 x 427.5 - 688.53e6)/187200 = -1851.1, As_b =
//   (1659258 - 666396 - 8e5)/360 = 535.7 >= 480 (N_b = 1659258 + 360 x
//   (-1851.1 - 480) = 820.1 kN >= 800): large; A's = 480, x = 85.2,
//   As = -388.5: 480/480, raised to 660/660 (before: small, 480/480).
// Given A's 900 (N 1000, M 0/100, ei 120 <= 168): x = 70.5 < 2a', As =
//   1e6 x (-140)/187200 < 0: 480 beside 900 (before: the 900 dropped, 480/480).
// Given A's 1200, 400 x 500 (N 2000, ei 162.3 > 138): x = 252.6 > 238.3,
//   N_b = 1591710 + 360 x (1336.0 - 400) = 1928.7 kN < 2000: small eccentricity, 400 + 1182.8 (before: refused).
// Given A's 1000, N 1500, M 600/600: x = 446.7 > 290.1, N_b = 1659258 +
//   360 x (1916.8 - 480) = 2176.5 kN >= 1500: the given A's is too few, as before.
TEST_F(Zun207RouteTest, CaseByXiAgainstXib) {
    const Column c400x500{.IH = 500, .ICS = 35, .LH0 = 6000, .LC = 6000.0f, .M1 = 150.0f, .M2 = 250.0f};
    auto with = [](Column c, float N, float ASBAR = 0.0f) {
        c.N = N;
        c.ASBAR = ASBAR;
        return c;
    };
    struct Case {
        const char* name;
        Column c;
        const char* field1026;
        const char* field1028;
        std::vector<std::string> brief;
    };
    const Case cases[] = {
        {"above N_b, guessed large", with(c400x500, 2390.0f), "ei>0.3ho初判大偏压; N>Nb, ξ>ξb, 属于小偏心受压",
         "As=400.0;A\"s=1455.9mm^2≥0.002b×h=400.0mm^2",
         {" ei>0.3ho, 可先按大偏压计算", " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy= -299.4mm^2",
          " Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   2138215.N<N=   2390000.N, ξ>ξb, 属于小偏心受压",
          " 按小偏心受压计算; e\"= 71.65 mm"}},
        {"above N_b, guessed small", with(c400x500, 2400.0f), "ei<0.3ho, 属于小偏心受压",
         "As=400.0;A\"s=1464.2mm^2≥0.002b×h=400.0mm^2",
         {" ei≤0.3ho, 可先按小偏压计算",
          " Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   2143591.N<N=   2400000.N, ξ>ξb, 属于小偏心受压",
          " N=     2400.kN; K=(h0-a\")As×Fy/(β1-ξb)= 214468081.N·mm"}},
        {"below N_b, guessed small", {.N = 800.0f, .M1 = 0.0f, .M2 = 118.0f},
         "ei≤0.3ho初判小偏压; N≤Nb, ξ≤ξb, 按大偏心受压计算", "As=660.0;A\"s=660.0mm^2(按全部纵筋0.0055bh提高)",
         {" As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy=  535.7mm^2",
          " Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=    820062.N≥N=    800000.N, ξ≤ξb",
          " x<ξb×h0,属于大偏心受压,x=  85.20mm", " As≤0, 远侧无需钢筋, 取最小配筋As=0.002bh=  480.0mm^2"}},
        {"given A's, zone above xi_b h0 though guessed small", {.N = 1000.0f, .M2 = 100.0f, .ASBAR = 900.0f},
         "ei≤0.3ho初判小偏压; A\"s已知时ξ≤ξb, 按大偏心受压计算", "As取0.002b×h=480.0mm^2(不需受拉钢筋);A\"s=900.0mm^2",
         {" A\"s已知,ei≤0.3ho, 可先按小偏压计算", " x=   70.5; e\"= -140.0mm"}},
        {"given A's, zone below xi_b h0 above N_b", with(c400x500, 2000.0f, 1200.0f),
         "ei>0.3ho初判大偏压; N>Nb, ξ>ξb, 属于小偏心受压,输入的A’s不起作用。",
         "As=400.0;A\"s=1182.8mm^2≥0.002b×h=400.0mm^2",
         {" Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   1928669.N<N=   2000000.N, ξ>ξb, 属于小偏心受压",
          " 输入的A’s不起作用。"}},
        {"given A's, zone below xi_b h0 below N_b", {.N = 1500.0f, .M1 = 600.0f, .M2 = 600.0f, .ASBAR = 1000.0f},
         "ei>0.3ho, 先按大偏心受压计算", "x=446.7mm,小偏压,A\"s配置不足，请输入A\"s=0再算！",
         {" Nb=α1×Fc×b×ξb×h0+Fy(A\"s,b-As,min)=   2176506.N≥N=   1500000.N, 大偏压须A\"s≥A\"s,b"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto r = run(k.c);
        EXPECT_EQ(r.field1026, k.field1026);
        EXPECT_EQ(r.field1028, k.field1028);
        expectLines(r.brief, k.brief);
        for (const auto& l : r.brief) EXPECT_EQ(l.find("V="), std::string::npos) << l;
        const Placed p = placedBars(r.field1028);
        if (p.design) {
            EXPECT_GE(carries(k.c, p.As, p.Asp), k.c.N * (1.0 - 3.0e-4));
        }
    }
    // Before, N 2390 placed 400 + 1918.1 = 2318.1 and N 2400 400 + 1464.2 = 1864.2.
    const auto below = placedBars(run(with(c400x500, 2390.0f)).field1028);
    const auto above = placedBars(run(with(c400x500, 2400.0f)).field1028);
    EXPECT_NEAR(above.As + above.Asp - (below.As + below.Asp), 8.3, 0.05);
    const auto r = run(with(c400x500, 2390.0f));
    expectLines(sheetLines(r), {
        R"($N_b=\alpha_1f_cb\xi_bh_0+f_y(A"_{s,b}-A_{s,min})=   1591710.+360.\times(  1918.07-  400.0)=   2138215.<N=   2390000.$,\ $\xi>\xi_b$,\ 属于小偏心受压\\[9pt])"});
    expectTypesets(r, "zun207-case-by-xi");
}

// A sweep of N from well below to well above alpha_1 fc b xi_b h0 at
// fixed end moments, A's designed. Against GB50010-2010 6.2.17 worked here
// (eccclause.h) the bars placed carry N at the clause's ei, each side holds
// 0.002bh and both together rho_min bh (8.5.1), and neither side steps as N
// moves on: between neighbouring forces a side changes by no more than the
// balanced design's own rate, (|d(N e)|/(h0 - a') + |dN|)/fy, allows three
// times over (the jump at the old switch was 454 mm2 for 10 kN). A design
// governed out of the plane is left out of the step check: GB50010-2010
// 6.2.15 itself steps where the bars pass 3 %.
TEST_F(Zun207RouteTest, SweepAcrossNbIsContinuousAndSafe) {
    struct Row {
        Column c;
        double least;   // rho_min
    };
    const Row rows[] = {
        {{.IH = 500, .ICS = 35, .LH0 = 6000, .LC = 6000.0f, .M1 = 150.0f, .M2 = 250.0f}, 0.0055},
        {{.LH0 = 3000, .LC = 4000.0f, .M1 = 200.0f, .M2 = 300.0f}, 0.0055},
        {{.IB = 300, .IH = 400, .ICS = 25, .ISS = 335, .LH0 = 2400, .LC = 3000.0f, .M1 = 30.0f, .M2 = 60.0f}, 0.006},
        {{.IB = 500, .IH = 800, .ICS = 40, .ISS = 500, .LH0 = 4000, .LC = 8000.0f, .M1 = -300.0f, .M2 = 600.0f},
         0.005},
        {{.IB = 400, .IH = 400, .ICS = 60, .ISS = 400, .LH0 = 3200, .LC = 5000.0f, .M1 = 120.0f, .M2 = 100.0f},
         0.0065},
    };
    for (const Row& row : rows) {
        const Column& base = row.c;
        const double fc = concreteFc(static_cast<float>(base.ICS)), fy = GETFY(base.ISS);
        const double h0 = base.IH - 40.0, lever = h0 - 40.0;
        const double nb0 = stressBlockAlpha1(static_cast<float>(base.ICS)) * fc * base.IB * h0 *
                           CKMAX(static_cast<float>(base.ICS), base.ISS) / 1000.0;
        const double step = std::round(nb0 / 200.0);
        double lastN = 0, lastNe = 0;
        Placed last;
        bool lastShared = false;
        int32_t small = 0, large = 0;
        for (double N = std::round(0.15 * nb0); N <= 2.2 * nb0; N += step) {
            Column c = base;
            c.N = static_cast<float>(N);
            SCOPED_TRACE(testing::Message() << c.IB << "x" << c.IH << " C" << c.ICS << " N " << N);
            const auto r = run(c);
            const Placed p = placedBars(r.field1028);
            if (!p.design) {
                // Only a section too small out of the plane ends without bars.
                EXPECT_NE(r.field1025.find("截面太小"), std::string::npos) << r.field1025;
                last = Placed{};
                continue;
            }
            (r.field1026.find("小偏心") != std::string::npos ? small : large) += 1;
            const double ei = clauseEi(c), ea = std::max(20.0, c.IH / 30.0);
            const double Ne = 1000.0 * N * (ei + c.IH / 2.0 - 40.0);
            EXPECT_GE(p.As, 0.002 * c.IB * c.IH - 0.05) << r.field1028;
            EXPECT_GE(p.Asp, 0.002 * c.IB * c.IH - 0.05) << r.field1028;
            EXPECT_GE(p.As + p.Asp, row.least * c.IB * c.IH - 0.1) << r.field1028;
            const EccSection s = clauseSection(40, c.IB, c.IH, c.ICS, c.ISS, p.As, p.Asp);
            EXPECT_GE(clauseCapacity(s, ei, ea), 1000.0 * N * (1.0 - 3.0e-4)) << r.field1028;
            const bool shared = r.field1028.find("平面外") != std::string::npos;
            if (last.design && !shared && !lastShared) {
                const double rate = (std::fabs(Ne - lastNe) / lever + 1000.0 * std::fabs(N - lastN)) / fy;
                EXPECT_LE(std::fabs(p.As - last.As), 3.0 * rate + 0.15) << r.field1028;
                EXPECT_LE(std::fabs(p.Asp - last.Asp), 3.0 * rate + 0.15) << r.field1028;
            }
            last = p;
            lastShared = shared;
            lastN = N;
            lastNe = Ne;
        }
        // The sweep passes N_b: both cases are met.
        EXPECT_GT(small, 0);
        EXPECT_GT(large, 0);
    }
}

}  // namespace
}  // namespace woj::test
