#include "prestressed/zun103.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "prestressed/rbmmu0.h"
#include "prestressed/zunpc0.h"
#include "prestressed/zunpc4.h"
#include "report/faileditems.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

constexpr double kPi = 3.1416f;

// sigma_con = psi f_ptk with psi as typed is printed to two places wherever
// it is substituted, as 101 and 104 print it (0.72 x 1860 = 1339.2 showed
// as 1339. and sigma_l4 redid to 38.80 for 38.84).
constexpr int kSconDecimals = 2;
Field sconField(REAL scon) { return Fw(7, kSconDecimals, scon); }

// A size a substitution line gives, whole or the half millimetre an odd
// thickness halved leaves ("737.5"; the truncated 737 did not redo).
Field sizeField(int w, double v) {
    if (v == std::floor(v)) return Iw(w, INT(v));
    return Fw(w + 2, 1, v);
}

// The nine sizes of the three concrete parts' first moments about the bottom
// edge, as the substitution lines print them.
std::string firstMomentSizes(const DuctedSection& s, int32_t hb) {
    return rec(Iw(4, s.bfp), R"(\times)", Iw(4, s.hfp), R"(\times)", sizeField(4, s.h - s.hfp / 2.0), "+",
               Iw(4, s.b), R"(\times)", Iw(4, hb), R"(\times)", sizeField(4, hb / 2.0 + s.hf), "+", Iw(4, s.bf),
               R"(\times)", Iw(4, s.hf), R"(\times)", sizeField(4, s.hf / 2.0));
}

// Section 4: the concrete at both edges of the mid-span section when the
// tendons are tensioned, the jack's force before lock-off on the net section
// and the self-weight moment on the transformed one (GB50010-2010 10.1.11),
// each edge in its own sense. The inputs give no strength at tensioning:
// f'_ck and f'_tk are the grade's own, and the reports say so. True when both
// edges hold.
bool tensioningStage(int32_t grade, const SectionProperties& p, const Losses& L, REAL Ap, REAL l0, REAL fck,
                     REAL ftk, const DuctedSection& s, REAL Apb) {
    // At tensioning the member carries its own weight (selfWeightMoment, at
    // kMemberUnitWeight on the section's outline); the rest of g_k comes
    // later (the whole g_k relieved the edges: a 300 x 800 beam passed with
    // 16.48 <= 25.92 where its own weight leaves 26.29).
    const double area = p.top + p.web + p.bottom;
    const SelfWeightMoment w = selfWeightMoment(area, l0);
    const REAL Mg = w.M;
    const REAL Npt = forceBeforeLockOff(L.scon, L.sl2, Ap);
    const SectionEdges net{p.An, p.In, p.yn, p.ynp};
    const SectionEdges transformed{p.A0, p.I0, p.y0, p.y0p};
    const TensioningStageCheck c = tensioningStageCheck(Npt, L.epnI, net, Mg * 1.0e6, transformed, fck, ftk, false);
    WR(9, R"(5)施工阶段混凝土应力验算\\[5pt])");
    WR(9, R"(张拉时跨中截面作用预加力$N_{pt}$和构件自重（GB50010-2010第10.1.11条）：\\[5pt])");
    WR(9, R"(张拉时千斤顶持荷、锚固之前，预应力筋在跨中截面的应力为$\sigma_{con}$扣除至该截面的摩擦损失)"
          R"($\sigma_{l2}$，锚具变形损失$\sigma_{l1}$尚未发生：\\[5pt])");
    // sigma_l2 with the places N_pt is redone from ((1339.20 - 96.15) x
    // 1400.00 gave 1740270 beside 1740264)
    const double con = printedValue(sconField(L.scon));
    const auto sl2For = [&](int apPlaces) {
        return substitutedFor(Fw(6, 2, L.sl2), Npt, 0, [&](double v) { return (con - v) * printedAt(Ap, apPlaces); });
    };
    // and A_p with the places it needs beside them (2140.8 for 2140.84 put
    // N_pt 12 N out)
    const std::vector<int> pt =
        placesFoundOrSearched({sl2For(1).d, 1}, {2, 1}, Npt, 0, [&](const std::vector<int>& q) {
            return (con - printedAt(L.sl2, q[0])) * printedAt(Ap, q[1]);
        });
    WR(9, R"($N_{pt}=(\sigma_{con}-\sigma_{l2})A_p=()", sconField(L.scon), "-", withPlaces(6, 2, pt[0], L.sl2),
       R"()\times)", withPlaces(7, 1, pt[1], Ap), "=", Fw(12, 0, Npt), R"(N$\\[9pt])");
    WR(8, " 5)施工阶段混凝土应力验算");
    // the brief's A_p to the hundredth, sigma_l2 and it with the places N_pt
    // is redone from
    const std::vector<int> brief =
        placesFoundOrSearched({sl2For(2).d, 2}, {2, 2}, Npt, 0, [&](const std::vector<int>& q) {
            return (con - printedAt(L.sl2, q[0])) * printedAt(Ap, q[1]);
        });
    WR(8, " 张拉时(锚固前)跨中预加力Npt=(σcon-σl2)Ap=(", sconField(L.scon), "-", withPlaces(6, 2, brief[0], L.sl2),
       ")×", withPlaces(7, 2, brief[1], Ap), "=", Fw(12, 0, Npt), "N(千斤顶持荷锚固前,σl1尚未发生)");
    const int mPlaces = selfWeightLines(w, " ", "b^’_fh^’_f+bh_b+b_fh_f=");
    WR(9, R"(跨中截面边缘混凝土法向应力（压应力为正）：\\[5pt])");
    const StageSymbols symbols{"N_{pt}", "e_{pnI}", "A_n", "I_n", "y_n", "y^’_n", "I_0", "y_0", "y^’_0"};
    const StageTerms midspan{.N = Npt, .e = L.epnI, .prestressed = net, .loaded = transformed, .M = Mg * 1.0e6,
                             .symbols = symbols, .mPlaces = mPlaces};
    stageEdgeLine("下边缘", true, c.bottom, midspan);
    stageEdgeLine("上边缘", false, c.top, midspan);
    gradeStrengthsAtTensioning(grade, fck, ftk);
    tensioningStageLines(c);
    // GB50010-2010 10.1.12: a zone in tension at tensioning should hold 0.15 %
    // of the section in longitudinal steel; the tendons of a post-tensioned
    // member do not count.
    if (c.top.tension) tensionZoneSteelLines(tensionZoneSteel(area, s.Asp, Apb, true), "上边缘", "A\"s", "A^’_s");
    if (c.bottom.tension) tensionZoneSteelLines(tensionZoneSteel(area, s.As, Ap, true), "下边缘", "As", "A_s");
    return c.holds();
}

// GB50010-2010 10.1.17: the capacity at least the cracking moment, M_cr =
// (sigma_pcII + gamma f_tk) W_0 (7.2.3-6) on the transformed section's
// bottom edge, gamma of 7.2.4 by the section's shape (Table 7.2.4, as the
// pretensioned check takes it). Nothing checked it: the hand-checked I beam
// with A_p 250 met M = 221 with M_u 226.25 where M_cr is 254.1. True when it
// holds; a capacity that could not be found is no M_u to hold it with.
bool crackingMomentStage(const DuctedSection& s, const SectionProperties& p, REAL spcII, REAL ftk, REAL Mu0,
                         bool undetermined) {
    bothReports("6)受弯承载力与开裂弯矩(GB50010-2010第10.1.17条)", kSheetLineTight);
    if (undetermined) {
        bothReports("受弯承载力不能确定,不能验算Mu≥Mcr");
        return false;
    }
    const double gm = sectionPlasticityFactor(s.b, s.bfp, s.bf, s.h, double(s.hf));
    const double W0 = double(p.I0) / p.y0;
    const SectionCrackingMoment m = sectionCrackingMoment(gm, double(s.h), spcII, ftk, W0);
    PlasticityLineShape shape;
    shape.joined = false;
    shape.codeCited = true;
    shape.briefAfter = rec("; W0=I0/y0=", briefScaled(W0), "mm^3");
    plasticityCoefficientLines(gm, m.pc, s.h, shape);
    WR(9, R"($W_0=\frac{I_0}{y_0}=\frac{)", texScaled(p.I0), "}{", Fw(6, 1, p.y0), "}=", texScaled(W0),
       R"(mm^3$\\[9pt])");
    const CrackingMomentCheck c = crackingMomentCheck(m, Mu0);
    crackingMomentLines(c);
    return c.holds;
}

}  // namespace

