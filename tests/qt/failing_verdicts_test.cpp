// A failing verdict as the engineer sees it: each calculation's dialog opened
// on the Qt front end, a load its member cannot carry typed key by key, 计算
// and 打开简报 clicked. The verdict the sheet states must stand on the screen
// too: in a result line of the dialog and in the brief report panel, both
// visible, and the panel reached from 打开简报 by Tab. Each dialog is kept as
// a screenshot (verdict-*.png).
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/mainwindow.h"
#include "tests/qt/qtsupport.h"
#include "tests/support/params.h"
#include "toolkit/model.h"

namespace woj::test::failing_verdicts {
namespace {

struct Case {
    const char* name;
    int32_t command;
    bool greyed;   // behind a greyed menu command: opened as the tests do
    int32_t dialog, compute;
    std::vector<std::pair<int32_t, const char*>> typed;
    const char* result;   // in a result line (UTF-8)
    const char* brief;    // in the brief report panel (UTF-8)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Loads past what each member carries, on the dialogs' own defaults.
const std::vector<Case> kCases = {
    {"Woj102SectionTooSmall", 40024, false, 152, 1104, {{1066, "5.2"}, {1087, "300"}}, "须加大截面",
     "须加大截面"},
    {"Woj202TensionPastCapacity", 40119, false, 148, 6, {{1015, "615"}, {1017, "420"}, {1019, "2000"}},
     "不满足承载力要求", "不满足承载力要求"},
    {"Woj301BearingPastCapacity", 40082, false, 145, 6, {{1007, "1500"}}, "Fu=901.不满足",
     "不满足局部受压承载力要求"},
    {"Woj302BearingPastCapacity", 40009, false, 146, 6, {{1007, "3000"}}, "Fu=601.不满足",
     "不满足局部受压承载力要求"},
    {"Woj401SectionPastItsLimit", 40019, true, 108, 1106, {{1015, "100"}, {1019, "400"}, {1021, "500"}},
     "不满足截面尺寸限制条件", "不满足截面尺寸限制条件"},
    {"Woj501PunchingPastCapacity", 40014, false, 109, 1106, {{1007, "3000"}}, "不满足要求", "不满足要求"},
    {"Zun801CrackTooWide", 40064, true, 113, 1, {{1007, "400"}}, "不满足要求", "裂缝宽度不满足要求"},
    {"Zun802CrackTooWide", 40073, true, 113, 1, {{1007, "600"}}, "不满足要求", "裂缝宽度不满足要求"},
    // 803 and 804 under M_q 100 and 150: w_max 0.4961 and 0.6342 mm, the
    // bars within HRB500's elastic range (sigma_sq 399.1 and 384.9), past
    // HRB335's 335: the result line names that grade as yielded
    {"Zun803CrackTooWide", 40067, true, 113, 1, {{1007, "100"}}, "Wmax=0.4961mm,不满足要求,335级屈服",
     "裂缝宽度不满足要求"},
    {"Zun804CrackTooWide", 40158, true, 125, 1, {{1007, "150"}}, "Wmax=0.6342 mm,不满足要求,335级屈服",
     "裂缝宽度不满足要求"},
    // under 600 the bars are past their yield (sigma_sq 2394.6 and 1539.4):
    // no width at all
    {"Zun803BarsYield", 40067, true, 113, 1, {{1007, "600"}}, "σsq=2394.6>fyk=500MPa,钢筋已屈服,不满足要求",
     "不计算裂缝宽度,裂缝宽度不满足要求"},
    {"Zun804BarsYield", 40158, true, 125, 1, {{1007, "600"}}, "σsq=1539.4>fyk=500MPa,钢筋已屈服,不满足要求",
     "不计算裂缝宽度,裂缝宽度不满足要求"},
    {"Zun805CrackTooWide", 40076, true, 114, 1, {{1017, "1256"}, {1007, "400"}, {1064, "500"}}, "不满足要求",
     "裂缝宽度不满足要求"},
    // 807 on A_s 1256: M_q 200 over 6 m deflects 49.86 mm past l0/200
    // (sigma_sq 397.9, past HRB335's 335); M_q 300 puts the bars past their
    // yield (sigma_sq 596.8)
    {"Zun807DeflectionTooLarge", 40041, true, 114, 1, {{1017, "1256"}, {1042, "6000"}, {1007, "200"}},
     "Fmax=49.86mm,不满足要求,335级屈服", "不满足变形要求"},
    {"Zun807BarsYield", 40041, true, 114, 1, {{1017, "1256"}, {1007, "300"}},
     "σsq=596.8>fyk=500MPa,钢筋已屈服,不满足要求", "不计算刚度和挠度,不满足变形要求"},
    {"Zun1201BarsFatigue", 40318, true, 124, 1, {{1064, "100"}}, "不满足要求", "不满足要求"},
};

class FailingVerdicts : public QtFrontTest, public ::testing::WithParamInterface<Case> {
protected:
    qt::DialogWidget* dialog() { return fe->dialogWidget(GetParam().dialog); }
};

TEST_P(FailingVerdicts, StandInAResultLineAndInTheBriefPanel) {
    const Case& c = GetParam();
    BoxAnswerer answer;
    QStringList lines;
    QString brief;
    bool tabbed = false;
    std::vector<std::function<void()>> steps = {[&] {
        if (c.greyed) tk::model().forceMenu(c.command);
        else fe->mainWindow()->action(c.command)->trigger();
    }};
    for (const auto& [field, text] : c.typed)
        steps.push_back([this, &c, field, text] { type(c.dialog, field, text); });
    steps.push_back([this, &c] { click(c.dialog, c.compute); });
    steps.push_back([this, &c] { click(c.dialog, 1124); });
    steps.push_back([&] {
        qt::DialogWidget* d = dialog();
        ASSERT_NE(d, nullptr);
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isVisible()) lines << e->text();
        QPlainTextEdit* panel = nullptr;
        for (QPlainTextEdit* p : d->findChildren<QPlainTextEdit*>())
            if (p->isVisible()) {
                brief += p->toPlainText();
                panel = p;
            }
        d->grab().save(QString::fromStdString(shotPath("verdict-" + std::string(c.name) + ".png")));
        // A keyboard user gets there too: Tab on from 打开简报.
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(activate(d));
        d->widgetOf(1124)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10 && QApplication::focusWidget() != panel; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed = QApplication::focusWidget() == panel;
    });
    ASSERT_TRUE(runProgram(steps, c.name));
    EXPECT_TRUE(lines.filter(QString::fromUtf8(c.result)).size() > 0)
        << "no result line on the screen says \"" << c.result << "\"";
    EXPECT_TRUE(brief.contains(QString::fromUtf8(c.brief)))
        << "the brief panel does not say \"" << c.brief << "\": " << brief.toStdString();
    EXPECT_TRUE(tabbed) << "Tab from 打开简报 does not reach the brief panel";
}

INSTANTIATE_TEST_SUITE_P(OnTheScreen, FailingVerdicts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace woj::test::failing_verdicts
