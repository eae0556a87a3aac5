#include <cmath>
#include <string>

#include "basis/eccentricdesign.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "bearing_punching_torsion/torsiondesign.h"
#include "report/eccentricsmall.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::torsion {
namespace {

// GB50010-2010 6.4.16: under an axial compression the longitudinal bars of
// the bending plane are those of the eccentric compression member (6.2.17),
// for the whole N (the clamp 0.3 f_c A serves the torsion term alone), with
// the torsion bars of the faces added. The moment is taken as the design
// moment with its second-order effect (6.2.3, 6.2.4): this calculation has
// no member length to work it out. a_s = a'_s = a; As on the face the moment
// puts in tension, A's on the other. xi_b by 6.2.7-1 (the table's 0.576 for
// grade 300 bars is 0.5757 worked out: the balanced trial at 0.576 h0 put the
// far bars below yield). Then 6.2.15 at phi = 1 (no length to take it from),
// 8.5.1 with the torsion bars among all the longitudinal bars, and 9.3.1.
struct CompressionDesign {
    REAL beta1, ecu, Es, xib;
    EccentricCompression in;
    AsymmetricDesign ad;
    REAL rhoMin, fyc;
    PlacedBars placed;
};

CompressionDesign compressionDesign(const Design& d) {
    CompressionDesign c{};
    const REAL FCU = static_cast<double>(d.ICS);
    const int32_t grade = barGradeAtOrBelow(d.ISS);
    c.beta1 = stressBlockBeta1(FCU);
    c.ecu = ultimateStrain(FCU);
    c.Es = GETES(grade);
    c.xib = balancedDepthOfBars(c.beta1, c.ecu, d.fy, c.Es);
    c.fyc = axialCompressionFyc(grade);
    c.rhoMin = columnLeastTotalRatio(FCU, grade);
    EccentricCompression& in = c.in;
    in.IA = d.IA;
    in.IB = d.IB;
    in.IH = d.IH;
    in.alpha1 = d.alpha1;
    in.beta1 = c.beta1;
    in.fc = d.fc;
    in.fy = d.fy;
    in.xib = c.xib;
    in.xicy = 2.0 * c.beta1 - c.xib;
    in.ZL = d.N;
    const REAL NN = 1000.0 * d.N;
    in.e0 = 1.0e6 * d.M / NN;
    in.ea = accidentalEccentricity(d.h);
    in.ei = in.e0 + in.ea;
    in.e = in.ei + 0.5 * d.h - d.IA;
    in.asMin = columnLeastSideRatio() * d.b * d.h;
    c.ad = asymmetricDesign(in, 0.0f);
    BarsToPlace bars;
    bars.As = c.ad.As;
    bars.Asp = c.ad.Asp;
    bars.asMin = in.asMin;
    bars.NN = c.ad.NN;
    bars.phi = 1.0f;
    bars.fc = d.fc;
    bars.fyc = c.fyc;
    bars.IB = d.IB;
    bars.IH = d.IH;
    bars.rhoMin = c.rhoMin;
    bars.other = d.Astl;
    c.placed = placeBars(bars);
    return c;
}

// The force, its eccentricities and xi_b of 6.2.7-1, in both reports.
void forceLines(const Design& d, const CompressionDesign& c) {
    const EccentricCompression& in = c.in;
    const REAL N = c.ad.NN;
    WR(9, R"(纵向钢筋按偏心受压构件计算(规范6.4.16,\ 6.2.17),\ 取全部压力$N=)", Fw(12, 0, N), R"(N$\\[9pt])");
    WR(9, R"($M$取已计入二阶效应的设计值(规范6.2.3,\ 6.2.4),\ 本计算不另计$C_m\eta_{ns}$\\[9pt])");
    WR(8, " 纵筋按偏心受压构件计算(砼规6.4.16,6.2.17), 取全部压力N=", Fw(12, 0, N), "N");
    WR(8, " M取已计入二阶效应的设计值(砼规6.2.3,6.2.4), 本计算不另计Cm×ηns");
    WR(9, R"($e_0=\frac{M}{N}=\frac{)", Fw(9, 2, d.M), R"(\times10^6}{)", Fw(12, 0, N), "}=", Fw(8, 2, in.e0),
       R"(mm,\ e_a=)", Fw(5, 1, in.ea), R"(mm$(规范6.2.5)\\[9pt])");
    WR(9, "$e_i=e_0+e_a=", Fw(8, 2, in.e0), "+", Fw(5, 1, in.ea), "=", Fw(8, 2, in.ei),
       R"(mm,\ e=e_i+\frac{h}{2}-a=)", Fw(8, 2, in.ei), "+", Iw(5, d.IH), "/2-", Iw(3, d.IA), "=", Fw(8, 2, in.e),
       R"(mm$\\[9pt])");
    WR(8, " e0=M/N=", Fw(8, 2, in.e0), "mm; ea=", Fw(5, 1, in.ea), "mm; ei=", Fw(8, 2, in.ei), "mm; e=",
       Fw(8, 2, in.e), "mm");
}

// xi_b to the places x = xi_b h0 needs to redo to its two.
int xibPlaces(const Design& d, const CompressionDesign& c) {
    const double x = c.ad.balanced.x;
    const auto redoes = [&](double xib) { return redoesTo(xib * d.h0i, printedAt(x, 2), 2); };
    return substitutedValue(6, 4, c.xib, redoes, 4 + kMostExtraPlaces).d;
}

// The balanced trial at x = xi_b h0 (6.2.17-1, -2) in both reports.
void trialLines(const Design& d, const CompressionDesign& c) {
    const BalancedBars& bal = c.ad.balanced;
    const REAL N = c.ad.NN;
    const int32_t h0i = d.h0i, lever = d.h0i - d.IA;
    const int xp = xibPlaces(d, c);
    // A's and As from N, e, x and A's as printed.
    const double Np = printedAt(N, 0), a1 = printedAt(d.alpha1, 3), fc = printedAt(d.fc, 1), fy = printedAt(d.fy, 0);
    const auto asp = [&](double e, double x) { return (Np * e - a1 * fc * d.IB * x * (h0i - 0.5 * x)) / (fy * lever); };
    const auto as = [&](double x, double Asp) { return (a1 * fc * d.IB * x + fy * Asp - Np) / fy; };
    const Field xA = substitutedFor(Fw(7, 2, bal.x), bal.Asp, 1, [&](double x) { return asp(c.in.e, x); });
    const Field eA = substitutedFor(Fw(8, 2, c.in.e), bal.Asp, 1, [&](double e) { return asp(e, printedAt(bal.x, xA.d)); });
    const Field xS = substitutedFor(Fw(7, 2, bal.x), bal.As, 1, [&](double x) { return as(x, bal.Asp); });
    const Field aS = substitutedFor(Fw(9, 1, bal.Asp), bal.As, 1, [&](double a) { return as(printedAt(bal.x, xS.d), a); });
    WR(9, R"($\xi_b=\frac{\beta_1}{1+\frac{f_y}{E_s\varepsilon_{cu}}}=\frac{)", Fw(4, 2, c.beta1), R"(}{1+\frac{)",
       Fw(4, 0, d.fy), "}{", Fw(6, 0, c.Es), R"(\times)", Fw(7, 5, c.ecu), "}}=", Fw(xp + 2, xp, c.xib),
       R"($(规范6.2.7-1)\\[9pt])");
    WR(8, " ξb=β1/(1+Fy/(Es×εcu))=", Fw(4, 2, c.beta1), "/(1+", Fw(4, 0, d.fy), "/(", Fw(6, 0, c.Es), "×",
       Fw(7, 5, c.ecu), "))=", Fw(xp + 2, xp, c.xib), "(砼规6.2.7-1)");
    WR(9, R"(取$x=\xi_bh_0=)", Fw(xp + 2, xp, c.xib), R"(\times)", Iw(4, h0i), "=", Fw(7, 2, bal.x), R"(mm$\\[9pt])");
    WR(9, R"($A^,_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a^,_s)}=\frac{)", Fw(12, 0, N), R"(\times)", eA, "-",
       Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", xA, R"(\times()",
       Iw(4, h0i), R"(-0.5\times)", xA, ")}{", Fw(4, 0, d.fy), R"(\times)", Iw(4, lever), "}=", Fw(9, 1, bal.Asp),
       R"(mm^2$\\[9pt])");
    WR(9, R"($A_s=\frac{\alpha_1f_cbx+f_yA^,_s-N}{f_y}=\frac{)", Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc),
       R"(\times)", Iw(4, d.IB), R"(\times)", xS, "+", Fw(4, 0, d.fy), R"(\times)", bal.Asp < 0.0f ? "(" : "", aS,
       bal.Asp < 0.0f ? ")" : "", "-", Fw(12, 0, N), "}{", Fw(4, 0, d.fy), "}=", Fw(9, 1, bal.As), R"(mm^2$\\[9pt])");
    WR(8, " x=ξb×h0=", Fw(7, 2, bal.x), "mm: A\"s,b=", Fw(9, 1, bal.Asp), "mm^2; As,b=", Fw(9, 1, bal.As), "mm^2");
}

// Large eccentricity with A's_b below its least area: A's at it and the zone
// found again (6.2.17-2), As for it or below 2a' about the near bars (6.2.14).
void raisedNearBarsLines(const Design& d, const CompressionDesign& c) {
    const AsymmetricDesign& ad = c.ad;
    const REAL asMin = c.in.asMin, N = ad.NN;
    const int32_t lever = d.h0i - d.IA;
    if (ad.x < 0.0f) {
        // No depth of zone holds N e: none, the case x < 2a' below.
        WR(9, R"($A^,_s<0.002bh$,\ 取$A^,_s=)", Fw(7, 1, asMin),
           R"(mm^2$,\ $x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA^,_s(h_0-a^,_s)]}{\alpha_1f_cb}}$\\[9pt])");
        noZoneSheetLine(N, c.in.e, d.fy, ad.Asp, d.IH, d.IA, "^,");
        WR(8, " A\"s,b<0.002bh, 取A\"s=", Fw(7, 1, asMin), "mm^2; ", noZoneBrief());
    } else {
        WR(9, R"($A^,_s<0.002bh$,\ 取$A^,_s=)", Fw(7, 1, asMin),
           R"(mm^2$,\ $x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA^,_s(h_0-a^,_s)]}{\alpha_1f_cb}}=)", Fw(7, 2, ad.x),
           R"(mm$\\[9pt])");
        WR(8, " A\"s,b<0.002bh, 取A\"s=", Fw(7, 1, asMin), "mm^2; x=", Fw(7, 2, ad.x), "mm");
    }
    // x, A's and e' with the places at which As redoes from N, the strengths
    // and them as printed (x 118.86 gave 818.92 for the 819.0 printed).
    const double Np = printedAt(N, 0), a1 = printedAt(d.alpha1, 3), fc = printedAt(d.fc, 1), fy = printedAt(d.fy, 0);
    if (!ad.belowTwoA) {
        const auto as = [&](double x, double Asp) { return (a1 * fc * d.IB * x + fy * Asp - Np) / fy; };
        const Field xS = substitutedFor(Fw(7, 2, ad.x), ad.As, 1, [&](double x) { return as(x, ad.Asp); });
        const Field aS = substitutedFor(Fw(7, 1, ad.Asp), ad.As, 1,
                                        [&](double a) { return as(printedAt(ad.x, xS.d), a); });
        WR(9, R"($A_s=\frac{\alpha_1f_cbx+f_yA^,_s-N}{f_y}=\frac{)", Fw(5, 3, d.alpha1), R"(\times)",
           Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", xS, "+", Fw(4, 0, d.fy), R"(\times)", aS, "-",
           Fw(12, 0, N), "}{", Fw(4, 0, d.fy), "}=", Fw(9, 1, ad.As), R"(mm^2$\\[9pt])");
    } else {
        const Field eS = substitutedFor(Fw(8, 2, ad.ep), ad.As, 1, [&](double e) { return Np * e / (fy * lever); });
        WR(9, R"($x<2a^,_s$,\ $e^,=e_i-\frac{h}{2}+a^,_s=)", eS,
           R"(mm$,\ $A_s=\frac{Ne^,}{f_y(h_0-a^,_s)}=\frac{)", Fw(12, 0, N), R"(\times)", eS, "}{",
           Fw(4, 0, d.fy), R"(\times)", Iw(4, lever), "}=", Fw(9, 1, ad.As), R"(mm^2$(规范6.2.14)\\[9pt])");
    }
    // A negative area is no area: e' <= 0 (N between the bar layers) or a
    // zone that carries N alone asks no tension steel, and the least bars of
    // 8.5.1 below take over.
    if (ad.As < 0.0f)
        WR(8, " As计算值≤0(受拉侧无需计算钢筋", ad.belowTwoA ? ",e'=ei-h/2+a'≤0" : "", "),按最小配筋");
    else
        WR(8, " As=", Fw(9, 1, ad.As), "mm^2");
}

// The case by xi against xi_b, and its design. False where the small
// eccentricity's design found no bars.
bool caseLines(const Design& d, const CompressionDesign& c) {
    const AsymmetricDesign& ad = c.ad;
    const EccentricCompression& in = c.in;
    if (ad.route == AsymmetricRoute::Small) {
        WR(9, R"($A_s<A_{s,min}=0.002bh=)", Fw(7, 1, in.asMin), R"(mm^2$,\ $\xi>\xi_b$,\ 属于小偏心受压\\[9pt])");
        WR(8, " As,b<As,min=0.002bh=", Fw(7, 1, in.asMin), "mm^2, ξ>ξb, 属于小偏心受压");
        smallEccentricityLines(ad.small, in);
        return !ad.small.tension;
    }
    WR(9, R"($A_s\geq A_{s,min}=0.002bh=)", Fw(7, 1, in.asMin), R"(mm^2$,\ $\xi\leq\xi_b$,\ 属于大偏心受压\\[9pt])");
    WR(8, " As,b≥As,min=0.002bh=", Fw(7, 1, in.asMin), "mm^2, ξ≤ξb, 属于大偏心受压");
    if (ad.aspRaised) raisedNearBarsLines(d, c);
    return true;
}

// Each side at least 0.002 b h (GB50010-2010 8.5.1).
void leastSideLines(const CompressionDesign& c) {
    const REAL asMin = c.in.asMin;
    if (c.ad.As < asMin) {
        WR(9, R"($A_s<0.002bh$,\ 取$A_s=)", Fw(7, 1, asMin), R"(mm^2$(规范8.5.1)\\[9pt])");
        WR(8, " As<0.002bh, 取As=", Fw(7, 1, asMin), "mm^2(砼规8.5.1)");
    }
    if (c.ad.Asp < asMin) {
        WR(9, R"($A^,_s<0.002bh$,\ 取$A^,_s=)", Fw(7, 1, asMin), R"(mm^2$(规范8.5.1)\\[9pt])");
        WR(8, " A\"s<0.002bh, 取A\"s=", Fw(7, 1, asMin), "mm^2(砼规8.5.1)");
    }
}

// GB50010-2010 6.2.15 at phi = 1: the least the clause asks of all the bars,
// with A less the bars where the bars placed pass 3 %; the sides raised in
// proportion where they fall short.
void squashLines(const Design& d, const CompressionDesign& c) {
    const PlacedBars& p = c.placed;
    const bool net = p.axial.net;
    const REAL need = p.axial.area;
    WR(9, R"(轴心受压承载力(规范6.2.15,\ 无计算长度,\ 取$\varphi=1.0$,\ $l_0/b>8$时应另行验算):\ )",
       R"($A^,_{s,tot}=\frac{N/0.9-f_cA}{)", net ? R"(f^,_y-f_c})" : R"(f^,_y})", "=", R"(\frac{)",
       Fw(12, 0, c.ad.NN), "/0.9-", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), "}{",
       Fw(4, 0, c.fyc), net ? rec("-", Fw(4, 1, d.fc)) : std::string(), "}",
       p.axialFree ? std::string(R"(\leq0$,\ 混凝土即可承受$N$,\ 无需钢筋\\[9pt])")
                   : rec("=", Fw(9, 1, need), R"(mm^2$\\[9pt])"));
    // A total of zero or less is no area: the concrete alone carries N.
    if (p.axialFree) {
        WR(8, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): (N/0.9-Fc×A)/F\"y≤0, 混凝土即可承受N, 无需钢筋");
        return;
    }
    WR(8, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): As+A\"s≥(N/0.9-Fc×A)/F\"y", net ? "(扣除钢筋面积)" : "", "=",
       Fw(9, 1, need), "mm^2");
    if (p.axialRaised) {
        WR(9, R"($A_s+A^,_s<A^,_{s,tot}$,\ 按比例提高:\ $A_s=)", Fw(8, 1, p.farAxial), R"(mm^2,\ A^,_s=)",
           Fw(8, 1, p.nearAxial), R"(mm^2$\\[9pt])");
        WR(8, " As+A\"s<", Fw(9, 1, need), ", 按比例提高: As=", Fw(8, 1, p.farAxial), "mm^2; A\"s=",
           Fw(8, 1, p.nearAxial), "mm^2");
    } else {
        WR(9, "$A_s+A^,_s=", Fw(8, 1, p.far + p.near), R"(\geq )", Fw(9, 1, need), R"(mm^2$,\ 满足\\[9pt])");
    }
}

