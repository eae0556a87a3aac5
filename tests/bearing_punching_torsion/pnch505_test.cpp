// WOJ-505: punching of a slab-column joint under an unbalanced moment.
#include <cmath>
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
        " 柱位置: 中柱(αs=40); 非抗震设计，ηvb=1.0",
        " hc=L=  400mm(沿弯矩作用方向); bc=B=  400mm; ho=   170; βs= 2.00",
        " at=hc+h0=  570.0; am=bc+h0=  570.0; Um=2(at+am)=  2280.; 考虑开洞后Um=  2280.mm",
        " aAB=aCD=at/2=  285.000; eg=0; A0=0.40000",
        " Ic=2.0989×10^10mm^4",
        " 临界截面对称(aAB=aCD, eg=0): M的正负不影响结果; Munb=|M|=   50.000kN·m",
        " ηvb×A0×Munb×aAB×Um×h0/Ic=        105263.N",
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
    EXPECT_TRUE(hasLine(sheet, R"(柱截面：沿弯矩作用方向边长$h_c=  400mm$，另一边长$b_c=  400mm$，板厚$h=   200mm,\ a_s= 30mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(临界周长应扣除的长度=     0mm,\ 柱位置：中柱（$\alpha_s=40$）\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(非抗震设计\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($h\leq 800,\ \beta_h=1$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(非抗震设计，$\eta_{vb}=1.0$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{h_c+h_0}{b_c+h_0}}}=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{  400+  170}{  400+  170}}}=0.40000$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(中柱临界截面，规范附录F.0.2\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($a_t=h_c+h_0=  400+  170=  570.0mm,\ a_m=b_c+h_0=  400+  170=  570.0mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(a_t+a_m)-L=2\times(  570.0+  570.0)-    0=    2280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($a_{AB}=a_{CD}=a_t/2=  570.0/2=  285.000mm,\ e_g=0$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=\frac{  170\times  570.0^3}{6}+2\times  170\times  570.0\times(\frac{  570.0}{2})^2=2.0989\times10^{10}mm^4$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(板顶部作用的弯矩设计值（对柱截面形心）$M_{unb,c}=    50.00kN\cdot m$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($M_{unb}=|M_{unb,c}|=   50.000kN\cdot m$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0M_{unb}a_{AB}}{I_c}u_mh_0)$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=     400000.+ 1.00\times(\frac{0.40000\times   50.000\times10^6\times  285.000}{2.0989\times10^{10}}\times    2280.\times  170)=     505263.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}=       505.3kN>[F_l]$,\ 需要配钢筋.\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0=1.2\times1.00000\times1.43\times1.000\times    2280.\times  170=     665122.N$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{l,eq}\leq 1.2\beta_hf_t\eta u_mh_0=       665.1kN$满足配筋的截面条件.\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=[     505263.-(0.5\times1.43+0.25\times 0.0)\times1.000\times    2280.\times  170]/(0.8\times270.)=      1056.2mm^2$\\[9pt])"));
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
    ASSERT_EQ(brief.size(), 14u);
    EXPECT_EQ(brief[0], " 柱位置: 中柱(αs=40); 抗震等级二级，ηvb=1.5（规范第11.9.3条）");
    EXPECT_EQ(lineStarting(brief, " FLeq="), " FLeq=         957.89kN");
    EXPECT_EQ(brief[10], " =(0.42×1.00×1.43+0.15×0.0)×1.000×  2280.× 170/0.85=  273.9kN");
    EXPECT_EQ(brief[12], " 1.2×βh×Ft×η×Um×h0/0.85=1.2×1.00000×1.43×1.000×  2280.× 170/0.85=       782.5kN");
    EXPECT_EQ(brief[13], " Fleq ＞1.2βh×Ft×η×Um×h0/0.85=       782.5 kN不满足配筋的截面条件.");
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
    ASSERT_EQ(brief.size(), 15u);
    EXPECT_EQ(brief[12], " 1.2×βh×Ft×η×Um×h0/0.85=1.2×1.00000×1.43×1.000×  2280.× 170/0.85=       782.5kN");
    EXPECT_EQ(brief[13], " 0.85Fleq=       474.2; (0.3×Ft+0.15×σpc,m)×η×Um×h0=       166.3kN");
    EXPECT_EQ(brief[14], " Fyv=270.0; Asvu=  1425.6mm^2(仅配箍筋)");
    EXPECT_TRUE(hasLine(lines(9), R"(抗震等级二级，$\eta_{vb}=1.5$（规范第11.9.3条）\\[9pt])"));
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
        " 柱位置: 中柱(αs=40); 非抗震设计，ηvb=1.0",
        " hc=L=  700mm(沿弯矩作用方向); bc=B=  400mm; ho=   270; βs= 2.00",
        " at=hc+h0=  970.0; am=bc+h0=  670.0; Um=2(at+am)=  3280.; 考虑开洞后Um=  3280.mm",
        " aAB=aCD=at/2=  485.000; eg=0; A0=0.44511",
        " Ic=1.2617×10^11mm^4",
        " 临界截面对称(aAB=aCD, eg=0): M的正负不影响结果; Munb=|M|=   50.000kN·m",
        " ηvb×A0×Munb×aAB×Um×h0/Ic=         75760.N",
        " FLeq=         855.76kN",
        " η1=1.000; η2=1.323; η=1.000",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7×1.00×1.43+0.25×0.0)×1.000×  3280.× 270=  886.5kN",
        " Fleq=       855.8 kN≤Flu可不配钢筋.",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($a_t=h_c+h_0=  700+  270=  970.0mm,\ a_m=b_c+h_0=  400+  270=  670.0mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(a_t+a_m)-L=2\times(  970.0+  670.0)-    0=    3280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($=\frac{  270\times  970.0^3}{6}+2\times  270\times  670.0\times(\frac{  970.0}{2})^2=1.2617\times10^{11}mm^4$\\[9pt])"));
    EXPECT_EQ(field(1025), "Fleq=855.8kN≤Flu=886.5kN可不配钢筋.");
}

