// WOJ-104: crack width of a post-tensioned rectangular beam.
#include "prestressed/zun104.h"

#include "basis/materials.h"

#include <string>
#include <vector>

#include "tests/prestressed/pc_fixture.h"

namespace woj::test {
namespace {

class Zun104 : public PrestressedTest {
public:
    // b x h = 300 x 700, a_s = 45, a_p = 80, c_s = 30; C40, HRB400, strand
    // 1860 low relaxation, psi 0.65, a = 5 mm, dt = 20; Ap = 560, As = 942,
    // d_eq = 20, Ep = 195000; l0 = 9, l = 9.2 m; Mq = 400 kN.m.
    struct In {
        int32_t IB = 300, IH = 700, IA = 45;
        REAL AD = 80.0f;
        int32_t IAPB = 0, IC = 30, ICS = 40, ISS = 400, JSS = 1860, IT = 20, KSC = 1, NA = 5;
        REAL ARP = 560.0f, AS = 942.0f, SCC = 1.0f, DEQ = 20.0f, EP = 195000.0f, PSI = 0.65f, XL = 9.0f,
             XLENG = 9.2f, XMQ = 400.0f;
    } in;

protected:
    void run() {
        ZUN1507P(in.IB, in.IH, in.IA, in.AD, in.IAPB, in.IC, in.ICS, in.ISS, in.JSS, in.IT, in.KSC, in.NA, in.ARP,
                 in.AS, in.SCC, in.DEQ, in.EP, in.PSI, in.XL, in.XLENG, in.XMQ);
    }
};

bool startsWith(const std::vector<std::string>& ls, const std::string& prefix) {
    for (const auto& l : ls)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

// Worked independently from the formulas in single precision:
// alpha_Ep = 6, alpha_Es = 6.1538, Ac = 208498, A0 = 217654.9, a = 68.99,
// h0 = 631.01, y_d = 339.72, I0 = 9.2078e9; sigma_con = 1209,
// sigma_l1 = 105.98, sigma_l4 = 0.125 (0.65 - 0.5) 1209 = 22.67,
// sigma_lI = 168.65, N_pI = 582598, e_pn = 259.72, sigma_pc = 7.062,
// rho = 0.0069008, sigma_l5 = 108.77, sigma_l = 277.42, sigma_peII = 931.58.
// After all losses (GB50010 10.1.7) the bars hold sigma_l5 As in compression:
// N_pII = 931.58 x 560 - 108.77 x 942 = 521684.8 - 102461.3 = 419223.4;
// y_sn = 339.72 - 45 = 294.72; e_pnII = (521684.8 x 259.72 - 102461.3 x
// 294.72) / 419223.4 = (135491973 - 30197394) / 419223.4 = 251.17;
// sigma_pcII = 419223.4/208498 + 419223.4 x 251.17 x 259.72/9.2078e9
// = 2.0107 + 2.9700 = 4.981; N_p0 = (1209 - 277.42 + 6 x 4.981) x 560
// - 102461.3 = 538420 - 102461 = 435959; e = 400e6/435959 = 917.52,
// z = [0.87 - 0.12 (631.01/917.52)^2] 631.01 = 513.16, sigma_sq = (400e6 -
// 435959 x 513.16)/(1502 x 513.16) = 228.71, rho_te = 0.014305, psi = 1.1
// - 0.65 x 2.39/(0.014305 x 228.71) = 0.6252, w_max = 1.5 x 0.6252 x 228.71
// x (57 + 0.08 x 20/0.014305)/200000 = 0.1811.
// Without the sigma_l5 As term N_pII was 521685, sigma_pcII 6.324, N_p0
// 440472 (1.0 % high) and w_max 0.1779 (1.8 % low).
TEST_F(Zun104, HandChecked) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 300;h= 700;a= 45mm,弯矩Mq=   400.00kN·m",
        " C40;Fpy=1320.MPa;ψ=0.65;Ap= 560.00",
        " 1)截面几何特性计算",
        " ①预应力钢筋与混凝土弹性模量之比αEp=6.00; 钢筋与混凝土弹性模量之比αEs=6.15",
        " ②混凝土截面面积Ac",
        " Ac=B×H-Ap-A\"s= 300× 700- 560.00-  942.0=  208498.mm^2",
        " ③换算截面面积",
        " A0=Ac+αEp×Ap+αEs×As)=  208498.+6.00× 560.00+6.15×  942.0)=  217655.mm^2",
        " y0=  339.7; y\"0=  360.3mm",
        " 2)张拉控制应力计算",
        " σcon=ψFptk=0.65×1860.=1209.MPa",
        " 3)预应力损失值计算",
        " ①锚具变形损失",
        " σl1=(a/l)Es=(  5/     9200.)× 195000.= 105.98MPa",
        " ②温差损失",
        " σl3=2×△t=2× 20=  40.MPa",
        " ③钢筋应力松弛损失",
        " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1209./ 1860.-0.5)× 1209.=  22.67MPa",
        " ④第一批预应力损失σlI=σl1+σl3+σl4=105.98+ 40.00+ 22.67= 168.65MPa",
        " 扣除第一批预应力损失后：",
        " Np0I=(σcon-σlI)(Ap+A\"p)=(1209.- 168.6)× 560.00=     582598.N",
        " 配筋率ρ=(Ap+As)/A0=.00690",
        " σl5=[60+340σpc/(Fcu)]/(1+15ρ)=[60+340×   7.06/(40]/(1+15×0.00690)= 108.77MPa",
        " 4)使用阶段抗裂度验算",
        " NpII=σpeII×Ap-σl5×As=  931.6× 560.00-  108.8×  942.0=     419224.N",
        " epnII=  251.2mm; σpcII=NpII/An+NpII×epnII×epn/In=   4.98MPa",
        " Np0=(σcon-σl+αEp×σpcII)Ap-σl5×As=( 1209.0-  277.4+ 6.00×  4.98)× 560.00-  108.8×  942.0=     435959.N",
        " σcq=(Mq-Np0×z)/[(Ap+As)z]=(   400.00×10^6-     435959.×  513.2)/[(   560.00+  942.0)× 513.2]= 228.71MPa",
        " 5)使用阶段裂缝宽度计算",
        " ρte= 0.01430",
        " σs1k=   228.71MPa; ψ=   0.6252",
        " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es",
        " =1.5×   0.6252×    228.7×(1.9× 30+0.08×20.00/0.01430)/200000.=      0.1811mm",
        " Wmax≤0.2mm, 裂缝宽度满足要求。",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "Wmax=0.1811≤0.2mm, 裂缝宽度满足要求。");
    const auto tex = lines(9);
    EXPECT_TRUE(hasLine(tex, R"(\indent\heiti【输入信息】\songti\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\sigma_{con}=\psi f_{ptk}=0.65\times1860.=1209.MPa$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh}=\frac{ 560.00+  942.0}{0.5\times 300\times 700}=0.01430$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])"));
    for (const char* l : {
             R"($N_{pII}=\sigma_{peII}A_p-\sigma_{l5}A_s=  931.6\times 560.00-  108.8\times    942.0=     419224.N$\\[9pt])",
             R"($y_{sn}=y_d-a_s= 339.7- 45=   294.7mm$\\[9pt])",
             R"($e_{pnII}=\frac{\sigma_{peII}A_pe_{pn}-\sigma_{l5}A_sy_{sn}}{N_{pII}}=\frac{  931.6\times 560.00\times 259.7-  108.8\times    942.0\times 294.7}{     419224.}=  251.2mm$\\[9pt])",
             R"($N_{p0}=(\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcII})A_p-\sigma_{l5}A_s$\\[9pt])",
             // W0 = I0 / y_d = 9207762944 / 339.7 in mm^3 (it read N/mm^3)
             R"($W_0=\frac{I_0}{y_d}=\frac{ 9207762944.}{339.7}= 27103704.mm^3$\\[9pt])",
             // e = Mq / N_p0 = 400e6 / 435959 = 917.52, named by the moment it takes (it read M_k)
             R"($e=\frac{M_q}{N_{p0}}=\frac{ 400.00\times10^6}{     435959.}= 917.52mm$\\[9pt])",
         })
        EXPECT_TRUE(hasLine(tex, l)) << l;
    EXPECT_TRUE(hasLine(tex, R"($\sigma_{pcII}=\frac{N_{pII}}{A_n}+\frac{N_{pII}e_{pnII}}{I_n}e_{pn}=\frac{  419224.}{  208498.}+\frac{  419224.\times  251.2}{     9.21\times10^9}\times259.7=   4.98N/mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($w_{max}\leq 0.2mm$裂缝宽度满足要求。\\[5pt])"));
    EXPECT_EQ(tex.back(), R"(\end{document})");
}

// The relaxation loss by steel and class: which formula, and whether a line
// is written at all.
TEST_F(Zun104, RelaxationBySteel) {
    struct Case { int32_t JSS, KSC; float PSI; const char* line; };
    const Case cases[] = {
        {1860, 0, 0.65f, " σl4=0.4(σcon/Fptk-0.5)σcon=0.4×( 1209./ 1860.-0.5)× 1209.=  72.54MPa"},
        {1860, 1, 0.65f, " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1209./ 1860.-0.5)× 1209.=  22.67MPa"},
        {1860, 1, 0.70f, " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1302./ 1860.-0.5)× 1302.=  32.55MPa"},
        {1860, 1, 0.75f, " σl4=0.2(σcon/Fptk-0.575)σcon=0.2×( 1395./ 1860.-0.575)× 1395.=  48.83MPa"},
        {1230, 0, 0.65f, " σl4=0.03σcon=0.03× 800.=  23.98MPa"},
        {1270, 0, 0.65f, nullptr},
        {650, 1, 0.65f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        in.JSS = c.JSS;
        in.KSC = c.KSC;
        in.PSI = c.PSI;
        reopen();
        run();
        const auto out = lines(8);
        if (c.line) {
            EXPECT_EQ(out.at(17), c.line);
        } else {
            EXPECT_FALSE(startsWith(out, " σl4="));
            EXPECT_FALSE(startsWith(lines(9), R"($\sigma_{l4})"));
        }
        // Medium-strength wire has a design strength: the centroid of the
        // tension steel and every later value are numbers.
        EXPECT_FALSE(startsWith(out, " 提取预应力钢绞线强度设计值错"));
        EXPECT_EQ(status().find("NaN"), std::string::npos);
    }
}

// The shared table gives the medium-strength wires their strengths, so every
// calculation takes them from one place.
TEST(Zun104Strength, MediumStrengthWireHasItsDesignStrength) {
    EXPECT_FLOAT_EQ(GETFPY(800), 510.0f);
    EXPECT_FLOAT_EQ(GETFPY(970), 650.0f);
    EXPECT_FLOAT_EQ(GETFPY(1270), 810.0f);
}

// The cover enters the width clamped to 20..65 while the sheet shows it as
// entered.
TEST_F(Zun104, CoverClamped) {
    struct Case { int32_t IC; const char* used; const char* shown; };
    const Case cases[] = {{15, "×(1.9× 20+", "c_s=15mm$"}, {70, "×(1.9× 65+", "c_s=70mm$"}};
    for (const Case& c : cases) {
        in.IC = c.IC;
        reopen();
        run();
        const auto out = lines(8);
        EXPECT_NE(out.at(32).find(c.used), std::string::npos) << out.at(32);
        bool shown = false;
        for (const auto& l : lines(9)) shown = shown || l.find(c.shown) != std::string::npos;
        EXPECT_TRUE(shown) << c.shown;
    }
}

// Little steel: rho_te is shown as computed, then raised to 0.01.
TEST_F(Zun104, RhoTeRaised) {
    in.ARP = 280.0f;
    in.AS = 560.0f;
    run();
    const auto out = lines(8);
    EXPECT_TRUE(hasLine(out, " ρte= 0.00800"));
    EXPECT_TRUE(hasLine(out, " ρte＜0.01 取ρte= 0.01000"));
    EXPECT_TRUE(hasLine(lines(9),
                        R"($\rho_{te}=\frac{A_p+A_s}{0.5bh}=\frac{ 280.00+  560.0}{0.5\times 300\times 700}=0.00800$\\[9pt])"));
}

// A moment below the pre-compression: N_p0 = 435959 as worked above,
// e = 100e6/435959 = 229.380, z = [0.87 - 0.12 (631.007/229.380)^2] 631.007
// = -24.05. The steel stress on that lever arm came out -3058.47, psi was
// held at 1.0 and a negative width passed ("Wmax=-...≤0.2mm, 满足"). With no
// lever arm the steel is not in tension: the section does not crack
// (GB50010-2010 7.1.2) and no width is stated.
TEST_F(Zun104, PrecompressionAboveMoment) {
    in.XMQ = 100.0f;
    run();
    const auto out = lines(8);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), " z≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。");
    EXPECT_TRUE(hasLine(out, " z=[0.87-0.12(h0/e)^2]h0=    -24.1mm"));
    for (const std::string& l : out) EXPECT_EQ(l.find("Wmax"), std::string::npos) << l;
    const auto tex = lines(9);
    for (const std::string& l : tex) EXPECT_EQ(l.find("w_{max}"), std::string::npos) << l;
    EXPECT_EQ(tex.back(), R"(\end{document})");
    EXPECT_EQ(status(), "z≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度。");
}

