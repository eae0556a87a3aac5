/*
 * Collects the items a check found failed, each brief name kept once in the order added, and turns
 * them into one verdict text. concludeRun writes that text on both reports and in the result
 * field, then ends the run.
 */
#include "report/faileditems.h"

#include "report/finish.h"
#include "runtime/units.h"

namespace woj {

void FailedItems::add(bool failed, std::string_view brief, std::string_view sheet) {
    // Duplicates are matched on the brief name only, so a later item with the same brief name but
    // a different sheet name is dropped.
    if (!failed || has(brief)) return;
    items_.push_back({std::string(brief), std::string(sheet)});
}

bool FailedItems::has(std::string_view brief) const {
    for (const Item& i : items_)
        if (i.brief == brief) return true;
    return false;
}

std::string FailedItems::joined(bool sheet, std::string_view separator) const {
    std::string s;
    for (const Item& i : items_) {
        // The separator goes only between names: one item gives no separator, and no items give an
        // empty string.
        if (!s.empty()) s += separator;
        s += sheet ? i.sheet : i.brief;
    }
    return s;
}

std::string FailedItems::verdict(bool sheet, std::string_view passed, std::string_view tail) const {
    std::string s = empty() ? std::string(passed) : "不满足要求：" + joined(sheet);
    s += tail;
    return s;
}

void concludeRun(const std::string& brief, const std::string& sheet) {
    WR(8, " ", brief);
    WR(9, R"(\indent\heiti【结论】\songti)", sheet, R"(\\[9pt])");
    // The result field is filled after both report lines. closeReports comes last because it ends
    // the sheet and closes units 8 and 9.
    showResult(brief);
    closeReports();
}

}  // namespace woj
