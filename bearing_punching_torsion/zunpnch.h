// Slab punching, WOJ-501 to WOJ-504 (dialog 109): the calculation routines,
// which write the brief report (unit 8) and the LaTeX sheet (unit 9), put
// their result lines into fields 1025, 1026 and 1028 and close both units,
// and the punching pictures of the sheet and of the preview.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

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
