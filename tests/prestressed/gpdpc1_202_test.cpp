// WOJ-202's ducts in the section, through the read mode of its dialog
// routine on dialog 148. 250 x 250 with two ducts of D 150 once passed every
// check (only A_c > 0 was asked: 62500 - 35343 > 0), its report and picture
// showing two ducts overlapping each other and the faces. A duct layout that
// does not fit the section with its cover is refused, naming the fields, and
// the preview draws no ducts that cannot exist.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "prestressed/gpdpc1.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Ducts202 : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::clearResourceOverrides();
        WDialogLoad(148);
        call(1);   // the built-in defaults, as a first opening shows them
        // A tie that passes every other check of the routine.
        WDialogPutReal(1017, 800.0);
        WDialogPutReal(1019, 1000.0);
        WDialogPutReal(1021, 700.0);
        fe.clearLog();
    }
    int32_t call(int32_t mode) {
        PathText path("D:\\ZORERIR\\");
        int32_t np = 11, keyid = 202, ierr = -1;
        GPDPC1(mode, np, path, keyid, ierr, IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH, AP,
               AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK);
        return ierr;
    }
    // Read mode with this section and these ducts typed in.
    int32_t read(int32_t b, int32_t h, int32_t n, int32_t D) {
        fe.clearLog();
        WDialogPutInteger(1042, b);
        WDialogPutInteger(1057, h);
        WDialogPutInteger(1119, n);
        WDialogPutInteger(1059, D);
        return call(0);
    }
    // The box that refuses the ducts, or "" when none did.
    std::string ductBox() const {
        for (const auto& m : fe.messages())
            if (m.text.find("孔道在") != std::string::npos) return m.text;
        return "";
    }
    int32_t boxCount() const { return int32_t(fe.messages().size()); }
    static const tk::DisplayList& preview() { return *tk::model().dialogCanvas(148, 1003); }

    int32_t IB = 0, IH = 0, IA = 0, IFUK = 0, IDG = 0, ICS = 0, ISS = 0, JSS = 0, JZS = 0, IT = 0, KD = 0, KSC = 0,
            KZY = 0, LENGTH = 0;
    REAL AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK;
};

// By hand, GB50010-2010 10.3.7-1: a duct wall keeps 30 mm and D/2 from the
// edges. One duct stands at the centre, two at the quarter points of b, so
// that their wall lies b/4 - D/2 from the side faces and h/2 - D/2 from the
// top and bottom.
TEST_F(Ducts202, HandChecked) {
    struct Case { int32_t b, h, n, D; const char* refusal; };   // refusal "" where the ducts fit
    const Case cases[] = {
        // 62.5 - 75 < 75: the ducts overlap each other and the faces.
        {250, 250, 2, 150,
         "孔数 = 2、孔D = 150 的孔道在 宽b×高h = 250×250 的截面内放不下：孔壁至构件边缘的净距须不小于 75 mm！"},
        {300, 300, 2, 50, ""},    // 75 - 25 = 50 >= 30, 150 - 25 >= 30
        {220, 110, 2, 50, ""},    // 55 - 25 = 30 and 55 - 25 = 30: both on the limit
        {219, 110, 2, 50,         // 54.75 - 25 = 29.75 < 30
         "孔数 = 2、孔D = 50 的孔道在 宽b×高h = 219×110 的截面内放不下：孔壁至构件边缘的净距须不小于 30 mm！"},
        {220, 109, 2, 50,         // 54.5 - 25 = 29.5 < 30
         "孔数 = 2、孔D = 50 的孔道在 宽b×高h = 220×109 的截面内放不下：孔壁至构件边缘的净距须不小于 30 mm！"},
        {300, 300, 2, 75, ""},    // 75 - 37.5 = 37.5, D/2 = 37.5
        {300, 300, 2, 77,         // 75 - 38.5 = 36.5 < 38.5
         "孔数 = 2、孔D = 77 的孔道在 宽b×高h = 300×300 的截面内放不下：孔壁至构件边缘的净距须不小于 38.5 mm！"},
        {200, 200, 1, 100, ""},   // 100 - 50 = 50 = D/2
        {200, 200, 1, 101,
         "孔数 = 1、孔D = 101 的孔道在 宽b×高h = 200×200 的截面内放不下：孔壁至构件边缘的净距须不小于 50.5 mm！"},
        {200, 200, 2, 60,         // 50 - 30 = 20 < 30
         "孔数 = 2、孔D = 60 的孔道在 宽b×高h = 200×200 的截面内放不下：孔壁至构件边缘的净距须不小于 30 mm！"},
        {110, 110, 1, 50, ""},    // 55 - 25 = 30
        {60, 60, 1, 0, ""},       // a tendon without a duct still keeps 30 mm
        {59, 60, 1, 0, "孔数 = 1、孔D = 0 的孔道在 宽b×高h = 59×60 的截面内放不下：孔壁至构件边缘的净距须不小于 30 mm！"},
    };
    for (const Case& c : cases) {
        const int32_t ierr = read(c.b, c.h, c.n, c.D);
        const std::string what = std::to_string(c.b) + "x" + std::to_string(c.h) + ", " + std::to_string(c.n) +
                                 " x D " + std::to_string(c.D);
        EXPECT_EQ(ductBox(), c.refusal) << what;
        if (*c.refusal) {
            EXPECT_GE(ierr, 1) << what;
            // Said once: not again as a concrete area of zero or less.
            EXPECT_EQ(boxCount(), 1) << what;
            EXPECT_TRUE(preview().items.empty()) << what << ": ducts that cannot exist were drawn";
        } else {
            EXPECT_EQ(ierr, 0) << what;
            EXPECT_FALSE(preview().items.empty()) << what << ": nothing drawn";
        }
    }
}

