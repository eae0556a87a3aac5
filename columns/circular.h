// Helpers of circular-column design: bar count and size, segment angle,
// axial-force coefficient and stability coefficient. Angles in radians.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Bars round a circle of diameter ID with bar centres C from the surface:
// at most 200 mm apart, at least 6.
int32_t IFDNBAR(const int32_t& ID, const REAL& C);
// First of the 11 candidate sizes whose area carries ASPER; adds two bars
// (spreading the area) until one does. A search that could never end (a
// non-finite ASPER, no candidate area above zero, a spread that no longer
// shrinks ASPER or a count past the integer range) stops with a record on
// unit 8: ID = 0, AS = NaN.
void FDASD1T(int32_t& NBAR, REAL& ASPER, int32_t& ID, REAL& AS, const int32_t IDS[11],
             const REAL AREAS[11]);
// Central angle of a segment of height X in a circle of radius R.
REAL GETBETA(const REAL& R, const REAL& X);
// Axial-force coefficient n; K = 0 writes its derivation to unit 9.
REAL GETRN(const int32_t& K, const REAL& ALPHA, const REAL& B);
// Stability coefficient from the slenderness ratio (record above 50).
REAL GETPHID(const REAL& X);

}  // namespace woj
