// Numbered units: the run-time's file channels. All record text is GBK;
// every written record ends in CR LF.
//
// Status codes follow the design's IOSTAT: 0 success, -1 end of file,
// positive an error (the file cannot be opened, a value cannot be read...).
// Nothing here aborts the process.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// IOS_ERR_LOCK: the folder's lock file cannot be opened as a plain file
// (lockFolder's Refused): nothing is written there.
enum : int { IOS_OK = 0, IOS_END = -1, IOS_ERR_OPEN = 1, IOS_ERR_READ = 2, IOS_ERR_WRITE = 3,
             IOS_ERR_VALUE = 4, IOS_ERR_NOT_OPEN = 5, IOS_ERR_BUSY = 6, IOS_ERR_LOCK = 7 };

// The unit of the saved-input files, which hold what the user typed.
inline constexpr int kSavedInputUnit = 5;

// Open for writing: create or replace the file (a missing project folder is
// created). An open unit is closed first. What is written is held until the
// unit is closed and only then replaces the file, whole, keeping its mode: a
// file that cannot be written keeps its previous content, and so does one
// this user may not write (mayWriteFile: read-only, or another's). Only the
// saved inputs (kSavedInputUnit) are flushed to disk before they replace the
// file; the reports are written again by the next compute. Within an open
// file set (below) the close only readies the file to replace the old one.
// No two writers work in one folder at once, in this process or another
// (lockFolder in runtime/files.h): a file set holds its folder from the first
// file it opens there for writing until it ends, a unit outside a set from
// its open until its file is in place. A folder another holds for the whole
// of kFolderLockWaitMs gives IOS_ERR_BUSY and nothing is written; a folder
// whose lock file cannot be opened as a plain file gives IOS_ERR_LOCK. Taking
// a folder's lock finishes the renames of a file set killed between them
// (its commit record, runtime/commitrecord.h), then removes the temporary
// files a writer killed there left (".woj.tmp.NAME.XXXXXX" for a .OUT, .tex
// or .TXT file; only those, only in that folder).
int openWrite(int unit, std::string_view winPath);
inline constexpr long kFolderLockWaitMs = 5000;
// Open an existing file for reading (unit 3, 5, 6...). A file set killed
// between its renames in the file's folder is finished first
// (finishCommitBeforeReading in runtime/files.h).
int openRead(int unit, std::string_view winPath);
bool isOpen(int unit);
// Puts a written file in place. IOS_ERR_WRITE when that failed or the user
// may not write the file (the previous file is kept, and the failure goes to
// the log below); no effect on a closed unit.
int closeUnit(int unit);
// Closes without putting anything in place: the file stays as it was.
void discardUnit(int unit);
void closeAllUnits();
// The files whose writing failed since the last call, oldest first, as the
// program named them (GBK).
// `unchanged`: the file holds what it held before (false only where a file
// set could not put a file back, see commitFileSet).
struct WriteFailure {
    int unit;
    std::string name;
    bool unchanged = true;
};
std::vector<WriteFailure> takeWriteFailures();
void rewindUnit(int unit);
// A file as it stood before a write replaced it, so that it can be put back
// (a file set whose later file cannot be put in place puts back those it
// already replaced).
struct FileBefore {
    std::string winPath;
    bool known = false;     // false: it could not be read, and is not put back
    bool existed = false;
    std::string bytes;
};
FileBefore fileBefore(std::string_view winPath);
// Puts the file back: its bytes whole, through a temporary file beside it
// (keeping its mode, as a closed unit does), or removed where there was none.
// True when done or when there was nothing to put back.
bool putFileBack(const FileBefore& before);
// The files one 计算 writes (its reports and its saved inputs) replace the
// old ones together or not at all. While a file set is open, closing a unit
// written to a plain file writes its content whole into the temporary file
// beside it (a write that fails, or a file the user may not write, is logged
// as a failure and the file stays as it was) and the old file stays in
// place; a file opened for reading reads as the set wrote it.
// commitFileSet then renames every such file into place, the saved inputs
// (kSavedInputUnit) last, between a commit record written to disk before the
// first rename and removed after the last, so that a process killed between
// two renames leaves its set for the next holder of the folder to finish
// (runtime/commitrecord.h); should a rename fail, that file is logged and the
// files already renamed are put back as they were (fileBefore), so that
// every file holds what it held before; false then. rollBackFileSet removes
// the temporaries: every file stays as it was. Both end the set; a unit
// closed outside a set replaces its file at once. Only the compute road
// opens a set, for one press of a compute button.
// The set's folders stay locked until it ends, or, while a FileSet guard
// lives, until the guard goes: what was put in place is read back before
// another 计算 replaces it, and a set begun again under the guard (the
// error report after a refused result) keeps them.
void beginFileSet();
bool commitFileSet();
void rollBackFileSet();
bool fileSetOpen();
// Whether an open for writing since the set began found its folder held by
// another writer for the whole wait (IOS_ERR_BUSY).
bool fileSetFolderBusy();
// Whether such an open found its folder's lock file not to be one it can
// open (IOS_ERR_LOCK).
bool fileSetLockRefused();
// Tests: how long (ms) an open waits for a folder another holds (at the
// start, and after resetUnitsForTest, kFolderLockWaitMs).
void setFolderLockWaitForTest(long waitMs);
// Opens a set; one still open when it goes is rolled back.
class FileSet {
public:
    FileSet();
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
};
// Tests: a disk that fills up after `bytes` more bytes of the files put in
// place through a temporary file (a file set's or a closed unit's, and the
// files put back): the write that passes it fails as on a full disk. -1, as
// at the start, no limit.
void setWriteLimitForTest(long long bytes);

