#include "serviceability/zunrpjsl.h"

#include <cmath>
#include <limits>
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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// gamma_RE of a member in eccentric tension (Table 11.1.6) as the reports
// print it, and the factor on N: the value so printed in seismic design, 1
// otherwise.
std::string gammaRE() { return gammaREText(kGammaRETension); }
double gammaREFactor(bool seismic) { return seismic ? printedAt(kGammaRETension, 2) : 1.0; }

// The working values of one run; every one is set afresh in each call.
struct Design {
    bool seismic = false;
    int32_t IA = 0, IB = 0, IH = 0;
    REAL a, b, h, h0, fc, ft, xib, fy, fyp, alpha1;   // fyp: f'_y of the bars in compression
    REAL N, M, NN;       // N in kN, M in kN.m, the design force gamma_RE*N in N
    REAL e0, e, ep;      // mm
    REAL As, Asp;        // As and A's, mm2
    REAL asMin, aspMin;  // the two minimum areas, mm2
};

// fy and f'y of a steel code (GB50010-2010 表 4.2.3-1, 2015 edition) and the
// material line of the brief report, which names f'y where it differs; a
// code the table does not hold has neither and no line.
void steelStrengths(Design& d, int32_t ISS, int32_t ICS) {
    if (!eccentricTensionBarStrengths(ISS, d.fy, d.fyp)) return;
    const int32_t fy = INT(d.fy), fyp = INT(d.fyp);
    if (fyp != fy)
        WR(8, " C", Iw(2, ICS), ";Fy=", Iw(3, fy), ",F\"y=", Iw(3, fyp), " N/mm^2;Fc=", Fw(4, 1, d.fc), "N/mm^2;ξb=",
           Fw(5, 3, d.xib));
    else if (fy <= 360)
        WR(8, " C", Iw(2, ICS), "; Fy=", Iw(3, fy), " N/mm^2; Fc=", Fw(4, 1, d.fc), " N/mm^2; ξb=", Fw(5, 3, d.xib));
    else
        WR(8, " C", Iw(2, ICS), ";Fy=", Iw(3, fy), " N/mm^2;Fc=", Fw(4, 1, d.fc), "N/mm^2;ξb=", Fw(5, 3, d.xib));
}

// gamma_RE N e / (fy (h0 - a)): the bars that balance N about the other layer.
REAL aboutOtherLayer(const Design& d, const REAL& arm) { return d.NN * arm / (d.fy * (d.h0 - d.a)); }

// The arm (e or e') of a line gamma_RE N arm / (fy (h0 - a)) = AREA, the
// area printed with AREA_PLACES: with the places at which the line redoes
// (e 160.0 and A's to 0.1 mm2 left 0.1 % between them).
Field armAboutOtherLayer(const Design& d, const REAL& arm, int w, int d0, const REAL& area, int AREA_PLACES) {
    const LineOperand e{arm, w, d0};
    const double shown = printedAt(area, AREA_PLACES);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = gammaREFactor(d.seismic) * printedAt(d.N * 1000.0f, 0) * e.shown(k) /
                              (printedAt(d.fy, 0) * (d.IH - 2 * d.IA));
        return redoesTo(redone, shown, AREA_PLACES);
    });
    return e.field(k);
}

// The sheet line "As = gamma_RE N e' / (fy (h'0 - a))" of the given-A's paths.
void sheetAsAboutCompressionBars(const Design& d, int eWidth) {
    WR(9, d.seismic ? R"($A_s=\frac{\gamma_{RE}Ne^,}{f_y(h^,_0-a_s)}=\frac{)" + gammaRE() + R"(\times)"
                    : std::string(R"($A_s=\frac{Ne^,}{f_y(h^,_0-a_s)}=\frac{)"),
       Fw(9, 0, d.N * 1000.0f), R"(\times)", armAboutOtherLayer(d, d.ep, eWidth, 1, d.As, 1), "}{", Fw(4, 0, d.fy),
       R"(\times()", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")}=", Fw(8, 1, d.As), R"(mm^2$\\[9pt])");
}

// The status of the given-A's paths that end with As about the A's layer.
std::string statusAsAboutCompressionBars(const Design& d) {
    return rec(d.seismic ? "As=γRE×N×e\"/(Fy×(h0-a))=" : "As=N×e\"/(Fy×(h0-a))=", Fw(9, 1, d.As), "mm^2");
}

void briefEccentricities(const Design& d) {
    WR(8, " e0=", Fw(6, 1, d.e0), " mm; e=", Fw(6, 1, d.e), " mm; e\"=", Fw(6, 1, d.ep), " mm");
}

// e = h/2 - e0 - a of the small cases, a sum whose printed terms give it;
// e0 below zero in brackets.
void sheetSmallE(const Design& d) {
    const PrintedSum e = printedSum({{0.5, double(d.IH)}, -d.e0, -d.a}, d.e, 1, 1, 9);
    WR(9, R"($e=h/2-e_0-a_s=0.5\times)", Iw(5, d.IH), "-", bracketedIfNegative(6 + e.termPlaces, e.termPlaces, d.e0),
       "-", Iw(3, d.IA), "=", e.printedTotal(6), R"(mm$\\[9pt])");
}

