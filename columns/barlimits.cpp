/*
 * Checks a column's given longitudinal bars against the least total ratio, the least ratio of each
 * face and the largest total ratio, and writes the outcome to the sheet (unit 9) and the brief
 * report (unit 8). givenBarLimits sets the returned flags, and tag() builds the result note from
 * them afterwards.
 */
#include "columns/barlimits.h"

#include "basis/axialcapacity.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

// Either shortfall adds the 8.5.1 note and a ratio past the largest adds the 9.3.1 note, so both
// notes can appear together.
std::string GivenBars::tag() const {
    std::string t;
    if (belowTotal || belowSide) t += "(不满足8.5.1)";
    if (aboveLargest) t += "(ρ>5%,9.3.1)";
    return t;
}

GivenBars givenBarLimits(const char* NAME, const char* TEXNAME, const REAL& AREA, const REAL& A, const REAL& FCU,
                         int32_t STEEL, const REAL* SIDES) {
    GivenBars g;
    // This is a fraction, not a percentage: AREA 2000 over A 200000 gives 0.01, printed as 1.00 %.
    g.total = AREA / A;
    g.leastTotal = columnLeastTotalRatio(FCU, barGradeAtOrBelow(STEEL));
    g.belowTotal = g.total < g.leastTotal;
    g.aboveLargest = pastLargestBarRatio(AREA, A);
    const REAL pct = 100.0f * g.total, least = 100.0f * g.leastTotal;
    // A shortfall is tested first, so the relation and the bound shown belong to the failing
    // limit. Where every limit holds, the line shows "≥" against the least ratio.
    const char* relTex = g.belowTotal ? "<" : g.aboveLargest ? ">" : R"(\geq)";
    const char* rel = g.belowTotal ? "<" : g.aboveLargest ? ">" : "≥";
    const REAL bound = g.aboveLargest ? REAL(100.0f * kLargestColumnBarRatio) : least;
    const char* verdict = g.belowTotal     ? "不满足规范8.5.1全部纵向钢筋的最小配筋率"
                          : g.aboveLargest ? "超过规范9.3.1全部纵向钢筋配筋率不宜大于5%的规定"
                                           : "满足规范8.5.1的最小配筋率, 且不大于规范9.3.1的5%";
    const char* verdictTex = g.belowTotal     ? "不满足规范8.5.1全部纵向钢筋的最小配筋率"
                             : g.aboveLargest ? R"(超过规范9.3.1全部纵向钢筋配筋率不宜大于5\%的规定)"
                                              : R"(满足规范8.5.1的最小配筋率,\ 且不大于规范9.3.1的5\%)";
    // The ratio and its bound to the places that show how they compare
    // (5.0011 % had printed "5.00%>5.00%").
    const int d = comparisonDecimals(pct, bound, 2);
    // The sheet states the total ratio every time; the brief report gets it only on a failure.
    WR(9, R"(全部纵筋配筋率$\rho=)", TEXNAME, "/A=", Fw(9, 1, AREA), "/", Fw(10, 0, A), "=", Fw(3 + d, d, pct), R"(\%)",
       relTex, Fw(2 + d, d, bound), R"(\%$,\ )", verdictTex, R"(\\[9pt])");
    // The brief report names a limit that fails; the sheet states both.
    if (g.belowTotal || g.aboveLargest)
        WR(8, " 全部纵筋配筋率ρ=", NAME, "/A=", Fw(9, 1, AREA), "/", Fw(10, 0, A), "=", Fw(3 + d, d, pct), "%", rel,
           Fw(2 + d, d, bound), "%, ", verdict);
    if (SIDES) {
        const REAL side = columnLeastSideRatio();
        // Index 0 is the A_s face and 1 is the A'_s face. A shortfall on either face sets
        // belowSide and prints its own lines.
        for (int k = 0; k < 2; ++k) {
            const REAL r = SIDES[k] / A;
            if (!(r < side)) continue;
            g.belowSide = true;
            const char* name = k == 0 ? "As" : "A\"s";
            const char* texName = k == 0 ? "A_s" : "A\"_s";
            const double rPct = 100.0f * r, sidePct = 100.0f * side;
            const int ds = comparisonDecimals(rPct, sidePct, 2);
            WR(9, "$", texName, "/A=", Fw(9, 1, SIDES[k]), "/", Fw(10, 0, A), "=", Fw(3 + ds, ds, rPct), R"(\%<)",
               Fw(2 + ds, ds, sidePct), R"(\%$,\ 不满足规范8.5.1一侧纵向钢筋的最小配筋率\\[9pt])");
            WR(8, " ", name, "/A=", Fw(9, 1, SIDES[k]), "/", Fw(10, 0, A), "=", Fw(3 + ds, ds, rPct), "%<",
               Fw(2 + ds, ds, sidePct), "%, 不满足规范8.5.1一侧纵向钢筋的最小配筋率");
        }
    }
    return g;
}

}  // namespace woj
