#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "platform/temp_file_registry.h"

namespace veldrix::platform::terminal {

namespace {

// Ended with 128 + the signal number, as a shell reports a program that stopped on it.
constexpr int kTerminateSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Every other signal whose default action ends the process or dumps its core: after the
// terminal is put back the default action happens, so whoever waits sees the real cause.
// SIGKILL and SIGSTOP cannot be caught; SIGTSTP, SIGCONT and SIGWINCH keep their own ways.
constexpr int kFatalSignals[] = {SIGSEGV,   SIGABRT, SIGBUS,  SIGFPE,  SIGILL,   SIGTRAP, SIGSYS,
                                 SIGQUIT,   SIGXCPU, SIGXFSZ, SIGUSR1, SIGUSR2,  SIGALRM, SIGPIPE,
                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};
constexpr size_t kTerminateCount = std::size(kTerminateSignals);
constexpr size_t kFatalCount = std::size(kFatalSignals);
// The real-time signals end the process by default too; their numbers are known at run time.
constexpr size_t kMaxRealTimeSignals = 64;

// What the handlers may touch: fixed storage, written only while the signals are blocked.
struct RestoreState {
  int fd = -1;
  bool have_modes = false;
  termios modes{};
  char reset[512] = {};
  size_t reset_length = 0;
};
RestoreState g_restore;
volatile sig_atomic_t g_resize_requested = 0;
int g_wake_pipe[2] = {-1, -1};
bool g_installed = false;

struct sigaction g_previous_winch;
struct sigaction g_previous_terminate[kTerminateCount];
struct sigaction g_previous_fatal[kFatalCount];
struct sigaction g_previous_real_time[kMaxRealTimeSignals];

int RealTimeSignalCount() {
  const int count = SIGRTMAX - SIGRTMIN + 1;
  return std::clamp(count, 0, static_cast<int>(kMaxRealTimeSignals));
}

void RestoreTerminal() {
  const RestoreState& state = g_restore;
  if (state.fd < 0) return;
  size_t done = 0;
  while (done < state.reset_length) {
    ssize_t n = write(state.fd, state.reset + done, state.reset_length - done);
    // A failed write ends the loop, yet the modes below are still set.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (state.have_modes) tcsetattr(state.fd, TCSANOW, &state.modes);
}

void OnTerminate(int sig) {
  RestoreTerminal();
  RemoveRegisteredTempFiles();
  _exit(128 + sig);
}

void OnFatal(int sig) {
  RestoreTerminal();
  RemoveRegisteredTempFiles();
  // SA_RESETHAND has put the default action back; SA_NODEFER lets it happen now.
  raise(sig);
}

void OnResize(int) {
  // write may change errno, which the interrupted code could be about to read.
  int saved_errno = errno;
  g_resize_requested = 1;
  if (g_wake_pipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_wake_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

// A signal the program was started with ignored (a broken pipe under some shells, for example)
// stays ignored: it would not have ended the program.
void CatchUnlessIgnored(int sig, const struct sigaction& action, struct sigaction& previous) {
  sigaction(sig, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  sigaction(sig, &action, nullptr);
}

void BlockAll(sigset_t& old) {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
}

}  // namespace

bool InstallSignalHandlers() {
  if (g_installed) return true;
  if (pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_wake_pipe[0] = g_wake_pipe[1] = -1;
    return false;
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, &g_previous_winch);

  action.sa_handler = OnTerminate;
  action.sa_flags = 0;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < kTerminateCount; ++i)
    sigaction(kTerminateSignals[i], &action, &g_previous_terminate[i]);

  action.sa_handler = OnFatal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kFatalCount; ++i)
    CatchUnlessIgnored(kFatalSignals[i], action, g_previous_fatal[i]);
  for (int i = 0; i < RealTimeSignalCount(); ++i)
    CatchUnlessIgnored(SIGRTMIN + i, action, g_previous_real_time[i]);
  g_installed = true;
  return true;
}

void SetTerminalRestore(int fd, const termios* modes, const std::string& reset_sequence) {
  sigset_t old;
  BlockAll(old);
  g_restore.fd = fd;
  g_restore.have_modes = modes != nullptr;
  if (modes != nullptr) g_restore.modes = *modes;
  // At most 512 bytes are kept: a 600-byte sequence loses its last 88.
  g_restore.reset_length = std::min(reset_sequence.size(), sizeof g_restore.reset);
  std::memcpy(g_restore.reset, reset_sequence.data(), g_restore.reset_length);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void ClearTerminalRestore() {
  sigset_t old;
  BlockAll(old);
  g_restore.fd = -1;
  g_restore.have_modes = false;
  g_restore.reset_length = 0;
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void RemoveSignalHandlers() {
  if (!g_installed) return;
  sigaction(SIGWINCH, &g_previous_winch, nullptr);
  for (size_t i = 0; i < kTerminateCount; ++i)
    sigaction(kTerminateSignals[i], &g_previous_terminate[i], nullptr);
  for (size_t i = 0; i < kFatalCount; ++i)
    sigaction(kFatalSignals[i], &g_previous_fatal[i], nullptr);
  for (int i = 0; i < RealTimeSignalCount(); ++i)
    sigaction(SIGRTMIN + i, &g_previous_real_time[i], nullptr);
  close(g_wake_pipe[0]);
  close(g_wake_pipe[1]);
  g_wake_pipe[0] = g_wake_pipe[1] = -1;
  g_installed = false;
}

bool TakeResizeRequest() {
  // Drained before the flag is read: a resize arriving in between leaves its byte, so the sleeper
  // wakes again. Several resizes before one call give a single true.
  if (g_wake_pipe[0] >= 0) {
    char buffer[64];
    while (read(g_wake_pipe[0], buffer, sizeof buffer) > 0) {
    }
  }
  if (!g_resize_requested) return false;
  g_resize_requested = 0;
  return true;
}

int ResizeWakeFd() {
  return g_wake_pipe[0];
}

}  // namespace veldrix::platform::terminal
