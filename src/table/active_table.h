// The one active table and the state that travels with it.
//
// The grid holds text cells, rows 0..RowCount and columns 0..ColumnCount, first index the row:
// (0,0) the title, (0,1..) the column labels, (1..,0) the row labels, the rest the data values
// as text. Values are never stored as numbers; whoever needs one calls NumericValue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/table_grid.h"

namespace veldrix::table {

struct ValueStatistics {
  int32_t MaxCellValue = 0;  // largest data value, rounded; 0 when none exceeds 0
  bool HasNegativeValue = false;
  // 20 / MaxCellValue; 0 when MaxCellValue is 0 (no positive value: there is nothing to scale).
  double ValueScale = 0.0;
};

struct TableState {
  TableGrid ActiveTable;
  // Number of data rows and columns, also the highest indices. While TableActive is true they
  // lie in 1..12 and match the grid; after a refused file they hold the file's numbers.
  int16_t RowCount = 0;
  int16_t ColumnCount = 0;
  bool TableActive = false;
  bool TableExchanged = false;  // rows and columns exchanged an odd number of times
  std::string ActiveFileName;
  ValueStatistics TableStatistics;

  // Sets the counts and replaces the grid with empty cells of those bounds.
  void ReplaceTable(int rows, int columns) {
    RowCount = static_cast<int16_t>(rows);
    ColumnCount = static_cast<int16_t>(columns);
    ActiveTable.Replace(rows, columns);
  }
};

// Text to number: blanks, tabs, CR and LF anywhere are ignored; &H hex, &O or & octal; otherwise
// sign, digits, one point, exponent with E or D, read as far as they form a number. Anything
// else reads as 0. Never fails: a number beyond the double range gives +-DBL_MAX.
double NumericValue(std::string_view text);

// MaxCellValue, HasNegativeValue and ValueScale of the data cells (rows and columns from 1).
void ComputeTableStatistics(TableState& state);

}  // namespace veldrix::table
