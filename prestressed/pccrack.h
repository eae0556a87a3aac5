// Report lines of the crack width of the prestressed beams (WOJ-101 and
// WOJ-104) under the characteristic combination, around the steel stress
// of basis/prestressing.h. They write on the two report units (8 and 9).
#pragma once

#include <string>

#include "basis/prestressing.h"
#include "report/crackverdict.h"   // crackWidthVerdict
#include "runtime/real.h"

namespace woj {

// When the stress was taken at e_min (e below it), both reports say so
// with the e_min formula; nothing otherwise.
void lowEccentricityLines(const PrestressedSteelStress& st, REAL h0);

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
