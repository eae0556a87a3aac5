// Rectangular columns in uniaxial eccentric compression with asymmetric
// bars: the design of As and A's (ZUN-207) and its small-eccentricity part.
#pragma once
#include <cstdint>

#include "report/arguments.h"
#include "runtime/real.h"

namespace woj {

// The section's sides as the column routines name them.
inline constexpr Argument kColumnWidth{"截面宽度b", "截面宽度$b$"}, kColumnDepth{"截面高度h", "截面高度$h$"};

// The end of an eccentric-compression design without an axial force (no
// e0 = M/N to design with): both reports and field 1025 say so, fields 1026
// and 1028 are blanked, and both reports are closed.
void endDesignWithoutForce();

// Design of As and A's for the axial force ZL (kN, compression positive) and
// the end moments XM1, XM2 (kN.m, in either order: the larger in magnitude
// is M2, the one amplified; As is on the face it puts in tension), with the
// second-order effect over LC (mm) and the axial check out of the bending
// plane over LH0 (mm). ASBAR below 0.01 mm2 designs A's; otherwise it is the A's chosen.
// Called with units 8 and 9 open and a current dialog with the text fields
// 1025, 1026 and 1028; it writes both reports, puts its results into those
// fields and closes both units on every way out. An argument outside its
// range (b or h of nil or less or past kLongestCalculationLength, the bars'
// centre a (= a') not above nil within h/2, a concrete grade outside C15 to
// C80, a bar grade outside 235 to 600, a length l0 of nil or less, lc of nil
// or less or past kLongestCalculationLength, a force, moment or A's that is
// no number, in N or N.mm too) is refused: both reports name each such,
// field 1025 the first, and fields 1026 and 1028 are blanked.
void ZUNRPJSN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& LH0, const REAL& LC, const REAL& ZL, const REAL& XM1,
              const REAL& XM2, const REAL& ASBAR);

// Small eccentricity (xi > xi_b): As and A's of a b x h section, both bar
// layers at FY. E is the force's distance to the far bars, ASMIN 0.002bh.
// Sets AS and ASB. Writes on units 8 and 9 (the far bars' stress among the
// lines where the compression zone was solved), closes nothing. A tensile
// ZL is no eccentric compression, and a quadratic without a root no small
// eccentricity: false, both areas 0, with a line on both units. An argument
// outside its range (b, h and a as ZUNRPJSN's, alpha_1 and beta_1 outside 6.2.6's,
// xi_b not within 0 and beta_1, xi_cy other than 2 beta_1 - xi_b, f_c or f_y
// outside their tables, A_s,min below 0 or past b h, a value that is no
// number) is refused on both units before any line: false, both areas NaN.
bool SMALLP(const int32_t& IA, const int32_t& IB, const int32_t& IH, const REAL& ALPHA1, const REAL& BETA1,
            const REAL& XIB, const REAL& XICY, const REAL& FC, const REAL& FY, const REAL& E, const REAL& E0,
            const REAL& EA, const REAL& EI, const REAL& ASMIN, REAL& AS, REAL& ASB, const REAL& ZL);

}  // namespace woj
