// Volumetric stirrup ratio by section kind: Σl and the core area of each
// kind, the ratio, the record of an unknown kind and the degenerate inputs.
#include "columns/stirratio.h"

#include <cmath>

#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class StirratioTest : public LibraryTest {};

// Hand values: the core is (b − 60) × (h − 60); the circle's Σl is
// 3.14159 (b − 60) plus 2, 2.828 or 4.828 times (b − 60) for the ties;
// FNDCL(400, 600) = 2 (348 + 548) + (2 × 348 + 548) = 1792 + 1244 = 3036.
TEST_F(StirratioTest, LengthAndCoreByKind) {
    struct Case { int32_t kind, b, h; float cl, acor; };
    const Case cases[] = {
        {3, 200, 200, 439.8226f, 15393.79f},                 // circle alone: 3.14159 × 140
        {3, 201, 201, 724.9642f, 15614.49f},                 // 442.9642 + 2 × 141
        {3, 400, 400, 1748.1406f, 90791.95f},                // 1068.1406 + 2 × 340; 3.14159 × 340²/4
        {3, 401, 401, 2035.6302f, 91326.81f},                // 1071.2822 + 2.828 × 341
        {3, 600, 600, 3223.5786f, 229022.0f},                // 1696.4586 + 2.828 × 540
        {3, 601, 601, 4311.5483f, 229870.9f},                // 1699.6002 + 4.828 × 541
        {1, 600, 400, 3036.0f, 183600.0f},                   // FNDCL(400, 600), not (600, 400)
        {1, 400, 600, 3036.0f, 183600.0f},
        {15, 400, 600, 1760.0f, 183600.0f},                  // 2 (340 + 540)
        {15, 600, 400, 1760.0f, 183600.0f},
    };
    const int32_t js = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.b << "x" << c.h);
        REAL cl = -1.0f, acor = -1.0f;
        RCALCLA0(c.kind, js, c.b, c.h, cl, acor);
        EXPECT_NEAR(cl, c.cl, 2e-4);
        EXPECT_NEAR(acor, c.acor, c.acor * 1e-6);
    }
    EXPECT_TRUE(result().brief.empty());   // the known kinds write nothing
}

TEST_F(StirratioTest, RatioInPerCent) {
    struct Case { int32_t kind, b, h; float as1, s, rhov; };
    const Case cases[] = {
        // 100 × 78.5 × 3036 / (183600 × 100) = 1.298072
        {1, 600, 400, 78.5f, 100.0f, 1.298072f},
        // 100 × 50.3 × 1748.1406 / (90791.95 × 150) = 8793147 / 13618792 = 0.645663
        {3, 400, 400, 50.3f, 150.0f, 0.645663f},
        // 100 × 113.1 × 1760 / (183600 × 80) = 1.355229
        {15, 400, 600, 113.1f, 80.0f, 1.355229f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        REAL rhov = -1.0f;
        const int32_t js = 300;
        RCALPSV(c.kind, js, c.as1, c.s, c.b, c.h, rhov);
        EXPECT_NEAR(rhov, c.rhov, 2e-6);
    }
}

// A kind whose hoops the routine does not know is refused, on both reports
// and in field 1025, and no ratio (it had said the software cannot, and
// handed back the outer hoop's ratio, 0.752505 here); its neighbours work.
TEST_F(StirratioTest, UnknownKindIsRefused) {
    const int32_t js = 0, b = 400, h = 600;
    const REAL as1 = 78.5f, s = 100.0f;
    for (int32_t kind : {0, 2, 14, 16}) {
        SCOPED_TRACE(kind);
        reopen();
        REAL rhov = 0.0f;
        auto r = runBody([&] { RCALPSV(kind, js, as1, s, b, h, rhov); });
        EXPECT_TRUE(std::isnan(static_cast<float>(rhov)));
        const std::string line = "截面类型KIND=" + std::to_string(kind) +
                                 "超出适用范围(应为1(矩形)、3(圆形)或15(矩形仅外箍)), RCALPSV未计算";
        EXPECT_EQ(r.brief, std::vector<std::string>{" " + line});
        EXPECT_EQ(r.field1025, line);
        const auto ls = sheetLines(r);
        EXPECT_EQ(ls[ls.size() - 2], "截面类型KIND$=" + std::to_string(kind) +
                                         R"($超出适用范围(应为$1$(矩形)、$3$(圆形)或$15$(矩形仅外箍)),\ RCALPSV未计算\\[9pt])");
    }
    for (int32_t kind : {1, 3, 15}) {
        REAL rhov = 0.0f;
        RCALPSV(kind, js, as1, s, b, h, rhov);
        EXPECT_TRUE(std::isfinite(static_cast<float>(rhov))) << kind;
    }
}

// A spacing of nil, or a side that leaves no core, had given an infinite
// ratio (printed "Inf" by a caller): refused, named on both reports and in
// field 1025, and no ratio. The circle's H is not read.
TEST_F(StirratioTest, NoSpacingOrNoCoreIsRefused) {
    struct Case {
        int32_t kind, b, h;
        float s;
        const char* named;
    };
    const Case cases[] = {
        {1, 400, 600, 0.0f, "箍筋间距S=0超出适用范围(应大于0), RCALPSV未计算"},
        {1, 60, 600, 100.0f, "截面宽度B=60超出适用范围(应大于60, 核心为截面每边减30), RCALPSV未计算"},
        {15, 400, 60, 100.0f, "截面高度H=60超出适用范围(应大于60, 核心为截面每边减30), RCALPSV未计算"},
        {3, 60, 600, 100.0f, "直径B=60超出适用范围(应大于60, 核心为截面每边减30), RCALPSV未计算"},
        {3, 400, 0, 100.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.b << "x" << c.h << " s=" << c.s);
        reopen();
        WDialogSelect(991);
        REAL rhov = 0.0f;
        const int32_t js = 0;
        const REAL as1 = 78.5f, s = c.s;
        const auto r = runBody([&] { RCALPSV(c.kind, js, as1, s, c.b, c.h, rhov); });
        expectArgumentCase(c.named, r, "RCALPSV");
        if (c.named) {
            EXPECT_TRUE(std::isnan(rhov.f()));
            EXPECT_EQ(r.field1025, c.named);
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            if (c.kind == 1 && c.b == 60) expectTypesets(r, "rcalpsv-refused");
        } else {
            EXPECT_TRUE(std::isfinite(rhov.f()) && rhov > 0.0f) << rhov;
        }
    }
}

}  // namespace
}  // namespace woj::test
