// ZUN-207 read as a checking engineer reads it: every substituted line of
// both reports redoes from the numbers it prints and every sum it prints
// adds, over inputs that take each of its routes (the second-order effect,
// large and small eccentricity with A's designed or given, the far side's
// own failure, x below 2a', the check out of the plane, the least bars).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "columns/eccdesign.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

struct Zun207In {
    // The defaults are the case run as "the hand-checked column". The case names tie ICS to the
    // concrete grade (65 for "C65") and ISS to the steel grade (500 for "grade 500").
    int32_t IB = 400, IH = 600, ICS = 30, ISS = 400, LH0 = 4000;
    float LC = 4000.0f, N = 1000.0f, M1 = 250.0f, M2 = 300.0f, ASBAR = 0.0f;
};

// A sheet's records as a reader takes them: a record that goes on with the
// line above ("\indent$=..." or "$=...", the result of a formula substituted
// a line before) is read with it.
std::vector<std::string> logicalLines(const std::string& sheet) {
    // The line buffer is reused across iterations; each record pushed or joined is a copy of it.
    std::vector<std::string> out;
    std::string line;
    // A sheet ending in '\n' leaves from == size, so no empty last record is made. Empty lines in
    // the middle stay as empty records.
    for (std::size_t from = 0; from < sheet.size();) {
        std::size_t to = sheet.find('\n', from);
        // The last segment has no newline and runs to the end of the sheet.
        if (to == std::string::npos) to = sheet.size();
        line = sheet.substr(from, to - from);
        from = to + 1;
        // Strips the '\r' of CRLF line ends so prefix and suffix tests match either form.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // rfind(prefix, 0) == 0 is a starts-with test. Only lines opening with "\indent$=" or "$="
        // continue the record above.
        const bool goesOn = line.rfind(R"(\indent$=)", 0) == 0 || line.rfind("$=", 0) == 0;
        // A continuation with nothing above it, at the very start of the sheet, is kept as a
        // record of its own.
        if (goesOn && !out.empty()) {
            std::string& above = out.back();
            // Strips the line break `\\[9pt]` before the closing `$`, and the order matters. For
            // example, "a=b$\\[9pt]" becomes "a=b$" and then "a=b". Taking `$` first would find no
            // match and leave both. Appending "\indent$=c$" then gives one formula
            // "a=b\indent$=c$".
            for (const char* end : {R"(\\[9pt])", "$"})
                if (above.size() >= std::strlen(end) && above.compare(above.size() - std::strlen(end), std::string::npos, end) == 0)
                    above.erase(above.size() - std::strlen(end));
            above += line;
            // The joined line is not pushed, so the record grows in place and a second
            // continuation joins it too.
            continue;
        }
        out.push_back(line);
    }
    return out;
}

// Fixture that runs ZUNRPJSN on the current Zun207In and keeps both reports for the redo tables
// and the sweeps below. Every run() replaces brief and sheet, so a test reads them only after its
// own run.
class Zun207Redo : public LibraryTest {
protected:
    Zun207In in;
    std::vector<std::string> brief, sheet;
    // Passes the first argument as 40 and the other inputs in the order of Zun207In.
    void run() {
        reopen();
        const REAL LC = in.LC, N = in.N, M1 = in.M1, M2 = in.M2, ASBAR = in.ASBAR;
        ZUNRPJSN(40, in.IB, in.IH, in.ICS, in.ISS, in.LH0, LC, N, M1, M2, ASBAR);
        const LibraryResult r = result();
        // The brief is kept line for line as the library returns it. The tables' unit-8 entries
        // match its raw lines, while unit-9 entries match the joined sheet.
        brief = r.brief;
        // The sheet is joined so that a formula and its "$=result" continuation are read as one
        // line with all their operands.
        sheet = logicalLines(r.sheet);
    }
};

using N = std::vector<double>;

