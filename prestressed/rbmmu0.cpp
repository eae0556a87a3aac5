#include "prestressed/rbmmu0.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressedflexure.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The operands of the flanged section's moment as its lines print them:
// alpha_1, f_c, x, h_0, h'_f (h'f in a field `hfWidth` wide), and A'_s
// where the moment takes it, each with the places the moment needs to redo.
struct FlangedOperands {
    Field a1, fc, x, h0, hf, asb;
};
// The two concrete terms of the flanged section, substituted: the web line,
// then the flange line, left open for what follows.
void writeFlangedTerms(const FlangedOperands& o, int32_t b, int32_t bf, const std::string& tail) {
    WR(9, R"(\indent$=)", o.a1, R"(\times)", o.fc, R"(\times)", Iw(4, b), R"(\times)", o.x, R"(\times()", o.h0,
       R"(-0.5\times)", o.x, R"()$\\[9pt])");
    WR(9, R"(\indent$+)", o.a1, R"(\times)", o.fc, R"(\times()", Iw(5, bf), "-", Iw(4, b), R"()\times)", o.hf,
       R"(\times()", o.h0, R"(-0.5\times)", o.hf, ")", tail);
}

// GB50010-2010 6.2.7: the tendons' xi_b (6.2.7-2), and where ordinary
// bars share the tension side the smaller of it and theirs (6.2.7-1).
struct BalancedDepth {
    REAL beta1, ecu, xibp, xibs, xib;
    REAL Es;         // of the ordinary bars
    bool withBars;   // As > 0
};

BalancedDepth balancedDepth(REAL fcu, REAL fpy, REAL sp0, REAL Ep, REAL As, REAL fy) {
    BalancedDepth d;
    d.beta1 = stressBlockBeta1(fcu);
    d.ecu = ultimateStrain(fcu);
    d.xibp = balancedDepthOfTendons(d.beta1, d.ecu, fpy, sp0, Ep);
    // GB50010-2010 4.2.5: 2.1e5 for HPB300 (fy 270), 2.0e5 for the others.
    d.Es = fy <= 270.0f ? 210000.0f : 200000.0f;
    d.xibs = balancedDepthOfBars(d.beta1, d.ecu, fy, d.Es);
    d.withBars = As > 0.0f;
    d.xib = d.withBars && d.xibs < d.xibp ? d.xibs : d.xibp;
    return d;
}

void writeBalancedDepth(const BalancedDepth& d, REAL fpy, REAL sp0, REAL Ep, REAL fy) {
    // beta_1, eps_cu (0.00325 at C55) and sigma_p0 with the places xi_bp redoes from
    const std::vector<Field> p =
        substitutedOperands({{4, 2, d.beta1}, {6, 4, d.ecu}, {6, 1, sp0}}, d.xibp, 3, [&](const std::vector<double>& n) {
            return n[0] / (1.0 + 0.002 / n[1] + (double(fpy) - n[2]) / (double(Ep) * n[1]));
        });
    WR(9, R"($\xi_{bp}=\frac{\beta_1}{1+\frac{0.002}{\varepsilon_{cu}}+\frac{f_{py}-\sigma_{p0}}{E_p\varepsilon_{cu}}}=\frac{)",
       p[0], R"(}{1+\frac{0.002}{)", p[1], R"(}+\frac{)", Fw(5, 0, fpy), "-", p[2], "}{", Fw(7, 0, Ep), R"(\times)",
       p[1], "}}=", Fw(5, 3, d.xibp), R"($\\[9pt])");
    WR(8, " ξbp=β1/(1+0.002/εcu+(fpy-σp0)/(Ep×εcu))=", p[0], "/(1+0.002/", p[1], "+(", Fw(5, 0, fpy), "-", p[2],
       ")/(", Fw(7, 0, Ep), "×", p[1], "))=", Fw(5, 3, d.xibp));
    if (!d.withBars) {
        WR(9, R"(取$\xi_b=\xi_{bp}=)", Fw(5, 3, d.xib), R"($\\[9pt])");
        WR(8, " ξb=ξbp=", Fw(5, 3, d.xib));
        return;
    }
    const std::vector<Field> s =
        substitutedOperands({{4, 2, d.beta1}, {6, 4, d.ecu}}, d.xibs, 3, [&](const std::vector<double>& n) {
            return n[0] / (1.0 + double(fy) / (double(d.Es) * n[1]));
        });
    WR(9, R"($\xi_{bs}=\frac{\beta_1}{1+\frac{f_y}{E_s\varepsilon_{cu}}}=\frac{)", s[0], R"(}{1+\frac{)",
       Fw(4, 0, fy), "}{", Fw(7, 0, d.Es), R"(\times)", s[1], "}}=", Fw(5, 3, d.xibs), R"($,\ 取较小值$\xi_b=)",
       Fw(5, 3, d.xib), R"($\\[9pt])");
    WR(8, " ξbs=β1/(1+fy/(Es×εcu))=", s[0], "/(1+", Fw(4, 0, fy), "/(", Fw(7, 0, d.Es), "×", s[1],
       "))=", Fw(5, 3, d.xibs), "; 取较小值ξb=", Fw(5, 3, d.xib));
}

// xi_b h0 substituted, xi_b and h0 with the places the product redoes from
// (0.392 x 706.3 gives 276.87, not the 276.7 of 0.39176 x 706.28).
std::string balancedProduct(REAL xib, REAL h0, REAL xbh0, const char* times) {
    const std::vector<Field> f = substitutedOperands({{5, 3, xib}, {6, 1, h0}}, xbh0, 1,
                                                     [](const std::vector<double>& n) { return n[0] * n[1]; });
    return rec(f[0], times, f[1], "=", Fw(6, 1, xbh0));
}

void writeWithinLimit(REAL xib, REAL h0, REAL xbh0) {
    WR(9, R"($x\leq\xi_bh_0=)", balancedProduct(xib, h0, xbh0, R"(\times)"), R"(mm$\\[9pt])");
    WR(8, " x≤ξb×h0=", balancedProduct(xib, h0, xbh0, "×"), "mm");
}

// The steel of the existing section, as the capacity formulas take it.
struct Steel {
    REAL fpy, Ap, ap;         // tendons
    REAL fy, As, as;          // bars on the tension side
    REAL fyb, Asp;            // A'_s
    int32_t asp;              // a'_s
    int32_t h;
};

