// Two-way slab helpers: coefficient look-ups, the option list, the support
// case, the strip reinforcement and the bar choice.
#include <cmath>
#include <limits>

#include "basis/materials.h"
#include "members/slab.h"
#include "members/slab_dialog.h"
#include "report/arguments.h"
#include "report/lookups.h"
#include "report/places.h"
#include "tests/members/wallsupport.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// A coefficient column with values easy to tell apart: XM(k) = k / 100.
struct Column {
    SlabCoefficients xm;
    Column() {
        for (int k = 1; k <= 21; ++k) xm[k - 1] = k / 100.0f;
    }
};

class SlabLookup : public ReportUnitsTest {};

// By Ly/Lx: exact steps, the square slab, interpolation with its trace
// line; a ratio off the table is refused on both reports, and 0 (it had
// given NaN and printed it).
TEST_F(SlabLookup, ByLyOverLx) {
    const Column c;
    struct Case { float ratio; double value; const char* line; const char* sheet; };
    const Case cases[] = {
        {0.50f, 0.21, " 据Ly/Lx=0.50查表,得ScaleofM= 0.2100", nullptr},
        {0.95f, 0.12, " 据Ly/Lx=0.95查表,得ScaleofM= 0.1200", nullptr},
        {0.80f, 0.15, " 据Ly/Lx=0.80查表,得ScaleofM= 0.1500", nullptr},
        // 0.12 + (0.97 - 0.95) x (0.11 - 0.12) / 0.05 = 0.116
        {0.97f, 0.116, " ydx=0.970; r1= 0.95; r2= 1.00; I= 1; xm(10+i)=  0.1100; sm2=  0.1160", nullptr},
        {0.52f, 0.206, " ydx=0.520; r1= 0.50; r2= 0.55; I=10; xm(10+i)=  0.2000; sm2=  0.2060", nullptr},
        // The square slab: its own value, not nothing.
        {1.00f, 0.11, " 据Ly/Lx=1.00查表,得ScaleofM= 0.1100", nullptr},
        {1.05f, 0.0, " 边长比Ly/Lx=1.05超出适用范围(应在0.5至1之间), SM2未计算",
         R"(边长比$L_y/L_x=1.05$超出适用范围(应在$0.5$至$1$之间),\ SM2未计算\\[9pt])"},
        {0.45f, 0.0, " 边长比Ly/Lx=0.45超出适用范围(应在0.5至1之间), SM2未计算",
         R"(边长比$L_y/L_x=0.45$超出适用范围(应在$0.5$至$1$之间),\ SM2未计算\\[9pt])"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        reopen();
        const REAL r = SM2(k.ratio, c.xm);
        EXPECT_NEAR(r, k.value, 2e-6);
        EXPECT_EQ(lines(8), std::vector<std::string>{k.line});
        EXPECT_EQ(lines(9), k.sheet ? std::vector<std::string>{k.sheet} : std::vector<std::string>{});
    }
}

// By Lx/Ly: both ends found, 0.72 lies 0.4 of the way from 0.70 to 0.75;
// off the table refused on both reports, and 0 (NaN before).
TEST_F(SlabLookup, ByLxOverLy) {
    const Column c;
    struct Case { float ratio; double value; const char* line; };
    const Case cases[] = {
        {1.00f, 0.11, " 据Lx/Ly=1.00,查表得ScaleofM= 0.1100"},
        {0.50f, 0.01, " 据Lx/Ly=0.50,查表得ScaleofM= 0.0100"},
        {0.55f, 0.02, " 据Lx/Ly=0.55,查表得ScaleofM= 0.0200"},
        {0.72f, 0.05 + 0.4 * 0.01, " 据Lx/Ly=0.72,查表得ScaleofM= 0.0540"},
        {1.10f, 0.0, " 边长比Lx/Ly=1.1超出适用范围(应在0.5至1之间), SOFM未计算"},
        {0.40f, 0.0, " 边长比Lx/Ly=0.4超出适用范围(应在0.5至1之间), SOFM未计算"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ratio);
        reopen();
        const REAL r = SOFM(k.ratio, c.xm);
        EXPECT_NEAR(r, k.value, 2e-6);
        EXPECT_EQ(lines(8), std::vector<std::string>{k.line});
        EXPECT_EQ(lines(9).size(), k.value == 0.0 ? 1u : 0u);
    }
}

// A coefficient of the column that is no number is refused by name, wherever
// it stands (it had come back as the coefficient, or been interpolated into
// it), and both look-ups give 0.
TEST_F(SlabLookup, CoefficientThatIsNoNumber) {
    Column c;
    c.xm[4] = std::numeric_limits<float>::quiet_NaN();
    c.xm[20] = std::numeric_limits<float>::infinity();
    const REAL bySm2 = SM2(0.97f, c.xm);
    EXPECT_EQ(bySm2, 0.0f);
    EXPECT_EQ(lines(8), (std::vector<std::string>{
                            " 弯矩系数XM(5)=非数值超出适用范围(应为有限的数), SM2未计算",
                            " 弯矩系数XM(21)=无穷大超出适用范围(应为有限的数), SM2未计算"}));
    EXPECT_EQ(lines(9), (std::vector<std::string>{
                            R"(弯矩系数$XM(5)$=非数值超出适用范围(应为有限的数),\ SM2未计算\\[9pt])",
                            R"(弯矩系数$XM(21)$=无穷大超出适用范围(应为有限的数),\ SM2未计算\\[9pt])"}));
    reopen();
    EXPECT_EQ(SOFM(0.72f, c.xm), 0.0f);
    EXPECT_EQ(lines(8).size(), 2u);
}

class SlabList : public ListFieldTest {};

TEST_F(SlabList, SixValues) {
    const int32_t values[] = {160, 160, 180, 200, 240, 250, 300, 160};
    for (int32_t n = 0; n <= 7; ++n) {
        select(n, 7);
        int32_t v = -1;
        GTCOMBMB(kList, ListTexts{}, v);
        EXPECT_EQ(v, values[n]) << n;
    }
    STCOMBMB(240, kList, ListTexts{"160180200240250300"});
    EXPECT_EQ(list().entries, (std::vector<std::string>{"160", "180", "200", "240", "250", "300"}));
    EXPECT_EQ(list().selected, 4);
    STCOMBMB(220, kList, ListTexts{"160180200240250300"});
    EXPECT_EQ(list().selected, 1);
}

class SlabStrip : public MemberSheetTest {};

// Every combination of edges, its case and line; the cases are counted by
// fixed edges and within that by left, top, right, bottom.
TEST_F(SlabStrip, SupportCases) {
    struct Case { int32_t k[4]; int32_t c; const char* line; };
    const Case cases[] = {
        {{0, 0, 0, 0}, 1, R"( 1.\ 四边简支\\[9pt])"},
        {{1, 0, 0, 0}, 2, R"( 2.\ 左边固支,\ 右,上,下边简支\\[9pt])"},
        {{0, 1, 0, 0}, 3, R"( 3.\ 上边固支,\ 左,右,下边简支\\[9pt])"},
        {{0, 0, 1, 0}, 4, R"( 4.\ 左,上,下边简支,\ 右边固支\\[9pt])"},
        {{0, 0, 0, 1}, 5, R"( 5.\ 左,右,上边简支,\ 下边固支\\[9pt])"},
        {{1, 1, 0, 0}, 6, R"( 6.\ 左,上边固支,\ 右,下边简支\\[9pt])"},
        {{1, 0, 1, 0}, 7, R"( 7.\ 上下边简支,左,右边固支\\[9pt])"},
        {{1, 0, 0, 1}, 8, R"( 8.\ 左,下边固支,\ 右,上边简支\\[9pt])"},
        {{0, 1, 1, 0}, 9, R"( 9.\ 左,下边简支,\ 右,上边固支\\[9pt])"},
        {{0, 1, 0, 1}, 10, R"(10.\ 左右边简支,\ 上下边固支\\[9pt])"},
        {{0, 0, 1, 1}, 11, R"(11.\ 左,上边简支,\ 右,下边固支\\[9pt])"},
        {{1, 0, 1, 1}, 12, R"(12.\ 上边简支,\ 其余三边固支\\[9pt])"},
        {{1, 1, 0, 1}, 13, R"(13.\ 三边固定，右边简支\\[9pt])"},
        {{0, 1, 1, 1}, 14, R"(14.\ 左边简支,\ 其余三边固支\\[9pt])"},
        {{1, 1, 1, 0}, 15, R"(15.\ 三边固定，底边简支\\[9pt])"},
        {{1, 1, 1, 1}, 16, R"(16.\ 四边固支\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        reopen();
        EXPECT_EQ(IFDITYP(c.k[0], c.k[1], c.k[2], c.k[3]), c.c);
        EXPECT_EQ(lines(9), std::vector<std::string>{c.line});
    }
}

// A flag other than 0 or 1 is no case at all: refused by name on both
// reports, and 0, not the case of the panel before.
TEST_F(SlabStrip, UnknownEdgeFlagIsNoCase) {
    EXPECT_EQ(IFDITYP(1, 1, 1, 1), 16);
    reopen();
    EXPECT_EQ(IFDITYP(2, 0, 0, 0), 0);
    EXPECT_EQ(IFDITYP(0, 0, 0, -1), 0);
    auto r = result();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 左边支承条件K1=2超出适用范围(应为0(简支)或1(固支)), IFDITYP未计算",
                           " 下边支承条件K4=-1超出适用范围(应为0(简支)或1(固支)), IFDITYP未计算"}));
    EXPECT_EQ(sheetLines(r), (std::vector<std::string>{
                                 R"(左边支承条件$K_1=2$超出适用范围(应为$0$(简支)或$1$(固支)),\ IFDITYP未计算\\[9pt])",
                                 R"(下边支承条件$K_4=-1$超出适用范围(应为$0$(简支)或$1$(固支)),\ IFDITYP未计算\\[9pt])"}));
    EXPECT_EQ(r.field1025, "下边支承条件K4=-1超出适用范围(应为0(简支)或1(固支)), IFDITYP未计算");
}

