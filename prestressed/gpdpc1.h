// Dialog routine of WOJ-201 and WOJ-202 (dialog 148): MODE 1 fills the
// dialog from the saved inputs (or the built-in defaults), MODE 0 reads and
// checks every field, saves the inputs and redraws the member end.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// The ducts of WOJ-202 lie as both of its pictures draw them: one at the
// centre of the b x h section, two side by side at the quarter points of
// the width, all at mid-height. They fit when every duct wall keeps the
// clear distance ductEdgeClearance from the member's edges: GB50010-2010
// 10.3.7-1 (the smaller distances the clause allows, those of precast
// members). Two ducts then stand twice that distance apart, at least 60 mm,
// past the 50 mm the clause asks between ducts.
double ductEdgeClearance(int32_t IDG);   // mm: 30, and no less than D/2
bool ductsFit(int32_t IB, int32_t IH, int32_t JZS, int32_t IDG);

void GPDPC1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
            int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IA, int32_t& IFUK, int32_t& IDG,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& JZS, int32_t& IT, int32_t& KD,
            int32_t& KSC, int32_t& KZY, int32_t& LENGTH, REAL& AP, REAL& AS, REAL& CK, REAL& CMU,
            REAL& EP, REAL& PSI, REAL& XLENG, REAL& ZL, REAL& ZLK);

}  // namespace woj
