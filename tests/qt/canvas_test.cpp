// The preview canvas: the display list painted in user units, kept across
// exposure, resizing and hide/show, saved as PNG files that are checked to
// hold the drawing; one screenshot per preview family.
#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <functional>

#include "preview/preview.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kPreviewDialog = R"DLG(DIALOG 900 "WOJ-900预览" 200 190
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    160  160
COMBOBOX       1040  ""                 168  4    28   80
PUSHBUTTON     2     "关闭"             160  170  36   16
)DLG";

class CanvasTest : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        dlg = showDialog(kPreviewDialog);
        ASSERT_NE(dlg, nullptr);
        canvas = dlg->canvas(1003);
        ASSERT_NE(canvas, nullptr);
        IGrSelect(3, 1003);
    }
    QImage shot() {
        fe->sync();
        return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    qt::DialogWidget* dlg = nullptr;
    qt::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, PreviewIsPaintedSavedAndKept) {
    // A T section 200 x 500 with a 600 x 100 top flange: outline in colour
    // 223, labels in colour 32.
    FIGIO(13, 0, 200, 500, 0.0f, 0.0f, 600.0f, 100.0f, 0.0f);
    QImage image = shot();
    ASSERT_FALSE(image.isNull());
    std::string file = shotPath("preview-canvas.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    QImage saved(QString::fromStdString(file));
    ASSERT_FALSE(saved.isNull());
    saved = saved.convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsNear(saved, rgbOf(223), 40), 150);
    EXPECT_GT(pixelsNear(saved, rgbOf(32), 60), 10);

    // The drawing stands where the user units put it: the flange's top edge
    // runs along y = 750 from x = 200 to 800, nothing at the web's sides.
    auto inkNear = [&](double x, double y) { return inkNearUserPoint(saved, *canvas, x, y); };
    EXPECT_TRUE(inkNear(300, 750));
    EXPECT_TRUE(inkNear(700, 750));
    EXPECT_TRUE(inkNear(400, 450));   // web side
    EXPECT_FALSE(inkNear(250, 450));  // outside the web, below the flange

    // Kept across hide and show, exposure and resizing.
    WDialogHide();
    fe->sync();
    WDialogShow(-1, 125, 0, 2);
    QImage again = shot();
    EXPECT_EQ(again, image);
    canvas->repaint();
    EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), image);
    canvas->resize(canvas->width() * 2, canvas->height());
    QImage wide = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsNear(wide, rgbOf(223), 40), 150);

    // A cleared area shows nothing but the canvas's frame.
    IGrClearArea();
    QImage cleared = shot();
    EXPECT_LE(inkPixels(cleared), 2 * (cleared.width() + cleared.height()));
}

// One screenshot per preview family, each checked to hold a drawing in more
// than one colour; the files stay in the build folder to be looked at.
TEST_F(CanvasTest, EveryPreviewFamilyDraws) {
    struct Family { const char* name; std::function<void()> draw; };
    REAL scale = 0.0f, xorg = 0.0f, yorg = 0.0f;
    const std::vector<Family> families = {
        {"FIGIO", [] { FIGIO(13, -1, 300, 700, 500.0f, 150.0f, 800.0f, 120.0f, 0.0f); }},
        {"FIGT", [] { FIGT(105, 4, 250, 600, 600, 120, 0.0f); }},
        {"BPUTFIG", [] { BPUTFIG(1, 4, 300, 500); }},
        {"CIRCLEV", [] { CIRCLEV(500, 1, 0); }},
        {"FIGLOC", [] { FIGLOC(301, 400, 400, 600, 1, 50, 300, 4, 300, 4); }},
        {"FIGLOCC", [] { FIGLOCC(1, 200, 200, 100, 100, 100, 100, 250, 4, 250, 4); }},
        {"BPUTFIGJ", [&] { BPUTFIGJ(301, 500, 500, 250, 600, 0, 0, scale, xorg, yorg); }},
        {"BPUTFIG1", [] { BPUTFIG1(1, 8, 400, 600, 212); }},
        {"PUTFIG1", [] { PUTFIG1(2, 2, 12, 600.0f, 300.0f, 300.0f, 500.0f, 0.0f, 0.0f); }},
    };
    for (const Family& f : families) {
        IGrSelect(3, 1003);
        f.draw();
        QImage image = shot();
        ASSERT_NO_FATAL_FAILURE(
            expectSavedDrawing(image, shotPath(std::string("preview-") + f.name + ".png"), f.name));
        // The same list painted off screen at another size holds it too.
        const tk::DisplayList* list = tk::model().dialogCanvas(900, 1003);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->items.empty()) << f.name;
        EXPECT_GT(inkPixels(qt::renderDisplayList(*list, QSize(400, 300))), 300) << f.name;
    }
    // The column preview fills the bar-count list of the dialog.
    fe->sync();
    EXPECT_GT(qobject_cast<QComboBox*>(dlg->widgetOf(1040))->count(), 0);
}

}  // namespace
}  // namespace woj::test
