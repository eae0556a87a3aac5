// A line both reports carry in the same words, written by one call.
#include <string>
#include <vector>

#include "report/finish.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::ElementsAreArray;

class BothReportsTest : public SheetTest {};

// Each call writes one record on each unit, in the order of the calls: the
// brief report's behind its blank, the sheet's ended as asked.
TEST_F(BothReportsTest, OneRecordOnEachUnit) {
    struct Case {
        const char* text;
        std::string_view sheetEnd;
        SheetLead lead;
        const char* brief;
        const char* sheet;
    };
    const std::vector<Case> cases = {
        {"②计算受剪承载力", kSheetLine, SheetLead::None, " ②计算受剪承载力", R"(②计算受剪承载力\\[9pt])"},
        {"二、承载力验算", kSheetLineTight, SheetLead::None, " 二、承载力验算", R"(二、承载力验算\\[5pt])"},
        {"孔洞尺寸不符合要求！", kSheetLine, SheetLead::Blank, " 孔洞尺寸不符合要求！",
         R"( 孔洞尺寸不符合要求！\\[9pt])"},
        {"一、梁跨中弯矩计算", kSheetLineTight, SheetLead::Blank, " 一、梁跨中弯矩计算",
         R"( 一、梁跨中弯矩计算\\[5pt])"},
    };
    std::vector<std::string> brief, sheet;
    for (const Case& c : cases) {
        bothReports(c.text, c.sheetEnd, c.lead);
        brief.emplace_back(c.brief);
        sheet.emplace_back(c.sheet);
    }
    bothReports("外圈筋长");   // the sheet's usual line end, no blank before it
    brief.emplace_back(" 外圈筋长");
    sheet.emplace_back(R"(外圈筋长\\[9pt])");
    EXPECT_THAT(unitRecords(8), ElementsAreArray(brief));
    EXPECT_THAT(unitRecords(9), ElementsAreArray(sheet));
}

}  // namespace
}  // namespace woj::test
