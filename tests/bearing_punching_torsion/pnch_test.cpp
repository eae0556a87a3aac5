// WOJ-501 to WOJ-504: slab punching design and the three capacity checks.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bearing_punching_torsion/zunpnch.h"
#include "tests/bearing_punching_torsion/pnch_fixture.h"

namespace woj::test {
namespace {

// The worked case of all four: a 400 x 400 column under a 200 mm slab, a = 30,
// C30 (ft 1.43), alpha_s 40, no deduction, sigma_pc,m 1.0, non-seismic.
// By hand: h0 = 170, b_b = 740, u_m = 2 (400 + 400 + 340) = 2280,
// beta_s 1 -> 2, eta1 = 1.0, eta2 = 0.5 + 40 x 170 / 9120 = 1.2456, eta = 1.0,
// eta u_m h0 = 387600 mm2.
struct In {
    int32_t IB = 400, IH = 400, IA = 30, ICS = 30, KB = 1, ISS = 400, JSS = 300, KDZ = 0, KZHU = 40, LTHE = 45,
            IBH = 200;
    REAL FL = 600.0f;
    int32_t LNG = 0;
    REAL SPCM = 1.0f;
};

class Punching : public PunchingTest {
protected:
    In in;
    void run501() {
        ZUNPNCH(in.IB, in.IH, in.IA, in.ICS, in.KB, in.ISS, in.JSS, in.KDZ, in.KZHU, in.LTHE, in.IBH, in.FL, in.LNG,
                in.SPCM);
    }
    void run502() { ZUNPNCHC(in.IB, in.IH, in.IA, in.ICS, in.KB, in.KDZ, in.KZHU, in.IBH, in.LNG, in.SPCM); }
    void run503() {
        ZUNPNCCG(in.IB, in.IH, in.IA, in.ICS, in.JSS, in.KB, in.KDZ, in.KZHU, in.IBH, in.FL, in.LNG, in.SPCM);
    }
    void run504() {
        ZUNPNCCB(in.IB, in.IH, in.IA, in.ICS, in.ISS, in.KB, in.KDZ, in.KZHU, in.LTHE, in.IBH, in.FL, in.LNG,
                 in.SPCM);
    }
    // The sheet's records after its picture.
    std::vector<std::string> body() {
        const auto all = lines(9);
        std::vector<std::string> out;
        bool after = false;
        for (const auto& l : all) {
            if (after) out.push_back(l);
            if (l == R"(\ \\[9pt])") after = true;
        }
        return out;
    }
    void expectClosed() {
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
    }
};

// F_lu = (0.7 x 1.43 + 0.25) x 387600 = 484.89 kN < 600: reinforcement;
// F_lu,max = 1.2 x 1.43 x 387600 = 665.12 kN. GB50010 6.5.3-2 keeps the
// precompression in the concrete's share: (0.5 x 1.43 + 0.25 x 1.0) x 387600
// = 374.03 kN (0.5 f_t alone, 277.13 kN, gave 1494.8 and 1585.4);
// A_svu = (600000 - 374034) / 216 = 1046.1; A_sbu = 225966 / (288 x 0.70711) = 1109.6.
TEST_F(Punching, DesignNeedsReinforcementAndGetsIt) {
    run501();
    const std::vector<std::string> brief = {
        " b=  400mm; h=  400mm; 板厚h=  200mm; a= 30mm; C30; σpc,m= 1.0N/mm^2",
        " um0=2×(bt+ht)+4×h0=2×(  400+  400)+4× 170.=   2280.mm",
        " ho= 170.0mm; bb=   740.mm; um=  2280.mm; βs= 2.00",
        " η1=0.4+1.2/βs=0.4+1.2/ 2.00= 1.00",
        " η2=0.5+αs×h0/(4×u_m)=0.5+40×   170/(4×  2280.)= 1.25",
        " η1=1.000; η2=1.246; η=1.000",
        " βh= 1.00; Ft= 1.43MPa",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7× 1.00×1.43+0.25× 1.0)× 1.00× 2280.×   170.=       484.9kN",
        " Fl=       600.0 kN＞Flu需要配钢筋.",
        " 1.2×Ft×η×Um×h0=       665.1kN",
        " Fl=       600.0; (0.5×Ft+0.25×σpc,m)×η×Um×h0=       374.0kN",
        " Fyv=270.0; Fy=360.0; Asvu=  1046.1mm^2(如仅配箍筋)",
        " α= 45; SINα= 0.707",
        " Asbu=  1109.6mm^2(如仅配弯起筋)",
    };
    EXPECT_EQ(lines(8), brief);
    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"(板宽$b_t=  400mm$,\ 板长$h_t=  400mm$,\ 板厚$h=   200mm,\ a_s= 30mm$,\ 非抗震设计\\[9pt])",
        R"(混凝土C30,\ 箍筋300MPa,\ 弯起筋400MPa,\ 弯起角度45$^\circ$\\[9pt])",
        R"(临界周长应扣除的长度=     0.mm,\ 柱类型影响系数= 40\\[9pt])",
        R"(计算截面周长上两个方向混凝土有效预压应力按长度的加权平均值$\sigma_{pc,m}=1.0N/mm^2$\\[9pt])",
        R"(局部荷载或集中反力设计值$F_l=   600.00kN$\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($h_0=h-a_s=   200- 30= 170.mm$\\[9pt])",
        R"($b_b=b_t+2h_0= 400+2\times 170.= 740.mm$\\[9pt])",
        R"($u_{m0}=2(b_t+h_t)+4h_0=2\times(  400+  400)+4\times 170.=   2280.mm$\\[9pt])",
        R"($\beta_s=h/b=  400/  400= 1.00)",
        R"($,\ 取$\beta_s=2$\\[9pt])",
        R"($u_m=   2280.mm$\\[9pt])",
        R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{ 2.00}= 1.00$\\[9pt])",
        R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{40\times   170}{4\times  2280.}= 1.25$\\[9pt])",
        R"($\eta= 1.00$\\[9pt])",
        R"($F_{lu}=(0.7\beta_hf_t+0.25\sigma_{pc,m})\eta u_mh_0$\\[9pt])",
        R"(\indent$=(0.7\times1.00\times1.43+0.25\times 1.0)\times1.00\times 2280.\times   170.=  484.89kN$\\[9pt])",
        R"($F_l=   600.00kN> F_{lu}$,\ 需要配钢筋.\\[9pt])",
        R"($1.2f_t\eta u_mh_0=1.2\times1.43\times 1.00\times 2280.\times 170.= 665.12kN$\\[9pt])",
        R"($F_l\leq1.2f_t\eta u_mh_0=      665.12kN$板厚满足配筋的截面条件.\\[9pt])",
        R"(如仅配箍筋\\[9pt])",
        R"($A_{svu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_{yv}}$\\[9pt])",
        R"(\indent$=\frac{  600000.-(0.5\times1.43+0.25\times 1.0)\times1.00\times    2280.\times 170.}{0.8\times270.}=  1046.1mm^2$\\[9pt])",
        R"(如仅配弯起筋\\[9pt])",
        R"($A_{sbu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_ysin\alpha}$\\[9pt])",
        R"(\indent$=\frac{  600000.-(0.5\times1.43+0.25\times 1.0)\times1.00\times    2280.\times 170.}{0.8\times360.\times sin 45^\circ}=  1109.6mm^2$\\[9pt])",
        R"(\end{document})",
    };
    EXPECT_EQ(body(), sheet);
    EXPECT_EQ(field(1025), "Fl=600.0＞Flu=484.9kN需要配钢筋.");
    EXPECT_EQ(field(1026), "1.2×Ft×η×Um×h0=665.1kN＞Fl,板厚满足配筋要求。");
    EXPECT_EQ(field(1028), "Asvu=1046.1mm^2(如仅配箍筋);Asbu=1109.6mm^2(仅配弯起筋)");
    expectClosed();
}

