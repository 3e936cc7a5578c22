// The framed backdrop the table is shown on, and the Main Menu's look-at-table command.
#pragma once

#include <optional>

#include "console/console.h"
#include "table/active_table.h"
#include "table/table_block.h"

namespace veldrix::table_dialogs {

// Draws the backdrop for the table view and gives the row of its outer frame's top line: 1 for
// tables of more than 9 rows, otherwise 5. The file name stands centred on the line below it.
int TableViewBackdrop(console::Console& console, const table::TableState& state);

// The Main Menu's look-at-table command: the backdrop, the orientation line, and the table in
// browse mode until Esc. Does nothing without an active table (the menu reports that itself).
// The caller restores its menu screen afterwards.
void ListTable(console::Console& console, table::TableState& state);

// The backdrop and the table in import mode: the block picked with Enter, nothing after Esc.
std::optional<table::TableBlock> PickTableBlock(console::Console& console,
                                                const table::TableState& state);

}  // namespace veldrix::table_dialogs
