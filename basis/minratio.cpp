#include "basis/minratio.h"

namespace woj {

REAL columnLeastTotalRatio(const REAL& fcu, int32_t steel) {
    // 表 8.5.1 note 1: concrete of C60 and above adds 0.10 %.
    const bool high = fcu >= 60.0f;
    if (steel < 400) return high ? 0.007f : 0.006f;
    if (steel < 500) return high ? 0.0065f : 0.0055f;
    return high ? 0.006f : 0.005f;
}

REAL columnLeastSideRatio() { return 0.002f; }

}  // namespace woj
