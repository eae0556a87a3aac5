// Every argument of the axial and eccentric column routines and of the
// stability factors they take, in turn, to what a caller can hand it by
// mistake (tests/support/argsweep.h): each call is refused with a line naming
// the argument, or worked to finite values; no report, field or box shows a
// number that is not one.
#include <cmath>
#include <string>
#include <vector>

#include "columns/axial.h"
#include "columns/ecccheck.h"
#include "columns/eccdesign.h"
#include "columns/secondorder.h"
#include "columns/stability.h"
#include "report/arguments.h"
#include "tests/support/argsweep.h"

namespace woj::test {
namespace {

// Sets argument ARG of a call from its whole numbers, then its reals.
void setArgument(int arg, double v, std::initializer_list<int32_t*> whole, std::initializer_list<REAL*> real) {
    if (arg < static_cast<int>(whole.size())) *whole.begin()[arg] = static_cast<int32_t>(v);
    else real.begin()[arg - whole.size()][0] = v;
}

// CENTPJC: 400 x 300, C30, 400 bars, l0 4200, A's 1884 (button 1027's
// worked case). A width of 0 is the circular column, below 0 a circle
// without its picture.
struct AxialCheck {
    int32_t IB = 400, IH = 300, ICC = 30, ISS = 400, LH0 = 4200;
    REAL PJLMIN = 0.0f, ZL = 1884.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true}, {"IH", true}, {"ICC", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {236}, kSteelTaken, kSteelRefused},
                {"LH0", true, {}, kLengthMmTaken, kLengthMmRefused}, {"PJLMIN"}, {"ZL"}};
    }
    // A rectangle's sizes and the length not past 100 m (the circle below a
    // width of 1).
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 100000, 100001, "截面宽度b"), lengthBounds(1, "截面高度(圆截面直径)h"),
                       gradeBounds(2, "混凝土强度等级C")});
    }
    void set(int arg, double v) { setArgument(arg, v, {&IB, &IH, &ICC, &ISS, &LH0}, {&PJLMIN, &ZL}); }
    SweptOutcome run() {
        // Left alone by the refusal of no bars, which the check words itself.
        int32_t ierr = -7;
        CENTPJC(IB, IH, ICC, ISS, ierr, LH0, PJLMIN, ZL);
        WDialogSelect(991);
        std::string ratio;
        WDialogGetString(1017, ratio);
        for (const char* bad : {"NaN", "Inf", "*"}) EXPECT_EQ(ratio.find(bad), std::string::npos) << ratio;
        return {ierr != kArgumentsTaken};
    }
};

// CENTCPJC: the plain variant of the same check, l0 4.2 m, brief only.
struct PlainAxialCheck {
    int32_t IB = 400, IH = 300, ICC = 30, ISS = 400;
    REAL L0 = 4.2f, AS = 1884.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true}, {"IH", true}, {"ICC", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {236}, kSteelTaken, kSteelRefused}, {"L0", false, {}, kLengthMTaken, kLengthMRefused}, {"AS"}};
    }
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 100000, 100001, "截面宽度b"), lengthBounds(1, "截面高度(圆截面直径)h")});
    }
    void set(int arg, double v) { setArgument(arg, v, {&IB, &IH, &ICC, &ISS}, {&L0, &AS}); }
    SweptOutcome run() {
        int32_t ierr = -7;
        CENTCPJC(IB, IH, ICC, ISS, ierr, L0, AS);
        WDialogSelect(991);
        std::string ratio;
        WDialogGetString(1017, ratio);
        for (const char* bad : {"NaN", "Inf", "*"}) EXPECT_EQ(ratio.find(bad), std::string::npos) << ratio;
        return {ierr != kArgumentsTaken};
    }
};

// The stability factors by slenderness: within their tables and past them.
struct CircleStability {
    REAL X = 12.0f;
    static std::vector<SweptArgument> arguments() { return {{"X", false, {43.0, 60.0}}}; }
    void set(int, double v) { X = v; }
    SweptOutcome run() {
        const REAL phi = GETPHIC(X);
        return {std::isnan(static_cast<double>(phi)), {phi}};
    }
};
struct RectangleStability {
    int32_t K1 = 1, K2 = 1;
    REAL RLB = 12.0f;
    static std::vector<SweptArgument> arguments() { return {{"KDUM1", true}, {"KDUM2", true}, {"RLB", false, {50.0, 60.0}}}; }
    void set(int arg, double v) { setArgument(arg, v, {&K1, &K2}, {&RLB}); }
    SweptOutcome run() {
        const REAL phi = GETRPHI(K1, K2, RLB);
        return {std::isnan(static_cast<double>(phi)), {phi}};
    }
};
struct GyrationStability {
    REAL RLI = 50.0f;
    static std::vector<SweptArgument> arguments() { return {{"RLI", false, {174.0, 200.0}}}; }
    void set(int, double v) { RLI = v; }
    SweptOutcome run() {
        const REAL phi = GTRPHI(RLI);
        return {std::isnan(static_cast<double>(phi)), {phi}};
    }
};

