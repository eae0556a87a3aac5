// WOJ-505: punching of a slab-column joint under an unbalanced moment.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bearing_punching_torsion/zunpuj.h"
#include "tests/bearing_punching_torsion/pnch_fixture.h"

namespace woj::test {
namespace {

// An interior 400 x 400 column under a 200 mm slab, a = 30, C30 (ft 1.43),
// stirrups of grade 300 (fyv 270), Fl 400 kN, M 50 kN.m, non-seismic.
// By hand (GB50010 F.0.1): h0 = 170, a_t = h_c + h0 = 570, a_m = b_c + h0 =
// 570, a_AB = 285, u_m = 2 (a_t + a_m) = 2280, r = 1,
// alpha_0 = 0.4, I_c = (2/3) x 170 x 570^3 = 2.098854e10 mm4,
// moment term = 0.4 x 5e7 x 285 x 2280 x 170 / I_c = 105263 N,
// F_l,eq = 505263 N; eta = 1; F_lu = 0.7 x 1.43 x 387600 = 387988 N;
// F_max = 1.2 x 1.43 x 387600 = 665122 N; A_svu = (505263 - 277134) / 216 = 1056.2.
struct In {
    int32_t IB = 400, IH = 400, IA = 30, ICS = 30, JSS = 300, KB = 1, KZHU = 40, NF = 5, IBH = 200;
    REAL FL = 400.0f, XM = 50.0f;
    int32_t LNG = 0;
    REAL SPCM = 0.0f;
};

class Joint : public PunchingTest {
protected:
    In in;
    void run() {
        ZUNPUJ(in.IB, in.IH, in.IA, in.ICS, in.JSS, in.KB, in.KZHU, in.NF, in.IBH, in.FL, in.XM, in.LNG, in.SPCM);
    }
};

TEST_F(Joint, InteriorColumnNeedsStirrups) {
    run();
    const std::vector<std::string> brief = {
        " ho=   170; Um=2(At+Am)=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " 抗震等级=5; At=     570; Am=     570; Aab=   285.; Acd= 285.; A0= 0.40",
        " Ic=      20988540928.; 1.0E6×A0×|XM|×AAB×UM×H0×ETAE/XIC=        105263.",
        " FLeq=         505.26kN",
        " η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7×1.00×1.43+0.25×0.0)×1.000×  2280.× 170=  388.0kN",
        " Fleq=       505.3 kN＞Flu需要配钢筋.",
        " 1.2×βh×Ft×η×Um×h0=1.2×1.00000×1.43×1.000×  2280.× 170=       665.1kN",
        " Fleq=       505.3; (0.5×Ft+0.25×σpc,m)×η×Um×h0=       277.1kN",
        " Fyv=270.0; Asvu=  1056.2mm^2(仅配箍筋)",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"(板宽$b_t=  400mm$,\ 板长$h_t=  400mm$,\ 板厚$h=   200mm,\ a_s= 30mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($h\leq 800,\ \beta_h=1$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{h_c+h_0}{b_c+h_0}}}=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{  400+  170}{  400+  170}}}=     0.40$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($a_t=h_c+h_0=  400+  170=  570mm,\ a_m=b_c+h_0=  400+  170=  570mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(a_t+a_m)-L=2\times(  570+  570)-    0=    2280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=\frac{  170\times  570^3}{6}+2\times  170\times  570\times(\frac{  570}{2})^2=       20.99\times10^9mm^4$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(板顶部作用的弯矩设计值$M_{unb}=    50.00kN\cdot m$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0|M_{unb}|a_{AB}}{I_c}u_mh_0)$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=     400000.+ 1.00\times(\frac{ 0.40\times    50.00\times10^6\times    285.0}{    20.99\times10^9}\times    2280.\times  170)=     505263.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}=       505.3kN>[F_l]$,\ 需要配钢筋.\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0=1.2\times1.00000\times1.43\times1.000\times    2280.\times  170=     665122.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}\leq 1.2\beta_hf_t\eta u_mh_0=       665.1kN$满足配筋的截面条件.\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=[     505263.-(0.5\times1.43+0.25\times 0.0)\times 1.00\times    2280.\times  170]/(0.8\times270.)=      1056.2mm^2$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(field(1025), "Fleq=505.3 ＞Flu=388.0 kN,需要配钢筋.");
    EXPECT_EQ(field(1026), "Fleq ≤1.2βh×Ft×η×Um×h0=665.1 kN满足配筋的截面条件.");
    EXPECT_EQ(field(1028), "Asvu=1056.2mm^2(仅配箍筋)");
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
}

// Grade 2, F_l 800 kN: eta_vb 1.5, F_l,eq = 800000 + 1.5 x 105263 = 957.9 kN;
// F_lu = 0.42 x 1.43 x 387600 / 0.85 = 273.9 kN, and by GB50010 11.9.4-1
// F_max = 1.2 x 1.43 x 387600 / 0.85 = 782.5 kN: fails.
TEST_F(Joint, SeismicSectionFails) {
    in.NF = 2;
    in.FL = 800.0f;
    run();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 9u);
    EXPECT_EQ(brief[3], " FLeq=         957.89kN");
    EXPECT_EQ(brief[6], " =(0.42×1.00×1.43+0.15×0.0)×1.000×  2280.× 170/0.85=  273.9kN");
    EXPECT_EQ(brief[8], " 1.2×βh×Ft×η×Um×h0/0.85=1.2×1.00000×1.43×1.000×  2280.× 170/0.85=       782.5kN");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}>1.2\beta_hf_t\eta u_mh_0/0.85=       782.5kN$不满足配筋的截面条件.\\[9pt])"));
    EXPECT_EQ(field(1026), "Fleq ＞1.2βh×Ft×η×Um×h0/0.85=782.5 kN不满足配筋的截面条件.");
    EXPECT_EQ(field(1028), " ");
}

