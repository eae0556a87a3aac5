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
    // Keeps the sheet as <build>/sheets/<name>/<name>.tex and typesets it
    // there (its PNG pages are kept to be looked at); a sheet that does not
    // typeset fails the test. Skipped where the machine has no TeX or no tool.
    static void expectTypesets(const LibraryResult& r, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(WOJ_BINARY_DIR) / "sheets" / name;
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(r.sheetPath, dir / (name + ".tex"),
                                   std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path tool = WOJ_SOURCE_DIR "/../shared/tools/typeset-sheet";
        const bool canTry =
            std::system("command -v xelatex >/dev/null 2>&1") == 0 && std::filesystem::exists(tool);
        const bool done = typesetSheet(r, dir);
        if (canTry) EXPECT_TRUE(done) << "the sheet " << name << " does not typeset";
    }
};

}  // namespace woj::test
