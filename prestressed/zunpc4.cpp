#include "prestressed/zunpc4.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include <string>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "basis/sectionshape.h"
#include "prestressed/pccrack.h"
#include "prestressed/pretensionedbeam.h"
#include "prestressed/zunpc0.h"
#include "report/faileditems.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "report/signednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

using pretensioned::Beam;
using pretensioned::close;
using pretensioned::kEnd9;
using pretensioned::shownLoss;

const REAL kNaN = std::numeric_limits<float>::quiet_NaN();


// The concrete section's own area, steel included: what the member weighs
// and what 10.1.12's ratio is of.
double grossArea(const Beam& s) {
    return double(s.bfp) * s.HFA + double(s.b) * s.hb + double(s.bf) * s.HF;
}

// The transformed section's second moment I_0 about its centroid, and its
// line with the operands printed to the places it is redone from.
void secondMoment(Beam& s) {
    WR(9, R"(⑤换算截面惯性矩\\[5pt])");
    const REAL e1 = s.aEp - 1.0f;
    const double steelP = e1 * s.ARP * (s.y0 - s.AD) * (s.y0 - s.AD) + e1 * s.APB * (s.y0p - s.app) * (s.y0p - s.app);
    const double steelS = e1 * s.AS * (s.y0 - s.as) * (s.y0 - s.as) + e1 * s.ASB * (s.y0p - s.asp) * (s.y0p - s.asp);
    const double hf3 = double(s.HFA) * s.HFA * s.HFA, hb3 = double(s.hb) * s.hb * s.hb,
                 hb_3 = double(s.HF) * s.HF * s.HF;
    const double dTop = s.y0p - s.HFA / 2.0f, dWeb = s.y0p - s.HFA - s.hb / 2.0f, dBot = s.y0 - s.HF / 2.0f;
    s.I0 = s.bfp * hf3 / 12.0 + s.bfp * s.HFA * dTop * dTop + s.b * hb3 / 12.0 + s.b * s.hb * dWeb * dWeb +
           s.bf * hb_3 / 12.0 + s.bf * s.HF * dBot * dBot + steelP + steelS;
    // (alpha_Ep - 1), y_0 and y'_0 with the places I_0 is redone from, to the
    // digits a REAL holds (5.1905 for 5.190476 put I_0 4000 mm^4 out, y_0
    // to 0.1 mm 149 mm^4 in 612956800)
    const bool bars = !(s.AS < 0.1f && s.ASB < 0.1f);
    // (alpha_Ep - 1) to p[0] places, y_0 and y'_0 to p[1]
    const auto sheetI0 = [&](const std::vector<int>& p) {
        const double a = printedAt(e1, p[0]);
        const double y = printedAt(s.y0, p[1]), yp = printedAt(s.y0p, p[1]), hfa = printedAt(s.HFA, 1),
                     hb = printedAt(s.hb, 1), hf = printedAt(s.HF, 1);
        const auto sq = [](double v) { return v * v; };
        double I = s.bfp * hfa * hfa * hfa / 12.0 + s.bfp * hfa * sq(yp - printedAt(s.HFA / 2.0f, 2)) +
                   s.b * hb * hb * hb / 12.0 + s.b * hb * sq(yp - hfa - printedAt(s.hb / 2.0f, 2)) +
                   s.bf * hf * hf * hf / 12.0 + s.bf * hf * sq(y - printedAt(s.HF / 2.0f, 2));
        I += a * (printedAt(s.ARP, 2) * sq(y - givenAt(s.AD, 1)) + printedAt(s.APB, 2) * sq(yp - s.IAPB));
        if (bars) I += a * (printedAt(s.AS, 1) * sq(y - s.IA) + printedAt(s.ASB, 1) * sq(yp - s.IAB));
        return I;
    };
    const std::vector<int> ip = substitutedPlaces({close(5, 2, e1).d, 1}, s.I0, 0, sheetI0);
    // printed as its printed terms give it (the worked value stood 50 mm^4
    // from them)
    s.I0Shown = sheetI0(ip);
    const Field e15 = withPlaces(5, 2, ip[0], e1), e17 = withPlaces(7, 2, ip[0], e1);
    const auto y0 = [&](int w) { return withPlaces(w, 1, ip[1], s.y0); };
    const auto y0p = [&](int w) { return withPlaces(w, 1, ip[1], s.y0p); };
    WR(9, R"($I_0=\frac{1}{12}\times)", Iw(4, s.IBB), R"(\times)", Fw(5, 1, s.HFA), R"(^3+)", Iw(4, s.IBB),
       R"(\times)", Fw(5, 1, s.HFA), R"(\times()", y0p(7), "-", Fw(5, 2, s.HFA / 2.0f), ")^2$", kEnd9);
    WR(9, R"($+\frac{1}{12}\times)", Iw(4, s.IB), R"(\times)", Fw(6, 1, s.hb), R"(^3+)", Iw(4, s.IB), R"(\times)",
       Fw(6, 1, s.hb), R"(\times()", y0p(6), "-", Fw(5, 1, s.HFA), "-", Fw(7, 2, s.hb / 2.0f), ")^2$", kEnd9);
    WR(9, R"($+\frac{1}{12}\times)", Iw(4, s.IBF), R"(\times)", Fw(5, 1, s.HF), R"(^3+)", Iw(4, s.IBF),
       R"(\times)", Fw(5, 1, s.HF), R"(\times()", y0(5), "-", Fw(5, 2, s.HF / 2.0f), ")^2$", kEnd9);
    const std::string prestressing = rec("$+", e15, R"(\times)", Fw(7, 2, s.ARP), R"(\times()", y0(7), "-",
                                         givenField(5, 1, s.AD), ")^2+", e17, R"(\times)", Fw(7, 2, s.APB), R"(\times()",
                                         y0p(6), "-", Iw(3, s.IAPB), ")^2");
    if (!bars) {
        WR(9, prestressing, "=", Fw(12, 0, s.I0Shown), "mm^4$", kEnd9);
    } else {
        WR(9, prestressing, "$", kEnd9);
        WR(9, "$+", e15, R"(\times)", Fw(7, 1, s.AS), R"(\times()", y0(7), "-", Iw(3, s.IA), ")^2+", e17, R"(\times)",
           Fw(7, 1, s.ASB), R"(\times()", y0p(6), "-", Iw(3, s.IAB), ")^2=", Fw(12, 0, s.I0Shown), "mm^4$", kEnd9);
    }
}

