#include "columns/ecccheck.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/materials.h"
#include "columns/barlimits.h"
#include "columns/eccdesign.h"
#include "columns/secondorder.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// GB50010-2010 6.2.8-3: the far bars' stress, linear in xi, held within
// -fy <= sigma_s <= fy (6.2.8-5; both layers at fy in the bending plane).
REAL farBarStress(const EccSection& s, const REAL& h0, const REAL& x) {
    const REAL xi = x / h0;
    const REAL sigma = s.fy * (xi - s.beta1) / (s.xib - s.beta1);
    if (sigma > s.fy) return s.fy;
    if (sigma < -s.fy) return -s.fy;
    return sigma;
}

void smallZone(EccCapacity& r, const EccSection& s, const REAL& ei);
void farSideFailure(EccCapacity& r, const EccSection& s, const REAL& ei, const REAL& ea, const REAL& e0End);

}  // namespace

EccCapacity eccentricCapacity(const EccSection& s, const REAL& ei, const REAL& ea) {
    const REAL e0 = ei - ea;
    return eccentricCapacity(s, ei, ea, e0);
}

EccCapacity eccentricCapacity(const EccSection& s, const REAL& ei, const REAL& ea, const REAL& e0End) {
    const REAL a = static_cast<double>(s.IA);
    const REAL b = static_cast<double>(s.IB);
    const REAL h = static_cast<double>(s.IH);
    const REAL h0 = h - a;
    const REAL ab = s.alpha1 * s.fc * b;
    EccCapacity r;
    r.e = ei + 0.5f * h - a;
    r.ep = ei - 0.5f * h + a;
    r.B1 = r.C1 = r.x1 = r.B2 = r.C2 = r.x2 = r.x3 = kNaN;
    r.nMoment = kNaN;
    r.fcbh = s.fc * b * h;
    r.e0 = r.eRev = r.nRev = kNaN;

    // Moments about the force with both layers at fy (GB50010-2010 6.2.17-2
    // with sigma_s = fy): A x^2 + B x + C = 0, the larger root.
    r.qa = 0.5f * ab;
    r.qb0 = ab * (ei - 0.5f * h);
    r.qc0 = s.fy * (s.Asp * (ei - 0.5f * h + a) - s.As * (ei + 0.5f * h - a));
    r.qb = r.qb0 / r.qa;
    r.qc = r.qc0 / r.qa;
    r.disc = r.qb * r.qb - 4.0f * r.qc;
    r.xTrial = (-r.qb + std::sqrt(static_cast<double>(r.disc))) / 2.0f;

    if (r.disc < 0.0f || r.xTrial <= static_cast<double>(2 * s.IA)) {
        // The near bars do not yield: 6.2.14 about them, N e'_s = fy As (h - a - a').
        r.zone = EccZone::NearBars;
        r.x = r.xc = r.xTrial;
        r.sigmas = s.fy;
        r.nForce = s.fy * s.As * (h0 - a) / r.ep;
        r.nBalance = r.nu = r.nForce;
        return r;
    }
    if (r.xTrial <= s.xib * h0) {
        r.zone = EccZone::Large;
        r.x = r.xc = r.xTrial;
        r.sigmas = s.fy;
        r.nForce = ab * r.x + s.fy * (s.Asp - s.As);
        r.nMoment = (ab * r.x * (h0 - 0.5f * r.x) + s.fy * s.Asp * (h0 - a)) / r.e;
        r.nBalance = r.nu = r.nForce;
        return r;
    }

    smallZone(r, s, ei);
    farSideFailure(r, s, ei, ea, e0End);
    return r;
}

namespace {

// Small eccentricity: the force and moment equations together with the far
// bars' stress of 6.2.8, as moments about the force divided by alpha_1 fc b.
// That balance is negative at x = xi_b h0 (the root of the first equation
// took both layers at fy there). On each piece of x (sigma_s linear, sigma_s
// at -fy, the block stopped at h) it is an upward parabola or a rising line,
// negative where the piece begins: at most one root each, and the first piece
// that holds its root is the zone. The capacity by the force equation, or
// with everything at its strength the smaller of force and moment.
void smallZone(EccCapacity& r, const EccSection& s, const REAL& ei) {
    const REAL a = static_cast<double>(s.IA);
    const REAL b = static_cast<double>(s.IB);
    const REAL h = static_cast<double>(s.IH);
    const REAL h0 = h - a;
    const REAL xicy = 2.0f * s.beta1 - s.xib;
    const REAL ab = s.alpha1 * s.fc * b;
    const REAL epNear = 0.5f * h - ei - a;   // the force to the near bars, on the far side from the far bars
    const REAL xyh = xicy * h0;
    const REAL edge = xyh < h ? xyh : h;
    r.B1 = (1.0f - s.fy * s.As / ((s.xib - s.beta1) * ab * h0)) * r.e - h0;
    r.C1 = (s.beta1 * s.fy * s.As * r.e / (s.xib - s.beta1) - s.fy * s.Asp * epNear) / ab;
    r.x1 = -r.B1 + std::sqrt(static_cast<double>(r.B1 * r.B1 - 2.0f * r.C1));
    if (r.x1 <= edge) {
        r.zone = EccZone::Small;
        r.x = r.x1;
    } else if (xyh < h) {
        // The far bars yield in compression before the zone reaches h.
        r.B2 = ei - 0.5f * h;
        r.C2 = s.fy * (s.As * r.e - s.Asp * epNear) / ab;
        r.x2 = -r.B2 + std::sqrt(static_cast<double>(r.B2 * r.B2 - 2.0f * r.C2));
        r.zone = r.x2 <= h ? EccZone::SmallYield : EccZone::Squash;
        r.x = r.x2;
    } else {
        // The zone passes h while the far bars are below yield: the block
        // stops at h (its force alpha_1 fc b h at ei from the force) and
        // sigma_s alone still varies.
        if (s.As > 0.0f) {
            r.x3 = s.beta1 * h0 + (s.xib - s.beta1) * h0 * (ab * h * ei - s.fy * s.Asp * epNear) / (s.fy * s.As * r.e);
            r.zone = r.x3 < xyh ? EccZone::SmallBeyond : EccZone::Squash;
            r.x = r.x3;
        } else {
            r.zone = EccZone::Squash;
        }
    }
    if (r.zone == EccZone::Squash) {
        r.x = h > xyh ? h : xyh;
        r.xc = h;
        r.sigmas = -s.fy;
    } else {
        r.xc = r.x < h ? r.x : h;
        r.sigmas = r.zone == EccZone::SmallYield ? REAL(-s.fy) : farBarStress(s, h0, r.x);
    }
    r.nForce = ab * r.xc + s.fy * s.Asp - r.sigmas * s.As;
    r.nMoment = (ab * r.xc * (h0 - 0.5f * r.xc) + s.fy * s.Asp * (h0 - a)) / r.e;
    // With everything at its strength the force equation alone can fall short
    // of the moment; the two agree wherever a zone balances both.
    r.nBalance = r.zone == EccZone::Squash && r.nMoment < r.nForce ? r.nMoment : r.nForce;
    r.nu = r.nBalance;
}

// GB50010-2010 6.2.17-5: above fc b h the far side may fail first; e' = h/2
// - a' - (e0 - ea) with e0 the end section's M2/N: the second-order moment
// moves N away from the far bars and would raise what they carry, so it is
// not counted here.
void farSideFailure(EccCapacity& r, const EccSection& s, const REAL& ei, const REAL& ea, const REAL& e0End) {
    const REAL a = static_cast<double>(s.IA);
    const REAL h = static_cast<double>(s.IH);
    const REAL h0 = h - a;
    if (r.nBalance > r.fcbh) {
        r.reverseChecked = true;
        const REAL amplified = ei - ea;
        // Below by more than the sheet's 0.1 mm: ei = e0 + ea rounds.
        r.e0FromEnd = amplified - e0End > 0.05f;
        r.e0 = r.e0FromEnd ? e0End : amplified;
        r.eRev = 0.5f * h - a - (r.e0 - ea);
        if (r.eRev > 0.0f) {
            r.nRev = (r.fcbh * (h0 - 0.5f * h) + s.fy * s.As * (h0 - a)) / r.eRev;
            const REAL bound = r.nRev > r.fcbh ? r.nRev : r.fcbh;
            if (bound < r.nu) r.nu = bound;
        }
    }
}

}  // namespace

