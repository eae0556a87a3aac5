// The main window, message boxes, the text viewer and the text window; and
// the whole program on the Qt front end, driven as a person would.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "qtfront/canvas.h"
#include "qtfront/mainwindow.h"
#include "qtfront/viewer.h"
#include "shell/shell.h"
#include "shell/woj.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using WindowTest = QtFrontTest;

TEST_F(WindowTest, MainWindowShowsMenuStatusAndTitleText) {
    WindowOpen2(39, 1000, 650, 30001, G("WOJ 预应力混凝土构件设计软件20240307"));
    WStatusLayout({600, 5000, 9999 - 600 - 5000});
    WStatusText(1, G("工程路径"));
    WStatusText(2, padTo("D:\\ZORERIR\\", 100));
    IGrSelect(1, 0);
    WOJTITLE();
    fe->sync();
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    EXPECT_EQ(mw->size(), QSize(1000, 650));
    EXPECT_EQ(mw->windowTitle(), QString::fromUtf8("WOJ 预应力混凝土构件设计软件20240307"));

    // Top-level popups with their access keys, greyed items greyed.
    QList<QAction*> top = mw->menuBar()->actions();
    ASSERT_EQ(top.size(), 8);
    EXPECT_EQ(top[0]->text(), QString::fromUtf8("文件&I"));
    EXPECT_EQ(top[4]->text(), QString::fromUtf8("4受扭构件&D（待开发）"));
    ASSERT_NE(mw->action(40001), nullptr);
    EXPECT_EQ(mw->action(40001)->text(), QString::fromUtf8("退出E&xit"));
    EXPECT_TRUE(mw->action(40092)->isEnabled());
    EXPECT_FALSE(mw->action(40044)->isEnabled());
    EXPECT_EQ(mw->action(40044)->text(), QString::fromUtf8("输入及计算（待开发）"));
    EXPECT_TRUE(mw->action(40284)->menu() != nullptr);
    WMenuSetState(40284, 1, 0);
    fe->sync();
    EXPECT_FALSE(mw->action(40284)->isEnabled());
    WMenuSetState(40284, 1, 1);
    fe->sync();
    EXPECT_TRUE(mw->action(40284)->isEnabled());

    // Three status parts: 600 and 5000 of 9999 of the width, the rest last.
    EXPECT_EQ(mw->statusPart(1)->text(), QString::fromUtf8("工程路径"));
    EXPECT_EQ(mw->statusPart(2)->text(), QStringLiteral("D:\\ZORERIR\\"));
    EXPECT_EQ(mw->statusPart(3)->text(), QString());
    EXPECT_NEAR(mw->statusPart(1)->width(), 1000 * 600 / 9999, 2);
    EXPECT_NEAR(mw->statusPart(2)->width(), 1000 * 5000 / 9999, 2);
    EXPECT_GT(mw->statusPart(3)->width(), 100);

    // The about text is drawn in the window's area.
    QImage area = mw->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(inkPixels(area), 500);
    mw->grab().save(QString::fromStdString(shotPath("main-window.png")));
    // Kept when the window is made smaller or hidden and shown again.
    mw->resize(700, 450);
    mw->hide();
    mw->show();
    QImage smaller = mw->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(inkPixels(smaller), 300);
    EXPECT_NEAR(mw->statusPart(2)->width(), 700 * 5000 / 9999, 2);
}

TEST_F(WindowTest, MessageBoxIsModalWithTheRoutinesTitleAndText) {
    BoxAnswerer answer;
    WMessageBox(0, 3, 1, G("工作路径中找不到报告：PC筋圆形局压计算.out！"), G("请重新选择路径。"));
    ASSERT_EQ(answer.boxes.size(), 1u);
    EXPECT_EQ(answer.boxes[0].title, QString::fromUtf8("请重新选择路径。"));
    EXPECT_EQ(answer.boxes[0].text, QString::fromUtf8("工作路径中找不到报告：PC筋圆形局压计算.out！"));
    EXPECT_EQ(answer.boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answer.boxes[0].modal);
}

