#include <cmath>
#include <limits>
#include <string>

#include "members/wall.h"
#include "members/wallshare.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

const REAL kNaN = std::numeric_limits<float>::quiet_NaN();

// GB50010-2010 6.2.19-4: moment of the distributed web bars about the
// tension bars at relative depth xi.
REAL webBarMoment(const REAL& xi, const REAL& beta1, const REAL& omega, const REAL& fyw, const REAL& asw,
                  const REAL& hsw) {
    const REAL r = (xi - beta1) / (beta1 * omega);
    return (0.5f - r * r) * fyw * asw * hsw;
}

// The sign piece before a magnitude: "-" for a positive term subtracted,
// "+" when the term itself is negative.
const char* minusOf(const REAL& v) { return v < 0.0f ? "+" : "-"; }

}  // namespace

void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS) {
    const REAL h0 = static_cast<double>(IH - IA);

    // JGJ 3-2010 7.2.15-16: the boundary zone of a wall end without flange.
    if (IB >= BF) {
        const int32_t length = IB > 400 ? IB : 400;
        const REAL azd = static_cast<double>(IB) * length;
        WR(8, " 高规7.2.15-16阴影面积AZD=", Fw(9, 0, azd), " mm^2");
        WR(9, "高规7.2.15-16阴影面积$A_c=", Fw(9, 0, azd), R"(mm^2$\\[9pt])");
    }

    const REAL omega = HSW / h0;
    ASW = IB * (RHOSW * 0.01f * HSW);
    const wall::Materials m = wall::materials(ICS, ISS, ISW);
    const REAL alpha1 = m.alpha1, beta1 = m.beta1, fc = m.fc, fy = m.fy, fyw = m.fyw, xib = m.xib;
    ALPHA1 = alpha1;

    const wall::Section sec = wall::section(IB, IH, BF, HF, BFA, HFA);
    WR(8, " Ac=", Fw(11, 0, sec.ac), "mm^2; 截面等效Be=", Fw(7, 0, sec.be), "mm");
    if (wall::noCompression(XN, AS)) return;

    const wall::Eccentricity ecc = wall::eccentricity(XM, XN, IH, IAB);
    WR(8, " 偏心距e=", Fw(10, 1, ecc.e), "mm; e0,ea=", Fw(10, 1, ecc.e0), Fw(10, 1, ecc.ea), " mm");
    WR(9, "$e_i=e_0+e_a=", Fw(7, 1, ecc.e0), "+", Fw(7, 1, ecc.ea), "=", Fw(7, 1, ecc.ei), R"(mm$\\[9pt])");
    WR(9, "$e=e_i+h/2-a^,_s=", Fw(7, 1, ecc.ei), "+", Iw(7, IH), "/2-", Iw(4, IAB), "=", Fw(7, 1, ecc.e),
       R"(mm$\\[9pt])");

    const auto [flange, nf, seismic, gn, g, gName, n1000] = wall::loading(m, IB, BFA, HFA, GAMMA0, KGRADE, XN);

    // GB50010-2010 6.2.19-1 and -3 with As = A's at yield.
    const REAL xi = (gn - (1.0f - 2.0f / omega) * fyw * ASW - nf) /
                    (alpha1 * fc * IB * h0 + fyw * ASW / (0.5f * beta1 * omega));
    WR(9, R"($\xi=\frac{)", gName, R"(N-(1-\frac{2}{\omega})f_{yw}A_{sw}-)",
       R"(\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0+\frac{2f_{yw}A_{sw}})", R"({\beta_1 \omega}}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", g, Fw(12, 0, n1000), R"(-(1-\frac{2}{)", Fw(5, 3, omega), R"(})\times)",
       Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "-", Fw(9, 1, nf), "}{", Fw(4, 2, alpha1), R"(\times)",
       Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)", Fw(7, 0, h0), R"(+\frac{2\times)", Fw(4, 0, fyw),
       R"(\times)", Fw(7, 1, ASW), "}{", Fw(3, 1, beta1), R"(\times)", Fw(5, 3, omega), "}}=", Fw(5, 3, xi),
       R"($\\[9pt])");
    const REAL x = xi * h0;

    if (xi < 2 * IAB / h0) {
        // Compression bars short of yield: moments about them.
        WR(8, " x=", Fw(6, 1, x), " mm<2a\"=", Iw(4, 2 * IAB), " mm; ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
        WR(9, "$x=", Fw(6, 1, x), "mm<2a^,=", Iw(4, 2 * IAB), R"(mm,\ \xi=)", Fw(5, 3, xi),
           R"(\leq\xi_b$,\ 是大偏心受压\\[9pt])");
        const REAL e1 = ecc.ei - IH / 2.0f + IAB;
        WR(9, "$e^,=e_i-h/2+a^,_s=", Fw(7, 1, ecc.ei), "-", Iw(7, IH), "/2+", Iw(4, IAB), "=", Fw(7, 1, e1),
           R"(mm$\\[9pt])");
        const REAL a = (2.0f - beta1) / beta1, w = (1.0f - omega) / omega;
        const REAL msw1 = (0.5f - a * a * w * w) * fyw * ASW * HSW;
        WR(9, R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()",
           R"(\frac{1-\omega}{\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])");
        WR(9, R"(\indent$=[0.5-(\frac{2-)", Fw(4, 2, beta1), "}{", Fw(4, 1, beta1), R"(})^2(\frac{1-)",
           Fw(5, 3, omega), "}{", Fw(5, 3, omega), R"(})^2]\times)", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW),
           R"(\times)", Fw(6, 0, HSW), "=", Fw(9, 2, msw1 / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        AS = (gn * e1 - msw1) / ((h0 - IAB) * fy);
        WR(9, R"($A_s=\frac{)", gName, R"(Ne^,-M^,_{sw}}{f_y(h_0-a^,_s)})");
        WR(9, R"(=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, e1), minusOf(msw1),
           Fw(12, 0, std::fabs(static_cast<double>(msw1))), "}{", Fw(4, 0, fy), R"(\times()", Fw(6, 0, h0), "-",
           Iw(4, IAB), ")}=", Fw(8, 1, AS), R"(mm^2$\\[9pt])");
    } else if (xi <= xib) {
        // Large eccentricity, GB50010-2010 6.2.19-2.
        WR(8, " x=", Fw(6, 1, x), " mm; ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
        WR(9, R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2])", R"(f_{yw}A_{sw}h_{sw}$\\[9pt])");
        const REAL msw = webBarMoment(xi, beta1, omega, fyw, ASW, HSW);
        WR(9, R"(\indent$=[0.5-(\frac{)", Fw(5, 3, xi), "-", Fw(4, 2, beta1), "}{", Fw(4, 1, beta1), R"(\times)",
           Fw(5, 3, omega), R"(})^2]\times)", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), R"(\times)",
           Fw(7, 0, HSW), "=", Fw(9, 2, msw / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        REAL mc = alpha1 * fc * IB * h0 * h0 * xi * (1.0f - 0.5f * xi);
        if (!flange) {
            WR(8, " Msw=", Fw(13, 0, msw), " N·mm");
            WR(9, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(5, 3, xi),
               R"(\times(1-0.5\times)", Fw(5, 3, xi), R"()\times)", Iw(5, IB), R"(\times)", Fw(5, 0, h0), "^2=",
               Fw(9, 2, mc / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        } else if (x > HFA) {
            mc = mc + alpha1 * fc * (BFA - IB) * HFA * (h0 - HFA / 2.0f);
        }
        WR(8, " Msw=", Fw(9, 2, msw / 1.0e6f), "; Mc=", Fw(9, 2, mc / 1.0e6f), " kN-m");
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-M_c-M_{sw}}{f^,_y(h_0-a^,_s)}$\\[9pt])");
        AS = (gn * ecc.e - mc - msw) / ((h0 - IAB) * fy);
        if (!seismic)
            WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, ecc.e), "-", Fw(12, 0, mc),
               minusOf(msw), Fw(11, 0, std::fabs(static_cast<double>(msw))), "}{", Fw(4, 0, fy), R"(\times()",
               Fw(5, 0, h0), "-", Iw(3, IAB), ")}=", Fw(7, 1, AS), R"(mm^2$\\[9pt])");
        WR(8, " A\"s=", Fw(12, 1, AS), " mm^2");
    } else if (xi > xib) {
        // Small eccentricity: sigma_s = fy (xi - beta1) / (xi_b - beta1)
        // (GB50010-2010 6.2.8-3) puts As into the force balance; x is
        // iterated until two passes agree within 50 mm.
        const REAL mf = flange ? REAL(alpha1 * fc * (BFA - IB) * HFA * (h0 - 0.5f * HFA)) : REAL(0.0f);
        WR(9, R"($\xi>\xi_b=)", Fw(5, 3, xib), R"($,\ 是小偏心受压,\ 以下迭代求解\\[9pt])");
        WR(8, " ξ=", Fw(5, 3, xi), "＞ξb,是小偏心受压");
        REAL x1 = (xi + xib) * 0.5f * h0;
        REAL xi1 = x1 / h0;
        WR(8, " X1=", Fw(18, 3, x1), "; ξ1=", Fw(8, 3, xi1));
        WR(9, R"($x_1=(\xi+\xi_b)h_0/2=)", Fw(7, 1, x1), R"(mm,\ \xi_1=)", Fw(6, 3, xi1), R"($\\[9pt])");
        bool settled = false;
        for (int32_t pass = 1; pass <= kWallMaxPasses && !settled; ++pass) {
            const REAL msw = webBarMoment(xi1, beta1, omega, fyw, ASW, HSW);
            WR(9, R"($M_{sw}=[0.5-(\frac{\xi_1-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])");
            WR(9, R"($=[0.5-(\frac{)", Fw(6, 3, xi1), "-", Fw(6, 3, beta1), "}{", Fw(6, 3, beta1), R"(\times)",
               Fw(6, 3, omega), R"(})^2]\times)", Fw(5, 0, fyw), R"(\times)", Fw(9, 1, ASW), R"(\times)",
               Fw(8, 1, HSW), "=", Fw(9, 2, msw / 1.0e6f), R"(\times10^6N\bullet mm$\\[9pt])");
            WR(8, " Msw=", Fw(13, 0, msw), " N·mm");
            const REAL mc1 = alpha1 * fc * IB * h0 * h0 * xi1 * (1.0f - 0.5f * xi1);
            AS = (gn * ecc.e - mc1 - mf - msw) / ((h0 - IAB) * fy);
            WR(9, R"($A^,_s=\frac{)", gName,
               R"(Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)-M_{sw}}{f^,_y(h_0-a^,)}=)", Fw(12, 1, AS),
               R"(mm^2$\\[9pt])");
            WR(8, " A\"s=", Fw(12, 1, AS), " mm^2");
            const REAL steel = fy * AS / (xib - beta1);
            const REAL x2 = (gn - (1.0f - 2.0f / omega) * fyw * ASW - nf - xib * steel) * h0 /
                            (alpha1 * fc * IB * h0 + fyw * ASW / (0.5f * beta1 * omega) - steel);
            if (!seismic)
                WR(9, R"($x_2=\frac{\gamma_0N-\xi_bf_yA^,_s/(\xi_b-\beta_1)-(1-2/\omega)f_{yw}A_{sw}})",
                   R"({\alpha_1f_cbh_0+f_{yw}A_{sw}/(0.5\beta_1\omega)-f_yA^,_s/(\xi_b-\beta_1)}h_0=)",
                   Fw(12, 1, x2), R"(mm$\\[9pt])");
            WR(8, " X2=", Fw(18, 3, x2), "; ξ1=", Fw(8, 3, xi1));
            if (!(std::fabs(x2 - x1) > 50.0f)) {
                WR(9, R"($x_2$与$x_1$相差不大于50mm,\ 停止迭代\\[9pt])");
                settled = true;
            } else if (pass == kWallMaxPasses) {
                // A pass's As is no design value until x settles.
                WR(8, " 迭代", Iw(2, kWallMaxPasses), "次后x2与x1相差仍大于50mm,不收敛,未求出A\"s");
                WR(9, "迭代", Iw(2, kWallMaxPasses),
                   R"(次后$x_2$与$x_1$相差仍大于50mm,\ 不收敛,\ 未求出$A^,_s$\\[9pt])");
                AS = kNaN;
            } else {
                x1 = x2;
                xi1 = x1 / h0;
                WR(9, R"($x_2$与$x_1$相差大于50mm,\ 取$x_1=x_2$继续迭代\\[9pt])");
            }
        }
    } else {
        // xi (or xi_b) is not a number: no case applies.
        WR(8, " ξ=", Fw(5, 3, xi), "; ξb=", Fw(5, 3, xib), ",无法判别大小偏心,未求出A\"s");
        WR(9, R"($\xi=)", Fw(5, 3, xi), R"(,\ \xi_b=)", Fw(5, 3, xib),
           R"($,\ 无法判别大小偏心,\ 未求出$A^,_s$\\[9pt])");
        AS = kNaN;
    }
}

}  // namespace woj
