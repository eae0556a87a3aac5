/*
 * Helpers that add shared column argument rules to an ArgumentCheck, each refusal worded both as
 * plain text and with $-marked formulas. A later bound is tested only for values that passed the
 * earlier test, so its message never speaks of a value already refused.
 */
#include "columns/refusal.h"

#include <cmath>

namespace woj {

namespace {

// The longest length in UNIT, and what a refusal says of it.
float longestIn(LengthUnit unit) {
    // The constant is taken in millimetres, so in metres the bound is a thousandth of it.
    return unit == LengthUnit::Metre ? kLongestCalculationLength / 1000.0f : kLongestCalculationLength;
}
Requirement notPast(float most) {
    // The bound is cut to a whole number for the text: 12.5 would read as 12.
    const std::string bound = std::to_string(static_cast<int32_t>(most));
    return {"不应大于" + bound, "不应大于$" + bound + "$"};
}

}  // namespace

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L, LengthUnit unit) {
    c.above(a, L, 0.0f);
    const float most = longestIn(unit);
    if (L > 0.0f && std::isfinite(L.f())) c.require(L <= most, a, L, notPast(most));
}

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, int32_t L) {
    c.wholeAbove(a, L, 0);
    if (L > 0) c.require(L <= static_cast<int32_t>(kLongestCalculationLength), a, L, notPast(kLongestCalculationLength));
}

void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M) {
    c.finite(a, M);
    if (std::isfinite(M.f()))
        c.require(std::isfinite(REAL(1.0e6f * M).f()), a, M, {"化为N·mm后应为有限的数", R"(化为$N\cdot mm$后应为有限的数)"});
}

void forceInNewtons(ArgumentCheck& c, const Argument& a, const REAL& N) {
    if (std::isfinite(N.f()))
        c.require(std::isfinite(REAL(1000.0f * N).f()), a, N, {"化为N后应为有限的数", "化为$N$后应为有限的数"});
}

void forceArgument(ArgumentCheck& c, const Argument& a, const REAL& N) {
    c.finite(a, N);
    forceInNewtons(c, a, N);
}

void barCentreArgument(ArgumentCheck& c, const Argument& A, int32_t IA, int32_t DEPTH, const char* DEPTHNAME) {
    const std::string depth(DEPTHNAME);
    // The doubled cover is worked in 64 bits so a large IA cannot overflow: IA 200 with DEPTH 400
    // is refused, IA 199 passes.
    c.require(IA > 0 && 2 * static_cast<int64_t>(IA) < DEPTH, A, IA,
              {"应大于0且小于" + depth + "/2", "应大于$0$且小于$" + depth + "/2$"});
}

void concreteGradeArgument(ArgumentCheck& c, int32_t ICS) {
    c.wholeWithin({"混凝土强度等级C", "混凝土强度等级C"}, ICS, 15, 80);
}

void concreteStrengthArgument(ArgumentCheck& c, const REAL& FC) {
    // The table's own ends: concreteFc(80) works to 35.899998, which a
    // refusal would print.
    c.within({"混凝土强度设计值fc", "混凝土强度设计值$f_c$"}, FC, 7.2f, 35.9f);
}

void barGradeArgument(ArgumentCheck& c, int32_t ISS) {
    c.wholeWithin({"钢筋强度等级", "钢筋强度等级"}, ISS, 235, 600);
}

void barStrengthArgument(ArgumentCheck& c, const REAL& FY) {
    c.within({"钢筋强度设计值fy", "钢筋强度设计值$f_y$"}, FY, 210.0f, 520.0f);
}

}  // namespace woj
