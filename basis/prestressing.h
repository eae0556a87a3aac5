// Clauses of GB50010-2010 the prestressed flexural members share: the
// resultant of the tension steel, the steel stress past the balanced depth,
// the service stress of the tension steel under the characteristic
// combination, the plasticity coefficient of the cracking moment, the
// deflection limit of floor and roof members, the concrete stresses at a
// construction stage and the steel modulus of the crack width. All pure.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// GB50010-2010 10.1.3: the upper limit of the control stress by the kind of
// prestressing steel (`code` as in `prestressingSteel`): 0.75 f_ptk for the
// stress-relieved wires and the strands, 0.70 f_ptk for the medium-strength
// wires (650, 800, 970, 1270), 0.85 f_pyk for the threaded bars. Each may be
// raised by 0.05 f_ptk (0.05 f_pyk) in the two cases the clause names only:
// tendons placed in the service compression zone to raise its crack
// resistance at construction, and offsetting part of the losses from
// relaxation, friction, staged tensioning and the temperature difference
// between tendon and bed. (The relaxation formulas of 10.2.1 stop at 0.8
// f_ptk.) Below, the clause sets a floor: sigma_con 不应 below 0.4 f_ptk for
// the wires and the strands, 不宜 below 0.5 f_pyk for the threaded bars (an
// advice: the calculation goes on, saying so). A code off the table gives
// NaN limits.
struct ControlStressLimit {
    bool yield;        // the base is f_pyk (a threaded bar), else f_ptk
    REAL strength;     // f_ptk or f_pyk, N/mm2
    REAL factor;       // 0.75, 0.70 or 0.85
    REAL limit;        // factor x strength, N/mm2
    REAL raisedFactor; // factor + 0.05
    REAL raised;       // raisedFactor x strength, N/mm2
    REAL floorFactor;  // 0.4 (of f_ptk) or 0.5 (of f_pyk, threaded bars)
    REAL floor;        // floorFactor x strength, N/mm2
    bool floorAdvised; // the floor is 不宜 (threaded bars), else 不应
};
ControlStressLimit controlStressLimit(int32_t code);

// Where a control stress lies against its limits: at or below the limit,
// above it up to the raised one (allowed in the clause's two cases only), or
// above the raised one (not allowed). Equal to a limit as printed (within
// 0.005 N/mm2) is at it; a stress that is no number is within (nothing to say).
enum class ControlStressBand { Within, Raised, Beyond };
ControlStressBand controlStressBand(REAL sigcon, const ControlStressLimit& limit);
// Below the floor of 10.1.3 by more than the printed 0.005 N/mm2 (a stress
// that is no number is not).
bool belowControlFloor(REAL sigcon, const ControlStressLimit& limit);

// GB50010-2010 6.2.10: distance a from the near face to the resultant of
// the forces f_py A_p (at a_p) and f_y A_s (at a_s), mm; in double, for a
// line that substitutes it past a REAL's digits.
double tensionResultantDepth(REAL fpy, REAL Ap, REAL ap, REAL fy, REAL As, REAL as);

// GB50010-2010 6.2.8-3 and 6.2.8-4: the stress of tension steel whose
// compression zone is x = xi h0 deep, sigma = (f - sigma0)(xi - beta1)/(xi_b
// - beta1) + sigma0, held within sigma0 - f' and f (6.2.8, item 3). For
// ordinary bars sigma0 = 0; f, f' and xi_b are the steel's own. In double
// of xi as worked: a line prints the stress past a REAL's seven digits.
double steelStressAtDepth(REAL f, REAL fc, REAL sigma0, double xi, REAL xib, REAL beta1);

// GB50010-2010 7.1.4: gamma'_f = (b'_f - b) h'_f / (b h0), h'_f taken at most
// 0.2 h0; 0 without a compression flange wider than the web.
REAL compressionFlangeRatio(REAL bfp, REAL b, REAL hfp, REAL h0);

// GB50010-2010 7.1.4-5: the inner lever arm of a cracked section, z = [0.87 -
// 0.12 (1 - gamma'_f)(h0/e)^2] h0, at most 0.87 h0. With gamma'_f above 1 the
// formula grows past 0.87 h0 and is held there, so that a wider compression
// flange never shortens the arm.
struct CrackLeverArm {
    double formula;   // the formula's own value, mm
    double z;         // the lever arm taken, mm
    bool held;        // z was held to 0.87 h0
};
CrackLeverArm crackLeverArm(REAL h0, double e, REAL gammaf);

