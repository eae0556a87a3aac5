// Stability factor of axially compressed members and the small eccentricity
// helpers of the column calculations.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// φ from l0/b (GB50010-2010 Table 6.2.15), linear between the table points,
// 0.19 past 50 with a record on unit 8. KDUM1, KDUM2 are not read.
REAL GETRPHI(const int32_t& KDUM1, const int32_t& KDUM2, const REAL& RLB);

}  // namespace woj
