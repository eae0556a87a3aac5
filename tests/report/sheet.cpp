/*
 * Reads back what code under test left behind: a fort.N file in the current working folder, split
 * into records on CR LF, and the line items of the toolkit model's target display list. between()
 * cuts a run of records between two markers. SheetTest resets the toolkit model and calls
 * IGrSelect(1, 0) before each test. newSheet() resets the units and deletes fort.9, so the next
 * unit 9 write starts an empty file.
 */
#include "tests/report/sheet.h"

#include <algorithm>

#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj::test {

std::vector<std::string> unitRecords(int unit) {
    const std::string bytes = Sandbox::read(std::filesystem::current_path() / ("fort." + std::to_string(unit)));
    std::vector<std::string> out;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        // Trailing bytes without CR LF are still returned as the last record, so the caller can
        // see them; the test is marked failed but carries on.
        if (end == std::string::npos) {
            ADD_FAILURE() << "record not ended by CR LF: " << bytes.substr(at);
            out.push_back(bytes.substr(at));
            break;
        }
        out.push_back(bytes.substr(at, end - at));
        // Skips the two bytes of CR LF: "a\r\nb\r\n" gives {"a", "b"}, and an empty file gives no
        // records.
        at = end + 2;
    }
    return out;
}

void SheetTest::SetUp() {
    tk::model().reset();
    IGrSelect(1, 0);
}

void SheetTest::newSheet() const {
    resetUnitsForTest();
    std::error_code ec;
    // The error_code overload keeps a missing fort.9 from throwing.
    std::filesystem::remove(std::filesystem::current_path() / "fort.9", ec);
}

std::vector<tk::DrawItem> SheetTest::screenLines() const {
    std::vector<tk::DrawItem> out;
    if (const tk::DisplayList* l = tk::model().targetList())
        for (const tk::DrawItem& it : l->items)
            if (it.kind == tk::DrawKind::Line) out.push_back(it);
    return out;
}

std::vector<std::string> between(const std::vector<std::string>& recs, const std::string& first,
                                 const std::string& last) {
    auto a = std::find(recs.begin(), recs.end(), first);
    if (a == recs.end()) {
        ADD_FAILURE() << "no record " << first;
        return {};
    }
    // The search starts after `first`, so `first == last` finds the next copy. If `last` is
    // absent, b is end() and the slice runs to the last record; `last` itself is never included.
    auto b = std::find(a + 1, recs.end(), last);
    return {a, b};
}

}  // namespace woj::test
