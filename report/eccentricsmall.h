// The lines of the small-eccentricity design (basis/eccentricdesign.h) in
// both reports, the same for the columns and for 401's longitudinal bars
// under an axial compression. They write on the two report units (8 and 9)
// and close nothing.
#pragma once
#include <cstdint>
#include <string>

#include "basis/eccentricdesign.h"
#include "runtime/real.h"

namespace woj {

// What smallEccentricityDesign found for these inputs (the same ones it was
// given), step by step; a tensile N says that no bars were found.
void smallEccentricityLines(const SmallEccentricity& r, int32_t IA, int32_t IB, int32_t IH, const REAL& ALPHA1,
                            const REAL& BETA1, const REAL& XIB, const REAL& XICY, const REAL& FC, const REAL& FY,
                            const REAL& E, const REAL& E0, const REAL& EA, const REAL& EI, const REAL& ASMIN,
                            const REAL& ZL);

// GB50010-2010 9.3.1: all the longitudinal bars of a member in compression,
// RATIO of its section, past 5 %: the section is too small. Both reports
// say so, the columns and 401 in the same words; the words for the result
// field.
std::string tooManyBarsLines(const REAL& RATIO);

}  // namespace woj
