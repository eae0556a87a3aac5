// What WOJ-401's torsion design, its bending bars and its eccentric-compression route share:
// the values of one run and the compression bars of GB50010-2010 6.4.16.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj::torsion {

// What fixed the stirrup spacing: the demand, the least stirrup ratio of
// GB50010-2010 9.2.10, or the largest spacing of its table 9.2.9.
enum class Governs { Demand, Ratio, Table };

// The values every step of the design shares. V and M are the magnitudes
// the design takes; a load of either sign designs the same section (a
// negative moment the top face).
struct Design {
    int32_t IB, IH, ICS, ISS, JSS, IA, IC, IDG, n, KJZ;
    REAL AL, zeta, T, N, V, M;
    bool hogging = false;         // M < 0: the top face is in tension
    int32_t h0i;                  // IH - IA
    REAL fc, ft, fy, fyv, alpha1, betac;
    REAL b, h, h0, Acor, ucor, share, Wt;
    REAL Nc = 0.0f, Nt = 0.0f;
    // An axial tension above 0.1 kN and its whole magnitude (N): the clamp of
    // N_t serves the torsion term alone (GB50010-2010 6.4.11, 6.4.17-2 take
    // the concrete's term not below nil); the shear term and the bars of the
    // eccentric tension take the whole force.
    bool tension = false;
    REAL Nfull = 0.0f;
    // An axial compression above 0.1 kN: the bars of the bending plane are
    // those of the eccentric compression member (GB50010-2010 6.4.16).
    bool compression = false;
    REAL Ast1, rhoTlMin, AstlMin, rhoSvMin, smax;
    int rhoTlPlaces = 3;          // 100 rho_tl,min as the brief prints it: rho b h gives A_stl,min
    int32_t sTable = 0;           // table 9.2.9
    // Results of the stirrup and longitudinal-bar steps.
    REAL Astl = 0.0f;
    int32_t sa = 0;
    Governs governs = Governs::Demand;
};

// A number of a result text without the blanks of its field.
std::string bare(REAL v);
// The same with PLACES decimals.
std::string bareAt(double v, int places);

// W_t/10^6 as a line substitutes it in a field of W: two places, or more
// where the line needs them to redo (REDOES, given W_t/10^6 as printed).
// 150 x 150's 1.125 printed 1.13 put T/(0.8 W_t) at 0.332 for the 0.333 the
// line printed.
Field wtSubstituted(const Design& d, int w, const std::function<bool(double wt)>& REDOES);

// rho_tl,min b h substituted, for the sheet: rho with the places that give
// A_stl,min to its tenth (0.00200 x 250 x 500 is 250.0, not 249.5).
std::string leastTorsionBars(const Design& d);

// GB50010-2010 6.4.12: the limit below which the shear is left out, 0.35
// f_t b h0, or 0.875 f_t b h0/(lambda + 1) for an independent beam mainly
// under concentrated loads, lambda = a/h0 by 6.3.4 (within 1.5 and 3).
struct ShearNeglect {
    bool concentrated;
    REAL given, lambda;   // a/h0 as worked out and as used
    double factor;        // 0.35, or 0.875/(lambda + 1)
    double limitN;        // factor f_t b h0, N
};
ShearNeglect shearNeglect(const Design& d);

// Step 1 (is the torque designed for at all, GB50010-2010 6.4.12, and under
// a tension 6.4.18): the relations in both reports and field 1025; false
// where no torsion design follows (fields 1026 and 1028 then written too).
bool torqueToBeDesigned(const Design& d);

// The section's limits (GB50010-2010 6.4.1: h_w/b and the stress of V and
// T against c_w beta_c f_c) in both reports and field 1026; false where the
// section is refused (field 1028 written too).
bool sectionAccepted(const Design& d);

// Step 2 (GB50010-2010 6.4.2 with the axial term of 6.4.2 or 6.4.11): its
// lines on the sheet; true where the torsion steel is detailed only (an
// axial compression or none, the stress within the limit).
bool detailingSuffices(const Design& d);

// The bending bars of the tension face (true), with those of an eccentric
// tension (GB50010-2010 6.2.23) or compression (6.4.16) where N asks for
// them, or, without a moment, the final ratio checks; false when the
// section needs compression bars and the calculation ends early.
bool bendingOrRatios(Design& d, bool detailing = false);

// A face's bars with its share of the longitudinal torsion bars, BARS +
// share x A_stl, on the sheet behind LEAD, each printed with the places that
// make the sum add (0.221 x 3288.0 is not the share of A_stl a face gets to
// a tenth); the face's area.
REAL faceWithTorsionBars(const Design& d, double bars, const std::string& lead);

// What the eccentric-compression route came to.
enum class CompressionResult {
    Designed,   // the bars of both faces
    NotFound,   // the small eccentricity's design found none
    Refused,    // all the longitudinal bars past 9.3.1's 5 %: the section is too small
};

// The eccentric-compression bars (GB50010-2010 6.4.16, 6.2.17, with 6.2.15,
// 8.5.1 and 9.3.1) with the torsion bars of each face, in both reports; the
// text for field 1050 (for a refusal, the words field 1025 gets too).
CompressionResult compressionRoute(const Design& d, std::string& text);

}  // namespace woj::torsion