// The independent working: the ducts as circles where both pictures draw
// them, each wall measured to each of the four faces, and the two walls to
// each other against the 50 mm the clause asks between ducts.
struct Circle { double x, y, r; };
bool fitsByGeometry(int32_t b, int32_t h, int32_t n, int32_t D) {
    const double cover = std::max(30.0, D / 2.0);   // GB50010-2010 10.3.7-1
    std::vector<Circle> ducts;
    if (n == 2) ducts = {{0.25 * b, 0.5 * h, D / 2.0}, {0.75 * b, 0.5 * h, D / 2.0}};
    else ducts = {{0.5 * b, 0.5 * h, D / 2.0}};
    for (const Circle& c : ducts) {
        const double nearest = std::min({c.x - c.r, b - c.x - c.r, c.y - c.r, h - c.y - c.r});
        if (nearest < cover) return false;
    }
    if (n == 2 && std::hypot(ducts[1].x - ducts[0].x, ducts[1].y - ducts[0].y) - D < 50.0) return false;
    return true;
}

// The sizes a sweep takes: every 10 mm from 50 to 650, and every 1 mm
// within 4 mm of the smallest size the geometry fits.
std::vector<int32_t> sweptSizes(bool width, int32_t other, int32_t n, int32_t D) {
    std::vector<int32_t> out;
    int32_t boundary = -100;
    for (int32_t v = 50; v <= 650; ++v)
        if (fitsByGeometry(width ? v : other, width ? other : v, n, D)) {
            boundary = v;
            break;
        }
    for (int32_t v = 50; v <= 650; ++v)
        if (v % 10 == 0 || std::abs(v - boundary) <= 4) out.push_back(v);
    return out;
}

// The duct rule alone, every 1 mm of width and depth from 50 to 650 mm for
// each count and a range of duct sizes, against the geometry.
TEST(DuctsFit, AgreesWithTheGeometryEveryMillimetre) {
    for (int32_t n : {1, 2})
        for (int32_t D : {0, 1, 30, 50, 59, 60, 61, 75, 100, 149, 150, 151, 300})
            for (int32_t b = 50; b <= 650; ++b)
                for (int32_t h : {50, 109, 110, 111, 200, 650}) {
                    ASSERT_EQ(ductsFit(b, h, n, D), fitsByGeometry(b, h, n, D)) << b << "x" << h << ", " << n << " x D " << D;
                    ASSERT_EQ(ductsFit(h, b, n, D), fitsByGeometry(h, b, n, D)) << h << "x" << b << ", " << n << " x D " << D;
                }
}

// Across the fitting boundary, the width and the depth for each count and a
// range of duct sizes, through the dialog routine: it refuses exactly the
// layouts the geometry refuses, a larger section never turns a fitting
// layout into a refused one, and every preview it draws keeps the ducts
// inside the section with their cover (drawn at the preview's scale).
TEST_F(Ducts202, SweepAcrossTheFittingBoundary) {
    struct Sweep { bool width; int32_t other; };   // the width swept (depth fixed), or the depth
    const Sweep sweeps[] = {{true, 700}, {false, 700}};
    for (const Sweep& s : sweeps)
        for (int32_t n : {1, 2})
            for (int32_t D : {0, 30, 50, 60, 75, 100, 150}) {
                bool fitted = false;
                int32_t flips = 0;
                for (int32_t v : sweptSizes(s.width, s.other, n, D)) {
                    const int32_t b = s.width ? v : s.other, h = s.width ? s.other : v;
                    read(b, h, n, D);
                    const bool fits = ductBox().empty();
                    const std::string what = std::to_string(b) + "x" + std::to_string(h) + ", " + std::to_string(n) +
                                             " x D " + std::to_string(D);
                    ASSERT_EQ(fits, fitsByGeometry(b, h, n, D)) << what;
                    if (fits != fitted) ++flips;
                    EXPECT_FALSE(fitted && !fits) << what << ": refused where a smaller section fitted";
                    fitted = fits;
                    if (!fits) {
                        EXPECT_TRUE(preview().items.empty()) << what;
                        continue;
                    }
                    // The drawn section (the outline rectangle) and the drawn ducts.
                    const tk::DrawItem* outline = nullptr;
                    std::vector<const tk::DrawItem*> circles;
                    for (const tk::DrawItem& it : preview().items) {
                        if (it.kind == tk::DrawKind::Rectangle && !outline) outline = &it;
                        if (it.kind == tk::DrawKind::Circle) circles.push_back(&it);
                    }
                    ASSERT_NE(outline, nullptr) << what;
                    ASSERT_EQ(circles.size(), std::size_t(n)) << what;
                    const double x0 = std::min(outline->x[0], outline->x[1]), x1 = std::max(outline->x[0], outline->x[1]);
                    const double y0 = std::min(outline->y[0], outline->y[1]), y1 = std::max(outline->y[0], outline->y[1]);
                    const double scale = (x1 - x0) / b;
                    const double cover = std::max(30.0, D / 2.0) * scale;
                    for (const tk::DrawItem* c : circles) {
                        const double gap = std::min({c->x[0] - c->radius - x0, x1 - c->x[0] - c->radius,
                                                     c->y[0] - c->radius - y0, y1 - c->y[0] - c->radius});
                        EXPECT_GE(gap, cover - 0.01) << what << ": a drawn duct within its cover of a face";
                    }
                }
                // The sweep crosses the boundary (one flip) or never meets it.
                EXPECT_LE(flips, 1) << (s.width ? "width" : "depth") << ", " << n << " x D " << D;
            }
}

}  // namespace
}  // namespace woj::test
