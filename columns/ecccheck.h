// Capacity check of a rectangular column in uniaxial eccentric compression
// with known bars (ZUN-209): the axial force Nu that the section carries at
// the initial eccentricity E0.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// AS far (tension) bars, ASBAR near bars, mm2; E0 = M2/N in mm; LC the
// calculation length in mm; RM12 = M1/M2. Called with units 8 and 9 open and
// a current dialog with the text field 1025; writes both reports, puts its
// result into field 1025 and closes both units.
void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12);

}  // namespace woj
