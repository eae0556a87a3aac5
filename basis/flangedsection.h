// The gross concrete section of a rectangular, T, inverted-T or I member:
// web b x h, a compression flange b'f x h'f and a tension flange bf x hf.
#pragma once

namespace woj {

// Depth of the section's centroid below its compression face, in mm. A
// flange counts by its overhang (width - b) x thickness; one no wider than
// the web, or without thickness, adds nothing. GB50010-2010 7.1.4 measures
// y_s, the distance of the tension bars from the centroid, from here.
double centroidDepth(double b, double h, double bf, double hf, double bfa, double hfa);

}  // namespace woj
