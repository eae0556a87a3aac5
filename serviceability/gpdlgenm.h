// Dialog routine of dialog 128, the rectangular member in eccentric tension:
// 204 designs its asymmetric bars, 206 checks given bars. MODE 1 fills the
// dialog from the saved inputs (or the built-in defaults), MODE 0 reads and
// checks every field, saves the inputs and redraws the section.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDLGENM(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
              int32_t& IERR, int32_t& IA, int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& ISS,
              int32_t& KZ, REAL& AS, REAL& ASBAR, REAL& ZL, int32_t& LC, REAL& XM);

// The list texts of dialog 128: steel "335".."600", concrete "C20".."C80".
const std::vector<std::string>& listSteelENM();
const std::vector<std::string>& listConcreteENM();

}  // namespace woj
