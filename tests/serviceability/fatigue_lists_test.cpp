// The fatigue dialog's own list routines: the two fatigue bar grades and the
// number of stirrup legs.
#include "serviceability/gpdftgm.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class FatigueLists : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        // The stub dialog must be registered before WDialogLoad reads it; it gives the two list
        // routines one combobox each, 1036 for grades and 1059 for legs.
        tk::overrideResource("dialogs/992.dlg", "DIALOG 992 \"test\" 300 200\n"
                                                "COMBOBOX 1036 \"\" 5 5 60 80\n"
                                                "COMBOBOX 1059 \"\" 5 20 60 80\n"
                                                "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(992);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        ReportUnitsTest::TearDown();
    }
    static int32_t item(int32_t field) {
        int32_t n = 0;
        WDialogGetMenu(field, n);
        return n;
    }
};

TEST_F(FatigueLists, BarGrades) {
    struct Case {
        int32_t grade, item, back;
    };
    // An unlisted grade such as 500 is expected to select the first item, so reading the field
    // back gives 335, not the grade written.
    for (const auto& c : {Case{335, 1, 335}, Case{400, 2, 400}, Case{500, 1, 335}}) {
        STCOMBJ(c.grade, 1036, "335400");
        EXPECT_EQ(item(1036), c.item) << c.grade;
        int32_t grade = 0;
        GTCOMBJ(1036, "335400", grade);
        EXPECT_EQ(grade, c.back) << c.grade;
    }
}

TEST_F(FatigueLists, StirrupLegs) {
    struct Case {
        int32_t legs, item, after;
    };
    // Item is the position in the list, so legs 4 is item 3. Counts outside 2 to 6, like 7 or 1,
    // are expected to select item 1 and change legs itself to 2.
    for (const auto& c : {Case{2, 1, 2}, Case{4, 3, 4}, Case{6, 5, 6}, Case{7, 1, 2}, Case{1, 1, 2}}) {
        int32_t legs = c.legs;
        STCOMGZS(legs, 1059, "  2  3  4  5  6");
        EXPECT_EQ(legs, c.after) << c.legs;
        EXPECT_EQ(item(1059), c.item) << c.legs;
        int32_t back = 0;
        GTCOMGZS(1059, "  2  3  4  5  6", back);
        EXPECT_EQ(back, c.after) << c.legs;
    }
}

}  // namespace
}  // namespace woj::test
