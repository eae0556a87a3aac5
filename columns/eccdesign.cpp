#include "columns/eccdesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "basis/axialcapacity.h"
#include "basis/eccentricdesign.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "columns/axialphi.h"
#include "columns/secondorder.h"
#include "report/eccentricsmall.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/statement.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// The sheets' comma after mathematics, with its control space.
Piece thenComma() { return words(", ", R"(,\ )"); }

constexpr Symbol kH0{"h0", "h_0"};
constexpr Symbol kXib{"ξb", R"(\xi_b)"};
constexpr Symbol kAsp{"A\"s", R"(A"_s)"};

}  // namespace

void endDesignWithoutForce() {
    const Statement none{"N=0", thenComma(), words("轴力为零，不能按偏心受压构件设计")};
    none.write();
    WDialogPutString(1025, none.brief());
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One run's inputs and working values. The bar areas start as NaN: a way
// that designs none must not show an earlier run's areas.
struct Design {
    int32_t IA = 0, IB = 0, IH = 0, ISS = 0;
    REAL fcu;
    REAL a, b, h, h0, A, asMin;
    REAL alpha1, beta1, fc, xib, xicy, fy, fyc;
    REAL NN;                 // the axial force in N
    // GB50010-2010 6.2.3 and 6.2.4 as SCPDELTA decides them, where an end
    // moment is given, and M = Cm eta_ns M2 (N.mm).
    bool endMoment = false;
    SecondOrderEffect second;
    REAL M;
    REAL e0, ea, ei, e;      // mm
    REAL As = kNaN, Asp = kNaN;
};

EccentricCompression inputsOf(const Design& d, const REAL& ZL) {
    EccentricCompression c;
    c.IA = d.IA;
    c.IB = d.IB;
    c.IH = d.IH;
    c.alpha1 = d.alpha1;
    c.beta1 = d.beta1;
    c.fc = d.fc;
    c.fy = d.fy;
    c.xib = d.xib;
    c.xicy = d.xicy;
    c.ZL = ZL;
    c.e0 = d.e0;
    c.ea = d.ea;
    c.ei = d.ei;
    c.e = d.e;
    c.asMin = d.asMin;
    return c;
}

// The brief's words for the zone X of the large-eccentricity route: its
// depth, or none (noZoneSheetLine).
std::string briefZone(const REAL& x, int places) {
    if (x < 0.0f) return noZoneBrief();
    return rec("x=", Fw(7, places, x));
}

// The zone for the near bars ASP (6.2.17-2 about the far bars).
void sheetZoneFormula(const Design& d, const REAL& x, const REAL& asp) {
    WR(9, R"($x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA")", R"(_s(h_0-a")", R"(_s)]})", R"({\alpha_1f_cb}}$\\[9pt])");
    if (x < 0.0f) {
        noZoneSheetLine(d.NN, d.e, d.fy, asp, d.IH, d.IA, "\"");
        return;
    }
    const double h0 = d.IH - d.IA, n0 = printedAt(d.NN, 0), fy0 = printedAt(d.fy, 0), fc1 = printedAt(d.fc, 1);
    const std::vector<Field> f = substitutedOperands(
        {{7, 1, d.e}, {7, 1, asp}, {4, 2, d.alpha1}}, x, 1, [&](const std::vector<double>& v) {
            return h0 - std::sqrt(h0 * h0 - 2.0 * (n0 * v[0] - fy0 * v[1] * (h0 - d.IA)) / (v[2] * fc1 * d.IB));
        });
    WR(9, R"(\indent$=)", Iw(4, d.IH - d.IA), R"(-\sqrt{)", Iw(4, d.IH - d.IA), R"(^2-\frac{2[)", Fw(9, 0, d.NN),
       R"(\times)", f[0], "-", Fw(4, 0, d.fy), R"(\times)", f[1], R"(\times()",
       Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")]}{", f[2], R"(\times)", Fw(4, 1, d.fc), R"(\times)",
       Iw(4, d.IB), "}}=", Fw(7, 1, x), R"(mm$\\[9pt])");
}

// As for the zone (6.2.17-1) with the near bars the design took.
void sheetFarBarsForZone(const Design& d, const AsymmetricDesign& ad, const REAL& xi) {
    WR(9, R"($A_s=\frac{\alpha_1f_cb\xi h_0+f")", R"(_yA")", R"(_s-N}{f_y}$\\[9pt])");
    const double h0 = d.IH - d.IA, n0 = printedAt(d.NN, 0), fy0 = printedAt(d.fy, 0), fc1 = printedAt(d.fc, 1);
    const std::vector<Field> f = substitutedOperands(
        {{4, 2, d.alpha1}, {5, 3, xi}, {7, 1, ad.Asp}}, ad.As, 1, [&](const std::vector<double>& v) {
            return (v[0] * fc1 * d.IB * v[1] * h0 + fy0 * v[2] - n0) / fy0;
        });
    WR(9, R"(\indent$=\frac{)", f[0], R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB),
       R"(\times)", f[1], R"(\times)", Iw(4, d.IH - d.IA), "+", Fw(4, 0, d.fy), R"(\times)",
       f[2], "-", Fw(9, 0, d.NN), "}{", Fw(4, 0, d.fy), "}=", Fw(8, 1, ad.As), R"(mm^2$\\[9pt])");
    if (ad.As <= 0.0f) noBarsNeededLines(true, d.asMin);
}

// As about the near bars below 2a' (6.2.14).
void sheetFarBarsAboutNear(const Design& d, const AsymmetricDesign& ad, const REAL& ep) {
    WR(9, R"($e")", R"(=e_i-h/2+a")", "_s=", Fw(7, 1, d.ei), "-", Iw(4, d.IH), "/2+", Iw(4, d.IA), "=",
       Fw(7, 1, ep), R"(mm$\\[9pt])");
    WR(9, R"($A_s=\frac{Ne")", R"(}{f_y(h_0-a")", R"(_s)}=\frac{)", Fw(9, 0, d.NN), R"(\times)", Fw(7, 1, ep),
       "}{", Fw(4, 0, d.fy), R"(\times()", Iw(4, d.IH - d.IA), "-", Iw(3, d.IA), ")}=", Fw(7, 1, ad.As),
       R"(mm^2$\\[9pt])");
    if (ad.As <= 0.0f) noBarsNeededLines(true, d.asMin);
}

// e_i against 0.3 h_0, the first guess of the case, with what follows from
// it; the sheet works the limit out.
void limitLine(const Design& d, const Piece& lead, const Symbol& relation, const Piece& then) {
    const REAL limit = 0.3f * d.h0;
    Statement{lead, Symbol{"ei", "e_i"}, relation, Symbol{"0.3ho", "0.3h_0"},
              onSheetOnly({"=0.3", kTimes, Iw(4, d.IH - d.IA), "=", Fw(6, 1, limit), "mm"}), thenComma(), then}
        .write();
}

// A term added in a substituted formula, in brackets when negative.
std::string bracketed(const Field& f, const REAL& v) {
    const std::string t = rec(f);
    return v < 0.0f ? "(" + t + ")" : t;
}

// N against N_b in both reports. Below N_b the verdict is the designed
// A's own (xi <= xi_b) or, for a given A's, what large eccentricity asks.
void sheetBalancedForce(const Design& d, const AsymmetricDesign& ad, bool small, bool givenAsp = false) {
    const BalancedBars& bal = ad.balanced;
    const REAL nb = ad.nb;
    // N_b as its printed terms give it (the concrete's term is printed whole):
    // A's_b to the places at which they do, N_b their sum where none do.
    const auto sum = [&](const std::vector<double>& v) {
        return printedAt(bal.concrete, 0) + printedAt(d.fy, 0) * (v[0] - printedAt(d.asMin, 1));
    };
    const Field asp = substitutedOperands({{8, 1, bal.Asp}}, nb, 0, sum)[0];
    const double nbShown = sum({printedValue(asp)});
    constexpr Symbol kXi{"ξ", R"(\xi)"};
    constexpr Symbol kAspB{"A\"s,b", R"(A"_{s,b})"};
    const Statement verdict = small      ? Statement{kXi, ">", kXib, thenComma(), words("属于小偏心受压")}
                              : givenAsp ? Statement{words("大偏压须"), kAsp, kGeq, kAspB}
                                         : Statement{kXi, kLeq, kXib};
    (Statement{Symbol{"Nb", "N_b"}, "=", Symbol{"α1", R"(\alpha_1)"}, kBy, Symbol{"Fc", "f_c"}, kBy, "b", kBy, kXib, kBy,
               kH0, "+", Symbol{"Fy", "f_y"}, "(", kAspB, "-", Symbol{"As,min", "A_{s,min}"}, ")=",
               onSheetOnly({Fw(11, 0, bal.concrete), "+", Fw(4, 0, d.fy), kTimes, "(", asp, "-", Fw(7, 1, d.asMin), ")="}),
               Fw(11, 0, nbShown), inBriefOnly({"N"}), small ? Piece("<") : Piece(kGeq), "N=", Fw(11, 0, d.NN),
               inBriefOnly({"N"}), thenComma()} +
     verdict)
        .write();
}

// The balanced trial of a designed A's: x = xi_b h0, A's and As there, as
// the design made it (the areas of the trial, not those designed).
void balancedTrialLines(const Design& d, const AsymmetricDesign& ad) {
    const BalancedBars& bal = ad.balanced;
    const REAL xb = bal.x;
    const Field xib = substitutedOperands({{5, 3, d.xib}}, xb, 1, [&](const std::vector<double>& v) {
        return v[0] * (d.IH - d.IA);
    })[0];
    Statement{words("取"), "x=", kXib, kBy, kH0, "=", inBriefOnly({","}), xib, kTimes, Iw(5, d.IH - d.IA), "=",
              Fw(6, 1, xb), "mm"}
        .write();
    nearBarsByMomentLines({.IA = d.IA, .IB = d.IB, .IH = d.IH, .alpha1 = d.alpha1, .fc = d.fc, .fy = d.fy,
                           .NN = d.NN, .e = d.e, .x = xb, .Asp = bal.Asp});
    WR(8, " A\"s=[N×e-α1×Fc×b×h0×h0×ξb(1-0.5ξb)]/[Fy(h0-a)]=", Fw(12, 1, bal.Asp), "mm^2");
    // Large eccentricity takes the least A's for a trial that needs none;
    // small eccentricity designs A's anew, N_b weighing the trial first.
    if (bal.Asp <= 0.0f && ad.route != AsymmetricRoute::Small) noBarsNeededLines(false, d.asMin);
    WR(9, R"($A_s=\frac{\alpha_1f_cbh_0\xi+A")", R"(_sf")", R"(_y-N}{f_y}$\\[9pt])");
    // The two terms as the line below prints them, each from its operands.
    const double fc1 = printedAt(d.fc, 1), h0 = d.IH - d.IA;
    const std::vector<Field> conc = substitutedOperands(
        {{4, 2, d.alpha1}, {5, 3, d.xib}}, bal.concrete, 0, [&](const std::vector<double>& v) {
            return v[0] * fc1 * d.IB * h0 * v[1];
        });
    const Field asp = substitutedOperands({{7, 1, bal.Asp}}, bal.Asp * d.fy, 0, [&](const std::vector<double>& v) {
        return v[0] * printedAt(d.fy, 0);
    })[0];
    WR(9, R"(\indent$=\frac{)", conc[0], R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB),
       R"(\times)", Iw(4, d.IH - d.IA), R"(\times)", conc[1], "+", bracketed(asp, bal.Asp),
       R"(\times)", Fw(4, 0, d.fy), "-", Fw(9, 0, d.NN), "}{", Fw(4, 0, d.fy), R"(}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(11, 0, bal.concrete), "+", bracketed(Fw(11, 0, bal.Asp * d.fy), bal.Asp), "-",
       Fw(11, 0, d.NN), "}{", Fw(4, 0, d.fy), "}=", Fw(7, 1, bal.As), R"(mm^2$\\[9pt])");
    WR(8, " As=(α1×Fc×b×h0×ξb+A\"s×F\"y-N)/Fy=", Fw(7, 1, bal.As), "mm^2");
}

// As for the zone of a known A's (6.2.17-1), or below 2a' about the near
// bars (6.2.14), on the sheet.
void sheetFarBars(const Design& d, const AsymmetricDesign& ad) {
    if (!ad.belowTwoA) sheetFarBarsForZone(d, ad, ad.x / d.h0);
    else sheetFarBarsAboutNear(d, ad, ad.ep);
}

// A's designed: x = xi_b h0 first. As below the minimum there puts the zone
// deeper (small eccentricity: the caller prints its design); otherwise A's
// below the minimum is raised to it and x found again (shallower).
void designFreeLines(const Design& d, const AsymmetricDesign& ad, bool guessLarge) {
    if (guessLarge) {
        limitLine(d, words(""), Symbol{">", ">"}, words("可先按大偏压计算"));
    } else {
        limitLine(d, words(""), kLeq, words("可先按小偏压计算"));
        WR(9, R"(③计算偏压所需纵筋\\[9pt])");
        Statement{words("以界限受压区高度"), "x=", kXib, kBy, kH0, words("试算"), thenComma(), words("判别大小偏压")}.write();
    }
    balancedTrialLines(d, ad);
    const bool small = ad.route == AsymmetricRoute::Small;
    if (small || !guessLarge) sheetBalancedForce(d, ad, small);
    if (small) {
        WDialogPutString(1026, guessLarge ? "ei>0.3ho初判大偏压; N>Nb, ξ>ξb, 属于小偏心受压" : "ei<0.3ho, 属于小偏心受压");
        if (guessLarge) WR(9, R"(③计算偏压所需纵筋\\[9pt])");
        return;
    }
    WDialogPutString(1026, guessLarge ? "ei>0.3ho, 可先按大偏压计算" : "ei≤0.3ho初判小偏压; N≤Nb, ξ≤ξb, 按大偏心受压计算");
    if (!ad.aspRaised) return;

    WR(8, " A\"s<A\"s,min, 取A\"s=A\"s,min=", Fw(9, 1, ad.Asp), "mm^2");
    WR(9, R"($A")", R"(_s<A")", R"(_{s,min}$,\ 取$A")", R"(_s<A")", "_{s,min}=", Fw(9, 1, ad.Asp),
       R"(mm^2$\\[9pt])");
    WR(8, " x=h0-√{h0^2-{2[N×e-Fy×A\"s(h0-a\"s)]}/(α×Fc×b)}");
    sheetZoneFormula(d, ad.x, ad.Asp);
    if (!ad.belowTwoA) {
        const REAL xi = ad.x / d.h0;
        WR(9, R"($\xi=x/h_0=)", Fw(7, 1, ad.x), "/", Iw(4, d.IH - d.IA), "=", Fw(5, 3, xi), R"($\\[9pt])");
    }
    // A far side that needs no bars is said so, then the area it takes (it
    // had printed "As= -141.5mm^2" as the result).
    if (ad.As <= 0.0f) WR(8, " x<ξb×h0,属于大偏心受压,", briefZone(ad.x, 2), "mm");
    sheetFarBars(d, ad);
    if (ad.As > 0.0f) WR(8, " x<ξb×h0,属于大偏心受压,", briefZone(ad.x, 2), "mm,As=", Fw(7, 1, ad.As), "mm^2");
}

// A given A's whose zone lies deeper than xi_b h0 (or is none up to h0):
// small eccentricity where N is above N_b of the bars A's designed would give
// (the given A's then plays no part), else the given A's is too few, with
// the text for field 1028.
void givenDeepLines(const Design& d, const AsymmetricDesign& ad, bool guessLarge, std::string& text) {
    if (ad.D <= 0.0f) {
        WR(9, R"($h^2_0-\frac{2[Ne-f_yA")", R"(_s(h_0-a")", R"(_s)]}{\alpha_1f_cb}=)", Fw(10, 0, ad.D),
           R"(\leq0$,\ $x\geq h_0>\xi_bh_0$\\[9pt])");
    } else {
        WR(9, "$x=", Fw(7, 1, ad.x), R"(mm>\xi_bh_0=)", Fw(6, 1, ad.xb), R"(mm$\\[9pt])");
    }
    const BalancedBars& bal = ad.balanced;
    WR(9, R"(按$x=\xi_bh_0$设计时$A")", R"(_{s,b}=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f")",
       R"(_y(h_0-a")", "_s)}=", Fw(8, 1, bal.Asp), R"(mm^2$,\ $A_{s,b}=\frac{\alpha_1f_cbh_0\xi_b+f")",
       R"(_yA")", "_{s,b}-N}{f_y}=", Fw(8, 1, bal.As), R"(mm^2$\\[9pt])");
    WR(8, " x=ξb×h0: A\"s,b=", Fw(8, 1, bal.Asp), "mm^2, As,b=", Fw(8, 1, bal.As), "mm^2");
    const bool small = ad.route == AsymmetricRoute::Small;
    sheetBalancedForce(d, ad, small, true);
    if (small) {
        bothReports("输入的A’s不起作用。");
        WDialogPutString(1026, guessLarge ? "ei>0.3ho初判大偏压; N>Nb, ξ>ξb, 属于小偏心受压,输入的A’s不起作用。"
                                          : "ei<0.3ho, 属于小偏心受压,输入的A’s不起作用。");
        return;
    }
    WDialogPutString(1026, guessLarge ? "ei>0.3ho, 先按大偏心受压计算" : "ei≤0.3ho初判小偏压; N≤Nb, 属于大偏心受压");
    if (ad.D <= 0.0f) {
        text = "x≥h0,小偏压,A\"s配置不足，请输入A\"s=0再算！";
        WR(9, R"($x\geq h_0$,\ 属于小偏压,\ $A")", R"(_s$配置不足，请输入$A")", R"(_s=0$再算！\\[9pt])");
    } else {
        text = rec("x=", Fw(7, 1, ad.x), "mm,小偏压,A\"s配置不足，请输入A\"s=0再算！");
        WR(9, "$x=", Fw(7, 1, ad.x), R"(mm$,\ 属于小偏压,\ $A")", R"(_s$配置不足，请输入$A")",
           R"(_s=0$再算！\\[9pt])");
    }
    WR(8, " " + text);
}

