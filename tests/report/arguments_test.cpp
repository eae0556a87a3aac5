// The one line that names an argument a library routine refuses, on each
// report: in words with its symbol, its value as the caller gave it, what it
// must be, and that the routine did not compute.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "report/arguments.h"
#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Each Argument pairs the brief report's words with the sheet's. Where the sheet's words end in a
// math span, the refusal puts the value inside it (截面宽度$b=0$). Otherwise it opens a span of its
// own (C$=14$).
const Argument kWidth{"截面宽度b", "截面宽度$b$"};
const Argument kGamma{"重要性系数γ0", R"(重要性系数$\gamma_0$)"};
const Argument kGrade{"混凝土强度等级C", "混凝土强度等级C"};
const Argument kBar{"纵筋直径", "纵筋直径"};
const Argument kHoop{"箍筋直径", "箍筋直径"};

// The cases read what the routine wrote through the sheet fixture's newSheet and unitRecords: unit
// 8 holds the brief report and unit 9 the sheet.
class ArgumentCheckTest : public SheetTest {};

// Each check on both sides of its limit: nothing where the value lies
// within, else its line on each report (nullptr: taken).
TEST_F(ArgumentCheckTest, EachCheckAtItsLimit) {
    // A case with both texts nullptr expects the check to take its value and write nothing.
    struct Case {
        const char* what;
        // A callable lets each case call a different check with that check's own argument types on
        // one ArgumentCheck.
        std::function<void(ArgumentCheck&)> check;
        const char* brief;
        const char* sheet;
    };
    // The pairs at a bound show which bounds are inclusive. wholeAbove(0, 0) refuses, while
    // wholeAtLeast at 15, wholeWithin at its top of 80 and atLeast at 0.9 all take the value.
    const std::vector<Case> cases = {
        {"whole above, at the bound", [](ArgumentCheck& c) { c.wholeAbove(kWidth, 0, 0); },
         "截面宽度b=0超出适用范围(应大于0), ROUTINE未计算", R"(截面宽度$b=0$超出适用范围(应大于$0$),\ ROUTINE未计算\\[9pt])"},
        {"whole above, past it", [](ArgumentCheck& c) { c.wholeAbove(kWidth, 1, 0); }, nullptr, nullptr},
        {"whole at least", [](ArgumentCheck& c) { c.wholeAtLeast(kGrade, 14, 15); },
         "混凝土强度等级C=14超出适用范围(不应小于15), ROUTINE未计算",
         R"(混凝土强度等级C$=14$超出适用范围(不应小于$15$),\ ROUTINE未计算\\[9pt])"},
        {"whole at least, at the bound", [](ArgumentCheck& c) { c.wholeAtLeast(kGrade, 15, 15); }, nullptr, nullptr},
        {"whole at most", [](ArgumentCheck& c) { c.wholeAtMost({"箍筋直径", "箍筋直径"}, 51, 50); },
         "箍筋直径=51超出适用范围(不应大于50), ROUTINE未计算",
         R"(箍筋直径$=51$超出适用范围(不应大于$50$),\ ROUTINE未计算\\[9pt])"},
        {"whole within, below", [](ArgumentCheck& c) { c.wholeWithin(kGrade, -1, 15, 80); },
         "混凝土强度等级C=-1超出适用范围(应在15至80之间), ROUTINE未计算",
         R"(混凝土强度等级C$=-1$超出适用范围(应在$15$至$80$之间),\ ROUTINE未计算\\[9pt])"},
        {"whole within, at the top", [](ArgumentCheck& c) { c.wholeWithin(kGrade, 80, 15, 80); }, nullptr, nullptr},
        // A REAL a little below its bound prints so, never as the bound.
        {"at least, just below", [](ArgumentCheck& c) { c.atLeast(kGamma, std::nextafter(0.9f, 0.0f), 0.9f); },
         "重要性系数γ0=0.8999999超出适用范围(不应小于0.9), ROUTINE未计算",
         R"(重要性系数$\gamma_0=0.8999999$超出适用范围(不应小于$0.9$),\ ROUTINE未计算\\[9pt])"},
        {"at least, at the bound", [](ArgumentCheck& c) { c.atLeast(kGamma, 0.9f, 0.9f); }, nullptr, nullptr},
        {"above", [](ArgumentCheck& c) { c.above(kWidth, -0.5f, 0.0f); },
         "截面宽度b=-0.5超出适用范围(应大于0), ROUTINE未计算",
         R"(截面宽度$b=-0.5$超出适用范围(应大于$0$),\ ROUTINE未计算\\[9pt])"},
        {"within, above", [](ArgumentCheck& c) { c.within({"βc", R"($\beta_c$)"}, 1.0000001f, 0.8f, 1.0f); },
         "βc=1.0000001超出适用范围(应在0.8至1之间), ROUTINE未计算",
         R"($\beta_c=1.0000001$超出适用范围(应在$0.8$至$1$之间),\ ROUTINE未计算\\[9pt])"},
        // A value that is no number in words, outside mathematics, by
        // each check that takes a REAL.
        {"above, no number", [](ArgumentCheck& c) { c.above(kWidth, std::nanf(""), 0.0f); },
         "截面宽度b=非数值超出适用范围(应为有限的数), ROUTINE未计算",
         R"(截面宽度$b$=非数值超出适用范围(应为有限的数),\ ROUTINE未计算\\[9pt])"},
        {"within, infinite", [](ArgumentCheck& c) { c.within(kWidth, kInfinity, 0.0f, 1.0f); },
         "截面宽度b=无穷大超出适用范围(应为有限的数), ROUTINE未计算",
         R"(截面宽度$b$=无穷大超出适用范围(应为有限的数),\ ROUTINE未计算\\[9pt])"},
        {"finite, minus infinity", [](ArgumentCheck& c) { c.finite({"弯矩M", "弯矩$M$"}, -kInfinity); },
         "弯矩M=负无穷大超出适用范围(应为有限的数), ROUTINE未计算",
         R"(弯矩$M$=负无穷大超出适用范围(应为有限的数),\ ROUTINE未计算\\[9pt])"},
        {"finite, a number", [](ArgumentCheck& c) { c.finite({"弯矩M", "弯矩$M$"}, -1.0e30f); }, nullptr, nullptr},
        {"steel grade off the table", [](ArgumentCheck& c) { c.steelGrade({"钢筋强度等级", "钢筋强度等级"}, 450); },
         "钢筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ROUTINE未计算",
         R"(钢筋强度等级$=450$超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中),\ ROUTINE未计算\\[9pt])"},
        {"steel grade of the table", [](ArgumentCheck& c) { c.steelGrade({"钢筋强度等级", "钢筋强度等级"}, 600); },
         nullptr, nullptr},
        {"bar diameter between the table's", [](ArgumentCheck& c) { c.barDiameter(kBar, 9); },
         "纵筋直径=9超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), ROUTINE未计算",
         R"(纵筋直径$=9$超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中),\ ROUTINE未计算\\[9pt])"},
        {"bar diameter past the table", [](ArgumentCheck& c) { c.barDiameter(kBar, 51); },
         "纵筋直径=51超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), ROUTINE未计算",
         R"(纵筋直径$=51$超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中),\ ROUTINE未计算\\[9pt])"},
        {"bar diameter 6.5", [](ArgumentCheck& c) { c.barDiameter(kBar, 7); }, nullptr, nullptr},
        {"bar diameter 50", [](ArgumentCheck& c) { c.barDiameter(kBar, 50); }, nullptr, nullptr},
        // The two-leg table's code 0 stands for no stirrup, not a bar.
        {"hoop diameter 0", [](ArgumentCheck& c) { c.hoopDiameter(kHoop, 0); },
         "箍筋直径=0超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), ROUTINE未计算",
         R"(箍筋直径$=0$超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中),\ ROUTINE未计算\\[9pt])"},
        {"hoop diameter of the bar table alone", [](ArgumentCheck& c) { c.hoopDiameter(kHoop, 18); },
         "箍筋直径=18超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), ROUTINE未计算",
         R"(箍筋直径$=18$超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中),\ ROUTINE未计算\\[9pt])"},
        {"hoop diameter 6", [](ArgumentCheck& c) { c.hoopDiameter(kHoop, 6); }, nullptr, nullptr},
        {"hoop diameter 16", [](ArgumentCheck& c) { c.hoopDiameter(kHoop, 16); }, nullptr, nullptr},
        // A relation among arguments, its value as the caller prints it.
        {"relation", [](ArgumentCheck& c) {
             // A false condition refuses. The value string stands verbatim after "=", and the
             // sheet's value goes inside the argument's math span, so the span closes after "=0".
             c.require(false, {"h-a-a'", R"($h-a_s-a^,_s$)"}, std::string("2000-1800-200=0"), {"应大于0", "应大于$0$"});
         },
         "h-a-a'=2000-1800-200=0超出适用范围(应大于0), ROUTINE未计算",
         R"($h-a_s-a^,_s=2000-1800-200=0$超出适用范围(应大于$0$),\ ROUTINE未计算\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs units holding only its own records, since the expectations below match
        // exactly one record or none.
        newSheet();
        // ROUTINE is the name the refusal prints before 未计算.
        ArgumentCheck check("ROUTINE");
        c.check(check);
        // report() returns whether it wrote a refusal, so a case that passes must return false.
        EXPECT_EQ(check.report(), c.brief != nullptr);
        if (c.brief) {
            // The brief record carries one leading blank before the words, unlike the sheet's
            // record and first().
            EXPECT_THAT(unitRecords(8), ElementsAre(std::string(" ") + c.brief));
            EXPECT_THAT(unitRecords(9), ElementsAre(c.sheet));
            // first() gives the refusal's brief words without the blank the brief record adds.
            EXPECT_EQ(check.first(), c.brief);
        } else {
            // On a pass, only the sheet unit and first() are checked, and first() is the empty
            // string.
            EXPECT_THAT(unitRecords(9), IsEmpty());
            EXPECT_EQ(check.first(), "");
        }
    }
}

// The codes a table's words list are those its table holds, no more and no
// fewer: each code listed is taken, each other code from -1 to 100 refused.
TEST_F(ArgumentCheckTest, DiameterTablesNameTheirCodes) {
    // A pointer to the member function lets one loop drive both barDiameter and hoopDiameter.
    struct Table {
        const char* name;
        void (ArgumentCheck::*check)(const Argument&, int32_t);
        std::vector<int32_t> codes;
    };
    const Table tables[] = {
        {"bars", &ArgumentCheck::barDiameter, {6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}},
        {"hoops", &ArgumentCheck::hoopDiameter, {6, 7, 8, 10, 12, 14, 16}},
    };
    for (const Table& t : tables) {
        // -1 is in neither table, so the probe is refused and its words carry the table's list.
        ArgumentCheck probe("ROUTINE");
        (probe.*t.check)(kBar, -1);
        const std::string words = probe.first();
        std::string listed;
        // This builds the list as the words spell it, with code 7 written "7即6.5". For hoops it
        // gives "6,7即6.5,8,10,12,14,16".
        for (int32_t code : t.codes) listed += (listed.empty() ? "" : ",") + (code == 7 ? std::string("7即6.5") : std::to_string(code));
        // Matching the whole parenthesised list shows the words name exactly these codes, in this
        // order, with nothing added.
        EXPECT_NE(words.find("表(" + listed + ")中"), std::string::npos) << words;
        // The sweep covers 0, the gaps between listed codes (9 among bars, 18 among hoops) and
        // values past the last code.
        for (int32_t code = -1; code <= 100; ++code) {
            ArgumentCheck c("ROUTINE");
            (c.*t.check)(kBar, code);
            const bool listedCode = std::find(t.codes.begin(), t.codes.end(), code) != t.codes.end();
            // refused() answers without writing anything, so no sheet is needed for these probes.
            EXPECT_EQ(c.refused(), !listedCode) << t.name << " " << code;
        }
    }
}

// Every argument refused has its line, in the order checked; the first is
// the result field's.
TEST_F(ArgumentCheckTest, EveryArgumentRefusedInOrder) {
    ArgumentCheck c("WALLCM");
    c.wholeAbove(kWidth, -1, 0);
    // 1.0 is at least 0.9, so this check adds no line between the two refusals.
    c.atLeast(kGamma, 1.0f, 0.9f);
    // 90 is above the top of 80, which gives a second refusal after the width's.
    c.wholeWithin(kGrade, 90, 15, 80);
    EXPECT_TRUE(c.refused());
    // One report() call writes every refusal, each as its own record on both units.
    EXPECT_TRUE(c.report());
    EXPECT_THAT(unitRecords(8), ElementsAre(" 截面宽度b=-1超出适用范围(应大于0), WALLCM未计算",
                                            " 混凝土强度等级C=90超出适用范围(应在15至80之间), WALLCM未计算"));
    EXPECT_THAT(unitRecords(9),
                ElementsAre(R"(截面宽度$b=-1$超出适用范围(应大于$0$),\ WALLCM未计算\\[9pt])",
                            R"(混凝土强度等级C$=90$超出适用范围(应在$15$至$80$之间),\ WALLCM未计算\\[9pt])"));
    // first() stays with the earliest refusal even though a later check also failed.
    EXPECT_EQ(c.first(), "截面宽度b=-1超出适用范围(应大于0), WALLCM未计算");
}

}  // namespace
}  // namespace woj::test
