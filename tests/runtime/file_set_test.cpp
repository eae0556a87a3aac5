// The files one 计算 writes replace the old ones together or not at all:
// within a file set a closed unit waits beside its file, a reader sees what
// the set wrote, and the set is put in place whole or rolled back whole; a
// disk that fills up (the tests' write limit) fails the write that passes it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/commitrecord.h"
#include "runtime/files.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"
#include "tests/support/killed_commit.h"

namespace woj {
namespace {

using test::Sandbox;
namespace fs = std::filesystem;

class FileSetTest : public test::SandboxTest {
protected:
    // The three files of a 计算, each holding what an earlier one left.
    FileSetTest() {
        for (const char* n : {kBrief, kSheet, kSaved}) Sandbox::write(file(n), std::string("earlier ") + n + "\r\n");
    }
    fs::path file(const char* name) const { return box.host(std::string("D:\\ZORERIR\\") + name); }
    std::string read(const char* name) const { return Sandbox::read(file(name)); }
    std::size_t entries() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(file(kBrief).parent_path())) ++n;
        return n;
    }
    static int writeOne(int unit, const char* name, const std::string& record) {
        if (int st = openWrite(unit, std::string("D:\\ZORERIR\\") + name); st != IOS_OK) return st;
        writeRecord(unit, record);
        return closeUnit(unit);
    }
    // A 计算's writes in the road's order: the saved inputs, then the reports.
    static void writeAll(const std::string& brief = "brief") {
        writeOne(5, kSaved, "saved");
        writeOne(8, kBrief, brief);
        writeOne(9, kSheet, "sheet");
    }
    void expectEarlier(bool setOpen = false) const {
        for (const char* n : {kBrief, kSheet, kSaved}) EXPECT_EQ(read(n), std::string("earlier ") + n + "\r\n") << n;
        if (!setOpen) {
            EXPECT_EQ(entries(), 3u);   // no temporary file beside them
        }
    }

    static constexpr const char* kBrief = "预应力偏拉杆复核.OUT";
    static constexpr const char* kSheet = "woj0203.tex";
    static constexpr const char* kSaved = "woj-0203.TXT";
};

TEST_F(FileSetTest, ClosedUnitsWaitUntilTheSetIsPutInPlaceTogether) {
    beginFileSet();
    writeAll();
    expectEarlier(true);
    EXPECT_TRUE(takeWriteFailures().empty());
    EXPECT_TRUE(commitFileSet());
    EXPECT_FALSE(fileSetOpen());
    EXPECT_EQ(read(kSaved), "saved\r\n");
    EXPECT_EQ(read(kBrief), "brief\r\n");
    EXPECT_EQ(read(kSheet), "sheet\r\n");
    EXPECT_EQ(entries(), 3u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

TEST_F(FileSetTest, ARolledBackSetLeavesEveryFileAndNoTemporary) {
    beginFileSet();
    writeAll();
    rollBackFileSet();
    expectEarlier();
    // and a guard that goes with its set open rolls it back
    {
        FileSet files;
        writeAll();
    }
    EXPECT_FALSE(fileSetOpen());
    expectEarlier();
}

// The compute road checks the brief it just wrote before it is in place;
// once the set is ended the file in place is read again.
TEST_F(FileSetTest, AReaderInTheSetSeesWhatTheSetWrote) {
    beginFileSet();
    writeAll("new brief");
    std::string line;
    ASSERT_EQ(openRead(6, std::string("D:\\ZORERIR\\") + kBrief), IOS_OK);
    EXPECT_EQ(readWholeRecord(6, line), IOS_OK);
    EXPECT_EQ(line, "new brief");
    closeUnit(6);
    rollBackFileSet();
    ASSERT_EQ(openRead(6, std::string("D:\\ZORERIR\\") + kBrief), IOS_OK);
    EXPECT_EQ(readWholeRecord(6, line), IOS_OK);
    EXPECT_EQ(line, std::string("earlier ") + kBrief);
    closeUnit(6);
}

// A file written twice in one set (the error report after a refused result)
// is put in place as last written.
TEST_F(FileSetTest, AFileWrittenAgainInTheSetTakesTheLastContent) {
    beginFileSet();
    EXPECT_EQ(writeOne(8, kBrief, "first"), IOS_OK);
    EXPECT_EQ(writeOne(8, kBrief, "second"), IOS_OK);
    EXPECT_TRUE(commitFileSet());
    EXPECT_EQ(read(kBrief), "second\r\n");
    EXPECT_EQ(entries(), 3u);
}

// A write that fails in the set is logged at its close, under the name the
// program gave it; rolled back, every file is as it was.
TEST_F(FileSetTest, AWriteThatFailsIsLoggedAndTheRollBackKeepsEveryFile) {
    for (const char* readOnly : {kSaved, kBrief, kSheet}) {
        SCOPED_TRACE(readOnly);
        fs::permissions(file(readOnly), fs::perms(0444));
        beginFileSet();
        writeAll();
        const std::vector<WriteFailure> failed = takeWriteFailures();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].name, std::string("D:\\ZORERIR\\") + readOnly);
        EXPECT_TRUE(failed[0].unchanged);
        rollBackFileSet();
        expectEarlier();
        fs::permissions(file(readOnly), fs::perms(0644));
    }
}

