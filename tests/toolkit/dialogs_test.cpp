// Dialogs and their fields: loading, the put and get rules, lists, check
// boxes, radio groups, state, size and title.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <cmath>

#include "tests/toolkit/toolkit_fixture.h"

namespace woj::test {
namespace {

using tk::model;

class Dialogs : public ToolkitTest {};

TEST_F(Dialogs, LoadingBuildsFieldsFromTemplateAndTable) {
    openDialog900();
    const tk::Dialog* d = model().currentDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, 900);
    EXPECT_EQ(d->title, "WOJ-900测试");
    EXPECT_TRUE(d->visible);
    EXPECT_EQ(text(1025), "等待计算");
    EXPECT_EQ(field(1048).format, "(F4.2)");
    EXPECT_EQ(field(1049).format, "(G15.5E2)");   // real field without a [Formats] line
    EXPECT_TRUE(field(1090).hasRange);
    EXPECT_FALSE(field(1050).hasRange);
    EXPECT_EQ(field(1025).font.face, "宋体");
    EXPECT_FALSE(field(1048).font.set);           // the dialog's own font
}

TEST_F(Dialogs, FreshLoadHasEmptyListsAndChecksOffEvenAfterUse) {
    openDialog900();
    WDialogPutMenu(1040, {"C25", "C30"}, 3, 2, 2);
    WDialogPutCheckBox(1041, 1);
    WDialogPutRadioButton(1060);
    WDialogPutString(1025, "计算中。。。");
    WDialogUnload();
    WDialogLoad(900);
    EXPECT_TRUE(field(1040).entries.empty());
    int32_t sel = -1, chk = -1, radio = 0;
    WDialogGetMenu(1040, sel);
    WDialogGetCheckBox(1041, chk);
    WDialogGetRadioButton(1059, radio);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(chk, 0);
    EXPECT_EQ(radio, -999);
    EXPECT_EQ(text(1025), "等待计算");

    // Loading a dialog that is still loaded also starts it afresh.
    WDialogPutCheckBox(1041, 1);
    WDialogLoad(900);
    WDialogGetCheckBox(1041, chk);
    EXPECT_EQ(chk, 0);
    EXPECT_FALSE(model().currentDialog()->visible);
}

// The put rules: range inclusive, NaN refused, refusals keep the text.
TEST_F(Dialogs, PutRealRules) {
    struct Case { const char* what; int32_t field; double before; double value; const char* shown; };
    const Case cases[] = {
        {"below the range", 1048, 0.5, 0.25, "0.50"},
        {"lower limit, field format", 1048, 0.5, 0.30, "0.30"},
        {"upper limit", 1048, 0.5, 1.0, "1.00"},
        {"above the range", 1048, 0.5, 1.01, "0.50"},
        {"NaN into a ranged field", 1048, 0.5, std::nan(""), "0.50"},
        {"negative into the standard range", 1049, 2.0, -5.0, "2.0000"},
        {"negative into an unranged field", 1050, 2.0, -5.0, "-5.000"},
        {"NaN into an unranged field", 1050, 2.0, std::nan(""), "2.000"},
        {"no format: general format", 1049, 2.0, 0.25, "0.25000"},
        {"no range, no format", 1051, 2.0, -5.0, "-5.0000"},
    };
    openDialog900();
    for (const Case& c : cases) {
        WDialogPutReal(c.field, c.before);
        WDialogPutReal(c.field, c.value);
        EXPECT_EQ(text(c.field), c.shown) << c.what;
    }
}

TEST_F(Dialogs, PutRealWithGivenFormatAndErrorsRecorded) {
    openDialog900();
    WDialogPutReal(1050, 3.14159, "(F6.2)");
    EXPECT_EQ(text(1050), "3.14");
    WDialogPutReal(1048, REAL(0.3f));   // the REAL 0.3 lies on the limit
    EXPECT_EQ(text(1048), "0.30");
    EXPECT_EQ(model().putReal(1048, 0.25), 1009);
    EXPECT_EQ(model().putReal(4711, 0.5), 1006);
    EXPECT_EQ(model().lastError(), 1006);
}

TEST_F(Dialogs, PutIntegerRangeIsInclusive) {
    openDialog900();
    struct Case { int32_t value; const char* shown; };
    const Case cases[] = {{50, "50"}, {9, "50"}, {10, "10"}, {80, "80"}, {81, "80"}, {-3, "80"}};
    for (const Case& c : cases) {
        WDialogPutInteger(1090, c.value);
        EXPECT_EQ(text(1090), c.shown) << c.value;
    }
    WDialogPutInteger(1052, 3);   // spin field ranged 1..2
    EXPECT_EQ(text(1052), "");
}

TEST_F(Dialogs, PutIntoMissingFieldOrNoDialogChangesNothing) {
    openDialog900();
    uint64_t before = model().version();
    WDialogPutReal(4711, 1.0);
    WDialogPutInteger(4711, 1);
    WDialogPutString(4711, "x");
    WDialogPutCheckBox(4711, 1);
    WDialogPutMenu(4711, {"a"}, 1, 1, 1);
    EXPECT_EQ(model().version(), before);
    EXPECT_EQ(model().errors().back().code, 1006);

    int32_t v = 77;
    WDialogGetInteger(4711, v);
    EXPECT_EQ(v, 77);   // a get from a missing field leaves the variable

    WDialogUnload();
    WDialogPutString(1025, "x");   // no dialog at all
    EXPECT_EQ(model().currentDialog(), nullptr);
    EXPECT_EQ(model().lastError(), 1006);
}

TEST_F(Dialogs, GetsNeverCheckAndIntegersTruncateTowardZero) {
    openDialog900();
    struct Case { const char* typed; int32_t asInteger; double asReal; };
    const Case cases[] = {
        {"5", 5, 5.0}, {"-7.9", -7, -7.9}, {"7.9", 7, 7.9}, {" 12 ", 12, 12.0}, {"1.5E2", 150, 150.0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model().userEdit(1090, c.typed));
        int32_t i = 0;
        REAL r = 0.0f;
        WDialogGetInteger(1090, i);   // 1090 is ranged 10..80: reading ignores it
        WDialogGetReal(1090, r);
        EXPECT_EQ(i, c.asInteger) << c.typed;
        EXPECT_FLOAT_EQ(r, static_cast<float>(c.asReal)) << c.typed;
    }
}

// The Qt front end brings in the user's locale; a decimal comma there must
// change neither what a typed number reads as nor the limits of a field table.
// A locale whose decimal point is a comma, for LC_NUMERIC: one the system
// has, else de_DE.UTF-8 built with localedef into the build folder from the
// locale sources (Debian's locales, which the test command installs), so
// that the test runs on a machine that generated none.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        if (const char* old = std::setlocale(LC_NUMERIC, nullptr)) old_ = old;
        if (trySystem() || tryBuilt()) return;
        std::setlocale(LC_NUMERIC, old_.c_str());
    }
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, old_.c_str()); }
    bool active() const { return active_; }
    const std::string& why() const { return why_; }

