// Shared by the wall, joint-sliding, slab and embedded-part tests: the
// library harness with a sheet that must typeset wherever the typesetting
// tool and XeLaTeX are there to try it, and a dialog with a list field for
// the option-list pairs.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/library.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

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
        if (canTry) {
            EXPECT_TRUE(done) << "the sheet " << name << " does not typeset";
        }
    }
};

// A current dialog with the list field 1035.
class ListFieldTest : public ::testing::Test {
protected:
    static constexpr int32_t kList = 1035;
    void SetUp() override {
        tk::model().reset();
        std::optional<tk::DialogTemplate> t = tk::parseDialogTemplate(
            "DIALOG 900 \"lists\" 200 100\n"
            "COMBOBOX 1035 \"\" 5 5 60 80\n"
            "[Menus]\n");
        ASSERT_TRUE(t.has_value());
        ASSERT_TRUE(tk::model().loadDialog(*t));
    }
    void TearDown() override { tk::model().reset(); }
    static const tk::Field& list() { return *tk::model().currentDialog()->field(kList); }
    // Entry n (0: none) selected among `count` entries.
    static void select(int32_t n, int32_t count = 10) {
        WDialogPutMenu(kList, std::vector<std::string>(static_cast<std::size_t>(count), "x"), 1, count, n);
    }
};

}  // namespace woj::test
