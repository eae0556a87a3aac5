// Dialog routine of ZUN-804, the crack width of I and inverted-T flexural
// members (dialog 125).
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills dialog 125 from woj-0604.TXT (or the built-in defaults);
// MODE 0 reads and checks every field, saves the inputs and redraws the
// section. KEYID is not used.
void GPDLGDCVT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IBF, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY,
               REAL& AS, REAL& DEQ, REAL& ES, REAL& HF, REAL& MorN);

// The section with its tension flange at the bottom on the current dialog's
// canvas 1003 (a flange given by one of its sizes, computed as none, drawn
// as none).
void flangedSectionPreview(int32_t IB, int32_t IH, int32_t IBF, REAL HF);

}  // namespace woj
