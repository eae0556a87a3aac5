// Report lines of the crack width of the prestressed beams (WOJ-101 and
// WOJ-104) under the characteristic combination, around the steel stress
// of basis/prestressing.h. They write on the two report units (8 and 9).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "basis/prestressing.h"
#include "report/crackverdict.h"   // crackWidthVerdict
#include "runtime/real.h"

namespace woj {

// A value a line before printed with its places (the resultant's line its
// h_0): the lines after substitute it so, and take for their other
// operands the places they then need. kFreePlaces: no line printed it yet,
// a line takes the fewest it needs.
inline constexpr int kFreePlaces = -1;
// substitutedPlaces (report/places.h) with operand HELD at HELDPLACES
// (kFreePlaces: found with the others, as substitutedPlaces finds them).
std::vector<int> placesHolding(const std::vector<int>& least, std::size_t held, int heldPlaces, double result,
                               int resultPlaces, const std::function<double(const std::vector<int>& places)>& REDO);

// When the stress was taken at e_min (e below it), both reports say so
// with the e_min formula, h_0 with `h0Places` as its own line printed it;
// nothing otherwise. The places of h_0 and of the factor that give e_min
// (h_0 at its least where none printed it, kFreePlaces).
std::vector<int> lowEccentricityPlaces(const PrestressedSteelStress& st, REAL h0, int h0Places);
void lowEccentricityLines(const PrestressedSteelStress& st, REAL h0, int h0Places);

// A tension steel stress under the characteristic combination above f_py
// is no service state: the steel would have yielded and no crack width of
// the clause exists. When sigma_sk > f_py both reports say so and true is
// returned; the crack check then fails without a width. `counted` is left
// to the caller.
bool serviceStressAboveStrength(REAL sigma, REAL fpy);

// sigma_sk <= 0 under the characteristic combination: the steel takes no
// tension past decompression, so the crack width of GB50010-2010 7.1.2-1 is
// 0 and meets its limit. Both reports say so; the result-line text is
// returned. ("The section does not crack" would contradict the concrete's
// tension check, which may have failed before this point.)
std::string noSteelTensionPastDecompression();

// N_p0 <= 0 (`plain` and `tex` name it): the bars' shrinkage and creep
// compression has used up the prestress, and GB50010-2010 7.1.4-10, which
// takes N_p0 as a compression, does not apply (its e_min clamp turned the
// negative force into a stress near 0). Both reports say so; the line is
// returned for the result field.
std::string precompressionForceUsedUp(const char* plain, const char* tex);

}  // namespace woj
