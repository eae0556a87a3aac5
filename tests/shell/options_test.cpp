// Option-list mapper pairs on a list field of the current dialog.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/options.h"
#include "runtime/format.h"
#include "tests/basis/basis_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// Checks the setter and getter pairs that tie a value to an entry of a list field. Each test runs
// them on the two lists of a dialog loaded fresh for it. A setter loads the caller's texts as the
// list's entries and selects the entry whose value matches, or a fixed default entry. A getter
// turns the selected position back into a value, or into the pair's default when nothing is
// selected or the position lies past its values. The named cases show that the getter's value
// comes from the position, not from the entry's text.
constexpr int32_t kList = 1035;

class OptionsTest : public BasisTest {
protected:
    // Each test starts with the list fields 1035 and 1036 empty, so an entry or selection seen
    // afterwards was put there by the call under test.
    void SetUp() override {
        BasisTest::SetUp();
        std::optional<tk::DialogTemplate> t = tk::parseDialogTemplate(
            "DIALOG 900 \"lists\" 200 100\n"
            "COMBOBOX 1035 \"\" 5 5 60 80\n"
            "COMBOBOX 1036 \"\" 5 25 60 80\n"
            "[Menus]\n");
        ASSERT_TRUE(t.has_value());
        ASSERT_TRUE(tk::model().loadDialog(*t));
    }
    static const tk::Field& list(int32_t id = kList) { return *tk::model().currentDialog()->field(id); }
    static std::vector<std::string> entries(int32_t id = kList) { return list(id).entries; }
    static int32_t selected(int32_t id = kList) { return list(id).selected; }
    // Select entry n of a field holding `count` blank entries.
    static void select(int32_t n, int32_t count) {
        // Entry n of a list refilled with count copies of "x"; the tests pass 0 for no selection
        // and count above the pair's value count to reach a position past them.
        WDialogPutMenu(kList, std::vector<std::string>(static_cast<std::size_t>(count), "x"), 1, count, n);
    }
};

// A setter/getter pair with its ordered values, entry 1 first, and what each does on a value or
// position it does not know.
struct IntPair {
    const char* name;
    std::function<void(const int32_t&, const ListTexts&, int32_t&)> get;
    std::function<void(const int32_t&, const int32_t&, const ListTexts&)> set;
    std::vector<int32_t> values;
    // textLength is the width of each caller text; getterDefault is what the getter gives for an
    // unknown position; setterDefaultEntry is the entry a setter selects for a value none of the
    // entries match; outside is such a value.
    int32_t textLength, getterDefault, setterDefaultEntry, outside;
};

