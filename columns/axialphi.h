// The stability factor of an axially compressed member past the end of
// GB50010-2010 Table 6.2.15 (l0/b 50, l0/d 43).
#pragma once

#include <cstdint>

#include "runtime/real.h"

namespace woj {

// The commentary to GB50010-2010 6.2.15: phi = 1/[1 + 0.002 (l0/b - 8)^2],
// never above the table's last value 0.19, so that phi only falls with
// length. L0B is l0 over the rectangle's shorter side (a circle of diameter
// d: over its equivalent width 0.866 d, the square of the same radius of
// gyration).
REAL stabilityPastTable(const REAL& L0B);

// Whether l0/b lies beyond the end of Table 6.2.15 (50).
bool pastRectangleTable(const REAL& L0B);

// phi of a rectangle by l0/b over its shorter side: Table 6.2.15 up to 50,
// stabilityPastTable beyond (the table's end, 0.19, had been held at any
// length). Writes nothing; a caller past the table says so in its reports.
REAL rectangleStability(const REAL& L0B);

// The name of a b x h rectangle's shorter side, over which Table 6.2.15
// takes l0/b: "b", or "h" where h is the shorter.
const char* shorterSideName(int32_t IB, int32_t IH);

// A slenderness X a stability factor cannot be looked up for: one that is no
// number (it had printed "长细比= NaN" and gone on with it). Both reports
// name it, NAME and TEXNAME its symbol ("l0/b", "l_0/b"), ending in
// ROUTINE未计算; true when refused, the factor then NaN.
bool slendernessRefused(const char* ROUTINE, const char* NAME, const char* TEXNAME, const REAL& X);

}  // namespace woj
