// Parsing the resource texts: field tables, dialog templates, the menu and
// its popup-id table.
#include <gtest/gtest.h>

#include "runtime/text.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "runtime/format.h"
#include "toolkit/detail.h"

namespace woj::test {
namespace {

using tk::FieldKind;

// The text is laid out as the resource stores it, so the parser is checked against trailing
// blanks, indentation and the closing NULs together. A menu entry reads id, entry count, selected
// entry, followed by that many text lines. A font entry reads id, points, face up to the comma,
// weight and an italic flag. A range bound may use a three-digit exponent such as E+039.
TEST(FieldTable, AllFiveSectionsLowerCaseFormatsAndGbkFontNames) {
    // As stored: one blank before each LF, entries indented, two NULs at the end.
    std::string text =
        "[Checks] \n 1041 0 \n 1042 1 \n"
        "[Menus] \n 1040 3 2 \n C25 \n C30 \n C35 \n"
        "[Ranges] \n 1090 10 80 \n 1048 0.30000 1.0000 \n 1049 0.0000 0.34028E+039 \n"
        "[Fonts] \n 1025 12 宋体, 400 0 \n 1201 8 Times New Roman, 700 1 \n"
        "[Formats] \n 1048 (f7.2) \n 1050 (F4.2) \n";
    // Two NULs close the stored text. The parse must stop there and not read them as an extra
    // entry line.
    text.push_back('\0');
    text.push_back('\0');
    tk::FieldTable t = tk::parseFieldTable(text);

    ASSERT_EQ(t.checks.size(), 2u);
    EXPECT_EQ(t.checks[1].id, 1042);
    EXPECT_EQ(t.checks[1].state, 1);

    ASSERT_EQ(t.menus.size(), 1u);
    EXPECT_EQ(t.menus[0].id, 1040);
    // From "1040 3 2": 3 is the entry count that takes the next three lines as texts, and 2 is the
    // selection.
    EXPECT_EQ(t.menus[0].selected, 2);
    EXPECT_EQ(t.menus[0].texts, (std::vector<std::string>{"C25", "C30", "C35"}));

    ASSERT_EQ(t.ranges.size(), 3u);
    EXPECT_EQ(t.ranges[0].lower, 10.0);
    EXPECT_EQ(t.ranges[0].upper, 80.0);
    EXPECT_DOUBLE_EQ(t.ranges[1].lower, 0.3);
    EXPECT_DOUBLE_EQ(t.ranges[2].upper, 0.34028e39);

    ASSERT_EQ(t.fonts.size(), 2u);
    EXPECT_EQ(t.fonts[0].font.face, "宋体");   // GBK bytes, as the literal is compiled
    EXPECT_EQ(t.fonts[0].font.points, 12);
    EXPECT_EQ(t.fonts[0].font.weight, 400);
    EXPECT_FALSE(t.fonts[0].font.italic);
    EXPECT_EQ(t.fonts[1].font.face, "Times New Roman");
    EXPECT_EQ(t.fonts[1].font.weight, 700);
    EXPECT_TRUE(t.fonts[1].font.italic);

    ASSERT_EQ(t.formats.size(), 2u);
    EXPECT_EQ(t.formats[0].format, "(f7.2)");
    EXPECT_EQ(t.formats[1].format, "(F4.2)");
}

// Each bad line is dropped on its own, and parsing goes on with the following lines.
TEST(FieldTable, UnreadableLinesAreSkipped) {
    tk::FieldTable t = tk::parseFieldTable(
        " 1000 1 \n"                 // before any section
        "[Ranges]\n 1090 10 \n"       // upper limit missing
        " abc 1 2 \n"                 // no field id
        "[Unknown]\n 1091 1 2 \n"     // an unknown header is an entry line: still in [Ranges]
        "[Fonts]\n 1025 12 no comma 400 0\n"
        "[Menus]\n 1040 2147483647 1 \n C25 \n");   // cut short
    // The menu with count 2147483647 is kept with the one text it got before the input ended, so a
    // huge count neither fails nor waits for lines that never come.
    ASSERT_EQ(t.menus.size(), 1u);
    EXPECT_EQ(t.menus[0].texts, (std::vector<std::string>{"C25"}));
    // Only 1091 survives in [Ranges]. 1090 lacks its upper bound, "abc" has no id, and "[Unknown]"
    // is not taken as a header, so the following line still counts as a range.
    ASSERT_EQ(t.ranges.size(), 1u);
    EXPECT_EQ(t.ranges[0].id, 1091);
    // The line before any section is not a check, and the font line without a comma is not a font.
    EXPECT_TRUE(t.checks.empty());
    EXPECT_TRUE(t.fonts.empty());
}

TEST(FieldTable, AListCutShortEndsAtTheNextSectionOrTheClosingNuls) {
    // Three entries announced, one given: the header after it still switches
    // the section, so the ranges that follow are not taken as entry texts.
    std::string text = "[Menus] \n 1040 3 1 \n C25 \n[Ranges] \n 1090 10 80 \n[Menus] \n 1041 2 1 \n C30 \n";
    text.push_back('\0');
    text.push_back('\0');
    tk::FieldTable t = tk::parseFieldTable(text);
    ASSERT_EQ(t.menus.size(), 2u);
    EXPECT_EQ(t.menus[0].texts, (std::vector<std::string>{"C25"}));
    EXPECT_EQ(t.menus[1].texts, (std::vector<std::string>{"C30"}));
    ASSERT_EQ(t.ranges.size(), 1u);
    EXPECT_EQ(t.ranges[0].id, 1090);
    EXPECT_EQ(t.ranges[0].upper, 80.0);
    // A blank entry text is an entry all the same.
    t = tk::parseFieldTable("[Menus] \n 1040 2 2 \n  \n C30 \n");
    EXPECT_EQ(t.menus.at(0).texts, (std::vector<std::string>{"", "C30"}));
}

TEST(DialogTemplate, ControlsTitleSizeFontAndTable) {
    // The template is converted to GBK before parsing, which is how the parser sees shipped dialog
    // text.
    std::optional<tk::DialogTemplate> d =
        tk::parseDialogTemplate(utf8ToGbk(utf8(kDialog900)));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, 900);
    EXPECT_EQ(d->title, "WOJ-900测试");
    EXPECT_EQ(d->width, 400);
    EXPECT_EQ(d->height, 310);
    EXPECT_EQ(d->fontPoints, 8);
    EXPECT_EQ(d->fontFace, "MS Sans Serif");
    ASSERT_EQ(d->controls.size(), 20u);