// Chapter 1: net, transformed area, centroid, second moment and modulus.
void sectionProperties(Beam& s) {
    bothReports("1)截面几何特性计算", kSheetLineTight);
    WR(8, " ①预应力钢筋与混凝土弹性模量之比αEp=", close(4, 2, s.aEp));
    WR(9, R"(①预应力钢筋与混凝土弹性模量之比\\[5pt])");
    WR(9, R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)", Fw(8, 0, s.EP), "}{", Fw(7, 0, s.Ec), "}=", close(4, 2, s.aEp),
       "$（普通钢筋亦按此比值换算）", kEnd9);

    WR(8, " ②混凝土截面面积Ac");
    WR(9, R"(②混凝土截面面积\\[5pt])");
    s.hb = s.h - s.HFA - s.HF;
    WR(9, R"(腹板高度$h_b=h-h^’_f-h_f=)", Iw(4, s.IH), "-", Fw(5, 1, s.HFA), "-", Fw(5, 1, s.HF), "=",
       Fw(6, 1, s.hb), "mm$", kEnd9);
    // in double, the areas as typed: single precision put 1755996.45 at
    // 1755996.5, printed 1755997 beside the terms that give 1755996
    const double ac = double(s.bfp) * s.HFA + double(s.b) * s.hb + double(s.bf) * s.HF - double(s.ARP) -
                      double(s.APB) - double(s.AS) - double(s.ASB);
    s.Ac = ac;
    WR(9, R"($A_c=b^’_fh^’_f+bh_b+b_fh_f-A_p-A^’_p-A_s-A^’_s$\\[9pt])");
    WR(9, "$=", Iw(4, s.IBB), R"(\times)", Fw(5, 1, s.HFA), "+", Iw(4, s.IB), R"(\times)", Fw(6, 1, s.hb), "+",
       Iw(4, s.IBF), R"(\times)", Fw(5, 1, s.HF), "-", Fw(7, 2, s.ARP), "-", Fw(7, 2, s.APB), "-", Fw(7, 1, s.AS),
       "-", Fw(7, 1, s.ASB), "=", Fw(9, 0, ac), "mm^2$", kEnd9);
    WR(8, " Ac=b\"f×h\"f+b×hb+bf×hf-Ap-A\"p-As-A\"s=", Iw(4, s.IBB), "×", Fw(5, 1, s.HFA), "+", Iw(4, s.IB), "×",
       Fw(7, 1, s.hb), "+", Iw(4, s.IBF), "×", Fw(5, 1, s.HF), "-", Fw(7, 2, s.ARP), "-", Fw(7, 2, s.APB), "-",
       Fw(7, 1, s.AS), "-", Fw(7, 1, s.ASB), "=", Fw(9, 0, ac), "mm^2");

    bothReports("③换算截面面积", kSheetLineTight);
    const double steelArea = double(s.ARP) + s.APB + s.AS + s.ASB;
    s.A0 = ac + s.aEp * steelArea;
    // A_c and alpha_Ep with the places A_0 is redone from (1755996 for
    // 1755996.45 left it 0.75 short)
    const double steelShown = printedAt(s.ARP, 2) + printedAt(s.APB, 2) + printedAt(s.AS, 1) + printedAt(s.ASB, 1);
    const std::vector<int> a0 = substitutedPlaces({0, close(5, 2, s.aEp).d}, s.A0, 0, [&](const std::vector<int>& p) {
        return printedAt(ac, p[0]) + printedAt(s.aEp, p[1]) * steelShown;
    });
    const auto alpha = [&](int w) { return withPlaces(w, 2, a0[1], s.aEp); };
    WR(9, R"($A_0=A_c+\alpha_{Ep}(A_p+A^’_p+A_s+A^’_s)=)", withPlaces(9, 0, a0[0], ac), "+", alpha(5), R"(\times()",
       Fw(7, 2, s.ARP), "+", Fw(7, 2, s.APB), "+", Fw(7, 1, s.AS), "+", Fw(7, 1, s.ASB), ")=", Fw(9, 0, s.A0),
       "mm^2$", kEnd9);
    WR(8, " A0=Ac+αEp(Ap+A\"p+As+A\"s)=", withPlaces(9, 0, a0[0], ac), "+", alpha(4), "×(", Fw(7, 2, s.ARP), "+",
       Fw(7, 2, s.APB), "+", Fw(7, 1, s.AS), "+", Fw(7, 1, s.ASB), ")=", Fw(9, 0, s.A0), "mm^2");

    WR(9, R"(④换算截面重心至截面下边缘、上边缘距离\\[5pt])");
    WR(9, R"(下部预应力筋和非预应力筋合力点距底边距离\\[5pt])");
    s.aps = (s.as * s.AS + s.AD * s.ARP) / (s.AS + s.ARP);
    s.h0 = s.h - s.aps;
    const double steel = s.ARP * s.AD + s.APB * (s.h - s.app) + s.AS * s.as + s.ASB * (s.h - s.asp);
    s.y0Worked = (s.bfp * s.HFA * (s.h - s.HFA / 2.0f) + s.b * s.hb * (s.HF + s.hb / 2.0f) +
                  s.bf * s.HF * s.HF / 2.0f + (s.aEp - 1.0f) * steel) / s.A0;
    s.y0 = s.y0Worked;
    WR(9, R"(\begin{small})");
    WR(9, R"($y_0=\frac{b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+b_fh_f^2/2+(\alpha_{Ep}-1)[A_pa_p+A^’_p(h-a^’_p)+A_sa_s+A^’_s(h-a^’_s)]}{A_0}$\\[9pt])");
    WR(9, R"(\end{small})");
    WR(9, R"($=\frac{)", Iw(4, s.IBB), R"(\times)", Fw(5, 1, s.HFA), R"(\times)", Fw(6, 1, s.h - s.HFA / 2.0f),
       "+", Iw(4, s.IB), R"(\times)", Fw(6, 1, s.hb), R"(\times)", Fw(5, 1, s.HF + s.hb / 2.0f), "}{",
       Fw(10, 0, s.A0), "}$", kEnd9);
    WR(9, R"($+\frac{)", Iw(4, s.IBF), R"(\times)", Fw(5, 1, s.HF), R"(\times)", Fw(5, 1, s.HF / 2.0f), "+",
       close(5, 2, s.aEp - 1.0f), R"(\times[)", Fw(7, 2, s.ARP), R"(\times)", givenField(5, 1, s.AD), "+", Fw(7, 2, s.APB),
       R"(\times)", Iw(4, s.IH - s.IAPB), "+", Fw(7, 1, s.AS), R"(\times)", Iw(3, s.IA), "+", Fw(7, 1, s.ASB),
       R"(\times)", Iw(4, s.IH - s.IAB), "]}{", Fw(10, 0, s.A0), "}=", Fw(7, 1, s.y0), "mm$", kEnd9);
    s.y0p = s.h - s.y0;
    WR(9, R"($y^’_0=h-y_0=)", Iw(4, s.IH), "-", Fw(7, 1, s.y0), "=", Fw(7, 1, s.y0p), "mm$", kEnd9);
    WR(8, " y0=", Fw(7, 1, s.y0), ";y\"0=", Fw(7, 1, s.y0p), "mm");

    secondMoment(s);
    WR(9, R"(⑥换算截面抵抗矩\\[5pt])");
    s.W0 = s.I0 / s.y0;
    // W_0 to the five digits its line redoes to from y_0 (417.2 for 417.186
    // moved it by 3e-5); the lines after take it whole
    const double i0 = printedAt(s.I0Shown, 0);
    const Field y0 = substitutedFor(substitutedValue(5, 1, s.y0, 5.0e-6), s.W0, scaledPlaces(s.W0, 5),
                                    [&](double y) { return i0 / y; });
    WR(9, R"($W_0=I_0/y_0=)", Fw(12, 0, s.I0Shown), "/", y0, "=", texScaled(s.W0), R"(mm^3$\\[9pt])");
}

// sigma_l4 by steel and relaxation class (fptk as the steel's class), each
// with its formula in both reports (GB50010-2010 Table 10.2.1).
REAL relaxationLoss(const Beam& s) {
    const REAL f = s.fptk, c = s.sigcon;
    if (f <= 1300.0f) {
        const bool threaded = std::fabs(f - 1230.0f) <= 10.0f || std::fabs(f - 980.0f) <= 10.0f ||
                              std::fabs(f - 1080.0f) <= 10.0f;
        return fixedRelaxation(threaded, c, 2);
    }
    // No steel of the dialog lies between 1300 and 1467, and the check box
    // gives only 0 and 1: the loss is then unknown.
    if (f < 1467.0f || (s.KSC != 0 && s.KSC != 1)) return kNaN;
    if (s.KSC == 0) {
        WR(9, R"(消除应力钢丝、钢绞线采用：普通松驰\\[9pt])");
        return wireRelaxation("0.4", "0.5", 0.4f, 0.5f, c, f, 2);
    }
    WR(9, R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])");
    if (c <= 0.7f * f) return wireRelaxation("0.125", "0.5", 0.125f, 0.5f, c, f, 2);
    return wireRelaxation("0.2", "0.575", 0.2f, 0.575f, c, f, 2);
}

// GB50010-2010 10.2.5: the precompression at a tendon level after the first
// losses is at most 0.5 f'_cu. The limit is of a compression: a tension
// there (sigma'_pc -0.86 at the top tendons) passed as "满足混凝土压应力要求";
// it is named as such, 10.2.5 takes it as 0 in the loss, and the concrete's
// tension at release is checked at the edges (10.1.11). `plain` and `tex`
// name the stress in each report.
void precompressionCheck(Beam& s, REAL stress, const char* plain, const char* tex) {
    const REAL limit = 0.5f * s.SCC * static_cast<REAL>(s.ICS);
    if (stress < 0.0f) {
        WR(8, " 受拉", plain, "=", Fw(6, 2, -stress), "MPa:拉应力不受0.5βFcu限制(第10.2.5条,计算损失时取0),"
           "混凝土拉应力按截面边缘验算(第10.1.11条)");
        WR(9, R"(受拉：$)", tex, "=", Fw(6, 2, -stress),
           R"(N/mm^2$，拉应力不受$0.5\beta f_{cu}$限制（GB50010-2010第10.2.5条，计算损失时取0），混凝土拉应力按截面边缘验算（第10.1.11条）)",
           kEnd9);
        return;
    }
    const bool holds = stress <= limit;
    if (!holds) s.releaseFailed = true;
    WR(8, " 受压", plain, "=", Fw(6, 2, stress), "MPa", holds ? "≤" : ">", "0.5βFcu=0.5×", typedCoefficient(s.SCC), "×",
       Iw(3, s.ICS), "=", Fw(5, 2, limit), "MPa,", holds ? "满足" : "不满足", "混凝土压应力要求(第10.2.5条)");
    WR(9, R"(受压：$)", tex, "=", Fw(6, 2, stress), "N/mm^2", holds ? R"(\leq)" : ">",
       R"( 0.5\beta f_{cu}=0.5\times)", typedCoefficient(s.SCC), R"(\times)", Iw(3, s.ICS), "=", Fw(5, 2, limit),
       R"(N/mm^2$，)", holds ? "满足" : "不满足", "混凝土压应力要求（GB50010-2010第10.2.5条）", kEnd9);
}

// Stress Np/A0 +- Np e y / I0 with its sheet line.
// y with the places the stress is redone from (357.5 for 357.47 gave 17.97
// where the line printed 17.98).
REAL fibreStress(const Beam& s, const char* symbol, bool plus, const char* yName, double y, int yWidth, int yDec) {
    const REAL st = plus ? s.Np0I / s.A0 + s.NeI * y / s.I0 : s.Np0I / s.A0 - s.NeI * y / s.I0;
    const double axial = printedAt(s.Np0I, 0) / printedAt(s.A0, 0),
                 bending = printedAt(s.NeIShown, 0) / printedAt(s.I0Shown, 0);
    const Field yShown = substitutedFor(Fw(yWidth, yDec, y), st, 2,
                                        [&](double v) { return plus ? axial + bending * v : axial - bending * v; });
    WR(9, "$", symbol, R"(=\frac{N_{p0I}}{A_0})", plus ? "+" : "-", R"(\frac{N_{p0I}e_{p0I}}{I_0})", yName, R"(=\frac{)",
       Fw(12, 0, s.Np0I), "}{", Fw(9, 0, s.A0), "}", plus ? "+" : "-", R"(\frac{)", Fw(12, 0, s.NeIShown), "}{",
       Fw(12, 0, s.I0Shown), R"(}\times)", yShown, "=", Fw(6, 2, st), R"(N/mm^2$\\[9pt])");
    return st;
}

// Shrinkage and creep loss of one steel layer, both reports. GB50010-2010
// 10.2.5: f'_cu is the cube strength at release, beta f_cu, and a tensile
// stress at the layer counts as 0. (The grade's f_cu and a negative sigma'_pc
// made the loss too small.)
// The names one steel layer's loss lines give it, in each report.
struct LayerNames {
    const char *loss, *pc, *rho;            // sheet
    const char *lossB, *pcB, *rhoB;         // brief report
};
const LayerNames kBottomLayer{R"(\sigma_{l5})", R"(\sigma_{pc})", R"(\rho)", "σl5", "σpc", "ρ"};
const LayerNames kTopLayer{R"(\sigma^’_{l5})", R"(\sigma^’_{pc})", R"(\rho^’)", "σ\"l5", "σ\"pc", "ρ\""};

