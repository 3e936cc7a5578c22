#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veldrix::app {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 0777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string Cause(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path,
                                           std::span<const uint8_t> bytes) {
  if (path.empty()) return std::string("no output file given");
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    return path + ": is a folder";
  }
  std::string temp = FolderOf(path) + "/.veldrix-out-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Cause(path, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Cause(path, error);
  };
  if (::fchmod(fd, ModeFor(path)) != 0) return fail(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<size_t>(wrote);
  }
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Cause(path, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Cause(path, error);
  }
  return std::nullopt;
}

}  // namespace veldrix::app
