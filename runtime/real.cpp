#include "runtime/real.h"

#include <cmath>

namespace woj {

namespace {
// The whole number w when it fits int32_t, else INT32_MIN (NaN fails both tests).
int32_t fit32(double w) {
    if (!(w >= -2147483648.0 && w <= 2147483647.0)) return INT32_MIN;
    return static_cast<int32_t>(w);
}
}  // namespace

int32_t INT(double x) { return fit32(std::trunc(x)); }

int32_t NINT(double x) { return fit32(std::round(x)); }

double POWI(double x, int32_t n) {
    // A negative power inverts first, then squares (x**-n is (1/x)**n).
    int64_t u = n;
    if (u < 0) {
        u = -u;
        x = 1.0 / x;
    }
    double p = 1.0;
    while (u != 0) {
        if (u & 1) p *= x;
        u >>= 1;
        if (u != 0) x *= x;
    }
    return p;
}

int32_t IPOWI(int32_t x, int32_t n) {
    if (n < 0) {
        // 1 / x**|n| in whole numbers: only 1 and -1 survive the division.
        if (x == 1) return 1;
        if (x == -1) return (n & 1) ? -1 : 1;
        return 0;  // x == 0 has no defined value: 0 rather than a trap
    }
    uint32_t b = static_cast<uint32_t>(x), p = 1;
    for (uint32_t u = static_cast<uint32_t>(n); u != 0; u >>= 1) {
        if (u & 1) p *= b;
        b *= b;
    }
    return static_cast<int32_t>(p);
}

}  // namespace woj
