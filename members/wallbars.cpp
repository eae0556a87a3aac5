/*
 * Fills the bar-centre table of a wall edge member of up to three rectangles. ZUNSTEEL works out
 * the cover-to-centre offsets and hands the caller's XY to one filler per section type; each
 * filler writes rows by their 1-based number through Bars and returns how many it filled. Types 2
 * and 12 begin from STEEL0T's twelve basic bars, then add rows or move some. AFEDC works apart
 * from them: it gives a type and variant's bar count from its own table, and the area of one bar.
 * Trace lines go to units 6 and 77.
 */
#include "members/wallbars.h"

#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// Trace units: nothing opens them, so their lines land in fort.6 and fort.77.
constexpr int kTrace = 6, kTraceBars = 77;

// Row k (1-based) of the bar table.
struct Bars {
    // A reference, so a Bars passed by value still writes into the caller's table.
    BarCentres& xy;
    void set(int k, double x, double y) {
        xy[k - 1][0] = x;
        xy[k - 1][1] = y;
    }
    REAL x(int k) const { return xy[k - 1][0]; }
    REAL y(int k) const { return xy[k - 1][1]; }
};

// Section values by the design's (i, j).
REAL at(const SectionRects& t, int i, int j) { return t[i - 1][j - 1]; }

// Rectangle 1 lies at the bottom and rectangle 2 stands on it from x = 0, so the top edge is b12 +
// b22. Rows 1 to 8 are the corner and re-entrant bars; the variant adds the rows after them.
int32_t typeOne(Bars b, int32_t nfz, const REAL& e, const REAL& g, const SectionRects& bh) {
    const REAL b11 = at(bh, 1, 1), b12 = at(bh, 1, 2), b21 = at(bh, 2, 1), b22 = at(bh, 2, 2);
    const REAL top = b12 + b22;
    b.set(1, e, e);
    b.set(2, b21 - e, e);
    b.set(3, b11 - e, e);
    b.set(4, e, b12 - e);
    b.set(5, b21 - e, b12 - e);
    b.set(6, b11 - e, b12 - e);
    b.set(7, e, top - e);
    b.set(8, b21 - e, top - e);
    if (nfz == 2 || nfz == 4) {
        b.set(9, b21 / 2.0f, top - e);
        b.set(10, b11 - e, b12 / 2.0f);
    }
    if (nfz == 3) {
        b.set(9, e, top - g);
        b.set(10, b21 - e, top - g);
    }
    if (nfz == 3 || nfz == 4) {
        b.set(11, b11 - g, e);
        b.set(12, b11 - g, b12 - e);
    }
    if (nfz == 4) {
        b.set(13, e, top - g);
        b.set(14, b21 - e, top - g);
    }
    switch (nfz) {
        case 2: return 10;
        case 3: return 12;
        case 4: return 14;
        default: return 8;
    }
}

// STEEL0T has to run first, because the rows added below read its rows 6, 7, 9, 11 and 12.
int32_t typeTwo(Bars b, int32_t nfz, int32_t id1, const REAL& c, const SectionRects& bh, const SectionRects& xy0) {
    STEEL0T(id1, c, bh, xy0, b.xy);
    const REAL b11 = at(bh, 1, 1), b12 = at(bh, 1, 2), b22 = at(bh, 2, 2);
    const REAL r = 0.5f * id1, f = c + r;
    if (nfz == 2) {
        b.set(13, f, b12 / 2.0f);
        b.set(14, b11 - f, b12 / 2.0f);
        // The new bar sits halfway between bars 6 and 7, at the height of bar 9.
        b.set(15, (b.x(6) + b.x(7)) / 2.0f, b.y(9));
    }
    WR(kTraceBars, " STEEL, Kst=", Iw(3, 2), " NFZ=", Iw(3, nfz));
    // Rows 11 and 12 are moved down and keep their x. Rows 13 to 18 are then placed from rows
    // already set, so the order of these calls matters.
    if (nfz == 3) {
        const REAL y = b12 + b22 - c - 1.5f * id1 - 50.0f;
        b.set(11, b.x(11), y);
        b.set(12, b.x(12), y);
        // Equal bars 50 mm clear of each other stand id1 + 50 apart, centre to centre.
        b.set(13, b.x(11), b.y(11) - id1 - 50.0f);
        b.set(14, b.x(12), b.y(13));
        b.set(15, b.x(1) + id1 + 50.0f, b.y(1));
        b.set(16, b.x(4) - id1 - 50.0f, b.y(4));
        b.set(17, b.x(15), b.y(5));
        b.set(18, b.x(16), b.y(8));
    }
    switch (nfz) {
        case 2: return 15;
        case 3: return 18;
        default: return 12;
    }
}

