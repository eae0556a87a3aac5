#include "qtfront/dialogwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <cmath>

#include "qtfront/canvas.h"
#include "qtfront/text.h"

namespace woj::qt {

using tk::FieldKind;

namespace {

// A numeric field keeps every character typed: a character it cannot take
// would otherwise vanish and the digits close up (250.5 becoming 2505), and
// the program would compute a number nobody typed. The text reaches the
// program as typed, whose read refuses it naming the field; a character
// that makes the text no number sounds the warning beep when the program
// has switched it on.
bool isNumberText(const QString& text, bool integer) {
    static const QRegularExpression real(QStringLiteral("^\\s*[+-]?\\d*\\.?\\d*([eEdD][+-]?\\d*)?\\s*$"));
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d*\\s*$"));
    return (integer ? whole : real).match(text).hasMatch();
}

void warnUnlessNumber(tk::Model& model, const QString& text, bool integer, const QWidget* field) {
    if (!isNumberText(text, integer) && model.beepOn() && field && field->hasFocus()) QApplication::beep();
}

class NumberValidator : public QValidator {
public:
    NumberValidator(tk::Model& model, bool integer, QObject* parent)
        : QValidator(parent), model_(model), integer_(integer) {}
    State validate(QString& input, int&) const override {
        warnUnlessNumber(model_, input, integer_, qobject_cast<QWidget*>(parent()));
        return Acceptable;
    }

private:
    tk::Model& model_;
    bool integer_;
};

// A spin field whose text is what was typed: the arrows step a whole
// number, but a text that is none ("1.9", "5a") or lies past the range
// stays in the field, for the program's read to refuse, instead of the spin
// box putting back its last value (or clamping) when the focus leaves or
// Enter is pressed.
class TypedSpin : public QSpinBox {
public:
    TypedSpin(tk::Model& model, QWidget* parent) : QSpinBox(parent), model_(model) {}
    QValidator::State validate(QString& input, int&) const override {
        warnUnlessNumber(model_, input, true, this);
        return QValidator::Acceptable;
    }
    void fixup(QString&) const override {}

protected:
    int valueFromText(const QString& text) const override {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return ok ? v : value();
    }
    void focusOutEvent(QFocusEvent* e) override { keepTyped([&] { QSpinBox::focusOutEvent(e); }); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            keepTyped([&] { QSpinBox::keyPressEvent(e); });
        else
            QSpinBox::keyPressEvent(e);
    }

private:
    template <class F>
    void keepTyped(F&& base) {
        const QString typed = lineEdit()->text();
        base();
        // Also a whole number past the range, which the spin box would clamp.
        bool whole = false;
        const int v = typed.trimmed().toInt(&whole);
        if (!whole || v != value()) lineEdit()->setText(typed);
    }
    tk::Model& model_;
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

bool isButtonKind(FieldKind k) { return k == FieldKind::PushButton || k == FieldKind::DefaultButton; }

// The fields the program writes its status and results into.
bool isResultField(int32_t id) {
    return id == 1025 || id == 1026 || id == 1028 || id == 1049 || id == 1050 || id == 1053;
}

// A one-line field the program writes its status or a result into.
bool isResultLine(FieldKind k, int32_t id) { return k == FieldKind::Edit && isResultField(id); }

// A result as it reads: the blanks that pad the program's text show nothing.
QString resultText(QString t) {
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// What the person fills in: the stops of Tab before the buttons.
bool isInputKind(FieldKind k, int32_t id) {
    switch (k) {
    case FieldKind::Edit: return !isResultField(id);
    case FieldKind::RealEdit:
    case FieldKind::IntegerEdit:
    case FieldKind::IntegerSpin:
    case FieldKind::ComboBox:
    case FieldKind::CheckBox:
    case FieldKind::Radio: return true;
    default: return false;
    }
}

// A closed list box without a field in its row is one edit line high.
constexpr int kListRow = 13;
// Below this a text is no longer readable; it is shown cut instead.
constexpr int kSmallestPixels = 7;
// A result line is read for its numbers and verdict: it gets no smaller than
// this; a text longer still scrolls in its field (and its tooltip holds it).
constexpr int kSmallestResultPixels = 9;

// The text of a spin or list field uses the field's height inside its
// frame, as the line edits' text does, instead of the style's deeper inset.
class FieldStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if ((cc == CC_SpinBox && sc == SC_SpinBoxEditField) || (cc == CC_ComboBox && sc == SC_ComboBoxEditField)) {
            int frame = pixelMetric(PM_DefaultFrameWidth, opt, w);
            r.setTop(opt->rect.top() + frame);
            r.setBottom(opt->rect.bottom() - frame);
        }
        return r;
    }
};

QStyle* fieldStyle() {
    // One for every dialog; it goes with the application, after every window.
    static QPointer<QStyle> style;
    if (!style) {
        style = new FieldStyle;
        style->setParent(qApp);
    }
    return style.data();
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

QRect GroupFrame::titleRect() const {
    if (title().isEmpty()) return {};
    // The title's ink, not its line: the templates leave a title little
    // more than its characters' height above the first field.
    QFontMetrics fm(font());
    QRect ink = fm.tightBoundingRect(title());
    return {kIndent, 0, fm.horizontalAdvance(title()) + 4, ink.height()};
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect t = titleRect();
    // The style's own frame leaves room for a title above it; this one runs
    // through the title's middle.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect().adjusted(0, t.height() / 2, -1, -1)).translated(0.5, 0.5), 2.0, 2.0);
    if (t.isEmpty()) return;
    p.fillRect(t, palette().brush(QPalette::Window));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QFontMetrics fm(font());
    p.drawText(QPoint(t.left() + 2, -fm.tightBoundingRect(title()).top()), title());
}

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
    const std::vector<tk::Rect> dropped = rects;   // a list box's rectangle holds its dropped list
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].kind == FieldKind::ComboBox) rects[i].h = closedListHeight(t, rects, i);

