#include "bearing_punching_torsion/zuntors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "basis/stirrups.h"
#include "bearing_punching_torsion/torsiondesign.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

namespace torsion {

std::string bare(REAL v) {
    const std::string s = rec(Fw(8, 1, v));
    return s.substr(s.find_first_not_of(' '));
}

std::string bareAt(double v, int places) {
    const std::string s = rec(Fw(places + 2, places, v));
    return s.substr(s.find_first_not_of(' '));
}

Field wtSubstituted(const Design& d, int w, const std::function<bool(double wt)>& REDOES) {
    return substitutedValue(w, 2, d.Wt / 1.0e6, REDOES, 2 + kMostExtraPlaces);
}

std::string leastTorsionBars(const Design& d) {
    const auto redoes = [&](double rho) { return redoesTo(rho * d.IB * d.IH, printedAt(d.AstlMin, 1), 1); };
    return rec(substitutedValue(7, 5, d.rhoTlMin, redoes, 5 + kMostExtraPlaces), R"(\times)", Iw(4, d.IB), R"(\times)",
               Iw(4, d.IH));
}

}  // namespace torsion

namespace {

using torsion::bare;
using torsion::bendingOrRatios;
using torsion::Design;
using torsion::Governs;

// The end of every route that designs nothing further.
void earlyEnd() {
    putResult(1049, " ", 0);
    putResult(1050, " ", 0);
    closeReports();
}

// s truncated down to a multiple of 10 mm; a spacing with no integer value
// stays without one (prints as asterisks).
int32_t adoptedSpacing(double s) {
    const int32_t tens = INT(s / 10.0);
    if (tens == INT32_MIN || tens > INT32_MAX / 10 || tens < -(INT32_MAX / 10)) return INT32_MIN;
    return 10 * tens;
}

// The share of A_stl on the tension face, b_cor/[2b_cor + 2(h_cor - 200)]:
// the side faces carry bars for their height past 200 mm (GB50010-2010 9.2.5
// spaces the bars round the core at most 200 mm apart, and no more than the
// section's shorter side). With h_cor under 200 mm the formula leaves (0,
// 1/2] (above one half, no number at b_cor + h_cor = 200, negative below):
// the face then takes one half, which it holds with its two corner bars
// where the sides need none between the corners, and more than it holds
// where they do (h_cor past a shorter side under 200 mm, as 150 x 259 with c
// 30: h_cor 199 > 150). One half is also where the formula ends at h_cor =
// 200, so the share does not fall as the section grows past it.
struct TorsionShare {
    REAL share;
    bool corners;      // h_cor < 200: one half taken
    int32_t spacing;   // 9.2.5's largest spacing, min(200, shorter side)
    bool sideBars;     // h_cor past it: the sides need bars between the corners
    bool faceBars;     // b_cor past it: so do the top and bottom faces
};

TorsionShare torsionBarShare(int32_t IB, int32_t IH, double bcor, double hcor) {
    const int32_t shorter = IB < IH ? IB : IH;
    const int32_t spacing = shorter < 200 ? shorter : 200;
    if (hcor < 200.0) return {0.5f, true, spacing, hcor > spacing, bcor > spacing};
    return {static_cast<REAL>(bcor / (2.0 * bcor + 2.0 * (hcor - 200.0))), false, spacing, true, bcor > spacing};
}

// The corner case's note in both reports: the spacing rule that applies,
// which faces need bars between the corners, and the share taken.
void cornerShareLines(int32_t hcor, const TorsionShare& share) {
    WR(8, " h_cor=", Iw(4, hcor), "mm<200mm: b_cor/[2b_cor+2(h_cor-200)]不在(0,0.5]内; 抗扭纵筋间距≤200mm且≤截面短边, 取",
       Iw(3, share.spacing), "mm(砼规9.2.5)");
    WR(9, "$h_{cor}=", Iw(4, hcor), R"(mm<200mm$,\ $\frac{b_{cor}}{2[b_{cor}+(h_{cor}-200)]}$不在$(0,0.5]$内;\ )",
       R"(抗扭纵筋间距不大于200mm及截面短边,\ 取$)", Iw(3, share.spacing), R"(mm$(规范9.2.5)\\[9pt])");
    const char* faces = share.sideBars && share.faceBars ? "四边中部均需设抗扭纵筋"
                        : share.sideBars                 ? "侧边中部需设抗扭纵筋"
                        : share.faceBars                 ? "侧边无需中部抗扭纵筋, 上下边中部需设抗扭纵筋"
                                                         : "侧边无需中部抗扭纵筋, 抗扭纵筋置于核心四角";
    const char* half = share.sideBars ? "取0.500(偏安全)" : "取0.500";
    WR(8, " ", faces, ", 截面下侧抗扭纵筋占总抗扭纵筋的比例", half);
    WR(9, faces, R"(,\ 截面下侧抗扭纵筋占总抗扭纵筋的比例)", half, R"(\\[9pt])");
}

// A_st1/s as the formula gives it (the sheet substitutes into the formula
// and shows this); negative when the concrete carries more than T.
REAL torsionQuotient(double numerator, const Design& d) {
    return numerator / (1.2 * std::sqrt(static_cast<double>(d.zeta)) * d.fyv * d.Acor);
}

// A torsion demand the concrete (with its axial term) already covers needs no
// torsion stirrups: it is taken as zero rather than as a negative spacing.
REAL torsionDemand(REAL quotient) { return quotient > 0.0f ? quotient : REAL(0.0f); }

// The denominator of A_st1/s as a line prints it: 1.2 sqrt(zeta) f_yv A_cor.
double torsionDivisor(const Design& d) {
    return 1.2 * std::sqrt(printedAt(d.zeta, 1)) * printedAt(d.fyv, 0) * printedAt(d.Acor, 0);
}

// "A_st1/demand" of a line giving the spacing S (printed with SPLACES), in
// fields of NUMWIDTH and DENWIDTH: both with the places, from 1 and LEAST,
// that make it redo (28.3/0.165 is not 171.9). FACTOR, where the line
// multiplies A_st1 (by the legs), is printed before it.
std::string spacingQuotient(const Design& d, double demand, int least, double s, int sPlaces, int numWidth,
                            int denWidth, double factor = 1.0) {
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int e) {
        return redoesTo(factor * printedAt(d.Ast1, 1 + e) / printedAt(demand, least + e), printedAt(s, sPlaces), sPlaces);
    });
    // A_st1 with no more places than it has (28.3 stays 28.3).
    int q = 1;
    while (q < 1 + k && printedAt(d.Ast1, q) != printedAt(d.Ast1, 1 + k)) ++q;
    return rec(Fw(numWidth + q - 1, q, d.Ast1), "/", Fw(denWidth + k, least + k, demand));
}

// A_st1/s to the places A_stl = zeta A_st1/s f_yv u_cor / f_y needs to redo
// to the AREAPLACES it is printed with.
int astlDemandPlaces(const Design& d, double Ast1s, int least, int areaPlaces) {
    const double shown = printedAt(d.Astl, areaPlaces);
    const auto redoes = [&](double v) {
        const double redone = printedAt(d.zeta, 1) * v * printedAt(d.fyv, 0) * printedAt(d.ucor, 0) / printedAt(d.fy, 0);
        return redoesTo(redone, shown, areaPlaces);
    };
    return substitutedValue(1, least, Ast1s, redoes, least + kMostExtraPlaces).d;
}

// s_max = n A_st1 / (b rho_sv,min) substituted, for the sheet: rho_sv,min
// with the places that give s_max (2 x 28.3/(150 x 0.00132) is 285.9, not
// the 286.5 of 0.001317).
std::string leastRatioSpacing(const Design& d) {
    const auto redoes = [&](double rho) {
        return redoesTo(d.n * printedAt(d.Ast1, 1) / (d.IB * rho), printedAt(d.smax, 1), 1);
    };
    return rec(R"(\frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)", Iw(1, d.n), R"(\times)", Fw(5, 1, d.Ast1), "}{",
               Iw(4, d.IB), R"(\times)", substitutedValue(7, 5, d.rhoSvMin, redoes, 5 + kMostExtraPlaces), "}=",
               Fw(6, 1, d.smax));
}

