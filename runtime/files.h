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
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace woj {

std::filesystem::path driveRoot();
// The host path for a design path (GBK). Existing components are matched
// without regard to letter case; the rest are taken as written.
std::filesystem::path hostPath(std::string_view winPathGBK);

// Whether `user` (whose groups are `userGroups`) may write over an existing
// file of this mode, owner and group. A file that no one may write is
// read-only to every user, the administrator (uid 0) included, as a file with
// the read-only attribute is on Windows: what the user set it so for is kept.
// Otherwise the administrator may write any file, and another user what the
// permission of their class (the owner, the file's group, the rest) allows.
// Access control lists are not consulted: a file they alone open to the user
// is kept.
bool mayWriteFile(mode_t mode, uid_t owner, gid_t group, uid_t user, const std::vector<gid_t>& userGroups);
// The same for this process's effective user and groups.
bool mayWriteFile(mode_t mode, uid_t owner, gid_t group);

// One writer at a time in a folder, across processes: an advisory lock
// (flock) on the file kFolderLockName in the folder, which a process that
// ends, however it ends, lets go of with it. A waiter blocks in the lock
// itself (it shows as one in /proc/locks) until the holder lets go or `waitMs`
// milliseconds have passed. The file is removed by the holder as it lets go, so that a
// folder keeps none between two writers; a waiter that then finds it gone
// locks the one there at that time instead.
// What stands under the lock's name and cannot be opened as a plain file (a
// folder, a symbolic link, a device, another's file this user may not even
// read) is refused, never passed over: a lock that is off lets two copies
// write the folder at once.
inline constexpr const char* kFolderLockName = ".woj.lock";
struct FolderLock {
    enum State {
        Taken,        // `fd` holds the lock
        Busy,         // another held it for the whole wait
        Unavailable,  // the folder takes no lock file (read-only, missing parent, no locks on it)
        Refused,      // the lock's name is taken by what cannot be opened as a plain file
    };
    State state = Unavailable;
    int fd = -1;
};
// Creates the folder when it is missing, as a first write in it does.
FolderLock lockFolder(const std::filesystem::path& folder, long waitMs);
// Lets go of a lock lockFolder took, removing its file.
void unlockFolder(const std::filesystem::path& folder, int fd);

// Before a file in `folder` is read: a commit record a killed 计算 left there
// is finished (finishCommit in runtime/commitrecord.h) when the folder's lock
// can be had at once. A folder another holds is left as it is (its holder
// finished it as it took the lock), and so is one this process holds.
void finishCommitBeforeReading(const std::filesystem::path& folder);

// INFO(1) (info[0]): size in bytes, -1 when the file does not exist. The
// file's folder is finished first (finishCommitBeforeReading).
void IOsFileQuery(std::string_view path, int32_t* info);
// Change the current folder; silent when it fails.
void IOsDirChange(std::string_view path);
// Today's local date; $WOJ_TODAY=YYYY-MM-DD or setTodayForTest fixes it.
void IOsTodayDate(int32_t& year, int32_t& month, int32_t& day);
void setTodayForTest(int32_t year, int32_t month, int32_t day);  // year 0: back to the clock

}  // namespace woj
