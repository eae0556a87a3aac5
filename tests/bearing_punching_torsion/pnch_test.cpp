// WOJ-501 to WOJ-504: slab punching design and the three capacity checks.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "runtime/format.h"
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
        " η1=0.4+1.2/βs=0.4+1.2/ 2.00=1.000",
        " η2=0.5+αs×h0/(4×u_m)=0.5+40×   170/(4×  2280.)=1.246",
        " η1=1.000; η2=1.246; η=1.000",
        " βh= 1.00; Ft= 1.43MPa",
        " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0",
        " =(0.7× 1.00×1.43+0.25× 1.0)×1.000× 2280.×   170.=       484.9kN",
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
        R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{ 2.00}=1.000$\\[9pt])",
        R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{40\times   170}{4\times  2280.}=1.246$\\[9pt])",
        R"($\eta=min(\eta_1,\ \eta_2)=1.000$\\[9pt])",
        R"($F_{lu}=(0.7\beta_hf_t+0.25\sigma_{pc,m})\eta u_mh_0$\\[9pt])",
        R"(\indent$=(0.7\times1.00\times1.43+0.25\times 1.0)\times1.000\times 2280.\times   170.=  484.89kN$\\[9pt])",
        R"($F_l=   600.00kN> F_{lu}$,\ 需要配钢筋.\\[9pt])",
        R"($1.2f_t\eta u_mh_0=1.2\times1.43\times1.000\times 2280.\times 170.= 665.12kN$\\[9pt])",
        R"($F_l\leq1.2f_t\eta u_mh_0=      665.12kN$板厚满足配筋的截面条件.\\[9pt])",
        R"(如仅配箍筋\\[9pt])",
        R"($A_{svu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_{yv}}$\\[9pt])",
        R"(\indent$=\frac{  600000.-(0.5\times1.43+0.25\times 1.0)\times1.000\times    2280.\times 170.}{0.8\times270.}=  1046.1mm^2$\\[9pt])",
        R"(如仅配弯起筋\\[9pt])",
        R"($A_{sbu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_ysin\alpha}$\\[9pt])",
        R"(\indent$=\frac{  600000.-(0.5\times1.43+0.25\times 1.0)\times1.000\times    2280.\times 170.}{0.8\times360.\times sin 45^\circ}=  1109.6mm^2$\\[9pt])",
        R"(注：规范第6.5.3条还要求验算配置抗冲切钢筋区域以外、距最外一排抗冲切钢筋$0.5h_0$处的临界截面（按第6.5.1条），本程序未输入配筋区域范围，该项验算由设计人员另行完成\\[9pt])",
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
    ASSERT_EQ(brief.size(), 12u);
    EXPECT_EQ(brief[8], " =(0.42× 1.00×1.43+0.15× 1.0)×1.000× 2280.×   170./0.85=       342.3kN");
    EXPECT_EQ(brief[10], " 1.2×Ft×η×Um×h0/0.85=       782.5kN");
    EXPECT_EQ(brief[11], " Fl＞1.2Ft×η×Um×h0/0.85=       782.5kN不满足配筋的截面条件.");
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

// A circular load of 500 that is no column, with an opening deduction of 5:
// u_m0 = 3.1416 x 670 = 2104.9, u_m = 2099.9. Away from any edge its eta_2
// takes alpha_s 40 (GB50010-2010 6.5.1-3): 0.5 + 40 x 170 / (4 x 2099.9) =
// 1.310 > eta_1 = 1.
TEST_F(Punching, DesignOfACircularAreaWithADeduction) {
    in.IB = 0;
    in.IH = 500;
    in.KZHU = 99;
    in.LNG = 5;
    run501();
    const auto brief = lines(8);
    EXPECT_EQ(brief[1], " 非柱: 按局部荷载作用面积远离板边计算, η2取αs=40");
    EXPECT_EQ(brief[2], " ho= 170.0; 圆直径=  500; Um=  2105.; 考虑开洞后Um=  2100.mm; βs=2");
    EXPECT_EQ(brief[4], " η2=0.5+αs×h0/(4×u_m)=0.5+40×   170/(4×  2100.)=1.310");
    EXPECT_EQ(brief[5], " η1=1.000; η2=1.310; η=1.000");
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"(局部荷载面积的圆直径\ $D=  500mm$,\ 板厚$h=   200mm,\ a_s= 30mm$,\ 非抗震设计\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(临界周长应扣除的长度=     5.mm,\ 柱类型影响系数=非柱\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(非柱：按局部荷载作用面积远离板边计算，$\eta_2$取$\alpha_s=40$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(圆形取$\beta_s=2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(考虑开洞后$u_m=u_m-L=2105.-   5=2100.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($\eta=min(\eta_1,\ \eta_2)=1.000$\\[9pt])"));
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
    EXPECT_EQ(brief[3], " η1=0.4+1.2/βs=0.4+1.2/ 3.00=0.800");
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"($\beta_s=h/b=  600/  200= 3.00)"));
    EXPECT_TRUE(hasLine(sheet, R"($\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(考虑开洞后$u_m=u_m-L=   2280.- 100=   2180.mm$\\[9pt])"));
}

