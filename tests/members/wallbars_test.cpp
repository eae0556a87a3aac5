// Bar centres of wall edge members: the layouts by section type and
// variant, the count of bars filled, and the bar count table.
#include <filesystem>
#include <utility>

#include "members/wallbars.h"
#include "tests/support/reports.h"

namespace woj::test {
namespace {

using Centres = std::vector<std::pair<float, float>>;

class WallBars : public ReportUnitsTest {
protected:
    BarCentres xy{};
    SectionRects bh{}, xy0{};
    int32_t nbar = -7;
    void SetUp() override {
        ReportUnitsTest::SetUp();
        clear();
    }
    // Rows a layout leaves alone keep -1; the count its -7.
    void clear() {
        for (auto& row : xy) row[0] = row[1] = -1.0f;
        nbar = -7;
    }
    void rects(std::initializer_list<std::pair<float, float>> sizes,
               std::initializer_list<std::pair<float, float>> origins = {}) {
        int i = 0;
        for (auto [w, h] : sizes) { bh[i][0] = w; bh[i][1] = h; ++i; }
        i = 0;
        for (auto [x, y] : origins) { xy0[i][0] = x; xy0[i][1] = y; ++i; }
    }
    void place(int32_t cover, int32_t kst, int32_t nfz, int32_t id1) {
        ZUNSTEEL(cover, kst, nfz, id1, nbar, xy, bh, xy0);
    }
    // The bars the layout gave, and that the row after them is untouched.
    void expectBars(const Centres& want) {
        ASSERT_EQ(nbar, static_cast<int32_t>(want.size()));
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_FLOAT_EQ(xy[k][0], want[k].first) << "bar " << k + 1;
            EXPECT_FLOAT_EQ(xy[k][1], want[k].second) << "bar " << k + 1;
        }
        EXPECT_FLOAT_EQ(xy[want.size()][0], -1.0f) << "row " << want.size() + 1 << " was written";
    }
};

// Type 1: a 600 x 200 base with a 200 x 400 upright on its left; cover 30,
// 20 mm bars: e = 30 + 10 = 40 from a face, g = 30 + 50 + 30 = 110 for a
// second bar beside a corner bar. Variant 3 puts bars 9 and 10 level with
// each other, 50 mm clear below the top corner bars 7 and 8 (560 - 490 = 70
// between centres of 20 mm bars).
TEST_F(WallBars, TypeOneByVariant) {
    rects({{600, 200}, {200, 400}});
    const Centres corners = {{40, 40}, {160, 40}, {560, 40}, {40, 160}, {160, 160}, {560, 160}, {40, 560}, {160, 560}};
    auto with = [&](Centres extra) { Centres c = corners; c.insert(c.end(), extra.begin(), extra.end()); return c; };
    const std::pair<int32_t, Centres> variants[] = {
        {1, corners},
        {2, with({{100, 560}, {560, 100}})},
        {3, with({{40, 490}, {160, 490}, {490, 40}, {490, 160}})},
        {4, with({{100, 560}, {560, 100}, {490, 40}, {490, 160}, {40, 490}, {160, 490}})},
        {7, corners},
    };
    for (const auto& [nfz, bars] : variants) {
        SCOPED_TRACE(nfz);
        clear();
        place(30, 1, nfz, 20);
        expectBars(bars);
    }
}

// Types 2 and 12: a 800 x 300 base with a 300 x 500 upright from x = 250.
// The twelve basic bars take the exact half diameter: 25 mm bars stand
// f = 30 + 12.5 = 42.5 from the faces (type 1 takes 12: 42).
TEST_F(WallBars, TypeTwoByVariant) {
    rects({{800, 300}, {300, 500}}, {{0, 0}, {250, 300}});
    const Centres basic = {{42.5f, 42.5f},  {292.5f, 42.5f},  {507.5f, 42.5f},  {757.5f, 42.5f},
                           {42.5f, 257.5f}, {292.5f, 257.5f}, {507.5f, 257.5f}, {757.5f, 257.5f},
                           {292.5f, 757.5f}, {507.5f, 757.5f}, {292.5f, 682.5f}, {507.5f, 682.5f}};
    auto with = [&](Centres extra) { Centres c = basic; c.insert(c.end(), extra.begin(), extra.end()); return c; };
    const std::pair<int32_t, Centres> variants[] = {
        {1, basic},
        {2, with({{42.5f, 150}, {757.5f, 150}, {400, 757.5f}})},
        {3, with({{292.5f, 607.5f}, {507.5f, 607.5f}, {117.5f, 42.5f}, {682.5f, 42.5f}, {117.5f, 257.5f},
                  {682.5f, 257.5f}})},
        {4, basic},
    };
    for (int32_t kst : {2, 12}) {
        for (const auto& [nfz, bars] : variants) {
            SCOPED_TRACE(std::to_string(kst) + "/" + std::to_string(nfz));
            clear();
            place(30, kst, nfz, 25);
            expectBars(bars);
        }
    }
    clear();
    place(30, 1, 1, 25);
    EXPECT_FLOAT_EQ(xy[0][0], 42.0f);
}

// Types 3 and 13: a 300 x 400 block from x = 250, a 800 x 300 band over it
// and a 300 x 400 block on top (T = 1100); cover 30, 20 mm bars.
TEST_F(WallBars, TypeThreeByVariant) {
    rects({{300, 400}, {800, 300}, {300, 400}}, {{250, 0}});
    const Centres basic = {{290, 40},  {510, 40},  {40, 440},  {40, 660},  {290, 1060}, {510, 1060},
                           {760, 440}, {760, 660}, {290, 440}, {510, 440}, {290, 660},  {510, 660}};
    auto with = [&](Centres extra) { Centres c = basic; c.insert(c.end(), extra.begin(), extra.end()); return c; };
    const Centres mid = {{400, 40}, {40, 550}, {400, 1060}, {760, 550}};
    Centres both = with(mid);
    const Centres pairs4 = {{290, 110}, {510, 110}, {110, 440}, {690, 440}, {110, 660}, {690, 660}, {290, 990}, {510, 990}};
    both.insert(both.end(), pairs4.begin(), pairs4.end());
    const std::pair<int32_t, Centres> variants[] = {
        {1, basic},
        {2, with(mid)},
        {3, with({{290, 110}, {510, 110}, {110, 440}, {110, 660}, {290, 990}, {510, 990}, {690, 440}, {690, 660}})},
        {4, both},
    };
    for (int32_t kst : {3, 13}) {
        for (const auto& [nfz, bars] : variants) {
            SCOPED_TRACE(std::to_string(kst) + "/" + std::to_string(nfz));
            clear();
            place(30, kst, nfz, 20);
            expectBars(bars);
        }
    }
}

// Type 4: a 300 x 600 block from x = 400 and a 600 x 300 block over its
// left from y = 600; rectangle 2 is not used.
TEST_F(WallBars, TypeFourByVariant) {
    rects({{300, 600}, {999, 999}, {600, 300}}, {{400, 0}, {0, 0}, {0, 600}});
    const Centres basic = {{440, 40},  {560, 40},  {660, 40},  {440, 560}, {560, 560}, {660, 560},
                           {40, 640},  {440, 640}, {560, 640}, {40, 860},  {440, 860}, {560, 860}};
    auto with = [&](Centres extra) { Centres c = basic; c.insert(c.end(), extra.begin(), extra.end()); return c; };
    const std::pair<int32_t, Centres> variants[] = {
        {1, basic},
        {2, with({{660, 300}, {40, 750}})},
        {3, with({{590, 40}, {590, 560}, {110, 640}, {110, 860}})},
        {4, with({{660, 300}, {40, 750}, {110, 640}, {110, 860}, {590, 40}, {590, 560}})},
    };
    for (const auto& [nfz, bars] : variants) {
        SCOPED_TRACE(nfz);
        clear();
        place(30, 4, nfz, 20);
        expectBars(bars);
    }
}

// The count is the variant's, not the type's largest: a caller reading
// NBAR rows of a variant-1 layout must not read rows the layout never
// wrote. Another type places nothing and leaves the count alone.
TEST_F(WallBars, CountIsWhatTheVariantFills) {
    rects({{600, 200}, {200, 400}, {300, 400}}, {{0, 0}, {0, 200}, {0, 600}});
    struct Case { int32_t kst, nfz, count; };
    const Case cases[] = {{1, 1, 8}, {2, 1, 12}, {3, 1, 12}, {4, 1, 12}, {1, 4, 14},
                          {2, 3, 18}, {13, 4, 24}, {4, 4, 18}, {2, 9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kst) + "/" + std::to_string(c.nfz));
        clear();
        place(30, c.kst, c.nfz, 20);
        EXPECT_EQ(nbar, c.count);
        EXPECT_FLOAT_EQ(xy[c.count][0], -1.0f);
    }
    clear();
    place(30, 5, 1, 20);
    EXPECT_EQ(nbar, -7);
    EXPECT_FLOAT_EQ(xy[0][0], -1.0f);
}

