// Menu commands: every "输入及计算" command loads, sizes, titles and shows its
// dialog, adjusts the fields of shared dialogs, greys the calculation groups
// while the dialog is open and lets them go again when it closes.
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// One row per menu command: the command id, the KEYID it must set, the dialog resource, the height
// and title that dialog must show, and the button pressed to close it (1105 for dialogs 108 and
// 109, 2 for all others).
struct Opening {
    int32_t command, keyid, dialog, height;
    const char* title;
    int32_t close;
};

// Titles as the user sees them: the handler's, or the resource's own.
const Opening kOpenings[] = {
    {40092, 101, 149, 170, "WOJ-101先张法预应力混凝土梁(板)计算", 2},
    {40024, 102, 152, 135, "WOJ-102后张法预应力混凝土梁预应力钢筋计算", 2},
    {40027, 103, 150, 170, "WOJ-103后张法预应力混凝土梁计算(半跨有一圆弧曲线布筋)", 2},
    {40089, 104, 149, 170, "WOJ-104后张法预应力混凝土矩形梁板裂缝宽度计算", 2},
    {40007, 201, 148, 160, "WOJ-201先张法轴心受拉杆预应力损失计算", 2},
    {40119, 202, 148, 160, "WOJ-202后张法预应力轴心受拉构件计算", 2},
    {40117, 203, 147, 128, "WOJ 203预应力混凝土受拉构件承载力复核", 2},
    {40044, 204, 128, 105, "ZUN-205非对称配筋矩形截面柱单向偏心受拉计算", 2},
    {40082, 301, 145, 160, "WOJ-301预应力筋矩形垫板锚固局压验算", 2},
    {40009, 302, 146, 160, "WOJ-302预应力筋圆形垫板锚固局压验算", 2},
    {40019, 401, 108, 215, "WOJ-401矩形截面受扭配筋计算", 1105},
    {40014, 501, 109, 216, "WOJ-501板冲切计算", 1105},
    {40022, 502, 109, 216, "WOJ-502无腹筋板冲切复核", 1105},
    {40034, 503, 109, 216, "WOJ-503有箍筋板冲切复核", 1105},
    {40037, 504, 109, 216, "WOJ-504弯起筋板冲切复核", 1105},
    {40040, 505, 109, 216, "WOJ-505板柱节点冲切计算", 1105},
    {40064, 801, 113, 134, "ZUN-801矩形截面轴心受拉构件裂缝宽度计算", 2},
    {40073, 802, 113, 134, "ZUN-802矩形截面偏心受拉构件裂缝宽度计算", 2},
    {40067, 803, 113, 134, "ZUN-803矩形截面受弯构件裂缝宽度计算", 2},
    {40158, 804, 125, 138, "ZUN-804工形或倒T形截面受弯构件裂缝宽度计算", 2},
    {40076, 805, 114, 178, "ZUN-805矩形、工形偏压构件裂缝宽度计算", 2},
    {40041, 807, 114, 178, "WOJ-607受弯构件挠度验算", 2},
    {40318, 1201, 124, 184, "ZUN-1201受弯构件截面疲劳应力验算", 2},
};

// The seven calculation groups and the group popup left openable per command.
const int32_t kGroupPopups[] = {40284, 40003, 40012, 40017, 40010, 40030, 40006};

// Gives the one group popup that stays usable while this KEYID's dialog is open, or 0 when all
// seven are greyed. For example, 503 falls in 501..505 and gives 40006, while 801 matches no
// branch and gives 0.
int32_t openableGroup(int32_t keyid) {
    if (keyid == 204) return 40003;
    if (keyid == 401) return 40030;
    if (keyid == 301 || keyid == 302 || (keyid >= 501 && keyid <= 505)) return 40006;
    return 0;
}

// Each command queues two steps: one checks the freshly opened dialog and the menu, then presses
// its close button; the next checks the state after closing. run() drives the queued steps and
// must return 0.
TEST_F(ShellTest, EveryCommandOpensItsDialogAndGreysTheGroupsUntilClosed) {
    for (const Opening& o : kOpenings) {
        // Commands the resource greys can only arrive as toolkit events.
        event(MenuSelect, o.command);
        // The lambda captures the row by value, so it still holds the right row when the queued
        // step runs after the loop has moved on.
        step([o](tk::Model& m) {
            // SCOPED_TRACE tags every failure inside the step with the KEYID, because all rows
            // share the same expectations.
            SCOPED_TRACE(o.keyid);
            EXPECT_EQ(wojState().KEYID, o.keyid);
            EXPECT_EQ(wojState().IPANEL, 0);
            const tk::Dialog* d = m.currentDialog();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->id, o.dialog);
            EXPECT_EQ(d->title, o.title);
            EXPECT_EQ(d->height, o.height);
            EXPECT_TRUE(d->visible);
            EXPECT_TRUE(d->modeless);
            // Every dialog must open at the same vertical position, 125, whatever its height.
            EXPECT_EQ(d->y, 125);
            const int32_t open = openableGroup(o.keyid);
            for (int32_t popup : kGroupPopups) {
                // Only the group returned by openableGroup may stay usable; for a KEYID that maps
                // to 0, every popup must be greyed.
                EXPECT_EQ(m.menuItemUsable(popup), popup == open) << popup;
                // Inside the usable popup every child entry must still be greyed, so the popup
                // opens but none of its commands can start.
                if (popup != open) continue;
                for (const tk::MenuItem& sub : m.menuItem(popup)->children)
                    EXPECT_FALSE(m.menuItemUsable(sub.id)) << sub.id;
            }
            // Command 40001 sits outside the seven groups and is never greyed by an open dialog.
            EXPECT_TRUE(m.menuItemUsable(40001));
            EXPECT_TRUE(m.userPress(o.close));
        });
        step([o](tk::Model& m) {
            SCOPED_TRACE(o.keyid);
            EXPECT_EQ(m.currentDialog(), nullptr);
            // After closing, every group comes back except 40017, which stays unusable in every
            // case.
            for (int32_t popup : kGroupPopups) EXPECT_EQ(m.menuItemUsable(popup), popup != 40017) << popup;
            EXPECT_TRUE(m.menuItemUsable(40005));   // 302 after any dialog
            // What the resource greys stays greyed.
            for (int32_t cmd : {40044, 40045, 40019, 40064, 40076, 40041, 40318})
                EXPECT_FALSE(m.menuItemUsable(cmd)) << cmd;
            // Closing the dialog does not reset KEYID, so the last calculation stays selected.
            EXPECT_EQ(wojState().KEYID, o.keyid);
        });
    }
    EXPECT_EQ(run(), 0);
}

