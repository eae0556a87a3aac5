// Dialog routine of WOJ-505 (dialog 109, relabelled for the slab-column
// joint): MODE 1 fills the dialog from the saved inputs (or the built-in
// defaults), MODE 0 reads and checks every field, saves the inputs and
// redraws the joint.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDLGDPUJ(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& JSS, int32_t& KB, int32_t& KZHU,
               int32_t& NF, int32_t& IBH, REAL& FL, REAL& XM, int32_t& LNG, REAL& SPCM);

}  // namespace woj
