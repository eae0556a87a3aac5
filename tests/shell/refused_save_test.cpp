// A refused 计算 writes no saved-input file, in every calculation that saves
// one. Before, the read saved its inputs before the texts it refused were
// counted: 201 computed, then A_s 999 and 宽b -250 rewrote woj-201.TXT with
// b 200 (the refused field at the value held) and A_s 999, inputs no 计算
// took, which the next session opened on; a first 计算 so refused wrote a
// file as well. A failed check of the dialog's own saved nothing then and
// still saves nothing. Nor does a 计算 whose numbers come out not finite,
// refused after the calculation: 203 computed with areas 300/200/500/600,
// then a's 0 and all four areas 0 rewrote woj-0203.TXT with the zeros.
#include <string>
#include <vector>

#include "runtime/text.h"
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

// Inputs every check takes, whose numbers come out not finite: the box, the
// error report, and the saved inputs as they were.
class RefusedResult : public RefusedCompute {
protected:
    void expectNoNumber(const char* what) {
        expectRefused(what);
        bool said = false;
        for (std::size_t i = boxesBefore_; i < boxes().size(); ++i)
            said |= boxes()[i].find("非有限数值") != std::string::npos;
        EXPECT_TRUE(said) << what << ": no box said the numbers are not finite";
    }
};

TEST_P(RefusedResult, AfterAnAcceptedOneLeavesTheSavedInputsByteForByte) {
    const Case& c = GetParam();
    std::string first;
    then([this](tk::Model& m) { open(m); });
    then([this, &c](tk::Model& m) {
        type(m, c.accepted);
        press(m);
    });
    then([this, &c, &first](tk::Model& m) {
        first = saved();
        ASSERT_FALSE(first.empty()) << "the accepted 计算 saved nothing";
        type(m, c.nonFinite);
        press(m);
    });
    then([this, &c, &first](tk::Model& m) {
        expectNoNumber("no finite result");
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 whose result was refused";
        // Mended, and one value changed: the file shows the rewrite.
        type(m, c.mended);
        type(m, {c.changed});
        press(m);
    });
    then([this, &first](tk::Model& m) {
        EXPECT_EQ(fieldText(1025).find("输入数据有误"), std::string::npos) << gbkToUtf8(fieldText(1025));
        EXPECT_NE(saved(), first) << "an accepted 计算 did not save the changed value";
        m.userCloseDialog();
    });
    runPlan();
}

TEST_P(RefusedResult, AsTheFirstOneWritesNoFile) {
    const Case& c = GetParam();
    then([this](tk::Model& m) { open(m); });
    then([this, &c](tk::Model& m) {
        type(m, c.accepted);
        type(m, c.nonFinite);
        press(m);
    });
    then([this, &c](tk::Model& m) {
        expectNoNumber("no finite result");
        EXPECT_EQ(saved(), "") << "written by a 计算 whose result was refused";
        type(m, c.mended);
        press(m);
    });
    then([this](tk::Model& m) {
        EXPECT_NE(saved(), "") << "an accepted 计算 saved nothing";
        m.userCloseDialog();
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(NonFiniteResults, RefusedResult, ::testing::ValuesIn(saving::nonFiniteCases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return caseName(i.param.name); });

// A saved file whose lines end in LF alone (written by hand) is put back as
// it was, byte for byte, when the result is refused.
TEST_F(ShellTest, ARefusedResultLeavesAHandWrittenSavedFileUntouched) {
    const std::string earlier =
        "   300,   400,    30,   300,  1720,    40,    40,    80,    80,    10,   800,   500.0,   200.0,   600.0,   300.0\n"
        " written by hand\n IB,IH,ICS,ISS,JSS,IA,IAB,IAP,IAPB,IE,IXGM,AP,APB,AS,ASBAR\n";
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0203.TXT"), earlier);
    auto type = [](tk::Model& m, const std::vector<Typed>& fields) {
        for (const Typed& t : fields) EXPECT_TRUE(m.userEdit(t.field, t.text)) << t.field;
    };
    then([](tk::Model& m) { openCalculation(m, 40117, 147, 203); });
    then([&](tk::Model& m) {
        EXPECT_EQ(fieldText(1017), "500.0") << "the file was not read";
        type(m, {{1057, "0"}, {1007, "0"}, {1015, "0"}, {1017, "0"}, {1019, "0"}});
        m.userPress(6);
    });
    then([&](tk::Model& m) {
        EXPECT_NE(fieldText(1025).find("输入数据有误"), std::string::npos) << gbkToUtf8(fieldText(1025));
        EXPECT_EQ(project("woj-0203.TXT"), earlier);
        type(m, {{1057, "40"}, {1007, "300"}, {1015, "200"}, {1017, "500"}, {1019, "600"}});
        m.userPress(6);
    });
    then([&](tk::Model& m) {
        const std::string now = project("woj-0203.TXT");
        EXPECT_EQ(now.substr(0, now.find('\n') + 1),
                  "   300,   400,    30,   300,  1720,    40,    40,    80,    80,    10,   800,   500.0,   200.0,   600.0,   300.0\r\n")
            << "an accepted 计算 did not save";
        m.userCloseDialog();
    });
    runPlan();
}

}  // namespace
}  // namespace woj::test::refused_save
