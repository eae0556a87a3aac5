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
// magnitudes are read; each test puts the signs of its formula back).
inline std::vector<double> redoNumbers(std::string line, const std::string& marker) {
    const auto at = line.find(marker);
    if (at == std::string::npos) return {};
    line = line.substr(at + marker.size());
    static const std::regex scaled(R"(([0-9]+\.?[0-9]*)(\\times|\xA1\xC1)10\^\{?([0-9]+)\}?)");
    std::string plain;
    auto it = std::sregex_iterator(line.begin(), line.end(), scaled);
    std::size_t last = 0;
    for (; it != std::sregex_iterator(); ++it) {
        plain += line.substr(last, it->position() - last);
        char buf[64];
        std::snprintf(buf, sizeof buf, " %.3f ", std::stod((*it)[1]) * std::pow(10.0, std::stoi((*it)[3])));
        plain += buf;
        last = it->position() + it->length();
    }
    plain += line.substr(last);
    plain = std::regex_replace(plain, std::regex(R"(mm\^[234])"), "mm");
    plain = std::regex_replace(plain, std::regex(R"((^|[^0-9])\.([0-9]))"), "$010.$2");
    std::replace(plain.begin(), plain.end(), '-', ' ');
    return numbersAfter(plain);
}

// A value redone from a line's rounded operands against the value the line
// prints: the two agree to the printed digits and what the operands' own
// rounding moves (`tolerance`).
inline void expectRedone(double redone, double printed, double tolerance, const std::string& line) {
    EXPECT_NEAR(redone, printed, tolerance) << line;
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
