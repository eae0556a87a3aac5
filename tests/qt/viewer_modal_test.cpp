// The brief-report viewer as the program opens it from the menu: it stays
// over the main window and blocks it while the program waits for it (so the
// wait shows and no menu click vanishes unseen), and Escape closes it.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "qtfront/mainwindow.h"
#include "qtfront/viewer.h"
#include "shell/shell.h"
#include "shell/woj.h"
#include "tests/qt/qtsupport.h"

namespace woj::test {
namespace {

using ViewerModalTest = QtFrontTest;

// A person's click on the main window's menu bar, on the "文件&I" menu; true
// when a menu opened (it is closed again at once).
bool clickFileMenu(qt::MainWindow* mw) {
    QAction* file = mw->menuBar()->actions().value(0);
    if (!file) return false;
    QPoint at = mw->menuBar()->actionGeometry(file).center();
    at = mw->menuBar()->mapTo(mw, at);
    QTest::mouseClick(mw->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
}

// The program run with `tick` called from its event loop every 30 ms until
// it ends; a run stuck at `step` is ended (the viewer, a box, the program).
void runDriven(const std::function<void()>& tick, int& step) {
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, tick);
    driver.start(30);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the program did not end; stuck at step " << step;
        step = 99;
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
        tk::model().userCloseWindow(tk::MainWindowHandle);
        if (const tk::Viewer* t = tk::model().topViewer()) tk::model().userCloseWindow(t->handle);
    });
    watchdog.start(20000);
    EXPECT_EQ(runWoj(), 0);
    driver.stop();
    watchdog.stop();
}

// The viewer opens below the main window's menu bar, within its client area.
void expectInTheClientArea(qt::MainWindow* mw, QWidget* v) {
    QRect client(mw->centralWidget()->mapToGlobal(QPoint(0, 0)), mw->centralWidget()->size());
    int menuBottom = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
    QRect frame = v->frameGeometry();
    EXPECT_GE(frame.top(), menuBottom);
    EXPECT_TRUE(client.contains(frame)) << "client " << client.x() << "," << client.y() << " " << client.width()
                                        << "x" << client.height() << "; viewer " << frame.x() << "," << frame.y()
                                        << " " << frame.width() << "x" << frame.height();
}

TEST_F(ViewerModalTest, ViewerBlocksTheMainWindowUntilEscapeClosesIt) {
    box.write(box.drives() / "d" / "ZORERIR" / "先张法PC梁板复核.OUT",
              G(" 先张法预应力混凝土梁(板)复核\r\n Mu=   312.5 kN.m\r\n"));
    int step = 0;
    qt::ViewerWindow* seen = nullptr;
    runDriven([&] {
        qt::MainWindow* mw = fe->mainWindow();
        const tk::Viewer* top = tk::model().topViewer();
        qt::ViewerWindow* v = top ? fe->viewerWindow(top->handle) : nullptr;
        switch (step) {
        case 0:
            if (!mw || !mw->isVisible()) return;
            EXPECT_TRUE(clickFileMenu(mw));   // the menu answers a click before
            mw->action(40025)->trigger();     // 101: 查看简报
            step = 1;
            break;
        case 1:
            if (!v || !v->isVisible()) return;
            seen = v;
            EXPECT_EQ(v->windowTitle(), QString::fromUtf8("查看详细结果：先张法PC梁板复核.out"));
            EXPECT_TRUE(v->isModal());
            EXPECT_EQ(v->windowModality(), Qt::WindowModal);
            EXPECT_EQ(v->parentWidget(), mw);   // stays over the main window
            EXPECT_EQ(QApplication::activeModalWidget(), v);
            expectInTheClientArea(mw, v);
            v->grab().save(QString::fromStdString(shotPath("viewer-101.png")));
            screenShot().save(QString::fromStdString(shotPath("viewer-101-screen.png")));
            // The main window takes no click while the program waits for the viewer.
            EXPECT_FALSE(clickFileMenu(mw));
            EXPECT_TRUE(tk::model().pendingEvents().empty());
            QTest::keyClick(v->text(), Qt::Key_Escape);
            step = 2;
            break;
        case 2:
            if (v || tk::model().topViewer()) return;   // the program closed it
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(clickFileMenu(mw));
            mw->close();
            step = 3;
            break;
        default: break;
        }
    }, step);
    EXPECT_EQ(step, 3);
    EXPECT_NE(seen, nullptr);
}

// The person clicks a window behind the viewer, which the window system
// then makes the active window (its input stays blocked), and presses Escape.
void clickThenEscape(QWidget* behind) {
    QTest::mouseClick(behind->windowHandle(), Qt::LeftButton, {}, behind->rect().center());
    // What the window system does with the click (a widget's own
    // activateWindow() refuses a blocked window).
    // The activation arrives as a queued event of the platform: wait until
    // it has been delivered, and say so when it never is.
    behind->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == behind->windowHandle(); }))
        << "the window clicked behind the viewer did not become the focus window";
    QTest::keyClick(behind->windowHandle(), Qt::Key_Escape);
}

// Escape closes the viewer whichever window behind it the person clicked
// last: the main window behind the viewer of a menu command, then the dialog
// and the main window behind the viewer a dialog's button opens (1125 of the
// beam with a web opening).
TEST_F(ViewerModalTest, EscapeClosesTheViewerAfterAClickOnAWindowBehindIt) {
    box.write(box.drives() / "d" / "ZORERIR" / "后张PC轴拉杆复核.OUT", G(" 后张法预应力轴心受拉构件复核\r\n"));
    box.write(box.drives() / "d" / "ZORERIR" / "梁腹矩形孔边配筋.OUT", G(" 梁腹矩形孔边配筋\r\n"));
    int step = 0;
    runDriven([&] {
        qt::MainWindow* mw = fe->mainWindow();
        qt::DialogWidget* d = fe->dialogWidget(127);
        const tk::Viewer* top = tk::model().topViewer();
        qt::ViewerWindow* v = top ? fe->viewerWindow(top->handle) : nullptr;
        if (!mw || !mw->isVisible()) return;
        // Even steps open a viewer once the last one is closed; odd ones
        // click behind the open viewer and press Escape.
        if (step % 2 == 0 && top) return;
        if (step % 2 == 1 && (!v || !v->isVisible())) return;
        switch (step) {
        case 0: mw->action(40120)->trigger(); break;   // 202: 查看简报
        case 1: clickThenEscape(mw); break;
        case 2: openLibraryDialog(127, 1202, wojState()); tk::model().userPress(1125); break;
        case 3:
            EXPECT_EQ(v->parentWidget(), d);
            clickThenEscape(d);
            break;
        case 4: tk::model().userPress(1125); break;
        case 5: clickThenEscape(mw); break;
        case 6: mw->close(); break;
        default: return;
        }
        ++step;
    }, step);
    EXPECT_EQ(step, 7);
}

}  // namespace
}  // namespace woj::test
