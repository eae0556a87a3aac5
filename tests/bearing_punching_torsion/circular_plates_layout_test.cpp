// Circular anchor plates in their distribution area: the calculation's sheet
// picture and the dialog's preview show the same layout.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "bearing_punching_torsion/zun711.h"
#include "preview/preview.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// A circle and a rectangle, in the units of the picture they were read from.
struct PlateDisc {
    double x, y, r;
};
struct AreaBox {
    double x1, y1, x2, y2;
};
// What a picture shows of the end face: the plates, the distribution area
// and the ducts, in drawing order.
struct EndFace {
    std::vector<PlateDisc> plates;
    AreaBox area{0, 0, 0, 0};
    bool hasArea = false;
    std::vector<PlateDisc> ducts;
};

class CircularPlatesLayout : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/990.dlg",
                             "DIALOG 990 \"test\" 400 300\n"
                             "IMAGE 1003 \"\" 5 5 190 150\n"
                             "EDIT 1025 \"x\" 200 30 100 12\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(990);
        IGrSelect(3, 1003);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        ReportUnitsTest::TearDown();
    }

    // The sheet's end-face picture as the calculation writes it: circles up
    // to the first line are plates, the four lines after them the area, the
    // circles after those the ducts.
    EndFace sheetFace() {
        static const std::regex circle(R"(\\put\(\s*(-?\d+),\s*(-?\d+)\)\{\\circle\{\s*(\d+)\}\})");
        static const std::regex line(R"(\\put\(\s*(-?\d+),\s*(-?\d+)\)\{\\line\((-?\d),\s*(-?\d)\)\{\s*(-?\d+)\}\})");
        EndFace f;
        bool inPicture = false, done = false;
        int edges = 0;
        for (const std::string& rec : lines(9)) {
            if (done) break;
            if (rec.rfind(R"(\begin{picture})", 0) == 0) inPicture = true;
            if (!inPicture) continue;
            if (rec == R"(\end{picture})") {
                done = !f.plates.empty() || f.hasArea;
                inPicture = false;
                continue;
            }
            std::smatch m;
            if (std::regex_match(rec, m, circle)) {
                const PlateDisc d{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]) / 2.0};
                (edges == 0 ? f.plates : f.ducts).push_back(d);
            } else if (std::regex_match(rec, m, line) && edges < 2) {
                const double x = std::stod(m[1]), y = std::stod(m[2]), len = std::stod(m[5]);
                if (edges == 0) {
                    f.area = {x, y, x + len, y};
                } else {
                    f.area.y2 = y + len;
                    f.hasArea = true;
                }
                ++edges;
            }
        }
        return f;
    }

    // The preview: circles before the rectangle are plates, after it ducts.
    static EndFace previewFace() {
        EndFace f;
        const tk::DisplayList* list = tk::model().dialogCanvas(990);
        if (!list) return f;
        for (const tk::DrawItem& it : list->items) {
            if (it.kind == tk::DrawKind::Circle) {
                (f.hasArea ? f.ducts : f.plates).push_back({it.x[0], it.y[0], it.radius});
            } else if (it.kind == tk::DrawKind::Rectangle && !f.hasArea) {
                f.area = {std::min(it.x[0], it.x[1]), std::min(it.y[0], it.y[1]), std::max(it.x[0], it.x[1]),
                          std::max(it.y[0], it.y[1])};
                f.hasArea = true;
            }
        }
        return f;
    }
};

