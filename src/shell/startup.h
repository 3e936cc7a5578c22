// Start-up: the shared values and lists, the display survey with its CGA-simulator commands,
// the no-graphics warning, and the self check that finds the program's home folder.
#pragma once

#include <string_view>

#include "console/console.h"
#include "shell/shell_state.h"

namespace veldrix::shell {

enum class StartupOutcome {
  kReady,                // go on to the shell loop
  kNoGraphics,           // a monochrome adapter alone: the warning was shown, the program ends
  kProgramFileNotFound,  // neither here nor on PATH: the message was shown, the program ends
};

// Adapter bit sets of the survey that the start-up acts on.
inline constexpr int kMonochromeOnly = 2;
inline constexpr int kHerculesBits[] = {64, 66, 67};

// The flags set before the checks (the charts' symbols and patterns come with their state,
// the Make Data Table texts with that menu's own state).
void InitialiseSharedValues(ShellState& shell);

// The checks, in order; on failure the program's message is on the screen (and, for the
// no-graphics warning, already cleared away again) and the simulator removed.
StartupOutcome StartupChecks(console::Console& console, ShellState& shell);

// The texts of the two ways out at start-up, so that a front end can repeat them once the
// terminal is back to normal.
inline constexpr std::string_view kWarningTitle = " WARNING ";
inline constexpr std::string_view kNoAdapterLine1 =
    "You have no graphics display adapter installed in your computer.";
inline constexpr std::string_view kNoAdapterLine2 =
    "You cannot use the graph making abilities of the";
inline constexpr std::string_view kNoAdapterLine3 = "Veldrix Utility program.";
inline constexpr std::string_view kNoAdapterLine4 =
    "This message will remain on the screen for 15 seconds.";
inline constexpr std::string_view kNotFoundLine1 =
    "You must check into VELDRIX2's path before you run VELDRIX2.";
inline constexpr std::string_view kNotFoundLine2 = "Execution of VELDRIX2 has been terminated.";

}  // namespace veldrix::shell