// A's given. The zone it leaves settles the case (GB50010-2010 6.2.17), not
// the first guess by ei: x <= xi_b h0 designs As for it (large eccentricity,
// whichever the guess; the guess ei <= 0.3 h0 used to drop the given A's
// and design both sides by the small-eccentricity route, with a step in the
// bars where ei passed 0.3 h0).
void givenBarsLines(const Design& d, const AsymmetricDesign& ad, const REAL& ASBAR, bool guessLarge,
                    std::string& text) {
    // The near bars the zone is worked for: as given, or the least area.
    const REAL asp = ad.givenRaised ? d.asMin : ASBAR;
    // The sheet has put the small guess as e_i < 0.3 h_0.
    if (guessLarge)
        limitLine(d, words("As知,", ""), Symbol{">", ">"}, words("先按大偏心受压计算", "可先按大偏压计算"));
    else
        limitLine(d, words("A\"s已知,", ""), Symbol{"≤", "<"}, words("可先按小偏压计算"));
    if (ad.givenRaised)
        Statement{words("输入的Asb小于最小配筋率，取"), Symbol{"Asb", R"(A"_s)"}, "=0.002", Symbol{"b×h", "bh"}, "=",
                  Fw(6, 0, asp), onSheetOnly({"mm^2"})}
            .write();
    WR(9, R"(③计算配筋\\[9pt])");
    if (ad.D > 0.0f) {
        WR(9, R"($e=e_i+0.5h_c-a")", "_s=", Fw(7, 1, d.ei), R"(+0.5\times)", Iw(4, d.IH), "-", Iw(3, d.IA), "=",
           Fw(7, 1, d.e), R"(mm$\\[9pt])");
        sheetZoneFormula(d, ad.x, asp);
    }
    if (ad.route != AsymmetricRoute::Large) {
        givenDeepLines(d, ad, guessLarge, text);
        return;
    }
    WDialogPutString(1026, guessLarge ? "ei>0.3ho, 先按大偏心受压计算" : "ei≤0.3ho初判小偏压; A\"s已知时ξ≤ξb, 按大偏心受压计算");
    if (!guessLarge && ad.x < 0.0f)
        WR(9, R"($x=0\leq\xi_bh_0=)", Fw(6, 1, ad.xb), R"(mm$,\ 按大偏压计算\\[9pt])");
    else if (!guessLarge)
        WR(9, "$x=", Fw(7, 1, ad.x), R"(mm\leq\xi_bh_0=)", Fw(6, 1, ad.xb), R"(mm$,\ 按大偏压计算\\[9pt])");
    if (ad.belowTwoA) WR(9, R"($x<2a")", R"(_s$\\[9pt])");
    sheetFarBars(d, ad);
    const REAL xi = ad.x / d.h0;
    if (!ad.belowTwoA)
        WR(8, " x=", Fw(7, 1, ad.x), "mm; ξ=", Fw(5, 3, xi));
    else
        WR(8, " ", briefZone(ad.x, 1), "; e\"=", Fw(7, 1, ad.ep), "mm");
}

