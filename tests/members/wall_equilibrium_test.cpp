// Every design of both shear walls redone by equilibrium with its bars as
// placed (tests/members/wallcapacity.h), over a grid rather than examples:
// walls with no flange, a compressed flange the zone stays within, one it
// passes, and a compressed end narrower than the web; zones below 2a',
// between 2a' and xi_b h0 and past it; every seismic grade and none; C15 to
// C80; HPB300 to HRB500 for the end and the web bars; the bars' centres a
// and a' alike and apart either way (e is taken from a, e' from a'). No
// design is short:
// the bars as designed carry gamma N at e (by 6.2.18 and 6.2.19 for WALLCM;
// for WALLHM by JGJ 3-2010 7.2.8's web bars in large eccentricity and
// without web bars in small, as its sheet says), to within rounding. Where
// the calculation governs (KERR 0) none is over either: the bars are the
// least that carry it, within rounding. WALLHM's GB50010-2010 6.2.17-8 is
// the clause's own approximation of both balances: its designs carry 98.9 %
// to 101.4 % of the moment over the grid, and are held to 2 %.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "members/wall.h"
#include "members/wallshare.h"
#include "report/lookups.h"
#include "tests/members/wallcapacity.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

// A wall of the grid: the section, the bars' centres (far and near), the
// compressed end.
struct GridWall {
    int32_t b, h, a, ap;
    float bfa, hfa;
};

// The grid's walls: none, flanges the zone stays within under a moderate
// load, thin flanges the zone passes, one so thick that a small
// eccentricity's zone stays within it, and a compressed end narrower than
// the web; each with a = a', and the first kinds with a' above a and below
// it (a' > a had left designs short, down to half the moment).
const GridWall kWalls[] = {
    {200, 2000, 100, 100, 0.0f, 0.0f},      {180, 2000, 50, 50, 1000.0f, 180.0f},
    {180, 2000, 50, 50, 600.0f, 200.0f},    {200, 3000, 200, 200, 1000.0f, 300.0f},
    {160, 1200, 100, 100, 500.0f, 120.0f},  {300, 4000, 250, 250, 800.0f, 250.0f},
    {250, 1500, 150, 150, 0.0f, 0.0f},      {200, 2000, 100, 100, 150.0f, 200.0f},
    {200, 2000, 100, 100, 600.0f, 1200.0f}, {200, 2000, 50, 150, 0.0f, 0.0f},
    {200, 2000, 150, 50, 0.0f, 0.0f},       {350, 800, 60, 150, 0.0f, 0.0f},
    {180, 2000, 40, 120, 1000.0f, 180.0f},  {200, 3000, 250, 100, 1000.0f, 300.0f},
    {200, 2000, 60, 140, 150.0f, 200.0f},   {300, 4000, 100, 300, 800.0f, 250.0f},
};
const int32_t kGrades[] = {15, 25, 30, 40, 50, 60, 65, 80};
const int32_t kSteels[] = {300, 335, 400, 500};

// One call of the grid: the wall, its materials (the steels and the seismic
// grade walk with the case), gamma_0 and the load.
struct GridCase {
    GridWall w;
    int32_t ics, iss, isw, kgrade;
    float gamma0, m, n;
    std::string trace() const {
        return testing::PrintToString(std::vector<double>{double(w.b), double(w.h), double(w.a), double(w.ap), w.bfa, w.hfa,
                                                          double(ics), double(iss), double(isw), double(kgrade),
                                                          gamma0, m, n});
    }
};