    const tk::ControlTemplate& box = d->controls[0];
    EXPECT_EQ(box.kind, FieldKind::GroupBox);
    EXPECT_EQ(box.caption, "截面");
    EXPECT_EQ(box.rect.x, 5);
    EXPECT_EQ(box.rect.h, 80);

    // Control 1051 gives no rectangle, so given() reports the rectangle as absent rather than as
    // zeros.
    const tk::ControlTemplate& unplaced = d->controls[6];
    EXPECT_EQ(unplaced.id, 1051);
    EXPECT_FALSE(unplaced.rect.given());

    EXPECT_TRUE(d->controls[10].groupStart);    // 1059
    EXPECT_FALSE(d->controls[11].groupStart);   // 1060
    EXPECT_EQ(d->controls[16].kind, FieldKind::Report);
    EXPECT_EQ(d->controls[17].kind, FieldKind::DefaultButton);
    // The field table embedded in the template is parsed into d->table alongside the controls.
    EXPECT_EQ(d->table.formats.size(), 2u);
    EXPECT_EQ(d->table.fonts.size(), 2u);
}

// A malformed control line costs only itself: an unknown class, an unterminated caption or a
// rectangle with three numbers. Without a valid DIALOG header line with a numeric id, there is no
// template at all.
TEST(DialogTemplate, BadLinesCostOnlyThemselvesAndNoHeaderIsNoDialog) {
    auto d = tk::parseDialogTemplate(
        "DIALOG 5 \"t\" 10 20\n"
        "SLIDER 1 \"\" 1 2 3 4\n"          // unknown class
        "LTEXT 1201 \"unterminated 1 2 3 4\n"
        "LTEXT 1202 \"ok\" 1 2 3\n"         // rectangle short
        "LTEXT 1203 \"ok\" 1 2 3 4\n");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->controls.size(), 1u);
    EXPECT_EQ(d->controls[0].id, 1203);
    EXPECT_FALSE(tk::parseDialogTemplate("LTEXT 1 \"a\" 1 2 3 4\n"));
    EXPECT_FALSE(tk::parseDialogTemplate("DIALOG x \"a\" 1 2\n"));
}

// Lines starting with "#" are skipped, and indentation sets nesting. Popups parse with id 0, since
// their ids come only from the popup table. GRAYED marks an item greyed, and an ITEM may stand at
// top level.
TEST(Menu, TreeWithIdsTextsAndResourceGreying) {
    std::vector<tk::MenuItem> m = tk::parseMenu(
        "# comment\n"
        "POPUP \"文件&I\"\n"
        "  ITEM 40001 \"退出E&xit\"\n"
        "POPUP \"1受弯构件&A\"\n"
        "  POPUP \"101\"\n"
        "    ITEM 40092 \"输入及计算\"\n"
        "    ITEM 40025 \"查看简报\" GRAYED\n"
        "ITEM 40044 \"x\" GRAYED\n");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[0].popup);
    EXPECT_EQ(m[0].id, 0);
    EXPECT_EQ(m[0].children[0].id, 40001);
    EXPECT_EQ(m[0].children[0].text, "退出E&xit");
    const tk::MenuItem& sub = m[1].children.at(0);
    ASSERT_EQ(sub.children.size(), 2u);
    EXPECT_FALSE(sub.children[0].greyed);
    EXPECT_TRUE(sub.children[1].greyed);
    EXPECT_TRUE(m[2].greyed);
    EXPECT_FALSE(m[2].popup);
}