// Both layers, as placed, against N/(0.9 phi) out of the bending plane.
void sheetAxialComparison(const PlacedBars& p, const REAL& asAx) {
    const REAL both = p.far + p.near;
    const REAL nphi = p.demand;
    if (both >= asAx) {
        WR(8, " N/(0.9φ)=", Fw(11, 1, nphi), "N,轴压需As+A\"s=", Fw(9, 1, asAx), "≤", Fw(9, 1, both), "mm^2");
        WR(9, "轴压$A_s=", Fw(9, 1, asAx), R"(\leq)", Fw(9, 1, both),
           R"(mm^2$满足垂直弯矩作用平面的承载力复核。\\[9pt])");
        WR(8, " 满足垂直弯矩作用平面的承载力复核。");
    } else {
        WR(9, "为满足垂直弯矩作用平面的稳定,$A_s$应增加至$", Fw(9, 1, asAx), R"(mm^2$\\[9pt])");
        WR(8, " N/(0.9φ)=", Fw(11, 1, nphi), "N,轴压需As+A\"s=", Fw(9, 1, asAx), "＞", Fw(9, 1, both), "mm^2");
        WR(8, " 为满足垂直弯矩作用平面的稳定,As应增加至", Fw(9, 1, asAx), "mm^2");
    }
}