namespace {

// The section and the eccentricity a run reports on.
struct Check {
    EccSection s;
    REAL a, b, h, h0, xiy;
    REAL ei, ea;
};

// Passes of the zeta_c iteration: each brings the capacity closer to the
// one that carries its own zeta_c; a few settle it to single precision.
constexpr int32_t kZetaPasses = 100;

// GB50010-2010 6.2.4-1: ei = Cm eta_ns e0 + ea, Cm eta_ns not below 1.
REAL eccentricityWith(const REAL& cm, const REAL& etans, const REAL& e0, const REAL& ea) {
    const REAL cmeta = cm * etans;
    return cmeta < 1.0f ? e0 + ea : cmeta * e0 + ea;
}

void sheetCapacityHeading(const char* number = "④") { WR(9, number, R"(计算承载力$N_u$\\[9pt])"); }

// x <= 2a': the near bars do not reach yield (6.2.14).
void nearBarsCase(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    if (k.disc < 0.0f) {
        // Even without concrete the near bars at yield outweigh the far ones
        // about the force: the zone is shallower than 2a'.
        WR(9, R"($B^2-4C<0$,\ 方程无实根,\ 受压区高度小于$2a")", R"(_s$\\[9pt])");
        WR(8, " B^2-4C<0, 方程无实根, 受压区高度小于2a\"");
    }
    sheetCapacityHeading();
    WR(9, R"($x\leq2a")", R"(_s$,\ 大偏心受压\\[9pt])");
    WR(9, R"($N_u=\frac{f_yA_s(h_0-a")", R"(_s)}{e")", R"(}=\frac{)", Fw(4, 0, s.fy), R"(\times)", Fw(6, 1, s.As),
       R"(\times()", Iw(4, s.IH - s.IA), "-", Iw(3, s.IA), ")}{", Fw(7, 1, k.ep), "}=", Fw(8, 2, k.nu / 1000.0f),
       R"(kN$\\[9pt])");
    WR(8, " Nu=", Fw(8, 2, k.nu / 1000.0f), "kN");
}

// 2a' < x <= xi_b h0: both layers yield (6.2.17-1).
void largeCase(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    sheetCapacityHeading();
    WR(9, R"($x>2a")", R"(_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])");
    WR(9, R"($N_u=\alpha_1f_cbx+f_y(A")", R"(_s-A_s)$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), R"(\times)",
       Fw(6, 1, k.x), "+", Fw(4, 0, s.fy), R"(\times()", Fw(7, 1, s.Asp), "-", Fw(7, 1, s.As), ")=",
       Fw(8, 2, k.nu / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " Nu=α1×Fc×b×x+Fy(A\"s-As)");
    WR(8, " =", Fw(4, 2, s.alpha1), "×", Fw(4, 1, s.fc), "×", Iw(4, s.IB), "×", Fw(6, 1, k.x), "+", Fw(4, 0, s.fy),
       "×(", Fw(7, 1, s.Asp), "-", Fw(7, 1, s.As), ")=", Fw(8, 2, k.nu / 1000.0f), "kN");
    WR(8, " x=", Fw(9, 2, k.x), "mm; Nu=", Fw(12, 2, k.nu / 1000.0f), "kN");
}

// The quadratic 1/2 x^2 + B x + C = 0 of a piece and its root.
void sheetZoneRoot(const REAL& B, const REAL& C, const REAL& x) {
    WR(9, R"($x=-B+\sqrt{B^2-2C}=-()", Fw(8, 1, B), R"()+\sqrt{()", Fw(8, 1, B), R"()^2-2\times()", Fw(11, 0, C),
       ")}=", Fw(6, 1, x), R"(mm$\\[9pt])");
}

