// The whole brief report in the dialog's report panel, as the engineer reads
// it: WOJ-101 on the hand-checked I beam with less steel (the session
// pc101_long_brief), its numbers typed into the real program on the Qt front
// end key by key, 计算 and 打开简报 clicked. Its brief runs past 49 lines (55); the
// panel held 49 of them and ended at σp0II, without the capacity Mu and its
// verdict, while the status line said that the checks passed. The panel
// shows every line, scrolls to the last, and is kept as a screenshot.
#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <sstream>

#include "qtfront/text.h"
#include "runtime/files.h"
#include "tests/qt/qtsupport.h"

namespace woj::test::long_brief {
namespace {

constexpr int32_t kMenu = 40092, kDialog = 149, kCompute = 1104, kPanel = 1124, kReport = 1028;

std::vector<std::string> scriptLines() {
    QFile f(QStringLiteral(WOJ_SOURCE_DIR "/tests/sessions/pc101_long_brief.script"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<std::string> out;
    for (const QByteArray& l : f.readAll().split('\n')) {
        std::string line = l.trimmed().toStdString();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

// The brief report as written, line by line, without the blanks that end them.
QStringList briefLines() {
    QFile f(QString::fromStdString(hostPath(G("D:\\ZORERIR\\先张法PC梁板复核.OUT")).string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QStringList lines = qt::fromGbk(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& l : lines) {
        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
    }
    return lines;
}

class LongBrief : public QtFrontTest {
protected:
    qt::DialogWidget* dialog() const { return fe->dialogWidget(kDialog); }
};

// The session's inputs typed key by key, as steps.
std::vector<std::function<void()>> typedSteps(std::function<void(int32_t, const std::string&)> type) {
    std::vector<std::function<void()>> steps = {[] { tk::model().userMenu(kMenu); }};
    for (const std::string& line : scriptLines()) {
        std::istringstream in(line);
        std::string cmd, value;
        int32_t field = 0, n = 0;
        in >> cmd >> field;
        if (cmd == "int" || cmd == "real") {
            in >> value;
            steps.push_back([type, field, value] { type(field, value); });
        } else if (cmd == "list" && in >> n) {
            steps.push_back([field, n] { tk::model().userChooseList(field, n); });
        } else if (cmd == "check" && in >> n) {
            steps.push_back([field, n] { tk::model().userCheck(field, n); });
        }
    }
    return steps;
}

TEST_F(LongBrief, ThePanelShowsEveryLineOfALongBrief) {
    std::vector<std::function<void()>> steps =
        typedSteps([this](int32_t field, const std::string& text) { type(kDialog, field, text.c_str()); });
    steps.push_back([this] { click(kDialog, kCompute); });
    steps.push_back([this] { click(kDialog, kPanel); });
    QString shown;
    int lastVisible = -1, blocks = 0;
    steps.push_back([&] {
        qt::DialogWidget* d = dialog();
        ASSERT_NE(d, nullptr);
        auto* report = qobject_cast<QPlainTextEdit*>(d->widgetOf(kReport));
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->isVisible()) << "the report panel did not open";
        shown = report->toPlainText();
        blocks = report->blockCount();
        // Scrolled to its end, the panel shows the last line.
        report->verticalScrollBar()->setValue(report->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QRect view = report->viewport()->rect();
        lastVisible = report->cursorForPosition(QPoint(4, view.bottom() - 4)).block().blockNumber();
        expectSavedDrawing(d->grab().toImage(), shotPath("long_brief_101.png"), "WOJ-101's long brief");
    });
    ASSERT_TRUE(runProgram(steps, "WOJ-101 with a long brief"));

    const QStringList brief = briefLines();
    ASSERT_GT(brief.size(), 49);
    // the brief ends on its result line, the capacity's verdict before it,
    // naming the crack control worked and met
    EXPECT_EQ(brief.last(), QStringLiteral(" 不满足要求：承载力；满足裂缝宽度(三级)要求")) << brief.last().toStdString();
    EXPECT_TRUE(std::any_of(brief.begin(), brief.end(),
                            [](const QString& l) { return l.contains(QStringLiteral("正截面承载力不满足要求")); }));
    EXPECT_EQ(shown.split(QLatin1Char('\n')), brief);
    EXPECT_EQ(lastVisible, blocks - 1) << "scrolled to its end, the panel does not show its last line";
}

// A keyboard user reaches the opened panel by Tab (after the inputs and the
// buttons) and scrolls it to its last line with the keys; Tab leaves it
// again. It took the focus only from a mouse click: a 55-line brief could
// not be read past its first lines without one.
TEST_F(LongBrief, TabReachesThePanelAndTheKeysScrollIt) {
    std::vector<std::function<void()>> steps =
        typedSteps([this](int32_t field, const std::string& text) { type(kDialog, field, text.c_str()); });
    steps.push_back([this] { click(kDialog, kCompute); });
    steps.push_back([this] { click(kDialog, kPanel); });   // the focus stays on 打开简报
    bool reached = false, scrolled = false, left = false;
    steps.push_back([&] {
        qt::DialogWidget* d = dialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(activate(d));
        auto* report = qobject_cast<QPlainTextEdit*>(d->widgetOf(kReport));
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->isVisible());
        d->widgetOf(kPanel)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10 && QApplication::focusWidget() != report; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == report;
        if (!reached) return;
        QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        const QScrollBar* bar = report->verticalScrollBar();
        scrolled = bar->maximum() > 0 && bar->value() == bar->maximum();
        QTest::keyClick(report, Qt::Key_Tab);
        left = QApplication::focusWidget() != report;
    });
    ASSERT_TRUE(runProgram(steps, "WOJ-101's long brief by the keyboard"));
    EXPECT_TRUE(reached) << "Tab does not reach the report panel";
    EXPECT_TRUE(scrolled) << "Ctrl+End does not scroll the panel to its end";
    EXPECT_TRUE(left) << "Tab does not leave the report panel";
}

}  // namespace
}  // namespace woj::test::long_brief
