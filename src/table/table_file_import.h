// A table file named on the command line, or piped into standard input, read as the import
// step reads it: the kind told from its content, then the program's own reader for that kind.
#pragma once

#include <string>
#include <vector>

#include "platform/failure/result.h"
#include "table/active_table.h"
#include "table/reader_dispatch.h"
#include "table/table_bounds.h"
#include "table/table_kind_sniff.h"

namespace veldrix::table {

// An accepted import; a refused one is a Failure that says why, for the user.
struct FileImport {
  // The table state as an accepted import leaves it: TableActive, statistics, TableExchanged
  // false and ActiveFileName the file's name (without its folder, in code page 437).
  TableState table;
  TableFileKind kind = TableFileKind::kCsv;
  // What the user should know about the file, one line each (characters replaced, a line
  // break in a label made a blank, ...).
  std::vector<std::string> notes;
};

// `options` says how (--sheet, --header, --rows, --columns); the name is the layout's file name.
platform::Result<FileImport> ImportTableFileAt(const std::string& path,
                                               const ReadOptions& options = {});

// The same for bytes already read, under a name (its extension helps tell a CSV from a TSV).
platform::Result<FileImport> ImportTableBytes(const std::string& bytes, const std::string& name,
                                              const ReadOptions& options = {});

// The table piped into standard input ("-" on the command line), read to its end.
platform::Result<FileImport> ImportStandardInput(const ReadOptions& options = {});

}  // namespace veldrix::table
