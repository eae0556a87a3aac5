// WOJ-501 to WOJ-504 as the shell sees them: one dialog routine (GPDLGDPU)
// over dialog 109, the four punching routines, and the punching preview for
// the compute road and the field events.
#include "bearing_punching_torsion/gpdlgdpu.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// One set of dialog 109's values. The defaults of KB, KZHU and LTHE stand until the dialog routine
// writes over them.
struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, ICS = 0, ISS = 0, JSS = 0, KB = 1, KDZ = 0, KZHU = 20, LTHE = 30, IBH = 0;
    REAL FL;
    int32_t LNG = 0;
    REAL SPCM;
};
// `fill` and the preview's `figure` work on menuTime, while `read` alone writes computeTime. A
// preview redrawn while values are typed therefore never changes what `calculate` and `redraw`
// take.
Inputs menuTime, computeTime;

// Mode 1 fills the dialog from v and mode 0 reads it into v. The path, KEYID and IERR come from
// the shared context either way.
void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDPU(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.ICS, v.ISS, v.JSS, v.KB, v.KDZ, v.KZHU,
             v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

// Dispatches on KEYID. Each routine takes only its own inputs: 502 takes no ISS, JSS, LTHE or FL;
// 503 takes JSS and FL; 504 takes ISS, LTHE and FL. Any other KEYID calculates nothing.
void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    switch (c.KEYID) {
    case 501:
        ZUNPNCH(v.IB, v.IH, v.IA, v.ICS, v.KB, v.ISS, v.JSS, v.KDZ, v.KZHU, v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
        break;
    case 502: ZUNPNCHC(v.IB, v.IH, v.IA, v.ICS, v.KB, v.KDZ, v.KZHU, v.IBH, v.LNG, v.SPCM); break;
    case 503: ZUNPNCCG(v.IB, v.IH, v.IA, v.ICS, v.JSS, v.KB, v.KDZ, v.KZHU, v.IBH, v.FL, v.LNG, v.SPCM); break;
    case 504:
        ZUNPNCCB(v.IB, v.IH, v.IA, v.ICS, v.ISS, v.KB, v.KDZ, v.KZHU, v.LTHE, v.IBH, v.FL, v.LNG, v.SPCM);
        break;
    default: break;
    }
}

// Only IB, IH, KB, IA and IBH shape the figure; the other inputs never change it.
void drawPunching(const Inputs& v) { drawSlabPreview(v.IB, v.IH, v.KB, v.IA, v.IBH); }

// Runs after a read (AfterRead::Redraw), so the figure shows the sizes the calculation took.
void redraw(CalcContext&) { drawPunching(computeTime); }

// Each get passes menuTime's held value as its fallback. The figure then keeps the sizes it last
// drew for any name that `punchingSizes` put no value for.
void figure(CalcContext&, const PreviewSizes& s) {
    Inputs& v = menuTime;
    v.IB = s.get("IB", v.IB);
    v.IH = s.get("IH", v.IH);
    v.KB = s.get("KB", v.KB);
    v.IBH = s.get("IBH", v.IBH);
    v.IA = s.get("IA", v.IA);
    drawPunching(v);
}

// The preview: the punching figure with the column, the slab thickness (and
// the bars' depth it must exceed) and the radio choice as they stand; with neither button set (the defaults set
// none), the slab on a column, as the compute reads it.
void punchingSizes(PreviewSizes& p) {
    // Fields 1086, 1089, 1057 and 1042 give the column's b and h, the slab thickness and the bars'
    // depth.
    p.put("IB", fieldInteger(1086));
    p.put("IH", fieldInteger(1089));
    p.put("IBH", fieldInteger(1057));
    p.put("IA", fieldInteger(1042));
    int32_t KB = 0;
    // Any value other than 2 is taken as 1. A radio group with no button set reads 0 here and
    // draws the slab on a column, which is also how the compute reads it.
    WDialogGetRadioButton(1110, KB);
    p.put("KB", KB == 2 ? 2 : 1);
}

// All four registrations share these ops, so one `calculate` serves them and picks its routine by
// KEYID.
const Calculation ops{.fill = fill, .read = read, .calculate = calculate, .redraw = redraw, .figure = figure};
const FieldPreview preview{.shrink = true, .figureSizes = punchingSizes};
// All four checks share the same panel heights because they all use dialog 109.
constexpr PanelHeights kPanel{330, 216};

// Dialog 109 serves all four: the checks hide the reinforcement they do not take.
const bool registered =
    registerDescriptor({.KEYID = 501,
                        .menu = {.command = 40014, .dialog = 109, .title = "WOJ-501板冲切计算", .group = 7},
                        .viewer = {.command = 40016, .base = "板冲切承载力计算"},
                        .panel = kPanel,
                        .compute = {.button = 1106,
                                    .next = AfterRead::Redraw,
                                    .brief = "板冲切承载力计算.out",
                                    .sheet = "woj0501.tex",
                                    .reportField = 1050},
                        .error = {"woj0501.pdf", "板冲切承载力计算"},
                        .preview = preview,
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 502,
                        .menu = {.command = 40022,
                                 .dialog = 109,
                                 .title = "WOJ-502无腹筋板冲切复核",
                                 .group = 7,
                                 .hidden = {1036, 1037, 1040, 1007, 1013},
                                 .cleared = {1107, 1108, 1109, 1011, 1004}},
                        .viewer = {.command = 40032, .base = "无腹筋板冲切复核"},
                        .panel = kPanel,
                        .compute = {.button = 1106,
                                    .next = AfterRead::Redraw,
                                    .brief = "无腹筋板冲切复核.out",
                                    .sheet = "woj0502.tex",
                                    .reportField = 1050},
                        .error = {"woj0502.pdf", "无腹筋板冲切复核"},
                        .preview = preview,
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 503,
                        .menu = {.command = 40034,
                                 .dialog = 109,
                                 .title = "WOJ-503有箍筋板冲切复核",
                                 .group = 7,
                                 .hidden = {1036, 1040, 1013},
                                 .cleared = {1107, 1108, 1004},
                                 .relabelled = {{1011, "箍筋总截面面积Asvu/mm^2"}}},
                        .viewer = {.command = 40035, .base = "有箍筋板冲切复核"},
                        .panel = kPanel,
                        .compute = {.button = 1106,
                                    .next = AfterRead::Redraw,
                                    .brief = "有箍筋板冲切复核.out",
                                    .sheet = "woj0503.tex",
                                    .reportField = 1050},
                        .error = {"woj0503.pdf", "有箍筋板冲切复核"},
                        .preview = preview,
                        .ops = ops}) &&
    registerDescriptor({.KEYID = 504,
                        .menu = {.command = 40037,
                                 .dialog = 109,
                                 .title = "WOJ-504弯起筋板冲切复核",
                                 .group = 7,
                                 .hidden = {1037, 1013},
                                 .cleared = {1109, 1004},
                                 .relabelled = {{1011, "弯起筋总截面积Asbu/mm^2"}}},
                        .viewer = {.command = 40038, .base = "弯起筋板冲切复核"},
                        .panel = kPanel,
                        .compute = {.button = 1106,
                                    .next = AfterRead::Redraw,
                                    .brief = "弯起筋板冲切复核.out",
                                    .sheet = "woj0504.tex",
                                    .reportField = 1050},
                        .error = {"woj0504.pdf", "弯起筋板冲切复核"},
                        .preview = preview,
                        .ops = ops});

}  // namespace
}  // namespace woj
