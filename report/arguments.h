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
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/real.h"

namespace woj {

// What a REAL argument may hold besides 0: a magnitude within these, so
// that its products and quotients with the routine's other values stay
// within the 3.4e38 a REAL holds (a spacing of 1.4e-45 had given
// "Asv/s= Inf", a side of 3.4e38 "s= NaN"). Each check of a REAL below
// holds its value to them.
inline constexpr float kLeastArgumentMagnitude = 1.0e-30f;
inline constexpr float kLargestArgumentMagnitude = 1.0e30f;

// An argument's value as a refusal names it: as given (givenValue), past
// these magnitudes with its power of ten ("-1e30", "1e-30"), a value that is
// no number in words ("非数值", "无穷大", "负无穷大").
inline constexpr float kShortFormAbove = 1.0e9f;
inline constexpr float kShortFormBelow = 1.0e-6f;
std::string argumentValue(const REAL& v);
// The first spelling in S of a value that is no number, as any formatter
// spells it (NaN, nan, Inf, -inf, Infinity), "" when there is none: a word or
// a TeX command holding the letters (information, \infty) is none.
std::string nonNumberSpelling(std::string_view s);

// Whether a report can print a whole-number argument as a number: not
// INT32_MIN, the run-time's mark of a real that was no number when made
// whole, which prints as asterisks. An echo of the inputs leaves out one
// that it cannot (a refusal's line names it in words).
inline bool wholeShown(int32_t v) { return v != INT32_MIN; }
// A whole-number argument as given, right-justified in W columns as Iw
// prints it, INT32_MIN too: for a line that names a value it refuses.
std::string wholeGiven(int w, int32_t v);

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

class ArgumentCheck;

// A rule an argument is held to: of a whole number or of a REAL, given the
// argument's name and value (the factories of namespace `rule` below).
using WholeRule = std::function<void(ArgumentCheck&, const Argument&, int32_t)>;
using RealRule = std::function<void(ArgumentCheck&, const Argument&, const REAL&)>;

// One row of a routine's table of its arguments: the argument's name on both
// reports, its value and its rule. A routine writes its arguments once, as
// rows, in the order their refusals are to be named:
//
//   const ArgumentCheck c("RCVPJC", {
//       {{"截面宽度b", "截面宽度$b$"}, IB, rule::wholeLength()},
//       {kBarCentre, IA, rule::barCentre(IH, "h")},
//       {{"箍筋间距s", "箍筋间距$s$"}, S, rule::above(0.0f)},
//   });
class ArgumentRow {
public:
    ArgumentRow(const Argument& a, int32_t v, WholeRule r) : name_(a), whole_(v), wholeRule_(std::move(r)) {}
    ArgumentRow(const Argument& a, const REAL& v, RealRule r) : name_(a), real_(v), realRule_(std::move(r)) {}
    void check(ArgumentCheck& c) const;

private:
    Argument name_;
    int32_t whole_ = 0;
    REAL real_{};
    WholeRule wholeRule_;
    RealRule realRule_;
};

// The checks of one call of ROUTINE. Each check that fails keeps its line;
// `report` writes them all.
class ArgumentCheck {
public:
    explicit ArgumentCheck(const char* routine) : routine_(routine) {}
    // The checks of a routine's table, row by row.
    ArgumentCheck(const char* routine, std::initializer_list<ArgumentRow> table) : routine_(routine) { walk(table); }
    // A table whose rows are made as the routine runs (one a coefficient of
    // a column it is handed).
    ArgumentCheck(const char* routine, const std::vector<ArgumentRow>& table) : routine_(routine) {
        for (const ArgumentRow& r : table) r.check(*this);
    }
    void walk(std::initializer_list<ArgumentRow> table) {
        for (const ArgumentRow& r : table) r.check(*this);
    }

    // A whole number above `low`, at least `low`, at most `high`, or within
    // low <= v <= high.
    void wholeAbove(const Argument& a, int32_t v, int32_t low);
    void wholeAtLeast(const Argument& a, int32_t v, int32_t low);
    void wholeAtMost(const Argument& a, int32_t v, int32_t high);
    void wholeWithin(const Argument& a, int32_t v, int32_t low, int32_t high);
    // A finite REAL, and one above `low`, at least `low` or within
    // low <= v <= high, compared as REALs, as the caller holds them (a value
    // that is no number fails each, named as such); each 0 or of a magnitude
    // within kLeastArgumentMagnitude..kLargestArgumentMagnitude.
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
    // whose value is given as the line prints it ("2000-1800-200=0"); a
    // REAL that meets it is held to the magnitudes above as well.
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
    // V, which met its rule, held to the magnitudes a REAL argument may have.
    void magnitude(const Argument& a, REAL v);
    // VALUE a number (set in mathematics on the sheet) or words.
    void refuse(const Argument& a, const std::string& value, bool number, const Requirement& must);
    const char* routine_;
    std::vector<std::string> brief_, sheet_;
};

// The rules the library routines share for an argument, each once, in
// columns/ and members/ alike: a routine that takes such an argument refuses
// it by the rule here, in the same words. Where a routine's sheet names the
// argument in words of its own, it passes them; the rule's range and its
// requirement are the same.

// The longest length (mm) a library routine works: 100 m, past any member
// (the dialogs hold a length, and any whole number, to the same); past it
// eta_ns of 6.2.4 passes what a REAL holds. A whole-number size or offset is
// held to it too, so that no sum of two leaves what an INTEGER holds.
inline constexpr float kLongestCalculationLength = 100000.0f;
inline constexpr int32_t kLongestWholeLength = 100000;
// The unit a routine takes its length in.
enum class LengthUnit { Millimetre, Metre };
// A calculation length L above nil and not past kLongestCalculationLength,
// the bound said in L's unit (100000 in mm, 100 in m): a length in metres
// refused by it is the one its routine's length in mm would be refused for.
void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L,
                               LengthUnit unit = LengthUnit::Millimetre);
