// The option list of the two-way slab dialogs (dialogs 130 and 135), which
// no routine of the program loads yet.
#pragma once
#include <cstdint>

#include "shell/options.h"

namespace woj {

// 160, 180, 200, 240, 250, 300 (texts of 3).
void GTCOMBMB(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IVAL);
void STCOMBMB(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
