#include <cmath>
#include <string>

#include "basis/axialcapacity.h"
#include "basis/bars.h"
#include "basis/eccentricdesign.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "bearing_punching_torsion/torsiondesign.h"
#include "report/eccentricsmall.h"
#include "report/finish.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace woj::torsion {
namespace {

// GB50010-2010 6.4.16: under an axial compression the longitudinal bars of
// the bending plane are those of the eccentric compression member (6.2.17),
// for the whole N (the clamp 0.3 f_c A serves the torsion term alone), with
// the torsion bars of the faces added. The moment is taken as the design
// moment with its second-order effect (6.2.3, 6.2.4): this calculation has
// no member length to work it out. a_s = a'_s = a; As on the face the moment
// puts in tension, A's on the other.
struct CompressionBars {
    REAL N, e0, ea, ei, e;   // N in N, lengths in mm
    REAL xb, Asb, Aspb;      // the trial at x = xi_b h0
    REAL asMin;              // 0.002 b h a side (8.5.1)
    bool small = false;      // xi > xi_b: the small-eccentricity design, both sides
    bool aspRaised = false;  // A's_b below the minimum, x found again
    REAL x = 0.0f, ep = 0.0f;
    REAL As, Asp;            // as designed (the least area not yet applied)
};

// The trial at x = xi_b h0 and, when A's_b is below its minimum, the zone
// and As for A's at the minimum (6.2.17-1, -2; 6.2.14 below 2a'). The
// small-eccentricity case is flagged for smallEccentricityDesign.
CompressionBars compressionTrial(const Design& d, REAL xib) {
    CompressionBars c{};
    c.N = 1000.0 * d.N;
    c.e0 = 1.0e6 * d.M / c.N;
    c.ea = accidentalEccentricity(d.h);
    c.ei = c.e0 + c.ea;
    c.e = c.ei + 0.5 * d.h - d.IA;
    c.asMin = columnLeastSideRatio() * d.b * d.h;
    const double a = d.IA;
    const EccentricSection s{c.N, c.e, d.alpha1, d.fc, d.fy, d.b, d.h0, a};
    const BalancedBars balanced = balancedBars(s, xib);
    c.xb = balanced.x;
    c.Aspb = balanced.Asp;
    c.Asb = balanced.As;
    c.As = c.Asb;
    c.Asp = c.Aspb;
    c.small = c.Asb < c.asMin;
    if (c.small || c.Aspb >= c.asMin) return c;
    c.aspRaised = true;
    c.Asp = c.asMin;
    c.x = d.h0 - std::sqrt(static_cast<double>(zoneDiscriminant(s, c.Asp)));
    if (c.x >= 2.0 * a) {
        c.As = farBarsFor(s, c.x, c.Asp);
    } else {
        c.ep = c.ei - 0.5 * d.h + a;
        c.As = farBarsAboutNear(s, c.ep);
    }
    return c;
}

// GB50010-2010 6.2.15 with phi = 1 (no length to take it from): the total of
// As and A's that carries N, with A less the bars where they pass 3 %, the
// bars asked or those the bending plane already placed.
struct AxialCheck {
    REAL need;      // total area asked, mm2
    bool net;       // the concrete area less the bars (ratio above 3 %)
};
AxialCheck squashCheck(const Design& d, REAL N, REAL fyc, REAL placed) {
    const AxialBarsNeeded k = axialBarsNeeded(axialDemand(N, 1.0), d.fc, d.b * d.h, fyc, placed);
    return {k.area, k.net};
}

// The eccentric-compression bars in both reports; As and A's as placed (at
// least the minimum, raised for 6.2.15 where it asks more). False where the
// small-eccentricity design finds none.
bool compressionBars(const Design& d, REAL& AsPlaced, REAL& AspPlaced) {
    const REAL FCU = static_cast<double>(d.ICS);
    const int32_t grade = barGradeAtOrBelow(d.ISS);
    const REAL xib = CKMAX(FCU, grade);
    const REAL beta1 = stressBlockBeta1(FCU);
    const REAL fyc = axialCompressionFyc(grade);
    const CompressionBars c = compressionTrial(d, xib);
    const int32_t h0i = d.h0i, lever = d.h0i - d.IA;
    WR(9, R"(纵向钢筋按偏心受压构件计算(规范6.4.16,\ 6.2.17),\ 取全部压力$N=)", Fw(12, 0, c.N), R"(N$\\[9pt])");
    WR(9, R"($M$取已计入二阶效应的设计值(规范6.2.3,\ 6.2.4),\ 本计算不另计$C_m\eta_{ns}$\\[9pt])");
    WR(8, " 纵筋按偏心受压构件计算(砼规6.4.16,6.2.17), 取全部压力N=", Fw(12, 0, c.N), "N");
    WR(8, " M取已计入二阶效应的设计值(砼规6.2.3,6.2.4), 本计算不另计Cm×ηns");
    WR(9, R"($e_0=\frac{M}{N}=\frac{)", Fw(9, 2, d.M), R"(\times10^6}{)", Fw(12, 0, c.N), "}=", Fw(8, 2, c.e0),
       R"(mm,\ e_a=)", Fw(5, 1, c.ea), R"(mm$(规范6.2.5)\\[9pt])");
    WR(9, "$e_i=e_0+e_a=", Fw(8, 2, c.e0), "+", Fw(5, 1, c.ea), "=", Fw(8, 2, c.ei), R"(mm,\ e=e_i+\frac{h}{2}-a=)",
       Fw(8, 2, c.ei), "+", Iw(5, d.IH), "/2-", Iw(3, d.IA), "=", Fw(8, 2, c.e), R"(mm$\\[9pt])");
    WR(8, " e0=M/N=", Fw(8, 2, c.e0), "mm; ea=", Fw(5, 1, c.ea), "mm; ei=", Fw(8, 2, c.ei), "mm; e=", Fw(8, 2, c.e),
       "mm");
    WR(9, R"(取$x=\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Iw(4, h0i), "=", Fw(7, 2, c.xb), R"(mm$\\[9pt])");
    WR(9, R"($A^,_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a^,_s)}=\frac{)", Fw(12, 0, c.N), R"(\times)",
       Fw(8, 2, c.e), "-", Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)",
       Fw(7, 2, c.xb), R"(\times()", Iw(4, h0i), R"(-0.5\times)", Fw(7, 2, c.xb), ")}{", Fw(4, 0, d.fy), R"(\times)",
       Iw(4, lever), "}=", Fw(9, 1, c.Aspb), R"(mm^2$\\[9pt])");
    WR(9, R"($A_s=\frac{\alpha_1f_cbx+f_yA^,_s-N}{f_y}=\frac{)", Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc),
       R"(\times)", Iw(4, d.IB), R"(\times)", Fw(7, 2, c.xb), "+", Fw(4, 0, d.fy), R"(\times)",
       c.Aspb < 0.0f ? "(" : "", Fw(9, 1, c.Aspb), c.Aspb < 0.0f ? ")" : "", "-", Fw(12, 0, c.N), "}{",
       Fw(4, 0, d.fy), "}=", Fw(9, 1, c.Asb), R"(mm^2$\\[9pt])");
    WR(8, " x=ξb×h0=", Fw(7, 2, c.xb), "mm: A\"s,b=", Fw(9, 1, c.Aspb), "mm^2; As,b=", Fw(9, 1, c.Asb), "mm^2");
    REAL As = c.As, Asp = c.Asp;
    if (c.small) {
        WR(9, R"($A_s<A_{s,min}=0.002bh=)", Fw(7, 1, c.asMin), R"(mm^2$,\ $\xi>\xi_b$,\ 属于小偏心受压\\[9pt])");
        WR(8, " As,b<As,min=0.002bh=", Fw(7, 1, c.asMin), "mm^2, ξ>ξb, 属于小偏心受压");
        const REAL xicy = 2.0 * beta1 - xib;
        const REAL zl = d.N;
        const SmallEccentricity s = smallEccentricityDesign(d.IA, d.IB, d.IH, d.alpha1, beta1, xib, xicy, d.fc,
                                                            d.fy, c.e, c.e0, c.ea, c.ei, c.asMin, zl);
        smallEccentricityLines(s, d.IA, d.IB, d.IH, d.alpha1, beta1, xib, xicy, d.fc, d.fy, c.e, c.e0, c.ea, c.ei,
                               c.asMin, zl);
        if (s.tension) return false;
        As = s.As;
        Asp = s.Asp;
    } else {
        WR(9, R"($A_s\geq A_{s,min}=0.002bh=)", Fw(7, 1, c.asMin), R"(mm^2$,\ $\xi\leq\xi_b$,\ 属于大偏心受压\\[9pt])");
        WR(8, " As,b≥As,min=0.002bh=", Fw(7, 1, c.asMin), "mm^2, ξ≤ξb, 属于大偏心受压");
        if (c.aspRaised) {
            WR(9, R"($A^,_s<0.002bh$,\ 取$A^,_s=)", Fw(7, 1, c.asMin), R"(mm^2$,\ $x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA^,_s(h_0-a^,_s)]}{\alpha_1f_cb}}=)",
               Fw(7, 2, c.x), R"(mm$\\[9pt])");
            WR(8, " A\"s,b<0.002bh, 取A\"s=", Fw(7, 1, c.asMin), "mm^2; x=", Fw(7, 2, c.x), "mm");
            if (c.x >= 2.0f * d.IA) {
                WR(9, R"($A_s=\frac{\alpha_1f_cbx+f_yA^,_s-N}{f_y}=\frac{)", Fw(5, 3, d.alpha1), R"(\times)",
                   Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Fw(7, 2, c.x), "+", Fw(4, 0, d.fy),
                   R"(\times)", Fw(7, 1, c.Asp), "-", Fw(12, 0, c.N), "}{", Fw(4, 0, d.fy), "}=", Fw(9, 1, c.As),
                   R"(mm^2$\\[9pt])");
            } else {
                WR(9, R"($x<2a^,_s$,\ $e^,=e_i-\frac{h}{2}+a^,_s=)", Fw(8, 2, c.ep), R"(mm$,\ $A_s=\frac{Ne^,}{f_y(h_0-a^,_s)}=\frac{)",
                   Fw(12, 0, c.N), R"(\times)", Fw(8, 2, c.ep), "}{", Fw(4, 0, d.fy), R"(\times)", Iw(4, lever), "}=",
                   Fw(9, 1, c.As), R"(mm^2$(规范6.2.14)\\[9pt])");
            }
            // A negative area is no area: e' <= 0 (N between the bar layers)
            // or a zone that carries N alone asks no tension steel, and the
            // least bars of 8.5.1 below take over.
            if (c.As < 0.0f)
                WR(8, " As计算值≤0(受拉侧无需计算钢筋", c.x < 2.0f * d.IA ? ",e'=ei-h/2+a'≤0" : "", "),按最小配筋");
            else
                WR(8, " As=", Fw(9, 1, c.As), "mm^2");
        }
    }
    // Each side at least 0.002 b h (GB50010-2010 8.5.1).
    if (As < c.asMin) {
        WR(9, R"($A_s<0.002bh$,\ 取$A_s=)", Fw(7, 1, c.asMin), R"(mm^2$(规范8.5.1)\\[9pt])");
        WR(8, " As<0.002bh, 取As=", Fw(7, 1, c.asMin), "mm^2(砼规8.5.1)");
        As = c.asMin;
    }
    if (Asp < c.asMin) {
        WR(9, R"($A^,_s<0.002bh$,\ 取$A^,_s=)", Fw(7, 1, c.asMin), R"(mm^2$(规范8.5.1)\\[9pt])");
        WR(8, " A\"s<0.002bh, 取A\"s=", Fw(7, 1, c.asMin), "mm^2(砼规8.5.1)");
        Asp = c.asMin;
    }
    // GB50010-2010 6.2.15 at phi = 1: the least the clause asks.
    const AxialCheck k = squashCheck(d, c.N, fyc, As + Asp);
    const bool axialFree = !(k.need > 0.0f);
    WR(9, R"(轴心受压承载力(规范6.2.15,\ 无计算长度,\ 取$\varphi=1.0$,\ $l_0/b>8$时应另行验算):\ )",
       R"($A^,_{s,tot}=\frac{N/0.9-f_cA}{)", k.net ? R"(f^,_y-f_c})" : R"(f^,_y})", "=", R"(\frac{)",
       Fw(12, 0, c.N), "/0.9-", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), "}{",
       Fw(4, 0, fyc), k.net ? rec("-", Fw(4, 1, d.fc)) : std::string(), "}",
       axialFree ? std::string(R"(\leq0$,\ 混凝土即可承受$N$,\ 无需钢筋\\[9pt])")
                 : rec("=", Fw(9, 1, k.need), R"(mm^2$\\[9pt])"));
    // A total of zero or less is no area: the concrete alone carries N.
    if (axialFree)
        WR(8, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): (N/0.9-Fc×A)/F\"y≤0, 混凝土即可承受N, 无需钢筋");
    else
        WR(8, " 轴压(砼规6.2.15,φ取1.0,l0/b>8时另行验算): As+A\"s≥(N/0.9-Fc×A)/F\"y", k.net ? "(扣除钢筋面积)" : "", "=",
           Fw(9, 1, k.need), "mm^2");
    if (!axialFree && As + Asp < k.need) {
        const REAL scale = k.need / (As + Asp);
        As = As * scale;
        Asp = Asp * scale;
        WR(9, R"($A_s+A^,_s<A^,_{s,tot}$,\ 按比例提高:\ $A_s=)", Fw(8, 1, As), R"(mm^2,\ A^,_s=)", Fw(8, 1, Asp),
           R"(mm^2$\\[9pt])");
        WR(8, " As+A\"s<", Fw(9, 1, k.need), ", 按比例提高: As=", Fw(8, 1, As), "mm^2; A\"s=", Fw(8, 1, Asp), "mm^2");
    } else if (!axialFree) {
        WR(9, "$A_s+A^,_s=", Fw(8, 1, As + Asp), R"(\geq )", Fw(9, 1, k.need), R"(mm^2$,\ 满足\\[9pt])");
    }
    // GB50010-2010 8.5.1: all longitudinal bars of a compression member, the
    // torsion bars with them, at least rho_min b h; As and A's take the rest.
    const REAL rhoMin = columnLeastTotalRatio(FCU, grade);
    const REAL least = rhoMin * d.b * d.h;
    const REAL total = As + Asp + d.Astl;
    WR(9, R"(全部纵筋$A_s+A^,_s+A_{stl}=)", Fw(8, 1, As), "+", Fw(8, 1, Asp), "+", Fw(8, 1, d.Astl), "=", Fw(8, 1, total),
       total < least ? "<" : R"(\geq )", R"(\rho_{min}bh=)", Fw(6, 4, rhoMin), R"(\times)", Iw(4, d.IB), R"(\times)",
       Iw(4, d.IH), "=", Fw(8, 1, least), R"(mm^2$(规范8.5.1)\\[9pt])");
    WR(8, " 全部纵筋As+A\"s+Astl=", Fw(8, 1, total), total < least ? "<" : "≥", "ρmin×b×h=", Fw(8, 1, least),
       "mm^2(砼规8.5.1)");
    if (total < least) {
        const REAL scale = (least - d.Astl) / (As + Asp);
        As = As * scale;
        Asp = Asp * scale;
        WR(9, R"(按比例提高:\ $A_s=)", Fw(8, 1, As), R"(mm^2,\ A^,_s=)", Fw(8, 1, Asp), R"(mm^2$\\[9pt])");
        WR(8, " 按比例提高: As=", Fw(8, 1, As), "mm^2; A\"s=", Fw(8, 1, Asp), "mm^2");
    }
    AsPlaced = As;
    AspPlaced = Asp;
    return true;
}

}  // namespace