// ZUNRPJSN: 400 x 600, a 40, C30, 400 bars, l0 = lc = 6000, N 1500,
// M1 200, M2 300, A's designed.
struct AsymmetricColumn {
    int32_t IA = 40, IB = 400, IH = 600, ICS = 30, ISS = 400, LH0 = 6000;
    REAL LC = 6000.0f, ZL = 1500.0f, XM1 = 200.0f, XM2 = 300.0f, ASBAR = 0.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {300}}, {"IB", true},        {"IH", true}, {"ICS", true, {}, kGradesTaken, kGradesRefused},
                {"ISS", true, {}, kSteelTaken, kSteelRefused}, {"LH0", true, {}, kLengthMmTaken, kLengthMmRefused},      {"LC", false, {}, kLengthMmTaken, kLengthMmRefused},       {"ZL"},
                {"XM1"},              {"XM2"},            {"ASBAR", false, {1500.0}}};
    }
    void set(int arg, double v) {
        setArgument(arg, v, {&IA, &IB, &IH, &ICS, &ISS, &LH0}, {&LC, &ZL, &XM1, &XM2, &ASBAR});
    }
    SweptOutcome run() {
        ZUNRPJSN(IA, IB, IH, ICS, ISS, LH0, LC, ZL, XM1, XM2, ASBAR);
        WDialogSelect(991);
        // Without KERR the refusal's line in field 1025 says so.
        std::string said;
        WDialogGetString(1025, said);
        return {said.find("ZUNRPJSN未计算") != std::string::npos || said.find("压力应填正数") != std::string::npos ||
                said.find("轴力为零") != std::string::npos};
    }
};

// ZUNEN: 400 x 600, a 40, C30, 400 bars, As = A's = 1520, e0 200, lc 6000,
// M1/M2 0.8.
struct EccentricCheck {
    int32_t IA = 40, IB = 400, IH = 600, ICS = 30, ISS = 400, LC = 6000;
    REAL AS = 1520.0f, ASBAR = 1520.0f, E0 = 200.0f, RM12 = 0.8f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {300}}, {"IB", true}, {"IH", true}, {"ICS", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {336}, kSteelTaken, kSteelRefused},
                {"LC", true, {}, kLengthMmTaken, kLengthMmRefused},        {"AS"},       {"ASBAR"},    {"E0"},                   {"RM12"}};
    }
    void set(int arg, double v) { setArgument(arg, v, {&IA, &IB, &IH, &ICS, &ISS, &LC}, {&AS, &ASBAR, &E0, &RM12}); }
    SweptOutcome run() {
        int32_t kerr = -7;
        ZUNEN(IA, IB, IH, ICS, ISS, AS, ASBAR, E0, LC, RM12, kerr);
        return {kerr != kArgumentsTaken};
    }
};

// SCPDELTA: the same rectangle (A 240000, i = 600/sqrt(12)), fc 14.3,
// lc 6000, N 1500, M1 200, M2 300.
struct SecondOrder {
    int32_t IA = 40, IH = 600;
    REAL A = 240000.0f, B = 400.0f, RLCI = 0.0f, FC = 14.3f, LC = 6000.0f, RI = 173.20508f, N = 1500.0f;
    REAL M1 = 200.0f, M2 = 300.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {300}}, {"IH", true}, {"A"}, {"B"}, {"RLCI"}, {"FC"}, {"LC", false, {}, kLengthMmTaken, kLengthMmRefused}, {"RI"}, {"N"}, {"M1"}, {"M2"}};
    }
    void set(int arg, double v) { setArgument(arg, v, {&IA, &IH}, {&A, &B, &RLCI, &FC, &LC, &RI, &N, &M1, &M2}); }
    SweptOutcome run() {
        REAL etans = 0.0f, cm = 0.0f, cmeta = 0.0f;
        bool counts = false;
        int32_t kerr = -7;
        SCPDELTA(IA, A, B, IH, RLCI, FC, LC, RI, N, M1, M2, etans, cm, cmeta, &counts, &kerr);
        return {kerr != kArgumentsTaken, {etans, cm, cmeta}};
    }
};

