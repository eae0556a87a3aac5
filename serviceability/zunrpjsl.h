// Calculation 204: the asymmetric longitudinal bars As and A's of a
// rectangular member under axial tension N and a moment M. Called with units
// 8 (brief report) and 9 (LaTeX sheet) open; it writes both, puts its result
// into field 1025 and closes both. A given A's below 0.002bh comes back as 0.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNRPJSL(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& KZ, const REAL& ZL, REAL& ASBAR, const REAL& XM);

}  // namespace woj
