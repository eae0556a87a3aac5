// The duct friction of GB50010-2010 Table 10.2.4 against the kappa and mu
// that WOJ-103 and WOJ-202 take as typed: both reports say what the table
// gives where the typed values differ from it, and WOJ-103, which cannot
// work without friction, refuses kappa = mu = 0.
#include <cmath>
#include <string>
#include <vector>

#include "prestressed/gpdpc6.h"
#include "prestressed/zunpc0.h"
#include "prestressed/zunpc1.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/support/library.h"

namespace woj::test::duct_friction {
namespace {

using DuctFrictionTable = PrestressedTest;

// Table 10.2.4 as printed: kappa, mu of wires and strands, mu of threaded
// bars (none for plastic ducts, steel pipes and unbonded tendons).
TEST_F(DuctFrictionTable, ByDuctKindAndSteel) {
    struct Row { int32_t KD; float kappa, muStrand, muBar; };
    const float none = std::nanf("");
    const Row rows[] = {{1, 0.0015f, 0.25f, 0.50f}, {2, 0.0015f, 0.15f, none}, {3, 0.0010f, 0.30f, none},
                        {4, 0.0014f, 0.55f, 0.60f}, {5, 0.0040f, 0.09f, none}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.KD);
        for (int32_t strand : {1470, 1570, 1860, 1577, 1720, 1866, 1960}) {
            EXPECT_FLOAT_EQ(ductFriction(r.KD, strand).kappa, r.kappa);
            EXPECT_FLOAT_EQ(ductFriction(r.KD, strand).mu, r.muStrand);
        }
        for (int32_t bar : {980, 1080, 1230}) {
            EXPECT_FLOAT_EQ(ductFriction(r.KD, bar).kappa, r.kappa);
            if (std::isnan(r.muBar))
                EXPECT_TRUE(std::isnan(double(ductFriction(r.KD, bar).mu)));
            else
                EXPECT_FLOAT_EQ(ductFriction(r.KD, bar).mu, r.muBar);
        }
    }
    EXPECT_TRUE(std::isnan(double(ductFriction(6, 1866).kappa)));
}

TEST_F(DuctFrictionTable, StatementWhereTheTypedValuesDiffer) {
    frictionTableStatement(1, 1866, 0.0015f, 0.25f);   // the table's own: nothing
    frictionTableStatement(4, 1230, 0.0014f, 0.60f);
    EXPECT_TRUE(report(8).empty());
    EXPECT_TRUE(report(9).empty());
    reopen();
    frictionTableStatement(1, 1866, 0.0f, 0.0f);       // left at 0 under a metal duct
    frictionTableStatement(3, 1470, 0.0010f, 0.25f);   // mu off a steel pipe's 0.30
    frictionTableStatement(2, 980, 0.0015f, 0.50f);    // a threaded bar in a plastic duct: no mu
    EXPECT_EQ(lines(8), (std::vector<std::string>{
                            " κ=0.0000,μ=0.00与GB50010-2010表10.2.4预埋金属波纹管(钢绞线、钢丝束)的κ=0.0015,μ=0.25不同,按输入值计算",
                            " κ=0.0010,μ=0.25与GB50010-2010表10.2.4预埋钢管(钢绞线、钢丝束)的κ=0.0010,μ=0.30不同,按输入值计算",
                            " κ=0.0015,μ=0.50:GB50010-2010表10.2.4预埋塑料波纹管的κ=0.0015,无预应力螺纹钢筋的μ值;按输入值计算"}));
    EXPECT_EQ(lines(9), (std::vector<std::string>{
                            R"($\kappa=0.0000,\ \mu=0.00$与GB50010-2010表10.2.4中预埋金属波纹管（钢绞线、钢丝束）的$\kappa=0.0015,\ \mu=0.25$不同，按输入值计算\\[9pt])",
                            R"($\kappa=0.0010,\ \mu=0.25$与GB50010-2010表10.2.4中预埋钢管（钢绞线、钢丝束）的$\kappa=0.0010,\ \mu=0.30$不同，按输入值计算\\[9pt])",
                            R"($\kappa=0.0015,\ \mu=0.50$：GB50010-2010表10.2.4中预埋塑料波纹管的$\kappa=0.0015$，无预应力螺纹钢筋的$\mu$值；按输入值计算\\[9pt])"}));
}

// WOJ-202's hand-checked tie with kappa left at 0 under "预埋金属波纹管":
// no friction loss is worked (sigma_l2 = 0; with the table's 0.0015 it is
// 17.67), sigma_l = 114.706 + 139.500 + 155.349 = 409.555 (425.77), and both
// reports say what the table gives.
TEST_F(DuctFrictionTable, Woj202TakesKappaAsTypedAndSaysTheTables) {
    int32_t IB = 300, IH = 300, IA = 5, IFUK = 30, IDG = 50, ICS = 40, ISS = 400, JSS = 1866, JZS = 2, IT = 0, KD = 1,
            KSC = 1, KZY = 0, LENGTH = 8500;
    REAL AP = 800.0f, AS = 400.0f, CK = 0.0f, CMU = 0.25f, EP = 195000.0f, PSI = 0.75f, ZL = 1000.0f, ZLK = 700.0f;
    ZUN1502P(IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP, AS, CK, CMU, EP, PSI, ZL, ZLK);
    const auto brief = lines(8), sheet = lines(9);
    EXPECT_TRUE(hasLine(brief, " κ=0.0000,μ=0.25与GB50010-2010表10.2.4预埋金属波纹管(钢绞线、钢丝束)的κ=0.0015,"
                               "μ=0.25不同,按输入值计算"));
    EXPECT_TRUE(hasLine(sheet, R"($\kappa=0.0000,\ \mu=0.25$与GB50010-2010表10.2.4中预埋金属波纹管（钢绞线、钢丝束）的$\kappa=0.0015,\ \mu=0.25$不同，按输入值计算\\[9pt])"));
    // (its terms and total with the places that make them add: 114.71 +
    // 139.50 + 155.35 is 409.56 where sigma_l is 409.55, and 114.706 +
    // 139.500 + 155.349 = 409.555, a half, rounds to 409.56: the total
    // takes the third place too)
    const std::string sl = lineStarting(brief, " σl=σlI+σl4+σl5=");
    const auto n = numbersAfter(sl, "σl5=");   // sigma_lI, sigma_l4, sigma_l5, sigma_l
    ASSERT_EQ(n.size(), 4u) << sl;
    EXPECT_EQ(n[3], 409.555) << sl;
    EXPECT_NEAR(n[0] + n[1] + n[2], n[3], 0.0005) << sl;
    EXPECT_NEAR(n[0], 114.706, 0.0005) << sl;
}

// WOJ-103 works the reverse friction length l_f = sqrt(a E_p / (1000
// sigma_con (mu/r_c + kappa))) (J.0.3): with kappa = mu = 0 it has none.
// Refused naming both fields; either one alone is enough.
TEST_F(DuctFrictionTable, Woj103RefusesNoFriction) {
    tk::clearResourceOverrides();
    WDialogLoad(150);
    int32_t IB = 0, IH = 0, IA = 0, IAB = 0, IBF = 0, IBB = 0, IAP = 0, IAPB = 0, ICS = 0, ISS = 0, JSS = 0, IDG = 0,
            IT = 0, KD = 0, KSC = 0, JZS = 0, IHF = 0, IHFA = 0, ierr = 0, np = 11;
    REAL AP, APB, AS, ASB, CK, CMU, EP, PSI, RC, THE, XL, XLENG, GK, QK;
    PathText path("D:\\ZORERIR\\");
    const auto call = [&](int32_t mode) {
        GPDPC6(mode, np, path, ierr, IB, IH, IA, IAB, IBF, IBB, IAP, IAPB, ICS, ISS, JSS, IDG, IT, KD, KSC, JZS, AP,
               APB, AS, ASB, CK, CMU, EP, IHF, IHFA, PSI, RC, THE, XL, XLENG, GK, QK);
    };
    call(1);
    WDialogPutInteger(1091, 0);
    WDialogPutInteger(1093, 0);
    WDialogPutReal(1066, 5.0f);
    struct Case { const char *kappa, *mu; bool refused; };
    for (const Case& c : {Case{"0", "0", true}, Case{"0", "0.25", false}, Case{"0.0015", "0", false},
                          Case{"0.0015", "0.25", false}}) {
        SCOPED_TRACE(std::string(c.kappa) + " " + c.mu);
        fe.clearLog();
        WDialogPutString(1067, c.kappa);
        WDialogPutString(1029, c.mu);
        call(0);
        std::vector<std::string> boxes;
        for (const auto& m : fe.messages()) boxes.push_back(m.text);
        EXPECT_EQ(ierr, c.refused ? 1 : 0);
        EXPECT_EQ(boxes, c.refused ? std::vector<std::string>{"摩擦系数k与系数μ不能同时为0（反向摩擦影响长度lf无解）！"}
                                   : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace woj::test::duct_friction
