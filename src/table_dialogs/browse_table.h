// Looking at the active table on the text screen, and picking a block of it for the keyboard
// table.
#pragma once

#include "console/console.h"
#include "table/active_table.h"
#include "table_dialogs/browse_moves.h"

namespace veldrix::table_dialogs {

// Slot k (0..5) of the table view starts at this screen column; slot 0 holds the row labels.
int BrowseSlotColumn(int slot);

// Shows the table under the frame TableViewBackdrop drew, its title on title_row and its rows
// from title_row + 2. Browse mode: Left and Right scroll a table of more than five data columns,
// Esc leaves. Import mode: Enter marks the block's upper-left cell, the arrows stretch it,
// Enter confirms. In import mode `selection` starts afresh and ends with the block and the
// ending key; in browse mode Esc on a wide table sets its BrowseExitKey to 1 and nothing else
// changes.
void BrowseTable(console::Console& console, const table::TableState& state, int title_row,
                 bool import_mode, BrowseSelection& selection);

}  // namespace veldrix::table_dialogs
