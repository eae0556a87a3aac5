// What a person does reaches the program as the events WEventWait returns:
// field events on committed edits and focus moves (never per keystroke),
// buttons, the title-bar close as the close button, the main window's close
// as the close request; the pause keeps the windows served.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "qtfront/mainwindow.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kForm = R"DLG(DIALOG 900 "WOJ-900输入" 300 160
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    80   80
LTEXT          1002  "宽b"              90   8    27   12
INTEGEREDIT    1042  "200"              120  6    40   14
LTEXT          1005  "高h"              90   26   27   12
INTEGEREDIT    1057  "500"              120  24   40   14
REALEDIT       1007  "0.70"             120  42   40   14
INTEGERSPIN    1119  "1"                170  42   30   14
COMBOBOX       1035  ""                 120  60   60   80
CHECKBOX       1060  "抗震设计"         190  6    60   12
RADIOBUTTON    1112  "普通松弛"         190  24   60   12 GROUP
RADIOBUTTON    1115  "低松弛"           190  40   60   12
EDIT           1025  "等待计算"         4    100  200  14
DEFPUSHBUTTON  6     "计算"             210  100  36   16
PUSHBUTTON     1124  "打开简报"         250  100  46   16
PUSHBUTTON     2     "关闭"             210  120  36   16
[Ranges]
 1119 1 5
[Formats]
 1007 (F4.2)
)DLG";

struct Ev { int32_t type, v1, v2; };
bool operator==(const Ev& a, const Ev& b) { return a.type == b.type && a.v1 == b.v1 && a.v2 == b.v2; }
std::ostream& operator<<(std::ostream& o, const Ev& e) {
    return o << "(" << e.type << ", " << e.v1 << ", " << e.v2 << ")";
}

std::vector<Ev> brief(const std::vector<tk::Event>& events) {
    std::vector<Ev> out;
    for (const tk::Event& e : events) out.push_back({e.type, e.message[1], e.message[2]});
    return out;
}

class EventTest : public QtFrontTest {
protected:
    void SetUp() override {
        QtFrontTest::SetUp();
        dlg = showDialog(kForm);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(activate(dlg)) << "the dialog did not become the active window";
    }
    template <class W>
    W* w(int32_t id) {
        return qobject_cast<W*>(dlg->widgetOf(id));
    }
    // Put the focus on a field as the starting point of a test, dropping
    // the focus event that this move itself gives.
    void focusOn(int32_t id) {
        ASSERT_TRUE(activate(dlg)) << "the dialog did not become the active window";
        dlg->widgetOf(id)->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(dlg->widgetOf(id)->hasFocus()) << id << " did not take the focus";
        QApplication::processEvents();
        int32_t type = 0;
        int32_t message[12] = {};
        while (!tk::model().pendingEvents().empty()) WEventWait(type, message);
    }
    qt::DialogWidget* dlg = nullptr;
};

// A person selecting a field's text and typing over it.
void retype(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

int32_t integerOf(int32_t field) {
    int32_t v = 0;
    WDialogGetInteger(field, v);
    return v;
}

TEST_F(EventTest, TypingIsNoEventTabCommitsThenMovesTheFocus) {
    auto* b = w<QLineEdit>(1042);
    focusOn(1042);
    auto events = act([&] {
        retype(b, "350");
        // Keystrokes alone reach nothing of the program.
        EXPECT_TRUE(tk::model().pendingEvents().empty());
        EXPECT_EQ(integerOf(1042), 200);
        QTest::keyClick(b, Qt::Key_Tab);
    });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{10, 1042, 1042}, {10, 1042, 1057}}));
    EXPECT_EQ(events[0].message[0], 900);
    EXPECT_EQ(integerOf(1042), 350);

    // Moving on without a change is a focus move only.
    events = act([&] { QTest::keyClick(w<QLineEdit>(1057), Qt::Key_Tab); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{10, 1057, 1007}}));
}

TEST_F(EventTest, EnterCommitsTheEditAndPressesTheDefaultButton) {
    auto* r = w<QLineEdit>(1007);
    focusOn(1007);
    auto events = act([&] {
        retype(r, "0.85");
        QTest::keyClick(r, Qt::Key_Return);
    });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{10, 1007, 1007}, {3, 6, 0}}));
    REAL v = 0.0f;
    WDialogGetReal(1007, v);
    EXPECT_FLOAT_EQ(static_cast<float>(v), 0.85f);

    // On a focused push button Enter presses that button.
    focusOn(1124);
    events = act([&] { QTest::keyClick(w<QPushButton>(1124), Qt::Key_Return); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{3, 1124, 0}}));
}

