// A file the user may not write is kept and its failure logged, as on a full
// disk; a file the user may write keeps its mode when it is replaced.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"

namespace woj {
namespace {

using test::Sandbox;
using WriteAccess = test::SandboxTest;
namespace fs = std::filesystem;

std::size_t entries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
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
TEST_F(WriteAccess, AReadOnlyFileIsKeptAndItsFailureLogged) {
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

TEST_F(WriteAccess, AReplacedFileKeepsItsModeAndANewOneTakesTheUsual) {
    const fs::path kept = box.root() / "kept.OUT";
    Sandbox::write(kept, "earlier\r\n");
    fs::permissions(kept, fs::perms(0640));
    EXPECT_EQ(writeOne(8, kept, "new"), IOS_OK);
    EXPECT_EQ(Sandbox::read(kept), "new\r\n");
    EXPECT_EQ(statOf(kept).mode, 0640u);

    const mode_t mask = ::umask(022);
    const fs::path made = box.root() / "made.tex";
    EXPECT_EQ(writeOne(9, made, "new"), IOS_OK);
    ::umask(mask);
    EXPECT_EQ(statOf(made).mode, 0644u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

// As a user other than the files' owner, in a folder that user may write:
// another's read-only file and another's file only its owner may write are
// kept whole, with their owner and mode; one that anyone may write is
// replaced and keeps its mode (the owner becomes the writer: only the
// administrator may give a file away). The writer is the unprivileged user
// "nobody", in a child process, so the test needs to start as root.
TEST_F(WriteAccess, AnotherUsersFilesAreKeptUnlessTheyMayBeWritten) {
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

}  // namespace
}  // namespace woj
