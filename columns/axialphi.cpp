/*
 * Extends axial stability beyond the table: rectangleStability sends l0/b up to 50 to GETRPHI and
 * beyond 50 to the commentary formula, and slendernessRefused checks a slenderness through one
 * ArgumentCheck.
 */
#include "columns/axialphi.h"

#include <string>

#include "columns/stability.h"
#include "report/arguments.h"

namespace woj {

REAL stabilityPastTable(const REAL& L0B) {
    const REAL d = L0B - 8.0f;
    REAL phi = 1.0f / (1.0f + 0.002f * d * d);
    // For example, at l0/b 51 the formula gives 1/(1 + 0.002 x 43²) = 1/4.698 ≈ 0.213, which the
    // cap holds at 0.19.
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

bool slendernessRefused(const char* ROUTINE, const char* NAME, const char* TEXNAME, const REAL& X) {
    const std::string brief = std::string("长细比") + NAME, sheet = std::string("长细比$") + TEXNAME + "$";
    return ArgumentCheck(ROUTINE, {{{brief.c_str(), sheet.c_str()}, X, rule::finite()}}).report();
}

}  // namespace woj
