// Written units are held until close and put in place whole; a write that
// fails, or a file the user may not write, keeps the earlier file; a file
// the user may write keeps its mode; saved inputs are read strictly.
#include <ostream>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"

namespace woj {
namespace {

using test::Sandbox;
using HeldUnits = test::SandboxTest;
namespace fs = std::filesystem;

std::size_t entries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// A disk on which no file can grow by more than `bytes` while this lives
// (the signal that would end the process is ignored, so writes fail with
// an error as on a full disk).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(HeldUnits, TheEarlierFileStaysUntilCloseThenIsReplacedWhole) {
    const fs::path file = box.host("D:\\ZORERIR\\a.OUT");
    Sandbox::write(file, "earlier\r\n");
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\a.OUT"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "one"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "two"), IOS_OK);
    // A reader (the viewer, a crash now) still finds the whole earlier file.
    EXPECT_EQ(Sandbox::read(file), "earlier\r\n");
    EXPECT_EQ(closeUnit(8), IOS_OK);
    EXPECT_EQ(Sandbox::read(file), "one\r\ntwo\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);   // no temporary file beside it
    EXPECT_TRUE(takeWriteFailures().empty());
}

TEST_F(HeldUnits, AHeldUnitReadsBackAndAWriteInTheMiddleEndsTheFile) {
    ASSERT_EQ(openWrite(5, "D:\\ZORERIR\\w.TXT"), IOS_OK);
    writeRecord(5, "1,2");
    writeRecord(5, "3,4");
    writeRecord(5, "heading");
    rewindUnit(5);
    int32_t a = 0, b = 0;
    EXPECT_EQ(readFree(5, {a, b}), IOS_OK);
    EXPECT_EQ(a + b, 3);
    EXPECT_EQ(writeRecord(5, "5,6"), IOS_OK);   // what followed the second record goes
    EXPECT_EQ(closeUnit(5), IOS_OK);
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\w.TXT")), "1,2\r\n5,6\r\n");
}

TEST_F(HeldUnits, ADiscardedUnitLeavesTheEarlierFileAndNoTrace) {
    const fs::path file = box.host("D:\\ZORERIR\\woj201.tex");
    Sandbox::write(file, "earlier sheet\r\n");
    ASSERT_EQ(openWrite(9, "D:\\ZORERIR\\woj201.tex"), IOS_OK);
    writeRecord(9, "half a sheet");
    discardUnit(9);
    EXPECT_FALSE(isOpen(9));
    EXPECT_EQ(Sandbox::read(file), "earlier sheet\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

// A full disk: nothing of the new content can be written. The earlier file
// is kept whole, the failure is logged once under the name the program gave
// the file (GBK), and no temporary file is left.
TEST_F(HeldUnits, AWriteThatFailsOnCloseKeepsTheEarlierFile) {
    const std::string name = "D:\\ZORERIR\\先张PC轴拉杆损失.OUT";
    const fs::path file = box.host(name);
    Sandbox::write(file, "earlier report\r\n");
    ASSERT_EQ(openWrite(8, name), IOS_OK);
    writeRecord(8, std::string(4096, 'x'));
    {
        FileSizeLimit full(1024);
        if (!full.ok()) GTEST_SKIP() << "no file size limit";
        EXPECT_EQ(closeUnit(8), IOS_ERR_WRITE);
    }
    EXPECT_EQ(Sandbox::read(file), "earlier report\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);
    const std::vector<WriteFailure> failed = takeWriteFailures();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].unit, 8);
    EXPECT_EQ(failed[0].name, name);
    EXPECT_TRUE(takeWriteFailures().empty());   // told once
}

TEST_F(HeldUnits, ADeviceIsWrittenThroughAndItsFailureLogged) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(openWrite(9, "/dev/full"), IOS_OK);
    EXPECT_EQ(writeRecord(9, "lost"), IOS_ERR_WRITE);
    EXPECT_EQ(closeUnit(9), IOS_ERR_WRITE);
    ASSERT_EQ(takeWriteFailures().size(), 1u);
}

TEST_F(HeldUnits, ClosingEveryUnitPutsEachInPlace) {
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\a.OUT"), IOS_OK);
    ASSERT_EQ(openWrite(9, "D:\\ZORERIR\\a.tex"), IOS_OK);
    writeRecord(8, "brief");
    writeRecord(9, "sheet");
    closeAllUnits();
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\a.OUT")), "brief\r\n");
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\a.tex")), "sheet\r\n");
}

struct Stat {
    mode_t mode;
    uid_t owner;
};

Stat statOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_uid};
}

