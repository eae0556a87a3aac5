#include <cmath>

#include "columns/eccdesign.h"
#include "runtime/units.h"

namespace woj {
namespace {

// GB50010-2010 6.2.17-5: the far bars against failure on the far side when N
// exceeds fc b h (e2 is the force's distance to the far bars in that case).
REAL reverseFailureAs(const REAL& NN, const REAL& e2, const REAL& fc, const REAL& b, const REAL& h,
                      const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e2 - fc * b * h * (h0 - 0.5f * h)) / (fy * (h0 - a));
}

// GB50010-2010 6.2.17-2 about the far bars: A's for a compression zone x.
REAL nearBarsByMoment(const REAL& NN, const REAL& e, const REAL& alpha1, const REAL& fc, const REAL& b,
                      const REAL& x, const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e - alpha1 * fc * b * x * (h0 - 0.5f * x)) / (fy * (h0 - a));
}

// The same with the zone as xi h0: alpha_1 fc b h0^2 xi (1 - 0.5 xi).
REAL nearBarsByXi(const REAL& NN, const REAL& e, const REAL& alpha1, const REAL& fc, const REAL& b,
                  const REAL& xi, const REAL& h0, const REAL& a, const REAL& fy) {
    return (NN * e - alpha1 * fc * b * h0 * h0 * xi * (1.0f - 0.5f * xi)) / (fy * (h0 - a));
}

// GB50010-2010 6.2.8-3: stress of the far bars, linear in xi.
REAL farBarStress(const REAL& fy, const REAL& xi, const REAL& beta1, const REAL& xib) {
    return fy * (xi - beta1) / (xib - beta1);
}

void sheetNearBarsFormula() {
    WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f")", R"(_y(h_0-a")", R"(_s)}$\\[9pt])");
}

// The substituted A's line with the compression zone x in both places.
void sheetNearBarsValues(const REAL& NN, const REAL& e, const REAL& alpha1, const REAL& fc, int32_t IB,
                         const REAL& x, int32_t IH, int32_t IA, const REAL& fy) {
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", Fw(7, 1, e), "-", Fw(4, 2, alpha1), R"(\times)",
       Fw(4, 1, fc), R"(\times)", Iw(4, IB), R"(\times)", Fw(6, 1, x), R"(\times()", Iw(4, IH - IA),
       R"(-0.5\times)", Fw(6, 1, x), ")}{", Fw(4, 0, fy), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA),
       R"()}$\\[9pt])");
}

}  // namespace

