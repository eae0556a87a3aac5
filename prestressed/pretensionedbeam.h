// WOJ-101's run between its chapters: the inputs and every quantity the
// chapters work out, and the chapters the flexural capacity's file writes.
#pragma once
#include <cstdint>

#include "basis/prestressing.h"
#include "prestressed/pccrack.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/real.h"

namespace woj::pretensioned {

inline constexpr const char* kEnd9 = R"(\\[9pt])";

// The inputs and every quantity one run works out, chapter by chapter.
struct Beam {
    // inputs, as reals where the formulas take them
    int32_t IB, IH, IA, IAB, IBF, IBB, IAPB, IC, ICS, ISS, JSS, IT, KSC, NA;
    REAL AD, ARP, APB, AS, ASB, SCC, DEQ, EP, HF, HFA, PSI, XL, XLENG, XM, XMK, XMQ;
    REAL b, h, bf, bfp, as, asp, app;
    // materials
    REAL FCU, fc, ftk, fy, Ec, fptk, aEp, alpha1, beta1, fpy, fpyb;
    // chapter 1. I_0, and N_p0I e_p0I and N_p0II e_p0II below, are worked in
    // double and printed to the unit, past the seven digits their operands'
    // places give them: each is printed (`...Shown`) as its line's printed
    // operands give it, and every later line substitutes that (a REAL put
    // 18725038080 beside terms that give 18725037417).
    REAL hb, Ac, A0, aps, h0, y0, y0p;
    double I0, I0Shown;
    // W_0 = I_0 / y_0 in double: sigma_ck's line prints it to the unit, past
    // a REAL's digits (37119376 for 37119374.6)
    double W0;
    // The centroid as worked, before it is held as the REAL y0: the arms of
    // the tendons and bars about it (yp, ypp, ys, ysp) are worked from it in
    // double, so that a line printing an arm to the places N_p0 e_p0 needs
    // shows its digits, not a REAL's (143.5410156 beside y_p = 143.5).
    double y0Worked;
    // chapters 2 and 3
    // sigma_con in double of psi as given (controlStress); N_p0I in double
    // where no places give its REAL (prestressAfterFirstLosses)
    double sigcon, Np0I;
    REAL sl1, sl3, sl4, slI, ep0I, spc, spcp, rho, rhop, sl5, sl5p, sl, slp;
    double yp, ypp;
    double NeI, NeIShown;   // N.mm
    // the sums sigma_lI, sigma_l and sigma'_l as printed: every later line
    // substitutes each with the places its own line gave it
    PrintedSum slISum, slSum, slpSum;
    // chapters 4 and 5
    REAL sck, Np0II, spcII;
    double ys, ysp;
    double NeII, NeIIShown;   // N.mm
    bool cracked;
    // the places the crack width's line of a and h0 prints h0 with, which
    // every line after it substitutes (kFreePlaces: it was not printed)
    int h0Places = kFreePlaces;
    // M_cr with 7.2.4's gamma, worked once for the cracked stiffness
    // (chapter 6) and 10.1.17 (chapter 8)
    SectionCrackingMoment cm;
    // chapter 7: the resultant of the tension steel, h0 to it (GB50010-2010
    // 6.2.10), the bars' modulus, and whether x passed xi_b h0
    REAL au, h0u, Es;
    bool overReinforced;
    // the items that failed, each named once in the result line (resultText)
    bool releaseFailed, widthFailed, deflectionFailed, capacityFailed, crackingMomentFailed;
    bool noCrackingMoment;   // M_cr <= 0: the prestress alone cracks the section, 10.1.17 not worked
    double Mu;   // N.mm, chapter 7, in double as its line prints it
    // why chapter 7 could not work M_u ("x≥h0", "Mu≤0"), in the sheet's
    // words too, or none
    const char *capacityUnworked, *capacityUnworkedTex;
};

// A total loss as its sum printed it, or the 100 N/mm2 it was raised to.
inline double shownLoss(REAL loss, const PrintedSum& sum) { return sum.shown < 100.0 ? double(loss) : sum.shown; }

// Operands lines substitute where their results keep five or six digits:
// within 1e-5 of the value (rho printed .00541 and alpha_Ep 5.91 put omega
// 4.121 where its line gives 4.1232, and B_s 527.12 where kappa and omega
// give 527.16; alpha_Ep 6.19 for 6.1905 moves A_0 by 1 mm2; x 32.9 for
// 32.911 moved M_u by 0.02 kN.m, h0 38.1 for 38.08 sigma_p by 2 N/mm2).
inline Field close(int w, int d, double v) { return substitutedValue(w, d, v, 1.0e-5); }

// Over-reinforced (GB50010-2010 6.2.8): the depth x between lo and hi at
// which the concrete and the compression steel balance the tension steel at
// the stresses of 6.2.8-4 and 6.2.8-3 (the bars' xi_bs unused without bars),
// sigma_p0 and sigma'_p0 as the chapter takes them; each in double.
struct Balance {
    double x, sp, ss;    // mm, N/mm2
    double compression;  // the left side at x, N
};
Balance overReinforcedBalance(const Beam& s, REAL sp0, REAL sp0p, REAL xibp, REAL xibs, double lo, double hi);
// The concrete force of a compression zone x deep (N): over the web without
// a compression flange, over b'f within it, web and flange below it.
double concreteForce(const Beam& s, double x);

// Chapter 6: the short-term and long-term stiffness, the deflection under
// M_k less the camber, against Table 3.4.3's limit (GB50010-2010 7.2.3,
// 7.2.5, 7.2.6).
void deflection(Beam& s);
// Chapter 7: flexural capacity of the normal section (GB50010-2010 6.2.10,
// 6.2.11).
void flexuralCapacity(Beam& s);
// Chapter 8: the capacity against the cracking moment (GB50010-2010 10.1.17).
void crackingMomentCapacity(Beam& s);

}  // namespace woj::pretensioned
