/*
 * Both switches run the simulator's command before changing mode; graphics memory is zeroed before
 * it is shown, and ClearScreen also homes the text cursor.
 */
#include "console/screen_mode.h"

#include "console/video.h"

namespace veldrix::console {

void GraphicsMode(Console& console) {
  if (console.startup().CgaSimulator) console.platform().commands.Run("CGA > NUL");
  console.graphics_memory().fill(0);
  console.SetGraphicsMode(true);
}

void TextMode(Console& console) {
  if (console.startup().CgaSimulator) console.platform().commands.Run("MONO > NUL");
  console.SetGraphicsMode(false);
  ClearScreen(console);
}

}  // namespace veldrix::console
