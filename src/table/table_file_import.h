// A table file named on the command line, read as the import step reads it: the kind told from
// its content, then the program's own reader for that kind, run on the headless platform (so
// nothing reaches the terminal), or the CSV reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/active_table.h"
#include "table/table_bounds.h"
#include "table/table_kind_sniff.h"

namespace veldrix::table {

struct FileImport {
  // The table state as an accepted import leaves it: TableActive, statistics, TableExchanged
  // false and ActiveFileName the file's name (without its folder, in code page 437).
  std::optional<TableState> table;
  TableFileKind kind = TableFileKind::kCsv;
  // Why the file was refused, for the user; empty when accepted.
  std::string refusal;
  // What the user should know about an accepted file, one line each (characters replaced, a
  // line break in a label made a blank, ...).
  std::vector<std::string> notes;
};

FileImport ImportTableFileAt(const std::string& path);

}  // namespace veldrix::table
