// Dialog routine of the flanged-beam flexure calculations on dialog 105:
// 105 designs and 106 checks a T section; 107 and 108 are sections whose
// narrower part is at the top. MODE 1 fills the dialog from the saved inputs
// (or the built-in defaults), MODE 0 reads and checks every field, counts the
// input errors in IERR, saves the inputs and redraws the section.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// M is the design moment (kN·m) for 105 and the tension bars' area (mm²)
// for 106. DZ is 1 for seismic design. bf and hf are the top part's width and
// thickness (b'_f, h'_f); ABAR and ASBAR the compression bars' a' and A'_s.
void GPDLGBMT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& DZ, const int32_t& KEYID,
              int32_t& IERR, int32_t& Bb, int32_t& Hb, int32_t& CC, int32_t& Fy, int32_t& FYBAR, int32_t& a,
              int32_t& ABAR, int32_t& bf, REAL& hf, REAL& ASBAR, REAL& M);

}  // namespace woj