SectionProperties ductedSectionValues(const DuctedSection& s, REAL Ep, REAL Ec, REAL Es) {
    SectionProperties p;
    p.aEp = Ep / Ec;
    p.aEs = Es / Ec;
    const REAL aEp = p.aEp, aEs = p.aEs;
    // Products of two sizes are whole numbers; formed wide so that no size
    // can overflow them.
    p.hb = s.h - s.hfp - s.hf;
    p.top = double(s.bfp) * s.hfp;
    p.web = double(s.b) * p.hb;
    p.bottom = double(s.bf) * s.hf;
    p.ducts = s.n * kPi * double(s.D) * s.D / 4.0;
    p.yTop = s.h - s.hfp / 2.0;
    p.yWeb = s.hf + p.hb / 2.0;
    p.yBottom = s.hf / 2.0;
    p.bars = s.As * double(s.as) + s.Asp * double(s.h - s.asp);
    p.Ac = p.top + p.web + p.bottom - s.As - s.Asp - p.ducts;
    p.An = p.Ac + aEs * (s.As + s.Asp);
    p.A0 = p.An + aEp * s.Ap;
    p.concreteMoment = p.top * p.yTop + p.web * p.yWeb + p.bottom * p.yBottom;
    // GB50010-2010 10.1.6: the net section is the concrete less the ducts
    // plus alpha_E A_s, and has one centroid: the ducts' first moment leaves
    // the numerator as their area leaves A_n (kept in, y_n stood 2 mm high on
    // an I beam, I_n came out 2.4 % low and sigma_pcII high).
    p.numerator = p.concreteMoment - p.ducts * s.ap + (aEs - 1.0) * p.bars;
    p.yn = p.numerator / p.An;
    p.ynp = s.h - p.yn;
    // GB50010-2010 10.1.6: the transformed section is the net one with the
    // tendons at alpha_Ep A_p in its ducts, in its first moment and inertia as
    // in its area (the ducts' moment and (alpha_Ep - 1) A_p left in put y_0
    // 1.4 mm off the centroid of A_0 and I_0 1.6 % low on an I beam).
    p.S0 = p.numerator + aEp * s.Ap * double(s.ap);
    p.y0 = p.S0 / p.A0;
    p.y0p = s.h - p.y0;
    const double hfp = s.hfp;
    p.Itop = p.top * hfp * hfp / 12.0;
    p.Iweb = p.web * p.hb * double(p.hb) / 12.0;
    p.Ibottom = p.bottom * s.hf * double(s.hf) / 12.0;
    p.Iducts = s.n * kPi * std::pow(double(s.D), 4) / 64.0;
    p.Ip = p.Itop + p.Iweb + p.Ibottom - p.Iducts;
    p.I = p.Ip + p.top * p.yTop * p.yTop + p.web * p.yWeb * p.yWeb + p.bottom * p.yBottom * p.yBottom -
          double(s.ap) * s.ap * p.ducts + (aEs - 1.0) * (s.As * double(s.as) * s.as +
                                                        s.Asp * double(s.h - s.asp) * (s.h - s.asp));
    p.In = p.I - p.An * p.yn * p.yn;
    p.I0 = p.I + aEp * s.Ap * double(s.ap) * s.ap - p.A0 * p.y0 * p.y0;
    return p;
}

namespace {

// I_n and I_0 of the section on the sheet, from I: y_n, alpha_Ep and y_0
// with the places they are redone from (431.19 moved I_n by 8e5 mm^4, past
// its fifth digit), and A_n, A_p and A_0 beside them where their own
// rounding moves it so (A_0 240623 for 240623.48 and y_0 321.47 put I_0
// 1.5909e10 for the 1.5908e10 printed).
void secondMomentLines(const DuctedSection& s, const SectionProperties& p, REAL aEp) {
    const double I = printedAt(p.I, 0), An = printedAt(p.An, 0), A0 = printedAt(p.A0, 0);
    const int inPlaces = scaledPlaces(p.In, 5), i0Places = scaledPlaces(p.I0, 5);
    const Field ynAlone = substitutedFor(Fw(8, 2, p.yn), p.In, inPlaces, [&](double v) { return I - An * v * v; });
    const std::vector<int> n = placesFoundOrSearched({0, ynAlone.d}, {0, 2}, p.In, inPlaces, [&](const std::vector<int>& q) {
        const double y = printedAt(p.yn, q[1]);
        return I - printedAt(p.An, q[0]) * y * y;
    });
    WR(9, "$I_n=I-A_ny^2_n=", Fw(15, 0, p.I), "-", withPlaces(10, 0, n[0], p.An), R"(\times)",
       withPlaces(8, 2, n[1], p.yn), "^2=", texScaled(p.In), R"(mm^4$\\[9pt])");
    const int aEpLeast = substitutedValue(5, 2, aEp).d;
    const std::vector<int> i0 = substitutedPlaces({aEpLeast, 2}, p.I0, i0Places, [&](const std::vector<int>& q) {
        const double y = printedAt(p.y0, q[1]);
        return I + printedAt(aEp, q[0]) * printedAt(s.Ap, 1) * s.ap * s.ap - A0 * y * y;
    });
    const std::vector<int> t = placesFoundOrSearched(
        {i0[0], 1, 0, i0[1]}, {aEpLeast, 1, 0, 2}, p.I0, i0Places, [&](const std::vector<int>& q) {
            const double y = printedAt(p.y0, q[3]);
            return I + printedAt(aEp, q[0]) * printedAt(s.Ap, q[1]) * s.ap * s.ap - printedAt(p.A0, q[2]) * y * y;
        });
    WR(9, R"(⑥换算截面惯性矩\\[5pt])");
    WR(9, R"($I_0=I+\alpha_{Ep}A_pa^2_p-A_0y^2_0$\\[9pt])");
    WR(9, "$=", Fw(15, 0, p.I), "+", withPlaces(5, 2, t[0], aEp), R"(\times)", withPlaces(8, 1, t[1], s.Ap),
       R"(\times)", Iw(3, s.ap), "^2-", withPlaces(10, 0, t[2], p.A0), R"(\times)", withPlaces(8, 2, t[3], p.y0),
       "^2=", texScaled(p.I0), R"(mm^4$\\[9pt])");
}

// A_0 in both reports: A_n, alpha_Ep and A_p with the places it is redone
// from (153248 + 5.775 x 2140.84 gave 165611.4 beside the 165610 printed).
void transformedAreaLines(const DuctedSection& s, const SectionProperties& p, REAL aEp) {
    const std::vector<int> a = substitutedPlaces(
        {0, substitutedValue(5, 2, aEp).d, 2}, p.A0, 0, [&](const std::vector<int>& q) {
            return printedAt(p.An, q[0]) + printedAt(aEp, q[1]) * printedAt(s.Ap, q[2]);
        });
    WR(9, R"($A_0=A_n+\alpha_{Ep}A_p=)", withPlaces(9, 0, a[0], p.An), "+", withPlaces(5, 2, a[1], aEp), R"(\times)",
       withPlaces(7, 2, a[2], s.Ap), "=", Fw(9, 0, p.A0), R"(mm^2$\\[9pt])");
    WR(8, " ③换算截面面积");
    WR(8, " A0=An+αEp×Ap=", withPlaces(9, 0, a[0], p.An), "+", withPlaces(4, 2, a[1], aEp), "×",
       withPlaces(7, 2, a[2], s.Ap), "=", Fw(9, 0, p.A0), "mm^2");
}

// S_0 and y_0 on the sheet, each operand with the places its line is redone
// from (y_n 328.38 and alpha_Ep 6.12 put S_0 6000 mm^3 out, S_0 73.95 x 10^6
// y_0 0.05 mm).
void transformedCentroidLines(const DuctedSection& s, const SectionProperties& p, REAL aEp) {
    const double S0 = p.S0 / 1.0e6;
    const std::vector<int> m = substitutedPlaces(
        {0, 2, substitutedValue(5, 2, aEp).d, 2}, S0, 2, [&](const std::vector<int>& q) {
            return (printedAt(p.An, q[0]) * printedAt(p.yn, q[1]) +
                    printedAt(aEp, q[2]) * printedAt(s.Ap, q[3]) * s.ap) / 1.0e6;
        });
    WR(9, R"($S_0=A_ny_n+\alpha_{Ep}A_pa_p=)", withPlaces(10, 0, m[0], p.An), R"(\times)", withPlaces(7, 2, m[1], p.yn),
       "+", withPlaces(5, 2, m[2], aEp), R"(\times)", withPlaces(7, 2, m[3], s.Ap), R"(\times)", Iw(4, s.ap), "=",
       Fw(8, 2, S0), R"(\times10^6mm^3$\\[9pt])");
    const std::vector<int> y = substitutedPlaces({2, 0}, p.y0, 1, [&](const std::vector<int>& q) {
        return printedAt(S0, q[0]) * 1.0e6 / printedAt(p.A0, q[1]);
    });
    WR(9, R"($y_0=\frac{S_0}{A_0}=\frac{)", withPlaces(8, 2, y[0], S0), R"(\times10^6}{)",
       withPlaces(10, 0, y[1], p.A0), "}=", Fw(6, 1, p.y0), R"(mm$\\[9pt])");
}

}  // namespace