// GB50010-2010 6.2.14, x < 2a'_s: moments about A'_s, written to both
// reports under the symbol `sheet` / `brief` (Mu0 or Mu).
REAL aboutCompressionBars(const Steel& s, const char* sheet, const char* brief) {
    const REAL mu = momentAboutCompressionBars(s.fpy, s.Ap, s.ap, s.fy, s.As, s.as, s.h, s.asp);
    const std::vector<Field> f = substitutedOperands(
        {{5, 0, s.fpy}, {7, 1, s.Ap}, {5, 1, s.ap}, {5, 0, s.fy}, {7, 1, s.As}, {5, 1, s.as}}, mu / 1.0e6, 2,
        [&](const std::vector<double>& n) {
            return (n[0] * n[1] * (s.h - n[2] - s.asp) + n[3] * n[4] * (s.h - n[5] - s.asp)) / 1.0e6;
        });
    WR(9, "$", sheet, R"(=f_{py}A_p(h-a_p-a^’_s)+f_yA_s(h-a_s-a^’_s)$\\[9pt])");
    WR(9, R"(\indent$=)", f[0], R"(\times)", f[1], R"(\times()", Iw(4, s.h), "-", f[2], "-", Iw(3, s.asp), ")+", f[3],
       R"(\times)", f[4], R"(\times()", Iw(4, s.h), "-", f[5], "-", Iw(3, s.asp), ")=", Fw(7, 2, mu / 1.0e6),
       R"(kN\bullet m$\\[9pt])");
    WR(8, " ", brief, R"x(=Fpy×Ap(h-ap-a"s)+Fy×As(h-as-a"s))x");
    WR(8, " =", f[0], "×", f[1], "×(", Iw(4, s.h), "-", f[2], "-", Iw(3, s.asp), ")+", f[3], "×", f[4], "×(",
       Iw(4, s.h), "-", f[5], "-", Iw(3, s.asp), ")=", Fw(7, 2, mu / 1.0e6), "kN·m");
    return mu;
}

// The section as the balance takes it: the steel, sigma_p0, alpha_1 f_c,
// the web b and the top flange b'_f x h'_f (b and 0 for a rectangle),
// xi_b of 6.2.7 and h0 at the resultant of the design forces.
struct OverReinforcedSection {
    const Steel& s;
    REAL sp0, a1, fc;
    int32_t b, bf;
    REAL hf;
    const BalancedDepth& bd;
    REAL h0;
};

// What the over-reinforced section's lines substitute: the section, the
// zone 6.2.8 balanced and beta_1 h0 of each layer.
struct ZoneLines : OverReinforcedSection {
    const OverReinforcedZone& z;
    REAL bp, bs;
    int32_t width;
    bool flange, bars;
};

// x = numerator / denominator of 6.2.8's balance, each substituted on lines
// of its own (one fraction of them all is wider than the sheet), with the
// places each redoes from.
void writeZoneDepth(const ZoneLines& l) {
    const Steel& s = l.s;
    const OverReinforcedZone& z = l.z;
    const std::vector<Field> f = substitutedOperands(
        {{7, 1, s.Ap}, {6, 1, l.sp0}, {10, 0, z.Dp}, {6, 1, l.bp}, {7, 2, z.kp}, {10, 0, z.Ds}, {6, 1, l.bs},
         {7, 2, z.ks}, {5, 3, l.a1}, {4, 1, l.fc}, {5, 1, l.hf}, {7, 1, s.Asp}},
        z.num, 0, [&](const std::vector<double>& n) {
            return n[0] * n[1] + (z.pYield ? n[2] : n[2] * n[3] / n[4]) + (z.sYield ? n[5] : n[5] * n[6] / n[7]) -
                   (l.flange ? n[8] * n[9] * (l.bf - l.b) * n[10] : 0.0) - (l.bars ? double(s.fyb) * n[11] : 0.0);
        });
    const std::string pNumValue = z.pYield ? rec("+", f[2]) : rec("+", f[2], R"(\times)", f[3], "/", f[4]);
    const std::string sNumValue = z.sYield ? rec("+", f[5]) : rec("+", f[5], R"(\times)", f[6], "/", f[7]);
    WR(9, R"(\indent 其中分子$=)", f[0], R"(\times)", f[1], pNumValue, sNumValue,
       l.flange || l.bars ? "$" : rec("=", Fw(10, 0, z.num), "N$"), kSheetLine);
    if (l.flange || l.bars)
        WR(9, R"(\indent\ \ \ \ \ \ \ \ \ \ $)",
           l.flange ? rec("-", f[8], R"(\times)", f[9], R"(\times()", Iw(5, l.bf), "-", Iw(4, l.b), R"()\times)", f[10])
                    : std::string(),
           l.bars ? rec("-", Fw(5, 0, s.fyb), R"(\times)", f[11]) : std::string(), "=", Fw(10, 0, z.num), "N$",
           kSheetLine);
    const std::vector<Field> g = substitutedOperands(
        {{5, 3, l.a1}, {4, 1, l.fc}, {10, 0, z.Dp}, {7, 2, z.kp}, {10, 0, z.Ds}, {7, 2, z.ks}}, z.den, 1,
        [&](const std::vector<double>& n) {
            return n[0] * n[1] * l.width + (z.pYield ? 0.0 : n[2] / n[3]) + (z.sYield ? 0.0 : n[4] / n[5]);
        });
    WR(9, R"(\indent 分母$=)", g[0], R"(\times)", g[1], R"(\times)", Iw(5, l.width),
       z.pYield ? std::string() : rec("+", g[2], "/", g[3]), z.sYield ? std::string() : rec("+", g[4], "/", g[5]),
       "=", Fw(9, 1, z.den), R"(N/mm$\\[9pt])");
    WR(9, R"(\indent$x=\frac{)", Fw(10, 0, z.num), "}{", Fw(9, 1, z.den), "}=", Fw(7, 1, z.x), R"(mm$\\[9pt])");
}

