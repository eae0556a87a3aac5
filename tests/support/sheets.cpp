#include "tests/support/sheets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "tests/support/fixture.h"

namespace woj::test {

std::filesystem::path keptSheetsFolder() { return std::filesystem::path(WOJ_BINARY_DIR) / "sheets"; }

namespace {

std::string currentTest() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("(no test)");
}

// Marks FOLDER as TEST's: true when it is, or was already; the test that
// has it otherwise in OTHER. The mark is put in place whole (a link), so
// that two tests keeping one name at once see one of them.
bool claim(const std::filesystem::path& folder, const std::string& test, std::string& other) {
    const std::filesystem::path mark = folder / "kept-by";
    const std::filesystem::path mine = folder / ("kept-by." + std::to_string(::getpid()));
    Sandbox::write(mine, test + "\n");
    const bool made = ::link(mine.c_str(), mark.c_str()) == 0;
    const int why = errno;
    std::error_code ec;
    std::filesystem::remove(mine, ec);
    if (made) return true;
    if (why != EEXIST) {
        other = "(the mark could not be made)";
        return false;
    }
    other = Sandbox::read(mark);
    if (!other.empty() && other.back() == '\n') other.pop_back();
    return other == test;
}

}  // namespace

std::string keepSheet(const std::filesystem::path& sheet, const std::string& name, const std::string& failure) {
    namespace fs = std::filesystem;
    const std::string bytes = Sandbox::read(sheet);
    EXPECT_FALSE(bytes.empty()) << "no sheet to keep as " << name << ": " << sheet.string();
    const std::string test = currentTest();
    // What this process kept, by test and name.
    static std::map<std::pair<std::string, std::string>, std::string> kept;
    std::string as = name;
    for (int n = 2;; ++n) {
        const auto it = kept.find({test, as});
        if (it == kept.end()) break;
        if (it->second == bytes) return as;
        as = name + "-" + std::to_string(n);
    }
    kept[{test, as}] = bytes;
    const fs::path folder = keptSheetsFolder() / as;
    fs::create_directories(folder);
    std::string other;
    if (!claim(folder, test, other)) {
        ADD_FAILURE() << "the sheet name " << as << " is " << other
                      << "'s already (" << folder.string() << "): give this sheet another name "
                      << "(or, after renaming a test outside CTest, remove " << keptSheetsFolder().string() << ")";
        return as;
    }
    Sandbox::write(folder / (as + ".tex"), bytes);
    std::error_code ec;
    if (failure.empty()) fs::remove(folder / "expected-failure", ec);
    else Sandbox::write(folder / "expected-failure", failure);
    return as;
}

}  // namespace woj::test
