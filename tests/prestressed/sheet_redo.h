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
inline std::vector<PrintedNumber> printedNumbers(std::string line, const std::string& marker) {
    const auto at = line.find(marker);
    if (at == std::string::npos) return {};
    line = line.substr(at + marker.size());
    const auto end = line.rfind(R"(\\[)");
    if (end != std::string::npos) line.erase(end);
    static const std::regex scaled(R"(([0-9]+\.?[0-9]*)(\\times|\xA1\xC1)10\^\{?([0-9]+)\}?)");
    line = std::regex_replace(line, scaled, " $1e$3 ");
    line = std::regex_replace(line, std::regex(R"(mm\^[234])"), "mm");
    line = std::regex_replace(line, std::regex(R"((^|[^0-9])\.([0-9]))"), "$010.$2");
    std::replace(line.begin(), line.end(), '-', ' ');
    static const std::regex number(R"(([0-9]+)(\.([0-9]*))?(e([0-9]+))?)");
    std::vector<PrintedNumber> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
        const int power = (*it)[5].matched ? std::stoi((*it)[5]) : 0;
        out.push_back({std::stod((*it)[0]), int((*it)[3].length()) - power});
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
// Held to its last place (`RedoTo::itsLastPlace`), every line gives what it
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

// How near the redone value must come to the printed one.
enum class RedoTo {
    aUnit,          // a unit of the last place, 1e-4 of it, a sum to its last place
    itsLastPlace,   // what the line prints, to its last place (redoesTo)
};

// The line of `ls` holding both markers (and the ones `next` and `joined`
// name, each without its line end, joined), "" where there is none.
inline std::string redoneLine(const std::vector<std::string>& ls, const RedoneLine& r) {
    for (std::size_t i = 0; i < ls.size(); ++i) {
        if (ls[i].find(r.line) == std::string::npos || ls[i].find(r.also) == std::string::npos) continue;
        std::string joined;
        for (std::size_t k = i + r.next; k < i + r.next + r.joined && k < ls.size(); ++k) {
            std::string l = ls[k];
            const auto end = l.rfind(R"(\\[)");
            if (r.joined > 1 && end != std::string::npos) l.erase(end);
            joined += (joined.empty() ? "" : " ") + l;
        }
        return joined;
    }
    return "";
}

// Every line of `table` the reports hold redoes; the number of them found.
inline int expectLinesRedo(const std::vector<std::string>& brief, const std::vector<std::string>& sheet,
                           const std::vector<RedoneLine>& table, RedoTo to = RedoTo::aUnit) {
    int found = 0;
    for (const RedoneLine& r : table) {
        const std::string line = redoneLine(r.unit == 8 ? brief : sheet, r);
        if (line.empty()) continue;
        ++found;
        const auto p = printedNumbers(line, r.from);
        std::vector<double> n;
        for (const PrintedNumber& v : p) n.push_back(v.value);
        if (r.count != 0 ? n.size() != r.count : n.empty()) {
            ADD_FAILURE() << r.name << ": " << n.size() << " numbers in " << line;
            continue;
        }
        const PrintedNumber& result = p[r.result < 0 ? p.size() - 1 : std::size_t(r.result)];
        const double printed = result.value;
        const double unit = std::pow(10.0, -result.places);
        const double redone = std::fabs(r.redo(n));
        if (to == RedoTo::itsLastPlace) {
            EXPECT_TRUE(redoesToReal(redone, printed, result.places))
                << r.name << ": redone " << testing::PrintToString(redone) << ": " << line;
        } else if (r.sum) {
            EXPECT_NEAR(redone, printed, 0.5 * unit * 1.0000001) << r.name << ": " << line;
        } else {
            EXPECT_NEAR(redone, printed, std::max(1.0000001 * unit, 1.0e-4 * printed)) << r.name << ": " << line;
        }
    }
    return found;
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
                     const std::vector<RedoneLine>& table, int least, RedoTo to = RedoTo::aUnit) {
    const In base = in;
    for (const InputCase<In>& c : cases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        rerun();
        EXPECT_GE(expectLinesRedo(lines(8), lines(9), table, to), least);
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
