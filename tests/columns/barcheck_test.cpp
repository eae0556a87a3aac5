// The catalogue of standard column bar arrangements: the bar count by size
// band, the first diameter whose steel reaches the required ratio, and what
// comes back when none does or the section has no arrangement.
#include "columns/barcheck.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class BarCheckTest : public LibraryTest {};

struct Case {
    const char* what;
    int32_t ntry;
    float b, h, rhoIn;
    int32_t ibar;   // -1: left as the caller put it
    float area;     // the entry chosen (RHO = area / (b h)); 0 with ibar 0
};

void check(const Case& c) {
    int32_t ibar = -1;
    REAL rho = c.rhoIn;
    const REAL b = c.b, h = c.h;
    BCHECKPR(ibar, c.ntry, b, h, rho);
    EXPECT_EQ(ibar, c.ibar) << c.what;
    if (c.ibar == -1) {
        EXPECT_FLOAT_EQ(rho, c.rhoIn) << c.what;
    } else {
        EXPECT_FLOAT_EQ(rho, REAL(c.area / (static_cast<double>(b) * h))) << c.what;
    }
}

TEST_F(BarCheckTest, FirstDiameterThatReachesTheRequiredSteel) {
    const Case cases[] = {
        // 10 bars, As,req = 1500: 1131 (12 mm) short, 1539 (14 mm) enough
        {"300x500 1%", 11, 300, 500, 1.0f, 2, 1539},
        // 8 bars, As,req = 1.0 x 0.01 x 90400 = 904: equal to the 12 mm entry
        {"tie", 11, 320, 282.5f, 1.0f, 1, 904},
        // 14 bars, As,req = 10000: 32 mm (11259) is the first enough
        {"500x800 2.5%", 11, 500, 800, 2.5f, 9, 11259},
        // 12 bars, As,req = 2 x 0.01 x 180000 = 3600: 3769.9 (20 mm)
        {"12 bars", 11, 450, 400, 2.0f, 5, 3769.9f},
        // only the first NTRY diameters are tried
        {"NTRY 1", 1, 300, 500, 1.0f, -1, 0},
        {"NTRY 2", 2, 300, 500, 1.0f, 2, 1539},
        // 6 bars, As,req = 6000: above every entry (2945 at most)
        {"above the table", 7, 200, 300, 10.0f, -1, 0},
        // the search stops at the table's end (7 entries) however large NTRY
        {"NTRY past the table", 11, 200, 300, 10.0f, -1, 0},
        {"NTRY far past the table", 1000, 200, 300, 10.0f, -1, 0},
        {"NTRY 0", 0, 300, 500, 1.0f, -1, 0},
        {"NTRY negative", -3, 300, 500, 1.0f, -1, 0},
    };
    for (const Case& c : cases) check(c);
}

// RHO = 0 takes the first entry, whose area shows the bar count of the band.
TEST_F(BarCheckTest, BarCountBySizeBand) {
    const Case cases[] = {
        {"234.9x400: 6", 1, 234.9f, 400, 0, 1, 678},
        {"200x410: 8", 1, 200, 410, 0, 1, 904},
        {"200x700: 10", 1, 200, 700, 0, 1, 1131},
        {"235x400: 8", 1, 235, 400, 0, 1, 904},
        {"409x500: 10", 1, 409, 500, 0, 1, 1131},
        {"300x859: 12", 1, 300, 859, 0, 1, 1357.2f},
        {"300x860: 14", 1, 300, 860, 0, 1, 1583},
        {"410x500: 12", 1, 410, 500, 0, 1, 1357.2f},
        {"500x700: 14", 1, 500, 700, 0, 1, 1583},
        {"500x900: 16", 1, 500, 900, 0, 1, 1809},
        {"500x1209: 18", 1, 500, 1209, 0, 1, 2036},
        {"700x700: 16", 1, 700, 700, 0, 1, 1809},
        {"700x1000: 18", 1, 700, 1000, 0, 1, 2036},
        {"700x1100: 20", 1, 700, 1100, 0, 1, 2260},
        {"900x900: 20", 1, 900, 900, 0, 1, 2260},
        {"900x1100: 22", 1, 900, 1100, 0, 1, 2488},
        {"1100x1100: 24", 1, 1100, 1100, 0, 1, 2714},
        {"1100x1210: 26", 1, 1100, 1210, 0, 1, 2941},
        {"1100x5000: 26", 1, 1100, 5000, 0, 1, 2941},
        {"1300x1300: 28", 1, 1300, 1300, 0, 1, 3167},
        {"1500x1500: 32", 1, 1500, 1500, 0, 1, 3619},
    };
    for (const Case& c : cases) check(c);
}

// A section without an arrangement answers "none" (IBAR 0, RHO 0) rather
// than a diameter chosen against some other table.
TEST_F(BarCheckTest, SectionOutsideTheBands) {
    const Case cases[] = {
        {"B 170", 11, 170, 400, 1.0f, 0, 0},
        {"B 1610", 11, 1610, 1700, 1.0f, 0, 0},
        {"200x810", 11, 200, 810, 1.0f, 0, 0},
        {"300x1060", 11, 300, 1060, 1.0f, 0, 0},
        {"500x1210", 11, 500, 1210, 1.0f, 0, 0},
        {"700x1210", 11, 700, 1210, 1.0f, 0, 0},
        {"900x1210", 11, 900, 1210, 1.0f, 0, 0},
        {"1300x1410", 11, 1300, 1410, 1.0f, 0, 0},
        {"1500x1610", 11, 1500, 1610, 1.0f, 0, 0},
        {"no try at all", 0, 170, 400, 1.0f, -1, 0},
    };
    for (const Case& c : cases) check(c);
    EXPECT_TRUE(result().brief.empty());   // nothing is written
}

// Every catalogue table rises, so the first entry large enough is the
// smallest diameter; each entry is the count times one bar's area.
TEST_F(BarCheckTest, CatalogueAreasAreCountTimesOneBar) {
    const float sections[][2] = {{200, 300}, {200, 500}, {200, 700}, {450, 500}, {300, 900}, {500, 900},
                                 {500, 1100}, {700, 1100}, {900, 1100}, {1100, 1100}, {1100, 1300},
                                 {1300, 1300}, {1500, 1500}};
    for (const auto& s : sections) {
        const REAL b = s[0], h = s[1];
        const int32_t count = catalogueBarCount(b, h);
        REAL last = 0.0f;
        int32_t entries = 0;
        for (int32_t i = 1; i <= 11; ++i) {
            int32_t ibar = -1;
            REAL rho = 0.0f;
            // just above the previous entry: the i-th entry is the first enough
            rho = (last + 0.5f) / (0.01 * b * h);
            BCHECKPR(ibar, 11, b, h, rho);
            if (ibar != i) break;   // the short tables end here
            const REAL area = rho * b * h;
            const double d = kCatalogueDiameter[i - 1];
            EXPECT_NEAR(area, count * 3.14159265 * d * d / 4.0, 0.001 * area) << count << " bars, " << d;
            EXPECT_GT(area, last);
            last = area;
            entries = i;
        }
        // the 6, 8 and 10 bar tables stop at 25, 32 and 36 mm
        EXPECT_EQ(entries, count == 6 ? 7 : count == 8 ? 9 : count == 10 ? 10 : 11) << count << " bars";
    }
}

}  // namespace
}  // namespace woj::test
