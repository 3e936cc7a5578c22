#include "table/table_read.h"

namespace veldrix::table {

void ApplyTableRead(TableState& state, const TableRead& read) {
  if (read.rows) state.RowCount = *read.rows;
  if (read.columns) state.ColumnCount = *read.columns;
  if (!read.accepted()) {
    state.TableActive = false;
    return;
  }
  state.ActiveTable = read.grid;
  state.TableActive = true;
  ComputeTableStatistics(state);
  state.TableExchanged = false;
}

}  // namespace veldrix::table
