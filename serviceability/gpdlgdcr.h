// Dialog routine of the rectangular crack-width checks ZUN-801 to 803
// (dialog 113), and the E_s option list that the serviceability dialogs share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/options.h"
#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills dialog 113 from woj-0601..0603.TXT (or the built-in defaults);
// MODE 0 reads and checks every field, saves the inputs and redraws the
// section. E0 is 0.0 unless the eccentric-tension check (802) reads it.
void GPDLGDCR(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY, REAL& AS,
              REAL& DEQ, REAL& ES, REAL& MorN, REAL& E0);

// The section preview of 801 and 802 (four corner bars) or 803 (two bottom
// bars) on the current dialog's canvas 1003.
void crackSectionPreview(int32_t KEYID, int32_t IB, int32_t IH);

// The E_s list: "195000" .. "210000" N/mm2 (texts of 6).
const char* listEs();
// Entry 1..4 -> 195000, 200000, 205000, 210000; anything else 200000.
void GTCOMBES(const int32_t& IFIELD, const ListTexts& LIST, REAL& ES);
// Fills the 4 entries and selects ES's (195000 within 10.2, the others within
// 0.2); a value matching none selects 200000.
void STCOMBES(const REAL& ES, const int32_t& IFIELD, const ListTexts& LIST);

// The concrete grades C20 .. C80 of the crack-width dialogs (texts of 3).
const char* listConcreteCrack();

}  // namespace woj