// The spacing is at most the one of the least stirrup ratio (GB50010-2010
// 9.2.10; also when the demand gives none, an unbounded spacing) and the
// largest spacing of table 9.2.9; both reports show the limit that takes
// over. A spacing the ratio's limit itself fixed comes in as Ratio.
void capByTable(Design& d, REAL& s) {
    if (s > d.sTable) {
        s = static_cast<double>(d.sTable);
        d.governs = Governs::Table;
        WR(8, " s>smax(表9.2.9)=", Iw(3, d.sTable), "mm; 箍筋间距s=", Iw(3, d.sTable), "mm");
        WR(9, R"($s>s_{max}=)", Iw(3, d.sTable), R"(mm$(规范表9.2.9),\ 取$s=)", Iw(3, d.sTable),
           R"(mm$\\[9pt])");
    }
}

void capSpacing(Design& d, REAL& s, Governs from = Governs::Demand) {
    d.governs = from;
    if (!(s <= d.smax)) {
        s = d.smax;
        d.governs = Governs::Ratio;
        WR(8, " s>st(扭转); 箍筋间距s=st=", Fw(5, 1, s), "mm");
        WR(9, R"($s>)", leastRatioSpacing(d), R"(mm$,\ 取$s=)", Fw(6, 1, s), R"(mm$(规范9.2.10)\\[9pt])");
    }
    capByTable(d, s);
}

// The spacing in the result field: computed from the demand, or the limit
// that took over.
std::string spacingText(const Design& d, REAL s) {
    const char* how = d.governs == Governs::Ratio ? ";按ρsv,min取s=" : d.governs == Governs::Table ? ";按表9.2.9取s=" : ";算出s=";
    return rec(how, Fw(6, 1, s), "mm");
}

// The concrete takes the whole torque (A_st1/s = 0): no spacing follows
// from the torsion demand.
void noTorsionDemandLine() {
    WR(8, " Ast1/s=0: 扭矩由混凝土承担, 抗扭不控制箍筋间距");
    WR(9, R"($\frac{A_{st1}}{s}=0$,\ 扭矩由混凝土承担,\ 抗扭不控制箍筋间距\\[9pt])");
}

constexpr const char* kSpacingTooSmall = "错误！算出的箍筋间距小于10mm,应加大箍筋直径!";

// A computed spacing below 10 mm cannot be built (it is adopted as 0): say so
// in both reports and in the spacing's result field instead of showing s = 0
// as a design. True when refused.
bool spacingRefused(const Design& d) {
    if (d.sa > 0) return false;
    bothReports(kSpacingTooSmall);
    putResult(1028, kSpacingTooSmall, 0);
    return true;
}

void belowMinimumLine(REAL Astl, const Design& d) {
    WR(8, " AstL=", Fw(6, 1, Astl), " <ρtLmin×b×h=", Fw(9, 1, d.AstlMin), "mm^2; 取后者");
}

void astlResult(const Design& d) {
    WR(8, " 抗扭纵向钢筋截面积AstL=", Fw(9, 1, d.Astl), "mm^2");
    putResult(1049, rec("抗扭纵向钢筋截面积AstL=", Fw(9, 1, d.Astl), "mm^2"), 1);
}

void astlFormula(const Design& d, REAL Ast1s) {
    const int p = astlDemandPlaces(d, Ast1s, 4, 1);
    WR(9, R"($A_{stl}=\frac{\zeta A_{st1}f_{yv}u_{cor}}{f_ys}=$)");
    WR(9, R"($\frac{)", Fw(3, 1, d.zeta), R"(\times)", Fw(3 + p, p, Ast1s), R"(\times)", Fw(4, 0, d.fyv), R"(\times)",
       Fw(8, 0, d.ucor), "}{", Fw(4, 0, d.fy), "}=", Fw(8, 1, d.Astl), R"(mm^2$\\[9pt])");
}

void plainTorsionLines(const Design& d, REAL Ast1s) {
    const auto q = [&](double wt) {
        return (printedAt(d.T, 2) - 0.35 * printedAt(d.ft, 2) * wt) * 1.0e6 / torsionDivisor(d);
    };
    WR(9, R"($\frac{A_{st1}}{s}=\frac{T-0.35f_tW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(12, 2, d.T), R"(\times10^6-0.35\times)", Fw(4, 2, d.ft), R"(\times)",
       substitutedFor(Fw(7, 2, d.Wt / 1.0e6), Ast1s, 3, q), R"(\times10^6}{1.2\sqrt{)", Fw(3, 1, d.zeta), R"(}\times)",
       Fw(4, 0, d.fyv), R"(\times)", Fw(11, 0, d.Acor), "}=", Fw(6, 3, Ast1s), R"(mm$\\[9pt])");
}

// A spacing a limit fixed is not the quotient: its line above shows it.
void adoptedSpacingLines(const Design& d, REAL Ast1s, REAL s) {
    WR(8, " 采用的箍筋间距s=", Iw(3, d.sa), "mm");
    if (d.governs == Governs::Demand)
        WR(9, "算出的箍筋间距$s=", spacingQuotient(d, Ast1s, 3, s, 1, 5, 6), "=", Fw(5, 1, s),
           R"(mm$,\ 采用的箍筋间距$s=)", Iw(3, d.sa), R"(\ mm$\\[9pt])");
    else
        WR(9, R"(采用的箍筋间距$s=)", Iw(3, d.sa), R"(\ mm$\\[9pt])");
}

// A_st1/s of one outer leg with the axial term: +0.07 N/A of GB50010-2010
// 6.4.14-2 under compression, -0.2 N/A of 6.4.17-2 under tension (N_t
// clamped so that the concrete's term stays at least nil). Writes the
// formula to both reports; A_st1/s as the formula gives it.
REAL axialTorsionQuotient(const Design& d, REAL betat) {
    const bool tension = d.tension;
    const REAL N = tension ? d.Nt : d.Nc;
    const REAL nT = (tension ? 0.2 : 0.07) * N / (d.b * d.h);
    const double concrete = tension ? 0.35 * d.ft - nT : 0.35 * d.ft + nT;
    const REAL q = torsionQuotient(1.0e6 * d.T - concrete * betat * d.Wt, d);
    const char* term = tension ? "-0.2" : "+0.07";
    // beta_t and W_t with the places that give A_st1/s to its third place.
    const double printedTerm = (tension ? -0.2 : 0.07) * printedAt(N, 0) / (d.IB * d.IH);
    const auto line = [&](double bt, double wt) {
        return (printedAt(d.T, 2) - bt * (0.35 * printedAt(d.ft, 2) + printedTerm) * wt) * 1.0e6 / torsionDivisor(d);
    };
    const Field bt = substitutedFor(Fw(5, 3, betat), q, 3, [&](double b) { return line(b, d.Wt / 1.0e6); });
    const Field wt = substitutedFor(Fw(7, 2, d.Wt / 1.0e6), q, 3, [&](double w) { return line(printedAt(betat, bt.d), w); });
    WR(9, R"($\frac{A_{st1}}{s}\geq\frac{T-\beta_t(0.35f_t)", term, R"(\frac{N}{bh})W_t})",
       R"({1.2\sqrt{\zeta}f_{yv}A_{cor}}$(规范)", tension ? "6.4.17-2" : "6.4.14-2", R"()\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(7, 2, d.T), R"(\times10^6-)", bt, R"(\times(0.35\times)", Fw(4, 2, d.ft), term,
       R"(\times\frac{)", Fw(12, 0, N), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), R"(})\times)", wt,
       R"(\times10^6}{1.2\sqrt{)", Fw(3, 1, d.zeta), R"(}\times)", Fw(4, 0, d.fyv), R"(\times)", Fw(11, 0, d.Acor),
       "}=", Fw(5, 3, q), R"(mm^2/mm$\\[9pt])");
    if (tension)
        WR(8, " 轴拉力N=", Fw(9, 0, N), "; 0.2×N/(Bb×Hb)=", Fw(13, 3, nT));
    else
        WR(8, " 轴压力N=", Fw(9, 0, N), "; 0.07×N/(Bb×Hb)=", Fw(13, 3, nT));
    return q;
}

