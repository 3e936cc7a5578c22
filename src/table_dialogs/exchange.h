// The Main Menu's exchange command: the active table transposed, with a short notice.
#pragma once

#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::table_dialogs {

// Transposes the table and shows for 2 seconds what the rows and columns were and are. The
// menu calls it only while a table is active, and restores its screen afterwards.
void ExchangeRowsColumns(console::Console& console, table::TableState& state);

}  // namespace veldrix::table_dialogs
