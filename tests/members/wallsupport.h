// Shared by the wall, joint-sliding and slab tests: the library harness with
// a sheet that must typeset wherever the typesetting tool and XeLaTeX are
// there to try it.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/library.h"

namespace woj::test {

class MemberSheetTest : public LibraryTest {
protected:
    // Typesets the sheet into <build>/sheets/<name> (its PNG pages are kept
    // to be looked at); a sheet that does not typeset fails the test.
    // Skipped where the machine has no TeX or no tool.
    static void expectTypesets(const LibraryResult& r, const std::string& name) {
        const std::filesystem::path tool = WOJ_SOURCE_DIR "/../shared/tools/typeset-sheet";
        const bool canTry =
            std::system("command -v xelatex >/dev/null 2>&1") == 0 && std::filesystem::exists(tool);
        const bool done = typesetSheet(r, std::filesystem::path(WOJ_BINARY_DIR) / "sheets" / name);
        if (canTry) EXPECT_TRUE(done) << "the sheet " << name << " does not typeset";
    }
};

}  // namespace woj::test
