// The failed items of a check: named once each, in the order found, in the
// brief report's words or the sheet's, and the verdict they make.
#include "report/faileditems.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace woj::test {
namespace {

TEST(FailedItems, NamesEachFailedItemOnceInItsOwnWords) {
    struct Case {
        const char* what;
        bool capacity, cracking, stage;
        const char *brief, *sheet, *joinedWith;
    };
    const std::vector<Case> cases = {
        {"none failed", false, false, false, "满足各项要求；截面超筋", "满足各项要求；截面超筋", ""},
        {"one", false, true, false, "不满足要求：Mu≥Mcr；截面超筋", R"(不满足要求：$M_u\geq M_{cr}$；截面超筋)",
         "Mu≥Mcr"},
        {"all, in the order added", true, true, true, "不满足要求：承载力、Mu≥Mcr、张拉阶段；截面超筋",
         R"(不满足要求：承载力、$M_u\geq M_{cr}$、张拉阶段；截面超筋)", "承载力及Mu≥Mcr及张拉阶段"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FailedItems f;
        f.add(c.capacity, "承载力");
        f.add(c.cracking, "Mu≥Mcr", R"($M_u\geq M_{cr}$)");
        f.add(c.stage, "张拉阶段");
        // an item found failed a second time is not named again
        f.add(c.stage, "张拉阶段");
        EXPECT_EQ(f.empty(), !(c.capacity || c.cracking || c.stage));
        EXPECT_EQ(f.verdict(false, "满足各项要求", "；截面超筋"), c.brief);
        EXPECT_EQ(f.verdict(true, "满足各项要求", "；截面超筋"), c.sheet);
        EXPECT_EQ(f.joined(false, "及"), c.joinedWith);
        EXPECT_EQ(f.has("张拉阶段"), c.stage);
    }
}

}  // namespace
}  // namespace woj::test
