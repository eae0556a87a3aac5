// WOJ-101 to WOJ-104 as a checking engineer reads them: with only the sheet
// (or the brief report) and GB50010-2010, each line below is redone from the
// numbers it prints and the inputs the sheet lists, and must give the number
// it states. The cases are the calculations' hand-checked beams.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "prestressed/zun102.h"
#include "prestressed/zun103.h"
#include "prestressed/zun104.h"
#include "prestressed/zunpc4.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/support/library.h"

namespace woj::test {
namespace beam_sheets {

// The first record holding `marker` ("" when none).
std::string lineWith(const std::vector<std::string>& ls, const std::string& marker) {
    for (const auto& l : ls)
        if (l.find(marker) != std::string::npos) return l;
    return "";
}

std::size_t countWith(const std::vector<std::string>& ls, const std::string& marker) {
    return std::count_if(ls.begin(), ls.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; });
}

// The numbers of `line` after `marker`, as a reader takes them: a number
// written m\times10^{p} (or m×10^p) is its value, ".00741" is 0.00741, a unit
// (mm^2) is no number, and a minus is the operation it stands for (the
// magnitudes are read; each test puts the signs of its formula back).
std::vector<double> redoNumbers(std::string line, const std::string& marker) {
    const auto at = line.find(marker);
    if (at == std::string::npos) return {};
    line = line.substr(at + marker.size());
    static const std::regex scaled(R"(([0-9]+\.?[0-9]*)(\\times|\xA1\xC1)10\^\{?([0-9]+)\}?)");
    std::string plain;
    auto it = std::sregex_iterator(line.begin(), line.end(), scaled);
    std::size_t last = 0;
    for (; it != std::sregex_iterator(); ++it) {
        plain += line.substr(last, it->position() - last);
        char buf[64];
        std::snprintf(buf, sizeof buf, " %.3f ", std::stod((*it)[1]) * std::pow(10.0, std::stoi((*it)[3])));
        plain += buf;
        last = it->position() + it->length();
    }
    plain += line.substr(last);
    plain = std::regex_replace(plain, std::regex(R"(mm\^[234])"), "mm");
    plain = std::regex_replace(plain, std::regex(R"((^|[^0-9])\.([0-9]))"), "$010.$2");
    std::replace(plain.begin(), plain.end(), '-', ' ');
    return numbersAfter(plain);
}

// A value printed with `decimals` places, redone from rounded operands: the
// two agree to the printed digits and what the operands' own rounding moves.
void expectRedone(double redone, double printed, double tolerance, const std::string& line) {
    EXPECT_NEAR(redone, printed, tolerance) << line;
}

// ---- WOJ-101 -----------------------------------------------------------------

class Redo101 : public PrestressedTest {
public:
    // The hand-checked I beam of the calculation's unit test.
    struct In {
        int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40,
                ISS = 400, JSS = 1860, IT = 20, KSC = 1, NA = 5;
        REAL AD = 60.0f, ARP = 1400.0f, APB = 280.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
             EP = 195000.0f, HF = 150.0f, HFA = 120.0f, PSI = 0.75f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f,
             XMK = 650.0f, XMQ = 500.0f;
    } in;

protected:
    void run() {
        ZUN1504P(in.IB, in.IH, in.IA, in.IAB, in.IBF, in.IBB, in.AD, in.IAPB, in.IC, in.ICS, in.ISS, in.JSS, in.IT,
                 in.KSC, in.NA, in.ARP, in.APB, in.AS, in.ASB, in.SCC, in.DEQ, in.EP, in.HF, in.HFA, in.PSI, in.XL,
                 in.XLENG, in.XM, in.XMK, in.XMQ);
    }
};

// The input lines list what the formulas take: beta (the release strength
// ratio), the bars' grade with f_y, the tendons' kind with f_ptk and E_p. The
// sigma_con line takes that f_ptk, the one f'_cu = beta f_cu line that beta
// (it was printed twice), and the sigma_l5 line that f'_cu.
TEST_F(Redo101, InputsNameWhatTheFormulasTake) {
    run();
    const auto u9 = lines(9);
    const std::string concrete = lineWith(u9, R"(\beta=)");
    ASSERT_FALSE(concrete.empty());
    const double beta = redoNumbers(concrete, R"(\beta=)").at(0);
    EXPECT_DOUBLE_EQ(beta, 0.80);
    EXPECT_EQ(redoNumbers(concrete, "f_{yk}=").at(0), 400.0);
    EXPECT_EQ(redoNumbers(concrete, "f_y=f^’_y=").at(0), 360.0);
    const std::string tendons = lineWith(u9, "预应力筋：");
    EXPECT_NE(tendons.find("钢绞线1860级"), std::string::npos) << tendons;
    const double fptk = redoNumbers(tendons, "f_{ptk}=").at(0);
    EXPECT_EQ(fptk, 1860.0);
    EXPECT_EQ(redoNumbers(tendons, "E_p=").at(0), 195000.0);

    const std::string scon = lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)");
    const auto s = redoNumbers(scon, R"(\psi f_{ptk}=)");   // psi, f_ptk, sigma_con
    EXPECT_EQ(s.at(1), fptk) << scon;
    expectRedone(s.at(0) * s.at(1), s.at(2), 0.5, scon);

