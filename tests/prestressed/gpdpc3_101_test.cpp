// Read mode of WOJ-101's dialog routine on the shipped dialog 149: how the
// input checks count.
#include "prestressed/gpdpc3.h"
#include "tests/prestressed/deq_cases.h"
#include "tests/prestressed/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Gpdpc3 : public BeamDialogTest {
protected:
    void SetUp() override {
        BeamDialogTest::SetUp();
        open(149);
    }
    void routine(int32_t MODE, int32_t& NPATH, PathText& PATH, int32_t& IERR) override {
        GPDPC3(MODE, NPATH, PATH, IERR, IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB,
               AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
    }
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0,
            KSC = 0, NA = 0;
    REAL AD, ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
};

// The built-in defaults carry no tendon area and no characteristic moment:
// computed, they printed NaN for x, Mu and the deflection beside verdicts.
// They are now refused with one box each, and the fields are still read.
TEST_F(Gpdpc3, DefaultsReadButRefusedForWantOfTendonsAndMoment) {
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"预应力筋面积Ap必须大于0！", "弯矩标准值Mk必须大于0！"}));
    for (const auto& m : fe.messages()) EXPECT_EQ(m.title, "错误！");
    EXPECT_EQ(IB, 200);
    EXPECT_EQ(ICS, 30);
    EXPECT_EQ(ISS, 400);
    EXPECT_EQ(JSS, 1470);
    EXPECT_EQ(IC, 25);
    EXPECT_FLOAT_EQ(SCC, 1.0f);
    EXPECT_FLOAT_EQ(EP, 190000.0f);
}

TEST_F(Gpdpc3, InputChecksAndTheirCount) {
    struct Case {
        const char* what;
        int32_t b, h, bfp;
        float hfp;
        int32_t bf;
        float hf, l, l0;
        int32_t errors;
        size_t boxes;
    };
    const Case cases[] = {
        {"b = 49", 49, 800, 0, 0, 0, 0, 50, 5, 1, 1},
        {"b = h = 49", 49, 49, 0, 0, 0, 0, 50, 5, 2, 2},
        {"top flange 400 x 100", 200, 800, 400, 100, 0, 0, 50, 5, 0, 0},
        {"top flange 400 x 0", 200, 800, 400, 0, 0, 0, 50, 5, 1, 1},
        {"top flange 0 x 80", 200, 800, 0, 80, 0, 0, 50, 5, 1, 1},
        {"two size errors, then the bottom flange", 49, 49, 0, 0, 400, 0, 50, 5, 1, 3},
        {"l = l0", 200, 800, 0, 0, 0, 0, 5, 5, 0, 0},
        {"l < l0", 200, 800, 0, 0, 0, 0, 4.99f, 5, 1, 1},
    };
    // a tendon area and a characteristic moment, so that only the checks of
    // the table can fail
    WDialogPutReal(1019, 1400.0f);
    WDialogPutReal(1023, 650.0f);
    for (const Case& c : cases) {
        fe.clearLog();
        WDialogPutInteger(1059, c.b);
        WDialogPutInteger(1086, c.h);
        WDialogPutInteger(1089, c.bfp);
        WDialogPutReal(1007, c.hfp);
        WDialogPutInteger(1119, c.bf);
        WDialogPutReal(1015, c.hf);
        WDialogPutReal(1064, c.l);
        WDialogPutReal(1065, c.l0);
        EXPECT_EQ(read(), c.errors) << c.what;
        EXPECT_EQ(boxes().size(), c.boxes) << c.what;
    }
}

