// The table written as CSV or TSV (RFC 4180), in UTF-8, in the corner layout of
// table_sheet_cells.h: one record per table row, CR LF after each.
#pragma once

#include <string>

#include "table/table_grid.h"

namespace veldrix::table {

// A field in double quotes (a quote inside written twice) when it holds a comma, a semicolon, a
// tab, a double quote or a line end, or has blanks around it (which a reader would drop); every
// other field as it stands. For a table SheetTableProblem passes.
std::string TableCsvText(const TableGrid& grid, char delimiter);

}  // namespace veldrix::table