// Which piece of x the zone lies in, past the first root where it is not
// there: the far bars yielding first (sigma_s = -f_y), or the zone past h
// with sigma_s still linear.
void zonePieceLines(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    const REAL xyh = c.xiy * c.h0;
    const REAL epNear = 0.5f * c.h - c.ei - c.a;
    const REAL xi1 = k.x1 / c.h0;
    if (k.zone == EccZone::Small) {
        WR(9, R"($\xi_b<\xi=)", Fw(5, 3, xi1), R"(<\xi_y=2\beta_1-\xi_b=2\times)", Fw(4, 2, s.beta1), "-",
           Fw(5, 3, s.xib), "=", Fw(5, 3, c.xiy), R"(,\ x\leq h$\\[9pt])");
    } else if (xyh < c.h) {
        // The far bars reach yield in compression first.
        WR(9, R"($\xi=)", Fw(5, 3, xi1), R"(\geq\xi_y=2\beta_1-\xi_b=)", Fw(5, 3, c.xiy),
           R"($,\ 远侧钢筋受压屈服,\ 取$\sigma_s=-f_y$重新计算:\ $A=1/2$\\[9pt])");
        WR(9, R"($B=e_i-0.5h=)", Fw(7, 1, c.ei), R"(-0.5\times)", Iw(4, s.IH), "=", Fw(7, 1, k.B2),
           R"($\\[9pt])");
        WR(9, R"($C=\frac{f_y(A_se-A")", R"(_se")", R"()}{\alpha_1f_cb}=\frac{)", Fw(4, 0, s.fy), R"(\times()",
           Fw(6, 1, s.As), R"(\times)", Fw(6, 1, k.e), "-", Fw(6, 1, s.Asp), R"(\times)", Fw(6, 1, epNear), ")}{",
           Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), "}=", Fw(9, 0, k.C2),
           R"($\\[9pt])");
        sheetZoneRoot(k.B2, k.C2, k.x2);
        if (k.zone == EccZone::SmallYield)
            WR(9, "$x=", Fw(6, 1, k.x2), R"(\leq h=)", Iw(4, s.IH), R"(mm$\\[9pt])");
    } else {
        // The zone passes h while the far bars are below yield.
        WR(9, "$x=", Fw(6, 1, k.x1), ">h=", Iw(4, s.IH),
           R"(mm$,\ 混凝土受压区取$h$,\ $\sigma_s$仍按6.2.8,\ 由力矩平衡:\\[9pt])");
        if (s.As > 0.0f) {
            WR(9, R"($x=\beta_1h_0+\frac{(\xi_b-\beta_1)h_0(\alpha_1f_cbhe_i-f_yA")", R"(_se")",
               R"()}{f_yA_se}$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(4, 2, s.beta1), R"(\times)", Iw(4, s.IH - s.IA), R"(+\frac{()", Fw(5, 3, s.xib),
               "-", Fw(4, 2, s.beta1), R"()\times)", Iw(4, s.IH - s.IA), R"(\times()", Fw(4, 2, s.alpha1),
               R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), R"(\times)", Iw(4, s.IH), R"(\times)",
               Fw(6, 1, c.ei), "-", Fw(4, 0, s.fy), R"(\times)", Fw(6, 1, s.Asp), R"(\times)", Fw(6, 1, epNear),
               ")}{", Fw(4, 0, s.fy), R"(\times)", Fw(6, 1, s.As), R"(\times)", Fw(6, 1, k.e), "}=", Fw(6, 1, k.x3),
               R"(mm$\\[9pt])");
            if (k.zone == EccZone::SmallBeyond)
                WR(9, R"($\xi=)", Fw(5, 3, k.x3 / c.h0), R"(<\xi_y=)", Fw(5, 3, c.xiy), R"($\\[9pt])");
        }
    }
}

// xi_b h0 < x: the zone again from both equilibrium equations with the far
// bars' stress of 6.2.8 (GB50010-2010 6.2.17-1, -2), taken about the force.
void smallCase(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    const REAL xbh = s.xib * c.h0;
    const REAL epNear = 0.5f * c.h - c.ei - c.a;
    WR(8, " x>ξb×h0, 小偏心受压, 按规范6.2.17重新计算x, σs按6.2.8");
    WR(9, "$x=", Fw(6, 1, k.xTrial), R"(>\xi_bh_0=)", Fw(5, 3, s.xib), R"(\times)", Iw(4, s.IH - s.IA), "=",
       Fw(6, 1, xbh), R"(mm$,\ 小偏心受压\\[9pt])");
    WR(9, R"(④按规范6.2.17由力和力矩平衡重新计算受压区高度,\ $\sigma_s$按规范6.2.8\\[9pt])");
    WR(9, R"($N=\alpha_1f_cbx+f_yA")", R"(_s-\sigma_sA_s,\ \ Ne=\alpha_1f_cbx(h_0-0.5x)+f_yA")", R"(_s(h_0-a")",
       R"(_s)$\\[9pt])");
    WR(9, R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1},\ -f_y\leq\sigma_s\leq f_y$,\ 混凝土受压区高度不超过$h$\\[9pt])");
    WR(8, " e=ei+0.5hc-as=", Fw(7, 1, c.ei), "+0.5×", Iw(4, s.IH), "-", Iw(3, s.IA), "=", Fw(7, 1, k.e), "mm");
    WR(9, "$e=e_i+0.5h_c-a_s=", Fw(7, 1, c.ei), R"(+0.5\times)", Iw(4, s.IH), "-", Iw(3, s.IA), "=", Fw(7, 1, k.e),
       R"(mm$\\[9pt])");
    WR(9, R"($e")", R"(=0.5h_c-e_i-a")", R"(_s=0.5\times)", Iw(4, s.IH), "-", Fw(7, 1, c.ei), "-", Iw(3, s.IA),
       "=", Fw(7, 1, epNear), R"(mm$\\[9pt])");
    WR(8, " e\"=0.5hc-ei-a\"s=0.5×", Iw(4, s.IH), "-", Fw(7, 1, c.ei), "-", Iw(3, s.IA), "=", Fw(7, 1, epNear), "mm");

    // sigma_s linear in xi, the zone within the section.
    WR(9, R"(⑤再次确定方程$Ax^2+Bx+C=0$的系数,\ $A=1/2$\\[9pt])");
    WR(9, R"($B=(1-\frac{1}{\xi_b-\beta_1}\frac{f_yA_s}{\alpha_1f_cbh_0})e-h_0$\\[9pt])");
    WR(9, R"(\indent$=(1-\frac{1}{)", Fw(5, 3, s.xib), "-", Fw(4, 2, s.beta1), R"(}\frac{)", Fw(4, 0, s.fy),
       R"(\times)", Fw(6, 1, s.As), "}{", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB),
       R"(\times)", Iw(4, s.IH - s.IA), R"(})\times)", Fw(6, 1, k.e), "-", Iw(4, s.IH - s.IA), "=", Fw(6, 1, k.B1),
       R"($\\[9pt])");
    WR(9, R"($C=\frac{1}{\alpha_1f_cb}(\frac{\beta_1}{\xi_b-\beta_1}f_yA_se-f")", R"(_yA")", R"(_se")",
       R"()$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(4, 0, s.fy), "}{", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)",
       Iw(4, s.IB), R"(}(\frac{)", Fw(4, 2, s.beta1), "}{", Fw(5, 3, s.xib), "-", Fw(4, 2, s.beta1), "}",
       Fw(6, 1, s.As), R"(\times)", Fw(6, 1, k.e), "-", Fw(6, 1, s.Asp), R"(\times)", Fw(6, 1, epNear), ")=",
       Fw(9, 0, k.C1), R"($\\[9pt])");
    sheetZoneRoot(k.B1, k.C1, k.x1);
    zonePieceLines(c, k);
    if (k.zone == EccZone::Squash) {
        WR(9, R"($x\geq h,\ \xi\geq\xi_y$:\ 全截面受压,\ 两侧钢筋均受压屈服,\ 取$x=h,\ \sigma_s=-f_y$\\[9pt])");
        WR(8, " x≥h, ξ≥ξy: 全截面受压, 两侧钢筋均受压屈服, σs=-fy");
    }
    const REAL xi = k.x / c.h0;
    if (k.zone == EccZone::Squash || k.zone == EccZone::SmallYield) {
        WR(9, R"($\sigma_s=-f_y=)", Fw(6, 1, k.sigmas), R"(MPa$\\[9pt])");
    } else {
        WR(9, R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=)", Fw(4, 0, s.fy), R"(\times\frac{)", Fw(6, 4, xi),
           "-", Fw(4, 2, s.beta1), "}{", Fw(5, 3, s.xib), "-", Fw(4, 2, s.beta1), "}=", Fw(7, 1, k.sigmas),
           R"(MPa$\\[9pt])");
    }
    WR(8, " x=", Fw(9, 2, k.x), "mm; ξ=", Fw(5, 3, xi), "; σs=", Fw(8, 2, k.sigmas), "MPa");

    // The capacity by the force equation, and the moment equation beside it.
    sheetCapacityHeading("⑥");
    const bool full = k.zone == EccZone::Squash || k.xc < k.x;
    // With everything at its strength the smaller of the two governs.
    const char* squashBy = k.zone != EccZone::Squash ? ""
                           : k.nMoment < k.nForce    ? R"(,\ 力矩平衡控制)"
                                                     : R"(,\ 力平衡控制)";
    const char* depth = full ? "h" : "x";
    WR(9, R"($N_u=\alpha_1f_cb)", depth, R"(+f_yA")", R"(_s-\sigma_sA_s=)", Fw(4, 2, s.alpha1), R"(\times)",
       Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), R"(\times)", Fw(6, 1, k.xc), "+", Fw(4, 0, s.fy), R"(\times)",
       Fw(6, 1, s.Asp), "-(", Fw(6, 1, k.sigmas), R"()\times)", Fw(6, 1, s.As), "=", Fw(8, 2, k.nForce / 1000.0f),
       R"(kN$\\[9pt])");
    WR(9, R"($\frac{\alpha_1f_cb)", depth, "(h_0-0.5", depth, R"()+f_yA")", R"(_s(h_0-a")", R"(_s)}{e}=\frac{)",
       Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB), R"(\times)", Fw(6, 1, k.xc),
       R"(\times()", Iw(4, s.IH - s.IA), R"(-0.5\times)", Fw(6, 1, k.xc), ")+", Fw(4, 0, s.fy), R"(\times)",
       Fw(6, 1, s.Asp), R"(\times()", Iw(4, s.IH - s.IA), "-", Iw(3, s.IA), ")}{", Fw(7, 1, k.e), "}=",
       Fw(8, 2, k.nMoment / 1000.0f), "kN$", squashBy, R"(\\[9pt])");
    WR(8, " Nu=α1×Fc×b×x+Fy×A\"s-σs×As=", Fw(8, 2, k.nForce / 1000.0f), "kN; 对As取矩: Nu=",
       Fw(8, 2, k.nMoment / 1000.0f), "kN");
    WR(8, " x=", Fw(9, 2, k.x), "mm; Nu=", Fw(12, 2, k.nBalance / 1000.0f), "kN");
}

