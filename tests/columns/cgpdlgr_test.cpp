// Dialog 140, the symmetric-reinforcement column: fill from the saved file
// or the defaults, read and check every field, save and restore. No menu
// command loads it; the test loads it as a caller would.
#include <filesystem>

#include "shell/options.h"
#include "columns/cgpdlgr.h"
#include "shell/registry.h"
#include "tests/support/fields.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kHeading = " 这是ZUN屏幕交互输入形成的输入数据文件";
const char* const kFile = "D:\\ZORERIR\\zun-0208.TXT";

// The routine's arguments, with values a test can recognise when the
// routine leaves them alone.
struct Args {
    int32_t KZ = 7, IERR = -1, NBAR = -1, IA = -1, IB = -1, IH = -1, ICS = -1, ISS = -1;
    REAL HE0 = -1.0f, ZL = -1.0f, XM1 = 999.0f, XM2 = -1.0f;
};

class SymmetricColumnDialog : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        clearFileFailure();
        WDialogLoad(140);
        WDialogSelect(140);
        PATHANDNAMEF(kFolder, "zun-0208.TXT", PATH);
    }
    void TearDown() override {
        clearFileFailure();
        ReportUnitsTest::TearDown();
    }
    void call(int32_t mode, int32_t keyid, Args& a) {
        const int32_t k = 0;
        const REAL r = 0.0f;
        CGPDLGR(mode, kFolder, PATH, keyid, k, a.KZ, a.IERR, a.NBAR, a.IA, a.IB, k, a.IH, k, a.ICS, a.ISS, a.HE0, r, r,
                a.ZL, a.XM1, a.XM2);
    }
    // The dialog afresh, as a caller loads it for each opening.
    static void reload() {
        WDialogUnload();
        WDialogLoad(140);
        WDialogSelect(140);
    }
    Args fill(int32_t keyid = 208) {
        Args a;
        call(1, keyid, a);
        return a;
    }
    Args read(int32_t keyid = 208, Args a = {}) {
        call(0, keyid, a);
        return a;
    }
    void saved(const std::string& text) { Sandbox::write(box.host(kFile), text); }
    std::string savedFile() const { return Sandbox::read(box.host(kFile)); }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& m : fe.messages()) out.push_back(m.title + " | " + m.text);
        return out;
    }
    static int32_t checked(int32_t field) {
        int32_t v = -1;
        WDialogGetCheckBox(field, v);
        return v;
    }
    // Typed by the user into the dialog's fields.
    static void enter(const std::vector<std::pair<int32_t, const char*>>& edits) {
        for (const auto& [field, value] : edits) WDialogPutString(field, value);
    }
    static void choose(int32_t concrete, int32_t steel) {
        WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, concrete);
        WDialogPutMenu(1036, {"335", "400", "500", "600"}, 3, 4, steel);
    }

    static constexpr int32_t kFolder = 11;   // "D:\ZORERIR\"
    PathText PATH{"D:\\ZORERIR\\"};
};

// No saved file: the two lists, b and h, and the check box; every other
// field keeps its resource text.
TEST_F(SymmetricColumnDialog, DefaultsWithoutASavedFile) {
    const Args a = fill();
    EXPECT_EQ(a.IERR, 0);
    EXPECT_EQ(a.IA, 40);
    EXPECT_EQ(a.NBAR, -1);
    EXPECT_EQ(a.KZ, 7);
    EXPECT_EQ(a.XM1, 999.0f);
    EXPECT_EQ(menuIndex(1035), 2);
    EXPECT_EQ(tk::model().currentDialog()->field(1035)->entries.size(), 13u);
    EXPECT_EQ(menuIndex(1036), 2);
    EXPECT_EQ(tk::model().currentDialog()->field(1036)->entries,
              (std::vector<std::string>{"335", "400", "500", "600"}));
    EXPECT_EQ(text(1086), "400");
    EXPECT_EQ(text(1089), "600");
    EXPECT_EQ(checked(1060), 0);
    EXPECT_EQ(text(1057), "40");
    EXPECT_EQ(text(1042), "40");
    EXPECT_EQ(text(1015), "0.00");
    EXPECT_EQ(text(1017), "0.00");
    EXPECT_EQ(text(1019), "0.00");
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_FALSE(std::filesystem::exists(box.host(kFile)));

    // 207 leaves the check box as the dialog has it.
    WDialogPutCheckBox(1060, 1);
    fill(207);
    EXPECT_EQ(checked(1060), 1);
    // An empty file counts as none.
    saved("");
    WDialogPutCheckBox(1060, 1);
    fill();
    EXPECT_EQ(checked(1060), 0);
    EXPECT_TRUE(fe.messages().empty());
}