// Seismic: F_lu = (0.42 x 1.43 + 0.15) x 387600 / 0.85 = 342.27 kN and, by
// GB50010 11.9.4-1, F_lu,max = 1.2 x 1.43 x 387600 / 0.85 = 782.50 kN < 800:
// too thin.
TEST_F(Punching, SeismicDesignFindsTheSlabTooThin) {
    in.KDZ = 1;
    in.FL = 800.0f;
    run501();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 11u);
    EXPECT_EQ(brief[8], " =(0.42× 1.00×1.43+0.15× 1.0)×1.00× 2280.×   170./0.85=       342.3kN");
    EXPECT_EQ(brief[10], " 1.2×Ft×η×Um×h0/0.85=       782.5kN");
    const auto sheet = body();
    ASSERT_GE(sheet.size(), 2u);
    EXPECT_EQ(sheet[sheet.size() - 2],
              R"($F_l>1.2f_t\eta u_mh_0/\gamma_{RE}=      782.50kN$不满足配筋的截面条件.\\[9pt])");
    EXPECT_EQ(field(1025), "Fl=800.0＞Flu=342.3kN需要配钢筋.");
    EXPECT_EQ(field(1026), "Fl＞1.2Ft×η×Um×h0/0.85=782.5kN不满足配筋的截面条件.");
    EXPECT_EQ(field(1028), " ");
    expectClosed();
}

