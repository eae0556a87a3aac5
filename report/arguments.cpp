/*
 * Gathers, for one call of a library routine, a brief line and a TeX sheet line for each argument
 * outside its range, and supplies the shared rules plus the factories that wrap them as rows of a
 * routine's table. Every check ends in a require overload: on failure it calls refuse, which
 * builds both lines; a REAL that passes its rule is then held to the magnitude limits. refuse
 * keeps at most one line per argument name, so the first rule an argument fails is the one
 * reported and the rows' order is the lines' order. report then writes the kept lines through WR.
 */
#include "report/arguments.h"

#include <cctype>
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
    // The brief form shows the bound plain and the sheet form in math: bound("应大于", "0") gives
    // "应大于0" and "应大于$0$".
    return {words + value, words + ("$" + value + "$")};
}

Requirement between(const std::string& low, const std::string& high) {
    return {"应在" + low + "至" + high + "之间", "应在$" + low + "$至$" + high + "$之间"};
}

}  // namespace

// Each start position is tried against the three words case-insensitively; a match counts only
// when no letter follows, so "-Inf" yields "Inf" and "information" yields nothing.
std::string nonNumberSpelling(std::string_view s) {
    const auto letter = [&](std::size_t i) { return i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])); };
    const auto at = [&](std::size_t k, const char* w) {
        for (std::size_t j = 0; w[j]; ++j)
            if (k + j >= s.size() || std::tolower(static_cast<unsigned char>(s[k + j])) != w[j]) return false;
        return true;
    };
    for (std::size_t k = 0; k < s.size(); ++k) {
        // A start just after a letter or a backslash is inside a word or a TeX command, as in
        // "\infty", and is skipped.
        if (k > 0 && (letter(k - 1) || s[k - 1] == '\\')) continue;
        // "infinity" is tried before "inf" so that the longer spelling is the one returned.
        for (const char* w : {"infinity", "inf", "nan"}) {
            const std::size_t n = std::char_traits<char>::length(w);
            if (at(k, w) && !letter(k + n)) return std::string(s.substr(k, n));
        }
    }
    return "";
}

std::string argumentValue(const REAL& v) {
    const float f = v, m = std::fabs(f);
    if (std::isnan(f)) return "非数值";
    if (std::isinf(f)) return f > 0.0f ? "无穷大" : "负无穷大";
    // Zero, and every magnitude from 1e-6 up to below 1e9, is written by givenValue; only the
    // values outside that band take the power-of-ten form.
    if (!(m >= kShortFormAbove || (m > 0.0f && m < kShortFormBelow))) return givenValue(v);
    // The fewest significant digits that give the value back, its power of
    // ten as written by hand ("-1e30", "3.4e38", "1e-30"): the digits in full
    // had read -1000000015047466219876688855040 (a tiny one "-0").
    char buf[32];
    // Nine significant digits always give a float back, so after the loop buf holds a form that
    // reads back to f: 1e30f stops at one digit with "1e+30", 3.4e38f at two with "3.4e+38".
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    std::string s = buf;
    // %e always writes an 'e' followed by a sign and at least two exponent digits, so the split
    // and pow[0] below always have something to work on.
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e), pow = s.substr(e + 1);
    // With one digit %.0e writes no point, and "1" must keep its zeros; "3.40" becomes "3.4" and
    // "3." becomes "3".
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    const bool negative = pow[0] == '-';
    pow = pow.substr(1);
    while (pow.size() > 1 && pow[0] == '0') pow.erase(0, 1);
    return mant + "e" + (negative ? "-" : "") + pow;
}

void ArgumentCheck::refuse(const Argument& a, const std::string& value, bool number, const Requirement& must) {
    // One line an argument: a relation of a value the argument's own rule
    // refused (an infinite side had a second line "hsw=inf超出...") adds none.
    const std::string name = std::string(a.brief) + "=";
    // The key is the brief name with "=", so a later rule failing the same argument adds nothing.
    for (const std::string& l : brief_)
        if (l.compare(0, name.size(), name) == 0) return;
    // A number whose text spells NaN or Inf is named in words instead, and since the words are no
    // number they stay outside the math on the sheet.
    if (number && !nonNumberSpelling(value).empty()) return refuse(a, "非数值", false, must);
    brief_.push_back(std::string(a.brief) + "=" + value + "超出适用范围(" + must.brief + "), " + routine_ + "未计算");
    // A number in mathematics, joined to a symbol the name ends in.
    std::string sheet = a.sheet;
    // A name ending in math gets the value inside it: "截面宽度$b$" with 0 gives "截面宽度$b=0$";
    // "混凝土强度等级C" with 20 gives "混凝土强度等级C$=20$".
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
    const float m = std::fabs(v.f());
    // Zero passes, and so does any magnitude from 1e-30 to 1e30: 1e31 is refused with the first
    // wording, 1e-31 with the second.
    if (!(m > kLargestArgumentMagnitude || (m > 0.0f && m < kLeastArgumentMagnitude))) return;
    if (m > kLargestArgumentMagnitude)
        refuse(a, argumentValue(v), true, {"绝对值不应大于1e30", R"(绝对值不应大于$10^{30}$)"});
    else
        refuse(a, argumentValue(v), true, {"不为0时绝对值不应小于1e-30", R"(不为$0$时绝对值不应小于$10^{-30}$)"});
}