// GB50010-2010 6.2.17-5: with N above fc b h the far side is checked as well.
void reverseCheck(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    WR(9, "$N=", Fw(8, 2, k.nBalance / 1000.0f), R"(kN>f_cbh=)", Fw(4, 1, s.fc), R"(\times)", Iw(4, s.IB),
       R"(\times)", Iw(4, s.IH), "=", Fw(8, 2, k.fcbh / 1000.0f),
       R"(kN$,\ 按规范6.2.17-5验算$A_s$一侧的破坏\\[9pt])");
    WR(9, R"($e")", R"(=h/2-a")", R"(_s-(e_0-e_a)=)", Iw(4, s.IH), "/2-", Iw(3, s.IA), "-(", Fw(7, 1, k.e0), "-",
       Fw(5, 1, c.ea), ")=", Fw(7, 1, k.eRev),
       k.e0FromEnd ? R"(mm$,\ $e_0$取端截面的$M_2/N$,\ 不计二阶效应的放大(偏于安全)\\[9pt])"
                   : R"(mm,\ e_0=e_i-e_a$\\[9pt])");
    WR(8, " N>fc×b×h=", Fw(8, 2, k.fcbh / 1000.0f), "kN, 按6.2.17-5验算: e\"=h/2-a\"s-(e0-ea)=", Fw(7, 1, k.eRev),
       "mm", k.e0FromEnd ? ", e0取端截面M2/N, 不计二阶效应放大" : "");
    if (!(k.eRev > 0.0f)) {
        bothReports("e\"≤0, 轴力不在两侧钢筋之间, 不发生As一侧的破坏");
        return;
    }
    WR(9, R"($N\leq\frac{f_cbh(h_0-0.5h)+f_yA_s(h_0-a_s)}{e")", R"(}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(4, 1, s.fc), R"(\times)",
       Iw(4, s.IB), R"(\times)", Iw(4, s.IH), R"(\times()", Iw(4, s.IH - s.IA), R"(-0.5\times)", Iw(4, s.IH), ")+",
       Fw(4, 0, s.fy), R"(\times)", Fw(6, 1, s.As), R"(\times()", Iw(4, s.IH - s.IA), "-", Iw(3, s.IA), ")}{",
       Fw(7, 1, k.eRev), "}=", Fw(8, 2, k.nRev / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " N≤[fc×b×h(h0-0.5h)+Fy×As(h0-as)]/e\"=", Fw(8, 2, k.nRev / 1000.0f), "kN");
    if (!(k.nRev < k.nBalance)) {
        bothReports("反向破坏不控制");
    } else if (k.nRev >= k.fcbh) {
        WR(9, R"(反向破坏控制,\ $N_u=)", Fw(8, 2, k.nu / 1000.0f), R"(kN$\\[9pt])");
        WR(8, " 反向破坏控制, Nu=", Fw(8, 2, k.nu / 1000.0f), "kN");
    } else {
        // Up to fc b h the clause asks for no such check.
        WR(9, R"($N\leq f_cbh$时不需此验算,\ 超过$f_cbh$的轴力不满足上式,\ 取$N_u=f_cbh=)", Fw(8, 2, k.nu / 1000.0f),
           R"(kN$\\[9pt])");
        WR(8, " N≤fcbh时不需此验算, 超过fcbh的轴力不满足上式, 取Nu=fcbh=", Fw(8, 2, k.nu / 1000.0f), "kN");
    }
}

// The largest eccentricity (mm) the check works: 1e8, the physical limit of
// every real a dialog takes, past any member in mm.
constexpr float kLargestEccentricity = 1.0e8f;

// The result line's note that 6.2.15 out of the bending plane was not worked.
constexpr const char* kOutOfPlaneNotWorked = "(平面外轴压未验)";

// The capacity in the result line, and what bounds it.
std::string resultText(const Check& c, const EccCapacity& k, bool mirrored) {
    std::string text = mirrored ? "e0<0,As与A\"s互换;" : "";
    const REAL nu = k.nu / 1000.0f;
    // No root, or one that is no depth: the zone is shallower than 2a'.
    if (k.zone == EccZone::NearBars && !(k.x > 0.0f))
        text += rec("x<2a\"=", Fw(7, 1, 2.0f * c.a), "mm, Nu=", Fw(8, 2, nu), "kN");
    else if (k.zone == EccZone::NearBars)
        text += rec("x=", Fw(7, 1, k.x), "mm, Nu=", Fw(8, 2, nu), "kN");
    else if (k.zone == EccZone::Squash)
        text += rec("x≥h, Nu=", Fw(12, 2, nu), "kN");
    else
        text += rec("x=", Fw(7, 1, k.x), "mm, Nu=", Fw(12, 2, nu), "kN");
    if (k.nu < k.nBalance) text += k.nRev >= k.fcbh ? "(6.2.17-5)" : "(取fcbh,6.2.17-5)";
    return text;
}

