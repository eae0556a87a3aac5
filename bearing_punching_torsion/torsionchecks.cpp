// WOJ-401's checks before the design: whether the torque is designed for
// (step 1), the section's limits and whether detailing suffices (step 2).
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "bearing_punching_torsion/torsiondesign.h"
#include "report/finish.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::torsion {
namespace {

// lambda as a line substitutes it in 0.875/(lambda + 1): two places, or
// more where the line's limit needs them (a/h0 = 1000/460 printed 2.17 put
// the limit at 40.31 kN for 40.26). LIMIT(lambda) is the line's limit in kN
// from lambda as printed; it prints SHOWN with PLACES.
Field lambdaSubstituted(const ShearNeglect& n, const std::function<double(double)>& LIMIT, double shown,
                        int places) {
    const auto redoes = [&](double lambda) { return redoesTo(LIMIT(lambda), printedAt(shown, places), places); };
    return substitutedValue(4, 2, n.lambda, redoes, 2 + kMostExtraPlaces);
}

// The limit's formula, `less` (what an axial tension takes off) and its
// numbers: the sheet's (TeX) or the brief's. TENSION the force taken off
// (N), the limit printed as SHOWN with PLACES.
std::string neglectSheetTerm(const Design& d, const ShearNeglect& n, double shown, int places, const char* less = "",
                             double tension = 0.0) {
    const std::string product = rec(Fw(4, 2, d.ft), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i));
    if (!n.concentrated) return rec(R"(0.35f_tbh_0)", less, R"(=0.35\times)", product);
    const auto limit = [&](double lambda) {
        return (0.875 / (lambda + 1.0) * printedAt(d.ft, 2) * d.IB * d.h0i - 0.1 * printedAt(tension, 0)) / 1000.0;
    };
    return rec(R"(\frac{0.875}{\lambda+1}f_tbh_0)", less, R"(=\frac{0.875}{)",
               lambdaSubstituted(n, limit, shown, places), R"(+1}\times)", product);
}
std::string neglectBriefTerm(const Design& d, const ShearNeglect& n, double shown, int places, const char* less = "",
                             double tension = 0.0) {
    const std::string product = rec(Fw(4, 2, d.ft), "×", Iw(4, d.IB), "×", Iw(4, d.h0i));
    if (!n.concentrated) return rec("0.35Ft×b×h0", less, "=0.35×", product);
    const auto limit = [&](double lambda) {
        return (0.875 / (lambda + 1.0) * printedAt(d.ft, 2) * d.IB * d.h0i - 0.1 * printedAt(tension, 0)) / 1000.0;
    };
    return rec("0.875Ft×b×h0/(λ+1)", less, "=0.875×", product, "/(", lambdaSubstituted(n, limit, shown, places), "+1)");
}

// The shear span of the concentrated load, on the sheet before the limit.
void neglectSpanLine(const Design& d, const ShearNeglect& n) {
    if (!n.concentrated) return;
    const char* held = n.given < 1.5f ? R"(<1.5$,\ 取$\lambda=1.5$(规范6.3.4)\\[9pt])"
                       : n.given > 3.0f ? R"(>3$,\ 取$\lambda=3$(规范6.3.4)\\[9pt])"
                                        : R"($\\[9pt])";
    WR(9, R"(集中荷载的剪跨比$\lambda=\frac{a}{h_0}=\frac{)", Fw(9, 0, 1000.0 * d.AL), "}{", Iw(4, d.h0i), "}=",
       Fw(6, 2, n.given), held);
}

// A value and the limit it is weighed against, both printed with the places
// that show how they compare (T 0.30 against 0.25003 read "T＞0.175FtWt=0.3"
// in field 1025: its digits said the opposite of its relation).
struct Weighed {
    double value, limit;
    int places;
    Weighed(double v, double l, int least) : value(v), limit(l), places(comparisonDecimals(v, l, least)) {}
    // Each in a field of W (as Fw(w, least, v) prints it, with the places).
    Field valueIn(int w, int least) const { return withPlaces(w, least, places, value); }
    Field limitIn(int w, int least) const { return withPlaces(w, least, places, limit); }
    // Each without blanks, for a result field.
    std::string valueBare() const { return bareAt(value, places); }
    std::string limitBare() const { return bareAt(limit, places); }
};

