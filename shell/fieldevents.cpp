// Field events of the open calculation dialog: a value changed in place
// marks the dialog as waiting for a new calculation; every field event, and
// the dialog's opening, draws its preview again from what the fields hold
// (the descriptor's `preview`).
#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

CalcContext contextOf(WojState& s) { return {s.NPATH, s.PATH, s.KEYID, s.IERR, s.JD, s.JZS}; }

// The preview of s.KEYID's dialog, from its fields; nothing when the open
// dialog is not that calculation's (a library dialog opened under a menu
// calculation's number: its fields mean other things).
void drawPreview(WojState& s, const Descriptor& d) {
    const FieldPreview& p = d.preview;
    if (d.menu.dialog != 0 && d.menu.dialog != tk::model().currentDialogId()) return;
    CalcContext c = contextOf(s);
    if (p.figureSizes) {
        const Calculation* calc = findCalculation(s.KEYID);
        if (!calc || !calc->figure) return;
        PreviewSizes sizes;
        p.figureSizes(sizes);
        IGrSelect(3, 1003);
        calc->figure(c, sizes);
    } else if (p.draw) {
        p.draw(c);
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
    const Descriptor* d = findDescriptor(s.KEYID);
    if (!d) return;
    // The preview shows only sizes the compute would take.
    beginPreviewRead();
    drawPreview(s, *d);
    if (endPreviewRead()) clearPreview();
}

void fieldEvent(int32_t value1, int32_t value2, WojState& s) {
    if (value1 == value2) valueChanged(s, findDescriptor(s.KEYID));
    showPreview(s);
}

}  // namespace woj
