// The design of a rectangular section in eccentric compression with both bar
// layers at f_y (GB50010-2010 6.2.17, 6.2.14, 6.2.8), the numbers alone: the
// columns' asymmetric design and 401's longitudinal bars under an axial
// compression (6.4.16) both take it. The large-eccentricity steps are
// printed by each caller in its own lines; the small-eccentricity design by
// one writer (report/eccentricsmall.h).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// A b x h0 section with a = a' under N (N) at e (mm) from the far bars.
struct EccentricSection {
    REAL NN, e;
    REAL alpha1, fc, fy;
    REAL b, h0, a;
};

// GB50010-2010 6.2.17 at the balanced zone x = xi_b h0, both bar layers at
// f_y: A's from the moments about the far bars (6.2.17-2), As from the
// forces (6.2.17-1); concrete is alpha_1 f_c b xi_b h0.
struct BalancedBars {
    REAL x, concrete, Asp, As;
};
BalancedBars balancedBars(const EccentricSection& s, const REAL& xib);

// GB50010-2010 6.2.17-2 about the far bars for a known A's: what is left
// under the root of the zone depth x = h0 - sqrt(...); no zone where it is
// not positive.
REAL zoneDiscriminant(const EccentricSection& s, const REAL& Asp);

// GB50010-2010 6.2.17-1 with both bar layers yielding: As for the zone x.
REAL farBarsFor(const EccentricSection& s, const REAL& x, const REAL& Asp);

// GB50010-2010 6.2.14: x < 2a', As from the moments about the compression
// bars, e' = e_i - h/2 + a' (a negative area asks for no tension bars).
REAL farBarsAboutNear(const EccentricSection& s, const REAL& ep);

// The way the near bars A's were found once the zone x was solved, by the
// far bars' stress sigma_s (tension positive, 6.2.8-3).
enum class SmallEccentricityWay {
    None,               // sigma_s no number: no way applies
    FarInTension,       // sigma_s >= 0: A's by moments about the far bars at xi h0
    FarCompressed,      // below yield in compression, x <= h: A's by the forces (6.2.17-1)
    FarCompressedDeep,  // below yield, x past h: x = h, A's by moments, As by the forces
    FarYielding,        // at xi_cy or beyond: x = xi_cy h0 (no more than h)
};

// What the design worked, in the order it worked it. Areas in mm2, lengths
// in mm, forces in N. A "Raw" area is the one the formula gave, before the
// least area 0.002 b h (8.5.1) was applied.
struct SmallEccentricity {
    bool tension = false;       // N < 0: no eccentric compression, nothing solved
    REAL a, b, h, h0;
    REAL ep;                    // e' = h/2 - a' - e_i
    REAL NN, fcbh;
    bool reverse = false;       // N >= f_c b h: the far side's failure (6.2.17-5) checked
    REAL e2, asReverseRaw, aspFullRaw;  // with x = h for A's
    bool reverseGoverns = false;        // As by the reverse failure, nothing more solved
    REAL K, qa, qb, qc, bn, cn;         // A x^2 + B x + C = 0 and its form with A = 1
    REAL xSolved, xi, sigmas;
    SmallEccentricityWay way = SmallEccentricityWay::None;
    REAL xh;                    // xi h0 (FarInTension)
    REAL x;                     // the zone A's was found for (FarCompressedDeep, FarYielding)
    REAL aspRaw;                // A's the way found
    bool asFound = false;       // FarYielding below f_c b h: As by the forces
    REAL asRaw;
    REAL As, Asp;               // as designed, each at least the least area
};

// N (ZL, kN, compression positive) at the distance E (mm) from the far bars,
// E0, EA and EI the eccentricities e_0, e_a and e_i, ASMIN the least area a
// side; b x h section with a = a' = IA.
SmallEccentricity smallEccentricityDesign(int32_t IA, int32_t IB, int32_t IH, const REAL& ALPHA1,
                                          const REAL& BETA1, const REAL& XIB, const REAL& XICY, const REAL& FC,
                                          const REAL& FY, const REAL& E, const REAL& E0, const REAL& EA,
                                          const REAL& EI, const REAL& ASMIN, const REAL& ZL);

}  // namespace woj