// The field-1025 text where no torsion design follows, and the other fields.
void neglectedResult(const std::string& text) {
    putResult(1025, text, 1);
    putResult(1026, "请使用ZUN相应菜单项计算", 0);
    WR(9, R"(请使用ZUN相应菜单项计算\\[9pt])");
    putResult(1028, " ", 0);
}

// Step 1 under an axial tension: GB50010-2010 6.4.18 leaves the torque out
// only up to (0.175 f_t - 0.1 N/A) W_t, half the concrete's term of 6.4.17-2
// (N clamped as there); the shear is left out up to the like half of
// 6.4.17-1's term at beta_t = 1, 0.35 f_t b h0 - 0.1 N, or 0.875 f_t b
// h0/(lambda + 1) - 0.1 N under concentrated loads (6.4.12 at N = 0).
// Writes the limits and the verdict; false when no torsion design follows.
bool tensionNeglectChecks(const Design& d) {
    // N_t at its clamp 1.75 f_t b h leaves nothing (not a rounding below nil).
    REAL factor = 0.175 * d.ft - 0.1 * d.Nt / (d.b * d.h);
    if (factor < 0.0f) factor = 0.0f;
    const double Tneg = factor * d.Wt / 1.0e6;
    // The shear's limit by the load kind (6.4.12), less 0.1 N.
    const ShearNeglect sn = shearNeglect(d);
    const double Vraw = (sn.limitN - 0.1 * d.Nfull) / 1000.0;
    const double Vneg = Vraw > 0.0 ? Vraw : 0.0;
    const char* below = Vraw > 0.0 ? "" : ",\\ 取0";
    const Weighed T(d.T, Tneg, 2), V(d.V, Vneg, 2);
    const int tp = T.places, vp = Vraw > 0.0 ? V.places : 2;
    const auto tneg = [&](double wt) {
        const double f = 0.175 * printedAt(d.ft, 2) - 0.1 * printedAt(d.Nt, 0) / (d.IB * d.IH);
        return redoesTo((f > 0.0 ? f : 0.0) * wt, printedAt(Tneg, tp), tp);
    };
    WR(9, R"(轴拉力下扭矩可忽略的限值$(0.175f_t-0.1\frac{N}{bh})W_t=(0.175\times)", Fw(4, 2, d.ft),
       R"(-0.1\times\frac{)", Fw(12, 0, d.Nt), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), R"(})\times)",
       wtSubstituted(d, 7, tneg), R"(\times10^6=)", T.limitIn(8, 2), R"(kN\cdot m$(规范6.4.18)\\[9pt])");
    neglectSpanLine(d, sn);
    WR(9, R"(剪力可忽略的限值$)", neglectSheetTerm(d, sn, Vraw, vp, "-0.1N", d.Nfull), R"(-0.1\times)",
       Fw(12, 0, d.Nfull), "=", withPlaces(8, 2, vp, Vraw), R"(kN$)", below, R"((规范6.4.12)\\[9pt])");
    // Kept within the 120 bytes a line of the report field shows.
    WR(8, " 扭矩可忽略限值(0.175Ft-0.1N/(bh))×Wt=(0.175×", Fw(4, 2, d.ft), "-0.1×", Fw(10, 0, d.Nt), "/(",
       Iw(4, d.IB), "×", Iw(4, d.IH), "))×", wtSubstituted(d, 7, tneg), "×10^6=", T.limitIn(8, 2), "kN·m(6.4.18)");
    WR(8, " 剪力可忽略的限值", neglectBriefTerm(d, sn, Vraw, vp, "-0.1N", d.Nfull), "-0.1×", Fw(12, 0, d.Nfull), "=",
       withPlaces(8, 2, vp, Vraw), "kN", Vraw > 0.0 ? "" : ", 取0");
    if (1.0e6 * d.T <= factor * d.Wt) {
        constexpr const char* what = "仅需计算偏心受拉正截面承载力和斜截面受剪承载力";
        WR(9, "$T=", T.valueIn(8, 2), R"(kN\cdot m\le(0.175f_t-0.1\frac{N}{bh})W_t=)", T.limitIn(8, 2),
           R"(kN\cdot m$,\ )", what, R"(\\[9pt])");
        WR(8, " T=", T.valueIn(8, 2), "≤(0.175Ft-0.1N/(b×h))Wt=", T.limitIn(8, 2), "kN·m, ", what);
        neglectedResult(rec("T=", T.valueBare(), "≤(0.175Ft-0.1N/bh)Wt=", T.limitBare(), "kN·m, ", what));
        return false;
    }
    const char* brief = sn.concentrated ? "0.875Ft×b×ho/(λ+1)-0.1N=" : "0.35Ft×b×ho-0.1N=";
    if (d.V > Vneg) {
        WR(8, " T=", T.valueIn(7, 2), "＞(0.175Ft-0.1N/(b×h))Wt=", T.limitIn(7, 2), "kN-m, V=", V.valueIn(8, 2), "＞",
           brief, V.limitIn(8, 2), "kN, 计算受剪,扭承载力");
        putResult(1025, rec("T=", T.valueBare(), "＞(0.175Ft-0.1N/bh)Wt=", T.limitBare(), "kN·m,V＞",
                            sn.concentrated ? "0.875Ftbho/(λ+1)-0.1N" : "0.35Ftbho-0.1N", ", 算剪,扭承载力"), 1);
    } else {
        WR(8, " T=", T.valueIn(7, 2), "＞(0.175Ft-0.1N/(b×h))Wt=", T.limitIn(7, 2), "kN-m, V=", V.valueIn(8, 2), "≤",
           brief, V.limitIn(8, 2), "kN, 需计算受扭承载力,可忽略剪力影响");
        putResult(1025, rec("T=", T.valueBare(), "＞(0.175Ft-0.1N/bh)Wt=", T.limitBare(),
                            "kN·m,需算受扭承载力,可忽略剪力影响"), 1);
    }
    return true;
}

