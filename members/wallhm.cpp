#include <cmath>
#include <limits>
#include <string>

#include "members/wall.h"
#include "members/wallshare.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// GB50010-2010 6.2.17-8 gives xi of a small eccentricity only where its
// denominator is positive and xi lands within xi_b < xi <= h/h0: past the
// denominator's zero it gave xi of 3.07 or -1.39 and end bars thousands of
// times what the section needs.
bool approximateXiHolds(double xi, double denominator, double xib, int32_t ih, double hw0) {
    return denominator > 0.0 && xi > xib && xi <= ih / hw0;
}

// Outside the approximation: the force and the moment balance of
// GB50010-2010 6.2.17-1 and -2, sigma_s by 6.2.8-3 and x at most h, solved
// together as WALLCM does (wallSmallDesign, here without web bars). Both
// reports; returns A_s, or refuses (KERR) where no depth balances.
REAL balancesSolved(double xi, int32_t ih, double hw0, const WallSmallInput& in, int32_t IB,
                    int32_t IAB, const std::string& g, const char* gName, const REAL& n1000, bool flange,
                    int32_t& KERR) {
    WR(8, " ξ=", Fw(7, 3, xi), "不在ξb<ξ≤h/hw0=", Fw(5, 3, ih / hw0), "之内,近似公式不适用");
    WR(9, R"($\xi=)", Fw(7, 3, xi), R"($不在$\xi_b<\xi\leq h/h_{w0}=)", Fw(5, 3, ih / hw0),
       R"($之内,\ 上式不适用,\ 由式(6.2.17-1)、(6.2.17-2)及(6.2.8-3)联立求解($x\leq h$)\\[9pt])");
    const WallSmallDesign d = wallSmallDesign(in);
    REAL as = 0.0f;
    if (d.kind == WallSmallDesign::NotFound) {
        wall::refuse(rec(" 迭代", Iw(3, d.passes), "次未求得x,未求出A\"s"),
                     rec("迭代", Iw(3, d.passes), R"(次未求得$x$,\ 未求出$A^,_s$\\[9pt])"), as, KERR);
        return as;
    }
    const WallSmallState& s = d.at;
    if (d.kind == WallSmallDesign::Balanced) {
        WR(8, " 迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.x), "mm; ξ=", Fw(6, 3, s.xi));
        WR(9, "迭代", Iw(3, d.passes), R"(次,\ 两式所得$A_s$相差不大于$)", Fw(4, 2, kWallAreaTolerance),
           R"(mm^2$:\ $\xi=)", Fw(6, 3, s.xi), R"(,\ x=)", Fw(7, 1, s.x), R"(mm$\\[9pt])");
    } else if (d.kind == WallSmallDesign::NoSteel) {
        WR(8, " 不计As迭代", Iw(3, d.passes), "次: x=", Fw(7, 1, s.x), "mm; ξ=", Fw(6, 3, s.xi));
        WR(9, R"(不计$A_s$时由式(6.2.17-1)迭代)", Iw(3, d.passes), R"(次:\ $\xi=)", Fw(6, 3, s.xi), R"(,\ x=)",
           Fw(7, 1, s.x), R"(mm$\\[9pt])");
    } else {
        WR(8, " 全截面受压仍不足以平衡轴力: ξ=", Fw(6, 3, s.xi), "; σs=-fy,按轴力平衡求As");
        WR(9, R"(受压区达全截面仍不足以平衡轴力:\ $\xi=)", Fw(6, 3, s.xi), R"(,\ x=h=)", Fw(7, 1, s.x),
           R"(mm$,\ $\sigma_s=-f_y$,\ 按轴力平衡求$A_s$\\[9pt])");
    }
    WR(9, R"($\sigma_s=)", Fw(4, 0, in.fy), R"(\times\frac{)", Fw(7, 4, s.xi), "-", Fw(4, 2, in.beta1), "}{",
       Fw(5, 3, in.xib), "-", Fw(4, 2, in.beta1), "}", (std::fabs(s.sigma) < in.fy ? "=" : R"(\Rightarrow)"),
       Fw(7, 1, s.sigma), R"(N/mm^2$\\[9pt])");
    WR(9, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)=)", Fw(4, 2, in.alpha1), R"(\times)", Fw(4, 1, in.fc), R"(\times)",
       Iw(5, IB), R"(\times)", Fw(9, 3, s.x), R"(\times()", Fw(6, 0, in.h0), R"(-0.5\times)", Fw(9, 3, s.x), ")=",
       Fw(9, 2, s.mc / 1.0e6), R"(kN\bullet m$\\[9pt])");
    WR(8, " σs=", Fw(7, 1, s.sigma), "; Mc=", Fw(9, 2, s.mc / 1.0e6), " kN-m");
    const char* mfSym = flange ? "-M_f" : "";
    const std::string mfVal = flange ? rec("-", Fw(12, 0, in.mf)) : "";
    if (d.kind != WallSmallDesign::AxialGoverns) {
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-M_c)", mfSym, R"(}{f^,_y(h_{w0}-a^,)}=\frac{)", g,
           Fw(9, 0, n1000), R"(\times)", Fw(8, 2, in.e), "-", Fw(12, 0, s.mc), mfVal, "}{", Fw(4, 0, in.fy),
           R"(\times()", Fw(6, 0, in.h0), "-", Iw(4, IAB), ")}", wall::sheetAreaEnd(s.as, 8));
    } else {
        const double concrete = in.alpha1 * in.fc * in.b * s.x;
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(N-\alpha_1f_cb_wx)", flange ? "-N_f" : "",
           R"(}{f_y-\sigma_s}=\frac{)", g, Fw(9, 0, n1000), "-", Fw(10, 0, concrete),
           flange ? rec("-", Fw(10, 0, in.nf)) : "", "}{", Fw(4, 0, in.fy), "+", Fw(4, 0, -s.sigma), "}",
           wall::sheetAreaEnd(s.as, 8));
    }
    if (d.kind != WallSmallDesign::NoSteel) {
        const double concrete = in.alpha1 * in.fc * in.b * s.x;
        WR(9, R"($\alpha_1f_cb_wx+f^,_yA^,_s-\sigma_sA_s)", flange ? "+N_f" : "", "=", Fw(10, 0, concrete), "+",
           Fw(10, 0, in.fy * s.as), (s.sigma > 0.0 ? "-" : "+"), Fw(10, 0, std::fabs(s.sigma * s.as)),
           flange ? rec("+", Fw(10, 0, in.nf)) : "", "=",
           Fw(11, 0, printedSum({concrete, in.fy * s.as, -s.sigma * s.as, flange ? in.nf : 0.0}, 0, 0, 0).shown),
           R"(N\approx)", gName, "N=", Fw(11, 0, in.gn), R"(N$\\[9pt])");
    }
    wall::briefAreaLine(s.as);
    return static_cast<REAL>(s.as);
}

}  // namespace

