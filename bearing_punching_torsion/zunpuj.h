// WOJ-505, slab-column joint punching (dialog 109): the calculation, which
// turns the unbalanced moment into an equivalent reaction, checks it against
// the slab and gives the stirrups it needs, and the joint's pictures.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Writes the brief report (unit 8) and the LaTeX sheet (unit 9), fills
// fields 1025, 1026 and 1028 and closes both units. NF: seismic grade 1 to
// 4, 5 non-seismic; KZHU 20 corner, 30 edge, 40 interior column.
void ZUNPUJ(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
            const int32_t& KB, const int32_t& KZHU, const int32_t& NF, const int32_t& IBH, const REAL& FL,
            const REAL& XM, const int32_t& LNG, const REAL& SPCM);

// The joint's fixed schematic: on the sheet (unit 9) and as the preview
// (the selected graphics area). The sizes do not change the drawing.
void TEXFIGPUJ(const int32_t& IB, const int32_t& IH);
void FIGPUJ(const int32_t& IB, const int32_t& IH);

}  // namespace woj
