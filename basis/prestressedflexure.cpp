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
    z.kp = bp - in.xb;
    z.ks = bs - in.xb;
    z.Dp = in.Ap * (in.fpy - in.sp0);
    z.Ds = in.As * in.fy;
    const bool tendons = in.Ap > 0.0f, bars = in.As > 0.0f;
    // A layer whose beta_1 h0i lies at or above the balanced depth cannot
    // reach its strength there: the section is outside this reckoning.
    if ((tendons && !(z.kp > 0.0f)) || (bars && !(z.ks > 0.0f))) return z;
    const double dp = tendons ? z.Dp / z.kp : 0.0, ds = bars ? z.Ds / z.ks : 0.0;
    // The steel's force falls linearly with x, the concrete's rises: one
    // crossing. A flange decides first whether it lies within h'_f.
    const double steelAt = in.Ap * in.sp0 + dp * (bp - in.hf) + ds * (bs - in.hf);
    z.inFlange = in.bf > in.b && in.a1fc * in.bf * in.hf + in.Csp >= steelAt;
    z.width = in.bf > in.b && z.inFlange ? in.bf : in.b;
    z.Cf = in.bf > in.b && !z.inFlange ? in.a1fc * (in.bf - in.b) * in.hf : 0.0;
    z.num = in.Ap * in.sp0 + dp * bp + ds * bs - z.Cf - in.Csp;
    z.den = in.a1fc * z.width + dp + ds;
    z.x = z.num / z.den;
    z.sp = steelStressPastBalance(in.fpy, in.sp0, z.x, bp, in.xb);
    z.ss = steelStressPastBalance(in.fy, 0.0f, z.x, bs, in.xb);
    // Every layer still stretched beyond sigma_p0: the stresses keep within
    // 6.2.8-5 and -6, and x within the section.
    z.found = z.x > 0.0f && !(tendons && z.x > bp) && !(bars && z.x > bs);
    return z;
}

}  // namespace woj
