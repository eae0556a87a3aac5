// Second-order (P-δ) factors of a column bent about both principal axes.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// For a column of area AREA (mm²) under XN (kN) and end moments about x
// (XM1, XM2) and y (YM1, YM2) in kN·m, each pair in either order (the larger
// in size is taken as M2): decides per axis whether the member's deflection
// amplifies the moment and, where it does, Cm and ηns. The moments come back
// in N·mm in that order, XM1 and YM1 the smaller, XM2 and YM2 the design
// moments Cm·ηns·M2. HX and HY are the section depths that govern bending
// about x and about y, IA the bar cover (mm), SLX and SLY the slendernesses
// lc/i about each axis, XLC the calculation length (mm). Writes its
// reasoning to units 8 and 9, which the caller holds open. Without an axial
// force there is no P-delta: both reports say so and the design moments are
// the end moments. An argument it cannot work with (a, A or a depth of nil
// or less, a not below half of either depth, a slenderness not above nil,
// f_c outside Table 4.1.4-1, lc of nil or less or past 100 m, N below 0, a
// value that is no number) is refused before any line: both reports name
// each such, field 1025 the first, and the four moments are no number.
void BECPDELTA(const int32_t& IA, const REAL& AREA, const REAL& HY, const REAL& HX, const REAL& SLX,
               const REAL& SLY, const REAL& FC, const REAL& XLC, const REAL& XN, REAL& XM1, REAL& XM2,
               REAL& YM1, REAL& YM2);

}  // namespace woj
