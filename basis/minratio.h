// GB50010-2010 8.5.1 (表 8.5.1): the least ratios of the longitudinal bars.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// All longitudinal bars of a column: 0.60 % for 300 and 335 bars, 0.55 % for
// 400 bars, 0.50 % for 500 bars (and 600, which the table does not hold), and
// 0.10 % more from C60 on (note 1). `fcu` is the grade number (C60 is 60.0),
// `steel` the bar's grade code; a code between two grades counts as the lower.
// As a fraction of the gross section b h.
REAL columnLeastTotalRatio(const REAL& fcu, int32_t steel);

// The bars of one side of a member in compression: 0.20 %, whatever the grades.
// The compression bars of a member in eccentric tension take it too (note 3).
REAL columnLeastSideRatio();

// The tension bars of one side of a member in bending, in eccentric tension
// or in axial tension: the larger of 0.20 % and 45 f_t/f_y %, with `ft` the
// concrete's and `fy` the bars' design strength (N/mm2). A fraction of the
// gross section b h for axial and small eccentric tension (note 4); for
// bending and large eccentric tension of the section less the compression
// flange's overhang (b'_f - b) h'_f (note 5), b h for a rectangle.
REAL tensionLeastSideRatio(const REAL& ft, const REAL& fy);

// The tension bars of a slab in bending (not a cantilever): as above, with
// 0.15 % in place of 0.20 % for 400 and 500 bars (note 2; `steel` the bars'
// grade code, 600 counting as 500). A fraction of the gross section b h.
REAL slabLeastTensionRatio(const REAL& ft, const REAL& fy, int32_t steel);
// The floor of that ratio alone (0.15 % or 0.20 %), for the line that
// names both terms.
REAL slabLeastTensionFloor(int32_t steel);

}  // namespace woj