// The defaults read back and saved: seven integers, five reals, the heading.
TEST_F(SymmetricColumnDialog, DefaultsReadAndSaved) {
    fill();
    const Args a = read();
    EXPECT_EQ(a.IERR, 0);
    EXPECT_EQ(a.IA, 40);
    EXPECT_EQ(a.IB, 400);
    EXPECT_EQ(a.IH, 600);
    EXPECT_EQ(a.ICS, 25);
    EXPECT_EQ(a.ISS, 400);
    EXPECT_EQ(a.KZ, 0);
    EXPECT_EQ(a.HE0, 40.0f);
    EXPECT_EQ(a.ZL, 0.0f);
    EXPECT_EQ(a.XM1, 0.0f);
    EXPECT_EQ(a.XM2, 0.0f);
    EXPECT_TRUE(fe.messages().empty());
    const std::string file = savedFile();
    EXPECT_EQ(file.substr(0, file.find("\r\n") + 2), "    40,   400,   600,    25,   400,     0,    40\r\n");
    EXPECT_NE(file.find("\r\n" + std::string(kHeading) + "\r\n"), std::string::npos);
    // Read mode ends on the dialog's canvas.
    EXPECT_EQ(tk::model().target(), tk::Target::DialogField);
    EXPECT_EQ(tk::model().targetDialog(), 140);
    EXPECT_EQ(tk::model().targetField(), 1003);
}

// What was entered comes back on the next opening, M1 included, and the two
// reals no field shows travel through the file unchanged.
TEST_F(SymmetricColumnDialog, SaveAndRestore) {
    saved("    40,   400,   600,    25,   400,     0,  3000\r\n"
          "     0.00,     0.00,     0.00,    12.50,    -3.25\r\n" + std::string(kHeading) + "\r\n");
    fill();
    enter({{1042, "35"}, {1057, "4500"}, {1015, "1234.5"}, {1017, "250.75"}, {1019, "-120.25"}, {1086, "350"},
           {1089, "700"}});
    choose(5, 3);
    WDialogPutCheckBox(1060, 1);
    const Args r = read();
    EXPECT_EQ(r.IERR, 0);
    EXPECT_EQ(r.XM1, -120.25f);
    EXPECT_EQ(r.XM2, 250.75f);
    EXPECT_EQ(r.HE0, 4500.0f);
    EXPECT_EQ(savedFile(), "    35,   350,   700,    40,   500,     1,  4500\r\n"
                           "  1234.50,  -120.25,   250.75,    12.50,    -3.25\r\n" + std::string(kHeading) + "\r\n");

    reload();
    const Args f = fill();
    EXPECT_EQ(f.IERR, 0);
    EXPECT_EQ(f.IA, 35);
    EXPECT_EQ(f.IB, 350);
    EXPECT_EQ(f.IH, 700);
    EXPECT_EQ(f.ICS, 40);
    EXPECT_EQ(f.ISS, 500);
    EXPECT_EQ(f.KZ, 1);
    EXPECT_EQ(f.NBAR, 2);
    EXPECT_EQ(f.ZL, 1234.5f);
    EXPECT_EQ(f.XM1, -120.25f);
    EXPECT_EQ(f.XM2, 250.75f);
    EXPECT_EQ(text(1042), "35");
    EXPECT_EQ(text(1057), "4500");
    EXPECT_EQ(text(1086), "350");
    EXPECT_EQ(text(1089), "700");
    EXPECT_EQ(menuIndex(1035), 5);
    EXPECT_EQ(menuIndex(1036), 3);
    EXPECT_EQ(checked(1060), 1);
    EXPECT_EQ(text(1015), "1234.50");
    EXPECT_EQ(text(1017), "250.75");
    EXPECT_EQ(text(1019), "-120.25");
    EXPECT_EQ(tk::model().targetField(), 1003);
    EXPECT_TRUE(fe.messages().empty());
}

