#include "columns/circn.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/materials.h"
#include "columns/refusal.h"
#include "report/givenvalue.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr float kPi = 3.141593f;
// The search stops when resistance and force differ by no more than this (N).
constexpr float kTolerance = 20.0f;
// Each pass halves the bracket: far fewer passes than this take α to the
// last digit a single-precision number has. A force the section cannot meet
// inside the bracket, or one so large that adjacent values of α differ by
// more than the tolerance, would otherwise keep the search going for ever.
constexpr int32_t kMaxPasses = 100;
// Doubling a positive single-precision number overflows within 277 steps.
constexpr int32_t kMaxDoublings = 300;

// T(α) = α (1 − sin 2πα / (2πα)): the concrete's share of α1 fc A.
double concreteShare(REAL alpha) {
    const double t = 2.0 * kPi * alpha;
    return alpha * (1.0 - std::sin(t) / t);
}

}  // namespace

// GB50010-2010 E.0.4-2: M = 2/3 α1 fc A r sin³πα/π + fy As rs (sin πα + sin παt)/π.
REAL circularMoment(const REAL& alpha, const REAL& a1fca, const REAL& fyas, const REAL& r, const REAL& rs) {
    const REAL spa = std::sin(static_cast<double>(kPi * alpha));
    const REAL spat = std::sin(static_cast<double>(kPi * tensionAngleRatio(alpha)));
    return 2.0 / 3.0 * a1fca * r * spa * spa * spa / kPi + fyas * rs * (spa + spat) / kPi;
}

REAL tensionAngleRatio(const REAL& alpha) { return alpha > 0.625f ? 0.0 : 1.25f - 2.0f * alpha; }

