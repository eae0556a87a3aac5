// What the design (204) and the check (206) of the member in eccentric
// tension share.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/real.h"

namespace woj {

// The sheet's head with today's date, then the b x h section with its bars.
void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH);

}  // namespace woj