// 600 kN lies above the old limit 0.72 x 1.43 x 387600 / 0.85 = 469.5 kN,
// which refused the slab, and below the code's 782.50 kN (GB50010 11.9.4-1):
// stirrups A_svu = (0.85 x 600000 - 224420.4) / (0.8 x 270) = 1322.1 mm2.
TEST_F(Punching, SeismicSectionLimitIsOnePointTwoFtOverGammaRE) {
    in.KDZ = 1;
    in.FL = 600.0f;
    run501();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 13u);
    EXPECT_EQ(brief[10], " 1.2×Ft×η×Um×h0/0.85=       782.5kN");
    EXPECT_EQ(brief[11], " 0.85Fl=       510.0; (0.3×Ft+0.15×σpc,m)×η×Um×H0=       224.4kN");
    EXPECT_EQ(brief[12], " Fyv=270.0; Fy=360.0; Asvu=  1322.1mm^2(仅配箍筋)");
    EXPECT_TRUE(hasLine(body(), R"($F_l\leq1.2f_t\eta u_mh_0/\gamma_{RE}=      782.50kN$板厚满足配筋的截面条件.\\[9pt])"));
    EXPECT_EQ(field(1026), "1.2×Ft×η×Um×h0/0.85=782.5kN＞Fl,板厚满足配筋要求。");
    EXPECT_EQ(field(1028), "Asvu=1322.1mm^2(仅配箍筋)");
}

// Seismic stirrups for a load between F_lu and F_lu,max: 400 kN,
// A_svu = (340000 - (0.3 x 1.43 + 0.15) x 387600) / 216 = (340000 - 224420.4) / 216 = 535.1.
TEST_F(Punching, SeismicDesignGivesStirrupsOnly) {
    in.KDZ = 1;
    in.FL = 400.0f;
    run501();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 13u);
    EXPECT_EQ(brief[11], " 0.85Fl=       340.0; (0.3×Ft+0.15×σpc,m)×η×Um×H0=       224.4kN");
    EXPECT_EQ(brief[12], " Fyv=270.0; Fy=360.0; Asvu=   535.1mm^2(仅配箍筋)");
    EXPECT_EQ(field(1026), "1.2×Ft×η×Um×h0/0.85=782.5kN＞Fl,板厚满足配筋要求。");
    EXPECT_EQ(field(1028), "Asvu=535.1mm^2(仅配箍筋)");
}

TEST_F(Punching, DesignLoadWithinTheSlabCapacity) {
    in.FL = 100.0f;
    run501();
    const auto brief = lines(8);
    EXPECT_EQ(brief.back(), " Fl=       100.0 kN≤Flu可不配钢筋.");
    const auto sheet = body();
    EXPECT_EQ(sheet[sheet.size() - 2], R"($F_l=   100.00kN\leq F_{lu}$,\ 可不配钢筋.\\[9pt])");
    EXPECT_EQ(field(1025), "Fl=100.0kN≤Flu=484.9kN可不配钢筋.");
    EXPECT_EQ(field(1026), " ");
    EXPECT_EQ(field(1028), " ");
}

// A circular column of 500 with an opening deduction of 5 and no column
// factor: u_m0 = 3.1416 x 670 = 2104.9, u_m = 2099.9; eta = eta1 only.
TEST_F(Punching, DesignOfACircularAreaWithADeduction) {
    in.IB = 0;
    in.IH = 500;
    in.KZHU = 99;
    in.LNG = 5;
    run501();
    const auto brief = lines(8);
    EXPECT_EQ(brief[1], " ho= 170.0; 圆直径=  500; Um=  2105.; 考虑开洞后Um=  2100.mm; βs=2");
    EXPECT_EQ(brief[3], " η=η1=1.000");
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"(局部荷载面积的圆直径\ $D=  500mm$,\ 板厚$h=   200mm,\ a_s= 30mm$,\ 非抗震设计\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(圆形取$\beta_s=2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(考虑开洞后$u_m=u_m-L=2105.-   5=2100.mm$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find(R"($\eta=)"), std::string::npos) << l;
}

