// Dialogs built from templates: every field kind as its widget, sizes from
// dialog units, run-time heights, field states, fonts, the layout of
// controls without positions, and focus kept across hide and show.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>

#include "qtfront/canvas.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

const char* const kEveryKind = R"DLG(DIALOG 900 "WOJ-900测试对话框（各类字段）" 400 260
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 4    4    96   98
GROUPBOX       1001  "截面/mm(输入)"    104  2    180  68
LTEXT          1002  "宽b"              108  17   27   12
INTEGEREDIT    1042  "200"              137  15   36   14
CTEXT          1004  "居中"             177  17   30   12
RTEXT          1005  "摩擦系数μ"        108  35   50   12
REALEDIT       1007  "0.70"             160  33   36   14
INTEGERSPIN    1119  "1"                200  33   30   14
INTEGERSPIN    1120  "7"                240  33   30   14
LTEXT          1031  "N"                108  53   8    12
LTEXT          1012  "k"                115  58   5    8
COMBOBOX       1035  ""                 137  51   60   80
GROUPBOX       1063  "松弛(输入)"       290  2    100  68
RADIOBUTTON    1112  "普通松弛"         294  17   80   12 GROUP
RADIOBUTTON    1115  "低松弛"           294  33   80   12
CHECKBOX       1060  "γo=1.1"           294  51   60   12
EDIT           1025  "等待计算"         104  76   180  14
DEFPUSHBUTTON  6     "计算"             290  76   36   16
PUSHBUTTON     1124  "打开简报"         328  76   60   16
PUSHBUTTON     2     "关闭"             290  94   36   16
REPORT         1028  "等待计算"         4    120  392  136
[Checks]
 1060 0
[Menus]
[Ranges]
 1042 0 2147483647
 1119 1 2
 1007 0.0000 0.34028E+039
[Fonts]
 1002 12 MS Sans Serif, 400 0
 1042 12 MS Sans Serif, 400 0
 1031 12 MS Sans Serif, 400 0
 1012 8 MS Sans Serif, 400 0
 1025 12 宋体, 400 0
 1004 12 宋体, 400 0
 1005 12 Times New Roman, 700 1
[Formats]
 1007 (F4.2)
)DLG";

template <class W>
W* field(qt::DialogWidget* d, int32_t id) {
    return qobject_cast<W*>(d->widgetOf(id));
}

using DialogTest = QtFrontTest;

