// Fitted moments of standard rectangular column sections in the x and y
// directions, for concrete grades 25 to 50.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// KSSCH = 1000 b + h/10 (mm). KBF 1: XM0 = Ax + KMUL Bx, YM9 = Ay + KMUL By
// from intercept and slope fits; KBF 2: the moments' own fits. Every fit is
// quadratic in T. Grades within 1 of 25 or 50 take that grade's fits, grades
// between are interpolated. Writes its lines on unit 8 (case 2 only with
// IPRINT > 0). A section without fits gives NaN moments after its error
// line (field 1025 too) and no line of moments. Another KBF, a grade outside
// 24..51 or a T outside the curves' 0..1 is refused: named on both reports,
// the first in field 1025, and the moments are NaN.
void GTS5RMXY(const int32_t& KSSCH, const int32_t& KBF, const int32_t& KMUL, const int32_t& IPRINT,
              const REAL& FCU, const REAL& T, REAL& XM0, REAL& YM9);

}  // namespace woj
