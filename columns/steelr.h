// Centres of the longitudinal bars of a rectangular column section.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// XY[k-1][0], XY[k-1][1]: x and y of bar k (mm, from the section's bottom-left
// corner). BH[0][0] = b and BH[0][1] = h; the other rows are not read.
using BarXY = REAL[40][2];
using SectionBH = REAL[4][2];

// Four corner bars (1 to 4) and NBB, NBH bars along the b and h faces,
// corners included, for the pairs of the standard layouts; any other pair
// gives the corners only. ICOV is the cover to the bar surface, D1 and D2 the
// corner and intermediate bar diameters. Rows a layout does not reach are
// left as they were. The last argument is not read.
void STEELR(const int32_t& ICOV, const int32_t& NBB, const int32_t& NBH, const REAL& D1, const REAL& D2,
            BarXY& XY, const SectionBH& BH, const int32_t& KUNUSED);

}  // namespace woj