REAL shrinkageLoss(const Beam& s, REAL stress, REAL rho, const LayerNames& n) {
    const REAL fcup = s.SCC * s.FCU;
    const REAL taken = tensilePrecompressionAsZero(stress, n.pcB, n.pc);
    const REAL loss = shrinkageCreepLoss(true, taken, fcup, rho);
    // sigma_pc and rho with the places the loss is redone from (18.57 put
    // 231.554 beside 231.57)
    const std::vector<int> p = substitutedPlaces(
        {substitutedValue(6, 2, taken).d, close(7, 5, rho).d}, loss, 2, [&](const std::vector<int>& q) {
            return shrinkageCreepLoss(true, printedAt(taken, q[0]), printedAt(fcup, 1), printedAt(rho, q[1]));
        });
    const auto pcShown = [&](int w) { return withPlaces(w, 2, p[0], taken); };
    const Field rhoShown = withPlaces(7, 5, p[1], rho);
    WR(9, "$", n.loss, R"(=\frac{60+340)", n.pc, R"(/f^’_{cu}}{1+15)", n.rho, R"(}=\frac{60+340\times)", pcShown(6),
       "/", Fw(4, 1, fcup), R"(}{1+15\times)", rhoShown, "}=", Fw(6, 2, loss), R"(N/mm^2$\\[9pt])");
    WR(8, " ", n.lossB, "=[60+340", n.pcB, "/F\"cu]/(1+15", n.rhoB, ")=[60+340×", pcShown(7), "/", Fw(4, 1, fcup),
       "]/(1+15×", rhoShown, ")=", Fw(7, 2, loss), "MPa");
    return loss;
}

REAL reinforcementRatio(const Beam& s, REAL ap, REAL as, const char* symbol, const char* plain) {
    const REAL r = (ap + as) / s.A0;
    // A_0 with the places the ratio is redone from (212343 for 212342.6 put
    // its sixth digit out)
    const Field shown = close(7, 5, r);
    const double steel = printedAt(ap, 2) + printedAt(as, 1);
    const Field area = substitutedFor(Fw(9, 0, s.A0), r, shown.d, [&](double a) { return steel / a; });
    WR(9, "$", symbol, Fw(7, 2, ap), "+", Fw(7, 1, as), ")/", area, "=", shown, "$", kEnd9);
    WR(8, plain, close(6, 5, r));
    return r;
}

// Total loss of a layer, raised to 100 N/mm2 when below. Its terms and
// total printed with the places that add up (108.3 + 231.6 = 339.9 stood for
// 108.33 + 231.57), kept in `sum` for the lines that substitute it.
REAL totalLoss(const Beam& s, REAL second, const char* symbol, const char* secondSymbol, PrintedSum& sum) {
    sum = printedSum({s.slI, second}, s.slISum.totalPlaces, 2, 3);
    REAL total = sum.carried ? REAL(sum.shown) : REAL(s.slI + second);
    WR(9, "$", symbol, R"(=\sigma_{lI}+)", secondSymbol, "=", withPlaces(6, 2, sum.termPlaces, s.slI), "+",
       withPlaces(6, 2, sum.termPlaces, second), "=", sum.printedTotal(6), R"(N/mm^2$\\[9pt])");
    if (total < 100.0f) {
        total = 100.0f;
        WR(9, "$", symbol, R"(<100.0N/mm^2$,\ 取$)", symbol, R"(=100.0N/mm^2$\\[9pt])");
    }
    return total;
}

// The edge stresses after release (GB50010-2010 10.1.11), checked edge by
// edge in the sense each stress has against the limits at the release
// strength f'_cu = beta f_cu (Table 4.1.3 interpolated there; beta f_ck and
// beta f_tk put the tension limit 1.91 where the table gives 2.09 at C40,
// beta 0.8), at both sections of the simply supported member: the end,
// with no moment and a tension up to 1.2 f'_tk, and mid-span, where the
// member's own weight lifts it off its bed (with the prestress above the
// centroid the end alone let a bottom in 2.43 tension past 2.01 pass).
// One failed check whichever edges fail. A zone in tension there should
// hold 0.15 % of the section in longitudinal steel (10.1.12): a warning.
void releaseEdges(Beam& s) {
    const ConstructionStrengths r = constructionStrengths(s.SCC * s.FCU);
    const SectionEdges sec{s.A0, s.I0, s.y0, s.y0p};
    const TensioningStageSections t =
        tensioningStageSections(s.Np0I, s.ep0I, sec, sec, grossArea(s), s.XL, r.fck, r.ftk);
    const StageSymbols symbols{"N_{p0I}", "e_{p0I}", "A_0", "I_0", "y_0", "y^’_0", "I_0", "y_0", "y^’_0"};
    WR(9, R"(放张时混凝土立方体抗压强度$f^’_{cu}=\beta f_{cu}=)", typedCoefficient(s.SCC), R"(\times)", Iw(2, s.ICS), "=",
       Fw(4, 1, r.fcu), R"(N/mm^2$)", kEnd9);
    if (s.SCC < 0.75f) {
        WR(8, " 注意:β=", typedCoefficient(s.SCC), "<0.75,放张时混凝土强度不宜低于设计强度等级值的75%(GB50010-2010第10.1.4条)");
        WR(9, R"(注意：$\beta=)", typedCoefficient(s.SCC),
           R"(<0.75$，放张时混凝土立方体抗压强度不宜低于设计的混凝土强度等级值的75\%（GB50010-2010第10.1.4条）)", kEnd9);
    }
    if (!r.inTable) {
        s.releaseFailed = true;
        const char* why = "施工阶段混凝土应力不能验算,按不满足要求计";
        WR(8, " F\"cu=βFcu=", typedCoefficient(s.SCC), "×", Iw(2, s.ICS), "=", Fw(4, 1, r.fcu),
           "MPa<15MPa,表4.1.3无对应的F\"ck、F\"tk,", why);
        WR(9, R"($f^’_{cu}<15N/mm^2$，表4.1.3无对应的$f^’_{ck}$、$f^’_{tk}$，)", why, kEnd9);
        WR(9, R"(放张后，简支构件端截面和跨中截面下、上边缘混凝土法向应力：\\[5pt])");
        tensioningStageSectionLines(t, s.Np0I, s.ep0I, sec, sec, symbols, false);
        return;
    }
    WR(8, " F\"cu=βFcu=", typedCoefficient(s.SCC), "×", Iw(2, s.ICS), "=", Fw(4, 1, r.fcu), "MPa,按表4.1.3内插F\"ck=",
       Fw(5, 2, r.fck), "MPa,F\"tk=", Fw(4, 2, r.ftk), "MPa");
    WR(9, R"(按表4.1.3内插：$f^’_{ck}=)", Fw(5, 2, r.fck), R"(N/mm^2$，$f^’_{tk}=)", Fw(4, 2, r.ftk),
       R"(N/mm^2$（GB50010-2010第10.1.11条）)", kEnd9);
    WR(9, R"(放张后，简支构件端截面和跨中截面下、上边缘混凝土法向应力：\\[5pt])");
    tensioningStageSectionLines(t, s.Np0I, s.ep0I, sec, sec, symbols);
    if (!t.holds()) {
        s.releaseFailed = true;
    }
    if (t.end.top.tension || t.midspan.top.tension)
        tensionZoneSteelLines(tensionZoneSteel(grossArea(s), s.ASB, s.APB, false), "上边缘", "A\"s+A\"p",
                              "A^’_s+A^’_p");
    if (t.end.bottom.tension || t.midspan.bottom.tension)
        tensionZoneSteelLines(tensionZoneSteel(grossArea(s), s.AS, s.ARP, false), "下边缘", "As+Ap", "A_s+A_p");
}

