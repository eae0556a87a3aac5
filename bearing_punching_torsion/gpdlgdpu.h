// Dialog routine of the slab-punching calculations WOJ-501 to WOJ-504
// (dialog 109): MODE 1 fills the dialog from the saved inputs (or the
// built-in defaults), MODE 0 reads and checks every field, saves the inputs
// and redraws the punching preview.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDLGDPU(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& KB,
              int32_t& KDZ, int32_t& KZHU, int32_t& LTHE, int32_t& IBH, REAL& FL, int32_t& LNG, REAL& SPCM);

}  // namespace woj
