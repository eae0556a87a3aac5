// The axial column check as the shell sees it: button 1027 of dialog 102
// under calculation number 202, with BCCGPDLG and CENTPJC. No menu command
// opens the dialog; its compute road is the library buttons' (files first).
#include "columns/axial.h"
#include "columns/axial_dialog.h"
#include "preview/preview.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Inputs {
    int32_t NBAR = 2, IB = 0, IH = 0, ICC = 0, ISS = 0, LH0 = 0;
    REAL PJLMIN = 0.0f, ZL = 0.0f;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    BCCGPDLG(mode, c.NPATH, c.PATH, c.KEYID, v.NBAR, v.IB, v.IH, v.ICC, v.ISS, v.LH0, v.PJLMIN, v.ZL, c.IERR);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }

void read(CalcContext& c) {
    Inputs& v = computeTime;
    // No field shows PJLMIN: the value the dialog was opened with is the
    // one saved again.
    v.PJLMIN = menuTime.PJLMIN;
    dialog(0, c, v);
    // The section as read; nothing for a side 计算 refuses.
    if (axialPreviewTaken(v.IB, v.IH)) BPUTFIG1(2, 4, v.IB, v.IH, 0);
}

// The section as the fields hold it, drawn as 计算 draws it: on opening and
// on every field event.
void preview(CalcContext&) {
    const int32_t IB = fieldInteger(1057), IH = fieldInteger(1059);
    if (!axialPreviewTaken(IB, IH)) return;
    IGrSelect(3, 1003);
    BPUTFIG1(2, 4, IB, IH, 0);
}

void calculate(CalcContext& c) {
    Inputs& v = computeTime;
    CENTPJC(v.IB, v.IH, v.ICC, v.ISS, c.IERR, v.LH0, v.PJLMIN, v.ZL);
}

const bool registered = registerLibraryButton({.button = 1027,
                                               .KEYID = 202,
                                               .brief = "轴心受压柱的复核.OUT",
                                               .sheet = "zun0202.tex",
                                               .reportField = 1028,
                                               .dialog = 102,
                                               .fill = fill,
                                               .read = read,
                                               .calculate = calculate,
                                               .preview = preview});

}  // namespace
}  // namespace woj
