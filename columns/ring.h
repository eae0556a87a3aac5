// Ring (annular) columns: the relative axial force of the section at a
// compression zone, the second-order check of a section given by its area
// and radius of gyration, and the screen drawing of the ring.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// n1 = N/(α1 fc A) that a ring section with its bars on the mean radius
// carries at the angle ratio ALPHA of its compression zone and the relative
// eccentricity RATIO = ei/rs. Above α = 2/3 (αt = 0, GB50010-2010 E.0.3)
// the two equations leave n1 = 0 unless RATIO = sin πα/(πα), which then fixes
// α alone; 0 is returned and the sheet says so. Explains itself in three
// lines on unit 9 at every call. An ALPHA outside 0 < α <= 1, a RATIO below
// nil, either no number, or a RATIO at the pole of the formula's
// denominator is named on both reports, the first in field 1025, and n1 is
// no number.
REAL GETRN1(const REAL& ALPHA, const REAL& RATIO);

// Second-order effect of a ring or circular column of area AREA (mm²),
// depth IH (mm, the outer diameter), bars at IA (mm), radius of gyration RI
// and calculation length XLC (mm), under N (kN) and end moments ZM1, ZM2
// (kN·m) in either order: the larger in size is taken as M2 (the caller
// amplifies that one). Gives ETANS = ηns, CM = Cm and CMETA = Cm·ηns (at
// least 1). Where the effect need not be considered ETANS and CMETA are 1
// and CM is 0.7.
// B and SLEN (width, caller's slenderness) are not read. Writes its lines to
// units 8 and 9, which the caller holds open; the sheet names the section (a
// ring has less than the full circle of IH) and its lc/i. Without an axial
// force (N 0, an end moment given) there is no P-delta: 1.0, 0.7 and 1.0,
// and both reports say so. An argument it cannot work with (a, D, A or i of
// nil or less, a not below D/2, f_c outside Table 4.1.4-1, lc of nil or less
// or past 100 m, N below 0, a value that is no number) is refused before any
// line: both reports name each such, field 1025 the first, and the three
// factors are no number.
void RCPDELTA(const int32_t& IA, const REAL& AREA, const REAL& B, const int32_t& IH, const REAL& SLEN,
              const REAL& FC, const REAL& XLC, const REAL& RI, const REAL& N, const REAL& ZM1,
              const REAL& ZM2, REAL& ETANS, REAL& CM, REAL& CMETA);

// The ring of inner diameter ID1 and outer diameter ID2 (mm) with both
// sizes, drawn into the current drawing target.
void DBCIRCLE(const int32_t& ID1, const int32_t& ID2);

}  // namespace woj
