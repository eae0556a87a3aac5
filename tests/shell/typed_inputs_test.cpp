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
#include "toolkit/toolkit.h"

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

}  // namespace
}  // namespace woj::test::typed_inputs
