// Solid circular column with bars evenly round its perimeter under an axial
// force and two moments: the longitudinal bars (count and size) from the
// circular-section formulas of GB50010-2010 appendix E, seismic design by
// gamma_RE, tension as eccentric tension.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// KCASE 0: ordinary column (calculation 214, moment magnifier eta_ns on
// ZM2); 1: slender column (221, model column on the vector moment).
// IA bar-centre distance and ID diameter in mm; KZ 1 seismic; XLC the
// calculation length in m; RHOMIN the target least ratio in % (in
// compression GB50010-2010 8.5.1's for the grades where that is more); N kN
// (compression positive); ZM1, ZM2 kN.m. The bars placed stay within 9.3.1's
// 5 % with 50 mm clear, or the section is refused. The caller's values are
// only read. An argument it cannot work with (D of nil or less, a_s not
// within 0 < a_s < D/2, a grade outside C15..C80, bars outside 235..600, KZ
// below 0, lc of nil or less or past 100 m, RHOMIN outside 0..100, a force
// or moment that is no number) is refused under the sheet's heading: both
// reports name each such, field 1025 the first; 1026 and 1028 are blanked.
// Called with units 8 and 9 open and a current dialog with the text fields
// 1025, 1026 and 1028; writes both reports and those fields and closes both
// units.
void RCCPJ(const int32_t& KCASE, const int32_t& IA, const int32_t& ID, const int32_t& ICS, const int32_t& ISS,
           const int32_t& KZ, const REAL& XLC, const REAL& RHOMIN, const REAL& N, const REAL& ZM1,
           const REAL& ZM2);

}  // namespace woj