TEST_F(DialogTest, EveryFieldKindIsItsWidget) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("WOJ-900测试对话框（各类字段）"));
    EXPECT_EQ(d->size(), QSize(600, 423));   // 400 x 260 dialog units

    struct Kind { int32_t id; const char* type; };
    ASSERT_NE(d->canvas(1003), nullptr);
    EXPECT_EQ(d->widgetOf(1003), d->canvas(1003));
    for (Kind k : {Kind{1001, "QGroupBox"}, Kind{1002, "QLabel"},
                   Kind{1042, "QLineEdit"}, Kind{1007, "QLineEdit"}, Kind{1119, "QSpinBox"},
                   Kind{1035, "QComboBox"}, Kind{1112, "QRadioButton"}, Kind{1060, "QCheckBox"},
                   Kind{1025, "QLineEdit"}, Kind{6, "QPushButton"}, Kind{1028, "QPlainTextEdit"}}) {
        QWidget* w = d->widgetOf(k.id);
        ASSERT_NE(w, nullptr) << k.id;
        EXPECT_TRUE(w->inherits(k.type)) << k.id << " is " << w->metaObject()->className();
    }
    EXPECT_EQ(field<QGroupBox>(d, 1001)->title(), QString::fromUtf8("截面/mm(输入)"));
    EXPECT_EQ(field<QLabel>(d, 1002)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(field<QLabel>(d, 1004)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(field<QLabel>(d, 1005)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(field<QLabel>(d, 1005)->text(), QString::fromUtf8("摩擦系数μ"));
    EXPECT_TRUE(field<QPushButton>(d, 6)->isDefault());
    EXPECT_FALSE(field<QPushButton>(d, 1124)->isDefault());
    EXPECT_EQ(field<QLineEdit>(d, 1042)->text(), QStringLiteral("200"));
    EXPECT_EQ(field<QSpinBox>(d, 1119)->minimum(), 1);
    EXPECT_EQ(field<QSpinBox>(d, 1119)->maximum(), 2);
    EXPECT_EQ(field<QSpinBox>(d, 1119)->value(), 1);
    EXPECT_EQ(field<QSpinBox>(d, 1120)->value(), 7);   // no range: any whole number
    auto* report = field<QPlainTextEdit>(d, 1028);
    EXPECT_TRUE(report->isReadOnly());
    EXPECT_EQ(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(field<QComboBox>(d, 1035)->count(), 0);   // lists start empty

    // Fonts: the CJK face, the field table's sizes, subscripts smaller, bold
    // italic where the table says so. One face for the whole dialog: a field
    // keeps the dialog's face whatever its table names (the tables name 宋体
    // for some fields and MS Sans Serif for others in one dialog).
    QFont label = d->widgetOf(1031)->font(), sub = d->widgetOf(1012)->font();
    EXPECT_TRUE(label.families().contains(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_EQ(label.pixelSize(), 12);
    EXPECT_LT(sub.pixelSize(), label.pixelSize());
    EXPECT_EQ(d->widgetOf(1004)->font().families().value(0), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(d->widgetOf(1025)->font().families().value(0), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_TRUE(d->widgetOf(1005)->font().bold());
    EXPECT_TRUE(d->widgetOf(1005)->font().italic());

    d->grab().save(QString::fromStdString(shotPath("dialog-every-kind.png")));
}

TEST_F(DialogTest, PutsFromTheProgramShowInTheWidgets) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    WDialogPutMenu(1035, {G("C30"), G("C40"), G("预应力钢绞线")}, 12, 3, 3);
    WDialogPutReal(1007, 0.3);
    WDialogPutInteger(1119, 2);
    WDialogPutCheckBox(1060, 1);
    WDialogPutRadioButton(1115);
    WDialogPutString(1025, G("计算中。。。"));
    WDialogPutString(1028, G(" 第一行      \r\n Mfmax=  12.5\r\n"));
    WDialogPutString(1124, G("关闭简报"));
    WDialogTitle(G("WOJ-901新标题"));
    fe->sync();

    auto* list = field<QComboBox>(d, 1035);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->currentText(), QString::fromUtf8("预应力钢绞线"));
    EXPECT_EQ(field<QLineEdit>(d, 1007)->text(), QStringLiteral("0.30"));
    EXPECT_EQ(field<QSpinBox>(d, 1119)->value(), 2);
    EXPECT_TRUE(field<QCheckBox>(d, 1060)->isChecked());
    EXPECT_FALSE(field<QRadioButton>(d, 1112)->isChecked());
    EXPECT_TRUE(field<QRadioButton>(d, 1115)->isChecked());
    EXPECT_EQ(field<QLineEdit>(d, 1025)->text(), QString::fromUtf8("计算中。。。"));
    EXPECT_EQ(field<QPlainTextEdit>(d, 1028)->toPlainText(), QString::fromUtf8(" 第一行\n Mfmax=  12.5"));
    EXPECT_EQ(field<QPushButton>(d, 1124)->text(), QString::fromUtf8("关闭简报"));
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("WOJ-901新标题"));

    // A value the field's range refuses leaves the widget as it was.
    WDialogPutInteger(1119, 5);
    fe->sync();
    EXPECT_EQ(field<QSpinBox>(d, 1119)->value(), 2);
}

// A number field keeps every character typed, whatever its kind: one it
// dropped would close the digits up into a number nobody typed (250.5 into
// 2505). What is no number of the field's kind reaches the program as typed,
// and its read refuses it naming the field (see typed_text_test.cpp).
TEST_F(DialogTest, NumericFieldsKeepEveryCharacterTyped) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(activate(d)) << "the dialog did not become the active window";
    auto* spin = field<QSpinBox>(d, 1119);
    ASSERT_NE(spin, nullptr);
    QLineEdit* spinEdit = spin->findChild<QLineEdit*>();
    ASSERT_NE(spinEdit, nullptr);
    for (const char* typed : {"350", "-12", "1.5", "1.5E+03", "2.d0", "12a", "1,5", "4o", "2O", "inf",
                              "nan", "1e309", "250.5", "9o0", "99999"}) {
        for (QLineEdit* e : {field<QLineEdit>(d, 1042), field<QLineEdit>(d, 1007), spinEdit}) {
            e->setFocus(Qt::MouseFocusReason);
            e->selectAll();
            QTest::keyClicks(e, QString::fromUtf8(typed));
            EXPECT_EQ(e->text(), QString::fromUtf8(typed)) << typed;
        }
        // Leaving the spin field keeps the text too: no last value put back,
        // no whole number clamped to the range.
        QTest::keyClick(spinEdit, Qt::Key_Return);
        field<QLineEdit>(d, 1042)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(spinEdit->text(), QString::fromUtf8(typed)) << typed;
    }
}

TEST_F(DialogTest, HeightsChangeAtRunTimeAndStatesApply) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    WDialogSize(-1, 110);   // compact: the report field is cut off
    fe->sync();
    EXPECT_EQ(d->size(), QSize(600, 179));
    WDialogSize(-1, 260);
    fe->sync();
    EXPECT_EQ(d->size(), QSize(600, 423));

    WDialogFieldState(1042, 3);
    WDialogFieldState(1007, 2);
    WDialogFieldState(1060, 0);
    fe->sync();
    EXPECT_FALSE(d->widgetOf(1042)->isVisible());
    EXPECT_TRUE(field<QLineEdit>(d, 1007)->isReadOnly());
    EXPECT_TRUE(d->widgetOf(1007)->isEnabled());
    EXPECT_FALSE(d->widgetOf(1060)->isEnabled());
    WDialogFieldState(1042, 1);
    fe->sync();
    EXPECT_TRUE(d->widgetOf(1042)->isVisible());
}

TEST_F(DialogTest, UnloadRemovesTheDialogAndReloadStartsAfresh) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    WDialogPutMenu(1035, {G("C30")}, 3, 1, 1);
    WDialogHide();
    WDialogUnload();
    fe->sync();
    EXPECT_EQ(fe->dialogWidget(900), nullptr);
    WDialogLoad(900);
    WDialogShow(-1, 125, 0, 2);
    fe->sync();
    qt::DialogWidget* again = fe->dialogWidget(900);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(field<QComboBox>(again, 1035)->count(), 0);
}

TEST_F(DialogTest, TheProgramsDialogsBuildWithEveryControlInside) {
    // Every dialog of the resources builds, and its controls lie within it
    // (a control of a template that gives positions may be cut by a compact
    // height, never by the catalogued size).
    for (int32_t id = 101; id <= 155; ++id) {
        WDialogLoad(id);
        WDialogShow(-1, 125, 0, 2);
        fe->sync();
        qt::DialogWidget* d = fe->dialogWidget(id);
        ASSERT_NE(d, nullptr) << id;
        const tk::Dialog* md = tk::model().dialog(id);
        ASSERT_NE(md, nullptr);
        QRect inside(QPoint(0, 0), d->pixels(md->width, md->height));
        for (const tk::Field& f : md->fields) {
            QWidget* w = d->widgetOf(f.id);
            ASSERT_NE(w, nullptr) << id << "/" << f.id;
            EXPECT_TRUE(inside.adjusted(-4, -4, 4, 4).contains(w->geometry())) << id << "/" << f.id;
        }
        if (id == 148) d->grab().save(QString::fromStdString(shotPath("dialog-148.png")));
        WDialogHide();
        WDialogUnload();
        fe->sync();
    }
}

// Controls without positions get a clean layout within the catalogued size:
// nothing outside, no two controls on top of each other, the group boxes
// around their fields, the canvas left and the report along the bottom.
TEST_F(DialogTest, ControlsWithoutPositionsAreLaidOutCleanly) {
    const char* tmpl = R"DLG(DIALOG 901 "ZUN-901未给位置的对话框" 420 300
FONT 8 "MS Sans Serif"
IMAGE          1003  ""                 - - - -
GROUPBOX       1001  "截面尺寸/mm"      - - - -
LTEXT          1002  "截面宽度b"        - - - -
INTEGEREDIT    1042  ""                 - - - -
LTEXT          1005  "截面高度h"        - - - -
INTEGEREDIT    1057  ""                 - - - -
LTEXT          1006  "混凝土强度等级"   - - - -
COMBOBOX       1035  ""                 - - - -
GROUPBOX       1009  "荷载"             - - - -
LTEXT          1010  "弯矩设计值M/kN·m" - - - -
REALEDIT       1007  ""                 - - - -
CHECKBOX       1060  "抗震设计"         - - - -
RADIOBUTTON    1112  "一级"             - - - - GROUP
RADIOBUTTON    1115  "二级"             - - - -
EDIT           1025  "等待计算"         - - - -
DEFPUSHBUTTON  1     "计算"             - - - -
PUSHBUTTON     1124  "打开简报"         - - - -
PUSHBUTTON     2     "关闭"             - - - -
REPORT         1028  "等待计算"         - - - -
[Fonts]
 1002 12 MS Sans Serif, 400 0
 1010 12 MS Sans Serif, 400 0
)DLG";
    qt::DialogWidget* d = showDialog(tmpl, 901);
    ASSERT_NE(d, nullptr);
    const tk::Dialog* md = tk::model().dialog(901);
    ASSERT_NE(md, nullptr);
    QRect inside = d->rect();
    EXPECT_EQ(inside.size(), d->pixels(420, 300));
    std::vector<std::pair<int32_t, QRect>> boxes, others;
    for (const tk::Field& f : md->fields) {
        QWidget* w = d->widgetOf(f.id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(inside.contains(w->geometry())) << f.id;
        EXPECT_GT(w->width(), 4) << f.id;
        (f.kind == tk::FieldKind::GroupBox ? boxes : others).emplace_back(f.id, w->geometry());
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        for (std::size_t j = i + 1; j < others.size(); ++j)
            EXPECT_FALSE(others[i].second.intersects(others[j].second))
                << others[i].first << " overlaps " << others[j].first;
    auto geo = [&](int32_t id) { return d->widgetOf(id)->geometry(); };
    EXPECT_TRUE(geo(1001).contains(geo(1042)));
    EXPECT_TRUE(geo(1001).contains(geo(1035)));
    EXPECT_TRUE(geo(1009).contains(geo(1007)));
    EXPECT_TRUE(geo(1009).contains(geo(1115)));
    EXPECT_FALSE(geo(1001).intersects(geo(1009)));
    EXPECT_LT(geo(1003).right(), geo(1001).left());
    EXPECT_GT(geo(1028).top(), geo(1007).bottom());
    EXPECT_GT(geo(1028).top(), geo(1).bottom() - 1);
    // A label stands just left of the field it names, on its line.
    EXPECT_LT(geo(1002).right(), geo(1042).left());
    EXPECT_LT(std::abs(geo(1002).center().y() - geo(1042).center().y()), 4);
    d->grab().save(QString::fromStdString(shotPath("dialog-laid-out.png")));
}

TEST_F(DialogTest, HideThenShowKeepsFocusAndCaret) {
    qt::DialogWidget* d = showDialog(kEveryKind);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(activate(d)) << "the dialog did not become the active window";
    auto* edit = field<QLineEdit>(d, 1007);
    edit->setFocus();
    edit->setCursorPosition(2);
    // What the program does on a value change: hide and show in one go.
    WDialogHide();
    WDialogShow(-1, 125, 0, 2);
    fe->sync();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), edit);
    EXPECT_EQ(edit->cursorPosition(), 2);
    // Hidden for a while and shown again.
    WDialogHide();
    fe->sync();
    EXPECT_FALSE(d->isVisible());
    WDialogShow(-1, 125, 0, 2);
    fe->sync();
    ASSERT_TRUE(activate(d)) << "the dialog shown again did not become the active window";
    EXPECT_EQ(d->focusWidget(), edit);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), 2);
    // The dialog stays where the person put it.
    QPoint at = d->pos();
    WDialogHide();
    fe->sync();
    WDialogShow(-1, 125, 0, 2);
    fe->sync();
    EXPECT_EQ(d->pos(), at);
}

}  // namespace
}  // namespace woj::test
