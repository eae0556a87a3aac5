// Frame joints of seismic frames (GB50010-2010 11.6): the joint shear of a
// first-grade frame at intensity 9 from the beam-end capacities, the section
// check and the hoops of the joint core on rectangular and circular columns,
// and the volumetric hoop ratio of the core.
//
// Forces in N, lengths in mm, stresses in N/mm2 unless said otherwise. The
// body-line routines write into units 8 and 9 that their caller holds open
// and close neither; ZUNJPJ9 is a complete calculation and closes both.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// ---- the joint at intensity 9 (button 1048 of dialog 103) ---------------------

// IB <= 0 marks a circular column of diameter IH. HC in m (below 0.1: a
// top-floor joint). KBEAM > 0: a beam on one side only; 0: on both sides.
// IERR: 1 when an argument is outside its range (named on both reports and
// in field 1025: a column not above 60 mm, a beam of no size, a grade
// outside C15 to C80, a steel or hoop code the tables lack, a cover or A's
// below 0, A_s not above 0, H_c below 0, a value that is no number), when
// the input is unusable (a negative KBEAM, a beam without a lever arm, an
// inflection-point distance that leaves no positive shear factor) or the
// joint section is too small; otherwise set by RNDPJR9, and left alone when
// RNDPJR9 is not run.
void ZUNJPJ9(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
             const int32_t& ICS, const int32_t& JSS, const int32_t& IDG, const int32_t& IE,
             const int32_t& ISS, const int32_t& IA, const int32_t& IAB, const int32_t& KBEAM,
             const REAL& ETAJ, const REAL& HC, const REAL& AS, const REAL& ASBAR, int32_t& IERR);

// Joint core of a rectangular column at intensity 9: effective width, section
// check, hoops and their volumetric ratio. IDUM is not read. BETAC is the
// concrete strength factor of the section limit (1.0 up to C50). V_j counts
// by its magnitude, as in RNDPJR. bothSides: beams on both sides of the joint
// (an end joint takes eta_j 1.0, 11.6.3). IERR is 1 also for an eta_j past
// 1.5 and for an eccentricity past b_c/4, which asks for a haunch, and for an
// argument outside its range (named on both reports and in field 1026, IS
// 0): b_c and h_c not above 60, a hoop code without a two-leg area, beta_c,
// f_c, f_t or f_yv outside their tables, a's below 0 or not within h_b0, a
// beam of no width, a value that is no number.
void RNDPJR9(const int32_t& IAB, const int32_t& IDG, const int32_t& IDUM, int32_t& IS,
             const REAL& FC, const REAL& FT, const REAL& FYV, const REAL& HB0, const REAL& VJ,
             const REAL& Bb, const REAL& BCOL, const REAL& HCOL, const int32_t& IE,
             const REAL& ETAJ, int32_t& IERR, const REAL& BETAC = REAL(1.0f), bool bothSides = true);

// ---- volumetric hoop ratio of a column core -----------------------------------

// Rectangular core within cover C; KHOOP is carried, not used. RHOV a fraction.
// A bar code outside the bar table, a cover below 0, a side not above 2C or
// a spacing not above 0 (or any of them no number) is refused: its line on
// both reports, the first in field 1025 (the routine has no error flag),
// RHOV 0.
void CALRSV(const int32_t& KHOOP, const int32_t& IDG, const REAL& B, const REAL& H, const REAL& C,
            const REAL& S, REAL& RHOV);
// Circular core of diameter D - 2C, C the cover of the longitudinal bars
// (the column face to the hoops' inner face), with its sheet lines. The set
// follows D: the circular hoop with cross ties up to 400 mm, with the square
// hoop inscribed in it up to 600 mm, with both above. Arguments refused as
// CALRSV's (a diameter not above 2C has no core).
void CALRSVC(const int32_t& IDG, const REAL& D, const REAL& C, const REAL& S, REAL& RHOV);
// The same ratio without any line, the set by KTIE: 3 cross ties, 4 the
// square hoop, 5 to 7 both; else the circular hoop alone. Arguments CALRSVC
// refuses give 0, silently.
void CALRSVCZ(const int32_t& IDG, const int32_t& KTIE, const REAL& D, const REAL& C, const REAL& S,
              REAL& RHOV);

