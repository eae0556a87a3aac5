// Dialog routine of dialog 140, the rectangular column under uniaxial
// eccentric compression or tension with symmetric bars. No menu command
// loads the dialog: a caller loads and shows it, puts the saved-input file's
// name behind the project folder in PATH, and runs its calculation only when
// read mode leaves IERR at 0.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills the dialog from the saved inputs at PATH (or the built-in
// defaults); MODE 0 reads and checks every field, counts the errors in IERR,
// rewrites the saved-input file and selects the dialog's canvas 1003. KEYID
// 204, 205, 207 and 218 on are treated apart. NPATH and the 5th, 11th, 13th,
// 17th and 18th arguments are not read. The column height lc and two further
// reals live in the routine between calls; read mode gives lc back as HE0.
void CGPDLGR(const int32_t& MODE, const int32_t& NPATH, const PathText& PATH, const int32_t& KEYID,
             const int32_t& K5, int32_t& KZ, int32_t& IERR, int32_t& NBAR, int32_t& IA, int32_t& IB,
             const int32_t& K11, int32_t& IH, const int32_t& K13, int32_t& ICS, int32_t& ISS, REAL& HE0,
             const REAL& R17, const REAL& R18, REAL& ZL, REAL& XM1, REAL& XM2);

}  // namespace woj
