// Seismic column shear in both directions and the confinement of
// rectangular column ends: the λv and ratio-floor tables of GB50010-2010
// 11.4.17, the stirrups for shear (11.4.7, 11.4.8) and the stirrup
// diameter and spacing that give the minimum volumetric ratio.
#include <algorithm>
#include <cmath>
#include <limits>

#include "columns/seismic.h"
#include "columns/stirspace.h"
#include "report/givenvalue.h"
#include "runtime/format.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class SeismicTest : public LibraryTest {};

// GB50010-2010 Table 11.4.17 as it stands: a row for n up to its bound, n
// between rows the next row up, each side of every bound; grade 1 has no
// value past 0.90, grades 2 to 4 none past 1.05. Each bound had been read
// 0.001 out: n 0.9009 took the 0.9 row (grade 1 0.23 where the table has
// none, grade 2 0.19 for 0.22), 0.3005 of grade 1 0.10.
TEST_F(SeismicTest, LambdaVStepsByGradeAndCompressionRatio) {
    const float none = std::numeric_limits<float>::quiet_NaN();
    struct Case { int32_t grade; float n; float lambda; };
    const Case cases[] = {
        {1, 0.0f, 0.10f},    {1, 0.3f, 0.10f},    {1, 0.3005f, 0.11f}, {1, 0.4f, 0.11f},    {1, 0.4009f, 0.13f},
        {1, 0.5f, 0.13f},    {1, 0.5009f, 0.15f}, {1, 0.6f, 0.15f},    {1, 0.6009f, 0.17f}, {1, 0.7f, 0.17f},
        {1, 0.7009f, 0.20f}, {1, 0.8f, 0.20f},    {1, 0.8009f, 0.23f}, {1, 0.9f, 0.23f},    {1, 0.9009f, none},
        {1, 0.95f, none},
        {2, 0.3f, 0.08f},    {2, 0.3009f, 0.09f}, {2, 0.4f, 0.09f},    {2, 0.4009f, 0.11f}, {2, 0.5f, 0.11f},
        {2, 0.5009f, 0.13f}, {2, 0.6f, 0.13f},    {2, 0.6009f, 0.15f}, {2, 0.7f, 0.15f},    {2, 0.7009f, 0.17f},
        {2, 0.8f, 0.17f},    {2, 0.8009f, 0.19f}, {2, 0.9f, 0.19f},    {2, 0.9009f, 0.22f}, {2, 1.0f, 0.22f},
        {2, 1.0009f, 0.24f}, {2, 1.05f, 0.24f},   {2, 1.0509f, none},  {2, 1.06f, none},
        {3, 0.3f, 0.06f},    {3, 0.3005f, 0.07f}, {3, 0.4f, 0.07f},    {3, 0.4009f, 0.09f}, {3, 0.5f, 0.09f},
        {3, 0.5009f, 0.11f}, {3, 0.6f, 0.11f},    {3, 0.6009f, 0.13f}, {3, 0.7f, 0.13f},    {3, 0.7009f, 0.15f},
        {3, 0.8f, 0.15f},    {3, 0.8009f, 0.17f}, {3, 0.9f, 0.17f},    {3, 0.9009f, 0.20f}, {3, 1.0f, 0.20f},
        {3, 1.001f, 0.22f},  {3, 1.05f, 0.22f},   {3, 1.051f, none},
        {4, 0.5f, 0.09f},    {4, 0.7f, 0.13f},    {4, 0.9009f, 0.20f}, {4, 1.05f, 0.22f},   {4, 2.0f, none},
    };
    for (const Case& c : cases) {
        const REAL n = c.n;
        const REAL got = FDALMDR(c.grade, n);
        if (std::isnan(c.lambda))
            EXPECT_TRUE(std::isnan(got.f())) << c.grade << " " << c.n;
        else
            EXPECT_FLOAT_EQ(got, c.lambda) << c.grade << " " << c.n;
    }
    // A ratio past the table is refused in the shared words, and only that.
    const auto r = result();
    std::vector<std::string> refused;
    for (const Case& c : cases)
        if (std::isnan(c.lambda))
            refused.push_back(rec(" 轴压比n=", givenValue(REAL(c.n)), "超出适用范围(应在0至", c.grade == 1 ? "0.9" : "1.05",
                                  "之间), FDALMDR未计算"));
    EXPECT_EQ(r.brief, refused);
    for (int32_t grade : {1, 2, 3, 4}) EXPECT_FLOAT_EQ(lambdaVTableEnd(grade), grade == 1 ? 0.9f : 1.05f);
}

// A grade without a row: refused in the words of every argument, and no
// value, never the value of the call before.
TEST_F(SeismicTest, LambdaVOfAnotherGradeIsNoValue) {
    const REAL n = 0.85f;
    EXPECT_FLOAT_EQ(FDALMDR(1, n), 0.23f);
    EXPECT_FLOAT_EQ(FDALMDR(4, n), 0.17f);
    EXPECT_TRUE(std::isnan(FDALMDR(5, n)));
    EXPECT_TRUE(std::isnan(FDALMDR(0, n)));
    auto r = result();
    ASSERT_EQ(r.brief.size(), 2u);
    EXPECT_EQ(r.brief[0], " 抗震等级=5超出适用范围(应在1至4之间), FDALMDR未计算");
    EXPECT_EQ(r.brief[1], " 抗震等级=0超出适用范围(应在1至4之间), FDALMDR未计算");
}