// "a+b=t" (or "a-b=t") of a sum the sheet prints, each in a field of W: the
// terms with TERMPLACES and the total with TOTALPLACES, or as many more as
// make the printed terms give the printed total.
std::string twoTermSum(double a, const char* op, double b, double total, int w, int termPlaces, int totalPlaces) {
    const double sign = op[0] == '-' ? -1.0 : 1.0;
    const PrintedSum k = printedSum({a, {sign, b}}, total, termPlaces, totalPlaces, termPlaces + kMostExtraPlaces);
    return rec(k.term(w, a), op, k.term(w, b), "=", k.printedTotal(w));
}

// c_w beta_c f_c substituted: c_w and beta_c with the places the printed
// limit needs, the limit with the fewest from two at which they give it (0.25
// x 1.000 x 11.9 is 2.975, which 2.97 is not; c_w 0.2175 of h_w/b 5.3 printed
// 0.22 gave 2.62 for 2.59).
struct LimitPlaces {
    int cw, betac, limit;
};
LimitPlaces sectionLimitPlaces(REAL cw, REAL betac, REAL fc, REAL tauLim) {
    const int most = kMostExtraPlaces;
    LimitPlaces p{2, 3, 2};
    for (p.limit = 2; p.limit < 2 + most; ++p.limit) {
        const double shown = printedAt(tauLim, p.limit);
        const auto gives = [&](double c, double bc) { return redoesTo(c * bc * printedAt(fc, 1), shown, p.limit); };
        p.cw = fewestPlaces(2, 2 + most, [&](int k) { return gives(printedAt(cw, k), betac); });
        p.betac = fewestPlaces(3, 3 + most, [&](int k) { return gives(printedAt(cw, p.cw), printedAt(betac, k)); });
        if (p.cw < 2 + most && p.betac < 3 + most) return p;
    }
    return {2 + most - 1, 3 + most - 1, 2 + most - 1};
}

}  // namespace

ShearNeglect shearNeglect(const Design& d) {
    ShearNeglect n{};
    n.concentrated = d.KJZ == 1;
    n.factor = 0.35;
    if (n.concentrated) {
        n.given = 1000.0 * d.AL / d.h0;
        n.lambda = concentratedLoadShearSpan(n.given);
        n.factor = 0.875 / (static_cast<double>(n.lambda) + 1.0);
    }
    n.limitN = n.factor * static_cast<double>(d.ft) * d.b * d.h0;
    return n;
}

