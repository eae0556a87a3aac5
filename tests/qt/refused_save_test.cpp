// A refused 计算 writes no saved-input file, on the Qt front end as a
// person types, key by key, into every calculation that saves its inputs.
// Before, 202 with A_s 615, A_p 420 and 宽b -250 wrote woj-202.TXT on the
// very first 计算, refused; after an accepted 计算 a refused one rewrote the
// file with the values typed elsewhere and the refused field as held. Nor
// does a 计算 whose numbers come out not finite, refused after the
// calculation (203 with a's and every area 0 rewrote woj-0203.TXT). The
// cases are the headless test's (tests/shell/saving_calculations.h).
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/mainwindow.h"
#include "shell/shell.h"
#include "tests/qt/qtsupport.h"
#include "tests/shell/saving_calculations.h"
#include "tests/support/params.h"
#include "toolkit/model.h"

namespace woj::test::refused_save_qt {
namespace {

using saving::Case;
using saving::kCases;
using saving::Typed;

class RefusedComputeOnScreen : public QtFrontTest, public ::testing::WithParamInterface<Case> {
protected:
    using Steps = std::vector<std::function<void()>>;

    void open() {
        const Case& c = GetParam();
        if (c.command == 0) openLibraryDialog(c.dialog, c.keyid, wojState());
        else if (tk::model().menuItemUsable(c.command)) fe->mainWindow()->action(c.command)->trigger();
        else tk::model().forceMenu(c.command);   // behind a greyed command, as the tests reach it
    }
    // One step a field, as a person types them one after another.
    void typeSteps(Steps& steps, const std::vector<Typed>& fields) {
        for (const Typed& t : fields) steps.push_back([this, t] { type(GetParam().dialog, t.field, t.text); });
    }
    void typeSteps(Steps& steps, int32_t field, const std::string* text) {
        steps.push_back([this, field, text] { type(GetParam().dialog, field, text->c_str()); });
    }
    void computeStep(Steps& steps) {
        steps.push_back([this] { click(GetParam().dialog, GetParam().button); });
    }
    std::string saved() const { return Sandbox::read(box.host(std::string("D:\\ZORERIR\\") + GetParam().saved)); }
    QString shown(int32_t field) const {
        qt::DialogWidget* d = fe->dialogWidget(GetParam().dialog);
        QLineEdit* e = d ? editOf(d->widgetOf(field)) : nullptr;
        return e ? e->text() : QString("(none)");
    }
    // The 计算 just clicked was refused: the result line says so on the screen.
    void expectRefused(const char* what) {
        EXPECT_TRUE(shown(1025).contains(QString::fromUtf8("输入数据有误"))) << what << ": " << shown(1025).toStdString();
    }
};

TEST_P(RefusedComputeOnScreen, AfterAnAcceptedOneLeavesTheSavedInputsAsTheyWere) {
    const Case& c = GetParam();
    BoxAnswerer answer;
    std::string first, refusedShown, failingShown;
    Steps steps{[this] { open(); }};
    typeSteps(steps, c.accepted);
    computeStep(steps);
    steps.push_back([&] {
        first = saved();
        refusedShown = shown(c.refused.field).toStdString();
        failingShown = shown(c.failing.field).toStdString();
    });
    typeSteps(steps, {c.changed, c.refused});
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("a refused text");
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 that refused " << c.refused.field << " = " << c.refused.text;
    });
    typeSteps(steps, c.refused.field, &refusedShown);
    typeSteps(steps, {c.failing});
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("a failed check");
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 whose check refused " << c.failing.field << " = "
                                  << c.failing.text;
    });
    typeSteps(steps, c.failing.field, &failingShown);
    computeStep(steps);
    ASSERT_TRUE(runProgram(steps, c.name));
    EXPECT_FALSE(first.empty()) << "the accepted 计算 saved nothing";
    EXPECT_NE(saved(), first) << "an accepted 计算 did not save the changed value";
    EXPECT_GE(answer.boxes.size(), 2u);
}

TEST_P(RefusedComputeOnScreen, AsTheFirstOneWritesNoFile) {
    const Case& c = GetParam();
    BoxAnswerer answer;
    std::string refusedShown, failingShown;
    Steps steps{[this] { open(); }};
    steps.push_back([&] { refusedShown = shown(c.refused.field).toStdString(); });
    typeSteps(steps, c.accepted);
    typeSteps(steps, {c.changed, c.refused});
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("a refused text");
        EXPECT_EQ(saved(), "") << "written by a 计算 that refused " << c.refused.field << " = " << c.refused.text;
        failingShown = shown(c.failing.field).toStdString();
    });
    typeSteps(steps, c.refused.field, &refusedShown);
    typeSteps(steps, {c.failing});
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("a failed check");
        EXPECT_EQ(saved(), "") << "written by a 计算 whose check refused " << c.failing.field << " = "
                               << c.failing.text;
    });
    typeSteps(steps, c.failing.field, &failingShown);
    computeStep(steps);
    ASSERT_TRUE(runProgram(steps, c.name));
    EXPECT_NE(saved(), "") << "an accepted 计算 saved nothing";
}

INSTANTIATE_TEST_SUITE_P(EverySavingCalculation, RefusedComputeOnScreen, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Inputs every check takes whose numbers come out not finite: the box says
// so, and the saved inputs stay as they were, byte for byte.
class RefusedResultOnScreen : public RefusedComputeOnScreen {
protected:
    static bool saidNoNumber(const BoxAnswerer& answer) {
        for (const BoxAnswerer::Box& b : answer.boxes)
            if (b.text.contains(QString::fromUtf8("非有限数值"))) return true;
        return false;
    }
};

TEST_P(RefusedResultOnScreen, AfterAnAcceptedOneLeavesTheSavedInputsByteForByte) {
    const Case& c = GetParam();
    BoxAnswerer answer;
    std::string first;
    Steps steps{[this] { open(); }};
    typeSteps(steps, c.accepted);
    computeStep(steps);
    steps.push_back([&] { first = saved(); });
    typeSteps(steps, c.nonFinite);
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("no finite result");
        EXPECT_TRUE(saidNoNumber(answer));
        EXPECT_EQ(saved(), first) << "rewritten by a 计算 whose result was refused";
    });
    typeSteps(steps, c.mended);
    typeSteps(steps, {c.changed});
    computeStep(steps);
    ASSERT_TRUE(runProgram(steps, c.name));
    EXPECT_FALSE(first.empty()) << "the accepted 计算 saved nothing";
    EXPECT_NE(saved(), first) << "an accepted 计算 did not save the changed value";
}

TEST_P(RefusedResultOnScreen, AsTheFirstOneWritesNoFile) {
    const Case& c = GetParam();
    BoxAnswerer answer;
    Steps steps{[this] { open(); }};
    typeSteps(steps, c.accepted);
    typeSteps(steps, c.nonFinite);
    computeStep(steps);
    steps.push_back([&] {
        expectRefused("no finite result");
        EXPECT_TRUE(saidNoNumber(answer));
        EXPECT_EQ(saved(), "") << "written by a 计算 whose result was refused";
    });
    typeSteps(steps, c.mended);
    computeStep(steps);
    ASSERT_TRUE(runProgram(steps, c.name));
    EXPECT_NE(saved(), "") << "an accepted 计算 saved nothing";
}

INSTANTIATE_TEST_SUITE_P(NonFiniteResults, RefusedResultOnScreen, ::testing::ValuesIn(saving::nonFiniteCases()),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace woj::test::refused_save_qt
