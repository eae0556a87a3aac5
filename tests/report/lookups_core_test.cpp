// The material values without side effects: what a formula or a test may call
// without a message box, a text-window line, a pause, a status text or a
// report line, and the same numbers as the lookups the routines call.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "report/lookups.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using MaterialsCoreTest = BasisTest;

// Equal as stored, NaN equal to NaN.
bool same(REAL a, REAL b) {
    const float x = a.f(), y = b.f();
    return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
}

const float kGradesAndBeyond[] = {0.0f,  10.0f, 14.99f, 15.0f, 17.5f, 20.0f, 25.0f, 32.5f, 40.0f,
                                  50.0f, 55.0f, 65.0f,  70.0f, 75.0f, 80.0f, 80.01f, 95.0f,
                                  std::numeric_limits<float>::quiet_NaN()};

TEST_F(MaterialsCoreTest, ConcreteValuesAreTheLookupsValuesWithoutAnyMessage) {
    struct Pair { const char* name; REAL (*core)(REAL); REAL (*lookup)(const REAL&); };
    const Pair pairs[] = {{"fc", concreteFc, GETFC},    {"fck", concreteFck, GETFCK}, {"ft", concreteFt, GETFT},
                          {"ftk", concreteFtk, GETFTK}, {"Ec", concreteEc, GETEC}};
    std::vector<REAL> cores;
    for (const Pair& p : pairs)
        for (float g : kGradesAndBeyond) cores.push_back(p.core(g));
    // Nothing shown, paused or written by the cores, out of range included.
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_TRUE(fe.pauses().empty());
    EXPECT_EQ(textWindow(), "");
    EXPECT_EQ(statusPart3(), "");
    EXPECT_EQ(report(8), "");
    EXPECT_EQ(report(9), "");
    reopen();
    std::size_t k = 0;
    for (const Pair& p : pairs)
        for (float g : kGradesAndBeyond) {
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(g));
            EXPECT_TRUE(same(cores[k++], p.lookup(g)));
        }
    // The lookups keep their designed messages.
    EXPECT_FALSE(fe.messages().empty());
    EXPECT_NE(report(8).find(" ERROR in FT < C15"), std::string::npos);
}

