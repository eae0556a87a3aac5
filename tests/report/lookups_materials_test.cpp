// Material strengths, moduli and code coefficients by grade.
#include <cmath>
#include <functional>
#include <string>

#include "basis/materials.h"
#include "report/lookups.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using MaterialsTest = BasisTest;

// Holds one table row per concrete grade. The ec value is the modulus divided by 10000, and the
// tests scale it back before comparing.
struct GradeRow { int grade; float fc, fck, ft, ftk, ec; };

// The code's table at every grade (fck at C35 is the table's 23.4: one line
// from C25 to C40 gave 23.5).
const GradeRow kGrades[] = {
    {15, 7.2f, 10.0f, 0.91f, 1.27f, 2.20f},  {20, 9.6f, 13.4f, 1.10f, 1.54f, 2.55f},
    {25, 11.9f, 16.7f, 1.27f, 1.78f, 2.80f}, {30, 14.3f, 20.1f, 1.43f, 2.01f, 3.00f},
    {35, 16.7f, 23.4f, 1.57f, 2.20f, 3.15f}, {40, 19.1f, 26.8f, 1.71f, 2.39f, 3.25f},
    {45, 21.1f, 29.6f, 1.80f, 2.51f, 3.35f}, {50, 23.1f, 32.4f, 1.89f, 2.64f, 3.45f},
    {55, 25.3f, 35.5f, 1.96f, 2.74f, 3.55f}, {60, 27.5f, 38.5f, 2.04f, 2.85f, 3.60f},
    {65, 29.7f, 41.5f, 2.09f, 2.93f, 3.65f}, {70, 31.8f, 44.5f, 2.14f, 2.99f, 3.70f},
    {75, 33.8f, 47.4f, 2.18f, 3.05f, 3.75f}, {80, 35.9f, 50.2f, 2.22f, 3.11f, 3.80f},
};

// At each exact grade the five lookups must return the table value. The fmtF checks also require
// the printed text to match the table's, so values that differ in the last binary digit still
// print the same. No message box, pause, text-window line, status text or unit-8 record may appear
// inside C15..C80.
TEST_F(MaterialsTest, ConcreteTableAtEveryGradeWithoutReports) {
    for (const auto& g : kGrades) {
        SCOPED_TRACE("C" + std::to_string(g.grade));
        const REAL fcu = static_cast<double>(g.grade);
        EXPECT_FLOAT_EQ(GETFC(fcu).f(), g.fc);
        EXPECT_FLOAT_EQ(GETFCK(fcu).f(), g.fck);
        EXPECT_FLOAT_EQ(GETFT(fcu).f(), g.ft);
        EXPECT_FLOAT_EQ(GETFTK(fcu).f(), g.ftk);
        EXPECT_FLOAT_EQ(GETEC(fcu).f(), g.ec * 10000.0f);
        // Every table value prints as the code writes it.
        EXPECT_EQ(fmtF(6, 1, GETFC(fcu)), fmtF(6, 1, g.fc));
        EXPECT_EQ(fmtF(6, 2, GETFT(fcu)), fmtF(6, 2, g.ft));
        EXPECT_EQ(fmtF(8, 0, GETEC(fcu)), fmtF(8, 0, g.ec * 10000.0));
    }
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_TRUE(fe.pauses().empty());
    EXPECT_EQ(textWindow(), "");
    EXPECT_EQ(statusPart3(), "");
    EXPECT_EQ(report(8), "");
}

// Between table grades the value is interpolated on the two neighbouring rows, not stepped.
// GETFT(17) = 0.91 + (2/5)(1.10 - 0.91) = 0.986. GETFCK(32) = 20.1 + (2/5)(23.4 - 20.1) = 21.42.
// GETFTK(67.5) = 2.93 + 0.5 × 0.06 = 2.96. GETEC(57.5) = (3.55 + 0.5 × 0.05) × 10000 = 35750. At
// 19.99 the result sits just under C20's 9.6.
TEST_F(MaterialsTest, InterpolatesBetweenGrades) {
    EXPECT_LT(GETFC(19.99f).f(), 9.6f);
    EXPECT_NEAR(GETFC(19.99f), 9.6, 0.01);
    EXPECT_FLOAT_EQ(GETFT(17.0f).f(), 0.986f);
    EXPECT_FLOAT_EQ(GETFCK(35.0f).f(), 23.4f);
    EXPECT_FLOAT_EQ(GETFCK(32.0f).f(), 21.42f);   // between C30 and C35, not on the C25-C40 line (21.46)
    EXPECT_FLOAT_EQ(GETFCK(37.0f).f(), 24.76f);
    EXPECT_FLOAT_EQ(GETFCK(40.0f).f(), 26.8f);
    EXPECT_FLOAT_EQ(GETFTK(67.5f).f(), 2.96f);
    EXPECT_FLOAT_EQ(GETEC(57.5f).f(), 35750.0f);
}