// The bars chosen provide the need: the bar from the area, and the spacing
// of that bar cut down to whole 10 mm (the need had first been cut by
// 1.5 %, and its bars fell short of it). So 510.3 mm2/m gave 8@100 =
// 502.7 (98.5 % of the need); 8 mm at 50.27 x 1000 / 510.3 = 98.5 -> 90
// gives 558.5. Worked: 1000 -> 12 mm at 113.1 -> 110 (1028.2);
// 530 (from 523) -> 10 mm at 148.2 -> 140 (561.0); 1300 -> 14 mm at 118.4
// -> 110 (1399.5); 600 -> 10 mm at 130.9 -> 130 (604.2); 100 -> 8 mm at
// 502.7, which GB50010-2010 9.1.3 holds to 200 mm for a slab up to 150
// thick (and for one whose thickness is not given; 8@500 before), to 1.5 h
// above (h 151: 226.5 -> 220; h 160: 240) and to 250 at most (h 200).
TEST_F(SlabStrip, BarChoice) {
    struct Case { float asr, h; int32_t d, s; };
    const Case cases[] = {
        {510.3f, 0.0f, 8, 90},     // 8@100 had fallen short
        {1000.0f, 0.0f, 12, 110},
        {530.0f, 0.0f, 10, 140},
        {1300.0f, 0.0f, 14, 110},
        {600.0f, 0.0f, 10, 130},
        {100.0f, 0.0f, 8, 200},
        {100.0f, 150.0f, 8, 200},
        {100.0f, 151.0f, 8, 220},
        {100.0f, 160.0f, 8, 240},
        {100.0f, 200.0f, 8, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asr << " h " << c.h);
        REAL asr = c.asr;
        const REAL h = c.h;
        int32_t d = 0, s = 0;
        FDGANDS(asr, d, s, h);
        EXPECT_FLOAT_EQ(asr, c.asr);   // the need is left as it is
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(s, c.s);
    }
}