// A large moment fails; no steel at all gives not-a-number, which fails too
// (the dialog refuses such inputs; the calculation still does not pass them).
// Mq = 500: e = 1146.90, z = 526.06, sigma_sq = (500e6 - 435959 x 526.06)
// /(1502 x 526.06) = 342.55, psi = 1.1 - 0.65 x 2.39/(0.014305 x 342.55)
// = 0.7830, w_max = 1.5 x 0.7830 x 342.55 x 168.85/200000 = 0.3396.
TEST_F(Zun104, FailingVerdicts) {
    in.XMQ = 500.0f;
    run();
    EXPECT_EQ(lines(8).back(), " Wmax>0.2mm, 裂缝宽度不要满足要求！");
    EXPECT_EQ(status(), "Wmax=0.3397>0.2mm, 裂缝宽度不要满足要求！");
    in.ARP = 0.0f;
    in.AS = 0.0f;
    reopen();
    run();
    EXPECT_EQ(lines(8).back(), " Wmax>0.2mm, 裂缝宽度不要满足要求！");
    EXPECT_EQ(status(), "Wmax=NaN>0.2mm, 裂缝宽度不要满足要求！");
}

// The width bound itself passes: d_eq = 23.1568394 gives w_max = 0.2 in
// single precision; the next representable d_eq gives one unit above it.
// (Before the bars' sigma_l5 As entered N_pII these were 23.7442627 and
// 23.7442646.)
TEST_F(Zun104, WidthAtTheBound) {
    struct Case { float DEQ; const char* verdict; };
    const Case cases[] = {{23.1568394f, " Wmax≤0.2mm, 裂缝宽度满足要求。"},
                          {23.1568413f, " Wmax>0.2mm, 裂缝宽度不要满足要求！"}};
    for (const Case& c : cases) {
        in.DEQ = c.DEQ;
        reopen();
        run();
        const auto out = lines(8);
        EXPECT_EQ(out.back(), c.verdict);
        EXPECT_NE(out.at(32).find("=      0.2000mm"), std::string::npos) << out.at(32);
    }
}