// GB50010-2010 7.1.4-11: e_p = y_ps - e_p0, the distance from the point of
// N_p0 to the resultant of the tension-zone steel A_p and A_s, the point h0
// and z are measured to. y0 and a are heights above the tension face (the
// centroid and that resultant); e_p0 is N_p0's eccentricity below the
// centroid. (The resultant weighted by the prestress forces instead is
// N_p0's own point when nothing acts on the compression side: e_p came out 0
// whatever the steel.)
struct TensionSteelEccentricity {
    REAL yps;   // y0 - a: the resultant below the centroid, mm
    REAL ep;    // y_ps - e_p0, mm
};
TensionSteelEccentricity tensionSteelEccentricity(REAL y0, REAL a, REAL ep0);

// The stress of the tension steel of a prestressed flexural member under
// the characteristic moment M_k (GB50010-2010 7.1.4-10, -11 and -5):
// e = e_p + M_k / N_p0, z = [0.87 - 0.12 (1 - gamma'_f)(h0/e)^2] h0 at most
// 0.87 h0, sigma_sk = [M_k - N_p0 (z - e_p)] / [(A_p + A_s) z], which is
// N_p0 (e - z) / [(A_p + A_s) z].
//
// Below e_min = h0 sqrt(0.36 (1 - gamma'_f) / 0.87) the lever arm shrinks
// faster than e (down to z = 0 at about 0.37 h0), so that the formula's
// stress grows as the moment falls: with e = M_k/N_p0 a beam showed 1494.8
// N/mm2 at 118 kN.m and 228 at 400. The stress is therefore taken at e_min
// there, the least the formula gives: it never falls as M_k grows.
//
// Each step is held as a REAL (`Held::AsReals`, WOJ-101's sheet) or kept in
// double (`Held::InDouble`: 104's line of sigma_sk printed e past a REAL's
// digits, 1429.94666).
struct PrestressedSteelStress {
    double e;       // e_p + M_k / N_p0, mm
    double eMin;    // the e below which the formula's stress would rise again, mm
    double eUsed;   // the larger of e and e_min, mm
    double z;       // the lever arm at eUsed, mm
    bool zHeld;     // z was held to 0.87 h0
    double sigma;   // sigma_sk at eUsed, N/mm2
};
enum class Held { AsReals, InDouble };
// Mk in N.mm, Np0 in N, ep, h0 in mm (ep > 0 with N_p0 nearer the
// compression face than the steel's resultant), area = A_p + A_s in mm2.
PrestressedSteelStress prestressedSteelStress(double Mk, double Np0, REAL ep, REAL h0, REAL gammaf, REAL area,
                                              Held held = Held::AsReals);

// GB50010-2010 7.2.4: the plasticity coefficient of the section's resisting
// moment, gamma = (0.7 + 120/h) gamma_m, with h taken as 400 mm where it is
// less and as 1600 mm where it is more (h itself gave a shallow section too
// large a gamma: 1.65 for h = 300 where the clause gives 1.50).
// In double of gamma_m as the table gives it: gamma's line prints gamma_m
// past its hundredth where it is interpolated (1.4345, which a REAL held as
// 1.43449998).
struct PlasticityCoefficient {
    REAL h;       // the depth the formula took, mm
    double gamma;
    bool held;    // h was taken at 400 or 1600 instead of the section's own
};
PlasticityCoefficient plasticityCoefficient(double gammaM, REAL h);   // h in mm

// GB50010-2010 Table 3.4.3, the row of roof, floor and stair members: the
// deflection limit l0 / divisor, the divisor 200 for l0 < 7 m, 250 for 7 m <=
// l0 <= 9 m and 300 for l0 > 9 m. `brief` and `sheet` name the band of the
// row taken, for the brief report and the sheet.
struct DeflectionLimit {
    int32_t divisor;
    const char* brief;
    const char* sheet;
};
DeflectionLimit floorDeflectionLimit(REAL l0);   // l0 in m

// GB50010-2010 10.1.11: f'_ck and f'_tk at the cube strength f'_cu the
// concrete has at a construction stage, interpolated in Table 4.1.3 (the
// grade table of basis/materials.h). The table begins at 15 N/mm2 and gives
// no strength below it (held to C15's, it would credit a weaker concrete with
// more): `inTable` is false there, and both values are NaN.
struct ConstructionStrengths {
    REAL fcu;       // f'_cu, N/mm2
    REAL fck, ftk;  // f'_ck, f'_tk, N/mm2
    bool inTable;
};
ConstructionStrengths constructionStrengths(REAL fcuPrime);