// The shear span an eccentric compression member's shear takes (GB50010-2010
// 6.4.14-1 with lambda of 6.3.12): 401 knows no clear height, so the member
// is one of 6.3.12's other compression members, lambda = 1.5 under general
// loads (the 0.7 of the beam's term) and a/h0 held within 1.5 and 3 under
// concentrated loads, the span already worked for beta_t.
void compressionShearSpanLines(const Design& d, REAL lambda) {
    if (d.KJZ == 1) {
        WR(8, " 轴压力下受剪的剪跨比按砼规6.3.12(非框架柱,集中荷载为主)取λ=a/h0(1.5≤λ≤3)=", Fw(4, 2, lambda));
        WR(9, R"(轴压力下受剪的剪跨比按规范6.3.12(非框架柱,\ 集中荷载为主)取$\lambda=\frac{a}{h_0}(1.5\leq\lambda\leq3)=)",
           Fw(4, 2, lambda), R"($\\[9pt])");
    } else {
        WR(8, " 轴压力下受剪的剪跨比按砼规6.3.12(非框架柱,均布荷载)取λ=1.5, 即1.75/(λ+1)=0.7");
        WR(9, R"(轴压力下受剪的剪跨比按规范6.3.12(非框架柱,\ 均布荷载)取$\lambda=1.5$,\ 即$\frac{1.75}{\lambda+1}=0.7$\\[9pt])");
    }
}

// The stirrups of the shear and torsion demands (GB50010-2010 9.2.10: the
// outer legs carry the torsion, at least rho_sv,min): their sum, the
// spacing each asks, the one adopted, in both reports and field 1028.
void stirrupSpacingLines(Design& d, REAL Asv, REAL Asv1, REAL Ast1s) {
    WR(9, R"(④选配箍筋\\[9pt])");
    WR(8, " Asv/s=", Fw(9, 3, Asv), "; Ast1/s=", Fw(9, 3, Ast1s), "mm^2/mm");
    REAL D = d.n * Asv1 + 2.0 * Ast1s;
    const REAL demand = D;   // A_sv/s + 2 A_st1/s, as the result field names it
    const PrintedSum dp = printedSum({{static_cast<double>(d.n), Asv1}, {2.0, Ast1s}}, D, 3, 3, 3 + kMostExtraPlaces);
    WR(9, R"(总箍筋量：$\frac{A_{sv}}{s}=)", Iw(2, d.n), R"(\frac{A_{sv1}}{s}+2\frac{A_{st1}}{s}=)",
       Iw(2, d.n), R"(\times)", dp.term(5, Asv1), R"(+2\times)", dp.term(5, Ast1s), "=", dp.printedTotal(5),
       R"(mm^2/mm$\\[9pt])");
    const REAL perLeg = d.rhoSvMin * d.b / d.n;
    const auto perLegOf = [&](double rho) { return rho * d.IB / d.n; };
    WR(9, R"($\rho_{sv,min}\frac{b}{n}=)", substitutedFor(Fw(7, 5, d.rhoSvMin), perLeg, 3, perLegOf), R"(\times\frac{)",
       Iw(4, d.IB), "}{", Iw(2, d.n), "}=", Fw(5, 3, perLeg), R"(mm^2/mm$\\[9pt])");
    // Below the least ratio the ratio's spacing s_max holds (GB50010-2010
    // 9.2.10): the demand alone, which may be nil, gives none.
    const bool least = Asv1 + Ast1s < perLeg;
    const REAL sv = least ? d.smax : shearTorsionSpacing(d.n, d.Ast1, Asv1, Ast1s);
    if (!least) {
        WR(9, R"($\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}\geq)", R"(\rho_{sv,min}\frac{b}{n}$\\[9pt])");
    } else {
        WR(9, R"($\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}<)", R"(\rho_{sv,min}\frac{b}{n}$\\[9pt])");
        D = perLeg;
        WR(9, R"(取$\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}=)", Fw(5, 3, D), R"(mm^2/mm$\\[9pt])");
    }
    if (d.IDG == 7)
        WR(9, R"($\phi 6.5mm$,\ 单肢箍面积$A_{st1}=)", Fw(5, 1, d.Ast1), R"(\ mm^2$\\[9pt])");
    else
        WR(9, R"($\phi)", Iw(2, d.IDG), "$单肢箍面积$A_{st1}=", Fw(5, 1, d.Ast1), R"(\ mm^2$\\[9pt])");
    // Each sum and quotient with the places that make it redo.
    const REAL outer = Asv1 + Ast1s;
    const PrintedSum op = printedSum({Asv1, Ast1s}, outer, 3, 3, 3 + kMostExtraPlaces);
    const std::string legs = rec(op.term(5, Asv1), "+", op.term(5, Ast1s), "=", op.printedTotal(5));
    if (d.n >= 2 && least) {
        const std::string quotient = spacingQuotient(d, perLeg, 3, sv, 1, 6, 5);
        WR(9, R"(受扭只计箍筋外围单肢(规范9.2.10),\ 外肢每肢$\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}=)", legs,
           R"(mm^2/mm$\\[9pt])");
        WR(9, R"(由最小配箍率确定的箍筋间距：$s=A_{st1}/(\rho_{sv,min}\frac{b}{n})=)", quotient, "=", Fw(6, 1, sv),
           R"(mm$\\[9pt])");
        WR(8, " 外肢Asv1/s+Ast1/s=", legs, "<ρsv,min×b/n=", Fw(5, 3, perLeg), "mm^2/mm; Sv=", quotient, "=",
           Fw(6, 1, sv), "mm");
    } else if (d.n >= 2) {
        const std::string quotient = spacingQuotient(d, outer, 3, sv, 1, 6, 5);
        WR(9, R"(受扭只计箍筋外围单肢(规范9.2.10),\ 外肢每肢$\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}=)", legs,
           R"(mm^2/mm$\\[9pt])");
        WR(9, R"(由剪扭确定的箍筋间距：$s=A_{st1}/(\frac{A_{sv1}}{s}+\frac{A_{st1}}{s})=)", quotient, "=",
           Fw(6, 1, sv), R"(mm$\\[9pt])");
        WR(8, " 外肢Asv1/s+Ast1/s=", legs, "mm^2/mm; Sv=", quotient, "=", Fw(6, 1, sv), "mm");
    } else {
        WR(9, "由抗剪确定的箍筋间距：$s=", Iw(2, d.n), R"(A_{st1}/\frac{A_{sv}}{s}=)", Iw(2, d.n), R"(\times)",
           spacingQuotient(d, D, 3, sv, 1, 6, 6, d.n), "=", Fw(6, 1, sv), R"(mm$\\[9pt])");
    }
    REAL st = INFINITY;
    if (Ast1s > 0.0f) {
        st = d.Ast1 / Ast1s;
        WR(9, R"(由抗扭确定的箍筋间距：$s=A_{st1}/\frac{A_{st1}}{s}=)", spacingQuotient(d, Ast1s, 3, st, 1, 6, 6),
           "=", Fw(6, 1, st), R"(mm$\\[9pt])");
    }
    REAL s = sv;
    if (st < sv) s = st;
    capSpacing(d, s, least ? Governs::Ratio : Governs::Demand);
    d.sa = adoptedSpacing(s);
    if (!spacingRefused(d)) {
        if (d.governs == Governs::Demand)
            WR(9, R"(取二者较小值,\ $s=)", Iw(4, d.sa), R"(mm$\\[9pt])");
        else
            WR(9, R"(采用$s=)", Iw(4, d.sa), R"(mm$\\[9pt])");
    }
    WR(8, " 单肢箍面积=", Fw(5, 1, d.Ast1), "; 计算出箍筋间距St=", Fw(6, 1, s), "mm");
    // The demand of the shear and of the two outer torsion legs: with compound
    // stirrups the spacing follows from the outer leg, not from this sum.
    if (d.sa > 0)
        putResult(1028,
                  rec("Asv/s+2Ast1/s=", Fw(9, 3, demand), ";Ast1/s=", Fw(9, 3, Ast1s), spacingText(d, s), ";采用s=",
                      Iw(4, d.sa), "mm"),
                  4);
}