    EXPECT_EQ(countWith(u9, R"(f^’_{cu}=\beta f_{cu}=)"), 1u);
    const std::string release = lineWith(u9, R"(f^’_{cu}=\beta f_{cu}=)");
    const auto r = redoNumbers(release, R"(\beta f_{cu}=)");   // beta, f_cu, f'_cu
    EXPECT_EQ(r.at(0), beta);
    expectRedone(r.at(0) * r.at(1), r.at(2), 0.05, release);
    const std::string sl5 = lineWith(u9, R"($\sigma_{l5}=)");
    const auto l = redoNumbers(sl5, R"(=\frac{60+340\times)");   // sigma_pc, f'_cu, 1, 15, rho, sigma_l5
    EXPECT_EQ(l.at(1), r.at(2)) << sl5;
    expectRedone((60.0 + 340.0 * l.at(0) / l.at(1)) / (1.0 + 15.0 * l.at(4)), l.at(5), 0.15, sl5);
}

// Each kind of tendon the class list offers is named as what it is, with its
// f_ptk, and the threaded bar's f_pyk (it read "预应力钢绞线980" for a bar).
TEST_F(Redo101, TendonsNamedByTheirKind) {
    struct Case { int32_t JSS; float PSI; const char* named; };
    const Case cases[] = {
        {1860, 0.75f, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1470, 0.70f, R"(消除应力钢丝1470级,\ $f_{ptk}=1470N/mm^2$)"},
        {1080, 0.80f, R"(预应力螺纹钢筋1080级,\ $f_{ptk}=1080N/mm^2,\ f_{pyk}=930N/mm^2$)"},
        {650, 0.70f, R"(中强度预应力钢丝650级,\ $f_{ptk}=650N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.PSI = c.PSI;
        run();
        const auto u9 = lines(9);
        EXPECT_NE(lineWith(u9, "预应力筋：").find(c.named), std::string::npos) << lineWith(u9, "预应力筋：");
    }
}

// sigma_l4 (GB50010-2010 Table 10.2.1) printed with its formula for every
// steel and class (the wires and strands printed none), redone from its own
// numbers; the first-batch sum takes the value it gives.
TEST_F(Redo101, RelaxationLossRedoneFromItsLine) {
    struct Case { int32_t JSS, KSC; float PSI; double k, c; };   // c < 0: k sigma_con
    const Case cases[] = {
        {1860, 1, 0.75f, 0.2, 0.575}, {1860, 1, 0.65f, 0.125, 0.5}, {1860, 0, 0.65f, 0.4, 0.5},
        {1080, 0, 0.70f, 0.03, -1.0}, {650, 0, 0.70f, 0.08, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.KSC = c.KSC;
        in.PSI = c.PSI;
        run();
        const auto u9 = lines(9);
        const std::string line = lineWith(u9, R"($\sigma_{l4}=)");
        ASSERT_FALSE(line.empty());
        const auto n = redoNumbers(line, R"(\sigma_{con}=)");
        double value;
        if (c.c < 0.0) {   // k, sigma_con, sigma_l4: sigma_con printed whole
            EXPECT_EQ(n.at(0), c.k);
            value = n.at(2);
            expectRedone(c.k * n.at(1), value, c.k * 0.5 + 0.005, line);
        } else {           // k, sigma_con, f_ptk, c, sigma_con, sigma_l4
            EXPECT_EQ(n.at(0), c.k);
            EXPECT_EQ(n.at(3), c.c);
            value = n.at(5);
            expectRedone(c.k * (n.at(1) / n.at(2) - c.c) * n.at(4), value, 0.4, line);
        }
        const std::string batch = lineWith(u9, R"(④第一批预应力损失)");
        const auto b = redoNumbers(batch, R"(\sigma_{l4}=)");   // sigma_l1, sigma_l3, sigma_l4, sigma_lI
        EXPECT_EQ(b.at(2), value) << batch;
        expectRedone(b.at(0) + b.at(1) + b.at(2), b.at(3), 0.015, batch);
        EXPECT_NE(lineWith(lines(8), " σl4="), "");
    }
}

// The top layer's shrinkage loss takes rho' = (A'_p + A'_s)/A_0 under its
// own name in both reports (it printed rho' under the symbol rho).
TEST_F(Redo101, TopLayerShrinkageLossTakesRhoPrime) {
    in.ASB = 226.0f;
    in.IAPB = 40;
    in.APB = 280.0f;
    in.SCC = 1.0f;   // sigma'_pc in compression: its term is not 0
    in.AD = 100.0f;
    run();
    const auto u9 = lines(9);
    const std::string ratio = lineWith(u9, R"($\rho^’=(A^’_p+A^’_s)/A_0=()");
    const auto r = redoNumbers(ratio, "/A_0=(");   // A'_p, A'_s, A_0, rho'
    expectRedone((r.at(0) + r.at(1)) / r.at(2), r.at(3), 5e-6, ratio);
    const std::string loss = lineWith(u9, R"($\sigma^’_{l5}=)");
    EXPECT_NE(loss.find(R"(}{1+15\rho^’}=)"), std::string::npos) << loss;
    const auto l = redoNumbers(loss, R"(=\frac{60+340\times)");   // sigma'_pc, f'_cu, 1, 15, rho', loss
    EXPECT_EQ(l.at(4), r.at(3)) << loss;
    EXPECT_GT(l.at(0), 0.0);
    expectRedone((60.0 + 340.0 * l.at(0) / l.at(1)) / (1.0 + 15.0 * l.at(4)), l.at(5), 0.15, loss);
    const auto u8 = lines(8);
    const std::string brief = lineWith(u8, " σ\"l5=[60+340σ\"pc/F\"cu]/(1+15ρ\")=");
    ASSERT_FALSE(brief.empty());
    const auto rb = redoNumbers(lineWith(u8, " 配筋率ρ\"="), "A0=");
    EXPECT_EQ(redoNumbers(brief, "(1+15×").at(0), rb.at(0)) << brief;
    const std::string total = lineWith(u9, R"($\sigma"_l=\sigma_{lI}+)");
    EXPECT_NE(total.find(R"(+\sigma^’_{l5}=)"), std::string::npos) << total;
}

// The brief report's A_c and A_0 lines show every area their values take
// (they stopped at A'_p and did not add up).
TEST_F(Redo101, BriefAreasAddUp) {
    run();
    const auto u8 = lines(8);
    const std::string ac = lineWith(u8, " Ac=");
    const auto a = redoNumbers(ac, "A\"s=");   // b'f, h'f, b, hb, bf, hf, Ap, A'p, As, A's, Ac
    ASSERT_EQ(a.size(), 11u) << ac;
    expectRedone(a[0] * a[1] + a[2] * a[3] + a[4] * a[5] - a[6] - a[7] - a[8] - a[9], a[10], 1.0, ac);
    const std::string a0 = lineWith(u8, " A0=");
    const auto t = redoNumbers(a0, "A\"s)=");   // Ac, alpha, Ap, A'p, As, A's, A0
    ASSERT_EQ(t.size(), 7u) << a0;
    expectRedone(t[0] + t[1] * (t[2] + t[3] + t[4] + t[5]), t[6], 0.005 * (t[2] + t[3] + t[4] + t[5]) + 1.0, a0);
}

// A cracked member (M_k 1100): the width's verdict names the limit's
// environment class in both reports (0.2 mm is Table 3.4.5's for class 一
// only), and the width redoes from its substituted line with E_p.
TEST_F(Redo101, CrackWidthRedoneAndItsLimitNamed) {
    in.XMK = 1100.0f;
    run();
    const auto u8 = lines(8), u9 = lines(9);
    EXPECT_TRUE(hasLine(u8, " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。"));
    EXPECT_TRUE(hasLine(u9, R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])"));
    EXPECT_NE(lineWith(u9, R"($w_{max}=\alpha_{cr})").find(R"(\frac{\sigma_{sk}}{E_p})"), std::string::npos);
    const std::string w = lineWith(u9, R"(\indent$=1.5\times)");
    const auto n = redoNumbers(w, R"(\indent$=)");   // 1.5, psi, sigma_sk, E_p, 1.9, c_s, 0.08, d_eq, rho_te, w
    ASSERT_EQ(n.size(), 10u) << w;
    EXPECT_EQ(n[3], 195000.0);
    expectRedone(1.5 * n[1] * n[2] / n[3] * (1.9 * n[5] + 0.08 * n[7] / n[8]), n[9], 0.0005, w);
    EXPECT_NE(lineWith(u9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}})"), "");
}

// ---- WOJ-102 -----------------------------------------------------------------

class Redo102 : public PrestressedTest {
public:
    // The T beam of the hand-checked session: 200 x 800, top flange 600 x
    // 100, a_p 80, C40, gk 45, qk 30; l_0 8 m and a tendon 10 m long.
    struct In {
        int32_t IB = 200, IH = 800, IBF = 0, IBB = 600, IAP = 80, IEP = 300, ICS = 40, JSS = 1860, IHF = 0,
                IHFA = 100;
        REAL EP = 195000.0f, PSI = 0.75f, XL = 8.0f, XLENG = 10.0f, GK = 45.0f, QK = 30.0f;
    } in;

protected:
    void run() {
        ZUN1505P(in.IB, in.IH, in.IBF, in.IBB, in.IAP, in.IEP, in.ICS, in.JSS, in.EP, in.IHF, in.IHFA, in.PSI,
                 in.XL, in.XLENG, in.GK, in.QK);
    }
};

// The moments take the span l_0, not the tendon's length l, and say so: with
// l_0 8 and l 10, M = 103.5 x 8^2/8 = 828.0 (a checker taking the l the
// formula named got 1293.8).
TEST_F(Redo102, MomentsTakeTheSpan) {
    run();
    const auto u9 = lines(9);
    const std::string spans = lineWith(u9, "受弯构件计算长度$l_0=");
    const double l0 = redoNumbers(spans, "l_0=").at(0), l = redoNumbers(spans, "l=").at(0);
    EXPECT_EQ(l0, 8.0);
    EXPECT_EQ(l, 10.0);
    const std::string m = lineWith(u9, "梁跨中弯矩设计值$M=");
    EXPECT_NE(m.find(R"($M=\frac{1}{8}ql_0^2=)"), std::string::npos) << m;
    const auto a = redoNumbers(m, "ql_0^2=");   // 1, 8, q, l_0, 2, M
    EXPECT_EQ(a.at(3), l0);
    expectRedone(a.at(2) * a.at(3) * a.at(3) / 8.0, a.at(5), 0.01, m);
    const std::string mk = lineWith(u9, "荷载标准组合跨中弯矩$M_k=");
    EXPECT_NE(mk.find(R"((g_k+q_k)l_0^2=)"), std::string::npos) << mk;
    const auto k = redoNumbers(mk, "l_0^2=");   // 1, 8, g_k, q_k, l_0, 2, M_k
    EXPECT_EQ(k.at(4), l0);
    expectRedone((k.at(2) + k.at(3)) * k.at(4) * k.at(4) / 8.0, k.at(6), 0.01, mk);
}

// The second type of T beam: h_0 = h - a_p, xi_b and x <= xi_b h0 printed,
// and the area named A_p with f_py (it named A_s and f_y), each redone.
TEST_F(Redo102, SecondTypeRedoneFromItsLines) {
    run();
    const auto u9 = lines(9);
    const auto h0 = redoNumbers(lineWith(u9, "$h_0=h-a_p="), "a_p=");   // h, a_p, h0
    EXPECT_EQ(h0.at(0) - h0.at(1), h0.at(2));
    const std::string xib = lineWith(u9, R"($\xi_b=\frac{\beta_1\varepsilon_{cu}})");
    const auto x = redoNumbers(xib, "}=");   // beta1, 0.0033, 0.0033, f_py, E_p, xi_b
    const double fpy = redoNumbers(lineWith(u9, "预应力筋："), "f_{py}=").at(0);
    EXPECT_EQ(x.at(3), fpy);
    expectRedone(x.at(0) * 0.0033 / (0.0033 + x.at(3) / x.at(4)), x.at(5), 0.0005, xib);
    const std::string limit = lineWith(u9, R"($x\leq\xi_bh_0=)");
    const auto lim = redoNumbers(limit, "h_0=");   // xi_b, h0, xi_b h0
    EXPECT_EQ(lim.at(1), h0.at(2));
    expectRedone(lim.at(0) * lim.at(1), lim.at(2), 0.05 + 0.0005 * lim.at(1), limit);
    EXPECT_TRUE(hasLine(u9, R"($A_p=\frac{\alpha_1f_c[bx+(b^,_f-b)h^,_f]}{f_{py}}$\\[9pt])"));
    const std::string ap = lineWith(u9, R"(\indent$=\frac{1.00\times19.1\times[)");
    const auto a = redoNumbers(ap, R"(\indent$=\frac{)");   // alpha1, f_c, b, x, b'f, b, h'f, f_py, A_p
    EXPECT_EQ(a.at(7), fpy);
    expectRedone(a[0] * a[1] * (a[2] * a[3] + (a[4] - a[5]) * a[6]) / a[7], a[8], 0.1, ap);
    EXPECT_TRUE(hasLine(lines(8), " Ap=α1×Fc[b×x+(b\"f-b)h\"f]/Fpy=  943.3mm^2"));
}

// A_p,k of the crack chapter redone from its line, with A_c named as printed.
TEST_F(Redo102, CrackAreaRedoneFromItsLine) {
    run();
    const auto u9 = lines(9);
    const std::string line = lineWith(u9, "$A_{p,k}=");
    EXPECT_NE(line.find(R"((\frac{1}{A_c}+\frac{e_p}{W}))"), std::string::npos) << line;
    const auto n = redoNumbers(line, R"(\sigma_{pe}}=)");   // M_k, W, f_tk, 1, A_c, e_p, W, sigma_pe, A_p,k
    ASSERT_EQ(n.size(), 9u) << line;
    const double ftk = 2.39;   // C40, GB50010 表 4.1.3-2
    EXPECT_EQ(n[2], ftk);
    expectRedone((n[0] / n[1] - n[2]) / ((1.0 / n[4] + n[5] / n[6]) * n[7]), n[8], 1.0, line);
}

// The tendons are named as the kind chosen from the list, with its f_ptk
// (f_pyk too for a threaded bar), and the sigma_con line takes that f_ptk
// (every kind read "预应力钢绞线$f_{pyk}=" and the code, 1866 for a 1860
// strand).
TEST_F(Redo102, TendonsNamedByTheirKind) {
    struct Case { int32_t JSS; const char* named; };
    const Case cases[] = {
        {1470, R"(消除应力钢丝1470级,\ $f_{ptk}=1470N/mm^2$)"},
        {1860, R"(消除应力钢丝1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1577, R"(钢绞线1570级,\ $f_{ptk}=1570N/mm^2$)"},
        {1866, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1960, R"(钢绞线1960级,\ $f_{ptk}=1960N/mm^2$)"},
        {980, R"(预应力螺纹钢筋980级,\ $f_{ptk}=980N/mm^2,\ f_{pyk}=785N/mm^2$)"},
        {1230, R"(预应力螺纹钢筋1230级,\ $f_{ptk}=1230N/mm^2,\ f_{pyk}=1080N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.PSI = 0.6f;
        in.QK = 10.0f;   // a moment the tendons carry: the sheet goes on to sigma_con
        run();
        const auto u9 = lines(9);
        const std::string tendons = lineWith(u9, "预应力筋：");
        EXPECT_NE(tendons.find(c.named), std::string::npos) << tendons;
        const auto s = redoNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), R"(\psi f_{ptk}=)");
        EXPECT_EQ(s.at(1), redoNumbers(tendons, "f_{ptk}=").at(0));
    }
}

// ---- WOJ-103 -----------------------------------------------------------------

class Redo103 : public PrestressedTest {
public:
    // The hand-checked I beam of the calculation's unit test: l_0 12 m, the
    // tendon 12.4 m; a'_s 35 beside a'_p 650.
    struct In {
        int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAP = 100, IAPB = 650, IDG = 55,
                ICS = 40, ISS = 400, JSS = 1860, IT = 5, KD = 1, KSC = 2;
        REAL AP = 1400.0f, APB = 0.0f;
        int32_t JZS = 2;
        REAL AS = 600.0f, ASB = 300.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f;
        int32_t IHF = 150, IHFA = 120;
        REAL PSI = 0.75f, RC = 20.0f, THE = 0.25f, XL = 12.0f, XLENG = 12.4f, GK = 15.0f, QK = 10.0f;
    } in;

protected:
    void run() {
        ZUN1506P(in.IB, in.IH, in.IA, in.IAB, in.IBF, in.IBB, in.IAP, in.IAPB, in.IDG, in.ICS, in.ISS, in.JSS,
                 in.IT, in.KD, in.KSC, in.AP, in.APB, in.JZS, in.AS, in.ASB, in.CK, in.CMU, in.EP, in.IHF,
                 in.IHFA, in.PSI, in.RC, in.THE, in.XL, in.XLENG, in.GK, in.QK);
    }
};

// M and M_k take l_0 and say so (the formula named l, which the input line
// gives as the tendon's 12.4 m: 663.1 for the 621.0 printed).
TEST_F(Redo103, MomentsTakeTheSpan) {
    run();
    const auto u9 = lines(9);
    const double l0 = redoNumbers(lineWith(u9, "受弯构件计算长度$l_0="), "l_0=").at(0);
    EXPECT_EQ(l0, 12.0);
    const std::string m = lineWith(u9, "梁跨中弯矩设计值$M=");
    const auto a = redoNumbers(m, R"($M=\frac{1}{8}ql_0^2=)");   // 1, 8, q, l_0, 2, M
    ASSERT_EQ(a.size(), 6u) << m;
    EXPECT_EQ(a[3], l0);
    expectRedone(a[2] * a[3] * a[3] / 8.0, a[5], 0.05, m);
    const std::string mk = lineWith(u9, "荷载标准组合跨中弯矩$M_k=");
    const auto k = redoNumbers(mk, R"((g_k+q_k)l_0^2=)");   // 1, 8, g_k, q_k, l_0, 2, M_k
    ASSERT_EQ(k.size(), 7u) << mk;
    expectRedone((k[2] + k[3]) * k[4] * k[4] / 8.0, k[6], 0.05, mk);
}

// The capacity's a' is that of A'_s: the value printed is the input line's
// a'_s, under its own name (it read a'=a'_p=35 where a'_p is 650), and the
// 2a' test takes it; h_0 = h - a is printed.
TEST_F(Redo103, CompressionSteelDistanceIsTheBars) {
    run();
    const auto u9 = lines(9);
    const std::string given = lineWith(u9, R"(非预应力筋到截面近边的距离$a_s=)");
    const double asp = redoNumbers(given, R"(a^’_s=)").at(0);
    EXPECT_EQ(asp, 35.0);
    EXPECT_EQ(redoNumbers(lineWith(u9, "预应力筋到截面近边的距离$a_p="), R"(a^’_p=)").at(0), 650.0);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"($a^’=a^’_s=)"), R"(a^’_s=)").at(0), asp);
    EXPECT_EQ(redoNumbers(lineWith(u9, R"(x\geq 2a^’_s=2\times)"), R"(2\times)").at(0), asp);
    EXPECT_TRUE(hasLine(lines(8), " a\"=a\"s= 35mm"));
    const auto h0 = redoNumbers(lineWith(u9, R"(h_0=h-a=)"), "h_0=h-a=");   // h, a, h0
    expectRedone(h0.at(0) - h0.at(1), h0.at(2), 0.051, "h_0");
}

