// The flanged-beam dialog 105 under calculations 105 to 108. No menu command
// opens it and no calculation takes its inputs, so it stands registered for
// its fill mode only, which a test opens it with; its compute button 1104
// computes nothing.
#include "members/gpdlgbmt.h"
#include "shell/registry.h"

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

const bool registered = registerLibraryButton({.button = 1104, .KEYID = 105, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 106, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 107, .fill = fill}) &&
                        registerLibraryButton({.button = 1104, .KEYID = 108, .fill = fill});

}  // namespace
}  // namespace woj
