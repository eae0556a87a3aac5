// What the design (204) and the check (206) of the member in eccentric
// tension share.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/real.h"

namespace woj {

// alpha_1 of the rectangular stress block: 1.0 up to C50, 0.94 from C80,
// linear between.
REAL alpha1OfGrade(const REAL& fcu);
// The sheet's head with today's date, then the b x h section with its bars.
void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH);

}  // namespace woj
