// The main window, its menu states, the user's actions as events through
// WEventWait, message boxes, the text window, the viewer and the pause.
#include "tests/toolkit/toolkit_fixture.h"

namespace woj::test {
namespace {

using tk::model;

// Every test here starts the kit and opens the main window 1000 wide with its menu, so menu items
// can be looked up by id from the start.
class MainMenu : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        WKitStart();
        WindowOpen2(39, 1000, 650, 30001, "WOJ 标题20240307");
    }
    // A missing id is recorded as a test failure through EXPECT_NE and then reads as not greyed,
    // so the lookup is never dereferenced when it is null.
    static bool greyed(int32_t id) {
        const tk::MenuItem* m = model().menuItem(id);
        EXPECT_NE(m, nullptr) << id;
        return m && m->greyed;
    }
};

// The menu has eight top-level popups. Children are reached by index, so menu[6].children[5] is
// the sixth item of the seventh popup. Item 40044 starts greyed, so it cannot be used.
TEST_F(MainMenu, WindowTitleSizeAndPopupIds) {
    const tk::MainWindow& w = model().mainWindow();
    EXPECT_TRUE(w.open);
    EXPECT_EQ(w.title, "WOJ 标题20240307");
    EXPECT_EQ(w.width, 1000);
    ASSERT_EQ(w.menu.size(), 8u);
    EXPECT_EQ(w.menu[1].id, 40284);
    EXPECT_EQ(w.menu[1].text, "1受弯构件&A");
    EXPECT_EQ(w.menu[6].children[5].id, 40031);
    EXPECT_TRUE(model().menuItemUsable(40092));
    EXPECT_FALSE(model().menuItemUsable(40044));   // greyed in the resource
}

// Option 1 with state 0 greys the popup 40284 only. Its submenus and items keep their own greyed
// flags, yet none of them is usable, and a user's click on one of them is refused, because it is
// reached through the greyed popup.
TEST_F(MainMenu, GreyingAPopupByIdLeavesItsItemsOwnStates) {
    WMenuSetState(40284, 1, 0);
    EXPECT_TRUE(greyed(40284));
    for (int32_t sub : {40023, 40091, 40026, 40088}) EXPECT_FALSE(greyed(sub)) << sub;
    for (int32_t item : {40092, 40025, 40024, 40093}) {
        EXPECT_FALSE(greyed(item)) << item;
        EXPECT_FALSE(model().menuItemUsable(item)) << item;   // reachable only through the popup
        EXPECT_FALSE(model().userMenu(item)) << item;
    }
    // State 1 enables the popup again, and its items become usable at once.
    WMenuSetState(40284, 1, 1);
    EXPECT_TRUE(model().menuItemUsable(40092));
}

// Greying popup 40030 and then enabling it again does not clear the greyed flag the resource gave
// to each of its items.
TEST_F(MainMenu, EnablingAPopupDoesNotEnableItemsTheResourceGreys) {
    WMenuSetState(40030, 1, 0);
    WMenuSetState(40030, 1, 1);
    EXPECT_FALSE(greyed(40030));
    for (int32_t item : {40064, 40065, 40073, 40074, 40067, 40068, 40158, 40159, 40076, 40077,
                         40041, 40042}) {
        EXPECT_TRUE(greyed(item)) << item;
        EXPECT_FALSE(model().menuItemUsable(item)) << item;
    }
}

// Option 2, or a state other than 0 and 1, leaves the popup as it was.
TEST_F(MainMenu, OtherOptionsAndStatesAreIgnored) {
    WMenuSetState(40284, 2, 0);
    WMenuSetState(40284, 1, 5);
    EXPECT_FALSE(greyed(40284));
}

