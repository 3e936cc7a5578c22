// The Main Menu's exchange command: the active table transposed, with a short notice.
#pragma once

#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::table {

// Rows become columns and columns rows; the title stays in (0, 0). Flips TableExchanged.
// The statistics do not depend on the orientation and are left as they are.
void TransposeTable(TableState& state);

// Transposes the table and shows for 2 seconds what the rows and columns were and are. The
// menu calls it only while a table is active, and restores its screen afterwards.
void ExchangeRowsColumns(console::Console& console, TableState& state);

}  // namespace veldrix::table
