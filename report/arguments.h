// The arguments a library routine cannot work with. A library routine is
// called with whatever its caller holds; each argument outside the range
// its tables and clauses hold for (a size of nothing, a grade its tables
// lack, a factor the code does not allow, a value that is no number) is
// named on both reports in one line, in words with its symbol, with its
// value as the caller gave it, what it must be, and that the routine did
// not compute:
//
//   " 截面宽度b=0超出适用范围(应大于0), ZUNEN未计算"
//   "截面宽度$b=0$超出适用范围(应大于$0$),\ ZUNEN未计算\\[9pt]"
//
// The routine refuses before it works anything from it, so that no report
// prints a number that is not one (a seismic grade of 0 had printed
// "λv= NaN", a width of 0 "Inf%"), and tells its caller (KERR, IERR).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/real.h"

namespace woj {

// KERR of a routine that checks its arguments and has no other outcome to
// report.
constexpr int32_t kArgumentsTaken = 0;
constexpr int32_t kArgumentRefused = 1;

// An argument (or a relation among arguments) as both reports name it, in
// words with its symbol: on the brief report ("墙厚b") and on the sheet in
// TeX ("墙厚$b$").
struct Argument {
    const char* brief;
    const char* sheet;
};

// What an argument must be, on each report: "应大于0" and "应大于$0$".
struct Requirement {
    std::string brief, sheet;
};

// The checks of one call of ROUTINE. Each check that fails keeps its line;
// `report` writes them all.
class ArgumentCheck {
public:
    explicit ArgumentCheck(const char* routine) : routine_(routine) {}

    // A whole number above `low`, at least `low`, at most `high`, or within
    // low <= v <= high.
    void wholeAbove(const Argument& a, int32_t v, int32_t low);
    void wholeAtLeast(const Argument& a, int32_t v, int32_t low);
    void wholeAtMost(const Argument& a, int32_t v, int32_t high);
    void wholeWithin(const Argument& a, int32_t v, int32_t low, int32_t high);
    // A finite REAL, and one above `low`, at least `low` or within
    // low <= v <= high, compared as REALs, as the caller holds them (a value
    // that is no number fails each, named as such).
    void finite(const Argument& a, REAL v);
    void above(const Argument& a, REAL v, REAL low);
    void atLeast(const Argument& a, REAL v, REAL low);
    void within(const Argument& a, REAL v, REAL low, REAL high);
    // A code that its table holds (`found`), the table named in words with
    // its codes.
    void inTable(const Argument& a, int32_t v, bool found, const char* table);
    // A steel grade of the bar table (235, 300, 335, 400, 500, 600).
    void steelGrade(const Argument& a, int32_t code);
    // A bar's diameter code of the bar table (6, 7 the 6.5 mm bar, 8 ... 50;
    // barArea of basis/bars.h).
    void barDiameter(const Argument& a, int32_t code);
    // A hoop bar's diameter code of the two-leg table (6, 7 the 6.5 mm bar,
    // 8 ... 16; twoLegArea of basis/bars.h), whose code 0 marks no stirrup
    // and is no bar.
    void hoopDiameter(const Argument& a, int32_t code);
    // Any other requirement on an argument, or on a relation among several,
    // whose value is given as the line prints it ("2000-1800-200=0").
    void require(bool ok, const Argument& a, int32_t v, const Requirement& must);
    void require(bool ok, const Argument& a, REAL v, const Requirement& must);
    void require(bool ok, const Argument& a, const std::string& value, const Requirement& must);
    // A double or a float literal would be taken as a whole number.
    void require(bool ok, const Argument& a, double v, const Requirement& must) = delete;

    bool refused() const { return !brief_.empty(); }
    // Both reports: a line for each argument refused. True when there was
    // one.
    bool report() const;
    // The brief report's lines alone, for a routine that writes no sheet.
    bool reportBrief() const;
    // The first refusal's brief line without its leading blank, for a result
    // field ("" when there is none).
    std::string first() const;

private:
    // VALUE a number (set in mathematics on the sheet) or words.
    void refuse(const Argument& a, const std::string& value, bool number, const Requirement& must);
    const char* routine_;
    std::vector<std::string> brief_, sheet_;
};

}  // namespace woj
