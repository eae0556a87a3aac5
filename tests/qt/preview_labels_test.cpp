// The size labels of every menu dialog's preview stand clear of its figure,
// at every size the dialog takes: each dialog of the menu opened on the Qt
// front end, its sizes swept from 100 mm to the largest a preview draws
// (100 000 mm), with and without flanges, holes and a distribution area
// higher than the plate, the preview drawn by a field event; then its labels
// and the rest of its drawing painted apart at the canvas's own size, by the
// canvas's own painter, and no pixel of a label's ink within two pixels of
// the figure's ink, nor on the edge of the canvas (a label cut off). Before,
// the width label of a section reaching the foot of the area went to a fixed
// point on the outline's bottom-right corner (101 at 600 x 800, 1000 x 1200),
// the height label of a wide member end was drawn across it (202 at
// 1000 x 200), and the bar sections' labels ran into sections past 800 mm.
//
// Then the cases typed into the running program with key events, a
// Tab off a field that did not change drawing the same picture again, kept
// as screenshots to be looked at.
#include <ostream>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qtfront/canvas.h"
#include "shell/shell.h"
#include "tests/qt/menudialogs.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test::preview_labels {
namespace {

bool ink(QRgb c) { return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200; }

// The labels of `list` (its texts) against the rest of it, painted at `size`:
// what is wrong, or empty.
std::string labelsClear(const tk::DisplayList& list, QSize size) {
    tk::DisplayList labels, figure;
    for (const tk::DrawItem& it : list.items) (it.kind == tk::DrawKind::Text ? labels : figure).items.push_back(it);
    if (labels.items.empty()) return {};
    const QImage text = qt::renderDisplayList(labels, size), drawn = qt::renderDisplayList(figure, size);
    const int w = size.width(), h = size.height();
    // The figure's ink, widened by two pixels.
    std::vector<char> near(std::size_t(w) * h, 0);
    constexpr int kClear = 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink(drawn.pixel(x, y))) continue;
            for (int dy = -kClear; dy <= kClear; ++dy)
                for (int dx = -kClear; dx <= kClear; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && v >= 0 && u < w && v < h) near[std::size_t(v) * w + u] = 1;
                }
        }
    int touching = 0, edge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink(text.pixel(x, y))) continue;
            if (near[std::size_t(y) * w + x]) ++touching;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ++edge;
        }
    std::ostringstream why;
    if (touching > 0) why << touching << " pixels of the labels on the figure";
    if (edge > 0) why << (touching > 0 ? "; " : "") << edge << " pixels of the labels on the canvas's edge";
    return why.str();
}

// A size field and the value to put into it (integer or real field).
struct Put {
    int32_t field;
    std::function<double(int32_t b, int32_t h)> value;
    bool real = false;
};

// What a sweep of a dialog sets: the width and height fields, then others
// that follow them (flanges, holes, the distribution area).
struct Sweep {
    int32_t keyid;
    std::string name;
    int32_t width, height;
    std::vector<Put> others;
};

Put same(int32_t f, double k, bool real = false) {
    return {f, [k](int32_t, int32_t h) { return k * h; }, real};
}
Put wide(int32_t f, double k, bool real = false) {
    return {f, [k](int32_t b, int32_t) { return k * b; }, real};
}
Put fixed(int32_t f, double v, bool real = false) {
    return {f, [v](int32_t, int32_t) { return v; }, real};
}

