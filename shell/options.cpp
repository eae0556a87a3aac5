/*
 * Provides the option lists behind the dialogs' combo boxes: fixed text tables, ListTexts::entries
 * to cut them into menu texts, and getter/setter pairs that turn a variable into a 1-based list
 * entry and back. Each list kind is a Pair holding its values in entry order, its text width, the
 * value a getter falls back to and the entry a setter falls back to. A getter reads the selected
 * entry through getValue and maps it to a value. A setter finds the value's entry with entryOf and
 * puts the whole menu through putList with that entry selected. Integer kinds match exactly unless
 * a width is given; real kinds match within a tolerance.
 */
#include "shell/options.h"

#include <cmath>
#include <cstdlib>

#include "toolkit/toolkit.h"

namespace woj {

// A function-local static, built on first call and shared by every later call.
const std::vector<std::string>& steelGradeTexts() {
    static const std::vector<std::string> t = {"235", "300", "335", "400", "500", "600"};
    return t;
}

const std::vector<std::string>& concreteGradeTexts() {
    static const std::vector<std::string> t = {"C20", "C25", "C30", "C35", "C40", "C45", "C50",
                                               "C55", "C60", "C65", "C70", "C75", "C80"};
    return t;
}

const std::vector<std::string>& prestressClassTexts() {
    // All entries are four characters wide; shorter numbers carry a leading space.
    static const std::vector<std::string> t = {" 650", " 800", " 970", " 980", "1080", "1230",
                                               "1270", "1470", "1570", "1720", "1860", "1960"};
    return t;
}

std::vector<std::string> ListTexts::entries(int32_t n, int32_t length) const {
    std::vector<std::string> out;
    // A count or width of zero or less yields an empty list.
    if (n <= 0 || length <= 0) return out;
    const std::size_t len = static_cast<std::size_t>(length);
    // A single text with n > 1 is a packed table cut into width-sized slices. Items {"AAABBBCC"}
    // with n 3 and width 3 give "AAA", "BBB", "CC"; n 4 adds an empty fourth. A single text with n
    // 1 is taken whole.
    const bool packed = items_.size() == 1 && n > 1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        std::string_view text;
        if (packed) {
            const std::string& all = items_[0];
            if (i * len < all.size()) text = std::string_view(all).substr(i * len, len);
        } else if (i < items_.size()) {
            text = items_[i];
        }
        // Every one of the n slots gets a text: a slot past the end of the items is an empty view
        // run through padTo.
        out.push_back(padTo(text, len));
    }
    return out;
}

int32_t selectedListValue(int32_t IFIELD, std::span<const int32_t> values) {
    int32_t entry = 0;
    WDialogGetMenu(IFIELD, entry);
    const int32_t n = static_cast<int32_t>(values.size());
    // An entry of 0 or past the end gives the first value.
    return entry >= 1 && entry <= n ? values[entry - 1] : values[0];
}

void putValueList(int32_t IVAL, int32_t IFIELD, const ListTexts& LIST, int32_t length,
                  std::span<const int32_t> values) {
    const int32_t n = static_cast<int32_t>(values.size());
    int32_t entry = 1;
    // The loop does not stop at a match, so the last match wins. Values {5, 7, 5} with IVAL 5
    // select entry 3, and no match leaves entry 1.
    for (int32_t i = 0; i < n; ++i)
        if (IVAL == values[i]) entry = i + 1;
    WDialogPutMenu(IFIELD, LIST.entries(n, length), length, n, entry);
}

