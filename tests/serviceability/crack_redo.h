// The crack-width lines GB50010-2010 7.1.2 gives every crack calculation
// (801-805, 807), redone from the numbers they print.
#pragma once
#include <vector>

#include "tests/prestressed/sheet_redo.h"

namespace woj::test {

// psi = 1.1 - 0.65 f_tk / (rho_te sigma_sq) from f_tk, rho_te and sigma_sq.
inline double crackPsiRedone(const std::vector<double>& n) { return 1.1 - 0.65 * n[0] / (n[1] * n[2]); }
// w_max = alpha_cr psi sigma_sq (1.9 c_s + 0.08 d_eq / rho_te) / E_s from
// the brief report's numbers (psi, sigma_sq, 1.9, c_s, 0.08, d_eq, rho_te,
// E_s) and from the sheet's (psi, sigma_sq, E_s, 1.9, c_s, 0.08, d_eq,
// rho_te).
inline double crackWidthBriefRedone(double alpha, const std::vector<double>& n) {
    return alpha * n[0] * n[1] * (n[2] * n[3] + n[4] * n[5] / n[6]) / n[7];
}
inline double crackWidthSheetRedone(double alpha, const std::vector<double>& n) {
    return alpha * n[0] * n[1] / n[2] * (n[3] * n[4] + n[5] * n[6] / n[7]);
}

// The psi lines of the sheet and the brief report.
inline const RedoneLine kCrackPsiSheet = {"psi", 9, R"($\psi=1.1-0.65\frac)", "", false, R"(1.1-0.65\times\frac{)",
                                          4, -1, false, crackPsiRedone};
inline const RedoneLine kCrackPsiBrief = {"psi, brief", 8, " ψ=1.1-0.65", "", false, ")=1.1-0.65×", 4, -1, false,
                                          crackPsiRedone};

// The w_max lines of a member in flexure or eccentric compression
// (alpha_cr 1.9: 803, 804, 805), on the sheet and in the brief report.
inline const RedoneLine kCrackWidthSheet19 = {"w_max", 9, R"(\indent$=1.9\times)", "", false, R"($=1.9\times)", 9, -1,
                                              false, [](const std::vector<double>& n) {
                                                  return crackWidthSheetRedone(1.9, n);
                                              }};
inline const RedoneLine kCrackWidthBrief19 = {"w_max, brief", 8, " =1.9×", "", false, " =1.9×", 9, -1, false,
                                              [](const std::vector<double>& n) { return crackWidthBriefRedone(1.9, n); }};

}  // namespace woj::test