// Every input that would leave a printed result not a number is refused in
// read mode, one box each, so that the error report is written instead:
// - Ap = 0: Np0I = (sigma_con - sigma_lI)(Ap + A'p) = 0 and e_p0I = 0/0;
// - Mk = 0: B = Mk Bs/(Mq + Mk) = 0 and f_l = 5 Mk l0^2/(48 B) = 0/0;
// - psi = 0 with a = 0 and dt = 0: sigma_con = sigma_lI = 0, Np0I = 0 again;
// - l = 0 (l0 = 0 passes the length check): sigma_l1 = a Ep / 0.
// Negative entries are refused alike; the smallest positive ones pass.
TEST_F(Gpdpc3, InputsThatMakeResultsNotNumbersAreRefused) {
    struct Case {
        const char *what, *Ap, *Mk, *psi, *l, *l0;   // as typed
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"all given", "1400", "650", "0.75", "50", "9", {}},
        // psi 0.40: sigma_con is not below 0.4 f_ptk (GB50010-2010 10.1.3).
        {"smallest positive values", "0.01", "0.001", "0.40", "0.01", "0.01", {}},
        {"control stress below 0.4 fptk", "1400", "650", "0.39", "50", "9",
         {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.39×1470=573.3MPa<0.40Fptk=0.40×1470=588.0MPa，"
          "GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"}},
        {"no tendons", "0", "650", "0.75", "50", "9", {"预应力筋面积Ap必须大于0！"}},
        {"negative tendon area", "-1", "650", "0.75", "50", "9", {"预应力筋面积Ap必须大于0！"}},
        {"no characteristic moment", "1400", "0", "0.75", "50", "9", {"弯矩标准值Mk必须大于0！"}},
        {"no control stress", "1400", "650", "0", "50", "9", {"预应力筋张拉系数ψ必须大于0！"}},
        {"no tensioned length", "1400", "650", "0.75", "0", "0", {"筋的张拉长度l必须大于0！"}},
        {"all four", "0", "0", "0", "0", "0",
         {"预应力筋面积Ap必须大于0！", "弯矩标准值Mk必须大于0！", "预应力筋张拉系数ψ必须大于0！",
          "筋的张拉长度l必须大于0！"}},
    };
    for (const Case& c : cases) {
        fe.clearLog();
        WDialogPutString(1019, c.Ap);
        WDialogPutString(1023, c.Mk);
        WDialogPutString(1043, c.psi);
        WDialogPutString(1064, c.l);
        WDialogPutString(1065, c.l0);
        EXPECT_EQ(read(), c.boxes.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(boxes(), c.boxes) << c.what;
    }
}

// d_eq swept across 0 (the cases and why in deq_cases.h).
TEST_F(Gpdpc3, EquivalentDiameterSweptAcrossZero) {
    for (const EquivalentDiameterCase& c : equivalentDiameterCases()) {
        SCOPED_TRACE(testing::Message() << c.deq << " " << c.Ap << " " << c.As);
        fe.clearLog();
        WDialogPutString(1019, c.Ap);
        WDialogPutString(1088, c.As);
        WDialogPutString(1046, c.deq);
        WDialogPutString(1023, "250");
        EXPECT_EQ(read() > 0, !c.boxes.empty());
        EXPECT_EQ(boxes(), c.boxes);
    }
}

// GB50010-2010 10.1.4: the concrete at release should have at least 75 %
// of its grade (不宜). Below 0.75 one box says so and the calculation still
// runs (no input error); at 0.75 and above nothing is said.
TEST_F(Gpdpc3, ReleaseStrengthBelowThreeQuartersWarns) {
    const std::string warning = "放张时混凝土强度比β小于0.75：GB50010-2010第10.1.4条，施加预应力时混凝土立方体抗压强度"
                                "不宜低于设计的混凝土强度等级值的75%（仅提示，继续计算）";
    struct Case { const char* beta; bool warns; };
    for (const Case& c : {Case{"0.74", true}, Case{"0.30", true}, Case{"0.75", false}, Case{"1.00", false}}) {
        SCOPED_TRACE(c.beta);
        fe.clearLog();
        WDialogPutString(1019, "1400");
        WDialogPutString(1023, "650");
        WDialogPutString(1048, c.beta);
        EXPECT_EQ(read(), 0);
        EXPECT_EQ(boxes(), c.warns ? std::vector<std::string>{warning} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace woj::test
