// Column figures and bar counts of the column library: counts by section
// size, the column elevation, the stirrup layouts of column sections and of
// shear-wall edge members (the spacing list of the edge-member dialog is
// columns/edgemember_dialog.h's).
// No routine of the program calls them yet. The figures draw into the
// current target, which the caller has selected (IGrSelect(3, 1003) of its
// dialog); each clears it and draws the whole figure anew.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Bars along a side of length D mm: 2 up to 251, then one more for about
// every 200 mm, 9 above 1410.
int32_t JFZSOFGZ(const REAL& D);
// The same kind of count by an integer size, with 10 mm gaps between the
// bands in which the count of the previous call stands (0 before any call).
int32_t KFDNDS(const int32_t& N);

// Column elevation between its end restraints with its section in the middle
// (rectangular B x H mm, circular of diameter H when B <= 0), in user units
// 0..1000 across and 0..2000 up. KTOP / KBOT: the right-hand head / foot
// restraint in colour 48 (0), colour 0 (1) or left out (other values). The
// 1st, 4th and 5th arguments are not read.
void BPUTFIG4(const int32_t& K1, const int32_t& B, const int32_t& H, const int32_t& K4, const int32_t& K5,
              const int32_t& KTOP, const int32_t& KBOT);

// Stirrup layout of a column section: rectangle IB x IH with N1 legs parallel
// to h and N2 parallel to b (hoop sides included), or, for IB = 0, a circle
// of diameter IH with eight bars and tie pattern N1 (3, 4 or 5).
void FIGSTRIP(const int32_t& IB, const int32_t& IH, const int32_t& N1, const int32_t& N2);

// Shear-wall edge member: kind KT (1 hoops and tie groups, 2 the member's
// extent filled) at position KB (1 wall end, 2 T with a flange wall, 3
// corner), extents rule KR for kind 2 (0: 200 mm, 1: 300 mm), wall thickness
// IB, flange or crossing-wall thickness IH, tie counts I2..I5 of the groups
// "②".."⑤", edge-member length L2 at a wall end (kind 2 sets it: 2 IB, at
// least 800). Leaves one trace record on unit 77.
void FIGSTRIPW(const int32_t& KT, const int32_t& KB, const int32_t& KR, const int32_t& IB, const int32_t& IH,
               const int32_t& I2, const int32_t& I3, const int32_t& I4, const int32_t& I5, int32_t& L2);

}  // namespace woj
