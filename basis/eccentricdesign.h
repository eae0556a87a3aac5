// The design of a rectangular section in eccentric compression with both bar
// layers at f_y (GB50010-2010 6.2.17, 6.2.14, 6.2.8), the numbers alone: the
// columns' asymmetric design and 401's longitudinal bars under an axial
// compression (6.4.16) take the whole of it (asymmetricDesign, then
// placeBars for 6.2.15, 8.5.1 and 9.3.1), a web opening's compression chord
// the symmetric bars (symmetricBars). Each caller prints what the design
// took in its own lines; the small-eccentricity design's lines are one
// writer's (report/eccentricsmall.h).
#pragma once
#include <cstdint>

#include "basis/axialcapacity.h"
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

// A b x h section with a = a' = IA (mm) under N (ZL, kN, compression
// positive) at e_0 = M/N, e_a, e_i = e_0 + e_a and e (from the far bars);
// both bar layers at f_y, the stress block alpha_1, beta_1, xi_b and
// xi_cy = 2 beta_1 - xi_b; ASMIN the least area of a side (8.5.1).
struct EccentricCompression {
    int32_t IA = 0, IB = 0, IH = 0;
    REAL alpha1, beta1, fc, fy, xib, xicy;
    REAL ZL;
    REAL e0, ea, ei, e;
    REAL asMin;
};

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
    REAL qa;                            // A of A x^2 + B x + C = 0
    double K, qb, qc, bn, cn, disc;     // K, B, C, the form with A = 1 and its B^2 - 4C
    bool noZone = false;                // B^2 - 4C < 0: no zone, nothing more solved, both areas 0
    REAL xSolved, xi, sigmas;
    SmallEccentricityWay way = SmallEccentricityWay::None;
    REAL xh;                    // xi h0 (FarInTension)
    REAL x;                     // the zone A's was found for (FarCompressedDeep, FarYielding)
    REAL aspRaw;                // A's the way found
    bool asFound = false;       // FarYielding below f_c b h: As by the forces
    REAL asRaw;
    REAL As, Asp;               // as designed, each at least the least area
};

// The small eccentricity of the section c.
SmallEccentricity smallEccentricityDesign(const EccentricCompression& c);

// How the design of As and A's came out.
enum class AsymmetricRoute {
    Large,    // x <= xi_b h0: As for the zone (or about the near bars below 2a')
    Small,    // xi > xi_b: the small-eccentricity design, both sides
    TooFew,   // A's given too few for large eccentricity, N below N_b
};

// GB50010-2010 6.2.17 for As and A's, what it took in the order it took it.
// A's designed: the balanced trial at x = xi_b h0; As there below the least
// area puts the zone deeper (small eccentricity); else A's below the least
// area is raised to it and the zone found again. A's given: the zone it
// leaves; deeper than xi_b h0 (or none up to h0) it is small eccentricity
// where the balanced trial is (the given A's then plays no part), else the
// given A's is too few.
struct AsymmetricDesign {
    REAL NN;                   // N (N)
    bool given = false;        // A's given
    bool givenRaised = false;  // the given A's below the least area, taken at it
    bool tried = false;        // the balanced trial made
    BalancedBars balanced{};
    REAL nb;                   // N_b = concrete + f_y (A's_b - A_s,min) of that trial
    bool aspRaised = false;    // A's designed below the least area, taken at it
    bool zoneTaken = false;    // the zone worked for a known A's
    REAL D;                    // under its root (given A's)
    REAL xb;                   // xi_b h0
    REAL x;                    // the zone (NaN where D <= 0)
    bool belowTwoA = false;    // x < 2a': As about the near bars (6.2.14)
    REAL ep;                   // e' = e_i - h/2 + a' there
    SmallEccentricity small{};
    AsymmetricRoute route = AsymmetricRoute::Large;
    REAL As, Asp;              // as designed: As may be below the least area or negative
};
// ASBAR below 0.01 mm2 designs A's; otherwise it is the A's chosen.
AsymmetricDesign asymmetricDesign(const EccentricCompression& c, const REAL& ASBAR);

