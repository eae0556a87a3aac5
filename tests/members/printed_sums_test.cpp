// Every sum a wall's or a circular joint's report prints after its terms
// adds up from the printed terms to its printed last place. Each line is
// redone from its own digits over a sweep of an input that moves its terms'
// last places. Before, e_i = e_0 + e_a printed 100.1 + 66.7 = 166.7, the
// small eccentricity's force 4994763 + 554794 + 234447 + 216000 = 6000005,
// A's 2 x 3677.6 + 800.0 = 8155.1, R_vjc 1108079.9 + 120000.0 = 1228080.0
// and sum l 1727.9 + 1487.4 = 3215.2.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "members/joint.h"
#include "members/wall.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

// A printed value in units of its last place (`places` decimals).
long long inPlaces(double v, int places) { return std::llround(v * std::pow(10.0, places)); }

// The terms of a formula as printed, added: each with the sign written
// before it, blanks between them or not ("+   -386099968." is negative,
// "-   234447." too), a term "k\times x" being the product.
double termsValue(const std::string& part) {
    static const std::regex term(R"(([+-]?)\s*(-?[0-9]+\.?[0-9]*)(\\times\s*(-?[0-9]+\.?[0-9]*))?)");
    double sum = 0.0;
    for (auto it = std::sregex_iterator(part.begin(), part.end(), term); it != std::sregex_iterator(); ++it) {
        double v = ((*it)[1] == "-" ? -1.0 : 1.0) * std::stod((*it)[2]);
        if ((*it)[4].matched) v *= std::stod((*it)[4]);
        sum += v;
    }
    return sum;
}

// The numbers of a line after `marker` up to the end of its formula, each
// signed as written.
std::vector<double> signedNumbersAfter(const std::string& line, const std::string& marker) {
    std::vector<double> out;
    const auto at = line.find(marker);
    if (at == std::string::npos) return out;
    std::string part = line.substr(at + marker.size());
    const auto end = part.find('$');
    if (end != std::string::npos) part.erase(end);
    static const std::regex number(R"(([+-]?)\s*(-?)([0-9]+\.?[0-9]*))");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), number); it != std::sregex_iterator(); ++it) {
        const double sign = ((*it)[1] == "-" ? -1.0 : 1.0) * ((*it)[2] == "-" ? -1.0 : 1.0);
        out.push_back(sign * std::stod((*it)[3]));
    }
    return out;
}

class PrintedSums : public MemberSheetTest {
protected:
    static std::vector<std::string> lines(const LibraryResult& r) {
        std::vector<std::string> all = sheetLines(r);
        all.insert(all.end(), r.brief.begin(), r.brief.end());
        return all;
    }
    // e_i = e_0 + e_a, e = e_i + h/2 - a and e' = e_i - h/2 + a': the terms
    // as printed give the total to its last printed place (e_i's terms may
    // take a place more than their total: 166.67 + 66.67 = 233.3).
    static int expectEccentricitiesAdd(const std::vector<std::string>& ls) {
        int seen = 0;
        for (const std::string& l : ls) {
            if (l.rfind("$e_i=e_0+e_a=", 0) == 0) {
                const auto n = signedNumbersAfter(l, "$e_i=e_0+e_a=");
                if (n.size() != 3) ADD_FAILURE() << l;
                else EXPECT_LE(std::fabs(n[0] + n[1] - n[2]), 0.5 * std::pow(10.0, -placesOf(l, 2)) + 1e-9) << l;
                ++seen;
            } else if (l.rfind("$e=e_i+h", 0) == 0 || l.rfind("$e^,=e_i-h", 0) == 0) {
                // e_i, h, 2, a or a', e: the signs stand before h/2 and the
                // cover; e as printed is the sum itself.
                const auto n = signedNumbersAfter(l, "_s=");
                if (n.size() != 5) ADD_FAILURE() << l;
                else EXPECT_NEAR(n[0] + n[1] / n[2] + n[3], n[4], 1e-9) << l;
                ++seen;
            }
        }
        return seen;
    }
    // The decimals of the INDEX-th number of a line's formula after its "=".
    static int placesOf(const std::string& line, std::size_t index) {
        static const std::regex number(R"([0-9]+\.([0-9]*))");
        const std::string part = line.substr(line.find('=') + 1);
        std::size_t i = 0;
        for (auto it = std::sregex_iterator(part.begin(), part.end(), number); it != std::sregex_iterator(); ++it, ++i)
            if (i == index) return static_cast<int>((*it)[1].length());
        return 0;
    }
    // A sheet line "...=a+b+...=t" whose terms, as they print, give t: the
    // terms after `marker` up to the "=" before the total, the total's places.
    static int expectTermsAdd(const std::vector<std::string>& ls, const std::string& marker, int places,
                              double totalScale = 1.0) {
        int seen = 0;
        for (const std::string& l : ls) {
            const auto at = l.find(marker);
            if (at == std::string::npos) continue;
            const auto eq = l.find('=', at + marker.size());
            if (eq == std::string::npos) continue;
            const double sum = termsValue(l.substr(at + marker.size(), eq - at - marker.size()));
            const std::vector<double> total = signedNumbersAfter(l.substr(eq), "=");
            if (total.empty()) {
                ADD_FAILURE() << l;
                continue;
            }
            EXPECT_EQ(inPlaces(sum * totalScale, places), inPlaces(total.front(), places)) << l;
            ++seen;
        }
        return seen;
    }
};

