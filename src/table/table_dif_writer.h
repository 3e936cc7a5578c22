// The table written as a DIF file in the layout the program's DIF reader takes back as the same
// table: the header (VECTORS the columns, TUPLES the rows, labels included), a title tuple, a
// tuple of column labels, then one tuple per table row, its label a string and its values
// numbers; text in Windows-1252 as spreadsheets read DIF when every character is one whose
// byte no reader could take for code page 437 (else UTF-8), lines ending CR LF.
#pragma once

#include <string>

#include "table/table_grid.h"

namespace veldrix::table {

// The file's bytes, for a table SheetTableProblem passes (the labels are whole lines, so a
// comma or a quote in them is kept). An empty value is written as an empty string, which
// spreadsheets show empty and the program reads as 0.
std::string TableDifText(const TableGrid& table);

}  // namespace veldrix::table