// Each picture checked on its own against the layout worked by hand, so
// that both show the same one. A plate's place is its centre's offset from
// the area's centre as a fraction of the area's width and height. The
// sheet's whole units leave it up to 1.5 units off (centre and half-width
// each truncated), the preview a twentieth of a unit.
//   one plate, D 200 in 400 x 400: on the centre;
//   stacked, D 150 in 400 x 800: halves 400 x 400, centres 200 mm below and
//     above the area's, 200/800 = 0.25 of h2 (the preview had drawn them
//     0.4 D = 60 mm left and right of it, overlapping);
//   side by side, D 200 in 800 x 800: the square halved across b, 200 mm
//     either side, 0.25 of b (the preview: 80 mm, overlapping);
//   corners, D 200 in 340 x 380: half of h2 (190) is narrower than D, so
//     (340 - 200)/2 = 70 and (380 - 200)/2 = 90 mm off, 0.2059 and 0.2368;
//   stacked and scaled, D 300 in 600 x 1600 (sheet s = 100/1900, preview
//     s = 1000/1800): 400 mm below and above;
//   side by side and scaled, D 500 in 1200 x 1200: 300 mm either side;
//   wide, D 200 in 800 x 400: side by side, 200 mm either side. The dialog
//     refuses an area lower than wide, but its preview draws one while the
//     sizes are typed.
TEST_F(CircularPlatesLayout, SheetAndPreviewPutThePlatesAlike) {
    struct Case {
        const char* name;
        int32_t D, b, h2, n;
        double fx, fy;   // the second plate's place; the first's is minus it
    };
    const Case cases[] = {
        {"one plate", 200, 400, 400, 1, 0.0, 0.0},
        {"stacked", 150, 400, 800, 2, 0.0, 0.25},
        {"side by side", 200, 800, 800, 2, 0.25, 0.0},
        {"corners", 200, 340, 380, 2, 70.0 / 340.0, 90.0 / 380.0},
        {"stacked and scaled", 300, 600, 1600, 2, 0.0, 0.25},
        {"side by side and scaled", 500, 1200, 1200, 2, 0.25, 0.0},
        {"wide", 200, 800, 400, 2, 0.25, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        // Ducts of 60 and a mesh 50 mm inside the area, as a user enters them.
        const int32_t KEYID = 302, IDG = 8, JD = 60, ICS = 40, JSS = 300, L1 = c.b - 50, N1 = 4, L2 = c.h2 - 50,
                      N2 = 4, JS = 60;
        const REAL FL = 1000.0f;
        ZUN711P(KEYID, c.D, c.b, c.h2, IDG, c.n, JD, ICS, JSS, L1, N1, L2, N2, JS, FL);
        FIGLOC(KEYID, c.D, c.b, c.h2, c.n, JD, L1, N1, L2, N2);
        const EndFace pictures[] = {sheetFace(), previewFace()};
        const char* const names[] = {"sheet", "preview"};
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(names[p]);
            const EndFace& f = pictures[p];
            ASSERT_TRUE(f.hasArea);
            ASSERT_EQ(f.plates.size(), size_t(c.n));
            ASSERT_EQ(f.ducts.size(), size_t(c.n));
            const double unit = p == 0 ? 1.0 : 0.05;     // what the picture rounds to
            const double slack = p == 0 ? 1.5 : 0.05;
            const double w = f.area.x2 - f.area.x1, h = f.area.y2 - f.area.y1;
            const double mx = (f.area.x1 + f.area.x2) / 2, my = (f.area.y1 + f.area.y2) / 2;
            ASSERT_GT(w, 0.0);
            ASSERT_GT(h, 0.0);
            for (int i = 0; i < c.n; ++i) {
                SCOPED_TRACE(i == 0 ? "first plate" : "second plate");
                const PlateDisc& q = f.plates[i];
                const double sign = c.n == 2 && i == 0 ? -1.0 : 1.0;
                EXPECT_NEAR((q.x - mx) / w, sign * c.fx, slack / w);
                EXPECT_NEAR((q.y - my) / h, sign * c.fy, slack / h);
                // Inside the distribution area, its duct at its centre.
                EXPECT_GE(q.x - q.r, f.area.x1 - unit);
                EXPECT_LE(q.x + q.r, f.area.x2 + unit);
                EXPECT_GE(q.y - q.r, f.area.y1 - unit);
                EXPECT_LE(q.y + q.r, f.area.y2 + unit);
                EXPECT_NEAR(f.ducts[i].x, q.x, 1e-3);
                EXPECT_NEAR(f.ducts[i].y, q.y, 1e-3);
                EXPECT_LT(f.ducts[i].r, q.r);
            }
            if (c.n == 2) {
                const PlateDisc &a = f.plates[0], &b = f.plates[1];
                EXPECT_GE(std::hypot(b.x - a.x, b.y - a.y), a.r + b.r - unit) << "the plates overlap";
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
