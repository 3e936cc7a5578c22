/*
 * Moves a read's result into the active table state, and turns an accepted read into a refusal
 * when a chart could not draw its values.
 */
#include "table/table_read.h"

#include <utility>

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
  // Works on the counts and cells just stored, so it must come after both.
  ComputeTableStatistics(state);
  state.TableExchanged = false;
}

void RefuseUnchartable(TableRead& read, const CellNamer& name) {
  if (!read.accepted()) return;
  if (auto why = UnchartableValue(read.grid, name)) {
    read.verdict = ReadVerdict::kRefused;
    read.reason = std::move(*why);
  }
}

}  // namespace veldrix::table
