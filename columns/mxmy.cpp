#include "columns/mxmy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace woj {

MxMyTable MXMYTAB;

REAL ROUND(const REAL& X) {
    // Round numbers, sparser as they grow (no 40, 90, 600, 700 or 900).
    static constexpr float kLadder[] = {
        1,    2,    3,    4,    5,    6,    7,     8,     9,     10,    15,    20,    30,    50,
        60,   70,   80,   100,  120,  150,  180,   200,   250,   300,   400,   500,   800,   1000,
        2000, 3000, 4000, 5000, 6000, 7000, 8000,  9000,  10000, 11000, 12000, 13000, 14000, 15000};
    if (X <= 1.0f) return 1.0f;
    for (float v : kLadder)
        if (X <= v) return v;
    return std::numeric_limits<float>::quiet_NaN();
}

int32_t FDNDSHOW(const int32_t& I, const int32_t& D1, const int32_t& D2) {
    // The working size outlives the call: a call without a known start goes
    // on from the series of the call before.
    static int32_t ND = 0;
    if (D1 == 12) ND = 2 * I + 10;
    else if (D1 == 14) ND = 2 * I + 12;
    else if (D2 == 16) ND = 2 * I + 14;
    if (ND < 24) return ND;
    if (ND == 24) return 25;
    if (ND == 26) return 28;
    if (ND == 28) return 32;
    return kNoBarSize;
}

int32_t FDNDIM(const int32_t& D1, const int32_t& D2) {
    if (D2 <= 22) return (D2 - D1) / 2 + 1;
    if (D2 == 25) return (24 - D1) / 2 + 1;
    // From 28 on the sizes step by 4 and D1 is the upper one.
    if (D2 == 28) return (D1 - 28) / 4 + 1;
    if (D2 == 32) return (D1 - 32) / 4 + 1;
    return kNoBarSize;
}

void TURNSIT(const int32_t& NR, const REAL (&BH)[4][2], const REAL (&XY)[4][2], REAL& THETA) {
    const int32_t n = std::min(NR, 4);
    REAL A = 0.0f, SX = 0.0f, SY = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const REAL a = BH[i][0] * BH[i][1];
        A += a;
        SX += a * (XY[i][0] + BH[i][0] / 2.0f);
        SY += a * (XY[i][1] + BH[i][1] / 2.0f);
    }
    const REAL XC = SX / A, YC = SY / A;
    REAL RIX = 0.0f, RIY = 0.0f, P = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const REAL b = BH[i][0], h = BH[i][1];
        const REAL dx = XY[i][0] + b / 2.0f - XC;
        const REAL dy = XY[i][1] + h / 2.0f - YC;
        RIX += b * h * h * h / 12.0f + b * h * dy * dy;
        RIY += h * b * b * b / 12.0f + b * h * dx * dx;
        // The product of inertia keeps the sign of each offset product: a
        // section symmetric about an axis has none, and an L turns its
        // principal axes towards the quadrants its legs lie in.
        P += dx * dy * b * h;
    }
    REAL D = RIY - RIX;
    if (D == 0.0f) D = 0.01f;
    THETA = 0.5f * std::atan(2.0f * P / D);
}

namespace {

// Letter of a section size: 200 within 10 mm, the others within 5 mm.
char sizeLetter(REAL v) {
    static constexpr struct { float mm; char letter; } kSizes[] = {
        {200, 'a'},  {240, 'b'},  {250, 'c'},  {300, 'd'},  {350, 'e'},  {400, 'f'},
        {450, 'g'},  {500, 'h'},  {550, 'i'},  {600, 'j'},  {650, 'k'},  {700, 'l'},
        {750, 'm'},  {800, 'n'},  {850, 'o'},  {900, 'p'},  {950, 'q'},  {1000, 'r'},
        {1050, 's'}, {1100, 't'}, {1150, 'u'}, {1200, 'v'}, {1300, 'w'}, {1400, 'x'}};
    for (const auto& s : kSizes) {
        const float near = s.mm == 200 ? 10.0f : 5.0f;
        if (std::fabs(v - s.mm) < near) return s.letter;
    }
    return 'y';
}

// fc of C25 .. C60 (GB50010-2010 Table 4.1.4-1) and above.
char concreteLetter(REAL fc) {
    static constexpr float kFc[] = {11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f};
    for (int i = 0; i < 8; ++i)
        if (fc <= kFc[i]) return static_cast<char>('A' + i);
    return 'I';
}

char steelLetter(REAL fy) {
    for (int k = 0; k <= 24; ++k)
        if (fy <= 300.0f + 10.0f * k) return static_cast<char>('A' + k);
    return 'Z';
}

char barLetter(int32_t db) {
    static constexpr int32_t kBars[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
    for (int i = 0; i < 12; ++i)
        if (db == kBars[i]) return static_cast<char>('A' + i);
    return 'Z';
}

char angleDigit(REAL ang) {
    for (int k = 0; k <= 8; ++k)
        if (std::fabs(ang - 45.0f * k) < 22.5f) return static_cast<char>('0' + k);
    return '9';
}

}  // namespace

void FNAMEMYN2(const int32_t& /*KDUM*/, const int32_t& DB, const REAL& ANG, const REAL& FC, const REAL& FY,
               const REAL (&BH)[4][2], Chars<12>& FNAME) {
    std::string name = "R";
    name += sizeLetter(BH[0][0]);
    name += sizeLetter(BH[0][1]);
    name += concreteLetter(FC);
    name += steelLetter(FY);
    name += '1';
    name += barLetter(DB);
    name += angleDigit(ANG);
    name += ".OUT";
    FNAME = name;
}

void NAME8(const int32_t& K, Chars<12>& FNAME) {
    if (K >= 1 && K <= 11) FNAME[7] = static_cast<char>('o' + (K - 1));
    FNAME.setSlice(9, 12, ".dat");
}

void CALFBETA(const int32_t& K, const REAL& MX0, const REAL& MX1, const REAL& MX2, const REAL& MY1,
              const REAL& MY2, const REAL& MY0, REAL (&R1)[11], REAL (&R2)[11]) {
    const REAL x1 = MX1 / MX0, x2 = MX2 / MX0;
    const REAL y1 = MY1 / MY0, y2 = MY2 / MY0;
    const REAL p1 = x1 * (x1 - 1.0f), p2 = x2 * (x2 - 1.0f);
    const REAL q1 = y1 * (y1 - 1.0f), q2 = y2 * (y2 - 1.0f);
    const REAL r1 = 1.0f - x1 - y1, r2 = 1.0f - x2 - y2;
    const REAL det = p1 * q2 - p2 * q1;
    if (K < 1 || K > 11) return;
    R1[K - 1] = (r1 * q2 - r2 * q1) / det;
    R2[K - 1] = (p1 * r2 - r1 * p2) / det;
}

}  // namespace woj
