#include "platform/terminal_conversation/answer_wait.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include "platform/files/write_all.h"
#include "platform/terminal_conversation/key_decoder.h"
#include "platform/terminal_conversation/terminal_signals.h"

namespace veldrix::platform::terminal {

namespace {

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The signals that stop a command from the terminal, held off while its modes are changed and
// let through once they are back (a stopped command would leave the shell without echo).
class HeldStops {
 public:
  HeldStops() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldStops() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldStops(const HeldStops&) = delete;
  HeldStops& operator=(const HeldStops&) = delete;

 private:
  sigset_t previous_{};
};

// Reads the answers until the device attributes have come or `wait_ms` has passed.
void ReadAnswers(int tty, int wait_ms, TerminalAnswers& answers) {
  KeyDecoder decoder;
  const int64_t until = NowMs() + wait_ms;
  while (!answers.device_attributes) {
    const int64_t left = until - NowMs();
    if (left <= 0) break;
    pollfd entry{tty, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (entry.revents & POLLIN) == 0) break;
    char buffer[512];
    const ssize_t n = ::read(tty, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    decoder.Feed(std::string_view(buffer, static_cast<size_t>(n)), NowMs());
    while (std::optional<TerminalReport> report = decoder.NextReport(NowMs())) {
      answers.Take(*report);
    }
  }
}

}  // namespace

TerminalAnswers AskAndAwaitAnswers(int tty, std::string_view term, int wait_ms) {
  TerminalAnswers answers;
  if (::tcgetpgrp(tty) != ::getpgrp()) return answers;
  const HeldStops held;
  termios saved{};
  if (::tcgetattr(tty, &saved) != 0) return answers;
  if (!InstallSignalHandlers()) return answers;
  // From here every signal that ends the program sets the saved modes again.
  SetTerminalRestore(tty, &saved, "");
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  if (::tcsetattr(tty, TCSANOW, &quiet) == 0 && WriteAll(tty, StartupQueries(term))) {
    ReadAnswers(tty, wait_ms, answers);
  }
  ::tcsetattr(tty, TCSANOW, &saved);
  ClearTerminalRestore();
  RemoveSignalHandlers();
  return answers;
}

}  // namespace veldrix::platform::terminal
