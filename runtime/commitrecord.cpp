/*
 * Carries out the on-disk half of a multi-file commit. temporaryPattern and isTemporaryName fix
 * the names of temporaries. writeCommitRecord puts a text record of each temporary's size, content
 * hash and escaped name on disk with fsync. finishCommit later reads that record back through
 * parse, renames each temporary whose bytes still match over its target, and removes the record.
 * parse only accepts a record that ends exactly at a final "end N" line, so a partly written one
 * causes no rename. killStep and commitStep let tests stop the process between these steps.
 */
#include "runtime/commitrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace woj {

namespace {

// Must be the first line of every record; parse treats a file without it as not whole.
constexpr std::string_view kHeader = "WOJ commit record 1";
// The dot plus mkstemp's six characters, e.g. ".abc123"; isTemporaryName and targetOfTemporary cut
// exactly this many bytes off the end.
constexpr std::size_t kSuffix = 7;   // mkstemp's ".XXXXXX"

// Only S is lowered, so TAIL must already be lower case, as every caller passes it.
bool endsWithNoCase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

// A name on a line of its own: the bytes a line cannot hold, and the escape
// itself, as %XX.
std::string escaped(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        // Percent is escaped too, so unescaped can tell an escape from a literal: a newline
        // becomes "%0A", a percent "%25".
        if (c == '%' || c == '\n' || c == '\r') {
            out += '%';
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // An escape needs two hex digits after it; "%4" at the end or "%G1" makes the whole name
        // unreadable, and parse then rejects the record.
        if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}

bool readWhole(const fs::path& p, std::string& bytes) {
    // O_NOFOLLOW refuses a symlink and O_NONBLOCK keeps a FIFO from blocking the open; the S_ISREG
    // check then rejects anything but a regular file.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[4096];
    for (ssize_t n = 0; ok && (n = ::read(fd, buf, sizeof buf)) != 0;) {
        // An interrupted read is retried; a zero return ends the loop at end of file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        else bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok;
}

bool writeAllTo(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure, so the loop cannot spin on a descriptor that
        // accepts nothing.
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// whole is set only after the final line check passes; entries may be partly filled otherwise, so
// they are used only when whole.
struct Record {
    bool whole = false;
    std::vector<RecordEntry> entries;
};

// The record as written: the header, one line per temporary ("size hash
// name"), and "end" with their count. Anything else is a record not whole.
Record parse(const std::string& text) {
    Record r;
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t stop = rest.find('\n');
        // A last line without its newline means the write was cut short.
        if (stop == std::string_view::npos) return r;   // cut short
        lines.push_back(rest.substr(0, stop));
        rest.remove_prefix(stop + 1);
    }
    if (lines.size() < 2 || lines.front() != kHeader) return r;
    // Lines between the header and the last are entries; "12 00000000000000ff
    // .woj.tmp.A.OUT.k3Xq9Z" gives size 12, hash 255 and that temporary.
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        const std::string line(lines[k]);
        char* end = nullptr;
        RecordEntry e;
        errno = 0;
        e.size = std::strtoull(line.c_str(), &end, 10);
        if (errno != 0 || end == line.c_str() || *end != ' ') return r;
        const char* hashAt = end + 1;
        e.hash = std::strtoull(hashAt, &end, 16);
        if (errno != 0 || end == hashAt || *end != ' ') return r;
        const std::optional<std::string> name = unescaped(std::string_view(end + 1));
        // Only names the program itself makes are accepted, so each rename stays between one of
        // its temporaries and that temporary's target.
        if (!name || !isTemporaryName(*name)) return r;
        e.temporary = *name;
        r.entries.push_back(std::move(e));
    }
    // The count on the end line must equal the entries read; three entries need "end 3".
    if (lines.back() != "end " + std::to_string(r.entries.size())) return r;
    r.whole = true;
    return r;
}

bool sameContent(const fs::path& p, const RecordEntry& e) {
    std::string bytes;
    // The size is compared first, so the hash runs only on bytes of the recorded length.
    return readWhole(p, bytes) && bytes.size() == e.size && contentHash(bytes) == e.hash;
}

// The step at which commitStep kills the process; -1 means none.
int& killStep() {
    static int step = -1;
    return step;
}

}  // namespace

fs::path temporaryPattern(const fs::path& file) {
    // For "/p/A.OUT" this gives "/p/.woj.tmp.A.OUT.XXXXXX", which mkstemp fills in beside the
    // target.
    return file.parent_path() / (kTemporaryPrefix + file.filename().string() + ".XXXXXX");
}

bool isTemporaryName(std::string_view name) {
    const std::string_view prefix = kTemporaryPrefix;
    // The floor is the prefix, a five-byte target such as "a.out", and the suffix.
    if (name.size() < prefix.size() + 5 + kSuffix || name.substr(0, prefix.size()) != prefix ||
        name[name.size() - kSuffix] != '.')
        return false;
    for (std::size_t i = name.size() - kSuffix + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    // A slash would let the target leave the folder, so such names are refused.
    if (name.find('/') != std::string_view::npos) return false;
    const std::string_view target = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix);
    // A name before the extension: ".OUT" alone is no file a 计算 writes.
    return target.size() > 4 && (endsWithNoCase(target, ".out") || endsWithNoCase(target, ".tex") ||
                                 endsWithNoCase(target, ".txt"));
}

std::string targetOfTemporary(std::string_view temporaryName) {
    if (!isTemporaryName(temporaryName)) return {};
    const std::size_t prefix = std::string_view(kTemporaryPrefix).size();
    return std::string(temporaryName.substr(prefix, temporaryName.size() - prefix - kSuffix));
}

std::uint64_t contentHash(std::string_view bytes) {
    // FNV-1a: a changed or cut temporary is told from a whole one.
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    ::close(fd);
}

bool writeCommitRecord(const fs::path& folder, const std::vector<RecordEntry>& entries) {
    std::string text = std::string(kHeader) + "\n";
    for (const RecordEntry& e : entries) {
        char numbers[64];
        // Size in decimal and hash as 16 hex digits, each followed by a blank, matching the bases
        // parse reads them in.
        std::snprintf(numbers, sizeof numbers, "%llu %016llx ", static_cast<unsigned long long>(e.size),
                      static_cast<unsigned long long>(e.hash));
        text += numbers + escaped(e.temporary) + "\n";
    }
    text += "end " + std::to_string(entries.size()) + "\n";
    const fs::path p = folder / kCommitRecordName;
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return false;
    // The bytes must reach disk before the record counts, and a failed close fails the write too.
    bool ok = writeAllTo(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(p.c_str());
        return false;
    }
    // Flushes the folder so that the record's directory entry, not only its bytes, is on disk.
    syncFolder(folder);
    return true;
}

void removeCommitRecord(const fs::path& folder) { ::unlink((folder / kCommitRecordName).c_str()); }

bool hasCommitRecord(const fs::path& folder) {
    struct stat st {};
    return ::lstat((folder / kCommitRecordName).c_str(), &st) == 0;
}

std::vector<std::string> finishCommit(const fs::path& folder) {
    std::vector<std::string> placed;
    std::string text;
    if (!hasCommitRecord(folder)) return placed;
    // An unreadable or malformed record yields an empty Record, whose whole is false.
    const Record r = readWhole(folder / kCommitRecordName, text) ? parse(text) : Record{};
    // A record that is not whole renames nothing and is only removed below.
    for (const RecordEntry& e : r.whole ? r.entries : std::vector<RecordEntry>{}) {
        const fs::path temp = folder / e.temporary;
        struct stat st {};
        // A temporary that is missing, not a regular file, or changed in size or hash is skipped,
        // and its target keeps what it held.
        if (::lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !sameContent(temp, e)) continue;
        const std::string target = targetOfTemporary(e.temporary);
        // A failed rename leaves the temporary where it is, and its target is not reported.
        if (::rename(temp.c_str(), (folder / target).c_str()) == 0) placed.push_back(target);
    }
    // The renames on disk before the record that names them goes.
    if (!placed.empty()) syncFolder(folder);
    // The record goes even when temporaries were skipped, so no later lock holder tries them
    // again.
    removeCommitRecord(folder);
    return placed;
}

void killCommitAtForTest(int step) { killStep() = step; }

void commitStep(int step) {
    // SIGKILL runs no cleanup, so the test sees exactly what a killed writer leaves behind.
    if (killStep() == step) ::kill(::getpid(), SIGKILL);
}

}  // namespace woj