// Writes one record on `unit` to the host file p and closes it.
int writeOne(int unit, const fs::path& p, const std::string& record) {
    if (int st = openWrite(unit, p.string()); st != IOS_OK) return st;
    writeRecord(unit, record);
    return closeUnit(unit);
}

struct AccessCase {
    const char* name;
    mode_t mode;
    uid_t owner;
    gid_t group;
    uid_t user;
    bool mayWrite;
};

class MayWrite : public ::testing::TestWithParam<AccessCase> {};

// A failing case says which it is, not its bytes.
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

// The user 1001 is in the groups 100 and 300; files belong to 1000 or 1001
// and to the group 100 or 200.
TEST_P(MayWrite, AsTheUsersClassAllowsAndNeverAReadOnlyFile) {
    const AccessCase& c = GetParam();
    EXPECT_EQ(mayWriteFile(c.mode, c.owner, c.group, c.user, {300, 100}), c.mayWrite);
}

INSTANTIATE_TEST_SUITE_P(Classes, MayWrite, ::testing::Values(
    AccessCase{"own_file", 0644, 1001, 200, 1001, true},
    AccessCase{"own_read_only", 0444, 1001, 200, 1001, false},
    // The owner's class decides for the owner, though the group may write.
    AccessCase{"own_file_group_writable_only", 0464, 1001, 100, 1001, false},
    AccessCase{"group_writable", 0664, 1000, 100, 1001, true},
    AccessCase{"group_not_writable", 0644, 1000, 100, 1001, false},
    // Others' permission is not the group's.
    AccessCase{"other_group_only_group_writable", 0664, 1000, 200, 1001, false},
    AccessCase{"anyone_writable", 0666, 1000, 200, 1001, true},
    AccessCase{"anothers_read_only", 0444, 1000, 200, 1001, false},
    AccessCase{"admin_on_anothers_file", 0644, 1000, 200, 0, true},
    AccessCase{"admin_on_owner_writable_only", 0200, 1000, 200, 0, true},
    // Read-only to everyone is read-only to the administrator too.
    AccessCase{"admin_on_read_only", 0444, 1000, 200, 0, false},
    AccessCase{"admin_on_no_permission", 0000, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<AccessCase>& i) { return std::string(i.param.name); });

// A read-only file of the user's own (chmod 0444, the read-only attribute
// on Windows) is kept whole with its mode on each unit the program writes,
// and the failure is logged under the name the program gave it.
TEST_F(HeldUnits, AReadOnlyFileIsKeptAndItsFailureLogged) {
    for (const int unit : {5, 8, 9}) {
        SCOPED_TRACE(unit);
        const std::string name = "D:\\ZORERIR\\只读" + std::to_string(unit) + ".TXT";
        const fs::path file = box.host(name);
        Sandbox::write(file, "earlier\r\n");
        fs::permissions(file, fs::perms(0444));
        ASSERT_EQ(openWrite(unit, name), IOS_OK);
        writeRecord(unit, "new");
        EXPECT_EQ(closeUnit(unit), IOS_ERR_WRITE);
        EXPECT_EQ(Sandbox::read(file), "earlier\r\n");
        EXPECT_EQ(statOf(file).mode, 0444u);
        const std::vector<WriteFailure> failed = takeWriteFailures();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].unit, unit);
        EXPECT_EQ(failed[0].name, name);
    }
    EXPECT_EQ(entries(box.host("D:\\ZORERIR")), 3u);   // no temporary file left
}

