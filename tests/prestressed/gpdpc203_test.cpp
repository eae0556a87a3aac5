// The strand-class list of dialog 147 (WOJ-203).
#include "prestressed/gpdpc203.h"
#include "tests/prestressed/pc_fixture.h"

namespace woj::test {
namespace {

using StrandList = PrestressedTest;

// Setter then getter: a class the list does not hold shows and reads back as 1570.
TEST_F(StrandList, ClassRoundTrip) {
    struct Case { int32_t jss, entry, back; };
    const Case cases[] = {{1570, 1, 1570}, {1720, 2, 1720}, {1860, 3, 1860}, {1960, 4, 1960},
                          {1866, 1, 1570}, {0, 1, 1570}};
    for (const Case& c : cases) {
        STCOMGJX(c.jss, 1037, listStrandClass());
        int32_t entry = 0, jss = 0;
        WDialogGetMenu(1037, entry);
        GTCOMGJX(1037, listStrandClass(), jss);
        EXPECT_EQ(entry, c.entry) << c.jss;
        EXPECT_EQ(jss, c.back) << c.jss;
    }
}

TEST_F(StrandList, NothingSelectedReads1570) {
    int32_t jss = 0;
    GTCOMGJX(1037, listStrandClass(), jss);
    EXPECT_EQ(jss, 1570);
}

}  // namespace
}  // namespace woj::test