// The slenderness out of the bending plane and phi: l0 over the shorter
// side, which the sheet names (it named b, so that a wide section printed
// 4000/600 = 10.0). Past Table 6.2.15 phi goes on falling by the code
// commentary's formula, as the axial column's does (the table's end, 0.19,
// had been held at any length: the bars stopped growing at l0/b 50).
struct Slenderness {
    REAL l0b, phi;
    bool past;
};
Slenderness outOfPlaneSlenderness(const Design& d, int32_t LH0) {
    const REAL bmin = d.b < d.h ? d.b : d.h;
    const REAL l0b = LH0 / bmin;
    return {l0b, rectangleStability(l0b), pastRectangleTable(l0b)};
}

// GB50010-2010 6.2.15 out of the bending plane, what placeBars found. False
// when the section is too small (the reports are then ended).
bool axialCheckLines(const Design& d, const int32_t& LH0, const Slenderness& sl, const PlacedBars& p) {
    WR(9, R"(④验算垂直弯矩作用平面的承载力\\[5pt])");
    const int32_t side = d.IB < d.IH ? d.IB : d.IH;
    const REAL l0b = sl.l0b, phi = sl.phi;
    if (sl.past) WR(8, " 砼轴心受压构件长细比=", Fw(7, 1, l0b), " > 50,按砼规条文说明计算");
    // The formula's phi past the table to five places, so that the lines
    // below give the areas they print (0.156 for 0.156055 moved 7 mm2).
    int phiPlaces = sl.past ? 5 : 3;
    // and to the places at which they give the areas to their tenth.
    const double n0 = printedAt(d.NN, 0), fcAshown = printedAt(d.fc, 1) * d.IB * d.IH, fyc = printedAt(d.fyc, 0);
    const auto phiFor = [&](double area, double divisor) {
        return substitutedOperands({{phiPlaces + 2, phiPlaces, phi}}, area, 1, [&](const std::vector<double>& v) {
                   return (n0 / (0.9 * v[0]) - fcAshown) / divisor;
               })[0].d;
    };
    if (!p.axialFree) {
        const int gross = phiFor(p.axial.gross, fyc);
        const int net = p.axial.net && !p.axialPast ? phiFor(p.axial.area, fyc - printedAt(d.fc, 1)) : phiPlaces;
        phiPlaces = std::max(gross, net);
    }
    const auto phiText = [&] { return withPlaces(sl.past ? 7 : 5, sl.past ? 5 : 3, phiPlaces, phi); };
    WR(9, "长细比$l_0/", shorterSideName(d.IB, d.IH), "=", Iw(7, LH0), "/", Iw(4, side), "=", Fw(6, 1, l0b),
       R"(,\ \varphi=)", phiText(), R"($\\[9pt])");
    if (sl.past)
        WR(9, R"(长细比超出规范表6.2.15,\ 按条文说明$\varphi=\min\{0.19,1/[1+0.002(l_0/b-8)^2]\})",
           R"(=\min\{0.19,1/[1+0.002\times()", Fw(5, 1, l0b), R"(-8)^2]\}=)", phiText(), R"($\\[9pt])");
    WR(8, " Lo/", shorterSideName(d.IB, d.IH), "=", Fw(7, 2, l0b), "; φ=", Fw(7, 4, phi));
    // fc A as the single-precision product the line prints (29.7 x 240000 is
    // 7128000.0, not the 7128000.2 of the unrounded product).
    const REAL fcA = d.fc * d.A;
    WR(8, " Ac=", Fw(9, 0, d.A), "mm^2, Fc×Ac=", Fw(11, 1, fcA), " N");
    const REAL nphi = p.demand;
    // Above 3 % of bars the concrete area is A less the bars: the bars the
    // column gets, the area the check needs, or the bars the bending plane
    // already asks for where they are more.
    REAL asAx = p.axial.gross;
    // A total of zero or less is no area: the concrete alone carries N.
    if (p.axialFree)
        WR(8, " N/(0.9φ)=", Fw(11, 1, nphi), "N≤Fc×Ac, 混凝土即可承受N, 轴压无需钢筋");
    else
        WR(8, " N/(0.9φ)=", Fw(11, 1, nphi), "N, As=", Fw(12, 1, asAx), "mm^2");
    WR(9, R"($A")", R"(_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f")", R"(_y}=\frac{\frac{)", Fw(12, 0, d.NN),
       R"(}{0.9\times)", phiText(), "}-", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH),
       "}{", Fw(5, 0, d.fyc), "}",
       p.axialFree ? std::string(R"(\leq0$,\ 混凝土即可承受$N$,\ 无需钢筋\\[9pt])")
                   : rec("=", Fw(12, 1, asAx), R"(\ mm^2$\\[9pt])"));
    const REAL rho = asAx / d.A;
    const REAL barsRho = (p.far + p.near) / d.A;
    if (p.axialFree) {
        bothReports("满足垂直弯矩作用平面的承载力复核。");
    } else if (!p.axial.net) {
        sheetAxialComparison(p, asAx);
    } else if (!p.axialPast) {
        if (axialNetArea(p.axial.gross, d.A)) {
            WR(8, " 配筋率=", Fw(5, 2, 100.0f * rho), "% 大于 3%, 截面积扣除钢筋面积再算");
            WR(9, " 配筋率=", Fw(5, 2, 100.0f * rho), R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])");
        } else {
            WR(8, " 纵筋配筋率(As+A\"s)/A=", Fw(5, 2, 100.0f * barsRho), "% 大于 3%, 截面积扣除钢筋面积再算");
            WR(9, R"( 纵筋配筋率$(A_s+A")", R"(_s)/A=)", Fw(5, 2, 100.0f * barsRho),
               R"(\%>3\%$, 截面积扣除钢筋面积再算\\[9pt])");
        }
        asAx = p.axial.area;
        WR(9, R"($A")", R"(_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f")", R"(_y-f_c}=\frac{\frac{)",
           Fw(9, 0, d.NN), R"(}{0.9\times)", phiText(), "}-", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB),
           R"(\times)", Iw(4, d.IH), "}{", Fw(5, 0, d.fyc), "-", Fw(4, 1, d.fc), "}=", Fw(7, 1, asAx),
           R"(\ mm^2$\\[9pt])");
        sheetAxialComparison(p, asAx);
    } else {
        const PastLargestRatio past = pastLargestRatio(rho);
        WR(8, " 配筋率=", past.ratio, "%大于", past.bound, "%, 截面太小，请增大后再算");
        WR(9, " 配筋率=", past.ratio, R"(\%$>$)", past.bound, R"(\%, 截面太小，请增大后再算\\[5pt])");
        WDialogPutString(1025, rec("配筋率=", past.ratio, "%大于", past.bound, "%, 截面太小，请增大后再算"));
        // The closing summary of an earlier run must not stand beside this one.
        WDialogPutString(1028, " ");
        closeReports();
        return false;
    }
    if (d.As < 0.0f) {
        // No tension bars needed: that side takes the least bars. The axial
        // total above still stands; the share-out counts this side at 0.002bh.
        WR(9, R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)", Fw(11, 1, d.asMin),
           R"(mm^2$\\[9pt])");
        WR(8, " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=", Fw(11, 1, d.asMin), "mm^2");
    }
    return true;
}

