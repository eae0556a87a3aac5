// WOJ-104: crack width of a post-tensioned rectangular beam or slab.
// GB50010-2010 7.1.2 checks a prestressed member under the characteristic
// combination: XMQ, the moment of the dialog's one moment field (labelled
// Mk for this calculation), is taken as M_k, and both reports say so. Writes
// the brief report (unit 8) and the LaTeX sheet (unit 9), puts the verdict
// into field 1025 and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1507P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const REAL& AD, const int32_t& IAPB,
              const int32_t& IC, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS, const int32_t& IT,
              const int32_t& KSC, const int32_t& NA, const REAL& ARP, const REAL& AS, const REAL& SCC,
              const REAL& DEQ, const REAL& EP, const REAL& PSI, const REAL& XL, const REAL& XLENG,
              const REAL& XMQ);

}  // namespace woj
