// 807: deflection of flexural members, on both report units with dialog 114
// current.
#include <string>
#include <vector>

#include "serviceability/zundefle.h"
#include "runtime/text.h"
#include "tests/serviceability/crack_redo.h"
#include "tests/support/library.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

struct DflInputs {
    int32_t IB = 250, IH = 500, IA = 40, ICS = 30;
    REAL AS = 1256.0f, ASBAR = 0.0f, BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, ES = 200000.0f;
    int32_t LH0 = 6000;
    REAL XM2 = 120.0f;
};

class Zundefle : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        WDialogLoad(114);
    }
    void run(const DflInputs& v) {
        ZUNDEFLE(v.IB, v.IH, v.IA, v.ICS, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.ES, v.LH0, v.XM2);
    }
    static std::string status() {
        std::string s;
        WDialogGetString(1025, s);
        return trimRight(s);
    }
    static bool startsWith(const std::vector<std::string>& ls, const std::string& head) {
        for (const auto& l : ls)
            if (l.rfind(head, 0) == 0) return true;
        return false;
    }
};

// Worked independently in single precision: rho = 0.010922, rho_te = 0.020096,
// sigma_sq = 238.734, psi = 0.82768, denominator 1.58870, B_s = 3.34575e13,
// theta = 2, B = 16.729e12, f_max = 26.90 mm = l0/223.1.
TEST_F(Zundefle, RectangleHandChecked) {
    run(DflInputs{});
    const auto brief = lines(8);
    const auto sheet = lines(9);
    EXPECT_EQ(brief[0], " b= 250; h=  500; bf=   0.; hf=  0.0; b\"f=   0.; h\"f=  0.0mm");
    EXPECT_EQ(brief[2], " Ftk= 2.01MPa; Ec=  30000.; Es= 200000.MPa");
    EXPECT_EQ(brief[3], " 纵筋配筋率ρ= 0.01092; ρ\"= 0.00000; ρte= 0.02010");
    EXPECT_TRUE(hasLine(brief, " 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0"));
    EXPECT_TRUE(hasLine(brief, " 短期刚度分母=     1.5887"));
    EXPECT_TRUE(hasLine(brief, " ρ\"/ρ= 0.000 θ=2.000"));
    EXPECT_TRUE(hasLine(brief, " 长期刚度B=(短期刚度/θ)=      16.729×10^12N·mm^2"));
    const std::vector<std::string> tail = {
        " 简支梁跨中挠度Fmax=5Mq×Lo×Lo/(48B)=  26.90mm; Fmax=Lo/    223.1",
        " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,l0<7m时取l0/200",
        " Fmax=  26.90mm≤l0/200=  30.00mm,满足变形要求",
    };
    EXPECT_EQ(std::vector<std::string>(brief.end() - 3, brief.end()), tail);
    EXPECT_EQ(status(), "简支梁跨中挠度Fmax=26.90mm≤l0/200=30.00mm,满足");
    EXPECT_TRUE(hasLine(sheet, R"(挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件，$l_0<7m$时取$l_0/200$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($f_{max}=  26.90mm\leq l_0/200=  6000/200=  30.00mm$满足变形要求\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(矩形截面$\gamma"_f=0$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// GB50010 7.2.5: theta = 2.0 - 0.4 rho'/rho up to rho' = rho, and 1.6 beyond
// (the old straight line gave 1.2 at rho' = 2 rho).
TEST_F(Zundefle, ThetaFollowsTheCompressionBarsUpToRho) {
    const std::vector<std::pair<REAL, std::string>> cases = {
        {0.0f, " ρ\"/ρ= 0.000 θ=2.000"}, {1256.0f, " ρ\"/ρ= 1.000 θ=1.600"}, {2512.0f, " ρ\"/ρ= 2.000>1, θ=1.600"}};
    for (const auto& [asbar, line] : cases) {
        SCOPED_TRACE(line);
        reopen();
        DflInputs v;
        v.ASBAR = asbar;
        run(v);
        EXPECT_TRUE(hasLine(lines(8), line));
    }
}

// rho' = 1.5 rho (A's = 1884): theta = 1.6, not 2.0 - 0.4 x 1.5 = 1.4; with
// B_s = 3.34575e13 (rho' does not enter it for a rectangle) B = B_s / 1.6 =
// 20.911e12 and f_max = 5 x 120e6 x 6000^2 / (48 x 20.911e12) = 21.52 mm =
// l0/278.8 (theta 1.4 gave 18.83 mm, 12.5 % small).
TEST_F(Zundefle, CompressionBarsAboveTheTensionBarsKeepThetaAtOnePointSix) {
    DflInputs v;
    v.ASBAR = 1884.0f;
    run(v);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " ρ\"/ρ= 1.500>1, θ=1.600"));
    EXPECT_TRUE(hasLine(brief, " 长期刚度B=(短期刚度/θ)=      20.911×10^12N·mm^2"));
    EXPECT_TRUE(hasLine(brief, " 简支梁跨中挠度Fmax=5Mq×Lo×Lo/(48B)=  21.52mm; Fmax=Lo/    278.8"));
    EXPECT_TRUE(hasLine(lines(9), R"($\rho"=0.0164>\rho=0.0109,\ \theta=1.6$\\[9pt])"));
}

// GB50010-2010 Table 3.4.3, roof, floor and stair members: l0/200 below
// 7 m, l0/250 from 7 to 9 m, l0/300 beyond, stated with the verdict (the
// deflection had been given with neither). Each case redone from the
// sheet: the band from the span of its input line, the limit from that
// span, the verdict from the f_max its formula line gives. The worked beam
// (f_max 26.90 mm at 6 m) and the same beam over 6.99, 7.0, 9.0 and 9.01 m
// and under more moment; more moment never passes where less failed.
TEST_F(Zundefle, DeflectionLimitOfTable343) {
    struct Case { int32_t l0; float m; };
    // At 98 kN.m f_max is about 30 mm over 7 m: within l0/200 = 34.95 at
    // 6.99 m, past l0/250 = 28.00 at 7.0 m (the band turns the verdict).
    std::vector<Case> cases = {{6000, 120.0f}, {6990, 98.0f}, {7000, 98.0f}, {9000, 50.0f}, {9010, 50.0f}};
    for (int k = 0; k <= 12; ++k) cases.push_back({6000, 100.0f + 5.0f * k});
    bool failedBefore = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l0 << " " << c.m);
        reopen();
        DflInputs v;
        v.LH0 = c.l0;
        v.XM2 = c.m;
        run(v);
        const auto sheet = lines(9);
        const double l0 = numbersAfter(lineStarting(sheet, "$a_s="), "l_0=")[0];
        const int divisor = l0 < 7000.0 ? 200 : l0 <= 9000.0 ? 250 : 300;
        const std::string band = lineStarting(sheet, "挠度限值按GB50010-2010表3.4.3");
        EXPECT_NE(band.find(R"(时取$l_0/)" + std::to_string(divisor) + "$"), std::string::npos) << band;
        const std::vector<double> f = numbersAfter(lineStarting(sheet, R"($f_{max}=\frac)"), "48B}=");
        const double fmax = f[f.size() - 3];   // ..., f_max, 0 of l_0, l0/f_max
        const std::string verdict = lineStarting(sheet, R"($f_{max}=  )");
        const std::vector<double> w = numbersAfter(verdict, "$f_{max}=");
        ASSERT_GE(w.size(), 3u) << verdict;   // f_max first, the limit last
        EXPECT_NEAR(w[0], fmax, 0.005);
        const double limit = l0 / divisor;
        EXPECT_NEAR(w.back(), limit, 0.005);
        const bool met = fmax <= w.back();
        EXPECT_EQ(verdict.find("不满足变形要求") == std::string::npos, met) << verdict;
        EXPECT_NE(verdict.find("满足变形要求"), std::string::npos);
        if (c.l0 == 6990 || c.l0 == 7000) {
            EXPECT_EQ(met, c.l0 == 6990);
        }
        if (c.l0 == 6000) {
            EXPECT_FALSE(failedBefore && met);
            failedBefore = failedBefore || !met;
        }
    }
    EXPECT_TRUE(failedBefore);   // the moment sweep reaches the failing side
}

