#include "basis/eccentricdesign.h"

#include <cmath>
#include <limits>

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

namespace {

// Moments about the near bars with the far bars' stress linear in xi:
// A x^2 + B x + C = 0 for the zone, with the far bars at r.As. K, B and C in
// double: their lines print them past the seven digits a REAL holds (K had
// printed 318638304. for 318638297.9). False where no zone balances the
// moments: not a small eccentricity (a force far out had solved the root of
// a negative number, x = NaN).
bool solveZone(SmallEccentricity& r, const REAL& ALPHA1, const REAL& BETA1, const REAL& XIB, const REAL& FC,
               const REAL& FY, const REAL& E) {
    const REAL a = r.a, b = r.b, h0 = r.h0;
    r.K = static_cast<double>(h0 - a) * r.As * FY / (static_cast<double>(BETA1) - XIB);
    r.qa = 0.5f * ALPHA1 * FC * b;
    r.qb = r.K / h0 - static_cast<double>(a) * ALPHA1 * FC * b;
    r.qc = static_cast<double>(r.NN) * (static_cast<double>(E) - h0 + a) - BETA1 * r.K;
    r.bn = r.qb / r.qa;
    r.cn = r.qc / r.qa;
    r.disc = r.bn * r.bn - 4.0 * r.cn;
    if (!(r.disc >= 0.0)) {
        r.noZone = true;
        r.As = 0.0f;
        r.Asp = 0.0f;
        return false;
    }
    r.xSolved = (std::sqrt(r.disc) - r.bn) / 2.0;
    r.xi = r.xSolved / h0;
    r.sigmas = farBarStress(FY, r.xi, BETA1, XIB);
    return true;
}

// A's (and As where the way finds it) by the far bars' stress and the zone's
// depth, each at least ASMIN.
void nearBarsByWay(SmallEccentricity& r, const REAL& ALPHA1, const REAL& XICY, const REAL& FC, const REAL& FY,
                   const REAL& E, const REAL& ASMIN) {
    const REAL a = r.a, b = r.b, h = r.h, h0 = r.h0, NN = r.NN;
    REAL x = r.xSolved;
    const REAL xi = r.xi, sigmas = r.sigmas;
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
}

}  // namespace

SmallEccentricity smallEccentricityDesign(const EccentricCompression& c) {
    SmallEccentricity r{};
    if (c.ZL < 0.0f) {
        // Tension has no compression zone to solve: the square root of the
        // zone's equation is no number, and with it sigma_s and A's.
        r.tension = true;
        r.As = 0.0f;
        r.Asp = 0.0f;
        return r;
    }
    const REAL a = static_cast<double>(c.IA);
    const REAL b = static_cast<double>(c.IB);
    const REAL h = static_cast<double>(c.IH);
    const REAL h0 = static_cast<double>(c.IH - c.IA);
    r.a = a;
    r.b = b;
    r.h = h;
    r.h0 = h0;
    r.ep = 0.5f * h - a - c.ei;
    r.As = c.asMin;
    r.NN = 1000.0f * c.ZL;
    const REAL NN = r.NN;
    r.fcbh = c.fc * b * h;
    if (NN >= r.fcbh) {
        r.reverse = true;
        // With N on the far side of the centre by e0 - ea.
        r.e2 = 0.5f * h - a - c.e0 + c.ea;
        r.asReverseRaw = reverseFailureAs(NN, r.e2, c.fc, b, h, h0, a, c.fy);
        const REAL asRev = r.asReverseRaw < c.asMin ? c.asMin : r.asReverseRaw;
        // The whole section in compression, x = h.
        r.aspFullRaw = nearBarsByMoment(NN, c.e, c.alpha1, c.fc, b, h, h0, a, c.fy);
        r.Asp = r.aspFullRaw < c.asMin ? c.asMin : r.aspFullRaw;
        if (asRev > c.asMin) {
            r.As = asRev;
            r.reverseGoverns = true;
            return r;
        }
    }
    if (solveZone(r, c.alpha1, c.beta1, c.xib, c.fc, c.fy, c.e))
        nearBarsByWay(r, c.alpha1, c.xicy, c.fc, c.fy, c.e, c.asMin);
    return r;
}

