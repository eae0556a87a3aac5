#include "serviceability/zunftgm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "basis/sectionshape.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "report/signednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "serviceability/fatigue.h"
#include "serviceability/substituted.h"

namespace woj {
namespace {

const char* const kMet = "满足要求";
const char* const kFailed = "不满足要求";
const char* const kOutsideTable = "超出规范可用范围，不作验算结论";

// An area the section's lines substitute, as typed (1256.64, not 1256.6),
// as the section is worked from it.
Field typedArea(const REAL& v) { return withPlaces(7, 1, givenPlaces(v, 1), v); }

// The brief report's coefficient line of an x0 equation and the sheet's root.
void rootLines(double A, double B, double C, double rootD, const REAL& x0) {
    WR(8, " 方程系数A=", Fw(7, 0, A), "; B=", Fw(9, 1, B), "; C=", Fw(12, 0, C), " √BB-4AC=", Fw(12, 1, rootD),
       "; X0=", Fw(7, 2, x0));
    WR(9, R"(解之,\ 得$x_0=)", Fw(7, 2, x0), R"(mm$\\[9pt])");
}

void coefficientLine(double A, double B, double C) {
    WR(9, R"($$)", Fw(7, 1, A), "x^2_0+", Fw(9, 1, B), "x_0", C < 0.0 ? "" : "+", Fw(12, 1, C), R"(=0$$)");
}

// 6.7.6-1 on the rectangle of the section's width (b, or b'f when the zone
// lies in the flange): the equation, its numbers and its root.
void rectangleEquation(const FatigueSection& sec, int32_t width, int32_t IAB, const REAL& AS, const REAL& ASBAR,
                       double aE, const REAL& h0) {
    const char* const w = sec.kind == FatigueSection::Kind::InFlange ? R"x(b"_f)x" : "b";
    if (!sec.doubly) {
        WR(9, R"($\frac{)", w, R"(x^2_0}{2}-\alpha^f_EA_s(h_0-x_0)=0$\\[9pt])");
        WR(9, R"($\frac{)", Iw(5, width), R"(x^2_0}{2}-)", Fw(7, 4, aE), R"(\times)", typedArea(AS), "(",
           Iw(4, INT(h0)), R"(-x_0)=0$\\[9pt])");
    } else {
        WR(9, R"($\frac{)", w, R"x(x^2_0}{2}+\alpha^f_EA"_s(x_0-a"_s)-\alpha^f_EA_s(h_0-x_0)=0$\\[9pt])x");
        WR(9, R"($\frac{)", Iw(5, width), R"(x^2_0}{2}+)", Fw(7, 4, aE), R"(\times)", typedArea(ASBAR), "(x_0-",
           Iw(3, IAB), ")-", Fw(7, 4, aE), R"(\times)", typedArea(AS), "(", Iw(4, INT(h0)), R"(-x_0)=0$\\[9pt])");
        coefficientLine(sec.A, sec.B, sec.C);
    }
    rootLines(sec.A, sec.B, sec.C, sec.rootD, sec.x0);
}

// Delta f^f_y of Table 4.2.6-1 on the sheet with the ratio it was read at
// (`ratio` names it, rho^f_s or rho^f_p) and the interpolation between the
// two table points about it, so that the range redoes from the table; in the
// brief report the ratio and the range.
void fatigueRangeLines(const REAL& rho, int32_t grade, const REAL& dfy, const char* ratio, const char* briefName) {
    const FatigueRangeInterval t = fatigueRangeInterval(rho, grade);
    if (!t.valid) {
        WR(9, "查混凝土规范表4.2.6-1（", Iw(3, grade), R"(级钢筋）得$\triangle f^f_y=)", Fw(6, 1, dfy),
           R"(N/mm^2$\\[9pt])");
        return;
    }
    if (t.first) {
        WR(9, "查混凝土规范表4.2.6-1（", Iw(3, grade), "级钢筋），$", ratio, "=", Fw(7, 4, rho),
           R"(\leq 0$，取$\rho^f=0$的$\triangle f^f_y=)", Fw(6, 1, dfy), R"(N/mm^2$\\[9pt])");
    } else {
        WR(9, "查混凝土规范表4.2.6-1（", Iw(3, grade), "级钢筋），$", ratio, "=", Fw(6, 4, rho), R"($在$\rho^f=)",
           Fw(3, 1, t.r0), "$与", Fw(3, 1, t.r1), R"(之间线性插值\\[9pt])");
        WR(9, R"($\triangle f^f_y=)", Iw(3, INT(t.v0)), R"(-\frac{)", Fw(6, 4, rho), "-", Fw(3, 1, t.r0),
           R"(}{0.1}\times()", Iw(3, INT(t.v0)), "-", Iw(3, INT(t.v1)), ")=", Fw(6, 1, dfy), R"(N/mm^2$\\[9pt])");
    }
    WR(8, " ", briefName, "=", Fw(6, 4, rho), "; △Fyf=", Fw(6, 1, dfy), "MPa(表4.2.6-1,", Iw(3, grade), "级)");
}

// The factor gamma_rho on the sheet, from its table, or 0.60 for a cycle
// through tension and compression (GB50010-2010 4.1.6), which both reports
// then state.
void fatigueFactorLines(const REAL& rho, const REAL& gamma, const char* table, const char* ratioName) {
    if (!tensionCompressionFatigue(rho)) {
        WR(9, "查混凝土规范表", table, R"(得$\gamma_p=)", Fw(4, 2, gamma), R"($\\[9pt])");
        return;
    }
    WR(9, R"($\rho^f_c<0$，混凝土承受拉-压疲劳应力，由混凝土规范第4.1.6条取$\gamma_p=)", Fw(4, 2, gamma),
       R"($\\[9pt])");
    WR(8, " ", ratioName, "<0,混凝土承受拉-压疲劳应力,γp取", Fw(4, 2, gamma), "(GB50010-2010第4.1.6条)");
}

// h'_f as the input lines print it: of a flange wider than the web, with
// the places that show on which side of kLeastFatigueFlange it lies, which
// decides whether the flange counts: LEAST at the least, more where it would
// print as the bound (10.04 and 10.4 as "10." beside a flange counted) or
// stand no nearer the value than the bound does (10.5 as "11.").
Field flangeThickness(int w, int LEAST, double b, int32_t BFA, const REAL& HFA) {
    const double v = HFA, bound = kLeastFatigueFlange;
    if (!(BFA > b) || !std::isfinite(v)) return Fw(w, LEAST, v);
    const int least = comparisonDecimals(v, bound, LEAST);
    const int places = fewestPlaces(least, LEAST + kMostExtraPlaces, [&](int k) {
        return v == bound || std::fabs(printedAt(v, k) - v) < std::fabs(v - bound);
    });
    return withPlaces(w, LEAST, places, v);
}

// A compression flange typed whole that the check leaves out for its
// thickness (fatigueFlange): both reports say so in the same words, the
// thickness to the places that give it as typed (0.05 mm is not "0.1").
void thinFlangeLines(double b, int32_t BFA, const REAL& HFA) {
    if (!fatigueFlangeLeftOut(b, {double(BFA), HFA})) return;
    const int places = fewestPlaces(1, 1 + kMostExtraPlaces, [&](int k) { return REAL(printedAt(HFA, k)) == HFA; });
    const Field thickness = withPlaces(5, 1, places, HFA);
    WR(8, " h\"f=", thickness, "mm≤10mm,受压翼缘不计入,按宽度为b的矩形截面计算");
    WR(9, R"x($h"_f=)x", thickness, R"(mm\leq 10mm$，受压翼缘不计入，按宽度为$b$的矩形截面计算\\[9pt])");
}

// Steps 2 and 3: the neutral axis and the moment of inertia of the
// transformed section (GB50010-2010 6.7.6), each line with the numbers it used.
void transformedSectionLines(const FatigueSection& sec, int32_t IB, int32_t IAB, int32_t BFA, const REAL& HFA,
                             const REAL& AS, const REAL& ASBAR, double aE, const REAL& h0) {
    using Kind = FatigueSection::Kind;
    if (sec.kind == Kind::Single || sec.kind == Kind::Double) {
        WR(9, R"(换算截面的受压区高度$x_0$由混凝土规范式(6.7.6-1),\ 即\\[9pt])");
        rectangleEquation(sec, IB, IAB, AS, ASBAR, aE, h0);
    } else {
        WR(8, " c1=", Fw(12, 0, sec.c1), "; c2=", Fw(12, 0, sec.c2));
        WR(9, R"(换算截面的受压区高度$x_0$由混凝土规范式(6.7.6-3),\ 即\\[9pt])");
        WR(9, R"x($\frac{b"_fx^2_0}{2}-\frac{(b"_f-b)(x_0-h"_f)^2}{2}+\alpha^f_EA"_s(x_0-a"_s)-\alpha^f_EA_s(h_0-x_0)=0$\\[9pt])x");
        if (sec.kind == Kind::Flanged) {
            coefficientLine(sec.A, sec.B, sec.C);
            rootLines(sec.A, sec.B, sec.C, sec.rootD, sec.x0);
        } else {
            coefficientLine(sec.flangedA, sec.flangedB, sec.flangedC);
            rootLines(sec.flangedA, sec.flangedB, sec.flangedC, sec.flangedRootD, sec.flangedX0);
            // The root lies in the flange, where 6.7.6-3 does not hold: the
            // rectangle b'f wide, its compression bars with it.
            WR(8, " 初次算出x0小于翼缘厚度,下面按b=b\"f重新计算x0");
            WR(9, R"($x_0=)", Fw(7, 2, sec.flangedX0), R"(mm<h"_f=)", Fw(6, 1, HFA),
               R"x(mm$，受压区在翼缘内，按宽度为$b"_f$的矩形截面由混凝土规范式(6.7.6-1)重求$x_0$\\[9pt])x");
            rectangleEquation(sec, BFA, IAB, AS, ASBAR, aE, h0);
        }
    }
    const REAL x0 = sec.x0;
    const double I0 = sec.I0;
    if (sec.kind == Kind::Flanged) {
        WR(9, R"(换算截面的惯性矩由混凝土规范式(6.7.6-4),\ 即\\[9pt])");
        WR(9, R"x($I^f_0=\frac{b"_fx^3_0}{3}-\frac{(b"_f-b)(x_0-h"_f)^3}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])x");
        WR(9, R"(\indent$=\frac{)", Iw(4, BFA), R"(\times)", Fw(7, 2, x0), R"(^3}{3}-\frac{()", Iw(4, BFA), "-",
           Iw(4, IB), R"()\times()", Fw(7, 2, x0), "-", Fw(5, 1, HFA), R"()^3}{3}$\\[9pt])");
        WR(9, R"(\indent$\quad+)", Fw(7, 4, aE), R"(\times)", typedArea(ASBAR), R"(\times()", Fw(7, 2, x0), "-",
           Iw(3, IAB), R"()^2+)", Fw(7, 4, aE), R"(\times)", typedArea(AS), R"(\times()", Iw(4, INT(h0)), "-",
           Fw(7, 2, x0), ")^2=", texScaled(I0), R"(mm^4$\\[9pt])");
    } else {
        if (sec.kind == Kind::InFlange)
            WR(9, R"x(换算截面的惯性矩由混凝土规范式(6.7.6-2)（以$b"_f$代$b$）,\ 即\\[9pt])x");
        else
            WR(9, R"(换算截面的惯性矩由混凝土规范式(6.7.6-2),\ 即\\[9pt])");
        const char* const width = sec.kind == Kind::InFlange ? R"x(b"_f)x" : "b";
        if (sec.doubly)
            WR(9, R"($I^f_0=\frac{)", width, R"x(x^3_0}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])x");
        else
            WR(9, R"($I^f_0=\frac{)", width, R"(x^3_0}{3}+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Iw(4, sec.kind == Kind::InFlange ? BFA : IB), R"(\times)", Fw(7, 2, x0),
           R"(^3}{3}+)",
           sec.doubly ? rec(Fw(7, 4, aE), R"(\times)", typedArea(ASBAR), R"(\times()", Fw(7, 2, x0), "-",
                            Iw(3, IAB), ")^2+")
                      : std::string(),
           Fw(7, 4, aE), R"(\times)", typedArea(AS), R"(\times()", Iw(4, INT(h0)), "-", Fw(7, 2, x0), ")^2=",
           texScaled(I0), R"(mm^4$\\[9pt])");
    }

}