// SMALLP: 400 x 600, a 40, C30 (alpha_1 1, beta_1 0.8), 400 bars (f_y 360,
// xi_b 0.518), N 3000 at e 330 (e0 50, ea 20, ei 70), As,min 480.
struct SmallEccentricityCall {
    int32_t IA = 40, IB = 400, IH = 600;
    REAL ALPHA1 = 1.0f, BETA1 = 0.8f, XIB = 0.518f, XICY = 1.082f, FC = 14.3f, FY = 360.0f;
    REAL E = 330.0f, E0 = 50.0f, EA = 20.0f, EI = 70.0f, ASMIN = 480.0f, ZL = 3000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {300}}, {"IB", true}, {"IH", true}, {"ALPHA1"}, {"BETA1"}, {"XIB"}, {"XICY"}, {"FC"},
                {"FY"},              {"E"},        {"E0"},       {"EA"},     {"EI"},    {"ASMIN"}, {"ZL"}};
    }
    void set(int arg, double v) {
        setArgument(arg, v, {&IA, &IB, &IH}, {&ALPHA1, &BETA1, &XIB, &XICY, &FC, &FY, &E, &E0, &EA, &EI, &ASMIN, &ZL});
    }
    SweptOutcome run() {
        REAL as = 0.0f, asp = 0.0f;
        const bool designed = SMALLP(IA, IB, IH, ALPHA1, BETA1, XIB, XICY, FC, FY, E, E0, EA, EI, ASMIN, as, asp, ZL);
        return {!designed, {as, asp}};
    }
};

class DesignArgumentSweepTest : public ArgumentSweepTest {
protected:
    // The sweep of a routine that writes the brief report alone (unit 9 is
    // not its own): a refusal names the argument there, and the sheet stays
    // empty.
    template <class Call>
    void sweepBriefOnly(const char* routine) {
        const std::vector<SweptArgument> args = Call::arguments();
        for (std::size_t a = 0; a < args.size(); ++a) {
            for (const SweptValue& sv : sweptValues(args[a])) {
                SCOPED_TRACE(testing::Message() << routine << " with " << args[a].name << " = " << sv.v);
                Call call;
                call.set(static_cast<int>(a), sv.v);
                const SweptOutcome out = call.run();
                const LibraryResult r = result();
                expectNoNonNumbers(r);
                EXPECT_TRUE(r.sheet.empty());
                EXPECT_EQ(out.refused, namesRefusal(r.brief, routine));
                expectBound(sv.expected, out.refused, namesRefusal(r.brief, routine));
                nextCall();
            }
        }
    }
};

// Field 1017 holds the ratio CENTPJC found: a number whenever it is written.
TEST_F(DesignArgumentSweepTest, AxialCheckRefusesOrWorksEveryArgument) {
    sweep<AxialCheck>("CENTPJC", {}, true);
}

TEST_F(DesignArgumentSweepTest, PlainAxialCheckRefusesOrWorksEveryArgument) {
    sweepBriefOnly<PlainAxialCheck>("CENTCPJC");
}

TEST_F(DesignArgumentSweepTest, StabilityFactorsRefuseOrWorkEverySlenderness) {
    sweep<CircleStability>("GETPHIC");
    sweep<RectangleStability>("GETRPHI");
    sweep<GyrationStability>("GTRPHI");
}

TEST_F(DesignArgumentSweepTest, AsymmetricDesignRefusesOrWorksEveryArgument) {
    sweep<AsymmetricColumn>("ZUNRPJSN", {}, true);
}

TEST_F(DesignArgumentSweepTest, EccentricCheckRefusesOrWorksEveryArgument) {
    sweep<EccentricCheck>("ZUNEN");
}

TEST_F(DesignArgumentSweepTest, SecondOrderFactorsRefuseOrWorkEveryArgument) {
    sweep<SecondOrder>("SCPDELTA");
}

TEST_F(DesignArgumentSweepTest, SmallEccentricityRefusesOrWorksEveryArgument) {
    sweep<SmallEccentricityCall>("SMALLP", {}, true);
}

}  // namespace
}  // namespace woj::test
