#include "runtime/units.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "runtime/commitrecord.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace woj {

namespace {

struct Unit {
    std::FILE* f = nullptr;  // read units, and write units on a device such as /dev/full
    fs::path path;
    std::string name;        // as the program named it (GBK), for the failure log
    bool writable = false;
    bool writing = false;  // the last operation was a write (stdio needs a seek to switch)
    bool atEnd = true;     // no records after the position (a write there truncates nothing)
    bool failed = false;   // a write on a device unit failed
    // A file opened for writing is held whole here and replaces the file on
    // close, through a temporary file beside it: until then the previous
    // file stays as it was, and a failed close leaves it so.
    int tempFd = -1;
    bool durable = false;  // on disk before it replaces the file (the saved inputs)
    fs::path temp;
    // Outside a file set: the folder whose lock this unit holds until its
    // file is in place (empty: none).
    fs::path lockedFolder;
    std::string data;
    std::size_t pos = 0;
};

std::map<int, Unit>& table() {
    static std::map<int, Unit> units;
    return units;
}

std::vector<WriteFailure>& failures() {
    static std::vector<WriteFailure> f;
    return f;
}

// The fort.N files already started in this run, by full path: a write in
// another folder starts that folder's file afresh rather than adding to what
// an earlier run left there.
std::set<fs::path>& started() {
    static std::set<fs::path> s;
    return s;
}

Unit* find(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? nullptr : &it->second;
}

bool buffered(const Unit& u) { return u.tempFd >= 0; }

int put(std::FILE* f, std::string_view record) {
    if (std::fwrite(record.data(), 1, record.size(), f) != record.size() || std::fputs("\r\n", f) == EOF ||
        std::fflush(f) != 0)
        return IOS_ERR_WRITE;
    return IOS_OK;
}

// The design's default file of a unit written without an open.
int writeDefault(int unit, std::string_view record) {
    std::error_code ec;
    fs::path p = fs::current_path(ec) / ("fort." + std::to_string(unit));
    std::FILE* f = std::fopen(p.c_str(), started().count(p) ? "ab" : "wb");
    if (!f) return IOS_ERR_OPEN;
    started().insert(p);
    int st = put(f, record);
    if (std::fclose(f) != 0 && st == IOS_OK) st = IOS_ERR_WRITE;
    return st;
}

// ---- one 计算 at a time in a folder ----
// The folders whose lock this process holds (lockFolder), each with how many
// hold it here: a file set that wrote in it, and each unit open for writing
// in it outside a set.
struct HeldFolder {
    int fd = -1;
    int holders = 0;
};

std::map<fs::path, HeldFolder>& heldFolders() {
    static std::map<fs::path, HeldFolder> h;
    return h;
}

long& lockWait() {
    static long waitMs = kFolderLockWaitMs;
    return waitMs;
}

enum class Hold { Held, Busy, Refused, Unlocked };

void clearTemporaries(const fs::path& folder);

// One more holder of the folder's lock, taking it when this process holds it
// not yet: then no other process writes in the folder, the renames a 计算
// killed between them left undone are finished (its commit record), and the
// temporary files a write there left behind (its process killed) are
// removed. A folder that takes no lock at all is written unlocked: its write
// fails or not on its own. A lock file that cannot be opened as one is no
// such folder: nothing is written.
Hold holdFolder(const fs::path& folder) {
    if (auto it = heldFolders().find(folder); it != heldFolders().end()) {
        ++it->second.holders;
        return Hold::Held;
    }
    const FolderLock lock = lockFolder(folder, lockWait());
    if (lock.state == FolderLock::Busy) return Hold::Busy;
    if (lock.state == FolderLock::Refused) return Hold::Refused;
    if (lock.state != FolderLock::Taken) return Hold::Unlocked;
    heldFolders()[folder] = {lock.fd, 1};
    finishCommit(folder);
    clearTemporaries(folder);
    return Hold::Held;
}

void letGoOf(const fs::path& folder) {
    auto it = heldFolders().find(folder);
    if (it == heldFolders().end() || --it->second.holders > 0) return;
    unlockFolder(folder, it->second.fd);
    heldFolders().erase(it);
}

void releaseUnitLock(Unit& u) {
    if (u.lockedFolder.empty()) return;
    letGoOf(u.lockedFolder);
    u.lockedFolder.clear();
}

mode_t createMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file beside p that will replace it (a missing project
// folder is made first); -1 when the folder takes no new file.
int makeTemp(const fs::path& p, fs::path& temp) {
    const std::string pattern = temporaryPattern(p).string();
    std::string t = pattern;
    int fd = ::mkstemp(t.data());
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        t = pattern;
        fd = ::mkstemp(t.data());
    }
    if (fd < 0) return -1;
    temp = t;
    return fd;
}

// Readies the temporary file fd to stand for the file at p: a new file gets
// the mode new files get; an existing one keeps its mode, and its owner and
// group as far as this user may give them. False when the file is there and
// this user may not write it (read-only, or another's): it is then kept as a
// file that cannot be written.
bool takeOver(int fd, const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return ::fchmod(fd, createMode()) == 0;
    if (!mayWriteFile(st.st_mode, st.st_uid, st.st_gid)) return false;
    // The administrator writing a user's file leaves it the user's; anyone
    // else can at most keep its group.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
        static_cast<void>(::fchown(fd, st.st_uid, st.st_gid) == 0 ||
                          ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0);
    return ::fchmod(fd, st.st_mode & 0777) == 0;
}

// A disk that fills up, for the tests (setWriteLimitForTest): the bytes the
// temporary files may still take in all; -1 no limit.
long long& writeBudget() {
    static long long bytes = -1;
    return bytes;
}

bool writeAll(int fd, std::string_view data) {
    bool full = false;
    if (long long& budget = writeBudget(); budget >= 0) {
        const std::size_t room = static_cast<std::size_t>(std::min<long long>(budget, static_cast<long long>(data.size())));
        full = room < data.size();
        data = data.substr(0, room);
        budget -= static_cast<long long>(room);
    }
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    if (full) errno = ENOSPC;
    return !full;
}

// Writes the held content whole into the temporary file, which then stands
// ready to replace the file; false (the temporary gone) on failure. Only a
// durable unit is flushed to disk: the saved inputs are what the user typed,
// while a report whose new content a crash of the machine loses is written
// again by the next compute.
bool writeTemp(Unit& u) {
    bool ok = takeOver(u.tempFd, u.path) && writeAll(u.tempFd, u.data) && (!u.durable || ::fsync(u.tempFd) == 0);
    ok = ::close(u.tempFd) == 0 && ok;
    u.tempFd = -1;
    if (!ok) {
        std::error_code ec;
        fs::remove(u.temp, ec);
    }
    return ok;
}

// Puts the held content in place of the file; false (the old file
// untouched, the temporary gone) on failure.
bool commit(Unit& u) {
    if (!writeTemp(u)) return false;
    if (::rename(u.temp.c_str(), u.path.c_str()) == 0) return true;
    std::error_code ec;
    fs::remove(u.temp, ec);
    return false;
}

// A file of the open set, written whole into its temporary file and waiting
// to be put in place.
struct Staged {
    int unit;
    std::string name;
    fs::path path, temp;
    std::uint64_t size = 0, hash = 0;   // the temporary's content, for the commit record
};

struct FileSetState {
    bool open = false;
    std::vector<Staged> staged;
    // The folders the set has written in, whose locks it holds until it ends
    // (with a FileSet guard alive, until the guard goes).
    std::vector<fs::path> locked;
    int guards = 0;
    bool busy = false;   // a folder stayed locked by another for the whole wait
    bool lockRefused = false;   // a folder's lock file could not be opened as one
};

FileSetState& fileSet() {
    static FileSetState s;
    return s;
}

const Staged* stagedAt(const fs::path& p) {
    for (const Staged& s : fileSet().staged)
        if (s.path == p) return &s;
    return nullptr;
}

// Closing a unit of the open set: the file stays as it was until the set is
// put in place. A file staged again replaces what was staged for it.
bool stage(int unit, Unit& u) {
    if (!writeTemp(u)) return false;
    std::vector<Staged>& staged = fileSet().staged;
    for (auto it = staged.begin(); it != staged.end(); ++it)
        if (it->path == u.path) {
            std::error_code ec;
            fs::remove(it->temp, ec);
            staged.erase(it);
            break;
        }
    staged.push_back({unit, u.name, u.path, u.temp, u.data.size(), contentHash(u.data)});
    return true;
}

// The temporary files a write left in the folder, its process killed before
// it put them in place or removed them. Called with the folder's lock just
// taken: no other process is writing there, and none of this process's own
// (a unit open or a file staged) is removed.
void clearTemporaries(const fs::path& folder) {
    std::set<fs::path> ours;
    for (const auto& [n, u] : table())
        if (!u.temp.empty()) ours.insert(u.temp);
    for (const Staged& s : fileSet().staged) ours.insert(s.temp);
    std::error_code ec;
    std::vector<fs::path> left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryName(it->path().filename().string()) && it->symlink_status(ec).type() == fs::file_type::regular &&
            !ours.count(it->path()))
            left.push_back(it->path());
    for (const fs::path& p : left) fs::remove(p, ec);
}

