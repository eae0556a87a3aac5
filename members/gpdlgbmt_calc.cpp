// The flanged-beam dialog 105 under calculations 105 to 108. No menu command
// opens it and no calculation takes its inputs, so it stands registered for
// its fill mode only, which a test opens it with; its compute button 1104
// computes nothing.
#include "members/gpdlgbmt.h"
#include "preview/preview.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Inputs {
    int32_t DZ = 0, Bb = 0, Hb = 0, CC = 0, Fy = 0, FYBAR = 0, a = 0, ABAR = 0, bf = 0;
    REAL hf, ASBAR, M;
};
Inputs menuTime;

void fill(CalcContext& c) {
    Inputs& v = menuTime;
    GPDLGBMT(1, c.NPATH, c.PATH, v.DZ, c.KEYID, c.IERR, v.Bb, v.Hb, v.CC, v.Fy, v.FYBAR, v.a, v.ABAR, v.bf, v.hf,
             v.ASBAR, v.M);
}

// The preview: the flanged section follows its sizes; the top
// bars show once a compression steel area is entered.
void sectionPreview(CalcContext& c) {
    const int32_t IB = fieldInteger(1086), IH = fieldInteger(1089), BF = fieldInteger(1042);
    const REAL hf = fieldReal(1019), as = fieldReal(1021);
    IGrSelect(3, 1003);
    FIGT(c.KEYID, as > 0.1f ? 4 : 2, IB, IH, BF, INT(hf), as);
}

// The design (105) and the check (106) of a T section: their report panel,
// error document and preview. 107 and 108 have none of their own.
const bool described =
    registerDescriptor({.KEYID = 105,
                        .panel = {300, 133},
                        .error = {"zun0105.pdf", "Ｔ形梁正截面设计"},
                        .preview = {.draw = sectionPreview}}) &&
    registerDescriptor({.KEYID = 106,
                        .panel = {300, 133},
                        .error = {"zun0106.pdf", "Ｔ形梁正截面复核"},
                        .preview = {.draw = sectionPreview}});

const bool registered = registerLibraryButton({.button = 1104, .KEYID = 105, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 106, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 107, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 108, .fill = fill});

}  // namespace
}  // namespace woj
