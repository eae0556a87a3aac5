// The field map the dialog routines share: the saved file in the file's own
// order and record layout, nothing kept of a damaged file, and each check run
// right after its own field, where its box has always come.
#include <string>
#include <vector>

#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "tests/support/reports.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kDialog =
    "DIALOG 990 \"map\" 300 200\n"
    "LTEXT 1011 \"a\" 4 4 20 12\n"
    "INTEGEREDIT 1001 \"\" 30 4 40 12\n"
    "LTEXT 1012 \"b\" 4 20 20 12\n"
    "REALEDIT 1002 \"\" 30 20 40 12\n"
    "CHECKBOX 1004 \"k\" 4 36 40 10\n"
    "LTEXT 1015 \"c\" 4 52 20 12\n"
    "INTEGEREDIT 1005 \"\" 30 52 40 12\n"
    "[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n";
const char* const kSaved = "D:\\ZORERIR\\map.TXT";

class FieldMapTest : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/990.dlg", kDialog);
        WDialogLoad(990);
        WDialogSelect(990);
        path = box.host(kSaved).string();
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        clearFileFailure();
        ReportUnitsTest::TearDown();
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& m : fe.messages()) out.push_back(m.title + " | " + m.text);
        return out;
    }
    static std::string text(int32_t field) {
        std::string s;
        WDialogGetString(field, s);
        return s;
    }

    std::string path;
    int32_t a = 1, c = 3, d = 4, k = 0, IERR = 0;
    REAL b = 2.5f;
    // Map order (as read) is a, b, k, c; the file keeps c, a, b, d, k.
    FieldMap map() {
        return {integerInput("a", a, 1001, 2), realInput("b", b, 1002, "(F6.1)", 3),
                checkBoxInput("k", k, 1004, CheckShows::AsSaved, 5), integerInput("c", c, 1005, 1),
                savedInput("", d, 4)};
    }
};

TEST_F(FieldMapTest, SavedFileKeepsItsOwnOrderAndNamesEachRecord) {
    a = 8;
    b = 9.5f;
    c = 7;
    saveFields(path, "(I4,',',I4/F6.1,',',I4,',',I2)", " heading", map());
    EXPECT_EQ(Sandbox::read(box.host(kSaved)), "   7,   8\r\n   9.5,   4, 0\r\n heading\r\n c,a\r\n b,k\r\n");
    // Without names the heading stands alone.
    saveFields(path, "(I4,',',I4/F6.1,',',I4,',',I2)", " heading", map(), false);
    EXPECT_EQ(Sandbox::read(box.host(kSaved)), "   7,   8\r\n   9.5,   4, 0\r\n heading\r\n");
}

// A real the format would round, or show as asterisks, is saved with the
// fewest places that give it back, in its field's width where it fits; a
// tie at those places rounds to even, and a value too small for nine places
// is saved in exponent form.
TEST_F(FieldMapTest, SavedValueTheFormatRoundsIsWrittenInFull) {
    struct Case { float b; const char* record; };
    const Case cases[] = {
        {9.5f, "   9.5"},
        {0.15f, "  0.15"},
        {37236.5625f, "37236.562"},
        {1.0e-12f, "9.99999996E-13"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.record);
        b = k.b;
        saveFields(path, "(F6.1)", " heading", {realInput("b", b, 1002, "(F6.1)", 1)}, false);
        EXPECT_EQ(Sandbox::read(box.host(kSaved)), std::string(k.record) + "\r\n heading\r\n");
    }
}

TEST_F(FieldMapTest, RestoreTakesTheFileOrderAndKeepsNothingOfAShortFile) {
    Sandbox::write(box.host(kSaved), "   7,   8\r\n   9.5,   4, 1\r\n heading\r\n");
    ASSERT_TRUE(restoreSavedInputs(path, map()));
    EXPECT_EQ(c, 7);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b.f(), 9.5f);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(k, 1);

    // One value short: none of the five changes, the first two included.
    Sandbox::write(box.host(kSaved), "  70,  80\r\n  95.5,  40\r\n");
    EXPECT_FALSE(restoreSavedInputs(path, map()));
    EXPECT_EQ(c, 7);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b.f(), 9.5f);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(k, 1);
}