    // A symbol and its subscript are two labels side by side, the second
    // lower and smaller. The template sized the first for a wider face than
    // ours: its text keeps to the right edge so the subscript follows it,
    // and both are drawn in the dialog's face.
    std::vector<bool> symbol(t.controls.size(), false), subscript(t.controls.size(), false);
    for (std::size_t i = 1; i < t.controls.size(); ++i) {
        const tk::ControlTemplate &a = t.controls[i - 1], &b = t.controls[i];
        const tk::Rect &ra = rects[i - 1], &rb = rects[i];
        if (a.kind != FieldKind::Label || b.kind != FieldKind::Label || b.align != tk::Align::Left) continue;
        if (std::abs(rb.x - (ra.x + ra.w)) <= 3 && rb.h < ra.h && rb.y >= ra.y && rb.y < ra.y + ra.h) {
            symbol[i - 1] = true;
            subscript[i] = true;
        }
    }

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
        fw.rect = rects[i];
        QString caption = fromGbk(c.caption);
        QWidget* w = nullptr;
        switch (c.kind) {
        case FieldKind::Label: {
            auto* l = new QLabel(caption, this);
            l->setTextFormat(Qt::PlainText);
            Qt::Alignment a = labelAlignment(c.align);
            if (symbol[i] && c.align == tk::Align::Left) a = Qt::AlignRight | Qt::AlignVCenter;
            l->setAlignment(a);
            w = l;
            break;
        }
        case FieldKind::GroupBox: {
            auto* g = new GroupFrame(caption, this);
            fw.titleRoom = titleRoom(t, rects, i, fonts[i]);
            w = g;
            break;
        }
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
            if (isResultField(c.id)) {
                // The program writes its results here; the person may select and copy them.
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::ClickFocus);
                e->installEventFilter(this);   // its tooltip in its own face
            }
            int32_t id = c.id;
            // Enter commits the edit; the dialog's default button then acts.
            connect(e, &QLineEdit::returnPressed, this, [this, id] { commit(id); });
            w = e;
            break;
        }
        case FieldKind::IntegerSpin: {
            auto* s = new TypedSpin(model_, this);
            s->setKeyboardTracking(false);   // a value counts when committed, not per key
            s->setRange(INT_MIN, INT_MAX);
            s->setStyle(fieldStyle());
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
            // Reached by Tab as by a click, so that a keyboard user can
            // scroll a long brief (arrows, Page Up/Down); Tab leaves it again.
            r->setFocusPolicy(Qt::StrongFocus);
            r->setTabChangesFocus(true);
            w = r;
            break;
        }
        case FieldKind::ComboBox: {
            auto* cb = new QComboBox(this);
            cb->setEditable(false);
            cb->setStyle(fieldStyle());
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
        // The field tables give some fields 宋体 and others MS Sans Serif in
        // one dialog, a difference their layouts never showed: that sans face
        // has no Chinese, which was drawn in the Song face either way. Mapped
        // here the two are different faces, so every field takes the dialog's
        // own face, at the size and weight its table gives.
        fw.design = fonts[i];
        fw.design.setFamilies(font().families());
        // The brief report lines its numbers up in columns: show it as the
        // viewer does, in a fixed-width face of the field's size.
        if (c.kind == FieldKind::Report) fw.design = monoFont(QFontInfo(fonts[i]).pixelSize());
        w->setFont(fw.design);
        fw.widget = w;
        fw.modelText = caption;
        w->setGeometry(pixelRect(fw.rect));
        fitFont(fw);
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            int below = pixelRect(dropped[i]).height() - w->height();
            cb->setMaxVisibleItems(std::max(4, below / std::max(1, QFontMetrics(w->font()).height() + 4)));
        }
        fields_.push_back(std::move(fw));
    }
    // Tab goes through the inputs in template order, then the buttons, then
    // the brief report while the panel shows it.
    for (const tk::ControlTemplate& c : t.controls)
        if (isInputKind(c.kind, c.id)) tabChain_.push_back(c.id);
    for (const tk::ControlTemplate& c : t.controls)
        if (isButtonKind(c.kind)) tabChain_.push_back(c.id);
    for (const tk::ControlTemplate& c : t.controls)
        if (c.kind == FieldKind::Report) tabChain_.push_back(c.id);
    QWidget* prev = nullptr;
    for (int32_t id : tabChain_) {
        QWidget* w = widgetOf(id);
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
}

