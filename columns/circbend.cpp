#include "columns/circbend.h"

#include <cmath>
#include <string>

#include "basis/axialcapacity.h"
#include "columns/circular.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "basis/seismicfactors.h"
#include "columns/circn.h"
#include "columns/eccdesign.h"
#include "columns/secondorder.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr float kPi = 3.141593f;
// The search stops when the force ratio carried meets N/(fc A) this closely.
// Near alpha = 0.4167 (alpha - alpha_t = 0) the force ratio takes little of
// the bars, so a looser stop (1e-4) left the bars 0.1 % off E.0.4's.
constexpr float kForceTolerance = 1.0e-6f;

// The bar sizes the design chooses from, with their one-bar areas.
const int32_t kBarSizes[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const REAL kBarAreas[11] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};

// fy of the bars: the design strength of the grade (a code between two
// grades takes the lower one's, so the 401..405 variants of 400 bars take
// 360); every code above 405 is designed with the 500 bars' 435, on the safe
// side for 600 bars.
REAL barStrength(int32_t ISS) { return GETFY(ISS <= 405 ? barGradeAtOrBelow(ISS) : 500); }

// GB50010-2010 E.0.4-2 solved for the bars s = fy As/(fc A) at the angle
// ratio alpha, the concrete about the centre at r and the bars on their own
// circle r_s: upsilon = N/(fc A), ratio = e_i/r_s, k = r/r_s.
//   s = (pi upsilon e_i/r_s - 2/3 alpha1 k sin^3 pi alpha)/(sin pi alpha + sin pi alpha_t)
REAL steelForMoment(const REAL& alpha, const REAL& alpha1, const REAL& upsilon, const REAL& ratio, const REAL& k) {
    const REAL spa = std::sin(static_cast<double>(kPi * alpha));
    const REAL spat = std::sin(static_cast<double>(kPi * tensionAngleRatio(alpha)));
    return (kPi * upsilon * ratio - 2.0 / 3.0 * alpha1 * k * spa * spa * spa) / (spa + spat);
}

// GB50010-2010 E.0.4-1: the force ratio N/(fc A) the section carries at alpha
// with the bars E.0.4-2 asks there.
REAL forceRatio(const REAL& alpha, const REAL& alpha1, const REAL& upsilon, const REAL& ratio, const REAL& k) {
    return axialResistance(alpha, alpha1, steelForMoment(alpha, alpha1, upsilon, ratio, k));
}

// Everything one run works with. The caller's length and moments are copied:
// the run converts and factors its own copies.
struct Run {
    int32_t KCASE = 0, IA = 0, ID = 0, ISS = 0;
    REAL fcu;
    REAL N, zm1, zm2, rhoMin;
    REAL nd;            // the axial force designed for, kN: gamma_RE N in seismic design
    REAL lcmm, fc, D, fy;
    REAL r, rs, A, NN, upsilon;
    REAL alpha1;        // GB50010-2010 6.2.6
    REAL k;             // r/r_s
    REAL M1;            // N.mm
    REAL curvature;     // 1/r of the model column
    REAL ratio;         // (eta e0 + ea)/rs
    REAL alpha, nFound, s;
    REAL rhoNeed;       // the area E.0.4 asks over A
    REAL asCompression = 0.0f, asTension = 0.0f;
};

// GB50010-2010 Table 11.1.6: gamma_RE of a column in eccentric tension, and
// in eccentric compression below and from the axial ratio 0.15.
void seismicFactor(Run& run, const REAL& n) {
    REAL gre;
    if (n < 0.0f) {
        gre = kGammaRETension;
        WR(8, " 抗震设计, n＜0.0, γRE=", gammaREText(kGammaRETension));
        WR(9, R"(抗震设计,\ $n<0.0,\ \gamma_{RE}=)", gammaREText(kGammaRETension), R"($\\[9pt])");
    } else if (n < 0.15f) {
        gre = kGammaRELightColumn;
        WR(8, " 抗震设计, 0≤n＜0.15, γRE=", gammaREText(kGammaRELightColumn));
        WR(9, R"(抗震设计,\ $0\leq n<0.15,\ \gamma_{RE}=)", gammaREText(kGammaRELightColumn), R"($\\[9pt])");
    } else {
        gre = kGammaREColumn;
        WR(8, " 抗震设计, n≥0.15, γRE=", gammaREText(kGammaREColumn));
        WR(9, R"(抗震设计,\ $n\geq 0.15,\ \gamma_{RE}=)", gammaREText(kGammaREColumn), R"($\\[9pt])");
    }
    WR(8, " 静力方程左端项乘以γRE得到：");
    WR(9, R"(静力方程左端项乘以$\gamma_{RE}$得到：\\[9pt])");
    run.zm1 *= static_cast<double>(gre);
    run.zm2 *= static_cast<double>(gre);
    // GB50010-2010 11.1.6: gamma_RE divides the capacity, so it multiplies
    // the axial force as well as the moments. Left at N, the force helps the
    // factored moment: N = 1000, M1 = 150, M2 = 300 on D = 600, a_s = 50, C30,
    // 400 bars, lc = 6 m gave 1880.5 mm2, where 0.8 N needs 2155.7.
    run.nd = run.N * static_cast<double>(gre);
    // The end moments of a column bent one way, the moments about x and y
    // of the slender column's vector moment.
    const bool ends = run.KCASE == 0;
    WR(8, ends ? " M2=" : " Mx2=", Fw(11, 2, run.zm2), ends ? ", M1=" : ", My2=", Fw(11, 2, run.zm1), "kN·m");
    WR(8, " N=", Fw(12, 2, run.nd), "kN");
    WR(9, ends ? "$M_2=" : "$M_{x2}=", Fw(11, 2, run.zm2), ends ? R"(,\ M_1=)" : R"(,\ M_{y2}=)", Fw(11, 2, run.zm1),
       R"(kN\bullet m$\\[9pt])");
    WR(9, "$N=", Fw(12, 2, run.nd), R"(kN$\\[9pt])");
    WR(9, R"(以下当做静力问题求解\\[9pt])");
}

