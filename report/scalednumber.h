// A section property (an area moment, a polar moment) written as a mantissa
// and a power of ten. A fixed "x10^9" with two decimals leaves a small
// section's inertia as 0.01, and a checker redoing the next line from that
// gets another number: the power follows the value, and the mantissa keeps
// enough significant digits that a line substituting it redoes to what that
// line prints.
#pragma once
#include <functional>
#include <string>

#include "runtime/format.h"

namespace woj {

// Power of ten of |v| (v = m x 10^p, 1 <= |m| < 10); 0 for zero or a value that
// is no number.
int decimalPower(double v);
// "5.0100\times10^{6}" (sheet) and "5.0100×10^6" (brief report), with sig
// significant digits; a value that is no number prints as the engine prints it.
std::string texScaled(double v, int sig = 5);
std::string briefScaled(double v, int sig = 5);

// A value a report line substitutes, as Fw(w, d, v) with d places at the
// least, and more (the field one wider for each) where the value needs them
// for the line to redo: the fewest places at which the printed value lies
// within kSubstitutedTolerance of the value (0.00377 for 0.003773 put a
// capacity 0.06 % out; 0.001 printed "0.00" read as no value at all). A
// value that is no number, or too large for more places to matter, prints
// as Fw(w, d, v).
inline constexpr double kSubstitutedTolerance = 1.0e-4;
Field substitutedValue(int w, int d, double v);
// The same finder where the line's own result says what is enough: REDOES
// is given the value as printed at each number of places, from d on, and
// says whether the line redone from it gives the result the line prints (a
// capacity to its last printed place, say); the fewest such places, else
// MOST places. A value that is no number, or zero, prints as Fw(w, d, v).
Field substitutedValue(int w, int d, double v, const std::function<bool(double printed)>& REDOES, int MOST);

}  // namespace woj