TEST_F(Punching, CircularAreaWithoutDeduction) {
    in.IB = 0;
    in.IH = 500;
    run501();
    EXPECT_EQ(lines(8)[1], " ho= 170.0mm; 圆直径=  500mm; um=  2105.mm; βs=2");
    EXPECT_TRUE(hasLine(body(), R"($u_m= 2105.mm$\\[9pt])"));
}

// A long area keeps beta_s = 3 and eta1 = 0.8; the ratio line is closed at once.
TEST_F(Punching, LongLoadedAreaKeepsItsRatio) {
    in.IB = 200;
    in.IH = 600;
    in.LNG = 100;
    run501();
    const auto brief = lines(8);
    EXPECT_EQ(brief[2], " 考虑开洞后u_m=u_m-L=   2280.- 100=   2180.mm");
    EXPECT_EQ(brief[3], " η1=0.4+1.2/βs=0.4+1.2/ 3.00= 0.80");
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"($\beta_s=h/b=  600/  200= 3.00)"));
    EXPECT_TRUE(hasLine(sheet, R"($\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(考虑开洞后$u_m=u_m-L=   2280.- 100=   2180.mm$\\[9pt])"));
}

TEST_F(Punching, DepthFactorBySlabThickness) {
    struct Case { int32_t IBH; const char* betah; };
    const Case cases[] = {{800, "1.00"}, {1400, "0.95"}, {2000, "0.90"}, {2600, "0.90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IBH);
        in.IBH = c.IBH;
        reopen();
        run501();
        EXPECT_EQ(lines(8)[6], std::string(" βh= ") + c.betah + "; Ft= 1.43MPa");
    }
}

// The deduction takes the whole perimeter: the report stops at once.
TEST_F(Punching, ZeroPerimeterEndsTheDesign) {
    in.LNG = 2280;
    run501();
    const auto brief = lines(8);
    ASSERT_EQ(brief.size(), 4u);
    EXPECT_EQ(brief[3], " 冲切线长UM不能是零!");
    const auto sheet = body();
    ASSERT_GE(sheet.size(), 2u);
    EXPECT_EQ(sheet[sheet.size() - 2], R"(冲切线长UM不能是零!\\[9pt])");
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(field(1025), "冲切线长UM不能是零!");
    EXPECT_EQ(field(1026), " ");
    EXPECT_EQ(field(1028), " ");
    expectClosed();
}

// ---- 502 ----------------------------------------------------------------------

// q_max = 484.89 / 0.16 = 3030.5 kN/m2.
TEST_F(Punching, CheckWithoutReinforcement) {
    run502();
    const std::vector<std::string> brief = {
        " B=  400; L=  400; h=  200; a= 30mm; C30; σpc,m= 1.0N/mm^2",
        " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " βh= 1.00; η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7×1.00×1.43+0.25×1.0)×1.000×  2280.× 170.=  484.9kN;Qmax= 3030.5kN/m^2",
    };
    EXPECT_EQ(lines(8), brief);
    const std::vector<std::string> sheet = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"(板宽$b_t=  400mm$,\ 板长$h_t=  400mm$,\ 板厚$h=   200mm,\ a_s= 30mm$,\ 非抗震设计\\[9pt])",
        R"(混凝土C30,\ 临界周长应扣除的长度=     0mm,\ 柱类型影响系数$\alpha_s= 40$\\[9pt])",
        R"(计算截面周长上两个方向混凝土有效预压应力按长度的加权平均值$\sigma_{pc,m}=1.0N/mm^2$\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"($h\le 800mm,\ \beta_h=1.0$\\[9pt])",
        R"($\beta_h=1.00,\ h_0=h-a_s=   200- 30= 170.mm$\\[9pt])",
        R"($\beta_s=\frac{  400}{  400}=1.000$\\[9pt])",
        R"($\beta_s<2.0$,\ 取$\beta_s=2.0$\\[9pt])",
        R"($u_m=2(b+h_0+h+h_0)-L=2\times(  400+ 170.+  400+ 170.)-     0=  2280.mm$\\[9pt])",
        R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{2.000}=1.000$\\[9pt])",
        R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{40\times 170.}{4\times  2280.}=1.246$\\[9pt])",
        R"($\eta=min(\eta_1,\ \eta_2)=1.000$\\[9pt])",
        R"($F_{lu}=(0.7\beta_hf_t+0.25\sigma_{pc,m})\eta u_mh_0=(0.7\times1.00\times1.43+0.25\times1.0)\times1.000\times  2280.\times 170.=  484.9kN$\\[9pt])",
        R"($q_{max}=\frac{F_{lu}}{A_c}=  484.9/   0.1600=   3030.5kN/m^2$\\[9pt])",
        R"(\end{document})",
    };
    EXPECT_EQ(body(), sheet);
    EXPECT_EQ(field(1025), "h0= 170.0mm;βh=1.000;βs=2.000;η=1.000");
    EXPECT_EQ(field(1026), "Um=2280.0mm");
    EXPECT_EQ(field(1028), "Flu=484.89kN;Qmax=Flu/Ac=3030.5kN/m^2");
    expectClosed();
}

