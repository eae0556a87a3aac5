// Stability factor of axially compressed members and the small eccentricity
// helpers of the column calculations.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// φ from l0/b (GB50010-2010 Table 6.2.15), linear between the table points;
// past 50 the commentary's formula (stabilityPastTable) with a record on
// unit 8. KDUM1, KDUM2 are not read. A slenderness that is no number is
// refused on both reports (slendernessRefused): NaN.
REAL GETRPHI(const int32_t& KDUM1, const int32_t& KDUM2, const REAL& RLB);

// φ from l0/i, the same table against the radius of gyration; past 174 the
// commentary's formula at l0/b = (l0/i)/sqrt(12), with a record on unit 8.
// Refuses as GETRPHI does.
REAL GTRPHI(const REAL& RLI);

// Initial eccentricities e0 + ea (mm) in the two directions of a b x h
// section for a load at angle THETA (radians). M and N in units whose ratio
// is mm; |N| < 0.001 counts as no axial force.
void GETEI(const REAL& THETA, const REAL& N, const REAL& M1, const REAL& M2, const REAL& B,
           const REAL& H, REAL& EI1, REAL& EI2);

// The share of XTOT (area or ratio of a whole symmetric arrangement of NB
// bars) that falls on the bars along the side B (mm). A count the
// arrangements do not have (odd below 24, below 4) gives NaN.
REAL PJLSIDEMIN(const int32_t& NB, const REAL& B, const REAL& XTOT);

}  // namespace woj