SectionProperties ductedSectionProperties(const DuctedSection& s, REAL Ep, REAL Ec, REAL Es) {
    const SectionProperties p = ductedSectionValues(s, Ep, Ec, Es);
    const REAL aEp = p.aEp, aEs = p.aEs;
    // The modular ratios with the places the areas, moments and inertias
    // that take them are redone with (6.15 for 6.1538 put A_n 3 mm^2 off).
    const auto ratio = [](int w, double v) { return substitutedValue(w, 2, v); };

    WR(8, " 1)截面几何特性计算");
    WR(8, " ①混凝土截面面积Ac");
    WR(9, R"(1)截面几何特性计算\\[5pt])");
    WR(9, R"(①预应力钢筋、普通钢筋与混凝土弹性模量之比\\[5pt])");
    WR(9, R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)", Fw(8, 0, Ep), "}{", Fw(7, 0, Ec), "}=", ratio(4, aEp),
       R"(;\ \alpha_{Es}=\frac{E_s}{E_c}=\frac{)", Fw(8, 0, Es), "}{", Fw(7, 0, Ec), "}=", ratio(4, aEs),
       R"($\\[9pt])");
    WR(9, R"(②混凝土截面面积\\[5pt])");
    WR(9, R"(令\ $h_b=h-h^’_f-h_f=)", Iw(4, s.h), "-", Iw(5, s.hfp), "-", Iw(5, s.hf), "=", Iw(4, p.hb),
       R"(mm$\\[9pt])");

    WR(8, R"x( Ac=B"f×H"f+B×(H-H"f-Hf)+Bf×Hf-As-A"s-n×πD^2/4=)x", Iw(4, s.bfp), "×", Iw(4, s.hfp), "+",
       Iw(4, s.b), "×", Iw(4, p.hb), "+", Iw(4, s.bf), "×", Iw(4, s.hf), "-", Fw(7, 2, s.As), "-", Fw(7, 2, s.Asp),
       "-", Iw(1, s.n), "×π×", Iw(1, s.D), "^2/4=", Fw(9, 0, p.Ac), "mm^2");
    WR(9, R"($A_c=b^’_fh^’_f+bh_b+b_fh_f-A_s-A^’_s-)", Iw(2, s.n), R"(\times\pi \frac{)", Iw(3, s.D),
       R"(^2}{4}$\\[9pt])");
    WR(9, "$=", Iw(4, s.bfp), R"(\times)", Iw(5, s.hfp), "+", Iw(4, s.b), R"(\times)", Iw(4, p.hb), "+",
       Iw(4, s.bf), R"(\times)", Iw(5, s.hf), "-", Fw(7, 2, s.As), "-", Fw(7, 2, s.Asp), "-", Iw(2, s.n),
       R"(\times\pi \frac{)", Iw(3, s.D), "^2}{4}=", Fw(9, 0, p.Ac), R"(mm^2$\\[9pt])");

    WR(9, R"(③换算截面面积\\[5pt])");
    // A_c and alpha_Es with the places A_n is redone from (232348 and 6.349
    // gave 238062.1 for the 238063 printed)
    const double bars = printedAt(s.As, 1) + printedAt(s.Asp, 1);
    const std::vector<int> an = substitutedPlaces({0, ratio(5, aEs).d}, p.An, 0, [&](const std::vector<int>& q) {
        return printedAt(p.Ac, q[0]) + printedAt(aEs, q[1]) * bars;
    });
    WR(9, R"($A_n=A_c+\alpha_{Es}(A_s+A^,_s)=)", withPlaces(9, 0, an[0], p.Ac), "+", withPlaces(5, 2, an[1], aEs),
       R"(\times()", Fw(7, 1, s.As),
       "+", Fw(7, 1, s.Asp), ")=", Fw(9, 0, p.An), R"(mm^2$\\[9pt])");
    transformedAreaLines(s, p, aEp);

    WR(9, R"(④换算截面重心至截面下边缘、上边缘距离\\[5pt])");
    WR(9, R"($y_n=\frac{b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+)",
       R"(b_fh_f^2/2-n\pi \frac{D^2}{4}a_p+(\alpha_{Es}-1)[A_sa_s+A^’_s(h-a^’_s)]}{A_n}$\\[9pt])");
    WR(9, R"(\begin{small})");
    WR(9, R"($=\frac{)", firstMomentSizes(s, p.hb), "-", Iw(2, s.n), R"(\times\pi \frac{)", Iw(3, s.D),
       R"(^2}{4}\times)", Iw(4, s.ap), "+", ratio(5, aEs - 1.0), R"(\times[)", Fw(7, 2, s.As), R"(\times)",
       Iw(4, s.as), "+", Fw(7, 2, s.Asp), R"(\times)", Iw(4, s.h - s.asp), "]}{", Fw(10, 0, p.An),
       R"(}$\\[9pt])");
    WR(9, R"(\end{small})");
    // the first moment and A_n with the places y_n is redone from (23.21 x
    // 10^6 / 113372 gave 204.72 beside the 204.8 printed)
    const double moment = p.numerator / 1.0e6;
    const std::vector<int> yn = substitutedPlaces({2, 0}, p.yn, 1, [&](const std::vector<int>& q) {
        return printedAt(moment, q[0]) * 1.0e6 / printedAt(p.An, q[1]);
    });
    WR(9, R"($=\frac{)", withPlaces(7, 2, yn[0], moment), R"(\times10^6}{)", withPlaces(10, 0, yn[1], p.An), "}=",
       Fw(5, 1, p.yn), R"(mm$\\[9pt])");
    WR(9, "$y^’_n=h-y_n=", Iw(4, s.h), "-", Fw(6, 1, p.yn), "=", Fw(6, 1, p.ynp), R"(mm$\\[9pt])");
    const double ductMoment = p.ducts * s.ap;
    WR(8, " yn=(混凝土及钢筋面积矩-孔道n×πD^2/4×ap)/An=(",
       Fw(8, 3, (p.concreteMoment + (aEs - 1.0) * p.bars) / 1.0e6), "-",
       Fw(6, 3, ductMoment / 1.0e6), ")×10^6/", Fw(9, 0, p.An), "=", Fw(6, 1, p.yn), R"x(; y"n=)x",
       Fw(6, 1, p.ynp), "mm");

    transformedCentroidLines(s, p, aEp);
    WR(9, "$y^’_0=h-y_0=", Iw(4, s.h), "-", Fw(6, 1, p.y0), "=", Fw(6, 1, p.y0p), R"(mm$\\[9pt])");
    WR(8, " y0=", Fw(6, 1, p.y0), R"x(; y"0=)x", Fw(6, 1, p.y0p), "mm");

    const REAL hfpReal = double(s.hfp);
    WR(9, R"(截面混凝土各部分对自身中心的惯性矩之和\\[5pt])");
    WR(9, R"($I^,=\frac{1}{12}\times()", Iw(4, s.bfp), R"(\times)", Fw(5, 1, hfpReal), "^3+", Iw(4, s.b),
       R"(\times)", Iw(4, p.hb), "^3+", Iw(4, s.bf), R"(\times)", Iw(4, s.hf), "^3)-", Iw(2, s.n),
       R"(\times\pi\times\frac{)", Iw(3, s.D), R"(^4}{64}$\\[9pt])");
    const PrintedSum own = printedSum({p.Itop, p.Iweb, p.Ibottom, -p.Iducts}, 0, 0, 9);
    WR(9, "$=", own.term(12, p.Itop), "+", own.term(12, p.Iweb), "+", own.term(12, p.Ibottom), "-",
       own.term(12, p.Iducts), "=", own.printedTotal(12), R"(mm^4$\\[9pt])");

    WR(9, R"(⑤静截面惯性矩\\[5pt])");
    WR(9, R"(\ \ \ \ 对截面底边的静截面惯性矩\\[5pt])");
    WR(9, "$I=I^,+", Iw(4, s.bfp), R"(\times)", Fw(5, 1, hfpReal), R"(\times()", Iw(4, s.h), "-",
       Fw(5, 1, s.hfp / 2.0), ")^2+", Iw(4, s.b), R"(\times)", Iw(4, p.hb), R"(\times()", Iw(4, s.hf), "+",
       Fw(5, 1, p.hb / 2.0), R"()^2$\\[9pt])");
    WR(9, "$+", Iw(4, s.bf), R"(\times)", Iw(4, s.hf), R"(\times)", sizeField(4, s.hf / 2.0), "^2-", Iw(2, s.n),
       R"(\times\pi\times\frac{)", Iw(4, s.D), R"(^2}{4}\times)", Iw(4, s.ap), R"(^2$\\[9pt])");
    WR(9, "$+(", ratio(5, aEs), "-1)[", Fw(7, 1, s.As), R"(\times)", Iw(4, s.as), "^2+", Fw(7, 1, s.Asp),
       R"(\times()", Iw(4, s.h), "-", Iw(3, s.asp), ")^2]=", Fw(15, 0, p.I), R"(mm^4$\\[9pt])");
    secondMomentLines(s, p, aEp);
    return p;
}

