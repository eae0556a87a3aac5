// The column routines at the edges of what they take: sizes past the longest
// length, the spacing routines' bars and sides, shears and sections where a
// quotient leaves what a REAL holds, a circular column of 100 m, and the
// lines of RCVPJC that redo from what they print.
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "columns/axial.h"
#include "columns/circn.h"
#include "columns/colshear.h"
#include "columns/seismic.h"
#include "columns/stirspace.h"
#include "report/places.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class LibraryLimitsTest : public LibraryTest {
protected:
    std::string field(int32_t f) {
        WDialogSelect(991);
        return text(f);
    }
    // Both units anew and field 1025 blank, for the next call.
    void next() {
        reopen();
        WDialogSelect(991);
        WDialogPutString(1025, "");
    }
};

// A section past 100 m is refused like a length (b = 2^31 - 1 had printed
// "Ac=644245094400.mm^2" and a capacity of 8,125,605,888 kN); 100 m itself
// is taken, a width of nil or less is the circle.
TEST_F(LibraryLimitsTest, AxialChecksHoldTheirSizesToTheLongestLength) {
    struct Case {
        int32_t IB, IH;
        const char* refusal;   // null: worked
    };
    for (const Case& c : {
             Case{2147483647, 300, "截面宽度b=2147483647超出适用范围(不应大于100000)"},
             Case{100001, 300, "截面宽度b=100001超出适用范围(不应大于100000)"},
             Case{100000, 300, nullptr},
             Case{400, 100001, "截面高度(圆截面直径)h=100001超出适用范围(不应大于100000)"},
             Case{0, 100000, nullptr},
             Case{-5, 600, nullptr},
         }) {
        SCOPED_TRACE(testing::Message() << c.IB << " x " << c.IH);
        for (bool plain : {false, true}) {
            next();
            int32_t ierr = -1;
            if (plain) CENTCPJC(c.IB, c.IH, 30, 400, ierr, REAL(3.0f), REAL(1500.0f));
            else CENTPJC(c.IB, c.IH, 30, 400, ierr, 3000, REAL(0.0f), REAL(1500.0f));
            const LibraryResult r = result();
            expectNoNonNumbers(r);
            EXPECT_EQ(ierr, c.refusal ? kArgumentRefused : kArgumentsTaken);
            const std::string routine = plain ? "CENTCPJC" : "CENTPJC";
            const auto lines = refusalLines(r.brief, routine);
            if (c.refusal) {
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_EQ(lines[0], " " + std::string(c.refusal) + ", " + routine + "未计算");
            } else {
                EXPECT_TRUE(lines.empty());
            }
        }
    }
}

// SMAXR5 and SMAXDENR refuse a bar outside the bar table (a bar of -1 had
// handed back a spacing of -15 mm, one of 99 a 26 mm hoop, -2^31
// overflowed), a side that is no length and a ratio outside 0 to 100 %:
// field 1025 names it, ISMAX is 0 and SMAX no number, the hoop as given.
TEST_F(LibraryLimitsTest, SpacingRoutinesRefuseWhatTheirTablesLack) {
    struct Case {
        int32_t idm;
        float b, h, rhol;
        const char* field;   // null: worked
    };
    for (const Case& c : {
             Case{-1, 600, 600, 2.0f, "纵筋直径d=-1超出适用范围(应在6至50之间)"},
             Case{99, 600, 600, 2.0f, "纵筋直径d=99超出适用范围(应在6至50之间)"},
             Case{INT32_MIN, 600, 600, 2.0f, "纵筋直径d=-2147483648超出适用范围(应在6至50之间)"},
             Case{51, 600, 600, 2.0f, "纵筋直径d=51超出适用范围(应在6至50之间)"},
             Case{50, 600, 600, 2.0f, nullptr},
             Case{6, 600, 600, 2.0f, nullptr},
             Case{20, 0, 600, 2.0f, "截面宽度B=0超出适用范围(应大于0)"},
             Case{20, 600, 100001, 2.0f, "截面高度H=100001超出适用范围(不应大于100000)"},
             Case{20, 600, 600, 100.5f, "纵筋配筋率(%)=100.5超出适用范围(应在0至100之间)"},
         }) {
        SCOPED_TRACE(testing::Message() << c.idm << " " << c.b << " " << c.h << " " << c.rhol);
        next();
        int32_t idg = 6, ismax = -7;
        SMAXR5(c.idm, REAL(c.b), REAL(c.h), REAL(c.rhol), idg, ismax);
        EXPECT_EQ(field(1025), c.field ? std::string(c.field) + ", SMAXR5未计算" : std::string());
        if (c.field) {
            EXPECT_EQ(ismax, 0);
            EXPECT_EQ(idg, 6);
        } else {
            EXPECT_GT(ismax, 0);
            EXPECT_GE(idg, 6);
        }
        next();
        int32_t idgOut = -3;
        REAL smax = 0.0f;
        SMAXDENR(0, 2, c.idm, REAL(c.b), REAL(c.h), REAL(c.rhol), idgOut, smax);
        EXPECT_EQ(field(1025), c.field ? std::string(c.field) + ", SMAXDENR未计算" : std::string());
        EXPECT_EQ(std::isfinite(smax.f()), c.field == nullptr);
        expectNoNonNumbers(result());
    }
}

