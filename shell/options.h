// Option-list mapper pairs: a getter turns the selected entry of a list
// field of the current dialog into the engineering value it stands for; a
// setter loads the list texts into the field and selects the value's entry.
// The values and their order belong to the pair; the texts to the caller.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/real.h"
#include "runtime/text.h"

namespace woj {

// The caller's list texts, whatever way the caller holds them: one text per
// entry, or all entries packed end to end ("C25C30C35..."). The setters cut
// them into the pair's own fixed text length; the getters never read them.
class ListTexts {
public:
    ListTexts() = default;
    ListTexts(const char* packed) : items_{std::string(packed)} {}               // NOLINT
    ListTexts(std::string_view packed) : items_{std::string(packed)} {}          // NOLINT
    ListTexts(const std::string& packed) : items_{packed} {}                     // NOLINT
    ListTexts(std::initializer_list<std::string_view> items) { for (auto s : items) items_.emplace_back(s); }
    ListTexts(const std::vector<std::string>& items) : items_(items) {}          // NOLINT
    template <std::size_t N>
    ListTexts(const std::vector<Chars<N>>& items) { for (const auto& s : items) items_.push_back(s.str()); }  // NOLINT
    template <std::size_t N, std::size_t M>
    ListTexts(const std::array<Chars<N>, M>& items) { for (const auto& s : items) items_.push_back(s.str()); }  // NOLINT
    template <std::size_t N, std::size_t M>
    ListTexts(const Chars<N> (&items)[M]) { for (const auto& s : items) items_.push_back(s.str()); }  // NOLINT
    template <std::size_t M>
    ListTexts(const std::string (&items)[M]) : items_(items, items + M) {}       // NOLINT
    template <std::size_t M>
    ListTexts(const char* const (&items)[M]) : items_(items, items + M) {}       // NOLINT

    // n texts of `length` bytes each: one text per entry, padded or cut, or
    // cut from a single packed text; entries the caller did not give are blank.
    std::vector<std::string> entries(int32_t n, int32_t length) const;

private:
    std::vector<std::string> items_;
};

// A pair over a dialog's own list of whole-number values, texts of `length`:
// the getter's value is that of the entry selected in list field IFIELD, the
// first value for none or any other entry; the setter loads the list and
// selects the entry of IVAL, the first for a value not in the list.
int32_t selectedListValue(int32_t IFIELD, std::span<const int32_t> values);
void putValueList(int32_t IVAL, int32_t IFIELD, const ListTexts& LIST, int32_t length,
                  std::span<const int32_t> values);

// The list texts most dialogs show, one text per entry (shared, so that
// every dialog offers the same words).
const std::vector<std::string>& steelGradeTexts();      // "235" .. "600": 6 of 3 bytes
const std::vector<std::string>& concreteGradeTexts();   // "C20" .. "C80": 13 of 3 bytes
const std::vector<std::string>& prestressClassTexts();  // " 650" .. "1960": 12 of 4 bytes

// Section size in mm, 200..1400 (22 entries, texts of 4).
void GETCOMBO(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ISIZE);
void SETCOMBO(const int32_t& ISIZE, const int32_t& IFIELD, const ListTexts& LIST);
// Bar diameter code 6, 7 (6.5 mm), 8..16 (7 entries, texts of 3).
void GTCOMBGD(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IDG);
void STCOMBGD(const int32_t& IDG, const int32_t& IFIELD, const ListTexts& LIST);
// Steel grade 235..600 (6 entries, texts of 3).
void GTCOMBGJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& KSTEEL);
void STCOMBGJ(const int32_t& KSTEEL, const int32_t& IFIELD, const ListTexts& LIST);
// Concrete grade C25..C50 (6 entries, texts of 3).
void GTCOMBCC(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ICON);
void STCOMBCC(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST);
// Prestressing strength class 650..1960 (12 entries, texts of 4).
void GTCOMBPJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& JSS);
void STCOMBPJ(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST);
// Steel grade 335..600 (4 entries, texts of 3), default 400.
void GTCOMBJH(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ISS);
void STCOMBJH(const int32_t& ISS, const int32_t& IFIELD, const ListTexts& LIST);
// Steel grade 335..500 (3 entries, texts of 3), default 400.
void GTCOMBJQ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ISS);
void STCOMBJQ(const int32_t& ISS, const int32_t& IFIELD, const ListTexts& LIST);
// 100..200 (8 entries, texts of 3).
void GTCOMBJJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IVAL);
void STCOMBJJ(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST);
// The position itself, 1..5 (texts of 8).
void GTCOMBDZ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IVAL);
void STCOMBDZ(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST);
// Ratio 0.0, 0.5..1.3 (18 entries, texts of 4), matched within 0.03.
void GETCMPJL(const int32_t& IFIELD, const ListTexts& LIST, REAL& RATIO);
void STCOMBPJL(const REAL& RATIO, const int32_t& IFIELD, const ListTexts& LIST);
// Factor 1.0, 1.25, 1.5 (texts of 4), matched within 0.2.
void GTCOMBET(const int32_t& IFIELD, REAL& FACTOR);
void STCOMBET(const REAL& FACTOR, const int32_t& IFIELD, const ListTexts& LIST);
// Concrete grade C15..C80 (14 entries, texts of 3).
void GTCOMBCO(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ICON);
void STCOMBCO(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST);
// Bar diameter 12..50 mm (12 entries, texts of 3).
void GTCOMDIA(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IDIA);
void STCOMDIA(const int32_t& IDIA, const int32_t& IFIELD, const ListTexts& LIST);
// Bar diameter 0 (none), 12..50 mm (13 entries, texts of 3).
void GTCOMDIN(const int32_t& IFIELD, const ListTexts& LIST, int32_t& IDIA);
void STCOMDIN(const int32_t& IDIA, const int32_t& IFIELD, const ListTexts& LIST);
// Concrete grade C30..C80 (11 entries, texts of 3).
void GTCOMBC3(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ICON);
void STCOMBC3(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST);
// Concrete grade C20..C80 (13 entries, texts of 3).
void GTCOMBCT(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ICON);
void STCOMBCT(const int32_t& ICON, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
