#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/files/temp_file_registry.h"
#include "platform/files/write_all.h"

namespace veldrix::platform {

namespace {

constexpr const char kTempPrefix[] = ".veldrix-save-";
constexpr int kTempAttempts = 100;

// The folder and the name of a path as Begin takes it.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

// Six letters and digits, so that a planted name is not guessed.
std::string RandomSuffix() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    // No entropy to be had: the clock and the counter still make clashes rare, and O_EXCL
    // makes a clash harmless.
    static unsigned counter = 0;
    const unsigned seed = static_cast<unsigned>(getpid()) * 2654435761u + ++counter;
    for (size_t i = 0; i < sizeof random; ++i)
      random[i] = static_cast<unsigned char>(seed >> (i * 5));
  }
  std::string suffix;
  for (unsigned char byte : random) suffix += kAlphabet[byte % (sizeof kAlphabet - 1)];
  return suffix;
}

}  // namespace

std::string FileError::Describe() const {
  return what + ": " + std::strerror(error);
}

Unexpected<FileError> AtomicFile::Fail(int error, const std::string& what) {
  Discard();
  return Unexpected(FileError{error, what});
}

Result<void, FileError> AtomicFile::Begin(const std::string& path, Durability durability) {
  Discard();
  durability_ = durability;
  SplitPath(path, folder_path_, name_);
  if (name_.empty()) return Unexpected(FileError{EISDIR, "No file name given"});
  const std::string cannot_create = "Cannot create a file in " + folder_path_;
  folder_.reset(::open(folder_path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder we may write into but not list still takes the file; it only cannot be synced.
  if (!folder_) folder_.reset(::open(folder_path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder_) return Fail(errno, cannot_create);

  // A replaced file keeps its own bits, never a link target's, and never setuid, setgid or
  // sticky; anything else is new and gets the umask's usual mode from open().
  std::optional<mode_t> kept_mode;
  std::optional<std::pair<uid_t, gid_t>> kept_owner;
  struct stat existing {};
  if (::fstatat(folder_.get(), name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(existing.st_mode)) {
    if (::faccessat(folder_.get(), name_.c_str(), W_OK, AT_EACCESS) != 0)
      return Fail(EACCES, "Cannot replace " + path);
    kept_mode = existing.st_mode & 0777;
    kept_owner = {existing.st_uid, existing.st_gid};
  }

  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    const std::string candidate = kTempPrefix + RandomSuffix();
    SignalBlock block;  // the file and its registration come and go together
    const int fd =
        ::openat(folder_.get(), candidate.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kept_mode ? 0600 : 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      const int error = errno;
      return Fail(error, cannot_create);
    }
    file_.reset(fd);
    temp_name_ = candidate;
    registered_ = RegisterTempFile(folder_.get(), temp_name_.c_str());
    break;
  }
  if (!file_) return Fail(EEXIST, cannot_create);
  // The owner and group too, where this user may give them (root; the user's own file in a
  // group of the user's); otherwise the file becomes the user's, as a file written anew.
  if (kept_owner && (kept_owner->first != ::geteuid() || kept_owner->second != ::getegid())) {
    [[maybe_unused]] const int refused =
        ::fchown(file_.get(), kept_owner->first, kept_owner->second);
  }
  if (kept_mode && ::fchmod(file_.get(), *kept_mode) != 0)
    return Fail(errno, "Cannot set the mode of " + path);
  return {};
}

Result<void, FileError> AtomicFile::Write(std::span<const uint8_t> bytes) {
  if (!file_) return Unexpected(FileError{EBADF, "Cannot write " + name_});
  if (const Result<void, int> written = WriteAll(file_.get(), bytes); !written)
    return Fail(written.error(), "Cannot write " + name_);
  return {};
}

Result<void, FileError> AtomicFile::Write(std::string_view text) {
  return Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<void, FileError> AtomicFile::Flush() {
  if (flushed_) return {};
  if (!file_) return Unexpected(FileError{EBADF, "Cannot write " + name_});
  if (durability_ == Durability::kFlushed && ::fsync(file_.get()) != 0)
    return Fail(errno, "Cannot write " + name_ + " to the disk");
  if (const int error = file_.Close(); error != 0) return Fail(error, "Cannot write " + name_);
  flushed_ = true;
  return {};
}

Result<void, FileError> AtomicFile::Commit(ExistingName existing) {
  return CommitAs(name_, existing);
}

Result<void, FileError> AtomicFile::CommitAs(const std::string& name, ExistingName existing) {
  if (temp_name_.empty()) return Unexpected(FileError{EBADF, "Cannot save as " + name});
  if (auto flushed = Flush(); !flushed) return flushed;
  {
    SignalBlock block;
    const unsigned flags = existing == ExistingName::kKeep ? RENAME_NOREPLACE : 0;
    if (::renameat2(folder_.get(), temp_name_.c_str(), folder_.get(), name.c_str(), flags) != 0) {
      const int error = errno;
      // Kept names leave the temporary file for the next name to try.
      if (error == EEXIST && existing == ExistingName::kKeep)
        return Unexpected(FileError{error, "Cannot save as " + name});
      return Fail(error, "Cannot save as " + name);
    }
    if (registered_) UnregisterTempFile(folder_.get(), temp_name_.c_str());
    registered_ = false;
    temp_name_.clear();
  }
  // Make the new name itself durable; a folder that cannot be synced is no reason to fail.
  if (durability_ == Durability::kFlushed) ::fsync(folder_.get());
  folder_.reset();
  flushed_ = false;
  return {};
}

void AtomicFile::Discard() {
  file_.reset();
  if (!temp_name_.empty()) {
    SignalBlock block;
    ::unlinkat(folder_.get(), temp_name_.c_str(), 0);
    if (registered_) UnregisterTempFile(folder_.get(), temp_name_.c_str());
    registered_ = false;
    temp_name_.clear();
  }
  folder_.reset();
  flushed_ = false;
}

Result<void, FileError> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                            ExistingName existing, Durability durability) {
  AtomicFile file;
  if (auto begun = file.Begin(path, durability); !begun) return begun;
  if (auto written = file.Write(bytes); !written) return written;
  return file.Commit(existing);
}

}  // namespace veldrix::platform