void ArgumentCheck::finite(const Argument& a, REAL v) {
    require(std::isfinite(static_cast<float>(v)), a, v, {"应为有限的数", "应为有限的数"});
}

void ArgumentCheck::above(const Argument& a, REAL v, REAL low) {
    // A value that is not finite is refused as such rather than against the bound, because a NaN
    // would fail every comparison under the wrong words.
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
    // A code counts as found when GETFY gives a number for it rather than NaN.
    inTable(a, code, !std::isnan(static_cast<double>(GETFY(code))), "钢筋强度等级表(235,300,335,400,500,600)");
}

void ArgumentCheck::barDiameter(const Argument& a, int32_t code) {
    inTable(a, code, !std::isnan(static_cast<float>(barArea(code))),
            "钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)");
}

void ArgumentCheck::hoopDiameter(const Argument& a, int32_t code) {
    // Code 0 is tested apart because it stands for no stirrup, not for a bar.
    inTable(a, code, code != 0 && !std::isnan(static_cast<float>(twoLegArea(code))),
            "箍筋直径表(6,7即6.5,8,10,12,14,16)");
}

void ArgumentCheck::require(bool ok, const Argument& a, int32_t v, const Requirement& must) {
    if (!ok) refuse(a, std::to_string(v), true, must);
}

void ArgumentCheck::require(bool ok, const Argument& a, REAL v, const Requirement& must) {
    // A REAL that fails is named by argumentValue, and a non-finite one is flagged as words so
    // "无穷大" stays outside the math on the sheet.
    if (ok) return magnitude(a, v);
    // A value that is no number in words: the engine would print NaN or Inf.
    refuse(a, argumentValue(v), std::isfinite(v.f()), must);
}

void ArgumentCheck::require(bool ok, const Argument& a, const std::string& value, const Requirement& must) {
    if (!ok) refuse(a, value, true, must);
}

std::string wholeGiven(int w, int32_t v) {
    std::string s = std::to_string(v);
    // Only left padding is added, and a wider value is kept whole: wholeGiven(5, 42) gives "
    // 42", while INT32_MIN keeps all 11 characters.
    if (static_cast<int>(s.size()) < w) s.insert(0, w - s.size(), ' ');
    return s;
}

bool ArgumentCheck::report() const {
    // The blank that starts each brief line is added here, not stored, which is why first returns
    // a line without it.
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
    // 100000 mm is 100 in metres, so a routine taking metres is refused at the same length as one
    // taking mm.
    return unit == LengthUnit::Metre ? kLongestCalculationLength / 1000.0f : kLongestCalculationLength;
}
Requirement notPast(float most) {
    // The bound is printed as a whole number: 100000 or 100.
    const std::string bound = std::to_string(static_cast<int32_t>(most));
    return {"不应大于" + bound, "不应大于$" + bound + "$"};
}

const Requirement kFiniteInNewtons{"化为N后应为有限的数", "化为$N$后应为有限的数"};

// A value finite in its unit and not in the routine's: that said alone (the
// magnitude rule would refuse it too).
void finiteIn(ArgumentCheck& c, const Argument& a, const REAL& v, float factor, const Requirement& must) {
    // A value finite in its own unit whose product with the factor leaves a float's range is
    // refused in the caller's words: a moment of 1e33 kN·m times 1e6 is 1e39, past 3.4e38.
    if (std::isfinite(v.f()) && !std::isfinite(REAL(factor * v).f())) c.require(false, a, v, must);
    else c.finite(a, v);
}

}  // namespace

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L, LengthUnit unit) {
    c.above(a, L, 0.0f);
    const float most = longestIn(unit);
    // The upper bound is checked only for a positive, finite length, one that passed above: in
    // metres, 150 is refused with "不应大于100".
    if (L > 0.0f && std::isfinite(L.f())) c.require(L <= most, a, L, notPast(most));
}

