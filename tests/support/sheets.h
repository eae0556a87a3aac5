// The sheets the tests keep for typesetting. A test keeps a sheet as
// <build>/sheets/NAME/NAME.tex; the tests sheets.typeset.* then typeset every
// kept sheet with scripts/typeset-sheets.sh, several to a XeLaTeX run, once
// the tests that keep them have run (CTest's fixture woj_sheets), and fail
// for each sheet that does not typeset, loses a character or a picture line,
// or sets a line more than 5 pt past the text, naming the sheet and its line.
// sheets.clear empties the folder before them.
#pragma once
#include <filesystem>
#include <string>

namespace woj::test {

// The folder every kept sheet is in: <build>/sheets.
std::filesystem::path keptSheetsFolder();

// Keeps the sheet SHEET (a file, GBK as written) under NAME. A NAME is one
// test's: another test that keeps a sheet under it fails. The same test
// keeping another sheet under it (a table of cases) keeps it as NAME-2,
// NAME-3 ..., in the order kept; the same sheet again is kept once.
// With FAILURE given the sheet is a test of the typesetting checks: it must
// fail them, saying FAILURE. Returns the name the sheet is kept under.
std::string keepSheet(const std::filesystem::path& sheet, const std::string& name,
                      const std::string& failure = "");

}  // namespace woj::test
