// The one formatted-output engine: every report line and every numeric
// dialog field is written through it, so that widths, rounding, asterisks
// and NaN/Infinity look the same everywhere.
//
// A number too wide for its field prints as w asterisks (Overflow::Asterisks,
// the default: the dialogs' numeric fields and the saved inputs), or whole,
// the field growing as far as it needs (Overflow::Grow: the reports and the
// result texts, where a value the calculation accepted is never hidden). A
// value that fits prints the same either way. INT32_MIN, the mark of a real
// that was no number when made whole, prints as asterisks either way.
//
// Two ways in:
//  * fields for readable report code:   rec(" Mfmax=", Fw(7, 1, m), "kN.m")
//  * a format string, as dialog fields carry them:  formatValues("(F7.2)", {x})
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace woj {

enum class Overflow { Asterisks, Grow };

// --- single descriptors -------------------------------------------------
// Numbers are right-justified; a value too wide gives w asterisks, or grows
// the field. A grown E field keeps its digits and takes the exponent digits
// it needs; a grown F field drops the optional leading 0 first.
std::string fmtI(int w, int32_t v, Overflow o = Overflow::Asterisks);        // Iw
std::string fmtF(int w, int d, double v, Overflow o = Overflow::Asterisks);  // Fw.d  leading 0 only when there is room, "-0.00" kept
std::string fmtE(int w, int d, double v, int e = 0, Overflow o = Overflow::Asterisks);  // Ew.d / Ew.dEe  0.dddE+xx
std::string fmtG(int w, int d, double v, int e = 0, Overflow o = Overflow::Asterisks);  // Gw.d / Gw.dEe
std::string fmtA(int w, std::string_view s);        // Aw: shorter right-justified, longer cut on the right
// Exact decimal ties round half away from zero. NaN -> "NaN"; +-infinity ->
// "Infinity"/"-Infinity" when w allows, else "Inf"/"-Inf", else asterisks.

// --- fields of a record -------------------------------------------------
struct Field {
    enum class Kind { Lit, I, F, E, G, A, X, Slash } kind = Kind::Lit;
    int w = 0, d = 0, e = 0;
    int32_t i = 0;
    double r = 0.0;
    std::string s;
    Field() = default;
    Field(const char* lit) : kind(Kind::Lit), s(lit) {}            // NOLINT: literal text
    Field(std::string lit) : kind(Kind::Lit), s(std::move(lit)) {}  // NOLINT: literal text
    Field(std::string_view lit) : kind(Kind::Lit), s(lit) {}        // NOLINT: literal text
};
Field Iw(int w, int32_t v);
Field Fw(int w, int d, double v);
Field Ew(int w, int d, double v, int e = 0);
Field Gw(int w, int d, double v, int e = 0);
Field Aw(int w, std::string_view s);   // A alone is just the text itself: pass it as a literal
Field Xn(int n);                       // n blanks
extern const Field Slash;              // ends the record, starts the next

// The records the fields make (one per Slash, plus the last).
std::vector<std::string> records(std::initializer_list<Field> fields, Overflow o = Overflow::Asterisks);
// A single record of report or result text, its numbers grown where they do
// not fit (Slash fields become "\r\n", rarely wanted).
std::string rec(std::initializer_list<Field> fields);
template <class... T>
std::string rec(const T&... f) { return rec({Field(f)...}); }

// --- format strings -----------------------------------------------------
// Parsed as the design writes them: "(F7.2)", "(f7.2)", "(G15.5E2)",
// "(6(I6,','),F6.1)", "(' Dsk=',A)", "(1X,A,I5/F8.3)". Processing stops at the
// first data descriptor for which no value is left; literals and blanks
// before it are still written. A value of the wrong kind for its descriptor
// is converted (integer to real and back by truncation).
using Value = std::variant<int32_t, double, std::string>;
struct FormatError { std::string what; };
// Throws FormatError only for a malformed format string (a programming
// error, caught by tests), never for any value.
std::vector<std::string> formatValues(std::string_view format, const std::vector<Value>& values,
                                      Overflow o = Overflow::Asterisks);
// Parse check without writing: true when the format string is well formed.
bool formatIsValid(std::string_view format);

}  // namespace woj
