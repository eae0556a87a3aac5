// WOJ-401 read as a checking engineer reads it: every substituted line of
// both reports redoes from the numbers it prints, and every sum it prints
// adds, over inputs that take each of its routes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/bearing_punching_torsion/tors401_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

// Unit 9 holds the LaTeX sheet and unit 8 the brief report: the table's markers for unit 9 are
// LaTeX and those for unit 8 plain text.
class Tors401Redo : public Tors401Test {
protected:
    // The brief report's statements one a line: its lines join several with
    // "; " (" 外肢...=0.258mm^2/mm; Sv=28.3/0.2582=109.6mm").
    std::vector<std::string> statements(int unit) {
        std::vector<std::string> out;
        for (const std::string& l : lines(unit)) {
            std::size_t from = 0;
            // Only unit 8 is split; for any other unit the condition fails at once. Each cut skips
            // the "; ", so " a=1; b=2" yields " a=1" and "b=2". A line without "; " yields itself,
            // and an empty line yields one empty statement.
            for (std::size_t at; unit == 8 && (at = l.find("; ", from)) != std::string::npos; from = at + 2)
                out.push_back(l.substr(from, at - from));
            out.push_back(l.substr(from));
        }
        return out;
    }
};

using N = std::vector<double>;

// The lines whose numbers are all magnitudes (or whose formula gives the
// magnitude it prints).
const std::vector<RedoneLine> kRedone401 = {
    // Section and minimum ratios.
    {"W_t", 9, R"($W_t=\frac{b^2}{6}(3h-b)=\frac{)", "", false, R"($W_t=\frac{b^2}{6}(3h-b)=\frac{)", 7, -1, false,
     [](const N& n) { return n[0] * n[0] / 6.0 * (3.0 * n[4] - n[5]); }},
    {"T/Vb", 9, R"($\frac{T}{Vb}=\frac{)", "", false, R"($\frac{T}{Vb}=\frac{)", 4, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2]); }},
    {"rho_tl,min", 9, R"(受扭纵筋最小配筋率)", "", false, R"(=0.6\times\sqrt{)", 4, -1, false,
     [](const N& n) { return 0.6 * std::sqrt(n[0]) * n[1] / n[2]; }},
    {"rho_sv,min", 9, R"(剪扭箍筋最小配筋率)", "", false, R"(=0.28\times)", 3, -1, false,
     [](const N& n) { return 0.28 * n[0] / n[1]; }},
    // Step 1.
    {"V limit", 9, "$V=", R"(f_tbh_0=0.35\times)", false, R"(f_tbh_0=0.35\times)", 6, 3, false,
     [](const N& n) { return 0.35 * n[0] * n[1] * n[2] / 1000.0; }},
    {"V limit, concentrated loads", 9, "$V=", R"(f_tbh_0=\frac{0.875}{)", false, R"(f_tbh_0=\frac{0.875}{)", 8, 5,
     false, [](const N& n) { return 0.875 / (n[0] + n[1]) * n[2] * n[3] * n[4] / 1000.0; }},
    {"lambda held", 9, "集中荷载的剪跨比", R"(取$\lambda=)", false, R"(=\frac{a}{h_0}=\frac{)", 7, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"lambda", 9, "集中荷载的剪跨比", R"($\\[9pt])", false, R"(=\frac{a}{h_0}=\frac{)", 3, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"T neglected", 9, R"(m\le 0.175F_tW_t=0.175\times)", "", false, R"(m\le 0.175F_tW_t=0.175\times)", 3, -1,
     false, [](const N& n) { return 0.175 * n[0] * n[1] / 1.0e6; }},
    {"T neglected under tension", 9, "轴拉力下扭矩可忽略的限值", "", false, R"(W_t=(0.175\times)", 9, 6, false,
     [](const N& n) { return std::max(0.0, 0.175 * n[0] - n[1] * n[2] / (n[3] * n[4])) * n[5] / 1.0e6; }},
    {"V neglected under tension", 9, R"(-0.1N=0.35\times)", R"(kN$(规范)", false, R"(-0.1N=0.35\times)", 8, 5,
     false, [](const N& n) { return (0.35 * n[0] * n[1] * n[2] - n[3] * n[4]) / 1000.0; }},
    {"V neglected under tension, concentrated loads", 9, "剪力可忽略的限值", R"(-0.1N=\frac{0.875}{)", false,
     R"(-0.1N=\frac{0.875}{)", 10, 7, false,
     [](const N& n) { return (0.875 / (n[0] + n[1]) * n[2] * n[3] * n[4] - n[5] * n[6]) / 1000.0; }},
    {"compression held", 9, R"(压力$N>0.3f_cbh=0.3\times)", "", false, R"(压力$N>0.3f_cbh=0.3\times)", 9, 3, false,
     [](const N& n) { return 0.3 * n[0] * n[1] * n[2]; }},
    {"tension held", 9, R"(拉力$N>1.75f_tbh=1.75\times)", "", false, R"(拉力$N>1.75f_tbh=1.75\times)", 13, 3, false,
     [](const N& n) { return 1.75 * n[0] * n[1] * n[2]; }},
    // The section's limits.
    {"h_w/b", 9, R"($\frac{h_w}{b}=\frac{h_0}{b}=\frac{)", "", false, R"($\frac{h_w}{b}=\frac{h_0}{b}=\frac{)", 3, -1,
     false, [](const N& n) { return n[0] / n[1]; }},
    {"V/(b h0)", 9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)", "", false, R"(+\frac{T}{0.8W_t}=\frac{)", 9, 6,
     false, [](const N& n) { return n[0] / (n[1] * n[2]); }},
    {"T/(0.8 W_t)", 9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)", "", false, R"(+\frac{T}{0.8W_t}=\frac{)", 9, 7,
     false, [](const N& n) { return n[3] / (n[4] * n[5]); }},
    {"V/(b h0) + T/(0.8 W_t)", 9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)", "", false,
     R"(+\frac{T}{0.8W_t}=\frac{)", 9, 8, true, [](const N& n) { return n[6] + n[7]; }},
    {"section limit", 9, R"($\frac{V}{bh_0}+\frac{T}{0.8W_t})", R"(\beta_cf_c=)", false, R"(\beta_cf_c=)", 4, -1,
     false, [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"V/(b h0) + T/W_t", 9, R"($\frac{V}{bh_0}+\frac{T}{W_t}=\frac{)", "", false, R"(+\frac{T}{W_t}=\frac{)", 6, -1,
     false, [](const N& n) { return n[0] / (n[1] * n[2]) + n[3] / n[4]; }},
    // Step 2.
    {"0.7 f_t", 9, R"(\leq(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 8, 5, false,
     [](const N& n) { return 0.7 * n[0]; }},
    {"0.07 N/(b h0)", 9, R"(\leq(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 8, 6, false,
     [](const N& n) { return n[1] * n[2] / (n[3] * n[4]); }},
    {"0.7 f_t + 0.07 N/(b h0)", 9, R"(\leq(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 8, 7,
     true, [](const N& n) { return n[5] + n[6]; }},
    {"0.7 f_t + 0.07 N/(b h0), not met", 9, R"(>(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)", "", true, "$=", 3, 2, true,
     [](const N& n) { return n[0] + n[1]; }},
    {"0.7 f_t - 0.2 N/(b h0)", 9, R"(\leq(0.7f_t-0.2\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 8, 7,
     true, [](const N& n) { return n[5] - n[6]; }},
    {"0.2 N/(b h0)", 9, R"(\leq(0.7f_t-0.2\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 8, 6, false,
     [](const N& n) { return n[1] * n[2] / (n[3] * n[4]); }},
    {"0.7 f_t - 0.2 N/(b h0), not met", 9, R"(>(0.7f_t-0.2\frac{N}{bh_0})=0.7\times)", "", false, R"(=0.7\times)", 6,
     -1, false, [](const N& n) { return 0.7 * n[0] - n[1] * n[2] / (n[3] * n[4]); }},
    // Stirrups.
    {"beta_t", 9, R"(\indent$=\frac{1.5}{1+0.5\times\frac{)", "", false, R"(\indent$=\frac{1.5}{1+0.5\times\frac{)", 6,
     -1, false, [](const N& n) { return 1.5 / (1.0 + 0.5 * n[0] * n[1] / (n[2] * n[3] * n[4])); }},
    {"beta_t, concentrated loads", 9, R"($\beta_t=\frac{1.5}{1+0.2\times()", "", false,
     R"($\beta_t=\frac{1.5}{1+0.2\times()", 8, -1, false,
     [](const N& n) { return 1.5 / (1.0 + 0.2 * (n[0] + n[1]) * n[2] * n[3] / (n[4] * n[5] * n[6])); }},
    {"A_sv/s", 9, R"(\indent$=\frac{)", "-0.7(1.5-", false, R"(\indent$=\frac{)", 10, -1, false,
     [](const N& n) { return (n[0] - n[1] * (n[2] - n[3]) * n[4] * n[5] * n[6]) / (n[7] * n[8]); }},
    {"A_sv/s, concentrated loads", 9, R"(\indent$=\frac{)", R"(-\frac{1.75}{)", false, R"(\indent$=\frac{)", 12, -1,
     false, [](const N& n) {
         // Each lambda takes the numbers read off its line in printed order and rebuilds the
         // printed result from them. Here the concrete's share, scaled by n[1]/(n[2]+n[3]) and the
         // difference n[4]-n[5], comes off n[0] before dividing by the last two operands.
         return (n[0] - n[1] / (n[2] + n[3]) * (n[4] - n[5]) * n[6] * n[7] * n[8]) / (n[9] * n[10]);
     }},
    {"A_sv/s under tension", 9, R"(\indent$=\frac{)", R"()\times(0.7\times)", false, R"(\indent$=\frac{)", 12, -1,
     false, [](const N& n) {
         // Under a tension the bracket becomes the concrete term minus the axial term n[7]*n[8],
         // multiplied by the difference n[1]-n[2].
         return (n[0] - (n[1] - n[2]) * (n[3] * n[4] * n[5] * n[6] - n[7] * n[8])) / (n[9] * n[10]);
     }},
    {"A_sv/s under tension, concentrated loads", 9, R"(\indent$=\frac{)", R"()\times(\frac{1.75}{)", false,
     R"(\indent$=\frac{)", 14, -1, false, [](const N& n) {
         // The same shape as the line above, with the concrete term taken as n[3]/(n[4]+n[5])
         // times three operands. So fourteen numbers are read and thirteen are used.
         return (n[0] - (n[1] - n[2]) * (n[3] / (n[4] + n[5]) * n[6] * n[7] * n[8] - n[9] * n[10])) /
                (n[11] * n[12]);
     }},
    {"A_sv/s, the tension takes the concrete's share", 9, R"(\indent$=\frac{V}{f_{yv}h_0}=\frac{)", "", false,
     R"(\indent$=\frac{V}{f_{yv}h_0}=\frac{)", 4, -1, false, [](const N& n) { return n[0] / (n[1] * n[2]); }},
    {"A_st1/s, pure torsion", 9, R"($\frac{A_{st1}}{s}=\frac{T-0.35f_tW_t})", "", true, R"(\indent$=\frac{)", 9, -1,
     false, [](const N& n) { return (n[0] - n[1] * n[2] * n[3]) / (n[4] * std::sqrt(n[5]) * n[6] * n[7]); }},
    {"A_st1/s", 9, R"(\frac{T-0.35\beta_tf_tW_t})", "", true, R"(\indent$=\frac{)", 10, -1, false,
     [](const N& n) { return (n[0] - n[1] * n[2] * n[3] * n[4]) / (n[5] * std::sqrt(n[6]) * n[7] * n[8]); }},
    {"A_st1/s with N", 9, R"(\frac{T-\beta_t(0.35f_t+0.07)", "", true, R"(\indent$=\frac{)", 14, -1, false,
     [](const N& n) {
         // With an axial force the concrete term gains n[4]*n[5]/(n[6]*n[7]) inside the bracket.
         // The denominator's square root falls on n[10].
         return (n[0] - n[1] * (n[2] * n[3] + n[4] * n[5] / (n[6] * n[7])) * n[8]) /
                (n[9] * std::sqrt(n[10]) * n[11] * n[12]);
     }},
    {"A_st1/s with a tension", 9, R"(\frac{T-\beta_t(0.35f_t-0.2)", "", true, R"(\indent$=\frac{)", 14, -1, false,
     [](const N& n) {
         // Identical to the compression form above except that the axial term is subtracted.
         return (n[0] - n[1] * (n[2] * n[3] - n[4] * n[5] / (n[6] * n[7])) * n[8]) /
                (n[9] * std::sqrt(n[10]) * n[11] * n[12]);
     }},
    {"A_st1/s, pure torsion with N", 9, R"(\frac{T-(0.35f_t+0.07\frac{N}{bh})", "", true, R"(\indent$=\frac{)", 13,
     -1, false, [](const N& n) {
         // In the pure-torsion forms no beta_t multiplies the bracket, so every operand sits one
         // place earlier than in the two forms above.
         return (n[0] - (n[1] * n[2] + n[3] * n[4] / (n[5] * n[6])) * n[7]) /
                (n[8] * std::sqrt(n[9]) * n[10] * n[11]);
     }},
    {"A_st1/s, pure torsion with a tension", 9, R"(\frac{T-(0.35f_t-0.2\frac{N}{bh})", "", true,
     R"(\indent$=\frac{)", 13, -1, false, [](const N& n) {
         // The subtracted variant of the line above, for a tension.
         return (n[0] - (n[1] * n[2] - n[3] * n[4] / (n[5] * n[6])) * n[7]) /
                (n[8] * std::sqrt(n[9]) * n[10] * n[11]);
     }},
    {"stirrups in all", 9, "总箍筋量：", "", false, R"(+2\frac{A_{st1}}{s}=)", 5, -1, true,
     [](const N& n) { return n[0] * n[1] + n[2] * n[3]; }},
    {"rho_sv,min b/n", 9, R"($\rho_{sv,min}\frac{b}{n}=)", "", false, R"($\rho_{sv,min}\frac{b}{n}=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] / n[2]; }},
    {"outer leg", 9, "外肢每肢", "", false, R"(+\frac{A_{st1}}{s}=)", 3, -1, true,
     [](const N& n) { return n[0] + n[1]; }},
    {"spacing of shear and torsion", 9, "由剪扭确定的箍筋间距", "", false, "{s})=", 3, -1, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"spacing of the least ratio", 9, "由最小配箍率确定的箍筋间距", "", false, R"(\frac{b}{n})=)", 3, -1, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"spacing of the shear", 9, "由抗剪确定的箍筋间距", "", false, R"(\frac{A_{sv}}{s}=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] / n[2]; }},
    {"spacing of the torsion", 9, R"($s=A_{st1}/\frac{A_{st1}}{s}=)", "", false, R"($s=A_{st1}/\frac{A_{st1}}{s}=)", 3,
     -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"spacing held by the least ratio", 9, R"($s>\frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)", "", false,
     R"($s>\frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)", 8, 4, false,
     [](const N& n) { return n[0] * n[1] / (n[2] * n[3]); }},
    {"spacing worked out", 9, R"(计算出箍筋间距$s=)", "", false, R"(计算出箍筋间距$s=)", 3, -1, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"spacing adopted", 9, R"(算出的箍筋间距$s=)", "", false, R"(算出的箍筋间距$s=)", 4, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"detailing spacing", 9, "受扭箍筋间距最大配", "", false, R"(}=\frac{)", 5, -1, false,
     [](const N& n) { return n[0] * n[1] / (n[2] * n[3]); }},
    {"rho_sv", 9, R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)", "", false, R"({bs}=\frac{)", 5, -1,
     false, [](const N& n) { return n[0] * n[1] / (n[2] * n[3]); }},
    // Longitudinal torsion bars.
    {"A_stl", 9, R"($A_{stl}=\zeta\frac{A_{st1}}{s}\frac{u_{cor}f_{yv}}{f_y}=$)", "", true, "$", 6, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2] * n[3] / n[4]; }},
    {"A_stl, pure torsion", 9, R"($A_{stl}=\frac{\zeta A_{st1}f_{yv}u_{cor}}{f_ys}=$)", "", true, R"(\frac{)", 6, -1,
     false, [](const N& n) { return n[0] * n[1] * n[2] * n[3] / n[4]; }},
    {"A_stl,min", 9, R"($A_{stl}\geq\rho_{tl,min}bh=)", "", false, R"($A_{stl}\geq\rho_{tl,min}bh=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"A_stl,min taken", 9, R"($A_{stl}<\rho_{tl,min}bh=)", "", false, R"($A_{stl}<\rho_{tl,min}bh=)", 5, 3, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"A_stl,min of the detailing", 9, "受扭纵筋截面积至少配", "", false, R"(\rho_{tl,min}bh=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"rho_tl", 9, R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)", "", false, R"({bh}=\frac{)", 4, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2]); }},
    // Bending bars.
    {"alpha_s", 9, "截面弹塑性抵抗矩系数", "", true, R"($=\frac{)", 7, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2] * n[3] * n[4] * n[4]); }},
    {"A_s", 9, R"($A_s=\alpha_1\xi bh_0f_c/f_y=)", "", false, R"($A_s=\alpha_1\xi bh_0f_c/f_y=)", 7, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2] * n[3] * n[4] / n[5]; }},
    {"tension face", 9, "受拉边纵筋面积$=", "", false, "纵筋面积$=", 4, -1, true,
     [](const N& n) { return n[0] + n[1] * n[2]; }},
    {"other face", 9, "另一侧纵筋面积$=", "", false, "纵筋面积$=", 4, -1, true,
     [](const N& n) { return n[0] + n[1] * n[2]; }},
    {"A_s face", 9, "($A_s$侧)纵筋面积$=", "", false, "纵筋面积$=", 4, -1, true,
     [](const N& n) { return n[0] + n[1] * n[2]; }},
    {"A's face", 9, "($A^,_s$侧)纵筋面积$=", "", false, "纵筋面积$=", 4, -1, true,
     [](const N& n) { return n[0] + n[1] * n[2]; }},
    // Eccentric tension.
    {"e_0 of the tension", 9, R"($e_0=\frac{M}{N}=\frac{)", R"(mm$\\[9pt])", false, R"($e_0=\frac{M}{N}=\frac{)", 3,
     -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"h/2 - a", 9, R"($e_0)", R"(\frac{h}{2}-a_s=)", false, R"(\frac{h}{2}-a_s=)", 4, -1, true,
     [](const N& n) { return n[0] / n[1] - n[2]; }},
    {"e, small tension", 9, R"($e=\frac{h}{2}-a_s-e_0=)", "", false, R"($e=\frac{h}{2}-a_s-e_0=)", 8, 2, true,
     [](const N& n) { return n[0] - n[1]; }},
    {"e', small tension", 9, R"($e=\frac{h}{2}-a_s-e_0=)", "", false, R"($e=\frac{h}{2}-a_s-e_0=)", 8, 7, true,
     [](const N& n) { return n[5] + n[6]; }},
    {"e, large tension", 9, R"($e=e_0-(\frac{h}{2}-a_s)=)", "", false, R"($e=e_0-(\frac{h}{2}-a_s)=)", 3, -1, true,
     [](const N& n) { return n[0] - n[1]; }},
    {"A_s, small tension", 9, R"($A_s=\frac{Ne^,}{f_y(h_0-a^,_s)}=\frac{)", R"(mm^2$\\[9pt])", false, R"(a^,_s)}=\frac{)", 6, -1,
     false,
     [](const N& n) { return n[0] * n[1] / (n[2] * (n[3] - n[4])); }},
    {"A's, small tension", 9, R"($A^,_s=\frac{Ne}{f_y(h_0-a^,_s)}=\frac{)", "", false, R"(a^,_s)}=\frac{)", 6, -1,
     false,
     [](const N& n) { return n[0] * n[1] / (n[2] * (n[3] - n[4])); }},
    {"alpha_s of the tension", 9, R"($\alpha_s=\frac{Ne}{\alpha_1f_cbh_0^2}=\frac{)", "", false,
     R"($\alpha_s=\frac{Ne}{\alpha_1f_cbh_0^2}=\frac{)", 12, 7, false,
     [](const N& n) { return n[0] * n[1] / (n[2] * n[3] * n[4] * n[5] * n[5]); }},
    {"xi of the tension", 9, R"($\alpha_s=\frac{Ne}{\alpha_1f_cbh_0^2}=\frac{)", "", false,
     R"($\alpha_s=\frac{Ne}{\alpha_1f_cbh_0^2}=\frac{)", 12, 11, false,
     [](const N& n) { return 1.0 - std::sqrt(1.0 - 2.0 * n[7]); }},
    {"A_s, large tension", 9, R"($A_s=\frac{\alpha_1f_cb\xi h_0+N}{f_y}=\frac{)", "", false, R"({f_y}=\frac{)", 8, -1,
     false, [](const N& n) { return (n[0] * n[1] * n[2] * n[3] * n[4] + n[5]) / n[6]; }},
    // Eccentric compression.
    {"e_0", 9, R"($e_0=\frac{M}{N}=\frac{)", "e_a=", false, R"($e_0=\frac{M}{N}=\frac{)", 6, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"e_i", 9, "$e_i=e_0+e_a=", "", false, "$e_i=e_0+e_a=", 9, 2, true, [](const N& n) { return n[0] + n[1]; }},
    {"e", 9, "$e_i=e_0+e_a=", "", false, "$e_i=e_0+e_a=", 9, 8, true,
     [](const N& n) { return n[4] + n[5] / n[6] - n[7]; }},
    {"xi_b", 9, R"($\xi_b=\frac{\beta_1})", "", false, R"(\varepsilon_{cu}}}=\frac{)", 9, 5, false,
     [](const N& n) { return n[0] / (n[1] + n[2] / (n[3] * n[4])); }},
    {"x = xi_b h0", 9, R"(取$x=\xi_bh_0=)", "", false, R"(取$x=\xi_bh_0=)", 3, -1, false,
     [](const N& n) { return n[0] * n[1]; }},
    {"6.2.15's total", 9, R"(轴心受压承载力(规范6.2.15)", R"(mm^2$\\[9pt])", false, R"({f^,_y}=\frac{)", 7, -1,
     false, [](const N& n) { return (n[0] / n[1] - n[2] * n[3] * n[4]) / n[5]; }},
    {"6.2.15's total, the area less the bars", 9, R"({f^,_y-f_c}=\frac{)", R"(mm^2$\\[9pt])", false,
     R"({f^,_y-f_c}=\frac{)", 8, -1, false,
     [](const N& n) { return (n[0] / n[1] - n[2] * n[3] * n[4]) / (n[5] - n[6]); }},
    {"all the longitudinal bars", 9, R"(全部纵筋$A_s+A^,_s+A_{stl}=)", "", false, R"(A_{stl}=)", 10, 3, true,
     [](const N& n) { return n[0] + n[1] + n[2]; }},
    {"rho_min b h", 9, R"(全部纵筋$A_s+A^,_s+A_{stl}=)", "", false, R"(A_{stl}=)", 10, 7, false,
     [](const N& n) { return n[4] * n[5] * n[6]; }},
    // Brief report.
    {"V/(b h0) + T/(0.8 W_t), brief", 8, " V/(b×h0)+T/(0.8×Wt)=", "", false, " V/(b×h0)+T/(0.8×Wt)=", 7, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2]) + n[3] / (n[4] * n[5]); }},
    {"section limit, brief", 8, " V/(b×h0)+T/(0.8×Wt)", "βc×Fc=", false, "βc×Fc=", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"T neglected under tension, brief", 8, " 扭矩可忽略限值", "", false, "Wt=(0.175×", 9, 6, false,
     [](const N& n) { return std::max(0.0, 0.175 * n[0] - n[1] * n[2] / (n[3] * n[4])) * n[5] / 1.0e6; }},
    {"V neglected under tension, brief", 8, " 剪力可忽略的限值", "0.35Ft×b×h0-0.1N=", false, "-0.1N=0.35×", 6, 5,
     false, [](const N& n) { return (0.35 * n[0] * n[1] * n[2] - n[3] * n[4]) / 1000.0; }},
    {"lambda, brief", 8, " λ=a/h0=", "", false, " λ=a/h0=", 3, -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"outer leg below the least ratio, brief", 8, " 外肢Asv1/s+Ast1/s=", "<ρsv,min", false, " 外肢Asv1/s+Ast1/s=", 4,
     2, true, [](const N& n) { return n[0] + n[1]; }},
    {"xi_b, brief", 8, " ξb=β1/(1+Fy/(Es×εcu))=", "", false, " ξb=β1/(1+Fy/(Es×εcu))=", 9, 5, false,
     [](const N& n) { return n[0] / (n[1] + n[2] / (n[3] * n[4])); }},
    {"spacing, brief", 8, "Sv=", "/", false, "Sv=", 3, -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"spacing worked out, brief", 8, "计算出箍筋间距s=", "/", false, "计算出箍筋间距s=", 3, -1, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"A_stl, brief", 8, " =", "/", false, " =", 6, -1, false, [](const N& n) { return n[0] * n[1] * n[2] * n[3] / n[4]; }},
};

