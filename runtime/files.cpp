#include "runtime/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "runtime/commitrecord.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace woj {

namespace {
// The folder the program started in (taken when the program loads): a
// relative $WOJ_DRIVES names a folder from there, and must not move when the
// program changes its current folder.
const fs::path& startFolder() {
    static const fs::path p = [] {
        std::error_code ec;
        fs::path cwd = fs::current_path(ec);
        return ec ? fs::path() : cwd;
    }();
    return p;
}
[[maybe_unused]] const bool startFolderTaken = !startFolder().empty();
}  // namespace

fs::path driveRoot() {
    if (const char* d = std::getenv("WOJ_DRIVES"); d && *d) return startFolder() / d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return fs::path(x) / "woj" / "drives";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    return fs::path(home) / ".local" / "share" / "woj" / "drives";
}

namespace {

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// dir/name, where name is matched against the entries of dir without regard
// to letter case (the exact spelling wins, then the first in name order).
fs::path lookup(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::string best;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best.empty() ? exact : dir / best;
}

}  // namespace

fs::path hostPath(std::string_view winPathGBK) {
    const std::string s = gbkToUtf8(trimRight(winPathGBK));
    std::error_code ec;
    fs::path start;
    std::size_t pos = 0;
    bool onDrive = false;
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') {
        start = driveRoot();
        pos = 2;
        onDrive = true;
    } else if (!s.empty() && s[0] == '/') {
        start = "/";  // a host path, as a caller on this machine may give
    } else {
        start = fs::current_path(ec);
        if (ec) start = ".";
    }
    std::vector<std::string> parts;
    bool climbs = false;
    while (pos < s.size()) {
        std::size_t stop = s.find_first_of("\\/", pos);
        if (stop == std::string::npos) stop = s.size();
        std::string part = s.substr(pos, stop - pos);
        pos = stop + 1;
        if (part.empty() || part == ".") continue;
        climbs = climbs || part == "..";
        parts.push_back(std::move(part));
    }
    const std::string drive = onDrive ? std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])))) : "";
    // A path that is there as written is what the lookup below would find,
    // since the exact spelling wins in every folder: one look instead of one
    // a component.
    if (!climbs) {
        fs::path exact = onDrive ? start / drive : start;
        for (const std::string& part : parts) exact /= part;
        struct stat st {};
        if (::lstat(exact.c_str(), &st) == 0) return exact;
    }
    fs::path base = onDrive ? lookup(start, drive) : start;
    const fs::path top = base;
    for (const std::string& part : parts) {
        if (part == "..") {
            // Never above the drive's own folder, as "X:\.." stays on X:.
            if (!(onDrive && base == top)) base = base.parent_path();
            continue;
        }
        base = lookup(base, part);
    }
    return base;
}