// A total spread over the two sides in proportion to the bars they had, as
// placeBars spread it; the sheet shows both shares.
void shareOutLines(const REAL& total, const REAL& far, const REAL& near, const REAL& farShare, const REAL& nearShare) {
    WR(9, R"(按比例分配到两侧边\\[9pt])");
    // The three values at the places at which both lines give their shares.
    const auto share = [&](bool ofFar) {
        return substitutedOperands({{8, 1, total}, {7, 1, far}, {7, 1, near}}, ofFar ? farShare : nearShare, 1,
                                   [&](const std::vector<double>& v) { return v[0] * v[ofFar ? 1 : 2] / (v[1] + v[2]); });
    };
    const std::vector<Field> a = share(true), b = share(false);
    std::vector<Field> f;
    for (std::size_t i = 0; i < a.size(); ++i) f.push_back(a[i].d >= b[i].d ? a[i] : b[i]);
    WR(9, R"($A_s=\frac{)", f[0], R"(\times)", f[1], "}{", f[1], "+", f[2], "}=", Fw(8, 1, farShare),
       R"(mm^2$\\[9pt])");
    WR(9, R"($A")", R"(_s=\frac{)", f[0], R"(\times)", f[2], "}{", f[1], "+", f[2], "}=", Fw(8, 1, nearShare),
       R"(mm^2$\\[9pt])");
}

