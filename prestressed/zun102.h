// WOJ-102: the tendon area of a simply supported post-tensioned beam or slab
// under a uniformly distributed load, once from the flexural capacity at
// mid-span and once from the crack resistance of the bottom fibre (grade 2).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Units 8 and 9 open at their start, dialog 152 current. Writes both reports,
// puts its result line into field 1025 and closes both units on every way out.
void ZUN1505P(const int32_t& IB, const int32_t& IH, const int32_t& IBF, const int32_t& IBB, const int32_t& IAP,
              const int32_t& IEP, const int32_t& ICS, const int32_t& JSS, const REAL& EP, const int32_t& IHF,
              const int32_t& IHFA, const REAL& PSI, const REAL& XL, const REAL& XLENG, const REAL& GK,
              const REAL& QK);

}  // namespace woj
