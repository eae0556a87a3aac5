/*
 * Works out the mid-span deflection of a simply supported flexural member, writing every step to
 * both the brief report (unit 8) and the LaTeX sheet (unit 9). ZUNDEFLE prints the inputs and the
 * sheet head, then calls DEFLE for the short-term stiffness B_s. DEFLE builds rho_te with
 * tensionRatio, holds psi with clampPsi and takes gamma'_f from flangeFactor. Where sigma_sq is
 * past the bars' yield, DEFLE returns false and ZUNDEFLE only closes the units. Otherwise ZUNDEFLE
 * divides B_s by theta, works f_max = 5 M_q l0^2 / (48 B), compares it with the span's limit,
 * shows the result and closes both reports.
 */
#include "serviceability/zundefle.h"

#include <string>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "basis/sectionshape.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/finish.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "serviceability/crackshare.h"

namespace woj {
namespace {

// How 807 refuses bars past their yield: neither stiffness nor deflection
// is worked, and the deflection does not pass.
constexpr PastYieldEnd kNoStiffness{"不计算刚度和挠度,不满足变形要求！", "不计算刚度和挠度，不满足变形要求！"};

}  // namespace

void sectionSheetHead(int32_t num, std::string_view docname, std::string_view title, int32_t IB, int32_t IH,
                      REAL BF, REAL HF, REAL BFA, REAL HFA) {
    sheetHeading(num, docname, title);
    // INT drops the fractions of the flange sizes before the outline is drawn, so a 120.7 mm
    // flange is drawn as 120.
    TEXFIGI(4, IB, IH, INT(BF), INT(HF), INT(BFA), INT(HFA));
}

// Example: b = 200, h = 500, A_s = 942 gives A_te = 50000 and rho_te = 0.01884 without a flange.
// With b_f = 400 and h_f = 100, A_te grows by 20000 to 70000, and rho_te falls to 0.013457.
REAL tensionRatio(REAL AS, int32_t IB, int32_t IH, REAL BF, REAL HF, bool flange) {
    const double b = IB;
    if (!flange) {
        const REAL rhote = AS / (0.5f * b * double(IH));
        WR(9, R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)", Fw(7, 1, AS), R"(}{0.5\times)", Iw(4, IB), R"(\times)",
           Iw(4, IH), "}=", Fw(7, 5, rhote), R"($\\[9pt])");
        return rhote;
    }
    const REAL rhote = AS / (0.5f * b * double(IH) + (double(BF) - b) * double(HF));
    WR(9, R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)", Fw(7, 1, AS), R"(}{0.5\times)", Iw(4, IB),
       R"(\times)", Iw(4, IH), "+(", Fw(6, 1, BF), "-", Iw(4, IB), R"()\times)", Fw(5, 1, HF), "}=",
       Fw(7, 5, rhote), R"($\\[9pt])");
    return rhote;
}

// Example: b = 200, h0 = 460, b'_f = 600, h'_f = 80 gives h'_f/h0 = 0.174, so gamma'_f = 400 x 80
// / 92000 = 0.348. With h'_f = 120 the ratio is 0.261, so h'_f is taken as 0.2 h0 and gamma'_f =
// 0.2 x 400 / 200 = 0.4.
REAL flangeFactor(int32_t IB, int32_t IH, int32_t IA, REAL BFA, REAL HFA) {
    const double b = IB;
    const REAL h0 = double(IH) - double(IA);
    const REAL ratio = double(HFA) / double(h0);
    WR(9, R"($h"_f/h_0=)", Fw(6, 1, HFA), "/", Iw(4, IH - IA), "=", Fw(5, 3, ratio), R"($\\[9pt])");
    if (ratio <= 0.2f) {
        const REAL g = (double(BFA) - b) * double(HFA) / (b * double(h0));
        WR(9, R"($\gamma"_f=\frac{h"_f(b"_f-b)}{bh_0}=\frac{)", Fw(6, 1, HFA), R"(\times()", Fw(6, 1, BFA), "-",
           Iw(4, IB), ")}{", Iw(4, IB), R"(\times)", Iw(4, IH - IA), "}=", Fw(5, 3, g), R"($\\[9pt])");
        return g;
    }
    // With h'_f held at 0.2 h0, the h0 of the numerator and the denominator cancels, which leaves
    // only b and b'_f.
    const REAL g = 0.2f * (double(BFA) - b) / b;
    WR(9, R"($h"_f/h_0>0.2$,\ 取$h"_f=0.2h_0$\\[9pt])");
    WR(9, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times()", Fw(6, 1, BFA), "-", Iw(4, IB), ")}{", Iw(4, IB),
       "}=", Fw(5, 3, g), R"($\\[9pt])");
    return g;
}

