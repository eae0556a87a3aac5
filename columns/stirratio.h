// Volumetric stirrup ratio of a column's confined core by section kind.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// ρv in per cent: 100·AS1·Σl/(A_cor·S) for one stirrup layer of bar area AS1
// (mm²) at spacing S (mm). KIND 1 rectangle with the hoops and ties of
// FNDCL, 3 circle of diameter B, 15 rectangle with its outer hoop only; any
// other kind writes a record on unit 8 and is taken as the outer hoop of
// the rectangle B × H. JS is not read. A bar area or spacing not above nil,
// or a side of 60 mm or less (no core), is named on both reports, the first
// in field 1025, and RHOV is no number.
void RCALPSV(const int32_t& KIND, const int32_t& JS, const REAL& AS1, const REAL& S, const int32_t& B,
             const int32_t& H, REAL& RHOV);

// Σl of one stirrup layer (CL, mm) and the core area A_cor (ACOR, mm²), the
// core being the section less 30 mm on each side; a side of 60 mm or less
// is refused as by RCALPSV (both no number).
void RCALCLA0(const int32_t& KIND, const int32_t& JS, const int32_t& B, const int32_t& H, REAL& CL,
              REAL& ACOR);

}  // namespace woj
