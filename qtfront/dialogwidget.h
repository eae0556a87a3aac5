// A dialog of the model shown as a modeless Qt dialog: one real widget per
// field, built from the same template, kept in step with the model, and
// feeding the person's committed actions back into it.
#pragma once
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "qtfront/layout.h"
#include "toolkit/model.h"

class QLineEdit;
class QValidator;

namespace woj::qt {

class Canvas;

// A group box drawn as the dialog templates mean it: the title sits on the
// frame's top line, in the room above the first control the box frames.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    static constexpr int kIndent = 6;   // pixels from the box's left to its title
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class DialogWidget : public QDialog {
    Q_OBJECT
public:
    DialogWidget(tk::Model& model, const tk::Dialog& dialog, QWidget* parent);

    int32_t dialogId() const { return id_; }
    const tk::DialogTemplate* templ() const { return tmpl_.get(); }
    const DluScale& dlu() const { return dlu_; }
    // Bring every widget in line with the model's dialog.
    void sync(const tk::Dialog& dialog);
    // The field a widget (or a widget inside it) shows; 0 for none.
    int32_t fieldOf(const QWidget* w) const;
    QWidget* widgetOf(int32_t field) const;
    Canvas* canvas(int32_t field = 1003) const;
    // Where a field is, in dialog units: its template rectangle, or where the
    // layout put a control the template gives no position (a list box: its
    // closed box).
    tk::Rect fieldRect(int32_t field) const;
    // Hand a field's edited text to the model when it differs from what the
    // model last gave it (a field event (id, id) follows).
    void commit(int32_t field);
    int32_t lastFocus() const { return lastFocus_; }
    void setLastFocus(int32_t field) { lastFocus_ = field; }
    // The focus on the first input the person can reach (a dialog opening).
    void focusFirstInput();
    // The fields Tab goes through, in order: the inputs as the template
    // lists them, then the buttons; hidden, disabled and cut-off ones skipped.
    std::vector<int32_t> tabStops() const;
    // Pixel size of a size in dialog units (the dialog's client area).
    QSize pixels(int32_t width, int32_t height) const;
    // Pixel rectangle of a rectangle in dialog units, converted as the size.
    QRect pixelRect(const tk::Rect& r) const;
    bool placed() const { return placed_; }
    void setPlaced() { placed_ = true; }
    // Shown again after a hide, the dialog has the field and caret it had.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;   // Escape: as the title bar's close
    bool focusNextPrevChild(bool next) override;

private:
    struct FieldWidget {
        int32_t id = 0;
        tk::FieldKind kind = tk::FieldKind::Label;
        QWidget* widget = nullptr;
        tk::Rect rect;                // dialog units
        QFont design;                 // the font the field table asks for
        int titleRoom = 0;            // group boxes: pixels for the title
        QString modelText;            // the text the model last gave the widget
        bool fresh = true;            // not yet given the model's text
        std::vector<std::string> entries;
        int32_t selected = -1;
        int32_t checked = -1;
        int32_t state = -1;
    };
    void build(const tk::Dialog& d);
    static int closedListHeight(const tk::DialogTemplate& t, const std::vector<tk::Rect>& rects,
                                std::size_t i);
    int titleRoom(const tk::DialogTemplate& t, const std::vector<tk::Rect>& rects, std::size_t box,
                  const QFont& design) const;
    // Whether the field's text shows whole in its widget at this font.
    bool textFits(const FieldWidget& fw, const QFont& font) const;
    // Where a line edit draws its text, inside its frame and margins.
    QRect lineEditText(const QLineEdit* edit) const;
    // The field table's font, made smaller where the text would not fit.
    void fitFont(FieldWidget& fw);
    bool reachable(const FieldWidget& fw) const;
    QString widgetText(const FieldWidget& fw) const;
    void setWidgetText(FieldWidget& fw, const QString& text);
    FieldWidget* find(int32_t field);
    const FieldWidget* find(int32_t field) const;
    void pressed(int32_t field);

    tk::Model& model_;
    int32_t id_ = 0;
    std::shared_ptr<const tk::DialogTemplate> tmpl_;
    DluScale dlu_;
    std::vector<FieldWidget> fields_;
    std::vector<int32_t> tabChain_;
    int32_t lastFocus_ = 0;
    bool placed_ = false;
    QPointer<QWidget> savedFocus_;
    int savedCaret_ = -1;
    bool syncing_ = false;
    QString title_;
    int32_t width_ = -1, height_ = -1;
};

}  // namespace woj::qt
