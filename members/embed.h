// Embedded parts with anchor bars: schematic pictures for the calculation
// sheet (unit 9) and their screen previews (the current drawing target,
// user units 0..1200 across and 0..1000 up), and the anchor-bar diameter
// list. The pictures are fixed: counts choose the bars shown, forces above
// 0.001 (kN, kN.m) the symbols drawn; nothing is scaled.
#pragma once
#include <cstdint>

#include "shell/options.h"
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

// Anchor-bar diameter, mm: 8, 10, 12, 14, 16, 18, 20, 22, 25, 28 (texts of 3).
void GTCOMBMJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IDMJ);
void STCOMBMJ(const int32_t& IDMJ, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
