// Field events of the open calculation dialog: a value changed in place
// marks the dialog as waiting for a new calculation; every field event, and
// the dialog's opening, draws its preview again from what the fields hold
// (the descriptor's `preview`, or on a library dialog its button's).
#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

CalcContext contextOf(WojState& s) { return {s.NPATH, s.PATH, s.KEYID, s.IERR, s.JD, s.JZS}; }

// The descriptor of s.KEYID when its dialog is the one open: a library
// dialog opened under a menu calculation's number (102 under 202, 103 under
// 301) has fields that mean other things, and its button's own preview.
const Descriptor* openDescriptor(const WojState& s) {
    const Descriptor* d = findDescriptor(s.KEYID);
    if (d && d->menu.dialog != 0 && d->menu.dialog != tk::model().currentDialogId()) return nullptr;
    return d;
}

// The preview of the library dialog open under s.KEYID, or nullptr.
CalcOp libraryPreview(const WojState& s) {
    const LibraryButton* b = libraryButtonOn(tk::model().currentDialogId(), s.KEYID);
    return b ? b->preview : nullptr;
}

// Whether s.KEYID's dialog has a preview to draw.
bool drawsPreview(const WojState& s, const Descriptor& d) {
    const FieldPreview& p = d.preview;
    if (p.figureSizes) {
        const Calculation* calc = findCalculation(s.KEYID);
        return calc && calc->figure;
    }
    return p.draw != nullptr;
}

// The preview of s.KEYID's dialog, from its fields.
void drawPreview(WojState& s, const Descriptor& d) {
    const FieldPreview& p = d.preview;
    CalcContext c = contextOf(s);
    if (p.figureSizes) {
        PreviewSizes sizes;
        p.figureSizes(sizes);
        IGrSelect(3, 1003);
        findCalculation(s.KEYID)->figure(c, sizes);
    } else {
        p.draw(c);
    }
}

// Reads every field of the open dialog a person can type a number into, as
// the compute's read gets it (a whole-number field as a whole number), so
// that a checked read notes a text it refuses. The compute reads each such
// field: one that holds a text it refuses refuses the 计算, whether the
// preview draws from that field or not.
void readTypableFields() {
    const tk::Dialog* dialog = tk::model().currentDialog();
    if (!dialog) return;
    for (const tk::Field& f : dialog->fields) {
        if (f.state != tk::FieldState::Enabled) continue;
        if (f.kind == tk::FieldKind::RealEdit) {
            double v = 0.0;
            tk::model().getReal(f.id, v);
        } else if (f.kind == tk::FieldKind::IntegerEdit || f.kind == tk::FieldKind::IntegerSpin) {
            int32_t v = 0;
            tk::model().getInteger(f.id, v);
        }
    }
}

// Back to the compact height with the report panel closed.
void shrink(WojState& s, int32_t height) {
    WDialogSize(-1, height);
    s.IPANEL = 0;
    WDialogPutString(1124, "打开简报");
}

void valueChanged(WojState& s, const Descriptor* d) {
    typedInputChanged();
    WDialogHide();
    WDialogShow(-1, 125, 0, 2);
    WDialogPutString(1025, kWaiting);
    for (int32_t f : kOtherResultFields) WDialogPutString(f, " ");
    if (!d) return;
    // A stale report must not stand beside new inputs, wherever the
    // calculation reads its report back.
    WDialogPutString(d->compute.reportField, " ");
    if (d->preview.shrink) shrink(s, d->panel.compact);
}

}  // namespace

void showPreview(WojState& s) {
    const Descriptor* d = openDescriptor(s);
    const CalcOp library = libraryPreview(s);
    if (!library && (!d || !drawsPreview(s, *d))) return;
    // The preview shows only what the compute would take: nothing while a
    // field holds a text its read refuses, and only sizes it takes.
    beginPreviewRead();
    readTypableFields();
    if (endPreviewRead()) {
        clearPreview();
        return;
    }
    beginPreviewRead();
    if (library) {
        CalcContext c = contextOf(s);
        library(c);
    } else {
        drawPreview(s, *d);
    }
    if (endPreviewRead()) clearPreview();
}

void fieldEvent(int32_t value1, int32_t value2, WojState& s) {
    if (value1 == value2) valueChanged(s, openDescriptor(s));
    showPreview(s);
}

}  // namespace woj
