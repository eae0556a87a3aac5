#include "members/wallshare.h"

#include <cmath>
#include <limits>

#include "basis/materials.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::wall {

Materials materials(int32_t ics, int32_t iss, int32_t isw) {
    Materials m;
    m.fcu = static_cast<double>(ics);
    m.fc = GETFC(m.fcu);
    GETFT(m.fcu);
    m.fy = GETFY(iss);
    m.fyw = GETFY(isw);
    m.xib = CKMAX(m.fcu, iss);
    m.alpha1 = stressBlockAlpha1(m.fcu);
    m.beta1 = stressBlockBeta1(m.fcu);
    return m;
}

Section section(int32_t ib, int32_t ih, const REAL& bf, const REAL& hf, const REAL& bfa, const REAL& hfa) {
    Section s;
    const double b = ib;
    s.ac = b * ih + (bf - b) * hf + (bfa - b) * hfa;
    s.be = b;
    if (b < bf || b < bfa) {
        const REAL inertia = (b * b * b * (ih - hf - hfa) + (hf + hfa) * bf * bf * bf) / 12.0f;
        s.be = std::sqrt(12.0 * inertia / s.ac);
    }
    return s;
}

Eccentricity eccentricity(const REAL& xm, const REAL& xn, int32_t ih, int32_t iab) {
    Eccentricity c;
    c.e0 = std::fabs(xm * 1000.0f / xn);
    c.ea = accidentalEccentricity(static_cast<double>(ih));
    c.ei = c.e0 + c.ea;
    c.e = c.ei + ih / 2.0f - iab;
    return c;
}

bool noCompression(const REAL& xn, REAL& as) {
    if (xn > 0.0f) return false;
    WR(8, " N=", Fw(10, 1, xn), "kN,不是偏心受压,未求出A\"s");
    WR(9, "$N=", Fw(10, 1, xn), R"(kN$,\ 不是偏心受压,\ 未求出$A^,_s$\\[9pt])");
    as = std::numeric_limits<float>::quiet_NaN();
    return true;
}

bool seismic(int32_t kgrade) { return kgrade < 5; }

REAL factoredForce(const REAL& gamma0, int32_t kgrade, const REAL& xn) {
    return seismic(kgrade) ? REAL(0.85f * 1000.0f * xn) : REAL(gamma0 * 1000.0f * xn);
}

std::string factorTimes(const REAL& gamma0, int32_t kgrade) {
    return seismic(kgrade) ? std::string(R"(0.85\times)") : rec(Fw(3, 1, gamma0)) + R"(\times)";
}

REAL flangeForce(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa) {
    if (!hasFlange(hfa)) return 0.0f;
    return m.alpha1 * m.fc * (bfa - ib) * hfa;
}

Loading loading(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa, const REAL& gamma0, int32_t kgrade,
                const REAL& xn) {
    Loading l;
    l.flange = hasFlange(hfa);
    l.nf = flangeForce(m, ib, bfa, hfa);
    if (l.flange) WR(8, " α1×Fc(Bf-B)Hf=", Fw(10, 0, l.nf));
    l.seismic = seismic(kgrade);
    l.gn = factoredForce(gamma0, kgrade, xn);
    l.g = factorTimes(gamma0, kgrade);
    l.gName = l.seismic ? R"(\gamma_{RE})" : R"(\gamma_0)";
    l.n1000 = 1000.0f * xn;
    return l;
}

}  // namespace woj::wall
