// Bar groups for a required area and the shear-wall dialogs' option lists.
#include <functional>
#include <limits>
#include <utility>

#include "members/walllists.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

using Selector = std::function<void(int32_t&, int32_t&, int32_t&, const REAL&, REAL&)>;

struct GroupCase {
    const char* name;
    Selector pick;
    float areq;
    int32_t nd, nn;
    float aprov;
    int32_t iover;
};

// Each table's groups and its bounds (a group serves up to its own area),
// and past the last group the flag with the largest group, which is short.
TEST(WallBarGroups, TablesBoundsAndOverflow) {
    const GroupCase cases[] = {
        {"DETDIMA4", DETDIMA4, 452.0f, 12, 4, 452.0f, 0},
        {"DETDIMA4", DETDIMA4, 452.1f, 14, 4, 615.0f, 0},
        {"DETDIMA4", DETDIMA4, 0.0f, 12, 4, 452.0f, 0},
        {"DETDIMA4", DETDIMA4, -50.0f, 12, 4, 452.0f, 0},
        {"DETDIMA4", DETDIMA4, 1700.0f, 20, 6, 1884.0f, 0},
        {"DETDIMA4", DETDIMA4, 2545.0f, 18, 10, 2545.0f, 0},
        {"DETDIMA4", DETDIMA4, 3000.0f, 18, 10, 2545.0f, 1},
        {"DETDA616", DETDA616, 1000.0f, 16, 6, 1206.0f, 0},
        {"DETDA616", DETDA616, 2036.1f, 20, 8, 2513.0f, 0},
        {"DETDA616", DETDA616, 3041.0f, 22, 8, 3041.0f, 0},
        {"DETDA616", DETDA616, 3927.0f, 25, 8, 3927.0f, 0},
        {"DETDA616", DETDA616, 4000.0f, 25, 8, 3927.0f, 1},
        {"DETDA614", DETDA614, 950.0f, 16, 6, 1206.0f, 0},
        {"DETDA614", DETDA614, 900.0f, 14, 6, 923.0f, 0},
        {"DETDA614", DETDA614, 5000.0f, 25, 8, 3927.0f, 1},
        {"DETDA612", DETDA612, 950.0f, 16, 6, 1206.0f, 0},
        {"DETDA612", DETDA612, 600.0f, 12, 6, 678.0f, 0},
        {"DETDA612", DETDA612, 5000.0f, 25, 12, 5890.8f, 0},
        {"DETDA612", DETDA612, 14727.0f, 25, 30, 14727.0f, 0},
        {"DETDIMA8", DETDIMA8, 2020.0f, 18, 8, 2036.0f, 0},
        {"DETDIMA8", DETDIMA8, 3142.0f, 20, 10, 3142.0f, 0},
        {"DETDIMA8", DETDIMA8, 4000.0f, 20, 10, 3142.0f, 1},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.areq));
        int32_t iover = 7, nd = 0, nn = 0;
        REAL aprov = 0.0f;
        c.pick(iover, nd, nn, c.areq, aprov);
        EXPECT_EQ(iover, c.iover);
        EXPECT_EQ(nd, c.nd);
        EXPECT_EQ(nn, c.nn);
        EXPECT_FLOAT_EQ(aprov, c.aprov);
    }
}

// DETDA612 past its last group (30 bars of 25) flags and changes nothing.
TEST(WallBarGroups, Da612PastItsLastGroupChangesNothing) {
    int32_t iover = 0, nd = 99, nn = 98;
    REAL aprov = 97.0f;
    DETDA612(iover, nd, nn, 15000.0f, aprov);
    EXPECT_EQ(iover, 1);
    EXPECT_EQ(nd, 99);
    EXPECT_EQ(nn, 98);
    EXPECT_FLOAT_EQ(aprov, 97.0f);
}

// A given count: the smallest bar of 6 to 28 mm whose NN bars reach the
// need; 32 mm and up are never tried, so 2 bars for 2000 mm2 end at 28 mm
// (1231.6) with the flag.
TEST(WallBarGroups, GivenCount) {
    struct Case { int32_t nn; float areq; int32_t nd; float aprov; int32_t iover; };
    const Case cases[] = {
        {4, 600.0f, 14, 615.6f, 0},
        {4, 452.4f, 12, 452.4f, 0},
        {4, 0.0f, 6, 113.2f, 0},
        {6, 1500.0f, 18, 1527.0f, 0},
        {2, 2000.0f, 28, 1231.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nn) + " bars for " + std::to_string(c.areq));
        int32_t iover = 7, nd = 0;
        REAL aprov = 0.0f;
        DETDIMA(iover, nd, c.nn, c.areq, aprov);
        EXPECT_EQ(iover, c.iover);
        EXPECT_EQ(nd, c.nd);
        EXPECT_FLOAT_EQ(aprov, c.aprov);
    }
}

