// Least-squares polynomial fit and the elimination that solves it.
// Arrays are column-major with NCOEF as leading dimension: A(i,j) is
// A[(j-1)*NCOEF + (i-1)]; X, Y hold NPT values, C holds NCOEF.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// y = C(1) + C(2) x + ... + C(NCOEF) x^(NCOEF-1); MC = NCOEF + 1.
// IFLAG 0 when solved, -1 when no usable pivot was found.
void LSTM(const int32_t& NPT, const int32_t& NCOEF, const int32_t& MC, const REAL* X,
          const REAL* Y, REAL* C, REAL* A, int32_t& IFLAG);
// Gaussian elimination of the augmented matrix A (NCOEF x MC).
void GAUS(const int32_t& NCOEF, REAL* A, REAL* C, const int32_t& MC, int32_t& IFLAG);

}  // namespace woj