void sheetLargeE(const Design& d) {
    const PrintedSum e = printedSum({d.e0, {-0.5, double(d.IH)}, d.a}, d.e, 1, 1, 9);
    WR(9, "$e=e_0-h/2+a_s=", e.term(6, d.e0), "-", Iw(4, d.IH), "/2+", Iw(3, d.IA), "=", e.printedTotal(6),
       R"(mm$\\[9pt])");
}

// e' = h/2 + e0 - a, the sheet's line with its words before the numbers
// (the small cases and x < 2a' write 0.5 x h, the large case h/2).
void sheetSmallEp(const Design& d) {
    const PrintedSum ep = printedSum({{0.5, double(d.IH)}, d.e0, -d.a}, d.ep, 1, 1, 9);
    WR(9, R"($e^,=h/2+e_0-a_s=0.5\times)", Iw(5, d.IH), "+", bracketedIfNegative(6 + ep.termPlaces, ep.termPlaces, d.e0),
       "-", Iw(3, d.IA), "=", ep.printedTotal(6), R"(mm$\\[9pt])");
}

// A's given: small eccentric tension. The larger of the given and the
// computed A's stays.
void givenSmall(Design& d) {
    WR(9, R"($e_0\leq h/2-a_s=)", Iw(4, d.IH), "/2-", Iw(3, d.IA), "=", halfDepthLessCover(6, d.IH, d.IA, true),
       R"(mm$属小偏心受拉\\[9pt])");
    WR(8, " 小偏心受拉");
    d.e = d.h / 2.0f - d.e0 - d.a;
    d.ep = d.h / 2.0f + d.e0 - d.a;
    sheetSmallE(d);
    const REAL given = d.Asp;
    const REAL computed = aboutOtherLayer(d, d.e);
    WR(9, d.seismic ? R"($A^,_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a_s)}=\frac{)" + gammaRE() + R"(\times)"
                    : std::string(R"($A^,_s=\frac{Ne}{f_y(h_0-a_s)}=\frac{)"),
       Fw(9, 0, d.N * 1000.0f), R"(\times)", armAboutOtherLayer(d, d.e, 6, 1, computed, 1), "}{", Fw(4, 0, d.fy),
       R"(\times()", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")}=", Fw(8, 1, computed), R"(mm^2$\\[9pt])");
    WR(8, d.seismic ? " A\"s=γRE×N×e/(Fy×(h0-a))=" : " A\"s=N×e/(Fy×(h0-a))=", Fw(6, 1, computed), " mm^2");
    if (given > computed) {
        d.Asp = given;
        WR(9, R"(算得$A^,_s$小于已知的，取已知的。\\[9pt])");
    } else {
        d.Asp = computed;
        WR(9, R"(算得$A^,_s$大于已知的，取算得的。\\[9pt])");
    }
    d.As = aboutOtherLayer(d, d.ep);
    sheetAsAboutCompressionBars(d, 6);
    WR(8, d.seismic ? " As=γRE×N×e\"/(Fy×(h0-a))" : " As=N×e\"/(Fy×(h0-a))");
    showResult(statusAsAboutCompressionBars(d));
}

// An area rounded to the 0.1 mm2 the reports print it with.
REAL tenths(const REAL& area) { return std::round(static_cast<double>(area) * 10.0) / 10.0; }

// A compression zone of at least 2a: A_s from the force equilibrium,
// GB50010-2010 6.2.23-3 (gamma_RE N in seismic design).
REAL asByForces(const Design& d, const REAL& x) {
    return (d.alpha1 * d.fc * d.b * x + d.fyp * d.Asp + d.NN) / d.fy;
}

// The depth of a line (alpha1 fc b DEPTH [x h0] + f'y A's + gamma_RE N) /
// fy = As, DEPTH x (or xi_b with h0 times it) with the places at which As
// redoes to 0.1 mm2 (x to 0.1 mm put it 0.6 mm2 out).
Field zoneOperand(const Design& d, const LineOperand& depth, double times) {
    const double shown = printedAt(d.As, 1);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = (printedAt(d.alpha1, 2) * printedAt(d.fc, 1) * d.IB * depth.shown(k) * times +
                               printedAt(d.fyp, 0) * printedAt(d.Asp, 1) +
                               gammaREFactor(d.seismic) * printedAt(d.N * 1000.0f, 0)) /
                              printedAt(d.fy, 0);
        return redoesTo(redone, shown, 1);
    });
    return depth.field(k);
}