private:
    bool trySet(const char* name) {
        active_ = std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',';
        return active_;
    }
    bool trySystem() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "de_DE",
                                 "fr_FR"})
            if (trySet(name)) return true;
        return false;
    }
    bool tryBuilt() {
        const std::string dir = std::string(WOJ_BINARY_DIR) + "/locale";
        const std::string built = dir + "/de_DE.UTF-8";
        if (!std::filesystem::exists(built + "/LC_NUMERIC")) {
            std::filesystem::create_directories(dir);
            const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0 || !std::filesystem::exists(built + "/LC_NUMERIC")) {
                why_ = "no locale with a decimal comma is installed, and localedef could not build de_DE.UTF-8 "
                       "(it needs the locale sources: Debian's locales package, which scripts/deps.sh --typeset "
                       "installs)";
                return false;
            }
        }
        // setlocale looks in LOCPATH first while it is set.
        const char* before = std::getenv("LOCPATH");
        const std::string kept = before ? before : "";
        setenv("LOCPATH", dir.c_str(), 1);
        const bool set = trySet("de_DE.UTF-8");
        if (before) setenv("LOCPATH", kept.c_str(), 1);
        else unsetenv("LOCPATH");
        if (!set) why_ = "de_DE.UTF-8 built into " + dir + " does not load or has no decimal comma";
        return set;
    }

    std::string old_ = "C", why_;
    bool active_ = false;
};

TEST_F(Dialogs, NumbersReadTheSameUnderADecimalCommaLocale) {
    DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << comma.why();
    tk::FieldTable t = tk::parseFieldTable("[Ranges] \n 1048 0.30000 1.0000 \n");
    ASSERT_EQ(t.ranges.size(), 1u);
    EXPECT_DOUBLE_EQ(t.ranges[0].lower, 0.3);

    openDialog900();
    ASSERT_TRUE(model().userEdit(1050, "0.70"));
    REAL r = 0.0f;
    WDialogGetReal(1050, r);
    EXPECT_FLOAT_EQ(r, 0.7f);
    WDialogPutReal(1048, 0.25);   // the parsed range still refuses it
    EXPECT_EQ(text(1048), "");
    WDialogPutReal(1048, 0.5);
    EXPECT_EQ(text(1048), "0.50");
}

