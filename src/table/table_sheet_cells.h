// The table as the cells of a spreadsheet, for the writers of today's formats (CSV, TSV, SYLK,
// DIF, .xlsx): the corner layout, the title top left, row 1 the column labels, column A the row
// labels; labels as texts, values as numbers, text in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/cell_text.h"
#include "table/numeric_value.h"
#include "table/sheet.h"
#include "table/table_grid.h"

namespace veldrix::table {

// The cells are the sheet cells of table/sheet.h: kText holds the text in UTF-8, kNumber the
// number as the table holds it, without the blanks around it.

// Cell (row, column) of the grid as a sheet's cell: the title and the labels texts (an empty
// one empty), a value a number (an empty one empty).
SheetCell SheetCellAt(const TableGrid& grid, int row, int column);

// Why the table cannot be written as a spreadsheet that reads back as the same table:
// SavedTableProblem, a value that is not a plain number (a spreadsheet would hold it as a text,
// which no reader takes among the values), or a cell holding a control character (a line end,
// which the readers turn into a blank). Nothing when it can.
std::optional<std::string> SheetTableProblem(const TableGrid& grid, const CellNamer& name);

}  // namespace veldrix::table
