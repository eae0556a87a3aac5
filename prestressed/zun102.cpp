#include "prestressed/zun102.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "prestressed/zunpc0.h"
#include "prestressed/zunpc4.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// What the design of one run reads: inputs in mm, strengths in N/mm2.
struct Design {
    int32_t b, bfp, hfp, h, ap, h0;
    REAL fc, alpha1, beta1, fpy, Ep;
    REAL asmax;   // alpha_s at the tendons' xi_b, xi_b (1 - 0.5 xi_b)
    REAL M;   // kN m
};

// A top flange other than the web's width shapes the compression zone,
// narrower as well as wider: a flange narrower than the web was worked as a
// rectangle of the web's width, crediting concrete not there (b 800, b'f
// 600, h'f 100 designed 922.2 where the T needs 942.1). 6.2.10/6.2.11 with
// b'_f - b negative take it.
bool flanged(const Design& d) { return d.hfp > 0 && d.bfp > 0 && d.bfp != d.b; }

// A rectangle of one width (the web, or the top flange of a first-type T
// beam) with the tendons as its only tension steel. The two differ only in
// how their lines name the width and how wide they print M and alpha_s.
struct Rectangle {
    int32_t width;
    const char* briefAlpha;   // brief alpha_s formula up to "="
    const char* sheetAlpha;   // sheet alpha_s formula up to "\frac{"
    const char* briefArea;    // brief Ap formula up to "="
    const char* sheetArea;    // sheet Ap formula up to "="
    int briefMWidth, sheetMWidth, alphaWidth;
};

// xi_b = beta1 eps_cu / (eps_cu + fpy / Ep), eps_cu = 0.0033.
REAL balancedDepth(const Design& d) {
    const REAL xib = d.beta1 * 0.0033f / (d.fpy / d.Ep + 0.0033f);
    return xib;
}

// The sheet line of xi_b.
void balancedDepthLine(const Design& d, REAL xib) {
    WR(9, R"($\xi_b=\frac{\beta_1\varepsilon_{cu}}{\varepsilon_{cu}+f_{py}/E_p}=\frac{)", Fw(4, 2, d.beta1),
       R"(\times0.0033}{0.0033+)", Fw(7, 0, d.fpy), "/", Fw(9, 0, d.Ep), "}=", Fw(5, 3, xib), R"($\\[9pt])");
}

// The verdict that ends the design: the section is too small for the
// tendons alone.
void sectionTooSmall(REAL xib) {
    WR(9, R"($\xi>\xi_b$,\ 须加大截面\\[9pt])");
    WR(8, " ξ＞ξb=", Fw(5, 3, xib), "; 须加大截面");
    showResult(rec("ξ＞ξb=", Fw(5, 3, xib), "; 须加大截面"));
}

// alpha_s,max is the tendons' own, xi_b (1 - 0.5 xi_b): the bars' 0.41
// (a xi of 0.58) printed beside a xi_b of 0.262 belonged to no steel of the
// member. Past it xi passes xi_b (GB50010 6.2.10-3).
void alphaSMaxLines(REAL as, REAL asmax) {
    WR(8, " αs=", Fw(6, 4, as), ">αs,max=ξb(1-0.5ξb)=", Fw(6, 4, asmax), "; ξ>ξb");
    WR(9, R"($\alpha_s=)", Fw(6, 4, as), R"(>\alpha_{s,max}=\xi_b(1-0.5\xi_b)=)", Fw(6, 4, asmax), R"($\\[9pt])");
}

// The common steps of the first type and the rectangle: xi_b of the
// prestressing steel, then xi from alpha_s, compared with xi_b itself (GB50010
// 6.2.10-3). With xi above xi_b the tendons alone cannot carry M within
// the section: false, after the verdict.
bool relativeDepth(const Design& d, REAL as, REAL& xi) {
    const REAL xib = balancedDepth(d);
    balancedDepthLine(d, xib);
    if (as > d.asmax) {
        alphaSMaxLines(as, d.asmax);
        sectionTooSmall(xib);
        return false;
    }
    xi = 1.0f - std::sqrt(1.0f - 2.0f * as);
    const char* relation = xi < xib ? "<" : (xi > xib ? ">" : "=");
    WR(8, " ξ=1-√(1-2αs)=1-√(1-2×", substitutedValue(6, 4, as, 1.0e-5), ")=", substitutedValue(6, 4, xi, 1.0e-5));
    WR(9, R"(相对受压区高度$\xi=1-\sqrt{1-2\alpha_s}=)", substitutedValue(6, 4, xi, 1.0e-5), relation, R"(\xi_b=)", Fw(5, 3, xib),
       R"($\\[9pt])");
    WR(8, " x=", Fw(7, 2, xi * d.h0), "mm; αs=", substitutedValue(7, 4, as, 1.0e-5), "; αs,max=ξb(1-0.5ξb)=", Fw(6, 4, d.asmax), "; ξb=",
       Fw(6, 3, xib));
    if (xi > xib) {
        sectionTooSmall(xib);
        return false;
    }
    return true;
}

// False when the section is too small (the verdict is then written and shown).
// alpha_s and xi within 1e-5, the places A_p is redone from (xi 0.2099 for
// 0.20985 gave 546.7 where the line printed 546.6).
bool designRectangle(const Design& d, const Rectangle& r, REAL& Ap) {
    const REAL as = d.M * 1.0e6f / (d.alpha1 * d.fc * r.width * (double(d.h0) * d.h0));
    bothReports("②受拉钢筋截面积：");
    WR(9, R"(截面弹塑性抵抗矩系数\\[9pt])");
    WR(8, r.briefAlpha, Fw(r.briefMWidth, 2, d.M), "×10^6/(", Fw(4, 2, d.alpha1), "×", Fw(4, 1, d.fc), "×",
       Iw(6, r.width), "×", Iw(4, d.h0), "^2)=", substitutedValue(r.alphaWidth + 1, 4, as, 1.0e-5));
    WR(9, r.sheetAlpha, Fw(r.sheetMWidth, 2, d.M), R"(\times10^6}{)", Fw(4, 2, d.alpha1), R"(\times)",
       Fw(4, 1, d.fc), R"(\times)", Iw(6, r.width), R"(\times)", Iw(4, d.h0), "^2}=", substitutedValue(r.alphaWidth + 1, 4, as, 1.0e-5),
       R"($\\[9pt])");
    REAL xi;
    if (!relativeDepth(d, as, xi)) return false;
    bothReports("按照《混凝土结构设计规范》式(6.2.10-2)");
    Ap = d.alpha1 * xi * d.fc * r.width * d.h0 / d.fpy;
    WR(8, r.briefArea, substitutedValue(6, 4, xi, 1.0e-5), "×", Fw(4, 2, d.alpha1), "×", Fw(4, 1, d.fc), "×",
       Iw(5, r.width), "×", Iw(4, d.h0), "/", Fw(5, 0, d.fpy), "=", Fw(7, 1, Ap), "mm^2");
    WR(9, r.sheetArea, Fw(4, 2, d.alpha1), R"(\times)", substitutedValue(6, 4, xi, 1.0e-5), R"(\times)", Fw(4, 1, d.fc), R"(\times)",
       Iw(6, r.width), R"(\times)", Iw(4, d.h0), "/", Fw(5, 0, d.fpy), "=", Fw(7, 1, Ap), R"(mm^2$\\[9pt])");
    return true;
}

