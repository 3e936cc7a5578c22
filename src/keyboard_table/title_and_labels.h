// The screen behind K)eyboard data entry: the table title first, then the grid of labels and
// values with its two help panels.
#pragma once

#include "console/console.h"
#include "keyboard_table/grid_editor.h"
#include "keyboard_table/keyboard_table_state.h"

namespace veldrix::keyboard_table {

// Asks for the KeyboardTitle and, once one is accepted, runs the grid editor on the
// KeyboardTable from the kept GridPosition. Returns when Esc ends the title field or the grid.
void TitleAndLabelsEntry(console::Console& console, KeyboardTableState& state);

// The grid editor's settings for the keyboard table: 13 x 13 cells from the built-in layout,
// window rows 10-15 and columns 7-76, headings in 14, cells in 15.
GridSettings KeyboardGridSettings();

// The help panels of the lower screen half.
void DrawGeneralCommandsPanel(console::Console& console);
void DrawEditCommandsPanel(console::Console& console);

}  // namespace veldrix::keyboard_table
