// The sheet frame: preamble, product heading, project block, date line,
// the error document's heading and the page-break counter.
#include <string>

#include "report/report.h"
#include "runtime/files.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Builds n copies of the TeX control space (a backslash then a space), so n = 3 gives six
// characters; the project block fills its blanks with these because TeX folds plain runs of spaces
// into one.
std::string controlSpaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += R"(\ )";
    return s;
}

// Each test reads what was written through sheet(); a test with several cases calls newSheet()
// before each case, so every comparison sees only that case's records.
class FrameTest : public SheetTest {};

TEST_F(FrameTest, OrdinarySheetHeadingWithTodaysDate) {
    int32_t y = 0, m = 0, d = 0;
    IOsTodayDate(y, m, d);   // the sandbox fixes 2024-03-05
    // The heading pads the title field to 70 bytes: these 10 bytes plus the 60 spaces in the
    // expected record, so the padding counts bytes and not characters.
    Chars<70> title = "WOJ301计算";   // 10 bytes
    TEXHEADR(y, m, d, 301, "woj0301.pdf", title);
    // The date line prints the day in a two-wide field, so day 5 appears as " 5日"; the month takes
    // the same width.
    EXPECT_THAT(sheet(), ElementsAreArray(std::vector<std::string>{
        R"x(% !Mode:: "TeX:ACP:Hard")x",
        R"(\documentclass{article})",
        R"(\usepackage[paperwidth=210mm,paperheight=297mm,text={170mm,275mm},left=25.0mm,top=20pt]{geometry})",
        R"(\renewcommand{\rmdefault}{ptm})",
        R"(\usepackage[space,fntef]{ctex})",
        R"(\everymath{\displaystyle})",
        R"(\usepackage{graphpap,xcolor})",
        R"(\begin{document})",
        R"(\begin{flushright})",
        R"(\CJKunderdblline{预应力混凝土构件设计软件WOJ计算书}\\)",
        R"( {文件名：woj0301.pdf}\\)",
        R"(\end{flushright})",
        R"(\raggedright)",
        R"(\large \kaishu)",
        "{WOJ301计算" + std::string(60, ' ') + R"(}\\)",
        R"(\zihao{5} \songti)",
        R"(一、工程信息\\)",
        R"(\indent工程名称：)" + controlSpaces(50) + R"(构件编号：\\[9pt])",
        R"(\indent设计人：)" + controlSpaces(30) + R"(校对人：\\[9pt])",
        R"(\indent审定人：)" + controlSpaces(30) + R"(负责人：\\[9pt])",
        R"(\indent日期：2024年 3月 5日\\[9pt])",
        R"(二、依据规范\\)",
        R"(\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\)",
        R"(三、示意图\\)",
    }));
}

// A year too wide for its I4 field grows it (the sheet never hides a number
// as asterisks: it printed "****年" before); names are cut to their length.
TEST_F(FrameTest, FieldsTooWideForTheDateGrowAndNamesCutToTheirLength) {
    // Five digits of year widen the I4 field to "10000年"; the 14-character file name is cut to its
    // 11 characters "zun1501.pdf"; the 80 Ts are cut to 70 with no padding left.
    TEXHEADR(10000, 12, 31, 0, "zun1501.pdfXYZ", std::string(80, 'T'));
    const auto recs = sheet();
    // The wide and cut fields add or drop no record: 24, as in the ordinary heading, so indices
    // 10, 14 and 20 still land on the file name, title and date.
    ASSERT_EQ(recs.size(), 24u);
    EXPECT_EQ(recs[20], R"(\indent日期：10000年12月31日\\[9pt])");
    EXPECT_EQ(recs[10], R"( {文件名：zun1501.pdf}\\)");
    EXPECT_EQ(recs[14], "{" + std::string(70, 'T') + R"(}\\)");
}

TEST_F(FrameTest, ErrorDocumentHeadingFollowsThePaperHeight) {
    struct Case { int32_t nph; std::string geometry; };
    // The text height is the paper height less 22 mm (297 gives 275, 250 gives 228, 1000 gives
    // 978); the width is 180 mm, where the ordinary sheet uses 170.
    const Case cases[] = {
        {297, R"(\usepackage[paperwidth=210mm,paperheight=297mm,text={180mm,275mm},left=25.0mm,top=20pt]{geometry})"},
        {250, R"(\usepackage[paperwidth=210mm,paperheight=250mm,text={180mm,228mm},left=25.0mm,top=20pt]{geometry})"},
        // The I3 field grows: "paperheight=***mm" before, which LaTeX cannot read.
        {1000, R"(\usepackage[paperwidth=210mm,paperheight=1000mm,text={180mm,978mm},left=25.0mm,top=20pt]{geometry})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nph);
        newSheet();
        TEXRHEAD(c.nph);
        // The error heading stops at the centred product line, with no file name, title or project
        // block after it.
        EXPECT_THAT(sheet(), ElementsAre(R"x(% !Mode:: "TeX:ACP:Hard")x", R"(\documentclass{article})", c.geometry,
                                         R"(\renewcommand{\rmdefault}{ptm})", R"(\usepackage[space,fntef]{ctex})",
                                         R"(\everymath{\displaystyle})", R"(\usepackage{graphpap,xcolor})",
                                         R"(\begin{document})", R"(\centering)",
                                         R"(\CJKunderdblline{钢筋混凝土构件设计计算软件ZUN计算书}\\)"));
    }
}

TEST_F(FrameTest, HeadingBlockAlone) {
    // TEXHEAD starts at the file-name record, with no preamble; "T" is padded with 69 spaces to
    // the 70-byte field, and the staff labels sit with no control spaces between them.
    TEXHEAD(2024, 11, 5, "woj0101.pdf", "T");
    EXPECT_THAT(sheet(), ElementsAre(
        R"( {文件名：woj0101.pdf}\\)", R"(\raggedright)", R"(\large \kaishu)",
        "{T" + std::string(69, ' ') + R"(}\\)", R"(\zihao{5} \songti)", R"(一、工程信息\\[9pt])",
        R"(\indent工程名称：)" + controlSpaces(30) + R"(构件编号：\\[9pt])",
        R"(\indent设计人：校对人：\\[9pt])", R"(\indent审定人：负责人：\\[9pt])",
        R"(\indent日期：2024年11月 5日\\[9pt])", R"(二、依据规范\\[9pt])",
        R"(\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\[9pt])"));
}

// Each call adds one to n and returns it; a call that finds n at 31 sets it to 0 and writes
// \newpage. Traced: 30 becomes 31 with no record, then 31 becomes 0 with one break.
TEST_F(FrameTest, PageBreakAfterThirtyOneLines) {
    int32_t n = 30;
    EXPECT_EQ(TEXCHPAGE(n), 31);
    EXPECT_EQ(n, 31);
    EXPECT_THAT(sheet(), IsEmpty());
    EXPECT_EQ(TEXCHPAGE(n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_THAT(sheet(), ElementsAre(R"(\newpage)"));
}

// From 0, calls 1 to 31 count up and call 32 wraps, so 64 calls wrap twice: two breaks and n back
// at 0.
TEST_F(FrameTest, OnePageBreakEveryThirtyTwoCalls) {
    int32_t n = 0;
    for (int i = 1; i <= 64; ++i) TEXCHPAGE(n);
    EXPECT_THAT(sheet(), ElementsAre(R"(\newpage)", R"(\newpage)"));
    EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace woj::test