// The x >= 2a branch in both reports: its brief line and sheet lines; sets
// A_s and returns the result text (without the leading blank).
std::string asFromForces(Design& d, const REAL& x) {
    WR(8, " 大偏心受拉,x=", Fw(6, 1, x), "mm≥2a\"");
    WR(9, R"($x\geq 2a^,_s=2\times)", Iw(3, d.IA), "=", Iw(4, 2 * d.IA), R"(mm$\\[9pt])");
    d.As = asByForces(d, x);
    WR(9, d.seismic ? R"($A_s=\frac{\alpha_1f_cbx+f^,_yA^,_s+\gamma_{RE}N}{f_y}$\\[9pt])"
                    : R"($A_s=\frac{\alpha_1f_cbx+f^,_yA^,_s+N}{f_y}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB),
       R"(\times)", zoneOperand(d, {x, 6, 1}, 1.0f), "+", Fw(4, 0, d.fyp), R"(\times)", Fw(7, 1, d.Asp),
       d.seismic ? "+" + gammaRE() + R"(\times)" : "+", Fw(9, 0, d.N * 1000.0f), "}{", Fw(4, 0, d.fy), "}=",
       Fw(8, 1, d.As), R"(mm^2$\\[9pt])");
    return rec(d.seismic ? "As=(α1×Fc×B×x+F\"y×A\"s+γRE×N)/Fy=" : "As=(α1×Fc×B×x+F\"y×A\"s+N)/Fy=",
               Fw(8, 1, d.As), "mm^2");
}

// A's given: large eccentric tension. False when the given A's is too few
// for GB50010-2010 6.2.23: the zone it leaves is deeper than xi_b h0
// (6.2.10), or deeper than h0 (no root); the caller then designs A's at
// xi = xi_b, as without a given A's.
bool givenLarge(Design& d) {
    WR(9, R"($e_0>h/2-a_s=)", Iw(4, d.IH), "/2-", Iw(3, d.IA), "=", halfDepthLessCover(6, d.IH, d.IA, true),
       R"(mm$属大偏心受拉\\[9pt])");
    d.e = d.e0 - d.h / 2.0f + d.a;
    sheetLargeE(d);
    WR(9, d.seismic ? R"($x=h_0(1-\sqrt{1-\frac{2[\gamma_{RE}Ne-f^,_yA^,_s(h_0-a^,_s)]})"
                    : R"($x=h_0(1-\sqrt{1-\frac{2[Ne-f^,_yA^,_s(h_0-a^,_s)]})",
       R"({\alpha_1f_cbh^2_0}})$\\[9pt])");
    const REAL D = 1.0f - 2.0f * (d.NN * d.e - d.fyp * d.Asp * (d.h0 - d.a)) /
                              (d.alpha1 * d.fc * d.b * d.h0 * d.h0);
    const REAL xb = d.xib * d.h0;
    if (D <= 0.0f) {
        // The moment about As is more than a zone as deep as h0 with the
        // given A's can take: the given A's is too few, not too many.
        WR(9, R"(根号下数$)", Fw(9, 5, D), R"(\leq0$,\ 已知的$A^,_s$下$x\geq h_0>\xi_bh_0=)", Fw(6, 1, xb),
           R"(mm$,\ 已知的$A^,_s$不足(规范6.2.10, 6.2.23)\\[9pt])");
        WR(8, " 根号下数≤0, 已知A\"s下x≥h0>ξb×h0=", Fw(6, 1, xb), "mm, 已知的A\"s不足");
        return false;
    }
    WR(9, R"(③受压区高度\\[9pt])");
    const REAL x = d.h0 * (1.0f - std::sqrt(static_cast<double>(D)));
    // e with the places at which x redoes to 0.1 mm
    const LineOperand eOp{d.e, 7, 1};
    const double h0 = d.IH - d.IA;
    const int ke = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double moment = gammaREFactor(d.seismic) * printedAt(d.N * 1000.0f, 0) * eOp.shown(k) -
                              printedAt(d.fyp, 0) * printedAt(d.Asp, 1) * (h0 - d.IA);
        const double root = 1.0 - 2.0 * moment / (printedAt(d.alpha1, 3) * printedAt(d.fc, 1) * d.IB * h0 * h0);
        return redoesTo(h0 * (1.0 - std::sqrt(root)), printedAt(x, 1), 1);
    });
    WR(9, R"(\indent $=)", Iw(4, d.IH - d.IA),
       d.seismic ? R"((1-\sqrt{1-\frac{2\times[)" + gammaRE() + R"(\times)"
                 : std::string(R"((1-\sqrt{1-\frac{2\times[)"),
       Fw(9, 0, d.N * 1000.0f), R"(\times)", eOp.field(ke), "-", Fw(4, 0, d.fyp), R"(\times)",
       Fw(7, 1, d.Asp), R"(\times()", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")]}{", Fw(5, 3, d.alpha1),
       R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH - d.IA),
       R"(^2}})$\\[9pt])");
    WR(9, R"(\indent $=)", Fw(7, 1, x), R"(mm,\ \xi=)", Fw(5, 3, x / d.h0), R"($\\[9pt])");
    // x and xi_b h0 with the places that show how they stand, xi_b with
    // those at which xi_b h0 redoes
    const int depthPlaces = comparisonDecimals(x, xb, 1);
    const LineOperand xibOp{d.xib, 5, 3};
    const int kb = fewestPlaces(0, kMostExtraPlaces,
                                [&](int k) { return redoesTo(xibOp.shown(k) * h0, printedAt(xb, depthPlaces), depthPlaces); });
    const Field depth = withPlaces(7, 1, depthPlaces, x), balanced = withPlaces(6, 1, depthPlaces, xb);
    if (x > xb) {
        // 6.2.23 holds only with the zone within xi_b h0 (6.2.10): deeper,
        // the bars As would not reach f_y and the given A's is too few.
        WR(9, "$x=", depth, R"(mm>\xi_bh_0=)", xibOp.field(kb), R"(\times)", Iw(4, d.IH - d.IA), "=", balanced,
           R"(mm$,\ 已知的$A^,_s$不足(规范6.2.10, 6.2.23)\\[9pt])");
        WR(8, " 大偏心受拉,x=", Fw(6, 1, x), "mm>ξb×h0=", Fw(6, 1, xb), "mm, 已知的A\"s不足");
        return false;
    }
    WR(9, "$x=", depth, R"(mm\leq\xi_bh_0=)", xibOp.field(kb), R"(\times)", Iw(4, d.IH - d.IA), "=", balanced,
       R"(mm$\\[9pt])");
    WR(9, R"(④计算受拉钢筋面积\\[9pt])");
    if (x < 2.0f * d.a) {
        WR(8, " 大偏心受拉,x=", Fw(6, 1, x), "mm<2a\"");
        d.ep = d.h / 2.0f + d.e0 - d.a;
        WR(9, R"($x<2a^,_s=2\times)", Iw(3, d.IA), "=", Iw(4, 2 * d.IA), R"(mm$,\ )");
        sheetSmallEp(d);
        d.As = aboutOtherLayer(d, d.ep);
        sheetAsAboutCompressionBars(d, 6);
        showResult(statusAsAboutCompressionBars(d));
        return true;
    }
    const std::string text = asFromForces(d, x);
    WR(8, " " + text);
    WDialogPutString(1025, text);
    return true;
}

