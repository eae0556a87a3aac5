// How a column routine without KERR tells its caller that it worked
// nothing: both reports name each argument it refused (ArgumentCheck), and
// field 1025 of the current dialog, the result text a calculation shows,
// holds the first such line, as RCVPJC's does.
#pragma once
#include <cmath>
#include <string>

#include "report/arguments.h"
#include "toolkit/toolkit.h"

namespace woj {

// True, with both reports and field 1025 written, when C refused any
// argument.
inline bool refusedInField(const ArgumentCheck& c) {
    if (!c.report()) return false;
    WDialogPutString(1025, c.first());
    return true;
}

// The longest calculation length (mm) a column routine works: 100 m, past
// any column; past it eta_ns of 6.2.4 passes what a REAL holds.
inline constexpr float kLongestCalculationLength = 100000.0f;
// A calculation length L above nil and not past MOST (in L's unit: 100000
// for mm, 100 for m).
inline void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L, float most) {
    c.above(a, L, 0.0f);
    const std::string bound = std::to_string(static_cast<int32_t>(most));
    if (L > 0.0f && std::isfinite(L.f())) c.require(L <= most, a, L, {"不应大于" + bound, "不应大于$" + bound + "$"});
}

// A moment in kN.m that is a number, and in N.mm too.
inline void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M) {
    c.finite(a, M);
    if (std::isfinite(M.f()))
        c.require(std::isfinite(REAL(1.0e6f * M).f()), a, M, {"化为N·mm后应为有限的数", R"(化为$N\cdot mm$后应为有限的数)"});
}

// A refusal of the routine's own (a section too small for its shear), in
// field 1025 as well as on the reports it has written.
inline void refusalInField(const std::string& line) { WDialogPutString(1025, line); }

}  // namespace woj