// N_p0I, the tendons' arms and e_p0I, and N_p0I's moment about the
// centroid, in both reports.
void prestressAfterFirstLosses(Beam& s) {
    bothReports("扣除第一批预应力损失后：", kSheetLineTight);
    // sigma_con and sigma_lI with the places N_p0I is redone from (the sum's
    // 108.33 for 108.325 put it 8 N out)
    const double apS = printedAt(s.ARP, 2), appS = printedAt(s.APB, 2);
    const int lI = s.slISum.totalPlaces;
    // sigma_con to places[0], sigma_lI to places[1]
    const auto net = [&](const std::vector<int>& p) { return printedAt(s.sigcon, p[0]) - printedAt(s.slI, p[1]); };
    const auto netFields = [&](const std::vector<int>& p) {
        return rec(withPlaces(7, 2, p[0], s.sigcon), "-", withPlaces(6, 2, p[1], s.slI));
    };
    const auto redo = [&](const std::vector<int>& p) { return net(p) * (apS + appS); };
    // Where no places give the REAL's N_p0I (it sat on 1737208.5 for the
    // 1737208.49 its operands give), it is worked in double: to the newton it
    // is past a REAL's digits.
    const REAL single = (s.sigcon - s.slI) * (s.ARP + s.APB);
    const std::vector<int> least{2, lI}, found = substitutedPlaces(least, single, 0, redo);
    const bool redoes = redoesToReal(redo(found), printedAt(single, 0), 0);
    s.Np0I = redoes ? double(single) : (s.sigcon - double(s.slI)) * (apS + appS);
    const std::vector<int> nP = redoes ? found : substitutedPlaces(least, s.Np0I, 0, redo);
    WR(8, " Np0I=(σcon-σlI)(Ap+A\"p)=(", netFields(nP), ")×(", Fw(7, 2, s.ARP), "+", Fw(7, 2, s.APB), ")=",
       Fw(12, 0, s.Np0I), "N");
    WR(9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})(A_p+A^’_p)=()", netFields(nP), R"()\times()", Fw(7, 2, s.ARP), "+",
       Fw(7, 2, s.APB), ")=", Fw(12, 0, s.Np0I), "N$", kEnd9);
    WR(9, R"(预应力钢筋$A_p$、$A"_p$到换算截面形心的距离为：\\[5pt])");
    s.yp = s.y0Worked - s.AD;
    s.ypp = s.h - s.y0Worked - s.app;
    // y_0 and y_p with the places a_p was typed with at the least, so that
    // the line gives y_p (409.0 - 68.35 = 340.6 did not)
    const PrintedSum ypSum = printedSum({s.y0, -s.AD}, s.yp, givenPlaces(s.AD, 1), 1, 9);
    WR(9, R"($y_p=y_0-a_p=)", ypSum.term(6, s.y0), "-", ypSum.term(5, s.AD), "=", ypSum.printedTotal(7), "mm$", kEnd9);
    WR(9, R"($y^’_p=h-y_0-a^’_p=)", Iw(4, s.IH), "-", Fw(5, 1, s.y0), "-", Iw(3, s.IAPB), "=", Fw(7, 1, s.ypp),
       "mm$", kEnd9);
    s.NeI = (s.sigcon - s.slI) * (s.ARP * s.yp - s.APB * s.ypp);
    // sigma_con, sigma_lI, y_p and y'_p with the places the moment and
    // e_p0I are redone from, to the digits a REAL holds (the arms at 0.1 mm
    // put N_p0I e_p0I 28000 N.mm out)
    const auto printedMoment = [&](const std::vector<int>& p) {
        return net(p) * (apS * printedAt(s.yp, p[2]) - appS * printedAt(s.ypp, p[2]));
    };
    const auto placesFor = [&](double result, int resultPlaces, double divisor) {
        return substitutedPlaces({2, lI, 1}, result, resultPlaces,
                                 [&](const std::vector<int>& p) { return printedMoment(p) / divisor; });
    };
    s.ep0I = s.NeI / s.Np0I;
    const std::vector<int> ecc = placesFor(s.ep0I, 1, printedAt(s.Np0I, 0)), mom = placesFor(s.NeI, 0, 1.0);
    // printed as its printed operands give it (the worked moment stood 45
    // N.mm from them)
    s.NeIShown = printedMoment(mom);
    WR(9, R"($e_{p0I}=\frac{(\sigma_{con}-\sigma_{lI})(A_py_p-A^’_py^’_p)}{N_{p0I}}$\\[9pt])");
    WR(9, R"($=\frac{()", netFields(ecc), R"()\times()", Fw(7, 2, s.ARP), R"(\times)",
       withPlaces(7, 1, ecc[2], s.yp), "-", Fw(7, 2, s.APB), R"(\times)", withPlaces(7, 1, ecc[2], s.ypp), ")}{",
       Fw(9, 0, s.Np0I), "}=", Fw(7, 1, s.ep0I), "mm$", kEnd9);
    WR(9, R"($N_{p0I}e_{p0I}=(\sigma_{con}-\sigma_{lI})(A_py_p-A^’_py^’_p)$\\[9pt])");
    WR(9, "$=(", netFields(mom), R"()\times()", Fw(7, 2, s.ARP), R"(\times)", withPlaces(7, 1, mom[2], s.yp),
       "-", Fw(7, 2, s.APB), R"(\times)", withPlaces(6, 1, mom[2], s.ypp), ")=", Fw(12, 0, s.NeIShown),
       R"(N\bullet mm$\\[9pt])");
}

// Chapters 2 and 3: control stress, losses and the release stage.
// False when the losses reach the control stress: the calculation stopped
// there with the reason (both reports closed).
bool lossesAndRelease(Beam& s) {
    bothReports("2)张拉控制应力计算", kSheetLineTight);
    s.sigcon = controlStress(s.PSI, s.fptk);
    WR(9, R"($\sigma_{con}=\psi f_{ptk}=)", typedCoefficient(s.PSI), R"(\times)", Fw(5, 0, s.fptk), "=",
       Fw(8, 2, s.sigcon), "MPa$", kEnd9);
    WR(8, " σcon=ψFptk=", typedCoefficient(s.PSI), "×", Fw(5, 0, s.fptk), "=", Fw(8, 2, s.sigcon), "MPa");
    controlStressStatement(s.sigcon, strandOfClass(s.JSS));   // GB50010-2010 10.1.3

    WR(8, " 3)预应力损失值计算");
    WR(8, " ①锚具变形损失");
    const REAL l = s.XLENG * 1000.0f;
    s.sl1 = static_cast<REAL>(s.NA) * s.EP / l;
    WR(8, " σl1=(a/l)Ep=(", Iw(3, s.NA), "/", Fw(10, 0, l), ")×", Fw(8, 0, s.EP), "=", Fw(7, 2, s.sl1), "MPa");
    WR(9, R"(3)预应力损失值计算\\[5pt])");
    WR(9, R"(①锚具变形损失\\[5pt])");
    WR(9, R"($\sigma_{l1}=(a/l)E_p=()", Iw(3, s.NA), "/", Fw(10, 0, l), R"()\times)", Fw(8, 0, s.EP), "=",
       Fw(7, 2, s.sl1), "MPa$", kEnd9);
    bothReports("②温差损失", kSheetLineTight);
    s.sl3 = 2.0f * static_cast<REAL>(s.IT);
    WR(8, " σl3=2×△t=2×", Iw(3, s.IT), "=", Fw(5, 0, s.sl3), "MPa");
    WR(9, R"($\sigma_{l3}=2\Delta t=2\times)", Iw(3, s.IT), "=", Fw(5, 0, s.sl3), "MPa$", kEnd9);
    bothReports("③钢筋应力松弛损失", kSheetLineTight);
    s.sl4 = relaxationLoss(s);
    s.slI = s.sl1 + s.sl3 + s.sl4;
    // the terms and the total with the places that add up; the lines after
    // take sigma_lI with them (178.53 was put back as 178.5)
    s.slISum = firstLossLines(s.sl1, s.sl3, s.sl4, 6, 3);
    if (s.slISum.carried) s.slI = s.slISum.shown;
    if (lossesReachControl(s.slI, s.sigcon, "σlI", R"(\sigma_{lI})")) return false;

    prestressAfterFirstLosses(s);

    WR(9, R"(受拉区、受压区预应力钢筋合力点处的混凝土法向应力为：\\[5pt])");
    s.spc = fibreStress(s, R"(\sigma_{pc})", true, "y_p", s.yp, 7, 1);
    precompressionCheck(s, s.spc, "σpc", R"(\sigma_{pc})");
    s.spcp = fibreStress(s, R"(\sigma^’_{pc})", false, "y^’_p", s.ypp, 7, 1);
    precompressionCheck(s, s.spcp, "σ\"pc", R"(\sigma^’_{pc})");

    releaseEdges(s);

    WR(9, R"(配筋率\\[5pt])");
    s.rho = reinforcementRatio(s, s.ARP, s.AS, R"(\rho=(A_p+A_s)/A_0=()", " 配筋率ρ=(Ap+As)/A0=");
    s.rhop = (s.APB + s.ASB) / s.A0;
    s.sl5 = shrinkageLoss(s, s.spc, s.rho, kBottomLayer);
    s.sl5p = 0.0f;
    if (s.APB > 0.0f) {
        s.rhop = reinforcementRatio(s, s.APB, s.ASB, R"(\rho^’=(A^’_p+A^’_s)/A_0=()", " 配筋率ρ\"=(A\"p+A\"s)/A0=");
        s.sl5p = shrinkageLoss(s, s.spcp, s.rhop, kTopLayer);
    }
    humidityNote();
    bothReports("第二批预应力损失为：", kSheetLineTight);
    WR(9, R"($\sigma_{lII}=\sigma_{l5}=)", Fw(6, 2, s.sl5), R"(N/mm^2$\\[9pt])");
    WR(9, R"(总预应力损失为：\\[5pt])");
    s.sl = totalLoss(s, s.sl5, R"(\sigma_l)", R"(\sigma_{lII})", s.slSum);
    s.slp = totalLoss(s, s.sl5p, R"(\sigma"_l)", R"(\sigma^’_{l5})", s.slpSum);
    if (lossesReachControl(s.sl, s.sigcon, "σl", R"(\sigma_l)")) return false;
    return !(s.APB > 0.0f && lossesReachControl(s.slp, s.sigcon, "σ\"l", R"(\sigma^’_l)"));
}

// Np0II and its moment about the centroid, after all losses.
void prestressAfterLosses(Beam& s) {
    s.yp = s.y0Worked - s.AD;
    s.ypp = s.h - s.y0Worked - s.app;
    s.ys = s.y0Worked - s.as;
    s.ysp = s.h - s.y0Worked - s.asp;
    s.Np0II = (s.sigcon - s.sl) * s.ARP + (s.sigcon - s.slp) * s.APB - s.sl5 * s.AS - s.sl5p * s.ASB;
    s.NeII = (s.sigcon - s.sl) * s.ARP * s.yp - (s.sigcon - s.slp) * s.APB * s.ypp - s.sl5 * s.AS * s.ys +
             s.sl5p * s.ASB * s.ysp;
}

// The stresses after all losses as the lines substitute them: sigma_con,
// sigma_l, sigma'_l, sigma_l5 and sigma'_l5 with the places `p` names (at
// the least those of their own lines), their places in that order.
struct AfterLosses {
    double stress, stressTop, sl5, sl5p;   // sigma_con - sigma_l, sigma_con - sigma'_l
};
std::vector<int> afterLossLeast(const Beam& s) { return {2, s.slSum.totalPlaces, s.slpSum.totalPlaces, 2, 2}; }
AfterLosses afterLosses(const Beam& s, const std::vector<int>& p) {
    const double con = printedAt(s.sigcon, p[0]);
    return {con - printedAt(s.sl, p[1]), con - printedAt(s.slp, p[2]), printedAt(s.sl5, p[3]), printedAt(s.sl5p, p[4])};
}

// What the crack-resistance pass covers: the normal section's bottom fibre
// at crack-control grade 二 (GB50010-2010 7.1.1-2); neither the inclined
// section (7.1.6) nor the pretensioned end zone (7.1.9) is checked, nor an
// environment that asks grade 一.
void scopeOfCrackResistance() {
    bothReports("(抗裂验算仅为正截面、裂缝控制等级二级;未验算斜截面抗裂(第7.1.6条)及先张法构件端部(第7.1.9条),"
                "未考虑要求一级的环境)");
}

