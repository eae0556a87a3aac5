// The crack width's verdict against GB50010-2010 Table 3.4.5, in both
// reports: the prestressed beams (WOJ-101, WOJ-104) and the reinforced
// members' crack widths (ZUN-801 to 805) alike. They write on the two report
// units (8 and 9).
#pragma once

#include <string>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// The crack width's verdict of a prestressed member in both reports. The
// 0.2 mm the width is held to is GB50010-2010 Table 3.4.5's limit for
// environment class 一 only (二a allows 0.10, 二b and beyond no width at
// all): both say so beside it. True when w_max <= 0.2 mm (a width that is
// no number is not).
bool crackWidthVerdict(REAL w);

// The same for a reinforced member (grade 三), its limit by
// `reinforcedCrackWidthLimit` (basis/materials.h): the width `shown` as the
// lines before printed it, against the limit, the environment class and the
// note that gave 0.20 mm where it did. A width between 0.20 and 0.30 mm
// passes only for the members and the class the 0.30 mm is for: both reports
// and the result line name the members of note 2 and the classes 二a to 三b
// (0.20 mm) for which it does not. True when w_max <= the limit.
bool reinforcedCrackVerdict(REAL w, const Field& shown, bool repeatedLoad);
// The result line's tail for that verdict: "≤0.30mm,满足要求" or
// ">0.30mm,不满足要求！".
std::string reinforcedCrackResult(REAL w, bool repeatedLoad);

}  // namespace woj
