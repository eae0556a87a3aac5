// Windows paths of the design mapped onto this machine, and the platform's
// file, directory and date services.
//
//   X:\A\B.TXT  ->  <drive root>/x/A/B.TXT
// The drive root is $WOJ_DRIVES, else $XDG_DATA_HOME/woj/drives, else
// ~/.local/share/woj/drives. Lookup is case-insensitive per component, as on
// Windows; trailing blanks of a fixed-length path are dropped; names on disk
// are UTF-8. A path without a drive is relative to the current folder (a
// leading backslash included: the drive it would stand for is not known);
// one starting with '/' is already a host path.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace woj {

std::filesystem::path driveRoot();
// The host path for a design path (GBK). Existing components are matched
// without regard to letter case; the rest are taken as written.
std::filesystem::path hostPath(std::string_view winPathGBK);

// INFO(1) (info[0]): size in bytes, -1 when the file does not exist.
void IOsFileQuery(std::string_view path, int32_t* info);
// Change the current folder; silent when it fails.
void IOsDirChange(std::string_view path);
// Today's local date; $WOJ_TODAY=YYYY-MM-DD or setTodayForTest fixes it.
void IOsTodayDate(int32_t& year, int32_t& month, int32_t& day);
void setTodayForTest(int32_t year, int32_t month, int32_t day);  // year 0: back to the clock

}  // namespace woj