// Part numbers count from 1, so part 1 lands in statusText[0]. Part 4 is past the three widths and
// is dropped, which leaves part 3 empty.
TEST_F(MainMenu, StatusBarThreeParts) {
    WStatusLayout({600, 5000, 4399});
    WStatusText(1, "工程路径");
    WStatusText(2, "D:\\ZORERIR\\");
    WStatusText(4, "ignored");
    EXPECT_EQ(model().mainWindow().statusWidths, (std::vector<int32_t>{600, 5000, 4399}));
    EXPECT_EQ(model().mainWindow().statusText[0], "工程路径");
    EXPECT_EQ(model().mainWindow().statusText[1], "D:\\ZORERIR\\");
    EXPECT_EQ(model().mainWindow().statusText[2], "");
}

class Events : public ToolkitTest {};

// Seven actions give six events, because choosing in an empty list is refused and queues nothing.
TEST_F(Events, UserActionsArriveAsTheirEvents) {
    openDialog900();
    model().userMenu(40001);
    model().userPress(1104);
    model().userEdit(1048, "0.45");
    model().userFocus(1048, 1090);
    model().userChooseList(1040, 1);   // the list is empty: refused
    model().userCheck(1041, 1);
    model().userRadio(1060);

    // Type 2 is a menu pick on the main window, and type 3 is a button press. Type 10 is a field
    // change: v1 and v2 are equal for a new value, and differ for a focus move from v1 to v2.
    struct Want { int32_t type, window, v1, v2; };
    const Want wants[] = {
        {2, tk::MainWindowHandle, 40001, 0}, {3, 900, 1104, 0}, {10, 900, 1048, 1048},
        {10, 900, 1048, 1090},               {10, 900, 1041, 1041}, {10, 900, 1060, 1060},
    };
    for (const Want& w : wants) {
        tk::Event e = next();
        EXPECT_EQ(e.type, w.type);
        EXPECT_EQ(e.message[0], w.window);
        EXPECT_EQ(e.message[1], w.v1);
        EXPECT_EQ(e.message[2], w.v2);
    }
    EXPECT_EQ(text(1048), "0.45");
    EXPECT_EQ(model().currentDialog()->focusField, 1090);
    int32_t idx = 0;
    WDialogGetRadioButton(1059, idx);
    EXPECT_EQ(idx, 2);
    // Once the queue is empty, the wait hands back a close request of type 9 instead of blocking.
    EXPECT_EQ(next().type, 9);   // nothing left: a close request
}

// When the dialog is loaded and shown this way, an edit still changes the text but queues no field
// event.
TEST_F(Events, FieldEventsOnlyWhenReported) {
    WKitStart();
    WDialogLoad(900);
    WDialogShow(-1, 125, 0, 2);
    EXPECT_TRUE(model().userEdit(1048, "0.5"));   // the edit itself happens
    EXPECT_TRUE(model().pendingEvents().empty());
    EXPECT_EQ(text(1048), "0.5");
}

// Each refused action below leaves the event queue empty, which is checked once the hidden dialog
// has also refused a press.
TEST_F(Events, APersonCannotUseWhatIsHiddenDisabledReadOnlyOrNotShown) {
    openDialog900();
    WDialogFieldState(1104, 0);
    WDialogFieldState(1048, 2);
    WDialogFieldState(1041, 3);
    EXPECT_FALSE(model().userPress(1104));
    EXPECT_FALSE(model().userEdit(1048, "1"));
    EXPECT_FALSE(model().userCheck(1041, 1));
    EXPECT_FALSE(model().userEdit(1028, "report"));   // the report field is read-only
    EXPECT_FALSE(model().userPress(1048));            // not a button
    EXPECT_FALSE(model().userEdit(4711, "1"));
    // The focus never moves to a field from itself (that event means a
    // changed value), nor to a label, a group box or the canvas.
    EXPECT_FALSE(model().userFocus(1090, 1090));
    EXPECT_FALSE(model().userFocus(1090, 1201));
    EXPECT_FALSE(model().userFocus(1090, 1200));
    EXPECT_FALSE(model().userFocus(1090, 1003));
    WDialogHide();
    EXPECT_FALSE(model().userPress(2));
    EXPECT_TRUE(model().pendingEvents().empty());
    WDialogShow(-1, 125, 0, 2);
    // The close box is pressed while the dialog is shown again, so it arrives as a type-3 press of
    // button 2.
    EXPECT_TRUE(model().userCloseDialog());   // the close box presses button 2
    tk::Event e = next();
    EXPECT_EQ(e.type, 3);
    EXPECT_EQ(e.message[1], 2);
}