// The sheet's "h/2 - a" in whole millimetres, as the D-steps show it.
void sheetHalfDepth(const Design& d, const char* relation) {
    WR(9, relation, R"(0.5h-a_s=0.5\times)", Iw(5, d.IH), "-", Iw(3, d.IA), "=", halfDepthLessCover(5, d.IH, d.IA),
       R"(mm$\\[9pt])");
}

// A's not given: small eccentric tension, both areas from the moments.
void designSmall(Design& d) {
    WR(9, R"(属小偏心受拉\\[9pt])");
    WR(9, R"(②计算$A_s,\ A^,_s$\\[9pt])");
    WR(9, R"(按照《混凝土结构设计规范》式(6.2.23-1),\ (6.2.23-2)\\[9pt])");
    d.e = d.h / 2.0f - d.e0 - d.a;
    d.ep = d.h / 2.0f + d.e0 - d.a;
    sheetSmallE(d);
    sheetSmallEp(d);
    briefEccentricities(d);
    const int areaWidth = d.seismic ? 7 : 9;
    const int briefWidth = d.seismic ? 8 : 9;
    struct Layer { REAL& area; const REAL& arm; std::string sheet; const char* sheetPlain;
                   std::string brief; const char* briefPlain; };
    const Layer layers[2] = {
        {d.Asp, d.e, R"($A^,_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a^,_s)}=\frac{)" + gammaRE() + R"(\times)",
         R"($A^,_s=\frac{Ne}{f_y(h_0-a^,_s)}=\frac{)", " A\"s=γRE×N×e/[fy(h\"0-a)]=" + gammaRE() + "×",
         " A\"s=Ne/[fy(h\"0-a)]="},
        {d.As, d.ep, R"($A_s=\frac{\gamma_{RE}Ne^,}{f_y(h_0-a^,_s)}=\frac{)" + gammaRE() + R"(\times)",
         R"($A_s=\frac{Ne^,}{f_y(h_0-a^,_s)}=\frac{)", " As=γRE×N×e\"/[fy(h0-a\")]=" + gammaRE() + "×",
         " As=Ne\"/[fy(h0-a\")]="}};
    for (const Layer& l : layers) {
        l.area = aboutOtherLayer(d, l.arm);
        WR(9, d.seismic ? l.sheet : std::string(l.sheetPlain), Fw(9, 0, d.N * 1000.0f), R"(\times)",
           armAboutOtherLayer(d, l.arm, 8, 2, l.area, 1), "}{", Fw(4, 0, d.fy), R"(\times()", Iw(4, d.IH - d.IA), "-",
           Iw(3, d.IA), ")}=", Fw(areaWidth, 1, l.area), R"(mm^2$\\[9pt])");
        WR(8, d.seismic ? l.brief : std::string(l.briefPlain), Fw(9, 0, d.N * 1000.0f), "×", armAboutOtherLayer(d, l.arm, 7, 1, l.area, 1),
           "/[", Fw(4, 0, d.fy), "×(", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")]=", Fw(briefWidth, 1, l.area), "mm^2");
    }
    showResult(rec("小偏心受拉A\"s=", Fw(8, 1, d.Asp), "; As=", Fw(8, 1, d.As), "mm^2"));
}