// The set's hold on the folder `folder`, taken by the first file the set
// opens for writing there.
Hold setHolds(const fs::path& folder) {
    FileSetState& set = fileSet();
    if (std::find(set.locked.begin(), set.locked.end(), folder) != set.locked.end()) return Hold::Held;
    const Hold h = holdFolder(folder);
    if (h == Hold::Held) set.locked.push_back(folder);
    if (h == Hold::Busy) set.busy = true;
    if (h == Hold::Refused) set.lockRefused = true;
    return h;
}

// The set has ended and no guard keeps its folders locked: another 计算 may
// write there now.
void releaseSetLocks() {
    FileSetState& set = fileSet();
    if (set.open || set.guards > 0) return;
    for (const fs::path& f : std::exchange(set.locked, {})) letGoOf(f);
}

void removeTemps(const std::vector<Staged>& staged, std::size_t from) {
    for (std::size_t k = from; k < staged.size(); ++k) {
        std::error_code ec;
        fs::remove(staged[k].temp, ec);
    }
}

void discard(Unit& u) {
    if (buffered(u)) {
        ::close(u.tempFd);
        std::error_code ec;
        fs::remove(u.temp, ec);
        u.tempFd = -1;
    }
    if (u.f) std::fclose(u.f);
    u.f = nullptr;
    releaseUnitLock(u);
}