// JGJ 3-2010 7.2.8: the web bars act over h_w0 - 1.5x, their force
// (h_w0 - 1.5x) fyw Asw / h_w0 and moment 0.5 (h_w0 - 1.5x)^2 fyw Asw / h_w0.
void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& UNUSED1, const REAL& UNUSED2, const REAL& XM, const REAL& XN,
            REAL& AS) {
    int32_t kerr = kWallDesigned;
    WALLHM(ALPHA1, GAMMA0, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, KGRADE, ASW, UNUSED1, UNUSED2, XM, XN,
           AS, kerr);
}

void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& /*UNUSED1*/, const REAL& /*UNUSED2*/, const REAL& XM, const REAL& XN,
            REAL& AS, int32_t& KERR) {
    KERR = kWallDesigned;
    ArgumentCheck check("WALLHM");
    wall::checkArguments(check, {GAMMA0, KGRADE, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, XM, XN});
    check.atLeast({"分布筋面积Asw", R"(分布筋面积$A_{sw}$)"}, ASW, 0.0f);
    if (wall::refuseArguments(check, AS, KERR)) return;
    const REAL hw0 = static_cast<double>(IH - IA);
    WR(8, " b=", Iw(5, IB), "; h=", Iw(7, IH), "; h0=", Fw(7, 1, hw0), "mm; C", Iw(2, ICS), ";竖向、水平筋",
       Iw(4, ISS), "、", Iw(4, ISW), "级");
    WR(8, " 翼缘尺寸bf=", Fw(6, 0, BF), "; hf=", Fw(5, 0, HF), "; b\"f=", Fw(6, 0, BFA), "; h\"f=", Fw(5, 0, HFA),
       " mm");

    const wall::Materials m = wall::materials(ICS, ISS, ISW);
    const REAL alpha1 = m.alpha1, beta1 = m.beta1, fc = m.fc, fy = m.fy, fyw = m.fyw, xib = m.xib;
    ALPHA1 = alpha1;

    const wall::Section sec = wall::section(IB, IH, BF, HF, BFA, HFA);
    WR(8, " Ac=", Fw(11, 0, sec.ac), "mm^2; 截面等效Be=", Fw(7, 0, sec.be), "mm");
    if (wall::noCompression(XN, AS, KERR)) return;
    wall::axialRatioLines(m, KGRADE, sec.ac, XN);
    const wall::LeastEndBars least = wall::leastEndBars(KGRADE, IB);
    const bool flangedEnd = IB < BF || IB < BFA;

    const wall::Eccentricity ecc = wall::eccentricity(XM, XN, IH, IAB);
    const REAL e = ecc.e;
    // e as the sheet adds it up, wherever a line prints it.
    const double eShown = ecc.eShown;
    WR(9, "$e_i=e_0+e_a=", Fw(7, 1, ecc.e0), "+", Fw(7, 1, ecc.ea), "=", Fw(7, 1, ecc.eiShown), R"(mm$\\[9pt])");
    WR(8, " 偏心距e=", Fw(10, 1, eShown), "mm; e0=", Fw(10, 1, ecc.e0), " mm");
    WR(9, "$e=e_i+h_w/2-a^,_s=", Fw(7, 1, ecc.eiShown), "+", Iw(7, IH), "/2-", Iw(4, IAB), "=", Fw(7, 1, eShown),
       R"(mm$\\[9pt])");

    const wall::Loading load = wall::loading(m, IB, BFA, HFA, GAMMA0, KGRADE, XN);
    const auto& [flange, nf, seismic, gn, g, gName, n1000] = load;

    // Large-eccentricity force balance, JGJ 3-2010 7.2.8-1 and -8.
    const REAL r = 1.5f * fyw * ASW / hw0;
    REAL x;
    if (IB >= BFA) {
        x = (gn + fyw * ASW) / (alpha1 * fc * IB + r);
        WR(9, "$x=\\frac{", gName, "N+f_{yw}A_{sw}", R"(}{\alpha_1f_cb+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), "+", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "}{",
           Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(+\frac{1.5\times)",
           Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "}{", Fw(7, 0, hw0), "}}=", Fw(7, 1, x), R"($mm\\[9pt])");
    } else {
        x = (gn + fyw * ASW) / (alpha1 * fc * BFA + r);
        WR(9, "$x=\\frac{", gName, "N+f_{yw}A_{sw}",
           R"(}{\alpha_1f_cb^,_f+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), "+", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "}{",
           Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(5, 0, BFA), R"(+1.5\times\frac{)",
           Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "}{", Fw(7, 0, hw0), "}}=", Fw(7, 1, x), R"($mm\\[9pt])");
        if (x > HFA) {
            // The neutral axis leaves the flange: the web below it carries the rest.
            WR(9, R"($x>h^,_f$,\ 重新计算$x$\\[9pt])");
            x = (gn + fyw * ASW - nf) / (alpha1 * fc * IB + r);
            WR(9, "$x=\\frac{", gName, R"(N+f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b_w)h^,_f})",
               R"({\alpha_1f_cb_w+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])");
            WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), "+", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "-",
               Fw(9, 1, nf), "}{", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IB),
               R"(+1.5\times\frac{)", Fw(4, 0, fyw), R"(\times)", Fw(7, 1, ASW), "}{", Fw(7, 0, hw0), "}}=",
               Fw(7, 1, x), R"(mm$\\[9pt])");
        }
    }

    const REAL xi = x / hw0;
    if (xi <= xib) {
        WR(9, R"($\xi=x/h_{w0}=)", Fw(5, 3, xi), R"(\leq \xi_b=)", Fw(5, 3, xib), R"($,\ 属于大偏心受压\\[9pt])");
        WR(8, " x=", Fw(6, 1, x), "mm;ξ=", Fw(5, 3, xi), "≤ξb,是大偏心受压");
        REAL mc;
        if (!flange) {
            mc = alpha1 * fc * IB * x * (hw0 - 0.5f * x);
            WR(9, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)",
               Fw(7, 1, x), R"(\times()", Fw(6, 0, hw0), R"(-0.5\times)", Fw(7, 1, x), ")=", Fw(9, 2, mc / 1.0e6f),
               R"(kN\bullet m$\\[9pt])");
        } else if (x <= HFA) {
            mc = alpha1 * fc * BFA * hw0 * hw0 * xi * (1.0f - 0.5f * xi);
            WR(9, R"($M_c=\alpha_1f_cb^,_fx(h_{w0}-0.5x)$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(5, 0, BFA),
               R"(\times)", Fw(7, 1, x), R"(\times()", Fw(6, 0, hw0), R"(-0.5\times)", Fw(7, 1, x), ")=",
               Fw(9, 2, mc / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        } else {
            WR(9, R"(按高规式(7.2.8-4),\ \\[9pt])");
            WR(9, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)+)",
               R"(\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)$\\[9pt])");
            const REAL mw = alpha1 * fc * IB * hw0 * hw0 * xi * (1.0f - 0.5f * xi);
            WR(9, R"(\indent$=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)",
               Fw(7, 1, x), R"(\times()", Fw(6, 0, hw0), R"(-0.5\times)", Fw(7, 1, x), R"()$\\[9pt])");
            const REAL mfl = alpha1 * fc * (BFA - IB) * HFA * (hw0 - HFA / 2.0f);
            WR(9, R"(\indent$+)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times()", Fw(5, 0, BFA), "-",
               Iw(4, IB), R"()\times)", Fw(7, 1, HFA), R"(\times()", Fw(6, 0, hw0), R"(-0.5\times)", Fw(7, 1, HFA),
               R"()$\\[9pt])");
            mc = static_cast<double>(mw) + mfl;
            WR(9, R"(\indent$=)", Fw(14, 0, mw), "+", Fw(14, 0, mfl), "=", Fw(9, 2, printedSum({mw, mfl}, 0, 0, 0).shown / 1.0e6),
               R"(kN\bullet m$\\[9pt])");
        }
        WR(9, R"(按高规式(7.2.8-9),\ \\[9pt])");
        WR(9, R"($M_{sw}=0.5(h_{w0}-1.5x)^2A_{sw}f_{yw}/h_{w0}$\\[9pt])");
        const REAL arm = hw0 - 1.5f * x;
        const REAL msw = 0.5f * arm * arm * ASW * fyw / hw0;
        WR(9, R"(\indent$=0.5\times()", Fw(6, 0, hw0), R"(-1.5\times)", Fw(7, 1, x), R"()^2\times)", Fw(7, 1, ASW),
           R"(\times)", Fw(4, 0, fyw), "/", Fw(7, 0, hw0), "=", Fw(9, 2, msw / 1.0e6f), R"(kN\bullet m$\\[9pt])");
        WR(8, " Msw=", Fw(13, 0, msw), "; Mc=", Fw(13, 0, mc), " N·mm");
        WR(9, R"(按高规式(7.2.8-2),\ \\[9pt])");
        AS = (gn * e + msw - mc) / ((hw0 - IAB) * fy);
        WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne+M_{sw}-M_c}{f^,_y(h_{w0}-a^,_s)}$\\[9pt])");
        // M_sw is never negative: A_sw, f_yw and h_w0 are not.
        if (!seismic) {
            WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown), "-", Fw(12, 0, mc), "+",
               Fw(13, 0, msw), "}{", Fw(4, 0, fy), R"(\times()", Fw(5, 0, hw0), "-", Iw(3, IAB), ")}",
               wall::sheetAreaEnd(AS, 7));
        } else {
            WR(9, R"(\indent$=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown), "+", Fw(13, 0, msw), "-",
               Fw(13, 0, mc), "}{", Fw(4, 0, fy), R"(\times()", Fw(6, 0, hw0), "-", Iw(3, IAB), ")}",
               wall::sheetAreaEnd(AS, 7));
        }
        wall::briefAreaLine(AS);
        AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
    } else if (xi > xib) {
        // Small eccentricity: GB50010-2010 6.2.17-8 for xi, the flange force
        // taken off where the wall has one; both lever arms end at a'.
        WR(9, R"($\xi=x/h_{w0}>\xi_b=)", Fw(5, 3, xib), R"($,\ 是小偏心受压\\[9pt])");
        WR(8, " ξ=", Fw(5, 3, xi), "＞ξb,是小偏心受压");
        const REAL lever = hw0 - IAB;
        const REAL fz = (seismic ? 0.85f * 1000.0f * XN : 1000.0f * XN) - xib * alpha1 * fc * IB * hw0;
        const int32_t hw0i = IH - IA;
        // The same balances without the web bars, which the small
        // eccentricity leaves out (JGJ 3-2010 7.2.8).
        const REAL mf = flange ? REAL(nf * (hw0 - 0.5f * HFA)) : REAL(0.0f);
        const WallSmallInput small{gn, e, alpha1, fc, static_cast<double>(IB), static_cast<double>(IH), hw0,
                                   static_cast<double>(IAB), fy, fyw, 0.0, 0.0, 1.0, beta1, xib, nf, mf};
        REAL xis;
        if (IB >= BFA) {
            xis = (gn - xib * alpha1 * fc * IB * hw0) /
                      (alpha1 * fc * IB * hw0 +
                       (gn * e - 0.43f * alpha1 * fc * IB * hw0 * hw0) / ((beta1 - xib) * lever)) +
                  xib;
            WR(9, R"($\xi=\frac{)", gName, R"(N-\xi_b\alpha_1f_cb_wh_{w0}})", R"({\frac{)", gName,
               R"(Ne-0.43\alpha_1f_cb_wh^2_{w0}})", R"({(\beta_1-\xi_b)(h_0-a^,)}+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])");
            WR(9, R"($=\frac{)", g, Fw(12, 0, n1000), "-", Fw(5, 3, xib), R"(\times)", Fw(4, 2, alpha1), R"(\times)",
               Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)", Fw(6, 0, hw0), R"(}{\frac{)",
               seismic ? std::string(R"(0.85\times)") + rec(Fw(11, 0, n1000)) : g + rec(Fw(9, 0, n1000)), R"(\times)",
               Fw(6, 1, eShown), R"(-0.43\times)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, IB),
               R"(\times)", Iw(5, hw0i), "^2}{(", Fw(4, 2, beta1), "-", Fw(5, 3, xib), R"()\times()", Iw(6, hw0i), "-",
               Iw(3, IAB), ")}+", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, IB), R"(\times)",
               Iw(6, hw0i), "}+", Fw(5, 3, xib), R"($\\[9pt])");
            WR(8, "; FZ=", Fw(16, 1, fz));
            WR(9, "$=", Fw(5, 3, xis), R"($\\[9pt])");
            WR(8, " ξ=", Fw(16, 3, xis));
            const REAL denominator = alpha1 * fc * IB * hw0 +
                                     (gn * e - 0.43f * alpha1 * fc * IB * hw0 * hw0) / ((beta1 - xib) * lever);
            if (!approximateXiHolds(xis, denominator, xib, IH, hw0)) {
                AS = balancesSolved(xis, IH, hw0, small, IB, IAB, g, gName, n1000, flange, KERR);
                if (KERR == kWallRefused) return;
                AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
                AS = wall::outOfPlaneAxial(m, ISS, ISW, sec.ac, ASW, load, AS, KERR);
                return;
            }
            AS = (gn * e - alpha1 * fc * IB * hw0 * hw0 * xis * (1.0f - 0.5f * xis)) / (lever * fy);
            WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-\alpha_1f_cb_wh^2_{w0}\xi(1-0.5\xi)})",
               R"({f^,_y(h_{w0}-a^,)}$\\[9pt])");
            WR(9, R"($=\frac{)", g, Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown), "-", Fw(4, 2, alpha1), R"(\times)",
               Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)", Fw(6, 0, hw0), R"(^2\times)", Fw(5, 3, xis),
               R"(\times(1-0.5\times)", Fw(5, 3, xis), R"()}{)", Fw(4, 0, fy), R"(\times()", Fw(6, 0, hw0), "-",
               Iw(3, IAB), ")}", R"($\\[9pt])");
            WR(9, "$", wall::sheetAreaEnd(AS, 7));
            AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
            AS = wall::outOfPlaneAxial(m, ISS, ISW, sec.ac, ASW, load, AS, KERR);
        } else {
            const REAL f = nf;
            WR(9, R"($\xi=\frac{)", gName, R"(N-\alpha_1f_c(b^,_f-b_w)h^,_f-\xi_b\alpha_1f_cb_wh_{w0}})",
               R"({\frac{)", gName, R"(Ne-\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f)-)",
               R"(0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_0-a^,)})", R"(+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])");
            WR(9, R"(分母第1项为：\\[9pt])");
            WR(9, R"($\frac{)", gName, R"(Ne-\alpha_1f_c(b^,_f-b_w)h^,_f(h_{w0}-0.5h^,_f))",
               R"(-0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_{w0}-a^,)}$\\[9pt])");
            const REAL d1 = (gn * e - f * (hw0 - 0.5f * HFA) - 0.43f * alpha1 * fc * IB * hw0 * hw0) /
                            ((beta1 - xib) * lever);
            WR(9, R"(\begin{scriptsize})");
            WR(9, R"($=\frac{)", g, Fw(12, 0, n1000), R"(\times)", Fw(7, 1, eShown), "-", Fw(4, 2, alpha1), R"(\times)",
               Fw(4, 1, fc), R"(\times[()", Fw(5, 0, BFA), "-", Iw(4, IB), R"()\times)", Fw(6, 1, HFA), R"(\times()",
               Fw(5, 0, hw0), "-", Fw(6, 1, 0.5f * HFA), R"()+0.43\times)", Iw(4, IB), R"(\times)", Fw(5, 0, hw0),
               "^2]}{(", Fw(4, 2, beta1), "-", Fw(5, 3, xib), R"()\times()", Fw(5, 0, hw0), "-", Iw(3, IAB),
               R"()}$\\[9pt])");
            WR(9, R"(\end{scriptsize})");
            WR(9, "$=", Fw(15, 0, d1), R"($\\[9pt])");
            WR(9, R"(\begin{small})");
            xis = (gn - f - xib * alpha1 * fc * IB * hw0) / (alpha1 * fc * IB * hw0 + d1) + xib;
            WR(9, R"($\xi=\frac{)", g, Fw(12, 0, n1000), "-", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc),
               R"(\times()", Fw(5, 0, BFA), "-", Iw(5, IB), R"()\times)", Fw(5, 0, HFA), "-", Fw(5, 3, xib),
               R"(\times)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IB), R"(\times)",
               Fw(5, 0, hw0), "}{", Fw(9, 0, d1), "+", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)",
               Iw(5, IB), R"(\times)", Fw(5, 0, hw0), R"(}$\\[9pt])");
            WR(9, R"(\end{small})");
            WR(8, "; FZ=", Fw(16, 1, fz));
            WR(9, R"(\indent$+)", Fw(5, 3, xib), "=", Fw(5, 3, xis), R"($\\[9pt])");
            WR(8, " ξ=", Fw(16, 3, xis));
            if (!approximateXiHolds(xis, alpha1 * fc * IB * hw0 + d1, xib, IH, hw0)) {
                AS = balancesSolved(xis, IH, hw0, small, IB, IAB, g, gName, n1000, flange, KERR);
                if (KERR == kWallRefused) return;
                AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
                AS = wall::outOfPlaneAxial(m, ISS, ISW, sec.ac, ASW, load, AS, KERR);
                return;
            }
            AS = (gn * e - alpha1 * fc * (IB * (1.0f - 0.5f * xis) * xis * hw0 * hw0 + (BFA - IB) * HFA * (hw0 - 0.5f * HFA))) /
                 (lever * fy);
            WR(9, R"($A_s=A^,_s=\frac{)", gName, R"(Ne-\alpha_1f_c[\xi(1-0.5\xi)b_wh^2_{w0})",
               R"(+(b^,_f-b_w)h^,_f(h_0-0.5h^,_f)]}{f^,_y(h_{w0}-a^,)}$\\[9pt])");
            WR(9, R"(\begin{scriptsize})");
            if (seismic)
                WR(9, R"(\indent$0.85\times)", Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown), R"($\\[7pt])");
            else
                WR(9, R"(\indent$)", Fw(3, 1, GAMMA0), R"(\times)", Fw(9, 0, n1000), R"(\times)", Fw(7, 1, eShown),
                   R"($\\[7pt])");
            WR(9, R"($=\frac{-)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times[)", Fw(5, 3, xis),
               R"(\times(1-0.5\times)", Fw(5, 3, xis), R"(\times)", Iw(5, IB), R"(\times)", Fw(6, 0, hw0), "^2+(",
               Fw(5, 0, BFA), "-", Iw(5, IB), R"()\times)", Fw(5, 0, HFA), R"(\times()", Fw(5, 0, hw0),
               R"(-0.5\times)", Fw(5, 0, HFA), ")]}{", Fw(4, 0, fy), R"(\times()", Fw(6, 0, hw0), "-", Iw(3, IAB),
               ")}", R"($\\[9pt])");
            // The line before has ended its paragraph: a further line break
            // here would be a LaTeX error, so the gap is a plain space.
            WR(9, R"(\end{scriptsize}\vspace{18pt})");
            WR(9, "$", wall::sheetAreaEnd(AS, 7));
            AS = wall::leastEndBarsGovern(least, AS, flangedEnd, KERR);
            AS = wall::outOfPlaneAxial(m, ISS, ISW, sec.ac, ASW, load, AS, KERR);
        }
    } else {
        wall::refuse(rec(" ξ=", Fw(5, 3, xi), "; ξb=", Fw(5, 3, xib), ",无法判别大小偏心,未求出A\"s"),
                     rec(R"($\xi=)", Fw(5, 3, xi), R"(,\ \xi_b=)", Fw(5, 3, xib),
                         R"($,\ 无法判别大小偏心,\ 未求出$A^,_s$\\[9pt])"),
                     AS, KERR);
    }
}

}  // namespace woj
