#include "report/places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "runtime/format.h"

namespace woj {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value worked out of printed values gives the printed result within half
// a unit of its last place; on the half only where it rounds away from zero
// to it, as the engine and a checker round: 584.45 gives 584.5, not 584.4;
// -0.575 gives -0.58. A sum of ten digits, worked in double, still decides
// its half.
TEST(Places, RedoesToWithinHalfAUnitTheHalfAwayFromZero) {
    struct Case {
        const char* name;
        double redone, printed;
        int places;
        bool redoes;
    };
    const Case cases[] = {
        {"inside the half", 584.44, 584.4, 1, true},
        {"past the half", 584.46, 584.4, 1, false},
        {"on the half, rounded away", 584.45, 584.5, 1, true},
        {"on the half, toward zero", 584.45, 584.4, 1, false},
        {"negative, rounded away", -0.575, -0.58, 2, true},
        {"negative, toward zero", -0.575, -0.57, 2, false},
        {"a half of a large sum, away", 2679284970.5, 2679284971.0, 0, true},
        {"a half of a large sum, toward zero", 2679284970.5, 2679284970.0, 0, false},
        {"the value itself", 0.165, 0.165, 3, true},
    };
    for (const Case& c : cases) EXPECT_EQ(redoesTo(c.redone, c.printed, c.places), c.redoes) << c.name;
}

// v as printed and read back; a value too wide for any field as it prints
// whole, one that is no number as it is; a field with more places is one
// wider for each.
TEST(Places, PrintedAtAndWithPlaces) {
    EXPECT_DOUBLE_EQ(printedAt(0.16463, 3), 0.165);
    EXPECT_DOUBLE_EQ(printedAt(-6.30024, 2), -6.3);
    EXPECT_DOUBLE_EQ(printedAt(1.0e45, 2), 1.0e45);
    EXPECT_TRUE(std::isnan(printedAt(kNaN, 2)));
    EXPECT_EQ(rec(withPlaces(6, 2, 4, 31.666666)), " 31.6667");
    EXPECT_EQ(rec(withPlaces(6, 2, 2, 31.666666)), " 31.67");
}

// The fewest places below the most at which a line holds; the most, untried,
// where none does.
TEST(Places, FewestPlacesStopsAtTheMost) {
    std::vector<int> asked;
    EXPECT_EQ(fewestPlaces(3, 6, [&](int p) { asked.push_back(p); return p == 4; }), 4);
    EXPECT_EQ(asked, (std::vector<int>{3, 4}));
    asked.clear();
    EXPECT_EQ(fewestPlaces(3, 6, [&](int p) { asked.push_back(p); return false; }), 6);
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 5}));
}

// A quotient's divisor to the places that give the printed quotient: 28.3 /
// 0.16463 = 171.9, but 28.3/0.165 = 171.5 and 28.3/0.1646 = 171.93: four
// places. A value that no places give back takes the most. A relative
// tolerance: 371.62 within 5e-6 takes two places (371.6 is 5e-5 out).
TEST(Places, SubstitutedValueTakesThePlacesItsQuotientNeeds) {
    const auto quotientGives = [](double shown) {
        return [shown](double v) { return redoesTo(28.3 / v, shown, 1); };
    };
    EXPECT_EQ(substitutedValue(1, 3, 0.16463, quotientGives(171.9), 9).d, 4);
    EXPECT_EQ(substitutedValue(1, 3, 0.25, quotientGives(113.2), 9).d, 3);
    EXPECT_EQ(substitutedValue(1, 3, 0.16463, quotientGives(200.0), 9).d, 9);
    EXPECT_EQ(rec(substitutedValue(5, 1, 371.62, 5.0e-6)), "371.62");
    EXPECT_EQ(rec(substitutedValue(5, 1, 371.6, 5.0e-6)), "371.6");
    EXPECT_EQ(rec(substitutedValue(7, 5, 0.00541302, 1.0e-5)), "0.005413");
}

