#include "basis/eccentricdesign.h"

#include <cmath>

namespace woj {
namespace {

// GB50010-2010 6.2.17-5: the far bars against failure on the far side when N
// exceeds fc b h (e2 is the force's distance to the far bars in that case).
REAL reverseFailureAs(const REAL& NN, const REAL& e2, const REAL& fc, const REAL& b, const REAL& h,
                      const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e2 - fc * b * h * (h0 - 0.5f * h)) / (fy * (h0 - a));
}

// GB50010-2010 6.2.17-2 about the far bars: A's for a compression zone x.
REAL nearBarsByMoment(const REAL& NN, const REAL& e, const REAL& alpha1, const REAL& fc, const REAL& b,
                      const REAL& x, const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e - alpha1 * fc * b * x * (h0 - 0.5f * x)) / (fy * (h0 - a));
}

// The same with the zone as xi h0: alpha_1 fc b h0^2 xi (1 - 0.5 xi).
REAL nearBarsByXi(const REAL& NN, const REAL& e, const REAL& alpha1, const REAL& fc, const REAL& b,
                  const REAL& xi, const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e - alpha1 * fc * b * h0 * h0 * xi * (1.0f - 0.5f * xi)) / (fy * (h0 - a));
}

// GB50010-2010 6.2.8-3: stress of the far bars, linear in xi.
REAL farBarStress(const REAL& fy, const REAL& xi, const REAL& beta1, const REAL& xib) {
    return fy * (xi - beta1) / (xib - beta1);
}

}  // namespace

BalancedBars balancedBars(const EccentricSection& s, const REAL& xib) {
    BalancedBars r;
    r.x = xib * s.h0;
    r.concrete = s.alpha1 * s.fc * s.b * s.h0 * xib;
    r.Asp = (s.NN * s.e - s.alpha1 * s.fc * s.b * s.h0 * s.h0 * xib * (1.0f - 0.5f * xib)) / (s.fy * (s.h0 - s.a));
    r.As = (r.concrete + s.fy * r.Asp - s.NN) / s.fy;
    return r;
}

REAL zoneDiscriminant(const EccentricSection& s, const REAL& Asp) {
    return s.h0 * s.h0 - 2.0f * (s.NN * s.e - s.fy * Asp * (s.h0 - s.a)) / (s.alpha1 * s.fc * s.b);
}

REAL farBarsFor(const EccentricSection& s, const REAL& x, const REAL& Asp) {
    return (s.alpha1 * s.fc * s.b * x + s.fy * Asp - s.NN) / s.fy;
}

REAL farBarsAboutNear(const EccentricSection& s, const REAL& ep) { return s.NN * ep / (s.fy * (s.h0 - s.a)); }