// Grade 2, F_l 400 kN: F_l,eq = 400000 + 1.5 x 105263 = 557.9 kN lies above
// the old limit 0.72 x 1.43 x 387600 / 0.85 = 469.5 kN, which refused the
// slab, and below the code's 782.5 kN: stirrups A_svu = (0.85 x 557894.8 -
// 0.3 x 1.43 x 387600) / (0.8 x 270) = (474210.5 - 166280.4) / 216 = 1425.6.
TEST_F(Joint, SeismicLoadBelowTheCodesLimitGetsStirrups) {
    in.NF = 2;
    run();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 11u);
    EXPECT_EQ(brief[8], " 1.2×βh×Ft×η×Um×h0/0.85=1.2×1.00000×1.43×1.000×  2280.× 170/0.85=       782.5kN");
    EXPECT_EQ(brief[9], " 0.85Fleq=       474.2; (0.3×Ft+0.15×σpc,m)×η×Um×h0=       166.3kN");
    EXPECT_EQ(brief[10], " Fyv=270.0; Asvu=  1425.6mm^2(仅配箍筋)");
    EXPECT_EQ(field(1026), "Fleq ≤1.2βh×Ft×η×Um×h0/0.85=782.5 kN满足配筋的截面条件.");
    EXPECT_EQ(field(1028), "Asvu=1425.6mm^2(仅配箍筋)");
}

