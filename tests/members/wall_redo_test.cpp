// Both shear walls read as a checking engineer reads them: every line that
// substitutes numbers into a formula gives, worked by hand from the numbers
// it prints (with the operations and signs it prints), the result it prints
// to its last place, and every printed sum adds; over inputs that take each
// road of WALLHM and WALLCM (large and small eccentricity, x below 2a', x
// within the flange and past it, the web bars in their zone and out of it,
// seismic and not, tension refused, the least bars taken).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "basis/bars.h"
#include "members/wall.h"
#include "members/wallshare.h"
#include "report/places.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

// A printed arithmetic expression worked as written: numbers ("2800." and
// "0.5"), + and - (a minus before a number with nothing to subtract from is
// its sign), \times, \cdot and the brief report's times sign, /, \frac{}{},
// brackets of every kind, a power ^2, and a product of brackets written side
// by side ("(...)^2(...)^2"). What is not arithmetic ends it.
class Arithmetic {
public:
    Arithmetic(const std::string& text, std::size_t at) : s_(text), i_(at) {}
    // The expression from where it stands; NaN where none is there.
    double expression() {
        const std::size_t start = i_;
        const double v = sum();
        return i_ == start || failed_ ? std::nan("") : v;
    }
    // A number written after the expression's sign of equality, its places
    // and what stood between: "=", "\leq" or "\Rightarrow".
    struct Result {
        std::string relation;
        double value = std::nan("");
        int places = 0;
    };
    Result result() {
        Result r;
        for (const char* rel : {"=", R"(\leq)", R"(\Rightarrow)"})
            if (take(rel)) {
                r.relation = rel;
                break;
            }
        if (r.relation.empty()) return r;
        skip();
        bool negative = false;
        if (take("-")) negative = true;
        skip();
        const std::size_t start = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        int places = 0;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_, ++places;
        }
        if (i_ == start) return r;
        r.value = (negative ? -1.0 : 1.0) * std::strtod(s_.substr(start, i_ - start).c_str(), nullptr);
        r.places = places;
        return r;
    }

private:
    const std::string& s_;
    std::size_t i_;
    bool failed_ = false;

    void skip() {
        for (bool moved = true; moved;) {
            moved = false;
            while (i_ < s_.size() && s_[i_] == ' ') ++i_, moved = true;
            for (const char* t : {R"(\indent)", "$", R"(\left)", R"(\right)"})
                if (s_.compare(i_, std::strlen(t), t) == 0) i_ += std::strlen(t), moved = true;
        }
    }
    bool at(const char* t) {
        skip();
        return s_.compare(i_, std::strlen(t), t) == 0;
    }
    bool take(const char* t) {
        if (!at(t)) return false;
        i_ += std::strlen(t);
        return true;
    }
    bool atNumber() {
        skip();
        return i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) ||
                                  (s_[i_] == '.' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))));
    }
    bool atOpening() { return at("(") || at("[") || at(R"(\frac)"); }
    double sum() {
        double v = product();
        for (;;) {
            if (take("+")) v += product();
            else if (take("-")) v -= product();
            else return v;
        }
    }
    double product() {
        double v = signedFactor();
        for (;;) {
            if (take(R"(\times)") || take(R"(\cdot)") || take("×")) v *= signedFactor();
            else if (take("/")) v /= signedFactor();
            else if (atOpening()) v *= power();
            else return v;
        }
    }
    double signedFactor() {
        if (take("-")) return -signedFactor();
        if (take("+")) return signedFactor();
        return power();
    }
    double power() {
        double v = primary();
        while (take("^")) {
            double p;
            if (take("{")) {
                p = sum();
                close("}");
            } else {
                skip();
                p = i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])) ? s_[i_++] - '0' : std::nan("");
            }
            v = std::pow(v, p);
        }
        return v;
    }
    void close(const char* t) {
        if (!take(t)) failed_ = true;
    }
    double primary() {
        if (take(R"(\frac)")) {
            close("{");
            const double a = sum();
            close("}");
            close("{");
            const double b = sum();
            close("}");
            return a / b;
        }
        for (const auto& [open, shut] : {std::pair{"(", ")"}, std::pair{"[", "]"}, std::pair{"{", "}"}})
            if (take(open)) {
                const double v = sum();
                close(shut);
                return v;
            }
        if (!atNumber()) {
            failed_ = true;
            return std::nan("");
        }
        const std::size_t start = i_;
        while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
        return std::strtod(s_.substr(start, i_ - start).c_str(), nullptr);
    }
};

// A line of a report worked by hand: the line holding `line` and each of
// `also` but not `without`, with `joined` - 1 lines after it read on with it
// (what only lays them out left out), its expression after `from`, and the
// result after the expression's "=", in the expression's unit times `scale`
// (1e-6 for a moment worked in N.mm and printed in kN.m).
struct WallLine {
    const char* name;
    int unit;            // 8 brief report, 9 sheet
    const char* line;
    std::vector<const char*> also;
    const char* without;  // "" none
    const char* from;
    int joined;
    double scale;
};