class WallEquilibrium : public MemberSheetTest {
protected:
    static double gammaN(const GridCase& c) {
        return (c.kgrade < 5 ? 0.85 : static_cast<double>(c.gamma0)) * 1000.0 * static_cast<double>(c.n);
    }
    static double ei(const GridCase& c) { return std::fabs(1000.0 * c.m / c.n) + std::max(20.0, c.w.h / 30.0); }
    static WallSectionModel model(const GridCase& c, WallSectionModel::Web web, double asw, double hsw) {
        const wall::Materials mat = wall::materials(c.ics, c.iss, c.isw);
        const bool flange = c.w.hfa > 1.0f;
        return {static_cast<double>(c.w.b), static_cast<double>(c.w.h), static_cast<double>(c.w.a),
                static_cast<double>(c.w.ap), flange ? c.w.bfa : static_cast<double>(c.w.b), flange ? c.w.hfa : 0.0,
                mat.alpha1, mat.fc, mat.beta1, mat.xib, mat.fy, mat.fyw, asw, hsw, web};
    }
    // Every wall of the grid in every grade under N from 0.05 to 1.1 f_c A
    // and e_0 from 0.02 h to 2 h.
    template <class Each>
    static void overGrid(Each each) {
        int k = 0;
        for (const GridWall& w : kWalls)
            for (const int32_t ics : kGrades) {
                const double area = static_cast<double>(w.b) * w.h, fc = GETFC(static_cast<double>(ics));
                for (const double nr : {0.05, 0.15, 0.3, 0.5, 0.75, 1.1})
                    for (const double er : {0.02, 0.15, 0.4, 0.8, 2.0}) {
                        const double n = nr * fc * area / 1000.0;
                        each(GridCase{w, ics, kSteels[k % 4], kSteels[(k / 4) % 4], 1 + k % 5, k % 3 == 0 ? 1.1f : 1.0f,
                                      static_cast<float>(n * er * w.h / 1000.0), static_cast<float>(n)});
                        ++k;
                    }
            }
    }
    // AS against the model S: never short; where the calculation governs
    // (KERR 0) not over. APPROXIMATE (6.2.17-8): within 2 % of the moment
    // either way. The road taken (and, where the calculation governs, the
    // zone's: below 2a', large, small, within the flange, past it) counted.
    void expectCarried(const WallSectionModel& s, const GridCase& c, double as, int32_t kerr, bool approximate,
                       const std::string& road) {
        const std::string trace = road + " " + c.trace();
        // e from the far bars, e' from the near ones (6.2.17-3, 6.2.14)
        const double gn = gammaN(c), e = ei(c) + c.w.h / 2.0 - c.w.a, e1 = ei(c) - c.w.h / 2.0 + c.w.ap;
        // e as the routines print it (to a tenth at least, 0.05 mm from the
        // exact) and AS to a tenth
        const double rounding = 0.05 * gn / (s.fy * (s.h0() - s.ap)) + 0.06;
        ++roads[road];
        if (approximate) {
            const double carried = s.carries(as, gn, e, e1).ratio;
            EXPECT_GE(carried, 0.98) << trace << " AS " << as;
            if (kerr == kWallDesigned) {
                EXPECT_LE(carried, 1.02) << trace << " AS " << as;
            }
            return;
        }
        const WallSectionModel::Carried got = s.carries(as + rounding, gn, e, e1);
        ASSERT_FALSE(got.axialShort) << trace;
        EXPECT_GE(got.ratio, 1.0 - 1.0e-6) << trace << " x " << got.x << " AS " << as;
        if (kerr != kWallDesigned) return;
        const double need = s.need(gn, e, e1);
        EXPECT_LE(as, need * (1.0 + 1.0e-4) + rounding) << trace << " need " << need;
        ++zones[got.belowTwoA ? "below 2a'" : got.x <= s.xib * s.h0() + 1e-6 ? "large" : "small"];
        if (s.hfa > 0.0 && s.bfa > s.b) ++zones[got.x <= s.hfa ? "within the flange" : "past the flange"];
    }
    std::map<std::string, int> roads, zones;

