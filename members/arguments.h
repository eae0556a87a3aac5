// The arguments a member routine cannot work with. A library routine is
// called with whatever its caller holds; each argument outside the range the
// routine's clauses hold for (a size of nothing, a grade its tables lack, a
// factor the code does not allow) is named on both reports with the value as
// the caller gave it and what it should be, and the routine refuses before it
// computes anything from it: no report then prints a number that is not one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/real.h"

namespace woj::member {

// A REAL as the caller gave it: the fewest places, `least` at the least,
// that give its single-precision value back (`givenPlaces`, for a field of
// the caller's width), and the value so printed without blanks, a whole
// number without its point (`givenValue`). Two REALs printed so show on which side of each other
// they lie: a value a little below a bound never prints as the bound. A
// value that is no number takes `least` (callers name such a value in words
// instead).
int givenPlaces(REAL v, int least = 0);
std::string givenValue(REAL v, int least = 0);

// An argument as both reports name it: in words with its symbol, on the
// brief report ("墙厚b") and on the sheet ("墙厚$b$"), and its name in the call
// ("IB").
struct Argument {
    const char* brief;
    const char* sheet;
    const char* name;
};

// The checks of one call. Each check that fails keeps a line for each
// report; `report` writes them.
class ArgumentCheck {
public:
    // A whole number above, or at least, `low`.
    void wholeAbove(const Argument& a, int32_t v, int32_t low);
    void wholeAtLeast(const Argument& a, int32_t v, int32_t low);
    // A finite REAL, above `low` (open), at least `low`, or within
    // low <= v <= high; compared as REALs, as the caller holds them.
    void finite(const Argument& a, REAL v);
    void above(const Argument& a, REAL v, REAL low);
    void atLeast(const Argument& a, REAL v, REAL low);
    void within(const Argument& a, REAL v, REAL low, REAL high);
    // A code that its table must hold (`found`): the table named in words.
    void inTable(const Argument& a, int32_t v, bool found, const char* table);
    // A relation among arguments, its lines given whole (without the closing
    // "不能计算" and the sheet's line end, which are added).
    void require(bool ok, const std::string& brief, const std::string& sheet);

    bool refused() const { return !brief_.empty(); }
    // Both reports: a line for each argument outside its range. True when
    // there was one.
    bool report() const;
    // The first refusal's brief line without its leading blank, for a result
    // field ("" when there is none).
    std::string first() const;

private:
    void fail(const Argument& a, const std::string& value, const std::string& briefRule,
              const std::string& sheetRule);
    std::vector<std::string> brief_, sheet_;
};

// The steel grades of the bar table (235, 300, 335, 400, 500, 600), as the
// lines name them.
bool steelGradeKnown(int32_t code);
extern const char* const kSteelGradeTable;

}  // namespace woj::member
