#include "basis/seismicfactors.h"

#include "runtime/format.h"

namespace woj {

// Turns gamma_RE into the two-place text the reports print, such as 0.85.
std::string gammaREText(float gammaRE) { return rec(Fw(4, 2, gammaRE)); }

}  // namespace woj
