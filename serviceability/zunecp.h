// ZUN-805: crack width of eccentrically compressed rectangular, T and I members.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Writes the brief report (unit 8) and the LaTeX sheet (unit 9), puts w_max
// into field 1025 of the current dialog and closes both units. Where
// e0/h0 <= 0.55 all three say that GB50010-2010 7.1.2 exempts the member from
// the crack check and give w_max as information.
void ZUNECP(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& Ic,
            const REAL& AS, const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA,
            const REAL& DEQ, const REAL& ES, const int32_t& LH0, const int32_t& KZY, const REAL& XM2,
            const REAL& ZL);

}  // namespace woj