int32_t typeThree(Bars b, int32_t nfz, const REAL& e, const REAL& g, const SectionRects& bh,
                  const SectionRects& xy0) {
    // Rectangle 1 is at the bottom from x11, rectangle 2 runs across the middle from x = 0, and
    // rectangle 3 is on top from x11; t is the full height.
    const REAL b11 = at(bh, 1, 1), b12 = at(bh, 1, 2), b21 = at(bh, 2, 1), b22 = at(bh, 2, 2);
    const REAL b32 = at(bh, 3, 2), x11 = at(xy0, 1, 1);
    const REAL t = b12 + b22 + b32;
    b.set(1, x11 + e, e);
    b.set(2, x11 + b11 - e, e);
    b.set(3, e, b12 + e);
    b.set(4, e, b12 + b22 - e);
    b.set(5, x11 + e, t - e);
    b.set(6, x11 + b11 - e, t - e);
    b.set(7, b21 - e, b12 + e);
    b.set(8, b21 - e, b12 + b22 - e);
    b.set(9, x11 + e, b12 + e);
    b.set(10, x11 + b11 - e, b12 + e);
    b.set(11, x11 + e, b12 + b22 - e);
    b.set(12, x11 + b11 - e, b12 + b22 - e);
    if (nfz == 2 || nfz == 4) {
        // The mid-side bars are taken from rows 1 to 5 set above.
        b.set(13, (b.x(1) + b.x(2)) / 2.0f, e);
        b.set(14, e, (b.y(3) + b.y(4)) / 2.0f);
        b.set(15, b.x(13), b.y(5));
        b.set(16, b21 - e, b.y(14));
    }
    if (nfz == 3) {
        b.set(13, b.x(1), g);
        b.set(14, b.x(2), g);
        b.set(15, g, b.y(3));
        b.set(16, g, b.y(4));
        b.set(17, b.x(1), t - g);
        b.set(18, b.x(2), t - g);
        b.set(19, b21 - g, b.y(3));
        b.set(20, b21 - g, b.y(4));
    }
    if (nfz == 4) {
        b.set(17, b.x(1), g);
        b.set(18, b.x(2), g);
        b.set(19, g, b.y(3));
        b.set(20, b21 - g, b.y(3));
        b.set(21, g, b.y(4));
        b.set(22, b21 - g, b.y(4));
        b.set(23, b.x(1), t - g);
        b.set(24, b.x(2), t - g);
    }
    switch (nfz) {
        case 2: return 16;
        case 3: return 20;
        case 4: return 24;
        default: return 12;
    }
}

int32_t typeFour(Bars b, int32_t nfz, const REAL& e, const REAL& g, const SectionRects& bh,
                 const SectionRects& xy0) {
    // Rectangle 1 is at the bottom from x11, and rectangle 3 starts at y32 from x = 0 and is b31
    // wide.
    const REAL b11 = at(bh, 1, 1), b12 = at(bh, 1, 2), b31 = at(bh, 3, 1), b32 = at(bh, 3, 2);
    const REAL x11 = at(xy0, 1, 1), y32 = at(xy0, 3, 2);
    b.set(1, x11 + e, e);
    b.set(2, b31 - e, e);
    b.set(3, x11 + b11 - e, e);
    b.set(4, x11 + e, b12 - e);
    b.set(5, b31 - e, b12 - e);
    b.set(6, x11 + b11 - e, b12 - e);
    b.set(7, e, y32 + e);
    b.set(8, x11 + e, y32 + e);
    b.set(9, b31 - e, y32 + e);
    b.set(10, e, y32 + b32 - e);
    b.set(11, x11 + e, y32 + b32 - e);
    b.set(12, b31 - e, y32 + b32 - e);
    if (nfz == 2 || nfz == 4) {
        b.set(13, x11 + b11 - e, b12 / 2.0f);
        b.set(14, e, y32 + b32 / 2.0f);
    }
    if (nfz == 3) {
        b.set(13, x11 + b11 - g, e);
        b.set(14, x11 + b11 - g, b12 - e);
    }
    if (nfz == 3 || nfz == 4) {
        b.set(15, g, y32 + e);
        b.set(16, g, y32 + b32 - e);
    }
    if (nfz == 4) {
        b.set(17, x11 + b11 - g, e);
        b.set(18, x11 + b11 - g, b12 - e);
    }
    switch (nfz) {
        case 2: return 14;
        case 3: return 16;
        case 4: return 18;
        default: return 12;
    }
}

}  // namespace

