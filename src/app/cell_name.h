// How the commands' messages name a cell: as a spreadsheet does, row 1 holding the title and
// the column labels, column A the row labels ("row 3, column B").
#pragma once

#include <string>

namespace veldrix::app {

// row and column as the table counts them, from 0.
inline std::string CellName(int row, int column) {
  return "row " + std::to_string(row + 1) + ", column " + static_cast<char>('A' + column);
}

}  // namespace veldrix::app
