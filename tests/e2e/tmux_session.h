// Drives the real program inside a private tmux server: start it in a folder, send keys, read
// the screen back as text (and with colour escapes), wait for texts to appear.
#pragma once

#include <chrono>
#include <string>

#include "program_home.h"

namespace veldrix::e2e {

bool TmuxAvailable();

// What `line` (a command line for sh) becomes as a pane's command: run, then the pane kept open
// for a minute, since tmux does not keep a dead pane's screen reliably. With `show_status` the
// pane then shows "status=N", N the exit status; `then` runs after that.
std::string KeptOpen(const std::string& line, bool show_status = false,
                     const std::string& then = "");

// The tests that run the real program in tmux, in a home folder of their own; skipped where
// tmux is not installed.
class TmuxProgramHome : public ProgramHome {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    ProgramHome::SetUp();
  }
};

class TmuxSession {
 public:
  // Starts `command` in `folder` in a detached session of the given size.
  TmuxSession(const std::string& folder, const std::string& command, int columns = 80,
              int rows = 25, const std::string& term = "xterm-256color");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in tmux send-keys notation ("Down", "Enter", "Escape", "C-c", or literal text).
  void SendKeys(const std::string& keys);
  void SendText(const std::string& text);
  // Sends keys, then gives the program `pause` to take them (for keys that may leave the
  // screen as it was, which Press would wait on in vain).
  void SendKeysThenPause(const std::string& keys, std::chrono::milliseconds pause);
  // Makes the window (and the program's terminal) this size.
  void Resize(int columns, int rows);
  // The visible screen, one line a row; with_escapes adds the colour escape sequences.
  std::string Capture(bool with_escapes = false);
  // The screen with its colours and the cursor position: what a key changes when it is taken.
  std::string Look();
  // Sends keys (or literal text) and waits until the screen has taken them: it changed and
  // then held still for one poll. The program drops keys typed before it asks for one, so a
  // script must not run ahead of the screen. False when nothing changed before the timeout.
  bool Press(const std::string& keys, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool Type(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits until the screen contains `text`; false on timeout.
  // Waits until the screen no longer contains `text`; false on timeout.
  bool WaitForGone(const std::string& text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  std::string Tmux(const std::string& args);
  bool WaitForChange(const std::string& before, std::chrono::milliseconds timeout);
  std::string socket_;
  std::string target_;
};

}  // namespace veldrix::e2e
