#include "qtfront/dialogwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QValidator>
#include <climits>
#include <cmath>

#include "qtfront/canvas.h"
#include "qtfront/text.h"

namespace woj::qt {

using tk::FieldKind;

namespace {

// Numeric fields take only what their kind allows; a refused character
// sounds the warning beep when the program has switched it on.
class NumberValidator : public QValidator {
public:
    NumberValidator(tk::Model& model, bool integer, QObject* parent)
        : QValidator(parent), model_(model), integer_(integer) {}
    State validate(QString& input, int&) const override {
        static const QRegularExpression real(
            QStringLiteral("^\\s*[+-]?\\d*\\.?\\d*([eEdD][+-]?\\d*)?\\s*$"));
        static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d*\\s*$"));
        if ((integer_ ? whole : real).match(input).hasMatch()) return Acceptable;
        auto* edit = qobject_cast<QWidget*>(parent());
        if (model_.beepOn() && edit && edit->hasFocus()) QApplication::beep();
        return Invalid;
    }

private:
    tk::Model& model_;
    bool integer_;
};

bool isTextField(FieldKind k) {
    return k == FieldKind::Edit || k == FieldKind::RealEdit || k == FieldKind::IntegerEdit ||
           k == FieldKind::IntegerSpin;
}

// The report field shows the brief report's lines without the blanks that
// pad each of them, and without empty lines after the last.
QString reportText(const QString& t) {
    QString shown = displayLines(t);
    while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown;
}

Qt::Alignment labelAlignment(tk::Align a) {
    switch (a) {
    case tk::Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case tk::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case tk::Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

DialogWidget::DialogWidget(tk::Model& model, const tk::Dialog& dialog, QWidget* parent)
    // A fixed-size dialog: title and close button, nothing to maximise or
    // minimise (without the customise hint the window system adds its own).
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      model_(model), id_(dialog.id), tmpl_(dialog.tmpl) {
    setModal(false);
    setSizeGripEnabled(false);
    dlu_ = DluScale::forPoints(tmpl_ ? tmpl_->fontPoints : 8);
    setFont(tmpl_ ? dialogFont(*tmpl_) : uiFont(11));
    build(dialog);
    sync(dialog);
}

QSize DialogWidget::pixels(int32_t width, int32_t height) const {
    return {static_cast<int>(std::lround(width * dlu_.x)), static_cast<int>(std::lround(height * dlu_.y))};
}

void DialogWidget::build(const tk::Dialog& d) {
    if (!tmpl_) return;
    const tk::DialogTemplate& t = *tmpl_;
    // Fonts of the fields as the field table set them on loading.
    std::vector<QFont> fonts;
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        fonts.push_back(i < d.fields.size() ? fieldFont(d.fields[i].font, t) : dialogFont(t));
    auto textWidth = [&](const tk::ControlTemplate& c) {
        std::size_t i = static_cast<std::size_t>(&c - t.controls.data());
        QFontMetrics fm(i < fonts.size() ? fonts[i] : font());
        return static_cast<int>(std::ceil(fm.horizontalAdvance(fromGbk(c.caption)) / dlu_.x));
    };
    std::vector<tk::Rect> rects = layoutControls(t, textWidth);

    // Group boxes first, so that the fields they frame lie above them.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].kind == FieldKind::GroupBox) order.push_back(i);
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].kind != FieldKind::GroupBox) order.push_back(i);

    fields_.reserve(order.size());
    for (std::size_t i : order) {
        const tk::ControlTemplate& c = t.controls[i];
        FieldWidget fw;
        fw.id = c.id;
        fw.kind = c.kind;
        QString caption = fromGbk(c.caption);
        QWidget* w = nullptr;
        switch (c.kind) {
        case FieldKind::Label: {
            auto* l = new QLabel(caption, this);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(labelAlignment(c.align));
            w = l;
            break;
        }
        case FieldKind::GroupBox: w = new QGroupBox(caption, this); break;
        case FieldKind::PushButton:
        case FieldKind::DefaultButton: {
            auto* b = new QPushButton(caption, this);
            // Enter presses the focused button, else the dialog's default one.
            b->setDefault(c.kind == FieldKind::DefaultButton);
            b->setAutoDefault(true);
            int32_t id = c.id;
            connect(b, &QPushButton::clicked, this, [this, id] { pressed(id); });
            w = b;
            break;
        }
        case FieldKind::Radio: {
            auto* r = new QRadioButton(caption, this);
            r->setAutoExclusive(false);
            int32_t id = c.id;
            connect(r, &QRadioButton::clicked, this, [this, id] {
                if (syncing_) return;
                const tk::Dialog* dd = model_.dialog(id_);
                const tk::Field* f = dd ? dd->field(id) : nullptr;
                for (FieldWidget& g : fields_) {
                    const tk::Field* gf = dd ? dd->field(g.id) : nullptr;
                    if (g.kind != FieldKind::Radio || !f || !gf || gf->radioGroup != f->radioGroup) continue;
                    g.checked = g.id == id ? 1 : 0;
                    static_cast<QRadioButton*>(g.widget)->setChecked(g.checked == 1);
                }
                model_.userRadio(id);
            });
            w = r;
            break;
        }
        case FieldKind::CheckBox: {
            auto* cb = new QCheckBox(caption, this);
            int32_t id = c.id;
            connect(cb, &QCheckBox::clicked, this, [this, id](bool on) {
                if (syncing_) return;
                if (FieldWidget* f = find(id)) f->checked = on ? 1 : 0;
                model_.userCheck(id, on ? 1 : 0);
            });
            w = cb;
            break;
        }
        case FieldKind::Edit:
        case FieldKind::RealEdit:
        case FieldKind::IntegerEdit: {
            auto* e = new QLineEdit(caption, this);
            if (c.kind != FieldKind::Edit)
                e->setValidator(new NumberValidator(model_, c.kind == FieldKind::IntegerEdit, e));
            int32_t id = c.id;
            // Enter commits the edit; the dialog's default button then acts.
            connect(e, &QLineEdit::returnPressed, this, [this, id] { commit(id); });
            w = e;
            break;
        }
        case FieldKind::IntegerSpin: {
            auto* s = new QSpinBox(this);
            s->setKeyboardTracking(false);   // a value counts when committed, not per key
            s->setRange(INT_MIN, INT_MAX);
            int32_t id = c.id;
            connect(s, &QSpinBox::valueChanged, this, [this, id](int) {
                if (!syncing_) commit(id);
            });
            w = s;
            break;
        }
        case FieldKind::Report: {
            auto* r = new QPlainTextEdit(this);
            r->setReadOnly(true);
            r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            r->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            r->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            w = r;
            break;
        }
        case FieldKind::ComboBox: {
            auto* cb = new QComboBox(this);
            cb->setEditable(false);
            int32_t id = c.id;
            connect(cb, &QComboBox::activated, this, [this, id](int index) {
                if (syncing_) return;
                if (FieldWidget* f = find(id)) f->selected = index + 1;
                model_.userChooseList(id, index + 1);
            });
            w = cb;
            break;
        }
        case FieldKind::Image: {
            int32_t id = c.id, dlg = id_;
            tk::Model* m = &model_;
            auto* cv = new Canvas([m, dlg, id] { return m->dialogCanvas(dlg, id); }, true, this);
            cv->setFocusPolicy(Qt::NoFocus);
            w = cv;
            break;
        }
        }
        w->setObjectName(QStringLiteral("field%1").arg(c.id));
        // The brief report lines its numbers up in columns: show it as the
        // viewer does, in a fixed-width face of the field's size.
        w->setFont(c.kind == FieldKind::Report ? monoFont(QFontInfo(fonts[i]).pixelSize()) : fonts[i]);
        fw.widget = w;
        fw.modelText = caption;
        place(fw, c, rects[i]);
        fields_.push_back(std::move(fw));
    }
    // Tab order follows the template, as in the resource.
    QWidget* prev = nullptr;
    for (const tk::ControlTemplate& c : t.controls) {
        QWidget* w = widgetOf(c.id);
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
}

void DialogWidget::place(FieldWidget& fw, const tk::ControlTemplate& c, const tk::Rect& r) {
    QFontMetrics fm(fw.widget->font());
    int x = static_cast<int>(std::lround(r.x * dlu_.x));
    int y = static_cast<int>(std::lround(r.y * dlu_.y));
    int w = std::max(1, static_cast<int>(std::lround(r.w * dlu_.x)));
    int h = std::max(1, static_cast<int>(std::lround(r.h * dlu_.y)));
    switch (c.kind) {
    case FieldKind::ComboBox: {
        // The template's height is the dropped list's; the box itself is one line.
        int line = std::max(fm.height() + 8, static_cast<int>(std::lround(13 * dlu_.y)));
        auto* cb = static_cast<QComboBox*>(fw.widget);
        cb->setMaxVisibleItems(std::max(4, (h - line) / std::max(1, fm.height() + 4)));
        h = line;
        break;
    }
    case FieldKind::Label:
    case FieldKind::CheckBox:
    case FieldKind::Radio:
    case FieldKind::Edit:
    case FieldKind::RealEdit:
    case FieldKind::IntegerEdit:
    case FieldKind::IntegerSpin:
    case FieldKind::PushButton:
    case FieldKind::DefaultButton: {
        // A font taller than the template's box grows the box about its middle.
        int need = fm.height() + (c.kind == FieldKind::Label || c.kind == FieldKind::CheckBox ||
                                          c.kind == FieldKind::Radio
                                      ? 1
                                      : 6);
        if (h < need) {
            y -= (need - h) / 2;
            h = need;
        }
        break;
    }
    default: break;
    }
    fw.widget->setGeometry(x, y, w, h);
}

DialogWidget::FieldWidget* DialogWidget::find(int32_t field) {
    for (FieldWidget& f : fields_)
        if (f.id == field) return &f;
    return nullptr;
}
const DialogWidget::FieldWidget* DialogWidget::find(int32_t field) const {
    for (const FieldWidget& f : fields_)
        if (f.id == field) return &f;
    return nullptr;
}

QWidget* DialogWidget::widgetOf(int32_t field) const {
    const FieldWidget* f = find(field);
    return f ? f->widget : nullptr;
}

Canvas* DialogWidget::canvas(int32_t field) const {
    const FieldWidget* f = find(field);
    return f && f->kind == FieldKind::Image ? static_cast<Canvas*>(f->widget) : nullptr;
}

int32_t DialogWidget::fieldOf(const QWidget* w) const {
    for (; w && w != this; w = w->parentWidget())
        for (const FieldWidget& f : fields_)
            if (f.widget == w) return f.id;
    return 0;
}

QString DialogWidget::widgetText(const FieldWidget& fw) const {
    switch (fw.kind) {
    case FieldKind::Edit:
    case FieldKind::RealEdit:
    case FieldKind::IntegerEdit: return static_cast<QLineEdit*>(fw.widget)->text();
    case FieldKind::IntegerSpin: return static_cast<QSpinBox*>(fw.widget)->cleanText();
    default: return fw.modelText;
    }
}

void DialogWidget::setWidgetText(FieldWidget& fw, const QString& text) {
    switch (fw.kind) {
    case FieldKind::Label: static_cast<QLabel*>(fw.widget)->setText(text); break;
    case FieldKind::GroupBox: static_cast<QGroupBox*>(fw.widget)->setTitle(text); break;
    case FieldKind::PushButton:
    case FieldKind::DefaultButton: static_cast<QPushButton*>(fw.widget)->setText(text); break;
    case FieldKind::Radio: static_cast<QRadioButton*>(fw.widget)->setText(text); break;
    case FieldKind::CheckBox: static_cast<QCheckBox*>(fw.widget)->setText(text); break;
    case FieldKind::Edit:
    case FieldKind::RealEdit:
    case FieldKind::IntegerEdit: {
        auto* e = static_cast<QLineEdit*>(fw.widget);
        if (e->text() != text) {
            e->setText(text);
            e->setCursorPosition(0);
        }
        break;
    }
    case FieldKind::IntegerSpin: {
        auto* s = static_cast<QSpinBox*>(fw.widget);
        bool ok = false;
        int v = text.trimmed().toInt(&ok);
        if (ok) s->setValue(v);
        break;
    }
    case FieldKind::Report: {
        auto* r = static_cast<QPlainTextEdit*>(fw.widget);
        r->setPlainText(reportText(text));
        r->verticalScrollBar()->setValue(0);
        break;
    }
    case FieldKind::ComboBox:
    case FieldKind::Image: break;
    }
}

void DialogWidget::sync(const tk::Dialog& d) {
    syncing_ = true;
    QString title = fromGbk(d.title);
    if (title != title_) {
        setWindowTitle(title);
        title_ = title;
    }
    if (d.width != width_ || d.height != height_) {
        setFixedSize(pixels(d.width, d.height));
        width_ = d.width;
        height_ = d.height;
    }
    for (FieldWidget& fw : fields_) {
        const tk::Field* f = d.field(fw.id);
        if (!f) continue;
        QWidget* w = fw.widget;
        w->blockSignals(true);
        QString text = fromGbk(f->text);
        if (fw.kind != FieldKind::ComboBox && fw.kind != FieldKind::Image &&
            (fw.fresh || text != fw.modelText)) {
            setWidgetText(fw, text);
            fw.modelText = text;
            fw.fresh = false;
        }
        if (fw.kind == FieldKind::ComboBox) {
            auto* cb = static_cast<QComboBox*>(w);
            if (f->entries != fw.entries) {
                cb->clear();
                for (const std::string& e : f->entries) cb->addItem(fromGbk(e));
                fw.entries = f->entries;
                fw.selected = -1;
            }
            if (f->selected != fw.selected) {
                cb->setCurrentIndex(f->selected - 1);
                fw.selected = f->selected;
            }
        }
        if ((fw.kind == FieldKind::CheckBox || fw.kind == FieldKind::Radio) && f->checked != fw.checked) {
            static_cast<QAbstractButton*>(w)->setChecked(f->checked != 0);
            fw.checked = f->checked;
        }
        if (fw.kind == FieldKind::IntegerSpin && f->hasRange) {
            auto* s = static_cast<QSpinBox*>(w);
            int lo = f->lower <= INT_MIN ? INT_MIN : static_cast<int>(std::max<double>(f->lower, INT_MIN));
            int hi = f->upper >= INT_MAX ? INT_MAX : static_cast<int>(std::min<double>(f->upper, INT_MAX));
            if (s->minimum() != lo || s->maximum() != hi) {
                s->setRange(lo, hi);
                setWidgetText(fw, fw.modelText);
            }
        }
        int32_t state = static_cast<int32_t>(f->state);
        if (state != fw.state) {
            fw.state = state;
            bool readOnly = f->state == tk::FieldState::ReadOnly;
            w->setVisible(f->state != tk::FieldState::Hidden);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setEnabled(f->state != tk::FieldState::Disabled);
                e->setReadOnly(readOnly);
            } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
                s->setEnabled(f->state != tk::FieldState::Disabled);
                s->setReadOnly(readOnly);
            } else if (fw.kind == FieldKind::Report) {
                w->setEnabled(f->state != tk::FieldState::Disabled);
            } else {
                w->setEnabled(f->state == tk::FieldState::Enabled);
            }
        }
        if (fw.kind == FieldKind::Image) w->update();
        w->blockSignals(false);
    }
    syncing_ = false;
}

void DialogWidget::commit(int32_t field) {
    FieldWidget* fw = find(field);
    if (!fw || !isTextField(fw->kind) || syncing_) return;
    QString text = widgetText(*fw);
    if (text == fw->modelText) return;
    fw->modelText = text;
    model_.userEdit(field, toGbk(text));
}

void DialogWidget::pressed(int32_t field) {
    if (syncing_) return;
    // A button pressed without the focus leaving the field being edited
    // (a shortcut, Enter) still takes that field's value with it.
    if (int32_t f = fieldOf(focusWidget()); f != 0 && f != field) commit(f);
    model_.userPress(field);
}

void DialogWidget::setVisible(bool visible) {
    if (!visible && isVisible()) {
        savedFocus_ = focusWidget();
        auto* e = qobject_cast<QLineEdit*>(savedFocus_.data());
        savedCaret_ = e ? e->cursorPosition() : -1;
    }
    QDialog::setVisible(visible);
    // Showing a dialog focuses its field as if tabbed into, which selects
    // the whole text; a dialog shown again keeps the caret where it was.
    if (visible && savedFocus_) {
        savedFocus_->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(savedFocus_.data()); e && savedCaret_ >= 0) {
            e->deselect();
            e->setCursorPosition(savedCaret_);
        }
        savedFocus_.clear();
    }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The title bar's close acts as the dialog's close button; the program
    // then hides and unloads the dialog itself.
    event->ignore();
    if (int32_t f = fieldOf(focusWidget())) commit(f);
    model_.userCloseDialog();
}

void DialogWidget::reject() {
    if (int32_t f = fieldOf(focusWidget())) commit(f);
    model_.userCloseDialog();
}

}  // namespace woj::qt
