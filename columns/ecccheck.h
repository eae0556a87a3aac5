// Capacity check of a rectangular column in uniaxial eccentric compression
// with known bars (ZUN-209): the axial force Nu that the section carries at
// the initial eccentricity E0.
#pragma once
#include <cstdint>

#include "report/arguments.h"
#include "runtime/real.h"

namespace woj {

// AS far (tension) bars, ASBAR near bars, mm2; E0 = M2/N in mm; LC the
// calculation length in mm; RM12 = M1/M2 (above 1 in size, M1 is the larger
// end moment and the check takes its eccentricity RM12 E0). Called with
// units 8 and 9 open and a current dialog with the text field 1025; writes
// both reports, puts its result into field 1025 and closes both units. A
// negative E0 puts the force on the side of AS: the check takes |E0| with
// the two layers swapped. Whether the member's curvature counts is GB50010-2010
// 6.2.3's test with the axial ratio of the capacity found. An argument
// outside the check's range (a a' of nil or less or of h/2 or more, a side
// of nil or less, a grade outside C15 to C80, a steel code outside the six,
// a bar area negative or infinite, a length lc of nil or less or past
// kLongestCalculationLength, an e0 or M1/M2 that is no number) is refused
// before any working: both reports name it under the
// sheet's heading, field 1025 gives the first, and KERR is kArgumentRefused
// (kArgumentsTaken when the check was worked).
void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12, int32_t& KERR);
void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12);

// A rectangular section with known bars in the bending plane: a = a', b, h
// in mm; fy taken for both layers; As the far bars, Asp the near bars (mm2).
struct EccSection {
    int32_t IA = 0, IB = 0, IH = 0;
    REAL fc, fy, alpha1, beta1, xib;
    REAL As, Asp;
};

// How the compression zone was found.
enum class EccZone {
    NearBars,     // x <= 2a' (or no real x): GB50010-2010 6.2.14, moments about the near bars
    Large,        // 2a' < x <= xi_b h0: both layers at fy
    Small,        // xi_b h0 < x <= h and below xi_cy h0: sigma_s linear in xi (6.2.8-3)
    SmallYield,   // xi_cy h0 <= x <= h: the far bars yield in compression, sigma_s = -fy
    SmallBeyond,  // h < x < xi_cy h0: the concrete block stops at h, sigma_s still linear
    Squash,       // x >= h and xi >= xi_cy: the whole section and both layers at their strengths
};

// The capacity at an initial eccentricity ei >= 0 (GB50010-2010 6.2.17,
// sigma_s by 6.2.8, 6.2.14 for a zone within 2a', 6.2.17-5 for a force above
// fc b h in small eccentricity). Forces in N, lengths in mm.
struct EccCapacity {
    EccZone zone = EccZone::NearBars;
    REAL e, ep;            // the force to the far bars (e) and to the near bars (ei - h/2 + a')
    // The first equation, moments about the force with both layers at fy:
    // x^2 + qb x + qc = 0 (qa, qb0, qc0 as formed before dividing by qa).
    REAL qa, qb0, qc0, qb, qc, disc, xTrial;
    // Small eccentricity: 1/2 x^2 + B x + C = 0 of the piece the zone fell in
    // first (sigma_s linear, the zone within h), and of the far bars yielding.
    REAL B1, C1, x1;       // sigma_s linear
    REAL B2, C2, x2;       // sigma_s = -fy (when xi_cy h0 < h)
    REAL x3;               // beyond h, sigma_s linear (when h < xi_cy h0)
    REAL x;                // the zone depth the capacity is taken at (NaN without a root)
    REAL xc;               // the concrete block's depth, x but not beyond h
    REAL sigmas;           // the far bars' stress, tension positive
    REAL nForce;           // N by the force equation (6.2.17-1 or 6.2.14)
    REAL nMoment;          // N by the moment equation about the far bars (6.2.17-2)
    REAL nBalance;         // the equilibrium's capacity
    // GB50010-2010 6.2.17-5, made when nBalance > fc b h in small eccentricity.
    bool reverseChecked = false;
    REAL fcbh, e0, eRev, nRev;
    bool e0FromEnd = false;   // e0 is the end section's, below ei - ea
    REAL nu;               // the capacity
};
EccCapacity eccentricCapacity(const EccSection& s, const REAL& ei, const REAL& ea);
// The same with the end section's e0 = M2/N (mm) beside ei: 6.2.17-5's e'
// takes the lower of it and ei - ea, never the second-order amplified one
// alone (the far side fails where N lies nearer it than assumed; a more
// slender column, its ei amplified, had carried more).
EccCapacity eccentricCapacity(const EccSection& s, const REAL& ei, const REAL& ea, const REAL& e0End);

}  // namespace woj
