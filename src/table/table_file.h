// The program's own table file (.VEL): the counts line, then one line per table row with its
// cells separated by comma and blank, every line ending in CR LF.
#pragma once

#include <string>

#include "platform/result.h"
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

// The exact bytes WriteTableFile writes for this table.
std::string TableFileText(const TableState& state);

// Reads a table file from `source` (opened, and closed afterwards, by the caller): the counts
// (saturated to 16 bits), then every cell. A file that ends before its last cell is refused.
TableRead ParseTableFile(ByteSource& source);

}  // namespace veldrix::table