// A replaced file keeps its mode (and owner); a new one gets the mode new
// files get under the umask.
TEST_F(HeldUnits, AReplacedFileKeepsItsModeAndANewOneTakesTheUsual) {
    const fs::path kept = box.root() / "kept.OUT";
    Sandbox::write(kept, "earlier\r\n");
    fs::permissions(kept, fs::perms(0640));
    EXPECT_EQ(writeOne(8, kept, "new"), IOS_OK);
    EXPECT_EQ(Sandbox::read(kept), "new\r\n");
    EXPECT_EQ(statOf(kept).mode, 0640u);
    // The administrator writing a user's file leaves it the user's.
    if (::geteuid() == 0 && ::chown(kept.c_str(), 65534, 65534) == 0) {
        EXPECT_EQ(writeOne(8, kept, "again"), IOS_OK);
        EXPECT_EQ(statOf(kept).owner, 65534u);
        EXPECT_EQ(statOf(kept).mode, 0640u);
    }

    const mode_t mask = ::umask(022);
    const fs::path made = box.root() / "made.tex";
    EXPECT_EQ(writeOne(9, made, "new"), IOS_OK);
    ::umask(mask);
    EXPECT_EQ(statOf(made).mode, 0644u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

// A file replaced by a write can be put back as it stood, byte for byte and
// with its mode (LF-ended lines and no end of line kept as they were); one
// that did not exist is removed again; a second put-back changes nothing.
TEST_F(HeldUnits, AFileReplacedIsPutBackAsItStood) {
    const std::string winPath = "D:\\ZORERIR\\woj-0203.TXT";
    const fs::path file = box.host(winPath);
    const std::string earlier = "  300,  400\n written by hand\r\n no end";
    Sandbox::write(file, earlier);
    fs::permissions(file, fs::perms(0640));
    const FileBefore before = fileBefore(winPath);
    ASSERT_TRUE(before.known);
    EXPECT_EQ(writeOne(5, file, "new"), IOS_OK);
    ASSERT_EQ(Sandbox::read(file), "new\r\n");
    EXPECT_TRUE(putFileBack(before));
    EXPECT_EQ(Sandbox::read(file), earlier);
    EXPECT_EQ(statOf(file).mode, 0640u);
    EXPECT_TRUE(putFileBack(before));
    EXPECT_EQ(Sandbox::read(file), earlier);
    EXPECT_EQ(entries(file.parent_path()), 1u);

    const std::string newName = "D:\\ZORERIR\\woj-0201.TXT";
    const FileBefore none = fileBefore(newName);
    ASSERT_TRUE(none.known);
    EXPECT_FALSE(none.existed);
    EXPECT_EQ(writeOne(5, box.host(newName), "new"), IOS_OK);
    EXPECT_TRUE(putFileBack(none));
    EXPECT_FALSE(fs::exists(box.host(newName)));
    EXPECT_TRUE(putFileBack(none));
    EXPECT_EQ(entries(file.parent_path()), 1u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

// A file that could not be read is not known, and nothing is put back.
TEST_F(HeldUnits, AFileThatCannotBeReadIsNotPutBack) {
    const std::string winPath = "D:\\ZORERIR\\sub";
    fs::create_directories(box.host(winPath));
    const FileBefore before = fileBefore(winPath);
    EXPECT_FALSE(before.known);
    EXPECT_TRUE(putFileBack(before));
    EXPECT_TRUE(fs::is_directory(box.host(winPath)));
}

// As a user other than the files' owner, in a folder that user may write:
// another's read-only file and another's file only its owner may write are
// kept whole, with their owner and mode; one that anyone may write is
// replaced and keeps its mode (the owner becomes the writer: only the
// administrator may give a file away). The writer is the unprivileged user
// "nobody", in a child process, so the test needs to start as root.
TEST_F(HeldUnits, AnotherUsersFilesAreKeptUnlessTheyMayBeWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to write as another user";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged user 'nobody'";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    fs::permissions(box.root(), fs::perms(0755));
    const fs::path dir = box.root() / "shared";
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms(0777));   // writable by all, no sticky bit
    struct File {
        const char* name;
        int unit;
        mode_t mode;
        bool replaced;
    };
    const File files[] = {{"woj-201.TXT", 5, 0444, false},
                          {"brief.OUT", 8, 0644, false},
                          {"sheet.tex", 9, 0666, true}};
    for (const File& f : files) {
        Sandbox::write(dir / f.name, "earlier\r\n");
        ::chown((dir / f.name).c_str(), 0, 0);
        fs::permissions(dir / f.name, fs::perms(f.mode));
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(100);
        int wrong = 0;   // one bit a file whose close did not end as it should
        for (std::size_t i = 0; i < 3; ++i)
            if ((writeOne(files[i].unit, dir / files[i].name, "new") == IOS_OK) != files[i].replaced)
                wrong |= 1 << i;
        if (takeWriteFailures().size() != 2) wrong |= 8;
        ::_exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "cannot become 'nobody' here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits: 1,2,4 a file's close, 8 the failure log";
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Sandbox::read(dir / f.name), f.replaced ? "new\r\n" : "earlier\r\n");
        EXPECT_EQ(statOf(dir / f.name).mode, f.mode);
        EXPECT_EQ(statOf(dir / f.name).owner, f.replaced ? uid : 0u);
    }
    EXPECT_EQ(entries(dir), 3u);
}

// Strict reads of the value records a program wrote itself: two integers
// then a real. Targets start at -1; what they hold after a failure is not
// used (the callers read into copies).
struct StrictCase {
    const char* name;
    const char* file;
    int strict;   // readFreeStrict: the values may run over records
    int record;   // readFreeRecord: exactly one record holds all three
};

class StrictRead : public test::SandboxTest, public ::testing::WithParamInterface<StrictCase> {};

// A failing case says which it is, not its bytes.
void PrintTo(const StrictCase& c, std::ostream* os) { *os << c.name; }

TEST_P(StrictRead, TakesExactlyTheValuesWritten) {
    const StrictCase& c = GetParam();
    Sandbox::write(box.root() / "cwd" / "in.txt", c.file);
    for (const bool record : {false, true}) {
        ASSERT_EQ(openRead(5, "in.txt"), IOS_OK);
        int32_t i1 = -1, i2 = -1;
        REAL r = -1.0f;
        const int st = record ? readFreeRecord(5, {i1, i2, r}) : readFreeStrict(5, {i1, i2, r});
        EXPECT_EQ(st, record ? c.record : c.strict) << (record ? "record" : "strict");
        if (st == IOS_OK) {
            EXPECT_EQ(i1, 12);
            EXPECT_EQ(i2, 7);
            EXPECT_EQ(r.f(), 0.5561f);
        }
        closeUnit(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, StrictRead, ::testing::Values(
    StrictCase{"fixed_fields", "    12,     7,  0.5561\r\n heading\r\n", IOS_OK, IOS_OK},
    StrictCase{"blanks", "12 7 0.5561", IOS_OK, IOS_OK},
    StrictCase{"over_two_records", "12,7\r\n0.5561\r\n", IOS_OK, IOS_ERR_VALUE},
    StrictCase{"one_value_more", "12,7,0.5561,9\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"nine_values_more", "12,7,0.5561,1,2,3,4,5,6,7,8,9\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"one_value_fewer", "12,7\r\n", IOS_END, IOS_ERR_VALUE},
    StrictCase{"empty_value", "12,,7,0.5561\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"trailing_comma", "12,7,0.5561,\r\n", IOS_OK, IOS_ERR_VALUE},
    StrictCase{"asterisks", "12,*****,0.5561\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"not_a_number", "12,7,NaN\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"infinity", "12,7,-inf\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"past_single_precision", "12,7,1e39\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"slash", "12,7 /\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"empty_file", "", IOS_END, IOS_END}),
    [](const ::testing::TestParamInfo<StrictCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace woj
