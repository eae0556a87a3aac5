#include "serviceability/zunrslc.h"

#include <cmath>
#include <string>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/signednumber.h"
#include "runtime/units.h"
#include "serviceability/substituted.h"
#include "serviceability/zunrpjsl_share.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// gamma_RE of a member in eccentric tension (Table 11.1.6) as the reports
// print it, and the divisor of the capacities: the value so printed in
// seismic design, 1 otherwise.
std::string gammaRE() { return gammaREText(kGammaRETension); }
double gammaREFactor(bool seismic) { return seismic ? printedAt(kGammaRETension, 2) : 1.0; }

struct Check {
    bool seismic = false;
    int32_t IA = 0, IB = 0, IH = 0;
    REAL a, b, h, h0, fc, xib, fy, fyp, alpha1;
    REAL AS, ASBAR;
};

// fy and f'y of a steel code with the brief line that states them; a code
// the table does not hold has neither and no line.
void steelStrengths(Check& c, int32_t ISS, int32_t ICS) {
    // f'y of HRB500 is 435: the axial-compression 400 it took gave N_u 0.1 to
    // 1.2 % low.
    if (!eccentricTensionBarStrengths(ISS, c.fy, c.fyp)) return;
    const int32_t fy = INT(c.fy), fyp = INT(c.fyp);
    if (fy <= 300)
        WR(8, " C", Iw(2, ICS), "; Fy=F\"y=", Iw(4, fy), " N/mm^2; Fc=", Fw(4, 1, c.fc), " N/mm^2; ξb=", Fw(5, 3, c.xib));
    else if (fy == 360)
        WR(8, " C", Iw(2, ICS), " Fy=F\"y=", Iw(4, fy), " N/mm^2; Fc=", Fw(4, 1, c.fc), " N/mm^2; ξb=", Fw(5, 3, c.xib));
    else
        WR(8, " C", Iw(2, ICS), " Fy= ", Iw(3, fy), ", F\"y= ", Iw(3, fyp), " N/mm^2; Fc=", Fw(4, 1, c.fc),
           " N/mm^2; ξb=", Fw(5, 3, c.xib));
}

// One capacity line of the sheet: "<formula>=\frac{fy x A x (h0-a)}{[gamma_RE x ]e}=Nu kN",
// the arm with the places at which N_u redoes to its two places.
void sheetMomentCapacity(const Check& c, const char* formula, const REAL& fy, const REAL& area,
                         const REAL& arm, const REAL& Nu) {
    const LineOperand e{arm, 7, 1};
    const double shown = printedAt(Nu / 1000.0f, 2);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = printedAt(fy, 0) * printedAt(area, 1) * (c.IH - 2 * c.IA) /
                              (gammaREFactor(c.seismic) * e.shown(k)) / 1000.0;
        return redoesTo(redone, shown, 2);
    });
    WR(9, formula, Fw(4, 0, fy), R"(\times)", Fw(7, 1, area), R"(\times()", Iw(4, c.IH - c.IA), "-",
       Iw(3, c.IA), c.seismic ? ")}{" + gammaRE() + R"(\times)" : ")}{", e.field(k), "}=", Fw(8, 2, Nu / 1000.0f),
       R"(kN$\\[9pt])");
}

// The seismic capacities divide by gamma_RE.
REAL design(const Check& c, const REAL& capacity) {
    if (c.seismic) return capacity / kGammaRETension;
    return capacity;
}

// Nu = fy As - f'y A's - alpha1 fc b xi h0 with its sheet line (xi or xi_b),
// xi with the places at which N_u redoes to its two places (xi 0.2110 put
// it 0.07 kN out).
REAL forceCapacity(const Check& c, const REAL& xi, const char* seismicFormula, const char* plainFormula) {
    const REAL Nu = design(c, c.fy * c.AS - c.fyp * c.ASBAR - c.alpha1 * c.fc * c.b * xi * c.h0);
    const LineOperand x{xi, 6, 4};
    const double shown = printedAt(Nu / 1000.0f, 2);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = (printedAt(c.fy, 0) * printedAt(c.AS, 1) - printedAt(c.fyp, 0) * printedAt(c.ASBAR, 1) -
                               printedAt(c.alpha1, 2) * printedAt(c.fc, 1) * c.IB * x.shown(k) * (c.IH - c.IA)) /
                              gammaREFactor(c.seismic) / 1000.0;
        return redoesTo(redone, shown, 2);
    });
    WR(9, c.seismic ? seismicFormula : plainFormula, Fw(4, 0, c.fy), R"(\times)", Fw(7, 1, c.AS), "-",
       Fw(4, 0, c.fyp), R"(\times)", Fw(7, 1, c.ASBAR), "-", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc),
       R"(\times)", Iw(4, c.IB), R"(\times)", x.field(k), R"(\times)", Iw(4, c.IH - c.IA),
       c.seismic ? ")/" + gammaRE() + "=" : "=", Fw(8, 2, Nu / 1000.0f), R"(kN$\\[9pt])");
    return Nu;
}

