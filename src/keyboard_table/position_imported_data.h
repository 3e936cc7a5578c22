// Placing a block picked from the active table into the keyboard table: a map of the keyboard
// table's cells with the block highlighted where it would land, arrow keys to move it, and the
// copy on Enter after offering the active table's title.
#pragma once

#include <string>

#include "console/console.h"
#include "keyboard_table/keyboard_table_state.h"
#include "table/active_table.h"
#include "table/table_block.h"

namespace veldrix::keyboard_table {

// Blocks are in active-table indices (row 0 the column labels, column 0 the row labels);
// active cell (r, c) lands on keyboard cell (r + 1, c + 1).

// Moves the block one step by an arrow key; false when the move is refused. A block
// holding the label row stays in the keyboard's label row, one holding the label column in
// column "A"; other blocks stay inside the data cells.
bool MoveImportBlock(table::TableBlock& block, bool label_row, bool label_column,
                     platform::PcKey key);

// Runs the screen; returns after Enter (cells copied) or Esc (nothing changed). A block that is
// the title cell alone returns at once.
void PositionImportedData(console::Console& console, const table::TableGrid& active_table,
                          table::TableGrid& keyboard_table, const table::TableBlock& import_block,
                          std::string& keyboard_title);

}  // namespace veldrix::keyboard_table
