#include "columns/secondorder.h"

#include <cmath>
#include <limits>
#include <string>

#include "report/places.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

EndMoments orderEndMoments(const REAL& m1, const REAL& m2) {
    EndMoments em;
    em.swapped = std::fabs(static_cast<double>(m1)) > std::fabs(static_cast<double>(m2));
    em.m1 = em.swapped ? m2 : m1;
    em.m2 = em.swapped ? m1 : m2;
    em.bothZero = em.m1 == 0.0f && em.m2 == 0.0f;
    em.ratio = em.bothZero ? REAL(1.0f) : REAL(em.m1 / em.m2);
    return em;
}

void reportEndMomentOrder(const EndMoments& em, const char* axis) {
    if (!em.swapped) return;
    const std::string a = axis;
    // M_1 on its own, M_{x1} with an axis.
    const std::string s1 = a.empty() ? "M_1" : "M_{" + a + "1}", s2 = a.empty() ? "M_2" : "M_{" + a + "2}";
    WR(8, " |M", a, "1|>|M", a, "2|, 按规范6.2.3取绝对值较大的端弯矩为M", a, "2: M", a, "1=", Fw(9, 2, em.m1), ", M", a,
       "2=", Fw(9, 2, em.m2), "kN·m");
    WR(9, "$|", s1, "|>|", s2, R"(|$,\ 按规范6.2.3取绝对值较大的端弯矩为$)", s2, R"($:\ $)", s1, "=", Fw(9, 2, em.m1),
       R"(,\ )", s2, "=", Fw(9, 2, em.m2), R"(kN\bullet m$\\[9pt])");
}

void reportEndMomentRatio(const EndMoments& em) {
    if (em.bothZero) {
        WR(8, " M1=M2=0, 取M1/M2=1");
        WR(9, R"($M_1=M_2=0$,\ 取$M_1/M_2=1$\\[9pt])");
    } else {
        // To the places that show how it stands to the 0.9 of 6.2.3.
        const int d = comparisonDecimals(em.ratio, 0.9f, 3);
        WR(9, "$M_1/M_2=", Fw(8, 2, em.m1), "/", Fw(7, 2, em.m2), "=", Fw(3 + d, d, em.ratio), R"($\\[9pt])");
    }
}

SecondOrderTest secondOrderTest(const REAL& r12, const REAL& axial, const REAL& lci) {
    SecondOrderTest t;
    t.ratio = r12;
    t.axial = axial;
    t.slenderness = lci;
    t.limit = 34.0f - 12.0f * r12;
    return t;
}

void briefSecondOrderReason(const SecondOrderTest& t, const char* axis) {
    const std::string a = axis;
    // lc/i and its bound to two places at least (at one, 45.95 against 46.00
    // read "46.0≤46.0"), more where they print alike.
    // M1/M2 and N/(fc A) likewise against their 0.9 (0.90004 read "0.900>0.9").
    const int d = comparisonDecimals(t.slenderness, t.limit, 2);
    const int dr = comparisonDecimals(t.ratio, 0.9f, 3), dn = comparisonDecimals(t.axial, 0.9f, 3);
    WR(8, " ", a.empty() ? "" : a + "向", "需考虑二阶效应: M", a, "1/M", a, "2=", Fw(3 + dr, dr, t.ratio),
       t.ratioOver() ? ">0.9" : "≤0.9", ", N/(fcA)=", Fw(3 + dn, dn, t.axial), t.axialOver() ? ">0.9" : "≤0.9", ", lc/i",
       a, "=", Fw(5 + d, d, t.slenderness), t.slender() ? ">" : "≤", "34-12M", a, "1/M", a, "2=",
       Fw(5 + d, d, t.limit));
}

void reportSecondOrderReason(const SecondOrderTest& t) {
    if (!t.ratioOver() && !t.axialOver())
        WR(9, R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])");
    else if (t.ratioOver() && !t.axialOver())
        WR(9, R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])");
    else if (!t.ratioOver())
        WR(9, R"($M_1/M_2\leq0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])");
    else
        WR(9, R"($M_1/M_2>0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])");
    briefSecondOrderReason(t);
}

