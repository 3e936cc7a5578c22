// Writing a file so that its name only ever shows the old content or the whole new one: the
// bytes go to a temporary file in the same folder (created O_EXCL, so no link is followed),
// are flushed to the disk (unless the caller says they can be made again) and renamed over the
// name. A name that is a symlink is replaced as a name, never written through. A replaced file
// keeps its own permission bits (from lstat); setuid, setgid and sticky are never kept; it keeps
// its owner and group where the user may give them (root), else it becomes the user's; a new file
// gets 0666 less the umask. The temporary file is removed on every failure, and by the fatal-signal
// handlers while it exists.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "platform/files/unique_fd.h"

namespace veldrix::platform {

// What failed: the errno and the step, worded for the user ("Cannot write DATA.VEL").
struct FileError {
  int error = 0;
  std::string what;
  // what + ": " + the system's text for error.
  std::string Describe() const;
};

// What the name already holds may be replaced, or must be kept (the commit then fails with
// EEXIST and the temporary file stays, so that another name can be tried).
enum class ExistingName { kReplace, kKeep };

// Whether the bytes reach the disk before the name changes. A table is the user's work and is
// flushed; a chart picture is made again from its table in a moment, and waiting for the disk
// would be most of what writing it costs. Either way the name shows the old file or the new one.
enum class Durability { kFlushed, kRemade };

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile() { Discard(); }
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file for path (a folder, '/', a name; a bare name is in the current
  // folder). A regular file there that this user may not write is refused (EACCES): replacing
  // it would go round its protection.
  Result<void, FileError> Begin(const std::string& path,
                                Durability durability = Durability::kFlushed);
  Result<void, FileError> Write(std::span<const uint8_t> bytes);
  Result<void, FileError> Write(std::string_view text);
  // Flushes, closes and renames the file to the name given to Begin.
  Result<void, FileError> Commit(ExistingName existing = ExistingName::kReplace);
  // The same under another name in the same folder.
  Result<void, FileError> CommitAs(const std::string& name, ExistingName existing);
  // Removes the temporary file (nothing when there is none).
  void Discard();

  // The temporary file's name in the folder (empty when none is open); for tests.
  const std::string& temp_name() const { return temp_name_; }

 private:
  Unexpected<FileError> Fail(int error, const std::string& what);
  Result<void, FileError> Flush();

  UniqueFd folder_;
  UniqueFd file_;
  std::string folder_path_;
  std::string name_;
  std::string temp_name_;
  bool registered_ = false;
  bool flushed_ = false;
  Durability durability_ = Durability::kFlushed;
};

// Begin, Write and Commit in one go.
Result<void, FileError> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                            ExistingName existing = ExistingName::kReplace,
                                            Durability durability = Durability::kFlushed);

}  // namespace veldrix::platform