// Chapter 4; true when the bottom fibre cracks under Mk.
void crackResistance(Beam& s) {
    bothReports("4)使用阶段抗裂度验算", kSheetLineTight);
    WR(9, R"(弯矩标准值下受拉边缘混凝土法向应力为：\\[5pt])");
    // M_k as typed, in double: as a REAL 955.9 x 10^6 printed 955900032
    const double mk = printedAt(s.XMK, givenPlaces(s.XMK)) * 1.0e6;
    s.sck = mk / s.W0;
    WR(8, " σck=Mk/W0=", Fw(12, 0, mk), "/", Fw(10, 0, s.W0), "=", Fw(7, 2, s.sck), "MPa");
    WR(9, R"($\sigma_{ck}=M_k/W_0=)", Fw(12, 0, mk), "/", Fw(10, 0, s.W0), "=", Fw(7, 2, s.sck), "MPa$", kEnd9);
    WR(9, R"(扣除全部预应力损失后，截面下边缘混凝土法向应力为：\\[5pt])");
    WR(9, R"($N_{p0II}=(\sigma_{con}-\sigma_l)A_p+(\sigma_{con}-\sigma^’_l)A^’_p-\sigma_{l5}A_s-\sigma^’_{l5}A^’_s$\\[9pt])");
    prestressAfterLosses(s);
    const double t1 = (double(s.sigcon) - s.sl) * s.ARP, t2 = (double(s.sigcon) - s.slp) * s.APB,
                 t3 = double(s.sl5) * s.AS, t4 = double(s.sl5p) * s.ASB;
    // the four forces as printed give N_p0II as printed (single precision
    // put 1477154 + 343964 - 104668 - 13160 = 1703290)
    const PrintedSum n = printedSum({t1, t2, -t3, -t4}, 0, 0, 1);
    if (n.carried) s.Np0II = n.shown;
    // sigma_con and the losses with the places each force is redone from to
    // the places the forces print with (sigma_l 339.89 put the first 6 N out)
    const double ap = printedAt(s.ARP, 2), app = printedAt(s.APB, 2), as = printedAt(s.AS, 1), asp = printedAt(s.ASB, 1);
    const std::vector<int> least = afterLossLeast(s);
    const auto forcePlaces = [&](double t, const std::function<double(const AfterLosses&)>& force) {
        return substitutedPlaces(least, t, n.termPlaces,
                                 [&](const std::vector<int>& p) { return force(afterLosses(s, p)); });
    };
    const std::vector<int> f1 = forcePlaces(t1, [&](const AfterLosses& l) { return l.stress * ap; }),
                           f2 = forcePlaces(t2, [&](const AfterLosses& l) { return l.stressTop * app; }),
                           f3 = forcePlaces(t3, [&](const AfterLosses& l) { return l.sl5 * as; }),
                           f4 = forcePlaces(t4, [&](const AfterLosses& l) { return l.sl5p * asp; });
    // and, where the four so printed do not give N_p0II to its unit, the
    // fewest more that do (sigma_l5 206.74 gave 93446.48 beside the 93446.16
    // worked, and the line 1672305.3 beside 1672306)
    const std::vector<int> w = substitutedPlaces(
        {f1[0], f1[1], f2[0], f2[2], f3[3], f4[4]}, n.shown, n.totalPlaces, [&](const std::vector<int>& p) {
            const double top = printedAt(s.sigcon, p[2]) - printedAt(s.slp, p[3]);
            return afterLosses(s, {p[0], p[1], 0, p[4], p[5]}).stress * ap + top * app - printedAt(s.sl5, p[4]) * as -
                   printedAt(s.sl5p, p[5]) * asp;
        });
    WR(9, "$=(", withPlaces(7, 2, w[0], s.sigcon), "-", withPlaces(6, 1, w[1], s.sl), R"()\times)", Fw(7, 2, s.ARP),
       "+(", withPlaces(7, 2, w[2], s.sigcon), "-", withPlaces(6, 1, w[3], s.slp), R"()\times)", Fw(7, 2, s.APB), "-",
       withPlaces(7, 2, w[4], s.sl5), R"(\times)", Fw(7, 1, s.AS), "-", withPlaces(7, 2, w[5], s.sl5p), R"(\times)",
       Fw(7, 1, s.ASB), "$", kEnd9);
    WR(9, "$=", n.term(12, t1), "+", n.term(12, t2), "-", n.term(12, t3), "-", n.term(12, t4), "=", n.printedTotal(12),
       "N$", kEnd9);
    WR(9, R"(非预应力钢筋$A_s$、$A"_s$到换算截面形心的距离为：\\[5pt])");
    WR(9, R"($y_s=y_0-a_s=)", Fw(5, 1, s.y0), "-", Iw(3, s.IA), "=", Fw(7, 1, s.ys), "mm$", kEnd9);
    WR(9, R"($y^’_s=h-y_0-a^’_s=)", Iw(4, s.IH), "-", Fw(5, 1, s.y0), "-", Iw(3, s.IAB), "=", Fw(7, 1, s.ysp),
       "mm$", kEnd9);
    // the forces and the arms with the places the moment is redone from, to
    // the digits a REAL holds (the arms to 0.1 mm put it 24000 N.mm out)
    const auto moment = [&](int f, int y) {
        return printedAt(t1, f) * printedAt(s.yp, y) - printedAt(t2, f) * printedAt(s.ypp, y) -
               printedAt(t3, f) * printedAt(s.ys, y) + printedAt(t4, f) * printedAt(s.ysp, y);
    };
    const std::vector<int> m = substitutedPlaces({0, 1}, s.NeII, 0,
                                                 [&](const std::vector<int>& p) { return moment(p[0], p[1]); });
    const int fP = m[0], yP = m[1];
    // printed as its printed forces and arms give it (the worked moment
    // stood 43 N.mm from them)
    s.NeIIShown = moment(fP, yP);
    WR(9, R"($N_{p0II}e_{p0II}=(\sigma_{con}-\sigma_l)A_py_p-(\sigma_{con}-\sigma^’_l)A^’_py^’_p-\sigma_{l5}A_sy_s+\sigma^’_{l5}A^’_sy^’_s$\\[9pt])");
    WR(9, "$=", withPlaces(12, 0, fP, t1), R"(\times)", withPlaces(5, 1, yP, s.yp), "-", withPlaces(12, 0, fP, t2),
       R"(\times)", withPlaces(5, 1, yP, s.ypp), "-", withPlaces(12, 0, fP, t3), R"(\times)",
       withPlaces(5, 1, yP, s.ys), "+", withPlaces(12, 0, fP, t4), R"(\times)", withPlaces(5, 1, yP, s.ysp), "=",
       Fw(10, 0, s.NeIIShown), R"(N\bullet mm$\\[9pt])");
    s.spcII = s.Np0II / s.A0 + s.NeII / s.W0;
    // N_p0II, A_0 and W_0 with the places sigma_pcII is redone from (to the
    // unit they gave 32.8449 beside the 32.85 worked)
    const std::vector<Field> pc = substitutedOperands(
        {{12, 0, s.Np0II}, {12, 0, s.A0}, {12, 0, s.W0}}, s.spcII, 2,
        [&](const std::vector<double>& n) { return n[0] / n[1] + printedAt(s.NeIIShown, 0) / n[2]; });
    WR(9, R"($\sigma_{pcII}=\frac{N_{p0II}}{A_0}+\frac{N_{p0II}e_{p0II}}{W_0}=\frac{)", pc[0], "}{", pc[1],
       R"(}+\frac{)", Fw(10, 0, s.NeIIShown), "}{", pc[2], "}=", Fw(7, 2, s.spcII), "MPa$", kEnd9);
    // a negative sigma_pcII (the prestress puts the edge in tension) is
    // bracketed: "2.73--1.15" read as a typing slip; the difference with
    // the places its printed terms give it
    const PrintedSum d = printedSum({s.sck, -s.spcII}, 2, 2, 3);
    const REAL diff = d.carried ? REAL(d.shown) : REAL(s.sck - s.spcII);
    WR(9, R"($\sigma_{ck}-\sigma_{pcII}=)", d.term(7, s.sck), "-",
       bracketedIfNegative(5 + d.termPlaces, d.termPlaces, s.spcII), "=", d.printedTotal(7), "MPa$", kEnd9);
    WR(8, " σck-σpcII=", d.term(5, s.sck), "-", bracketedIfNegative(3 + d.termPlaces, d.termPlaces, s.spcII), "=",
       d.printedTotal(5), "MPa");
    s.cracked = !(diff <= s.ftk);
    if (!s.cracked) {
        WR(8, " σck-σpcII≤Ftk=", Fw(5, 2, s.ftk), "MPa,满足抗裂要求");
        WR(9, R"($\sigma_{ck}-\sigma_{pcII}\leq f_{tk}=)", Fw(5, 2, s.ftk), R"(MPa,$满足要求\\[9pt])");
        WR(9, R"(符合裂缝控制等级为二级的抗裂要求\\[5pt])");
        scopeOfCrackResistance();
        WR(9, R"(5)使用阶段裂缝宽度计算\\[5pt])");
        WR(9, R"(使用阶段裂缝宽度不需要计算\\[5pt])");
    } else {
        WR(8, " σck-σpcII>Ftk=", Fw(5, 2, s.ftk), "MPa,不满足二级抗裂要求");
        WR(9, R"($\sigma_{ck}-\sigma_{pcII}> f_{tk}=)", Fw(5, 2, s.ftk), R"(MPa,$不满足二级抗裂要求\\[9pt])");
    }
}