// Scripted steps run before the source is asked. The source is called again while it returns true:
// the first call queues nothing, the second queues menu 40001, and the third returns false, which
// leaves only close requests.
TEST_F(Events, StepsAndSourceFeedTheWaitThenACloseRequest) {
    openDialog900();
    front.push([](tk::Model& m) { m.userPress(1104); });
    int calls = 0;
    front.setSource([&calls](tk::Model& m) {
        if (++calls > 2) return false;
        if (calls == 2) m.userMenu(40001);
        return true;   // the first call acts without an event: asked again
    });
    EXPECT_EQ(next().type, 3);
    tk::Event e = next();
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(e.message[1], 40001);
    EXPECT_EQ(next().type, 9);
    EXPECT_EQ(next().type, 9);   // and again: a waiting program never hangs
    EXPECT_TRUE(front.exhausted());
}

// The viewer's path comes back without the trailing blanks it was given.
TEST_F(Events, ViewerCloseRequestNamesTheChildWindow) {
    WKitStart();
    int32_t child = 0;
    WindowOpenChild2(child, 23, -1, -1, 700, 600, "查看详细结果：x.out");
    WEditFile("D:\\ZORERIR\\x.out  ", 1, 0, 8965, 4);
    ASSERT_NE(child, tk::MainWindowHandle);
    ASSERT_EQ(front.viewersOpened().size(), 1u);
    EXPECT_EQ(front.viewersOpened()[0].path, "D:\\ZORERIR\\x.out");
    EXPECT_EQ(front.viewersOpened()[0].title, "查看详细结果：x.out");

    // With the script at its end, the viewer is closed first, then the main window.
    tk::Event e = next();
    // While a viewer is open, the close request names that child. Once it is closed, the request
    // names the main window.
    EXPECT_EQ(e.type, 9);
    EXPECT_EQ(e.message[0], child);
    WindowCloseChild(child);
    EXPECT_EQ(model().topViewer(), nullptr);
    e = next();
    EXPECT_EQ(e.type, 9);
    EXPECT_EQ(e.message[0], tk::MainWindowHandle);
}

// The recorded title is the fifth argument and the text is the fourth. The second argument, 3,
// becomes the icon.
TEST_F(Events, MessageBoxesPausesAndTextWindowAreRecorded) {
    WMessageBox(0, 3, 1, "工作路径中找不到文件", "请重新选择路径。");
    IOsPause(1500);
    ASSERT_EQ(front.messages().size(), 1u);
    EXPECT_EQ(front.messages()[0].title, "请重新选择路径。");
    EXPECT_EQ(front.messages()[0].text, "工作路径中找不到文件");
    EXPECT_EQ(front.messages()[0].icon, 3);
    EXPECT_EQ(front.pauses(), (std::vector<int32_t>{1500}));

    // Position 1 puts the text in front of what is already there, and 999 adds it at the end. This
    // gives first, second, end.
    WEditPutTextPart("second\r\n", 1);
    WEditPutTextPart("first\r\n", 1);
    WEditPutTextPart("end", 999);
    EXPECT_EQ(model().textWindow(), "first\r\nsecond\r\nend");
}

// The date is packed as 2024*10000 + 3*100 + 7 = 20240307. It is static, so it is set back to
// zeros before the test ends.
TEST_F(Events, DateIsFixedForTests) {
    tk::HeadlessFrontEnd::setToday(2024, 3, 7);
    int32_t y = 0, m = 0, d = 0;
    IOsTodayDate(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240307);
    tk::HeadlessFrontEnd::setToday(0, 0, 0);
}

}  // namespace
}  // namespace woj::test