// Step 4: check 1, the concrete at the compression edge (6.7.5-1).
void concreteCheck(const REAL& XM2, const REAL& XM1, const REAL& fc, const REAL& x0, double I0) {
    const REAL rhoM = XM1 / XM2;
    const REAL gammaC = GTGAMP(rhoM);
    const REAL fcf = gammaC * fc;
    const REAL scmax = XM2 * 1.0e6f * x0 / I0;
    const bool concreteMet = scmax <= fcf;
    // the stress and the strength with the places that show how they stand
    const int concretePlaces = comparisonDecimals(scmax, fcf, 2);
    WR(8, " I0f=", Fw(18, 0, I0), "; ρcf=", Fw(4, 2, rhoM), "; γp=", Fw(6, 2, gammaC));
    WR(9, R"(混凝土疲劳应力比值计算\\[9pt])");
    WR(9, R"($\rho^f_c=\frac{\sigma^f_{c,min}}{\sigma^f_{c,max}}=\frac{M^f_{min}}{M^f_{max}}=\frac{)", Fw(7, 2, XM1),
       "}{", Fw(7, 2, XM2), "}=", Fw(6, 3, rhoM), R"($\\[9pt])");
    fatigueFactorLines(rhoM, gammaC, "4.1.6-1", "ρcf");
    WR(9, R"(混凝土疲劳强度设计值为：$f^f_c=\gamma_pf_c=)", Fw(4, 2, gammaC), R"(\times)", Fw(4, 1, fc), "=",
       Fw(5, 2, fcf), R"(N/mm^2$\\[9pt])");
    WR(9, R"(由混凝土规范式(6.7.5-1),\ 受压区边缘纤维的混凝土应力为\\[9pt])");
    WR(9, R"($\sigma^f_{c,max}=\frac{M^f_{max}x_0}{I^f_0}=\frac{)", Fw(7, 2, XM2), R"(\times10^6\times)",
       Fw(7, 2, x0), "}{", texScaled(I0), "}=", withPlaces(5, 2, concretePlaces, scmax), "N/mm^2",
       concreteMet ? R"(\leq f^f_c=)" : "> f^f_c=", withPlaces(5, 2, concretePlaces, fcf), R"(N/mm^2$\\[9pt])");
    WR(9, concreteMet ? kMet : kFailed, R"(\\[9pt])");
    const char* const rel = concreteMet ? "≤" : "＞";
    const Field stress = withPlaces(7, 2, concretePlaces, scmax), strength = withPlaces(6, 2, concretePlaces, fcf);
    WR(8, " σcf=", stress, rel, strength, "=Fcf,", concreteMet ? kMet : kFailed);
    putResult(1025, rec("σcf=", stress, rel, strength, "=Fcf,", concreteMet ? kMet : kFailed), 4);

}

