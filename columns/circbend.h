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
// only read.
// Called with units 8 and 9 open and a current dialog with the text fields
// 1025, 1026 and 1028; writes both reports and those fields and closes both
// units.
void RCCPJ(const int32_t& KCASE, const int32_t& IA, const int32_t& ID, const int32_t& ICS, const int32_t& ISS,
           const int32_t& KZ, const REAL& XLC, const REAL& RHOMIN, const REAL& N, const REAL& ZM1,
           const REAL& ZM2);

}  // namespace woj
