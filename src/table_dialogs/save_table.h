// The Save Table dialog of the Graph Options Menu: a proposed name to edit, the ".VEL" name
// made from it, a warning before an existing file is replaced, and the write.
#pragma once

#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::table_dialogs {

// Runs on the panel of DialogBackdrop(0), which the caller has drawn; the caller restores its
// menu screen afterwards. Saves into the current directory. On success ActiveFileName becomes
// the saved name; Esc, or a save that fails (shown with its cause), leaves it unchanged.
void SaveTableDialog(console::Console& console, table::TableState& state);

}  // namespace veldrix::table_dialogs
