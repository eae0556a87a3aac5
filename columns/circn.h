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
// An angle ratio outside 0 < ALPHA <= 1 (at 0 E.0.4 divides nil by nil),
// or forces that are no number or below nil, are refused as every library
// argument is (both reports, field 1025), and no resistance.
REAL CALZLK(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS);
// The same resistance unchecked, for the searches that call it with what
// they have already taken.
REAL axialResistance(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS);

// GB50010-2010 E.0.4: the angle ratio of the bars that yield in tension,
// αt = 1.25 − 2α, and 0 when α > 0.625.
REAL tensionAngleRatio(const REAL& alpha);

// GB50010-2010 E.0.4-2: the moment (N.mm) the section carries at ALPHA, the
// concrete about the centre at r and the bars on their circle rs (mm).
REAL circularMoment(const REAL& alpha, const REAL& a1fca, const REAL& fyas, const REAL& r, const REAL& rs);

// A circular section with bars evenly round its perimeter in eccentric
// tension (GB50010-2010 E.0.5 with 6.2.25-1): N <= 1/(1/N_u0 + e0/M_u),
// N_u0 = fy As, M_u by E.0.4 with N = 0.
struct CircularTension {
    REAL as;     // total bar area, mm2
    REAL nu0;    // fy As, N
    REAL alpha;  // angle ratio of the compression zone in bending alone
    REAL mu;     // bending capacity, N.mm
    REAL nu;     // tension capacity at the eccentricity, N
};

// The capacities of bar area AS at the eccentricity E0 (mm, its size
// counts), from α1 fc A (A1FCA, N), fy (N/mm²), r and the bar circle rs (mm).
CircularTension circularTensionCapacity(const REAL& as, const REAL& e0, const REAL& a1fca, const REAL& fy,
                                        const REAL& r, const REAL& rs);

// The least bar area whose tension capacity at E0 reaches N (N > 0, in N),
// with its capacities. Every field is NaN when no finite area carries it
// (an eccentricity that is not a finite number) or there is no force.
CircularTension circularTensionSteel(const REAL& n, const REAL& e0, const REAL& a1fca, const REAL& fy,
                                     const REAL& r, const REAL& rs);

// Column of diameter ID with bars at IA from the surface, total area AS
// (mm², on their circle r - IA as given; not changed), fc and fy in
// N/mm², axial force N in kN. Finds the compression zone, the moment it
// carries and EMAX = M/N (mm). Writes its lines into units 8 and 9 as the
// caller holds them, its result into field 1025 and a blank into 1028.
// ICS, the concrete grade, gives alpha_1 (GB50010-2010 6.2.6); fc comes
// from the caller.
// A section too small for N, or a search that does not settle, sets EMAX
// to NaN. So does an argument it cannot work with (D of nil or less, a_s not
// within 0 < a_s < D/2, a grade outside C15..C80, f_c outside Table 4.1.4-1,
// f_y outside 210..520, N not above nil, As below nil or past the section,
// a value that is no number), refused before any line: both reports name
// each such, field 1025 the first.
void RCCPJFH(const int32_t& IA, const int32_t& ID, const int32_t& ICS, const REAL& FC, const REAL& FY,
             const REAL& N, REAL& AS, REAL& EMAX);

}  // namespace woj
