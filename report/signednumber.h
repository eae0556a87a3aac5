// A number inside a substituted formula: a negative one is bracketed, so a
// difference never reads "257.0--205.6" and a product never "\times-200.0".
#pragma once
#include <string>

namespace woj {

// Fw.d of v as a report prints it (grown where it does not fit); a value
// below zero comes without its leading blanks and in brackets: "(-205.6)".
std::string bracketedIfNegative(int w, int d, double v);

}  // namespace woj