// Where the critical section is symmetric about the moment's axis (an
// interior column; an edge column with the moment along the free edge:
// e_g = 0, a_AB = a_CD, GB50010-2010 F.0.2), the moment adds shear on the
// face it turns towards whatever its sign: M and -M give one F_l,eq, never
// below F_l.
//   The interior column above, F_l 300 kN, M 50: 300000 + 105263 = 405.3 kN
//     > F_lu 388.0, A_svu = (405263 - 277134) / 216 = 593.2.
//   400 x 300, slab 250, a 25, opening 60, C35 (1.57), HRB400 (360), grade 3
//     (eta_vb 1.3), sigma 1.5, F_l 520.25, M 200, interior: h0 225, a_t
//     525, a_m 625, u_m 2300 - 60 = 2240, a_AB = 262.5 exactly (262 in
//     whole numbers gave 1045.2 and 1866.7), I_c 24.806e9, alpha_0 0.37927,
//     moment term 1.3 x 0.37927 x 2e8 x 262.5 x 2240 x 225 / I_c = 525923 N,
//     F_l,eq = 1046.2 kN; F_lu = (0.42 x 1.57 + 0.15 x 1.5) x 504000 / 0.85
//     = 524.4 kN, A_svu = (0.85 x 1046173 - (0.471 + 0.225) x 504000) / 288
//     = 1869.7.
//   The same as an edge column, the moment parallel to the free edge, M
//     35.5: a_t = 300 + 225 = 525, a_m = 400 + 112.5 = 512.5, u_m = 525 +
//     1025 - 60 = 1490, I_c = 225 x 525^3 / 12 + 2 x 225 x 512.5 x 262.5^2 =
//     18.605e9, alpha_0 = 0.40290, F_l,eq = 520250 + 1.3 x 0.4029 x 35.5e6 x
//     262.5 x 1490 x 225 / I_c = 608.2 kN; F_lu = 0.8805 x 335250 / 0.85 =
//     348.8, A_svu = (0.85 x 608201 - 0.696 x 335250) / 288 = 984.8.
TEST_F(Joint, MomentOfEitherSignWhereTheSectionIsSymmetric) {
    struct Case {
        const char* name;
        In in;
        const char* f1025;
        const char* f1028;
    };
    const In pu505{400, 300, 25, 35, 400, 1, 40, 3, 250, 520.25f, 200.0f, 60, 1.5f};
    In parallel = pu505;
    parallel.KZHU = 30;
    parallel.KB = 2;
    parallel.XM = 35.5f;
    In interior;
    interior.FL = 300.0f;
    interior.XM = 50.0f;
    const Case cases[] = {
        {"interior 400 x 400", interior, "Fleq=405.3 ＞Flu=388.0 kN,需要配钢筋.", "Asvu=593.2mm^2(仅配箍筋)"},
        {"interior 400 x 300", pu505, "Fleq=1046.2 ＞Flu=524.4 kN,需要配钢筋.", "Asvu=1869.7mm^2(仅配箍筋)"},
        {"edge, moment along the edge", parallel, "Fleq=608.2 ＞Flu=348.8 kN,需要配钢筋.", "Asvu=984.8mm^2(仅配箍筋)"},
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
            EXPECT_TRUE(hasLine(lines(9), R"(临界截面对称（$a_{AB}=a_{CD}$，$e_g=0$），$M_{unb,c}$的正负不影响结果\\[9pt])"));
        }
    }
}