void calculationLengthArgument(ArgumentCheck& c, const Argument& a, int32_t L) {
    c.wholeAbove(a, L, 0);
    // The whole length is compared with 100000 mm, and the refusal says the same bound.
    if (L > 0) c.require(L <= kLongestWholeLength, a, L, notPast(kLongestCalculationLength));
}

void notPastLongestArgument(ArgumentCheck& c, const Argument& a, const REAL& L, LengthUnit unit) {
    if (!std::isfinite(L.f())) return c.finite(a, L);
    const float most = longestIn(unit);
    c.require(L <= most, a, L, notPast(most));
}

void notPastLongestArgument(ArgumentCheck& c, const Argument& a, int32_t L) {
    c.require(L <= kLongestWholeLength, a, L, notPast(kLongestCalculationLength));
}

void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M) {
    finiteIn(c, a, M, 1.0e6f, {"化为N·mm后应为有限的数", R"(化为$N\cdot mm$后应为有限的数)"});
}

void forceArgument(ArgumentCheck& c, const Argument& a, const REAL& N) {
    finiteIn(c, a, N, 1000.0f, kFiniteInNewtons);
}

void compressionArgument(ArgumentCheck& c, const Argument& a, const REAL& N, bool zeroTaken) {
    // The same overflow test as finiteIn with a factor of 1000; otherwise zeroTaken decides
    // whether 0 itself is accepted.
    if (std::isfinite(N.f()) && !std::isfinite(REAL(1000.0f * N).f())) c.require(false, a, N, kFiniteInNewtons);
    else if (zeroTaken) c.atLeast(a, N, 0.0f);
    else c.above(a, N, 0.0f);
}

void barCentreArgument(ArgumentCheck& c, const Argument& A, int32_t IA, int32_t DEPTH, const char* DEPTHNAME) {
    const std::string depth(DEPTHNAME);
    // IA is doubled in 64 bits so that a value near INT32_MAX cannot overflow; with DEPTH 500, 249
    // passes (498 < 500) and 250 is refused.
    c.require(IA > 0 && 2 * static_cast<int64_t>(IA) < DEPTH, A, IA,
              {"应大于0且小于" + depth + "/2", "应大于$0$且小于$" + depth + "/2$"});
}

void concreteGradeArgument(ArgumentCheck& c, int32_t ICS, const Argument& a) { c.wholeWithin(a, ICS, 15, 80); }

void concreteStrengthArgument(ArgumentCheck& c, const REAL& FC, const Argument& a) {
    // The bounds are the tables' own ends as concreteFcEnds gives them, not values worked out from
    // the grades.
    c.within(a, FC, concreteFcEnds().c15, concreteFcEnds().c80);
}

void concreteTensileArgument(ArgumentCheck& c, const REAL& FT, const Argument& a) {
    c.within(a, FT, concreteFtEnds().c15, concreteFtEnds().c80);
}

void barGradeArgument(ArgumentCheck& c, int32_t ISS, const Argument& a) { c.wholeWithin(a, ISS, 235, 600); }

void barStrengthArgument(ArgumentCheck& c, const REAL& FY, const Argument& a) { c.within(a, FY, 210.0f, 520.0f); }

void seismicGradeArgument(ArgumentCheck& c, int32_t KGRADE, const Argument& a) {
    // Only the lower end is held: any grade from 5 upward is taken as non-seismic design.
    c.require(KGRADE >= 1, a, KGRADE,
              {"应为1至4(抗震设计)或5及以上(非抗震设计)", "应为$1$至$4$(抗震设计)或$5$及以上(非抗震设计)"});
}

void ArgumentRow::check(ArgumentCheck& c) const {
    // A row is built with one rule only; the whole rule is tried first, and otherwise the real
    // rule runs on the stored REAL.
    if (wholeRule_) wholeRule_(c, name_, whole_);
    else realRule_(c, name_, real_);
}

