// Squeezing the blank run after a marker out of result lines.
#include <gtest/gtest.h>

#include <string>

#include "report/texthelp.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace woj::test {
namespace {

// Filling the output with '#' first makes any position the routine leaves unwritten show up in the
// result.
std::string acomp(const std::string& s) { std::string o(s.size(), '#'); ACOMP(s, o); return o; }
std::string kcomp(const std::string& s) { std::string o(s.size(), '#'); KCOMP(s, o); return o; }

TEST(TextHelpTest, PassesCloseOneRunEach) {
    // rec fills a 95-character record. Fw(7, 1, ...) right-aligns in 7 places, so 125.0 gets two
    // leading blanks.
    Chars<95> line = rec(" Mfmax=", Fw(7, 1, 125.0), "; Mfmin=", Fw(7, 1, 30.5), "kN-m");
    Chars<95> other;
    ASSERT_EQ(line.trimmed(), " Mfmax=  125.0; Mfmin=   30.5kN-m");
    // Each pass squeezes only the first blank run after an '=': this pass closes Mfmax=, the next
    // closes Mfmin=, and a third pass changes nothing.
    ACOMP(line, other);
    EXPECT_EQ(other.trimmed(), " Mfmax=125.0; Mfmin=   30.5kN-m");
    ACOMP(other, line);
    EXPECT_EQ(line.trimmed(), " Mfmax=125.0; Mfmin=30.5kN-m");
    ACOMP(line, other);
    EXPECT_EQ(other.str(), line.str());
    // The result keeps its full 95 characters, padded with blanks.
    EXPECT_EQ(other.str().size(), 95u);
}

TEST(TextHelpTest, SqueezeCases) {
    // The first case separates the two routines. ACOMP skips an '=' followed by text and squeezes
    // a later one, while KCOMP leaves the whole line as it was.
    const struct { const char* name; std::string in, acomp, kcomp; } cases[] = {
        {"first = is text, second has blanks", "a=b c=   5   ", "a=b c=5      ", "a=b c=   5   "},
        {"blank before = stays", " x =  7  ", " x =7    ", " x =7    "},
        {"no marker", "abc def  ", "abc def  ", "abc def  "},
        {"= then only blanks", "abc=     ", "abc=     ", "abc=     "},
        {"= last", "abc=", "abc=", "abc="},
        {"Chinese text", "总预应力损失σlII=  123.45MPa", "总预应力损失σlII=123.45MPa  ",
         "总预应力损失σlII=123.45MPa  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(acomp(c.in), c.acomp);
        EXPECT_EQ(kcomp(c.in), c.kcomp);
    }
}

TEST(TextHelpTest, LastPositionsAreBlankAfterASqueeze) {
    std::string out(20, '#');
    ACOMP("v=    12", out);
    // The two characters taken out of "v=    12"... more exactly, the four blanks removed from "v=
    // 12" reappear at the end: 4 characters, then 16 blanks up to the length of 20.
    EXPECT_EQ(out, "v=12" + std::string(16, ' '));
    std::string into95(95, '#');
    ACOMP("w=   1" + std::string(89, 'x'), into95);
    // A 95-character input loses 3 blanks, so the last 3 output positions must be blanks, not left
    // as '#'.
    EXPECT_EQ(into95.substr(92), "   ");
}

TEST(TextHelpTest, OtherMarkers) {
    std::string o(12, '#');
    // ACOMPDH squeezes after a comma and ACOMS after '-', both following the same one-run rule.
    ACOMPDH("1,2,   3    ", o);
    EXPECT_EQ(o, "1,2,3       ");
    o.assign(10, '#');
    ACOMS("a-b-  c   ", o);
    EXPECT_EQ(o, "a-b-c     ");
}

TEST(TextHelpTest, CharacterCodes) {
    int32_t codes[5] = {-1, -1, -1, -1, -1};
    // Each of the first n characters is stored as its byte code. 0xB5 comes back unsigned, and
    // codes[4] is past n, so it stays -1.
    CHTOIN(4, std::string("= ,\xB5"), codes);
    EXPECT_EQ(codes[0], 61);
    EXPECT_EQ(codes[1], 32);
    EXPECT_EQ(codes[2], 44);
    EXPECT_EQ(codes[3], 0xB5);
    EXPECT_EQ(codes[4], -1);
    // With n of 0 nothing is written, and codes keeps the values from the call before.
    CHTOIN(0, std::string("abc"), codes);
    EXPECT_EQ(codes[0], 61);
}

}  // namespace
}  // namespace woj::test
