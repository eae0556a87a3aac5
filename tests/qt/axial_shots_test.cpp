// The axial column dialogs 102 and 118 as a person sees them: the fields
// laid out within their groups without covering each other, and dialog 102
// with a column drawn in its preview.
#include <QImage>

#include "columns/axial_dialog.h"
#include "preview/preview.h"
#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class AxialShots : public QtFrontTest {
protected:
    // No two controls other than group boxes cover each other, and every
    // control lies inside the dialog.
    static void laidOutCleanly(qt::DialogWidget* d, int32_t id) {
        const tk::Dialog* md = tk::model().dialog(id);
        ASSERT_NE(md, nullptr);
        const QRect inside(QPoint(0, 0), d->pixels(md->width, md->height));
        std::vector<std::pair<int32_t, QRect>> controls;
        for (const tk::Field& f : md->fields) {
            QWidget* w = d->widgetOf(f.id);
            ASSERT_NE(w, nullptr) << f.id;
            EXPECT_TRUE(inside.contains(w->geometry())) << id << "/" << f.id;
            if (f.kind != tk::FieldKind::GroupBox) controls.emplace_back(f.id, w->geometry());
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                    << id << ": " << controls[i].first << " overlaps " << controls[j].first;
    }
};

TEST_F(AxialShots, Dialog102WithARectangularColumn) {
    qt::DialogWidget* d = openDialog(102);
    ASSERT_NE(d, nullptr);
    laidOutCleanly(d, 102);
    auto geo = [&](int32_t f) { return d->widgetOf(f)->geometry(); };
    for (int32_t f : {1057, 1059, 1042, 1018}) EXPECT_TRUE(geo(1001).contains(geo(f))) << f;
    for (int32_t f : {1035, 1036}) EXPECT_TRUE(geo(1009).contains(geo(f))) << f;
    EXPECT_TRUE(geo(1012).contains(geo(1017)));
    EXPECT_TRUE(geo(1013).contains(geo(1015)));
    EXPECT_TRUE(geo(1024).contains(geo(1025)));

    int32_t NPATH = 11, NBAR = 2, IB = 0, IH = 0, ICC = 0, ISS = 0, LH0 = 0, IERR = 0;
    REAL PJLMIN = 0.0f, ZL = 0.0f;
    PathText PATH("D:\\ZORERIR\\");
    BCCGPDLG(1, NPATH, PATH, 202, NBAR, IB, IH, ICC, ISS, LH0, PJLMIN, ZL, IERR);
    WDialogPutInteger(1057, 400);
    WDialogPutInteger(1059, 300);
    WDialogPutInteger(1042, 4200);
    WDialogPutReal(1015, 1884.0);
    IGrSelect(3, 1003);
    BPUTFIG1(2, 4, 400, 300, 0);
    fe->sync();
    QImage canvas = d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(inkPixels(canvas), 200);
    EXPECT_TRUE(d->grab().save(QString::fromStdString(shotPath("dialog-102-axial.png"))));
}

TEST_F(AxialShots, Dialog118) {
    qt::DialogWidget* d = openDialog(118);
    ASSERT_NE(d, nullptr);
    laidOutCleanly(d, 118);
    auto geo = [&](int32_t f) { return d->widgetOf(f)->geometry(); };
    for (int32_t f : {1059, 1057, 1042}) EXPECT_TRUE(geo(1001).contains(geo(f))) << f;
    for (int32_t f : {1035, 1036, 1037}) EXPECT_TRUE(geo(1009).contains(geo(f))) << f;
    for (int32_t f : {1054, 1021, 1015}) EXPECT_TRUE(geo(1012).contains(geo(f))) << f;
    EXPECT_TRUE(d->grab().save(QString::fromStdString(shotPath("dialog-118.png"))));
}

}  // namespace
}  // namespace woj::test