// A 400 x 700 column (b_c 400, h_c 700 along the moment) under a 300 mm slab,
// a = 30: h0 = 270. GB50010 F.0.1: a_t = 700 + 270 = 970, a_m = 400 + 270 =
// 670, u_m = 2 (970 + 670) = 3280 (the old 4 (b + h0) gave 2680), a_AB = 485,
// I_c = 270 x 970^3 / 6 + 2 x 270 x 670 x 485^2 = 41.070e9 + 85.104e9 =
// 126.175e9 mm4; r = 970/670, alpha_0 = 1 - 1/(1 + (2/3) x 1.2032) = 0.4451;
// moment term = 0.4451 x 5e7 x 485 x 3280 x 270 / 126.175e9 = 75760 N,
// F_l,eq = 780000 + 75760 = 855.76 kN; eta_2 = 0.5 + 40 x 270 / (4 x 3280) =
// 1.323, eta = 1; F_lu = 0.7 x 1.43 x 3280 x 270 = 886.5 kN >= F_l,eq: no
// reinforcement (the old perimeter gave F_lu 724.3 kN and asked for stirrups).
TEST_F(Joint, OblongColumnTakesBothSidesIntoThePerimeter) {
    in.IH = 700;
    in.IBH = 300;
    in.FL = 780.0f;
    run();
    const std::vector<std::string> brief = {
        " ho=   270; Um=2(At+Am)=  3280.; 考虑开洞后Um=  3280.mm; βs= 2.00",
        " 抗震等级=5; At=     970; Am=     670; Aab=   485.; Acd= 485.; A0= 0.45",
        " Ic=     126174691328.; 1.0E6×A0×|XM|×AAB×UM×H0×ETAE/XIC=         75760.",
        " FLeq=         855.76kN",
        " η1=1.000; η2=1.323; η=1.000",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7×1.00×1.43+0.25×0.0)×1.000×  3280.× 270=  886.5kN",
        " Fleq=       855.8 kN≤Flu可不配钢筋.",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($a_t=h_c+h_0=  700+  270=  970mm,\ a_m=b_c+h_0=  400+  270=  670mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(a_t+a_m)-L=2\times(  970+  670)-    0=    3280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=\frac{  270\times  970^3}{6}+2\times  270\times  670\times(\frac{  970}{2})^2=      126.17\times10^9mm^4$\\[9pt])"));
    EXPECT_EQ(field(1025), "Fleq=855.8kN≤Flu=886.5kN可不配钢筋.");
}

// Issue 32, section 1: the unbalanced moment adds shear on the face of the
// critical section it turns towards whatever its sign (GB50010-2010 F.0.1):
// M and -M give the same F_l,eq, which is never below F_l.
//   The interior column above, F_l 300 kN, M -50 (it gave 300000 - 105263 =
//     194.7 kN and "可不配钢筋"): 300000 + 105263 = 405.3 kN > F_lu 388.0,
//     A_svu = (405263 - 277134) / 216 = 593.2.
//   The joint of session pu_505 made an interior column: 400 x 300, slab 250,
//     a 25, opening 60, C35 (1.57), HRB400 (360), grade 3 (eta_vb 1.3),
//     sigma 1.5, F_l 520.25, M -200 (it gave -4.7 kN): h0 225, a_t 525,
//     a_m 625, u_m 2240, a_AB 262, I_c 24.806e9, r = 525/625, alpha_0 0.379,
//     moment term 1.3 x 0.379 x 2e8 x 262 x 2240 x 225 / I_c = 524921 N,
//     F_l,eq = 1045.2 kN; F_lu = (0.42 x 1.57 + 0.15 x 1.5) x 504000 / 0.85
//     = 524.4 kN, F_max = 1.2 x 1.57 x 504000 / 0.85 = 1117.1 kN, A_svu =
//     (0.85 x 1045171 - (0.471 + 0.225) x 504000) / 288 = 1866.7.
//   Session pu_505's own edge column (alpha_s 30, moment perpendicular to the
//     free edge), M -35.5 (it gave 434.0 kN, below F_l): r = (300 + 112) /
//     625, alpha_0 0.351, moment term 86274 N, F_l,eq = 606.5 kN > 524.4,
//     A_svu = (0.85 x 606524 - 350784) / 288 = 572.1.
TEST_F(Joint, Issue32Section1MomentOfEitherSign) {
    struct Case {
        const char* name;
        In in;
        const char* f1025;
        const char* f1028;
    };
    const In pu505{400, 300, 25, 35, 400, 1, 40, 3, 250, 520.25f, 200.0f, 60, 1.5f};
    In edge = pu505;
    edge.KZHU = 30;
    edge.XM = 35.5f;
    In interior;
    interior.FL = 300.0f;
    interior.XM = 50.0f;
    const Case cases[] = {
        {"interior 400 x 400", interior, "Fleq=405.3 ＞Flu=388.0 kN,需要配钢筋.", "Asvu=593.2mm^2(仅配箍筋)"},
        {"pu_505 as an interior column", pu505, "Fleq=1045.2 ＞Flu=524.4 kN,需要配钢筋.", "Asvu=1866.7mm^2(仅配箍筋)"},
        {"pu_505's edge column", edge, "Fleq=606.5 ＞Flu=524.4 kN,需要配钢筋.", "Asvu=572.1mm^2(仅配箍筋)"},
    };
    for (const Case& c : cases) {
        for (REAL sign : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::string(c.name) + (sign > 0.0f ? " M > 0" : " M < 0"));
            in = c.in;
            in.XM = sign * c.in.XM;
            reopen();
            run();
            EXPECT_EQ(field(1025), c.f1025);
            EXPECT_EQ(field(1028), c.f1028);
            // the sheet shows the moment as entered, and that its magnitude is taken
            bool magnitude = false;
            for (const auto& l : lines(9))
                if (l.find("板顶部作用的弯矩设计值") != std::string::npos && l.find("按其绝对值计算") != std::string::npos)
                    magnitude = true;
            EXPECT_EQ(magnitude, sign < 0.0f);
        }
    }
}

