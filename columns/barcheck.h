// Longitudinal bars of a rectangular column from the catalogue of standard
// arrangements: one bar count per band of section sizes, the diameter the
// smallest that reaches the required steel.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Bar diameters of the catalogue, index 1 to 11 (IBAR).
extern const int32_t kCatalogueDiameter[11];

// Bar count of a B x H section (mm) by its size band; 0 where the catalogue
// has no arrangement.
int32_t catalogueBarCount(const REAL& B, const REAL& H);

// Tries the first NTRY diameters (never beyond the count's table) for the
// required ratio RHO (per cent of B x H). Found: IBAR the catalogue index and
// RHO the ratio provided, as a fraction. None large enough, or NTRY <= 0:
// IBAR and RHO as the caller left them. A section outside the size bands:
// IBAR = 0 and RHO = 0 (no arrangement to offer).
void BCHECKPR(int32_t& IBAR, const int32_t& NTRY, const REAL& B, const REAL& H, REAL& RHO);

}  // namespace woj