// Lines whose operands may be negative: read with their signs.
const std::vector<RedoneLine> kSignedRedone401 = {
    {"A's at x = xi_b h0", 9, R"($A^,_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a^,_s)}=\frac{)", "", false,
     R"(}=\frac{)", 12, -1, false,
     [](const N& n) { return (n[0] * n[1] - n[2] * n[3] * n[4] * n[5] * (n[6] - n[7] * n[8])) / (n[9] * n[10]); }},
    {"As for x", 9, R"($A_s=\frac{\alpha_1f_cbx+f_yA^,_s-N}{f_y}=\frac{)", "", false, R"(}=\frac{)", 9, -1, false,
     [](const N& n) { return (n[0] * n[1] * n[2] * n[3] + n[4] * n[5] - n[6]) / n[7]; }},
    {"As below 2a'", 9, R"($x<2a^,_s$)", "", false, R"({f_y(h_0-a^,_s)}=\frac{)", 7, 4, false,
     [](const N& n) { return n[0] * n[1] / (n[2] * n[3]); }},
};

// The cases: the hand-checked beam of tors401_test and one of each route.
const std::vector<InputCase<Tors401In>> kCases401 = {
    {"the hand-checked beam", [](Tors401In&) {}},
    {"150 x 150 under T 0.3, detailing only", [](Tors401In& v) { v.IB = 150; v.IH = 150; v.T = 0.3f; v.V = 0.0f; v.M = 0.0f; }},
    {"150 x 150 under T 1.5 and V 10", [](Tors401In& v) { v.IB = 150; v.IH = 150; v.T = 1.5f; v.V = 10.0f; v.M = 2.0f; }},
    {"150 x 259 under T 1.5", [](Tors401In& v) { v.IB = 150; v.IH = 259; v.T = 1.5f; v.V = 0.0f; v.M = 0.0f; }},
    {"torsion without shear, with bending", [](Tors401In& v) { v.T = 20.0f; v.V = 0.0f; }},
    {"torsion without shear or bending", [](Tors401In& v) { v.T = 20.0f; v.V = 0.0f; v.M = 0.0f; }},
    {"detailing only, with bending", [](Tors401In& v) { v.T = 3.0f; v.V = 20.0f; v.M = 100.0f; }},
    {"concentrated loads 0.3 m from the support", [](Tors401In& v) { v.KJZ = 1; v.AL = 0.3f; }},
    {"concentrated loads 1.0 m from the support", [](Tors401In& v) { v.KJZ = 1; v.AL = 1.0f; v.V = 120.0f; }},
    {"concentrated loads 2.0 m from the support", [](Tors401In& v) { v.KJZ = 1; v.AL = 2.0f; }},
    {"compression, large eccentricity", [](Tors401In& v) { v.N = 1000.0f; v.M = 150.0f; }},
    {"compression, small eccentricity", [](Tors401In& v) { v.N = 2000.0f; v.M = 50.0f; }},
    {"compression, A's raised, x below 2a'", [](Tors401In& v) { v.N = 100.0f; v.M = 100.0f; }},
    {"compression, A's raised", [](Tors401In& v) { v.N = 200.0f; v.M = 124.0f; }},
    {"compression, A's raised, a larger moment", [](Tors401In& v) { v.N = 200.0f; v.M = 307.0f; }},
    {"compression, no moment, no shear", [](Tors401In& v) { v.T = 20.0f; v.N = 100.0f; v.V = 0.0f; v.M = 0.0f; }},
    {"compression, no moment", [](Tors401In& v) { v.T = 20.0f; v.N = 100.0f; v.M = 0.0f; }},
    {"compression held at 0.3 f_c b h", [](Tors401In& v) { v.N = 600.0f; v.M = 200.0f; v.T = 15.0f; }},
    {"tension, large eccentricity", [](Tors401In& v) { v.N = -200.0f; }},
    {"tension, small eccentricity", [](Tors401In& v) { v.N = -500.0f; v.M = 20.0f; }},
    {"tension, no moment", [](Tors401In& v) { v.N = -200.0f; v.M = 0.0f; }},
    {"tension, no shear", [](Tors401In& v) { v.T = 20.0f; v.N = -200.0f; v.V = 0.0f; v.M = 0.0f; }},
    {"tension held at 1.75 f_t b h", [](Tors401In& v) { v.T = 20.0f; v.N = -400.0f; v.V = 150.0f; }},
    {"tension, concentrated loads", [](Tors401In& v) { v.N = -100.0f; v.KJZ = 1; v.AL = 1.0f; }},
    {"four legs", [](Tors401In& v) { v.IB = 400; v.IH = 600; v.JZS = 4; v.T = 30.0f; v.V = 300.0f; v.M = 100.0f; }},
    {"one leg", [](Tors401In& v) { v.JZS = 1; v.IDG = 8; }},
    {"the least stirrup ratio governs", [](Tors401In& v) { v.T = 4.0f; v.V = 60.0f; }},
    {"hogging moment", [](Tors401In& v) { v.M = -50.0f; }},
    {"C60 with grade 400 bars", [](Tors401In& v) { v.ICS = 60; v.ISS = 400; v.JSS = 400; v.T = 40.0f; v.V = 200.0f; v.M = 150.0f; }},
    {"wide section", [](Tors401In& v) { v.IB = 600; v.IH = 300; v.T = 20.0f; v.V = 100.0f; }},
    {"deep section, h_w/b 5", [](Tors401In& v) { v.IB = 200; v.IH = 1100; v.IDG = 8; v.T = 10.0f; v.V = 150.0f; }},
    {"6.5 mm stirrups, zeta 1.7", [](Tors401In& v) { v.IDG = 7; v.ZETA = 1.7f; v.T = 12.0f; }},
    {"torque neglected, shear and bending", [](Tors401In& v) { v.T = 1.0f; }},
    {"torque neglected, bending only", [](Tors401In& v) { v.T = 1.0f; v.V = 10.0f; }},
    {"section too small", [](Tors401In& v) { v.T = 100.0f; }},
};