bool mayWriteFile(mode_t mode, uid_t owner, gid_t group, uid_t user, const std::vector<gid_t>& userGroups) {
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    if (user == 0) return true;
    if (user == owner) return (mode & S_IWUSR) != 0;
    if (std::find(userGroups.begin(), userGroups.end(), group) != userGroups.end()) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

bool mayWriteFile(mode_t mode, uid_t owner, gid_t group) {
    const uid_t user = ::geteuid();
    if (user == 0 || user == owner) return mayWriteFile(mode, owner, group, user, {});
    std::vector<gid_t> groups{::getegid()};
    if (const int n = ::getgroups(0, nullptr); n > 0) {
        groups.resize(1 + static_cast<std::size_t>(n));
        const int got = ::getgroups(n, groups.data() + 1);
        groups.resize(1 + static_cast<std::size_t>(got < 0 ? 0 : got));
    }
    return mayWriteFile(mode, owner, group, user, groups);
}

namespace {

void wakeUp(int) {}

// The signal that cuts a wait for a lock short: a real-time signal nothing
// else in the process handles, given a handler without SA_RESTART, so that
// the blocked flock returns EINTR. 0 when there is none.
int wakeSignal() {
    static const int sig = [] {
        for (int s = SIGRTMIN + 4; s <= SIGRTMAX; ++s) {
            struct sigaction old {};
            if (::sigaction(s, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL)
                continue;
            struct sigaction sa {};
            sa.sa_handler = wakeUp;
            sigemptyset(&sa.sa_mask);
            if (::sigaction(s, &sa, nullptr) == 0) return s;
        }
        return 0;
    }();
    return sig;
}

// Milliseconds on the monotonic clock.
long long nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

timespec timespecOfMs(long long ms) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(ms / 1000);
    t.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
    return t;
}

// A timer that signals this thread at the deadline and every 50 ms after
// it: a signal that came just before the flock began is followed by another.
class WakeTimer {
public:
    explicit WakeTimer(long long waitMs) {
        const int sig = wakeSignal();
        if (sig == 0) return;
        sigevent ev{};
        ev.sigev_notify = SIGEV_THREAD_ID;
        ev.sigev_signo = sig;
        ev._sigev_un._tid = ::gettid();   // sigev_notify_thread_id, which glibc does not name
        if (::timer_create(CLOCK_MONOTONIC, &ev, &timer_) != 0) return;
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, sig);
        ::pthread_sigmask(SIG_UNBLOCK, &only, &mask_);
        itimerspec at{};
        at.it_value = timespecOfMs(std::max(waitMs, 1LL));
        at.it_interval = timespecOfMs(50);
        armed_ = ::timer_settime(timer_, 0, &at, nullptr) == 0;
        if (!armed_) {
            ::timer_delete(timer_);
            ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        }
    }
    ~WakeTimer() {
        if (!armed_) return;
        ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;
    bool armed() const { return armed_; }

private:
    timer_t timer_{};
    sigset_t mask_{};
    bool armed_ = false;
};

// 0 locked, 1 held by another until the deadline, -1 the file takes no lock.
int lockBy(int fd, long long deadline) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK) return -1;
    if (nowMs() >= deadline) return 1;
    WakeTimer timer(deadline - nowMs());
    for (;;) {
        if (::flock(fd, timer.armed() ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != (timer.armed() ? EINTR : EWOULDBLOCK)) return -1;
        if (nowMs() >= deadline) return 1;
        // Without a timer: asked again every 20 ms.
        if (!timer.armed()) {
            const timespec pause = timespecOfMs(20);
            ::nanosleep(&pause, nullptr);
        }
    }
}

bool sameFile(int fd, const fs::path& p) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

FolderLock lockFolder(const fs::path& folder, long waitMs) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path p = folder / kFolderLockName;
    const long long deadline = nowMs() + std::max(waitMs, 0L);
    // A few more tries where the holder removed its file between two looks.
    for (int tries = 0;; ++tries) {
        constexpr int kOpen = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        int fd = ::open(p.c_str(), O_RDWR | O_CREAT | kOpen, 0666);
        // Another user's lock file this one may only read locks all the same,
        // and so does one on a file system mounted read-only.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(p.c_str(), O_RDONLY | kOpen);
        if (fd < 0) {
            const bool gone = errno == ENOENT;
            struct stat st {};
            const bool there = ::lstat(p.c_str(), &st) == 0;
            if (gone && tries < 3) continue;
            return {there ? FolderLock::Refused : FolderLock::Unavailable};
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return {FolderLock::Refused};
        }
        if (const int got = lockBy(fd, deadline); got != 0) {
            ::close(fd);
            return {got > 0 ? FolderLock::Busy : FolderLock::Unavailable};
        }
        if (sameFile(fd, p)) return {FolderLock::Taken, fd};
        // The holder before removed it as it let go: lock the file there now.
        ::close(fd);
    }
}

void unlockFolder(const fs::path& folder, int fd) {
    const fs::path p = folder / kFolderLockName;
    if (sameFile(fd, p)) ::unlink(p.c_str());
    ::close(fd);
}

void finishCommitBeforeReading(const fs::path& folder) {
    if (!hasCommitRecord(folder)) return;
    const FolderLock lock = lockFolder(folder, 0);
    if (lock.state != FolderLock::Taken) return;
    finishCommit(folder);
    unlockFolder(folder, lock.fd);
}

void IOsFileQuery(std::string_view path, int32_t* info) {
    if (!info) return;
    const fs::path p = hostPath(path);
    finishCommitBeforeReading(p.parent_path());
    struct stat st {};
    info[0] = -1;
    if (::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        info[0] = st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
}

void IOsDirChange(std::string_view path) {
    std::error_code ec;
    fs::current_path(hostPath(path), ec);
}

namespace {
int32_t fixedYear = 0, fixedMonth = 0, fixedDay = 0;

// WOJ_TODAY=YYYY-MM-DD, when set and a real date; anything else leaves the
// clock in charge.
bool todayFromEnvironment(int32_t& y, int32_t& m, int32_t& d) {
    const char* t = std::getenv("WOJ_TODAY");
    if (!t) return false;
    const std::string_view s(t);
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    auto num = [&](std::size_t from, std::size_t n) {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const int yy = num(0, 4), mm = num(5, 2), dd = num(8, 2);
    const bool leap = (yy % 4 == 0 && yy % 100 != 0) || yy % 400 == 0;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (yy < 1 || mm < 1 || mm > 12 || dd < 1 || dd > kDays[mm - 1] + (mm == 2 && leap ? 1 : 0)) return false;
    y = yy;
    m = mm;
    d = dd;
    return true;
}
}  // namespace

void IOsTodayDate(int32_t& year, int32_t& month, int32_t& day) {
    if (fixedYear != 0) {
        year = fixedYear;
        month = fixedMonth;
        day = fixedDay;
        return;
    }
    if (todayFromEnvironment(year, month, day)) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
}

void setTodayForTest(int32_t year, int32_t month, int32_t day) {
    fixedYear = year;
    fixedMonth = month;
    fixedDay = day;
}

}  // namespace woj
