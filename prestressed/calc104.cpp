// WOJ-104 as the shell sees it: dialog 149's routine GPDPC7 and the
// calculation ZUN1507P.
#include "prestressed/gpdpc7.h"
#include "prestressed/zun104.h"
#include "prestressed/pcsection.h"
#include "shell/registry.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IAPB = 0, IC = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0, KSC = 0, NA = 0;
    REAL AD, ARP, AS, SCC, DEQ, EP, PSI, XL, XLENG, XMQ;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC7(mode, c.NPATH, c.PATH, c.IERR, v.IB, v.IH, v.IA, v.AD, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.NA,
           v.ARP, v.AS, v.SCC, v.DEQ, v.EP, v.PSI, v.XL, v.XLENG, v.XMQ);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    ZUN1507P(v.IB, v.IH, v.IA, v.AD, v.IAPB, v.IC, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.NA, v.ARP, v.AS, v.SCC,
             v.DEQ, v.EP, v.PSI, v.XL, v.XLENG, v.XMQ);
}

// The preview: the rectangular section.
void sectionPreview(CalcContext&) {
    const int32_t IB = fieldInteger(1059), IH = fieldInteger(1086);
    drawBeamSection(IB, IH, 0.0, 0.0, 0.0, 0.0);
}

// Dialog 149 serves 101 too: 104 hides the flanges, the compression steel
// and the moments it does not take. Its one moment is the characteristic
// one (GB50010-2010 7.1.2 checks the crack width of a prestressed member
// under the characteristic combination): the field 101 labels Mq is Mk here.
const bool registered = registerDescriptor({
    .KEYID = 104,
    .menu = {.command = 40089,
             .dialog = 149,
             .title = "WOJ-104后张法预应力混凝土矩形梁板裂缝宽度计算",
             .group = 15,
             .hidden = {1006, 1004, 1089, 1008, 1032, 1119, 1010, 1031, 1007, 1011, 1038, 1015, 1016, 1012,
                        1057, 1094, 1096, 1091, 1017, 1021, 1071, 1023, 1085, 1061, 1039, 1048},
             .cleared = {1022, 1058},
             .relabelled = {{1235, "Mk"}}},
    .viewer = {.command = 40090, .base = "后张法PC梁板裂缝", .tested = ".OUT", .opened = ".OUT"},
    .panel = {300, 170},
    .compute = {.button = 1104, .brief = "后张法PC梁板裂缝.OUT", .sheet = "woj0104.tex"},
    .error = {"woj0104.pdf", "后张法PC梁板裂缝"},
    .preview = {.draw = sectionPreview},
    .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
