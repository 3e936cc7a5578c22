// Everything the program needs from a window of its own, wired into one Platform.
//
//   WindowPlatform window(argv[0]);
//   if (const Result<void> opened = window.Open(); !opened) {
//     std::fprintf(stderr, "%s\n", opened.error().why.c_str());
//     return 1;
//   }
//   int code = RunProgram(window.platform());
//   window.Shutdown();  // the destructor does the same
//
// The screen, keyboard, speaker and clock are the window's; the process, the command interpreter
// and the printer are the host's, as the terminal's are. VELDRIX_BLINK=off and VELDRIX_SOUND=off
// work as they do there.
#pragma once

#include <memory>
#include <string>

#include "platform/failure/result.h"
#include "platform/host/process_system.h"
#include "platform/host/shell_commands.h"
#include "platform/platform.h"
#include "platform/window/window_keyboard.h"
#include "platform/window/window_screen.h"
#include "platform/window/window_session.h"
#include "platform/window/window_speaker.h"

namespace veldrix::platform::window {

class WindowPlatform {
 public:
  explicit WindowPlatform(const char* argv0);
  ~WindowPlatform();
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  // Opens the window; a failure says why, for the user.
  Result<void> Open();
  // Closes the window and SDL. Safe to call more than once.
  void Shutdown();
  // Keeps the last screen until a key is pressed or the window is closed: when the program
  // could not start, its screen says why, and a window started from a launcher has no
  // terminal to say it in afterwards.
  void HoldScreen();

  Platform& platform() { return platform_; }
  WindowSession& session() { return session_; }
  WindowSpeaker& speaker() { return speaker_; }

 private:
  host::ProcessSystem system_;
  WindowSession session_;
  WindowText text_{session_};
  WindowGraphics graphics_{session_};
  WindowKeyboard keyboard_{session_};
  WindowSpeaker speaker_{session_};
  WindowClock clock_{session_};
  host::ShellCommands commands_;
  std::unique_ptr<Printer> printer_;
  Platform platform_;
  bool installed_signals_ = false;  // the fatal-signal handlers are ours to remove again
};

}  // namespace veldrix::platform::window
