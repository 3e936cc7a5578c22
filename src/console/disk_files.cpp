// FILEOPEN and BLOCKIO: raw file handles over POSIX file descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <string>

#include "console/disk.h"
#include "console/disk_errors.h"

namespace veldrix::console {

namespace {

using disk_internal::CutAtTerminator;
using disk_internal::ResultForErrno;
using disk_internal::Transfer;

// The descriptors FILEOPEN has opened and not yet closed. Only these are closed or transferred
// through: a caller that goes on with a handle after a failed open must not reach the
// terminal's descriptors (0-2 and the back end's own) and write a screen image into them.
std::set<int>& OpenHandles() {
  static std::set<int> handles;
  return handles;
}

bool IsOpenHandle(int handle) {
  return OpenHandles().contains(handle);
}

// Whether the folder a file name points into is there (DOS tells "path not found" from "file
// not found"; Linux says ENOENT for both).
bool FolderExists(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return true;
  std::string folder = slash == 0 ? std::string("/") : name.substr(0, slash);
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens name with flags; only plain files are accepted (a directory or a pipe is no file the
// program can use, and opening a pipe would wait for a writer).
int OpenPlainFile(const std::string& name, int flags, mode_t mode, int& handle) {
  int fd = open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT && !FolderExists(name)) return kPathNotFound;
    return ResultForErrno(error);
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return kAccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  OpenHandles().insert(fd);
  handle = fd;
  return kDiskDone;
}

// Moves bytes until all are done, the file ends or an error comes; done holds what moved.
int TransferAll(int fd, Transfer direction, uint8_t* bytes, size_t size, size_t& done) {
  done = 0;
  while (done < size) {
    ssize_t moved = direction == Transfer::kRead ? read(fd, bytes + done, size - done)
                                                 : write(fd, bytes + done, size - done);
    if (moved < 0) {
      if (errno == EINTR) continue;
      return ResultForErrno(errno, direction);
    }
    if (moved == 0) {
      if (direction == Transfer::kRead) break;  // end of file: a short count
      return kDeviceWriteFault;
    }
    done += static_cast<size_t>(moved);
  }
  return kDiskDone;
}

}  // namespace

int FILEOPEN(int operation, std::string_view name, int access, int attribute, int& handle) {
  name = CutAtTerminator(name);
  if (name.empty()) {
    if (!IsOpenHandle(handle)) return kInvalidHandle;
    OpenHandles().erase(handle);
    if (close(handle) != 0) return ResultForErrno(errno, Transfer::kWrite);
    return kDiskDone;
  }
  std::string file(name);
  switch (operation) {
    case 1: {
      mode_t mode = (attribute & kAttrReadOnly) ? 0444 : 0666;
      return OpenPlainFile(file, O_RDWR | O_CREAT | O_TRUNC, mode, handle);
    }
    case 0:
    case 2:
    case 3: {
      int flags = 0;
      switch (access) {
        case 0:
          flags = O_RDONLY;
          break;
        case 1:
          flags = O_WRONLY;
          break;
        case 2:
          flags = O_RDWR;
          break;
        default:
          return kInvalidAccessMode;
      }
      int fd = -1;
      int result = OpenPlainFile(file, flags, 0, fd);
      if (result != kDiskDone) return result;
      if (operation == 3) {
        off_t size = lseek(fd, 0, SEEK_END);
        if (size < 0 || lseek(fd, size > 0 ? size - 1 : 0, SEEK_SET) < 0) {
          result = ResultForErrno(errno);
          OpenHandles().erase(fd);
          close(fd);
          return result;
        }
      }
      handle = fd;
      return kDiskDone;
    }
    default:
      return kBadOpenOperation;
  }
}

int BLOCKIO(int handle, int operation, uint32_t position, MemoryBlock memory, int& count) {
  if (operation != 0 && operation != 1 && operation != 10 && operation != 11)
    return kBadBlockOperation;
  const bool reading = operation == 0 || operation == 10;
  const Transfer direction = reading ? Transfer::kRead : Transfer::kWrite;
  size_t wanted = static_cast<size_t>(std::clamp(count, 0, 0xFFFF));
  wanted = std::min(wanted, memory.bytes.size());  // never past the memory handed in
  count = 0;

  if (!IsOpenHandle(handle)) return kInvalidHandle;
  // DOS refuses a transfer the handle was not opened for with "access denied"; Linux would say
  // "bad handle".
  int flags = fcntl(handle, F_GETFL);
  if (flags < 0) return ResultForErrno(errno);
  int access_mode = flags & O_ACCMODE;
  if (access_mode == (reading ? O_WRONLY : O_RDONLY)) return kAccessDenied;

  if (position != 0 && lseek(handle, static_cast<off_t>(position), SEEK_SET) < 0)
    return ResultForErrno(errno);

  if (operation == 10 || operation == 11) {
    std::array<uint8_t, kImageHeaderBytes> header{};
    if (operation == 11) {
      auto word = [&header](size_t at, int value) {
        header[at] = static_cast<uint8_t>(value & 0xFF);
        header[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
      };
      header[0] = kImageHeaderMark;
      word(1, memory.segment);
      word(3, memory.offset);
      word(5, static_cast<int>(wanted));
    }
    size_t moved = 0;
    int result = TransferAll(handle, direction, header.data(), header.size(), moved);
    if (result != kDiskDone) return result;
    if (moved < header.size()) return kDiskDone;  // the file ended inside the header
  }

  size_t moved = 0;
  int result = TransferAll(handle, direction, memory.bytes.data(), wanted, moved);
  count = static_cast<int>(moved);
  return result;
}

}  // namespace veldrix::console
