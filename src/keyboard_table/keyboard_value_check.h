// The values of a keyboard table that must not become the active table: one typed with a
// decimal comma, which every reader of the program's numbers takes as the number before the
// comma (5,5 would be charted and saved as 5), and one beyond what a chart can draw.
#pragma once

#include <optional>
#include <string>

#include "table/table_grid.h"

namespace veldrix::keyboard_table {

enum class ValueFault {
  kDecimalComma,  // digits, a comma, a digit: "5,5", "1,250"
  kBeyondCharts,  // beyond table::kMaxChartValue either way, or no number at all (1E400)
};

struct ValueRefusal {
  int row = 0;  // the keyboard table's cell, as the grid shows it (row 1 the column labels)
  int column = 0;
  ValueFault fault = ValueFault::kDecimalComma;
};

// Whether the number a text begins with runs into a comma that a digit follows; blanks are
// skipped as the number reading skips them.
bool HasDecimalComma(const std::string& text);

// The first data cell (row by row) of the block the labels give that holds such a value;
// nothing when there is none. Empty cells are not looked at.
std::optional<ValueRefusal> KeyboardValueProblem(const table::TableGrid& kt);

}  // namespace veldrix::keyboard_table