// The steel's stresses at x, the resultant of its forces (a_u, h_0u) and
// the moment about it, each line with the places it redoes from.
REAL writeResultantMoment(const ZoneLines& l, const char* w, const char* wb, const char* sheet, const char* brief) {
    const Steel& s = l.s;
    const OverReinforcedZone& z = l.z;
    const std::vector<Field> p = substitutedOperands(
        {{6, 1, l.sp0}, {6, 1, l.bp}, {6, 1, z.x}, {7, 2, z.kp}}, z.sp, 1, [&](const std::vector<double>& n) {
            return n[0] + (double(s.fpy) - n[0]) * (n[1] - n[2]) / n[3];
        });
    const std::vector<Field> q = substitutedOperands({{6, 1, l.bs}, {6, 1, z.x}, {7, 2, z.ks}}, z.ss, 1,
                                                     [&](const std::vector<double>& n) {
                                                         return double(s.fy) * (n[0] - n[1]) / n[2];
                                                     });
    const std::string spValue = z.pYield ? rec("f_{py}=", Fw(5, 0, s.fpy))
                                         : rec(p[0], "+(", Fw(5, 0, s.fpy), "-", p[0], R"()\times\frac{)", p[1], "-",
                                               p[2], "}{", p[3], "}=", Fw(7, 1, z.sp));
    const std::string ssValue = z.sYield ? rec("f_y=", Fw(5, 0, s.fy))
                                         : rec(Fw(5, 0, s.fy), R"(\times\frac{)", q[0], "-", q[1], "}{", q[2], "}=",
                                               Fw(7, 1, z.ss));
    WR(9, R"($\sigma_p=)", spValue, R"(N/mm^2,\ \sigma_s=)", ssValue, R"(N/mm^2$\\[9pt])");
    WR(8, " σp=", Fw(7, 1, z.sp), "MPa; σs=", Fw(7, 1, z.ss), "MPa");
    // The resultant of the forces the steel carries: the lever arms of the
    // concrete and of A'_s are taken to it.
    const REAL Fp = z.sp * s.Ap, Fs = z.ss * s.As;
    const REAL au = (Fp * s.ap + Fs * s.as) / (Fp + Fs);
    const REAL h0u = s.h - au;
    const PrintedSum depth = printedSum({SumTerm(double(s.h)), SumTerm(-1.0, au)}, h0u, 1, 1, 4);
    const std::vector<Field> a = substitutedOperands(
        {{7, 1, z.sp}, {7, 1, s.Ap}, {5, 1, s.ap}, {7, 1, z.ss}, {7, 1, s.As}, {5, 1, s.as}}, au, depth.termPlaces,
        [](const std::vector<double>& n) {
            return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[0] * n[1] + n[3] * n[4]);
        });
    WR(9, R"($a_u=\frac{\sigma_pA_pa_p+\sigma_sA_sa_s}{\sigma_pA_p+\sigma_sA_s}=\frac{)", a[0], R"(\times)", a[1],
       R"(\times)", a[2], "+", a[3], R"(\times)", a[4], R"(\times)", a[5], "}{", a[0], R"(\times)", a[1], "+", a[3],
       R"(\times)", a[4], "}=", depth.term(6, au), R"(mm$\\[9pt])");
    WR(9, "$h_{0u}=h-a_u=", Iw(4, s.h), "-", depth.term(6, au), "=", depth.printedTotal(6), R"(mm$\\[9pt])");
    WR(8, " au=(σp×Ap×ap+σs×As×as)/(σp×Ap+σs×As)=", Fw(6, 1, au), "mm; h0u=h-au=", Fw(6, 1, h0u), "mm");

    const REAL mu =
        l.a1 * l.fc * l.width * z.x * (h0u - 0.5f * z.x) + z.Cf * (h0u - 0.5f * l.hf) + s.fyb * s.Asp * (h0u - s.asp);
    const std::vector<Field> m = substitutedOperands(
        {{5, 3, l.a1}, {4, 1, l.fc}, {6, 1, z.x}, {6, 1, h0u}, {5, 1, l.hf}, {7, 1, s.Asp}}, mu / 1.0e6, 2,
        [&](const std::vector<double>& n) {
            return (n[0] * n[1] * l.width * n[2] * (n[3] - 0.5 * n[2]) +
                    (l.flange ? n[0] * n[1] * (l.bf - l.b) * n[4] * (n[3] - 0.5 * n[4]) : 0.0) +
                    (l.bars ? double(s.fyb) * n[5] * (n[3] - s.asp) : 0.0)) /
                   1.0e6;
        });
    WR(9, "$", sheet, R"(=\alpha_1f_c)", w, "x(h_{0u}-0.5x)",
       l.flange ? R"(+\alpha_1f_c(b^’_f-b)h^’_f(h_{0u}-0.5h^’_f))" : "",
       l.bars ? R"(+f^’_yA^’_s(h_{0u}-a^’_s))" : "", R"($\\[9pt])");
    WR(9, R"(\indent$=)", m[0], R"(\times)", m[1], R"(\times)", Iw(5, l.width), R"(\times)", m[2], R"(\times()", m[3],
       R"(-0.5\times)", m[2], R"()$\\[9pt])");
    if (l.flange)
        WR(9, R"(\indent$+)", m[0], R"(\times)", m[1], R"(\times()", Iw(5, l.bf), "-", Iw(4, l.b), R"()\times)", m[4],
           R"(\times()", m[3], R"(-0.5\times)", m[4], R"()$\\[9pt])");
    if (l.bars)
        WR(9, R"(\indent$+)", Fw(5, 0, s.fyb), R"(\times)", m[5], R"(\times()", m[3], "-", Iw(4, s.asp),
           R"()$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(8, 2, mu / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " ", brief, "=α1×Fc×", wb, "×x(h0u-0.5x)", l.flange ? R"x(+α1×Fc(b"f-b)h"f(h0u-0.5h"f))x" : "",
       l.bars ? R"x(+F"y×A"s(h0u-a"s))x" : "", "=", Fw(8, 2, mu / 1.0e6), "kN·m");
    return mu;
}

// x > xi_b h0: the section is over-reinforced. The tension steel does not
// all reach its strength; its stresses follow GB50010-2010 6.2.8, each layer
// by its own xi_b (the bars' 6.2.7-1, not the tendons'), and x the balance
// of forces with them, so that more steel or a better concrete never
// gives less capacity (x cut to xi_b h0, with h0 at the resultant of the
// design forces, lost capacity to every added tendon). Both reports say so
// and show each step. Returns false, with Mu 0, where the balance needs the
// neutral axis below a layer of the tension steel (x > beta_1 h0i): that
// steel is squeezed, and no flexural capacity is stated.
bool overReinforced(const OverReinforcedSection& c, const char* sheet, const char* brief, REAL& mu) {
    const Steel& s = c.s;
    const BalancedDepth& bd = c.bd;
    const REAL sp0 = c.sp0, a1 = c.a1, fc = c.fc, hf = c.hf, h0 = c.h0;
    const int32_t b = c.b, bf = c.bf;
    const REAL xbh0 = bd.xib * h0;
    const REAL h0p = s.h - s.ap, h0s = s.h - s.as;
    const REAL bp = bd.beta1 * h0p, bs = bd.beta1 * h0s;
    // Each layer by its own xi_b (6.2.7-2 for the tendons, 6.2.7-1 for the
    // bars) at its own depth.
    const REAL xbp = bd.xibp * h0p, xbs = bd.xibs * h0s;
    WR(9, R"($x>\xi_bh_0=)", balancedProduct(bd.xib, h0, xbh0, R"(\times)"),
       R"(mm$,\ 截面超筋,\ 受拉钢筋达不到其强度设计值\\[9pt])");
    WR(8, " x>ξb×h0=", balancedProduct(bd.xib, h0, xbh0, "×"), "mm,截面超筋,受拉钢筋达不到其强度设计值");
    WR(9, R"(按照《混凝土结构设计规范》式(6.2.8-4)、(6.2.8-3),\ 各层钢筋在$x\leq\xi_{bi}h_{0i}$时取强度设计值)",
       R"((各取其$\xi_b$),\ 在$x=\beta_1h_{0i}$时降为$\sigma_{p0}$(普通钢筋为零)\\[9pt])");
    WR(8, " 按照《混凝土结构设计规范》式(6.2.8-4)、(6.2.8-3),钢筋应力在x≤ξbi×h0i时取强度设计值(各取其ξb),x=β1×h0i时为σp0(普通钢筋为零)");

    const ZoneInputs in{a1 * fc, double(b), double(bf), hf, s.fyb * s.Asp, s.Ap, s.fpy, sp0, h0p,
                        s.As, s.fy, h0s, bd.beta1, xbp, xbs};
    const OverReinforcedZone z = overReinforcedZone(in);
    const int32_t width = z.inFlange ? bf : b;
    const char* w = z.inFlange ? "b^’_f" : "b";
    const char* wb = z.inFlange ? R"x(b"f)x" : "b";
    const bool flange = z.Cf > 0.0f, bars = s.Asp > 0.0f;

    WR(9, "$h_{0p}=h-a_p=", Iw(4, s.h), "-", Fw(5, 1, s.ap), "=", Fw(6, 1, h0p), R"(mm,\ h_{0s}=h-a_s=)",
       Iw(4, s.h), "-", Fw(5, 1, s.as), "=", Fw(6, 1, h0s), R"(mm$\\[9pt])");
    // xi_b to five places and k to two, so that the line and the fractions
    // below redo to what they print.
    WR(9, R"($k_p=\beta_1h_{0p}-\xi_{bp}h_{0p}=)", Fw(4, 2, bd.beta1), R"(\times)", Fw(6, 1, h0p), "-",
       Fw(7, 5, bd.xibp), R"(\times)", Fw(6, 1, h0p), "=", Fw(7, 2, z.kp),
       R"(mm,\ k_s=\beta_1h_{0s}-\xi_{bs}h_{0s}=)", Fw(4, 2, bd.beta1), R"(\times)", Fw(6, 1, h0s), "-",
       Fw(7, 5, bd.xibs), R"(\times)", Fw(6, 1, h0s), "=", Fw(7, 2, z.ks), R"(mm$\\[9pt])");
    WR(8, " h0p=h-ap=", Fw(6, 1, h0p), "; h0s=h-as=", Fw(6, 1, h0s), "; kp=β1×h0p-ξbp×h0p=", Fw(6, 1, z.kp),
       "; ks=β1×h0s-ξbs×h0s=", Fw(6, 1, z.ks), "mm");
    WR(9, R"($\sigma_p=\sigma_{p0}+(f_{py}-\sigma_{p0})\frac{\beta_1h_{0p}-x}{k_p}\leq f_{py},\ )",
       R"(\sigma_s=f_y\frac{\beta_1h_{0s}-x}{k_s}\leq f_y$\\[9pt])");
    WR(8, " σp=σp0+(Fpy-σp0)(β1×h0p-x)/kp≤Fpy; σs=Fy(β1×h0s-x)/ks≤Fy");
    const auto outside = [&] {
        WR(9, R"(受压区高度超出$\beta_1h_{0i}$,\ 受拉钢筋已转为受压,\ 超出本计算的适用范围,\ 不能确定受弯承载力\\[9pt])");
        WR(8, " 受压区高度超出β1×h0i,受拉钢筋已转为受压,超出本计算的适用范围,不能确定受弯承载力");
        mu = 0.0f;
        return false;
    };
    // A layer at or above beta_1 h0i = xi_bi h0i cannot reach its strength
    // where the section is taken to.
    if ((s.Ap > 0.0f && !(z.kp > 0.0f)) || (s.As > 0.0f && !(z.ks > 0.0f))) return outside();
    const std::vector<Field> d = substitutedOperands({{7, 1, s.Ap}, {6, 1, sp0}}, z.Dp, 0, [&](const std::vector<double>& n) {
        return n[0] * (double(s.fpy) - n[1]);
    });
    WR(9, R"($D_p=A_p(f_{py}-\sigma_{p0})=)", d[0], R"(\times()", Fw(5, 0, s.fpy), "-", d[1], ")=", Fw(10, 0, z.Dp),
       R"(N,\ D_s=A_sf_y=)", Fw(7, 1, s.As), R"(\times)", Fw(5, 0, s.fy), "=", Fw(10, 0, z.Ds), R"(N$\\[9pt])");
    WR(8, " Dp=Ap(Fpy-σp0)=", Fw(10, 0, z.Dp), "N; Ds=As×Fy=", Fw(10, 0, z.Ds), "N");
    // A layer held at its strength puts its whole force D_i in the
    // numerator and nothing in the denominator.
    if (z.pYield || z.sYield) {
        const std::string held = rec(z.pYield ? rec(R"($x\leq\xi_{bp}h_{0p}=)", Fw(6, 1, xbp), R"(mm$,\ 取$\sigma_p=f_{py}$)")
                                              : std::string(),
                                     z.pYield && z.sYield ? R"(;\ )" : "",
                                     z.sYield ? rec(R"($x\leq\xi_{bs}h_{0s}=)", Fw(6, 1, xbs), R"(mm$,\ 取$\sigma_s=f_y$)")
                                              : std::string());
        WR(9, held, R"(\\[9pt])");
        WR(8, " ", z.pYield ? rec("x≤ξbp×h0p=", Fw(6, 1, xbp), "mm,取σp=Fpy") : std::string(),
           z.pYield && z.sYield ? "; " : "",
           z.sYield ? rec("x≤ξbs×h0s=", Fw(6, 1, xbs), "mm,取σs=Fy") : std::string());
    }
    const char* pNum = z.pYield ? "+D_p" : R"(+D_p\beta_1h_{0p}/k_p)";
    const char* sNum = z.sYield ? "+D_s" : R"(+D_s\beta_1h_{0s}/k_s)";
    const char* pDen = z.pYield ? "" : "+D_p/k_p";
    const char* sDen = z.sYield ? "" : "+D_s/k_s";
    WR(9, R"(由$\alpha_1f_c)", w, "x", flange ? R"(+\alpha_1f_c(b^’_f-b)h^’_f)" : "", bars ? R"(+f^’_yA^’_s)" : "",
       R"(=\sigma_pA_p+\sigma_sA_s$解得\\[9pt])");
    WR(9, R"($x=\frac{A_p\sigma_{p0})", pNum, sNum,
       flange ? R"(-\alpha_1f_c(b^’_f-b)h^’_f)" : "", bars ? R"(-f^’_yA^’_s)" : "", R"(}{\alpha_1f_c)", w,
       pDen, sDen, R"(}$\\[9pt])");
    writeZoneDepth(ZoneLines{c, z, bp, bs, width, flange, bars});
    WR(8, " x=(Ap×σp0", z.pYield ? "+Dp" : "+Dp×β1×h0p/kp", z.sYield ? "+Ds" : "+Ds×β1×h0s/ks",
       flange ? R"x(-α1×Fc(b"f-b)h"f)x" : "", bars ? R"x(-F"y×A"s)x" : "", ")/(α1×Fc×", wb,
       z.pYield ? "" : "+Dp/kp", z.sYield ? "" : "+Ds/ks", ")=", Fw(7, 1, z.x), "mm");
    if (!z.found) return outside();

    mu = writeResultantMoment(ZoneLines{c, z, bp, bs, width, flange, bars}, w, wb, sheet, brief);
    return true;
}

