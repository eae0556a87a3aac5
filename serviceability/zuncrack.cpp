/*
 * Writes the quasi-permanent crack-width check of rectangular members, the brief report to unit 8
 * and the LaTeX sheet to unit 9, for axial tension, eccentric tension and flexure. Each entry
 * takes the same path: print sizes and materials, work rho_te, then the bar stress sigma_sq, stop
 * if crackRunEndsPastYield says so, then psi through strainFactor, the held cover c, and the width
 * w through crackWidth with its own alpha_cr. The substituted lines print their operands at the
 * fewest extra places for which the printed arithmetic redoes to the printed result. finish must
 * come last, since it gives the verdict, the result line and closes both reports.
 */
#include "serviceability/zuncrack.h"

#include "basis/materials.h"
#include "report/crackverdict.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "serviceability/crackshare.h"

namespace woj {
namespace {

// Shared by all three sheets; the flexural one writes its brief sizes line after the material
// line, and the two tension ones before the sheet heading.
const char* kInputHeading = R"(\indent\heiti【输入信息】\songti\\[9pt])";
const char* kSolutionHeading = R"(\indent\heiti【解】\songti\\[9pt])";

// The sizes line that opens the brief reports of 801 and 802.
void sizesLine(REAL b, int32_t IH, REAL h0, int32_t IC) {
    // b and h0 arrive as floats and print with no decimals; h and c as integers.
    WR(8, " b=", Fw(5, 0, b), "; h=", Iw(4, IH), "; ho=", Fw(5, 0, h0), "; c=", Iw(3, IC), "mm");
}

// Used by the axial-tension and flexural sheets; the eccentric-tension sheet writes its own line,
// since it adds e0.
void sizesSheetLine(int32_t IB, int32_t IH, int32_t IA, int32_t IC, REAL DEQ) {
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ a_s=)", Iw(3, IA), R"(mm,\ c_s=)", Iw(3, IC),
       R"(mm,\ d_{eq}=)", Fw(5, 2, DEQ), R"(mm$\\[9pt])");
}

// psi of 801 to 803: 1.0 under repeated load, else the formula held within
// 0.2..1.0, with its lines (the brief report's formula starts with `brief`).
REAL strainFactor(int32_t KZY, REAL ftk, REAL rho, REAL sigma, const char* brief) {
    // Repeated load fixes psi at 1.0 in both reports and prints no formula.
    if (KZY > 0) {
        WR(9, R"(重复荷载作用$\psi=1,\ $\\[9pt])");
        WR(8, " 重复荷载作用ψ=1");
        return 1.0f;
    }
    // psi is printed unheld first, so the formula line shows the value it really computes; the
    // note and heldCrackStrainFactor then bring it into 0.2..1.0 (e.g. 0.13 prints as 0.1300, then
    // "take 0.2"). rho and sigma print at least as (7,5) and (9,1).
    const REAL psi = crackStrainFactor(ftk, rho, sigma);
    const PsiLine line = psiLineOperands(ftk, {rho, 7, 5}, {sigma, 9, 1}, psi, 4);
    WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)", Fw(4, 2, ftk), "}{",
       line.rho, R"(\times)", line.sigma, "}=", Fw(9, 4, psi), R"($\\[9pt])");
    WR(8, brief, Fw(4, 2, ftk), "/(", line.rho, "×", line.sigma, ")=", Fw(7, 4, psi));
    if (psi < 0.2f) {
        WR(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
        WR(8, " ψ<0.2,取ψ=0.2");
    } else if (psi > 1.0f) {
        WR(9, R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
        WR(8, " ψ>1.0,取ψ=1.0");
    }
    return heldCrackStrainFactor(psi);
}

// 801's sheet works w_max in two lines: the bracket substituted with its
// operands, then alpha_cr psi sigma_sq / E_s times the bracket as printed.
// The second line's psi, sigma_sq and bracket with the places at which it
// gives w_max as printed (to 0.0001); the first line's operands with those at
// which it gives both w_max and that bracket.
struct BracketedWidth {
    WidthLine width;          // the first line
    Field psi, sigma, bracket;   // the second
};
BracketedWidth bracketedWidthOperands(REAL psi, REAL sigma, int32_t c, REAL deq, REAL rho, REAL bracket, REAL Es,
                                      REAL w) {
    // The target: w as the sheet prints it, to four places.
    const double shown = printedAt(w, 4);
    const LineOperand psi2{psi, 7, 3}, sigma2{sigma, 9, 1}, bracket2{bracket, 6, 2};
    // k2 is the fewest extra places of psi, sigma and the bracket at which 2.7 psi sigma / Es
    // times the bracket, each as printed, redoes to that w; 2.7 is the axial-tension alpha_cr.
    const int k2 = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        return redoesTo(2.7 * psi2.shown(k) * sigma2.shown(k) / double(Es) * bracket2.shown(k), shown, 4);
    });
    const LineOperand psi1{psi, 5, 3}, sigma1{sigma, 9, 1}, deq1{deq, 5, 1}, rho1{rho, 9, 5};
    // The bracket's places are fixed by the second line, so the first line must also redo to the
    // bracket at exactly those places, and both lines show the same bracket.
    const int places = bracket2.places(k2);
    const double bracketShown = printedAt(bracket, places);
    const int k1 = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        // c is an integer cover, so only deq and rho need extra places here.
        const double b = 1.9 * c + 0.08 * deq1.shown(k) / rho1.shown(k);
        return redoesTo(b, bracketShown, places) &&
               redoesTo(2.7 * psi1.shown(k) * sigma1.shown(k) / double(Es) * b, shown, 4);
    });
    return {{psi1.field(k1), sigma1.field(k1), deq1.field(k1), rho1.field(k1)},
            psi2.field(k2), sigma2.field(k2), bracket2.field(k2)};
}

