#include "basis/fit.h"

#include <cmath>

namespace woj {

namespace {

// Column-major element (i, j), 1-based, leading dimension ld.
inline REAL& at(REAL* a, int32_t ld, int32_t i, int32_t j) { return a[(j - 1) * ld + (i - 1)]; }

}  // namespace

void LSTM(const int32_t& NPT, const int32_t& NCOEF, const int32_t& MC, const REAL* X,
          const REAL* Y, REAL* C, REAL* A, int32_t& IFLAG) {
    const int32_t m = NCOEF;
    for (int32_t j = 1; j <= MC; ++j)
        for (int32_t i = 1; i <= m; ++i) at(A, m, i, j) = 0.0f;
    at(A, m, 1, 1) = static_cast<double>(NPT);
    for (int32_t k = 0; k < NPT; ++k) at(A, m, 1, MC) += Y[k];
    // First column, last row and right-hand side: the power sums that the
    // rest of the matrix repeats along its anti-diagonals.
    for (int32_t i = 2; i <= m; ++i) {
        for (int32_t k = 0; k < NPT; ++k) {
            at(A, m, i, 1) += POWI(X[k], i - 1);
            at(A, m, m, i) += POWI(X[k], m + i - 2);
            at(A, m, i, MC) += POWI(X[k], i - 1) * Y[k];
        }
    }
    for (int32_t j = 2; j <= m - 1; ++j)
        for (int32_t i = j; i <= m - 1; ++i) at(A, m, i, j) = at(A, m, i + 1, j - 1);
    for (int32_t i = 1; i <= m - 1; ++i)
        for (int32_t j = i + 1; j <= m; ++j) at(A, m, i, j) = at(A, m, j, i);
    GAUS(NCOEF, A, C, MC, IFLAG);
}

void GAUS(const int32_t& NCOEF, REAL* A, REAL* C, const int32_t& MC, int32_t& IFLAG) {
    const int32_t n = NCOEF;
    // An empty system has nothing to solve and no C to fill.
    if (n < 1) { IFLAG = -1; return; }
    for (int32_t k = 1; k <= n; ++k) {
        // The first acceptable pivot, not the largest: an absolute threshold.
        int32_t p = 0;
        for (int32_t r = k; r <= n; ++r) {
            if (std::fabs(static_cast<double>(at(A, n, r, k))) >= 1.0E-4f) { p = r; break; }
        }
        if (p == 0) { IFLAG = -1; return; }
        if (p != k) {
            for (int32_t j = k; j <= MC; ++j) {
                const REAL t = at(A, n, k, j);
                at(A, n, k, j) = at(A, n, p, j);
                at(A, n, p, j) = t;
            }
        }
        for (int32_t j = k + 1; j <= MC; ++j) at(A, n, k, j) = at(A, n, k, j) / at(A, n, k, k);
        for (int32_t i = k + 1; i <= n; ++i)
            for (int32_t j = k + 1; j <= MC; ++j)
                at(A, n, i, j) = at(A, n, i, j) - at(A, n, i, k) * at(A, n, k, j);
    }
    C[n - 1] = at(A, n, n, MC);
    for (int32_t i = n - 1; i >= 1; --i) {
        C[i - 1] = at(A, n, i, MC);
        for (int32_t j = i + 1; j <= n; ++j) C[i - 1] = C[i - 1] - at(A, n, i, j) * C[j - 1];
    }
    IFLAG = 0;
}

}  // namespace woj
