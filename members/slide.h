// ZUN-907: sliding resistance of a shear wall at a horizontal construction
// joint, from the bars crossing the joint and the axial force on it.
// A complete calculation: writes the brief report (unit 8) and the sheet
// (unit 9) that the compute road opened, puts its result into field 1025 of
// the current dialog and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// ISSE, IDGE, NBE: grade, diameter code and count of the bars at one wall
// end (both reports give their area for one end and for the two, which the
// joint counts); ISSF, IDGF, NROW, NPER: the distributed vertical bars; KPC 0
// for the concrete code's formula, else the precast code's; N in kN, tension
// negative. Tension enters with its sign (GB50010-2010 11.7.6, JGJ 1-2014
// 8.3.7: +0.8N with N negative), and the lines substitute it signed; where it
// takes all the bars can give, the joint has no sliding resistance: both
// reports and field 1025 say so and V_u is 0, never negative. KERR is 1 then,
// else 0. An argument outside its range (a steel code of the bar-grade
// table, a diameter code of the bar table, counts of 0 or more, N finite) is
// refused before anything is worked: a line for each on both reports, the
// first in field 1025, and KERR kArgumentRefused (1).
void ZUNSLIDE(const int32_t& ISSE, const int32_t& ISSF, const int32_t& IDGE, const int32_t& IDGF,
              const int32_t& NBE, const int32_t& NROW, const int32_t& NPER, const int32_t& KPC,
              const REAL& N, int32_t& KERR);
void ZUNSLIDE(const int32_t& ISSE, const int32_t& ISSF, const int32_t& IDGE, const int32_t& IDGF,
              const int32_t& NBE, const int32_t& NROW, const int32_t& NPER, const int32_t& KPC,
              const REAL& N);

}  // namespace woj
