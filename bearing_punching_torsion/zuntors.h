// WOJ-401: reinforcement of a rectangular section under torque with shear,
// bending and axial force. Writes the brief report (unit 8) and the sheet
// (unit 9), puts its result lines into fields 1025, 1026, 1028, 1049 and
// 1050 of dialog 108 and closes both units on every path. The shear is said
// negligible by GB50010-2010 6.4.12 for the load kind KJZ names: 0.35 f_t b
// h0, or 0.875 f_t b h0/(lambda + 1) for a beam mainly under concentrated
// loads (AL m from the support).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Spacing of n-leg stirrups under shear and torsion, from the shear demand
// per leg A_sv1/s = A_sv/(n s) and the torsion demand A_st1/s of one outer
// leg. GB50010-2010 9.2.10 counts only the outer legs of a compound stirrup
// for torsion: each carries A_sv1/s + A_st1/s, so s = A_st1 / (A_sv1/s +
// A_st1/s); with two legs that is the demand spread over both. A single leg
// (no closed stirrup) keeps the two torsion legs' demand over it.
REAL shearTorsionSpacing(int32_t n, REAL Ast1, REAL Asv1s, REAL Ast1s);

void ZUNTORS(const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS,
             const int32_t& IA, const int32_t& IC, const int32_t& IDG, const int32_t& JZS, const int32_t& KJZ,
             const REAL& AL, const REAL& ZETA, const REAL& T, const REAL& N, const REAL& V, const REAL& M,
             int32_t& IERR);

}  // namespace woj