// The least areas and ratio, and the share-out of a larger total that the
// axial check asks for; returns the closing summary.
std::string minimumLines(const Design& d, const REAL& ASBAR, const REAL& rhoMin, const PlacedBars& p) {
    WR(9, R"(⑤检查纵筋最小配筋限值:\ \\[5pt])");
    WR(9, "受拉侧最小配筋$A_{s,min}=", Fw(7, 1, d.asMin), R"(mm^2$,\ 受压侧最小配筋$A")", "_{s,min}=",
       Fw(7, 1, d.asMin), R"(mm^2$\\[9pt])");
    WR(8, " 纵筋最小配筋限值, 0.002b×h=", Fw(7, 1, d.asMin), " mm^2");
    if (d.As < d.asMin)
        WR(9, "算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=", Fw(7, 1, d.asMin), R"(mm^2$\\[9pt])");
    else
        WR(9, R"(算出的受拉侧配筋满足最小配筋率要求。\\[9pt])");
    if (ASBAR < d.asMin) {
        if (d.Asp < d.asMin)
            WR(9, "算出的受压侧配筋小于最小配筋，取$A\"_s=A_{s,min}=", Fw(7, 1, d.asMin), R"(mm^2$\\[9pt])");
        else
            WR(9, R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])");
    }
    // The summary names the bars each side gets; a negative area is no area
    // of bars (the side needs none in tension) and is not shown as one.
    const REAL asSide = p.far, aspSide = p.near;
    std::string text;
    if (d.As < 0.0f) {
        WR(8, " As不需受拉钢筋(算得", Fw(8, 1, d.As), "), 取0.002b×h=", Fw(7, 1, d.asMin), " mm^2; A\"s=",
           Fw(8, 1, aspSide), "mm^2");
        text = rec("As取0.002b×h=", Fw(7, 1, d.asMin), "mm^2(不需受拉钢筋);A\"s=", Fw(8, 1, aspSide), "mm^2");
    } else if (d.As < d.asMin) {
        WR(8, " As=", Fw(8, 1, d.As), " 取0.002b×h=", Fw(7, 1, d.asMin), " mm^2; A\"s=", Fw(8, 1, aspSide), "mm^2");
        text = rec("As=", Fw(8, 1, d.As), ",取0.002b×h=", Fw(7, 1, d.asMin), "mm^2;A\"s=", Fw(8, 1, aspSide), "mm^2");
    } else {
        WR(8, " As=", Fw(8, 1, d.As), "mm^2; A\"s=", Fw(8, 1, aspSide), " mm^2≥0.002b×h=", Fw(7, 1, d.asMin), "mm^2");
        text = rec("As=", Fw(8, 1, d.As), ";A\"s=", Fw(8, 1, aspSide), "mm^2≥0.002b×h=", Fw(7, 1, d.asMin), "mm^2");
    }
    const REAL rho = (asSide + aspSide) / (static_cast<double>(d.IB) * d.IH);
    // (A_s + A'_s)/(bh), the ratio of the whole section.
    const Statement ratio{"(", Symbol{"As", "A_s"}, "+", kAsp, ")/(", Symbol{"b×h", "bh"}, ")"};
    (Statement{words("全截面纵筋配筋率: ", R"(全截面纵筋配筋率:\ )")} + ratio +
     Statement{"=(", Fw(9, 1, asSide), "+", Fw(9, 1, aspSide), ")/(", Iw(5, d.IB), kTimes, Iw(5, d.IH), ")=",
               Fw(9, 5, rho)})
        .write(kSheetLineTight);
    if (rho < rhoMin)
        (Statement{words("全截面纵筋配筋率应满足: ", R"(全截面纵筋配筋率应满足:\ )")} + ratio +
         Statement{kGeqSpaced, Fw(6, 4, rhoMin)})
            .write(kSheetLineTight);
    // The share-out spreads the total over the bars the sides get, each at
    // least the minimum: a tension area below it (even a negative one, as a
    // zone below 2a' gives) counts as 0.002bh. Shared as computed, As = -32.1
    // beside A's = 480 against a total of 480 came out As = -34.3, A's = 514.3.
    if (p.axialRaised) {
        const REAL asAx = p.axial.area;
        Statement{words("垂直弯矩作用方向轴心受压控制"), thenComma(), words("总配筋面积"), kAsp, "=", Fw(8, 1, asAx), "mm^2"}
            .write();
        shareOutLines(asAx, p.far, p.near, p.farAxial, p.nearAxial);
        WR(8, " 平面外轴心受压控制,配筋As=", Fw(8, 1, p.farAxial), "mm^2,A\"s=", Fw(8, 1, p.nearAxial), "mm^2");
        text = rec("平面外轴压控制,配As=", Fw(8, 1, p.farAxial), "mm^2,A\"s=", Fw(8, 1, p.nearAxial), "mm^2");
    }
    // The bars placed meet the least total, shared out in proportion as the
    // out-of-plane total is (it had only been stated: 764.3 + 480.0 = 0.518 %
    // placed against 0.55 %). In proportion, the bars stay continuous where
    // the route changes with both sides at 0.002bh.
    if (p.leastRaised) {
        Statement{words("全部纵筋取"), Symbol{"ρmin", R"(\rho_{min})"}, kBy, "b", kBy, "h", "=", Fw(6, 4, rhoMin), kTimes,
                  Iw(5, d.IB), kTimes, Iw(5, d.IH), "=", Fw(8, 1, p.least), "mm^2"}
            .write();
        shareOutLines(p.least, p.farAxial, p.nearAxial, p.farPlaced, p.nearPlaced);
        WR(8, " 按全截面纵筋配筋率提高,配筋As=", Fw(8, 1, p.farPlaced), "mm^2,A\"s=", Fw(8, 1, p.nearPlaced), "mm^2");
        text = rec("As=", Fw(8, 1, p.farPlaced), ";A\"s=", Fw(8, 1, p.nearPlaced), "mm^2(按全部纵筋", Fw(6, 4, rhoMin),
                   "bh提高)");
    }
    return text;
}


// What ZUNRPJSN is given beside the section of its Design, by its
// arguments' names.
struct ColumnInputs {
    int32_t ICS, ISS, LH0;
    REAL LC, ZL, XM1, XM2, ASBAR;
};

// The inputs in both reports (the section's picture only where it has one),
// under the sheet's heading; none where one is no number (the refusal's lines
// name it in words, an echo would print "NaN").
void inputLines(const Design& d, const ColumnInputs& in, bool picture) {
    bool numbers = true;
    for (const REAL* v : {&in.LC, &in.ZL, &in.XM1, &in.XM2, &in.ASBAR})
        numbers = numbers && std::isfinite(static_cast<float>(*v));
    for (int32_t v : {d.IA, d.IB, d.IH, in.ICS, in.ISS, in.LH0}) numbers = numbers && wholeShown(v);
    // h0 of a refused depth can pass what an INTEGER holds.
    const int64_t h0 = static_cast<int64_t>(d.IH) - d.IA;
    numbers = numbers && h0 >= INT32_MIN + 1 && h0 <= INT32_MAX;
    if (numbers) {
        WR(8, " 非对称配筋矩形偏心受压柱承载力计算Lc=", Fw(7, 0, in.LC), "mm,L0=", Iw(5, in.LH0), "mm");
        WR(8, " N=", Fw(12, 2, in.ZL), " kN; M2=", Fw(8, 2, in.XM2), " kN-m; M1=", Fw(8, 2, in.XM1), "kN·m");
        WR(8, " b=", Fw(5, 0, d.b), "mm; a=a\"=", Iw(3, d.IA), "mm; h=", Iw(4, d.IH), "mm; h0=",
           Iw(4, static_cast<int32_t>(h0)), "mm");
    }
    const int32_t num = 207;
    sheetHeading(num, "zun0207.pdf", "非对称配筋矩形偏心受压柱承载力计算");
    if (picture) TEXFIG0101(8, d.IB, d.IH, 0, 0, 0, 1, 1.0f);
    if (!numbers) return;
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, d.IB), R"(mm,\ h=)", Iw(5, d.IH), R"(mm,\ a_s=a")", "_s=", Iw(3, d.IA), R"(mm,\ l_c=)",
       Fw(7, 0, in.LC), R"(mm$,\ 混凝土C)", Iw(2, in.ICS), R"(,\ 钢筋)", Iw(3, in.ISS), R"(MPa\\[9pt])");
    WR(9, "$N=", Fw(12, 2, in.ZL), R"(kN,\ M_2=)", Fw(8, 2, in.XM2), R"(kN\bullet m,\ M_1=)", Fw(8, 2, in.XM1),
       R"(kN\bullet m,\ A")", "_s=", Fw(9, 1, in.ASBAR), R"(mm^2$\\[9pt])");
}

