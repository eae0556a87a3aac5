#include "report/arguments.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

void ArgumentCheck::magnitude(const Argument& a, REAL v) {
    const float f = v, m = std::fabs(f);
    if (!(m > kLargestArgumentMagnitude || (m > 0.0f && m < kLeastArgumentMagnitude))) return;
    // The value with the fewest significant digits that give it back (a
    // tiny one had read "-0").
    std::string value;
    for (int digits = 1; digits <= 9; ++digits) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        value = buf;
        if (std::strtof(buf, nullptr) == f) break;
    }
    if (m > kLargestArgumentMagnitude)
        refuse(a, value, true, {"绝对值不应大于1e30", R"(绝对值不应大于$10^{30}$)"});
    else
        refuse(a, value, true, {"不为0时绝对值不应小于1e-30", R"(不为$0$时绝对值不应小于$10^{-30}$)"});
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
    if (ok) return magnitude(a, v);
    const float f = v;
    // A value that is no number in words: the engine would print NaN or Inf.
    if (std::isnan(f)) refuse(a, "非数值", false, must);
    else if (std::isinf(f)) refuse(a, f > 0.0f ? "无穷大" : "负无穷大", false, must);
    else refuse(a, givenValue(v), true, must);
}

void ArgumentCheck::require(bool ok, const Argument& a, const std::string& value, const Requirement& must) {
    if (!ok) refuse(a, value, true, must);
}

std::string wholeGiven(int w, int32_t v) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < w) s.insert(0, w - s.size(), ' ');
    return s;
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

namespace {

// The longest length in UNIT, and what a refusal says of it.
float longestIn(LengthUnit unit) {
    return unit == LengthUnit::Metre ? kLongestCalculationLength / 1000.0f : kLongestCalculationLength;
}
Requirement notPast(float most) {
    const std::string bound = std::to_string(static_cast<int32_t>(most));
    return {"不应大于" + bound, "不应大于$" + bound + "$"};
}

const Requirement kFiniteInNewtons{"化为N后应为有限的数", "化为$N$后应为有限的数"};

// A value finite in its unit and not in the routine's: that said alone (the
// magnitude rule would refuse it too).
void finiteIn(ArgumentCheck& c, const Argument& a, const REAL& v, float factor, const Requirement& must) {
    if (std::isfinite(v.f()) && !std::isfinite(REAL(factor * v).f())) c.require(false, a, v, must);
    else c.finite(a, v);
}

}  // namespace

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L, LengthUnit unit) {
    c.above(a, L, 0.0f);
    const float most = longestIn(unit);
    if (L > 0.0f && std::isfinite(L.f())) c.require(L <= most, a, L, notPast(most));
}

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, int32_t L) {
    c.wholeAbove(a, L, 0);
    if (L > 0) c.require(L <= kLongestWholeLength, a, L, notPast(kLongestCalculationLength));
}

void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M) {
    finiteIn(c, a, M, 1.0e6f, {"化为N·mm后应为有限的数", R"(化为$N\cdot mm$后应为有限的数)"});
}

void forceArgument(ArgumentCheck& c, const Argument& a, const REAL& N) {
    finiteIn(c, a, N, 1000.0f, kFiniteInNewtons);
}

void compressionArgument(ArgumentCheck& c, const Argument& a, const REAL& N, bool zeroTaken) {
    if (std::isfinite(N.f()) && !std::isfinite(REAL(1000.0f * N).f())) c.require(false, a, N, kFiniteInNewtons);
    else if (zeroTaken) c.atLeast(a, N, 0.0f);
    else c.above(a, N, 0.0f);
}

void barCentreArgument(ArgumentCheck& c, const Argument& A, int32_t IA, int32_t DEPTH, const char* DEPTHNAME) {
    const std::string depth(DEPTHNAME);
    c.require(IA > 0 && 2 * static_cast<int64_t>(IA) < DEPTH, A, IA,
              {"应大于0且小于" + depth + "/2", "应大于$0$且小于$" + depth + "/2$"});
}

void concreteGradeArgument(ArgumentCheck& c, int32_t ICS, const Argument& a) { c.wholeWithin(a, ICS, 15, 80); }

void concreteStrengthArgument(ArgumentCheck& c, const REAL& FC, const Argument& a) { c.within(a, FC, 7.2f, 35.9f); }

void concreteTensileArgument(ArgumentCheck& c, const REAL& FT, const Argument& a) { c.within(a, FT, 0.91f, 2.22f); }

void barGradeArgument(ArgumentCheck& c, int32_t ISS) {
    c.wholeWithin({"钢筋强度等级", "钢筋强度等级"}, ISS, 235, 600);
}

void barStrengthArgument(ArgumentCheck& c, const REAL& FY) {
    c.within({"钢筋强度设计值fy", "钢筋强度设计值$f_y$"}, FY, 210.0f, 520.0f);
}

void seismicGradeArgument(ArgumentCheck& c, int32_t KGRADE) {
    c.require(KGRADE >= 1, {"抗震等级", "抗震等级"}, KGRADE,
              {"应为1至4(抗震设计)或5及以上(非抗震设计)", "应为$1$至$4$(抗震设计)或$5$及以上(非抗震设计)"});
}

}  // namespace woj
