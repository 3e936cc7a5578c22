// Whole files: written through the atomic writer, opened for reading as plain files only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "console/disk.h"
#include "console/disk_errors.h"
#include "platform/files/atomic_file.h"

namespace veldrix::console {

namespace {

using disk_internal::CutAtTerminator;
using disk_internal::ResultForErrno;
using disk_internal::Transfer;

// Whether the folder a file name points into is there (DOS tells "path not found" from "file
// not found"; Linux says ENOENT for both).
bool FolderExists(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return true;
  std::string folder = slash == 0 ? std::string("/") : name.substr(0, slash);
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

DiskError ErrorFor(int error, const std::string& name, Transfer transfer) {
  int code = ResultForErrno(error, transfer);
  if (error == ENOENT && !FolderExists(name)) code = kPathNotFound;
  return {code, name + ": " + std::strerror(error), error};
}

}  // namespace

platform::Result<void, DiskError> WriteWholeFile(std::string_view name,
                                                 std::span<const uint8_t> bytes) {
  const std::string file(CutAtTerminator(name));
  const auto written = platform::WriteFileAtomically(file, bytes);
  if (written) return {};
  DiskError error = ErrorFor(written.error().error, file, Transfer::kWrite);
  error.message = written.error().Describe();
  return platform::Unexpected(std::move(error));
}

platform::Result<platform::UniqueFd, DiskError> OpenFileForReading(std::string_view name) {
  const std::string file(CutAtTerminator(name));
  // Not blocking: a pipe put where a file was must not hang the program; it is refused below.
  platform::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return platform::Unexpected(ErrorFor(errno, file, Transfer::kRead));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return platform::Unexpected(DiskError{kAccessDenied, file + ": not a plain file"});
  }
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

platform::Result<platform::UniqueFd, DiskError> OpenFileOrPipeForReading(std::string_view name) {
  const std::string file(CutAtTerminator(name));
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return OpenFileForReading(name);
  // Blocking: the writer may come later; a pipe's writer is already there.
  platform::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (!fd) return platform::Unexpected(ErrorFor(errno, file, Transfer::kRead));
  if (::fstat(fd.get(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
    return platform::Unexpected(DiskError{kAccessDenied, file + ": not a plain file or a pipe"});
  }
  return fd;
}

platform::Result<std::string, DiskError> ReadToEnd(int fd, std::string_view name,
                                                   size_t max_bytes) {
  std::string bytes;
  const size_t limit = max_bytes + 1;
  // A plain file's size is known: room for it at once, not grown (and copied) by doubling.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.reserve(std::min(static_cast<size_t>(info.st_size), max_bytes) + 1);
  }
  char buffer[65536];
  while (bytes.size() < limit) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return platform::Unexpected(
          ErrorFor(errno, std::string(CutAtTerminator(name)), Transfer::kRead));
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

}  // namespace veldrix::console