int open(int unit, std::string_view winPath, bool forWriting) {
    closeUnit(unit);
    // One case-insensitive lookup and one look at what is there per open.
    fs::path p = hostPath(winPath);
    struct stat st {};
    const bool exists = ::stat(p.c_str(), &st) == 0;
    if (p.filename().empty() || (exists && S_ISDIR(st.st_mode))) return IOS_ERR_OPEN;
    Unit u;
    u.path = std::move(p);
    u.name = std::string(winPath);
    u.writable = forWriting;
    if (forWriting) {
        // A device (or anything but a plain file) is written straight through.
        if (exists && !S_ISREG(st.st_mode)) {
            u.f = std::fopen(u.path.c_str(), "w+b");
            if (!u.f) return IOS_ERR_OPEN;
        } else {
            // No other 计算 writes in the folder meanwhile: a file set's
            // until the set ends, a unit's alone until its file is in place.
            const fs::path folder = u.path.parent_path();
            const Hold hold = fileSet().open ? setHolds(folder) : holdFolder(folder);
            if (hold == Hold::Busy) return IOS_ERR_BUSY;
            if (hold == Hold::Refused) return IOS_ERR_LOCK;
            if (hold == Hold::Held && !fileSet().open) u.lockedFolder = folder;
            u.tempFd = makeTemp(u.path, u.temp);
            if (u.tempFd < 0) {
                releaseUnitLock(u);
                return IOS_ERR_OPEN;
            }
            u.durable = unit == kSavedInputUnit;
        }
    } else {
        // Within an open set a file reads as this set wrote it.
        const Staged* staged = fileSet().open ? stagedAt(u.path) : nullptr;
        if (!staged) finishCommitBeforeReading(u.path.parent_path());
        u.f = std::fopen((staged ? staged->temp : u.path).c_str(), "rb");
        if (!u.f) return IOS_ERR_OPEN;
    }
    table()[unit] = std::move(u);
    return IOS_OK;
}

// One line without its CR LF / LF; IOS_END when nothing is left.
int readLine(int unit, std::string& line) {
    Unit* u = find(unit);
    if (!u) return IOS_ERR_NOT_OPEN;
    line.clear();
    if (buffered(*u)) {
        u->atEnd = false;
        if (u->pos >= u->data.size()) return IOS_END;
        std::size_t stop = u->data.find('\n', u->pos);
        if (stop == std::string::npos) stop = u->data.size();
        line = u->data.substr(u->pos, stop - u->pos);
        u->pos = std::min(stop + 1, u->data.size());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return IOS_OK;
    }
    if (u->writing) std::fseek(u->f, 0, SEEK_CUR);
    u->writing = false;
    u->atEnd = false;
    int c = std::getc(u->f);
    if (c == EOF) return std::ferror(u->f) ? IOS_ERR_READ : IOS_END;
    for (; c != EOF && c != '\n'; c = std::getc(u->f)) line.push_back(static_cast<char>(c));
    if (std::ferror(u->f)) return IOS_ERR_READ;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return IOS_OK;
}

}  // namespace