// M1 as typed is what the calculation gets and what is saved, not the
// value the caller's variable held before.
TEST_F(SymmetricColumnDialog, ReadsM1) {
    fill();
    enter({{1019, "-85.5"}, {1017, "120"}});
    Args in;
    in.XM1 = 999.0f;
    const Args r = read(208, in);
    EXPECT_EQ(r.XM1, -85.5f);
    EXPECT_NE(savedFile().find("\r\n     0.00,   -85.50,   120.00,"), std::string::npos);
}

// Each check: its box, the error count, and the file saved all the same.
TEST_F(SymmetricColumnDialog, InputChecks) {
    struct Case {
        const char* name;
        int32_t keyid;
        std::vector<std::pair<int32_t, const char*>> edits;
        int32_t concrete, steel;   // list entries
        std::vector<std::string> boxes;
        int32_t ierr;
    };
    const std::string e = "错误！ | ";
    const std::vector<Case> cases{
        {"a 0", 208, {{1042, "0"}}, 2, 2, {e + "钢筋中心至混凝土近边距离不能是 0 ！"}, 1},
        {"lc 0", 208, {{1057, "0"}}, 2, 2, {e + "柱高度不能是 0 ！"}, 1},
        {"tension at 218", 218, {{1015, "0"}}, 2, 2, {e + "排架柱不能用于受拉计算！"}, 1},
        {"tension at 230", 230, {{1015, "-50"}}, 2, 2, {e + "排架柱不能用于受拉计算！"}, 1},
        {"tension at 217", 217, {{1015, "0"}}, 2, 2, {}, 0},
        {"N 0.001 at 218", 218, {{1015, "0.001"}}, 2, 2, {}, 0},
        {"b 49", 208, {{1086, "49"}}, 2, 2, {e + "输入的 b 不能小于允许值 50 mm！"}, 1},
        {"b and h 30", 208, {{1086, "30"}, {1089, "30"}}, 2, 2,
         {e + "输入的 b 不能小于允许值 50 mm！", e + "输入的 h 不能小于允许值 50 mm！"}, 2},
        {"b 0, h 200", 208, {{1086, "0"}, {1089, "200"}}, 2, 2,
         {e + "输入的 b 不能小于允许值 50 mm！", e + "圆截面直径 D 不得小于 300 mm！"}, 1},
        {"b 0, h 300", 208, {{1086, "0"}, {1089, "300"}}, 2, 2, {e + "输入的 b 不能小于允许值 50 mm！"}, 1},
        {"C20 only warns", 208, {}, 1, 2, {e + "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, 0},
        {"C25 with 500", 208, {}, 2, 3, {e + "500级和以上钢筋不能用在低于C30混凝土中 ！"}, 1},
        {"C30 with 500", 208, {}, 3, 3, {}, 0},
        {"C25 with 600", 208, {}, 2, 4, {e + "500级和以上钢筋不能用在低于C30混凝土中 ！"}, 1},
        {"b > h with 335", 208, {{1086, "500"}, {1089, "400"}}, 2, 1, {e + "H 不得小于 B！"}, 1},
        {"b > h with 400", 208, {{1086, "500"}, {1089, "400"}}, 2, 2, {}, 0},
        {"b > h with 600", 208, {{1086, "500"}, {1089, "400"}}, 3, 4, {}, 0},
        {"b > h with 335 at 205", 205, {{1086, "500"}, {1089, "400"}}, 2, 1, {}, 0},
        {"1000 x 400 with 335", 208, {{1086, "1000"}, {1089, "400"}}, 2, 1, {}, 0},
        {"1000 x 500 with 335", 208, {{1086, "1000"}, {1089, "500"}}, 2, 1, {e + "H 不得小于 B！"}, 1},
        {"1001 x 400 with 335", 208, {{1086, "1001"}, {1089, "400"}}, 2, 1, {e + "H 不得小于 B！"}, 1},
        // The errors that set the count to 1 override those counted before.
        {"b 30, h 30, a 0 first", 208, {{1042, "0"}, {1086, "30"}, {1089, "30"}}, 2, 3,
         {e + "钢筋中心至混凝土近边距离不能是 0 ！", e + "输入的 b 不能小于允许值 50 mm！",
          e + "输入的 h 不能小于允许值 50 mm！", e + "500级和以上钢筋不能用在低于C30混凝土中 ！"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(box.host(kFile));
        reload();
        fill();
        fe.clearLog();
        enter(c.edits);
        choose(c.concrete, c.steel);
        const Args r = read(c.keyid);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(r.IERR, c.ierr);
        EXPECT_TRUE(std::filesystem::exists(box.host(kFile)));
    }
}

// 207 reads no check box: KZ keeps what the caller passed.
TEST_F(SymmetricColumnDialog, SeismicFlagByCalculation) {
    fill();
    WDialogPutCheckBox(1060, 1);
    Args in;
    in.KZ = 0;
    EXPECT_EQ(read(207, in).KZ, 0);
    EXPECT_EQ(read(208, in).KZ, 1);
    EXPECT_EQ(read(204, in).KZ, 1);
}

// A saved flag other than 0 and 1 leaves the check box as it is.
TEST_F(SymmetricColumnDialog, SavedFlagOutsideZeroAndOne) {
    saved("    40,   400,   600,    30,   400,     2,  3000\r\n"
          "   100.00,    10.00,    20.00,     0.00,     0.00\r\n" + std::string(kHeading) + "\r\n");
    WDialogPutCheckBox(1060, 1);
    EXPECT_EQ(fill().KZ, 2);
    EXPECT_EQ(checked(1060), 1);
    WDialogPutCheckBox(1060, 0);
    fill();
    EXPECT_EQ(checked(1060), 0);
}

// A saved height of 0 only warns, and only under an axial force.
TEST_F(SymmetricColumnDialog, SavedHeightZero) {
    saved("    40,   400,   600,    30,   400,     0,     0\r\n"
          "   100.00,    10.00,    20.00,     0.00,     0.00\r\n" + std::string(kHeading) + "\r\n");
    EXPECT_EQ(fill().IERR, 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"严重错误! | 柱高度 HE0 有误！"}));
    EXPECT_EQ(text(1057), "0");

    fe.clearLog();
    saved("    40,   400,   600,    30,   400,     0,     0\r\n"
          "     0.10,    10.00,    20.00,     0.00,     0.00\r\n" + std::string(kHeading) + "\r\n");
    fill();
    EXPECT_TRUE(fe.messages().empty());
}

// Calculation 204 blanks four captions, hides the known A's and takes a
// from the first of the two kept reals; the field still shows the saved a.
TEST_F(SymmetricColumnDialog, FillFor204) {
    saved("    45,   400,   600,    30,   400,     0,  3000\r\n"
          "   100.00,    10.00,    20.00,    55.70,     0.00\r\n" + std::string(kHeading) + "\r\n");
    const Args a = fill(204);
    EXPECT_EQ(a.IA, 55);
    EXPECT_EQ(text(1042), "45");
    for (int32_t caption : {1008, 1020, 1022, 1004}) {
        std::string s;
        WDialogGetString(caption, s);
        EXPECT_EQ(s, " ") << caption;
    }
    EXPECT_EQ(tk::model().currentDialog()->field(1021)->state, tk::FieldState::Hidden);

    // Others keep them.
    reload();
    EXPECT_EQ(fill(208).IA, 45);
    EXPECT_EQ(text(1008), "lc");
    EXPECT_EQ(tk::model().currentDialog()->field(1021)->state, tk::FieldState::Enabled);
}

// A file that cannot be read as seven integers and five reals: one warning,
// the defaults, and the caller's variables untouched.
TEST_F(SymmetricColumnDialog, DamagedSavedFile) {
    const std::vector<std::string> damaged{
        "    40,   400,   600,    30,   400,     0,  3000\r\n",                            // second record missing
        "    40,   400,   600,    30,   400\r\n   100.00,    10.00,    20.00,     0.00,     0.00\r\n",
        "    40,   abc,   600,    30,   400,     0,  3000\r\n   100.00,    10.00,    20.00,     0.00,     0.00\r\n",
        "    40,   400,   600,    30,   400,     0,  3000\r\n  *******,    10.00,    20.00,     0.00,     0.00\r\n",
    };
    for (const std::string& d : damaged) {
        SCOPED_TRACE(d);
        saved(d);
        fe.clearLog();
        WDialogPutInteger(1086, 123);
        WDialogPutCheckBox(1060, 1);
        const Args a = fill();
        ASSERT_EQ(fe.messages().size(), 1u);
        EXPECT_EQ(fe.messages()[0].title, "警告！");
        EXPECT_NE(fe.messages()[0].text.find("不完整或有误，已改用缺省数据！"), std::string::npos);
        EXPECT_EQ(text(1086), "400");
        EXPECT_EQ(text(1089), "600");
        EXPECT_EQ(checked(1060), 0);
        EXPECT_EQ(a.IB, -1);
        EXPECT_EQ(a.KZ, 7);
        EXPECT_EQ(a.XM1, 999.0f);
        EXPECT_EQ(a.NBAR, -1);
    }
}

// A saved M2 below 0 is refused by the field's range when it is put back:
// the field keeps what it showed.
TEST_F(SymmetricColumnDialog, NegativeSavedM2IsNotShown) {
    saved("    40,   400,   600,    30,   400,     0,  3000\r\n"
          "   100.00,    10.00,   -20.00,     0.00,     0.00\r\n" + std::string(kHeading) + "\r\n");
    const Args a = fill();
    EXPECT_EQ(a.XM2, -20.0f);
    EXPECT_EQ(text(1017), "0.00");
    EXPECT_EQ(text(1019), "10.00");
}

// The saved-input file cannot be written: the shell's file warning, which
// keeps the calculation from running.
TEST_F(SymmetricColumnDialog, SavedFileCannotBeWritten) {
    std::filesystem::create_directories(box.host(kFile));
    fill();
    fe.clearLog();
    read();
    EXPECT_EQ(boxes(), (std::vector<std::string>{"警告！ | 文件不能打开：D:\\ZORERIR\\zun-0208.TXT"}));
    EXPECT_TRUE(fileFailureReported());
}

// Any other mode does only what every call does first.
TEST_F(SymmetricColumnDialog, OtherModeOnlyResets) {
    fill();
    Args in;
    call(2, 208, in);
    EXPECT_EQ(in.IERR, 0);
    EXPECT_EQ(in.IA, 40);
    EXPECT_EQ(in.IB, -1);
    EXPECT_EQ(in.KZ, 7);
    EXPECT_FALSE(std::filesystem::exists(box.host(kFile)));
    EXPECT_TRUE(fe.messages().empty());
}

}  // namespace
}  // namespace woj::test