// The width of a cracked section whose steel stress past decompression is
// sigma_sk (GB50010-2010 7.1.2-1), the sheet's operands with the places the
// width is redone from (psi 0.844 and rho_te .02404 for their five digits).
// rho_te and psi in double: psi near 0 prints rho_te past a REAL's seven
// digits (0.0279716663 was a REAL's).
void crackWidthOfTheSteelStress(Beam& s, REAL ssk) {
    double rte = (double(s.ARP) + s.AS) / (0.5 * s.b * s.h + (double(s.bf) - s.b) * s.HF);
    WR(9, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh+(b_f-b)h_f}=\frac{)", Fw(7, 2, s.ARP), "+", Fw(7, 1, s.AS),
       R"(}{0.5\times)", Iw(4, s.IB), R"(\times)", Iw(4, s.IH), "+(", Iw(4, s.IBF), "-", Iw(4, s.IB), R"()\times)",
       Fw(7, 1, s.HF), "}=", close(7, 5, rte), "$", kEnd9);
    WR(8, " ρte=", Fw(8, 5, rte));
    if (rte < 0.01) {
        rte = heldTensionBarRatioWorked(rte);
        WR(8, " ρte＜0.01 取ρte=", Fw(8, 5, rte), "(GB50010-2010第7.1.2条)");
        WR(9, R"($\rho_{te}<0.01$，取$\rho_{te}=)", close(7, 5, rte), R"($（GB50010-2010第7.1.2条）)", kEnd9);
    }
    const double psi0 = crackStrainFactorWorked(s.ftk, rte, ssk);
    const REAL psi = heldCrackStrainFactor(psi0);
    // rho_te and sigma_sk with the places psi is redone from
    const Field psiShown = close(6, 4, psi0), rLeast = close(7, 5, rte), sLeast = close(5, 1, ssk);
    const std::vector<int> pp =
        substitutedPlaces({rLeast.d, sLeast.d}, psi0, psiShown.d, [&](const std::vector<int>& p) {
            return 1.1 - 0.65 * printedAt(s.ftk, 2) / (printedAt(rte, p[0]) * printedAt(ssk, p[1]));
        });
    WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=1.1-0.65\times\frac{)", Fw(4, 2, s.ftk), "}{",
       withPlaces(rLeast.w, rLeast.d, pp[0], rte), R"(\times)", withPlaces(sLeast.w, sLeast.d, pp[1], ssk), "}=",
       psiShown, "$", kEnd9);
    if (psi0 < 0.2) WR(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
    if (psi0 > 1.0) WR(9, R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
    WR(8, " σs1k=", Fw(9, 2, ssk), "MPa; ψ=", Fw(9, 4, psi));
    const int32_t cs = crackCover(s.IC);
    // GB50010-2010 7.1.2-1: E_s of the tension steel, the smaller modulus
    // where tendons and bars share the tension (E_p alone let a wire of
    // 205000 beside bars of 200000 pass at 0.1971 for 0.2020 mm).
    const CrackSteelModulus modulus = crackSteelModulus(s.ARP, s.EP, s.AS, s.Es);
    WR(8, " ", modulus.brief, "=", Fw(7, 0, modulus.E), "MPa");
    WR(9, modulus.sheet, "=", Fw(7, 0, modulus.E), R"(N/mm^2$（GB50010-2010第7.1.2条）)", kEnd9);
    const REAL w = woj::crackWidth(1.5f, psi, ssk, cs, s.DEQ, rte, modulus.E);   // GB50010-2010 7.1.2-1
    WR(9, R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sk}}{E_s}(1.9c_s+\frac{0.08d_{eq}}{\rho_{te}})$\\[9pt])");
    WR(9, R"(\indent$=1.5\times)", close(5, 3, psi), R"(\times\frac{)", close(9, 1, ssk), "}{", Fw(9, 0, modulus.E),
       R"(}(1.9\times)", Iw(2, cs), R"(+\frac{0.08\times)", Fw(5, 2, s.DEQ), "}{", close(9, 5, rte), "})=",
       Fw(12, 4, w), "mm$", kEnd9);
    WR(8, " Wmax=αcr×ψ×σsk(1.9Cs+0.08deq/ρte)/Es");
    WR(8, " =1.5×", Fw(9, 4, psi), "×", Fw(9, 1, ssk), "×(1.9×", Iw(3, cs), "+0.08×", Fw(5, 2, s.DEQ), "/",
       Fw(7, 5, rte), ")/", Fw(7, 0, modulus.E), "=", Fw(12, 4, w), "mm");
    if (!crackWidthVerdict(w)) {
        s.widthFailed = true;
    }
}

// The places of a chapter 5 line's operands and, last, of N_p0II, which it
// divides or multiplies by: N_p0II to the newton, as its own line prints it,
// where the line redoes so, else with the places it needs beside the others
// (N_p0II 1310.35 N, the difference of 135346 and 134036, printed 1310 put
// e_p0II 0.65 mm and e 11 mm out). REDO works the line from the operands at
// PLACES and N_p0II at FORCE places.
std::vector<int> placesWithTheForce(std::vector<int> least, double result, int resultPlaces,
                                    const std::function<double(const std::vector<int>& places, int force)>& REDO) {
    std::vector<int> p =
        substitutedPlaces(least, result, resultPlaces, [&](const std::vector<int>& q) { return REDO(q, 0); });
    p.push_back(0);
    if (redoesToReal(REDO(p, 0), printedAt(result, resultPlaces), resultPlaces)) return p;
    least.push_back(0);
    return substitutedPlaces(least, result, resultPlaces,
                             [&](const std::vector<int>& q) { return REDO(q, q.back()); });
}

// e_p0II (7.1.4-11) on the sheet: the arm of N_p0II about the centroid, as
// its printed terms give it.
REAL prestressArmAfterLosses(const Beam& s) {
    const REAL ep0II = s.NeII / s.Np0II;
    // the losses and the arms with the places e_p0II is redone from (the
    // arms to 0.1 mm gave 180.50 beside 180.54)
    std::vector<int> least = afterLossLeast(s);
    least.push_back(1);   // the arms
    const std::vector<int> p = placesWithTheForce(least, ep0II, 2, [&](const std::vector<int>& q, int force) {
        const AfterLosses l = afterLosses(s, q);
        const auto y = [&](REAL v) { return printedAt(v, q[5]); };
        return (l.stress * printedAt(s.ARP, 2) * y(s.yp) - l.stressTop * printedAt(s.APB, 2) * y(s.ypp) -
                l.sl5 * printedAt(s.AS, 2) * y(s.ys) + l.sl5p * printedAt(s.ASB, 2) * y(s.ysp)) /
               printedAt(s.Np0II, force);
    });
    const auto arm = [&](REAL y) { return withPlaces(7, 1, p[5], y); };
    WR(9, R"($e_{p0II}=\frac{(\sigma_{con}-\sigma_l)A_py_p-(\sigma_{con}-\sigma^’_l)A^’_py^’_p-\sigma_{l5}A_sy_s+\sigma^’_{l5}A^’_sy^’_s}{N_{p0II}}$\\[9pt])");
    // the numerator two terms to a line, the whole too wide for the page
    // (four stresses, areas and arms at their places ran 84 pt past it)
    WR(9, R"(\begin{small})");
    WR(9, R"($=[()", withPlaces(7, 2, p[0], s.sigcon), "-", withPlaces(5, 1, p[1], s.sl), R"()\times)",
       Fw(7, 2, s.ARP), R"(\times)", arm(s.yp), "-(", withPlaces(7, 2, p[0], s.sigcon), "-", withPlaces(5, 1, p[2], s.slp),
       R"()\times)", Fw(7, 2, s.APB), R"(\times)", arm(s.ypp), "$", kEnd9);
    WR(9, R"($\quad-)", withPlaces(7, 2, p[3], s.sl5), R"(\times)", Fw(7, 2, s.AS), R"(\times)", arm(s.ys), "+",
       withPlaces(7, 2, p[4], s.sl5p), R"(\times)", Fw(7, 2, s.ASB), R"(\times)", arm(s.ysp), "]/",
       withPlaces(12, 0, p[6], s.Np0II), "$", kEnd9);
    WR(9, R"(\end{small})");
    WR(9, "$=", Fw(7, 2, ep0II), "mm$", kEnd9);
    return ep0II;
}

// GB50010-2010 7.1.4-11: e_p runs from N_p0II to the resultant of A_p and
// A_s, the point h0 is measured to (chapter 1: by area, the two taking one
// stress increment past decompression): e_p = y_0 - a - e_p0II, its three
// terms printed with PLACES at the least, those the resultant's line gives a,
// so that they give it as printed.
PrintedSum tensionSteelArmSum(const Beam& s, REAL ep0II, int places) {
    return printedSum({s.y0, -s.aps, -ep0II}, places, 2, std::max(3, places + 1));
}
REAL tensionSteelArm(const Beam& s, REAL ep0II, const PrintedSum& epSum) {
    return epSum.carried ? REAL(epSum.shown) : tensionSteelEccentricity(s.y0, s.aps, ep0II).ep;
}

// The resultant's line (a and h_0 = h - a, both with `s.h0Places`) and e_p's
// in both reports.
void tensionSteelArmLines(const Beam& s, REAL ep0II, const PrintedSum& epSum) {
    const auto epTerm = [&](double v) { return epSum.term(7, v); };
    const Field a = withPlaces(7, 2, s.h0Places, s.aps);
    WR(9, R"($N_{p0II}$到预应力筋$A_p$和非预应力筋$A_s$合力点的距离（GB50010-2010式(7.1.4-11)）\\[9pt])");
    WR(9, R"($a=\frac{A_pa_p+A_sa_s}{A_p+A_s}=\frac{)", Fw(7, 2, s.ARP), R"(\times)", givenField(5, 1, s.AD), "+",
       Fw(7, 1, s.AS), R"(\times)", Iw(3, s.IA), "}{", Fw(7, 2, s.ARP), "+", Fw(7, 1, s.AS), "}=", a,
       R"(mm,\ h_0=h-a=)", Iw(4, s.IH), "-", a, "=", withPlaces(7, 2, s.h0Places, s.h0), "mm$", kEnd9);
    // A small N_p0II with the bars' compression below the centroid puts e_p0II
    // above it: subtracted, the negative figure stands in brackets.
    const std::string ep0Term = ep0II < 0.0f ? rec("(", epTerm(ep0II), ")") : rec(epTerm(ep0II));
    WR(9, R"($e_p=y_{ps}-e_{p0II}=y_0-a-e_{p0II}=)", epTerm(s.y0), "-", epTerm(s.aps), "-", ep0Term, "=",
       epSum.printedTotal(7), "mm$", kEnd9);
    WR(8, " ep=y0-a-ep0II=", epTerm(s.y0), "-", epTerm(s.aps), "-", ep0Term, "=", epSum.printedTotal(7),
       "mm(a:Ap与As合力点至底边,h0=h-a=", Fw(7, 2, s.h0), "mm)");
}

