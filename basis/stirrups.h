// Detailing limits of beam stirrups.
#pragma once
#include <cstdint>

namespace woj {

// GB50010-2010 表9.2.9: the largest stirrup spacing (mm) of a beam of depth
// h (mm); `highShear` when V > 0.7 f_t b h0 + 0.05 N_p0. A beam of 300 mm
// or less takes the first row.
int32_t beamStirrupMaxSpacing(int32_t h, bool highShear);

}  // namespace woj