// GB50010-2010 10.1.11: the concrete at both edges of a section at a
// construction stage, under the prestress N at e below the centroid of the
// section it acts on and the moment M of the self-weight and construction
// loads (sagging positive, N.mm) on the section that carries it:
// sigma = N/A + N e y/I - M y/I at the bottom edge and N/A - N e y'/I + M
// y'/I at the top, compression positive. Each edge is checked in the sense
// its stress has: a compression (sigma_cc) against 0.8 f'_ck, a tension
// (sigma_ct) against f'_tk, or 1.2 f'_tk at the end section of a simply
// supported member (the clause's allowance). A stress or limit that is no
// number does not hold. (Each edge tested in one sense only let a tension
// pass as a compression, and the signed top stress passed any tension.)
struct SectionEdges {
    REAL A;         // area, mm2
    REAL I;         // second moment about the centroid, mm4
    REAL yBottom;   // centroid to the bottom edge, mm
    REAL yTop;      // centroid to the top edge, mm
};
struct EdgeStress {
    REAL axial;     // N/A
    REAL bending;   // the prestress's moment term, signed as it acts here
    REAL load;      // the load moment's term, signed as it acts here
    REAL sigma;     // their sum, compression positive, N/mm2
    bool tension;   // sigma < 0: sigma_ct = -sigma against the tension limit
    REAL magnitude; // |sigma|, the sigma_cc or sigma_ct the limit is set against
    REAL limit;     // 0.8 f'_ck, or the tension limit
    bool holds;
};
// GB50010-2010 10.1.11-1: the compressive stress of the concrete at the
// stage of prestressing may not pass 0.8 f'_ck, f'_ck at the strength the
// concrete has then (f'_cu).
REAL prestressingCompressionLimit(REAL fckPrime);

struct TensioningStageCheck {
    REAL fck, ftk;             // f'_ck, f'_tk taken
    REAL compressionLimit;     // 0.8 f'_ck
    REAL tensionLimit;         // f'_tk, or 1.2 f'_tk at the end of a simply supported member
    bool endOfSimplySupported;
    EdgeStress bottom, top;
    bool holds() const { return bottom.holds && top.holds; }
};
TensioningStageCheck tensioningStageCheck(REAL N, REAL e, const SectionEdges& prestressed, REAL M,
                                          const SectionEdges& loaded, REAL fckPrime, REAL ftkPrime,
                                          bool endOfSimplySupported);

// GB50010-2010 7.1.2-1 takes E_s of the tension steel: the tendons' E_p where
// they are the only tension steel, the bars' E_s where there are no tendons,
// and the smaller of the two where both act (the larger would give the
// smaller width). `brief` and `sheet` name the choice.
struct CrackSteelModulus {
    REAL E;
    const char* brief;   // the choice in words, for the brief report
    const char* sheet;   // the same for the sheet, ending inside the math that names the modulus
};
CrackSteelModulus crackSteelModulus(REAL Ap, REAL Ep, REAL As, REAL Es);

// GB50010-2010 10.1.11 counts the member's own weight at the stage of
// tensioning (release): g = 25 A kN/m on the gross section area A (reinforced
// concrete at 25 kN/m3) and, the member simply supported over l0, the
// mid-span moment M = g l0^2 / 8.
constexpr double kMemberUnitWeight = 25.0;   // kN/m3
struct SelfWeightMoment {
    double area;   // gross section area, mm2
    REAL g;        // kN/m
    REAL l0;       // m
    REAL M;        // kN.m
};
SelfWeightMoment selfWeightMoment(double area, REAL l0);   // area in mm2, l0 in m