// Step 5: check 2, the stress range of the tension bars (6.7.5-2).
void barCheck(double aE, const REAL& XM2, const REAL& XM1, const REAL& h0, const REAL& x0, double I0,
              int32_t ISS) {
    const REAL ssmin = aE * XM1 * 1.0e6f * (h0 - x0) / I0;
    const REAL ssmax = aE * XM2 * 1.0e6f * (h0 - x0) / I0;
    const REAL dss = ssmax - ssmin;
    const REAL rhoS = ssmin / ssmax;
    WR(9, R"(②据混凝土规范式(6.7.5-2),\ 验算纵向受拉钢筋的应力幅\\[9pt])");
    WR(9, R"($\sigma^f_{si,min}=\frac{\alpha^f_EM^f_{min}(h_{01}-x_0)}{I^f_0}=\frac{)", Fw(7, 4, aE), R"(\times)",
       bracketedIfNegative(7, 2, XM1), R"(\times10^6\times()", Iw(4, INT(h0)), "-", Fw(7, 2, x0), ")}{",
       texScaled(I0), "}=", Fw(5, 1, ssmin), R"(N/mm^2$\\[9pt])");
    WR(9, R"($\sigma^f_{si,max}=\frac{\alpha^f_EM^f_{max}(h_{01}-x_0)}{I^f_0}=\frac{)", Fw(7, 4, aE), R"(\times)",
       Fw(7, 2, XM2), R"(\times10^6\times()", Iw(4, INT(h0)), "-", Fw(7, 2, x0), ")}{", texScaled(I0), "}=",
       Fw(5, 1, ssmax), R"(N/mm^2$\\[9pt])");
    // The range with its stresses to the places at which they give it
    // (239.9 - 76.8 stood beside 163.2 for 239.94 - 76.78 = 163.16).
    const PrintedSum range = printedSum({ssmax, -ssmin}, dss, 1, 1, 9);
    WR(9, R"($\triangle \sigma^f_{si}=\sigma^f_{si,max}-\sigma^f_{si,min}=)", range.term(6, ssmax), "-",
       bracketedIfNegative(6 + range.termPlaces - 1, range.termPlaces, ssmin), "=", range.printedTotal(6),
       R"(N/mm^2$\\[9pt])");
    const REAL dfy = GTDETY(rhoS, ISS);
    // the stresses with the places at which their ratio redoes
    const LineOperand lower{ssmin, 5, 1}, upper{ssmax, 5, 1};
    const int kr = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        return redoesTo(lower.shown(k) / upper.shown(k), printedAt(rhoS, 4), 4);
    });
    WR(9, R"(钢筋疲劳应力比值$\rho^f_s=\frac{\sigma^f_{si,min}}{\sigma^f_{si,max}}=\frac{)",
       bracketedIfNegative(5 + lower.places(kr) - 1, lower.places(kr), ssmin), "}{", upper.field(kr), "}=",
       Fw(7, 4, rhoS), R"($\\[9pt])");
    fatigueRangeLines(rhoS, ISS, dfy, R"(\rho^f_s)", "ρsf");
    if (!fatigueRatioInTable(rhoS)) {
        // The table's end value stands in for a range the code does not give:
        // no verdict on it.
        WR(9, R"($\rho^f_s>0.9$，)", kOutsideTable, R"(\\[9pt])");
        WR(8, " △σsf=", Fw(7, 2, dss), "，ρ>0.9，", kOutsideTable);
        putResult(1026, rec("△σsf=", Fw(7, 2, dss), "，ρ>0.9，", kOutsideTable), 2);
    } else {
        const bool barsMet = dss <= dfy;
        WR(9, barsMet ? R"($\triangle \sigma^f_{si}\leq \triangle f^f_y$满足要求\\[9pt])"
                      : R"($\triangle \sigma^f_{si}>\triangle f^f_y$不满足要求\\[9pt])");
        const char* const relS = barsMet ? "≤" : "＞";
        const int barPlaces = comparisonDecimals(dss, dfy, 2);
        const Field rangeShown = withPlaces(7, 2, barPlaces, dss), limitShown = withPlaces(6, 2, barPlaces, dfy);
        WR(8, " △σsf=", rangeShown, relS, limitShown, "=△Fyf,", barsMet ? kMet : kFailed);
        putResult(1026, rec("△σsf=", rangeShown, relS, limitShown, "=△Fyf,", barsMet ? kMet : kFailed), 2);
    }

}