// A file that cannot take its new content when the set is put in place (its
// name taken by a folder since): the files renamed before it are put back,
// those after it never replace theirs, the one that failed is logged, and no
// temporary file is left. The saved inputs are renamed last, after both
// reports, whatever order they were written in.
TEST_F(FileSetTest, ARenameThatFailsPutsBackTheFilesAlreadyInPlace) {
    beginFileSet();
    writeAll();
    fs::remove(file(kSheet));
    fs::create_directories(file(kSheet) / "inside");
    EXPECT_FALSE(commitFileSet());
    EXPECT_FALSE(fileSetOpen());
    EXPECT_EQ(read(kBrief), std::string("earlier ") + kBrief + "\r\n");
    EXPECT_EQ(read(kSaved), std::string("earlier ") + kSaved + "\r\n");
    EXPECT_TRUE(fs::is_directory(file(kSheet)));
    EXPECT_EQ(entries(), 3u);
    const std::vector<WriteFailure> failed = takeWriteFailures();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].unit, 9);
    EXPECT_TRUE(failed[0].unchanged);
}

// A file that was not there before is removed again when a later rename fails.
TEST_F(FileSetTest, ANewFileIsRemovedAgainWhenALaterRenameFails) {
    fs::remove(file(kBrief));
    beginFileSet();
    writeAll();
    fs::remove(file(kSheet));
    fs::create_directories(file(kSheet) / "inside");
    EXPECT_FALSE(commitFileSet());
    EXPECT_FALSE(fs::exists(file(kBrief)));
    EXPECT_EQ(entries(), 2u);
}

// Outside a set a closed unit replaces its file at once, as before.
TEST_F(FileSetTest, OutsideASetACloseReplacesTheFileAtOnce) {
    EXPECT_EQ(writeOne(8, kBrief, "brief"), IOS_OK);
    EXPECT_EQ(read(kBrief), "brief\r\n");
    EXPECT_EQ(entries(), 3u);
}

// The write limit stands for a disk that fills up: the bytes of every file
// count, and the write that passes the limit fails whole (the file keeps
// what it held), in a set as outside one.
TEST_F(FileSetTest, AFullDiskFailsTheWriteThatPassesTheLimit) {
    // "saved\r\n" and "brief\r\n" take 7 bytes each, "sheet\r\n" 7 more.
    for (long long limit : {0LL, 6LL, 7LL, 13LL, 14LL, 20LL}) {
        SCOPED_TRACE(limit);
        setWriteLimitForTest(limit);
        beginFileSet();
        writeAll();
        // The first write past the limit fails, and every one after it.
        std::vector<int> units;
        for (const WriteFailure& f : takeWriteFailures()) units.push_back(f.unit);
        const std::vector<int> past = limit < 7 ? std::vector<int>{5, 8, 9} : limit < 14 ? std::vector<int>{8, 9} : std::vector<int>{9};
        EXPECT_EQ(units, past);
        rollBackFileSet();
        expectEarlier();
    }
    setWriteLimitForTest(21);
    beginFileSet();
    writeAll();
    EXPECT_TRUE(takeWriteFailures().empty());
    EXPECT_TRUE(commitFileSet());
    EXPECT_EQ(read(kSheet), "sheet\r\n");
    // The disk is full now: outside a set too the file keeps what it held.
    EXPECT_EQ(writeOne(8, kBrief, "x"), IOS_ERR_WRITE);
    EXPECT_EQ(read(kBrief), "brief\r\n");
    setWriteLimitForTest(-1);
    EXPECT_EQ(writeOne(8, kBrief, "x"), IOS_OK);
    takeWriteFailures();
}