// Second type of T beam: the overhangs take M2, the web the rest. False when
// the section is too small (the verdict is then written and shown).
bool designSecondType(const Design& d, REAL& Ap) {
    WR(8, " M>Mf属于第二种类型T形梁");
    showResult("M>Mf属第二种类型T形梁");
    WR(9, R"($M>M_f$属于第二种类型T形梁\\[9pt])");
    WR(9, R"(②计算受拉预应力筋截面积$A_p$：\\[9pt])");
    WR(8, " ②计算受拉预应力筋截面积Ap");
    WR(9, R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])");
    const REAL xib = balancedDepth(d);
    const REAL M2 = d.alpha1 * d.fc * (d.bfp - d.b) * double(d.hfp) * (d.h0 - 0.5 * d.hfp);
    WR(8, d.bfp > d.b ? R"x( 翼缘挑出部分承担的弯矩M2=α1×Fc(b"f-b)h"f(h0-0.5h"f))x"
                      : R"x( 翼缘两侧缺少部分的弯矩M2=α1×Fc(b"f-b)h"f(h0-0.5h"f)(b"f<b,为负值))x");
    const REAL as = (d.M * 1.0e6f - M2) / (d.alpha1 * d.fc * d.b * (double(d.h0) * d.h0));
    WR(8, " αs=(M-M2)/(α1×Fc×b×h0^2)=", Fw(6, 4, as));
    if (as > d.asmax) {
        alphaSMaxLines(as, d.asmax);
        sectionTooSmall(xib);
        return false;
    }
    const REAL x = (1.0f - std::sqrt(1.0f - 2.0f * as)) * d.h0;
    WR(8, " x=ξh0=[1-√(1-2αs)]h0=", Fw(7, 1, x), "mm");
    WR(9, R"x($x=h_0(1-\sqrt{1-\frac{2[M-\alpha_1f_c(b"_f-b)h^,_f(h_0-0.5h^,_f)]}{\alpha_1f_cbh^2_0}})$\\[9pt])x");
    WR(9, "$=", Iw(4, d.h0), R"((1-\sqrt{1-\frac{2[)", Fw(6, 2, d.M), R"(\times10^6-)", Fw(4, 2, d.alpha1),
       R"(\times)", Fw(4, 1, d.fc), R"(\times()", Iw(6, d.bfp), "-", Iw(4, d.b), R"()\times)", Iw(5, d.hfp),
       R"(\times()", Iw(4, d.h0), R"(-0.5\times)", Iw(6, d.hfp), ")]}{", Fw(4, 2, d.alpha1), R"(\times)",
       Fw(4, 1, d.fc), R"(\times)", Iw(4, d.b), R"(\times)", Iw(4, d.h0), R"(^2}})$\\[9pt])");
    WR(9, "$=", Fw(7, 2, x), R"(mm$\\[9pt])");
    balancedDepthLine(d, xib);
    if (x > xib * d.h0) {
        const REAL limit = xib * d.h0;
        WR(9, R"($x>\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Iw(4, d.h0), "=", Fw(6, 1, limit),
           R"(mm$截面高度太小，请增大后再算！\\[9pt])");
        WR(8, " x>ξb×ho=", Fw(5, 3, xib), "×", Iw(4, d.h0), "=", Fw(6, 1, limit),
           R"(mm,截面高度太小，请增大后再算！\\[9pt])");
        showResult("x>ξbh0截面高度太小，请增大后再算！");
        return false;
    }
    WR(9, R"($x\leq\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Iw(4, d.h0), "=", Fw(6, 1, xib * d.h0),
       R"(mm$\\[9pt])");
    bothReports("按照《混凝土结构设计规范》式(6.2.11-3)");
    Ap = d.alpha1 * d.fc * (d.b * x + (d.bfp - d.b) * double(d.hfp)) / d.fpy;
    WR(8, R"x( Ap=α1×Fc[b×x+(b"f-b)h"f]/Fpy=)x", Fw(7, 1, Ap), "mm^2");
    WR(9, R"($A_p=\frac{\alpha_1f_c[bx+(b^,_f-b)h^,_f]}{f_{py}}$\\[9pt])");
    // x with the places A_p is redone from (103.40 for 103.397 under a web
    // 1500 wide gave 942.0 beside the 941.9 printed)
    const double a1fc = printedAt(d.alpha1, 2) * printedAt(d.fc, 1), fpy = printedAt(d.fpy, 0);
    const Field depth = substitutedFor(Fw(7, 2, x), Ap, 1, [&](double v) {
        return a1fc * (d.b * v + (d.bfp - d.b) * double(d.hfp)) / fpy;
    });
    WR(9, R"(\indent$=\frac{)", Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times[)", Iw(4, d.b),
       R"(\times)", depth, "+(", Iw(6, d.bfp), "-", Iw(4, d.b), R"()\times)", Iw(5, d.hfp), "]}{",
       Fw(5, 0, d.fpy), "}=", Fw(7, 1, Ap), R"(mm^2$\\[9pt])");
    return true;
}