// Every case in kCases401 is run and its statements are checked against the magnitude table. The
// signed table then goes over the same cases again with its own settings.
TEST_F(Tors401Redo, EveryLineRedoesFromWhatItPrints) {
    expectCasesRedo(in, kCases401, [&] { reopen(); run(); }, [&](int unit) { return statements(unit); }, kRedone401, 6,
                    {false, true, true});
    expectCasesRedo(in, kCases401, [&] { reopen(); run(); }, [&](int unit) { return statements(unit); },
                    kSignedRedone401, 0, {true, true, true});
}

// The large eccentricity whose A's_b falls below 0.002 b h: A's taken at it,
// the zone found again and As for it, or below 2a' about the near bars
// (6.2.14). Under N 100 and 200 kN the moments from 60 to 400 kN.m take
// both; As redoes from the x, A's and e' each prints (x 118.86 had given
// 818.92 for the 819.0 printed at N 200, M 124).
TEST_F(Tors401Redo, RaisedNearBarsRedoOverTheMoments) {
    // Only runs whose sheet takes A's at 0.002 bh reach the checks; the rest are skipped without
    // counting.
    const std::string raised = R"($A^,_s<0.002bh$,\ 取$A^,_s=)";
    int zone = 0, belowTwoA = 0;
    // Steps alternate N between 100 and 200 while M rises by 2 every two steps. Steps 0, 1 and 2
    // give (100, 60), (200, 60) and (100, 62), and step 342 gives N 100 at M 402.
    for (int step = 0; step <= 2 * 171; ++step) {
        in.N = step % 2 == 0 ? 100.0f : 200.0f;
        in.M = 60.0 + 2.0 * (step / 2);
        // std::to_string prints six decimals, so a failure is traced as, for example, "100.000000
        // kN, 60.000000 kN.m".
        SCOPED_TRACE(std::to_string(in.N) + " kN, " + std::to_string(in.M) + " kN.m");
        reopen();
        run();
        const std::vector<std::string> sheet = lines(9);
        if (lineWith(sheet, raised).empty()) continue;
        (lineWith(sheet, R"($x<2a^,_s$)").empty() ? zone : belowTwoA) += 1;
        // The result must equal 3, the number of entries in kSignedRedone401.
        EXPECT_EQ(expectLinesRedo(statements(8), sheet, kSignedRedone401, {true, true, true}), 3);
    }
    // Both routes must turn up somewhere in the sweep; otherwise the moments no longer reach one
    // of them.
    EXPECT_GT(zone, 0);
    EXPECT_GT(belowTwoA, 0);
}