TEST_F(Zundefle, SectionBranches) {
    struct Case {
        const char* name;
        DflInputs v;
        int unit;
        std::string head;
        bool present;
    };
    DflInputs invT, thin, tee, teeAt, lowRho;
    invT.BF = 600.0f;
    invT.HF = 120.0f;
    thin = invT;
    thin.HF = 10.0f;
    tee.BFA = 600.0f;
    tee.HFA = 115.0f;   // h'f/h0 = 0.25
    teeAt.BFA = 600.0f;
    teeAt.HFA = 92.0f;  // exactly 0.2
    lowRho.AS = 500.0f; // rho_te = 0.008
    const std::vector<Case> cases = {
        {"inverted T: rho_te with the flange", invT, 9, R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=)", true},
        {"inverted T: theta raised", invT, 8, " 倒T形梁,θ增加20%, θ=    2.400", true},
        {"inverted T: flange factor line", invT, 8, " 有受压翼缘截面γ\"f=", true},
        {"h_f = 10: no raise", thin, 8, " 倒T形梁", false},
        {"T: h'f clamp note", tee, 9, R"($h"_f/h_0>0.2$,\ 取$h"_f=0.2h_0$\\[9pt])", true},
        {"T: factor", tee, 8, " 有受压翼缘截面γ\"f=  0.280", true},
        {"T at 0.2: first formula", teeAt, 9, R"($\gamma"_f=\frac{h"_f(b"_f-b)}{bh_0}=)", true},
        {"T at 0.2: no clamp", teeAt, 9, R"($h"_f/h_0>0.2$)", false},
        {"rho_te clamp in the brief", lowRho, 8, " ρte<0.01, 取ρte=0.01", true},
        {"rho_te clamp in the sheet", lowRho, 9, R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        run(c.v);
        EXPECT_EQ(startsWith(lines(c.unit), c.head), c.present);
    }
}

