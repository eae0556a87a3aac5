// The column library's figures on the Qt canvas: first what they need of the
// painter (arcs, arrow heads, turned text, the solid fill style 3), checked
// pixel by pixel off screen; then one screenshot of each figure, saved to
// <build>/qt-shots to be looked at.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>

#include "columns/cgpdlgr.h"
#include "columns/colfig.h"
#include "columns/mxmy.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kFigureDialog = R"DLG(DIALOG 900 "WOJ-900预览" 320 330
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    300  300
PUSHBUTTON     2     "关闭"             280  310  36   16
)DLG";

bool inked(QRgb c) { return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200; }

class ColumnFigureCanvas : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        dlg = showDialog(kFigureDialog);
        ASSERT_NE(dlg, nullptr);
        IGrSelect(3, 1003);
        IGrClearArea();
        IGrUnits(0, 0, 1000, 1000);
    }
    const tk::DisplayList& list() { return *tk::model().dialogCanvas(900, 1003); }
    // The list painted off screen on 500 x 500 pixels: user unit u lands on
    // pixel u/2, y upward.
    QImage paint() { return qt::renderDisplayList(list(), QSize(500, 500)); }
    static QPoint px(double x, double y) { return {int(x / 2), int((1000 - y) / 2)}; }
    // Any ink within `r` pixels of the user point.
    static bool inkNear(const QImage& im, double x, double y, int r = 2) {
        QPoint p = px(x, y);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                int u = std::clamp(p.x() + dx, 0, im.width() - 1), v = std::clamp(p.y() + dy, 0, im.height() - 1);
                if (inked(im.pixel(u, v))) return true;
            }
        return false;
    }
    qt::DialogWidget* dlg = nullptr;
};

// A quarter arc from the +x axis turns anticlockwise to the top; a negative
// sweep turns the other way.
TEST_F(ColumnFigureCanvas, ArcsRunAnticlockwiseFromTheirStart) {
    IGrColourN(160);
    IGrLineThickness(2);
    IGrDrawArc(500, 500, 300, 0, 90);
    QImage im = paint();
    EXPECT_TRUE(inkNear(im, 712.1, 712.1));    // 45°
    EXPECT_TRUE(inkNear(im, 800, 500, 3));     // its start
    EXPECT_TRUE(inkNear(im, 500, 800, 3));     // its end
    EXPECT_FALSE(inkNear(im, 287.9, 712.1));   // 135°
    EXPECT_FALSE(inkNear(im, 287.9, 287.9));   // 225°
    EXPECT_FALSE(inkNear(im, 712.1, 287.9));   // 315°

    IGrClearArea();
    IGrDrawArc(500, 500, 300, 0, -90);
    im = paint();
    EXPECT_TRUE(inkNear(im, 712.1, 287.9));
    EXPECT_FALSE(inkNear(im, 712.1, 712.1));
}

// The head is a filled triangle at the second point: ink beside the shaft
// there, none beside it at the tail.
TEST_F(ColumnFigureCanvas, ArrowHeadsAreFilledAtTheSecondPoint) {
    IGrColourN(32);
    IGrLineThickness(1);
    IGrDrawArrow(200, 200, 200, 800, 1);
    QImage im = paint();
    EXPECT_TRUE(inkNear(im, 200, 500, 1));
    auto beside = [&](double y) {
        int n = 0;
        QPoint p = px(200, y);
        for (int dx = 2; dx <= 3; ++dx) {
            if (inked(im.pixel(p.x() - dx, p.y()))) ++n;
            if (inked(im.pixel(p.x() + dx, p.y()))) ++n;
        }
        return n;
    };
    EXPECT_GE(beside(785), 3);
    EXPECT_EQ(beside(215), 0);
    EXPECT_EQ(beside(500), 0);
}

// An upright text runs up the page: its ink is taller than wide, and the
// same text at 0° wider than tall.
TEST_F(ColumnFigureCanvas, TextTurnsToItsDirectionAngle) {
    auto box = [](const QImage& im) {
        int x0 = im.width(), x1 = -1, y0 = im.height(), y1 = -1;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (inked(im.pixel(x, y))) {
                    x0 = std::min(x0, x); x1 = std::max(x1, x);
                    y0 = std::min(y0, y); y1 = std::max(y1, y);
                }
        return QRect(QPoint(x0, y0), QPoint(x1, y1));
    };
    WGrTextFont(102, 1, 0.01333, 0.036);
    IGrColourN(32);
    IGrTextPlacement(1, 90, 0, 1);
    IGrTextAt(500, 500, "HHHHHHHH");
    QRect upright = box(paint());
    ASSERT_TRUE(upright.isValid());
    EXPECT_GT(upright.height(), 3 * upright.width());
    EXPECT_TRUE(upright.contains(px(500, 500)));   // centred on its point

    IGrClearArea();
    IGrTextPlacement(1, 0, 0, 1);
    IGrTextAt(500, 500, "HHHHHHHH");
    QRect flat = box(paint());
    ASSERT_TRUE(flat.isValid());
    EXPECT_GT(flat.width(), 3 * flat.height());
}

// Fill style 3 paints the inside in the drawing colour; style 0 leaves it
// white.
TEST_F(ColumnFigureCanvas, FillStyleThreeIsSolid) {
    IGrColourN(32);
    IGrFillStyle(3, 2, 2);
    IGrDrawCircle(300, 500, 40);
    const double x[] = {600, 800, 800}, y[] = {400, 400, 600};
    IGrFillPolygon(x, y, 3);
    IGrFillStyle(0, 2, 2);
    IGrDrawCircle(300, 800, 40);
    QImage im = paint();
    EXPECT_EQ(im.pixel(px(300, 500)), rgbOf(32));
    EXPECT_EQ(im.pixel(px(300, 520)), rgbOf(32));
    EXPECT_EQ(im.pixel(px(760, 440)), rgbOf(32));
    EXPECT_FALSE(inked(im.pixel(px(300, 800))));
    EXPECT_TRUE(inkNear(im, 340, 800));
}

