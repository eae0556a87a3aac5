// Field events of the open calculation dialog: a focus move redraws the
// section for a few calculations; a value changed in place marks the dialog
// as waiting for a new calculation. What each calculation draws is its
// descriptor's field-event preview.
#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

CalcContext contextOf(WojState& s) { return {s.NPATH, s.PATH, s.KEYID, s.IERR, s.JD, s.JZS}; }

// The calculation's own figure (punching, joints, web openings), drawn by
// its registered operation.
void ownFigure(WojState& s, const PreviewSizes& sizes) {
    const Calculation* calc = findCalculation(s.KEYID);
    if (!calc || !calc->figure) return;
    IGrSelect(3, 1003);
    CalcContext c = contextOf(s);
    calc->figure(c, sizes);
}

void focusMoved(WojState& s) {
    const Descriptor* d = findDescriptor(s.KEYID);
    if (!d || !d->preview.focus) return;
    CalcContext c = contextOf(s);
    d->preview.focus(c);
}

// Back to the compact height with the report panel closed.
void shrink(WojState& s, int32_t height) {
    WDialogSize(-1, height);
    s.IPANEL = 0;
    WDialogPutString(1124, "打开简报");
}

void valueChanged(WojState& s) {
    WDialogHide();
    WDialogShow(-1, 125, 0, 2);
    WDialogPutString(1025, kWaiting);
    for (int32_t f : {1026, 1028, 1049, 1050}) WDialogPutString(f, " ");

    const Descriptor* d = findDescriptor(s.KEYID);
    if (!d) return;
    // A stale report must not stand beside new inputs, wherever the
    // calculation reads its report back.
    WDialogPutString(d->compute.reportField, " ");
    const FieldPreview& p = d->preview;
    if (p.shrink) shrink(s, d->panel.compact);
    if (p.figureSizes) {
        PreviewSizes sizes;
        p.figureSizes(sizes);
        ownFigure(s, sizes);
    } else if (p.change) {
        CalcContext c = contextOf(s);
        p.change(c);
    }
}

}  // namespace

void fieldEvent(int32_t value1, int32_t value2, WojState& s) {
    // The preview shows only sizes the compute would take.
    beginPreviewRead();
    if (value1 != value2) focusMoved(s);
    else valueChanged(s);
    if (endPreviewRead()) clearPreview();
}

}  // namespace woj
