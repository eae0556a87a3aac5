#include "members/walllists.h"

#include <cmath>
#include <cstddef>

#include "basis/bars.h"
#include "report/arguments.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const Argument kNeed{"所需钢筋面积", "所需钢筋面积"};

// The helpers' one table: the need a number (none or less is served by the
// first group) and, for a given count, at least one bar. They write no
// report: a refusal is IOVER = kBarGroupRefused alone, the groups' values
// left as they were (a need that is no number had been given the largest
// group).
bool refused(const ArgumentCheck& c, int32_t& iover) {
    if (!c.refused()) return false;
    iover = kBarGroupRefused;
    return true;
}
bool needRefused(const char* routine, const REAL& areq, int32_t& iover) {
    return refused(ArgumentCheck(routine, {{kNeed, areq, rule::finite()}}), iover);
}

struct Group {
    int32_t d, n;
    float area;   // also the largest required area the group serves
};

// The first group that reaches the need; past the last, IOVER and the last.
template <std::size_t N>
void pickGroup(const char* routine, const Group (&t)[N], int32_t& iover, int32_t& nd, int32_t& nn, const REAL& areq,
               REAL& aprov) {
    if (needRefused(routine, areq, iover)) return;
    iover = 0;
    std::size_t k = 0;
    while (k + 1 < N && !(areq <= t[k].area)) ++k;
    if (!(areq <= t[k].area)) iover = 1;
    nd = t[k].d;
    nn = t[k].n;
    aprov = t[k].area;
}

const Group kDima4[] = {{12, 4, 452.0f},  {14, 4, 615.0f},  {12, 6, 678.0f},  {16, 4, 804.0f},
                        {12, 8, 904.0f},  {14, 6, 923.0f},  {18, 4, 1017.0f}, {16, 6, 1206.0f},
                        {14, 8, 1231.0f}, {20, 4, 1256.0f}, {18, 6, 1527.0f}, {16, 8, 1608.0f},
                        {20, 6, 1884.0f}, {18, 8, 2036.0f}, {18, 10, 2545.0f}};
// Eight bars give the eight-bar areas (as the 14 mm table has them).
const Group kDa616[] = {{16, 6, 1206.0f}, {18, 6, 1527.0f}, {16, 8, 1608.0f}, {20, 6, 1884.0f},
                        {18, 8, 2036.0f}, {20, 8, 2513.0f}, {22, 8, 3041.0f}, {25, 8, 3927.0f}};
const Group kDa614[] = {{14, 6, 923.0f},  {16, 6, 1206.0f}, {14, 8, 1231.0f}, {18, 6, 1527.0f},
                        {16, 8, 1608.0f}, {20, 6, 1884.0f}, {18, 8, 2036.0f}, {20, 8, 2513.0f},
                        {22, 8, 3041.0f}, {25, 8, 3927.0f}};
const Group kDa612[] = {{12, 6, 678.0f},     {12, 8, 904.0f},     {14, 6, 923.0f},     {16, 6, 1206.0f},
                        {14, 8, 1231.0f},    {18, 6, 1527.0f},    {16, 8, 1608.0f},    {20, 6, 1884.0f},
                        {18, 8, 2036.0f},    {20, 8, 2513.0f},    {22, 8, 3041.0f},    {25, 8, 3927.0f},
                        {25, 10, 4909.0f},   {25, 12, 5890.8f},   {25, 14, 6872.6f},   {25, 16, 7854.4f},
                        {25, 18, 8836.2f},   {25, 20, 9818.0f},   {25, 22, 10799.8f},  {25, 24, 11781.6f},
                        {25, 26, 12763.4f},  {25, 28, 13745.2f},  {25, 30, 14727.0f}};
const Group kDima8[] = {{16, 8, 1608.0f}, {16, 10, 2011.0f}, {18, 8, 2036.0f}, {18, 10, 2545.0f},
                        {20, 10, 3142.0f}};