// One 计算 at a time in a folder: the set takes the folder's lock with the
// first file it opens for writing there and lets go of it when it ends, or,
// under a FileSet guard, when the guard goes (after the read-back). Another
// writer (here another open of the lock file, as another process's is) finds
// it held meanwhile and free after; the lock file goes with the lock.
TEST_F(FileSetTest, TheSetHoldsItsFolderFromItsFirstWriteUntilItEnds) {
    const fs::path folder = file(kBrief).parent_path();
    auto heldByAnother = [&] {
        const FolderLock other = lockFolder(folder, 0);
        if (other.state == FolderLock::Taken) unlockFolder(folder, other.fd);
        return other.state == FolderLock::Busy;
    };
    beginFileSet();
    EXPECT_FALSE(heldByAnother()) << "held before anything was written";
    writeAll();
    EXPECT_TRUE(heldByAnother());
    EXPECT_TRUE(commitFileSet());
    EXPECT_FALSE(heldByAnother());
    beginFileSet();
    writeAll();
    rollBackFileSet();
    EXPECT_FALSE(heldByAnother());
    {
        FileSet files;
        writeAll("guarded");
        EXPECT_TRUE(commitFileSet());
        EXPECT_TRUE(heldByAnother()) << "let go of before the guard went";
        // A set begun again under the guard keeps the folder.
        beginFileSet();
        EXPECT_TRUE(heldByAnother());
    }
    EXPECT_FALSE(heldByAnother());
    EXPECT_EQ(read(kBrief), "guarded\r\n");
    // Outside a set a unit holds the folder from its open until its close.
    ASSERT_EQ(openWrite(8, std::string("D:\\ZORERIR\\") + kBrief), IOS_OK);
    EXPECT_TRUE(heldByAnother());
    closeUnit(8);
    EXPECT_FALSE(heldByAnother());
    EXPECT_EQ(entries(), 3u) << "the lock file stayed";
}

// A folder another writer holds for the whole wait: the open says so, nothing
// is written and no temporary is made; once it lets go, the same writes go
// through. A lock file that no one holds (its writer killed) holds nothing.
TEST_F(FileSetTest, AFolderAnotherHoldsIsBusyAndNothingIsWritten) {
    const fs::path folder = file(kBrief).parent_path();
    setFolderLockWaitForTest(0);
    const FolderLock other = lockFolder(folder, 0);
    ASSERT_EQ(other.state, FolderLock::Taken);
    beginFileSet();
    EXPECT_FALSE(fileSetFolderBusy());
    EXPECT_EQ(openWrite(5, std::string("D:\\ZORERIR\\") + kSaved), IOS_ERR_BUSY);
    EXPECT_FALSE(isOpen(5));
    EXPECT_TRUE(fileSetFolderBusy());
    rollBackFileSet();
    EXPECT_EQ(openWrite(8, std::string("D:\\ZORERIR\\") + kBrief), IOS_ERR_BUSY);
    EXPECT_TRUE(takeWriteFailures().empty());
    EXPECT_EQ(entries(), 4u);   // the three files and the other's lock file
    unlockFolder(folder, other.fd);
    expectEarlier();
    Sandbox::write(folder / kFolderLockName, "");
    beginFileSet();
    EXPECT_FALSE(fileSetFolderBusy());
    writeAll();
    EXPECT_TRUE(commitFileSet());
    EXPECT_EQ(read(kBrief), "brief\r\n");
    EXPECT_EQ(entries(), 3u);
}

