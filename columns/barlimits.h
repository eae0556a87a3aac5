// The limits GB50010-2010 sets on the longitudinal bars of a column, as a
// check of given bars states them: 8.5.1's least ratios (shall) and 9.3.1's
// largest total ratio (should, `kLargestColumnBarRatio` of
// basis/axialcapacity.h).
#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"

namespace woj {

// Whether given bars lie within those limits, and the words both reports
// print for it.
struct GivenBars {
    REAL total;             // all the bars counted over the section
    REAL leastTotal;        // 8.5.1 for the grades
    bool belowTotal = false, belowSide = false, aboveLargest = false;
    // The result line's note: "" where every limit holds.
    std::string tag() const;
};

// All the bars AREA (mm2) of a section A (mm2) of concrete FCU (grade
// number) and bars of code STEEL; SIDES holds each face's bars where the check
// knows them (the bending plane's A_s and A'_s; nullptr for a total alone,
// whose faces it does not know). Writes to the sheet whether 8.5.1 (all bars
// at least its ratio, each face at least 0.2 %) and 9.3.1 (at most 5 %) hold,
// and to the brief report each that does not; NAME and TEXNAME name the bars
// counted ("As", "A_s").
GivenBars givenBarLimits(const char* NAME, const char* TEXNAME, const REAL& AREA, const REAL& A, const REAL& FCU,
                         int32_t STEEL, const REAL* SIDES = nullptr);

}  // namespace woj
