// The library harness itself: what a routine writes comes back whole, and a
// body-line routine's lines get a sheet that typesets.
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

}  // namespace
}  // namespace woj::test
