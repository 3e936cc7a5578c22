// Writing every byte: a full pipe is waited out, not given up on; a failure names its errno.
#include "platform/files/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace veldrix::platform {
namespace {

std::string ReadAllFrom(int fd) {
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(n));
  return got;
}

// More than a pipe holds, through a non-blocking end that fills up while the reader is slow.
TEST(WriteAll, WaitsOutAFullNonBlockingDescriptor) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
  std::string bytes(1 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::string got;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    got = ReadAllFrom(ends[0]);
  });
  const auto written = WriteAll(ends[1], bytes);
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_TRUE(written);
  EXPECT_EQ(got, bytes);
}

TEST(WriteAll, AFailureGivesTheSystemsErrorNumber) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const auto to_closed_pipe = WriteAll(ends[1], std::string_view("lost"));
  std::signal(SIGPIPE, previous);
  ::close(ends[1]);
  ASSERT_FALSE(to_closed_pipe);
  EXPECT_EQ(to_closed_pipe.error(), EPIPE);

  const auto to_no_descriptor = WriteAll(-1, std::string_view("lost"));
  ASSERT_FALSE(to_no_descriptor);
  EXPECT_EQ(to_no_descriptor.error(), EBADF);

  EXPECT_TRUE(WriteAll(-1, std::string_view()));  // nothing to write asks nothing of the descriptor
}

}  // namespace
}  // namespace veldrix::platform