// Circle of 500, seismic: A_c = 0.19635 m2, u_m = 2104.9,
// F_lu = (0.42 x 1.43 + 0.15) x 2104.9 x 170 / 0.85 = 315.98 kN, q_max = 1609.3.
TEST_F(Punching, SeismicCheckOfACircularArea) {
    in.IB = 0;
    in.IH = 500;
    in.KDZ = 1;
    run502();
    const auto brief = lines(8);
    EXPECT_EQ(brief[1], " ho= 170.0; 圆直径=  500; Um=  2105.; 考虑开洞后Um=  2105.mm; βs=2");
    EXPECT_EQ(brief[4], " =(0.42×1.00×1.43+0.15×1.0)×1.000×  2105.× 170./0.85=  316.0kN;Qmax= 1609.3kN/m^2");
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"($\beta_s=2.0$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($u_m=\pi(d+h_0)-L=3.1416\times(  500+ 170.)-     0=  2105.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($q_{max}=\frac{F_{lu}}{A_c}=  316.0/   0.1963=   1609.3kN/m^2$\\[9pt])"));
    EXPECT_EQ(field(1026), "Um=2104.9mm");
    EXPECT_EQ(field(1028), "Flu=315.98kN;Qmax=Flu/Ac=1609.3kN/m^2");
}

// The check always deducts LNG: a negative one enlarges the perimeter.
TEST_F(Punching, CheckDeductsAnyLength) {
    in.LNG = -120;
    run502();
    EXPECT_EQ(lines(8)[1], " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2400.mm; βs= 2.00");
    EXPECT_EQ(field(1026), "Um=2400.0mm");
}

TEST_F(Punching, CheckInterpolatesTheDepthFactor) {
    in.IBH = 1400;
    run502();
    EXPECT_TRUE(hasLine(body(), R"($\beta_h=1-0.1(h-800)/1200=1-0.1\times(  1400-800)/1200=0.95$\\[9pt])"));
}

// ---- zero perimeter of the three checks, and u_m = 1 going on ------------------

TEST_F(Punching, ChecksStopOnAZeroPerimeter) {
    for (int kind : {502, 503, 504}) {
        SCOPED_TRACE(kind);
        in.LNG = 2280;
        in.FL = 500.0f;
        reopen();
        if (kind == 502) run502();
        if (kind == 503) run503();
        if (kind == 504) run504();
        const auto brief = lines(8);
        ASSERT_EQ(brief.size(), 3u);
        EXPECT_EQ(brief[2], " 冲切线长Um不能是零!");
        const auto sheet = body();
        EXPECT_EQ(sheet[sheet.size() - 2], R"( 冲切线长$u_m$不能是零!\\[9pt])");
        EXPECT_EQ(field(1025), "冲切线长UM不能是零!");
        EXPECT_EQ(field(1026), " ");
        EXPECT_EQ(field(1028), " ");
        expectClosed();
    }
    in.LNG = 2279;
    reopen();
    run503();
    EXPECT_EQ(lines(8).size(), 7u);
    EXPECT_EQ(field(1026), "Um=1.0mm");
}

// ---- 503 ----------------------------------------------------------------------