// GB50010-2010 F.0.1 and F.0.2 at an edge and a corner column: the three-
// or two-sided section, its a_AB, a_CD, I_c and the shift e_g of its
// centroid from the column's. A positive M points to AB (away from the free
// edge) and is lessened by F_l e_g (F.0.1-2); a negative one points to CD
// (the free edge) and grows by it (F.0.1-4). Worked apart from the clause:
//   Edge column b_c 400 x h_c 600, slab 250, a 30 (h0 220), C40 (1.71),
//   HRB400 stirrups (360), non-seismic, F_l 500:
//     moment across the free edge: a_t = 600 + 110 = 710, a_m = 620, u_m =
//       2040, a_AB = 710^2 / 2040 = 247.108, a_CD = 462.892, e_g = 162.892,
//       I_c = 220 x 710^3 / 6 + 220 x 620 x 247.108^2 + 2 x 220 x 710 x
//       (355 - 247.108)^2 = 2.5089e10, alpha_0 = 0.41637;
//       M 120: M_unb = 120 - 81.446 = 38.554 to AB, F_l,eq = 500000 +
//         0.41637 x 38.554e6 x 247.108 x 2040 x 220 / I_c = 570.96 kN >
//         F_lu = 0.7 x 1.71 x 448800 = 537.2 (it printed 696.4 <= 758.4, "可
//         不配钢筋"); A_svu = (570959 - 383724) / 288 = 650.1;
//       M -120: M_unb = 201.446 to CD, F_l,eq = 1194.53 kN > 1.2 x 1.71 x
//         448800 = 920.9: the slab is too thin;
//     moment along the free edge: a_t = 820, a_m = 510, u_m 1840, e_g 0,
//       I_c = 4.7830e10, F_l,eq = 690.75 kN either sign > F_lu 484.5,
//       A_svu = (690748 - 346104) / 288 = 1196.7 (it printed 716.1 <= 758.4).
//   Corner column 500 x 500, slab 220, a 25 (h0 195), C35 (1.57), F_l 300:
//     a_t = a_m = 597.5, u_m 1195, a_AB = 597.5^2 / 2390 = 149.375, a_CD =
//     448.125, e_g = 198.125, I_c = 8.6658e9, alpha_0 0.4; F_lu 256.1, limit
//     439.0 (it printed 403.5 <= 506.8 for both signs);
//       M 60: M_unb = 60 - 59.4375 = 0.5625 to AB, F_l,eq = 300.90 kN,
//         A_svu = (300904 - 182925) / 288 = 409.6;
//       M -60: M_unb = 119.4375 to CD, F_l,eq = 875.70 kN > 439.0.
TEST_F(Joint, EdgeAndCornerColumnsTakeTheirSectionsOfAppendixF) {
    struct Case {
        const char* name;
        In in;
        const char* geometry;   // the brief's a_AB line
        const char* moment;     // the brief's M_unb line
        const char* f1025;
        const char* f1026;
        const char* f1028;
    };
    const In edge{400, 600, 30, 40, 400, 1, 30, 5, 250, 500.0f, 120.0f, 0, 0.0f};
    In edgeBack = edge;
    edgeBack.XM = -120.0f;
    In along = edge;
    along.KB = 2;
    In alongBack = along;
    alongBack.XM = -120.0f;
    const In corner{500, 500, 25, 35, 400, 1, 20, 5, 220, 300.0f, 60.0f, 0, 0.0f};
    In cornerBack = corner;
    cornerBack.XM = -60.0f;
    const Case cases[] = {
        {"edge, M 120 towards AB", edge,
         " aAB=at^2/(am+2at)=  247.108; aCD=at-aAB=  462.892; eg=aCD-hc/2=  162.892mm; A0=0.41637",
         " Munb=M-Fl×eg=  120.000-   500.00×  162.892/1000=   38.554kN·m, 指向AB边, 取aAB",
         "Fleq=571.0 ＞Flu=537.2 kN,需要配钢筋.", "Fleq ≤1.2βh×Ft×η×Um×h0=920.9 kN满足配筋的截面条件.",
         "Asvu=650.1mm^2(仅配箍筋)"},
        {"edge, M -120 towards CD", edgeBack,
         " aAB=at^2/(am+2at)=  247.108; aCD=at-aAB=  462.892; eg=aCD-hc/2=  162.892mm; A0=0.41637",
         " Munb=Fl×eg-M=   500.00×  162.892/1000-( -120.000)=  201.446kN·m, 指向CD边, 取aCD",
         "Fleq=1194.5 ＞Flu=537.2 kN,需要配钢筋.", "Fleq ＞1.2βh×Ft×η×Um×h0=920.9 kN不满足配筋的截面条件.", " "},
        {"edge, moment along the edge, M 120", along, " aAB=aCD=at/2=  410.000; eg=0; A0=0.45809",
         " 临界截面对称(aAB=aCD, eg=0): M的正负不影响结果; Munb=|M|=  120.000kN·m",
         "Fleq=690.7 ＞Flu=484.5 kN,需要配钢筋.", "Fleq ≤1.2βh×Ft×η×Um×h0=830.6 kN满足配筋的截面条件.",
         "Asvu=1196.7mm^2(仅配箍筋)"},
        {"edge, moment along the edge, M -120", alongBack, " aAB=aCD=at/2=  410.000; eg=0; A0=0.45809",
         " 临界截面对称(aAB=aCD, eg=0): M的正负不影响结果; Munb=|M|=  120.000kN·m",
         "Fleq=690.7 ＞Flu=484.5 kN,需要配钢筋.", "Fleq ≤1.2βh×Ft×η×Um×h0=830.6 kN满足配筋的截面条件.",
         "Asvu=1196.7mm^2(仅配箍筋)"},
        {"corner, M 60 towards AB", corner,
         " aAB=at^2/(2(am+at))=  149.375; aCD=at-aAB=  448.125; eg=aCD-hc/2=  198.125mm; A0=0.40000",
         " Munb=M-Fl×eg=   60.000-   300.00×  198.125/1000=    0.563kN·m, 指向AB边, 取aAB",
         "Fleq=300.9 ＞Flu=256.1 kN,需要配钢筋.", "Fleq ≤1.2βh×Ft×η×Um×h0=439.0 kN满足配筋的截面条件.",
         "Asvu=409.6mm^2(仅配箍筋)"},
        {"corner, M -60 towards CD", cornerBack,
         " aAB=at^2/(2(am+at))=  149.375; aCD=at-aAB=  448.125; eg=aCD-hc/2=  198.125mm; A0=0.40000",
         " Munb=Fl×eg-M=   300.00×  198.125/1000-(  -60.000)=  119.438kN·m, 指向CD边, 取aCD",
         "Fleq=875.7 ＞Flu=256.1 kN,需要配钢筋.", "Fleq ＞1.2βh×Ft×η×Um×h0=439.0 kN不满足配筋的截面条件.", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in = c.in;
        reopen();
        run();
        const auto brief = lines(8);
        EXPECT_EQ(lineStarting(brief, " aAB="), c.geometry);
        // the moment taken, on its side: M_unb, or |M| of a symmetric section
        const std::string moment = lineStarting(brief, " Munb=");
        EXPECT_EQ(moment.empty() ? lineStarting(brief, " 临界截面对称") : moment, c.moment);
        EXPECT_EQ(field(1025), c.f1025);
        EXPECT_EQ(field(1026), c.f1026);
        EXPECT_EQ(field(1028), c.f1028);
        // a slab too thin for any stirrups says so in the brief too, not
        // only in the panel's field
        ASSERT_FALSE(brief.empty());
        EXPECT_EQ(brief.back().find("不满足配筋的截面条件") != std::string::npos, std::string(c.f1028) == " ")
            << brief.back();
        for (const auto& l : brief) EXPECT_LE(l.size(), 120u) << l;
    }
}

// The lines of the edge column's sheet (moment across the free edge, M
// -120) that a checker redoes: the position, the sign convention in the
// dialog's terms, the three-sided section and the moment on its side.
TEST_F(Joint, EdgeColumnSheetShowsItsSectionAndSide) {
    in = In{400, 600, 30, 40, 400, 1, 30, 5, 250, 500.0f, -120.0f, 0, 0.0f};
    run();
    const auto brief = lines(8);
    EXPECT_EQ(brief[0], " 柱位置: 边柱(αs=30)，弯矩作用平面垂直于自由边; 非抗震设计，ηvb=1.0");
    EXPECT_EQ(brief[2], " at=hc+h0/2=  710.0; am=bc+h0=  620.0; Um=2at+am=  2040.; 考虑开洞后Um=  2040.mm");
    EXPECT_EQ(brief[4], " Ic=2.5089×10^10mm^4");
    EXPECT_EQ(brief[5], " M>0指向临界截面AB边(远离自由边的一侧), M<0指向CD边(自由边一侧)");
    const auto sheet = lines(9);
    const char* expected[] = {
        R"(临界周长应扣除的长度=     0mm,\ 柱位置：边柱（$\alpha_s=30$），弯矩作用平面垂直于自由边\\[9pt])",
        R"($M_{unb,c}>0$指向临界截面AB边（远离自由边的一侧），$M_{unb,c}<0$指向CD边（自由边一侧）\\[9pt])",
        R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{h_c+h_0/2}{b_c+h_0}}}=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{  600+  220/2}{  400+  220}}}=0.41637$\\[9pt])",
        R"(边柱临界截面（弯矩作用平面垂直于自由边），规范附录F.0.2\\[9pt])",
        R"($a_t=h_c+h_0/2=  600+  220/2=  710.0mm,\ a_m=b_c+h_0=  400+  220=  620.0mm$\\[9pt])",
        R"($u_m=2a_t+a_m-L=2\times  710.0+  620.0-    0=    2040.mm$\\[9pt])",
        R"($a_{AB}=\frac{a_t^2}{a_m+2a_t}=\frac{  710.0^2}{  620.0+2\times  710.0}=  247.108mm$\\[9pt])",
        R"($a_{CD}=a_t-a_{AB}=  710.0-  247.108=  462.892mm,\ e_g=a_{CD}-h_c/2=  462.892-  600/2=  162.892mm$\\[9pt])",
        R"($I_c=\frac{h_0a_t^3}{6}+h_0a_ma_{AB}^2+2h_0a_t(\frac{a_t}{2}-a_{AB})^2$\\[9pt])",
        R"($=\frac{  220\times  710.0^3}{6}+  220\times  620.0\times  247.108^2+2\times  220\times  710.0\times(\frac{  710.0}{2}-  247.108)^2=2.5089\times10^{10}mm^4$\\[9pt])",
        R"($M_{unb,c}-F_le_g<0$，指向CD边：$M_{unb}=F_le_g-M_{unb,c}=   500.00\times  162.892\times10^{-3}-( -120.000)=  201.446kN\cdot m$（式F.0.1-3、F.0.1-4）\\[9pt])",
        R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0M_{unb}a_{CD}}{I_c}u_mh_0)$\\[9pt])",
        R"($=     500000.+ 1.00\times(\frac{0.41637\times  201.446\times10^6\times  462.892}{2.5089\times10^{10}}\times    2040.\times  220)=    1194529.N$\\[9pt])",
    };
    for (const char* l : expected) EXPECT_TRUE(hasLine(sheet, l)) << l;
    expectSheetTypesets("woj0505_edge");
}

