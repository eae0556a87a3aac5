// The program's menu dialogs on the Qt front end as an engineer meets them:
// each opened by its "输入及计算" command over the main window, then looked at.
#include <QApplication>
#include <QImage>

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

}  // namespace
}  // namespace woj::test
