// The sheets of the column routines at an edge, beside their worked calls
// (kept by the argument sweeps, tests/support/argsweep.h) and the cases their
// own tests keep: each is kept for the tests that typeset the sheets
// (tests/support/sheets.h), which fail it where a line runs off the page or
// a character or a picture line is lost.
#include <functional>
#include <vector>

#include "columns/circhoop.h"
#include "columns/circular.h"
#include "columns/colshear.h"
#include "columns/eccdesign.h"
#include "columns/ring.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class ColumnSheetEdges : public LibraryTest {};

TEST_F(ColumnSheetEdges, AreKept) {
    struct Case {
        const char* name;
        std::function<void()> body;   // lines the harness frames as a sheet
    };
    REAL rho = 0.0f, v = 0.0f, etans = 0.0f, cm = 0.0f, cmeta = 0.0f, as = 0.0f, asp = 0.0f;
    const Case cases[] = {
        // the largest section and hoop: the widest numbers, most ties
        {"fndclc-largest", [] { FNDCLC(50, 3000, 32.0f); }},
        {"calccrsv-largest", [&] { CALCCRSV(50, 32, 3000, 400.0f, rho); }},
        {"ccpve-five-ties-largest", [&] { CCPVE(50, 32.0f, 3000, 400, 5, rho); }},
        // the non-seismic road under tension (GB50010-2010 6.3.14)
        {"calcrvne-tension",
         [&] { CALCRVNE(8, 4, 240000.0f, 400.0f, 600.0f, 560.0f, 14.3f, 1.43f, 270.0f, 3000.0f, 201.2f, 100.0f,
                        -1000.0f, v); }},
        // no axial force: no P-delta
        {"rcpdelta-no-force",
         [&] { RCPDELTA(50, 150000.0f, 0.0f, 600, 0.0f, 14.3f, 9000.0f, 180.0f, 0.0f, 100.0f, 200.0f, etans, cm,
                        cmeta); }},
        // a force on the axis: small eccentricity at its far end
        {"smallp-on-the-axis",
         [&] { SMALLP(40, 400, 600, 1.0f, 0.8f, 0.518f, 1.082f, 14.3f, 360.0f, 280.0f, 0.0f, 20.0f, 20.0f, 480.0f,
                      as, asp, 5000.0f); }},
        // the coefficient n worked out on either side of alpha 0.625
        {"getrn-below", [] { GETRN(0, 0.4f, 0.3f); }},
        {"getrn-above", [] { GETRN(0, 0.7f, 0.3f); }},
    };
    const std::size_t frame = sheetLines(runBody([] {})).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const LibraryResult r = runBody(c.body);
        EXPECT_GT(sheetLines(r).size(), frame) << "no line of its own";
        expectTypesets(r, c.name);
    }
}

}  // namespace
}  // namespace woj::test
