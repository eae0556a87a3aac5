#include "prestressed/rbmmu0.h"

#include <string>

#include "basis/materials.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The compression depth hits its limit xi_b h0 and is cut to it.
void writeCutToLimit(REAL xib, REAL h0, REAL xbh0) {
    WR(9, R"($x>\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Fw(6, 1, h0), "=", Fw(6, 1, xbh0),
       R"(mm$,\ 取$x=\xi_bh_0=)", Fw(6, 1, xbh0), R"(mm$\\[9pt])");
    WR(8, " x>ξb×h0=", Fw(5, 3, xib), "×", Fw(6, 1, h0), "=", Fw(6, 1, xbh0), "mm,取x=", Fw(6, 1, xbh0), "mm");
}

// The two concrete terms of the flanged section, substituted: the web line,
// then the flange line (h'f printed with `hfWidth` places, its half with
// `halfWidth`), left open for what follows.
void writeFlangedTerms(REAL a1, REAL fc, int32_t b, int32_t bf, REAL hf, REAL x, REAL h0, int hfWidth,
                       int halfWidth, const std::string& tail) {
    WR(9, R"(\indent$=)", Fw(5, 3, a1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, b), R"(\times)",
       Fw(6, 1, x), R"(\times()", Fw(6, 1, h0), R"(-0.5\times)", Fw(6, 1, x), R"()$\\[9pt])");
    WR(9, R"(\indent$+)", Fw(5, 3, a1), R"(\times)", Fw(4, 1, fc), R"(\times()", Iw(5, bf), "-", Iw(4, b),
       R"()\times)", Fw(hfWidth, 1, hf), R"(\times()", Fw(6, 1, h0), R"(-0.5\times)", Fw(halfWidth, 1, hf),
       ")", tail);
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
    WR(9, R"($\xi_{bp}=\frac{\beta_1}{1+\frac{0.002}{\varepsilon_{cu}}+\frac{f_{py}-\sigma_{p0}}{E_p\varepsilon_{cu}}}=\frac{)",
       Fw(4, 2, d.beta1), R"(}{1+\frac{0.002}{)", Fw(6, 4, d.ecu), R"(}+\frac{)", Fw(5, 0, fpy), "-",
       Fw(6, 1, sp0), "}{", Fw(7, 0, Ep), R"(\times)", Fw(6, 4, d.ecu), "}}=", Fw(5, 3, d.xibp), R"($\\[9pt])");
    WR(8, " ξbp=β1/(1+0.002/εcu+(fpy-σp0)/(Ep×εcu))=", Fw(4, 2, d.beta1), "/(1+0.002/", Fw(6, 4, d.ecu), "+(",
       Fw(5, 0, fpy), "-", Fw(6, 1, sp0), ")/(", Fw(7, 0, Ep), "×", Fw(6, 4, d.ecu), "))=", Fw(5, 3, d.xibp));
    if (!d.withBars) {
        WR(9, R"(取$\xi_b=\xi_{bp}=)", Fw(5, 3, d.xib), R"($\\[9pt])");
        WR(8, " ξb=ξbp=", Fw(5, 3, d.xib));
        return;
    }
    WR(9, R"($\xi_{bs}=\frac{\beta_1}{1+\frac{f_y}{E_s\varepsilon_{cu}}}=\frac{)", Fw(4, 2, d.beta1),
       R"(}{1+\frac{)", Fw(4, 0, fy), "}{", Fw(7, 0, d.Es), R"(\times)", Fw(6, 4, d.ecu), "}}=", Fw(5, 3, d.xibs),
       R"($,\ 取较小值$\xi_b=)", Fw(5, 3, d.xib), R"($\\[9pt])");
    WR(8, " ξbs=β1/(1+fy/(Es×εcu))=", Fw(4, 2, d.beta1), "/(1+", Fw(4, 0, fy), "/(", Fw(7, 0, d.Es), "×",
       Fw(6, 4, d.ecu), "))=", Fw(5, 3, d.xibs), "; 取较小值ξb=", Fw(5, 3, d.xib));
}

