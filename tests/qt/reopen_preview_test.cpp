// WOJ-202's preview (the member end under its anchorage, dialog 148) as a
// person meets it: opened from the menu, a width typed with key events, the
// focus moved on so that the section is drawn again, computed, closed with
// its close button and opened again from the menu. The width label stands
// centred under the section each time, and a reopened dialog draws the same
// pixels as the dialog did before it was closed: its canvas starts with the
// text placement the previews leave behind, not with the toolkit's left one.
// Then a width far past any section, typed digit by digit: no asterisks and
// nothing past the preview's box, in screenshots to be looked at.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/canvas.h"
#include "qtfront/mainwindow.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "tests/qt/menudialogs.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

constexpr int32_t kMenu202 = 40119, kDialog = 148, kWidth = 1042, kCompute = 6, kClose = 2;

class Preview202 : public QtFrontTest {
protected:
    qt::DialogWidget* dialog() const { return fe->dialogWidget(kDialog); }
    void pickMenu() {
        ASSERT_NE(fe->mainWindow(), nullptr);
        fe->mainWindow()->action(kMenu202)->trigger();
    }
    // Focus on from the dialog's own focus field, once more: a second redraw.
    // (The dialog's, not the application's: a dialog opened afresh holds its
    // focus field before the window system makes it the active window.)
    void tabOn() {
        qt::DialogWidget* d = dialog();
        ASSERT_NE(d, nullptr);
        QWidget* from = d->focusWidget();
        ASSERT_NE(from, nullptr) << "the dialog has no focus field";
        ASSERT_TRUE(activate(d)) << "the dialog did not become the active window";
        ASSERT_TRUE(from->hasFocus()) << "activating the dialog moved its focus";
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_NE(d->focusWidget(), from) << "Tab left the focus where it was";
    }
    // How often the program has cleared the preview to draw it anew.
    uint64_t clears() const {
        const tk::DisplayList* l = tk::model().dialogCanvas(kDialog, 1003);
        return l ? l->clears : 0;
    }
    // The preview as it is on the screen.
    QImage preview(const std::string& shot) {
        qt::DialogWidget* d = dialog();
        if (!d || !d->canvas(1003)) return {};
        QImage im = d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        im.save(QString::fromStdString(shotPath(shot)));
        return im;
    }
};

// Ink of the section (colour 160, a blue: green above red) and of the width
// label (colour 223, a purple: red above green) below it, told apart by hue,
// which their blends with the white ground keep.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool any() const { return right >= 0; }
    double centre() const { return (left + right) / 2.0; }
};

// `labelRight`: the width label is looked for left of this fraction of the
// canvas only (where the upright height label may stand beside it).
void sectionAndLabel(const QImage& im, double labelRight, Ink& section, Ink& label) {
    EXPECT_GT(qGreen(rgbOf(160)), qRed(rgbOf(160)) + 10);
    EXPECT_GT(qRed(rgbOf(223)), qGreen(rgbOf(223)) + 10);
    auto blue = [](QRgb c) { return qGreen(c) > qRed(c) + 10; };
    auto purple = [](QRgb c) { return qRed(c) > qGreen(c) + 10; };
    // The canvas's two-pixel frame is left out.
    for (int y = 2; y < im.height() - 2; ++y)
        for (int x = 2; x < im.width() - 2; ++x)
            if (blue(im.pixel(x, y))) section.add(x, y);
    const int right = 2 + int((im.width() - 4) * labelRight);
    for (int y = section.bottom + 1; y < im.height() - 2; ++y)
        for (int x = 2; x < right; ++x)
            if (purple(im.pixel(x, y))) label.add(x, y);
}

// The width label's ink stands centred on the section's ink. By default it
// is looked for left of the upright height label at 840 user units.
void expectCentred(const QImage& im, const char* when, double labelRight = 0.75) {
    ASSERT_FALSE(im.isNull()) << when;
    Ink section, label;
    sectionAndLabel(im, labelRight, section, label);
    ASSERT_TRUE(section.any()) << when << ": no section drawn";
    ASSERT_TRUE(label.any()) << when << ": no width label under the section";
    EXPECT_NEAR(label.centre(), section.centre(), 1.5)
        << when << ": section ink " << section.left << ".." << section.right << ", label ink " << label.left << ".."
        << label.right;
}

