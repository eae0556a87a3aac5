/*
 * Looks up bar and two-leg stirrup areas by diameter code in fixed tables, picks the smallest
 * diameter whose bound covers an area, sizes the hoops of a rectangular column from its sides and
 * gives a column's minimum steel by grade. rectangularHoopSet picks leg counts by bands of B and
 * H, and RectHoopSet::length sums the set; FNDCL is that length, and hoopRow picks the matching
 * row of kHoopRows. No function keeps state between calls.
 */
#include "basis/bars.h"

#include <cmath>
#include <limits>


namespace woj {

namespace {

// A code missing from a table gives this NaN, so the miss carries through later arithmetic instead
// of yielding a plausible area.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct BarRow { int32_t code; float area; };

constexpr BarRow kBar[] = {
    {6, 28.3f},    {7, 33.2f},    {8, 50.3f},    {10, 78.5f},    {12, 113.1f},   {14, 153.9f},
    {16, 201.1f},  {18, 254.5f},  {20, 314.2f},  {22, 380.1f},   {25, 490.9f},   {28, 615.8f},
    {32, 804.2f},  {36, 1017.9f}, {40, 1256.6f}, {50, 1963.5f},
};

// Code 0 yields 1.0 rather than zero; every other code is two legs of that bar.
constexpr BarRow kTwoLegs[] = {
    {0, 1.0f},    {6, 57.0f},   {7, 66.4f},   {8, 101.0f},
    {10, 157.0f}, {12, 226.0f}, {14, 308.0f}, {16, 402.0f},
};

// Upper bound of the one-bar area that each diameter covers.
constexpr BarRow kBound[] = {
    {6, 28.3f},    {8, 50.3f},    {10, 78.5f},   {12, 113.1f},   {14, 153.9f},
    {16, 201.1f},  {18, 254.5f},  {20, 314.2f},  {22, 380.1f},   {25, 490.9f},
    {28, 615.3f},  {32, 804.3f},  {36, 1017.9f}, {40, 1256.6f},  {50, 1963.5f},
};

// Linear search that returns the first row with the code, or null; no table repeats a code.
template <std::size_t N>
const BarRow* find(const BarRow (&table)[N], int32_t code) {
    for (const auto& r : table)
        if (r.code == code) return &r;
    return nullptr;
}

}  // namespace

REAL barArea(int32_t IDG) {
    const BarRow* r = find(kBar, IDG);
    return r ? REAL(r->area) : REAL(kNaN);
}

REAL twoLegArea(int32_t IDG) {
    const BarRow* r = find(kTwoLegs, IDG);
    return r ? REAL(r->area) : REAL(kNaN);
}

// Scans kBound in ascending order and returns the first bound that AS1 does not exceed: AS1 = 300
// passes 254.5 (18) and stops at 314.2, giving 20. Code 7 has no bound here, so anything above
// 28.3 up to 50.3 gives 8. A NaN AS1 fails every comparison and gives kPastLargestBar.
int32_t barDiameterCarrying(REAL AS1) {
    for (const auto& r : kBound)
        if (AS1 <= r.area) return r.code;
    return kPastLargestBar;
}

namespace {

// The diamond tie of a small square section, along its centre line.
double diamondExact(const REAL& bp, const REAL& hp) { return 2.0f * std::sqrt(bp * bp + hp * hp); }

}  // namespace

RectHoopSet rectangularHoopSet(const REAL& B, const REAL& H) {
    // Both sides lose 52 mm to reach the hoops' centre lines; a section outside every band, such
    // as b 1205 or more, keeps no inner legs and no diamond, so its length is the outer hoop
    // alone.
    RectHoopSet set{B - 52.0f, H - 52.0f, 0, 0, false};
    const double b = B, h = H;
    const auto legs = [&set](int32_t nb, int32_t nh) {
        set.nb = nb;
        set.nh = nh;
    };
    if (b <= 235.0f) {
        if (h <= 410.0f) legs(1, 0);
        else if (h > 410.0f && h <= 610.0f) legs(2, 0);
        else if (h > 610.0f && h <= 810.0f) legs(3, 0);
    } else if (b > 235.0f && b <= 405.0f) {
        if (h <= 410.0f) set.diamond = true;
        else if (h > 410.0f && h <= 610.0f) legs(2, 1);
        else if (h > 610.0f && h <= 810.0f) legs(3, 1);
        else if (h > 810.0f && h < 1005.0f) legs(4, 1);
        else if (h >= 1005.0f && h < 1205.0f) legs(5, 1);
    } else if (b > 405.0f && b < 605.0f) {
        // The band's default is set first and replaced only when h falls in a higher band: B 500,
        // H 700 gives 3 and 2, H 500 keeps 2 and 2.
        legs(2, 2);
        if (h > 605.0f && h < 805.0f) legs(3, 2);
        else if (h >= 805.0f && h < 1005.0f) legs(4, 2);
        else if (h >= 1005.0f && h < 1205.0f) legs(5, 2);
    } else if (b >= 605.0f && b < 805.0f) {
        legs(3, 3);
        if (h >= 805.0f && h < 1005.0f) legs(4, 3);
        else if (h >= 1005.0f && h < 1205.0f) legs(5, 3);
    } else if (b >= 805.0f && b < 1005.0f) {
        legs(4, 4);
        if (h >= 1005.0f && h < 1205.0f) legs(5, 4);
    } else if (b >= 1005.0f && b < 1205.0f) {
        legs(5, 5);
    }
    return set;
}

REAL RectHoopSet::outer() const { return 2.0f * (bp + hp); }

// Example, B = H = 300: the diamond band, bp = hp = 248, outer 2 x 496 = 992, diamond 2 sqrt(2 x
// 248^2) ≈ 701.4, total ≈ 1693.4 mm.
REAL RectHoopSet::length() const {
    const double inner = static_cast<double>(nb) * bp + static_cast<double>(nh) * hp;
    return outer() + (inner + (diamond ? diamondExact(bp, hp) : 0.0));
}

const HoopRow kHoopRows[10] = {
    {"各二肢", "2[(h-52)+(b-52)]"}, {"2和3肢", "2(h-52)+3(b-52)"}, {"2和4肢", "2(h-52)+4(b-52)"},
    {"2和5肢", "2(h-52)+5(b-52)"},  {"各三肢", "3[(h-52)+(b-52)]"}, {"3和4肢", "3(h-52)+4(b-52)"},
    {"3和5肢", "3(h-52)+5(b-52)"},  {"各四肢", "4[(h-52)+(b-52)]"}, {"4和5肢", "4(h-52)+5(b-52)"},
    {"各五肢", "5[(h-52)+(b-52)]"},
};

// Only sections with b above 405 have a row; narrower ones return -1. Example: b 500, h 700 gives
// row 1, "2(h-52)+3(b-52)".
int hoopRow(double b, double h) {
    if (b > 405.0f && b < 605.0f) {
        if (h >= 405.0f && h < 605.0f) return 0;
        if (h > 605.0f && h < 805.0f) return 1;
        if (h >= 805.0f && h < 1005.0f) return 2;
        if (h >= 1005.0f && h < 1205.0f) return 3;
    } else if (b >= 605.0f && b < 805.0f) {
        if (h >= 605.0f && h < 805.0f) return 4;
        if (h >= 805.0f && h < 1005.0f) return 5;
        if (h >= 1005.0f && h < 1205.0f) return 6;
    } else if (b >= 805.0f && b < 1005.0f) {
        if (h >= 805.0f && h < 1005.0f) return 7;
        if (h >= 1005.0f && h < 1205.0f) return 8;
    } else if (b >= 1005.0f && b < 1205.0f) {
        return 9;
    }
    return -1;
}

REAL FNDCL(const REAL& B, const REAL& H) { return rectangularHoopSet(B, H).length(); }

// Grades 4 and 5 share a ratio, and any other grade takes 0.006 as if not corner. Example: grade
// 2, corner, A = 250000 gives 0.01 x 250000 = 2500 mm2.
void CPMIN(const int32_t& KGRADE, const int32_t& KCORNER, const REAL& A, REAL& ASMIN) {
    float ratio = 0.006f;
    const bool corner = KCORNER == 1;
    switch (KGRADE) {
    case 1: ratio = corner ? 0.012f : 0.01f; break;
    case 2: ratio = corner ? 0.01f : 0.008f; break;
    case 3: ratio = corner ? 0.009f : 0.007f; break;
    case 4:
    case 5: ratio = corner ? 0.008f : 0.006f; break;
    default: ratio = 0.006f; break;
    }
    ASMIN = A * ratio;
}

}  // namespace woj
