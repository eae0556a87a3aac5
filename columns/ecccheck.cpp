#include "columns/ecccheck.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/materials.h"
#include "columns/eccdesign.h"
#include "columns/secondorder.h"
#include "report/finish.h"
#include "report/report.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

struct Check {
    int32_t IA = 0, IB = 0, IH = 0;
    REAL a, b, h, h0;
    REAL fc, fy, alpha1, beta1, xib, xiy;
    REAL As, Asp;
    REAL ei, e, ep;
};

// GB50010-2010 6.2.17-1 with both layers yielding.
REAL largeCapacity(const Check& c, const REAL& x) { return c.alpha1 * c.fc * c.b * x + c.fy * (c.Asp - c.As); }

// GB50010-2010 6.2.14: moments about the near bars when x <= 2a'.
REAL nearBarsCapacity(const Check& c) { return c.fy * c.As * (c.h0 - c.a) / c.ep; }

// GB50010-2010 6.2.17-2 about the far bars for a zone x.
REAL momentCapacity(const Check& c, const REAL& x, const REAL& e) {
    return (c.alpha1 * c.fc * c.b * x * (c.h0 - 0.5f * x) + c.fy * c.Asp * (c.h0 - c.a)) / e;
}

// Passes of the zeta_c iteration: each brings the capacity closer to the
// one that carries its own zeta_c; a few settle it to single precision.
constexpr int32_t kZetaPasses = 100;

// GB50010-2010 6.2.4-1: ei = Cm eta_ns e0 + ea, Cm eta_ns not below 1.
REAL eccentricityWith(const REAL& cm, const REAL& etans, const REAL& e0, const REAL& ea) {
    const REAL cmeta = cm * etans;
    return cmeta < 1.0f ? e0 + ea : cmeta * e0 + ea;
}

// The first equation, moments about the force with both layers at fy:
// A x^2 + B x + C = 0, then divided by A.
struct FirstZone {
    REAL qa, qb, qc;    // A, B, C as formed
    REAL b, c;          // B/A, C/A
    REAL disc, sq, x;
};
FirstZone firstZone(const Check& c) {
    FirstZone z;
    z.qa = 0.5f * c.alpha1 * c.fc * c.b;
    z.qb = c.alpha1 * c.fc * c.b * (c.ei - 0.5f * c.h);
    z.qc = c.fy * (c.Asp * (c.ei - 0.5f * c.h + c.a) - c.As * (c.ei + 0.5f * c.h - c.a));
    z.b = z.qb / z.qa;
    z.c = z.qc / z.qa;
    z.disc = z.b * z.b - 4.0f * z.c;
    z.sq = std::sqrt(static_cast<double>(z.disc));
    z.x = (-z.b + z.sq) / 2.0f;
    return z;
}

// Small eccentricity: x again from the two equilibrium equations with the
// far bars' stress linear in xi, 1/2 x^2 + B x + C = 0 (c.e and c.ep the
// force's distances to the far and near bars).
struct SmallZone { REAL B, C, x; };
SmallZone smallZone(const Check& c) {
    SmallZone z;
    z.B = (1.0f - c.fy * c.As / ((c.xib - c.beta1) * c.alpha1 * c.fc * c.b * c.h0)) * c.e - c.h0;
    z.C = (c.beta1 * c.fy * c.As * c.e / (c.xib - c.beta1) - c.fy * c.Asp * c.ep) / (c.alpha1 * c.fc * c.b);
    z.x = -z.B + std::sqrt(z.B * z.B - 2.0f * z.C);
    return z;
}

// Nu (N) at the eccentricity c.ei by the case its zone falls in, as the
// reports below work it out, without writing anything: what the second-order
// factor of GB50010-2010 6.2.4 iterates on.
REAL capacityAt(Check c) {
    c.e = c.ei + 0.5f * c.h - c.a;
    c.ep = c.ei - 0.5f * c.h + c.a;
    const FirstZone z = firstZone(c);
    if (z.disc < 0.0f || z.x <= static_cast<double>(2 * c.IA)) return nearBarsCapacity(c);
    if (z.x <= c.xib * c.h0) return largeCapacity(c, z.x);
    if (!(z.x < c.xiy * c.h0)) return momentCapacity(c, c.h, c.e);
    c.ep = 0.5f * c.h - c.ei - c.a;
    const REAL x = smallZone(c).x;
    const REAL xi = x / c.h0;
    if (xi > c.xib && xi < c.xiy) return momentCapacity(c, x, c.e);
    if (xi <= c.xib) return largeCapacity(c, x);
    if (xi >= c.xiy) return momentCapacity(c, c.h, c.e);
    return std::numeric_limits<float>::quiet_NaN();
}

