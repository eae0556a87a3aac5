// Report pieces the crack-width calculations 801 to 804 have in common.
#pragma once
#include <cstdint>
#include <string>

#include "basis/materials.h"   // crackCover, crackWidth
#include "report/statement.h"
#include "runtime/real.h"
#include "serviceability/substituted.h"

namespace woj {

// Today's date and the sheet's preamble and heading (TEXHEADR).
void crackSheetHeading(int32_t NUM, const char* DOCNAME, const char* TITLE);
// The sheet's material and load line: the axial force N_q in kN, or (moment)
// the moment M_q in kN·m.
void crackMaterialLine(int32_t ICS, REAL ES, REAL AS, REAL MorN, bool moment);
// rho_te of a flexural or eccentric-tension member (A_te = 0.5bh), on the sheet.
void crackRhoHalfLine(REAL AS, int32_t IB, int32_t IH, REAL rho);
// rho_te below 0.01 (strictly) is raised to 0.01 with the sheet's note.
bool crackRhoMinimum(REAL& rho);
// sigma_sq of a flexural member, on the sheet, with h0 as the integer h - a.
void crackSigmaMomentLine(REAL MorN, int32_t h0, REAL AS, REAL sigma);
// The sheet's w_max formula.
void crackWmaxFormula();
// The brief report's w_max formula of 801 and 804.
void crackWmaxBrief();
// The cover c_s entering w_max (crackCover in basis/materials.h); where the
// input lies outside 20..65 mm both reports say what was taken (7.1.2).
int32_t heldCrackCover(int32_t IC);
// w_max itself: crackWidth in basis/materials.h.

// GB50010-2010 7.1.2 works the crack width at the bars' service stress, the
// bars elastic: a stress sigma_sq past their yield strength f_yk is a
// section that cannot carry the quasi-permanent load, and no width follows
// from it. 801 to 805 and 807 take no bar grade, only E_s: 2.1e5 N/mm2 is
// HPB300's alone (Table 4.2.5), f_yk 300; any other bars of a reinforced
// member yield at no more than HRB500's 500 N/mm2 (Table 4.2.2-1), so that a
// stress past it is past the yield of whatever bars the member has.
struct CrackBarsYield {
    REAL fyk;          // N/mm2
    Statement said;    // how it was taken
};
CrackBarsYield crackBarsYield(REAL Es);
// How the refusal past yield ends in each report: what the run does not
// work from that stress, and its verdict.
struct PastYieldEnd {
    const char* brief;
    const char* sheet;
};
inline constexpr PastYieldEnd kNoCrackWidth{"不计算裂缝宽度,裂缝宽度不满足要求！",
                                            "不计算裂缝宽度，裂缝宽度不满足要求！"};
// Where sigma_sq is past that f_yk (a stress that is no number is not),
// both reports say so, sigma_sq beside f_yk with the places that show how
// they stand, then `end`, and field 1025 too: true, both units left open.
// Otherwise nothing is written: false.
bool barsPastYield(REAL sigma, REAL Es, const PastYieldEnd& end);
// barsPastYield with the crack width's end, the run ended with both units
// closed where it refuses.
bool crackRunEndsPastYield(REAL sigma, REAL Es);

// Below that refusal a stress can still pass the f_yk of a lower grade with
// the same E_s: Table 4.2.5 gives 2.0e5 to HRB335, HRB400, RRB400 and HRB500
// alike (f_yk 335, 400, 400 and 500 by Table 4.2.2-1; their HRBF twins
// alongside). Such bars have yielded, and what the run works from sigma_sq
// holds for the higher grades only. The grades sigma_sq passes and those it
// leaves elastic, by name joined with "、"; none where it passes no grade's
// f_yk or every one's (the refusal above), or the modulus is no grade's.
struct YieldedBars {
    REAL fyk = 0.0f;       // the highest f_yk sigma_sq passes, N/mm2
    REAL nextFyk = 0.0f;   // the least f_yk it leaves
    std::string yielded, holding;
    // The same by their f_yk alone, as the result line names them: "335/400"
    // and "500" (RRB400 is of the 400 grade).
    std::string yieldedGrades, holdingGrades;
    bool any() const { return !yielded.empty(); }
};
YieldedBars yieldedBars(REAL sigma, REAL Es);
// Where yieldedBars names grades: both reports say which have yielded, that
// the section cannot carry the load with them, and that what follows holds
// for the others only, with how the grades were taken from E_s. Returns them.
YieldedBars lowerGradesYielded(REAL sigma, REAL Es);
// After the run's verdict: a pass holds for the grades left only, and both
// reports say so. Nothing where no grade yielded or the verdict failed.
void yieldedBarsVerdict(const YieldedBars& bars, bool passed);
// The result line (field 1025) where grades yielded: after its value, in
// place of its verdict, ",仅500级满足,335/400级屈服" after a pass,
// ",不满足要求,335/400级屈服" after a failure, ",335/400级屈服" where the run
// states no verdict. The result fields of 801 to 804 hold little more than
// their line without the grades: the limit and its note stay on both reports.
enum class RunVerdict { Passed, Failed, None };
std::string yieldedBarsResult(const YieldedBars& bars, RunVerdict verdict);

// GB50010-2010 7.1.2-2 substituted, psi = 1.1 - 0.65 f_tk / (rho_te
// sigma_sq), f_tk to 0.01: rho_te and sigma_sq with the places at which the
// line gives psi as printed with PSI_PLACES (sigma_sq 153.9 gave 0.3482 for
// the 0.3484 of 153.94).
struct PsiLine {
    Field rho, sigma;
};
PsiLine psiLineOperands(REAL ftk, const LineOperand& rho, const LineOperand& sigma, REAL psi, int PSI_PLACES);
// GB50010-2010 7.1.2-1 substituted, w_max = alpha_cr psi sigma_sq (1.9 c_s +
// 0.08 d_eq / rho_te) / E_s, alpha_cr to 0.1, c_s and E_s whole: psi,
// sigma_sq, d_eq and rho_te with the places at which the line gives w_max as
// printed with W_PLACES.
struct WidthLine {
    Field psi, sigma, deq, rho;
};
WidthLine widthLineOperands(REAL alphaCr, const LineOperand& psi, const LineOperand& sigma, int32_t c,
                            const LineOperand& deq, const LineOperand& rho, REAL Es, REAL w, int W_PLACES);

// The gross concrete section under N (compression, N) and M (N·mm) about its
// centroid: the normal stress at the face of the tension bars, tension
// positive, M y_t / I - N / A with y_t = h - y_c. At or below zero the whole
// section is in compression and does not crack: the widths of GB50010-2010
// 7.1.2 with sigma_sq of 7.1.4 are those of a cracked section. The flanges
// count by their overhang, as centroidDepth (basis/flangedsection.h) takes
// them.
struct TensionFaceStress {
    double area, yc, inertia, sigma;   // mm^2, mm, mm^4, MPa
};
TensionFaceStress tensionFaceStress(double b, double h, double bf, double hf, double bfa, double hfa, double M,
                                    double N);

}  // namespace woj