// The temporaries a writer killed while writing left beside its files are
// removed by the next writer that takes the folder's lock: only this
// program's (its prefix, the name of a brief report, sheet or saved inputs,
// a dot and six letters or digits, a plain file), only in that folder. A
// user's dot files stay, whatever they look like: backups and drafts named
// as the temporaries were before they took the prefix (".NAME.XXXXXX")
// included, since no one can tell those from a user's own. While another
// writer holds the folder they are its own and stay.
TEST_F(FileSetTest, TheNextWriterClearsTheTemporariesAKilledOneLeft) {
    const fs::path folder = file(kBrief).parent_path();
    const std::string tmp = kTemporaryPrefix;
    const std::vector<std::string> left = {tmp + kBrief + ".Ab12Cd", tmp + kSheet + ".000000",
                                           tmp + kSaved + ".zZ9yY8", tmp + "other.out.QWERTY"};
    const std::vector<std::string> kept = {tmp + kSheet + ".Ab12C",           // five letters
                                           tmp + kSheet + ".Ab12Cd7",         // seven
                                           tmp + kSheet + ".Ab-2Cd",          // not a letter or digit
                                           tmp + "notes.doc.Ab12Cd",          // another kind of file
                                           tmp + ".OUT.Ab12Cd",               // no name
                                           std::string(kSheet) + ".Ab12Cd",   // no prefix
                                           std::string(".") + kSheet + ".Ab12Cd",   // the old form: a user's too
                                           std::string(".") + kBrief + ".zZ9yY8",
                                           ".notes.txt.backup", ".plan.tex.draft1", ".report.OUT.2024ab",
                                           ".notes.doc.Ab12Cd",
                                           "sub/" + tmp + "x.OUT.Ab12Cd"};   // another folder
    for (const std::string& n : left) Sandbox::write(folder / n, "partial");
    for (const std::string& n : kept) Sandbox::write(folder / n, "mine");
    fs::create_directory(folder / (tmp + "dir.OUT.Ab12Cd"));
    fs::create_symlink(folder / "sub", folder / (tmp + "link.OUT.Ab12Cd"));
    const fs::path elsewhere = box.host("D:\\OTHER\\" + tmp + "x.OUT.Ab12Cd");
    Sandbox::write(elsewhere, "partial");
    auto names = [&] {
        std::set<std::string> n;
        for (const auto& e : fs::recursive_directory_iterator(folder)) n.insert(fs::relative(e.path(), folder).string());
        return n;
    };
    const std::set<std::string> before = names();
    // A live writer's: busy, and nothing removed.
    setFolderLockWaitForTest(0);
    const FolderLock other = lockFolder(folder, 0);
    ASSERT_EQ(other.state, FolderLock::Taken);
    beginFileSet();
    EXPECT_EQ(openWrite(5, std::string("D:\\ZORERIR\\") + kSaved), IOS_ERR_BUSY);
    rollBackFileSet();
    unlockFolder(folder, other.fd);
    EXPECT_EQ(names(), before);
    beginFileSet();
    writeAll();
    EXPECT_TRUE(commitFileSet());
    std::set<std::string> after = before;
    for (const std::string& n : left) after.erase(n);
    EXPECT_EQ(names(), after);
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_EQ(read(kSaved), "saved\r\n");
}

// ---- a 计算 killed between its renames ----

// The program's temporaries and commit record in the folder, but for the
// temporary of the file the next 计算 has open ("other.OUT").
std::vector<std::string> programFiles(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if ((n.rfind(kTemporaryPrefix, 0) == 0 || n == kCommitRecordName) &&
            n.rfind(kTemporaryPrefix + std::string("other.OUT."), 0) != 0)
            out.push_back(n);
    }
    return out;
}

// A user's dot files that look like the temporaries of old: never touched.
const std::vector<std::string> kUsersFiles = {".notes.txt.backup", ".plan.tex.draft1", ".report.OUT.2024ab",
                                              ".woj0203.tex.Ab12Cd"};

class KilledCommit : public FileSetTest {
protected:
    KilledCommit() {
        for (const std::string& n : kUsersFiles) Sandbox::write(folder() / n, "the user's " + n);
    }
    fs::path folder() const { return file(kBrief).parent_path(); }
    // A 计算 of the three files killed at `step` of putting them in place.
    static void killAt(int step) {
        ASSERT_TRUE(test::killedAtStep(step, [] {
            beginFileSet();
            writeAll("new brief");
            commitFileSet();
        })) << "not killed at step " << step;
    }
    void expectUsersFiles() const {
        for (const std::string& n : kUsersFiles) EXPECT_EQ(Sandbox::read(folder() / n), "the user's " + n) << n;
    }
    // Which of the three files hold the killed 计算's content.
    std::string newOnes() const {
        return std::string(read(kBrief) == "new brief\r\n" ? "B" : "-") + (read(kSheet) == "sheet\r\n" ? "S" : "-") +
               (read(kSaved) == "saved\r\n" ? "I" : "-");
    }
};

