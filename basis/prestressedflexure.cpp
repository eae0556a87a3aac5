#include "basis/prestressedflexure.h"

namespace woj {

REAL momentAboutCompressionBars(REAL fpy, REAL Ap, REAL ap, REAL fy, REAL As, REAL as, REAL h, REAL asp) {
    return fpy * Ap * (h - ap - asp) + fy * As * (h - as - asp);
}

REAL steelStressPastBalance(REAL f, REAL sigmaP0, REAL x, REAL beta1h0i, REAL xb) {
    return sigmaP0 + (f - sigmaP0) * (beta1h0i - x) / (beta1h0i - xb);
}

OverReinforcedZone overReinforcedZone(const ZoneInputs& in) {
    OverReinforcedZone z;
    const REAL bp = in.beta1 * in.h0p, bs = in.beta1 * in.h0s;
    z.kp = bp - in.xbp;
    z.ks = bs - in.xbs;
    z.Dp = in.Ap * (in.fpy - in.sp0);
    z.Ds = in.As * in.fy;
    const bool tendons = in.Ap > 0.0f, bars = in.As > 0.0f;
    // A layer whose beta_1 h0i lies at or above its balanced depth cannot
    // reach its strength there: the section is outside this reckoning.
    if ((tendons && !(z.kp > 0.0f)) || (bars && !(z.ks > 0.0f))) return z;
    const double dp = tendons ? z.Dp / z.kp : 0.0, ds = bars ? z.Ds / z.ks : 0.0;
    // The steel's force at a depth, each layer held at its strength above
    // its own balanced depth; it never rises with x, the concrete's does:
    // one crossing. A flange decides first whether it lies within h'_f.
    const auto steelAt = [&](double x) {
        return in.Ap * in.sp0 + (tendons ? (x <= in.xbp ? double(z.Dp) : dp * (bp - x)) : 0.0) +
               (bars ? (x <= in.xbs ? double(z.Ds) : ds * (bs - x)) : 0.0);
    };
    z.inFlange = in.bf > in.b && in.a1fc * in.bf * in.hf + in.Csp >= steelAt(in.hf);
    z.width = in.bf > in.b && z.inFlange ? in.bf : in.b;
    z.Cf = in.bf > in.b && !z.inFlange ? in.a1fc * (in.bf - in.b) * in.hf : 0.0;
    // Solved with every layer on its falling line first: a layer found
    // above its balanced depth there is above it at the smaller depth its
    // strength gives too, and is held at it for the next solution.
    for (int pass = 0; pass < 3; ++pass) {
        z.num = in.Ap * in.sp0 + (z.pYield ? double(z.Dp) : dp * bp) + (z.sYield ? double(z.Ds) : ds * bs) - z.Cf -
                in.Csp;
        z.den = in.a1fc * z.width + (z.pYield ? 0.0 : dp) + (z.sYield ? 0.0 : ds);
        z.x = z.num / z.den;
        const bool pYield = z.pYield || (tendons && z.x <= in.xbp);
        const bool sYield = z.sYield || (bars && z.x <= in.xbs);
        if (pYield == z.pYield && sYield == z.sYield) break;
        z.pYield = pYield;
        z.sYield = sYield;
    }
    z.sp = z.pYield ? in.fpy : steelStressPastBalance(in.fpy, in.sp0, z.x, bp, in.xbp);
    z.ss = z.sYield ? in.fy : steelStressPastBalance(in.fy, 0.0f, z.x, bs, in.xbs);
    // Every layer still stretched beyond sigma_p0: the stresses keep within
    // 6.2.8-5 and -6, and x within the section.
    z.found = z.x > 0.0f && !(tendons && z.x > bp) && !(bars && z.x > bs);
    return z;
}

}  // namespace woj
