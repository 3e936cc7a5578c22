/*
 * Sorts an output name into a descriptor already open, a FIFO or device to write into, or a file
 * to replace, and later writes the bytes in the way that kind needs. CheckOutput runs before the
 * work and changes nothing on disk; its OutputTarget carries the decision to WriteOutput. Time
 * passes between the two, so the FIFO and device case is checked again once opened. Both stream
 * cases end in WriteAll, while replacement goes through the atomic file writer.
 */
#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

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
    // The whole rest of the name must be a number: /dev/fd/3 gives 3, while /dev/fd/3x, /dev/fd/
    // and /dev/fd/-1 fall through and are treated as ordinary paths.
    if (error == std::errc() && end == digits.data() + digits.size() && fd >= 0) return fd;
  }
  return std::nullopt;
}

// A failure of ours, worded for the user.
platform::Unexpected<platform::Failure> Fail(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

}  // namespace

platform::Result<OutputTarget> CheckOutput(const std::string& name) {
  if (name.empty()) return Fail("no output file given");
  if (const std::optional<int> fd = OwnDescriptor(name)) {
    // F_GETFD merely reads the descriptor's flags, so it tells whether the descriptor is open
    // without disturbing it.
    if (::fcntl(*fd, F_GETFD) < 0) return Fail(name + ": that descriptor is not open");
    return OutputTarget{name, OutputKind::kDescriptor, *fd};
  }
  struct stat info {};
  // lstat reports a symlink as itself, so a link to a folder or a device passes the tests below
  // and ends as kReplaced. A failed lstat, for whatever reason, also means kReplaced; a real
  // obstacle then shows up in WriteOutput.
  if (::lstat(name.c_str(), &info) != 0) return OutputTarget{name, OutputKind::kReplaced};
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

platform::Result<void> WriteOutput(const OutputTarget& target, std::span<const uint8_t> bytes) {
  switch (target.kind) {
    case OutputKind::kDescriptor:
      if (const auto written = WriteAll(target.descriptor, bytes); !written) {
        return Fail(target.name + ": " + written.error().why);
      }
      return {};
    case OutputKind::kWrittenInto: {
      // No O_CREAT and no link followed: if the name changed since it was checked, this fails
      // rather than write somewhere else. A FIFO waits here for its reader, as a shell's > does.
      const platform::UniqueFd fd(
          ::open(target.name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
      if (fd.get() < 0) return Fail(target.name + ": " + std::strerror(errno));
      struct stat info {};
      // fstat looks at what was actually opened, not at the name, so a change of the name after
      // this point does not matter.
      if (::fstat(fd.get(), &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
        return Fail(target.name + ": is no longer a FIFO or a device");
      }
      if (const auto written = WriteAll(fd.get(), bytes); !written) {
        return Fail(target.name + ": " + written.error().why);
      }
      return {};
    }
    case OutputKind::kReplaced:
      if (const auto written = platform::WriteFileAtomically(target.name, bytes); !written) {
        return Fail(target.name + ": " + std::strerror(written.error().error));
      }
      return {};
  }
  return {};
}

platform::Result<void> WriteAll(int fd, std::span<const uint8_t> bytes) {
  // One write may take just part of the bytes: if 4096 of 10000 go out, the loop goes on with the
  // other 5904. An interrupted call is repeated, a result of 0 is a failure so that the loop
  // cannot spin, and empty input succeeds without a call.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return platform::Unexpected(platform::Failure{std::strerror(errno), errno});
    if (n == 0) return platform::Unexpected(platform::Failure{"nothing could be written"});
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return {};
}

platform::Result<void> WriteAll(int fd, std::string_view text) {
  return WriteAll(fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace veldrix::app
