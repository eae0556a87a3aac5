// WOJ-104: crack width of a post-tensioned rectangular beam or slab under the
// quasi-permanent moment. Writes the brief report (unit 8) and the LaTeX
// sheet (unit 9), puts the verdict into field 1025 and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1507P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const REAL& AD, const int32_t& IAPB,
              const int32_t& IC, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS, const int32_t& IT,
              const int32_t& KSC, const int32_t& NA, const REAL& ARP, const REAL& AS, const REAL& SCC,
              const REAL& DEQ, const REAL& EP, const REAL& PSI, const REAL& XL, const REAL& XLENG,
              const REAL& XMQ);

// The design strength f_py of a prestressing-steel code. The three classes of
// medium-strength wire (800, 970, 1270) have no entry in the shared table;
// they take the code's values, 510, 650 and 810, without an error line.
REAL designStrengthOfTendon(int32_t JSS);

}  // namespace woj
