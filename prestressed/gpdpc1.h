// Dialog routine of WOJ-201 and WOJ-202 (dialog 148): MODE 1 fills the
// dialog from the saved inputs (or the built-in defaults), MODE 0 reads and
// checks every field, saves the inputs and redraws the member end.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDPC1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
            int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IA, int32_t& IFUK, int32_t& IDG,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& JZS, int32_t& IT, int32_t& KD,
            int32_t& KSC, int32_t& KZY, int32_t& LENGTH, REAL& AP, REAL& AS, REAL& CK, REAL& CMU,
            REAL& EP, REAL& PSI, REAL& XLENG, REAL& ZL, REAL& ZLK);

}  // namespace woj
