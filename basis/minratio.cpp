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

REAL tensionLeastSideRatio(const REAL& ft, const REAL& fy) {
    // 45 f_t/f_y in per cent is 0.45 f_t/f_y as a fraction.
    const REAL byStrength = 0.45f * ft / fy;
    const REAL floor = 0.002f;
    return byStrength > floor ? byStrength : floor;
}

REAL slabLeastTensionFloor(int32_t steel) { return steel >= 400 ? 0.0015f : 0.002f; }

REAL slabLeastTensionRatio(const REAL& ft, const REAL& fy, int32_t steel) {
    // 表 8.5.1 note 2: slabs with 400 and 500 bars take 0.15 % and 45 f_t/f_y
    const REAL byStrength = 0.45f * ft / fy;
    const REAL floor = slabLeastTensionFloor(steel);
    return byStrength > floor ? byStrength : floor;
}

}  // namespace woj
