// Library routines given arguments outside their ranges: what every such
// test asks of what the routine left. A refused argument is named on both
// reports by a line that ends in "<ROUTINE>未计算", and no report or result
// field ever shows a number that is not one.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "report/arguments.h"
#include "tests/support/library.h"

namespace woj::test {

// The first spelling in S of a number that is not one, as the engine or any
// other formatter prints it (NaN, Inf, inf, -inf, nan, Infinity, and, past a
// field it may not widen, asterisks), "" when there is none.
inline std::string nonNumberIn(const std::string& s) {
    if (s.find("***") != std::string::npos) return "***";
    return nonNumberSpelling(s);
}

// No report line or result field shows a number that is not one.
inline void expectNoNonNumbers(const LibraryResult& r) {
    std::vector<std::string> all = r.brief;
    all.push_back(r.sheet);
    for (const std::string* f : {&r.field1025, &r.field1026, &r.field1028}) all.push_back(*f);
    for (const std::string& s : all) EXPECT_EQ(nonNumberIn(s), "") << "a non-number in " << s;
}

// The lines of `lines` that refuse an argument of ROUTINE.
inline std::vector<std::string> refusalLines(const std::vector<std::string>& lines, const std::string& routine,
                                             const std::string& end = "") {
    const std::string tail = routine + "未计算" + end;
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) out.push_back(l);
    return out;
}

// What a call of ROUTINE left, against what its case says: REFUSED, a text
// of a line of the brief report (an argument's whole line, or part of a
// refusal of the routine's own), or nullptr for a call the routine works
// without refusing any argument. Each argument refused on the brief report
// is refused on the sheet too.
inline void expectArgumentCase(const char* refused, const LibraryResult& r, const std::string& routine) {
    expectNoNonNumbers(r);
    std::vector<std::string> sheet;
    for (std::size_t at = 0; at < r.sheet.size();) {
        const std::size_t end = std::min(r.sheet.find("\r\n", at), r.sheet.size());
        sheet.push_back(r.sheet.substr(at, end - at));
        at = end + 2;
    }
    const std::vector<std::string> brief = refusalLines(r.brief, routine);
    EXPECT_EQ(brief.size(), refusalLines(sheet, routine, R"(\\[9pt])").size());
    if (!refused) {
        EXPECT_TRUE(brief.empty()) << brief.front();
        return;
    }
    bool named = false;
    for (const std::string& l : r.brief) named = named || l.find(refused) != std::string::npos;
    EXPECT_TRUE(named) << refused;
}

}  // namespace woj::test
