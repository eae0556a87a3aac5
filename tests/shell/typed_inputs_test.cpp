// Nothing typed into a dialog is lost when it closes: opened again in the
// same session it shows what its fields held, whether 计算 took it, refused
// it or was never pressed. Before, 202 with no saved inputs yet, A_s 615,
// A_p 420, 宽b -250, 计算 (refused: refused inputs are not saved), 关闭 and
// reopened showed A_s 0.0, A_p 0.00 and 宽b 200, the defaults. A new
// session opens on the saved inputs, as before.
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::typed_inputs {
namespace {

constexpr int32_t k202 = 40119, k101 = 40092;

class TypedInputs : public ShellTest {
protected:
    static int32_t selected(int32_t field) {
        const tk::Field* f = tk::model().currentDialog()->field(field);
        return f ? f->selected : -1;
    }
    static int32_t checked(int32_t field) {
        const tk::Field* f = tk::model().currentDialog()->field(field);
        return f ? f->checked : -1;
    }
};

TEST_F(TypedInputs, ARefusedComputeThenCloseKeepsEveryTypedValue) {
    then([](tk::Model& m) { m.userMenu(k202); });
    then([](tk::Model& m) {
        m.userEdit(1015, "615");       // As
        m.userEdit(1017, "420");       // Ap
        m.userChooseList(1035, 3);     // concrete
        m.userCheck(1060, 1);
        m.userEdit(1042, "-250");      // 宽b
        m.userPress(6);
    });
    then([this](tk::Model& m) {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(fieldText(1042), "-250");   // the refusal leaves the typed text
        EXPECT_TRUE(previewDrawing(m).empty());
        m.userCloseDialog();
    });
    then([](tk::Model& m) { m.userMenu(k202); });
    then([this](tk::Model& m) {
        EXPECT_EQ(fieldText(1015), "615");
        EXPECT_EQ(fieldText(1017), "420");
        EXPECT_EQ(fieldText(1042), "-250");
        EXPECT_EQ(selected(1035), 3);
        EXPECT_EQ(checked(1060), 1);
        // A width 计算 refuses is drawn no more than it was before closing.
        EXPECT_TRUE(previewDrawing(m).empty());
        m.userEdit(1042, "250");
        m.userPress(6);
    });
    then([this](tk::Model& m) {
        EXPECT_EQ(boxes().size(), 1u) << gbkToUtf8(boxes().back());
        EXPECT_FALSE(previewDrawing(m).empty());
        m.userCloseDialog();
    });
    runPlan();
    // The next session opens on what the last clean 计算 saved.
    then([](tk::Model& m) { m.userMenu(k202); });
    then([this](tk::Model& m) {
        EXPECT_EQ(fieldText(1015), "615.0");
        EXPECT_EQ(fieldText(1042), "250");
        m.userCloseDialog();
    });
    runPlan();
}

// A value typed after the last 计算 and closed uncomputed comes back too;
// each calculation keeps its own, though 101 and 104 share dialog 149.
TEST_F(TypedInputs, ValuesTypedAfterTheLastComputeComeBackForTheirOwnCalculation) {
    then([](tk::Model& m) { m.userMenu(k101); });
    then([](tk::Model& m) {
        m.userEdit(1019, "600");
        m.userEdit(1023, "100");
        m.userPress(1104);
    });
    then([](tk::Model& m) {
        m.userEdit(1059, "260");
        m.userCloseDialog();
    });
    then([](tk::Model& m) { m.userMenu(40089); });   // 104, the same dialog
    then([this](tk::Model& m) {
        EXPECT_EQ(fieldText(1059), "200");
        m.userCloseDialog();
    });
    then([](tk::Model& m) { m.userMenu(k101); });
    then([this](tk::Model& m) {
        EXPECT_EQ(fieldText(1059), "260");
        EXPECT_EQ(fieldText(1019), "600");
        m.userCloseDialog();
    });
    runPlan();
}

// After an accepted 计算 the dialog reopens as it was closed, also where
// its saved inputs cannot show it. The joint of button 1048 has no saved
// file: e0 100 and eta_j 1.0 (b_j = 600 - 100 = 500) computed the limit
// 0.3 x 1.0 x 19.1 x 500 x 600 / 0.85 = 2022 kN and came back as e0 0 and
// eta_j 1.25 (3034 kN, +50 %). 501's defaults set neither radio button (the
// read takes neither as the slab on a column) and it came back with 1110
// set. 1027's ratio, 100 x 2512.5 / (350 x 450) = 1.5952 %, came back as
// 0.0000. Values the fill shows alike keep its digits (2512.50).
struct Reopened {
    const char* name;
    int32_t dialog, keyid, command, button, close;
    std::vector<std::pair<int32_t, const char*>> typed;
    int32_t radio;   // a radio button set by hand, or 0
    std::vector<std::pair<int32_t, const char*>> shown;   // the text; a radio button's 0 or 1
};

void PrintTo(const Reopened& r, std::ostream* os) { *os << r.name; }

const Reopened kReopened[] = {
    {"Joint1048", 103, 301, 0, 1048, 2, {{1020, "100"}, {1018, "1.0"}}, 0, {{1020, "100"}, {1018, "1.0"}}},
    {"Punching501RadiosUnset", 109, 501, 40014, 1106, 1105, {}, 0, {{1110, "0"}, {1111, "0"}}},
    {"Punching501RadioSet", 109, 501, 40014, 1106, 1105, {}, 1111, {{1110, "0"}, {1111, "1"}}},
    {"Axial1027Ratio", 102, 202, 0, 1027, 1105, {{1057, "350"}, {1059, "450"}, {1042, "5250"}, {1015, "2512.5"}}, 0,
     {{1017, "1.5952"}, {1015, "2512.50"}, {1042, "5250"}}},
};

class ReopenAfterCompute : public ShellTest, public ::testing::WithParamInterface<Reopened> {
protected:
    void open(tk::Model& m) { openCalculation(m, GetParam().command, GetParam().dialog, GetParam().keyid); }
    static std::string shown(int32_t field) {
        const tk::Field* f = tk::model().currentDialog()->field(field);
        if (!f) return "(no field)";
        return f->kind == tk::FieldKind::Radio ? std::to_string(f->checked) : f->text;
    }
    static std::string results() {
        std::string all;
        for (int32_t f : {1025, 1026, 1028}) all += gbkToUtf8(fieldText(f)) + "\n";
        return all;
    }
};

TEST_P(ReopenAfterCompute, ShowsWhatItWasClosedWith) {
    const Reopened& r = GetParam();
    std::string computed;
    then([this](tk::Model& m) { open(m); });
    then([&r](tk::Model& m) {
        for (const auto& [field, text] : r.typed) m.userEdit(field, text);
        if (r.radio) m.userRadio(r.radio);
        m.userPress(r.button);
    });
    then([&r, &computed](tk::Model& m) {
        computed = results();
        EXPECT_EQ(fieldText(1025).find("输入数据有误"), std::string::npos) << computed;
        m.userPress(r.close);
    });
    then([this](tk::Model& m) { open(m); });
    then([&r](tk::Model& m) {
        for (const auto& [field, text] : r.shown) EXPECT_EQ(shown(field), text) << field;
        m.userPress(r.button);
    });
    then([&r, &computed](tk::Model& m) {
        EXPECT_EQ(results(), computed) << "computed again as reopened";
        m.userPress(r.close);
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(AcceptedComputes, ReopenAfterCompute, ::testing::ValuesIn(kReopened),
                         [](const ::testing::TestParamInfo<Reopened>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace woj::test::typed_inputs