bool torqueToBeDesigned(const Design& d) {
    WR(9, R"(①验算截面尺寸\\[9pt])");
    const REAL ftWt = d.ft * d.Wt;
    const double Tneg = 0.175 * ftWt / 1.0e6;
    const ShearNeglect sn = shearNeglect(d);
    const double Vneg = sn.limitN / 1000.0;
    const Weighed T(d.T, Tneg, 2), V(d.V, Vneg, 2);
    // The shear against its limit on the sheet too (the tension's own lines
    // state theirs).
    if (d.tension) return tensionNeglectChecks(d);
    neglectSpanLine(d, sn);
    const bool negligible = !(d.V > Vneg);
    WR(9, "$V=", V.valueIn(8, 2), negligible ? R"(kN\leq )" : "kN>", neglectSheetTerm(d, sn, Vneg, V.places), "=",
       V.limitIn(8, 2),
       negligible ? R"(kN$,\ 可忽略剪力(规范6.4.12)\\[9pt])" : R"(kN$,\ 不可忽略剪力(规范6.4.12)\\[9pt])");
    const char* vBrief = sn.concentrated ? "0.875Ft×b×ho/(λ+1)=" : "0.35Ft×b×ho=";
    const char* vField = sn.concentrated ? "0.875Ftbho/(λ+1)" : "0.35Ftbho";
    if (1.0e6 * d.T <= 0.175 * ftWt) {
        const auto sheetLine = [&](const char* what) {
            WR(9, "$T=", T.valueIn(8, 2), R"(kN\cdot m\le 0.175F_tW_t=0.175\times)", Fw(5, 2, d.ft), R"(\times)",
               Fw(10, 0, d.Wt), "=", T.limitIn(8, 2), R"(kN\cdot m$,\ )", what, R"(\\[9pt])");
        };
        if (d.V > Vneg) {
            // Under an axial compression the member is an eccentric
            // compression member (6.4.15): its bars are not a beam's.
            const char* what = d.compression ? "仅需计算偏心受压正截面承载力和受剪承载力(砼规6.4.15)"
                               : d.M < 1.0f  ? "仅需计算受剪承载力"
                                             : "仅需计算受弯承载力和受剪承载力";
            sheetLine(what);
            WR(8, " T=", T.valueIn(8, 2), "≤0.175FtWt=0.175×", Fw(5, 2, d.ft), "×", Fw(10, 0, d.Wt), "=",
               T.limitIn(8, 2), "kN·m, ", what);
            neglectedResult(rec("T=", T.valueBare(), "≤0.175FtWt=", T.limitBare(), "kN·m, ", what));
        } else {
            const char* what = d.compression ? "仅需计算偏心受压正截面承载力(砼规6.4.15)" : "仅需计算受弯承载力";
            sheetLine(what);
            WR(8, " T=", T.valueIn(8, 2), "≤0.175Ft×Wt=", T.limitIn(8, 2), "kN·m, V=", V.valueIn(8, 2), "≤", vBrief,
               V.limitIn(8, 2), "kN, ", what);
            neglectedResult(rec("T=", T.valueBare(), "≤0.175FtWt=", T.limitBare(), "kN·m, V=", V.valueBare(), "≤",
                                vField, "=", V.limitBare(), "kN, ",
                                d.compression ? "仅需算偏压正截面承载力" : "仅需算受弯承载力"));
        }
        return false;
    }
    if (d.V > Vneg) {
        WR(8, " T=", T.valueIn(7, 2), "＞0.175Ft×Wt=", T.limitIn(7, 2), "kN-m, V=", V.valueIn(8, 2), "＞", vBrief,
           V.limitIn(8, 2), "kN, 计算受剪,扭承载力");
        putResult(1025, rec("T=", T.valueBare(), "＞0.175FtWt=", T.limitBare(), "kN·m,V＞", vField, ", 算剪,扭承载力"), 1);
    } else {
        WR(8, " T=", T.valueIn(7, 2), "＞0.175FtWt=", T.limitIn(7, 2), "kN-m, V=", V.valueIn(8, 2), "≤", vBrief,
           V.limitIn(8, 2), "kN, 需计算受扭承载力,可忽略剪力影响");
        const Weighed T1(d.T, Tneg, 1);
        putResult(1025, rec("T=", T1.valueBare(), "＞0.175FtWt=", T1.limitBare(), "kN·m,需算受扭承载力,可忽略剪力影响"), 1);
    }
    return true;
}

