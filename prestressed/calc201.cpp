// WOJ-201 and WOJ-202 as the shell sees them: one dialog routine (GPDPC1)
// and two calculation routines, sharing the inputs of dialog 148.
#include "prestressed/gpdpc1.h"
#include "prestressed/zunpc1.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Inputs {
    int32_t IB = 0, IH = 0, IA = 0, IFUK = 0, IDG = 0, ICS = 0, ISS = 0, JSS = 0, IT = 0, KD = 0,
            KSC = 0, KZY = 0, LENGTH = 0;
    REAL AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK;
};
Inputs menuTime, computeTime;

void dialog(int32_t mode, CalcContext& c, Inputs& v) {
    GPDPC1(mode, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, v.IA, v.IFUK, v.IDG, v.ICS, v.ISS, v.JSS,
           c.JZS, v.IT, v.KD, v.KSC, v.KZY, v.LENGTH, v.AP, v.AS, v.CK, v.CMU, v.EP, v.PSI, v.XLENG, v.ZL,
           v.ZLK);
}

void fill(CalcContext& c) { dialog(1, c, menuTime); }
void read(CalcContext& c) { dialog(0, c, computeTime); }

void calculate(CalcContext& c) {
    const Inputs& v = computeTime;
    if (c.KEYID == 201)
        ZUN1501P(v.IB, v.IH, v.IA, v.ICS, v.ISS, v.JSS, v.IT, v.KSC, v.IFUK, v.LENGTH, v.AP, v.AS, v.EP, v.PSI,
                 v.XLENG);
    else
        ZUN1502P(v.IB, v.IH, v.IA, v.IFUK, v.IDG, v.ICS, v.ISS, v.JSS, c.JZS, v.IT, v.KD, v.KSC, v.KZY,
                 v.LENGTH, v.AP, v.AS, v.CK, v.CMU, v.EP, v.PSI, v.ZL, v.ZLK);
}

// The preview: the member end. 201 has no ducts: one hole of 30 mm,
// whatever the hidden duct fields hold.
void memberEnd201(CalcContext&) {
    const int32_t IB = fieldInteger(1042), IH = fieldInteger(1057);
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    FIGLOC(201, IB, IH, IH, 1, 30, 0, 0, 0, 0);
}

void memberEnd202(CalcContext& c) {
    const int32_t IB = fieldInteger(1042), IH = fieldInteger(1057), IDG = fieldInteger(1059);
    c.JZS = fieldInteger(1119);
    // Selected here too: with no saved inputs the dialog routine drew
    // nothing, and the target would still be the main window.
    IGrSelect(3, 1003);
    // Sizes 计算 refuses, and ducts that cannot lie in the section, are
    // drawn nowhere.
    if (!previewSizesTaken({IB, IH}) || !ductsFit(IB, IH, c.JZS, IDG)) {
        IGrClearArea();
        return;
    }
    FIGLOC(202, IB, IH, IH, c.JZS, IDG, 0, 0, 0, 0);
}

const bool registered =
    registerDescriptor({.KEYID = 201,
                        .menu = {.command = 40007,
                                 .dialog = 148,
                                 .title = "WOJ-201先张法轴心受拉杆预应力损失计算",
                                 .group = 15,
                                 .hidden = {1059, 1119, 1067, 1077, 1046, 1019, 1021, 1043, 1039, 1060},
                                 .cleared = {1006, 1004, 1031, 1032, 1012, 1045}},
                        .viewer = {.command = 40008, .base = "先张PC轴拉杆损失", .tested = ".OUT", .opened = ".OUT"},
                        // The dialog opens 160 high; the panel closes to the same height.
                        .panel = {300, 160},
                        .compute = {.button = 6, .brief = "先张PC轴拉杆损失.OUT", .sheet = "woj201.tex"},
                        .error = {"woj201.pdf", "先张PC轴拉杆复核"},
                        .preview = {.draw = memberEnd201},
                        .ops = {.fill = fill, .read = read, .calculate = calculate}}) &&
    registerDescriptor({.KEYID = 202,
                        .menu = {.command = 40119,
                                 .dialog = 148,
                                 .group = 15,
                                 .hidden = {1041, 1023},
                                 .relabelled = {{1030, "夹片锚具锚口损失d/MPa"}}},
                        .viewer = {.command = 40120, .base = "后张PC轴拉杆复核", .tested = ".OUT", .opened = ".OUT"},
                        .panel = {300, 160},
                        .compute = {.button = 6, .brief = "后张PC轴拉杆复核.OUT", .sheet = "woj202.tex"},
                        .error = {"woj202.pdf", "后张PC轴拉杆复核"},
                        .preview = {.draw = memberEnd202},
                        .ops = {.fill = fill, .read = read, .calculate = calculate}});

}  // namespace
}  // namespace woj