void reportSlendernessLimit(const SecondOrderTest& t, int DECIMALS) {
    if (t.slender())
        WR(9, "$34-12M_1/M_2=", Fw(5 + DECIMALS, DECIMALS, t.limit), R"($,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])");
    else
        WR(9, "$34-12M_1/M_2=", Fw(5 + DECIMALS, DECIMALS, t.limit), R"($,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])");
}

REAL rectangularRadiusOfGyration(const REAL& h) { return h / std::sqrt(12.0); }

REAL momentFactorCm(const REAL& r12) { return 0.7f + 0.3f * r12; }

REAL curvatureFactorZetaC(const REAL& fc, const REAL& A, double NN) { return 0.5f * fc * A / NN; }

REAL heldZetaC(const REAL& fc, const REAL& A, double NN) {
    const REAL z = curvatureFactorZetaC(fc, A, NN);
    return NN > 0.0 && z <= 1.0f ? z : REAL(1.0f);
}

REAL magnifierEtaNs(const REAL& h0, const REAL& lc, const REAL& h, const REAL& zetac, const REAL& e0,
                    const REAL& ea) {
    const double ratio = lc / h;
    return 1.0f + h0 * ratio * ratio * zetac / (1300.0f * (e0 + ea));
}

namespace {

// The slenderness l_c/i on the sheet, to the places that show how it stands
// to 34 - 12 M1/M2 (28.0 against 28.0 had been followed by "所以 l_c/i >");
// returns those places.
int slendernessLine(const REAL& B, const int32_t& IH, const REAL& LC, const REAL& lambda, const EndMoments& em) {
    const int places = comparisonDecimals(lambda, secondOrderTest(em.ratio, 0.0f, lambda).limit, 1);
    if (B > 0.1f)
        WR(9, R"($l_c/i=l_c/(0.2887h_c)=)", Fw(6, 0, LC), R"(/(0.2887\times)", Iw(4, IH), ")=",
           Fw(4 + places, places, lambda), R"($\\[9pt])");
    else
        WR(9, R"($l_c/i=l_c/(0.25D)=)", Fw(8, 0, LC), R"(/(0.25\times)", Iw(4, IH), ")=", Fw(4 + places, places, lambda),
           R"($\\[9pt])");
    return places;
}

// GB50010-2010 6.2.4-4: zeta_c, on the sheet to the places at which its line
// gives it (0.5 x 11.9 x 75000 / 500000 is 0.8925, which 0.892 is not), then
// the bound of 1.0 where it was taken.
void zetaCLines(const SecondOrderEffect& s) {
    const REAL zc = s.zcFormula;
    const double zcRedone = 0.5 * printedAt(s.FC, 1) * printedAt(s.A, 0) / printedAt(s.NN, 0);
    const int zcPlaces =
        fewestPlaces(3, 3 + kMostExtraPlaces, [&](int p) { return redoesTo(zcRedone, printedAt(zc, p), p); });
    WR(9, R"($\zeta_c=0.5f_cA/N=0.5\times)", Fw(4, 1, s.FC), R"(\times)", Fw(12, 0, s.A), "/", Fw(9, 0, s.NN), "=",
       withPlaces(7, 3, zcPlaces, zc), "$");
    if (zc > 1.0f)
        WR(9, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
    else
        WR(9, R"(\\[9pt])");
}

// GB50010-2010 6.2.4-3: eta_ns in both reports, zeta_c and e_0 with the
// places that give it as each line prints it.
void etaNsLines(const SecondOrderEffect& s) {
    const int32_t IA = s.IA, IH = s.IH;
    const REAL &LC = s.LC, &NN = s.NN, &m2Size = s.m2Size, &e0 = s.e0, &ea = s.ea, &zc = s.zc, &h0 = s.h0;
    const REAL eta = s.etans;
    const double slender = std::pow(printedAt(LC, 0) / IH, 2);
    const auto sheetEta = [&](double z) {
        return 1.0 + slender * z / (1300.0 * (printedAt(m2Size, 3) * 1.0e6 / printedAt(NN, 0) + printedAt(ea, 1)) /
                                    (IH - IA));
    };
    const auto briefEta = [&](double z, double e) {
        return 1.0 + printedAt(h0, 0) / (1300.0 * (e + printedAt(ea, 2))) * z * slender;
    };
    const Field zSheet = substitutedFor(Fw(6, 3, zc), eta, 3, sheetEta);
    const Field zBrief = substitutedFor(Fw(6, 3, zc), eta, 5, [&](double z) { return briefEta(z, e0); });
    const Field eBrief = substitutedFor(Fw(7, 2, e0), eta, 5, [&](double e) { return briefEta(printedAt(zc, zBrief.d), e); });
    WR(9, R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
    WR(9, R"(\indent$=1+\frac{1}{1300(\frac{)", Fw(9, 3, m2Size), R"(\times10^6}{)", Fw(9, 0, NN), "}+", Fw(6, 1, ea),
       ")/", Iw(4, IH - IA), R"(}\times(\frac{)", Fw(6, 0, LC), "}{", Iw(4, IH), R"(})^2\times)", zSheet, "=",
       Fw(5, 3, eta), R"($\\[9pt])");
    WR(8, " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2");
    WR(8, " =1+", Fw(5, 0, h0), "/[1300×(", eBrief, "+", Fw(6, 2, ea), ")]×", zBrief, "×(", Fw(6, 0, LC), "/",
       Iw(4, IH), ")^2=", Fw(7, 5, eta));
}

// GB50010-2010 6.2.4-1: Cm eta_ns, never below 1.0, and M with it on the
// sheet.
void amplifiedMomentLine(const SecondOrderEffect& s) {
    const REAL product = s.cm * s.etans;
    if (product > 1.0f) {
        WR(9, R"($C_m\eta_{ns}=)", Fw(6, 3, product), R"(,\ M=C_m\eta_{ns}M_2=)", Fw(12, 2, product * s.em.m2),
           R"(kN\bullet m$\\[9pt])");
        return;
    }
    WR(9, R"($C_m\eta_{ns}=)", Fw(6, 3, product), R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])");
}

}  // namespace

SecondOrderEffect secondOrderEffect(const int32_t& IA, const REAL& A, const int32_t& IH, const REAL& FC,
                                    const REAL& LC, const REAL& RI, const REAL& N, const REAL& M1, const REAL& M2) {
    SecondOrderEffect s;
    s.IA = IA;
    s.IH = IH;
    s.FC = FC;
    s.A = A;
    s.LC = LC;
    s.em = orderEndMoments(M1, M2);
    const REAL h = static_cast<double>(IH);
    s.h0 = h - IA;
    // The callers hand in their own radius of gyration.
    s.lambda = LC / RI;
    s.NN = 1000.0f * N;
    s.n = s.NN / (FC * A);
    s.test = secondOrderTest(s.em.ratio, s.n, s.lambda);
    // GB50010-2010 6.2.3: the member's own deflection counts beyond 34 - 12 M1/M2.
    if (!s.test.counts()) return s;
    // No axial force: no e0 = M2/N and no P-delta, eta_ns 1, its limit as N
    // falls to nil (e0 and zeta_c had printed as "Infinity").
    s.noForce = N == 0.0f && !s.em.bothZero;
    if (s.noForce) return s;
    s.counts = true;
    // GB50010-2010 6.2.4: the eccentricity's size enters eta_ns; the sign of
    // M2 only says which face is in tension (a negative M2 gave eta_ns < 1).
    s.m2Size = std::fabs(static_cast<double>(s.em.m2));
    // No end moment leaves no first-order eccentricity, whatever N.
    s.e0 = s.em.bothZero ? REAL(0.0f) : REAL(1000.0f * s.m2Size / N);
    s.ea = accidentalEccentricity(h);
    s.cmFormula = momentFactorCm(s.em.ratio);
    s.cm = s.cmFormula < 0.7f ? REAL(0.7f) : s.cmFormula;
    s.zcFormula = curvatureFactorZetaC(FC, A, s.NN);
    s.zc = s.zcFormula > 1.0f ? REAL(1.0f) : s.zcFormula;
    s.etans = magnifierEtaNs(s.h0, LC, h, s.zc, s.e0, s.ea);
    const REAL product = s.cm * s.etans;
    s.cmeta = product > 1.0f ? product : REAL(1.0f);
    return s;
}

void secondOrderLines(const SecondOrderEffect& s, const REAL& B) {
    const EndMoments& em = s.em;
    const SecondOrderTest& test = s.test;
    // The sheet names the usual radius of gyration of the section kind.
    const int places = slendernessLine(B, s.IH, s.LC, s.lambda, em);
    reportEndMomentOrder(em);
    reportEndMomentRatio(em);
    reportSlendernessLimit(test, places);
    if (s.lambda > 100.0f) {
        WR(9, R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])");
        WR(8, " lc/i>100., 应按细长柱计算，这里以下计算不正确！");
    }