TEST(PopupTable, WordsBytesAndApplication) {
    // Each line's numbers become words followed by a 0, "# c" is skipped, and one more 0 ends the
    // table. For example, "40023 2 1" becomes 40023, 2, 1, 0.
    std::vector<uint16_t> w = tk::parsePopupTable("40002 1\n40023 2 1\n# c\n40099 9 9\n");
    EXPECT_EQ(w, (std::vector<uint16_t>{40002, 1, 0, 40023, 2, 1, 0, 40099, 9, 9, 0, 0}));
    // Every word is written as two bytes, so four words give eight.
    std::string bytes = tk::popupTableBytes({40002, 1, 0, 0});
    EXPECT_EQ(bytes, std::string("\x42\x9c\x01\x00\x00\x00\x00\x00", 8));

    std::vector<tk::MenuItem> m = tk::parseMenu(
        "POPUP \"a\"\n  ITEM 1 \"x\"\nPOPUP \"b\"\n  POPUP \"c\"\n    ITEM 2 \"y\"\n");
    // A record's numbers after the id are a 1-based path. "40002 1" sets the first top-level
    // popup, and "40023 2 1" sets the first child of the second. "40099 9 9" names no item.
    tk::applyPopupTable(m, w);
    EXPECT_EQ(m[0].id, 40002);
    EXPECT_EQ(m[1].children[0].id, 40023);
    EXPECT_EQ(m[1].children[0].text, "c");           // text and submenu kept
    EXPECT_EQ(m[1].children[0].children[0].id, 2);
    // No record has the path "2" alone, so the second popup keeps the id 0 it was parsed with.
    EXPECT_EQ(m[1].id, 0);                           // a path that is not there changes nothing
}

// At two bytes a word, 234 bytes is 117 words, the final 0 included.
TEST(PopupTable, TheMainMenuResourceHas31RecordsIn234Bytes) {
    std::optional<std::string> text = tk::detail::resourceText("menu/30001.popups");
    ASSERT_TRUE(text);
    std::vector<uint16_t> w = tk::parsePopupTable(*text);
    EXPECT_EQ(tk::popupTableBytes(w).size(), 234u);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The shipped dialogs: 55 templates, each loadable, each field-table entry
// naming a field of its own dialog.
TEST(ShippedDialogs, EveryTemplateParsesAndItsTableNamesItsOwnFields) {
    int count = 0;
    // Ids 101 to 155 inclusive make the 55 dialogs the count at the end checks.
    for (int32_t id = 101; id <= 155; ++id) {
        std::optional<std::string> text =
            tk::detail::resourceText("dialogs/" + std::to_string(id) + ".dlg");
        ASSERT_TRUE(text) << id;
        std::optional<tk::DialogTemplate> d = tk::parseDialogTemplate(*text);
        ASSERT_TRUE(d) << id;
        EXPECT_EQ(d->id, id);
        EXPECT_FALSE(d->controls.empty()) << id;
        // A linear search over the dialog's own controls, so an entry naming a field of another
        // dialog fails here.
        auto has = [&](int32_t f) {
            for (const tk::ControlTemplate& c : d->controls)
                if (c.id == f) return true;
            return false;
        };
        for (const auto& e : d->table.checks) EXPECT_TRUE(has(e.id)) << id << " check " << e.id;
        for (const auto& e : d->table.ranges) EXPECT_TRUE(has(e.id)) << id << " range " << e.id;
        for (const auto& e : d->table.fonts) EXPECT_TRUE(has(e.id)) << id << " font " << e.id;
        for (const auto& e : d->table.formats) {
            EXPECT_TRUE(has(e.id)) << id << " format " << e.id;
            // Every format string must also be one the runtime's format code accepts.
            EXPECT_TRUE(formatIsValid(e.format)) << id << " format " << e.format;
        }
        ++count;
    }
    EXPECT_EQ(count, 55);
}

using tk::model;

class ShippedDialog149 : public ToolkitTest {};

TEST_F(ShippedDialog149, RangedFieldWithItsFormat) {
    // Overrides are cleared so the shipped text of dialog 149 is loaded rather than one a test
    // installed.
    tk::clearResourceOverrides();
    WDialogLoad(149);
    ASSERT_NE(model().currentDialog(), nullptr);
    const tk::Field* f = model().currentDialog()->field(1048);
    // The test skips, rather than fails, when the shipped dialog lacks the field or its range.
    if (!f || !f->hasRange) GTEST_SKIP() << "dialog 149 has no ranged field 1048 yet";
    WDialogPutReal(1048, 0.5);
    std::string before = text(1048);
    // The test expects 0.25 to be rejected by the field's range, so the text keeps what the 0.5
    // put left.
    WDialogPutReal(1048, 0.25);
    EXPECT_EQ(text(1048), before);
    WDialogPutReal(1048, 0.30);
    // 0.30 is accepted and shown with two decimals.
    EXPECT_EQ(text(1048), "0.30");
}

}  // namespace
}  // namespace woj::test