TEST_F(SeismicTest, RatioFloorByShortColumnAndGrade) {
    struct Case { int32_t shortCol, grade; float rho; };
    const Case cases[] = {{0, 1, 0.008f}, {0, 2, 0.006f}, {0, 3, 0.004f}, {0, 4, 0.004f}, {0, 5, 0.004f},
                          {1, 1, 0.015f}, {1, 2, 0.012f}, {1, 4, 0.012f}, {1, 5, 0.004f}, {2, 1, 0.004f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FDPVMINR(c.shortCol, c.grade), c.rho) << c.shortCol << c.grade;
}

// ---- CALVCRE -----------------------------------------------------------------

struct ShearIn {
    float A = 200000.0f, fc = 14.3f, lamx = 2.0f, lamy = 0.5f;
    float ftbh0x = 257400.0f;   // 1.43 x 500 x 360
    float ftbh0y = 263120.0f;   // 1.43 x 400 x 460
    float fyv = 270.0f, fn = -600000.0f, h0x = 360.0f, h0y = 460.0f, vx = 300000.0f, vy = 350000.0f;
};
struct ShearOut { REAL lamx, lamy, asvsx, asvsy; };
ShearOut shear(const ShearIn& in, int32_t kprint = 1) {
    const REAL A = in.A, fc = in.fc, fx = in.ftbh0x, fy = in.ftbh0y, fyv = in.fyv, fn = in.fn, h0x = in.h0x,
               h0y = in.h0y, vx = in.vx, vy = in.vy;
    ShearOut o{in.lamx, in.lamy, -1.0f, -1.0f};
    CALVCRE(kprint, A, fc, o.lamx, o.lamy, fx, fy, fyv, fn, h0x, h0y, o.asvsx, o.asvsy, vx, vy);
    return o;
}

// 400 x 500 under N = 600 kN compression, λx = 2, λy = 0.5 (taken as 1):
// Vcx = 1.05 x 257400/3 = 90090, Vcy = 1.05 x 263120/2 = 138138;
// 0.3 fc A = 0.3 x 14.3 x 200000 = 858000 > 600000, so 0.056 x 600000 = 33600 is added:
// Vcnx = 123690, Vcny = 171738;
// Asvx/s = (0.85 x 300000 - 123690)/(270 x 360) = 131310/97200 = 1.351,
// Asvy/s = (0.85 x 350000 - 171738)/(270 x 460) = 125762/124200 = 1.013.
TEST_F(SeismicTest, ShearInBothDirectionsUnderCompression) {
    const ShearOut o = shear(ShearIn{});
    EXPECT_FLOAT_EQ(o.lamx, 2.0f);
    EXPECT_FLOAT_EQ(o.lamy, 1.0f);
    EXPECT_NEAR(o.asvsx, 1.350926, 1e-5);
    EXPECT_NEAR(o.asvsy, 1.012577, 1e-5);
    auto r = result();
    const std::vector<std::string> brief = {
        " VCx=1.05Ft×h×bo/(λ+1)=    90090.0; VCy=1.05Ft×b×ho/(λ+1)=   138138.0",
        " 考虑轴压力修正后 Vcnx=   123690.0; Vcny=   171738.0",
        " Vx=    300000.; 0.85Vx-Vc=    131310.; Asvx/s= 1.35",
        "               ; 0.85Vy-Vc=    125762.; Asvy/s= 1.01",
    };
    EXPECT_EQ(r.brief, brief);
    const std::vector<std::string> sheet = {
        R"(轴向压力：$N=     600000.N$\\[9pt])",
        R"($0.3f_cA=0.3\times14.3\times     200000.=     858000.N$\\[9pt])",
        R"($N<0.3f_cA$\\[9pt])",
        R"(x向:\ $V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{ 2.00+1}\times  257400.+0.056\times  600000.=     123690.N$\\[9pt])",
        R"(y向:\ $V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{ 1.00+1}\times  263120.+0.056\times  600000.=     171738.N$\\[9pt])",
        // 11.4.6 before the stirrups: b h0 = 257400/1.43 = 180000 and 263120/1.43 = 184000,
        // lambda <= 2 both ways: 0.15 x 14.3 x 180000 = 386100 and x 184000 = 394680
        R"(x向截面限制条件(规范11.4.6):\ $bh_0=f_tbh_0/f_t=  257400./1.43=  180000.mm^2$,\ $\lambda\leq2$\\[9pt])",
        R"($\gamma_{RE}V=0.85\times     300000.=     255000.N\leq0.15\beta_cf_cbh_0=0.15\times1.00\times14.3\times  180000.=     386100.N$\\[9pt])",
        R"(y向截面限制条件(规范11.4.6):\ $bh_0=f_tbh_0/f_t=  263120./1.43=  184000.mm^2$,\ $\lambda\leq2$\\[9pt])",
        R"($\gamma_{RE}V=0.85\times     350000.=     297500.N\leq0.15\beta_cf_cbh_0=0.15\times1.00\times14.3\times  184000.=     394680.N$\\[9pt])",
        R"(x向:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-     123690.}{270.\times 360.}= 1.351mm^2/mm$\\[9pt])",
        R"(y向:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     350000.-     171738.}{270.\times 460.}= 1.013mm^2/mm$\\[9pt])",
    };
    EXPECT_EQ(r.sheet, [&] { std::string s; for (const auto& l : sheet) s += l + "\r\n"; return s; }());
}

// GB50010-2010 11.4.6 before the stirrups: gamma_RE V <= 0.20 beta_c fc b h0
// (0.15 where lambda <= 2). 400 x 400, C30, h0 360: b h0 = 205920/1.43 =
// 144000; 0.20 x 14.3 x 144000 = 411840 N (V up to 484517 N), 0.15 x ... =
// 308880 N (V up to 363388 N). A direction past it gets no stirrups (its
// A_sv/s no number) and both reports say the section is too small; the other
// direction is designed. V 1000 kN at lambda 3 had asked 7.79 mm2/mm, 600 kN at
// lambda 1.5 3.96, nothing said.
TEST_F(SeismicTest, SectionLimitBeforeTheStirrups) {
    struct Case { float lambda, vx; bool holds; };
    const Case cases[] = {
        {3.0f, 1000000.0f, false}, {1.5f, 600000.0f, false},
        {3.0f, 484000.0f, true},   {3.0f, 485000.0f, false},
        {2.0f, 363000.0f, true},   {2.0f, 364000.0f, false},   // lambda 2 is a short column: 0.15
        {2.01f, 400000.0f, true},                               // just past 2: 0.20
        {0.5f, 363000.0f, true},   {0.5f, 364000.0f, false},   // held to 1, still 0.15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lambda " << c.lambda << " V " << c.vx);
        reopen();
        ShearIn in;
        in.A = 160000.0f;
        in.ftbh0x = in.ftbh0y = 205920.0f;
        in.h0x = in.h0y = 360.0f;
        in.lamx = c.lambda;
        in.lamy = 3.0f;
        in.vx = c.vx;
        in.vy = 100000.0f;
        in.fn = -1000000.0f;
        const ShearOut o = shear(in);
        EXPECT_EQ(std::isnan(o.asvsx.f()), !c.holds);
        EXPECT_FALSE(std::isnan(o.asvsy.f()));
        const auto r = result();
        const char* refusal = " x向剪力超过截面限制条件(规范11.4.6), 截面尺寸不足, 不设计箍筋; 应加大截面或提高混凝土强度等级";
        EXPECT_EQ(hasLine(r.brief, refusal), !c.holds);
        EXPECT_EQ(hasLine(r.brief, " Vx=" + rec(Fw(11, 0, in.vx)) + "; 0.85Vx-Vc=" +
                                       rec(Fw(11, 0, 0.85f * in.vx - (1.05f * 205920.0f / (REAL(std::clamp(c.lambda, 1.0f, 3.0f)) + 1.0f) + 0.056f * 686400.0f))) +
                                       "; Asvx/s=截面不足"),
                  !c.holds);
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        // The column's kind is not known: past lambda 2 both reports say a
        // frame column's 0.20 was taken, at 2 and below no kind is named.
        const bool frame = c.lambda > 2.0f;
        EXPECT_EQ(hasLine(r.brief, " x向截面限制条件(规范11.4.6): λ>2, 按框架柱取0.20(框支柱应取0.15)"), frame);
        EXPECT_EQ(hasLine(sheetLines(r), R"(x向截面限制条件(规范11.4.6):\ $bh_0=f_tbh_0/f_t=  205920./1.43=  144000.mm^2$,\ $\lambda>2$,\ 按框架柱取0.20(框支柱应取0.15)\\[9pt])"),
                  frame);
        EXPECT_EQ(hasLine(sheetLines(r), R"(x向截面限制条件(规范11.4.6):\ $bh_0=f_tbh_0/f_t=  205920./1.43=  144000.mm^2$,\ $\lambda\leq2$\\[9pt])"),
                  !frame);
    }
    // A first case by its lines.
    reopen();
    ShearIn in;
    in.A = 160000.0f;
    in.ftbh0x = in.ftbh0y = 205920.0f;
    in.h0x = in.h0y = 360.0f;
    in.lamx = in.lamy = 3.0f;
    in.vx = in.vy = 1000000.0f;
    in.fn = -1000000.0f;
    ShearOut o{};
    const auto r = runBody([&] { o = shear(in); });
    EXPECT_TRUE(std::isnan(o.asvsx.f()));
    EXPECT_TRUE(std::isnan(o.asvsy.f()));
    EXPECT_TRUE(hasLine(r.brief, " x向γRE×V=0.85×    1000000.=     850000.N>0.20βc×fc×b×h0=0.20×1.00×14.3×  144000.=     411840.N"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"($\gamma_{RE}V=0.85\times    1000000.=     850000.N>0.20\beta_cf_cbh_0=0.20\times1.00\times14.3\times  144000.=     411840.N$\\[9pt])"));
    expectTypesets(r, "calvcre-section-limit");
}

// V swept up at each lambda: A_sv/s rises with V while the section holds;
// once refused, a larger V is never designed.
TEST_F(SeismicTest, SectionLimitSweep) {
    for (float lambda : {1.0f, 2.0f, 2.5f, 3.0f}) {
        double before = -1.0;
        bool refused = false;
        for (float v = 100000.0f; v <= 700000.0f; v += 5000.0f) {
            reopen();
            ShearIn in;
            in.A = 160000.0f;
            in.ftbh0x = in.ftbh0y = 205920.0f;
            in.h0x = in.h0y = 360.0f;
            in.lamx = in.lamy = lambda;
            in.vx = in.vy = v;
            const ShearOut o = shear(in, 0);
            const double q = o.asvsx.f();
            const double limit = (lambda > 2.0f ? 0.20 : 0.15) * 14.3 * 144000.0 / 0.85;
            EXPECT_EQ(std::isnan(q), v > limit + 1.0) << lambda << " " << v;
            if (std::isnan(q)) {
                refused = true;
                continue;
            }
            EXPECT_FALSE(refused) << lambda << " " << v;
            EXPECT_GE(q, before) << lambda << " " << v;
            before = q;
        }
        EXPECT_TRUE(refused) << lambda;
    }
}

TEST_F(SeismicTest, ShearSpanRatioIsHeldWithinOneToThree) {
    // Vc = 1.05 x 257400 / (λ + 1) and 1.05 x 263120 / (λ + 1), λ within 1..3;
    // past λ 2 11.4.6's factor is named (a frame column's 0.20)
    struct Case { float lambda, held; const char* line; };
    const Case cases[] = {
        {0.5f, 1.0f, " VCx=1.05Ft×h×bo/(λ+1)=   135135.0; VCy=1.05Ft×b×ho/(λ+1)=   138138.0"},
        {1.0f, 1.0f, " VCx=1.05Ft×h×bo/(λ+1)=   135135.0; VCy=1.05Ft×b×ho/(λ+1)=   138138.0"},
        {2.0f, 2.0f, " VCx=1.05Ft×h×bo/(λ+1)=    90090.0; VCy=1.05Ft×b×ho/(λ+1)=    92092.0"},
        {3.0f, 3.0f, " VCx=1.05Ft×h×bo/(λ+1)=    67567.5; VCy=1.05Ft×b×ho/(λ+1)=    69069.0"},
        {3.5f, 3.0f, " VCx=1.05Ft×h×bo/(λ+1)=    67567.5; VCy=1.05Ft×b×ho/(λ+1)=    69069.0"},
    };
    for (const Case& c : cases) {
        ShearIn in;
        in.lamx = in.lamy = c.lambda;
        in.fn = 0.0f;
        const ShearOut o = shear(in, 0);
        EXPECT_FLOAT_EQ(o.lamx, c.held) << c.lambda;
        EXPECT_FLOAT_EQ(o.lamy, c.held) << c.lambda;
        auto r = result();
        std::vector<std::string> brief{c.line};
        if (c.held > 2.0f)
            for (const char* dir : {"x", "y"})
                brief.push_back(std::string(" ") + dir + "向截面限制条件(规范11.4.6): λ>2, 按框架柱取0.20(框支柱应取0.15)");
        EXPECT_EQ(r.brief, brief) << c.lambda;
        reopen();
    }
}

TEST_F(SeismicTest, AxialForceCorrection) {
    // No axial force: the compression lines, nothing added: Vcy = 138138,
    // Asvy/s = (297500 - 138138)/124200 = 1.283107.
    ShearIn none;
    none.fn = 0.0f;
    ShearOut o = shear(none, 0);
    EXPECT_NEAR(o.asvsy, 1.283107, 1e-5);
    auto r = result();
    auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"($N<0.3f_cA$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(y向:\ $V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{ 1.00+1}\times  263120.+0.056\times       0.=     138138.N$\\[9pt])"));
    EXPECT_TRUE(r.brief.size() == 1u);   // no optional lines without KPRINT

    // Compression beyond 0.3 fc A counts as 0.3 fc A: 138138 + 0.056 x 858000.
    reopen();
    ShearIn big;
    big.fn = -2.0e6f;
    o = shear(big, 1);
    r = result();
    tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"($N\ge 0.3f_cA$,\ 取$N=0.3f_cA$\\[9pt])"));
    EXPECT_EQ(r.brief[1], " 考虑轴压力修正后 Vcnx=   138138.0; Vcny=   186186.0");

    // Tension of 1000 kN: Vc - 0.2 N = 138138 - 200000 = -61862 is below
    // zero, so nothing of the concrete counts (the line says so): Asvy/s =
    // 297500/124200 = 2.395330.
    reopen();
    ShearIn pull;
    pull.fn = 1.0e6f;
    o = shear(pull, 1);
    EXPECT_NEAR(o.asvsy, 2.395330, 1e-5);
    r = result();
    EXPECT_EQ(r.brief[1], " 考虑轴压力修正后 Vcnx=        0.0; Vcny=        0.0");
    EXPECT_TRUE(hasLine(sheetLines(r), R"(y向:\ $V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 1.00+1}\times  263120.-0.2\times 1000000.=     -61862.N<0$,\ 取$V_{cN}=0$\\[9pt])"));

    // Shear the concrete carries alone: no stirrups needed.
    reopen();
    ShearIn small;
    small.vx = 100000.0f;
    small.vy = 150000.0f;
    o = shear(small, 0);
    EXPECT_FLOAT_EQ(o.asvsx, 0.0f);
    EXPECT_FLOAT_EQ(o.asvsy, 0.0f);
}