// The lines read as magnitudes (their formulas put the signs back).
const std::vector<RedoneLine> kRedone207 = {
    // The second-order effect (GB50010-2010 6.2.3, 6.2.4).
    {"l_c/i", 9, "$l_c/i=l_c/(0.2887h_c)=", "", false, "$l_c/i=l_c/(0.2887h_c)=", 4, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2]); }},
    {"M1/M2", 9, "$M_1/M_2=", "", false, "$M_1/M_2=", 3, -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"N/(f_c A)", 9, "$N/(f_cA)=", "", false, "$N/(f_cA)=", 4, -1, false,
     [](const N& n) { return n[0] / (n[1] * n[2]); }},
    {"zeta_c", 9, R"($\zeta_c=0.5f_cA/N=0.5\times)", "", false, R"($\zeta_c=0.5f_cA/N=0.5\times)", 4, -1, false,
     [](const N& n) { return 0.5 * n[0] * n[1] / n[2]; }},
    {"eta_ns", 9, R"(\indent$=1+\frac{1}{1300(\frac{)", "", false, R"(\indent$=1+\frac{1}{1300(\frac{)", 9, -1, false,
     [](const N& n) { return 1.0 + 1.0 / (1300.0 * (n[0] / n[1] + n[2]) / n[3]) * std::pow(n[4] / n[5], 2) * n[7]; }},
    {"eta_ns, brief", 8, " =1+", "", false, " =1+", 9, -1, false,
     [](const N& n) { return 1.0 + n[0] / (n[1] * (n[2] + n[3])) * n[4] * std::pow(n[5] / n[6], 2); }},
    // Eccentricities.
    {"e_0", 9, R"($e_0=\frac{M}{N}=\frac{)", "", false, R"($e_0=\frac{M}{N}=\frac{)", 4, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"e_i", 9, "$e_i=e_0+e_a=", "", false, "$e_i=e_0+e_a=", 3, -1, true, [](const N& n) { return n[0] + n[1]; }},
    {"e", 9, "$e=e_i+h/2-a=", "", false, "$e=e_i+h/2-a=", 5, -1, true,
     [](const N& n) { return n[0] + n[1] / n[2] - n[3]; }},
    {"0.3 h0", 9, R"(0.3h_0=0.3\times)", "", false, R"(0.3h_0=0.3\times)", 2, -1, false,
     [](const N& n) { return 0.3 * n[0]; }},
    // Large eccentricity.
    {"x = xi_b h0", 9, R"(取$x=\xi_bh_0=)", "", false, R"(取$x=\xi_bh_0=)", 3, -1, false,
     [](const N& n) { return n[0] * n[1]; }},
    {"x = xi_b h0, brief", 8, " 取x=ξb×h0=,", "", false, " 取x=ξb×h0=,", 3, -1, false,
     [](const N& n) { return n[0] * n[1]; }},
    {"A's by the moments about the far bars", 9, R"(A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)})", "", false,
     R"(\indent$=\frac{)", 13, -1, false,
     [](const N& n) { return (n[0] * n[1] - n[2] * n[3] * n[4] * n[5] * (n[6] - n[7] * n[8])) / (n[9] * (n[10] - n[11])); }},
    {"x for the given or least A's", 9, R"(\indent$=)", R"(-\sqrt{)", false, R"(\indent$=)", 14, -1, false,
     [](const N& n) {
         // The root x of the quadratic from the moments about the far bars. Operands n[2] and n[3]
         // are read from the line but do not enter this redo.
         return n[0] - std::sqrt(n[1] * n[1] - 2.0 * (n[4] * n[5] - n[6] * n[7] * (n[8] - n[9])) / (n[10] * n[11] * n[12]));
     }},
    {"xi = x/h0", 9, R"($\xi=x/h_0=)", "", false, R"($\xi=x/h_0=)", 3, -1, false, [](const N& n) { return n[0] / n[1]; }},
    {"As for the zone", 9, R"($A_s=\frac{\alpha_1f_cb\xi h_0+f"_yA"_s-N}{f_y})", "", false, R"(\indent$=\frac{)", 10,
     -1, false, [](const N& n) { return (n[0] * n[1] * n[2] * n[3] * n[4] + n[5] * n[6] - n[7]) / n[8]; }},
    {"e' below 2a'", 9, R"($e"=e_i-h/2+a"_s=)", "", false, R"($e"=e_i-h/2+a"_s=)", 5, -1, true,
     [](const N& n) { return n[0] - n[1] / n[2] + n[3]; }},
    {"As about the near bars", 9, R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)", "", false, R"(a"_s)}=\frac{)", 6, -1,
     false, [](const N& n) { return n[0] * n[1] / (n[2] * (n[3] - n[4])); }},
    {"e, A's given", 9, R"($e=e_i+0.5h_c-a"_s=)", "", false, R"($e=e_i+0.5h_c-a"_s=)", 5, -1, true,
     [](const N& n) { return n[0] + n[1] * n[2] - n[3]; }},
    // Small eccentricity (its lines are the same for 401).
    {"As at the least", 9, R"(先配远侧钢筋$A_s=0.2\%bh=0.002\times)", "", false, R"(=0.002\times)", 3, -1, false,
     [](const N& n) { return 0.002 * n[0] * n[1]; }},
    {"f_c b h", 9, R"(由于$N>f_cbh=)", "", false, R"(由于$N>f_cbh=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2] / 1000.0; }},
    {"e''", 9, R"(=0.5h_c-e_0+e_a-a"_s=0.5\times)", "", false, R"(=0.5h_c-e_0+e_a-a"_s=0.5\times)", 5, -1, true,
     [](const N& n) { return 0.5 * n[0] - n[1] + n[2] - n[3]; }},
    {"As against the far side's failure", 9, R"($A_s=\frac{Ne"-f_cbh(h"_0-0.5h)})", "", false, R"(\indent$=\frac{)",
     12, -1, false,
     [](const N& n) { return (n[0] * n[1] - n[2] * n[3] * n[4] * (n[5] - n[6] * n[7])) / (n[8] * (n[9] - n[10])); }},
    {"A's with the whole section in compression", 9, R"(A"_s=\frac{Ne-\alpha_1f_cbh(h_0-0.5h)})", "", false,
     R"(\indent$=\frac{)", 13, -1, false, [](const N& n) {
         // The same shape as the A's taken by moments about the far bars, with h standing for x as
         // the header shows. Both read 13 operands.
         return (n[0] * n[1] - n[2] * n[3] * n[4] * n[5] * (n[6] - n[7] * n[8])) / (n[9] * (n[10] - n[11]));
     }},
    {"e' of the zone", 9, R"($e"=h/2-e_i-a"_s=)", "", false, R"($e"=h/2-e_i-a"_s=)", 5, -1, true,
     [](const N& n) { return n[0] / n[1] - n[2] - n[3]; }},
    {"A of the quadratic", 9, R"($A=0.5\alpha_1f_cb=0.5\times)", "", false, R"($A=0.5\alpha_1f_cb=0.5\times)", 4, -1,
     false, [](const N& n) { return 0.5 * n[0] * n[1] * n[2]; }},
    {"B of the quadratic", 9, "$B=", "", false, R"(f_cba"_s=\frac{)", 12, -1, false,
     [](const N& n) { return n[0] * n[1] * (n[2] - n[3]) / (n[4] * (n[5] - n[6])) - n[7] * n[8] * n[9] * n[10]; }},
    {"C of the quadratic", 9, "$C=", "", false, R"(\indent$=-\frac{)", 12, -1, false,
     [](const N& n) { return -n[0] * n[1] * n[2] * (n[3] - n[4]) / (n[5] - n[6]) + n[7] * (n[8] - n[9] + n[10]); }},
    {"xi_cy", 9, R"($\xi_y=2\beta_1-\xi_b=2\times)", "", false, R"($\xi_y=2\beta_1-\xi_b=2\times)", 3, -1, true,
     [](const N& n) { return 2.0 * n[0] - n[1]; }},
    {"xi", 9, R"($\xi=\frac{x}{h_0}=\frac{)", "", false, R"($\xi=\frac{x}{h_0}=\frac{)", 3, 2, false,
     [](const N& n) { return n[0] / n[1]; }},
    {"A's, far bars below yield past h", 9, R"(_0\xi(1-0.5\xi)})", "", false, R"(\indent$=\frac{)", 15, -1, false,
     [](const N& n) {
         return (n[0] * n[1] - n[2] * n[3] * n[4] * n[5] * n[5] * n[7] * (1.0 - 0.5 * n[10])) / (n[11] * (n[12] - n[13]));
     }},
    {"As, far bars yielding", 9, R"($A_s=\frac{N-\alpha_1f_cbx-f_yA"_s}{f_y})", "", false, R"(\indent$=\frac{)", 9,
     -1, false, [](const N& n) { return (n[0] - n[1] * n[2] * n[3] * n[4] - n[5] * n[6]) / n[7]; }},
    // Out of the plane, the least bars and their share-out.
    {"l0/b", 9, "长细比$l_0/", "", false, "=", 4, 2, false, [](const N& n) { return n[0] / n[1]; }},
    {"6.2.15's total", 9, R"(}{f"_y}=\frac{\frac{)", R"(\ mm^2$)", false, R"(}{f"_y}=\frac{\frac{)", 8, -1, false,
     [](const N& n) { return (n[0] / (n[1] * n[2]) - n[3] * n[4] * n[5]) / n[6]; }},
    {"6.2.15's total, the area less the bars", 9, R"(}{f"_y-f_c}=\frac{\frac{)", R"(\ mm^2$)", false,
     R"(}{f"_y-f_c}=\frac{\frac{)", 9, -1, false,
     [](const N& n) { return (n[0] / (n[1] * n[2]) - n[3] * n[4] * n[5]) / (n[6] - n[7]); }},
    {"the bars' ratio", 9, R"(全截面纵筋配筋率:\ $(A_s+A"_s)/(bh)=()", "", false, "/(bh)=(", 5, -1, false,
     [](const N& n) { return (n[0] + n[1]) / (n[2] * n[3]); }},
    {"the bars' ratio, brief", 8, R"( 全截面纵筋配筋率: (As+A"s)/(b×h)=()", "", false, "/(b×h)=(", 5, -1, false,
     [](const N& n) { return (n[0] + n[1]) / (n[2] * n[3]); }},
    {"rho_min b h", 9, R"(全部纵筋取$\rho_{min}bh=)", "", false, R"(全部纵筋取$\rho_{min}bh=)", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"rho_min b h, brief", 8, " 全部纵筋取ρmin×b×h=", "", false, " 全部纵筋取ρmin×b×h=", 4, -1, false,
     [](const N& n) { return n[0] * n[1] * n[2]; }},
    {"As shared out", 9, R"($A_s=\frac{ )", "", false, R"($A_s=\frac{)", 5, -1, false,
     [](const N& n) { return n[0] * n[1] / (n[2] + n[3]); }},
    {"A's shared out", 9, R"($A"_s=\frac{ )", "", false, R"($A"_s=\frac{)", 5, -1, false,
     [](const N& n) { return n[0] * n[1] / (n[2] + n[3]); }},
};

// The lines whose operands may be negative, read with their signs.
const std::vector<RedoneLine> kSignedRedone207 = {
    {"As at x = xi_b h0", 9, R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y})", "", false, R"(\indent$=\frac{)", 14, -1, false,
     [](const N& n) { return (n[9] + n[10] - n[11]) / n[12]; }},
    {"alpha_1 f_c b h0 xi_b", 9, R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y})", "", false, R"(\indent$=\frac{)", 14, 9, false,
     [](const N& n) { return n[0] * n[1] * n[2] * n[3] * n[4]; }},
    {"f_y A's_b", 9, R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y})", "", false, R"(\indent$=\frac{)", 14, 10, false,
     [](const N& n) { return n[5] * n[6]; }},
    {"N_b", 9, R"($N_b=\alpha_1f_cb\xi_bh_0+f_y(A"_{s,b}-A_{s,min})=)", "", false,
     R"($N_b=\alpha_1f_cb\xi_bh_0+f_y(A"_{s,b}-A_{s,min})=)", 6, 4, false,
     [](const N& n) { return n[0] + n[1] * (n[2] - n[3]); }},
    {"A's, far bars below yield", 9, R"(_s=\frac{N-\alpha_1f_cbx+A_s \sigma_s}{f_y})", "", false, R"(\indent$=\frac{)", 9,
     -1, false, [](const N& n) { return (n[0] - n[1] * n[2] * n[3] * n[4] + n[5] * n[6]) / n[7]; }},
};