// A sweep of needs from 50 to 2500 mm2/m: the bars chosen always provide
// the need, and 10 mm more spacing would not (the spacing is the widest
// whole 10 mm that does), unless 9.1.3's 200 mm holds it.
TEST_F(SlabStrip, BarsProvideEveryNeed) {
    for (int32_t k = 50; k <= 2500; k += 7) {
        const double need = k + 0.3;
        SCOPED_TRACE(need);
        REAL asr = static_cast<float>(need);
        int32_t d = 0, s = 0;
        FDGANDS(asr, d, s);
        const double bar = static_cast<double>(REAL(d * d * 0.7854f));
        ASSERT_GT(s, 0);
        EXPECT_GE(bar * 1000.0 / s, static_cast<double>(asr));
        EXPECT_LE(s, 200);
        if (s < 200) {
            EXPECT_LT(bar * 1000.0 / (s + 10), static_cast<double>(asr));
        }
    }
}

// No bars needed: the smallest bar and no spacing, instead of a division by
// zero turned into a whole number.
TEST_F(SlabStrip, NoBarsNeeded) {
    for (float a : {0.0f, -20.0f}) {
        REAL asr = a;
        int32_t d = 0, s = 7;
        FDGANDS(asr, d, s);
        EXPECT_EQ(d, 8);
        EXPECT_EQ(s, 0);
    }
    REAL tiny = 1.0e-30f;
    int32_t d = 0, s = 7;
    FDGANDS(tiny, d, s);   // a spacing beyond any whole number: 9.1.3's 200
    EXPECT_EQ(s, 200);
}