// Stirrups and longitudinal torsion bars when the shear is not negligible.
// GB50010-2010 6.4.8: beta_t of the concrete under shear and torsion,
// within 0.5 and 1.0, in both reports; LAMBDA the shear span it took (a/h0
// within 1.5 and 3 under concentrated loads, else 0).
REAL torsionReduction(const Design& d, REAL& lambda) {
    const double V1000 = 1000.0 * d.V;
    REAL betat;
    lambda = 0.0f;
    if (d.KJZ == 1) {
        WR(9, R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{VW_t}{Tbh_0}}$\\[9pt])");
        const REAL given = 1000.0 * d.AL / d.h0;
        lambda = concentratedLoadShearSpan(given);
        WR(9, R"($\lambda=\frac{a}{h_0}=\frac{)", Fw(9, 0, 1000.0 * d.AL), "}{", Iw(4, d.h0i), "}=",
           Fw(6, 2, given));
        if (given < 1.5f)
            WR(9, R"(<1.5$,\ 取$\lambda=1.5$(规范6.3.4)\\[9pt])");
        else if (given > 3.0f)
            WR(9, R"(>3$,\ 取$\lambda=3$(规范6.3.4)\\[9pt])");
        else
            WR(9, R"($\\[9pt])");
        WR(8, " λ=a/h0=", Fw(9, 0, 1000.0 * d.AL), "/", Iw(4, d.h0i), "=", Fw(6, 2, given), "; 取λ=", Fw(4, 2, lambda),
           "(砼规6.3.4)");
        // GB50010-2010 6.4.8-5 (concentrated loads), lambda substituted too
        betat = 1.5 / (1.0 + 0.2 * (lambda + 1.0) * V1000 * d.Wt / (1.0e6 * d.T * d.b * d.h0));
        const auto line = [&](double l, double wt) {
            return 1.5 / (1.0 + 0.2 * (l + 1.0) * printedAt(V1000, 0) * wt / (printedAt(d.T, 2) * d.IB * d.h0i));
        };
        const Field l = substitutedFor(Fw(4, 2, lambda), betat, 3, [&](double v) { return line(v, d.Wt / 1.0e6); });
        const Field wt = substitutedFor(Fw(7, 2, d.Wt / 1.0e6), betat, 3, [&](double w) { return line(printedAt(lambda, l.d), w); });
        WR(9, R"($\beta_t=\frac{1.5}{1+0.2\times()", l, R"(+1)\frac{)", Fw(11, 0, V1000), R"(\times)", wt,
           R"(\times10^6)", "}{", Fw(6, 2, d.T), R"(\times10^6\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i),
           "}}=", Fw(5, 3, betat), R"($\\[9pt])");
    } else {
        // GB50010-2010 6.4.8-2
        betat = 1.5 / (1.0 + 0.5 * V1000 * d.Wt / (1.0e6 * d.T * d.b * d.h0));
        const auto line = [&](double wt) {
            return 1.5 / (1.0 + 0.5 * printedAt(V1000, 0) * wt / (printedAt(d.T, 2) * d.IB * d.h0i));
        };
        WR(9, R"($\beta_t=\frac{1.5}{1+0.5\frac{VW_t}{Tbh_0}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{1.5}{1+0.5\times\frac{)", Fw(11, 0, V1000), R"(\times)",
           substitutedFor(Fw(12, 2, d.Wt / 1.0e6), betat, 3, line), R"(\times10^6)", "}{", Fw(12, 2, d.T),
           R"(\times10^6\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}}=", Fw(5, 3, betat), R"($\\[9pt])");
    }
    const REAL betaComputed = betat;
    if (betat > 1.0f) {
        betat = 1.0f;
        WR(9, R"($\beta_t>1.0$取$\beta_t=1.0$。\\[9pt])");
    } else if (betat < 0.5f) {
        betat = 0.5f;
        WR(9, R"($\beta_t<0.5$取$\beta_t=0.5$。\\[9pt])");
    }
    WR(8, " 混凝土受扭承载力降低系数βt=", Fw(5, 3, betaComputed), "；取βt=", Fw(5, 3, betat));

    return betat;
}

// The shear stirrups of all n legs (GB50010-2010 6.4.8-1, -4, or 6.4.17-1
// under an axial tension) in both reports; A_sv/s as the formula gives it.
REAL shearDemand(const Design& d, REAL betat, REAL lambda) {
    // Shear stirrups of all n legs. Under axial tension GB50010-2010
    // 6.4.17-1 takes 0.2 N off the concrete's term, not below nil; the
    // 0.07 N an axial compression adds by 6.4.14-1 is left out (safe side).
    const double V1000 = 1000.0 * d.V;
    const double ftbh0 = d.ft * d.b * d.h0;
    const double absV = std::fabs(static_cast<double>(d.V));
    // The line's A_sv/s from beta_t and lambda as printed; each printed with
    // the places that give it to its third place.
    const double V = printedAt(V1000, 1), ftbh = printedAt(d.ft, 2) * d.IB * d.h0i;
    const double N = printedAt(d.Nfull, 0), fyvh = printedAt(d.fyv, 0) * d.h0i;
    const auto factorOf = [&](double l) { return d.KJZ == 1 ? 1.75 / (l + 1.0) : 0.7; };
    const auto line = [&](double bt, double l) {
        if (!d.tension) return (V - factorOf(l) * (1.5 - bt) * ftbh) / fyvh;
        const double reduced = factorOf(l) * ftbh - 0.2 * N;
        return (V - (1.5 - bt) * (reduced > 0.0 ? reduced : 0.0)) / fyvh;
    };
    REAL Asv;
    if (d.tension) {
        const double concrete = d.KJZ == 1 ? 1.75 / (lambda + 1.0) * ftbh0 : 0.7 * ftbh0;
        const double reduced = concrete - 0.2 * d.Nfull;
        const double term = reduced > 0.0 ? reduced : 0.0;
        Asv = (1000.0 * absV - (1.5 - betat) * term) / (d.fyv * d.h0);
        const char* coefficient = d.KJZ == 1 ? R"(\frac{1.75}{\lambda+1})" : "0.7";
        WR(9, R"($\frac{nA_{sv1}}{s}\geq\frac{V-(1.5-\beta_t)()", coefficient, R"(f_tbh_0-0.2N)}{f_{yv}h_0}$)",
           R"((规范6.4.17-1)\\[9pt])");
        const Field l = substitutedFor(Fw(4, 2, lambda), Asv, 3, [&](double v) { return line(betat, v); });
        std::string substituted = d.KJZ == 1 ? rec(R"(\frac{1.75}{)", l, "+1}") : std::string("0.7");
        substituted = rec(substituted, R"(\times)", Fw(4, 2, d.ft), R"(\times)", Iw(4, d.IB), R"(\times)",
                          Iw(4, d.h0i), R"(-0.2\times)", Fw(12, 0, d.Nfull));
        if (reduced > 0.0) {
            const Field bt = substitutedFor(Fw(5, 3, betat), Asv, 3, [&](double v) { return line(v, printedAt(lambda, l.d)); });
            WR(9, R"(\indent$=\frac{)", Fw(11, 1, V1000), "-(1.5-", bt, R"()\times()", substituted, ")}{",
               Fw(4, 0, d.fyv), R"(\times)", Iw(4, d.h0i), "}=", Fw(7, 3, Asv), R"(mm^2/mm$\\[9pt])");
        } else {
            WR(9, "$", substituted, "=", Fw(12, 0, reduced), R"(N<0$,\ 混凝土受剪项取0(规范6.4.17)\\[9pt])");
            WR(9, R"(\indent$=\frac{V}{f_{yv}h_0}=\frac{)", Fw(11, 1, V1000), "}{", Fw(4, 0, d.fyv), R"(\times)",
               Iw(4, d.h0i), "}=", Fw(7, 3, Asv), R"(mm^2/mm$\\[9pt])");
        }
        WR(8, " 轴拉力N=", Fw(12, 0, d.Nfull), "N; (1.5-βt)(", d.KJZ == 1 ? "1.75/(λ+1)" : "0.7",
           "Ft×b×h0-0.2N)=", Fw(12, 0, (1.5 - betat) * term), "N(砼规6.4.17-1)");
    } else if (d.KJZ == 1) {
        // GB50010-2010 6.4.8-4
        Asv = (1000.0 * absV - 1.75 / (lambda + 1.0) * (1.5 - betat) * ftbh0) / (d.fyv * d.h0);
        WR(9, R"($\frac{nA_{sv1}}{s}\geq\frac{V-\frac{1.75}{\lambda+1})",
           R"((1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])");
        const Field l = substitutedFor(Fw(4, 2, lambda), Asv, 3, [&](double v) { return line(betat, v); });
        const Field bt = substitutedFor(Fw(5, 3, betat), Asv, 3, [&](double v) { return line(v, printedAt(lambda, l.d)); });
        WR(9, R"(\indent$=\frac{)", Fw(11, 1, V1000), R"(-\frac{1.75}{)", l, "+1}(1.5-", bt, ")", Fw(4, 2, d.ft),
           R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}{", Fw(4, 0, d.fyv), R"(\times)", Iw(4, d.h0i), "}=",
           Fw(7, 3, Asv), R"(mm^2/mm$\\[9pt])");
    } else {
        // GB50010-2010 6.4.8-1
        Asv = (1000.0 * absV - 0.7 * (1.5 - betat) * ftbh0) / (d.fyv * d.h0);
        WR(9, R"($\frac{nA_{sv1}}{s}\geq\frac{V-0.7(1.5-\beta_t)f_tbh_0})", R"({f_{yv}h_0}$\\[9pt])");
        const Field bt = substitutedFor(Fw(5, 3, betat), Asv, 3, [&](double v) { return line(v, 0.0); });
        WR(9, R"(\indent$=\frac{)", Fw(11, 1, V1000), "-0.7(1.5-", bt, R"()\times)",
           Fw(4, 2, d.ft), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}{", Fw(4, 0, d.fyv),
           R"(\times)", Iw(4, d.h0i), "}=", Fw(5, 3, Asv), R"(mm^2/mm$\\[9pt])");
    }
    return Asv;
}

