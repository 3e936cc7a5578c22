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

WorkingDirectory CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return {ResultForErrno(errno), {}};
  buffer.resize(buffer.find('\0'));
  const size_t start = buffer.find_first_not_of('/');
  return {kDiskDone, start == std::string::npos ? std::string() : buffer.substr(start)};
}

int ChangeDirectory(std::string_view path) {
  const std::string target(CutAtTerminator(path));
  if (target.empty()) return kPathNotFound;
  return Outcome(chdir(target.c_str()));
}

int MakeDirectory(std::string_view path) {
  const std::string target(CutAtTerminator(path));
  if (target.empty()) return kPathNotFound;
  return Outcome(mkdir(target.c_str(), 0777));
}

int RemoveDirectory(std::string_view path) {
  const std::string target(CutAtTerminator(path));
  if (target.empty()) return kPathNotFound;
  return Outcome(rmdir(target.c_str()));
}

}  // namespace veldrix::console
