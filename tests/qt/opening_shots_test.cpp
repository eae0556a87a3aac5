// Screenshots of the previews of the beams with a web opening, painted by
// the Qt canvas from their display lists (user units 0..2000 by 0..1000).
#include <QImage>
#include <functional>
#include <string>

#include "members/opening.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// A canvas as wide again as high, the shape of the previews' units.
const char* const kOpeningDialog = R"DLG(DIALOG 900 "ZUN-1202预览" 330 180
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    320  160
PUSHBUTTON     2     "关闭"             288  164  36   14
)DLG";

class OpeningShots : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        dlg = showDialog(kOpeningDialog);
        ASSERT_NE(dlg, nullptr);
        canvas = dlg->canvas(1003);
        ASSERT_NE(canvas, nullptr);
        IGrSelect(3, 1003);
    }
    // Draws, saves the screenshot and reads it back from the file.
    QImage shoot(const std::function<void()>& draw, const std::string& name) {
        draw();
        fe->sync();
        QImage image = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::string file = shotPath(name);
        EXPECT_TRUE(image.save(QString::fromStdString(file)));
        QImage saved(QString::fromStdString(file));
        return saved.convertToFormat(QImage::Format_RGB32);
    }
    qt::DialogWidget* dlg = nullptr;
    qt::Canvas* canvas = nullptr;
};

// Outline (160), dimensions (223) and reinforcement (32) each show.
TEST_F(OpeningShots, RectangularOpening) {
    QImage shot = shoot([] { FIGBHOLE(250, 600, 150, 600, 40); }, "preview-FIGBHOLE.png");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(pixelsNear(shot, rgbOf(160), 40), 200);
    EXPECT_GT(pixelsNear(shot, rgbOf(223), 40), 100);
    EXPECT_GT(pixelsNear(shot, rgbOf(32), 40), 200);
}

TEST_F(OpeningShots, CircularOpening) {
    QImage shot = shoot([] { FIGBHOLC(300, 500, 150, 100, 600, 50); }, "preview-FIGBHOLC.png");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(pixelsNear(shot, rgbOf(160), 40), 200);
    EXPECT_GT(pixelsNear(shot, rgbOf(223), 40), 100);
    EXPECT_GT(pixelsNear(shot, rgbOf(32), 40), 200);
}

}  // namespace
}  // namespace woj::test