// The override puts only the fields that 201 and 202 change on dialog 148. Opening 201 and then
// 202 shows that each load starts from the resource and not from the previous calculation's edits.
TEST_F(ShellTest, SharedDialogsAreAdjustedPerCalculation) {
    tk::overrideResource("dialogs/148.dlg",
                         calcDialog(148, u8"WOJ-202后张法预应力轴心受拉构件计算", 300, 6, 2, 1028,
                                    u8"INTEGEREDIT 1059 \"\" 4 110 40 12\n"
                                    u8"INTEGEREDIT 1119 \"\" 50 110 40 12\n"
                                    u8"LTEXT 1041 \"张拉端间距/m\" 4 130 40 12\n"
                                    u8"LTEXT 1006 \"b'f\" 4 150 40 12\n"
                                    u8"LTEXT 1030 \"锚具变形a/mm\" 50 150 40 12\n"));
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40007)); });
    step([](tk::Model& m) {
        const tk::Dialog* d = m.currentDialog();
        for (int32_t f : {1059, 1119}) EXPECT_EQ(d->field(f)->state, tk::FieldState::Hidden) << f;
        EXPECT_EQ(d->field(1041)->state, tk::FieldState::Enabled);
        // trimRight strips any padding, so a blanked caption compares equal to "".
        EXPECT_EQ(trimRight(d->field(1006)->text), "");
        EXPECT_TRUE(m.userPress(2));
    });
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40119)); });
    step([](tk::Model& m) {
        const tk::Dialog* d = m.currentDialog();
        EXPECT_EQ(d->title, "WOJ-202后张法预应力轴心受拉构件计算");
        // A fresh load: 201's changes are gone, 202's own are made.
        for (int32_t f : {1059, 1119}) EXPECT_EQ(d->field(f)->state, tk::FieldState::Enabled) << f;
        EXPECT_EQ(d->field(1041)->state, tk::FieldState::Hidden);
        EXPECT_EQ(d->field(1006)->text, "b'f");
        EXPECT_EQ(d->field(1030)->text, "夹片锚具锚口损失d/MPa");
    });
    EXPECT_EQ(run(), 0);
}

// With KEYID stubbed to 203, pressing button 6 must leave dialog 147 open with field 1025 showing
// "等待计算".
TEST_F(ShellTest, CommandWithoutCalculationOpensItsDialogAndComputesNothing) {
    stub({.KEYID = 203});
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40117)); });
    step([](tk::Model& m) { EXPECT_TRUE(m.userPress(6)); });
    step([](tk::Model& m) {
        EXPECT_EQ(m.currentDialogId(), 147);
        EXPECT_EQ(fieldText(1025), "等待计算");
    });
    EXPECT_EQ(run(), 0);
    // Computing nothing also means no ZORERIR output folder is created and no message box appears.
    EXPECT_FALSE(std::filesystem::exists(box.drives() / "d" / "ZORERIR"));
    EXPECT_TRUE(front.messages().empty());
}

// Each case reopens the menu with OPENRMENU before CLSERMENU, so no earlier case's greying carries
// over.
TEST_F(ShellTest, ClserMenuLeavesOneGroupOpenOntoGreyedEntries) {
    // popup 0 matches none of kGroupPopups, so groups 4, 8, 12 and 15 must leave every popup
    // unusable.
    struct Case { int32_t group, popup; std::vector<int32_t> items; };
    const std::vector<Case> cases = {
        {1, 40284, {40023, 40091, 40026, 40088}}, {2, 40003, {40004, 40118, 40116, 40043}},
        {3, 40012, {40015}}, {5, 40010, {40013, 40021, 40033, 40036, 40039}},
        {6, 40030, {40063, 40072, 40066, 40157, 40075, 40031}}, {7, 40006, {40029}},
        {4, 0, {}}, {8, 0, {}}, {12, 0, {}}, {15, 0, {}}};
    step([&](tk::Model& m) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.group);
            OPENRMENU();
            CLSERMENU(c.group);
            for (int32_t popup : kGroupPopups) EXPECT_EQ(m.menuItemUsable(popup), popup == c.popup) << popup;
            // Listed entries must be greyed even though their popup stays usable.
            for (int32_t id : c.items) EXPECT_TRUE(m.menuItem(id)->greyed) << id;
        }
        // Group 3 greys only 301's entry: 302's stays as it was.
        EXPECT_FALSE(m.menuItem(40005)->greyed);
        // Closing the main window ends the session so that run() can return.
        m.userClose();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace woj::test
