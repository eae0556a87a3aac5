// Material strengths, moduli and code coefficients of GB50010-2010 by grade.
// Concrete grades come in as the grade number held in a REAL (C30 is 30.0);
// steel and prestressing-steel grades as integer codes. A concrete grade
// outside C15..C80 is clamped to the end value and reported; a code that a
// table does not hold gives NaN after its error records (see each function).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

REAL GETFC(const REAL& FCU);     // fc, N/mm2
REAL GETFCK(const REAL& FCU);    // fck, N/mm2
REAL GETFT(const REAL& FCU);     // ft, N/mm2
REAL GETFTK(const REAL& FCU);    // ftk, N/mm2
REAL GETEC(const REAL& FCU);     // Ec, N/mm2

REAL GETES(const int32_t& KSTEEL);    // Es, N/mm2 (prestressing codes too)
REAL GETFY(const int32_t& KSTEEL);    // fy, N/mm2; NaN for a code not in the list
REAL GETFYV(const int32_t& KSTEEL);   // fyv, N/mm2; NaN for a code not in the list

REAL GETFPY(const int32_t& JSS);      // fpy, N/mm2; NaN (with error records) when missing
REAL GETFPYB(const int32_t& JSS);     // f'py, N/mm2; NaN (with error records) when missing

REAL ALFSMAX(const REAL& FCU, const int32_t& KSTEEL);   // alpha_s,max; NaN off its rows
REAL CKMAX(const REAL& FCU, const int32_t& KSTEEL);     // xi_b; NaN off its rows

}  // namespace woj