TEST_F(WindowTest, ViewerShowsTheFileAndClosesBackToTheProgram) {
    box.write(box.drives() / "d" / "ZORERIR" / "后张PC轴拉杆复核.OUT",
              G(" 后张法预应力轴心受拉构件复核      \r\n Nu=   512.3 kN\r\n"));
    WindowOpen2(39, 1000, 650, 30001, G("WOJ"));
    fe->sync();
    int32_t handle = 0;
    WindowOpenChild2(handle, 23, -1, -1, 700, 600, G("查看详细结果：后张PC轴拉杆复核.out"));
    WEditFile(G("D:\\ZORERIR\\后张PC轴拉杆复核.OUT"), 1, 0, 8965, 4);
    qt::ViewerWindow* v = fe->viewerWindow(handle);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("查看详细结果：后张PC轴拉杆复核.out"));
    EXPECT_EQ(v->text()->toPlainText(),
              QString::fromUtf8(" 后张法预应力轴心受拉构件复核\n Nu=   512.3 kN\n"));
    EXPECT_TRUE(v->text()->isReadOnly());
    // A fixed-width face: every Latin character one column, Chinese two.
    QFontMetrics fm(v->text()->font());
    EXPECT_EQ(QFontInfo(v->text()->font()).family(), QStringLiteral("Noto Sans Mono CJK SC"));
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("i")), fm.horizontalAdvance(QStringLiteral("W")));
    EXPECT_EQ(fm.horizontalAdvance(QString::fromUtf8("后")), 2 * fm.horizontalAdvance(QStringLiteral("W")));
    v->grab().save(QString::fromStdString(shotPath("viewer.png")));

    // Closing the window is a close request of the child; the program closes it.
    auto events = act([&] { v->close(); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, 9);
    EXPECT_EQ(events[0].message[0], handle);
    EXPECT_NE(fe->viewerWindow(handle), nullptr);
    WindowCloseChild(handle);
    EXPECT_EQ(fe->viewerWindow(handle), nullptr);
    EXPECT_NE(fe->mainWindow(), nullptr);
}

TEST_F(WindowTest, TextWindowShowsWhatIsPutIntoIt) {
    WEditPutTextPart(G("砼立方抗压强度 < C15！"), 1);
    fe->sync();
    ASSERT_NE(fe->textWindow(), nullptr);
    EXPECT_TRUE(fe->textWindow()->isVisible());
    EXPECT_EQ(fe->textWindow()->toPlainText(), QString::fromUtf8("砼立方抗压强度 < C15！"));
    // Closed by the person, it stays closed until the program adds to it.
    fe->textWindow()->close();
    fe->sync();
    EXPECT_FALSE(fe->textWindow()->isVisible());
    WEditPutTextPart(G("钢筋"), 1);
    fe->sync();
    EXPECT_TRUE(fe->textWindow()->isVisible());
    EXPECT_EQ(fe->textWindow()->toPlainText(), QString::fromUtf8("钢筋砼立方抗压强度 < C15！"));
}

// The program itself on the Qt front end: start-up, a calculation's dialog
// from the menu, a compute, the dialog's close and the main window's close.
TEST_F(WindowTest, TheProgramRunsOnTheQtFrontEnd) {
    BoxAnswerer answer;
    int step = 0;
    QString status;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        qt::MainWindow* mw = fe->mainWindow();
        qt::DialogWidget* d = fe->dialogWidget(148);
        switch (step) {
        case 0:
            if (!mw) return;
            mw->action(40119)->trigger();   // 202: input and compute
            step = 1;
            break;
        case 1:
            if (!d || !d->isVisible()) return;
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8("WOJ-202后张法预应力轴心受拉构件计算"));
            EXPECT_EQ(d->height(), d->pixels(0, 160).height());
            EXPECT_FALSE(mw->action(40284)->isEnabled());   // groups greyed while it is open
            d->grab().save(QString::fromStdString(shotPath("program-dialog-202.png")));
            mw->grab().save(QString::fromStdString(shotPath("program-main.png")));
            qobject_cast<QPushButton*>(d->widgetOf(6))->click();
            step = 2;
            break;
        case 2:
            if (!d) return;
            status = qobject_cast<QLineEdit*>(d->widgetOf(1025))->text();
            if (status == QString::fromUtf8("等待计算")) return;
            d->grab().save(QString::fromStdString(shotPath("program-dialog-202-computed.png")));
            d->close();   // the title bar's close
            step = 3;
            break;
        case 3:
            if (d) return;
            EXPECT_TRUE(mw->action(40284)->isEnabled());
            mw->close();
            step = 4;
            break;
        default: break;
        }
    });
    driver.start(30);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the program did not end; stuck at step " << step;
        step = 99;
        tk::model().userClose();
    });
    watchdog.start(30000);
    int status_ = runWoj();
    driver.stop();
    watchdog.stop();
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(step, 4);
    EXPECT_FALSE(status.isEmpty());
    EXPECT_EQ(fe->mainWindow(), nullptr);
}

}  // namespace
}  // namespace woj::test