// GB50010-2010 E.0.4: N <= α α1 fc A (1 − sin 2πα/(2πα)) + (α − αt) fy As,
// αt = 1.25 − 2α, and αt = 0 for α > 0.625.
REAL CALZLK(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS) {
    const ArgumentCheck c("CALZLK", {
        {{"受压区圆心角与2π之比α", R"(受压区圆心角与$2\pi$之比$\alpha$)"}, ALPHA,
         rule::aboveAtMost(0.0f, 1.0f)},
        {{"α1fcA", R"($\alpha_1f_cA$)"}, A1FCA, rule::atLeast(0.0f)},
        {{"fyAs", "$f_yA_s$"}, FYAS, rule::atLeast(0.0f)},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    return axialResistance(ALPHA, A1FCA, FYAS);
}

REAL axialResistance(const REAL& ALPHA, const REAL& A1FCA, const REAL& FYAS) {
    if (ALPHA <= 0.625f) return concreteShare(ALPHA) * A1FCA + (3.0f * ALPHA - 1.25f) * FYAS;
    return concreteShare(ALPHA) * A1FCA + ALPHA * FYAS;
}

namespace {

// The angle ratio at which E.0.4-1 carries no axial force (bending alone).
// The resistance rises with alpha (both its shares do), from -1.25 fy As at
// 0 to a positive value at 0.625, so the root lies between.
REAL bendingAngleRatio(const REAL& a1fca, const REAL& fyas) {
    REAL lo = 0.0f, hi = 0.625f;
    for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
        const REAL mid = (lo + hi) / 2.0;
        if (mid == lo || mid == hi) break;
        if (axialResistance(mid, a1fca, fyas) < 0.0f) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return hi;
}

bool carries(const CircularTension& t, const REAL& n) { return t.nu >= n; }

}  // namespace

// GB50010-2010 6.2.25-1 with E.0.5: N_u = 1/(1/N_u0 + e0/M_u).
CircularTension circularTensionCapacity(const REAL& as, const REAL& e0, const REAL& a1fca, const REAL& fy,
                                        const REAL& r, const REAL& rs) {
    CircularTension t;
    t.as = as;
    t.nu0 = fy * as;
    t.alpha = bendingAngleRatio(a1fca, t.nu0);
    t.mu = circularMoment(t.alpha, a1fca, t.nu0, r, rs);
    const double e = std::fabs(static_cast<double>(e0));
    if (e == 0.0) {
        t.nu = t.nu0;
    } else if (t.mu > 0.0f) {
        t.nu = 1.0 / (1.0 / t.nu0 + e / t.mu);
    } else {
        // So few bars that E.0.4's alpha_t leaves them no moment: the
        // section carries no eccentric tension.
        t.nu = 0.0f;
    }
    return t;
}

CircularTension circularTensionSteel(const REAL& n, const REAL& e0, const REAL& a1fca, const REAL& fy,
                                     const REAL& r, const REAL& rs) {
    const auto at = [&](const REAL& as) { return circularTensionCapacity(as, e0, a1fca, fy, r, rs); };
    const REAL nan = std::numeric_limits<float>::quiet_NaN();
    const CircularTension none{nan, nan, nan, nan, nan};
    // Steel alone carries the tension: N_u <= fy As, with equality at e0 = 0
    // (taken as it stands: fy (N/fy) may round a hair below N).
    REAL lo = n / fy;
    if (!(lo > 0.0f)) return none;
    if (e0 == 0.0f || carries(at(lo), n)) return at(lo);
    // N_u rises with As: widen the bracket, then halve it down to adjacent
    // single-precision areas and keep the upper one, which carries N.
    REAL hi = lo;
    for (int32_t pass = 0;; ++pass) {
        if (pass == kMaxDoublings) return none;
        lo = hi;
        hi = 2.0 * hi;
        if (!std::isfinite(static_cast<double>(hi))) return none;
        if (carries(at(hi), n)) break;
    }
    for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
        const REAL mid = (lo + hi) / 2.0;
        if (mid == lo || mid == hi) break;
        if (carries(at(mid), n)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return at(hi);
}

namespace {

// Bars of less than none or more than the whole section of diameter D.
RealRule barsInCircle(int32_t ID) {
    return [ID](ArgumentCheck& c, const Argument& a, const REAL& AS) {
        c.atLeast(a, AS, 0.0f);
        const REAL area = kPi * static_cast<double>(ID) * static_cast<double>(ID) / 4.0f;
        if (ID > 0 && std::isfinite(AS.f()) && AS > area) {
            const std::string s = givenValue(area);
            c.require(false, a, AS, {"不应大于截面面积" + s, "不应大于截面面积$" + s + "$"});
        }
    };
}

// The section as the check takes it (forces in N, lengths in mm).
struct CircularCheck {
    int32_t half, arm;
    REAL area, r, a1, a1fca, fyas, nn;
};

// The bars on their circle and the section's capacities, in both reports.
CircularCheck sectionLines(const int32_t& IA, const int32_t& ID, const int32_t& ICS, const REAL& FC, const REAL& FY,
                           const REAL& N, const REAL& AS) {
    CircularCheck k{};
    k.half = ID / 2;
    k.arm = k.half - IA;
    // The bars act on their own circle r_s = r - a_s with the area as given
    // (GB50010-2010 E.0.4): no conversion to a circle of 0.86 r.
    WR(9, R"(纵筋按实际位置$r_s=r-a_s=)", Iw(6, k.half), "-", Iw(3, IA), "=", Iw(6, k.arm), R"(mm$计算,\ $A_s=)",
       Fw(12, 1, AS), R"(mm^2$\\[9pt])");
    WR(8, " 纵筋按实际位置rs=r-as=", Iw(6, k.half), "-", Iw(3, IA), "=", Iw(6, k.arm), "mm计算, As=", Fw(12, 1, AS), "mm^2");
    k.area = kPi * static_cast<double>(ID) * static_cast<double>(ID) / 4.0f;
    k.r = static_cast<double>(ID) / 2.0;
    // GB50010-2010 6.2.6: alpha_1 by the grade, below 1 above C50.
    k.a1 = stressBlockAlpha1(static_cast<double>(ICS));
    k.a1fca = k.a1 * k.area * FC;
    k.fyas = FY * AS;
    k.nn = 1000.0f * N;
    WR(9, R"($A=0.25\pi D^2=0.25\times3.1416\times)", Iw(5, ID), "^2=", Fw(12, 0, k.area), R"(mm^2$\\[9pt])");
    WR(8, " A=0.25πD^2=0.25×3.1416×", Iw(5, ID), "^2=", Fw(12, 0, k.area), "mm^2");
    WR(9, R"($\alpha_1Af_c=)", Fw(5, 2, k.a1), R"(\times)", Fw(12, 0, k.area), R"(\times)", Fw(5, 1, FC), "=",
       Fw(12, 0, k.a1fca), R"(N$\\[9pt])");
    WR(9, "$f_yA_s=", Fw(5, 0, FY), R"(\times)", Fw(9, 1, AS), "=", Fw(12, 0, k.fyas), R"(N$\\[9pt])");
    return k;
}

// GB50010-2010 E.0.4-1: the angle ratio alpha at which the section's axial
// resistance meets N within 20 N, and that resistance (NR). False, with both
// reports and field 1025 saying why, where the whole section cannot carry N
// or the search does not settle.
bool zoneForForce(const CircularCheck& k, REAL& alpha, REAL& nr) {
    const REAL alphaMid = 0.625f;
    const REAL n0625 = axialResistance(alphaMid, k.a1fca, k.fyas);
    WR(8, " 设α2=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα}+(3α-1.25)Fy×As=", Fw(9, 2, n0625 / 1000.0f), "kN≥N");
    WR(9, R"(设$\alpha_2=0.625$则$N_k=\alpha\alpha_1f_cA(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_yA_s=)",
       Fw(9, 2, n0625 / 1000.0f), R"(kN\geq N$\\[9pt])");
    REAL lo, hi;
    if (n0625 >= k.nn) {
        lo = 0.1f, hi = 0.625f, alpha = 0.625f, nr = n0625;
    } else {
        const REAL whole = 1.0f;
        nr = axialResistance(whole, k.a1fca, k.fyas);
        if (nr < k.nn) {
            WR(9, R"(抗力$N_R=)", Fw(9, 2, nr / 1000.0f), R"(kN$＜作用力,\ $\alpha=)", Fw(7, 4, whole),
               R"($\\[9pt])");
            bothReports("圆柱截面太小，承载力不足！");
            WDialogPutString(1025, " 圆柱截面太小，承载力不足！");
            return false;
        }
        lo = 0.625f, hi = 1.0f, alpha = 0.8125f;
        nr = axialResistance(alpha, k.a1fca, k.fyas);
    }
    // A large section (D of 100 m) moves its resistance by more than the
    // tolerance between adjacent values a REAL holds of alpha: the search
    // stops there, at the alpha its bracket closed on, and says so (it had
    // given up after its passes with no e_max).
    bool lastDigit = false;
    for (int32_t pass = 0; std::fabs(nr - k.nn) > kTolerance; ++pass) {
        const bool closed = lo == hi || (k.nn - nr > kTolerance ? alpha == hi || REAL((alpha + hi) / 2.0f) == alpha
                                                                : alpha == lo || REAL((lo + alpha) / 2.0f) == alpha);
        // Only where the force lies between the bracket's ends: one outside
        // it is never met, and says so below.
        if (closed && axialResistance(lo, k.a1fca, k.fyas) <= k.nn + kTolerance &&
            axialResistance(hi, k.a1fca, k.fyas) >= k.nn - kTolerance) {
            lastDigit = true;
            break;
        }
        if (pass == kMaxPasses) {
            WR(8, " 迭代", Iw(4, kMaxPasses), "次后抗力Nr=", Fw(12, 0, nr), "N与作用力N=", Fw(12, 0, k.nn),
               "N仍相差超过20N, α=", Fw(7, 4, alpha), "，未能求解！");
            WR(9, "迭代", Iw(4, kMaxPasses), R"(次后抗力$N_R=)", Fw(12, 0, nr), R"(N$与作用力$N=)", Fw(12, 0, k.nn),
               R"(N$仍相差超过$20N,\ \alpha=)", Fw(7, 4, alpha), R"($，未能求解！\\[9pt])");
            WDialogPutString(1025, " 迭代不收敛，求不出Mmax和Emax！");
            return false;
        }
        if (k.nn - nr > kTolerance) lo = alpha;
        if (nr - k.nn > kTolerance) hi = alpha;
        alpha = (lo + hi) / 2.0f;
        nr = axialResistance(alpha, k.a1fca, k.fyas);
    }
    if (lastDigit) {
        const REAL gap = std::fabs(nr - k.nn);
        WR(8, " α已到单精度数的末位, 抗力与作用力相差", Fw(12, 0, gap), "N, α=", Fw(7, 4, alpha));
        WR(9, R"($\alpha$已到单精度数的末位,\ 抗力与作用力相差$)", Fw(12, 0, gap), R"(N,\ \alpha=)", Fw(7, 4, alpha),
           R"($\\[9pt])");
    } else {
        WR(8, " 迭代至抗力与作用力相差不到20N, α=", Fw(7, 4, alpha));
        WR(9, R"(抗力与作用力相差不到$20N,\ \alpha=)", Fw(7, 4, alpha), R"($\\[9pt])");
    }
    WR(9, R"(求解得$\alpha=)", Fw(10, 4, alpha), R"(,\ N_R=)", Fw(12, 0, nr), R"(N$\\[9pt])");
    WR(8, " 求解得α=", Fw(10, 4, alpha), ", Nr=", Fw(12, 0, nr), "N");
    return true;
}

// GB50010-2010 E.0.4: M = (2/3) α1 fc A r sin³πα/π + fy As rs (sin πα +
// sin παt)/π at ALPHA, in both reports.
REAL zoneMomentLines(const CircularCheck& k, const int32_t& IA, const REAL& FC, const REAL& FY, const REAL& AS,
                     const REAL& alpha) {
    const REAL pa = kPi * alpha;
    const REAL spa = std::sin(static_cast<double>(pa));
    const REAL m = circularMoment(alpha, k.a1fca, k.fyas, k.r, k.r - IA);
    if (alpha <= 0.625f) {
        const REAL at = 1.25f - 2.0f * alpha;
        const REAL spat = std::sin(kPi * at);
        WR(9, R"($\pi\alpha=)", Fw(6, 3, pa), R"(,\ sin\pi\alpha=)", Fw(6, 3, spa), R"(,\ \alpha_t=1.25-2\alpha=)",
           Fw(6, 3, at), R"(,\ sin\pi\alpha_t=)", Fw(6, 3, spat), R"($\\[9pt])");
        WR(8, " M=2/3×α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π");
        WR(9, R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha+sin\pi\alpha_t}{\pi}$\\[9pt])");
        WR(9, R"($=(\frac{2}{3}\times)", Fw(4, 2, k.a1), R"(\times)", Fw(5, 2, FC), R"(\times)", Fw(12, 0, k.area), R"(\times)", Iw(4, k.half),
           R"(\times)", Fw(6, 3, spa), "^3+", Fw(5, 0, FY), R"(\times)", Fw(9, 1, AS), R"(\times)", Iw(4, k.arm),
           R"(\times[)", Fw(6, 3, spa), "+(", Fw(6, 3, spat), R"()])/3.1416$\\[9pt])");
        WR(8, " =(2/3×", Fw(4, 2, k.a1), "×", Fw(5, 2, FC), "×", Fw(12, 0, k.area), "×", Iw(4, k.half), "×", Fw(6, 3, spa), "^3+",
           Fw(5, 0, FY), "×", Fw(9, 1, AS), "×", Iw(4, k.arm), "×[", Fw(6, 3, spa), "+(", Fw(6, 3, spat),
           ")])/3.1416");
        WR(8, " =", Fw(12, 2, m / 1.0e6), "kN·m");
        WR(9, "$=", Fw(12, 2, m / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, " α=", Fw(6, 4, alpha));
        return m;
    }
    WR(9, R"($\pi\alpha=)", Fw(6, 3, pa), R"(,\ sin\pi\alpha=)", Fw(6, 3, spa), R"(,\ \alpha_t=0$\\[9pt])");
    WR(9, R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha}{\pi}$\\[9pt])");
    WR(8, " M=2/3×α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π");
    WR(9, R"($=[\frac{2}{3}\times)", Fw(4, 2, k.a1), R"(\times)", Fw(5, 2, FC), R"(\times)", Fw(12, 0, k.area), R"(\times)", Iw(4, k.half),
       R"(\times)", Fw(6, 3, spa), "^3+", Fw(5, 0, FY), R"(\times)", Fw(9, 1, AS), R"(\times)", Iw(4, k.arm),
       R"(\times)", Fw(6, 3, spa), R"(]/3.1416$\\[9pt])");
    WR(9, "$=", Fw(12, 2, m / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " =(2/3×", Fw(4, 2, k.a1), "×", Fw(5, 2, FC), "×", Fw(12, 0, k.area), "×", Iw(4, k.half), "×", Fw(6, 3, spa), "^3+",
       Fw(5, 0, FY), "×", Fw(9, 1, AS), "×", Iw(4, k.arm), "×", Fw(6, 3, spa), ")/3.1416");
    WR(8, " =", Fw(12, 2, m / 1.0e6), "kN·m");
    WR(8, " α=", Fw(6, 4, alpha));
    return m;
}

}  // namespace

void RCCPJFH(const int32_t& IA, const int32_t& ID, const int32_t& ICS, const REAL& FC, const REAL& FY,
             const REAL& N, REAL& AS, REAL& EMAX) {
    // What RCCPJFH cannot work with: a diameter of nothing or less, bars not
    // inside the section (0 < a_s < D/2), a grade outside C15..C80 (alpha_1)
    // or f_c outside Table 4.1.4-1's, f_y outside the bar table's 210..520, no
    // compression to carry, or bars of less than none or more than the whole
    // section (each had printed "Infinity" or "NaN").
    const ArgumentCheck c("RCCPJFH", {
        {{"柱直径D", "柱直径$D$"}, ID, rule::wholeLength()},
        {kBarCentreAs, IA, rule::barCentre(ID, "D")},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {kConcreteFc, FC, rule::concreteFc()},
        {kBarStrength, FY, rule::barStrength()},
        {{"轴向压力N", "轴向压力$N$"}, N, rule::compression(false)},
        {{"纵筋面积As", "纵筋面积$A_s$"}, AS, barsInCircle(ID)},
    });
    // No eccentricity is carried where nothing was worked or the section
    // cannot carry N: one left from another column must not be taken for
    // this one's.
    EMAX = std::numeric_limits<float>::quiet_NaN();
    if (c.refused()) {
        refusedInField(c);
        WDialogPutString(1028, " ");
        return;
    }
    const CircularCheck k = sectionLines(IA, ID, ICS, FC, FY, N, AS);
    REAL alpha, nr;
    if (!zoneForForce(k, alpha, nr)) {
        WDialogPutString(1028, " ");
        return;
    }
    const REAL m = zoneMomentLines(k, IA, FC, FY, AS, alpha);
    EMAX = m / k.nn;
    WR(9, R"(偏安全取$e_1=e_2$则\\[9pt])");
    WR(9, R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=)", Fw(12, 1, m / 1.0e6), R"(\times10^6/)", Fw(12, 0, k.nn), "=",
       Fw(9, 1, EMAX), R"(mm$\\[9pt])");
    WR(8, " Emax(=η×e0+ea)=Mmax/N=", Fw(12, 1, m / 1.0e6), "×10^6/", Fw(12, 0, k.nn), "=", Fw(9, 1, EMAX), "mm");
    putResult(1025, rec("可承担Mmax=", Fw(9, 2, m / 1.0e6), "kN·m或Emax=", Fw(9, 1, EMAX), "mm"), 1);
    WDialogPutString(1028, " ");
}

}  // namespace woj