void sheetCapacityHeading() { WR(9, R"(④计算承载力$N_u$\\[9pt])"); }

std::string resultLine(const REAL& x, const REAL& nu, int nuWidth) {
    return rec("x=", Fw(7, 1, x), "mm, Nu=", Fw(nuWidth, 2, nu / 1000.0f), "kN");
}

// x <= 2a': the near bars do not reach yield. Without a real x the result
// names the bound the zone stays under instead of a depth that is no number.
std::string nearBarsCase(Check& c, const REAL& x, bool rootless = false) {
    const REAL nu = nearBarsCapacity(c);
    sheetCapacityHeading();
    WR(9, R"($x\leq2a")", R"(_s$,\ 大偏心受压\\[9pt])");
    WR(9, R"($N_u=\frac{f_yA_s(h_0-a")", R"(_s)}{e")", R"(}=\frac{)", Fw(4, 0, c.fy), R"(\times)", Fw(6, 1, c.As),
       R"(\times()", Iw(4, c.IH - c.IA), "-", Iw(3, c.IA), ")}{", Fw(7, 1, c.ep), "}=", Fw(8, 2, nu / 1000.0f),
       R"(kN$\\[9pt])");
    WR(8, " Nu=", Fw(8, 2, nu / 1000.0f), "kN");
    if (rootless) return rec("x<2a\"=", Fw(7, 1, 2.0f * c.a), "mm, Nu=", Fw(8, 2, nu / 1000.0f), "kN");
    return resultLine(x, nu, 8);
}

void sheetLargeFormula(const Check& c, const REAL& x, const REAL& nu) {
    WR(9, R"($N_u=\alpha_1f_cbx+f_y(A")", R"(_s-A_s)$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB), R"(\times)",
       Fw(6, 1, x), "+", Fw(4, 0, c.fy), R"(\times()", Fw(7, 1, c.Asp), "-", Fw(7, 1, c.As), ")=",
       Fw(8, 2, nu / 1000.0f), R"(kN$\\[9pt])");
}

// 2a' < x <= xi_b h0: both layers yield.
std::string largeCase(const Check& c, const REAL& x) {
    const REAL nu = largeCapacity(c, x);
    sheetCapacityHeading();
    WR(9, R"($x>2a")", R"(_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])");
    sheetLargeFormula(c, x, nu);
    WR(8, " Nu=α1×Fc×b×x+Fy(A\"s-As)");
    WR(8, " =", Fw(4, 2, c.alpha1), "×", Fw(4, 1, c.fc), "×", Iw(4, c.IB), "×", Fw(6, 1, x), "+", Fw(4, 0, c.fy),
       "×(", Fw(7, 1, c.Asp), "-", Fw(7, 1, c.As), ")=", Fw(8, 2, nu / 1000.0f), "kN");
    WR(8, " x=", Fw(9, 2, x), "mm; Nu=", Fw(12, 2, nu / 1000.0f), "kN");
    return resultLine(x, nu, 12);
}