// h'_f as gamma'_f takes it: at most 0.2 h0 (GB50010-2010 7.1.4).
REAL flangeDepthTaken(const Beam& s) { return s.HFA > 0.2f * s.h0 ? REAL(0.2f * s.h0) : s.HFA; }

// h'_f and h0 with the places gamma'_f is redone from (266.2 gave 0.466 for
// 0.467), h0 with H0PLACES (kFreePlaces: the fewest it needs).
std::vector<int> flangeRatioPlaces(const Beam& s, REAL gfp, int h0Places) {
    const REAL hfUsed = flangeDepthTaken(s);
    return placesHolding({1, 1}, 1, h0Places, gfp, 3, [&](const std::vector<int>& p) {
        return double(s.IBB - s.IB) * printedAt(hfUsed, p[0]) / (s.IB * printedAt(s.h0, p[1]));
    });
}

// z as 7.1.4-5's formula gives it: above 0.87 h0 it is then held there.
REAL leverArmOfTheFormula(const Beam& s, const PrestressedSteelStress& st, REAL gfp) {
    return crackLeverArm(s.h0, st.eUsed, gfp).formula;
}

// gamma'_f, h0 and e with the places z is redone from (745.4 gave 579.37 for
// 579.3), h0 with H0PLACES (kFreePlaces: the fewest it needs).
std::vector<int> leverArmPlaces(const Beam& s, const PrestressedSteelStress& st, REAL gfp, int h0Places) {
    return placesHolding({3, 1, 2}, 1, h0Places, leverArmOfTheFormula(s, st, gfp), 1, [&](const std::vector<int>& p) {
        const double h = printedAt(s.h0, p[1]), r = h / printedAt(st.eUsed, p[2]);
        return (0.87 - 0.12 * (1.0 - printedAt(gfp, p[0])) * r * r) * h;
    });
}

// The places the lines after the resultant's take h0 with, each the fewest
// it needs: gamma'_f's, e_min's, z's and the cracked stiffness's.
int placesOfHeightTaken(const Beam& s, const PrestressedSteelStress& st, REAL gfp) {
    int p = leverArmPlaces(s, st, gfp, kFreePlaces)[1];
    if (s.bfp > s.b) p = std::max(p, flangeRatioPlaces(s, gfp, kFreePlaces)[1]);
    if (st.e < st.eMin) p = std::max(p, lowEccentricityPlaces(st, s.h0, kFreePlaces)[0]);
    return p;
}

// The width's lines from e to sigma_sk on the sheet, h0 with the places the
// resultant's line printed it with.
void steelStressLines(const Beam& s, const PrestressedSteelStress& st, REAL ep, const PrintedSum& epSum, REAL gfp) {
    // e_p with the places e is redone from (145.94 gave 805.335 for 805.33),
    // at the least those its own line printed it with, and there as it
    // printed it (a worked e_p a hair below the 0.00 printed read -0.00)
    const auto epAt = [&](int q) { return q == epSum.totalPlaces ? epSum.shown : printedAt(ep, q); };
    const std::vector<int> eP = placesWithTheForce({epSum.totalPlaces}, st.e, 2, [&](const std::vector<int>& q, int force) {
        return epAt(q[0]) + printedAt(s.XMK, 2) * 1.0e6 / printedAt(s.Np0II, force);
    });
    WR(9, R"($e=e_p+\frac{M_k}{N_{p0II}}=)", withPlaces(7, 2, eP[0], epAt(eP[0])), R"(+\frac{)", Fw(7, 2, s.XMK),
       R"(\times10^6}{)", withPlaces(12, 0, eP[1], s.Np0II), "}=", Fw(7, 2, st.e), "mm$", kEnd9);
    if (s.bfp > s.b) {
        const REAL hfUsed = flangeDepthTaken(s);
        if (s.HFA > hfUsed)
            WR(9, R"($h^’_f=)", Fw(7, 1, s.HFA), R"(>0.2h_0=)", Fw(7, 1, hfUsed), R"(mm$，取$h^’_f=0.2h_0$)",
               kEnd9);
        const std::vector<int> g = flangeRatioPlaces(s, gfp, s.h0Places);
        WR(9, R"($\gamma^’_f=\frac{(b^’_f-b)h^’_f}{bh_0}=\frac{()", Iw(4, s.IBB), "-", Iw(4, s.IB), R"()\times)",
           withPlaces(7, 1, g[0], hfUsed), "}{", Iw(6, s.IB), R"(\times)", withPlaces(6, 1, g[1], s.h0),
           "}=", Fw(6, 3, gfp), "$", kEnd9);
    } else {
        WR(9, R"(受压区无宽于腹板的翼缘，$\gamma^’_f=0$)", kEnd9);
    }
    lowEccentricityLines(st, s.h0, s.h0Places);
    WR(9, R"($z=[0.87-0.12(1-\gamma^’_f)(\frac{h_0}{e})^2]h_0$\\[9pt])");
    const std::vector<int> zp = leverArmPlaces(s, st, gfp, s.h0Places);
    const Field h = withPlaces(6, 1, zp[1], s.h0);
    WR(9, R"(\indent$=[0.87-0.12\times(1-)", withPlaces(5, 3, zp[0], gfp), R"()\times(\frac{)", h, "}{",
       withPlaces(7, 2, zp[2], st.eUsed), R"(})^2]\times)", h, "=", Fw(8, 1, leverArmOfTheFormula(s, st, gfp)), "mm$",
       kEnd9);
    if (st.zHeld) WR(9, R"($z>0.87h_0$，取$z=0.87h_0=)", Fw(8, 1, st.z), "mm$", kEnd9);
    // e and z with the places sigma_sk is redone from (211.84 for 211.9)
    const double steel = printedAt(s.ARP, 2) + printedAt(s.AS, 1);
    const std::vector<int> sp = placesWithTheForce({2, 2}, st.sigma, 1, [&](const std::vector<int>& p, int force) {
        const double z = printedAt(st.z, p[1]);
        return printedAt(s.Np0II, force) * (printedAt(st.eUsed, p[0]) - z) / (steel * z);
    });
    WR(9, R"($\sigma_{sk}=\frac{M_k-N_{p0II}(z-e_p)}{(A_p+A_s)z}=\frac{N_{p0II}(e-z)}{(A_p+A_s)z}=\frac{)",
       withPlaces(9, 0, sp[2], s.Np0II), R"(\times()", withPlaces(7, 2, sp[0], st.eUsed), "-", withPlaces(7, 2, sp[1], st.z),
       ")}{(", Fw(7, 2, s.ARP), "+", Fw(7, 1, s.AS), R"()\times)", withPlaces(7, 2, sp[1], st.z), "}=",
       Fw(6, 1, st.sigma), R"(N/mm^2$\\[9pt])");
}

// Chapter 5 (cracked members only).
void crackWidth(Beam& s) {
    bothReports("5)使用阶段裂缝宽度计算", kSheetLineTight);
    prestressAfterLosses(s);
    // Formula 7.1.4-10 needs a precompression: the check fails without a
    // width, and no eccentricity of a force that is not there is printed.
    if (!(s.Np0II > 0.0f)) {
        precompressionForceUsedUp("Np0II", "N_{p0II}");
        bothReports("裂缝宽度不能确定,按不满足要求计");
        s.widthFailed = true;
        return;
    }
    const REAL ep0II = prestressArmAfterLosses(s);
    const REAL mk = s.XMK * 1.0e6f;
    // GB50010-2010 7.1.4: h'_f enters gamma'_f at most 0.2 h0, and z is at
    // most 0.87 h0 (a wide flange gave gamma'_f above 1 and z above 0.87 h0).
    const REAL gfp = compressionFlangeRatio(s.bfp, s.b, s.HFA, s.h0);
    // a and h0 printed with the places e_p's line takes a with and the lines
    // after h0 with, the most of them, and those lines take them so (z's
    // line took h0 744.9 beside the 744.88 printed, e_p's a 32.569 beside
    // 32.57). e_p's terms take the places of a, and e_p as they give it.
    PrintedSum epSum;
    REAL ep = 0.0f;
    PrestressedSteelStress st{};
    for (int places = 2, rounds = 0; rounds <= kMostExtraPlaces; ++rounds) {
        epSum = tensionSteelArmSum(s, ep0II, places);
        ep = tensionSteelArm(s, ep0II, epSum);
        // GB50010-2010 7.1.4-10, -11: sigma_sk at e, or at e_min where the
        // formula would give more for less moment (a lever arm near zero gave
        // stresses above f_py and widths that fell as M_k grew).
        st = prestressedSteelStress(mk, s.Np0II, ep, s.h0, gfp, s.ARP + s.AS);
        s.h0Places = std::max(epSum.termPlaces, placesOfHeightTaken(s, st, gfp));
        if (s.h0Places == epSum.termPlaces) break;
        places = s.h0Places;
    }
    tensionSteelArmLines(s, ep0II, epSum);
    steelStressLines(s, st, ep, epSum, gfp);
    const REAL ssk = st.sigma;
    if (ssk <= 0.0f) {
        noSteelTensionPastDecompression();
        return;
    }
    if (serviceStressAboveStrength(ssk, s.fpy)) {
        s.widthFailed = true;
        return;
    }
    crackWidthOfTheSteelStress(s, ssk);
}

// GB50010-2010 7.2.3-6 with gamma of 7.2.4 (gamma_m of Table 7.2.4 by the
// section's shape): the one M_cr of the member.
SectionCrackingMoment beamCrackingMoment(const Beam& s) {
    return sectionCrackingMoment(sectionPlasticityFactor(s.IB, s.IBB, s.IBF, s.IH, s.HF), s.h, s.spcII, s.ftk, s.W0);
}