TEST_F(MaterialsCoreTest, OutOfRangeGradesGiveTheEndValuesTheLookupsClampTo) {
    EXPECT_EQ(concreteFc(10.0f).f(), 7.2f);
    EXPECT_EQ(concreteFc(90.0f).f(), 35.9f);
    EXPECT_EQ(concreteFt(10.0f).f(), 0.91f);
    EXPECT_EQ(concreteFtk(90.0f).f(), 3.11f);
    EXPECT_EQ(concreteEc(90.0f).f(), 38000.0f);
    EXPECT_TRUE(std::isnan(concreteFc(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_EQ(statusPart3(), "");
}

TEST_F(MaterialsCoreTest, MissingTendonCodeIsNaNWithoutTheLookupsReportLines) {
    EXPECT_TRUE(std::isnan(tendonFpy(1234)));
    EXPECT_TRUE(std::isnan(tendonFpyb(1234)));
    EXPECT_EQ(prestressingSteel(1234), nullptr);
    EXPECT_EQ(report(8), "");
    EXPECT_EQ(report(9), "");
}

TEST_F(MaterialsCoreTest, BarAreasAreTheLookupsAreasWithoutAnyMessage) {
    std::vector<REAL> bars, legs;
    for (int32_t code = -1; code <= 52; ++code) {
        bars.push_back(barArea(code));
        legs.push_back(twoLegArea(code));
    }
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_EQ(textWindow(), "");
    EXPECT_EQ(report(8), "");
    reopen();
    for (int32_t code = -1; code <= 52; ++code) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(same(bars[static_cast<std::size_t>(code + 1)], FASGJ(code)));
        EXPECT_TRUE(same(legs[static_cast<std::size_t>(code + 1)], GETAS2G(1, code)));
    }
    EXPECT_FLOAT_EQ(barArea(25).f(), 490.9f);
    EXPECT_TRUE(std::isnan(barArea(23)));
    EXPECT_NE(textWindow(), "");   // the lookups still say so
}

// GB50010-2010 表 4.2.3-2 and 表 4.2.5 by kind: wires f'py 410 and Ep 2.05e5,
// strands 390 and 1.95e5, threaded bars 400 and 2.0e5; for wires and
// strands f_py is 0.85 f_ptk / 1.2 to the nearest 10 (the note to 表 4.2.3-2),
// f_ptk being the class the reports name.
TEST(PrestressingSteelTable, NamedRowsAgreeWithTheCodeByKind) {
    struct Kind { const char* name; float fpyb, ep; };
    const Kind kinds[] = {{"消除应力钢丝", 410.0f, 205000.0f}, {"钢绞线", 390.0f, 195000.0f},
                          {"预应力螺纹钢筋", 400.0f, 200000.0f}};
    int named = 0;
    for (int32_t code : {980, 1080, 1230, 1470, 1570, 1577, 1720, 1860, 1866, 1960}) {
        SCOPED_TRACE(code);
        const PrestressingSteel* r = prestressingSteel(code);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->kind, nullptr);
        ++named;
        const Kind* k = nullptr;
        for (const Kind& c : kinds)
            if (std::string(c.name) == r->kind) k = &c;
        ASSERT_NE(k, nullptr) << r->kind;
        EXPECT_EQ(r->fpyb, k->fpyb);
        EXPECT_EQ(r->ep, k->ep);
        EXPECT_EQ(r->threaded, k == &kinds[2]);
        EXPECT_EQ(tendonFpy(code).f(), r->fpy);
        if (!r->threaded) {
            const double fptk = std::stod(r->cls);
            EXPECT_EQ(r->fpy, 10.0 * std::round(0.85 * fptk / 1.2 / 10.0));
        }
    }
    EXPECT_EQ(named, 10);
    // The medium-strength wires have design values but no named kind.
    for (int32_t code : {650, 800, 970, 1270}) {
        const PrestressingSteel* r = prestressingSteel(code);
        ASSERT_NE(r, nullptr) << code;
        EXPECT_EQ(r->kind, nullptr) << code;
        EXPECT_EQ(r->fpyb, 410.0f) << code;
    }
}

// GB50010-2010 6.2.6 and 6.3.1 by grade: alpha_1, beta_1 and beta_c are 1.0,
// 0.8 and 1.0 up to C50 and fall linearly to 0.94, 0.74 and 0.8 at C80
// (beta_c as 1 - 0.00667 (f_cu,k - 50), 0.7999 at C80); alpha_1 and beta_1
// hold their C80 values above it.
TEST(CodeCoefficients, StressBlockAndShearFactorsByGrade) {
    struct Row { float fcu, alpha1, beta1, betac; };
    const Row rows[] = {
        {20.0f, 1.0f, 0.8f, 1.0f},       {50.0f, 1.0f, 0.8f, 1.0f},
        {55.0f, 0.99f, 0.79f, 0.96665f}, {60.0f, 0.98f, 0.78f, 0.9333f},
        {65.0f, 0.97f, 0.77f, 0.89995f}, {70.0f, 0.96f, 0.76f, 0.8666f},
        {75.0f, 0.95f, 0.75f, 0.83325f}, {80.0f, 0.94f, 0.74f, 0.7999f},
        {85.0f, 0.94f, 0.74f, 0.76655f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fcu);
        EXPECT_NEAR(double(stressBlockAlpha1(r.fcu)), r.alpha1, 1e-6);
        EXPECT_NEAR(double(stressBlockBeta1(r.fcu)), r.beta1, 1e-6);
        EXPECT_NEAR(double(concreteBetaC(r.fcu)), r.betac, 1e-6);
    }
}

// GB50010-2010 6.2.7-1 by number: HRB400 up to C50, 0.8 / (1 + 360 / (2e5 x
// 0.0033)) = 0.5176; at C60 (beta_1 0.78, eps_cu 0.0032) 0.78 / 1.5625 = 0.4992.
TEST(CodeCoefficients, BalancedDepthOfBarsByNumber) {
    EXPECT_NEAR(double(balancedDepthOfBars(0.8f, 0.0033f, 360.0f, 2.0e5f)), 0.5176, 1e-4);
    EXPECT_NEAR(double(balancedDepthOfBars(stressBlockBeta1(60.0f), ultimateStrain(60.0f), 360.0f, 2.0e5f)),
                0.4992, 1e-4);
}

// GB50010-2010 11.4.17-1: below C35 the hoop ratio is worked with C35's f_c.
TEST(CodeCoefficients, ConfinementFcNotBelowC35) {
    struct Row { float fc, used; };
    for (const Row& r : {Row{9.6f, 16.7f}, Row{14.3f, 16.7f}, Row{16.7f, 16.7f}, Row{19.1f, 19.1f}})
        EXPECT_EQ(confinementFc(r.fc).f(), r.used) << r.fc;
}

// GB50010-2010 7.1.2-2 by number, then held within 0.2..1.0:
// 1.1 - 0.65 x 2.01/(0.01 x 200) = 0.44675 stays; 1.1 - 0.65 x 2.39/(0.01 x
// 100) = -0.4535 is taken as 0.2; 1.1 - 0.65 x 2.01/(0.05 x 300) = 1.0129 as 1.0.
TEST(CodeCoefficients, CrackStrainFactorAndItsBounds) {
    struct Row { float ftk, rho, sigma; double raw, held; };
    const Row rows[] = {
        {2.01f, 0.01f, 200.0f, 0.44675, 0.44675},
        {2.39f, 0.01f, 100.0f, -0.4535, 0.2},
        {2.01f, 0.05f, 300.0f, 1.0129, 1.0},
        {2.01f, 0.01f, 145.2f, 0.20021, 0.20021},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raw);
        const REAL raw = crackStrainFactor(r.ftk, r.rho, r.sigma);
        EXPECT_NEAR(double(raw), r.raw, 1e-4);
        EXPECT_NEAR(double(heldCrackStrainFactor(raw)), r.held, 1e-4);
    }
    EXPECT_EQ(heldCrackStrainFactor(0.2f).f(), 0.2f);
    EXPECT_EQ(heldCrackStrainFactor(1.0f).f(), 1.0f);
    EXPECT_TRUE(std::isnan(double(heldCrackStrainFactor(std::nanf("")))));
}