// The whole section in compression: x = h about the far bars, with e of the
// first equation.
std::string fullSectionCase(const Check& c, const REAL& x) {
    const REAL nu = momentCapacity(c, c.h, c.e);
    const REAL xyh = c.xiy * c.h0;
    WR(9, "$x=", Fw(7, 1, x), R"(\geq\xi_yh_0=)", Fw(5, 3, c.xiy), R"(\times)", Iw(4, c.IH - c.IA), "=",
       Fw(7, 1, xyh), R"(mm$\\[9pt])");
    WR(9, R"($N_u=\frac{\alpha_1f_cbh(h_0-0.5h)+f")", R"(_yA")", R"(_s(h_0-a")", R"(_s)}{e}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB),
       R"(\times)", Iw(4, c.IH), R"(\times()", Iw(4, c.IH - c.IA), R"(-0.5\times)", Iw(4, c.IH), ")+",
       Fw(4, 0, c.fy), R"(\times)", Fw(6, 1, c.Asp), R"(\times()", Iw(4, c.IH - c.IA), "-", Iw(3, c.IA), ")}{",
       Fw(7, 1, c.e), R"(}$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(8, 2, nu / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " x=", Fw(9, 2, x), "mm; Nu=", Fw(12, 2, nu / 1000.0f), "kN");
    return resultLine(x, nu, 12);
}

// xi_b h0 < x < xi_y h0: x again from the two equilibrium equations with the
// far bars' stress linear in xi (GB50010-2010 6.2.17-1, -2 and 6.2.8-3),
// taken about the line of the force.
std::string smallCase(Check& c) {
    WR(8, " x>ξb×h0, x<(2β1-ξb)h0, 小偏心受压");
    WR(9, R"($x>\xi_bh_0,\ x<(2\beta_1-\xi_b)h_0$,\ 小偏心受压\\[9pt])");
    WR(9, R"(④以小偏压的平衡方程重新计算受压区高度\\[9pt])");
    c.e = c.ei + 0.5f * c.h - c.a;
    c.ep = 0.5f * c.h - c.ei - c.a;
    WR(8, " e=ei+0.5hc-as=", Fw(7, 1, c.ei), "+0.5×", Iw(4, c.IH), "-", Iw(3, c.IA), "=", Fw(7, 1, c.e), "mm");
    WR(9, "$e=e_i+0.5h_c-a_s=", Fw(7, 1, c.ei), R"(+0.5\times)", Iw(4, c.IH), "-", Iw(3, c.IA), "=", Fw(7, 1, c.e),
       R"(mm$\\[9pt])");
    WR(9, R"($e")", R"(=0.5h_c-e_i-a")", R"(_s=0.5\times)", Iw(4, c.IH), "-", Fw(7, 1, c.ei), "-", Iw(3, c.IA),
       "=", Fw(7, 1, c.ep), R"(mm$\\[9pt])");
    WR(8, " e\"=0.5hc-ei-a\"s=0.5×", Iw(4, c.IH), "-", Fw(7, 1, c.ei), "-", Iw(3, c.IA), "=", Fw(7, 1, c.ep), "mm");

    // Eliminating N between the two: 1/2 x^2 + B x + C = 0 after dividing by
    // alpha_1 fc b, with h0 (not h) and the near bars on the far side of the
    // force from the far bars (-A's e').
    const SmallZone z = smallZone(c);
    const REAL B = z.B, C = z.C;
    WR(9, R"(⑤再次确定方程$Ax^2+Bx+C=0$的系数,\ $A=1/2$\\[9pt])");
    WR(9, R"($B=(1-\frac{1}{\xi_b-\beta_1}\frac{f_yA_s}{\alpha_1f_cbh_0})e-h_0$\\[9pt])");
    WR(9, R"(\indent$=(1-\frac{1}{)", Fw(5, 3, c.xib), "-", Fw(4, 2, c.beta1), R"(}\frac{)", Fw(4, 0, c.fy),
       R"(\times)", Fw(6, 1, c.As), "}{", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB),
       R"(\times)", Iw(4, c.IH - c.IA), R"(})\times)", Fw(6, 1, c.e), "-", Iw(4, c.IH - c.IA), "=", Fw(6, 1, B),
       R"($\\[9pt])");
    WR(9, R"($C=\frac{1}{\alpha_1f_cb}(\frac{\beta_1}{\xi_b-\beta_1}f_yA_se-f")", R"(_yA")", R"(_se")",
       R"()$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(4, 0, c.fy), "}{", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)",
       Iw(4, c.IB), R"(}(\frac{)", Fw(4, 2, c.beta1), "}{", Fw(5, 3, c.xib), "-", Fw(4, 2, c.beta1), "}",
       Fw(6, 1, c.As), R"(\times)", Fw(6, 1, c.e), "-", Fw(6, 1, c.Asp), R"(\times)", Fw(6, 1, c.ep), ")=",
       Fw(9, 0, C), R"($\\[9pt])");
    const REAL x = z.x;
    WR(9, R"($x=-B+\sqrt{B^2-2C}=-()", Fw(8, 1, B), R"()+\sqrt{()", Fw(8, 1, B), R"()^2-2\times()", Fw(11, 0, C),
       ")}=", Fw(6, 1, x), R"(mm$\\[9pt])");

    const REAL xi = x / c.h0;
    if (xi > c.xib && xi < c.xiy) {
        WR(9, R"($\xi_b<\xi=)", Fw(5, 3, xi), R"(<\xi_y=2\beta_1-\xi_b=2\times)", Fw(4, 2, c.beta1), "-",
           Fw(5, 3, c.xib), "=", Fw(5, 3, c.xiy), R"($\\[9pt])");
        const REAL nu = momentCapacity(c, x, c.e);
        WR(9, R"($N_u=\frac{\alpha_1f_cbx(h_0-0.5x)+f")", R"(_yA")", R"(_s(h_0-a")", R"(_s)}{e}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, c.IB),
           R"(\times)", Fw(6, 1, x), R"(\times()", Iw(4, c.IH - c.IA), R"(-0.5\times)", Fw(6, 1, x), ")+",
           Fw(4, 0, c.fy), R"(\times)", Fw(6, 1, c.Asp), R"(\times()", Iw(4, c.IH - c.IA), "-", Iw(3, c.IA),
           ")}{", Fw(7, 1, c.e), R"(}$\\[9pt])");
        WR(9, R"(\indent$=)", Fw(8, 2, nu / 1000.0f), R"(kN$\\[9pt])");
        WR(8, " x=", Fw(9, 2, x), "mm; Nu=", Fw(12, 2, nu / 1000.0f), "kN");
        return resultLine(x, nu, 12);
    }
    if (xi <= c.xib) {
        // Both layers yield at this depth: the large-eccentricity force equation.
        WR(9, R"($\xi=)", Fw(5, 3, xi), R"(\leq\xi_b=)", Fw(5, 3, c.xib), R"($,\ 按大偏心受压计算$N_u$\\[9pt])");
        const REAL nu = largeCapacity(c, x);
        sheetLargeFormula(c, x, nu);
        WR(8, " x=", Fw(9, 2, x), "mm; Nu=", Fw(12, 2, nu / 1000.0f), "kN");
        return resultLine(x, nu, 12);
    }
    if (xi >= c.xiy) {
        WR(9, R"($\xi=)", Fw(5, 3, xi), R"(\geq\xi_y=)", Fw(5, 3, c.xiy), R"($,\ 全截面受压\\[9pt])");
        return fullSectionCase(c, x);
    }
    // No real zone: no capacity can be stated.
    WR(9, R"(小偏压平衡方程无实数解，不能求出$N_u$\\[9pt])");
    WR(8, " 小偏压平衡方程无实数解，不能求出Nu");
    return "小偏压平衡方程无实数解，不能求出Nu";
}

}  // namespace

