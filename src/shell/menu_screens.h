// The shell's fixed screens: the Main Menu screen, the Graph Options Menu box drawn over it,
// and the maker's notice line at the bottom of the first Main Menu screen. RunMenu draws the
// items, prompt and highlight into them.
#pragma once

#include <string_view>

#include "console/console.h"

namespace veldrix::shell {

// The one-line notice under the first Main Menu screen (row 24 from column 2, 78 cells at most).
inline constexpr std::string_view kMakerNoticeText =
    "Veldrix2 for Linux - charts from your tables in the terminal";

// Title frame, background pattern, the menu box with its shadow, two rules and "Main Menu".
void MainMenuScreen(console::Console& console);
// The Graph Options Menu box with its shadow, over whatever is on the screen.
void GraphOptionsScreen(console::Console& console);
// A double rule on row 23 joined to the frame, and the notice on row 24.
void MakerNotice(console::Console& console);

}  // namespace veldrix::shell
