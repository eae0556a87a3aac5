// Dialog routine of WOJ-103 (dialog 150), the post-tensioned beam with a
// circular-arc tendon: MODE 1 fills the dialog from the saved inputs (or the
// built-in defaults), MODE 0 reads and checks every field, saves the inputs
// and redraws the section.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDPC6(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, int32_t& IAB, int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IAPB,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IDG, int32_t& IT, int32_t& KD, int32_t& KSC,
            int32_t& JZS, REAL& AP, REAL& APB, REAL& AS, REAL& ASB, REAL& CK, REAL& CMU, REAL& EP,
            int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& RC, REAL& THE, REAL& XL, REAL& XLENG, REAL& GK,
            REAL& QK);

}  // namespace woj
