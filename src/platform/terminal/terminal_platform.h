// Everything the program needs from a real terminal, wired into one Platform.
//
//   TerminalPlatform terminal(argv[0], charts::ChartFont());
//   if (const Result<void> opened = terminal.Open(); !opened) {
//     std::fprintf(stderr, "%s\n", opened.error().why.c_str());
//     return 1;
//   }
//   int code = RunProgram(terminal.platform());
//   terminal.Shutdown();  // the destructor does the same
//
// Settings from the environment: VELDRIX_BLINK=off shows blinking cells steady,
// VELDRIX_SOUND=off keeps the bell quiet.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/failure/result.h"
#include "platform/host/process_system.h"
#include "platform/host/shell_commands.h"
#include "platform/host/steady_clock.h"
#include "platform/picture/picture_text.h"
#include "platform/platform.h"
#include "platform/terminal/graphics_display.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/speaker.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {

class TerminalPlatform {
 public:
  // chart_font: the font chart text is drawn with, which symbols mode shows as text.
  TerminalPlatform(const char* argv0, CellFont chart_font);
  ~TerminalPlatform();
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Opens the terminal and takes over the signals that must restore it. A failure says why, for
  // the user, and leaves the terminal as it was.
  Result<void> Open();
  // Puts the terminal back as it was. Safe to call more than once.
  void Shutdown();

  Platform& platform() { return platform_; }
  TerminalScreen& screen() { return screen_; }

 private:
  // The graphics screen the program is given. Before a chart is shown, the terminal's answers
  // are settled where the keys are read and handed to the graphics as they stand: the first
  // chart waits for them (at most what is left of kAnswerWaitMs since the queries, keys typed
  // meanwhile staying queued), later ones take what has come since without waiting.
  class AnsweredGraphics final : public GraphicsDisplay {
   public:
    AnsweredGraphics(TerminalGraphics& terminal, TerminalKeyboard& keyboard)
        : terminal_(terminal), keyboard_(keyboard) {}
    void SetGraphicsMode(bool graphics) override { terminal_.SetGraphicsMode(graphics); }
    void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override;

   private:
    TerminalGraphics& terminal_;
    TerminalKeyboard& keyboard_;
  };

  host::ProcessSystem system_;
  TerminalScreen screen_;
  TerminalKeyboard keyboard_{screen_};
  TerminalGraphics graphics_;
  AnsweredGraphics answered_graphics_{graphics_, keyboard_};
  TerminalSpeaker speaker_{screen_};
  host::SteadyClock clock_;
  host::ShellCommands commands_;
  std::unique_ptr<Printer> printer_;
  Platform platform_;
};

}  // namespace veldrix::platform::terminal