// A substituted value keeps the places its site gives where they are
// enough, and takes more, one column wider each, where they are not:
// 301/302's rho_v 0.003773 at five places (0.00377) put F_u 0.06 % out,
// beta_l 1.3333 at three (1.333) [F] 0.03 %, and 0.001 at two read "0.00".
TEST(Places, SubstitutedValueTakesThePlacesItNeeds) {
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
TEST(Places, SubstitutedValueTakesTheFewestPlacesWithinOnePartInTenThousand) {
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
TEST(Places, SubstitutedValueTakesThePlacesItsLineRedoesWith) {
    const double phi = 0.0279436, perPhi = 8.95 / phi;
    const auto redoes = [&](double printed) { return std::round(100.0 * perPhi * printed) == 895.0; };
    EXPECT_EQ(rec(substitutedValue(5, 3, phi, redoes, 6)), "0.02794");
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.92, redoes, 6)), "0.920000");   // 0.92 x 320.288 is no 8.95
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.0, redoes, 6)), "0.000");
    EXPECT_EQ(rec(substitutedValue(5, 3, std::numeric_limits<double>::quiet_NaN(), redoes, 6)), "  NaN");
    const auto always = [](double) { return true; };
    EXPECT_EQ(rec(substitutedValue(5, 3, 0.95750004, always, 6)), "0.958");
}


// The places a sum's terms and total are asked at: each from its own least,
// the terms first, then the total with them, up to the most.
TEST(Places, SumPlacesRaiseTheTermsFirstThenTheTotal) {
    std::vector<std::pair<int, int>> asked;
    const auto never = [&](int t, int q) {
        asked.emplace_back(t, q);
        return false;
    };
    const SumPlaces p = sumPlaces(2, 2, 4, never);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}}));
    EXPECT_FALSE(p.adds);
    EXPECT_EQ(p.terms, 4);
    EXPECT_EQ(p.total, 4);
    asked.clear();
    sumPlaces(3, 2, 4, never);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}, {4, 3}}));
    const SumPlaces first = sumPlaces(1, 1, 7, [](int t, int q) { return t == 2 && q == 1; });
    EXPECT_TRUE(first.adds);
    EXPECT_EQ(first.terms, 2);
    EXPECT_EQ(first.total, 1);
}

