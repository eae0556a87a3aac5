// Circular columns with circular hoops and straight cross ties: hoop length,
// volumetric hoop ratio, seismic confinement and seismic shear. Each writes
// its working into the brief report (unit 8) and the sheet (unit 9) that
// the calling calculation holds open.
//
// The cover c is that of the longitudinal bars: from the column face to the
// hoops' inner face. The core is D - 2c across, the hoops' centre line
// D - 2c + d; both reports say so.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Total hoop length of one layer (mm): the outer hoop along its centre line
// plus the ties the diameter D calls for. C cover, DG hoop diameter.
// A cover C of nil or less, a diameter D that leaves no core D - 2c, or a
// hoop not above nil or past 50 mm, is named on both reports, the first in
// field 1025: no length (NaN).
REAL FNDCLC(const int32_t& C, const int32_t& D, const REAL& DG);

// Volumetric hoop ratio (fraction) of DG mm hoops at spacing S in a column
// of diameter DC with cover C. Refused as FNDCLC, and a spacing of nil or
// less: no ratio (NaN).
void CALCCRSV(const int32_t& C, const int32_t& DG, const int32_t& DC, const REAL& S, REAL& RHOV);

// The same ratio with the tie layout N (3, 4 or 5; another value: the outer
// hoop alone), written out step by step. Refused as CALCCRSV.
void CCPVE(const int32_t& C, const REAL& DG, const int32_t& D, const int32_t& S, const int32_t& N,
           REAL& RHOVE);

// Minimum volumetric ratio of the confined zone (seismic grade 1..4) and
// the hoop diameter (IDGOUT) and spacing (S) that provide it, starting from
// the offered diameter IDG (6, 8, 10 or 12 mm). KCOL >= 20 marks a
// frame-supporting column, KSHORT 1 a short column. Another diameter: an
// error record, IDGOUT = IDG and S = NaN. An argument outside the ranges
// of the confinement designs (seismic.h), a cover c of nil or less or a
// diameter D that leaves no core D - 2c is refused before any working,
// named on both reports (ALAMV, RHOV and S no number). KERR says whether the design was
// worked (kArgumentsTaken) or refused.
void PVMINC(const int32_t& KGRADE, const int32_t& D, const int32_t& C, const int32_t& KCOL,
            const int32_t& IDG, int32_t& IDGOUT, const int32_t& KSHORT, REAL& ACOR, const REAL& FC,
            const REAL& FYV, const REAL& AN, REAL& ALAMV, REAL& RHOV, REAL& S, int32_t& KERR);
void PVMINC(const int32_t& KGRADE, const int32_t& D, const int32_t& C, const int32_t& KCOL,
            const int32_t& IDG, int32_t& IDGOUT, const int32_t& KSHORT, REAL& ACOR, const REAL& FC,
            const REAL& FYV, const REAL& AN, REAL& ALAMV, REAL& RHOV, REAL& S);

// Hoop area per spacing (mm2/mm) for the seismic shear V (N, its size
// counts) under the axial force N (N, tension positive); only 0.3 FC A of
// compression counts, and a tension that takes V_cN below nil leaves it nil
// (seismicConcreteShear, its line seismicConcreteShearLine). A section that
// fails 11.4.6 gets no hoops (ASVS no number; both reports, field 1025). An
// argument outside its range (f_c outside C15..C80, a section, f_t b h0,
// h0 or f_yv not above nil, lambda below nil, a force that is no number) is
// named on both reports, the first in field 1025, and ASVS is no number.
void CALVCRCE(const int32_t& KPRINT, const REAL& FC, const REAL& A, const REAL& LAMBDA,
              const REAL& FTBH0, const REAL& FYV, const REAL& N, const REAL& H0, REAL& ASVS,
              const REAL& V);

}  // namespace woj
