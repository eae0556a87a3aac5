// Dialog routine of WOJ-401 (dialog 108, torsion design of a rectangular
// section): MODE 1 fills the dialog from the saved inputs (or the built-in
// defaults), MODE 0 reads and checks every field, saves the inputs and
// redraws the section. GTCOMBZT / STCOMBZT are the option-list pair of the
// strength ratio zeta (1.0 to 1.7).
#pragma once
#include <cstdint>

#include "shell/options.h"
#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDLGDT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
             int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IA, int32_t& IC,
             int32_t& IDG, int32_t& JZS, int32_t& JTS, int32_t& KJZ, REAL& AL, REAL& ZETA, REAL& T, REAL& N,
             REAL& V, REAL& M);

// The selected entry of list IFIELD as zeta: entries 1..8 are 1.0..1.7, any
// other selection gives 1.2. LIST is not read.
void GTCOMBZT(const int32_t& IFIELD, const ListTexts& LIST, REAL& ZETA);
// Puts the eight texts of LIST into list IFIELD and selects the first entry
// within 0.04 of ZETA (entry 1 when none is).
void STCOMBZT(const REAL& ZETA, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
