// What the slab-punching routines of 501 to 505 share: the result lines of
// dialog 109, the end of both reports, and the input checks both dialog
// routines make.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"

namespace woj {

// The sigma_pc,m and concrete-grade warnings (no input error).
void warnPunchPrecompression(const REAL& SPCM);
void warnPunchConcrete(const int32_t& ICS);
// a_s: zero, or at or beyond the far face of a slab of thickness IBH (when
// IBH itself passed its check): one box and one more input error.
void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR);
// The opening's deduction LNG must leave the critical perimeter at h0/2 from
// the loaded area (IB x IH, or a circle of diameter IH when `round`) a
// length; else the box and one more input error. Checked only once the
// sizes themselves passed (`sizesValid`).
void checkPunchPerimeter(const int32_t& IB, const int32_t& IH, const int32_t& IBH, const int32_t& IA,
                         const int32_t& LNG, bool round, bool sizesValid, int32_t& IERR);

}  // namespace woj