// More moment or more load never passes where less failed: F_l,eq grows with
// |M| and with F_l, and the verdict (none, stirrups, section too thin) only
// moves on. The interior 400 x 400 column, M -300 to 300 kN.m at F_l 300,
// then F_l 100 to 800 kN at M -50.
TEST_F(Joint, SweepsOfMomentAndLoadMoveOneWay) {
    auto fleq = [&] {
        const std::string b = lines(8)[3];   // " FLeq=...kN"
        return std::strtod(b.c_str() + b.find('=') + 1, nullptr);
    };
    auto verdict = [&] {
        if (field(1025).find("可不配钢筋") != std::string::npos) return 0;
        return field(1028) == " " ? 2 : 1;
    };
    in.FL = 300.0f;
    double previous = 0.0;
    int lastVerdict = 0;
    for (int m = 0; m <= 300; m += 10) {
        SCOPED_TRACE(m);
        in.XM = static_cast<float>(m);
        reopen();
        run();
        const double up = fleq();
        const int v = verdict();
        in.XM = static_cast<float>(-m);
        reopen();
        run();
        EXPECT_EQ(fleq(), up);
        EXPECT_EQ(verdict(), v);
        EXPECT_GE(up, 300.0);
        EXPECT_GE(up, previous);
        EXPECT_GE(v, lastVerdict);
        previous = up;
        lastVerdict = v;
    }
    EXPECT_EQ(lastVerdict, 2);
    in.XM = -50.0f;
    lastVerdict = 0;
    for (int load = 100; load <= 800; load += 10) {
        SCOPED_TRACE(load);
        in.FL = static_cast<float>(load);
        reopen();
        run();
        EXPECT_GE(verdict(), lastVerdict);
        lastVerdict = verdict();
    }
    EXPECT_EQ(lastVerdict, 2);
}

