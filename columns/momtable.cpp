#include "columns/momtable.h"

#include <cmath>
#include <limits>

#include "columns/refusal.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// q(T) = c0 + c1 T + c2 T^2
struct Fit {
    float c0, c1, c2;
};
REAL at(const Fit& f, const REAL& T) { return f.c0 + f.c1 * T + f.c2 * T * T; }

// Case 1: intercept and slope in x and y, grade 25 then grade 50.
struct Section1 {
    int32_t code;
    Fit ax25, bx25, ay25, by25, ax50, bx50, ay50, by50;
};
constexpr Section1 kCase1[] = {
    {200020,
     {-18.707f, 42.684f, -40.792f}, {2.709f, -0.795f, 0.44f},
     {-18.707f, 42.684f, -40.792f}, {2.709f, -0.795f, 0.44f},
     {-19.322f, 93.131f, -89.095f}, {2.851f, -1.836f, 1.254f},
     {-19.322f, 93.131f, -89.095f}, {2.851f, -1.836f, 1.254f}},
    {300040,
     {-112.56f, 267.989f, -256.921f}, {14.665f, -8.057f, 5.455f},
     {-74.183f, 207.128f, -198.351f}, {10.053f, -6.527f, 4.65f},
     {-132.966f, 597.952f, -559.723f}, {16.451f, -15.172f, 10.538f},
     {-88.049f, 445.023f, -419.371f}, {11.333f, -11.533f, 8.397f}},
};

// Case 2: the moments in x and y, grade 25 then grade 50.
struct Section2 {
    int32_t code;
    Fit mx2, my2, mx5, my5;
};
constexpr Section2 kCase2[] = {
    {300040,
     {345.686f, 43.497f, -102.308f}, {242.457f, 20.025f, -63.776f},
     {378.643f, 137.033f, -222.847f}, {266.171f, 107.513f, -69.942f}},
    {1200120,
     {7412.15f, 3959.22f, -5524.56f}, {7412.15f, 3959.22f, -5524.56f},
     {7975.61f, 10686.87f, -12780.48f}, {7975.61f, 10686.87f, -12780.48f}},
};

template <class S, std::size_t N>
const S* findSection(const S (&table)[N], int32_t code) {
    for (const auto& s : table)
        if (s.code == code) return &s;
    return nullptr;
}

// Which fits a grade takes: 25, 50, between them (r), or none.
enum class Grade { G25, G50, Between, None };
Grade gradeOf(const REAL& FCU, REAL& r) {
    if (std::fabs(FCU - 25.0f) <= 1.0f) return Grade::G25;
    if (std::fabs(FCU - 50.0f) <= 1.0f) return Grade::G50;
    if (FCU > 26.0f && FCU < 49.1f) {
        r = (FCU - 25.0f) / 25.0f;
        return Grade::Between;
    }
    return Grade::None;
}

REAL pick(Grade g, const REAL& r, const REAL& q25, const REAL& q50) {
    switch (g) {
        case Grade::G25: return q25;
        case Grade::G50: return q50;
        case Grade::Between: return q25 + r * (q50 - q25);
        default: return kNaN;
    }
}

// A section of KBF's table of fits; none asked of a case that is neither.
WholeRule fittedSection(int32_t KBF) {
    return [KBF](ArgumentCheck& c, const Argument& a, int32_t v) {
        if (KBF == 1) c.inTable(a, v, findSection(kCase1, v) != nullptr, "第1类拟合截面表(200020,300040)");
        else if (KBF == 2) c.inTable(a, v, findSection(kCase2, v) != nullptr, "第2类拟合截面表(300040,1200120)");
    };
}

}  // namespace

void GTS5RMXY(const int32_t& KSSCH, const int32_t& KBF, const int32_t& KMUL, const int32_t& IPRINT,
              const REAL& FCU, const REAL& T, REAL& XM0, REAL& YM9) {
    // What the fits hold for: case 1 or 2, a grade within 24..51 (25 and 50
    // and between), T, the axial ratio of the table's curves, within 0..1
    // (past it the quadratics are no fit; a T of 1e30 had given moments that
    // are no number), and a section with fits of its case (one without has
    // no moments).
    const ArgumentCheck c("GTS5RMXY", {
        {{"拟合类型KBF", "拟合类型KBF"}, KBF,
         rule::wholeWhere([](int32_t k) { return k == 1 || k == 2; }, {"应为1或2", "应为$1$或$2$"})},
        {{"混凝土强度等级FCU", "混凝土强度等级FCU"}, FCU, rule::within(24.0f, 51.0f)},
        {{"拟合变量T", "拟合变量$T$"}, T, rule::within(0.0f, 1.0f)},
        {{"截面编号KSSCH", "截面编号KSSCH"}, KSSCH, fittedSection(KBF)},
    });
    if (refusedInField(c)) {
        XM0 = YM9 = kNaN;   // nothing worked: no moments of the caller's taken for these
        return;
    }
    REAL r = 0.0f;
    const Grade g = gradeOf(FCU, r);
    if (KBF == 1) {
        const Section1* s = findSection(kCase1, KSSCH);
        const auto fit = [&](const Fit Section1::*f) { return at(s->*f, T); };
        const REAL ax = pick(g, r, fit(&Section1::ax25), fit(&Section1::ax50));
        const REAL bx = pick(g, r, fit(&Section1::bx25), fit(&Section1::bx50));
        const REAL ay = pick(g, r, fit(&Section1::ay25), fit(&Section1::ay50));
        const REAL by = pick(g, r, fit(&Section1::by25), fit(&Section1::by50));
        const REAL mul = static_cast<double>(KMUL);
        XM0 = ax + mul * bx;
        YM9 = ay + mul * by;
        WR(8, " KSSCH=", Iw(9, KSSCH), " KBF=1,XM0,YM9=", Fw(20, 3, XM0), Fw(20, 3, YM9));
        return;
    }
    const Section2* s = findSection(kCase2, KSSCH);
    const REAL mx2 = at(s->mx2, T), my2 = at(s->my2, T), mx5 = at(s->mx5, T), my5 = at(s->my5, T);
    XM0 = pick(g, r, mx2, mx5);
    YM9 = pick(g, r, my2, my5);
    if (IPRINT > 0) {
        WR(8, " KSSCH=", Iw(9, KSSCH), " KBF=2,XM0,YM9=", Fw(20, 3, XM0), Fw(20, 3, YM9));
        WR(8, " RMX2,RMY2=", Ew(20, 3, mx2), Ew(20, 3, my2), " RMX5,RMY5=", Ew(20, 3, mx5), Ew(20, 3, my5));
    }
}

}  // namespace woj