// The places N and N_u (kN) take in a verdict: two, or as many more as show
// how they stand.
int verdictPlaces(const REAL& Nu, const REAL& N) { return comparisonDecimals(Nu / 1000.0f, N, 2); }

// N against N_u on the sheet (both branches give it now; the small case had
// printed N_u beside N with no comparison): true when N <= N_u.
bool capacityVerdict(const REAL& Nu, const REAL& N) {
    const REAL NuKn = Nu / 1000.0f;
    const bool met = NuKn >= N;
    const int places = verdictPlaces(Nu, N);
    WR(9, "$N=", withPlaces(8, 2, places, N), met ? R"(kN\leq N_u=)" : "kN>N_u=", withPlaces(8, 2, places, NuKn),
       met ? R"(kN$,\ 满足承载力要求\\[9pt])" : R"(kN$,\ 不满足承载力要求\\[9pt])");
    return met;
}

void sheetEccentricityKind(const Check& c, const char* relation, const char* kind) {
    WR(9, relation, Iw(4, c.IH - c.IA), "-", Iw(3, c.IA), ")=", halfDepthLessCover(4, c.IH, c.IA), "mm$", kind);
    WR(9, R"(②计算配筋\\[9pt])");
}

void smallEccentricity(const Check& c, const REAL& e0, const REAL& N) {
    sheetEccentricityKind(c, R"($e_0\leq 0.5(h_0-a"_s)=0.5\times()", R"(属于小偏心受拉\\[9pt])");
    const REAL e = 0.5f * c.h - e0 - c.a;
    const REAL ep = 0.5f * c.h + e0 - c.a;
    const PrintedSum eSum = printedSum({{0.5, c.h}, -e0, -c.a}, e, 1, 1, 9);
    const PrintedSum epSum = printedSum({{0.5, c.h}, e0, -c.a}, ep, 1, 1, 9);
    WR(9, R"($e=h/2-e_0-a_s=0.5\times)", Iw(5, c.IH), "-", bracketedIfNegative(6 + eSum.termPlaces, eSum.termPlaces, e0),
       "-", Iw(3, c.IA), "=", eSum.printedTotal(6), R"(mm$\\[9pt])");
    WR(9, R"($e"=h/2+e_0-a"_s=0.5\times)", Iw(5, c.IH), "+", bracketedIfNegative(6 + epSum.termPlaces, epSum.termPlaces, e0),
       "-", Iw(3, c.IA), "=", epSum.printedTotal(6), R"(mm$\\[9pt])");
    WR(8, " e0=", Fw(6, 1, e0), " mm; e=", Fw(6, 1, e), " mm; e\"=", Fw(6, 1, ep), " mm");
    // N on the line of As (e = 0) or of A's (e' = 0): the moments about that
    // line hold for any N, so that condition sets no limit and the other one
    // governs (GB50010-2010 6.2.23). Over a zero arm it gave an infinity.
    const bool onAs = !(e > 0.0f), onAsp = !(ep > 0.0f);
    REAL Nu = 0.0f, Nu1 = 0.0f;
    if (onAs) {
        WR(9, R"($e=0$，$N$作用于$A_s$合力点上，对该点的力矩平衡式不控制\\[9pt])");
        WR(8, " e=0，N作用于As合力点上，对该点的力矩平衡式不控制");
    } else {
        Nu = design(c, c.fy * c.ASBAR * (c.h0 - c.a) / e);
        sheetMomentCapacity(c, c.seismic ? R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{\gamma_{RE}e}=\frac{)"
                                         : R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{e}=\frac{)",
                            c.fy, c.ASBAR, e, Nu);
    }
    if (onAsp) {
        WR(9, R"x($e"=0$，$N$作用于$A"_s$合力点上，对该点的力矩平衡式不控制\\[9pt])x");
        WR(8, R"x( e"=0，N作用于A"s合力点上，对该点的力矩平衡式不控制)x");
    } else {
        Nu1 = design(c, c.fy * c.AS * (c.h0 - c.a) / ep);
        sheetMomentCapacity(c, c.seismic ? R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{\gamma_{RE}e"}=\frac{)"
                                         : R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{e"}=\frac{)",
                            c.fy, c.AS, ep, Nu1);
    }
    if (onAs || onAsp) {
        if (onAs) Nu = Nu1;
        WR(8, onAs ? " Nu=Nu1=" : " Nu=", Fw(12, 1, Nu), "N");
        WR(9, onAs ? "得$N_u=N_{u1}=" : "得$N_u=", Fw(8, 2, Nu / 1000.0f), R"(kN$\\[9pt])");
    } else {
        WR(8, " Nu=", Fw(12, 1, Nu), ",Nu1=", Fw(12, 1, Nu1), "N, 取小者");
        if (Nu1 < Nu) Nu = Nu1;
        WR(9, "取两者较小者，得$N_u=", Fw(8, 2, Nu / 1000.0f), R"(kN$\\[9pt])");
    }
    const bool met = capacityVerdict(Nu, N);
    const std::string text = rec("小偏心受拉e0=", Fw(8, 1, e0), " mm; Nu=", withPlaces(12, 2, verdictPlaces(Nu, N), Nu * 0.001f),
                                 met ? "kN≥N满足。" : "kN＜N不满足。");
    WR(8, " " + text);
    showResult(text);
}

void largeEccentricity(const Check& c, const REAL& e0, const REAL& N) {
    sheetEccentricityKind(c, R"($e_0>0.5(h_0-a"_s)=0.5\times()", R"(属于大偏心受拉\\[9pt])");
    const REAL e = e0 - 0.5f * c.h + c.a;
    const REAL ep = e0 + 0.5f * c.h - c.a;
    const PrintedSum eSum = printedSum({e0, {-0.5, c.h}, c.a}, e, 1, 1, 9);
    const PrintedSum epSum = printedSum({e0, {0.5, c.h}, -c.a}, ep, 1, 1, 9);
    WR(9, R"($e=e_0-h/2+a_s=)", eSum.term(7, e0), R"(-0.5\times)", Iw(5, c.IH), "+", Iw(3, c.IA), "=",
       eSum.printedTotal(6), R"(mm$\\[9pt])");
    WR(9, R"($e"=e_0+h/2-a"_s=)", epSum.term(7, e0), R"(+0.5\times)", Iw(5, c.IH), "-", Iw(3, c.IA), "=",
       epSum.printedTotal(6), R"(mm$\\[9pt])");

    const REAL k = 1.0f + e / c.h0;
    const REAL xi = k - std::sqrt(k * k - 2.0f * (c.fy * c.AS * e - c.fyp * c.ASBAR * ep) /
                                              (c.alpha1 * c.fc * c.b * c.h0 * c.h0));
    WR(9, R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-)",
       R"(\frac{2(f_yA_se-f"_yA"_se")}{\alpha_1f_cbh^2_0}}$\\[9pt])");
    WR(9, R"(\indent$=(1+\frac{)", Fw(7, 1, e), "}{", Iw(4, c.IH - c.IA), R"(})-\sqrt{(1+\frac{)", Fw(7, 1, e),
       "}{", Iw(4, c.IH - c.IA), R"(})^2-\frac{2()", Fw(4, 0, c.fy), R"(\times)", Fw(7, 1, c.AS), R"(\times)",
       Fw(7, 1, e), "-", Fw(4, 0, c.fyp), R"(\times)", Fw(7, 1, c.ASBAR), R"(\times)", Fw(7, 1, ep), ")}{",
       Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB), R"(\times)",
       Iw(4, c.IH - c.IA), R"(^2}}$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(7, 4, xi));
    const REAL lower = 2.0f * c.a / c.h0;
    REAL Nu;
    if (xi < 0.0f) {
        // No compression zone at all (A's as large as As far out): the
        // x < 2a' formula, moments about A's, stands for it.
        WR(8, " e0=", Fw(6, 1, e0), " mm; e=", Fw(6, 1, e), " mm; e\"=", Fw(6, 1, ep), " mm,ξ=", Fw(6, 3, xi),
           "<0,即x<0,按x<2a\"的公式计算Nu");
        WR(9, R"x(<0$，即$x=\xi h_0<0$，受压区不存在，按$x<2a"_s$的公式（对$A"_s$合力点取矩）计算$N_u$\\[9pt])x");
    } else {
        WR(8, " e0=", Fw(6, 1, e0), " mm; e=", Fw(6, 1, e), " mm; e\"=", Fw(6, 1, ep), " mm,ξ=", Fw(5, 3, xi));
    }
    if (xi < lower) {
        if (!(xi < 0.0f))
            WR(9, R"(<\frac{2a"_s}{h_0}=\frac{2\times)", Iw(3, c.IA), "}{", Iw(4, c.IH - c.IA), "}=",
               Fw(7, 3, lower), R"($\\[9pt])");
        Nu = design(c, c.fy * c.AS * (c.h0 - c.a) / ep);
        sheetMomentCapacity(c, c.seismic ? R"($N_u=\frac{f_yA_s(h_0-a"_s)}{\gamma_{RE}e"}=\frac{)"
                                         : R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{)",
                            c.fy, c.AS, ep, Nu);
    } else if (xi <= c.xib) {
        WR(9, R"(\geq\frac{2a"_s}{h_0}=\frac{2\times)", Iw(3, c.IA), "}{", Iw(4, c.IH - c.IA), "}=",
           Fw(7, 3, lower), R"($,\ 且$\leq\xi_b=)", Fw(5, 3, c.xib), R"($\\[9pt])");
        Nu = forceCapacity(c, xi, R"($N_u=(f_yA_s-f"_yA"_s-\alpha_1f_cb\xi h_0)/\gamma_{RE}=()",
                           R"($N_u=f_yA_s-f"_yA"_s-\alpha_1f_cb\xi h_0=)");
    } else {
        // xi beyond xi_b, or no real xi at all (the root's argument below
        // zero): the concrete governs either way, so both capacities are
        // taken and the smaller one stands.
        if (std::isnan(static_cast<double>(xi))) WR(8, " ξ方程无实根，按ξ>ξb计算");
        WR(9, R"(>\xi_b=)", Fw(5, 3, c.xib), R"($\\[9pt])");
        Nu = forceCapacity(c, c.xib, R"($N_u=(f_yA_s-f"_yA"_s-\alpha_1f_cb\xi_bh_0)/\gamma_{RE}=()",
                           R"($N_u=f_yA_s-f"_yA"_s-\alpha_1f_cb\xi_bh_0=)");
        // The moment condition about As gives a force only over e: the
        // concrete block at xi_b and A's, both about the line of As, resist N e.
        const REAL Nu1 = design(c, (c.alpha1 * c.fc * c.b * c.xib * c.h0 * c.h0 * (1.0f - 0.5f * c.xib) +
                                    c.fyp * c.ASBAR * (c.h0 - c.a)) / e);
        // xi_b and e with the places at which N_u1 redoes to its two places
        const LineOperand xib{c.xib, 5, 3}, arm{e, 7, 1};
        const double h0 = c.IH - c.IA, shown = printedAt(Nu1 / 1000.0f, 2);
        const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
            const double x = xib.shown(k);
            const double moment = printedAt(c.alpha1, 2) * printedAt(c.fc, 1) * c.IB * x * h0 * h0 * (1.0 - 0.5 * x) +
                                  printedAt(c.fyp, 0) * printedAt(c.ASBAR, 1) * (h0 - c.IA);
            return redoesTo(moment / (gammaREFactor(c.seismic) * arm.shown(k)) / 1000.0, shown, 2);
        });
        WR(9, c.seismic ? R"($N_{u1}=\frac{\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f"_yA"_s(h_0-a"_s)}{\gamma_{RE}e}=\frac{)"
                        : R"($N_{u1}=\frac{\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f"_yA"_s(h_0-a"_s)}{e}=\frac{)",
           Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB), R"(\times)",
           xib.field(k), R"(\times)", Iw(4, c.IH - c.IA), R"(^2(1-0.5\times)", xib.field(k), ")+",
           Fw(4, 0, c.fyp), R"(\times)", Fw(7, 1, c.ASBAR), R"(\times()", Iw(4, c.IH - c.IA), "-", Iw(3, c.IA),
           c.seismic ? ")}{" + gammaRE() + R"(\times)" : ")}{", arm.field(k), "}=", Fw(8, 2, Nu1 / 1000.0f), R"(kN$\\[9pt])");
        if (Nu1 < Nu) Nu = Nu1;
        WR(9, "取两者较小者，得$N_u=", Fw(8, 2, Nu / 1000.0f), R"(kN$\\[9pt])");
    }
    const bool met = capacityVerdict(Nu, N);
    const std::string text = rec("大偏拉e0=", Fw(8, 1, e0), "mm;Nu=", withPlaces(7, 2, verdictPlaces(Nu, N), Nu * 0.001f),
                                 met ? "kN≥N满足。" : "kN＜N不满足。");
    WR(8, " " + text);
    showResult(text);
}

}  // namespace

