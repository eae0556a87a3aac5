// One complete calculation sheet as a calculation writes it: frame, a
// section picture, an input line and the end of the document, on unit 9
// opened in the project folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "report/report.h"
#include "runtime/units.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

constexpr const char* kSheetPath = R"(D:\ZORERIR\woj0301.tex)";

class CompleteSheetTest : public SheetTest {};

TEST_F(CompleteSheetTest, FramePictureInputsAndEnd) {
    ASSERT_EQ(openWrite(9, kSheetPath), IOS_OK);
    TEXHEADR(2024, 3, 5, 301, "woj0301.pdf", "WOJ-301矩形锚具下局部受压计算");
    TEXFIGLOC(301, 300, 300, 400, 2, 60, 200, 3, 300, 4);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, 300), R"(mm,\ h=)", Iw(4, 300), R"(mm,\ F_l=)", Fw(8, 1, 1250.0), R"(kN$\\[9pt])");
    WR(9, R"(\end{document})");
    closeUnit(9);

    const std::string bytes = Sandbox::read(box.host(kSheetPath));
    // Every record ends in CR LF; no bare LF anywhere.
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lf;
            if (i > 0 && bytes[i - 1] == '\r') ++crlf;
        }
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(lf, 24u + 31u + 3u);
    EXPECT_EQ(bytes.substr(0, 26), "% !Mode:: \"TeX:ACP:Hard\"\r\n");
    EXPECT_NE(bytes.find("三、示意图\\\\\r\n\\begin{picture}(100,100)(0,0)\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\\end{picture}\r\n\\ \\\\[9pt]\r\n\\indent\\heiti"), std::string::npos);
    EXPECT_NE(bytes.find("$b= 300mm,\\ h= 300mm,\\ F_l=  1250.0kN$\\\\[9pt]\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "\\end{document}\r\n");

    // To look at it: WOJ_KEEP_SHEET=/some/dir, then typeset the copy by hand.
    if (const char* keep = std::getenv("WOJ_KEEP_SHEET"))
        std::filesystem::copy_file(box.host(kSheetPath), std::filesystem::path(keep) / "woj0301.tex",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace woj::test