// The sheet note is written before heldCrackStrainFactor holds the value. A psi of exactly 0.2 or
// 1.0 gets no note.
REAL clampPsi(REAL psi) {
    if (psi < 0.2f)
        WR(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
    else if (psi > 1.0f)
        WR(9, R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
    return heldCrackStrainFactor(psi);
}

bool DEFLE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const REAL& AS,
           const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& ES,
           const int32_t& LH0, const REAL& XM2, REAL& RHO, REAL& RHOBAR, REAL& BS, YieldedBars* yielded) {
    (void)LH0;
    const REAL b = IB;
    const REAL h0 = double(IH) - double(IA);
    const REAL ftk = GETFTK(REAL(ICS));
    // Both rho and rho' are taken over the web's b h0 alone; neither flange enters them.
    const REAL rho = AS / (double(b) * double(h0));
    const REAL rhobar = ASBAR / (double(b) * double(h0));
    const REAL ec = GETEC(REAL(ICS));
    const REAL alphaE = ES / double(ec);
    WR(9, R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{)", Fw(7, 1, AS), "}{", Iw(4, IB), R"(\times)", Iw(4, IH - IA), "}=",
       Fw(7, 5, rho), R"($\\[9pt])");
    WR(9, R"(配筋率$\rho"=\frac{A"_s}{bh_0}=\frac{)", Fw(7, 1, ASBAR), "}{", Iw(4, IB), R"(\times)", Iw(4, IH - IA),
       "}=", Fw(7, 5, rhobar), R"($\\[9pt])");

    // A flange counts where it is wider than the web (basis/sectionshape.h):
    // one as wide is the rectangle.
    const bool bottomFlange = flangeWidth(BF, b) == FlangeWidth::Wider;
    const bool topFlange = flangeWidth(BFA, b) == FlangeWidth::Wider;
    REAL rhote = tensionRatio(AS, IB, IH, BF, HF, bottomFlange);
    // The brief line prints rho_te before it is held, so a value below 0.01 appears here as
    // worked.
    WR(8, " 纵筋配筋率ρ=", Fw(8, 5, rho), "; ρ\"=", Fw(8, 5, rhobar), "; ρte=", Fw(8, 5, rhote));
    if (rhote < 0.01f) {
        rhote = heldTensionBarRatio(rhote);
        WR(9, R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])");
        WR(8, " ρte<0.01, 取ρte=0.01");
    }

    // XM2 is in kN m, and 1.0e6 turns it into N mm. Example: M_q = 150, h0 = 460, A_s = 942 gives
    // 150e6 / 376988.4 = 397.9 N/mm^2.
    const REAL sigma = XM2 * 1.0e6f / (0.87f * double(h0) * double(AS));
    WR(8, " σsq=M/(0.87h0×As)=", Fw(8, 2, XM2), "×10^6/(0.87×", Iw(4, IH - IA), "×", Fw(7, 1, AS), ")=",
       Fw(5, 1, sigma), "N/mm^2");
    WR(9, R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=\frac{)", Fw(8, 2, XM2), R"(\times10^6}{0.87\times)", Iw(4, IH - IA),
       R"(\times)", Fw(7, 1, AS), "}=", Fw(7, 1, sigma), R"(N/mm^2$\\[9pt])");
    // RHO and RHOBAR are set before the yield check, so the caller gets them even on a false
    // return, with BS left at 0.
    RHO = rho;
    RHOBAR = rhobar;
    BS = 0.0f;
    // A stiffness worked from a stress past yield would hold a section that
    // has already failed, its deflection possibly passing.
    if (barsPastYield(sigma, ES, kNoStiffness)) return false;
    const YieldedBars lower = lowerGradesYielded(sigma, ES);
    // The lower grades are reported to the caller only when a pointer is given; the default is
    // none.
    if (yielded) *yielded = lower;

    REAL psi = crackStrainFactor(ftk, rhote, sigma);
    const PsiLine line = psiLineOperands(ftk, {rhote, 7, 5}, {sigma, 9, 1}, psi, 4);
    WR(8, " ψ=1.1-0.65×Ftk/(ρte×σsq)=1.1-0.65×", Fw(4, 2, ftk), "/(", line.rho, "×", line.sigma, ")=", Fw(6, 4, psi));
    WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)", Fw(4, 2, ftk), "}{",
       line.rho, R"(\times)", line.sigma, "}=", Fw(9, 4, psi), R"($\\[9pt])");
    // The unheld psi decides the brief notes below, since clampPsi returns only the held value.
    const REAL raw = psi;
    psi = clampPsi(psi);
    // The brief report printed the raw psi, which the stiffness does not use
    // when it was held: it states the value used too (GB50010 7.1.2).
    if (raw < 0.2f) WR(8, " ψ<0.2,取ψ=0.2");
    if (raw > 1.0f) WR(8, " ψ>1.0,取ψ=1.0");

    REAL gammaf = 0.0f;
    // Either flange being wider sends the work through flangeFactor, which always takes the top
    // flange's b'_f and h'_f.
    if (bottomFlange || topFlange) {
        gammaf = flangeFactor(IB, IH, IA, BFA, HFA);
        WR(8, " 有受压翼缘截面γ\"f=", Fw(7, 3, gammaf));
    } else {
        WR(9, R"(矩形截面$\gamma"_f=0$\\[9pt])");
        WR(8, " 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
    }

    // Example: psi = 0.8, alpha_E = 6.667, rho = 0.01024, gamma'_f = 0 gives 0.92 + 0.2 + 0.4096 =
    // 1.5296. B_s = 200000 x 942 x 460^2 / 1.5296 = 2.606e13.
    const REAL denom = 1.15f * double(psi) + 0.2f + 6.0f * double(alphaE) * double(rho) / (1.0f + 3.5f * double(gammaf));
    const REAL bs = double(ES) * double(AS) * double(h0) * double(h0) / double(denom);
    WR(8, " 短期刚度分母=", Fw(11, 4, denom));
    WR(8, " 短期刚度Bs=", Ew(11, 4, bs), "N·mm^2");
    WR(9, R"(短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi+0.2+\frac{6\alpha\rho})", R"({1+3.5\gamma"_f}}$\\[9pt])");
    // psi, alpha_E, rho and gamma'_f with the places at which B_s redoes
    // (alpha_E 7.14 for 7.1429 put it 0.03 % out)
    const LineOperand psiOp{psi, 5, 3}, alphaOp{alphaE, 4, 2}, rhoOp{rho, 6, 4}, gammaOp{gammaf, 5, 3};
    // B_s is compared as printed, in units of 10^12 to three places. The numerator is rebuilt from
    // E_s and A_s as printed and h0 as the integer the line shows.
    const double bsShown = printedAt(bs / 1.0e12f, 3);
    const double numerator = printedAt(ES, 0) * printedAt(AS, 1) * double(IH - IA) * double(IH - IA);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double d = 1.15 * psiOp.shown(k) + 0.2 + 6.0 * alphaOp.shown(k) * rhoOp.shown(k) /
                                                           (1.0 + 3.5 * gammaOp.shown(k));
        return redoesTo(numerator / d / 1.0e12, bsShown, 3);
    });
    // Each of the four operands is printed at the k extra places found above, so the substituted
    // line redoes to the B_s it shows.
    WR(9, R"(\indent$=\frac{)", Fw(7, 0, ES), R"(\times)", Fw(6, 1, AS), R"(\times)", Iw(4, IH - IA),
       R"(^2}{1.15\times)", psiOp.field(k), R"(+0.2+\frac{6\times)", alphaOp.field(k), R"(\times)", rhoOp.field(k),
       R"(}{1+3.5\times)", gammaOp.field(k), "}}=", Fw(12, 3, bs / 1.0e12f),
       R"(\times10^{12}N\bullet mm^2$\\[9pt])");

    BS = bs;
    return true;
}