// The text of lines i .. i + n - 1 as one, without what only lays them out.
std::string joinedText(const std::vector<std::string>& ls, std::size_t i, int n) {
    std::string out;
    for (std::size_t k = i; k < i + static_cast<std::size_t>(n) && k < ls.size(); ++k) {
        std::string l = ls[k];
        for (const char* layout : {R"(\begin{scriptsize})", R"(\end{scriptsize})", R"(\begin{small})",
                                   R"(\end{small})", R"(\vspace{18pt})", R"(\\[9pt])", R"(\\[7pt])"}) {
            for (auto at = l.find(layout); at != std::string::npos; at = l.find(layout)) l.erase(at, std::strlen(layout));
        }
        out += l;
    }
    return out;
}

// Whether REDONE gives the result a line prints: to its last place (or,
// past the seven digits a REAL holds, to them); "\leq0" where the line says
// that the formula gives nothing; "\Rightarrow" a stress held at its bound,
// which the formula reaches or passes.
bool givesResult(double redone, const Arithmetic::Result& r) {
    if (r.relation == R"(\leq)") return r.value == 0.0 && redone < 0.05;
    // (an exact tie, 360 x 0.279 / -0.279, as a double may fall a hair short)
    if (r.relation == R"(\Rightarrow)")
        return redone * r.value > 0.0 && std::fabs(redone) >= std::fabs(r.value) * (1.0 - 1.0e-12);
    return redoesToReal(redone, r.value, r.places);
}

// The lines of the walls' reports that substitute numbers, each with where
// its expression starts. A moment worked in N.mm is printed in kN.m; an
// axial capacity worked in N is printed in kN.
const std::vector<WallLine> kWallLines = {
    // Both walls: the eccentricity, the least end bars, 11.7.16's axial
    // ratio and the check out of the plane of bending.
    {"e_i", 9, "$e_i=e_0+e_a=", {}, "", "e_0+e_a=", 1, 1.0},
    {"e", 9, "$e=e_i+h", {}, "", "a_s=", 1, 1.0},
    {"e'", 9, "$e^,=e_i-h", {}, "", "a^,_s=", 1, 1.0},
    {"the least end bars by ratio", 9, R"(端部纵筋最小配筋(GB50010-2010表11.7.19)", {}, "", "A_c=", 1, 1.0},
    {"the least end bars by ratio, brief", 8, " 端部纵筋最小配筋(GB50010-2010表11.7.19", {}, "", "Ac=", 1, 1.0},
    {"the axial ratio", 9, R"(轴压比$\frac{N}{f_cA}=)", {}, "", R"({f_cA}=)", 1, 1.0},
    {"the axial ratio, brief", 8, " 轴压比N/(fcA)=", {}, "", "N/(fcA)=", 1, 1.0},
    {"A's out of the plane", 9, R"($A^,_s=2A_s+A_{sw}=)", {}, "", R"(A_{sw}=)", 1, 1.0},
    {"0.9 phi (f_c A + f'_y A'_s)", 9, R"($0.9\varphi[f_c)", {}, "", R"(A_{sw}]=)", 1, 1.0e-3},
    // WALLHM: x, M_c, M_sw and A_s of a large eccentricity; WALLCM's xi.
    {"x, or xi of 6.2.19-1", 9, R"(\indent$=\frac{)", {R"(}}=)"}, "", R"(\indent$=)", 1, 1.0},
    {"M_c", 9, R"(\indent$=)", {R"(-0.5\times)", ")="}, "", R"(\indent$=)", 1, 1.0e-6},
    {"M_c = M_w + M_fl", 9, R"(\indent$=)", {"+", R"(kN\bullet m)"}, R"(\times)", R"(\indent$=)", 1, 1.0e-6},
    {"M_sw of the flanged wall", 9, R"(\indent$=0.5\times()", {}, "", R"(\indent$=)", 1, 1.0e-6},
    {"M'_sw of the flanged wall", 9, R"(\indent$=\frac{()", {R"(-3\times)"}, "", R"(\indent$=)", 1, 1.0e-6},
    {"A_s, large", 9, R"(\indent$=\frac{)", {R"(mm^2$)"}, "", R"(\indent$=)", 1, 1.0},
    {"A_s, large, none needed", 9, R"(\indent$=\frac{)", {R"(\leq0$)"}, "", R"(\indent$=)", 1, 1.0},
    {"A_s about the compression bars", 9, R"(A_s=A^,_s=\frac{\gamma)", {R"(Ne^,-M^,_{sw}})"}, "", R"(a^,_s)}=)", 1, 1.0},
    {"A_s about the compression bars", 9, R"($A_s=\frac{\gamma)", {R"(Ne^,-M^,_{sw}})"}, "", R"(a^,_s)}=)", 2, 1.0},
    {"A_s about the compression bars, no web bars", 9, R"(A_s=A^,_s=\frac{\gamma)", {R"(Ne^,}{f_y)"}, "",
     R"(a^,_s)}=)", 1, 1.0},
    // WALLHM: a small eccentricity by 6.2.17-8.
    {"xi, plain", 9, R"($=\frac{)", {R"(-0.43\times)"}, "", "$=", 2, 1.0},
    {"A_s, plain", 9, R"($=\frac{)", {R"((1-0.5\times)", R"(^2\times)"}, "", "$=", 2, 1.0},
    {"the denominator's first term", 9, R"($=\frac{)", {R"(\times[()", R"()+0.43\times)"}, "", "$=", 3, 1.0},
    {"xi, flanged", 9, R"(\begin{small})", {}, "", R"($\xi=)", 4, 1.0},
    {"A_s, flanged", 9, R"($=\frac{)", {R"(\times[)", R"((1-0.5\times)"}, "", "$=", 3, 1.0},
    // WALLHM's small eccentricity solved, and WALLCM's.
    {"sigma_s", 9, R"($\sigma_s=)", {R"(\times\frac{)"}, "", R"($\sigma_s=)", 1, 1.0},
    {"M_c at the depth found", 9, R"($M_c=\alpha_1f_cb)", {R"(0.5x)=)"}, "", R"(0.5x)=)", 1, 1.0e-6},
    {"A_s by the moments", 9, R"($A_s=A^,_s=\frac{)", {R"(Ne-M_c)"}, "", R"(}=)", 1, 1.0},
    {"A_s by the forces", 9, R"($A_s=A^,_s=\frac{)", {R"(N-\alpha_1f_cb)"}, "", R"(}=)", 1, 1.0},
    {"the force balance", 9, R"($\alpha_1f_cb)", {R"(x+f^,_yA^,_s-\sigma_sA_s)"}, "", "=", 1, 1.0},
    {"the force balance without bars", 9, R"($\alpha_1f_cb)", {"x+N_"}, R"(\sigma_sA_s)", "=", 1, 1.0},
    // WALLCM: xi held, the web bars' forces, M_c.
    {"xi, web bars all in tension", 9, R"(N+f_{yw}A_{sw}-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cbh_0}=)", {}, "",
     R"({\alpha_1f_cbh_0}=)", 1, 1.0},
    {"xi within the flange, web bars all in tension", 9, R"(N+f_{yw}A_{sw}}{\alpha_1f_cb^,_fh_0}=)", {}, "",
     R"({\alpha_1f_cb^,_fh_0}=)", 1, 1.0},
    {"N_sw", 9, R"($N_{sw}=)", {R"(f_{yw}A_{sw}=)"}, "", R"(f_{yw}A_{sw}=)", 1, 1.0},
    {"M_sw", 9, R"($M_{sw}=)", {R"(h_{sw}=)"}, "", R"(h_{sw}=)", 1, 1.0e-6},
    {"M_sw, large", 9, R"(\indent$=[0.5-(\frac{)", {}, "", R"(\indent$=)", 1, 1.0e-6},
    {"M'_sw from N_sw and M_sw", 9, R"($M^,_{sw}=)", {R"(\times()"}, "", R"($M^,_{sw}=)", 1, 1.0e-6},
    {"M_c, large", 9, R"(\indent$=)", {R"(\times(1-0.5\times)"}, "", R"(\indent$=)", 1, 1.0e-6},
};

