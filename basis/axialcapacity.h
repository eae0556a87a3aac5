// GB50010-2010 6.2.15, the axial capacity of a reinforced concrete member and
// the bars it asks, for every calculation that works the clause: the axial
// column, the eccentric column's check out of its bending plane, the member in
// torsion under compression and the shear wall's end bars; and 9.3.1's
// largest ratio of a column's bars.
#pragma once

#include "runtime/real.h"

namespace woj {

// Past 3 % of bars the concrete area is A less the bars.
inline constexpr float kAxialNetBarRatio = 0.03f;

// Whether bars of area BARS (mm2) in a section of A (mm2) take their area
// off the concrete's: their ratio, as a single-precision value, past 3 %.
bool axialNetArea(double BARS, double A);

// GB50010-2010 6.2.15-1, N <= 0.9 phi (f_c A + f'_y A'_s): what the
// section's f_c A + f'_y A'_s must reach under N (N), N / (0.9 phi).
double axialDemand(double N, double PHI);

// 0.9 phi (f_c A + f'_y A'_s) in N, with A less BARS where BARS passes 3 %;
// STEEL is the bars' f'_y A'_s (N), summed over bars of different steels.
double axialCapacity(double PHI, double FC, double A, double BARS, double STEEL);

// The bars at FYC (mm2) that carry NPHI = N/(0.9 phi) (N) beside bars of area
// FIXED at strength FIXEDFY that the section has already (a wall's web bars;
// 0 elsewhere): (N/(0.9 phi) - f_c A - f'_yw A_sw)/f'_y, or with A less all
// the bars, (N/(0.9 phi) - f_c A - (f'_yw - f_c) A_sw)/(f'_y - f_c), where
// those bars with the FIXED ones, or PLACED (the bars the section gets
// otherwise), pass 3 %. Zero or less: the concrete carries N alone.
struct AxialBarsNeeded {
    REAL gross;   // with A
    REAL area;    // as taken: gross, or with A less the bars
    bool net;     // A less the bars
};
AxialBarsNeeded axialBarsNeeded(double NPHI, const REAL& FC, const REAL& A, double FYC, double PLACED = 0.0,
                                double FIXED = 0.0, double FIXEDFY = 0.0);

// GB50010-2010 9.3.1: all the longitudinal bars of a column not above 5 %
// of its section.
inline constexpr float kLargestColumnBarRatio = 0.05f;

// Whether bars of area BARS (mm2) in a section of A (mm2) pass 9.3.1's 5 %,
// their ratio as a single-precision value (exactly 5 % does not).
bool pastLargestBarRatio(double BARS, double A);

}  // namespace woj
