// The spacing list of the shear-wall edge-member dialog (dialog 123, its
// field 1040 "水平筋竖向间距s"), which no routine of the program loads yet.
#pragma once
#include <cstdint>

#include "shell/options.h"

namespace woj {

// Spacing of horizontal wall bars, 100..300 mm by 50 (5 entries, texts of 3):
// entry n of list field IFIELD gives 50 + 50 n (100 for none); the setter
// loads CLIST and selects the spacing's entry (entry 1 for any other value).
void GTCMBSGJ(const int32_t& IFIELD, const ListTexts& CLIST, int32_t& ISPACE);
void STCMBSGJ(const int32_t& ISPACE, const int32_t& IFIELD, const ListTexts& CLIST);

}  // namespace woj