// Chapter two: Ap from the flexural capacity at mid-span. False when the
// calculation ends here (the section is too small).
bool capacityArea(const Design& d, REAL& Ap) {
    bothReports("二、承载力设计", kSheetLineTight);
    WR(9, "$h_0=h-a_p=", Iw(4, d.h), "-", Iw(3, d.ap), "=", Iw(4, d.h0), R"(mm$\\[9pt])");
    if (!flanged(d)) {
        WR(9, R"(宽度为$b$的矩形梁\\[9pt])");
        const Rectangle web = {d.b, " αs=M/(α1×Fc×b×h0^2)=", R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)",
                               " Ap=ξ×α1×Fc×b×h0/Fpy=", R"($A_p=\alpha_1\xi f_cbh_0/f_{py}=)", 12, 11, 9};
        return designRectangle(d, web, Ap);
    }
    const Rectangle flange = {d.bfp, R"x( αs=M/(α1×Fc×b"f×h0^2)=)x",
                              R"x($\alpha_s=\frac{M}{\alpha_1f_cb"_fh_0^2}=\frac{)x", R"x( Ap=ξ×α1×Fc×b"f×h0/Fpy=)x",
                              R"x($A_p=\alpha_1\xi f_cb"_fh_0/f_{py}=)x", 9, 9, 5};
    if (d.hfp >= d.h0) {
        // x stays below h0, so within the top flange: there is no type to
        // tell, and Mf's lever arm h0 - h'f/2 could be negative (h 120
        // printed "Mf = -11.46 kN·m" before its verdict).
        WR(8, R"x( h"f=)x", Iw(1, d.hfp), "mm≥h0=", Iw(1, d.h0), R"x(mm,受压区在翼缘内,按宽度为b"f的矩形梁计算)x");
        WR(9, R"x($h"_f=)x", Iw(1, d.hfp), R"(mm\geq h_0=)", Iw(1, d.h0),
           R"x(mm$，受压区在翼缘内，按宽度为$b"_f$的矩形梁计算\\[9pt])x");
        return designRectangle(d, flange, Ap);
    }
    if (d.bfp < d.b) {
        WR(8, R"x( 顶部翼缘b"f=)x", Iw(1, d.bfp), "mm窄于腹板b=", Iw(1, d.b), "mm,按T形截面计算(受压区伸入腹板时扣除翼缘两侧缺少的部分)");
        WR(9, R"x(顶部翼缘$b"_f=)x", Iw(1, d.bfp), R"(mm$窄于腹板$b=)", Iw(1, d.b),
           R"(mm$，按T形截面计算（受压区伸入腹板时扣除翼缘两侧缺少的部分）\\[9pt])");
    }
    bothReports("①判别类型：");
    const int32_t arm = d.h0 - d.hfp / 2;
    const REAL Mf = d.alpha1 * d.fc * d.bfp * double(d.hfp) * arm;
    WR(9, R"x($M_f=\alpha_1f_cb"_fh"_f(h_0-0.5h"_f)$\\[9pt])x");
    WR(9, R"(\indent$=)", Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(6, d.bfp), R"(\times)",
       Iw(6, d.hfp), R"(\times()", Iw(4, d.h0), R"(-0.5\times)", Iw(5, d.hfp), ")=", Fw(7, 2, Mf / 1.0e6f),
       R"(kN\bullet m$\\[9pt])");
    WR(8, R"x( A"s=0, Mf=α1×Fc×b"f×h"f×(h0-0.5h"f))x");
    WR(8, " =", Fw(4, 2, d.alpha1), "×", Fw(4, 1, d.fc), "×", Iw(6, d.bfp), "×", Iw(4, d.hfp), "×(", Iw(4, d.h0),
       "-0.5×", Iw(4, d.hfp), ")=", Fw(7, 2, Mf / 1.0e6f), "kN·m");
    if (d.M * 1.0e6f > Mf) return designSecondType(d, Ap);

    WR(9, R"x($M\leq M_f$属于第一种类型T形梁，按宽度为$b"_f$的矩形梁计算\\[9pt])x");
    showResult("单筋截面梁就可承担给定的弯矩");
    WR(8, " 属于第一种类型T形梁，即截面翼缘就可承担给定的弯矩");
    return designRectangle(d, flange, Ap);
}

// e_p as every line prints it and takes it, to 0.1 mm.
Field tendonEccentricity(double ep) { return Fw(6, 1, ep); }

// Half of `twice` (mm) as the lines substitute it: whole where it is, to
// 0.5 mm where not (a flange 75 thick printed its centroid 37 for 37.5).
Field halfOf(int w, int32_t twice) { return twice % 2 == 0 ? Iw(w, twice / 2) : Fw(w + 2, 1, twice / 2.0); }

// The centroid y as the transfer terms b h (c - y)^2 substitute it: to 0.1
// mm, and to the places where each term with an area is redone from it
// within 1e-4 (the arm of the web of a T, 21.6 mm from a centroid at
// 371.62, needs three), or 1e-4 mm2 where the arm is under 1 mm.
Field centroidInTransfer(double y, std::initializer_list<std::pair<double, double>> areaAndCentroid) {
    const auto redoes = [&](double shown) {
        for (const auto& [area, c] : areaAndCentroid) {
            const double arm = (c - y) * (c - y), armShown = (c - shown) * (c - shown);
            if (area > 0.0 && std::fabs(armShown - arm) > 1.0e-4 * std::max(arm, 1.0)) return false;
        }
        return true;
    };
    return substitutedValue(6, 1, y, redoes, 6);
}

// What chapter three works out of the gross section and the prestress,
// for chapter four.
struct GrossSection {
    double Ac, W;   // mm2, mm3
    REAL spe;     // N/mm2
    double ep;    // mm, the tendon's eccentricity the crack chapter took
};

// The tendon at mid-span lies a_p above the bottom face, where the capacity
// puts it (h0 = h - a_p), so its eccentricity below the centroid is y - a_p,
// taken to 0.1 mm as printed, so that the lines substituting it redo (to the
// whole mm below it lost M_cr 1.32 kN.m and A_p,k 1.4 mm2 in a beam whose y
// - a_p ended in .6). The crack resistance and the cracking moment take that
// one position whatever e_p is typed: a larger e_p credited them with more
// prestress moment than the tendon gives (past the bottom face where e_p >=
// y), and any e_p other than y - a_p let M_cr and M_u of 10.1.17 see two
// tendons (the T 200 x 800 with e_p 300 against y - a_p 390 designed 167.0
// where one position needs 208.9). Both reports say so.
double heldTendonEccentricity(int32_t typed, int32_t ap, double y) {
    const double ep = std::round((y - ap) * 10.0) / 10.0;
    if (ep == typed) return ep;
    WR(8, " 注意:跨中预应力筋偏心距ep=", Iw(1, typed), "mm≠y-ap=", Fw(6, 1, y), "-", Iw(1, ap), "=",
       tendonEccentricity(ep), "mm(预应力筋在距截面下边缘ap处,承载力按此位置计算),取ep=", Fw(1, 1, ep), "mm计算");
    WR(9, R"(注意：跨中预应力筋偏心距$e_p=)", Iw(1, typed), R"(mm\neq y-a_p=)", Fw(6, 1, y), "-", Iw(1, ap), "=",
       tendonEccentricity(ep), R"(mm$（预应力筋在距截面下边缘$a_p$处，承载力按此位置计算），取$e_p=)", Fw(1, 1, ep),
       R"(mm$计算\\[9pt])");
    return ep;
}