void shearTorsion(Design& d) {
    WR(9, R"(③剪扭箍筋计算\\[9pt])");
    WR(9, R"(计算剪扭构件混凝土强度折减系数\\[9pt])");
    REAL lambda;
    const REAL betat = torsionReduction(d, lambda);
    REAL Ast1s;
    REAL Asv = shearDemand(d, betat, lambda);
    if (d.N > 0.1f) {
        WR(9, R"(轴压力的有利作用$0.07N$(规范6.4.14-1)不计入受剪\\[9pt])");
        WR(8, " 轴压力的有利作用0.07N(砼规6.4.14-1)不计入受剪");
        compressionShearSpanLines(d, lambda);
    }
    if (Asv < 0.0f) {
        Asv = 0.0f;
        WR(9, R"(取$\frac{nA_{sv1}}{s}=0mm^2/mm$\\[9pt])");
    }
    const REAL Asv1 = Asv / d.n;
    WR(9, "采用", Iw(2, d.n), R"(肢箍,\ 则$\frac{A_{sv1}}{ns}\geq)", Fw(5, 3, Asv1), R"(mm^2/mm$\\[9pt])");
    // Torsion stirrups of one outer leg: GB50010-2010 6.4.8-3, with the axial
    // term of 6.4.14-2 (compression) or 6.4.17-2 (tension).
    REAL q;
    if (d.N > 0.1f || d.tension) {
        q = axialTorsionQuotient(d, betat);
    } else {
        // GB50010-2010 6.4.8-3
        q = torsionQuotient(1.0e6 * d.T - 0.35 * betat * d.ft * d.Wt, d);
        // beta_t and W_t with the places that give A_st1/s to its third place.
        const auto line = [&](double bt, double wt) {
            return (printedAt(d.T, 2) - 0.35 * bt * printedAt(d.ft, 2) * wt) * 1.0e6 / torsionDivisor(d);
        };
        const Field bt = substitutedFor(Fw(5, 3, betat), q, 3, [&](double v) { return line(v, d.Wt / 1.0e6); });
        const Field wt = substitutedFor(Fw(7, 2, d.Wt / 1.0e6), q, 3, [&](double w) { return line(printedAt(betat, bt.d), w); });
        WR(9, R"($\frac{A_{st1}}{s}\geq\frac{T-0.35\beta_tf_tW_t})", R"({1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(7, 2, d.T), R"(\times10^6-0.35)", R"(\times)", bt, R"(\times)",
           Fw(4, 2, d.ft), R"(\times)", wt, R"(\times10^6}{1.2\sqrt{)", Fw(3, 1, d.zeta), R"(}\times)",
           Fw(4, 0, d.fyv), R"(\times)", Fw(11, 0, d.Acor), "}=", Fw(5, 3, q), R"(mm^2/mm$\\[9pt])");
    }
    Ast1s = torsionDemand(q);
    if (!(Ast1s > 0.0f)) noTorsionDemandLine();
    stirrupSpacingLines(d, Asv, Asv1, Ast1s);

    WR(9, R"(⑤所需抗扭纵筋截面积\\[9pt])");
    // GB50010-2010 6.4.4-2, zeta solved for A_stl
    d.Astl = d.zeta * Ast1s * d.fyv * d.ucor / d.fy;
    WR(9, R"($A_{stl}=\zeta\frac{A_{st1}}{s}\frac{u_{cor}f_{yv}}{f_y}=$)");
    const int ap = astlDemandPlaces(d, Ast1s, 3, 2);
    WR(9, "$", Fw(4, 1, d.zeta), R"(\times)", Fw(3 + ap, ap, Ast1s), R"(\times\frac{)", Fw(8, 0, d.ucor), R"(\times)",
       Fw(4, 0, d.fyv), "}{", Fw(4, 0, d.fy), "}=", Fw(8, 2, d.Astl), R"(mm^2$\\[9pt])");
    if (d.Astl >= d.AstlMin) {
        WR(9, R"($A_{stl}\geq\rho_{tl,min}bh=)", leastTorsionBars(d), "=", Fw(7, 1, d.AstlMin),
           R"(mm^2$\ 满足\\[9pt])");
    } else {
        WR(9, R"($A_{stl}<\rho_{tl,min}bh=)", leastTorsionBars(d), "=", Fw(7, 1, d.AstlMin), R"(mm^2$\ 取$A_{stl}=)",
           Fw(7, 1, d.AstlMin), R"(mm^2$\\[9pt])");
        belowMinimumLine(d.Astl, d);
        d.Astl = d.AstlMin;
    }
    putResult(1049, rec("抗扭纵向钢筋截面积AstL=", Fw(9, 1, d.Astl), "mm^2"), 1);
}

// The concrete's 0.35 f_t of pure torsion with an axial force: +0.07 N/A
// under compression (GB50010-2010 6.4.4), -0.2 N/A under tension (6.4.11; N
// clamped so that the term stays at least nil). Writes the formula to both
// reports; A_st1/s as the formula gives it.
REAL axialPureTorsionQuotient(const Design& d, bool tension) {
    const REAL N = tension ? d.Nt : d.Nc;
    const REAL nT = (tension ? 0.2 : 0.07) * N / (d.b * d.h);
    const double concrete = tension ? 0.35 * d.ft - nT : 0.35 * d.ft + nT;
    const REAL q = torsionQuotient(1.0e6 * d.T - concrete * d.Wt, d);
    const char* term = tension ? "-0.2" : "+0.07";
    const double printedTerm = (tension ? -0.2 : 0.07) * printedAt(N, 0) / (d.IB * d.IH);
    const auto line = [&](double wt) {
        return (printedAt(d.T, 2) - (0.35 * printedAt(d.ft, 2) + printedTerm) * wt) * 1.0e6 / torsionDivisor(d);
    };
    WR(9, R"($\frac{A_{st1}}{s}=\frac{T-(0.35f_t)", term, R"(\frac{N}{bh})",
       R"(W_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(7, 2, d.T), R"(\times10^6-(0.35\times)", Fw(4, 2, d.ft), term,
       R"(\times\frac{)", Fw(9, 0, N), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), R"(})\times)",
       substitutedFor(Fw(7, 2, d.Wt / 1.0e6), q, 3, line), R"(\times10^6}{1.2\sqrt{)", Fw(3, 1, d.zeta), R"(}\times)",
       Fw(4, 0, d.fyv), R"(\times)", Fw(11, 0, d.Acor), "}=", Fw(6, 3, q), R"(mm$\\[9pt])");
    if (tension)
        WR(8, " 轴拉力ZLJ=", Fw(9, 0, N), ";0.2×ZLJ/(Bb×Hb)=", Fw(13, 3, nT));
    else
        WR(8, " 轴压力N=", Fw(9, 0, N), ";0.07×N/(Bb×Hb)=", Fw(13, 3, nT));
    return q;
}

