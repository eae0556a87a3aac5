// Screenshots of the embedded-part previews on the Qt canvas, kept in
// <build>/qt-shots to be looked at: geometry in colour 160, forces,
// dimensions and labels in colour 32, where the user units put them.
#include <QImage>
#include <algorithm>
#include <functional>

#include "members/embed.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// A canvas as wide as the previews' 1200 x 1000 units.
const char* const kDialog = R"DLG(DIALOG 900 "ZUN-1002预埋件" 250 210
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    240  200
)DLG";

class EmbedShots : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        dlg = showDialog(kDialog);
        ASSERT_NE(dlg, nullptr);
        canvas = dlg->canvas(1003);
        ASSERT_NE(canvas, nullptr);
        IGrSelect(3, 1003);
    }
    QImage shot(const std::string& name) {
        fe->sync();
        QImage image = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(image.save(QString::fromStdString(shotPath(name))));
        return image;
    }
    // Ink of a colour near the user-unit point (x, y) of the 1200 x 1000 area.
    bool inkNear(const QImage& image, double x, double y, QRgb colour, int tol = 60) const {
        // The canvas puts the units' box, one scale for both axes, centred
        // in its area.
        QRectF area = QRectF(canvas->rect()).adjusted(2, 2, -2, -2);
        double s = std::min(area.width() / 1200.0, area.height() / 1000.0);
        double ox = area.left() + (area.width() - 1200 * s) / 2, oy = area.top() + (area.height() - 1000 * s) / 2;
        QPoint p(int(ox + x * s), int(oy + (1000 - y) * s));
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                QRgb c = image.pixel(std::clamp(p.x() + dx, 0, image.width() - 1),
                                     std::clamp(p.y() + dy, 0, image.height() - 1));
                if (std::abs(qRed(c) - qRed(colour)) <= tol && std::abs(qGreen(c) - qGreen(colour)) <= tol &&
                    std::abs(qBlue(c) - qBlue(colour)) <= tol)
                    return true;
            }
        return false;
    }
    qt::DialogWidget* dlg = nullptr;
    qt::Canvas* canvas = nullptr;
};

// Four rows of three straight bars under V, N and M.
TEST_F(EmbedShots, StraightBars) {
    FIGEMBED(4, 3, 10.0f, 20.0f, 30.0f);
    QImage image = shot("preview-FIGEMBED.png");
    EXPECT_GT(pixelsNear(image, rgbOf(160), 40), 300);
    EXPECT_GT(pixelsNear(image, rgbOf(32), 60), 50);
    EXPECT_TRUE(inkNear(image, 210, 500, rgbOf(160)));     // the plate in the side view
    EXPECT_TRUE(inkNear(image, 780, 412, rgbOf(160)));     // a bar end in the face view
    EXPECT_TRUE(inkNear(image, 190, 570, rgbOf(32)));      // the shear arrow
    EXPECT_FALSE(inkNear(image, 1000, 500, rgbOf(160)));   // beyond the plate of three bars a row
}

// Two rows of four straight bars and three bent-up bars under V.
TEST_F(EmbedShots, BentBars) {
    FIGEMBEB(2, 4, 3, 0.0f, 20.0f, 0.0f);
    QImage image = shot("preview-FIGEMBEB.png");
    EXPECT_GT(pixelsNear(image, rgbOf(160), 40), 300);
    EXPECT_GT(pixelsNear(image, rgbOf(32), 60), 50);
    EXPECT_TRUE(inkNear(image, 400, 610, rgbOf(160)));     // the plate in elevation
    EXPECT_TRUE(inkNear(image, 700, 280, rgbOf(160)));     // the middle bent-up bar in plan
    EXPECT_TRUE(inkNear(image, 450, 550, rgbOf(32)));      // the shear arrow
    EXPECT_FALSE(inkNear(image, 1050, 300, rgbOf(160)));
}

}  // namespace
}  // namespace woj::test
