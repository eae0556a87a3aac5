// Slab punching, WOJ-501 to WOJ-504 (dialog 109): the calculation routines,
// which write the brief report (unit 8) and the LaTeX sheet (unit 9), put
// their result lines into fields 1025, 1026 and 1028 and close both units,
// and the punching pictures of the sheet and of the preview.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// GB50010-2010 6.5.1: the critical perimeter at h0/2 from the loaded area
// (IB x IH, or a circle of diameter IH when IB is 0) before an opening's
// deduction, the least favourable one the column position KZHU allows. The
// dialog gives no distance to a free edge, so an edge column (30) stands at
// the free edge, its section three-sided with the longer side along the
// edge (the shorter of the two ways round), a corner column (20) at both
// edges, two-sided; an interior column (40) and a load that is no column
// (99) are four-sided. A circle at an edge keeps the arc the edges leave.
double punchingPerimeter(int32_t KZHU, int32_t IB, int32_t IH, double h0);
// The angle (radians) of the critical circle of diameter D + h0 that an
// edge (KZHU 30) or a corner (20) leaves of a circular column of diameter D
// standing at it: 2 pi - 2 theta, or 2 pi - 4 theta plus the overlap of the
// two cut arcs, theta = arccos(D / (D + h0)). 2 pi elsewhere.
double punchingArcAngle(int32_t KZHU, double D, double h0);
// alpha_s of eta_2 (GB50010-2010 6.5.1-3): the column's; 40 for a load that
// is no column, taken away from any edge.
int32_t punchingAlphaS(int32_t KZHU);

// 501: punching check under the load F_l (kN) and, when the slab alone does
// not suffice, the stirrup and bent-up-bar areas it needs.
void ZUNPNCH(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& KB,
             const int32_t& ISS, const int32_t& JSS, const int32_t& KDZ, const int32_t& KZHU, const int32_t& LTHE,
             const int32_t& IBH, const REAL& FL, const int32_t& LNG, const REAL& SPCM);
// 502: capacity of a slab without punching reinforcement and the largest
// pressure on the loaded area.
void ZUNPNCHC(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& KB,
              const int32_t& KDZ, const int32_t& KZHU, const int32_t& IBH, const int32_t& LNG, const REAL& SPCM);
// 503: capacity with stirrups of total area FL (mm2).
void ZUNPNCCG(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
              const int32_t& KB, const int32_t& KDZ, const int32_t& KZHU, const int32_t& IBH, const REAL& FL,
              const int32_t& LNG, const REAL& SPCM);
// 504: capacity with bent-up bars of total area FL (mm2) at LTHE degrees.
void ZUNPNCCB(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& ISS,
              const int32_t& KB, const int32_t& KDZ, const int32_t& KZHU, const int32_t& LTHE, const int32_t& IBH,
              const REAL& FL, const int32_t& LNG, const REAL& SPCM);

// The punching picture of the sheet (unit 9): KB 1 a slab on a column, 2 a
// slab under a local load. IBH is a work variable: it is overwritten with
// the scaled largest side of the loaded area.
void TEXFIGPUNCH(const int32_t& IB, const int32_t& IH, const int32_t& KB, int32_t& IBH);
// The same scene as the preview, into the selected graphics area.
void FIGPUNCH(const int32_t& IB, const int32_t& IH, const int32_t& KB, const int32_t& IBH);

}  // namespace woj
