// WOJ-203 as the shell sees it: dialog 147's routine GPDP1 and the
// calculation ZUN1503P.
#include "prestressed/gpdpc203.h"
#include "prestressed/zun203.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Eleven integers and four areas, the same counts that GPDP1's saved layout kFormat holds.
struct Inputs {
    int32_t IB = 0, IH = 0, ICS = 0, ISS = 0, JSS = 0, IA = 0, IAB = 0, IAP = 0, IAPB = 0, IE = 0,
            IXGM = 0;
    REAL AP, APB, AS, ASBAR;
};
Inputs menuTime, computeTime;

// Unlike GPDPC1, GPDP1 takes no KEYID; its saved file name is fixed.
void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDP1(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB,
          v.IE, v.IXGM, v.AP, v.APB, v.AS, v.ASBAR);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

// Only here does the number reach the calculation: ZUN1503P receives c.KEYID first, then
// computeTime's values.
void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    ZUN1503P(c.KEYID, v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB, v.IE, v.IXGM, v.AP,
             v.APB, v.AS, v.ASBAR);
}

// The preview: the plain b x h rectangle.
void sectionPreview(CalcContext&) {
    const int32_t IB = fieldInteger(1090), IH = fieldInteger(1120);
    // Sizes that previewSizesTaken rejects return before the target is selected, so the picture
    // area is left as it was.
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    // Same call as GPDP1's drawPreview: the width is passed again as REAL, and the other REAL
    // slots are zero.
    FIGIO(13, 0, IB, IH, static_cast<REAL>(IB), 0.0f, static_cast<REAL>(IB), 0.0f, 0.0f);
}

// As in 201 and 202, the compute button is 6 rather than 1104; the panel, 280 by 128, is the
// smallest of these entries.
const bool registered = registerDescriptor({
    .KEYID = 203,
    .menu = {.command = 40117, .dialog = 147, .group = 15},
    .viewer = {.command = 40121, .base = "预应力偏拉杆复核", .tested = ".OUT", .opened = ".OUT"},
    .panel = {280, 128},
    .compute = {.button = 6, .brief = "预应力偏拉杆复核.OUT", .sheet = "woj0203.tex"},
    .error = {"woj203.pdf", "预应力偏拉杆复核"},
    .preview = {.shrink = true, .draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
