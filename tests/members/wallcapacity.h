// A wall's end bars checked by equilibrium as they are placed, worked here
// from the clauses alone (nothing of the routines' own): GB50010-2010 6.2.18
// for the compression zone (the compressed end b'_f wide over h'_f, the web
// b past it, the zone at most h), 6.2.8-3 for the far bars' stress, the near
// bars at f'_y, and the web bars either as 6.2.19 places them (spread over
// h_sw from the far bars, yielding in compression above the neutral axis
// x / beta_1 and in tension below it), as JGJ 3-2010 7.2.8 takes them
// (spread over h_w0 from the compressed face, yielding in tension past 1.5x,
// nothing within it), or left out. Below x = 2a' the moments are taken
// about the near bars (6.2.14) with the web bars at x = 2a'.
#pragma once
#include <algorithm>
#include <cmath>

namespace woj::test {

struct WallSectionModel {
    enum Web { Spread, TensionPast15x, NoWeb };
    double b, h, a, ap;     // web, depth, the far and the near bars' centres
    double bfa, hfa;        // the compressed end's width over h'_f (h'_f 0: none)
    double alpha1, fc, beta1, xib, fy, fyw, asw, hsw;
    Web web;
    double h0() const { return h - a; }

    // The concrete's force and its moment about the far bars, zone x.
    double concrete(double x) const {
        const double f = std::min(x, hfa);
        return alpha1 * fc * (b * x + (bfa - b) * f);
    }
    double concreteMoment(double x) const {
        const double f = std::min(x, hfa);
        return alpha1 * fc * (b * x * (h0() - 0.5 * x) + (bfa - b) * f * (h0() - 0.5 * f));
    }
    // The web bars' force (compression positive) and their moment about the
    // line at depth ABOUT (positive where a compression above it acts), zone
    // depth x.
    void webBars(double x, double about, double& n, double& m) const {
        n = m = 0.0;
        if (asw <= 0.0) return;
        if (web == Spread) {
            const double top = h0() - hsw, q = fyw * asw / hsw;
            const double yn = std::clamp(x / beta1, top, h0());
            // compression over [top, yn], tension over [yn, h0]
            const auto moment = [&](double y0, double y1) {  // integral of (about - y) dy
                return about * (y1 - y0) - 0.5 * (y1 * y1 - y0 * y0);
            };
            n = q * ((yn - top) - (h0() - yn));
            m = q * (moment(top, yn) - moment(yn, h0()));
        } else if (web == TensionPast15x) {
            const double from = std::min(1.5 * x, h0()), q = fyw * asw / h0();
            n = -q * (h0() - from);
            m = -q * (about * (h0() - from) - 0.5 * (h0() * h0() - from * from));
        }
    }
    double sigma(double xi) const { return std::clamp(fy * (xi - beta1) / (xib - beta1), -fy, fy); }
    // The force the section carries at xi (the zone xi h0, at most h).
    double force(double xi, double as) const {
        double n, m;
        const double x = std::min(xi * h0(), h);
        webBars(x, h0(), n, m);
        return concrete(x) + fy * as - sigma(xi) * as + n;
    }

    // What the bars AS carry of GN at E from the far bars (E1 from the near
    // bars, for x < 2a'): the ratio of the moment resisted to the moment
    // asked about the same bars (at least 1 carries it), the zone found
    // (x, and whether it fell below 2a'). Force in N, lengths in mm.
    struct Carried {
        double ratio, x;
        bool belowTwoA, axialShort;
    };
    Carried carries(double as, double gn, double e, double e1) const {
        Carried c{0.0, 0.0, false, false};
        double lo = 0.0, hi = std::max({h / h0(), 2.0 * beta1 - xib, beta1}) + 0.5;
        if (force(hi, as) < gn) {
            c.axialShort = true;
            return c;
        }
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            (force(mid, as) < gn ? lo : hi) = mid;
        }
        const double xi = hi, x = std::min(xi * h0(), h);
        c.x = x;
        double n, m;
        if (x < 2.0 * ap) {
            c.belowTwoA = true;
            webBars(2.0 * ap, ap, n, m);
            // about the near bars a web bar in tension below them resists
            // as the far bars do, one in compression below them opposes
            const double resisted = fy * as * (h0() - ap) + m;
            const double asked = gn * e1;
            c.ratio = asked <= 0.0 ? 1.0e9 : resisted / asked;
            return c;
        }
        webBars(x, h0(), n, m);
        const double resisted = concreteMoment(x) + fy * as * (h0() - ap) + m;
        c.ratio = resisted / (gn * e);
        return c;
    }
    // Whether AS carries GN at E (E1) to within TOLERANCE of the moment.
    bool holds(double as, double gn, double e, double e1, double tolerance) const {
        const Carried c = carries(as, gn, e, e1);
        if (c.axialShort) return false;
        return c.ratio >= 1.0 - tolerance;
    }
    // The least bars that carry GN at E (E1), by halving; NaN where even
    // 1e7 mm2 do not.
    double need(double gn, double e, double e1) const {
        if (holds(0.0, gn, e, e1, 0.0)) return 0.0;
        double lo = 0.0, hi = 1.0e7;
        if (!holds(hi, gn, e, e1, 0.0)) return std::nan("");
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            (holds(mid, gn, e, e1, 0.0) ? hi : lo) = mid;
        }
        return hi;
    }
};

}  // namespace woj::test
