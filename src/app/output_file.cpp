#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/unique_fd.h"

namespace veldrix::app {

namespace {

// The descriptor a name of the kernel's for one of our own descriptors stands for.
std::optional<int> OwnDescriptor(std::string_view name) {
  if (name == "-" || name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error == std::errc() && end == digits.data() + digits.size() && fd >= 0) return fd;
  }
  return std::nullopt;
}

std::optional<std::string> WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::string(std::strerror(errno));
    if (n == 0) return std::string("nothing could be written");
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return std::nullopt;
}

}  // namespace

OutputCheck CheckOutput(const std::string& name) {
  if (name.empty()) return {std::nullopt, "no output file given"};
  if (const std::optional<int> fd = OwnDescriptor(name)) {
    if (::fcntl(*fd, F_GETFD) < 0) return {std::nullopt, name + ": that descriptor is not open"};
    return {OutputTarget{name, OutputKind::kDescriptor, *fd}, {}};
  }
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) return {OutputTarget{name, OutputKind::kReplaced}, {}};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, name + ": is a folder"};
  if (S_ISSOCK(info.st_mode)) return {std::nullopt, name + ": is a socket"};
  if (S_ISBLK(info.st_mode)) {
    return {std::nullopt, name + ": is a block device; charts are not written onto disks"};
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
    return {OutputTarget{name, OutputKind::kWrittenInto}, {}};
  }
  return {OutputTarget{name, OutputKind::kReplaced}, {}};
}

std::optional<std::string> WriteOutput(const OutputTarget& target, std::span<const uint8_t> bytes) {
  switch (target.kind) {
    case OutputKind::kDescriptor:
      if (std::optional<std::string> error = WriteAll(target.descriptor, bytes)) {
        return target.name + ": " + *error;
      }
      return std::nullopt;
    case OutputKind::kWrittenInto: {
      // No O_CREAT and no link followed: if the name changed since it was checked, this fails
      // rather than write somewhere else. A FIFO waits here for its reader, as a shell's > does.
      const platform::UniqueFd fd(
          ::open(target.name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
      if (fd.get() < 0) return target.name + ": " + std::strerror(errno);
      struct stat info {};
      if (::fstat(fd.get(), &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
        return target.name + ": is no longer a FIFO or a device";
      }
      if (std::optional<std::string> error = WriteAll(fd.get(), bytes)) {
        return target.name + ": " + *error;
      }
      return std::nullopt;
    }
    case OutputKind::kReplaced:
      if (const auto written = platform::WriteFileAtomically(target.name, bytes); !written) {
        return target.name + ": " + std::strerror(written.error().error);
      }
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace veldrix::app