// A_p,k in the sheet, W with the digits it is redone from. Where M_k / W
// does not pass f_tk the crack control asks no tendon: the comparison
// is printed, not the negative area the formula gives (M_k 64 kN.m on a
// 600 x 800 beam printed A_p,k = -188 mm^2).
void crackAreaLine(REAL Mk, REAL ftk, const GrossSection& g, REAL Apk) {
    const double stress = Mk * 1.0e6 / g.W;
    if (!(stress > ftk)) {
        const int places = comparisonDecimals(stress, ftk, 2);
        const std::vector<int> q = substitutedPlaces({1, 5}, stress, places, [&](const std::vector<int>& p) {
            return printedAt(Mk, p[0]) * 1.0e6 / scaledValue(g.W, p[1]);
        });
        WR(9, R"($M_k/W=\frac{)", withPlaces(7, 1, q[0], Mk), R"(\times10^6}{)", texScaled(g.W, q[1]), "}=",
           withPlaces(5, 2, places, stress),
           R"(\leq f_{tk}=)", withPlaces(5, 2, places, ftk), R"($，抗裂不需配预应力筋\\[9pt])");
        return;
    }
    const double shownAc = printedAt(g.Ac, 0), shownEp = printedAt(g.ep, 1);
    const std::vector<int> p = substitutedPlaces({1, 5, 1}, Apk, 0, [&](const std::vector<int>& q) {
        const double W = scaledValue(g.W, q[1]);
        return (printedAt(Mk, q[0]) * 1.0e6 / W - printedAt(ftk, 2)) /
               ((1.0 / shownAc + shownEp / W) * printedAt(g.spe, q[2]));
    });
    WR(9, R"($A_{p,k}=\frac{M_k/W-f_{tk}}{(\frac{1}{A_c}+\frac{e_p}{W})\sigma_{pe}}=\frac{)", withPlaces(7, 1, p[0], Mk),
       R"(\times10^6/)", texScaled(g.W, p[1]), "-", Fw(5, 2, ftk), R"(}{(\frac{1}{)", Fw(9, 0, g.Ac),
       R"(}+\frac{)", tendonEccentricity(g.ep), "}{", texScaled(g.W, p[1]), R"(})\times)", withPlaces(7, 1, p[2], g.spe),
       "}=", Fw(7, 0, Apk), R"(mm^2$\\[9pt])");
}

// What chapter three is given: the section b x h with the top flange b'_f x
// h'_f and the bottom one b_f x h_f, a_p and the e_p typed, the tendons'
// psi, kind JSS and f_ptk, the concrete's f_tk and M_k (kN.m).
struct CrackInputs {
    int32_t b, h, bfp, hfp, bf, hf, ap, typedEp;
    REAL psi, ftk;
    int32_t JSS;
    REAL fptk, Mk;
};

