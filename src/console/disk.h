// Disk and system services: directory search with attributes, the working directory, finding a
// file along PATH, and writing or opening whole files.
//
// Every operation reports failure by its result and nothing else: it prints nothing, asks
// nothing and never stops the program. Codes 1-255 are device errors (as the PC's critical-error
// service numbered them), 256 + n means the system call failed with DOS error n. Names and
// patterns may carry a trailing character 0, as the callers append one; it and anything after it
// are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/result.h"
#include "platform/files/unique_fd.h"
#include "platform/platform.h"

namespace veldrix::console {

// Result codes.
inline constexpr int kDiskDone = 0;
inline constexpr int kDeviceNotReady = 2;
inline constexpr int kDeviceWriteFault = 10;
inline constexpr int kDeviceReadFault = 11;
inline constexpr int kDeviceGeneralFailure = 12;
inline constexpr int kDeviceWriteProtected = 255;  // device error 0
inline constexpr int kFileNotFound = 258;
inline constexpr int kPathNotFound = 259;
inline constexpr int kTooManyOpenFiles = 260;
inline constexpr int kAccessDenied = 261;
inline constexpr int kNoMoreEntries = 274;

// Attribute bits of directory entries.
inline constexpr int kAttrReadOnly = 1;
inline constexpr int kAttrHidden = 2;
inline constexpr int kAttrSystem = 4;
inline constexpr int kAttrVolumeLabel = 8;
inline constexpr int kAttrDirectory = 16;
inline constexpr int kAttrArchive = 32;

// The drive number DIRCTL reports: there are no drive letters here, so always C.
inline constexpr int kFixedDrive = 3;

// ---- FILEFIND ----

struct FoundEntry {
  std::string name;  // in full, also when longer than 8.3, so that it opens the right file
  int attribute = 0;
};

// The search in progress (the PC kept it in its disk transfer area). FindFirst fills it with
// every match of the folder, FindNext hands them out one by one.
struct FileSearch {
  std::vector<FoundEntry> matches;
  size_t next = 0;
};

// Whether a name matches a DOS pattern: the part before the last '.' and the part after it
// are matched separately, case-insensitively; '?' stands for one character (or for nothing at
// the end of the part), '*' for the rest of the part.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

// What a search step gives: the entry found (code kDiskDone), or why there is none: 258 nothing
// matches, 259 no such folder, 274 after the last match.
struct FindResult {
  int code = kDiskDone;
  FoundEntry entry;
  bool found() const { return code == kDiskDone; }
};

// FILEFIND operation 1: starts a search for pattern (a name, with an optional folder before the
// last '/', relative to the working directory) and gives the first match. attribute_mask
// chooses: plain and archive files always match, hidden, system files and directories only
// when their bits are in it. An entry's attribute: read-only means not writable by this
// process, hidden a name starting with '.'. Matches come in byte order of their upper-cased
// names.
FindResult FindFirst(FileSearch& search, std::string_view pattern, int attribute_mask);
// FILEFIND operation 2: the next match of the search.
FindResult FindNext(FileSearch& search);

// Whether an entry's read-only bit is looked up (one more system call for each match); a
// search's mask never leaves a read-only file out, so a list of names does without it.
enum class ReadOnlyBit { kLookedUp, kLeftOut };
// Every entry of folder ("" the working directory) that matches any of the patterns and that
// the mask covers, as FindFirst finds them, from one read of the folder: the entry's type as
// the folder gives it (one fstatat only for a link or where the file system does not say), in
// the same order. code: kDiskDone, kFileNotFound when nothing matches, kPathNotFound.
struct FolderMatches {
  int code = kFileNotFound;
  std::vector<FoundEntry> entries;
};
FolderMatches FindInFolder(std::string_view folder, std::span<const std::string_view> patterns,
                           int attribute_mask, ReadOnlyBit read_only);

// Whether path (a folder before its last '/' and a name, no pattern) names an entry that the
// mask covers, as FindFirst would judge it: one fstatat, of that name exactly as written.
bool ExactNameFound(std::string_view path, int attribute_mask);

// ---- DIRCTL ----

// The working directory without its leading '/' ("" for the root). There are no drives here:
// DIRCTL's drive is always kFixedDrive.
struct WorkingDirectory {
  int code = kDiskDone;
  std::string path;
};
// DIRCTL operation 1.
WorkingDirectory CurrentDirectory();
// DIRCTL operations 2, 3 and 4: change to, make, remove the directory path.
int ChangeDirectory(std::string_view path);
int MakeDirectory(std::string_view path);
int RemoveDirectory(std::string_view path);

// ---- FINDPATH ----

// Where FINDPATH found the name: code kDiskDone and the PATH entry as PATH writes it ("" when
// found without PATH), or kFileNotFound.
struct PathSearch {
  int code = kFileNotFound;
  std::string directory;
};

// Looks for name (with attribute as in FindFirst) as given, then in each directory of the PATH
// environment variable (from system), whose entries are separated by ':' here. An empty entry
// ends the search with 258. The name as written is tried first, with one fstatat.
PathSearch FINDPATH(platform::System& system, std::string_view name, int attribute);

// ---- Files ----

// Why a file operation failed: the result code (as above) and the system's words for it.
struct DiskError {
  int code = kDeviceGeneralFailure;
  std::string message;
  int system_error = 0;  // the errno; 0 when the system reported no error (a refusal of ours)
};

// Writes bytes as the whole new content of name (a path as given; a trailing character 0 and
// what follows are ignored) through platform::AtomicFile: the name shows the old content until
// the new one is complete on the disk, a symlink there is replaced and not written through, a
// replaced file keeps its permission bits less setuid, setgid and sticky, and on failure no
// file of that name is created or changed and no temporary file stays. A full disk gives
// kDeviceWriteFault.
platform::Result<void, DiskError> WriteWholeFile(std::string_view name,
                                                 std::span<const uint8_t> bytes);

// Opens name for reading: a plain file, or why not. Only plain files open (a folder or a pipe
// is refused with kAccessDenied, and opening never waits for a pipe's writer); a missing folder
// gives kPathNotFound, a missing file kFileNotFound.
platform::Result<platform::UniqueFd, DiskError> OpenFileForReading(std::string_view name);
// The same, and a FIFO or a pipe too (mkfifo, the shell's <(...) as /dev/fd/63), for a name the
// user gave to read: opening waits for a FIFO's writer, as cat does. Other kinds are refused as
// above.
platform::Result<platform::UniqueFd, DiskError> OpenFileOrPipeForReading(std::string_view name);

// The content of an opened file, or why it could not be read: reads fd from where it stands to its
// end, but no more than max_bytes + 1 bytes (the one more tells a file that ends at the bound from
// one that goes on). A failed read (EIO from a failing disk, say) is an error, kDeviceReadFault for
// EIO, with name in its message: it is never taken for the end of the file, so nothing is ever made
// of the part read before it.
platform::Result<std::string, DiskError> ReadToEnd(int fd, std::string_view name, size_t max_bytes);

}  // namespace veldrix::console
