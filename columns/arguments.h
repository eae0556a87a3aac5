// The arguments of a library routine against the ranges its tables and
// formulas hold for. A routine given one outside refuses the call: both
// reports name each such argument with its value and what it must be, KERR
// tells the caller, and nothing is worked from it (a seismic grade of 0 had
// printed "λv= NaN", a section of width 0 "Inf%").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace woj {

// KERR of a routine that checks its arguments.
constexpr int32_t kArgumentsTaken = 0;
constexpr int32_t kArgumentRefused = 1;

struct ArgumentRange {
    const char* name;    // as both reports name it: "抗震等级", "截面宽度b"
    double value;
    bool within;         // false also for a value that is no number
    std::string range;   // what it must be: "应为1至4"
};

// One line on both reports for each argument outside its range, "<name>=
// <value>超出适用范围(<range>), <ROUTINE>未计算", and KERR kArgumentRefused;
// KERR kArgumentsTaken and nothing written where all lie within. Returns the
// first line's text (for a result field), "" where none was refused. The
// texts are plain: no TeX specials in a name or a range.
std::string refuseArguments(const char* ROUTINE, const std::vector<ArgumentRange>& ARGS, int32_t& KERR);

}  // namespace woj
