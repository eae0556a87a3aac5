// A line both reports state, written once. The brief report prints it as
// plain text behind its leading blank; the sheet sets the same description
// as LaTeX, its quantities, operators and values in mathematics ($...$) and
// its words as text. The description says what each rendering needs where
// they differ (a symbol's two spellings, the sheet's full-width punctuation,
// a fraction) and nothing twice where they agree (the values, "=", "<").
//
//   const Statement cover{kCs, "=", Iw(1, IC), "mm<20mm", words(",按第7.1.2条取"), kCs, "=", Iw(1, c), "mm"};
//   cover.write();
// writes " cs=15mm<20mm,按第7.1.2条取cs=20mm" on the brief report and
// "$c_s=15mm<20mm$，按第7.1.2条取$c_s=20mm$\\[9pt]" on the sheet.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/finish.h"
#include "runtime/format.h"

namespace woj {

// A quantity, operator or unit the two reports spell differently: σsq and
// \sigma_{sq}, × and \times, MPa and N/mm^2.
struct Symbol {
    std::string_view plain, tex;
};

// Those every calculation spells alike.
inline constexpr Symbol kTimes{"×", R"(\times)"};
// A product of quantities: × on the brief report, side by side on the sheet
// (α_s h_0 is "αs×h0" and "\alpha_sh_0").
inline constexpr Symbol kBy{"×", ""};
inline constexpr Symbol kLeq{"≤", R"(\leq)"};
inline constexpr Symbol kGeq{"≥", R"(\geq)"};
// The same set off by a blank from what follows on the sheet, as the sheets
// of the ties and of ZUN-207 have them ("\leq 0.5", "\geq \gamma_0N").
inline constexpr Symbol kLeqSpaced{"≤", R"(\leq )"};
inline constexpr Symbol kGeqSpaced{"≥", R"(\geq )"};
inline constexpr Symbol kStressUnit{"MPa", "N/mm^2"};

// One piece of a statement: what each report prints of it, and how the
// sheet sets it.
struct Piece {
    enum class Kind {
        Math,    // a quantity, operator, unit or number the sheet sets in mathematics
        Value,   // a value a field prints, in mathematics too
        Words,   // text the sheet sets outside mathematics
    };
    Kind kind = Kind::Math;
    std::string brief, sheet;

    Piece(const char* both) : brief(both), sheet(both) {}          // NOLINT: "=", "mm", "0.4+"
    Piece(std::string_view both) : brief(both), sheet(both) {}     // NOLINT
    Piece(const std::string& both) : brief(both), sheet(both) {}   // NOLINT
    Piece(const Symbol& s) : brief(s.plain), sheet(s.tex) {}       // NOLINT
    Piece(const Field& value);                                      // NOLINT: Fw(7, 1, sigma)
    Piece(Kind k, std::string b, std::string s) : kind(k), brief(std::move(b)), sheet(std::move(s)) {}
};

// Words in the brief report's punctuation: the sheet takes the full-width
// forms of , : ; ( ) and drops a blank after the first three (", 取" is
// "，取").
Piece words(std::string_view text);
// Words the reports put differently.
Piece words(std::string_view brief, std::string_view sheet);
// A value each report prints in its own field (the brief's F12.1, the
// sheet's F9.2).
Piece value(const Field& brief, const Field& sheet);
// A value as a routine of its own prints it ("0.850", "NaN"): never spaced
// off a control word before it.
Piece value(std::string printed);

class Statement;
// NUM over DEN: "\frac{NUM}{DEN}" on the sheet, NUM/DEN on the brief report
// with DEN in parentheses where it has more than one piece, and NUM where it
// has a sum or difference in it ("(Fl-Vc)/(0.8×fyv)"). Both are
// mathematics.
Piece frac(const Statement& num, const Statement& den);
// Mathematics one report states and the other leaves out: the sheet's
// values substituted into a formula the brief report only names, or the
// brief report's own operands.
Piece onSheetOnly(const Statement& math);
Piece inBriefOnly(const Statement& math);

class Statement {
public:
    Statement(std::initializer_list<Piece> pieces) : pieces_(pieces) {}
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The pieces of MORE after these.
    Statement& operator+=(const Statement& more);
    friend Statement operator+(Statement a, const Statement& b) { return a += b; }

    // The brief report's text, without the record's leading blank: also
    // what a result line says.
    std::string brief() const;
    // The sheet's text, a run of mathematics opened and closed around each
    // stretch of quantities, without the line's end. A letter after a
    // control word is set off it by a blank ("\leq F_{lu}", "\eta u_m"); a
    // value never is.
    std::string sheet() const;

    // One line on each report: the brief's behind its leading blank, the
    // sheet's ended by SHEETEND (behind a blank too for SheetLead::Blank).
    void write(std::string_view sheetEnd = kSheetLine, SheetLead lead = SheetLead::None) const;
    // The brief report's line alone, or the sheet's, where only one report
    // states it.
    void writeBrief() const;
    void writeSheet(std::string_view sheetEnd = kSheetLine, SheetLead lead = SheetLead::None) const;

private:
    std::vector<Piece> pieces_;
};

}  // namespace woj