namespace {

EccentricSection sectionOf(const EccentricCompression& c, const REAL& NN) {
    const REAL a = static_cast<double>(c.IA);
    const REAL h = static_cast<double>(c.IH);
    return {NN, c.e, c.alpha1, c.fc, c.fy, static_cast<double>(c.IB), h - a, a};
}

// The zone for the known A's and As for it (6.2.17-1), or below 2a' about
// the near bars (6.2.14).
void farBarsForZone(AsymmetricDesign& r, const EccentricCompression& c, const EccentricSection& s) {
    if (r.x >= 2.0f * s.a) {
        r.As = farBarsFor(s, r.x, r.Asp);
    } else {
        r.belowTwoA = true;
        r.ep = c.ei - 0.5f * static_cast<double>(c.IH) + s.a;
        r.As = farBarsAboutNear(s, r.ep);
    }
}

void balancedTrial(AsymmetricDesign& r, const EccentricCompression& c, const EccentricSection& s) {
    r.tried = true;
    r.balanced = balancedBars(s, c.xib);
    // The axial force of the balanced zone with these near bars and the far
    // bars at their least area: above it As would fall below A_s,min at
    // x = xi_b h0, so the zone lies deeper (xi > xi_b).
    r.nb = r.balanced.concrete + c.fy * (r.balanced.Asp - c.asMin);
}

void smallRoute(AsymmetricDesign& r, const EccentricCompression& c) {
    r.route = AsymmetricRoute::Small;
    r.small = smallEccentricityDesign(c);
    r.As = r.small.As;
    r.Asp = r.small.Asp;
}

}  // namespace

AsymmetricDesign asymmetricDesign(const EccentricCompression& c, const REAL& ASBAR) {
    AsymmetricDesign r{};
    r.NN = 1000.0f * c.ZL;
    r.x = std::numeric_limits<double>::quiet_NaN();
    const EccentricSection s = sectionOf(c, r.NN);
    r.xb = c.xib * s.h0;
    r.given = !(ASBAR < 0.01f);
    if (!r.given) {
        balancedTrial(r, c, s);
        r.Asp = r.balanced.Asp;
        r.As = r.balanced.As;
        // With As at its least area the zone lies deeper than xi_b h0 exactly
        // when the balanced zone asks for less As than that.
        if (r.balanced.As < c.asMin) {
            smallRoute(r, c);
            return r;
        }
        if (r.Asp >= c.asMin) return r;
        r.aspRaised = true;
        r.Asp = c.asMin;
        r.zoneTaken = true;
        r.x = s.h0 - std::sqrt(static_cast<double>(zoneDiscriminant(s, r.Asp)));
        farBarsForZone(r, c, s);
        return r;
    }
    r.Asp = ASBAR;
    if (r.Asp < c.asMin) {
        r.givenRaised = true;
        r.Asp = c.asMin;
    }
    r.zoneTaken = true;
    r.D = zoneDiscriminant(s, r.Asp);
    if (r.D > 0.0f) r.x = s.h0 - std::sqrt(static_cast<double>(r.D));
    if (r.D <= 0.0f || r.x > r.xb) {
        // Even a zone as deep as h0 cannot balance the moment about the far
        // bars, or it lies below xi_b h0: these bars leave xi > xi_b.
        balancedTrial(r, c, s);
        if (r.balanced.As < c.asMin) smallRoute(r, c);
        else r.route = AsymmetricRoute::TooFew;
        return r;
    }
    farBarsForZone(r, c, s);
    return r;
}

namespace {

// A total spread over the two sides in proportion to the bars they have.
void shareOut(const REAL& total, REAL& far, REAL& near) {
    const REAL farShare = total * far / (far + near);
    const REAL nearShare = total * near / (far + near);
    far = farShare;
    near = nearShare;
}

}  // namespace