// GB50010-2010 7.1.2: rho_te at least 0.01, c_s within 20..65 mm, and
// w_max by number: 1.9 x 0.5 x 200/2e5 x (1.9 x 25 + 0.08 x 20/0.02) = 0.121125;
// 1.5 x 1.0 x 300/1.95e5 x (1.9 x 65 + 0.08 x 25/0.01) = 0.746538.
TEST(CodeCoefficients, CrackWidthAndItsBounds) {
    struct Ratio { float rho, held; };
    for (const Ratio& r : {Ratio{0.005f, 0.01f}, Ratio{0.01f, 0.01f}, Ratio{0.0234f, 0.0234f}})
        EXPECT_EQ(heldTensionBarRatio(r.rho).f(), r.held) << r.rho;
    EXPECT_TRUE(std::isnan(double(heldTensionBarRatio(std::nanf("")))));
    struct Cover { int32_t c, held; };
    for (const Cover& c : {Cover{15, 20}, Cover{20, 20}, Cover{30, 30}, Cover{65, 65}, Cover{80, 65}})
        EXPECT_EQ(crackCover(c.c), c.held) << c.c;
    struct Width { float alpha, psi, sigma; int32_t cs; float deq, rho, es; double w; };
    for (const Width& w : {Width{1.9f, 0.5f, 200.0f, 25, 20.0f, 0.02f, 2.0e5f, 0.121125},
                           Width{1.5f, 1.0f, 300.0f, 65, 25.0f, 0.01f, 1.95e5f, 0.746538}})
        EXPECT_NEAR(double(crackWidth(w.alpha, w.psi, w.sigma, w.cs, w.deq, w.rho, w.es)), w.w, 1e-6) << w.w;
}

// GB50010-2010 4.2.3: in axial compression the bars count at f'_y, the 500
// and 600 grades at 400 (HRB500's f'_y is 435 elsewhere); a code off the table has none.
TEST(CodeCoefficients, AxialCompressionFycByGrade) {
    struct Row { int32_t code; float fyc; };
    for (const Row& r : {Row{235, 210.0f}, Row{300, 270.0f}, Row{335, 300.0f}, Row{400, 360.0f},
                         Row{500, 400.0f}, Row{600, 400.0f}})
        EXPECT_EQ(axialCompressionFyc(r.code).f(), r.fyc) << r.code;
    EXPECT_EQ(GETFYC(500).f(), 435.0f);
    EXPECT_TRUE(std::isnan(double(axialCompressionFyc(450))));
}

// A steel code between two grades of the bar table stands for the lower one.
TEST(CodeCoefficients, BarGradeAtOrBelowACode) {
    struct Row { int32_t code, grade; };
    for (const Row& r : {Row{0, 235}, Row{235, 235}, Row{299, 235}, Row{300, 300}, Row{334, 300}, Row{335, 335},
                         Row{399, 335}, Row{400, 400}, Row{405, 400}, Row{499, 400}, Row{500, 500}, Row{599, 500},
                         Row{600, 600}, Row{700, 600}})
        EXPECT_EQ(barGradeAtOrBelow(r.code), r.grade) << r.code;
}

}  // namespace
}  // namespace woj::test
