// Bar centres of wall edge members made of up to three rectangles.
// Rectangle i is BH(i,1) wide and BH(i,2) high; XY0(i,1) and XY0(i,2) are
// its left and bottom edges where the section type places it by them. Bar k
// stands at XY(k,1), XY(k,2), mm from the section's bottom-left corner.
// Here (i,j) is [i-1][j-1].
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

using BarCentres = REAL[40][2];
using SectionRects = REAL[4][2];

// Section type KST 1, 2 (= 12), 3 (= 13) or 4 and layout variant NFZ (1
// corner and re-entrant bars, 2 with mid-side bars, 3 with second bars
// beside corners, 4 both; by type). Fills the variant's rows of XY and
// sets NBAR to their number; rows after them are left as they were. Another
// type fills nothing and leaves NBAR. Trace lines go to units 6 and 77.
void ZUNSTEEL(const int32_t& ICOV, const int32_t& KST, const int32_t& NFZ, const int32_t& ID1, int32_t& NBAR,
              BarCentres& XY, const SectionRects& BH, const SectionRects& XY0);
// The twelve basic bars of types 2 and 12, cover C.
void STEEL0T(const int32_t& ID1, const REAL& C, const SectionRects& BH, const SectionRects& XY0, BarCentres& XY);
// Bar count of a type and variant (NB1 for variant 1) and one bar's area.
void AFEDC(const int32_t& KST, const int32_t& NFZ, const int32_t& NB1, int32_t& NBAR, const int32_t& ID1,
           REAL& AS1);

}  // namespace woj
