// The program's own table file (.VEL): the counts line, then one line per table row with its
// cells separated by comma and blank, every line ending in CR LF. A cell that the item reading
// would not take back as it stands (one holding a comma or a line end, beginning with a double
// quote, or with blanks around it) is written in double quotes, which that reading takes whole;
// every other cell is written exactly as stored, as it always was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "table/active_table.h"
#include "table/byte_source.h"
#include "table/table_read.h"

namespace veldrix::table {

// Writes the active table to file_name (a path as given, normally a bare name in the current
// directory) through platform::AtomicFile: a failed save leaves an existing file as it was and
// no temporary file behind, a symlink is replaced rather than written through, and a replaced
// file keeps its own permission bits less setuid, setgid and sticky. Changes no state: on
// success the caller records the saved name in ActiveFileName.
// A failure says why, for the user: for example
// "Cannot create a file in /data: Permission denied".
platform::Result<void> WriteTableFile(const TableState& state, const std::string& file_name);

// The exact bytes WriteTableFile writes for this table (one that TableFileProblem passes).
std::string TableFileText(const TableState& state);

// Why a table file cannot keep this cell as it is: one that needs the quotes but holds a double
// quote itself (the format has no way to write one inside quotes), or one holding character 26,
// which ends a table file. Nothing when it can.
std::optional<std::string> TableFileCellProblem(std::string_view cell);

// The first reason this table cannot be written as a table file that reads back as the same
// table: SavedTableProblem, or a cell TableFileCellProblem names; cells named by `name`.
// WriteTableFile refuses such a table, and `convert` refuses it the same way.
std::optional<std::string> TableFileProblem(const TableGrid& grid, const CellNamer& name);
// Cells named by their place in the table ("row 1, column 3 of the table"), as the Save Table
// dialog shows them.
std::string TableCellName(int row, int column);

// Reads a table file from `source` (opened, and closed afterwards, by the caller): the counts
// (saturated to 16 bits), then every cell. A file that ends before its last cell is refused.
TableRead ParseTableFile(ByteSource& source);

}  // namespace veldrix::table
