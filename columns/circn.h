// Circular column with bars evenly round its perimeter under a given axial
// force: the compression zone that carries the force, and the moment and
// eccentricity the section then takes.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Axial resistance (N) of the circular section at the angle ratio ALPHA of
// its compression zone, from α1·fc·A (A1FCA) and fy·As (FYAS), both in N.
REAL CALZLK(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS);

// Column of diameter ID with bars at IA from the surface, total area AS
// (mm², converted in place to the model of bars at 0.86 r), fc and fy in
// N/mm², axial force N in kN. Finds the compression zone, the moment it
// carries and EMAX = M/N (mm). Writes its lines into units 8 and 9 as the
// caller holds them, its result into field 1025 and a blank into 1028.
// ICS, the concrete grade, is not read: the caller hands in fc.
// A section too small for N, or a search that does not settle, sets EMAX
// to NaN.
void RCCPJFH(const int32_t& IA, const int32_t& ID, const int32_t& ICS, const REAL& FC, const REAL& FY,
             const REAL& N, REAL& AS, REAL& EMAX);

}  // namespace woj
