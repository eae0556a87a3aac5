// WOJ-401 through the shell: its greyed menu command 40019 opens dialog 108,
// the compute button runs the dialog routine and the torsion design, and a
// reopened dialog shows what was entered.
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

#include "bearing_punching_torsion/gpdlgdt.h"
#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/params.h"
#include "tests/support/fields.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// Reads a field's text and trims its right end, so expectations are written without the padding a
// formatted field may carry.
std::string trimmed(int32_t id) {
    std::string s;
    WDialogGetString(id, s);
    return trimRight(s);
}

class Torsion401 : public ShellTest {
protected:
    // Only queues the menu event. Queued events and steps play in order when run() is called,
    // which is why every test ends with run().
    void open() { event(MenuSelect, 40019); }
    // Two buttons are used: 1106 is pressed before result fields are read, and 1105 before the
    // dialog is reopened.
    void press(int32_t button) { event(PushButton, button); }
    // The hand-checked section of the unit tests: 250 x 500, T 10, V 80, M 50.
    void enterLoads(double T = 10.0) {
        // Writes only T (1015), V (1019) and M (1021). Every other input keeps what the dialog
        // opened with, such as b 250 and h 500.
        step([T](tk::Model&) {
            WDialogPutReal(1015, T, "(F9.2)");
            WDialogPutReal(1019, 80.0, "(F9.2)");
            WDialogPutReal(1021, 50.0, "(F9.2)");
        });
    }
};

// The menu indexes map onto the fixture's beam. Concrete entry 2 of C20,C25,... is C25. Steel
// entry 2 of 235,300,... is 300. Zeta entry 3 of 1.0,1.1,1.2 is 1.2. Stirrup entry 1 is 6 mm.
// Cover is 30, a is 40 and there are 2 legs.
TEST_F(Torsion401, DefaultsWithoutASavedFile) {
    open();
    step([](tk::Model&) {
        EXPECT_EQ(dialogHeight(), 215);
        EXPECT_EQ(integer(1089), 250);
        EXPECT_EQ(integer(1119), 500);
        EXPECT_EQ(menuIndex(1035), 2);
        EXPECT_EQ(menuIndex(1036), 2);
        EXPECT_EQ(menuIndex(1037), 2);
        EXPECT_EQ(menuIndex(1051), 3);
        EXPECT_EQ(menuIndex(1054), 1);
        EXPECT_EQ(integer(1042), 30);
        EXPECT_EQ(integer(1057), 40);
        EXPECT_EQ(integer(1059), 2);
        EXPECT_EQ(trimmed(1008), "");
        EXPECT_EQ(trimmed(1045), "");
    });
    // Every test requires run() to return 0 once the queue has played.
    EXPECT_EQ(run(), 0);
}

TEST_F(Torsion401, ComputesSavesAndRestores) {
    open();
    enterLoads();
    step([](tk::Model&) {
        // The list holds eight three-character entries. Selecting entry 5 picks 1.4, which the
        // saved record below shows as 1.40.
        WDialogPutMenu(1051, ListTexts("1.01.11.21.31.41.51.61.7").entries(8, 3), 3, 8, 5);
        WDialogPutCheckBox(1060, 1);
        WDialogPutReal(1046, 1.5, "(F9.2)");
        WDialogPutReal(1017, -20.0, "(F9.2)");
    });
    press(1106);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1026), "满足受扭截面尺寸限制条件！");
        EXPECT_NE(trimmed(1053).find("截面受拉边纵筋面积"), std::string::npos);
    });
    // The reopened dialog must show every entry made before 1105: the check box, zeta entry 5 and
    // each real in its F9.2 form trimmed, so -20.0 reads "-20.00".
    press(1105);
    open();
    step([](tk::Model&) {
        int32_t check = 0;
        WDialogGetCheckBox(1060, check);
        EXPECT_EQ(check, 1);
        EXPECT_EQ(menuIndex(1051), 5);
        EXPECT_EQ(trimmed(1015), "10.00");
        EXPECT_EQ(trimmed(1017), "-20.00");
        EXPECT_EQ(trimmed(1019), "80.00");
        EXPECT_EQ(trimmed(1021), "50.00");
        EXPECT_EQ(trimmed(1046), "1.50");
    });
    EXPECT_EQ(run(), 0);
    // No message box may have appeared anywhere in the run.
    EXPECT_TRUE(front.messages().empty());
    // Only the first record, up to its '\r', is compared. Its integers come first (b 250, h 500,
    // C25, steels 300 and 300, a 40, cover 30, stirrup 6, 2 legs), then the reals in twelve
    // columns with two places.
    const std::string saved = project("woj-0401.TXT");
    EXPECT_EQ(saved.substr(0, saved.find('\r')),
              "  250,  500,   25,  300,  300,  40,  30,   6,   2,   0,   1,        1.50,        1.40,"
              "       10.00,      -20.00,       80.00,       50.00");
    // The same run must also leave the full report and a LaTeX sheet that reaches its closing
    // command.
    EXPECT_NE(project("矩形截面受扭设计.OUT").find(" 截面受拉边纵筋面积="), std::string::npos);
    EXPECT_NE(project("woj0401.tex").find(R"(\end{document})"), std::string::npos);
}