// beta_h of GB50010-2010 6.5.1: the clause's 1.0 and 0.9 with two places,
// an interpolated value with five, as the capacity lines substitute it (at
// 1000 mm 0.98 was printed for 0.98333, and (0.7 x 0.98 x 1.43 + ...) redid
// F_lu 0.3 % below the value printed).
TEST_F(Punching, DepthFactorBySlabThickness) {
    struct Case { int32_t IBH; const char* betah; };
    const Case cases[] = {{800, " 1.00"}, {1000, "0.98333"}, {1400, "0.95000"}, {2000, " 0.90"}, {2600, " 0.90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IBH);
        in.IBH = c.IBH;
        reopen();
        run501();
        const auto brief = lines(8);
        EXPECT_EQ(brief[6], std::string(" βh=") + c.betah + "; Ft= 1.43MPa");
        const std::string capacity = lineStarting(brief, " =(0.7×");
        EXPECT_EQ(capacity.rfind(std::string(" =(0.7×") + c.betah + "×", 0), 0u) << capacity;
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

// eta is printed with the places the capacity lines need to redo to what they
// print. The corner column of the defaults (400 x 400, slab 100, a 30, C25:
// f_t 1.27, alpha_s 20, sigma_pc,m 1.0): u_m = 2 x 435 = 870, h0 70, eta2 =
// 0.5 + 20 x 70 / 3480 = 0.90230 = eta; F_lu = (0.7 x 1.27 + 0.25) x 0.90230
// x 870 x 70 = 62.59 kN. Printed as 0.902 the line redid 62.57; 0.9023 redoes
// 62.59. An eta exact at three places (the fixture's interior column, 1.000:
// F_lu 484.89 kN) keeps them.
TEST_F(Punching, EtaPrintedSoThatTheCapacityLineRedoes) {
    struct Case {
        int32_t KZHU, IBH, ICS;
        const char* eta;    // as the lines substitute it
        const char* sheet;  // the sheet's F_lu, kN
        const char* brief;  // the brief report's substitution
    };
    const Case cases[] = {
        {20, 100, 25, "0.9023", "62.59kN", " =(0.7× 1.00×1.27+0.25× 1.0)×0.9023×  870.×    70.=        62.6kN"},
        {40, 200, 30, "1.000", "484.89kN", " =(0.7× 1.00×1.43+0.25× 1.0)×1.000× 2280.×   170.=       484.9kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eta);
        reopen();
        in.KZHU = c.KZHU, in.IBH = c.IBH, in.ICS = c.ICS, in.FL = 10.0f;
        run501();
        std::string line;
        for (const auto& l : body())
            if (l.find("F_{lu}=") != std::string::npos || l.rfind(R"(\indent$=(0.7)", 0) == 0) line += l;
        EXPECT_NE(line.find(std::string(R"(\times)") + c.eta + R"(\times)"), std::string::npos) << line;
        EXPECT_NE(line.find(c.sheet), std::string::npos) << line;
        EXPECT_EQ(lineStarting(lines(8), " =(0.7"), c.brief);
    }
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
        R"(局部荷载作用面积$A_c=b_th_t$，该面积上可承受的最大均布压力设计值\\[9pt])",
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
    EXPECT_TRUE(hasLine(body(), R"($\beta_h=1-0.1(h-800)/1200=1-0.1\times(  1400-800)/1200=0.95000$\\[9pt])"));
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
// GB50010-2010 6.5.3 takes neither term with beta_h (that is 6.5.1's).
TEST_F(Punching, StirrupCheck) {
    in.FL = 500.0f;
    run503();
    const std::vector<std::string> brief = {
        " b=  400; h=  400; 板厚h=  200mm; a= 30mm; C30; σpc,m= 1.0N/mm^2",
        " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " βh= 1.00; η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.5×Ft+0.25×σpc,m)×η×Um×h0+0.8Fyv×Asvu",
        " =(0.5×1.43+0.25×1.0)×1.000×  2280.× 170.+0.8×270.×   500.0=       482.0kN",
        " 截面尺寸限制Flu,max=1.2×Ft×η×Um×h0=  665.1kN",
        " Flu≤Flu,max",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = body();
    EXPECT_EQ(sheet[3], R"(箍筋强度等级300MPa,\ 箍筋总截面积$A_{svu}=   500.0mm^2$\\[9pt])");
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=(0.5\times1.43+0.25\times1.0)\times1.000\times  2280.\times 170.+0.8\times270.\times   500.0=  482.0kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($F_{lu,max}=1.2f_t\eta u_mh_0=1.2\times1.43\times1.000\times  2280.\times 170.=  665.1kN$\\[9pt])"));
    EXPECT_EQ(sheet[sheet.size() - 3], R"($F_{lu}\leq F_{lu,max}$\\[9pt])");
    // The zone outside the reinforcement is left to the engineer (6.5.3).
    EXPECT_EQ(sheet[sheet.size() - 2].find("注：规范第6.5.3条还要求验算配置抗冲切钢筋区域以外"), 0u);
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
    EXPECT_EQ(brief[3], " Flu=[(0.3×Ft+0.15×σpc,m)×η×Um×h0+0.8Fyv×Asvu]/0.85");
    EXPECT_EQ(brief[4], " =[(0.3×1.43+0.15×1.0)×1.000×  2280.× 170.+0.8×270.×   500.0]/0.85=       391.1kN");
    EXPECT_EQ(brief[5], " 截面尺寸限制Flu,max=1.2×Ft×η×Um×h0/0.85=  782.5kN");
    EXPECT_EQ(field(1028), "Flu=391.08kN, Flu≤Flu,max");
}

// Stirrups of 2000 mm2 would give 806.0 kN: capped at F_lu,max 665.1.
TEST_F(Punching, StirrupCapacityCappedAtTheSectionLimit) {
    in.FL = 2000.0f;
    run503();
    const auto brief = lines(8);
    EXPECT_EQ(brief.back(), " Flu>Flu,max, 取Flu=Flu,max=  665.1kN");
    EXPECT_EQ(body()[body().size() - 3], R"($F_{lu}>F_{lu,max}$取$F_{lu}=F_{lu,max}=  665.1kN$\\[9pt])");
    EXPECT_EQ(field(1028), " Flu>Flu,max, 取Flu=Flu,max=665.12kN");
}

// ---- 504 ----------------------------------------------------------------------

// A_sbu 500 of grade 300 at 45 degrees: 374034 + 0.8 x 270 x 500 x 0.70711 = 450.40 kN.
TEST_F(Punching, BentUpBarCheck) {
    in.FL = 500.0f;
    in.ISS = 300;
    run504();
    const std::vector<std::string> brief = {
        " b=  400; h=  400; 板厚h=  200mm; a= 30mm; C30; σpc,m= 1.0N/mm^2",
        " ho= 170.0; bb=   740.; Um=  2280.; 考虑开洞后Um=  2280.mm; βs= 2.00",
        " βh= 1.00; η1=1.000; η2=1.246; η=1.000",
        " Flu=(0.5×Ft+0.25×σpc,m)×η×Um×h0+0.8Fy×Asbu×sina",
        " =(0.5×1.43+0.25× 1.0)×1.000×  2280.× 170.+0.8×270.×   500.0×sin(45)=       450.4kN",
        " Flu,max=1.2×Ft×η×Um×h0=1.2×1.43×1.000×  2280.× 170.=  665.1kN",
        " Flu≤Flu,max",
    };
    EXPECT_EQ(lines(8), brief);
    const auto sheet = body();
    EXPECT_EQ(sheet[3], R"(弯起筋强度等级300MPa,\ 弯起角度$=45^\circ$,\ 弯起筋总截面积$A_{sbu}=   500.0mm^2$\\[9pt])");
    EXPECT_TRUE(hasLine(sheet, R"($u_m=2(b+h_0+h+h_0)-L=2\times(  400+ 170.+  400+ 170.)-    0=  2280.mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=(0.5\times1.43+0.25\times 1.0)\times1.000\times  2280.\times 170.+0.8\times270.\times   500.0\times sin45^\circ=  450.4kN$\\[9pt])"));
    EXPECT_EQ(field(1028), "Flu=450.40kN, Flu≤Flu,max");
}

// Seismic: GB50010-2010 11.9.4 counts stirrups and studs only, so the bars
// play no part and the slab is worked as unreinforced (11.9.4-3, with beta_h
// as 6.5.1 has it): F_lu = (0.42 x 1.43 + 0.15 x 1.0) x 387600 / 0.85 =
// 342.27 kN whatever A_sbu is (0.3 f_t gave 264.02), and both reports say
// that the bars do not count; a section limit of a reinforced slab has no
// place.
TEST_F(Punching, SeismicBentUpBarCheckIgnoresTheBars) {
    in.ISS = 300;
    in.KDZ = 1;
    for (REAL area : {500.0f, 5000.0f}) {
        in.FL = area;
        reopen();
        run504();
        const auto brief = lines(8);
        EXPECT_EQ(brief[4], " Flu=(0.42×βh×Ft+0.15×σpc,m)×η×Um×h0/0.85");
        EXPECT_EQ(brief[5], " =(0.42×1.00×1.43+0.15× 1.0)×1.000×  2280.× 170./0.85=       342.3kN");
        EXPECT_NE(brief[3].find("弯起筋Asbu="), std::string::npos) << brief[3];
        EXPECT_NE(brief[3].find("不计入, 按无抗冲切钢筋的板计算"), std::string::npos) << brief[3];
        const auto sheet = body();
        EXPECT_TRUE(hasLine(sheet, R"(\indent$=(0.42\times1.00\times1.43+0.15\times 1.0)\times1.000\times  2280.\times 170./0.85=  342.3kN$\\[9pt])"));
        for (const auto& l : sheet) EXPECT_EQ(l.find("F_{lu,max}"), std::string::npos) << l;
        EXPECT_EQ(field(1028), "Flu=342.27kN(抗震设计弯起筋不计入)");
    }
}

// The bar term scales with sin 30 and sin 45; a bend steeper than 45 is
// worked at 45 (GB50010-2010 9.1.11-3) and both reports say so; a cap has
// no leading blank.
TEST_F(Punching, BentUpAngleAndCap) {
    struct Case { int32_t LTHE; REAL FL; const char* result; const char* sine; bool note; };
    // 374034 + 0.8 x 270 x 500 x 0.5 = 428.03; x 0.70711 = 450.40 (at 60
    // degrees sin 60 credited 467.56); 3000 mm2: 374.03 + 458.21 = 832.24 kN
    // > 665.12.
    const Case cases[] = {{30, 500.0f, "Flu=428.03kN, Flu≤Flu,max", "×sin(30)=", false},
                          {45, 500.0f, "Flu=450.40kN, Flu≤Flu,max", "×sin(45)=", false},
                          {60, 500.0f, "Flu=450.40kN, Flu≤Flu,max", "×sin(45)=", true},
                          {60, 3000.0f, "Flu>Flu,max, 取Flu=Flu,max=665.12kN", "×sin(45)=", true}};
    in.ISS = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        in.LTHE = c.LTHE;
        in.FL = c.FL;
        reopen();
        run504();
        EXPECT_EQ(field(1028), c.result);
        const auto brief = lines(8);
        EXPECT_NE(lineStarting(brief, " =(0.5×").find(c.sine), std::string::npos);
        EXPECT_EQ(hasLine(brief, " 弯起角度60°>45°: 规范9.1.11条取30°~45°, 按45°计算"), c.note);
        EXPECT_EQ(hasLine(body(), R"(弯起角度60$^\circ>45^\circ$：规范第9.1.11条取$30^\circ\sim45^\circ$，按$45^\circ$计算\\[9pt])"),
                  c.note);
    }
}

// The value after `key` in a result field (NaN when it is not there).
double valueAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// ---- the critical perimeter by column position (GB50010-2010 6.5.1) ----------------

// The last number standing before "kN" in a result field.
double lastKilonewtons(const std::string& text) {
    const auto end = text.rfind("kN");
    if (end == std::string::npos) return NAN;
    auto begin = end;
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.'))
        --begin;
    return std::strtod(text.substr(begin, end - begin).c_str(), nullptr);
}

// The dialog gives no distance to a free edge: an edge column is taken at
// the edge (three-sided, the longer side along it: the least perimeter), a
// corner column at both (two-sided), a circle keeps the arc the edges leave
// of the circle of diameter D + h0; a load that is no column (99) is
// four-sided with alpha_s 40 in eta_2. Slab 150, a 20 (h0 130), C30 (f_t
// 1.43), sigma_pc,m 1.0; 503 with A_svu 500 (f_yv 270), 504 with A_sbu 500
// (f_y 270) at 45 degrees. Worked apart from the clause:
//   1000 x 1500 edge: u_m = (1500 + 130) + 2 (1000 + 65) = 3760, eta_2 =
//     0.5 + 30 x 130 / 15040 = 0.7593; F_lu = (0.7 x 1.43 + 0.25) x 0.7593 x
//     3760 x 130 = 464.31 kN; 503: (0.965 x 371147 + 108000) = 466.16; 504:
//     358157 + 76368 = 434.53; seismic (0.42 x 1.43 + 0.15) / 0.85: 327.75;
//   corner: u_m = (1000 + 65) + (1500 + 65) = 2630, eta_2 = 0.7471;
//   circle 1200 at an edge: beta = arccos(1200 / 1330) = 0.4468, u_m = 665
//     (2 pi - 2 beta) = 3585.4; at a corner 665 (2 pi - 4 beta) = 2992.4 (the
//     cut arcs do not overlap: 2 beta < pi/2);
//   300 x 900: beta_s 3, eta_1 0.8 governs: edge u_m = 900 + 2 x 300 + 260 =
//     1760, F_lu = 1.251 x 0.8 x 1760 x 130 = 228.98 kN.
// The sides entered in either order give one result.
TEST_F(Punching, EveryColumnPositionTakesItsCriticalPerimeter) {
    struct Case {
        int32_t IB, IH, KZHU;
        double um, eta, flu502, flu503, flu504, seismic502;
    };
    const Case cases[] = {
        {1000, 1500, 40, 5520.0, 0.7355, 660.28, 617.33, 585.69, 466.08},
        {1000, 1500, 30, 3760.0, 0.7593, 464.31, 466.16, 434.53, 327.75},
        {1000, 1500, 20, 2630.0, 0.7471, 319.57, 354.51, 322.88, 225.58},
        {1000, 1500, 99, 5520.0, 0.7355, 660.28, 617.33, 585.69, 466.08},
        {0, 1200, 40, 4178.3, 0.8111, 551.18, 533.17, 501.54, 389.07},
        {0, 1200, 30, 3585.4, 0.7719, 450.11, 455.21, 423.57, 317.72},
        {0, 1200, 20, 2992.4, 0.7172, 349.04, 377.24, 345.61, 246.38},
        {0, 1200, 99, 4178.3, 0.8111, 551.18, 533.17, 501.54, 389.07},
        {300, 900, 40, 2920.0, 0.8000, 379.90, 401.05, 369.42, 268.17},
        {300, 900, 30, 1760.0, 0.8000, 228.98, 284.63, 253.00, 161.64},
        {300, 900, 20, 1330.0, 0.8000, 173.04, 237.36, 209.85, 122.14},
        {300, 900, 99, 2920.0, 0.8000, 379.90, 401.05, 369.42, 268.17},
    };
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            if (swapped && c.IB == 0) continue;
            SCOPED_TRACE(std::to_string(c.IB) + " x " + std::to_string(c.IH) + " alpha_s " + std::to_string(c.KZHU) +
                         (swapped ? " sides swapped" : ""));
            in = In{};
            in.IB = swapped ? c.IH : c.IB;
            in.IH = swapped ? c.IB : c.IH;
            in.KZHU = c.KZHU;
            in.IBH = 150;
            in.IA = 20;
            in.ISS = 300;
            in.FL = 500.0f;
            reopen();
            run502();
            EXPECT_NEAR(valueAfter(field(1026), "Um="), c.um, 0.051);
            EXPECT_NEAR(valueAfter(field(1025), ";η="), c.eta, 0.0006);
            EXPECT_NEAR(valueAfter(field(1028), "Flu="), c.flu502, 0.011);
            reopen();
            run503();
            EXPECT_NEAR(lastKilonewtons(field(1028)), c.flu503, 0.011) << field(1028);
            reopen();
            run504();
            EXPECT_NEAR(lastKilonewtons(field(1028)), c.flu504, 0.011) << field(1028);
            // 501 prints the same F_lu beside the load
            in.FL = 1000.0f;
            reopen();
            run501();
            EXPECT_NEAR(valueAfter(field(1025), "Flu="), c.flu502, 0.051) << field(1025);
            in.KDZ = 1;
            reopen();
            run502();
            EXPECT_NEAR(valueAfter(field(1028), "Flu="), c.seismic502, 0.011);
            reopen();
            run501();
            EXPECT_NEAR(valueAfter(field(1025), "Flu="), c.seismic502, 0.051) << field(1025);
        }
    }
}

// Both reports say where an edge or corner column is taken and print the
// perimeter they used; a load that is no column says it takes alpha_s 40.
// Column 400 x 400, slab 200, a 25 (h0 175), C30, F_l 350 kN:
//   edge: u_m = (400 + 175) + 2 (400 + 87.5) = 1550, F_lu = 0.7 x 1.43 x
//     1550 x 175 = 271.52 kN < 350 (the four-sided 2300 gave 402.9);
//   corner: u_m = (400 + 87.5) x 2 = 975, F_lu = 170.80 kN (gave 354.7);
// 1000 x 1000 under slab 150, a 20, F_l 550 kN, no column: u_m 4520, eta_2
//   = 0.5 + 40 x 130 / 18080 = 0.7876, F_lu = 1.001 x 0.7876 x 4520 x 130 =
//   463.26 kN < 550 (eta_1 alone gave 588.2).
TEST_F(Punching, EdgeCornerAndNoColumnInBothReports) {
    struct Case {
        int32_t IB, KZHU, IBH, IA;
        REAL FL;
        const char* briefNote;
        const char* briefPerimeter;
        const char* sheetPerimeter;
        const char* f1025;
    };
    const Case cases[] = {
        {400, 30, 200, 25, 350.0f,
         " 边柱: 未给柱至自由边的距离, 按柱边与自由边齐平, 临界截面取三边, 长边平行于自由边(6.5.1最不利周长)",
         " um0=(L+h0)+2×(B+h0/2)=(  400+  175)+2×(  400+  175/2)=   1550.mm",
         R"($u_{m0}=(h_t+h_0)+2(b_t+h_0/2)=(  400+  175)+2\times(  400+  175/2)=   1550.mm$\\[9pt])",
         "Fl=350.0＞Flu=271.5kN需要配钢筋."},
        {400, 20, 200, 25, 350.0f,
         " 角柱: 未给柱至自由边的距离, 按柱的两边与两条自由边齐平, 临界截面取两边(6.5.1最不利周长)",
         " um0=(B+h0/2)+(L+h0/2)=(  400+  175/2)+(  400+  175/2)=    975.mm",
         R"($u_{m0}=(b_t+h_0/2)+(h_t+h_0/2)=(  400+  175/2)+(  400+  175/2)=    975.mm$\\[9pt])",
         "Fl=350.0＞Flu=170.8kN需要配钢筋."},
        {1000, 99, 150, 20, 550.0f, " 非柱: 按局部荷载作用面积远离板边计算, η2取αs=40",
         " um0=2×(bt+ht)+4×h0=2×( 1000+ 1000)+4× 130.=   4520.mm",
         R"($u_{m0}=2(b_t+h_t)+4h_0=2\times( 1000+ 1000)+4\times 130.=   4520.mm$\\[9pt])",
         "Fl=550.0＞Flu=463.3kN需要配钢筋."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.KZHU);
        in = In{};
        in.IB = in.IH = c.IB;
        in.KZHU = c.KZHU;
        in.IBH = c.IBH;
        in.IA = c.IA;
        in.SPCM = 0.0f;
        in.FL = c.FL;
        reopen();
        run501();
        const auto brief = lines(8);
        EXPECT_EQ(brief[1], c.briefNote);
        EXPECT_EQ(brief[2], c.briefPerimeter);
        EXPECT_TRUE(hasLine(body(), c.sheetPerimeter));
        EXPECT_EQ(field(1025), c.f1025);
        for (const auto& l : brief) EXPECT_LE(l.size(), 120u) << l;
    }
    // The checks print their own perimeter line with the deduction.
    in = In{};
    in.KZHU = 30;
    in.IBH = 200;
    in.IA = 25;
    in.LNG = 50;
    reopen();
    run502();
    EXPECT_TRUE(hasLine(lines(8), " Um0=(L+h0)+2×(B+h0/2)=(  400+  175)+2×(  400+  175/2)=  1550.mm"));
    EXPECT_TRUE(hasLine(lines(8), " ho= 175.0; Um=  1550.; 考虑开洞后Um=  1500.mm; βs= 2.00"));
    EXPECT_TRUE(hasLine(body(), R"($u_m=(h+h_0)+2(b+h_0/2)-L=(  400+  175)+2\times(  400+  175/2)-    50=  1500.mm$\\[9pt])"));
}

// A circular column at a corner keeps the arc of its critical circle that the
// two edges leave: D 400, slab 200, a 30 (h0 170), opening 20: theta =
// arccos(400 / 570) = 0.7929, u_m0 = 285 (2 pi - 4 theta + (2 theta - pi/2))
// = 891.1 (the cut arcs overlap by 0.0150), u_m = 871.1; F_lu = (1.001 +
// 0.25) x 871.1 x 170 = 185.2 kN. Both sheets typeset.
TEST_F(Punching, CircularColumnAtACornerKeepsItsArc) {
    in.IB = 0;
    in.IH = 400;
    in.KZHU = 20;
    in.LNG = 20;
    run501();
    const auto brief = lines(8);
    EXPECT_EQ(brief[2], " θ=arccos(D/(D+h0))=arccos(  400/  570)=0.7929");
    EXPECT_EQ(brief[3], " um0=(D+h0)/2×[2π-4θ+max(0,2θ-π/2)]=  570/2×[2×3.1416-4×0.7929+max(0,2×0.7929-1.5708)]=    891.mm");
    EXPECT_EQ(field(1025), "Fl=600.0＞Flu=185.2kN需要配钢筋.");
    EXPECT_TRUE(hasLine(body(), R"($u_{m0}=\frac{D+h_0}{2}[2\pi-4\theta+\max(0,2\theta-\frac{\pi}{2})]=\frac{  570}{2}\times[2\times3.1416-4\times0.7929+\max(0,2\times0.7929-1.5708)]=    891.mm$\\[9pt])"));
    expectSheetTypesets("woj0501_circle_corner");
    in.KZHU = 30;
    reopen();
    run502();
    // at an edge: 285 (2 pi - 2 theta) = 1338.7, less 20
    EXPECT_TRUE(hasLine(body(), R"($u_m=\frac{D+h_0}{2}(2\pi-2\theta)-L=\frac{  570}{2}\times(2\times3.1416-2\times0.7929)-    20=  1319.mm$\\[9pt])"));
    expectSheetTypesets("woj0502_circle_edge");
}

// beta_s is the longer side over the shorter (GB50010-2010 6.5.1-2), in
// whichever field the longer stands: 900 (B) x 300 (L), slab 200, a 25,
// alpha_s 40, C30, F_l 480: beta_s 3, eta 0.8, u_m = 2 x 1200 + 700 = 3100,
// F_lu = 0.7 x 1.43 x 0.8 x 3100 x 175 = 434.43 kN < 480 (it took beta_s
// 300/900 raised to 2 and printed 543.0 "可不配钢筋").
TEST_F(Punching, RatioOfTheSidesInEitherOrder) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        in = In{};
        in.IB = swapped ? 300 : 900;
        in.IH = swapped ? 900 : 300;
        in.IA = 25;
        in.SPCM = 0.0f;
        in.FL = 480.0f;
        reopen();
        run501();
        EXPECT_EQ(field(1025), "Fl=480.0＞Flu=434.4kN需要配钢筋.");
        EXPECT_TRUE(hasLine(body(), swapped ? R"($\beta_s=h/b=  900/  300= 3.00)" : R"($\beta_s=b/h=  900/  300= 3.00)"));
        reopen();
        run502();
        EXPECT_TRUE(hasLine(body(), R"($\beta_s=\frac{  900}{  300}=3.000$\\[9pt])"));
        EXPECT_EQ(field(1025), "h0= 175.0mm;βh=1.000;βs=3.000;η=0.800");
    }
}

