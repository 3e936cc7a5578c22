#include "platform/terminal_conversation/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "platform/files/write_all.h"
#include "platform/host/fatal_signals.h"

namespace veldrix::platform::terminal {

namespace {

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
bool g_installed_fatal = false;  // the fatal-signal handlers are ours to remove again

struct sigaction g_previous_winch;

void RestoreTerminal() {
  const RestoreState& state = g_restore;
  if (state.fd < 0) return;
  [[maybe_unused]] const auto written =
      WriteAll(state.fd, std::string_view(state.reset, state.reset_length));
  if (state.have_modes) tcsetattr(state.fd, TCSANOW, &state.modes);
}

void OnResize(int) {
  int saved_errno = errno;
  g_resize_requested = 1;
  if (g_wake_pipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_wake_pipe[1], &byte, 1);
  }
  errno = saved_errno;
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

  g_installed_fatal = !host::FatalSignalHandlersInstalled();
  host::InstallFatalSignalHandlers();
  host::SetFatalSignalHook(RestoreTerminal);
  g_installed = true;
  return true;
}

void SetTerminalRestore(int fd, const termios* modes, const std::string& reset_sequence) {
  sigset_t old;
  BlockAll(old);
  g_restore.fd = fd;
  g_restore.have_modes = modes != nullptr;
  if (modes != nullptr) g_restore.modes = *modes;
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
  host::SetFatalSignalHook(nullptr);
  sigaction(SIGWINCH, &g_previous_winch, nullptr);
  if (g_installed_fatal) host::RemoveFatalSignalHandlers();
  close(g_wake_pipe[0]);
  close(g_wake_pipe[1]);
  g_wake_pipe[0] = g_wake_pipe[1] = -1;
  g_installed = false;
}

bool TakeResizeRequest() {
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