namespace {

// One list kind: its values in entry order and how each side falls back.
template <class T, std::size_t N>
struct Pair {
    T values[N];
    int32_t textLength;
    T getterDefault;
    // The entry a setter selects when no value matches.
    int32_t setterDefaultEntry;   // 1-based
};

template <class T, std::size_t N>
void getValue(const Pair<T, N>& p, int32_t field, T& value) {
    int32_t i = 0;
    WDialogGetMenu(field, i);
    // An entry outside 1..N gives getterDefault, which need not be the first value. kSteelJH gives
    // 400 there.
    value = (i >= 1 && i <= static_cast<int32_t>(N)) ? p.values[i - 1] : p.getterDefault;
}

// Integer lists match exactly; `within` widens the match (sizes within 1 mm).
template <std::size_t N>
int32_t entryOf(const Pair<int32_t, N>& p, int32_t value, int64_t within = 0) {
    // The difference is taken in 64 bits, so it cannot overflow. The first value within range
    // wins. For kSize with a range of 1, 249 selects 250 (entry 3), while 245 matches nothing and
    // falls back to entry 1, showing 200.
    for (std::size_t i = 0; i < N; ++i)
        if (std::llabs(static_cast<int64_t>(value) - p.values[i]) <= within) return static_cast<int32_t>(i) + 1;
    return p.setterDefaultEntry;
}

// Real lists match when the exact difference of the two single-precision
// values is strictly below the tolerance.
template <std::size_t N>
int32_t entryOf(const Pair<REAL, N>& p, const REAL& value, float tolerance) {
    // The first value within the tolerance wins, even if a later one is closer. For kRatio with
    // 0.03, 0.575 selects 0.55 (entry 3) although it is equally near 0.6.
    for (std::size_t i = 0; i < N; ++i)
        if (std::fabs(static_cast<double>(value) - static_cast<double>(p.values[i])) < tolerance)
            return static_cast<int32_t>(i) + 1;
    return p.setterDefaultEntry;
}

template <class T, std::size_t N>
void putList(const Pair<T, N>& p, int32_t field, const ListTexts& list, int32_t entry) {
    const int32_t n = static_cast<int32_t>(N);
    // Always puts all N entries at the kind's own width, whatever the texts hold.
    WDialogPutMenu(field, list.entries(n, p.textLength), p.textLength, n, entry);
}

// Width 4, getter fallback 200, setter fallback entry 1.
const Pair<int32_t, 22> kSize{{200, 240, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800,
                               850, 900, 950, 1000, 1100, 1200, 1300, 1400}, 4, 200, 1};
const Pair<int32_t, 7> kStirrupDia{{6, 7, 8, 10, 12, 14, 16}, 3, 6, 1};
const Pair<int32_t, 6> kSteel{{235, 300, 335, 400, 500, 600}, 3, 300, 1};
const Pair<int32_t, 6> kConcrete25{{25, 30, 35, 40, 45, 50}, 3, 25, 1};
const Pair<int32_t, 12> kTendon{{650, 800, 970, 980, 1080, 1230, 1270, 1470, 1570, 1720, 1860, 1960},
                                4, 650, 1};
// The setter falls back to entry 2, which holds 400, the same value the getter falls back to. Both
// directions therefore land on one value; kSteelJQ does the same.
const Pair<int32_t, 4> kSteelJH{{335, 400, 500, 600}, 3, 400, 2};
const Pair<int32_t, 3> kSteelJQ{{335, 400, 500}, 3, 400, 2};
const Pair<int32_t, 8> kJJ{{100, 110, 120, 130, 140, 150, 180, 200}, 3, 100, 1};
const Pair<int32_t, 5> kDZ{{1, 2, 3, 4, 5}, 8, 1, 1};
const Pair<REAL, 18> kRatio{{0.0f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f,
                             1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f}, 4, 0.0f, 1};
const Pair<REAL, 3> kFactor{{1.0f, 1.25f, 1.5f}, 4, 1.0f, 1};
const Pair<int32_t, 14> kConcrete15{{15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 15, 1};
const Pair<int32_t, 12> kBarDia{{12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 3, 12, 1};
// Its first value is 0, and the getter falls back to that same 0.
const Pair<int32_t, 13> kBarDiaOrNone{{0, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 3, 0, 1};
const Pair<int32_t, 11> kConcrete30{{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 30, 1};
const Pair<int32_t, 13> kConcrete20{{20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 20, 1};

template <std::size_t N>
void setExact(const Pair<int32_t, N>& p, int32_t value, int32_t field, const ListTexts& list) {
    putList(p, field, list, entryOf(p, value));
}

}  // namespace

// The texts argument is unused: the value comes from kSize alone.
void GETCOMBO(const int32_t& IFIELD, const ListTexts&, int32_t& ISIZE) { getValue(kSize, IFIELD, ISIZE); }
void SETCOMBO(const int32_t& ISIZE, const int32_t& IFIELD, const ListTexts& LIST) {
    // Sizes within 1 of a listed size select it, so 351 shows as 350.
    putList(kSize, IFIELD, LIST, entryOf(kSize, ISIZE, 1));
}

void GTCOMBGD(const int32_t& IFIELD, const ListTexts&, int32_t& IDG) { getValue(kStirrupDia, IFIELD, IDG); }
void STCOMBGD(const int32_t& IDG, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kStirrupDia, IDG, IFIELD, LIST);
}

void GTCOMBGJ(const int32_t& IFIELD, const ListTexts&, int32_t& KSTEEL) { getValue(kSteel, IFIELD, KSTEEL); }
void STCOMBGJ(const int32_t& KSTEEL, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kSteel, KSTEEL, IFIELD, LIST);
}

void GTCOMBCC(const int32_t& IFIELD, const ListTexts&, int32_t& ICON) { getValue(kConcrete25, IFIELD, ICON); }
void STCOMBCC(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kConcrete25, ICON, IFIELD, LIST);
}

void GTCOMBPJ(const int32_t& IFIELD, const ListTexts&, int32_t& JSS) { getValue(kTendon, IFIELD, JSS); }
void STCOMBPJ(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kTendon, JSS, IFIELD, LIST);
}

void GTCOMBJH(const int32_t& IFIELD, const ListTexts&, int32_t& ISS) { getValue(kSteelJH, IFIELD, ISS); }
void STCOMBJH(const int32_t& ISS, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kSteelJH, ISS, IFIELD, LIST);
}

