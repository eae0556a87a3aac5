// Dialog 114 as the deflection check (807) uses it.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills dialog 114 from "woj-0606.TXT" (or the defaults), MODE 0 reads
// and checks every field into the variables, saves them and redraws the
// preview. IERR > 0 after MODE 0: at least one counted input error.
void GPDLGDFL(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, REAL& AS, REAL& ASBAR, REAL& BF, REAL& HF,
              REAL& BFA, REAL& HFA, REAL& ES, int32_t& LH0, REAL& XM2);

}  // namespace woj
