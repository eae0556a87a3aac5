// Fatigue data of the concrete code for the fatigue check of flexural
// members: permitted stress ranges of the bars, the fatigue factors of
// concrete in compression and tension, and the fatigue modulus of concrete.
#pragma once
#include <cstdint>

#include "basis/sectionshape.h"
#include "runtime/real.h"

namespace woj {

// Permitted fatigue stress range of HRB335 / HRB400 bars (N/mm2) for the
// stress ratio RHOS, joined linearly between the table points 0 .. 0.9; a
// ratio of 0 or below gives 175. Above 0.9 writes " ρ>0.9,超出规范可用范围"
// to unit 8 and gives the range at 0.9. Any other grade: NaN.
REAL GTDETY(const REAL& RHOS, const int32_t& ISS);
// Where GTDETY read a stress ratio in Table 4.2.6-1: at or below 0 the
// first point (175, `first`); else between the points r0 = 0.1k and r1 =
// 0.1(k+1) with their ranges v0 and v1, the range v0 - (rho - r0)/0.1 (v0 -
// v1). Past 0.9, or for a grade other than 335 and 400, `valid` is false.
struct FatigueRangeInterval {
    bool valid = false, first = false;
    REAL r0, r1, v0, v1;
};
FatigueRangeInterval fatigueRangeInterval(const REAL& RHOS, const int32_t& ISS);
// False for a stress ratio past the end of that table (above 0.9), for
// which GTDETY said " ρ>0.9,超出规范可用范围": its range is then no limit a
// verdict may be stated against.
bool fatigueRatioInTable(const REAL& RHOS);
// A negative stress ratio: the concrete goes through tension and
// compression in one cycle (GB50010-2010 4.1.6).
bool tensionCompressionFatigue(const REAL& RHOC);
// Fatigue factor of concrete in compression (Table 4.1.6-1); 0.60 for a
// negative ratio (tension-compression, 4.1.6).
REAL GTGAMP(const REAL& RHOC);
// Fatigue factor of concrete in tension (Table 4.1.6-2); 0.60 for a
// negative ratio (tension-compression, 4.1.6).
REAL GTGAMPT(const REAL& RHOC);
// Fatigue modulus of concrete (N/mm2) by grade; outside 24 .. 80 shows
// " ERROR in GETECF" in the status bar and gives the end value.
REAL GETECF(const REAL& FCU);

// The compression flange the fatigue check counts: one wider than the web b
// and thicker than kLeastFatigueFlange; a thinner one is left out and the web
// alone is worked, as is a flange given by one of its sizes (takenFlange).
// Otherwise the flange as given (one as wide as the web is the web itself).
// The check, its preview and its sheet's picture all take this flange.
inline constexpr double kLeastFatigueFlange = 10.0;   // mm
Flange fatigueFlange(double b, Flange given);
// A flange given whole and wider than the web that fatigueFlange leaves out
// for its thickness: both reports say so, since the preview showed it typed.
bool fatigueFlangeLeftOut(double b, Flange given);

// GB50010-2010 6.7.6: the cracked transformed section of the fatigue check,
// the concrete in tension left out and the bars counted alpha_E^f times.
// The section is rectangular (fatigueFlange none or no wider than b) with
// or without compression bars (A's below 0.01 mm2 counts as none), or has a
// compression flange b'f x h'f. A flanged section whose neutral axis
// (6.7.6-3) falls inside the flange is the rectangle b'f wide, compression
// bars included (6.7.6-1 and -2 with b'f for b).
struct FatigueSection {
    enum class Kind { Single, Double, Flanged, InFlange } kind = Kind::Single;
    bool doubly = false;     // A's of 0.01 mm2 or more (6.7.6-3 takes it whatever its size)
    // The equation A x0^2 + B x0 + C = 0 of the x0 used, the root of its
    // discriminant and its larger root (not a number when it has no real
    // root: no tension steel). The coefficients and I0 are worked in double
    // from the inputs: the reports print them past the
    // seven digits a REAL holds (I0 1973520512 for the 1973520556 its terms
    // give).
    double A, B, C, rootD;
    REAL x0;
    // Flanged and InFlange: the two parts of 6.7.6-3's constant term, and for
    // InFlange that equation with the root that fell inside the flange.
    double c1, c2, flangedA, flangedB, flangedC, flangedRootD;
    REAL flangedX0;
    double I0;
};
// alpha_E^f and the areas in double, the areas as given: the brief prints
// the constant terms to the unit, past a REAL's digits (c2 -180923072).
FatigueSection fatigueSection(const REAL& b, const REAL& h0, const REAL& as2, const REAL& bfa, const REAL& hfa,
                              double aE, double As, double Asp);

}  // namespace woj
