// Reading a prestressed beam's sheet as a checking engineer does: a line's
// numbers as they are printed, to redo the line from them and the inputs the
// sheet lists.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "report/places.h"
#include "tests/support/library.h"

namespace woj::test {

// The first record holding `marker` ("" when none).
inline std::string lineWith(const std::vector<std::string>& ls, const std::string& marker) {
    for (const auto& l : ls)
        if (l.find(marker) != std::string::npos) return l;
    return "";
}

inline std::size_t countWith(const std::vector<std::string>& ls, const std::string& marker) {
    return std::count_if(ls.begin(), ls.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; });
}

// The numbers of `line` after `marker`, as a reader takes them: a number
// written m\times10^{p} (or m×10^p) is its value, ".00741" is 0.00741, a unit
// (mm^2) is no number, and a minus is the operation it stands for (the
// magnitudes are read; each test puts the signs of its formula back). Each
// with the places it is printed to (m\times10^{p}: those of m less p).
struct PrintedNumber {
    double value;
    int places;
};
// A minus is the sign of the number it stands before (kept by a reading
// WITH SIGNS) where nothing it could subtract from precedes it: the start,
// an opening bracket, =, +, a comma, / or a times sign ("\times(-579.7)",
// "= -2268.0", "\times -67.50"); elsewhere it is an operation.
inline bool minusIsSign(const std::string& line, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && line[i - 1] == ' ') --i;
    if (i == 0) return true;
    const char c = line[i - 1];
    if (c == '(' || c == '{' || c == '=' || c == '+' || c == ',' || c == '/') return true;
    if (i >= 6 && line.compare(i - 6, 6, "\\times") == 0) return true;
    return i >= 2 && line.compare(i - 2, 2, "\xA1\xC1") == 0;   // the brief report's times sign
}
inline std::vector<PrintedNumber> printedNumbers(std::string line, const std::string& marker, bool signs = false) {
    const auto at = line.find(marker);
    if (at == std::string::npos) return {};
    line = line.substr(at + marker.size());
    const auto end = line.rfind(R"(\\[)");
    if (end != std::string::npos) line.erase(end);
    static const std::regex scaled(R"(([0-9]+\.?[0-9]*)(\\times|\xA1\xC1)10\^\{?([0-9]+)\}?)");
    line = std::regex_replace(line, scaled, " $1e$3 ");
    line = std::regex_replace(line, std::regex(R"(mm\^[234])"), "mm");
    line = std::regex_replace(line, std::regex(R"((^|[^0-9])\.([0-9]))"), "$010.$2");
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '-' && !(signs && minusIsSign(line, i))) line[i] = ' ';
    static const std::regex number(R"((-?) *([0-9]+)(\.([0-9]*))?(e([0-9]+))?)");
    std::vector<PrintedNumber> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
        const int power = (*it)[6].matched ? std::stoi((*it)[6]) : 0;
        const std::string digits = (*it)[2].str() + ((*it)[3].matched ? (*it)[3].str() : std::string()) +
                                   ((*it)[5].matched ? (*it)[5].str() : std::string());
        const double v = std::stod(digits);
        out.push_back({(*it)[1].length() > 0 ? -v : v, int((*it)[4].length()) - power});
    }
    return out;
}
inline std::vector<double> redoNumbers(const std::string& line, const std::string& marker) {
    std::vector<double> out;
    for (const PrintedNumber& p : printedNumbers(line, marker)) out.push_back(p.value);
    return out;
}

// A value redone from a line's rounded operands against the value the line
// prints: the two agree to the printed digits and what the operands' own
// rounding moves (`tolerance`).
inline void expectRedone(double redone, double printed, double tolerance, const std::string& line) {
    EXPECT_NEAR(redone, printed, tolerance) << line;
}

// A sum of printed terms against the total printed beside it with PLACES
// decimals, as a checker rounds: within half a unit of its last place, and
// on the half only where the half rounds away from zero to the total
// (44.229 + 80.736 = 124.965 gives 124.97, not 124.96).
inline void expectSumGives(double sum, double total, int places, const std::string& line) {
    const double half = 0.5 * std::pow(10.0, -places), off = std::fabs(sum - total);
    if (off > half * (1.0 - 1.0e-9) && off < half * (1.0 + 1.0e-9)) {
        EXPECT_GT(std::fabs(total), std::fabs(sum)) << "a half that rounds the other way: " << line;
        return;
    }
    EXPECT_LT(off, half) << sum << " against " << total << ": " << line;
}

// A report line redone from the numbers it prints, as a checker works it:
// `redo` gives the line's result from the numbers read after `from` (their
// magnitudes; the function puts the signs of its formula back), and the
// line prints it as number `result` (the last where negative). A sum of
// printed terms gives its total to the last place; any other line agrees
// with its result to a unit of the last place, or to 1e-4 of it where its
// digits run past what its operands' rounding leaves (a force in newtons).
// Held to its last place (RedoReading's `strict` and `real`), every line gives what it
// prints as a checker rounds it, a value printed past the digits a REAL
// holds to them (redoesToReal).
struct RedoneLine {
    const char* name;
    int unit;             // 8 brief report, 9 sheet
    const char* line;     // a marker of the line
    const char* also;     // a second marker it holds ("" none)
    int next;             // the line read is this many after the one found
    const char* from;     // the numbers read follow this
    std::size_t count;    // the numbers read (0: as many as there are)
    int result;           // the result's position (-1 the last)
    bool sum;             // a sum of printed terms
    double (*redo)(const std::vector<double>& n);
    int joined = 1;       // the lines read from there, joined
};

