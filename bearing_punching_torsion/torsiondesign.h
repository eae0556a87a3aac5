// What WOJ-401's torsion design, its bending bars and its eccentric-compression route share:
// the values of one run and the compression bars of GB50010-2010 6.4.16.
#pragma once
#include <cstdint>
#include <string>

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
    int32_t sTable = 0;           // table 9.2.9
    // Results of the stirrup and longitudinal-bar steps.
    REAL Astl = 0.0f;
    int32_t sa = 0;
    Governs governs = Governs::Demand;
};

// A number of a result text without the blanks of its field.
std::string bare(REAL v);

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
