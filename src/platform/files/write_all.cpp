#include "platform/files/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace veldrix::platform {

Result<void, int> WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes = bytes.subspan(static_cast<size_t>(n));
    } else if (n == 0) {
      return Unexpected(ENOSPC);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, 1000);  // a slow link (ssh) drains
    } else if (errno != EINTR) {
      return Unexpected(errno);
    }
  }
  return {};
}

Result<void, int> WriteAll(int fd, std::string_view bytes) {
  return WriteAll(fd, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace veldrix::platform