bool sectionAccepted(const Design& d) {
    // 10. Depth-to-width ratio and the section-limit coefficient.
    const REAL hwb = static_cast<double>(d.h0i) / d.IB;
    WR(9, R"($\frac{h_w}{b}=\frac{h_0}{b}=\frac{)", Iw(5, d.h0i), "}{", Iw(5, d.IB), "}=", Fw(5, 2, hwb),
       R"($\\[9pt])");
    WR(8, " Wt=", Fw(16, 0, d.Wt), "mm^3; hw/b=", Fw(6, 2, hwb));
    REAL cw = 0.25f;
    if (hwb > 6.0f) {
        bothReports("截面尺寸不符合hw/b不大于6的条件！");
        putResult(1026, "截面尺寸不符合hw/b不大于6的条件！", 0);
        putResult(1028, " ", 0);
        return false;
    }
    if (hwb == 6.0f) cw = 0.2f;
    else if (hwb > 4.0f) cw = 0.35 - 0.025 * hwb;
    const REAL tauLim = cw * d.betac * d.fc;

    // 11. Section limit, each term and the sum with the places that redo.
    const double absV1000 = 1000.0 * d.V;
    const REAL termV = absV1000 / (d.b * d.h0);
    const REAL termT = 1.0e6 * d.T / (0.8 * d.Wt);
    const REAL tau = termV + termT;
    const PrintedSum k = printedSum({termV, termT}, tau, 3, 2, 3 + kMostExtraPlaces);
    const double T = printedAt(d.T, 2);
    const auto termRedoes = [&](double wt) { return redoesTo(T / (0.8 * wt), printedAt(termT, k.termPlaces), k.termPlaces); };
    WR(9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)", Fw(12, 2, absV1000), "}{", Iw(5, d.IB), R"(\times)",
       Iw(5, d.h0i), R"(}+\frac{)", Fw(9, 2, d.T), R"(\times10^6)", R"(}{0.8\times)", wtSubstituted(d, 7, termRedoes),
       R"(\times10^6}=)", k.term(6, termV), "+", k.term(6, termT), "=", k.printedTotal(6), R"(N/mm^2$\\[9pt])");
    const auto tauRedoes = [&](double wt) {
        return redoesTo(printedAt(absV1000, 2) / (d.b * d.h0i) + T / (0.8 * wt), printedAt(tau, 2), 2);
    };
    WR(8, " V/(b×h0)+T/(0.8×Wt)=", Fw(12, 2, absV1000), "/(", Iw(5, d.IB), "×", Iw(5, d.h0i), ")+", Fw(9, 2, d.T),
       "×10^6", "/(0.8×", wtSubstituted(d, 7, tauRedoes), "×10^6)=", Fw(6, 2, tau), "N/mm^2");
    const LimitPlaces lp = sectionLimitPlaces(cw, d.betac, d.fc, tauLim);
    const Field cwName = withPlaces(4, 2, lp.cw, cw), cwText = withPlaces(5, 2, lp.cw, cw);
    const std::string factors = rec(cwText, "×", withPlaces(5, 3, lp.betac, d.betac), "×", Fw(4, 1, d.fc), "=",
                                    withPlaces(6, 2, lp.limit, tauLim));
    const std::string texFactors = rec(cwText, R"(\times)", withPlaces(5, 3, lp.betac, d.betac), R"(\times)",
                                       Fw(4, 1, d.fc), "=", withPlaces(6, 2, lp.limit, tauLim));
    if (tau <= tauLim) {
        WR(9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\leq)", withPlaces(5, 2, lp.cw, cw), R"(\beta_cf_c=)", texFactors,
           R"(N/mm^2$\\[9pt])");
        WR(8, " V/(b×h0)+T/(0.8×Wt)≤", cwName, "βc×Fc=", factors, "N/mm^2");
        bothReports("满足受扭截面尺寸限制条件！");
        putResult(1026, "满足受扭截面尺寸限制条件！", 0);
        return true;
    }
    WR(9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\ > )", withPlaces(5, 2, lp.cw, cw), R"(\beta_cf_c=)", texFactors,
       R"(N/mm^2$\\[9pt])");
    WR(9, R"(不满足受扭截面尺寸限制条件！\\[9pt])");
    WR(8, " V/(b×h0)+T/(0.8×Wt)>", cwName, "βc×Fc=", factors, "N/mm^2");
    putResult(1026, rec("V/(b×h0)+T/(0.8×Wt)>", Fw(4, 2, cw), "βc×Fc"), 0);
    WR(8, " 错误！不满足截面尺寸限制条件！");
    putResult(1028, "错误！不满足截面尺寸限制条件！", 0);
    return false;
}

