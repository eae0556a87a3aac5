// The program's menu dialogs on the Qt front end as an engineer meets them:
// each opened by its "输入及计算" command over the main window, then looked at.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QMenuBar>
#include <QScreen>

#include "qtfront/mainwindow.h"
#include "shell/shell.h"
#include "tests/qt/menudialogs.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class MenuDialogTest : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        WindowOpen2(39, 1000, 650, 30001, G("WOJ 预应力混凝土构件设计软件20240307"));
        IGrSelect(1, 0);
        WOJTITLE();
        fe->sync();
    }
    // The dialog of a menu command as the program opens it.
    qt::DialogWidget* open(const MenuDialog& m) {
        menuCommand(m.command, wojState());
        fe->sync();
        QApplication::processEvents();
        return fe->dialogWidget(m.dialog);
    }
    void close() {
        WDialogHide();
        WDialogUnload();
        OPENRMENU();
        fe->sync();
    }
};

TEST_F(MenuDialogTest, EveryMenuDialogHasItsScreenshot) {
    for (const MenuDialog& m : menuDialogs()) {
        qt::DialogWidget* d = open(m);
        ASSERT_NE(d, nullptr) << m.keyid;
        EXPECT_TRUE(d->isVisible()) << m.keyid;
        QImage shot = d->grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromStdString(shotPath("menu-dialog-" + std::to_string(m.keyid) + ".png"))));
        close();
    }
}

// A dialog opens below the main window's menu bar: 125 of 9999 of the
// client area's height below its top, and across from the client area's
// left as far as the screen leaves room.
void expectBelowTheMenuBar(qt::MainWindow* mw, QWidget* d, int32_t id) {
    QRect client(mw->centralWidget()->mapToGlobal(QPoint(0, 0)), mw->centralWidget()->size());
    int menuBottom = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
    QRect frame = d->frameGeometry();
    EXPECT_GE(frame.top(), menuBottom) << id;
    EXPECT_GE(frame.top(), client.top()) << id;
    EXPECT_LE(frame.top(), client.top() + client.height() * 125 / 9999 + 1) << id;
    QRect screen = d->screen()->availableGeometry();
    EXPECT_GE(frame.left(), std::max(screen.left(), std::min(client.left(), screen.right() + 1 - frame.width()))) << id;
}

// A dialog opens below the main window's menu bar, within its client area
// where it fits, with the buttons of a fixed-size dialog only.
TEST_F(MenuDialogTest, DialogsOpenBelowTheMenuBarWithoutAMaximiseButton) {
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    for (const MenuDialog& m : menuDialogs()) {
        qt::DialogWidget* d = open(m);
        ASSERT_NE(d, nullptr) << m.keyid;
        expectBelowTheMenuBar(mw, d, m.keyid);
        Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint)) << m.keyid;
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint)) << m.keyid;
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << m.keyid;
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << m.keyid;
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << m.keyid;
        close();
    }
}

// The library dialogs, which no menu command opens (tests open them as a
// menu command would), open as the menu dialogs do.
TEST_F(MenuDialogTest, LibraryDialogsOpenBelowTheMenuBar) {
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    struct Library { int32_t dialog, keyid; };
    for (const Library& l : {Library{102, 202}, Library{103, 301}, Library{118, 0}, Library{127, 1202},
                             Library{137, 1203}}) {
        openLibraryDialog(l.dialog, l.keyid, wojState());
        fe->sync();
        QApplication::processEvents();
        qt::DialogWidget* d = fe->dialogWidget(l.dialog);
        ASSERT_NE(d, nullptr) << l.dialog;
        EXPECT_TRUE(d->isVisible()) << l.dialog;
        expectBelowTheMenuBar(mw, d, l.dialog);
        EXPECT_TRUE(screenShot().save(QString::fromStdString(shotPath("library-dialog-" + std::to_string(l.dialog) + "-screen.png"))));
        EXPECT_TRUE(d->grab().save(QString::fromStdString(shotPath("library-dialog-" + std::to_string(l.dialog) + ".png"))));
        close();
    }
}

