// Embedded parts with anchor bars: schematic pictures for the calculation
// sheet (unit 9) and their screen previews (the current drawing target,
// user units 0..1200 across and 0..1000 up). The pictures are fixed: counts
// choose the bars shown, forces above 0.001 (kN, kN.m) the symbols drawn;
// nothing is scaled. The anchor-bar list of their dialog is
// members/embed_dialog.h's.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Anchor plate on a vertical face with NRMJ rows (2 to 5) of NCMJ straight
// bars (2 to 4), loaded by V along the face, N normal to it (compression
// positive) and M: side view, face view, dimensions z, t and la.
void TEXFIGEMBED(const int32_t& NRMJ, const int32_t& NCMJ, const REAL& M, const REAL& V, const REAL& N);
void FIGEMBED(const int32_t& NRMJ, const int32_t& NCMJ, const REAL& M, const REAL& V, const REAL& N);

// Anchor plate on a bottom face with two rows of NCMJ straight bars and
// NBMJ (0, 2 or 3) bent-up bars, loaded by V: elevation, plan and their
// dimensions. NRMJ (and in the preview M and N) are not read.
void TEXFIGEMBEB(const int32_t& NRMJ, const int32_t& NCMJ, const int32_t& NBMJ, const REAL& V);
void FIGEMBEB(const int32_t& NRMJ, const int32_t& NCMJ, const int32_t& NBMJ, const REAL& M, const REAL& V,
              const REAL& N);

}  // namespace woj