// C30, HRB400, h0 = 100, M = 10: alpha_s = 10e6 / (14.3 x 1000 x 100^2) =
// 0.0699, xi = 1 - sqrt(1 - 0.1399) = 0.0726, As = 0.0726 x 14.3 x 1000 x
// 100 / 360 = 288.2. C60 (alpha_1 = 0.98, fc = 27.5), h0 = 120, M = -40 as
// +40: alpha_s = 40e6 / (0.98 x 27.5 x 1000 x 120^2) = 0.1031, xi = 0.1090,
// As = 0.1090 x 0.98 x 27.5 x 1000 x 120 / 360 = 979.3, each A_s line with
// xi to the places it is redone from (0.073 gave 290.0). The panel's case
// line and both strips make one sheet. Both meet GB50010-2010 8.5.1 on
// h = h_0 + 20 (no thickness given): 45 x 1.43 / 360 % x 1000 x 120 = 214.5
// and 45 x 2.04 / 360 % x 1000 x 140 = 357.0 mm2/m.
TEST_F(SlabStrip, StripReinforcement) {
    REAL as1 = -1.0f, as2 = -1.0f;
    int32_t e1 = 9, e2 = 9;
    auto r = runBody([&] {
        IFDITYP(1, 0, 1, 0);
        PLAS(30, 400, 100.0f, 10.0f, as1, e1);
        PLAS(60, 400, 120.0f, -40.0f, as2, e2);
    }, "双向板承载力计算");
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 0);
    EXPECT_NEAR(as1, 288.2, 0.05);
    EXPECT_NEAR(as2, 979.3, 0.05);
    EXPECT_TRUE(r.brief.empty());
    const auto ls = sheetLines(r);
    const std::vector<std::string> body = {
        R"( 7.\ 上下边简支,左,右边固支\\[9pt])",
        R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{      10.00\times10^6}{1.00\times14.3\times1000\times100.^2}=0.070,\ \xi=0.073$\\[9pt])",
        R"($A_s=\alpha_1f_c\xi bh_0/f_y=1.0\times14.3\times0.07256\times1000\times100./360.=  288.2mm^2$\\[9pt])",
        R"(板厚$h$未给出,\ 取$h=h_0+20=120.mm$\\[9pt])",
        R"($A_{s,min}=\max(0.15\%,\ 45f_t/f_y\%)bh=45\times1.43/360.\%\times1000\times120.=  214.5mm^2$(第8.5.1条),\ $A_s\geq A_{s,min}$\\[9pt])",
        R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{      40.00\times10^6}{0.98\times27.5\times1000\times120.^2}=0.103,\ \xi=0.109$\\[9pt])",
        R"($A_s=\alpha_1f_c\xi bh_0/f_y=0.98\times27.5\times0.10901\times1000\times120./360.=  979.3mm^2$\\[9pt])",
        R"(板厚$h$未给出,\ 取$h=h_0+20=140.mm$\\[9pt])",
        R"($A_{s,min}=\max(0.15\%,\ 45f_t/f_y\%)bh=45\times2.04/360.\%\times1000\times140.=  357.0mm^2$(第8.5.1条),\ $A_s\geq A_{s,min}$\\[9pt])",
        R"(\end{document})",
    };
    ASSERT_GE(ls.size(), body.size());
    EXPECT_EQ(std::vector<std::string>(ls.end() - body.size(), ls.end()), body);
    expectTypesets(r, "slab-strip");
}