// A_svu 500, f_yv 270: F_lu = 0.965 x 387600 + 108000 = 482.03 kN <= 665.12.
TEST_F(Punching, StirrupCheck) {
    in.FL = 500.0f;
    run503();
    const std::vector<std::string> brief = {
        " b=  400; h=  400; a= 30mm; C30; σpc,m= 1.0N/mm^2",
        " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " βh= 1.00; η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.5×βh×Ft+0.25×σpc,m)×η×Um×h0+0.8Fyv×Asvu",
        " =(0.5×1.00×1.43+0.25×1.0)×1.000×  2280.× 170.+0.8×270.×   500.0=       482.0kN",
        " 截面尺寸限制Flu,max=1.2βh×Ft×η×Um×h0=  665.1kN",
        " Flu≤Flu,max",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = body();
    EXPECT_EQ(sheet[3], R"(箍筋强度等级300MPa,\ 箍筋总截面积$A_{svu}=   500.0mm^2$\\[9pt])");
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=(0.5\times1.00\times1.43+0.25\times1.0)\times1.000\times  2280.\times 170.+0.8\times270.\times   500.0=  482.0kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{lu,max}=1.2\beta_hf_t\eta u_mh_0=1.2\times1.00\times1.43\times1.000\times  2280.\times 170.=  665.1kN$\\[9pt])"));
    EXPECT_EQ(sheet[sheet.size() - 2], R"($F_{lu}\leq F_{lu,max}$\\[9pt])");
    EXPECT_EQ(field(1025), "h0= 170.0mm;βh=1.000;βs=2.000;η=1.000");
    EXPECT_EQ(field(1026), "Um=2280.0mm");
    EXPECT_EQ(field(1028), "Flu=482.03kN, Flu≤Flu,max");
    expectClosed();
}

// Seismic: (0.579 x 387600 + 108000) / 0.85 = 391.08 kN <= 782.50.
TEST_F(Punching, SeismicStirrupCheck) {
    in.FL = 500.0f;
    in.KDZ = 1;
    run503();
    const auto brief = lines(8);
    EXPECT_EQ(brief[4], " =[(0.3×1.00×1.43+0.15×1.0)×1.000×  2280.× 170.+0.8×270.×   500.0]/0.85=       391.1kN");
    EXPECT_EQ(brief[5], " 截面尺寸限制Flu,max=1.2βh×Ft×η×Um×h0/0.85=  782.5kN");
    EXPECT_EQ(field(1028), "Flu=391.08kN, Flu≤Flu,max");
}

// Stirrups of 2000 mm2 would give 806.0 kN: capped at F_lu,max 665.1.
TEST_F(Punching, StirrupCapacityCappedAtTheSectionLimit) {
    in.FL = 2000.0f;
    run503();
    const auto brief = lines(8);
    EXPECT_EQ(brief.back(), " Flu>Flu,max, 取Flu=Flu,max=  665.1kN");
    EXPECT_EQ(body()[body().size() - 2], R"($F_{lu}>F_{lu,max}$取$F_{lu}=F_{lu,max}=  665.1kN$\\[9pt])");
    EXPECT_EQ(field(1028), " Flu>Flu,max, 取Flu=Flu,max=665.12kN");
}

// ---- 504 ----------------------------------------------------------------------

// A_sbu 500 of grade 300 at 45 degrees: 374034 + 0.8 x 270 x 500 x 0.70711 = 450.40 kN.
TEST_F(Punching, BentUpBarCheck) {
    in.FL = 500.0f;
    in.ISS = 300;
    run504();
    const std::vector<std::string> brief = {
        " b=  400; h=  400; a= 30mm; C30",
        " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " βh= 1.00; η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.5×βh×Ft+0.25×σpc,m)×η×Um×h0+0.8Fy×Asbu×sina",
        " =(0.5×1.00×1.43+0.25× 1.0)×1.000×  2280.× 170.+0.8×270.×   500.0×sin(45)=       450.4kN",
        " Flu,max=1.2βh×Ft×η×Um×h0=1.2×1.00×1.43×1.000×  2280.× 170.=  665.1kN",
        " Flu≤Flu,max",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = body();
    EXPECT_EQ(sheet[3], R"(弯起筋强度等级300MPa,\ 弯起角度$=45^\circ$,\ 弯起筋总截面积$A_{sbu}=   500.0mm^2$\\[9pt])");
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(b+h_0+h+h_0)-L=2\times(  400+ 170.+  400+ 170.)-    0=  2280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=(0.5\times1.00\times1.43+0.25\times 1.0)\times1.000\times  2280.\times 170.+0.8\times270.\times   500.0\times sin45^\circ=  450.4kN$\\[9pt])"));
    EXPECT_EQ(field(1028), "Flu=450.40kN, Flu≤Flu,max");
}

