// Seismic column shear and the confinement of rectangular column ends:
// stirrups for shear in both directions, the minimum volumetric stirrup
// ratio and its two tables. The routines write into the brief report
// (unit 8) and the sheet (unit 9) their caller holds open.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Minimum stirrup characteristic value λv by seismic grade (1..4) and
// axial compression ratio AN (GB50010-2010 Table 11.4.17: the row whose
// bound is the first not below AN). Another grade: an error record on unit 8
// and NaN; AN past the table's end (lambdaVTableEnd): NaN, which the callers
// refuse first (confinementPastTable).
REAL FDALMDR(const int32_t& KGRADE, const REAL& AN);
// The last n Table 11.4.17 gives a λv for: 0.90 for grade 1, 1.05 for the
// others.
REAL lambdaVTableEnd(const int32_t& KGRADE);

// Floor of the volumetric stirrup ratio (fraction) by short-column flag
// (1 short, 0 not) and seismic grade.
REAL FDPVMINR(const int32_t& KSHORT, const int32_t& KGRADE);

// GB50010-2010 11.4.8: under tension the stirrups' term fyv Asv h0/s is at
// least 0.36 ft b h0: the least Asv/s (mm2/mm) from ft b h0 (N), fyv, h0.
REAL tensionStirrupFloor(const REAL& ftbh0, const REAL& fyv, const REAL& h0);
// Raises ASVS to that floor where it governs and says in both reports which
// does; DIR names the direction ("x向", or "" for a single one).
void tensionFloor(const char* dir, const REAL& ftbh0, const REAL& fyv, const REAL& h0, REAL& asvs);

// The hoop spacing for a volumetric ratio, s = A_s1 sum(l) / (A_cor rho_v)
// with the one-bar area of the d mm bar, and its sheet line.
REAL volumeRatioSpacing(int32_t d, const REAL& suml, const REAL& acor, const REAL& rhov);

// GB50010-2010 table 11.4.12-2: the largest hoop spacing (mm) of a column
// end's confined zone by seismic grade, where the least longitudinal bar d
// is not known the mm limit alone: 100 for grades 1 and 2 (with 6d, 8d),
// 150 for grades 3 and 4 (with 8d; 100 at the column base).
REAL confinedSpacingLimit(const int32_t& KGRADE);
// The table's words for that limit, for both reports.
const char* confinedSpacingRule(const int32_t& KGRADE);
// GB50010-2010 11.4.12: where `capped` (a short column, or a frame-supporting
// one with 10 mm hoops or larger), S above 100 mm is held to 100 mm, with
// the ratio RHOV = AS1 SUML / (ACOR 100) and ALAMV = FYV RHOV / FCUSED the
// hoops then give (IDG, the diameter asked for, names the line of a 10 mm
// hoop); then capConfinedSpacing for the hoops IDGOUT chosen.
void capShortColumnSpacing(bool capped, const int32_t& KGRADE, const int32_t& IDG, const int32_t& IDGOUT,
                           const REAL& AS1, const REAL& SUML, const REAL& ACOR, const REAL& FYV, const REAL& FCUSED,
                           REAL& S, REAL& RHOV, REAL& ALAMV);

// Holds the spacing S (mm) of IDG mm hoops (one-bar area AS1, mm2, layer
// length SUML, mm) round the core ACOR (mm2) to that limit and says in both
// reports which limit governs; a capped S gives back the ratio RHOV the hoops
// then provide and ALAMV = FYV RHOV / FCUSED. SHORTCAPPED: S was already held
// to 100 mm for a short or frame-supporting column.
void capConfinedSpacing(const int32_t& KGRADE, const int32_t& IDG, const REAL& AS1, const REAL& SUML,
                        const REAL& ACOR, const REAL& FYV, const REAL& FCUSED, bool SHORTCAPPED, REAL& S,
                        REAL& RHOV, REAL& ALAMV);

// The size of the shear V (N) that GB50010-2010 11.4.7 designs for; a
// negative V says so in both reports, DIR naming the direction ("x向", or ""
// for a single one).
REAL shearSize(const char* dir, const REAL& V);

// The concrete grade (C15..C80, as a real) whose f_c is FC: the rows of
// Table 4.1.4-1 give back their own grade. For the values of a grade a
// routine given only f_c needs (f_t, beta_c).
REAL concreteGradeOfFc(const REAL& FC);

// GB50010-2010 11.4.6 before any stirrups are designed: gamma_RE V <= c
// beta_c f_c b h0, c = 0.20 for lambda > 2 and 0.15 for lambda <= 2, with
// b h0 = FTBH0 / f_t and f_t, beta_c of the grade FC stands for. Writes the
// check to both reports (DIR names the direction, "" for a single one) and
// says where the section is too small; true where it holds. V is the
// shear's size (N).
bool seismicShearSectionHolds(const char* dir, const REAL& lambda, const REAL& FC, const REAL& FTBH0,
                              const REAL& V);

// Stirrup area per spacing (mm2/mm) a rectangular column needs for the
// seismic shears VX, VY (N, either sign) with the axial force FN (N, tension
// positive). The sheet gives each direction's V_cN and A_sv/s as worked out
// (a V_cN or A_sv/s below nil with the nil taken), and the axial force by its
// sense and size. ALAMX, ALAMY come back limited to 1..3. A direction whose
// section fails 11.4.6 gets no stirrups: its A_sv/s is not a number and
// both reports say the section must grow.
void CALVCRE(const int32_t& KPRINT, const REAL& A, const REAL& FC, REAL& ALAMX, REAL& ALAMY,
             const REAL& FTBH0X, const REAL& FTBH0Y, const REAL& FYV, const REAL& FN, const REAL& H0X,
             const REAL& H0Y, REAL& ASVSX, REAL& ASVSY, const REAL& VX, const REAL& VY);

// GB50010-2010 Table 11.4.17 has no lambda_v past n 0.9 for grade 1 and 1.05
// for grades 2 to 4, the most 11.4.16 allows after every allowance: true
// past it, with the refusal in both reports.
bool confinementPastTable(const int32_t& KGRADE, const REAL& AN);

// The hoop a confinement design starts from: IDG, or the least diameter of
// Table 11.4.12-2 (seismicHoopLeastDiameter) where IDG is thinner, said in
// both reports.
int32_t leastConfinementHoop(const int32_t& KGRADE, const int32_t& IDG, const REAL& B, const REAL& H,
                             bool STRICTER);

// Minimum volumetric stirrup ratio of the confined end of a B x H column
// (mm) and the stirrup diameter (IDGOUT) and spacing (S) that give it,
// starting from IDG (6..16 mm; for another diameter IDGOUT is IDG, S is not
// a number and both reports say so). KCOL >= 20 marks a frame-supporting
// column. A hoop thinner than Table 11.4.12-2 allows is raised to its least
// diameter; an axial ratio past Table 11.4.17 is refused (ALAMV, RHOV and S
// no number).
void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S);

}  // namespace woj