// The verdict against Table 3.4.5 in both reports and the result line, with
// the width as the lines before printed it and the grades whose bars have
// yielded; then the end of both reports.
void finish(REAL w, const Field& width, int32_t KZY, const YieldedBars& yielded) {
    // KZY > 0 selects the repeated-load limit for the verdict.
    const bool passed = reinforcedCrackVerdict(w, width, KZY > 0);
    yieldedBarsVerdict(yielded, passed);
    // When any lower grade has yielded at this stress, the result line names those grades with the
    // verdict; otherwise it carries the plain crack verdict.
    showResult(rec("输出Wmax=", width, "mm",
                   yielded.any() ? yieldedBarsResult(yielded, passed ? RunVerdict::Passed : RunVerdict::Failed)
                                 : reinforcedCrackResult(w, KZY > 0)));
    // Must be last: nothing may be written to unit 8 or 9 after this.
    closeReports();
}

}  // namespace

// Axial tension: the whole section b x h is the effective tension area.
void ZUNCRAN(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
             const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN) {
    const REAL b = static_cast<double>(IB);
    const REAL h0 = static_cast<double>(IH - IA);
    sizesLine(b, IH, h0, IC);
    crackSheetHeading(601, "woj0601.pdf", "轴心受拉构件裂缝宽度计算");
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
    WR(9, kInputHeading);
    sizesSheetLine(IB, IH, IA, IC, DEQ);
    crackMaterialLine(ICS, ES, AS, MorN, false);
    WR(9, kSolutionHeading);

    // E.g. As = 1000, b = 200, h = 400 gives rho = 1000 / 80000 = 0.0125.
    REAL rho = AS / (b * IH);
    WR(9, R"($\rho_{te}=\frac{A_s}{bh}=\frac{)", Fw(7, 1, AS), "}{", Iw(4, IB), R"(\times)", Iw(4, IH), "}=",
       Fw(7, 5, rho), R"($\\[9pt])");
    crackRhoMinimum(rho);
    WR(8, " Nq=", Fw(12, 2, MorN), "kN; ρte=", Fw(9, 5, rho));

    // N in kN becomes N: 200 kN on As = 1000 mm^2 gives 200 N/mm^2.
    const REAL sigma = MorN * 1000.0f / AS;
    WR(9, R"($\sigma_{sq}=\frac{N}{A_s}=\frac{)", Fw(8, 2, MorN), R"(\times10^3}{)", Fw(9, 1, AS), "}=",
       Fw(9, 1, sigma), R"(N/mm^2$\\[9pt])");
    WR(8, " σsk=N/As=", Fw(9, 0, MorN * 1000.0f), "/", Fw(7, 1, AS), "=", Fw(9, 2, sigma), " MPa");
    // When this returns true the run stops here: no psi, width or verdict is written by this
    // function.
    if (crackRunEndsPastYield(sigma, ES)) return;
    // Kept for finish, which names the grades whose bars have yielded at sigma.
    const YieldedBars yielded = lowerGradesYielded(sigma, ES);

    const REAL ftk = GETFTK(static_cast<double>(ICS));
    const REAL psi = strainFactor(KZY, ftk, rho, sigma, " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×");
    const int32_t c = heldCrackCover(IC);
    crackWmaxFormula();
    // Only for the sheet's two-line form; the width itself comes from crackWidth.
    const REAL bracket = 1.9f * double(c) + 0.08f * DEQ / rho;
    const REAL w = crackWidth(2.7f, psi, sigma, c, DEQ, rho, ES);
    // The sheet and brief operands are chosen separately, each from its own least fields, so the
    // two reports may show psi, sigma or rho at different places.
    const BracketedWidth sheet = bracketedWidthOperands(psi, sigma, c, DEQ, rho, bracket, ES, w);
    WR(9, R"(\indent$=2.7\times)", sheet.width.psi, R"(\times\frac{)", sheet.width.sigma, "}{", Fw(9, 0, ES),
       R"(}(1.9\times)", Iw(2, c), R"(+\frac{0.08\times)", sheet.width.deq, "}{", sheet.width.rho,
       R"(})$\\[9pt])");
    WR(9, R"(\indent$=2.7\times)", sheet.psi, R"(\times\frac{)", sheet.sigma, "}{", Fw(9, 0, ES), R"(}\times)",
       sheet.bracket, "=", Fw(12, 4, w), R"(mm$\\[9pt])");
    crackWmaxBrief();
    const WidthLine brief = widthLineOperands(2.7f, {psi, 9, 4}, {sigma, 9, 1}, c, {DEQ, 5, 2}, {rho, 7, 5}, ES, w, 4);
    WR(8, " =2.7×", brief.psi, "×", brief.sigma, "×(1.9×", Iw(3, c), "+0.08×", brief.deq, "/", brief.rho, ")/",
       Fw(7, 0, ES), "=", Fw(12, 4, w), "mm");
    finish(w, Fw(9, 4, w), KZY, yielded);
}

