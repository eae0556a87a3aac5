// Read mode of WOJ-101's dialog routine on the shipped dialog 149: how the
// input checks count.
#include "prestressed/gpdpc3.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Gpdpc3 : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::clearResourceOverrides();
        WDialogLoad(149);
        int32_t none = 0;
        PathText path("D:\\ZORERIR\\");
        int32_t np = 11;
        // the built-in defaults, as a first opening shows them
        GPDPC3(1, np, path, none, IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB,
               AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
        fe.clearLog();
    }
    // Read mode; the number of input errors.
    int32_t read() {
        PathText path("D:\\ZORERIR\\");
        int32_t np = 11, ierr = -1;
        GPDPC3(0, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB,
               AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
        return ierr;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> t;
        for (const auto& m : fe.messages()) t.push_back(m.text);
        return t;
    }
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0,
            KSC = 0, NA = 0;
    REAL AD, ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
};

TEST_F(Gpdpc3, DefaultsReadWithoutError) {
    EXPECT_EQ(read(), 0);
    EXPECT_TRUE(boxes().empty());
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

}  // namespace
}  // namespace woj::test