// Stirrups and longitudinal torsion bars when the shear is negligible.
void torsionOnly(Design& d) {
    WR(9, R"(③抗扭钢筋计算\\[9pt])");
    if (d.M >= 0.1f) {
        // GB50010-2010 6.4.4-1; an axial compression is left out (safe side),
        // a tension is not (6.4.11).
        const REAL q = d.tension ? axialPureTorsionQuotient(d, true)
                                 : torsionQuotient(1.0e6 * d.T - 0.35 * d.ft * d.Wt, d);
        const REAL Ast1s = torsionDemand(q);
        WR(8, " Ast1/s=", Fw(5, 3, Ast1s));
        if (!d.tension) plainTorsionLines(d, q);
        REAL s = INFINITY;
        if (Ast1s > 0.0f) {
            s = d.Ast1 / Ast1s;
            WR(9, R"($s=A_{st1}/\frac{A_{st1}}{s}=)", spacingQuotient(d, Ast1s, 3, s, 1, 5, 6), "=", Fw(7, 1, s),
               R"(mm$\\[9pt])");
        } else {
            noTorsionDemandLine();
        }
        capSpacing(d, s);
        WR(8, " Ast1/s=", Fw(7, 4, Ast1s), "mm^2/mm; 算出的箍筋间距s=", Fw(5, 1, s), "mm");
        WR(8, " 单肢箍面积=", Fw(5, 1, d.Ast1), "mm^2");
        d.sa = adoptedSpacing(s);
        if (!spacingRefused(d)) {
            adoptedSpacingLines(d, Ast1s, s);
            putResult(1028, rec("Ast1/s=", Fw(6, 4, Ast1s), spacingText(d, s), ";采用的箍筋间距s=", Iw(3, d.sa), "mm"),
                      2);
        }
        // GB50010-2010 6.4.4-2, zeta solved for A_stl
        d.Astl = d.zeta * Ast1s * d.fyv * d.ucor / d.fy;
        astlFormula(d, Ast1s);
        if (d.Astl < d.AstlMin) {
            belowMinimumLine(d.Astl, d);
            d.Astl = d.AstlMin;
        }
        astlResult(d);
        return;
    }

    REAL Ast1s;
    if (d.N > 0.1f || d.tension) {
        Ast1s = torsionDemand(axialPureTorsionQuotient(d, d.tension));
    } else {
        const REAL q = torsionQuotient(1.0e6 * d.T - 0.35 * d.ft * d.Wt, d);
        Ast1s = torsionDemand(q);
        plainTorsionLines(d, q);
        if (Ast1s > 0.0f) {
            const REAL quotient = d.Ast1 / Ast1s;
            const std::string division = spacingQuotient(d, Ast1s, 3, quotient, 1, 7, 5);
            WR(8, " 单肢箍Ast1=", Fw(5, 1, d.Ast1), "mm^2; 计算出箍筋间距s=", division, "=", Fw(6, 1, quotient), "mm");
            WR(9, "单肢箍面积$A_{st1}=", Fw(5, 1, d.Ast1), R"(mm^2$;\ 计算出箍筋间距$s=)", division, "=",
               Fw(6, 1, quotient), R"(mm$\\[9pt])");
        }
    }
    REAL s = INFINITY;
    if (Ast1s > 0.0f) {
        s = d.Ast1 / Ast1s;
        WR(8, " Ast1/s=", Fw(7, 4, Ast1s), "mm^2/mm; 算出的箍筋间距s=", Fw(5, 1, s), "mm");
    } else {
        noTorsionDemandLine();
    }
    capSpacing(d, s);
    WR(8, " 单肢箍面积=", Fw(5, 1, d.Ast1), "mm^2");
    d.sa = adoptedSpacing(s);
    const bool refused = spacingRefused(d);
    if (!refused) adoptedSpacingLines(d, Ast1s, s);
    // GB50010-2010 6.4.4-2, zeta solved for A_stl
    d.Astl = d.zeta * Ast1s * d.fyv * d.ucor / d.fy;
    WR(8, " Astl=ζ×Ast1×Fyv×Ucor/Fys");
    const int ap = astlDemandPlaces(d, Ast1s, 4, 1);
    WR(8, " =", Fw(3, 1, d.zeta), "×", Fw(3 + ap, ap, Ast1s), "×", Fw(4, 0, d.fyv), "×", Fw(8, 0, d.ucor), "/",
       Fw(4, 0, d.fy), "=", Fw(8, 1, d.Astl), "mm^2");
    astlFormula(d, Ast1s);
    if (!refused)
        putResult(1028, rec("Ast1/s=", Fw(6, 4, Ast1s), spacingText(d, s), ";采用的箍筋间距s=", Iw(4, d.sa), "mm"), 2);
    WR(9, R"(④验算配筋率\\[9pt])");
    const REAL ratio = d.Astl / (d.b * d.h);
    if (d.Astl < d.AstlMin) {
        belowMinimumLine(d.Astl, d);
        WR(9, R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)", Fw(7, 1, d.Astl), "}{", Iw(4, d.IB), R"(\times)",
           Iw(4, d.IH), "}=", Fw(7, 5, ratio), R"(<\rho_{tl,min}$\\[9pt])");
        d.Astl = d.AstlMin;
        WR(9, R"(取$\rho_{tl}=\rho_{tl,min}$,\ 即取$A_{stl}=)", Fw(7, 1, d.Astl), R"(mm^2$\\[9pt])");
    } else {
        WR(9, R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)", Fw(7, 1, d.Astl), "}{", Iw(4, d.IB), R"(\times)",
           Iw(4, d.IH), "}=", Fw(7, 5, ratio), R"(\geq\rho_{tl,min}$\\[9pt])");
    }
    // The ratio of the n legs adopted, which the spacing's limit keeps at
    // least rho_sv,min; none for a spacing that was refused.
    if (!refused)
        WR(9, R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)", Iw(1, d.n), R"(\times)", Fw(5, 1, d.Ast1),
           "}{", Iw(4, d.IB), R"(\times)", Iw(3, d.sa), "}=", Fw(7, 5, d.n * d.Ast1 / (d.b * d.sa)),
           R"(\geq\rho_{sv,min}$\\[9pt])");
    astlResult(d);
}

void texDetailing() {
    WR(9, R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])");
}