    const int axialPlaces = comparisonDecimals(s.n, 0.9f, 3);
    WR(9, "$N/(f_cA)=", Fw(9, 0, s.NN), "/(", Fw(4, 1, s.FC), R"(\times)", Fw(9, 0, s.A), ")=",
       Fw(2 + axialPlaces, axialPlaces, s.n), R"($\\[9pt])");
    if (!test.counts()) {
        WR(9, R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])");
        return;
    }
    if (s.noForce) {
        WR(9, R"($N=0$,\ 无轴力,\ 不考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])");
        WR(8, " N=0, 无轴力, 不考虑挠曲二阶效应, ηns=1");
        return;
    }

    WR(8, " 作用弯矩M2=", Fw(12, 1, 1.0e6f * em.m2), " N·mm; 长细比lc/i=", Fw(5, 1, s.lambda));
    if (em.m2 < 0.0f) {
        WR(8, " M2<0, 偏心距按其绝对值 e0=|M2|/N=", Fw(9, 1, s.e0), "mm");
        WR(9, R"($M_2<0$,\ 偏心距按其绝对值$e_0=|M_2|/N=)", Fw(9, 1, s.e0), R"(mm$\\[9pt])");
    }
    WR(9, R"($e_a=max[h/30,\ 20]=)", Fw(10, 1, s.ea), R"(mm$\\[9pt])");
    reportSecondOrderReason(test);

    WR(9, "$C_m=0.7+0.3M_1/M_2=", Fw(5, 2, s.cmFormula), R"($\\[9pt])");
    if (s.cmFormula < 0.7f) WR(9, R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])");
    zetaCLines(s);
    // The bound with the places of the brief's line of the three conditions.
    const int limitPlaces = comparisonDecimals(s.lambda, test.limit, 2);
    WR(8, " [lc/i]=34-12M1/M2=", Fw(4 + limitPlaces, limitPlaces, test.limit), "; ζc=", Fw(5, 3, s.zc));
    etaNsLines(s);
    amplifiedMomentLine(s);
}