    // WALLCM with web bars of 0.25 % over h_sw = h0 - a', against 6.2.19.
    void designWebBarWall(const GridCase& c) {
        const float hsw = static_cast<float>(c.w.h - c.w.a - c.w.ap), rho = 0.25f;
        REAL alpha1 = 0.0f, asw = 0.0f, as = 0.0f;
        int32_t kerr = kWallDesigned;
        WALLCM(alpha1, c.gamma0, c.w.b, c.w.h, 0.0f, 0.0f, c.w.bfa, c.w.hfa, hsw, c.ics, c.iss, c.isw, c.w.a, c.w.ap,
               c.kgrade, asw, rho, c.m, c.n, as, kerr);
        ASSERT_NE(kerr, kWallRefused) << c.trace();
        expectCarried(model(c, WallSectionModel::Spread, asw, hsw), c, as, kerr, false, "6.2.19");
    }
    // WALLHM with web bars of 0.4 % of b h_w0.
    struct FlangedCall {
        GridCase c;
        REAL asw, as;
        int32_t kerr;
    };
    static FlangedCall flangedWallCall(const GridCase& c) {
        FlangedCall k{c, 0.004f * c.w.b * (c.w.h - c.w.a), 0.0f, kWallDesigned};
        REAL alpha1 = 0.0f;
        const REAL unused = 0.0f;
        WALLHM(alpha1, c.gamma0, c.w.b, c.w.h, 0.0f, 0.0f, c.w.bfa, c.w.hfa, c.ics, c.iss, c.isw, c.w.a, c.w.ap,
               c.kgrade, k.asw, unused, unused, c.m, c.n, k.as, k.kerr);
        return k;
    }
    // The road each call took, read from its brief report, which begins each
    // call with " b=".
    static std::vector<std::vector<std::string>> callBriefs(const LibraryResult& r) {
        std::vector<std::vector<std::string>> briefs;
        for (const std::string& l : r.brief) {
            if (l.rfind(" b=", 0) == 0) briefs.emplace_back();
            if (!briefs.empty()) briefs.back().push_back(l);
        }
        return briefs;
    }
    static std::vector<std::string> flangedWallRoads(const LibraryResult& r, const std::vector<FlangedCall>& calls) {
        const std::vector<std::vector<std::string>> briefs = callBriefs(r);
        EXPECT_EQ(briefs.size(), calls.size());
        std::vector<std::string> taken;
        for (const std::vector<std::string>& brief : briefs) {
            bool small = false;
            std::string road = "large";
            for (const std::string& l : brief) {
                small = small || l.find("＞ξb") != std::string::npos;
                if (l.find("<2a") != std::string::npos) road = "below 2a'";
                if (l.find("近似公式不适用") != std::string::npos) road = "both balances";
                if (l.find("轴力已平衡有余") != std::string::npos) road = "large without the web bars";
            }
            if (small && road == "large") road = "6.2.17-8";
            taken.push_back(road);
        }
        taken.resize(calls.size());
        return taken;
    }
    // Against JGJ 3-2010 7.2.8's web bars in large eccentricity, none past
    // xi_b (the roads of the small eccentricity).
    void expectFlangedWallCarried(const FlangedCall& k, const std::string& road) {
        ASSERT_NE(k.kerr, kWallRefused) << k.c.trace();
        const bool withWeb = road == "large" || road == "below 2a'";
        const WallSectionModel s = model(k.c, withWeb ? WallSectionModel::TensionPast15x : WallSectionModel::NoWeb,
                                         k.asw, k.c.w.h - k.c.w.a);
        expectCarried(s, k.c, k.as, k.kerr, road == "6.2.17-8", road);
    }
};

// No depth below nothing is taken: "x= -43.4mm<2a^," and "ξ=-.022≤ξb" had
// been printed where the flange's whole force was taken for a zone within
// it. (6.2.17-8's xi out of its range is printed as such and not taken.)
void expectNoNegativeDepth(const std::vector<std::string>& brief) {
    const std::regex negative(R"(x=\s*-|ξ=\s*-[0-9.]*(≤|<))");
    for (const std::string& l : brief) EXPECT_FALSE(std::regex_search(l, negative)) << l;
}

TEST_F(WallEquilibrium, WebBarWallCarriesItsLoadWithItsBars) {
    const LibraryResult r = runBody([&] {
        overGrid([&](const GridCase& c) {
            designWebBarWall(c);
        });
    });
    for (const char* z : {"below 2a'", "large", "small", "within the flange", "past the flange"})
        EXPECT_GT(zones[z], 100) << z;
    expectNoNegativeDepth(r.brief);
}