// A negative shear under compression gave Asv/s = 0 (0.85 V -
// VcN < 0). GB50010-2010 11.4.7 takes the shear's size: the worked case
// (Asvx/s 1.350926, Asvy/s 1.012577) with either or both shears negative
// designs the same stirrups, and each negative shear says so; under tension
// too (the 11.4.8 floor case: 0.942 and 1.097).
TEST_F(SeismicTest, NegativeShearDesignsItsSize) {
    struct Case { float sx, sy; };
    const Case cases[] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << " " << c.sy);
        reopen();
        ShearIn in;
        in.vx *= c.sx;
        in.vy *= c.sy;
        const ShearOut o = shear(in);
        EXPECT_NEAR(o.asvsx, 1.350926, 1e-5);
        EXPECT_NEAR(o.asvsy, 1.012577, 1e-5);
        auto r = result();
        EXPECT_EQ(hasLine(r.brief, " x向剪力V=   -300000.N为负, 按其大小计算"), c.sx < 0.0f);
        EXPECT_EQ(hasLine(r.brief, " y向剪力V=   -350000.N为负, 按其大小计算"), c.sy < 0.0f);
        EXPECT_EQ(hasLine(sheetLines(r), R"(y向剪力$V=   -350000.N<0$,\ 按其大小$|V|=    350000.N$计算\\[9pt])"),
                  c.sy < 0.0f);
        EXPECT_TRUE(hasLine(r.brief, " Vx=    300000.; 0.85Vx-Vc=    131310.; Asvx/s= 1.35"));
        EXPECT_TRUE(hasLine(sheetLines(r),
                            R"(y向:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     350000.-     171738.}{270.\times 460.}= 1.013mm^2/mm$\\[9pt])"));
    }
    for (float sign : {1.0f, -1.0f}) {
        ShearIn in;
        in.A = 300000.0f, in.fc = 16.7f, in.lamx = 0.9f, in.lamy = 2.0f, in.ftbh0x = 433320.0f;
        in.ftbh0y = 439600.0f, in.fyv = 360.0f, in.fn = 600000.0f, in.h0x = 460.0f, in.h0y = 560.0f;
        in.vx = 250000.0f * sign, in.vy = 300000.0f * sign;
        const ShearOut o = shear(in, 0);
        EXPECT_NEAR(o.asvsx, 0.942, 1e-5) << sign;
        EXPECT_NEAR(o.asvsy, 221140.0 / 201600.0, 1e-5) << sign;
    }
}