// GB50010-2010 6.5.3 has no beta_h: column 500 x 500, slab 900 (beta_h
// 0.9917, 6.5.1's), a 40, C45 (f_t 1.80), alpha_s 40, HRB400 stirrups
// (360), A_svu 25000: u_m = 2000 + 4 x 860 = 5440, eta 1; the limit
// 1.2 x 1.80 x 5440 x 860 = 10105.34 kN (with beta_h it was 10021.1) caps
// (0.5 x 1.80) x 4678400 + 0.8 x 360 x 25000 = 11410.56 kN. The seismic
// limit is 10105.34 / 0.85 = 11888.64 kN.
TEST_F(Punching, StirrupCheckOfAThickSlabLeavesBetaHOut) {
    in = In{500, 500, 40, 45, 1, 400, 400, 0, 40, 45, 900, 25000.0f, 0, 0.0f};
    run503();
    EXPECT_TRUE(hasLine(lines(8), " =(0.5×1.80+0.25×0.0)×1.000×  5440.× 860.+0.8×360.× 25000.0=     11410.6kN"));
    EXPECT_TRUE(hasLine(lines(8), " 截面尺寸限制Flu,max=1.2×Ft×η×Um×h0=10105.3kN"));
    EXPECT_EQ(field(1028), " Flu>Flu,max, 取Flu=Flu,max=10105.34kN");
    in.KDZ = 1;
    reopen();
    run503();
    EXPECT_TRUE(hasLine(lines(8), " 截面尺寸限制Flu,max=1.2×Ft×η×Um×h0/0.85=11888.6kN"));
    in.KDZ = 0;
    in.ISS = 400;
    reopen();
    run504();
    EXPECT_TRUE(hasLine(lines(8), " Flu,max=1.2×Ft×η×Um×h0=1.2×1.80×1.000×  5440.× 860.=10105.3kN"));
}

