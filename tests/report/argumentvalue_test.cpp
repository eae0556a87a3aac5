// How a refusal names the value it refuses: as given, past 1e9 or below 1e-6
// in magnitude with its power of ten, a value that is no number in words,
// and one line an argument however many of its rules it fails. And the one
// check for a value that is no number however a formatter spells it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/arguments.h"
#include "tests/support/library.h"

namespace woj {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ArgumentValue, NamesAValueAsARuleReadsIt) {
    struct Case {
        float v;
        const char* shown;
    };
    for (const Case& c : {
             Case{-1.0e30f, "-1e30"},   // the digits in full had read -1000000015047466219876688855040
             Case{1.0e30f, "1e30"},
             Case{3.4e38f, "3.4e38"},
             Case{-3.4e38f, "-3.4e38"},
             Case{1.0e9f, "1e9"},
             Case{1.0e-30f, "1e-30"},
             Case{1.4e-45f, "1e-45"},
             Case{2.5e-7f, "2.5e-7"},
             Case{999999936.0f, "999999936"},   // below 1e9: as given
             Case{120.5f, "120.5"},
             Case{0.0f, "0"},
             Case{kNaN, "非数值"},
             Case{kInf, "无穷大"},
             Case{-kInf, "负无穷大"},
         }) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(argumentValue(c.v), c.shown);
    }
}

TEST(ArgumentValue, ARefusalPrintsAValuePast1e30ByItsPowerOfTen) {
    const ArgumentCheck c("BCHECKPR", {{{"截面宽度B", "截面宽度$B$"}, REAL(-1.0e30f), rule::above(0.0f)}});
    EXPECT_EQ(c.first(), "截面宽度B=-1e30超出适用范围(应大于0), BCHECKPR未计算");
    const ArgumentCheck big("X", {{{"力F", "力$F$"}, REAL(3.4e38f), rule::atLeast(0.0f)}});
    EXPECT_EQ(big.first(), "力F=3.4e38超出适用范围(绝对值不应大于1e30), X未计算");
}

// An argument its own rule refuses as no number, and a relation of the same
// argument that would print it as the engine spells it: one line, in words.
class OneLine : public test::LibraryTest {};

TEST_F(OneLine, AnArgumentNamedInWordsOnce) {
    const Argument hsw{"分布筋区段高hsw", R"(分布筋区段高$h_{sw}$)"};
    const REAL v = kInf;
    const ArgumentCheck c("WALLCM", {
        {hsw, v, rule::above(0.0f)},
        {hsw, v, rule::where([](const REAL&) { return false; }, {"不应大于h0-a'=1800", "不应大于$1800$"})},
    });
    ArgumentCheck probe("WALLCM");
    probe.require(false, hsw, std::string("inf"), {"不应大于1800", "不应大于$1800$"});
    EXPECT_EQ(probe.first(), "分布筋区段高hsw=非数值超出适用范围(不应大于1800), WALLCM未计算");
    EXPECT_EQ(c.first(), "分布筋区段高hsw=无穷大超出适用范围(应为有限的数), WALLCM未计算");
    c.report();
    const test::LibraryResult r = result();
    EXPECT_EQ(r.brief, (std::vector<std::string>{" 分布筋区段高hsw=无穷大超出适用范围(应为有限的数), WALLCM未计算"}));
}

TEST(NonNumberSpelling, FindsEverySpellingAndNoWord) {
    struct Case {
        const char* text;
        const char* found;
    };
    for (const Case& c : {
             Case{"Vc= NaN", "NaN"},
             Case{"hsw=inf超出适用范围", "inf"},
             Case{"x=-inf", "inf"},
             Case{"s=Inf", "Inf"},
             Case{"e=-Infinity", "Infinity"},
             Case{"ρ=nan%", "nan"},
             Case{"墙长h=INF", "INF"},
             Case{R"($\infty$)", ""},
             Case{"information", ""},
             Case{"Nanjing", ""},
             Case{"fin=12", ""},
             Case{"As=1234.5mm^2", ""},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nonNumberSpelling(c.text), c.found);
    }
}

}  // namespace
}  // namespace woj
