// The library harness itself: what a routine writes comes back whole, and a
// body-line routine's lines get a sheet that typesets.
#include <gtest/gtest-spi.h>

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
// leaves it off the page with a line in its log. The harness fails such a
// sheet, saying which.
LibraryResult lossySheet;
std::filesystem::path lossyFolder;

TEST_F(HarnessTest, ASheetThatLosesALineOrACharacterFails) {
    // Where the sheets cannot be typeset, this is skipped with the reason.
    if (!expectTypesets(runBody([] { WR(9, R"(\indent 正文\\[9pt])"); }), "harness-clean")) return;
    struct Case {
        const char* name;
        const char* body;
        const char* said;
    };
    const Case cases[] = {
        {"harness-short-line", R"(\begin{picture}(60,60)(0,0)\put(46,49){\line(1,-1){4}}\end{picture})",
         "size unavailable on input line"},
        {"harness-missing-character", "考虑P-δ效应后", "characters missing from the page"},
    };
    for (const Case& c : cases) {
        reopen();
        lossySheet = runBody([&] { WR(9, c.body, R"(\\[9pt])"); });
        lossyFolder = std::filesystem::path(WOJ_BINARY_DIR) / "sheets" / c.name;
        EXPECT_NONFATAL_FAILURE(typesetSheet(lossySheet, lossyFolder), c.said);
    }
}

}  // namespace
}  // namespace woj::test
