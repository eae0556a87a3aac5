// Stirrup detailing of rectangular columns: the largest spacing and the
// smallest diameter inside and outside the confined zone, and the stirrup-leg
// factors of a section by its size bands.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Spacing outside the confined zone from the confined-zone spacing S0; IDG is
// raised to GB50010-2010 9.3.2's least, as in SMAXR5: 6 mm (8 for more than
// 3 % longitudinal steel) and a quarter of the bar IDM (an IDG of nil or
// less asks for that least). Writes nothing, unless an argument lies outside
// its range: a seismic grade other than 1 to 4, a bar IDM outside the bar
// table's 6 to 50 mm, a hoop above 50 mm, a ratio RHOL (%) outside 0 to 100
// or a spacing S0 of nil or less is named on both reports, SMAX is no number,
// IDG stays as given and KERR is kArgumentRefused (kArgumentsTaken else).
void SMAXRND(const int32_t& KGRADE, const int32_t& IDM, int32_t& IDG, const REAL& RHOL, const REAL& S0,
             REAL& SMAX, int32_t& KERR);
void SMAXRND(const int32_t& KGRADE, const int32_t& IDM, int32_t& IDG, const REAL& RHOL, const REAL& S0,
             REAL& SMAX);
// Non-seismic largest spacing ISMAX (mm) and smallest stirrup diameter IDG.
// A bar IDM outside the bar table's 6 to 50 mm, a side not above nil or past
// the longest length, a ratio RHOL (%) outside 0 to 100 or a hoop above 50
// mm is named on both reports, the first in field 1025; ISMAX is then 0 and
// IDG stays as given.
void SMAXR5(const int32_t& IDM, const REAL& B, const REAL& H, const REAL& RHOL, int32_t& IDG, int32_t& ISMAX);
// Confined-zone largest spacing and smallest diameter by seismic grade; KPOS
// 1 (grade 3) or 1 and less (grade 4) marks the stricter position; a grade
// other than 1 to 4 is non-seismic. A bar, side or ratio outside SMAXR5's
// ranges is named on both reports, the first in field 1025; SMAX is then no
// number and IDG stays as it was.
void SMAXDENR(const int32_t& KPOS, const int32_t& KGRADE, const int32_t& IDM, const REAL& B, const REAL& H,
              const REAL& RHOL, int32_t& IDG, REAL& SMAX);
// GB50010-2010 Table 11.4.12-2: the least hoop diameter (mm) of a column
// end's confined zone by seismic grade: 10 (grade 1), 8 (grade 2), 8 for
// grade 3 but 6 where both sides (or the diameter) are below 400, 6 for
// grade 4 but 8 where STRICTER (a short column, or the column base); 6 for
// any other grade.
int32_t seismicHoopLeastDiameter(const int32_t& KGRADE, const REAL& B, const REAL& H, bool STRICTER);

// Stirrup area per spacing in x and y from the leg factors, times FAC. With
// S <= 0 a message (field 1025 too), and ASVX, ASVY left as they were; so
// too, named on both reports and the first in field 1025, for a bar outside
// the hoop table, a side not above nil, a spacing that is no number or a
// factor below nil.
void SMAXR4(const int32_t& IDG, const REAL& B, const REAL& H, const REAL& S, const REAL& FAC, REAL& ASVX,
            REAL& ASVY);
// Stirrup ratio R from the leg factor; below half of RREQ it is raised to
// that and S becomes the spacing that gives it.
void SMAXSPR(const int32_t& IDG, const REAL& B, const REAL& H, const REAL& FAC, REAL& S, const REAL& RREQ,
             REAL& R);

// Leg factors (3.414 is a hoop with a diamond tie). FRGJZSX and FRGJZSY
// write a record on unit 8 for a section their tables do not cover, and
// return the factor taken for it; a side not above nil they refuse (both
// reports, field 1025) and return no number.
REAL RJFZSOFGZ(const REAL& B, const REAL& H);
REAL FRGJZSX(const REAL& B, const REAL& H);
REAL FRGJZSY(const REAL& B, const REAL& H);

}  // namespace woj
