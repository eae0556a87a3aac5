/*
 * Finds the depth of a flanged section's centroid by summing first moments of the web and each
 * flange overhang, then dividing by area.
 */
#include "basis/flangedsection.h"

#include <algorithm>

namespace woj {

double centroidDepth(double b, double h, double bf, double hf, double bfa, double hfa) {
    const double top = std::max(0.0, bfa - b) * std::max(0.0, hfa);      // compression flange overhang
    const double bottom = std::max(0.0, bf - b) * std::max(0.0, hf);     // tension flange overhang
    const double area = b * h + top + bottom;
    // Each part is taken about its own centroid; with no flanges, 200 x 500 gives 250.
    const double moment = b * h * h / 2.0 + top * hfa / 2.0 + bottom * (h - hf / 2.0);
    return moment / area;
}

}  // namespace woj
