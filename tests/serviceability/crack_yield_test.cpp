// ZUN-801 to 805: GB50010-2010 7.1.2 works the crack width at the bars'
// service stress. A stress sigma_sq past the bars' yield strength f_yk is a
// section that cannot carry the quasi-permanent load: both reports and the
// result line say so, and no width is worked from it. No dialog asks the bar
// grade: E_s 2.1e5 is HPB300's (f_yk 300), any other modulus the ribbed bars'
// of Table 4.2.2-1, none of which yields above HRB500's 500 N/mm2.
#include "serviceability/zuncrack.h"
#include "serviceability/zuncrkvt.h"
#include "serviceability/zunecp.h"
#include "tests/serviceability/crack_fixture.h"

namespace woj::test {
namespace {

class CrackYield : public CrackTest {
protected:
    // One run of KEYID under LOAD (N_q of 801 and 802, M_q of 803 to 805),
    // the dialogs' defaults otherwise: 801 to 803 200 x 400, a 40, C25, c 30,
    // d_eq 20, A_s 800 (802 e0 50); 804 250 x 600 with b_f 400 x 150; 805
    // 300 x 600, a 40, C30, A_s 1000, l0 3000 under N_q 500 kN.
    void run(int32_t keyid, REAL load, REAL Es, REAL AS = 800.0f, int32_t KZY = 0, REAL N = 500.0f) {
        const int32_t IB = 200, IH = 400, IA = 40, ICS = 25, IC = 30;
        const REAL DEQ = 20.0f, E0 = 50.0f;
        reopen();
        if (keyid == 801) {
            ZUNCRAN(IB, IH, IA, ICS, IC, KZY, AS, DEQ, Es, load);
        } else if (keyid == 802) {
            ZUNCRANE(IB, IH, IA, ICS, IC, KZY, AS, DEQ, Es, load, E0);
        } else if (keyid == 803) {
            ZUNCRACK(IB, IH, IA, ICS, IC, KZY, AS, DEQ, Es, load, E0);
        } else if (keyid == 804) {
            const REAL HF = 150.0f;
            ZUNCRKVT(250, 600, 400, HF, IA, ICS, IC, KZY, AS, DEQ, Es, load);
        } else {
            const REAL As = 1000.0f, none = 0.0f;
            ZUNECP(300, 600, IA, 30, IC, As, none, none, none, none, none, DEQ, Es, 3000, KZY, load, N);
        }
    }
};

// Both sides of each limit in each calculation: the stress as its lines
// work it, and the result line where it is past f_yk.
//   801: sigma = N / 800: 399.9 -> 499.875, 400.1 -> 500.125; under E_s 2.1e5
//        239.9 -> 299.875, 240.1 -> 300.125;
//   802: sigma = N 10^3 x 210 / (800 x 320): 609 -> 499.57, 610 -> 500.39;
//   803: sigma = M 10^6 / (0.87 x 360 x 800): 125.2 -> 499.68, 125.4 -> 500.48;
//   804: sigma = M 10^6 / (0.87 x 560 x 800): 194.8 -> 499.79, 195.0 -> 500.31;
//   805: e = M/N + 260, z = (0.87 - 0.12 (560/e)^2) 560, sigma = N (e - z) /
//        (1000 z): 332.5 -> 499.85, 333 -> 500.81; under E_s 2.1e5 226 ->
//        298.87, 227 -> 300.70.
TEST_F(CrackYield, NoWidthPastTheYieldOfTheBars) {
    struct Case {
        int32_t keyid;
        REAL load, Es;
        const char* refused;   // the result line, or none: a width
    };
    const Case cases[] = {
        {801, 399.9f, 200000.0f, nullptr},
        {801, 400.1f, 200000.0f, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {801, 239.9f, 210000.0f, nullptr},
        {801, 240.1f, 210000.0f, "σsq=300.1>fyk=300MPa,钢筋已屈服,不满足要求！"},
        {802, 609.0f, 200000.0f, nullptr},
        {802, 610.0f, 200000.0f, "σsq=500.4>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {803, 125.2f, 200000.0f, nullptr},
        {803, 125.4f, 200000.0f, "σsq=500.5>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {804, 194.8f, 200000.0f, nullptr},
        {804, 195.0f, 200000.0f, "σsq=500.3>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {805, 332.5f, 200000.0f, nullptr},
        {805, 333.0f, 200000.0f, "σsq=500.8>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {805, 226.0f, 210000.0f, nullptr},
        {805, 227.0f, 210000.0f, "σsq=300.7>fyk=300MPa,钢筋已屈服,不满足要求！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyid) + " under " + std::to_string(c.load) + ", Es " + std::to_string(c.Es));
        run(c.keyid, c.load, c.Es);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        const std::vector<std::string> brief = lines(8), sheet = lines(9);
        ASSERT_GE(brief.size(), 2u);
        ASSERT_GE(sheet.size(), 3u);
        EXPECT_EQ(sheet.back(), R"(\end{document})");
        if (!c.refused) {
            EXPECT_NE(status().find("Wmax="), std::string::npos) << status();
            EXPECT_TRUE(linesWith(8, "fyk").empty());
            EXPECT_TRUE(linesWith(9, "f_{yk}").empty());
            continue;
        }
        EXPECT_EQ(status(), c.refused);
        // the same words on both reports, how f_yk was taken beneath them
        const std::string stress = std::string(c.refused).substr(0, std::string(c.refused).find("MPa"));
        EXPECT_EQ(brief[brief.size() - 2].rfind(" " + stress + "MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值", 0), 0u)
            << brief[brief.size() - 2];
        EXPECT_EQ(brief.back().rfind(c.Es == 210000.0f ? " (Es=210000MPa为HPB300钢筋" : " (本计算不输入钢筋牌号", 0), 0u)
            << brief.back();
        EXPECT_NE(sheet[sheet.size() - 3].find("裂缝宽度不满足要求！"), std::string::npos) << sheet[sheet.size() - 3];
        // no width, nor the strain factor it would have taken
        EXPECT_TRUE(linesWith(8, "Wmax").empty());
        EXPECT_TRUE(linesWith(8, "ψ=").empty());
        EXPECT_TRUE(linesWith(9, "w_{max}").empty());
        EXPECT_TRUE(linesWith(9, R"(\psi)").empty());
    }
}

// 803 with A_s 100 under M_q 150: sigma = 150e6 / (0.87 x 360 x 100) =
// 4789.3 N/mm2 had given a crack width of 9.87 mm. The section cannot carry
// M_q: both reports say so in full, the result line too, under repeated load
// alike.
TEST_F(CrackYield, FlexuralMemberFarPastYield) {
    for (const int32_t KZY : {0, 1}) {
        SCOPED_TRACE(KZY);
        run(803, 150.0f, 200000.0f, 100.0f, KZY);
        const std::vector<std::string> brief = lines(8);
        ASSERT_GE(brief.size(), 5u);
        EXPECT_EQ(brief[3], " σsk=M/(0.87h0×As)=  150.00×10^6/(0.87× 360×  100.0)= 4789.3N/mm^2");
        EXPECT_EQ(brief[4],
                  " σsq=4789.3>fyk=500MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值,截面不能承受该荷载,"
                  "不处于正常使用状态,不计算裂缝宽度,裂缝宽度不满足要求！");
        ASSERT_EQ(brief.size(), 6u);
        EXPECT_EQ(brief[5], " (本计算不输入钢筋牌号,fyk取GB50010-2010表4.2.2-1普通钢筋屈服强度标准值的最高值(HRB500))");
        const std::vector<std::string> sheet = lines(9);
        ASSERT_GE(sheet.size(), 3u);
        EXPECT_EQ(sheet[sheet.size() - 3],
                  R"($\sigma_{sq}=4789.3>f_{yk}=500N/mm^2$，荷载准永久组合下钢筋应力已超过其屈服强度标准值，)"
                  R"(截面不能承受该荷载，不处于正常使用状态，不计算裂缝宽度，裂缝宽度不满足要求！\\[5pt])");
        EXPECT_EQ(sheet[sheet.size() - 2],
                  R"(（本计算不输入钢筋牌号，$f_{yk}$取GB50010-2010表4.2.2-1普通钢筋屈服强度标准值的最高值（HRB500））\\[9pt])");
        EXPECT_EQ(status(), "σsq=4789.3>fyk=500MPa,钢筋已屈服,不满足要求！");
    }
}

// A stress just past the limit prints with the places that show it is past
// (500.04 would read "500.0>500"); HPB300's limit takes the same words.
TEST_F(CrackYield, StressBesideTheLimitShowsHowTheyStand) {
    run(801, 400.03f, 200000.0f);   // 400030 / 800 = 500.0375
    EXPECT_EQ(status(), "σsq=500.04>fyk=500.00MPa,钢筋已屈服,不满足要求！");
    run(801, 240.03f, 210000.0f);   // 300.0375
    EXPECT_EQ(status(), "σsq=300.04>fyk=300.00MPa,钢筋已屈服,不满足要求！");
    EXPECT_EQ(linesWith(8, " (Es=210000MPa为HPB300钢筋(GB50010-2010表4.2.5),fyk取其屈服强度标准值(表4.2.2-1))").size(),
              1u);
}

// GB50010-2010 7.1.2 leaves a member in eccentric compression with e0/h0 <=
// 0.55 unchecked, its width given for information: bars past their yield
// are no such information. N 2000, M 616: e0/h0 = 308/560 = 0.55, e = 568,
// z = 421.9, sigma = 2000e3 x 146.1 / (1000 x 421.9) = 692.7.
TEST_F(CrackYield, UncheckedEccentricityPastYieldStatesNoWidth) {
    run(805, 616.0f, 200000.0f, 800.0f, 0, 2000.0f);
    EXPECT_EQ(status(), "σsq=692.7>fyk=500MPa,钢筋已屈服,不满足要求！");
    EXPECT_EQ(linesWith(8, "≤0.55").size(), 1u);
    EXPECT_TRUE(linesWith(8, "Wmax").empty());
}

}  // namespace
}  // namespace woj::test
