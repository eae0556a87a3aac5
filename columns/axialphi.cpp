#include "columns/axialphi.h"

namespace woj {

REAL stabilityPastTable(const REAL& L0B) {
    const REAL d = L0B - 8.0f;
    REAL phi = 1.0f / (1.0f + 0.002f * d * d);
    if (phi > 0.19f) phi = 0.19f;
    return phi;
}

}  // namespace woj
