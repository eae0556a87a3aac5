// Maximum crack width of rectangular reinforced-concrete members under the
// quasi-permanent load: 801 axial tension, 802 eccentric tension, 803
// flexure. Each writes the brief report (unit 8) and the LaTeX sheet (unit
// 9), puts its result line into field 1025 of dialog 113 and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNCRAN(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
             const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN);
void ZUNCRANE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
              const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN,
              const REAL& E0);
// E0 is taken and not used.
void ZUNCRACK(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
              const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN,
              const REAL& E0);

}  // namespace woj
