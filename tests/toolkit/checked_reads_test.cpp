// Checked reads of numeric fields while a compute reads a dialog, and the
// names the error boxes give the fields.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tests/toolkit/toolkit_fixture.h"

namespace woj {
namespace {

using tk::RefusedRead;
using Why = RefusedRead::Why;

class CheckedReads : public test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        openDialog900();
        tk::model().setReadCheck([this](const RefusedRead& r) { refused.push_back(r); }, {100000.0, 1.0e8});
    }
    void TearDown() override {
        tk::model().setReadCheck({});
        ToolkitTest::TearDown();
    }
    std::vector<RefusedRead> refused;
};

// Dialog 900: 1090 whole 10..80; 1048 real 0.3..1 in F4.2; 1049 real from 0
// with no upper bound of its own; 1050 real in f7.3 without a range.
struct ReadCase {
    int32_t field;
    const char* typed;
    bool asInteger;
    std::optional<Why> why;   // none: the value is read
    double value;             // read, or (refused) the bounds' crossing side's limit
};

TEST_F(CheckedReads, RefusedTextLeavesTheVariableAndSaysWhy) {
    const ReadCase cases[] = {
        {1090, "40", true, std::nullopt, 40.0},
        // A whole number read from a fraction was once cut to 79 behind the
        // user's back: it is refused as a non-number is.
        {1090, "79.9", true, Why::NotWhole, 0.0},
        {1090, "-0.5", true, Why::NotWhole, 0.0},
        {1090, "40.0", true, std::nullopt, 40.0},        // a whole number written with decimals
        {1050, "12.5", true, Why::NotWhole, 0.0},        // a real field read as a whole number
        {1090, "4o", true, Why::NotANumber, 0.0},        // a letter o for a zero
        {1090, "2O", true, Why::NotANumber, 0.0},
        {1090, "", true, Why::NotANumber, 0.0},
        {1090, "0x10", true, Why::NotANumber, 0.0},      // hexadecimal is no input
        {1090, "81", true, Why::OutOfRange, 80.0},
        {1090, "9", true, Why::OutOfRange, 10.0},
        {1090, "2147483648", true, Why::OutOfRange, 80.0},
        {1048, "0.75", false, std::nullopt, 0.75},
        {1048, "1.5", false, Why::OutOfRange, 1.0},
        {1049, "inf", false, Why::NotANumber, 0.0},
        {1049, "nan", false, Why::NotANumber, 0.0},
        {1049, "1e309", false, Why::NotANumber, 0.0},    // past a double
        {1049, "1e39", false, Why::NotANumber, 0.0},     // past a single-precision real
        {1049, "-1", false, Why::OutOfRange, 0.0},
        {1049, "1e8", false, std::nullopt, 1.0e8},
        {1049, "2e8", false, Why::OutOfRange, 1.0e8},    // the physical limit stands in for 3.4e38
        {1050, "-2e8", false, Why::OutOfRange, -1.0e8},  // no range: both limits apply
        {1050, "123456", false, Why::NotShown, 0.0},     // f7.3 cannot show it
        {1050, "200000", true, Why::OutOfRange, 100000.0},   // a whole number from a real field
        {1050, "1.E2", false, std::nullopt, 100.0},
        // A number other than 0 that the field shows as 0, with the nine
        // places more a fill gives it (f7.3: twelve): a later session would
        // take 0. 1e-12 comes back as 0.000000000001; 4e-13 would not.
        {1050, "1e-12", false, std::nullopt, 1.0e-12},
        {1050, "4e-13", false, Why::ShownAsZero, 0.0},
        {1050, "1e-30", false, Why::ShownAsZero, 0.0},
        {1050, "-1e-30", false, Why::ShownAsZero, 0.0},
        {1050, "1e-50", false, Why::ShownAsZero, 0.0},   // past a single-precision real: 0
        {1050, "0", false, std::nullopt, 0.0},
        {1050, "-0.000", false, std::nullopt, 0.0},
        {1048, "0.001", false, Why::OutOfRange, 0.3},    // a range below is refused as such
    };
    for (const ReadCase& c : cases) {
        refused.clear();
        ASSERT_TRUE(tk::model().userEdit(c.field, c.typed));
        int32_t i = -5;
        double r = -5.0;
        const bool read = c.asInteger ? tk::model().getInteger(c.field, i) : tk::model().getReal(c.field, r);
        const double got = c.asInteger ? double(i) : r;
        if (!c.why) {
            EXPECT_TRUE(read) << c.field << " " << c.typed;
            EXPECT_TRUE(refused.empty()) << c.field << " " << c.typed;
            EXPECT_DOUBLE_EQ(got, c.value) << c.field << " " << c.typed;
            continue;
        }
        EXPECT_FALSE(read) << c.field << " " << c.typed;
        EXPECT_EQ(got, -5.0) << c.field << " " << c.typed;   // the variable keeps its value
        ASSERT_EQ(refused.size(), 1u) << c.field << " " << c.typed;
        const RefusedRead& r0 = refused[0];
        EXPECT_EQ(r0.why, *c.why) << c.field << " " << c.typed;
        EXPECT_EQ(r0.field, c.field);
        EXPECT_EQ(r0.text, c.typed);
        if (*c.why == Why::OutOfRange) {
            EXPECT_DOUBLE_EQ(r0.value < r0.lower ? r0.lower : r0.upper, c.value) << c.field << " " << c.typed;
        }
    }
}