// The section limit takes beta_h (GB50010-2010 6.5.3-1, 11.9.4-1 with
// gamma_RE 0.85, times beta_h <= 1): both reports printed "1.2×Ft×η×Um×h0"
// without it, so the substituted sheet line of session large_loads_punching,
// 1.2 x 1.71 x 1.00 x 9800 x 1450 / 0.85 = 34304.6 kN, stood beside 32303.5.
// Each line now substitutes beta_h and gives the value it prints.
//   1000 x 1000 interior column, slab 1500 (beta_h = 1 - 0.1 x 700/1200 =
//     0.941667), a 50, h0 1450, u_m 9800, C40 (ft 1.71), grade 1:
//     1.2 x 0.941667 x 1.71 x 1.0 x 9800 x 1450 / 0.85 = 32303.5 kN;
//   the same non-seismic: x 0.85 = 27458.0 kN;
//   slab 2000 (beta_h 0.9), h0 1950, u_m 11800, eta_2 = 0.5 + 40 x 1950 /
//     (4 x 11800) = 2.153, eta 1: 1.2 x 0.9 x 1.71 x 11800 x 1950 = 42494.9 kN;
//   400 x 400 under 200 (beta_h 1, the value is unchanged): 665.1 kN.
TEST_F(Joint, SectionLimitLinesSubstituteBetaH) {
    struct Case { In in; const char* value; };
    In seismic{1000, 1000, 50, 40, 300, 1, 40, 1, 1500, 20000.0f, -5000.0f, 0, 0.0f};
    In plain = seismic;
    plain.NF = 5;
    plain.FL = 30000.0f;
    In deep = plain;
    deep.IBH = 2000;
    deep.FL = 40000.0f;
    deep.XM = 0.0f;
    In thin;
    const Case cases[] = {{seismic, "32303.5"}, {plain, "27458.0"}, {deep, "42494.9"}, {thin, "665.1"}};
    // The product of the numbers between "=1.2" and the last "=", each
    // factor as printed; "/0.85" divides.
    auto product = [](std::string l, const std::string& times) {
        l = l.substr(l.find("=1.2") + 1);
        l = l.substr(0, l.rfind('='));
        double p = 1.0;
        std::size_t at = 0;
        while (at < l.size()) {
            const std::size_t next = l.find(times, at);
            std::string f = l.substr(at, next == std::string::npos ? std::string::npos : next - at);
            double v = std::strtod(f.c_str(), nullptr);
            const std::size_t slash = f.find("/0.85");
            if (slash != std::string::npos) v /= 0.85;
            p *= v;
            if (next == std::string::npos) break;
            at = next + times.size();
        }
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        in = c.in;
        reopen();
        run();
        const double value = std::strtod(c.value, nullptr);
        std::string brief, sheet;
        for (const auto& l : lines(8))
            if (l.rfind(" 1.2×βh×Ft×η×Um×h0", 0) == 0) brief = l;
        for (const auto& l : lines(9))
            if (l.find(R"(=1.2\times)") != std::string::npos) sheet = l;
        ASSERT_FALSE(brief.empty());
        ASSERT_FALSE(sheet.empty());
        EXPECT_NEAR(std::strtod(brief.substr(brief.rfind('=') + 1).c_str(), nullptr), value, 0.05) << brief;
        EXPECT_NEAR(product(brief, "×") / 1000.0, value, 1e-4 * value) << brief;
        EXPECT_NEAR(product(sheet, R"(\times)") / 1000.0, value, 1e-4 * value) << sheet;
        EXPECT_NEAR(std::strtod(sheet.substr(sheet.rfind('=') + 1).c_str(), nullptr) / 1000.0, value, 0.05);
        EXPECT_NE(field(1026).find(std::string("1.2βh×Ft×η×Um×h0") + (c.in.NF <= 4 ? "/0.85=" : "=") + c.value),
                  std::string::npos) << field(1026);
    }
}

// Issue 31, section 8, for the joint: a sigma_pc,m the dialog warns of is
// used as entered and both reports say so.
TEST_F(Joint, PrecompressionOutsideItsRangeIsStated) {
    in.SPCM = 0.5f;
    run();
    EXPECT_TRUE(hasLine(lines(8), " 注意: σpc,m=0.50N/mm^2不在1.0-3.5之间(σpc,m值可是0，或介于1.0-3.5之间), 按此值计算"));
    EXPECT_TRUE(hasLine(lines(9), R"(注意：$\sigma_{pc,m}=0.50N/mm^2$不在$1.0\sim3.5N/mm^2$之间（规范6.5.1条宜控制在此范围内），按此值计算\\[9pt])"));
    // F_lu = (0.7 x 1.43 + 0.25 x 0.5) x 387600 = 436.4 kN
    EXPECT_TRUE(hasLine(lines(8), " =(0.7×1.00×1.43+0.25×0.5)×1.000×  2280.× 170=  436.4kN"));
}

