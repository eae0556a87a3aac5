// Dialog routine of WOJ-301 (dialog 145, rectangular anchor plate) and
// WOJ-302 (dialog 146, circular anchor plates): MODE 1 fills the dialog from
// the saved inputs (or the built-in defaults), MODE 0 reads and checks every
// field, saves the inputs and redraws the anchorage end.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void DLG711P(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
             int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IH2, int32_t& IDG, int32_t& JU,
             int32_t& JD, int32_t& ICS, int32_t& JSS, int32_t& L1, int32_t& N1, int32_t& L2,
             int32_t& N2, int32_t& JS, REAL& FL);

}  // namespace woj
