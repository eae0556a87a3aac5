// What the joint routines share: the hoop sets of a rectangular joint core and
// the hoops' characteristic value.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "report/arguments.h"
#include "runtime/real.h"

namespace woj::joint {

// One hoop set of a rectangular core by the column width: n legs and the
// effective area of the set from the area of two legs (3.414 is a hoop with
// a diamond tie, 2 + sqrt 2 legs).
struct HoopSet {
    int32_t n;
    REAL area;
};
HoopSet hoopSet(REAL bc, REAL asv2);

// The code's minimum shear of the hoops cannot be met with a spacing that
// truncates to nothing: the spacing then is 1 mm, with the request for a
// larger section or bar (brief report).
void spacingAtLeastOne(int32_t IDG, int32_t& s);

// GB50010-2010 11.6.4 solved for the spacing of the set: s = z f_yv A_svj /
// (gamma_RE V_j - V_c), where rs is that shortfall and z the lever arm; a
// spacing beyond any integer is capped at 1e9 and one that truncates to
// nothing is 1 mm (spacingAtLeastOne). Writes the brief line of the set and
// its spacing. False, with s untouched, when the spacing is no number (a
// strength or area the tables lack).
bool hoopSpacing(REAL lever, REAL FYV, const HoopSet& set, REAL rs, int32_t IDG, REAL HB0, int32_t& s);

// False for a value that is not a number (a bar code that a table lacks).
bool isNumber(REAL x);

// The volumetric ratio rho_v of a hoop set in a rectangular core (cover
// 30 mm) at the spacing s, and lambda_v = rho_v f_yv / f_c with f_c not
// below C35's (GB50010-2010 11.4.17-1); pct is rho_v in per cent.
struct HoopRatio {
    REAL rhov, fc, lamv, pct;
};
HoopRatio hoopRatio(const HoopSet& set, int32_t IDG, REAL BCOL, REAL HCOL, int32_t s, REAL FYV, REAL FC);
// The sheet line of lambda_v.
void lambdaSheetLine(const HoopRatio& r, REAL FYV);

// The ratio rho_v of a core times its spacing, A_s1 sum(l) / A_cor (mm), with
// no line: a rectangular core b x h within the cover c (the hoop set of
// FNDCL), and a circular core of diameter d - 2c with the ties its diameter
// calls for (as CALRSVC).
REAL rectangularRatioTimesSpacing(int32_t IDG, REAL b, REAL h, REAL c);
REAL circularRatioTimesSpacing(int32_t IDG, REAL d, REAL c);

// ---- what a joint core needs whatever its shear (GB50010-2010 11.6.8) --------

// The hoops of a joint core by seismic grade: the least diameter and largest
// spacing of table 11.4.12-2 away from the column root (the joint core takes
// them by 11.6.8), and the least characteristic value lambda_v and volumetric
// ratio rho_v of 11.6.8. Grade 1 or less takes grade 1's row; grade 4 and
// above, which 11.6.8 leaves without minima, keeps grade 3's.
struct CoreMinima {
    int32_t grade;      // the row: 1 to 4
    int32_t code;       // least bar, as a diameter code
    int32_t spacing;    // largest spacing, mm
    REAL lambdaMin, rhoMin;
};
CoreMinima coreMinima(int32_t KGRADE);

// Diameter (mm) of a hoop code, 7 being the 6.5 mm bar.
REAL hoopDiameter(int32_t IDG);

// The bar the core takes: the input's, or the table's least bar when the
// input's is thinner, with a line on both reports saying so.
int32_t coreHoopCode(int32_t IDG, const CoreMinima& m);

// The least of several bounds and the rule that gave it: CANDIDATE and its
// RULE replace VALUE and GOVERNS where CANDIDATE is the less (a NaN never).
template <class T, class Rule>
void takeLesser(T& value, Rule& governs, T candidate, Rule rule) {
    if (candidate < value) {
        value = candidate;
        governs = rule;
    }
}

// What sets the spacing of the core hoops.
enum class SpacingRule { Shear, Detailing, Lambda, Rho };

// The spacing (whole mm, down) that meets the shear formula, the detailing
// cap and both minima at once: sShear is the spacing of the shear formula (0
// when the concrete carries the shear), sCap the detailing cap, rhoS the
// core's A_s1 sum(l) / A_cor. lambda_v = rho_v f_yv / f_c with f_c not below
// C35's (GB50010-2010 11.4.17). At least 1 mm.
struct CoreSpacing {
    int32_t s, sShear, sCap, sLambda, sRho;
    SpacingRule governs;
};
CoreSpacing coreSpacing(const CoreMinima& m, int32_t sShear, int32_t sCap, REAL rhoS, REAL fyv, REAL fc);
// The rule and what governs the spacing, on both reports.
void coreSpacingLines(const CoreMinima& m, const CoreSpacing& c, REAL rhoS, REAL fyv, REAL fc);

// ---- the loads as the joint takes them ----------------------------------------

// GB50010-2010 11.6.4, 11.6.5: the axial force of the column above in the
// concrete share, compression positive: a column in tension counts as
// N = 0, and no more than `cap` (0.5 f_c A) counts.
REAL jointAxialForce(REAL N, REAL cap);
// The N given and the N used, on both reports; `capSheet` and `capBrief`
// name the cap on the sheet and in the brief ("0.5f_cb_ch_c", "0.5Fc×Bc×Hc",
// or the circular column's forms).
void axialForceLines(REAL N, REAL used, REAL cap, const char* capSheet, const char* capBrief);

// The joint's shear takes its magnitude (GB50010-2010 11.6.4, 11.6.5): the
// sign says which way the beams turn, never how much the core must carry.
// A negative V_j says so on both reports.
REAL jointShear(REAL VJ);

// GB50010-2010 11.6.3: a concentric joint is as wide as the column when the
// beam is at least half the column's width (a threshold of 0.495 b_c gave
// beams of 0.495-0.5 b_c the whole column width and up to 44 % more
// section limit and concrete share).
inline bool jointAsWideAsColumn(REAL Bb, REAL BCOL) { return Bb >= 0.5f * BCOL; }

// ---- the joint's section (GB50010-2010 11.6.3, 11.6.5) ------------------------

// The section limit 0.3 eta_j beta_c f_c A / gamma_RE of a joint (N), A being
// b_j h_j, or the effective area A_j of a joint on a circular column
// (11.6.5).
struct JointLimit {
    REAL etaj, betac, fc;
    REAL bj, hj;      // b_j and h_j; a circular joint's A_j, h_j 1
    bool circular;
    REAL value;
};
JointLimit circularJointLimit(REAL etaj, REAL betac, REAL fc, REAL aj);
// The limit on the sheet, each operand with the places the line is redone
// from (beta_c 0.9333 of C60 printed 0.93 put 4061.91 beside 4076.33): a
// rectangular joint's formula and its substituted line, a circular joint's
// one line.
void jointLimitLines(const JointLimit& l);
// A rectangular joint's brief line of b_j, h_j, f_c and the limit; beta_c
// beside them where it is below 1.
void jointLimitBriefLine(const JointLimit& l);

// The rule of 11.6.3 that gives a rectangular joint its effective width b_j.
enum class JointWidthRule {
    Column,         // concentric, b_b >= b_c/2: b_c
    BeamAndDepth,   // concentric, b_b < b_c/2: b_b + h_c/2
    ColumnCaps,     // concentric, b_b < b_c/2, b_b + h_c/2 past b_c: b_c
    Offset,         // eccentric: 0.5 b_b + 0.5 b_c + 0.25 h_c - e_0, the least
    OffsetBeam,     // eccentric: b_b + h_c/2, the least
    OffsetColumn,   // eccentric: b_c, the least of the three
};
// b_j, the rule that gave it, the two widths it was compared with and the
// limit on b_j h_c. An eccentricity e_0 below 1 mm is none; one past b_c/4
// is refused before (jointEccentricity).
struct JointSection {
    REAL bj;
    JointWidthRule rule;
    REAL bc, offsetWidth, beamWidth;   // b_c, 0.5 b_b + 0.5 b_c + 0.25 h_c - e_0, b_b + h_c/2
    JointLimit limit;
};
JointSection jointSection(REAL Bb, REAL BCOL, REAL HCOL, REAL e0, REAL etaj, REAL betac, REAL fc);
// b_j's lines on both reports, and the limit's on the sheet.
void jointSectionLines(const JointSection& s);

// ---- what the joint routines can work with (report/arguments.h) ------------

// The names and rules the joint routines' tables share. The hoop bar: of
// the two-leg table in a rectangular core (rule::hoopDiameter), of the bar
// table in a circular one (rule::barDiameter).
inline constexpr Argument kHoopBar{"箍筋直径", "箍筋直径"};
// beta_c of GB50010-2010 6.3.1 (C80's 0.7999 to 1.0, `betaC`), f_c and f_t
// of a grade C15 to C80 (Table 4.1.4), f_yv of a hoop bar (Table 4.2.3-1:
// 210 to 360, the most that shear takes, `hoopStrength`).
inline constexpr Argument kBetaC{"混凝土强度影响系数βc", R"(混凝土强度影响系数$\beta_c$)"};
inline constexpr Argument kFc{"混凝土抗压强度fc", "混凝土抗压强度$f_c$"};
inline constexpr Argument kFt{"混凝土抗拉强度ft", "混凝土抗拉强度$f_t$"};
inline constexpr Argument kFyv{"箍筋抗拉强度fyv", R"(箍筋抗拉强度$f_{yv}$)"};
RealRule betaC();
RealRule hoopStrength();
// a's, h_b0 a number above a's, given as `asb` and printed as `asbText`;
// nothing is said of it where a's is itself refused (`asbTaken` false).
inline constexpr Argument kBeamBarCentre{"梁纵筋合力点至边缘a's", R"(梁纵筋合力点至边缘$a^,_s$)"};
inline constexpr Argument kBeamDepth{"梁有效高度hb0", R"(梁有效高度$h_{b0}$)"};
RealRule aboveBarCentre(double asb, bool asbTaken, const std::string& asbText);
// A rectangular column's b_c and h_c: the core within the 30 mm covers.
inline constexpr Argument kColumnWidth{"柱截面宽度bc", "柱截面宽度$b_c$"};
inline constexpr Argument kColumnDepth{"柱截面高度hc", "柱截面高度$h_c$"};
RealRule coreSide();
// The forces, the beam and eta_j as the joint routines name them.
inline constexpr Argument kColumnForce{"上柱轴力N", "上柱轴力$N$"};
inline constexpr Argument kJointShear{"节点剪力Vj", "节点剪力$V_j$"};
inline constexpr Argument kBeamWidth{"梁宽bb", "梁宽$b_b$"};
inline constexpr Argument kEtaJ{"约束影响系数ηj", R"(约束影响系数$\eta_j$)"};
// eta_j of 11.6.3: above nil and not above 1.5.
RealRule etaJ();

// The rows a joint on a rectangular column shares (RNDPJR, RNDPJR9): the
// core within its covers, the hoop bar, beta_c, f_c, f_t, f_yv, a's, h_b0,
// V_j, the beam's width and eta_j, then the routine's own rows (OWN).
struct CoreArguments {
    REAL BCOL, HCOL;
    int32_t IDG;
    REAL BETAC, FC, FT, FYV;
    int32_t IAB;
    REAL HB0, VJ, Bb, ETAJ;
};
std::vector<ArgumentRow> rectangularCoreTable(const CoreArguments& a, std::initializer_list<ArgumentRow> own);

// ---- the hoops a rectangular core's shear sizes ----------------------------

// What the shear of a rectangular core (RNDPJR, RNDPJR9) sizes its hoops
// with: the set of dg bars, asv2d the area of two legs, the lever arm
// h_b0 - a's they work over, V_j by its magnitude and the concrete's share
// R_c (N).
struct CoreHoops {
    HoopSet set;
    REAL asv2d;
    int32_t dg;
    REAL lever, vj, rc;
};

// The two brief-report lines of the hoops h at the spacing s in the core a:
// bar, spacing, core sizes, rho_v (per cent, of r), f_yv, f_c, then
// lambda_v, rho_v and V_j (N). `ratioTag` is the label of rho_v in the first
// line ("RSV" or "RSV=", as each joint routine has it).
void hoopLines(const CoreArguments& a, const CoreHoops& h, int32_t s, const HoopRatio& r, const char* ratioTag);

}  // namespace woj::joint

