#include "members/wallshare.h"

#include <cmath>
#include <limits>

#include "basis/bars.h"
#include "basis/materials.h"
#include "members/wall.h"
#include "runtime/format.h"
#include "runtime/text.h"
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

bool noCompression(const REAL& xn, REAL& as, int32_t& kerr) {
    if (xn > 0.0f) return false;
    refuse(rec(" N=", Fw(10, 1, xn), "kN,不是偏心受压,未求出A\"s"),
           rec("$N=", Fw(10, 1, xn), R"(kN$,\ 不是偏心受压,\ 未求出$A^,_s$\\[9pt])"), as, kerr);
    return true;
}

void refuse(const std::string& brief, const std::string& sheet, REAL& as, int32_t& kerr) {
    WR(8, brief);
    WR(9, sheet);
    as = 0.0f;
    kerr = kWallRefused;
}

LeastEndBars leastEndBars(int32_t kgrade, int32_t ib) {
    LeastEndBars l{};
    l.seismic = seismic(kgrade);
    l.ac = static_cast<double>(ib) * (ib > 400 ? ib : 400);
    if (!l.seismic) {
        l.count = 2;
        l.diameter = 16;
    } else {
        l.grade = kgrade < 1 ? 1 : kgrade;
        static const float ratios[4] = {0.008f, 0.006f, 0.005f, 0.004f};
        static const int32_t counts[4] = {6, 6, 4, 4}, diameters[4] = {14, 12, 12, 12};
        l.ratio = ratios[l.grade - 1];
        l.count = counts[l.grade - 1];
        l.diameter = diameters[l.grade - 1];
        l.byRatio = l.ratio * l.ac;
    }
    l.byBars = l.count * barArea(l.diameter);
    l.area = l.byRatio > l.byBars ? l.byRatio : l.byBars;
    return l;
}

REAL leastEndBarsGovern(const LeastEndBars& l, const REAL& as, bool flangedEnd, int32_t& kerr) {
    if (!l.seismic) {
        WR(8, " 端部纵筋最小配筋(GB50010-2010第9.4.8条):4φ12或2φ16,A\"s≥", Fw(7, 1, l.area), " mm^2");
        WR(9, R"(端部纵筋最小配筋(GB50010-2010第9.4.8条):\ $4\phi12$或$2\phi16$,\ $A_{s,min}=)",
           Fw(7, 1, l.area), R"(mm^2$\\[9pt])");
    } else {
        static const char* const grades[4] = {"一", "二", "三", "四"};
        WR(8, " 端部纵筋最小配筋(GB50010-2010表11.7.19,", grades[l.grade - 1], "级):", Fw(5, 3, l.ratio), "Ac=",
           Fw(5, 3, l.ratio), "×", Fw(8, 0, l.ac), "=", Fw(7, 1, l.byRatio), ",", Iw(1, l.count), "φ",
           Iw(2, l.diameter), "=", Fw(7, 1, l.byBars), "; A\"s≥", Fw(7, 1, l.area), " mm^2");
        WR(9, R"(端部纵筋最小配筋(GB50010-2010表11.7.19,\ )", grades[l.grade - 1], R"(级):\ $)", Fw(5, 3, l.ratio),
           R"(A_c=)", Fw(5, 3, l.ratio), R"(\times)", Fw(8, 0, l.ac), "=", Fw(7, 1, l.byRatio), R"(mm^2$,\ $)",
           Iw(1, l.count), R"(\phi)", Iw(2, l.diameter), "=", Fw(7, 1, l.byBars), R"(mm^2$,\ $A_{s,min}=)",
           Fw(7, 1, l.area), R"(mm^2$\\[9pt])");
        WR(8, " 底部加强部位及约束边缘构件(第11.7.18条)的更大配筋未校核");
        WR(9, R"(底部加强部位及约束边缘构件(第11.7.18条)的更大配筋未校核\\[9pt])");
        if (flangedEnd) {
            WR(8, " 有翼缘的墙端按其阴影面积的配筋率未校核");
            WR(9, R"(有翼缘的墙端按其阴影面积的配筋率未校核\\[9pt])");
        }
    }
    if (!(as < l.area)) return as;
    WR(8, " A\"s=", Fw(9, 1, as), "<", Fw(7, 1, l.area), ",最小配筋控制,取A\"s=", Fw(7, 1, l.area), " mm^2");
    WR(9, R"($A_s=A^,_s=)", Fw(9, 1, as), "<", Fw(7, 1, l.area), R"(mm^2$,\ 最小配筋控制,\ 取$A_s=A^,_s=)",
       Fw(7, 1, l.area), R"(mm^2$\\[9pt])");
    kerr = kWallLeastGoverns;
    return l.area;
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