// GB50010-2010 10.1.11 at the two sections of a simply supported member
// that govern the stage of tensioning: the end, with no moment, where a
// tension may reach 1.2 f'_tk; and mid-span under the self-weight moment,
// where it may reach f'_tk. With the prestress above the centroid the
// self-weight adds to the bottom's tension at mid-span, so the end alone
// does not cover the member. The moment acts on `loaded` (the section the
// caller's check takes it on).
struct TensioningStageSections {
    SelfWeightMoment weight;
    TensioningStageCheck end;       // M = 0, tension limit 1.2 f'_tk
    TensioningStageCheck midspan;   // M of the self-weight, tension limit f'_tk
    bool holds() const { return end.holds() && midspan.holds(); }
};
TensioningStageSections tensioningStageSections(REAL N, REAL e, const SectionEdges& prestressed,
                                                const SectionEdges& loaded, double grossArea, REAL l0,
                                                REAL fckPrime, REAL ftkPrime);

// GB50010-2010 10.1.17: the flexural capacity of a prestressed flexural
// member shall be at least its cracking moment, M_u >= M_cr, with M_cr =
// (sigma_pcII + gamma f_tk) W_0 (7.2.3-6; gamma from
// `plasticityCoefficient`). Moments in N.mm. A capacity or moment that is
// no number does not hold.
struct CrackingMomentCheck {
    REAL spcII;
    double gamma;
    REAL ftk;
    double W0;      // mm3
    double Mcr;     // N.mm
    double Mu;      // N.mm
    double ratio;   // M_u / M_cr
    bool holds;
};
CrackingMomentCheck crackingMomentCheck(REAL spcII, double gamma, REAL ftk, double W0, double Mu);

// GB50010-2010 7.2.3-6: the cracking moment M_cr = (sigma_pcII + gamma
// f_tk) W_0, N.mm (W_0 in mm3, stresses in N/mm2). Every M_cr is worked by
// it: the 10.1.17 check above, the cracked stiffness's kappa_cr (7.2.3),
// and 102's search for the least area.
double crackingMoment(REAL spcII, double gamma, REAL ftk, double W0);

// M_cr of a section with gamma of 7.2.4 (`plasticityCoefficient`) from the
// gamma_m of Table 7.2.4 and the depth h (mm): what both chapters of a
// member that states it take.
struct SectionCrackingMoment {
    double gammaM;
    PlasticityCoefficient pc;   // gamma and the depth it took
    REAL spcII, ftk;
    double W0, Mcr;             // mm3, N.mm
};
SectionCrackingMoment sectionCrackingMoment(double gammaM, REAL h, REAL spcII, REAL ftk, double W0);
// The 10.1.17 check of that M_cr against M_u (N.mm).
CrackingMomentCheck crackingMomentCheck(const SectionCrackingMoment& m, double Mu);

// GB50010-2010 10.1.12: a zone allowed into tension at release or
// tensioning should hold longitudinal steel of at least 0.15 % of the
// section area A: A'_s + A'_p, A'_p not counted in a post-tensioned member
// (不宜小于). `wanted` is 0.0015 A, mm2; `provided` what counts of the zone's
// bars and tendons.
struct TensionZoneSteel {
    double area;        // A, mm2
    REAL bars, tendons; // the zone's A'_s and A'_p, mm2
    bool tendonsCounted;
    double provided, wanted;
    bool enough;
};
TensionZoneSteel tensionZoneSteel(double area, REAL bars, REAL tendons, bool postTensioned);

// GB50010-2010 7.2.3-2: the short-term stiffness of a cracked prestressed
// flexural member, B_s = 0.85 E_c I_0 / (kappa_cr + (1 - kappa_cr) omega),
// with kappa_cr = M_cr / M_k taken within 0..1. Above 1 it is 1 (7.2.3).
// M_cr <= 0 (the prestress alone cracks the tension edge) gave a negative
// kappa_cr that the formula is not made for: with omega < 1 it raised B_s
// past the uncracked 0.85 E_c I_0 and could turn it negative; kappa_cr is
// taken as 0 there, the fully cracked section. A cracked member is no
// stiffer than the uncracked one: B_s is held at 0.85 E_c I_0 where the
// denominator falls below 1 (omega < 1, a ratio of steel past some 5 %).
// kappa_cr in double of M_cr as worked: its lines print it past a REAL's
// digits (0.506250143 was a REAL's).
struct CrackedStiffness {
    double kappa;      // kappa_cr as computed
    double kappaUsed;  // within 0..1
    REAL Bs;           // N.mm2
    bool kappaHeld;    // kappaUsed differs from kappa
    bool uncrackedHeld;   // B_s held at 0.85 E_c I_0
};
CrackedStiffness crackedStiffness(double Mcr, double Mk, REAL omega, REAL Ec, REAL I0);   // M in N.mm

}  // namespace woj
