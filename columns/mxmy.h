// The biaxial-bending (Mx-My) family of the column library: the curve table
// its calculations fill, the two screen plots of it, and the small helpers
// (rounding ladder, bar-size steps, principal-axis angle, result-file names,
// the two-point curve fit). No routine of the program calls them yet; they
// stand ready for an Mx-My calculation.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "runtime/text.h"

namespace woj {

// Eleven interaction curves, one per axial-force ratio n = (K - 1)/10. For
// curve K (1..11) the Mx of point p (1..72) is XYM[2K - 2][p - 1] and its My
// XYM[2K - 1][p - 1], kN·m. The fitted curve of K is
//   1 - x - y = AFIT(K) x(x - 1) + BFIT(K) y(y - 1),  x = Mx/MX0(K), y = My/MY0(K).
struct MxMyTable {
    REAL XYM[22][72] = {};
    int32_t NPT = 0;       // points used on every curve, at most 72
    REAL AFIT[11] = {};
    REAL BFIT[11] = {};
    REAL MX0[11] = {};     // Mx at zero My, kN·m
    REAL MY0[11] = {};     // My at zero Mx, kN·m
};
// The one table, shared by whatever fills it and both plots.
extern MxMyTable MXMYTAB;

// The plots draw into the current target, which the caller has selected,
// cleared and set to user units 0..1000 on both axes; they draw over what is
// there and change nothing of the table.
// Every curve of the table, with its legend.
void ZUNMFIG();
// Curve K (1..11) of the table with the curve fitted to it.
void MXMYFIG1(const int32_t& K);

// X rounded up to the ladder 1..10, 15, 20, 30, 50..80, 100, 120, 150, 180,
// 200, 250, 300, 400, 500, 800, 1000..15000 by 1000; 1 for X <= 1. Above
// 15000 the ladder ends: NaN.
REAL ROUND(const REAL& X);
// The I-th bar diameter of the series that starts at D1 = 12 or 14 (or,
// with D2 = 16, at 16): ..., 20, 22, 25, 28, 32. With none of those starts
// the working size of the previous call is used again. Past 32 there is no
// size: kNoBarSize.
int32_t FDNDSHOW(const int32_t& I, const int32_t& D1, const int32_t& D2);
// How many bar sizes lie between D1 and D2 (D2 up to 22, 25, 28 or 32); any
// other D2: kNoBarSize.
int32_t FDNDIM(const int32_t& D1, const int32_t& D2);
constexpr int32_t kNoBarSize = 0;

// Principal-axis angle (radians, -pi/4..pi/4) of a section of NR (1..4)
// rectangles: BH[i] = {b, h}, XY[i] = {x, y} of the lower left corner, mm.
void TURNSIT(const int32_t& NR, const REAL (&BH)[4][2], const REAL (&XY)[4][2], REAL& THETA);
// The 12-character result-file name of a section: "R", size letters of the
// first rectangle, concrete letter (fc), steel letter (fy), "1", bar letter
// (DB), angle digit (ANG, degrees), ".OUT". The first argument is not read.
void FNAMEMYN2(const int32_t& KDUM, const int32_t& DB, const REAL& ANG, const REAL& FC, const REAL& FY,
               const REAL (&BH)[4][2], Chars<12>& FNAME);
// Curve K's data-file name: position 8 becomes "o".."y" for K = 1..11 (other
// K leave it), positions 9..12 ".dat".
void NAME8(const int32_t& K, Chars<12>& FNAME);
// Fits a = R1(K), b = R2(K) of curve K through its two points (MX1, MY1) and
// (MX2, MY2), in ratios of the end moments MX0 and MY0.
void CALFBETA(const int32_t& K, const REAL& MX0, const REAL& MX1, const REAL& MX2, const REAL& MY1,
              const REAL& MY2, const REAL& MY0, REAL (&R1)[11], REAL (&R2)[11]);

}  // namespace woj
