// The E_s option list of the crack-width dialogs: which entry a modulus
// selects, and which modulus an entry stands for.
#include "serviceability/gpdlgdcr.h"
#include "tests/serviceability/crack_fixture.h"

namespace woj::test {
namespace {

using CrackEsList = CrackTest;

TEST_F(CrackEsList, SetterSelectsTheNearEntryOr200000) {
    struct Case { REAL ES; int32_t entry; };
    const Case cases[] = {
        {195000.0f, 1}, {195008.0f, 1}, {194990.0f, 1},   // 195000 within 10.2
        {195011.0f, 2},                                    // just beyond: no match
        {200000.0f, 2}, {200000.1f, 2}, {199000.0f, 2},
        {205000.0f, 3}, {205000.5f, 2}, {210000.0f, 4}, {0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.ES));
        STCOMBES(c.ES, 1036, listEs());
        int32_t entry = 0;
        WDialogGetMenu(1036, entry);
        EXPECT_EQ(entry, c.entry);
        REAL back = 0.0f;
        GTCOMBES(1036, listEs(), back);
        EXPECT_EQ(double(back), 190000.0 + 5000.0 * entry);
    }
}

TEST_F(CrackEsList, GetterReadsAnIndexOutsideTheListAs200000) {
    for (int32_t index : {0, 5}) {
        WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, index);
        REAL ES = 1.0f;
        GTCOMBES(1036, listEs(), ES);
        EXPECT_EQ(double(ES), 200000.0);
    }
}

}  // namespace
}  // namespace woj::test
