#include "columns/axialphi.h"

#include "columns/stability.h"

namespace woj {

REAL stabilityPastTable(const REAL& L0B) {
    const REAL d = L0B - 8.0f;
    REAL phi = 1.0f / (1.0f + 0.002f * d * d);
    if (phi > 0.19f) phi = 0.19f;
    return phi;
}

bool pastRectangleTable(const REAL& L0B) { return L0B > 50.0f; }

REAL rectangleStability(const REAL& L0B) {
    if (pastRectangleTable(L0B)) return stabilityPastTable(L0B);
    const int32_t one = 1;
    return GETRPHI(one, one, L0B);
}

const char* shorterSideName(int32_t IB, int32_t IH) { return IH < IB ? "h" : "b"; }

}  // namespace woj