// WALLHM with web bars of 0.4 % of b h_w0: JGJ 3-2010 7.2.8's in large
// eccentricity, none in small; its road read from its brief report.
TEST_F(WallEquilibrium, FlangedWallCarriesItsLoadWithItsBars) {
    std::vector<FlangedCall> calls;
    const LibraryResult r = runBody([&] {
        overGrid([&](const GridCase& c) {
            calls.push_back(flangedWallCall(c));
        });
    });
    const std::vector<std::string> taken = flangedWallRoads(r, calls);
    for (std::size_t i = 0; i < calls.size(); ++i) expectFlangedWallCarried(calls[i], taken[i]);
    for (const char* road : {"large", "below 2a'", "6.2.17-8", "both balances", "large without the web bars"})
        EXPECT_GT(roads[road], 10) << road;
    expectNoNegativeDepth(r.brief);
}

// Past xi_b by its depth, WALLHM's small eccentricity leaves the web bars
// out; where the section without them carries gamma N at xi_b already (the
// concrete, both bars at yield cancelling) it is no small eccentricity and
// the depth comes from the force balance ("ξ=ξb时轴力已平衡有余"), else
// 6.2.17-8 or both balances. Walls whose force at xi_b, worked here by
// 6.2.18, lies 0.1 % above gamma N and 0.1 % below it take the road that
// side names (6.2.17-8 not tried below it), and carry it; WALLCM carries
// the same walls. A boundary moved either way changes a road.
TEST_F(WallEquilibrium, ForceAtXibDecidesTheRoad) {
    const GridWall walls[] = {{200, 2000, 100, 100, 0.0f, 0.0f},   {200, 2000, 50, 150, 0.0f, 0.0f},
                              {200, 2000, 150, 50, 0.0f, 0.0f},    {180, 2000, 50, 80, 1000.0f, 180.0f},
                              {200, 2000, 100, 100, 150.0f, 200.0f}, {300, 4000, 250, 250, 800.0f, 250.0f}};
    std::vector<GridCase> cases;
    std::vector<bool> carriedAtXib;
    for (const GridWall& w : walls)
        for (const int32_t ics : {25, 40, 60, 80})
            for (const int32_t iss : {300, 400, 500})
                for (const double side : {-1.0e-3, 1.0e-3}) {
                    GridCase c{w, ics, iss, 300, 5, 1.0f, 0.0f, 0.0f};
                    const double atXib =
                        model(c, WallSectionModel::NoWeb, 0.0, 0.0).force(wall::materials(ics, iss, 300).xib, 0.0);
                    c.n = static_cast<float>(atXib * (1.0 + side) / 1000.0);
                    c.m = static_cast<float>(c.n * 0.25 * w.h / 1000.0);
                    cases.push_back(c);
                    carriedAtXib.push_back(side < 0.0);
                }
    runBody([&] {
        for (const GridCase& c : cases) designWebBarWall(c);
    });
    reopen();
    std::vector<FlangedCall> calls;
    const LibraryResult r = runBody([&] {
        for (const GridCase& c : cases) calls.push_back(flangedWallCall(c));
    });
    const std::vector<std::string> taken = flangedWallRoads(r, calls);
    const std::vector<std::vector<std::string>> briefs = callBriefs(r);
    ASSERT_EQ(briefs.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(cases[i].trace());
        // 6.2.17-8 tried (its brief line " FZ=") only past the boundary
        const bool tried = std::any_of(briefs[i].begin(), briefs[i].end(),
                                       [](const std::string& l) { return l.rfind(" FZ=", 0) == 0; });
        EXPECT_EQ(tried, !carriedAtXib[i]);
        if (carriedAtXib[i]) EXPECT_EQ(taken[i], "large without the web bars");
        else EXPECT_TRUE(taken[i] == "6.2.17-8" || taken[i] == "both balances") << taken[i];
        expectFlangedWallCarried(calls[i], taken[i]);
    }
}

}  // namespace
}  // namespace woj::test