namespace {

// GB50010-2010 J.0.3: the anchorage loss at mid-span of the arc, with the
// reverse friction length l_f (J.0.3-2), in both reports.
void anchorageLoss(const TendonInputs& t, Losses& r) {
    // The inputs each line substitutes, with the places it is redone from.
    const Field mu = substitutedValue(4, 2, t.mu), rc = substitutedValue(6, 2, t.rc);
    const Field kappa = substitutedValue(6, 4, t.kappa);
    WR(8, " 3)预应力损失值计算");
    WR(8, " ①锚具变形和钢筋内缩引起的预应力损失");

    WR(9, R"(3)预应力损失值计算\\[5pt])");
    WR(9, R"(①锚具变形和钢筋内缩引起的预应力损失\\[5pt])");
    WR(9, R"(反摩擦影响长度,\ 由规范式(J.0.3-2)\\[5pt])");
    const REAL slope = t.mu / t.rc + t.kappa;
    r.lf = std::sqrt(t.a * double(t.Ep) / (1000.0f * r.scon * (t.mu / t.rc + t.kappa)));
    WR(9, R"($l_f=\sqrt{\frac{aE_p}{1000\sigma_{con}(\mu/r_c+\kappa)}}=)", R"(\sqrt{\frac{)", Iw(3, t.a),
       R"(\times)", Fw(9, 0, t.Ep), R"(}{1000\times)", sconField(r.scon), R"(\times()", mu, "/", rc, "+",
       kappa, ")}}=", Fw(12, 3, r.lf), R"(m$\\[9pt])");
    const REAL x = t.l / 2.0f;
    const Field xText = substitutedValue(7, 2, x);
    WR(9, R"($x=l/2=)", substitutedValue(7, 2, t.l), "/2=", xText, R"(m$（张拉端至跨中截面的距离）\\[9pt])");
    // Both reports give the one loss the calculation takes: the reverse
    // friction of GB50010-2010 J.0.3, which reaches no farther than l_f.
    if (r.lf <= t.l0 / 2.0f) {
        r.sl1 = 0.0f;
        WR(8, " lf=", Fw(12, 3, r.lf), "m≤l0/2, 取σl1=0");
        WR(9, R"($l_f\leq l_0/2$,\ 取$\sigma_{l1}=0$\\[9pt])");
    } else if (r.lf <= x) {
        r.sl1 = 0.0f;
        WR(8, " lf=", Fw(12, 3, r.lf), "m≤x=l/2=", xText, "m, 取σl1=0");
        WR(9, R"($l_f\leq x=l/2=)", xText, R"(m$,\ 取$\sigma_{l1}=0$\\[9pt])");
    } else {
        const REAL rest = 1.0 - x / r.lf;
        r.sl1 = 2.0f * r.scon * r.lf * (t.mu / t.rc + t.kappa) * (1.0 - x / r.lf);
        // 1 - x/l_f to the places sigma_l1 is redone from (0.1225 for
        // 0.12256 put it 5e-4 out).
        const Field restText = substitutedValue(7, 4, rest);
        // the brief's sigma_l1 is printed to a place more: the slope and
        // 1 - x/l_f with the places it is redone from
        const std::vector<int> l1 = substitutedPlaces({3, 7, restText.d}, r.sl1, 2, [&](const std::vector<int>& q) {
            return 2.0 * printedValue(sconField(r.scon)) * printedAt(r.lf, q[0]) * printedAt(slope, q[1]) *
                   printedAt(rest, q[2]);
        });
        WR(8, " σl1=2σcon×lf(μ/rc+κ)(1-x/lf)=2×", sconField(r.scon), "×", withPlaces(12, 3, l1[0], r.lf), "×",
           withPlaces(9, 7, l1[1], slope), "×", withPlaces(7, 4, l1[2], rest), "=", Fw(7, 2, r.sl1), "MPa");
        WR(9, R"(再由混凝土结构设计规范式(J.0.3-1)\\[5pt])");
        WR(9, R"($\sigma_{l1}=2\sigma_{con}l_f(\frac{\mu}{r_c}+\kappa)(1-\frac{x}{l_f})$\\[9pt])");
        WR(9, R"($=2\times)", sconField(r.scon), R"(\times)", Fw(12, 3, r.lf), R"(\times(\frac{)",
           substitutedValue(5, 2, t.mu), "}{", rc, "}+", kappa, R"()\times(1-\frac{)", xText, "}{", Fw(12, 3, r.lf),
           R"(})$\\[9pt])");
        WR(9, R"($=2\times)", sconField(r.scon), R"(\times)", Fw(12, 3, r.lf), R"(\times)", Fw(9, 7, slope),
           R"(\times)", restText, "=", Fw(5, 1, r.sl1), R"(N/mm^2$\\[9pt])");
    }

}

// GB50010-2010 10.2.4: the friction loss to mid-span, the linear form
// where kappa x + mu theta <= 0.3, in both reports.
void frictionLoss(const TendonInputs& t, Losses& r) {
    // x with the places sigma_l2 is redone from (7.25 m printed 7.3 and
    // sigma_l2 redid to 98.35 for 98.26).
    const Field kappa = substitutedValue(6, 4, t.kappa), theta = substitutedValue(7, 3, t.theta);
    const REAL x = t.l / 2.0f;
    const Field xText = substitutedValue(7, 2, x);
    r.kxmt = t.kappa * x + t.mu * t.theta;
    WR(9, R"(②预应力钢筋与孔道之间摩擦引起的预应力损失\\[5pt])");
    const Field xShort = substitutedValue(5, 1, x), muShort = substitutedValue(5, 2, t.mu);
    WR(9, R"($\kappa x+\mu \theta=)", kappa, R"(\times)", xShort, "+", muShort, R"(\times)", theta, "=",
       Fw(7, 4, r.kxmt), R"($\\[9pt])");
    if (r.kxmt > 0.3f) {
        r.sl2 = r.scon * (1.0 - 1.0 / std::exp(double(r.kxmt)));
        WR(8, " σl2=σcon[1-1/e^(kx+μθ)]=", sconField(r.scon), "×[(1-1/e^(", kappa, "×", xText, "+", muShort, "×",
           theta, ")]=", Fw(7, 2, r.sl2), "MPa");
        WR(9, R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^{\kappa x+\mu \theta}})=)", sconField(r.scon),
           R"(\times(1-\frac{1}{e^{)", kappa, R"(\times)", xShort, "+", muShort, R"(\times)", theta, "}})=",
           Fw(7, 2, r.sl2), R"(MPa$\\[9pt])");
    } else {
        r.sl2 = r.scon * r.kxmt;
        WR(8, " σl2=σcon(kx+μθ)=", sconField(r.scon), "×(", kappa, "×", xText, "+", muShort, "×", theta, ")=",
           Fw(7, 2, r.sl2), "MPa");
        WR(9, R"(由于$\kappa x+\mu \theta\leq 0.3$,\ 可取\\[9pt])");
        WR(9, R"($\sigma_{l2}=\sigma_{con}(\kappa x+\mu \theta)=)", sconField(r.scon), R"(\times()", kappa,
           R"(\times)", xShort, "+", muShort, R"(\times)", theta, ")=", Fw(7, 2, r.sl2), R"(MPa$\\[9pt])");
    }

}

// GB50010-2010 Table 10.2.1, each with its formula in both reports.
void relaxationLoss(const TendonInputs& t, Losses& r) {
    if (isThreadedBar(t.JSS)) {
        bothReports("③钢筋应力松弛损失", kSheetLineTight);
        r.sl4 = fixedRelaxation(true, r.scon, kSconDecimals);
    } else if (t.KSC == 1) {
        bothReports("③钢筋应力松弛损失(普通松弛)", kSheetLineTight);
        r.sl4 = wireRelaxation("0.4", "0.5", 0.4f, 0.5f, r.scon, t.fptk, kSconDecimals);
    } else {
        bothReports("③钢筋应力松弛损失(低松弛)", kSheetLineTight);
        if (t.psi > 0.7f)
            r.sl4 = wireRelaxation("0.2", "0.575", 0.2f, 0.575f, r.scon, t.fptk, kSconDecimals);
        else
            r.sl4 = wireRelaxation("0.125", "0.5", 0.125f, 0.5f, r.scon, t.fptk, kSconDecimals);
    }

}