// What check 3 takes of the run.
struct Shear {
    int32_t IB, JSS, IDG, JZS, KS;
    REAL b, h0, x0, ft, VM2, VM1;
};

// The stirrups' stress range where the concrete cannot take the shear
// alone (6.7.9), tau^f and its limit printed with SHEAR_PLACES.
void stirrupCheck(const Shear& v, const REAL& tau, const REAL& tauLimit, const REAL& ftf, const REAL& z0,
                  int shearPlaces) {
    const int32_t IB = v.IB, JSS = v.JSS, IDG = v.IDG, JZS = v.JZS, KS = v.KS;
    const REAL &b = v.b, &h0 = v.h0, &VM2 = v.VM2, &VM1 = v.VM1;
    const REAL rhoP = VM1 / VM2;
    const REAL dfyv = GTDETY(rhoP, JSS);
    const REAL dV = VM2 - VM1;
    const REAL eta = dV / VM2;
    const REAL Asv = FASGJ(IDG) * JZS;
    const REAL dssv = (dV * 1.0e3f - 0.1f * eta * ftf * b * h0) * KS / (Asv * z0);
    const bool stirrupsMet = dssv <= dfyv;
    // The shear stress against its limit, which it passes: the stirrups
    // take part of the shear (6.7.8).
    WR(9, R"($\tau^f=)", withPlaces(5, 2, shearPlaces, tau), R"(>0.6f^f_t=0.6\times)", Fw(6, 4, ftf), "=",
       withPlaces(5, 3, std::max(3, shearPlaces), tauLimit), R"(N/mm^2$，混凝土不能全部承担剪力，计入箍筋抗剪\\[9pt])");
    WR(9, R"(箍筋疲劳应力比值$\rho^f_p=\frac{V^f_{min}}{V^f_{max}}=\frac{)", bracketedIfNegative(7, 2, VM1), "}{",
       Fw(7, 2, VM2), "}=", Fw(6, 4, rhoP), R"($\\[9pt])");
    fatigueRangeLines(rhoP, JSS, dfyv, R"(\rho^f_p)", "ρpf");
    WR(9, R"($\triangle V^f_{max}=V^f_{max}-V^f_{min}=)", Fw(7, 2, VM2), "-", bracketedIfNegative(7, 2, VM1), "=",
       Fw(7, 2, dV), R"(kN$\\[9pt])");
    // eta and f^f_t with the places that redo the range below
    WR(9, R"($\eta =\triangle V^f_{max}/V^f_{max}=)", Fw(7, 2, dV), "/", Fw(7, 2, VM2), "=", Fw(8, 4, eta),
       R"($\\[9pt])");
    WR(9, R"($\triangle \sigma^f_{sv}=\frac{(\triangle V^f_{max}-0.1\eta f^f_tbh_0)s}{A_{sv}z_0}$\\[9pt])");
    // A_sv and z0 with the places at which the range redoes
    const LineOperand area{Asv, 6, 1}, arm{z0, 6, 1};
    const double concrete = 0.1 * printedAt(eta, 4) * printedAt(ftf, 4) * IB * INT(h0);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = (printedAt(dV * 1.0e3f, 0) - concrete) * KS / (area.shown(k) * arm.shown(k));
        return redoesTo(redone, printedAt(dssv, 1), 1);
    });
    WR(9, R"(\indent$=\frac{()", Fw(7, 0, dV * 1.0e3f), R"(-0.1\times)", Fw(8, 4, eta), R"(\times)",
       Fw(6, 4, ftf), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, INT(h0)), R"()\times)", Iw(3, KS), "}{",
       area.field(k), R"(\times)", arm.field(k), "}=", Fw(6, 1, dssv), R"(N/mm^2$\\[9pt])");
    const Field briefTau = withPlaces(5, 2, shearPlaces, tau), fieldTau = withPlaces(4, 2, shearPlaces, tau);
    const Field fieldLimit = withPlaces(4, 2, shearPlaces, tauLimit);
    if (!fatigueRatioInTable(rhoP)) {
        WR(9, R"($\rho^f_p>0.9$，)", kOutsideTable, R"(\\[9pt])");
        WR(8, " τf=", briefTau, "＞", withPlaces(6, 2, shearPlaces, tauLimit), "=0.6Fcf;计入箍筋抗剪△σsf=",
           Fw(7, 2, dssv), "，ρ>0.9，", kOutsideTable);
        putResult(1028, rec("τf=", fieldTau, "＞", fieldLimit, "=0.6Fcf;计入箍筋抗剪△σsf=", Fw(5, 1, dssv), "，ρ>0.9，",
                            kOutsideTable),
                  4);
        return;
    }
    // the stirrups' range and its limit with the places that show how
    // they stand, on each report at its own least
    const int sheetPlaces = comparisonDecimals(dssv, dfyv, 1), briefPlaces = comparisonDecimals(dssv, dfyv, 2);
    const Field sheetRange = withPlaces(6, 1, sheetPlaces, dssv), sheetLimit = withPlaces(6, 1, sheetPlaces, dfyv);
    if (stirrupsMet) {
        WR(9, R"($\triangle \sigma^f_{sv}=)", sheetRange, R"(\leq \triangle f^f_y=)", sheetLimit, R"(N/mm^2$\\[9pt])");
        WR(9, R"($\tau^f>0.6f^f_t=)", Fw(5, 3, tauLimit), "N/mm^2$", R"(计入箍筋抗剪,\ 满足要求\\[9pt])");
    } else {
        WR(9, R"($\triangle \sigma^f_{sv}=)", sheetRange, R"(>\triangle f^f_y=)", sheetLimit,
           R"(N/mm^2$，$\tau^f>0.6f^f_t=)", Fw(5, 3, tauLimit), R"(N/mm^2$，计入箍筋抗剪,\ 不满足要求\\[9pt])");
    }
    const char* const relV = stirrupsMet ? "≤" : "＞";
    WR(8, " τf=", briefTau, "＞", withPlaces(stirrupsMet ? 5 : 6, 2, shearPlaces, tauLimit),
       "=0.6Fcf;计入箍筋抗剪△σsf=", withPlaces(7, 2, briefPlaces, dssv), relV, withPlaces(6, 2, briefPlaces, dfyv),
       " =△Fyf,", stirrupsMet ? kMet : kFailed);
    putResult(1028, rec("τf=", fieldTau, "＞", fieldLimit, "=0.6Fcf;计入箍筋抗剪△σsf=",
                        withPlaces(5, 1, sheetPlaces, dssv), relV, withPlaces(5, 1, sheetPlaces, dfyv), "=△Fyf,",
                        stirrupsMet ? kMet : kFailed),
              4);
}