// A's not given: large eccentric tension with xi = xi_b, A's at least the
// minimum.
void designLarge(Design& d, const REAL& givenAsp) {
    WR(9, R"(属大偏心受拉\\[9pt])");
    WR(9, R"(②计算$A_s,\ A^,_s$\\[9pt])");
    d.e = d.e0 - d.h / 2.0f + d.a;
    d.ep = d.e0 + d.h / 2.0f - d.a;
    sheetLargeE(d);
    const PrintedSum ep = printedSum({d.e0, {0.5, double(d.IH)}, -d.a}, d.ep, 1, 1, 9);
    WR(9, "$e^,=e_0+h/2-a_s=", ep.term(6, d.e0), "+", Iw(4, d.IH), "/2-", Iw(3, d.IA), "=", ep.printedTotal(6),
       R"(mm$\\[9pt])");
    briefEccentricities(d);
    WR(9, R"(按照《混凝土结构设计规范》式(6.2.23-4)\\[9pt])");
    WR(9, R"(取$\xi=\xi_b=)", Fw(5, 3, d.xib), R"($\\[9pt])");
    const REAL concrete = d.alpha1 * d.fc * d.b * d.h0 * d.h0 * d.xib * (1.0f - 0.5f * d.xib);
    d.Asp = (d.NN * d.e - concrete) / (d.fyp * (d.h0 - d.a));
    WR(9, d.seismic ? R"($A^,_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbh)" : R"($A^,_s=\frac{Ne-\alpha_1f_cbh)", "^2_0",
       R"(\xi(1-0.5\xi)}{f^,_y(h_0-a^,_s)}$\\[9pt])");
    // e and xi_b with the places at which the next line's A's redoes
    const LineOperand eOp{d.e, 7, 1}, xibOp{d.xib, 5, 3};
    const double h0 = d.IH - d.IA;
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double x = xibOp.shown(k);
        const double redone = (gammaREFactor(d.seismic) * printedAt(d.N * 1000.0f, 0) * eOp.shown(k) -
                               printedAt(d.alpha1, 2) * printedAt(d.fc, 1) * d.IB * h0 * h0 * x * (1.0 - 0.5 * x)) /
                              (printedAt(d.fyp, 0) * (h0 - d.IA));
        return redoesTo(redone, printedAt(d.Asp, 1), 1);
    });
    WR(9, d.seismic ? R"(\indent$=\frac{)" + gammaRE() + R"(\times)" : std::string(R"(\indent$=\frac{)"),
       Fw(9, 0, d.N * 1000.0f),
       R"(\times)", eOp.field(k), "-", Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)",
       Iw(4, d.IB), R"(\times)", Iw(4, d.IH - d.IA), R"(^2\times)", xibOp.field(k), R"(\times(1-0.5\times)",
       xibOp.field(k), ")}{", Fw(4, 0, d.fyp), R"(\times()", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA),
       R"()}$\\[9pt])");
    // Below zero the balanced zone alone holds N e: no bars are needed there
    // by the formula (the sheet printed the negative area as the bars' area).
    WR(9, R"(\indent$=)", Fw(7, 1, d.Asp), d.Asp < 0.0f ? R"(mm^2<0$,\ 计算不需要\\[9pt])" : R"(mm^2$\\[9pt])");

    bool byForces = false;
    std::string forcesText;
    if (d.Asp < d.aspMin) {
        d.Asp = d.aspMin;
        WR(9, R"(取$A^,_s=\rho^,_{min}bh=0.002\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), "=",
           Fw(7, 1, d.Asp), R"(mm^2$\\[9pt])");
        WR(9, d.seismic ? R"(根据方程式\ $\alpha_1f_cbx^2/2-\alpha_1f_cbh_0x+\gamma_{RE}Ne-)"
                        : R"(根据方程式\ $\alpha_1f_cbx^2/2-\alpha_1f_cbh_0x+Ne-)",
           R"(f^,_yA^,_s(h_0-a^,_s)=0$\\[9pt])");
        const REAL aa = 0.5f * d.alpha1 * d.fc * d.b;
        const REAL bb = d.alpha1 * d.fc * d.b * d.h0;
        const REAL cc = d.NN * d.e - d.fyp * d.Asp * (d.h0 - d.a);
        WR(9, R"(转换成标准方程式\ $)", Fw(8, 1, aa), "x^2-", Fw(8, 0, bb), "x+", bracketedIfNegative(12, 0, cc),
           R"(=0$\\[9pt])");
        REAL x = (bb - std::sqrt(bb * bb - 4.0f * aa * cc)) / (2.0f * aa);
        WR(9, R"(解得\ $x=)", Fw(8, 1, x), R"(mm$\\[9pt])");
        // The moments about A's hold only while the zone stays within 2a'
        // (GB50010-2010 6.2.23); a deeper zone takes the force equation.
        byForces = !(x < 2.0f * d.a);
        if (byForces) {
            forcesText = asFromForces(d, x);
            WR(8, " " + forcesText);
        } else {
            WR(8, " 大偏心受拉,x=", Fw(6, 1, x), "mm<2a\"");
            x = 2.0f * d.a;
            WR(9, R"($x<2a^,_s$,\ 取$x=2a^,_s=)", Fw(8, 1, x), R"(mm$\\[9pt])");
            d.As = aboutOtherLayer(d, d.ep);
            sheetAsAboutCompressionBars(d, 7);
            WR(8, d.seismic ? " As=γRE×N×e\"/[Fy(h\"0-a)]=" + gammaRE() + "×" : std::string(" As=N×e\"/[Fy(h\"0-a)]="),
               Fw(9, 0, d.N * 1000.0f), "×", armAboutOtherLayer(d, d.ep, 7, 1, d.As, 1), "/[", Fw(4, 0, d.fy), "×(",
               Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")]=", Fw(8, 1, d.As), "mm^2");
        }
    } else {
        WR(9, R"(按照《混凝土结构设计规范》式(6.2.23-3)\\[9pt])");
        d.As = (d.alpha1 * d.fc * d.b * d.xib * d.h0 + d.fyp * d.Asp + d.NN) / d.fy;
        WR(9, R"($A_s=\frac{\alpha_1f_cb\xi h_0+f^,_yA^,_s)", d.seismic ? R"(+\gamma_{RE}N}{f_y})" : R"(+N}{f_y})",
           R"($\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB),
           R"(\times)", zoneOperand(d, {d.xib, 5, 3}, d.IH - d.IA), R"(\times)", Iw(4, d.IH - d.IA), "+",
           Fw(4, 0, d.fyp), R"(\times)",
           Fw(7, 1, d.Asp), d.seismic ? "+" + gammaRE() + R"(\times)" : "+", Fw(9, 0, d.N * 1000.0f), "}{", Fw(4, 0, d.fy), "}=",
           Fw(8, 1, d.As), R"(mm^2$\\[9pt])");
        WR(8, " As=(α1×Fc×b×ξ×h0+F\"y×A\"s", d.seismic ? "+γRE×N)/Fy=" : "+N)/Fy=", Fw(8, 1, d.As), "mm^2");
    }
    if (givenAsp < 0.01f) {
        showResult(rec("大偏心受拉A\"s=", Fw(8, 1, d.Asp), "; As=", Fw(8, 1, d.As), "mm^2"));
    } else {
        WR(9, R"(大偏心受拉计算,\ 输入$A^,_s$小于最小配筋,\ 取输入$A^,_s$为最小配筋计算\\[9pt])");
        if (byForces)
            showResult(rec("取A\"s=", Fw(8, 1, d.Asp), "得", forcesText));
        else
            showResult(rec("取A\"s=", Fw(8, 1, d.Asp), "得As=Ne\"/[fy(h\"0-a)]=", Fw(8, 1, d.As), "mm^2"));
    }
}