// Seismic: the bars play no part; F_lu = 0.579 x 387600 / 0.85 = 264.02 kN,
// and the section limit 1.2 x 1.43 x 387600 / 0.85 = 782.5 kN (GB50010
// 11.9.4-1) takes two sheet lines.
TEST_F(Punching, SeismicBentUpBarCheckIgnoresTheBars) {
    in.ISS = 300;
    in.KDZ = 1;
    for (REAL area : {500.0f, 5000.0f}) {
        in.FL = area;
        reopen();
        run504();
        EXPECT_EQ(lines(8)[4], " =(0.3×1.00×1.43+0.15× 1.0)×1.000×  2280.× 170./0.85=       264.0kN");
        const auto sheet = body();
        EXPECT_TRUE(hasLine(sheet, R"($F_{lu,max}=1.2\beta_hf_t\eta u_mh_0/\gamma_{RE}$\\[9pt])"));
        EXPECT_TRUE(hasLine(sheet, R"($=1.2\times1.00\times1.43\times1.000\times  2280.\times 170./0.85=  782.5kN$\\[9pt])"));
        EXPECT_EQ(field(1028), "Flu=264.02kN, Flu≤Flu,max");
    }
}

// The bar term scales with sin 30 and sin 60; a cap has no leading blank.
TEST_F(Punching, BentUpAngleAndCap) {
    struct Case { int32_t LTHE; REAL FL; const char* result; };
    // 374034 + 0.8 x 270 x 500 x 0.5 = 428.03; x 0.86603 = 467.56;
    // 3000 mm2 at 60 degrees: 935.2 kN > 665.12.
    const Case cases[] = {{30, 500.0f, "Flu=428.03kN, Flu≤Flu,max"},
                          {60, 500.0f, "Flu=467.56kN, Flu≤Flu,max"},
                          {60, 3000.0f, "Flu>Flu,max, 取Flu=Flu,max=665.12kN"}};
    in.ISS = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        in.LTHE = c.LTHE;
        in.FL = c.FL;
        reopen();
        run504();
        EXPECT_EQ(field(1028), c.result);
    }
}

// ---- GB50010 6.5.3-2 and sigma_pc,m (issue 31, sections 7 and 8) ------------------

// The value after `key` in a result field (NaN when it is not there).
double valueAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// Issue 31, section 7: 501's design of the reinforcement keeps the
// precompression in the concrete's share, (0.5 f_t + 0.25 sigma_pc,m) eta u_m
// h0 (GB50010-2010 6.5.3-2), as 503, 505 and 501's seismic path do. Edge
// column 500 x 500 (alpha_s 30), slab 220, a 25, C35 (f_t 1.57), an opening
// deducting 300 mm, HRB400 stirrups and bars (360), 45 degrees, F_l 700 kN.
// By hand: h0 = 195, u_m = 2 (500 + 500 + 390) - 300 = 2480, beta_s 1 -> 2,
// eta1 = 1.0, eta2 = 0.5 + 30 x 195 / 9920 = 1.090, eta = 1.0,
// eta u_m h0 = 483600; F_lu = (0.7 x 1.57 + 0.25) x 483600 = 652.4 kN < 700,
// F_lu,max = 1.2 x 1.57 x 483600 = 911.1 kN.
//   sigma 1.0: (0.785 + 0.25) x 483600 = 500526 N; A_svu = 199474 / 288 =
//     692.6 (was 1112.4), A_sbu = 199474 / (288 x 0.70711) = 979.5 (was 1573.2);
//   sigma 0: the share is 0.5 f_t alone, 379626 N: 1112.4 and 1573.2;
//   seismic, sigma 1.0 (GB50010 11.9.4-2): (0.3 x 1.57 + 0.15) x 483600 =
//     300316 N, A_svu = (0.85 x 700000 - 300316) / 288 = 1023.2.
TEST_F(Punching, Issue31Section7DesignKeepsThePrecompression) {
    struct Case { const char* name; REAL SPCM; int32_t KDZ; const char* field1028; const char* concreteLine; };
    const Case cases[] = {
        {"sigma 1.0", 1.0f, 0, "Asvu=692.6mm^2(如仅配箍筋);Asbu=979.5mm^2(仅配弯起筋)",
         " Fl=       700.0; (0.5×Ft+0.25×σpc,m)×η×Um×h0=       500.5kN"},
        {"sigma 0", 0.0f, 0, "Asvu=1112.4mm^2(如仅配箍筋);Asbu=1573.2mm^2(仅配弯起筋)",
         " Fl=       700.0; (0.5×Ft+0.25×σpc,m)×η×Um×h0=       379.6kN"},
        {"seismic sigma 1.0", 1.0f, 1, "Asvu=1023.2mm^2(仅配箍筋)",
         " 0.85Fl=       595.0; (0.3×Ft+0.15×σpc,m)×η×Um×H0=       300.3kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in = In{500, 500, 25, 35, 1, 400, 400, c.KDZ, 30, 45, 220, 700.0f, 300, c.SPCM};
        reopen();
        run501();
        EXPECT_EQ(field(1028), c.field1028);
        EXPECT_TRUE(hasLine(lines(8), c.concreteLine));
    }
    in = In{500, 500, 25, 35, 1, 400, 400, 0, 30, 45, 220, 700.0f, 300, 1.0f};
    reopen();
    run501();
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{  700000.-(0.5\times1.57+0.25\times 1.0)\times1.00\times    2480.\times 195.}{0.8\times360.}=   692.6mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{  700000.-(0.5\times1.57+0.25\times 1.0)\times1.00\times    2480.\times 195.}{0.8\times360.\times sin 45^\circ}=   979.5mm^2$\\[9pt])"));
}