// The corner column's sheet and a circular arc of the checks typeset too.
TEST_F(Joint, CornerColumnSheetTypesets) {
    in = In{500, 500, 25, 35, 400, 1, 20, 2, 220, 300.0f, 60.0f, 0, 0.0f};
    run();
    EXPECT_TRUE(hasLine(lines(9), R"($I_c=\frac{h_0a_t^3}{12}+h_0a_ma_{AB}^2+h_0a_t(\frac{a_t}{2}-a_{AB})^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(lines(9), R"($M_{unb}=M_{unb,c}-F_le_g=   60.000-   300.00\times  198.125\times10^{-3}=    0.563kN\cdot m\geq0$，指向AB边（式F.0.1-1、F.0.1-2）\\[9pt])"));
    expectSheetTypesets("woj0505_corner");
}

// The verdict of the last run: 0 none needed, 1 stirrups, 2 section too thin.
int verdictOf(const std::string& f1025, const std::string& f1028) {
    if (f1025.find("可不配钢筋") != std::string::npos) return 0;
    return f1028 == " " ? 2 : 1;
}

double fleqOf(const std::vector<std::string>& brief) {
    for (const auto& l : brief)
        if (l.rfind(" FLeq=", 0) == 0) return std::strtod(l.c_str() + 6, nullptr);
    return NAN;
}

// More moment or more load never passes where less failed. An interior
// column: F_l,eq grows with |M| alike for either sign, and with F_l. The
// 400 x 400 column, M -300 to 300 kN.m at F_l 300, then F_l 100 to 800 kN at
// M -50.
TEST_F(Joint, SweepsOfMomentAndLoadMoveOneWay) {
    in.FL = 300.0f;
    double previous = 0.0;
    int lastVerdict = 0;
    for (int m = 0; m <= 300; m += 10) {
        SCOPED_TRACE(m);
        in.XM = static_cast<float>(m);
        reopen();
        run();
        const double up = fleqOf(lines(8));
        const int v = verdictOf(field(1025), field(1028));
        in.XM = static_cast<float>(-m);
        reopen();
        run();
        EXPECT_EQ(fleqOf(lines(8)), up);
        EXPECT_EQ(verdictOf(field(1025), field(1028)), v);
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
        EXPECT_GE(verdictOf(field(1025), field(1028)), lastVerdict);
        lastVerdict = verdictOf(field(1025), field(1028));
    }
    EXPECT_EQ(lastVerdict, 2);
}

// M swept across 0 at an edge column (moment across the free edge) and a
// corner column of the sections above: the moment about the section's
// centroid, M - F_l e_g, turns at M = F_l e_g, not at 0. Below that it
// points to CD and F_l,eq grows as M falls; above it points to AB and
// F_l,eq grows with M; it equals F_l + alpha_0 |M - F_l e_g| a u_m h0 / I_c
// with the side's arm (F.0.1-1 to -4), worked here from the geometry of the
// clause (edge: F_l e_g = 500 x 0.162892 = 81.446 kN.m; corner 300 x
// 0.198125 = 59.4375), and the verdict never improves as F_l,eq grows.
TEST_F(Joint, MomentSweptAcrossZeroGrowsOnTheSideThatGoverns) {
    struct Case {
        const char* name;
        In in;
        double a0, aAB, aCD, eg, Ic, umh0;
    };
    const Case cases[] = {
        {"edge", In{400, 600, 30, 40, 400, 1, 30, 5, 250, 500.0f, 0.0f, 0, 0.0f}, 0.4163701, 247.10784, 462.89216,
         162.89216, 2.508885931e10, 2040.0 * 220.0},
        {"corner", In{500, 500, 25, 35, 400, 1, 20, 5, 220, 300.0f, 0.0f, 0, 0.0f}, 0.4, 149.375, 448.125, 198.125,
         8.665768896e9, 1195.0 * 195.0},
    };
    for (const Case& c : cases) {
        const double Fl = c.in.FL, turn = Fl * c.eg / 1000.0;
        double lastFleq = INFINITY;
        int lastVerdict = 2;
        bool passedTurn = false;
        for (int m = -200; m <= 400; m += 5) {
            SCOPED_TRACE(std::string(c.name) + " M " + std::to_string(m));
            in = c.in;
            in.XM = static_cast<float>(m);
            reopen();
            run();
            const auto brief = lines(8);
            const double fleq = fleqOf(brief);
            const int v = verdictOf(field(1025), field(1028));
            const bool towardsAB = m >= turn;
            const double arm = towardsAB ? c.aAB : c.aCD;
            const double expected = Fl + c.a0 * std::fabs(m - turn) * 1.0e6 * arm * c.umh0 / c.Ic / 1000.0;
            EXPECT_NEAR(fleq, expected, 0.02);
            EXPECT_GT(fleq, Fl - 0.005);
            EXPECT_NE(lineStarting(brief, " Munb=").find(towardsAB ? "指向AB边" : "指向CD边"), std::string::npos);
            if (!towardsAB) {
                // towards CD: M rising takes F_l,eq down, the verdict never worse
                EXPECT_LT(fleq, lastFleq);
                EXPECT_LE(v, lastVerdict);
            } else if (passedTurn) {
                EXPECT_GT(fleq, lastFleq);
                EXPECT_GE(v, lastVerdict);
            }
            passedTurn = towardsAB;
            lastFleq = fleq;
            lastVerdict = v;
        }
        EXPECT_EQ(lastVerdict, 2);
    }
}

// beta_s is the longer side over the shorter whichever field holds it
// (GB50010-2010 6.5.1-2), while L stays the side along the moment. Interior
// column, slab 200, a 25 (h0 175), C30, HRB400 stirrups (360), grade 2
// (eta_vb 1.5), F_l 300, M 40: beta_s 3, eta_1 0.8 < eta_2, u_m 3100 either
// way; [F_l] = 0.42 x 1.43 x 0.8 x 3100 x 175 / 0.85 = 306.7 kN, the limit
// 1.2 x 1.43 x 0.8 x 542500 / 0.85 = 876.2 kN (it took beta_s 300/900
// raised to 2: 383.3 and 1095.2).
//   B 900 across, L 300 along: a_t 475, a_m 1075, I_c 2.4349e10, alpha_0
//     0.30707, F_l,eq = 300000 + 1.5 x 0.30707 x 40e6 x 237.5 x 542500 /
//     I_c = 397.5 kN, A_svu = (0.85 x 397494 - 0.3 x 1.43 x 0.8 x 542500)
//     / 288 = 526.7 (it gave 364.5);
//   B 300 across, L 900 along: a_t 1075, a_m 475, I_c 8.4264e10, alpha_0
//     0.50073, F_l,eq = 404.0 kN, A_svu = 545.8.
TEST_F(Joint, RatioOfTheSidesInEitherOrder) {
    struct Case { int32_t IB, IH; const char* f1025; const char* f1028; };
    const Case cases[] = {
        {900, 300, "Fleq=397.5 ＞Flu=306.7 kN,需要配钢筋.", "Asvu=526.7mm^2(仅配箍筋)"},
        {300, 900, "Fleq=404.0 ＞Flu=306.7 kN,需要配钢筋.", "Asvu=545.8mm^2(仅配箍筋)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IB);
        in = In{c.IB, c.IH, 25, 30, 400, 1, 40, 2, 200, 300.0f, 40.0f, 0, 0.0f};
        reopen();
        run();
        EXPECT_EQ(field(1025), c.f1025);
        EXPECT_EQ(field(1026), "Fleq ≤1.2βh×Ft×η×Um×h0/0.85=876.2 kN满足配筋的截面条件.");
        EXPECT_EQ(field(1028), c.f1028);
        EXPECT_EQ(lineStarting(lines(8), " η1="), " η1=0.800; η2=1.065; η=0.800");
        EXPECT_TRUE(hasLine(lines(9), R"($\beta_s=  900/  300= 3.00$\\[9pt])"));
    }
}

// a_AB is half of a_t exactly: h0 175 gives a_t = 575 and a_AB 287.5 (287
// in whole numbers): the 400 x 400 interior column under a 200 slab, a 25,
// F_l 400, M 50: I_c = 2.2179e10, F_l,eq = 400000 + 0.4 x 5e7 x 287.5 x 2300
// x 175 / I_c = 504.35 kN (504.17 with 287).
TEST_F(Joint, HalfOfAnOddSideIsExact) {
    in.IA = 25;
    run();
    EXPECT_EQ(lineStarting(lines(8), " aAB="), " aAB=aCD=at/2=  287.500; eg=0; A0=0.40000");
    EXPECT_EQ(lineStarting(lines(8), " FLeq="), " FLeq=         504.35kN");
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

// For the joint too: a sigma_pc,m the dialog warns of is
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
    // alpha_0 = 1 - 1 / (1 + (2/3) sqrt(a_t / a_m)), the halves of h0 exact;
    // the sides a_t along the moment and a_m across it by position.
    struct Case { int32_t KZHU, KB; const char* a0; const char* values; const char* sides; };
    const Case cases[] = {
        {40, 1, "0.37709", R"(\frac{  300+  170}{  400+  170})",      // r = 470/570
         " at=hc+h0=  470.0; am=bc+h0=  570.0; Um=2(at+am)=  2080.; 考虑开洞后Um=  2080.mm"},
        {30, 1, "0.35396", R"(\frac{  300+  170/2}{  400+  170})",    // r = 385/570
         " at=hc+h0/2=  385.0; am=bc+h0=  570.0; Um=2at+am=  1340.; 考虑开洞后Um=  1340.mm"},
        {30, 2, "0.39624", R"(\frac{  300+  170}{  400+  170/2})",    // r = 470/485
         " at=hc+h0=  470.0; am=bc+h0/2=  485.0; Um=at+2am=  1440.; 考虑开洞后Um=  1440.mm"},
        {30, -999, "0.39624", R"(\frac{  300+  170}{  400+  170/2})",
         " at=hc+h0=  470.0; am=bc+h0/2=  485.0; Um=at+2am=  1440.; 考虑开洞后Um=  1440.mm"},
        {20, 1, "0.37264", R"(\frac{  300+  170/2}{  400+  170/2})",  // r = 385/485
         " at=hc+h0/2=  385.0; am=bc+h0/2=  485.0; Um=at+am=   870.; 考虑开洞后Um=   870.mm"},
    };
    in.IH = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        in.KZHU = c.KZHU;
        in.KB = c.KB;
        reopen();
        run();
        const auto brief = lines(8);
        EXPECT_EQ(brief[2], c.sides);
        const std::string geometry = lineStarting(brief, " aAB=");
        EXPECT_EQ(geometry.substr(geometry.find("A0=") + 3), c.a0);
        bool found = false;
        for (const auto& l : lines(9))
            if (l.find(c.values) != std::string::npos && l.find(std::string("=") + c.a0 + "$") != std::string::npos)
                found = true;
        EXPECT_TRUE(found);
    }
}

TEST_F(Joint, DepthFactorLines) {
    struct Case { int32_t IBH; const char* line; };
    const Case cases[] = {
        {800, R"($h\leq 800,\ \beta_h=1$\\[9pt])"},
        {801, R"($800<h<2000,\ \beta_h=1-0.1\times\frac{h-800}{1200}=0.99992$\\[9pt])"},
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

// GB50010-2010 9.1.11-1: stirrups count only in a slab at least 150 mm
// thick. Interior 400 x 400, a 30, C30, F_l 250 kN, M 20 kN.m, stirrups of
// HRB400. IBH 120: h0 90, a_t = a_m = 490, u_m 1960, I_c = 90 x 490^3 / 6
// + 2 x 90 x 490 x 245^2 = 7.0589e9, moment term 0.4 x 2e7 x 245 x 1960 x 90
// / I_c = 48980 N, F_l,eq 298.98 kN; eta_2 = 0.5 + 40 x 90 / 7840 = 0.9592,
// F_lu = 0.7 x 1.43 x 0.9592 x 1960 x 90 = 169.37 kN < F_l,eq: the slab
// fails and no stirrups are designed (A_svu 538.2 was given, with
// "满足配筋的截面条件"). IBH 150: h0 120, u_m 2080, F_lu 0.7 x 1.43 x
// 1.0 x 2080 x 120 = 249.85 kN < F_l,eq, stirrups designed.
TEST_F(Joint, StirrupsOnlyInASlabOf150) {
    in.JSS = 400;
    in.FL = 250.0f;
    in.XM = 20.0f;
    struct Case { int32_t IBH; bool thin; };
    for (const Case c : {Case{120, true}, Case{149, true}, Case{150, false}}) {
        SCOPED_TRACE(c.IBH);
        in.IBH = c.IBH;
        reopen();
        run();
        const auto brief = lines(8);
        EXPECT_EQ(hasLine(brief, " 抗冲切箍筋不计入, 按无抗冲切钢筋的板计算"), c.thin);
        if (c.thin) {
            EXPECT_EQ(field(1026), "板厚h<150mm,规范9.1.11条不允许配置抗冲切钢筋,应加大板厚.");
            EXPECT_EQ(field(1028), " ");
            EXPECT_NE(field(1025).find("不满足要求"), std::string::npos) << field(1025);
            for (const auto& l : brief) EXPECT_EQ(l.find("Asvu"), std::string::npos) << l;
        } else {
            EXPECT_NE(field(1028).find("Asvu="), std::string::npos) << field(1028);
        }
    }
    in.IBH = 120;
    reopen();
    run();
    EXPECT_EQ(field(1025), "Fleq=299.0 ＞Flu=169.4 kN,不满足要求.");
    expectSheetTypesets("pnch505_thin_slab");
}

// An opening keeps I_c, a_AB and e_g of the whole section, and the reports
// say so; with a seismic grade that amplifies (1 to 3) and a section whose
// centroid is off the column's (e_g not 0) they say which reading of eta_vb
// is taken. Stirrups leave the zone outside them to the engineer (6.5.3).
TEST_F(Joint, ReadingsTheReportsName) {
    struct Case { int32_t KZHU, NF, LNG; bool opening, amplified; };
    const Case cases[] = {{20, 5, 0, false, false}, {40, 5, 100, true, false}, {20, 4, 0, false, false},
                          {40, 3, 0, false, false}, {20, 3, 0, false, true},   {30, 1, 100, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.KZHU) + " " + std::to_string(c.NF) + " " + std::to_string(c.LNG));
        in.KZHU = c.KZHU;
        in.NF = c.NF;
        in.LNG = c.LNG;
        in.FL = 300.0f;
        reopen();
        run();
        const auto brief = lines(8);
        const auto sheet = lines(9);
        EXPECT_EQ(hasLine(brief, " 开洞: Ic、aAB、aCD、eg按未开洞的临界截面计算, 仅Um扣除开洞长度"), c.opening);
        EXPECT_EQ(hasLine(sheet, R"(开洞时$I_c$、$a_{AB}$、$a_{CD}$、$e_g$按未开洞的临界截面计算，仅$u_m$扣除开洞长度\\[9pt])"),
                  c.opening);
        EXPECT_EQ(hasLine(brief, " ηvb乘以不平衡弯矩项的全部(含Munb中的Fl×eg), 按附录F.0.1式的字面取用"), c.amplified);
        EXPECT_EQ(hasLine(sheet, R"($\eta_{vb}$乘以不平衡弯矩项的全部（$M_{unb}$中含$F_le_g$的部分在内），按附录F.0.1式的字面取用\\[9pt])"),
                  c.amplified);
        const bool stirrups = field(1028).find("Asvu=") != std::string::npos;
        bool zone = false;
        for (const auto& l : sheet) zone = zone || l.find("注：规范第6.5.3条还要求验算") == 0;
        EXPECT_EQ(zone, stirrups);
    }
}

}  // namespace
}  // namespace woj::test
