/*
 * Checks that texScaled and briefScaled write a value as a four-decimal mantissa times a power of
 * ten that follows the value, with the TeX form using \times and braces and the brief form using
 * ×10^. Plain values such as 3.5 and 0 print with no power. Rounding that reaches 10.0000 moves to
 * the next power. NaN and infinity print as words. readBack parses the brief text so the printed
 * digits can be checked against the value.
 */
#include "report/scalednumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace woj {
namespace {

// What a checker reads back from the printed text.
double readBack(const std::string& brief) {
    // The ×10^ marker is more than one byte in UTF-8, so the exponent starts after its byte size
    // rather than three characters on.
    const auto x = brief.find("×10^");
    if (x == std::string::npos) return std::stod(brief);
    return std::stod(brief.substr(0, x)) * std::pow(10.0, std::stoi(brief.substr(x + std::string("×10^").size())));
}

TEST(ScaledNumber, PowerFollowsTheValue) {
    struct Case { double v; const char* tex; const char* brief; };
    const Case cases[] = {
        {5.01e6, R"(5.0100\times10^{6})", "5.0100×10^6"},      // a small polar moment that "x10^9" showed as 0.01
        {7.58e6, R"(7.5800\times10^{6})", "7.5800×10^6"},
        {1.8201e10, R"(1.8201\times10^{10})", "1.8201×10^10"},
        {-2.5e-3, R"(-2.5000\times10^{-3})", "-2.5000×10^-3"},
        {3.5, "3.5000", "3.5000"},
        {0.0, "0", "0"},
        {9.99996e8, R"(1.0000\times10^{9})", "1.0000×10^9"},  // rounding carries into the next power
        {1.0e9, R"(1.0000\times10^{9})", "1.0000×10^9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texScaled(c.v), c.tex) << c.v;
        EXPECT_EQ(briefScaled(c.v), c.brief) << c.v;
    }
}

TEST(ScaledNumber, ReadsBackWithinItsDigits) {
    // Multiplying by 3.7 from 1234 visits every power of ten from 3 up to 11 before passing 1e12.
    for (double v = 1.234e3; v < 1.0e12; v *= 3.7) {
        // A mantissa between 1 and 10 rounded to four decimals is off by at most 0.00005, which is
        // 5e-5 of the value.
        EXPECT_NEAR(readBack(briefScaled(v)), v, v * 5e-5) << v;
        EXPECT_NEAR(readBack(briefScaled(v, 4)), v, v * 5e-4) << v;
    }
}

TEST(ScaledNumber, NoNumberPrintsAsTheEngineDoes) {
    EXPECT_EQ(briefScaled(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(texScaled(std::numeric_limits<double>::infinity()), "Inf");
}

}  // namespace
}  // namespace woj