std::vector<Sweep> sweeps() {
    std::vector<Sweep> v;
    // The flanged sections: as rectangles, and with flanges three times the
    // web wide and a sixth of the height thick (a flange wider than the web
    // reaches farther than the web).
    for (int32_t k : {101, 102, 103, 1201}) {
        const bool realThickness = k == 101 || k == 1201;
        const int32_t w = k == 1201 ? 1090 : 1059, hh = k == 1201 ? 1120 : 1086;
        const int32_t bfp = 1089, bf = 1119, hfp = k == 101 ? 1007 : k == 1201 ? 1023 : 1091,
                      hf = k == 101 ? 1015 : k == 1201 ? 1046 : 1093;
        v.push_back({k, "rectangle", w, hh,
                     {fixed(bfp, 0), fixed(bf, 0), fixed(hfp, 0, realThickness), fixed(hf, 0, realThickness)}});
        // 1201 takes no bottom flange (计算 refuses it, and the preview draws
        // nothing): its flanged section is a T.
        if (k == 1201)
            v.push_back({k, "T section", w, hh,
                         {wide(bfp, 3), fixed(bf, 0), same(hfp, 1.0 / 6, true), fixed(hf, 0, true)}});
        else
            v.push_back({k, "I section", w, hh,
                         {wide(bfp, 3), wide(bf, 3), same(hfp, 1.0 / 6, realThickness),
                          same(hf, 1.0 / 6, realThickness)}});
    }
    v.push_back({104, "rectangle", 1059, 1086, {}});
    v.push_back({203, "rectangle", 1090, 1120, {}});
    v.push_back({804, "inverted T", 1059, 1089, {wide(1086, 3), same(1019, 1.0 / 6, true)}});
    for (int32_t k : {805, 807})
        v.push_back({k, "I section", 1086, 1089,
                     {wide(1021, 3, true), same(1023, 1.0 / 6, true), wide(1043, 3, true), same(1046, 1.0 / 6, true)}});
    v.push_back({201, "member end", 1042, 1057, {}});
    v.push_back({202, "member end, two ducts", 1042, 1057, {fixed(1119, 2), fixed(1059, 50)}});
    // 301: the plate b1 x h1 in a distribution area as high, and twice as
    // high (its height labelled beside the plate's).
    v.push_back({301, "area as high", 1090, 1120, {same(1121, 1), fixed(1059, 1), fixed(1060, 50)}});
    v.push_back({301, "area twice as high", 1090, 1120, {same(1121, 2), fixed(1059, 1), fixed(1060, 50)}});
    // 302: the base b x h2 with one plate a third of its width, the mesh
    // within the base (a mesh past it is refused, and not drawn); h2 is at
    // least b, as the compute asks (底高h2不能小于底宽h).
    v.push_back({302, "one plate", 1120, 1121,
                 {{1121, [](int32_t b, int32_t h) { return std::max(b, h); }},
                  {1090, [](int32_t b, int32_t h) { return std::min(b, h) / 3; }}, fixed(1059, 1), fixed(1060, 40),
                  {1089, [](int32_t b, int32_t) { return b * 4 / 5; }},
                  {1086, [](int32_t b, int32_t h) { return std::max(b, h) * 4 / 5; }}}});
    v.push_back({204, "rectangle", 1086, 1089, {}});
    v.push_back({401, "rectangle", 1089, 1119, {}});
    for (int32_t k : {801, 802, 803}) v.push_back({k, "rectangle", 1059, 1086, {}});
    return v;
}

const int32_t kSizes[] = {100, 250, 500, 800, 1000, 1500, 3000, 10000, 100000};

class PreviewLabels : public QtFrontTest {};

TEST_F(PreviewLabels, StandClearOfTheFigureAtEverySize) {
    WindowOpen2(39, 1000, 650, 30001, G("WOJ"));
    for (const Sweep& s : sweeps()) {
        const MenuDialog* md = nullptr;
        for (const MenuDialog& m : menuDialogs())
            if (m.keyid == s.keyid) md = &m;
        ASSERT_NE(md, nullptr) << s.keyid;
        ASSERT_TRUE(menuCommand(md->command, wojState())) << s.keyid;
        fe->sync();
        qt::DialogWidget* w = fe->dialogWidget(md->dialog);
        ASSERT_NE(w, nullptr) << s.keyid;
        ASSERT_NE(w->canvas(1003), nullptr) << s.keyid;
        // The area the canvas paints into: the widget less its frame.
        const QSize area = w->canvas(1003)->size() - QSize(4, 4);
        int drawn = 0;
        bool shown = false;
        for (int32_t b : kSizes)
            for (int32_t h : kSizes) {
                tk::Model& m = tk::model();
                m.putInteger(s.width, b);
                m.putInteger(s.height, h);
                for (const Put& p : s.others) {
                    if (p.real) m.putReal(p.field, p.value(b, h), "(F10.1)");
                    else m.putInteger(p.field, static_cast<int32_t>(p.value(b, h)));
                }
                fieldEvent(s.width, s.height, wojState());
                const tk::DisplayList* list = m.dialogCanvas(md->dialog);
                ASSERT_NE(list, nullptr);
                if (!list->items.empty()) ++drawn;
                const std::string why = labelsClear(*list, area);
                EXPECT_EQ(why, "") << s.keyid << " " << s.name << ", " << b << " x " << h;
                // The first of a dialog's faults kept to be looked at.
                if (!why.empty() && !shown) {
                    shown = true;
                    qt::renderDisplayList(*list, area)
                        .save(QString::fromStdString(shotPath("labels-fault-" + std::to_string(s.keyid) + "-" +
                                                              std::to_string(b) + "x" + std::to_string(h) + ".png")));
                }
            }
        // Most of the sweep is drawn (a size the compute refuses is not).
        EXPECT_GT(drawn, 40) << s.keyid << " " << s.name;
        WDialogHide();
        WDialogUnload();
        OPENRMENU();
        fe->sync();
    }
}

