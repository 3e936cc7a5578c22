// The table written as a SYLK file the program's SYLK reader takes back as the same table: the
// ID record, the bounds record (B;Y<rows>;X<columns>, labels included), one C record per cell
// row by row with its own Y and X, empty cells too, then E; text in UTF-8, lines ending CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/cell_text.h"
#include "table/table_grid.h"

namespace veldrix::table {

// SheetTableProblem: what no spreadsheet file written here can give back. A text's commas,
// quotes and semicolons (written twice) are kept. Nothing when it can be written.
std::optional<std::string> SylkTableProblem(const TableGrid& grid, const CellNamer& name);

// The file's bytes, for a table SylkTableProblem passes. Texts are K"...", values K<number>.
std::string TableSylkText(const TableGrid& grid);

}  // namespace veldrix::table
