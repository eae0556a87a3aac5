// The ring drawing on the Qt canvas: both circles where the user units put
// them, in their colours, and a screenshot to look at.
#include <QImage>
#include <algorithm>
#include <cmath>

#include "columns/ring.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kRingDialog = R"DLG(DIALOG 900 "ZUN-216环形截面" 200 190
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    160  160
PUSHBUTTON     2     "关闭"             160  170  36   16
)DLG";

class RingShotsTest : public QtFrontTest {};

TEST_F(RingShotsTest, RingIsDrawnWithBothSizes) {
    qt::DialogWidget* dlg = showDialog(kRingDialog);
    ASSERT_NE(dlg, nullptr);
    qt::Canvas* canvas = dlg->canvas(1003);
    ASSERT_NE(canvas, nullptr);
    IGrSelect(3, 1003);
    DBCIRCLE(400, 600);   // radii 212 and 318 user units
    fe->sync();
    QImage image = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::string file = shotPath("ring-DBCIRCLE.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));

    EXPECT_GT(pixelsNear(image, rgbOf(192), 40), 150);   // the circles
    EXPECT_GT(pixelsNear(image, rgbOf(160), 60), 10);    // the sizes

    // Ink on both circles left and right of the centre, none between them
    // nor at the centre.
    auto inkNear = [&](double x, double y) { return inkNearUserPoint(image, *canvas, x, y); };
    EXPECT_TRUE(inkNear(500 - 318, 500));
    EXPECT_TRUE(inkNear(500 + 318, 500));
    EXPECT_TRUE(inkNear(500 - 212, 500));
    EXPECT_TRUE(inkNear(500, 500 + 212));
    EXPECT_FALSE(inkNear(500 - 265, 500));
    EXPECT_FALSE(inkNear(500, 500));
}

}  // namespace
}  // namespace woj::test