// The brief report printed the raw psi only; it now states the value the
// stiffness uses after it, as the sheet does. psi passes 1.0 within the
// bars' elastic range only on much steel: A_s 3000 under 500 kN.m, rho_te
// = 3000/62500 = 0.048, sigma = 500e6/(0.87 x 460 x 3000) = 416.5, psi =
// 1.1 - 0.65 x 2.01/(0.048 x 416.5) = 1.0347.
TEST_F(Zundefle, PsiClampsWriteBothReports) {
    DflInputs low, high;
    low.XM2 = 30.0f;     // psi below 0.2
    high.XM2 = 500.0f;
    high.AS = 3000.0f;
    run(low);
    EXPECT_TRUE(hasLine(lines(9), R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"));
    EXPECT_TRUE(hasLine(lines(8), " ψ<0.2,取ψ=0.2"));
    reopen();
    run(high);
    EXPECT_TRUE(hasLine(lines(9), R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])"));
    EXPECT_TRUE(hasLine(lines(8), " ψ>1.0,取ψ=1.0"));
}

// A small moment leaves psi far below -1, printed as a number on the sheet
// (it was "******"): Mq 5: sigma = 5e6/(0.87 x 460 x 1256) = 9.94726, psi =
// 1.1 - 0.65 x 2.01/(0.020096 x 9.94726) = 1.1 - 6.53577 = -5.4358, its
// operands with the places it redoes from (0.02010 x 9.9 gave -5.4653).
TEST_F(Zundefle, PsiFarBelowZeroIsPrinted) {
    DflInputs small;
    small.XM2 = 5.0f;
    run(small);
    lines(8);
    const auto sheet = lines(9);
    EXPECT_TRUE(startsWith(sheet, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.020096\times      9.94726}=  -5.4358$)"));
    for (const auto& l : sheet) EXPECT_EQ(l.find("******"), std::string::npos) << l;
    EXPECT_TRUE(hasLine(sheet, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"));
}

// GB50010-2010 7.2.3 works B_s with the bars elastic: a stress sigma_sq past
// their yield strength f_yk under M_q is a section that cannot carry M_q, and
// no stiffness or deflection follows from it. No dialog asks the bar grade:
// E_s 2.1e5 is HPB300's (f_yk 300), any other modulus the ribbed bars' (at
// most HRB500's 500). sigma = M 10^6 / (0.87 x 460 x 1256): 251.3 -> 499.95,
// 251.4 -> 500.15; 150.7 -> 299.81, 150.8 -> 300.009, 150.9 -> 300.21. Over
// 2 m the beam just below passes (f_max 6.90 mm <= l0/200 = 10.00 under
// 251.3): just above, the stiffness worked past yield had passed too.
class ZundefleYield : public Zundefle {
protected:
    std::vector<std::string> linesWith(int unit, const std::string& piece) {
        std::vector<std::string> out;
        for (const std::string& l : lines(unit))
            if (l.find(piece) != std::string::npos) out.push_back(l);
        return out;
    }
    void run(REAL Mq, REAL Es, int32_t l0 = 2000) {
        reopen();
        DflInputs v;
        v.XM2 = Mq;
        v.ES = Es;
        v.LH0 = l0;
        Zundefle::run(v);
    }
};

TEST_F(ZundefleYield, NoStiffnessPastTheYieldOfTheBars) {
    struct Case {
        REAL Mq, Es;
        const char* refused;   // the result line, or none: a deflection
        const char* yielded = nullptr;   // the lower grades named as yielded
    };
    const Case cases[] = {
        // below HRB500's limit, past HRB400's: worked, for HRB500 only
        {251.3f, 200000.0f, nullptr, "335/400"},
        {251.4f, 200000.0f, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},
        // no ordinary bar has 1.95e5: nothing below 500
        {251.3f, 195000.0f, nullptr},
        {251.4f, 205000.0f, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {150.7f, 210000.0f, nullptr},
        {150.9f, 210000.0f, "σsq=300.2>fyk=300MPa,钢筋已屈服,不满足要求！"},
        // beside the limit, with the places that show it is past
        {150.8f, 210000.0f, "σsq=300.01>fyk=300.00MPa,钢筋已屈服,不满足要求！"},
        // the moment the ribbed bars carry, past HPB300's yield
        {251.3f, 210000.0f, "σsq=499.9>fyk=300MPa,钢筋已屈服,不满足要求！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mq << " kN.m, Es " << c.Es);
        run(c.Mq, c.Es);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        const std::vector<std::string> brief = lines(8), sheet = lines(9);
        ASSERT_GE(brief.size(), 6u);
        ASSERT_GE(sheet.size(), 3u);
        EXPECT_EQ(sheet.back(), R"(\end{document})");
        if (!c.refused) {
            EXPECT_EQ(status().rfind("简支梁跨中挠度Fmax=", 0), 0u) << status();
            EXPECT_EQ(status().find("不满足"), std::string::npos) << status();
            if (c.yielded) {
                EXPECT_EQ(status().substr(status().find("mm,")), std::string("mm,仅500级满足,") + c.yielded + "级屈服");
                EXPECT_EQ(linesWith(8, "fyk").size(), 2u);
                EXPECT_EQ(linesWith(9, "f_{yk}").size(), 2u);
            } else {
                EXPECT_TRUE(linesWith(8, "fyk").empty());
                EXPECT_TRUE(linesWith(9, "f_{yk}").empty());
            }
            continue;
        }
        EXPECT_EQ(status(), c.refused);
        // the stress line, then the refusal in 801-805's words and how f_yk
        // was taken beneath it, the last lines of both reports
        const std::string stress = std::string(c.refused).substr(0, std::string(c.refused).find("MPa"));
        EXPECT_EQ(brief[brief.size() - 3].rfind(" σsq=M/(0.87h0×As)=", 0), 0u) << brief[brief.size() - 3];
        EXPECT_EQ(brief[brief.size() - 2],
                  " " + stress + "MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值,截面不能承受该荷载,"
                  "不处于正常使用状态,不计算刚度和挠度,不满足变形要求！");
        EXPECT_EQ(brief.back().rfind(c.Es == 210000.0f ? " (Es=210000MPa为HPB300钢筋" : " (本计算不输入钢筋牌号", 0), 0u)
            << brief.back();
        EXPECT_EQ(sheet[sheet.size() - 4].rfind(R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=)", 0), 0u);
        EXPECT_NE(sheet[sheet.size() - 3].find(R"(不计算刚度和挠度，不满足变形要求！\\[5pt])"), std::string::npos)
            << sheet[sheet.size() - 3];
        // no strain factor, stiffness, deflection nor its limit
        for (const char* piece : {"ψ", "Bs", "θ", "长期刚度", "Fmax", "l0/", "满足变形要求,"})
            EXPECT_TRUE(linesWith(8, piece).empty()) << piece;
        for (const char* piece : {R"(\psi)", "B_s", R"(\theta)", "f_{max}", "l_0/", "表3.4.3"})
            EXPECT_TRUE(linesWith(9, piece).empty()) << piece;
    }
}

// M_q 300 on the hand-checked beam: sigma_sq = 300e6 / (0.87 x 460 x 1256) =
// 596.8 N/mm2 past HRB500's 500. Both reports whole from the solution on.
TEST_F(ZundefleYield, RefusedReportsInFull) {
    run(300.0f, 200000.0f, 6000);
    EXPECT_EQ(status(), "σsq=596.8>fyk=500MPa,钢筋已屈服,不满足要求！");
    const std::vector<std::string> brief = {
        " b= 250; h=  500; bf=   0.; hf=  0.0; b\"f=   0.; h\"f=  0.0mm",
        " Lo=   6000mm; C30; ho=  460mm; As= 1256.0; A\"s=    0.0mm^2",
        " Ftk= 2.01MPa; Ec=  30000.; Es= 200000.MPa",
        " 纵筋配筋率ρ= 0.01092; ρ\"= 0.00000; ρte= 0.02010",
        " σsq=M/(0.87h0×As)=  300.00×10^6/(0.87× 460× 1256.0)=596.8N/mm^2",
        " σsq=596.8>fyk=500MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值,截面不能承受该荷载,"
        "不处于正常使用状态,不计算刚度和挠度,不满足变形要求！",
        " (本计算不输入钢筋牌号,fyk取GB50010-2010表4.2.2-1普通钢筋屈服强度标准值的最高值(HRB500))",
    };
    EXPECT_EQ(lines(8), brief);
    const std::vector<std::string> sheet = lines(9);
    const std::vector<std::string> solution = {
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{ 1256.0}{ 250\times 460}=0.01092$\\[9pt])",
        R"(配筋率$\rho"=\frac{A"_s}{bh_0}=\frac{    0.0}{ 250\times 460}=0.00000$\\[9pt])",
        R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{ 1256.0}{0.5\times 250\times 500}=0.02010$\\[9pt])",
        R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=\frac{  300.00\times10^6}{0.87\times 460\times 1256.0})"
        R"(=  596.8N/mm^2$\\[9pt])",
        R"($\sigma_{sq}=596.8>f_{yk}=500N/mm^2$，荷载准永久组合下钢筋应力已超过其屈服强度标准值，)"
        R"(截面不能承受该荷载，不处于正常使用状态，不计算刚度和挠度，不满足变形要求！\\[5pt])",
        R"(（本计算不输入钢筋牌号，$f_{yk}$取GB50010-2010表4.2.2-1普通钢筋屈服强度标准值的最高值（HRB500））\\[9pt])",
        R"(\end{document})",
    };
    ASSERT_GE(sheet.size(), solution.size());
    EXPECT_EQ(std::vector<std::string>(sheet.end() - solution.size(), sheet.end()), solution);
    EXPECT_TRUE(hasLine(sheet, R"($a_s= 40mm,\ l_0=  6000mm$,\ 弯矩$M_q=  300.00kN\bullet m$\\[9pt])"));
}

// More moment never passes where less failed, and once the bars yield every
// larger moment is refused: over 2 m (the deflection passes up to yield) and
// 6 m (it fails first), under both moduli. The refusal stands exactly where
// M 10^6 / (0.87 h0 A_s) passes f_yk (no step lies within 0.1 N/mm2 of it).
TEST_F(ZundefleYield, MoreMomentNeverPasses) {
    for (const REAL Es : {200000.0f, 210000.0f})
        for (const int32_t l0 : {2000, 6000}) {
            SCOPED_TRACE(testing::Message() << "Es " << Es << ", l0 " << l0);
            const double fyk = Es == 210000.0f ? 300.0 : 500.0;
            bool failed = false, refused = false, passed = false;
            for (int k = 1; k <= 40; ++k) {
                const REAL Mq = 10.0f * k;
                SCOPED_TRACE(Mq);
                run(Mq, Es, l0);
                const std::string result = status();
                const bool past = result.rfind("σsq=", 0) == 0;
                EXPECT_EQ(past, Mq * 1.0e6 / (0.87 * 460.0 * 1256.0) > fyk) << result;
                const bool met = result.find("不满足") == std::string::npos;
                EXPECT_FALSE(past && met) << result;
                EXPECT_FALSE(failed && met) << result;
                EXPECT_FALSE(refused && !past) << result;
                failed = failed || !met;
                refused = refused || past;
                passed = passed || met;
            }
            EXPECT_TRUE(refused && passed);
        }
}

// Every substituted line of both reports redone from the numbers it prints:
// B_s took alpha_E 6.67 for 6.6667 and rho .0109 for .01092 (0.2 % off its
// five digits), f_max took B to 0.001 x 10^12 against its five places.
using Numbers = const std::vector<double>&;
double ratioRedone(Numbers n) { return n[0] / (n[1] * n[2]); }
const std::vector<RedoneLine> kRedone807 = {
    {"rho", 9, R"(配筋率$\rho=)", "", false, R"({bh_0}=\frac{)", 4, -1, false, ratioRedone},
    {"rho'", 9, R"x(配筋率$\rho"=)x", "", false, R"({bh_0}=\frac{)", 4, -1, false, ratioRedone},
    {"rho_te", 9, R"($\rho_{te}=\frac{A_s}{0.5bh}=)", "", false, R"({0.5bh}=\frac{)", 5, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3]); }},
    {"rho_te, flange", 9, R"($\rho_{te}=\frac{A_s}{0.5bh+)", "", false, R"(h_f}=\frac{)", 8, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3] + (n[4] - n[5]) * n[6]); }},
    {"sigma_sq", 9, R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=)", "", false, R"(A_s}=\frac{)", 5, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3]); }},
    {"sigma_sq, brief", 8, " σsq=M/(0.87h0×As)=", "", false, "×As)=", 5, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3]); }},
    kCrackPsiSheet,
    kCrackPsiBrief,
    {"h'_f/h0", 9, R"x($h"_f/h_0=)x", "", false, "h_0=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
    {"gamma'_f", 9, R"x($\gamma"_f=\frac{h"_f)x", "", false, R"({bh_0}=\frac{)", 6, -1, false,
     [](Numbers n) { return n[0] * (n[1] - n[2]) / (n[3] * n[4]); }},
    {"gamma'_f, 0.2 h0", 9, R"x($\gamma"_f=\frac{0.2)x", "", false, R"({b}=\frac{)", 5, -1, false,
     [](Numbers n) { return n[0] * (n[1] - n[2]) / n[3]; }},
    // E_s, A_s, h0, 2, 1.15, psi, 0.2, 6, alpha_E, rho, 1, 3.5, gamma'_f, B_s
    {"B_s", 9, R"(\indent$=\frac{)", "", false, R"($=\frac{)", 14, -1, false,
     [](Numbers n) {
         return n[0] * n[1] * std::pow(n[2], n[3]) / (n[4] * n[5] + n[6] + n[7] * n[8] * n[9] / (n[10] + n[11] * n[12]));
     }},
    {"theta", 9, R"($\theta=1.6+0.4(1-\frac)", "", false, R"(})=1.6+0.4(1-\frac{)", 3, -1, false,
     [](Numbers n) { return 1.6 + 0.4 * (1.0 - n[0] / n[1]); }},
    // M, l0, 2, 48, B, f_max, the 0 of l_0, l0/f_max
    {"f_max", 9, R"($f_{max}=\frac{5M_q)", "", false, R"({48B}=\frac{5\times)", 8, 5, false,
     [](Numbers n) { return 5.0 * n[0] * std::pow(n[1], n[2]) / (n[3] * n[4]); }},
    {"l0/f_max", 9, R"($f_{max}=\frac{5M_q)", "", false, R"({48B}=\frac{5\times)", 8, -1, false,
     [](Numbers n) { return n[1] / n[5]; }},
    // f_max, the 0 of l_0, the divisor, l0, the divisor, the limit
    {"limit", 9, R"($f_{max}=)", "满足变形要求", false, "$f_{max}=", 6, -1, false,
     [](Numbers n) { return n[3] / n[4]; }},
};

TEST_F(Zundefle, EveryLineRedoesFromWhatItPrints) {
    DflInputs v;
    const std::vector<InputCase<DflInputs>> cases = {
        {"the hand-checked rectangle", [](DflInputs&) {}},
        {"A's 628, C25, l0 7.2 m", [](DflInputs& x) { x.ASBAR = 628.0f; x.ICS = 25; x.LH0 = 7200; x.XM2 = 105.0f; }},
        {"A's past A_s", [](DflInputs& x) { x.ASBAR = 1884.0f; }},
        {"an inverted T", [](DflInputs& x) { x.BF = 600.0f; x.HF = 120.0f; x.XM2 = 150.0f; }},
        {"a T, h'f past 0.2 h0", [](DflInputs& x) { x.BFA = 600.0f; x.HFA = 115.0f; x.XM2 = 160.0f; }},
        {"a T, h'f 80.5, h 455", [](DflInputs& x) { x.BFA = 650.0f; x.HFA = 80.5f; x.IH = 455; x.XM2 = 98.7f; }},
        {"an I, E_s 195000, l0 9.5 m", [](DflInputs& x) {
             x.BF = 500.0f; x.HF = 150.0f; x.BFA = 500.0f; x.HFA = 100.0f; x.ES = 195000.0f; x.LH0 = 9500;
             x.AS = 1520.0f; x.XM2 = 135.0f; }},
        {"psi held at 0.2", [](DflInputs& x) { x.XM2 = 30.0f; }},
        {"rho_te held at 0.01", [](DflInputs& x) { x.AS = 500.0f; x.XM2 = 60.0f; }},
    };
    expectCasesRedo(v, cases, [&] { reopen(); run(v); }, [&](int unit) { return lines(unit); }, kRedone807, 11);
}

}  // namespace
}  // namespace woj::test
