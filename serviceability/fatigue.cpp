#include "serviceability/fatigue.h"

#include <cmath>
#include <limits>

#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Stress ranges at the ratios 0, 0.1, ..., 0.9.
constexpr float kRange335[10] = {175, 162, 154, 144, 131, 115, 97, 77, 54, 28};
constexpr float kRange400[10] = {175, 162, 156, 149, 137, 123, 106, 85, 60, 31};

constexpr float kTensionCompressionFactor = 0.60f;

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
    // Another grade, or a ratio that is not a number: no point of the table.
    const FatigueRangeInterval r = fatigueRangeInterval(RHOS, ISS);
    if (!r.valid) return std::numeric_limits<float>::quiet_NaN();
    if (r.first) return r.v0;
    return r.v0 - (RHOS - r.r0) * 10.0f * (r.v0 - r.v1);
}

FatigueRangeInterval fatigueRangeInterval(const REAL& RHOS, const int32_t& ISS) {
    FatigueRangeInterval r;
    const float* v = ISS == 335 ? kRange335 : ISS == 400 ? kRange400 : nullptr;
    if (!v || !fatigueRatioInTable(RHOS)) return r;
    if (RHOS <= 0.0f) {
        r.valid = r.first = true;
        r.r0 = r.r1 = 0.0f;
        r.v0 = r.v1 = v[0];
        return r;
    }
    // Each interval of 0.1 holds its upper end.
    for (int32_t k = 0; k < 9; ++k) {
        const REAL lo = 0.1f * k, hi = 0.1f * (k + 1);
        if (RHOS > lo && RHOS <= hi) {
            r.valid = true;
            r.r0 = lo;
            r.r1 = hi;
            r.v0 = v[k];
            r.v1 = v[k + 1];
            return r;
        }
    }
    return r;
}

bool fatigueRatioInTable(const REAL& RHOS) { return !(RHOS > 0.9f); }

bool tensionCompressionFatigue(const REAL& RHOC) { return RHOC < 0.0f; }

// GB50010-2010 4.1.6: concrete under tension-compression fatigue stress
// takes gamma_rho = 0.60, whatever the size of the ratio; tables 4.1.6-1 and
// 4.1.6-2 hold for stresses of one sign only.
REAL GTGAMPT(const REAL& RHOC) {
    if (tensionCompressionFatigue(RHOC)) return kTensionCompressionFactor;
    return stepFactor(RHOC, kTensionBound, kTensionFactor);
}

REAL GTGAMP(const REAL& RHOC) {
    if (tensionCompressionFatigue(RHOC)) return kTensionCompressionFactor;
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

namespace {

// Larger root of A x^2 + B x + C = 0 and the root of the discriminant; no
// real root leaves x not a number.
REAL largerRoot(double A, double B, double C, double& rootD) {
    const double D = B * B - 4.0 * A * C;
    rootD = std::sqrt(D);
    return D > 0.0 ? REAL((rootD - B) / (2.0 * A)) : REAL(std::numeric_limits<float>::quiet_NaN());
}

}  // namespace

Flange fatigueFlange(double b, Flange given) {
    if (given.width > b) return given.thickness > kLeastFatigueFlange ? given : Flange{};
    return takenFlange(given);   // no wider than the web: the web itself, or half given
}

bool fatigueFlangeLeftOut(double b, Flange given) {
    return given.width > b && given.thickness > 0.0 && !(given.thickness > kLeastFatigueFlange);
}

FatigueSection fatigueSection(const REAL& b, const REAL& h0, const REAL& as2, const REAL& bfa, const REAL& hfa,
                              double aE, double As, double Asp) {
    using Kind = FatigueSection::Kind;
    FatigueSection s;
    s.doubly = Asp >= 0.01;
    // 6.7.6-1 on a rectangle of the given width: 0.5 w x0^2 + alpha_E A's
    // (x0 - a's) - alpha_E As (h0 - x0) = 0, the A's term only when counted.
    const double a = aE, as = As, asp = Asp, d = h0, a2 = as2, w = b, wf = bfa, tf = hfa;
    const auto rectangle = [&](double width) {
        s.A = 0.5 * width;
        if (s.doubly) {
            s.B = a * (as + asp);
            s.C = -a * (asp * a2 + as * d);
        } else {
            s.B = a * as;
            s.C = -a * as * d;
        }
        s.x0 = largerRoot(s.A, s.B, s.C, s.rootD);
    };
    const auto barTerms = [&](double x, bool compressionBars) {
        const double top = compressionBars ? a * asp * (x - a2) * (x - a2) : 0.0;
        return top + a * as * (d - x) * (d - x);
    };
    // A flange of 10 mm or less is not counted: the web alone.
    if (!(fatigueFlange(b, {bfa, hfa}).width > b)) {
        s.kind = s.doubly ? Kind::Double : Kind::Single;
        rectangle(w);
        const double x = s.x0;
        s.I0 = w * x * x * x / 3.0 + barTerms(x, s.doubly);   // 6.7.6-2
        return s;
    }
    // The flange counts, and A's with it whatever its size (6.7.6-3).
    s.kind = Kind::Flanged;
    s.c1 = -0.5 * (wf - w) * tf * tf;
    s.c2 = -a * (asp * a2 + as * d);
    s.A = 0.5 * w;
    s.B = a * (as + asp) + (wf - w) * tf;
    s.C = s.c1 + s.c2;
    s.x0 = largerRoot(s.A, s.B, s.C, s.rootD);
    if (!(s.x0 < hfa)) {
        const double x = s.x0;
        // 6.7.6-4
        s.I0 = wf * x * x * x / 3.0 - (wf - w) * (x - tf) * (x - tf) * (x - tf) / 3.0 + barTerms(x, true);
        return s;
    }
    // The zone lies in the flange: 6.7.6-3 no longer holds (its flange term
    // counts concrete below the neutral axis), the section is the rectangle
    // b'f wide with its compression bars.
    s.kind = Kind::InFlange;
    s.flangedA = s.A;
    s.flangedB = s.B;
    s.flangedC = s.C;
    s.flangedRootD = s.rootD;
    s.flangedX0 = s.x0;
    rectangle(wf);
    const double x = s.x0;
    s.I0 = wf * x * x * x / 3.0 + barTerms(x, s.doubly);
    return s;
}

}  // namespace woj