// The other end's eccentricity M1/M2 x e0 held as e0 is (RM12's second
// rule). A negative e0 and a ratio M1/M2 past 1 in size are the check's own
// cases, any finite value taken.
RealRule otherEndWithin(const REAL& E0) {
    return [&E0](ArgumentCheck& c, const Argument& a, const REAL& RM12) {
        const double other = static_cast<double>(RM12) * E0;
        if (!std::isfinite(other) || std::fabs(static_cast<double>(E0)) > kLargestEccentricity) return;
        const std::string most = givenValue(kLargestEccentricity);
        c.require(std::fabs(other) <= kLargestEccentricity, a, RM12,
                  {"应使|M1/M2×e0|不大于" + most, R"(应使$|M_1/M_2\times e_0|$不大于$)" + most + "$"});
    };
}

// The arguments ZUNEN's table refused, named on both reports under the
// sheet's heading, the first in field 1025; both units closed. True when any
// is (KERR says so).
bool refusedArguments(const ArgumentCheck& c, int32_t& KERR) {
    KERR = c.refused() ? kArgumentRefused : kArgumentsTaken;
    if (!c.refused()) return false;
    sheetHeading(209, "zun0209.pdf", "单偏压柱复核轴力(已知e0求N)");
    c.report();
    // Whole, as the brief report has it: a 95-byte result text could cut it.
    WDialogPutString(1025, c.first());
    closeReports();
    return true;
}

// The run as given: M1/M2 as 6.2.3 orders it, e0 of the larger end, and the
// layers seen from the face the force is on.
struct Given {
    EndMoments em;
    REAL e0Given, r12, e0;
    bool mirrored;
};

// GB50010-2010 6.2.3: M2 is the end moment of the larger size. A ratio
// |M1/M2| > 1 names the other end's moment M1 = RM12 M2 the larger: its
// eccentricity RM12 e0 is checked, with M1/M2 = 1/RM12. A negative e0 puts
// the force on the side of AS: the same section seen from the other face,
// its layers swapped (M1/M2 keeps its sign).
Given givenOf(const REAL& E0, const REAL& RM12) {
    Given g;
    g.em = orderEndMoments(RM12 * E0, E0);
    g.e0Given = g.em.swapped ? g.em.m2 : E0;
    g.r12 = g.em.swapped ? g.em.ratio : RM12;
    g.mirrored = g.e0Given < 0.0f;
    g.e0 = g.mirrored ? REAL(-g.e0Given) : g.e0Given;
    return g;
}

// The section, its materials and its layers as the check takes them.
Check checkOf(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
              const REAL& AS, const REAL& ASBAR, const Given& g) {
    Check c;
    EccSection& s = c.s;
    s.IA = IA;
    s.IB = IB;
    s.IH = IH;
    s.As = g.mirrored ? ASBAR : AS;
    s.Asp = g.mirrored ? AS : ASBAR;
    const REAL fcu = static_cast<double>(ICS);
    s.fc = GETFC(fcu);
    s.fy = GETFY(ISS);
    s.alpha1 = stressBlockAlpha1(fcu);
    s.beta1 = stressBlockBeta1(fcu);
    s.xib = CKMAX(fcu, ISS);
    c.xiy = 2.0f * s.beta1 - s.xib;
    c.a = static_cast<double>(IA);
    c.b = static_cast<double>(IB);
    c.h = static_cast<double>(IH);
    c.h0 = c.h - c.a;
    c.ea = accidentalEccentricity(c.h);
    return c;
}

// The inputs on both reports, the sheet's heading and picture, the ends and
// faces as taken, h0.
void inputLines(const Check& c, const int32_t& ICS, const int32_t& ISS, const REAL& AS, const REAL& ASBAR,
                const REAL& E0, const int32_t& LC, const REAL& RM12, const Given& g) {
    const EccSection& s = c.s;
    const int32_t IA = s.IA, IB = s.IB, IH = s.IH;
    WR(8, " b=", Fw(6, 0, c.b), "; h=", Fw(6, 0, c.h), "; a=", Iw(3, IA), "mm; C", Iw(2, ICS), "; Fy=", Fw(4, 0, s.fy),
       "MPa; As=", Fw(7, 1, AS), "; A\"s=", Fw(7, 1, ASBAR), "mm^2");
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
    if (g.em.swapped) {
        WR(9, R"($|M_1/M_2|>1$,\ 按规范6.2.3取绝对值较大的端弯矩为$M_2$:\ $e_0=)", Fw(8, 3, RM12), R"(\times)",
           Fw(7, 1, E0), "=", Fw(8, 1, g.e0Given), R"(mm,\ M_1/M_2=1/)", Fw(8, 3, RM12), "=", Fw(6, 3, g.r12),
           R"($\\[9pt])");
        WR(8, " |M1/M2|>1, 按规范6.2.3取绝对值较大的端弯矩为M2: e0=", Fw(8, 3, RM12), "×", Fw(7, 1, E0), "=",
           Fw(8, 1, g.e0Given), "mm, M1/M2=1/", Fw(8, 3, RM12), "=", Fw(6, 3, g.r12));
    }
    if (g.mirrored) {
        WR(9, R"($e_0<0$,\ 轴力偏向$A_s$一侧:\ 按$|e_0|=)", Fw(7, 1, g.e0), R"(mm$计算,\ $A_s$与$A")",
           R"(_s$互换,\ $A_s=)", Fw(7, 1, s.As), R"(mm^2,\ A")", "_s=", Fw(7, 1, s.Asp), R"(mm^2$\\[9pt])");
        WR(8, " e0<0, 轴力偏向As一侧: 按|e0|=", Fw(7, 1, g.e0), "mm计算, As与A\"s互换, As=", Fw(7, 1, s.As), "; A\"s=",
           Fw(7, 1, s.Asp), "mm^2");
    }
    WR(9, "$h_0=h-a_s=", Iw(5, IH), "-", Iw(3, IA), "=", Iw(5, IH - IA), R"(mm$\\[9pt])");
}

// The gross area and f_c A as the single-precision values the lines print.
REAL grossArea(const Check& c) {
    const REAL area = c.b * c.h;
    return area;
}
REAL concreteForce(const Check& c) {
    const REAL fcA = c.s.fc * grossArea(c);
    return fcA;
}