// Step 6: check 3, the inclined section (6.7.8).
void shearCheck(const Shear& v) {
    const int32_t IB = v.IB;
    const REAL &b = v.b, &h0 = v.h0, &x0 = v.x0, &ft = v.ft, &VM2 = v.VM2, &VM1 = v.VM1;
    const REAL rhoV = VM1 / VM2;
    const REAL gammaT = GTGAMPT(rhoV);
    const REAL ftf = gammaT * ft;
    const REAL z0 = h0 - x0 / 3.0f;
    const REAL tau = VM2 * 1.0e3f / (b * z0);
    const REAL tauLimit = 0.6f * ftf;
    WR(8, " Ftf=", Fw(7, 3, ftf), "; ρcf=", Fw(4, 2, rhoV), "; γp=", Fw(6, 2, gammaT), "; Z0=", Fw(6, 1, z0), " mm");
    WR(9, R"(③验算斜截面疲劳强度\\[9pt])");
    WR(9, R"($\rho^f_c=\frac{V^f_{c,min}}{V^f_{c,max}}=\frac{)", Fw(7, 0, VM1 * 1.0e3f), "}{", Fw(7, 0, VM2 * 1.0e3f),
       "}=", Fw(5, 2, rhoV), R"($\\[9pt])");
    fatigueFactorLines(rhoV, gammaT, "4.1.6-2", "ρcf");
    // f^f_t to four places, as exact as gamma and f_t give it: the stirrups'
    // range substitutes it.
    WR(9, R"(混凝土抗拉疲劳强度设计值为：$f^f_t=\gamma_pf_t=)", Fw(4, 2, gammaT), R"(\times)", Fw(5, 2, ft), "=",
       Fw(6, 4, ftf), R"(N/mm^2$\\[9pt])");
    WR(9, R"(受压区合力点至受拉钢筋合力点的距离为\\[9pt])");
    WR(9, R"($z_0=h_0-\frac{x_0}{3}=)", Iw(4, INT(h0)), R"(-\frac{)", Fw(7, 2, x0), "}{3}=", Fw(6, 1, z0),
       R"(mm$\\[9pt])");
    WR(9, R"(按混凝土规范式(6.7.8)计算梁中和轴处切应力\\[9pt])");
    WR(9, R"($\tau^f=\frac{V^f_{max}}{bz_0}=\frac{)", Fw(8, 0, VM2 * 1.0e3f), "}{", Iw(4, IB), R"(\times)",
       Fw(6, 1, z0), "}=", Fw(5, 2, tau), R"(N/mm^2$\\[9pt])");
    // tau^f and its limit with the places that show how they stand
    const int shearPlaces = comparisonDecimals(tau, tauLimit, 2);
    if (tau <= tauLimit) {
        const Field stress = withPlaces(7, 2, shearPlaces, tau), limit = withPlaces(6, 2, shearPlaces, tauLimit);
        WR(9, R"($\tau^f\leq 0.6f^f_t=)", Fw(5, 3, tauLimit), "N/mm^2$", R"(剪力可由混凝土全部承担,按构造配箍筋\\[9pt])");
        WR(8, " τf=", stress, "≤", limit, "=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋");
        putResult(1028, rec("τf=", stress, "≤", limit, "=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋"), 4);
    } else {
        stirrupCheck(v, tau, tauLimit, ftf, z0, shearPlaces);
    }
}

}  // namespace

