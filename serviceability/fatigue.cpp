#include "serviceability/fatigue.h"

#include <limits>

#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Stress ranges at the ratios 0, 0.1, ..., 0.9.
constexpr float kRange335[10] = {175, 162, 154, 144, 131, 115, 97, 77, 54, 28};
constexpr float kRange400[10] = {175, 162, 156, 149, 137, 123, 106, 85, 60, 31};

// Tension factors from the ratio 0.1 up, by steps of 0.1 (lower bounds
// inclusive); below 0.1 the first.
constexpr float kTensionBound[8] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
constexpr float kTensionFactor[9] = {0.63f, 0.66f, 0.69f, 0.72f, 0.74f, 0.76f, 0.80f, 0.90f, 1.0f};

constexpr float kCompressionBound[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float kCompressionFactor[6] = {0.68f, 0.74f, 0.80f, 0.86f, 0.93f, 1.0f};

// The factor of the last bound not above rho (the first factor below all).
template <std::size_t N>
REAL stepFactor(const REAL& rho, const float (&bound)[N], const float (&factor)[N + 1]) {
    std::size_t k = 0;
    while (k < N && rho >= bound[k]) ++k;
    return factor[k];
}

}  // namespace

REAL GTDETY(const REAL& RHOS, const int32_t& ISS) {
    const float* v = ISS == 335 ? kRange335 : ISS == 400 ? kRange400 : nullptr;
    if (!fatigueRatioInTable(RHOS)) {
        WR(8, " ρ>0.9,超出规范可用范围");
        // The table ends at 0.9; its end value stands for the narrower ranges
        // beyond, which always lie below it.
        return v ? REAL(v[9]) : REAL(std::numeric_limits<float>::quiet_NaN());
    }
    if (!v) return std::numeric_limits<float>::quiet_NaN();
    if (RHOS <= 0.0f) return v[0];
    for (int32_t k = 0; k < 9; ++k) {
        const REAL lo = 0.1f * k, hi = 0.1f * (k + 1);
        if (RHOS > lo && RHOS <= hi) return v[k] - (RHOS - lo) * 10.0f * (v[k] - v[k + 1]);
    }
    return std::numeric_limits<float>::quiet_NaN();   // a ratio that is not a number
}

bool fatigueRatioInTable(const REAL& RHOS) { return !(RHOS > 0.9f); }

REAL GTGAMPT(const REAL& RHOC) { return stepFactor(RHOC, kTensionBound, kTensionFactor); }

REAL GTGAMP(const REAL& RHOC) {
    if (RHOC < 0.0f) {
        const REAL size = -RHOC;
        return GTGAMPT(size);
    }
    return stepFactor(RHOC, kCompressionBound, kCompressionFactor);
}

REAL GETECF(const REAL& FCU) {
    REAL e;
    if (FCU < 24.0f) {
        WStatusText(3, " ERROR in GETECF");
        e = 1.2f;
    } else if (FCU < 30.0f) {
        e = 1.2f;
    } else if (FCU < 40.0f) {
        e = 1.3f + (FCU - 30.0f) * 0.1f / 5.0f;
    } else if (FCU <= 80.0f) {
        e = 1.5f + (FCU - 40.0f) * 0.4f / 40.0f;
    } else {
        WStatusText(3, " ERROR in GETECF");
        e = 1.9f;
    }
    return e * 10000.0f;
}

}  // namespace woj
