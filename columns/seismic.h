// Seismic column shear and the confinement of rectangular column ends:
// stirrups for shear in both directions, the minimum volumetric stirrup
// ratio and its two tables. The routines write into the brief report
// (unit 8) and the sheet (unit 9) their caller holds open.
#pragma once
#include <cstdint>
#include <string>

#include "basis/concreteshear.h"
#include "report/arguments.h"
#include "runtime/real.h"

namespace woj {

// Minimum stirrup characteristic value λv by seismic grade (1..4) and
// axial compression ratio AN (GB50010-2010 Table 11.4.17: the row whose
// bound is the first not below AN). Another grade: an error record on unit 8
// (field 1025 too) and NaN; AN below nil, past the table's end
// (lambdaVTableEnd) or no number: named on both reports, the first in field
// 1025, and NaN (the confinement designs refuse such a ratio first,
// confinementRatio).
REAL FDALMDR(const int32_t& KGRADE, const REAL& AN);
// The last n Table 11.4.17 gives a λv for: 0.90 for grade 1, 1.05 for the
// others.
REAL lambdaVTableEnd(const int32_t& KGRADE);

// Floor of the volumetric stirrup ratio (fraction) by short-column flag
// (1 short, 0 not) and seismic grade.
REAL FDPVMINR(const int32_t& KSHORT, const int32_t& KGRADE);

// GB50010-2010 11.4.8: under tension the stirrups' term fyv Asv h0/s is at
// least 0.36 ft b h0: the least Asv/s (mm2/mm) from ft b h0 (N), fyv, h0.
REAL tensionStirrupFloor(const REAL& ftbh0, const REAL& fyv, const REAL& h0);
// Raises ASVS to that floor where it governs and says in both reports which
// does; DIR names the direction ("x向", or "" for a single one).
void tensionFloor(const char* dir, const REAL& ftbh0, const REAL& fyv, const REAL& h0, REAL& asvs);

// The hoop spacing for a volumetric ratio, s = A_s1 sum(l) / (A_cor rho_v)
// with the one-bar area of the d mm bar, and its sheet line.
REAL volumeRatioSpacing(int32_t d, const REAL& suml, const REAL& acor, const REAL& rhov);

// GB50010-2010 table 11.4.12-2: the largest hoop spacing (mm) of a column
// end's confined zone by seismic grade, where the least longitudinal bar d
// is not known the mm limit alone: 100 for grades 1 and 2 (with 6d, 8d),
// 150 for grades 3 and 4 (with 8d; 100 at the column base).
REAL confinedSpacingLimit(const int32_t& KGRADE);
// The table's words for that limit, for both reports.
const char* confinedSpacingRule(const int32_t& KGRADE);
// The hoops chosen for a confined zone of a column of seismic grade KGRADE:
// IDG mm bars of one-bar area AS1 (mm2) in layers of length SUML (mm) round
// the core ACOR (mm2), of strength FYV, lambda_v taken over FCUSED.
struct ConfinedHoops {
    int32_t KGRADE = 0, IDG = 0;
    REAL AS1, SUML, ACOR, FYV, FCUSED;
};

// GB50010-2010 11.4.12: where CAPPEDAS names the column's kind ("短柱", or
// "框支柱" for a frame-supporting one with 10 mm hoops or larger; null where
// neither holds), S above 100 mm is held to 100 mm, with the ratio RHOV =
// AS1 SUML / (ACOR 100) and ALAMV = FYV RHOV / FCUSED the HOOPS then give
// (IDG, the diameter asked for, names the line of a 10 mm hoop); then
// capConfinedSpacing for the HOOPS chosen.
void capShortColumnSpacing(const char* CAPPEDAS, const int32_t& IDG, const ConfinedHoops& HOOPS, REAL& S, REAL& RHOV,
                           REAL& ALAMV);

// The kind a confined zone's 100 mm cap holds for: "短柱" (KSHORT 1), or
// "框支柱" (KCOL >= 20) where its hoops are THICK enough (10 mm or more);
// null where neither.
const char* confinementCapKind(const int32_t& KSHORT, const int32_t& KCOL, bool THICK);

// Holds the spacing S (mm) of the HOOPS to the limit of their seismic grade
// and says in both reports which limit governs; a capped S gives back the
// ratio RHOV the hoops then provide and ALAMV = FYV RHOV / FCUSED.
// SHORTCAPPED names the kind ("短柱", "框支柱") S was already held to 100 mm
// for; null where it was not.
void capConfinedSpacing(const ConfinedHoops& HOOPS, const char* SHORTCAPPED, REAL& S, REAL& RHOV, REAL& ALAMV);

// The size of the shear V (N) that GB50010-2010 11.4.7 designs for; a
// negative V says so in both reports, DIR naming the direction ("x向", or ""
// for a single one).
REAL shearSize(const char* dir, const REAL& V);

// The concrete grade (C15..C80, as a real) whose f_c is FC: the rows of
// Table 4.1.4-1 give back their own grade. For the values of a grade a
// routine given only f_c needs (f_t, beta_c).
REAL concreteGradeOfFc(const REAL& FC);

// GB50010-2010 11.4.6: gamma_RE V <= c beta_c f_c b h0, c = 0.20 for a frame
// column with lambda > 2, 0.15 for lambda <= 2 and for a frame-supporting
// column. The column's kind is not known to the routines that take it:
// past lambda 2 a frame column's 0.20 is taken, and their reports say so
// (seismicShearFactorLines). B and H0 in mm (a caller that knows only b h0
// gives it as B, with H0 1).
struct SeismicShearLimit {
    REAL c;         // the factor taken
    bool frame;     // lambda > 2: a frame column's 0.20
    double bound;   // c beta_c f_c b h0 (N), before it is stored
};
SeismicShearLimit seismicShearLimit(const REAL& lambda, const REAL& betac, const REAL& fc, const REAL& B,
                                    const REAL& H0);
// Both reports on the factor taken: the sheet's record "截面限制条件(规范
// 11.4.6): ..." with WORK (the sheet's working of b h0, or nothing) before
// lambda's side of 2 and, past it, the frame column's 0.20 it took; the brief
// report names that factor past lambda 2, and with BRIEFBOTHSIDES the 0.15
// at or below it too. DIR names the direction ("x向", or "" for a single one).
void seismicShearFactorLines(const char* dir, const SeismicShearLimit& limit, const std::string& WORK,
                             bool BRIEFBOTHSIDES = false);

// GB50010-2010 11.4.6 before any stirrups are designed (seismicShearLimit),
// with b h0 = FTBH0 / f_t and f_t, beta_c of the grade FC stands for. V is
// the shear's size (N).
struct SeismicShearSection {
    REAL FC, FTBH0, V;     // as given
    REAL ft, betac, bh0;   // of the grade FC stands for; b h0 = FTBH0 / f_t
    REAL c;                // 0.20 past lambda 2 (a frame column's), else 0.15
    REAL acting, limit;    // gamma_RE V = 0.85 V and c beta_c f_c b h0
    bool frame;            // lambda > 2
    bool holds;            // acting <= limit
};
SeismicShearSection seismicShearSection(const REAL& lambda, const REAL& FC, const REAL& FTBH0, const REAL& V);
// Its lines on both reports (DIR names the direction, "" for a single one):
// the factor taken past lambda 2, the check, and where the section is too
// small the refusal (seismicShearSectionRefusal).
void seismicShearSectionLines(const char* dir, const SeismicShearSection& s);
std::string seismicShearSectionRefusal(const char* dir);

// GB50010-2010 11.4.7 and 11.4.8, the concrete's share of a seismic
// column's shear with its axial force: seismicConcreteShear of
// basis/concreteshear.h, beside 6.3.12 and 6.3.14's.
// Its line on the sheet, the formula substituted with lambda as held and a
// V_cN below nil said to be taken as nil; DIR names the direction ("x向", or
// "" for a single one).
void seismicConcreteShearLine(const char* dir, const SeismicConcreteShear& s);

// Stirrup area per spacing (mm2/mm) a rectangular column needs for the
// seismic shears VX, VY (N, either sign) with the axial force FN (N, tension
// positive). The sheet gives each direction's V_cN and A_sv/s as worked out
// (a V_cN or A_sv/s below nil with the nil taken), and the axial force by its
// sense and size. ALAMX, ALAMY come back limited to 1..3. A direction whose
// section fails 11.4.6 gets no stirrups: its A_sv/s is not a number, both
// reports say the section must grow and field 1025 holds the first such
// line. An argument outside its range (a size, f_t b h0 or f_yv of nil or
// less, f_c outside C15..C80, a shear span ratio below nil, a force that is
// no number) is named on both reports, the first in field 1025, and nothing
// is worked (both A_sv/s no number).
void CALVCRE(const int32_t& KPRINT, const REAL& A, const REAL& FC, REAL& ALAMX, REAL& ALAMY,
             const REAL& FTBH0X, const REAL& FTBH0Y, const REAL& FYV, const REAL& FN, const REAL& H0X,
             const REAL& H0Y, REAL& ASVSX, REAL& ASVSY, const REAL& VX, const REAL& VY);

// GB50010-2010 Table 11.4.16 for a frame-supporting column: n at most 0.60
// (grade 1) or 0.70 (grade 2). The table has no frame-supporting column of
// grades 3 and 4; they take grade 2's 0.70. Its notes 4 and 5 raise the limit
// by at most 0.15 with hoops or a core the routines here cannot see: past the
// table's value the column holds only with them, past the value and 0.15 it
// is refused.
struct FrameSupportingRatio {
    REAL limit;      // the table's value taken
    REAL most;       // with notes 4 and 5: limit + 0.15
    bool ofGrade2;   // a grade the table has no value for: grade 2's
    bool within;     // n <= limit
    bool refused;    // n > most
};
FrameSupportingRatio frameSupportingRatio(const int32_t& KGRADE, const REAL& AN);
// Its lines on both reports, n to the places the comparison needs.
void frameSupportingRatioLines(const int32_t& KGRADE, const REAL& AN, const FrameSupportingRatio& r);

// The axial ratio a confinement design may take. Every column: Table
// 11.4.17 has no lambda_v past n 0.9 for grade 1 and 1.05 for grades 2 to 4
// (lambdaVTableEnd), the most 11.4.16 allows after every allowance; a
// frame-supporting one (KCOL >= 20) also frameSupportingRatio. A grade
// outside 1..4 is checked by neither (FDALMDR names it).
struct ConfinementRatio {
    bool pastTable;        // n past Table 11.4.17's end
    REAL tableEnd;
    bool frameSupporting;  // `fs` was worked
    FrameSupportingRatio fs;
    bool refused() const { return pastTable || (frameSupporting && fs.refused); }
};
ConfinementRatio confinementRatio(const int32_t& KGRADE, const int32_t& KCOL, const REAL& AN);
// Its lines on both reports: past the table the refusal alone, else a
// frame-supporting column's check.
void confinementRatioLines(const int32_t& KGRADE, const REAL& AN, const ConfinementRatio& r);
// GB50010-2010 11.4.17-3: a frame-supporting column (KCOL >= 20) takes ALAMV
// 0.02 above the table's; the value as both reports print it ("0.13", or
// "0.13+0.02=0.15").
std::string confinementLambdaV(const int32_t& KCOL, REAL& ALAMV);

// The hoop a confinement design starts from: IDG, or the least diameter of
// Table 11.4.12-2 (seismicHoopLeastDiameter) where IDG is thinner, said in
// both reports.
int32_t leastConfinementHoop(const int32_t& KGRADE, const int32_t& IDG, const REAL& B, const REAL& H,
                             bool STRICTER);

// f_yv as the seismic column routines name it.
inline constexpr Argument kHoopStrength{"箍筋强度设计值fyv", R"(箍筋强度设计值$f_{yv}$)"};

// What both confinement designs (PVMINR1, PVMINC) take from the same tables,
// as rows of their tables: a seismic grade of Table 11.4.17 (1 to 4,
// `confinementGrade`), the short-column flag 0 or 1 (`shortColumnFlag`;
// another had taken Table 11.4.17's floor of a column of no grade, 0.004
// where grade 1 asks 0.008), f_c of C15 to C80, f_yv above nil and an axial
// ratio n not below nil (n past the table's end is confinementRatio's).
inline constexpr Argument kShortColumn{"短柱标志", "短柱标志"};
inline constexpr Argument kAxialRatio{"轴压比n", "轴压比$n$"};
WholeRule confinementGrade();
WholeRule shortColumnFlag();

// What both confinement designs refuse before any working: the arguments C
// found outside their ranges (both reports name them), then an axial ratio
// past what the clauses allow (confinementRatio, with its lines). True when
// refused; KERR says which.
bool confinementRefused(const ArgumentCheck& c, const int32_t& KGRADE, const int32_t& KCOL, const REAL& AN,
                        int32_t& KERR);

// Minimum volumetric stirrup ratio of the confined end of a B x H column
// (mm) and the stirrup diameter (IDGOUT) and spacing (S) that give it,
// starting from IDG (6..16 mm; for another diameter IDGOUT is IDG, S is not
// a number and both reports say so). KCOL >= 20 marks a frame-supporting
// column, named so on both reports and held to Table 11.4.16's ratio
// (frameSupportingRatio). A hoop thinner than Table 11.4.12-2 allows is
// raised to its least diameter; an axial ratio past Table 11.4.17, or past a
// frame-supporting column's most, is refused (ALAMV, RHOV and S no number).
// So is an argument outside the confinement designs' ranges, or a side of 60
// mm or less (the core is (B - 60) x (H - 60)), named on both reports. KERR
// says whether the design was worked (kArgumentsTaken) or refused, a
// diameter outside the six included.
void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S, int32_t& KERR);
void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S);

}  // namespace woj