// The flanged wall's M_c past the flange: the web's part and the flange's,
// each a line of its own, give the terms of the sum on the line after them
// (N.mm, to the digits a REAL holds).
int expectFlangeMomentTermsRedo(const std::vector<std::string>& sheet, std::vector<bool>& claimed) {
    int found = 0;
    for (std::size_t i = 1; i + 1 < sheet.size(); ++i) {
        if (sheet[i].rfind(R"(\indent$+)", 0) != 0 || sheet[i].find(R"(-0.5\times)") == std::string::npos) continue;
        ++found;
        claimed[i - 1] = claimed[i] = true;
        const std::string& sum = sheet[i + 1];
        Arithmetic web(sheet[i - 1], std::strlen(R"(\indent$=)")), flange(sheet[i], std::strlen(R"(\indent$+)"));
        Arithmetic terms(sum, std::strlen(R"(\indent$=)"));
        const double w = web.expression(), f = flange.expression();
        // The sum's terms as printed, read one at a time.
        const std::string text = sum.substr(std::strlen(R"(\indent$=)"));
        const auto plus = text.find('+'), eq = text.find('=');
        if (plus == std::string::npos || eq == std::string::npos) {
            ADD_FAILURE() << "no sum of two terms: " << sum;
            continue;
        }
        const std::string first = text.substr(0, plus), second = text.substr(plus + 1, eq - plus - 1);
        const auto places = [](const std::string& t) {
            const auto dot = t.find('.');
            return dot == std::string::npos ? 0 : static_cast<int>(t.find_first_not_of("0123456789", dot + 1) == std::string::npos
                                                                       ? t.size() - dot - 1
                                                                       : t.find_first_not_of("0123456789", dot + 1) - dot - 1);
        };
        EXPECT_TRUE(redoesToReal(w, std::strtod(first.c_str(), nullptr), places(first)))
            << w << " does not give the web's part: " << sheet[i - 1] << "\n" << sum;
        EXPECT_TRUE(redoesToReal(f, std::strtod(second.c_str(), nullptr), places(second)))
            << f << " does not give the flange's part: " << sheet[i] << "\n" << sum;
    }
    return found;
}