TEST_F(FieldMapTest, FillFromSavedWarnsOnceForADamagedFileAndPutsNothing) {
    Sandbox::write(box.host(kSaved), "   7,   x\r\n");
    int32_t size = static_cast<int32_t>(Sandbox::read(box.host(kSaved)).size());
    EXPECT_FALSE(fillFromSaved(path, size, map()));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("已改用缺省数据"), std::string::npos);
    EXPECT_EQ(text(1001), "");
    // No file: no box, the caller fills its defaults.
    EXPECT_FALSE(fillFromSaved(path, -1, map()));
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(FieldMapTest, AsSavedCheckBoxLeavesTheBoxForAnyOtherValue) {
    WDialogPutCheckBox(1004, 1);
    k = 2;
    putFields(map());
    int32_t state = -1;
    WDialogGetCheckBox(1004, state);
    EXPECT_EQ(state, 1);
    k = 0;
    putFields(map());
    WDialogGetCheckBox(1004, state);
    EXPECT_EQ(state, 0);
}

// A check's box comes right after its field is read. After a value the
// toolkit refuses, later checks show nothing (they would judge the old
// value), so checks run after all the reads would lose the first box.
TEST_F(FieldMapTest, EachCheckRunsRightAfterItsOwnField) {
    WDialogPutString(1001, "0");
    WDialogPutString(1002, "abc");
    WDialogPutString(1005, "0");
    FieldMap m = map();
    m[0] = integerInput("a", a, 1001, 2).then([&] { checkInput(a < 1, "a below 1", IERR, InputTally::AddOne); });
    m[3] = integerInput("c", c, 1005, 1).then([&] { checkInput(c < 1, "c below 1", IERR, InputTally::AddOne); });
    beginInputRead();
    getFields(m);
    const int32_t refused = endInputRead(false);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "错误！ | a below 1");
    EXPECT_NE(boxes()[1].find("abc"), std::string::npos);
    EXPECT_EQ(IERR, 2);   // the second check counts, without its box
    EXPECT_EQ(b.f(), 2.5f);
}

TEST_F(FieldMapTest, ReadIfAndFillIfLeaveVariableAndFieldAlone) {
    WDialogPutString(1001, "44");
    WDialogPutString(1005, "55");
    FieldMap m{integerInput("a", a, 1001, 1).readIf(false), integerInput("c", c, 1005, 2).fillIf(false)};
    getFields(m);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 55);
    a = 6;
    c = 9;
    putFields(m);
    EXPECT_EQ(text(1001), "6");
    EXPECT_EQ(text(1005), "55");
}

// A size field keeps its own check when more are attached: both run, its own first.
TEST_F(FieldMapTest, ChecksAttachedToASizeFieldRunAfterItsOwn) {
    WDialogPutString(1001, "30");
    const FieldMap m{sizeInput("a", a, 1001, 1, "a below 50", IERR).then([&] {
        checkInput(a < 40, "a below 40", IERR, InputTally::AddOne);
    })};
    getFields(m);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"错误！ | a below 50", "错误！ | a below 40"}));
    EXPECT_EQ(IERR, 2);
}

TEST(InputCheck, TalliesMarkCountOrOnlyWarn) {
    int32_t IERR = 3;
    EXPECT_FALSE(checkInput(false, "x", IERR));
    EXPECT_EQ(IERR, 3);
    EXPECT_TRUE(checkInput(true, "", IERR, InputTally::AddOne));
    EXPECT_EQ(IERR, 4);
    EXPECT_TRUE(checkInput(true, "", IERR));
    EXPECT_EQ(IERR, 1);
    EXPECT_TRUE(checkInput(true, "", IERR, InputTally::Warn));
    EXPECT_EQ(IERR, 1);
}

}  // namespace
}  // namespace woj::test