// A run that designs nothing: its words in field 1025, the other result
// fields blanked, both reports closed.
void endRun(const std::string& words) {
    WDialogPutString(1025, words);
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    closeReports();
}

// The materials and the least area of a side, with the brief line.
void materials(Design& d, int32_t ICS, int32_t ISS) {
    const REAL fcu = static_cast<double>(ICS);
    d.fcu = fcu;
    d.alpha1 = stressBlockAlpha1(fcu);
    d.beta1 = stressBlockBeta1(fcu);
    GETFT(fcu);   // its record on unit 8 names a grade outside C15..C80
    d.fc = GETFC(fcu);
    // A code between two grades stands for the lower grade. The bars work at
    // f_y in the bending plane (tension and compression alike) and at the
    // axial-compression f'_y in the check out of it.
    const int32_t grade = barGradeAtOrBelow(ISS);
    d.xib = CKMAX(fcu, grade);
    d.xicy = 2.0f * d.beta1 - d.xib;
    d.fy = GETFY(grade);
    d.fyc = axialCompressionFyc(grade);
    WR(8, " C", Iw(2, ICS), "; α1=", Fw(4, 2, d.alpha1), "; β1=", Fw(4, 2, d.beta1), "; Fy=", Iw(3, INT(d.fy)),
       " N/mm^2; Fc=", Fw(4, 1, d.fc), " N/mm^2; ξb=", Fw(5, 3, d.xib));
    // GB50010-2010 8.5.1's 0.002 times b first, as the single-precision
    // product forms it: a given A's of exactly 0.002bh counts as enough.
    const REAL perWidth = columnLeastSideRatio() * d.b;
    d.asMin = perWidth * d.h;
}

// The end moments as designed: GB50010-2010 6.2.3's M2 is the one of the
// larger magnitude, the one amplified, whichever order they come in
// (swapping the two keeps the sign of M1/M2, single or double curvature). A
// negative M2 bends the column the other way: the design of -M1, -M2 with
// the faces swapped, As on the face M2 puts in tension; the second-order
// factors take the moments so.
struct DesignMoments {
    REAL m1, m2;
    std::string faces;   // the closing summary's lead for a mirrored design
};
DesignMoments designMoments(const REAL& XM1, const REAL& XM2) {
    const EndMoments ends = orderEndMoments(XM1, XM2);
    reportEndMomentOrder(ends);
    const bool mirrored = ends.m2 < 0.0f;
    DesignMoments m{mirrored ? REAL(-ends.m1) : ends.m1, mirrored ? REAL(-ends.m2) : ends.m2,
                    mirrored ? "M2<0,两面互换:" : ""};
    if (mirrored) {
        WR(9, R"($M_2<0$:\ 弯矩反向,\ 按$M_1=)", Fw(8, 2, m.m1), R"(kN\bullet m,\ M_2=)", Fw(8, 2, m.m2),
           R"(kN\bullet m$设计,\ $A_s$为$M_2$受拉一面的钢筋(与$M_2>0$时两面互换)\\[9pt])");
        WR(8, " M2<0: 弯矩反向, 按M1=", Fw(8, 2, m.m1), ", M2=", Fw(8, 2, m.m2),
           "kN·m设计, As为M2受拉一面的钢筋(与M2>0时两面互换)");
    }
    return m;
}

// Steps 1 and 2 decided: the moment with its second-order effect and the
// eccentricities. SCPDELTA's arguments are ZUNRPJSN's, refused before this
// where it could not take them.
void eccentricities(Design& d, const REAL& LC, const REAL& ZL, const DesignMoments& m) {
    // No end moment (M2 the larger is 0, so M1 is too): nothing to amplify,
    // and M1/M2 is no number (it printed Cm = NaN and judged "Cm eta_ns =
    // NaN <= 1.0"). The factors of no second-order effect.
    d.endMoment = m.m2 != 0.0f;
    if (d.endMoment)
        d.second = secondOrderEffect(d.IA, d.A, d.IH, d.fc, LC, rectangularRadiusOfGyration(d.h), ZL, m.m1, m.m2);
    const REAL cmeta = d.endMoment ? d.second.cmeta : REAL(1.0f);
    d.M = cmeta * m.m2 * 1.0e6f;
    d.ea = accidentalEccentricity(d.h);
    d.e0 = d.M / (1000.0f * ZL);
    d.ei = d.e0 + d.ea;
    d.e = 0.5f * d.h + d.ei - d.a;
}

// Steps 1 and 2 in both reports and field 1025.
void eccentricityLines(const Design& d, const REAL& ZL) {
    bothReports("①考虑二阶效应的弯矩值");
    if (!d.endMoment) {
        Statement{Symbol{"M1", "M_1"}, "=", Symbol{"M2", "M_2"}, "=0", thenComma(), words("无杆端弯矩"), thenComma(),
                  words("不考虑挠曲二阶效应"), thenComma(), "M=0"}
            .write();
    } else {
        secondOrderLines(d.second, d.b);
    }
    // Cm and eta_ns taken (6.2.3)
    const bool secondOrder = d.endMoment && d.second.counts;
    const REAL etans = d.endMoment ? d.second.etans : REAL(1.0f), cm = d.endMoment ? d.second.cm : REAL(0.7f);

    bothReports("②初步判断偏心受压类型");
    const Field mShown = substitutedOperands({{9, 2, d.M / 1.0e6f}}, d.e0, 1, [&](const std::vector<double>& v) {
        return v[0] * 1.0e3 / printedAt(ZL, 1);
    })[0];
    WR(9, R"($e_0=\frac{M}{N}=\frac{)", mShown, R"(\times10^3}{)", Fw(9, 1, ZL), "}=", Fw(7, 1, d.e0),
       R"(mm,\ e_a=)", Fw(5, 1, d.ea), R"(mm$\\[9pt])");
    WR(9, "$e_i=e_0+e_a=", Fw(6, 1, d.e0), "+", Fw(6, 1, d.ea), "=", Fw(7, 1, d.ei), R"(mm$\\[9pt])");
    WR(9, "$e=e_i+h/2-a=", Fw(6, 1, d.ei), "+", Iw(5, d.IH), "/2-", Iw(4, d.IA), "=", Fw(7, 1, d.e),
       R"(mm$\\[9pt])");
    // Where 6.2.3 leaves the second-order effect out no Cm was taken: both
    // say so instead of showing the 0.7 nothing used.
    if (secondOrder)
        WR(8, " ηns=", Fw(5, 3, etans), "; Cm=", Fw(5, 3, cm), "; e0=", Fw(7, 2, d.e0), "mm; ei=", Fw(7, 2, d.ei),
           "; e=", Fw(7, 2, d.e), "mm");
    else
        WR(8, " 不考虑挠曲二阶效应; e0=", Fw(7, 2, d.e0), "mm; ei=", Fw(7, 2, d.ei), "; e=", Fw(7, 2, d.e),
           "mm");
    const int eDecimals = (d.ei > d.e ? d.ei : d.e) >= 1000.0f ? 1 : 2;
    putResult(1025, rec(secondOrder ? rec("ηns=", Fw(5, 3, etans), ";Cm=", Fw(5, 3, cm)) : std::string("不计二阶效应"),
                        ";e0=", Fw(6, 1, d.e0), ";ei=", Fw(6, 1, d.ei), ";e=", Fw(6, eDecimals, d.e), "mm"), 2);
}

