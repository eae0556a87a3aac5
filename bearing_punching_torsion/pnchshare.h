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

}  // namespace woj
