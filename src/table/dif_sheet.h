// A DIF file as a spreadsheet writes it: every tuple a row of the sheet, every value a cell,
// the labels in the first row. The layout (table/sheet_layout.h) then makes a table of it.
#pragma once

#include <string_view>

#include "platform/codepage/utf8_to_cp437.h"
#include "platform/failure/result.h"
#include "table/sheet.h"

namespace veldrix::table {

// The data section's tuples after the header, each value a cell: a string (its quotes off, a
// doubled quote one quote), a number as written after its type line's comma, TRUE and FALSE,
// an empty string an empty cell. Texts become UTF-8 from `encoding`. A sheet past the cells
// any table is picked from is a Failure.
platform::Result<Sheet> ReadDifSheet(std::string_view bytes, platform::TextEncoding encoding);

// Whether the sheet's first row holds a text beside its first cell: the column labels beside
// the title, as spreadsheets write a table, not the title alone on its row (nor a title with
// a number beside it, which is no label).
bool FirstRowHoldsLabels(const Sheet& sheet);

}  // namespace veldrix::table
