// Each test runs in its own drive root and working folder, with every unit
// closed and the date fixed, so tests never see each other's files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace woj::test {

class Sandbox {
public:
    Sandbox();            // fresh WOJ_DRIVES and cwd under a temporary folder
    ~Sandbox();           // back to the old cwd; the folder is removed
    const std::filesystem::path& root() const { return root_; }    // the temporary folder
    std::filesystem::path drives() const { return root_ / "drives"; }
    // Host path of a design path such as "D:\\ZORERIR\\a.OUT" (GBK).
    std::filesystem::path host(const std::string& winPath) const;
    // Whole file as bytes ("" when missing).
    static std::string read(const std::filesystem::path& p);
    static void write(const std::filesystem::path& p, const std::string& bytes);

private:
    std::filesystem::path root_, oldCwd_;
};

// gtest fixture owning a Sandbox.
class SandboxTest : public ::testing::Test {
protected:
    Sandbox box;
};

}  // namespace woj::test
