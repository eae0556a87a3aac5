#include "report/redoplaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace woj {
namespace {

// A sum's printed terms give its printed total: the fewest places that do,
// the total from its least, the terms up to two finer. By hand:
//  2 x 0.13125 + 2 x 0.23322 = 0.72894: at three places 2 x 0.131 + 2 x
//   0.233 = 0.728, not the 0.729 printed; terms at four, 0.2626 + 0.4664 =
//   0.7290: the total stays at three;
//  3288.04 + 369.29 + 249.46 = 3906.79: 3288.0 + 369.3 + 249.5 = 3906.8 as
//   printed, nothing more; 3287.96 + 369.26 + 249.48 = 3906.70, which
//   printed so had read 3288.0 + 369.3 + 249.5 = 3906.7: the terms at two
//   places, 3287.96 + 369.26 + 249.48, give the 3906.7;
//  0.1163 + 0.0323 = 0.1486: 0.116 + 0.032 = 0.148, not 0.149; 0.1163 +
//   0.0323 = 0.1486 gives it;
//  509.3 + 0.5 x 150.3 = 584.45 beside 584.4 (584.39 to two places): a tie
//   within half a unit counts.
TEST(RedoPlaces, SumsPrintThePlacesThatAdd) {
    struct Case {
        const char* name;
        double c1, t1, c2, t2, c3, t3, total;
        int least, terms, places;
    };
    const Case cases[] = {
        {"stirrup demand", 2.0, 0.13125, 2.0, 0.23322, 0.0, 0.0, 0.72894, 3, 4, 3},
        {"all the bars", 1.0, 3288.04, 1.0, 369.29, 1.0, 249.46, 3906.79, 1, 1, 1},
        {"all the bars, finer", 1.0, 3287.96, 1.0, 369.26, 1.0, 249.48, 3906.70, 1, 2, 1},
        {"outer legs", 1.0, 0.11631, 1.0, 0.03229, 0.0, 0.0, 0.1486, 3, 4, 3},
        {"a tie", 1.0, 509.3, 0.5, 150.3, 0.0, 0.0, 584.39, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SumPlaces p = sumPlaces({{c.c1, c.t1}, {c.c2, c.t2}, {c.c3, c.t3}}, c.total, c.least, c.least);
        EXPECT_EQ(p.terms, c.terms);
        EXPECT_EQ(p.total, c.places);
        const double redone = c.c1 * printedAt(c.t1, p.terms) + c.c2 * printedAt(c.t2, p.terms) +
                              c.c3 * printedAt(c.t3, p.terms);
        EXPECT_LE(std::fabs(redone - printedAt(c.total, p.total)), 0.5 * std::pow(10.0, -p.total) + 1e-12);
    }
}

// A quotient's divisor to the places that give the printed quotient: 28.3 /
// 0.16463 = 171.9, but 28.3/0.165 = 171.5 and 28.3/0.1646 = 171.93: four
// places. A value that no places give back takes the most.
TEST(RedoPlaces, DivisorTakesThePlacesTheQuotientNeeds) {
    const auto quotient = [](double v) { return 28.3 / v; };
    EXPECT_EQ(placesToRedo(0.16463, 3, 28.3 / 0.16463, 1, quotient), 4);
    EXPECT_EQ(placesToRedo(0.25, 3, 28.3 / 0.25, 1, quotient), 3);
    EXPECT_EQ(placesToRedo(0.16463, 3, 200.0, 1, quotient), 3 + kMostExtraPlaces);
    EXPECT_TRUE(redoesTo(584.45, 584.4, 1));
    EXPECT_FALSE(redoesTo(584.46, 584.4, 1));
    EXPECT_DOUBLE_EQ(printedAt(0.16463, 3), 0.165);
}

}  // namespace
}  // namespace woj
