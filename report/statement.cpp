#include "report/statement.h"

#include <cctype>

#include "runtime/units.h"

namespace woj {

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether TEX ends in a control word (\times, \eta): a letter after it
// would run into its name.
bool endsInControlWord(std::string_view tex) {
    std::size_t i = tex.size();
    while (i > 0 && isLetter(tex[i - 1])) --i;
    return i < tex.size() && i > 0 && tex[i - 1] == '\\';
}

// The sheet's full-width forms of the brief report's ASCII punctuation, GBK.
struct FullWidth {
    char ascii;
    const char* wide;
    bool takesBlank;   // a blank after it goes: the wide form has its own room
};
constexpr FullWidth kFullWidth[] = {
    {',', "，", true}, {':', "：", true}, {';', "；", true}, {'(', "（", false}, {')', "）", false},
};

std::string sheetPunctuation(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x81 && i + 1 < text.size()) {   // a double-byte character, whole
            out += text.substr(i, 2);
            ++i;
            continue;
        }
        const FullWidth* f = nullptr;
        for (const FullWidth& w : kFullWidth)
            if (w.ascii == text[i]) f = &w;
        if (!f) {
            out += text[i];
            continue;
        }
        out += f->wide;
        if (f->takesBlank && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return out;
}

// A piece of mathematics after what is set so far: a blank where a letter
// would run into a control word before it. A value is never spaced off (it
// prints as its field does).
void appendMath(std::string& out, bool& controlWord, const Piece& p) {
    if (p.kind == Piece::Kind::Value) {
        out += p.sheet;
        controlWord = false;
        return;
    }
    if (p.sheet.empty()) return;
    if (controlWord && isLetter(p.sheet.front())) out += " ";
    out += p.sheet;
    controlWord = endsInControlWord(p.sheet);
}

std::string mathOf(const Statement& math) {
    std::string out;
    bool controlWord = false;
    for (const Piece& p : math.pieces()) appendMath(out, controlWord, p);
    return out;
}

bool isSum(const Piece& p) {
    if (p.kind != Piece::Kind::Math) return false;
    return p.brief.find_first_of("+-") != std::string::npos;
}

}  // namespace

Piece::Piece(const Field& value) : kind(Kind::Value), brief(rec({value})), sheet(brief) {}

Piece words(std::string_view text) { return {Piece::Kind::Words, std::string(text), sheetPunctuation(text)}; }

Piece words(std::string_view brief, std::string_view sheet) {
    return {Piece::Kind::Words, std::string(brief), std::string(sheet)};
}

Piece value(const Field& brief, const Field& sheet) { return {Piece::Kind::Value, rec({brief}), rec({sheet})}; }

Piece value(std::string printed) { return {Piece::Kind::Value, printed, printed}; }

Piece frac(const Statement& num, const Statement& den) {
    std::string top = num.brief(), bottom = den.brief();
    bool sum = false;
    for (const Piece& p : num.pieces()) sum = sum || isSum(p);
    if (sum) top = "(" + top + ")";
    if (den.pieces().size() > 1) bottom = "(" + bottom + ")";
    // Both sides are mathematics already: set inside the fraction's braces
    // without a $ of their own.
    return {Piece::Kind::Math, top + "/" + bottom, R"(\frac{)" + mathOf(num) + "}{" + mathOf(den) + "}"};
}

Piece onSheetOnly(const Statement& math) { return {Piece::Kind::Math, "", mathOf(math)}; }

Piece inBriefOnly(const Statement& math) { return {Piece::Kind::Math, math.brief(), ""}; }

Statement& Statement::operator+=(const Statement& more) {
    pieces_.insert(pieces_.end(), more.pieces_.begin(), more.pieces_.end());
    return *this;
}

std::string Statement::brief() const {
    std::string out;
    for (const Piece& p : pieces_) out += p.brief;
    return out;
}

std::string Statement::sheet() const {
    std::string out;
    bool math = false, controlWord = false;
    for (const Piece& p : pieces_) {
        if (p.sheet.empty()) continue;   // the brief report's alone: no run of mathematics for it
        if (p.kind == Piece::Kind::Words) {
            if (math) out += "$";
            math = controlWord = false;
            out += p.sheet;
            continue;
        }
        if (!math) out += "$";
        math = true;
        appendMath(out, controlWord, p);
    }
    if (math) out += "$";
    return out;
}

void Statement::write(std::string_view sheetEnd, SheetLead lead) const {
    writeBrief();
    writeSheet(sheetEnd, lead);
}

void Statement::writeBrief() const { WR(8, " ", brief()); }

void Statement::writeSheet(std::string_view sheetEnd, SheetLead lead) const {
    WR(9, lead == SheetLead::Blank ? " " : "", sheet(), sheetEnd);
}

}  // namespace woj
