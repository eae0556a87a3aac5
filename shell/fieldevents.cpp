// Field events of the open calculation dialog: a focus move redraws the
// section for a few calculations; a value changed in place marks the dialog
// as waiting for a new calculation.
#include "preview/preview.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

int32_t getInt(int32_t field) {
    int32_t v = 0;
    WDialogGetInteger(field, v);
    return v;
}

REAL getReal(int32_t field) {
    REAL v = 0.0f;
    WDialogGetReal(field, v);
    return v;
}

void selectCanvas() { IGrSelect(3, 1003); }

// FIGIO of a section read as IB, IH, then the flanges (bottom, top).
void drawFigio(int32_t kfill, int32_t IB, int32_t IH, REAL bf, REAL hf, REAL bfp, REAL hfp) {
    const REAL zero = 0.0f;
    FIGIO(13, kfill, IB, IH, bf, hf, bfp, hfp, zero);
}

// Flanged sections whose four flange sizes are integer fields.
void figioIntFlanges(int32_t fIB, int32_t fIH, int32_t fBFP, int32_t fBF, int32_t fHFP,
                     int32_t fHF) {
    const int32_t IB = getInt(fIB), IH = getInt(fIH);
    const REAL bfp = getInt(fBFP), bf = getInt(fBF), hfp = getInt(fHFP), hf = getInt(fHF);
    selectCanvas();
    drawFigio(0, IB, IH, bf, hf, bfp, hfp);
}

// The calculation's own figure (punching, joints, web openings), drawn by
// its entry.
void ownFigure(WojState& s, const PreviewSizes& sizes) {
    const Calculation* calc = findCalculation(s.KEYID);
    if (!calc || !calc->figure) return;
    selectCanvas();
    CalcContext c{s.NPATH, s.PATH, s.KEYID, s.IERR, s.JD, s.JZS};
    calc->figure(c, sizes);
}