SmallEccentricity smallEccentricityDesign(int32_t IA, int32_t IB, int32_t IH, const REAL& ALPHA1,
                                          const REAL& BETA1, const REAL& XIB, const REAL& XICY, const REAL& FC,
                                          const REAL& FY, const REAL& E, const REAL& E0, const REAL& EA,
                                          const REAL& EI, const REAL& ASMIN, const REAL& ZL) {
    SmallEccentricity r{};
    if (ZL < 0.0f) {
        // Tension has no compression zone to solve: the square root of the
        // zone's equation is no number, and with it sigma_s and A's.
        r.tension = true;
        r.As = 0.0f;
        r.Asp = 0.0f;
        return r;
    }
    const REAL a = static_cast<double>(IA);
    const REAL b = static_cast<double>(IB);
    const REAL h = static_cast<double>(IH);
    const REAL h0 = static_cast<double>(IH - IA);
    r.a = a;
    r.b = b;
    r.h = h;
    r.h0 = h0;
    r.ep = 0.5f * h - a - EI;
    r.As = ASMIN;
    r.NN = 1000.0f * ZL;
    const REAL NN = r.NN;
    r.fcbh = FC * b * h;
    if (NN >= r.fcbh) {
        r.reverse = true;
        // With N on the far side of the centre by e0 - ea.
        r.e2 = 0.5f * h - a - E0 + EA;
        r.asReverseRaw = reverseFailureAs(NN, r.e2, FC, b, h, h0, a, FY);
        const REAL asRev = r.asReverseRaw < ASMIN ? ASMIN : r.asReverseRaw;
        // The whole section in compression, x = h.
        r.aspFullRaw = nearBarsByMoment(NN, E, ALPHA1, FC, b, h, h0, a, FY);
        r.Asp = r.aspFullRaw < ASMIN ? ASMIN : r.aspFullRaw;
        if (asRev > ASMIN) {
            r.As = asRev;
            r.reverseGoverns = true;
            return r;
        }
    }

    // Moments about the near bars with the far bars' stress linear in xi:
    // A x^2 + B x + C = 0.
    r.K = (h0 - a) * r.As * FY / (BETA1 - XIB);
    r.qa = 0.5f * ALPHA1 * FC * b;
    r.qb = r.K / h0 - a * ALPHA1 * FC * b;
    r.qc = NN * (E - h0 + a) - BETA1 * r.K;
    r.bn = r.qb / r.qa;
    r.cn = r.qc / r.qa;
    r.xSolved = (std::sqrt(r.bn * r.bn - 4.0f * r.cn) - r.bn) / 2.0f;
    REAL x = r.xSolved;
    r.xi = x / h0;
    const REAL xi = r.xi;
    r.sigmas = farBarStress(FY, xi, BETA1, XIB);
    const REAL sigmas = r.sigmas;

    if (sigmas >= 0.0f) {
        // Far bars in tension or unstressed.
        r.way = SmallEccentricityWay::FarInTension;
        r.xh = xi * h0;
        r.aspRaw = nearBarsByXi(NN, E, ALPHA1, FC, b, xi, h0, a, FY);
        r.Asp = r.aspRaw < ASMIN ? ASMIN : r.aspRaw;
    } else if (sigmas < 0.0f && xi < XICY && x <= h) {
        // GB50010-2010 6.2.17-1 with the far bars in compression below yield.
        r.way = SmallEccentricityWay::FarCompressed;
        r.aspRaw = (NN - ALPHA1 * FC * b * x + ASMIN * sigmas) / FY;
        r.Asp = r.aspRaw < ASMIN ? ASMIN : r.aspRaw;
    } else if (sigmas < 0.0f && xi < XICY) {
        // The zone cannot be deeper than the section.
        r.way = SmallEccentricityWay::FarCompressedDeep;
        x = h;
        r.x = x;
        r.aspRaw = nearBarsByXi(NN, E, ALPHA1, FC, b, xi, h0, a, FY);
        r.Asp = r.aspRaw < ASMIN ? ASMIN : r.aspRaw;
        r.asRaw = (NN - ALPHA1 * FC * b * x - FY * r.Asp) / std::fabs(static_cast<double>(sigmas));
        r.As = r.asRaw < ASMIN ? ASMIN : r.asRaw;
    } else if (sigmas < 0.0f) {
        // Far bars yielding in compression: the zone stops at xi_cy h0.
        r.way = SmallEccentricityWay::FarYielding;
        x = XICY * h0;
        if (h < x) x = h;
        r.x = x;
        r.aspRaw = nearBarsByMoment(NN, E, ALPHA1, FC, b, x, h0, a, FY);
        r.Asp = r.aspRaw < ASMIN ? ASMIN : r.aspRaw;
        if (NN < r.fcbh) {
            r.asFound = true;
            r.asRaw = (NN - ALPHA1 * FC * b * x - FY * r.Asp) / FY;
            r.As = r.asRaw < ASMIN ? ASMIN : r.asRaw;
        }
    }
    return r;
}

}  // namespace woj
