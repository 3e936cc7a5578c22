#include "platform/terminal/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "platform/files/write_all.h"
#include "platform/terminal_conversation/terminal_signals.h"

namespace veldrix::platform::terminal {

namespace {

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void TerminalKeyboard::TakeResize() {
  if (TakeResizeRequest()) screen_.HandleResize();
}

void TerminalKeyboard::TerminalLost() {
  // The terminal has gone (the window was closed): end as a hang-up does.
  raise(SIGHUP);
}

void TerminalKeyboard::ReadWaitingBytes() {
  int fd = screen_.InputFd();
  if (fd < 0) return;
  // A terminal that never stops sending must not keep the program from its keys: at most this
  // many bytes are taken per poll, the rest on the next.
  constexpr int kMostReads = 64;
  for (int reads = 0; reads < kMostReads; ++reads) {
    pollfd entry{fd, POLLIN, 0};
    int ready = poll(&entry, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    if ((entry.revents & POLLIN) == 0) {
      if (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) TerminalLost();
      return;
    }
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of file, or EIO once the terminal's other side has closed.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) TerminalLost();
    if (n <= 0) return;
    decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)), NowMs());
    if (n < static_cast<ssize_t>(sizeof buffer)) break;
  }
  TakeReports();
}

void TerminalKeyboard::TakeReports() {
  while (std::optional<TerminalReport> report = decoder_.NextReport(NowMs())) {
    answers_.Take(*report);
  }
}

std::optional<KeyPress> TerminalKeyboard::Poll() {
  TakeResize();
  ReadWaitingBytes();
  return decoder_.Next(NowMs());
}

void TerminalKeyboard::UseScreenCharset() {
  const OutputCharset& set = screen_.Charset();
  if (set.utf8()) return;
  std::array<uint8_t, 128> codes{};
  for (int byte = 0x80; byte < 0x100; ++byte)
    codes[static_cast<size_t>(byte - 0x80)] = set.CodeForByte(static_cast<uint8_t>(byte));
  decoder_.UseSingleByteInput(codes);
}

void TerminalKeyboard::SendQueries(std::string_view term) {
  const int fd = screen_.OutputFd();
  if (fd < 0) return;
  const std::string queries = StartupQueries(term);
  if (!WriteAll(fd, queries)) return;  // not asked: nothing will be waited for
  queries_sent_ms_ = NowMs();
}

const TerminalAnswers& TerminalKeyboard::AwaitAnswers() {
  for (;;) {
    ReadWaitingBytes();
    if (queries_sent_ms_ < 0 || answers_.device_attributes) break;
    const int64_t left = queries_sent_ms_ + kAnswerWaitMs - NowMs();
    if (left <= 0 || screen_.InputFd() < 0) break;
    pollfd entry{screen_.InputFd(), POLLIN, 0};
    if (poll(&entry, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
  }
  queries_sent_ms_ = -1;  // decided: later answers change nothing
  return answers_;
}

void TerminalKeyboard::WaitForInput(int timeout_ms) {
  TakeResize();
  int wait_ms = timeout_ms;
  int pending_ms = decoder_.MsUntilTimeout(NowMs());
  if (pending_ms >= 0 && (wait_ms < 0 || pending_ms < wait_ms)) wait_ms = pending_ms;
  pollfd entries[2] = {{screen_.InputFd(), POLLIN, 0}, {ResizeWakeFd(), POLLIN, 0}};
  int count = entries[1].fd >= 0 ? 2 : 1;
  if (entries[0].fd < 0) {
    // No terminal to wait on: still sleep, never spin.
    entries[0] = entries[1];
    count = entries[0].fd >= 0 ? 1 : 0;
    if (wait_ms < 0) wait_ms = 1000;
  }
  poll(entries, static_cast<nfds_t>(count), wait_ms);
  TakeResize();
}

}  // namespace veldrix::platform::terminal