// The strip cannot carry the moment: a slab too thin for the root (h0 = 80,
// M = 60: alpha_s = 0.656) and a compression zone past xi_b (h0 = 100,
// M = 60: alpha_s = 0.4196, xi = 0.599 > 0.518). Both report failure with
// As = 0, not success with the caller's old As.
TEST_F(SlabStrip, MomentTooLargeIsAFailure) {
    REAL as = 555.0f;
    int32_t kerr = 0;
    auto r = runBody([&] { PLAS(30, 400, 80.0f, 60.0f, as, kerr); });
    EXPECT_EQ(kerr, 1);
    EXPECT_FLOAT_EQ(as, 0.0f);
    EXPECT_EQ(r.brief, std::vector<std::string>{" 根号下小于或等于0，说明板太薄或荷载过大！"});
    EXPECT_TRUE(hasLine(sheetLines(r), R"(根号下小于或等于0，说明板太薄或荷载过大！\\[9pt])"));

    reopen();
    as = 555.0f;
    kerr = 0;
    r = runBody([&] { PLAS(30, 400, 100.0f, 60.0f, as, kerr); });
    EXPECT_EQ(kerr, 1);
    EXPECT_FLOAT_EQ(as, 0.0f);
    EXPECT_TRUE(r.brief.empty());
    const auto ls = sheetLines(r);
    EXPECT_TRUE(hasLine(ls, R"($\xi=0.599>\xi_b=0.518$,\ 需要加厚楼板，或提高混凝土强度等级\\[9pt])"));
    // The verdict redone from the sheet: alpha_s from the numbers its line
    // substitutes, xi from alpha_s, and xi against the xi_b the line gives
    // (0.518 of HRB400 up to C50, GB50010-2010 6.2.7).
    const std::vector<double> a = numbersAfter(lineStarting(ls, R"($\alpha_s=)"), "h_0^2}=");
    ASSERT_GE(a.size(), 10u);   // M, 10, 6, alpha_1, f_c, 1000, h0, 2, alpha_s, xi
    EXPECT_NEAR(a[8], a[0] * 1e6 / (a[3] * a[4] * a[5] * a[6] * a[6]), 0.0006);
    EXPECT_NEAR(a[9], 1.0 - std::sqrt(1.0 - 2.0 * a[8]), 0.0015);
    const std::vector<double> v = numbersAfter(lineStarting(ls, R"($\xi=0.599)"), "$");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1], 0.518);
    EXPECT_GT(v[0], v[1]);
    expectTypesets(r, "slab-overreinforced");
}