// The result line and the brief's last line: every item worked, and of
// them every one that failed. Crack control is of the normal section at
// grade 二: its resistance where the section does not crack, else the
// crack width, which is worked at grade 三 (0.2 mm): the item names it.
// The only stage of construction worked is the release, under the
// member's own weight: the line names it (it said "施工阶段").
// `sheet` writes its symbols as the sheet's mathematics.
FailedItems failedItems(const Beam& s) {
    FailedItems f;
    f.add(s.capacityFailed, "承载力");
    f.add(s.crackingMomentFailed, "Mu≥Mcr", R"($M_u\geq M_{cr}$)");
    f.add(s.widthFailed, "裂缝宽度(三级)");
    f.add(s.deflectionFailed, "变形");
    f.add(s.releaseFailed, "放张阶段");
    return f;
}

// The crack control worked, by the grade it was worked at, where it did
// not fail: a line that names failed items names it as met too (it said
// "不满足要求：放张阶段" and named no grade).
std::string crackControlMet(const Beam& s, const FailedItems& f) {
    if (f.has("裂缝宽度(三级)")) return {};
    return rec("；满足", s.cracked ? "裂缝宽度(三级)" : "正截面抗裂(二级)", "要求");
}

std::string resultText(const Beam& s, bool sheet = false) {
    const FailedItems f = failedItems(s);
    // No verdict on a capacity that could not be worked, nor on 10.1.17:
    // the reason, the items that failed besides and the crack control.
    if (s.capacityUnworked)
        return rec("正截面承载力不能计算(", sheet ? s.capacityUnworkedTex : s.capacityUnworked, ")",
                   f.empty() ? std::string() : "；" + f.verdict(sheet, ""), crackControlMet(s, f));
    const char* crack = s.cracked ? "裂缝宽度(三级)" : "正截面抗裂(二级)";
    const char* over = !s.overReinforced ? "" : sheet ? R"(；截面超筋($x>\xi_bh_0$))" : "；截面超筋(x>ξb×h0)";
    const char* cracking = sheet ? R"($M_u\geq M_{cr}$)" : "Mu≥Mcr";
    const std::string passed = rec("满足承载力、", s.noCrackingMoment ? "" : cracking, s.noCrackingMoment ? "" : "、",
                                   crack, "、变形和放张阶段要求");
    return f.verdict(sheet, passed, (f.empty() ? std::string() : crackControlMet(s, f)) + over);
}

// The report heads and the input echo.
void opening(Beam& s) {
    WR(8, " b=", Iw(4, s.IB), ";h=", Iw(4, s.IH), ";a=", Iw(3, s.IA), "mm,弯矩M=", Fw(8, 1, s.XM), ",Mk=",
       Fw(8, 1, s.XMK), "kN·m");
    sheetHeading(1504, "zun1504.pdf", "先张法PC梁板复核");
    TEXFIGI(4, s.IB, s.IH, s.IBF, INT(s.HF), s.IBB, INT(s.HFA + 0.5f));
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    s.fpy = GETFPY(s.JSS);
    s.fpyb = GETFPYB(strandOfClass(s.JSS));
    WR(8, " C", Iw(2, s.ICS), ";Fpy=", Fw(5, 0, s.fpy), "MPa;ψ=", typedCoefficient(s.PSI), ";A\"p=", Fw(7, 2, s.APB),
       ";Ap=", Fw(7, 2, s.ARP));
    WR(9, "截面尺寸$b=", Iw(5, s.IB), ",\\ h=", Iw(5, s.IH), ",\\ b^’_f=", Iw(5, s.IBB), ",\\ h^’_f=",
       Fw(5, 1, s.HFA), ",\\ b_f=", Iw(5, s.IBF), ",\\ h_f=", Fw(5, 1, s.HF), "mm$", kEnd9);
    WR(9, "纵筋到截面近边的距离$a_p=", givenField(4, 1, s.AD), ",\\ a^’_p=", Iw(3, s.IAPB), ",\\ a_s=", Iw(3, s.IA),
       ",\\ a^’_s=", Iw(3, s.IAB), "mm$", kEnd9);
    WR(9, "混凝土C", Iw(2, s.ICS), R"(,\ 放张时混凝土立方体抗压强度与强度等级之比$\beta=)", typedCoefficient(s.SCC),
       R"($,\ 普通钢筋$f_{yk}=)", Iw(4, s.ISS), R"(N/mm^2,\ f_y=f^’_y=)", Fw(4, 0, s.fy), "N/mm^2$", kEnd9);
    WR(9, "预应力筋：", tendonSteelText(strandOfClass(s.JSS), true), R"(,\ $E_p=)", Fw(7, 0, s.EP),
       R"(N/mm^2$,\ 张拉控制应力比$\psi=)", typedCoefficient(s.PSI), "$", kEnd9);
    WR(9, "$A_p=", Fw(8, 2, s.ARP), ",\\ A^’_p=", Fw(8, 2, s.APB), ",\\ A_s=", Fw(7, 1, s.AS), ",\\ A^’_s=",
       Fw(7, 1, s.ASB), "mm^2$,\\ 受弯构件计算长度$l_0=", Fw(7, 3, s.XL), "m$", kEnd9);
    WR(9, "弯矩:设计值$M=", Fw(8, 2, s.XM), ",\\ $标准值$M_k=", Fw(8, 2, s.XMK), ",\\ $准永久值$M_q=",
       Fw(11, 2, s.XMQ), "kN\\bullet m$", kEnd9);
    WR(9, "筋的张拉长度$l=", Fw(8, 2, s.XLENG), "m$,\\ 锚具变形和预应力筋内缩值$a=", Iw(2, s.NA),
       "mm$,\\ 加热养护温差$\\Delta t=", Iw(2, s.IT), "$度", kEnd9);
    if (s.KSC == 0) WR(9, R"(消除应力钢丝、钢绞线采用：普通松驰\\[9pt])");
    else if (s.KSC == 1) WR(9, R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])");
    WR(9, "下部钢筋的等效直径$d_{eq}=", Fw(6, 2, s.DEQ), "mm$,\\ 下部纵向钢筋保护层厚度$c_s=", Iw(2, s.IC),
       "mm$", kEnd9);
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
}

void setMaterials(Beam& s) {
    s.FCU = static_cast<REAL>(s.ICS);
    s.fc = GETFC(s.FCU);
    s.ftk = GETFTK(s.FCU);
    s.fy = GETFY(s.ISS);
    s.Es = GETES(s.ISS);
    s.Ec = GETEC(s.FCU);
    s.fptk = fptkOfKind(s.JSS);
    s.aEp = s.EP / s.Ec;
    s.alpha1 = stressBlockAlpha1(s.FCU);
    s.beta1 = stressBlockBeta1(s.FCU);
}

}  // namespace

double sectionPlasticityFactor(int32_t IB, int32_t IBB, int32_t IBF, int32_t IH, REAL HF) {
    const REAL r = static_cast<REAL>(IBF) / static_cast<REAL>(IB);
    const REAL t = HF / static_cast<REAL>(IH);
    const bool wide = r > 2.0f && t < 0.2f;
    // No row of the table for a negative width.
    if (IBB < 0 || IBF < 0) return kNaN;
    // The section's shape by the one flange rule: a flange as wide as the
    // web is the web (b'f = b took the T's 1.50 for the rectangle's 1.55).
    switch (sectionShape(IB, IBB, IBF)) {
        case SectionShape::Rectangle: return 1.55;
        case SectionShape::T: return 1.50;
        case SectionShape::I:
            if (!wide) return 1.45;
            if (IBB <= IBF) return 1.35;
            return 1.35 + 0.15 * double(IBF - IB) / double(IBB);
        case SectionShape::InvertedT: return wide ? 1.40 : 1.50;
    }
    return kNaN;
}

void FDGAMM(const int32_t& IB, const int32_t& IBB, const int32_t& IBF, const int32_t& IH, const REAL& HF,
            REAL& GAMM) {
    GAMM = REAL(sectionPlasticityFactor(IB, IBB, IBF, IH, HF));
}

void ZUN1504P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& IBF,
              const int32_t& IBB, const REAL& AD, const int32_t& IAPB, const int32_t& IC, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KSC, const int32_t& NA,
              const REAL& ARP, const REAL& APB, const REAL& AS, const REAL& ASB, const REAL& SCC,
              const REAL& DEQ, const REAL& EP, const REAL& HF, const REAL& HFA, const REAL& PSI,
              const REAL& XL, const REAL& XLENG, const REAL& XM, const REAL& XMK, const REAL& XMQ) {
    Beam s{};
    s.IB = IB; s.IH = IH; s.IA = IA; s.IAB = IAB; s.IBF = IBF; s.IBB = IBB; s.IAPB = IAPB; s.IC = IC;
    s.ICS = ICS; s.ISS = ISS; s.JSS = JSS; s.IT = IT; s.KSC = KSC; s.NA = NA;
    s.AD = AD; s.ARP = ARP; s.APB = APB; s.AS = AS; s.ASB = ASB; s.SCC = SCC; s.DEQ = DEQ; s.EP = EP;
    s.HF = HF; s.HFA = HFA; s.PSI = PSI; s.XL = XL; s.XLENG = XLENG; s.XM = XM; s.XMK = XMK; s.XMQ = XMQ;
    s.b = static_cast<REAL>(IB); s.h = static_cast<REAL>(IH); s.bf = static_cast<REAL>(IBF);
    s.bfp = static_cast<REAL>(IBB); s.as = static_cast<REAL>(IA); s.asp = static_cast<REAL>(IAB);
    s.app = static_cast<REAL>(IAPB);

    setMaterials(s);
    opening(s);
    sectionProperties(s);
    if (!lossesAndRelease(s)) return;
    crackResistance(s);
    s.cm = beamCrackingMoment(s);
    if (s.cracked) crackWidth(s);
    pretensioned::deflection(s);
    pretensioned::flexuralCapacity(s);
    pretensioned::crackingMomentCapacity(s);

    concludeRun(resultText(s), resultText(s, true));
}

}  // namespace woj