int openWrite(int unit, std::string_view winPath) { return open(unit, winPath, true); }

int openRead(int unit, std::string_view winPath) { return open(unit, winPath, false); }

bool isOpen(int unit) { return find(unit) != nullptr; }

int closeUnit(int unit) {
    auto it = table().find(unit);
    if (it == table().end()) return IOS_OK;
    Unit& u = it->second;
    bool ok = true;
    if (buffered(u)) {
        ok = fileSet().open ? stage(unit, u) : commit(u);
    } else {
        ok = std::fclose(u.f) == 0 && !u.failed;
        u.f = nullptr;
    }
    if (!ok && u.writable) failures().push_back({unit, u.name});
    releaseUnitLock(u);
    table().erase(it);
    return ok ? IOS_OK : IOS_ERR_WRITE;
}

void discardUnit(int unit) {
    auto it = table().find(unit);
    if (it == table().end()) return;
    discard(it->second);
    table().erase(it);
}

void closeAllUnits() {
    while (!table().empty()) closeUnit(table().begin()->first);
}

std::vector<WriteFailure> takeWriteFailures() {
    std::vector<WriteFailure> out;
    out.swap(failures());
    return out;
}

namespace {

FileBefore snapshot(const fs::path& p) {
    FileBefore b;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        b.known = errno == ENOENT;
        return b;
    }
    if (!S_ISREG(st.st_mode)) return b;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return b;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.bytes.append(buf, n);
    b.known = !std::ferror(f);
    std::fclose(f);
    b.existed = true;
    return b;
}

bool restore(const fs::path& p, const FileBefore& before) {
    if (!before.known) return true;
    std::error_code ec;
    if (!before.existed) return fs::remove(p, ec) || !ec;
    fs::path temp;
    const int fd = makeTemp(p, temp);
    if (fd < 0) return false;
    bool ok = takeOver(fd, p) && writeAll(fd, before.bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), p.c_str()) == 0;
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace

FileBefore fileBefore(std::string_view winPath) {
    FileBefore b = snapshot(hostPath(winPath));
    b.winPath = std::string(winPath);
    return b;
}

bool putFileBack(const FileBefore& before) { return restore(hostPath(before.winPath), before); }

void beginFileSet() {
    rollBackFileSet();
    fileSet().open = true;
    fileSet().busy = false;
    fileSet().lockRefused = false;
}

bool fileSetFolderBusy() { return fileSet().busy; }

bool fileSetLockRefused() { return fileSet().lockRefused; }

void setFolderLockWaitForTest(long waitMs) { lockWait() = waitMs; }

bool fileSetOpen() { return fileSet().open; }

namespace {

// The commit records of the set, one in each folder where it renames more
// than one file (a single rename is whole by itself), written once every
// temporary is whole and before the first rename. The folders that have one.
std::vector<fs::path> recordSet(const std::vector<Staged>& staged) {
    std::map<fs::path, std::vector<RecordEntry>> byFolder;
    for (const Staged& s : staged)
        byFolder[s.path.parent_path()].push_back({s.temp.filename().string(), s.size, s.hash});
    std::vector<fs::path> recorded;
    for (const auto& [folder, entries] : byFolder)
        // Without a record (no room for it) the renames go as they did.
        if (entries.size() > 1 && writeCommitRecord(folder, entries)) recorded.push_back(folder);
    return recorded;
}

void removeRecords(const std::vector<fs::path>& recorded, bool renamed) {
    for (const fs::path& folder : recorded) {
        if (renamed) syncFolder(folder);
        removeCommitRecord(folder);
    }
}

}  // namespace