// Each argument at both sides of its range: refused by name on both reports
// before anything is worked, KERR 1 and AS 0 (a steel code 601 had printed
// "ξb= NaN" and read as a slab too thin); or designed. The thickness is 0
// (not given) or more than h_0.
TEST_F(SlabStrip, ArgumentsOutsideTheirRangesAreNamed) {
    struct Case {
        const char* what;
        int32_t ics, iss;
        float h0, m, h;
        const char* named;   // the brief line's text, nullptr where the strip is designed
    };
    const Case cases[] = {
        {"C14", 14, 400, 100.0f, 10.0f, 120.0f, "混凝土强度等级C=14超出适用范围(应在15至80之间), PLAS未计算"},
        {"C15", 15, 400, 100.0f, 10.0f, 120.0f, nullptr},
        {"C81", 81, 400, 100.0f, 10.0f, 120.0f, "混凝土强度等级C=81超出适用范围(应在15至80之间), PLAS未计算"},
        {"steel 601", 30, 601, 100.0f, 10.0f, 120.0f,
         "钢筋强度等级=601超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), PLAS未计算"},
        {"h0 0", 30, 400, 0.0f, 10.0f, 0.0f, "板截面有效高度h0=0超出适用范围(应大于0), PLAS未计算"},
        {"M no number", 30, 400, 100.0f, std::nanf(""), 120.0f,
         "弯矩M=非数值超出适用范围(应为有限的数), PLAS未计算"},
        {"M -10", 30, 400, 100.0f, -10.0f, 120.0f, nullptr},
        {"h not given", 30, 400, 100.0f, 10.0f, 0.0f, nullptr},
        {"h -1", 30, 400, 100.0f, 10.0f, -1.0f, "板厚h=-1超出适用范围(应为0(未给出)或大于h0=100), PLAS未计算"},
        {"h h0", 30, 400, 100.0f, 10.0f, 100.0f, "板厚h=100超出适用范围(应为0(未给出)或大于h0=100), PLAS未计算"},
        {"h just above h0", 30, 400, 100.0f, 10.0f, 100.5f, nullptr},
        {"h infinite", 30, 400, 100.0f, 10.0f, INFINITY, "板厚h=无穷大超出适用范围(应为有限的数), PLAS未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        REAL as = 555.0f;
        int32_t kerr = -1;
        const REAL h0 = c.h0, m = c.m, h = c.h;
        const LibraryResult r = runBody([&] { PLAS(c.ics, c.iss, h0, m, as, kerr, h); });
        expectArgumentCase(c.named, r, "PLAS");
        if (c.named) {
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            EXPECT_EQ(kerr, kArgumentRefused);
            EXPECT_EQ(as, 0.0f);
        } else {
            EXPECT_EQ(kerr, kArgumentsTaken);
            EXPECT_GT(as, 0.0f);
        }
    }
}

// GB50010-2010 8.5.1 (note 2) on a 120 mm slab, C30 with HRB400 bars:
// 45 f_t / f_y = 45 x 1.43 / 360 = 0.179 % above 0.15 %, so 214.5 mm2/m.
// M = 2 kN m on h_0 = 100 asks for 55.9 mm2/m by 6.2.10 (which was returned,
// and 8@900 chosen for it): the least bars govern, on both reports, and
// 9.1.3 holds them to 8@200 (251.3 mm2/m). HPB300 bars keep 0.20 %, with
// 45 x 1.43 / 270 = 0.238 % over it: 286.0 mm2/m. Across M the strip never
// takes less than the least bars nor less than 6.2.10 asks, and more M
// never fewer bars.
TEST_F(SlabStrip, LeastBarsOfTheSlab) {
    REAL as = 0.0f;
    int32_t kerr = 9;
    const REAL h0 = 100.0f, m = 2.0f, h = 120.0f;
    auto r = runBody([&] { PLAS(30, 400, h0, m, as, kerr, h); });
    EXPECT_EQ(kerr, 0);
    EXPECT_NEAR(as, 214.5, 0.05);
    EXPECT_EQ(lineStarting(r.brief, " As="), " As=   55.9<As,min=  214.5(规范8.5.1,h=120.mm),取As=  214.5 mm^2/m");
    EXPECT_TRUE(hasLine(sheetLines(r), R"($A_s=   55.9mm^2<A_{s,min}$,\ 取$A_s=A_{s,min}=  214.5mm^2$\\[9pt])"));
    REAL need = as;
    int32_t d = 0, s = 0;
    FDGANDS(need, d, s, h);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 200);

    reopen();
    r = runBody([&] { PLAS(30, 300, h0, m, as, kerr, h); });
    EXPECT_NEAR(as, 286.0, 0.05);   // 45 f_t / f_y = 0.238 % over 0.20 %
    // C20 (f_t 1.10): 45 x 1.10 / 360 = 0.1375 % under 0.15 %, which governs:
    // 0.15 % x 1000 x 120 = 180.0 mm2/m
    reopen();
    r = runBody([&] { PLAS(20, 400, h0, m, as, kerr, h); });
    EXPECT_NEAR(as, 180.0, 0.05);
    EXPECT_NE(lineStarting(sheetLines(r), R"($A_{s,min}=\max(0.15\%,\ 45f_t/f_y\%)bh=0.15\%\times1000\times120.=  180.0mm^2$)"), "");

    double last = 0.0;
    for (int k = 1; k <= 60; ++k) {
        const double mk = 0.5 * k;
        SCOPED_TRACE(mk);
        reopen();
        const REAL mm = static_cast<float>(mk);
        runBody([&] { PLAS(30, 400, h0, mm, as, kerr, h); });
        ASSERT_EQ(kerr, 0);
        const double alphas = mk * 1.0e6 / (14.3 * 1000.0 * 100.0 * 100.0);
        const double byMoment = (1.0 - std::sqrt(1.0 - 2.0 * alphas)) * 14.3 * 1000.0 * 100.0 / 360.0;
        const double least = 0.45 * 1.43 / 360.0 * 1000.0 * 120.0;
        EXPECT_NEAR(as, std::max(byMoment, least), 0.05 + 1e-4 * byMoment);
        EXPECT_GE(double(as), last - 1e-3);
        last = as;
    }
}