// What step ① settled: whether the curvature counts, Cm and eta_ns, and
// whether the capacity is held at 0.9 fc A.
struct Curvature {
    bool counts = true;
    bool byAxial = false;   // counted for the axial ratio alone: from N = 0.9 fc A on
    bool capped = false;    // the capacity held at 0.9 fc A
    REAL cm, etans;
    REAL nFirst;            // the capacity with the curvature left out
    REAL nLimit;            // 0.9 fc A
};

// GB50010-2010 6.2.3's three conditions, the axial ratio the one at the
// capacity without the curvature; where none brings it in, eta_ns 1.
void curvatureTest(const Check& c, const int32_t& LC, const REAL& r12, const REAL& lci, Curvature& v) {
    const EccSection& s = c.s;
    const REAL area = grossArea(c);
    const REAL ri = rectangularRadiusOfGyration(c.h);
    const SecondOrderTest first = secondOrderTest(r12, v.nFirst / concreteForce(c), lci);
    if (first.ratioOver()) {
        WR(9, R"($M_1/M_2>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
        return;
    }
    WR(9, R"($M_1/M_2 \leq 0.9$\\[9pt])");
    // lc/i and its limit to the places that show how they compare
    // (7968/173.21 = 46.0025 had printed "46.00>... 46.00").
    const int places = comparisonDecimals(lci, first.limit, 2);
    if (first.slender()) {
        WR(9, R"(但$\frac{l_c}{i}=\frac{)", Iw(7, LC), "}{", Fw(7, 2, ri), "}=", Fw(7 + places, places, lci),
           ">34-12(M_1/M_2)=", Fw(4 + places, places, first.limit), R"($须考虑自身挠曲二阶效应\\[9pt])");
        return;
    }
    WR(9, R"(且$\frac{l_c}{i}=\frac{)", Iw(7, LC), "}{", Fw(7, 2, ri), "}=", Fw(4 + places, places, lci),
       R"(\leq 34-12(M_1/M_2)=)", Fw(4 + places, places, first.limit), R"($\\[9pt])");
    const std::string atFirst =
        rec(R"(按$e_i=e_0+e_a$(不计二阶效应)求得$N_u=)", Fw(10, 2, v.nFirst / 1000.0f), R"(kN,\ N_u/(f_cA)=)",
            Fw(10, 0, v.nFirst), "/(", Fw(4, 1, s.fc), R"(\times)", Fw(9, 0, area), ")=", Fw(6, 3, first.axial));
    if (first.axialOver()) {
        v.byAxial = true;
        WR(9, atFirst, R"(>0.9$,\ 轴压比超过0.9时须考虑自身挠曲二阶效应\\[9pt])");
        return;
    }
    WR(9, atFirst, R"(\leq0.9$,\ 不考虑自身挠曲二阶效应\\[9pt])");
    v.counts = false;
    v.etans = 1.0f;
    v.cm = momentFactorCm(r12);
    WR(9, R"($\eta_{ns}=1.0$\\[9pt])");
}

// GB50010-2010 6.2.4-4: zeta_c = 0.5 fc A / N with N the capacity sought.
// From the least force at which the curvature counts (zeta_c = 1, or
// 0.9 fc A where the axial ratio alone brings it in) each pass takes the
// zeta_c of the capacity before it; the capacities rise to the one that
// carries its own zeta_c. Counted for the axial ratio alone, a capacity with
// the curvature below 0.9 fc A where the one without reaches it: the member
// carries up to 0.9 fc A, where the curvature begins to count, and no more
// (capped). Returns zeta_c; NAT the capacity it was taken at.
REAL zetaCIteration(const Check& c, const REAL& lcr, const REAL& e0, Curvature& v, REAL& nAt) {
    const EccSection& s = c.s;
    const REAL area = grossArea(c);
    const auto capacityAt = [&](const REAL& zeta) {
        return eccentricCapacity(s, eccentricityWith(v.cm, magnifierEtaNs(c.h0, lcr, c.h, zeta, e0, c.ea), e0, c.ea),
                                 c.ea, e0)
            .nu;
    };
    REAL zc = v.byAxial ? heldZetaC(s.fc, area, v.nLimit) : REAL(1.0f);
    nAt = kNaN;
    if (v.byAxial) {
        nAt = capacityAt(zc);
        v.capped = !(nAt >= v.nLimit);
    }
    if (v.capped) return zc;
    for (int32_t pass = 0; pass < kZetaPasses; ++pass) {
        const REAL nu = capacityAt(zc);
        if (pass > 0 && std::fabs(static_cast<double>(nu - nAt)) <= 1.0e-6 * std::fabs(static_cast<double>(nu)))
            break;
        nAt = nu;
        zc = heldZetaC(s.fc, area, nu);
    }
    return zc;
}

// zeta_c as taken, on both reports: at the force NZETA, held at 1.0, or 1.0
// where that force is no compression.
void zetaCLines(const Check& c, const Curvature& v, const REAL& zc, const REAL& nZeta) {
    const EccSection& s = c.s;
    const REAL area = c.b * c.h;
    const REAL zcFormula = curvatureFactorZetaC(s.fc, area, nZeta);
    if (v.capped)
        WR(9, R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取轴压比超过0.9的最小轴力$0.9f_cA=)", Fw(10, 0, v.nLimit),
           R"(N$\\[9pt])");
    else if (v.byAxial)
        WR(9, R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取所求的$N_u$，自$N=0.9f_cA$起迭代至$N_u$不变\\[9pt])");
    else
        WR(9, R"(规范6.2.4:\ $\zeta_c=0.5f_cA/N$，$N$取所求的$N_u$，自$\zeta_c=1$起迭代至$N_u$不变\\[9pt])");
    const char* nName = v.capped ? "N" : "N_u";
    const char* nBrief = v.capped ? "N" : "Nu";
    if (!(nZeta > 0.0f)) {
        // A capacity that is no compression has no zeta_c of its own (and
        // none of 0 to divide by).
        WR(9, R"($\zeta_c=0.5f_cA/N_u$,\ $N_u=)", Fw(10, 0, nZeta), R"(N$不是压力,\ 取$\zeta_c=1.0$\\[9pt])");
        WR(8, " Cm=", Fw(5, 3, v.cm), "; ζc=0.5fcA/Nu, Nu=", Fw(10, 0, nZeta), "N不是压力, 取ζc=1.0");
        return;
    }
    WR(9, R"($\zeta_c=0.5f_cA/)", nName, R"(=0.5\times)", Fw(4, 1, s.fc), R"(\times)", Fw(9, 0, area), "/",
       Fw(10, 0, nZeta), "=", Fw(7, 3, zcFormula), "$");
    if (zc != zcFormula) {
        WR(9, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
        WR(8, " Cm=", Fw(5, 3, v.cm), "; ζc=0.5fcA/", nBrief, "=0.5×", Fw(4, 1, s.fc), "×", Fw(9, 0, area), "/",
           Fw(10, 0, nZeta), "=", Fw(7, 3, zcFormula), "; 取ζc=1.0");
    } else {
        WR(9, R"(\\[9pt])");
        WR(8, " Cm=", Fw(5, 3, v.cm), "; ζc=0.5fcA/", nBrief, "=0.5×", Fw(4, 1, s.fc), "×", Fw(9, 0, area), "/",
           Fw(10, 0, nZeta), "=", Fw(7, 3, zc));
    }
}

// Cm, zeta_c and eta_ns where the curvature counts, on both reports.
void curvatureFactors(const Check& c, const int32_t& LC, const REAL& r12, const REAL& lci, const REAL& e0,
                      Curvature& v) {
    const int32_t IA = c.s.IA, IH = c.s.IH;
    const REAL ea = c.ea;
    const REAL lcr = static_cast<double>(LC);
    // With |M1/M2| <= 1 Cm is at most 1.
    const REAL cmFormula = momentFactorCm(r12);
    v.cm = cmFormula < 0.7f ? REAL(0.7f) : cmFormula;
    REAL nAt;
    const REAL zc = zetaCIteration(c, lcr, e0, v, nAt);
    // The force zeta_c is taken at.
    const REAL nZeta = v.capped ? v.nLimit : nAt;
    const REAL fcA = concreteForce(c);
    WR(8, " Lc=", Iw(7, LC), "mm; e0=", Fw(8, 2, e0), " mm; M1/M2=", Fw(6, 3, r12), "; ea=", Fw(8, 2, ea), " mm");
    briefSecondOrderReason(secondOrderTest(r12, (v.capped ? v.nFirst : nAt) / fcA, lci));
    WR(9, R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)", Fw(6, 3, r12), "=", Fw(7, 3, cmFormula),
       cmFormula < 0.7f ? R"(<0.7$,\ 取$C_m=0.7$\\[9pt])" : R"($\\[9pt])");
    zetaCLines(c, v, zc, nZeta);
    v.etans = magnifierEtaNs(c.h0, lcr, c.h, zc, e0, ea);
    WR(9, R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
    WR(9, R"(\indent$=1+\frac{1}{1300\times()", Fw(6, 1, e0), "+", Fw(6, 1, ea), ")/", Iw(4, IH - IA),
       R"(}(\frac{)", Iw(7, LC), "}{", Iw(4, IH), R"(})^2\times)", Fw(5, 3, zc), "=", Fw(5, 3, v.etans),
       R"($\\[9pt])");
    const REAL part = c.h0 / (1300.0f * (e0 + ea));
    WR(8, " h0/[1300×(e0+ea)]=", Fw(5, 0, c.h0), "/[1300×(", Fw(7, 2, e0), "+", Fw(6, 2, ea), ")]=", Fw(7, 5, part));
}

// Step ①: the member's own curvature, by the three conditions of
// GB50010-2010 6.2.3; the axial ratio is the one at the capacity found.
Curvature curvatureLines(const Check& c, const int32_t& LC, const REAL& r12, const REAL& e0) {
    WR(9, R"(①确定是否考虑自身挠曲二阶效应\\[9pt])");
    const REAL lcr = static_cast<double>(LC);
    const REAL lci = lcr / rectangularRadiusOfGyration(c.h);
    Curvature v;
    v.nFirst = eccentricCapacity(c.s, e0 + c.ea, c.ea).nu;
    v.nLimit = 0.9f * concreteForce(c);
    curvatureTest(c, LC, r12, lci, v);
    if (v.counts) curvatureFactors(c, LC, r12, lci, e0, v);
    return v;
}

// Step ②: e_i with Cm eta_ns, e, and the factors in field 1025.
void eccentricityLines(Check& c, const Curvature& v, const REAL& e0) {
    const REAL ea = c.ea;
    WR(9, R"(②计算受压区高度\\[9pt])");
    WR(9, R"( 先按大偏压建立方程，对压力作用点取矩\\[9pt])");
    const REAL cmeta = v.cm * v.etans;
    c.ei = eccentricityWith(v.cm, v.etans, e0, ea);
    if (cmeta < 1.0f) {
        WR(9, R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a=)", Fw(6, 1, e0), "+", Fw(6, 1, ea), "=", Fw(7, 1, c.ei),
           R"(mm$\\[9pt])");
    } else {
        WR(9, R"($e_i=C_m\eta_{ns}e_0+e_a=)", Fw(5, 3, v.cm), R"(\times)", Fw(5, 3, v.etans), R"(\times)",
           Fw(6, 1, e0), "+", Fw(6, 1, ea), "=", Fw(7, 1, c.ei), R"(mm$\\[9pt])");
    }
    // e as the capacity takes it (eccentricCapacity).
    const REAL e = c.ei + 0.5f * c.h - c.a;
    WR(9, "$e=e_i+h/2-a_s=", Fw(9, 1, c.ei), "+", Iw(4, c.s.IH), "/2-", Iw(4, c.s.IA), "=", Fw(7, 1, e),
       R"(mm$\\[9pt])");
    // The label names what the line prints: Cm eta_ns e0 + ea, or e0 + ea
    // where Cm eta_ns is below 1.
    const std::string factors = rec("Cm=", Fw(5, 3, v.cm), "; ηns=", Fw(6, 3, v.etans), "; ea=", Fw(6, 1, ea),
                                    cmeta < 1.0f ? "mm; ei=e0+ea=" : "mm; ei=Cm×ηns×e0+ea=", Fw(9, 1, c.ei), "mm");
    WR(8, " " + factors);
    WDialogPutString(1025, Chars<95>(factors).str());
}

