// One complete calculation sheet as a calculation writes it: frame, a
// section picture, an input line and the end of the document, on unit 9
// opened in the project folder.
#include <algorithm>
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
    // Everything after this writes to unit 9, so a failed open ends the test here.
    ASSERT_EQ(openWrite(9, kSheetPath), IOS_OK);
    TEXHEADR(2024, 3, 5, 301, "woj0301.pdf", "WOJ-301矩形锚具下局部受压计算");
    TEXFIGLOC(301, 300, 300, 400, 2, 60, 200, 3, 300, 4);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, 300), R"(mm,\ h=)", Iw(4, 300), R"(mm,\ F_l=)", Fw(8, 1, 1250.0), R"(kN$\\[9pt])");
    WR(9, R"(\end{document})");
    closeUnit(9);

    // The program opened the sheet under its drive path; box.host gives the sandbox file that path
    // maps to.
    const std::string bytes = Sandbox::read(box.host(kSheetPath));
    // Every record ends in CR LF; no bare LF anywhere.
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lf;
            // An LF is counted as CR LF only when a CR comes right before it. Equal counts
            // therefore mean there is no bare LF anywhere.
            if (i > 0 && bytes[i - 1] == '\r') ++crlf;
        }
    EXPECT_EQ(lf, crlf);
    // The expected count is the total number of records all the calls above write. Adding or
    // removing a record in any of them changes it.
    EXPECT_EQ(lf, 24u + 31u + 3u);
    // The header line is 24 characters plus CR LF, which makes 26 bytes.
    EXPECT_EQ(bytes.substr(0, 26), "% !Mode:: \"TeX:ACP:Hard\"\r\n");
    EXPECT_NE(bytes.find("三、示意图\\\\\r\n\\begin{picture}(100,100)(0,0)\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\\end{picture}\r\n\\ \\\\[9pt]\r\n\\indent\\heiti"), std::string::npos);
    EXPECT_NE(bytes.find("$b= 300mm,\\ h= 300mm,\\ F_l=  1250.0kN$\\\\[9pt]\r\n"), std::string::npos);
    // The 14 characters of \end{document} plus CR LF make the last 16 bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "\\end{document}\r\n");

    // To look at it: WOJ_KEEP_SHEET=/some/dir, then typeset the copy by hand.
    if (const char* keep = std::getenv("WOJ_KEEP_SHEET"))
        std::filesystem::copy_file(box.host(kSheetPath), std::filesystem::path(keep) / "woj0301.tex",
                                   std::filesystem::copy_options::overwrite_existing);
}