void GTCOMBJQ(const int32_t& IFIELD, const ListTexts&, int32_t& ISS) { getValue(kSteelJQ, IFIELD, ISS); }
void STCOMBJQ(const int32_t& ISS, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kSteelJQ, ISS, IFIELD, LIST);
}

void GTCOMBJJ(const int32_t& IFIELD, const ListTexts&, int32_t& IVAL) { getValue(kJJ, IFIELD, IVAL); }
void STCOMBJJ(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kJJ, IVAL, IFIELD, LIST);
}

void GTCOMBDZ(const int32_t& IFIELD, const ListTexts&, int32_t& IVAL) { getValue(kDZ, IFIELD, IVAL); }
void STCOMBDZ(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kDZ, IVAL, IFIELD, LIST);
}

void GETCMPJL(const int32_t& IFIELD, const ListTexts&, REAL& RATIO) { getValue(kRatio, IFIELD, RATIO); }
void STCOMBPJL(const REAL& RATIO, const int32_t& IFIELD, const ListTexts& LIST) {
    // A ratio within 0.03 of a listed one selects it; further off, entry 1 (0.0) is shown.
    putList(kRatio, IFIELD, LIST, entryOf(kRatio, RATIO, 0.03f));
}

// Unlike the other getters, this one takes no texts argument.
void GTCOMBET(const int32_t& IFIELD, REAL& FACTOR) { getValue(kFactor, IFIELD, FACTOR); }
void STCOMBET(const REAL& FACTOR, const int32_t& IFIELD, const ListTexts& LIST) {
    // The tolerance of 0.2 is wide: 1.1 selects 1.0, 1.4 selects 1.25, and 2.0 matches nothing and
    // shows entry 1.
    putList(kFactor, IFIELD, LIST, entryOf(kFactor, FACTOR, 0.2f));
}

void GTCOMBCO(const int32_t& IFIELD, const ListTexts&, int32_t& ICON) { getValue(kConcrete15, IFIELD, ICON); }
void STCOMBCO(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kConcrete15, ICON, IFIELD, LIST);
}

void GTCOMDIA(const int32_t& IFIELD, const ListTexts&, int32_t& IDIA) { getValue(kBarDia, IFIELD, IDIA); }
void STCOMDIA(const int32_t& IDIA, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kBarDia, IDIA, IFIELD, LIST);
}

void GTCOMDIN(const int32_t& IFIELD, const ListTexts&, int32_t& IDIA) { getValue(kBarDiaOrNone, IFIELD, IDIA); }
void STCOMDIN(const int32_t& IDIA, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kBarDiaOrNone, IDIA, IFIELD, LIST);
}

void GTCOMBC3(const int32_t& IFIELD, const ListTexts&, int32_t& ICON) { getValue(kConcrete30, IFIELD, ICON); }
void STCOMBC3(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kConcrete30, ICON, IFIELD, LIST);
}

void GTCOMBCT(const int32_t& IFIELD, const ListTexts&, int32_t& ICON) { getValue(kConcrete20, IFIELD, ICON); }
void STCOMBCT(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST) {
    setExact(kConcrete20, ICON, IFIELD, LIST);
}

}  // namespace woj