// The losses' lines redone: x = l/2 stated, kappa x + mu theta to four
// places (0.07 left sigma_l2 = 100.16 unredoable), sigma_l4 with its formula.
TEST_F(Redo103, LossLinesRedone) {
    run();
    const auto u9 = lines(9);
    const double l = redoNumbers(lineWith(u9, "筋的张拉投影长度$l="), "投影长度$l=").at(0);
    const std::string xl = lineWith(u9, "$x=l/2=");
    const auto x = redoNumbers(xl, "$x=l/2=");   // l, 2, x
    EXPECT_EQ(x.at(0), l);
    expectRedone(x.at(0) / 2.0, x.at(2), 0.005, xl);
    const std::string e = lineWith(u9, R"($\kappa x+\mu \theta=)");
    const auto k = redoNumbers(e, R"(\mu \theta=)");   // kappa, x, mu, theta, sum
    expectRedone(k[0] * k[1] + k[2] * k[3], k[4], 0.00006, e);
    const std::string f = lineWith(u9, R"($\sigma_{l2}=\sigma_{con}(\kappa x+\mu \theta)=)");
    const auto s2 = redoNumbers(f, R"(\mu \theta)=)");   // sigma_con, kappa, x, mu, theta, sigma_l2
    expectRedone(s2[0] * (s2[1] * s2[2] + s2[3] * s2[4]), s2[5], 0.01, f);
    const std::string l4 = lineWith(u9, R"($\sigma_{l4}=)");
    const auto r = redoNumbers(l4, R"(\sigma_{con}=)");   // 0.2, sigma_con, f_ptk, 0.575, sigma_con, sigma_l4
    expectRedone(r[0] * (r[1] / r[2] - r[3]) * r[4], r[5], 0.01, l4);
    const std::string second = lineWith(u9, R"(第二批预应力损失$\sigma_{lII})");
    EXPECT_EQ(redoNumbers(second, R"(\sigma_{l5}=)").at(0), r[5]);
}