// The cases typed as a person types them: the size fields clicked,
// the numbers typed, Tab. A Tab off a field that did not change draws the
// same picture again. The canvases are kept as screenshots.
struct Typed {
    const char* name;
    int32_t command, dialog, width, height, b, h;
};

// A failing case says which it is, not its bytes.
void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }

class TypedSizes : public QtFrontTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedSizes, DrawTheLabelsClearOfTheFigure) {
    const Typed t = GetParam();
    QImage typed, again;
    uint64_t clears = 0, clearsAgain = 0;
    std::string why;
    std::vector<std::function<void()>> steps = {
        [&] { tk::model().forceMenu(t.command); },
        [&] { type(t.dialog, t.width, std::to_string(t.b).c_str()); },
        [&] { type(t.dialog, t.height, std::to_string(t.h).c_str()); },
        [&] {
            qt::DialogWidget* d = fe->dialogWidget(t.dialog);
            ASSERT_NE(d, nullptr);
            typed = d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const tk::DisplayList* list = tk::model().dialogCanvas(t.dialog);
            ASSERT_NE(list, nullptr);
            clears = list->clears;
            why = labelsClear(*list, d->canvas(1003)->size() - QSize(4, 4));
            // What was typed reached the program, and the labels say it.
            int32_t b = 0, h = 0;
            WDialogGetInteger(t.width, b);
            WDialogGetInteger(t.height, h);
            EXPECT_EQ(b, t.b);
            EXPECT_EQ(h, t.h);
            int labels = 0;
            for (const tk::DrawItem& it : list->items)
                if (it.kind == tk::DrawKind::Text && (it.text == std::to_string(t.b) || it.text == std::to_string(t.h)))
                    ++labels;
            EXPECT_EQ(labels, 2) << t.name << ": the sizes typed are not both labelled";
            // Into the width field and out again with Tab, nothing changed.
            QLineEdit* edit = editOf(d->widgetOf(t.width));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(activate(d));
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_Tab);
        },
        [&] {
            qt::DialogWidget* d = fe->dialogWidget(t.dialog);
            ASSERT_NE(d, nullptr);
            again = d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            clearsAgain = tk::model().dialogCanvas(t.dialog)->clears;
        },
    };
    ASSERT_TRUE(runProgram(steps, t.name));
    EXPECT_EQ(why, "") << t.name;
    expectSavedDrawing(typed, shotPath(std::string("labels-") + t.name + ".png"), t.name);
    EXPECT_GT(clearsAgain, clears) << t.name << ": a Tab off an unchanged field drew nothing";
    EXPECT_TRUE(again == typed) << t.name << ": a Tab off an unchanged field drew another picture";
}

INSTANTIATE_TEST_SUITE_P(Large, TypedSizes,
                         ::testing::Values(Typed{"101_600x800", 40092, 149, 1059, 1086, 600, 800},
                                           Typed{"101_1000x1200", 40092, 149, 1059, 1086, 1000, 1200},
                                           Typed{"202_1000x200", 40119, 148, 1042, 1057, 1000, 200},
                                           Typed{"102_800x1000", 40024, 152, 1059, 1086, 800, 1000},
                                           Typed{"401_900x900", 40019, 108, 1089, 1119, 900, 900}),
                         [](const ::testing::TestParamInfo<Typed>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace woj::test::preview_labels
