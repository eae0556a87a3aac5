// ZUN-801 to 805 and 807: GB50010-2010 7.1.2 works the crack width (7.2.3 the
// stiffness) at the bars' service stress. A stress sigma_sq past the bars'
// yield strength f_yk is a section that cannot carry the quasi-permanent
// load: both reports and the result line say so, and no width is worked from
// it. No dialog asks the bar grade: E_s 2.1e5 is HPB300's (f_yk 300), any
// other modulus the ribbed bars' of Table 4.2.2-1, none of which yields above
// HRB500's 500 N/mm2. Below that, E_s 2.0e5 is HRB335's, HRB400's and
// RRB400's too (f_yk 335, 400, 400): past their f_yk those bars have yielded,
// and both reports and the result line name them and hold a pass for the
// higher grades only.
#include <algorithm>
#include <string>
#include <vector>

#include "serviceability/crackshare.h"
#include "serviceability/zuncrack.h"
#include "serviceability/zuncrkvt.h"
#include "serviceability/zundefle.h"
#include "serviceability/zunecp.h"
#include "tests/serviceability/crack_fixture.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class CrackYield : public CrackTest {
protected:
    // One run of KEYID under LOAD (N_q of 801 and 802, M_q of 803 to 805 and
    // 807), the dialogs' defaults otherwise: 801 to 803 200 x 400, a 40, C25,
    // c 30, d_eq 20, A_s 800 (802 e0 50); 804 250 x 600 with b_f 400 x 150;
    // 805 300 x 600, a 40, C30, A_s 1000, l0 3000 under N_q 500 kN; 807 250 x
    // 500, a 40, C30, A_s 1256, l0 2000.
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
        } else if (keyid == 805) {
            const REAL As = 1000.0f, none = 0.0f;
            ZUNECP(300, 600, IA, 30, IC, As, none, none, none, none, none, DEQ, Es, 3000, KZY, load, N);
        } else {
            const REAL As = 1256.0f, none = 0.0f;
            ZUNDEFLE(250, 500, IA, 30, As, none, none, none, none, none, Es, 2000, load);
        }
    }
};

