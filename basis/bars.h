// Reinforcement quantities by bar size: bar areas, the bar for an area,
// hoop lengths of rectangular columns and the minimum column steel.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Nothing here shows or writes anything: the lookups that say so when a
// code is off their table (FASGJ, GETAS2G, IFINDSD) and the hoop length
// with its derivation (FINDCL) are report/lookups.h's.

// Area of one bar, mm2, by diameter code (7 is the 6.5 mm bar); NaN for
// any other code.
REAL barArea(int32_t IDG);
// Area of two stirrup legs, mm2 (code 0: no stirrup, 1.0); NaN for any
// other code.
REAL twoLegArea(int32_t IDG);
// Smallest standard bar diameter (mm) carrying AS1; 60 above the 50 mm bar
// (`kPastLargestBar`).
constexpr int32_t kPastLargestBar = 60;
int32_t barDiameterCarrying(REAL AS1);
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
// The derivation's row for a B x H section (the inner legs of both
// directions, in words and as a formula), -1 where none is written.
struct HoopRow { const char* text; const char* formula; };
extern const HoopRow kHoopRows[10];
int hoopRow(double b, double h);
// Minimum longitudinal steel of a column by seismic grade.
void CPMIN(const int32_t& KGRADE, const int32_t& KCORNER, const REAL& A, REAL& ASMIN);

}  // namespace woj
