/*
 * Prints a single-precision value with the fewest decimal places that read back as the same float.
 * It serves as a plain token or as a coefficient field.
 */
#include "report/givenvalue.h"

#include <cmath>
#include <cstdlib>

namespace woj {

int placesGivingBack(double v, int least, int most) {
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) return -1;
    for (int d = least; d <= most; ++d) {
        const std::string t = fmtF(60, d, f, Overflow::Grow);
        // strtof reads back in single precision, so a place count passes only when rounding to it
        // loses nothing. For example, 0.755f fails at 2 places ("0.76") and passes at 3.
        if (std::strtof(t.c_str(), nullptr) == f) return d;
    }
    return -1;
}

int givenPlaces(REAL v, int least) {
    const int d = placesGivingBack(v, least, 9);
    return d < 0 ? least : d;
}

std::string givenValue(REAL v, int least) {
    const std::string t = fmtF(40, givenPlaces(v, least), v, Overflow::Grow);
    std::string s = t.substr(t.find_first_not_of(' '));
    // A whole number as it is typed, without the point of an F field.
    if (s.size() > 1 && s.back() == '.') s.pop_back();
    return s;
}

Field typedCoefficient(REAL v) {
    const int d = placesGivingBack(v, 2, 7);
    // Where no count from two to seven gives the value back, a four-wide, two-place field is used.
    if (d < 0) return Fw(4, 2, v);
    // The width of d + 2 leaves room for a leading digit and the point. For example, 0.755 gets a
    // five-wide, three-place field.
    return Fw(d + 2, d, v);
}

}  // namespace woj
