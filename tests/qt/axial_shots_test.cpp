// The axial column dialogs 102 and 118 as a person sees them: the fields
// laid out within their groups without covering each other, and dialog 102
// with a column drawn in its preview.
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "columns/axial_dialog.h"
#include "preview/preview.h"
#include "qtfront/canvas.h"
#include "runtime/text.h"
#include "shell/shell.h"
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

// Field 1017 shows the ratio 100 A's/A that 计算 found and is never read:
// it took any text (2.5, abc, -3) without a word and 计算 wrote over it. Now
// the person's keys leave it as it was, its captions call it the ratio the
// check gives, and a circle of 500 with A's 99999 (A = 196349.5 mm2) shows
// 100 x 99999/196349.5 = 50.9291 % whole, where F6.4 had shown "******".
TEST_F(AxialShots, TheRatioIsAResultNoOneTypes) {
    BoxAnswerer answer;
    QString before, afterKeys, computed;
    std::string unit, group;
    const auto shown = [this](int32_t field) {
        QLineEdit* e = editOf(fe->dialogWidget(102)->widgetOf(field));
        return e ? e->text() : QString("(none)");
    };
    std::vector<std::function<void()>> steps{[] { openLibraryDialog(102, 202, wojState()); }};
    steps.push_back([&] {
        qt::DialogWidget* d = fe->dialogWidget(102);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(activate(d));
        QLineEdit* ratio = editOf(d->widgetOf(1017));
        ASSERT_NE(ratio, nullptr);
        EXPECT_TRUE(ratio->isReadOnly());
        before = ratio->text();
        for (const char* keys : {"2.5", "abc", "-3"}) {
            QTest::mouseClick(ratio, Qt::LeftButton);
            ratio->selectAll();
            QTest::keyClicks(ratio, QString::fromUtf8(keys));
            QTest::keyClick(ratio, Qt::Key_Tab);
        }
        afterKeys = ratio->text();
    });
    for (const auto& [field, text] : std::vector<std::pair<int32_t, const char*>>{
             {1057, "0"}, {1059, "500"}, {1042, "5250"}, {1015, "99999"}})
        steps.push_back([this, field, text] { type(102, field, text); });
    steps.push_back([this] { click(102, 1027); });
    steps.push_back([&] {
        computed = shown(1017);
        unit = tk::model().currentDialog()->field(1004)->text;
        group = tk::model().currentDialog()->field(1012)->text;
        fe->sync();
        EXPECT_TRUE(fe->dialogWidget(102)->grab().save(QString::fromStdString(shotPath("dialog-102-ratio.png"))));
    });
    ASSERT_TRUE(runProgram(steps, "1027's ratio"));
    EXPECT_EQ(afterKeys, before);
    EXPECT_EQ(computed, QString("50.9291"));
    EXPECT_EQ(unit, G("%（输出）"));
    EXPECT_EQ(group, G("配筋率"));
}

// Dialog 102's preview follows its fields as a person types them, as every
// dialog's does, and draws what 计算 then draws: opened on its defaults (a
// circle of D 500); h 300 and Tab, a circle of 300; b 400, a rectangle
// 400 x 300; h 600, 400 x 600; h emptied, no preview (计算 would refuse the
// field); h 600 again, the rectangle. Before, the circle of 500 stood until
// 计算. Each canvas is kept as a screenshot.
TEST_F(AxialShots, ThePreviewFollowsTheFieldsAsTheyAreTyped) {
    BoxAnswerer answer;
    // The labels the preview shows (the sizes), and whether it is a
    // rectangle; "-" for none at all.
    std::vector<std::string> seen;
    std::string typedDrawing, computedDrawing;
    auto drawing = [] {
        const tk::DisplayList* l = tk::model().dialogCanvas(102, 1003);
        std::string d;
        if (l)
            for (const tk::DrawItem& it : l->items)
                d += std::to_string(int(it.kind)) + " " + it.text + ";";
        return d;
    };
    auto look = [&](const std::string& shot) {
        const tk::DisplayList* l = tk::model().dialogCanvas(102, 1003);
        std::string what = l && !l->items.empty() ? "" : "-";
        bool rectangle = false;
        if (l)
            for (const tk::DrawItem& it : l->items) {
                if (it.kind == tk::DrawKind::Text) {
                    const std::string t = trimRight(it.text);
                    what += (what.empty() ? "" : " ") + t.substr(std::min(t.size(), t.find_first_not_of(' ')));
                }
                rectangle = rectangle || it.kind == tk::DrawKind::Rectangle;
            }
        seen.push_back(what + (rectangle ? " rectangle" : ""));
        fe->sync();
        const QImage im = fe->dialogWidget(102)->canvas(1003)->grab().toImage();
        EXPECT_TRUE(im.save(QString::fromStdString(shotPath("dialog-102-typed-" + shot + ".png"))));
    };
    std::vector<std::function<void()>> steps{[] { openLibraryDialog(102, 202, wojState()); },
                                             [&] { look("opened"); }};
    const std::vector<std::tuple<int32_t, const char*, const char*>> typed{
        {1059, "300", "h300"}, {1057, "400", "b400"}, {1059, "600", "h600"}, {1059, "", "h-empty"}, {1059, "600", "h600-again"}};
    for (const auto& [field, text, shot] : typed) {
        steps.push_back([this, field, text] { type(102, field, text); });
        steps.push_back([&look, shot] { look(shot); });
    }
    steps.push_back([&] { typedDrawing = drawing(); });
    steps.push_back([this] { type(102, 1042, "4200"); });
    steps.push_back([this] { type(102, 1015, "1884"); });
    steps.push_back([this] { click(102, 1027); });
    steps.push_back([&] { computedDrawing = drawing(); });
    ASSERT_TRUE(runProgram(steps, "102's preview as typed"));
    EXPECT_EQ(seen, (std::vector<std::string>{"500", "300", "400 300 rectangle", "400 600 rectangle", "-",
                                              "400 600 rectangle"}));
    EXPECT_EQ(computedDrawing, typedDrawing) << "计算 drew another picture than the fields did";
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
