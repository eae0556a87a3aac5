// The restraint factor eta_j of the orthogonal beams (GB50010-2010 11.6.3):
// up to 1.5 only for a concentric joint with beams on all four sides at least
// half the column's width (and a cast floor and deep enough orthogonal beams,
// which the routines cannot see and say so); otherwise 1.0; never past 1.5;
// at intensity 9 1.25 is advised. And the eccentric joint's widths, which
// hold for e_0 up to b_c/4 only.
#include <algorithm>

#include "members/joint.h"
#include "tests/members/wallsupport.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class JointEtaTest : public MemberSheetTest {
protected:
    // Button 1048's joint: column 600 x 600, beams 700 deep, C40, hoops
    // phi 10 of 400, beam bars 400 with A_s 3400 and A's 1700, a_s = a's = 40,
    // H_c 3.6 m.
    LibraryResult nine(int32_t bb, int32_t ie, int32_t kbeam, float eta) {
        reopen();
        const int32_t ib = 600, ih = 600, hb = 700, ics = 40, jss = 400, idg = 10, iss = 400, ia = 40, iab = 40;
        const REAL etaj = eta, hc = 3.6f, as = 3400.0f, asbar = 1700.0f;
        ZUNJPJ9(ib, ih, bb, hb, ics, jss, idg, ie, iss, ia, iab, kbeam, etaj, hc, as, asbar, IERR);
        return result();
    }
    int32_t IERR = -5, IS = -5;
};

const char* const kNinthLine = " 9度设防时ηj宜取1.25(规范11.6.3)，本计算取ηj=";

