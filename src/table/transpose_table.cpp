/*
 * Swaps the active table's rows and columns by rebuilding it from a copy.
 */
#include "table/transpose_table.h"

namespace veldrix::table {

void TransposeTable(TableState& state) {
  // The loop writes into the grid it would otherwise read from, so the old cells are copied first.
  const TableGrid old = state.ActiveTable;
  const int old_rows = state.RowCount;
  const int old_columns = state.ColumnCount;
  state.ReplaceTable(old_columns, old_rows);
  for (int i = 0; i <= state.RowCount; ++i) {
    for (int j = 0; j <= state.ColumnCount; ++j) state.ActiveTable.Cell(i, j) = old.Cell(j, i);
  }
  state.TableExchanged = !state.TableExchanged ? true : false;
}

}  // namespace veldrix::table
