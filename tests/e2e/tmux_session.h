// Drives the real program inside a private tmux server: start it in a folder, send keys, read
// the screen back as text (and with colour escapes), wait for texts to appear.
#pragma once

#include <chrono>
#include <string>

namespace veldrix::e2e {

bool TmuxAvailable();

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
