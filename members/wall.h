// Shear walls in eccentric compression: the symmetric end reinforcement
// As = A's of a wall with distributed vertical web bars (WALLCM) and of a
// flanged wall (WALLHM). Body-line routines: they append their lines to the
// brief report (unit 8) and the sheet (unit 9) that the caller holds open,
// and close neither.
//
// Lengths in mm, forces in kN, moments in kN.m. KGRADE below 5 is seismic
// design (gamma_RE = 0.85), 5 and above non-seismic (GAMMA0). A flange
// thickness HFA of 1 mm or less counts as no compression flange.
//
// Where the axial force is no compression, the compression depth cannot be
// found (it comes out not a number) or the small-eccentricity iteration does
// not settle, both reports say so and AS is returned as NaN: there is no
// reinforcement to show.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Web bars of ratio RHOSW (%) over the height HSW; ASW receives their area.
void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS);

// Web bars of area ASW; the two arguments after it are not read.
void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& UNUSED1, const REAL& UNUSED2, const REAL& XM, const REAL& XN,
            REAL& AS);

// The most passes of WALLCM's small-eccentricity iteration.
constexpr int32_t kWallMaxPasses = 30;

}  // namespace woj