// GB50010-2010 10.2.5: the shrinkage and creep loss from sigma_pcI at the
// tendons after the first batch, held to the clause's range, in both reports.
void shrinkageLoss(const TendonInputs& t, const DuctedSection& s, const SectionProperties& p, Losses& r) {
    r.rho = (s.Ap + s.As) / p.An;
    // rho with the places sigma_l5 is redone from (0.00841 for 0.008407).
    const Field rho = substitutedValue(7, 5, r.rho);
    WR(8, " 配筋率ρ=(Ap+As)/An=", Fw(6, 5, r.rho));
    WR(9, R"(④混凝土收缩和徐变引起的预应力损失\\[5pt])");
    WR(9, R"(预压区预应力钢筋和非预应力钢筋配筋率\\[5pt])");
    // A_n with the places rho is redone from (242263 for 242262.6 gave
    // 0.008255 beside the 0.008256 printed)
    const double steel = printedAt(s.Ap, 2) + printedAt(s.As, 1);
    WR(9, R"($\rho=\frac{A_p+A_s}{A_n}=\frac{)", Fw(7, 2, s.Ap), "+", Fw(7, 1, s.As), "}{",
       substitutedFor(Fw(9, 0, p.An), r.rho, rho.d, [&](double v) { return steel / v; }), "}=", rho, R"($\\[9pt])");

    r.spcI = r.NpI / p.An + r.NpI * r.epnI * r.epnI / p.In;
    const REAL fcu = double(t.ICS);
    WR(9, R"(预应力钢筋合力点处由预应力产生的混凝土法向应力：\\[9pt])");
    WR(9, R"($\sigma_{pcI}(y_{pn})=\frac{N_{pI}}{A_n}+)", R"(\frac{N_{pI}e_{pnI}}{I_n}y_{pn}$\\[9pt])");
    // N_pI, A_n, e_pnI and I_n with the places sigma_pcI is redone from
    // (1184942 x 192.52 over 1.2453e10 gave 7.05 beside the 7.06 printed)
    const std::vector<int> pc = substitutedPlaces(
        {0, 0, substitutedValue(6, 1, r.epnI).d, 5}, r.spcI, 2, [&](const std::vector<int>& q) {
            const double N = printedAt(r.NpI, q[0]), e = printedAt(r.epnI, q[2]);
            return N / printedAt(p.An, q[1]) + N * e / scaledValue(p.In, q[3]) * e;
        });
    const Field N = withPlaces(9, 0, pc[0], r.NpI);
    WR(9, "$=", R"(\frac{)", N, "}{", withPlaces(9, 0, pc[1], p.An), R"(}+\frac{)", N, R"(\times)",
       withPlaces(6, 1, pc[2], r.epnI), "}{", texScaled(p.In, pc[3]), R"(}\times)", withPlaces(5, 1, pc[2], r.epnI),
       "=", Fw(12, 2, r.spcI), R"(N/mm^2$\\[9pt])");
    const REAL spc = tensilePrecompressionAsZero(r.spcI, "σpcI", R"(\sigma_{pcI})");
    // GB50010-2010 10.2.5: the shrinkage and creep formula holds for
    // sigma_pc <= 0.5 f'_cu; past that the member fails the clause, as the
    // pretensioned check says of its own (the ratio went into sigma_l5 without
    // a word, 0.714 in an over-reinforced beam). The loss is still taken from
    // the stress itself, the larger one.
    // The inputs give no strength at tensioning: the grade's own stands for
    // f'_cu here, in sigma_l5 and in the strengths of the tensioning stage.
    WR(8, " 张拉时混凝土立方体抗压强度F\"cu取强度等级值", Iw(2, t.ICS),
       "MPa(用于σpcI≤0.5F\"cu、σl5及施工阶段的F\"ck、F\"tk)");
    WR(9, R"(张拉时混凝土立方体抗压强度$f^’_{cu}$取强度等级值$f_{cu,k}=)", Iw(2, t.ICS),
       R"(N/mm^2$（用于$\sigma_{pcI}\leq 0.5f^’_{cu}$、$\sigma_{l5}$及施工阶段的$f^’_{ck}$、$f^’_{tk}$）\\[9pt])");
    const REAL half = 0.5f * fcu;
    r.spcOver = !(spc <= half);
    const char* mark = r.spcOver ? ">" : "≤";
    const char* verdict = r.spcOver ? "不满足GB50010-2010第10.2.5条要求" : "满足GB50010-2010第10.2.5条要求";
    WR(8, " σpcI=", Fw(7, 2, spc), "MPa", mark, "0.5F\"cu=0.5×", Iw(2, t.ICS), "=", Fw(5, 2, half), "MPa,", verdict);
    WR(9, R"($\sigma_{pcI}=)", Fw(7, 2, spc), r.spcOver ? ">" : R"(\leq )", R"(0.5f^’_{cu}=0.5\times)", Iw(2, t.ICS),
       "=", Fw(5, 2, half), "$MPa,", verdict, R"(\\[9pt])");
    r.sl5 = shrinkageCreepLoss(false, spc, fcu, r.rho);
    // sigma_l5 to the places every later line substitutes it with (172.8
    // here, 172.82 in sigma_lII and 172.8 again in N_p).
    // sigma_pcI and rho with the places it is redone from (18.616 and
    // 0.008407 gave 172.83 beside the 172.82 printed)
    const std::vector<int> l5 = substitutedPlaces(
        {substitutedValue(6, 2, spc).d, rho.d}, r.sl5, 2, [&](const std::vector<int>& q) {
            return (55.0 + 300.0 * printedAt(spc, q[0]) / t.ICS) / (1.0 + 15.0 * printedAt(r.rho, q[1]));
        });
    WR(9, R"($\sigma_{l5}=\frac{55+300\sigma_{pcI}/f^’_{cu}}{1+15\rho})", R"(=\frac{55+300\times)",
       withPlaces(6, 2, l5[0], spc), "/", Iw(2, t.ICS), R"(}{1+15\times)", withPlaces(7, 5, l5[1], r.rho), "}=",
       Fw(6, 2, r.sl5), R"(N/mm^2$\\[9pt])");
    humidityNote();

}

}  // namespace

Losses arcTendonLosses(const TendonInputs& t, const DuctedSection& s, const SectionProperties& p) {
    Losses r;
    r.scon = t.psi * t.fptk;
    WR(8, " 2)张拉控制应力计算");
    WR(8, " σcon=ψFptk=", typedCoefficient(t.psi), "×", Fw(5, 0, t.fptk), "=", sconField(r.scon), "MPa");
    WR(9, R"(2)张拉控制应力计算\\[5pt])");
    WR(9, R"($\sigma_{con}=\psi f_{ptk}=)", typedCoefficient(t.psi), R"(\times)", Fw(5, 0, t.fptk), "=",
       sconField(r.scon), R"(MPa$\\[9pt])");
    controlStressStatement(r.scon, t.JSS);   // GB50010-2010 10.1.3

    anchorageLoss(t, r);
    frictionLoss(t, r);
    const PrintedSum first = printedSum({r.sl1, r.sl2}, 2, 2, 9);
    r.slI = first.total;
    WR(9, R"(第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}=)", first.term(6, r.sl1), "+", first.term(6, r.sl2),
       "=", first.printedTotal(6), R"(MPa$\\[9pt])");
    r.NpI = (r.scon - r.slI) * s.Ap;
    r.epnI = p.yn - s.ap;
    WR(9, R"(预应力钢筋合力及其作用点的位置：\\[9pt])");
    // sigma_lI and A_p with the places N_pI is redone from (98.26 put it 51 N
    // out, an A_p of 921.0 for 920.96 40 N)
    const double con = printedValue(sconField(r.scon));
    const auto redoNpI = [&](const std::vector<int>& q) {
        return (con - printedAt(r.slI, q[0])) * printedAt(s.Ap, q[1]) / 1.0e6;
    };
    const Field slIAlone = substitutedFor(Fw(6, 2, r.slI), r.NpI / 1.0e6, 4,
                                          [&](double v) { return (con - v) * printedAt(s.Ap, 1) / 1.0e6; });
    const std::vector<int> pI = placesFoundOrSearched({slIAlone.d, 1}, {2, 1}, r.NpI / 1.0e6, 4, redoNpI);
    WR(9, R"($N_{pI}=(\sigma_{con}-\sigma_{lI})A_p=()", sconField(r.scon), "-", withPlaces(6, 2, pI[0], r.slI),
       R"()\times)", withPlaces(7, 1, pI[1], s.Ap), "=", Fw(8, 4, r.NpI / 1.0e6), R"(\times10^6\ N$\\[9pt])");
    WR(9, "$e_{pnI}=y_n-a_p=", Fw(6, 1, p.yn), "-", Iw(3, s.ap), "=", Fw(8, 1, r.epnI), R"(mm$\\[9pt])");

    relaxationLoss(t, r);
    shrinkageLoss(t, s, p, r);
    const PrintedSum second = printedSum({r.sl4, r.sl5}, 2, 2, 9);
    r.slII = second.total;
    WR(9, R"(第二批预应力损失$\sigma_{lII}=\sigma_{l4}+\sigma_{l5}=)", second.term(6, r.sl4), "+",
       second.term(6, r.sl5), "=", second.printedTotal(6), R"(MPa$\\[9pt])");
    // Both batches to the hundredth, as their own lines give them (134.0 +
    // 221.6 = 355.6 was printed to the tenth).
    const PrintedSum all = printedSum({r.slI, r.slII}, 2, 2, 9);
    r.sl = all.total;
    WR(9, R"(总预应力损失为：\\[5pt])");
    WR(9, R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)", all.term(6, r.slI), "+", all.term(6, r.slII), "=",
       all.printedTotal(6), R"(N/mm^2$\\[9pt])");
    if (r.sl < leastTotalLoss(false)) {   // GB50010-2010 10.2.7, post-tensioned
        r.sl = leastTotalLoss(false);
        WR(9, R"($\sigma_l<80.0N/mm^2$,\ 取$\sigma_l=80.0N/mm^2$\\[9pt])");
    }
    const PrintedSum effective = printedSum({r.scon, -r.sl}, 2, 2, 9);
    r.spII = effective.total;
    WR(9, R"(有效预应力值$\sigma_{pII}=\sigma_{con}-\sigma_{l}=)", effective.term(7, r.scon), "-",
       effective.term(6, r.sl), "=", effective.printedTotal(7), R"(MPa$\\[9pt])");
    WR(8, " 扣除第二批预应力损失后：");
    return r;
}

