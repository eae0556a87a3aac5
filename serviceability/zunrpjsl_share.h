// What the design (204) and the check (206) of the member in eccentric
// tension share.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// The sheet's head with today's date, then the b x h section with its bars.
void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH);

// The bar grade a steel code stands for in both: below 250 the 235 bars,
// 250..309 the 300 and 310..339 the 335 bars, 400 and 500 as they are, 600
// and above the 600 bars; 0 for any other code (no strength).
inline int32_t eccentricTensionBarGrade(int32_t ISS) {
    if (ISS < 250) return 235;
    if (ISS <= 309) return 300;
    if (ISS <= 339) return 335;
    if (ISS == 400 || ISS == 500) return ISS;
    if (ISS >= 600) return 600;
    return 0;
}

// h/2 - a as a line substitutes it, in a field w wide: whole where it is
// (as an integer, or with the point of Fw(w, 0) where `point`), to 0.5 mm
// where h is odd (0.5 x 455 - 40 printed 187 for 187.5).
Field halfDepthLessCover(int w, int32_t IH, int32_t IA, bool point = false);

// f_y and f'_y of the bars a steel code stands for (GB50010-2010 表 4.2.3-1,
// 2015 edition: a member in eccentric tension is not one in axial
// compression, HRB500's f'_y is 435), whole N/mm2, into fy and fyp; false,
// and both no number, for a code with no grade.
bool eccentricTensionBarStrengths(int32_t ISS, REAL& fy, REAL& fyp);

}  // namespace woj
