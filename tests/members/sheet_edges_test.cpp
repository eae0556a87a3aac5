// The sheets of the member routines at an edge, beside their worked calls
// (kept by the argument sweeps, tests/support/argsweep.h) and the cases their
// own tests keep: each is kept for the tests that typeset the sheets
// (tests/support/sheets.h), which fail it where a line runs off the page or
// a character or a picture line is lost.
#include <functional>
#include <vector>

#include "members/embed.h"
#include "members/joint.h"
#include "members/opening.h"
#include "members/slab.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class MemberSheetEdges : public LibraryTest {};

TEST_F(MemberSheetEdges, AreKept) {
    struct Case {
        const char* name;
        std::function<void()> body;   // lines the harness frames as a sheet,
        bool whole = false;           // or a whole sheet
    };
    REAL rho = 0.0f;
    int32_t is = 0, ierr = 0, jz = 0;
    const Case cases[] = {
        // the largest core, and a circular core each side of the square hoop's range
        {"calrsv-largest", [&] { CALRSV(4, 12, 1500.0f, 2000.0f, 50.0f, 150.0f, rho); }},
        {"calrsvc-cross-ties", [&] { CALRSVC(10, 400.0f, 30.0f, 100.0f, rho); }},
        {"calrsvc-both-hoops", [&] { CALRSVC(12, 1200.0f, 30.0f, 100.0f, rho); }},
        // a beam off the column's axis
        {"rndpjr9-eccentric-beam",
         [&] { RNDPJR9(40, 10, 0, is, 19.1f, 1.71f, 360.0f, 660.0f, 1420580.0f, 300.0f, 600.0f, 600.0f, 100, 1.25f,
                       ierr, 1.0f); }},
        // grade 3, the column above in tension (taken as N = 0)
        {"rndpjr-grade3-tension",
         [&] { RNDPJR(40, 10, 3, is, 360000.0f, 1.0f, 19.1f, -1000000.0f, 1.71f, 360.0f, 660.0f, 1800000.0f,
                      300.0f, 600.0f, 600.0f, 0, 1.5f, ierr); }},
        {"rndpjc-grade3-tension",
         [&] { RNDPJC(1000, 12, jz, 3, 1.0f, 19.1f, -500000.0f, 1.71f, 360.0f, 760.0f, 2500000.0f, 400.0f, 1.5f,
                      ierr, 35.0f); }},
        // every edge fixed
        {"ifdityp-all-fixed", [] { IFDITYP(1, 1, 1, 1); }},
        // the opening above the axis
        {"texfigbhole-above-the-axis", [] { TEXFIGBHOLE(250, 800, 200, 400, -30); }},
        // a deep transfer beam with a long opening above its axis
        {"zun1202-deep-beam", [] { ZUNBMHR(400, 2000, 30, 400, 300, 35, -100, 600, 1500, 100, 500.0f, 800.0f, 600.0f); },
         true},
        // the largest bar counts and no load drawn
        {"texfigembed-unloaded", [] {
             TEXFIGEMBED(5, 4, 0.0f, 0.0f, 0.0f);
             TEXFIGEMBEB(2, 4, 3, 0.0f);
         }},
    };
    const std::size_t frame = sheetLines(runBody([] {})).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        LibraryResult r;
        if (c.whole) {
            c.body();
            r = result();
        } else {
            r = runBody(c.body);
        }
        EXPECT_GT(sheetLines(r).size(), frame) << "no line of its own";
        expectTypesets(r, c.name);
    }
}

}  // namespace
}  // namespace woj::test
