#include "columns/steelr.h"

#include <vector>

#include "basis/barfractions.h"

namespace woj {
namespace {

// The standard layouts: bars along b (corners included) and the bars along h
// that go with them.
bool standardPair(int32_t nbb, int32_t nbh) {
    switch (nbb) {
        case 2: return nbh >= 3 && nbh <= 6;
        case 3: return nbh >= 3 && nbh <= 8;
        case 4: return nbh >= 4 && nbh <= 9;
        case 5: return nbh >= 5 && nbh <= 9;
        case 6: return nbh >= 6 && nbh <= 9;
        case 7: return nbh == 7 || nbh == 8;
        case 8: return nbh == 8;
        case 9: return nbh == 9;
        case 10: return nbh == 10;
        default: return false;
    }
}

// How the four-bar and eight-bar faces divide their span: the drawings'
// rounded fractions differ between layouts, and some layouts use exact thirds.
enum class Split { Plain, Rough, Fine, Thirds };

// Centres of the n - 2 intermediate bars of a face, in ascending order: a
// start offset `a` (the corner-bar centre), the span between the corner-bar
// centres, and the whole side for the exact middle of a three-bar face.
std::vector<REAL> along(int32_t n, Split split, const REAL& a, const REAL& span, const REAL& side) {
    // The fine splits are the drawings' own three places.
    static const Fractions k8fine = {0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f};
    static const Fractions k4fine = {0.333f, 0.667f};

    std::vector<REAL> out;
    if (n == 3) {
        out.push_back(side / 2.0f);
        return out;
    }
    if (n == 4 && split == Split::Thirds) {
        out.push_back(a + span / 3.0f);
        out.push_back(a + 2.0f * span / 3.0f);
        return out;
    }
    const Fractions* f = nullptr;
    switch (n) {
        case 4: f = split == Split::Rough ? &kThirds : &k4fine; break;
        case 5: f = &kQuarters; break;
        case 6: f = &kFifths; break;
        case 7: f = &kSixths; break;
        case 8: f = split == Split::Fine ? &k8fine : &kSevenths; break;
        case 9: f = &kEighths; break;
        case 10: f = &kNinths; break;
        default: return out;
    }
    for (float k : *f) out.push_back(a + k * span);
    return out;
}

void put(BarXY& XY, int& k, const REAL& x, const REAL& y) {
    XY[k][0] = x;
    XY[k][1] = y;
    ++k;
}

}  // namespace

void STEELR(const int32_t& ICOV, const int32_t& NBB, const int32_t& NBH, const REAL& D1, const REAL& D2,
            BarXY& XY, const SectionBH& BH, const int32_t& /*KUNUSED*/) {
    const REAL b = BH[0][0];
    const REAL h = BH[0][1];
    const REAL c = static_cast<double>(ICOV);
    const REAL A = c + D1 / 2.0f;   // corner-bar centre from both faces
    const REAL B = c + D2 / 2.0f;   // intermediate-bar centre from its face
    const REAL U = b - 2.0f * A;
    const REAL W = h - 2.0f * A;

    int k = 0;
    put(XY, k, A, A);
    put(XY, k, A, h - A);
    put(XY, k, b - A, A);
    put(XY, k, b - A, h - A);
    if (!standardPair(NBB, NBH)) return;

    Split hSplit = Split::Plain, bSplit = Split::Plain;
    if (NBH == 4) hSplit = NBB == 2 ? Split::Rough : NBB == 3 ? Split::Fine : Split::Thirds;
    if (NBB == 4 && NBH == 8) hSplit = Split::Fine;
    if (NBB == 4) bSplit = NBH <= 5 ? Split::Thirds : Split::Fine;
    const std::vector<REAL> ys = along(NBH, hSplit, A, W, h);
    const std::vector<REAL> xs = along(NBB, bSplit, A, U, b);
    const REAL left = B, right = b - B, bottom = B, top = h - B;

    // Layouts drawn with their side bars as left-right pairs at one height,
    // in the drawings' order (indices into the ascending heights), and for
    // three bars along b the top-face bar before the bottom-face one.
    std::vector<int> pairs;
    if (NBB == 2 && NBH == 4) pairs = {1, 0};
    else if ((NBB == 2 || NBB == 3) && NBH == 5) pairs = {2, 0, 1};
    else if (NBB == 2 && NBH == 6) pairs = {3, 0, 1, 2};
    else if (NBB == 3 && NBH == 6) pairs = {3, 0, 2, 1};
    if (!pairs.empty()) {
        for (int i : pairs) {
            put(XY, k, left, ys[i]);
            put(XY, k, right, ys[i]);
        }
        for (const REAL& x : xs) put(XY, k, x, top);
        for (const REAL& x : xs) put(XY, k, x, bottom);
        return;
    }
    for (const REAL& y : ys) put(XY, k, left, y);
    for (const REAL& x : xs) put(XY, k, x, bottom);
    for (const REAL& x : xs) put(XY, k, x, top);
    for (const REAL& y : ys) put(XY, k, right, y);
}

}  // namespace woj
