// The circular-plate local-bearing dialog with two plates in its preview, as
// a person sees it: each plate on its own half of the distribution area, one
// above the other in a high area and side by side in a square one, or in
// opposite corners where a half is narrower than a plate; and plates typed
// with key events that 计算 would refuse, never drawn.
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "preview/preview.h"
#include "qtfront/canvas.h"
#include "qtfront/mainwindow.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Plates302Shots : public QtFrontTest {};

TEST_F(Plates302Shots, TwoPlatesEachOnItsHalf) {
    struct Case {
        const char* shot;
        int32_t D, b, h2;
        double x1, y1, x2, y2;   // plate centres, user units at s = 1
        double cx, cy;           // on a plate's rim as they had stood, clear now
        double s;                // the scale: an area 800 mm high or wide is
                                 // drawn 740 units, leaving its labels room
    };
    // D 150 in 400 x 800: centres 200 mm below and above the area's centre;
    // D 200 in 800 x 800: 200 mm left and right of it; D 200 in 340 x 380:
    // (340 - 200)/2 = 70 and (380 - 200)/2 = 90 mm off it both ways. The
    // plates had stood 0.4 D left and right of the centre, overlapping: a
    // point on such a rim, well away from every line drawn now, is clear.
    const Case cases[] = {
        {"dialog-302-two-plates-stacked.png", 150, 400, 800, 500, 300, 500, 700, 440 - 75, 500, 0.925},
        {"dialog-302-two-plates-side-by-side.png", 200, 800, 800, 300, 500, 700, 500, 580 - 100, 500, 0.925},
        {"dialog-302-two-plates-corners.png", 200, 340, 380, 430, 410, 570, 590, 420, 500 + 100, 1.0},
    };
    qt::DialogWidget* d = openDialog(146);
    ASSERT_NE(d, nullptr);
    qt::Canvas* canvas = d->canvas(1003);
    ASSERT_NE(canvas, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const double r = c.s * c.D / 2.0;
        IGrSelect(3, 1003);
        // Without the mesh first, so that the ink looked for is the plates'.
        FIGLOC(302, c.D, c.b, c.h2, 2, 60, 0, 0, 0, 0);
        fe->sync();
        QImage bare = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A point given at s = 1, where the scale puts it.
        auto at = [&](double v) { return 500.0 + (v - 500.0) * c.s; };
        auto ink = [&](double x, double y) { return inkNearUserPoint(bare, *canvas, at(x), at(y)); };
        auto inkOff = [&](double x, double y, double dx, double dy) {
            return inkNearUserPoint(bare, *canvas, at(x) + dx, at(y) + dy);
        };
        for (auto [x, y] : {std::pair{c.x1, c.y1}, std::pair{c.x2, c.y2}}) {
            EXPECT_TRUE(inkOff(x, y, -r, 0)) << x << ", " << y;
            EXPECT_TRUE(inkOff(x, y, r, 0)) << x << ", " << y;
            EXPECT_TRUE(inkOff(x, y, 0, -r)) << x << ", " << y;
            EXPECT_TRUE(inkOff(x, y, 0, r)) << x << ", " << y;
            EXPECT_TRUE(inkOff(x, y, 0, 30 * c.s)) << "duct at " << x << ", " << y;
        }
        EXPECT_FALSE(ink(c.cx, c.cy));

        // And as the dialog shows it, with a mesh 50 mm inside the area.
        const int32_t L1 = c.b - 50, L2 = c.h2 - 50;
        for (auto [field, value] : {std::pair{1090, c.D}, {1120, c.b}, {1121, c.h2}, {1059, 2}, {1060, 60},
                                    {1089, L1}, {1086, L2}, {1042, 5}, {1057, 5}})
            WDialogPutInteger(field, value);
        FIGLOC(302, c.D, c.b, c.h2, 2, 60, L1, 5, L2, 5);
        fe->sync();
        EXPECT_TRUE(d->grab().save(QString::fromStdString(shotPath(c.shot))));
    }
}

// As a person types them into dialog 146: two plates (预应力筋孔个数 2) of
// the default 200, then of 190, in the 200 x 300 area do not fit. Each state
// is left with Tab or computed with 计算 and looked at on the screen (saved
// as dialog-302-typed-*.png): the preview stays empty while the plates do
// not fit and after 计算 refuses them, where 22 items had stood, the plates
// overlapping; a base of 400 takes them, one on each half, and both plates
// and their ducts are drawn.
TEST_F(Plates302Shots, PlatesTheComputeRefusesAreNeverDrawn) {
    struct Look {
        std::string name;
        int circles = 0;
        int ink = 0;   // the plates' colour on the screen
        QString status;
    };
    BoxAnswerer answer;
    std::vector<Look> seen;
    auto dialog = [this] { return fe->dialogWidget(146); };
    auto look = [&](const char* name) {
        Look l{name, 0, 0, {}};
        qt::DialogWidget* d = dialog();
        if (!d) return seen.push_back(l);
        if (const tk::DisplayList* list = tk::model().dialogCanvas(146, 1003))
            for (const tk::DrawItem& it : list->items) l.circles += it.kind == tk::DrawKind::Circle;
        l.ink = pixelsNear(d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32), rgbOf(160), 40);
        l.status = qobject_cast<QLineEdit*>(d->widgetOf(1025))->text().trimmed();
        d->grab().save(QString::fromStdString(shotPath(std::string("dialog-302-typed-") + name + ".png")));
        seen.push_back(l);
    };
    const std::vector<std::function<void()>> steps = {
        [&] { fe->mainWindow()->action(40009)->trigger(); },
        [&] { type(146, 1059, "2"); },
        [&] { look("two-of-200"); type(146, 1090, "190"); },
        [&] { look("two-of-190"); click(146, 6); },
        [&] { look("two-of-190-computed"); type(146, 1121, "400"); },
        [&] { look("two-of-190-in-400"); click(146, 6); },
        [&] { look("two-of-190-in-400-computed"); },
    };
    ASSERT_TRUE(runProgram(steps, "302 plates typed"));
    ASSERT_EQ(seen.size(), 5u);
    for (int k : {0, 1, 2}) {
        SCOPED_TRACE(seen[k].name);
        EXPECT_EQ(seen[k].circles, 0);
        EXPECT_EQ(seen[k].ink, 0) << "plates on the screen";
    }
    for (int k : {3, 4}) {
        SCOPED_TRACE(seen[k].name);
        EXPECT_EQ(seen[k].circles, 4) << "two plates and their ducts";
        EXPECT_GT(seen[k].ink, 0);
    }
    EXPECT_EQ(seen[2].status, QString::fromUtf8("输入数据有误，或超出软件能力！"));
    EXPECT_EQ(seen[4].status, QString::fromUtf8("[F]=893.满足;Fu=1106.满足"));
    bool refused = false;
    for (const BoxAnswerer::Box& b : answer.boxes)
        refused |= b.text == QString::fromUtf8("预应力筋孔个数 = 2、圆形局压面积的直径 = 190 的两块圆形垫板在 底宽h×底高h2 = 200×300 的面积内放不下 ！");
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace woj::test
