// GB50010-2010 6.2.17 worked by the tests themselves, as a checking engineer
// would, to hold the eccentric-compression check and design against: the
// capacity of a rectangular section with known bars at an eccentricity.
#pragma once
#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "columns/ecccheck.h"

namespace woj::test {

// The capacity of GB50010-2010 6.2.17 as the balance of
// moments about the force, g(x) = N(x) e - M(x), scanned in steps of 0.25 mm
// over the zone depth and refined by halving, with
//   N(x) = alpha_1 fc b min(x, h) + fy A's - sigma_s As,
//   M(x) = alpha_1 fc b min(x, h) (h0 - min(x, h)/2) + fy A's (h0 - a')  (about the far bars),
//   sigma_s = fy up to xi_b h0, else fy (xi - beta_1)/(xi_b - beta_1) within -fy..fy (6.2.8);
// a balance already reached at x = 2a' leaves the near bars below yield:
// 6.2.14, N = fy As (h - a - a')/e'; no balance up to the depth where nothing
// changes any more: the smaller of N and M/e there. Above fc b h in small
// eccentricity, 6.2.17-5: N e' <= fc b h (h0 - h/2) + fy As (h0 - a) with
// e' = h/2 - a' - (e0 - ea), no force above fc b h passing where it fails;
// e0 there is the end section's M2/N (e0End, where given below ei - ea), not
// the second-order amplified one.
inline double clauseCapacity(const EccSection& s, double ei, double ea, double e0End = -1.0) {
    const double a = s.IA, b = s.IB, h = s.IH, h0 = h - a;
    const double fc = s.fc, fy = s.fy, a1 = s.alpha1, b1 = s.beta1, xib = s.xib;
    const double As = s.As, Asp = s.Asp;
    const double e = ei + h / 2 - a;
    auto sigma = [&](double x) {
        if (x <= xib * h0) return fy;
        return std::clamp(fy * (x / h0 - b1) / (xib - b1), -fy, fy);
    };
    auto force = [&](double x) { return a1 * fc * b * std::min(x, h) + fy * Asp - sigma(x) * As; };
    auto moment = [&](double x) {
        const double xc = std::min(x, h);
        return a1 * fc * b * xc * (h0 - xc / 2) + fy * Asp * (h0 - a);
    };
    auto g = [&](double x) { return force(x) * e - moment(x); };
    if (g(2 * a) >= 0) return fy * As * (h0 - a) / (ei - h / 2 + a);
    const double top = std::max(h, (2 * b1 - xib) * h0) + 1.0;
    double lo = 2 * a, hi = -1;
    for (double x = 2 * a + 0.25; x <= top; x += 0.25) {
        if (g(x) >= 0) {
            hi = x;
            break;
        }
        lo = x;
    }
    double n, x;
    if (hi < 0) {
        x = top;
        n = std::min(force(top), moment(top) / e);
    } else {
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (g(mid) >= 0 ? hi : lo) = mid;
        }
        x = hi;
        n = force(x);
    }
    const double fcbh = fc * b * h;
    if (x > xib * h0 && n > fcbh) {
        const double e0 = e0End >= 0 && e0End < ei - ea ? e0End : ei - ea;
        const double eRev = h / 2 - a - (e0 - ea);
        if (eRev > 0) n = std::min(n, std::max(fcbh, (fcbh * (h0 - h / 2) + fy * As * (h0 - a)) / eRev));
    }
    return n;
}

// A b x h section with a = a' and bars As (far), A's (near) in mm2, its
// strengths from the grade of concrete and the steel code.
inline EccSection clauseSection(int32_t a, int32_t b, int32_t h, int32_t grade, int32_t steel, double As,
                                double Asp) {
    EccSection s;
    s.IA = a;
    s.IB = b;
    s.IH = h;
    const REAL fcu = static_cast<float>(grade);
    s.fc = concreteFc(fcu);
    s.fy = GETFY(steel);
    s.alpha1 = stressBlockAlpha1(fcu);
    s.beta1 = stressBlockBeta1(fcu);
    s.xib = CKMAX(fcu, steel);
    s.As = static_cast<float>(As);
    s.Asp = static_cast<float>(Asp);
    return s;
}

// The member's capacity by GB50010-2010 6.2.3 and 6.2.4 about a given e0 =
// M2/N (mm) with the end-moment ratio r12 = M1/M2 and length lc (mm): a force
// N is carried where N <= clauseCapacity at e_i(N), the curvature counted at
// N where M1/M2 > 0.9, N/(fc A) > 0.9 or lc/i > 34 - 12 M1/M2 (i = h/sqrt(12)),
// then e_i = max(1, Cm eta_ns) e0 + e_a with Cm = max(0.7, 0.7 + 0.3 M1/M2),
// zeta_c = min(1, 0.5 fc A/N) and eta_ns = 1 + (lc/h)^2 zeta_c h0/(1300 (e0 +
// e_a)). The capacity is the force at which the member first fails: scanned
// up in steps of fc A/400 and refined by halving.
inline double clauseMemberCapacity(const EccSection& s, double e0, double lc, double r12) {
    const double b = s.IB, h = s.IH, a = s.IA, h0 = h - a, fcA = double(s.fc) * b * h;
    const double ea = std::max(20.0, h / 30), i = h / std::sqrt(12.0);
    auto holds = [&](double n) {
        const bool counts = r12 > 0.9 || n / fcA > 0.9 || lc / i > 34 - 12 * r12;
        double ei = e0 + ea;
        if (counts) {
            const double cm = std::max(0.7, 0.7 + 0.3 * r12);
            const double zeta = std::min(1.0, 0.5 * fcA / n);
            const double eta = 1 + (lc / h) * (lc / h) * zeta * h0 / (1300 * (e0 + ea));
            ei = std::max(1.0, cm * eta) * e0 + ea;
        }
        return n <= clauseCapacity(s, ei, ea, e0);
    };
    const double step = fcA / 400;
    double lo = 0;
    while (holds(lo + step)) lo += step;
    double hi = lo + step;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2;
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace woj::test
