// What the engineer types is what the program reads: keystrokes typed into
// the number fields of the real program on the Qt front end (integer edits,
// real edits, spin boxes), then 计算 clicked. A text that is no number of the
// field's kind is refused with the message that names the field, as it is
// typed, and nothing is computed; a character dropped on the way would have
// given a number nobody typed (250.5 becoming 2505) and a verdict on it.
#include <ostream>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "tests/qt/qtsupport.h"

namespace woj::test {
namespace {

struct Typed {
    const char* name;
    int32_t command, dialog, field, compute;
    const char* typed;
    const char* message;   // the box that refuses it, naming the field typed in (UTF-8)
};

// A failing case says which it is, not its bytes.
void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }

const Typed kTyped[] = {
    {"pc202_width", 40119, 148, 1042, 6, "250.5", "输入的 宽b = 250.5 不是整数，该栏只能输入整数！"},
    {"pc202_anchor_spin", 40119, 148, 1089, 6, "1.9",
     "输入的 锚具变形和预应力筋内缩a/mm = 1.9 不是整数，该栏只能输入整数！"},
    // The duct count has no caption of its own: it goes by the dialog's word
    // for it, never by the width's caption above it.
    {"pc202_ducts_spin", 40119, 148, 1119, 6, "1.9", "输入的 孔数 = 1.9 不是整数，该栏只能输入整数！"},
    {"pc202_ducts_range", 40119, 148, 1119, 6, "1e3", "输入的 孔数 = 1e3，孔数 应在 1 ~ 2 之间！"},
    {"pc202_force", 40119, 148, 1019, 6, "9o0", "输入的 N = 9o0 不是有效的数值！"},
    {"pu505_deduct", 40040, 109, 1059, 1106, "1.9", "输入的 临界周长应扣除的长度l = 1.9 不是整数，该栏只能输入整数！"},
    {"pu501_side", 40014, 109, 1086, 1106, "1.9", "输入的 短边B = 1.9 不是整数，该栏只能输入整数！"},
    {"pu501_slab", 40014, 109, 1057, 1106, "25O", "输入的 板厚h = 25O 不是有效的数值！"},
};

class TypedText : public QtFrontTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedText, ReachesTheProgramAsTypedAndIsRefused) {
    const Typed t = GetParam();
    BoxAnswerer answer;
    QString shown, status;
    // The person's steps, each taken when the program waits with nothing queued.
    std::vector<std::function<void()>> steps = {
        [&] { tk::model().userMenu(t.command); },
        [&] {
            qt::DialogWidget* d = fe->dialogWidget(t.dialog);
            ASSERT_NE(d, nullptr);
            QWidget* field = d->widgetOf(t.field);
            QLineEdit* edit = editOf(field);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(activate(d)) << t.name << ": the dialog did not become the active window";
            field->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(field->hasFocus() || edit->hasFocus()) << t.name;
            edit->selectAll();
            QTest::keyClicks(edit, t.typed);
            QTest::mouseClick(qobject_cast<QPushButton*>(d->widgetOf(t.compute)), Qt::LeftButton);
            shown = edit->text();
        },
        [&] {
            qt::DialogWidget* d = fe->dialogWidget(t.dialog);
            ASSERT_NE(d, nullptr);
            status = qobject_cast<QLineEdit*>(d->widgetOf(1025))->text().trimmed();
            // The field still shows what was typed, for the person to mend.
            shown = editOf(d->widgetOf(t.field))->text();
        },
    };
    runProgram(steps, t.name);

    EXPECT_EQ(shown, QString::fromUtf8(t.typed));
    bool refused = false;
    for (const auto& b : answer.boxes) {
        if (b.title == QString::fromUtf8("错误！") && b.text == QString::fromUtf8(t.message)) refused = true;
    }
    std::string said;
    for (const auto& b : answer.boxes) said += "\n  " + b.title.toStdString() + " | " + b.text.toStdString();
    EXPECT_TRUE(refused) << t.name << ": no box says \"" << t.message << "\"; the boxes:" << said;
    EXPECT_EQ(status, QString::fromUtf8("输入数据有误，或超出软件能力！")) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Fields, TypedText, ::testing::ValuesIn(kTyped),
                         [](const ::testing::TestParamInfo<Typed>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace woj::test
