// Material strengths, moduli and code coefficients of GB50010-2010 by grade.
// Concrete grades come in as the grade number held in a REAL (C30 is 30.0);
// steel and prestressing-steel grades as integer codes. A concrete grade
// outside C15..C80 is clamped to the end value (`concreteGradeClamp` says
// which end); a code that a table does not hold gives NaN. Nothing here shows
// or writes anything: the lookups that say so, as the routines are designed
// to, are report/lookups.h's.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// ---- steel by grade code -----------------------------------------------------

REAL GETES(const int32_t& KSTEEL);    // Es, N/mm2 (prestressing codes too)
REAL GETFY(const int32_t& KSTEEL);    // fy, N/mm2; NaN for a code not in the list
REAL GETFYC(const int32_t& KSTEEL);   // f'y, N/mm2 (HRB500 435); NaN for a code not in the list
REAL GETFYV(const int32_t& KSTEEL);   // fyv, N/mm2; NaN for a code not in the list

// ---- concrete by grade ---------------------------------------------------------
// A concrete grade outside C15..C80 gives the end value the lookup clamps to;
// a grade that is not a number gives NaN.

// Which end of C15..C80 a grade is clamped to, if any (none for a grade
// that is no number).
enum class GradeClamp { none, belowC15, aboveC80 };
GradeClamp concreteGradeClamp(REAL fcu);

// The ends of Table 4.1.4-1 and 4.1.4-2, C15's and C80's as the tables print
// them (the interpolation at C80 works f_c to 35.899998): the clamps above
// and the library's argument rules take them.
struct StrengthEnds {
    float c15, c80;
};
StrengthEnds concreteFcEnds();
StrengthEnds concreteFtEnds();

REAL concreteFc(REAL fcu);     // GB50010-2010 表 4.1.4-1
REAL concreteFck(REAL fcu);    // 表 4.1.3-1
REAL concreteFt(REAL fcu);     // 表 4.1.4-2
REAL concreteFtk(REAL fcu);    // 表 4.1.3-2
REAL concreteEc(REAL fcu);     // 表 4.1.5

// Prestressing steel by code: GB50010-2010 表 4.2.3-2 (f_py, f'_py) and
// 表 4.2.5 (E_p). 1577 and 1866 mark the 1570 and 1860 strands. The wires,
// strands and threaded bars the prestressed calculations name in their
// reports carry their kind and class; the medium-strength wires (650, 800,
// 970, 1270) carry neither, nor a modulus.
struct PrestressingSteel {
    int32_t code;
    float fpy, fpyb;
    float ep;            // NaN where no kind is named
    const char* kind;    // "消除应力钢丝", "钢绞线", "预应力螺纹钢筋", or nullptr
    const char* cls;     // the strength class as the reports name it
    bool threaded;
    float fpyk;          // threaded bars: the yield strength of 表 4.2.2-2; NaN otherwise
};
// The row of `code`, or nullptr.
const PrestressingSteel* prestressingSteel(int32_t code);
REAL tendonFpy(int32_t code);    // NaN for a code not in the table
REAL tendonFpyb(int32_t code);

// GB50010-2010 6.2.7: xi_b = beta_1 / (1 + f_y / (E_s eps_cu)), beta_1 and
// eps_cu by 6.2.6; alpha_s,max = xi_b (1 - 0.5 xi_b). Both pure.
REAL ALFSMAX(const REAL& FCU, const int32_t& KSTEEL);   // alpha_s,max; NaN off its rows
REAL CKMAX(const REAL& FCU, const int32_t& KSTEEL);     // xi_b; NaN off its rows

// GB50010-2010 6.2.6: alpha_1 = 1.0 up to C50, 0.94 at C80, linear between;
// beta_1 = 0.8 up to C50, 0.74 at C80, linear between;
// eps_cu = 0.0033 - (f_cu,k - 50) 1e-5, at most 0.0033 (6.2.1-5).
REAL stressBlockAlpha1(REAL fcu);
REAL stressBlockBeta1(REAL fcu);
REAL ultimateStrain(REAL fcu);
// GB50010-2010 6.2.7-2: xi_b of prestressing steel,
// beta_1 / (1 + 0.002/eps_cu + (f_py - sigma_p0)/(E_p eps_cu)).
REAL balancedDepthOfTendons(REAL beta1, REAL ecu, REAL fpy, REAL sigmaP0, REAL Ep);
// GB50010-2010 6.2.7-1: xi_b of ordinary bars, beta_1 / (1 + f_y/(E_s eps_cu)).
REAL balancedDepthOfBars(REAL beta1, REAL ecu, REAL fy, REAL Es);

