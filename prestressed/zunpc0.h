// Prestressing data by code, and the report lines that name it. These write
// only to the two report units the compute road has opened (8 and 9).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/prestressing.h"
#include "report/places.h"
#include "runtime/real.h"

namespace woj {

// fpy and Ep of a prestressing-steel kind; names the kind in both reports.
// A code outside the table writes nothing and leaves EP and FPY as they were.
void SUBGETFPY(const int32_t& KFLAG, const int32_t& JSS, REAL& EP, REAL& FPY);
// The sheet line naming the duct forming and the tensioning method
// (KMETHOD 1 pretensioning, any other post-tensioning).
void WRT9(const int32_t& KD, const int32_t& KMETHOD);
// sigma_con = psi * fptk, with its sheet line.
REAL CSIGCON(const int32_t& IFPTK, const REAL& PSI);
// Friction coefficient mu by steel kind and duct kind; 0 where none exists.
REAL GETRMU(const int32_t& JSS, const int32_t& KD);
// Wobble coefficient kappa per metre by duct kind; unchanged outside 1..5.
void GTKAPPA(const int32_t& KD, REAL& KAPPA);

// fptk of a steel-kind code: the strand codes 1577 and 1866 are the 1570 and
// 1860 classes.
REAL fptkOfKind(int32_t JSS);
// WOJ-101 takes a strength class and names its tendons strands: a class
// made as wire and as strand (1570, 1860) is the strand (1577, 1866), whose
// f'_py is 390, not the wire's 410 (GB50010-2010 表 4.2.3-2). Any other
// class is its own code.
int32_t strandOfClass(int32_t JSS);
// The tendon steel counts as a threaded bar (980, 1080, 1230).
bool isThreadedBar(int32_t JSS);
// The tendons as the input lines name them: the kind of steel of `code` (a
// steel-kind code) and its class, with the f_ptk sigma_con is taken of and,
// for a threaded bar, the f_pyk its control stress is bounded by. On the
// sheet "钢绞线1860级,\ $f_{ptk}=1860N/mm^2$"; in the brief report
// "钢绞线1860级,Fptk=1860MPa".
std::string tendonSteelText(int32_t code, bool sheet);
// A factor of a substituted product on the sheet, F7.1, in brackets when
// negative (an eccentricity above the centroid): "\times(  -13.3)".
std::string bracketedFactor(REAL v);
// GB50010-2010 10.2.1 (note to Table 10.2.1): the relaxation loss of wires
// and strands is 0 when sigma_con/f_ptk <= 0.5; the k(sigma_con/f_ptk - c)
// formulas would turn negative below it.
bool relaxationNegligible(double ratio);
// The two report lines of that case: the ratio and sigma_l4 = 0.
void relaxationZeroLines(const REAL& ratio);
// GB50010-2010 Table 10.2.1: sigma_l4 = k (sigma_con/f_ptk - c) sigma_con of
// wires and strands (0 at a ratio of 0.5 or less), with its line in both
// reports. k and c are printed as the formula has them; sigma_con with
// `sconDecimals` decimals, as the caller's sigma_con line substitutes it.
REAL wireRelaxation(const char* k, const char* c, double kv, double cv, REAL scon, REAL fptk, int sconDecimals = 0);
// GB50010-2010 Table 10.2.1: sigma_l4 = 0.03 sigma_con of threaded bars, or
// 0.08 sigma_con of medium-strength wire, worked in double: 0.03 x 922.50
// is 27.675, which a REAL holds as 27.674999 and prints 27.67.
double fixedRelaxationLoss(bool threaded, REAL scon);
// The REAL a loss worked in double is carried as: the nearest, or where
// that one falls on the other side of a half the loss sits on (27.675 held
// as 27.674999), its neighbour, so that the sums it enters print it as its
// own line does.
REAL carriedLoss(double v);
// The same with its line in both reports.
REAL fixedRelaxation(bool threaded, REAL scon, int sconDecimals = 0);

// The verdicts of the construction-stage check of GB50010-2010 10.1.11
// (basis/prestressing.h), both reports: each edge (下边缘, 上边缘) named by
// the sense its stress has, sigma_cc in compression and sigma_ct in tension,
// against its own limit, 0.8 f'_ck or f'_tk (1.2 f'_tk at the end section of
// a simply supported member). The stresses' own lines and the source of
// f'_ck and f'_tk are the caller's.
void tensioningStageLines(const TensioningStageCheck& c);
// WOJ-103 and WOJ-104 are given no strength at tensioning: f'_ck and f'_tk
// are the grade's, the most the concrete can have by then. Both reports say
// so, before the edges' verdicts.
void gradeStrengthsAtTensioning(int32_t grade, REAL fck, REAL ftk);

// GB50010-2010 10.1.3 (`controlStressLimit` in basis/prestressing.h) in the
// reports' words. `code` is a steel-kind code (WOJ-101 and WOJ-104 pass
// `strandOfClass` of their class). The limit, or the raised one, with the
// numbers it is made of: "0.75Fptk=0.75×1860=1395.0MPa" in the brief report
// and a dialog's message, "0.75f_{ptk}=0.75\times1860=1395.0MPa" on the sheet.
std::string controlLimitText(int32_t code, bool raised, bool sheet);
// The kind of steel whose limit that is ("钢绞线", "中强度预应力钢丝", ...).
const char* controlLimitKind(int32_t code);
// A control stress above the limit: both reports say so, with the raised
// limit and the two cases the clause allows it in; above the raised limit
// they say it is not allowed (the dialogs refuse that; a call from anywhere
// else still gets no silent result). Nothing at or below the limit. With
// `effective` the stress is 203's effective prestress sigma_pe, which the
// control stress is at least: the lines name sigma_pe and say so. A
// sigma_con below the floor of its kind (0.4 f_ptk, 0.5 f_pyk for threaded
// bars, `belowControlFloor`) is said to be so with its numbers; the dialogs
// refuse it for wires and strands, and only warn for threaded bars, whose
// floor is advice (不宜). sigma_pe takes no floor.
void controlStressStatement(REAL stress, int32_t code, bool effective = false);

// sigma_con = psi f_ptk in double of psi as given (the fewest places that
// give its REAL back): a line printing it past its hundredth showed a REAL's
// digits (0.72 x 1080 = 777.6000366).
double controlStress(REAL psi, REAL fptk);

// GB50010-2010 Table 10.2.4: kappa (per metre) and mu of the duct kind KD
// (1..5) for the tendons JSS (a steel-kind code). A threaded bar has a mu
// only in a metal duct and a withdrawn core; elsewhere, and for a KD
// outside 1..5, the value is NaN.
struct DuctFriction {
    REAL kappa, mu;
};
DuctFriction ductFriction(int32_t KD, int32_t JSS);
// The post-tensioned calculations take kappa and mu as typed. Where either
// differs from the table's value for the duct kind chosen (to the digits
// the reports print, 4 and 2 decimals), or the table has no mu for it, both
// reports say what the table gives.
void frictionTableStatement(int32_t KD, int32_t JSS, REAL kappa, REAL mu);

// GB50010-2010 10.2.5: sigma_l5 (and sigma'_l5) as worked hold where the
// yearly mean relative humidity is 40 % or more; below it they are 30 %
// larger. Both reports say so after the lines that give sigma_l5.
void humidityNote();

// Losses that reach the control stress leave the tendons no prestress, and
// every stress after them would be that of a member that cannot exist. When
// sl >= sigcon the reason goes on both reports and into the result line,
// both units are closed and true is returned: the calculation stops there.
// `plain` and `tex` name the loss (σl, \\sigma_l).
bool lossesReachControl(REAL sl, REAL sigcon, const char* plain, const char* tex);

// GB50010-2010 10.2.5: the pre-compression sigma_pc (sigma'_pc) entering the
// shrinkage and creep loss counts as 0 where it is tensile; the formula
// took a tensile one and printed a negative loss. 0 for a negative `spc`
// (both reports say what was taken), `spc` otherwise.
REAL tensilePrecompressionAsZero(REAL spc, const char* plain, const char* tex);
// GB50010-2010 10.2.5-1 (pretensioned) and 10.2.5-3 (post-tensioned): the
// loss by shrinkage and creep, (60 + 340 sigma_pc / f'_cu) / (1 + 15 rho)
// and (55 + 300 sigma_pc / f'_cu) / (1 + 15 rho), sigma_pc as taken; in
// double (a line printing it to the places N_p0 needs showed a REAL's
// 132.422546).
double shrinkageCreepLoss(bool pretensioned, double spc, double fcu, double rho);

// The first batch of losses of a pretensioned member in both reports,
// "④第一批预应力损失" sigma_lI = sigma_l1 + sigma_l3 + sigma_l4, its terms
// and total with the places that add (up to MOST); the total's field is
// TOTALWIDTH wide at two places.
PrintedSum firstLossLines(REAL sl1, REAL sl3, REAL sl4, int totalWidth, int MOST);

// GB50010-2010 10.2.7: a total loss below 100 N/mm2 (pretensioned members)
// or 80 N/mm2 (post-tensioned ones) is taken as that value.
REAL leastTotalLoss(bool pretensioned);
// `sl` held to that least value; where it was below, both reports say so.
REAL heldTotalLoss(REAL sl, bool pretensioned);

// The floor of GB50010-2010 10.1.3 with its numbers: "0.40Fptk=0.40×1860=
// 744.0MPa" in the brief report and a dialog's message, "0.50f_{pyk}=0.50
// \times1080=540.0MPa" on the sheet.
std::string controlFloorText(int32_t code, bool sheet);
// sigma_con = psi f_ptk (- d) as substituted, psi as typed: "σcon=ψfptk=
// 0.755×1860=1404.3MPa" (`d` 0 leaves it out).
std::string controlStressFormula(REAL psi, REAL fptk, int32_t d, REAL sigcon);

// The stage of tensioning (release) at both sections of a simply supported
// member (`tensioningStageSections`, basis/prestressing.h), both reports:
// each section headed with its moment and the tension limit it takes, each
// edge's stress substituted on the sheet, and each edge's verdict naming its
// section and limit (1.2 f'_tk at the end, f'_tk at mid-span). N and e are
// the prestress and its eccentricity below the centroid of `prestressed`;
// the self-weight moment acts on `loaded`. `StageSymbols` are the sheet's
// symbols of the caller's sections. Without `verdicts` (no strength to set
// them against) the stresses alone are written.
struct StageSymbols {
    const char *N, *e, *A, *I, *y, *yTop;   // the prestress and its section
    const char *ILoaded, *yLoaded, *yTopLoaded;   // the section the moment acts on
};
void tensioningStageSectionLines(const TensioningStageSections& c, REAL N, REAL e, const SectionEdges& prestressed,
                                 const SectionEdges& loaded, const StageSymbols& symbols, bool verdicts = true);
// What a section's edge stresses at that stage substitute: the prestress N
// at e on `prestressed` and, where M (N.mm) is not 0, the moment on
// `loaded`, printed in kN.m with `mPlaces` at the least.
struct StageTerms {
    REAL N, e;
    SectionEdges prestressed, loaded;
    double M = 0.0;
    StageSymbols symbols;
    int mPlaces = 2;
};
// One edge's stress at that stage on the sheet, each term substituted.
void stageEdgeLine(const char* edge, bool bottom, const EdgeStress& s, const StageTerms& t);

// GB50010-2010 10.1.17 (`crackingMomentCheck`): M_cr substituted and M_u
// against it, with the verdict, in both reports.
void crackingMomentLines(const CrackingMomentCheck& c);
// How a chapter lays out gamma of 7.2.4 (`plasticityCoefficientLines`).
struct PlasticityLineShape {
    // gamma_m and gamma on one sheet line, a clamped depth named by the
    // clause's range (the 10.1.17 chapters of 101 and 102); else gamma_m,
    // the depth taken beside the depth given, and gamma each on a line of
    // their own, the brief naming both depths too.
    bool joined = true;
    // Table 7.2.4 cited as GB50010-2010's, and gamma_m in the brief (103).
    bool codeCited = false;
    // gamma's width and places in the brief.
    int briefWidth = 6, briefPlaces = 4;
    // What follows gamma on the brief's line.
    std::string briefAfter;
};
// gamma of 7.2.4 (`plasticityCoefficient`) from Table 7.2.4's gamma_m for a
// section h deep (mm), in both reports, with the depth clamp said where it
// was taken: every chapter that works M_cr.
void plasticityCoefficientLines(double gammaM, const PlasticityCoefficient& pc, int32_t h,
                                const PlasticityLineShape& shape = {});
// The sheet's line of M_cr (7.2.3-6, `crackingMoment`) substituted, W_0 with
// the digits M_cr is redone from: the 10.1.17 check's and the cracked
// stiffness's alike.
void crackingMomentSheetLine(REAL spcII, double gamma, REAL ftk, double W0, double Mcr);
// The places a line of M_cr = (sigma + gamma f_tk) W takes (gamma's, and
// the significant digits of W), and `more` places for the precompression
// sigma: from four of gamma's and `wDigits`, raised together where M_cr is
// not redone to its two places of kN.m from them (4.5063 x 10^7 gave
// 782.514 for 782.52, gamma 1.2083 for 1.208333 put 1130.84 for 1130.86).
// `precompression` gives sigma as printed with `more` places more.
struct CrackingMomentPlaces {
    int gamma, wDigits, more;
};
CrackingMomentPlaces crackingMomentPlaces(const std::function<double(int more)>& precompression, double gamma, REAL ftk,
                                          double W, double Mcr, int wDigits);
// The same line of any chapter: `lead` up to the opening bracket, the
// precompression at the edge as the chapter substitutes it (sigma_pcII, or
// 102's sigma_pe A_p (1/A_c + e_p/W) of the tendons), the pair of
// `brackets` around it and gamma f_tk ("()" or "[]"), M_cr (kN.m) in a
// field `McrWidth` wide, gamma and W with the places `p`.
void crackingMomentSheetLine(std::string_view lead, std::string_view precompression, const char* brackets,
                             double gamma, REAL ftk, double W, double Mcr, int McrWidth, const CrackingMomentPlaces& p);

// GB50010-2010 10.1.12 (`tensionZoneSteel`): where the zone at `edge`
// ("上边缘") is in tension at the stage of tensioning and its steel is short
// of 0.15 % A, a warning naming the area wanted, in both reports; nothing
// otherwise. `steel` and `steelTex` name the steel that counts ("A\"s+A\"p").
void tensionZoneSteelLines(const TensionZoneSteel& z, const char* edge, const char* steel, const char* steelTex);

// GB50010-2010 10.1.11 for a post-tensioned member: the concrete carries the
// largest prestress while the jack still holds the tendon, before lock-off,
// when only the friction to the section (sigma_l2) has been lost; the
// anchorage loss sigma_l1 comes at lock-off. N = (sigma_con - sigma_l2) A_p,
// in N (the force after anchoring understated the stage: a 300 x 800 beam
// passed its bottom edge with 15.99 <= 16.08 where the jack's force gives
// 16.77).
double forceBeforeLockOff(double scon, double sl2, double Ap);

// A size or an area the user typed, as a line substitutes it: D places at
// the least and more where the value was typed with them (a_p 68.35, not
// 68.3, beside a line worked from 68.35), the field one wider for each; and
// that value, read back, for the line's redo.
Field givenField(int w, int d, REAL v);
double givenAt(REAL v, int d);

// A line worked in double gives its result to the last place it prints,
// past a REAL's seven digits too: PLACES (a line's operands' places, which
// substitutedPlaces finds to those digits) raised together, up to
// kMostExtraPlaces, until REDO gives RESULT to RESULTPLACES (redoesTo);
// PLACES where no raise does.
std::vector<int> placesGivingExactly(const std::vector<int>& PLACES, double result, int resultPlaces,
                                     const std::function<double(const std::vector<int>& places)>& REDO);

// The member's own weight on its section's outline, g = 25A
// (kMemberUnitWeight), and its moment at mid-span, M_g = g l0^2/8
// (`selfWeightMoment`), in both reports: A, g and l0 with the places M_g is
// redone from. `lead` opens the brief report's line (" 跨中截面:"); the
// sheet says what A is made of where `areaTex` names it ("b^’_fh^’_f+...").
// M_g is printed to two places, or more where g and l0 as printed give
// it only so: the places it takes, which a line substituting it starts from.
int selfWeightLines(const SelfWeightMoment& w, const char* lead, const char* areaTex = "");

// The places of a line's operands: FOUND, those it took when it searched
// fewer of them, where the line redone from them gives RESULT printed with
// RESULTPLACES decimals (a line that redid keeps its digits); else all of
// them searched from LEAST (substitutedPlaces).
std::vector<int> placesFoundOrSearched(const std::vector<int>& found, const std::vector<int>& least, double result,
                                       int resultPlaces,
                                       const std::function<double(const std::vector<int>& places)>& REDO);

}  // namespace woj
