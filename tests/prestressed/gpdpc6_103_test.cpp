// Read mode of WOJ-103's dialog routine on dialog 150: a top flange narrower
// than the web is refused, naming the fields; at and above the web's width
// it is taken.
#include <string>
#include <vector>

#include "prestressed/gpdpc6.h"
#include "tests/prestressed/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Gpdpc6 : public BeamDialogTest {
protected:
    void SetUp() override {
        BeamDialogTest::SetUp();
        open(150);
        // steel, a span the tendon's length covers and a metal duct's friction:
        // the defaults hold none of them
        WDialogPutReal(1017, 1400.0f);
        WDialogPutReal(1021, 600.0f);
        WDialogPutReal(1066, 12.4f);
        WDialogPutReal(1065, 12.0f);
        WDialogPutReal(1067, 0.0015f);
        WDialogPutReal(1029, 0.25f);
        fe.clearLog();
    }
    void routine(int32_t MODE, int32_t& NPATH, PathText& PATH, int32_t& IERR) override {
        GPDPC6(MODE, NPATH, PATH, IERR, IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, ICS, ISS, JSS, IDG, IT, KD, KSC, JZS, AP, APB,
               AS, ASB, CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
    }
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAP = 0, IAPB = 0, ICS = 0, ISS = 0, JSS = 0, IDG = 0,
            IT = 0, KD = 0, KSC = 0, JZS = 0, IHF = 0, IHFA = 0;
    REAL AP, APB, AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK;
};

// The capacity takes a section whose top flange is no wider than its web as
// a rectangle of the web's width: b 800 under b'f 600, h'f 120 credited
// concrete that is not there (M_u0 1328.8 where the T gives 1290.8 kN.m).
// Refused one millimetre below b; b'f = b is the rectangle it is, b'f above
// b the T the capacity works; no top flange at all (both 0) is a rectangle.
TEST_F(Gpdpc6, TopFlangeNarrowerThanTheWebIsRefused) {
    const std::string refused = "受压翼缘宽度b'f不能小于腹板宽度b（无受压翼缘时b'f与h'f同为0）！";
    struct Case {
        const char* what;
        int32_t b, bfp, hfp;
        bool taken;
    };
    const Case cases[] = {
        {"b'f 600 under b 800", 800, 600, 120, false},
        {"b'f one below b", 800, 799, 120, false},
        {"b'f = b", 800, 800, 120, true},
        {"b'f one above b", 800, 801, 120, true},
        {"no top flange", 800, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fe.clearLog();
        WDialogPutInteger(1059, c.b);
        WDialogPutInteger(1089, c.bfp);
        WDialogPutInteger(1091, c.hfp);
        WDialogPutInteger(1119, 0);
        WDialogPutInteger(1093, 0);
        WDialogPutInteger(1061, 55);
        if (c.taken) {
            EXPECT_EQ(read(), 0);
            EXPECT_EQ(boxes(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(read(), 1);
            EXPECT_EQ(boxes(), std::vector<std::string>{refused});
        }
    }
}

}  // namespace
}  // namespace woj::test
