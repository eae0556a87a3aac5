// The capacity of a rectangular member in eccentric tension with given bars
// (GB50010-2010 6.2.23), worked in double precision another way than the
// calculations: the large case's compression depth by bisection on the
// equilibrium of forces and moments, not by its closed form. Non-seismic.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace woj::test {

struct TensionMember {
    double b = 400, h = 600, a = 40, fc = 14.3, alpha1 = 1.0, fy = 360, fyc = 360, xib = 0.518;
};

// N_u in kN of the member with As (the face M > 0 puts nearer N) and A's,
// N at the eccentricity e0 (mm, with the sign of M).
inline double tensionCapacity(const TensionMember& m, double As, double Asp, double e0) {
    const double h0 = m.h - m.a, arm = h0 - m.a, half = m.h / 2 - m.a;
    if (std::fabs(e0) <= half) {
        // Moments about each layer (6.2.23-1, -2); both faces in tension.
        // N on a layer's line (a zero arm) takes nothing from that layer's
        // condition.
        const double e = half - e0, ep = half + e0;
        const double inf = std::numeric_limits<double>::infinity();
        return std::min(e > 0 ? m.fy * Asp * arm / e : inf, ep > 0 ? m.fy * As * arm / ep : inf) / 1000.0;
    }
    // N beyond a face: that face's bars are the near ones.
    const double near = e0 > 0 ? As : Asp, far = e0 > 0 ? Asp : As;
    const double e = std::fabs(e0) - half, ep = std::fabs(e0) + half;
    const double c = m.alpha1 * m.fc * m.b;
    // N e about the near bars less what the concrete and the far bars resist
    // there, with N from the forces (6.2.23-3, -4): falls as x grows.
    const auto excess = [&](double x) {
        return (m.fy * near - m.fyc * far - c * x) * e - c * x * (h0 - x / 2) - m.fyc * far * arm;
    };
    double x = -1.0;
    if (excess(0.0) > 0.0) {
        double lo = 0.0, hi = h0;
        if (excess(hi) > 0.0) {
            x = h0;
        } else {
            for (int i = 0; i < 200; ++i) (excess(0.5 * (lo + hi)) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
            x = 0.5 * (lo + hi);
        }
    }
    if (x < 2 * m.a) return m.fy * near * arm / ep / 1000.0;   // moments about the far bars
    if (x <= m.xib * h0) return (m.fy * near - m.fyc * far - c * x) / 1000.0;
    const double xb = m.xib * h0;
    return std::min(m.fy * near - m.fyc * far - c * xb, (c * xb * (h0 - xb / 2) + m.fyc * far * arm) / e) / 1000.0;
}

}  // namespace woj::test