// A need that is no number (or past the magnitudes a REAL argument may
// have) is refused by every selector, and a count below one by DETDIMA: the
// flag says so and the group is left as it was (NaN had been given the
// largest group of each table, DETDIMA 0 bars a 28 mm group of nothing).
// Limits on both sides: the least magnitude and 1e30 are needs, 1 bar is a
// count.
TEST(WallBarGroups, ArgumentsThatAreNoNeedAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<const char*, Selector> selectors[] = {
        {"DETDIMA4", DETDIMA4}, {"DETDA616", DETDA616}, {"DETDA614", DETDA614},
        {"DETDA612", DETDA612}, {"DETDIMA8", DETDIMA8},
        {"DETDIMA 4 bars", [](int32_t& iover, int32_t& nd, int32_t&, const REAL& areq, REAL& aprov) {
             DETDIMA(iover, nd, 4, areq, aprov);
         }},
    };
    struct Need { float areq; bool refused; };
    const Need needs[] = {{nan, true}, {inf, true}, {-inf, true}, {2.0e30f, true}, {1.0e-31f, true},
                          {1.0e30f, false}, {1.0e-30f, false}, {-1.0e-30f, false}, {0.0f, false}};
    for (const auto& [name, pick] : selectors)
        for (const Need& n : needs) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(n.areq));
            int32_t iover = 7, nd = 99, nn = 98;
            REAL aprov = 97.0f;
            pick(iover, nd, nn, n.areq, aprov);
            if (n.refused) {
                EXPECT_EQ(iover, kBarGroupRefused);
                EXPECT_EQ(nd, 99);
                EXPECT_EQ(nn, 98);
                EXPECT_FLOAT_EQ(aprov, 97.0f);
            } else {
                EXPECT_NE(iover, kBarGroupRefused);
            }
        }
    for (const int32_t count : {0, -4, 1}) {
        SCOPED_TRACE(count);
        int32_t iover = 7, nd = 99;
        REAL aprov = 97.0f;
        DETDIMA(iover, nd, count, 100.0f, aprov);
        EXPECT_EQ(iover, count < 1 ? kBarGroupRefused : 0);
        EXPECT_EQ(nd, count < 1 ? 99 : 12);
        EXPECT_FLOAT_EQ(aprov, count < 1 ? 97.0f : 113.1f);
    }
}

class WallLists : public ListFieldTest {};

// Getters: entry to value, anything else (no entry, too far) the fallback.
TEST_F(WallLists, GettersMapEntriesAndFallBack) {
    const int32_t spacing[] = {200, 100, 150, 200, 250, 300, 1000, 200};
    for (int32_t n = 0; n <= 7; ++n) {
        select(n, 7);
        int32_t v = -1;
        GTCOMBJS(kList, ListTexts{}, v);
        EXPECT_EQ(v, spacing[n]) << n;
    }
    struct RealList { const char* name; std::function<void(const int32_t&, const ListTexts&, REAL&)> get;
                      std::vector<float> values; float fallback; };
    const RealList lists[] = {
        {"GTCOMBCV", GTCOMBCV, {1.0f, 1.2f, 1.4f, 1.6f}, 1.0f},
        {"GTCOMBCI", GTCOMBCI, {1.0f, 1.1f}, 1.0f},
        {"GTCOMPSV", GTCOMPSV, {0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f}, 0.15f},
    };
    for (const RealList& l : lists) {
        SCOPED_TRACE(l.name);
        const int32_t n = static_cast<int32_t>(l.values.size());
        for (int32_t e = 0; e <= n + 1; ++e) {
            select(e, n + 1);
            REAL v = -1.0f;
            l.get(kList, ListTexts{}, v);
            EXPECT_FLOAT_EQ(v, e >= 1 && e <= n ? l.values[e - 1] : l.fallback) << e;
        }
    }
}

// Setters: the caller's texts, and the value's entry; the spacing list
// selects entry 1 for a value it lacks, the real lists leave the field alone
// for a value that is not near any entry.
TEST_F(WallLists, SettersSelectTheValue) {
    STCOMBJS(250, kList, ListTexts{" 100", " 150", " 200", " 250", " 300", "1000"});
    EXPECT_EQ(list().entries, (std::vector<std::string>{" 100", " 150", " 200", " 250", " 300", "1000"}));
    EXPECT_EQ(list().selected, 4);
    STCOMBJS(1000, kList, ListTexts{" 100 150 200 250 3001000"});
    EXPECT_EQ(list().selected, 6);
    STCOMBJS(120, kList, ListTexts{" 100 150 200 250 3001000"});
    EXPECT_EQ(list().selected, 1);

    struct Case {
        const char* name;
        std::function<void(const REAL&, const int32_t&, const ListTexts&)> set;
        ListTexts texts;
        float value;
        int32_t entry;   // 0: untouched
    };
    const Case cases[] = {
        {"STCOMBCV 1.22", STCOMBCV, ListTexts{"1.01.21.41.6"}, 1.22f, 2},
        {"STCOMBCV 1.6", STCOMBCV, ListTexts{"1.01.21.41.6"}, 1.6f, 4},
        {"STCOMBCV 1.3", STCOMBCV, ListTexts{"1.01.21.41.6"}, 1.3f, 0},
        {"STCOMBCI 1.1", STCOMBCI, ListTexts{"1.01.1"}, 1.1f, 2},
        {"STCOMBCI 1.04", STCOMBCI, ListTexts{"1.01.1"}, 1.04f, 1},
        {"STCOMBCI 1.2", STCOMBCI, ListTexts{"1.01.1"}, 1.2f, 0},
        {"STCOMPSV 0.2", STCOMPSV, ListTexts{"0.150.200.250.300.350.40"}, 0.2f, 2},
        {"STCOMPSV 0.40", STCOMPSV, ListTexts{"0.150.200.250.300.350.40"}, 0.4f, 6},
        {"STCOMPSV 0.22", STCOMPSV, ListTexts{"0.150.200.250.300.350.40"}, 0.22f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WDialogPutMenu(kList, {"before"}, 6, 1, 1);
        c.set(c.value, kList, c.texts);
        if (c.entry == 0) {
            EXPECT_EQ(list().entries, std::vector<std::string>{"before"});
        } else {
            EXPECT_EQ(list().selected, c.entry);
            EXPECT_NE(list().entries.size(), 1u);
        }
    }
    STCOMPSV(0.3f, kList, ListTexts{"0.150.200.250.300.350.40"});
    EXPECT_EQ(list().entries, (std::vector<std::string>{"0.15", "0.20", "0.25", "0.30", "0.35", "0.40"}));
}

}  // namespace
}  // namespace woj::test
