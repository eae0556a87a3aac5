// ZUN-804 as the shell sees it: dialog 125's routine GPDLGDCVT and the
// calculation ZUNCRKVT.
#include "serviceability/gpdlgdcvt.h"
#include "serviceability/zuncrkvt.h"
#include "shell/registry.h"

namespace woj {
namespace {

// One record per set of dialog 125 inputs, passed field by field by reference to GPDLGDCVT.
struct Inputs {
    int32_t IB = 0, IH = 0, IBF = 0, IA = 0, ICS = 0, IC = 0, KZY = 0;
    REAL AS, DEQ, ES, HF, MorN;
};
// fill uses menuTime (mode 1) and read uses computeTime (mode 0). redraw and calculate see only
// computeTime, so they rely on read having run first.
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    // Arguments go by position; the order must match GPDLGDCVT's parameter list.
    GPDLGDCVT(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IBF, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ,
              v.ES, v.HF, v.MorN);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }
void redraw(CalcContext&) {
    const Inputs& v = computeTime;
    flangedSectionPreview(v.IB, v.IH, v.IBF, v.HF);
}

// ZUNCRKVT takes HF straight after IBF and MorN last, not in dialog order.
void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNCRKVT(v.IB, v.IH, v.IBF, v.HF, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN);
}

// The preview: the section with its bottom flange.
void sectionPreview(CalcContext&) {
    // Reads the dialog's fields directly, in the positions where redraw passes IB, IH, IBF and HF
    // from computeTime.
    flangedSectionPreview(fieldInteger(1059), fieldInteger(1089), fieldInteger(1086), fieldReal(1019));
}

// Registers at static initialisation; the bool only keeps the result. Because the after-read step
// is Redraw, ops supplies redraw.
const bool registered = registerDescriptor({
    .KEYID = 804,
    .menu = {.command = 40158, .dialog = 125, .title = "ZUN-804工形或倒T形截面受弯构件裂缝宽度计算", .group = 8},
    .viewer = {.command = 40159, .base = "工形受弯构件裂缝"},
    .panel = {300, 138},
    .compute = {.button = 1,
                .order = RoadOrder::FilesFirst,
                .next = AfterRead::Redraw,
                .brief = "工形受弯构件裂缝.out",
                .sheet = "zun0804.tex"},
    .error = {"zun0804.pdf", "工形受弯构件裂缝宽度计算"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate, .redraw = redraw}});

}  // namespace
}  // namespace woj