void ZUNSTEEL(const int32_t& ICOV, const int32_t& KST, const int32_t& NFZ, const int32_t& ID1, int32_t& NBAR,
              BarCentres& XY, const SectionRects& BH, const SectionRects& XY0) {
    WR(kTrace, " STEEL, KST=", Iw(3, KST), " NFZ=", Iw(3, NFZ));
    WR(kTrace, " XY0(1,1;1,2;2,1;2,2;,3,1;3,2)=", Fw(7, 1, XY0[0][0]), Fw(7, 1, XY0[0][1]), Fw(7, 1, XY0[1][0]),
       Fw(7, 1, XY0[1][1]), Fw(7, 1, XY0[2][0]), Fw(7, 1, XY0[2][1]));
    WR(kTraceBars, " STEEL, KST=", Iw(3, KST), " NFZ=", Iw(3, NFZ));

    // The cover as a REAL, so that e and g are worked in REAL and not in integers.
    const REAL c = static_cast<double>(ICOV);
    // ID1 / 2 is integer division: ICOV 30 with ID1 25 gives e = 30 + 12 = 42, not 42.5.
    const REAL e = c + ID1 / 2;                  // the bar's centre off the face
    // The corner bar's centre is c + d/2; the next centre is d + 50 further, which gives c + 50 +
    // 3d/2. For c 30 and d 20: e = 40, g = 110.
    const REAL g = c + 50.0f + (3 * ID1) / 2;    // a second bar 50 mm clear of a corner bar
    Bars b{XY};
    // The count is what this variant fills: callers read that many rows.
    switch (KST) {
        case 1: NBAR = typeOne(b, NFZ, e, g, BH); break;
        case 2:
        case 12: NBAR = typeTwo(b, NFZ, ID1, c, BH, XY0); break;
        case 3:
        case 13: NBAR = typeThree(b, NFZ, e, g, BH, XY0); break;
        case 4: NBAR = typeFour(b, NFZ, e, g, BH, XY0); break;
        // An unlisted KST writes no rows and leaves NBAR as it came in.
        default: break;
    }
}

// The rectangles are read as rectangle 1 at the bottom and rectangle 2 above it, starting at
// XY0(2,1).
void STEEL0T(const int32_t& ID1, const REAL& C, const SectionRects& BH, const SectionRects& XY0, BarCentres& XY) {
    const REAL r = 0.5f * ID1;
    const REAL f = C + r;
    WR(kTraceBars, " id1=", Iw(2, ID1), " aa=", Fw(5, 1, C), " d12=", Fw(5, 1, r));
    const REAL b11 = at(BH, 1, 1), b12 = at(BH, 1, 2), b21 = at(BH, 2, 1), b22 = at(BH, 2, 2);
    const REAL x21 = at(XY0, 2, 1);
    Bars b{XY};
    b.set(1, f, f);
    b.set(2, x21 + f, f);
    b.set(3, x21 + b21 - f, f);
    b.set(4, b11 - f, f);
    b.set(5, f, b12 - f);
    b.set(6, x21 + f, b12 - f);
    b.set(7, x21 + b21 - f, b12 - f);
    b.set(8, b11 - f, b12 - f);
    b.set(9, x21 + f, b12 + b22 - f);
    b.set(10, x21 + b21 - f, b12 + b22 - f);
    // Row 11 lies one bar diameter plus 50 mm below row 9 (50 mm clear). Row 12 copies its height,
    // so it must come after row 11.
    b.set(11, x21 + f, b.y(9) - 50.0f - 2.0f * r);
    b.set(12, x21 + b21 - f, b.y(11));
}

void AFEDC(const int32_t& KST, const int32_t& NFZ, const int32_t& NB1, int32_t& NBAR, const int32_t& ID1,
           REAL& AS1) {
    static const REAL pi = 3.1415926f;
    // With variant 1 the caller's own count NB1 stands.
    if (NFZ == 1) {
        NBAR = NB1;
    } else {
        // Variant 2 starts from 10, and the table overrides this where it lists the type. For
        // variants 3 to 7, a type that is not listed, or a zero entry, leaves NBAR as it came in.
        if (NFZ == 2) NBAR = 10;
        // Counts by type for variants 2 to 7; 0 where the pair is not listed.
        struct Row { int32_t kst; int32_t n[6]; };
        static const Row rows[] = {
            {0, {8, 12, 16, 0, 0, 0}},  {1, {10, 12, 14, 0, 0, 0}}, {2, {15, 18, 21, 16, 0, 19}},
            {3, {16, 20, 24, 0, 0, 0}}, {13, {16, 20, 24, 0, 0, 0}}, {4, {14, 16, 18, 0, 0, 0}},
            {6, {12, 20, 0, 0, 0, 0}},  {12, {12, 0, 0, 0, 18, 0}},
        };
        // n[NFZ - 2] is the column for the variant: KST 2 with NFZ 5 gives 16, and KST 12 with NFZ
        // 6 gives 18.
        for (const Row& row : rows)
            if (row.kst == KST && NFZ >= 2 && NFZ <= 7 && row.n[NFZ - 2] != 0) NBAR = row.n[NFZ - 2];
    }
    // The square is taken in integers first and then multiplied by pi: ID1 20 gives 400 ×
    // 3.1415926 / 4 ≈ 314.16 mm2.
    AS1 = ID1 * ID1 * pi / 4.0f;
}

}  // namespace woj
