// WOJ-203: capacity of a rectangular prestressed member in eccentric
// tension. Called with units 8 (brief report) and 9 (LaTeX sheet) open; it
// writes both, puts its verdict into field 1025 and closes both.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1503P(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IA, const int32_t& IAB,
              const int32_t& IAP, const int32_t& IAPB, const int32_t& IE, const int32_t& IXGM,
              const REAL& AP, const REAL& APB, const REAL& AS, const REAL& ASBAR);

}  // namespace woj
