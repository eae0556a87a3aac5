// A value printed as it was given: with the fewest places at which the
// printed digits read back as the same single-precision number. Two values
// so printed show on which side of each other they lie (a value a little
// below a bound never prints as the bound), a coefficient the user typed
// shows what was typed (0.755, not 0.76), and a product substituted with it
// redoes to what its line prints (0.755 x 1860 = 1404.3, not 0.76 x 1860).
#pragma once
#include <string>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// The fewest places from LEAST to MOST at which V printed in F format reads
// back as its single-precision value; -1 where none does (a value that is
// no number, or one too small to show in MOST places).
int placesGivingBack(double v, int least, int most);

// The places of a field that prints V as the caller gave it: LEAST at the
// least, nine at the most, and LEAST where none of them gives it back (a
// value that is no number: callers name such a value in words instead).
int givenPlaces(REAL v, int least = 0);
// V so printed, without blanks, a whole number without the point of an F
// field ("0.8", "320", "-1", "0.79999995").
std::string givenValue(REAL v, int least = 0);

// A coefficient the user typed (psi), as typed: two places at the least
// ("0.70"), more where the value has them ("0.755"), up to seven, in a
// field two wider than its places.
Field typedCoefficient(REAL v);

}  // namespace woj
