// Numbers as the system computes them: INTEGER is int32_t, REAL is stored in
// single precision but every expression is evaluated in double and rounded
// once, when the result is stored into a REAL.
#pragma once
#include <cstdint>

namespace woj {

class REAL {
public:
    constexpr REAL() = default;
    constexpr REAL(double d) : v_(static_cast<float>(d)) {}  // NOLINT: implicit by design
    constexpr operator double() const { return v_; }         // NOLINT: implicit by design
    constexpr float f() const { return v_; }

    REAL& operator+=(double d) { v_ = static_cast<float>(static_cast<double>(v_) + d); return *this; }
    REAL& operator-=(double d) { v_ = static_cast<float>(static_cast<double>(v_) - d); return *this; }
    REAL& operator*=(double d) { v_ = static_cast<float>(static_cast<double>(v_) * d); return *this; }
    REAL& operator/=(double d) { v_ = static_cast<float>(static_cast<double>(v_) / d); return *this; }

private:
    float v_ = 0.0f;
};

// Real to whole number, truncating toward zero. NaN, infinities and values
// outside int32_t give INT32_MIN, which prints as asterisks in any field.
int32_t INT(double x);
// Nearest whole number, halves away from zero; the same out-of-range rule.
int32_t NINT(double x);
// x raised to a whole power by repeated squaring (x**n of the design).
double POWI(double x, int32_t n);
// Integer power by repeated squaring, wrapping modulo 2^32 as INTEGER
// arithmetic does.
int32_t IPOWI(int32_t x, int32_t n);

}  // namespace woj