constexpr const char* kFlangedFormula =
    R"($M_{u}=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f(h_0-0.5h^’_f))";
constexpr const char* kFlangedBrief = R"x( Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b"f-b)h"f(h0-0.5h"f))x";

}  // namespace

void RBMMU0(const REAL& XA, const int32_t& IAB, const int32_t& IAP, const int32_t& IB, const int32_t& IH,
            const int32_t& IBB, const REAL& HFA, const int32_t& ICS, const REAL& FPY, const REAL& FY,
            const REAL& FYB, const REAL& AP, const REAL& AS, const REAL& ASB, REAL& XMU0, const REAL& SP0, const REAL& EP) {
    const REAL FCU = double(ICS);
    const REAL fc = GETFC(FCU);
    const REAL a1 = stressBlockAlpha1(FCU);
    const BalancedDepth bd = balancedDepth(FCU, FPY, SP0, EP, AS, FY);
    const REAL xib = bd.xib;
    const REAL asmax = xib * (1.0 - 0.5 * xib);
    const REAL a = (IAP * AP * FPY + XA * AS * FY) / (AP * FPY + AS * FY);
    const REAL h0 = IH - a;
    const REAL xbh0 = xib * h0;
    REAL x;

    WR(9, R"($a=\frac{A_pf_{py}a_p+A_sf_ya_s}{A_pf_{py}+A_sf_y}=\frac{)", Fw(6, 1, AP), R"(\times)", Fw(5, 0, FPY),
       R"(\times)", Iw(3, IAP), "+", Fw(7, 1, AS), R"(\times)", Fw(5, 0, FY), R"(\times)", Fw(5, 1, XA), "}{",
       Fw(6, 1, AP), R"(\times)", Fw(5, 0, FPY), "+", Fw(7, 1, AS), R"(\times)", Fw(5, 0, FY), "}=", Fw(7, 1, a),
       R"(mm$\\[9pt])");
    WR(9, "$a^’=a^’p=", Iw(3, IAB), R"(mm$\\[9pt])");
    WR(8, R"x( a"=a"p=)x", Iw(3, IAB), "mm");
    if (ASB > 0.0f) {
        // A' are ordinary bars: their own compressive strength (GB50010-2010
        // 表 4.2.3-1), not the tendons' f'py.
        WR(9, R"($A^’_s$抗压强度设计值$f^’_y=)", Fw(5, 0, FYB), R"(N/mm^2$\\[9pt])");
        WR(8, R"x( A"s抗压强度设计值F"y=)x", Fw(5, 0, FYB), "MPa");
    }
    writeBalancedDepth(bd, FPY, SP0, EP, FY);

    if (IBB <= IB) {
        std::string status;
        WR(9, R"x(按照《混凝土结构设计规范》式(6.2.10-2),\ 忽略$A"_p$作用\\[9pt])x");
        // GB50010-2010 6.2.10-2: the tendons and A_s against the concrete and A'.
        x = (FPY * AP + FY * AS - FYB * ASB) / (a1 * fc * IB);
        WR(9, R"($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s}{\alpha_1f_cb}=\frac{)", Fw(5, 0, FPY), R"(\times)",
           Fw(6, 1, AP), "+", Fw(4, 0, FY), R"(\times)", Fw(7, 1, AS), "-", Fw(4, 0, FYB), R"(\times)", Fw(7, 1, ASB),
           "}{", Fw(5, 3, a1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, IB), "}=", Fw(7, 1, x), R"(mm$\\[9pt])");
        WR(8, R"x( x=(Fpy×Ap+Fy×As-F"y×A"s)/(α1×Fc×b)=()x", Fw(5, 0, FPY), "×", Fw(6, 1, AP), "+", Fw(4, 0, FY), "×",
           Fw(7, 1, AS), "-", Fw(4, 0, FYB), "×", Fw(7, 1, ASB), ")/(", Fw(5, 3, a1), "×", Fw(4, 1, fc), "×", Iw(4, IB),
           ")=", Fw(7, 1, x), "mm");
        WR(8, " αsmax=", Fw(6, 3, asmax), "; ξb=", Fw(6, 3, xib));
        if (ASB > 0.01f && 2 * IAB > x) {
            const REAL x2 = 2.0f * IAB;
            WR(8, " 算出的x=", Fw(7, 2, x), R"x(mm, 取x=2a"=)x", Fw(7, 2, x2), "mm");
            status = rec("算出的x=", Fw(7, 2, x), R"x(mm,取x=2a"=)x", Fw(7, 2, x2), "mm");
            WR(9, "算出的$x=", Fw(7, 2, x), R"x(mm,\ $取$x=2a"=)x", Fw(7, 1, x2), R"(mm$\\[9pt])");
            WR(9, R"(按照《混凝土结构设计规范》式(6.2.14)\\[9pt])");
            // GB50010-2010 6.2.14 takes fy As (h - a_s - a') too: left out,
            // on the safe side.
            XMU0 = FPY * AP * (h0 - IAB);
            WR(8, R"x( 按照《混凝土结构设计规范》式(6.2.14), Mu0=FyAp(h0-a"))x");
            WR(9, "$M_{u0}=f_{py}A_p(h_0-a^’_p)=", Fw(5, 0, FPY), R"(\times)", Fw(7, 1, AP), R"(\times()",
               Fw(6, 1, h0), "-", Iw(3, IAB), ")=", Fw(7, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        } else {
            if (x <= xbh0) {
                WR(9, R"($x\leq\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Fw(6, 1, h0), "mm=", Fw(6, 1, xbh0),
                   R"(mm$\\[9pt])");
            } else {
                x = xbh0;
                writeCutToLimit(xib, h0, xbh0);
            }
            WR(8, " x=", Fw(7, 2, x), " mm; ξ=", Fw(5, 3, x / h0));
            status = rec("x=", Fw(7, 2, x), " mm; ξ=", Fw(5, 3, x / h0));
            WR(9, R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])");
            WR(8, R"x( Mu0=α1×Fc×b×x(h0-x/2)+F"y×A"s×(h0-a"))x");
            WR(9, R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’)$\\[9pt])");
            XMU0 = a1 * fc * IB * x * (h0 - 0.5f * x) + FYB * ASB * (h0 - IAB);
            WR(8, "=,", Fw(4, 2, a1), "×", Fw(4, 1, fc), "×", Iw(4, IB), "×", Fw(6, 2, x), "×(", Fw(6, 1, h0),
               "-0.5×", Fw(7, 2, x), ")+", Fw(5, 0, FYB), "×", Fw(6, 1, ASB), "×(", Fw(6, 1, h0), "-",
               Iw(3, IAB), ")=", Fw(7, 2, XMU0 / 1.0e6), "kN·m");
            WR(9, R"(\indent$=)", Fw(4, 2, a1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, IB), R"(\times)",
               Fw(6, 2, x), R"(\times()", Fw(6, 1, h0), R"(-0.5\times)", Fw(7, 2, x), ")+", Fw(5, 0, FYB),
               R"(\times)", Fw(6, 1, ASB), R"(\times()", Fw(6, 1, h0), "-", Iw(3, IAB), R"()$\\[9pt])");
            WR(9, R"(\indent$=)", Fw(7, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        }
        WDialogPutString(1025, status);
        WR(8, " 原梁能承担弯矩 Mu0=", Fw(9, 1, XMU0 / 1.0e6), "kN·m");
        return;
    }

    // Flanged section: b'f > b.
    if (ASB >= 0.01f)
        WR(9, R"(按照《混凝土结构设计规范》式(6.2.11-1)\\[9pt])");
    else
        WR(9, R"x(按照《混凝土结构设计规范》式(6.2.11-1),\ 忽略$A"_s$作用\\[9pt])x");
    // GB50010-2010 6.2.11-1, A' at its own f'y.
    x = (FPY * AP + FY * AS - FYB * ASB) / (a1 * fc * IBB);
    WR(9, R"x($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s}{\alpha_1f_{c0}b^’_f}=\frac{)x", Fw(5, 0, FPY), R"(\times)",
       Fw(7, 1, AP), "+", Fw(4, 0, FY), R"(\times)", Fw(7, 1, AS), "-", Fw(4, 0, FYB), R"(\times)", Fw(7, 1, ASB),
       "}{", Fw(4, 2, a1),
       R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(4, IBB), "}=", Fw(7, 2, x), R"(mm$\\[9pt])");
    if (x <= HFA) {
        WR(8, R"x( x=[Fpy×Ap+Fy×As-F"y×A"s]/(α1×Fc×b"f)=)x", Fw(7, 2, x), "mm; 中和轴在翼缘内");
        WR(9, R"($M_{u}=\alpha_1f_{c0}b^’_fx(h_0-0.5x)$\\[9pt])");
        XMU0 = a1 * fc * IBB * x * (h0 - 0.5f * x);
        WR(8, R"x( Mu=α1×Fc×b"f×x(h0-0.5x)=)x", Fw(4, 2, a1), "×", Fw(4, 1, fc), "×", Iw(5, IBB), "×",
           Fw(6, 2, x), "×(", Fw(6, 1, h0), "-0.5×", Fw(6, 2, x), ")=", Fw(8, 2, XMU0 / 1.0e6), "kN·m");
        WR(9, R"(\indent$=)", Fw(4, 2, a1), R"(\times)", Fw(4, 1, fc), R"(\times)", Iw(5, IBB), R"(\times)",
           Fw(6, 2, x), R"(\times()", Fw(6, 1, h0), R"(-0.5\times)", Fw(6, 2, x), ")=", Fw(8, 2, XMU0 / 1.0e6),
           R"(kN\bullet m$\\[9pt])");
        return;
    }

    WR(9, R"(初算得$x>h^’_f$,\ 重算\\[6pt])");
    WR(9, R"x($x=\frac{f_{py}A_p+f_yA_s-f^’_yA^’_s-\alpha_1f_{c0}(b^’_f-b)h^’_f}{\alpha_1f_{c0}b}$\\[9pt])x");
    x = (FPY * AP + FY * AS - FYB * ASB - a1 * fc * (IBB - IB) * HFA) / (a1 * fc * IB);
    WR(8, R"x( x=[Fpy×Ap+Fy×As-F"y×A"s-α1×Fc0(b’f-b)h’f]/(α1×Fc0×b)=)x", Fw(8, 2, x), "mm");
    WR(9, R"(\indent$=\frac{)", Fw(5, 0, FPY), R"(\times)", Fw(7, 1, AP), "+", Fw(4, 0, FY), R"(\times)",
       Fw(7, 1, AS), "-", Fw(4, 0, FYB), R"(\times)", Fw(7, 1, ASB), "-", Fw(4, 2, a1), R"(\times)", Fw(4, 1, fc), R"(\times()", Iw(5, IBB),
       "-", Iw(4, IB), R"()\times)", Fw(6, 1, HFA), "}{", Fw(4, 2, a1), R"(\times)", Fw(4, 1, fc), R"(\times)",
       Iw(4, IB), "}=", Fw(6, 1, x), R"(mm$\\[9pt])");

    const bool limited = x > xbh0;
    if (!limited) {
        WR(9, R"($x\leq\xi_bh_0=)", Fw(5, 3, xib), R"(\times)", Fw(6, 1, h0), "=", Fw(6, 1, xbh0),
           R"(mm$\\[9pt])");
        WR(8, " x≤ξb×h0=", Fw(5, 3, xib), "×", Fw(6, 1, h0), "=", Fw(6, 1, xbh0), "mm");
    } else {
        x = xbh0;
        writeCutToLimit(xib, h0, xbh0);
        bothReports("按照《混凝土结构设计规范》式(6.2.11-2)");
    }
    const REAL concrete = a1 * fc * IB * x * (h0 - 0.5f * x) + a1 * fc * (IBB - IB) * HFA * (h0 - 0.5f * HFA);

    if (!limited && ASB < 0.1f) {
        XMU0 = concrete;
        WR(9, kFlangedFormula, R"($\\[9pt])");
        writeFlangedTerms(a1, fc, IB, IBB, HFA, x, h0, 6, 6,
                          rec("=", Fw(8, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])"));
        WR(8, kFlangedBrief, "=", Fw(8, 2, XMU0 / 1.0e6), "kN·m");
    } else if (!limited && 2 * IAB <= x) {
        WR(9, R"(且$x\geq 2a^’_s=2\times)", Iw(4, IAB), "=", Iw(4, 2 * IAB), R"(mm$\\[9pt])");
        bothReports("按照《混凝土结构设计规范》式(6.2.11-2)");
        XMU0 = concrete + FYB * ASB * (h0 - IAB);
        WR(9, kFlangedFormula, R"x(+f^’_{y}A^’_s(h_0-a"_s)$\\[9pt])x");
        writeFlangedTerms(a1, fc, IB, IBB, HFA, x, h0, 5, 5, R"($\\[9pt])");
        WR(9, R"(\indent$+)", Fw(5, 0, FYB), R"(\times)", Fw(7, 1, ASB), R"(\times()", Fw(6, 1, h0), "-",
           Iw(4, IAB), ")=", Fw(8, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, kFlangedBrief, R"x(+F"y×A"s(h0-a"s)=)x", Fw(8, 2, XMU0 / 1.0e6), "kN·m");
    } else if (!limited) {
        // x below 2a': moments about A', as the rectangle takes them (the
        // tendon force over h0 - a').
        WR(9, R"x(且$x<2a"_s=2\times)x", Iw(4, IAB), "=", Iw(4, 2 * IAB), R"(mm$\\[9pt])");
        XMU0 = FPY * AP * (h0 - IAB);
        WR(9, "$M_{u}=f_{py}A_p(h_0-a^’_p)=", Fw(5, 0, FPY), R"(\times)", Fw(7, 1, AP), R"(\times()", Fw(6, 1, h0),
           "-", Iw(3, IAB), ")=", Fw(7, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, R"x( Mu=Fpy×Ap(h0-a")=)x", Fw(5, 0, FPY), "×", Fw(7, 1, AP), "×(", Fw(6, 1, h0), "-", Iw(3, IAB),
           ")=", Fw(7, 2, XMU0 / 1.0e6), "kN·m");
    } else if (ASB > 0.01f) {
        XMU0 = concrete + FYB * ASB * (h0 - IAB);
        WR(9, kFlangedFormula, R"x(+f^’_{y}A^’_s(h_0-a"_s)$\\[9pt])x");
        writeFlangedTerms(a1, fc, IB, IBB, HFA, x, h0, 5, 6, R"($\\[9pt])");
        WR(9, R"(\indent$+)", Fw(5, 0, FYB), R"(\times)", Fw(7, 1, ASB), R"(\times()", Fw(6, 1, h0), "-",
           Iw(4, IAB), ")=", Fw(8, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, kFlangedBrief, R"x(+F"y×A"s(h0-a"s)=)x", Fw(8, 2, XMU0 / 1.0e6), "kN·m");
    } else {
        XMU0 = concrete;
        WR(9, kFlangedFormula, R"($\\[9pt])");
        writeFlangedTerms(a1, fc, IB, IBB, HFA, x, h0, 5, 5, R"($\\[9pt])");
        WR(9, R"(\indent$=)", Fw(8, 2, XMU0 / 1.0e6), R"(kN\bullet m$\\[9pt])");
        WR(8, kFlangedBrief, Fw(8, 2, XMU0 / 1.0e6), "kN·m");
    }
}

}  // namespace woj