TEST_F(EventTest, ListChecksRadiosSpinsAndButtons) {
    WDialogPutMenu(1035, {G("C30"), G("C40"), G("C50")}, 3, 3, 1);
    fe->sync();
    auto* list = w<QComboBox>(1035);
    focusOn(1035);
    auto events = act([&] { QTest::keyClick(list, Qt::Key_Down); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{10, 1035, 1035}}));
    int32_t sel = 0;
    WDialogGetMenu(1035, sel);
    EXPECT_EQ(sel, 2);

    events = act([&] { QTest::mouseClick(w<QCheckBox>(1060), Qt::LeftButton); });
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(brief(events).back(), (Ev{10, 1060, 1060}));
    int32_t on = 0;
    WDialogGetCheckBox(1060, on);
    EXPECT_EQ(on, 1);

    events = act([&] { QTest::mouseClick(w<QRadioButton>(1115), Qt::LeftButton); });
    EXPECT_EQ(brief(events).back(), (Ev{10, 1115, 1115}));
    int32_t index = 0;
    WDialogGetRadioButton(1112, index);
    EXPECT_EQ(index, 2);
    fe->sync();
    EXPECT_FALSE(w<QRadioButton>(1112)->isChecked());

    // A spin arrow is a committed change.
    auto* spin = w<QSpinBox>(1119);
    events = act([&] { spin->stepUp(); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{10, 1119, 1119}}));
    EXPECT_EQ(integerOf(1119), 2);

    events = act([&] { w<QPushButton>(1124)->click(); });
    EXPECT_EQ(brief(events).back(), (Ev{3, 1124, 0}));
}

TEST_F(EventTest, WithoutFieldEventsReportedEditsStillReachTheFields) {
    WKitOption(10, 0);
    auto* b = w<QLineEdit>(1042);
    focusOn(1042);
    auto events = act([&] {
        retype(b, "420");
        QTest::keyClick(b, Qt::Key_Tab);
        w<QPushButton>(6)->click();
    });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{3, 6, 0}}));
    EXPECT_EQ(integerOf(1042), 420);
}

TEST_F(EventTest, TitleBarCloseIsTheCloseButtonAndOnlyTheMainWindowEndsTheProgram) {
    auto events = act([&] { dlg->close(); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{3, 2, 0}}));
    fe->sync();
    EXPECT_TRUE(dlg->isVisible());   // the program closes it, not the front end

    events = act([&] { QTest::keyClick(dlg, Qt::Key_Escape); });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{3, 2, 0}}));

    WindowOpen2(39, 1000, 650, 30001, G("WOJ 测试"));
    fe->sync();
    ASSERT_NE(fe->mainWindow(), nullptr);
    events = act([&] { fe->mainWindow()->close(); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, 9);
    EXPECT_EQ(events[0].message[0], tk::MainWindowHandle);
    fe->sync();
    EXPECT_NE(fe->mainWindow(), nullptr);   // still there until the program closes the kit
    WKitClose();   // the program's orderly stop: every window goes with the kit
    EXPECT_EQ(fe->mainWindow(), nullptr);
    EXPECT_EQ(fe->dialogWidget(900), nullptr);
}

TEST_F(EventTest, MenuCommandsOfEnabledItemsOnly) {
    WindowOpen2(39, 1000, 650, 30001, G("WOJ 测试"));
    fe->sync();
    qt::MainWindow* mw = fe->mainWindow();
    ASSERT_NE(mw, nullptr);
    auto events = act([&] {
        mw->action(40044)->trigger();   // greyed in the resource: nothing
        mw->action(40092)->trigger();
    });
    EXPECT_EQ(brief(events), (std::vector<Ev>{{2, 40092, 0}}));
}

TEST_F(EventTest, PauseKeepsTheWindowsServed) {
    bool served = false;
    QTimer::singleShot(50, qApp, [&] { served = true; });
    QElapsedTimer clock;
    clock.start();
    IOsPause(30);
    EXPECT_TRUE(served);
    EXPECT_GE(clock.elapsed(), 290);
    // What the person did meanwhile waits for the program.
    QTimer::singleShot(10, qApp, [&] { w<QPushButton>(6)->click(); });
    IOsPause(10);
    EXPECT_EQ(tk::model().pendingEvents().size(), 1u);
}

TEST(EventWaitAlone, WithNoWindowTheWaitEndsAsACloseRequest) {
    Sandbox box;
    tk::model().reset();
    qt::QtFrontEnd fe;
    fe.install();
    WKitStart();
    int32_t type = 0;
    int32_t message[12] = {};
    WEventWait(type, message);   // must not hang
    EXPECT_EQ(type, 9);
    fe.uninstall();
    tk::model().reset();
}

}  // namespace
}  // namespace woj::test
