// A refused 计算 writes no saved-input file, in every calculation that saves
// one. Before, the read saved its inputs before the texts it refused were
// counted: 201 computed, then A_s 999 and 宽b -250 rewrote woj-201.TXT with
// b 200 (the refused field at the value held) and A_s 999, inputs no 计算
// took, which the next session opened on; a first 计算 so refused wrote a
// file as well. A failed check of the dialog's own saved nothing then and
// still saves nothing.
#include <string>
#include <vector>

#include "runtime/text.h"
#include "shell/shell.h"
#include "tests/shell/saving_calculations.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/params.h"
#include "toolkit/model.h"

namespace woj::test::refused_save {
namespace {

using saving::Case;
using saving::kCases;
using saving::Typed;

class RefusedCompute : public ShellTest, public ::testing::WithParamInterface<Case> {
protected:
    void open(tk::Model& m) { openCalculation(m, GetParam().command, GetParam().dialog, GetParam().keyid); }
    static void type(tk::Model& m, const std::vector<Typed>& fields) {
        for (const Typed& t : fields) EXPECT_TRUE(m.userEdit(t.field, t.text)) << t.field;
    }
    std::string saved() const { return project(GetParam().saved); }
    // The 计算 just pressed was refused: a box, and the result line says so.
    void expectRefused(const char* what) {
        EXPECT_GT(boxes().size(), boxesBefore_) << what;
        EXPECT_NE(fieldText(1025).find("输入数据有误"), std::string::npos)
            << what << ": " << gbkToUtf8(fieldText(1025));
    }
    void press(tk::Model& m) {
        boxesBefore_ = boxes().size();
        m.userPress(GetParam().button);
    }

    std::size_t boxesBefore_ = 0;
};

TEST_P(RefusedCompute, AfterAnAcceptedOneLeavesTheSavedInputsAsTheyWere) {
    const Case& c = GetParam();
    std::string first, refusedShown, failingShown;
    then([this](tk::Model& m) { open(m); });
    then([this, &c](tk::Model& m) {
        type(m, c.accepted);
        press(m);
    });
    then([this, &c, &first, &refusedShown](tk::Model& m) {
        first = saved();
        ASSERT_FALSE(first.empty()) << "the accepted 计算 saved nothing";
        refusedShown = fieldText(c.refused.field);
        type(m, {c.changed, c.refused});
        press(m);
    });
    then([this, &c, &first, &refusedShown, &failingShown](tk::Model& m) {
        expectRefused("a refused text");
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 that refused " << c.refused.field << " = "
                                  << c.refused.text;
        failingShown = fieldText(c.failing.field);
        type(m, {{c.refused.field, refusedShown.c_str()}, c.failing});
        press(m);
    });
    then([this, &c, &first, &failingShown](tk::Model& m) {
        expectRefused("a failed check");
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 whose check refused " << c.failing.field << " = "
                                  << c.failing.text;
        // Mended, the changed value is saved: the file shows a rewrite.
        type(m, {{c.failing.field, failingShown.c_str()}});
        press(m);
    });
    then([this, &first](tk::Model& m) {
        EXPECT_NE(saved(), first) << "an accepted 计算 did not save the changed value";
        m.userCloseDialog();
    });
    runPlan();
}

TEST_P(RefusedCompute, AsTheFirstOneWritesNoFile) {
    const Case& c = GetParam();
    std::string refusedShown, failingShown;
    then([this](tk::Model& m) { open(m); });
    then([this, &c, &refusedShown](tk::Model& m) {
        refusedShown = fieldText(c.refused.field);
        type(m, c.accepted);
        type(m, {c.changed, c.refused});
        press(m);
    });
    then([this, &c, &refusedShown, &failingShown](tk::Model& m) {
        expectRefused("a refused text");
        EXPECT_EQ(saved(), "") << "written by a 计算 that refused " << c.refused.field << " = " << c.refused.text;
        failingShown = fieldText(c.failing.field);
        type(m, {{c.refused.field, refusedShown.c_str()}, c.failing});
        press(m);
    });
    then([this, &c, &failingShown](tk::Model& m) {
        expectRefused("a failed check");
        EXPECT_EQ(saved(), "") << "written by a 计算 whose check refused " << c.failing.field << " = "
                               << c.failing.text;
        type(m, {{c.failing.field, failingShown.c_str()}});
        press(m);
    });
    then([this](tk::Model& m) {
        EXPECT_NE(saved(), "") << "an accepted 计算 saved nothing";
        m.userCloseDialog();
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(EverySavingCalculation, RefusedCompute, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return caseName(i.param.name); });

}  // namespace
}  // namespace woj::test::refused_save
