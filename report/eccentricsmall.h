// The lines of the small-eccentricity design (basis/eccentricdesign.h) in
// both reports, the same for the columns and for 401's longitudinal bars
// under an axial compression. They write on the two report units (8 and 9)
// and close nothing.
#pragma once
#include <cstdint>
#include <string>

#include "basis/eccentricdesign.h"
#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// What smallEccentricityDesign found for the section c (the one it was
// given), step by step; a tensile N says that no bars were found.
void smallEccentricityLines(const SmallEccentricity& r, const EccentricCompression& c);

// A side's area that its formula gave as nothing or less: the side needs no
// bars there and takes the least area ASMIN, said on both reports beside the
// formula's line (a negative area had stood as the result, "=-495.3mm^2").
// FAR the far side A_s, else the near side A's.
void noBarsNeededLines(bool far, const REAL& ASMIN);

// A zone whose root is below nil (6.2.17-2 about the far bars): the near
// bars ASP alone give more than N e, so that no depth of zone holds it; the
// zone is taken as nil, the case x < 2a' (a root of "x= -23.2mm" had
// printed as a depth). The sheet's line after the zone's formula, its terms
// redoing, for the columns and 401 alike; the brief's words.
// PRIME is how the sheet marks the near side: "\"" (ZUN-207) or "^," (401).
void noZoneSheetLine(const REAL& NN, const REAL& e, const REAL& fy, const REAL& ASP, int32_t IH, int32_t IA,
                     const char* PRIME);
std::string noZoneBrief();

// A b x h section with a = a' = IA (mm), N (NN, N) at e (mm) from the far
// bars, the zone x taken and the A's it gave.
struct NearBarsAtZone {
    int32_t IA = 0, IB = 0, IH = 0;
    REAL alpha1, fc, fy;
    REAL NN, e;
    REAL x, Asp;
};

// A's by the moments about the far bars (6.2.17-2 with x given), its
// formula, substituted line and result Asp, on the sheet.
void nearBarsByMomentLines(const NearBarsAtZone& z);

// GB50010-2010 9.3.1: all the longitudinal bars of a member in compression,
// RATIO of its section, past 5 %: the section is too small. Both reports
// say so, the columns and 401 in the same words, the ratio with the places
// that show it past (pastLargestRatio); the words for the result field.
std::string tooManyBarsLines(const REAL& RATIO);

// RATIO (of a section) in per cent past 9.3.1's 5 %, and that bound, to the
// places that show it past: two, or as many more as comparisonDecimals finds
// where they would print alike (5.0001 % had printed "5.00%大于5%"); the
// bound is the code's "5" at two places.
struct PastLargestRatio {
    Field ratio;        // Fw(3 + d, d, 100 RATIO)
    std::string bound;  // "5", or 5 to the same d places
};
PastLargestRatio pastLargestRatio(const REAL& RATIO);

}  // namespace woj