// Every picture routine once on one sheet, with ordinary sizes: each picture
// closes what it opens, and no field overflows into asterisks.
TEST_F(CompleteSheetTest, EveryPictureOnOneSheet) {
    constexpr const char* kAllPath = R"(D:\ZORERIR\woj0000.tex)";
    ASSERT_EQ(openWrite(9, kAllPath), IOS_OK);
    TEXHEADR(2024, 3, 5, 0, "woj0000.pdf", "全部示意图");
    // Each caption is a no-indent line naming the next call, so in a kept copy a bad picture can
    // be traced to its routine.
    auto caption = [](const char* name) { WR(9, R"(\noindent )", name, R"(\\)"); };
    caption("TEXFIG0101");
    TEXFIG0101(4, 400, 600, 0, 0, 100, 1, 211.5f);
    caption("TEXFIG0101 T");
    TEXFIG0101(8, 300, 600, 700, 120, 0, 1, 1.0f);
    caption("TEXZDCFIG");
    TEXZDCFIG(0, 500, 1, 500, 5);
    caption("TEXZDCFIG rectangular");
    TEXZDCFIG(300, 500, 400, 600, 0);
    int32_t ncov = 0;
    caption("TEXFIGPC");
    TEXFIGPC(300, 300, 500, 0, 0, ncov, 50, 1.0f);
    caption("TEXFIGI");
    TEXFIGI(4, 200, 1000, 600, 150, 500, 120);
    caption("TEXFIGLOC 301");
    TEXFIGLOC(301, 300, 300, 400, 2, 60, 200, 3, 300, 4);
    caption("TEXFIGLOC 302");
    TEXFIGLOC(302, 200, 400, 400, 2, 60, 0, 0, 0, 0);
    caption("TEXFIGBHOLC");
    TEXFIGBHOLC(300, 800, 300, 120, 600, 50);
    caption("TEXFIGST");
    TEXFIGST(600, 600, 5, 4);
    caption("TEXFIGLOCC");
    TEXFIGLOCC(0, 300, 300, 100, 100, 100, 100, 200, 3, 200, 3);
    caption("TEXFIGLOCC circular");
    TEXFIGLOCC(0, 300, 300, 100, 150, 200, 250, 0, 0, 0, 0);
    caption("TEXFIGPL");
    TEXFIGPL(3000, 2000, 0, 1, 0, 1);
    caption("TEXFIG4");
    TEXFIG4(300, 600, 0, 0, 0, 0);
    caption("TEXFIGBOX");
    TEXFIGBOX(300, 600, 40);
    caption("TEXFIGDB");
    TEXFIGDB();
    int32_t ilc = 1000;
    // Two kt values times three kb values give six strip calls, each with its own caption.
    for (int32_t kt : {1, 2})
        for (int32_t kb : {1, 2, 3}) {
            caption(kt == 1 ? "TEXFSTRIPW confined" : "TEXFSTRIPW detailing");
            TEXFSTRIPW(kt, kb, 0, 200, 200, 2, 3, 2, 3, ilc);
            // A blank spacer line follows each strip so the six do not run together.
            WR(9, R"(\ \\[9pt])");
        }
    caption("TEXFIGJ0");
    TEXFIGJ0(400, 600, 250, 500, 50, 0);
    caption("TEXFIGJ0 circular");
    TEXFIGJ0(0, 500, 250, 500, 0, 1);
    caption("TEXFIGZBM");
    TEXFIGZBM(800);
    caption("TEXFIGPBASE");
    TEXFIGPBASE(400, 400, 0, 2400, 2000, 300);
    caption("TEXFLOCC");
    TEXFLOCC(200, 300, 500, 100, 100, 500, 200, 3, 300, 3);
    caption("TEXFLOCC circular");
    TEXFLOCC(300, 100, 100, 100, 100, 100, 0, 0, 0, 0);
    int32_t hx = 700;
    caption("TEXFIGIO");
    TEXFIGIO(13, 1, 200, 500, 500.0f, 120.0f, 400, 100, hx);
    caption("TEXFIGBMD");
    TEXFIGBMD(300, 300, 300, 200, 60, 20, 100, 60);
    WR(9, R"(\end{document})");
    closeUnit(9);

    const std::string bytes = Sandbox::read(box.host(kAllPath));
    std::vector<std::string> recs;
    // Unlike unitRecords, this loop silently drops trailing bytes that lack CR LF.
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        recs.push_back(bytes.substr(at, end - at));
    int depth = 0;
    for (const std::string& r : recs) {
        // rfind with position 0 only matches at the start, so this is a starts-with test.
        if (r.rfind(R"(\begin{picture})", 0) == 0) {
            // Depth must go from 0 to 1 here. A picture opened inside another, or one never closed
            // before the next, fails on that record.
            EXPECT_EQ(++depth, 1) << r;
        }
        if (r == R"(\end{picture})") {
            EXPECT_EQ(--depth, 0);
        }
        EXPECT_EQ(r.find("**"), std::string::npos) << r;
    }
    EXPECT_EQ(depth, 0);
    // The calls above make 30 picture routine calls in all: 19 named calls, with the strip routine
    // run 6 times, plus the doubled ones. So 30 closings means one picture per call.
    EXPECT_EQ(std::count(recs.begin(), recs.end(), R"(\end{picture})"), 30);

    if (const char* keep = std::getenv("WOJ_KEEP_SHEET"))
        std::filesystem::copy_file(box.host(kAllPath), std::filesystem::path(keep) / "woj0000.tex",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace woj::test