// Whether N lies between the two layers (small eccentric tension).
bool smallEccentricity(const Design& d) { return std::fabs(static_cast<double>(d.e0)) <= d.h / 2.0f - d.a; }

// The least A's: in small eccentric tension both layers are in tension and
// each takes the tension side's least ratio, the larger of 0.2 % and
// 0.45 ft/fy (GB50010-2010 8.5.1, note 3); 0.002bh was taken for A's there
// (513.0 mm2 for As, 480.0 for A's at C40: the two signs of M gave
// different designs). In large eccentric tension A's is the compression
// side: 0.002bh.
REAL leastAsp(const Design& d) { return smallEccentricity(d) ? d.asMin : d.aspMin; }

// The minimum reinforcement and the closing line with the bars to provide.
void minimumCheck(const Design& d) {
    const bool small = smallEccentricity(d);
    const REAL aspMin = leastAsp(d);
    const REAL byFt = 0.45f * d.ft * d.b * d.h / d.fy;
    const char* asRule = byFt > d.aspMin ? "取0.45Ft×b×h/Fy=" : "取0.002b×h=";
    WR(9, R"(检查纵筋最小配筋限值:\ \\[9pt])");
    if (small) {
        WR(9, R"(小偏心受拉，两侧钢筋均受拉，各侧最小配筋$A_{s,min}=A^,_{s,min}=\max(0.2\%,0.45f_t/f_y)bh=)",
           Fw(7, 1, d.asMin), R"(mm^2$(GB50010-2010第8.5.1条)\\[9pt])");
        WR(8, " 小偏心受拉,两侧均受拉,各侧最小配筋max(0.002,0.45Ft/Fy)×b×h=", Fw(7, 1, d.asMin), " mm^2");
    } else {
        WR(9, "受拉侧最小配筋$A_{s,min}=", Fw(7, 1, d.asMin), R"(mm^2$,\ 受压侧最小配筋$A^,_{s,min}=)",
           Fw(7, 1, d.aspMin), R"(mm^2$\\[9pt])");
        WR(8, " 纵筋最小配筋限值,0.45Ft×b×h/Fy=", Fw(7, 1, byFt), "mm^2; 0.002×B×H=", Fw(7, 1, d.aspMin),
           " mm^2");
    }
    const bool asLow = d.As < d.asMin, aspLow = d.Asp < aspMin;
    if (asLow)
        WR(9, "算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=", Fw(7, 1, d.asMin), R"(mm^2$\\[9pt])");
    else
        WR(9, R"(算出的受拉侧配筋满足最小配筋率要求。\\[9pt])");
    const char* const other = small ? "算出的$A^,_s$侧配筋" : "算出的受压侧配筋";
    if (aspLow)
        WR(9, other, "小于最小配筋，取$A^,_s=A^,_{s,min}=", Fw(7, 1, aspMin), R"(mm^2$\\[9pt])");
    else
        WR(9, other, R"(满足最小配筋率要求。\\[9pt])");

    const char* aspRule = small ? asRule : "取0.002b×h=";
    if (asLow && aspLow)
        WR(8, " As=", Fw(8, 1, d.As), asRule, Fw(7, 1, d.asMin), "; A\"s=", Fw(8, 1, d.Asp), aspRule,
           Fw(7, 1, aspMin), " mm^2");
    else if (asLow)
        WR(8, " As=", Fw(8, 1, d.As), asRule, Fw(7, 1, d.asMin), "; A\"s=", Fw(8, 1, d.Asp), " mm^2");
    else if (aspLow)
        WR(8, " As=", Fw(8, 1, d.As), "; A\"s=", Fw(8, 1, d.Asp), "取ρmin×b×h=", Fw(7, 1, aspMin), " mm^2");
    else
        WR(8, " As=", Fw(8, 1, d.As), "; A\"s=", Fw(8, 1, d.Asp), "mm^2");

    // The result field states the areas the reports adopt: a computed area
    // below its minimum (A's 0.0 at e0 = h/2 - a) showed as computed while
    // the minimum was taken.
    if (asLow || aspLow) {
        showResult(rec(small ? "小偏心受拉" : "大偏心受拉", "A\"s=", Fw(8, 1, aspLow ? aspMin : d.Asp),
                       aspLow ? "(最小配筋)" : "", "; As=", Fw(8, 1, asLow ? d.asMin : d.As), asLow ? "(最小配筋)" : "",
                       "mm^2"));
    }
}

