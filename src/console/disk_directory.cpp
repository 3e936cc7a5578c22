// DIRCTL: the working directory, and making, changing to and removing directories.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "console/disk.h"
#include "console/disk_errors.h"

namespace veldrix::console {

namespace {

using disk_internal::CutAtTerminator;
using disk_internal::ResultForErrno;

// A missing directory is "path not found" to DOS, not "file not found".
int Outcome(int status) {
  if (status == 0) return kDiskDone;
  return errno == ENOENT ? kPathNotFound : ResultForErrno(errno);
}

}  // namespace

int DIRCTL(int operation, int& drive, std::string& path) {
  drive = kFixedDrive;
  std::string target(CutAtTerminator(path));
  switch (operation) {
    case 2:
      if (target.empty()) return kPathNotFound;
      return Outcome(chdir(target.c_str()));
    case 3:
      if (target.empty()) return kPathNotFound;
      return Outcome(mkdir(target.c_str(), 0777));
    case 4:
      if (target.empty()) return kPathNotFound;
      return Outcome(rmdir(target.c_str()));
    default: {
      std::string buffer(PATH_MAX, '\0');
      if (getcwd(buffer.data(), buffer.size()) == nullptr) return ResultForErrno(errno);
      buffer.resize(buffer.find('\0'));
      size_t start = buffer.find_first_not_of('/');
      path = start == std::string::npos ? std::string() : buffer.substr(start);
      return kDiskDone;
    }
  }
}

}  // namespace veldrix::console