namespace woj::joint {

// ---- the restraint factor of the orthogonal beams (GB50010-2010 11.6.3) ------

// 11.6.3 allows eta_j up to 1.5 only for a concentric joint with beams on all
// four sides at least half the column's width, a cast floor and orthogonal
// beams at least 3/4 of the frame beam's depth; otherwise it shall be 1.0,
// and at intensity 9 it should be 1.25. A routine takes 1.0 where it can see
// a condition fail (its table refuses a value past 1.5) and names the conditions it
// cannot see.
struct JointEtaSight {
    bool concentric = true;    // beam and column centre lines meet
    bool eccentricityKnown = true;   // false: the routine is not given e_0
    bool wideBeams = true;     // the beams at least half the column's width
    bool bothSides = true;     // beams on both sides of the frame direction
    const char* narrowText = "bb<bc/2";         // the narrow-beam condition, brief
    const char* narrowSheet = "b_b<b_c/2";      // and sheet
};
enum class Intensity { Nine, Unknown };
// ETAJ within 0 < eta_j <= 1.5, as the routine's table holds it (etaJ).
struct JointEta {
    REAL given, used;
};
JointEta jointEta(REAL ETAJ, const JointEtaSight& sight);
// The factor's lines on both reports: why 1.0 was taken, or the conditions
// of a factor above 1.0 left to the designer (with 1.25 at intensity 9).
void jointEtaLines(const JointEta& e, const JointEtaSight& sight, Intensity k);

// 11.6.3's effective widths of an eccentric joint hold for e_0 up to b_c/4;
// past it the joint asks for a haunch and the clause gives no width.
struct JointEccentricity {
    REAL e0, quarter;   // e_0 and b_c/4, mm
    bool pastQuarter;   // the joint is refused
};
JointEccentricity jointEccentricity(REAL e0, REAL BCOL);
// A refusal's lines on both reports and its text in `field`; nothing for a
// joint within the clause.
void jointEccentricityLines(const JointEccentricity& c, int32_t field);

// A joint on a rectangular column as 11.6.3 takes it: the factor it allows
// (concentric below 1 mm of e_0, beams at least half b_c wide, on both sides
// where `bothSides`) and the eccentricity its widths hold for, with their
// lines and refusals (in `field`). eta_j as used into `etaj`; false when the
// joint cannot be worked with them.
bool rectangularJointFactor(REAL ETAJ, REAL e0, REAL Bb, REAL BCOL, bool bothSides, Intensity k, int32_t field,
                            REAL& etaj);

}  // namespace woj::joint