// GB50010-2010 8.5.1: all longitudinal bars of a compression member, the
// torsion bars with them, at least rho_min b h; As and A's take the rest in
// proportion. The sum printed with the places that make it add.
void leastTotalLines(const Design& d, const CompressionDesign& c) {
    const PlacedBars& p = c.placed;
    const double As = p.farAxial, Asp = p.nearAxial, Astl = d.Astl;
    const double total = As + Asp + Astl;
    const PrintedSum q = printedSum({As, Asp, Astl}, total, 1, 1, 1 + kMostExtraPlaces);
    const bool below = p.leastRaised;
    const auto term = [&](double v) { return q.term(8, v); };
    WR(9, R"(全部纵筋$A_s+A^,_s+A_{stl}=)", term(As), "+", term(Asp), "+", term(Astl), "=", q.printedTotal(8),
       below ? "<" : R"(\geq )", R"(\rho_{min}bh=)", Fw(6, 4, c.rhoMin), R"(\times)",
       Iw(4, d.IB), R"(\times)", Iw(4, d.IH), "=", Fw(8, 1, p.least), R"(mm^2$(规范8.5.1)\\[9pt])");
    WR(8, " 全部纵筋As+A\"s+Astl=", Fw(8, 1, total), below ? "<" : "≥", "ρmin×b×h=", Fw(8, 1, p.least),
       "mm^2(砼规8.5.1)");
    if (below) {
        WR(9, R"(按比例提高:\ $A_s=)", Fw(8, 1, p.farPlaced), R"(mm^2,\ A^,_s=)", Fw(8, 1, p.nearPlaced),
           R"(mm^2$\\[9pt])");
        WR(8, " 按比例提高: As=", Fw(8, 1, p.farPlaced), "mm^2; A\"s=", Fw(8, 1, p.nearPlaced), "mm^2");
    }
}