// ---- joints of seismic grades 2 and 3 -----------------------------------------

// N is the axial force of the column above, compression positive: a column in
// tension counts as N = 0 (GB50010-2010 11.6.4). V_j counts by its magnitude.
// The spacing IS meets the shear, the detailing spacing and the core's minima
// of 11.6.8; a bar thinner than table 11.4.12-2's is raised to it. IERR 1
// also for an argument outside RNDPJR9's ranges or an A_c not above 0 (named
// on both reports and in field 1025, IS 0).
void RNDPJR(const int32_t& IAB, const int32_t& IDG, const int32_t& KGRADE, int32_t& IS, const REAL& AC,
            const REAL& BETAC, const REAL& FC, const REAL& N, const REAL& FT, const REAL& FYV,
            const REAL& HB0, const REAL& VJ, const REAL& Bb, const REAL& BCOL, const REAL& HCOL,
            const int32_t& IE, const REAL& ETAJ, int32_t& IERR);
// Spacing IS capped by 7 bar diameters IDB and by the case KCASE (3: 120;
// 4: 100 when IN1 - IN2 is 1, 150 from 151 when it is 2 or more). A bar
// outside 6 to 50 mm or a spacing that is no length is named on both reports,
// the first in field 1025, and IS stays as given.
void DEGREE6GZ(const int32_t& IDB, const int32_t& IN1, const int32_t& IN2, const int32_t& KCASE,
               int32_t& IS);

// ---- joints with circular columns ---------------------------------------------

// Hoop legs (the circular hoop counting as two) by the column diameter; a
// diameter that is no length is named on both reports, the first in field
// 1025, and gives 0.
int32_t JCFZSOFGZ(const REAL& D);
// GB50010-2010 11.6.4: the hoop area per spacing (mm2/mm) a circular
// column's joint needs for gamma_RE V_j above the concrete's share RC (N),
// the hoops acting over h_b0 - a's.
REAL jointHoopNeed(const REAL& VJ, const REAL& RC, const REAL& FYV, const REAL& HB0, const REAL& ASB);
// GB50010-2010 11.6.5: the effective area of a circular column's joint,
// for beam and column centre lines that coincide: 0.8 D^2 for beams at least
// D/2 wide, 0.8 D (b_b + D/2) from 0.4 D up; a narrower beam is outside the
// clause (`within` false, no area).
struct CircularJointArea {
    bool within, wide;
    REAL aj;
};
CircularJointArea circularJointArea(REAL D, REAL Bb);
// 0.4 D as the REAL a beam width is compared with.
REAL circularJointLeastBeam(REAL D);
// ASB: a's of the beam (mm), 35 where the caller does not know it. A beam
// narrower than 0.4 D is refused (IERR 1, with the reason in field 1025), as
// is an argument outside what the joint can be worked with (a core inside
// the cover, a bar code of the table, beta_c, f_c, f_t and f_yv within their
// tables, a's within h_b0, eta_j within 11.6.3's range, finite forces). N and V_j
// as in RNDPJR (GB50010-2010 11.6.5); both roads meet the core's minima.
// JZSOFGZ returns the legs of the hoop set by the diameter (JCFZSOFGZ), the
// set whose volumetric ratio both roads work on.
void RNDPJC(const int32_t& ID, const int32_t& IDG, int32_t& JZSOFGZ, const int32_t& KGRADE,
            const REAL& BETAC, const REAL& FC, const REAL& N, const REAL& FT, const REAL& FYV,
            const REAL& HB0, const REAL& VJ, const REAL& Bb, const REAL& ETAJ, int32_t& IERR,
            const REAL& ASB = REAL(35.0f));

}  // namespace woj
