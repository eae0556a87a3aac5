// What every dialog routine does with its saved-input file, in one place:
// name it behind the project folder, read its value records back, write it,
// and tell the user about an input error or a damaged file.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"
#include "runtime/units.h"
#include "shell/registry.h"

namespace woj {

// PATHANDNAMEF with NAME, then the file query: the path without its trailing
// blanks, and in `size` the file's size in bytes (-1 when it does not exist).
std::string savedInputPath(const int32_t& NPATH, std::string_view NAME, PathText& PATH, int32_t& size);

// The value records, read free-form on unit 5 (closed again). False when the
// file cannot be opened or is short, malformed or holds asterisks: the targets
// are then partly changed, so read into a copy and keep it only on success.
bool readSavedInputs(const std::string& path, std::vector<FreeTarget> targets);

// One "警告！" box: the file is damaged and the built-in defaults are shown.
void warnDamagedInputs(const std::string& path);

// Writes the value record (format and values), then the heading and names
// lines, on unit 5 and closes it. A file that cannot be opened goes to the
// shell's file-failure warning, which skips the calculation.
void writeSavedInputs(const std::string& path, std::string_view format, const std::vector<Value>& values,
                      std::initializer_list<std::string_view> lines);

// One modal "错误！" box for a failed input check.
void inputError(std::string_view text);
// When `failed`: the box, and IERR set to 1 (the checks that mark the input
// as wrong rather than count each error).
void checkInput(bool failed, std::string_view message, int32_t& IERR);
// An integer size field of at least 50 mm: below that, the box with
// `message` and one more input error.
void readSizeField(int32_t field, std::string_view message, int32_t& size, int32_t& IERR);

}  // namespace woj