bool detailingSuffices(const Design& d) {
    WR(9, R"(②验算配筋条件\\[9pt])");
    const double absV1000 = 1000.0 * d.V;
    const REAL tau2 = absV1000 / (d.b * d.h0) + 1.0e6 * d.T / d.Wt;
    const auto tauRedoes = [&](double wt) {
        return redoesTo(printedAt(absV1000, 2) / (d.b * d.h0i) + printedAt(d.T, 2) / wt, printedAt(tau2, 2), 2);
    };
    WR(9, R"($\frac{V}{bh_0}+\frac{T}{W_t}=\frac{)", Fw(12, 2, absV1000), "}{", Iw(5, d.IB), R"(\times)", Iw(5, d.h0i),
       R"(}+\frac{)", Fw(12, 2, d.T), R"(\times10^6)", "}{", wtSubstituted(d, 7, tauRedoes), R"(\times10^6}=)",
       Fw(6, 2, tau2), R"(N/mm^2$\\[9pt])");
    if (d.N >= 0.0f) {
        const REAL nN = 0.07 * d.Nc / (d.b * d.h0);
        const REAL allowed = 0.7 * d.ft + nN;
        if (tau2 <= allowed) {
            WR(9, R"(③抗扭钢筋的计算\\[9pt])");
            WR(9, R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq(0.7f_t+0.07\frac{N}{bh_0})=)", R"(0.7\times)", Fw(4, 2, d.ft),
               R"(+\frac{0.07\times)", Fw(7, 2, d.Nc), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}=",
               twoTermSum(0.7 * d.ft, "+", nN, allowed, 5, 2, 2), R"(N/mm^2$\\[9pt])");
            return true;
        }
        WR(9, R"($\frac{V}{bh_0}+\frac{T}{W_t}>(0.7f_t+0.07\frac{N}{bh_0})=)", R"(0.7\times)", Fw(4, 2, d.ft),
           R"(+\frac{0.07\times)", Fw(9, 0, d.Nc), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), R"(}$\\[9pt])");
        WR(9, "$=", twoTermSum(0.7 * d.ft, "+", nN, allowed, 5, 2, 2), R"(N/mm^2$\\[9pt])");
        WR(9, R"(不满足砼规6.4.2条, 按砼规6.4.3、6.4.4、等计算配筋\\[9pt])");
        return false;
    }
    const REAL nN = 0.2 * d.Nt / (d.b * d.h0);
    const REAL allowed = 0.7 * d.ft - nN;
    if (tau2 <= allowed) {
        WR(9, R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq(0.7f_t-0.2\frac{N}{bh_0})=)", R"(0.7\times)", Fw(4, 2, d.ft),
           R"(-\frac{0.2\times)", Fw(7, 2, d.Nt), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}=",
           twoTermSum(0.7 * d.ft, "-", nN, allowed, 5, 2, 2), R"(N/mm^2$\\[9pt])");
        WR(9, R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])");
    } else {
        WR(9, R"($\frac{V}{bh_0}+\frac{T}{W_t}>(0.7f_t-0.2\frac{N}{bh_0})=)", R"(0.7\times)", Fw(4, 2, d.ft),
           R"(-\frac{0.2\times)", Fw(12, 0, d.Nt), "}{", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "}=",
           Fw(5, 2, allowed), R"(N/mm^2$\\[9pt])");
        WR(9, R"(不满足砼规6.4.2条, 按砼规6.4.3、6.4.4、等计算配筋\\[9pt])");
    }
    return false;
}

}  // namespace woj::torsion