// Eccentric tension: rho_te over half the section, and the stress through e', the distance of N
// from the far bars.
void ZUNCRANE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
              const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN,
              const REAL& E0) {
    const REAL b = static_cast<double>(IB);
    const REAL h0 = static_cast<double>(IH - IA);
    sizesLine(b, IH, h0, IC);
    crackSheetHeading(602, "woj0602.pdf", "偏心受拉构件裂缝宽度计算");
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
    WR(9, kInputHeading);
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ a_s=)", Iw(3, IA), R"(mm,\ c_s=)", Iw(3, IC),
       R"(mm,\ d_{eq}=)", Fw(5, 2, DEQ), R"(mm,\ e_0=)", withPlaces(4, 0, givenPlaces(E0), E0), R"(mm$\\[9pt])");
    crackMaterialLine(ICS, ES, AS, MorN, false);
    WR(9, kSolutionHeading);

    // Distance of N from the bars on the far side.
    const REAL ep = E0 + 0.5f * IH - IA;
    // printedSum is given the terms e0, 0.5h and -a and the worked e'; the sheet takes the e0 term
    // and the total from it.
    const PrintedSum epSum = printedSum({E0, {0.5, double(IH)}, {-1.0, double(IA)}}, ep, 0, 1, 9);
    WR(9, R"x($e"=e_0+h/2-a"_s=)x", epSum.term(4, E0), "+", Iw(4, IH), "/2-", Iw(4, IA), "=", epSum.printedTotal(6),
       R"(mm$\\[9pt])");
    WR(8, " Nq=", Fw(12, 2, MorN), R"x(kN; e"=e0+h/2-a"s=)x", Fw(8, 1, ep), "mm");

    // E.g. As = 1000, b = 200, h = 400 gives 1000 / 40000 = 0.025.
    REAL rho = AS / (0.5f * b * IH);
    crackRhoHalfLine(AS, IB, IH, rho);
    WR(8, " ρte=As/(0.5bh)=", Fw(7, 1, AS), "/(0.5×", Iw(4, IB), "×", Iw(4, IH), ")=", Fw(7, 4, rho));
    // A true return means rho_te was below 0.01; the brief report notes it is taken as 0.01.
    if (crackRhoMinimum(rho)) WR(8, " ρte<0.01, 取ρte=0.01");

    // h0 - a is h - 2a. With N = 200 kN, e' = 260, As = 1000, h = 400, a = 40: 200000 × 260 /
    // (1000 × 320) = 162.5 N/mm^2.
    const REAL sigma = MorN * 1000.0f * ep / ((h0 - IA) * AS);
    // e' with the places at which the stress redoes (e' 237.5 printed 238.
    // put it 0.2 % out)
    const LineOperand epOperand{ep, 7, 0};
    const double sigmaShown = printedAt(sigma, 1);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        // The redo uses N and As as printed (2 and 1 places), so only e' needs to gain places.
        const double redone = printedAt(MorN, 2) * 1000.0 * epOperand.shown(k) / (printedAt(AS, 1) * (IH - 2 * IA));
        return redoesTo(redone, sigmaShown, 1);
    });
    WR(9, R"x($\sigma_{sq}=\frac{Ne"}{A_s(h_0-a_s)}=\frac{)x", Fw(8, 2, MorN), R"(\times10^3\times)",
       epOperand.field(k), "}{", Fw(7, 1, AS), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}=", Fw(7, 1, sigma),
       R"(N/mm^2$\\[9pt])");
    WR(8, R"x( σsq=(Ne")/[As(h0-as)]=()x", Fw(8, 2, MorN), "×10^3×", epOperand.field(k), ")/[", Fw(7, 1, AS), "×(",
       Iw(4, IH - IA), "-", Iw(3, IA), ")]=", Fw(7, 1, sigma), "N/mm^2");
    if (crackRunEndsPastYield(sigma, ES)) return;
    const YieldedBars yielded = lowerGradesYielded(sigma, ES);

    const REAL ftk = GETFTK(static_cast<double>(ICS));
    const REAL psi = strainFactor(KZY, ftk, rho, sigma, " ψ=1.1-0.65ftk/(ρte×σsq)=1.1-0.65×");
    // alpha_cr is 2.4 for eccentric tension, matching the width below.
    WR(8, " ρte=", Fw(9, 4, rho), "; ψ=", Fw(9, 4, psi), "; αcr=", Fw(4, 2, 2.4f));
    const int32_t c = heldCrackCover(IC);
    crackWmaxFormula();
    WR(8, " Wmax=αcr×ψ×σsq[1.9cs+0.08(deq/ρte)]/Es");
    const REAL w = crackWidth(2.4f, psi, sigma, c, DEQ, rho, ES);
    const WidthLine sheet = widthLineOperands(2.4f, {psi, 7, 3}, {sigma, 9, 1}, c, {DEQ, 5, 1}, {rho, 7, 5}, ES, w, 4);
    WR(9, R"(\indent$=2.4\times)", sheet.psi, R"(\times\frac{)", sheet.sigma, "}{", Fw(9, 0, ES),
       R"(}(1.9\times)", Iw(2, c), R"(+\frac{0.08\times)", sheet.deq, "}{", sheet.rho, "})=", Fw(12, 4, w),
       R"(mm$\\[9pt])");
    // Unlike the sheet, the brief line prints sigma at least as (7,1) and deq with two places.
    const WidthLine brief = widthLineOperands(2.4f, {psi, 7, 3}, {sigma, 7, 1}, c, {DEQ, 5, 2}, {rho, 7, 5}, ES, w, 4);
    WR(8, " =2.4×", brief.psi, "×", brief.sigma, "×[1.9×", Iw(2, c), "+0.08×(", brief.deq, "/", brief.rho, ")]/",
       Fw(9, 0, ES), "=", Fw(9, 4, w), "mm");
    finish(w, Fw(9, 4, w), KZY, yielded);
}

