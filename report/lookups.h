// The lookups the routines call, with what each is designed to say when its
// argument is off its table: a concrete grade outside C15..C80 is clamped
// to the end value (basis/materials.h) and said so by a box, a text-window
// line with a report line and a pause, or a status text; a bar or tendon
// code a table does not hold gives NaN after its lines. The values are
// basis's; only the saying is here.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

REAL GETFC(const REAL& FCU);     // fc, N/mm2: a box for a grade off the table
REAL GETFCK(const REAL& FCU);    // fck, N/mm2: the same box
REAL GETFT(const REAL& FCU);     // ft, N/mm2: text window, unit 8, a pause
REAL GETFTK(const REAL& FCU);    // ftk, N/mm2: the same
REAL GETEC(const REAL& FCU);     // Ec, N/mm2: the status bar

// f_py and f'_py, N/mm2; a code the table lacks: a line on both reports, NaN.
REAL GETFPY(const int32_t& JSS);
REAL GETFPYB(const int32_t& JSS);

// Area of one bar, mm2, by diameter code (7 is the 6.5 mm bar). Any other
// code: text-window line, record on unit 8, NaN.
REAL FASGJ(const int32_t& IDG);
// Area of two stirrup legs, mm2 (code 0: no stirrup, 1.0). ICOL only labels
// the error record. Any other code: text-window line, record on unit 8, NaN.
REAL GETAS2G(const int32_t& ICOL, const int32_t& IDG);
// Smallest standard bar diameter (mm) carrying AS1; 60 (with a record on
// unit 8) above the 50 mm bar.
int32_t IFINDSD(const REAL& AS1);
// The hoop and tie length of one set of a rectangular column (FNDCL) into
// CL, with its derivation written to unit 9.
void FINDCL(const REAL& B, const REAL& H, REAL& CL);

}  // namespace woj