bool commitFileSet() {
    std::vector<Staged> staged = std::exchange(fileSet().staged, {});
    fileSet().open = false;
    // The saved inputs last: a crash between two renames leaves reports of
    // inputs that stand in the file before, never inputs without them; and
    // the next holder of the folder finishes the renames (the record).
    std::stable_partition(staged.begin(), staged.end(),
                          [](const Staged& s) { return s.unit != kSavedInputUnit; });
    // What each file held, to put back should a later rename fail.
    std::vector<FileBefore> before;
    for (std::size_t k = 0; k + 1 < staged.size(); ++k) before.push_back(snapshot(staged[k].path));
    commitStep(0);
    const std::vector<fs::path> recorded = recordSet(staged);
    commitStep(1);
    std::size_t done = 0;
    while (done < staged.size() && ::rename(staged[done].temp.c_str(), staged[done].path.c_str()) == 0)
        commitStep(1 + static_cast<int>(++done));
    if (done == staged.size()) {
        removeRecords(recorded, true);
        releaseSetLocks();
        return true;
    }
    failures().push_back({staged[done].unit, staged[done].name});
    // Nothing is to be finished now: the rest goes, then the record, and the
    // files renamed are put back.
    removeTemps(staged, done);
    removeRecords(recorded, false);
    for (std::size_t k = done; k-- > 0;)
        if (!restore(staged[k].path, before[k])) failures().push_back({staged[k].unit, staged[k].name, false});
    releaseSetLocks();
    return false;
}

void rollBackFileSet() {
    removeTemps(fileSet().staged, 0);
    fileSet().staged.clear();
    fileSet().open = false;
    releaseSetLocks();
}

FileSet::FileSet() {
    ++fileSet().guards;
    beginFileSet();
}

FileSet::~FileSet() {
    if (fileSetOpen()) rollBackFileSet();
    --fileSet().guards;
    releaseSetLocks();
}

void setWriteLimitForTest(long long bytes) { writeBudget() = bytes; }

void rewindUnit(int unit) {
    if (Unit* u = find(unit)) {
        if (buffered(*u))
            u->pos = 0;
        else
            std::rewind(u->f);
        u->writing = false;
        u->atEnd = false;
    }
}

std::string unitFile(int unit) {
    Unit* u = find(unit);
    return u ? u->path.string() : std::string();
}

namespace {

// Units silenced, with the number of SilencedUnits holding each.
std::map<int, int>& silenced() {
    static std::map<int, int> s;
    return s;
}

}  // namespace

SilencedUnits::SilencedUnits(std::vector<int> units) : units_(std::move(units)) {
    for (int u : units_) ++silenced()[u];
}

SilencedUnits::~SilencedUnits() {
    for (int u : units_)
        if (--silenced()[u] == 0) silenced().erase(u);
}

int writeRecord(int unit, std::string_view record) {
    if (silenced().count(unit)) return IOS_OK;
    Unit* u = find(unit);
    if (!u) return writeDefault(unit, record);
    if (!u->writable) return IOS_ERR_WRITE;
    if (buffered(*u)) {
        // A sequential write is the file's last record: whatever followed it goes.
        u->data.resize(u->pos);
        u->data.append(record);
        u->data.append("\r\n");
        u->pos = u->data.size();
        u->atEnd = true;
        return IOS_OK;
    }
    if (!u->writing) std::fseek(u->f, 0, SEEK_CUR);
    u->writing = true;
    int st = put(u->f, record);
    if (st == IOS_OK && !u->atEnd) {
        long pos = std::ftell(u->f);
        if (pos < 0 || ftruncate(fileno(u->f), pos) != 0) st = IOS_ERR_WRITE;
        u->atEnd = true;
    }
    if (st != IOS_OK) u->failed = true;
    return st;
}

int writeRecords(int unit, const std::vector<std::string>& recs) {
    for (const std::string& r : recs)
        if (int st = writeRecord(unit, r); st != IOS_OK) return st;
    return IOS_OK;
}

int WRF(int unit, std::string_view format, const std::vector<Value>& values) {
    try {
        return writeRecords(unit, formatValues(format, values, overflowOf(unit)));
    } catch (const FormatError&) {
        return IOS_ERR_WRITE;  // nothing is written from a malformed format
    }
}

int readWholeRecord(int unit, std::string& text) { return readLine(unit, text); }

int readRecord(int unit, std::string& text, std::size_t n) {
    std::string line;
    int st = readLine(unit, line);
    if (st == IOS_OK) text = padTo(line, n);
    return st;
}

