// `veldrix2 convert`: any table the program can read, written as a table file exactly as the
// Save Table dialog writes it.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_status.h"
#include "table/active_table.h"

namespace veldrix::app {

// One warning line (without the program's name) for every cell that a table file does not
// keep as it is: a comma splits it, a leading double quote makes the reader take text up to the
// next quote, blanks around it are dropped. Cells are named as in a spreadsheet: row 1 holds the
// title and the column labels, column A the row labels.
std::vector<std::string> CellsTableFileLoses(const table::TableState& table);

CommandStatus RunConvertCommand(const ConvertRequest& request);

}  // namespace veldrix::app
