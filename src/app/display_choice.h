// Where the interactive program shows itself: the terminal it was started in, or a window of
// its own.
//
// The window is chosen by `--window`, by VELDRIX_DISPLAY=window, or by default when there is no
// terminal but there is a desktop (the program was started from a launcher);
// VELDRIX_DISPLAY=terminal keeps the terminal in every case.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/back_ends.h"
#include "platform/failure/result.h"

namespace veldrix::app {

enum class DisplayKind { kTerminal, kWindow };

struct DisplayFacts {
  bool window_flag = false;                    // --window was given
  std::optional<std::string> display_setting;  // VELDRIX_DISPLAY
  bool have_terminal = false;                  // a controlling terminal or a terminal on stdin
  bool have_desktop = false;                   // DISPLAY or WAYLAND_DISPLAY is set
};

// The choice, and a message for a VELDRIX_DISPLAY value it does not know.
struct DisplayChoice {
  DisplayKind kind = DisplayKind::kTerminal;
  std::string warning;
};
DisplayChoice ChooseDisplay(const DisplayFacts& facts);

// The facts of this process.
DisplayFacts FactsOfThisProcess(bool window_flag);

// Chooses and opens the display, through the seam's back_ends.h; a failure says why, for the
// user.
platform::Result<std::unique_ptr<platform::InteractiveDisplay>> OpenDisplay(const char* argv0,
                                                                            bool window_flag);

}  // namespace veldrix::app
