// Seismic column shear and the confinement of rectangular column ends:
// stirrups for shear in both directions, the minimum volumetric stirrup
// ratio and its two tables. The routines write into the brief report
// (unit 8) and the sheet (unit 9) their caller holds open.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Minimum stirrup characteristic value λv by seismic grade (1..4) and
// axial compression ratio AN. Another grade: an error record on unit 8
// and NaN.
REAL FDALMDR(const int32_t& KGRADE, const REAL& AN);

// Floor of the volumetric stirrup ratio (fraction) by short-column flag
// (1 short, 0 not) and seismic grade.
REAL FDPVMINR(const int32_t& KSHORT, const int32_t& KGRADE);

// Stirrup area per spacing (mm2/mm) a rectangular column needs for the
// seismic shears VX, VY (N) with the axial force FN (N, tension positive).
// ALAMX, ALAMY come back limited to 1..3.
void CALVCRE(const int32_t& KPRINT, const REAL& A, const REAL& FC, REAL& ALAMX, REAL& ALAMY,
             const REAL& FTBH0X, const REAL& FTBH0Y, const REAL& FYV, const REAL& FN, const REAL& H0X,
             const REAL& H0Y, REAL& ASVSX, REAL& ASVSY, const REAL& VX, const REAL& VY);

// Minimum volumetric stirrup ratio of the confined end of a B x H column
// (mm) and the stirrup diameter (IDGOUT) and spacing (S) that give it,
// starting from IDG (6..16 mm; for another diameter IDGOUT is IDG, S is not
// a number and both reports say so). KCOL >= 20 marks a frame-supporting
// column.
void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S);

}  // namespace woj
