// Flexural capacity of a prestressed section outside the plain case of
// GB50010-2010 6.2.10: a compression zone shallower than 2a'_s, and one
// deeper than xi_b h0, where the tension steel does not yield.
#pragma once

#include "runtime/real.h"

namespace woj {

// GB50010-2010 6.2.14 (no A'_p): with x < 2a'_s the moment is taken about the
// compression bars, f_py A_p (h - a_p - a'_s) + f_y A_s (h - a_s - a'_s), N.mm.
REAL momentAboutCompressionBars(REAL fpy, REAL Ap, REAL ap, REAL fy, REAL As, REAL as, REAL h, REAL asp);

// GB50010-2010 6.2.8-4 (6.2.8-3 with sigma_p0 = 0 for ordinary bars): the
// stress of a layer of tension steel at depth h0i, linear in x from its
// design strength f where x reaches the layer's balanced depth xb = xi_b h0i
// down to sigma_p0 at x = beta_1 h0i: sigma_p0 + (f - sigma_p0)(beta_1 h0i -
// x)/(beta_1 h0i - xb).
REAL steelStressPastBalance(REAL f, REAL sigmaP0, REAL x, REAL beta1h0i, REAL xb);

// An over-reinforced section (x > xi_b h0 with all the tension steel at its
// design strength): the zone depth at which the concrete and A'_s at f'_y
// balance A_p and A_s at their stresses of 6.2.8, each layer at its own
// depth and with its own xi_b of 6.2.7 (the tendons' 6.2.7-2, the bars'
// 6.2.7-1): a layer reaches its strength where x is at most its own xb_i =
// xi_bi h0i and holds it there (6.2.8-5, -6), and falls linearly to sigma_p0
// (zero for the bars) at x = beta_1 h0i. Taking the tendons' xi_b for the
// bars put them below f_y where 6.2.7-1 has them yield (a 250 x 500 beam at
// x/h0 0.40 gave sigma_s 348.7 for 360). It holds while the neutral axis
// x/beta_1 stays above every layer (x <= beta_1 h0i); past that the
// "tension" steel is squeezed, the section is no longer a flexural member
// this reckons with, and `found` is false.
struct ZoneInputs {
    REAL a1fc;                        // alpha_1 f_c
    REAL b, bf, hf;                   // web width; compression flange b'_f x h'_f (b'_f <= b: none)
    REAL Csp;                         // f'_y A'_s
    REAL Ap, fpy, sp0, h0p;           // tendons: f_py, sigma_p0, depth h - a_p
    REAL As, fy, h0s;                 // bars: f_y, depth h - a_s
    REAL beta1;
    REAL xbp, xbs;                    // xi_bp h0p, xi_bs h0s: the depths each layer yields up to
};
struct OverReinforcedZone {
    bool found = false;      // a depth at which every layer is still stretched (x <= beta_1 h0i)
    bool inFlange = false;   // the zone stays within h'_f (a rectangle b'_f wide)
    REAL kp, ks;             // beta_1 h0i - xb_i of the tendons and of the bars (mm)
    REAL Dp, Ds;             // A_p (f_py - sigma_p0) and A_s f_y (N)
    REAL Cf;                 // alpha_1 f_c (b'_f - b) h'_f of the flange outside the web (0 in it)
    REAL width;              // the width x acts on: b, or b'_f in the flange
    double num, den;         // x = num / den, each as worked (a REAL put 4881684.48 on a half)
    REAL x, sp, ss;          // the depth and the two stresses
    bool pYield = false, sYield = false;   // a layer at its strength (x <= xb_i)
};
OverReinforcedZone overReinforcedZone(const ZoneInputs& in);

}  // namespace woj
