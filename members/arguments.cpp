/*
 * Turns failed argument checks into report lines. Each failing check stores one line for the brief
 * report and one for the sheet. report writes them to units 8 and 9 in the order the checks ran.
 * Values print through givenValue, as the caller gave them.
 */
#include "members/arguments.h"

#include <cmath>
#include <cstdlib>

#include "basis/materials.h"
#include "runtime/units.h"

namespace woj::member {

// Returns the first place count, from least up to 9, whose printed text reads back as the same
// float; for example, 0.1 with least 0 gives 1. A value that is not finite, or that no count
// recovers, gets least.
int givenPlaces(REAL v, int least) {
    const float f = v;
    if (std::isfinite(f))
        for (int d = least; d <= 9; ++d) {
            const std::string t = fmtF(40, d, f, Overflow::Grow);
            if (std::strtof(t.c_str(), nullptr) == f) return d;
        }
    return least;
}

std::string givenValue(REAL v, int least) {
    const std::string t = fmtF(40, givenPlaces(v, least), v, Overflow::Grow);
    std::string s = t.substr(t.find_first_not_of(' '));
    // A whole number as it is typed, without the point of an F field.
    if (s.size() > 1 && s.back() == '.') s.pop_back();
    return s;
}

namespace {

std::string text(const Field& f) { return rec(f); }
std::string text(const std::string& s) { return s; }

}  // namespace

void ArgumentCheck::fail(const Argument& a, const std::string& value, const std::string& briefRule,
                         const std::string& sheetRule) {
    // The sheet line sets the value in math mode and ends with a LaTeX line break and 9pt of
    // space.
    brief_.push_back(rec(a.brief, "(", a.name, ")=", value, ",", briefRule, ",不能计算"));
    sheet_.push_back(rec(a.sheet, "(", a.name, R"()$=)", value, R"($,\ )", sheetRule, R"(,\ 不能计算\\[9pt])"));
}

void ArgumentCheck::wholeAbove(const Argument& a, int32_t v, int32_t low) {
    if (v > low) return;
    const std::string l = text(Iw(1, low));
    fail(a, text(Iw(1, v)), "应>" + l, "应$>" + l + "$");
}

void ArgumentCheck::wholeAtLeast(const Argument& a, int32_t v, int32_t low) {
    if (v >= low) return;
    const std::string l = text(Iw(1, low));
    fail(a, text(Iw(1, v)), "应≥" + l, R"(应$\geq)" + l + "$");
}

void ArgumentCheck::finite(const Argument& a, REAL v) {
    if (std::isfinite(static_cast<float>(v))) return;
    brief_.push_back(rec(a.brief, "(", a.name, ")不是有限的数,不能计算"));
    sheet_.push_back(rec(a.sheet, "(", a.name, R"()不是有限的数,\ 不能计算\\[9pt])"));
}

void ArgumentCheck::above(const Argument& a, REAL v, REAL low) {
    // A value that is not finite goes to finite, which names it in words, before any comparison
    // with the bound.
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    if (v > low) return;
    const std::string l = text(givenValue(low));
    fail(a, text(givenValue(v)), "应>" + l, "应$>" + l + "$");
}

void ArgumentCheck::atLeast(const Argument& a, REAL v, REAL low) {
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    if (v >= low) return;
    const std::string l = text(givenValue(low));
    fail(a, text(givenValue(v)), "应≥" + l, R"(应$\geq)" + l + "$");
}

void ArgumentCheck::within(const Argument& a, REAL v, REAL low, REAL high) {
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    if (v >= low && v <= high) return;
    const std::string l = text(givenValue(low)), h = text(givenValue(high));
    fail(a, text(givenValue(v)), "应在" + l + "~" + h + "之间", "应在$" + l + R"(\sim)" + h + "$之间");
}

void ArgumentCheck::inTable(const Argument& a, int32_t v, bool found, const char* table) {
    if (found) return;
    fail(a, text(Iw(1, v)), rec("不在", table, "中"), rec("不在", table, "中"));
}

void ArgumentCheck::require(bool ok, const std::string& brief, const std::string& sheet) {
    if (ok) return;
    brief_.push_back(brief + ",不能计算");
    sheet_.push_back(sheet + R"(,\ 不能计算\\[9pt])");
}

bool ArgumentCheck::report() const {
    for (const std::string& l : brief_) WR(8, " ", l);
    for (const std::string& l : sheet_) WR(9, l);
    // Returning refused() lets a caller write both reports and decide whether to stop in one step.
    return refused();
}

// Stored lines have no leading blank; report adds it only when writing unit 8.
std::string ArgumentCheck::first() const { return brief_.empty() ? std::string() : brief_.front(); }

const char* const kSteelGradeTable = "钢筋强度等级表(235,300,335,400,500,600)";

// A grade counts as known exactly when GETFY returns a number, not NaN, for its code.
bool steelGradeKnown(int32_t code) { return !std::isnan(static_cast<double>(GETFY(code))); }

}  // namespace woj::member