// Over every grade from C15 to C80 (alpha_1 below 1 past C50, f_c between
// the table's grades), three bar grades, depths as typed and moments up to
// past xi_b: the A_s line redoes from the alpha_1, f_c, xi, h_0 and f_y it
// prints to its last place (xi 0.073 gave 290.0 beside 288.2, and 6784 of
// 6877 strips missed so), and prints 6.2.10's area of the strip as worked
// from the inputs.
TEST_F(SlabStrip, StripAreaRedoesFromWhatItPrintsOverEveryGrade) {
    int designed = 0, cases = 0;
    for (int32_t grade = 15; grade <= 80; ++grade)
        for (const int32_t steel : {300, 400, 500})
            for (const float depth : {60.0f, 100.5f, 135.7f})
                for (const float moment : {2.0f, 15.5f, 40.0f, 60.0f}) {
                    SCOPED_TRACE(testing::Message() << "C" << grade << ", " << steel << ", h0 " << depth << ", M "
                                                    << moment);
                    reopen();
                    REAL as = 0.0f;
                    int32_t kerr = 9;
                    const REAL h0 = depth, m = moment, h = 0.0f;
                    PLAS(grade, steel, h0, m, as, kerr, h);
                    ++cases;
                    const std::string line = lineStarting(lines(9), R"($A_s=\alpha_1f_c\xi bh_0/f_y=)");
                    if (kerr != 0) {
                        EXPECT_EQ(line, "");   // too thin, or past xi_b: no area
                        continue;
                    }
                    ++designed;
                    // alpha_1 (1.0 up to C50), f_c, xi, 1000, h_0, f_y, A_s
                    const std::vector<double> n = numbersAfter(line.substr(0, line.find("mm^2")), "f_y=");
                    ASSERT_EQ(n.size(), 7u) << line;
                    EXPECT_TRUE(redoesTo(n[0] * n[1] * n[2] * n[3] * n[4] / n[5], n[6], 1)) << line;
                    const double alpha1 = stressBlockAlpha1(REAL(float(grade))), fc = GETFC(REAL(float(grade)));
                    const double alphas = moment * 1.0e6 / (alpha1 * fc * 1000.0 * depth * depth);
                    const double need = (1.0 - std::sqrt(1.0 - 2.0 * alphas)) * alpha1 * fc * 1000.0 * depth / GETFY(steel);
                    EXPECT_NEAR(n[6], need, 0.05 + 1.0e-5 * need) << line;
                }
    EXPECT_EQ(cases, 2376);
    EXPECT_GT(designed, 1800);
}

// Over every grade from C15 to C80 (alpha_1 below 1 past C50, f_c between
// the table's grades), depths and moments as typed, to the hundredth and
// past it: the alpha_s line redoes from the M, alpha_1, f_c and h_0 it
// prints to its last place (h_0 100.5 printed 101. and f_c to one place
// missed in 2,228 of 7,216 strips), M and h_0 print as given, and alpha_s
// is 6.2.10's worked from the inputs.
TEST_F(SlabStrip, MomentCoefficientRedoesFromWhatItPrintsOverEveryGrade) {
    int cases = 0;
    for (int32_t grade = 15; grade <= 80; ++grade)
        for (const float depth : {60.0f, 88.25f, 100.5f, 135.7f})
            for (const float moment : {2.0f, 15.55f, 40.125f, 60.0f, 91.40625f}) {
                SCOPED_TRACE(testing::Message() << "C" << grade << ", h0 " << depth << ", M " << moment);
                reopen();
                REAL as = 0.0f;
                int32_t kerr = 9;
                const REAL h0 = depth, m = moment, h = 0.0f;
                PLAS(grade, 400, h0, m, as, kerr, h);
                const std::string line = lineStarting(lines(9), R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)");
                if (line.empty()) {
                    EXPECT_EQ(kerr, 1);   // too thin for the root: no alpha_s line
                    continue;
                }
                ++cases;
                // M, 10, 6, alpha_1, f_c, 1000, h_0, 2, alpha_s, xi
                const std::vector<double> n = numbersAfter(line, "h_0^2}=");
                ASSERT_EQ(n.size(), 10u) << line;
                EXPECT_EQ(float(n[0]), moment) << line;
                EXPECT_EQ(float(n[6]), depth) << line;
                EXPECT_TRUE(redoesTo(n[0] * 1.0e6 / (n[3] * n[4] * n[5] * n[6] * n[6]), n[8], 3)) << line;
                const double alpha1 = stressBlockAlpha1(REAL(float(grade))), fc = GETFC(REAL(float(grade)));
                EXPECT_NEAR(n[8], moment * 1.0e6 / (alpha1 * fc * 1000.0 * depth * depth), 0.0005 + 1e-6) << line;
            }
    EXPECT_GT(cases, 1000);
}

}  // namespace
}  // namespace woj::test
