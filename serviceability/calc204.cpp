// The member in eccentric tension as the shell sees it: dialog 128's routine
// GPDLGENM for both calculations, the design ZUNRPJSL (204) and the capacity
// check ZUNRSLC (206).
#include "serviceability/gpdlgenm.h"
#include "serviceability/zunrpjsl.h"
#include "serviceability/zunrslc.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Holds the fields of dialog 128 shared by the design (204) and the check (206); each calculation
// passes on only some of them.
struct Inputs {
    int32_t IA = 0, IB = 0, IH = 0, ICS = 0, ISS = 0, KZ = 0;
    REAL AS = 0.0f, ASBAR = 0.0f, ZL = 0.0f;
    int32_t LC = 0;
    REAL XM = 0.0f;
};
// menuTime receives what the dialog is filled with when it opens, and computeTime what is read
// back for the calculation; calculate looks only at computeTime, so edits count only after read
// has run.
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    // KEYID is handed on so the one dialog routine can tell the design from the check.
    GPDLGENM(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR,
             v.ZL, v.LC, v.XM);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    Inputs& v = computeTime;
    // Any number other than 206, 204 included, goes to the design routine. The two routines take
    // their arguments in different orders (XM before ZL for the check, ZL first for the design,
    // which also takes no AS), so a new field must be placed by each routine's own parameter list.
    if (c.KEYID == 206) ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL);
    else ZUNRPJSL(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.ZL, v.ASBAR, v.XM);
}

// The preview of the design (204) and of the check (206): the section with
// its bars.
void sectionPreview(CalcContext&) {
    // The sizes come from the dialog fields as they stand, not from computeTime, so the preview
    // follows edits before any calculation; if previewSizesTaken rejects them the function returns
    // with nothing drawn.
    const int32_t IB = fieldInteger(1086), IH = fieldInteger(1089);
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    BPUTFIG(1, 4, IB, IH);
}

// No menu command opens the check (206); its number shares dialog 128.
const bool registered =
    registerDescriptor({.KEYID = 204,
                        .menu = {.command = 40044,
                                 .dialog = 128,
                                 .title = "ZUN-205非对称配筋矩形截面柱单向偏心受拉计算",
                                 .group = 2,
                                 .hidden = {1060, 1017, 1057},
                                 .cleared = {1006, 1020},
                                 .relabelled = {{1012, "内力N/kN(输入)"}, {1008, "N拉为正/kN"}, {1004, "M/kN·m"}}},
                        .viewer = {.command = 40045, .base = "单偏拉非对称筋柱", .tested = ".OUT", .opened = ".out"},
                        .panel = {300, 105},
                        .compute = {.button = 1123,
                                    .order = RoadOrder::FilesFirst,
                                    .next = AfterRead::Nothing,
                                    .brief = "单偏拉非对称筋柱.OUT",
                                    .sheet = "zun0205.tex"},
                        .error = {"zun0204.pdf", "非对称配筋矩形偏心受拉构件承载力计算"},
                        .preview = {.shrink = true, .draw = sectionPreview},
                        .ops = {.fill = fill, .read = read, .calculate = calculate}}) &&
    registerDescriptor({.KEYID = 206,
                        .panel = {300, 105},
                        .compute = {.button = 1123,
                                    .order = RoadOrder::FilesFirst,
                                    .next = AfterRead::Nothing,
                                    .brief = "矩形受拉构件复核.out",
                                    .sheet = "zun0206.tex"},
                        .error = {"zun0206.pdf", "矩形单向偏心受拉构件承载力复核"},
                        .preview = {.shrink = true, .draw = sectionPreview},
                        .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