QRect DialogWidget::pixelRect(const tk::Rect& r) const {
    // Edges convert as the dialog's size does, so that controls the template
    // sets edge to edge stay edge to edge.
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    int left = px(r.x * dlu_.x), top = px(r.y * dlu_.y);
    int right = px((r.x + r.w) * dlu_.x), bottom = px((r.y + r.h) * dlu_.y);
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

int DialogWidget::closedListHeight(const tk::DialogTemplate& t, const std::vector<tk::Rect>& rects,
                                   std::size_t i) {
    // The template's height is the dropped list's. Closed, the box is as
    // high as the fields of its row, and never reaches the control below it.
    const tk::Rect& r = rects[i];
    int h = 0;
    for (std::size_t j = 0; j < rects.size(); ++j)
        if (isTextField(t.controls[j].kind) && std::abs(rects[j].y - r.y) <= 2) h = std::max(h, rects[j].h);
    if (h == 0) h = kListRow;
    for (std::size_t j = 0; j < rects.size(); ++j) {
        const tk::Rect& o = rects[j];
        if (j == i || t.controls[j].kind == FieldKind::GroupBox || !o.given() || o.y <= r.y) continue;
        if (o.x < r.x + r.w && o.x + o.w > r.x) h = std::min(h, o.y - r.y);
    }
    return std::max(1, std::min(h, r.h));
}

int DialogWidget::titleRoom(const tk::DialogTemplate& t, const std::vector<tk::Rect>& rects, std::size_t box,
                            const QFont& design) const {
    // The title takes the top of the box down to the first control it frames
    // below that line (counting only controls under the title's extent).
    QRect b = pixelRect(rects[box]);
    QFontMetrics fm(design);
    int titleRight = b.left() + GroupFrame::kIndent + fm.horizontalAdvance(fromGbk(t.controls[box].caption)) + 4;
    int room = b.height();
    for (std::size_t j = 0; j < rects.size(); ++j) {
        if (j == box || !rects[j].given()) continue;
        QRect o = pixelRect(rects[j]);
        if (!b.contains(o.topLeft()) || o.left() >= titleRight) continue;
        room = std::min(room, o.top() - b.top());
    }
    return std::max(1, room);
}

bool DialogWidget::textFits(const FieldWidget& fw, const QFont& f) const {
    QFontMetrics fm(f);
    QWidget* w = fw.widget;
    QSize s = w->size();
    switch (fw.kind) {
    case FieldKind::Label: {
        auto* l = static_cast<QLabel*>(w);
        return fm.height() <= s.height() && fm.horizontalAdvance(l->text()) <= s.width();
    }
    case FieldKind::GroupBox: {
        auto* g = static_cast<QGroupBox*>(w);
        return fm.tightBoundingRect(g->title()).height() <= fw.titleRoom &&
               GroupFrame::kIndent + fm.horizontalAdvance(g->title()) + 4 <= s.width();
    }
    case FieldKind::CheckBox:
    case FieldKind::Radio: {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton o;
        o.initFrom(b);
        o.rect = b->rect();
        QRect text = style()->subElementRect(fw.kind == FieldKind::CheckBox ? QStyle::SE_CheckBoxContents
                                                                             : QStyle::SE_RadioButtonContents,
                                             &o, b);
        return fm.height() <= s.height() && fm.horizontalAdvance(b->text()) <= text.width();
    }
    case FieldKind::PushButton:
    case FieldKind::DefaultButton: {
        auto* b = static_cast<QPushButton*>(w);
        return fm.height() + 4 <= s.height() && fm.horizontalAdvance(b->text()) + 6 <= s.width();
    }
    case FieldKind::Edit:
    case FieldKind::RealEdit:
    case FieldKind::IntegerEdit: {
        QRect text = lineEditText(static_cast<QLineEdit*>(w));
        // A result line must show its whole text; what the person types may scroll.
        if (isResultLine(fw.kind, fw.id) && fm.horizontalAdvance(resultText(fw.modelText)) > text.width())
            return false;
        return fm.height() <= text.height();
    }
    case FieldKind::IntegerSpin: {
        auto* sp = static_cast<QSpinBox*>(w);
        QStyleOptionSpinBox o;
        o.initFrom(sp);
        o.rect = sp->rect();
        o.frame = true;
        o.subControls = QStyle::SC_All;
        QRect edit = sp->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, sp);
        return fm.height() <= edit.height();
    }
    case FieldKind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        QStyleOptionComboBox o;
        o.initFrom(cb);
        o.rect = cb->rect();
        o.editable = false;
        o.frame = true;
        QRect edit = cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
        if (fm.height() > edit.height()) return false;
        for (int k = 0; k < cb->count(); ++k)
            if (fm.horizontalAdvance(cb->itemText(k)) + 2 > edit.width()) return false;
        return true;
    }
    case FieldKind::Report:
    case FieldKind::Image: break;
    }
    return true;
}