// The bars of the least end bars, n phi d = n A_1 with A_1 of the bar table.
int expectBarCountsRedo(const std::vector<std::string>& ls) {
    static const std::regex bars(R"(([0-9]+)(\\phi|φ)\s*([0-9]+)=\s*([0-9]+\.[0-9]*))");
    int found = 0;
    for (const std::string& l : ls)
        for (auto it = std::sregex_iterator(l.begin(), l.end(), bars); it != std::sregex_iterator(); ++it) {
            ++found;
            const double redone = std::stoi((*it)[1]) * static_cast<double>(barArea(std::stoi((*it)[3])));
            const std::string printed = (*it)[4];
            EXPECT_TRUE(redoesTo(redone, std::stod(printed), static_cast<int>(printed.size() - printed.find('.') - 1)))
                << redone << ": " << l;
        }
    return found;
}

// The lines a sheet or brief report substitutes numbers in: a number, an
// operation and a number (clause numbers such as 6.2.19-1 left out).
bool substitutes(const std::string& line) {
    static const std::regex clause(R"([0-9]+\.[0-9]+\.[0-9]+-[0-9]+|GB50010-2010)");
    static const std::regex operation(R"([0-9]+\.[0-9]*\s*(\\times|×|[-+/])\s*[(\[]?\s*[0-9])");
    return std::regex_search(std::regex_replace(line, clause, ""), operation);
}

// Every line of the table in the reports redone, and every line that
// substitutes numbers is one of them. The number of lines redone.
int expectWallLinesRedo(const std::vector<std::string>& brief, const std::vector<std::string>& sheet) {
    int found = 0;
    std::vector<bool> claimed[2] = {std::vector<bool>(brief.size()), std::vector<bool>(sheet.size())};
    for (const WallLine& w : kWallLines) {
        const std::vector<std::string>& ls = w.unit == 8 ? brief : sheet;
        std::vector<bool>& mine = claimed[w.unit == 8 ? 0 : 1];
        for (std::size_t i = 0; i < ls.size(); ++i) {
            if (ls[i].find(w.line) == std::string::npos) continue;
            bool holds = w.without[0] == '\0' || ls[i].find(w.without) == std::string::npos;
            for (const char* a : w.also) holds = holds && ls[i].find(a) != std::string::npos;
            if (!holds) continue;
            const std::string text = joinedText(ls, i, w.joined);
            const auto at = text.find(w.line);
            const auto from = text.find(w.from, at == std::string::npos ? 0 : at);
            if (from == std::string::npos) continue;
            Arithmetic a(text, from + std::strlen(w.from));
            const double redone = a.expression();
            const Arithmetic::Result r = a.result();
            ++found;
            for (int k = 0; k < w.joined && i + k < ls.size(); ++k) mine[i + k] = true;
            EXPECT_TRUE(std::isfinite(redone) && !r.relation.empty() && givesResult(redone * w.scale, r))
                << w.name << ": " << redone * w.scale << " does not give " << r.value << ": " << text;
        }
    }
    found += expectFlangeMomentTermsRedo(sheet, claimed[1]);
    found += expectBarCountsRedo(brief) + expectBarCountsRedo(sheet);
    for (int u = 0; u < 2; ++u) {
        const std::vector<std::string>& ls = u == 0 ? brief : sheet;
        for (std::size_t i = 0; i < ls.size(); ++i)
            EXPECT_TRUE(claimed[u][i] || !substitutes(ls[i])) << "a line no row reads: " << ls[i];
    }
    return found;
}

// WALLHM's inputs: a 200 x 3000 wall, C30, HRB400 end bars, A_sw 1000 of
// HRB300, a = a' = 200, gamma_0 1.0 without seismic design, M 3000, N 2000
// (a large eccentricity without flange).
struct FlangedIn {
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 3000;
    REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f;
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 200, IAB = 200, KGRADE = 5;
    REAL ASW = 1000.0f, XM = 3000.0f, XN = 2000.0f;
};
// WALLCM's: a 200 x 2000 wall, C30, HRB400 end bars, 0.25 % of HRB300 over
// h_sw 1600, a = a' = 100, gamma_0 1.0 without seismic design, M 1500, N
// 1000 (a large eccentricity without flange).
struct WebBarIn {
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 2000;
    REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, HSW = 1600.0f;
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 100, IAB = 100, KGRADE = 5;
    REAL RHOSW = 0.25f, XM = 1500.0f, XN = 1000.0f;
};

// A case: what it changes from the wall above, what either report holds
// on the road it takes, and the name its sheet is typeset under (none: not
// typeset).
template <class In>
struct WallCase {
    const char* name;
    void (*change)(In&);
    const char* road;
    const char* sheet = nullptr;
};

