#include "report/scalednumber.h"

#include "runtime/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace woj {
namespace {

// What a checker reads back from the printed text.
double readBack(const std::string& brief) {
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
    for (double v = 1.234e3; v < 1.0e12; v *= 3.7) {
        EXPECT_NEAR(readBack(briefScaled(v)), v, v * 5e-5) << v;
        EXPECT_NEAR(readBack(briefScaled(v, 4)), v, v * 5e-4) << v;
    }
}

TEST(ScaledNumber, NoNumberPrintsAsTheEngineDoes) {
    EXPECT_EQ(briefScaled(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(texScaled(std::numeric_limits<double>::infinity()), "Inf");
}

// A substituted value keeps the places its site gives where they are
// enough, and takes more, one column wider each, where they are not:
// 301/302's rho_v 0.003773 at five places (0.00377) put F_u 0.06 % out,
// beta_l 1.3333 at three (1.333) [F] 0.03 %, and 0.001 at two read "0.00".
TEST(ScaledNumber, SubstitutedValueTakesThePlacesItNeeds) {
    struct Case { int w, d; double v; const char* printed; };
    const Case cases[] = {
        {6, 4, 1.0, "1.0000"},                // the site's places, exact
        {6, 4, 1.224745, "1.2247"},           // within 1e-4 at four places
        {6, 4, 0.933333, "0.9333"},
        {5, 3, 1.333333, "1.3333"},           // three leave 2.5e-4: one more
        {8, 6, 0.013830, "0.013830"},
        {7, 5, 0.0037730, "0.003773"},        // five leave 8e-4: one more
        {4, 2, 0.001, "0.001"},               // two read as no value at all
        {4, 2, 0.5, "0.50"},
        {4, 2, 12.345678, "12.346"},          // two leave 3.5e-4: one more
        {4, 1, 0.0, " 0.0"},
        {6, 4, -1.224745, "-1.2247"},
    };
    for (const Case& c : cases) EXPECT_EQ(rec(substitutedValue(c.w, c.d, c.v)), c.printed) << c.v;
    // Each side of the tolerance: 0.50005 is within 1e-4 of 0.50 (two
    // places), 0.5001 is not (four).
    EXPECT_EQ(rec(substitutedValue(4, 2, 0.50004)), "0.50");
    EXPECT_EQ(rec(substitutedValue(4, 2, 0.5001)), "0.5001");
    EXPECT_EQ(rec(substitutedValue(4, 2, std::numeric_limits<double>::quiet_NaN())), " NaN");
}

// One part in ten thousand, this test's own figure, not the production
// constant's: each value prints within it, and at the fewest places that
// are: one place fewer than printed would have fallen outside it.
TEST(ScaledNumber, SubstitutedValueTakesTheFewestPlacesWithinOnePartInTenThousand) {
    constexpr double kOnePartIn10000 = 1.0e-4;
    for (double v = 1.0e-4; v < 1.0e5; v *= 1.37) {
        const Field f = substitutedValue(6, 2, v);
        EXPECT_LE(std::fabs(std::stod(rec(f)) - v), v * kOnePartIn10000) << v;
        if (f.d > 2) {
            EXPECT_GT(std::fabs(std::stod(fmtF(40, f.d - 1, v)) - v), v * kOnePartIn10000) << v;
        }
    }
}

// The finder with the line's own test of what redoes: a slender column's
// phi 0.0279436 under a capacity printed 8.95 kN (N/phi = 320.288): at three
// places 0.028 redoes N to 8.97, at four 0.0279 to 8.94, at five 0.02794 to
// 8.95. A value no places redo takes the most; zero and no number the
// site's places.
TEST(ScaledNumber, SubstitutedValueTakesThePlacesItsLineRedoesWith) {
    const double phi = 0.0279436, perPhi = 8.95 / phi;
    const auto redoes = [&](double printed) { return std::round(100.0 * perPhi * printed) == 895.0; };
    EXPECT_EQ(rec(substitutedValue(5, 3, phi, redoes, 6)), "0.02794");
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.92, redoes, 6)), "0.920000");   // 0.92 x 320.288 is no 8.95
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.0, redoes, 6)), "0.000");
    EXPECT_EQ(rec(substitutedValue(5, 3, std::numeric_limits<double>::quiet_NaN(), redoes, 6)), "  NaN");
    const auto always = [](double) { return true; };
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.95750004, always, 6)), "0.958");
}

}  // namespace
}  // namespace woj
