/*
 * Helpers of circular-column design: a bar count from the bar circle's perimeter, a size search
 * that spreads a fixed total bar area over more bars until one candidate size holds a bar's share,
 * the central angle of a circular segment, the axial-force coefficient n in two branches split at
 * α = 0.625, and a stability coefficient interpolated linearly in slenderness. The routines share
 * only the two constants below and write their records to units 8 and 9 through WR.
 */
#include "columns/circular.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/units.h"

namespace woj {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = 3.1415925f;
}  // namespace

int32_t IFDNBAR(const int32_t& ID, const REAL& C) {
    const REAL circumference = (ID - C - C) * kPi;
    // Bars stand at most 200 mm apart round the bar circle: ID = 600 and C = 50 give 500π ≈ 1570.8
    // mm, and 1570.8/200 + 1 = 8.85 goes to INT.
    int32_t n = INT(circumference / 200.0f + 1.0f);
    if (n < 6) n = 6;
    return n;
}

void FDASD1T(int32_t& NBAR, REAL& ASPER, int32_t& ID, REAL& AS, const int32_t IDS[11],
             const REAL AREAS[11]) {
    // Spreading the area over more bars only ends when some size can carry it.
    double largest = 0.0;
    for (int i = 0; i < 11; ++i)
        if (AREAS[i] > largest) largest = AREAS[i];
    for (;;) {
        for (int i = 0; i < 11; ++i) {
            // Candidates are tried in array order, so the first that holds ASPER wins, and AS is
            // the bar count times that candidate's area rather than NBAR·ASPER.
            if (ASPER <= AREAS[i]) {
                ID = IDS[i];
                AS = NBAR * AREAS[i];
                return;
            }
        }
        // A NaN or infinite area, no usable size, or a spread that no longer
        // shrinks the area would never end the search.
        const bool room = NBAR <= INT32_MAX - 2;
        const int32_t next = room ? NBAR + 2 : NBAR;
        // The per-bar share is rescaled so that the total NBAR·ASPER stays the same: six bars of
        // 700 become eight of 6·700/8 = 525.
        const REAL spread = (next - 2) * static_cast<double>(ASPER) / next;
        if (!room || !std::isfinite(static_cast<double>(ASPER)) || !(largest > 0.0) || !(spread < ASPER)) {
            WR(8, " ERROR in FDASD1T, ASPER=", Fw(12, 1, ASPER), " NBAR=", Iw(6, NBAR));
            ID = 0;
            AS = kNaN;
            return;
        }
        NBAR = next;
        ASPER = spread;
    }
}

REAL GETBETA(const REAL& R, const REAL& X) {
    const REAL s = std::sqrt(2.0f * R * X - X * X);
    // The half-chord s and the height X give the inscribed angle at the chord's end, a quarter of
    // the central angle: R = 1 and X = 1 give s = 1 and atan2(1, 1) = π/4, so the result is π, a
    // half circle.
    return 4.0f * std::atan2(static_cast<double>(X), static_cast<double>(s));
}

REAL GETRN(const int32_t& K, const REAL& ALPHA, const REAL& B) {
    const double a = ALPHA;
    if (B < 0.0f) WR(8, " GETRN B=", Fw(7, 3, B));
    const REAL pa = kPi * a;
    const REAL p2a = 2.0f * pa;
    const REAL sa = std::sin(static_cast<double>(pa));
    const REAL sa3 = sa * sa * sa;
    const REAL t = (1.0f - std::sin(static_cast<double>(p2a)) / p2a) * a;
    if (K == 0)
        WR(9, R"(初设$\alpha=)", Fw(6, 3, a), R"(,\ \pi\alpha=)", Fw(6, 3, pa), R"(,\ sin\pi\alpha=)",
           Fw(6, 3, std::sin(static_cast<double>(pa))), R"(,\ sin2\pi\alpha=)",
           Fw(6, 3, std::sin(static_cast<double>(p2a))), R"(,\ cos2\pi\alpha=)",
           Fw(6, 3, std::cos(static_cast<double>(p2a))), R"($\\[9pt])");
    REAL n;
    // The two branches split at α = 0.625, and only the lower one brings in the factor 3α − 1.25
    // and the combination [A].
    if (a > 0.625f) {
        n = (0.775f * a * sa3 - t * std::sin(static_cast<double>(pa))) / (pa * B - sa);
        if (K == 0)
            WR(9, R"($n=\frac{0.775\alpha sin^3\pi\alpha-)", R"(\alpha(1-sin2\pi\alpha/2\pi\alpha)sin\pi\alpha})",
               R"({\eta e_i\pi\alpha/r_s-sin\pi\alpha}$\\[9pt])");
    } else {
        const REAL A = 0.707f * (std::sin(static_cast<double>(p2a)) - std::cos(static_cast<double>(p2a))) +
                       std::sin(static_cast<double>(pa));
        n = (0.775f * sa3 * (3.0f * a - 1.25f) - t * A) / (kPi * B * (3.0f * a - 1.25f) - A);
        if (K == 0) {
            WR(9, R"($[A]=0.707(sin2\pi\alpha-cos2\pi\alpha)+sin\pi\alpha=)", Fw(20, 3, A), R"($\\[9pt])");
            WR(9, R"($n=\frac{0.775sin^3\pi\alpha(3\alpha-1.25)-\alpha[1-(sin2\pi\alpha/2\pi\alpha)][A]})",
               R"({[(\eta e_0+e_a)/r_s]\pi(3\alpha-1.25)-[A]}$\\[9pt])");
        }
    }
    return n;
}

REAL GETPHID(const REAL& X) {
    const double x = X;
    // The coefficient is piecewise linear and continuous at each break: X = 12 gives 0.98 −
    // 2·0.015 = 0.95, and X = 50 gives 0.23 − 4·0.01 = 0.19, the same as the capped value above
    // 50.
    if (x <= 7.0f) return 1.0f;
    // Between 7 and 8 the coefficient stays 1.0, the value at both ends.
    if (x < 8.0f) return 1.0f;
    if (x <= 10.0f) return 1.0f - (x - 8.0f) * 0.01f;
    if (x <= 14.0f) return 0.98f - (x - 10.0f) * 0.015f;
    if (x <= 16.0f) return 0.92f - (x - 14.0f) * 0.025f;
    if (x <= 20.0f) return 0.87f - (x - 16.0f) * 0.03f;
    if (x <= 26.0f) return 0.75f - (x - 20.0f) * 0.025f;
    if (x <= 40.0f) return 0.6f - (x - 26.0f) * 0.02f;
    if (x < 46.0f) return 0.32f - (x - 40.0f) * 0.015f;
    if (x <= 50.0f) return 0.23f - (x - 46.0f) * 0.01f;
    if (x > 50.0f) {
        WR(8, " 圆柱长细比=", Fw(7, 1, X), " > 50,取=50 计算");
        return 0.19f;
    }
    // A NaN slenderness fails every comparison above and ends here.
    return kNaN;   // not a number
}

}  // namespace woj
