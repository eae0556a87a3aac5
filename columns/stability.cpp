#include "columns/stability.h"

#include <cmath>
#include <limits>

#include "basis/materials.h"
#include "columns/axialphi.h"
#include "columns/refusal.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

namespace {
constexpr double kSqrt12 = 3.4641016151377544;
}

// GB50010-2010 Table 6.2.15 as straight segments through its points.
REAL GETRPHI(const int32_t& /*KDUM1*/, const int32_t& /*KDUM2*/, const REAL& RLB) {
    if (slendernessRefused("GETRPHI", "l0/b", "l_0/b", RLB)) return std::numeric_limits<float>::quiet_NaN();
    const REAL x = RLB;
    REAL phi;
    if (x <= 8.0f) phi = 1.0f;
    else if (x <= 10.0f) phi = 1.0f - 0.01f * (x - 8.0f);
    else if (x <= 14.0f) phi = 0.98f - 0.015f * (x - 10.0f);
    else if (x <= 16.0f) phi = 0.92f - 0.025f * (x - 14.0f);
    else if (x <= 20.0f) phi = 0.87f - 0.03f * (x - 16.0f);
    else if (x <= 26.0f) phi = 0.75f - 0.025f * (x - 20.0f);
    else if (x <= 40.0f) phi = 0.60f - 0.02f * (x - 26.0f);
    else if (x < 46.0f) phi = 0.32f - 0.015f * (x - 40.0f);
    else if (x <= 50.0f) phi = 0.23f - 0.01f * (x - 46.0f);
    else {
        // Past the table the code commentary's formula, as the circle takes
        // it (holding the table's 0.19 gave a 60-long column 22 % more).
        phi = stabilityPastTable(x);
        WR(8, " 砼轴心受压构件长细比=", Fw(7, 1, x), " > 50,按砼规条文说明计算");
    }
    return phi;
}

// GB50010-2010 Table 6.2.15, the l0/i column: the same φ at the points
// 28, 35, ... 174, each segment with its drop over its length to six decimals.
REAL GTRPHI(const REAL& RLI) {
    struct Segment { float x0, phi0, slope; };
    static const Segment kSegments[] = {
        {28.0f, 1.00f, 0.002857f}, {35.0f, 0.98f, 0.004286f}, {42.0f, 0.95f, 0.005f},
        {48.0f, 0.92f, 0.007143f}, {55.0f, 0.87f, 0.008571f}, {62.0f, 0.81f, 0.008571f},
        {69.0f, 0.75f, 0.007143f}, {76.0f, 0.70f, 0.007143f}, {83.0f, 0.65f, 0.007143f},
        {90.0f, 0.60f, 0.005714f}, {97.0f, 0.56f, 0.005714f}, {104.0f, 0.52f, 0.005714f},
        {111.0f, 0.48f, 0.005714f}, {118.0f, 0.44f, 0.005714f}, {125.0f, 0.40f, 0.005714f},
        {132.0f, 0.36f, 0.005714f}, {139.0f, 0.32f, 0.004286f}, {146.0f, 0.29f, 0.004286f},
        {153.0f, 0.26f, 0.004286f}, {160.0f, 0.23f, 0.002857f}, {167.0f, 0.21f, 0.002857f},
    };
    if (slendernessRefused("GTRPHI", "l0/i", "l_0/i", RLI)) return std::numeric_limits<float>::quiet_NaN();
    const REAL x = RLI;
    if (x <= 28.0f) return 1.0f;
    if (x > 174.0f) {
        // Past the table the commentary's formula by l0/b, b = sqrt(12) i
        // for the rectangle whose radius of gyration this is.
        WR(8, " 砼轴心受压构件长细比=", Fw(7, 1, x), " >174,按砼规条文说明计算");
        return stabilityPastTable(x / kSqrt12);
    }
    const Segment* s = &kSegments[0];
    for (const Segment& k : kSegments)
        if (x > k.x0) s = &k;
    const REAL phi = s->phi0 - s->slope * (x - s->x0);
    return phi;
}

void GETEI(const REAL& THETA, const REAL& N, const REAL& M1, const REAL& M2, const REAL& B,
           const REAL& H, REAL& EI1, REAL& EI2) {
    // Numbers throughout and a section of some size (a moment that is no
    // number had handed back eccentricities that are none, with no word).
    const ArgumentCheck c("GETEI", {
        {{"角度THETA", R"(角度$\theta$)"}, THETA, rule::finite()},
        {{"轴力N", "轴力$N$"}, N, rule::finite()},
        {{"弯矩M1", "弯矩$M_1$"}, M1, rule::finite()},
        {{"弯矩M2", "弯矩$M_2$"}, M2, rule::finite()},
        {{"截面宽度B", "截面宽度$B$"}, B, rule::length(LengthUnit::Millimetre)},
        {{"截面高度H", "截面高度$H$"}, H, rule::length(LengthUnit::Millimetre)},
    });
    if (refusedInField(c)) {
        EI1 = EI2 = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    REAL e1 = 0.0f, e2 = 0.0f;
    if (std::fabs(N) >= 0.001f) {
        e2 = std::fabs(M2) / std::fabs(N);
        e1 = std::fabs(M1) / std::fabs(N);
    }
    // 1.57 rather than π/2: the windows are the ones the moment tables use.
    const bool nearAxis = std::fabs(THETA + 1.57f) < 0.7f || std::fabs(THETA) < 0.7f ||
                          std::fabs(THETA - 1.57f) < 0.7f;
    if (nearAxis) {
        EI1 = e2 + accidentalEccentricity(B);
        EI2 = e1 + accidentalEccentricity(H);
    } else {
        EI1 = e2 + accidentalEccentricity(H);
        EI2 = e1 + accidentalEccentricity(B);
    }
}

REAL PJLSIDEMIN(const int32_t& NB, const REAL& B, const REAL& XTOT) {
    // A count the arrangements hold, a side and a quantity that are numbers
    // (a count of 0 had handed back no number, with no word).
    const ArgumentCheck c("PJLSIDEMIN", {
        {{"钢筋根数NB", "钢筋根数NB"}, NB,
         rule::wholeWhere([](int32_t nb) { return (nb >= 4 && nb <= 22 && nb % 2 == 0) || nb >= 24; },
                          {"应为4至22的偶数或不小于24", "应为$4$至$22$的偶数或不小于$24$"})},
        {{"截面边长B", "截面边长$B$"}, B, rule::finite()},
        {{"总量XTOT", "总量XTOT"}, XTOT, rule::finite()},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    // Bars counted along the side B in the standard arrangement of NB bars;
    // the width bands 410 and 610 are those of the arrangement search.
    int32_t k = 0;
    switch (NB) {
    case 4: case 6: k = 2; break;
    case 8: case 10: k = 3; break;
    case 12: k = B <= 410.0f ? 3 : 4; break;
    case 14: case 16: k = 4; break;
    case 18: k = B < 610.0f ? 4 : 5; break;
    case 20: case 22: k = 6; break;
    default:
        if (NB >= 24) k = 7;
        break;
    }
    if (k == 0) return std::numeric_limits<float>::quiet_NaN();
    const REAL share = XTOT * (double(k) / double(NB));
    return share;
}

}  // namespace woj
