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

QRgb rgbOf(int32_t colour) {
    uint32_t c = tk::paletteRgb(colour);
    return qRgb(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>(c & 0xFF));
}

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
    QRectF area = QRectF(canvas->rect()).adjusted(2, 2, -2, -2);
    double s = std::min(area.width(), area.height()) / 1000.0;
    double ox = area.left() + (area.width() - 1000 * s) / 2, oy = area.top() + (area.height() - 1000 * s) / 2;
    auto at = [&](double x, double y) { return QPoint(int(ox + x * s), int(oy + (1000 - y) * s)); };
    auto inkNear = [&](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                QRgb c = image.pixel(std::clamp(p.x() + dx, 0, image.width() - 1),
                                     std::clamp(p.y() + dy, 0, image.height() - 1));
                if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200) return true;
            }
        return false;
    };
    EXPECT_TRUE(inkNear(at(500 - 318, 500)));
    EXPECT_TRUE(inkNear(at(500 + 318, 500)));
    EXPECT_TRUE(inkNear(at(500 - 212, 500)));
    EXPECT_TRUE(inkNear(at(500, 500 + 212)));
    EXPECT_FALSE(inkNear(at(500 - 265, 500)));
    EXPECT_FALSE(inkNear(at(500, 500)));
}

}  // namespace
}  // namespace woj::test
