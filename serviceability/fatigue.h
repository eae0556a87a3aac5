// Fatigue data of the concrete code for the fatigue check of flexural
// members: permitted stress ranges of the bars, the fatigue factors of
// concrete in compression and tension, and the fatigue modulus of concrete.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Permitted fatigue stress range of HRB335 / HRB400 bars (N/mm2) for the
// stress ratio RHOS, joined linearly between the table points 0 .. 0.9; a
// ratio of 0 or below gives 175. Above 0.9 writes " ρ>0.9,超出规范可用范围"
// to unit 8 and gives the range at 0.9. Any other grade: NaN.
REAL GTDETY(const REAL& RHOS, const int32_t& ISS);
// False for a stress ratio past the end of that table (above 0.9), for
// which GTDETY said " ρ>0.9,超出规范可用范围": its range is then no limit a
// verdict may be stated against.
bool fatigueRatioInTable(const REAL& RHOS);
// Fatigue factor of concrete in compression; a negative ratio takes the
// tension factor of its size.
REAL GTGAMP(const REAL& RHOC);
// Fatigue factor of concrete in tension.
REAL GTGAMPT(const REAL& RHOC);
// Fatigue modulus of concrete (N/mm2) by grade; outside 24 .. 80 shows
// " ERROR in GETECF" in the status bar and gives the end value.
REAL GETECF(const REAL& FCU);

}  // namespace woj
