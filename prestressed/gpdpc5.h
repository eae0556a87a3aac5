// Dialog routine of WOJ-102 (dialog 152), the tendon design of a
// post-tensioned beam or slab: MODE 1 fills the dialog from the saved inputs
// (or the built-in defaults), MODE 0 reads and checks every field, saves the
// inputs and redraws the section.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDPC5(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB, int32_t& IH,
            int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IEP, int32_t& ICS, int32_t& JSS, int32_t& KZY,
            REAL& EP, int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& XL, REAL& XLENG, REAL& GK, REAL& QK);

}  // namespace woj