// ---- GB50010 6.5.3-2 and sigma_pc,m ------------------------------------------------

// 501's design of the reinforcement keeps the precompression in the
// concrete's share, (0.5 f_t + 0.25 sigma_pc,m) eta u_m h0 (GB50010-2010
// 6.5.3-2), as 503, 505 and 501's seismic path do. Interior column 500 x 500
// (alpha_s 40), slab 220, a 25, C35 (f_t 1.57), an opening
// deducting 300 mm, HRB400 stirrups and bars (360), 45 degrees, F_l 700 kN.
// By hand: h0 = 195, u_m = 2 (500 + 500 + 390) - 300 = 2480, beta_s 1 -> 2,
// eta1 = 1.0, eta2 = 0.5 + 40 x 195 / 9920 = 1.286, eta = 1.0,
// eta u_m h0 = 483600; F_lu = (0.7 x 1.57 + 0.25) x 483600 = 652.4 kN < 700,
// F_lu,max = 1.2 x 1.57 x 483600 = 911.1 kN.
//   sigma 1.0: (0.785 + 0.25) x 483600 = 500526 N; A_svu = 199474 / 288 =
//     692.6 (was 1112.4), A_sbu = 199474 / (288 x 0.70711) = 979.5 (was 1573.2);
//   sigma 0: the share is 0.5 f_t alone, 379626 N: 1112.4 and 1573.2;
//   seismic, sigma 1.0 (GB50010 11.9.4-2): (0.3 x 1.57 + 0.15) x 483600 =
//     300316 N, A_svu = (0.85 x 700000 - 300316) / 288 = 1023.2.
TEST_F(Punching, DesignKeepsThePrecompression) {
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
        in = In{500, 500, 25, 35, 1, 400, 400, c.KDZ, 40, 45, 220, 700.0f, 300, c.SPCM};
        reopen();
        run501();
        EXPECT_EQ(field(1028), c.field1028);
        EXPECT_TRUE(hasLine(lines(8), c.concreteLine));
    }
    in = In{500, 500, 25, 35, 1, 400, 400, 0, 40, 45, 220, 700.0f, 300, 1.0f};
    reopen();
    run501();
    const auto sheet = body();
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{  700000.-(0.5\times1.57+0.25\times 1.0)\times1.000\times    2480.\times 195.}{0.8\times360.}=   692.6mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{  700000.-(0.5\times1.57+0.25\times 1.0)\times1.000\times    2480.\times 195.}{0.8\times360.\times sin 45^\circ}=   979.5mm^2$\\[9pt])"));
}

