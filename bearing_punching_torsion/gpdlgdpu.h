// Dialog routine of the slab-punching calculations WOJ-501 to WOJ-504
// (dialog 109): MODE 1 fills the dialog from the saved inputs (or the
// built-in defaults), MODE 0 reads and checks every field, saves the inputs
// and redraws the punching preview.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/fieldmap.h"
#include "shell/registry.h"

namespace woj {

// sigma_pc,m of 501 to 505 (field 1023, saved at `saved`): the field takes
// 0 to 3.5 and refuses any other value in words that agree with the
// warning on a value other than 0 under 1.0 (GB50010-2010 6.5.1: 0, no
// prestress, or 1.0 to 3.5).
InputField precompressionInput(REAL& SPCM, int32_t saved);

void GPDLGDPU(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& KB,
              int32_t& KDZ, int32_t& KZHU, int32_t& LTHE, int32_t& IBH, REAL& FL, int32_t& LNG, REAL& SPCM);

}  // namespace woj
