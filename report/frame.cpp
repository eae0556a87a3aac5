// The fixed frame of a calculation sheet: preamble, product heading, project
// block, date and code reference, and the error document's heading.
#include <string>

#include "report/pic.h"
#include "report/report.h"
#include "runtime/files.h"
#include "runtime/units.h"

namespace woj {

const char* const kProductTitlePhrase = "预应力混凝土构件设计软件";

namespace {

// The sibling reinforced-concrete program's phrase, written before
// "ZUN计算书" on the error document.
constexpr const char* kZunTitlePhrase = "钢筋混凝土构件设计计算软件";

using pic::put;

// n control spaces: room for handwriting in the project block.
std::string controlSpaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += R"(\ )";
    return s;
}

// The preamble common to both documents, up to "\begin{document}".
void preamble(int32_t paperHeight, int32_t textWidth, int32_t textHeight) {
    put(R"x(% !Mode:: "TeX:ACP:Hard")x");
    put(R"(\documentclass{article})");
    WR(pic::kSheet, R"(\usepackage[paperwidth=210mm,paperheight=)", Iw(3, paperHeight), "mm,text={",
       Iw(3, textWidth), "mm,", Iw(3, textHeight), R"(mm},left=25.0mm,top=20pt]{geometry})");
    put(R"(\renewcommand{\rmdefault}{ptm})");
    put(R"(\usepackage[space,fntef]{ctex})");
    put(R"(\everymath{\displaystyle})");
    put(R"(\usepackage{graphpap,xcolor})");
    put(R"(\begin{document})");
}

void docnameLine(const Chars<11>& DOCNAME) {
    WR(pic::kSheet, " {文件名：", Aw(11, DOCNAME.str()), R"(}\\)");
}

void titleLines(const Chars<70>& TITLE) {
    put(R"(\raggedright)");
    put(R"(\large \kaishu)");
    WR(pic::kSheet, "{", Aw(70, TITLE.str()), R"(}\\)");
    put(R"(\zihao{5} \songti)");
}

void dateLine(int32_t year, int32_t month, int32_t day) {
    WR(pic::kSheet, R"(\indent日期：)", Iw(4, year), "年", Iw(2, month), "月", Iw(2, day), R"(日\\[9pt])");
}

}  // namespace

void TEXHEADR(const int32_t& IYEAR, const int32_t& IMONTH, const int32_t& IDAY,
              const int32_t& /*NUM*/, const Chars<11>& DOCNAME, const Chars<70>& TITLE) {
    // The text block is fixed for every ordinary sheet, whatever the caller.
    preamble(297, 170, 275);
    put(R"(\begin{flushright})");
    put(std::string(R"(\CJKunderdblline{)") + kProductTitlePhrase + R"(WOJ计算书}\\)");
    docnameLine(DOCNAME);
    put(R"(\end{flushright})");
    titleLines(TITLE);
    put(R"(一、工程信息\\)");
    put(R"(\indent工程名称：)" + controlSpaces(50) + R"(构件编号：\\[9pt])");
    put(R"(\indent设计人：)" + controlSpaces(30) + R"(校对人：\\[9pt])");
    put(R"(\indent审定人：)" + controlSpaces(30) + R"(负责人：\\[9pt])");
    dateLine(IYEAR, IMONTH, IDAY);
    put(R"(二、依据规范\\)");
    put(R"(\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\)");
    put(R"(三、示意图\\)");
}

void sheetHeading(int32_t num, std::string_view docname, std::string_view title) {
    int32_t year = 0, month = 0, day = 0;
    IOsTodayDate(year, month, day);
    TEXHEADR(year, month, day, num, Chars<11>(docname), Chars<70>(title));
}

void TEXRHEAD(const int32_t& NPH) {
    preamble(NPH, 180, NPH - 22);
    put(R"(\centering)");
    put(std::string(R"(\CJKunderdblline{)") + kZunTitlePhrase + R"(ZUN计算书}\\)");
}

void TEXHEAD(const int32_t& IYEAR, const int32_t& IMONTH, const int32_t& IDAY,
             const Chars<11>& DOCNAME, const Chars<70>& TITLE) {
    docnameLine(DOCNAME);
    titleLines(TITLE);
    put(R"(一、工程信息\\[9pt])");
    put(R"(\indent工程名称：)" + controlSpaces(30) + R"(构件编号：\\[9pt])");
    put(R"(\indent设计人：校对人：\\[9pt])");
    put(R"(\indent审定人：负责人：\\[9pt])");
    dateLine(IYEAR, IMONTH, IDAY);
    put(R"(二、依据规范\\[9pt])");
    put(R"(\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\[9pt])");
}

int32_t TEXCHPAGE(int32_t& NLINE) {
    if (NLINE > 30) {
        put(R"(\newpage)");
        NLINE = 0;
    } else {
        NLINE += 1;
    }
    return NLINE;
}

}  // namespace woj
