// What the joint routines share: the hoop sets of a rectangular joint core and
// the hoops' characteristic value.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"

namespace woj::joint {

// One hoop set of a rectangular core by the column width: n legs and the
// effective area of the set from the area of two legs (3.414 is a hoop with
// a diamond tie, 2 + sqrt 2 legs).
struct HoopSet {
    int32_t n;
    REAL area;
};
HoopSet hoopSet(REAL bc, REAL asv2);

// The code's minimum shear of the hoops cannot be met with a spacing that
// truncates to nothing: the spacing then is 1 mm, with the request for a
// larger section or bar (brief report).
void spacingAtLeastOne(int32_t IDG, int32_t& s);

// GB50010-2010 11.6.4 solved for the spacing of the set: s = z f_yv A_svj /
// (gamma_RE V_j - V_c), where rs is that shortfall and z the lever arm; a
// spacing beyond any integer is capped at 1e9 and one that truncates to
// nothing is 1 mm (spacingAtLeastOne). Writes the brief line of the set and
// its spacing. False, with s untouched, when the spacing is no number (a
// strength or area the tables lack).
bool hoopSpacing(REAL lever, REAL FYV, const HoopSet& set, REAL rs, int32_t IDG, REAL HB0, int32_t& s);

// False for a value that is not a number (a bar code that a table lacks).
bool isNumber(REAL x);

// The two brief-report lines of the hoops chosen: bar, spacing, core sizes,
// rho_v (per cent), f_yv, f_c, then lambda_v, rho_v and V_j (N). `ratioTag`
// is the label of rho_v in the first line ("RSV" or "RSV=", as each joint
// routine has it).
void hoopLines(int32_t IDG, int32_t s, REAL BCOL, REAL HCOL, REAL FYV, REAL FC, REAL pct, REAL lamv, REAL VJ,
               const char* ratioTag);

// The volumetric ratio rho_v of a hoop set in a rectangular core (cover
// 30 mm) at the spacing s, and lambda_v = rho_v f_yv / f_c with f_c not
// below C35's (GB50010-2010 11.4.17-1); pct is rho_v in per cent.
struct HoopRatio {
    REAL rhov, fc, lamv, pct;
};
HoopRatio hoopRatio(const HoopSet& set, int32_t IDG, REAL BCOL, REAL HCOL, int32_t s, REAL FYV, REAL FC);
// The sheet line of lambda_v.
void lambdaSheetLine(const HoopRatio& r, REAL FYV);

// GB50010-2010 11.6.3: a concentric joint is as wide as the column when the
// beam is at least half the column's width (a threshold of 0.495 b_c gave
// beams of 0.495-0.5 b_c the whole column width and up to 44 % more
// section limit and concrete share).
inline bool jointAsWideAsColumn(REAL Bb, REAL BCOL) { return Bb >= 0.5f * BCOL; }

}  // namespace woj::joint
