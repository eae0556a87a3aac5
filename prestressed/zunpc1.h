// WOJ-201 (pretensioned) and WOJ-202 (post-tensioned) prestressed axial
// tension members: the calculation routines. Both are called with units 8
// (brief report) and 9 (LaTeX sheet) open and close them before returning.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1501P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KSC,
              const int32_t& IFUK, const int32_t& LENGTH, const REAL& AP, const REAL& AS,
              const REAL& EP, const REAL& PSI, const REAL& XLENG);

void ZUN1502P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IFUK,
              const int32_t& IDG, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS,
              const int32_t& JZS, const int32_t& IT, const int32_t& KD, const int32_t& KSC,
              const int32_t& KZY, const int32_t& LENGTH, const REAL& AP, const REAL& AS,
              const REAL& CK, const REAL& CMU, const REAL& EP, const REAL& PSI, const REAL& ZL,
              const REAL& ZLK);

}  // namespace woj