// Step 3, the bars of the bending plane, as the shared design found them.
// False where the run ends there (a given A's too few, or no bars found),
// with the text of field 1028 written and both reports closed.
bool inPlaneLines(const Design& d, const AsymmetricDesign& ad, const REAL& ASBAR, const REAL& ZL,
                  const std::string& faces) {
    // ei > 0.3 h0 is the first guess only; each route settles the case by xi
    // against xi_b.
    const bool guessLarge = d.ei > 0.3f * d.h0;
    std::string text;
    if (!ad.given) {
        designFreeLines(d, ad, guessLarge);
    } else {
        givenBarsLines(d, ad, ASBAR, guessLarge, text);
        if (ad.route == AsymmetricRoute::TooFew) {
            putResult(1028, faces + text, 4);
            closeReports();
            return false;
        }
    }
    if (ad.route == AsymmetricRoute::Small) {
        smallEccentricityLines(ad.small, inputsOf(d, ZL));
        if (ad.small.tension || ad.small.noZone) {
            putResult(1028, faces + "小偏心受压配筋未求出", 4);
            closeReports();
            return false;
        }
    }
    return true;
}

// Steps 4 and 5: GB50010-2010 6.2.15 out of the plane with phi by l0 over
// the shorter side, 8.5.1 (by the bar grade, 0.10 % more from C60) and
// 9.3.1, then the closing summary; both reports closed.
void placedBarsLines(const Design& d, int32_t LH0, const REAL& ASBAR, const std::string& faces) {
    const Slenderness sl = outOfPlaneSlenderness(d, LH0);
    const REAL rhoMin = columnLeastTotalRatio(d.fcu, barGradeAtOrBelow(d.ISS));
    BarsToPlace in;
    in.As = d.As;
    in.Asp = d.Asp;
    in.asMin = d.asMin;
    in.NN = d.NN;
    in.phi = sl.phi;
    in.fc = d.fc;
    in.fyc = d.fyc;
    in.IB = d.IB;
    in.IH = d.IH;
    in.rhoMin = rhoMin;
    in.other = 0.0f;
    const PlacedBars placed = placeBars(in);
    if (!axialCheckLines(d, LH0, sl, placed)) return;
    const std::string text = minimumLines(d, ASBAR, rhoMin, placed);
    if (placed.pastLargest) {
        // GB50010-2010 9.3.1, as the out-of-plane check says it: the bars the
        // bending plane asks pass 5 % of the section (6.40 % had been placed
        // with only the ratio printed).
        WDialogPutString(1025, tooManyBarsLines(placed.total / (static_cast<double>(d.IB) * d.IH)));
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    putResult(1028, faces + text, 4);
    closeReports();
}

}  // namespace

void ZUNRPJSN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& LH0, const REAL& LC, const REAL& ZL, const REAL& XM1,
              const REAL& XM2, const REAL& ASBAR) {
    Design d;
    d.IA = IA;
    d.IB = IB;
    d.IH = IH;
    d.ISS = ISS;
    d.a = static_cast<double>(IA);
    d.b = static_cast<double>(IB);
    d.h = static_cast<double>(IH);
    d.h0 = d.h - d.a;
    d.A = d.b * d.h;
    d.NN = 1000.0f * ZL;

    // The arguments the design cannot take (such an argument had been
    // designed with, printing Inf for b or h of 0, or with a grade the
    // tables clamp; forces and areas that are no number had designed
    // "As=NaN", a moment past what N.mm holds "e0= Inf"). A bar code between
    // two grades stands for the lower one.
    const ArgumentCheck args("ZUNRPJSN", {
        {kColumnWidth, IB, rule::wholeLength()},
        {kColumnDepth, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "h")},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {kBarGrade, ISS, rule::barGrade()},
        {{"轴压计算长度l0", "轴压计算长度$l_0$"}, LH0, rule::wholeLength()},
        {{"二阶效应计算长度lc", "二阶效应计算长度$l_c$"}, LC, rule::length(LengthUnit::Millimetre)},
        {{"轴力N", "轴力$N$"}, ZL, rule::force()},
        {{"端弯矩M1", "端弯矩$M_1$"}, XM1, rule::moment()},
        {{"端弯矩M2", "端弯矩$M_2$"}, XM2, rule::moment()},
        {{"受压钢筋面积A\"s", "受压钢筋面积$A^,_s$"}, ASBAR, rule::finite()},
    });
    inputLines(d, {.ICS = ICS, .ISS = ISS, .LH0 = LH0, .LC = LC, .ZL = ZL, .XM1 = XM1, .XM2 = XM2, .ASBAR = ASBAR},
               !args.refused());
    if (args.report()) {
        endRun(args.first());
        return;
    }
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    materials(d, ICS, ISS);
    if (ZL < 0.0f) {
        bothReports("压力应填正数！");
        endRun("压力应填正数！");
        return;
    }
    // Without an axial force there is no eccentricity (e0 = M/N) to design
    // with: every area would come out infinite or not a number.
    if (ZL == 0.0f) {
        endDesignWithoutForce();
        return;
    }
    const DesignMoments m = designMoments(XM1, XM2);
    // Decided first, then printed: the lines only show it.
    eccentricities(d, LC, ZL, m);
    eccentricityLines(d, ZL);
    const AsymmetricDesign ad = asymmetricDesign(inputsOf(d, ZL), ASBAR);
    d.As = ad.As;
    d.Asp = ad.Asp;
    if (!inPlaneLines(d, ad, ASBAR, ZL, m.faces)) return;
    placedBarsLines(d, LH0, ASBAR, m.faces);
}

}  // namespace woj
