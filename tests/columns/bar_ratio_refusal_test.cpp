// GB50010-2010 9.3.1's refusal of a column's longitudinal bars past 5 % of
// its section, in the words ZUN-207 and 401 share (tooManyBarsLines): the
// ratio printed with the places that show it past the bound (a ratio of
// 5.0001 % had read "配筋率= 5.00%大于5%"), two where those already do.
#include <string>
#include <vector>

#include "bearing_punching_torsion/zuntors.h"
#include "columns/eccdesign.h"
#include "report/eccentricsmall.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class BarRatioRefusalTest : public LibraryTest {};

// Both reports and the result field's words, by ratio.
TEST_F(BarRatioRefusalTest, RatioPrintedToThePlacesThatShowItPast) {
    struct Case {
        float ratio;
        const char* brief;
        const char* sheet;
        const char* field;
    };
    const Case cases[] = {
        {0.064f, " 配筋率= 6.40%大于5%(规范9.3.1), 截面太小，请增大后再算",
         R"( 配筋率= 6.40\%$>$5\%(规范9.3.1), 截面太小，请增大后再算\\[5pt])", "配筋率= 6.40%大于5%, 截面太小，请增大后再算"},
        {0.05001f, " 配筋率= 5.001%大于5.000%(规范9.3.1), 截面太小，请增大后再算",
         R"( 配筋率= 5.001\%$>$5.000\%(规范9.3.1), 截面太小，请增大后再算\\[5pt])",
         "配筋率= 5.001%大于5.000%, 截面太小，请增大后再算"},
        {0.050001f, " 配筋率= 5.0001%大于5.0000%(规范9.3.1), 截面太小，请增大后再算",
         R"( 配筋率= 5.0001\%$>$5.0000\%(规范9.3.1), 截面太小，请增大后再算\\[5pt])",
         "配筋率= 5.0001%大于5.0000%, 截面太小，请增大后再算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        reopen();
        const REAL ratio = c.ratio;
        std::string field;
        const LibraryResult r = runBody([&] { field = tooManyBarsLines(ratio); });
        EXPECT_EQ(r.brief, std::vector<std::string>{c.brief});
        EXPECT_TRUE(hasLine(sheetLines(r), c.sheet));
        EXPECT_EQ(trimRight(field), c.field);
    }
}

// ZUN-207: 400 x 600, a 40, C30, 400 bars, l0 = lc = 4000, M 250/300 and
// N 6686 ask 12000.3 mm2 of all the bars out of the bending plane, 5.0001 %
// of b h: refused with the ratio that shows it.
TEST_F(BarRatioRefusalTest, EccentricColumnJustPastFivePercent) {
    WDialogSelect(991);
    ZUNRPJSN(40, 400, 600, 30, 400, 4000, 4000.0f, 6686.0f, 250.0f, 300.0f, 0.0f);
    const LibraryResult r = result();
    expectNoNonNumbers(r);
    EXPECT_EQ(r.field1025, "配筋率= 5.0001%大于5.0000%, 截面太小，请增大后再算");
    EXPECT_EQ(r.field1028, "");
    for (const auto& l : r.brief) EXPECT_EQ(l.find("5.00%大于5%"), std::string::npos) << l;
    expectTypesets(r, "zun207-past-five-percent");
}

// 401 at its dialog's defaults (250 x 500, C25, 300 bars) with T 3, V 10,
// M 10 and N 2701: its bars just past 5 %, refused with the ratio that shows
// it.
TEST_F(BarRatioRefusalTest, TorsionMemberJustPastFivePercent) {
    WDialogLoad(108);
    int32_t ierr = 0;
    ZUNTORS(250, 500, 25, 300, 300, 40, 30, 6, 2, 0, 0.0f, 1.2f, 3.0f, 2701.0f, 10.0f, 10.0f, ierr);
    std::string said;
    WDialogGetString(1025, said);
    EXPECT_EQ(trimRight(said), "配筋率= 5.001%大于5.000%, 截面太小，请增大后再算");
    const auto brief = lines(8);
    for (const auto& l : brief) EXPECT_EQ(l.find("5.00%大于5%"), std::string::npos) << l;
}

}  // namespace
}  // namespace woj::test
