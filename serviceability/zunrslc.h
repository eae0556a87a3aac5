// Calculation 206: the tensile capacity Nu of a rectangular member with given
// bars As and A's under axial tension N and a moment M. Called with units 8
// (brief report) and 9 (LaTeX sheet) open; it writes both, with N against Nu
// in the small and the large eccentricity alike, puts its verdict into field
// 1025 and closes both.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNRSLC(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
             const int32_t& ISS, const int32_t& KZ, const REAL& AS, const REAL& ASBAR, const REAL& XM,
             const REAL& ZL);

}  // namespace woj
