// GB50010-2010 8.5.1 (表 8.5.1): the least ratios of the longitudinal bars of
// a member in compression, as fractions of the gross section b h.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// All longitudinal bars of a column: 0.60 % for 300 and 335 bars, 0.55 % for
// 400 bars, 0.50 % for 500 bars (and 600, which the table does not hold), and
// 0.10 % more from C60 on (note 1). `fcu` is the grade number (C60 is 60.0),
// `steel` the bar's grade code; a code between two grades counts as the lower.
REAL columnLeastTotalRatio(const REAL& fcu, int32_t steel);

// The bars of one side of a member in compression: 0.20 %, whatever the grades.
REAL columnLeastSideRatio();

}  // namespace woj