PlacedBars placeBars(const BarsToPlace& in) {
    PlacedBars p{};
    p.far = in.As < in.asMin ? in.asMin : in.As;
    p.near = in.Asp < in.asMin ? in.asMin : in.Asp;
    const REAL A = static_cast<double>(in.IB) * in.IH;
    p.demand = axialDemand(in.NN, in.phi);
    p.axial = axialBarsNeeded(p.demand, in.fc, A, in.fyc, p.far + p.near);
    p.axialFree = p.axial.gross < 0.0f;
    p.axialPast = !p.axialFree && p.axial.net && pastLargestBarRatio(p.axial.gross, A);
    p.farAxial = p.far;
    p.nearAxial = p.near;
    const REAL both = p.far + p.near;
    if (both < p.axial.area) {
        p.axialRaised = true;
        shareOut(p.axial.area, p.farAxial, p.nearAxial);
    }
    p.farPlaced = p.farAxial;
    p.nearPlaced = p.nearAxial;
    // The ratio formed as the report prints it: sides of exactly rho_min b h
    // in all are enough.
    const double gross = static_cast<double>(in.IB) * in.IH;
    p.least = in.rhoMin * gross;
    const REAL placedRho = (p.farPlaced + p.nearPlaced + in.other) / gross;
    if (placedRho < in.rhoMin) {
        p.leastRaised = true;
        shareOut(p.least - in.other, p.farPlaced, p.nearPlaced);
    }
    p.total = p.farPlaced + p.nearPlaced + in.other;
    p.pastLargest = pastLargestBarRatio(p.total, gross);
    return p;
}

SymmetricBars symmetricBars(const EccentricSection& s, const REAL& xib, const REAL& beta1, const REAL& E0,
                            const REAL& EA, const REAL& H) {
    SymmetricBars r{};
    r.xi = s.NN / (s.alpha1 * s.fc * s.b * s.h0);
    r.small = r.xi > xib;
    if (!r.small) {
        r.x = r.xi * s.h0;
        r.belowTwoA = r.x < 2.0f * s.a;
        if (r.belowTwoA) {
            r.ep = E0 + EA - 0.5f * H + s.a;
            r.As = farBarsAboutNear(s, r.ep);
        } else {
            r.As = nearBarsByXi(s.NN, s.e, s.alpha1, s.fc, s.b, r.xi, s.h0, s.a, s.fy);
        }
        return r;
    }
    const SymmetricSmall small = symmetricSmall(s, s.e, xib, beta1, 0.0f, 0.0f);
    r.xiSmall = small.xi;
    r.As = small.As;
    return r;
}

double smallXiFirstTerm(double N, double E, double MF, double A1FCB, double H0, double A, double BETA1,
                        double XIB) {
    return (N * E - MF - 0.43 * A1FCB * H0 * H0) / ((BETA1 - XIB) * (H0 - A));
}

double smallXiFromFirst(double N, double NF, double FIRST, double A1FCB, double H0, double XIB) {
    return (N - NF - XIB * A1FCB * H0) / (FIRST + A1FCB * H0) + XIB;
}

double smallXi(double N, double E, double NF, double MF, double A1FCB, double H0, double A, double BETA1,
               double XIB) {
    return smallXiFromFirst(N, NF, smallXiFirstTerm(N, E, MF, A1FCB, H0, A, BETA1, XIB), A1FCB, H0, XIB);
}

SymmetricSmall symmetricSmall(const EccentricSection& s, double E, const REAL& xib, const REAL& beta1, double NF,
                              double MF) {
    SymmetricSmall r{};
    const double a1fcb = s.alpha1 * s.fc * s.b;
    r.first = smallXiFirstTerm(s.NN, E, MF, a1fcb, s.h0, s.a, beta1, xib);
    r.denominator = r.first + a1fcb * s.h0;
    r.xi = smallXiFromFirst(s.NN, NF, r.first, a1fcb, s.h0, xib);
    r.As = (s.NN * E - MF - s.alpha1 * s.fc * s.b * s.h0 * s.h0 * r.xi * (1.0f - 0.5f * r.xi)) / (s.fy * (s.h0 - s.a));
    return r;
}

}  // namespace woj
