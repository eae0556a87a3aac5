// Where circular anchor plates stand in their distribution area: the one
// layout the calculation, the sheet's picture and the dialog's preview share.
#pragma once
#include <cstdint>

namespace woj {

// Centres of the plates, in mm from the distribution area's centre; x runs
// along the area's width b, y along its height h2. Plate i is at (x[i], y[i]).
struct PlateCentres {
    int32_t count = 0;   // plates drawn: 1 or 2, none for any other number
    double x[2] = {0.0, 0.0};
    double y[2] = {0.0, 0.0};
};

// n circular plates of diameter D in a b x h2 distribution area. One stands
// on the area's centre. Two each stand concentric with their half of the
// area, halved across its longer side (GB50010-2010 6.6.2 takes a bearing
// area's distribution area concentric with it; a square area is halved
// across b, so the two stand side by side); where such a half is narrower
// than D they stand in opposite corners, D/2 inside the area's edges, the
// closest fit the area admits. Two centres stand symmetric about the area's.
PlateCentres circularPlateCentres(int32_t D, int32_t b, int32_t h2, int32_t n);

}  // namespace woj
