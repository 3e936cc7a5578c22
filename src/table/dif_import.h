// Reading a spreadsheet table from a DIF file (.DIF): a title tuple, a column-label tuple and
// one tuple per labelled data row.
#pragma once

#include "console/console.h"
#include "table/active_table.h"
#include "table/byte_source.h"

namespace veldrix::table {

// Reads a DIF file from `source` (opened, and closed afterwards, by the caller): "TABLE", the
// header's VECTORS and TUPLES counts (columns less the label column, tuples less the title and
// label tuples), then the data section. Shows its messages with the name in
// state.ActiveFileName and ends with the continue prompt (so it waits for a key).
// TableActive is false from the start. Accepted: the grid replaced, TableActive true,
// TableExchanged false, statistics recomputed. Refused (the refusal box): TableActive false,
// the grid as it was; RowCount and ColumnCount hold the sizes read from the header.
void ImportDif(console::Console& console, TableState& state, ByteSource& source);

}  // namespace veldrix::table