// GB50010-2010 11.4.8: under tension the stirrups' term fyv Asv h0/s is at
// least 0.36 ft b h0 (the tension had no floor). 500 x 600, C35 (ft 1.57),
// fyv 360, N = 600 kN tension:
//   x (lambda 0.9 -> 1.0, V 250 kN, b 600, h0 460, ft b h0 = 433320):
//     Vc = 1.05 x 433320/2 = 227493, VcN = 227493 - 0.2 x 600000 = 107493,
//     (0.85 x 250000 - 107493)/(360 x 460) = 105007/165600 = 0.634, below the floor
//     0.36 x 433320/(360 x 460) = 0.942: Asv/s = 0.942 (33 % more);
//   y (lambda 2, V 300 kN, b 500, h0 560, ft b h0 = 439600), the other side:
//     Vc = 1.05 x 439600/3 = 153860, VcN = 33860, 221140/(360 x 560) = 1.097
//     above 0.36 x 439600/201600 = 0.785: the shear formula governs.
TEST_F(SeismicTest, TensionFloorOfTheStirrups) {
    ShearIn in;
    in.A = 300000.0f;
    in.fc = 16.7f;
    in.lamx = 0.9f;
    in.lamy = 2.0f;
    in.ftbh0x = 433320.0f;
    in.ftbh0y = 439600.0f;
    in.fyv = 360.0f;
    in.fn = 600000.0f;
    in.h0x = 460.0f;
    in.h0y = 560.0f;
    in.vx = 250000.0f;
    in.vy = 300000.0f;
    // Framed as a whole sheet, so that it typesets.
    ShearOut o{};
    auto r = runBody([&] { o = shear(in); });
    EXPECT_NEAR(o.asvsx, 0.942, 1e-5);
    EXPECT_NEAR(o.asvsy, 221140.0 / 201600.0, 1e-5);
    const std::vector<std::string> brief = {
        " VCx=1.05Ft×h×bo/(λ+1)=   227493.0; VCy=1.05Ft×b×ho/(λ+1)=   153860.0",
        " 考虑轴压力修正后 Vcnx=   107493.0; Vcny=    33860.0",
        " 受拉x向0.36Ft×b×h0/(Fyv×h0)=0.36×  433320./(360.× 460.)= 0.942> 0.634, 取Asv/s= 0.942",
        " 受拉y向0.36Ft×b×h0/(Fyv×h0)=0.36×  439600./(360.× 560.)= 0.785≤ 1.097, 取Asv/s= 1.097",
        " Vx=    250000.; 0.85Vx-Vc=    105007.; Asvx/s= 0.94",
        "               ; 0.85Vy-Vc=    221140.; Asvy/s= 1.10",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    for (const char* line : {
             R"(轴向拉力：$N=     600000.N$\\[9pt])",
             R"(x向:\ $V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 1.00+1}\times  433320.-0.2\times  600000.=     107493.N$\\[9pt])",
             R"(x向:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     250000.-     107493.}{360.\times 460.}= 0.634mm^2/mm$\\[9pt])",
             R"(y向:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-      33860.}{360.\times 560.}= 1.097mm^2/mm$\\[9pt])",
             R"(受拉,\ x向$f_{yv}A_{sv}h_0/s\geq0.36f_tbh_0$,\ $(\frac{A_{sv}}{s})_{min}=\frac{0.36\times  433320.}{360.\times 460.}= 0.942> 0.634$,\ 取$A_{sv}/s= 0.942mm^2/mm$\\[9pt])",
             R"(受拉,\ y向$f_{yv}A_{sv}h_0/s\geq0.36f_tbh_0$,\ $(\frac{A_{sv}}{s})_{min}=\frac{0.36\times  439600.}{360.\times 560.}= 0.785\leq 1.097$,\ 取$A_{sv}/s= 1.097mm^2/mm$\\[9pt])",
         })
        EXPECT_TRUE(hasLine(tex, line)) << line;
    expectTypesets(r, "calvcre-tension");
}

// Each verdict of the tension case redone from the sheet's own lines: a
// direction's V_cN from the numbers its line substitutes, its A_sv/s from
// the V_cN that line gives, and the floor's comparison against that A_sv/s
// (the x direction's 0.634 and its V_cN had been compared on no line).
TEST_F(SeismicTest, TensionLinesRedoFromTheSheet) {
    ShearIn in;
    in.A = 300000.0f, in.fc = 16.7f, in.lamx = 0.9f, in.lamy = 2.0f, in.ftbh0x = 433320.0f;
    in.ftbh0y = 439600.0f, in.fyv = 360.0f, in.fn = 600000.0f, in.h0x = 460.0f, in.h0y = 560.0f;
    in.vx = 250000.0f, in.vy = 300000.0f;
    for (float pull : {600000.0f, 1500000.0f}) {
        SCOPED_TRACE(pull);
        reopen();
        in.fn = pull;
        shear(in);
        const auto tex = sheetLines(result());
        for (const char* dir : {"x向", "y向"}) {
            SCOPED_TRACE(dir);
            const std::vector<double> c = numbersAfter(lineStarting(tex, std::string(dir) + R"(:\ $V_{cN})"), "-0.2N=");
            ASSERT_GE(c.size(), 7u);   // 1.05, lambda, 1, ft b h0, 0.2, N, V_cN raw
            const double raw = c[0] / (c[1] + c[2]) * c[3] - std::fabs(c[4]) * c[5];   // "-0.2" reads signed
            EXPECT_NEAR(c[6], raw, 1.0);
            const double vcn = raw > 0.0 ? raw : 0.0;
            const std::vector<double> q =
                numbersAfter(lineStarting(tex, std::string(dir) + R"(:\ $\frac{A_{sv}}{s})"), "h_0}=");
            ASSERT_GE(q.size(), 6u);   // 0.85, V, V_cN, f_yv, h0, A_sv/s
            EXPECT_NEAR(q[2], vcn, 1.0);
            EXPECT_NEAR(q[5], (q[0] * q[1] - q[2]) / (q[3] * q[4]), 0.0006);
            const std::vector<double> f =
                numbersAfter(lineStarting(tex, std::string(R"(受拉,\ )") + dir), "{min}=");
            ASSERT_GE(f.size(), 6u);   // 0.36, ft b h0, f_yv, h0, floor, A_sv/s
            EXPECT_NEAR(f[4], f[0] * f[1] / (f[2] * f[3]), 0.0006);
            EXPECT_EQ(f[5], q[5] > 0.0 ? q[5] : 0.0);
        }
    }
}

// Each direction's V_cN line gives the V_cN it prints at any shear span,
// not only at one of two places: lambda takes the places the line needs
// (1.05/(2.35 + 1) x 433320 had stood beside the 136019 N of 2.345, 203 N
// out). Compression and tension, lambda within 1..3 and at its bounds.
TEST_F(SeismicTest, ConcreteShearLineRedoesAtAnyShearSpan) {
    ShearIn in;
    in.A = 300000.0f, in.fc = 16.7f, in.ftbh0x = 433320.0f, in.ftbh0y = 439600.0f, in.fyv = 360.0f;
    in.h0x = 460.0f, in.h0y = 560.0f;
    for (const float lam : {1.0f, 1.234f, 2.345f, 2.6667f, 3.0f})
        for (const float fn : {-600000.0f, 0.0f, 300000.0f}) {
            SCOPED_TRACE(testing::Message() << "lambda " << lam << " N " << fn);
            reopen();
            in.lamx = lam;
            in.lamy = lam - 0.0011f < 1.0f ? lam : lam - 0.0011f;
            in.fn = fn;
            shear(in);
            const auto tex = sheetLines(result());
            for (const char* dir : {"x向", "y向"}) {
                std::string line = lineStarting(tex, std::string(dir) + R"(:\ $V_{cN})");
                line.erase(std::min(line.find("<0$"), line.size()));
                const std::vector<double> c = numbersAfter(line, "N=");
                ASSERT_EQ(c.size(), 7u) << line;   // 1.05, lambda, 1, ft b h0, +-k, N, V_cN raw
                EXPECT_NEAR(c[0] / (c[1] + c[2]) * c[3] + c[4] * c[5], c[6], 0.5) << line;
            }
        }
}

// ---- PVMINR1 -----------------------------------------------------------------

struct ConfineIn {
    int32_t grade = 1, kcol = 0, idg = 6, kshort = 0;
    float fc = 16.7f, fyv = 270.0f, n = 0.5f, b = 500.0f, h = 500.0f;
};
struct ConfineOut {
    int32_t idgout = -1;
    REAL suml = -1.0f, lambda = -1.0f, rho = -1.0f, s = -1.0f;
};
ConfineOut confine(const ConfineIn& in) {
    const REAL fc = in.fc, fyv = in.fyv, n = in.n, b = in.b, h = in.h;
    ConfineOut o;
    PVMINR1(in.grade, in.kcol, in.idg, o.idgout, in.kshort, fc, fyv, n, b, h, o.suml, o.lambda, o.rho, o.s);
    return o;
}

// Grade 1, n = 0.5, 500 x 500, C30 (fc below C35's is taken as 16.7):
// λv = 0.13, ρmin = 0.13 x 16.7/270 = 0.0080407 > 0.008, so ρv = 0.0080407.
// Σl = 2(448 + 448) + 2(448 + 448) = 3584, Acor = 440 x 440 = 193600;
// the 6 mm hoop offered is below grade 1's 10 mm of GB50010-2010 table
// 11.4.12-2 (6 went up only to 8 mm and was called sufficient): 10 mm,
// s = 78.5 x 3584/(193600 x 0.0080407) = 180.74, above grade 1's 100 mm:
// s = 100, ρv = 78.5 x 3584/(193600 x 100) = 0.0145322, λv = 270 x
// 0.0145322/16.7 = 0.234952; both reports say so.
TEST_F(SeismicTest, ConfinementOfARectangularColumn) {
    ConfineIn in;
    in.fc = 14.3f;
    const ConfineOut o = confine(in);
    EXPECT_EQ(o.idgout, 10);
    EXPECT_FLOAT_EQ(o.s, 100.0f);
    EXPECT_NEAR(o.rho, 0.0145322, 1e-7);
    EXPECT_NEAR(o.lambda, 0.234952, 1e-5);
    EXPECT_FLOAT_EQ(o.suml, 3584.0f);
    auto r = result();
    const std::vector<std::string> brief = {
        " 1级抗震, n=0.500的柱λv,min=0.13",
        " 1级抗震等级要求加密区的λv=0.130 相应的配箍率ρv=0.804 %",
        " Σl=       3584.mm",
        " 箍筋直径 6mm小于表11.4.12-2的最小直径(1级抗震)10mm, 取10mm",
        " 一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径): 箍筋直径10mm时s= 180.7mm>100.mm, 取s=100.mm, ρv=0.01453",
    };
    EXPECT_EQ(r.brief, brief);
    const auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"(1级抗震,\ n=0.500的柱$\lambda_{v,min}=0.13,\ \rho_{min}=\lambda_vf_c/f_{yv}=0.13\times16.7/270.=0.0080$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=  0.0080$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($\sum l=       3584.mm,\ )"));
    EXPECT_TRUE(hasLine(tex, R"(A_{cor}=(h-60)\times(b-60)=     193600.mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(箍筋直径 6mm小于表11.4.12-2的最小直径(1级抗震)10mm, 取10mm\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(箍筋直径10mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{78.5\times    3584.}{  193600.\times0.00804}= 180.7mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"(一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径):\ 箍筋直径10mm时$s= 180.7mm>100.mm$,\ 取$s=100.mm,\ \rho_v=\frac{A_s\sum l}{A_{cor}s}=\frac{ 78.5\times    3584.}{  193600.\times100.}=0.01453$\\[9pt])"));
}

