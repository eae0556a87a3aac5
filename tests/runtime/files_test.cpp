// Windows paths on the drive root, file query, directory change and date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"

namespace woj {
namespace {

namespace fs = std::filesystem;
using test::Sandbox;
using PathsTest = test::SandboxTest;

// Turns a u8 literal into std::string with its bytes unchanged, so expected UTF-8 names compare
// directly with path strings.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The drive letter becomes a lowercase folder under box.drives() and trailing blanks are dropped.
// Empty and "." segments vanish, and ".." stops at the drive root. Names without a drive letter,
// even with a leading backslash, land under cwd, and a host absolute path passes through.
TEST_F(PathsTest, DrivePathsMapOntoTheDriveRoot) {
    const fs::path cwd = box.root() / "cwd";
    struct { std::string win; fs::path want; } cases[] = {
        {"D:\\ZORERIR\\a.OUT", box.drives() / "d" / "ZORERIR" / "a.OUT"},
        {"d:/zorerir/a.out", box.drives() / "d" / "zorerir" / "a.out"},
        {"C:\\zunpath.txt", box.drives() / "c" / "zunpath.txt"},
        {"D:\\ZORERIR\\woj-0301.TXT        ", box.drives() / "d" / "ZORERIR" / "woj-0301.TXT"},
        {"D:\\ZORERIR\\\\.\\x", box.drives() / "d" / "ZORERIR" / "x"},
        {"D:\\..\\..\\x", box.drives() / "d" / "x"},
        {"D:\\A\\..\\x", box.drives() / "d" / "x"},
        {"sub\\a.txt", cwd / "sub" / "a.txt"},
        {"a.txt", cwd / "a.txt"},
        {"\\ZORERIR\\a.txt", cwd / "ZORERIR" / "a.txt"},
        {(box.root() / "cwd" / "b.txt").string(), cwd / "b.txt"},
        // GBK bytes of 誠 end in 0x5C, a backslash: it is a name, not a folder.
        {"D:\\ZORERIR\\誠.OUT", box.drives() / "d" / "ZORERIR" / utf8(u8"誠.OUT")},
    };
    // Streaming c.win puts the failing Windows name into the gtest message.
    for (const auto& c : cases) EXPECT_EQ(hostPath(c.win), c.want) << c.win;
}

// Writes under one spelling, then resolves, queries, reads and rewrites under another. Every route
// must reach the one file, stored in UTF-8 with the first spelling's case.
TEST_F(PathsTest, LookupIgnoresLetterCaseAndNamesAreUtf8OnDisk) {
    // The report is written as ".OUT" and looked for as ".out" in a folder
    // spelt another way.
    const std::string written = "D:\\ZORERIR\\先张法PC梁板复核.OUT";
    // The lookup name carries trailing fill to length 100, so resolution must ignore it as well as
    // the case.
    const std::string wanted = padTo("d:\\zorerir\\先张法PC梁板复核.out", 100);
    ASSERT_EQ(openWrite(8, written), IOS_OK);
    writeRecord(8, "line");
    // The unit is closed before the file is read back through the filesystem.
    closeUnit(8);
    const fs::path onDisk = box.drives() / "d" / "ZORERIR" / utf8(u8"先张法PC梁板复核.OUT");
    // Each record is written with a CRLF ending.
    EXPECT_EQ(Sandbox::read(onDisk), "line\r\n");
    EXPECT_EQ(hostPath(wanted), onDisk);
    int32_t info[4] = {};
    IOsFileQuery(wanted, info);
    // info[0] is the size in bytes: "line" plus CR and LF gives 6.
    EXPECT_EQ(info[0], 6);
    ASSERT_EQ(openRead(6, wanted), IOS_OK);
    std::string t;
    // Reading back under the other spelling returns the record without its line ending.
    EXPECT_EQ(readRecord(6, t, 4), IOS_OK);
    EXPECT_EQ(t, "line");
    // Writing again under the other spelling replaces the same file.
    ASSERT_EQ(openWrite(8, wanted), IOS_OK);
    closeUnit(8);
    // One directory entry, still spelt ".OUT", shows the lowercase rewrite did not create a second
    // file.
    int n = 0;
    for (const auto& e : fs::directory_iterator(onDisk.parent_path())) {
        ++n;
        EXPECT_EQ(e.path().filename().string(), utf8(u8"先张法PC梁板复核.OUT"));
    }
    EXPECT_EQ(n, 1);
}

// An existing uppercase drive folder is reused for either spelling instead of a new lowercase "e"
// being made.
TEST_F(PathsTest, TheDriveFolderItselfIsMatchedWithoutCase) {
    fs::create_directories(box.drives() / "E" / "ZORERIR");
    EXPECT_EQ(hostPath("e:\\zorerir\\x.tex"), box.drives() / "E" / "ZORERIR" / "x.tex");
    EXPECT_EQ(hostPath("E:\\ZORERIR\\x.tex"), box.drives() / "E" / "ZORERIR" / "x.tex");
}

TEST_F(PathsTest, TheExactSpellingWinsOverOtherCases) {
    fs::create_directories(box.drives() / "d" / "ab");
    fs::create_directories(box.drives() / "d" / "AB");
    // With two folders differing only in case, an exact spelling is taken.
    EXPECT_EQ(hostPath("D:\\AB"), box.drives() / "d" / "AB");
    EXPECT_EQ(hostPath("D:\\ab"), box.drives() / "d" / "ab");
    // Without an exact match the first entry in byte order is taken, and uppercase "AB" sorts
    // before "ab".
    EXPECT_EQ(hostPath("D:\\Ab"), box.drives() / "d" / "AB");  // the first in name order
}

TEST_F(PathsTest, MissingProjectFolderIsCreatedOnFirstWrite) {
    EXPECT_FALSE(fs::exists(box.drives() / "f"));
    // openWrite must create both the absent drive folder "f" and the project folder beneath it.
    ASSERT_EQ(openWrite(9, "F:\\ZORERIR\\woj0501.tex"), IOS_OK);
    EXPECT_EQ(writeRecord(9, "\\end{document}"), IOS_OK);
    closeUnit(9);
    EXPECT_EQ(Sandbox::read(box.drives() / "f" / "ZORERIR" / "woj0501.tex"), "\\end{document}\r\n");
}

// Sizes come back in bytes after the same case-blind, blank-trimming lookup. A missing file or
// folder, a folder itself, or a path through a regular file gives -1.
TEST_F(PathsTest, FileQueryGivesSizeOrMinusOne) {
    Sandbox::write(box.drives() / "d" / "ZORERIR" / "full.TXT", "12345");
    Sandbox::write(box.drives() / "d" / "ZORERIR" / "empty.TXT", "");
    struct { const char* path; int32_t size; } cases[] = {
        {"D:\\ZORERIR\\full.TXT", 5},  {"d:\\zorerir\\FULL.txt  ", 5},
        {"D:\\ZORERIR\\empty.TXT", 0}, {"D:\\ZORERIR\\none.TXT", -1},
        {"D:\\NOFOLDER\\none.TXT", -1}, {"D:\\ZORERIR", -1},
        {"D:\\ZORERIR\\full.TXT\\x", -1},
    };
    for (const auto& c : cases) {
        // Pre-filling with 99 makes a query that leaves info untouched fail, instead of passing on
        // a zero.
        int32_t info[2] = {99, 99};
        IOsFileQuery(c.path, info);
        EXPECT_EQ(info[0], c.size) << c.path;
    }
}

TEST_F(PathsTest, DirectoryChangeMapsTheSameWayAndFailsSilently) {
    fs::create_directories(box.drives() / "d" / "VEZAVAZ");
    // IOsDirChange resolves like hostPath and moves the process's current directory.
    IOsDirChange("d:\\vezavaz");
    EXPECT_EQ(fs::current_path(), box.drives() / "d" / "VEZAVAZ");
    // Trace lines follow the current folder.
    EXPECT_EQ(writeRecord(8, " Dsk=d"), IOS_OK);
    EXPECT_EQ(Sandbox::read(box.drives() / "d" / "VEZAVAZ" / "fort.8"), " Dsk=d\r\n");
    // An unknown drive leaves the current folder as it was, and nothing is reported.
    IOsDirChange("Q:\\nowhere");
    EXPECT_EQ(fs::current_path(), box.drives() / "d" / "VEZAVAZ");
}

// Sets an environment variable for one scope and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable, which is the state the tests need for "not set".
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it had none before.
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(PathsTest, DriveRootFromTheEnvironment) {
    EXPECT_EQ(driveRoot(), box.drives());
    {
        // Destructors run in reverse order at the block's end, restoring all three variables.
        EnvVar drives("WOJ_DRIVES", nullptr), xdg("XDG_DATA_HOME", "/data"), home("HOME", "/home/u");
        EXPECT_EQ(driveRoot(), fs::path("/data/woj/drives"));
    }
    {
        // An empty WOJ_DRIVES counts as unset, so the root falls back through XDG_DATA_HOME to
        // HOME.
        EnvVar drives("WOJ_DRIVES", ""), xdg("XDG_DATA_HOME", nullptr), home("HOME", "/home/u");
        EXPECT_EQ(driveRoot(), fs::path("/home/u/.local/share/woj/drives"));
    }
    {
        // A relative XDG_DATA_HOME is not a base directory.
        EnvVar drives("WOJ_DRIVES", nullptr), xdg("XDG_DATA_HOME", "rel"), home("HOME", "/home/u");
        EXPECT_EQ(driveRoot(), fs::path("/home/u/.local/share/woj/drives"));
    }
}

// A relative WOJ_DRIVES must yield an absolute root that stays the same after the current
// directory moves. Files then stay under the first resolution.
TEST_F(PathsTest, ARelativeDriveRootStaysPutWhenTheCurrentFolderChanges) {
    EnvVar drives("WOJ_DRIVES", "rel-drives");
    const fs::path root = driveRoot();
    EXPECT_TRUE(root.is_absolute()) << root;
    EXPECT_EQ(root.filename(), "rel-drives");
    fs::create_directories(box.drives() / "d" / "VEZAVAZ");
    fs::current_path(box.drives() / "d" / "VEZAVAZ");
    EXPECT_EQ(driveRoot(), root);
    EXPECT_EQ(hostPath("D:\\ZORERIR\\a.OUT"), root / "d" / "ZORERIR" / "a.OUT");
}

TEST_F(PathsTest, TodayIsFixedByTestsOrTheEnvironment) {
    int32_t y = 0, m = 0, d = 0;
    IOsTodayDate(y, m, d);
    // Packing the date as y*10000+m*100+d gives 2024, 3, 5 as 20240305, the fixture's fixed day.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240305);
    // Zeros clear the test date, so WOJ_TODAY or the clock decides from here on.
    setTodayForTest(0, 0, 0);
    {
        EnvVar today("WOJ_TODAY", "2023-12-31");
        IOsTodayDate(y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, 20231231);
    }
    {
        // 2024 is a leap year, so February 29 is accepted; 2023-02-29 in the bad list is not.
        EnvVar today("WOJ_TODAY", "2024-02-29");
        IOsTodayDate(y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
    }
    // Wrong separators, unpadded fields, signs, blanks, trailing text, year 0 and impossible days
    // all fall back to the clock. The test can only bound the result.
    for (const char* bad : {"2023-13-01", "2023/12/31", "yesterday", "2023-12-31x", "2023-02-29", "2023-02-30",
                            "2023-04-31", "2023-00-10", "2023-01-00", "0000-01-01", "2023-+1-05", " 2023-01-05",
                            "2023-1-5", "", "-2023-01-05"}) {
        EnvVar today("WOJ_TODAY", bad);
        IOsTodayDate(y, m, d);
        EXPECT_GE(y, 2024) << bad;  // the clock
        EXPECT_TRUE(m >= 1 && m <= 12 && d >= 1 && d <= 31) << bad;
    }
}

}  // namespace
}  // namespace woj