// A sum's printed terms give its printed total, by hand:
//  48.75 + 40 + 139.5 = 228.25 at two places;
//  31.666666 + 40 + 99.476634 = 171.1433: 31.67 + 40.00 + 99.48 = 171.15
//   is not the 171.14 printed; 31.667 + 40.000 + 99.477 = 171.144 gives it;
//  10.3849 - 16.6851 = -6.3002: 10.38 - 16.69 = -6.31, 10.385 - 16.685 =
//   -6.300 gives -6.30;
//  1395 - 355.6249 = 1039.3751 printed to the tenth: 1395.00 - 355.62 =
//   1039.38 gives 1039.4;
//  the second moments 86400000 + 2481283333.333 + 112500000 - 898362.6 =
//   2679284970.733 printed whole: whole terms give 2679284970, a tenth
//   2679284970.7;
//  2 x 0.13125 + 2 x 0.23322 = 0.72894: 2 x 0.131 + 2 x 0.233 = 0.728, not
//   0.729; terms at four give 0.7290 or 0.7288, 0.729 either way;
//  3287.96 + 369.26 + 249.48 = 3906.70: tenths give 3906.8, hundredths it;
//  0.11631 + 0.03229 = 0.1486: 0.116 + 0.032 = 0.148, not 0.149;
//  1083.3334 + 1.8820 = 1085.2154: 1083.333 + 1.882 = 1085.215 rounds to
//   the 1085.22 printed;
//  44.2286 + 80.7356 = 124.9642: 44.23 + 80.74 = 124.97 and 44.229 +
//   80.736 = 124.965 (a half, rounding to 124.97) do not give 124.96, nor
//   124.965 the 124.964 at three; 44.2286 + 80.7356 = 124.9642 does;
//  0.08696 + 0.28802 = 0.37498: 0.087 + 0.288 = 0.375 and 0.0870 + 0.2880
//   = 0.3750 round to 0.38, not 0.37; at three 0.375 is the total.
TEST(Places, PrintedSumTakesThePlacesThatAdd) {
    struct Case {
        const char* name;
        std::initializer_list<SumTerm> terms;
        double total;
        int termLeast, totalLeast, termPlaces, totalPlaces;
        const char* printed;
    };
    const Case cases[] = {
        {"adding at their least", {48.75, 40.0, 139.5}, 228.25, 2, 2, 2, 2, "228.25"},
        {"the terms a place finer", {31.666666, 40.0, 99.476634}, 171.1433, 2, 2, 3, 2, "171.14"},
        {"a difference", {10.3849, -16.6851}, -6.3002, 2, 2, 3, 2, " -6.30"},
        {"a total to the tenth", {1395.0, -355.6249}, 1039.3751, 2, 1, 2, 1, "1039.4"},
        {"whole numbers", {86400000.0, 2481283333.333, 112500000.0, -898362.6}, 2679284970.733, 0, 0, 1, 0,
         "2679284971."},
        {"whole coefficients", {{2.0, 0.13125}, {2.0, 0.23322}}, 0.72894, 3, 3, 4, 3, " 0.729"},
        {"the bars, finer", {3287.96, 369.26, 249.48}, 3906.70, 1, 1, 2, 1, "3906.7"},
        {"outer legs", {0.11631, 0.03229}, 0.1486, 3, 3, 4, 3, " 0.149"},
        {"a half rounded to the total", {1083.3334, 1.8820}, 1085.2154, 2, 2, 3, 2, "1085.22"},
        {"a half rounded from it", {44.2286, 80.7356}, 124.9642, 2, 2, 4, 3, "124.964"},
        {"a half at each of two places", {0.08696, 0.28802}, 0.37498, 3, 2, 4, 3, "  0.375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedSum s = printedSum(c.terms, c.total, c.termLeast, c.totalLeast, 9);
        EXPECT_EQ(s.termPlaces, c.termPlaces);
        EXPECT_EQ(s.totalPlaces, c.totalPlaces);
        EXPECT_FALSE(s.carried);
        EXPECT_EQ(rec(s.printedTotal(6)), c.printed);
        double redone = 0.0;
        for (const SumTerm& t : c.terms) redone += t.times * std::stod(rec(s.term(1, t.value)));
        EXPECT_TRUE(redoesTo(redone, std::stod(c.printed), s.totalPlaces)) << redone;
    }
    const PrintedSum s = printedSum({31.666666, 40.0, 99.476634}, 2, 2, 9);
    EXPECT_EQ(rec(s.term(6, 31.666666)), " 31.667");
    EXPECT_EQ(rec(s.term(6, 40.0)), " 40.000");
    EXPECT_NEAR(s.total, 171.1433, 1e-4);
}

// Where no places up to the most give the total, the total printed and
// carried is what the printed terms give: 2 x 8843.74 + 800.0 = 18487.48
// printed to the tenth, as 2 x 8843.7 + 800.0 = 18487.4, where 18487.5 did
// not add; 1108079.94 + 120000.04 = 1228079.98 as 1228079.9; 100.06 +
// 66.62 = 166.68 adds as 100.1 + 66.6 = 166.7. Terms or a
// total that are no number take the least places and print as they are.
TEST(Places, PrintedSumCarriesThePrintedTermsPastTheMost) {
    const PrintedSum bars = printedSum({{2.0, 8843.74}, 800.0}, 1, 1, 1);
    EXPECT_TRUE(bars.carried);
    EXPECT_DOUBLE_EQ(bars.shown, 18487.4);
    EXPECT_NEAR(bars.total, 18487.48, 1e-9);
    EXPECT_EQ(rec(bars.printedTotal(9)), "  18487.4");
    const PrintedSum shares = printedSum({1108079.94, 120000.04}, 1, 1, 1);
    EXPECT_TRUE(shares.carried);
    EXPECT_EQ(rec(shares.printedTotal(12)), "   1228079.9");
    const PrintedSum adds = printedSum({100.06, 66.62}, 1, 1, 1);
    EXPECT_FALSE(adds.carried);
    EXPECT_EQ(rec(adds.printedTotal(6)), " 166.7");
    const PrintedSum none = printedSum({kNaN, 1.0}, 2, 2, 9);
    EXPECT_EQ(none.termPlaces, 2);
    EXPECT_EQ(none.totalPlaces, 2);
    EXPECT_FALSE(none.carried);
    EXPECT_EQ(rec(none.printedTotal(6)), "   NaN");
}

}  // namespace
}  // namespace woj