// A negative moment entered in the dialog comes back when it is reopened.
TEST_F(Torsion401, NegativeMomentSurvivesTheReopen) {
    // enterLoads writes M 50 first and this step overwrites it with -30. The reopen must keep the
    // sign.
    open();
    enterLoads();
    step([](tk::Model&) { WDialogPutReal(1021, -30.0, "(F9.2)"); });
    press(1106);
    press(1105);
    open();
    step([](tk::Model&) { EXPECT_EQ(trimmed(1021), "-30.00"); });
    EXPECT_EQ(run(), 0);
}

TEST_F(Torsion401, DamagedSavedFileFallsBackToTheDefaults) {
    // A record holding only three of its values. The dialog must still open with h 500, and
    // exactly one box must appear, with the title asserted below.
    box.write(box.host("D:\\ZORERIR\\woj-0401.TXT"), "  250,  500,   25\r\n");
    open();
    step([](tk::Model&) { EXPECT_EQ(integer(1119), 500); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(front.messages().size(), 1u);
    EXPECT_EQ(front.messages()[0].title, "警告！");
}

// name labels the case. set writes the inputs under test into the open dialog. boxes lists the
// message boxes expected, in order, each as "title | text". computes says whether the run gets
// past the input checks.
struct Check {
    const char* name;
    void (*set)();
    std::vector<std::string> boxes;
    bool computes;
};

class Torsion401Checks : public Torsion401, public ::testing::WithParamInterface<Check> {};

// A failing case says which it is, not its bytes.
void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }

TEST_P(Torsion401Checks, ShowsItsBox) {
    open();
    enterLoads();
    step([](tk::Model&) { GetParam().set(); });
    press(1106);
    step([](tk::Model&) {
        // kInputError in field 1025 marks a refused computation. "C20 warns only" shows that a box
        // can appear while the computation still goes ahead.
        EXPECT_EQ(trimmed(1025) == kInputError, !GetParam().computes) << GetParam().name;
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes(), GetParam().boxes) << GetParam().name;
}

// Six three-character entries: 235, 300, 335, 400, 500, 600. Entry 5 is 500 and entry 6 is 600.
void steel(int32_t field, int32_t entry) {
    WDialogPutMenu(field, ListTexts("235300335400500600").entries(6, 3), 3, 6, entry);
}
// Thirteen entries, C20 to C80: entry 1 is C20 and entry 3 is C30.
void concrete(int32_t entry) {
    WDialogPutMenu(1035, ListTexts("C20C25C30C35C40C45C50C55C60C65C70C75C80").entries(13, 3), 3, 13, entry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Torsion401Checks,
    ::testing::Values(
        Check{"tiny torque", [] { WDialogPutReal(1015, 0.0005, "(F9.4)"); }, {"错误！ | 扭矩T不能≤ 0 ！"}, false},
        Check{"torque 0.001 passes", [] { WDialogPutReal(1015, 0.001, "(F9.3)"); }, {}, true},
        Check{"narrow", [] { WDialogPutInteger(1089, 49); }, {"错误！ | 输入的 b 不能小于允许值 50 mm！"}, false},
        Check{"shallow", [] { WDialogPutInteger(1119, 49); }, {"错误！ | 输入的 h 不能小于允许值 50 mm！"}, false},
        Check{"C20 warns only", [] { concrete(1); }, {"错误！ | 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
        Check{"600 bars, in C25 also above 500",
              [] { steel(1036, 6); },
              {"提示！ | 此功能对600级钢筋暂不能计算！", "错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！"},
              false},
        Check{"600 stirrups alone in C30 compute", [] { concrete(3); steel(1037, 6); }, {}, true},
        Check{"500 bars and stirrups in C25",
              [] {
                  // With 500 for both bars and stirrups under the default C25, the same box is
                  // expected twice, once for each menu.
                  steel(1036, 5);
                  steel(1037, 5);
              },
              {"错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！", "错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！"},
              false},
        Check{"no cover", [] { WDialogPutInteger(1042, 0); }, {"错误！ | 保护层厚度不能是 0 ！"}, false},
        Check{"no a", [] { WDialogPutInteger(1057, 0); }, {"错误！ | 钢筋中心至混凝土近边距离a不能是 0 ！"}, false},
        Check{"a at the far face", [] { WDialogPutInteger(1057, 500); },
              {"错误！ | 钢筋中心至混凝土近边距离a必须小于截面高 h ！"}, false},
        Check{"cover of half the width", [] { WDialogPutInteger(1042, 125); },
              {"错误！ | 保护层厚度c过大，截面核心不存在 ！"}, false},
        Check{"no legs", [] { WDialogPutInteger(1059, 0); }, {"错误！ | 箍筋肢数不能小于 1 ！"}, false},
        Check{"h 800 with 6 mm", [] { WDialogPutInteger(1119, 800); }, {}, true},
        Check{"h 801 with 6.5 mm",
              [] {
                  // The list reads "  6", "6.5", "  8", " 10" and so on, so entry 2 is 6.5 mm. h
                  // 801 is just past 800.
                  WDialogPutInteger(1119, 801);
                  WDialogPutMenu(1054, ListTexts("  66.5  8 10 12 14 16").entries(7, 3), 3, 7, 2);
              },
              {"错误！ | 梁截面高h大于800 mm，箍筋直径不得小于 8 mm！"}, false}),
    [](const ::testing::TestParamInfo<Check>& i) { return caseName(i.param.name); });

// The zeta list: the setter matches within 0.04, the getter falls back to 1.2.
TEST_F(Torsion401, ZetaList) {
    // A zeta with no entry within 0.04 selects entry 1. For example, 1.15 and 1.45 each lie 0.05
    // from both neighbours. Entry 7 of 1.0 to 1.7 reads back as 1.6, and index 0 (nothing
    // selected) reads back as 1.2.
    open();
    step([](tk::Model&) {
        const ListTexts list("1.01.11.21.31.41.51.61.7");
        for (const auto& [zeta, entry] : std::vector<std::pair<float, int32_t>>{
                 {1.15f, 1}, {1.23f, 3}, {0.0f, 1}, {1.7f, 8}, {1.45f, 1}}) {
            STCOMBZT(zeta, 1051, list);
            EXPECT_EQ(menuIndex(1051), entry) << zeta;
        }
        REAL zeta;
        WDialogPutMenu(1051, list.entries(8, 3), 3, 8, 0);
        GTCOMBZT(1051, list, zeta);
        EXPECT_FLOAT_EQ(zeta, 1.2f);
        WDialogPutMenu(1051, list.entries(8, 3), 3, 8, 7);
        GTCOMBZT(1051, list, zeta);
        EXPECT_FLOAT_EQ(zeta, 1.6f);
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace woj::test