constexpr const char* kFlangedFormula =
    R"($M_{u}=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f(h_0-0.5h^’_f))";
constexpr const char* kFlangedBrief = R"x( Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b"f-b)h"f(h0-0.5h"f))x";

// The section as RBMMU0 was given it, with what its opening worked out.
struct Section {
    REAL a1, fc;
    BalancedDepth bd;
    REAL asmax, h0, xbh0, sp0;
    int32_t b, bf, asp;
    REAL hf;
    Steel steel;   // its A'_s is the one a call of `capacity` is for
};

struct Capacity {
    REAL mu = 0.0f;
    bool overReinforced = false, undetermined = false;
    std::string status;   // the rectangle's line for field 1025
};

Capacity capacity(const Section& c, REAL ASB);

// x < 2a'_s (GB50010-2010 6.2.14): moments about A'_s, which 6.2.14 asks
// only of a calculation that counts A'_s. Left out, the section's own
// capacity may be the larger (the concrete's lever arm h0 - x/2 exceeds
// h0 - a'_s there): both are worked and the larger taken, so that adding
// compression bars never costs capacity.
Capacity belowTwiceCover(const Section& c, const char* sheet, const char* brief) {
    Capacity r;
    bothReports("按照《混凝土结构设计规范》式(6.2.14)");
    const REAL m14 = aboutCompressionBars(c.steel, sheet, brief);
    WR(9, R"(不计受压钢筋$A^’_s$时:\\[9pt])");
    WR(8, " 不计受压钢筋A's时:");
    const Capacity plain = capacity(c, 0.0f);
    if (plain.undetermined || m14 >= plain.mu) {
        r.mu = m14;
    } else {
        r = plain;
    }
    WR(9, R"(取两者中的较大值$)", sheet, "=", Fw(8, 2, r.mu / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " 取两者中的较大值", brief, "=", Fw(8, 2, r.mu / 1.0e6), "kN·m");
    return r;
}

FlangedOperands flangedOperands(const Section& c, REAL ASB, REAL x, int hfWidth, double mu) {
    const std::vector<Field> f = substitutedOperands(
        {{5, 3, c.a1}, {4, 1, c.fc}, {6, 1, x}, {6, 1, c.h0}, {hfWidth, 1, c.hf}, {7, 1, ASB}}, mu / 1.0e6, 2,
        [&](const std::vector<double>& n) {
            return (n[0] * n[1] * c.b * n[2] * (n[3] - 0.5 * n[2]) +
                    n[0] * n[1] * (c.bf - c.b) * n[4] * (n[3] - 0.5 * n[4]) + double(c.steel.fyb) * n[5] * (n[3] - c.asp)) /
                   1.0e6;
        });
    return {f[0], f[1], f[2], f[3], f[4], f[5]};
}

// The operands of 6.2.10-2 / 6.2.11-1 as their x lines print them: f_py,
// A_p, f_y, A_s, f'_y, A'_s, alpha_1, f_c and h'_f, with the places the
// quotient X, printed with PLACES decimals, needs (A_p is `apWidth` wide,
// alpha_1 has `a1Places`; `web` over b, the flange's force taken out).
std::vector<Field> depthOperands(const Section& c, REAL ASB, int apWidth, int a1Places, bool web, REAL x,
                                 int places) {
    const Steel& s = c.steel;
    const int32_t over = web ? c.b : c.bf;
    return substitutedOperands(
        {{5, 0, s.fpy}, {apWidth, 1, s.Ap}, {4, 0, s.fy}, {7, 1, s.As}, {4, 0, s.fyb}, {7, 1, ASB},
         {a1Places + 2, a1Places, c.a1}, {4, 1, c.fc}, {6, 1, c.hf}},
        x, places, [&](const std::vector<double>& n) {
            const double flange = web ? n[6] * n[7] * (c.bf - c.b) * n[8] : 0.0;
            return (n[0] * n[1] + n[2] * n[3] - n[4] * n[5] - flange) / (n[6] * n[7] * over);
        });
}

// The fields of a rectangle's moment line: b (or b'f), the second x, and
// A'_s and a' (A'_s 0 wide where the line leaves the bars out).
struct MomentLayout {
    int bWidth, xWidth, asbWidth, aspWidth;
};

// 6.2.10-1 substituted: alpha_1 f_c b x (h_0 - 0.5x) + f'_y A'_s (h_0 - a')
// with the places MU redoes from.
std::string rectangleMoment(const Section& c, REAL ASB, int32_t width, REAL x, double mu, const MomentLayout& l,
                            const char* times) {
    const std::vector<Field> f = substitutedOperands(
        {{4, 2, c.a1}, {4, 1, c.fc}, {6, 2, x}, {6, 1, c.h0}, {std::max(l.asbWidth, 7), 1, ASB}}, mu / 1.0e6, 2,
        [&](const std::vector<double>& n) {
            return (n[0] * n[1] * width * n[2] * (n[3] - 0.5 * n[2]) + double(c.steel.fyb) * n[4] * (n[3] - c.asp)) /
                   1.0e6;
        });
    std::string line = rec(f[0], times, f[1], times, Iw(l.bWidth, width), times, f[2], times, "(", f[3], "-0.5",
                           times, withPlaces(l.xWidth, 2, f[2].d, x), ")");
    if (l.asbWidth > 0)
        line += rec("+", Fw(5, 0, c.steel.fyb), times, withPlaces(l.asbWidth, 1, f[4].d, ASB), times, "(", f[3], "-",
                    Iw(l.aspWidth, c.asp), ")");
    return line;
}

// GB50010-2010 6.2.10: the rectangle b wide.
Capacity rectangleCapacity(const Section& c, const Steel& steel) {
    const REAL ASB = steel.Asp, a1 = c.a1, fc = c.fc, h0 = c.h0;
    Capacity r;
    WR(9, R"x(按照《混凝土结构设计规范》式(6.2.10-2),\ 忽略$A"_p$作用\\[9pt])x");
    // GB50010-2010 6.2.10-2: the tendons and A_s against the concrete and A'.
    const REAL x = (steel.fpy * steel.Ap + steel.fy * steel.As - steel.fyb * ASB) / (a1 * fc * c.b);
    const std::vector<Field> d = depthOperands(c, ASB, 6, 3, false, x, 1);
    WR(9, R"($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s}{\alpha_1f_cb}=\frac{)", d[0], R"(\times)", d[1], "+", d[2],
       R"(\times)", d[3], "-", d[4], R"(\times)", d[5], "}{", d[6], R"(\times)", d[7], R"(\times)", Iw(4, c.b), "}=",
       Fw(7, 1, x), R"(mm$\\[9pt])");
    WR(8, R"x( x=(Fpy×Ap+Fy×As-F"y×A"s)/(α1×Fc×b)=()x", d[0], "×", d[1], "+", d[2], "×", d[3], "-", d[4], "×", d[5],
       ")/(", d[6], "×", d[7], "×", Iw(4, c.b), ")=", Fw(7, 1, x), "mm");
    WR(8, " αsmax=", Fw(6, 3, c.asmax), "; ξb=", Fw(6, 3, c.bd.xib));
    if (ASB > 0.01f && 2 * c.asp > x) {
        const REAL x2 = 2.0f * c.asp;
        WR(8, " 算出的x=", Fw(7, 2, x), R"x(mm, 取x=2a"=)x", Fw(7, 2, x2), "mm");
        WR(9, "算出的$x=", Fw(7, 2, x), R"x(mm,\ $取$x=2a"=)x", Fw(7, 1, x2), R"(mm$\\[9pt])");
        r = belowTwiceCover(c, "M_{u0}", "Mu0");
        r.status = rec("算出的x=", Fw(7, 2, x), R"x(mm,取x=2a"=)x", Fw(7, 2, x2), "mm");
    } else if (x > c.xbh0) {
        r.overReinforced = true;
        r.undetermined = !overReinforced({.s = steel, .sp0 = c.sp0, .a1 = a1, .fc = fc,
                                          .b = c.b, .bf = c.b, .hf = 0.0f, .bd = c.bd, .h0 = h0},
                                         "M_{u0}", "Mu0", r.mu);
        r.status = r.undetermined ? std::string("x>ξb×h0,截面超筋,受弯承载力不能确定")
                                  : rec("x>ξb×h0,截面超筋: Mu0=", Fw(8, 2, r.mu / 1.0e6), "kN·m");
    } else {
        writeWithinLimit(c.bd.xib, h0, c.xbh0);
        WR(8, " x=", Fw(7, 2, x), " mm; ξ=", Fw(5, 3, x / h0));
        r.status = rec("x=", Fw(7, 2, x), " mm; ξ=", Fw(5, 3, x / h0));
        WR(9, R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])");
        WR(8, R"x( Mu0=α1×Fc×b×x(h0-x/2)+F"y×A"s×(h0-a"))x");
        WR(9, R"($M_{u0}=\alpha_1f_cbx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’)$\\[9pt])");
        r.mu = a1 * fc * c.b * x * (h0 - 0.5f * x) + steel.fyb * ASB * (h0 - c.asp);
        const MomentLayout l{4, 7, 6, 3};
        WR(8, "=,", rectangleMoment(c, ASB, c.b, x, r.mu, l, "×"), "=", Fw(7, 2, r.mu / 1.0e6), "kN·m");
        WR(9, R"(\indent$=)", rectangleMoment(c, ASB, c.b, x, r.mu, l, R"(\times)"), R"($\\[9pt])");
        WR(9, R"(\indent$=)", Fw(7, 2, r.mu / 1.0e6), R"(kN\bullet m$\\[9pt])");
    }
    return r;
}