// Chapter three: Ap,k from the crack resistance of the bottom fibre (grade
// 2) on the gross section, with the effective prestress at 0.75 sigma_con.
REAL crackArea(const CrackInputs& in, GrossSection& g) {
    const int32_t b = in.b, h = in.h, bfp = in.bfp, hfp = in.hfp, bf = in.bf, hf = in.hf;
    const REAL psi = in.psi, ftk = in.ftk, fptk = in.fptk, Mk = in.Mk;
    WR(8, " 三、使用阶段抗裂验算");
    WR(8, " 1)截面几何特性计算");
    WR(8, " ①混凝土截面面积Ac");
    WR(9, R"(三、使用阶段抗裂验算\\[5pt])");
    WR(9, R"(1)截面几何特性计算\\[5pt])");
    WR(9, R"(①混凝土截面面积\\[5pt])");

    const int32_t hb = h - hfp - hf;
    WR(9, R"(令\ $h_b=h-h^’_f-h_f=)", Iw(4, h), "-", Iw(5, hfp), "-", Iw(5, hf), "=", Iw(4, hb), R"(mm$\\[9pt])");
    const double Ac = double(bfp) * hfp + double(b) * hb + double(bf) * hf;
    WR(9, R"($A_c=b^’_fh^’_f+bh_b+b_fh_f$\\[9pt])");
    WR(9, "$=", Iw(4, bfp), R"(\times)", Iw(5, hfp), "+", Iw(4, b), R"(\times)", Iw(4, hb), "+", Iw(4, bf),
       R"(\times)", Iw(5, hf), "=", Fw(9, 0, Ac), R"(mm^2$\\[9pt])");
    WR(8, R"x( Ac=B"f×H"f+B×(H-H"f-Hf)+Bf×Hf=)x", Iw(4, bfp), "×", Iw(4, hfp), "+", Iw(4, b), "×",
       Iw(4, hb), "+", Iw(4, bf), "×", Iw(4, hf), "=", Fw(9, 0, Ac), "mm^2");

    // Centroids of the three parts above the bottom face.
    const double cTop = h - hfp / 2.0, cWeb = hf + hb / 2.0, cBottom = hf / 2.0;
    WR(9, R"(②截面重心至截面下边缘、上边缘距离\\[5pt])");
    const double moment = double(bfp) * hfp * cTop + double(b) * hb * cWeb + double(bf) * hf * cBottom;
    const double y = moment / Ac;
    WR(9, R"($y=\frac{b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+b_fh_f^2/2}{A_c}$\\[9pt])");
    WR(9, R"($=\frac{)", Iw(4, bfp), R"(\times)", Iw(4, hfp), R"(\times)", halfOf(4, 2 * h - hfp), "+", Iw(4, b),
       R"(\times)", Iw(4, hb), R"(\times)", halfOf(4, 2 * hf + hb), "+", Iw(4, bf), R"(\times)", Iw(4, hf),
       R"(\times)", halfOf(4, hf), "}{", Fw(10, 0, Ac), R"(}$\\[9pt])");
    WR(9, R"($=\frac{)", Fw(7, 2, moment / 1.0e6), R"(\times10^6}{)", Fw(10, 0, Ac), "}=", Fw(5, 1, y),
       R"(mm$\\[9pt])");
    const double yTop = h - y;
    WR(9, R"($y^’=h-y=)", Iw(4, h), "-", Fw(6, 1, y), "=", Fw(6, 1, yTop), R"(mm$\\[9pt])");
    WR(8, " y=", Fw(6, 1, y), R"x(; y"=)x", Fw(6, 1, yTop), "mm");

    WR(9, R"(③截面混凝土各部分对自身中心的惯性矩之和\\[5pt])");
    const double own[3] = {double(bfp) * hfp * hfp * hfp / 12.0, double(b) * hb * hb * hb / 12.0,
                           double(bf) * hf * hf * hf / 12.0};
    // each sum's printed terms give its printed total, carried on
    const PrintedSum Iown = printedSum({own[0], own[1], own[2]}, 0, 0, 1);
    WR(9, R"($I^,=\frac{1}{12}\times()", Iw(4, bfp), R"(\times)", Fw(5, 1, hfp), "^3+", Iw(4, b), R"(\times)",
       Iw(4, hb), "^3+", Iw(4, bf), R"(\times)", Iw(4, hf), R"(^3)$\\[9pt])");
    WR(9, "$=", Iown.term(12, own[0]), "+", Iown.term(12, own[1]), "+", Iown.term(12, own[2]), "=", Iown.printedTotal(12),
       R"(mm^4$\\[9pt])");
    WR(9, R"(④截面惯性矩（对截面重心的静截面惯性矩）\\[5pt])");
    const double shift[3] = {double(bfp) * hfp * (cTop - y) * (cTop - y), double(b) * hb * (cWeb - y) * (cWeb - y),
                             double(bf) * hf * (cBottom - y) * (cBottom - y)};
    // I' as its own line printed it
    const PrintedSum I = printedSum({Iown.shown, shift[0], shift[1], shift[2]}, Iown.totalPlaces, 0, 1);
    const Field yArm =
        centroidInTransfer(y, {{double(bfp) * hfp, cTop}, {double(b) * hb, cWeb}, {double(bf) * hf, cBottom}});
    WR(9, "$I=I^,+", Iw(4, bfp), R"(\times)", Fw(6, 1, hfp), R"(\times()", Iw(4, h), "-", Fw(5, 1, hfp / 2.0), "-",
       yArm, ")^2+", Iw(4, b), R"(\times)", Iw(4, hb), R"(\times()", Iw(4, hf), "+", Fw(5, 1, hb / 2.0), "-", yArm,
       R"()^2$\\[9pt])");
    WR(9, "$+", Iw(4, bf), R"(\times)", Iw(4, hf), R"(\times()", halfOf(4, hf), "-", yArm, R"()^2$\\[9pt])");
    const auto shiftTerm = [&](double v) { return withPlaces(12, 0, I.termPlaces, v); };
    WR(9, "$=I^,+", shiftTerm(shift[0]), "+", shiftTerm(shift[1]), "+", shiftTerm(shift[2]), "=", I.printedTotal(14),
       R"(mm^4$\\[9pt])");

    WR(9, R"(⑤截面抗弯模量\\[5pt])");
    const double W = I.shown / y;
    // W's five digits redone from y (371.6 for 371.62 moved W by 6e-5) and
    // from I, with the digits the division needs (1.2487 x 10^10 / 470.0
    // gave 2.6568 x 10^7 beside the 2.6567 printed)
    const int yLeast = substitutedValue(7, 1, y, 5.0e-6).d;
    const std::vector<int> wp = substitutedPlaces({5, yLeast}, W, scaledPlaces(W, 5), [&](const std::vector<int>& p) {
        return scaledValue(I.shown, p[0]) / printedAt(y, p[1]);
    });
    const Field yDivisor = withPlaces(7, 1, wp[1], y);
    WR(8, " W=I/y=", briefScaled(I.shown, wp[0]), "/", yDivisor, "=", briefScaled(W), "mm^3");
    WR(9, R"($W=\frac{I}{y}=\frac{)", texScaled(I.shown, wp[0]), "}{", yDivisor, "}=", texScaled(W),
       R"(mm^3$\\[9pt])");

    const double ep = heldTendonEccentricity(in.typedEp, in.ap, y);

    WR(9, R"(2)张拉控制应力计算\\[5pt])");
    const REAL scon = psi * fptk;
    // sigma_con with the places sigma_pe is redone from (0.755 x 1860 is 1404.3)
    WR(9, R"($\sigma_{con}=\psi f_{ptk}=)", typedCoefficient(psi), R"(\times)", Fw(5, 0, fptk), "=",
       substitutedValue(5, 0, scon), R"(MPa$\\[9pt])");
    controlStressStatement(scon, in.JSS);   // GB50010-2010 10.1.3
    const REAL spe = 0.75f * scon;
    WR(9, R"($\sigma_{pe}=0.75\sigma_{con}=0.75\times)", substitutedValue(5, 0, scon), "=", Fw(7, 1, spe),
       R"(MPa$\\[9pt])");

    WR(9, R"(3)根据二级抗裂要求估算预应力筋的用量\\[5pt])");
    const REAL Apk = (Mk * 1.0e6 / W - ftk) / ((1.0 / Ac + ep / W) * (0.75f * scon));
    g.Ac = Ac;
    g.W = W;
    g.spe = spe;
    g.ep = ep;
    crackAreaLine(Mk, ftk, g, Apk);
    return Apk;
}

// GB50010-2010 6.2.10 and 6.2.11 with the tendons as the only steel: the
// capacity of A_p (N.mm) and its compression depth x (mm), over b'_f while
// x is within the top flange, over the web and the overhangs below it.
double tendonCapacity(const Design& d, double Ap, double& x) {
    const double a1fc = double(d.alpha1) * d.fc, T = double(d.fpy) * Ap;
    if (flanged(d)) {
        if (T <= a1fc * d.bfp * d.hfp) {
            x = T / (a1fc * d.bfp);
            return T * (d.h0 - x / 2.0);
        }
        const double overhangs = a1fc * (d.bfp - d.b) * double(d.hfp);
        x = (T - overhangs) / (a1fc * d.b);
        return a1fc * d.b * x * (d.h0 - x / 2.0) + overhangs * (d.h0 - d.hfp / 2.0);
    }
    x = T / (a1fc * d.b);
    return T * (d.h0 - x / 2.0);
}

// GB50010-2010 7.2.3-6 with the precompression of A_p on the gross section
// (chapter three's sigma_pe): M_cr = [sigma_pe A_p (1/A_c + e_p/W) + gamma
// f_tk] W, N.mm.
double crackingMomentOf(const GrossSection& g, double Ap, double ep, double gamma, REAL ftk) {
    const double spc = double(g.spe) * Ap * (1.0 / g.Ac + ep / g.W);
    return crackingMoment(static_cast<REAL>(spc), gamma, ftk, g.W);
}

// The tendon area at which x reaches xi_b h0 (GB50010-2010 6.2.10-3): the
// most the tendons alone may be.
double balancedArea(const Design& d) {
    const double a1fc = double(d.alpha1) * d.fc, x = double(balancedDepth(d)) * d.h0;
    if (flanged(d) && x > d.hfp) return (a1fc * d.b * x + a1fc * (d.bfp - d.b) * double(d.hfp)) / d.fpy;
    return a1fc * (flanged(d) ? d.bfp : d.b) * x / d.fpy;
}