// Eccentric tension: the least bars with N <= 1/(1/N_u0 + e0/M_u)
// (GB50010-2010 E.0.5 with 6.2.25-1), M_u by E.0.4 with N = 0 and the bars on
// their own circle r_s. The interaction once taken here, s = |N|(1.42 e0 +
// r)/(fc A r) and 0.86 As r/r_s, gave less than N/fy at e0 = 0 when r_s/r >
// 0.86 and implied a moment of 0.819 fy As r_s at large e0, above E.0.4's.
// Returns false, having ended the run, when no area carries the force.
bool tension(Run& run) {
    const REAL nn = std::fabs(static_cast<double>(run.NN));
    // A circular section has no preferred side: the size of the moment counts.
    const REAL e0 = std::fabs(static_cast<double>(run.M1)) / nn;
    WR(9, "$e_0=M/N=", Fw(9, 1, e0), R"(mm$,\ 判断大小偏拉\\[9pt])");
    WR(8, " e0=M/N=", Fw(9, 1, e0), " mm, 判断大小偏拉");
    const REAL a1fca = run.alpha1 * run.fc * run.A;
    const CircularTension t = circularTensionSteel(nn, e0, a1fca, run.fy, run.r, run.rs);
    WR(9, R"(按附录E.0.5及式(6.2.25-1)，$N\leq N_u=\frac{1}{1/N_{u0}+e_0/M_u}$,\ $N_{u0}=f_yA_s$,\ )",
       R"($M_u$由E.0.4取$N=0$求得，求$N_u\geq N$的最小$A_s$\\[9pt])");
    WR(8, " 按附录E.0.5: N≤Nu=1/(1/Nu0+e0/Mu), Nu0=fy×As, Mu按E.0.4取N=0, 求Nu≥N的最小As");
    if (!(t.as >= 0.0f)) {
        bothReports("偏心受拉求不出所需纵筋面积，不能配筋");
        WDialogPutString(1025, "偏心受拉求不出所需纵筋面积，不能配筋");
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        closeReports();
        return false;
    }
    const REAL at = tensionAngleRatio(t.alpha);
    const REAL spa = std::sin(static_cast<double>(kPi * t.alpha));
    const REAL spat = std::sin(static_cast<double>(kPi * at));
    WR(9, R"($\alpha_1f_cA=)", Fw(4, 2, run.alpha1), R"(\times)", Fw(5, 1, run.fc), R"(\times)", Fw(10, 1, run.A), "=",
       Fw(10, 0, a1fca), R"(N,\ r=)", Fw(6, 1, run.r), R"(mm,\ r_s=r-a_s=)", Fw(6, 1, run.rs), R"(mm,\ f_y=)",
       Fw(4, 0, run.fy), R"(N/mm^2$\\[9pt])");
    WR(9, "$A_s=", Fw(9, 1, t.as), R"(mm^2,\ N_{u0}=f_yA_s=)", Fw(4, 0, run.fy), R"(\times)", Fw(9, 1, t.as), "=",
       Fw(10, 0, t.nu0), R"(N$\\[9pt])");
    WR(9, R"(由$\alpha_1f_cA\alpha(1-\frac{sin2\pi\alpha}{2\pi\alpha})+(\alpha-\alpha_t)f_yA_s=0$得$\alpha=)",
       Fw(7, 5, t.alpha), R"(,\ \alpha_t=)", Fw(7, 5, at), R"(,\ sin\pi\alpha=)", Fw(7, 5, spa),
       R"(,\ sin\pi\alpha_t=)", Fw(7, 5, spat), R"($\\[9pt])");
    WR(9, R"($M_u=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha+sin\pi\alpha_t}{\pi})",
       R"(=(\frac{2}{3}\times)", Fw(10, 0, a1fca), R"(\times)", Fw(6, 1, run.r), R"(\times)", Fw(7, 5, spa),
       "^3+", Fw(10, 0, t.nu0), R"(\times)", Fw(6, 1, run.rs), R"(\times()", Fw(7, 5, spa), "+", Fw(7, 5, spat),
       "))/3.14159=", Fw(10, 2, t.mu / 1.0e6f), R"(kN\bullet m$\\[9pt])");
    WR(9, R"($N_u=\frac{1}{1/N_{u0}+e_0/M_u}=\frac{1}{1/)", Fw(10, 0, t.nu0), "+", Fw(9, 1, e0), "/(",
       Fw(10, 2, t.mu / 1.0e6f), R"(\times10^6)}=)", Fw(10, 2, t.nu / 1000.0f), R"(kN\geq N=)",
       Fw(10, 2, nn / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " As=", Fw(9, 1, t.as), "mm^2, Nu0=fy×As=", Fw(10, 0, t.nu0), "N, α=", Fw(7, 5, t.alpha), ", αt=",
       Fw(7, 5, at), ", Mu=", Fw(10, 2, t.mu / 1.0e6f), "kN·m, Nu=", Fw(10, 2, t.nu / 1000.0f), "kN");
    run.asTension = t.as;
    if (e0 <= run.r) {
        WR(9, R"($e_O\leq R$,\ 小偏拉，计算出的$A_s=)", Fw(9, 1, t.as), R"(mm^2$\\[9pt])");
        WR(8, " eO ≤ R 小偏拉，计算出的As=", Fw(9, 1, t.as));
    } else {
        // ">" as \gt would print it: LaTeX has no \gt, and the sheet stopped there.
        WR(9, R"($e_0>R$,\ 大偏拉，计算出的$A_s=)", Fw(9, 1, t.as), R"(mm^2$\\[9pt])");
        WR(8, " e0 ＞ R 大偏拉，计算出的As=", Fw(9, 1, t.as));
    }
    return true;
}

// The ordinary column: eta_ns on M2. False when there is no axial force.
bool ordinaryRatio(Run& run, const REAL& lci) {
    if (run.N == 0.0f) return false;
    REAL etans, cm, cmeta;
    SCPDELTA(run.IA, run.A, 0.0f, run.ID, lci, run.fc, run.lcmm, 0.25f * run.D, run.N, run.zm1, run.zm2, etans, cm,
             cmeta);
    // GB50010-2010 6.2.5: e_i = e0 + e_a with the eccentricity's size. A
    // circular section is the same in every direction: a negative M2 only
    // puts the tension on the other side (e0 < 0 designed the least bars).
    const REAL m2Size = std::fabs(static_cast<double>(run.zm2));
    const REAL e0 = 1000.0f * m2Size / run.nd;
    if (run.zm2 < 0.0f) {
        WR(9, R"($M_2<0$,\ 圆截面各向相同，按偏心距的大小设计：$e_0=|M_2|/N=)", Fw(12, 2, m2Size), R"(\times10^3/)",
           Fw(10, 2, run.nd), "=", Fw(10, 1, e0), R"(mm$\\[9pt])");
        WR(8, " M2<0, 圆截面各向相同，按偏心距的大小设计: e0=|M2|/N=", Fw(10, 1, e0), "mm");
    } else {
        WR(9, "$e_0=M_2/N=", Fw(12, 2, run.zm2), R"(\times10^3/)", Fw(10, 2, run.nd), "=", Fw(10, 1, e0),
           R"(mm$\\[9pt])");
    }
    WR(8, " AN=", Fw(15, 0, run.NN), " N,M=", Fw(15, 0, run.M1), "N·mm");
    const REAL ea = accidentalEccentricity(run.D);
    // GB50010-2010 6.2.4 takes Cm eta_ns M2, not below M2; eta_ns alone is
    // at least that (Cm <= 1, eta_ns >= 1).
    WR(9, R"(二阶效应偏安全取$\eta_{ns}e_0$（不乘$C_m$，$\eta_{ns}\geq C_m\eta_{ns}$且$\eta_{ns}\geq1$）\\[9pt])");
    WR(8, " 二阶效应偏安全取ηns×e0(不乘Cm), ηns=", Fw(7, 3, etans));
    // GB50010-2010 6.2.5: e_i = e0 + e_a, e0 from the moment with its
    // second-order effect; the design below works with e_i/r_s.
    const REAL ei = etans * e0 + ea;
    run.ratio = ei / run.rs;
    WR(9, R"($e_i=\eta_{ns}e_0+e_a=)", Fw(7, 3, etans), R"(\times)", Fw(7, 1, e0), "+", Fw(7, 1, ea), "=", Fw(7, 1, ei),
       R"(mm,\ e_i/r_s=(\eta_{ns}e_0+e_a)/r_s=)", Fw(7, 1, ei), "/", Fw(7, 1, run.rs), "=", Fw(7, 3, run.ratio),
       R"($\\[9pt])");
    return true;
}

// The slender column: a model column's second-order moment on the vector
// moment. False when there is no force to search with (the least bars are no
// design for a member that carries its moments in bending alone).
bool slenderRatio(Run& run) {
    WR(9, R"(模型柱顶点的变位\\[9pt])");
    const REAL f = 0.1f * run.curvature * run.lcmm * run.lcmm;
    WR(9, R"($f=0.1\times l^2/r=0.1\times)", Fw(7, 0, run.lcmm), R"(^2\times)", Fw(9, 7, run.curvature), "=",
       Fw(7, 2, f), R"(mm$\\[9pt])");
    WR(9, R"(细长柱二阶弯矩\\[9pt])");
    REAL m2 = run.NN * f;
    WR(9, "$M_2=Nf=", Fw(12, 0, run.NN), R"(\times)", Fw(9, 2, f), "=", Fw(12, 2, m2 / 1.0e6f),
       R"(\times10^6N\bullet mm$\\[9pt])");
    if (run.upsilon > 0.5f) m2 = m2 / (2.0f * run.upsilon);
    WR(8, " 轴力=", Fw(12, 1, run.NN), " (N) (n=", Fw(5, 2, run.upsilon), ") 二阶M2=", Fw(17, 1, m2), "N·mm");
    if (std::fabs(static_cast<double>(run.N)) < 0.00001f) return false;
    const REAL sum = run.M1 + m2;
    WR(9, "$M=M_1+M_2=", Fw(9, 2, run.M1 / 1.0e6f), "+", Fw(9, 2, m2 / 1.0e6f), "=", Fw(9, 2, sum / 1.0e6f),
       R"(\times10^6N\bullet mm$\\[9pt])");
    WR(8, " 一阶+二阶M1+M2=", Fw(17, 1, sum), "N·mm");
    // GB50010-2010 6.2.5: every eccentricity takes e_a on top, the model
    // column's too (left out, D 600, lc 9 m, N 2000 had 25 % too few bars).
    const REAL e0 = sum / run.NN;
    const REAL ea = accidentalEccentricity(run.D);
    const REAL ei = e0 + ea;
    WR(9, R"($e_a=max(D/30,\ 20)=)", Fw(6, 1, ea), R"(mm,\ e_i=(M_1+M_2)/N+e_a=)", Fw(8, 1, e0), "+", Fw(6, 1, ea),
       "=", Fw(8, 1, ei), R"(mm$\\[9pt])");
    WR(8, " ea=max(D/30,20)=", Fw(6, 1, ea), "mm, ei=(M1+M2)/N+ea=", Fw(8, 1, e0), "+", Fw(6, 1, ea), "=",
       Fw(8, 1, ei), "mm");
    run.ratio = ei / run.rs;
    return true;
}

// The method, once, before the search.
void explainSearch(const Run& run) {
    WR(9, R"(按附录E.0.4，$r=)", Fw(6, 1, run.r), R"(mm,\ r_s=r-a_s=)", Fw(6, 1, run.rs), R"(mm,\ r/r_s=)",
       Fw(7, 5, run.k), R"(,\ \alpha_1=)", Fw(4, 2, run.alpha1), R"(,\ e_i/r_s=)", Fw(8, 5, run.ratio),
       R"(,\ \upsilon=N/(f_cA)=)", Fw(7, 5, run.upsilon), R"($\\[9pt])");
    WR(8, " 按附录E.0.4: r=", Fw(6, 1, run.r), "mm, rs=r-as=", Fw(6, 1, run.rs), "mm, α1=", Fw(4, 2, run.alpha1),
       ", ei/rs=", Fw(7, 4, run.ratio), ", υ=N/(fcA)=", Fw(6, 4, run.upsilon));
    WR(9, R"(由E.0.4-2式$s=\frac{f_yA_s}{f_cA}=\frac{\pi\upsilon e_i/r_s-\frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha})",
       R"({sin\pi\alpha+sin\pi\alpha_t}$,\ $\alpha_t=1.25-2\alpha$,\ $\alpha>0.625$时$\alpha_t=0$\\[9pt])");
    WR(9, R"(代入E.0.4-1式$n=\alpha_1\alpha(1-\frac{sin2\pi\alpha}{2\pi\alpha})+(\alpha-\alpha_t)s$,\ )",
       R"(在$0<\alpha<1$内逐点找$n=\upsilon$的各个根并二分求精，取$s\geq0$者\\[9pt])");
}

// What the search for the compression zone found.
enum class Zone {
    Root,           // alpha with both equations of E.0.4 met and A_s >= 0
    ConcreteAlone,  // the concrete carries N at e_i with A_s = 0
    NoRoot,         // neither: no design
};

// E.0.4-1 less the force: zero at a root.
REAL forceMiss(const Run& run, const REAL& alpha) {
    return forceRatio(alpha, run.alpha1, run.upsilon, run.ratio, run.k) - run.upsilon;
}

// GB50010-2010 E.0.4 with A_s = 0: alpha from alpha1 alpha (1 - sin 2 pi
// alpha/(2 pi alpha)) = upsilon, then whether the concrete's moment
// 2/3 alpha1 (r/r_s) sin^3 pi alpha reaches pi upsilon e_i/r_s.
bool concreteCarries(const Run& run, REAL& alpha0, REAL& have, REAL& need) {
    need = kPi * run.upsilon * run.ratio;
    const REAL zero = 0.0f;
    // The concrete's share rises with alpha to alpha1 at alpha = 1.
    if (!(axialResistance(1.0f, run.alpha1, zero) >= run.upsilon)) return false;
    REAL lo = 0.0f, hi = 1.0f;
    for (int32_t pass = 0; pass < 200; ++pass) {
        const REAL mid = (lo + hi) / 2.0;
        if (mid == lo || mid == hi) break;
        if (axialResistance(mid, run.alpha1, zero) < run.upsilon) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    alpha0 = hi;
    const REAL spa = std::sin(static_cast<double>(kPi * alpha0));
    have = 2.0 / 3.0 * run.alpha1 * run.k * spa * spa * spa;
    // Bars at the centre (r_s = 0) give no finite ratio: nothing to compare.
    return std::isfinite(static_cast<double>(need)) && std::isfinite(static_cast<double>(have)) && have >= need;
}

// Bisection of forceMiss between lo and hi, where it changes sign; on the
// sheet one line a pass when `print`. The alpha where the miss is least.
REAL bisectRoot(const Run& run, REAL lo, REAL hi, bool print) {
    REAL missLo = forceMiss(run, lo);
    REAL best = std::fabs(static_cast<double>(missLo)) < std::fabs(static_cast<double>(forceMiss(run, hi))) ? lo : hi;
    for (int32_t pass = 0; pass < 200; ++pass) {
        const REAL mid = (lo + hi) / 2.0;
        if (mid == lo || mid == hi) break;
        const REAL miss = forceMiss(run, mid);
        if (print)
            WR(9, R"($\alpha=)", Fw(8, 5, mid), R"(,\ n=)", Fw(9, 5, REAL(miss + run.upsilon)), R"($\\[9pt])");
        if (std::fabs(static_cast<double>(miss)) < std::fabs(static_cast<double>(forceMiss(run, best)))) best = mid;
        if (std::fabs(static_cast<double>(miss)) < kForceTolerance) break;
        if ((miss < 0.0f) == (missLo < 0.0f)) {
            lo = mid;
            missLo = miss;
        } else {
            hi = mid;
        }
    }
    return best;
}

// The depth of the compression zone: every alpha in 0 < alpha < 1 at which
// both equations of E.0.4 hold with A_s >= 0. A scan of the force ratio
// finds where it crosses upsilon (the pole of E.0.4-2 at alpha = 1/12,
// where sin pi alpha + sin pi alpha_t = 0, is no crossing), a bisection
// each crossing. A search that began at alpha 0.287 (x = 0.1 r) missed the
// roots of a small force under a large moment below it and took the bars
// at its end, where E.0.4-1 did not hold (D 1200, N 1080, M 1944: 25 % too
// few). Of several roots the one with the most steel stands: no more steel
// than it may then fail.
Zone searchAlpha(Run& run) {
    explainSearch(run);
    if (run.KCASE == 1) {
        const REAL x1 = 0.1f * run.r;
        const REAL beta1 = GETBETA(run.r, x1);
        const REAL alphaLow = beta1 / kPi;
        WR(8, " 柱下端吕(5\")β,b,α=", Fw(10, 4, beta1), Fw(10, 4, run.ratio), Fw(10, 4, alphaLow), " RN1=",
           Fw(9, 2, REAL(forceMiss(run, alphaLow) + run.upsilon)));
    }
    REAL alpha0, have, need;
    if (concreteCarries(run, alpha0, have, need)) {
        run.alpha = alpha0;
        WR(9, R"($A_s=0$时由E.0.4-1式得$\alpha=)", Fw(7, 5, alpha0),
           R"(,\ \frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha=)", Fw(8, 5, have), R"(\geq\pi\upsilon e_i/r_s=)",
           Fw(8, 5, need), R"($,\ 混凝土即可承担，计算不需纵筋\\[9pt])");
        WR(8, " As=0时α=", Fw(7, 5, alpha0), ", 2/3α1(r/rs)sin^3πα=", Fw(8, 5, have), "≥πυei/rs=", Fw(8, 5, need),
           ", 混凝土即可承担，计算不需纵筋");
        return Zone::ConcreteAlone;
    }

    constexpr int32_t kSteps = 1000;
    const REAL pole = 1.0f / 12.0f;
    REAL bestLo = 0.0f, bestHi = 0.0f, bestS = 0.0f;
    int32_t roots = 0;
    REAL prevAlpha = 1.0f / kSteps;
    REAL prevMiss = forceMiss(run, prevAlpha);
    for (int32_t i = 2; i < kSteps; ++i) {
        const REAL alpha = static_cast<double>(i) / kSteps;
        const REAL miss = forceMiss(run, alpha);
        const bool acrossPole = prevAlpha < pole && alpha > pole;
        if (!acrossPole && std::isfinite(static_cast<double>(miss)) &&
            std::isfinite(static_cast<double>(prevMiss)) && (miss < 0.0f) != (prevMiss < 0.0f)) {
            const REAL root = bisectRoot(run, prevAlpha, alpha, false);
            const REAL s = steelForMoment(root, run.alpha1, run.upsilon, run.ratio, run.k);
            // A jump is no root: the miss must have closed.
            if (std::fabs(static_cast<double>(forceMiss(run, root))) <= 1.0e-4f && s >= 0.0f) {
                ++roots;
                if (roots == 1 || s > bestS) {
                    bestLo = prevAlpha;
                    bestHi = alpha;
                    bestS = s;
                }
            }
        }
        prevAlpha = alpha;
        prevMiss = miss;
    }
    if (roots == 0) return Zone::NoRoot;
    if (roots > 1) {
        WR(8, " 0<α<1内有", Iw(2, roots), "个α满足E.0.4两式且As≥0，取所需纵筋最多的一个");
        WR(9, R"($0<\alpha<1$内有)", Iw(2, roots), R"(个$\alpha$满足E.0.4两式且$A_s\geq0$，取所需纵筋最多的一个\\[9pt])");
    }
    run.alpha = bisectRoot(run, bestLo, bestHi, true);
    WR(9, R"(迭代后得$\alpha=)", Fw(10, 4, run.alpha), R"($\\[9pt])");
    return Zone::Root;
}

// No alpha meets both equations: no bars are chosen.
void noZoneFound() {
    const char* text = "按附录E.0.4在0<α<1内找不到同时满足两式且As≥0的α，不能配筋";
    WR(8, " ", text);
    WR(9, R"(按附录E.0.4在$0<\alpha<1$内找不到同时满足两式且$A_s\geq0$的$\alpha$，不能配筋\\[9pt])");
    WDialogPutString(1025, text);
    WDialogPutString(1026, "E.0.4无解，未配筋");
    WDialogPutString(1028, " ");
    closeReports();
}

// The bars E.0.4 asks at the alpha found, on their own circle r_s. True when
// they stay within the largest ratio of 9.3.1. (A bound of s = fy As/(fc A)
// <= 1 refused sections that a ratio of 3.3 % to 5 % carries: C25, 400 bars.)
bool steelRatio(Run& run) {
    const REAL alpha = run.alpha;
    const REAL pa = kPi * alpha;
    const REAL p2a = 2.0f * pa;
    const REAL spa = std::sin(static_cast<double>(pa));
    const REAL s2pa = std::sin(static_cast<double>(p2a));
    const REAL at = tensionAngleRatio(alpha);
    const REAL spat = std::sin(static_cast<double>(kPi * at));
    const REAL s = steelForMoment(alpha, run.alpha1, run.upsilon, run.ratio, run.k);
    const REAL n = axialResistance(alpha, run.alpha1, s);
    WR(9, R"($\pi\alpha=)", Fw(6, 3, pa), R"(,\ sin\pi\alpha=)", Fw(7, 5, spa), R"(,\ \alpha_t=)", Fw(7, 5, at),
       R"(,\ sin\pi\alpha_t=)", Fw(7, 5, spat), R"(,\ 2\pi\alpha=)", Fw(7, 5, p2a), R"(,\ sin2\pi\alpha=)",
       Fw(8, 5, s2pa), R"($\\[9pt])");
    // Five decimals: s is the difference of two near terms.
    WR(9, R"($s=\frac{\pi\upsilon e_i/r_s-\frac{2}{3}\alpha_1\frac{r}{r_s}sin^3\pi\alpha}{sin\pi\alpha+sin\pi\alpha_t})",
       R"(=\frac{3.14159\times)", Fw(7, 5, run.upsilon), R"(\times)", Fw(8, 5, run.ratio), R"(-\frac{2}{3}\times)",
       Fw(4, 2, run.alpha1), R"(\times)", Fw(7, 5, run.k), R"(\times)", Fw(7, 5, spa), "^3}{", Fw(7, 5, spa), "+",
       Fw(7, 5, spat), "}=", Fw(8, 5, s), R"($\\[9pt])");
    WR(9, R"($n=\alpha_1\alpha(1-\frac{sin2\pi\alpha}{2\pi\alpha})+(\alpha-\alpha_t)s=)", Fw(4, 2, run.alpha1),
       R"(\times)", Fw(7, 5, alpha), R"(\times(1-\frac{)", Fw(8, 5, s2pa), "}{", Fw(7, 5, p2a), "})+(",
       Fw(7, 5, alpha), "-", Fw(7, 5, at), R"()\times)", Fw(8, 5, s), "=", Fw(7, 5, n), R"(\approx\upsilon$\\[9pt])");
    run.s = s;
    run.nFound = n;
    WR(8, " α=", Fw(6, 4, alpha), ", αt=", Fw(6, 4, at), ", s=", Fw(7, 3, s), ", n=", Fw(5, 3, n));
    const REAL as = run.fc * run.A * s / run.fy;
    WR(9, R"($A_s=f_cA_cs/f_y=)", Fw(5, 1, run.fc), R"(\times)", Fw(12, 0, run.A), R"(\times)", Fw(12, 5, s), "/",
       Fw(5, 0, run.fy), "=", Fw(12, 1, as), R"(mm^2$\\[9pt])");
    WR(8, " As=Fc×Ac×s/Fy=", Fw(5, 1, run.fc), "×", Fw(12, 0, run.A), "×", Fw(12, 5, s), "/", Fw(5, 0, run.fy), "=",
       Fw(12, 1, as), "mm^2");
    run.asCompression = as;
    run.rhoNeed = as / run.A;
    // A ratio that is not a number is no design either.
    return run.rhoNeed <= kLargestColumnBarRatio;
}

// The bars E.0.4 asks pass the largest ratio: no bars are chosen.
void sectionTooSmall(const Run& run) {
    const REAL as = run.asCompression;
    const REAL percent = 100.0f * run.rhoNeed;
    WR(9, R"($\rho=A_s/A_c=)", Fw(12, 1, as), "/", Fw(12, 0, run.A), "=", Fw(9, 2, percent),
       R"(\%>5\%$,\ 超过规范9.3.1全部纵筋的最大配筋率,\ 截面尺寸偏小，承载力不够 !\\[9pt])");
    WR(8, " ρ=As/Ac=", Fw(12, 1, as), "/", Fw(12, 0, run.A), "=", Fw(9, 2, percent),
       "%>5%, 超过规范9.3.1全部纵筋的最大配筋率, 截面尺寸偏小，承载力不够 !");
    putResult(1025, rec("需As=", Fw(12, 1, as), "mm^2,ρ=", Fw(9, 2, percent), "%>5%,截面尺寸偏小，承载力不够 !"));
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
}

// GB50010-2010 9.3.1: the clear distance (mm) between neighbours of `count`
// bars of `dia` mm evenly round the circle of their centres (radius `rs`):
// the chord between two centres less one bar.
REAL clearBetweenBars(int32_t count, int32_t dia, const REAL& rs) {
    const REAL chord = 2.0 * rs * std::sin(static_cast<double>(kPi) / count);
    return chord - static_cast<double>(dia);
}
// 9.3.1 asks at least 50 mm clear.
constexpr float kLeastClearSpacing = 50.0f;

// GB50010-2010 9.3.1: bars of the routine's sizes round the circle of their
// centres (radius `rs`, mm), at least 6 of them and at least 50 mm clear
// between neighbours. The layout of least area not below `need` (fewer bars
// where two hold the same); a count of 0 where none holds it.
struct BarLayout {
    int32_t count = 0, dia = 0;
    REAL area = 0.0f;
};
BarLayout leastLayout(const REAL& need, const REAL& rs) {
    BarLayout best;
    for (int32_t k = 0; k < 11; ++k) {
        const double fits = std::ceil(static_cast<double>(need) / kBarAreas[k]);
        // More bars only close the gaps: the fewest that hold the area decide.
        if (!(fits <= 1000.0)) continue;
        const int32_t count = fits < 6.0 ? 6 : static_cast<int32_t>(fits);
        if (clearBetweenBars(count, kBarSizes[k], rs) < kLeastClearSpacing) continue;
        const REAL area = static_cast<double>(count) * kBarAreas[k];
        if (best.count == 0 || area < best.area || (area == best.area && count < best.count))
            best = {count, kBarSizes[k], area};
    }
    return best;
}

// The bars the routine places pass 9.3.1's 5 % and no layout of its sizes
// holds the area within it: no bars are chosen.
void layoutTooLarge(const Run& run, const REAL& need, const BarLayout& least) {
    const REAL needPercent = 100.0f * need / run.A;
    std::string sheet = rec(R"(按规范9.3.1全部纵筋配筋率不大于5\%,\ 钢筋净距不小于50mm,\ 所需$A_s=)", Fw(9, 1, need),
                            R"(mm^2\ (\rho=)", Fw(5, 2, needPercent), R"(\%)$)");
    std::string brief = rec(" 按规范9.3.1全部纵筋配筋率不大于5%, 钢筋净距不小于50mm, 所需As=", Fw(9, 1, need), "mm^2(ρ=",
                            Fw(5, 2, needPercent), "%)");
    if (least.count > 0) {
        const REAL percent = 100.0f * least.area / run.A;
        sheet += rec(R"(,\ 能排下的最小配筋)", Iw(2, least.count), "根直径", Iw(2, least.dia), R"(mm,\ $A_s=)",
                     Fw(9, 1, least.area), R"(mm^2,\ \rho=)", Fw(5, 2, percent), R"(\%>5\%$)");
        brief += rec(", 能排下的最小配筋", Iw(2, least.count), "根直径", Iw(2, least.dia), "mm, As=", Fw(9, 1, least.area),
                     "mm^2, ρ=", Fw(5, 2, percent), "%>5%");
    } else {
        sheet += R"(,\ 所列钢筋以净距50mm均排不下)";
        brief += ", 所列钢筋以净距50mm均排不下";
    }
    WR(9, sheet, R"(,\ 截面尺寸偏小，承载力不够 !\\[9pt])");
    WR(8, brief, ", 截面尺寸偏小，承载力不够 !");
    const std::string placed = least.count > 0 ? rec(",能排下的最小配筋ρ=", Fw(5, 2, 100.0f * least.area / run.A), "%>5%")
                                               : std::string(",净距50mm排不下");
    putResult(1025, rec("需As=", Fw(9, 1, need), "mm^2,ρ=", Fw(5, 2, needPercent), "%", placed,
                        ",截面尺寸偏小，承载力不够 !"),
              3);
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
}

// Bars round the perimeter for the larger of the areas found, at least the
// least ratio: the target's and, in compression, GB50010-2010 8.5.1's for
// the grades, whichever is larger; and no more than 9.3.1's 5 %.
void barDesign(Run& run) {
    // An area that is not a number (a branch that found none) counts as none.
    REAL need = std::fmax(std::fmax(0.0, static_cast<double>(run.asCompression)), static_cast<double>(run.asTension));
    int32_t nbar = IFDNBAR(run.ID, 40.0f);
    WR(9, "试配的纵筋根数Nbar=", Iw(2, nbar), R"(\\[9pt])");
    WR(8, " 试配的纵筋根数 NBAR=", Iw(2, nbar));
    REAL asper = need / nbar;
    int32_t dia = 0;
    REAL provided;
    FDASD1T(nbar, asper, dia, provided, kBarSizes, kBarAreas);
    REAL rho = provided / run.A;
    const REAL target = run.rhoMin / 100.0f;
    // GB50010-2010 8.5.1: all the bars of a member in compression.
    const REAL code = run.N >= 0.0f ? columnLeastTotalRatio(run.fcu, barGradeAtOrBelow(run.ISS)) : REAL(0.0f);
    const bool byCode = code > target;
    const REAL least = byCode ? code : target;
    if (least > rho) {
        if (byCode) {
            const char* note = run.fcu >= 60.0f ? "(C60及以上加0.10%)" : "";
            const char* noteSheet = run.fcu >= 60.0f ? R"((C60及以上加0.10\%))" : "";
            WR(9, R"(计算配筋小于规范8.5.1全部纵筋最小配筋率$\rho_{min}=)", Fw(4, 2, 100.0f * code), R"(\%$)",
               noteSheet, R"(,\ 大于目标最小配筋率$)", Fw(4, 2, 100.0f * target),
               R"(\%$,\ 采用以下最小配筋\\[9pt])");
            WR(8, " 计算配筋小于规范8.5.1全部纵筋最小配筋率ρmin=", Fw(4, 2, 100.0f * code), "%", note,
               ", 大于目标最小配筋率", Fw(4, 2, 100.0f * target), "%, 采用以下最小配筋");
        } else {
            bothReports("计算配筋小于目标最小配筋率，采用以下最小配筋");
        }
        need = least * run.A;
        asper = need / nbar;
        FDASD1T(nbar, asper, dia, provided, kBarSizes, kBarAreas);
        rho = provided / run.A;
    }
    // GB50010-2010 9.3.1: the layout placed keeps 50 mm clear (tested only
    // past 5 % before: 44 D40 on a 530 mm circle stood 35.6 mm apart).
    const REAL clear = clearBetweenBars(nbar, dia, run.rs);
    const bool tooClose = clear < kLeastClearSpacing;
    if (rho > kLargestColumnBarRatio || tooClose) {
        // The least layout of the routine's sizes that holds the area within
        // 5 % and 50 mm clear, if any.
        const BarLayout alt = leastLayout(need, run.rs);
        const REAL was = 100.0f * rho;
        if (rho > kLargestColumnBarRatio) {
            WR(9, Iw(2, nbar), "根直径", Iw(2, dia), R"(mm,\ $A_s=)", Fw(9, 1, provided), R"(mm^2,\ \rho=)", Fw(5, 2, was),
               R"(\%>5\%$\\[9pt])");
            WR(8, " ", Iw(2, nbar), "根直径", Iw(2, dia), "mm, As=", Fw(9, 1, provided), "mm^2, ρ=", Fw(5, 2, was), "%>5%");
        } else {
            WR(9, Iw(2, nbar), "根直径", Iw(2, dia), R"(mm,\ 钢筋净距$2r_s\sin(\pi/n)-d=2\times)", Fw(6, 1, run.rs),
               R"(\times\sin(\pi/)", Iw(2, nbar), ")-", Iw(2, dia), "=", Fw(5, 1, clear), R"(mm<50mm$\\[9pt])");
            WR(8, " ", Iw(2, nbar), "根直径", Iw(2, dia), "mm, 钢筋净距2rs×sin(π/n)-d=2×", Fw(6, 1, run.rs), "×sin(π/",
               Iw(2, nbar), ")-", Iw(2, dia), "=", Fw(5, 1, clear), "mm<50mm");
        }
        if (alt.count == 0 || alt.area > kLargestColumnBarRatio * run.A) {
            layoutTooLarge(run, need, alt);
            return;
        }
        WR(9, R"(按规范9.3.1全部纵筋配筋率不大于5\%,\ 钢筋净距不小于50mm,\ 改取面积不小于所需的最小配筋\\[9pt])");
        WR(8, " 按规范9.3.1全部纵筋配筋率不大于5%, 钢筋净距不小于50mm, 改取面积不小于所需的最小配筋");
        nbar = alt.count;
        dia = alt.dia;
        provided = alt.area;
        rho = provided / run.A;
    }
    const REAL percent = 100.0f * rho;
    WR(9, " 配筋结果：", Iw(3, nbar), "根，直径D", Iw(2, dia), "钢筋，$A_s=", Fw(7, 1, provided), R"(mm^2,\ \rho_s=)",
       Fw(4, 2, percent), R"(\%$\\[9pt])");
    WR(8, " N=", Fw(8, 1, run.nd), " M2=", Fw(8, 1, run.zm2), " bars", Iw(2, nbar), "D", Iw(2, dia), " As=",
       Fw(7, 1, provided), "mm^2,ρ=", Fw(4, 2, percent), "%");
    putResult(1025, rec(Iw(2, nbar), "根", Iw(2, dia), "mm直径钢筋,As=", Fw(7, 1, provided), "mm^2,ρ=",
                           Fw(5, 2, percent), "%"));
    const REAL slenderness = run.lcmm / run.D;
    if (run.KCASE == 1 || slenderness < 25.0f) {
        putResult(1026, rec("配筋率ρ=", Fw(5, 2, percent), " %"));
        WR(8, " 配筋率ρ=", Fw(5, 2, percent), " %");
    } else {
        const std::string advice =
            rec("配筋率ρ=", Fw(5, 2, percent), " %, 柱细长比=", Fw(5, 1, slenderness), " 建议用模型柱法再计算。");
        putResult(1026, advice);
        WR(8, " " + advice);
    }
    WDialogPutString(1028, " ");
    closeReports();
}

void unknownCase(const int32_t& KCASE) {
    const std::string text = rec("计算类型KCASE=", Iw(2, KCASE), "不是0或1，不计算");
    bothReports(text);
    WDialogPutString(1025, text);
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
}

// RCCPJ's table's refusals, each named under the sheet's heading, the
// first in field 1025, and both reports closed.
bool circularDesignRefused(const ArgumentCheck& c) {
    if (!c.report()) return false;
    WDialogPutString(1025, c.first());
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
    return true;
}

// The sheet's input block and the order of the end moments.
void inputLines(Run& run, const int32_t& ICS, const REAL& XLC) {
    TEXZDCFIG(0, run.ID, 0, run.ID, 0);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$D=", Iw(5, run.ID), R"(mm,\ a_s=)", Iw(3, run.IA), R"(mm,\ h_0=)", Iw(5, run.ID - run.IA),
       R"(mm$,\ 混凝土C)", Iw(2, ICS), R"(,\ 钢筋)", Iw(3, run.ISS), R"($MPa$\\[9pt])");
    // A column bent one way has two end moments; the slender column's are
    // the moments about x and y of its vector moment.
    const bool ends = run.KCASE == 0;
    WR(9, "$l_c=", Fw(7, 2, XLC), R"(m,\ N=)", Fw(12, 2, run.N), ends ? R"(kN,\ M_2=)" : R"(kN,\ M_{x2}=)",
       Fw(11, 2, run.zm2), ends ? R"(,\ M_1=)" : R"(,\ M_{y2}=)", Fw(11, 2, run.zm1), R"(kN\bullet m$\\[9pt])");
    if (ends) {
        // The moment magnifier and the design take the end moments in the
        // order of GB50010-2010 6.2.3, whichever was given first.
        const EndMoments em = orderEndMoments(run.zm1, run.zm2);
        reportEndMomentOrder(em);
        run.zm1 = em.m1;
        run.zm2 = em.m2;
    }
}

// The design's basis: seismic (KZ > 0, with gamma_RE by the axial ratio) or
// not, the target ratio, and the run's strengths, lengths and section.
void designBasis(Run& run, const int32_t& ICS, const int32_t& KZ, const REAL& XLC) {
    const REAL fcu = static_cast<double>(ICS);
    run.fcu = fcu;
    run.fc = GETFC(fcu);
    run.D = static_cast<double>(run.ID);
    run.NN = 1000.0f * run.N;
    REAL nSeismic = 0.0f;
    if (KZ > 0) {
        nSeismic = run.NN / (run.fc * 3.1416f * run.D * run.D / 4.0f);
        WR(8, " 抗震设计。目标最小配筋率ρ=", Fw(7, 2, run.rhoMin), "%, n=N/(Fc×pi×r^2)=", Fw(12, 2, run.N), "/(3.1416×",
           Fw(5, 1, run.fc), "×", Iw(4, run.ID / 2), "^2)=", Fw(6, 3, nSeismic));
        WR(9, R"(抗震设计。目标最小配筋率$\rho=)", Fw(7, 2, run.rhoMin), R"(\%$)");
        WR(9, R"($n=N/(f_c\pi r^2)=)", Fw(12, 2, run.N), R"(/(3.1416\times)", Fw(5, 1, run.fc), R"(\times)",
           Iw(4, run.ID / 2), "^2)=", Fw(6, 3, nSeismic), R"($\\[9pt])");
    } else {
        WR(8, " 非抗震设计。目标最小配筋率ρ=", Fw(7, 2, run.rhoMin), "%");
        WR(9, R"(非抗震设计。目标最小配筋率$\rho=)", Fw(7, 2, run.rhoMin), R"(\% $\\[9pt])");
    }
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    if (KZ > 0) seismicFactor(run, nSeismic);
    run.NN = 1000.0f * run.nd;

    run.lcmm = 1000.0f * XLC;
    run.fy = barStrength(run.ISS);
    WR(8, " CC=", Fw(5, 1, fcu), " 两方向上下支撑点间距离=", Fw(9, 0, run.lcmm), " mm");
    WR(8, " DC=", Fw(7, 0, run.D), " mm,Fy=", Iw(4, INT(run.fy)), " N/mm^2");
    run.M1 = 1.0e6f * run.zm2;
    // The larger end moment M2 (about x for the slender column), in N.mm: the
    // variable is the design's M1, the name on the report the input's.
    WR(8, run.KCASE == 0 ? " 作用弯矩M2=" : " 作用弯矩Mx2=", Fw(15, 1, run.M1), "N·mm");
    run.r = run.D / 2.0f;
    run.rs = run.r - static_cast<double>(run.IA);
    run.k = run.r / run.rs;
    run.alpha1 = stressBlockAlpha1(fcu);
    run.A = kPi * run.D * run.D / 4.0f;
    run.upsilon = run.NN / (run.fc * run.A);
    WR(9, R"($A_c=0.25\pi D^2=0.25\times3.1416\times)", Iw(5, run.ID), "^2=", Fw(12, 0, run.A), R"(mm^2$\\[9pt])");
}

// The slender column's vector moment and the model column's end curvature:
// concrete at its ultimate strain and the tension bars at yield over r +
// r_s = D - a.
void vectorMomentLines(Run& run) {
    run.M1 = 1.0e6f * std::sqrt(run.zm1 * run.zm1 + run.zm2 * run.zm2);
    WR(9, R"(矢量弯矩$M_1=\sqrt{M^2_x+M^2_y}=\sqrt{)", Fw(9, 2, run.zm2), "^2+", Fw(9, 2, run.zm1), "^2}=",
       Fw(9, 2, run.M1 / 1.0e6f), R"(\times10^6N\bullet mm$\\[9pt])");
    run.curvature = (0.0033f + run.fy / 200000.0f) / (run.D - run.IA);
    WR(9, R"($\frac{1}{r}=\frac{0.0033+f_y/E_s}{D-a}=\frac{0.0033+)", Fw(4, 0, run.fy), "/200000}{",
       Fw(5, 0, run.D - run.IA), "}=", Fw(9, 7, run.curvature), R"($\\[9pt])");
    WR(8, " 曲率RDR1=1/r=", Fw(12, 8, run.curvature));
    WR(9, R"($\upsilon=N/(f_cA_c)=)", Fw(12, 0, run.NN), "/(", Fw(4, 1, run.fc), R"(\times)", Fw(9, 0, run.A), ")=",
       Fw(6, 3, run.upsilon), R"($\\[9pt])");
}

// A force in compression (or none): the second-order effect by the case,
// the compression zone of E.0.4 and the bars, each ending the run.
void compressionDesign(Run& run) {
    const REAL ri = run.D / 4.0f;
    const REAL lci = run.lcmm / ri;
    // The ordinary column's second-order check prints l_c/i itself.
    if (run.KCASE == 0)
        WR(9, R"(圆截面回转半径$i=D/4=)", Fw(7, 1, ri), R"(mm$\\[9pt])");
    else
        WR(9, R"(圆截面回转半径$i=D/4=)", Fw(7, 1, ri), R"(mm,\ l_c/i=)", Fw(9, 2, lci), R"($\\[9pt])");
    WR(8, " 圆截面回转半径i=D/4=", Fw(7, 1, ri), "mm, lc/i=", Fw(9, 2, lci));
    const bool force = run.KCASE == 0 ? ordinaryRatio(run, lci) : slenderRatio(run);
    if (!force) {
        endDesignWithoutForce();
        return;
    }
    switch (searchAlpha(run)) {
        case Zone::NoRoot:
            noZoneFound();
            return;
        case Zone::ConcreteAlone:
            run.asCompression = 0.0f;
            break;
        case Zone::Root:
            if (!steelRatio(run)) {
                sectionTooSmall(run);
                return;
            }
            break;
    }
    barDesign(run);
}

}  // namespace

