// Axial compression capacity of a reinforced column with a known bar area:
// rectangular b x h or circular of diameter h (b = 0), GB50010-2010 6.2.15.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Calculation 202: Nu = 0.9 φ (fc A + f'y A's) and its characteristic
// counterpart. Writes the brief report (unit 8), the sheet (unit 9), the
// reinforcement ratio into field 1017 and the result into 1025, and closes
// both units. IERR is set to 0 when the check runs. PJLMIN is not read.
// No bars (ZL <= 0) is its own refusal (one line on the brief report and in
// 1025, IERR left alone); an argument outside its range (h of nil or less, a
// grade outside C15 to C80, a steel code outside the six, l0 of nil or less,
// bars that are no number or of the whole section or more) is refused under
// the sheet's heading on both reports, the first in 1025, IERR
// kArgumentRefused.
void CENTPJC(const int32_t& IB, const int32_t& IH, const int32_t& ICC, const int32_t& ISS, int32_t& IERR,
             const int32_t& LH0, const REAL& PJLMIN, const REAL& ZL);

// The plain-report variant: L0 in metres, AS the bar area in mm2. Brief
// report only (unit 8, closed on return), the result into field 1028. It
// refuses as CENTPJC does (bars of none taken, below none refused), on the
// brief report and in 1028.
void CENTCPJC(const int32_t& IB, const int32_t& IH, const int32_t& ICC, const int32_t& ISS, int32_t& IERR,
              const REAL& L0, const REAL& AS);

// Stability factor φ of an axially loaded circular column from X = l0/d.
// From 43 on a record on unit 8 says the code commentary's formula is used.
// A slenderness that is no number is refused on both reports
// (slendernessRefused): NaN.
REAL GETPHIC(const REAL& X);

// The gross area of the section CENTPJC checks: a circle of diameter IH when
// IB <= 0, else IB x IH (mm2).
REAL axialSectionArea(int32_t IB, int32_t IH);

}  // namespace woj