class WallRedo : public MemberSheetTest {
protected:
    REAL ALPHA1 = 0.0f, ASW = 0.0f, AS = 0.0f;
    int32_t KERR = 0;
    LibraryResult run(const FlangedIn& v) {
        reopen();
        return runBody([&] {
            const REAL unused = 0.0f;
            WALLHM(ALPHA1, v.GAMMA0, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, v.ICS, v.ISS, v.ISW, v.IA, v.IAB, v.KGRADE,
                   v.ASW, unused, unused, v.XM, v.XN, AS, KERR);
        });
    }
    LibraryResult run(const WebBarIn& v) {
        reopen();
        return runBody([&] {
            WALLCM(ALPHA1, v.GAMMA0, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, v.HSW, v.ICS, v.ISS, v.ISW, v.IA, v.IAB,
                   v.KGRADE, ASW, v.RHOSW, v.XM, v.XN, AS, KERR);
        });
    }
    // The sheet's lines after its heading.
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        auto it = std::find(ls.begin(), ls.end(), std::string("三、示意图\\\\"));
        return it == ls.end() ? ls : std::vector<std::string>(it + 1, ls.end());
    }
    // Each case on its road, every line of both reports redone.
    template <class In>
    void expectCasesRedo(const std::vector<WallCase<In>>& cases) {
        for (const WallCase<In>& c : cases) {
            SCOPED_TRACE(c.name);
            In v;
            c.change(v);
            const LibraryResult r = run(v);
            const std::vector<std::string> sheet = body(r);
            EXPECT_TRUE(hasLine(r.brief, c.road) || hasLine(sheet, c.road)) << "not on its road: " << c.road;
            const int found = expectWallLinesRedo(r.brief, sheet);
            if (KERR != kWallRefused) {
                EXPECT_GE(found, 4);
            }
            for (const std::string& l : r.brief) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
            if (c.sheet) expectTypesets(r, c.sheet);
        }
    }
    static bool hasLine(const std::vector<std::string>& ls, const char* part) {
        return std::any_of(ls.begin(), ls.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

const std::vector<WallCase<FlangedIn>> kFlangedCases = {
    {"large, no flange", [](FlangedIn&) {}, R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$)"},
    {"large, gamma_0 1.1, M, N and A_sw with decimals",
     [](FlangedIn& v) { v.GAMMA0 = 1.1f; v.XM = 2876.54f; v.XN = 1834.7f; v.ASW = 1234.5f; }, R"(1.1\times)"},
    {"large, gamma_0 1.05", [](FlangedIn& v) { v.GAMMA0 = 1.05f; }, R"(1.05\times)"},
    {"large, x within the flange",
     [](FlangedIn& v) { v.BFA = 1000.0f; v.HFA = 300.0f; v.XM = 6000.0f; v.XN = 3000.0f; v.IAB = 100; v.IA = 100; },
     R"($M_c=\alpha_1f_cb^,_fx(h_{w0}-0.5x)$)"},
    {"large, x past the flange", [](FlangedIn& v) { v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 6000.0f; v.XN = 3000.0f; },
     "按高规式(7.2.8-4)"},
    {"large, x past a flange of 650.5 x 187.5",
     [](FlangedIn& v) { v.BFA = 650.5f; v.HFA = 187.5f; v.XM = 5432.1f; v.XN = 2987.6f; }, "按高规式(7.2.8-4)",
     "wall-redo-past-flange"},
    {"large, compressed end narrower than the web", [](FlangedIn& v) { v.BFA = 150.0f; v.HFA = 200.0f; },
     " α1×Fc(Bf-B)Hf=  -"},
    {"large, C65, HRB500, grade 1",
     [](FlangedIn& v) { v.ICS = 65; v.ISS = 500; v.KGRADE = 1; v.XM = 5000.0f; v.XN = 2500.0f; }, R"(0.97\times29.7)"},
    {"large, C80, HRB500, grade 2, flanges",
     [](FlangedIn& v) {
         v.ICS = 80; v.ISS = 500; v.ISW = 400; v.KGRADE = 2; v.BF = 600.0f; v.HF = 200.0f; v.BFA = 600.0f;
         v.HFA = 200.0f; v.XM = 7000.0f; v.XN = 3500.0f;
     },
     R"(0.94\times35.9)"},
    {"large, none needed",
     [](FlangedIn& v) {
         v.IH = 2000; v.BF = 600.0f; v.HF = 200.0f; v.BFA = 600.0f; v.HFA = 200.0f; v.KGRADE = 2; v.XM = 1000.0f;
         v.XN = 3000.0f;
     },
     R"(}\leq0$)"},
    {"x below 2a', seismic, flange",
     [](FlangedIn& v) { v.BFA = 1000.0f; v.HFA = 300.0f; v.XM = 9000.0f; v.XN = 3000.0f; v.KGRADE = 4; },
     "受压钢筋未屈服"},
    {"x below 2a', no flange", [](FlangedIn& v) { v.XN = 500.0f; }, "受压钢筋未屈服"},
    {"x below 2a', h_w0 within 3a'",
     [](FlangedIn& v) { v.IH = 800; v.IA = 250; v.IAB = 250; v.XM = 300.0f; v.XN = 300.0f; }, R"($h_{w0}\leq3a^,_s$)"},
    {"x below 2a', decimals", [](FlangedIn& v) { v.XM = 2345.67f; v.XN = 456.78f; v.ASW = 876.54f; v.IAB = 230; },
     "受压钢筋未屈服"},
    {"small, plain", [](FlangedIn& v) { v.XM = 1000.0f; v.XN = 9000.0f; }, R"(h^2_{w0}\xi(1-0.5\xi)})"},
    {"small, plain, a 100", [](FlangedIn& v) { v.IA = 100; v.XM = 1000.0f; v.XN = 9000.0f; },
     R"(h^2_{w0}\xi(1-0.5\xi)})"},
    {"small, plain, decimals, grade 3", [](FlangedIn& v) { v.KGRADE = 3; v.XM = 1234.5f; v.XN = 8765.4f; },
     R"(h^2_{w0}\xi(1-0.5\xi)})"},
    {"small, plain, none needed", [](FlangedIn& v) { v.IH = 2000; v.KGRADE = 2; v.XM = 1.0f; v.XN = 5000.0f; },
     "计算不需配筋"},
    {"small, flanged, seismic, out of the plane",
     [](FlangedIn& v) { v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 1000.0f; v.XN = 12000.0f; v.KGRADE = 4; },
     "垂直于弯矩作用平面受压承载力不足"},
    {"small, flanged, h'f 187.5", [](FlangedIn& v) { v.BFA = 650.0f; v.HFA = 187.5f; v.XM = 1500.0f; v.XN = 10000.0f; },
     "分母第1项为", "wall-redo-small-flanged"},
    {"small, flanged, none needed",
     [](FlangedIn& v) { v.IH = 2000; v.BFA = 600.0f; v.HFA = 200.0f; v.KGRADE = 2; v.XM = 1.0f; v.XN = 8000.0f; },
     "分母第1项为"},
    {"small, flanged, C65", [](FlangedIn& v) { v.ICS = 65; v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 2000.0f; v.XN = 14000.0f; },
     "分母第1项为"},
    {"small, solved, no bars needed",
     [](FlangedIn& v) { v.IH = 2000; v.BFA = 600.0f; v.HFA = 200.0f; v.KGRADE = 2; v.XM = 1.0f; v.XN = 5000.0f; },
     R"(不计$A_s$时)"},
    {"small, solved, past h/h_w0",
     [](FlangedIn& v) { v.IH = 2000; v.BFA = 600.0f; v.HFA = 200.0f; v.KGRADE = 2; v.XM = 300.0f; v.XN = 5000.0f; },
     "上式不适用"},
    {"small past xi_b, large without the web bars", [](FlangedIn& v) { v.KGRADE = 2; v.XM = 4722.37f; v.XN = 4831.53f; },
     R"(时轴力已平衡有余)", "wall-redo-solved"},
    {"small past xi_b, large without the web bars, below 2a'",
     [](FlangedIn& v) { v.ASW = 60000.0f; v.XM = 3123.4f; v.XN = 987.6f; }, R"(对受压钢筋合力点取矩(第6.2.14条)\\[9pt])"},
    {"small, solved, the whole section",
     [](FlangedIn& v) { v.IH = 2000; v.BFA = 1000.0f; v.HFA = 200.0f; v.KGRADE = 2; v.XM = 50.0f; v.XN = 10356.8f; },
     "受压区达全截面仍不足以平衡轴力"},
    {"small, within the approximation, past 3 % out of the plane",
     [](FlangedIn& v) { v.IH = 2000; v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 100.0f; v.XN = 20000.0f; }, "f_c(A-A^,_s)"},
    {"the least bars of grade 1",
     [](FlangedIn& v) {
         v.IB = 300; v.IH = 4000; v.ICS = 60; v.ISS = 500; v.ISW = 400; v.IA = 250; v.IAB = 250; v.KGRADE = 1;
         v.ASW = 4200.0f; v.XM = 12000.0f; v.XN = 16000.0f;
     },
     R"(表11.7.19,\ 一级)"},
    {"tension refused", [](FlangedIn& v) { v.XN = -500.0f; }, "不是偏心受压"},
    {"no axial force refused", [](FlangedIn& v) { v.XN = 0.0f; }, "不是偏心受压"},
    // Where the worked and the printed part company: M'_sw on a half
    // (2395.575, printed 2395.57), the web's part of M_c past a flange held
    // as REALs a unit of its seventh digit from what x gives, sigma_s held
    // at f_y with xi at xi_b and short of 2 beta_1 - xi_b, and 6.2.17-8's xi
    // far out, its denominator nearly cancelling.
    {"M'_sw of the flanged wall on a half",
     [](FlangedIn& v) {
         v = {1.0f, 250, 4500, 650.5f, 187.5f, 600.0f, 200.0f, 30, 500, 500, 150, 200, 3, 2808.0f, 10385.5380859375f,
              1507.7142333984375f};
     },
     R"($M^,_{sw}=\frac{(h_{w0}-3a^,_s)(h_{w0}+a^,_s)}{2h_{w0}}f_{yw}A_{sw}$)"},
    {"M_c past the flange, C80",
     [](FlangedIn& v) {
         v = {1.05f, 250, 3000, 650.5f, 187.5f, 650.5f, 187.5f, 80, 335, 500, 100, 100, 2, 4707.2001953125f,
              4619.15380859375f, 4251.14306640625f};
     },
     "按高规式(7.2.8-4)"},
    {"sigma_s held with xi at xi_b",
     [](FlangedIn& v) {
         v = {0.9f, 200, 2000, 600.0f, 200.0f, 650.5f, 187.5f, 60, 300, 500, 200, 150, 1, 4900.39990234375f,
              14007.0771484375f, 8668.0f};
     },
     R"(\Rightarrow  270.0)"},
    {"sigma_s held past 2 beta_1 - xi_b",
     [](FlangedIn& v) {
         v = {1.1f, 300, 3000, 650.5f, 187.5f, 0.0f, 0.0f, 55, 400, 300, 150, 250, 5, 1806.5f, 4163.615234375f,
              9818.7138671875f};
     },
     R"(\Rightarrow  360.0)"},
    {"6.2.17-8's xi far out",
     [](FlangedIn& v) {
         v = {1.1f, 200, 1200, 600.0f, 200.0f, 650.5f, 187.5f, 80, 400, 300, 200, 150, 1, 3700.300048828125f,
              618.120849609375f, 9028.5712890625f};
     },
     "上式不适用"},
};

const std::vector<WallCase<WebBarIn>> kWebBarCases = {
    {"large, no flange", [](WebBarIn&) {}, R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$)"},
    {"large, gamma_0 1.1, decimals",
     [](WebBarIn& v) { v.GAMMA0 = 1.1f; v.XM = 1543.21f; v.XN = 987.6f; v.RHOSW = 0.3f; v.HSW = 1555.0f; },
     R"(1.1\times)"},
    {"large, web bars all in tension", [](WebBarIn& v) { v.HSW = 400.0f; v.XM = 3000.0f; v.XN = 2500.0f; },
     "分布筋全部受拉屈服"},
    {"large, flange past the zone", [](WebBarIn& v) { v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 2500.0f; v.XN = 2500.0f; },
     " α1×Fc(Bf-B)Hf="},
    {"large, flange within the zone", [](WebBarIn& v) { v.BFA = 600.0f; v.HFA = 350.0f; v.XM = 2500.0f; v.XN = 3000.0f; },
     " α1×Fc(Bf-B)Hf="},
    {"large, flange, seismic",
     [](WebBarIn& v) { v.KGRADE = 4; v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 2500.0f; v.XN = 2500.0f; },
     R"(\gamma_{RE}Ne-M_c-M_{sw}})"},
    {"large, C65, HRB500, grade 1",
     [](WebBarIn& v) { v.ICS = 65; v.ISS = 500; v.KGRADE = 1; v.XM = 3000.0f; v.XN = 2000.0f; }, R"(0.97\times29.7)",
     "wall-redo-c65"},
    {"large, C80, grade 2", [](WebBarIn& v) { v.ICS = 80; v.KGRADE = 2; v.XM = 3000.0f; v.XN = 2500.0f; },
     R"(0.94\times35.9)"},
    {"x below 2a' over h0 - a'", [](WebBarIn& v) { v.IA = 200; v.IAB = 200; },
     R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()"},
    {"x below 2a' over h0 - a', seismic", [](WebBarIn& v) { v.IA = 200; v.IAB = 200; v.KGRADE = 4; },
     R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()"},
    {"x below 2a', C80", [](WebBarIn& v) { v.IA = 200; v.IAB = 200; v.ICS = 80; },
     R"($M^,_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()"},
    {"x below 2a', web bars in tension", [](WebBarIn& v) { v.IA = 200; v.IAB = 200; v.HSW = 1000.0f; v.XN = 500.0f; },
     R"($M^,_{sw}=M_{sw}-N_{sw}(h_0-a^,_s)$)"},
    {"x below 2a', web bars partly", [](WebBarIn& v) { v.IA = 200; v.IAB = 200; v.HSW = 1400.0f; v.XN = 900.0f; },
     R"($M^,_{sw}=M_{sw}-N_{sw}(h_0-a^,_s)$)", "wall-redo-web-partly"},
    {"small", [](WebBarIn& v) { v.XM = 500.0f; v.XN = 6000.0f; }, R"(两式所得$A_s$相差不大于)"},
    {"small, seismic", [](WebBarIn& v) { v.XM = 500.0f; v.XN = 6000.0f; v.KGRADE = 3; }, R"(两式所得$A_s$相差不大于)"},
    {"small, decimals", [](WebBarIn& v) { v.XM = 456.7f; v.XN = 5876.5f; v.RHOSW = 0.35f; v.HSW = 1234.0f; },
     R"(两式所得$A_s$相差不大于)", "wall-redo-small-decimals"},
    {"small, the whole section",
     [](WebBarIn& v) { v.KGRADE = 3; v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 500.0f; v.XN = 9000.0f; },
     R"($\xi h_0>h$)"},
    {"small, no bars needed",
     [](WebBarIn& v) { v = {1.0f, 160, 1200, 0.0f, 0.0f, 0.0f, 0.0f, 800.0f, 30, 400, 300, 200, 200, 5, 0.2f, 50.0f, 1500.0f}; },
     R"(不计$A_s$时)"},
    {"small, flange", [](WebBarIn& v) { v.BFA = 600.0f; v.HFA = 200.0f; v.XM = 800.0f; v.XN = 7000.0f; }, "Ne-M_c-M_f"},
    {"small, the zone within a thick flange",
     [](WebBarIn& v) { v.BFA = 600.0f; v.HFA = 1200.0f; v.XM = 6543.2f; v.XN = 9123.4f; }, R"(按受压区高度$x$计)"},
    {"small, C65", [](WebBarIn& v) { v.ICS = 65; v.XM = 800.0f; v.XN = 9000.0f; }, R"(0.97\times29.7)"},
    {"tension refused", [](WebBarIn& v) { v.XN = -500.0f; }, "不是偏心受压"},
    // Lines whose operands as printed put the result on a half, which a
    // checker rounds away from zero: M_sw of web bars all in tension
    // (-492.075), M'_sw from them (54.675), 0.9 phi (...) (22513.05) and
    // sigma_s (-95.85).
    {"M_sw all in tension on a half",
     [](WebBarIn& v) {
         v = {1.05f, 200, 3000, 650.5f, 187.5f, 1000.0f, 300.0f, 1350.0f, 40, 400, 300, 150, 150, 5, 1.0f,
              442.07693481445312f, 3486.285888671875f};
     },
     "分布筋全部受拉屈服"},
    {"M'_sw from N_sw and M_sw on a half",
     [](WebBarIn& v) {
         v = {1.05f, 300, 1200, 650.5f, 187.5f, 0.0f, 0.0f, 450.0f, 50, 300, 335, 200, 100, 4, 0.2f,
              11058.3076171875f, 1000.0f};
     },
     R"($M^,_{sw}=M_{sw}-N_{sw}(h_0-a^,_s)$)"},
    {"0.9 phi (f_c A + f'_y A'_s) on a half",
     [](WebBarIn& v) {
         v = {1.0f, 250, 4500, 600.0f, 200.0f, 0.0f, 0.0f, 4200.0f, 40, 335, 400, 100, 200, 3, 0.5f, 6192.0f,
              17164.142578125f};
     },
     R"(22513.1kN)"},
    {"sigma_s on a half",
     [](WebBarIn& v) {
         v = {1.1f, 300, 4500, 650.5f, 187.5f, 1000.0f, 300.0f, 4200.0f, 25, 335, 335, 150, 150, 1, 0.2f,
              4285.76904296875f, 19904.71484375f};
     },
     R"(-95.9N/mm^2)"},
};

TEST_F(WallRedo, FlangedWallLinesRedoFromWhatTheyPrint) { expectCasesRedo(kFlangedCases); }

TEST_F(WallRedo, WebBarWallLinesRedoFromWhatTheyPrint) { expectCasesRedo(kWebBarCases); }

// The same over loads that move every line's last places, on six walls of
// each routine: whatever the single precision of f_c (14.3 held as
// 14.2999992) tips, each line gives what it prints.
TEST_F(WallRedo, LinesRedoOverASweepOfLoads) {
    for (int k = 0; k < 6; ++k)
        for (float n = 137.3f; n < 22000.0f; n *= 1.5f)
            for (float m = 3.7f; m < 15000.0f; m *= 2.2f) {
                SCOPED_TRACE(testing::Message() << "wall " << k << " N " << n << " M " << m);
                FlangedIn v;
                v.XN = n;
                v.XM = m;
                if (k == 1) { v.BFA = 650.0f; v.HFA = 187.5f; v.KGRADE = 2; }
                if (k == 2) { v.ICS = 60; v.ISS = 500; v.BFA = 800.0f; v.HFA = 250.0f; v.IH = 4000; }
                if (k == 3) { v.IH = 2000; v.BFA = 600.0f; v.HFA = 200.0f; v.KGRADE = 2; v.IA = 150; }
                if (k == 4) { v.ICS = 45; v.ASW = 1777.7f; v.GAMMA0 = 1.1f; }
                if (k == 5) { v.ICS = 35; v.IB = 250; v.BFA = 700.0f; v.HFA = 160.0f; v.KGRADE = 1; }
                LibraryResult r = run(v);
                expectWallLinesRedo(r.brief, body(r));
                WebBarIn c;
                c.XN = n;
                c.XM = m;
                if (k == 1) { c.BFA = 650.0f; c.HFA = 187.5f; c.KGRADE = 2; c.HSW = 1234.0f; }
                if (k == 2) { c.ICS = 60; c.ISS = 500; c.IH = 4000; c.IA = 200; c.IAB = 200; c.HSW = 3600.0f; }
                if (k == 3) { c.IA = 200; c.IAB = 200; c.HSW = 1000.0f; c.RHOSW = 0.3f; }
                if (k == 4) { c.ICS = 45; c.GAMMA0 = 1.1f; c.RHOSW = 0.35f; }
                if (k == 5) { c.ICS = 35; c.IB = 250; c.BFA = 700.0f; c.HFA = 160.0f; c.KGRADE = 1; }
                r = run(c);
                expectWallLinesRedo(r.brief, body(r));
            }
}

// A worked operand held as a REAL is printed no further than it holds,
// however much the line's result hangs on it: xi_b of the code's table,
// 0.518, had been printed "0.51800001" where 6.2.17-8's denominator nearly
// cancelled. Operands that are no REAL keep the places the line needs.
TEST(WallLineOperands, WorkedRealPrintedNoFurtherThanItHolds) {
    const double xib = static_cast<double>(0.518f);
    const auto sensitive = [](const std::vector<double>& v) { return 1.0e-4 / (v[0] - 0.51799999); };
    const wall::SubstitutedLine held = wall::lineOperands({}, {{5, 3, xib}}, sensitive({xib}), 3, sensitive);
    EXPECT_EQ(printedValue(held[0]), 0.518);
    // the same value off a REAL's grid takes the places the line needs
    const double off = xib + 1.0e-12;
    const wall::SubstitutedLine free = wall::lineOperands({}, {{5, 3, off}}, sensitive({off}), 3, sensitive);
    EXPECT_GT(printedValue(free[0]), 0.518);
}

}  // namespace
}  // namespace woj::test
