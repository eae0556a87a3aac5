// Shear capacity of a rectangular column in one direction (calculation 502),
// with axial compression or tension, for non-seismic and seismic design.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// The whole check: brief report on unit 8, sheet on unit 9 (both open on
// entry, both closed on return), results into fields 1025 and 1026 of the
// current dialog. KGRADE 1 to 4 is seismic design, 5 and above non-seismic.
// HN in m, N in kN (compression positive), S in mm. An argument outside what
// the check holds for (b or h not above nil, a outside 0 < a < h/2, a grade
// outside C15..C80, a hoop outside 6..16 mm or its strength table, fewer
// than two legs, H_n or s not above nil, a seismic grade below 1, N no
// number) is named on both reports and in field 1025, and nothing is worked.
void RCVPJC(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS,
            const int32_t& IDG, const int32_t& ISS, const int32_t& NLEGS, const int32_t& KGRADE,
            const REAL& HN, const REAL& N, const REAL& S);

// Non-seismic capacity with axial force, its lines on units 8 and 9; VCAL in
// N. H is not read. The lines show NLEGS x FASGJ(IDG) as Asv; the stirrup
// term uses ASV. A tension that takes the concrete's term below nil holds
// V_cN at nil (GB50010-2010 6.3.14's floor, VCAL the stirrups' own share),
// said on both reports. An argument outside its range (a hoop outside the table or
// fewer than two legs, a size, f_yv, H_n or s not above nil, f_c or f_t
// outside C15..C80, ASV below nil, N no number) is named on both reports,
// the first in field 1025, and VCAL is no number.
void CALCRVNE(const int32_t& IDG, const int32_t& NLEGS, const REAL& A, const REAL& B, const REAL& H,
              const REAL& H0, const REAL& FC, const REAL& FT, const REAL& FYV, const REAL& HNMM,
              const REAL& ASV, const REAL& S, const REAL& N, REAL& VCAL);

}  // namespace woj