// Step ③: moments about the force, both layers at fy, and the zone's first
// root.
void coefficientLines(const Check& c, const EccCapacity& k) {
    const EccSection& s = c.s;
    const int32_t IA = s.IA, IB = s.IB, IH = s.IH;
    WR(9, R"(③确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
    WR(9, R"($A=0.5\alpha_1f_cb=0.5\times)", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, IB),
       "=", Fw(7, 1, k.qa), R"($\\[9pt])");
    WR(9, R"($B=\alpha_1f_cb(e_i-0.5h)=)", Fw(4, 2, s.alpha1), R"(\times)", Fw(4, 1, s.fc), R"(\times)", Iw(4, IB),
       R"(\times()", Fw(9, 1, c.ei), R"(-0.5\times)", Iw(4, IH), ")=", Fw(10, 0, k.qb0), R"($\\[9pt])");
    WR(9, R"($C=f_y[A")", R"(_s(e_i-0.5h+a")", R"(_s)-A_s(e_i+0.5h-a_s)]$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(4, 0, s.fy), R"(\times[)", Fw(9, 1, s.Asp), R"(\times()", Fw(9, 1, c.ei),
       R"(-0.5\times)", Iw(4, IH), "+", Iw(3, IA), ")-", Fw(9, 1, s.As), R"(\times()", Fw(9, 1, c.ei),
       R"(+0.5\times)", Iw(4, IH), "-", Iw(4, IA), R"()]$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(15, 0, k.qc0), R"($\\[9pt])");
    WR(9, R"(化为标准二次方程$x^2+Bx+C=0$\\[9pt])");
    // A negative B^2 - 4C has no root to show on the sheet: it shows the
    // discriminant itself, and no line for x.
    const REAL sq = std::sqrt(static_cast<double>(k.disc));
    if (k.disc < 0.0f)
        WR(9, R"($A=1,\ B=)", Fw(8, 1, k.qb), R"(,\ C=)", Fw(11, 0, k.qc), R"(,\ B^2-4C=)", Fw(15, 1, k.disc),
           R"($\\[9pt])");
    else
        WR(9, R"($A=1,\ B=)", Fw(8, 1, k.qb), R"(,\ C=)", Fw(11, 0, k.qc), R"(,\ \sqrt{B^2-4C}=)", Fw(15, 1, sq),
           R"($\\[9pt])");
    // Without a real root there is no square root to show: the discriminant itself.
    if (k.disc < 0.0f)
        WR(8, " 首次解方程A=1; B=", Fw(11, 0, k.qb), "; C=", Fw(15, 0, k.qc), "; B^2-4C=", Fw(15, 1, k.disc));
    else
        WR(8, " 首次解方程A=1; B=", Fw(11, 0, k.qb), "; C=", Fw(15, 0, k.qc), "; Sq=", Fw(15, 1, sq));
    if (!(k.disc < 0.0f))
        WR(9, R"($x=\frac{-B+\sqrt{B^2-4C}}{2}=\frac{-()", Fw(8, 1, k.qb), R"()+\sqrt{()", Fw(8, 1, k.qb),
           R"()^2-4\times()", Fw(11, 0, k.qc), ")}}{2}=", Fw(6, 1, k.xTrial), R"(mm$\\[9pt])");
}

// A capacity with the curvature below 0.9 fc A where the one without it
// passes: held at 0.9 fc A, on both reports.
void cappedLines(const Check& c, const EccCapacity& k, const Curvature& v) {
    const REAL area = c.b * c.h;
    WR(9, R"(考虑二阶效应时$N_u=)", Fw(10, 2, k.nu / 1000.0f), R"(kN<0.9f_cA=0.9\times)", Fw(4, 1, c.s.fc),
       R"(\times)", Fw(9, 0, area), "=", Fw(10, 2, v.nLimit / 1000.0f), R"(kN$,\ 不考虑时$N_u=)",
       Fw(10, 2, v.nFirst / 1000.0f), R"(kN>0.9f_cA$:\ 轴压比不超过0.9时承载力足够,\ 超过0.9即须考虑二阶效应而承载力不足,\ )",
       R"(取$N_u=0.9f_cA=)", Fw(10, 2, v.nLimit / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " 考虑二阶效应时Nu=", Fw(10, 2, k.nu / 1000.0f), "kN<0.9fcA=", Fw(10, 2, v.nLimit / 1000.0f), "kN, 不考虑时Nu=",
       Fw(10, 2, v.nFirst / 1000.0f), "kN>0.9fcA: 取Nu=0.9fcA=", Fw(10, 2, v.nLimit / 1000.0f), "kN");
}

}  // namespace

void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12) {
    int32_t kerr = kArgumentsTaken;
    ZUNEN(IA, IB, IH, ICS, ISS, AS, ASBAR, E0, LC, RM12, kerr);
}

void ZUNEN(const int32_t& IA, const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
           const REAL& AS, const REAL& ASBAR, const REAL& E0, const int32_t& LC, const REAL& RM12, int32_t& KERR) {
    // An eccentricity past any member's size puts B^2 - 4C past what a REAL
    // holds (e0 of 1e30 had printed "Infinity"): at most
    // kLargestEccentricity at either end.
    const Argument ratio{"端弯矩比M1/M2", "端弯矩比$M_1/M_2$"};
    const ArgumentCheck args("ZUNEN", {
        {kColumnWidth, IB, rule::wholeLength()},
        {kColumnDepth, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "h")},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {kBarGrade, ISS, rule::steelGrade()},
        {{"受拉钢筋面积As", "受拉钢筋面积$A_s$"}, AS, rule::atLeast(0.0f)},
        {{"受压钢筋面积A\"s", "受压钢筋面积$A^,_s$"}, ASBAR, rule::atLeast(0.0f)},
        {{"初始偏心距e0", "初始偏心距$e_0$"}, E0, rule::within(-kLargestEccentricity, kLargestEccentricity)},
        {{"计算长度lc", "计算长度$l_c$"}, LC, rule::wholeLength()},
        {ratio, RM12, rule::finite()},
        {ratio, RM12, otherEndWithin(E0)},
    });
    if (refusedArguments(args, KERR)) return;
    const Given g = givenOf(E0, RM12);
    Check c = checkOf(IA, IB, IH, ICS, ISS, AS, ASBAR, g);
    inputLines(c, ICS, ISS, AS, ASBAR, E0, LC, RM12, g);
    // The bars given against GB50010-2010 8.5.1 (all, and each face) and
    // 9.3.1, counting those of the bending plane.
    const REAL sides[2] = {AS, ASBAR};
    const REAL given = AS + ASBAR;
    const REAL gross = c.b * c.h;
    const GivenBars limits =
        givenBarLimits("(As+A\"s)", R"((A_s+A"_s))", given, gross, static_cast<double>(ICS), ISS, sides);
    WR(9, R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", Iw(4, IH), R"(}{30},\ 20\}=)", Fw(7, 1, c.ea),
       R"(mm$\\[9pt])");
    c.ei = g.e0 + c.ea;
    WR(9, "$e_i=e_0+e_a=", Fw(7, 1, g.e0), "+", Fw(7, 1, c.ea), "=", Fw(7, 1, c.ei), R"(mm$\\[9pt])");

    const Curvature v = curvatureLines(c, LC, g.r12, g.e0);
    eccentricityLines(c, v, g.e0);
    const EccCapacity k = eccentricCapacity(c.s, c.ei, c.ea, g.e0);
    coefficientLines(c, k);
    if (k.zone == EccZone::NearBars)
        nearBarsCase(c, k);
    else if (k.zone == EccZone::Large)
        largeCase(c, k);
    else
        smallCase(c, k);
    if (k.reverseChecked) reverseCheck(c, k);
    if (v.capped) cappedLines(c, k, v);
    // The axial check out of the bending plane needs that plane's length,
    // which this check is not given.
    bothReports("未输入垂直弯矩作用平面的计算长度, 未按规范6.2.15验算该平面的轴心受压承载力");

    // The result line says so too: near e0 = 0 the bending plane's N_u may
    // pass the 6.2.15 capacity this check did not work.
    showResult((v.capped ? rec(g.mirrored ? "e0<0,As与A\"s互换;" : "", "Nu=", Fw(12, 2, v.nLimit / 1000.0f),
                               "kN(0.9fcA,6.2.3)")
                         : resultText(c, k, g.mirrored)) +
               kOutOfPlaneNotWorked + limits.tag());
    closeReports();
}

}  // namespace woj