// The same for a length or size held as a whole number of mm.
void calculationLengthArgument(ArgumentCheck& c, const Argument& a, int32_t L);
// A size (mm) whose least is a rule of its own, held here to the longest
// length only: a REAL finite and not past it, a whole number not past it.
void notPastLongestArgument(ArgumentCheck& c, const Argument& a, const REAL& L,
                            LengthUnit unit = LengthUnit::Millimetre);
void notPastLongestArgument(ArgumentCheck& c, const Argument& a, int32_t L);

// A moment in kN.m that is a number, and in N.mm too.
void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M);
// An axial force in kN that is a number, and in N too.
void forceArgument(ArgumentCheck& c, const Argument& a, const REAL& N);
// A compression in kN, not below nil (ZERO taken) or above it, and in N a
// number too.
void compressionArgument(ArgumentCheck& c, const Argument& a, const REAL& N, bool zeroTaken);

// The bars' centre A (a or a_s, mm from the face) inside a section of
// DEPTH: above nil and below DEPTH/2 (so that h0 > 0 and the two layers do
// not cross), DEPTHNAME the depth's symbol ("h", "D").
inline constexpr Argument kBarCentre{"钢筋合力点至截面边缘距离a", "钢筋合力点至截面边缘距离$a$"};
inline constexpr Argument kBarCentreAs{"钢筋合力点至截面边缘距离as", "钢筋合力点至截面边缘距离$a_s$"};
void barCentreArgument(ArgumentCheck& c, const Argument& A, int32_t IA, int32_t DEPTH, const char* DEPTHNAME);

// A concrete grade of Table 4.1.4, C15 to C80.
inline constexpr Argument kConcreteGrade{"混凝土强度等级C", "混凝土强度等级C"};
void concreteGradeArgument(ArgumentCheck& c, int32_t ICS, const Argument& a = kConcreteGrade);
// f_c within Table 4.1.4-1, C15's 7.2 to C80's 35.9, and f_t within Table
// 4.1.4-2, C15's 0.91 to C80's 2.22: the tables' own ends (concreteFc(80)
// works to 35.899998, which a refusal would print, and would refuse 35.9).
inline constexpr Argument kConcreteFc{"混凝土强度设计值fc", "混凝土强度设计值$f_c$"};
void concreteStrengthArgument(ArgumentCheck& c, const REAL& FC, const Argument& a = kConcreteFc);
void concreteTensileArgument(ArgumentCheck& c, const REAL& FT, const Argument& a);
// A bar grade code of 235 to 600 (one between two grades stands for the
// lower).
inline constexpr Argument kBarGrade{"钢筋强度等级", "钢筋强度等级"};
void barGradeArgument(ArgumentCheck& c, int32_t ISS, const Argument& a = kBarGrade);
// f_y within the bar table's 210 to 520.
inline constexpr Argument kBarStrength{"钢筋强度设计值fy", "钢筋强度设计值$f_y$"};
void barStrengthArgument(ArgumentCheck& c, const REAL& FY, const Argument& a = kBarStrength);
// A seismic grade of 11.1.3, 1 to 4, or 5 and above for non-seismic design.
inline constexpr Argument kSeismicGrade{"抗震等级", "抗震等级"};
void seismicGradeArgument(ArgumentCheck& c, int32_t KGRADE, const Argument& a = kSeismicGrade);

// The rules as rows of a routine's table take them.
namespace rule {
WholeRule wholeAbove(int32_t low);
WholeRule wholeAtLeast(int32_t low);
WholeRule wholeAtMost(int32_t high);
WholeRule wholeWithin(int32_t low, int32_t high);
// A rule of the routine's own: whether the value meets it, and what it must
// be (a REAL that meets it held to the magnitudes above).
WholeRule wholeWhere(std::function<bool(int32_t)> ok, Requirement must);
RealRule where(std::function<bool(const REAL&)> ok, Requirement must);
// A code that a table of the routine's holds (`found`), the table named in
// words with its codes.
WholeRule inTable(std::function<bool(int32_t)> found, const char* table);
WholeRule steelGrade();
WholeRule barDiameter();
WholeRule hoopDiameter();
WholeRule concreteGrade();
WholeRule barGrade();
WholeRule seismicGrade();
WholeRule wholeLength();   // whole mm
// A whole size of nil (none given) or a length; one above LOW and a length.
WholeRule wholeLengthOrNil();
WholeRule wholeLengthAbove(int32_t low);
// A value above LOW and not above HIGH ("应大于0且不大于1.5").
RealRule aboveAtMost(REAL low, REAL high);
// The bars' centre inside a section of DEPTH named DEPTHNAME.
WholeRule barCentre(int32_t depth, const char* depthName);
RealRule finite();
RealRule above(REAL low);
RealRule atLeast(REAL low);
RealRule within(REAL low, REAL high);
RealRule length(LengthUnit unit);
RealRule notPastLongest(LengthUnit unit = LengthUnit::Millimetre);
RealRule moment();
RealRule force();
RealRule compression(bool zeroTaken);
RealRule concreteFc();
RealRule concreteFt();
RealRule barStrength();
}  // namespace rule

}  // namespace woj