// CALVCRE hands back no number only beside a refusal in field 1025 (its error
// road): a stirrup strength or a depth near nil had divided the stirrups'
// need by nothing beside a verdict, f_t b h_0 near nil or V of 1e30 go to
// the section limit's refusal.
TEST_F(LibraryLimitsTest, SeismicShearHandsBackNoNaNBesideAVerdict) {
    for (float ftbh0 : {1.0e-30f, 1.0e-3f, 257400.0f, 1.0e30f})
        for (float v : {-1.0e30f, -3.0e5f, 0.0f, 3.0e5f, 1.0e30f})
            for (float fyv : {1.0e-30f, 210.0f, 520.0f})
                for (float h0 : {1.0e-30f, 360.0f, 100000.0f}) {
                    SCOPED_TRACE(testing::Message() << ftbh0 << " " << v << " " << fyv << " " << h0);
                    next();
                    REAL lamx = 2.0f, lamy = 2.0f, asvsx = -1.0f, asvsy = -1.0f;
                    CALVCRE(1, REAL(200000.0f), REAL(14.3f), lamx, lamy, REAL(ftbh0), REAL(ftbh0), REAL(fyv),
                            REAL(-6.0e5f), REAL(h0), REAL(h0), asvsx, asvsy, REAL(v), REAL(v));
                    const bool refused = !field(1025).empty();
                    if (!refused) {
                        EXPECT_TRUE(std::isfinite(asvsx.f()) && std::isfinite(asvsy.f())) << asvsx << " " << asvsy;
                    }
                    expectNoNonNumbers(result());
                }
}

// A circular column of D 100 m: its resistance moves by more than 20 N
// between adjacent values a REAL holds of alpha, where the search had given
// up after 100 passes ("未能求解", e_max no number). It stops at the last
// digit, says so, and gives e_max.
TEST_F(LibraryLimitsTest, CircularColumnOfTheLongestDiameterIsSolved) {
    for (float n : {1.0e5f, 1.0e7f, 5.0e7f}) {
        SCOPED_TRACE(n);
        next();
        REAL as = 1.0e8f, emax = -1.0f;
        const LibraryResult r = runBody([&] { RCCPJFH(50, 100000, 30, REAL(14.3f), REAL(360.0f), REAL(n), as, emax); });
        expectNoNonNumbers(r);
        EXPECT_EQ(r.field1025.rfind("可承担", 0), 0u) << r.field1025;
        EXPECT_TRUE(std::isfinite(emax.f()));
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("未能求解"), std::string::npos) << l;
    }
    // A force no section carries: refused by its own verdict in field 1025,
    // no e_max handed back as a result.
    next();
    REAL as = 3000.0f, emax = -1.0f;
    const LibraryResult r = runBody([&] { RCCPJFH(50, 600, 30, REAL(14.3f), REAL(360.0f), REAL(1.0e30f), as, emax); });
    expectNoNonNumbers(r);
    EXPECT_EQ(r.field1025.rfind("可承担", 0), std::string::npos) << r.field1025;
    EXPECT_FALSE(r.field1025.empty());
}

