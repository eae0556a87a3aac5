// The anchor-bar list of the embedded-part dialog (dialog 122, its field
// 1035 "直锚筋直径 d/mm"), which no routine of the program loads yet.
#pragma once
#include <cstdint>

#include "shell/options.h"

namespace woj {

// Anchor-bar diameter, mm: 8, 10, 12, 14, 16, 18, 20, 22, 25, 28 (texts of 3).
void GTCOMBMJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IDMJ);
void STCOMBMJ(const int32_t& IDMJ, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