// A grade that allows 6 mm (grade 4, not short), n 0.9: λv 0.17, ρmin =
// 0.17 x 16.7/270 = 0.0105148 > 0.004; 6 mm at s = 28.3 x 3584/(193600 x
// 0.0105148) = 49.82 < 80, so 8 mm at 49.82 x 50.3/28.3 = 88.56, within
// grade 4's 150 mm; ρv stands and nothing is raised for the table.
TEST_F(SeismicTest, TooCloseTakesTheNextBarUp) {
    ConfineIn in;
    in.grade = 4;
    in.fc = 14.3f;
    in.n = 0.9f;
    const ConfineOut o = confine(in);
    EXPECT_EQ(o.idgout, 8);
    EXPECT_NEAR(o.s, 50.3 * 3584.0 / (193600.0 * 0.17 * 16.7 / 270.0), 2e-3);
    EXPECT_NEAR(o.rho, 0.17 * 16.7 / 270.0, 1e-7);
    auto r = result();
    for (const std::string& l : r.brief) EXPECT_EQ(l.find("11.4.12-2的最小直径"), std::string::npos) << l;
}

// GB50010-2010 Table 11.4.12-2's least hoop by grade, in PVMINR1 and SMAXDENR
// alike: grade 1 10 mm, grade 2 8, grade 3 8 (6 where both sides are below
// 400), grade 4 6 (8 for a short column); a thicker hoop offered is kept.
// `least` is the table's, which SMAXDENR gives (12 mm bars ask no more).
TEST_F(SeismicTest, ConfinementHoopNotThinnerThanTheTable) {
    struct Case { int32_t grade, kshort, idg; float side; int32_t start, least; };
    const Case cases[] = {
        {1, 0, 8, 500, 10, 10}, {1, 0, 12, 500, 12, 10}, {2, 0, 6, 500, 8, 8}, {2, 0, 8, 500, 8, 8},
        {3, 0, 6, 500, 8, 8},   {3, 0, 6, 399, 6, 6},    {3, 0, 6, 400, 8, 8}, {4, 0, 6, 500, 6, 6},
        {4, 1, 6, 500, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " short " << c.kshort << " d " << c.idg
                                        << " side " << c.side);
        reopen();
        ConfineIn in;
        in.grade = c.grade;
        in.kshort = c.kshort;
        in.idg = c.idg;
        in.b = in.h = c.side;
        in.n = 0.3f;
        const ConfineOut o = confine(in);
        EXPECT_GE(o.idgout, c.start);
        const auto r = result();
        const bool raised = c.start > c.idg;
        EXPECT_EQ(hasLine(r.brief, " 箍筋直径" + rec(Iw(2, c.idg)) + "mm小于表11.4.12-2的最小直径(" +
                                       rec(Iw(1, c.grade)) + "级抗震)" + rec(Iw(2, c.start)) + "mm, 取" +
                                       rec(Iw(2, c.start)) + "mm"),
                  raised);
        const REAL side = c.side, rho = 2.0f;
        int32_t idg = -1;
        REAL smax = 0.0f;
        SMAXDENR(c.kshort == 1 ? 1 : 2, c.grade, 12, side, side, rho, idg, smax);
        EXPECT_EQ(idg, c.least);
    }
}

