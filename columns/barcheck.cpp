/*
 * Chooses catalogue bars for a rectangular column. catalogueBarCount maps B x H to a bar count by
 * size band, and areaTable finds that count's row of total areas. BCHECKPR then walks the row for
 * the first area that reaches the required steel. Row position i matches kCatalogueDiameter[i], so
 * IBAR = i + 1 names the diameter.
 */
#include "columns/barcheck.h"

#include "columns/refusal.h"

namespace woj {

const int32_t kCatalogueDiameter[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

namespace {

// Total area (mm2) of the count's bars by catalogue diameter; the small
// counts stop where their bars would be too heavy for the section.
struct AreaTable {
    int32_t count;
    int entries;
    float area[11];
};

// Every row rises in diameter order, which the first-fit search relies on. entries says how many
// of the eleven slots are filled, and the slots after them stay zero.
constexpr AreaTable kAreas[] = {
    {6, 7, {678, 923, 1206, 1527, 1884, 2281, 2945}},
    {8, 9, {904, 1231, 1608, 2036, 2513, 3041, 3927, 4926, 6434}},
    {10, 10, {1131, 1539, 2011, 2545, 3142, 3801, 4909, 6158, 8042, 10179}},
    {12, 11, {1357.2f, 1847.3f, 2412.7f, 3053.6f, 3769.9f, 4561.6f, 5890.5f, 7389, 9651, 12215, 15079}},
    {14, 11, {1583, 2154, 2815, 3562, 4398, 5323, 6873, 8621, 11259, 14251, 17592.4f}},
    {16, 11, {1809, 2462, 3217, 4072, 5026, 6082, 7854, 9853, 12868, 16286, 20106}},
    {18, 11, {2036, 2770, 3620, 4581, 5656, 6842, 8836, 11084, 14476, 18322, 22619}},
    {20, 11, {2260, 3080, 4020, 5090, 6280, 7600, 9820, 12320, 16090, 20360, 25130}},
    {22, 11, {2488, 3386, 4424, 5599, 6912, 8362, 10800, 13548, 17692, 22394, 27645}},
    {24, 11, {2714, 3694, 4826, 6108, 7541, 9122, 11782, 14778, 19301, 24430, 30158}},
    {26, 11, {2941, 4001, 5229, 6617, 8169, 9883, 12763, 16011, 20909, 26442, 32672}},
    {28, 11, {3167, 4309, 5631, 7126, 8800, 10643, 13745, 17242, 22518, 28501, 35185}},
    {32, 11, {3619, 4925, 6435, 8144, 10054, 12163, 15709, 19706, 25734, 32573, 40211}},
};

// This is a linear search by count. It returns nullptr for a count with no row, including the 0
// that catalogueBarCount gives outside its bands.
const AreaTable* areaTable(int32_t count) {
    for (const auto& t : kAreas)
        if (t.count == count) return &t;
    return nullptr;
}

}  // namespace

int32_t catalogueBarCount(const REAL& B, const REAL& H) {
    const double b = B, h = H;
    // Each band is half-open on b, and a height past a band's last step returns 0. For example, b
    // 300 and h 700 fall in the second band, where 700 < 860 gives 12.
    if (b > 170.0f && b < 235.0f) {
        if (h < 410.0f) return 6;
        if (h < 610.0f) return 8;
        if (h < 810.0f) return 10;
        return 0;
    }
    // This band steps its heights at 860 and 1060, not 810 and 1010.
    if (b >= 235.0f && b < 410.0f) {
        if (h < 410.0f) return 8;
        if (h < 610.0f) return 10;
        if (h < 860.0f) return 12;
        if (h < 1060.0f) return 14;
        return 0;
    }
    if (b >= 410.0f && b < 610.0f) {
        if (h < 610.0f) return 12;
        if (h < 810.0f) return 14;
        if (h < 1010.0f) return 16;
        if (h < 1210.0f) return 18;
        return 0;
    }
    if (b >= 610.0f && b < 810.0f) {
        if (h < 810.0f) return 16;
        if (h < 1010.0f) return 18;
        if (h < 1210.0f) return 20;
        return 0;
    }
    if (b >= 810.0f && b < 1010.0f) {
        if (h < 1010.0f) return 20;
        if (h < 1210.0f) return 22;
        return 0;
    }
    if (b >= 1010.0f && b < 1210.0f) return h < 1210.0f ? 24 : 26;
    if (b >= 1210.0f && b < 1410.0f) return h < 1410.0f ? 28 : 0;
    if (b >= 1410.0f && b < 1610.0f) return h < 1610.0f ? 32 : 0;
    return 0;
}

void BCHECKPR(int32_t& IBAR, const int32_t& NTRY, const REAL& B, const REAL& H, REAL& RHO) {
    // A section of some size and a ratio of no less than nil (a depth of 0
    // had handed back an infinite ratio, with no word); the outputs as they
    // were.
    const ArgumentCheck c("BCHECKPR", {
        {{"截面宽度B", "截面宽度$B$"}, B, rule::length(LengthUnit::Millimetre)},
        {{"截面高度H", "截面高度$H$"}, H, rule::length(LengthUnit::Millimetre)},
        {{"配筋率RHO(%)", R"(配筋率RHO(\%))"}, RHO, rule::atLeast(0.0f)},
    });
    // A refused argument leaves IBAR and RHO as the caller set them.
    if (refusedInField(c)) return;
    const REAL A = B * H;
    // Here RHO is a percentage: 1.5 on 400 x 500 needs 0.015 x 200000 = 3000 mm2.
    const REAL asReq = RHO * 0.01f * A;
    if (NTRY <= 0) return;
    const AreaTable* t = areaTable(catalogueBarCount(B, H));
    if (!t) {
        IBAR = 0;
        RHO = 0.0f;
        return;
    }
    // Capping at entries keeps the search off the zero-filled slots.
    const int tries = NTRY < t->entries ? NTRY : t->entries;
    // In that example the 10-bar row first reaches 3000 at 3142 (i 4, 20 mm). This gives IBAR 5
    // and RHO 0.01571, now a fraction.
    for (int i = 0; i < tries; ++i) {
        if (t->area[i] >= asReq) {
            IBAR = i + 1;
            RHO = t->area[i] / A;
            return;
        }
    }
}

}  // namespace woj
