#include "report/scalednumber.h"

#include <cmath>
#include <string>

#include "runtime/format.h"

namespace woj {

int decimalPower(double v) {
    if (!std::isfinite(v) || v == 0.0) return 0;
    int p = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    // log10 can land a hair under a power of ten; the mantissa as printed
    // must stay below 10 ("10.000x10^5" reads wrong).
    const double m = v / std::pow(10.0, p);
    if (std::fabs(m) >= 10.0) ++p;
    return p;
}

namespace {

// Mantissa and power such that the printed mantissa (sig digits) lies in [1, 10).
std::string mantissaAndPower(double v, int sig, int& power) {
    power = decimalPower(v);
    if (v == 0.0) return "0";
    if (!std::isfinite(v)) return rec(Fw(1, sig - 1, v));
    std::string m = rec(Fw(1, sig - 1, v / std::pow(10.0, power)));
    // Rounding to sig digits can carry to 10.000: move to the next power.
    if (std::fabs(std::stod(m)) >= 10.0) {
        ++power;
        m = rec(Fw(1, sig - 1, v / std::pow(10.0, power)));
    }
    return m;
}

// The mantissa, and the power between `open` and `close` unless it is 0
// (as it is for zero and for a value that is no number).
std::string withPower(double v, int sig, const char* open, const char* close) {
    int p = 0;
    const std::string m = mantissaAndPower(v, sig, p);
    if (p == 0) return m;
    return m + open + std::to_string(p) + close;
}

}  // namespace

int scaledPlaces(double v, int sig) {
    int p = 0;
    mantissaAndPower(v, sig, p);
    return sig - 1 - p;
}

double scaledValue(double v, int sig) {
    int p = 0;
    const std::string m = mantissaAndPower(v, sig, p);
    if (!std::isfinite(v)) return v;
    return std::stod(m) * std::pow(10.0, p);
}

std::string texScaled(double v, int sig) { return withPower(v, sig, R"(\times10^{)", "}"); }

std::string briefScaled(double v, int sig) { return withPower(v, sig, "×10^", ""); }

}  // namespace woj
