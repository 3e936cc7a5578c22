// Whole files: written through the atomic writer, opened for reading as plain files only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/disk.h"
#include "console/disk_errors.h"
#include "platform/atomic_file.h"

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

std::optional<DiskError> WriteWholeFile(std::string_view name, std::span<const uint8_t> bytes) {
  const std::string file(CutAtTerminator(name));
  const auto failed = platform::WriteFileAtomically(file, bytes);
  if (!failed) return std::nullopt;
  DiskError error = ErrorFor(failed->error, file, Transfer::kWrite);
  error.message = failed->Describe();
  return error;
}

OpenedFile OpenFileForReading(std::string_view name) {
  const std::string file(CutAtTerminator(name));
  OpenedFile opened;
  // Not blocking: a pipe put where a file was must not hang the program; it is refused below.
  opened.fd.reset(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.fd) {
    opened.error = ErrorFor(errno, file, Transfer::kRead);
    return opened;
  }
  struct stat info {};
  if (::fstat(opened.fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    opened.fd.reset();
    opened.error = DiskError{kAccessDenied, file + ": not a plain file"};
    return opened;
  }
  ::fcntl(opened.fd.get(), F_SETFL, ::fcntl(opened.fd.get(), F_GETFL) & ~O_NONBLOCK);
  return opened;
}

FileContents ReadToEnd(int fd, std::string_view name, size_t max_bytes) {
  FileContents contents;
  const size_t limit = max_bytes + 1;
  char buffer[65536];
  while (contents.bytes.size() < limit) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - contents.bytes.size()));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      contents.error = ErrorFor(errno, std::string(CutAtTerminator(name)), Transfer::kRead);
      contents.bytes.clear();
      break;
    }
    contents.bytes.append(buffer, static_cast<size_t>(got));
  }
  return contents;
}

}  // namespace veldrix::console