TEST_F(CheckedReads, ABoundTheTableDeclaresIsNotTakenForAPhysicalLimit) {
    ASSERT_TRUE(tk::model().userEdit(1049, "2e8"));
    double r = 0.0;
    tk::model().getReal(1049, r);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].lowerImposed);   // 0, as the table says
    EXPECT_TRUE(refused[0].upperImposed);
    refused.clear();
    ASSERT_TRUE(tk::model().userEdit(1090, "100"));
    int32_t i = 0;
    tk::model().getInteger(1090, i);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].lowerImposed || refused[0].upperImposed);
}

TEST_F(CheckedReads, ListsAndUncheckedReadsAreLeftAlone) {
    // A list field's selection is no typed number.
    WDialogPutMenu(1040, {"C25", "C30"}, 2, 2, 2);
    int32_t sel = -1;
    EXPECT_TRUE(tk::model().getInteger(1040, sel));
    EXPECT_EQ(sel, 2);
    EXPECT_TRUE(refused.empty());
    // Without a check (field events, previews) gets read what the text gives.
    tk::model().setReadCheck({});
    ASSERT_TRUE(tk::model().userEdit(1090, "4o"));
    int32_t i = 0;
    EXPECT_TRUE(tk::model().getInteger(1090, i));
    EXPECT_EQ(i, INT32_MIN);
}

// Field names: the name the field table gives, else the labels just left of
// the field on its row (a symbol and its subscript are separate labels),
// else the label above it unless that captions another control, else the id.
constexpr std::u8string_view kDialog901 =
    u8"DIALOG 901 \"names\" 400 200\n"
    u8"FONT 8 \"MS Sans Serif\"\n"
    u8"LTEXT        1001  \"混凝土有效预压应力σ\" 10  20  90  12\n"
    u8"LTEXT        1002  \"pc,m\"            100 23  18  8\n"
    u8"REALEDIT     1023  \"\"                120 18  40  14\n"
    u8"LTEXT        1003  \"短边B\"           10  40  30  12\n"
    u8"INTEGEREDIT  1086  \"\"                10  54  40  14\n"
    u8"LTEXT        1004  \"远处\"            10  80  20  12\n"
    u8"INTEGEREDIT  1089  \"\"                120 78  40  14\n"
    u8"INTEGEREDIT  1090  \"\"                - - - -\n"
    u8"LTEXT        1005  \"温差△t\"          60  95  50  12\n"
    u8"LTEXT        1006  \"强度比β\"         60  106 50  12\n"
    u8"REALEDIT     1048  \"\"                112 106 40  12\n"
    // The width's caption, and under it a spin with none of its own (as the
    // duct count of dialog 148): it must not take the width's name.
    u8"LTEXT        1007  \"宽b\"             200 17  27  12\n"
    u8"INTEGEREDIT  1042  \"\"                229 15  36  14\n"
    u8"INTEGERSPIN  1119  \"\"                200 33  26  14\n"
    u8"INTEGERSPIN  1120  \"\"                270 33  26  14\n"
    // A caption a little apart from its field, nothing between them.
    u8"LTEXT        1008  \"计算跨度lo/m\"     200 52  90  12\n"
    u8"REALEDIT     1065  \"\"                304 50  40  14\n"
    // The same gap with a list between: the caption is the list's.
    u8"LTEXT        1009  \"混凝土\"           200 70  30  12\n"
    u8"COMBOBOX     1035  \"\"                232 68  14  80\n"
    u8"INTEGEREDIT  1066  \"\"                250 68  40  14\n"
    // Two captions over one another in front of a field: the nearer only.
    u8"LTEXT        1010  \"翼缘的ζ\"          200 90  38  12\n"
    u8"LTEXT        1011  \"箍筋间距s/mm\"     203 86  70  12\n"
    u8"INTEGEREDIT  1067  \"\"                275 85  32  15\n"
    u8"[Ranges]\n"
    u8"[Names]\n"
    u8" 1120 孔数\n";

TEST_F(CheckedReads, FieldNamesAsTheDialogShowsThem) {
    tk::overrideResource("dialogs/901.dlg", test::utf8(kDialog901));
    WDialogLoad(901);
    WDialogShow(-1, 125, 0, 2);
    struct Case { int32_t field; const char* name; };   // GBK, as the model holds it
    const Case cases[] = {
        {1023, "混凝土有效预压应力σpc,m"},
        {1086, "短边B"},        // the label above
        {1089, "#1089"},       // a label far to the left is another field's
        {1090, "#1090"},       // no position
        {1048, "强度比β"},      // not the row above, which grazes its top
        {1042, "宽b"},
        {1119, "#1119"},       // the label above captions the width beside it
        {1120, "孔数"},         // the field table's name
        {1065, "计算跨度lo/m"},  // 14 units apart
        {1066, "#1066"},
        {1067, "箍筋间距s/mm"},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::model().fieldName(c.field), c.name) << c.field;
}

TEST_F(CheckedReads, TheFieldTableNamesAFieldInItsOwnSection) {
    const tk::FieldTable t = tk::parseFieldTable("[Formats]\n 1007 (F4.2)\n[Names]\n 1119 孔数\n 1059 肢数\n");
    ASSERT_EQ(t.formats.size(), 1u);
    ASSERT_EQ(t.names.size(), 2u);
    EXPECT_EQ(t.names[0].id, 1119);
    EXPECT_EQ(t.names[0].name, "孔数");
    EXPECT_EQ(t.names[1].id, 1059);
    EXPECT_EQ(t.names[1].name, "肢数");
}

}  // namespace
}  // namespace woj