// A larger load never passes where a smaller one failed, and never needs less
// steel; more precompression never needs more steel (GB50010 6.5.1, 6.5.3).
// The case above swept over F_l 300 to 1000 kN and
// sigma_pc,m 1.0 to 3.5.
TEST_F(Punching, DesignSweepsMoveOneWay) {
    in = In{500, 500, 25, 35, 1, 400, 400, 0, 40, 45, 220, 700.0f, 300, 1.0f};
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

// A sigma_pc,m the dialog warns of (any but 0 outside 1.0 to 3.5: GB50010
// 6.5.1 would have 1.0 to 3.5, and 0 is a slab without prestress) is
// computed with as entered, and both reports of 501 to 505 say so with the
// value used, in the digits it has (0.001 read "0.00", a value the note
// says is not 0); 1.0, 3.5 and 0 bring no note. 504 with 0.5: F_lu =
// (0.715 + 0.125) x 387600 + 0.8 x 270 x 500 x 0.70711 = 401.95 kN.
TEST_F(Punching, PrecompressionOutsideItsRangeIsStated) {
    struct Case {
        REAL spcm;
        const char* printed;   // as the note gives it, nullptr for no note
    };
    const Case cases[] = {{0.5f, "0.50"}, {0.001f, "0.001"}, {0.99f, "0.99"}, {1.0f, nullptr},
                          {3.5f, nullptr}, {3.6f, "3.60"},   {0.0f, nullptr}};
    for (int calc = 501; calc <= 505; ++calc) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(calc) + " sigma " + std::to_string(float(c.spcm)));
            const std::string value = c.printed ? c.printed : "";
            const std::string brief =
                " 注意: σpc,m=" + value + "N/mm^2不在1.0-3.5之间(σpc,m值可是0，或介于1.0-3.5之间), 按此值计算";
            const std::string sheet = R"(注意：$\sigma_{pc,m}=)" + value +
                                      R"(N/mm^2$不在$1.0\sim3.5N/mm^2$之间（规范6.5.1条宜控制在此范围内），按此值计算\\[9pt])";
            in = In{};
            in.ISS = 300;
            in.FL = 500.0f;
            in.SPCM = c.spcm;
            reopen();
            if (calc == 501) run501();
            else if (calc == 502) run502();
            else if (calc == 503) run503();
            else if (calc == 504) run504();
            else ZUNPUJ(in.IB, in.IH, in.IA, in.ICS, in.JSS, 1, 40, 5, in.IBH, in.FL, 0.0f, in.LNG, in.SPCM);
            EXPECT_EQ(precompressionOffRange(c.spcm), c.printed != nullptr);
            EXPECT_EQ(hasLine(lines(8), brief), c.printed != nullptr);
            EXPECT_EQ(hasLine(lines(9), sheet), c.printed != nullptr);
            if (calc == 504 && c.spcm == 0.5f) {
                EXPECT_EQ(field(1028), "Flu=401.95kN, Flu≤Flu,max");
            }
        }
    }
}

