/*
 * Rounds a value the way a field of d places prints it and reads it back, so printed totals match
 * their printed terms.
 */
#include "members/printed.h"

#include <cstdlib>
#include <string>

#include "runtime/format.h"

namespace woj::member {

double printedAs(int d, double v) {
    const std::string t = fmtF(40, d, v, Overflow::Grow);
    return std::strtod(t.c_str(), nullptr);
}

double printedSum(int d, std::initializer_list<double> terms) {
    double sum = 0.0;
    for (const double t : terms) sum += printedAs(d, t);
    return sum;
}

}  // namespace woj::member