// Fresh, redrawn, computed, reopened and redrawn after reopening: one
// picture. Before the mend the first drawing after each opening started
// the width label at the section's centre line (left-placed), half its
// width off to the right, and only later redraws centred it.
TEST_F(Preview202, ReopenedDialogDrawsAsTheFreshOneDid) {
    BoxAnswerer answer;
    QImage first, second, computed, reopened, redrawn;
    // The preview's clears before each focus move and after it: a move that
    // drew nothing would leave two equal pictures that prove nothing.
    uint64_t typing = 0, typed = 0, tabbed = 0, reopenedClears = 0, redrawnClears = 0;
    const std::vector<std::function<void()>> steps = {
        [&] { pickMenu(); },
        [&] {
            typing = clears();
            type(kDialog, kWidth, "300");
        },
        [&] {
            typed = clears();
            first = preview("preview-202-fresh-first.png");
            tabOn();
        },
        [&] {
            tabbed = clears();
            second = preview("preview-202-fresh-second.png");
            click(kDialog, kCompute);
        },
        [&] {
            computed = preview("preview-202-computed.png");
            click(kDialog, kClose);
        },
        [&] {
            EXPECT_EQ(dialog(), nullptr) << "the close button left the dialog loaded";
            pickMenu();
        },
        [&] {
            // Filled from the inputs saved by the compute, preview and all.
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(qobject_cast<QLineEdit*>(dialog()->widgetOf(kWidth))->text(), QStringLiteral("300"));
            reopenedClears = clears();
            reopened = preview("preview-202-reopened.png");
            tabOn();
        },
        [&] {
            redrawnClears = clears();
            redrawn = preview("preview-202-reopened-redrawn.png");
        },
    };
    ASSERT_TRUE(runProgram(steps, "202 reopened"));

    EXPECT_GT(typed, typing) << "leaving the width field did not redraw the preview";
    EXPECT_GT(tabbed, typed) << "a focus move did not redraw the preview";
    EXPECT_GT(redrawnClears, reopenedClears) << "a focus move in the reopened dialog did not redraw the preview";

    expectCentred(first, "fresh, first drawing");
    expectCentred(second, "fresh, redrawn");
    expectCentred(computed, "computed");
    expectCentred(reopened, "reopened");
    expectCentred(redrawn, "reopened, redrawn");
    EXPECT_TRUE(second == first) << "a redraw differs from the first drawing";
    EXPECT_TRUE(computed == first) << "the compute's drawing differs from the first";
    EXPECT_TRUE(reopened == first) << "the reopened dialog draws otherwise than the fresh one";
    EXPECT_TRUE(redrawn == first) << "a redraw after reopening differs from the fresh drawing";
}