namespace rule {

// Each factory captures its bounds by value and forwards to the matching ArgumentCheck method or
// shared rule when a row is checked.
WholeRule wholeAbove(int32_t low) {
    return [low](ArgumentCheck& c, const Argument& a, int32_t v) { c.wholeAbove(a, v, low); };
}
WholeRule wholeAtLeast(int32_t low) {
    return [low](ArgumentCheck& c, const Argument& a, int32_t v) { c.wholeAtLeast(a, v, low); };
}
WholeRule wholeWithin(int32_t low, int32_t high) {
    return [low, high](ArgumentCheck& c, const Argument& a, int32_t v) { c.wholeWithin(a, v, low, high); };
}
WholeRule wholeAtMost(int32_t high) {
    return [high](ArgumentCheck& c, const Argument& a, int32_t v) { c.wholeAtMost(a, v, high); };
}
WholeRule wholeWhere(std::function<bool(int32_t)> ok, Requirement must) {
    // The predicate and the requirement are moved into the closure, which owns them from then on.
    return [ok = std::move(ok), must = std::move(must)](ArgumentCheck& c, const Argument& a, int32_t v) {
        c.require(ok(v), a, v, must);
    };
}
RealRule where(std::function<bool(const REAL&)> ok, Requirement must) {
    return [ok = std::move(ok), must = std::move(must)](ArgumentCheck& c, const Argument& a, const REAL& v) {
        c.require(ok(v), a, v, must);
    };
}
WholeRule inTable(std::function<bool(int32_t)> found, const char* table) {
    return [found = std::move(found), table](ArgumentCheck& c, const Argument& a, int32_t v) {
        c.inTable(a, v, found(v), table);
    };
}
WholeRule steelGrade() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { c.steelGrade(a, v); };
}
WholeRule barDiameter() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { c.barDiameter(a, v); };
}
WholeRule hoopDiameter() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { c.hoopDiameter(a, v); };
}
WholeRule concreteGrade() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { concreteGradeArgument(c, v, a); };
}
WholeRule barGrade() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { barGradeArgument(c, v, a); };
}
WholeRule seismicGrade() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { seismicGradeArgument(c, v, a); };
}
WholeRule wholeLength() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) { calculationLengthArgument(c, a, v); };
}
WholeRule wholeLengthOrNil() {
    return [](ArgumentCheck& c, const Argument& a, int32_t v) {
        // Zero means no size given and is accepted silently; a negative size is refused by
        // wholeAtLeast, and a positive one is held to the longest length.
        if (v == 0) return;
        c.wholeAtLeast(a, v, 0);
        if (v > 0) notPastLongestArgument(c, a, v);
    };
}
WholeRule wholeLengthAbove(int32_t low) {
    return [low](ArgumentCheck& c, const Argument& a, int32_t v) {
        c.wholeAbove(a, v, low);
        // The longest-length check runs only once the value has passed its lower bound.
        if (v > low) notPastLongestArgument(c, a, v);
    };
}
RealRule aboveAtMost(REAL low, REAL high) {
    return [low, high](ArgumentCheck& c, const Argument& a, const REAL& v) {
        // A non-finite value is refused as such before the bounds are turned into text.
        if (!std::isfinite(v.f())) return c.finite(a, v);
        const std::string l = givenValue(low), h = givenValue(high);
        c.require(v > low && v <= high, a, v,
                  {"应大于" + l + "且不大于" + h, "应大于$" + l + "$且不大于$" + h + "$"});
    };
}
WholeRule barCentre(int32_t depth, const char* depthName) {
    // The depth name is captured as a pointer, not a copy of its text, so it must stay valid for
    // as long as the rule is used.
    return [depth, depthName](ArgumentCheck& c, const Argument& a, int32_t v) {
        barCentreArgument(c, a, v, depth, depthName);
    };
}
RealRule finite() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { c.finite(a, v); };
}
RealRule above(REAL low) {
    return [low](ArgumentCheck& c, const Argument& a, const REAL& v) { c.above(a, v, low); };
}
RealRule atLeast(REAL low) {
    return [low](ArgumentCheck& c, const Argument& a, const REAL& v) { c.atLeast(a, v, low); };
}
RealRule within(REAL low, REAL high) {
    return [low, high](ArgumentCheck& c, const Argument& a, const REAL& v) { c.within(a, v, low, high); };
}
RealRule length(LengthUnit unit) {
    return [unit](ArgumentCheck& c, const Argument& a, const REAL& v) { calculationLengthArgument(c, a, v, unit); };
}
RealRule notPastLongest(LengthUnit unit) {
    return [unit](ArgumentCheck& c, const Argument& a, const REAL& v) { notPastLongestArgument(c, a, v, unit); };
}
RealRule moment() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { momentArgument(c, a, v); };
}
RealRule force() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { forceArgument(c, a, v); };
}
RealRule compression(bool zeroTaken) {
    return [zeroTaken](ArgumentCheck& c, const Argument& a, const REAL& v) { compressionArgument(c, a, v, zeroTaken); };
}
RealRule concreteFc() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { concreteStrengthArgument(c, v, a); };
}
RealRule concreteFt() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { concreteTensileArgument(c, v, a); };
}
RealRule barStrength() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) { barStrengthArgument(c, v, a); };
}

}  // namespace rule

}  // namespace woj
