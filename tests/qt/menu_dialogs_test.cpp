// The program's menu dialogs on the Qt front end as an engineer meets them:
// each opened by its "输入及计算" command over the main window, then looked at.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QScreen>

#include "qtfront/mainwindow.h"
#include "shell/shell.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

struct MenuDialog { int32_t command, keyid, dialog; };
const MenuDialog kMenuDialogs[] = {
    {40092, 101, 149}, {40024, 102, 152}, {40027, 103, 150}, {40089, 104, 149},
    {40007, 201, 148}, {40119, 202, 148}, {40117, 203, 147}, {40044, 204, 128},
    {40082, 301, 145}, {40009, 302, 146}, {40019, 401, 108}, {40014, 501, 109},
    {40022, 502, 109}, {40034, 503, 109}, {40037, 504, 109}, {40040, 505, 109},
    {40064, 801, 113}, {40073, 802, 113}, {40067, 803, 113}, {40158, 804, 125},
    {40076, 805, 114}, {40041, 807, 114}, {40318, 1201, 124},
};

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
    for (const MenuDialog& m : kMenuDialogs) {
        qt::DialogWidget* d = open(m);
        ASSERT_NE(d, nullptr) << m.keyid;
        EXPECT_TRUE(d->isVisible()) << m.keyid;
        QImage shot = d->grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromStdString(shotPath("menu-dialog-" + std::to_string(m.keyid) + ".png"))));
        close();
    }
}

// A dialog opens below the main window's menu bar, within its client area
// where it fits, with the buttons of a fixed-size dialog only.
TEST_F(MenuDialogTest, DialogsOpenBelowTheMenuBarWithoutAMaximiseButton) {
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    QRect client(mw->centralWidget()->mapToGlobal(QPoint(0, 0)), mw->centralWidget()->size());
    int menuBottom = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
    for (const MenuDialog& m : kMenuDialogs) {
        qt::DialogWidget* d = open(m);
        ASSERT_NE(d, nullptr) << m.keyid;
        QRect frame = d->frameGeometry();
        EXPECT_GE(frame.top(), menuBottom) << m.keyid;
        EXPECT_GE(frame.top(), client.top()) << m.keyid;
        // 125 of 9999 of the client area's height below its top.
        EXPECT_LE(frame.top(), client.top() + client.height() * 125 / 9999 + 1) << m.keyid;
        // Across: from the client area's left as far as the screen leaves room.
        QRect screen = d->screen()->availableGeometry();
        EXPECT_GE(frame.left(), std::max(screen.left(), std::min(client.left(), screen.right() + 1 - frame.width())))
            << m.keyid;
        Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint)) << m.keyid;
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint)) << m.keyid;
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << m.keyid;
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << m.keyid;
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << m.keyid;
        close();
    }
}

}  // namespace
}  // namespace woj::test