void focusMoved(WojState& s) {
    switch (s.KEYID) {
    case 103:
        figioIntFlanges(1059, 1086, 1089, 1119, 1091, 1093);
        break;
    case 104: {
        const int32_t IB = getInt(1059), IH = getInt(1086);
        selectCanvas();
        drawFigio(0, IB, IH, 0.0f, 0.0f, 0.0f, 0.0f);
        break;
    }
    case 201: {
        const int32_t IB = getInt(1042), IH = getInt(1057);
        selectCanvas();
        FIGLOC(201, IB, IH, IH, 1, 30, 0, 0, 0, 0);
        break;
    }
    case 202: {
        const int32_t IB = getInt(1042), IH = getInt(1057), IDG = getInt(1059);
        s.JZS = getInt(1119);
        // Selected here too: with no saved inputs the dialog routine drew
        // nothing, and the target would still be the main window.
        selectCanvas();
        FIGLOC(202, IB, IH, IH, s.JZS, IDG, 0, 0, 0, 0);
        break;
    }
    case 203: {
        const int32_t IB = getInt(1090), IH = getInt(1120);
        selectCanvas();
        drawFigio(0, IB, IH, static_cast<REAL>(IB), 0.0f, static_cast<REAL>(IB), 0.0f);
        break;
    }
    default:
        break;
    }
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
    // 1053 is 401's report field: a stale report must not stand beside new inputs.
    for (int32_t f : {1026, 1028, 1049, 1050, 1053}) WDialogPutString(f, " ");

    const int32_t K = s.KEYID;
    if (K == 101) {
        const int32_t IB = getInt(1059), IH = getInt(1086);
        const REAL bfp = getInt(1089), bf = getInt(1119);
        const REAL hfp = getReal(1007), hf = getReal(1015);
        selectCanvas();
        drawFigio(0, IB, IH, bf, hf, bfp, hfp);
    } else if (K == 102) {
        const int32_t IB = getInt(1059), IH = getInt(1086);
        const REAL bfp = getInt(1089), bf = getInt(1119), hfp = getInt(1091), hf = getInt(1093);
        shrink(s, 135);
        selectCanvas();
        drawFigio(0, IB, IH, bf, hf, bfp, hfp);
        WDialogShow(-1, 125, 0, 2);
    } else if (K == 203) {
        const int32_t IB = getInt(1090), IH = getInt(1120);
        shrink(s, 128);
        selectCanvas();
        drawFigio(0, IB, IH, static_cast<REAL>(IB), 0.0f, static_cast<REAL>(IB), 0.0f);
    } else if (K == 204) {
        const int32_t IB = getInt(1086), IH = getInt(1089);
        shrink(s, 105);
        selectCanvas();
        BPUTFIG(1, 4, IB, IH);
    } else if (K == 301 || K == 302) {
        const int32_t IB = getInt(1090), IH = getInt(1120), IH2 = getInt(1121);
        const int32_t JU = getInt(1059);
        s.JD = getInt(1060);
        const int32_t N1 = getInt(1042), N2 = getInt(1057), L1 = getInt(1089), L2 = getInt(1086);
        shrink(s, 160);
        selectCanvas();   // as for 202's focus moves
        FIGLOC(K, IB, IH, IH2, JU, s.JD, L1, N1, L2, N2);
    } else if (K == 401) {
        const int32_t IB = getInt(1089), IH = getInt(1119);
        shrink(s, 215);
        selectCanvas();
        BPUTFIG1(1, 4, IB, IH, 0);
    } else if (K >= 501 && K <= 504) {
        PreviewSizes p;
        p.IB = getInt(1086);
        p.IH = getInt(1089);
        p.IBH = getInt(1057);
        WDialogGetRadioButton(1110, p.KB);
        shrink(s, 216);
        ownFigure(s, p);
    } else if (K == 505) {
        PreviewSizes p;
        p.IB = getInt(1086);
        p.IH = getInt(1089);
        shrink(s, 216);
        ownFigure(s, p);
    } else if (K == 801 || K == 802 || K == 803) {
        const int32_t IB = getInt(1059), IH = getInt(1086);
        shrink(s, 134);
        selectCanvas();
        BPUTFIG1(1, K == 803 ? 2 : 4, IB, IH, 0);
    } else if (K == 804) {
        const int32_t IB = getInt(1059), IH = getInt(1089);
        const REAL bf = getInt(1086), hf = getReal(1019);
        shrink(s, 138);
        selectCanvas();
        drawFigio(-1, IB, IH, bf, hf, 0.0f, 0.0f);
    } else if (K == 805 || K == 807) {
        const int32_t IB = getInt(1086), IH = getInt(1089);
        const REAL bfp = getReal(1021), hfp = getReal(1023), bf = getReal(1043), hf = getReal(1046);
        shrink(s, 178);
        selectCanvas();
        drawFigio(K == 805 ? -1 : 0, IB, IH, bf, hf, bfp, hfp);
    } else if (K == 1201) {
        const int32_t IB = getInt(1090), IH = getInt(1120);
        const REAL bfp = getInt(1089), bf = getInt(1119);
        const REAL hfp = getReal(1023), hf = getReal(1046);
        shrink(s, 184);
        selectCanvas();
        drawFigio(0, IB, IH, bf, hf, bfp, hfp);
    } else if (K == 105 || K == 106) {
        // The flanged section follows its sizes; the top bars show once a
        // compression steel area is entered.
        const int32_t IB = getInt(1086), IH = getInt(1089), BF = getInt(1042);
        const REAL hf = getReal(1019), as = getReal(1021);
        selectCanvas();
        FIGT(K, as > 0.1f ? 4 : 2, IB, IH, BF, INT(hf), as);
    } else if (K == 1202) {
        PreviewSizes p;
        p.IB = getInt(1090);
        p.IH = getInt(1120);
        p.IE = getInt(1059);
        p.IHH = getInt(1086);
        p.ILH = getInt(1089);
        p.all = true;
        ownFigure(s, p);
    } else if (K == 1203) {
        PreviewSizes p;
        p.IB = getInt(1090);
        p.IH = getInt(1120);
        p.IDH = getInt(1086);
        p.LHF = getInt(1059);
        p.IBF = getInt(1042);
        p.IE = getInt(1121);
        p.all = true;
        ownFigure(s, p);
    }
    // 103, 104, 201 and 202: the common steps only.
}

}  // namespace

void fieldEvent(int32_t value1, int32_t value2, WojState& s) {
    if (value1 != value2) focusMoved(s);
    else valueChanged(s);
}

}  // namespace woj
