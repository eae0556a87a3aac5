/*
 * Ends a calculation's run: it shows the result line in a dialog field, finishes the sheet and
 * closes both report units. It also writes the lines the two reports share, including the
 * uncracked-section message.
 */
#include "report/finish.h"

#include "report/texthelp.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

void putResult(int32_t field, const std::string& text, int passes) {
    std::string first = padTo(text, 95), second(95, ' ');
    for (int i = 0; i < passes; ++i) {
        if (i % 2 == 0) ACOMP(first, second);
        else ACOMP(second, first);
    }
    // With zero passes the padded text is shown as it is. Otherwise the parity picks the buffer
    // written by the last pass, so two passes end in `first`.
    WDialogPutString(field, passes % 2 == 0 ? first : second);
}

void showResult(const std::string& text) { putResult(1025, text); }

void closeReports() {
    WR(9, R"(\end{document})");
    closeUnit(8);
    closeUnit(9);
}

std::string uncrackedSection(const char* plain, const char* tex, bool characteristic) {
    const std::string why =
        std::string(characteristic ? "荷载标准组合" : "荷载准永久组合") + "下截面不开裂，不需验算裂缝宽度";
    WR(8, " ", plain, "≤0，", why, "（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。");
    WR(9, "$", tex, R"(\leq 0$，)", why, R"(（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。\\[9pt])");
    // The returned result line leaves out the clause citing the code that both report lines carry.
    return std::string(plain) + "≤0，" + why + "。";
}

void bothReports(std::string_view text, std::string_view sheetEnd, SheetLead lead) {
    WR(8, " ", text);
    // Only the sheet line's leading blank is optional; the brief report's line always starts with
    // one.
    WR(9, lead == SheetLead::Blank ? " " : "", text, sheetEnd);
}

}  // namespace woj