// ---- GB50010-2010 9.1.11: where punching reinforcement counts -------------------

// Stirrups or bent-up bars count only in a slab at least 150 mm thick
// (9.1.11-1). A 300 x 300 load that is no column, a = 20, C30, sigma_pc,m 0,
// stirrups of HPB300 (270) 400 mm2, bent-up bars of HRB400 (360) 400 mm2 at 45.
// By hand, IBH 120: h0 100, u_m = 4 x 300 + 4 x 100 = 1600, eta_2 = 0.5 + 40
// x 100 / 6400 = 1.125, eta 1.0, eta u_m h0 = 160000:
//   plain slab 0.7 x 1.43 x 160000 = 160.16 kN (the stirrups credited
//   0.5 x 1.43 x 160000 + 0.8 x 270 x 400 = 200.80 kN, +25 %);
// IBH 149: h0 129, u_m 1716, eta 1.0, eta u_m h0 = 221364:
//   plain 0.7 x 1.43 x 221364 = 221.59 kN;
// IBH 150: h0 130, u_m 1720, eta u_m h0 = 223600:
//   stirrups 0.5 x 1.43 x 223600 + 86400 = 246.27 kN;
//   bent-up bars 159874 + 0.8 x 360 x 400 x 0.70711 = 241.33 kN.
TEST_F(Punching, ReinforcementCountsFromASlabOf150) {
    struct Case { int32_t IBH; bool bars; const char* result; };
    const Case cases[] = {
        {120, false, "Flu=160.16kN(板厚<150mm箍筋不计入)"},
        {149, false, "Flu=221.59kN(板厚<150mm箍筋不计入)"},
        {150, false, "Flu=246.27kN, Flu≤Flu,max"},
        {120, true, "Flu=160.16kN(板厚<150mm弯起筋不计入)"},
        {149, true, "Flu=221.59kN(板厚<150mm弯起筋不计入)"},
        {150, true, "Flu=241.33kN, Flu≤Flu,max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        in = In{};
        in.IB = in.IH = 300;
        in.KZHU = 99;
        in.IA = 20;
        in.IBH = c.IBH;
        in.SPCM = 0.0f;
        in.JSS = 300;
        in.ISS = 400;
        in.FL = 400.0f;
        reopen();
        c.bars ? run504() : run503();
        EXPECT_EQ(field(1028), c.result);
        const auto brief = lines(8);
        const bool thin = c.IBH < 150;
        EXPECT_EQ(hasLine(brief, rec(" 板厚h=", Iw(4, c.IBH), "mm<150mm: 规范9.1.11条要求配置抗冲切箍筋或弯起钢筋的板厚不应小于150mm,")),
                  thin);
        EXPECT_EQ(hasLine(brief, c.bars ? " 弯起筋Asbu=   400.0mm^2不计入, 按无抗冲切钢筋的板计算"
                                        : " 箍筋Asvu=   400.0mm^2不计入, 按无抗冲切钢筋的板计算"),
                  thin);
        // The plain slab has no section limit of its own.
        EXPECT_EQ(hasLine(brief, " Flu≤Flu,max"), !thin);
        expectClosed();
    }
    // The sheet names the clause and the steel left out, and typesets.
    in = In{};
    in.IB = in.IH = 300;
    in.KZHU = 99;
    in.IA = 20;
    in.IBH = 120;
    in.SPCM = 0.0f;
    in.FL = 400.0f;
    reopen();
    run504();
    EXPECT_TRUE(hasLine(body(), R"(板厚$h= 120mm<150mm$，规范第9.1.11条要求配置抗冲切箍筋或弯起钢筋的板厚不应小于150mm，弯起筋$A_{sbu}=   400.0mm^2$不计入，按无抗冲切钢筋的板计算\\[9pt])"));
    EXPECT_TRUE(hasLine(body(), R"(\indent$=(0.7\times1.00\times1.43+0.25\times 0.0)\times1.000\times  1600.\times 100.=  160.2kN$\\[9pt])"));
    expectSheetTypesets("pnch504_thin_slab");
}

// The capacity never falls as the slab thickens, across 150 mm too, with
// the same stirrups (400 mm2 carry more than the 0.2 f_t eta u_m h0 the
// reinforced formula gives up).
TEST_F(Punching, ThickerSlabNeverCarriesLess) {
    for (bool bars : {false, true}) {
        double last = 0.0;
        for (int32_t h = 100; h <= 220; h += 1) {
            SCOPED_TRACE(std::to_string(h) + (bars ? " bent-up bars" : " stirrups"));
            in = In{};
            in.IB = in.IH = 300;
            in.KZHU = 99;
            in.IA = 20;
            in.IBH = h;
            in.SPCM = 0.0f;
            in.JSS = 300;
            in.FL = 400.0f;
            reopen();
            bars ? run504() : run503();
            const double flu = valueAfter(field(1028), "Flu=");
            ASSERT_FALSE(std::isnan(flu)) << field(1028);
            EXPECT_GE(flu, last);
            last = flu;
        }
    }
}

// 501 below 150 mm: a slab that needs reinforcement cannot have it, and the
// three result lines say so (F_l 190 > 160.13 kN: the edge column of 600 x
// 300 with an opening of 120, slab 120, a 20, sigma_pc,m 1.0: u_m = (600 +
// 100) + 2 x (300 + 50) - 120 = 1280, eta 1.0, F_lu = (1.001 + 0.25) x 128000
// = 160.13 kN; the design gave A_svu 230.8 and A_sbu 266.5 and
// "板厚满足配筋要求"). At 150 mm (h0 130, u_m 1340, F_lu 217.91 kN, limit
// 1.2 x 1.43 x 174200 = 298.93 kN) a load of 250 kN is designed as before.
TEST_F(Punching, DesignRefusesReinforcementInAThinSlab) {
    in = In{};
    in.IB = 600;
    in.IH = 300;
    in.KZHU = 30;
    in.IA = 20;
    in.LNG = 120;
    in.ISS = 400;
    in.JSS = 400;
    in.IBH = 120;
    in.FL = 190.0f;
    run501();
    EXPECT_EQ(field(1025), "Fl=190.0＞Flu=160.1kN不满足要求.");
    EXPECT_EQ(field(1026), "板厚h<150mm,规范9.1.11条不允许配置抗冲切钢筋,应加大板厚.");
    EXPECT_EQ(field(1028), " ");
    const auto brief = lines(8);
    EXPECT_EQ(brief[0], " b=  600mm; h=  300mm; 板厚h=  120mm; a= 20mm; C30; σpc,m= 1.0N/mm^2");
    EXPECT_TRUE(hasLine(brief, " Fl=       190.0 kN＞Flu不满足要求."));
    EXPECT_TRUE(hasLine(brief, " 板厚h= 120mm<150mm: 规范9.1.11条要求配置抗冲切箍筋或弯起钢筋的板厚不应小于150mm,"));
    for (const auto& l : brief) {
        EXPECT_EQ(l.find("Asvu"), std::string::npos) << l;
        EXPECT_EQ(l.find("板厚满足"), std::string::npos) << l;
    }
    EXPECT_TRUE(hasLine(body(), R"($F_l=   190.00kN> F_{lu}$,\ 不满足要求.\\[9pt])"));
    expectSheetTypesets("pnch501_thin_slab");
    expectClosed();

    in.IBH = 150;
    in.FL = 250.0f;
    reopen();
    run501();
    EXPECT_EQ(field(1025), "Fl=250.0＞Flu=217.9kN需要配钢筋.");
    EXPECT_NE(field(1028).find("Asvu="), std::string::npos) << field(1028);
}

// Bent-up bars of 501 and 504: a bend below 30 degrees is refused with the
// range (9.1.11-3); the stirrups of 501 are designed all the same.
TEST_F(Punching, BendBelowThirtyIsRefused) {
    in.LTHE = 20;
    run504();
    EXPECT_EQ(field(1025), "弯起钢筋的弯起角度20°不在30°~45°之间(规范9.1.11条), 不能计算弯起钢筋");
    EXPECT_EQ(field(1028), " ");
    EXPECT_TRUE(hasLine(lines(8), " 弯起钢筋的弯起角度20°不在30°~45°之间(规范9.1.11条), 不能计算弯起钢筋"));
    for (const auto& l : body()) EXPECT_EQ(l.find("F_{lu}"), std::string::npos) << l;
    expectClosed();

    reopen();
    run501();
    EXPECT_EQ(field(1028), "Asvu=1046.1mm^2(如仅配箍筋);弯起角度<30°,不计算Asbu");
    for (const auto& l : lines(8)) EXPECT_EQ(l.find("Asbu="), std::string::npos) << l;
    EXPECT_TRUE(hasLine(body(), R"(弯起钢筋的弯起角度20$^\circ$不在$30^\circ\sim45^\circ$之间（规范第9.1.11条），不能计算弯起钢筋\\[9pt])"));
    expectSheetTypesets("pnch501_bend_20");
}

// 501's design of bent-up bars at 60 degrees works 45 (A_sbu = 225966 /
// (0.8 x 360 x 0.70711) = 1109.6, where sin 60 gave 906.0); bars of HRB500
// are worked at 360 (Table 4.2.3's note), not 435.
// 504: interior 400 x 400, slab 200, a 25, C30, sigma_pc,m 0, 45 degrees,
// A_sbu 1000: h0 175, u_m 2300, eta 1, 0.5 x 1.43 x 402500 = 287.79 kN;
// + 0.8 x 360 x 1000 x 0.70711 = 203.65: F_lu 491.43 kN (435 gave 533.86).
TEST_F(Punching, BentBarsWorkedWithinTheClause) {
    in.LTHE = 60;
    run501();
    EXPECT_EQ(field(1028), "Asvu=1046.1mm^2(如仅配箍筋);Asbu=1109.6mm^2(仅配弯起筋)");
    EXPECT_TRUE(hasLine(lines(8), " 弯起角度60°>45°: 规范9.1.11条取30°~45°, 按45°计算"));
    EXPECT_TRUE(hasLine(lines(8), " α= 45; SINα= 0.707"));

    struct Case { int32_t ISS; const char* fy; const char* result; bool note; };
    const Case cases[] = {{400, "360.", "Flu=491.43kN, Flu≤Flu,max", false},
                          {500, "360.", "Flu=491.43kN, Flu≤Flu,max", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ISS);
        in = In{};
        in.IA = 25;
        in.SPCM = 0.0f;
        in.ISS = c.ISS;
        in.FL = 1000.0f;
        reopen();
        run504();
        EXPECT_EQ(field(1028), c.result);
        const auto brief = lines(8);
        EXPECT_NE(lineStarting(brief, " =(0.5×").find(std::string("+0.8×") + c.fy + "×"), std::string::npos);
        EXPECT_EQ(hasLine(brief, " 弯起筋Fy=435.MPa>360MPa: 表4.2.3注, 用于受冲切计算时取Fy=360.MPa"), c.note);
        EXPECT_EQ(hasLine(body(), R"(弯起筋$f_y=435.N/mm^2>360N/mm^2$：规范表4.2.3注，用于受冲切承载力计算时取$f_y=360.N/mm^2$\\[9pt])"),
                  c.note);
    }
    // Across the grades the strength rises to the cap and stays there.
    double last = 0.0, at400 = NAN;
    for (int32_t grade : {235, 300, 335, 400, 500, 600}) {
        SCOPED_TRACE(grade);
        in = In{};
        in.IA = 25;
        in.SPCM = 0.0f;
        in.ISS = grade;
        in.FL = 1000.0f;
        reopen();
        run504();
        const double flu = valueAfter(field(1028), "Flu=");
        EXPECT_GE(flu, last);
        last = flu;
        if (grade == 400) at400 = flu;
        if (grade > 400) { EXPECT_EQ(flu, at400); }
    }
    in = In{};
    in.ISS = 500;
    reopen();
    run501();
    EXPECT_TRUE(hasLine(lines(8), " Fyv=270.0; Fy=360.0; Asvu=  1046.1mm^2(如仅配箍筋)"));
    EXPECT_EQ(field(1028), "Asvu=1046.1mm^2(如仅配箍筋);Asbu=1109.6mm^2(仅配弯起筋)");
}

// Sweeps across the two limits of 9.1.11 as a checking engineer redoes
// them. 501 under a load the plain slab cannot carry: a thicker slab never
// turns a design into a failure, nor asks for more stirrups. 504: a steeper
// bend never credits more than 45 degrees does, and below 30 there is no
// capacity at all.
TEST_F(Punching, SweepsAcrossTheReinforcementLimits) {
    // 0: not met (too thin, or past the section limit), 1: designed, 2: no
    // reinforcement needed.
    int lastState = -1;
    double lastAsvu = 1e30;
    bool seen[3] = {false, false, false};
    for (int32_t h = 120; h <= 200; h += 2) {
        SCOPED_TRACE(h);
        in = In{};
        in.IA = 20;
        in.IBH = h;
        in.FL = 500.0f;
        reopen();
        run501();
        const std::string r = field(1028);
        const bool failed = field(1025).find("不满足") != std::string::npos ||
                            field(1026).find("不满足") != std::string::npos;
        const int state = failed ? 0 : r.find("Asvu=") != std::string::npos ? 1 : 2;
        if (h < 150) { EXPECT_NE(field(1026).find("9.1.11"), std::string::npos) << field(1026); }
        EXPECT_GE(state, lastState);
        lastState = state;
        seen[state] = true;
        if (state == 1) {
            const double asvu = valueAfter(r, "Asvu=");
            EXPECT_LE(asvu, lastAsvu);
            lastAsvu = asvu;
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    double at45 = NAN, last = 0.0;
    for (int32_t angle = 20; angle <= 90; angle += 1) {
        SCOPED_TRACE(angle);
        in = In{};
        in.ISS = 300;
        in.LTHE = angle;
        in.FL = 500.0f;
        reopen();
        run504();
        const double flu = valueAfter(field(1028), "Flu=");
        if (angle < 30) {
            EXPECT_TRUE(std::isnan(flu)) << field(1028);
            EXPECT_NE(field(1025).find("不在30°~45°之间"), std::string::npos);
            continue;
        }
        EXPECT_GE(flu, last);
        last = flu;
        if (angle == 45) at45 = flu;
        if (angle > 45) { EXPECT_EQ(flu, at45); }
    }
    EXPECT_NEAR(at45, 450.40, 0.005);
}

}  // namespace
}  // namespace woj::test