// GB50010-2010 6.2.11: the flanged section, b'f > b.
Capacity flangedCapacity(const Section& c, const Steel& steel) {
    const REAL ASB = steel.Asp, a1 = c.a1, fc = c.fc, h0 = c.h0;
    Capacity r;
    if (ASB >= 0.01f)
        WR(9, R"(按照《混凝土结构设计规范》式(6.2.11-1)\\[9pt])");
    else
        WR(9, R"x(按照《混凝土结构设计规范》式(6.2.11-1),\ 忽略$A"_s$作用\\[9pt])x");
    // GB50010-2010 6.2.11-1, A' at its own f'y.
    REAL x = (steel.fpy * steel.Ap + steel.fy * steel.As - steel.fyb * ASB) / (a1 * fc * c.bf);
    const std::vector<Field> d = depthOperands(c, ASB, 7, 2, false, x, 2);
    WR(9, R"x($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s}{\alpha_1f_cb^’_f}=\frac{)x", d[0], R"(\times)", d[1], "+", d[2],
       R"(\times)", d[3], "-", d[4], R"(\times)", d[5], "}{", d[6], R"(\times)", d[7], R"(\times)", Iw(4, c.bf), "}=",
       Fw(7, 2, x), R"(mm$\\[9pt])");
    if (x <= c.hf) {
        // GB50010-2010 6.2.11: a rectangle b'f wide, with all that 6.2.10
        // asks of one: A'_s in the moment (its force is in x), 2a'_s and
        // xi_b h0.
        WR(8, R"x( x=[Fpy×Ap+Fy×As-F"y×A"s]/(α1×Fc×b"f)=)x", Fw(7, 2, x), "mm; 中和轴在翼缘内");
        WR(9, R"($x\leq h^’_f$,\ 中和轴在翼缘内,\ 按宽度为$b^’_f$的矩形截面计算\\[9pt])");
        if (ASB >= 0.1f && x < 2 * c.asp) {
            WR(9, R"x(且$x<2a"_s=2\times)x", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), R"(mm$\\[9pt])");
            WR(8, R"x( x<2a"s=2×)x", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), "mm");
            return belowTwiceCover(c, "M_{u}", "Mu");
        }
        if (x > c.xbh0) {
            r.overReinforced = true;
            r.undetermined = !overReinforced({.s = steel, .sp0 = c.sp0, .a1 = a1, .fc = fc,
                                              .b = c.b, .bf = c.bf, .hf = c.hf, .bd = c.bd, .h0 = h0},
                                             "M_{u}", "Mu", r.mu);
            return r;
        }
        writeWithinLimit(c.bd.xib, h0, c.xbh0);
        if (ASB < 0.1f) {
            WR(9, R"($M_{u}=\alpha_1f_cb^’_fx(h_0-0.5x)$\\[9pt])");
            r.mu = a1 * fc * c.bf * x * (h0 - 0.5f * x);
            const MomentLayout l{5, 6, 0, 0};
            WR(8, R"x( Mu=α1×Fc×b"f×x(h0-0.5x)=)x", rectangleMoment(c, 0.0f, c.bf, x, r.mu, l, "×"), "=",
               Fw(8, 2, r.mu / 1.0e6), "kN·m");
            WR(9, R"(\indent$=)", rectangleMoment(c, 0.0f, c.bf, x, r.mu, l, R"(\times)"), "=", Fw(8, 2, r.mu / 1.0e6),
               R"(kN\bullet m$\\[9pt])");
            return r;
        }
        WR(9, R"(且$x\geq 2a^’_s=2\times)", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), R"(mm$\\[9pt])");
        WR(9, R"($M_{u}=\alpha_1f_cb^’_fx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’_s)$\\[9pt])");
        r.mu = a1 * fc * c.bf * x * (h0 - 0.5f * x) + steel.fyb * ASB * (h0 - c.asp);
        WR(8, R"x( Mu=α1×Fc×b"f×x(h0-0.5x)+F"y×A"s(h0-a"s))x");
        const MomentLayout l{5, 6, 7, 4};
        WR(8, " =", rectangleMoment(c, ASB, c.bf, x, r.mu, l, "×"), "=", Fw(8, 2, r.mu / 1.0e6), "kN·m");
        WR(9, R"(\indent$=)", rectangleMoment(c, ASB, c.bf, x, r.mu, l, R"(\times)"), "=", Fw(8, 2, r.mu / 1.0e6),
           R"(kN\bullet m$\\[9pt])");
        return r;
    }

    WR(9, R"(初算得$x>h^’_f$,\ 重算\\[6pt])");
    WR(9, R"x($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s-\alpha_1f_c(b^’_f-b)h^’_f}{\alpha_1f_cb}$\\[9pt])x");
    x = (steel.fpy * steel.Ap + steel.fy * steel.As - steel.fyb * ASB - a1 * fc * (c.bf - c.b) * c.hf) /
        (a1 * fc * c.b);
    WR(8, R"x( x=[Fpy×Ap+Fy×As-F"y×A"s-α1×Fc(b’f-b)h’f]/(α1×Fc×b)=)x", Fw(8, 2, x), "mm");
    const std::vector<Field> w = depthOperands(c, ASB, 7, 2, true, x, 1);
    WR(9, R"(\indent$=\frac{)", w[0], R"(\times)", w[1], "+", w[2], R"(\times)", w[3], "-", w[4], R"(\times)", w[5],
       "-", w[6], R"(\times)", w[7], R"(\times()", Iw(5, c.bf), "-", Iw(4, c.b), R"()\times)", w[8], "}{", w[6],
       R"(\times)", w[7], R"(\times)", Iw(4, c.b), "}=", Fw(6, 1, x), R"(mm$\\[9pt])");

    if (x > c.xbh0) {
        r.overReinforced = true;
        r.undetermined = !overReinforced({.s = steel, .sp0 = c.sp0, .a1 = a1, .fc = fc,
                                          .b = c.b, .bf = c.bf, .hf = c.hf, .bd = c.bd, .h0 = h0},
                                         "M_{u}", "Mu", r.mu);
        return r;
    }
    writeWithinLimit(c.bd.xib, h0, c.xbh0);
    const REAL concrete = a1 * fc * c.b * x * (h0 - 0.5f * x) + a1 * fc * (c.bf - c.b) * c.hf * (h0 - 0.5f * c.hf);

    if (ASB < 0.1f) {
        r.mu = concrete;
        WR(9, kFlangedFormula, R"($\\[9pt])");
        writeFlangedTerms(flangedOperands(c, 0.0f, x, 6, r.mu), c.b, c.bf,
                          rec("=", Fw(8, 2, r.mu / 1.0e6), R"(kN\bullet m$\\[9pt])"));
        WR(8, kFlangedBrief, "=", Fw(8, 2, r.mu / 1.0e6), "kN·m");
    } else if (2 * c.asp <= x) {
        WR(9, R"(且$x\geq 2a^’_s=2\times)", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), R"(mm$\\[9pt])");
        bothReports("按照《混凝土结构设计规范》式(6.2.11-2)");
        r.mu = concrete + steel.fyb * ASB * (h0 - c.asp);
        WR(9, kFlangedFormula, R"x(+f^’_{y}A^’_s(h_0-a"_s)$\\[9pt])x");
        const FlangedOperands o = flangedOperands(c, ASB, x, 5, r.mu);
        writeFlangedTerms(o, c.b, c.bf, R"($\\[9pt])");
        WR(9, R"(\indent$+)", Fw(5, 0, steel.fyb), R"(\times)", o.asb, R"(\times()", o.h0, "-", Iw(4, c.asp), ")=",
           Fw(8, 2, r.mu / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, kFlangedBrief, R"x(+F"y×A"s(h0-a"s)=)x", Fw(8, 2, r.mu / 1.0e6), "kN·m");
    } else {
        WR(9, R"x(且$x<2a"_s=2\times)x", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), R"(mm$\\[9pt])");
        WR(8, R"x( x<2a"s=2×)x", Iw(4, c.asp), "=", Iw(4, 2 * c.asp), "mm");
        return belowTwiceCover(c, "M_{u}", "Mu");
    }
    return r;
}

