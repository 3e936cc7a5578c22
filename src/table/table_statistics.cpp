#include "table/numeric_value.h"

namespace veldrix::table {

void ComputeTableStatistics(TableState& state) {
  ValueStatistics& stats = state.TableStatistics;
  stats.HasNegativeValue = false;
  stats.MaxCellValue = 0;
  for (int c = 1; c <= state.ColumnCount; ++c) {
    for (int r = 1; r <= state.RowCount; ++r) {
      const double v = NumericValue(state.ActiveTable.Cell(r, c));
      // Compared with the maximum already rounded, as the charts expect.
      if (v > stats.MaxCellValue) stats.MaxCellValue = RoundToInt32(v);
      if (v < 0) stats.HasNegativeValue = true;
    }
  }
  // With no positive value there is nothing to scale; 0 keeps every point on the base line.
  stats.ValueScale = stats.MaxCellValue != 0 ? 20.0 / stats.MaxCellValue : 0.0;
}

}  // namespace veldrix::table