// A larger load never passes where a smaller one failed, and never needs less
// steel; more precompression never needs more steel (GB50010 6.5.1, 6.5.3).
// The case of issue 31 section 7 swept over F_l 300 to 1000 kN and
// sigma_pc,m 1.0 to 3.5.
TEST_F(Punching, DesignSweepsMoveOneWay) {
    in = In{500, 500, 25, 35, 1, 400, 400, 0, 30, 45, 220, 700.0f, 300, 1.0f};
    auto verdict = [&] {
        const std::string f1025 = field(1025);
        if (f1025.find("可不配钢筋") != std::string::npos) return 0;
        return field(1028) == " " ? 2 : 1;
    };
    int lastVerdict = 0;
    double lastAsvu = 0.0;
    for (int load = 300; load <= 1000; load += 10) {
        SCOPED_TRACE(load);
        in.FL = static_cast<float>(load);
        reopen();
        run501();
        const int v = verdict();
        EXPECT_GE(v, lastVerdict);
        if (v == 1) {
            const double asvu = valueAfter(field(1028), "Asvu=");
            EXPECT_GE(asvu, lastAsvu);
            EXPECT_GT(asvu, 0.0);
            lastAsvu = asvu;
        }
        lastVerdict = v;
    }
    EXPECT_EQ(lastVerdict, 2);   // 1000 kN > F_lu,max 911.1 kN
    in.FL = 800.0f;
    double last = INFINITY;   // 0 once F_lu passes 800 kN: (1.099 + 0.25 x 2.3) x 483600 = 809.5
    for (int tenths = 10; tenths <= 35; ++tenths) {
        SCOPED_TRACE(tenths);
        in.SPCM = tenths / 10.0f;
        reopen();
        run501();
        // none needed (field 1028 cleared) is no steel
        const double asvu = field(1028) == " " ? 0.0 : valueAfter(field(1028), "Asvu=");
        EXPECT_LE(asvu, last);
        last = asvu;
    }
}

// Issue 31, section 8: a sigma_pc,m the dialog warns of (0.01 to 1.0, GB50010
// 6.5.1 would have 1.0 to 3.5) is computed with as entered, and both reports
// of 501 to 504 say so with the value used; 1.0 and 0 bring no note. 504 with
// 0.5: F_lu = (0.715 + 0.125) x 387600 + 0.8 x 270 x 500 x 0.70711 = 401.95 kN.
TEST_F(Punching, Issue31Section8PrecompressionOutsideItsRangeIsStated) {
    const std::string brief = " 注意: σpc,m=0.50N/mm^2不在1.0-3.5之间(σpc,m值可是0，或介于1.0-3.5之间), 按此值计算";
    const std::string sheet =
        R"(注意：$\sigma_{pc,m}=0.50N/mm^2$不在$1.0\sim3.5N/mm^2$之间（规范6.5.1条宜控制在此范围内），按此值计算\\[9pt])";
    for (int calc = 501; calc <= 504; ++calc) {
        for (REAL spcm : {0.5f, 1.0f, 0.0f}) {
            SCOPED_TRACE(std::to_string(calc) + " sigma " + std::to_string(float(spcm)));
            in = In{};
            in.ISS = 300;
            in.FL = 500.0f;
            in.SPCM = spcm;
            reopen();
            if (calc == 501) run501();
            else if (calc == 502) run502();
            else if (calc == 503) run503();
            else run504();
            const bool warned = spcm == 0.5f;
            EXPECT_EQ(hasLine(lines(8), brief), warned);
            EXPECT_EQ(hasLine(lines(9), sheet), warned);
            if (calc == 504 && warned) {
                EXPECT_EQ(field(1028), "Flu=401.95kN, Flu≤Flu,max");
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
