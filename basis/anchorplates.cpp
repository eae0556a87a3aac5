#include "basis/anchorplates.h"

#include <algorithm>
#include <cmath>

namespace woj {

PlateCentres circularPlateCentres(int32_t D, int32_t b, int32_t h2, int32_t n) {
    PlateCentres at;
    if (n == 1) {
        at.count = 1;
    } else if (n == 2) {
        at.count = 2;
        const bool wide = b >= h2;
        const double half = (wide ? static_cast<double>(b) : static_cast<double>(h2)) / 2.0;
        double ox = 0.0, oy = 0.0;   // the second plate's offset; the first stands at minus it
        if (half >= D) {
            (wide ? ox : oy) = half / 2.0;
        } else {
            ox = (static_cast<double>(b) - D) / 2.0;
            oy = (static_cast<double>(h2) - D) / 2.0;
        }
        at.x[0] = -ox;
        at.x[1] = ox;
        at.y[0] = -oy;
        at.y[1] = oy;
    }
    return at;
}

PlateRoom circularPlateRoomParts(int32_t D, int32_t b, int32_t h2, int32_t n) {
    PlateRoom p;
    const PlateCentres at = circularPlateCentres(D, b, h2, n);
    if (at.count == 0) {
        p.across = p.up = p.halfGap = p.room = std::nan("");
        return p;
    }
    // The two plates stand symmetric about the area's centre: the second's
    // room is the first's.
    const double x = std::abs(at.x[at.count - 1]), y = std::abs(at.y[at.count - 1]), r = D / 2.0;
    p.across = b / 2.0 - x - r;
    p.up = h2 / 2.0 - y - r;
    p.room = std::min(p.across, p.up);
    // The centres' distance from their squares (whole or half mm, exact), so
    // that plates just touching leave a room of exactly 0.
    p.halfGap = at.count == 2 ? (std::sqrt(4.0 * x * x + 4.0 * y * y) - D) / 2.0 : std::nan("");
    if (at.count == 2) p.room = std::min(p.room, p.halfGap);
    return p;
}

double circularPlateRoom(int32_t D, int32_t b, int32_t h2, int32_t n) {
    return circularPlateRoomParts(D, b, h2, n).room;
}

RectangularDistribution rectangularDistribution(double a, double b, double roomAcross, double roomUp) {
    RectangularDistribution d;
    const double shorter = std::min(a, b);
    d.cx = std::min(shorter, roomAcross);
    d.cy = std::min(shorter, roomUp);
    d.width = a + 2.0 * d.cx;
    d.height = b + 2.0 * d.cy;
    d.area = d.width * d.height;
    return d;
}

CircularDistribution circularDistribution(double d, double room) {
    CircularDistribution c;
    c.e = std::min(d, room);
    const double across = d + 2.0 * c.e;
    c.area = 3.1416f * across * across / 4.0;
    return c;
}

}  // namespace woj
