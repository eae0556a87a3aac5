/*
 * Works the quasi-permanent crack width of a flexural member with a tension flange bf x hf, the
 * brief report to unit 8 and the LaTeX sheet to unit 9. It follows the rectangular flexural check
 * step by step, except that rho_te adds the flange overhang to the half web, psi is worked inline
 * rather than through a shared helper, and the closing verdict is written out here. A flange given
 * by only its thickness is treated as none, both in the picture and in rho_te. A stress past yield
 * ends the run before psi; otherwise it ends by putting the result line and closing both reports,
 * which must be the last step.
 */
#include "serviceability/zuncrkvt.h"

#include "basis/materials.h"
#include "basis/sectionshape.h"
#include "report/crackverdict.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "serviceability/crackshare.h"

namespace woj {

void ZUNCRKVT(const int32_t& IB, const int32_t& IH, const int32_t& IBF, const REAL& HF, const int32_t& IA,
              const int32_t& ICS, const int32_t& IC, const int32_t& KZY, const REAL& AS, const REAL& DEQ,
              const REAL& ES, const REAL& MorN) {
    const REAL b = static_cast<double>(IB);
    const REAL h0 = static_cast<double>(IH - IA);
    WR(8, " b=", Fw(5, 0, b), "; h=", Iw(4, IH), "; bf=", Iw(4, IBF), "; hf=", Fw(5, 1, HF), "; a=", Iw(2, IA),
       "; ho=", Fw(5, 0, h0), "; c=", Iw(3, IC), "mm");
    crackSheetHeading(604, "woj0604.pdf", "工形受弯构件裂缝宽度计算");
    // The picture is of the section worked: a flange given by one of its
    // sizes (the dialog only warns of it) is none.
    const Flange flange = takenFlange({double(IBF), HF});
    TEXFIGI(4, IB, IH, INT(flange.width), INT(flange.thickness), 0, 0);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ b_f=)", Iw(4, IBF), R"(mm,\ h_f=)", Fw(5, 1, HF),
       R"(mm$\\[9pt])");
    WR(9, "$a_s=", Iw(3, IA), R"(mm,\ c_s=)", Iw(3, IC), R"(mm,\ d_{eq}=)", Fw(5, 2, DEQ), R"(mm$\\[9pt])");
    crackMaterialLine(ICS, ES, AS, MorN, true);
    WR(8, " 混凝土C", Iw(2, ICS), ", Es=", Fw(8, 0, ES), "MPa, As=", Fw(6, 1, AS), "mm^2, 弯矩Mq=", Fw(9, 2, MorN),
       "kN·m");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    // Without a flange width there is no flange: a thickness entered alone
    // (the dialog only warns about it) must not take b x hf off the web.
    const REAL hf = IBF > 0 ? HF : REAL(0.0f);
    // E.g. b = 200, h = 500, bf = 400, hf = 100: 50000 + 200 × 100 = 70000 mm^2, so As = 1400
    // gives rho = 0.02. With bf = 0, hf is 0 and the area is just 0.5bh.
    const REAL area = 0.5f * b * IH + (IBF - b) * hf;
    REAL rho = AS / area;
    WR(9, R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)", Fw(7, 1, AS), R"(}{0.5\times)", Iw(4, IB),
       R"(\times)", Iw(4, IH), "+(", Iw(4, IBF), "-", Iw(4, IB), R"()\times)", Fw(5, 1, hf), R"(}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(7, 1, AS), "}{", Fw(10, 1, area), "}=", Fw(7, 5, rho), R"($\\[9pt])");
    WR(8, " ρte=As/[0.5bh+(bf-b)hf]=", Fw(7, 1, AS), "/[0.5×", Iw(4, IB), "×", Iw(4, IH), "+(", Iw(4, IBF), "-",
       Iw(4, IB), ")×", Fw(5, 1, hf), "]=", Fw(7, 5, rho));
    // A true return means rho_te was below 0.01 and is taken as 0.01.
    if (crackRhoMinimum(rho)) WR(8, " 取ρte=0.01");

    // M in kN·m becomes N·mm, as in the rectangular flexural check.
    const REAL sigma = MorN * 1.0e6f / (0.87f * h0 * AS);
    crackSigmaMomentLine(MorN, IH - IA, AS, sigma);
    WR(8, " As=", Fw(7, 1, AS), "mm^2; deq=", Fw(6, 2, DEQ), "mm; ρte=", Fw(9, 4, rho));
    WR(8, " σsq=Mq/(0.87h_0A_s)=", Fw(9, 2, MorN), "×10^6/(0.87×", Iw(4, IH - IA), "×", Fw(7, 1, AS), ")=",
       Fw(5, 1, sigma), "N/mm^2");
    // When this returns true nothing further is written here: no psi, width or verdict.
    if (crackRunEndsPastYield(sigma, ES)) return;
    const YieldedBars yielded = lowerGradesYielded(sigma, ES);

    const REAL ftk = GETFTK(static_cast<double>(ICS));
    // Stays 1.0 under repeated load; otherwise it is replaced by the formula value, printed unheld
    // and then held to 0.2..1.0.
    REAL psi = 1.0f;
    if (KZY > 0) {
        WR(9, R"(重复荷载作用,\ 取$\psi=1$\\[9pt])");
        WR(8, " 重复荷载作用, 取ψ=1.0");
    } else {
        psi = crackStrainFactor(ftk, rho, sigma);
        const PsiLine line = psiLineOperands(ftk, {rho, 7, 5}, {sigma, 5, 1}, psi, 4);
        WR(8, " ψ=1.1-0.65F_tk/(ρte×σsq)=1.1-0.65×", Fw(4, 2, ftk), "/(", line.rho, "×", line.sigma, ")=",
           Fw(9, 4, psi));
        WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)", Fw(4, 2, ftk), "}{",
           line.rho, R"(\times)", line.sigma, "}=", Fw(9, 4, psi), R"($\\[9pt])");
        if (psi < 0.2f) {
            WR(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
            WR(8, " ψ<0.2, 取ψ=0.2");
        } else if (psi > 1.0f) {
            WR(9, R"($\psi>1.0$,\ 取$\psi=1$\\[9pt])");
            WR(8, " ψ>1.0, 取ψ=1.0");
        }
        psi = heldCrackStrainFactor(psi);
    }
    WR(8, " Es=", Fw(8, 0, ES), "MPa; Ftk=", Fw(6, 2, ftk), "MPa; αcr=1.9");

    const int32_t c = heldCrackCover(IC);
    crackWmaxFormula();
    // alpha_cr 1.9 for flexure; the sheet and brief lines pick their operands' places separately
    // from their own least fields.
    const REAL w = crackWidth(1.9f, psi, sigma, c, DEQ, rho, ES);
    const WidthLine sheet = widthLineOperands(1.9f, {psi, 5, 3}, {sigma, 7, 1}, c, {DEQ, 5, 1}, {rho, 7, 5}, ES, w, 4);
    WR(9, R"(\indent$=1.9\times)", sheet.psi, R"(\times\frac{)", sheet.sigma, "}{", Fw(9, 0, ES),
       R"(}(1.9\times)", Iw(2, c), "+", R"(\frac{0.08\times)", sheet.deq, "}{", sheet.rho, "})=", Fw(9, 4, w),
       R"(mm$\\[9pt])");
    crackWmaxBrief();
    const WidthLine brief = widthLineOperands(1.9f, {psi, 9, 4}, {sigma, 6, 1}, c, {DEQ, 5, 2}, {rho, 7, 5}, ES, w, 4);
    WR(8, " =1.9×", brief.psi, "×", brief.sigma, "×(1.9×", Iw(3, c), "+0.08×", brief.deq, "/", brief.rho, ")/",
       Fw(7, 0, ES), "=", Fw(9, 4, w), "mm");
    // The verdict, the yielded grades, the result line (yielded grades if any, else the plain
    // verdict), then closing the reports last.
    const bool passed = reinforcedCrackVerdict(w, Fw(9, 4, w), KZY > 0);
    yieldedBarsVerdict(yielded, passed);
    showResult(rec("输出Wmax=", Fw(9, 4, w), " mm",
                   yielded.any() ? yieldedBarsResult(yielded, passed ? RunVerdict::Passed : RunVerdict::Failed)
                                 : reinforcedCrackResult(w, KZY > 0)));
    closeReports();
}

}  // namespace woj
