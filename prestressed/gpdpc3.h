// Dialog routine of WOJ-101 (dialog 149), the pretensioned beam or slab
// check: MODE 1 fills the dialog from the saved inputs (or the built-in
// defaults), MODE 0 reads and checks every field, saves the inputs and
// redraws the section.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDPC3(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, int32_t& IAB, int32_t& IBF, int32_t& IBB, REAL& AD, int32_t& IAPB,
            int32_t& IC, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IT, int32_t& KSC, int32_t& NA,
            REAL& ARP, REAL& APB, REAL& AS, REAL& ASB, REAL& SCC, REAL& DEQ, REAL& EP, REAL& HF,
            REAL& HFA, REAL& PSI, REAL& XL, REAL& XLENG, REAL& XM, REAL& XMK, REAL& XMQ);

}  // namespace woj