// rho_tl,min b h in the brief report: b and h from its first line, rho_tl,min
// from its own, the area from every line that states it (0.200 % of 250 x
// 500 is 250.0, and the brief had printed 249.5 beside it), and in field
// 1050 where the least is taken.
TEST_F(Tors401Redo, LeastTorsionBarsRedoInTheBrief) {
    const std::vector<InputCase<Tors401In>> cases = {
        {"the hand-checked beam", [](Tors401In&) {}},
        {"T/(Vb) at 2", [](Tors401In& v) { v.V = 0.0f; v.T = 12.0f; v.M = 0.0f; }},
        {"under a tension without a moment", [](Tors401In& v) { v.N = -200.0f; v.M = 0.0f; v.T = 3.5f; v.V = 30.0f; }},
        {"400 x 600", [](Tors401In& v) { v.IB = 400; v.IH = 600; v.T = 12.0f; v.V = 300.0f; v.M = 0.0f; }},
    };
    // Each case starts again from the fixture's beam rather than from the previous case's changes.
    const Tors401In base = in;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        reopen();
        run();
        const auto brief = lines(8);
        const std::vector<double> bh = numbersAfter(brief.at(0), " b=");   // b, h, C, ...
        const double b = bh.at(0), h = bh.at(1);
        // The ratio is printed as a percentage, hence the /100 below. For example, 0.200/100 × 250
        // × 500 gives 250.0.
        const auto rho = printedNumbers(lineWith(brief, "受扭纵筋最小配筋率ρtLmin="), "ρtLmin=");
        ASSERT_EQ(rho.size(), 1u);
        int stated = 0;
        // Either marker may state the least area. Each one found must redo from ratio, b and h at
        // the places its area was printed with.
        for (const char* marker : {"<ρtLmin×b×h=", "取AstL=ρtL,min×b×h="}) {
            const std::string l = lineWith(brief, marker);
            if (l.empty()) continue;
            ++stated;
            const auto area = printedNumbers(l, marker).at(0);
            EXPECT_TRUE(redoesTo(rho[0].value / 100.0 * b * h, area.value, area.places)) << l;
        }
        const std::string f1050 = field(1050);
        // The field states the area before the ratio, so the area is n[0] and the ratio n[1].
        // Without the marker, the field is not checked.
        if (f1050.find("ρtL,min×b×h=") != std::string::npos) {
            const auto n = printedNumbers(f1050, "ρtL,min×b×h=");   // A_stl, rho
            ASSERT_GE(n.size(), 2u) << f1050;
            EXPECT_TRUE(redoesTo(n[1].value / 100.0 * b * h, n[0].value, n[0].places)) << f1050;
        }
        // Every case must state the least area in at least one brief line.
        EXPECT_GE(stated, 1);
    }
}