void SCPDELTA(const int32_t& IA, const REAL& A, const REAL& B, const int32_t& IH, const REAL& /*RLCI*/,
              const REAL& FC, const REAL& LC, const REAL& RI, const REAL& N, const REAL& GIVEN1,
              const REAL& GIVEN2, REAL& ETANS, REAL& CM, REAL& CMETA, bool* COUNTS, int32_t* KERR) {
    // What SCPDELTA cannot work with: a section (a, depth, area, radius of
    // gyration) of nothing or less, f_c outside Table 4.1.4-1, a length of
    // nothing or past any column's, no axial compression, or a value that is
    // no number (it had printed "Infinity" and "NaN" for them).
    const ArgumentCheck args("SCPDELTA", {
        {{"截面高度h", "截面高度$h$"}, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "h")},
        {kSectionArea, A, rule::above(0.0f)},
        {{"截面宽度b", "截面宽度$b$"}, B, rule::finite()},
        {kConcreteFc, FC, rule::concreteFc()},
        {kSecondOrderLength, LC, rule::length(LengthUnit::Millimetre)},
        {kGyrationRadius, RI, rule::above(0.0f)},
        {kSecondOrderForce, N, rule::compression(true)},
        {kEndMoment1, GIVEN1, rule::moment()},
        {kEndMoment2, GIVEN2, rule::moment()},
    });
    if (KERR) *KERR = args.refused() ? kArgumentRefused : kArgumentsTaken;
    if (args.report()) {
        WDialogPutString(1025, args.first());
        ETANS = CM = CMETA = std::numeric_limits<float>::quiet_NaN();
        if (COUNTS) *COUNTS = false;
        return;
    }
    const SecondOrderEffect s = secondOrderEffect(IA, A, IH, FC, LC, RI, N, GIVEN1, GIVEN2);
    secondOrderLines(s, B);
    if (COUNTS) *COUNTS = s.counts;
    ETANS = s.etans;
    CM = s.cm;
    CMETA = s.cmeta;
}

}  // namespace woj