// Killed at each step of putting its files in place (the brief report, the
// sheet, then the saved inputs): before its commit record is on the disk
// the earlier files stand; from then on the next holder of the folder (the
// next 计算, or a read of a file there, or a look at its size) finds the
// record and finishes the renames, so that the folder holds the killed
// 计算's three files and nothing of the program's beside them once the next
// 计算 took it. Before, a kill between two renames left a new brief report
// beside an old sheet, or new reports beside old saved inputs, for good.
TEST_F(KilledCommit, TheNextHolderOfTheFolderFinishesTheRenames) {
    enum Taker { NextCompute, Read, SizeQuery };
    struct Case {
        int step;
        const char* leftByKill;   // which files the kill left new
        const char* afterTaker;
    };
    const Case cases[] = {{0, "---", "---"}, {1, "---", "BSI"}, {2, "B--", "BSI"}, {3, "BS-", "BSI"}, {4, "BSI", "BSI"}};
    for (Taker taker : {NextCompute, Read, SizeQuery})
        for (const Case& c : cases) {
            SCOPED_TRACE("step " + std::to_string(c.step) + ", taker " + std::to_string(taker));
            for (const char* n : {kBrief, kSheet, kSaved}) Sandbox::write(file(n), std::string("earlier ") + n + "\r\n");
            killAt(c.step);
            EXPECT_EQ(newOnes(), c.leftByKill);
            EXPECT_FALSE(programFiles(folder()).empty());
            if (taker == NextCompute) {
                beginFileSet();
                ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\other.OUT"), IOS_OK);
                EXPECT_EQ(newOnes(), c.afterTaker);
                EXPECT_EQ(programFiles(folder()), std::vector<std::string>{}) << "left after the lock was taken";
                discardUnit(8);
                rollBackFileSet();
            } else if (taker == Read) {
                ASSERT_EQ(openRead(6, std::string("D:\\ZORERIR\\") + kSaved), IOS_OK);
                std::string line;
                EXPECT_EQ(readWholeRecord(6, line), IOS_OK);
                closeUnit(6);
                EXPECT_EQ(line, c.step == 0 ? std::string("earlier ") + kSaved : std::string("saved"));
                EXPECT_EQ(newOnes(), c.afterTaker);
            } else {
                int32_t info[1] = {};
                IOsFileQuery(std::string("D:\\ZORERIR\\") + kSaved, info);
                EXPECT_EQ(info[0], c.step == 0 ? static_cast<int32_t>(read(kSaved).size()) : 7);
                EXPECT_EQ(newOnes(), c.afterTaker);
            }
            EXPECT_FALSE(fs::exists(folder() / kCommitRecordName));
            // The next 计算 goes through as ever, and clears what was left.
            beginFileSet();
            writeAll();
            EXPECT_TRUE(commitFileSet());
            EXPECT_EQ(programFiles(folder()), std::vector<std::string>{});
            expectUsersFiles();
        }
}