// b = 400, h_c = 300, h0 = 170 by column position; h0/2 is 85.
TEST_F(Joint, Alpha0ByColumnPosition) {
    struct Case { int32_t KZHU, KB; const char* a0; const char* values; };
    const Case cases[] = {
        {40, 1, "0.38", R"(\frac{  300+  170}{  400+  170})"},        // r = 470/570: 0.377
        {30, 1, "0.35", R"(\frac{  300+  170/2}{  400+  170})"},      // r = 385/570: 0.354
        {30, 2, "0.40", R"(\frac{  300+  170}{  400+  170/2})"},      // r = 470/485: 0.396
        {30, -999, "0.40", R"(\frac{  300+  170}{  400+  170/2})"},
        {20, 1, "0.37", R"(\frac{  300+  170/2}{  400+  170/2})"},    // r = 385/485: 0.373
    };
    in.IH = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        in.KZHU = c.KZHU;
        in.KB = c.KB;
        reopen();
        run();
        const auto brief = lines(8);
        // a_t = h_c + h0 = 470 along the moment, a_m = b_c + h0 = 570 across it.
        EXPECT_EQ(brief[1], std::string(" 抗震等级=5; At=     470; Am=     570; Aab=   235.; Acd= 235.; A0= ") + c.a0);
        bool found = false;
        for (const auto& l : lines(9))
            if (l.find(c.values) != std::string::npos) found = true;
        EXPECT_TRUE(found);
    }
}

TEST_F(Joint, DepthFactorLines) {
    struct Case { int32_t IBH; const char* line; };
    const Case cases[] = {
        {800, R"($h\leq 800,\ \beta_h=1$\\[9pt])"},
        {801, R"($800<h<2000,\ \beta_h=1-0.1\times\frac{h-800}{1200}=1.000$\\[9pt])"},
        {2000, R"($h\geq 2000,\ \beta_h=0.9$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IBH);
        in.IBH = c.IBH;
        reopen();
        run();
        EXPECT_TRUE(hasLine(lines(9), c.line));
    }
}

// The box holds the whole drawing: the slab's lower break mark reaches down
// to y = -29, and the box ending at -10 let it run into the 【输入信息】
// heading under the picture.
TEST_F(Joint, SheetPicture) {
    TEXFIGPUJ(400, 400);
    const auto u9 = lines(9);
    EXPECT_EQ(u9.front(), R"(\begin{picture}(120,147)(-10,-32))");
    EXPECT_TRUE(hasLine(u9, R"(\multiput( 20,-11)(5,0){12}{\line(1,0){3}})"));
    EXPECT_TRUE(hasLine(u9, R"(\multiput( 80,-11)(0,5){7}{\line(0,1){3}})"));
    EXPECT_TRUE(hasLine(u9, R"(\put(  8, 86){\line(1,0){ 32}})"));
    EXPECT_TRUE(hasLine(u9, R"(\put( 60, 50){\line(0,1){ 10}})"));
    EXPECT_TRUE(hasLine(u9, R"(\multiput( 40, 60)(-13,13){2}{\line(-1,1){10}})"));
    EXPECT_EQ(u9.back(), R"(\ \\[9pt])");
}

TEST_F(Joint, PreviewIsFixed) {
    FIGPUJ(400, 400);
    const auto first = drawn().size();
    EXPECT_GT(first, 0u);
    FIGPUJ(900, 250);
    EXPECT_EQ(drawn().size(), first);
}

}  // namespace
}  // namespace woj::test