namespace {

// The extra places of B (x 10^12) at which 5 M_q l0^2 / (48 B) gives f_max
// as printed with five places.
int fmaxPlaces(double fmaxShown, double Mq, int32_t LH0, const LineOperand& B) {
    // The search starts at 0 extra places and returns the first count at which the rebuilt f_max
    // matches its five printed places.
    return fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        return redoesTo(5.0 * Mq * 1.0e6 * double(LH0) * double(LH0) / (48.0 * B.shown(k) * 1.0e12), fmaxShown, 5);
    });
}

// GB50010-2010 7.2.5: theta = 2.0 without compression bars, 1.6 when
// rho' = rho, linear between, and never below 1.6 (rho' > rho takes 1.6).
REAL longTermFactor(const REAL& rhobar, const REAL& rho) {
    // Example: rho' = 0 gives 2.0, and rho' = rho/2 gives 1.8.
    if (rhobar > rho) return 1.6f;
    return 1.6f + 0.4f * (1.0f - double(rhobar) / double(rho));
}

}  // namespace

void ZUNDEFLE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const REAL& AS,
              const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& ES,
              const int32_t& LH0, const REAL& XM2) {
    const REAL ftk = GETFTK(REAL(ICS));
    WR(8, " b=", Iw(4, IB), "; h=", Iw(5, IH), "; bf=", Fw(5, 0, BF), "; hf=", Fw(5, 1, HF), "; b\"f=", Fw(5, 0, BFA),
       "; h\"f=", Fw(5, 1, HFA), "mm");
    WR(8, " Lo=", Iw(7, LH0), "mm; C", Iw(2, ICS), "; ho=", Iw(5, IH - IA), "mm; As=", Fw(7, 1, AS), "; A\"s=",
       Fw(7, 1, ASBAR), "mm^2");
    const REAL ec = GETEC(REAL(ICS));
    WR(8, " Ftk=", Fw(5, 2, ftk), "MPa; Ec=", Fw(8, 0, ec), "; Es=", Fw(8, 0, ES), "MPa");

    // The sheet head and the outline are drawn after the brief inputs, because unit 9's sheet
    // begins here.
    sectionSheetHead(606, "woj0606.pdf", "受弯构件挠度验算", IB, IH, BF, HF, BFA, HFA);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ b_f=)", Fw(6, 1, BF), R"(mm,\ h_f=)", Fw(6, 1, HF),
       R"(mm,\ b"_f=)", Fw(6, 1, BFA), R"(mm,\ h"_f=)", Fw(6, 1, HFA), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ $E_s=)", Fw(8, 0, ES), R"(MPa,\ A_s=)", Fw(6, 1, AS), R"(mm^2,\ A"_s=)",
       Fw(6, 1, ASBAR), R"(mm^2$\\[9pt])");
    WR(9, "$a_s=", Iw(3, IA), R"(mm,\ l_0=)", Iw(6, LH0), R"(mm$,\ 弯矩$M_q=)", Fw(8, 2, XM2),
       R"(kN\bullet m$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    REAL rho, rhobar, bs;
    YieldedBars yielded;
    // DEFLE leaves both units open when it refuses the stiffness, so they are closed here before
    // returning.
    if (!DEFLE(IB, IH, IA, ICS, AS, ASBAR, BF, HF, BFA, HFA, ES, LH0, XM2, rho, rhobar, bs, &yielded)) {
        closeReports();
        return;
    }

    REAL theta = longTermFactor(rhobar, rho);
    // Where rho' > rho, both ratios are printed with enough places to show them apart, and theta
    // is fixed at 1.6.
    if (rhobar > rho) {
        const int places = comparisonDecimals(rhobar, rho, 4);
        const double ratio = double(rhobar) / double(rho);
        WR(9, R"($\rho"=)", withPlaces(6, 4, places, rhobar), R"(>\rho=)", withPlaces(6, 4, places, rho),
           R"(,\ \theta=1.6$\\[9pt])");
        WR(8, " ρ\"/ρ=", withPlaces(6, 3, comparisonDecimals(ratio, 1.0, 3), ratio), ">1, θ=", Fw(5, 3, theta));
    } else {
        const LineOperand rhobarOp{rhobar, 6, 4}, rhoOp{rho, 6, 4};
        const double thetaShown = printedAt(theta, 3);
        // The search finds the fewest extra places of rho' and rho at which the substituted
        // formula gives theta as printed to three places.
        const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
            return redoesTo(1.6 + 0.4 * (1.0 - rhobarOp.shown(k) / rhoOp.shown(k)), thetaShown, 3);
        });
        WR(9, R"($\theta=1.6+0.4(1-\frac{\rho"}{\rho})=1.6+0.4(1-\frac{)", rhobarOp.field(k), "}{", rhoOp.field(k),
           "})=", Fw(5, 3, theta), R"($\\[9pt])");
        WR(8, " ρ\"/ρ=", Fw(6, 3, double(rhobar) / double(rho)), " θ=", Fw(5, 3, theta));
    }
    // GB50010-2010 7.2.5: the inverted T, its flange in tension, a top
    // flange as wide as the web among them (no overhang above).
    if (sectionShape(IB, BFA, BF) == SectionShape::InvertedT && HF > 10.0f) {
        theta = 1.2f * double(theta);
        WR(8, " 倒T形梁,θ增加20%, θ=", Fw(9, 3, theta));
        WR(9, R"(倒T形梁,\ $\theta$增加20\%,\ $\theta=)", Fw(5, 3, theta), R"($\\[9pt])");
    }

    // Example: B_s = 2.606e13 and theta = 2.0 give B = 1.303e13.
    const REAL B = double(bs) / double(theta);
    WR(9, R"(长期刚度$B(=$短期刚度/$\theta)=)", Fw(11, 3, B / 1.0e12f), R"(\times10^{12}N\bullet mm^2$\\[9pt])");
    WR(8, " 长期刚度B=(短期刚度/θ)=", Fw(12, 3, B / 1.0e12f), "×10^12N·mm^2");

    // XM2 x 5.0e6 is 5 M_q in N mm. Example: l0 = 6000, M_q = 150, B = 1.3e13 gives 2.7e16 /
    // 6.24e14 = 43.27 mm.
    const REAL fmax = double(LH0) * (double(LH0) * double(XM2) * 5.0e6f) / (48.0f * double(B));
    WR(9, R"(简支梁跨中挠度\\[9pt])");
    // B with the places at which f_max redoes to its five places (B to
    // 0.001 x 10^12 left f_max 0.0004 mm out)
    const LineOperand BOp{B / 1.0e12f, 12, 3};
    const double fmaxShown = printedAt(fmax, 5);
    const int kf = fmaxPlaces(fmaxShown, printedAt(XM2, 2), LH0, BOp);
    WR(9, R"($f_{max}=\frac{5M_ql^2_0}{48B}=\frac{5\times)", Fw(7, 2, XM2), R"(\times10^6\times)", Iw(6, LH0),
       R"(^2}{48\times)", BOp.field(kf), R"(\times10^{12}}=)", Fw(11, 5, fmax), R"(mm;\ f_{max}=l_0/)",
       Fw(6, 1, double(LH0) / double(fmax)), R"($\\[9pt])");
    WR(8, " 简支梁跨中挠度Fmax=5Mq×Lo×Lo/(48B)=", Fw(7, 2, fmax), "mm; Fmax=Lo/",
       Fw(9, 1, double(LH0) / double(fmax)));

    // GB50010-2010 Table 3.4.3 (roof, floor and stair members) by the span:
    // the deflection had been given with no limit and no verdict.
    const DeflectionLimit dl = floorDeflectionLimit(REAL(double(LH0) / 1000.0));
    const REAL limit = double(LH0) / double(dl.divisor);
    const std::string n = rec(Iw(3, dl.divisor));
    // A deflection equal to the limit passes.
    const bool met = fmax <= limit;
    // f_max and its limit with the places that show how they stand
    const int places = comparisonDecimals(fmax, limit, 2);
    const Field f = withPlaces(7, 2, places, fmax), lim = withPlaces(7, 2, places, limit);
    WR(9, R"(挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件，$)", dl.sheet, R"($时取$l_0/)", n, R"($\\[9pt])");
    WR(8, " 挠度限值按GB50010-2010表3.4.3屋盖、楼盖及楼梯构件,", dl.brief, "时取l0/", n);
    WR(9, R"($f_{max}=)", f, met ? R"(mm\leq l_0/)" : R"(mm>l_0/)", n, "=", Iw(6, LH0), "/", n, "=", lim,
       met ? R"(mm$满足变形要求\\[9pt])" : R"(mm$不满足变形要求\\[9pt])");
    WR(8, " Fmax=", f, met ? "mm≤l0/" : "mm>l0/", n, "=", lim, met ? "mm,满足变形要求" : "mm,不满足变形要求！");
    // Yielded lower grades add their own statement to the verdict, whether or not the deflection
    // passes.
    yieldedBarsVerdict(yielded, met);

    // With yielded grades, the result line gives f_max and the yield statement instead of the
    // comparison with l0/n.
    if (yielded.any())
        showResult(rec("简支梁跨中挠度Fmax=", f, "mm",
                       yieldedBarsResult(yielded, met ? RunVerdict::Passed : RunVerdict::Failed)));
    else
        showResult(rec("简支梁跨中挠度Fmax=", f, met ? "mm≤l0/" : "mm>l0/", n, "=", lim, met ? "mm,满足" : "mm,不满足！"));
    // Both units are closed only after the result has been shown.
    closeReports();
}

}  // namespace woj
