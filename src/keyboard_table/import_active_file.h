// I)mport active file: pick a block of the active table, then place it in the keyboard table.
#pragma once

#include "console/console.h"
#include "keyboard_table/keyboard_table_state.h"
#include "table/active_table.h"

namespace veldrix::keyboard_table {

// Draws the table view, lets the user pick a block in import mode and, when the pick ended
// with Enter, runs the positioning screen with it. Needs an active table.
void ImportActiveFile(console::Console& console, KeyboardTableState& state,
                      table::TableState& table);

}  // namespace veldrix::keyboard_table
