// A section property (an area moment, a polar moment) written as a mantissa
// and a power of ten. A fixed "x10^9" with two decimals leaves a small
// section's inertia as 0.01, and a checker redoing the next line from that
// gets another number: the power follows the value, and the mantissa keeps
// enough significant digits that a line substituting it redoes to what that
// line prints.
#pragma once
#include <string>

namespace woj {

// Power of ten of |v| (v = m x 10^p, 1 <= |m| < 10); 0 for zero or a value that
// is no number.
int decimalPower(double v);
// "5.0100\times10^{6}" (sheet) and "5.0100×10^6" (brief report), with sig
// significant digits; a value that is no number prints as the engine prints it.
std::string texScaled(double v, int sig = 5);
std::string briefScaled(double v, int sig = 5);
// The places of the value those print with sig digits (below 0 where its
// last digit is past the units): the places a line's result is given to.
int scaledPlaces(double v, int sig);
// That value, read back as a number.
double scaledValue(double v, int sig);

}  // namespace woj