QRect DialogWidget::lineEditText(const QLineEdit* e) const {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    // The line edit keeps its text off the frame by its text margins and a
    // further two pixels each side.
    QMargins m = e->textMargins();
    return r.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
}

void DialogWidget::fitFont(FieldWidget& fw) {
    if (fw.kind == FieldKind::Report || fw.kind == FieldKind::Image) return;
    // The field table's size where the text fits, else the largest that does.
    const int smallest = isResultLine(fw.kind, fw.id) ? kSmallestResultPixels : kSmallestPixels;
    QFont f = fw.design;
    int px = std::max(smallest, f.pixelSize());
    for (; px > smallest; --px) {
        f.setPixelSize(px);
        if (textFits(fw, f)) break;
    }
    f.setPixelSize(px);
    if (fw.widget->font() != f) fw.widget->setFont(f);
}

tk::Rect DialogWidget::fieldRect(int32_t field) const {
    const FieldWidget* f = find(field);
    return f ? f->rect : tk::Rect{};
}

bool DialogWidget::reachable(const FieldWidget& fw) const {
    // A field below the dialog's present height is cut off: no focus there.
    QWidget* w = fw.widget;
    return w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           rect().contains(w->geometry());
}

std::vector<int32_t> DialogWidget::tabStops() const {
    std::vector<int32_t> out;
    for (int32_t id : tabChain_)
        if (const FieldWidget* f = find(id); f && reachable(*f)) out.push_back(id);
    return out;
}

void DialogWidget::focusFirstInput() {
    std::vector<int32_t> stops = tabStops();
    if (stops.empty()) return;
    // The first input; a dialog without one starts on its first button.
    int32_t first = stops.front();
    QWidget* w = widgetOf(first);
    w->setFocus(Qt::TabFocusReason);
    lastFocus_ = first;
}

bool DialogWidget::focusNextPrevChild(bool next) {
    std::vector<int32_t> stops = tabStops();
    if (stops.empty()) return true;
    auto at = std::find(stops.begin(), stops.end(), fieldOf(focusWidget()));
    std::size_t n = stops.size(), i = 0;
    if (at == stops.end()) i = next ? 0 : n - 1;   // from a field outside the chain: its ends
    else i = static_cast<std::size_t>(at - stops.begin() + (next ? 1 : static_cast<std::ptrdiff_t>(n) - 1)) % n;
    widgetOf(stops[i])->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
            if (!isTextField(fw.kind) || isResultLine(fw.kind, fw.id)) fitFont(fw);
            // However small the face, the whole result is at hand under the pointer.
            if (isResultLine(fw.kind, fw.id)) w->setToolTip(resultText(text));
        }
        if (fw.kind == FieldKind::ComboBox) {
            auto* cb = static_cast<QComboBox*>(w);
            if (f->entries != fw.entries) {
                cb->clear();
                for (const std::string& e : f->entries) cb->addItem(fromGbk(e));
                fw.entries = f->entries;
                fw.selected = -1;
                fitFont(fw);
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
                e->setReadOnly(readOnly || isResultField(fw.id));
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

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    // A tooltip is drawn in the application's face unless told otherwise: the
    // whole result under the pointer reads in the face of the line it extends.
    if (event->type() == QEvent::ToolTip)
        if (auto* w = qobject_cast<QWidget*>(watched)) QToolTip::setFont(w->font());
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::reject() {
    if (int32_t f = fieldOf(focusWidget())) commit(f);
    model_.userCloseDialog();
}

}  // namespace woj::qt