// WALLCM: e_0 = M / N from 100.00 to 101.00 mm past the rounding of e_a =
// 2000 / 30 = 66.67; large eccentricity, and x < 2a' under a small N (e').
// e_i and e are the values the design goes on with.
// The small eccentricity's force line and the axial check's A's = 2 As +
// Asw under N from 5000 to 7000 kN.
TEST_F(PrintedSums, WallWithWebBars) {
    REAL ALPHA1 = 0.0f, ASW = 0.0f, AS = 0.0f;
    int32_t KERR = 0;
    auto wall = [&](float m, float n) {
        reopen();
        const REAL g = 1.0f, zero = 0.0f, hsw = 1600.0f, rho = 0.25f, xm = m, xn = n;
        const int32_t ib = 200, ih = 2000, ics = 30, iss = 400, isw = 300, a = 100, k = 5;
        return runBody([&] {
            WALLCM(ALPHA1, g, ib, ih, zero, zero, zero, zero, hsw, ics, iss, isw, a, a, k, ASW, rho, xm, xn, AS, KERR);
        });
    };
    int eccentricities = 0, forces = 0, bars = 0;
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        eccentricities += expectEccentricitiesAdd(lines(wall(100.0f + 0.01f * i, 1000.0f)));
        eccentricities += expectEccentricitiesAdd(lines(wall(10.0f + 0.01f * i, 300.0f)));
    }
    for (int i = 0; i <= 40; ++i) {
        SCOPED_TRACE(i);
        const auto ls = lines(wall(500.0f, 5000.0f + 50.0f * i));
        eccentricities += expectEccentricitiesAdd(ls);
        forces += expectTermsAdd(ls, R"(-\sigma_sA_s+N_{sw}=)", 0);
        bars += expectTermsAdd(ls, R"($A^,_s=2A_s+A_{sw}=)", 1);
    }
    EXPECT_GE(eccentricities, 400);
    EXPECT_GE(forces, 30);
    EXPECT_GE(bars, 30);
}

// WALLHM: the flange's moment M_c = M_w + M_fl (N.mm, printed in kN.m to
// 0.01) under h'f from 150 to 250 mm and e_0 past e_a's rounding.
TEST_F(PrintedSums, FlangedWall) {
    REAL ALPHA1 = 0.0f, AS = 0.0f;
    int32_t KERR = 0;
    auto wall = [&](float hfa, float m, float n) {
        reopen();
        const REAL g = 1.0f, zero = 0.0f, bfa = 600.0f, asw = 1000.0f, xm = m, xn = n, h = hfa;
        const int32_t ib = 200, ih = 2000, ics = 30, iss = 400, isw = 300, a = 200, k = 2;
        return runBody([&] {
            WALLHM(ALPHA1, g, ib, ih, zero, zero, bfa, h, ics, iss, isw, a, a, k, asw, zero, zero, xm, xn, AS, KERR);
        });
    };
    int eccentricities = 0, moments = 0;
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const auto ls = lines(wall(150.0f + i, 1000.0f + 0.01f * i, 3000.0f));
        eccentricities += expectEccentricitiesAdd(ls);
        // "\indent$=   2374714368.+   1944799872.=  4319.51kN\bullet m$": N.mm terms, kN.m total.
        for (const std::string& l : ls)
            if (l.rfind(R"(\indent$=)", 0) == 0 && l.find(R"(kN\bullet m)") != std::string::npos &&
                l.find(R"(\times)") == std::string::npos) {
                moments += expectTermsAdd({l}, R"(\indent$=)", 2, 1.0e-6);
            }
    }
    EXPECT_GE(eccentricities, 200);
    EXPECT_GE(moments, 100);
}

// RNDPJC: R_vjc, the concrete's share and the axial force's, and sum l of
// the hoop set (the circular hoop with cross ties, the inscribed square, or
// both), under D from 300 to 1200 mm and N, on both roads.
TEST_F(PrintedSums, CircularJoint) {
    int shares = 0, lengths = 0;
    for (int32_t d = 300; d <= 1200; d += 13)
        for (const float n : {0.0f, 777777.7f, 2345678.9f})
            for (const float share : {0.1f, 0.3f}) {
                SCOPED_TRACE(d);
                reopen();
                int32_t id = d, idg = 10, legs = 0, grade = 2, ierr = 0;
                const REAL betac = 1.0f, fc = 19.1f, nn = n, ft = 1.71f, fyv = 360.0f, hb0 = 660.0f,
                           vj = share * 19.1f * 0.8f * d * d, bb = 0.5f * d, eta = 1.0f;
                const LibraryResult r = runBody([&] {
                    RNDPJC(id, idg, legs, grade, betac, fc, nn, ft, fyv, hb0, vj, bb, eta, ierr);
                });
                const auto concrete = numbersAfter(lineStarting(r.brief, " ηj="), "Ft×Aj=");
                const auto axial = numbersAfter(lineStarting(r.brief, " 上柱底压力产生的抗力"), "D^2=");
                const auto total = numbersAfter(lineStarting(r.brief, " 混凝土的抗力 ＋ 上柱底压力产生的抗力"), "Rvjc=");
                if (concrete.size() == 1 && axial.size() == 1 && total.size() == 1) {
                    EXPECT_EQ(inPlaces(concrete[0], 1) + inPlaces(axial[0], 1), inPlaces(total[0], 1));
                    ++shares;
                }
                for (const std::string& l : sheetLines(r)) {
                    const auto at = l.find(R"(\sum l=l_c+)");
                    if (at == std::string::npos) continue;
                    // After the symbols: "1099.6+2\times   340.=  1779.6mm$".
                    const std::string part = l.substr(l.find('=', at + 8) + 1);
                    const auto eq = part.find('=');
                    EXPECT_EQ(inPlaces(termsValue(part.substr(0, eq)), 1),
                              inPlaces(signedNumbersAfter(part.substr(eq), "=").at(0), 1))
                        << l;
                    ++lengths;
                }
            }
    EXPECT_GE(shares, 300);
    EXPECT_GE(lengths, 300);
}

}  // namespace
}  // namespace woj::test
