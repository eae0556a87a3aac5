// Read mode of WOJ-104's dialog routine on dialog 149: the inputs that would
// leave the crack width not a number are refused before the calculation.
#include "prestressed/gpdpc7.h"
#include "tests/prestressed/deq_cases.h"
#include "tests/prestressed/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Gpdpc7 : public BeamDialogTest {
protected:
    void SetUp() override {
        BeamDialogTest::SetUp();
        open(149);
    }
    void routine(int32_t MODE, int32_t& NPATH, PathText& PATH, int32_t& IERR) override {
        GPDPC7(MODE, NPATH, PATH, IERR, IB, IH, IA, AD, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, AS, SCC, DEQ, EP, PSI, XL,
               XLENG, XMQ);
    }
    int32_t IB = 0, IH = 0, IA = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0, KSC = 0, NA = 0;
    REAL AD, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ;
};

// The defaults have neither tendons nor a moment: computed, they printed
// "Wmax=NaN>0.2mm" (the centroid of the tension steel is 0/0, and with a
// moment of 0 e = 0, z = -infinity and sigma = infinity/infinity). Now
// refused. The moment is the characteristic one (GB50010-2010 7.1.2).
TEST_F(Gpdpc7, DefaultsRefusedForWantOfTendonsAndMoment) {
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"预应力筋面积Ap必须大于0！", "弯矩标准值Mk必须大于0！"}));
    for (const auto& m : fe.messages()) EXPECT_EQ(m.title, "错误！");
    EXPECT_EQ(IB, 200);
    EXPECT_EQ(JSS, 1470);
}

// One box each, counted; a tensioned length of 0 with a span of 0 passes the
// length check but makes sigma_l1 = a Ep / 0. The smallest positive values
// pass; so does As = 0 (the tendons alone are the tension steel).
TEST_F(Gpdpc7, InputsThatMakeResultsNotNumbersAreRefused) {
    struct Case {
        const char *what, *Ap, *Mq, *l, *l0;   // as typed
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"all given", "800", "200", "30", "8", {}},
        {"smallest positive values", "0.01", "0.001", "0.01", "0.01", {}},
        {"no tendons", "0", "200", "30", "8", {"预应力筋面积Ap必须大于0！"}},
        {"negative tendon area", "-5", "200", "30", "8", {"预应力筋面积Ap必须大于0！"}},
        {"no moment", "800", "0", "30", "8", {"弯矩标准值Mk必须大于0！"}},
        {"no tensioned length", "800", "200", "0", "0", {"筋的张拉长度l必须大于0！"}},
        {"l < l0 and no length", "800", "200", "0", "8",
         {"筋的张拉长度l不能小于计算跨度lo！", "筋的张拉长度l必须大于0！"}},
    };
    for (const Case& c : cases) {
        fe.clearLog();
        WDialogPutString(1019, c.Ap);
        WDialogPutString(1066, c.Mq);
        WDialogPutString(1064, c.l);
        WDialogPutString(1065, c.l0);
        EXPECT_EQ(read(), c.boxes.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(boxes(), c.boxes) << c.what;
    }
}

// d_eq swept across 0 (the cases and why in deq_cases.h).
TEST_F(Gpdpc7, EquivalentDiameterSweptAcrossZero) {
    for (const EquivalentDiameterCase& c : equivalentDiameterCases()) {
        SCOPED_TRACE(testing::Message() << c.deq << " " << c.Ap << " " << c.As);
        fe.clearLog();
        WDialogPutString(1019, c.Ap);
        WDialogPutString(1088, c.As);
        WDialogPutString(1046, c.deq);
        WDialogPutString(1066, "250");
        EXPECT_EQ(read() > 0, !c.boxes.empty());
        EXPECT_EQ(boxes(), c.boxes);
    }
}

}  // namespace
}  // namespace woj::test