// The least A_p with M_u >= M_cr within x <= xi_b h0, or NaN where there is
// none: M_u grows with A_p as a concave curve, M_cr along a line, so the
// A_p that meet it form one interval; the largest margin is found first,
// then the interval's start.
double leastAreaForCrackingMoment(const Design& d, const GrossSection& g, double ep, double gamma, REAL ftk) {
    const auto margin = [&](double A) {
        double x;
        return tendonCapacity(d, A, x) - crackingMomentOf(g, A, ep, gamma, ftk);
    };
    double lo = 0.0, hi = balancedArea(d);
    for (int i = 0; i < 200; ++i) {
        const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
        (margin(m1) < margin(m2) ? lo : hi) = (margin(m1) < margin(m2) ? m1 : m2);
    }
    const double peak = 0.5 * (lo + hi);
    if (!(margin(peak) >= 0.0)) return std::nan("");
    lo = 0.0;
    hi = peak;
    for (int i = 0; i < 200 && hi - lo > 1.0e-9 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (margin(mid) < 0.0 ? lo : hi) = mid;
    }
    return hi;
}

// GB50010-2010 10.1.17 for a tendon area A: its capacity (6.2.10/6.2.11,
// the tendons alone) against its cracking moment on the gross section.
struct TendonCrackingMoment {
    double A;          // mm2
    double ep;         // mm
    double gamma;
    REAL ftk;
    double x;          // the capacity's compression depth, mm
    double Mu, Mcr;    // N.mm
    bool holds;        // M_u >= M_cr
};
TendonCrackingMoment tendonCrackingMoment(const Design& d, const GrossSection& g, double A, double ep, double gamma,
                                          REAL ftk) {
    TendonCrackingMoment t{};
    t.A = A;
    t.ep = ep;
    t.gamma = gamma;
    t.ftk = ftk;
    t.Mu = tendonCapacity(d, A, t.x);
    t.Mcr = crackingMomentOf(g, A, ep, gamma, ftk);
    t.holds = t.Mu >= t.Mcr;
    return t;
}