// The file a unit is connected to (host path, UTF-8), empty when closed.
std::string unitFile(int unit);

// One record, CR LF appended. A unit that was never opened writes to
// "fort.N" in the current folder: the first such write of the run replaces
// that file, later ones append.
int writeRecord(int unit, std::string_view record);
int writeRecords(int unit, const std::vector<std::string>& recs);
// While one lives, records written to the listed units are dropped and the
// writes count as done: a routine that writes as it computes can be run for
// its numbers alone before its lines are due.
class SilencedUnits {
public:
    explicit SilencedUnits(std::vector<int> units);
    ~SilencedUnits();
    SilencedUnits(const SilencedUnits&) = delete;
    SilencedUnits& operator=(const SilencedUnits&) = delete;

private:
    std::vector<int> units_;
};
// The brief report (8) and the LaTeX sheet (9) never hide a number as
// asterisks: a value too wide for its field grows it. Other units keep the
// engine's asterisks.
constexpr Overflow overflowOf(int unit) { return unit == 8 || unit == 9 ? Overflow::Grow : Overflow::Asterisks; }
// Write the fields as one or more records (Slash breaks them).
template <class... T>
int WR(int unit, const T&... f) { return writeRecords(unit, records({Field(f)...}, overflowOf(unit))); }
// Write through a format string: WRF(8, "(' Dsk=',A)", {std::string("d")}).
int WRF(int unit, std::string_view format, const std::vector<Value>& values);

// One record as text padded or cut to n bytes (READ (u,'(A)') into
// CHARACTER*n). CR LF / LF are not part of the text. -1 at end of file.
int readRecord(int unit, std::string& text, std::size_t n);
// One record whole, however long (CR LF / LF not part of it). -1 at end of file.
int readWholeRecord(int unit, std::string& text);

// Free-form (list-directed) read: values separated by commas and/or blanks,
// continuing onto further records until every target is filled. An integer
// target refuses a real-looking value; asterisks, letters or a record that
// runs out are errors (IOS_ERR_VALUE / IOS_END); targets already read keep
// their new values, the rest are untouched.
struct FreeTarget {
    int32_t* i = nullptr;
    REAL* r = nullptr;
    FreeTarget(int32_t& v) : i(&v) {}  // NOLINT
    FreeTarget(REAL& v) : r(&v) {}     // NOLINT
};
int readFree(int unit, std::vector<FreeTarget> targets);
// As readFree, for files the program wrote itself: an empty value, a '/',
// a value that is not finite, or a value left over in the record that fills
// the last target is IOS_ERR_VALUE (targets may then be partly changed).
int readFreeStrict(int unit, std::vector<FreeTarget> targets);
// One record that holds exactly one value for each target, no more, no
// fewer, no empty ones: anything else is IOS_ERR_VALUE (targets may then be
// partly changed).
int readFreeRecord(int unit, std::vector<FreeTarget> targets);

// Tests: forget every open unit, which fort.N files were started and the
// failures not yet taken.
void resetUnitsForTest();

}  // namespace woj