namespace {

// The places of a moment line's operands and of the moment it prints:
// FOUND and RESULTPLACES where the line redoes; else the moment to a place
// or two more where the operands as printed give it there (a REAL holds (22.0
// + 18.0) x 14.7^2/8 = 1080.45 as 1080.4499, printed 1080.4); else the
// operands with the places it is redone from, the moment with the fewest
// places at which they give it.
struct MomentPlaces {
    std::vector<int> operands;
    int result;
};
MomentPlaces momentPlaces(const std::vector<int>& found, double M, int resultPlaces,
                          const std::function<double(const std::vector<int>& places)>& REDO) {
    const auto redoes = [&](const std::vector<int>& places, int r) {
        return redoesToReal(REDO(places), printedAt(M, r), r);
    };
    for (int r = resultPlaces; r <= resultPlaces + 2; ++r)
        if (redoes(found, r)) return {found, r};
    // (1.3 x 12.93 + 1.5 x 13.34) x 20.0^2/8 = 1840.95, held as 1840.9499:
    // q to the thousandth and M to the hundredth
    for (int r = resultPlaces; r <= resultPlaces + 2; ++r) {
        const std::vector<int> places = substitutedPlaces(found, M, r, REDO);
        if (redoes(places, r)) return {places, r};
    }
    return {found, resultPlaces};
}

// The loads and the mid-span moments of the member simply supported over
// l_0, in both reports (M for the capacity, M_k for the crack check).
struct SpanMoments {
    REAL M, Mk;
};
SpanMoments spanMoments(REAL GK, REAL QK, REAL XL) {
    const REAL q = 1.3f * GK + 1.5f * QK;
    const REAL M = q * XL * XL / 8.0f;
    const REAL Mk = (GK + QK) * XL * XL / 8.0f;
    WR(8, " 一、梁跨中弯矩计算");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(一、梁跨中弯矩计算\\[5pt])");
    // The loads and the span with the places the moments are redone from
    // (a span of 12.35 m was squared as 12.4).
    const Field gk = substitutedValue(8, 1, GK), qk = substitutedValue(8, 1, QK), l0 = substitutedValue(7, 1, XL);
    WR(9, R"(均布荷载设计值$q=1.3g_k+1.5q_k=1.3\times)", gk, R"(+1.5\times)", substitutedValue(7, 1, QK), "=",
       substitutedValue(8, 2, q), R"(kN/m$\\[9pt])");
    // q with the places M is redone from (82.19 for 82.18975 gave 2013.7
    // beside the 2013.6 printed)
    const MomentPlaces m = momentPlaces({substitutedValue(8, 2, q).d, l0.d}, M, 1, [&](const std::vector<int>& p) {
        const double l = printedAt(XL, p[1]);
        return printedAt(q, p[0]) * l * l / 8.0;
    });
    WR(9, R"(梁跨中弯矩设计值$M=\frac{1}{8}ql_0^2=\frac{1}{8}\times)", withPlaces(8, 2, m.operands[0], q), R"(\times)",
       withPlaces(7, 1, m.operands[1], XL), "^2=", withPlaces(9, 1, m.result, M), R"(kN\bullet m$\\[9pt])");
    const Field mkLeast = substitutedValue(9, 1, Mk);
    const MomentPlaces k = momentPlaces({gk.d, qk.d, l0.d}, Mk, mkLeast.d, [&](const std::vector<int>& p) {
        const double l = printedAt(XL, p[2]);
        return (printedAt(GK, p[0]) + printedAt(QK, p[1])) * l * l / 8.0;
    });
    WR(9, R"(荷载标准组合跨中弯矩$M_k=\frac{1}{8}(g_k+q_k)l_0^2=\frac{1}{8}\times()", withPlaces(8, 1, k.operands[0], GK),
       "+", withPlaces(8, 1, k.operands[1], QK), R"()\times)", withPlaces(7, 1, k.operands[2], XL), "^2=",
       withPlaces(9, 1, k.result, Mk), R"(kN\bullet m$\\[9pt])");
    // The moments take the member as simply supported under uniform loads
    // on the span l_0, and g_k as the whole permanent load, its own weight
    // included; the reports say so, as they say that the tensioning stage
    // takes the self-weight alone.
    WR(8, " 按简支梁满跨均布荷载,计算跨度l0=", Fw(6, 2, XL), "m:M=ql0^2/8=", Fw(9, 1, M), "kN·m,Mk=(gk+qk)l0^2/8=",
       Fw(9, 1, Mk), "kN·m");
    WR(8, " (gk为全部永久荷载,应含构件自重;施工阶段只计构件自重)");
    WR(9, R"(以上按简支梁承受满跨均布荷载计算，计算跨度$l_0=)", Fw(6, 2, XL),
       R"(m$；$g_k$为全部永久荷载，应含构件自重（施工阶段验算只计构件自重）\\[9pt])");

    return {M, Mk};
}

// The capacity against the design moment M, in both reports. True when it
// fails: a capacity that could not be found is no verdict on one.
bool capacityFails(REAL M, REAL Mu0, const CapacityOutcome& capacity) {
    if (capacity.undetermined) {
        // No capacity was found: no verdict is stated on one.
        bothReports("受弯承载力不能确定,按不满足承载力要求计");
        return true;
    }
    if (M * 1.0e6 <= Mu0) {
        WR(8, " Mu≥M=", Fw(7, 2, M), "kN·m,满足承载力要求！");
        WR(9, R"($M_u\geq M=)", Fw(7, 2, M), R"(kN\bullet m,\ $满足承载力要求。\\[9pt])");
        return false;
    }
    WR(8, " Mu<M=", Fw(9, 2, M), "kN·m,不满足承载力要求！");
    WR(9, "$M_u<M=", Fw(9, 2, M), R"(kN\bullet m$不满足承载力要求。\\[9pt])");
    return true;
}

// e_pn on the sheet: sigma_pII, A_p, e_pnI, sigma_l5, A_s and y_sn with the
// places it is redone from (552.94 x 733.2 x 502.5 - 70.38 x 336.0 x 538.5
// over the force gave 500.27 beside the 500.2 printed).
void eccentricityLine(const Losses& L, const DuctedSection& s, REAL ysn, REAL epn) {
    const std::vector<int> least{2, 1, substitutedValue(6, 1, L.epnI).d, 2, 1, substitutedValue(6, 1, ysn).d};
    const std::vector<int> e = substitutedPlaces(least, epn, 1, [&](const std::vector<int>& q) {
        const double sp = printedAt(L.spII, q[0]), ap = printedAt(s.Ap, q[1]);
        const double sl = printedAt(L.sl5, q[3]), as = printedAt(s.As, q[4]);
        return (sp * ap * printedAt(L.epnI, q[2]) - sl * as * printedAt(ysn, q[5])) / (sp * ap - sl * as);
    });
    const Field sp = withPlaces(8, 2, e[0], L.spII), ap = withPlaces(7, 1, e[1], s.Ap);
    const Field sl = withPlaces(8, 2, e[3], L.sl5), as = withPlaces(7, 1, e[4], s.As);
    WR(9, R"($=\frac{)", sp, R"(\times)", ap, R"(\times)", withPlaces(6, 1, e[2], L.epnI), "-", sl, R"(\times)", as,
       R"(\times)", withPlaces(6, 1, e[5], ysn), "}{", sp, R"(\times)", ap, "-", sl, R"(\times)", as, "}=",
       Fw(7, 1, epn), R"(mm$\\[9pt])");
}

// GB50010-2010 7.1.5 (grade 二): the normal section at mid-span after all
// losses, sigma_ck - sigma_pcII against f_tk, in both reports. True when it
// fails; sigma_pcII for the cracking moment.
bool normalSectionCrack(const Losses& L, const SectionProperties& p, const DuctedSection& s, REAL Mk, REAL ftk,
                        REAL& spcII) {
    const REAL AP = s.Ap, AS = s.As;
    const int32_t IA = s.as;
    bool crackFailed = false;
    const REAL Np = L.spII * AP - L.sl5 * AS;
    const REAL ysn = p.yn - IA;
    const REAL epn = (L.spII * AP * L.epnI - L.sl5 * AS * ysn) / Np;
    // The brief report numbers the chapter as the sheet does (it went on
    // from 3) to 4)施工阶段 with none between; the sheet had two 2)).
    WR(8, " 4)正截面抗裂验算");
    WR(9, R"(4)正截面抗裂验算\\[5pt])");
    WR(9, R"(所有预应力损失完成后，预应力钢筋与非预应力钢筋的合力及偏心距：\\[5pt])");
    // sigma_pII and sigma_l5 to the hundredth, as their own lines give them
    // (1039.4 and 172.8 put N_p back rounded).
    // A_p and A_s with the places it needs beside them (2140.8 for 2140.84
    // put N_p 9 N out)
    const auto redoNp = [&](const std::vector<int>& q) {
        return printedAt(L.spII, q[0]) * printedAt(AP, q[2]) - printedAt(L.sl5, q[1]) * printedAt(AS, q[3]);
    };
    const std::vector<int> stresses =
        substitutedPlaces({2, 2}, Np, 0, [&](const std::vector<int>& q) { return redoNp({q[0], q[1], 1, 1}); });
    const std::vector<int> np = placesFoundOrSearched({stresses[0], stresses[1], 1, 1}, {2, 2, 1, 1}, Np, 0, redoNp);
    WR(9, R"($N_p=\sigma_{pII}A_p-\sigma_{l5}A_s=)", withPlaces(7, 2, np[0], L.spII), R"(\times)",
       withPlaces(7, 1, np[2], AP), "-", withPlaces(7, 2, np[1], L.sl5), R"(\times)", withPlaces(7, 1, np[3], AS), "=",
       Fw(12, 0, Np), R"(N$\\[9pt])");
    WR(9, "$y_{sn}=y_n-a_s=", Fw(6, 1, p.yn), "-", Iw(3, IA), "=", Fw(8, 1, ysn), R"(mm$\\[9pt])");
    WR(9, R"($e_{pn}=\frac{\sigma_{pII}A_py_{pn}-\sigma_{l5}A_sy_{sn}})",
       R"({\sigma_{pII}A_p-\sigma_{l5}A_s}$\\[9pt])");
    eccentricityLine(L, s, ysn, epn);

    spcII = Np / p.An + Np * epn * p.yn / p.In;
    WR(9, R"(混凝土受拉边缘的有效预压应力：\\[5pt])");
    // e_pn, I_n and y_n with the places sigma_pcII is redone from
    const double N = printedAt(Np, 0);
    const std::vector<int> pc = substitutedPlaces(
        {substitutedValue(7, 1, epn).d, 5, substitutedValue(7, 1, p.yn).d}, spcII, 2, [&](const std::vector<int>& q) {
            return N / printedAt(p.An, 0) + N * printedAt(epn, q[0]) / scaledValue(p.In, q[1]) * printedAt(p.yn, q[2]);
        });
    WR(9, R"($\sigma_{pcII}=\frac{N_{p}}{A_n}+\frac{N_{p}e_{pn}}{I_n}y_n=)", R"(\frac{)", Fw(9, 0, Np), "}{",
       Fw(9, 0, p.An), R"(}+\frac{)", Fw(9, 0, Np), R"(\times)", withPlaces(7, 1, pc[0], epn), "}{",
       texScaled(p.In, pc[1]), R"(}\times)", withPlaces(7, 1, pc[2], p.yn), "=", Fw(6, 2, spcII), R"(N/mm^2$\\[9pt])");

    const REAL sck = Mk * 1.0e6 * p.y0 / p.I0;
    const PrintedSum tension = printedSum({sck, -spcII}, 2, 2, 9);
    const double diff = tension.total;
    // M_k, y_0 and I_0 with the places sigma_ck is redone from (y_0 419.6
    // and I_0 1.8252e10 gave 10.35 beside the 10.34 printed)
    const Field mkLeast = substitutedValue(12, 0, Mk), y0Least = substitutedValue(7, 1, p.y0);
    const std::vector<int> ck = substitutedPlaces({mkLeast.d, y0Least.d, 5}, sck, 2, [&](const std::vector<int>& q) {
        return printedAt(Mk, q[0]) * 1.0e6 * printedAt(p.y0, q[1]) / scaledValue(p.I0, q[2]);
    });
    const Field mk = withPlaces(12, 0, ck[0], Mk), y0 = withPlaces(7, 1, ck[1], p.y0);
    WR(8, " σck=Mk×y0/I0=", mk, "×10^6×", y0, "/(", briefScaled(p.I0, ck[2]), ")=", Fw(7, 2, sck), "MPa");
    WR(8, " σck-σpcII=", tension.term(5, sck), "-", tension.term(5, spcII), "=", tension.printedTotal(5), "MPa");
    WR(9, R"(在荷载效应的标准组合下，混凝土的法向应力为：\\[5pt])");
    WR(9, R"($\sigma_{ck}=\frac{M_ky_0}{I_0}=\frac{)", mk, R"(\times10^6\times)", y0, "}{", texScaled(p.I0, ck[2]), "}=",
       Fw(7, 2, sck), R"(MPa$\\[9pt])");
    WR(9, R"($\sigma_{ck}-\sigma_{pcII}=)", tension.term(7, sck), "-", tension.term(7, spcII), "=", tension.printedTotal(7),
       R"(MPa$\\[9pt])");
    if (diff <= ftk) {
        WR(8, " σck-σpcII≤Ftk=", Fw(5, 2, ftk), "MPa,满足抗裂要求");
        WR(9, R"($\sigma_{ck}-\sigma_{pcII}\leq f_{tk}=)", Fw(5, 2, ftk), R"(MPa,$满足要求\\[9pt])");
        WR(9, R"(符合裂缝控制等级为二级的抗裂要求\\[5pt])");
    } else {
        crackFailed = true;
        WR(8, " σck-σpcII>Ftk=", Fw(5, 2, ftk), "MPa,不满足抗裂要求");
        WR(9, R"($\sigma_{ck}-\sigma_{pcII}> f_{tk}=)", Fw(5, 2, ftk), R"(MPa,$不满足要求\\[9pt])");
    }
    // What the crack check covers: the normal section at mid-span under
    // grade 二 of GB50010-2010 3.4.5 (7.1.1-2). An environment asking grade
    // 一, and the inclined section (7.1.6), are not worked.
    WR(8, " (抗裂验算仅为跨中正截面,按裂缝控制等级二级(GB50010-2010第7.1.1条);"
          "未验算斜截面抗裂(第7.1.6条),环境要求一级时不适用)");
    WR(9, R"(（抗裂验算仅为跨中正截面，按裂缝控制等级二级（GB50010-2010第7.1.1条）；)"
          R"(未验算斜截面抗裂（第7.1.6条），环境类别要求一级时不适用）\\[9pt])");

    return crackFailed;
}

// The result: the items worked, and of them every one that failed, with an
// over-reinforced section named, in field 1025 and at the end of both reports.
struct WorkedItems {
    bool capacity, mcr, crack, stage, spc;
};
void concludeCheck(const WorkedItems& f, const CapacityOutcome& capacity) {
    // An over-reinforced section is named in the result as in both reports.
    const char* over = capacity.undetermined     ? "；截面超筋，受弯承载力不能确定"
                       : capacity.overReinforced ? "；截面超筋(x>ξb×h0)"
                                                 : "";
    const char* overTex = capacity.undetermined     ? over
                          : capacity.overReinforced ? R"(；截面超筋($x>\xi_bh_0$))"
                                                    : "";
    // The result names the items worked, and only those (it named a
    // deflection check, "变形", that is not worked here), and of them every
    // one that failed; the brief report and the sheet end on it. Crack
    // resistance is of the normal section at grade 二; σpcI is 10.2.5's
    // sigma_pcI <= 0.5 f'_cu; the only stage of construction worked is that
    // of tensioning under the member's own weight, and the line names it (it
    // said "施工阶段").
    const char* const spcItem = "σpcI≤0.5F\"cu";
    const char* const spcTex = R"($\sigma_{pcI}\leq 0.5f^’_{cu}$)";
    FailedItems failed;
    failed.add(f.capacity, "承载力");
    failed.add(f.mcr, "Mu≥Mcr", R"($M_u\geq M_{cr}$)");
    failed.add(f.crack, "正截面抗裂(二级)");
    failed.add(f.stage, "张拉阶段");
    failed.add(f.spc, spcItem, spcTex);
    concludeRun(failed.verdict(false, rec("满足承载力、Mu≥Mcr、正截面抗裂(二级)、张拉阶段和", spcItem, "要求"), over),
                failed.verdict(true, rec(R"(满足承载力、$M_u\geq M_{cr}$、正截面抗裂(二级)、张拉阶段和)", spcTex, "要求"),
                               overTex));
}

}  // namespace