// Past Table 11.4.17 (grade 1 above n 0.9, grades 2 to 4 above 1.05; 11.4.16
// allows no more) no hoops are designed: λv, ρv and s are no number and both
// reports name 11.4.16. Grade 2 at n 1.20 had printed λv,min = 0.30 and
// designed 10 mm at 55.6; grade 1 at 0.95 12 mm at 80.1; grade 1 at 0.9009
// "n=0.901的柱λv,min=0.23". n is printed with the places that show it past
// the bound (0.9004, not "0.900超过0.90"); below it the line of λv names the
// row taken (grade 2 at 0.9009: the 1.0 row, 0.22).
TEST_F(SeismicTest, AxialRatioPastTheConfinementTable) {
    struct Case { int32_t grade; float n; bool past; const char* printed; const char* lambda = ""; };
    const Case cases[] = {
        {2, 1.20f, true, "1.200"},   {1, 0.95f, true, "0.950"},    {1, 0.90f, false, "0.900", "0.23"},
        {1, 0.905f, true, "0.905"},  {1, 0.9009f, true, "0.901"},  {1, 0.9004f, true, "0.9004"},
        {2, 0.9009f, false, "0.901", "0.22"},                     {2, 1.05f, false, "1.050", "0.24"},
        {2, 1.0509f, true, "1.051"}, {2, 1.06f, true, "1.060"},    {3, 1.05f, false, "1.050", "0.22"},
        {3, 1.0504f, true, "1.0504"}, {4, 1.05f, false, "1.050", "0.22"}, {4, 1.10f, true, "1.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " n " << c.n);
        reopen();
        ConfineIn in;
        in.grade = c.grade;
        in.idg = 8;
        in.fc = 19.1f;
        in.n = c.n;
        in.b = in.h = 600.0f;
        const ConfineOut o = confine(in);
        EXPECT_EQ(std::isnan(o.s.f()), c.past);
        EXPECT_EQ(std::isnan(o.lambda.f()), c.past);
        EXPECT_EQ(std::isnan(o.rho.f()), c.past);
        const auto r = result();
        const std::string refusal = " " + rec(Iw(1, c.grade), "级抗震, 轴压比n=", c.printed, "超过",
                                              c.grade == 1 ? "0.90" : "1.05",
                                              ", 表11.4.17无λv值, 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级");
        EXPECT_EQ(hasLine(r.brief, refusal), c.past);
        if (c.past) { EXPECT_EQ(r.brief.size(), 1u); }
        if (!c.past) {
            EXPECT_TRUE(hasLine(r.brief, " " + rec(Iw(1, c.grade), "级抗震, n=", c.printed, "的柱λv,min=", c.lambda)));
        }
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
}

// The diameter only grows to 16 mm: 1300 x 1300 frame-supporting column,
// ρv = 0.015, Σl = 2(1248 + 1248) = 4992, Acor = 1240^2 = 1537600:
// 14 mm: s = 153.9 x 4992/(1537600 x 0.015) = 33.31, so 16 mm at 43.53;
// 16 mm: s = 201.1 x 4992/23064 = 43.53 and no bigger bar.
// λv becomes 270 x 0.015/16.7 = 0.2425 (the floor governs).
TEST_F(SeismicTest, SixteenMillimetresIsTheLargestStirrup) {
    for (int32_t d : {14, 16}) {
        ConfineIn in;
        in.kcol = 20;
        in.idg = d;
        in.b = in.h = 1300.0f;
        const ConfineOut o = confine(in);
        EXPECT_EQ(o.idgout, 16) << d;
        EXPECT_NEAR(o.s, 43.5263, 1e-3) << d;
        EXPECT_NEAR(o.lambda, 0.242515, 1e-5) << d;
        reopen();
    }
}

// 250 x 250, frame-supporting (ρv = 0.015), Σl = 4 x 198 + 2 x 280.01 =
// 1352.03, Acor = 190^2 = 36100: 8 mm gives 125.59 mm, 10 mm 196.00 mm.
// The 100 mm cap takes short columns, and frame-supporting ones from 10 mm;
// grade 2's table 11.4.12-2 holds every confined zone to 100 mm (125.59 came
// back for 8 mm, the column neither short nor capped by its kind), and grade 3's
// to 150 mm (the other side: 125.59 stands). Grade 1 starts from its least
// hoop, 10 mm (8 mm had been designed): capped at 100 by its kind.
TEST_F(SeismicTest, HundredMillimetreCap) {
    struct Case { int32_t idg, kshort; float s, rho; bool line; int32_t grade = 1; int32_t idgout = 0; };
    const Case cases[] = {
        {8, 0, 100.0f, 0.0294001f, true, 1, 10},   // 78.5 x 1352.03/(36100 x 100)
        {8, 0, 100.0f, 0.0188385f, false, 2},      // 50.3 x 1352.03/(36100 x 100)
        {8, 0, 125.5901f, 0.015f, false, 3},
        {8, 1, 100.0f, 0.0294001f, true, 1, 10},
        {8, 1, 100.0f, 0.0188385f, false, 2},      // 50.3 x 1352.03/(36100 x 100)
        {10, 0, 100.0f, 0.0294001f, true},         // 78.5 x 1352.03/(36100 x 100)
    };
    for (const Case& c : cases) {
        ConfineIn in;
        in.grade = c.grade;
        in.kcol = 20;
        in.idg = c.idg;
        in.kshort = c.kshort;
        in.b = in.h = 250.0f;
        const ConfineOut o = confine(in);
        EXPECT_EQ(o.idgout, c.idgout > 0 ? c.idgout : c.idg);
        EXPECT_NEAR(o.s, c.s, 1e-3) << c.idg << " " << c.kshort;
        EXPECT_NEAR(o.rho, c.rho, 1e-6) << c.idg << " " << c.kshort;
        auto r = result();
        // The cap names the kind it holds for: a column not short capped as
        // frame-supporting had been called "短柱".
        const std::string kind = c.kshort == 1 ? "短柱" : "框支柱";
        EXPECT_EQ(hasLine(sheetLines(r), kind + R"(且箍筋间距s>100mm，则取$s=100mm$\\[9pt])"), c.line);
        EXPECT_FALSE(hasLine(sheetLines(r), (c.kshort == 1 ? "框支柱" : "短柱") + std::string(R"(且箍筋间距s>100mm，则取$s=100mm$\\[9pt])")));
        const bool capped = c.s == 100.0f && (c.kshort == 1 || o.idgout >= 10);
        for (const std::string& l : r.brief) {
            if (l.find("时s=") != std::string::npos) {
                EXPECT_EQ(l.find("已按" + kind + "取100mm") != std::string::npos, capped) << l;
            }
        }
        reopen();
    }
}

// GB50010-2010 Table 11.4.16 for a frame-supporting column: n at most 0.60
// (grade 1), 0.70 (grade 2; grades 3 and 4, which the table has no such
// column for, take it); notes 4 and 5 allow at most 0.15 more with hoops or
// a core the routine cannot see: between the two the column is designed and
// both reports say on what; past the value and 0.15 it is refused. Grade 2 at
// n 1.00 had been designed without a word. The column is named as what it is,
// with λv 0.02 above the table (11.4.17-3) shown: 500 x 500, n 0.55 grade 1
// takes the 0.6 row: 0.15 + 0.02 = 0.17, ρmin = 0.17 x 16.7/270 = 0.0105.
TEST_F(SeismicTest, FrameSupportingAxialRatio) {
    struct Case { int32_t grade; float n; const char* line; bool refused; };
    const Case cases[] = {
        {1, 0.55f, " 框支柱, 1级抗震, 轴压比n=0.550≤0.60(表11.4.16)", false},
        {1, 0.60f, " 框支柱, 1级抗震, 轴压比n=0.600≤0.60(表11.4.16)", false},
        {1, 0.6004f, " 框支柱, 1级抗震, 轴压比n=0.6004>0.60(表11.4.16), 仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用", false},
        {1, 0.75f, " 框支柱, 1级抗震, 轴压比n=0.750>0.60(表11.4.16), 仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用", false},
        {1, 0.751f, " 框支柱, 1级抗震, 轴压比n=0.751>0.60+0.15=0.75(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级", true},
        {2, 0.70f, " 框支柱, 2级抗震, 轴压比n=0.700≤0.70(表11.4.16)", false},
        {2, 0.701f, " 框支柱, 2级抗震, 轴压比n=0.701>0.70(表11.4.16), 仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用", false},
        {2, 0.85f, " 框支柱, 2级抗震, 轴压比n=0.850>0.70(表11.4.16), 仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用", false},
        {2, 0.8504f, " 框支柱, 2级抗震, 轴压比n=0.8504>0.70+0.15=0.85(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级", true},
        {2, 1.00f, " 框支柱, 2级抗震, 轴压比n=1.000>0.70+0.15=0.85(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级", true},
        {3, 0.70f, " 框支柱, 3级抗震, 轴压比n=0.700≤0.70(表11.4.16)", false},
        {4, 0.90f, " 框支柱, 4级抗震, 轴压比n=0.900>0.70+0.15=0.85(表11.4.16及其注4、注5), 不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " n " << c.n);
        reopen();
        ConfineIn in;
        in.grade = c.grade;
        in.kcol = 20;
        in.idg = 10;
        in.n = c.n;
        const ConfineOut o = confine(in);
        EXPECT_EQ(std::isnan(o.s.f()), c.refused);
        EXPECT_EQ(std::isnan(o.lambda.f()), c.refused);
        const auto r = result();
        EXPECT_TRUE(hasLine(r.brief, c.line));
        EXPECT_EQ(hasLine(r.brief, " 框支柱, " + rec(Iw(1, c.grade)) +
                                       "级抗震: 表11.4.16无此抗震等级框支柱的轴压比限值, 按二级取0.70"),
                  c.grade > 2);
        if (c.refused) {
            EXPECT_EQ(r.brief.size(), c.grade > 2 ? 2u : 1u);
        } else {
            EXPECT_TRUE(std::any_of(r.brief.begin(), r.brief.end(),
                                    [](const std::string& l) { return l.find("的框支柱λv,min=") != std::string::npos; }));
        }
        for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    }
    // The kind named and its λv raised where it is worked.
    reopen();
    ConfineIn in;
    in.kcol = 20;
    in.idg = 10;
    in.n = 0.55f;
    ConfineOut o;
    const auto r = runBody([&] { o = confine(in); });
    EXPECT_FALSE(std::isnan(o.s.f()));
    EXPECT_TRUE(hasLine(r.brief, " 1级抗震, n=0.550的框支柱λv,min=0.15+0.02=0.17"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"(框支柱,\ 1级抗震,\ 轴压比$n=0.550\leq0.60$(表11.4.16)\\[9pt])"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"(1级抗震,\ n=0.550的框支柱$\lambda_{v,min}=0.15+0.02=0.17,\ \rho_{min}=\lambda_vf_c/f_{yv}=0.17\times16.7/270.=0.0105$\\[9pt])"));
    expectTypesets(r, "pvminr1-frame-supporting");
}

// n swept up by 0.005 at each grade, frame and frame-supporting: λv never
// falls, and once a confinement is refused (past the table, or past a
// frame-supporting column's most) a larger n is never designed.
TEST_F(SeismicTest, ConfinementSweepByAxialRatio) {
    for (int32_t grade : {1, 2, 3, 4}) {
        for (int32_t kcol : {0, 20}) {
            double before = 0.0;
            bool refused = false;
            for (int k = 0; k <= 220; ++k) {
                SCOPED_TRACE(testing::Message() << "grade " << grade << " kcol " << kcol << " step " << k);
                reopen();
                ConfineIn in;
                in.grade = grade;
                in.kcol = kcol;
                in.idg = 10;
                in.n = 0.005f * k;
                const ConfineOut o = confine(in);
                if (std::isnan(o.s.f())) {
                    EXPECT_TRUE(std::isnan(o.lambda.f()));
                    refused = true;
                    continue;
                }
                EXPECT_FALSE(refused);
                const double lambda = FDALMDR(grade, REAL(in.n));
                EXPECT_GE(lambda, before);
                before = lambda;
            }
            EXPECT_TRUE(refused);
        }
    }
}

// fyv below 210: both messages, and 210 in ρmin = 0.13 x 16.7/210 = 0.010338;
// grade 1's 10 mm at s = 78.5 x 3584/(193600 x 0.010338) = 140.6, held at
// 100: ρv = 0.0145322.
TEST_F(SeismicTest, WeakStirrupSteelIsTakenAt210) {
    ConfineIn in;
    in.idg = 8;
    in.fyv = 200.0f;
    const ConfineOut o = confine(in);
    EXPECT_NEAR(o.rho, 0.0145322, 1e-6);
    auto r = result();
    EXPECT_EQ(r.brief[1], " ERROR!!! FJC<210.0 in PVMINR,软件取210");
    EXPECT_EQ(r.textWindow, " ERROR! FJC小于210 in PVMINR\r\n");
    EXPECT_TRUE(hasLine(sheetLines(r), R"(1级抗震,\ n=0.500的柱$\lambda_{v,min}=0.13,\ \rho_{min}=\lambda_vf_c/f_{yv}=0.13\times16.7/210.=0.0103$\\[9pt])"));
}

// A diameter outside 6..16 computes no spacing. The 6.5 mm bar (code 7) is
// such a diameter: the spacing the caller's variable held before (123, of
// some other column) used to come back as if it were this column's, with
// the caller's diameter (99). Now the spacing is not a number, the diameter
// is the one offered, and both reports say why.
TEST_F(SeismicTest, AnotherDiameterGivesNoSpacing) {
    const REAL fc = 16.7f, fyv = 270.0f, n = 0.5f, b = 500.0f, h = 500.0f;
    int32_t out = 99;
    REAL suml = 0.0f, lambda = 0.0f, rho = 0.0f, s = 123.0f;
    PVMINR1(1, 0, 7, out, 0, fc, fyv, n, b, h, suml, lambda, rho, s);
    EXPECT_EQ(out, 7);
    EXPECT_TRUE(std::isnan(s.f()));
    EXPECT_FLOAT_EQ(suml, 3584.0f);     // the leg length and the ratio are still worked out
    EXPECT_NEAR(rho, 0.00804074, 1e-8);
    auto r = result();
    EXPECT_EQ(r.brief.back(), " 箍筋直径  7mm 不是6、8、10、12、14、16mm，未能确定箍筋间距");
    EXPECT_TRUE(hasLine(sheetLines(r), R"(箍筋直径  7mm 不是6、8、10、12、14、16mm，未能确定箍筋间距\\[9pt])"));
}

// The clause values by number. GB50010-2010 11.4.8: 0.36 ft b h0 / (fyv h0)
// with b = 600, h0 = 460, C35 (ft 1.57): ft b h0 = 433320 N, fyv 360:
// 0.36 x 433320 / (360 x 460) = 0.942 mm2/mm. Table 11.4.12-2: 100 mm for
// grades 1 and 2, 150 mm for grades 3 and 4.
TEST(SeismicFormulas, TensionFloorAndConfinedSpacingByNumber) {
    EXPECT_NEAR(double(tensionStirrupFloor(433320.0f, 360.0f, 460.0f)), 0.942, 5e-4);
    EXPECT_NEAR(double(tensionStirrupFloor(433320.0f, 270.0f, 460.0f)), 1.256, 5e-4);
    struct Case { int32_t grade; float limit; };
    for (const Case& c : {Case{1, 100.0f}, Case{2, 100.0f}, Case{3, 150.0f}, Case{4, 150.0f}})
        EXPECT_EQ(confinedSpacingLimit(c.grade).f(), c.limit) << c.grade;
}

}  // namespace
}  // namespace woj::test