// Step 1's relations show T and V beside their limits with the places that
// show how they stand, in field 1025 and both reports: T 0.30 against
// 0.175 f_t W_t = 0.25003 on 150 x 150 read "T＞0.175FtWt=0.3kN·m". Each
// case's relation sign is read against the digits printed on each side.
TEST_F(Tors401Redo, RelationsOfStepOneAgreeWithTheirDigits) {
    struct Case {
        const char* name;
        void (*change)(Tors401In&);
    };
    const Case cases[] = {
        {"150 x 150, T 0.3 against 0.25003", [](Tors401In& v) { v.IB = 150; v.IH = 150; v.T = 0.3f; v.V = 0.0f; v.M = 0.0f; }},
        {"150 x 150, T 0.2501 against 0.25003", [](Tors401In& v) { v.IB = 150; v.IH = 150; v.T = 0.2501f; v.V = 0.0f; v.M = 0.0f; }},
        {"150 x 150, T 0.2500 against 0.25003, neglected", [](Tors401In& v) { v.IB = 150; v.IH = 150; v.T = 0.25f; v.V = 1.0f; v.M = 0.0f; }},
        {"T 2.894 against 2.89393", [](Tors401In& v) { v.T = 2.894f; }},
        {"T 2.8939 against 2.89393, neglected", [](Tors401In& v) { v.T = 2.8939f; v.V = 51.12f; }},
        {"V 51.12 against 51.1175, neglected torque", [](Tors401In& v) { v.T = 2.0f; v.V = 51.12f; }},
        {"V 51.115 against 51.1175", [](Tors401In& v) { v.T = 2.0f; v.V = 51.115f; }},
        {"a tension, T 0.811 against 0.81055", [](Tors401In& v) { v.N = -200.0f; v.T = 0.811f; }},
        {"a tension, T 0.81 against 0.81055", [](Tors401In& v) { v.N = -200.0f; v.T = 0.81f; }},
    };
    // "VALUE rel LIMIT" in TEXT: the value after `value`, its relation the
    // first of `rels` after it, the limit the last number between the `=`
    // that follows the relation and the unit (its formula's numbers before).
    const auto check = [](const std::string& text, const char* value, const std::vector<const char*>& rels) {
        // Returns 1 for each relation checked. A missing value marker returns 0 quietly, while a
        // missing relation or limit is a failure.
        const auto at = text.find(value);
        if (at == std::string::npos) return 0;
        std::size_t r = std::string::npos;
        bool more = false;
        // Keeps the earliest relation found after the value. A relation that is not found gives
        // npos, which never beats the starting npos.
        for (const char* rel : rels) {
            const auto p = text.find(rel, at);
            if (p < r) {
                r = p;
                // Only "＞" and ">" mean strictly greater; every other relation passed in is read
                // as "at most".
                more = std::string(rel) == "＞" || std::string(rel) == ">";
            }
        }
        if (r == std::string::npos) {
            ADD_FAILURE() << "no relation in " << text;
            return 0;
        }
        // The value is parsed right after its marker. strtod stops at the first character that
        // cannot continue a number.
        const double v = std::strtod(text.c_str() + at + std::strlen(value), nullptr);
        const auto eq = text.find('=', r);
        // The limit is the last number between the '=' after the relation and "kN". Without "kN",
        // the substring runs to the end of the text.
        const auto limits = numbersAfter(text.substr(eq, text.find("kN", eq) - eq));
        if (limits.empty()) {
            ADD_FAILURE() << "no limit in " << text;
            return 0;
        }
        // The printed limit must bear the relation out at its own digits. A limit of 0.25003
        // printed as 0.3 fails "0.30 ＞ 0.3", while one printed as 0.25 passes.
        if (more) EXPECT_GT(v, limits.back()) << text;
        else EXPECT_LE(v, limits.back()) << text;
        return 1;
    };
    const Tors401In base = in;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in = base;
        c.change(in);
        reopen();
        run();
        // The relation is read from field 1025, from brief lines that begin with " T=" and mention
        // 0.175, and from sheet lines.
        int found = check(field(1025), "T=", {"＞", "≤"});
        for (const std::string& l : lines(8)) {
            // rfind with position 0 is a starts-with test.
            if (l.rfind(" T=", 0) == 0 && l.find("0.175") != std::string::npos) {
                found += check(l, " T=", {"＞", "≤"});
                found += check(l, " V=", {"＞", "≤"});
            }
        }
        for (const std::string& l : lines(9)) {
            // Sheet lines for T only carry "\le", while those for V carry either ">" or "\leq".
            if (l.rfind("$T=", 0) == 0 && l.find("0.175F") != std::string::npos) found += check(l, "$T=", {"\\le"});
            if (l.rfind("$V=", 0) == 0) found += check(l, "$V=", {">", "\\leq"});
        }
        // At least two relations must be found across the field and both reports.
        EXPECT_GE(found, 2);
    }
}

// Field 1025 keeps the whole of its text within the field's 95 bytes, the
// longest relations included (concentrated loads, an axial compression).
TEST_F(Tors401Redo, RelationsFitTheResultField) {
    // Concentrated loads at 1.0 m together with a 500 kN compression give the longest text. The
    // run happens once, on the fixture as it stands.
    in.KJZ = 1;
    in.AL = 1.0f;
    in.T = 2.0f;
    in.V = 10.0f;
    in.N = 500.0f;
    run();
    const std::string f = field(1025);
    EXPECT_NE(f.find("仅需算偏压正截面承载力"), std::string::npos) << f;
    // size() counts bytes, not characters, matching the field's limit in bytes.
    EXPECT_LT(f.size(), 95u) << f;
}

}  // namespace
}  // namespace woj::test
