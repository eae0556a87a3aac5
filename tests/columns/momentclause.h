// GB50010-2010 6.2.3 and 6.2.4 worked by the tests themselves, in double
// precision and apart from the routines, to hold the second-order checks
// against: the end moments in the clause's order, whether the member's own
// deflection counts, and Cm, zeta_c, eta_ns and the design moment.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>

namespace woj::test {

struct ClauseSecondOrder {
    double m1 = 0.0, m2 = 0.0;   // M2 the larger in size (kN.m)
    double ratio = 0.0;          // M1/M2, 1 with both zero
    bool considered = false;     // 6.2.3: the deflection counts
    double cm = 0.7, etans = 1.0, cmeta = 1.0;
    double moment() const { return cmeta * std::fabs(m2); }   // 6.2.4-1, kN.m
};

// a: bar cover (h0 = h - a), A: area (mm2), h: depth in the bending plane,
// fc, lc and i (mm), N kN (compression), the two end moments in either order.
inline ClauseSecondOrder clauseSecondOrder(double a, double A, double h, double fc, double lc, double i, double N,
                                           double first, double second) {
    ClauseSecondOrder c;
    c.m1 = first;
    c.m2 = second;
    // 6.2.3: M2 the end moment of the larger absolute value.
    if (std::fabs(c.m1) > std::fabs(c.m2)) std::swap(c.m1, c.m2);
    c.ratio = c.m1 == 0.0 && c.m2 == 0.0 ? 1.0 : c.m1 / c.m2;
    const double n = 1000.0 * N / (fc * A);
    c.considered = !(c.ratio <= 0.9 && n <= 0.9 && lc / i <= 34.0 - 12.0 * c.ratio);
    if (!c.considered) return c;
    // 6.2.4-2, -4, -3.
    c.cm = std::max(0.7, 0.7 + 0.3 * c.ratio);
    const double zc = std::min(1.0, 0.5 * fc * A / (1000.0 * N));
    const double e0 = 1000.0 * std::fabs(c.m2) / N;
    const double ea = std::max(h / 30.0, 20.0);
    c.etans = 1.0 + (h - a) * (lc / h) * (lc / h) * zc / (1300.0 * (e0 + ea));
    c.cmeta = std::max(1.0, c.cm * c.etans);
    return c;
}

}  // namespace woj::test
