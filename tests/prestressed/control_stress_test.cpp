// GB50010-2010 10.1.3, the upper limit of the control stress, in every
// prestressed calculation (WOJ-101 to 104, 201 to 203) and for every kind of
// steel its list offers: below the limit the calculation says nothing of it;
// between the limit and the limit raised by 0.05 it computes and both
// reports say that the clause allows that only in its two cases; above the
// raised limit the dialog refuses it, naming psi and the limit.
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/options.h"
#include "prestressed/gpdpc1.h"
#include "prestressed/gpdpc203.h"
#include "prestressed/gpdpc3.h"
#include "prestressed/gpdpc5.h"
#include "prestressed/gpdpc6.h"
#include "prestressed/gpdpc7.h"
#include "prestressed/pcoptions.h"
#include "prestressed/zun102.h"
#include "prestressed/zun103.h"
#include "prestressed/zun104.h"
#include "prestressed/zun203.h"
#include "prestressed/zunpc1.h"
#include "prestressed/zunpc4.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/support/library.h"

namespace woj::test::control_stress {
namespace {

// The limits worked from the clause and Table 4.2.2-2 by hand: the kind the
// reports name, the strength the limit is a multiple of, and the limit and
// the raised limit as they print (0.75/0.80 f_ptk, 0.70/0.75 f_ptk for the
// medium-strength wires, 0.85/0.90 f_pyk for the threaded bars).
struct Kind {
    int32_t code;        // the code the dialog's list gives
    const char* kind;
    const char* base;    // "Fptk" or "Fpyk"
    const char *factor, *raisedFactor;
    int32_t fptk, strength;
    double limit, raised;
};
const Kind kWire1470 = {1470, "消除应力钢丝", "Fptk", "0.75", "0.80", 1470, 1470, 1102.5, 1176.0};
const Kind kWire1570 = {1570, "消除应力钢丝", "Fptk", "0.75", "0.80", 1570, 1570, 1177.5, 1256.0};
const Kind kWire1860 = {1860, "消除应力钢丝", "Fptk", "0.75", "0.80", 1860, 1860, 1395.0, 1488.0};
const Kind kStrand1570 = {1577, "钢绞线", "Fptk", "0.75", "0.80", 1570, 1570, 1177.5, 1256.0};
const Kind kStrand1720 = {1720, "钢绞线", "Fptk", "0.75", "0.80", 1720, 1720, 1290.0, 1376.0};
const Kind kStrand1860 = {1866, "钢绞线", "Fptk", "0.75", "0.80", 1860, 1860, 1395.0, 1488.0};
const Kind kStrand1960 = {1960, "钢绞线", "Fptk", "0.75", "0.80", 1960, 1960, 1470.0, 1568.0};
const Kind kBar980 = {980, "预应力螺纹钢筋", "Fpyk", "0.85", "0.90", 980, 785, 667.25, 706.5};
const Kind kBar1080 = {1080, "预应力螺纹钢筋", "Fpyk", "0.85", "0.90", 1080, 930, 790.5, 837.0};
const Kind kBar1230 = {1230, "预应力螺纹钢筋", "Fpyk", "0.85", "0.90", 1230, 1080, 918.0, 972.0};

// The steel-kind list of 102, 103, 201 and 202, entry by entry.
const std::vector<Kind> kKindList = {kWire1470, kWire1570, kWire1860, kStrand1570, kStrand1720,
                                     kStrand1860, kStrand1960, kBar980, kBar1080, kBar1230};
// The strength-class list of 101 and 104: the classes made as wire and as
// strand (1570, 1860) are the strands; 650 to 1270 the medium-strength wires.
std::vector<Kind> classList() {
    const auto medium = [](int32_t c) {
        return Kind{c, "中强度预应力钢丝", "Fptk", "0.70", "0.75", c, c, 0.70 * c, 0.75 * c};
    };
    auto asClass = [](Kind k, int32_t c) {
        k.code = c;
        return k;
    };
    return {medium(650),      medium(800),      medium(970),      kBar980,
            kBar1080,         kBar1230,         medium(1270),     kWire1470,
            asClass(kStrand1570, 1570), kStrand1720, asClass(kStrand1860, 1860), kStrand1960};
}
// The strand list of 203.
const std::vector<Kind> kStrandClasses = {{1570, "钢绞线", "Fptk", "0.75", "0.80", 1570, 1570, 1177.5, 1256.0},
                                          kStrand1720,
                                          {1860, "钢绞线", "Fptk", "0.75", "0.80", 1860, 1860, 1395.0, 1488.0},
                                          kStrand1960};

// A number as the reports print it: a tie rounds away from zero.
std::string fixed(int width, int decimals, double v) {
    const double scale = std::pow(10.0, decimals);
    char b[64];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, std::round(v * scale) / scale);
    return b;
}

// "0.75Fptk=0.75×1860=1395.0MPa"
std::string limitText(const Kind& k, bool raised) {
    const char* f = raised ? k.raisedFactor : k.factor;
    return std::string(f) + k.base + "=" + f + "×" + std::to_string(k.strength) + "=" +
           fixed(1, 1, raised ? k.raised : k.limit) + "MPa";
}

// The brief report's first line of the statement, for a control stress s.
std::string briefStatement(const Kind& k, double s, const char* symbol = "σcon") {
    return std::string(" ") + symbol + "=" + fixed(6, 1, s) + "MPa>" + limitText(k, false) +
           "(GB50010-2010第10.1.3条," + k.kind + ")";
}
const std::string kBriefCases = " 仅限受压区设置的预应力筋或部分抵消松弛、摩擦、分批张拉、温差损失时可提高至";

bool anyContains(const std::vector<std::string>& ls, const std::string& part) {
    for (const auto& l : ls)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// psi just below the limit, midway between the limit and the raised one,
// and just above the raised one (sigma_con = psi f_ptk - d).
struct Psis { float below, between, above; };
Psis psis(const Kind& k, int32_t d = 0) {
    return {float((k.limit + d) / k.fptk - 0.005), float((0.5 * (k.limit + k.raised) + d) / k.fptk),
            float((k.raised + d) / k.fptk + 0.005)};
}

class Calculations : public PrestressedTest {
protected:
    // One run at psi: the brief report and the sheet.
    void runAt(const std::function<void()>& calc, std::vector<std::string>& brief, std::vector<std::string>& sheet) {
        reopen();
        calc();
        brief = lines(8);
        sheet = lines(9);
    }
    // Below the limit nothing; between, both reports state it with the
    // control stress the calculation took.
    void across(const Kind& k, float& psi, const std::function<void()>& calc, int32_t d = 0,
                bool effective = false) {
        SCOPED_TRACE(k.code);
        const Psis p = psis(k, d);
        std::vector<std::string> brief, sheet;
        psi = p.below;
        runAt(calc, brief, sheet);
        // (203's note that sigma_pe serves this check only is no statement)
        EXPECT_FALSE(anyContains(brief, "(GB50010-2010第10.1.3条,")) << brief.size();
        EXPECT_FALSE(anyContains(sheet, "$（GB50010-2010第10.1.3条，"));
        EXPECT_EQ(sheet.back(), R"(\end{document})");

        psi = p.between;
        runAt(calc, brief, sheet);
        const double s = effective ? double(psi) : double(REAL(psi * float(k.fptk))) - d;
        EXPECT_TRUE(hasLine(brief, briefStatement(k, s, effective ? "σpe" : "σcon")))
            << briefStatement(k, s) << "\n" << [&] {
                   std::string all;
                   for (const auto& l : brief) all += l + "\n";
                   return all;
               }();
        EXPECT_TRUE(hasLine(brief, kBriefCases + limitText(k, true)));
        const std::string sheetLimit = std::string(k.factor) + (k.base[1] == 'p' && k.base[2] == 'y' ? "f_{pyk}" : "f_{ptk}") +
                                       "=" + k.factor + R"(\times)" + std::to_string(k.strength);
        EXPECT_TRUE(anyContains(sheet, sheetLimit)) << sheetLimit;
        EXPECT_EQ(effective, anyContains(sheet, R"(\sigma_{con}\geq\sigma_{pe})"));
        EXPECT_TRUE(anyContains(sheet, "钢筋分批张拉以及预应力筋与张拉台座之间的温差"));
        EXPECT_EQ(sheet.back(), R"(\end{document})");
    }
};

TEST_F(Calculations, Woj101EveryClass) {
    // The hand-checked I beam of the WOJ-101 tests.
    int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40, ISS = 400,
            JSS = 1860, IT = 20, KSC = 1, NA = 5;
    REAL AD = 60.0f, ARP = 1400.0f, APB = 280.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
         EP = 195000.0f, HF = 150.0f, HFA = 120.0f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f, XMK = 650.0f,
         XMQ = 500.0f;
    float psi = 0.75f;
    for (const Kind& k : classList()) {
        JSS = k.code;
        across(k, psi, [&] {
            const REAL PSI = psi;
            ZUN1504P(IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB, AS, ASB, SCC,
                     DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
        });
    }
}

TEST_F(Calculations, Woj102EveryKind) {
    // The T beam of the hand-checked session: 200 x 800, top flange 600 x 100.
    int32_t IB = 200, IH = 800, IBF = 0, IBB = 600, IAP = 80, IEP = 300, ICS = 40, JSS = 1860, IHF = 0,
            IHFA = 100;
    REAL EP = 195000.0f, XL = 8.0f, XLENG = 8.0f, GK = 45.0f, QK = 30.0f;
    float psi = 0.75f;
    for (const Kind& k : kKindList) {
        JSS = k.code;
        across(k, psi, [&] {
            const REAL PSI = psi;
            ZUN1505P(IB, IH, IBF, IBB, IAP, IEP, ICS, JSS, EP, IHF, IHFA, PSI, XL, XLENG, GK, QK);
        });
    }
}

TEST_F(Calculations, Woj103EveryKind) {
    // The I beam of the WOJ-103 tests; a threaded bar in a metal duct.
    int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAP = 100, IAPB = 650, IDG = 55, ICS = 40,
            ISS = 400, JSS = 1860, IT = 5, KD = 1, KSC = 2, JZS = 2, IHF = 150, IHFA = 120;
    REAL AP = 1400.0f, APB = 0.0f, AS = 600.0f, ASB = 300.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f,
         RC = 20.0f, THE = 0.25f, XL = 12.0f, XLENG = 12.4f, GK = 15.0f, QK = 10.0f;
    float psi = 0.75f;
    for (const Kind& k : kKindList) {
        JSS = k.code;
        across(k, psi, [&] {
            const REAL PSI = psi;
            ZUN1506P(IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, IDG, ICS, ISS, JSS, IT, KD, KSC, AP, APB, JZS, AS, ASB,
                     CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
        });
    }
}

TEST_F(Calculations, Woj104EveryClass) {
    // The 300 x 700 beam of the WOJ-104 tests.
    int32_t IB = 300, IH = 700, IA = 45, IAPB = 0, IC = 30, ICS = 40, ISS = 400, JSS = 1860, IT = 20, KSC = 1,
            NA = 5;
    REAL AD = 80.0f, ARP = 560.0f, AS = 942.0f, SCC = 1.0f, DEQ = 20.0f, EP = 195000.0f, XL = 9.0f, XLENG = 9.2f,
         XMQ = 400.0f;
    float psi = 0.65f;
    for (const Kind& k : classList()) {
        JSS = k.code;
        across(k, psi, [&] {
            const REAL PSI = psi;
            ZUN1507P(IB, IH, IA, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ);
        });
    }
}

// psi typed with three places is given as typed wherever it is printed:
// the input lines of 101-104 and sigma_con = 0.755 x 1860 = 1404.3 (printed
// to the whole MPa in 102-104), with the 1860 strand.
TEST_F(Calculations, Woj101To104PsiAsTyped) {
    const REAL PSI = 0.755f;
    const std::function<void()> calcs[] = {
        [&] {
            int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40,
                    ISS = 400, JSS = 1860, IT = 20, KSC = 1, NA = 5;
            REAL AD = 60.0f, ARP = 1400.0f, APB = 280.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
                 EP = 195000.0f, HF = 150.0f, HFA = 120.0f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f, XMK = 650.0f,
                 XMQ = 500.0f;
            ZUN1504P(IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB, AS, ASB, SCC,
                     DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
        },
        [&] {
            int32_t IB = 200, IH = 800, IBF = 0, IBB = 600, IAP = 80, IEP = 300, ICS = 40, JSS = 1860, IHF = 0,
                    IHFA = 100;
            REAL EP = 195000.0f, XL = 8.0f, XLENG = 8.0f, GK = 45.0f, QK = 30.0f;
            ZUN1505P(IB, IH, IBF, IBB, IAP, IEP, ICS, JSS, EP, IHF, IHFA, PSI, XL, XLENG, GK, QK);
        },
        [&] {
            int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAP = 100, IAPB = 650, IDG = 55,
                    ICS = 40, ISS = 400, JSS = 1860, IT = 5, KD = 1, KSC = 2, JZS = 2, IHF = 150, IHFA = 120;
            REAL AP = 1400.0f, APB = 0.0f, AS = 600.0f, ASB = 300.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f,
                 RC = 20.0f, THE = 0.25f, XL = 12.0f, XLENG = 12.4f, GK = 15.0f, QK = 10.0f;
            ZUN1506P(IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, IDG, ICS, ISS, JSS, IT, KD, KSC, AP, APB, JZS, AS, ASB,
                     CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
        },
        [&] {
            int32_t IB = 300, IH = 700, IA = 45, IAPB = 0, IC = 30, ICS = 40, ISS = 400, JSS = 1860, IT = 20,
                    KSC = 1, NA = 5;
            REAL AD = 80.0f, ARP = 560.0f, AS = 942.0f, SCC = 1.0f, DEQ = 20.0f, EP = 195000.0f, XL = 9.0f,
                 XLENG = 9.2f, XMQ = 400.0f;
            ZUN1507P(IB, IH, IA, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG,
                     XMQ);
        },
    };
    int32_t keyid = 101;
    for (const auto& calc : calcs) {
        SCOPED_TRACE(keyid++);
        std::vector<std::string> brief, sheet;
        runAt(calc, brief, sheet);
        EXPECT_TRUE(anyContains(brief, "MPa;ψ=0.755"));
        EXPECT_FALSE(anyContains(brief, "MPa;ψ=0.75;") || anyContains(brief, "MPa;ψ=0.76"));
        EXPECT_TRUE(anyContains(sheet, R"(张拉控制应力比$\psi=0.755$)"));
        EXPECT_TRUE(anyContains(sheet, R"(\sigma_{con}=\psi f_{ptk}=0.755\times1860.=)"));
    }
}

TEST_F(Calculations, Woj201EveryKind) {
    int32_t IB = 200, IH = 200, IA = 5, ICS = 40, ISS = 400, JSS = 1866, IT = 20, KSC = 1, IFUK = 30, LENGTH = 8000;
    REAL AP = 500.0f, AS = 400.0f, EP = 195000.0f, XLENG = 20.0f;
    float psi = 0.75f;
    for (const Kind& k : kKindList) {
        JSS = k.code;
        across(k, psi, [&] {
            const REAL PSI = psi;
            ZUN1501P(IB, IH, IA, ICS, ISS, JSS, IT, KSC, IFUK, LENGTH, AP, AS, EP, PSI, XLENG);
        });
    }
}

// 202 with and without the anchor-mouth loss d: the limit bounds sigma_con
// = psi f_ptk - d, the stress the losses start from.
TEST_F(Calculations, Woj202EveryKindWithAndWithoutAnchorMouthLoss) {
    int32_t IB = 300, IH = 300, IA = 5, IFUK = 30, IDG = 50, ICS = 40, ISS = 400, JSS = 1866, JZS = 2, IT = 0,
            KD = 1, KSC = 1, KZY = 0, LENGTH = 8500;
    // N 600 kN: within the capacity of the weakest steel (the 980 bar's 664 kN).
    REAL AP = 800.0f, AS = 400.0f, CK = 0.0015f, CMU = 0.25f, EP = 195000.0f, ZL = 600.0f, ZLK = 500.0f;
    float psi = 0.75f;
    for (int32_t d : {0, 20}) {
        IT = d;
        for (const Kind& k : kKindList) {
            JSS = k.code;
            across(
                k, psi,
                [&] {
                    const REAL PSI = psi;
                    ZUN1502P(IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP, AS, CK, CMU, EP,
                             PSI, ZL, ZLK);
                },
                d);
        }
    }
}

// 203 takes no control stress but an effective prestress, which the control
// stress is at least: one above the limit is said to be so (the control
// stress is then above it too).
TEST_F(Calculations, Woj203EffectivePrestressEveryClass) {
    int32_t IB = 300, IH = 400, ICS = 30, ISS = 300, JSS = 1720, IA = 40, IAB = 40, IAP = 80, IAPB = 80, IE = 10,
            IXGM = 800;
    REAL AP = 600.0f, APB = 200.0f, AS = 600.0f, ASBAR = 200.0f;
    const int32_t keyid = 203;
    float spe = 0.0f;
    for (const Kind& k : kStrandClasses) {
        JSS = k.code;
        across(
            k, spe,
            [&] {
                IXGM = int32_t(std::lround(spe * k.fptk));
                ZUN1503P(keyid, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
                spe = float(IXGM);   // what the reports compare: the whole number typed
            },
            0, true);
        spe = 0.0f;
    }
}

// Above the raised limit a calculation called without its dialog still
// says so rather than stating results silently.
TEST_F(Calculations, BeyondTheRaisedLimitIsNamedOnBothReports) {
    int32_t IB = 200, IH = 200, IA = 5, ICS = 40, ISS = 400, JSS = 1866, IT = 20, KSC = 1, IFUK = 30, LENGTH = 8000;
    REAL AP = 500.0f, AS = 400.0f, EP = 195000.0f, XLENG = 20.0f, PSI = 0.95f;
    ZUN1501P(IB, IH, IA, ICS, ISS, JSS, IT, KSC, IFUK, LENGTH, AP, AS, EP, PSI, XLENG);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " σcon=1767.0MPa>0.80Fptk=0.80×1860=1488.0MPa(GB50010-2010第10.1.3条,钢绞线)"));
    EXPECT_TRUE(hasLine(brief, " 超过该条允许的最大张拉控制应力，不应采用！"));
}

// The sheets with the new lines typeset (kept as <build>/sheets/NAME/NAME.tex):
// 101 with the 980 bar between its limits, 202 with kappa off the table and
// psi f_ptk - d between the limits, 203 with e = 0 and sigma_pe between.
class Sheets : public LibraryTest {
protected:
    void typesets(const std::string& name) { expectTypesets(result(), name); }
};

TEST_F(Sheets, Woj101ThreadedBarBetweenItsLimits) {
    int32_t IB = 200, IH = 800, IA = 40, IAB = 35, IBF = 400, IBB = 600, IAPB = 40, IC = 25, ICS = 40, ISS = 400,
            JSS = 980, IT = 20, KSC = 1, NA = 5;
    REAL AD = 60.0f, ARP = 1400.0f, APB = 280.0f, AS = 452.0f, ASB = 226.0f, SCC = 0.8f, DEQ = 12.7f,
         EP = 200000.0f, HF = 150.0f, HFA = 120.0f, PSI = 0.70f, XL = 9.0f, XLENG = 50.0f, XM = 900.0f, XMK = 650.0f,
         XMQ = 500.0f;
    ZUN1504P(IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB, AS, ASB, SCC, DEQ, EP, HF,
             HFA, PSI, XL, XLENG, XM, XMK, XMQ);
    typesets("ctl101");
}

TEST_F(Sheets, Woj202OffTheTableAndBetweenItsLimits) {
    int32_t IB = 300, IH = 300, IA = 5, IFUK = 30, IDG = 50, ICS = 40, ISS = 400, JSS = 1866, JZS = 2, IT = 20,
            KD = 1, KSC = 1, KZY = 0, LENGTH = 8500;
    REAL AP = 800.0f, AS = 400.0f, CK = 0.0f, CMU = 0.25f, EP = 195000.0f, PSI = 0.78f, ZL = 600.0f, ZLK = 500.0f;
    ZUN1502P(IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP, AS, CK, CMU, EP, PSI, ZL, ZLK);
    typesets("ctl202");
}

TEST_F(Sheets, Woj203NOnTheBottomResultantAndSigmaPeBetweenItsLimits) {
    int32_t keyid = 203, IB = 300, IH = 400, ICS = 30, ISS = 300, JSS = 1860, IA = 40, IAB = 40, IAP = 80, IAPB = 80,
            IE = 0, IXGM = 1420;
    REAL AP = 500.0f, APB = 200.0f, AS = 600.0f, ASBAR = 300.0f;
    ZUN1503P(keyid, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($e=0$，$N$作用于$A_s$与$A_p$的合力点上，对该点的力矩平衡式不控制\\[9pt])"));
    EXPECT_TRUE(hasLine(lines(8), " σpe=1420.0MPa>0.75Fptk=0.75×1860=1395.0MPa(GB50010-2010第10.1.3条,钢绞线)"));
    reopen();
    ZUN1503P(keyid, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
    typesets("ctl203");
}

// ---- the dialogs ----------------------------------------------------------

class Dialogs : public PrestressedTest {
protected:
    void SetUp() override {
        PrestressedTest::SetUp();
        tk::clearResourceOverrides();
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> t;
        for (const auto& m : fe.messages()) t.push_back(m.text);
        return t;
    }
    // psi at the raised limit to two decimals (computed), and 0.01 above it
    // (refused with one box naming psi and the limit).
    void acrossRaised(const Kind& k, int32_t psiField, const std::function<void(int32_t)>& setSteel,
                      const std::function<int32_t()>& read, int32_t d = 0) {
        SCOPED_TRACE(k.code);
        setSteel(k.code);
        const double atRaised = std::floor((k.raised + d) / k.fptk * 100.0 + 1e-9) / 100.0;
        fe.clearLog();
        WDialogPutString(psiField, fixed(4, 2, atRaised));
        EXPECT_EQ(read(), 0) << atRaised;
        EXPECT_EQ(boxes(), std::vector<std::string>{});
        fe.clearLog();
        const double above = atRaised + 0.01;
        WDialogPutString(psiField, fixed(4, 2, above));
        EXPECT_GT(read(), 0) << above;
        const auto b = boxes();
        ASSERT_EQ(b.size(), 1u);
        const std::string sigma = fixed(1, 1, double(REAL(float(above) * float(k.fptk))) - d);
        const std::string formula =
            d == 0 ? "σcon=ψfptk=" + fixed(4, 2, above) + "×" + std::to_string(k.fptk) + "=" + sigma + "MPa"
                   : "σcon=ψfptk-d=" + fixed(4, 2, above) + "×" + std::to_string(k.fptk) + "-" + std::to_string(d) +
                         "=" + sigma + "MPa";
        EXPECT_EQ(b[0], "张拉控制应力" + formula + "超过GB50010-2010第10.1.3条" + k.kind + "的最大允许值" +
                            limitText(k, true) + "，请减小张拉系数ψ！");
    }
    PathText path{"D:\\ZORERIR\\"};
    int32_t np = 11;

    // Dialog 148 of 201 or 202 filled from its defaults, d (202) or Delta t
    // (201) in field 1120, and its read.
    struct Tie {
        int32_t IB = 0, IH = 0, IA = 0, IFUK = 0, IDG = 0, ICS = 0, ISS = 0, JSS = 0, JZS = 0, IT = 0, KD = 0,
                KSC = 0, KZY = 0, LENGTH = 0, ierr = 0;
        REAL AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK;
    };
    void tieDialog(Tie& t, int32_t keyid, int32_t field1120) {
        WDialogLoad(148);
        GPDPC1(1, np, path, keyid, t.ierr, t.IB, t.IH, t.IA, t.IFUK, t.IDG, t.ICS, t.ISS, t.JSS, t.JZS, t.IT, t.KD,
               t.KSC, t.KZY, t.LENGTH, t.AP, t.AS, t.CK, t.CMU, t.EP, t.PSI, t.XLENG, t.ZL, t.ZLK);
        WDialogPutInteger(1120, field1120);
    }
    int32_t readTie(Tie& t, int32_t keyid) {
        GPDPC1(0, np, path, keyid, t.ierr, t.IB, t.IH, t.IA, t.IFUK, t.IDG, t.ICS, t.ISS, t.JSS, t.JZS, t.IT, t.KD,
               t.KSC, t.KZY, t.LENGTH, t.AP, t.AS, t.CK, t.CMU, t.EP, t.PSI, t.XLENG, t.ZL, t.ZLK);
        return t.ierr;
    }
};

TEST_F(Dialogs, Woj101And104EveryClass) {
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0,
            KSC = 0, NA = 0, ierr = 0;
    REAL AD, ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
    const auto setClass = [](int32_t c) { STCOMBPJ(c, 1037, prestressClassTexts()); };
    WDialogLoad(149);
    GPDPC3(1, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB, AS, ASB,
           SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
    WDialogPutReal(1019, 1400.0f);   // the defaults have no tendons and no M_k
    WDialogPutReal(1023, 650.0f);
    for (const Kind& k : classList())
        acrossRaised(k, 1043, setClass, [&] {
            GPDPC3(0, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, AD, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, APB,
                   AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ);
            return ierr;
        });

    WDialogUnload();
    WDialogLoad(149);
    GPDPC7(1, np, path, ierr, IB, IH, IA, AD, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG,
           XMQ);
    WDialogPutReal(1019, 560.0f);
    WDialogPutReal(1066, 400.0f);
    for (const Kind& k : classList())
        acrossRaised(k, 1043, setClass, [&] {
            GPDPC7(0, np, path, ierr, IB, IH, IA, AD, IC, ICS, ISS, JSS, IT, KSC, NA, ARP, AS, SCC, DEQ, EP, PSI, XL,
                   XLENG, XMQ);
            return ierr;
        });
}

TEST_F(Dialogs, Woj102And103EveryKind) {
    const auto setKind = [](int32_t c) { STCOMPCJ(c, 1037, listSteelKind()); };
    int32_t IB = 0, IH = 0, IBF = 0, IBB = 0, IAP = 0, IEP = 0, ICS = 0, JSS = 0, KZY = 0, IHF = 0, IHFA = 0,
            ierr = 0;
    REAL EP, PSI, XL, XLENG, GK, QK;
    WDialogLoad(152);
    GPDPC5(1, np, path, ierr, IB, IH, IBF, IBB, IAP, IEP, ICS, JSS, KZY, EP, IHF, IHFA, PSI, XL, XLENG, GK, QK);
    WDialogPutInteger(1091, 0);   // a rectangle (the resource's flanges are 1000 deep)
    WDialogPutInteger(1093, 0);
    WDialogPutReal(1066, 5.0f);   // l = l0
    for (const Kind& k : kKindList)
        acrossRaised(k, 1043, setKind, [&] {
            GPDPC5(0, np, path, ierr, IB, IH, IBF, IBB, IAP, IEP, ICS, JSS, KZY, EP, IHF, IHFA, PSI, XL, XLENG, GK,
                   QK);
            return ierr;
        });

    int32_t IA = 0, IAB = 0, IAPB = 0, ISS = 0, IDG = 0, IT = 0, KD = 0, KSC = 0, JZS = 0;
    REAL AP, APB, AS, ASB, CK, CMU, RC, THE;
    WDialogUnload();
    WDialogLoad(150);
    GPDPC6(1, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, ICS, ISS, JSS, IDG, IT, KD, KSC, JZS, AP, APB, AS,
           ASB, CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
    WDialogPutInteger(1091, 0);
    WDialogPutInteger(1093, 0);
    WDialogPutReal(1066, 5.0f);
    WDialogPutReal(1067, 0.0015f);   // the metal duct's kappa and mu (Table 10.2.4)
    WDialogPutReal(1029, 0.25f);
    for (const Kind& k : kKindList)
        acrossRaised(k, 1043, setKind, [&] {
            GPDPC6(0, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, ICS, ISS, JSS, IDG, IT, KD, KSC, JZS, AP,
                   APB, AS, ASB, CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
            return ierr;
        });
}

TEST_F(Dialogs, Woj201And202EveryKind) {
    const auto setKind = [](int32_t c) { STCOMPCJ(c, 1037, listSteelKind()); };
    Tie t;
    for (int32_t keyid : {201, 202}) {
        SCOPED_TRACE(keyid);
        // 202 bounds psi f_ptk - d: the anchor-mouth loss d = 20 lets psi go 20 MPa higher.
        const int32_t d = keyid == 202 ? 20 : 0;
        tieDialog(t, keyid, keyid == 202 ? d : 20);
        for (const Kind& k : kKindList)
            acrossRaised(k, 1007, setKind, [&] { return readTie(t, keyid); }, d);
        WDialogUnload();
    }
}

// 203: the effective prestress (field "有效预应力") above the raised limit
// is refused, naming the field and the limit; at it, it is taken.
TEST_F(Dialogs, Woj203EffectivePrestressEveryClass) {
    int32_t IB = 0, IH = 0, ICS = 0, ISS = 0, JSS = 0, IA = 0, IAB = 0, IAP = 0, IAPB = 0, IE = 0, IXGM = 0,
            ierr = 0;
    REAL AP, APB, AS, ASBAR;
    WDialogLoad(147);
    GPDP1(1, np, path, ierr, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
    WDialogPutInteger(1057, 0);   // no A's, so no a's
    for (const Kind& k : kStrandClasses) {
        SCOPED_TRACE(k.code);
        STCOMGJX(k.code, 1037, listStrandClass());
        const auto read = [&] {
            fe.clearLog();
            GPDP1(0, np, path, ierr, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
            return ierr;
        };
        WDialogPutInteger(1119, int32_t(k.raised));
        EXPECT_EQ(read(), 0);
        WDialogPutInteger(1119, int32_t(k.raised) + 1);
        EXPECT_EQ(read(), 1);
        EXPECT_EQ(boxes(), std::vector<std::string>{"有效预应力σpe=" + std::to_string(int32_t(k.raised) + 1) +
                                                    "MPa超过GB50010-2010第10.1.3条钢绞线张拉控制应力的最大允许值" +
                                                    limitText(k, true) +
                                                    "（张拉控制应力不小于有效预应力），请核对有效预应力！"});
    }
}

// The floor of 10.1.3 by kind, worked by hand: wires and strands 不应 go
// below 0.4 f_ptk (refused, the box gives sigma_con and 0.40Fptk with their
// numbers); threaded bars 不宜 go below 0.5 f_pyk (785, 930, 1080 of Table
// 4.2.2-2: 392.5, 465.0, 540.0 MPa), which only warns, the inputs are taken.
// psi 0.005 on each side of the floor, d = 20 for 202.
// Below the floor, psi as the box prints it and sigma_con = psi f_ptk (- d)
// worked by hand: 201 (d 0) 0.395 x 1470 = 580.65, 0.396 x 980 = 388.08;
// 202 (d 20) 0.409 x 1470 - 20 = 581.23, 0.45 x 1230 - 20 = 533.50.
struct BelowFloor {
    int32_t code;
    const char *psi, *sigma;
};
const BelowFloor kBelowFloor201[] = {
    {1470, "0.395", "580.7"}, {1570, "0.395", "620.2"}, {1860, "0.395", "734.7"}, {1577, "0.395", "620.2"},
    {1720, "0.395", "679.4"}, {1866, "0.395", "734.7"}, {1960, "0.395", "774.2"}, {980, "0.396", "388.1"},
    {1080, "0.426", "460.1"}, {1230, "0.434", "533.8"},
};
const BelowFloor kBelowFloor202[] = {
    {1470, "0.409", "581.2"}, {1570, "0.408", "620.6"}, {1860, "0.406", "735.2"}, {1577, "0.408", "620.6"},
    {1720, "0.407", "680.0"}, {1866, "0.406", "735.2"}, {1960, "0.405", "773.8"}, {980, "0.416", "387.7"},
    {1080, "0.444", "459.5"}, {1230, "0.45", "533.5"},
};
const BelowFloor& belowFloor(int32_t keyid, int32_t code) {
    const auto& table = keyid == 202 ? kBelowFloor202 : kBelowFloor201;
    for (const BelowFloor& b : table)
        if (b.code == code) return b;
    throw std::logic_error("no worked case for this kind");
}
TEST_F(Dialogs, Woj201And202FloorByKind) {
    const auto setKind = [](int32_t c) { STCOMPCJ(c, 1037, listSteelKind()); };
    Tie t;
    for (int32_t keyid : {201, 202}) {
        SCOPED_TRACE(keyid);
        const int32_t d = keyid == 202 ? 20 : 0;
        tieDialog(t, keyid, keyid == 202 ? d : 20);
        const auto read = [&] {
            fe.clearLog();
            return readTie(t, keyid);
        };
        for (const Kind& k : kKindList) {
            SCOPED_TRACE(k.code);
            setKind(k.code);
            const bool bar = k.base[2] == 'y';
            const double floor = bar ? 0.5 * k.strength : 0.4 * k.fptk;
            const std::string floorText = std::string(bar ? "0.50Fpyk=0.50×" : "0.40Fptk=0.40×") +
                                          std::to_string(k.strength) + "=" + fixed(1, 1, floor) + "MPa";
            const double atFloor = std::round((floor + d) / k.fptk * 1000.0) / 1000.0;
            const double above = atFloor + 0.005, below = atFloor - 0.005;
            WDialogPutString(1007, fixed(5, 3, above));
            EXPECT_EQ(read(), 0) << above;
            EXPECT_EQ(boxes(), std::vector<std::string>{});
            WDialogPutString(1007, fixed(5, 3, below));
            const int32_t e = read();
            const auto b = boxes();
            ASSERT_EQ(b.size(), 1u) << below;
            // psi as typed, three places where it has them
            const BelowFloor& worked = belowFloor(keyid, k.code);
            const std::string formula = d == 0 ? "σcon=ψfptk=" + std::string(worked.psi) + "×" +
                                                     std::to_string(k.fptk) + "=" + worked.sigma + "MPa"
                                               : "σcon=ψfptk-d=" + std::string(worked.psi) + "×" +
                                                     std::to_string(k.fptk) + "-" + std::to_string(d) + "=" +
                                                     worked.sigma + "MPa";
            if (bar) {
                EXPECT_EQ(e, 0);
                EXPECT_EQ(b[0], "张拉控制应力" + formula + "小于" + floorText +
                                    "：GB50010-2010第10.1.3条预应力螺纹钢筋的张拉控制应力不宜小于0.5fpyk，计算照常进行。");
            } else if (d == 0) {
                EXPECT_GT(e, 0);
                EXPECT_EQ(b[0], "预应力筋张拉系数ψ不应小于0.40（" + formula + "<" + floorText + "，GB50010-2010第10.1.3条" +
                                    k.kind + "的σcon≥0.4fptk）！");
            } else {
                EXPECT_GT(e, 0);
                EXPECT_EQ(b[0], "张拉控制应力" + formula + "不应小于" + floorText + "（GB50010-2010第10.1.3条" + k.kind +
                                    "），请加大张拉系数ψ或减小锚口损失d！");
            }
        }
        WDialogUnload();
    }
}

// A threaded bar below its floor is computed, and both reports say so:
// 202 with the 1230 bar at psi 0.43, sigma_con = 0.43 x 1230 = 528.9 MPa
// < 0.5 x 1080 = 540.0 MPa; at psi 0.44 (541.2 MPa) nothing is said. The
// sheet typesets.
TEST_F(Sheets, Woj202ThreadedBarBelowItsFloor) {
    int32_t IB = 300, IH = 300, IA = 5, IFUK = 30, IDG = 50, ICS = 40, ISS = 400, JSS = 1230, JZS = 1, IT = 0,
            KD = 1, KSC = 2, KZY = 0, LENGTH = 8500;
    REAL AP = 800.0f, AS = 400.0f, CK = 0.0015f, CMU = 0.50f, EP = 200000.0f, PSI = 0.43f, ZL = 500.0f, ZLK = 300.0f;
    ZUN1502P(IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP, AS, CK, CMU, EP, PSI, ZL, ZLK);
    const auto r = result();
    EXPECT_TRUE(hasLine(r.brief, " σcon= 528.9MPa<0.50Fpyk=0.50×1080=540.0MPa(GB50010-2010第10.1.3条,预应力螺纹钢筋的张拉"
                                 "控制应力不宜小于该值)"));
    EXPECT_NE(r.sheet.find(R"($\sigma_{con}= 528.9MPa<0.50f_{pyk}=0.50\times1080=540.0MPa$（GB50010-2010第10.1.3条，)"),
              std::string::npos);
    // the kind the dialog chose, not a strand, and no relaxation class for a bar
    EXPECT_NE(r.sheet.find(R"(预应力螺纹钢筋(松弛损失取$0.03\sigma_{con}$，不分松弛级别),\ 张拉系数$\psi=0.43$)"),
              std::string::npos);
    EXPECT_EQ(r.sheet.find("钢绞线"), std::string::npos);
    typesets("floor202");
    reopen();
    PSI = 0.44f;
    ZUN1502P(IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP, AS, CK, CMU, EP, PSI, ZL, ZLK);
    EXPECT_FALSE(anyContains(result().brief, "第10.1.3条"));
}

// psi typed with three places is substituted as typed: 201 with the 1860
// strand at psi 0.755, sigma_con = 0.755 x 1860 = 1404.3 (0.75 x 1860 =
// 1395.0 would not redo), wire 1570 named as wire with its relaxation class,
// and the temperature difference on an input line.
TEST_F(Sheets, Woj201PsiAsTypedAndTheSteelAsChosen) {
    int32_t IB = 200, IH = 200, IA = 5, ICS = 40, ISS = 400, JSS = 1866, IT = 20, KSC = 1, IFUK = 30, LENGTH = 8000;
    REAL AP = 500.0f, AS = 400.0f, EP = 195000.0f, PSI = 0.755f, XLENG = 20.0f;
    ZUN1501P(IB, IH, IA, ICS, ISS, JSS, IT, KSC, IFUK, LENGTH, AP, AS, EP, PSI, XLENG);
    auto r = result();
    EXPECT_TRUE(hasLine(r.brief, " σcon=ψFptk=0.755×1860.=1404.30MPa"));
    EXPECT_NE(r.sheet.find(R"($\sigma_{con}=\psi f_{ptk}=0.755\times1860.=1404.30MPa$)"), std::string::npos);
    EXPECT_NE(r.sheet.find(R"(普通松弛钢绞线,\ 张拉系数$\psi=0.755$)"), std::string::npos);
    EXPECT_NE(r.sheet.find(R"(预应力筋与承受拉力的设备之间的温差$\Delta t= 20^{\circ}C$)"), std::string::npos);
    EXPECT_TRUE(anyContains(r.brief, " σl1=(a/l)Ep=("));
    typesets("typed201");
    reopen();
    JSS = 1570;
    KSC = 2;
    PSI = 0.70f;
    ZUN1501P(IB, IH, IA, ICS, ISS, JSS, IT, KSC, IFUK, LENGTH, AP, AS, EP, PSI, XLENG);
    r = result();
    EXPECT_NE(r.sheet.find(R"(低松弛消除应力钢丝,\ 张拉系数$\psi=0.70$)"), std::string::npos);
    EXPECT_EQ(r.sheet.find("钢绞线"), std::string::npos);
}

}  // namespace
}  // namespace woj::test::control_stress

