// A sum a report line prints after its terms (a+b+c=d) is the sum of the
// terms as the line prints them, so that they add up to it to its last
// place; the calculation goes on with the unrounded values.
#pragma once
#include <initializer_list>

namespace woj::member {

// v as a field of d places prints it (Fw(w, d, v)), as a number.
double printedAs(int d, double v);
// The terms as each prints with d places, added: the total to print with d
// places after them.
double printedSum(int d, std::initializer_list<double> terms);

}  // namespace woj::member