// M_u of A_p substituted, as 6.2.10 (x within b'_f or over a rectangle) or
// 6.2.11 (below the top flange) takes it, A_p and x with the places each
// line is redone from (x 103.40 of a web 1500 wide gave 828.05 beside the
// 828.00 printed: M_u moves 17.7 kN.m a millimetre of x there).
void tendonCapacityLines(const Design& d, const TendonCrackingMoment& t, const char* rel) {
    const double A = t.A, x = t.x, Mu = t.Mu / 1.0e6;
    const double a1fc = printedAt(d.alpha1, 2) * printedAt(d.fc, 1), fpy = printedAt(d.fpy, 0);
    const std::string a1fcText = rec(Fw(4, 2, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)");
    const auto T = [&](const Field& area) { return rec(Fw(5, 0, d.fpy), R"(\times)", area); };
    if (flanged(d) && x > d.hfp) {
        const double overhangs = a1fc * (d.bfp - d.b) * double(d.hfp);
        const Field area = substitutedFor(Fw(8, 2, A), x, 2, [&](double v) { return (fpy * v - overhangs) / (a1fc * d.b); });
        const Field depth = substitutedFor(Fw(8, 2, x), Mu, 2, [&](double v) {
            return (a1fc * d.b * v * (d.h0 - v / 2.0) + overhangs * (d.h0 - d.hfp / 2.0)) / 1.0e6;
        });
        WR(9, R"(\indent$x=\frac{f_{py}A_p-\alpha_1f_c(b^’_f-b)h^’_f}{\alpha_1f_cb}=\frac{)", T(area), "-", a1fcText, "(",
           Iw(4, d.bfp), "-", Iw(4, d.b), R"()\times)", Iw(4, d.hfp), "}{", a1fcText, Iw(4, d.b), "}=", Fw(8, 2, x),
           R"(mm$\\[9pt])");
        WR(9, R"(\indent$M_u=\alpha_1f_cbx(h_0-x/2)+\alpha_1f_c(b^’_f-b)h^’_f(h_0-h^’_f/2)=)", a1fcText,
           Iw(4, d.b), R"(\times)", depth, R"(\times()", Iw(4, d.h0), "-", depth, "/2)+", a1fcText, "(",
           Iw(4, d.bfp), "-", Iw(4, d.b), R"()\times)", Iw(4, d.hfp), R"(\times()", Iw(4, d.h0), "-",
           Iw(4, d.hfp), "/2)=", Fw(8, 2, Mu), R"(kN\bullet m)", rel, R"(M_{cr}$\\[9pt])");
        return;
    }
    const int32_t width = flanged(d) ? d.bfp : d.b;
    const int aLeast = substitutedFor(Fw(8, 2, A), x, 2, [&](double v) { return fpy * v / (a1fc * width); }).d;
    const std::vector<int> p = substitutedPlaces({aLeast, 2}, Mu, 2, [&](const std::vector<int>& q) {
        return fpy * printedAt(A, q[0]) * (d.h0 - printedAt(x, q[1]) / 2.0) / 1.0e6;
    });
    const std::string area = T(withPlaces(8, 2, p[0], A));
    WR(9, R"(\indent$x=\frac{f_{py}A_p}{\alpha_1f_c)", flanged(d) ? "b^’_f" : "b", R"(}=\frac{)", area, "}{", a1fcText,
       Iw(4, width), "}=", Fw(8, 2, x), R"(mm$，$M_u=f_{py}A_p(h_0-x/2)=)", area, R"(\times()", Iw(4, d.h0), "-",
       withPlaces(8, 2, p[1], x), "/2)=", Fw(8, 2, Mu), R"(kN\bullet m)", rel, R"(M_{cr}$\\[9pt])");
}

// Its lines in both reports: M_cr and M_u substituted, M_u against M_cr.
// `what` and `whatTex` name the area ("按承载力").
void tendonCrackingMomentLines(const Design& d, const GrossSection& g, const TendonCrackingMoment& t,
                               const char* what, const char* whatTex) {
    const double A = t.A, Mu = t.Mu, Mcr = t.Mcr;
    const double ep = t.ep;
    const double gamma = t.gamma;
    const REAL ftk = t.ftk;
    const char* rel = t.holds ? R"(\geq )" : "<";
    // W (six digits) and A_p with the digits the product needs to redo to
    // M_cr (five left 1.2749e8 moving M_cr by 0.02)
    // sigma_pe, A_p and W with the places M_cr is redone from: the W of
    // e_p / W as the precompression takes it, the W it multiplies with the
    // digits of its own (one W for both put 838.0554 beside 838.05)
    const CrackingMomentPlaces p = crackingMomentPlaces(
        [&](int more) {
            return printedAt(g.spe, 2 + more) * printedAt(A, 2 + more) *
                   (1.0 / printedAt(g.Ac, 0) + printedAt(ep, 1) / scaledValue(g.W, 6 + more));
        },
        gamma, ftk, g.W, Mcr, 6);
    crackingMomentSheetLine(rec(whatTex, R"($A_p=)", Fw(8, 2, A), R"(mm^2$：$M_{cr}=)"),
                            rec(withPlaces(7, 2, 2 + p.more, g.spe), R"(\times)", withPlaces(8, 2, 2 + p.more, A),
                                R"(\times(\frac{1}{)", Fw(9, 0, g.Ac), R"(}+\frac{)", tendonEccentricity(ep), "}{",
                                texScaled(g.W, 6 + p.more), "})"),
                            "[]", gamma, ftk, g.W, Mcr, 8, p);
    tendonCapacityLines(d, t, rel);
    WR(8, " ", what, "Ap=", Fw(7, 1, A), "mm^2:Mcr=", Fw(8, 2, Mcr / 1.0e6), "kN·m,Mu=", Fw(8, 2, Mu / 1.0e6),
       "kN·m", t.holds ? "≥Mcr" : "<Mcr");
}

// M_cr is worked at the estimated sigma_pe = 0.75 sigma_con, not at what the
// losses leave: a higher sigma_pe raises M_cr, so 10.1.17 holds only at the
// estimate until the losses are known (103 on the beam 102 designed, with
// losses of 21-24 %, found M_u 195.31 < M_cr 203.24). Said on the screen and
// in both reports.
constexpr const char* kEstimatedPrestress = ";σpe为估算,须按实际损失复核";

void estimatedPrestressLines() {
    WR(8, " 注意:Mcr按估算的σpe=0.75σcon计算,Ap须按实际预应力损失在\"后张法PC梁板复核\"中复核Mu≥Mcr");
    WR(9, R"(注意：$M_{cr}$按估算的$\sigma_{pe}=0.75\sigma_{con}$计算，$A_p$须按实际预应力损失在“后张法PC梁板复核”中复核$M_u\geq M_{cr}$\\[9pt])");
}

// Chapter four: GB50010-2010 10.1.17 asks M_u >= M_cr. The capacity design
// above sizes A_p for M alone; where the cracking moment of that A_p is
// larger (a long light member, a deep section), the design takes the least
// A_p that meets it. gamma from Table 7.2.4 with its depth factor (7.2.4).
// Returns the design area, or NaN where no A_p within xi_b h0 meets it.
REAL crackingMomentArea(const Design& d, const GrossSection& g, int32_t bf, int32_t hf, double ep, REAL ftk,
                        REAL Ap) {
    bothReports("四、受弯承载力不小于开裂弯矩(GB50010-2010第10.1.17条)", kSheetLineTight);
    const double gm = sectionPlasticityFactor(d.b, d.bfp, bf, d.h, static_cast<REAL>(hf));
    const PlasticityCoefficient pc = plasticityCoefficient(gm, static_cast<REAL>(d.h));
    plasticityCoefficientLines(gm, pc, d.h);
    WR(9, R"(开裂弯矩按上述毛截面及$\sigma_{pe}$：$M_{cr}=[\sigma_{pe}A_p(\frac{1}{A_c}+\frac{e_p}{W})+\gamma f_{tk}]W$\\[9pt])");
    const TendonCrackingMoment byCapacity = tendonCrackingMoment(d, g, Ap, ep, pc.gamma, ftk);
    tendonCrackingMomentLines(d, g, byCapacity, "按承载力", "按承载力");
    if (byCapacity.holds) {
        WR(8, " 满足Mu≥Mcr,取承载力所需Ap");
        WR(9, R"(满足$M_u\geq M_{cr}$，取承载力所需$A_p$\\[9pt])");
        estimatedPrestressLines();
        return Ap;
    }
    const double least = leastAreaForCrackingMoment(d, g, ep, pc.gamma, ftk);
    if (std::isnan(least)) {
        WR(8, " 在x≤ξbh0范围内无Ap能满足Mu≥Mcr,须加大截面或另配普通钢筋！");
        WR(9, R"(在$x\leq\xi_bh_0$范围内无$A_p$能满足$M_u\geq M_{cr}$，须加大截面或另配普通钢筋！\\[9pt])");
        estimatedPrestressLines();
        return std::nanf("");
    }
    tendonCrackingMomentLines(d, g, tendonCrackingMoment(d, g, least, ep, pc.gamma, ftk), "满足Mu≥Mcr的最小",
                              R"(满足$M_u\geq M_{cr}$的最小)");
    WR(8, " 取Ap=", Fw(7, 1, least), "mm^2(>承载力所需", Fw(7, 1, Ap), "mm^2)");
    WR(9, R"(取$A_p=)", Fw(7, 1, least), R"(mm^2$（大于承载力所需$)", Fw(7, 1, Ap), R"(mm^2$）\\[9pt])");
    estimatedPrestressLines();
    return least;
}

// The mid-span moments of a simply supported span under g_k and q_k (kN.m):
// M of the design load q = 1.3 g_k + 1.5 q_k, returned in M, and M_k of
// the characteristic one, returned. On the sheet the loads and l_0 take
// the places each line is redone from (g_k 15.25 printed 15.3 put q 0.14
// out, l_0 8.35 printed 8.4 M 3.6 kN.m).
REAL midSpanMoments(REAL GK, REAL QK, REAL XL, REAL& M) {
    const REAL q = 1.3f * GK + 1.5f * QK;
    const std::vector<int> qp = substitutedPlaces({1, 1}, q, 2, [&](const std::vector<int>& p) {
        return 1.3 * printedAt(GK, p[0]) + 1.5 * printedAt(QK, p[1]);
    });
    WR(9, R"(均布荷载设计值$q=1.3g_k+1.5q_k=1.3\times)", withPlaces(8, 1, qp[0], GK), R"(+1.5\times)",
       withPlaces(7, 1, qp[1], QK), "=", Fw(8, 2, q), R"(kN/m$\\[9pt])");
    M = 0.125f * q * XL * XL;
    // q with the places M needs beside l_0's (q 17.91 for 17.912 put M
    // 0.02 kN.m out however many places l_0 took)
    const auto redoM = [&](const std::vector<int>& p) {
        const double span = printedAt(XL, p[1]);
        return printedAt(q, p[0]) * span * span / 8.0;
    };
    const int span = substitutedPlaces(1, 1 + kMostExtraPlaces, M, 2, [&](int p) { return redoM({2, p}); });
    const std::vector<int> l = placesFoundOrSearched({2, span}, {2, 1}, M, 2, redoM);
    WR(9, R"(梁跨中弯矩设计值$M=\frac{1}{8}ql_0^2=\frac{1}{8}\times)", withPlaces(8, 2, l[0], q), R"(\times)",
       withPlaces(7, 1, l[1], XL), "^2=", Fw(12, 2, M), R"(kN\bullet m$\\[9pt])");
    const REAL Mk = 0.125f * (GK + QK) * XL * XL;
    const std::vector<int> kp = substitutedPlaces({1, 1, 1}, Mk, 2, [&](const std::vector<int>& p) {
        const double span = printedAt(XL, p[2]);
        return (printedAt(GK, p[0]) + printedAt(QK, p[1])) * span * span / 8.0;
    });
    WR(9, R"(荷载标准组合跨中弯矩$M_k=\frac{1}{8}(g_k+q_k)l_0^2=\frac{1}{8}\times()", withPlaces(8, 1, kp[0], GK), "+",
       withPlaces(8, 1, kp[1], QK), R"()\times)", withPlaces(7, 1, kp[2], XL), "^2=", Fw(12, 2, Mk),
       R"(kN\bullet m$\\[9pt])");
    return Mk;
}

}  // namespace