const int32_t kBarD[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
// The bars DETDIMA tries: 6 to 28 mm.
constexpr int kDimaBars = 11;

// A list pair: its values in entry order, the getter's fallback value and
// the entry texts' length.
template <class T, std::size_t N>
struct Pair {
    T values[N];
    T fallback;
    int32_t textLength;
};

template <class T, std::size_t N>
void getValue(const Pair<T, N>& p, int32_t field, T& value) {
    int32_t entry = 0;
    WDialogGetMenu(field, entry);
    value = entry >= 1 && entry <= static_cast<int32_t>(N) ? p.values[entry - 1] : p.fallback;
}

template <class T, std::size_t N>
void putList(const Pair<T, N>& p, int32_t field, const ListTexts& list, int32_t entry) {
    const int32_t n = static_cast<int32_t>(N);
    WDialogPutMenu(field, list.entries(n, p.textLength), p.textLength, n, entry);
}

// A value within the tolerance of an entry selects it, the first match
// winning; a value that matches none leaves the field as it is.
template <std::size_t N>
void putNear(const Pair<REAL, N>& p, const REAL& value, float tolerance, int32_t field, const ListTexts& list) {
    for (std::size_t i = 0; i < N; ++i)
        if (std::fabs(static_cast<double>(value) - static_cast<double>(p.values[i])) < tolerance) {
            putList(p, field, list, static_cast<int32_t>(i) + 1);
            return;
        }
}

const Pair<int32_t, 6> kSpacing{{100, 150, 200, 250, 300, 1000}, 200, 4};
const Pair<REAL, 4> kShearFactor{{1.0f, 1.2f, 1.4f, 1.6f}, 1.0f, 3};
const Pair<REAL, 2> kImportance{{1.0f, 1.1f}, 1.0f, 3};
const Pair<REAL, 6> kWebRatio{{0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f}, 0.15f, 4};

}  // namespace

void DETDIMA4(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV) {
    pickGroup("DETDIMA4", kDima4, IOVER, ND, NN, AREQ, APROV);
}
void DETDA616(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV) {
    pickGroup("DETDA616", kDa616, IOVER, ND, NN, AREQ, APROV);
}
void DETDA614(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV) {
    pickGroup("DETDA614", kDa614, IOVER, ND, NN, AREQ, APROV);
}
void DETDIMA8(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV) {
    pickGroup("DETDIMA8", kDima8, IOVER, ND, NN, AREQ, APROV);
}

void DETDA612(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV) {
    if (needRefused("DETDA612", AREQ, IOVER)) return;
    constexpr std::size_t n = sizeof kDa612 / sizeof kDa612[0];
    if (!(AREQ <= kDa612[n - 1].area)) {
        IOVER = 1;
        return;
    }
    pickGroup("DETDA612", kDa612, IOVER, ND, NN, AREQ, APROV);
}

void DETDIMA(int32_t& IOVER, int32_t& ND, const int32_t& NN, const REAL& AREQ, REAL& APROV) {
    if (refused(ArgumentCheck("DETDIMA", {{kNeed, AREQ, rule::finite()}, {{"钢筋根数", "钢筋根数"}, NN, rule::wholeAbove(0)}}),
                IOVER))
        return;
    IOVER = 0;
    for (int i = 0; i < kDimaBars; ++i) {
        ND = kBarD[i];
        APROV = NN * barArea(kBarD[i]);
        if (APROV >= AREQ) return;
    }
    IOVER = 1;
}

void GTCOMBJS(const int32_t& IFIELD, const ListTexts&, int32_t& JSP) { getValue(kSpacing, IFIELD, JSP); }
void STCOMBJS(const int32_t& JSP, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 1;
    for (int32_t i = 0; i < 6; ++i)
        if (JSP == kSpacing.values[i]) entry = i + 1;
    putList(kSpacing, IFIELD, LIST, entry);
}

void GTCOMBCV(const int32_t& IFIELD, const ListTexts&, REAL& ETAV) { getValue(kShearFactor, IFIELD, ETAV); }
void STCOMBCV(const REAL& ETAV, const int32_t& IFIELD, const ListTexts& LIST) {
    putNear(kShearFactor, ETAV, 0.05f, IFIELD, LIST);
}

void GTCOMBCI(const int32_t& IFIELD, const ListTexts&, REAL& GAMMA0) { getValue(kImportance, IFIELD, GAMMA0); }
void STCOMBCI(const REAL& GAMMA0, const int32_t& IFIELD, const ListTexts& LIST) {
    putNear(kImportance, GAMMA0, 0.05f, IFIELD, LIST);
}

void GTCOMPSV(const int32_t& IFIELD, const ListTexts&, REAL& RHOSW) { getValue(kWebRatio, IFIELD, RHOSW); }
void STCOMPSV(const REAL& RHOSW, const int32_t& IFIELD, const ListTexts& LIST) {
    putNear(kWebRatio, RHOSW, 0.005f, IFIELD, LIST);
}

}  // namespace woj
