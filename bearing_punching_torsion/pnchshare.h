// What the slab-punching routines of 501 to 505 share: the result lines of
// dialog 109, the end of both reports, and the input checks both dialog
// routines make.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// GB50010-2010 6.5.1 would have sigma_pc,m between 1.0 and 3.5 N/mm2; the
// dialogs take 0 (no prestress) or that range and only warn about any other
// value.
bool precompressionOffRange(REAL SPCM);
// The sigma_pc,m and concrete-grade warnings (no input error).
void warnPunchPrecompression(const REAL& SPCM);
// The warning with the value the calculation goes on with, when the dialog
// warned of it: in the brief report (unit 8), the sheet (9), or both (0).
void notePunchPrecompression(REAL SPCM, int unit = 0);
// GB50010-2010 6.5.3-2: the concrete's share of a slab with punching
// reinforcement, (0.5 f_t + 0.25 sigma_pc,m) eta u_m h0, in N; with seismic
// design 11.9.4-2's (0.3 f_t + 0.15 sigma_pc,m) eta u_m h0, before gamma_RE.
REAL reinforcedPunchingConcrete(bool seismic, REAL ft, REAL SPCM, double etaUmH0);
// GB50010-2010 6.5.3-2: the stirrups that carry alone what the concrete's
// share leaves of the load, A_svu = (F_l - V_c)/(0.8 f_yv), in mm2; `load`
// F_l in N (with seismic design 11.9.4-2's gamma_RE F_l), `concrete` V_c in
// N, as reinforcedPunchingConcrete gives it.
REAL punchingStirrupArea(double load, double concrete, REAL fyv);
// GB50010-2010 6.5.1-1: the punching capacity of a slab without punching
// reinforcement, (0.7 beta_h f_t + 0.25 sigma_pc,m) eta u_m h0, in N; with
// seismic design 11.9.4-3's (0.42 beta_h f_t + 0.15 sigma_pc,m) eta u_m h0
// over gamma_RE (Table 11.1.6's shear row, kGammaREShear).
REAL unreinforcedPunchingCapacity(bool seismic, REAL betah, REAL ft, REAL SPCM, double etaUmH0);
// That capacity with the values its lines substitute.
struct UnreinforcedPunching {
    bool seismic = false;
    REAL betah, ft, SPCM, eta, um;
    double h0 = 0.0;
    REAL Flu;
};
UnreinforcedPunching unreinforcedPunching(bool seismic, REAL betah, REAL ft, REAL SPCM, REAL eta, REAL um, double h0);
// The widths the capacity's lines give beta_h, sigma_pc,m (one place), u_m
// and h0 (whole, or with a point), and the result (kN, or N).
struct PunchingLineShape {
    int betah = 4, spcm = 4, um = 7, h0 = 5;
    bool wholeH0 = false;
    int result = 7, places = 1;
    bool newtons = false;
};
// The brief report's two lines, the formula and it substituted; `after`
// follows the result on its line.
void unreinforcedPunchingBrief(const UnreinforcedPunching& u, const PunchingLineShape& shape,
                               const std::string& after = "");
// The sheet's: the capacity named `name`, the formula on a line of its own
// and the substitution after `lead`, or both on one line (`joined`).
struct PunchingSheetForm {
    const char* name = "F_{lu}";
    const char* lead = "";
    bool joined = false;
};
void unreinforcedPunchingSheet(const UnreinforcedPunching& u, const PunchingLineShape& shape,
                               const PunchingSheetForm& form);
// GB50010-2010 6.5.1: beta_h of a slab of thickness IBH, 1.0 up to 800 mm,
// 0.9 from 2000 mm, linear between.
REAL punchingDepthFactor(int32_t IBH);
// beta_h as a report line prints it: the clause's own 1.0 and 0.9 with two
// places in `width`, an interpolated value as a substituted value with five
// at the least, so that a line that substitutes it redoes to the value it
// prints (0.98 for 0.98333 put a 1000 mm slab's F_lu 10 kN out).
Field depthFactorText(int width, REAL betah);
// eta (6.5.1's min(eta1, eta2)) as the report lines print it: three places
// at the least, more where a line that substitutes eta needs them to redo
// to what it prints (0.902 for 0.90230 put a corner column's F_lu 62.59 kN
// 0.02 kN out).
Field punchingEtaText(REAL eta);
// sigma_pc,m as the capacity lines substitute it: its one place, more where
// the value entered has more.
Field punchingPrecompressionText(int width, REAL SPCM);
void warnPunchConcrete(const int32_t& ICS);
// Whether 计算 takes a slab of thickness IBH with its bars IA from the face:
// both given, the bars inside the slab.
bool slabDepthTaken(int32_t IA, int32_t IBH);
// The previews, drawn only for what 计算 takes (else left blank): 501-504's
// column B x L (B 0: a round one of diameter L) on its slab, 505's joint
// column B x L.
void drawSlabPreview(int32_t IB, int32_t IH, int32_t KB, int32_t IA, int32_t IBH);
void drawJointPreview(int32_t IB, int32_t IH);
// a_s: zero, or at or beyond the far face of a slab of thickness IBH (when
// IBH itself passed its check): one box and one more input error.
void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR);
// The opening's deduction LNG must leave of the critical perimeter um0 (as
// the calculation takes it for the column's position) a length; else the
// box and one more input error. Checked only once the sizes themselves
// passed (`sizesValid`).
void checkPunchPerimeter(double um0, const int32_t& LNG, bool sizesValid, int32_t& IERR);

// GB50010-2010 9.1.11-1: stirrups or bent-up bars count against punching
// only in a slab at least 150 mm thick.
inline constexpr int32_t kReinforcedPunchingSlab = 150;
bool punchingReinforcementAllowed(int32_t IBH);
// Both reports: the slab of thickness IBH is too thin for punching
// reinforcement, so the steel (as the brief report names it, such as
// "箍筋Asvu= 400.0mm^2", and as the sheet does) is not counted.
void noteThinSlab(int32_t IBH, const std::string& briefSteel, const std::string& texSteel);

// GB50010-2010 9.1.11-3: the bend of bent-up bars, 30 to 45 degrees. The
// angle worked: a steeper bend is worked at 45 (a larger sine would credit
// more than the clause), one below 30 is refused (0).
int32_t bentBarAngle(int32_t LTHE);
// Both reports' line on a bend the calculation did not take as entered:
// worked at 45 (`worked` 45 for LTHE above 45) or refused (`worked` 0).
void noteBentBarAngle(int32_t LTHE, int32_t worked);
// The refusal's text, with the range.
std::string bentBarAngleRefusal(int32_t LTHE);
// f_y of bent-up bars against punching: Table 4.2.3's note holds the
// strength of bars in shear, torsion and punching to 360 N/mm2 (f_yv).
REAL bentBarStrength(int32_t ISS);
// Both reports' line when the cap took off strength (HRB500 and up).
void noteBentBarStrength(int32_t ISS);

// GB50010-2010 6.5.3: with punching reinforcement the section outside the
// reinforced zone is checked by 6.5.1 as well; the dialog gives no extent of
// the zone, so the sheet leaves that check to the engineer.
void noteOutsideReinforcedZone();

}  // namespace woj