// The trace lines go to their trace units; the brief report the caller
// holds open gets none of them.
TEST_F(WallBars, TraceLinesStayOutOfTheBriefReport) {
    rects({{800, 300}, {300, 500}}, {{0, 0}, {250, 300}});
    place(30, 2, 2, 25);
    EXPECT_TRUE(lines(8).empty());
    const std::string t77 = Sandbox::read(std::filesystem::current_path() / "fort.77");
    EXPECT_NE(t77.find(" STEEL, KST=  2 NFZ=  2\r\n"), std::string::npos);
    EXPECT_NE(t77.find(" id1=25 aa= 30.0 d12= 12.5\r\n"), std::string::npos);
    EXPECT_NE(t77.find(" STEEL, Kst=  2 NFZ=  2\r\n"), std::string::npos);
    const std::string t6 = Sandbox::read(std::filesystem::current_path() / "fort.6");
    EXPECT_NE(t6.find(" STEEL, KST=  2 NFZ=  2\r\n XY0(1,1;1,2;2,1;2,2;,3,1;3,2)=    0.0    0.0  250.0  300.0    0.0    0.0\r\n"),
              std::string::npos) << t6;
}

// Bar counts by type and variant, and the area of one bar (pi in single
// precision): variant 1 takes the caller's count; variant 2 is 10 unless
// the table says otherwise; pairs the table lacks keep what was there.
TEST(WallBarCount, TableAndArea) {
    struct Case { int32_t kst, nfz, nb1, before, count; };
    const Case cases[] = {
        {3, 1, 9, 0, 9},    {0, 2, 0, 0, 8},    {0, 4, 0, 0, 16},  {1, 3, 0, 0, 12},  {2, 4, 0, 0, 21},
        {2, 5, 0, 0, 16},   {2, 7, 0, 0, 19},   {2, 6, 0, 33, 33}, {13, 4, 0, 0, 24}, {4, 3, 0, 0, 16},
        {6, 3, 0, 0, 20},   {12, 2, 0, 0, 12},  {12, 6, 0, 0, 18}, {12, 3, 0, 33, 33}, {99, 2, 0, 33, 10},
        {99, 3, 0, 33, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kst) + "/" + std::to_string(c.nfz));
        int32_t n = c.before;
        REAL as1 = 0.0f;
        AFEDC(c.kst, c.nfz, c.nb1, n, 20, as1);
        EXPECT_EQ(n, c.count);
        EXPECT_NEAR(as1, 314.159, 0.0005);
    }
    int32_t n = 0;
    REAL as1 = 0.0f;
    AFEDC(1, 1, 4, n, 25, as1);
    EXPECT_NEAR(as1, 490.874, 0.0005);
}

}  // namespace
}  // namespace woj::test
