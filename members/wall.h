// Shear walls in eccentric compression: the symmetric end reinforcement
// As = A's of a wall with distributed vertical web bars (WALLCM) and of a
// flanged wall (WALLHM). Body-line routines: they append their lines to the
// brief report (unit 8) and the sheet (unit 9) that the caller holds open,
// and close neither.
//
// Lengths in mm, forces in kN, moments in kN.m. KGRADE 1 to 4 is seismic
// design (gamma_RE of Table 11.1.6's walls, 0.85), 5 and above non-seismic
// (GAMMA0). A flange
// thickness HFA of 1 mm or less counts as no compression flange.
//
// The sign of M is not read: the bars are symmetric, and b'f, h'f are the
// flange at the compressed end whichever way the moment turns.
//
// AS is never below the least end bars of GB50010-2010 9.4.8 (without
// seismic design) or Table 11.7.19 (with it); both reports show them and say
// when they govern. A small eccentricity is also checked out of the plane of
// bending as an axial member (6.2.17 with 6.2.15) at phi = 1, the routines
// having no height: AS grows to what that check needs, and both reports say
// that the slender check is the caller's. In seismic design grades 1 to 3
// name the axial-ratio limit of 11.7.16 and whether N meets it.
// Where an argument is outside what the design can take (each routine's
// table, wallshare.h's argumentTable with its web bars' rows: h_sw within
// 1 <= h_sw <= h0 - a', rho_sw none to 100 %, A_sw none to b h_w0), the
// axial force is no compression or no case fits (the compression depth
// comes out not a number), both reports say so, AS is 0 and KERR tells the
// caller; a refused argument leaves ALPHA1 and ASW as
// they were.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// KERR after a wall: the calculation governs, the least end bars govern, or
// no design (AS = 0).
constexpr int32_t kWallDesigned = 0;
constexpr int32_t kWallRefused = 1;
constexpr int32_t kWallLeastGoverns = 2;
// A small eccentricity's check out of the plane of bending as an axial
// member (GB50010-2010 6.2.17, at phi = 1) asked for more end bars.
constexpr int32_t kWallAxialGoverns = 3;

// Web bars of ratio RHOSW (%) over the height HSW from the tension bars
// (GB50010-2010 6.2.19 takes h_sw as h0 - a': over the web between the end
// bars), N_sw and M_sw held to what they can carry (webBarForces); ASW
// receives their area. The compression zone by GB50010-2010 6.2.18: a
// rectangle b'f wide where it stays within a compressed end that differs
// from the web, the web beside the overhang's force and moment past h'f.
void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS,
            int32_t& KERR);
void WALLCM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& HSW, const int32_t& ICS,
            const int32_t& ISS, const int32_t& ISW, const int32_t& IA, const int32_t& IAB,
            const int32_t& KGRADE, REAL& ASW, const REAL& RHOSW, const REAL& XM, const REAL& XN, REAL& AS);

// Web bars of area ASW; the two arguments after it are not read. A large
// eccentricity whose zone falls short of 2a' takes the bars by the moments
// about the compression bars (GB50010-2010 6.2.14). A small
// eccentricity leaves the web bars out: where the section without them
// already carries gamma N at xi_b it is no small eccentricity, and is
// designed at the depth of the force balance (wallSmallDesign's Large);
// else it takes xi by GB50010-2010 6.2.17-8 where that approximation holds
// (a positive denominator and xi_b < xi <= h/h_w0), and elsewhere solves the
// force and moment balances together as WALLCM does (wallSmallDesign without
// web bars), refusing (KERR) where no depth balances them.
void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& UNUSED1, const REAL& UNUSED2, const REAL& XM, const REAL& XN,
            REAL& AS, int32_t& KERR);
void WALLHM(REAL& ALPHA1, const REAL& GAMMA0, const int32_t& IB, const int32_t& IH, const REAL& BF,
            const REAL& HF, const REAL& BFA, const REAL& HFA, const int32_t& ICS, const int32_t& ISS,
            const int32_t& ISW, const int32_t& IA, const int32_t& IAB, const int32_t& KGRADE,
            const REAL& ASW, const REAL& UNUSED1, const REAL& UNUSED2, const REAL& XM, const REAL& XN,
            REAL& AS);

// GB50010-2010 6.2.19-3 and -4: the web bars' force N_sw (compression
// positive) and their moment M_sw about the far bars, spread over h_sw from
// the far bars, at the stress block's xi, with the neutral axis x / beta_1
// held within their zone: xi at or past beta_1 is taken as beta_1 (all of
// them in compression) and xi below beta_1 (1 - omega) leaves them all
// yielding in tension, N_sw = -f_yw A_sw and M_sw = -0.5 f_yw A_sw h_sw.
// Below it the formulas had given N_sw of -18 f_yw A_sw over h_sw = 200 of
// a 2000 wall. Pure; N and mm.
struct WebBarForces {
    double xi;            // the xi they were taken at: at most beta_1
    bool allInTension;    // xi below beta_1 (1 - omega)
    double lowest;        // beta_1 (1 - omega)
    double nsw, msw;
};
WebBarForces webBarForces(double xi, double beta1, double omega, double fyw, double asw, double hsw);

// WALLCM's small eccentricity, GB50010-2010 6.2.19 with sigma_s of 6.2.8-3
// (-f_y <= sigma_s <= f_y), N_sw and M_sw by webBarForces, the compression
// zone at most the section's depth and the compressed end b'_f wide over
// h'_f (6.2.18: the overhang (b'_f - b) beside the web to the zone's depth,
// or to h'_f past it; h'_f 0 none): the depth is searched until the force
// and the moment balance hold together, at most kWallMaxPasses halvings,
// until A_s is settled within kWallAreaTolerance mm2. Pure; forces in N,
// lengths in mm. e1 is e' = e_i - h/2 + a' (6.2.14).
constexpr int32_t kWallMaxPasses = 100;
constexpr double kWallAreaTolerance = 0.05;
struct WallSmallInput {
    double gn, e, alpha1, fc, b, h, h0, aps, fy, fyw, asw, hsw, omega, beta1, xib, bfa, hfa, e1;
};
struct WallSmallState {
    double xi, x;              // xi on h0; x the compression zone used, at most h
    double sigma, nsw, msw, mc;
    double nf, mf;             // the overhang's force and its moment about the far bars
    double as;                 // from the moment balance
    double force;              // alpha1 fc b x + fy As - sigma As + N_sw + N_f
};
WallSmallState wallSmallStateAt(const WallSmallInput& in, double xi);
// GB50010-2010 6.2.19-2's A_s = A'_s at the state's M_c, M_f and M_sw.
double wallMomentBars(const WallSmallInput& in, const WallSmallState& s);
// Large: at xi_b the section already carries more than gamma N with both
// bars at yield, so it is no small eccentricity: xi from the force balance
// below xi_b (6.2.17-1, the bars cancelling), A_s from the moment balance at
// it, or, where the zone falls short of 2a' (belowTwoA), by the moments about
// the compression bars (6.2.14) with the web bars at x = 2a' (N_sw, M_sw at
// xi = 2a'/h0 in `near`, M'_sw = M_sw - N_sw (h0 - a')).
struct WallSmallDesign {
    enum Kind { Balanced, Large, NoSteel, AxialGoverns, NotFound } kind;
    WallSmallState at;
    int32_t passes;
    bool belowTwoA;
    WallSmallState near;
};
WallSmallDesign wallSmallDesign(const WallSmallInput& in);

}  // namespace woj