// GB50010-2010 6.2.15, 8.5.1 and 9.3.1 for the two layers a design found,
// each side first at least A_s,min. N/(0.9 phi) asks a total of all the bars
// (axialBarsNeeded, the area less the bars where the bars placed pass 3 %):
// where the sides fall short of it both are raised in proportion; then where
// all the longitudinal bars, the sides with OTHER (a member's torsion bars),
// fall below rho_min b h, the sides take the rest in proportion; and whether
// all of them pass 9.3.1's 5 %.
struct BarsToPlace {
    REAL As, Asp, asMin;       // as designed, and the least area of a side
    REAL NN, phi, fc, fyc;     // N (N), phi, f_c and f'_y of 6.2.15
    int32_t IB = 0, IH = 0;    // the section b x h
    REAL rhoMin;               // 8.5.1 for all the bars
    REAL other;                // other longitudinal bars of the section (mm2)
};
struct PlacedBars {
    REAL far, near;            // each side at least A_s,min
    REAL demand;               // N/(0.9 phi), N
    AxialBarsNeeded axial{};   // what 6.2.15 asks of all the bars
    bool axialFree = false;    // the concrete carries N alone (gross total < 0)
    bool axialPast = false;    // the gross total past 5 %: the section is too small
    bool axialRaised = false;  // the sides raised to axial.area
    REAL farAxial, nearAxial;  // the sides after 6.2.15
    REAL least;                // rho_min b h
    bool leastRaised = false;  // the sides raised for 8.5.1
    REAL farPlaced, nearPlaced;
    REAL total;                // all the longitudinal bars placed, OTHER with them
    bool pastLargest = false;  // total past 5 % of b h (9.3.1)
};
PlacedBars placeBars(const BarsToPlace& in);

// GB50010-2010 6.2.17 with symmetric bars (A_s = A'_s), the compression
// chord of a web opening: xi = N/(alpha_1 f_c b h0); up to xi_b the bars by
// the moments about the far bars (6.2.17-2), or where x < 2a' about the near
// ones (6.2.14, e' = e_0 + e_a - h/2 + a'); past xi_b xi by 6.2.17-8 and the
// bars by 6.2.17-2 at that xi. E0 and EA the chord's e_0 and e_a, H its depth.
struct SymmetricBars {
    REAL xi;                   // N/(alpha_1 f_c b h0)
    bool small = false;        // xi > xi_b
    REAL x;                    // xi h0 (large)
    bool belowTwoA = false;
    REAL ep;
    REAL xiSmall;              // 6.2.17-8
    REAL As;                   // each side
};
SymmetricBars symmetricBars(const EccentricSection& s, const REAL& xib, const REAL& beta1, const REAL& E0,
                            const REAL& EA, const REAL& H);

// GB50010-2010 6.2.17-8, the relative depth of symmetric bars past xi_b, as
// one function of its operands (N, e, alpha_1 f_c b as A1FCB, h0, a', beta_1,
// xi_b), with a compression flange's force NF and moment MF about the far
// bars (none for a rectangle): the denominator's first term
// (N e - MF - 0.43 alpha_1 f_c b h0^2) / ((beta_1 - xi_b)(h0 - a')), and
// xi = (N - NF - xi_b alpha_1 f_c b h0) / (first + alpha_1 f_c b h0) + xi_b.
// A design calls it with its values, a sheet's line with what it prints.
double smallXiFirstTerm(double N, double E, double MF, double A1FCB, double H0, double A, double BETA1,
                        double XIB);
double smallXiFromFirst(double N, double NF, double FIRST, double A1FCB, double H0, double XIB);
double smallXi(double N, double E, double NF, double MF, double A1FCB, double H0, double A, double BETA1,
               double XIB);

// GB50010-2010 6.2.17-8 and 6.2.17-2 for symmetric bars past xi_b, with a
// compression flange's force NF = alpha_1 f_c (b'_f - b) h'_f and its moment
// MF about the far bars (none for a rectangle): the denominator's first
// term (N e - MF - 0.43 alpha_1 f_c b h0^2) / ((beta_1 - xi_b)(h0 - a')), the
// whole denominator with alpha_1 f_c b h0, xi, and the bars at that xi. E
// is e as the caller's lines print it (s.e unread): a REAL's 1033.30005 had
// put the first term a unit out.
struct SymmetricSmall {
    double first, denominator;   // as worked: xi is worked from them in double
    REAL xi, As;
};
SymmetricSmall symmetricSmall(const EccentricSection& s, double E, const REAL& xib, const REAL& beta1, double NF,
                              double MF);

}  // namespace woj
