// The program's own table file (.VEL): the counts line, then one line per table row with its
// cells separated by comma and blank, every line ending in CR LF.
#pragma once

#include <string>

#include "console/console.h"
#include "table/active_table.h"
#include "table/byte_source.h"

namespace veldrix::table {

struct TableFileWriteResult {
  bool ok = false;
  // Why the save failed, for the user: for example
  // "Cannot create a file in /data: Permission denied". Empty when ok.
  std::string cause;
};

// Writes the active table to file_name (a path as given, normally a bare name in the current
// directory). The bytes go to a temporary file in the same folder, which is flushed to the disk
// and then renamed over file_name, so a failed save leaves an existing file as it was and no
// temporary file behind. Changes no state: on success the caller records the saved name in
// ActiveFileName.
TableFileWriteResult WriteTableFile(const TableState& state, const std::string& file_name);

// The exact bytes WriteTableFile writes for this table.
std::string TableFileText(const TableState& state);

// Reads a table file from `source` (opened, and closed afterwards, by the caller), showing its
// messages with the name in state.ActiveFileName, and ends with the continue prompt (so it
// waits for a key). Accepted: the grid is replaced, TableActive true, TableExchanged false,
// statistics recomputed, screen cleared. Refused ("Cannot use this data file."): TableActive
// false, the grid as it was, RowCount and ColumnCount holding the file's counts (saturated to
// 16 bits). A file that ends before its last cell is refused the same way.
void ReadTableFile(console::Console& console, TableState& state, ByteSource& source);

}  // namespace veldrix::table