// The section with A'_s = ASB.
Capacity capacity(const Section& c, REAL ASB) {
    Steel steel = c.steel;
    steel.Asp = ASB;
    return c.bf <= c.b ? rectangleCapacity(c, steel) : flangedCapacity(c, steel);
}

}  // namespace

void RBMMU0(const REAL& XA, const int32_t& IAB, const int32_t& IAP, const int32_t& IB, const int32_t& IH,
            const int32_t& IBB, const REAL& HFA, const int32_t& ICS, const REAL& FPY, const REAL& FY,
            const REAL& FYB, const REAL& AP, const REAL& AS, const REAL& ASB, REAL& XMU0, const REAL& SP0,
            const REAL& EP, CapacityOutcome& OUT) {
    const REAL FCU = double(ICS);
    Section c;
    c.fc = GETFC(FCU);
    c.a1 = stressBlockAlpha1(FCU);
    c.bd = balancedDepth(FCU, FPY, SP0, EP, AS, FY);
    c.asmax = c.bd.xib * (1.0 - 0.5 * c.bd.xib);
    const REAL a = (IAP * AP * FPY + XA * AS * FY) / (AP * FPY + AS * FY);
    c.h0 = IH - a;
    c.xbh0 = c.bd.xib * c.h0;
    c.sp0 = SP0;
    c.b = IB;
    c.bf = IBB;
    c.asp = IAB;
    c.hf = HFA;
    c.steel = Steel{FPY, AP, double(IAP), FY, AS, XA, FYB, ASB, IAB, IH};

    // h_0 = h - a to its last place, a with the places it needs for that
    // and its own quotient redone from the areas and a_s it prints.
    const PrintedSum depth = printedSum({SumTerm(double(IH)), SumTerm(-1.0, a)}, c.h0, 1, 1, 4);
    const std::vector<Field> o = substitutedOperands(
        {{6, 1, AP}, {7, 1, AS}, {5, 1, XA}}, a, depth.termPlaces,
        [&](const std::vector<double>& n) {
            return (n[0] * FPY * IAP + n[1] * FY * n[2]) / (n[0] * FPY + n[1] * FY);
        });
    WR(9, R"($a=\frac{A_pf_{py}a_p+A_sf_ya_s}{A_pf_{py}+A_sf_y}=\frac{)", o[0], R"(\times)", Fw(5, 0, FPY),
       R"(\times)", Iw(3, IAP), "+", o[1], R"(\times)", Fw(5, 0, FY), R"(\times)", o[2], "}{", o[0], R"(\times)",
       Fw(5, 0, FPY), "+", o[1], R"(\times)", Fw(5, 0, FY), "}=", depth.term(7, a), R"(mm,\ h_0=h-a=)", Iw(4, IH),
       "-", depth.term(7, a), "=", depth.printedTotal(7), R"(mm$\\[9pt])");
    // a' is the compression bars' A'_s: the top tendons take no part here.
    WR(9, "$a^’=a^’_s=", Iw(3, IAB), R"(mm$\\[9pt])");
    WR(8, R"x( a"=a"s=)x", Iw(3, IAB), "mm");
    if (ASB > 0.0f) {
        // A' are ordinary bars: their own compressive strength (GB50010-2010
        // 表 4.2.3-1), not the tendons' f'py.
        WR(9, R"($A^’_s$抗压强度设计值$f^’_y=)", Fw(5, 0, FYB), R"(N/mm^2$\\[9pt])");
        WR(8, R"x( A"s抗压强度设计值F"y=)x", Fw(5, 0, FYB), "MPa");
    }
    writeBalancedDepth(c.bd, FPY, SP0, EP, FY);

    const Capacity r = capacity(c, ASB);
    XMU0 = r.mu;
    OUT.overReinforced = r.overReinforced;
    OUT.undetermined = r.undetermined;
    if (IBB <= IB) {
        WDialogPutString(1025, r.status);
        if (r.undetermined)
            WR(8, " 原梁能承担弯矩 Mu0 不能确定");
        else
            WR(8, " 原梁能承担弯矩 Mu0=", Fw(9, 1, XMU0 / 1.0e6), "kN·m");
    }
}

}  // namespace woj
