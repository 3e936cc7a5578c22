#include "tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace veldrix::e2e {

namespace {

// Single quotes stop the shell from expanding anything inside. A quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// Reads to the end of the output, so it returns after the command has closed it. The exit status
// is dropped; a failed popen gives an empty string.
std::string RunCapture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  pclose(pipe);
  return out;
}

}  // namespace

bool TmuxAvailable() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

std::string KeptOpen(const std::string& line, bool show_status, const std::string& then) {
  return "sh -c '" + line + (show_status ? "; echo \"status=$?\"" : "") +
         (then.empty() ? "" : "; " + then) + "; exec sleep 60'";
}

TmuxSession::TmuxSession(const std::string& folder, const std::string& command, int columns,
                         int rows, const std::string& term) {
  static int counter = 0;
  // The pid separates test processes running side by side, and the counter separates sessions
  // within one process.
  socket_ = "veldrix-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  target_ = "main";
  // The folder is quoted twice because two shells read it: the one popen starts and the one tmux
  // starts in the pane. exec then lets the command take that second shell's place.
  Tmux("-f /dev/null new-session -d -s " + target_ + " -x " + std::to_string(columns) + " -y " +
       std::to_string(rows) + " -c " + Quote(folder) + " -e TERM=" + term + " " +
       Quote("cd " + Quote(folder) + " && exec " + command));
  Tmux("set-option -g default-terminal " + term);
}

TmuxSession::~TmuxSession() {
  Tmux("kill-server");
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux("resize-window -t " + target_ + " -x " + std::to_string(columns) + " -y " +
       std::to_string(rows));
}

std::string TmuxSession::Tmux(const std::string& args) {
  return RunCapture("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

// The keys go unquoted, so the shell splits them and "Down Enter" is two keys.
void TmuxSession::SendKeys(const std::string& keys) {
  Tmux("send-keys -t " + target_ + " " + keys);
}

void TmuxSession::SendKeysThenPause(const std::string& keys, std::chrono::milliseconds pause) {
  SendKeys(keys);
  std::this_thread::sleep_for(pause);
}

// With -l tmux looks up no key names, so "Enter" is typed as five letters.
void TmuxSession::SendText(const std::string& text) {
  Tmux("send-keys -t " + target_ + " -l " + Quote(text));
}

std::string TmuxSession::Capture(bool with_escapes) {
  return Tmux(std::string("capture-pane -p ") + (with_escapes ? "-e " : "") + "-t " + target_);
}

std::string TmuxSession::Look() {
  return Tmux("display-message -p -t " + target_ + " '#{cursor_x},#{cursor_y}'") + Capture(true);
}

// Succeeds when two polls in a row agree after some poll has differed from `before`. With screens
// A (before), B, C, C it returns at the second C. A screen that goes back to A still counts as
// changed, and one that never holds still runs into the timeout.
bool TmuxSession::WaitForChange(const std::string& before, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  std::string last = before;
  bool changed = false;
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string now = Look();
    if (changed && now == last) return true;
    if (now != before) changed = true;
    last = std::move(now);
  }
  return false;
}

bool TmuxSession::Press(const std::string& keys, std::chrono::milliseconds timeout) {
  // Taken before the keys are sent; a later look could already contain their effect, and the wait
  // would then miss the change.
  const std::string before = Look();
  SendKeys(keys);
  return WaitForChange(before, timeout);
}

bool TmuxSession::Type(const std::string& text, std::chrono::milliseconds timeout) {
  const std::string before = Look();
  SendText(text);
  return WaitForChange(before, timeout);
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (Capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxSession::WaitForGone(const std::string& text, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (Capture().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace veldrix::e2e
