// The keyboard table, its title and the grid editor's position, kept for the whole run.
//
// The keyboard table is a 13 x 13 grid of text cells indexed 1..13 by 1..13 (row first): row 1
// holds the column labels, column 1 ("A") the row labels, (1, 1) the corner marker the grid
// editor writes, and (2..13, 2..13) the data values as text. Row 0 and column 0 are never
// used.
#pragma once

#include <string>

#include "platform/platform.h"
#include "table/table_grid.h"

namespace veldrix::keyboard_table {

inline constexpr int kKeyboardTableSize = 13;

// Where the grid editor stands; it reopens there. All zero or empty at start-up and never reset.
struct GridPosition {
  int FirstShownRow = 0;  // row index in the window's top line
  int CurrentRow = 0;
  int CurrentColumn = 0;
  int FieldCursor = 0;      // cursor inside the current cell's field
  platform::PcKey LastKey;  // the key that ended the last field edit (Esc once the editor returned)
  int FirstShownCharacter = 0;  // virtual-line character at the window's left edge
};

struct KeyboardTableState {
  table::TableGrid KeyboardTable{kKeyboardTableSize, kKeyboardTableSize};
  std::string KeyboardTitle;
  keyboard_table::GridPosition GridPosition;
};

}  // namespace veldrix::keyboard_table
