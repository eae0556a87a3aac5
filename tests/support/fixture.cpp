/*
 * Gives each test its own temporary folder holding a drive root and a working folder, points
 * WOJ_DRIVES and the current folder at them, resets the units and fixes the date; the destructor
 * undoes this and deletes the folder.
 */
#include "tests/support/fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/files.h"
#include "runtime/units.h"

namespace woj::test {

Sandbox::Sandbox() {
    oldCwd_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "woj-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; if it fails, one fixed folder name is used instead.
    char* made = mkdtemp(tmpl.data());
    root_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path() / "woj-test";
    std::filesystem::create_directories(root_ / "drives");
    std::filesystem::create_directories(root_ / "cwd");
    setenv("WOJ_DRIVES", (root_ / "drives").c_str(), 1);
    std::filesystem::current_path(root_ / "cwd");
    resetUnitsForTest();
    setTodayForTest(2024, 3, 5);
}

Sandbox::~Sandbox() {
    resetUnitsForTest();
    setTodayForTest(0, 0, 0);
    // The error_code overloads keep the destructor from throwing if the folders are already gone.
    std::error_code ec;
    std::filesystem::current_path(oldCwd_, ec);
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path Sandbox::host(const std::string& winPath) const { return hostPath(winPath); }

std::string Sandbox::read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Sandbox::write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

}  // namespace woj::test
