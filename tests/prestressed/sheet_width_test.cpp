// A sheet's line wider than the page is set all the same, past the right
// margin or off the paper, with only an "Overfull \hbox" in XeLaTeX's log:
// the typesetting check the tests run fails it, naming the sheet's line and
// by how much. A point or two past the text (an overhang) passes.
#include <cstdlib>
#include <string>

#include "tests/support/library.h"

namespace woj::test {
namespace {

class SheetWidth : public LibraryTest {};

TEST_F(SheetWidth, ALineRunningOffThePageFails) {
    struct Case {
        const char* name;
        const char* past;   // how far the line stands past the text
        bool fails;
    };
    const Case cases[] = {
        {"width-just-past", "3pt", false},
        {"width-at-the-limit", "5pt", false},
        {"width-over-the-limit", "6pt", true},
        {"width-off-the-page", "84pt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const LibraryResult r = runBody([&] {
            WR(9, R"(\indent 正文\\[9pt])");
            WR(9, R"(\noindent\hbox to \dimexpr\linewidth+)", c.past, R"(\relax{$=1234.5\times6789.0$\hfil}\\[9pt])");
        });
        if (!c.fails) {
            expectTypesets(r, c.name);
            continue;
        }
        // the sheet's input line, its number and how it begins, and by how much
        int line = 1;
        for (std::size_t i = 0; i < r.sheet.find(R"(\noindent\hbox)"); ++i) line += r.sheet[i] == '\n';
        expectTypesetFails(r, c.name,
                           "input line " + std::to_string(line) + ", " + std::to_string(std::atoi(c.past)) +
                               R"(.0pt too wide: \noindent\hbox to)");
    }
}

}  // namespace
}  // namespace woj::test
