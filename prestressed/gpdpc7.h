// Dialog routine of WOJ-104 (dialog 149, shared with WOJ-101), the crack
// width of a post-tensioned rectangular beam or slab: MODE 1 fills the dialog
// from the saved inputs (or the built-in defaults), MODE 0 reads and checks
// every field, saves the inputs and redraws the section. XMQ, field 1066
// (labelled Mk by the shell for this calculation), is the characteristic
// moment M_k; the saved file keeps it where it always did.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDPC7(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, REAL& AD, int32_t& IC, int32_t& ICS, int32_t& ISS, int32_t& JSS,
            int32_t& IT, int32_t& KSC, int32_t& NA, REAL& ARP, REAL& AS, REAL& SCC, REAL& DEQ, REAL& EP,
            REAL& PSI, REAL& XL, REAL& XLENG, REAL& XMQ);

}  // namespace woj