// One screenshot of each figure of the column library, as the dialog's
// canvas shows it; each must hold a drawing in more than one colour.
TEST_F(ColumnFigureCanvas, EveryColumnFigureDraws) {
    struct Figure { const char* name; std::function<void()> draw; };
    // A family of eleven curves bulging out with the axial force ratio, and
    // its fit: Mx = M0 cos θ, My = 0.8 M0 sin θ over the quarter.
    auto fillTable = [] {
        MXMYTAB = MxMyTable{};
        MXMYTAB.NPT = 19;
        for (int32_t k = 1; k <= 11; ++k) {
            const float m0 = 100.0f + 30.0f * float(k);
            for (int32_t p = 1; p <= 19; ++p) {
                const double th = (p - 1) * 3.14159265 / 36.0;
                MXMYTAB.XYM[2 * k - 2][p - 1] = float(m0 * std::cos(th));
                MXMYTAB.XYM[2 * k - 1][p - 1] = float(0.8 * m0 * std::sin(th));
            }
            MXMYTAB.MX0[k - 1] = m0;
            MXMYTAB.MY0[k - 1] = 0.8f * m0;
            MXMYTAB.AFIT[k - 1] = -0.3f;
            MXMYTAB.BFIT[k - 1] = -0.3f;
        }
    };
    auto prepare = [] {
        IGrClearArea();
        IGrUnits(0, 0, 1000, 1000);
    };
    const std::vector<Figure> figures = {
        {"BPUTFIG4-rect", [] { BPUTFIG4(0, 400, 600, 0, 0, 0, 1); }},
        {"BPUTFIG4-circle", [] { BPUTFIG4(0, 0, 600, 0, 0, 2, 0); }},
        {"FIGSTRIP-rect", [] { FIGSTRIP(500, 700, 4, 5); }},
        {"FIGSTRIP-diamond", [] { FIGSTRIP(300, 300, 4, 4); }},
        {"FIGSTRIP-circle", [] { FIGSTRIP(0, 400, 5, 0); }},
        {"FIGSTRIPW-1-end", [] { int32_t l2 = 1000; FIGSTRIPW(1, 1, 0, 200, 200, 2, 3, 0, 0, l2); }},
        {"FIGSTRIPW-1-T", [] { int32_t l2 = 0; FIGSTRIPW(1, 2, 0, 200, 200, 1, 3, 2, 4, l2); }},
        {"FIGSTRIPW-1-corner", [] { int32_t l2 = 0; FIGSTRIPW(1, 3, 0, 200, 250, 3, 2, 0, 1, l2); }},
        {"FIGSTRIPW-2-end", [] { int32_t l2 = 0; FIGSTRIPW(2, 1, 0, 300, 200, 0, 0, 0, 0, l2); }},
        {"FIGSTRIPW-2-T", [] { int32_t l2 = 0; FIGSTRIPW(2, 2, 0, 200, 200, 0, 0, 0, 0, l2); }},
        {"FIGSTRIPW-2-corner", [] { int32_t l2 = 0; FIGSTRIPW(2, 3, 0, 150, 250, 0, 0, 0, 0, l2); }},
        {"ZUNMFIG", [&] { fillTable(); prepare(); ZUNMFIG(); }},
        {"MXMYFIG1", [&] { fillTable(); prepare(); MXMYFIG1(6); }},
    };
    for (const Figure& f : figures) {
        IGrSelect(3, 1003);
        f.draw();
        fe->sync();
        QImage image = dlg->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_NO_FATAL_FAILURE(
            expectSavedDrawing(image, shotPath(std::string("column-") + f.name + ".png"), f.name));
    }
    MXMYTAB = MxMyTable{};
}

// Dialog 140 as a person sees it after fill mode: every input in its place,
// the defaults shown. The screenshot stays in the build folder.
TEST_F(ColumnFigureCanvas, SymmetricColumnDialogShowsItsInputs) {
    WDialogLoad(140);
    WDialogShow(-1, 125, 0, 2);
    PathText path("D:\\ZORERIR\\zun-0208.TXT");
    int32_t kz = 0, ierr = 0, nbar = 0, ia = 0, ib = 0, ih = 0, ics = 0, iss = 0, k = 0;
    REAL he0 = 0.0f, zl = 0.0f, xm1 = 0.0f, xm2 = 0.0f, r = 0.0f;
    CGPDLGR(1, 11, path, 208, k, kz, ierr, nbar, ia, ib, k, ih, k, ics, iss, he0, r, r, zl, xm1, xm2);
    IGrSelect(3, 1003);
    BPUTFIG4(0, 400, 600, 0, 0, 0, 0);
    fe->sync();
    qt::DialogWidget* d = fe->dialogWidget(140);
    ASSERT_NE(d, nullptr);
    for (int32_t id : {1086, 1089, 1042, 1057, 1119, 1065, 1059, 1021, 1035, 1036, 1015, 1017, 1019, 1060})
        EXPECT_NE(d->widgetOf(id), nullptr) << id;
    QImage image = d->grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString(shotPath("dialog-140.png"))));
    EXPECT_GT(inkPixels(image.convertToFormat(QImage::Format_RGB32)), 2000);
}

}  // namespace
}  // namespace woj::test