// The concrete stresses redone from their lines: I_n and I_0 to five
// digits (17.31e9 and 18.20e9 left sigma_pcI 3e-4 off what the line gives).
TEST_F(Redo103, StressesRedoneFromTheirLines) {
    run();
    const auto u9 = lines(9);
    const auto it = std::find_if(u9.begin(), u9.end(), [](const std::string& l) {
        return l.starts_with(R"($\sigma_{pcI}(y_{pn})=)");
    });
    ASSERT_NE(it, u9.end());
    const std::string sI = *(it + 1);
    const auto a = redoNumbers(sI, "$=");   // N_pI, A_n, N_pI, e_pnI, I_n, e_pnI, sigma_pcI
    ASSERT_EQ(a.size(), 7u) << sI;
    expectRedone(a[0] / a[1] + a[2] * a[3] / a[4] * a[5], a[6], 0.01, sI);
    const std::string sII = lineWith(u9, R"($\sigma_{pcII}=\frac{N_{p}}{A_n})");
    const auto b = redoNumbers(sII, R"(y_n=)");   // N_p, A_n, N_p, e_pn, I_n, y_n, sigma_pcII
    ASSERT_EQ(b.size(), 7u) << sII;
    expectRedone(b[0] / b[1] + b[2] * b[3] / b[4] * b[5], b[6], 0.01, sII);
    const std::string ck = lineWith(u9, R"($\sigma_{ck}=\frac{M_ky_0}{I_0}=)");
    const auto c = redoNumbers(ck, R"(\frac{M_ky_0}{I_0}=)");   // M_k x 1e6, y_0, I_0, sigma_ck
    ASSERT_EQ(c.size(), 4u) << ck;
    expectRedone(c[0] * c[1] / c[2], c[3], 0.01, ck);
    EXPECT_TRUE(hasLine(u9, R"($\sigma_{ck}-\sigma_{pcII}\leq f_{tk}= 2.39MPa,$满足要求\\[9pt])"));
}