// Each case names a route and changes the defaults through its lambda; the first leaves them as
// they are. M1 = 0 with M2 set makes M1/M2 = 0, while equal end moments make it 1.
const std::vector<InputCase<Zun207In>> kCases207 = {
    {"the hand-checked column", [](Zun207In&) {}},
    {"A's designed above its least", [](Zun207In& v) { v.N = 1500.0f; v.M1 = 600.0f; v.M2 = 600.0f; }},
    {"x below 2a'", [](Zun207In& v) { v.N = 50.0f; v.M1 = 300.0f; v.M2 = 300.0f; }},
    {"small eccentricity, the far side's failure", [](Zun207In& v) { v.N = 3000.0f; v.M1 = 0.0f; v.M2 = 150.0f; }},
    {"small eccentricity under 4000 kN", [](Zun207In& v) { v.N = 4000.0f; v.M1 = 100.0f; v.M2 = 100.0f; }},
    {"small eccentricity, far bars in tension", [](Zun207In& v) { v.N = 2500.0f; v.M1 = 200.0f; v.M2 = 200.0f; }},
    {"small eccentricity, far bars yielding", [](Zun207In& v) { v.N = 6500.0f; v.M1 = 0.0f; v.M2 = 20.0f; }},
    {"A's given, large eccentricity", [](Zun207In& v) { v.ASBAR = 800.0f; }},
    {"A's given below its least", [](Zun207In& v) { v.ASBAR = 300.0f; }},
    {"A's given too few", [](Zun207In& v) { v.N = 1500.0f; v.M1 = 600.0f; v.M2 = 600.0f; v.ASBAR = 500.0f; }},
    {"A's given, small eccentricity", [](Zun207In& v) { v.N = 3000.0f; v.M1 = 0.0f; v.M2 = 150.0f; v.ASBAR = 800.0f; }},
    {"out of the plane, 12 m", [](Zun207In& v) { v.LH0 = 12000; v.N = 3000.0f; v.M1 = 0.0f; v.M2 = 150.0f; }},
    {"out of the plane past the table", [](Zun207In& v) { v.LH0 = 24000; v.M1 = 0.0f; v.M2 = 100.0f; }},
    {"C65, grade 500, 6 m", [](Zun207In& v) {
         // Grade C65 is above C50, where GB50010 takes alpha_1 below 1.0 and beta_1 below 0.8. The
         // stress-block operands printed on the sheet differ here from every other case.
         v.ICS = 65; v.ISS = 500; v.LH0 = 6000; v.LC = 6000.0f; v.N = 2500.0f; v.M1 = 200.0f; v.M2 = 250.0f;
     }},
    {"300 x 400, C25, grade 335", [](Zun207In& v) {
         // M1 = M2 = 5 gives M1/M2 = 1, above the 0.9 of GB50010 6.2.3, so the second-order lines
         // are reached under a small moment.
         v.IB = 300; v.IH = 400; v.ICS = 25; v.ISS = 335; v.N = 500.0f; v.M1 = 5.0f; v.M2 = 5.0f;
     }},
    {"250 x 300 under 500 kN", [](Zun207In& v) { v.IB = 250; v.IH = 300; v.ICS = 25; v.ISS = 335; v.N = 500.0f; v.M1 = 0.0f; v.M2 = 0.0f; }},
    {"250 x 300, A's given 300", [](Zun207In& v) {
         // The same 250 x 300 column as the case above it without the moments, now with A's given
         // as 300 mm2.
         v.IB = 250; v.IH = 300; v.ICS = 25; v.ISS = 335; v.N = 500.0f; v.M1 = 5.0f; v.M2 = 5.0f; v.ASBAR = 300.0f;
     }},
    {"wide section", [](Zun207In& v) { v.IB = 600; v.IH = 400; v.M1 = 0.0f; v.M2 = 100.0f; }},
    {"the end moments of the other sign", [](Zun207In& v) { v.M1 = -250.0f; v.M2 = -300.0f; }},
    {"slender, second order", [](Zun207In& v) { v.LC = 9000.0f; v.LH0 = 9000; v.M1 = 200.0f; v.M2 = 220.0f; }},
};