// Steps 2 and 3: the inputs in both reports.
void inputLines(const Design& d, const REAL& V, const REAL& M) {
    WR(8, " b=", Iw(4, d.IB), "; h=", Iw(4, d.IH), "mm; C", Iw(2, d.ICS), "; Fc=", Fw(5, 1, d.fc), "; Ft=", Fw(5, 2, d.ft),
       "; Fy=", Fw(6, 0, d.fy), "; Fyv=", Fw(6, 0, d.fyv), "MPa; ζ=", Fw(3, 1, d.zeta));
    WR(8, " T=", Fw(9, 2, d.T), "kN-m; N=", Fw(9, 2, d.N), "kN; V=", Fw(9, 2, V), "kN; M=", Fw(9, 2, M), "kN·m");
    sheetHeading(601, "zun0601.pdf", "矩形构件扭转设计");
    TEXFIG0101(8, d.IB, d.IH, 0, 0, 0, 1, 1.0f);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    if (d.IDG == 7)
        WR(9, "$b=", Iw(5, d.IB), R"(mm,\ h=)", Iw(5, d.IH), R"(mm,\ a=)", Iw(3, d.IA), R"(mm,\ c=)", Iw(3, d.IC),
           R"(mm,\ $箍筋$d=6.5mm$,\ )", Iw(3, d.n), R"(肢\\[9pt])");
    else
        WR(9, "$b=", Iw(5, d.IB), R"(mm,\ h=)", Iw(5, d.IH), R"(mm,\ a=)", Iw(3, d.IA), R"(mm,\ c=)", Iw(3, d.IC),
           R"(mm,\ $箍筋$d=)", Iw(3, d.IDG), R"(mm$,\ )", Iw(3, d.n), R"(肢\\[9pt])");
    WR(9, "混凝土C", Iw(2, d.ICS), R"(,\ 纵筋)", Iw(3, d.ISS), R"(MPa,\ 箍筋)", Iw(3, d.JSS), R"(MPa,\ $\zeta=)",
       Fw(3, 1, d.zeta), R"($\\[9pt])");
    WR(9, "$T=", Fw(9, 2, d.T), R"(kN\bullet m,\ N=)", Fw(9, 2, d.N), R"(kN,\ V=)", Fw(9, 2, V), R"(kN,\ M=)",
       Fw(9, 2, M), R"(kN\bullet m$\\[9pt])");
    if (d.KJZ == 1)
        WR(9, R"(集中力为主的独立梁,\ 集中力距支座)", Fw(7, 2, d.AL), R"(m\\[9pt])");
    else
        WR(9, R"(一般荷载梁\\[9pt])");
    if (V < 0.0f) {
        WR(8, " V<0: 剪力按其绝对值|V|=", Fw(9, 2, d.V), "kN计算");
        WR(9, R"($V<0$,\ 剪力按其绝对值$|V|=)", Fw(9, 2, d.V), R"(kN$计算\\[9pt])");
    }
    if (d.hogging) {
        WR(8, " M<0: 截面上侧受拉, 按|M|=", Fw(9, 2, d.M), "kN·m设计, 受拉边为上侧");
        WR(9, R"($M<0$,\ 截面上侧受拉,\ 按$|M|=)", Fw(9, 2, d.M), R"(kN\bullet m$设计,\ 受拉边为上侧\\[9pt])");
    }
}

// Step 4: the core of the section, the bottom face's share of the torsion
// bars and the plastic torsional modulus.
void coreLines(Design& d) {
    d.b = static_cast<double>(d.IB);
    d.h = static_cast<double>(d.IH);
    d.h0 = d.h - d.IA;
    const int32_t bcor = d.IB - 2 * d.IC, hcor = d.IH - 2 * d.IC;
    const REAL bc = static_cast<double>(bcor), hc = static_cast<double>(hcor);
    d.Acor = bc * hc;
    d.ucor = 2.0 * (bc + hc);
    const TorsionShare share = torsionBarShare(d.IB, d.IH, bc, hc);
    d.share = share.share;
    if (!share.corners) {
        WR(8, " 截面下侧抗扭纵筋占总抗扭纵筋的比例为b_cor/[2b_cor+2(h_cor-200)]=", Fw(5, 3, d.share));
        WR(9, R"(截面下侧抗扭纵筋占总抗扭纵筋的比例为$\frac{b_{cor}}{2[b_{cor}+(h_{cor}-200)]}=)", Fw(5, 3, d.share),
           R"($\\[9pt])");
    } else {
        cornerShareLines(hcor, share);
    }
    WR(9, R"(\indent\heiti【解】\songti 确定基本参数\\[9pt])");
    WR(8, " Bcor=", Fw(6, 0, bc), "mm; Hcor=", Fw(6, 0, hc), "mm; Acor=", Fw(9, 0, d.Acor), "mm^2; Ucor=",
       Fw(9, 0, d.ucor), "mm");
    // GB50010-2010 6.4.4 measures the core to the stirrups' inner face: the
    // sheet says that c, the cover of the longitudinal bars, reaches there.
    WR(9, R"(核心尺寸取至箍筋内表面(规范6.4.4),\ $c$为纵筋保护层厚度,\ 即截面边缘至纵筋外缘(箍筋内表面)的距离\\[9pt])");
    WR(9, "$b_{cor}=b-2c=", Fw(6, 0, bc), R"(mm,\ h_{cor}=h-2c=)", Fw(6, 0, hc), R"(\ mm$\\[9pt])");
    WR(9, "$A_{cor}=", Fw(9, 0, d.Acor), R"(\ mm^2;\ u_{cor}=)", Fw(9, 0, d.ucor), R"(\ mm$\\[9pt])");
    const int32_t shortSide = d.IB <= d.IH ? d.IB : d.IH, longSide = d.IB <= d.IH ? d.IH : d.IB;
    // GB50010-2010 6.4.3-1
    d.Wt = static_cast<double>(shortSide) * shortSide * (3.0 * longSide - shortSide) / 6.0;
    WR(9, R"($W_t=\frac{b^2}{6}(3h-b)=\frac{)", Iw(4, shortSide), R"(^2}{6}(3\times)", Iw(4, longSide), "-",
       Iw(4, shortSide), ")=", Fw(12, 2, d.Wt / 1.0e6), R"(\times10^6\ mm^3$\\[9pt])");
}

// Step 5: the axial force, clamped to what the formulas admit.
void axialForce(Design& d) {
    if (d.N < 0.0f) {
        d.Nt = -1000.0 * d.N;
        d.Nfull = d.Nt;
        d.tension = d.N < -0.1f;
        const REAL limit = 1.75 * d.ft * d.b * d.h;
        // The clamp belongs to the concrete's torsion term 0.35 f_t - 0.2 N/A
        // (GB50010-2010 6.4.17-2, 6.4.11; its half in 6.4.18): at 1.75 f_t A
        // the concrete takes no torque, and a larger N must not turn its
        // share into a demand. The shear term of 6.4.17-1 is kept at least
        // nil on its own (6.3.14) and takes the whole N, and so do the bars
        // of the eccentric tension (6.2.23): they carry the force itself.
        if (d.Nt > limit) {
            d.Nt = limit;
            WR(8, " 拉力N>1.75Ftbh=1.75×", Fw(4, 2, d.ft), "×", Iw(4, d.IB), "×", Iw(4, d.IH), "=", Fw(12, 0, d.Nt),
               "N, 受扭项0.35Ft-0.2N/(bh)中取N=", Fw(12, 0, d.Nt), "N(砼规6.4.17-2,6.4.18)");
            WR(8, " 受剪混凝土项(砼规6.4.17-1,不小于0)与偏心受拉纵筋(砼规6.2.23)取全部拉力N=", Fw(12, 0, d.Nfull), "N");
            WR(9, R"(拉力$N>1.75f_tbh=1.75\times)", Fw(4, 2, d.ft), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH),
               "=", Fw(12, 0, d.Nt), R"(N$,\ 受扭混凝土项$0.35f_t-0.2\frac{N}{bh}$中取$N=)", Fw(12, 0, d.Nt),
               R"(N$(该项不小于0,\ 规范6.4.17-2、6.4.18)\\[9pt])");
            WR(9, R"(受剪混凝土项(规范6.4.17-1,\ 不小于0)与偏心受拉纵筋(规范6.2.23)取全部拉力$N=)", Fw(12, 0, d.Nfull),
               R"(N$\\[9pt])");
        }
    } else {
        d.Nc = 1000.0 * d.N;
        const REAL limit = 0.3 * d.fc * d.b * d.h;
        if (d.Nc > limit) {
            d.Nc = limit;
            WR(8, " 压力N>0.3Fcbh=0.3×", Fw(4, 1, d.fc), "×", Iw(4, d.IB), "×", Iw(4, d.IH), "=", Fw(12, 0, d.Nc),
               "N, 受扭计算中取N=", Fw(12, 0, d.Nc), "N(砼规6.4.2,6.4.14)");
            WR(9, R"(压力$N>0.3f_cbh=0.3\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH),
               "=", Fw(12, 0, d.Nc), R"(N$,\ 受扭计算中取$N=)", Fw(12, 0, d.Nc), R"(N$(规范6.4.2,\ 6.4.14)\\[9pt])");
        }
    }
}

