// The library harness itself: what a routine writes comes back whole, and a
// body-line routine's lines get a sheet that typesets.
#include <algorithm>

#include "tests/support/library.h"

namespace woj::test {
namespace {

class HarnessTest : public LibraryTest {};

TEST_F(HarnessTest, ReturnsTheBriefReportTheSheetAndTheFields) {
    WR(8, " N=", Fw(8, 1, 1234.5));
    WDialogPutString(1025, "  result  ");
    WDialogPutString(1028, "line");
    auto r = result();
    ASSERT_EQ(r.brief.size(), 1u);
    EXPECT_EQ(r.brief[0], " N=  1234.5");
    EXPECT_EQ(r.field1025, "result");
    EXPECT_EQ(r.field1028, "line");
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(HarnessTest, BodyLinesGetTheFrameAndTheFixedDate) {
    auto r = runBody([] { WR(9, R"(\indent 正文\\[9pt])"); });
    auto ls = sheetLines(r);
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), R"(\end{document})");
    EXPECT_NE(r.sheet.find("2026"), std::string::npos);
    EXPECT_TRUE(hasLine(ls, R"(\indent 正文\\[9pt])"));
    expectTypesets(r, "harness");
}

// XeLaTeX typesets a sheet all the same when a picture line is too short for
// LaTeX's line font, or when a character is missing from the fonts: it only
// leaves it off the page with a line in its log. The typesetting tests fail
// such a sheet, saying which, and which input line of the sheet asked for
// it (a missing character's line was not named before); a sheet that does
// not typeset at all, among
// sheets that do, fails by itself with its error, and so does one that is
// not GBK text. Each is kept here with
// what its failure must say, and sheets.typeset.* checks that it says so.
TEST_F(HarnessTest, ASheetThatLosesALineOrACharacterFails) {
    expectTypesets(runBody([] { WR(9, R"(\indent 正文\\[9pt])"); }), "harness-clean");
    struct Case {
        const char* name;
        const char* body;
        const char* said;
    };
    const Case cases[] = {
        {"harness-short-line", R"(\begin{picture}(60,60)(0,0)\put(46,49){\line(1,-1){4}}\end{picture})",
         "size unavailable on input line"},
        // said below: the input line that holds the character
        {"harness-missing-character", "考虑P-δ效应后", ""},
        {"harness-undefined-command", R"(\indent\nosuchcommand 正文)", "does not typeset; the first errors"},
        // a byte no GBK character begins with
        {"harness-not-gbk", "\xff", "it is not GBK text"},
    };
    for (const Case& c : cases) {
        reopen();
        const LibraryResult r = runBody([&] { WR(9, c.body, R"(\\[9pt])"); });
        std::string said = c.said;
        if (said.empty()) {
            // the sheet's line that holds the character, by its number and text
            const std::vector<std::string> ls = sheetLines(r);
            const auto at = std::find(ls.begin(), ls.end(), std::string(c.body) + R"(\\[9pt])");
            ASSERT_NE(at, ls.end());
            said = "input line " + std::to_string(at - ls.begin() + 1) + ": " + gbkToUtf8(*at);
        }
        expectTypesetFails(r, c.name, said);
    }
}

}  // namespace
}  // namespace woj::test