// Both sides of each limit in each calculation: the stress as its lines
// work it, and what the reports and the result line say of the bars.
//   801: sigma = N / 800: 267.9 -> 334.875, 268.1 -> 335.125, 319.9 ->
//        399.875, 320.1 -> 400.125, 399.9 -> 499.875, 400.1 -> 500.125; under
//        E_s 2.1e5 239.9 -> 299.875, 240.1 -> 300.125;
//   802: sigma = N 10^3 x 210 / (800 x 320): 408.3 -> 334.93, 408.5 ->
//        335.10, 487.5 -> 399.90, 487.7 -> 400.06, 609 -> 499.57, 610 ->
//        500.39; 365.6 -> 299.90, 365.9 -> 300.15 (printed 300.2);
//   803: sigma = M 10^6 / (0.87 x 360 x 800): 83.9 -> 334.85, 84.0 ->
//        335.25, 100.2 -> 399.90, 100.3 -> 400.30, 125.2 -> 499.68, 125.4 ->
//        500.48; 75.1 -> 299.73, 75.2 -> 300.13;
//   804: sigma = M 10^6 / (0.87 x 560 x 800): 130.5 -> 334.82, 130.7 ->
//        335.33, 155.8 -> 399.73, 156.0 -> 400.25, 194.8 -> 499.79, 195.0 ->
//        500.31; 116.9 -> 299.93, 117.0 -> 300.18;
//   805: e = M/N + 260, z = (0.87 - 0.12 (560/e)^2) 560, sigma = N (e - z) /
//        (1000 z): 245.3 -> 334.38, 245.9 -> 335.49, 280.0 -> 399.40, 280.6
//        -> 400.54, 332.5 -> 499.85, 333 -> 500.81; 226 -> 298.87, 227 ->
//        300.70;
//   807: sigma = M 10^6 / (0.87 x 460 x 1256): 168.3 -> 334.82, 168.5 ->
//        335.22, 201.0 -> 399.88, 201.1 -> 400.07, 251.3 -> 499.93, 251.4 ->
//        500.13; 150.7 -> 299.81, 150.9 -> 300.21.
// Under 1.95e5 and 2.05e5, no ordinary bar's modulus, only 500 stands.
TEST_F(CrackYield, EachGradeOnBothSidesOfItsYield) {
    constexpr const char* kUpTo335 = "";   // no grade yielded
    constexpr const char* k335 = "HRB335";
    constexpr const char* k400 = "HRB335、HRB400、RRB400";
    struct Case {
        int32_t keyid;
        REAL load, Es;
        const char* yielded;   // the grades named as yielded; nullptr: refused
        const char* refused = nullptr;   // the result line where refused
    };
    const Case cases[] = {
        {801, 267.9f, 200000.0f, kUpTo335}, {801, 268.1f, 200000.0f, k335},
        {801, 319.9f, 200000.0f, k335},     {801, 320.1f, 200000.0f, k400},
        {801, 399.9f, 200000.0f, k400},
        {801, 400.1f, 200000.0f, nullptr, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {801, 239.9f, 210000.0f, kUpTo335},
        {801, 240.1f, 210000.0f, nullptr, "σsq=300.1>fyk=300MPa,钢筋已屈服,不满足要求！"},
        {801, 399.9f, 195000.0f, kUpTo335}, {801, 399.9f, 205000.0f, kUpTo335},
        {801, 400.1f, 205000.0f, nullptr, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},

        {802, 408.3f, 200000.0f, kUpTo335}, {802, 408.5f, 200000.0f, k335},
        {802, 487.5f, 200000.0f, k335},     {802, 487.7f, 200000.0f, k400},
        {802, 609.0f, 200000.0f, k400},
        {802, 610.0f, 200000.0f, nullptr, "σsq=500.4>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {802, 365.6f, 210000.0f, kUpTo335},
        {802, 365.9f, 210000.0f, nullptr, "σsq=300.2>fyk=300MPa,钢筋已屈服,不满足要求！"},

        {803, 83.9f, 200000.0f, kUpTo335},  {803, 84.0f, 200000.0f, k335},
        {803, 100.2f, 200000.0f, k335},     {803, 100.3f, 200000.0f, k400},
        {803, 125.2f, 200000.0f, k400},
        {803, 125.4f, 200000.0f, nullptr, "σsq=500.5>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {803, 75.1f, 210000.0f, kUpTo335},
        {803, 75.2f, 210000.0f, nullptr, "σsq=300.1>fyk=300MPa,钢筋已屈服,不满足要求！"},

        {804, 130.5f, 200000.0f, kUpTo335}, {804, 130.7f, 200000.0f, k335},
        {804, 155.8f, 200000.0f, k335},     {804, 156.0f, 200000.0f, k400},
        {804, 194.8f, 200000.0f, k400},
        {804, 195.0f, 200000.0f, nullptr, "σsq=500.3>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {804, 116.9f, 210000.0f, kUpTo335},
        {804, 117.0f, 210000.0f, nullptr, "σsq=300.2>fyk=300MPa,钢筋已屈服,不满足要求！"},

        {805, 245.3f, 200000.0f, kUpTo335}, {805, 245.9f, 200000.0f, k335},
        {805, 280.0f, 200000.0f, k335},     {805, 280.6f, 200000.0f, k400},
        {805, 332.5f, 200000.0f, k400},
        {805, 333.0f, 200000.0f, nullptr, "σsq=500.8>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {805, 226.0f, 210000.0f, kUpTo335},
        {805, 227.0f, 210000.0f, nullptr, "σsq=300.7>fyk=300MPa,钢筋已屈服,不满足要求！"},

        {807, 168.3f, 200000.0f, kUpTo335}, {807, 168.5f, 200000.0f, k335},
        {807, 201.0f, 200000.0f, k335},     {807, 201.1f, 200000.0f, k400},
        {807, 251.3f, 200000.0f, k400},
        {807, 251.4f, 200000.0f, nullptr, "σsq=500.1>fyk=500MPa,钢筋已屈服,不满足要求！"},
        {807, 150.7f, 210000.0f, kUpTo335},
        {807, 150.9f, 210000.0f, nullptr, "σsq=300.2>fyk=300MPa,钢筋已屈服,不满足要求！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyid) + " under " + std::to_string(c.load) + ", Es " + std::to_string(c.Es));
        run(c.keyid, c.load, c.Es);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        const std::vector<std::string> brief = lines(8), sheet = lines(9);
        ASSERT_GE(brief.size(), 2u);
        ASSERT_GE(sheet.size(), 3u);
        EXPECT_EQ(sheet.back(), R"(\end{document})");
        const std::string result = status();
        if (!c.yielded) {
            EXPECT_EQ(result, c.refused);
            // the same words on both reports, how f_yk was taken beneath them
            const std::string stress = std::string(c.refused).substr(0, std::string(c.refused).find("MPa"));
            EXPECT_EQ(brief[brief.size() - 2].rfind(" " + stress + "MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值", 0),
                      0u)
                << brief[brief.size() - 2];
            EXPECT_EQ(brief.back().rfind(c.Es == 210000.0f ? " (Es=210000MPa为HPB300钢筋" : " (本计算不输入钢筋牌号", 0), 0u)
                << brief.back();
            EXPECT_NE(sheet[sheet.size() - 3].find("不满足"), std::string::npos) << sheet[sheet.size() - 3];
            // no width or stiffness, nor the strain factor it would have taken
            for (const char* piece : {"Wmax", "ψ=", "Bs", "Fmax"}) EXPECT_TRUE(linesWith(8, piece).empty()) << piece;
            for (const char* piece : {"w_{max}", R"(\psi)", "B_s", "f_{max}"})
                EXPECT_TRUE(linesWith(9, piece).empty()) << piece;
            continue;
        }
        // worked through: the width or the deflection and its verdict
        EXPECT_NE(result.find(c.keyid == 807 ? "Fmax=" : "Wmax="), std::string::npos) << result;
        if (!*c.yielded) {
            EXPECT_EQ(result.find("屈服"), std::string::npos) << result;
            EXPECT_TRUE(linesWith(8, "fyk").empty());
            EXPECT_TRUE(linesWith(9, "f_{yk}").empty());
            continue;
        }
        const std::string yielded = c.yielded;
        const std::string holding = yielded == k335 ? "HRB400、RRB400、HRB500" : "HRB500";
        // the result line: its value, a pass for the others only, the grades
        // yielded last, by their f_yk
        const std::string tail = yielded == k335 ? ",335级屈服" : ",335/400级屈服";
        ASSERT_GE(result.size(), tail.size());
        EXPECT_EQ(result.substr(result.size() - tail.size()), tail) << result;
        const bool failed = result.find("不满足") != std::string::npos;
        EXPECT_EQ(result.find(yielded == k335 ? ",仅400/500级满足," : ",仅500级满足,") != std::string::npos, !failed)
            << result;
        EXPECT_EQ(result.find(",不满足要求,") != std::string::npos, failed) << result;
        // both reports: the stress past the grades' f_yk, once, right after
        // the stress line, with how the grades were taken from E_s
        const std::string fyk = yielded == k335 ? "335" : "400";
        const std::string said = yielded + "钢筋在荷载准永久组合下已屈服,截面不能承受该荷载,不满足要求！以下计算仅适用于" +
                                 holding + "钢筋";
        const std::vector<std::string> note = linesWith(8, said);
        ASSERT_EQ(note.size(), 1u);
        EXPECT_EQ(note[0].rfind(" σsq=", 0), 0u) << note[0];
        EXPECT_NE(note[0].find(">fyk=" + fyk + "MPa,"), std::string::npos) << note[0];
        EXPECT_EQ(linesWith(8, " (本计算不输入钢筋牌号,Es=200000MPa为HRB335、HRB400、RRB400、HRB500等钢筋").size(), 1u);
        const std::vector<std::string> sheetNote =
            linesWith(9, yielded + "钢筋在荷载准永久组合下已屈服，截面不能承受该荷载，不满足要求！以下计算仅适用于" +
                             holding + R"(钢筋\\[5pt])");
        ASSERT_EQ(sheetNote.size(), 1u);
        EXPECT_NE(sheetNote[0].find(">f_{yk}=" + fyk + "N/mm^2$"), std::string::npos) << sheetNote[0];
        // a pass is said to hold for the higher grades only
        EXPECT_EQ(linesWith(8, " 注意:以上验算仅对" + holding + "钢筋满足要求," + yielded + "钢筋已屈服,不满足要求！").size(),
                  failed ? 0u : 1u);
        EXPECT_EQ(linesWith(9, "注意：以上验算仅对" + holding + "钢筋满足要求，" + yielded).size(), failed ? 0u : 1u);
    }
}

// A review's members at sigma_sq 450 under E_s 2.0e5, each from its worked
// case, had passed with no word that HRB335, HRB400 and RRB400 bars yield at
// 335 and 400: 801 200 x 400, C25, c 20, d_eq 6, A_s 4000, N_q 1800 (sigma
// 450.0, w 2.7 x 1.0 x 450/2e5 x (38 + 9.6) = 0.2892); 803 a 35, c 20, d_eq
// 10, A_s 2000, M_q 285.8 (285.8e6 / (0.87 x 365 x 2000) = 450.0); 805 250 x
// 500, C30, c 25, d_eq 20, l0 4000, A_s 5000, M_q 1376.2, N_q 3440.4 (e0 400,
// sigma 450.0); 807 250 x 500, C25, l0 2400, A_s 2000, M_q 360.2
// (360.2e6 / (0.87 x 460 x 2000) = 450.0). Each pass now holds for HRB500
// only, on both reports and the result line.
TEST_F(CrackYield, PassesAt450HoldForHrb500Only) {
    const REAL Es = 200000.0f, none = 0.0f;
    reopen();
    ZUNCRAN(200, 400, 40, 25, 20, 0, 4000.0f, 6.0f, Es, 1800.0f);
    EXPECT_EQ(status(), "输出Wmax=0.2892mm,仅500级满足,335/400级屈服");
    const std::vector<std::string> brief = lines(8);
    ASSERT_GE(brief.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(brief.begin() + 2, brief.begin() + 5),
              (std::vector<std::string>{
                  " σsk=N/As= 1800000./ 4000.0=   450.00 MPa",
                  " σsq=450.0>fyk=400MPa,HRB335、HRB400、RRB400钢筋在荷载准永久组合下已屈服,截面不能承受该荷载,"
                  "不满足要求！以下计算仅适用于HRB500钢筋",
                  " (本计算不输入钢筋牌号,Es=200000MPa为HRB335、HRB400、RRB400、HRB500等钢筋(GB50010-2010表4.2.5),"
                  "fyk取各自的屈服强度标准值(表4.2.2-1))"}));
    EXPECT_EQ(brief.back(), " 注意:以上验算仅对HRB500钢筋满足要求,HRB335、HRB400、RRB400钢筋已屈服,不满足要求！");
    const std::vector<std::string> sheet = lines(9);
    EXPECT_EQ(linesWith(9, R"($\sigma_{sq}=450.0>f_{yk}=400N/mm^2$，HRB335、HRB400、RRB400钢筋在荷载准永久组合下已屈服，)"
                           R"(截面不能承受该荷载，不满足要求！以下计算仅适用于HRB500钢筋\\[5pt])")
                  .size(),
              1u);
    EXPECT_EQ(linesWith(9, R"(（本计算不输入钢筋牌号，$E_s=200000N/mm^2$为HRB335、HRB400、RRB400、HRB500等钢筋)"
                           R"(（GB50010-2010表4.2.5），$f_{yk}$取各自的屈服强度标准值（表4.2.2-1））\\[9pt])")
                  .size(),
              1u);
    ASSERT_GE(sheet.size(), 2u);
    EXPECT_EQ(sheet[sheet.size() - 2],
              R"(注意：以上验算仅对HRB500钢筋满足要求，HRB335、HRB400、RRB400钢筋已屈服，不满足要求！\\[5pt])");

    reopen();
    ZUNCRACK(200, 400, 35, 25, 20, 0, 2000.0f, 10.0f, Es, 285.8f, none);
    EXPECT_EQ(status(), "输出Wmax=0.2309mm,仅500级满足,335/400级屈服");

    reopen();
    ZUNECP(250, 500, 40, 30, 25, 5000.0f, none, none, none, none, none, 20.0f, Es, 4000, 0, 1376.2f, 3440.4f);
    EXPECT_EQ(status(),
              "偏压裂缝宽度Wmax=0.2886mm,仅500级满足,335/400级屈服");

    reopen();
    ZUNDEFLE(250, 500, 40, 25, 2000.0f, none, none, none, none, none, Es, 2400, 360.2f);
    EXPECT_EQ(status(), "简支梁跨中挠度Fmax=10.70mm,仅500级满足,335/400级屈服");
    EXPECT_EQ(lines(8).back(), " 注意:以上验算仅对HRB500钢筋满足要求,HRB335、HRB400、RRB400钢筋已屈服,不满足要求！");
}

// More load on each calculation, from a low stress to past 650 N/mm2 under
// both moduli of ordinary bars: a grade once named as yielded stays so, the
// run is refused from the highest grade's f_yk on, a pass after a grade has
// yielded holds for the others only, and no pass follows a failure.
TEST_F(CrackYield, MoreLoadNeverYieldsFewerGrades) {
    struct Sweep {
        int32_t keyid;
        float step;   // load step, 30 steps
    };
    const Sweep sweeps[] = {{801, 20.0f}, {802, 30.0f}, {803, 6.0f}, {804, 9.0f}, {805, 15.0f}, {807, 12.0f}};
    for (const Sweep& w : sweeps)
        for (const REAL Es : {200000.0f, 210000.0f}) {
            std::string yieldedBefore;
            bool refused = false, failed = false, named = false;
            for (int k = 1; k <= 30; ++k) {
                const REAL load = w.step * k;
                SCOPED_TRACE(testing::Message() << w.keyid << " under " << load << ", Es " << Es);
                run(w.keyid, load, Es);
                const std::string result = status();
                const bool past = result.rfind("σsq=", 0) == 0;
                EXPECT_FALSE(refused && !past) << result;
                refused = refused || past;
                if (past) continue;
                const std::size_t at = result.rfind("级屈服"), comma = result.rfind(',', at);
                const std::string yielded =
                    at != std::string::npos && comma != std::string::npos ? result.substr(comma + 1, at - comma - 1) : "";
                EXPECT_EQ(yielded.rfind(yieldedBefore, 0), 0u) << result;
                EXPECT_TRUE(Es == 200000.0f || yielded.empty()) << result;
                const bool met = result.find("不满足") == std::string::npos && result.find("满足") != std::string::npos;
                if (met && !yielded.empty()) {
                    EXPECT_NE(result.find(",仅"), std::string::npos) << result;
                }
                EXPECT_FALSE(failed && met) << result;
                failed = failed || result.find("不满足") != std::string::npos;
                named = named || !yielded.empty();
                yieldedBefore = yielded;
            }
            EXPECT_TRUE(refused) << w.keyid;
            EXPECT_EQ(named, Es == 200000.0f) << w.keyid;
        }
}

// The sheet that names the yielded grades, beside the stress and after the
// pass, typesets strictly: every character set, no line past the text.
class CrackYieldSheet : public LibraryTest {};
TEST_F(CrackYieldSheet, YieldedGradesTypeset) {
    ZUNCRAN(200, 400, 40, 25, 20, 0, 4000.0f, 6.0f, 200000.0f, 1800.0f);
    const LibraryResult r = result();
    ASSERT_NE(r.sheet.find("钢筋在荷载准永久组合下已屈服"), std::string::npos);
    ASSERT_NE(r.sheet.find("注意：以上验算仅对HRB500钢筋满足要求"), std::string::npos);
    expectTypesets(r, "crack801_yielded_grades");
}

// Every stress under every modulus: the grades named yielded are those whose
// f_yk of Table 4.2.2-1 the stress passes among those Table 4.2.5 gives that
// E_s, none once the highest is passed (refused) or none is; more stress
// never leaves a grade elastic that less had yielded.
TEST_F(CrackYield, GradesYieldedOverEveryStress) {
    struct Grade {
        const char* name;
        double fyk, Es;
    };
    const Grade grades[] = {{"HPB300", 300, 210000}, {"HRB335", 335, 200000}, {"HRB400", 400, 200000},
                            {"RRB400", 400, 200000}, {"HRB500", 500, 200000}};
    for (const REAL Es : {195000.0f, 200000.0f, 205000.0f, 210000.0f}) {
        std::string before;
        for (int k = 0; k <= 2400; ++k) {
            const REAL sigma = 0.25 * k;
            SCOPED_TRACE(testing::Message() << "Es " << Es << ", sigma " << sigma);
            std::string yielded, holding, yieldedFyk, holdingFyk;
            double highest = 0.0;
            for (const Grade& g : grades) {
                if (g.Es != Es) continue;
                highest = std::max(highest, g.fyk);
                std::string& list = sigma > g.fyk ? yielded : holding;
                list += (list.empty() ? "" : "、") + std::string(g.name);
                // the result line's: each f_yk once
                std::string& byFyk = sigma > g.fyk ? yieldedFyk : holdingFyk;
                const std::string fyk = std::to_string(int(g.fyk));
                if (byFyk.find(fyk) == std::string::npos) byFyk += (byFyk.empty() ? "" : "/") + fyk;
            }
            if (sigma > highest || holding.empty() || yielded.empty()) {
                yielded.clear(), holding.clear(), yieldedFyk.clear(), holdingFyk.clear();
            }
            const YieldedBars y = yieldedBars(sigma, Es);
            EXPECT_EQ(y.yielded, yielded);
            EXPECT_EQ(y.holding, holding);
            EXPECT_EQ(y.yieldedGrades, yieldedFyk);
            EXPECT_EQ(y.holdingGrades, holdingFyk);
            EXPECT_EQ(y.any(), !yielded.empty());
            // the refusal stands exactly past the highest grade, 500 where no
            // grade has the modulus
            EXPECT_EQ(sigma > crackBarsYield(Es).fyk, sigma > (highest > 0 ? highest : 500.0));
            if (!y.any()) continue;
            EXPECT_GT(double(sigma), double(y.fyk));
            EXPECT_LE(double(sigma), double(y.nextFyk));
            EXPECT_EQ(y.yielded.rfind(before, 0), 0u) << y.yielded << " after " << before;
            before = y.yielded;
        }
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