// The window system puts the main window where it will only as it first
// shows it: a library dialog opened at once, before that, still ends below
// the menu bar of the main window where it is shown.
class EarlyLibraryDialog : public QtFrontTest, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(EarlyLibraryDialog, EndsBelowTheMenuBarWhereTheMainWindowIsShown) {
    const auto [dialog, keyid] = GetParam();
    WindowOpen2(39, 1000, 650, 30001, G("WOJ 预应力混凝土构件设计软件20240307"));
    IGrSelect(1, 0);
    WOJTITLE();
    fe->sync();
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    ASSERT_FALSE(mw->windowHandle()->isExposed());   // not yet on the screen
    openLibraryDialog(dialog, keyid, wojState());
    fe->sync();
    qt::DialogWidget* d = fe->dialogWidget(dialog);
    ASSERT_NE(d, nullptr);
    mw->move(mw->pos() + QPoint(40, 60));   // where the window system shows it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mw));
    QApplication::processEvents();
    expectBelowTheMenuBar(mw, d, dialog);
}

INSTANTIATE_TEST_SUITE_P(Library, EarlyLibraryDialog,
                         ::testing::Values(std::pair{102, 202}, std::pair{103, 301}, std::pair{118, 0},
                                           std::pair{127, 1202}, std::pair{137, 1203}),
                         [](const auto& p) { return "dialog" + std::to_string(p.param.first); });

// The inputs of a dialog as the person meets them: in template order, those
// shown, enabled and within the dialog's present height.
std::vector<int32_t> reachableInputs(const qt::DialogWidget& d) {
    const tk::Dialog* md = tk::model().dialog(d.dialogId());
    std::vector<int32_t> out;
    for (const tk::Field& f : md->fields) {
        using tk::FieldKind;
        bool input = f.kind == FieldKind::RealEdit || f.kind == FieldKind::IntegerEdit ||
                     f.kind == FieldKind::IntegerSpin || f.kind == FieldKind::ComboBox ||
                     f.kind == FieldKind::CheckBox || f.kind == FieldKind::Radio;
        if (!input || f.state == tk::FieldState::Hidden || f.state == tk::FieldState::Disabled) continue;
        // Cut off by the dialog's present height, the field is out of reach.
        QRect client(QPoint(0, 0), d.pixels(md->width, md->height));
        if (!client.contains(d.widgetOf(f.id)->geometry())) continue;
        out.push_back(f.id);
    }
    return out;
}

TEST_F(MenuDialogTest, FocusStartsOnTheFirstInputAndTabFollowsTheTemplate) {
    for (const MenuDialog& m : menuDialogs()) {
        qt::DialogWidget* d = open(m);
        ASSERT_NE(d, nullptr) << m.keyid;
        // Keys go to the dialog's own focus field, which it holds whether or
        // not the window system has made it the active window yet; active,
        // a focus move is the person's (and reaches the program).
        ASSERT_TRUE(activate(d)) << m.keyid << ": the dialog did not become the active window";
        std::vector<int32_t> inputs = reachableInputs(*d);
        ASSERT_FALSE(inputs.empty()) << m.keyid;
        ASSERT_NE(d->focusWidget(), nullptr) << m.keyid << ": no focus field";
        EXPECT_TRUE(d->focusWidget()->hasFocus()) << m.keyid << ": the focus field has not the focus";
        EXPECT_EQ(d->fieldOf(d->focusWidget()), inputs.front()) << m.keyid;
        // Tab from there: every input in template order, then the buttons,
        // never a result field or a control the compact height cuts off;
        // then round to the first input again.
        std::vector<int32_t> visited{d->fieldOf(d->focusWidget())};
        for (int k = 0; k < 200; ++k) {
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            int32_t now = d->fieldOf(d->focusWidget());
            if (now == inputs.front()) break;
            visited.push_back(now);
        }
        std::vector<int32_t> firstPart(visited.begin(), visited.begin() + std::min(visited.size(), inputs.size()));
        EXPECT_EQ(firstPart, inputs) << m.keyid;
        for (std::size_t k = inputs.size(); k < visited.size(); ++k) {
            QWidget* w = d->widgetOf(visited[k]);
            EXPECT_TRUE(qobject_cast<QPushButton*>(w)) << m.keyid << ": Tab reaches " << visited[k];
            EXPECT_TRUE(d->rect().contains(w->geometry())) << m.keyid << ": " << visited[k] << " is cut off";
        }
        // Shift+Tab goes back the same way.
        QTest::keyClick(d->focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(d->fieldOf(d->focusWidget()), visited.back()) << m.keyid;
        // What the program writes there, the person cannot change.
        for (int32_t result : {1025, 1026, 1028, 1049}) {
            auto* e = qobject_cast<QLineEdit*>(d->widgetOf(result));
            EXPECT_TRUE(!e || e->isReadOnly()) << m.keyid << "/" << result;
        }
        close();
    }
}

}  // namespace
}  // namespace woj::test
