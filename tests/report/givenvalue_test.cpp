// A value printed as it was given: the fewest places that give its
// single-precision value back.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "report/givenvalue.h"
#include "runtime/format.h"

namespace woj::test {
namespace {

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();

// As the caller gave it, and so two values either side of a bound printed
// apart (0.8 and the float just below it).
TEST(GivenValue, FewestPlacesThatGiveTheValueBack) {
    struct Case { float v; int least; const char* text; int places; };
    const Case cases[] = {
        {0.8f, 0, "0.8", 1},
        {std::nextafter(0.8f, 0.0f), 0, "0.79999995", 8},
        {319.92f, 0, "319.92", 2},
        {320.0f, 0, "320", 0},
        {-1.0f, 0, "-1", 0},
        {1.5000001f, 2, "1.5000001", 7},
        {0.0f, 2, "0.00", 2},
        {1.0e20f, 0, "100000002004087734272", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(givenValue(c.v, c.least), c.text);
        EXPECT_EQ(givenPlaces(c.v, c.least), c.places);
    }
}

// None of the places asked gives the value back: a value that is no
// number, one too small for them, or one that needs more.
TEST(GivenValue, NoPlacesGiveBackWhatIsNoNumberOrTooFine) {
    EXPECT_EQ(placesGivingBack(kNoNumber, 0, 9), -1);
    EXPECT_EQ(placesGivingBack(std::numeric_limits<float>::infinity(), 0, 9), -1);
    EXPECT_EQ(placesGivingBack(1.0e-12f, 1, 9), -1);
    EXPECT_EQ(placesGivingBack(std::nextafter(0.8f, 0.0f), 2, 7), -1);
    EXPECT_EQ(placesGivingBack(0.755f, 1, 9), 3);
    EXPECT_EQ(givenPlaces(kNoNumber, 3), 3);
}

// A typed coefficient: two places at the least, up to seven, else two.
TEST(GivenValue, TypedCoefficient) {
    struct Case { float v; const char* text; };
    const Case cases[] = {
        {0.7f, "0.70"},
        {0.755f, "0.755"},
        {1.0f, "1.00"},
        {0.1234567f, "0.1234567"},
        {std::nextafter(0.8f, 0.0f), "0.80"},   // eight places: past the seven
        {1.0e7f, "10000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rec(typedCoefficient(c.v)), c.text);
    }
}

}  // namespace
}  // namespace woj::test
