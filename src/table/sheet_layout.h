// The one layout rule of today's files: where a sheet's title, labels and values are.
#pragma once

#include <string>

#include "table/sheet.h"
#include "table/table_read.h"

namespace veldrix::table {

// --header: whether row 1 holds the column labels, or the sheet's cells decide.
enum class HeaderChoice { kAuto, kYes, kNo };

struct LayoutOptions {
  HeaderChoice header = HeaderChoice::kAuto;
  // The file's name as given ("-" for standard input): the title when no row holds one.
  std::string file_name;
};

// Lays the sheet out as a table: the corner layout (the top-left cell the title, row 1 the
// column labels, column A the row labels). Text becomes code page 437, the replaced
// characters noted; a table beyond the bounds or a value a chart cannot draw is refused.
TableRead LayOutSheet(const Sheet& sheet, const LayoutOptions& options);

}  // namespace veldrix::table
