// ZUN-1201: fatigue check of a reinforced-concrete flexural member
// (rectangular or with a compression flange) on its transformed section:
// concrete at the compression edge, stress range of the tension bars, and
// the inclined section. Writes the brief report on unit 8 and the sheet on
// unit 9, puts the three verdicts into fields 1025, 1026 and 1028 of the
// current dialog and closes both units.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNFTGM(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& ICS,
             const int32_t& ISS, const int32_t& JSS, const int32_t& IDG, const int32_t& JZS, const int32_t& KS,
             const int32_t& BF, const REAL& HF, const int32_t& BFA, const REAL& HFA, const REAL& AS,
             const REAL& ASBAR, const REAL& XM2, const REAL& XM1, const REAL& VM2, const REAL& VM1);

}  // namespace woj
