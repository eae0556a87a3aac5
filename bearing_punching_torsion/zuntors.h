// WOJ-401: reinforcement of a rectangular section under torque with shear,
// bending and axial force. Writes the brief report (unit 8) and the sheet
// (unit 9), puts its result lines into fields 1025, 1026, 1028, 1049 and
// 1050 of dialog 108 and closes both units on every path.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUNTORS(const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS,
             const int32_t& IA, const int32_t& IC, const int32_t& IDG, const int32_t& JZS, const int32_t& KJZ,
             const REAL& AL, const REAL& ZETA, const REAL& T, const REAL& N, const REAL& V, const REAL& M,
             int32_t& IERR);

}  // namespace woj