// GB50010-2010 6.3.1: beta_c = 1.0 up to C50, 0.8 at C80, linear between
// (taken as 1 - 0.00667 (f_cu,k - 50); not held above C80).
REAL concreteBetaC(REAL fcu);
// GB50010-2010 6.3.1: the section limit factor beta_c f_c b h0 (N), the
// factor 0.25 unless the section is deep (`shearSectionFactor`).
REAL shearSectionLimit(REAL betac, REAL fc, REAL b, REAL h0, REAL factor = 0.25f);
// GB50010-2010 6.3.1: the factor by h_w/b: 0.25 up to 4, 0.2 from 6 on, and
// 0.025 (14 - h_w/b) between.
REAL shearSectionFactor(REAL hwOverB);
// GB50010-2010 6.3.4: the shear span ratio lambda = a/h0 of an independent
// beam under concentrated loads as its shear formula takes it, below 1.5 as
// 1.5 and above 3 as 3 (the torsion formulas of 6.4.8 take it so too).
REAL concentratedLoadShearSpan(REAL lambda);

// GB50010-2010 11.4.17-1: the f_c a volumetric hoop ratio is worked with,
// not below C35's 16.7 N/mm2.
REAL confinementFc(REAL fc);

// GB50010-2010 7.1.2-2: the strain factor of the tension bars between
// cracks, psi = 1.1 - 0.65 f_tk / (rho_te sigma_s), as computed (unbounded).
REAL crackStrainFactor(REAL ftk, REAL rhoTe, REAL sigmaS);
// The same in double, for a line that prints rho_te or psi past a REAL's
// seven digits (psi near 0 needs every digit of rho_te); a name of its own,
// so that no caller of the REAL one is turned to it by its arguments' types.
double crackStrainFactorWorked(double ftk, double rhoTe, double sigmaS);
// GB50010-2010 7.1.2: psi is taken at least 0.2 and at most 1.0; a psi that
// is no number stays so.
REAL heldCrackStrainFactor(REAL psi);

// GB50010-2010 6.2.5: the additional eccentricity e_a = max(h/30, 20 mm),
// h the section's depth in the direction of the eccentricity (mm).
REAL accidentalEccentricity(REAL h);

// GB50010-2010 7.1.2: rho_te taken at least 0.01 (one that is no number
// stays so).
REAL heldTensionBarRatio(REAL rhoTe);
double heldTensionBarRatioWorked(double rhoTe);   // in double, as crackStrainFactorWorked
// GB50010-2010 7.1.2: the cover c_s entering w_max, held within 20..65 mm.
int32_t crackCover(int32_t cs);
// GB50010-2010 Table 3.4.5, environment class 一, grade 三: w_lim of a
// reinforced member, 0.30 mm; 0.20 mm for one under repeated load, taken as
// the crane girder needing a fatigue check of note 2 (the safe side; the
// 0.40 mm of note 1 for dry climates is not taken).
REAL reinforcedCrackWidthLimit(bool repeatedLoad);
// GB50010-2010 7.1.2-1: w_max = alpha_cr psi sigma_s (1.9 c_s + 0.08 d_eq /
// rho_te) / E_s (mm), evaluated wide and rounded once.
REAL crackWidth(REAL alphaCr, REAL psi, REAL sigmaS, int32_t cs, REAL deq, REAL rhoTe, REAL Es);

// GB50010-2010 表 4.2.3-1 (2015 edition), note: f'_y of bars in an axially
// compressed member; the 500 (and 600) grade bars are held to 400 N/mm2
// there: the concrete crushes at a strain of 0.002, which no bar passes
// (0.002 x 2.0e5 = 400). Every other member takes GETFYC. NaN for a code not
// in the bar table.
REAL axialCompressionFyc(int32_t code);
// The bar grade a steel code stands for: a code between two grades of the
// bar table (235, 300, 335, 400, 500, 600) takes the lower one, a code below
// 300 is 235.
int32_t barGradeAtOrBelow(int32_t code);

}  // namespace woj