// The brief report's A_c names what its value takes out: the bars and the
// ducts (it named A_p and A'_p and left 4752 mm2 of ducts unsaid).
TEST_F(Redo103, BriefAreaAddsUp) {
    run();
    const std::string ac = lineWith(lines(8), " Ac=");
    const auto a = redoNumbers(ac, "n×πD^2/4=");   // b'f, h'f, b, hb, bf, hf, As, A's, n, D, 2, 4, Ac
    ASSERT_EQ(a.size(), 13u) << ac;
    expectRedone(a[0] * a[1] + a[2] * a[3] + a[4] * a[5] - a[6] - a[7] - a[8] * 3.1416 * a[9] * a[9] / 4.0, a[12],
                 1.0, ac);
}

// The tendons named by the kind chosen, as 102 (every kind read
// "预应力钢绞线$f_{pyk}=" and the code).
TEST_F(Redo103, TendonsNamedByTheirKind) {
    struct Case { int32_t JSS; const char* named; };
    const Case cases[] = {
        {1860, R"(消除应力钢丝1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1866, R"(钢绞线1860级,\ $f_{ptk}=1860N/mm^2$)"},
        {1080, R"(预应力螺纹钢筋1080级,\ $f_{ptk}=1080N/mm^2,\ f_{pyk}=930N/mm^2$)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JSS);
        reopen();
        in.JSS = c.JSS;
        in.PSI = 0.7f;
        run();
        const auto u9 = lines(9);
        const std::string tendons = lineWith(u9, "预应力筋：");
        EXPECT_NE(tendons.find(c.named), std::string::npos) << tendons;
        const auto s = redoNumbers(lineWith(u9, R"($\sigma_{con}=\psi f_{ptk}=)"), R"(\psi f_{ptk}=)");
        EXPECT_EQ(s.at(1), redoNumbers(tendons, "f_{ptk}=").at(0));
    }
}

// ---- WOJ-104 -----------------------------------------------------------------

class Redo104 : public PrestressedTest {
public:
    // The hand-checked beam of the calculation's unit test, its tendons at
    // a_p 80.5 mm: the sheet's y_p takes a_p as entered.
    struct In {
        int32_t IB = 300, IH = 700, IA = 45;
        REAL AD = 80.5f;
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

// One y_p = y_d - a_p, with a_p as the input line gives it (a second one
// took a_p cut to 80 mm), and sigma_pcI redone with it and I_0 to five
// digits; f'_cu is said to be the grade's.
TEST_F(Redo104, TendonEccentricityOnceAsEntered) {
    run();
    const auto u9 = lines(9);
    EXPECT_EQ(countWith(u9, "$y_p="), 1u);
    const double ap = redoNumbers(lineWith(u9, "纵筋到截面近边的距离$a_p="), "a_p=").at(0);
    EXPECT_EQ(ap, 80.5);
    const std::string ypl = lineWith(u9, "$y_p=y_d-a_p=");
    const auto y = redoNumbers(ypl, "a_p=");   // y_d, a_p, y_p
    EXPECT_EQ(y.at(1), ap);
    expectRedone(y[0] - y[1], y[2], 0.051, ypl);
    const std::string s = lineWith(u9, R"($\sigma_{pcI}=)");
    const auto n = redoNumbers(s, R"(y_p=)");   // N_pI, A_c, N_pI, y_p, I_0, y_p, sigma_pcI
    ASSERT_EQ(n.size(), 7u) << s;
    EXPECT_EQ(n[3], y[2]);
    expectRedone(n[0] / n[1] + n[2] * n[3] / n[4] * n[5], n[6], 0.01, s);
    EXPECT_NE(lineWith(u9, R"(张拉时混凝土立方体抗压强度$f^’_{cu}$取强度等级值$f_{cu,k}=40N/mm^2$)"), "");
    EXPECT_NE(lineWith(u9, R"($\sigma_{l5}=\frac{60+340\sigma_{pcI}/f^’_{cu}}{1+15\rho})"), "");
}

// h_0 = h - a printed where z first takes it; the width redone from its line
// and its verdict naming the limit's environment class in both reports.
TEST_F(Redo104, CrackWidthRedoneAndItsLimitNamed) {
    run();
    const auto u8 = lines(8), u9 = lines(9);
    const std::string al = lineWith(u9, R"(h_0=h-a=)");
    const auto h = redoNumbers(al, "h_0=h-a=");   // h, a, h0
    expectRedone(h[0] - h[1], h[2], 0.051, al);
    const std::string z = lineWith(u9, "$z=[0.87");
    EXPECT_EQ(redoNumbers(z, R"(\times(\frac{)").at(0), h[2]) << z;
    const std::string w = lineWith(u9, R"(\indent$=1.5\times)");
    const auto n = redoNumbers(w, R"(\indent$=)");   // 1.5, psi, sigma_sk, E_s, 1.9, c, 0.08, d_eq, rho_te, w
    ASSERT_EQ(n.size(), 10u) << w;
    expectRedone(1.5 * n[1] * n[2] / n[3] * (1.9 * n[5] + 0.08 * n[7] / n[8]), n[9], 0.0005, w);
    EXPECT_EQ(u8.back(), " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。");
    EXPECT_EQ(u9[u9.size() - 2], R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])");
}

}  // namespace beam_sheets
}  // namespace woj::test