// What compressionBars found.
enum class Outcome { Designed, NotFound, TooManyBars };

// The eccentric-compression bars in both reports, decided first by the
// shared design; As and A's as placed (at least the minimum, raised for
// 6.2.15 and 8.5.1 where they ask more).
Outcome compressionBars(const Design& d, CompressionDesign& c) {
    c = compressionDesign(d);
    forceLines(d, c);
    trialLines(d, c);
    if (!caseLines(d, c)) return Outcome::NotFound;
    leastSideLines(c);
    squashLines(d, c);
    leastTotalLines(d, c);
    // GB50010-2010 9.3.1 in the columns' words: all the longitudinal bars,
    // the torsion bars with them, past 5 % of b h. (N 4000 kN on 250 x 500
    // had been given 11,456.6 mm2, 9.2 %, without a word.)
    if (c.placed.pastLargest) return Outcome::TooManyBars;
    return Outcome::Designed;
}

// Each face's bars with its share of the torsion bars.
void faceLines(const Design& d, const REAL& As, const REAL& Asp) {
    const char* near = d.hogging ? "截面上侧" : "截面下侧";
    const char* far = d.hogging ? "截面下侧" : "截面上侧";
    const REAL Aface = faceWithTorsionBars(d, As, rec(near, "($A_s$侧)纵筋面积"));
    const REAL Apface = faceWithTorsionBars(d, Asp, rec(far, "($A^,_s$侧)纵筋面积"));
    WR(8, " 偏心受压As=", Fw(8, 1, As), "mm^2; A\"s=", Fw(8, 1, Asp), "mm^2");
    WR(8, " ", near, "(As侧)纵筋面积=", Fw(8, 1, Aface), " mm^2; ", far, "(A\"s侧)纵筋面积=", Fw(8, 1, Apface), " mm^2");
}

}  // namespace

// The eccentric-compression bars with the torsion bars of each face; the
// text for field 1050.
CompressionResult compressionRoute(const Design& d, std::string& text) {
    WR(9, d.hogging ? R"(偏心受压纵向钢筋计算(负弯矩,\ $A_s$在截面上侧)\\[9pt])" : R"(偏心受压纵向钢筋计算\\[9pt])");
    CompressionDesign c{};
    switch (compressionBars(d, c)) {
    case Outcome::NotFound:
        text = "偏心受压纵筋未求出";
        return CompressionResult::NotFound;
    case Outcome::TooManyBars:
        text = tooManyBarsLines(c.placed.total / (static_cast<double>(d.IB) * d.IH));
        return CompressionResult::Refused;
    case Outcome::Designed:
        break;
    }
    const REAL As = c.placed.farPlaced, Asp = c.placed.nearPlaced;
    faceLines(d, As, Asp);
    text = "偏心受压" + std::string(d.hogging ? "上侧" : "") + "As=" + bare(As) + "mm^2;A\"s=" + bare(Asp) + "mm^2";
    return CompressionResult::Designed;
}

}  // namespace woj::torsion