void ZUNFTGM(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& ICS,
             const int32_t& ISS, const int32_t& JSS, const int32_t& IDG, const int32_t& JZS, const int32_t& KS,
             const int32_t& BF, const REAL& HF, const int32_t& BFA, const REAL& HFA, const REAL& AS,
             const REAL& ASBAR, const REAL& XM2, const REAL& XM1, const REAL& VM2, const REAL& VM1) {
    // Step 1: section and materials.
    const REAL b = static_cast<double>(IB), h = static_cast<double>(IH);
    const REAL h0 = h - IA;
    const REAL bfa = static_cast<double>(BFA), as2 = static_cast<double>(IAB);
    WR(8, " b=", Fw(7, 0, b), "; h=", Fw(7, 0, h), " bf=", Iw(6, BF), "; hf=", Fw(7, 0, HF), "; b\"f=", Iw(6, BFA),
       "; h\"f=", flangeThickness(7, 0, b, BFA, HFA), "mm");
    WR(8, " H0=", Fw(7, 1, h0), "mm; C", Iw(2, ICS), ";纵筋强度=", Iw(4, ISS), "; 箍筋强度=", Iw(4, JSS),
       "MPa; As=", Fw(7, 1, AS), "; A\"s=", Fw(7, 1, ASBAR), "mm^2");
    WR(8, " Mfmax=", Fw(7, 1, XM2), "; Mfmin=", Fw(7, 1, XM1), "kN-m; Vfmax=", Fw(7, 1, VM2), "; Vfmin=",
       Fw(7, 1, VM1), "kN");
    const REAL grade = static_cast<double>(ICS);
    const REAL Ecf = GETECF(grade);
    const REAL Es = GETES(ISS);
    const REAL fc = GETFC(grade);
    const REAL ft = GETFT(grade);
    // alpha_E^f in double: the section's coefficients print it past a
    // REAL's digits
    const double aE = double(Es) / Ecf;
    WR(8, " Es=", Fw(9, 0, Es), "; Ecf=", Fw(9, 0, Ecf), "; αef=", Fw(6, 3, aE));

    sheetHeading(701, "woj0701.pdf", "受弯构件疲劳验算");
    // The picture is of the section worked: a compression flange the check
    // leaves out (too thin, or given by one of its sizes, of which the dialog
    // only warns) is none.
    const Flange top = fatigueFlange(b, {double(BFA), HFA}), bottom = takenFlange({double(BF), HF});
    TEXFIGI(4, IB, IH, INT(bottom.width), INT(bottom.thickness), INT(top.width), INT(top.thickness));

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ b_f=)", Iw(6, BF), R"(mm,\ h_f=)", Fw(6, 1, HF),
       R"x(mm,\ b"_f=)x", Iw(6, BFA), R"x(mm,\ h"_f=)x", flangeThickness(6, 1, b, BFA, HFA), R"(mm$\\[9pt])");
    WR(9, "$a=", Iw(3, IA), R"x(mm,\ a"=)x", Iw(3, IAB), R"(mm$,\ 混凝土C)", Iw(2, ICS), R"(,\ 纵筋)", Iw(3, ISS),
       R"(MPa,\ 箍筋)", Iw(3, JSS), R"(MPa\\[9pt])");
    WR(9, "$A_s=", Fw(7, 1, AS), R"x(mm^2,\ A"_s=)x", Fw(7, 1, ASBAR), R"(mm^2$,\ 箍筋直径=)", Iw(2, IDG),
       R"(,\ 肢数=)", Iw(1, JZS), R"(,\ 间距=)", Iw(3, KS), R"(mm\\[9pt])");
    WR(9, "$M^f_{max}=", Fw(5, 1, XM2), R"(kN\bullet m,\ M^f_{min}=)", Fw(5, 1, XM1),
       R"(kN\bullet m,\ V^f_{max}=)", Fw(5, 1, VM2), R"(kN,\ V^f_{min}=)", Fw(5, 1, VM1), R"(kN$\\[9pt])");
    WR(9, R"(①验算受压区边缘纤维的混凝土应力\\[9pt])");
    WR(9, "$h_0=h-a=", Iw(4, IH), "-", Iw(3, IA), "=", Iw(4, INT(h0)), R"(mm$\\[9pt])");
    WR(9, R"($\alpha^f_E=\frac{E_s}{E^f_c}=\frac{)", Fw(9, 0, Es), "}{", Fw(7, 0, Ecf), "}=", Fw(7, 4, aE),
       R"($\\[9pt])");

    thinFlangeLines(b, BFA, HFA);
    const FatigueSection sec = fatigueSection(b, h0, as2, bfa, HFA, aE, printedAt(AS, givenPlaces(AS, 1)),
                                              printedAt(ASBAR, givenPlaces(ASBAR, 1)));
    transformedSectionLines(sec, IB, IAB, BFA, HFA, AS, ASBAR, aE, h0);
    const REAL x0 = sec.x0;
    const double I0 = sec.I0;

    // A neutral axis at or below the tension bars leaves them no tension and
    // the inclined section no lever arm (z0 = h0 - x0/3 came out negative):
    // the cracked section the fatigue checks stand on does not exist.
    if (x0 >= h0) {
        WR(9, R"($x_0\geq h_0$，受拉钢筋不受拉，不作疲劳验算结论\\[9pt])");
        WR(8, " X0=", Fw(7, 2, x0), "≥H0=", Fw(7, 1, h0), "，受拉钢筋不受拉，不作疲劳验算结论");
        putResult(1025, rec("X0=", Fw(7, 2, x0), "≥H0=", Fw(7, 1, h0), "，不作疲劳验算结论"), 4);
        closeReports();
        return;
    }

    concreteCheck(XM2, XM1, fc, x0, I0);
    barCheck(aE, XM2, XM1, h0, x0, I0, ISS);
    // Under a reversed moment the other face is put in compression and A's
    // in tension: that face is the same check of the member upside down,
    // which this one does not make.
    if (XM1 < 0.0f) {
        WR(9, R"x($M^f_{min}<0$，反向弯矩下$A"_s$一侧受拉：该侧的疲劳验算须将$A_s$、$A"_s$互换，以$|M^f_{min}|$为$M^f_{max}$另行计算\\[9pt])x");
        WR(8, " Mfmin<0:反向弯矩下A\"s一侧受拉,该侧须将As、A\"s互换,以|Mfmin|为Mfmax另行验算");
    }

    shearCheck({IB, JSS, IDG, JZS, KS, b, h0, x0, ft, VM2, VM1});
    closeReports();
}

}  // namespace woj