// Worked by hand, both beams (KBEAM 0):
//   sum M = 400 x (3400 + 1700) x 620 / 0.75 = 1686.4 kN m
//   V_j = 1.15 x 1686.4e6 / 620 x (1 - 620 / 2900) = 2459.3 kN
//   concentric, b_b = 300 = b_c/2: b_j = 600; 1.5 stands:
//     0.3 x 1.5 x 19.1 x 600 x 600 / 0.85 = 3640.2 kN, passes; 1.25: 3033.5 kN
//   e_0 = 100: b_j = min(150 + 300 + 150 - 100, 300 + 300) = 500, eta_j 1.0:
//     0.3 x 1.0 x 19.1 x 500 x 600 / 0.85 = 2022.4 kN < V_j, fails (1.5 passed it at 3033.5)
//   b_b = 299: b_j = 599, eta_j 1.0: 2422.8 kN, fails; b_b = 250: b_j = 550,
//     2224.6 kN, fails (1.5 passed it at 3336.9)
//   one beam (KBEAM 1): sum M = 400 x 3400 x 620 / 0.75 = 1124.3 kN m,
//     V_j = 1639.5 kN; eta_j 1.0: 2426.8 kN, passes
//   past 1.5: refused, nothing checked
TEST_F(JointEtaTest, IntensityNineJointTakesTheFactorTheClauseAllows) {
    struct Case {
        int32_t bb, ie, kbeam;
        float eta;
        const char* reason;   // the brief line saying why 1.0 was taken
        bool ninth;           // the 1.25 advice at intensity 9
        const char* field;
        int32_t ierr;
    };
    const Case cases[] = {
        {300, 0, 0, 1.5f, nullptr, true, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=3640.kN", 0},
        {300, 0, 0, 1.26f, nullptr, true, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=3058.kN", 0},
        {300, 0, 0, 1.25f, nullptr, false, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=3034.kN", 0},
        {300, 100, 0, 1.5f, " 梁柱中心线偏心，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", false,
         "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2022.kN", 1},
        {299, 0, 0, 1.5f, " bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", false,
         "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2423.kN", 1},
        {250, 0, 0, 1.5f, " bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", false,
         "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2225.kN", 1},
        {300, 0, 1, 1.5f, " 节点仅一侧有梁，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", false,
         "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2427.kN", 0},
        {300, 0, 0, 1.51f, nullptr, false, "", 1},
        {300, 0, 0, 3.0f, nullptr, false, "", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "bb " << k.bb << " e0 " << k.ie << " kbeam " << k.kbeam << " eta " << k.eta);
        auto r = nine(k.bb, k.ie, k.kbeam, k.eta);
        EXPECT_EQ(r.field1026, k.field);
        EXPECT_EQ(IERR, k.ierr);
        EXPECT_EQ(lineStarting(r.brief, " 梁柱中心线偏心，") + lineStarting(r.brief, " bb<bc/2") +
                      lineStarting(r.brief, " 节点仅一侧有梁"),
                  k.reason ? k.reason : "");
        EXPECT_EQ(lineStarting(r.brief, kNinthLine) != "", k.ninth);
        if (k.eta > 1.5f) {
            // Refused in the shared words, before anything is worked.
            EXPECT_EQ(lineStarting(r.brief, " 约束影响系数ηj="),
                      k.eta > 2.0f ? " 约束影响系数ηj=3超出适用范围(应大于0且不大于1.5), ZUNJPJ9未计算"
                                   : " 约束影响系数ηj=1.51超出适用范围(应大于0且不大于1.5), ZUNJPJ9未计算");
            EXPECT_EQ(r.field1025, lineStarting(r.brief, " 约束影响系数ηj=").substr(1));
            EXPECT_EQ(lineStarting(r.brief, " Bj="), "");   // no section check
            EXPECT_EQ(r.field1028, "");
        }
        // the factor the section check substitutes is the one taken
        if (k.reason) {
            EXPECT_TRUE(r.sheet.find(R"($=0.3\times1.00\times)") != std::string::npos);
        }
    }
}

// Grades 2 and 3 (RNDPJR): C40, N 2000 kN, V_j 2000 kN, b_b 250 on 600 x 600:
//   b_j = min(250 + 300, 600) = 550, and eta_j 1.0 for b_b < b_c/2:
//   R_c = 1.0 x (1.1 x 1.71 x 550 x 600 + 0.05 x 2e6 x 550 / 600) = 712396.7 N
//   A_svj/s = (0.85 x 2e6 - 712396.7) / (360 x 620) = 4.425 mm2/mm (1.5 gave 2.829)
// b_b 300: R_c = 1.5 x (677160 + 100000) = 1165740 N, 2.394 mm2/mm; at 1.2
// 932592 N, 3.438 mm2/mm and 2912.2 kN.
// b_b 300 keeps 1.5, with the conditions it cannot see and the 1.25 of
// intensity 9 named; past 1.5 is refused.
TEST_F(JointEtaTest, GradesTwoAndThreeTakeTheFactorTheClauseAllows) {
    struct Case {
        float bb, eta;
        const char* f1025;
        const char* f1026;
        const char* line;   // a brief line that must stand
        int32_t ierr;
    };
    const Case cases[] = {
        {250, 1.5f, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=2225.kN", "计算需配Asvj/s=4.425mm^2/mm",
         " bb<bc/2，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入1.50)", 0},
        {250, 1.0f, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=2225.kN", "计算需配Asvj/s=4.425mm^2/mm", nullptr, 0},
        {300, 1.5f, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=3640.kN", "计算需配Asvj/s=2.394mm^2/mm",
         " ηj=1.50的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，"
         "本计算未能校核，由设计者确认；9度设防时宜取1.25",
         0},
        {300, 1.2f, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=2912.kN", "计算需配Asvj/s=3.438mm^2/mm",
         " ηj=1.20的条件(规范11.6.3)：现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，"
         "本计算未能校核，由设计者确认",
         0},
        {300, 1.6f, "约束影响系数ηj=1.6超出适用范围(应大于0且不大于1.5), RNDPJR未计算", "", nullptr, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "bb " << k.bb << " eta " << k.eta);
        reopen();
        auto r = runBody([&] {
            const REAL ac = 360000.0f, betac = 1.0f, fc = 19.1f, n = 2.0e6f, ft = 1.7099999f, fyv = 360.0f,
                       hb0 = 660.0f, vj = 2.0e6f, bb = k.bb, bc = 600.0f, hc = 600.0f, eta = k.eta;
            RNDPJR(40, 10, 2, IS, ac, betac, fc, n, ft, fyv, hb0, vj, bb, bc, hc, 0, eta, IERR);
        });
        EXPECT_EQ(r.field1025, k.f1025);
        EXPECT_EQ(r.field1026, k.f1026);
        EXPECT_EQ(IERR, k.ierr);
        if (k.line) {
            EXPECT_TRUE(hasLine(r.brief, k.line));
        }
        if (k.eta <= 1.0f) {
            EXPECT_EQ(lineStarting(r.brief, " ηj=1."), "");
        }
    }
}

// Circular columns (RNDPJC): D 800, C40, V_j 3500 kN:
//   b_b 350 < D/2: A_j = 0.8 x 800 x (350 + 400) = 480000 mm2, eta_j 1.0:
//   0.3 x 1.0 x 19.1 x 480000 / 0.85 = 3235.8 kN < V_j, fails (1.5 passed at 4853.6)
//   b_b 400 = D/2: A_j = 0.8 x 800^2 = 512000, 1.5 stands: 5177.2 kN, passes
//   eta_j past 1.5, or none at all, is refused
TEST_F(JointEtaTest, CircularColumnTakesTheFactorTheClauseAllows) {
    struct Case {
        float bb, eta;
        const char* f1025;
        int32_t ierr;
    };
    const Case cases[] = {
        {350, 1.5f, "不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=3236.kN", 1},
        {400, 1.5f, "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=5177.kN", 0},
        {400, 1.55f, "约束影响系数ηj=1.55超出适用范围(应大于0且不大于1.5), RNDPJC未计算", 1},
        {400, 0.0f, "约束影响系数ηj=0超出适用范围(应大于0且不大于1.5), RNDPJC未计算", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "bb " << k.bb << " eta " << k.eta);
        reopen();
        int32_t legs = 0;
        auto r = runBody([&] {
            const REAL betac = 1.0f, fc = 19.1f, n = 2.0e6f, ft = 1.7099999f, fyv = 360.0f, hb0 = 660.0f,
                       vj = 3.5e6f, bb = k.bb, eta = k.eta;
            RNDPJC(800, 10, legs, 2, betac, fc, n, ft, fyv, hb0, vj, bb, eta, IERR);
        });
        EXPECT_EQ(r.field1025, k.f1025);
        EXPECT_EQ(IERR, k.ierr);
        EXPECT_EQ(lineStarting(r.brief, " bb<D/2，") != "", k.bb < 400.0f);
    }
}

// Sweep of the intensity-9 core (RNDPJR9) across eta_j 0.50 to 1.60, beam
// widths about b_c/2 and eccentricities about b_c/4 on a 600 x 600 column:
// the section limit printed is the clause's with the factor it allows (1.0
// unless concentric with b_b >= b_c/2), never more, never less;
// past 1.5 and past b_c/4 nothing is checked.
TEST_F(JointEtaTest, SweepNeverTakesMoreThanTheClauseAllows) {
    for (float bb : {200.0f, 299.0f, 300.0f, 400.0f})
        for (int32_t ie : {0, 1, 150, 151})
            for (int step = 0; step <= 22; ++step) {
                const float eta = 0.5f + 0.05f * step;
                SCOPED_TRACE(testing::Message() << "bb " << bb << " e0 " << ie << " eta " << eta);
                reopen();
                auto r = runBody([&] {
                    const REAL fc = 19.1f, ft = 1.7099999f, fyv = 360.0f, hb0 = 660.0f, vj = 1.0e6f, b = bb,
                               bc = 600.0f, hc = 600.0f, etaj = eta;
                    RNDPJR9(40, 10, 0, IS, fc, ft, fyv, hb0, vj, b, bc, hc, ie, etaj, IERR);
                });
                const std::string line = lineStarting(r.brief, " Bj=");
                if (REAL(eta) > 1.5f || ie > 150) {
                    EXPECT_EQ(IERR, 1);
                    EXPECT_EQ(line, "");
                    continue;
                }
                // b_j by 11.6.3, worked here
                double bj = 600.0;
                if (ie == 0) {
                    if (bb < 300.0f) bj = std::min(bb + 300.0, 600.0);
                } else {
                    bj = std::min({0.5 * bb + 300.0 + 150.0 - ie, bb + 300.0, 600.0});
                }
                const bool allows = ie == 0 && bb >= 300.0f;
                const double taken = allows ? double(REAL(eta)) : std::min(double(REAL(eta)), 1.0);
                const double limit = 0.3 * taken * 19.1 * bj * 600.0 / 0.85 / 1000.0;
                const auto v = numbersAfter(line, "0.3×ηj×Fc×Bj×Hj/0.85=");
                ASSERT_FALSE(v.empty()) << line;
                EXPECT_NEAR(v[0], limit, 0.06);
            }
}

}  // namespace
}  // namespace woj::test