void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12) {
    Check c;
    c.IA = IA;
    c.IB = IB;
    c.IH = IH;
    c.As = AS;
    c.Asp = ASBAR;
    const REAL fcu = static_cast<double>(ICS);
    c.fc = GETFC(fcu);
    c.fy = GETFY(ISS);
    stressBlockFactors(fcu, c.alpha1, c.beta1);
    c.xib = CKMAX(fcu, ISS);
    c.xiy = 2.0f * c.beta1 - c.xib;
    c.a = static_cast<double>(IA);
    c.b = static_cast<double>(IB);
    c.h = static_cast<double>(IH);
    c.h0 = c.h - c.a;
    WR(8, " b=", Fw(6, 0, c.b), "; h=", Fw(6, 0, c.h), "; a=", Iw(3, IA), "mm; C", Iw(2, ICS), "; Fy=", Fw(4, 0, c.fy),
       "MPa; As=", Fw(7, 1, AS), "; A\"s=", Fw(7, 1, ASBAR), "mm^2");
    const REAL ea = accidentalEccentricity(c.h);
    const REAL ri = 0.289f * c.h;

    const int32_t num = 209;
    sheetHeading(num, "zun0209.pdf", "单偏压柱复核轴力(已知e0求N)");
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), R"(mm,\ a_s=a")", "_s=", Iw(3, IA), R"(mm,\ l_0=)", Iw(7, LC),
       R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 钢筋)", Iw(3, ISS), R"(MPa,\ $A_s=)", Fw(7, 1, AS), R"(mm^2,\ A")", "_s=",
       Fw(7, 1, ASBAR), R"(mm^2$\\[9pt])");
    WR(9, "$M_1/M_2=", Fw(6, 3, RM12), R"(,\ e_0=)", Fw(7, 1, E0), R"(mm$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, "$h_0=h-a_s=", Iw(5, IH), "-", Iw(3, IA), "=", Iw(5, IH - IA), R"(mm$\\[9pt])");
    WR(9, R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", Iw(4, IH), R"(}{30},\ 20\}=)", Fw(7, 1, ea),
       R"(mm$\\[9pt])");
    c.ei = E0 + ea;
    WR(9, "$e_i=e_0+e_a=", Fw(7, 1, E0), "+", Fw(7, 1, ea), "=", Fw(7, 1, c.ei), R"(mm$\\[9pt])");

    // ① the member's own curvature
    WR(9, R"(①确定是否考虑自身挠曲二阶效应\\[9pt])");
    bool curvature = true;
    REAL cm, etans;
    if (RM12 > 0.9f) {
        WR(9, R"($M_1/M_2>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
    } else {
        WR(9, R"($M_1/M_2 \leq 0.9$\\[9pt])");
        const REAL lci = static_cast<double>(LC) / ri;
        const REAL limit = 34.0f - 12.0f * RM12;
        if (lci > limit) {
            WR(9, R"(但$\frac{l_c}{i}=\frac{)", Iw(7, LC), "}{", Fw(7, 2, ri), "}=", Fw(9, 2, lci),
               ">34-12(M_1/M_2)=", Fw(6, 2, limit), R"($须考虑自身挠曲二阶效应\\[9pt])");
        } else {
            WR(9, R"(且$\frac{l_c}{i}=\frac{)", Iw(7, LC), "}{", Fw(7, 2, ri), "}=", Fw(6, 2, lci),
               R"(\leq 34-12(M_1/M_2)=)", Fw(6, 2, limit), R"($不考虑自身挠曲二阶效应\\[9pt])");
            curvature = false;
            etans = 1.0f;
            cm = momentFactorCm(RM12);
            WR(9, R"($\eta_{ns}=1.0$\\[9pt])");
        }
    }
    if (curvature) {
        WR(8, " Lc=", Iw(7, LC), "mm; e0=", Fw(8, 2, E0), " mm; M1/M2=", Fw(6, 3, RM12), "; ea=", Fw(8, 2, ea), " mm");
        cm = momentFactorCm(RM12);
        if (cm > 1.0f) {
            WR(9, R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)", Fw(6, 3, RM12), "=", Fw(7, 3, cm),
               R"(>1$,\ 取$C_m=1$\\[9pt])");
            cm = 1.0f;
        } else if (cm < 0.7f) {
            WR(9, R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)", Fw(6, 3, RM12), "=", Fw(7, 3, cm),
               R"(<0.7$,\ 取$C_m=0.7$\\[9pt])");
            cm = 0.7f;
        } else {
            WR(9, R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)", Fw(6, 3, RM12), "=", Fw(7, 3, cm), R"($\\[9pt])");
        }
        // GB50010-2010 6.2.4-4: zeta_c = 0.5 fc A / N with N the capacity
        // sought. From zeta_c = 1 (the least capacity) each pass takes the
        // zeta_c of the capacity before it; the capacities rise to the one
        // that carries its own zeta_c.
        const REAL lcr = static_cast<double>(LC);
        const REAL area = c.b * c.h;
        REAL zc = 1.0f, nAt = std::numeric_limits<float>::quiet_NaN();
        for (int32_t pass = 0; pass < kZetaPasses; ++pass) {
            Check t = c;
            t.ei = eccentricityWith(cm, magnifierEtaNs(c.h0, lcr, c.h, zc, E0, ea), E0, ea);
            const REAL nu = capacityAt(t);
            if (pass > 0 && std::fabs(static_cast<double>(nu - nAt)) <= 1.0e-6 * std::fabs(static_cast<double>(nu)))
                break;
            nAt = nu;
            zc = heldZetaC(c.fc, area, nu);
        }
        const REAL zcFormula = curvatureFactorZetaC(c.fc, area, nAt);
        WR(9, R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取所求的$N_u$，自$\zeta_c=1$起迭代至$N_u$不变\\[9pt])");
        WR(9, R"($\zeta_c=0.5f_cA/N_u=0.5\times)", Fw(4, 1, c.fc), R"(\times)", Fw(9, 0, area), "/", Fw(10, 0, nAt),
           "=", Fw(7, 3, zcFormula), "$");
        if (zc != zcFormula) {
            // A capacity that is no compression has no zeta_c of its own.
            if (zcFormula > 1.0f)
                WR(9, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
            else
                WR(9, R"(,\ $N_u$不是压力,\ 取$\zeta_c=1.0$\\[9pt])");
            WR(8, " Cm=", Fw(5, 3, cm), "; ζc=0.5fcA/Nu=0.5×", Fw(4, 1, c.fc), "×", Fw(9, 0, area), "/",
               Fw(10, 0, nAt), "=", Fw(7, 3, zcFormula), "; 取ζc=1.0");
        } else {
            WR(9, R"(\\[9pt])");
            WR(8, " Cm=", Fw(5, 3, cm), "; ζc=0.5fcA/Nu=0.5×", Fw(4, 1, c.fc), "×", Fw(9, 0, area), "/",
               Fw(10, 0, nAt), "=", Fw(7, 3, zc));
        }
        etans = magnifierEtaNs(c.h0, lcr, c.h, zc, E0, ea);
        WR(9, R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
        WR(9, R"(\indent$=1+\frac{1}{1300\times()", Fw(6, 1, E0), "+", Fw(6, 1, ea), ")/", Iw(4, IH - IA),
           R"(}(\frac{)", Iw(7, LC), "}{", Iw(4, IH), R"(})^2\times)", Fw(5, 3, zc), "=", Fw(5, 3, etans),
           R"($\\[9pt])");
        const REAL part = c.h0 / (1300.0f * (E0 + ea));
        WR(8, " h0/[1300×(e0+ea)]=", Fw(5, 0, c.h0), "/[1300×(", Fw(7, 2, E0), "+", Fw(6, 2, ea), ")]=", Fw(7, 5, part));
    }

    // ② the compression zone, first as large eccentricity
    WR(9, R"(②计算受压区高度\\[9pt])");
    WR(9, R"( 先按大偏压建立方程，对压力作用点取矩\\[9pt])");
    const REAL cmeta = cm * etans;
    c.ei = eccentricityWith(cm, etans, E0, ea);
    if (cmeta < 1.0f) {
        WR(9, R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a=)", Fw(6, 1, E0), "+", Fw(6, 1, ea), "=", Fw(7, 1, c.ei),
           R"(mm$\\[9pt])");
    } else {
        WR(9, R"($e_i=C_m\eta_{ns}e_0+e_a=)", Fw(5, 3, cm), R"(\times)", Fw(5, 3, etans), R"(\times)", Fw(6, 1, E0),
           "+", Fw(6, 1, ea), "=", Fw(7, 1, c.ei), R"(mm$\\[9pt])");
    }
    c.e = c.ei + 0.5f * c.h - c.a;
    c.ep = c.ei - 0.5f * c.h + c.a;
    WR(9, "$e=e_i+h/2-a_s=", Fw(9, 1, c.ei), "+", Iw(4, IH), "/2-", Iw(4, IA), "=", Fw(7, 1, c.e), R"(mm$\\[9pt])");
    const std::string factors = rec("Cm=", Fw(5, 3, cm), "; ηns=", Fw(6, 3, etans), "; ea=", Fw(6, 1, ea),
                                    "mm; ei=e0+ea=", Fw(9, 1, c.ei), "mm");
    WR(8, " " + factors);
    WDialogPutString(1025, Chars<95>(factors).str());

    // ③ moments about the force, both layers at fy
    const FirstZone zone = firstZone(c);
    const REAL qa = zone.qa;
    WR(9, R"(③确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
    WR(9, R"($A=0.5\alpha_1f_cb=0.5\times)", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, IB),
       "=", Fw(7, 1, qa), R"($\\[9pt])");
    WR(9, R"($B=\alpha_1f_cb(e_i-0.5h)=)", Fw(4, 2, c.alpha1), R"(\times)", Fw(4, 1, c.fc), R"(\times)", Iw(4, IB),
       R"(\times()", Fw(9, 1, c.ei), R"(-0.5\times)", Iw(4, IH), ")=", Fw(10, 0, zone.qb), R"($\\[9pt])");
    WR(9, R"($C=f_y[A")", R"(_s(e_i-0.5h+a")", R"(_s)-A_s(e_i+0.5h-a_s)]$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(4, 0, c.fy), R"(\times[)", Fw(9, 1, c.Asp), R"(\times()", Fw(9, 1, c.ei),
       R"(-0.5\times)", Iw(4, IH), "+", Iw(3, IA), ")-", Fw(9, 1, c.As), R"(\times()", Fw(9, 1, c.ei),
       R"(+0.5\times)", Iw(4, IH), "-", Iw(4, IA), R"()]$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(15, 0, zone.qc), R"($\\[9pt])");
    const REAL qb = zone.b, qc = zone.c, disc = zone.disc, sq = zone.sq;
    WR(9, R"(化为标准二次方程$x^2+Bx+C=0$\\[9pt])");
    // A negative B^2 - 4C has no root to show on the sheet: it shows the
    // discriminant itself, and no line for x.
    if (disc < 0.0f)
        WR(9, R"($A=1,\ B=)", Fw(8, 1, qb), R"(,\ C=)", Fw(11, 0, qc), R"(,\ B^2-4C=)", Fw(15, 1, disc),
           R"($\\[9pt])");
    else
        WR(9, R"($A=1,\ B=)", Fw(8, 1, qb), R"(,\ C=)", Fw(11, 0, qc), R"(,\ \sqrt{B^2-4C}=)", Fw(15, 1, sq),
           R"($\\[9pt])");
    WR(8, " 首次解方程A=1; B=", Fw(11, 0, qb), "; C=", Fw(15, 0, qc), "; Sq=", Fw(15, 1, sq));
    const REAL x = zone.x;
    if (!(disc < 0.0f))
        WR(9, R"($x=\frac{-B+\sqrt{B^2-4C}}{2}=\frac{-()", Fw(8, 1, qb), R"()+\sqrt{()", Fw(8, 1, qb),
           R"()^2-4\times()", Fw(11, 0, qc), ")}}{2}=", Fw(6, 1, x), R"(mm$\\[9pt])");

    const REAL twoA = static_cast<double>(2 * IA);
    const REAL xbh = c.xib * c.h0;
    const REAL xyh = c.xiy * c.h0;
    std::string text;
    if (disc < 0.0f) {
        // Even without concrete the near bars at yield outweigh the far ones
        // about the force: the zone is shallower than 2a', the near bars stay
        // below yield, and GB50010-2010 6.2.14 takes moments about them.
        WR(9, R"($B^2-4C<0$,\ 方程无实根,\ 受压区高度小于$2a")", R"(_s$\\[9pt])");
        WR(8, " B^2-4C<0, 方程无实根, 受压区高度小于2a\"");
        text = nearBarsCase(c, x, true);
    } else if (x <= twoA) {
        text = nearBarsCase(c, x);
    } else if (x <= xbh) {
        text = largeCase(c, x);
    } else if (x < xyh) {
        text = smallCase(c);
    } else {
        text = fullSectionCase(c, x);
    }

    showResult(text);
    closeReports();
}

}  // namespace woj