std::vector<IntPair> intPairs() {
    return {
        {"GETCOMBO", GETCOMBO, SETCOMBO,
         {200, 240, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400},
         4, 200, 1, 1500},
        {"GTCOMBGD", GTCOMBGD, STCOMBGD, {6, 7, 8, 10, 12, 14, 16}, 3, 6, 1, 9},
        {"GTCOMBGJ", GTCOMBGJ, STCOMBGJ, {235, 300, 335, 400, 500, 600}, 3, 300, 1, 345},
        {"GTCOMBCC", GTCOMBCC, STCOMBCC, {25, 30, 35, 40, 45, 50}, 3, 25, 1, 20},
        {"GTCOMBPJ", GTCOMBPJ, STCOMBPJ, {650, 800, 970, 980, 1080, 1230, 1270, 1470, 1570, 1720, 1860, 1960}, 4, 650, 1, 1577},
        {"GTCOMBJH", GTCOMBJH, STCOMBJH, {335, 400, 500, 600}, 3, 400, 2, 300},
        {"GTCOMBJQ", GTCOMBJQ, STCOMBJQ, {335, 400, 500}, 3, 400, 2, 600},
        {"GTCOMBJJ", GTCOMBJJ, STCOMBJJ, {100, 110, 120, 130, 140, 150, 180, 200}, 3, 100, 1, 160},
        {"GTCOMBDZ", GTCOMBDZ, STCOMBDZ, {1, 2, 3, 4, 5}, 8, 1, 1, 6},
        {"GTCOMBCO", GTCOMBCO, STCOMBCO, {15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 15, 1, 85},
        {"GTCOMDIA", GTCOMDIA, STCOMDIA, {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 3, 12, 1, 10},
        {"GTCOMDIN", GTCOMDIN, STCOMDIN, {0, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 3, 0, 1, 10},
        {"GTCOMBC3", GTCOMBC3, STCOMBC3, {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 30, 1, 25},
        {"GTCOMBCT", GTCOMBCT, STCOMBCT, {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 3, 20, 1, 15},
    };
}

// The caller's texts: one per value, right-justified, and two spare ones
// that a setter must not load.
std::vector<std::string> textsFor(const std::vector<int32_t>& values, int32_t length) {
    std::vector<std::string> t;
    // With length 3 and value 6, the text is "  6", as in the named cases.
    for (int32_t v : values) t.push_back(fmtI(length, v));
    // The two spare texts sit after the last value, so a setter that loaded them would leave more
    // entries than values.
    t.push_back(std::string(static_cast<std::size_t>(length), 'X'));
    t.push_back(std::string(static_cast<std::size_t>(length), 'Y'));
    return t;
}

TEST_F(OptionsTest, IntegerPairsMapEveryEntryBothWays) {
    for (const IntPair& p : intPairs()) {
        SCOPED_TRACE(p.name);
        const int32_t n = static_cast<int32_t>(p.values.size());
        const std::vector<std::string> texts = textsFor(p.values, p.textLength);
        std::vector<std::string> loaded;
        // Entries keep a text's leading blanks and lose trailing ones, so "  6" is loaded as it
        // stands.
        for (int32_t i = 0; i < n; ++i) loaded.push_back(trimRight(texts[static_cast<std::size_t>(i)]));
        for (int32_t i = 1; i <= n; ++i) {
            p.set(p.values[static_cast<std::size_t>(i - 1)], kList, texts);
            EXPECT_EQ(selected(), i);
            EXPECT_EQ(entries(), loaded);
            int32_t got = -1;
            p.get(kList, texts, got);
            EXPECT_EQ(got, p.values[static_cast<std::size_t>(i - 1)]);
        }
    }
}

TEST_F(OptionsTest, IntegerPairsFallBackToTheirDefaults) {
    for (const IntPair& p : intPairs()) {
        SCOPED_TRACE(p.name);
        const int32_t n = static_cast<int32_t>(p.values.size());
        const std::vector<std::string> texts = textsFor(p.values, p.textLength);
        // The value of no entry must still load exactly n entries while selecting the pair's
        // default entry, for GTCOMBJH entry 2 (400).
        p.set(p.outside, kList, texts);
        EXPECT_EQ(selected(), p.setterDefaultEntry);
        EXPECT_EQ(entries().size(), static_cast<std::size_t>(n));
        // Nothing selected, and a position beyond the pair's entries.
        for (int32_t pos : {0, n + 1}) {
            // The list is given n+2 entries, so position n+1 exists but maps to no value of the
            // pair.
            select(pos, n + 2);
            int32_t got = -1;
            p.get(kList, texts, got);
            EXPECT_EQ(got, p.getterDefault) << pos;
        }
    }
}

TEST_F(OptionsTest, NamedCases) {
    const std::vector<std::string> dia = {"  6", "6.5", "  8", " 10", " 12", " 14", " 16"};
    int32_t v = 0;
    select(2, 7);
    // The second text is "6.5", yet the getter gives 7, the pair's second value.
    GTCOMBGD(kList, dia, v);
    EXPECT_EQ(v, 7);
    STCOMBGD(7, kList, dia);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(entries()[1], "6.5");

    // 345 is not among 235…600, so entry 1 is selected, while the getter below defaults to 300.
    STCOMBGJ(345, kList, "235300335400500600");
    EXPECT_EQ(selected(), 1);
    select(0, 6);
    GTCOMBGJ(kList, "235300335400500600", v);
    EXPECT_EQ(v, 300);

    // 300 is not among 335…600, so GTCOMBJH's default entry 2 is selected.
    STCOMBJH(300, kList, "335400500600");
    EXPECT_EQ(selected(), 2);

    select(1, 13);
    // Entry 1 of GTCOMDIN is 0, got even with an empty text list.
    GTCOMDIN(kList, "", v);
    EXPECT_EQ(v, 0);
}

TEST_F(OptionsTest, SectionSizeMatchesWithinOneMillimetre) {
    // Twenty-two texts four wide; the last reads " 400", but position 22 still gives 1400.
    const std::string texts = " 200 240 250 300 350 400 450 500 550 600 650 700 750 800 850 900 9501000110012001300 400";
    const struct { int32_t size, entry; } cases[] = {
        {1301, 21}, {1299, 21}, {1399, 22}, {1302, 1}, {241, 2}, {249, 3}, {199, 1}, {-5, 1},
    };
    for (const auto& c : cases) {
        SETCOMBO(c.size, kList, texts);
        EXPECT_EQ(selected(), c.entry) << c.size;
    }
    int32_t v = 0;
    select(21, 22);
    GETCOMBO(kList, texts, v);
    EXPECT_EQ(v, 1300);
    select(22, 22);
    GETCOMBO(kList, texts, v);
    EXPECT_EQ(v, 1400);
}

TEST_F(OptionsTest, RealPairsMatchWithinTheirTolerance) {
    const std::string factors = "1.001.251.50";
    // 1.4 still selects 1.25 though 1.5 is nearer; 2.0 and 0.5 match nothing and fall back to
    // entry 1.
    const struct { float value; int32_t entry; } et[] = {
        {1.0f, 1}, {1.1f, 1}, {1.2f, 2}, {1.25f, 2}, {1.3f, 2}, {1.4f, 2}, {1.5f, 3}, {1.69f, 3}, {2.0f, 1}, {0.5f, 1},
    };
    for (const auto& c : et) {
        STCOMBET(c.value, kList, factors);
        EXPECT_EQ(selected(), c.entry) << c.value;
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"1.00", "1.25", "1.50"}));

    const std::string ratios = "0.000.500.550.600.650.700.750.800.850.900.951.001.051.101.151.201.251.30";
    const struct { float value; int32_t entry; } pjl[] = {
        {0.0f, 1}, {0.51f, 2}, {0.525f, 2}, {0.4f, 1}, {0.55f, 3}, {1.3f, 18}, {1.32f, 18}, {1.4f, 1},
    };
    for (const auto& c : pjl) {
        STCOMBPJL(c.value, kList, ratios);
        EXPECT_EQ(selected(), c.entry) << c.value;
    }
    EXPECT_EQ(entries().size(), 18u);

    const float ratioValues[] = {0.0f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f,
                                 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f};
    REAL r = -1.0f;
    for (int32_t i = 1; i <= 18; ++i) {
        select(i, 18);
        GETCMPJL(kList, ratios, r);
        EXPECT_EQ(r.f(), ratioValues[i - 1]) << i;
    }
    // With nothing selected GETCMPJL gives 0.0, the value of its first entry.
    select(0, 18);
    GETCMPJL(kList, ratios, r);
    EXPECT_EQ(r.f(), 0.0f);

    const float factorValues[] = {1.0f, 1.25f, 1.5f};
    for (int32_t i = 1; i <= 3; ++i) {
        select(i, 3);
        // GTCOMBET takes no texts, so its values are fixed by position.
        GTCOMBET(kList, r);
        EXPECT_EQ(r.f(), factorValues[i - 1]);
    }
    // Position 4 lies past the three factors and gives the default 1.0.
    select(4, 5);
    GTCOMBET(kList, r);
    EXPECT_EQ(r.f(), 1.0f);
}

TEST_F(OptionsTest, TextsArriveHoweverTheCallerHoldsThem) {
    const std::vector<std::string> expect = {"C25", "C30", "C35", "C40", "C45", "C50"};
    // One string holding the texts back to back is cut every three characters into six entries.
    STCOMBCC(30, kList, "C25C30C35C40C45C50");
    EXPECT_EQ(entries(), expect);
    EXPECT_EQ(selected(), 2);

    // An array of fixed three-character texts loads the same six entries.
    Chars<3> arr[6] = {"C25", "C30", "C35", "C40", "C45", "C50"};
    STCOMBCC(50, kList, arr);
    EXPECT_EQ(entries(), expect);
    EXPECT_EQ(selected(), 6);

    // One text per entry, shorter than the pair's length: each stays whole.
    STCOMBPJ(800, kList, std::vector<std::string>{"650", "800", "970"});
    EXPECT_EQ(entries().size(), 12u);
    EXPECT_EQ(entries()[0], "650");
    EXPECT_EQ(entries()[1], "800");
    EXPECT_EQ(entries()[3], "");
    EXPECT_EQ(selected(), 2);

    // Fewer texts than entries: the rest are blank, never read past the end.
    STCOMBCC(35, kList, "C25C30");
    EXPECT_EQ(entries(), (std::vector<std::string>{"C25", "C30", "", "", "", ""}));
    EXPECT_EQ(selected(), 3);
}

TEST_F(OptionsTest, OnlyTheNamedFieldChangesAndAMissingFieldIsIgnored) {
    // Only field 1036 is filled and selected; kList keeps the empty list it opened with.
    STCOMBGJ(400, 1036, "235300335400500600");
    EXPECT_EQ(selected(1036), 4);
    EXPECT_TRUE(entries(kList).empty());
    // Field 4711 is not in the dialog, so the setter finds nothing to fill and the getter gives
    // GTCOMBGJ's default.
    STCOMBGJ(400, 4711, "235300335400500600");
    int32_t v = -1;
    GTCOMBGJ(4711, "", v);
    EXPECT_EQ(v, 300);
    EXPECT_TRUE(fe.messages().empty());
}

}  // namespace
}  // namespace woj::test
