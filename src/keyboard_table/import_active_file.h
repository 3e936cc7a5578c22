// I)mport active file: pick a block of the active table, then place it in the keyboard table.
#pragma once

#include <functional>
#include <optional>

#include "console/console.h"
#include "keyboard_table/keyboard_table_state.h"
#include "table/active_table.h"
#include "table/table_block.h"

namespace veldrix::keyboard_table {

// Lets the user pick a block of the table; nothing when the pick was left with Esc. The table
// dialogs give the one the program uses (table_dialogs::PickTableBlock).
using BlockPicker =
    std::function<std::optional<table::TableBlock>(console::Console&, const table::TableState&)>;

// Lets the user pick a block and, when the pick ended with Enter, runs the positioning screen
// with it. Needs an active table.
void ImportActiveFile(console::Console& console, KeyboardTableState& state,
                      const table::TableState& table, const BlockPicker& pick_block);

}  // namespace veldrix::keyboard_table
