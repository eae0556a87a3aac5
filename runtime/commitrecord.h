// The names the program gives its own files in a project folder, and the
// record that lets a file set killed between its renames be finished.
//
// A file is written into a temporary file beside it, named with the
// program's prefix (kTemporaryPrefix NAME ".XXXXXX"), and renamed over it.
// A set of several files (one 计算's brief report, sheet and saved inputs)
// is renamed one file after another: before the first rename a commit record
// (kCommitRecordName) naming every temporary, its size and a hash of its
// content is put on disk, and it is removed after the last. Whoever next
// takes the folder's lock finds a record a killed writer left and finishes
// its renames, so that the folder holds one 计算's files, never a mix.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace woj {

inline constexpr const char* kTemporaryPrefix = ".woj.tmp.";
inline constexpr const char* kCommitRecordName = ".woj.commit";

// The mkstemp pattern of the temporary file that will replace `file`.
std::filesystem::path temporaryPattern(const std::filesystem::path& file);
// Whether `name` (a bare file name) is one of the temporary files the program
// makes beside a file a 计算 writes: the program's prefix, the name of a brief
// report, sheet or saved inputs (.OUT, .tex or .TXT in any letter case), a dot
// and mkstemp's six letters or digits. No user's file is taken for one: the
// name a temporary had before the prefix (".NAME.XXXXXX") is a name a user's
// backup or draft may have as well.
bool isTemporaryName(std::string_view name);
// The file a temporary stands for, in the same folder ("" when it is none).
std::string targetOfTemporary(std::string_view temporaryName);

// What the content of a file is checked by before it is put in place.
std::uint64_t contentHash(std::string_view bytes);

struct RecordEntry {
    std::string temporary;   // bare name, in the record's folder
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};
// Writes the record of `folder`, flushed to disk with the folder's entry for
// it; false (and no record left) when it cannot be.
bool writeCommitRecord(const std::filesystem::path& folder, const std::vector<RecordEntry>& entries);
void removeCommitRecord(const std::filesystem::path& folder);
// Flushes a folder's entries (renames, new and removed files) to disk.
void syncFolder(const std::filesystem::path& folder);
// Whether the folder holds a record (whole or not).
bool hasCommitRecord(const std::filesystem::path& folder);

// Finishes what a record in `folder` names, for the holder of its lock: each
// temporary still there and whole (its size and hash those recorded) is
// renamed over its file, in the record's order; one that is gone was renamed
// before the writer stopped; one that is not whole is left, and its file
// keeps what it held. The record then goes. A record that is not whole was
// never complete, and no rename had begun: it goes alone. Returns the names
// of the files it put in place.
std::vector<std::string> finishCommit(const std::filesystem::path& folder);

// Tests: a process that kills itself (SIGKILL) at a step of its file sets'
// commits (commitFileSet): 0 with every temporary whole and no record yet,
// 1 with the record in place and no file renamed, 1 + k after the k-th
// rename. -1, as at the start, none.
void killCommitAtForTest(int step);
// The commit's own call at each step.
void commitStep(int step);

}  // namespace woj