// Every case runs through both tables: the magnitude table first, then the signed table. The two
// passes differ only in the table, the 6 or 0 argument and the first flag.
TEST_F(Zun207Redo, EveryLineRedoesFromWhatItPrints) {
    // Unit 8 selects the brief and any other unit the sheet, matching the 8 or 9 in each
    // RedoneLine. The vector is returned by value, so each call yields a copy.
    const auto lines = [&](int unit) { return unit == 8 ? brief : sheet; };
    expectCasesRedo(in, kCases207, [&] { run(); }, lines, kRedone207, 6, {false, true, true});
    expectCasesRedo(in, kCases207, [&] { run(); }, lines, kSignedRedone207, 0, {true, true, true});
}

// No area stands on the sheet as a negative result: a formula that gives a
// side nothing or less is followed by the words that the side needs no bars
// and takes the least area (the near bars below yield had printed
// "=-493.2mm^2" and gone on with the least area unsaid), as the far side's
// own failure already did. The balanced trial's A's_b and As_b are trials:
// the lines after them weigh them (A's_b below its least, N_b against N).
// Swept over sections, grades, forces, moments and a given A's.
TEST_F(Zun207Redo, NegativeAreasSayThatNoBarsAreNeeded) {
    // Matches "=", optional spaces, a minus sign, digits with a decimal point, then the literal
    // "mm^2$". Both "=-493.2mm^2$" and "=      -579.7mm^2$" match. An area printed without a
    // decimal point would not be found.
    static const std::regex negativeResult(R"(=\s*-[0-9]+\.[0-9]*mm\^2\$)");
    struct Section {
        int32_t IB, IH, ICS, ISS;
    };
    // Counts the negative results seen, so the EXPECT_GT at the end can show the sweep reached
    // such a line at all.
    int negatives = 0;
    // The sweep has 3 sections x 7 forces x 5 moments x 3 given A's, which makes 315 runs. M
    // stands for both end moments, so M1/M2 = 1 wherever M > 0.
    for (const Section& c : {Section{250, 300, 25, 335}, Section{400, 600, 30, 400}, Section{600, 400, 60, 500}})
        for (float N : {100.0f, 500.0f, 1000.0f, 2000.0f, 3000.0f, 5000.0f, 8000.0f})
            for (float M : {0.0f, 5.0f, 50.0f, 200.0f, 800.0f})
                for (float ASBAR : {0.0f, 300.0f, 1500.0f}) {
                    in = Zun207In{c.IB, c.IH, c.ICS, c.ISS, 4000, 4000.0f, N, M, M, ASBAR};
                    // The sheet from the previous run is replaced here, so each run is checked on
                    // its own lines.
                    run();
                    // The bound i + 1 < size keeps sheet[i + 1] in range. A negative result on the
                    // very last line is therefore not checked.
                    for (std::size_t i = 0; i + 1 < sheet.size(); ++i) {
                        if (!std::regex_search(sheet[i], negativeResult)) continue;
                        ++negatives;
                        const std::string& after = sheet[i + 1];
                        // These are the words stating that the side needs no bars, which follow
                        // the corrected result.
                        const bool said = after.find("无需钢筋") != std::string::npos;
                        // The lines allowed after a balanced trial's negative A's_b or As_b: the
                        // As line at x = xi_b h0, the A's < A's,min test, or the N_b line.
                        const bool trial = after.rfind(R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y})", 0) == 0 ||
                                           after.rfind(R"($A"_s<A"_{s,min}$)", 0) == 0 || after.rfind("$N_b=", 0) == 0;
                        EXPECT_TRUE(said || trial) << c.IB << "x" << c.IH << " C" << c.ICS << " N " << N << " M "
                                                   << M << " A's " << ASBAR << ": " << sheet[i] << "\n then " << after;
                    }
                }
    // Without this check, a sweep whose inputs reached no negative area would pass without testing
    // anything.
    EXPECT_GT(negatives, 0);
}

