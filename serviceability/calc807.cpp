// The deflection check 807 as the shell sees it: the dialog routine GPDLGDFL
// on dialog 114 and the calculation ZUNDEFLE.
#include "serviceability/gpdlgdfl.h"
#include "serviceability/gpdlgecp.h"
#include "serviceability/zundefle.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, ICS = 0, IA = 0, LH0 = 0;
    REAL AS, ASBAR, BF, HF, BFA, HFA, ES, XM2;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDLGDFL(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.ICS, v.IA, v.AS, v.ASBAR, v.BF, v.HF, v.BFA,
             v.HFA, v.ES, v.LH0, v.XM2);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUNDEFLE(v.IB, v.IH, v.IA, v.ICS, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.ES, v.LH0, v.XM2);
}

// The preview: dialog 114's section, none where the deflection check refuses it.
void sectionPreview(CalcContext&) { fieldSection114(0, kDeflectionFlanges); }

// The deflection command carries the number 807; dialog 114 is 805's, less
// the crack-width inputs.
const bool registered = registerDescriptor({
    .KEYID = 807,
    .menu = {.command = 40041,
             .dialog = 114,
             .title = "WOJ-607受弯构件挠度验算",
             .group = 8,
             .hidden = {1059, 1064, 1065, 1060},
             .cleared = {1032, 1030, 1058, 1071, 1039, 1075}},
    .viewer = {.command = 40042, .base = "受弯构件挠度验算"},
    .panel = {350, 178},
    .compute = {.button = 1,
                .order = RoadOrder::FilesFirst,
                .next = AfterRead::Nothing,
                .brief = "受弯构件挠度验算.OUT",
                .sheet = "woj0807.tex"},
    .error = {"zun0807.pdf", "受弯构件挠度验算"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
