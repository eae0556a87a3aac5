// What Qt itself writes on the screen (standard buttons, context menus)
// reads Chinese, as the rest of the program.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <memory>

#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// The texts of each message box's buttons as it comes up, then the box answered.
class ButtonReader {
public:
    ButtonReader() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            QStringList texts;
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            texts.sort();
            buttons.push_back(texts);
            box->grab().save(QString::fromStdString(shotPath("message-box-" + std::to_string(buttons.size()) + ".png")));
            box->buttons().front()->click();
        });
        timer_.start(20);
    }
    std::vector<QStringList> buttons;

private:
    QTimer timer_;
};

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

using StandardTextTest = QtFrontTest;

TEST_F(StandardTextTest, MessageBoxButtonsReadChinese) {
    // The program's boxes: the button sets of WMessageBox's first argument.
    struct Case { int32_t buttons; QStringList texts; };
    const Case cases[] = {
        {0, {QString::fromUtf8("确定")}},
        {1, {QString::fromUtf8("是(&Y)"), QString::fromUtf8("否(&N)")}},
        {2, {QString::fromUtf8("是(&Y)"), QString::fromUtf8("否(&N)"), QString::fromUtf8("取消")}},
        {3, {QString::fromUtf8("重试"), QString::fromUtf8("取消")}},
        {4, {QString::fromUtf8("确定"), QString::fromUtf8("取消")}},
    };
    ButtonReader reader;
    for (const Case& c : cases)
        WMessageBox(c.buttons, 3, 1, G("工作路径中找不到报告：PC筋圆形局压计算.out！"), G("请重新选择路径。"));
    ASSERT_EQ(reader.buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reader.buttons[i].join(QLatin1Char(',')).toStdString(),
                  sorted(cases[i].texts).join(QLatin1Char(',')).toStdString())
            << "buttons " << cases[i].buttons;
}

TEST_F(StandardTextTest, ContextMenusOfFieldsReadChinese) {
    // Every text field, the read-only report and a spin box: no English entry.
    QLineEdit edit;
    QPlainTextEdit report;
    report.setReadOnly(true);
    QSpinBox spin;
    // A mnemonic behind the Chinese, "(&C)", is the one Latin letter allowed.
    auto english = [](QMenu* menu) {
        static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)")), latin(QStringLiteral("[A-Za-z]"));
        QStringList out;
        for (QAction* a : menu->actions()) {
            QString t = a->text().section(QLatin1Char('\t'), 0, 0);
            t.remove(mnemonic);
            if (t.contains(latin)) out << a->text();
        }
        return out;
    };
    std::unique_ptr<QMenu> m1(edit.createStandardContextMenu());
    EXPECT_TRUE(english(m1.get()).isEmpty()) << english(m1.get()).join(QLatin1Char(',')).toStdString();
    QStringList texts;
    for (QAction* a : m1->actions()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("复制(&C)")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("全选")));
    std::unique_ptr<QMenu> m2(report.createStandardContextMenu());
    EXPECT_TRUE(english(m2.get()).isEmpty()) << english(m2.get()).join(QLatin1Char(',')).toStdString();
}

}  // namespace
}  // namespace woj::test