// Flexure: the trailing e0 is taken and never read.
void ZUNCRACK(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& IC,
              const int32_t& KZY, const REAL& AS, const REAL& DEQ, const REAL& ES, const REAL& MorN,
              const REAL&) {
    const REAL h0 = static_cast<double>(IH - IA);
    const REAL b = static_cast<double>(IB);
    crackSheetHeading(603, "woj0603.pdf", "受弯构件裂缝宽度计算");
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
    WR(9, kInputHeading);
    sizesSheetLine(IB, IH, IA, IC, DEQ);
    crackMaterialLine(ICS, ES, AS, MorN, true);
    // The repeated-load note goes into the sizes line; strainFactor below still writes its own psi
    // = 1 lines as well.
    if (KZY > 0) {
        WR(8, " b=", Fw(5, 0, b), "; h=", Iw(4, IH), "; a=", Iw(2, IA), "; ho=", Fw(5, 0, h0), "; c=", Iw(5, IC),
           "mm受重复荷载构件");
        WR(9, R"(受重复荷载作用构件裂缝宽度计算,\ 取$\psi=1.0$\\[9pt])");
    } else {
        WR(8, " b=", Fw(5, 0, b), "; h=", Iw(4, IH), "; a=", Iw(2, IA), "; ho=", Fw(5, 0, h0), "; c=", Iw(5, IC),
           "mm");
    }
    WR(9, kSolutionHeading);

    // Half the section, as in eccentric tension.
    REAL rho = AS / (0.5f * b * IH);
    WR(8, " As=", Fw(7, 1, AS), "mm^2; deq=", Fw(6, 2, DEQ), "mm");
    WR(8, " ρte=AS/(0.5×b×h)=", Fw(8, 1, AS), "/(0.5×", Iw(4, IB), "×", Iw(4, IH), ")=", Fw(9, 4, rho));
    crackRhoHalfLine(AS, IB, IH, rho);
    crackRhoMinimum(rho);

    // M in kN·m becomes N·mm: M = 100, h0 = 360, As = 1000 gives 1e8 / 313200 ≈ 319.3 N/mm^2.
    const REAL sigma = MorN * 1.0e6f / (0.87f * h0 * AS);
    crackSigmaMomentLine(MorN, IH - IA, AS, sigma);
    WR(8, " σsk=M/(0.87h0×As)=", Fw(8, 2, MorN), "×10^6/(0.87×", Iw(4, IH - IA), "×", Fw(7, 1, AS), ")=",
       Fw(7, 1, sigma), "N/mm^2");
    if (crackRunEndsPastYield(sigma, ES)) return;
    const YieldedBars yielded = lowerGradesYielded(sigma, ES);

    const REAL ftk = GETFTK(static_cast<double>(ICS));
    const REAL psi = strainFactor(KZY, ftk, rho, sigma, " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×");
    WR(8, " Es=", Fw(8, 0, ES), "MPa; Ftk=", Fw(5, 2, ftk), "MPa; Mq=", Fw(9, 2, MorN), "kN·m");
    const int32_t c = heldCrackCover(IC);
    crackWmaxFormula();
    // alpha_cr is 1.9 for flexure.
    const REAL w = crackWidth(1.9f, psi, sigma, c, DEQ, rho, ES);
    const WidthLine sheet = widthLineOperands(1.9f, {psi, 7, 3}, {sigma, 7, 1}, c, {DEQ, 5, 2}, {rho, 7, 5}, ES, w, 4);
    WR(9, R"(\indent$=1.9\times)", sheet.psi, R"(\times\frac{)", sheet.sigma, "}{", Fw(9, 0, ES),
       R"(}(1.9\times)", Iw(2, c), R"(+\frac{0.08\times)", sheet.deq, "}{", sheet.rho, "})=", Fw(12, 4, w),
       R"(mm$\\[9pt])");
    WR(8, " Wmax=1.9ψ×σsq(1.9Cs+0.08d_eq/ρte)/Es");
    const WidthLine brief = widthLineOperands(1.9f, {psi, 6, 3}, {sigma, 5, 1}, c, {DEQ, 5, 2}, {rho, 7, 5}, ES, w, 4);
    WR(8, " =1.9×", brief.psi, "×", brief.sigma, "×(1.9×", Iw(2, c), "+0.08×", brief.deq, "/", brief.rho, ")/",
       Fw(9, 0, ES), "=", Fw(12, 4, w), "mm");
    // Here the result line carries w in a field of 12, not 9 as in the tension checks.
    finish(w, Fw(12, 4, w), KZY, yielded);
}

}  // namespace woj