// The lines of `ls` holding both markers (from each, the ones `next` and
// `joined` name, each without its line end where joined): the first, or
// with EVERY each of them.
inline std::vector<std::string> redoneLines(const std::vector<std::string>& ls, const RedoneLine& r, bool every) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        if (ls[i].find(r.line) == std::string::npos || ls[i].find(r.also) == std::string::npos) continue;
        std::string joined;
        for (std::size_t k = i + r.next; k < i + r.next + r.joined && k < ls.size(); ++k) {
            std::string l = ls[k];
            const auto end = l.rfind(R"(\\[)");
            if (r.joined > 1 && end != std::string::npos) l.erase(end);
            joined += (joined.empty() ? "" : " ") + l;
        }
        out.push_back(joined);
        if (!every) break;
    }
    return out;
}
// The first such line, "" where there is none.
inline std::string redoneLine(const std::vector<std::string>& ls, const RedoneLine& r) {
    const auto found = redoneLines(ls, r, false);
    return found.empty() ? "" : found.front();
}

// How a table's lines are read: their numbers WITH SIGNS (a formula that
// takes a negative operand, "\\times(-579.7)", gets it so and the result is
// compared with its sign), EVERY line holding a row's markers, not the
// first alone (a formula a report prints twice, each time with its numbers),
// and STRICT: every line to its result's last place as redoesTo has it
// (within half a unit, a half only where it rounds away from zero), not to a
// unit of it.
struct RedoReading {
    bool signs = false;
    bool every = false;
    bool strict = false;
    bool real = false;   // strict to a REAL's seven digits where it prints past them (redoesToReal)
};

// Every line of `table` the reports hold redoes; the number of them found.
inline int expectLinesRedo(const std::vector<std::string>& brief, const std::vector<std::string>& sheet,
                           const std::vector<RedoneLine>& table, RedoReading how = {}) {
    int found = 0;
    for (const RedoneLine& r : table) {
        for (const std::string& line : redoneLines(r.unit == 8 ? brief : sheet, r, how.every)) {
            if (line.empty()) continue;
            ++found;
            const auto p = printedNumbers(line, r.from, how.signs);
            std::vector<double> n;
            for (const PrintedNumber& v : p) n.push_back(v.value);
            if (r.count != 0 ? n.size() != r.count : n.empty()) {
                ADD_FAILURE() << r.name << ": " << n.size() << " numbers in " << line;
                continue;
            }
            const PrintedNumber& result = p[r.result < 0 ? p.size() - 1 : std::size_t(r.result)];
            const double printed = how.signs ? result.value : std::fabs(result.value);
            const double unit = std::pow(10.0, -result.places);
            const double redone = how.signs ? r.redo(n) : std::fabs(r.redo(n));
            if (how.strict) {
                EXPECT_TRUE(how.real ? redoesToReal(redone, printed, result.places)
                                     : redoesTo(redone, printed, result.places))
                    << r.name << ": " << redone << " does not give " << printed << ": " << line;
            } else if (r.sum) {
                EXPECT_NEAR(redone, printed, 0.5 * unit * 1.0000001) << r.name << ": " << line;
            } else {
                EXPECT_NEAR(redone, printed, std::max(1.0000001 * unit, 1.0e-4 * std::fabs(printed)))
                    << r.name << ": " << line;
            }
        }
    }
    return found;
}

// The rows of `table` with these names, each of them there.
inline std::vector<RedoneLine> rowsNamed(const std::vector<RedoneLine>& table,
                                         std::initializer_list<const char*> names) {
    std::vector<RedoneLine> out;
    for (const char* name : names) {
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const RedoneLine& r) { return std::string(r.name) == name; });
        if (row == table.end()) {
            ADD_FAILURE() << "no row " << name;
            continue;
        }
        out.push_back(*row);
    }
    return out;
}

// A case of inputs: its name and what it changes from the worked case.
template <class In>
struct InputCase {
    const char* name;
    void (*change)(In&);
};

// Each case run from `in` as it stands (`rerun` opens fresh units and
// computes), and every line of `table` its reports (`lines` of a unit) hold
// redone: at least `least` of them found in each.
template <class In, class Rerun, class Lines>
void expectCasesRedo(In& in, const std::vector<InputCase<In>>& cases, Rerun rerun, Lines lines,
                     const std::vector<RedoneLine>& table, int least, RedoReading how = {}) {
    const In base = in;
    for (const InputCase<In>& c : cases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        rerun();
        EXPECT_GE(expectLinesRedo(lines(8), lines(9), table, how), least);
    }
    in = base;
}

// The tendons' input line names `named` (the kind of steel and its class,
// with f_ptk), and the sigma_con line takes the f_ptk it gives.
inline void expectTendonsNamed(const std::vector<std::string>& sheet, const std::string& named) {
    const std::string tendons = lineWith(sheet, "预应力筋：");
    EXPECT_NE(tendons.find(named), std::string::npos) << tendons;
    const std::string scon = lineWith(sheet, R"($\sigma_{con}=\psi f_{ptk}=)");
    const auto s = redoNumbers(scon, R"(\psi f_{ptk}=)");   // psi, f_ptk, sigma_con
    ASSERT_EQ(s.size(), 3u) << scon;
    EXPECT_EQ(s[1], redoNumbers(tendons, "f_{ptk}=").at(0)) << scon;
    expectRedone(s[0] * s[1], s[2], 0.5, scon);
}

}  // namespace woj::test