// The balanced trial's A's_b of nothing or less: large eccentricity takes
// the least A's for it and says so beside it; small eccentricity designs
// A's anew (N_b weighs the trial first), so the trial is not called the
// design there. N 1000 kN, M 300: A's_b = -579.7, large; N 2000 kN, no
// moment: A's_b = -686.6, small, the zone's A's -1617.9 takes the least.
TEST_F(Zun207Redo, TrialOfNoCompressionBarsSaysWhatTheRouteTakes) {
    // Each case carries the exact trial line to find and whether the least-area words must follow
    // it.
    struct Case {
        const char* name;
        float N, M;
        const char* trial;
        bool said;
    };
    // With the defaults, 0.002 x 400 x 600 = 480.0 mm2. The line is compared whole, so its
    // spacing, figures and line break must all match.
    const char* words = R"($A"_s\leq0$,\ 近侧无需钢筋,\ 取最小配筋$A"_s=0.002bh=  480.0mm^2$\\[9pt])";
    for (const Case& c : {Case{"large", 1000.0f, 300.0f, R"(\indent$=      -579.7mm^2$)", true},
                          Case{"small", 2000.0f, 0.0f, R"(\indent$=      -686.6mm^2$)", false}}) {
        // Labels any failure with "large" or "small".
        SCOPED_TRACE(c.name);
        in = Zun207In{};
        // Resetting to the defaults first keeps the previous case's N and moments from carrying
        // over.
        in.N = c.N;
        // M1 = 0 gives M1/M2 = 0 whenever M2 is nonzero.
        in.M1 = 0.0f;
        in.M2 = c.M;
        run();
        // The sheet's size marks "not found". The loop keeps the last matching line, and its i + 1
        // bound keeps at + 1 in range.
        std::size_t at = sheet.size();
        for (std::size_t i = 0; i + 1 < sheet.size(); ++i)
            if (sheet[i].find(c.trial) != std::string::npos) at = i;
        // ASSERT stops this case if the trial line is missing, before sheet[at + 1] is read.
        ASSERT_LT(at, sheet.size());
        // For "large" the next line must be exactly the words. For "small" it must differ from
        // them, because that route goes on to weigh N_b instead.
        EXPECT_EQ(sheet[at + 1] == words, c.said) << sheet[at + 1];
    }
}

}  // namespace
}  // namespace woj::test
