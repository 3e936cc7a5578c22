// Screen furniture every dialog is drawn on: the title frame around the whole screen and the
// textured backdrop with its framed panel.
#pragma once

#include "console/console.h"

namespace veldrix::console {

// Yellow double frame around the whole screen with the program title in row 1.
void TitleFrame(Console& console);

// Panel rows of DialogBackdrop(n): the outer frame's top and bottom rows.
struct BackdropRows {
  int top;
  int bottom;
};
BackdropRows DialogBackdropRows(int list_lines);

// The textured backdrop and framed panel for a dialog that shows list_lines lines (0 for the
// file picker and the name dialogs). The caller writes into the inner panel, rows top + 3 to
// bottom - 3, columns 9-71.
void DialogBackdrop(Console& console, int list_lines);

}  // namespace veldrix::console