void ZUNRSLC(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
             const int32_t& ISS, const int32_t& KZ, const REAL& AS, const REAL& ASBAR, const REAL& XM,
             const REAL& ZL) {
    Check c;
    c.seismic = KZ == 1;
    c.IA = IA;
    c.IB = IB;
    c.IH = IH;
    c.AS = AS;
    c.ASBAR = ASBAR;
    const REAL fcu = static_cast<double>(ICS);
    c.alpha1 = stressBlockAlpha1(fcu);
    c.a = static_cast<double>(IA);
    c.b = static_cast<double>(IB);
    c.h = static_cast<double>(IH);
    c.h0 = c.h - c.a;

    WR(8, " 矩形单向偏心受拉构件承载力复核");
    WR(8, " N=", Fw(8, 2, ZL), " kN; M=", Fw(8, 2, XM), " kN-m; As=", Fw(7, 1, AS), "; A\"s=", Fw(7, 1, ASBAR),
       " mm^2");
    WR(8, " b=", Fw(5, 0, c.b), "mm; a=a\"=", Fw(4, 0, c.a), "mm; h=", Fw(6, 0, c.h), "mm; h0=", Fw(6, 0, c.h0), "mm");
    eccentricTensionSheetHead(206, "woj0206.pdf", "矩形单向偏心受拉构件承载力复核", IB, IH);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), R"(mm,\ a_s=a"_s=)", Iw(3, IA), R"(mm$,\ 混凝土C)", Iw(2, ICS),
       R"(,\ 钢筋)", Iw(3, ISS), R"(MPa\\[9pt])");
    WR(9, "$A_s=", Fw(7, 1, AS), R"(mm^2,\ A"_s=)", Fw(7, 1, ASBAR), R"(mm^2,\ N=)", Fw(7, 2, ZL), R"(kN,\ M=)",
       Fw(6, 2, XM), c.seismic ? R"(kN\bullet m$,\ 抗震设计\\[9pt])" : R"(kN\bullet m$,\ 非抗震设计\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    c.fc = GETFC(fcu);
    c.xib = CKMAX(fcu, ISS);
    steelStrengths(c, ISS, ICS);

    if (ZL <= 0.0f) {
        WR(8, " 受拉复核，拉力应填正数！");
        WDialogPutString(1025, "受拉复核，拉力应填正数！");
    } else {
        WR(9, R"(①求偏心距\\[9pt])");
        const REAL e0 = XM * 1000.0f / ZL;
        WR(9, R"($e_0=\frac{M}{N}=\frac{)", Fw(9, 2, XM), R"(\times10^3}{)", Fw(9, 1, ZL), "}=", Fw(7, 1, e0),
           R"(mm$\\[9pt])");
        if (e0 < -(0.5f * c.h - c.a)) {
            // A moment of the other sign beyond the small case puts N
            // outside the A's face: the same check with the faces exchanged
            // (the small case's capacities came out below zero).
            Check mirrored = c;
            mirrored.AS = c.ASBAR;
            mirrored.ASBAR = c.AS;
            WR(9, R"x($M<0$，$|e_0|>0.5h-a_s$：轴向拉力偏向$A"_s$一侧，以下按$|e_0|$计算，$A_s$、$A"_s$互换：$A_s=)x",
               Fw(7, 1, mirrored.AS), R"x(mm^2,\ A"_s=)x", Fw(7, 1, mirrored.ASBAR), R"(mm^2$\\[9pt])");
            WR(8, " M<0,|e0|>h/2-a:N偏向A\"s一侧,按|e0|计算,As与A\"s互换:As=", Fw(7, 1, mirrored.AS), "; A\"s=",
               Fw(7, 1, mirrored.ASBAR), " mm^2");
            largeEccentricity(mirrored, REAL(-e0), ZL);
        } else if (e0 <= 0.5f * c.h - c.a) {
            smallEccentricity(c, e0, ZL);
        } else {
            largeEccentricity(c, e0, ZL);
        }
    }
    closeReports();
}

}  // namespace woj
