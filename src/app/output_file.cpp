#include "app/output_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/files/atomic_file.h"
#include "platform/files/unique_fd.h"
#include "platform/files/write_all.h"

namespace veldrix::app {

namespace {

// The descriptor a name of the kernel's for one of our own descriptors stands for.
std::optional<int> OwnDescriptor(std::string_view name) {
  if (name == "-" || name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  if (name == "/dev/stdin") return STDIN_FILENO;
  const std::string own_process = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (const std::string_view prefix :
       {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
        std::string_view("/proc/thread-self/fd/"), std::string_view(own_process)}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error == std::errc() && end == digits.data() + digits.size() && fd >= 0) return fd;
  }
  return std::nullopt;
}

// Where a symbolic link leads: one of our descriptors, or the first name on its way that is no
// link (it may not exist), or nothing when the links go round.
struct LinkEnd {
  std::optional<int> descriptor;
  std::string path;
};

std::optional<LinkEnd> FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;  // as the kernel allows
  for (int hop = 0; hop < kMostLinks; ++hop) {
    if (const std::optional<int> fd = OwnDescriptor(path)) return LinkEnd{fd, path};
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return LinkEnd{{}, path};
    std::string target(static_cast<size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) return LinkEnd{{}, path};
    target.resize(static_cast<size_t>(length));
    if (!target.starts_with('/')) {
      const size_t slash = path.find_last_of('/');
      target = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
    path = std::move(target);
  }
  return std::nullopt;
}

// A file the kernel makes up (/proc/kcore behind /dev/core), not one to put a chart in.
bool IsKernelFile(const std::string& path) {
  struct statfs info {};
  if (::statfs(path.c_str(), &info) != 0) return false;
  return info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC;
}

// A failure of ours, worded for the user.
platform::Unexpected<platform::Failure> Fail(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

// A link that leads to one of our descriptors, a FIFO or a device is written through; one that
// leads to a regular file or nowhere is replaced as a name, as a regular file is.
platform::Result<OutputTarget> CheckLink(const std::string& name) {
  const std::optional<LinkEnd> end = FollowLinks(name);
  if (!end) return Fail(name + ": " + std::strerror(ELOOP));
  if (end->descriptor) {
    if (::fcntl(*end->descriptor, F_GETFD) < 0) {
      return Fail(name + ": leads to a descriptor that is not open");
    }
    return OutputTarget{name, OutputKind::kDescriptor, *end->descriptor};
  }
  struct stat info {};
  if (::lstat(end->path.c_str(), &info) != 0) return OutputTarget{name, OutputKind::kReplaced};
  if (S_ISDIR(info.st_mode)) return Fail(name + ": leads to a folder");
  if (S_ISSOCK(info.st_mode)) return Fail(name + ": leads to a socket");
  if (S_ISBLK(info.st_mode)) {
    return Fail(name + ": leads to a block device; charts are not written onto disks");
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
    return OutputTarget{name, OutputKind::kWrittenInto};
  }
  if (IsKernelFile(end->path)) return Fail(name + ": leads to a file of the kernel's");
  return OutputTarget{name, OutputKind::kReplaced};
}

}  // namespace

platform::Result<OutputTarget> CheckOutput(const std::string& name) {
  if (name.empty()) return Fail("no output file given");
  if (const std::optional<int> fd = OwnDescriptor(name)) {
    if (::fcntl(*fd, F_GETFD) < 0) return Fail(name + ": that descriptor is not open");
    return OutputTarget{name, OutputKind::kDescriptor, *fd};
  }
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) return OutputTarget{name, OutputKind::kReplaced};
  if (S_ISLNK(info.st_mode)) return CheckLink(name);
  if (S_ISDIR(info.st_mode)) return Fail(name + ": is a folder");
  if (S_ISSOCK(info.st_mode)) return Fail(name + ": is a socket");
  if (S_ISBLK(info.st_mode)) {
    return Fail(name + ": is a block device; charts are not written onto disks");
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
    return OutputTarget{name, OutputKind::kWrittenInto};
  }
  return OutputTarget{name, OutputKind::kReplaced};
}

bool IsTerminal(const OutputTarget& target) {
  switch (target.kind) {
    case OutputKind::kDescriptor:
      return ::isatty(target.descriptor) != 0;
    case OutputKind::kWrittenInto: {
      struct stat info {};
      if (::stat(target.name.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
      const platform::UniqueFd fd(
          ::open(target.name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
      return fd && ::isatty(fd.get()) != 0;
    }
    case OutputKind::kReplaced:
      break;
  }
  return false;
}

platform::Result<void> WriteOutput(const OutputTarget& target, std::span<const uint8_t> bytes,
                                   platform::Durability durability) {
  switch (target.kind) {
    case OutputKind::kDescriptor:
      if (const auto written = platform::WriteAll(target.descriptor, bytes); !written) {
        return Fail(target.name + ": " + std::strerror(written.error()));
      }
      return {};
    case OutputKind::kWrittenInto: {
      // No O_CREAT and no O_TRUNC: if the name changed since it was checked into a regular file
      // (or a link to one), it is opened unchanged and refused below. A link is followed: the
      // user named a link to a FIFO or a device. A FIFO waits here for its reader, as a shell's
      // > does.
      const platform::UniqueFd fd(::open(target.name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
      if (fd.get() < 0) return Fail(target.name + ": " + std::strerror(errno));
      struct stat info {};
      if (::fstat(fd.get(), &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
        return Fail(target.name + ": is no longer a FIFO or a device");
      }
      if (const auto written = platform::WriteAll(fd.get(), bytes); !written) {
        return Fail(target.name + ": " + std::strerror(written.error()));
      }
      return {};
    }
    case OutputKind::kReplaced:
      if (const auto written = platform::WriteFileAtomically(
              target.name, bytes, platform::ExistingName::kReplace, durability);
          !written) {
        return Fail(target.name + ": " + std::strerror(written.error().error));
      }
      return {};
  }
  return {};
}

}  // namespace veldrix::app