void ZUN1506P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& IBF,
              const int32_t& IBB, const int32_t& IAP, const int32_t& IAPB, const int32_t& IDG, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KD, const int32_t& KSC,
              const REAL& AP, const REAL& APB, const int32_t& JZS, const REAL& AS, const REAL& ASB, const REAL& CK,
              const REAL& CMU, const REAL& EP, const int32_t& IHF, const int32_t& IHFA, const REAL& PSI,
              const REAL& RC, const REAL& THE, const REAL& XL, const REAL& XLENG, const REAL& GK, const REAL& QK) {
    // The items worked, each failed or not, for the result line.
    bool capacityFailed = false, crackFailed = false, stageFailed = false, spcFailed = false, mcrFailed = false;
    const REAL fcu = double(ICS);
    const REAL ftk = GETFTK(fcu), fck = GETFCK(fcu), Ec = GETEC(fcu);
    // The 1570 strand (1577) has the design strength of its class; the table
    // holds it under 1570 only.
    const REAL fpy = GETFPY(JSS);
    const REAL fy = GETFY(ISS), Es = GETES(ISS);
    const REAL fptk = fptkOfKind(JSS);

    WR(8, " b=", Iw(4, IB), ";h=", Iw(4, IH), ";a=", Iw(3, IA), "mm,荷载gk=", Fw(8, 1, GK), ",qk=", Fw(8, 1, QK),
       "kN/m");
    WR(8, " C", Iw(2, ICS), ";Fpy=", Fw(5, 0, fpy), "; Fy=", Fw(5, 0, fy), "MPa;ψ=", typedCoefficient(PSI));

    sheetHeading(1506, "zun1506.pdf", "后张法PC梁板复核");
    TEXFIGI(4, IB, IH, IBF, IHF, IBB, IHFA);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "截面尺寸$b=", Iw(5, IB), R"(,\ h=)", Iw(5, IH), R"(,\ b^’_f=)", Iw(5, IBB), R"(,\ h^’_f=)", Iw(5, IHFA),
       R"(,\ b_f=)", Iw(5, IBF), R"(,\ h_f=)", Iw(5, IHF), R"(mm$\\[9pt])");
    WR(9, "孔道$n=", Iw(2, JZS), R"($个,\ 直径$D=)", Iw(3, IDG), R"(mm$,\ 非预应力筋到截面近边的距离$a_s=)", Iw(3, IA),
       R"(,\ a^’_s=)", Iw(3, IAB), R"(mm$\\[9pt])");
    WR(9, "预应力筋到截面近边的距离$a_p=", Iw(3, IAP), R"(,\ a^’_p=)", Iw(3, IAPB), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 普通钢筋$f_{yk}=)", Iw(4, ISS), R"(MPa,\ f_y=)", Fw(4, 0, fy),
       R"(N/mm^2$\\[9pt])");
    WR(9, "预应力筋：", tendonSteelText(JSS, true), R"(,\ $f_{py}=)", Fw(5, 0, fpy), R"(N/mm^2,\ E_p=)",
       Fw(7, 0, EP), R"(N/mm^2$,\ 张拉控制应力比$\psi=)", typedCoefficient(PSI),
       KSC == 1 ? R"($普通松弛筋\\[9pt])" : R"($低松弛筋\\[9pt])");
    // The top tendons are echoed only: no formula of this check takes them.
    WR(9, "$A_p=", Fw(8, 2, AP), R"(,\ A^’_p=)", Fw(8, 2, APB), R"(,\ A_s=)", Fw(8, 1, AS), R"(,\ A^’_s=)",
       Fw(8, 1, ASB), "mm^2$", APB > 0.0f ? R"(（本计算不计入$A^’_p$）)" : "", R"(\\[9pt])");
    WR(9, "受弯构件计算长度$l_0=", Fw(7, 2, XL), R"(m$,\ 筋的张拉投影长度$l=)", Fw(8, 2, XLENG), R"(m$\\[9pt])");
    WR(9, "锚具变形和预应力筋内缩值$a=", Iw(3, IT), R"($mm\\[9pt])");
    WR(9, "预应力筋曲率半径$r_c=", Fw(8, 2, RC), R"(m$,\ 曲线孔道夹角之和$\theta=)", Fw(7, 4, THE),
       R"(rad$\\[9pt])");
    WR(9, R"(考虑孔道每米长度局部偏差的摩擦系数$\kappa=)", Fw(7, 4, CK), R"($\\[9pt])");
    WR(9, R"(预应力与孔道壁之间的摩擦系数$\mu=)", Fw(7, 2, CMU), R"($\\[9pt])");
    frictionTableStatement(KD, JSS, CK, CMU);   // GB50010-2010 表10.2.4
    WR(9, "均布荷载标准值：恒载$g_k=", Fw(8, 1, GK), R"($,\ 活载$q_k=)", Fw(8, 1, QK), R"(kN/m$\\[9pt])");

    const SpanMoments moments = spanMoments(GK, QK, XL);
    const REAL M = moments.M, Mk = moments.Mk;

    // The section and the losses, worked here for their numbers alone: the
    // balanced depth of the capacity check needs sigma_p0, and chapter 3
    // prints their lines in its turn.
    const DuctedSection sec{IB, IH, IBB, IHFA, IBF, IHF, IA, IAB, IAP, JZS, IDG, AS, ASB, AP};
    const TendonInputs tendon{PSI, fptk, JSS, KSC, IT, EP, XLENG, XL, RC, THE, CK, CMU, ICS};
    const Losses early = [&] {
        const SilencedUnits quiet({8, 9});
        return arcTendonLosses(tendon, sec, ductedSectionProperties(sec, EP, Ec, Es));
    }();

    // Capacity of the existing section.
    bothReports("二、承载力验算", kSheetLineTight);
    // Losses that reach sigma_con leave no sigma_p0 (it came out -349.0 MPa
    // and a verdict followed): stop here with the reason.
    if (lossesReachControl(early.slI, early.scon, "σlI", R"(\sigma_{lI})") ||
        lossesReachControl(early.sl, early.scon, "σl", R"(\sigma_l)"))
        return;
    // GB50010-2010 10.1.6 adds alpha_Ep sigma_pc for post-tensioning: left
    // out, sigma_p0 and with it xi_b come out smaller, on the safe side.
    const REAL sp0 = early.spII;
    const PrintedSum p0 = printedSum({early.scon, -early.sl}, sp0, 2, 1, 9);
    WR(8, " σp0=σcon-σl=", p0.term(7, early.scon), "-", p0.term(6, early.sl), "=", p0.printedTotal(6),
       "MPa(略去αEp×σpc,偏于安全)");
    WR(9, R"($\sigma_{p0}=\sigma_{con}-\sigma_l=)", p0.term(7, early.scon), "-", p0.term(6, early.sl), "=",
       p0.printedTotal(6), R"(MPa$\ (略去$\alpha_{Ep}\sigma_{pc}$,\ 偏于安全;\ $\sigma_{con}$、$\sigma_l$的计算见三、使用阶段抗裂验算)\\[9pt])");
    REAL Mu0;
    const REAL as = double(IA), hfp = double(IHFA);
    const REAL fyb = GETFYC(ISS);
    CapacityOutcome capacity;
    RBMMU0(as, IAB, IAP, IB, IH, IBB, hfp, ICS, fpy, fy, fyb, AP, AS, ASB, Mu0, sp0, EP, capacity);
    capacityFailed = capacityFails(M, Mu0, capacity);

    // Crack resistance in service.
    bothReports("三、使用阶段抗裂验算", kSheetLineTight);
    const SectionProperties p = ductedSectionProperties(sec, EP, Ec, Es);
    const Losses L = arcTendonLosses(tendon, sec, p);
    if (lossesReachControl(L.slI, L.scon, "σlI", R"(\sigma_{lI})") ||
        lossesReachControl(L.sl, L.scon, "σl", R"(\sigma_l)"))
        return;
    spcFailed = L.spcOver;

    REAL spcII = 0.0f;
    crackFailed = normalSectionCrack(L, p, sec, Mk, ftk, spcII);

    stageFailed = !tensioningStage(ICS, p, L, AP, XL, fck, ftk, sec, APB);
    // (an undetermined capacity is a failed capacity, above, and no M_u)
    mcrFailed = !crackingMomentStage(sec, p, spcII, ftk, Mu0, capacity.undetermined) && !capacity.undetermined;

    concludeCheck({capacityFailed, mcrFailed, crackFailed, stageFailed, spcFailed}, capacity);
}

}  // namespace woj
