// Maximum crack width of an I or inverted-T flexural member (ZUN-804): web
// b x h with a tension flange bf x hf under the quasi-permanent moment. Writes
// the brief report (unit 8) and the LaTeX sheet (unit 9), puts its result
// line into field 1025 of dialog 125 and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNCRKVT(const int32_t& IB, const int32_t& IH, const int32_t& IBF, const REAL& HF, const int32_t& IA,
              const int32_t& ICS, const int32_t& IC, const int32_t& KZY, const REAL& AS, const REAL& DEQ,
              const REAL& ES, const REAL& MorN);

}  // namespace woj
