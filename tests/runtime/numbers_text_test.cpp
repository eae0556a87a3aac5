// REAL and its whole-number helpers; fixed-length GBK text and its conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/real.h"
#include "runtime/text.h"

namespace woj {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Real, StoredSingleEvaluatedDouble) {
    // A 400 mm column at the picture factor 80/1000 is 31 units wide: the
    // factor is stored single (0.0799999982), the product formed in double.
    REAL f = 80.0f / 1000;
    EXPECT_EQ(INT(400 * f), 31);
    EXPECT_EQ(INT(400 * 0.08), 32);  // what a double factor would give
    REAL r = 0.1;
    EXPECT_EQ(r.f(), 0.1f);
    r += 0.2;  // rounded once, from the double sum
    EXPECT_EQ(r.f(), static_cast<float>(static_cast<double>(0.1f) + 0.2));
    REAL v = 0.001f;
    EXPECT_FALSE(v > 0.001f);
    EXPECT_TRUE(v > 0.001);  // the float 0.001f is above the double 0.001
}

TEST(Real, WholeNumbers) {
    struct { double x; int32_t i, n; } cases[] = {
        {2.9, 2, 3},          {-2.9, -2, -3},     {2.5, 2, 3},
        {-2.5, -2, -3},       {0.5, 0, 1},        {-0.5, 0, -1},
        {1.4999999, 1, 1},    {0.49999999999999994, 0, 0},
        {2147483647.0, INT32_MAX, INT32_MAX},     {2147483647.4, INT32_MAX, INT32_MAX},
        {2147483647.6, INT32_MAX, INT32_MIN},     {2147483648.0, INT32_MIN, INT32_MIN},
        {-2147483648.0, INT32_MIN, INT32_MIN},    {-2147483648.9, INT32_MIN, INT32_MIN},
        {1e10, INT32_MIN, INT32_MIN},             {-1e10, INT32_MIN, INT32_MIN},
        {kNaN, INT32_MIN, INT32_MIN},             {kInf, INT32_MIN, INT32_MIN},
        {-kInf, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(INT(c.x), c.i) << c.x;
        EXPECT_EQ(NINT(c.x), c.n) << c.x;
    }
}

TEST(Real, Powers) {
    EXPECT_EQ(POWI(2.0, 10), 1024.0);
    EXPECT_EQ(POWI(2.0, -2), 0.25);
    EXPECT_EQ(POWI(-3.0, 3), -27.0);
    EXPECT_EQ(POWI(7.5, 0), 1.0);
    EXPECT_EQ(POWI(0.0, 0), 1.0);
    EXPECT_EQ(POWI(1.1, 2), 1.1 * 1.1);
    EXPECT_EQ(POWI(1.0, INT32_MIN), 1.0);
    EXPECT_TRUE(std::isinf(POWI(0.0, -1)));
    struct { int32_t x, n, want; } cases[] = {
        {3, 4, 81}, {-2, 3, -8}, {10, 9, 1000000000}, {2, 31, INT32_MIN}, {2, 32, 0},
        {1, -5, 1}, {-1, -3, -1}, {-1, -4, 1}, {2, -1, 0}, {0, -1, 0}, {5, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(IPOWI(c.x, c.n), c.want) << c.x << "**" << c.n;
}

TEST(Text, PaddingAndTrailingBlanks) {
    EXPECT_EQ(padTo("ab", 4), "ab  ");
    EXPECT_EQ(padTo("abcdef", 3), "abc");
    EXPECT_EQ(padTo("", 0), "");
    EXPECT_EQ(trimRight("a b  "), "a b");
    EXPECT_EQ(trimRight("   "), "");
    EXPECT_EQ(lenTrim(" ab  "), 3u);
    EXPECT_TRUE(sameText("ab", "ab   "));
    EXPECT_FALSE(sameText("ab", " ab"));
    EXPECT_FALSE(sameText("ab", "Ab"));
}

TEST(Text, FixedLengthField) {
    Chars<6> c;
    EXPECT_EQ(c.str(), "      ");
    c = "梁板复核";  // 8 bytes of GBK, cut to 6
    EXPECT_EQ(c.str(), "梁板复");
    c = std::string("ab");
    EXPECT_EQ(c.str(), "ab    ");
    EXPECT_EQ(c.trimmed(), "ab");
    EXPECT_TRUE(c == "ab");
    EXPECT_TRUE(c == Chars<6>("ab "));
    EXPECT_TRUE("ab" == c);
    EXPECT_TRUE(c == std::string("ab  "));
    EXPECT_TRUE(c == std::string_view("ab"));
    EXPECT_TRUE(c != "abc");
    c.setSlice(3, 4, "xyz");
    EXPECT_EQ(c.str(), "abxy  ");
    c.setSlice(5, 7, "q");  // outside the field: nothing happens
    EXPECT_EQ(c.str(), "abxy  ");
    EXPECT_EQ(c.slice(2, 3), "bx");
    EXPECT_EQ(c.slice(0, 3), "");
    EXPECT_EQ(Chars<3>::size(), 3u);
}

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(Text, GbkAndUtf8) {
    const std::string gbk = "先张法PC梁板复核";
    EXPECT_EQ(gbk.size(), 16u);  // sources are compiled to GBK
    EXPECT_EQ(gbkToUtf8(gbk), utf8(u8"先张法PC梁板复核"));
    EXPECT_EQ(utf8ToGbk(utf8(u8"先张法PC梁板复核")), gbk);
    EXPECT_EQ(gbkToUtf8(""), "");
    // A double-byte character cut by a fixed-length field, at the end or
    // before other text, and a byte that starts nothing.
    EXPECT_EQ(gbkToUtf8(gbk.substr(0, 3)), utf8(u8"先?"));
    EXPECT_EQ(gbkToUtf8(gbk.substr(0, 3) + " 1"), utf8(u8"先? 1"));
    EXPECT_EQ(gbkToUtf8("a\xff" "b"), "a?b");
    // UTF-8 that GBK cannot hold, or that is not UTF-8 at all.
    EXPECT_EQ(utf8ToGbk("a\xf0\x9f\x98\x80" "b"), "a?b");
    EXPECT_EQ(utf8ToGbk("a\xe5\x85"), "a?");
    EXPECT_EQ(utf8ToGbk("a\xc3(b"), "a?(b");
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += gbk;
    EXPECT_EQ(utf8ToGbk(gbkToUtf8(longText)), longText);
}

}  // namespace
}  // namespace woj
