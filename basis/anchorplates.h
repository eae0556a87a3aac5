// Anchor plates and their distribution area: where circular plates stand
// in it (the one layout the calculation, the sheet's picture and the
// dialog's preview share), and how far a bearing area's distribution area
// A_b may reach (GB50010-2010 6.6.2).
#pragma once
#include <cstdint>

#include "runtime/real.h"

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

// The room each of n circular plates of diameter D, standing where
// circularPlateCentres puts them, has about it in the b x h2 area, mm: the
// clear distance from its rim to the area's nearest edge and, with two
// plates, to half way across the gap between them (their distribution areas
// do not overlap). Negative where a plate reaches past an edge; NaN for a
// count other than 1 or 2.
double circularPlateRoom(int32_t D, int32_t b, int32_t h2, int32_t n);
// The same room by its parts, as the reports give the rule: the clear
// distance from the rim to the nearer edge across b and along h2, and with
// two plates half the clear gap between them (NaN with one); `room` is the
// least of them.
struct PlateRoom {
    double across = 0.0, up = 0.0, halfGap = 0.0, room = 0.0;
};
PlateRoom circularPlateRoomParts(int32_t D, int32_t b, int32_t h2, int32_t n);

// GB50010-2010 6.6.2: the distribution area A_b stands concentric and
// symmetric with the bearing area and reaches past it on each side by no more
// than the bearing area's shorter side, nor past the concrete (the room).

// A rectangular bearing area a x b (a across, b up) with `roomAcross` and
// `roomUp` mm of concrete beside it on each side (the nearer of the two edges).
struct RectangularDistribution {
    double cx = 0.0, cy = 0.0;           // reach past each side, across and up
    double width = 0.0, height = 0.0;    // a + 2 cx, b + 2 cy
    REAL area;                           // width x height, mm2
};
RectangularDistribution rectangularDistribution(double a, double b, double roomAcross, double roomUp);

// A circular bearing area of diameter d with `room` mm of concrete about it:
// e = min(d, room), A_b = pi (d + 2e)^2 / 4 with pi as 3.1416.
struct CircularDistribution {
    double e = 0.0;   // reach past the rim
    REAL area;        // mm2
};
CircularDistribution circularDistribution(double d, double room);

}  // namespace woj