void RCCPJ(const int32_t& KCASE, const int32_t& IA, const int32_t& ID, const int32_t& ICS, const int32_t& ISS,
           const int32_t& KZ, const REAL& XLC, const REAL& RHOMIN, const REAL& N, const REAL& ZM1,
           const REAL& ZM2) {
    if (KCASE == 0) {
        sheetHeading(214, "zun0214.pdf", "圆形柱承载力计算");
    } else if (KCASE == 1) {
        sheetHeading(221, "zun0221.pdf", "圆形细长柱承载力计算");
    } else {
        sheetHeading(214, "zun0214.pdf", "圆形柱承载力计算");
        unknownCase(KCASE);
        return;
    }
    // What RCCPJ cannot work with: a diameter of nothing or less, bars not inside
    // it (0 < a_s < D/2), a grade outside C15..C80, bars outside 235..600, a
    // seismic flag below 0, a length of nothing or past any column's, a target
    // ratio outside 0..100 % (one past 9.3.1's 5 % is refused by the bars it
    // asks, in the design's own words), a force or moment that is no number
    // (each had printed "NaN" or "Infinity").
    const ArgumentCheck args("RCCPJ", {
        {{"柱直径D", "柱直径$D$"}, ID, rule::wholeLength()},
        {kBarCentreAs, IA, rule::barCentre(ID, "D")},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {kBarGrade, ISS, rule::barGrade()},
        {{"抗震设计标志", "抗震设计标志"}, KZ, [](ArgumentCheck& c, const Argument& a, int32_t v) {
             c.require(v >= 0, a, v, {"应为0(非抗震设计)或大于0(抗震设计)", "应为$0$(非抗震设计)或大于$0$(抗震设计)"});
         }},
        {{"计算长度lc(m)", "计算长度$l_c$(m)"}, XLC, rule::length(LengthUnit::Metre)},
        {{"目标最小配筋率ρ(%)", R"(目标最小配筋率$\rho$(\%))"}, RHOMIN, rule::within(0.0f, 100.0f)},
        {{"轴向力N", "轴向力$N$"}, N, rule::force()},
        {{"弯矩M1", "弯矩$M_1$"}, ZM1, rule::moment()},
        {{"弯矩M2", "弯矩$M_2$"}, ZM2, rule::moment()},
    });
    if (circularDesignRefused(args)) return;
    Run run;
    run.KCASE = KCASE;
    run.IA = IA;
    run.ID = ID;
    run.ISS = ISS;
    run.N = N;
    run.nd = N;
    run.zm1 = ZM1;
    run.zm2 = ZM2;
    run.rhoMin = RHOMIN;
    inputLines(run, ICS, XLC);
    designBasis(run, ICS, KZ, XLC);
    if (KCASE == 1) vectorMomentLines(run);
    if (N < 0.0f) {
        if (tension(run)) barDesign(run);
        return;
    }
    compressionDesign(run);
}

}  // namespace woj
