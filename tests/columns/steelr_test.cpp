// Bar centres of a rectangular column: the corner bars, the face bars of the
// standard layouts with the drawings' fractions, and their numbering.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "columns/steelr.h"

namespace woj::test {
namespace {

using Points = std::vector<std::pair<float, float>>;

// b = 400, h = 600, cover 30, corner bars 25, face bars 20:
// A = 30 + 12.5 = 42.5 (corner centres), B = 30 + 10 = 40 (face-bar centres),
// U = 400 - 85 = 315, W = 600 - 85 = 515.
constexpr float kB = 400, kH = 600, kLeft = 40, kRight = 360, kBottom = 40, kTop = 560;

struct Layout {
    BarXY xy;
    Layout(int32_t nbb, int32_t nbh) {
        for (auto& row : xy) row[0] = row[1] = -1.0f;
        SectionBH bh{};
        bh[0][0] = kB;
        bh[0][1] = kH;
        STEELR(30, nbb, nbh, 25.0f, 20.0f, xy, bh, 0);
    }
    int filled() const {
        int n = 0;
        while (n < 40 && !(xy[n][0] == -1.0f && xy[n][1] == -1.0f)) ++n;
        return n;
    }
};

// The usual order: left face up, bottom face right, top face right, right face up.
Points usual(const std::vector<float>& ys, const std::vector<float>& xs) {
    Points p;
    for (float y : ys) p.emplace_back(kLeft, y);
    for (float x : xs) p.emplace_back(x, kBottom);
    for (float x : xs) p.emplace_back(x, kTop);
    for (float y : ys) p.emplace_back(kRight, y);
    return p;
}

void expectBars(const Layout& l, const Points& from5, const std::string& what) {
    const Points corners = {{42.5f, 42.5f}, {42.5f, 557.5f}, {357.5f, 42.5f}, {357.5f, 557.5f}};
    Points all = corners;
    all.insert(all.end(), from5.begin(), from5.end());
    ASSERT_EQ(l.filled(), static_cast<int>(all.size())) << what;
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_NEAR(l.xy[k][0], all[k].first, 1e-3) << what << " bar " << k + 1;
        EXPECT_NEAR(l.xy[k][1], all[k].second, 1e-3) << what << " bar " << k + 1;
    }
}

TEST(SteelrTest, Layouts) {
    // Heights 42.5 + f x 515 and widths 42.5 + f x 315 for the fractions f.
    const std::vector<float> h5 = {171.25f, 300.0f, 428.75f};                    // 0.25 0.5 0.75
    const std::vector<float> h6 = {145.5f, 248.5f, 351.5f, 454.5f};              // 0.2 .. 0.8
    const std::vector<float> b333 = {147.395f, 252.605f};                        // 0.333 0.667
    struct Case {
        int32_t nbb, nbh;
        Points from5;
    };
    const Case cases[] = {
        {2, 2, {}},
        {3, 2, {}},
        {10, 9, {}},
        {11, 11, {}},
        {1, 3, {}},
        {7, 9, {}},
        // the exact middles
        {2, 3, {{kLeft, 300}, {kRight, 300}}},
        {3, 3, {{kLeft, 300}, {200, kBottom}, {200, kTop}, {kRight, 300}}},
        // left-right pairs in the drawings' order; 0.33 and 0.67 for (2, 4)
        {2, 4, {{kLeft, 387.55f}, {kRight, 387.55f}, {kLeft, 212.45f}, {kRight, 212.45f}}},
        {2, 5, {{kLeft, 428.75f}, {kRight, 428.75f}, {kLeft, 171.25f}, {kRight, 171.25f}, {kLeft, 300}, {kRight, 300}}},
        {2, 6, {{kLeft, 454.5f}, {kRight, 454.5f}, {kLeft, 145.5f}, {kRight, 145.5f},
                {kLeft, 248.5f}, {kRight, 248.5f}, {kLeft, 351.5f}, {kRight, 351.5f}}},
        // 0.333 and 0.667 on the h faces of (3, 4)
        {3, 4, usual({213.995f, 386.005f}, {200})},
        // pairs, then the top-face bar before the bottom-face bar
        {3, 5, {{kLeft, 428.75f}, {kRight, 428.75f}, {kLeft, 171.25f}, {kRight, 171.25f}, {kLeft, 300}, {kRight, 300},
                {200, kTop}, {200, kBottom}}},
        {3, 6, {{kLeft, 454.5f}, {kRight, 454.5f}, {kLeft, 145.5f}, {kRight, 145.5f},
                {kLeft, 351.5f}, {kRight, 351.5f}, {kLeft, 248.5f}, {kRight, 248.5f}, {200, kTop}, {200, kBottom}}},
        // 0.17 0.33 0.5 0.67 0.83 on the h faces
        {3, 7, usual({130.05f, 212.45f, 300, 387.55f, 469.95f}, {200})},
        // exact thirds: 42.5 + 515/3, 42.5 + 1030/3; 42.5 + 105, 42.5 + 210
        {4, 4, usual({214.16667f, 385.83333f}, {147.5f, 252.5f})},
        {4, 5, usual(h5, {147.5f, 252.5f})},
        {4, 6, usual(h6, b333)},
        // 0.143 .. 0.857 on the h faces of (4, 8) only
        {4, 8, usual({116.145f, 189.79f, 263.435f, 336.565f, 410.21f, 483.855f}, b333)},
        {5, 8, usual({114.6f, 191.85f, 263.95f, 336.05f, 408.15f, 485.4f}, {121.25f, 200, 278.75f})},
        // 0.125 .. 0.875: 22 bars
        {4, 9, usual({106.875f, 171.25f, 235.625f, 300, 364.375f, 428.75f, 493.125f}, b333)},
        {5, 5, usual(h5, {121.25f, 200, 278.75f})},
        {6, 6, usual(h6, {105.5f, 168.5f, 231.5f, 294.5f})},
        // 0.111 .. 0.889: 36 bars
        {10, 10, usual({99.665f, 156.83f, 213.995f, 271.16f, 328.84f, 386.005f, 443.17f, 500.335f},
                       {77.465f, 112.43f, 147.395f, 182.36f, 217.64f, 252.605f, 287.57f, 322.535f})},
    };
    for (const Case& c : cases) {
        const Layout l(c.nbb, c.nbh);
        expectBars(l, c.from5, std::to_string(c.nbb) + "x" + std::to_string(c.nbh));
    }
}

// Every standard pair fills 2 NBB + 2 NBH - 4 rows, and nothing else.
TEST(SteelrTest, BarCountOfEveryStandardPair) {
    const std::pair<int32_t, std::pair<int32_t, int32_t>> pairs[] = {
        {2, {3, 6}}, {3, {3, 8}}, {4, {4, 9}}, {5, {5, 9}}, {6, {6, 9}},
        {7, {7, 8}}, {8, {8, 8}}, {9, {9, 9}}, {10, {10, 10}}};
    for (const auto& [nbb, range] : pairs) {
        for (int32_t nbh = range.first; nbh <= range.second; ++nbh) {
            const Layout l(nbb, nbh);
            EXPECT_EQ(l.filled(), 2 * nbb + 2 * nbh - 4) << nbb << "x" << nbh;
            // every bar inside the section, none twice
            for (int k = 0; k < l.filled(); ++k) {
                EXPECT_GT(l.xy[k][0], 0.0);
                EXPECT_LT(l.xy[k][0], kB);
                EXPECT_GT(l.xy[k][1], 0.0);
                EXPECT_LT(l.xy[k][1], kH);
                for (int j = 0; j < k; ++j)
                    EXPECT_FALSE(l.xy[j][0] == l.xy[k][0] && l.xy[j][1] == l.xy[k][1])
                        << nbb << "x" << nbh << " bars " << j + 1 << " and " << k + 1;
            }
        }
    }
}

}  // namespace
}  // namespace woj::test