namespace {

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool readInteger(const std::string& tok, int32_t& v) {
    std::string_view t = tok;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (!allDigits(t)) return false;
    errno = 0;
    long long x = std::strtoll(tok.c_str(), nullptr, 10);
    if (errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int32_t>(x);
    return true;
}

// A real as list-directed input writes it: [sign] digits [. digits] [E|D [sign] digits],
// or NaN / Inf / Infinity. Converted straight to single precision.
bool readReal(std::string tok, REAL& v) {
    std::string_view t = tok;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    std::string low;
    for (char c : t) low.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (low != "nan" && low != "inf" && low != "infinity") {
        std::size_t e = low.find_first_of("ed");
        std::string_view mant = std::string_view(low).substr(0, e);
        std::size_t dot = mant.find('.');
        std::string_view ip = mant.substr(0, dot), fp = dot == std::string_view::npos ? "" : mant.substr(dot + 1);
        if ((!ip.empty() && !allDigits(ip)) || (!fp.empty() && !allDigits(fp)) || (ip.empty() && fp.empty()))
            return false;
        if (e != std::string::npos) {
            std::string_view ex = std::string_view(low).substr(e + 1);
            if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.remove_prefix(1);
            if (!allDigits(ex)) return false;
            tok[tok.size() - low.size() + e] = 'e';
        }
    }
    errno = 0;
    float x = std::strtof(tok.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(x)) return false;
    v = x;
    return true;
}

}  // namespace

int readFree(int unit, std::vector<FreeTarget> targets) {
    std::size_t k = 0;
    bool valueSinceComma = false;  // two commas in a row leave a target as it is
    while (k < targets.size()) {
        std::string line;
        if (int st = readLine(unit, line); st != IOS_OK) return st;
        for (std::size_t i = 0; i < line.size() && k < targets.size();) {
            char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == ',') {
                if (!valueSinceComma) ++k;
                valueSinceComma = false;
                ++i;
            } else if (c == '/') {
                return IOS_OK;  // the rest keep their values
            } else {
                std::size_t stop = line.find_first_of(" \t\r,/", i);
                if (stop == std::string::npos) stop = line.size();
                std::string tok = line.substr(i, stop - i);
                i = stop;
                const FreeTarget& t = targets[k++];
                if (t.i ? !readInteger(tok, *t.i) : !readReal(tok, *t.r)) return IOS_ERR_VALUE;
                valueSinceComma = true;
            }
        }
    }
    return IOS_OK;
}

int readFreeRecord(int unit, std::vector<FreeTarget> targets) {
    std::string line;
    if (int st = readLine(unit, line); st != IOS_OK) return st;
    std::size_t k = 0;
    bool valueSinceSeparator = false;
    bool comma = false;   // the last separator was a comma
    for (std::size_t i = 0; i < line.size();) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == ',') {
            // An empty value between two commas is a gap in the record.
            if (!valueSinceSeparator) return IOS_ERR_VALUE;
            valueSinceSeparator = false;
            comma = true;
            ++i;
        } else {
            std::size_t stop = line.find_first_of(" \t\r,", i);
            if (stop == std::string::npos) stop = line.size();
            if (k >= targets.size()) return IOS_ERR_VALUE;   // more values than expected
            std::string tok = line.substr(i, stop - i);
            i = stop;
            const FreeTarget& t = targets[k++];
            if (t.i ? !readInteger(tok, *t.i) : !readReal(tok, *t.r)) return IOS_ERR_VALUE;
            if (t.r && !std::isfinite(double(*t.r))) return IOS_ERR_VALUE;   // no input is NaN or infinite
            valueSinceSeparator = true;
            comma = false;
        }
    }
    if (comma || k != targets.size()) return IOS_ERR_VALUE;
    return IOS_OK;
}

int readFreeStrict(int unit, std::vector<FreeTarget> targets) {
    std::size_t k = 0;
    while (k < targets.size()) {
        std::string line;
        if (int st = readLine(unit, line); st != IOS_OK) return st;
        bool valueSinceComma = false;
        for (std::size_t i = 0; i < line.size();) {
            char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == ',') {
                if (!valueSinceComma) return IOS_ERR_VALUE;   // an empty value
                valueSinceComma = false;
                ++i;
            } else {
                std::size_t stop = line.find_first_of(" \t\r,", i);
                if (stop == std::string::npos) stop = line.size();
                if (k >= targets.size()) return IOS_ERR_VALUE;   // more values than targets
                std::string tok = line.substr(i, stop - i);
                i = stop;
                const FreeTarget& t = targets[k++];
                if (t.i ? !readInteger(tok, *t.i) : !readReal(tok, *t.r)) return IOS_ERR_VALUE;
                if (t.r && !std::isfinite(double(*t.r))) return IOS_ERR_VALUE;
                valueSinceComma = true;
            }
        }
    }
    return IOS_OK;
}

void resetUnitsForTest() {
    rollBackFileSet();
    closeAllUnits();
    started().clear();
    writeBudget() = -1;
    lockWait() = kFolderLockWaitMs;
    failures().clear();
}

}  // namespace woj
