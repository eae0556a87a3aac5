// Reinforcement quantities by bar size: bar areas, the bar for an area,
// hoop lengths of rectangular columns and the minimum column steel.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Area of one bar, mm2, by diameter code (7 is the 6.5 mm bar).
// Any other code: text-window line, record on unit 8, NaN.
REAL FASGJ(const int32_t& IDG);
// Area of two stirrup legs, mm2 (code 0: no stirrup, 1.0). ICOL only labels
// the error record. Any other code: text-window line, record on unit 8, NaN.
REAL GETAS2G(const int32_t& ICOL, const int32_t& IDG);
// The same two areas without the messages (NaN for any other code), for
// tests and formulas.
REAL barArea(int32_t IDG);
REAL twoLegArea(int32_t IDG);
// Smallest standard bar diameter (mm) carrying AS1; 60 (with a record on
// unit 8) above the 50 mm bar.
int32_t IFINDSD(const REAL& AS1);
// The hoops and ties of one set in a rectangular column, B the smaller side
// (mm): along the hoops' centre lines b' = B - 52 and h' = H - 52, the
// outer hoop 2 (b' + h'), nb more legs b' long and nh more h' long, and in a
// small square section a diamond tie 2 sqrt(b'^2 + h'^2) instead.
struct RectHoopSet {
    REAL bp, hp;
    int32_t nb, nh;
    bool diamond;
    REAL outer() const;    // the outer hoop, 2 (b' + h'), mm
    REAL length() const;   // the whole set, mm
};
RectHoopSet rectangularHoopSet(const REAL& B, const REAL& H);
// Total hoop and tie length of one set in a rectangular column, mm.
REAL FNDCL(const REAL& B, const REAL& H);
// The same length into CL, with its derivation written to unit 9.
void FINDCL(const REAL& B, const REAL& H, REAL& CL);
// Minimum longitudinal steel of a column by seismic grade.
void CPMIN(const int32_t& KGRADE, const int32_t& KCORNER, const REAL& A, REAL& ASMIN);

}  // namespace woj
