// Two-way slab helpers: moment coefficients by side ratio, the support case
// of a panel, the reinforcement of a one-metre strip and its bar choice (the
// option list of six values of their dialogs is members/slab_dialog.h's).
// The body-line routines write into the reports their caller holds open
// (unit 9, and unit 8 where noted).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// XM: the moment coefficients of one support case, XM(1..11) for
// Lx/Ly = 0.50 .. 1.00 and XM(11..21) for Ly/Lx = 1.00 .. 0.50.
using SlabCoefficients = REAL[21];

// By Ly/Lx, linear between the table's steps of 0.05; its line on unit 8.
// A ratio outside 0.50 .. 1.00, or a coefficient of the column that is no
// number, is refused: a line on both reports (units 8 and 9) and in field
// 1025 of the current dialog, and 0.
REAL SM2(const REAL& YDX, const SlabCoefficients& XM);
// By Lx/Ly, the same, refusing the same.
REAL SOFM(const REAL& XDY, const SlabCoefficients& XM);

// Support case 1..16 of the edges left, top, right, bottom (0 simply
// supported, 1 fixed), with its line on unit 9. A flag other than 0 or 1 is
// refused: a line on both reports and in field 1025, and 0.
int32_t IFDITYP(const int32_t& K1, const int32_t& K2, const int32_t& K3, const int32_t& K4);

// Bar diameter IDR and spacing ISR (mm, down to whole 10 mm) whose bars
// provide at least ASR mm2/m; ASR is left as it is. No bars needed
// (ASR <= 0): 8 mm and spacing 0. The spacing is at most that of
// GB50010-2010 9.1.3 for a slab H thick (200 mm up to 150, else 1.5 H and
// 250 at most); H not given (0) takes 200.
void FDGANDS(REAL& ASR, int32_t& IDR, int32_t& ISR, const REAL& H = REAL(0.0f));

// Bars per metre width AS for the moment XMS (kN.m/m, either sign) at
// effective depth H0; lines on unit 9 (and unit 8 for a slab too thin).
// KERR 1 with AS = 0 where the strip cannot carry the moment: the root
// fails, or the compression zone passes xi_b. AS is at least the slab's
// least tension bars of GB50010-2010 8.5.1 on the gross section 1000 x H;
// H not given (0) is taken as H0 + 20 mm, which the sheet says. An argument
// outside its range (a grade C15..C80, a steel code of the bar table, H0
// above 0, XMS finite, H 0 or above H0) is refused first: a line on both
// reports, KERR kArgumentRefused (1) and AS = 0.
void PLAS(const int32_t& ICS, const int32_t& ISS, const REAL& H0, const REAL& XMS, REAL& AS, int32_t& KERR,
          const REAL& H = REAL(0.0f));

}  // namespace woj
