// Reading a simple exported spreadsheet table from a SYLK file (.SLK).
#pragma once

#include "console/console.h"
#include "table/active_table.h"
#include "table/byte_source.h"

namespace veldrix::table {

// Reads a SYLK file from `source` (opened, and closed afterwards, by the caller): the "ID;P"
// record, the first B record for the sizes (Y rows and X columns, labels included), then the C
// records in file order, row by row, up to the "E" record. Shows its messages with the name in
// state.ActiveFileName and ends with the continue prompt (so it waits for a key).
// TableActive is false from the start. Accepted: the grid replaced, TableActive true,
// TableExchanged false, statistics recomputed. Refused ("This is not a SYLK file." or the
// refusal box): TableActive false, the grid as it was; RowCount and ColumnCount hold the sizes
// read from the bounds record, when there was one.
void ImportSylk(console::Console& console, TableState& state, ByteSource& source);

}  // namespace veldrix::table