// A width typed far past any section, in steps, each left with Tab. The
// preview shows the digits typed (never asterisks) and keeps to its box
// while the compute would take the width (up to 100 m), and is left empty
// past that, as 计算 refuses it: a width of 99999999 mm was drawn before,
// a section the calculation never sees. The screenshots are to be looked at.
TEST_F(Preview202, LongWidthKeepsToThePreviewBox) {
    BoxAnswerer answer;
    struct Seen { std::string typed; QImage im; std::vector<tk::DrawItem> items; QString field; };
    std::vector<Seen> seen;
    std::vector<std::function<void()>> steps = {[&] { pickMenu(); }};
    const std::vector<const char*> widths = {"9999", "100000", "100001", "99999999", "2147483647", "99999999999"};
    for (const char* typed : widths) {
        steps.push_back([this, typed] { type(kDialog, kWidth, typed); });
        steps.push_back([&, typed] {
            Seen s{typed, {}, {}, {}};
            s.im = preview(std::string("preview-202-width-") + typed + ".png");
            if (const tk::DisplayList* l = tk::model().dialogCanvas(kDialog, 1003)) s.items = l->items;
            s.field = qobject_cast<QLineEdit*>(dialog()->widgetOf(kWidth))->text();
            dialog()->grab().save(QString::fromStdString(shotPath(std::string("dialog-202-width-") + typed + ".png")));
            seen.push_back(std::move(s));
        });
    }
    ASSERT_TRUE(runProgram(steps, "202 long width"));
    ASSERT_EQ(seen.size(), widths.size());

    for (const Seen& s : seen) {
        EXPECT_EQ(s.field, QString::fromStdString(s.typed)) << "the field keeps what was typed";
        bool labelled = false;
        for (const tk::DrawItem& it : s.items) {
            if (it.kind == tk::DrawKind::Text) {
                EXPECT_EQ(it.text.find('*'), std::string::npos) << s.typed << ": label " << it.text;
                if (it.text == s.typed) labelled = true;
            }
            // Every point (a circle with its radius) within the user box of 0..1000.
            const double r = it.kind == tk::DrawKind::Circle ? it.radius : 0.0;
            for (std::size_t i = 0; i < it.x.size(); ++i) {
                EXPECT_TRUE(it.x[i] - r >= it.units.left - 1e-3 && it.x[i] + r <= it.units.right + 1e-3)
                    << s.typed << ": x " << it.x[i];
                EXPECT_TRUE(it.y[i] - r >= it.units.bottom - 1e-3 && it.y[i] + r <= it.units.top + 1e-3)
                    << s.typed << ": y " << it.y[i];
            }
        }
        if (std::stod(s.typed) > 100000.0) {
            EXPECT_TRUE(s.items.empty()) << s.typed << ": a width the compute refuses still drew";
        } else {
            EXPECT_TRUE(labelled) << s.typed << ": the width label does not show the number typed";
            // A long label reaches the upright height label's column: the
            // centring is read off the same list painted by the canvas's own
            // routine at the canvas's size, without the height label.
            tk::DisplayList widthOnly;
            for (const tk::DrawItem& it : s.items)
                if (it.kind != tk::DrawKind::Text || it.text == s.typed) widthOnly.items.push_back(it);
            expectCentred(qt::renderDisplayList(widthOnly, s.im.size() - QSize(4, 4)), s.typed.c_str(), 1.0);
        }
    }
}


// Every calculation's preview: the drawing its dialog opens with from the
// menu is the picture each later focus move draws (before the mend the first
// one's width label started at the section's centre line in 103, 104, 201,
// 202 and 203, and most dialogs opened with none).
class FirstDrawing : public QtFrontTest {};

TEST_F(FirstDrawing, EveryDialogOpensWithThePictureAFocusMoveDraws) {
    WindowOpen2(39, 1000, 650, 30001, G("WOJ"));
    for (const MenuDialog& m : menuDialogs()) {
        const Descriptor* d = findDescriptor(m.keyid);
        ASSERT_TRUE(d && (d->preview.draw || d->preview.figureSizes)) << m.keyid << ": no preview";
        ASSERT_TRUE(menuCommand(m.command, wojState())) << m.keyid;
        fe->sync();
        qt::DialogWidget* w = fe->dialogWidget(m.dialog);
        ASSERT_NE(w, nullptr) << m.keyid;
        ASSERT_NE(w->canvas(1003), nullptr) << m.keyid;
        auto shown = [&] { return w->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        auto draw = [&] {
            fieldEvent(1042, 1057, wojState());   // the focus from b on to h
            fe->sync();
            return shown();
        };
        QImage first = shown(), again = draw();
        EXPECT_GT(inkPixels(first), 2 * (first.width() + first.height())) << m.keyid << ": nothing drawn";
        EXPECT_TRUE(first == again) << m.keyid << ": the first drawing differs from the redraw";
        first.save(QString::fromStdString(shotPath("preview-first-" + std::to_string(m.keyid) + ".png")));
        WDialogHide();
        WDialogUnload();
        OPENRMENU();
        fe->sync();
    }
}

}  // namespace
}  // namespace woj::test
