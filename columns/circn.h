// Circular column with bars evenly round its perimeter under a given axial
// force: the compression zone that carries the force, and the moment and
// eccentricity the section then takes.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Axial resistance (N) of the circular section at the angle ratio ALPHA of
// its compression zone, from α1·fc·A (A1FCA) and fy·As (FYAS), both in N.
// With α1 and fy As/(fc A) it gives the force ratio N/(fc A).
REAL CALZLK(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS);

// GB50010-2010 E.0.4: the angle ratio of the bars that yield in tension,
// αt = 1.25 − 2α, and 0 when α > 0.625.
REAL tensionAngleRatio(const REAL& alpha);

// GB50010-2010 E.0.4-2: the moment (N.mm) the section carries at ALPHA, the
// concrete about the centre at r and the bars on their circle rs (mm).
REAL circularMoment(const REAL& alpha, const REAL& a1fca, const REAL& fyas, const REAL& r, const REAL& rs);

// Column of diameter ID with bars at IA from the surface, total area AS
// (mm², on their circle r - IA as given; not changed), fc and fy in
// N/mm², axial force N in kN. Finds the compression zone, the moment it
// carries and EMAX = M/N (mm). Writes its lines into units 8 and 9 as the
// caller holds them, its result into field 1025 and a blank into 1028.
// ICS, the concrete grade, gives alpha_1 (GB50010-2010 6.2.6); fc comes
// from the caller.
// A section too small for N, or a search that does not settle, sets EMAX
// to NaN.
void RCCPJFH(const int32_t& IA, const int32_t& ID, const int32_t& ICS, const REAL& FC, const REAL& FY,
             const REAL& N, REAL& AS, REAL& EMAX);

}  // namespace woj