// Sections A to E of one run; F (closing the reports) is the caller's.
void design(Design& d, const int32_t& ICS, const int32_t& ISS, const int32_t& KZ, REAL& ASBAR) {
    const REAL fcu = static_cast<double>(ICS);
    d.alpha1 = stressBlockAlpha1(fcu);
    d.a = static_cast<double>(d.IA);
    d.b = static_cast<double>(d.IB);
    d.h = static_cast<double>(d.IH);
    d.h0 = d.h - d.a;
    const REAL givenAsp = ASBAR;

    WR(8, " 非对称配筋矩形偏心受拉构件承载力计算");
    if (ASBAR >= 0.01f)
        WR(8, " N=", Fw(12, 2, d.N), "kN拉为正;M=", Fw(8, 2, d.M), "kN·m", ",且已知A\"s=", Fw(7, 1, ASBAR), "mm^2");
    else
        WR(8, " N=", Fw(12, 2, d.N), "kN拉为正;M=", Fw(8, 2, d.M), "kN·m");
    WR(8, " b=", Fw(5, 0, d.b), "mm; a=a\"=", Fw(4, 0, d.a), "mm; h=", Fw(6, 0, d.h), "mm; h0=", Fw(6, 0, d.h0),
       "mm");

    eccentricTensionSheetHead(205, "woj0205.pdf", "非对称配筋矩形偏心受拉构件承载力计算", d.IB, d.IH);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, d.IB), R"(mm$,\ $h=)", Iw(5, d.IH), R"(mm,\ a_s=a^,_s=)", Iw(3, d.IA), R"(mm$,\ 混凝土C)",
       Iw(2, ICS), R"(,\ 钢筋)", Iw(3, ISS), R"(MPa\\[9pt])");
    WR(9, "$N=", Fw(12, 2, d.N), R"(kN,\ M=)", Fw(9, 2, d.M), R"(kN\bullet m$,\ 已知$A^,_s=)", Fw(9, 1, ASBAR),
       KZ > 0 ? R"(mm^2$,\ 抗震设计\\[9pt])" : R"(mm^2$,\ 非抗震设计\\[9pt])");

    d.fc = GETFC(fcu);
    d.ft = GETFT(fcu);
    d.xib = CKMAX(fcu, ISS);
    steelStrengths(d, ISS, ICS);

    const REAL bh = d.b * d.h;
    // 0.002bh as bh/500, exact for whole millimetres: a product of the
    // single-precision 0.002 comes out a bit above 490 for 350 x 700.
    d.aspMin = static_cast<double>(d.IB) * static_cast<double>(d.IH) / 500.0;
    d.asMin = std::fmax(static_cast<double>(d.aspMin), 0.45f * d.ft * bh / d.fy);
    const REAL rhoMin = std::fmax(0.002f, 0.45f * d.ft / d.fy);
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    if (d.N <= 0.01f) {
        bothReports("偏心受压要用其他菜单项计算");
        WDialogPutString(1025, "偏心受压要用其他菜单项计算");
        return;
    }
    d.e0 = 1000.0f * d.M / d.N;
    WR(9, R"(①求偏心距\\[9pt])");
    WR(9, "$e_0=M/N=", Fw(12, 0, 1000.0f * d.M), "/", Fw(9, 2, d.N), "=", Fw(7, 2, d.e0), "mm$");
    WR(8, " e0=M/N=", Fw(12, 0, 1000.0f * d.M), "/", Fw(8, 2, d.N), "=", Fw(7, 1, d.e0), "mm");

    const bool small = std::fabs(static_cast<double>(d.e0)) <= d.h / 2.0f - d.a;
    // e0's comparison ends its line; the least ratios follow on their own
    // (they stood between e0 and its comparison). A moment of the other sign
    // compares |e0|.
    const bool reversedLarge = !small && d.M < 0.0f;
    if (reversedLarge) WR(9, R"(,\ $|e_0|>0.5h-a_s=)", halfDepthLessCover(6, d.IH, d.IA, true), R"(mm$\\[9pt])");
    else sheetHalfDepth(d, small ? R"($\leq )" : "$>");
    // A small eccentric tension has no compression side: both layers are in
    // tension and each takes the tension side's least ratio (GB50010-2010
    // 8.5.1); the sheet named a compression side's 0.2 % there too.
    if (small) {
        WR(9, R"(两侧钢筋均受拉,\ 各侧最小配筋率$\rho_{min}=)", Fw(7, 3, 100.0f * rhoMin), R"(\%$\\[9pt])");
    } else {
        WR(9, R"(受压侧最小配筋率$\rho^,_{min}=)", Fw(7, 3, 0.2f), R"(\%$,\ 受拉侧最小配筋率$\rho_{min}=)",
           Fw(7, 3, 100.0f * rhoMin), R"(\%$\\[9pt])");
    }
    // A moment of the other sign puts N beyond the A's face: As, the bars
    // nearer N, are then on that face. The small case keeps the faces (its
    // two moments about the bars hold either way); the large case came out
    // with e, x and As below zero and both faces at the minimum.
    if (reversedLarge) {
        const char* const refusal = "M＜0且属大偏心受拉：As为靠近轴向拉力一侧的钢筋，请将M取正值计算！";
        bothReports(refusal);
        WDialogPutString(1025, refusal);
        return;
    }
    if (ASBAR >= 0.01f) {
        WR(9, R"(②判断受拉类型\\[9pt])");
        // A given area equal to the minimum as the sheet prints it (0.1 mm2)
        // is enough.
        if (ASBAR < tenths(d.aspMin)) {
            WR(9, R"($A^,_s<0.002bh=0.002)", R"(\times)", Iw(5, d.IB), R"(\times)", Iw(5, d.IH), "=",
               Fw(9, 1, d.aspMin), R"(mm^2$,\ 以下按$A^,_s$未知计算。\\[9pt])");
            ASBAR = 0.0f;
        } else {
            d.Asp = ASBAR;
            if (small || givenLarge(d)) {
                if (small) givenSmall(d);
                minimumCheck(d);
                return;
            }
            // The given A's is too few: A's designed at xi = xi_b.
            WR(9, R"(以下按$A^,_s$未知计算。\\[9pt])");
            WR(8, " 以下按A\"s未知计算");
            designLarge(d, 0.0f);
            showResult(rec("已知A\"s不足,按ξb算得A\"s=", Fw(8, 1, d.Asp), ";As=", Fw(8, 1, d.As), "mm^2"));
            minimumCheck(d);
            return;
        }
    }
    if (small) designSmall(d);
    else designLarge(d, givenAsp);
    minimumCheck(d);
}

}  // namespace

void ZUNRPJSL(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& KZ, const REAL& ZL, REAL& ASBAR, const REAL& XM) {
    Design d;
    d.seismic = KZ > 0;
    d.IA = IA;
    d.IB = IB;
    d.IH = IH;
    d.N = ZL;
    d.M = XM;
    d.NN = gammaREFactor(d.seismic) * 1000.0 * ZL;
    d.As = d.Asp = kNaN;
    design(d, ICS, ISS, KZ, ASBAR);
    closeReports();
}

}  // namespace woj
