#include "basis/anchorplates.h"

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

}  // namespace woj