// Steps 6 to 8: the stirrup leg, T/(Vb) and the minimum ratios.
void leastRatios(Design& d) {
    d.Ast1 = FASGJ(d.IDG);
    REAL r = 2.0f;
    if (d.V >= 0.001f) {
        r = 1.0e6 * d.T / (d.b * 1000.0 * d.V);
        WR(9, R"($\frac{T}{Vb}=\frac{)", Fw(9, 2, d.T), R"(\times10^6}{)", Fw(12, 0, 1000.0 * d.V), R"(\times)",
           Iw(4, d.IB), "}=", Fw(5, 3, r), "$");
        if (r <= 2.0f) {
            WR(9, R"($\leq 2$,\ 则\\[9pt])");
        } else {
            r = 2.0f;
            WR(9, R"($>2$,\ 取$\frac{T}{Vb}=2$\\[9pt])");
        }
    }
    d.rhoTlMin = 0.6 * std::sqrt(static_cast<double>(r)) * d.ft / d.fy;
    d.AstlMin = d.b * d.h * d.rhoTlMin;
    WR(9, R"(受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{\frac{T}{Vb}})", R"(\frac{f_t}{f_y}=)", R"(0.6\times\sqrt{)",
       Fw(6, 3, r), R"(}\times\frac{)", Fw(4, 2, d.ft), "}{", Fw(4, 0, d.fy), "}=", Fw(7, 5, d.rhoTlMin),
       R"($\\[9pt])");
    // 100 rho_tl,min with the places that give A_stl,min as the brief prints it
    // (0.200 % of 250 x 500 is 250.0, not the 249.5 beside it).
    const auto givesLeast = [&](double pct) { return redoesTo(pct / 100.0 * d.IB * d.IH, printedAt(d.AstlMin, 1), 1); };
    const Field pct = substitutedValue(6, 3, 100.0 * d.rhoTlMin, givesLeast, 3 + kMostExtraPlaces);
    d.rhoTlPlaces = pct.d;
    WR(8, " 受扭纵筋最小配筋率ρtLmin=", pct, "%");
    d.rhoSvMin = 0.28 * d.ft / d.fyv;
    WR(9, R"(剪扭箍筋最小配筋率$\rho_{sv,min}=0.28\frac{f_t}{f_{yv}}=)", R"(0.28\times)", Fw(4, 2, d.ft), "/",
       Fw(4, 0, d.fyv), "=", Fw(7, 5, d.rhoSvMin), R"($\\[9pt])");
    d.smax = d.n * d.Ast1 / (d.b * d.rhoSvMin);
    // GB50010-2010 9.2.10 takes the stirrup spacing of a member in torsion
    // from table 9.2.9 as well.
    d.sTable = beamStirrupMaxSpacing(d.IH, 1000.0 * d.V > 0.7 * d.ft * d.b * d.h0);
}

// Step 14: the torsion steel by detailing only (GB50010-2010 6.4.2), with
// the bending bars where a moment or an axial compression asks for them.
void detailingResult(Design& d, int32_t nl) {
    texDetailing();
    texDetailing();
    WR(8, " 满足砼规6.4.2条, ");
    WR(8, " 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋");
    putResult(1028, "满足砼规6.4.2条, ", 0);
    putResult(1049, "可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", 0);
    d.Astl = d.AstlMin;
    WR(9, R"(受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=)", leastTorsionBars(d), "=", Fw(6, 1, d.Astl),
       R"(mm^2$\\[9pt])");
    WR(9, R"(受扭箍筋间距最大配$s\leq )", leastRatioSpacing(d), R"(mm$\\[9pt])");
    REAL sDetail = d.smax;
    capByTable(d, sDetail);
    WR(8, " 受扭纵筋截面积AstL=", Fw(6, 1, d.Astl), "mm^2,箍筋间距s=", Iw(4, INT(sDetail)), " mm");
    putResult(1050, rec("AstL=", Fw(6, 1, d.Astl), "mm^2,箍筋间距s=", Iw(4, INT(sDetail)), " mm"), 0);
    if (d.M < 0.01f) {
        const int32_t dia = IFINDSD(d.Astl / nl);
        if (dia <= 50) {
            const REAL provided = nl * 0.25f * 3.1416f * dia * dia;
            WR(8, " 配", Iw(3, nl), "根纵筋，直径=", Iw(2, dia), " mm,总纵筋面积=", Fw(8, 1, provided), " mm^2");
            WR(9, "配", Iw(3, nl), "根纵筋，直径=", Iw(2, dia), "mm,总纵筋面积=", Fw(8, 1, provided),
               R"($mm^2$\\[9pt])");
        } else {
            WR(8, " 配", Iw(3, nl), "根纵筋，直径大于50 mm,总纵筋面积=", Fw(8, 1, d.Astl), " mm^2");
            WR(9, "配", Iw(3, nl), "根纵筋，直径大于50 mm,总纵筋面积=", Fw(8, 1, d.Astl), R"($mm^2$\\[9pt])");
        }
    }
    // 6.4.2 leaves out the shear and torsion calculation only: the
    // bars of the bending plane are designed all the same, with the
    // detailing torsion bars of their face added (9.2.5).
    if (d.M > 0.1f || d.compression) {
        bothReports("砼规6.4.2条仅免除剪扭承载力计算, 纵向受力钢筋仍需计算:");
        putResult(1049, rec("按构造AstL=", Fw(6, 1, d.Astl), "mm^2,箍筋间距s=", Iw(4, INT(sDetail)), "mm"), 2);
        if (!bendingOrRatios(d, true)) putResult(1050, "ξ＞ξb, 改配双筋梁或加大截面", 0);
    }
    closeReports();
}

}  // namespace

REAL shearTorsionSpacing(int32_t n, REAL Ast1, REAL Asv1s, REAL Ast1s) {
    const REAL demand = n * Asv1s + std::max(n, 2) * Ast1s;   // n times one outer leg's
    return n * Ast1 / demand;
}

void ZUNTORS(const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS,
             const int32_t& IA, const int32_t& IC, const int32_t& IDG, const int32_t& JZS, const int32_t& KJZ,
             const REAL& AL, const REAL& ZETA, const REAL& T, const REAL& N, const REAL& V, const REAL& M,
             int32_t&) {
    Design d{};
    d.IB = IB; d.IH = IH; d.ICS = ICS; d.ISS = ISS; d.JSS = JSS; d.IA = IA; d.IC = IC; d.IDG = IDG; d.n = JZS;
    d.KJZ = KJZ; d.AL = AL; d.zeta = ZETA; d.T = T; d.N = N;
    d.compression = N > 0.1f;
    // The shear's magnitude decides throughout; a negative moment is designed
    // by its magnitude on the face it puts in tension (the top).
    d.V = std::fabs(static_cast<double>(V));
    d.M = std::fabs(static_cast<double>(M));
    d.hogging = M < 0.0f && d.M > 0.1f;
    d.h0i = IH - IA;

    // 1. Materials and the bar count of the detailing choice.
    const REAL FCU = static_cast<double>(ICS);
    d.fc = GETFC(FCU);
    d.ft = GETFT(FCU);
    d.alpha1 = stressBlockAlpha1(FCU);
    d.betac = concreteBetaC(FCU);
    d.fyv = GETFYV(JSS);
    d.fy = GETFY(ISS);
    int32_t nl = 2 * ((std::max(IB, IH) - 60) / 200 + 1);
    if (nl < 4) nl = 4;

    inputLines(d, V, M);
    coreLines(d);
    axialForce(d);
    leastRatios(d);
    // 9 to 12: the torque, the section's limits, and whether detailing does.
    if (!torsion::torqueToBeDesigned(d) || !torsion::sectionAccepted(d)) {
        earlyEnd();
        return;
    }
    if (torsion::detailingSuffices(d)) {
        detailingResult(d, nl);
        return;
    }

    // 13. The design route, on the shear force.
    if (d.V >= 0.1f) shearTorsion(d);
    else torsionOnly(d);
    if (!bendingOrRatios(d)) {
        earlyEnd();
        return;
    }
    closeReports();
}

}  // namespace woj