void ZUN1505P(const int32_t& IB, const int32_t& IH, const int32_t& IBF, const int32_t& IBB, const int32_t& IAP,
              const int32_t& IEP, const int32_t& ICS, const int32_t& JSS, const REAL& EP, const int32_t& IHF,
              const int32_t& IHFA, const REAL& PSI, const REAL& XL, const REAL& XLENG, const REAL& GK,
              const REAL& QK) {
    const REAL FCU = static_cast<double>(ICS);
    Design d{};
    d.b = IB;
    d.bfp = IBB;
    d.hfp = IHFA;
    d.Ep = EP;
    d.fc = GETFC(FCU);
    const REAL ftk = GETFTK(FCU);
    d.alpha1 = stressBlockAlpha1(FCU);
    d.beta1 = stressBlockBeta1(FCU);
    // 1577 marks a strand of the 1570 class, which has the strength table's row.
    d.fpy = GETFPY(JSS == 1577 ? 1570 : JSS);
    const REAL fptk = fptkOfKind(JSS);
    d.h = IH;
    d.ap = IAP;
    d.h0 = IH - IAP;
    {
        const REAL xib = balancedDepth(d);
        d.asmax = xib * (1.0f - 0.5f * xib);
    }

    WR(8, " b=", Iw(4, IB), ";h=", Iw(4, IH), "mm,荷载gk=", Fw(8, 1, GK), ",qk=", Fw(8, 1, QK), "kN/m");
    WR(8, " C", Iw(2, ICS), ";Fpy=", Fw(5, 0, d.fpy), "MPa;ψ=", typedCoefficient(PSI));
    sheetHeading(1505, "zun1505.pdf", "后张法PC梁板纵筋计算（根据承载力或抗裂要求）");
    TEXFIGI(4, IB, IH, IBF, IHF, IBB, IHFA);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, R"(截面尺寸$b=)", Iw(5, IB), R"(,\ h=)", Iw(5, IH), R"(,\ b^’_f=)", Iw(5, IBB), R"(,\ h^’_f=)",
       Iw(5, IHFA), R"(,\ b_f=)", Iw(5, IBF), R"(,\ h_f=)", Iw(5, IHF), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 预应力筋到截面近边的距离$a_p=)", Iw(3, IAP), R"(mm$\\[9pt])");
    WR(9, "跨中预应力筋到截面重心的偏心距$e_p=", Iw(5, IEP), R"(mm$\\[9pt])");
    WR(9, "预应力筋：", tendonSteelText(JSS, true), R"(,\ $f_{py}=)", Fw(5, 0, d.fpy),
       R"(N/mm^2$,\ 张拉控制应力比$\psi=)", typedCoefficient(PSI), R"($,\ 弹性模量$E_p=)", Fw(9, 0, EP),
       R"(MPa$\\[9pt])");
    WR(9, "受弯构件计算长度$l_0=", Fw(7, 2, XL), R"(m$,\ 筋的张拉投影长度$l=)", Fw(8, 2, XLENG), R"(m$\\[9pt])");
    WR(9, "均布荷载标准值：恒载$g_k=", Fw(8, 1, GK), R"($,\ 活载$q_k=)", Fw(8, 1, QK),
       R"(kN/m$,\ 二级裂缝控制\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    bothReports("一、梁跨中弯矩计算", kSheetLineTight);
    // What the moments assume, said: q l0^2/8 is a simply supported span
    // under a uniform load, and no self-weight is added to g_k.
    WR(8, " 按简支梁均布荷载计算跨中弯矩,计算跨度l0=", Fw(7, 2, XL), "m;恒载gk按输入值,应已含构件自重(不另计)");
    WR(9, R"(按简支梁承受均布荷载计算跨中弯矩，计算跨度$l_0=)", Fw(7, 2, XL),
       R"(m$；恒载$g_k$按输入值，应已包含构件自重（本计算不另计自重）\\[9pt])");
    const REAL Mk = midSpanMoments(GK, QK, XL, d.M);

    REAL Ap;
    if (capacityArea(d, Ap)) {
        GrossSection g{};
        const REAL Apk = crackArea({.b = IB, .h = IH, .bfp = IBB, .hfp = IHFA, .bf = IBF, .hf = IHF,
                                    .ap = IAP, .typedEp = IEP,
                                    .psi = PSI, .ftk = ftk, .JSS = JSS, .fptk = fptk, .Mk = Mk},
                                   g);
        const REAL design = crackingMomentArea(d, g, IBF, IHF, g.ep, ftk, Ap);
        // Mk / W <= f_tk: the crack control asks no tendon (a negative
        // area was shown).
        const std::string crack = Apk > 0.0f ? rec("抗裂要求Ap,k=", Fw(7, 0, Apk), "mm^2") : "抗裂不需配预应力筋";
        if (std::isnan(double(design)))
            showResult(rec("承载要求Ap=", Fw(7, 0, Ap), "不满足Mu≥Mcr,须加大截面;", crack, kEstimatedPrestress));
        else if (design > Ap)
            showResult(rec("承载要求Ap=", Fw(7, 0, design), "(Mu≥Mcr),", crack, kEstimatedPrestress));
        else
            showResult(rec("承载要求Ap=", Fw(7, 0, Ap), ",", crack, kEstimatedPrestress));
    }
    closeReports();
}

}  // namespace woj
