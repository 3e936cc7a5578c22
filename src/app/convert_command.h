// `veldrix2 convert`: any table the program can read, written as a table file exactly as the
// Save Table dialog writes it, or as CSV, TSV, .xlsx, SYLK or DIF (convert_format.h), each in a
// layout this program reads back as the same table.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/command_status.h"
#include "app/convert_format.h"
#include "table/table_grid.h"

namespace veldrix::app {

// Why the table cannot be written in this format so that it reads back as the same table,
// with the cell named as in a spreadsheet; nothing when it can. The Save Table dialog's check
// for table files (table::TableFileProblem), the spreadsheets' own for the others.
std::optional<std::string> ConvertProblem(const table::TableGrid& grid, TableFormat format);

CommandStatus RunConvertCommand(const ConvertRequest& request);

}  // namespace veldrix::app