TEST_F(Dialogs, TextHoldingNoNumberReadsAsUndefined) {
    openDialog900();
    for (const char* t : {"", "abc", "12x", "****"}) {
        model().userEdit(1050, t);
        REAL r = 0.0f;
        int32_t i = 0;
        WDialogGetReal(1050, r);
        WDialogGetInteger(1050, i);
        EXPECT_TRUE(std::isnan(static_cast<double>(r))) << t;
        EXPECT_EQ(i, INT32_MIN) << t;
    }
}

TEST_F(Dialogs, ListsPerEntryOrPackedAndSelection) {
    openDialog900();
    WDialogPutMenu(1040, {"C25", "C30", "C35", "C40"}, 3, 3, 2);   // only count entries
    EXPECT_EQ(field(1040).entries, (std::vector<std::string>{"C25", "C30", "C35"}));
    int32_t sel = 0;
    WDialogGetMenu(1040, sel);
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(text(1040), "C30");

    WDialogPutMenu(1040, {" 650 8001960"}, 4, 3, 3);                // packed end to end
    EXPECT_EQ(field(1040).entries, (std::vector<std::string>{" 650", " 800", "1960"}));

    WDialogPutMenu(1040, {"6", "6.5", "8"}, 3, 3, 4);   // selection out of range
    WDialogGetMenu(1040, sel);
    EXPECT_EQ(sel, 0);

    // Fewer texts than counted: only those supplied, nothing read beyond them.
    WDialogPutMenu(1040, {"6", "6.5"}, 3, 1000000000, 2);
    EXPECT_EQ(field(1040).entries, (std::vector<std::string>{"6", "6.5"}));
    WDialogPutMenu(1040, {"C25C3"}, 3, 3, 2);
    EXPECT_EQ(field(1040).entries, (std::vector<std::string>{"C25", "C3"}));
    WDialogGetMenu(1040, sel);
    EXPECT_EQ(sel, 2);
}

TEST_F(Dialogs, RadioGroupsAndCheckBoxes) {
    openDialog900();
    int32_t idx = 0;
    WDialogGetRadioButton(1059, idx);
    EXPECT_EQ(idx, -999);
    WDialogPutRadioButton(1060);
    WDialogPutRadioButton(1061);   // another group: the first keeps its choice
    WDialogGetRadioButton(1059, idx);
    EXPECT_EQ(idx, 2);
    WDialogGetRadioButton(1061, idx);
    EXPECT_EQ(idx, 1);
    WDialogPutRadioButton(1059);
    WDialogGetRadioButton(1059, idx);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(field(1060).checked, 0);

    int32_t c = -1;
    WDialogPutCheckBox(1041, 1);
    WDialogGetCheckBox(1041, c);
    EXPECT_EQ(c, 1);
}

TEST_F(Dialogs, HiddenDialogTakesPutsAndSelectSwitchesCurrent) {
    openDialog900();
    WDialogHide();
    WDialogPutString(1025, "计算中。。。");
    EXPECT_EQ(text(1025), "计算中。。。");
    EXPECT_FALSE(model().currentDialog()->visible);

    WDialogSelect(901);   // not loaded: the current dialog stays
    EXPECT_EQ(model().currentDialogId(), 900);
    WDialogLoad(901);     // no such resource: nothing changes
    EXPECT_EQ(model().currentDialogId(), 900);
}

TEST_F(Dialogs, SizeTitleStateAndFocus) {
    openDialog900();
    WDialogSize(-1, 170);
    EXPECT_EQ(model().currentDialog()->width, 400);
    EXPECT_EQ(model().currentDialog()->height, 170);
    WDialogSize(500, -1);
    EXPECT_EQ(model().currentDialog()->width, 500);
    EXPECT_EQ(model().currentDialog()->height, 170);
    WDialogTitle("WOJ-201先张法轴心受拉杆预应力损失计算");
    EXPECT_EQ(model().currentDialog()->title, "WOJ-201先张法轴心受拉杆预应力损失计算");

    WDialogFieldState(1041, 3);
    EXPECT_EQ(field(1041).state, tk::FieldState::Hidden);
    WDialogFieldState(1041, 7);   // not a state
    EXPECT_EQ(field(1041).state, tk::FieldState::Hidden);

    // Showing again without a focus field keeps the focus the user gave.
    ASSERT_TRUE(model().userFocus(1090, 1048));
    WDialogHide();
    WDialogShow(-1, 125, 0, 2);
    EXPECT_EQ(model().currentDialog()->focusField, 1048);
}

}  // namespace
}  // namespace woj::test