// A concrete stress above 0.5 f_cu is held there; a total loss under 100
// N/mm2 is raised to 100.
TEST_F(Zun104, ClampedStressAndLoss) {
    in.ARP = 5000.0f;
    in.IB = 200;
    in.IH = 300;
    in.ICS = 30;
    run();
    EXPECT_TRUE(hasLine(lines(9), R"($\sigma_{pc}>0.5f_{cu}$取$\sigma_{pc}=0.5f_{cu}$\\[9pt])"));
    in = In{};
    in.NA = 0;
    in.IT = 0;
    in.PSI = 0.4f;
    in.ARP = 50.0f;
    in.AS = 0.0f;
    in.JSS = 1230;
    reopen();
    run();
    EXPECT_TRUE(hasLine(lines(9), R"($\sigma_l<100.0N/mm^2$,\ 取$\sigma_l=100.0N/mm^2$\\[9pt])"));
}

// b = 200, h = 800: b h^3 is far beyond the integer range.
TEST_F(Zun104, DeepSectionInertia) {
    in.IB = 200;
    in.IH = 800;
    run();
    bool found = false;
    for (const auto& l : lines(9))
        found = found || (l.rfind("$+(", 0) == 0 && l.find("mm^4$") != std::string::npos &&
                          l.find("8") != std::string::npos && l.find("*") == std::string::npos);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace woj::test
