/*
 * Formats an Fw.d field and, for a negative value, drops its leading blanks and brackets it.
 */
#include "report/signednumber.h"

#include "runtime/format.h"

namespace woj {

std::string bracketedIfNegative(int w, int d, double v) {
    const std::string s = rec(Fw(w, d, v));
    if (!(v < 0.0)) return s;
    return "(" + s.substr(s.find_first_not_of(' ')) + ")";
}

}  // namespace woj