// RCVPJC's brief V_c line gives the V_c it prints from the operands it
// prints (a REAL's last digits had printed 851199.9, 5.4 N off its own
// operands), over sections, grades and shear spans on both sides of the
// held lambda.
TEST_F(LibraryLimitsTest, SeismicBriefConcreteShareRedoesFromItsOperands) {
    const std::regex line(R"( Vc=1\.05×Ft×b×h0/(?:\(λ\+1\)|\([24]\.0\))=1\.05×\s*([0-9.]+)×\s*([0-9.]+)×\s*([0-9.]+)/\(\s*([0-9.]+)(?:\+1)?\)=\s*([0-9.]+)N)");
    int checked = 0;
    for (int32_t b : {300, 450, 800, 1300})
        for (int32_t h : {400, 650, 1100})
            for (int32_t ics : {25, 30, 55, 80})
                for (float hn : {0.5f, 1.7f, 2.9f, 3.1f, 4.43f, 7.0f}) {
                    SCOPED_TRACE(testing::Message() << b << " x " << h << " C" << ics << " Hn " << hn);
                    next();
                    const LibraryResult r =
                        runBody([&] { RCVPJC(b, h, 40, ics, 8, 400, 4, 2, REAL(hn), REAL(1000.0f), REAL(100.0f)); });
                    for (const std::string& l : r.brief) {
                        std::smatch m;
                        if (!std::regex_match(l, m, line)) continue;
                        const double ft = std::stod(m[1]), bb = std::stod(m[2]), h0 = std::stod(m[3]);
                        const double d = l.find("(λ+1)") != std::string::npos ? std::stod(m[4]) + 1.0 : std::stod(m[4]);
                        EXPECT_TRUE(redoesTo(1.05 * ft * bb * h0 / d, std::stod(m[5]), 1)) << l;
                        ++checked;
                    }
                }
    EXPECT_EQ(checked, 4 * 3 * 4 * 6);
}

// Without seismic design a tension that takes the concrete's term below nil
// holds V_cN at nil and the capacity at the stirrups' share (GB50010-2010
// 6.3.14), as the seismic road does: the formula's right side had been
// printed as a capacity below nil ("Vcal=…=-82.40kN") before the floor.
// 400 x 600, a 40, C30 (f_t 1.43), lambda 3000/(2 x 560) = 2.679:
// V_c = 1.75/3.679 x 1.43 x 400 x 560 = 152385 N; N = -1000 kN: 0.2N = 200000,
// V_cN = -47615 < 0, held at 0; V_s = 360 x 201.2 x 560/100 = 405619 N.
TEST_F(LibraryLimitsTest, StaticShearInTensionHoldsTheConcreteTermAtNil) {
    struct Case {
        float n;
        bool held;
    };
    for (const Case& c : {Case{-1000.0f, true}, Case{-760.0f, false}, Case{-770.0f, true}, Case{-3000.0f, true}}) {
        SCOPED_TRACE(c.n);
        next();
        const LibraryResult r =
            runBody([&] { RCVPJC(400, 600, 40, 30, 8, 400, 4, 5, REAL(3.0f), REAL(c.n), REAL(100.0f)); });
        expectNoNonNumbers(r);
        bool heldLine = false, negative = false;
        for (const std::string& l : r.brief) {
            heldLine |= l.find("取VcN=0") != std::string::npos;
            if (l.rfind(" Vcal=", 0) == 0) negative |= l.find("=-") != std::string::npos;
        }
        EXPECT_EQ(heldLine, c.held);
        EXPECT_FALSE(negative);
        if (c.held) {
            EXPECT_NE(r.field1025.find("405.6kN"), std::string::npos) << r.field1025;
            EXPECT_NE(r.sheet.find(R"(取$V_{cN}=0$)"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace woj::test