// A grade on the end of two segments takes the line of the segment that owns
// that end ([a, b), [a, b] or (a, b]). The neighbour's line gives another
// single-precision value there (at C40 fck, another value altogether), so an
// end point moved to the wrong segment shows.
TEST_F(MaterialsTest, GradeOnASegmentEndTakesTheLineThatOwnsIt) {
    // The own and neighbour literals are exact float values. EXPECT_EQ then tells the two lines
    // apart even where they differ only in the last bit.
    const struct { const char* name; REAL (*fn)(const REAL&); float fcu, own, neighbour; } cases[] = {
        {"fc C20", GETFC, 20.0f, 9.60000038f, 9.59999943f},
        {"fc C25", GETFC, 25.0f, 11.8999996f, 11.9000006f},
        {"fc C70", GETFC, 70.0f, 31.8000011f, 31.7999992f},
        {"fck C25", GETFCK, 25.0f, 16.7000008f, 16.6999989f},
        {"fck C40", GETFCK, 40.0f, 26.7999992f, 26.9000015f},
        {"fck C50", GETFCK, 50.0f, 32.3999977f, 32.4000015f},
        {"ft C40", GETFT, 40.0f, 1.70999992f, 1.71000004f},
        {"ft C50", GETFT, 50.0f, 1.89000010f, 1.88999999f},
        {"ft C70", GETFT, 70.0f, 2.13999987f, 2.14000010f},
        {"ftk C40", GETFTK, 40.0f, 2.38999987f, 2.39000010f},
        {"ftk C65", GETFTK, 65.0f, 2.92999983f, 2.93000007f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check guards the case itself: if the two values were equal, the row could not show
        // which segment was used.
        ASSERT_NE(c.own, c.neighbour);
        EXPECT_EQ(c.fn(c.fcu).f(), c.own);
    }
}

TEST_F(MaterialsTest, ModulusIsRoundedBeforeAndAfterScaling) {
    // v = 3.0006 is stored in single precision first; one rounding of the
    // exact product would give 30006.
    const REAL v = (30.02f - 30.0f) * 0.15f / 5.0f + 3.0f;
    EXPECT_EQ(GETEC(30.02f).f(), REAL(v * 10000.0f).f());
    EXPECT_EQ(GETEC(30.02f).f(), 30006.002f);
}

// A grade outside C15..C80: the end value, reported as each function does.
struct ClampCase {
    const char* name;
    // A std::function, so the table can hold any callable taking a grade, not only the plain
    // lookups.
    std::function<REAL(const REAL&)> fn;
    // fcu is the grade passed in, and result is the end value it must clamp to.
    float fcu, result;
    const char* box;        // message box text, or nullptr
    const char* editor;     // text-window line, or nullptr
    const char* record;     // unit-8 record, or nullptr
    const char* status;     // status part 3, or nullptr
};

// Each function reports out-of-range grades on its own channel. fc and fck show a message box
// titled 错误 with buttons 0 and icon 3. ft and ftk write a text-window line, a unit-8 record naming
// the value set, and a 1500 pause. Ec writes only status part 3.
TEST_F(MaterialsTest, ClampsOutsideC15ToC80AndReports) {
    const ClampCase cases[] = {
        {"fc low", GETFC, 10.0f, 7.2f, "砼立方抗压强度 < C15！", nullptr, nullptr, nullptr},
        {"fc high", GETFC, 85.0f, 35.9f, "砼立方抗压强度 > C80！", nullptr, nullptr, nullptr},
        {"fck low", GETFCK, 14.9f, 10.0f, "砼立方抗压强度 < C15！", nullptr, nullptr, nullptr},
        {"fck high", GETFCK, 85.0f, 50.2f, "砼立方抗压强度 > C80！", nullptr, nullptr, nullptr},
        {"ft low", GETFT, 12.0f, 0.91f, nullptr, " ERROR in FT < C15", " ERROR in FT < C15. set FT=0.91", nullptr},
        {"ft high", GETFT, 80.5f, 2.22f, nullptr, " ERROR in FT > C80", " ERROR in FT > C80. set FT=2.22", nullptr},
        {"ftk low", GETFTK, 12.0f, 1.27f, nullptr, " ERROR in FTK < C15", " ERROR in FTK < C15. set FTK=1.27", nullptr},
        {"ftk high", GETFTK, 90.0f, 3.11f, nullptr, " ERROR in FTK > C80", " ERROR in FTK > C80. set FTK=3.11", nullptr},
        {"Ec low", GETEC, 10.0f, 22000.0f, nullptr, nullptr, nullptr, " ERROR in GETEC"},
        {"Ec high", GETEC, 90.0f, 38000.0f, nullptr, nullptr, nullptr, " ERROR in GETEC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model, the front-end log and unit 8 are reset for every case, so each case's output
        // is checked alone.
        tk::model().reset();
        fe.clearLog();
        ASSERT_EQ(openWrite(8, kOut), IOS_OK);
        EXPECT_FLOAT_EQ(c.fn(c.fcu).f(), c.result);
        if (c.box) {
            ASSERT_EQ(fe.messages().size(), 1u);
            EXPECT_EQ(fe.messages()[0].text, c.box);
            EXPECT_EQ(fe.messages()[0].title, "错误");
            EXPECT_EQ(fe.messages()[0].buttons, 0);
            EXPECT_EQ(fe.messages()[0].icon, 3);
        } else {
            EXPECT_TRUE(fe.messages().empty());
        }
        EXPECT_EQ(textWindow(), c.editor ? std::string(c.editor) + "\r\n" : "");
        EXPECT_EQ(report(8), c.record ? std::string(c.record) + "\r\n" : "");
        // A 1500 pause is expected exactly when a text-window line is, and none otherwise.
        EXPECT_EQ(fe.pauses(), c.editor ? std::vector<int32_t>{1500} : std::vector<int32_t>{});
        EXPECT_EQ(statusPart3(), c.status ? c.status : "");
    }
}

// A NaN grade is not clamped to either end value; every lookup returns NaN.
TEST_F(MaterialsTest, GradeThatIsNotANumberGivesNaN) {
    const REAL nan = std::nan("");
    EXPECT_TRUE(std::isnan(GETFC(nan)));
    EXPECT_TRUE(std::isnan(GETFCK(nan)));
    EXPECT_TRUE(std::isnan(GETFT(nan)));
    EXPECT_TRUE(std::isnan(GETFTK(nan)));
    EXPECT_TRUE(std::isnan(GETEC(nan)));
}

// The rows set the band edges. Codes up to 300, 0 included, give 210000. Codes from 301 to 600
// give 200000. Codes from 601 up, which include the prestressing codes 1577 and 1860, give 205000.
TEST_F(MaterialsTest, SteelModulusByCode) {
    const struct { int32_t code; float es; } cases[] = {
        {0, 210000.0f},   {235, 210000.0f}, {300, 210000.0f}, {301, 200000.0f}, {320, 200000.0f},
        {600, 200000.0f}, {601, 205000.0f}, {1577, 205000.0f}, {1860, 205000.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(GETES(c.code).f(), c.es) << c.code;
}

// GETFYV stops at 360 for the 500 and 600 grades, while GETFY and GETFYC keep their own values. A
// code off the list gives NaN from all three and writes no unit-8 record.
TEST_F(MaterialsTest, SteelStrengthsByGradeAndNaNOffTheList) {
    // f'y: GB50010-2010 (2015 edition) 表 4.2.3-1, 435 for HRB500 (410 in the
    // 2010 printing); the 600 bars, off the table, keep 410.
    const struct { int32_t code; float fy, fyv, fyc; } cases[] = {
        {235, 210.0f, 210.0f, 210.0f}, {300, 270.0f, 270.0f, 270.0f}, {335, 300.0f, 300.0f, 300.0f},
        {400, 360.0f, 360.0f, 360.0f}, {500, 435.0f, 360.0f, 435.0f}, {600, 520.0f, 360.0f, 410.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GETFY(c.code).f(), c.fy) << c.code;
        EXPECT_EQ(GETFYV(c.code).f(), c.fyv) << c.code;
        EXPECT_EQ(GETFYC(c.code).f(), c.fyc) << c.code;
    }
    for (int32_t code : {0, 200, 345, 1860}) {
        EXPECT_TRUE(std::isnan(GETFY(code))) << code;
        EXPECT_TRUE(std::isnan(GETFYC(code))) << code;
        EXPECT_TRUE(std::isnan(GETFYV(code))) << code;
    }
    EXPECT_EQ(report(8), "");
}

TEST_F(MaterialsTest, PrestressingStrengthsByCode) {
    // GB50010-2010 Table 4.2.3-2: medium-strength wires 800/970/1270 take f_py
    // 510/650/810; f'_py is 410 for every wire (1860 included), 390 for every
    // strand (1577 and 1866 mark the 1570 and 1860 strands), 400 for the bars.
    const float nan = std::nanf("");
    // A NaN in a row marks a code with no value. Codes 1000 and 0 each call both lookups, so each
    // adds two expected lines per unit.
    const struct { int32_t code; float fpy, fpyb; } cases[] = {
        {650, 430, 410},   {800, 510, 410},    {970, 650, 410},    {980, 650, 400},
        {1080, 770, 400},  {1230, 900, 400},   {1270, 810, 410},   {1470, 1040, 410},
        {1570, 1110, 410}, {1577, 1110, 390},  {1720, 1220, 390},  {1860, 1320, 410},
        {1866, 1320, 390}, {1960, 1390, 390},  {1000, nan, nan},   {0, nan, nan},
    };
    std::string out8, out9;
    // Builds the expected output of one failed lookup: a unit-8 line with a leading space, and a
    // unit-9 line ending in the LaTeX break. fmtI(5, code) right-justifies the code.
    auto expectMissing = [&](int32_t code) {
        const std::string i5 = fmtI(5, code);
        out8 += " 提取预应力钢绞线强度设计值错！JSS=" + i5 + "\r\n";
        out9 += "提取预应力钢绞线强度设计值错！JSS=" + i5 + R"(\\[9pt])" + "\r\n";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const REAL fpy = GETFPY(c.code);
        if (std::isnan(c.fpy)) { EXPECT_TRUE(std::isnan(fpy)); expectMissing(c.code); }
        else EXPECT_EQ(fpy.f(), c.fpy);
        const REAL fpyb = GETFPYB(c.code);
        if (std::isnan(c.fpyb)) { EXPECT_TRUE(std::isnan(fpyb)); expectMissing(c.code); }
        else EXPECT_EQ(fpyb.f(), c.fpyb);
    }
    EXPECT_EQ(report(8), out8);
    EXPECT_EQ(report(9), out9);
}

TEST_F(MaterialsTest, MissingPrestressingCodeRecordsRightJustifyTheCode) {
    // 900 is not a prestressing code. Both records print it in five columns as "  900".
    EXPECT_TRUE(std::isnan(GETFPY(900)));
    EXPECT_EQ(report(8), " 提取预应力钢绞线强度设计值错！JSS=  900\r\n");
    EXPECT_EQ(report(9), "提取预应力钢绞线强度设计值错！JSS=  900\\\\[9pt]\r\n");
}

// The limit holds its base value up to C50 and falls by step per grade above it. For code 400 at
// C80 this gives 0.384 - 30 × 0.000933 = 0.35601. Codes at or below 300, negatives included, share
// 0.41. Codes 301, 350, 450, 700 and 1860 give NaN.
TEST_F(MaterialsTest, MomentCoefficientLimitByGrade) {
    const struct { int32_t code; float base, step; } rows[] = {
        {-5, 0.41f, 0.000867f}, {0, 0.41f, 0.000867f},     {235, 0.41f, 0.000867f},
        {300, 0.41f, 0.000867f}, {335, 0.399f, 0.000933f}, {400, 0.384f, 0.000933f},
        {500, 0.366f, 0.000967f}, {600, 0.347f, 0.000633f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(ALFSMAX(30.0f, r.code).f(), r.base);
        EXPECT_EQ(ALFSMAX(50.0f, r.code).f(), r.base);
        EXPECT_FLOAT_EQ(ALFSMAX(80.0f, r.code).f(), r.base - 30.0f * r.step);
    }
    EXPECT_FLOAT_EQ(ALFSMAX(30.0f, 400).f(), 0.384f);
    EXPECT_FLOAT_EQ(ALFSMAX(80.0f, 300).f(), 0.41f - 30.0f * 0.000867f);
    for (int32_t code : {301, 350, 450, 700, 1860}) EXPECT_TRUE(std::isnan(ALFSMAX(30.0f, code))) << code;
}

// Up to C50 the value is fixed for each grade. Code 236 already takes grade 300's 0.576, while 0
// through 235 keep 0.614. Codes 301, 401 and 700 give NaN both at C30 and at C60.
TEST_F(MaterialsTest, BalancedDepthUpToC50IsTheFixedValue) {
    const struct { int32_t code; float xib; } rows[] = {
        {0, 0.614f}, {235, 0.614f}, {236, 0.576f}, {300, 0.576f}, {335, 0.55f},
        {400, 0.518f}, {500, 0.482f}, {600, 0.447f},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(CKMAX(30.0f, r.code).f(), r.xib) << r.code;
        EXPECT_EQ(CKMAX(50.0f, r.code).f(), r.xib) << r.code;
    }
    for (int32_t code : {301, 401, 700}) {
        EXPECT_TRUE(std::isnan(CKMAX(30.0f, code))) << code;
        EXPECT_TRUE(std::isnan(CKMAX(60.0f, code))) << code;
    }
}

TEST_F(MaterialsTest, BalancedDepthAboveC50FollowsTheFormula) {
    // beta1 0.78, eps_cu 0.0032 at C60.
    EXPECT_NEAR(CKMAX(60.0f, 400), 0.78 / (1.0 + 360.0 / (200000.0 * 0.0032)), 2e-6);
    EXPECT_NEAR(CKMAX(60.0f, 335), 0.78 / (1.0 + 300.0 / (200000.0 * 0.0032)), 2e-6);
    EXPECT_NEAR(CKMAX(60.0f, 300), 0.78 / (1.0 + 270.0 / (210000.0 * 0.0032)), 2e-6);
    EXPECT_NEAR(CKMAX(60.0f, 500), 0.78 / (1.0 + 435.0 / (200000.0 * 0.0032)), 2e-6);
    // At C80 beta1 is 0.74 and eps_cu is 0.0030. Grade 600 uses fy 520.
    EXPECT_NEAR(CKMAX(80.0f, 600), 0.74 / (1.0 + 520.0 / (200000.0 * 0.0030)), 2e-6);
    // Just above C50 the formula meets the fixed values, rounded to three decimals.
    EXPECT_NEAR(CKMAX(50.001f, 400), 0.518, 0.0006);
    EXPECT_NEAR(CKMAX(50.001f, 600), 0.447, 0.0006);
}

TEST_F(MaterialsTest, BalancedDepthOfPlainBarCodesAboveC50UsesGrade235) {
    // Codes at or below 235 (0 for plain bars) share grade 235's steel, so
    // the value is defined above C50 and continues the fixed 0.614.
    for (int32_t code : {0, 100, 235}) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(CKMAX(60.0f, code), 0.78 / (1.0 + 210.0 / (210000.0 * 0.0032)), 2e-6);
        EXPECT_NEAR(CKMAX(50.001f, code), 0.614, 0.0006);
        // Codes 0 and 100 must give exactly grade 235's float at C70, not merely a close value.
        EXPECT_EQ(CKMAX(70.0f, code).f(), CKMAX(70.0f, 235).f());
    }
}

}  // namespace
}  // namespace woj::test