// A record whose temporaries are not all there, or not all whole, when the
// next holder comes (removed or cut by someone since): what can be finished
// is, and no whole file is lost: a file whose temporary is missing or cut
// keeps what it held, and the cut temporary goes. A record cut short itself
// was written by a writer killed before its first rename: the earlier files
// stand, and the record and the temporaries go.
TEST_F(KilledCommit, ARecordThatCannotBeFinishedWholeLosesNoFile) {
    auto temporaryOf = [this](const char* name) {
        for (const std::string& n : programFiles(folder()))
            if (n.rfind(kTemporaryPrefix + std::string(name), 0) == 0) return folder() / n;
        return fs::path();
    };
    struct Case {
        const char* name;
        int step;
        std::function<void()> meddle;
        const char* after;
    };
    const Case cases[] = {
        {"sheet's temporary gone", 2, [&] { fs::remove(temporaryOf(kSheet)); }, "B-I"},
        {"sheet's temporary cut", 2, [&] { Sandbox::write(temporaryOf(kSheet), "she"); }, "B-I"},
        {"sheet's temporary changed", 1, [&] { Sandbox::write(temporaryOf(kSheet), "other\r\n"); }, "B-I"},
        {"saved inputs' temporary gone", 3, [&] { fs::remove(temporaryOf(kSaved)); }, "BS-"},
        {"record cut short", 1,
         [&] {
             const std::string r = Sandbox::read(folder() / kCommitRecordName);
             Sandbox::write(folder() / kCommitRecordName, r.substr(0, r.rfind("end")));
         },
         "---"},
        {"record empty", 1, [&] { Sandbox::write(folder() / kCommitRecordName, ""); }, "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* n : {kBrief, kSheet, kSaved}) Sandbox::write(file(n), std::string("earlier ") + n + "\r\n");
        killAt(c.step);
        ASSERT_TRUE(fs::exists(folder() / kCommitRecordName));
        c.meddle();
        beginFileSet();
        ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\other.OUT"), IOS_OK);
        EXPECT_EQ(newOnes(), c.after);
        for (const char* n : {kBrief, kSheet, kSaved}) {
            const std::string held = read(n);
            EXPECT_TRUE(held == std::string("earlier ") + n + "\r\n" || held == "new brief\r\n" || held == "sheet\r\n" ||
                        held == "saved\r\n")
                << n << " holds " << held;
        }
        EXPECT_EQ(programFiles(folder()), std::vector<std::string>{});
        discardUnit(8);
        rollBackFileSet();
        expectUsersFiles();
    }
}

// A lock file the program cannot open as a plain file turns no lock off: the
// folder is refused (nothing written, no temporary made, what stands there
// untouched) rather than written unlocked beside another copy. Before, a
// folder, a symbolic link or another user's file there let every copy write
// at once.
TEST_F(FileSetTest, ALockFileThatCannotBeOpenedAsOneRefusesTheFolder) {
    const fs::path folder = file(kBrief).parent_path();
    const fs::path lock = folder / kFolderLockName;
    auto refused = [&](const char* what) {
        SCOPED_TRACE(what);
        setFolderLockWaitForTest(0);
        EXPECT_EQ(lockFolder(folder, 0).state, FolderLock::Refused);
        beginFileSet();
        EXPECT_EQ(openWrite(8, std::string("D:\\ZORERIR\\") + kBrief), IOS_ERR_LOCK);
        EXPECT_TRUE(fileSetLockRefused());
        EXPECT_FALSE(fileSetFolderBusy());
        rollBackFileSet();
        EXPECT_EQ(openWrite(9, std::string("D:\\ZORERIR\\") + kSheet), IOS_ERR_LOCK);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        EXPECT_TRUE(takeWriteFailures().empty());
        expectEarlier(true);
        EXPECT_EQ(entries(), 4u);
        std::error_code ec;
        fs::remove(lock, ec);
    };
    fs::create_directory(lock);
    refused("a folder");
    EXPECT_FALSE(fs::exists(lock));
    Sandbox::write(box.root() / "plain", "");
    fs::create_symlink(box.root() / "plain", lock);
    refused("a symbolic link to a plain file");
    fs::create_symlink("/dev/null", lock);
    refused("a symbolic link to a device");
    fs::create_symlink(folder / "nowhere", lock);
    refused("a dangling symbolic link");
    ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
    refused("a pipe");
    // Another user's lock file this one may not even read: here a file no
    // one may read, tried by an ordinary user (the administrator reads any).
    Sandbox::write(lock, "");
    fs::permissions(lock, fs::perms::none);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0) {
            for (fs::path p = folder; p != box.root().parent_path(); p = p.parent_path())
                fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        }
        ::_exit(static_cast<int>(lockFolder(folder, 0).state));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FolderLock::Refused)) << "another's unreadable lock file";
    // One this user may read only still locks.
    fs::permissions(lock, fs::perms::owner_read);
    const FolderLock readOnly = lockFolder(folder, 0);
    EXPECT_EQ(readOnly.state, FolderLock::Taken);
    if (readOnly.state == FolderLock::Taken) unlockFolder(folder, readOnly.fd);
    beginFileSet();
    writeAll();
    EXPECT_FALSE(fileSetLockRefused());
    EXPECT_TRUE(commitFileSet());
    EXPECT_EQ(entries(), 3u);
}

}  // namespace
}  // namespace woj
