// The result lines as an engineer reads them: the sessions that check each
// calculation's results by hand, replayed on the Qt front end with the real
// program computing, and after every step each result line the program wrote
// shows its whole text, in a readable size and in one face, with the whole
// text in its tooltip too.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <sstream>

#include "shell/shell.h"
#include "shell/woj.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// The fields the program writes its status and results into; those that
// are one-line fields in a dialog are its result lines.
constexpr int32_t kResultFields[] = {1025, 1026, 1028, 1049, 1050, 1053};

// Below this a result's digits are no longer read with confidence.
constexpr int kReadablePixels = 9;

QString shownText(const QLineEdit& e) {
    QString t = e.text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// A result line cuts nothing off: with the caret after its last character the
// line edit has not scrolled its first one out of view (a line edit scrolls
// its text when painted, to keep the caret in view).
void expectWhole(QLineEdit& e, const std::string& where) {
    const QString text = shownText(e);
    EXPECT_EQ(e.toolTip(), text) << where;
    if (text.isEmpty()) return;
    EXPECT_GE(QFontInfo(e.font()).pixelSize(), kReadablePixels) << where;
    EXPECT_LE(QFontMetrics(e.font()).height(), e.height()) << where;
    const int caret = e.cursorPosition();
    e.setCursorPosition(static_cast<int>(text.size()));
    (void)e.grab();
    EXPECT_EQ(e.cursorPositionAt(QPoint(0, e.height() / 2)), 0)
        << where << ": the start of \"" << text.toStdString() << "\" is cut off";
    e.setCursorPosition(caret);
    (void)e.grab();
}

std::vector<std::string> scriptLines(const std::string& name) {
    QFile f(QStringLiteral(WOJ_SOURCE_DIR "/tests/sessions/") + QString::fromStdString(name) +
            QStringLiteral(".script"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    std::vector<std::string> out;
    for (const QByteArray& l : f.readAll().split('\n')) {
        std::string line = l.trimmed().toStdString();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

// One line of a session script as the person's action (UTF-8 texts); the
// lines that only print do nothing. True when it was a button press.
bool perform(const std::string& line) {
    tk::Model& m = tk::model();
    std::istringstream in(line);
    std::string cmd;
    int32_t a = 0, b = 0;
    in >> cmd;
    if (cmd == "menu" && in >> a) m.userMenu(a);
    else if (cmd == "force-menu" && in >> a) m.forceMenu(a);
    else if (cmd == "load-dialog" && in >> a >> b) openLibraryDialog(a, b, wojState());
    else if (cmd == "button" && in >> a) return m.userPress(a), true;
    else if ((cmd == "int" || cmd == "real" || cmd == "text") && in >> a) {
        std::string rest;
        std::getline(in, rest);
        const std::size_t s = rest.find_first_not_of(' ');
        m.userEdit(a, G(s == std::string::npos ? "" : rest.substr(s).c_str()));
    } else if (cmd == "list" && in >> a >> b) m.userChooseList(a, b);
    else if (cmd == "check" && in >> a >> b) m.userCheck(a, b);
    else if (cmd == "radio" && in >> a) m.userRadio(a);
    else if (cmd == "focus" && in >> a >> b) m.userFocus(a, b);
    return false;
}

class ResultLines : public QtFrontTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResultLines, NoResultTextIsCut) {
    const std::string name = GetParam();
    const std::vector<std::string> lines = scriptLines(name);
    ASSERT_FALSE(lines.empty());
    std::size_t next = 0;
    bool pressed = false, closing = false;
    int results = 0;
    QTimer boxes;   // the boxes of refused inputs are answered as they come
    QObject::connect(&boxes, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    });
    boxes.start(10);
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (closing || !fe->waiting() || !tk::model().pendingEvents().empty()) return;
        fe->sync();
        const std::string after = name + " after \"" + (next ? lines[next - 1] : std::string("start")) + "\"";
        for (const auto& [id, md] : tk::model().dialogs()) {
            qt::DialogWidget* d = fe->dialogWidget(id);
            if (!md.visible || !d) continue;
            for (int32_t f : kResultFields) {
                auto* e = qobject_cast<QLineEdit*>(d->widgetOf(f));
                if (!e || !e->isVisible()) continue;
                expectWhole(*e, after + ", field " + std::to_string(f));
                ++results;
            }
            // A screenshot of each dialog as its last result left it.
            auto* status = qobject_cast<QLineEdit*>(d->widgetOf(1025));
            bool result = status && !status->text().startsWith(QString::fromUtf8("输入数据有误")) &&
                          !status->text().startsWith(QString::fromUtf8("等待计算"));
            if (pressed && result)
                d->grab().save(QString::fromStdString(
                    shotPath("result-" + std::to_string(wojState().KEYID) + "-" + std::to_string(id) + ".png")));
        }
        if (next == lines.size()) {
            closing = true;
            tk::model().userCloseWindow(tk::MainWindowHandle);
            return;
        }
        pressed = perform(lines[next++]);
    });
    driver.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << name << ": the program did not end; at line " << next;
        closing = true;
        tk::model().userClose();
    });
    watchdog.start(120000);
    EXPECT_EQ(runWoj(), 0);
    driver.stop();
    watchdog.stop();
    EXPECT_EQ(next, lines.size()) << name;
    EXPECT_GT(results, 0) << name;
}