// The eccentric-compression bars with the torsion bars of each face; the
// text for field 1050. False where no bars were found.
bool compressionRoute(const Design& d, std::string& text) {
    WR(9, d.hogging ? R"(偏心受压纵向钢筋计算(负弯矩,\ $A_s$在截面上侧)\\[9pt])" : R"(偏心受压纵向钢筋计算\\[9pt])");
    REAL As = 0.0f, Asp = 0.0f;
    if (!compressionBars(d, As, Asp)) {
        text = "偏心受压纵筋未求出";
        return false;
    }
    const REAL Aface = As + d.share * d.Astl, Apface = Asp + d.share * d.Astl;
    const char* near = d.hogging ? "截面上侧" : "截面下侧";
    const char* far = d.hogging ? "截面下侧" : "截面上侧";
    WR(9, near, "($A_s$侧)纵筋面积$=", Fw(8, 1, As), "+", Fw(5, 3, d.share), R"(\times)", Fw(8, 1, d.Astl), "=",
       Fw(8, 1, Aface), R"(mm^2$\\[9pt])");
    WR(9, far, "($A^,_s$侧)纵筋面积$=", Fw(8, 1, Asp), "+", Fw(5, 3, d.share), R"(\times)", Fw(8, 1, d.Astl), "=",
       Fw(8, 1, Apface), R"(mm^2$\\[9pt])");
    WR(8, " 偏心受压As=", Fw(8, 1, As), "mm^2; A\"s=", Fw(8, 1, Asp), "mm^2");
    WR(8, " ", near, "(As侧)纵筋面积=", Fw(8, 1, Aface), " mm^2; ", far, "(A\"s侧)纵筋面积=", Fw(8, 1, Apface), " mm^2");
    text = "偏心受压" + std::string(d.hogging ? "上侧" : "") + "As=" + bare(As) + "mm^2;A\"s=" + bare(Asp) + "mm^2";
    return true;
}

}  // namespace woj::torsion
