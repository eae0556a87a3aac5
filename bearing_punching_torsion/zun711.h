// WOJ-301 and WOJ-302: local bearing of the anchorage zone under a
// rectangular anchor plate (301) or one or two circular plates (302), with
// welded meshes as indirect reinforcement.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Writes the brief report (unit 8) and the LaTeX sheet (unit 9), which must
// be open, puts the result line into field 1025 and closes both units.
void ZUN711P(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
             const int32_t& IDG, const int32_t& JU, const int32_t& JD, const int32_t& ICS,
             const int32_t& JSS, const int32_t& L1, const int32_t& N1, const int32_t& L2,
             const int32_t& N2, const int32_t& JS, const REAL& FL);

// GB50010-2010 6.6.3: the mesh layers should lie 30 to 80 mm apart (宜):
// a spacing outside that range is warned of, and worked as entered.
bool meshSpacingOutside(int32_t JS);
// GB50010-2010 10.3.8: the indirect steel of a post-tensioned anchorage zone
// is at least 0.5 % by volume.
inline constexpr float kLeastAnchorageSteel = 0.005f;

// Distribution area Ab (mm2) of a rectangular bearing area a x b with edge
// distances c1, c4 (horizontal) and c2, c3 (vertical); writes its lines to
// units 8 and 9.
REAL FDAB(const int32_t& A, const int32_t& B, const int32_t& C1, const int32_t& C2, const int32_t& C3,
          const int32_t& C4);
// The same for a circular bearing area of diameter D, edge distances E1..E4.
REAL FDABC(const int32_t& D, const int32_t& E1, const int32_t& E2, const int32_t& E3, const int32_t& E4);

}  // namespace woj
