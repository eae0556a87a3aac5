// Dialog routine of WOJ-203 (dialog 147), the prestressed member in
// eccentric tension: MODE 1 fills the dialog from the saved inputs (or the
// built-in defaults), MODE 0 reads and checks every field, saves the inputs
// and redraws the section.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/options.h"
#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDP1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
           int32_t& IH, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IA, int32_t& IAB,
           int32_t& IAP, int32_t& IAPB, int32_t& IE, int32_t& IXGM, REAL& AP, REAL& APB, REAL& AS,
           REAL& ASBAR);

// The strand classes of dialog 147: "1570" .. "1960" (texts of 4).
const std::vector<std::string>& listStrandClass();
// Entry 1..4 -> 1570, 1720, 1860, 1960; anything else gives 1570.
void GTCOMGJX(const int32_t& IFIELD, const ListTexts& LIST, int32_t& JSS);
// Fills the 4 entries and selects JSS's; a class not listed selects entry 1.
void STCOMGJX(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