bool SMALLP(const int32_t& IA, const int32_t& IB, const int32_t& IH, const REAL& ALPHA1, const REAL& BETA1,
            const REAL& XIB, const REAL& XICY, const REAL& FC, const REAL& FY, const REAL& E, const REAL& E0,
            const REAL& EA, const REAL& EI, const REAL& ASMIN, REAL& AS, REAL& ASB, REAL& SIGMAS,
            const REAL& ZL) {
    if (ZL < 0.0f) {
        // Tension has no compression zone to solve: the square root of the
        // zone's equation is no number, and with it sigma_s and A's.
        AS = 0.0f;
        ASB = 0.0f;
        WR(9, "$N=", Fw(10, 2, ZL), R"(kN<0$,\ 受拉,\ 不是小偏心受压,\ 未求出$A_s$、$A")", R"(_s$\\[9pt])");
        WR(8, " N=", Fw(10, 2, ZL), "kN<0, 受拉, 不是小偏心受压, 未求出As、A\"s");
        return false;
    }
    const REAL a = static_cast<double>(IA);
    const REAL b = static_cast<double>(IB);
    const REAL h = static_cast<double>(IH);
    const REAL h0 = static_cast<double>(IH - IA);
    const REAL ep = 0.5f * h - a - EI;
    // The caller settles the case (xi against xi_b), not ei against 0.3 h0.
    WR(8, " 按小偏心受压计算; e\"=", Fw(6, 2, ep), " mm");

    AS = ASMIN;
    WR(9, R"(先配远侧钢筋$A_s=0.2\%bh=0.002\times)", Iw(4, IB), R"(\times)", Iw(4, IH), "=", Fw(6, 1, AS),
       R"(mm^2$\\[9pt])");

    const REAL NN = 1000.0f * ZL;
    const REAL fcbh = FC * b * h;
    if (NN >= fcbh) {
        WR(9, R"(由于$N>f_cbh=)", Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, IH), "=",
           Fw(8, 1, fcbh / 1000.0f), R"(kN$\\[9pt])");
        WR(9, R"(尚须验算反向承载力\\[9pt])");
        // With N on the far side of the centre by e0 - ea.
        const REAL e2 = 0.5f * h - a - E0 + EA;
        WR(9, R"($e")", R"(=0.5h_c-e_0+e_a-a")", R"(_s=0.5\times)", Iw(4, IH), "-", Fw(7, 1, E0), "+",
           Fw(7, 1, EA), "-", Iw(3, IA), "=", Fw(7, 1, e2), R"(mm$\\[9pt])");
        REAL asRev = reverseFailureAs(NN, e2, FC, b, h, h0, a, FY);
        WR(9, R"($A_s=\frac{Ne")", R"(-f_cbh(h")", R"(_0-0.5h)}{f")", R"(_y(h")", R"(_0-a_s)}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", Fw(6, 1, e2), "-", Fw(4, 1, FC), R"(\times)",
           Iw(4, IB), R"(\times)", Iw(5, IH), R"(\times()", Iw(4, IH - IA), R"(-0.5\times)", Iw(5, IH), ")}{",
           Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}=", Fw(8, 1, asRev), R"(mm^2$\\[9pt])");
        WR(9, R"(按反向破坏算$A_s=)", Fw(7, 1, asRev), R"(mm^2$\\[9pt])");
        if (asRev < ASMIN) asRev = ASMIN;

        // The whole section in compression, x = h.
        ASB = nearBarsByMoment(NN, E, ALPHA1, FC, b, h, h0, a, FY);
        WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbh(h_0-0.5h)}{f")", R"(_y(h_0-a")", R"(_s)}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", Fw(7, 1, E), "-", Fw(4, 2, ALPHA1), R"(\times)",
           Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, IH), R"(\times()", Iw(4, IH - IA),
           R"(-0.5\times)", Iw(4, IH), ")}{", Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA),
           R"()}$\\[9pt])");
        WR(9, R"(\indent$=)", Fw(7, 1, ASB), R"(mm^2$\\[9pt])");
        if (ASB < ASMIN) ASB = ASMIN;
        if (asRev > ASMIN) {
            AS = asRev;
            return true;
        }
    }

    // Moments about the near bars with the far bars' stress linear in xi:
    // A x^2 + B x + C = 0.
    WR(9, R"($e")", R"(=h/2-e_i-a")", "_s=", Iw(5, IH), "/2-", Fw(6, 1, EI), "-", Iw(4, IA), "=", Fw(6, 1, ep),
       R"(mm$\\[9pt])");
    const REAL K = (h0 - a) * AS * FY / (BETA1 - XIB);
    WR(8, " As=", Fw(6, 1, AS), "mm^2; h0-a\"=", Fw(5, 0, h0 - a), "mm;β1=", Fw(5, 1, BETA1), "; ξb=",
       Fw(6, 3, XIB));
    const REAL qa = 0.5f * ALPHA1 * FC * b;
    const REAL qb = K / h0 - a * ALPHA1 * FC * b;
    const REAL qc = NN * (E - h0 + a) - BETA1 * K;
    WR(9, R"(代入公式，经整理得方程$Ax^2+Bx+C=0$\\[9pt])");
    WR(9, R"($A=0.5\alpha_1f_cb=0.5\times)", Fw(4, 2, ALPHA1), R"(\times)", Fw(4, 1, FC), R"(\times)", Iw(4, IB),
       "=", Fw(9, 2, qa), R"($\\[9pt])");
    WR(9, R"($B=\frac{A_sf_y(h_0-a")", R"(_s)}{h_0(\beta_1-\xi_b)}-\alpha_1f_cba")", R"(_s=\frac{)",
       Fw(7, 1, AS), R"(\times)", Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}{",
       Iw(4, IH - IA), R"(\times()", Fw(4, 2, BETA1), "-", Fw(5, 3, XIB), ")}-", Fw(4, 2, ALPHA1), R"(\times)",
       Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(3, IA), R"($\\[9pt])");
    WR(9, "$=", Fw(9, 0, qb), R"($\\[9pt])");
    WR(9, R"($C=-\frac{\beta_1A_sf_y(h_0-a")", R"(_s)}{\beta_1-\xi_b}+N(e-h_0+a")", R"(_s)$\\[9pt])");
    WR(9, R"(\indent$=-\frac{)", Fw(4, 2, BETA1), R"(\times)", Fw(7, 1, AS), R"(\times)", Fw(4, 0, FY),
       R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}{", Fw(4, 2, BETA1), "-", Fw(5, 3, XIB), "}+",
       Fw(10, 0, NN), R"(\times()", Fw(7, 2, E), "-", Iw(5, IH - IA), "+", Iw(3, IA), R"()$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(12, 0, qc), R"($\\[9pt])");
    // K is a moment (N.mm), the far bars' term of B and C; no shear.
    WR(8, " N=", Fw(10, 0, ZL), "kN; K=(h0-a\")As×Fy/(β1-ξb)=", Fw(11, 0, K), "N·mm");
    WR(8, " 方程Ax^2+Bx+C=0; A=", Fw(6, 0, qa), "; B=", Fw(12, 1, qb), "; C=", Fw(13, 0, qc));
    const REAL bn = qb / qa;
    const REAL cn = qc / qa;
    WR(9, "化为A=1标准式：$x^2+", Fw(9, 2, bn), "x", Fw(12, 1, cn), R"(=0$\\[9pt])");
    WR(8, " 方程A=1.0; B=", Fw(8, 0, bn), "; C=", Fw(10, 1, cn));
    REAL x = (std::sqrt(bn * bn - 4.0f * cn) - bn) / 2.0f;
    WR(9, "解上面一元二次方程，得$x=", Fw(8, 1, x), R"(mm$\\[9pt])");

    const REAL xi = x / h0;
    WR(9, R"($\xi_y=2\beta_1-\xi_b=2\times)", Fw(4, 2, BETA1), "-", Fw(5, 3, XIB), "=", Fw(5, 3, XICY),
       R"($\\[9pt])");
    // Say only the comparison that holds: the preliminary ei <= 0.3h0 does not
    // make every solved zone deeper than the balanced one.
    if (xi > XIB) {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"(>\xi_b$,\ 属于小偏心受压\\[9pt])");
        WR(8, " ξ>ξb, 属于小偏心受压");
    } else if (xi <= XIB) {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"(\leq\xi_b$\\[9pt])");
        WR(8, " ξ≤ξb");
    } else {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"($\\[9pt])");
    }

    const REAL sigmas = farBarStress(FY, xi, BETA1, XIB);
    SIGMAS = sigmas;
    WR(8, " x=", Fw(8, 2, x), "mm;ξ=", Fw(5, 3, xi), "; σs=", Fw(8, 2, sigmas), "MPa;ξcy=", Fw(5, 3, XICY));
    WR(9, "$x=", Fw(8, 2, x), R"(mm,\ \xi=)", Fw(5, 3, xi), R"(,\ \sigma_s=)", Fw(8, 2, sigmas),
       R"(MPa,\ \xi_{cy}=)", Fw(5, 3, XICY), R"($\\[9pt])");

    if (sigmas >= 0.0f) {
        // Far bars in tension or unstressed.
        const REAL xh = xi * h0;
        ASB = nearBarsByXi(NN, E, ALPHA1, FC, b, xi, h0, a, FY);
        sheetNearBarsFormula();
        sheetNearBarsValues(NN, E, ALPHA1, FC, IB, xh, IH, IA, FY);
        WR(9, R"(\indent$=)", Fw(12, 1, ASB), R"(mm^2$\\[9pt])");
        if (ASB < ASMIN) ASB = ASMIN;
    } else if (sigmas < 0.0f && xi < XICY && x <= h) {
        // GB50010-2010 6.2.17-1 with the far bars in compression below yield.
        ASB = (NN - ALPHA1 * FC * b * x + ASMIN * sigmas) / FY;
        WR(9, R"($A")", R"(_s=\frac{N-\alpha_1f_cbx+A_s \sigma_s}{f_y}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(11, 0, NN), "-", Fw(4, 2, ALPHA1), R"(\times)", Fw(4, 1, FC), R"(\times)",
           Iw(4, IB), R"(\times)", Fw(7, 1, x), "+", Fw(7, 1, ASMIN), R"(\times()", Fw(6, 1, sigmas), ")}{",
           Fw(5, 0, FY), "}=", Fw(7, 1, ASB), R"(mm^2$\\[9pt])");
        if (ASB < ASMIN) ASB = ASMIN;
    } else if (sigmas < 0.0f && xi < XICY) {
        // The zone cannot be deeper than the section.
        x = h;
        ASB = nearBarsByXi(NN, E, ALPHA1, FC, b, xi, h0, a, FY);
        WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f")", R"(_y(h_0-a")",
           R"(_s)}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", Fw(7, 1, E), "-", Fw(4, 2, ALPHA1), R"(\times)",
           Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(5, IH - IA), R"(^2\times)", Fw(5, 3, xi),
           R"(\times(1-0.5\times)", Fw(6, 3, xi), ")}{", Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-",
           Iw(3, IA), R"()}$\\[9pt])");
        WR(9, R"(\indent$=)", Fw(7, 1, ASB), R"(mm^2$\\[9pt])");
        if (ASB < ASMIN) ASB = ASMIN;
        AS = (NN - ALPHA1 * FC * b * x - FY * ASB) / std::fabs(static_cast<double>(sigmas));
        if (AS < ASMIN) AS = ASMIN;
    } else if (sigmas < 0.0f) {
        // Far bars yielding in compression: the zone stops at xi_cy h0.
        x = XICY * h0;
        if (h < x) x = h;
        ASB = nearBarsByMoment(NN, E, ALPHA1, FC, b, x, h0, a, FY);
        sheetNearBarsFormula();
        sheetNearBarsValues(NN, E, ALPHA1, FC, IB, x, IH, IA, FY);
        WR(9, R"(\indent$=)", Fw(12, 1, ASB), R"(mm^2$\\[9pt])");
        WR(8, " x=", Fw(6, 1, x), "; A\"s=", Fw(12, 1, ASB));
        if (ASB < ASMIN) ASB = ASMIN;
        if (NN < fcbh) {
            AS = (NN - ALPHA1 * FC * b * x - FY * ASB) / FY;
            WR(9, R"($A_s=\frac{N-\alpha_1f_cbx-f_yA")", R"(_s}{f_y}$\\[9pt])");
            WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), "-", Fw(4, 2, ALPHA1), R"(\times)", Fw(4, 1, FC),
               R"(\times)", Iw(4, IB), R"(\times)", Fw(6, 1, x), "-", Fw(4, 0, FY), R"(\times)", Fw(6, 1, ASB),
               "}{", Fw(4, 0, FY), "}=", Fw(7, 1, AS), R"(mm^2$\\[9pt])");
            WR(8, " Fy=", Fw(5, 0, FY), "MPa; As=", Fw(7, 1, AS));
            if (AS < ASMIN) {
                AS = ASMIN;
                WR(9, R"(算出的$A_s$小于最小配筋,\ 取$A_s$为最小配筋$A_s=)", Fw(7, 1, AS), R"(mm^2$\\[9pt])");
                WR(8, " 算出的As小于最小配筋, 取As为最小配筋As=", Fw(7, 1, AS), "mm^2");
            }
        }
    }
    return true;
}

}  // namespace woj