// Every calculation a menu command or a library dialog computes, with the
// cases its sessions check by hand.
INSTANTIATE_TEST_SUITE_P(HandChecked, ResultLines,
                         ::testing::Values("pc101_handchecked", "pc102_handchecked", "pc103_handchecked",
                                           "pc104_handchecked", "pc201_handchecked", "pc202_handchecked",
                                           "pc203_handchecked", "greyed_204", "lb_defaults", "greyed_401",
                                           "pu_defaults", "pu_505", "greyed_801", "greyed_802", "greyed_803",
                                           "greyed_804", "greyed_805", "crack_limit_notes", "crack_yielded_grades", "greyed_807",
                                           "greyed_1201",
                                           "lib1027_compute", "lib1048_compute"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// Every dialog draws in one face, though the field tables name 宋体 for some
// fields and MS Sans Serif for others (the brief report, lined up in
// columns, is the one fixed-width field); the result lines of every dialog
// share that face, and so do the tooltips that hold their whole text.
using ResultFaceTest = QtFrontTest;

TEST_F(ResultFaceTest, EveryDialogDrawsInOneFaceResultLinesAndTooltipsToo) {
    WindowOpen2(39, 1000, 650, 30001, G("WOJ"));
    IGrSelect(1, 0);
    fe->sync();
    std::map<QString, std::vector<std::string>> faces;
    for (int32_t dialog = 101; dialog <= 155; ++dialog) {
        if (!QFile::exists(QStringLiteral(WOJ_SOURCE_DIR "/resources/dialogs/%1.dlg").arg(dialog))) continue;
        WDialogLoad(dialog);
        WDialogShow(-1, 125, 0, 2);
        fe->sync();
        qt::DialogWidget* d = fe->dialogWidget(dialog);
        ASSERT_NE(d, nullptr) << dialog;
        const QString face = QFontInfo(d->font()).family();
        for (const tk::Field& f : tk::model().dialog(dialog)->fields) {
            QWidget* w = d->widgetOf(f.id);
            if (!w || f.kind == tk::FieldKind::Report || f.kind == tk::FieldKind::Image) continue;
            EXPECT_EQ(QFontInfo(w->font()).family(), face) << "dialog " << dialog << ", field " << f.id;
        }
        for (int32_t f : kResultFields)
            if (auto* e = qobject_cast<QLineEdit*>(d->widgetOf(f))) {
                faces[QFontInfo(e->font()).family()].push_back(std::to_string(dialog) + "/" + std::to_string(f));
                QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), e->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(e, &tip);
                EXPECT_EQ(QFontInfo(QToolTip::font()).family(), QFontInfo(e->font()).family())
                    << "dialog " << dialog << ", field " << f;
                QToolTip::hideText();
            }
        WDialogHide();
        WDialogUnload();
        fe->sync();
    }
    std::string seen;
    for (const auto& [face, where] : faces) {
        seen += face.toStdString() + ":";
        for (const std::string& w : where) seen += " " + w;
        seen += "\n";
    }
    EXPECT_EQ(faces.size(), 1u) << seen;
    EXPECT_EQ(faces.begin()->first, QStringLiteral("Noto Sans CJK SC")) << seen;
}

}  // namespace
}  // namespace woj::test
