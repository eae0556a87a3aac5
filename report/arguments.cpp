#include "report/arguments.h"

#include <cmath>

#include "basis/bars.h"
#include "basis/materials.h"
#include "report/givenvalue.h"
#include "runtime/units.h"

namespace woj {

namespace {

// "应大于0" and "应大于$0$": the words before a bound, the bound.
Requirement bound(const char* words, const std::string& value) {
    return {words + value, words + ("$" + value + "$")};
}

Requirement between(const std::string& low, const std::string& high) {
    return {"应在" + low + "至" + high + "之间", "应在$" + low + "$至$" + high + "$之间"};
}

}  // namespace

void ArgumentCheck::refuse(const Argument& a, const std::string& value, bool number, const Requirement& must) {
    brief_.push_back(std::string(a.brief) + "=" + value + "超出适用范围(" + must.brief + "), " + routine_ + "未计算");
    // A number in mathematics, joined to a symbol the name ends in.
    std::string sheet = a.sheet;
    if (!number) sheet += "=" + value;
    else if (!sheet.empty() && sheet.back() == '$') sheet.insert(sheet.size() - 1, "=" + value);
    else sheet += "$=" + value + "$";
    sheet_.push_back(sheet + "超出适用范围(" + must.sheet + R"(),\ )" + routine_ + R"(未计算\\[9pt])");
}

void ArgumentCheck::wholeAbove(const Argument& a, int32_t v, int32_t low) {
    require(v > low, a, v, bound("应大于", std::to_string(low)));
}

void ArgumentCheck::wholeAtLeast(const Argument& a, int32_t v, int32_t low) {
    require(v >= low, a, v, bound("不应小于", std::to_string(low)));
}

void ArgumentCheck::wholeAtMost(const Argument& a, int32_t v, int32_t high) {
    require(v <= high, a, v, bound("不应大于", std::to_string(high)));
}

void ArgumentCheck::wholeWithin(const Argument& a, int32_t v, int32_t low, int32_t high) {
    require(v >= low && v <= high, a, v, between(std::to_string(low), std::to_string(high)));
}

void ArgumentCheck::finite(const Argument& a, REAL v) {
    require(std::isfinite(static_cast<float>(v)), a, v, {"应为有限的数", "应为有限的数"});
}

void ArgumentCheck::above(const Argument& a, REAL v, REAL low) {
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    require(v > low, a, v, bound("应大于", givenValue(low)));
}

void ArgumentCheck::atLeast(const Argument& a, REAL v, REAL low) {
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    require(v >= low, a, v, bound("不应小于", givenValue(low)));
}

void ArgumentCheck::within(const Argument& a, REAL v, REAL low, REAL high) {
    if (!std::isfinite(static_cast<float>(v))) return finite(a, v);
    require(v >= low && v <= high, a, v, between(givenValue(low), givenValue(high)));
}

void ArgumentCheck::inTable(const Argument& a, int32_t v, bool found, const char* table) {
    const std::string in = std::string("应在") + table + "中";
    require(found, a, v, {in, in});
}

void ArgumentCheck::steelGrade(const Argument& a, int32_t code) {
    inTable(a, code, !std::isnan(static_cast<double>(GETFY(code))), "钢筋强度等级表(235,300,335,400,500,600)");
}

void ArgumentCheck::barDiameter(const Argument& a, int32_t code) {
    inTable(a, code, !std::isnan(static_cast<float>(barArea(code))),
            "钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)");
}

void ArgumentCheck::hoopDiameter(const Argument& a, int32_t code) {
    inTable(a, code, code != 0 && !std::isnan(static_cast<float>(twoLegArea(code))),
            "箍筋直径表(6,7即6.5,8,10,12,14,16)");
}

void ArgumentCheck::require(bool ok, const Argument& a, int32_t v, const Requirement& must) {
    if (!ok) refuse(a, std::to_string(v), true, must);
}

void ArgumentCheck::require(bool ok, const Argument& a, REAL v, const Requirement& must) {
    if (ok) return;
    const float f = v;
    // A value that is no number in words: the engine would print NaN or Inf.
    if (std::isnan(f)) refuse(a, "非数值", false, must);
    else if (std::isinf(f)) refuse(a, f > 0.0f ? "无穷大" : "负无穷大", false, must);
    else refuse(a, givenValue(v), true, must);
}

void ArgumentCheck::require(bool ok, const Argument& a, const std::string& value, const Requirement& must) {
    if (!ok) refuse(a, value, true, must);
}

bool ArgumentCheck::report() const {
    for (const std::string& l : brief_) WR(8, " ", l);
    for (const std::string& l : sheet_) WR(9, l);
    return refused();
}

bool ArgumentCheck::reportBrief() const {
    for (const std::string& l : brief_) WR(8, " ", l);
    return refused();
}

std::string ArgumentCheck::first() const { return brief_.empty() ? std::string() : brief_.front(); }

}  // namespace woj
