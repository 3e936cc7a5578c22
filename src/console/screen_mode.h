// Switching the display between 80x25 text and 640x200 graphics, with the CGA simulator's
// commands when one drives a Hercules card.
#pragma once

#include "console/console.h"

namespace veldrix::console {

// Runs "CGA > NUL" when the simulator is in use, then shows the graphics memory.
void GraphicsMode(Console& console);
// Runs "MONO > NUL" when the simulator is in use, then back to text, which clears the screen.
void TextMode(Console& console);

}  // namespace veldrix::console
